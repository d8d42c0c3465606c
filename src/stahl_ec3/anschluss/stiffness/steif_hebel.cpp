// Effective stiffness of the tension rows of an end plate, the equivalent
// lever arm and stiffness (EN 1993-1-8 6.3.3.1) and the lever arm z of a
// side by its connection type (6.2.7, Figure 6.15).
#include <algorithm>
#include <cmath>

#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/stiffness/steif.h"
#include "stahl_ec3/anschluss/stiffness/steif_intern.h"

namespace {

// The row evaluation and the printing test against this marker with >=, so a component at or above
// it counts as rigid and adds no flexibility.
constexpr double INF = JOINT_STIFF_INFINITE;

// Flexibility of one component, the quantity that adds up over springs in series. A rigid
// component gives 0 instead of 1e-20, so a row of rigid components sums to exactly 0. A k of 0
// would give an infinite reciprocal and the error value -1 a negative one, so usability has to be
// tested before the call.
double Inv(double k) { return k >= INF ? 0.0 : 1.0 / k; }

} // namespace

// Treats the row as a chain of springs: the component coefficients are fetched, their reciprocals
// summed and the sum inverted. The record starts with k_eff = -1, so a return before the last step
// tells the callers that the row cannot be determined.
Joint_Row_Stiffness Joint_Eval_Row_Stiffness(const Joint_Geom_Rec &G, int side,
                                             const Joint_Result_Side_Rec &B, int r, FILE *f, int level)
{
    const Joint_Side_Rec &S = G.side[side];
    Joint_Row_Stiffness R;
    // Each call computes one coefficient and prints it to f in the same pass, so the order of the
    // calls below is the order of the printed lines.
    const auto k = [&](int comp) {
        return Joint_Calc_Stiffness_Coefficient(&G, side, r, comp, &B, f, level);
    };
    R.k5 = k(5);
    R.k10 = k(10);
    // Two end plates face each other in a splice and there is no column, so k_5 enters twice and
    // k_3 and k_4 keep their default of 0.
    if (G.state == JOINT_BEAM_SPLICE) {
        R.splice = true;
        R.k15 = S.separation_layer ? k(15) : 0.0;
        // Leaves k_eff at -1 and the form at JOINT_ROW_FORM_OTHER, which is why the form of a
        // splice row means something only once k_eff is not negative.
        if (!((R.k5 > 0.001 && R.k10 > 0.001) || R.k15 > 0.001)) return R;
        // A four-bolt row whose block has fewer than 4 bolts in tension is evaluated like a plain
        // two-bolt row.
        const bool four = S.bolts_per_row == 4 && B.row_bolts_tension[r] == 4;
        if (four && ((r == 0 && B.plate_ext_a > B.edge_top) || !G.four_bolt_method)) {
            // Both bolt pairs act on one plate stiffness, so the bolt flexibility is halved. With
            // k_5 = 10 and k_10 = 8 the sum is 2/10 + 0.5/8 = 0.2625 and k_eff = 3.81 mm.
            R.form = JOINT_ROW_FORM_SPLICE_FOUR_SIMPLE;
            R.sum = 2 * Inv(R.k5) + 0.5 * Inv(R.k10);
        } else if (four) {
            R.form = JOINT_ROW_FORM_SPLICE_TWO_PART;
            R.k5F = k(51);
            // The inner part (k_5) and the outer part (k_51) are two chains side by side, each
            // with its own bolt pair. Flexibilities add within a chain, stiffnesses add across the
            // two. For k_5 = 10, k_51 = 5 and k_10 = 8: a = 0.325, b = 0.525, d = 3.077 + 1.905 =
            // 4.982, so the sum is 0.201.
            const double a = 2 * Inv(R.k5) + Inv(R.k10);
            const double b = 2 * (R.k5F > 0.001 ? Inv(R.k5F) : 0.0) + Inv(R.k10);
            const double d = (a > 0.001 ? 1.0 / a : 0.0) + (b > 0.001 ? 1.0 / b : 0.0);
            R.sum = d > 0.0 ? 1.0 / d : 0.0;
        } else {
            R.form = JOINT_ROW_FORM_SPLICE_PLAIN;
            R.sum = 2 * Inv(R.k5) + Inv(R.k10);
        }
        // The flag records whether 1/k_15 is contained in the sum. The printed formula and the
        // splice sum of the rotational stiffness rely on it, so it must change together with the
        // addition below.
        R.k15_counts = R.k15 > 0.001 && R.k15 < INF;
        if (R.k15_counts) R.sum += 1.0 / R.k15;
    } else {
        R.k3 = k(3);
        R.k4 = k(4);
        // One unusable coefficient (0 for an inactive row, -1 after an error) makes the whole row
        // undeterminable. A coefficient of 1e20 passes this test and then adds 0.
        if (!(R.k3 > 0.001 && R.k4 > 0.001 && R.k5 > 0.001 && R.k10 > 0.001)) return R;
        R.sum = Inv(R.k3) + Inv(R.k4) + Inv(R.k5) + Inv(R.k10);
    }
    // A sum of practically 0 means that the components are rigid, and the marker replaces the
    // division. Otherwise, for example, k_3 = 5, k_4 = 10, k_5 = 10 and k_10 = 8 give 0.2 + 0.1 +
    // 0.1 + 0.125 = 0.525 and k_eff = 1.905 mm.
    R.k_eff = R.sum > 1e-8 ? 1.0 / R.sum : INF;
    return R;
}

