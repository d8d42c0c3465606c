// Web buckling of a joint panel by the effective cross-section method.
#include "stahl_ec3/anschluss/buckling/beulquer.h"

#include <algorithm>
#include <cmath>

#include "material/ctools.h"
#include "mtools/mavo.h"
#include "mtools/moliarrow.h"
#include "mtools/molidim.h"
#include "mtools/moliplot.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/anschluss/buckling/beulfeld.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsectclass.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "stahl_ec3/sections/xsectvals.h"
#include "ui/maskpal.h"
#include "ui/plotpens.h"

namespace {

constexpr double SQRT2 = 1.4142135623730951;

void Indent(double cm) { Doc_Set_Left_Indent(Doc_Get_Left_Indent() + cm); }

double Stress_At(const Xsect_Rec &s, double N, double M, double z)
{
    return Joint_Buckling_Stress_At(&s, N, M, z);
}

// A plate of the section's material.
Plate_Rec Section_Plate(const Xsect_Rec &s, double t, double b, double l)
{
    Plate_Rec p;
    Plate_Init(&p);
    Matl_Copy(&s.matl, &p.material);
    p.t = t;
    p.b = b;
    p.l = l;
    return p;
}

// The section with the given flange widths, as a parametrised copy.
void Copy_With_Flanges(const Xsect_Rec &X, double b_fo, double b_fu, Xsect_Rec &Y)
{
    Xsect_Copy(&X, &Y);
    Y.source = XSECT_SOURCE_PARAM;
    Y.b_fo = b_fo;
    Y.b_fu = b_fu;
    Xsect_Complete_Values(&Y); // same thicknesses and grade as the completed section
}

// "<prefix>Nachweis: " and the end of a check line, after the check's own text.
void Print_U_Line(FILE *out, double u)
{
    Doc_Printf(out, " = ");
    Nachweis_Print_U(out, u);
    Doc_Printf(out, "\n");
}

struct Run {
    Xsect_Rec *X;
    FILE *out;
    int level;
    bool detailed;
    double gamma_M0, gamma_M1;
    double r_o = 0.0, r_u = 0.0;
    double b_fo_eff = 0.0, b_fu_eff = 0.0;
    double sigma_1 = 0.0, sigma_2 = 0.0; // web edges, top and bottom
    double U_p = 0.0, U_v = 0.0, U_max = 0.0;
    double V_bw = 0.0;
    bool failed = false;
};

// Effective widths of the flanges: each compressed outstand reduced as a
// plate with a free edge (step by step: bottom, then top).
bool Effective_Flanges(Run &r, double N, double M, double a)
{
    const Xsect_Rec &X = *r.X;
    const char *P = doc_message_prefix;
    r.b_fo_eff = X.b_fo;
    r.b_fu_eff = X.b_fu;
    bool vanished = false;
    for (int bottom = 1; bottom >= 0; bottom--) {
        const double t_f = bottom ? X.t_fu : X.t_fo, b_f = bottom ? X.b_fu : X.b_fo;
        const double r_f = bottom ? r.r_u : r.r_o;
        const double sigma =
            bottom ? Stress_At(X, N, M, X.h - 0.5 * X.t_fu) : Stress_At(X, N, M, 0.5 * X.t_fo);
        if (!(std::fabs(sigma) > 0.001)) continue;
        if (r.out) {
            Doc_Printf(r.out, bottom ? "%sFlansch unten: " : "%sFlansch oben: ", P);
            if (r.level >= 1) {
                Doc_Printf(r.out, "\n");
                Indent(0.3);
            }
        }
        const double c = X.rolled ? (bottom ? X.c_fu : X.c_fo) : 0.5 * (b_f - X.t_w) - r_f;
        const Plate_Rec outstand = Section_Plate(X, t_f, c, a);
        const double b_e = Buckle_Check_Plate_Panel(&outstand, 2, 0.0, 0, sigma, sigma, 0, r.gamma_M0,
                                                    nullptr, nullptr, r.out, r.level);
        if (b_e < 0.001) vanished = true;
        (bottom ? r.b_fu_eff : r.b_fo_eff) = 2.0 * (b_e + r_f) + X.t_w;
        if (r.out && r.level >= 1) Indent(-0.3);
    }
    return !vanished;
}

// The part of the web's compressed zone that is not effective, and the
// centroid of the effective section (depths from the top, mm).
struct Sketch_Zone {
    double z_h, length, z_eff;
};

// The effective cross section drawn to the right of its values: the
// section with its effective flanges, the non-effective web zone filled,
// the axes through the effective centroid and its depth dimensioned, and,
// when the centroid moved, the effective web parts beside the zone.
void Draw_Effective_Section(const Run &r, const Xsect_Rec &Y, const Sketch_Zone &zone)
{
    FILE *out = r.out;
    const double b_m = std::max(r.b_fo_eff, r.b_fu_eff), h = Y.h;
    const double s = Geom2d_Choose_Scale(b_m, h, 3.8, 5.0, 0); // cm per mm
    if (!(s > 0.0)) return;
    const double m = 0.6 / s; // 0.6 cm on paper
    Doc_End_Paragraph(out);
    OLI_restoreYPosition(out, 1);
    OLI_setMarginsCM(out, 1, 9.0, 0);
    Form_Init_Palette();
    Form_Init_Plot_Pens();
    Sketch_Xsect_Param_Rec param;
    Sketch_Init_Xsect_Param(&param);
    param.x = b_m / 2.0;
    param.y = 0.0;
    param.scale = 1.0 / s;
    param.fill_pen = 5;
    param.line = 1;
    param.line_pen = 0;
    param.xsect = &Y;
    Plot_Begin_Window(out, -m, h + m, b_m + m, -m, s, s, 0.0);
    Plot_Set_Extended_Mode(1);
    Util_Fprintf(plot_window.plot_doc_stream, " 8 %d\n", 6);
    Util_Fprintf(plot_window.plot_doc_stream, " 7 %d\n", 9);
    Util_Fprintf(plot_window.plot_doc_stream, " 4 %d\n", 1);
    Util_Fprintf(plot_window.plot_doc_stream, " 38 %d %s %d\n", 0, " ", 0);
    Plot_Set_Dimension_End_Flags(8);
    Sketch_Draw_Xsect(&param, out, 0, 0, 0);
    const double x_c = b_m / 2.0, half = Y.t_w / 2.0;
    const double top = zone.z_h - zone.length / 2.0, bottom = zone.z_h + zone.length / 2.0;
    if (zone.length > 0.001) Sketch_Draw_Rectangle(x_c - half, top, x_c + half, bottom, 5, 64, 1, 0);
    Form_Select_Plot_Pen(plot_pen_text);
    Plot_Draw_Axis_Cross(x_c, zone.z_eff, "z", "y", 0.6, 1.5707963267948966);
    const double x_d = x_c + 0.8 * m;
    Plot_Draw_Dimension(x_d, 0.0, x_d, zone.z_eff, 0.0, 0);
    if (std::fabs(zone.z_eff - r.X->z_s) > 0.1 && zone.length > 0.001) {
        const double x_w = x_c - 0.8 * m;
        Plot_Draw_Dimension(x_w, Y.t_fo + r.r_o, x_w, top, 0.0, 0);
        Plot_Draw_Dimension(x_w, bottom, x_w, h - Y.t_fu - r.r_u, 0.0, 0);
    }
    Util_Fprintf(plot_window.plot_doc_stream, " -1\n");
    OLI_setMarginsCM(out, 1, 0, 0);
    OLI_setYPositionCM(out, 4, 0);
    OLI_setYPositionCM(out, 1, -0.5);
}

// The moments of the interaction: M_pl,Rd of the effective flanges with the
// whole web and the flanges' M_f,Rd, each reduced for an axial force.
struct Interaction_Moments {
    double M_pl = 0.0, M_f = 0.0, N_c_lim = 0.0;
    bool M_pl_reduced = false, M_f_reduced = false;
};

// M_pl,Rd = W_pl f_y / gamma_M0, reduced by f_N,pl when N_Ed exceeds N_c,lim.
void Plastic_Moment(const Run &r, const Xsect_Rec &Z, double N, bool detailed, Interaction_Moments &m)
{
    FILE *out = r.out;
    const char *P = doc_message_prefix, *D = doc_multiply_sign;
    const double g0 = r.gamma_M0, f_y = r.X->matl.f_y;
    const double h_w = Z.h - Z.t_fo - Z.t_fu;
    m.M_pl = Z.W_pl_y * f_y / g0;
    if (detailed)
        Doc_Printf(out, "%sM╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm", P, D,
                   Unit_Nmm_To_kNm(m.M_pl));
    const double A_f1 = Z.b_fo * Z.t_fo, A_f2 = Z.b_fu * Z.t_fu;
    if (!(N > 0.1)) {
        if (detailed) Doc_Printf(out, "\n");
        return;
    }
    const double N_pl = Z.A * f_y / g0;
    m.N_c_lim = std::min(0.25 * N_pl, 0.5 * h_w * Z.t_w * f_y / g0);
    if (detailed) {
        Doc_Printf(out, ",  N╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN", D, Unit_N_To_kN(N_pl));
        Doc_Printf(out,
                   ",  N╬\\c,lim╬r = min(0.25%sN╬\\pl,Rd╬r,0.5%sh╬\\w╬r%st╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf "
                   "kN\n",
                   D, D, D, D, Unit_N_To_kN(m.N_c_lim));
    }
    if (!(N > m.N_c_lim + 0.001)) return;
    const double a_f = std::min((Z.A - A_f1 - A_f2) / Z.A, 0.5);
    const double n = N / N_pl;
    const double f_N = (1.0 - n) / (1.0 - 0.5 * a_f);
    if (f_N < 0.0) {
        m.M_pl = 0.0;
        m.M_pl_reduced = true;
    } else if (f_N < 1.0) {
        m.M_pl *= f_N;
        m.M_pl_reduced = true;
    }
    if (detailed) {
        Doc_Printf(out, "%sN╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,pl╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  1", P, D, f_N,
                   Nachweis_Condition(f_N, NACHWEIS_AT_MOST, 1.0, NACHWEIS_TOLERANCE_NONE).relation);
        Doc_Printf(out, ",  n = N╬\\Ed╬r/N╬\\pl,Rd╬r = %.3lf,  a = (A-2%sb%st╬\\f╬r)/A = %.3lf ¾ 0.5\n", n, D,
                   D, a_f);
        Doc_Printf(out, "%s ê M╬\\pl,Rd╬r = M╬\\pl,Rd╬r%sf╬\\N,pl╬r = %.2lf kNm\n", P, D,
                   Unit_Nmm_To_kNm(m.M_pl));
    }
}

// M_f,Rd = min(A_f1, A_f2) (h - (t_fo + t_fu)/2) f_y / gamma_M0, reduced by
// f_N,f for an axial force.
void Flange_Moment(const Run &r, const Xsect_Rec &Z, double N, bool detailed, Interaction_Moments &m)
{
    FILE *out = r.out;
    const char *P = doc_message_prefix, *D = doc_multiply_sign;
    const double g0 = r.gamma_M0, f_y = r.X->matl.f_y;
    const double A_f1 = Z.b_fo * Z.t_fo, A_f2 = Z.b_fu * Z.t_fu;
    m.M_f = std::min(A_f1, A_f2) * (Z.h - 0.5 * (Z.t_fo + Z.t_fu)) * f_y / g0;
    if (detailed) {
        Doc_Printf(out,
                   "%sM╬\\f,Rd╬r = min(A╬\\f1╬r,A╬\\f2╬r)%s(h-(t╬\\fo╬r+t╬\\fu╬r)/2)%sf╬\\y╬r/└╬\\M0╬r = "
                   "%.2lf kNm",
                   P, D, D, Unit_Nmm_To_kNm(m.M_f));
        Doc_Printf(
            out, ",  A╬\\f1╬r = b╬\\fo╬r%st╬\\fo╬r = %.2lf cm²,  A╬\\f2╬r = b╬\\fu╬r%st╬\\fu╬r = %.2lf cm²\n",
            D, Unit_mm2_To_cm2(A_f1), D, Unit_mm2_To_cm2(A_f2));
    }
    if (!(N > 0.1)) return;
    const double n_f = N * g0 / ((A_f1 + A_f2) * f_y);
    double f_N_f;
    if (n_f <= 1.0) {
        f_N_f = 1.0 - n_f;
        if (n_f > 0.0) {
            m.M_f *= f_N_f;
            m.M_f_reduced = true;
        }
    } else {
        f_N_f = 0.0;
        m.M_f = 0.0;
        m.M_f_reduced = true;
    }
    if (detailed) {
        Doc_Printf(out,
                   "%sN╬\\Ed╬r > 0: f╬\\N,f╬r = 1 - N╬\\Ed╬r/((A╬\\f1╬r+A╬\\f2╬r)%sf╬\\y╬r/└╬\\M0╬r) "
                   "= %.3lf  %s  1",
                   P, D, f_N_f,
                   Nachweis_Condition(f_N_f, NACHWEIS_AT_MOST, 1.0, NACHWEIS_TOLERANCE_NONE).relation);
        Doc_Printf(out, "  ê M╬\\f,Rd╬r = M╬\\f,Rd╬r%sf╬\\N,f╬r = %.2lf kNm\n", D, Unit_Nmm_To_kNm(m.M_f));
    }
}

// eta_1 = M_Ed / M_pl,Rd and its limit eta_1,lim = M_f,Rd / M_pl,Rd on the
// section with the effective flanges; false when eta_1 stays below the limit
// and no interaction is needed.
bool Bending_Ratios(const Run &r, double N, double M, double &eta_1, double &eta_1_lim)
{
    FILE *out = r.out;
    const char *P = doc_message_prefix;
    // The plastic moment of the effective flanges with the whole web.
    Xsect_Rec Z;
    Xsect_Copy(r.X, &Z);
    Z.source = XSECT_SOURCE_PARAM;
    if (r.b_fo_eff > 0.001) Z.b_fo = r.b_fo_eff;
    if (r.b_fu_eff > 0.001) Z.b_fu = r.b_fu_eff;
    const int old_flag = xsect_plastic_moduli_flag;
    Xsect_Set_Plastic_Moduli_Flag(1);
    Xsect_Complete_Values(&Z); // same thicknesses and grade as the completed section
    Xsect_Set_Plastic_Moduli_Flag(old_flag);
    const bool detailed = out && r.level >= 2;
    Interaction_Moments m;
    Plastic_Moment(r, Z, N, detailed, m);
    Flange_Moment(r, Z, N, detailed, m);
    eta_1 = std::fabs(M) / m.M_pl;
    eta_1_lim = m.M_f / m.M_pl;
    // The interaction is needed unless eta_1 stays below its limit.
    const Nachweis_Condition_Rec needed =
        Nachweis_Condition(eta_1, NACHWEIS_AT_LEAST, eta_1_lim, NACHWEIS_TOLERANCE_NONE);
    if (out) {
        Doc_Printf(out,
                   "%sAusnutzung aus Plattenbeulen ┴╬\\1╬r = M╬\\Ed╬r/M╬\\pl,Rd╬r = %.3lf  %s  ┴╬\\1,lim╬r = "
                   "M╬\\f,Rd╬r/M╬\\pl,Rd╬r = %.3lf\n",
                   P, eta_1, needed.relation, eta_1_lim);
        if (r.level == 1) {
            Doc_Printf(out, "%s  mit M╬\\pl,Rd╬r = %.1lf kNm", P, Unit_Nmm_To_kNm(m.M_pl));
            if (m.M_pl_reduced) {
                Doc_Printf(out, " (einschl. Normalkraft)");
            } else if (N > 0.1) {
                Doc_Printf(out, " (ohne Normalkraft");
                if (m.N_c_lim > 0.1) Doc_Printf(out, ", da N╬\\Ed╬r < %.2lf kN", Unit_N_To_kN(m.N_c_lim));
                Doc_Printf(out, ")");
            }
            Doc_Printf(out, ",  M╬\\f,Rd╬r = %.1lf kNm %s\n", Unit_Nmm_To_kNm(m.M_f),
                       m.M_f_reduced ? " (einschl. Normalkraft)" : "");
        }
    }
    // Only an eta_1 below its limit (a number) spares the interaction.
    if (needed.side >= 0) return true;
    if (out) {
        Doc_Printf(out, "%s", P);
        if (r.level <= 0)
            Doc_Printf(out, "┴╬\\1╬r = %.3lf  %s  ┴╬\\1,lim╬r = %.3lf  ê  ", eta_1, needed.relation,
                       eta_1_lim);
        Doc_Printf(out, "Nachweis nicht erforderlich %s\n", Doc_Get_Mark_Violet());
    }
    return false;
}

// Interaction of bending and shear buckling (EN 1993-1-5 7.1): needed when
// eta_3 = V_Ed/V_bw,Rd exceeds 0.5 and M_Ed exceeds the flanges' M_f,Rd.
void Interaction(Run &r, double N, double M, double V)
{
    FILE *out = r.out;
    const char *P = doc_message_prefix, *D = doc_multiply_sign;
    const double eta_3 = std::fabs(V) / r.V_bw;
    if (eta_3 <= 0.501) {
        if (out && r.level >= 1)
            Doc_Printf(
                out,
                "%s╬_Interaktion╬r nicht erforderlich, da Ausnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = "
                "V╬\\Ed╬r/V╬\\bw,Rd╬r = %.3lf  ¾  0.5 %s\n",
                P, eta_3, Doc_Get_Mark_Violet());
        return;
    }
    if (out) {
        Doc_Printf(out, "%s╬_Interaktion\n", P);
        if (r.level >= 1)
            Doc_Printf(
                out,
                "%sAusnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd╬r = %.3lf  >  0.5\n", P,
                eta_3);
    }
    double eta_1, eta_1_lim;
    if (r.sigma_1 < 0.001 && r.sigma_2 < 0.001) {
        eta_1 = r.U_p;
        eta_1_lim = 0.0;
        if (out)
            Doc_Printf(out, "%sAusnutzung aus Plattenbeulen ┴╬\\1╬r = %.3lf  (┴╬\\1,lim╬r = 0)\n", P, eta_1);
        if (eta_1 < 0.0) {
            if (out) Doc_Printf(out, "%sNachweis nicht erforderlich %s\n", P, Doc_Get_Mark_Violet());
            return;
        }
    } else if (!Bending_Ratios(r, N, M, eta_1, eta_1_lim)) {
        return;
    }
    const double U_i =
        Nachweis_Round_U(eta_1 + (1.0 - eta_1_lim) * (2.0 * eta_3 - 1.0) * (2.0 * eta_3 - 1.0));
    r.U_max = Nachweis_Max_U(r.U_max, U_i);
    if (out) {
        Doc_Printf(out, "%sNachweis: ┴╬\\1╬r + (1-┴╬\\1,lim╬r)%s(2%s┴╬\\3╬r-1)²", P, D, D);
        Print_U_Line(out, U_i);
    }
}

} // namespace

