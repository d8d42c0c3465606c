/*
 * Computes the resistance of a column web in transverse compression and supplies the component's
 * defaults, input checks, data block, report text and sketch. Comp2_Calc collects effective width,
 * web thickness and the reduction factors in that order, since later steps use earlier ones, takes
 * the smaller of a yielding and a buckling value and lets full-height stiffeners raise it. The
 * helpers print while they compute if a document is given. The calculation reads the typed
 * dimensions, so a column taken from a profile must go through Comp2_Check or Comp2_Complete
 * first. Lengths are in mm and forces in N; kN appears only in printed text.
 */
#include "stahl_ec3/komponenten/komp2.h"

#include <algorithm>
#include <cmath>

#include "mtools/moliarrow.h"
#include "output/datafld.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/knicken.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/komp_sketch.h"
#include "stahl_ec3/komponenten/kompsteg.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsectclass.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectfile.h"
#include "stahl_ec3/sections/xsectprint.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "ui/plotpens.h"

namespace {

constexpr double SQRT2 = 1.4142135623730951;

// A sub-heading: bold on a line of its own above detail 1, else the text and ":\n".
void heading(FILE *doc, int detail, const char *text)
{
    if (!doc) return;
    if (detail >= 2)
        Doc_Printf(doc, "%s╬H%s\n", doc_message_prefix, text);
    else
        Doc_Printf(doc, "%s%s:\n", doc_message_prefix, text);
}

// Working values of one calculation, filled step by step by Comp2_Calc. The stiffener helpers read
// h_w, t_w, f_y and E from it, so those must be set before they are called.
struct Web_Values {
    double f_y, E; // column web
    double h_w;    // d_wc + 2 s_c
    double t_w;    // effective web thickness
    // Reduction factors: k_wc and omega lower both the yielding and the buckling resistance, rho
    // only the buckling one.
    double k_wc, rho, omega;
    bool omega_by_beta; // omega set to 1 by beta
};

// Effective width of 6.2.6.2(1) by the kind of the compressed part; 0 for an unknown kind.
double effective_width(const Comp2_Rec *rec, FILE *doc, int detail)
{
    const char *P = doc_message_prefix, *x = doc_mult_dot;
    const double t_fb = rec->t_fb, a = rec->a_b, t_fc = rec->t_fc, s = rec->s_c;
    const bool lines = doc && detail >= 1;
    if (doc && detail >= 2) Doc_Printf(doc, "%s╬Hwirksame Breite\n", P);
    double b = 0.0;
    // The kind also decides what t_fb and a_b mean: flange thickness and weld throat for 0 and 1,
    // angle thickness and root radius for 2. An end plate adds its spread s_p: t_fb = 10, a = 7,
    // t_fc = 15, s = 18 and s_p = 40 give 10 + 19.8 + 165 + 40 = 234.8 mm.
    switch (rec->conn_kind) {
    case 0:
        b = t_fb + 2.0 * SQRT2 * a + 5.0 * (t_fc + s);
        if (!lines) break;
        // The formula for b is the same in both branches. Without a weld its term vanishes, and
        // the text then presents t_fb as the loaded length s_s.
        if (a >= 0.001) {
            Doc_Printf(doc,
                       "%swirksame Breite des Stützenstegs für Querdruck b╬\\eff,c╬r = t╬\\f,b╬r + "
                       "2%s2╬/1/2╬r%sa╬\\b╬r "
                       "+ 5%s(t╬\\f,c╬r+s╬\\c╬r) = %.1lf mm",
                       P, x, x, x, b);
            if (detail >= 2) Doc_Printf(doc, ",\n%s  a╬\\b╬r = %.1lf mm,  s╬\\c╬r = %.1lf mm", P, a, s);
        } else {
            Doc_Printf(
                doc,
                "%swirksame Breite des Stützenstegs für Querdruck b╬\\eff,c╬r = s╬\\s╬r + 5%s(t╬\\f,c╬r+s) = "
                "%.1lf mm",
                P, x, b);
            if (detail >= 2) Doc_Printf(doc, ",  s╬\\s╬r = %.1lf mm,  s = %.1lf mm", t_fb, s);
        }
        Doc_Printf(doc, "\n");
        break;
    case 1:
        b = t_fb + 2.0 * SQRT2 * a + 5.0 * (t_fc + s) + rec->s_p;
        if (!lines) break;
        Doc_Printf(doc,
                   "%swirksame Breite des Stützenstegs für Querdruck b╬\\eff,c╬r = t╬\\f,b╬r + "
                   "2%s2╬/1/2╬r%sa╬\\p╬r + "
                   "5%s(t╬\\f,c╬r+s╬\\c╬r) + s╬\\p╬r = %.1lf mm",
                   P, x, x, x, b);
        if (detail >= 2)
            Doc_Printf(doc, ",\n%s  a╬\\p╬r = %.1lf mm,  s╬\\c╬r = %.1lf mm,  s╬\\p╬r = %.1lf mm", P, a, s,
                       rec->s_p);
        Doc_Printf(doc, "\n");
        break;
    case 2:
        // Here a is the angle's root radius: t_fb = 10, a = 12, t_fc = 15 and s = 18 give 20 + 7.2
        // + 165 = 192.2 mm.
        b = 2.0 * t_fb + 0.6 * a + 5.0 * (t_fc + s);
        if (!lines) break;
        Doc_Printf(
            doc,
            "%swirksame Breite des Stützenstegs für Querdruck b╬\\eff,c╬r = 2%st╬\\a╬r + 0.6%sr╬\\a╬r + "
            "5%s(t╬\\f,c╬r+s╬\\c╬r) = %.1lf mm",
            P, x, x, x, b);
        if (detail >= 2) Doc_Printf(doc, ",  s╬\\c╬r = %.1lf mm", s);
        Doc_Printf(doc, "\n");
        break;
    default:
        break;
    }
    return b;
}

// Effective web thickness with n supplementary web plates: t_wc + 0.5 n t_s,
// the plate counting with at most the web's thickness.
double web_thickness(const Comp2_Rec *rec, FILE *doc, int detail)
{
    const int n = rec->n_web_plates;
    if (n <= 0) return rec->t_wc;
    const char *P = doc_message_prefix, *x = doc_mult_dot;
    const double t_s = rec->web_plate.t;
    // A plate thickness below 0.1 mm counts as not given and is replaced by the web's. With t_wc =
    // 8, one plate of 10 mm counts as 8 and gives 8 + 4 = 12 mm; one of 6 mm gives 8 + 3 = 11 mm.
    const double t = t_s >= 0.1 ? std::min(t_s, rec->t_wc) : rec->t_wc;
    const double t_w = rec->t_wc + 0.5 * n * t;
    if (doc) {
        if (detail >= 2) {
            Doc_Printf(doc, "%s╬HVerstärkung des Stegs durch %d Stegblech%s\n", P, n, n == 2 ? "e" : "");
            if (t_s > rec->t_wc + 0.1)
                Doc_Printf(doc, "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n", P,
                           rec->t_wc);
            Doc_Printf(doc, "%s", P);
        } else {
            Doc_Printf(doc, "%sVerstärkung des Stegs durch %d Stegblech%s: ", P, n, n == 2 ? "e" : "");
        }
        Doc_Printf(doc, "wirksame Stegdicke t╬\\w╬r = t╬\\w╬r+0.5%s%d%st╬\\s╬r = %.1lf mm\n", x, n, x, t_w);
    }
    return t_w;
}

// k_wc of 6.2.6.2(2) from the longitudinal compressive stress.
double k_wc_factor(const Comp2_Rec *rec, double f_y, FILE *doc, int detail)
{
    const char *P = doc_message_prefix, *x = doc_mult_dot;
    const double sigma = rec->sigma_com_Ed;
    const bool lines = doc && detail >= 1;
    if (doc && detail >= 2) Doc_Printf(doc, "%s╬HLängsdruckspannung im Steg\n", P);
    // The negated comparison also sends a stress that is not a number into the branch without
    // reduction. Tension and zero stress end here too and differ only in the printed reason.
    if (!(sigma > 0.7 * f_y)) {
        if (lines) {
            if (sigma > 0.001)
                Doc_Printf(doc,
                           "%sAbminderungsbeiwert k╬\\w╬r = %.1lf  für ╠╬\\com,Ed╬r = %.1lf N/mm² ¾ "
                           "0.7%sf╬\\y,w╬r = "
                           "%.1lf N/mm²\n",
                           P, 1.0, sigma, x, 0.7 * f_y);
            else if (sigma <= -0.001)
                Doc_Printf(doc, "%sAbminderungsbeiwert k╬\\w╬r = %.1lf  (╠╬\\com,Ed╬r < 0 (Zugspannungen))\n",
                           P, 1.0);
            else
                Doc_Printf(doc, "%sAbminderungsbeiwert k╬\\w╬r = %.1lf  (╠╬\\com,Ed╬r = 0)\n", P, 1.0);
        }
        return 1.0;
    }
    // For f_y = 235 the reduction starts above 164.5 N/mm². A stress of 188 gives a ratio of 0.8
    // and k = 0.9.
    const double ratio = sigma / f_y;
    const double k = 1.7 - ratio;
    // A negative factor is filed whether or not its line is printed.
    const char *zero_mark = ratio > 1.7 ? Nachweis_Mark_Red_Line(lines ? doc : nullptr, NACHWEIS_RED_CALC,
                                                                 "Abminderungsbeiwert k╬\\w╬r = "
                                                                 "1.7-╠╬\\com,Ed╬r/f╬\\y,w╬r = %.3lf < 0  ê  "
                                                                 "k╬\\w╬r = 0",
                                                                 k)
                                        : "";
    if (lines) {
        Doc_Printf(doc, "%sAbminderungsbeiwert", P);
        if (detail >= 2) {
            Doc_Printf(doc, " für ╠╬\\com,Ed╬r = %.1lf N/mm² > 0.7%sf╬\\y,w╬r = %.1lf N/mm²:", sigma, x,
                       0.7 * f_y);
            if (ratio > 1.7) Doc_Printf(doc, "\n%s ", P);
        }
        Doc_Printf(doc, " k╬\\w╬r = 1.7-╠╬\\com,Ed╬r/f╬\\y,w╬r = %.3lf", k);
        if (ratio > 1.7) Doc_Printf(doc, " < 0  ê  k╬\\w╬r = 0 %s", zero_mark);
        Doc_Printf(doc, "\n");
    }
    // Beyond 1.7 f_y the factor would turn negative, for example 1.7 - 1.8 = -0.1. It is held at
    // zero, which makes the web resistance in Comp2_Calc zero instead of negative.
    return ratio > 1.7 ? 0.0 : k;
}

// Short web stiffeners (EN 1993-1-5 6): effective when longer than h_w / 2,
// not class 4 and lambda_F below 0.5. Returns true for effective stiffeners
// and sets rho = gamma_M1 / gamma_M0 for them.
bool short_stiffeners(const Comp2_Rec *rec, const Web_Values &w, double b_eff, double *rho, FILE *doc,
                      int detail)
{
    const char *P = doc_message_prefix, *x = doc_mult_dot;
    const Plate_Rec &st = rec->stiffener;
    Matl_Rec m{};
    // The strength for the stiffener's own thickness goes into a local copy, so the material in
    // the record stays as entered.
    Matl_Copy_For_Thickness(&st.material, &m, st.t);
    if (doc) {
        Doc_Printf(doc, "%sVerstärkung des Stegs durch Stegsteifen\n", P);
        // The indent is taken back at the end under the same condition. There is no return in
        // between, and a new one would have to undo it.
        if (detail >= 1) Comp_Indent(0.3);
    }
    bool effective = false;
    // The 0.1 mm tolerance lets a stiffener of exactly half the height pass: for h_w = 236 a
    // length of 118 goes on to the class check, 117.9 does not.
    if (st.l <= 0.5 * w.h_w - 0.1) {
        if (doc)
            Doc_Printf(
                doc,
                "%sLänge der Stegsteifen l╬\\st╬r < %.1lf mm = %.2lf%sh╬\\w╬r: Stegsteifen nicht wirksam !\n",
                P, 0.5 * w.h_w, 0.5, x);
    } else if (!Xsect_Check_Stiffener_Class(st.b, st.t, m.f_y, m.E, 0.0, rec->gamma_M0, doc, detail)) {
        const bool with_d = rec->d_st >= 0.1;
        // The spacing raises the buckling value: h_w = 236 and d_st = 200 give 6 + 2 · 1.18² =
        // 8.785. Without a spacing the second term is left out, which also avoids dividing by
        // zero.
        const double k_F = with_d ? 6.0 + 2.0 * std::pow(w.h_w / rec->d_st, 2) : 6.0;
        const double F_cr = 0.9 * k_F * w.E * std::pow(w.t_w, 3) / w.h_w;
        const double l_y = std::min(b_eff, rec->d_st);
        // Continuing with t_w = 8, E = 210000, f_y = 235 and b_eff = 234.8: F_cr is about 3602 kN,
        // l_y = min(234.8, 200) = 200, and lambda = sqrt(376000 N / F_cr) = 0.323, well below the
        // limit.
        const double lambda = std::sqrt(l_y * w.t_w * w.f_y / F_cr);
        if (doc && detail >= 1) {
            Doc_Printf(doc, "%sBeulwert k╬\\F╬r", P);
            if (rec->d_st > 0.1) Doc_Printf(doc, " = %s+2%s(h╬\\w╬r/d╬\\st╬r)²", "6", x);
            Doc_Printf(doc, " = %.3lf", k_F);
            if (detail >= 2 && rec->d_st > 0.1)
                Doc_Printf(doc, ",  h╬\\w╬r = %.1lf mm,  d╬\\st╬r = %.1lf mm", w.h_w, rec->d_st);
            Doc_Printf(doc,
                       "\n%sbezogener Schlankheitsgrad ┼╬\\F╬r = "
                       "(l╬\\y╬r%st╬\\w╬r%sf╬\\y,w╬r/F╬\\cr╬r)╬/1/2╬r = %.3lf",
                       P, x, x, lambda);
            if (detail >= 2) {
                Doc_Printf(doc, ",  F╬\\cr╬r = 0.9%sk╬\\F╬r%sE%st╬\\w╬r·/h╬\\w╬r = %.1lf kN", x, x, x,
                           Unit_N_To_kN(F_cr));
                Doc_Printf(doc, ",  l╬\\y╬r = min(b╬\\eff,c╬r,d╬\\st╬r) = %.1lf mm", l_y);
            }
            Doc_Printf(doc, "\n");
        }
        // The limit is 0.5 with a small tolerance. Setting rho to gamma_M1 / gamma_M0 cancels
        // gamma_M1 in the buckling formula of Comp2_Calc, so both resistances become equal and
        // buckling no longer governs.
        if (lambda < 0.501) {
            if (doc && detail >= 1) Doc_Printf(doc, "%s┼╬\\F╬r ¾ 0.5: Stegbeulen nicht relevant\n", P);
            *rho = rec->gamma_M1 / rec->gamma_M0;
            effective = true;
        } else if (doc && detail >= 1) {
            Doc_Printf(
                doc,
                "%s┼╬\\F╬r > 0.5: Stegsteifen nicht wirksam, als zwischenliegende Quersteifen anordnen !\n",
                P);
        }
    }
    if (doc && detail >= 1) Comp_Indent(-0.3);
    // On false *rho has not been written, and the caller must obtain it from the plate buckling
    // check.
    return effective;
}

// Full-height transverse stiffeners checked as a column of the stiffeners
// and the web (EN 1993-1-5 9.1, 9.2.1 and 9.4): the resistance, or -1 when
// they are not effective.
double transverse_stiffeners(const Comp2_Rec *rec, const Web_Values &w, FILE *doc, int detail)
{
    const char *P = doc_message_prefix, *x = doc_mult_dot;
    const Plate_Rec &st = rec->stiffener;
    Matl_Rec m{};
    Matl_Copy_For_Thickness(&st.material, &m, st.t);
    const double b = st.b, t = st.t, f_y = m.f_y, E = m.E;
    const bool lines = doc && detail >= 1, detailed = doc && detail >= 2;
    if (doc) Doc_Printf(doc, "%sVerstärkung des Stegs durch Quersteifen:\n", P);
    // A nonzero result rules the stiffeners out before any other requirement is looked at. The -1
    // is a marker, not a force, and the caller has to test for it.
    if (Xsect_Check_Stiffener_Class(b, t, f_y, E, 0.0, rec->gamma_M0, doc, detail)) {
        if (doc) Doc_Printf(doc, "%s ê Quersteifen nicht wirksam !\n", P);
        return -1.0;
    }
    const double h_w = w.h_w, t_w = w.t_w, a = rec->d_st;
    // A missing spacing is treated as a long panel with ratio √2. That selects the formula without
    // a, so a spacing of zero is never a divisor.
    const double ratio = a >= 0.001 ? a / h_w : SQRT2;
    // Minimum second moment of area (EN 1993-1-5 9.2.1(4)).
    const double I_st = std::pow(2.0 * b + t_w, 3) * t / 12.0;
    const bool short_panel = ratio < SQRT2 - 0.001;
    // Both formulas meet at a = √2 h_w, so there is no jump between them. With h_w = 236, t_w = 8
    // and a = 200 the ratio is 0.85 and I_min = 1.5 · 1888³ / 40000, about 25.2 cm⁴. Stiffeners of
    // 80 x 10 mm offer 168³ · 10 / 12, about 395 cm⁴.
    const double I_min = short_panel ? 1.5 * std::pow(h_w * t_w, 3) / (a * a) : 0.75 * h_w * std::pow(t_w, 3);
    const Nachweis_Rule_Rec stiff_rule{
        "I╬\\st,min╬r",    "%.2lf cm╬/4╬r", "I╬\\st╬r", "%.2lf cm╬/4╬r", "Quersteifen nicht wirksam",
        NACHWEIS_FAILS_RED};
    // Evaluated with or without a document, because the outcome decides the return value as well
    // as the printed verdict.
    const Nachweis_Condition_Rec stiff = Nachweis_Rule_Condition(
        stiff_rule, I_min, NACHWEIS_AT_MOST, I_st, NACHWEIS_TOLERANCE_FINE, Unit_mm4_To_cm4(1.0));
    const bool I_ok = stiff.ok;
    if (doc) {
        heading(doc, detail, "Mindestanforderung an das Trägheitsmoment der Steifen");
        if (lines) {
            Doc_Printf(doc, "%sLänge des Beulfelds (Abstand der Steifen) a = %.1lf mm\n", P, a);
            Doc_Printf(doc, "%sSteghöhe zwischen den Flanschen h╬\\wc╬r", P);
            if (detailed) Doc_Printf(doc, " = d╬\\c╬r+2%ss╬\\c╬r", x);
            Doc_Printf(doc, " = %.1lf mm\n", h_w);
            Doc_Printf(doc, "%sTrägheitsmoment der Steifen I╬\\st╬r", P);
            if (detailed) Doc_Printf(doc, " = (2%sb╬\\st╬r+t╬\\wc╬r)·%st╬\\st╬r / 12", x, x);
            Doc_Printf(doc, " = %.2lf cm╬/4╬r\n", Unit_mm4_To_cm4(I_st));
            if (short_panel) {
                Doc_Printf(doc, "%sMindestträgheitsmoment für a/h╬\\wc╬r = %.2lf < 2╬/1/2╬r:  I╬\\st,min╬r",
                           P, ratio);
                if (detailed) Doc_Printf(doc, " = 1.5%s(h╬\\wc╬r%st╬\\wc╬r)· / a²", x, x);
            } else {
                Doc_Printf(doc, "%sMindestträgheitsmoment für a/h╬\\wc╬r = %.2lf ‗ 2╬/1/2╬r:  I╬\\st,min╬r",
                           P, ratio);
                if (detailed) Doc_Printf(doc, " = 0.75%sh╬\\wc╬r%st╬\\wc╬r·", x, x);
            }
            Doc_Printf(doc, " = %.2lf cm╬/4╬r %s I╬\\st╬r", Unit_mm4_To_cm4(I_min), stiff.relation);
        } else {
            Doc_Printf(doc, "%sI╬\\st,min╬r = %.2lf cm╬/4╬r %s %.2lf cm╬/4╬r = I╬\\st╬r", P,
                       Unit_mm4_To_cm4(I_min), stiff.relation, Unit_mm4_To_cm4(I_st));
        }
        Doc_Printf(doc, "  %s\n", Nachweis_Verdict(doc, I_ok));
    }
    // Torsional buckling (EN 1993-1-5 9.2.1(8)): I_T / I_p >= 5.3 f_y / E.
    const double I_T = b * std::pow(t, 3) / 3.0;
    const double I_p = (b * std::pow(t, 3) + t * std::pow(b, 3)) / 12.0;
    // A section without width or thickness gets q = 0 and so misses the requirement instead of
    // dividing by zero. For b = 80, t = 10, f_y = 235 and E = 210000 q is 0.062 against a minimum
    // of 0.006.
    const double q = I_p > 0.0 ? I_T / I_p : 0.0, q_min = 5.3 * f_y / E;
    const Nachweis_Rule_Rec torsion_rule{"I╬\\T╬r / I╬\\p╬r",           "%.3lf",
                                         "5.3╬/.╬rf╬\\y,st╬r/E╬\\st╬r", "%.3lf",
                                         "Quersteifen nicht wirksam",   NACHWEIS_FAILS_RED};
    const Nachweis_Condition_Rec torsion =
        Nachweis_Rule_Condition(torsion_rule, q, NACHWEIS_AT_LEAST, q_min, NACHWEIS_TOLERANCE_FINE);
    const bool T_ok = torsion.ok;
    if (doc) {
        heading(doc, detail, "Anforderung an die Steifen zur Vermeidung von Drillknicken");
        if (lines) {
            Doc_Printf(doc, "%sTorsionsträgheitsmoment der Steifen I╬\\T╬r", P);
            if (detailed) Doc_Printf(doc, " ¸ b╬\\st╬r%st╬\\st╬r· / 3", x);
            Doc_Printf(doc, " = %.2lf cm╬/4╬r\n", Unit_mm4_To_cm4(I_T));
            Doc_Printf(doc, "%spolares Trägheitsmoment der Steifen I╬\\p╬r", P);
            if (detailed) Doc_Printf(doc, " = b╬\\st╬r%st╬\\st╬r· / 12 + t╬\\st╬r%sb╬\\st╬r· / 12", x, x);
            Doc_Printf(doc, " = %.2lf cm╬/4╬r\n", Unit_mm4_To_cm4(I_p));
        }
        Doc_Printf(doc, "%sI╬\\T╬r / I╬\\p╬r ¸ %.3lf %s %.3lf = 5.3%sf╬\\y,st╬r/E╬\\st╬r", P, q,
                   torsion.relation, q_min, x);
        Doc_Printf(doc, "  %s\n", Nachweis_Verdict(doc, T_ok));
    }
    // Both requirements are evaluated and reported before this exit, so a report shows each
    // verdict even if the first one already failed.
    if (!I_ok || !T_ok) {
        if (doc) Doc_Printf(doc, "%s ê Quersteifen nicht wirksam !\n", P);
        return -1.0;
    }
    // The stiffened web as a column of length h_w, buckling curve c.
    const double A_st = (2.0 * b + t_w) * t;
    // The column section is the stiffener pair plus the web strip between them. For b = 80, t = 10
    // and t_w = 8 the area is 1680 mm² and i = 48.5 mm. With h_w = 236 and f_y = 235 lambda is
    // about 0.05, chi stays 1, and gamma_M1 = 1.1 gives 1680 · 235 / 1.1 = 358.9 kN.
    const double i = std::sqrt(I_st / A_st);
    const double lambda_1 = M_PI * std::sqrt(E / f_y);
    const double lambda = h_w / (i * lambda_1);
    const Buckling_Reduction_Rec reduction = Buckling_Calc_Reduction(lambda, BUCKLING_CURVE_C);
    const double chi = reduction.chi, Phi = reduction.Phi;
    const double F_st = chi * A_st * f_y / rec->gamma_M1;
    if (doc) {
        // The class only selects the wording of the report; F_st is already fixed and uses A_st in
        // either case.
        const bool class4 =
            Xsect_Check_Element_Ct(XSECT_ELEMENT_OUTSTAND, b, t, f_y, 0.0, rec->gamma_M0, nullptr, 0) == 4;
        Doc_Printf(doc, "%s%s%s", P, "Tragfähigkeit des ausgesteiften Stegs mit Querdruckbeanspruchung",
                   detail >= 2   ? "\n"
                   : detail == 0 ? ":  "
                                 : ":\n");
        if (detail == 0) {
            Doc_Printf(doc, "%sF╬\\c,w,Rd╬r = %.1lf kN\n", P, Unit_N_To_kN(F_st));
        } else {
            Doc_Printf(doc, "%sFläche der Steifen einschl. Steg A╬\\st╬r", P);
            if (detailed) Doc_Printf(doc, " = (2%sb╬\\st╬r+t╬\\wc╬r)%st╬\\st╬r", x, x);
            Doc_Printf(doc, " = %.2lf cm²\n", Unit_mm2_To_cm2(A_st));
            if (class4)
                Doc_Printf(doc, "%seffektive Fläche der Steifen A╬\\eff╬r = A╬\\st╬r = %.2lf cm²\n", P,
                           Unit_mm2_To_cm2(A_st));
            if (detailed) {
                Doc_Printf(doc, "%sTrägheitsradius der Steifen i = (I╬\\st╬r / A╬\\st╬r)╬/1/2╬r = %.1lf mm\n",
                           P, i);
                Doc_Printf(doc, "%sKnicklänge der Steifen L╬\\cr╬r = h╬\\wc╬r = %.1lf mm\n", P, h_w);
            }
            Doc_Printf(doc, "%sSchlankheitsgrad ┼", P);
            if (detailed) {
                if (class4)
                    Doc_Printf(doc, " = (A╬\\eff╬r/A╬\\st╬r)╬/1/2╬r%sL╬\\cr╬r / (i%s┼╬\\1╬r)", x, x);
                else
                    Doc_Printf(doc, " = L╬\\cr╬r / (i%s┼╬\\1╬r)", x);
            }
            Doc_Printf(doc, " = %.3lf", lambda);
            if (detailed)
                Doc_Printf(doc, "  mit ┼╬\\1╬r = ╔%s(E╬\\st╬r/f╬\\y,st╬r)╬/1/2╬r = %.1lf", x, lambda_1);
            Doc_Printf(doc, "\n");
            if (!reduction.reduced) {
                Doc_Printf(doc, "%s┼ ¾ 0.2  ê  keine Abminderung (╝ = %.1lf)\n", P, chi);
            } else {
                Doc_Printf(doc, "%s┼ > 0.2  ê  Abminderungsfaktor für die maßgebende Biegeknickrichtung ╝",
                           P);
                if (detailed) Doc_Printf(doc, " = 1 / (Ñ + (Ñ² - ┼²)╬/1/2╬r)");
                Doc_Printf(doc, " = %.3lf ¾ 1\n", chi);
                if (detailed)
                    Doc_Printf(doc,
                               "  mit Ñ = 0.5%s(1 + ║%s(┼-0.2)+┼²) = %.3lf,  ║ = %.2lf für Knicklinie 'c'\n",
                               x, x, Phi, 0.49);
            }
            Doc_Printf(doc, "%sBemessungswert für die Beanspruchbarkeit auf Biegeknicken F╬\\c,w,Rd╬r", P);
            if (detailed) {
                if (class4)
                    Doc_Printf(doc, " = ╝%sA╬\\eff╬r%sf╬\\y,st╬r / └╬\\M1╬r", x, x);
                else
                    Doc_Printf(doc, " = ╝%sA╬\\st╬r%sf╬\\y,st╬r / └╬\\M1╬r", x, x);
            }
            Doc_Printf(doc, " = %.1lf kN\n", Unit_N_To_kN(F_st));
        }
    }
    return F_st;
}

// Cope of the stiffeners where none is given: 1.5 times the corner at the web.
double stiffener_cope(const Comp2_Rec *rec)
{
    // An entered cope wins. After that the source depends on the column: the typed corner s_c, the
    // radius of a rolled profile or the weld of a welded one.
    if (rec->c_st > 0.001) return rec->c_st;
    if (!rec->from_profile) return 1.5 * rec->s_c;
    if (rec->profile.rolled) return 1.5 * rec->profile.r;
    // The factor is 1.5 · √2 and turns the weld throat into its leg first: a_u = 5 gives a leg of
    // 7.07 and a cope of 10.6 mm.
    return 2.121320343559643 * rec->profile.a_u;
}

} // namespace