namespace {

// "%2d: " and the finite coefficients of the row joined by ",  ".
void Print_Row_Coefficients(FILE *f, int r, const Joint_Row_Stiffness &R)
{
    // The line stays open after the last coefficient, because Print_K_Eff appends its result and
    // the line break.
    Doc_Printf(f, "%s%2d: ", doc_message_prefix, r + 1);
    bool first = true;
    // The text is itself the format and must hold exactly one conversion for a double. The
    // separator is printed before an item, not after it, so that skipped infinite coefficients
    // leave no stray comma.
    const auto item = [&](const char *text, double v) {
        if (!(v < INF)) return;
        Doc_Printf(f, "%s", first ? "" : ",  ");
        Doc_Printf(f, text, v);
        first = false;
    };
    if (R.splice) {
        item("k╬\\5╬r = %.2lf mm", R.k5);
        item("k╬\\10╬r = %.2lf mm", R.k10);
        item("k╬\\15╬r = %.2lf mm", R.k15);
    } else {
        item("k╬\\3╬r = %.2lf mm", R.k3);
        item("k╬\\4╬r = %.2lf mm", R.k4);
        item("k╬\\5╬r = %.2lf mm", R.k5);
        item("k╬\\10╬r = %.2lf mm", R.k10);
    }
}

// Completes a line begun by Print_Row_Coefficients or Print_Row_Sum. The negative case has to be
// told apart from a number first, or -1 would be printed as a stiffness.
void Print_K_Eff(FILE *f, int r, const Joint_Row_Stiffness &R)
{
    if (R.k_eff < 0)
        Doc_Printf(f, "  ê  k╬\\eff,%d╬r = ???\n", r + 1);
    else if (R.k_eff >= INF)
        Doc_Printf(f, "  ê  k╬\\eff,%d╬r = 1 / ▓(1/k╬\\i,%d╬r) = ý\n", r + 1, r + 1);
    else
        Doc_Printf(f, "  ê  k╬\\eff,%d╬r = 1 / ▓(1/k╬\\i,%d╬r) = %.3lf mm\n", r + 1, r + 1, R.k_eff);
}

// Writes the formula that belongs to the form chosen in Joint_Eval_Row_Stiffness, so a new form
// needs a case here as well. Call it only for rows with k_eff >= 0, since a failed splice row
// still carries the form of a column joint.
void Print_Row_Sum(FILE *f, int r, const Joint_Row_Stiffness &R)
{
    const char *P = doc_message_prefix;
    const int i = r + 1;
    Doc_Printf(f, "%s", P);
    switch (R.form) {
    case JOINT_ROW_FORM_SPLICE_FOUR_SIMPLE:
        Doc_Printf(f, "▓(1/k╬\\i,%d╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + 1/(2%sk╬\\10╬r)", i, doc_multiply_sign);
        break;
    case JOINT_ROW_FORM_SPLICE_TWO_PART:
        Doc_Printf(f, "▓(1/k╬\\i,%d╬r) = 1 / (1/(2/k╬\\5,S╬r+1/k╬\\10╬r) + 1/(2/k╬\\5,F╬r+1/k╬\\10╬r))", i);
        break;
    case JOINT_ROW_FORM_SPLICE_PLAIN:
        Doc_Printf(f, "▓(1/k╬\\i,%d╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + 1/k╬\\10╬r", i);
        break;
    case JOINT_ROW_FORM_OTHER:
        Doc_Printf(f, "▓(1/k╬\\i,%d╬r) = 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\5╬r + 1/k╬\\10╬r = %.3lf", i, R.sum);
        // Leaves early because this case has printed its value already. The splice forms go on to
        // the shared ending, where the k_15 term may follow.
        return;
    }
    if (R.k15_counts) Doc_Printf(f, " + 1/k╬\\15╬r");
    Doc_Printf(f, " = %.3lf", R.sum);
}

bool Has_End_Plate(const Joint_Geom_Rec *geom, int side)
{
    // The null and range tests come first, as they protect the access to the side array.
    return geom && side >= 0 && side <= 1 && geom->side[side].conn_type == JOINT_CONN_END_PLATE;
}

} // namespace