double Joint_Buckling_Stress_At(const Xsect_Rec *s, double N, double M, double z)
{
    return N / s->A + M * (z - s->z_s) / s->I_y;
}

void Joint_Buckling_Add_Web_Plates(Xsect_Rec *X, int n_s, double t_s, FILE *out, int level)
{
    if (n_s < 1) return;
    X->t_w += n_s * (t_s >= 0.001 ? t_s : X->t_w) / 2.0;
    Xsect_Complete_Values(X); // the values come before the grade check, which the section passed
    if (out && level >= 2)
        Doc_Printf(
            out,
            "%sAnordnung von %d Stegblech(en): Vergrößerung der Stegdicke auf t╬\\w╬r = %.1lf mm (analog Gk "
            "2: út╬\\w╬r = n╬\\s╬r%st╬\\s╬r/2)\n",
            doc_message_prefix, n_s, X->t_w, doc_multiply_sign);
}

bool Joint_Buckling_No_Risk(const Xsect_Rec *X, double N, double M, double V, FILE *out, int level)
{
    const double sigma_o = Joint_Buckling_Stress_At(X, N, M, 0.5 * X->t_fo);
    const double sigma_u = Joint_Buckling_Stress_At(X, N, M, X->h - 0.5 * X->t_fu);
    const double tau = std::fabs(V) / X->A_vz;
    if (!(sigma_o < 0.001 && sigma_u < 0.001 && tau < 0.001)) return false;
    if (out) {
        Doc_Printf(out,
                   "%sSpannungen ╠╬\\o╬r = %.1lf N/mm²,  ╠╬\\u╬r = %.1lf N/mm²,  Í = %.1lf N/mm²  ê  keine "
                   "Beulgefahr %s\n",
                   doc_message_prefix, sigma_o, sigma_u, tau, Doc_Get_Mark_Violet());
        if (level >= 1) Doc_Add_Space(0.3);
    }
    return true;
}

