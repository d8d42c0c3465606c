// Plate buckling check of a joint side's web panels.
#include "stahl_ec3/anschluss/buckling/beulnchw.h"

#include <algorithm>
#include <cmath>

#include "mtools/moliwrt.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/buckling/beulfeld.h"
#include "stahl_ec3/anschluss/buckling/beulquer.h"
#include "stahl_ec3/anschluss/buckling/beulschub.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/stiffness/steif.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/sections/xsectbeul.h"
#include "stahl_ec3/sections/xsectcomp.h"

namespace {

constexpr double DEG = 0.017453292519943295;
constexpr double SQRT2 = 1.4142135623730951;

// Linear stress over the depth, with z measured from the upper edge as z_s is. The sign suits the
// plate checks: positive N compresses, and positive M adds compression below the centroid.
double Stress_At(const Xsect_Rec &s, double N, double M, double z)
{
    return N / s.A + M * (z - s.z_s) / s.I_y;
}

// The requirement on the stiffeners, with a stream at level 1 and above.
void Print_Stiffener_Requirement(const Joint_Rec &J, FILE *out, int level)
{
    if (!out || level < 1) return;
    Doc_Printf(out, "%sAnforderungen an die Steifen: ", doc_message_prefix);
    if (J.check_stiffeners)
        Doc_Printf(out, "s. Nachweis der Stegsteifen\n");
    else
        Doc_Printf(out, "Nachweis der Stegsteifen erforderlich %s\n", Doc_Get_Mark_Violet());
}

// Head of a panel: "Stützensteg" / "Stütze", "Trägersteg" / "Träger".
// Returns the indent to restore.
double Print_Panel_Head(const Joint_Rec &J, const char *member, const char *web, FILE *out, int level)
{
    // The indent is read before the stream is tested, so the caller gets a valid value to restore
    // in either case.
    const double indent = Doc_Get_Left_Indent();
    if (!out) return indent;
    Doc_Printf(out, "%s%s%s%s%s\n", doc_message_prefix, level >= 1 ? "╬H" : "", member,
               J.buckling_method == 0 ? web : "", level <= 0 ? ":" : "");
    if (level >= 2) Doc_Set_Left_Indent(indent + 0.3);
    return indent;
}

// The closer check of a panel by the joint's method.
[[nodiscard]] int Run_Method(const Joint_Rec &J, Xsect_Rec *section, int n_s, int plate, double t_s, double a,
                             double N, double M, double V, int shear, double *u, FILE *out, int level)
{
    const double g0 = J.gamma.gamma_M0, g1 = J.gamma.gamma_M1;
    // Method 1 takes the effective section; other values lead to the reduced stress method. Both
    // report their utilisation through u and return nonzero when the check fails.
    if (J.buckling_method == 1)
        return Joint_Web_Buckling_Effective_Section(section, n_s, plate, t_s, a, N, M, V, g0, g1, shear, u,
                                                    out, level, level >= 1 && J.out_opts.explanatory);
    return Joint_Web_Buckling_Reduced_Stress(section, n_s, plate, t_s, a, N, M, V, g0, g1, shear, u, out,
                                             level);
}

// A panel whose length cannot be found is not verified: it fails.
[[nodiscard]] int Panel_Length_Missing(FILE *out, double *u)
{
    // The value -1 marks a panel that could not be calculated, since a real utilisation is not
    // negative. The caller still folds it into the side's result, so the failure is not lost
    // there.
    if (out) Doc_Print_Calc_Error(out, "Länge des Beulfelds nicht ermittelbar");
    *u = -1.0;
    return 1;
}

} // namespace