// Averages the row lever arms, weighted with k_eff h. Rows with h = 400 and 300 mm and k_eff = 2
// and 3 mm give s1 = 590000, s2 = 1700 and z_eq = 347.1 mm, nearer to the upper row than their
// stiffness alone would put it.
double Joint_Calc_Equivalent_Lever_Arm(const Joint_Geom_Rec *geom, int side,
                                       const Joint_Result_Side_Rec *block, FILE *stream, int level)
{
    if (!Has_End_Plate(geom, side) || !block) return 0.0;
    const Joint_Result_Side_Rec &B = *block;
    const int n = Joint_Tension_Row_Count(*geom, B);
    const char *P = doc_message_prefix;
    const bool listing = stream && level >= 2;
    if (stream && level >= 1) {
        Doc_Printf(stream, "%s", P);
        Doc_Printf(stream, "╬H");
        Doc_Printf(stream, "äquivalenter innerer Hebelarm╬r: ");
        if (listing) {
            Doc_Printf(stream, "\n");
            // The indent is state of the whole document. It is taken back before the return under
            // the same condition, so a return added in between would shift the rest of the output.
            Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
        }
    }
    double s1 = 0.0, s2 = 0.0;
    bool failed = false;
    for (int r = 0; r < n; r++) {
        if (!Joint_Row_Active(B, r)) continue;
        // Evaluated without the stream, because the listing prints the row in its compact form
        // from the returned record.
        const Joint_Row_Stiffness R = Joint_Eval_Row_Stiffness(*geom, side, B, r, nullptr, 0);
        if (listing) {
            Print_Row_Coefficients(stream, r, R);
            Print_K_Eff(stream, r, R);
        }
        if (R.k_eff < 0) {
            failed = true;
            break;
        }
        // A rigid row would swamp both sums with 1e20, so it is left out. If no other row remains,
        // s2 stays 0 and the result is -1.
        if (R.k_eff >= INF) continue;
        const double h = B.row_lever_arm[r];
        s1 += R.k_eff * h * h;
        s2 += R.k_eff * h;
    }
    const double z = failed ? -1.0 : (s2 > 0.001 ? s1 / s2 : -1.0);
    if (stream && level >= 1) {
        if (listing) Doc_Printf(stream, "%s", P);
        Doc_Printf(stream, "z╬\\eq╬r = ▓(k╬\\eff,r╬r%sh╬\\r╬r²) / ▓(k╬\\eff,r╬r%sh╬\\r╬r)", doc_multiply_sign,
                   doc_multiply_sign);
        if (!(z > 0.001)) {
            Doc_Printf(stream, " = ???\n");
        } else {
            // The two sums are shown only while both are below 1e5, which keeps the line short.
            // The quotient is printed in either case.
            if (listing && s1 < 1e5 && s2 < 1e5) Doc_Printf(stream, " = %.1lf / %.1lf", s1, s2);
            Doc_Printf(stream, " = %.1lf mm\n", z);
        }
        if (listing) Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
    }
    return z;
}

