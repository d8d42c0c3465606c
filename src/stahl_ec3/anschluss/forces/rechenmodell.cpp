// Calculation model of the moment joint per side and load case.
#include "stahl_ec3/anschluss/forces/rechenmodell.h"

#include <algorithm>
#include <cmath>

#include "stahl_ec3/anschluss/forces/schnittgroessen.h"
#include "stahl_ec3/anschluss/input/korrektur.h"
#include "stahl_ec3/anschluss/model/ergebnis_joint.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/elements/weldrules.h"

namespace {

// Builds, for one load case, the model with which each processed side of the joint is calculated.
// A side starts as a copy of its entered record; a trial transformation of the forces, read back
// from the shared joint_design_forces, decides whether that copy is turned upside down. Welds and
// bolt rows are filled afterwards, because they depend on that decision and partly on the turned
// section. A cover-plate splice takes a shorter path without mirroring, in which the model copies
// are filled before the case record is linked to them.
constexpr double DEG = 0.017453292519943295;

bool Equal_Flanges(const Xsect_Rec &x)
{
    return std::fabs(x.t_fo - x.t_fu) <= 0.01 && std::fabs(x.b_fo - x.b_fu) <= 0.01 &&
           std::fabs(x.a_o - x.a_u) <= 0.01;
}

// The member part of the model turned upside down (step 6).
void Mirror_Model(const Joint_Rec &J, const Joint_Side_Rec &S, Joint_Side_Rec &m)
{
    // Values are read from the entered side S and written to the copy m, so the exchanges need no
    // temporaries; m must not be the same record as S.
    const Xsect_Rec &x = S.section;
    const bool keeps_library = !S.inclined && (!S.haunched || S.haunch_both_sides) &&
                               x.source == XSECT_SOURCE_LIBRARY && x.rolled && Equal_Flanges(x);
    // A library section stays one only if turning it changes nothing; otherwise the dimensions
    // written below no longer match the library entry.
    if (!keeps_library) m.section.source = XSECT_SOURCE_PARAM;
    if (!S.haunched || S.haunch_both_sides) {
        m.section.b_fo = x.b_fu, m.section.t_fo = x.t_fu;
        m.section.b_fu = x.b_fo, m.section.t_fu = x.t_fo;
        m.section.a_o = x.a_u, m.section.a_u = x.a_o;
    } else {
        // With a haunch on one side only, the haunch flange becomes the upper flange of the turned
        // beam, and the beam's former upper flange takes the place of both the lower flange and
        // the haunch flange.
        m.section.b_fo = S.haunch_b_f, m.section.t_fo = S.haunch_t_f, m.section.a_o = S.haunch_a;
        m.section.b_fu = x.b_fo, m.section.t_fu = x.t_fo, m.section.a_u = x.a_o;
        m.haunch_b_f = x.b_fo, m.haunch_t_f = x.t_fo, m.haunch_t_w = x.t_w;
        if (!x.rolled) {
            m.haunch_a = x.a_o;
            m.haunch_r = x.a_o * 1.4142135623730951;
        } else {
            // The throat is the fillet radius divided by the square root of two: r = 21 mm gives a
            // = 14.85 mm. The welded case above goes the other way, from throat to radius.
            m.haunch_a = x.r * 0.7071067811865475;
            m.haunch_r = x.r;
        }
    }
    if (!(S.haunched && S.haunch_both_sides)) {
        // Beam and haunch trade inclinations and both signs turn: 5° and 15° become -15° and -5°.
        m.incl_deg = -S.haunch_incl_deg;
        m.haunch_incl_deg = -S.incl_deg;
    }
    if (m.ribs) {
        const double clear = x.h - x.t_fo - x.t_fu;
        // Only ribs over the full clear depth survive the turning; a length below 0.1 mm counts as
        // full. With h = 300 and two 10 mm flanges, 279.9 mm or more is full.
        m.ribs = (S.rib.l < 0.1 || S.rib.l >= clear - 0.1) ? 1 : 0;
    }
    if (S.inclined || (S.haunched && !S.haunch_both_sides)) {
        // The height is projected by the angle between beam and haunch: 300 mm at 10° becomes
        // 295.4 mm. The haunch length shrinks by x.h·sin of the beam inclination, here from the
        // entered angle, not the turned one.
        m.section.h = std::cos((S.haunch_incl_deg - S.incl_deg) * DEG) * x.h;
        m.haunch_length = S.haunch_length - x.h * std::sin(S.incl_deg * DEG);
    }
    const Joint_Geom_Rec &G = J.geom;
    if (G.state == JOINT_FRAME_CORNER && G.variant == 1 && S.conn_type == JOINT_CONN_WELDED &&
        S.beam_end_plate_splice) {
        // The edge distance is now counted from the opposite edge: h = 300, pitch 200 and 40 at
        // the top leave 60.
        m.beam_splice_e_o = x.h - S.beam_splice_p - S.beam_splice_e_o;
        std::swap(m.beam_splice_value_a, m.beam_splice_value_c);
    }
    // Comes last so that the completion works on the turned values.
    Joint_Complete_Input(&m, 0, nullptr);
}

// The model welds of a welded or end-plate side (step 7).
void Model_Welds(const Joint_Rec &J, const Joint_Side_Rec &S, Joint_Result_Side_Rec &B)
{
    const Joint_Side_Rec &m = B.model->side;
    const bool mirrored = B.mirrored != 0;
    Weld_Copy(&S.weld[mirrored ? 2 : 0], &B.model->weld_tf);
    Weld_Copy(&S.weld[mirrored ? 0 : 2], &B.model->weld_cf);
    const bool beam_splice_welded = J.geom.state == JOINT_BEAM_SPLICE && S.conn_type == JOINT_CONN_WELDED;
    if (mirrored && !beam_splice_welded) {
        // A turned side starts again from a right angle. The inclination corrections below use the
        // model's already turned angles and apply only where a weld exists (a > 0.1 mm).
        B.model->weld_tf.theta = 90.0;
        if (B.model->weld_tf.a > 0.1) {
            if (m.inclined) B.model->weld_tf.theta = 90.0 - m.incl_deg;
            if (m.haunched && m.haunch_both_sides) B.model->weld_tf.theta += m.incl_deg - m.haunch_incl_deg;
        }
        B.model->weld_cf.theta = 90.0;
        if (B.model->weld_cf.a > 0.1) {
            if (m.inclined) B.model->weld_cf.theta = 90.0 + m.incl_deg;
            // For an inclined and haunched side the beam inclination cancels, leaving 90° +
            // haunch_incl_deg: -15° and -5° give 90 - 15 + 10 = 85°.
            if (m.haunched) B.model->weld_cf.theta += m.haunch_incl_deg - m.incl_deg;
        }
    }
    Weld_Copy(&S.weld[1], &B.model->weld_web);
    const Xsect_Rec &x = m.section;
    if (beam_splice_welded && S.weld_both_sides == 1) {
        // The throats take the plate thicknesses of the model section, whose flanges are already
        // exchanged if the side is mirrored.
        B.model->weld_tf.a = x.t_fo;
        B.model->weld_web.a = x.t_w;
        B.model->weld_cf.a = x.t_fu;
    }
    for (Weld_Rec *w : {&B.model->weld_tf, &B.model->weld_web, &B.model->weld_cf})
        Weld_Complete_Throat_Rules(w);
}

// The bolt rows of an end-plate side in model order (step 11).
void End_Plate_Rows(const Joint_Geom_Rec &G, const Joint_Side_Rec &S, Joint_Result_Side_Rec &B)
{
    const int rows = std::clamp(S.rows, 0, static_cast<int>(JOINT_MAX_ROWS));
    const bool rev = B.mirrored != 0;
    const Xsect_Rec &js = S.joint_section;
    const auto index = [&](int k) { return rev ? rows - 1 - k : k; };
    // Pitches in model order: the pitch between model rows k and k+1.
    for (int k = 0; k < JOINT_MAX_ROWS; k++) B.row_pitch[k] = B.row_pitch_all[k] = 0.0;
    for (int k = 0; k + 1 < rows; k++) {
        // Reversed, the pitch between model rows k and k+1 is the entered one at rows-2-k: with
        // three rows, model pitch 0 is entered pitch 1.
        const double p = rev ? S.row_pitch[rows - 2 - k] : S.row_pitch[k];
        B.row_pitch[k] = B.row_pitch_all[k] = p;
    }
    // Lever arm of the first model row, measured from the opposite flange. Each further row lies
    // one pitch lower, so 360 with pitches 100 and 160 gives 360, 260, 100; arms can become
    // negative.
    double arm = rev ? (js.h + S.end_plate_h_u) - (Joint_Calc_Half_Extent(js.t_fo, S.end_plate_h_o) + S.e_u)
                     : (js.h + S.end_plate_h_o) - (Joint_Calc_Half_Extent(js.t_fu, S.end_plate_h_u) + S.e_o);
    for (int k = 0; k < rows; k++) {
        if (k > 0) arm -= B.row_pitch[k - 1];
        B.row_lever_arm[k] = arm;
        B.row_bolts_shear[k] = B.row_bolts_tension[k] = S.row_bolts[index(k)];
        B.row_inner_flag[k] = S.row_kind[index(k)];
    }
    const int first = std::clamp(rev ? S.tension_rows_bottom : S.tension_rows, 0, rows);
    int count = 0, all = 0;
    bool any = false;
    for (int k = 0; k < rows; k++) {
        // A row whose arm is practically zero counts as absent, both here and in the number of
        // tension rows.
        const bool present = std::fabs(B.row_lever_arm[k]) > 0.001;
        if (present) {
            all++;
            any = true;
            if (k < first) count++;
        }
    }
    if (G.tension_zone_rows_only && any) count = std::max(count, 1);
    B.row_count = count;
    B.tension_row_count = all;
    B.shear_row_count = G.tension_zone_rows_only ? S.rows : (rev ? S.shear_rows_bottom : S.shear_rows);
    B.edge_top = rev ? S.e_u : S.e_o;
    B.edge_bottom = rev ? S.e_o : S.e_u;
    B.plate_ext_a = rev ? S.end_plate_h_u : S.end_plate_h_o;
    B.plate_ext_b = rev ? S.end_plate_h_o : S.end_plate_h_u;
    B.rows_in_tension = 0;
}

// The model copy of side S as entered, without the ribs the model leaves out.
void Copy_Side_Model(const Joint_Geom_Rec &G, const Joint_Side_Rec &S, Joint_Side_Rec &model)
{
    (void)Joint_Clear_Side_Rec(&S, &model);
    if (!S.haunched) {
        model.ribs = 0;
    } else if (G.state == JOINT_FRAME_CORNER && G.variant == 1 && S.conn_type == JOINT_CONN_WELDED &&
               S.beam_end_plate_splice) {
        model.ribs = 0;
    }
}

// The flags of side block B that every case sets before its model: not
// mirrored, and whether the triangular rib takes part.
void Start_Side_Block(const Joint_Side_Rec &S, Joint_Result_Side_Rec &B)
{
    B.mirrored = 0;
    if (S.rib_plate && S.conn_type != JOINT_CONN_CLEATS)
        B.tri_rib_active = !S.haunched && !S.inclined ? 1 : 0;
    else
        B.tri_rib_active = 0;
}

} // namespace

