// Triangular rib at the compression flange of a beam.
#include "stahl_ec3/anschluss/resistance/komp_joint_rippe.h"

#include <algorithm>
#include <cmath>

#include "material/ctools.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/resistance/rippen.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/weld.h"
#include "stahl_ec3/sections/xsectdef.h"

namespace {

// The rib ends without effect: the violet note, and the report indent back
// where the call found it.
double Ineffective(FILE *stream, double indent0)
{
    // The note appears at every detail level, since the caller gets the same 0.0 as for a rib that
    // is too small.
    if (stream)
        Doc_Printf(stream, "%sDreieckrippe unwirksam %s\n", doc_message_prefix, Doc_Get_Mark_Violet());
    Doc_Set_Left_Indent(indent0);
    return 0.0;
}

} // namespace

// Finds the force the plate can carry at each of its two welded edges, takes the smaller one,
// reduces it to the weld resistance where that is lower, and then verifies this force with
// Joint_Check_Rib_Welds. There is no search for a smaller force: a rib that fails the verification
// counts as 0.
double Joint_Calc_Rib_Resistance(const Plate_Rec *rib, FILE *stream, int detail, double c, double a_w,
                                 double gamma_M0, double gamma_M2)
{
    if (!rib) return 0.0;
    const double t = rib->t, b = rib->b, l = rib->l;
    const double m = std::min(b, l);
    // Written so that a NaN dimension also leaves the rib out.
    if (!(m - c >= 0.001)) return 0.0;
    const char *P = doc_message_prefix;
    const double indent0 = Doc_Get_Left_Indent();

    if (stream && detail > 0) {
        Doc_Printf(stream, "%s%s%s%s", P, "╬_", "Dreieckrippe", "\n");
        // At detail 1 only the result line follows the heading, so the indent stays.
        if (detail != 1) Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
    }

    // Welds on both faces of the rib along its shorter edge.
    double S_w = 0.0;
    // Without a weld throat S_w stays 0, which the selection below reads as "no weld limit".
    if (a_w > 0.001) {
        Matl_Gamma_Rec gamma;
        Matl_Gamma_Init(&gamma);
        gamma.gamma_M2 = gamma_M2;
        Weld_Conn_Rec wc;
        Weld_Conn_Init(&wc);
        wc.weld.a = a_w;
        wc.weld.l_w = m - c;
        // Both joined plates are the rib itself, so the material of the beam or column does not
        // enter the weld resistance.
        Plate_Copy(rib, &wc.plate1);
        Plate_Copy(rib, &wc.plate2);
        wc.gamma = &gamma;
        if (Weld_Calc_Resistance_Per_Length(&wc, stream, detail >= 2 ? 2 : 0) != 0)
            return Ineffective(stream, indent0);
        // F_w,Rd is stored per metre of weld.
        S_w = 2.0 * wc.F_w_Rd * 0.001 * (m - c);
        if (stream && detail >= 2)
            Doc_Printf(stream, "%sZulässige Schnittgröße aus den Schweißnähten S╬\\w╬r = %.2lf kN\n", P,
                       Unit_N_To_kN(S_w));
    }

    // Plate strength of the two welded edges.
    const double f_yd = Matl_Design_Strength(rib->material.f_y, gamma_M0);
    // Lever arms of the edge forces: half the welded length along l, two thirds along b. With b =
    // l = 100 and c = 10 they are x_l = 55 and x_b = 70.
    const double x_l = c + (l - c) / 2.0, x_b = c + (b - c) * 2.0 / 3.0;
    // Yield condition sqrt(F² + 3 H²) = area · f_yd with H/F = x_l/x_b. With the lengths above, t
    // = 10 and f_yd = 235, the area 900 gives F_1 = 125.2 kN, H_1 = 98.4 kN and S_1 = 159.3 kN.
    const double F_1 = (l - c) * t * f_yd / std::sqrt(1.0 + 3.0 * Util_Sqr(x_l / x_b));
    const double H_1 = F_1 * x_l / x_b;
    const double S_1 = std::sqrt(F_1 * F_1 + H_1 * H_1);
    // At the beam edge the roles change: H is the normal force and F the shear. The same numbers
    // give H_2 = 87.4 kN, F_2 = 111.2 kN and S_2 = 141.4 kN, so this edge governs.
    const double H_2 = (b - c) * t * f_yd / std::sqrt(1.0 + 3.0 * Util_Sqr(x_b / x_l));
    const double F_2 = H_2 * x_b / x_l;
    const double S_2 = std::sqrt(F_2 * F_2 + H_2 * H_2);
    if (stream && detail >= 2) {
        Doc_Printf(stream,
                   "%sZulässige Schnittgrößen an der Stütze F╬\\1╬r = %.2lf kN,  H╬\\1╬r = %.2lf kN  ê  "
                   "S╬\\1╬r = %.2lf kN\n",
                   P, Unit_N_To_kN(F_1), Unit_N_To_kN(H_1), Unit_N_To_kN(S_1));
        Doc_Printf(stream,
                   "%sZulässige Schnittgrößen am Träger F╬\\2╬r = %.2lf kN,  H╬\\2╬r = %.2lf kN  ê  "
                   "S╬\\2╬r = %.2lf kN\n",
                   P, Unit_N_To_kN(F_2), Unit_N_To_kN(H_2), Unit_N_To_kN(S_2));
    }

    // The weaker edge governs, the welds may govern both.
    double F, H, S;
    // Both edge forces have the same direction, so comparing S is enough, and scaling F and H by
    // S_w/S_2 keeps that direction. With S_w = 100 kN, F falls from 111.2 to 78.6 kN.
    if (S_2 <= S_1) {
        if (S_w >= 0.001 && S_w <= S_2) {
            F = F_2 * S_w / S_2;
            H = H_2 * S_w / S_2;
            S = S_w;
        } else {
            F = F_2;
            H = H_2;
            S = S_2;
        }
    } else if (S_w < 0.001 || S_w > S_1) {
        F = F_1;
        H = H_1;
        S = S_1;
    } else {
        F = F_1 * S_w / S_1;
        H = H_1 * S_w / S_1;
        S = S_w;
    }
    if (stream && detail >= 2)
        Doc_Printf(stream, "%sMaximal zulässige Schnittgrößen F = %.2lf kN,  H = %.2lf kN,  S = %.2lf kN\n",
                   P, Unit_N_To_kN(F), Unit_N_To_kN(H), Unit_N_To_kN(S));
    // The negated comparisons also reject NaN.
    if (!(F >= 0.001) || !(H >= 0.001)) return Ineffective(stream, indent0);
    if (stream && detail >= 2) {
        Doc_Printf(stream, "%s", P);
        Doc_Printf(stream, "Nachweise für F = %.2lf kN:\n", Unit_N_To_kN(F));
        Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
    }

    // The rib as a plate between two flanges of its own thickness.
    Xsect_Rec section;
    (void)Xsect_Set_Default_HE280A(&section); // a template, its dimensions are set below
    // For b = 100 and t = 10 the height becomes 1.5 · 120 = 180.
    section.t_w = section.t_fo = section.t_fu = t;
    section.h = 1.5 * (b + 2.0 * t);
    Matl_Copy(&rib->material, &section.matl);
    section.rolled = 0;
    Plate_Rec turned;
    // The check gets the rib with its two edge lengths exchanged; the caller's rib stays as it is.
    Plate_Copy(rib, &turned);
    turned.b = l;
    turned.l = b;
    double u = 0.0;
    const bool print = stream && detail >= 2;
    const int rc =
        Joint_Check_Rib_Welds(&section, JOINT_RIB_COLUMN_BEAM, 1, 0, F, 1, &turned, c, a_w, a_w, 0.0,
                              gamma_M0, gamma_M2, &u, nullptr, print ? stream : nullptr, print ? 1 : 0);
    // A check that cannot be carried out and a utilisation over the limit end the same way, with
    // the note and 0.0.
    if (rc != 0 || Nachweis_U_Over(u)) return Ineffective(stream, indent0);
    if (stream) {
        if (detail <= 0) {
            Doc_Printf(stream, "úF╬\\c,f,Rd╬r = F = %.2lf kN\n", Unit_N_To_kN(F));
        } else if (detail == 1) {
            Doc_Printf(stream, "%s%súF╬\\c,f,Rd╬r = F = %.2lf kN\n", P,
                       "Zusatztragfähigkeit durch eine Dreieckrippe ", Unit_N_To_kN(F));
        } else {
            // Steps back one level for the heading and in again for the result line, undoing the
            // indent opened for the verifications.
            Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
            Doc_Printf(stream, "%s%s%s%s", P, "╬H", "Zusatztragfähigkeit durch eine Dreieckrippe ", "\n");
            Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
            Doc_Printf(stream, "%súF╬\\c,f,Rd╬r = F = %.2lf kN\n", P, Unit_N_To_kN(F));
        }
    }
    Doc_Set_Left_Indent(indent0);
    return F;
}