// Returns 1 without a record, for an effective width of zero or an omega near zero; otherwise the
// code of the closing rule or, if that is 0, of the stiffener length check. After a failure at
// omega b_eff_c_wc is already set while the resistance is still zero.
int Comp2_Calc(Comp2_Rec *rec, FILE *doc, int detail)
{
    if (!rec) return 1;
    const char *P = doc_message_prefix, *x = doc_mult_dot;
    // Clearing first keeps a resistance from an earlier run out of the record when one of the
    // early exits is taken.
    Comp2_Clear_Result(rec);
    Matl_Rec m{};
    Matl_Copy_For_Thickness(&rec->matl, &m, rec->t_wc);
    Web_Values w{};
    w.f_y = m.f_y;
    w.E = m.E;
    w.h_w = rec->d_wc + 2.0 * rec->s_c;
    const Plate_Rec &st = rec->stiffener;
    const bool stiffeners = rec->has_stiffeners != 0;
    // A length that is not given or comes within 0.1 mm of the web height means full height: for
    // h_w = 236 that covers 0 and 236, while 150 is a short stiffener. The two kinds follow
    // different checks and exclude each other.
    const bool full_height = stiffeners && (st.l < 0.1 || st.l > w.h_w - 0.1);
    const bool short_st = stiffeners && !full_height;
    // With full-height stiffeners the plain web is calculated first, under its own heading and
    // indent, so that the stiffened value can be compared with it afterwards.
    if (doc && full_height) {
        Doc_Printf(doc, "%s%s%s", P, detail >= 2 ? "╬H" : "", "Tragfähigkeit ohne Quersteifen");
        Doc_Printf(doc, detail >= 2 ? "\n" : ":\n");
        if (detail >= 1) Comp_Indent(0.3);
    }
    const double b_eff = effective_width(rec, doc, detail);
    rec->b_eff_c_wc = b_eff;
    // Must run on each way out of the section for the plain web, early returns included, or the
    // rest of the report stays indented.
    auto undo_indent = [&] {
        if (doc && full_height && detail >= 1) Comp_Indent(-0.3);
    };
    // Catches an unknown connection kind, which yields 0, and through the negated comparison also
    // a width that is not a number.
    if (!(b_eff >= 0.001)) {
        undo_indent();
        return 1;
    }
    w.t_w = web_thickness(rec, doc, detail);
    w.k_wc = k_wc_factor(rec, w.f_y, doc, detail);

    // Buckling factor rho.
    bool effective_short = false;
    if (short_st) effective_short = short_stiffeners(rec, w, b_eff, &w.rho, doc, detail);
    // Full-height stiffeners take this path as well: they do not alter rho here but are judged as
    // a separate column further down.
    if (!effective_short) {
        if (doc && detail >= 2) Doc_Printf(doc, "%s╬HPlattenbeulen\n", P);
        w.rho = Comp_Calc_Web_Buckling_Rho(rec->d_wc, w.f_y, w.E, w.t_w, b_eff, doc, detail);
    }

    // Interaction with shear omega (table 6.3).
    const double beta = rec->beta;
    // A beta outside 0 to 2 switches the shear interaction off: with -1 or 3, or a value that is
    // not a number, omega is 1 and no shear area is needed. The flag makes the report say so.
    if (!(beta > -0.001 && beta < 2.001)) {
        w.omega = 1.0;
        w.omega_by_beta = true;
    } else {
        if (doc && detail >= 2) Doc_Printf(doc, "%s╬HSchubfläche\n", P);
        const double A_v =
            Comp_Add_Web_Plate_Shear_Area(rec->A_vc, rec->n_web_plates, rec->web_plate.b, rec->web_plate.t,
                                          rec->t_wc, detail >= 2 ? doc : nullptr, detail);
        if (doc && detail >= 2) Doc_Printf(doc, "%s╬HInteraktion mit der Schubbeanspruchung\n", P);
        w.omega = Comp_Calc_Omega(b_eff, w.t_w, A_v, beta, doc, detail);
        if (!(w.omega >= 0.001)) {
            undo_indent();
            return 1;
        }
    }

    // F1 by yielding, F2 by buckling; the smaller governs.
    const double base = w.omega * w.k_wc * b_eff * w.t_w * w.f_y;
    const double F1 = base / rec->gamma_M0, F2 = base * w.rho / rec->gamma_M1;
    rec->F_c_wc_Rd = std::min(F1, F2);
    if (doc) {
        Doc_Printf(
            doc, "%s%sTragfähigkeit eines%s Stegs mit Querdruckbeanspruchung%s\n", P, detail >= 2 ? "╬H" : "",
            rec->n_web_plates <= 0 && !stiffeners ? " nicht ausgesteiften" : "", detail < 2 ? ":" : "");
        if (w.omega_by_beta)
            Doc_Printf(
                doc,
                "%s╬SDer lastabhängige Abminderungsbeiwert ð (Tab. 6.3) wird nicht berücksichtigt, d.h. ð = "
                "1.\n",
                P);
        // Equal values, as effective short stiffeners produce them, are printed once and without
        // the remark that one of them governs.
        const bool differ = std::fabs(F1 - F2) > 0.001;
        const bool first_governs = F1 <= F2;
        auto line1 = [&] {
            Doc_Printf(
                doc, "%sF╬\\c,w,Rd╬r = ð %s (k╬\\w╬r%sb╬\\eff,c╬r%st╬\\w╬r%sf╬\\y,w╬r) / └╬\\M0╬r = %.2lf kN",
                P, x, x, x, x, Unit_N_To_kN(F1));
            if (detail >= 2) Doc_Printf(doc, ",  f╬\\y,w╬r = %.1lf N/mm²", w.f_y);
            if (differ && first_governs) Doc_Printf(doc, " (maßgebend)");
            Doc_Printf(doc, "\n");
        };
        auto line2 = [&] {
            Doc_Printf(
                doc,
                "%sF╬\\c,w,Rd╬r = ð %s (k╬\\w╬r%s╦%sb╬\\eff,c╬r%st╬\\w╬r%sf╬\\y,w╬r) / └╬\\M1╬r = %.2lf kN",
                P, x, x, x, x, x, Unit_N_To_kN(F2));
            if (differ && !first_governs) Doc_Printf(doc, " (maßgebend)");
            Doc_Printf(doc, "\n");
        };
        // At detail 0 the governing formula is the only one printed; from detail 1 the other
        // follows when it differs.
        if (detail >= 1) {
            line1();
            if (differ) line2();
        } else if (first_governs) {
            line1();
        } else {
            line2();
        }
    }
    undo_indent();

    if (full_height) {
        const double F_st = transverse_stiffeners(rec, w, doc, detail);
        // -1: the stiffeners do not work; a resistance that is no number fails the component.
        if (F_st >= 0.0 || std::isnan(F_st)) {
            const double F0 = rec->F_c_wc_Rd;
            // The order of arguments matters: std::max returns its first argument when the
            // comparison is false, so an F_st that is not a number is kept. With the arguments
            // swapped F0 would hide it.
            rec->F_c_wc_Rd = std::max(F_st, F0);
            if (doc) {
                heading(doc, detail, "Maximale Tragfähigkeit");
                Doc_Printf(doc, "%sF╬\\c,w,Rd╬r = %.1lf kN", P, Unit_N_To_kN(rec->F_c_wc_Rd));
                if (F0 > F_st + 0.1) Doc_Printf(doc, "  (Tragfähigkeit ohne Quersteifen)");
                if (F0 < F_st - 0.1) Doc_Printf(doc, "  (Tragfähigkeit mit Quersteifen)");
                Doc_Printf(doc, "\n");
            }
        }
    }
    int length = 0;
    // Only short stiffeners that were counted as effective need a length check, and it uses the
    // final resistance, so it has to stand after the lines above.
    if (effective_short) {
        if (doc)
            Doc_Printf(doc, "%sLänge der Steifen%s", P, detail == 0 ? ":  " : detail >= 2 ? "\n" : ":\n");
        length = Comp_Calc_Min_Length(1, &rec->stiffener, stiffener_cope(rec), w.t_w, rec->F_c_wc_Rd, w.f_y,
                                      rec->gamma_M0, "w", doc, detail);
    }
    const int closing = Comp_Apply_Closing_Rule(rec->F_c_wc_Rd, doc);
    // The closing rule takes precedence: the result of the length check is returned only when the
    // rule reports 0.
    return closing ? closing : length;
}

