// Values of a joint side that several basic components share, computed
// before a component's record is filled: the transformation parameter beta_j
// (EN 1993-1-8 5.3), the column stiffeners at the beam flanges, the
// longitudinal compressive stresses in the column web and the beam web, the
// cross-section class of the beam and V_Ed for the moment-shear interaction;
// and the stiffener lines of a two-sided joint.
#include <algorithm>
#include <cmath>

#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/resistance/komp_reihe.h"
#include "stahl_ec3/anschluss/stiffness/steif.h"
#include "stahl_ec3/anschluss/stiffness/steif_intern.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/sections/xsectclass.h"

namespace {

// Fills the fields of B.comp that a component's calculation reads. Joint_Prepare_Side_Values
// decides by the component number which of them are needed: Beta and Stiffener_Flag serve the
// column components, Web_Stress the column web and the beam web, and section class and shear force
// the beam components. A field that the given component does not need is left as it is, so the
// values must be reset before a new run. The two functions at the end work on the geometry alone
// and write no results.
constexpr double DEG = 0.017453292519943295;
constexpr double SQRT2 = 1.4142135623730951;

// The other side's lever arm between its flange centres, from the values of
// its section that the side block carries; 0 when there is no other side.
double Other_Lever_Arm(const Joint_Result_Side_Rec &B)
{
    // Half of each flange is taken off the height: h2 = 300 mm with two flanges of 15 mm gives 285
    // mm.
    return B.h2 > 0.001 ? B.h2 - 0.5 * (B.t_fo2 + B.t_fu2) : 0.0;
}

void Beta(const Joint_Geom_Rec &G, int side, Joint_Result_Side_Rec &B, FILE *f, int detail)
{
    const Joint_Side_Rec &S = G.side[side];
    const char *P = doc_message_prefix;
    const bool print = f && detail > 0;
    // A preset value wins over the calculation. A preset below 0.001 counts as not given, so a
    // parameter of 0 cannot be forced this way.
    if (S.beta_j >= 0.001) {
        B.comp.beta_j = S.beta_j;
        if (print) Doc_Printf(f, "%sÜbertragungsparameter ╗╬\\j╬r = %.2lf (Vorgabewert)\n", P, S.beta_j);
        return;
    }
    double M1 = B.m_b_joint, M2 = B.m_b2_joint;
    double z1 = Joint_Calc_Lever_Arm(&G, side, &B, nullptr, nullptr, nullptr, 0);
    double z2 = Other_Lever_Arm(B);
    double beta;
    if (std::fabs(M1) > 0.001 || std::fabs(M2) > 0.001) {
        double r = 1.0;
        bool both = false;
        if (std::fabs(M1) >= 0.1) {
            if (std::fabs(M2) <= 0.1) {
                beta = 1.0;
            } else {
                both = true;
                // The lever arms turn the moments into flange forces. If the other side has no
                // usable lever arm, the ratio 1 compares the moments directly and avoids a
                // division by zero.
                r = z2 <= 0.001 ? 1.0 : z1 / z2;
                // Equal arms with M1 = 100 and M2 = 50 kNm give 0.5, two equal moments give 0 and
                // opposite ones 2. With z1 = 400 and z2 = 200 mm the first case becomes |1 - 0.5 ·
                // 2| = 0. M1 cannot be near zero here because of the outer test.
                beta = std::fabs(1.0 - (M2 / M1) * r);
                // Results within 0.001 of 0, 1 or 2 are set to that value, so rounding does not
                // decide cases that later tests compare with a limit. The same step caps the
                // parameter at 2.
                if (beta < 0.001) beta = 0.0;
                if (beta > 1.999) beta = 2.0;
                if (std::fabs(beta - 1.0) <= 0.001) beta = 1.0;
            }
        } else {
            // The second moment takes the place of the first.
            M1 = M2;
            // With M1 practically zero the quotient M2/M1 is unusable. The side is treated as
            // loaded by one moment, which gives 1, or 0 if that moment is below 0.1 Nmm too.
            M2 = 0.0;
            z2 = 0.0;
            beta = std::fabs(M1) >= 0.1 ? 1.0 : 0.0;
        }
        if (print) {
            // The ratio of the arms enters beta in any case but is printed just when it differs
            // from 1 by more than 0.1.
            const bool arms = both && std::fabs(r - 1.0) > 0.1;
            Doc_Printf(f, "%sÜbertragungsparameter (EC 3-1-8, 5.3(9)) ╗╬\\j╬r", P);
            if (both) {
                Doc_Printf(f, " = |1 - M╬\\j2╬r/M╬\\j1╬r");
                if (arms) Doc_Printf(f, "%sz╬\\1╬r/z╬\\2╬r", doc_multiply_sign);
                Doc_Printf(f, "|");
            }
            Doc_Printf(f, " = %.2lf ¾ 2", beta);
            if (both) {
                if (arms) Doc_Printf(f, "\n%s", P);
                Doc_Printf(f, "  für M╬\\j1╬r = %.2lf kNm,  M╬\\j2╬r = %.2lf kNm", Unit_Nmm_To_kNm(M1),
                           Unit_Nmm_To_kNm(M2));
                if (arms) Doc_Printf(f, ",  z╬\\1╬r = %.1lf mm,  z╬\\2╬r = %.1lf mm", z1, z2);
            } else if (std::fabs(M1) >= 0.1) {
                Doc_Printf(f, "  für M╬\\j1╬r = %.2lf kNm (M╬\\j2╬r = 0)", Unit_Nmm_To_kNm(M1));
            } else {
                Doc_Printf(f, "  für M╬\\j1╬r = M╬\\j2╬r = 0");
            }
            Doc_Printf(f, "\n");
        }
    } else {
        // Both joint moments vanish: Table 5.4 by the side's own moment.
        beta = std::fabs(B.m_d) >= 0.1 ? 1.0 : 0.0;
        if (print) {
            Doc_Printf(f, "%sÜbertragungsparameter (Tabelle 5.4) ╗╬\\j╬r = %.1lf", P, beta);
            Doc_Printf(f, "  für  ");
            if (beta > 0.0)
                Doc_Printf(f, "M╬\\1╬r = %.2lf kNm (M╬\\2╬r = 0)", Unit_Nmm_To_kNm(B.m_d));
            else
                Doc_Printf(f, "M╬\\1╬r = M╬\\2╬r = 0");
            Doc_Printf(f, "\n");
        }
    }
    B.comp.beta_j = beta;
}

// Column stiffeners at the flange(s) the component needs (step 2).
void Stiffener_Flag(int component, const Joint_Geom_Rec &G, int side, Joint_Result_Side_Rec &B, FILE *f,
                    int detail)
{
    const Joint_Side_Rec &S = G.side[side];
    const double t_s = G.col_stiffener.t;
    if (Comp_Is_In_Range_0_2_5(t_s)) return;
    // A stiffener counts as lying at a flange within three times its thickness, so 10 mm allows 30
    // mm. Without a usable thickness the mean flange thickness takes its place.
    const double tol = t_s <= 0.1 ? 3.0 * 0.5 * (S.section.t_fo + S.section.t_fu) : 3.0 * t_s;
    const Xsect_Rec &js = S.joint_section;
    double alpha = 0.0;
    if (S.conn_type == JOINT_CONN_END_PLATE) {
        if (S.haunched)
            alpha = S.haunch_incl_deg;
        else if (S.inclined)
            alpha = S.incl_deg;
    }
    // An inclined connection shifts the lower flange line across the thickness of the end plate: t
    // = 20 mm at 10° gives about 3.5 mm. The inclination of a haunch takes precedence over that of
    // the beam.
    const double delta = S.conn_type == JOINT_CONN_END_PLATE ? S.end_plate.t * std::tan(alpha * DEG) : 0.0;
    const double off = side == 0 ? 0.0 : G.side_offset;
    const double r_t = side == 0 ? js.t_fo : off + js.t_fo / 2;
    const double r_b = js.h + off - js.t_fu / 2 + delta;
    const double y = G.col_value, d_st = G.col_stiffener_dist;
    // Each flange can be met by the main stiffener line or by its separately offset line. These
    // are the same four positions that Joint_Get_Stiffener_Lines returns.
    const bool top = std::fabs(y - r_t) < tol || std::fabs(y + G.col_stiffener_d_o - r_t) < tol;
    const bool bottom = std::fabs(y + d_st - r_b) < tol || std::fabs(y + G.col_stiffener_d_u - r_b) < tol;
    const bool mirrored = B.mirrored != 0;
    bool hit;
    // The web panel needs stiffeners at both flanges. Component 2 looks at the compression flange,
    // the bottom one unless the model is mirrored, and components 3 and 4 look at the opposite
    // flange.
    if (component == 1)
        hit = top && bottom;
    else if (component == 2)
        hit = mirrored ? top : bottom;
    else
        hit = mirrored ? bottom : top;
    if (hit) B.comp.col_stiffener_flag = 1;
    if (component == 1 && B.comp.col_stiffener_flag && !G.col_stiffener_full) {
        if (f && detail > 0)
            Doc_Printf(
                f,
                "%sStegsteifen können nur als zwischenliegende Quersteifen zur Tragfähigkeit beitragen  ê  "
                "nicht wirksam !\n",
                doc_message_prefix);
        B.comp.col_stiffener_flag = 0;
    }
}

// Compression is positive. N = 200 kN on 100 cm² gives 20 N/mm², M = 50 kNm on W = 1000 cm³ gives
// 50, together 70 N/mm². A total in tension returns 0, and a missing area or lever arm drops its
// term. W is handed back for the report.
double Web_Stress(double N, double A, double M, double I, double z, double *W)
{
    *W = z > 0.001 ? I / z : 0.0;
    double s = (A > 0.001 ? N / A : 0.0) + (*W > 0.001 ? M / *W : 0.0);
    return s <= 0.001 ? 0.0 : s;
}

// The forces text must take two doubles (kN, cm²) and the moment text three (kNm, cm³, mm). Both
// are used from detail 2 on; detail 1 prints the stress alone.
void Print_Web_Stress(FILE *f, int detail, double sigma, const char *what, const char *formula,
                      const char *forces, const char *moment, double N, double A, double M, double W,
                      double z)
{
    if (!f || detail <= 0 || sigma <= 0.001) return;
    const char *P = doc_message_prefix;
    Doc_Printf(f, "%s%s", P, what);
    if (detail == 1) {
        Doc_Printf(f, " = %.2lf N/mm²", sigma);
    } else {
        Doc_Printf(f, "%s", formula);
        Doc_Printf(f, " = %.2lf N/mm²", sigma);
        Doc_Printf(f, "\n%s", P);
        Doc_Printf(f, forces, Unit_N_To_kN(N), Unit_mm2_To_cm2(A));
        Doc_Printf(f, moment, Unit_Nmm_To_kNm(M), Unit_mm3_To_cm3(W), z);
    }
    Doc_Printf(f, "\n");
}

} // namespace

