// Welds of the beam profile and the deviation forces of inclined flanges.
#include "stahl_ec3/anschluss/verify/nchw_umlenk.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/verify/nchw_gruppe.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/weldcalc.h"
#include "stahl_ec3/elements/weldconn.h"
#include "stahl_ec3/elements/weldrules.h"
#include "stahl_ec3/komponenten/last_komponente.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectweld.h"

namespace {

// Verifies the welds of one joint side for one load case. Fill_Group turns the side's model
// section, weld throats and design forces into one weld group, and its check result is assigned to
// u_welds. If a flange carries a shear component, the simplified or the directional deviation
// check then merges its own ratios into u_welds, so the group must be checked first. At the end
// u_welds passes into the side maximum and from there into the case maximum. A Run carries the
// joint, side, result block and output settings through these steps.
constexpr double DEG = M_PI / 180.0;

// Weld slots of the group: the printed weld numbers and the weld of the
// model each slot takes its throat from (0 tension flange, 1 web,
// 2 compression flange).
constexpr int SLOT_WELD_NO[8] = {1, 2, 4, 8, 6, 3, 5, 7};
// Both tables are indexed by slot, not by printed number: slot 4 prints as weld 6 and takes its
// throat from model weld 2, the compression flange.
constexpr int SLOT_MODEL_WELD[8] = {0, 0, 1, 2, 2, 0, 1, 2};
// Slots of the inner flange welds at the tension flange (2, 3) and at the
// compression flange (6, 7), and of the web welds (4, 5).
constexpr int TENSION_INNER[2] = {1, 5};
// The values are slot indices, whereas the note above gives printed numbers: slots 4 and 7 print
// as welds 6 and 7, and slots 1 and 5 as welds 2 and 3.
constexpr int COMPRESSION_INNER[2] = {4, 7};
constexpr int WEB[2] = {2, 6};

// Passed around as const, yet b() hands out a writable result block, so functions taking a const
// Run still change the utilisations. model() dereferences its pointer untested; the entry function
// refuses a null model before it builds a Run.
struct Run {
    Joint_Rec &joint;
    int side;
    Joint_Result_Rec &result;
    const char *member;
    FILE *out;
    int level;
    const Joint_Geom_Rec &g() const { return joint.geom; }
    const Joint_Side_Rec &s() const { return joint.geom.side[side]; }
    Joint_Result_Side_Rec &b() const { return result.sides[side]; }
    const Joint_Model_Side_Rec &model() const { return *result.sides[side].model; }
    // Governs headings and derivations. At level 0 with a stream, short titles and verdict lines
    // are still written under a plain test of `out`.
    bool printing() const { return out && level >= 1; }
    bool welded() const { return s().conn_type == JOINT_CONN_WELDED; }
    bool welded_splice() const { return welded() && g().state == JOINT_BEAM_SPLICE; }
};

void Print_Weld_List(const Run &r, double a_t, double a_w, double a_c)
{
    FILE *out = r.out;
    const char *P = doc_message_prefix, *M = r.member;
    const double tab = 35.0;
    Doc_Set_Tabs(2, nullptr, &tab, 1);
    Doc_Set_Para_Format(3);
    if (a_t > 0.1)
        Doc_Printf(out, "%sNaht 1:  %sflansch mit Zug außen ╬tNähte 2,3:  %sflansch mit Zug innen\n", P, M,
                   M);
    // With a flange line present the web entry starts at the tab stop, under the second column;
    // without one it starts a line of its own with the message prefix.
    if (a_w > 0.1)
        Doc_Printf(out, "%sNähte 4,5:  %ssteg beidseitig\n", a_t > 0.1 || a_c > 0.1 ? " ╬t" : P, M);
    if (a_c > 0.1)
        Doc_Printf(out, "%sNaht 8:  %sflansch mit Druck außen ╬tNähte 6,7:  %sflansch mit Druck innen\n", P,
                   M, M);
    Doc_Set_Para_Format(4);
}

// The flange widths of the group's section cut to the width of the plate it
// is welded to, and its values recomputed.
void Cut_Flanges_To(Xsect_Rec &x, double b)
{
    // Nothing is touched when the plate is at least as wide as both flanges. Otherwise each flange
    // is cut separately: a 180 mm plate turns flanges of 200 and 160 mm into 180 and 160 mm.
    if (!(b < x.b_fo) && !(b < x.b_fu)) return;
    x.b_fo = std::min(x.b_fo, b);
    x.b_fu = std::min(x.b_fu, b);
    x.source = XSECT_SOURCE_PARAM;
    Xsect_Complete_Values(&x);
}

// The plate of the group by the connection type of the side.
void Set_Group_Plate(const Run &r, Xsect_Weld_Group_Rec &w)
{
    // x refers to the group's own section, so that section must be copied in before this call. For
    // connection types other than end plate and welded, the plate keeps its initial values.
    const Xsect_Rec &x = w.xsect;
    if (r.s().conn_type == JOINT_CONN_END_PLATE) {
        Plate_Copy(&r.s().end_plate, &w.plate);
        Cut_Flanges_To(w.xsect, w.plate.b);
    } else if (r.welded()) {
        const Xsect_Rec &m = r.welded_splice() ? x : r.g().column;
        // In a welded splice the beam itself stands in for the plate, with its thickest part as
        // thickness; at a column it is the column flange.
        w.plate.t = r.welded_splice() ? std::max({x.t_fo, x.t_fu, x.t_w}) : m.t_fu;
        Matl_Copy(&m.matl, &w.plate.material);
        Plate_Complete(&w.plate);
    }
}

// The throat rules of the three welds of a welded splice without an
// intermediate plate; true when one is violated.
bool Throat_Rules_Violated(const Run &r)
{
    const Xsect_Rec &x = r.b().model->side.joint_section;
    const double t[3] = {x.t_fo, x.t_w, x.t_fu};
    const char *labels[3] = {"Nähte 1,2,3: ", "Nähte 4,5: ", "Nähte 6,7,8: "};
    bool violated = false;
    // The loop runs on after a violation so that each of the three welds gets its own output. The
    // rules work on a copy, which leaves the joint's weld untouched.
    for (int i = 0; i < 3; i++) {
        Weld_Rec w = r.s().weld[i];
        if (Weld_Check_Throat_Rules(&w, t[i], t[i], 0, 0, r.out, 0, labels[i], r.joint.out_opts.extra_info))
            violated = true;
    }
    return violated;
}

// The welds of a welded side of a joint with a column: the lengths from the
// column's flange width and the section's corners, and for a frame corner
// the outer weld at the head plate.
void Set_Column_Weld_Lengths(const Run &r, Xsect_Weld_Group_Rec &w)
{
    // Must run after Fill_Group has set the throats and check flags, because a frame corner
    // overwrites some of them here.
    const Xsect_Rec &x = w.xsect, &col = r.g().column;
    double r_o = 0.0, r_u = 0.0, r_2 = 0.0;
    Xsect_Get_Corner_Sizes(&x, &r_o, &r_u, &r_2);
    const double b_c = col.b_fu;
    w.l_w[0] = std::min(x.b_fo, b_c);
    w.l_w[3] = std::min(x.b_fu, b_c);
    // Each of the two inner welds gets half of the usable width beside the web, less the corner
    // size. With b_c = 180, a wider flange, r_2 = 0, t_w = 9 and r_o = 18 this is (180 - 9) / 2 -
    // 18 = 67.5 mm.
    for (int i : TENSION_INNER) w.l_w[i] = (std::min(b_c, x.b_fo - 2 * r_2) - x.t_w) / 2 - r_o;
    for (int i : COMPRESSION_INNER) w.l_w[i] = (std::min(b_c, x.b_fu - 2 * r_2) - x.t_w) / 2 - r_u;
    for (int i : WEB) w.l_w[i] = x.d_w;
    if (r.g().state != JOINT_FRAME_CORNER || r.g().variant >= 3) return;
    const Xsect_Rec &beam = r.b().model->side.section;
    const double t_h = r.g().head_plate.t;
    const bool mirrored = r.b().mirrored != 0;
    // Variant 1 takes the beam's flange and variant 2 the column's; a mirrored side takes the
    // lower flange instead of the upper one.
    const double t =
        r.g().variant == 1 ? (mirrored ? beam.t_fu : beam.t_fo) : (mirrored ? col.t_fu : col.t_fo);
    // The throat cannot exceed the thinner of head plate and flange: 15 mm for a 15 mm plate on a
    // 20 mm flange. Without a head plate the flange thickness stands.
    const double a = t_h > 0.001 ? std::min(t_h, t) : t;
    // Slot 0 is the outer tension weld (number 1) and slot 3 the outer compression weld (number
    // 8). The inner welds of the same flange are then zeroed, so this one weld stands for the
    // whole flange joint.
    w.a_w[mirrored ? 3 : 0] = a;
    for (int i : mirrored ? COMPRESSION_INNER : TENSION_INNER) w.a_w[i] = 0.0;
    w.no_length_check = w.no_throat_check = 1;
}

// Fills the weld group of the side; false when the throat rules of a welded
// splice are violated (the group is then not checked).
bool Fill_Group(const Run &r, Xsect_Weld_Group_Rec &w)
{
    // The steps build on each other: the section is copied before the plate is derived from it,
    // and the model throats are set before the splice and column branches change them.
    Xsect_Weld_Group_Init(&w);
    const Joint_Model_Side_Rec &m = r.model();
    w.gamma_M2 = r.joint.gamma.gamma_M2;
    w.line_mode = r.joint.verify_requested;
    w.directional = r.joint.simplified_welds ? 0 : 1;
    Xsect_Copy(&m.side.joint_section, &w.xsect);
    Set_Group_Plate(r, w);
    // geom_option_a = 0 turns off both the length and the throat checks; a welded splice skips the
    // length check in any case.
    const bool rules_off = r.g().geom_option_a == 0;
    w.no_length_check = rules_off || r.welded_splice();
    w.no_throat_check = rules_off;
    const Weld_Rec *model_weld[3] = {&m.weld_tf, &m.weld_web, &m.weld_cf};
    for (int i = 0; i < 8; i++) {
        w.weld_no[i] = SLOT_WELD_NO[i];
        w.a_w[i] = model_weld[SLOT_MODEL_WELD[i]]->a;
    }
    w.weld_type = WELD_FILLET;
    w.angle = 90.0;
    if (r.welded_splice()) {
        // An intermediate plate thicker than 0.1 mm replaces the plate chosen by Set_Group_Plate,
        // and the flanges are cut to its width; the welds then remain fillets at 90 degrees.
        if (r.g().inter_plate.t > 0.1) {
            Plate_Copy(&r.g().inter_plate, &w.plate);
            Cut_Flanges_To(w.xsect, w.plate.b);
        } else {
            w.weld_type = WELD_BUTT;
            w.angle = 0.0;
            const int both = r.s().weld_both_sides;
            w.full_pen = both == 1;
            // For the values 0 and 1 the outer slot alone represents each flange weld, so the
            // inner slots are zeroed. With 1 the web throat is also split over its two slots: 8 mm
            // becomes 4 + 4, which keeps the total at 8.
            if (both == 0 || both == 1) {
                for (int i : TENSION_INNER) w.a_w[i] = 0.0;
                for (int i : COMPRESSION_INNER) w.a_w[i] = 0.0;
                if (both == 1)
                    for (int i : WEB) w.a_w[i] *= 0.5;
            } else if (r.g().geom_option_a && Throat_Rules_Violated(r)) {
                return false;
            }
        }
    } else if (r.welded()) {
        Set_Column_Weld_Lengths(r, w);
    }
    // The group takes normal force and moment with the opposite sign to the result block, while
    // the shear force keeps its sign.
    w.N = -r.b().n_d;
    w.M_y = -r.b().m_d;
    w.V_z = r.b().v_d;
    w.contact_share = std::min(r.s().contact_share, 0.75);
    return true;
}

// Writes the note that the deviation forces need a separate proof. It computes no ratio, so
// u_welds keeps the value it had.
void Announce(const Run &r)
{
    Nachweis_Red_Line(r.out, NACHWEIS_RED_CALC,
                      "Umlenkkräfte aus Flanschneigung sind gesondert nachzuweisen");
}

// One flange weld under its deviation force by the directional method.
struct Flange_Weld {
    // The weld is held by reference, so an entry must not outlive the model side it was built
    // from. F is in N and the lengths are in mm.
    bool tension;
    const Weld_Rec &weld;
    double alpha_deg, t, b, c, F;
};

// Models one flange as a two-plate connection, plate2 being the flange and plate1 the part it is
// welded to, and merges the resulting ratio into u_welds.
void Check_Flange_Weld(const Run &r, const Flange_Weld &f)
{
    const Joint_Model_Side_Rec &m = r.model();
    Weld_Conn_Rec conn{};
    Weld_Conn_Init(&conn);
    Matl_Gamma_Rec gamma{};
    Matl_Gamma_Init(&gamma);
    gamma.gamma_M2 = r.joint.gamma.gamma_M2;
    // conn keeps the address of the local gamma record, which must therefore stay alive until
    // Weld_Calc has returned.
    conn.gamma = &gamma;
    Weld_Copy(&f.weld, &conn.weld);
    const Xsect_Rec &beam = m.side.section;
    Matl_Copy(&beam.matl, &conn.plate2.material);
    // The flange thickness is reduced by the cosine of its inclination: 20 mm at 10 degrees gives
    // 19.7 mm.
    conn.plate2.t = std::cos(f.alpha_deg * DEG) * f.t;
    if (r.s().conn_type == JOINT_CONN_END_PLATE) {
        Plate_Copy(&r.s().end_plate, &conn.plate1);
    } else if (r.welded_splice()) {
        // A splice joins two like flanges, so plate1 is a copy of plate2; plate2 has to be
        // complete before this point.
        Plate_Copy(&conn.plate2, &conn.plate1);
    } else if (r.welded()) {
        Matl_Copy(&r.g().column.matl, &conn.plate1.material);
        conn.plate1.t = r.g().column.t_fu;
    }
    // A butt weld without full penetration is treated as a fillet weld.
    const bool butt = f.weld.type == WELD_BUTT && f.weld.full_penetration;
    conn.weld.type = butt ? WELD_BUTT : WELD_FILLET;
    conn.weld.full_penetration = butt ? 1 : 0;
    // A fillet averages the outer run b and the two inner runs c over both faces: b = 200 and c =
    // 85 give (200 + 170) / 2 = 185 mm. A butt weld takes b / 2 = 100 mm.
    conn.weld.l_w = butt ? f.b / 2 : (f.b + 2 * f.c) / 2;
    conn.side = 0;
    conn.options = WELD_OPT_DIRECTIONAL;
    conn.load_mode = 0;
    conn.with_loads = 1;
    conn.N = f.F;

    FILE *out = r.out;
    const char *P = doc_message_prefix;
    const char *title = f.tension ? "Schweißnähte Zugflansch" : "Schweißnähte Druckflansch";
    // Saved because level 2 indents the block further; it is restored after Weld_Calc so that
    // later output starts at the old margin.
    const double indent = Doc_Get_Left_Indent();
    if (out) {
        if (r.level >= 1) {
            Doc_Printf(out, "%s╬_%s\n", P, title);
            if (r.level >= 2) Doc_Set_Left_Indent(indent + 0.3);
            Doc_Printf(
                out, f.tension ? "%sZugkraft N╬\\b,t╬r = %.1lf kN\n" : "%sDruckkraft N╬\\b,c╬r = %.1lf kN\n",
                P, Unit_N_To_kN(f.F));
            if (r.level >= 2) {
                if (butt)
                    Doc_Printf(out, "%sdurchgeschweißte Stumpfnaht\n", P);
                else
                    Doc_Printf(out, "%sbeidseitige Kehlnaht mit a = %.1lf mm\n", P, conn.weld.a);
                Doc_Printf(out, "%sNahtlänge l╬\\w╬r = (b╬\\f╬r", P);
                if (!butt) Doc_Printf(out, " + 2%sc╬\\f╬r", doc_mult_dot);
                Doc_Printf(out, ")/2 = %.1lf mm,  Flanschwinkel ┌ = %.1lf°\n", conn.weld.l_w,
                           conn.weld.theta);
            }
        } else {
            Doc_Printf(out, "%s%s:  ", P, title);
        }
    }
    const int failed = Weld_Calc(&conn, out, std::max(r.level - 1, 0), 0, "");
    if (out) Doc_Set_Left_Indent(indent);
    // A weld that cannot be computed fails, as it is not verified.
    r.b().u_welds = Nachweis_Max_Case(r.b().u_welds, failed ? -1.0 : Nachweis_Round_U(conn.U_max));
}

void Directional_Deviation(const Run &r)
{
    if (r.printing())
        Doc_Printf(r.out, "%s╬HNachweis der Umlenkkräfte╬r (richtungsbezogenes Verfahren)\n",
                   doc_message_prefix);
    if (r.joint.deviation_forces_announce_only) {
        Announce(r);
        return;
    }
    const Joint_Model_Side_Rec &m = r.model();
    const Xsect_Rec &x = m.side.joint_section;
    const Joint_Result_Side_Rec &b = r.b();
    // At most 75 % of the flange compression may pass by contact. A share of 0.9 is cut to 0.75,
    // so 400 kN in the compression flange leaves 100 kN for its weld.
    const double beta = std::min(r.s().contact_share, 0.75);
    const Flange_Weld flanges[2] = {
        {true, m.weld_tf, m.side.incl_deg, x.t_fo, x.b_fo, x.c_fo, b.n_b_t},
        {false, m.weld_cf, m.side.haunch_incl_deg, x.t_fu, x.b_fu, x.c_fu, (1 - beta) * b.n_b_c},
    };
    for (const Flange_Weld &f : flanges) {
        const double shear = f.tension ? b.v_b_t : b.v_b_c;
        // The shear component only decides whether a flange is checked; the force applied is f.F.
        // Welds without a throat or within 0.1 degrees of a right angle are passed over.
        if (f.weld.a > 0.1 && std::fabs(f.weld.theta - 90.0) > 0.1 && std::fabs(shear) > 0.001)
            Check_Flange_Weld(r, f);
    }
}

// The flange welds by basic component 19; a loaded flange weld whose
// resistance the component did not give is announced for a check of its own.
void Simplified_Deviation(const Run &r)
{
    FILE *out = r.out;
    const char *P = doc_message_prefix;
    if (r.printing())
        Doc_Printf(out, "%s╬HNachweis der Umlenkkräfte╬r (Gk 19, vereinfachtes Verfahren)\n", P);
    // When component 19 is not in the report order, the note replaces the check for both flanges.
    if (std::find(std::begin(COMP_REPORT_ORDER), std::end(COMP_REPORT_ORDER), 19) ==
        std::end(COMP_REPORT_ORDER)) {
        Announce(r);
        return;
    }
    const Joint_Result_Side_Rec &b = r.b();
    const double beta = std::min(r.s().contact_share, 0.75);
    // Part 1 is the tension flange and part 2 the compression flange, both here and in the calls
    // for component 19.
    for (int part = 1; part <= 2; part++) {
        const bool tension = part == 1;
        if (!(std::fabs(tension ? b.v_b_t : b.v_b_c) >= 0.001)) continue;
        const double F_Ed = tension ? b.n_b_t : (1 - beta) * b.n_b_c;
        if (!(F_Ed > 0.001)) continue;
        // This silent call fetches the resistance. The same call is repeated below with the
        // stream, so the derivation is printed once it is known that there is something to
        // compare.
        const double F_Rd = Joint_Calc_Group_Resistance(19, part, &r.g(), r.side, &b, nullptr, 0);
        if (!(F_Rd > 0.001)) {
            Announce(r);
            continue;
        }
        std::string lead = P;
        if (out) {
            Doc_Printf(out, "%s%s", P, tension ? "Zugflansch: " : "Druckflansch: ");
            if (r.printing()) {
                Joint_Calc_Group_Resistance(19, part, &r.g(), r.side, &b, out, r.joint.out_opts.extra_info);
                Doc_Printf(out, ",  F╬\\Ed╬r");
                if (r.level >= 2) Doc_Printf(out, tension ? " = N╬\\b,t╬r" : " = N╬\\b,c╬r");
                Doc_Printf(out, " = %.2lf kN", Unit_N_To_kN(tension ? b.n_b_t : b.n_b_c));
                // The derivation leaves its line open, so the verdict must begin with a line
                // break.
                lead = std::string("\n") + P;
            }
        }
        // Without a stream the ratio is formed and rounded here; F_Rd is above 0.001 at this
        // point, so the division is defined.
        const double U = out ? Nachweis_Print_Check(out,
                                                    {lead.c_str(), "F╬\\Ed╬r", "%.1lf kN", 0.001, "F╬\\Rd╬r",
                                                     "%.1lf kN", 0.001, "U╬\\w,f╬r"},
                                                    F_Ed, F_Rd)
                             : Nachweis_Round_U(F_Ed / F_Rd);
        r.b().u_welds = Nachweis_Max_Case(r.b().u_welds, U);
    }
}

} // namespace

