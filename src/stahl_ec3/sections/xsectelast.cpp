// Elastic stress check of member sections (EN 1993-1-1, 6.2).
#include "stahl_ec3/sections/xsectelast.h"

#include <algorithm>
#include <cmath>

#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "quorextr/grades/stguete.h"
#include "stahl_ec3/sections/xsectclass.h"
#include "stahl_ec3/sections/xsectmodel.h"
#include "stahl_ec3/sections/xsectstress.h"

// One number for the whole program: set through Xsect_Set_Text_Suffix_Number and read whenever
// Xsect_Get_Text_Suffix builds its text.
int xsect_text_suffix_number = 0;

namespace {

// One threshold for several quantities: forces in kN, moments in kNm, the torsion modulus in mm³
// and utilisations.
constexpr double TOL = 0.001;

// Stresses are in N/mm², forces in kN and kNm. For a round bar only M_y and V_z are filled; M_z
// and V_y stay 0, and so the heading leaves them out.
struct Closed_Form_Rec {
    double sigma_max = 0, sigma_min = 0, tau = 0, sigma_v = 0;
    double M_y = 0, M_z = 0, V_y = 0, V_z = 0; // as printed (resultants for a round bar)
};

// Stresses of a flat or round bar. The comparison stress combines the largest
// normal and the largest shear stress by EN 1993-1-1 (6.1),
// σ_v = √(σ² + 3τ²); taking only the larger of |σ| and √3·τ would miss the
// combined action.
Closed_Form_Rec closed_form_stresses(const Xsect_Rec *s, double N, double M_y, double M_z, double V_y,
                                     double V_z, double T_t)
{
    Closed_Form_Rec r;
    // The factor 1000 turns kN into N: 100 kN on 1000 mm² give 100 N/mm².
    double sigma_N = 1000.0 * N / s->A;
    double sigma_M, tau_V, W_t;
    if (s->type == XSECT_FLAT) {
        double h = s->h, t = s->t_w;
        // Adds the edge stresses of both axes, as they meet in one corner of the bar; 1e6 turns
        // kNm into Nmm. For 100 x 10 mm, I_y is 833,333 mm⁴, and M_y = 1 kNm gives 60 N/mm².
        sigma_M = 1e6 * (std::fabs(M_y) * (h / 2.0) / s->I_y + std::fabs(M_z) * (t / 2.0) / s->I_z);
        // 1500 is 1000 N per kN times 1.5, the peak of the parabolic shear distribution in a
        // rectangle: 10 kN on 1000 mm² give 15 N/mm².
        tau_V = 1500.0 * std::hypot(V_y, V_z) / s->A;
        Xsect_Calc_Rect_Torsion(t, h, &W_t);
        r.M_y = M_y, r.M_z = M_z, r.V_y = V_y, r.V_z = V_z;
    } else {
        double d = s->h;
        // Every diameter of a circle is a principal axis, so the two moments act as one resultant:
        // 3 and 4 kNm count as 5 kNm. The shear forces are combined in the same way.
        r.M_y = std::hypot(M_y, M_z);
        r.V_z = std::hypot(V_y, V_z);
        sigma_M = 1e6 * r.M_y * (d / 2.0) / s->I_y;
        // For a circle the peak shear stress is 4/3 of the mean, again with 1000 N per kN.
        tau_V = 4000.0 / 3.0 * r.V_z / s->A;
        W_t = M_PI * std::pow(d / 2.0, 3) / 2.0;
    }
    double tau_T = W_t > TOL ? 1e6 * std::fabs(T_t) / W_t : 0.0;
    // sigma_M is built from absolute values and is not negative, so sigma_max is never below
    // sigma_min. With sigma_N = -100 and sigma_M = 60 they are -40 and -160, and 160 governs; with
    // τ = 15 the comparison stress is 162.1 N/mm².
    r.sigma_max = sigma_N + sigma_M;
    r.sigma_min = sigma_N - sigma_M;
    r.tau = tau_V + tau_T;
    double sigma = std::max(std::fabs(r.sigma_max), std::fabs(r.sigma_min));
    r.sigma_v = std::sqrt(sigma * sigma + 3.0 * r.tau * r.tau);
    return r;
}

// The forces of the heading, at most four on the first line.
void print_heading(FILE *doc, const Closed_Form_Rec &c, double N, double T_t, bool round)
{
    const char *prefix = doc_message_prefix;
    Doc_Printf(doc, "%selastischer Spannungsnachweis für  ", prefix);
    int items = 0;
    // Gives the separator before each item and counts the items. It is called as an argument, so
    // the line break it prints goes out before the item itself. Counting the break moves items
    // from 4 to 5, so the test cannot hit again and a sixth item gets a plain comma.
    auto sep = [&]() -> const char * {
        if (items == 4) {
            Doc_Printf(doc, "\n%s  ", prefix);
            ++items;
            return "";
        }
        return items++ == 0 ? "" : ", ";
    };
    const char *y = round ? "" : "y", *z = round ? "" : "z";
    if (std::fabs(N) > TOL) Doc_Printf(doc, "%sN╬\\Ed╬r = %.2lf kN", sep(), N);
    if (std::fabs(c.M_y) > TOL) Doc_Printf(doc, "%sM╬\\%s,Ed╬r = %.2lf kNm", sep(), y, c.M_y);
    if (std::fabs(c.V_z) > TOL) Doc_Printf(doc, "%sV╬\\%s,Ed╬r = %.2lf kN", sep(), z, c.V_z);
    if (std::fabs(c.M_z) > TOL) Doc_Printf(doc, "%sM╬\\%s,Ed╬r = %.2lf kNm", sep(), z, c.M_z);
    if (std::fabs(c.V_y) > TOL) Doc_Printf(doc, "%sV╬\\%s,Ed╬r = %.2lf kN", sep(), y, c.V_y);
    if (std::fabs(T_t) > TOL) Doc_Printf(doc, "%sT╬\\t,Ed╬r = %.2lf kNm", sep(), T_t);
    Doc_Printf(doc, "\n");
}

void print_closed_form(FILE *doc, int detail, int verify, const Closed_Form_Rec &c, double N, double T_t,
                       bool round, double f_yd, double U_sigma, double U_ct)
{
    const char *prefix = doc_message_prefix;
    if (detail >= 1) print_heading(doc, c, N, T_t, round);
    if (detail >= 2)
        Doc_Printf(
            doc,
            "%selastische Spannungen: min / max ╠╬\\x╬r = %.2lf / %.2lf N/mm², max Í = %.2lf N/mm²,  max "
            "╠╬\\v╬r = %.2lf N/mm²\n",
            prefix, c.sigma_min, c.sigma_max, c.tau, c.sigma_v);
    const double tab = 8.0;
    Doc_Set_Tabs(0, nullptr, &tab, 1);
    if (detail >= 2 && verify)
        Doc_Printf(doc, "%szul. Vergleichsspannung: ╠╬\\v,Rd╬r = %.1lf N/mm²\n", prefix, f_yd);
    Doc_Printf(doc, "%s", prefix);
    if (detail >= 1) Doc_Printf(doc, "Nachweis: ╬t");
    // The relation sign comes from the same utilisation that is printed after it, so sign and
    // number agree.
    Doc_Printf(doc, "╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U%s = ", c.sigma_v,
               Nachweis_Format_U(U_sigma).relation, f_yd, detail >= 2 ? "╬\\╠v╬r" : "");
    Nachweis_Print_U(doc, U_sigma);
    Doc_Printf(doc, "\n");
    // The line that sets both utilisations side by side is printed only when both are more than
    // negligible; otherwise the line above already says everything.
    if (U_sigma > TOL && U_ct > TOL) {
        Doc_Printf(doc, "%s", prefix);
        if (detail >= 1) Doc_Printf(doc, "Ausnutzungen: Tragfähigkeit ");
        Doc_Printf(doc, "U╬\\╠╬r = ");
        Nachweis_Print_U(doc, U_sigma);
        Doc_Printf(doc, "╬r,  ");
        if (detail >= 1) Doc_Printf(doc, "c/t-Verhältnis ");
        Doc_Printf(doc, "U╬\\c/t╬r = ");
        Nachweis_Print_U(doc, U_ct);
        Doc_Printf(doc, "╬r");
        Doc_Printf(doc, "\n");
    }
    Doc_Clear_Tabs();
}

} // namespace

