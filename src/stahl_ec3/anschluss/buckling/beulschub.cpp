// The elastic shear-panel check of a joint's web panels.
#include "stahl_ec3/anschluss/buckling/beulschub.h"

#include <algorithm>
#include <cmath>

#include "mtools/moliwrt.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/forces/nchw_flansch.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/stiffness/steif.h"
#include "stahl_ec3/elements/weld.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/sections/xsectbeul.h"

// Checks the web panels beside a joint as elastic shear fields: edge forces become node forces at
// the panel corners, these become member forces and shear flows, and each flow over its web area
// gives a stress to check. Joint_Check_Shear_Panel fills one Panel with angles, moments and edge
// member sizes, runs Column before Beam and folds the result into the side and the case. Both
// steps share that Panel and report through Raise. The angles, M1 and M4 must be set before
// Column, whose geometry step changes some of them in place. Arrays of four hold bottom, top,
// left, right in that order.
int joint_panel_check_active = 0;

namespace {

// Radians per degree: stored angles are multiplied by it before use and divided by it for
// printing, so 45 · DEG = 0.785.
constexpr double DEG = 0.017453292519943295;

// The limit applies to raw N and N·mm, before the conversion to kN and kNm, so a small force that
// prints as 0.00 can still get its line. NaN compares false and does not count as present.
bool Any(double a, double b, double c)
{
    return std::fabs(a) > 0.001 || std::fabs(b) > 0.001 || std::fabs(c) > 0.001;
}

// A check line "max <e> = ...  <sign>  <r> = ...  ê  U = ..." of a stress
// against its design strength; returns U (-1 for a strength that is not
// above 0.001: the check cannot be made).
double Stress_Check(FILE *out, const char *e_name, const char *r_name, double e, double r)
{
    if (Nachweis_Guard_Resistance(out, r_name, r) != NACHWEIS_RESISTANCE_OK) return -1.0;
    // A stress within 0.001 of the strength is set equal to it, so that rounding noise cannot
    // decide the check: 135.6805 against 135.6800 is checked as 135.6800.
    if (std::fabs(e - r) < 0.001) e = r;
    return Nachweis_Print_Check(out, {"max ", e_name, "%.1lf N/mm²", 1.0, r_name, "%.1lf N/mm²", 1.0, "U"}, e,
                                r);
}

// The four shear stresses of the web and the check of the largest.
double Shear_Stresses(FILE *out, int level, double t_w, const double h[4], const double T[4], double f_y,
                      double gamma_M0)
{
    const char *P = doc_message_prefix;
    // A panel without extent (stiffeners too close, a length that cannot be
    // computed) cannot be verified.
    for (int i = 0; i < 4; i++)
        if (!(h[i] > 0.001) || !std::isfinite(h[i])) {
            // The negated comparison also brings NaN here, and isfinite an infinite length.
            // Leaving before the division below keeps a zero or negative length from turning into
            // a stress that looks usable.
            Doc_Print_Calc_Error(out, "Abmessungen des Schubfelds nicht ermittelbar");
            return -1.0;
        }
    double tau[4], tau_Ed = 0.0;
    for (int i = 0; i < 4; i++) {
        // The shear force of an edge over the web area along it. The sign is dropped because only
        // the size counts: T = 300000 N, t_w = 10 mm and h = 250 mm give 120 N/mm².
        tau[i] = std::fabs(T[i]) / (t_w * h[i]);
        tau_Ed = Nachweis_Max_U(tau_Ed, tau[i]);
    }
    if (out && level >= 1) {
        Doc_Printf(out, "%sAbmessungen des Schubfelds%s", P,
                   level == 1 ? ": " : " (am Anschnitt der Steifen): \n");
        // At level 1 the lengths follow the heading on the same line. From level 2 the heading
        // ends its line, so the next one needs its own prefix.
        if (level >= 2) Doc_Printf(out, "%s", P);
        Doc_Printf(out, "h╬\\b╬r = %.1lf mm, h╬\\t╬r = %.1lf mm, h╬\\l╬r = %.1lf mm, h╬\\r╬r = %.1lf mm\n",
                   h[0], h[1], h[2], h[3]);
        Doc_Printf(out, "%sSpannungen im Schubfeld:\n", P);
        Doc_Printf(out,
                   "%sÍ╬\\b╬r = %.1lf N/mm²,  Í╬\\t╬r = %.1lf N/mm²,  Í╬\\l╬r = %.1lf N/mm²,  Í╬\\r╬r = "
                   "%.1lf N/mm²\n",
                   P, tau[0], tau[1], tau[2], tau[3]);
    }
    if (out && level >= 1) Doc_Printf(out, "%sNachweis des Schubfelds:\n", P);
    return Stress_Check(out, "Í╬\\Ed╬r", "Í╬\\Rd╬r", tau_Ed, Matl_Shear_Design_Strength(f_y, gamma_M0));
}

// The four normal stresses of the edge members and the check of the largest.
double Edge_Stresses(FILE *out, int level, const double sigma[4], double f_y, double gamma_M0)
{
    const char *P = doc_message_prefix;
    double sigma_Ed = 0.0;
    // The stresses arrive without sign from Edge_Stress, so members in tension and in compression
    // compete by size alone.
    for (int i = 0; i < 4; i++) sigma_Ed = Nachweis_Max_U(sigma_Ed, sigma[i]);
    if (out && level >= 1) {
        Doc_Printf(out, "%sSpannungen in den Randsteifen:\n", P);
        Doc_Printf(out,
                   "%s╠╬\\b╬r = %.1lf N/mm²,  ╠╬\\t╬r = %.1lf N/mm²,  ╠╬\\l╬r = %.1lf N/mm²,  ╠╬\\r╬r = "
                   "%.1lf N/mm²\n",
                   P, sigma[0], sigma[1], sigma[2], sigma[3]);
        Doc_Printf(out, "%sNachweis der Randsteifen:\n", P);
    }
    return Stress_Check(out, "╠╬\\Ed╬r", "╠╬\\Rd╬r", sigma_Ed, Matl_Design_Strength(f_y, gamma_M0));
}

// The stress of an edge member: force over area; no number for a member
// without area (the check then cannot be made).
double Edge_Stress(double force, double area)
{
    // NaN and not zero, because zero would make a missing member look unstressed. An area that is
    // itself NaN fails the comparison and ends here as well.
    return area > 0.001 ? std::fabs(force) / area : std::nan("");
}

// The requirements on the stiffeners and the shear field.
void Print_Requirements(const Joint_Rec &J, const Xsect_Rec &C, bool shear_field, FILE *out, int level)
{
    // This step writes hints to the report and leaves utilisation and return code as they are, so
    // a silent run loses no result by leaving here.
    if (!out || level < 1) return;
    const char *P = doc_message_prefix;
    Doc_Printf(out, "%sAnforderungen an die Steifen: ", P);
    if (J.check_stiffeners)
        Doc_Printf(out, "s. Nachweis der Stegsteifen\n");
    else
        Doc_Printf(out, "Nachweis der Stegsteifen erforderlich %s\n", Doc_Get_Mark_Violet());
    // Column passes false when diagonal stiffeners carry the force; there is then no shear field
    // to set requirements for.
    if (!shear_field) return;
    Doc_Printf(out, "%sAnforderungen an das Schubfeld: ", P);
    // With a buckling check ordered, the report just refers to it. Otherwise the slenderness
    // screen runs on the clear web depth and the bare web thickness, without web plates.
    if (J.check_buckling) {
        Doc_Printf(out, "s. Beulnachweis\n");
    } else if (Xsect_Check_Shear_Buckling(C.h - C.t_fo - C.t_fu, C.t_w, C.matl.f_y, C.matl.E, out, level)) {
        Doc_Printf(out, "Beulnachweis erforderlich %s\n", Doc_Get_Mark_Violet());
    }
}

// The web thickness with web plates, of which one counts (a plate thinner
// than 0.001 mm with the web's thickness).
double With_One_Web_Plate(double t_w, int plates, double t_p, FILE *out, int level)
{
    if (plates < 1) return t_w;
    // Two plates count like one: a 10 mm web with two 8 mm plates becomes 18 mm. With the plate
    // thickness left at 0 the web is doubled to 20 mm.
    t_w += t_p >= 0.001 ? t_p : t_w;
    if (out && level >= 2)
        Doc_Printf(
            out,
            "%sAnordnung max. eines Stegblechs (analog Gk 1, EC 3-1-8): Vergrößerung der Stegdicke auf "
            "t╬\\w╬r = %.1lf mm (út╬\\w╬r = t╬\\s╬r)\n",
            doc_message_prefix, t_w);
    return t_w;
}

// The normal forces of the edge members and the shear flows, one line each.
void Print_Edge_Forces(FILE *out, double N_b, double N_t, double N_l, double N_r, const double T[4])
{
    const char *P = doc_message_prefix;
    Doc_Printf(out, "%sN╬\\b╬r = %.2lf kN,  N╬\\t╬r = %.2lf kN,  N╬\\l╬r = %.2lf kN,  N╬\\r╬r = %.2lf kN\n",
               P, Unit_N_To_kN(N_b), Unit_N_To_kN(N_t), Unit_N_To_kN(N_l), Unit_N_To_kN(N_r));
    Doc_Printf(out, "%sSchubfeldkräfte:\n", P);
    Doc_Printf(out, "%sT╬\\b╬r = %.2lf kN,  T╬\\t╬r = %.2lf kN,  T╬\\l╬r = %.2lf kN,  T╬\\r╬r = %.2lf kN\n",
               P, Unit_N_To_kN(T[0]), Unit_N_To_kN(T[1]), Unit_N_To_kN(T[2]), Unit_N_To_kN(T[3]));
}

// The head of a panel; returns the indent to restore.
double Print_Head(FILE *out, int level, const char *name, bool ideal)
{
    const double indent = Doc_Get_Left_Indent();
    // The indent is read before this exit, so a caller gets a valid value to restore even without
    // a report.
    if (!out) return indent;
    if (level >= 1)
        Doc_Printf(out, "%s╬H%s%s\n", doc_message_prefix, name,
                   level >= 2 && ideal ? " als ideales Schubfeld" : "");
    else
        Doc_Printf(out, "%s%s:\n", doc_message_prefix, name);
    return indent;
}

// Working state for one side of the joint. It holds references, so the records behind them must
// outlive it, and B is the one through which results are written. The members from J to level are
// filled by position in Joint_Check_Shear_Panel; changing their order here means changing it
// there.
struct Panel {
    const Joint_Rec &J;
    const Joint_Geom_Rec &G;
    // Supplies the connection type and the end plate, while sections, haunch, ribs and web plates
    // are read from MS.
    const Joint_Side_Rec &S;  // the side of the joint
    const Joint_Side_Rec &MS; // the side in the calculation model
    Joint_Result_Side_Rec &B;
    const Xsect_Rec &C; // the column
    int side;
    FILE *out;
    int level;
    // In radians. alpha and alpha_2 belong to the joint planes of the two beams, alpha_b and
    // alpha_v to the top and bottom edges of the beam panel, alpha_tc and alpha_bc to the top and
    // bottom edges of the column panel.
    double alpha = 0.0, alpha_2 = 0.0, alpha_b = 0.0, alpha_v = 0.0, alpha_bc = 0.0, alpha_tc = 0.0;
    // Beam moments in N·mm at edges 4 and 1, already with the sign they have on the panel, which
    // is opposite to that of m_d and m_d2.
    double M4 = 0.0, M1 = 0.0;
    // Thickness and width in mm of the edge members: t_st and b_st for the bottom stiffener with
    // outstand w, t_top and b_top for the top member, t_r and b_r for the right edge of the beam
    // panel.
    double t_st = 0.0, w = 0.0, b_st = 0.0, t_top = 0.0, b_top = 0.0, t_r = 0.0, b_r = 0.0;
    bool corner_1 = false, has_column = true;
    // Becomes 1 when a step could not be carried out. It is kept apart from the utilisation, since
    // a panel without boundaries sets it without calling Raise.
    int ret = 0;
    // Column, its weld and Beam all report here. The value already in B.u_shear_panel takes part
    // in the comparison, so it must hold a valid starting value before the check runs.
    void Raise(double u) { B.u_shear_panel = Nachweis_Max_Case(B.u_shear_panel, u); }
    void Print_Beam_Edge_Formulas(bool beam_1, bool beam_4);
    void Web_Plate_Weld(double tau_Ed, double l_eff);
    void Column(bool beam_panel_follows);
    void Beam(bool column_bounded);
};

// A line of a force (kN), a moment (kNm) and a force, when one is present.
void Print_Force_Line(FILE *out, const char *format, double N, double M, double V)
{
    // + 0.0 prints a negative zero as 0.00.
    if (Any(N, M, V))
        Doc_Printf(out, format, doc_message_prefix, Unit_N_To_kN(N) + 0.0, Unit_Nmm_To_kNm(M) + 0.0,
                   Unit_N_To_kN(V) + 0.0);
}

// A line of three forces (kN), when one is present.
void Print_Forces_Line(FILE *out, const char *format, double a, double b, double c)
{
    if (Any(a, b, c))
        Doc_Printf(out, format, doc_message_prefix, Unit_N_To_kN(a) + 0.0, Unit_N_To_kN(b) + 0.0,
                   Unit_N_To_kN(c) + 0.0);
}

// Edge lines of the beams at the panel (formula form).
void Panel::Print_Beam_Edge_Formulas(bool beam_1, bool beam_4)
{
    const char *P = doc_message_prefix, *D = doc_multiply_sign;
    if (beam_1 && Any(B.n_d2, M1, B.v_d2))
        Doc_Printf(out,
                   "%sN╬\\1╬r = -N╬\\d2╬r = %.2lf kN,  M╬\\1╬r = "
                   "-(M╬\\d2╬r+(V╬\\d2╬r-N╬\\d2╬r%stan(║╬\\2╬r))%st╬\\fc╬r/2) = "
                   "%.2lf kNm,  V╬\\1╬r = -V╬\\d2╬r = %.2lf kN\n",
                   P, Unit_N_To_kN(-B.n_d2) + 0.0, D, D, Unit_Nmm_To_kNm(M1) + 0.0,
                   Unit_N_To_kN(-B.v_d2) + 0.0);
    if (beam_4 && Any(B.n_d, M4, B.v_d))
        Doc_Printf(out,
                   "%sN╬\\4╬r = -N╬\\d╬r = %.2lf kN,  M╬\\4╬r = "
                   "-(M╬\\d╬r+(V╬\\d╬r-N╬\\d╬r%stan(║))%st╬\\fc╬r/2) = %.2lf "
                   "kNm,  V╬\\4╬r = V╬\\d╬r = %.2lf kN\n",
                   P, Unit_N_To_kN(-B.n_d) + 0.0, D, D, Unit_Nmm_To_kNm(M4) + 0.0, Unit_N_To_kN(B.v_d) + 0.0);
}

// The weld around the column's web plate (EN 1993-1-8 4.5.3): the shear
// flow t_p·tau_Ed of the plate along its edges.
void Panel::Web_Plate_Weld(double tau_Ed, double l_eff)
{
    const double a_s = G.col_web_plate_a;
    // The negated test treats a throat of 0.1 mm or less, and NaN, as no weld given; nothing is
    // then raised.
    if (G.col_web_plates < 1 || !(a_s > 0.1)) return;
    int exists = 0;
    double unused = a_s;
    Plate_Rec plate;
    Plate_Init(&plate);
    Joint_Get_Web_Plate(&G, side, B.mirrored, &exists, &unused, &plate, 0);
    if (!exists) return;
    const bool print = out && level >= 1;
    const char *P = doc_message_prefix;
    const double t_p = plate.t;
    // A throat that reaches the plate thickness, within 0.001 mm, needs no check: for an 8 mm
    // plate a = 5 mm is calculated, a = 8 mm is not.
    if (!(a_s < t_p - 0.001)) {
        if (print)
            Doc_Printf(out, "%sSchweißnaht um das Stegblech herum: Nachweis nicht erforderlich %s\n", P,
                       Doc_Get_Mark_Violet());
        return;
    }
    Weld_Conn_Rec w{};
    Weld_Conn_Init(&w);
    Weld_Init(&w.weld);
    w.weld.type = WELD_FILLET;
    w.weld.a = a_s;
    w.weld.l_w = l_eff;
    w.weld.full_length = 1;
    w.side = 1;
    Plate_Init(&w.plate1);
    // plate1 stands for the column web, with the column's steel and its bare thickness; plate2 is
    // the web plate welded onto it.
    Matl_Copy(&C.matl, &w.plate1.material);
    w.plate1.t = C.t_w;
    Plate_Copy(&plate, &w.plate2);
    Matl_Gamma_Rec g{};
    Matl_Gamma_Init(&g);
    g.gamma_M2 = J.gamma.gamma_M2;
    // The weld record keeps a pointer to the local g, so g has to stay in scope until Weld_Calc
    // has run.
    w.gamma = &g;
    w.load_mode = 1;
    w.with_loads = 1;
    // N/mm² times mm gives N/mm, and the factor 1000 turns it into N/m: 100 N/mm² in an 8 mm plate
    // give 800000 N/m, printed as 8 kN/cm.
    const double F = 1000.0 * t_p * tau_Ed; // N/m
    w.F_sigma = 0.0;
    w.F_tau_s = 0.0;
    // The whole flow is entered as this one component. With the other two at zero, the resultant
    // F_w_Ed is simply its absolute value.
    w.F_tau_p = F;
    w.F_w_Ed = std::fabs(F);
    if (print) {
        Doc_Printf(out, "%sSchweißnaht um das Stegblech herum:\n", P);
        if (level >= 2)
            Doc_Printf(out,
                       "%sF╬\\Ed╬r(Í╬\\%s╬r) = max Í╬\\Ed╬r%st╬\\s╬r = %.2lf kN/cm,  t╬\\s╬r = %.1lf mm\n", P,
                       "p", doc_multiply_sign, Unit_N_per_m_To_kN_per_cm(F), t_p);
    }
    // A weld that cannot be computed fails the check (never left as verified).
    if (Weld_Calc(&w, print ? out : nullptr, print ? level : 0, 0, "w") != 0 ||
        !(w.U_max > -0.001 && w.U_max < 999.0)) {
        // Also reached for a utilisation of 999 or more and for NaN, because the range test is
        // negated. Both the return code and the -1 marker are set, so neither result can pass for
        // a finished check.
        ret = 1;
        Raise(-1.0);
        return;
    }
    Raise(Nachweis_Round_U(w.U_max));
}

// The column's node field: its geometry, the node forces at its corners, the
// normal forces of its edge members and the shear flows along its edges.
struct Column_Field {
    bool two_sided = false, bolted = false;
    // Lengths in mm between centre lines: h1 is the column depth between the flange centres, l_r,
    // l_l, l_t and l_b are the four edges of the panel.
    double h1 = 0.0, d_st = 0.0, l_r = 0.0, l_l = 0.0, l_t = 0.0, l_b = 0.0;
    // The digit names the edge a force comes from: 1 the left beam, 2 the column above, 3 the
    // column below, 4 the right beam. The letter before it names the end of that edge, so F_b4
    // acts at the bottom of edge 4.
    double F_b1 = 0.0, F_t1 = 0.0, V_1 = 0.0, F_b4 = 0.0, F_t4 = 0.0, V_4 = 0.0;
    double F_r3 = 0.0, F_l3 = 0.0, V_b3 = 0.0, F_r2 = 0.0, F_l2 = 0.0, V_t2 = 0.0;
    // N_b1 and N_b2 are the forces at the two ends of a member and N_b is their difference, which
    // the web has to take up as shear. The other three members follow the same pattern.
    double N_b1 = 0.0, N_b2 = 0.0, N_b = 0.0, N_t1 = 0.0, N_t2 = 0.0, N_t = 0.0;
    double N_l1 = 0.0, N_l2 = 0.0, N_l = 0.0, N_r1 = 0.0, N_r2 = 0.0, N_r = 0.0;
    double T[4] = {};
};

// The node field of a joint with beams on both sides: its edge lengths, and
// the beams' moments moved by the eccentricity of their axes.
void Two_Sided_Geometry(Panel &p, Column_Field &f)
{
    const Joint_Geom_Rec &G = p.G;
    const Xsect_Rec &C = p.C;
    const Joint_Result_Side_Rec &B = p.B;
    const int side = p.side;
    const double h_c = C.h, t_fo = C.t_fo, t_fu = C.t_fu, d_st = f.d_st;
    const double s = side == 0 ? 1.0 : -1.0, e = G.side_offset;
    // Height difference between the two ends of the top edge: the side offset, with its sign
    // turned for side 1, plus half the difference of the flange thicknesses. For side 0, e = 20 mm
    // and flanges of 15 and 11 mm give 22 mm, which over h_c = 300 mm is an inclination of 4.19°.
    const double delta = s * e + 0.5 * (B.t_fo2 - p.MS.joint_section.t_fo);
    if ((G.state == JOINT_T_JOINT && G.variant == 1) || p.corner_1) p.alpha_tc = std::atan(delta / h_c);
    if (p.out && p.level >= 2 && p.J.out_opts.intermediate) {
        Doc_Printf(p.out, "%sSchnittgrößen in der Systemachse der Träger ╬S(Statik-Vorzeichen):\n",
                   doc_message_prefix);
        // Printed before M1 and M4 are shifted at the end of this function, while their values
        // still agree with the printed formulas.
        p.Print_Beam_Edge_Formulas(true, true);
    }
    const double alpha_bc = p.alpha_bc, alpha_tc = p.alpha_tc;
    f.l_b = f.h1 / std::cos(alpha_bc);
    f.l_t = f.h1 / std::cos(alpha_tc);
    const double sum = std::tan(alpha_tc) + std::tan(alpha_bc);
    if (side == 0) {
        const double d = d_st + (e < 0.0 ? delta : 0.0);
        f.l_r = d - 0.5 * t_fu * sum;
        // Closes the outline of the panel: the vertical edges differ by what the sloped edges rise
        // over h1. With h1 = 300 mm, a flat top and a bottom slope of 0.1, l_r = 200 mm gives l_l
        // = 230 mm. Side 1 uses the same relation but starts from l_l.
        f.l_l = f.l_r + f.l_b * std::sin(alpha_bc) - f.l_t * std::sin(alpha_tc);
    } else {
        const double d = d_st - (e < 0.0 ? delta : 0.0);
        f.l_l = d + 0.5 * t_fu * sum;
        f.l_r = f.l_l + f.l_t * std::sin(alpha_tc) - f.l_b * std::sin(alpha_bc);
    }
    // Eccentricity of the beam axes against the panel.
    const double L = Joint_Calc_Side_Length_At_Joint(&p.MS, 0) + (side == 1 ? e : 0.0);
    double x = G.col_value + d_st - L;
    // The end plate puts the beam's connection plane further out, so along an inclined joint the
    // reference point moves by the plate thickness times the tangent.
    if (f.bolted) x -= p.S.end_plate.t * std::tan(p.alpha);
    const double e_x = x - (h_c - C.z_s) * std::tan(p.alpha);
    const double k = Joint_Calc_Haunched_Depth(&G);
    const double w_2 = C.z_s * std::tan(p.alpha_2);
    double a, b;
    if (side == 1) {
        const double c = w_2 + k + e_x;
        a = d_st - x - (e > 0.0 ? e : 0.0) - 0.5 * t_fu * sum;
        b = d_st - c + (e < 0.0 ? e : 0.0);
    } else {
        const double c = e_x - k + w_2;
        a = d_st - x + (e < 0.0 ? e : 0.0) - 0.5 * t_fu * sum;
        b = d_st - c - (e > 0.0 ? e : 0.0);
    }
    b += 0.5 * t_fo * sum;
    // Moves the moments to the middle of each panel edge. Node_Forces gives half of the axial
    // force to each corner, which balances only for a moment about that middle. For n_d = 100 kN,
    // a = 120 mm and l_r = 200 mm, 100 kN · 20 mm = 2 kNm are taken off M4.
    p.M4 -= B.n_d * (a - 0.5 * f.l_r);
    p.M1 -= B.n_d2 * (b - 0.5 * f.l_l);
}

// Geometry of the node field.
void Node_Field_Geometry(Panel &p, Column_Field &f)
{
    const Xsect_Rec &C = p.C;
    // Measured between flange centres, where the edge members lie: a depth of 300 mm with two 19
    // mm flanges gives 281 mm.
    f.h1 = C.h - 0.5 * (C.t_fo + C.t_fu);
    f.d_st = p.G.col_stiffener_dist;
    f.two_sided = p.G.sides == 2;
    f.bolted = p.S.conn_type == JOINT_CONN_END_PLATE;
    if (f.two_sided) {
        Two_Sided_Geometry(p, f);
        return;
    }
    if (f.bolted) {
        // In a one-sided bolted joint the lever arm of the connection replaces the stiffener
        // distance as the right edge. The top edge then counts as horizontal, and setting alpha_tc
        // to zero in the Panel makes the later steps follow.
        f.l_r = Joint_Calc_Lever_Arm(&p.G, p.side, &p.B, nullptr, nullptr, nullptr, 0);
        p.alpha_tc = 0.0;
    } else {
        f.l_r = f.d_st + 0.5 * C.t_fu * (std::tan(p.alpha_bc) - std::tan(p.alpha_tc));
    }
    f.l_t = f.h1 / std::cos(p.alpha_tc);
    f.l_b = f.h1 / std::cos(p.alpha_bc);
    f.l_l = f.l_r - f.l_t * std::sin(p.alpha_tc) + f.l_b * std::sin(p.alpha_bc);
}

// Edge forces of the panel.
void Print_Panel_Edge_Forces(Panel &p, bool two_sided)
{
    FILE *out = p.out;
    const Joint_Result_Side_Rec &B = p.B;
    Doc_Printf(out, "%sSchnittgrößen am Stegfeld ╬S(Statik-Vorzeichen):\n", doc_message_prefix);
    // In a two-sided joint M1 and M4 have been shifted by the axis eccentricity and no longer
    // match the formulas of the long form, so plain values are printed at higher levels too.
    if (p.level == 1 || two_sided) {
        Print_Force_Line(out, "%sN╬\\1╬r = %.2lf kN,  M╬\\1╬r = %.2lf kNm,  V╬\\1╬r = %.2lf kN\n", -B.n_d2,
                         p.M1, -B.v_d2);
        Print_Force_Line(out, "%sN╬\\3╬r = %.2lf kN,  M╬\\3╬r = %.2lf kNm,  V╬\\3╬r = %.2lf kN\n", -B.n_c,
                         -B.m_c, -B.v_c);
        Print_Force_Line(out, "%sN╬\\4╬r = %.2lf kN,  M╬\\4╬r = %.2lf kNm,  V╬\\4╬r = %.2lf kN\n", -B.n_d,
                         p.M4, B.v_d);
        Print_Force_Line(out, "%sN╬\\2╬r = %.2lf kN,  M╬\\2╬r = %.2lf kNm,  V╬\\2╬r = %.2lf kN\n", -B.n_c2,
                         -B.m_c2, B.v_c2);
        return;
    }
    p.Print_Beam_Edge_Formulas(true, false);
    Print_Force_Line(out,
                     "%sN╬\\3╬r = -N╬\\c╬r = %.2lf kN,  M╬\\3╬r = -M╬\\c╬r = %.2lf kNm,  V╬\\3╬r = "
                     "-V╬\\c╬r = %.2lf "
                     "kN\n",
                     -B.n_c, -B.m_c, -B.v_c);
    p.Print_Beam_Edge_Formulas(false, true);
    Print_Force_Line(
        out,
        "%sN╬\\2╬r = -N╬\\c2╬r = %.2lf kN,  M╬\\2╬r = -M╬\\c2╬r = %.2lf kNm,  V╬\\2╬r = V╬\\c2╬r = "
        "%.2lf kN\n",
        -B.n_c2, -B.m_c2, B.v_c2);
}

// Node forces at the corners, from the forces of the four edges; the normal
// forces of the edge members and the shear flows along the edges.
void Node_Forces(const Panel &p, Column_Field &f)
{
    const Joint_Result_Side_Rec &B = p.B;
    const double tan_bc = std::tan(p.alpha_bc), tan_tc = std::tan(p.alpha_tc);
    const double cos_bc = std::cos(p.alpha_bc), cos_tc = std::cos(p.alpha_tc);
    // The moment becomes a couple at the two corners and the axial force is halved between them.
    // M1 = 50 kNm, l_l = 250 mm and n_d2 = 40 kN give F_b1 = 200 - 20 = 180 kN and F_t1 = -200 -
    // 20 = -220 kN, together -n_d2.
    f.F_b1 = p.M1 / f.l_l - 0.5 * B.n_d2;
    f.F_t1 = -p.M1 / f.l_l - 0.5 * B.n_d2;
    f.V_1 = -B.v_d2;
    f.F_b4 = p.M4 / f.l_r - 0.5 * B.n_d;
    f.F_t4 = -p.M4 / f.l_r - 0.5 * B.n_d;
    f.V_4 = B.v_d;
    // For a one-sided joint of these connection types the flange forces from the connection
    // calculation replace the couple. The minus on the compression force keeps the sign
    // convention: a positive m_d makes M4 negative, so the bottom corner is pushed and the top one
    // pulled.
    if (!f.two_sided && p.S.conn_type >= 1) {
        f.F_b4 = -Joint_Calc_Flange_Compression_Force(&p.G, p.side, &p.B, nullptr, 0);
        f.F_t4 = Joint_Calc_Flange_Tension_Force(&p.G, p.side, &p.B, nullptr, 0);
    }
    // On a sloped edge the column shear is split into v/cos along the edge and v·tan along the
    // column, the latter halved between the corners. At 10°, 100 kN give 101.5 kN along the edge
    // and 8.8 kN at each corner.
    f.F_r3 = -B.m_c / f.l_b - 0.5 * B.n_c - 0.5 * B.v_c * tan_bc;
    f.F_l3 = B.m_c / f.l_b - 0.5 * B.n_c - 0.5 * B.v_c * tan_bc;
    f.V_b3 = -B.v_c / cos_bc;
    f.F_r2 = -B.m_c2 / f.l_t - 0.5 * B.n_c2 + 0.5 * B.v_c2 * tan_tc;
    f.F_l2 = B.m_c2 / f.l_t - 0.5 * B.n_c2 + 0.5 * B.v_c2 * tan_tc;
    f.V_t2 = B.v_c2 / cos_tc;

    // Normal forces of the edge members and the shear flows along the edges.
    f.N_b1 = f.F_b4 / cos_bc;
    f.N_b2 = f.F_b1 / cos_bc;
    f.N_b = f.N_b1 - f.N_b2;
    f.N_t1 = f.F_t4 / cos_tc;
    f.N_t2 = f.F_t1 / cos_tc;
    f.N_t = f.N_t1 - f.N_t2;
    // A stiffener that meets the flange at an angle also pushes or pulls along it; that share,
    // force times tangent, is added to the column's own corner force. With horizontal edges it
    // vanishes.
    f.N_l1 = f.F_l3 + f.F_b1 * tan_bc;
    f.N_l2 = f.F_l2 - f.F_t1 * tan_tc;
    f.N_l = f.N_l1 - f.N_l2;
    f.N_r1 = f.F_r3 - f.F_b4 * tan_bc;
    f.N_r2 = f.F_r2 + f.F_t4 * tan_tc;
    f.N_r = f.N_r1 - f.N_r2;
    // Equilibrium of each edge: the web takes the external shear together with the difference of
    // the member's end forces. N_b = -200 kN and V_b3 = -50 kN give 50 - 200 = -150 kN. The signs
    // serve the report, since the stresses use absolute values.
    f.T[0] = -f.V_b3 + f.N_b;
    f.T[1] = -f.V_t2 - f.N_t;
    f.T[2] = f.V_1 - f.N_l;
    f.T[3] = f.V_4 + f.N_r;
}

// The node field's dimensions, node forces, edge member forces and shear flows.
void Print_Node_Forces(const Panel &p, const Column_Field &f)
{
    FILE *out = p.out;
    const char *P = doc_message_prefix;
    if (f.two_sided && p.J.out_opts.intermediate)
        Doc_Printf(out, "%sWinkel am Knotenfeld: ║╬\\tc╬r = %.2lf°,  ║╬\\bc╬r = %.2lf°\n", P,
                   p.alpha_tc / DEG, p.alpha_bc / DEG);
    Doc_Printf(
        out,
        "%sAbmessungen des Knotenfelds: l╬\\b╬r = %.1lf mm,  l╬\\t╬r = %.1lf mm,  l╬\\l╬r = %.1lf mm,  "
        "l╬\\r╬r = %.1lf mm\n",
        P, f.l_b, f.l_t, f.l_l, f.l_r);
    if (!f.two_sided && f.bolted)
        Doc_Printf(out, "%sgeschraubter Anschluss: l╬\\r╬r = z╬\\eq╬r' = %.1lf mm\n", P, f.l_r);
    Doc_Printf(out, "%sKnotenkräfte am Schubfeld:\n", P);
    Print_Forces_Line(out, "%sF╬\\b4╬r = %.2lf kN,  F╬\\t4╬r = %.2lf kN,  V╬\\4╬r = %.2lf kN\n", f.F_b4,
                      f.F_t4, f.V_4);
    Print_Forces_Line(out, "%sF╬\\r3╬r = %.2lf kN,  F╬\\l3╬r = %.2lf kN,  V╬\\b3╬r = %.2lf kN\n", f.F_r3,
                      f.F_l3, f.V_b3);
    Print_Forces_Line(out, "%sF╬\\r2╬r = %.2lf kN,  F╬\\l2╬r = %.2lf kN,  V╬\\t2╬r = %.2lf kN\n", f.F_r2,
                      f.F_l2, f.V_t2);
    Print_Forces_Line(out, "%sF╬\\b1╬r = %.2lf kN,  F╬\\t1╬r = %.2lf kN,  V╬\\1╬r = %.2lf kN\n", f.F_b1,
                      f.F_t1, f.V_1);
    Doc_Printf(out, "%sSchnittgrößen der Randsteifen:\n", P);
    if (!p.J.out_opts.intermediate) {
        Print_Edge_Forces(out, f.N_b, f.N_t, f.N_l, f.N_r, f.T);
        return;
    }
    // The names and the force arrays below share the order of T, so index i means the same member
    // in each of them.
    const char *name[4] = {"b", "t", "l", "r"};
    const double n1[4] = {f.N_b1, f.N_t1, f.N_l1, f.N_r1}, n2[4] = {f.N_b2, f.N_t2, f.N_l2, f.N_r2},
                 n[4] = {f.N_b, f.N_t, f.N_l, f.N_r};
    for (int i = 0; i < 4; i++)
        Doc_Printf(out,
                   "%sN╬\\%s1╬r = %.2lf kN,  N╬\\%s2╬r = %.2lf kN,  N╬\\%s╬r = N╬\\%s1╬r-N╬\\%s2╬r = "
                   "%.2lf kN\n",
                   P, name[i], Unit_N_To_kN(n1[i]), name[i], Unit_N_To_kN(n2[i]), name[i], name[i], name[i],
                   Unit_N_To_kN(n[i]));
    Doc_Printf(out, "%sSchubfeldkräfte:\n", P);
    Doc_Printf(out, "%sT╬\\b╬r = -V╬\\b3╬r+N╬\\b╬r = %.2lf kN\n", P, Unit_N_To_kN(f.T[0]));
    Doc_Printf(out, "%sT╬\\t╬r = -V╬\\t2╬r-N╬\\t╬r = %.2lf kN\n", P, Unit_N_To_kN(f.T[1]));
    Doc_Printf(out, "%sT╬\\l╬r = V╬\\1╬r-N╬\\l╬r = %.2lf kN\n", P, Unit_N_To_kN(f.T[2]));
    Doc_Printf(out, "%sT╬\\r╬r = V╬\\4╬r+N╬\\r╬r = %.2lf kN\n", P, Unit_N_To_kN(f.T[3]));
}

// Step: the column web panel between the transverse stiffeners.
void Panel::Column(bool beam_panel_follows)
{
    const char *P = doc_message_prefix;
    const double indent = Print_Head(out, level, "Stützensteg", S.conn_type == JOINT_CONN_WELDED);
    if (!Joint_Find_Panels(&J, side, &B).bounded) {
        // Diagonals carry the force without a shear field, so ret stays 0 and no utilisation is
        // raised.
        if (G.col_diag_present) {
            if (out)
                Doc_Printf(
                    out,
                    "%sKraftübertragung durch Diagonalsteifen  ê  Schubfeldnachweis nicht erforderlich %s\n",
                    P, Doc_Get_Mark_Violet());
            Print_Requirements(J, C, false, out, level);
        } else {
            if (out) {
                Doc_Printf(out, "%skeine Steifen zur Begrenzung des Schubfelds vorhanden  ê  ", P);
                Doc_Print_Red_Message(out, "╬Hkein Nachweis möglich");
            }
            // Without stiffeners and without diagonals there is nothing to calculate with; ret
            // alone reports this.
            ret = 1;
        }
        return;
    }
    // Set only after the early exit above, which does not restore the indent.
    if (out && beam_panel_follows && level >= 2) Doc_Set_Left_Indent(indent + 0.3);
    Print_Requirements(J, C, true, out, level);

    const double t_w = With_One_Web_Plate(C.t_w, G.col_web_plates, G.col_web_plate.t, out, level);
    Column_Field f;
    // Has to run before the forces are printed or split, because it fills the edge lengths and may
    // change alpha_tc, M1 and M4.
    Node_Field_Geometry(*this, f);
    if (out && level >= 1) Print_Panel_Edge_Forces(*this, f.two_sided);
    Node_Forces(*this, f);
    if (out && level >= 2) Print_Node_Forces(*this, f);

    // The shear field at the faces of the stiffeners.
    const double cos_bc = std::cos(alpha_bc), cos_tc = std::cos(alpha_tc);
    const double h_w = C.h - C.t_fo - C.t_fu;
    double h[4];
    h[0] = h_w / cos_bc;
    h[1] = h_w / cos_tc;
    if (!f.two_sided && f.bolted) {
        // Here l_r is a lever arm and not a distance between two stiffeners, so just half of the
        // bottom stiffener is taken off: 250 mm with t_st = 12 mm leave 244 mm. The left edge
        // again follows from closing the outline.
        h[3] = f.l_r - 0.5 * t_st;
        h[2] = h[0] * std::sin(alpha_bc) + h[3] - h[1] * std::sin(alpha_tc);
    } else {
        // Half of each stiffener lies inside the centre-line length, and cut vertically a sloped
        // plate measures t/cos. Two horizontal 12 mm plates take off 12 mm, so 250 mm become 238
        // mm. Stiffeners set too close give a length that Shear_Stresses rejects.
        const double s = 0.5 * (t_top / cos_tc + t_st / cos_bc);
        h[3] = f.l_r - s;
        h[2] = f.l_l - s;
    }
    double tau_Ed = 0.0;
    // Worked out here as well because Shear_Stresses returns a utilisation, whereas the weld of
    // the web plate needs the stress itself.
    for (int i = 0; i < 4; i++) tau_Ed = Nachweis_Max_U(tau_Ed, std::fabs(f.T[i]) / (t_w * h[i]));
    Raise(Shear_Stresses(out, level, t_w, h, f.T, C.matl.f_y, J.gamma.gamma_M0));
    Web_Plate_Weld(tau_Ed, std::min({h[0], h[1], h[2], h[3]}));

    // Skipped when the separate stiffener check is ordered, which the report then refers to.
    if (!J.check_stiffeners) {
        // Stiffeners are checked with the force they pass to the web, the column flanges with the
        // larger of their two end forces. The difference would hide a flange loaded evenly: 300 kN
        // at both ends gives N_l = 0.
        const double sigma[4] = {
            Edge_Stress(f.N_b, b_st * t_st), Edge_Stress(f.N_t, t_top * b_top),
            Edge_Stress(std::max(std::fabs(f.N_l1), std::fabs(f.N_l2)), C.b_fo * C.t_fo),
            Edge_Stress(std::max(std::fabs(f.N_r1), std::fabs(f.N_r2)), C.b_fu * C.t_fu)};
        Raise(Edge_Stresses(out, level, sigma, C.matl.f_y, J.gamma.gamma_M0));
    }
    if (out) Doc_Set_Left_Indent(indent);
}

// Step: the beam web panel between the haunch and the full-depth rib.
void Panel::Beam(bool column_bounded)
{
    const char *P = doc_message_prefix, *D = doc_multiply_sign;
    const double indent = Doc_Get_Left_Indent();
    if (out) {
        if (level >= 1) {
            Doc_Printf(out, "%s╬HTrägersteg%s\n", P, level >= 2 ? " als ideales Schubfeld" : "");
            if (level >= 2 && column_bounded) Doc_Set_Left_Indent(indent + 0.3);
        } else {
            Doc_Printf(out, "%sTrägersteg:\n", P);
        }
    }
    // js is the section at the joint, edge 4, and bs the beam beyond the haunch, edge 5. The web
    // thickness is taken from js for the whole panel.
    const Xsect_Rec &js = MS.joint_section, &bs = MS.section;
    const double t_w = With_One_Web_Plate(js.t_w, MS.web_plates, MS.web_plate.t, out, level);
    // Without a column (a beam splice) the panel's left edge lies in the
    // joint plane itself.
    const double t_f2 = 0.5 * C.t_fu;
    const double tb = std::tan(alpha_b), tv = std::tan(alpha_v), delta = alpha_v - alpha_b;
    const double h_j = js.h, t_foj = js.t_fo, t_fuj = js.t_fu;
    const double h_s = bs.h, t_fos = bs.t_fo, t_fus = bs.t_fu, b_fos = bs.b_fo, b_fus = bs.b_fu;
    const double L_v = MS.haunch_length;
    const double l_l = h_j + 0.5 * (t_fuj - t_foj) - (tb + tv) * t_f2, l_r = h_s - 0.5 * (t_fos + t_fus);
    const double F_t4 = -M4 / l_l - 0.5 * B.n_d, F_b4 = M4 / l_l - 0.5 * B.n_d;
    // The same split as at edge 4, with m_vd and n_vd reversed in sign on the panel: m_vd = 30 kNm
    // over l_r = 300 mm without axial force gives F_t5 = 100 kN and F_b5 = -100 kN.
    const double F_t5 = B.m_vd / l_r - 0.5 * B.n_vd, F_b5 = -B.m_vd / l_r - 0.5 * B.n_vd;
    // Edge 5 is square to the beam axis, so its bottom force is turned by delta, the angle between
    // haunch and beam, while the force from the joint is turned by the full alpha_v. F_t5 already
    // runs along the top flange and needs no cosine.
    const double N_b = F_b4 / std::cos(alpha_v) - F_b5 / std::cos(delta);
    const double N_t = F_t4 / std::cos(alpha_b) - F_t5;
    const double N_l = -(tv * F_b4 + tb * F_t4), N_r = std::tan(delta) * F_b5;
    // No outside load acts along the top and bottom edges, so their flows equal the member forces
    // in size. At the sides the beam shear is joined by the deviation forces of the sloped
    // flanges.
    const double T[4] = {F_b5 / std::cos(delta) - F_b4 / std::cos(alpha_v), N_t,
                         B.v_d + tb * F_t4 + tv * F_b4, B.v_vd + std::tan(delta) * F_b5};
    if (out && level >= 1) {
        Doc_Printf(out, "%sSchnittgrößen am Schubfeld ╬S(Statik-Vorzeichen):\n", P);
        if (level == 1) {
            Doc_Printf(out,
                       "%sN╬\\4╬r = %.2lf kN,  M╬\\4╬r = %.2lf kNm,  V╬\\4╬r = %.2lf kN,  N╬\\5╬r = %.2lf "
                       "kN,  M╬\\5╬r = "
                       "%.2lf kNm,  V╬\\5╬r = %.2lf kN\n",
                       P, Unit_N_To_kN(-B.n_d), Unit_Nmm_To_kNm(M4), Unit_N_To_kN(B.v_d),
                       Unit_N_To_kN(-B.n_vd), Unit_Nmm_To_kNm(-B.m_vd), Unit_N_To_kN(B.v_vd));
        } else {
            Doc_Printf(out,
                       "%sN╬\\4╬r = -N╬\\d╬r = %.2lf kN,  M╬\\4╬r = -(M╬\\d╬r+V╬\\d╬r%st╬\\fc╬r/2) = %.2lf "
                       "kNm,  V╬\\4╬r = "
                       "V╬\\d╬r = %.2lf kN\n",
                       P, Unit_N_To_kN(-B.n_d), D, Unit_Nmm_To_kNm(M4), Unit_N_To_kN(B.v_d));
            Doc_Printf(out,
                       "%sN╬\\5╬r = -N╬\\v,d╬r = %.2lf kN,  M╬\\5╬r = -M╬\\v,d╬r = %.2lf kNm,  V╬\\5╬r = "
                       "V╬\\v,d╬r = %.2lf "
                       "kN\n",
                       P, Unit_N_To_kN(-B.n_vd), Unit_Nmm_To_kNm(-B.m_vd), Unit_N_To_kN(B.v_vd));
            Doc_Printf(out,
                       "%sAbmessungen des Knotenfelds: l╬\\b╬r = %.1lf mm,  l╬\\t╬r = %.1lf mm,  l╬\\l╬r = "
                       "%.1lf mm,  "
                       "l╬\\r╬r = %.1lf mm\n",
                       P, (L_v + t_f2) / std::cos(alpha_v),
                       (t_fos - h_s) * tb + (L_v + t_f2) / std::cos(alpha_b), l_l, l_r);
            Doc_Printf(out, "%sKnotenkräfte am Schubfeld:\n", P);
            Doc_Printf(
                out,
                "%sF╬\\b4╬r = %.2lf kN,  F╬\\t4╬r = %.2lf kN,  F╬\\b5╬r = %.2lf kN,  F╬\\t5╬r = %.2lf kN\n",
                P, Unit_N_To_kN(F_b4), Unit_N_To_kN(F_t4), Unit_N_To_kN(F_b5), Unit_N_To_kN(F_t5));
            Doc_Printf(out, "%sSchnittgrößen der Randsteifen:\n", P);
            Print_Edge_Forces(out, N_b, N_t, N_l, N_r, T);
        }
    }
    // Stresses use the clear panel, from the column face and between the flanges, whereas the
    // printed node field reaches to the column flange centre by t_f2.
    const double h[4] = {L_v / std::cos(alpha_v), L_v / std::cos(alpha_b) + (t_fos - h_s) * tb,
                         h_j - t_foj - t_fuj, h_s - t_fos - t_fus};
    Raise(Shear_Stresses(out, level, t_w, h, T, js.matl.f_y, J.gamma.gamma_M0));

    if (!J.check_stiffeners) {
        // The bottom edge member is the haunch flange where there is a haunch, otherwise the
        // beam's own bottom flange.
        const double A_b = MS.haunched ? MS.haunch_b_f * MS.haunch_t_f : b_fus * t_fus;
        const double sigma[4] = {
            Edge_Stress(N_b, A_b), Edge_Stress(N_t, b_fos * t_fos),
            Edge_Stress(std::max(std::fabs(tb * F_t4), std::fabs(tv * F_b4)), C.b_fu * C.t_fu),
            Edge_Stress(N_r, t_r * b_r)};
        // Without a column the beam's own steel stands for it.
        const double f_y = has_column ? C.matl.f_y : js.matl.f_y;
        Raise(Edge_Stresses(out, level, sigma, f_y, J.gamma.gamma_M0));
    }

    // Tension resistance of the web plate's welds, for information.
    const double a_s = MS.web_plate_a;
    if (MS.web_plates >= 1 && a_s > 0.1 && a_s < MS.web_plate.t - 0.001) {
        Plate_Rec p1, p2;
        Plate_Init(&p1);
        Matl_Copy(&js.matl, &p1.material);
        p1.t = bs.t_w;
        // The copy hands the beam's steel to the web plate. The thickness has to be set
        // afterwards, or the copy would overwrite it with that of the web.
        Plate_Copy(&p1, &p2);
        p2.t = MS.web_plate.t;
        FILE *doc = level >= 1 ? out : nullptr;
        const bool simple = J.simplified_welds == 1;
        const double f = simple ? Weld_Calc_Shear_Strength(&p1, &p2, J.gamma.gamma_M2, doc, level)
                                : Weld_Calc_Strength_Cond1(&p1, &p2, J.gamma.gamma_M2, doc, level);
        // The factor 2 or √2 of the printed formula times 1000, to get N/m from N/mm. With the
        // simplified method, a = 4 mm and f = 200 N/mm² give 1600 kN/m.
        const double F_w_Rd = (simple ? 2000.0 : 1414.213562373095) * a_s * f;
        if (out) {
            Doc_Printf(out, "%sZugtragfähigkeit der Schweißnähte:  F╬\\w,Rd╬r", P);
            if (level >= 1)
                Doc_Printf(out, simple ? " = 2%sf╬\\vw,d╬r%sa" : " = 2╬/1/2%sf╬\\1w,d╬r%sa", D, D);
            Doc_Printf(out, " = %.2lf kN/m", Unit_N_To_kN(F_w_Rd));
            if (level >= 2) Doc_Printf(out, ",  a = %.1lf mm", a_s);
            Doc_Printf(out, "\n");
        }
    }
    if (out) Doc_Set_Left_Indent(indent);
}

} // namespace