void Comp2_Clear_Result(Comp2_Rec *rec)
{
    // b_eff_t is not touched, since it is an input stored in the data block and not a result of
    // this component.
    if (!rec) return;
    rec->b_eff_c_wc = 0.0;
    rec->F_c_wc_Rd = 0.0;
}

void Comp2_Init(Comp2_Rec *rec)
{
    if (rec) Comp_Column_Init(rec);
}

void Comp2_Refresh(Comp2_Rec *rec)
{
    if (!rec) return;
    // Without the annex switch the two factors stay as the user entered them.
    if (rec->normed) {
        const Comp_Annex_Factors f = Comp_Get_Annex_Factors();
        rec->gamma_M0 = f.gamma[0];
        rec->gamma_M1 = f.gamma[1];
    }
    // The web plates have no steel of their own: whatever stood in their material is overwritten
    // by the column's on each refresh.
    Matl_Copy(&rec->matl, &rec->web_plate.material);
}

void Comp2_Set_Defaults(Comp2_Rec *rec)
{
    if (!rec) return;
    Comp_Column_Set_Defaults(rec, Comp2_Init, Comp2_Complete);
    // The values from here on are set after the shared column defaults, so that initialising the
    // record there cannot wipe them out.
    rec->conn_kind = 1;
    rec->t_fb = 10.0;
    rec->a_b = 7.0;
    rec->s_p = 40.0;
    Matl_Rec m{};
    Matl_Copy_For_Thickness(&rec->matl, &m, rec->t_wc);
    // For a web with f_y = 235 this is 188 N/mm², above the limit of 0.7 f_y, so the default case
    // already shows a reduction with k_wc = 0.9.
    rec->sigma_com_Ed = 0.8 * m.f_y;
    rec->beta = 1.0;
    Comp2_Refresh(rec);
}