unsigned Xsect_Check_Elastic(const Xsect_Rec *s, double gamma_M0, int no_raise, int use_matl_E, int verify,
                             int method, const Xsect_Forces_Rec &forces, double *U_max_out,
                             double *U_sigma_out, double *U_ct_out, double *sigma_max_out,
                             double *sigma_min_out, double *tau_out, double *sigma_v_out, double *M_pl_out,
                             FILE *doc, int detail)
{
    if (!s) return 0;
    bool print = doc && detail >= 1;
    Xsect_Forces_Rec used = Xsect_Drop_Small_Forces(forces);
    const Xsect_Forces_kN_Rec kN = Xsect_Forces_In_kN(used);
    const double N = kN.N, M_y = kN.M_y, M_z = kN.M_z, V_y = kN.V_y, V_z = kN.V_z, T_t = kN.T_t;
    double T_w = kN.T_w, B = kN.B;

    const double all[8] = {N, M_y, M_z, V_y, V_z, T_t, T_w, B};
    // Zero forces end the call only when a verification is wanted; without verify the stresses are
    // still worked out. A NaN force is not below TOL, so it does not count as zero.
    if (verify && std::all_of(all, all + 8, [](double f) { return std::fabs(f) < TOL; })) {
        if (print)
            Doc_Printf(doc, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n", doc_message_prefix,
                       Doc_Get_Mark_Violet());
        // Nothing has been written through the output pointers yet, here or at the refusals below,
        // so the caller's own starting values remain.
        return 0;
    }

    bool imported = s->source == XSECT_SOURCE_IMPORTED;
    bool bar = s->type == XSECT_FLAT || s->type == XSECT_ROUND;
    if (method >= 1) {
        // From method 1 on, flat and round bars are refused. Imported sections and the types of
        // class 9 are refused for method 1 only and go on to the model with higher methods.
        const char *refusal = nullptr;
        if (imported && method == 1)
            refusal = "Orvo-Skarn-Profil: Nachweis nicht möglich";
        else if (!imported && (bar || (method == 1 && Xsect_Is_In_Class(9, s->type))))
            refusal = "plastischer Nachweis für dieses Profil nicht möglich";
        if (refusal) {
            Nachweis_Red_Line(print ? doc : nullptr, NACHWEIS_RED_CALC, "%s", refusal);
            return 0;
        }
    }

    if (!imported && (s->type == XSECT_TUBE || bar) && (std::fabs(T_w) > 0.0001 || std::fabs(B) > 1e-6)) {
        if (print) {
            const char *what = s->type == XSECT_TUBE   ? "Hohlprofil"
                               : s->type == XSECT_FLAT ? "Flachstahl"
                                                       : "Rundstahl";
            Doc_Printf(doc, "%s%s: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n",
                       doc_message_prefix, what);
        }
        T_w = B = 0.0;
        // Clearing the record is what counts for the result, because the model check and the
        // classification are handed `used` and not the single values.
        used.T_w = used.B = 0.0;
    }

    // Bars with a higher method were refused above, so the closed form is left for flat and round
    // bars with method 0 that are not imported.
    if (!(method == 0 && !imported && bar)) {
        // Every other section is checked on its thin-walled check model.
        const Qsect_Rec *model = Xsect_Build_Check_Model(s, method == 0 ? 1 : 0);
        if (!model) return 0;
        const int key = Xsect_Get_Grade_Key(&s->matl);
        const double f_y_tab = Grade_Steel_Get_Fy(key, Xsect_Get_Max_Thickness(s));
        // The stress check is not handed the f_y of the record, so the table value for the grade
        // and the largest thickness must agree with it within 1 N/mm²: 235 against 225 is turned
        // away. The negated comparison also turns away a NaN.
        if (!(std::fabs(f_y_tab - s->matl.f_y) <= 1.0)) return XSECT_CHECK_GRADE_UNUSABLE;
        const int options[10] = {method, 0, 0, 1, 0, 0, 0, 0, 1, 1};
        return Xsect_Check_Section_Stresses(model, options, verify, gamma_M0, s->type == XSECT_TUBE, used,
                                            U_max_out, U_sigma_out, U_ct_out, sigma_max_out, sigma_min_out,
                                            tau_out, sigma_v_out, M_pl_out, doc, detail);
    }

    // A partial factor that is not positive gives no design strength: the
    // utilisation is no number and fails, as on the road through the model.
    double f_yd = gamma_M0 > 0 ? Matl_Design_Strength(s->matl.f_y, gamma_M0) : NAN;
    Closed_Form_Rec c = closed_form_stresses(s, N, M_y, M_z, V_y, V_z, T_t);
    double U_ct = 0.0;
    // Classification runs only if the caller asks for the c/t ratio. Without U_ct_out it stays 0
    // and does not enter the maximum either.
    if (U_ct_out)
        Xsect_Classify_Profile(s, used, gamma_M0, no_raise, use_matl_E, nullptr, nullptr, nullptr, 3, &U_ct,
                               doc, detail, "");
    // Rounded before the maximum is taken, so that the printed, the returned and the governing
    // value are the same. A comparison stress of 162.1 against 235 N/mm² gives about 0.69.
    double U_sigma = Nachweis_Round_U(c.sigma_v / f_yd);
    U_ct = Nachweis_Round_U(U_ct);
    // A NaN (no strength, no section values) governs the maximum and fails.
    double U_max = Nachweis_Max_U(std::isnan(U_sigma) ? U_sigma : std::max(U_sigma, 0.0), U_ct);

    if (sigma_max_out) *sigma_max_out = c.sigma_max;
    if (sigma_min_out) *sigma_min_out = c.sigma_min;
    if (tau_out) *tau_out = c.tau;
    if (sigma_v_out) *sigma_v_out = c.sigma_v;
    // This road is purely elastic and has no plastic moment; 0 is written so that the caller does
    // not read an old value.
    if (M_pl_out) *M_pl_out = 0.0;
    if (U_max_out) *U_max_out = U_max;
    if (U_sigma_out) *U_sigma_out = U_sigma;
    if (U_ct_out) *U_ct_out = U_ct;
    if (doc) print_closed_form(doc, detail, verify, c, N, T_t, s->type == XSECT_ROUND, f_yd, U_sigma, U_ct);
    return XSECT_CHECK_DONE;
}

int Xsect_Set_Text_Suffix_Number(int n)
{
    xsect_text_suffix_number = n;
    return n;
}

const char *Xsect_Get_Text_Suffix(void)
{
    // The buffer is shared by all calls: the next call overwrites the text returned before, so a
    // caller that keeps it must copy it. The number 3 gives "_3".
    static char buffer[12];
    snprintf(buffer, sizeof buffer, "_%d", xsect_text_suffix_number);
    return buffer;
}
