// Stiffness coefficients, effective and equivalent stiffness and lever arm
// of a side of a moment joint (EN 1993-1-8 6.2.7, 6.3.2, 6.3.3.1).
#include "stahl_ec3/anschluss/stiffness/steif.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/model/ergebnis_joint.h"
#include "stahl_ec3/anschluss/stiffness/steif_intern.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/elements/bolttab.h"
#include "stahl_ec3/komponenten/komp_shared.h"

// Computes the stiffness coefficients k of the basic components of a joint side and writes their
// formula lines into the report. Joint_Calc_Stiffness_Coefficient is the entry: it checks the
// arguments and the done flag of the component, packs everything into a Ctx and hands over to one
// K function. The K functions read effective widths, lengths and lever arms from the result
// record, so the component calculation must have run first. Results share one convention: INF for
// rigid or not applicable, 0 for a row that contributes nothing, -1 for an error. A null stream
// suppresses the text but not the value.
int joint_approx_lever_arm = 0;

namespace {

// Stands for a component without deformation. It is also the answer for bad arguments, unlisted
// components and components not yet calculated, so a caller cannot tell these cases apart by the
// value.
constexpr double INF = JOINT_STIFF_INFINITE;
constexpr double SQRT2 = 1.4142135623730951;

// Component n has bit n - 1: component 4 is 0x08 and component 5 is 0x10, together the mask 0x18
// used in Joint_Row_Active.
bool Done(const Joint_Result_Side_Rec &B, int component)
{
    return (B.comp.done_flags >> (component - 1)) & 1;
}

const char *X() { return doc_multiply_sign; }

// The coefficient's error line; -1.
double Coefficient_Error(FILE *f, int k, const std::string &detail)
{
    // Only the message depends on the stream; the -1 is returned either way.
    if (f)
        Doc_Printf(f, "%s%sFehler bei der Bestimmung des Steifigkeitskoeffizienten k╬\\%d╬r!\n",
                   doc_message_prefix, (detail + ":  ").c_str(), k);
    return -1.0;
}

// The format must take exactly one double. The text is cut off at 63 characters.
std::string Format(const char *format, double v)
{
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

double Cube(double v) { return v * v * v; }

// "  (Schraubenreihe %d)" of the long form on a bolted side.
void Row_Tail(FILE *f, int level, bool bolted, int row)
{
    // Rows count from 0 in the code and from 1 in the report.
    if (f && level >= 2 && bolted) Doc_Printf(f, "  (Schraubenreihe %d)", row + 1);
}

// Bundle for one call; it only refers to the caller's records and must not outlive them. The entry
// function has already clamped row to 0..JOINT_MAX_ROWS - 1, so the K functions index the row
// arrays without a test of their own.
struct Ctx {
    const Joint_Geom_Rec &G;
    const Joint_Side_Rec &S;
    const Joint_Result_Side_Rec &B;
    const Xsect_Rec &col;
    int row;
    FILE *f;
    int level;
};

// Condition for a rigid web panel in shear (k_1). col_stiffeners = 2 fulfils it alone; any other
// positive value also needs col_diag_present.
bool Column_Stiffened_Both(const Joint_Geom_Rec &G)
{
    return G.col_stiffeners > 0 && Joint_Has_Diag_Stiffeners(G);
}

// Condition for k_2 and, on a welded side, k_3. Stiffeners that are not marked as full leave the
// web flexible.
bool Column_Stiffened_Effective(const Joint_Geom_Rec &G)
{
    return G.col_stiffeners > 0 && G.col_stiffener_full;
}

double Stiffened(const Ctx &c, int k)
{
    if (c.f && c.level >= 1) Doc_Printf(c.f, "%sk╬\\%d╬r = ý  (ausgesteift)\n", doc_message_prefix, k);
    return INF;
}

// k_1 = 0.38 A_vc / (β z), the column web panel in shear. The early exits come in this order
// because stiffening and a vanishing β make the lever arm irrelevant, so a missing z is no error
// there. Example: A_vc = 4000 mm², β = 1 and z = 300 mm give 5.07 mm.
double K1(const Ctx &c, int side)
{
    const Joint_Geom_Rec &G = c.G;
    const char *P = doc_message_prefix;
    if (Column_Stiffened_Both(G)) return Stiffened(c, 1);
    const double beta = c.B.comp.beta_j;
    // With β near 0 the moments on both sides balance and the panel gets no shear. Returning here
    // also avoids the division by β.
    if (beta < 0.001) {
        if (c.f && c.level >= 1)
            Doc_Printf(c.f, "%sk╬\\%d╬r = ý  (irrelevant, da M╬\\1╬r = M╬\\2╬r)\n", P, 1);
        return INF;
    }
    const double z = Joint_Calc_Lever_Arm(&G, side, &c.B, nullptr, nullptr, nullptr, 0);
    // Written as a negation so that a NaN lever arm also ends in the error branch.
    if (!(z >= 0.001)) return Coefficient_Error(c.f, 1, Format("z = %.1lf mm", z));
    const Xsect_Rec &col = c.col;
    // Web plates are left out for a beam splice and for variant 2 of a frame corner or T-joint;
    // A_vc then stays the section's own shear area.
    const bool plates_count =
        !(G.state == JOINT_BEAM_SPLICE ||
          ((G.state == JOINT_FRAME_CORNER || G.state == JOINT_T_JOINT) && G.variant == 2));
    double A_vc = col.A_vz;
    if (plates_count && G.col_web_plates > 0) {
        const Plate_Rec &wp = G.col_web_plate;
        double b_s = wp.b, t_s = wp.t;
        // Without a given width the plate fills the web between the flanges, less the corner on
        // each side. If the weld leg √2·a is larger than the corner, the leg counts: a = 5 mm
        // takes 7.07 mm.
        if (b_s < 0.1) {
            double c_top = 0.0, c_bottom = 0.0;
            Xsect_Get_Corner_Sizes(&col, &c_top, &c_bottom, nullptr);
            const double a = G.col_web_plate_a;
            if (a >= 0.001 && a < t_s - 0.001) {
                c_top = std::max(c_top, SQRT2 * a);
                c_bottom = std::max(c_bottom, SQRT2 * a);
            }
            b_s = col.h - col.t_fo - col.t_fu - (c_top + c_bottom);
        }
        if (t_s < 0.1) t_s = col.t_w;
        A_vc = Comp_Add_Web_Plate_Shear_Area(A_vc, G.col_web_plates, b_s, t_s, col.t_w, nullptr, 0);
    }
    const double k = 0.38 * A_vc / (beta * z);
    if (c.f && c.level >= 1) {
        Doc_Printf(c.f, "%sk╬\\%d╬r = 0.38%sA╬\\vc╬r / (╗%sz) = %.2lf mm", P, 1, X(), X(), k);
        if (c.level >= 2)
            Doc_Printf(c.f, ",  A╬\\vc╬r = %.2lf cm²,  ╗ = %.1lf,  z = %.1lf mm", Unit_mm2_To_cm2(A_vc), beta,
                       z);
        Doc_Printf(c.f, "\n");
    }
    return k;
}

double K2(const Ctx &c)
{
    if (Column_Stiffened_Effective(c.G)) return Stiffened(c, 2);
    const double t_eff = c.col.t_w * (1.0 + 0.5 * std::max(c.G.col_web_plates, 0));
    const double b = c.B.comp.b_eff_c_wc;
    const double d_c = c.col.d_w;
    if (!(d_c > 0.001)) return Coefficient_Error(c.f, 2, Format("d╬\\c╬r = %.1lf mm", d_c));
    const double k = 0.7 * b * t_eff / d_c;
    if (c.f && c.level >= 1) {
        Doc_Printf(c.f, "%sk╬\\%d╬r = 0.7%sb╬\\eff,c,wc╬r%st╬\\wc╬r / d╬\\c╬r = %.2lf mm", doc_message_prefix,
                   2, X(), X(), k);
        if (c.level >= 2) Doc_Printf(c.f, ",  b╬\\eff,c,wc╬r = %.1lf mm", b);
        Doc_Printf(c.f, "\n");
    }
    return k;
}

// The effective web thickness of the column in tension with web plates
// (EN 1993-1-8 6.2.6.3(8)).
double Tension_Web_Thickness(const Joint_Geom_Rec &G, double t_wc)
{
    const Plate_Rec &wp = G.col_web_plate;
    const double t_s = wp.t, a = G.col_web_plate_a;
    if (G.col_web_plates <= 0 || !(t_s > 0.001)) return t_wc;
    // A weld as thick as the plate counts like a full connection: 1.5 t_wc with one plate, 2 t_wc
    // with two.
    if (a > t_s - 0.001) return t_wc * (1.0 + 0.5 * G.col_web_plates);
    // Welds from t_s/√2 upwards, e.g. a = 7.1 mm for t_s = 10 mm. The factor depends on the
    // plate's steel grade and not on the number of plates; a grade not listed falls through to the
    // bare web.
    if (a > t_s / SQRT2 - 0.001) {
        const int g = wp.material.grade;
        if (Grade_Is_S235(g) || Grade_Is_S275(g) || Grade_Is_S355(g)) return 1.4 * t_wc;
        if (Grade_Is_S420(g) || Grade_Is_S460(g)) return 1.3 * t_wc;
    }
    return t_wc;
}

// k_3 = 0.7 b_eff t_eff / d_c, the column web in tension. A bolted side is evaluated per row with
// the row's effective width, a welded side once with a common width. Hence stiffeners make only
// the welded side rigid, and only bolted rows can be inactive and return 0.
double K3(const Ctx &c)
{
    const bool bolted = c.S.conn_type != JOINT_CONN_WELDED;
    if (!bolted && Column_Stiffened_Effective(c.G)) return Stiffened(c, 3);
    if (bolted && !Joint_Row_Active(c.B, c.row)) return 0.0;
    const double b = bolted ? c.B.comp.b_eff_t_wc_row[c.row] : c.B.comp.b_eff_t_wc;
    const double t_eff = Tension_Web_Thickness(c.G, c.col.t_w);
    const double d_c = c.col.d_w;
    if (!(d_c > 0.001)) return Coefficient_Error(c.f, 3, Format("d╬\\c╬r = %.1lf mm", d_c));
    const double k = 0.7 * b * t_eff / d_c;
    if (c.f && c.level >= 1) {
        Doc_Printf(c.f, "%sk╬\\%d╬r = 0.7%sb╬\\eff,t,wc╬r%st╬\\wc╬r / d╬\\c╬r = %.2lf mm", doc_message_prefix,
                   3, X(), X(), k);
        Doc_Printf(c.f, ",  b╬\\eff,t,wc╬r = %.1lf mm", b);
        Row_Tail(c.f, c.level, bolted, c.row);
        Doc_Printf(c.f, "\n");
    }
    return k;
}

// Components 4 and 5 of the inner part (or the whole row): 0.9 l_eff t³ (1 - s) / m³.
double K_Tstub(const Ctx &c, int k_no, double l_eff, double s, double m, double t, bool silent)
{
    // A row without tension gives 0, meaning no contribution, as opposed to INF for a rigid part.
    if (!Joint_Row_Active(c.B, c.row)) return 0.0;
    const bool bolted = c.S.conn_type != JOINT_CONN_WELDED;
    // A row without a lever m of the T-stub has no stiffness to offer.
    const double k = m <= 0.001 ? 0.0 : 0.9 * l_eff * Cube(t) * (1.0 - s) / Cube(m);
    // silent drops only the report line, the value is the same.
    if (c.f && c.level >= 1 && !silent) {
        const char *P = doc_message_prefix;
        // Without a split (s = 0) the plain formula is shown. Example: l_eff = 200 mm, t = 15 mm
        // and m = 30 mm give 0.9 · 200 · 3375 / 27000 = 22.5 mm; a share s = 0.4 for the outer
        // part leaves 13.5 mm.
        if (s <= 0.001)
            Doc_Printf(c.f,
                       k_no == 4 ? "%sk╬\\%d╬r = 0.9%sl╬\\eff╬r%st╬\\tc╬r· / m· = %.2lf mm"
                                 : "%sk╬\\%d╬r = 0.9%sl╬\\eff╬r%st╬\\p╬r· / m· = %.2lf mm",
                       P, k_no, X(), X(), k);
        else
            Doc_Printf(c.f, "%sk╬\\%d,S╬r = 0.9%s¢╬\\S╬r%sl╬\\eff╬r%st╬\\p╬r· / m· = %.2lf mm", P, k_no, X(),
                       X(), X(), k);
        Doc_Printf(c.f, ",  l╬\\eff╬r = %.1lf mm,  m = %.1lf mm", l_eff, m);
        Row_Tail(c.f, c.level, bolted, c.row);
        Doc_Printf(c.f, "\n");
    }
    return k;
}

// Column flange in bending: the T-stub values of this row with the flange thickness t_fo.
double K4(const Ctx &c, bool silent = false)
{
    const Joint_Comp_Side_Rec &R = c.B.comp;
    return K_Tstub(c, 4, R.l_eff_fc_row[c.row], R.s_fc_row[c.row], R.m_fc_row[c.row], c.col.t_fo, silent);
}

// End plate in bending: same formula as K4, with the end plate's row values and thickness.
double K5(const Ctx &c, bool silent = false)
{
    const Joint_Comp_Side_Rec &R = c.B.comp;
    return K_Tstub(c, 5, R.l_eff_ep_row[c.row], R.s_ep_row[c.row], R.m_ep_row[c.row], c.S.end_plate.t,
                   silent);
}

// The split into inner and outer part needs the four-bolt method, four bolts per row and all four
// of them in tension in this row; otherwise the T-stub covers the whole row.
bool Four_Bolt_Split(const Ctx &c)
{
    return c.G.four_bolt_method && c.S.bolts_per_row == 4 && c.B.row_bolts_tension[c.row] == 4;
}

// The outer part F of a four-bolt row: f s l_eff t_p³ / m_2³.
double K_Outer(const Ctx &c, int k_no, double f_factor, double s, double l_eff, double m2)
{
    if (!Joint_Row_Active(c.B, c.row)) return 0.0;
    // s is the outer share that K_Tstub leaves out with its factor 1 - s, so both parts must read
    // the same s. Without a lever m_2 the part counts as 0 instead of dividing by zero.
    const double k = m2 <= 0.001 ? 0.0 : f_factor * s * l_eff * Cube(c.S.end_plate.t) / Cube(m2);
    if (c.f && c.level >= 1) {
        Doc_Printf(c.f, "%sk╬\\%d,F╬r = %.1lf%s¢╬\\F╬r%sl╬\\eff╬r%st╬\\p╬r· / m╬\\2╬r· = %.2lf mm",
                   doc_message_prefix, k_no, f_factor, X(), X(), X(), k);
        Doc_Printf(c.f, ",  l╬\\eff╬r = %.1lf mm,  m╬\\2╬r = %.1lf mm", l_eff, m2);
        Row_Tail(c.f, c.level, true, c.row);
        Doc_Printf(c.f, "\n");
    }
    return k;
}

double K41(const Ctx &c)
{
    // Without a split the value equals that of component 4, returned without a second report line.
    if (!Four_Bolt_Split(c)) return K4(c, true);
    if (c.G.col_stiffeners > 0) {
        const double leg = c.S.conn_type == JOINT_CONN_CLEATS ? c.S.section2.b_fo - c.B.edge_top
                                                              : c.B.plate_ext_a - c.B.edge_top;
        // Measures how far the connection reaches beyond the top bolt, plus half the flange
        // thickness. It is held in single precision, so a change to double could move borderline
        // cases across the 0.001 limit.
        const float d = static_cast<float>(0.5 * Joint_Model_Section(c.G, c.S, c.B).t_fo + leg);
        // Only the first row with a positive reach falls through to K4. If d is not positive,
        // every row takes the factor 1/9; otherwise the rows below the first take 0.9.
        if (d <= 0.001f || c.row != 0) {
            const Joint_Comp_Side_Rec &R = c.B.comp;
            const double f = d <= 0.001f ? 1.0 / 9.0 : 0.9;
            return K_Outer(c, 4, f, R.s_fc_row[c.row], R.l_eff_fc_row[c.row], R.m2_fc_row[c.row]);
        }
    }
    return K4(c);
}

// Same scheme as K41 for the end plate, decided by its projection h_po against the edge distance
// e_o. With h_po = 80 mm and e_o = 40 mm row 0 uses K5 and the rows below the factor 0.9; with
// h_po = 0 every row uses 1/9.
double K51(const Ctx &c)
{
    if (!Four_Bolt_Split(c)) return K5(c, true);
    const double h_po = c.B.plate_ext_a, e_o = c.B.edge_top;
    if (c.row == 0 && h_po > e_o) return K5(c);
    const Joint_Comp_Side_Rec &R = c.B.comp;
    const double f = h_po <= e_o ? 1.0 / 9.0 : 0.9;
    return K_Outer(c, 5, f, R.s_ep_row[c.row], R.l_eff_ep_row[c.row], R.m2_ep_row[c.row]);
}

double K6(const Ctx &c)
{
    const Xsect_Rec &a = c.S.section2;
    const double L = a.b_fo, t_a = a.t_fo, t_o = a.t_w, r_a = a.r, e = c.B.edge_top, g = c.S.cleat_gap;
    // The lever m depends on the gap: up to 0.4 t_a it is measured from the root radius, beyond
    // that from the middle of the leg thickness. With L = 150, t_a = t_o = 12, r_a = 15 and e = 50
    // mm the results are 76 mm and 94 mm.
    const double m = g <= 0.4 * t_a ? L - t_o - 0.8 * r_a - e : 0.5 * t_a - t_o + L - e;
    if (!(m >= 0.001)) return Coefficient_Error(c.f, 6, Format("m = %.1lf", m));
    const double l_eff = 0.5 * c.S.cleat_length;
    const double k = 0.9 * l_eff * Cube(t_a) / Cube(m);
    if (c.f && c.level >= 1)
        Doc_Printf(c.f, "%sk╬\\%d╬r = 0.9%sl╬\\eff╬r%st╬\\a╬r· / m· = %.2lf mm\n", doc_message_prefix, 6, X(),
                   X(), k);
    return k;
}

// k_10 = factor · A_s / L_b, the bolts in tension. The elongation length follows from the clamped
// thickness, so every layer between head and nut has to be in grip.
double K10(const Ctx &c)
{
    const Joint_Side_Rec &S = c.S;
    const bool cleats = S.conn_type == JOINT_CONN_CLEATS;
    const double t_p = S.end_plate.t;
    // A beam splice clamps two end plates, both taken with this side's t_p; otherwise the column
    // flange is paired with the end plate or the cleat leg.
    double grip = (c.G.state == JOINT_BEAM_SPLICE ? t_p : c.col.t_fo) + (cleats ? S.section2.t_fo : t_p);
    if (S.filler_plate) grip += S.filler.t;
    if (S.separation_layer) grip += S.layer.t;
    const double L_b = Bolt_Calc_Elongation_Length(&S.bolt, grip, nullptr, 0);
    if (!(L_b >= 0.001)) return Coefficient_Error(c.f, 10, Format("L╬\\b╬r = %.1lf", L_b));
    // Preloaded slip-resistant bolts are taken as much stiffer: A_s = 245 mm² and L_b = 50 mm give
    // 49 mm instead of 7.84 mm.
    const double factor = Joint_Bolt_Preloaded(S.bolt) ? 10.0 : 1.6;
    const double k = factor * S.bolt.area_s / L_b;
    if (c.f && c.level >= 1) {
        Doc_Printf(c.f, "%sk╬\\%d╬r = %.1lf%sA╬\\s╬r / L╬\\b╬r = %.2lf mm", doc_message_prefix, 10, factor,
                   X(), k);
        Doc_Printf(c.f, ",  ");
        Bolt_Print_Elongation_Length(&S.bolt, grip, c.f, 1);
        Doc_Printf(c.f, "\n");
    }
    return k;
}

// Reference diameter d_M16 in the formulas of k_11 and k_12.
double D_M16() { return Bolt_Get_Diameter(5, 16.0, 0); }

// k_11 = 16 n_b d² f_ub / (E d_M16), the bolts in shear; the row plays no part. Two bolts with d =
// 20 mm, f_ub = 800 and E = 210000 N/mm² give 3.05 mm for d_M16 = 16 mm.
double K11(const Ctx &c)
{
    const Joint_Side_Rec &S = c.S;
    const double d = S.bolt.d, f_ub = S.bolt.f_ub;
    const double E = S.conn_type == JOINT_CONN_CLEATS ? S.section2.matl.E : S.end_plate.material.E;
    const double n_b = c.B.comp.n_b;
    if (!(E > 0.001)) return Coefficient_Error(c.f, 11, Format("E = %.1lf", E));
    const double k = 16.0 * n_b * d * d * f_ub / (E * D_M16());
    if (c.f && c.level >= 1)
        Doc_Printf(c.f, "%sk╬\\%d╬r = 16%sn╬\\b╬r%sd²%sf╬\\ub╬r / (E%sd╬\\M16╬r) = %.2lf mm\n",
                   doc_message_prefix, 11, X(), X(), X(), X(), k);
    return k;
}

// k_12, bearing of the connected plate. First the thickness, material, edge distance e_b and pitch
// p_b of the row are collected, depending on cleat or end plate, then the factors k_b and k_t are
// formed with their upper limits.
double K12(const Ctx &c)
{
    const Joint_Side_Rec &S = c.S;
    const Joint_Result_Side_Rec &B = c.B;
    const int r = c.row;
    const double d = S.bolt.d;
    double t_j, f_u, E, e_b, p_b;
    if (S.conn_type == JOINT_CONN_CLEATS) {
        f_u = S.section2.matl.f_u;
        E = S.section2.matl.E;
        // Row 0 of a cleat lies in the leg with thickness t_fo, the rows after it in the leg with
        // t_w, where the edge distance starts anew at cleat_e_t. Hence the r - 1 pitches.
        if (r == 0) {
            t_j = S.section2.t_fo;
            e_b = B.edge_top;
            p_b = 0.0;
        } else {
            t_j = S.section2.t_w;
            e_b = S.cleat_e_t + (r - 1) * S.cleat_p_t;
            p_b = S.cleat_p_t;
        }
    } else {
        t_j = S.end_plate.t;
        f_u = S.end_plate.material.f_u;
        E = S.end_plate.material.E;
        e_b = B.edge_top;
        // The distance to the plate edge grows by every pitch above the row.
        for (int i = 0; i < r && i < JOINT_MAX_ROWS; i++) e_b += B.row_pitch[i];
        const int rows = S.rows;
        if (r == 0)
            p_b = rows == 1 ? 0.0 : B.row_pitch[0];
        else if (r >= rows - 1)
            p_b = B.row_pitch[r - 1];
        else
            p_b = 0.5 * (B.row_pitch[r - 1] + B.row_pitch[r]);
    }
    if (!(d > 0.001) || !(E > 0.001)) return Coefficient_Error(c.f, 12, Format("d = %.1lf", d));
    // With d_M16 = 16 mm a 15 mm plate gives k_t = 1.41; the limit 2.5 is reached at about 26.7
    // mm.
    const double k_t = std::min(2.5, 1.5 * t_j / D_M16());
    const double k_b1 = std::min(1.25, e_b / (4.0 * d) + 0.5);
    const double k_b2 = std::min(1.25, p_b / (4.0 * d) + 0.375);
    // The smaller of edge and pitch governs. For d = 20, e_b = 50 and p_b = 70 mm k_b1 = 1.125 and
    // k_b2 = 1.25, so k_b = 1.125.
    const double k_b = std::min(k_b1, k_b2);
    const double k = 24.0 * B.comp.n_b * k_b * k_t * d * f_u / E;
    if (c.f && c.level >= 1) {
        Doc_Printf(c.f, "%sk╬\\%d╬r = 24%sn╬\\b╬r%sk╬\\b╬r%sk╬\\t╬r%sd%sf╬\\u╬r / E = %.2lf mm",
                   doc_message_prefix, 12, X(), X(), X(), X(), X(), k);
        if (c.level >= 2) Doc_Printf(c.f, ",  k╬\\b╬r = %.3lf,  k╬\\t╬r = %.3lf", k_b, k_t);
        Doc_Printf(c.f, "\n");
    }
    return k;
}

// k_15 = A_eff E_e / (t_e E_p), the separation layer in compression, related to the modulus of the
// end plate. E_e is read from side_value_b. A_eff = 10000 mm², E_e = 1000 N/mm², t_e = 10 mm and
// E_p = 210000 N/mm² give 4.76 mm.
double K15(const Ctx &c)
{
    const Joint_Side_Rec &S = c.S;
    const double A = c.B.comp.a_eff_layer, E_e = S.side_value_b, t_e = S.layer.t,
                 E_p = S.end_plate.material.E;
    if (!(t_e > 0.001) || !(E_p > 0.001)) return Coefficient_Error(c.f, 15, Format("t╬\\e╬r = %.1lf", t_e));
    const double k = A * E_e / (t_e * E_p);
    if (c.f && c.level >= 1) {
        Doc_Printf(c.f, "%sk╬\\%d╬r = A╬\\eff╬r%sE╬\\e╬r / (t╬\\e╬r%sE╬\\p╬r) = %.2lf mm", doc_message_prefix,
                   15, X(), X(), k);
        Doc_Printf(c.f, ",  A╬\\eff╬r = %.2lf cm²,  E╬\\e╬r = %.1lf N/mm²,  E╬\\p╬r = %.1lf N/mm²",
                   Unit_mm2_To_cm2(A), E_e, E_p);
        Doc_Printf(c.f, "\n");
    }
    return k;
}

// Numbers the entry function accepts. 41 and 51 are the outer parts of components 4 and 5, not
// components of their own; a new number needs an entry here and in the switch.
bool Listed(int k) { return (k >= 1 && k <= 12) || k == 15 || k == 19 || k == 20 || k == 41 || k == 51; }

} // namespace

bool Joint_Has_Diag_Stiffeners(const Joint_Geom_Rec &G)
{
    return G.col_stiffeners == 2 || G.col_diag_present != 0;
}

bool Joint_Bolt_Preloaded(const Bolt_Rec &bolt) { return bolt.hv_set && bolt.slip_resistant; }

// Once component 4 or 5 is done (mask 0x18) its row state decides; before that the bolts in
// tension do. The answer for a row can therefore change during the calculation. A row outside the
// arrays counts as inactive.
bool Joint_Row_Active(const Joint_Result_Side_Rec &B, int row)
{
    if (row < 0 || row >= JOINT_MAX_ROWS) return false;
    if ((B.comp.done_flags & 0x18) != 0) return B.comp.row_state[row] != 0;
    return B.row_bolts_tension[row] > 0;
}

const Xsect_Rec &Joint_Model_Section(const Joint_Geom_Rec &G, const Joint_Side_Rec &S,
                                     const Joint_Result_Side_Rec &B)
{
    (void)G;
    // Prefers the section of the model attached to the result, else the side's own. The reference
    // stays valid only as long as that record.
    return B.model ? B.model->side.section : S.section;
}

int Joint_Tension_Row_Count(const Joint_Geom_Rec &G, const Joint_Result_Side_Rec &B)
{
    int n;
    // An override of at least 1 wins over both counted values. The clamp keeps the result usable
    // as a loop limit for the row arrays.
    if (B.comp.tension_rows_override >= 1)
        n = B.comp.tension_rows_override;
    else
        n = G.tension_zone_rows_only ? B.tension_row_count : B.row_count;
    return std::clamp(n, 0, static_cast<int>(JOINT_MAX_ROWS));
}

// Invalid input is not reported as an error but answered with INF, the same as a rigid component;
// -1 arises only inside the K functions.
double Joint_Calc_Stiffness_Coefficient(const Joint_Geom_Rec *geom, int side, int row, int component,
                                        const Joint_Result_Side_Rec *block, FILE *stream, int level)
{
    if (!geom || !block || side < 0 || side > 1 || !Listed(component)) return INF;
    // The outer parts have no done flag of their own and use that of component 4 or 5.
    const int flag = component == 41 ? 4 : (component == 51 ? 5 : component);
    if (!Done(*block, flag)) return INF;
    if (stream && level >= 2)
        Doc_Printf(stream, "%sSteifigkeitskoeffizient der Grundkomponente %d:\n", doc_message_prefix,
                   component);
    // These components are rigid by definition here, but only after the done test and the heading,
    // so the report still names them.
    switch (component) {
    case 7:
    case 8:
    case 9:
    case 19:
    case 20:
        return INF;
    default:
        break;
    }
    const Joint_Side_Rec &S = geom->side[side];
    // A row out of range is moved to the nearest valid one, so -1 is evaluated as row 0.
    const Ctx c{*geom, S, *block, geom->column, std::clamp(row, 0, JOINT_MAX_ROWS - 1), stream, level};
    switch (component) {
    case 1:
        return K1(c, side);
    case 2:
        return K2(c);
    case 3:
        return K3(c);
    case 4:
        return K4(c);
    case 41:
        return K41(c);
    case 5:
        return K5(c);
    case 51:
        return K51(c);
    case 6:
        return K6(c);
    case 10:
        return K10(c);
    case 11:
        return K11(c);
    case 12:
        return K12(c);
    case 15:
        return K15(c);
    default:
        return INF;
    }
}