namespace {

// The input pass of component 2: the column's corner s_c from the profile;
// the beam flange, the column flange and, welded, s_p are required, with
// stiffeners their distance. Written so that a value that is not a number
// is missing.
const Comp_Column_Pass_Rec<Comp2_Rec> pass_row = {
    &Comp2_Rec::d_wc,
    &Comp2_Rec::b_eff_t,
    &Comp2_Rec::b_eff_c_wc,
    "Steg: ",
    false,
    true,
    [](Comp2_Rec *rec, const Xsect_Rec &p) { rec->s_c = p.rolled ? p.r : SQRT2 * p.a_o; },
    [](const Comp2_Rec &rec) {
        // True means that something is missing. s_p counts only for kind 1. The weld or radius a_b
        // and the corner s_c are not tested, so zero is accepted for both.
        return !(rec.d_wc >= 0.01) || !(rec.t_wc >= 0.01) || !(rec.A_vc >= 0.01) || !(rec.t_fb >= 0.01) ||
               !(rec.t_fc >= 0.01) || (rec.conn_kind == 1 && !(rec.s_p >= 0.01));
    },
    [](const Comp2_Rec &rec) { return !(rec.d_st >= 0.01); },
    nullptr,
};

} // namespace

void Comp2_Complete(Comp2_Rec *rec) { Comp_Column_Complete(rec, pass_row); }

