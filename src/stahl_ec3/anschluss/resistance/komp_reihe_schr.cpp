// Bolt components of a moment-joint side: 10 bolts in tension (with
// punching shear), 11 bolts in shear and 12 bolts in bearing (with block
// tearing), EN 1993-1-8 Table 3.4 and 3.10.2. The tension rows come first,
// the shear rows are the last rows of the side; row numbers in the texts
// count over all rows.
#include <algorithm>
#include <cmath>

#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/resistance/komp_reihe_intern.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/komponenten/komp10.h"
#include "stahl_ec3/komponenten/komp11.h"
#include "stahl_ec3/komponenten/komp12.h"

namespace {

// Works out what the bolts of one joint side can carry. Joint_Calc_Bolt_Component hands the frame
// to one function per component. Each fills a record, has it checked, may draw a sketch,
// calculates, stores the result in c.B.comp and calls c.done. Components 10 and 11 store one value
// for a full row of bolts_per_row bolts and scale it for shorter rows just for the listing.
// Component 12 on an end plate stores one value per shear row. Results are stored with or without
// a stream, and a nonzero return means the check or the calculation failed.
constexpr int N_MAX = JOINT_COMP_MAX_ROWS;

// Moves the indent relative to its present value, so each positive call needs a matching negative
// one under the same condition, or the rest of the report stays shifted.
void Indent(double d) { Doc_Set_Left_Indent(Doc_Get_Left_Indent() + d); }

using Bolt_Side = Joint_Comp_Frame;

// A plate of the given thickness and material.
Plate_Rec Plate_Of(double t, const Matl_Rec &m)
{
    // Thickness and material are set here and nothing else. Width and length keep what Plate_Init
    // gives them, so they must not be read from such a plate.
    Plate_Rec p;
    Plate_Init(&p);
    Matl_Copy(&m, &p.material);
    p.t = t;
    return p;
}

Plate_Rec Column_Flange(const Joint_Geom_Rec &G) { return Plate_Of(G.column.t_fo, G.column.matl); }

// The listing entries "%s  ▓F..,%d = %.1lf kN": the first without a lead,
// a line break before entries 5, 9, 13 ... (every `per_line`), commas between.
void List_Entry(FILE *f, int index, int per_line, const char *format, int row, double value)
{
    const char *lead = index == 0 ? "" : (index % per_line == 0 ? "\n" : ",");
    Doc_Printf(f, "%s", lead);
    if (index > 0 && index % per_line == 0) Doc_Printf(f, "%s", doc_message_prefix);
    // The format must take a string, an int and a double in that order. The string is passed empty
    // because the lead has already been printed, which lets the message prefix stand between a
    // line break and the entry.
    Doc_Printf(f, format, "", row, Unit_N_To_kN(value));
}

// --- component 10 --------------------------------------------------------

// The plate under bolt head and nut for punching shear.
Plate_Rec Punching_Plate(const Bolt_Side &c)
{
    const Joint_Side_Rec &S = c.S;
    // Plates are compared by t times f_u, not by thickness alone: 20 mm with f_u = 360 gives 7200
    // N/mm and is weaker than 15 mm with f_u = 510, which gives 7650 N/mm.
    const auto tf_u = [](const Plate_Rec &p) { return p.t * p.material.f_u; };
    if (c.end_plate()) {
        // A beam splice has no column flange behind the plate, so the end plate is taken without a
        // comparison.
        if (c.G.state == JOINT_BEAM_SPLICE) return S.end_plate;
        const Plate_Rec col = Column_Flange(c.G);
        return tf_u(col) < tf_u(S.end_plate) ? col : S.end_plate;
    }
    // Flange cleats: the cleat leg on the column against the column flange,
    // then the thinner beam flange, last the cleat leg on the beam.
    const Plate_Rec leg_col = Plate_Of(S.section2.t_fo, S.section2.matl);
    const Plate_Rec leg_beam = Plate_Of(S.section2.t_w, S.section2.matl);
    const Plate_Rec col = Column_Flange(c.G);
    Plate_Rec p = tf_u(leg_col) <= tf_u(col) ? leg_col : col;
    const Xsect_Rec &beam = c.B.model ? c.B.model->side.section : S.section;
    const Plate_Rec flange = Plate_Of(std::min(beam.t_fo, beam.t_fu), beam.matl);
    p = tf_u(flange) < tf_u(p) ? flange : leg_col;
    if (tf_u(leg_beam) < tf_u(p)) p = leg_beam;
    return p;
}

// Takes a zero-based index over all rows. The same row can have different bolt counts for shear
// and for tension, and an index outside the arrays counts as a row without bolts.
int Row_Bolts(const Bolt_Side &c, int i, bool shear)
{
    if (i < 0 || i >= N_MAX) return 0;
    return shear ? c.B.row_bolts_shear[i] : c.B.row_bolts_tension[i];
}

// The rows' share of the stored resistance of a full row.
double Row_Share(const Bolt_Side &c, double F, int bolts)
{
    // Linear in the bolt count: 200 kN for a full row of 4 gives 100 kN for a row of 2. The test
    // keeps a side without bolts from dividing by zero.
    return c.S.bolts_per_row > 0 ? F * bolts / c.S.bolts_per_row : 0.0;
}

void List_Rows(const Bolt_Side &c, int from, int to, bool shear, double F)
{
    // k counts the printed entries and i the rows. Rows without bolts therefore leave no gap in
    // the line breaks, while the printed number stays the row's number on the side.
    int k = 0;
    for (int i = from; i < to; i++) {
        const int n = Row_Bolts(c, i, shear);
        if (n <= 0) continue;
        List_Entry(c.f, k++, 4, "%s  ▓F╬\\tp,Rd,%d╬r = %.1lf kN", i + 1, Row_Share(c, F, n));
    }
    Doc_Printf(c.f, "\n");
}

// Tells whether a row in the range has bolts but not the full number, for example 2 bolts on a
// side with 4 per row. In that case one value per full row no longer describes all rows and the
// callers print a list.
bool Other_Count(const Bolt_Side &c, int from, int to, bool shear, int except)
{
    for (int i = from; i < to; i++) {
        const int n = Row_Bolts(c, i, shear);
        if (n > 0 && n != c.S.bolts_per_row && n != except) return true;
    }
    return false;
}

[[nodiscard]] int Comp10(const Bolt_Side &c)
{
    const Joint_Result_Side_Rec &B = c.B;
    const int n = Joint_Side_Tension_Rows(c.G, c.S, B);
    // An end plate without tension rows is no error: the function returns 0 without calling
    // c.done(10), so the component stays uncomputed. Cleats go on even with n = 0.
    if (c.end_plate() && n < 1) {
        Doc_Print_Not_Calculated(c.f, "keine Schrauben zur Zugkraftübertragung vorhanden");
        return 0;
    }
    Comp10_Rec r;
    Comp10_Init(&r);
    r.normed = 0;
    r.gamma_M2 = c.J.gamma.gamma_M2, r.gamma_M7 = c.J.gamma.gamma_M7;
    Bolt_Copy(&c.S.bolt, &r.bolt);
    r.bolt_count = c.S.bolts_per_row;
    r.plate = Punching_Plate(c);
    r.tension = r.punching = 1;
    if (const int code = Comp10_Check(&r, c.f, 0, 0)) {
        Doc_Print_Data_Check_Error(c.f, "");
        return code;
    }
    if (c.with_sketch) Joint_Component_Sketch(c.f, r, Comp10_Get_Sketch_Extents, Comp10_Draw_Sketch, 0.6);
    // At detail 0 the calculation runs without a stream, and the short result lines are printed
    // further down by this function itself.
    const int status = Comp10_Calc(&r, c.detail ? c.f : nullptr, c.detail);
    // The value for a full row is stored before the test for a missing stream, because the later
    // resistance steps need it even when nothing is printed.
    c.B.comp.F_t_Rd_row = r.F_tp_Rd;
    c.done(10);
    if (!c.f) return status;
    const double F = r.F_tp_Rd;
    const char *P = doc_message_prefix;
    const int s0 = c.first_shear_row(), s1 = c.rows();
    if (c.detail == 0) {
        if (c.shear_rows() < 1 || !Other_Count(c, s0, s1, true, c.S.bolts_per_row)) {
            Doc_Printf(c.f, "%sZugtragfähigkeit einer Schraubenreihe (Schub):  ▓F╬\\tp,Rd╬r = %.1lf kN\n", P,
                       Unit_N_To_kN(F));
        } else {
            Doc_Printf(c.f, "%sZugtragfähigkeiten je Reihe (Schub):", P);
            List_Rows(c, s0, s1, true, F);
        }
        Doc_Printf(c.f, "\n");
        if (B.tension_row_count < 1 || !Other_Count(c, 0, n, false, c.S.bolts_per_row)) {
            Doc_Printf(c.f, "%sZugtragfähigkeit einer Schraubenreihe (Biegung):  ▓F╬\\tp,Rd╬r = %.1lf kN\n",
                       P, Unit_N_To_kN(F));
        } else {
            Doc_Printf(c.f, "%sZugtragfähigkeiten je Reihe (Biegung):", P);
            List_Rows(c, 0, n, false, F);
        }
        Doc_Printf(c.f, "\n");
    } else if (c.S.bolts_per_row == 4) {
        // The detailed calculation has already printed the full row, so this adds a list just for
        // sides with 4 bolts per row on which some row has fewer.
        if (Other_Count(c, s0, s1, true, 0)) {
            Doc_Printf(c.f, "%sje Reihe (Schub):", P);
            List_Rows(c, s0, s1, true, F);
        }
        if (Other_Count(c, 0, n, false, 0)) {
            Doc_Printf(c.f, "%sje Reihe (Biegung):", P);
            List_Rows(c, 0, n, false, F);
        }
    }
    return status;
}

// --- component 11 --------------------------------------------------------

[[nodiscard]] int Comp11(const Bolt_Side &c)
{
    if (c.end_plate() && c.shear_rows() < 1) {
        Doc_Print_Not_Calculated(c.f, "keine Schrauben zur Querkraftübertragung vorhanden");
        return 0;
    }
    Comp11_Rec r;
    Comp11_Init(&r);
    r.normed = 0;
    r.gamma_M2 = c.J.gamma.gamma_M2, r.gamma_M3 = c.J.gamma.gamma_M3;
    r.shear_options = c.S.thread_in_shear_plane == 1 ? COMP11_THREAD_IN_SHEAR_PLANE : 0;
    Bolt_Copy(&c.S.bolt, &r.bolt);
    r.bolt_count = c.S.bolts_per_row;
    r.shear_planes = 1;
    r.friction_class = c.S.slip_class;
    if (const int code = Comp11_Check(&r, c.f, 0, 0)) {
        Doc_Print_Data_Check_Error(c.f, "");
        return code;
    }
    if (c.with_sketch) Joint_Component_Sketch(c.f, r, Comp11_Get_Sketch_Extents, Comp11_Draw_Sketch, 0.6);
    const int status = Comp11_Calc(&r, c.detail ? c.f : nullptr, c.detail);
    c.B.comp.F_v_Rd_row = r.F_v_Rd;
    // Cleats count as at least one shear row even if the row count is 0, while an end plate takes
    // its real count. Comp12 stores the same value, so n_b is there whichever of the two
    // components runs.
    c.B.comp.n_b = std::max(c.shear_rows(), c.end_plate() ? 0 : 1);
    c.done(11);
    if (!c.f) return status;
    const char *P = doc_message_prefix;
    const int s0 = c.first_shear_row(), s1 = c.rows();
    if (c.detail == 0) {
        Doc_Printf(c.f, "%sAbschertragfähigkeit einer Schraubenreihe:  ▓F╬\\v,Rd╬r = %.1lf kN", P,
                   Unit_N_To_kN(r.F_v_Rd));
        bool other = false;
        for (int i = 0; i < s1; i++) {
            // Looks at all rows, not just the shear rows, and takes the larger of the two counts
            // of each. If one row differs from the full number, the note says how many bolts the
            // printed value stands for.
            const int nb =
                c.end_plate() ? std::max(Row_Bolts(c, i, true), Row_Bolts(c, i, false)) : c.S.bolts_per_row;
            if (nb > 0 && nb != c.S.bolts_per_row) other = true;
        }
        if (other) Doc_Printf(c.f, "  (%d Schrauben)", c.S.bolts_per_row);
        Doc_Printf(c.f, "\n");
    } else if (c.S.bolts_per_row == 4 && Other_Count(c, s0, s1, true, 0)) {
        Doc_Printf(c.f, "%sje Reihe:", P);
        int k = 0;
        for (int i = s0; i < s1; i++) {
            const double v = Row_Share(c, r.F_v_Rd, Row_Bolts(c, i, true));
            if (v <= 0.001) continue;
            List_Entry(c.f, k++, 5, "%s  ▓F╬\\v,Rd,%d╬r = %.1lf kN", i + 1, v);
        }
        Doc_Printf(c.f, "\n");
    }
    return status;
}

// --- component 12 --------------------------------------------------------

// Block tearing of one failure mode: A_nt = t b_net, A_nv = t h_net.
double Block_Tearing(FILE *f, int detail, const char *t_index, int mode, const Plate_Rec &p, double b_net,
                     double h_net, const Joint_Rec &J)
{
    if (f && detail > 0) {
        Doc_Printf(f, "%s", doc_message_prefix);
        if (mode > 0) Doc_Printf(f, "Versagensform %d: ", mode);
        Doc_Printf(f, "Zug: A╬\\nt╬r = t╬\\%s╬r%sb╬\\net╬r = %.2lf cm²", t_index, doc_multiply_sign,
                   Unit_mm2_To_cm2(p.t * b_net));
        // Without a shear length the failure mode is pure tension, so the shear area is left out
        // of the line. Areas are printed in cm²: t = 20 mm and b_net = 150 mm give 3000 mm² =
        // 30.00 cm².
        if (h_net > 0.001)
            Doc_Printf(f, ", Schub: A╬\\nv╬r = t╬\\%s╬r%sh╬\\net╬r = %.2lf cm²", t_index, doc_multiply_sign,
                       Unit_mm2_To_cm2(p.t * h_net));
        Doc_Printf(f, "\n");
    }
    // Net lengths can turn negative when the holes take up more than the available width. They
    // enter as 0, so that part adds no resistance instead of a negative one.
    return Bolt_Calc_Block_Tearing(1, p.t, std::max(b_net, 0.0), std::max(h_net, 0.0), p.material.f_y,
                                   p.material.f_u, J.gamma.gamma_M0, J.gamma.gamma_M2, nullptr, 0);
}

void Print_Block_Result(FILE *f, int detail, double v)
{
    if (f && detail > 0)
        Doc_Printf(
            f,
            "%sLochleibungstragfähigkeit einschl. Blockversagen:  min(▓F╬\\b,Rd╬r,V╬\\eff,Rd╬r) = %.1lf kN\n",
            doc_message_prefix, Unit_N_To_kN(v));
}

// A row with neither an end nor a neighbouring row in the direction of the
// force (no shear force, or a row bounded by the beam flange): the distance
// does not reduce its bearing resistance, alpha_d = e_1 / (3 d_0) = 1.
void Free_Bearing(Comp12_Rec &r, double d0)
{
    // For d0 = 22 mm this sets e1 = 66 mm. The substitute is written into the record, so a caller
    // that needs the real end distance must save it first.
    if (r.e1 < 0.001 && r.p1 < 0.001) r.e1 = 3.0 * d0;
}

void Relation_Note(FILE *f, int detail, double V)
{
    if (detail >= 2)
        Doc_Printf(f, " ╬S(für V╬\\b╬r╬S %s 0)╬r",
                   Nachweis_Case_Sign(Nachweis_Condition(V, NACHWEIS_AT_LEAST, 0.0, NACHWEIS_TOLERANCE_FINE),
                                      NACHWEIS_AT_LEAST));
    Doc_Printf(f, ":\n");
}

[[nodiscard]] int Comp12_End_Plate(const Bolt_Side &c, Comp12_Rec &r)
{
    const Joint_Side_Rec &S = c.S;
    Joint_Result_Side_Rec &B = c.B;
    const char *P = doc_message_prefix;
    const int s0 = c.first_shear_row(), s1 = c.rows();
    const double V = B.v_d;
    // In these two states the bolt bears on the end plate and on the column flange. Both are
    // calculated for each row and the smaller value counts; otherwise the plate chosen in Comp12
    // is calculated alone.
    const bool two_plates = c.G.state == JOINT_BEAM_TO_COLUMN || c.G.state == JOINT_FRAME_CORNER;
    const double d0 = Bolt_Get_Hole_Diameter(&S.bolt);
    const double b_p = S.end_plate.b, e = S.e_2;
    // Row i's distance from the plate's top edge.
    const auto from_top = [&](int i) {
        double d = B.edge_top;
        for (int k = 0; k < i && k < N_MAX; k++) d += B.row_pitch_all[k];
        return d;
    };
    if (c.f && c.detail == 0 && c.shear_rows() > 0) {
        Doc_Printf(c.f, "%sLochleibungstragfähigkeit (je Schraubenreihe)\n", P);
        Indent(0.3);
    }
    int status = 0;
    for (int i = s0; i < s1; i++) {
        const int nb = Row_Bolts(c, i, true);
        if (nb <= 0) continue;
        double e_row = e;
        if (S.bolts_per_row == 4) {
            r.bolts_per_row_2 = nb;
            // Two bolts in a row of a four-bolt side may sit in the inner positions, which lie w_2
            // further from the edge: e = 40 mm and w_2 = 70 mm give 110 mm.
            if (nb == 2 && B.row_inner_flag[i] != 0) e_row = e + S.w_2;
            r.e2 = e_row;
        }
        if (c.f && c.detail > 0) {
            Doc_Printf(c.f, "%s%sReihe %d\n", P, c.detail >= 2 ? "╬H" : "", i + 1);
            Indent(0.3);
        }
        // End distance and pitch in the direction of the shear force.
        r.e1 = r.p1 = 0.0;
        // A positive force looks upwards: the first row gets an end distance if it lies within the
        // upper plate extension, and other rows take the pitch to the row above, so row index 2
        // uses row_pitch_all[1]. A negative force looks downwards in the same way. Without a force
        // both distances stay 0.
        if (V > 0.001) {
            if (i == 0 && from_top(0) < B.plate_ext_a) r.e1 = from_top(0);
            if (i > 0) r.p1 = B.row_pitch_all[i - 1];
        } else if (V < -0.001) {
            if (i == s1 - 1 && B.edge_bottom < B.plate_ext_b) r.e1 = B.edge_bottom;
            if (i < s1 - 1) r.p1 = B.row_pitch_all[i];
        }
        // Saved before Free_Bearing may put in its substitute for e1. Block tearing below must run
        // for a real plate edge only.
        const double e1_plate = r.e1, p1_plate = r.p1;
        Free_Bearing(r, d0);
        if (two_plates && c.f) {
            Doc_Printf(c.f, "%sStirnblech", P);
            Relation_Note(c.f, c.detail, V);
        }
        const Plate_Rec bearing = r.plate;
        if (two_plates) r.plate = S.end_plate;
        // A failed row is remembered in status but does not end the loop, so the remaining rows
        // are still calculated and stored.
        if (Comp12_Calc(&r, c.f, c.detail)) status = 1;
        double F = r.F_b_Rd;
        if (e1_plate > 0.001) {
            const Plate_Rec &p = r.plate;
            // Two shear planes run from the hole to the plate edge, each shortened by half a hole:
            // e1 = 50 mm and d0 = 22 mm give 2 (50 - 11) = 78 mm.
            const double h_net = 2 * (e1_plate - d0 / 2);
            if (c.f && c.detail > 0) Doc_Printf(c.f, "%sBlockversagen:\n", P);
            // The three modes tear out the part between the outer bolts, the two edge strips, or
            // the whole width without shear planes. For two bolts with b_p = 200, e = 40 and d0 =
            // 22 mm the net widths are 98, 58 and 156 mm. The smallest resistance limits the
            // bearing value.
            double v = Block_Tearing(c.f, c.detail, "p", 1, p, b_p - 2 * e - d0, h_net, c.J);
            v = std::min(v, Block_Tearing(c.f, c.detail, "p", 2, p, 2 * (e_row - d0 / 2), h_net, c.J));
            v = std::min(v, Block_Tearing(c.f, c.detail, "p", 3, p, b_p - 2 * d0, 0.0, c.J));
            F = std::min(F, v);
            Print_Block_Result(c.f, c.detail, F);
        }
        if (two_plates) {
            // The column flange, with the end distance of the row from the column's free end.
            if (c.f) {
                Doc_Printf(c.f, "%sStützenflansch", P);
                Relation_Note(c.f, c.detail, V);
            }
            r.plate = Column_Flange(c.G);
            // The bolts stand e_c = e + (b_fc - b_p)/2 from the column flange's edge.
            const double e2_plate = r.e2;
            // With a flange of 300 mm, a plate of 200 mm and e_row = 40 mm this gives 90 mm. A
            // plate wider than the flange makes the distance smaller than on the plate.
            r.e2 = e_row + (c.G.column.b_fo - b_p) / 2;
            const double e_1_col = B.model_e_1_col;
            // The column's free end above the first row is an edge for a force towards it,
            // stiffened column or not.
            r.e1 = (i == 0 && V < -0.001 && e_1_col > 0.001) ? e_1_col : 0.0;
            r.p1 = p1_plate;
            const double e1_col = r.e1;
            Free_Bearing(r, d0);
            if (Comp12_Calc(&r, c.f, c.detail)) status = 1;
            double F_c = r.F_b_Rd;
            if (e1_col > 0.001) {
                const double e_c = e_row + (c.G.column.b_fo - b_p) / 2;
                if (c.f && c.detail > 0) Doc_Printf(c.f, "%sBlockversagen:\n", P);
                F_c = std::min(F_c, Block_Tearing(c.f, c.detail, "f", 0, r.plate, 2 * (e_c - d0 / 2),
                                                  2 * (e1_col - d0 / 2), c.J));
                Print_Block_Result(c.f, c.detail, F_c);
            }
            F = std::min(F, F_c);
            // The record is shared by all rows, so plate and e2 go back to the end-plate values
            // before the next row starts.
            r.plate = bearing;
            r.e2 = e2_plate;
        }
        // Indexed over all rows of the side, so entries of the tension rows above s0 and of rows
        // without shear bolts are not written here.
        B.comp.F_b_Rd_row[i] = F;
        if (c.f && c.detail > 0) Indent(-0.3);
    }
    if (c.f && c.detail == 0 && c.shear_rows() > 0) Indent(-0.3);
    if (c.f && c.shear_rows() >= 2) {
        if (c.detail > 0) {
            Doc_Printf(c.f, "%s", P);
            Doc_Printf(c.f, "╬H");
            Doc_Printf(c.f, "Lochleibungstragfähigkeiten (%d Reihen)\n", c.shear_rows());
            Indent(0.3);
        }
        for (int i = s0; i < s1; i++) {
            Doc_Printf(c.f, "%s", P);
            Doc_Printf(c.f, "▓F╬\\b,Rd,%d╬r = %.2lf kN", i + 1, Unit_N_To_kN(B.comp.F_b_Rd_row[i]));
            Doc_Printf(c.f, "\n");
        }
        if (c.detail > 0) Indent(-0.3);
    }
    return status;
}

void Leg_Heading(FILE *f, int detail, const char *text)
{
    if (!f) return;
    Doc_Printf(f, "%s", doc_message_prefix);
    if (detail > 0)
        Doc_Printf(f, "╬H%s\n", text);
    else
        Doc_Printf(f, "%s:\n", text);
}

[[nodiscard]] int Comp12(const Bolt_Side &c)
{
    const Joint_Side_Rec &S = c.S;
    if (c.end_plate() && c.shear_rows() < 1) {
        Doc_Print_Not_Calculated(c.f, "keine Schrauben zur Querkraftübertragung vorhanden");
        return 0;
    }
    Comp12_Rec r;
    Comp12_Init(&r);
    r.normed = 0;
    r.gamma_M2 = c.J.gamma.gamma_M2;
    Bolt_Copy(&S.bolt, &r.bolt);
    r.bolts_per_row_1 = 1;
    r.bolts_per_row_2 = S.bolts_per_row;
    r.shear_planes = 1;
    r.e2 = S.e_2;
    // With four bolts the smaller of the outer and the inner gap counts: b = 300, e_2 = 40 and w_2
    // = 70 mm leave 300 - 220 = 80 mm in the middle, so p2 = 70 mm. With two bolts p2 is what
    // remains between the edge distances.
    if (S.bolts_per_row == 4)
        r.p2 = std::min(S.w_2, S.end_plate.b - 2 * (S.e_2 + S.w_2));
    else
        r.p2 = (c.end_plate() ? S.end_plate.b : S.cleat_length) - 2 * S.e_2;
    const auto tf_y = [](const Plate_Rec &p) { return p.t * p.material.f_y; };
    const Plate_Rec col = Column_Flange(c.G);
    if (c.end_plate()) {
        r.plate = c.G.state == JOINT_BEAM_SPLICE || tf_y(S.end_plate) <= tf_y(col) ? S.end_plate : col;
        const Joint_Result_Side_Rec &B = c.B;
        double last = S.end_plate.l - B.edge_top;
        // Subtracting the pitches leaves the distance of the last row from the bottom edge: l =
        // 400, edge_top = 50 and pitches of 90 and 200 mm give 60 mm. It counts as an end distance
        // if it is smaller than the lower extension, that is, if the row lies beyond the beam
        // flange.
        for (int k = 0; k + 1 < c.rows(); k++) last -= B.row_pitch_all[k];
        last = std::max(last, 0.0);
        r.e1 = last < B.plate_ext_b ? last : 0.0;
        // The top edge matters just when the first row also carries shear, and then the smaller of
        // the two end distances is kept.
        if (c.shear_rows() == c.rows() && B.edge_top < B.plate_ext_a && (r.e1 < 0.001 || B.edge_top < r.e1))
            r.e1 = B.edge_top;
        r.p1 = 0.0;
        for (int i = c.first_shear_row(); i + 1 < c.rows(); i++)
            if (r.p1 < 0.001 || B.row_pitch_all[i] < r.p1) r.p1 = B.row_pitch_all[i];
    } else {
        const Plate_Rec leg = Plate_Of(S.section2.t_fo, S.section2.matl);
        r.plate = tf_y(leg) <= tf_y(col) ? leg : col;
        r.e1 = c.B.edge_top;
        r.p1 = 0.0;
    }
    // For an end plate this is the one check of the record. Comp12_End_Plate then changes e1, p1
    // and e2 row by row without checking again.
    if (const int code = Comp12_Check(&r, c.f, 0, 0)) {
        Doc_Print_Data_Check_Error(c.f, "");
        return code;
    }
    if (c.with_sketch) Joint_Component_Sketch(c.f, r, Comp12_Get_Sketch_Extents, Comp12_Draw_Sketch, 0.6);
    c.B.comp.n_b = std::max(c.shear_rows(), c.end_plate() ? 0 : 1);
    if (c.end_plate()) {
        const int status = Comp12_End_Plate(c, r);
        c.done(12);
        return status;
    }
    // Flange cleats: the leg on the column flange, then the leg on the beam flange.
    Leg_Heading(c.f, c.detail, "Schenkel am Stützenflansch");
    if (Comp12_Calc(&r, c.f, c.detail)) return 1;
    c.B.comp.F_b_Rd_cleat_col = r.F_b_Rd;
    if (S.cleat_rows > 0) {
        Leg_Heading(c.f, c.detail, "Schenkel am Trägerflansch");
        r.e1 = S.cleat_e_t;
        r.p1 = S.cleat_rows > 1 ? S.cleat_p_t : 0.0;
        r.bolts_per_row_1 = std::max(S.cleat_rows, 1);
        // The distances and the row count now belong to the beam leg, so the record is checked a
        // second time before it is used.
        if (Comp12_Check(&r, c.f, 0, 0)) {
            Doc_Print_Data_Check_Error(c.f, "");
            return 1;
        }
        if (Comp12_Calc(&r, c.detail ? c.f : nullptr, c.detail)) return 1;
        c.B.comp.F_b_Rd_cleat_beam = r.F_b_Rd;
        if (c.f && c.detail == 0)
            Doc_Printf(
                c.f,
                "%sLochleibungstragfähigkeit einer Schraubenreihe am Trägerflansch:  F╬\\b,Rd╬r = %.1lf kN\n",
                doc_message_prefix, Unit_N_To_kN(r.F_b_Rd));
    }
    c.done(12);
    return 0;
}

} // namespace

// A number other than 10, 11 or 12 returns 0, the same as success, and leaves the side's results
// untouched.
int Joint_Calc_Bolt_Component(int component, const Joint_Comp_Frame &c)
{
    switch (component) {
    case 10:
        return Comp10(c);
    case 11:
        return Comp11(c);
    case 12:
        return Comp12(c);
    default:
        return 0;
    }
}