// A calculation model attached to the result block takes precedence over the geometry's own side.
// The result is a reference into one of the two, valid as long as that record lives.
const Joint_Side_Rec &Joint_Model_Side(const Joint_Geom_Rec *geom, int side,
                                       const Joint_Result_Side_Rec *block)
{
    return block->model ? block->model->side : geom->side[side];
}

// Decides in one place which panels exist, so that Column and Joint_Check_Shear_Panel, which both
// call it, cannot disagree.
Joint_Panels_Rec Joint_Find_Panels(const Joint_Rec *joint, int side, const Joint_Result_Side_Rec *block)
{
    const Joint_Geom_Rec &G = joint->geom;
    const Joint_Side_Rec &S = G.side[side];
    const Joint_Side_Rec &MS = Joint_Model_Side(&G, side, block);
    Joint_Panels_Rec w{};
    w.corner_1 = G.state == JOINT_FRAME_CORNER && G.variant == 1;
    // Says whether the beam panel has an edge member at its far end: the end plate of a spliced
    // beam in a welded corner, or a full-depth rib at the haunch.
    w.D0 = (w.corner_1 && S.conn_type == JOINT_CONN_WELDED && MS.beam_end_plate_splice) ||
           (MS.haunched && MS.ribs != 0 && MS.rib_full);
    const bool asked = joint->check_haunch_connection && MS.haunched && !MS.section.rolled;
    // beam_panel and unbounded_beam exclude each other, and both stay false when no haunch check
    // was asked for. A beam splice without a far edge member sets neither, so its check ends
    // without a result.
    w.beam_panel = asked && w.D0;
    w.has_column = G.state != JOINT_BEAM_SPLICE;
    w.unbounded_beam = asked && !w.D0 && w.has_column;
    // Diagonals rule the shear field out even when full stiffeners are present, since the force
    // then takes another path.
    w.bounded = G.col_stiffeners >= 1 && G.col_stiffener_full && !G.col_diag_present;
    return w;
}