int Comp2_Validate(const Comp2_Rec *rec, FILE *doc, int report_all, int msg)
{
    // The shared check expects msg before report_all, the reverse of this function's own order.
    // Both are int, so the compiler would not notice a mix-up.
    return Comp_Column_Check(rec, pass_row, doc, msg, report_all);
}

int Comp2_Check(Comp2_Rec *rec, FILE *doc, int report_all, int msg)
{
    // Unlike Comp2_Validate, which takes a const record, this one can change it, because
    // completing fills in the dimensions derived from the profile.
    return Comp_Check_Then_Complete(rec, Comp2_Validate, Comp2_Complete, doc, report_all, msg);
}

void Comp2_Copy(const Comp2_Rec *src, Comp2_Rec *dst)
{
    Comp_Copy_Inputs(src, dst, Comp2_Init, Comp2_Clear_Result);
}

int Comp2_Write(FILE *file, const Comp2_Rec *rec)
{
    // The sequence of fields is the file format, and Comp2_Read takes them in exactly this order.
    // A new field belongs at the end, together with a higher version number and a matching step in
    // the reader.
    if (!file || !rec) return 1;
    if (fprintf(file, " %d\n", (int)COMP2_DATA_VERSION) < 0) return 1;
    if (fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf\n", rec->A_vc, rec->d_wc, rec->t_wc, rec->b_eff_t,
                rec->sigma_com_Ed, rec->gamma_M0, rec->gamma_M1, rec->beta) < 0)
        return 1;
    if (fprintf(file, " %d %lf\n", rec->n_web_plates, rec->a_s) < 0) return 1;
    if (fprintf(file, " %d %lf %lf %lf %lf %lf\n", rec->conn_kind, rec->t_fb, rec->a_b, rec->t_fc, rec->s_c,
                rec->s_p) < 0)
        return 1;
    if (Matl_Write(file, &rec->matl) || Plate_Write(file, &rec->web_plate)) return 1;
    if (fprintf(file, " %d", rec->normed) < 0 || fprintf(file, " %d\n", rec->has_stiffeners) < 0) return 1;
    if (Plate_Write(file, &rec->stiffener)) return 1;
    // The constant 0 holds a place that the reader fetches and drops. Leaving it out would shift
    // from_profile and everything after it.
    if (fprintf(file, " %lf %d", rec->d_st, 0) < 0 || fprintf(file, " %d\n", rec->from_profile) < 0) return 1;
    if (Xsect_Write(file, &rec->profile)) return 1;
    if (fprintf(file, " %lf\n", rec->c_st) < 0) return 1;
    // A last look at the stream's error flag, in addition to the results of the single calls.
    return ferror(file) ? 1 : 0;
}