// Turns the section forces into edge and shear stresses of the web panel and hands them to
// Buckle_Check_Reduced_Stress. The section is changed for the duration of the call when web plates
// are present and put back before the return, so it must not be shared with other code meanwhile.
int Joint_Web_Buckling_Reduced_Stress(Xsect_Rec *section, int n_s, int plate_relevant, double t_s, double a,
                                      double N, double M, double V, double gamma_M0, double gamma_M1,
                                      int shear_relevant, double *u, FILE *out, int level)
{
    if (u) *u = 0.0;
    if (!section) return 1;
    Xsect_Rec &X = *section;
    const char *P = doc_message_prefix;
    const bool detailed = out && level >= 2;
    // Saved before the web plates are added, because the restoring step at the end needs the bare
    // web thickness.
    const double t_w0 = X.t_w;
    // The flat part of the web begins behind the fillet: the radius of a rolled section, or the
    // leg a·√2 of a weld. A throat of 5 mm takes 7.1 mm.
    const double r_o = X.rolled ? X.r : X.a_o * SQRT2, r_u = X.rolled ? X.r : X.a_u * SQRT2;
    if (detailed) Doc_Printf(out, "%s╬HMethode der reduzierten Spannungen\n", P);
    // Has to come before the shear stress and the panel are formed, as both read the section in
    // its strengthened state.
    Joint_Buckling_Add_Web_Plates(&X, n_s, t_s, out, level);
    double U = 0.0;
    const double tau = std::fabs(V) / X.A_vz;
    // When the preliminary test finds no risk of buckling, the detailed check is skipped and the
    // utilisation stays 0.
    if (!Joint_Buckling_No_Risk(&X, N, M, V, out, level)) {
        if (detailed) Doc_Printf(out, "%sAnnahme: Schubverzerrungen können vernachlässigt werden.\n", P);
        Plate_Rec panel;
        Plate_Init(&panel);
        Matl_Copy(&X.matl, &panel.material);
        panel.t = X.t_w;
        panel.b = X.d_w;
        panel.l = a;
        // The stresses are taken at the ends of the flat web, not at the outer fibres, to match
        // the panel width d_w. Shear uses the larger depth between the flanges, which is passed
        // separately.
        double sigma_1 = Stress_At(X, N, M, X.t_fo + r_o), sigma_2 = Stress_At(X, N, M, X.h - X.t_fu - r_u);
        double tau_w = tau;
        if (!(sigma_1 <= 0.001 && sigma_2 <= 0.001 && tau_w <= 0.001)) { // a NaN goes to the check
            // The caller's preliminary checks decide which stresses count. A part found irrelevant
            // is set to 0 and so drops out of the interaction as well.
            if (!plate_relevant) sigma_1 = sigma_2 = 0.0;
            if (!shear_relevant) tau_w = 0.0;
            const double u_panel =
                Buckle_Check_Reduced_Stress(&panel, X.h - X.t_fo - X.t_fu, 1, sigma_1, sigma_2, tau_w,
                                            a / X.d_w < 0.999, gamma_M0, gamma_M1, out, level);
            U = Nachweis_Max_U(U, u_panel);
        }
    }
    if (u) *u = U;
    if (n_s >= 1) {
        // The thickness goes back first, because the completion that follows derives the other
        // section values from it. Without web plates the section was not strengthened and is left
        // alone.
        X.t_w = t_w0;
        Xsect_Complete_Values(&X); // puts back the section the caller completed
    }
    return Nachweis_U_Failed(U) ? 1 : 0;
}