namespace {

// The web checked as a plate on the section with the effective flanges: that
// section, the web's effective width and the parts of its compressed zone.
struct Web_Panel {
    Xsect_Rec Y;
    double w_e = 0.0, b_e1 = 0.0, b_t = 0.0;
};

// The web: its edge stresses on the section with the effective flanges.
void Check_Web_Panel(Run &r, double N, double M, double a, Web_Panel &p)
{
    const Xsect_Rec &X = *r.X;
    FILE *out = r.out;
    if (out) {
        Doc_Printf(out, "%sSteg: ", doc_message_prefix);
        if (r.level >= 1) {
            Doc_Printf(out, "\n");
            Indent(0.3);
        }
    }
    const bool reduced = r.b_fo_eff < X.b_fo - 0.001 || r.b_fu_eff < X.b_fu - 0.001;
    if (reduced)
        Copy_With_Flanges(X, r.b_fo_eff, r.b_fu_eff, p.Y);
    else
        Xsect_Copy(&X, &p.Y);
    // The force N stays at the centroid of the gross section: about the
    // centroid of the effective one it adds N·(z_s,X - z_s,Y) to M
    // (EN 1993-1-5 4.3 (3)).
    const double M_Y = M + N * (X.z_s - p.Y.z_s);
    r.sigma_1 = Stress_At(p.Y, N, M_Y, X.t_fo + r.r_o);
    r.sigma_2 = Stress_At(p.Y, N, M_Y, X.h - X.t_fu - r.r_u);
    const Plate_Rec web = Section_Plate(X, X.t_w, X.d_w, a);
    p.w_e = Buckle_Check_Plate_Panel(&web, 2, 0.0, 1, r.sigma_2, r.sigma_1, a / X.d_w < 0.999, r.gamma_M0,
                                     &p.b_e1, &p.b_t, out, r.level);
}

// The compressed flange: 0 top, 1 bottom, -1 none; with both edges in
// compression the higher stress, at equal stresses the smaller flange.
int Compression_Flange(const Run &r)
{
    const Xsect_Rec &X = *r.X;
    if (r.sigma_1 > 0.001 && r.sigma_2 > 0.001) {
        if (std::fabs(r.sigma_1 - r.sigma_2) < 0.001)
            return r.b_fo_eff * X.t_fo <= r.b_fu_eff * X.t_fu ? 0 : 1;
        return r.sigma_1 > r.sigma_2 ? 0 : 1;
    }
    if (r.sigma_1 > 0.001) return 0;
    if (r.sigma_2 > 0.001) return 1;
    return -1;
}

// Flange-induced web buckling (EN 1993-1-5 8): h_w/t_w <= k E/f_yf (A_w/A_fc)^1/2.
void Flange_Induced_Buckling(Run &r, bool ok, double N, double M)
{
    const Xsect_Rec &X = *r.X;
    FILE *out = r.out;
    const int level = r.level;
    const char *P = doc_message_prefix, *D = doc_multiply_sign;
    if (out) {
        Doc_Printf(out, "%sflanschinduziertes Stegbeulen: ", P);
        if (level >= 1) Doc_Printf(out, "\n");
    }
    const int q = Xsect_Classify_Profile(&X, {.N = -N, .M_y = -M}, r.gamma_M0, 1, 0, nullptr, nullptr,
                                         nullptr, 0, nullptr, nullptr, 0, nullptr);
    const double k = q <= 2 ? 0.55 : q == 3 ? 0.4 : 0.3;
    const double h_w = X.h - X.t_fo - X.t_fu, A_w = h_w * X.t_w;
    int compression_flange = -1; // 0 top, 1 bottom
    if (!ok || q < 1 || q > 4) {
        Nachweis_Red_Line(out, NACHWEIS_RED_CALC, "Querschnittsklasse nicht ermittelbar");
        r.failed = true;
    } else {
        compression_flange = Compression_Flange(r);
        if (compression_flange < 0) {
            Nachweis_Red_Line(out, NACHWEIS_RED_CALC, "kein Druckflansch vorhanden");
            r.failed = true;
        }
    }
    if (r.failed) return;
    const double A_fc = compression_flange == 0 ? r.b_fo_eff * X.t_fo : r.b_fu_eff * X.t_fu;
    const double L = k * X.matl.E / X.matl.f_y * std::sqrt(A_w / A_fc);
    double ratio = h_w / X.t_w;
    // A ratio within the tolerance above its limit is shown as the limit.
    const Nachweis_Condition_Rec slender =
        Nachweis_Condition(ratio, NACHWEIS_AT_MOST, L, NACHWEIS_TOLERANCE_FINE);
    if (slender.side == 0 && ratio > L) ratio = L;
    const bool kept = slender.ok;
    if (out) {
        if (level >= 1) Doc_Printf(out, "%s", P);
        Doc_Printf(out, "h╬\\w╬r/t╬\\w╬r = %.2lf  %s  k%sE/f╬\\yf╬r%s(A╬\\w╬r/A╬\\fc╬r)╬/1/2╬r = %.2lf  %s╬r",
                   ratio, slender.relation, D, D, L, Nachweis_Verdict(out, kept));
        if (level <= 0) {
            Doc_Printf(out, "\n");
        } else {
            Doc_Printf(out, "  mit k = %.2lf", k);
            if (level >= 2) Doc_Printf(out, " für Q-Klasse %d,\n%s  h╬\\w╬r = %.1lf mm,", q, P, h_w);
            Doc_Printf(out, "  A╬\\w╬r = %.2lf cm²,  A╬\\fc╬r = %.2lf cm²\n", Unit_mm2_To_cm2(A_w),
                       Unit_mm2_To_cm2(A_fc));
        }
    }
    if (!kept) {
        Nachweis_Red_Line(out, NACHWEIS_RED_CALC,
                          "flanschinduziertes Stegbeulen kann nicht ausgeschlossen werden");
        r.failed = true;
    }
}

// The effective cross section: Y less the part of the web's compressed zone
// that is not effective, with its resistances.
struct Effective_Section {
    double ell, z_h, A_eff, z_eff, I_eff, W_eff, N_Rd, M_Rd;
};

Effective_Section Calc_Effective_Section(const Run &r, const Web_Panel &p)
{
    const Xsect_Rec &Y = p.Y;
    Effective_Section e{};
    e.ell = std::max(0.0, Y.d_w - p.b_t - p.w_e);
    const double ell = e.ell;
    const bool bottom_compressed = r.sigma_1 <= r.sigma_2;
    e.z_h =
        bottom_compressed ? Y.h - Y.t_fu - r.r_u - p.b_e1 - 0.5 * ell : Y.t_fo + p.b_e1 + r.r_o + 0.5 * ell;
    const double dA = Y.t_w * ell;
    e.A_eff = Y.A - dA;
    e.z_eff = (Y.A * Y.z_s - dA * e.z_h) / e.A_eff;
    // Second moment about the axis of the effective section itself.
    e.I_eff = Y.I_y - Y.t_w * ell * ell * ell / 12.0 - dA * (Y.z_s - e.z_h) * (Y.z_s - e.z_h) -
              e.A_eff * (e.z_eff - Y.z_s) * (e.z_eff - Y.z_s);
    e.W_eff = bottom_compressed ? e.I_eff / (Y.h - e.z_eff) : e.I_eff / e.z_eff;
    const double f_y = r.X->matl.f_y;
    e.N_Rd = e.A_eff * f_y / r.gamma_M0;
    e.M_Rd = e.W_eff * f_y / r.gamma_M0;
    return e;
}

// The values of the effective section and its resistances, with its sketch.
void Print_Effective_Section(const Run &r, const Web_Panel &p, const Effective_Section &e, bool sketch)
{
    FILE *out = r.out;
    const int level = r.level;
    const char *P = doc_message_prefix, *D = doc_multiply_sign;
    if (sketch) {
        Doc_End_Paragraph(out);
        OLI_storeYPosition(out, 1);
        OLI_reserveSpaceCM(out, 5.0);
    }
    Doc_Printf(out, "%s", P);
    if (level >= 1) {
        Doc_Printf(out, "Traglasten bezogen auf den reduzierten Querschnitt:\n");
        Indent(0.3);
        Doc_Printf(out, "%sSchwerpunktabstand von oben z╬\\s,eff╬r = %.1lf mm\n", P, e.z_eff);
        if (e.A_eff > 0.001) {
            Doc_Printf(out, "%sQuerschnittsfläche A╬\\eff╬r = %.2lf cm²\n", P, Unit_mm2_To_cm2(e.A_eff));
            Doc_Printf(out, "%sFlächenträgheitsmoment I╬\\y,eff╬r = %.2lf cm╬/4╬r\n", P,
                       Unit_mm4_To_cm4(e.I_eff));
            Doc_Printf(out, "%selastisches Widerstandsmoment W╬\\y,eff╬r = %.2lf cm·\n", P,
                       Unit_mm3_To_cm3(e.W_eff));
        }
        const double tab = 11.0;
        Doc_Set_Tabs(2, nullptr, &tab, 1);
        Doc_Printf(out, "%sTraglasten ╬t", P);
    }
    if (e.N_Rd > 0.001)
        Doc_Printf(out, "N╬\\Rd╬r = (f╬\\y╬r%sA╬\\eff╬r) / └╬\\M0╬r = %.2lf kN", D, Unit_N_To_kN(e.N_Rd));
    if (e.N_Rd > 0.001 && e.M_Rd > 0.001) {
        if (sketch)
            Doc_Printf(out, "\n%s╬t", P);
        else
            Doc_Printf(out, ",  ");
    }
    if (e.M_Rd > 0.001)
        Doc_Printf(out, "M╬\\Rd╬r = (f╬\\y╬r%sW╬\\eff╬r) / └╬\\M0╬r = %.2lf kNm", D, Unit_Nmm_To_kNm(e.M_Rd));
    Doc_Printf(out, "\n");
    if (level >= 1) Doc_Clear_Tabs();
    if (sketch) {
        const Sketch_Zone zone{e.z_h, e.ell, e.z_eff};
        Draw_Effective_Section(r, p.Y, zone);
        if (r.detailed) Indent(0.3);
    }
}

// N_Ed/N_Rd + M_Ed/M_Rd on the effective section.
void Check_Effective_Section(Run &r, const Effective_Section &e, double N, double M)
{
    FILE *out = r.out;
    if (!(e.N_Rd > 0.001 || e.M_Rd > 0.001)) return;
    // N acts at the gross centroid: its shift to the effective one adds
    // N·e_N to the moment (EN 1993-1-5 4.6 (1)).
    const double M_eff = M + N * (r.X->z_s - e.z_eff);
    // A normal force of either sign counts by its size: a force
    // of the other sign never lowers the bending part's share.
    const double u_N = e.N_Rd > 0.001 ? std::fabs(N) / e.N_Rd : 0.0;
    const double u_M = e.M_Rd > 0.001 ? std::fabs(M_eff) / e.M_Rd : 0.0;
    r.U_p = Nachweis_Round_U(u_N + u_M);
    r.U_max = Nachweis_Max_U(r.U_max, r.U_p);
    if (!out) return;
    const bool has_N = std::fabs(N) > 0.001, has_M = std::fabs(M_eff) > 0.001;
    Doc_Printf(out, "%sNachweis: ", doc_message_prefix);
    if (has_N) Doc_Printf(out, "N╬\\Ed╬r/N╬\\Rd╬r");
    if (has_N && has_M) Doc_Printf(out, "+");
    if (has_M) Doc_Printf(out, "M╬\\Ed╬r/M╬\\Rd╬r");
    if (has_N && has_M && r.level >= 1) Doc_Printf(out, " = %.3lf + %.3lf", u_N, u_M);
    Print_U_Line(out, r.U_p);
}

// Plate buckling: the effective flanges, the web, flange-induced buckling and
// the check on the effective cross section.
void Plate_Buckling(Run &r, double N, double M, double a, int sketches)
{
    FILE *out = r.out;
    if (out) Doc_Printf(out, "%s╬_Plattenbeulen\n", doc_message_prefix);
    bool ok = Effective_Flanges(r, N, M, a);
    Web_Panel p;
    Check_Web_Panel(r, N, M, a, p);
    if (p.w_e < 0.001) ok = false;
    Flange_Induced_Buckling(r, ok, N, M);
    if (out && r.level >= 1) Indent(-0.3);
    if (r.failed) return;
    const Effective_Section e = Calc_Effective_Section(r, p);
    const double indent = Doc_Get_Left_Indent();
    if (out) Print_Effective_Section(r, p, e, sketches && r.level >= 1);
    Check_Effective_Section(r, e, N, M);
    if (out) Doc_Set_Left_Indent(indent);
}

// Shear buckling (EN 1993-1-5 5); one web plate counts.
void Shear_Buckling(Run &r, int n_s, double t_w, double N, double M, double V, double a)
{
    Xsect_Rec &X = *r.X;
    FILE *out = r.out;
    const char *P = doc_message_prefix;
    if (out) Doc_Printf(out, "%s╬_Schubbeulen\n", P);
    if (n_s >= 1) {
        X.t_w = t_w;
        Xsect_Complete_Values(&X); // the values come before the grade check, which the section passed
        if (r.detailed)
            Doc_Printf(out,
                       "%sAnordnung eines Stegblechs: Vergrößerung der Stegdicke auf t╬\\w╬r = %.1lf "
                       "mm (analog "
                       "Gk 1: út╬\\w╬r = t╬\\s╬r)\n",
                       P, X.t_w);
    }
    const double h_w = X.h - X.t_fo - X.t_fu;
    const Plate_Rec web = Section_Plate(X, X.t_w, h_w, a);
    const Plate_Rec top = Section_Plate(X, X.t_fo, X.b_fo, a);
    const Plate_Rec bottom = Section_Plate(X, X.t_fu, X.b_fu, a);
    const double V_b_Rd =
        Buckle_Calc_Shear_Resistance(&web, &top, X.z_s - 0.5 * X.t_fo, &bottom, X.h - X.z_s - 0.5 * X.t_fu, 1,
                                     N, M, r.gamma_M0, r.gamma_M1, &r.V_bw, out, r.level);
    if (!(V_b_Rd > 0.001)) return;
    r.U_v = Nachweis_Round_U(std::fabs(V) / V_b_Rd);
    r.U_max = Nachweis_Max_U(r.U_max, r.U_v);
    if (out) {
        Doc_Printf(out, "%sNachweis: V╬\\Ed╬r/V╬\\b,Rd╬r", P);
        Print_U_Line(out, r.U_v);
    }
}

} // namespace