int Comp2_Read(FILE *file, Comp2_Rec *rec)
{
    // A failure midway leaves the record partly overwritten, because the fields are read straight
    // into it.
    if (!file || !rec) return 1;
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Util_Check_File_Version(version, COMP2_DATA_VERSION, FILE_VERSION_INPUT)) return 1;
    // A version of zero or less counts as success with nothing read, and the record stays as it
    // was.
    if (version <= 0) return 0;
    if (Util_Read_Fields(file, &rec->A_vc, &rec->d_wc, &rec->t_wc, &rec->b_eff_t, &rec->sigma_com_Ed,
                         &rec->gamma_M0, &rec->gamma_M1, &rec->beta) != 8)
        return 1;
    if (Util_Read_Fields(file, &rec->n_web_plates, &rec->a_s) != 2) return 1;
    if (Util_Read_Fields(file, &rec->conn_kind, &rec->t_fb, &rec->a_b, &rec->t_fc, &rec->s_c, &rec->s_p) != 6)
        return 1;
    if (Matl_Read(file, &rec->matl) || Plate_Read(file, &rec->web_plate)) return 1;
    // Each version only appended fields, so an older block simply ends early: version 3 stops
    // after the stiffener, version 5 after the profile. Fields beyond that point keep what the
    // record held, so it should be initialised before reading.
    if (version < 2) return 0;
    if (Util_Read_Fields(file, &rec->normed) != 1) return 1;
    if (version < 3) return 0;
    if (Util_Read_Fields(file, &rec->has_stiffeners) != 1 || Plate_Read(file, &rec->stiffener)) return 1;
    if (version < 4) return 0;
    int dropped = 0;
    if (Util_Read_Fields(file, &rec->d_st, &dropped) != 2) return 1;
    if (version < 5) return 0;
    if (Util_Read_Fields(file, &rec->from_profile) != 1 || Xsect_Read(file, &rec->profile)) return 1;
    if (version < 6) return 0;
    return Util_Read_Fields(file, &rec->c_st) != 1 ? 1 : 0;
}