void Joint_Prepare_Side_Values(int component, const Joint_Rec *joint, int side, Joint_Result_Side_Rec &B,
                               FILE *f, int detail)
{
    const Joint_Geom_Rec &G = joint->geom;
    const Joint_Side_Rec &S = G.side[side];
    const char *P = doc_message_prefix;
    const bool diag = Joint_Has_Diag_Stiffeners(G);
    // Diagonal stiffeners take the web panel out of the calculation with beta_j, so component 1
    // then needs neither the parameter nor the stiffener flag.
    const bool beta_needed = (component == 1 && !diag) || component == 2 || component == 3;
    if (beta_needed) Beta(G, side, B, f, detail);
    const bool stiff_needed = (component == 1 && !diag) || component == 2 ||
                              (component == 3 && S.conn_type == JOINT_CONN_WELDED) || component == 4;
    if (stiff_needed && G.col_stiffeners > 0) Stiffener_Flag(component, G, side, B, f, detail);
    if (component == 2) {
        const Xsect_Rec &c = G.column;
        double W = 0.0;
        const double z = c.d_w / 2;
        B.comp.sigma_com_col = Web_Stress(B.n_c, c.A, B.m_c, c.I_y, z, &W);
        Print_Web_Stress(
            f, detail, B.comp.sigma_com_col, "Längsdruckspannung im Stützensteg ╠╬\\com,Ed╬r",
            " = N╬\\c╬r/A╬\\c╬r + M╬\\c╬r/W╬\\w,c╬r", "  N╬\\c╬r = %.1lf kN,  A╬\\c╬r = %.1lf cm²",
            ",  M╬\\c╬r = %.1lf kNm,  W╬\\w,c╬r = I╬\\y,c╬r/z╬\\w,c╬r = %.1lf cm·,  z╬\\w,c╬r = %.1lf mm\n",
            B.n_c, c.A, B.m_c, W, z);
    }
    const Joint_Side_Rec &M = B.model ? B.model->side : S;
    if (component == 20) {
        const Xsect_Rec &x = M.section;
        const double s = x.rolled ? x.r : SQRT2 * x.a_u;
        // The stress is taken where the straight part of the web ends above the bottom flange, so
        // the root radius or the weld leg is taken off: h = 400, z_s = 200, t_fu = 13.5 and r = 21
        // mm give 165.5 mm. A weld of a = 5 mm takes about 7.1 mm instead of r.
        const double z = x.h - x.z_s - x.t_fu - s;
        double W = 0.0;
        B.comp.sigma_com_beam = Web_Stress(B.n_vd, x.A, B.m_vd, x.I_y, z, &W);
        Print_Web_Stress(
            f, detail, B.comp.sigma_com_beam, "Längsdruckspannung im Trägersteg ╠╬\\com,Ed╬r",
            " = N╬\\v,d╬r/A╬\\b╬r + M╬\\v,d╬r/W╬\\w,b╬r", "  N╬\\v,d╬r = %.1lf kN,  A╬\\b╬r = %.1lf cm²",
            ",  M╬\\v,d╬r = %.1lf kNm,  W╬\\w,b╬r = I╬\\y,b╬r/z╬\\w,b╬r = %.1lf cm·,  z╬\\w,b╬r = %.1lf mm\n",
            B.n_vd, x.A, B.m_vd, W, z);
        B.comp.haunch_stiffener_flag = joint->check_haunch_connection && M.haunched && M.ribs ? 1 : 0;
    }
    if (component == 7 && M.haunched && B.mirrored && !M.haunch_both_sides && f && detail > 0)
        Doc_Printf(f, "%sgespiegeltes Modell  ê  Grundkomponente 20 nicht maßgebend %s\n", P,
                   Doc_Get_Mark_Violet());
    if (component == 7 || component == 9 || component == 20) {
        int cls = 1;
        // Without a positive n_d and without a moment there is no compression to classify for, and
        // class 1 stays. The classification is given both values with reversed sign.
        if (B.n_d > 0.001 || std::fabs(B.m_d) > 0.001) {
            const bool plane = component == 20;
            const Xsect_Rec &x = plane ? M.joint_section : M.section;
            int c_top = 0, c_bottom = 0, c_web = 0;
            cls = Xsect_Classify_Profile(&x, {.N = -B.n_d, .M_y = -B.m_d}, joint->gamma.gamma_M0, 0, 0,
                                         &c_top, &c_bottom, &c_web, 0, nullptr, f, detail,
                                         plane ? " des Trägers in der Anschlussebene" : " des Trägers");
            cls = std::max(cls, 1);
            if (f && detail == 1)
                Doc_Printf(f,
                           plane ? "%sQuerschnittsklasse des Trägers in der Anschlussebene: %d\n"
                                 : "%sQuerschnittsklasse des Trägers: %d\n",
                           P, cls);
            if (component == 9) {
                // The compression flange is the bottom one of the model.
                cls = std::max(c_bottom, 1);
                if (f && detail == 1) Doc_Printf(f, "%sQuerschnittsklasse des Druckflanschs: %d\n", P, cls);
            }
        }
        B.comp.section_class = cls;
    }
    if (component == 7 || component == 20) {
        const double a = M.joint_incl_deg * DEG;
        // Projects the side's forces into the inclined connection plane. At 0° this is |v_d|; at
        // 10° with n_d = 100 and v_d = 50 kN it is |17.4 - 49.2| = 31.9 kN.
        const double v = std::fabs(std::sin(a) * B.n_d - std::cos(a) * B.v_d);
        B.comp.v_ed = v > 0.001 ? v : 0.0;
        if (f && detail > 0)
            Doc_Printf(f, "%sZur Berücksichtigung der Momenten-Querkraft-Interaktion V╬\\Ed╬r = %.1lf kN\n",
                       P, Unit_N_To_kN(B.comp.v_ed));
    }
}