void Joint_Begin_Panel_Check(FILE *stream, int level, const char *heading)
{
    // Raised before the stream is tested, so that it also holds in a silent run. The caller has to
    // clear it again, as Joint_Check_Shear_Panel does at its end.
    joint_panel_check_active = 1;
    if (!stream) return;
    Doc_End_Paragraph(stream);
    Oli_Printf_Heading(stream, report_heading_level, "%s", heading);
    if (level >= 1) Doc_Add_Space(0.3);
}

int Joint_Fold_Panel_Utilisation(double u, Joint_Result_Side_Rec *B, Joint_Result_Rec *R)
{
    if (Nachweis_U_Failed(u)) {
        // NaN and infinity are stored as -1, while a finite failure value is kept. The marker
        // overwrites both results instead of being compared with them, so an earlier 0.85 cannot
        // hide the failure.
        const double marker = std::isfinite(u) ? u : -1.0;
        B->u_side = marker;
        R->u_case = marker;
        return 1;
    }
    // The side is updated first because the case is compared with the side's new value: u = 0.7
    // with u_side = 0.5 and u_case = 0.9 leaves 0.7 and 0.9.
    B->u_side = Nachweis_Max_Case(B->u_side, u);
    R->u_case = Nachweis_Max_Case(R->u_case, B->u_side);
    return 0;
}