void Comp2_Report_Input(const Comp2_Rec *rec, FILE *doc, int extra_info)
{
    if (!rec || !doc) return;
    const char *P = doc_message_prefix;
    const bool plates = rec->n_web_plates > 0;
    Doc_Printf(doc, "%sStütze:\n", P);
    Comp_Indent(0.3);
    if (rec->from_profile) {
        // Printing takes a pointer it could write through, while the record is const here, hence
        // the copy.
        Xsect_Rec profile = rec->profile;
        Xsect_Print(&profile, doc, 1, extra_info, 5);
    } else {
        Doc_Printf(doc, "%sSteghöhe zwischen den Ausrundungen d╬\\w,c╬r = %.1lf mm\n", P, rec->d_wc);
        Doc_Printf(doc, "%sStegdicke t╬\\w,c╬r = %.1lf mm\n", P, rec->t_wc);
        Doc_Printf(doc, "%sFlanschdicke t╬\\f,c╬r = %.1lf mm\n", P, rec->t_fc);
        Doc_Printf(doc, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = %.1lf mm\n", P,
                   rec->s_c);
        Matl_Print(&rec->matl, doc, 4, extra_info, "");
        Doc_Printf(doc, "%sSchubfläche %sA╬\\vc╬r = %.1lf mm²\n", P, plates ? "(ohne Verstärkung) " : "",
                   rec->A_vc);
    }
    if (plates && rec->b_eff_t > 0.1)
        Doc_Printf(doc, "%seffektive Stegbreite aus Querzug b╬\\eff,t╬r = %.1lf mm\n", P, rec->b_eff_t);
    Comp_Indent(-0.3);
    // t_fb and a_b are printed under the names they have for the connection kind, in line with
    // their use in effective_width. An unknown kind prints nothing.
    switch (rec->conn_kind) {
    case 1:
        Doc_Printf(doc, "%sTräger:\n", P);
        Comp_Indent(0.3);
        Doc_Printf(doc, "%sFlanschdicke t╬\\f,b╬r = %.1lf mm\n", P, rec->t_fb);
        Doc_Printf(doc, "%sSchweißnaht zwischen Trägerdruckflansch und Stirnblech:  a╬\\p╬r = %.1lf mm\n", P,
                   rec->a_b);
        Comp_Indent(-0.3);
        // s_p holds the total spread and is shown as twice its half: 40 appears as 2 · 20.0 = 40.0
        // mm.
        Doc_Printf(doc, "%sAusbreitungsmaß durch das Stirnblech:  s╬\\p╬r = 2%s%.1lf = %.1lf mm\n", P,
                   doc_mult_dot, 0.5 * rec->s_p, rec->s_p);
        break;
    case 2:
        Doc_Printf(doc, "%sWinkel:\n", P);
        Comp_Indent(0.3);
        Doc_Printf(doc, "%sBlechdicke t╬\\a╬r = %.1lf mm\n", P, rec->t_fb);
        Doc_Printf(doc, "%sAusrundungsradius:  r╬\\a╬r = %.1lf mm\n", P, rec->a_b);
        Comp_Indent(-0.3);
        break;
    case 0:
        Doc_Printf(doc, "%sTräger:\n", P);
        Comp_Indent(0.3);
        Doc_Printf(doc, "%sFlanschdicke t╬\\f,b╬r = %.1lf mm\n", P, rec->t_fb);
        if (rec->a_b > 0.1)
            Doc_Printf(doc, "%sSchweißnaht zwischen Trägerdruck- und Stützenflansch:  a╬\\b╬r = %.1lf mm\n",
                       P, rec->a_b);
        Comp_Indent(-0.3);
        break;
    default:
        break;
    }
    Comp_Print_Web_Plates(doc, rec->n_web_plates, &rec->web_plate, rec->a_s, extra_info,
                          "Nahtdicke um das Stegblech herum");
    if (rec->has_stiffeners) {
        Comp_Print_Stiffeners(doc, &rec->stiffener, rec->stiffener.l > 0.1 ? 113 : 97, extra_info,
                              "Abstand der Steifen", rec->d_st, rec->c_st);
    } else {
        Doc_Printf(doc, "%smaximale Längsdruckspannung im Stützensteg ╠╬\\com,Ed╬r = %.1lf N/mm²\n", P,
                   rec->sigma_com_Ed);
        Doc_Printf(doc, "%sÜbertragungsparameter ╗ = %.2lf\n", P, rec->beta);
    }
    Doc_Printf(doc, "%sSicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M1╬r = %.2lf", P, rec->gamma_M0,
               rec->gamma_M1);
    Comp_Print_Normed(doc, rec->normed);
}

// ---------------------------------------------------------------------------
// Report sketch

namespace {

// Stiffeners without a width are treated as absent in the choices of the sketch that use this
// test.
bool comp2_S(const Comp2_Rec *rec) { return rec->has_stiffeners && rec->stiffener.b > 0.1; }

double comp2_h_c(const Comp2_Rec *rec) { return rec->d_wc + 2.0 * (rec->t_fc + rec->s_c); }

double comp2_height(const Comp2_Rec *rec)
{
    const bool angle = rec->conn_kind == 2;
    const double d = rec->d_wc, t = rec->t_fb, h_c = comp2_h_c(rec);
    // Without an angle and with d = 200, t = 10, t_fc = 15 and s_c = 18 the column height is 266
    // and L = 120. No additions give 266, web plates raise it to 120 - 10 + 266 = 376, and
    // stiffeners at 200 lead to 320.
    const double L = angle ? t + 1.4 * d : 0.6 * d;
    double T = 0.0, R = h_c;
    if (rec->has_stiffeners) {
        T = rec->d_st + L;
        R = angle ? rec->d_st - t : rec->d_st + t;
    }
    if (rec->n_web_plates > 0) T = std::max(T, L - t + R);
    // The angles' legs (1.4 d together) always find room beside the column
    // height: without it the two beam flanges would be drawn on top of each other.
    if (angle) T = std::max(T, R + 1.4 * d);
    return std::max(h_c, T);
}

Comp_Column_Sketch comp2_column(const Comp2_Rec *rec)
{
    Comp_Column_Sketch c{};
    // The sketch description points into the record for the profile, the web plate and the
    // stiffener, so it must not outlive it.
    c.profile = rec->from_profile ? &rec->profile : nullptr;
    c.d = rec->d_wc;
    c.t_w = rec->t_wc;
    c.t_f = rec->t_fc;
    c.s = rec->s_c;
    // The record has no flange width for a typed column, so a drawing width is made up: 8 + 5 + 2
    // · 80 = 173 for a web of 8 mm with stiffeners 80 mm wide, else the web height.
    c.b_1 = comp2_S(rec) ? rec->t_wc + 5.0 + 2.0 * rec->stiffener.b : rec->d_wc;
    c.web_plates = rec->n_web_plates;
    c.web_plate = &rec->web_plate;
    c.a_s = rec->a_s;
    c.stiffeners = rec->has_stiffeners;
    c.stiffener = &rec->stiffener;
    c.cope = rec->c_st;
    c.last_option = 1;
    return c;
}

} // namespace

void Comp2_Get_Sketch_Extents(const Comp2_Rec *rec, double *w1, double *w2, double *h)
{
    if (!rec) return;
    const bool angle = rec->conn_kind == 2;
    // m is the drawn gap between column and beam and H_w the weld leg. Comp2_Draw_Sketch repeats
    // both expressions, and they have to stay equal or the side view no longer ends at x0. For an
    // angle a_b is a radius, so there is no weld leg.
    const double m = angle ? rec->t_fb / 2.0 : rec->conn_kind == 1 ? 1.2 * rec->t_fc : 0.0;
    const double H_w = angle ? 0.0 : rec->a_b * std::sqrt(2.0);
    if (w1) *w1 = rec->from_profile ? rec->profile.b_fo : comp2_column(rec).b_1;
    if (w2) *w2 = comp2_h_c(rec) + 0.8 * rec->d_wc + m + H_w;
    if (h) *h = comp2_height(rec);
}

namespace {

// One flange angle of the angle connection: legs `leg` long, t thick, root
// radius r, drawn with its corner at (x, y); mirrored for the upper angle.
void draw_angle(FILE *doc, double scale, double x, double y, double leg, double t, double r, int mirrored)
{
    Xsect_Rec angle{};
    Comp_Sketch_Param_Section(&angle, 3, 1, leg, t, leg, t, r);
    Comp_Sketch_Section(&angle, doc, scale, x, y, sketch_style_tab[5].colour, mirrored);
}

} // namespace