int Joint_Verify_Deviation_Forces(Joint_Rec *joint, int side, Joint_Result_Rec *result,
                                  const char *member_name, FILE *stream, int level, int sketches)
{
    // Bad arguments or a side without a model return 1 before anything is written to the result.
    if (!joint || !result || side < 0 || side > 1 || !result->sides[side].model) return 1;
    const Run r{*joint, side, *result, member_name ? member_name : "Träger", stream, std::max(level, 0)};
    const Joint_Model_Side_Rec &m = r.model();
    Joint_Result_Side_Rec &b = r.b();
    if (r.printing()) Print_Weld_List(r, m.weld_tf.a, m.weld_web.a, m.weld_cf.a);

    int rc = 0;
    Xsect_Weld_Group_Rec w{};
    if (!Fill_Group(r, w)) {
        if (stream) Doc_Add_Space(0.3);
        // -1 marks the welds as not verified. The deviation check is skipped, but the marker still
        // goes through the maxima below.
        b.u_welds = -1.0;
        rc = 1;
    } else {
        const Output_Options_Rec &o = joint->out_opts;
        rc = Xsect_Weld_Group_Check(&w, stream, r.level, o.extra_info, sketches, o.intermediate);
        // An assignment, not a maximum: it discards any earlier u_welds, and the deviation checks
        // then build on it.
        b.u_welds = w.U_w;
        if (std::fabs(b.v_b_t) > 0.001 || std::fabs(b.v_b_c) > 0.001) {
            if (joint->simplified_welds)
                Simplified_Deviation(r);
            else
                Directional_Deviation(r);
        }
    }
    const double W = b.u_welds;
    b.u_side = Nachweis_Max_Case(b.u_side, W);
    result->u_case = Nachweis_Max_Case(result->u_case, b.u_side);
    // A non-zero code from the group check is kept; 1 is put in its place only when the code was 0
    // but the ratio marks a failure.
    if (Nachweis_U_Failed(W)) rc = rc ? rc : 1;
    return rc;
}