int Joint_Check_Shear_Panel(Joint_Rec *joint, int side, Joint_Result_Rec *result, FILE *stream, int level)
{
    if (!joint || !result || side < 0 || side > 1) return 1;
    const Joint_Rec &J = *joint;
    const Joint_Geom_Rec &G = J.geom;
    const Joint_Side_Rec &S = G.side[side];
    Joint_Result_Side_Rec &B = result->sides[side];
    const Joint_Side_Rec &MS = Joint_Model_Side(&G, side, &B);

    const Joint_Panels_Rec W = Joint_Find_Panels(joint, side, &B);
    const bool corner_1 = W.corner_1, beam_panel = W.beam_panel, has_column = W.has_column;
    // Leaves before the heading is written and the active flag is raised, so nothing has to be
    // undone.
    if (!has_column && !beam_panel) return 0;
    Joint_Begin_Panel_Check(stream, level, "Elastischer Schubfeldnachweis");
    // A beam splice has no column: its values stay zero.
    Xsect_Rec no_column{};
    // The Panel refers to no_column when there is no column, so that record must stay in the same
    // scope as the Panel.
    Panel p{J, G, S, MS, B, has_column ? G.column : no_column, side, stream, level};
    p.corner_1 = corner_1;
    p.has_column = has_column;
    const Xsect_Rec &C = p.C;
    p.alpha = MS.joint_incl_deg * DEG;
    p.alpha_2 = B.alpha2_deg * DEG;
    p.alpha_b = corner_1 && MS.inclined ? MS.incl_deg * DEG : 0.0;
    // In this corner type the bottom edge follows the haunch if the beam has one and is not a
    // rolled section; otherwise it runs parallel to the top flange.
    p.alpha_v = corner_1 ? (MS.haunched && !MS.section.rolled ? MS.haunch_incl_deg * DEG : p.alpha_b) : 0.0;
    // The beams' moments moved to the column flange centre (to the joint
    // plane itself without a column, where the moment stays whole).
    p.M4 = (B.n_d * std::tan(p.alpha) - B.v_d) * 0.5 * C.t_fu - B.m_d;
    p.M1 = has_column ? (B.n_d2 * std::tan(p.alpha_2) - B.v_d2) * 0.5 * C.t_fo - B.m_d2 : 0.0;

    // Edge members.
    int st_exists = 0, tp_exists = 0;
    Plate_Rec stiffener, tension_plate;
    Plate_Init(&stiffener);
    Plate_Init(&tension_plate);
    Joint_Get_Web_Stiffener(&G, side, B.mirrored, &st_exists, nullptr, nullptr, nullptr, &stiffener);
    Joint_Get_Tension_Plate(&G, side, B.mirrored, &tp_exists, nullptr, nullptr, nullptr, &tension_plate);
    p.t_st = st_exists ? stiffener.t : 0.0;
    // A stiffener without a stated width is taken as wide as the column flange outstand. One sits
    // on each side of the web, so t_w = 11 mm and w = 90 mm give b_st = 191 mm.
    p.w = st_exists && stiffener.b >= 0.1 ? stiffener.b : Joint_Calc_Flange_Outstand(&C);
    p.b_st = C.t_w + 2.0 * p.w;
    // In a welded joint the tension plate forms the top edge, and a missing one has thickness 0.
    // Other connections use the same stiffener at the top as at the bottom.
    if (S.conn_type == JOINT_CONN_WELDED) {
        p.t_top = tp_exists ? tension_plate.t : 0.0;
        p.b_top = tp_exists ? tension_plate.b : 0.0;
    } else {
        p.t_top = p.t_st;
        p.b_top = p.b_st;
    }
    // A plate without a stated width gets that of the beam's top flange. Its thickness is left
    // alone, so a missing plate still has no area.
    if (p.b_top < 0.1) p.b_top = MS.section.b_fo;
    if (corner_1 && S.conn_type == JOINT_CONN_WELDED && MS.beam_end_plate_splice) {
        p.t_r = MS.beam_end_plate.t;
        p.b_r = MS.beam_end_plate.b;
    } else {
        p.t_r = p.t_st;
        p.b_r = p.b_st;
    }

    // Inclinations of the panel's bottom and top edges.
    p.alpha_bc = has_column && G.col_option ? p.alpha_b : 0.0;
    p.alpha_tc = p.alpha_b;
    if (corner_1 && B.mirrored) {
        // In a mirrored block top and bottom change places. The old bottom angle must be saved to
        // alpha_tc first, because the next line overwrites it.
        p.alpha_tc = p.alpha_bc;
        p.alpha_bc = MS.haunched ? MS.haunch_incl_deg * DEG : p.alpha_b;
    }

    if (has_column) p.Column(beam_panel);
    if (beam_panel) {
        p.Beam(has_column && W.bounded);
    } else if (has_column && W.unbounded_beam) {
        // This case is merely reported; neither the return code nor the utilisation changes.
        if (stream) {
            Doc_Printf(stream, "%s%sTrägersteg%s\n", doc_message_prefix, level >= 1 ? "╬H" : "",
                       level >= 1 ? "" : ":");
            Doc_Printf(stream,
                       "%skeine Steifen zur Begrenzung des Schubfelds vorhanden  ê  Nachweis wird nicht "
                       "geführt %s\n",
                       doc_message_prefix, Doc_Get_Mark_Violet());
        }
    }

    if (Joint_Fold_Panel_Utilisation(B.u_shear_panel, &B, result)) {
        // Takes over the marker just stored for the side, so that a NaN does not remain in the
        // panel's own result.
        B.u_shear_panel = B.u_side;
        p.ret = 1;
    }
    if (stream) Doc_Add_Space(0.3);
    joint_panel_check_active = 0;
    return p.ret;
}