void Comp2_Draw_Sketch(const Comp2_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                       double dim_dy, int view)
{
    // View 1 is the cross-section of the column, view 2 its side view with the connection. Any
    // other number draws nothing.
    if (!rec || (view != 1 && view != 2)) return;
    Comp_Sketch_Setup();
    const Comp_Column_Sketch c = comp2_column(rec);
    const double D_x = dim_dx * scale, D_y = dim_dy * scale;
    const bool S = comp2_S(rec);
    double w1 = 0.0, w2 = 0.0, H = 0.0;
    Comp2_Get_Sketch_Extents(rec, &w1, &w2, &H);
    if (view == 1) {
        Xsect_Rec s{};
        Comp_Sketch_Column_Section(c, doc, scale, x0, y0, D_y, &s);
        const double y_d = y0 + s.h + D_y;
        if (S)
            Comp_Sketch_Outstand_Dims(s, rec->stiffener.b, x0, y_d);
        else
            Comp_Sketch_Dimension(x0 + s.t_w / 2.0, y_d, x0 - s.t_w / 2.0, y_d, -2);
        Comp_Sketch_Column_Stack_Dims(c, x0 + w1 / 2.0 + D_x, y0, 0);
        Comp_Sketch_Section_Plate_Dims(c, s, x0, y0, x0 + w1 / 2.0);
        return;
    }
    // Created before the first line of the side view, so that the force labels at the end can be
    // kept clear of what has been drawn.
    Comp_Sketch_Line_Capture capture;
    const double d = rec->d_wc, h_c = comp2_h_c(rec), t = rec->t_fb, a = rec->a_b;
    // Face of the column flange towards the beam. The view reaches from x0 - w2 to x0: the column
    // takes the first h_c, then follow the gap, the weld leg and 0.8 d of beam.
    const double X_r = x0 - w2 + h_c;
    const int kind = rec->conn_kind;
    const bool angle = kind == 2;
    const double m = angle ? t / 2.0 : kind == 1 ? 1.2 * rec->t_fc : 0.0;
    const double H_w = angle ? 0.0 : a * std::sqrt(2.0);
    // S_p is the height left over outside the two beam flange axes, shared equally above and
    // below. With stiffeners and no angle, H = 320 and d_st = 200 give 120, which puts the axes at
    // 60 and 260, exactly d_st apart.
    const double S_p = angle ? t + 1.4 * d : S ? H - rec->d_st : 0.6 * d;
    const double L_p = S ? rec->d_st - 2.0 * rec->stiffener.t : angle ? S_p / 2.0 + h_c : 0.3 * d + h_c;
    double Y_c = y0 + H - S_p / 2.0;
    const double Y_m = y0 + S_p / 2.0;
    Comp_Sketch_Column_Side(c, X_r, y0, H);
    Comp_Sketch_Column_Side_Dims(c, X_r, y0 + H + D_y);
    Comp_Sketch_Doubler_Plate(c, scale, X_r, y0 + H / 2.0, L_p, y0 - D_y);
    if (S) {
        const double zone = 2.0 * c.s + d, t_st = rec->stiffener.t, l_st = rec->stiffener.l;
        const double L_st = Comp_Sketch_Stiffener_Length(l_st, zone, 0.1);
        // Y_u is the top edge of a strip centred on the flange axis. With angles it moves out by t
        // to meet the middle of the angle's leg, which lies on the outside of the flange.
        const double Y_u = y0 + H - S_p / 2.0 + t_st / 2.0 + (angle ? t : 0.0);
        const double Y_l = Y_m + t_st / 2.0 - (angle ? t : 0.0);
        Comp_Sketch_Stiffener_Strip(X_r - c.t_f, L_st, Y_u, t_st);
        Comp_Sketch_Stiffener_Strip(X_r - c.t_f, L_st, Y_l, t_st);
        if (l_st > 0.1 && l_st < d + c.s - 0.1)
            Comp_Sketch_Dimension(X_r - c.t_f, y0 - D_y, X_r - c.t_f - L_st, y0 - D_y, 2);
        Comp_Sketch_Dimension(X_r - 0.75 * h_c, Y_u - t_st, X_r - 0.75 * h_c, Y_u, -2);
        const double y_st = Y_m - (angle ? t : 0.0);
        Comp_Sketch_Dimension(x0 + 2.0 * D_x, y_st, x0 + 2.0 * D_x, y_st + rec->d_st, 2);
    }
    // The beam flanges (or the angles' legs) and the web between them.
    const double x_1 = X_r + m;
    double x_2 = x_1 + H_w;
    Comp_Sketch_Beam_Side(x_1, x_2 + 0.8 * d, Y_m, Y_c, t);
    if (!angle) {
        if (a > 0.1) {
            Comp_Sketch_Flange_Weld_Triangles(x_1, Y_c - t / 2.0, Y_c + t / 2.0, H_w);
            Sketch_Draw_Fillet_Weld_Symbol(x_1 + H_w / 2.0, Y_c - t / 2.0 - H_w / 2.0, a, 0, scale, -1, 1, 0);
            Sketch_Draw_Fillet_Weld_Symbol(x_1 + H_w / 2.0, Y_c + t / 2.0 + H_w / 2.0, a, 3, scale, -1, 1, 0);
        }
        Comp_Sketch_Dimension(x0 + D_x, Y_c - t / 2.0, x0 + D_x, Y_c + t / 2.0, 2);
    }
    if (kind == 1) {
        // The end plate and the load spread through it.
        const double s_p = rec->s_p;
        // The plate extends past the upper flange far enough for the spread lines: with s_p = 40,
        // a = 7 and a leg of 9.9 it is max(29.9, 14) = 29.9 mm.
        Sketch_Draw_Rectangle(X_r, Y_c + t / 2.0 + std::max(s_p / 2.0 + H_w, 2.0 * a), x_1,
                              Y_m - t / 2.0 - 2.0 * a, sketch_style_tab[5].colour,
                              sketch_style_tab[5].filling, 1, 0);
        Comp_Sketch_Dashed_Begin();
        // The dashed lines start at the weld toe on the outer plate face and end s_p / 2 further
        // out at the column flange, one for each side of the flange.
        Form_Plot_Line(X_r, Y_c + t / 2.0 + H_w + s_p / 2.0, x_1, Y_c + t / 2.0 + H_w, 0, 2);
        Form_Plot_Line(X_r, Y_c - t / 2.0 - H_w - s_p / 2.0, x_1, Y_c - t / 2.0 - H_w, 0, 2);
        Comp_Sketch_Dashed_End();
        Comp_Sketch_Dimension(x0 + D_x, Y_c - t / 2.0 - H_w - s_p / 2.0, x0 + D_x, Y_c - t / 2.0, -2);
    }
    if (angle) {
        draw_angle(doc, scale, X_r, Y_c + t / 2.0, 0.6 * d, t, a, 1);
        Sketch_Draw_Fillet_Weld_Symbol(X_r + t + a / 4.0, Y_c + 1.5 * t + a / 4.0, a, 3, scale, -1, 1, 0);
        Comp_Sketch_Dimension(x0 + D_x, Y_c + t / 2.0, x0 + D_x, Y_c + 1.5 * t, 2);
        draw_angle(doc, scale, X_r, y0 + S_p / 2.0 - t / 2.0, 0.6 * d, t, a, 0);
        // For angles the arrow tip moves beyond the leg and its root radius, and the line of force
        // rises by t from the beam flange to the middle of the angle's leg. Both changes must come
        // before the arrows are placed.
        x_2 = X_r + t + a;
        Y_c += t;
    }
    // The arrows, then each label beyond its tail, moved clear of the lines
    // where it would stand on one.
    const double A = std::max(0.6 * scale, 0.2 * d);
    // The two arrows point at each other on one line: one pushes from the beam side, the other
    // from inside the web behind flange and corner. The sign of the length gives the side on which
    // the tail lies.
    const double tips[2] = {x_2, X_r - c.t_f - c.s}, lengths[2] = {-A, A};
    Comp_Sketch_Arrows_Begin();
    for (int k = 0; k < 2; k++) Plot_Draw_Arrow_Horizontal(tips[k], Y_c, lengths[k], "");
    // The unlabelled arrows are drawn before the capture stops, so they count as obstacles too.
    // The labels come in a second loop as arrows of zero length, and hence neither label is moved
    // on account of the other.
    capture.Stop();
    for (int k = 0; k < 2; k++) {
        double lx = 0.0, ly = 0.0;
        Plot_Get_Arrow_Label_Point(tips[k], Y_c, lengths[k], 0, &lx, &ly);
        Comp_Sketch_Clear_Arrow_Label(capture.lines, capture.circles, "Fc", scale, &lx, &ly);
        Plot_Draw_Arrow_Horizontal(lx, ly, 0.0, "Fc");
    }
    Comp_Sketch_Arrows_End();
}