// Checks the column web and then the beam web of one side. Each panel gets its length from the
// joint geometry, passes two preliminary checks for direct stress and shear, and goes to the
// chosen method if one of them asks for it. A failure sets ret to 1, and later panels do not clear
// it; invalid arguments count as failure too.
int Joint_Check_Plate_Buckling(Joint_Rec *joint, int side, Joint_Result_Rec *result, FILE *stream, int level)
{
    if (!joint || !result || side < 0 || side > 1) return 1;
    Joint_Rec &J = *joint;
    Joint_Geom_Rec &G = J.geom;
    const Joint_Side_Rec &S = G.side[side];
    Joint_Result_Side_Rec &B = result->sides[side];
    // S is the side as entered and supplies the connection type; MS is the side as modelled and
    // supplies inclination and haunch.
    const Joint_Side_Rec &MS = Joint_Model_Side(&G, side, &B);
    const char *P = doc_message_prefix;
    const double g0 = J.gamma.gamma_M0;

    const Joint_Panels_Rec W = Joint_Find_Panels(joint, side, &B);
    const bool beam_panel = W.beam_panel, has_column = W.has_column;
    // Leaves before the check is opened, so a side without panels prints no heading and counts as
    // passed.
    if (!has_column && !beam_panel) return 0;
    Joint_Begin_Panel_Check(stream, level, "Beulnachweis");
    int ret = 0;

    if (has_column) {
        const double indent = Print_Panel_Head(J, "Stütze", "nsteg", stream, level);
        if (!W.bounded) {
            // Diagonal stiffeners carry the force past the web, so the missing panel is no
            // failure. Without them the column web cannot be verified and the side fails, though
            // no utilisation is stored.
            if (G.col_diag_present) {
                if (stream)
                    Doc_Printf(
                        stream,
                        "%sKraftübertragung durch Diagonalsteifen  ê  Beulnachweis nicht erforderlich %s\n",
                        P, Doc_Get_Mark_Violet());
                Print_Stiffener_Requirement(J, stream, level);
            } else {
                if (stream) {
                    Doc_Printf(stream, "%skeine Steifen zur Begrenzung des Beulfelds vorhanden  ê  ", P);
                    Doc_Print_Red_Message(stream, "╬Hkein Nachweis möglich");
                }
                ret = 1;
            }
        } else {
            // Inclination of the panel's edges.
            const double alpha = MS.inclined ? MS.incl_deg * DEG : 0.0;
            // Depending on col_option the inclination enters through tan_b and cos_b or through
            // tan_t; the unused ones take their values for a right angle, so the length formulas
            // below need no branches.
            const double tan_b = G.col_option ? std::tan(alpha) : 0.0;
            const double cos_b = G.col_option ? std::cos(alpha) : 1.0;
            const double tan_t = G.col_option ? 0.0 : std::tan(alpha);
            int tension_exists = 0, stiffener_exists = 0;
            Plate_Rec tension_plate, stiffener;
            Plate_Init(&tension_plate);
            Plate_Init(&stiffener);
            Joint_Get_Tension_Plate(&G, side, B.mirrored, &tension_exists, nullptr, nullptr, nullptr,
                                    &tension_plate);
            Joint_Get_Web_Stiffener(&G, side, B.mirrored, &stiffener_exists, nullptr, nullptr, nullptr,
                                    &stiffener);
            const double t_st = stiffener_exists ? stiffener.t : 0.0;
            double t_top = 0.0;
            if (S.conn_type == JOINT_CONN_WELDED && tension_exists)
                t_top = tension_plate.t;
            else if (S.conn_type == JOINT_CONN_END_PLATE && stiffener_exists)
                t_top = t_st;
            Print_Stiffener_Requirement(J, stream, level);

            Xsect_Rec &C = G.column;
            // Method 1 examines the whole profile, the other one the web plate. N and M go in with
            // reversed sign here, while Run_Method gets n_c and m_c as they are; the two
            // conventions must not be mixed.
            const int plate =
                J.buckling_method == 1
                    ? Xsect_Check_Profile_Buckling(&C, J.section_method, {.N = -B.n_c, .M_y = -B.m_c}, g0,
                                                   stream, level)
                    : Xsect_Check_Web_Plate_Buckling(&C, J.section_method, {.N = -B.n_c, .M_y = -B.m_c}, g0,
                                                     stream, level);
            const double h_w = C.h - C.t_fo - C.t_fu;
            double a;
            if (S.conn_type == JOINT_CONN_END_PLATE) {
                a = Joint_Calc_Lever_Arm(&G, side, &B, nullptr, nullptr, nullptr, 0) - t_st / 2.0;
            } else {
                // Clear length at one edge: the stiffener distance less half of each bounding
                // plate, measured along the column. Without inclination, 400 mm between plates of
                // 10 and 12 mm leaves 389 mm.
                const double a_1 = G.col_stiffener_dist + C.t_fu / 2.0 * tan_t -
                                   (t_top / std::cos(alpha) + t_st / cos_b) / 2.0;
                const double a_2 = a_1 + (tan_b - std::tan(alpha)) * h_w;
                // The edges differ in length by the inclination over the web depth, about 53 mm
                // for 10 degrees and 300 mm. Beyond 10 degrees the longer edge is used, otherwise
                // the shorter one.
                a = std::fabs(MS.incl_deg) > 10.001 && MS.inclined ? std::max(a_1, a_2) : std::min(a_1, a_2);
            }
            const int shear = Xsect_Check_Shear_Buckling(h_w, C.t_w, C.matl.f_y, C.matl.E, stream, level);
            if (plate || shear) {
                int r = 0;
                // The negated comparison catches zero, negative and NaN lengths, and the second
                // test an infinite one. Such a length would give a meaningless critical stress, so
                // the panel fails instead.
                if (!(a > 0.0) || !std::isfinite(a))
                    r = Panel_Length_Missing(stream, &B.u_buckling);
                else
                    r = Run_Method(J, &C, G.col_web_plates, plate, G.col_web_plate.t, a, B.n_c, B.m_c, B.v_c,
                                   shear, &B.u_buckling, stream, level);
                if (r) ret = 1;
                if (Joint_Fold_Panel_Utilisation(B.u_buckling, &B, result)) ret = 1;
            }
        }
        if (stream) Doc_Set_Left_Indent(indent);
    }

    if (beam_panel) {
        const double indent = Print_Panel_Head(J, "Träger", "steg", stream, level);
        const double alpha_b = MS.inclined ? MS.incl_deg * DEG : 0.0;
        // Angle of the lower edge: that of the haunch where there is one, otherwise that of the
        // beam, which makes both edges parallel.
        const double cos_v = MS.haunched ? std::cos(MS.haunch_incl_deg * DEG) : std::cos(alpha_b);
        Print_Stiffener_Requirement(J, stream, level);
        // The modelled side takes precedence over the entered one. The reference is not const
        // because the checks take the section by a writable pointer.
        Joint_Side_Rec &M = B.model ? B.model->side : G.side[side];
        Xsect_Rec &js = M.joint_section;
        const int plate = J.buckling_method == 1
                              ? Xsect_Check_Profile_Buckling(&js, J.section_method,
                                                             {.N = -B.n_d, .M_y = -B.m_d}, g0, stream, level)
                              : Xsect_Check_Web_Plate_Buckling(
                                    &js, J.section_method, {.N = -B.n_d, .M_y = -B.m_d}, g0, stream, level);
        const Xsect_Rec &bs = M.section;
        const double h_w = bs.h - bs.t_fo - bs.t_fu, h_j = js.h - js.t_fo - js.t_fu;
        const double L = M.haunch_length - bs.t_fo * std::sin(alpha_b);
        // Edge lengths from the horizontal length L. With 10 degrees and L = 1000 the sloping edge
        // is 1015 mm; a web 300 mm deep shortens it by 53 mm to 962 mm. For a level beam without
        // haunch the three values equal L.
        const double a_0 = L / std::cos(alpha_b), a_1 = a_0 - std::tan(alpha_b) * h_w, a_2 = L / cos_v;
        double a, h;
        // As for the column, 10 degrees separates the cases. A clearly tapering panel is taken
        // with its greater length and depth, a nearly parallel one with the smaller values.
        if (std::fabs(M.haunch_incl_deg - M.incl_deg) > 10.001) {
            a = std::max(a_1, a_2);
            h = std::max(h_w, h_j);
        } else if (std::fabs(M.incl_deg) > 10.001 && M.inclined) {
            a = std::max(a_1, a_2);
            h = h_w;
        } else {
            a = std::min(a_1, a_2);
            h = std::min(h_w, h_j);
        }
        const int shear = Xsect_Check_Shear_Buckling(h, js.t_w, js.matl.f_y, bs.matl.E, stream, level);
        if (plate || shear) {
            // A welded joint is checked with the joint section, other connections with the plain
            // beam section. The beam has no web plates, hence the zeros for their number and
            // thickness.
            Xsect_Rec *member = S.conn_type == JOINT_CONN_WELDED ? &M.joint_section : &M.section;
            int r = 0;
            if (!(a > 0.0) || !std::isfinite(a))
                r = Panel_Length_Missing(stream, &B.u_buckling);
            else
                r = Run_Method(J, member, 0, plate, 0.0, a, B.n_d, B.m_d, -B.v_d, shear, &B.u_buckling,
                               stream, level);
            if (r) ret = 1;
            if (Joint_Fold_Panel_Utilisation(B.u_buckling, &B, result)) ret = 1;
        }
        if (stream) Doc_Set_Left_Indent(indent);
    } else if (W.unbounded_beam) {
        // Unlike the column, an unbounded beam panel is reported as not checked and leaves ret and
        // the utilisation unchanged.
        const double indent = Print_Panel_Head(J, "Träger", "steg", stream, level);
        if (stream)
            Doc_Printf(
                stream,
                "%skeine Steifen zur Begrenzung des Beulfelds vorhanden  ê  Nachweis wird nicht geführt %s\n",
                P, Doc_Get_Mark_Violet());
        if (stream) Doc_Set_Left_Indent(indent);
    }

    if (stream) Doc_Add_Space(0.3);
    // Once Joint_Begin_Panel_Check has run, control reaches this line on all paths. A new early
    // return in between would have to clear the flag itself.
    joint_panel_check_active = 0;
    return ret;
}