double Joint_Calc_Equivalent_Stiffness(const Joint_Geom_Rec *geom, int side,
                                       const Joint_Result_Side_Rec *block, FILE *stream, int level)
{
    if (!Has_End_Plate(geom, side) || !block) return 0.0;
    const Joint_Result_Side_Rec &B = *block;
    const Joint_Side_Rec &S = geom->side[side];
    const int n = Joint_Tension_Row_Count(*geom, B);
    const char *P = doc_message_prefix;
    // The nested routines print one level shorter than this one, and the limit at 0 keeps the
    // level from turning negative.
    const int sub = std::max(level - 1, 0);
    if (stream && level >= 1)
        Doc_Printf(stream, "%säquivalenter Steifigkeitskoeffizient für %d Zug-Schraubenreihen:\n", P, n);
    if (stream && level >= 2) Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
    double sum = 0.0;
    for (int r = 0; r < n; r++) {
        if (!Joint_Row_Active(B, r)) {
            if (stream && level >= 2) Doc_Printf(stream, "%sSchraubenreihe %d nicht aktiv\n", P, r + 1);
            continue;
        }
        if (stream && level >= 2) {
            Doc_Printf(stream, "%swirksamer Steifigkeitskoeffizient für Schraubenreihe %d", P, r + 1);
            if (S.bolts_per_row == 4) Doc_Printf(stream, " ╬S(%d Schrauben)╬r", B.row_bolts_tension[r]);
            Doc_Printf(stream, ":\n");
        }
        const Joint_Row_Stiffness R = Joint_Eval_Row_Stiffness(*geom, side, B, r, stream, sub);
        // In the long form the evaluation has just printed the coefficients, so the sum follows
        // and Print_K_Eff ends its line. In the short form the compact coefficient list takes the
        // place of both.
        if (stream && level >= 2 && R.k_eff >= 0) Print_Row_Sum(stream, r, R);
        if (stream && level == 1) Print_Row_Coefficients(stream, r, R);
        if (stream && level >= 1) Print_K_Eff(stream, r, R);
        if (R.k_eff < 0) {
            // Joint_Calc_Equivalent_Lever_Arm evaluates the same rows and stops at the same one
            // with -1, so the result below becomes 0 and the red note appears.
            sum = 0.0;
            break;
        }
        sum += (R.k_eff >= INF ? INF : R.k_eff) * B.row_lever_arm[r];
    }
    // Called after the loop so that its lines follow those of the rows. For the rows of 400 and
    // 300 mm with k_eff = 2 and 3 mm, sum = 1700 and z_eq = 347.1 give k_eq = 4.90 mm.
    const double z_eq = Joint_Calc_Equivalent_Lever_Arm(geom, side, block, stream, sub);
    double k_eq = 0.0;
    if (z_eq > 0.001)
        k_eq = sum / z_eq;
    else
        Nachweis_Red_Line(stream, NACHWEIS_RED_CALC, "╬Hk╬\\eq╬r╬H nicht ermittelbar");
    if (stream && level >= 1) {
        if (k_eq >= INF) {
            Doc_Printf(stream, "%sk╬\\eq╬r = ý", P);
        } else {
            Doc_Printf(stream, "%sk╬\\eq╬r = ▓(k╬\\eff,r╬r%sh╬\\r╬r) / z╬\\eq╬r = %.3lf mm", P,
                       doc_multiply_sign, k_eq);
            if (level == 1)
                Doc_Printf(stream,
                           ",  z╬\\eq╬r = ▓(k╬\\eff,r╬r%sh╬\\r╬r²) / ▓(k╬\\eff,r╬r%sh╬\\r╬r) = %.1lf mm",
                           doc_multiply_sign, doc_multiply_sign, z_eq);
        }
        Doc_Printf(stream, "\n");
    }
    if (stream && level >= 2) Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
    return k_eq;
}