// Returns two to four positions, measured from the beam of the given side, in the order in which
// they are entered and not sorted by height. The caller's array must hold four values. A null
// geometry or a wrong side returns 0 and leaves the array unwritten.
int Joint_Get_Stiffener_Lines(const Joint_Geom_Rec *geom, int side, double lines[4], double *tol)
{
    if (!geom || side < 0 || side > 1) return 0;
    const Joint_Geom_Rec &G = *geom;
    const Joint_Side_Rec &S = G.side[side];
    const double L0 = G.col_value - (side == 1 ? G.side_offset : 0.0);
    int n = 0;
    lines[n++] = L0;
    if (G.col_stiffener_d_o > 0.1) lines[n++] = L0 + G.col_stiffener_d_o;
    if (G.col_stiffener_d_u > 0.1) lines[n++] = L0 + G.col_stiffener_d_u;
    lines[n++] = L0 + G.col_stiffener_dist;
    if (tol)
        *tol = S.inter_stiffeners >= 1 && S.inter_stiffener_t > 0.1 ? 3.0 * S.inter_stiffener_t
                                                                    : 3.0 * G.col_stiffener.t;
    return n;
}

int Joint_Line_At_Flange(double line, double tol, const Xsect_Rec *section, int bottom)
{
    // A missing section matches no line. The comparison below is strict, so a tolerance of 0
    // matches nothing either.
    if (!section) return 0;
    const double ref = bottom ? section->h - section->t_fo / 2 : section->t_fo / 2;
    return std::fabs(line - ref) < tol ? 1 : 0;
}