int Joint_Web_Buckling_Effective_Section(Xsect_Rec *X_in, int n_s, int plate_relevant, double t_s, double a,
                                         double N, double M, double V, double gamma_M0, double gamma_M1,
                                         int shear_relevant, double *u, FILE *out, int level, int sketches)
{
    if (u) *u = 0.0;
    if (!X_in) return 1;
    Xsect_Rec &X = *X_in;
    const char *P = doc_message_prefix;
    Run r{&X, out, level, out && level >= 2, gamma_M0, gamma_M1};
    const double t_w0 = X.t_w;
    const double t_s1 = t_s >= 0.001 ? t_s : t_w0;
    if (r.detailed) Doc_Printf(out, "%s╬HVerfahren der wirksamen Querschnittsflächen\n", P);
    Joint_Buckling_Add_Web_Plates(&X, n_s, t_s, out, level);
    r.r_o = X.rolled ? X.r : X.a_o * SQRT2;
    r.r_u = X.rolled ? X.r : X.a_u * SQRT2;

    if (!Joint_Buckling_No_Risk(&X, N, M, V, out, level)) {
        if (r.detailed) Doc_Printf(out, "%sAnnahme: Schubverzerrungen können vernachlässigt werden.\n", P);
        if (plate_relevant) Plate_Buckling(r, N, M, a, sketches);
        if (shear_relevant) Shear_Buckling(r, n_s, t_w0 + t_s1, N, M, V, a);
    }
    if (r.U_v > 0.001 && r.U_p > 0.001) Interaction(r, N, M, V);

    double U = r.U_max;
    if (r.failed) U = -1.0;
    if (u) *u = U;
    if (n_s >= 1) {
        X.t_w = t_w0;
        Xsect_Complete_Values(&X); // puts back the section the caller completed
    }
    return r.failed || Nachweis_U_Failed(U) ? 1 : 0;
}