double Joint_Calc_Lever_Arm(const Joint_Geom_Rec *geom, int side, const Joint_Result_Side_Rec *block,
                            double *z_minus_ec, double *e_c, FILE *stream, int level)
{
    // The outputs are cleared before the first return, so a caller gets 0 for both whenever no
    // lever arm is determined.
    if (z_minus_ec) *z_minus_ec = 0.0;
    if (e_c) *e_c = 0.0;
    if (!geom || !block || side < 0 || side > 1) return 0.0;
    const Joint_Side_Rec &S = geom->side[side];
    const Joint_Result_Side_Rec &B = *block;
    const Xsect_Rec &x = Joint_Model_Section(*geom, S, B);
    const double h_b = x.h, t_fo = x.t_fo, t_fu = x.t_fu, z_s = x.z_s;
    const char *P = doc_message_prefix;
    const bool print = stream && level >= 2;
    double z = 0.0, ec = 0.0;
    switch (S.conn_type) {
    case JOINT_CONN_WELDED:
        // Distance between the mid-planes of the two flanges. With h_b = 300, both flanges 10.7
        // and z_s = 150 it gives z = 289.3 and ec = 144.65 mm.
        z = h_b - t_fo / 2 - t_fu / 2;
        ec = h_b - z_s - t_fu / 2;
        if (print)
            Doc_Printf(stream, "%sInnerer Hebelarm für einen geschweißten Anschluss: z = %.1lf mm\n", P, z);
        break;
    case JOINT_CONN_CLEATS: {
        const double L = S.section2.b_fo, e = B.edge_top, t_a = S.section2.t_w;
        // Tension acts at the bolts of the upper cleat, L - e above the beam, and compression at
        // mid-thickness of the cleat leg under the beam. h_b = 300, L = 100, e = 40 and t_a = 10
        // give 300 + 60 + 5 = 365 mm.
        z = h_b + (L - e) + t_a / 2;
        ec = h_b - z_s + t_a / 2;
        if (print)
            Doc_Printf(
                stream,
                "%sInnerer Hebelarm für einen geschraubten Anschluss mit Flanschwinkeln: z = %.1lf mm\n", P,
                z);
        break;
    }
    case JOINT_CONN_END_PLATE: {
        const double h_po = B.plate_ext_a, h_pu = B.plate_ext_b, e_o = B.edge_top, p12 = B.row_pitch[0];
        // A negative h_pu means that the plate ends above the lower edge of the beam, and only the
        // covered part of the flange bears. With t_fu = 10 and h_pu = -4, t_fu1 is 14 and its
        // half, 7 mm, is the middle of the strip from 4 to 10 mm.
        const double t_fu1 = h_pu < -0.1 ? t_fu - h_pu : t_fu;
        ec = h_b - z_s - t_fu1 / 2;
        const int n = Joint_Tension_Row_Count(*geom, B);
        const auto indent = [&](double d) {
            if (print) Doc_Set_Left_Indent(Doc_Get_Left_Indent() + d);
        };
        if (B.load_kind == 1 || n == 0) {
            // Without tension rows the couple acts between the flanges, and the upper flange is
            // corrected for a short plate in the same way as the lower one.
            const double t_fo1 = h_po < -0.1 ? t_fo - h_po : t_fo;
            z = h_b - t_fo1 / 2 - t_fu1 / 2;
            if (print) Doc_Printf(stream, "%sInnerer Hebelarm z = %.1lf mm\n", P, z);
        } else if (n == 1) {
            // The bolt row lies h_po - e_o above the top of the beam, or below it when negative:
            // 300 + 15 - 75 - 5 = 235 mm for a lower flange of 10 mm.
            z = h_b + h_po - e_o - t_fu1 / 2;
            if (print) {
                Doc_Printf(stream,
                           "%sInnerer Hebelarm für einen geschraubten Stirnblechanschluss mit 1 "
                           "Zug-Schraubenreihe:\n",
                           P);
                indent(0.3);
                Doc_Printf(stream, "%sz = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 = %.1lf mm\n", P, z);
                indent(-0.3);
            }
        } else if (n == 2 && h_po > e_o) {
            // The first row lies in the overhang and the second p12 below it, and the tension is
            // taken midway between them. h_b = 300, h_po = 80, e_o = 40, p12 = 100 and t_fu1 = 10
            // give 285 mm.
            z = h_b + h_po - e_o - p12 / 2 - t_fu1 / 2;
            if (print) {
                Doc_Printf(stream,
                           "%sInnerer Hebelarm für einen geschraubten Stirnblechanschluss mit Überstand und "
                           "2 Zug-Schraubenreihen:",
                           P);
                indent(0.3);
                Doc_Printf(stream,
                           "%sz = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 - p╬\\1-2╬r/2 = %.1lf mm\n", P,
                           z);
                indent(-0.3);
            }
        } else {
            // While the global flag is set, the stiffness coefficients are not evaluated here at
            // all. Otherwise a silent trial run decides, and a lever arm that cannot be determined
            // also leads to the approximation.
            const bool approx = joint_approx_lever_arm ||
                                !(Joint_Calc_Equivalent_Lever_Arm(geom, side, block, nullptr, 0) >= 0.001);
            if (print)
                Doc_Printf(stream,
                           "%sInnerer Hebelarm für einen geschraubten Stirnblechanschluss mit %d "
                           "Zug-Schraubenreihen:\n",
                           P, n);
            if (approx) {
                z = h_b + h_po - e_o - t_fu1 / 2;
                // From three rows on, the centre of the first two rows stands for the tension
                // zone. Two rows without overhang use the first row alone.
                if (n >= 3) z -= p12 / 2;
                if (print) {
                    indent(0.3);
                    if (n < 3)
                        Doc_Printf(
                            stream,
                            "%snäherungsweise mit 1 Zug-Schraubenreihe: z╬\\eq╬r = h╬\\b╬r + h╬\\po╬r - "
                            "e╬\\o╬r - t╬\\b,fu╬r/2 = %.1lf mm\n",
                            P, z);
                    else
                        Doc_Printf(
                            stream,
                            "%snäherungsweise mit 2 Zug-Schraubenreihen: z╬\\eq╬r = h╬\\b╬r + h╬\\po╬r - "
                            "e╬\\o╬r - t╬\\b,fu╬r/2 - p╬\\1-2╬r/2 = %.1lf mm\n",
                            P, z);
                    indent(-0.3);
                }
            } else {
                // Repeats the trial run with the stream, so the derivation is printed only when
                // its result is used.
                z = Joint_Calc_Equivalent_Lever_Arm(geom, side, block, stream, level);
            }
        }
        break;
    }
    default:
        return 0.0;
    }
    // Both distances share the centre of compression as origin, so their difference runs from the
    // centroid to the centre of tension.
    if (z_minus_ec) *z_minus_ec = z - ec;
    if (e_c) *e_c = ec;
    return z;
}