void Joint_Setup_Splice_Models(Joint_Rec *joint)
{
    if (!joint) return;
    const Joint_Geom_Rec &G = joint->geom;
    Joint_Model_Side_Rec *pair = Joint_Clear_Models(joint);
    for (int s = 0; s < 2; s++) {
        if (!Joint_Side_Processed(&G, s)) continue;
        // Each processed side also refills the second copy from side 1 as entered, so both beams
        // are present even if only side 0 is processed.
        Copy_Side_Model(G, G.side[s], pair[s].side);
        (void)Joint_Clear_Side_Rec(&G.side[1], &pair[1].side);
    }
}

void Joint_Setup_Splice_Case(Joint_Rec *joint, Joint_Result_Rec *result)
{
    if (!joint || !result) return;
    Joint_Link_Models(joint, result);
    for (int s = 0; s < 2; s++)
        if (Joint_Side_Processed(&joint->geom, s)) Start_Side_Block(joint->geom.side[s], result->sides[s]);
}

void Joint_Setup_Calc_Model(Joint_Rec *joint, int load_case, Joint_Result_Rec *result)
{
    if (!joint || !result || load_case < 0 || load_case >= joint->loads.count) return;
    Joint_Rec &J = *joint;
    Joint_Geom_Rec &G = J.geom;
    const int i = load_case;
    if (Joint_Is_Cover_Plate_Splice(&G) != 0) {
        Joint_Setup_Splice_Models(joint);
        Joint_Setup_Splice_Case(joint, result);
        return;
    }
    Joint_Alloc_Models(joint, result);
    for (int s = 0; s < 2; s++) {
        if (!Joint_Side_Processed(&G, s)) continue;
        const Joint_Side_Rec &S = G.side[s];
        Joint_Result_Side_Rec &B = result->sides[s];
        Start_Side_Block(S, B);
        Copy_Side_Model(G, S, B.model->side);
        // The sign of the design moment decides whether the model is mirrored.
        joint_design_forces = Joint_Design_Force_Set{};
        Joint_Transform_Forces(&J, i, s, nullptr, 0, 0, 0, G.variant);
        double M = joint_design_forces.m_d, N = std::fabs(joint_design_forces.n_d);
        // Rounding residues must not flip the model, so a moment below 0.01 Nmm counts as zero.
        if (std::fabs(M) < 0.01) M = 0.0;
        if (N < 0.01) N = 0.0;
        bool mirror;
        if (S.conn_type == JOINT_CONN_END_PLATE && std::fabs(M) < 0.001 && N > 0.001) {
            const Xsect_Rec &x = S.section;
            // Without a moment the bolt group decides: v is its height above the beam's centroid.
            // With h = 300, z_s = 150, t_fu = 10 and a group centroid of 160, v = 15 and the model
            // is turned.
            const double v = (x.z_s - x.h) + x.t_fu / 2 + Joint_Calc_Bolt_Group_Centroid(&G, s, nullptr);
            mirror = v > 0.001;
        } else {
            mirror = M < -0.001;
        }
        if (mirror) {
            Mirror_Model(J, S, B.model->side);
            B.mirrored = 1;
            if (G.state == JOINT_FRAME_CORNER || G.state == JOINT_T_JOINT) B.tri_rib_active = 0;
        }
        if (S.conn_type == JOINT_CONN_WELDED || S.conn_type == JOINT_CONN_END_PLATE) Model_Welds(J, S, B);
        // The condition groups as (beam splice or mirrored), so either one sets the distance to
        // zero.
        B.model_e_1_col = G.state == JOINT_BEAM_SPLICE || B.mirrored ? 0.0 : S.e_1_col;
        if (S.conn_type == JOINT_CONN_WELDED) {
            B.inter_plate_h_top = B.mirrored ? G.inter_plate_h_u : G.inter_plate_h_o;
            B.inter_plate_h_bottom = B.mirrored ? G.inter_plate_h_o : G.inter_plate_h_u;
        } else if (S.conn_type == JOINT_CONN_CLEATS) {
            const double e = S.e_o;
            // Cleats are modelled as one tension row. With h = 300, leg 100, edge distance 40 and
            // thickness 10, the rows lie d = 420 apart and the arm, to the middle of the lower
            // leg, is a = 365.
            double d = 2 * (S.section2.b_fo - e) + S.joint_section.h;
            double a = S.section2.t_w / 2 - e + S.joint_section.h + S.section2.b_fo;
            if (d < 0.001) d = 0.0;
            if (a < 0.001) a = 0.0;
            B.edge_top = e;
            B.edge_bottom = S.e_u;
            B.row_pitch[0] = B.row_pitch_all[0] = d;
            B.row_lever_arm[0] = a;
            B.row_count = B.tension_row_count = a > 0.001 ? 1 : 0;
            B.shear_row_count = S.rows;
            B.row_bolts_tension[0] = B.row_bolts_shear[0] = S.row_bolts[0];
            B.row_inner_flag[0] = S.row_kind[0];
        } else if (S.conn_type == JOINT_CONN_END_PLATE) {
            End_Plate_Rows(G, S, B);
        }
    }
}
