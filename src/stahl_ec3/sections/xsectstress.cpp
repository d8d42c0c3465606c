// Stress check of a member cross section on its thin-walled check model.
#include "stahl_ec3/sections/xsectstress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "output/diagnose.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "quorextr/checkmodel/dwqbsect.h"
#include "quorextr/checks/sclass.h"
#include "quorextr/plastic/tsvsetup.h"
#include "stahl_ec3/sections/xsectelast.h"

namespace {

// A method word of the check work record: the value for both standards'
// halves, stored as a single-precision value.
double Method_Word(int k) { return (float)((k + 65536.0 * k) + 0.1); }

// The formats are matched by position, so f must hold N, M_y, V_z, M_z, V_y, T_t, T_w, B in that
// order. Forces of magnitude 0.01 or less are left out.
void print_heading(FILE *doc, bool plastic, int verify, const double f[8])
{
    const double tab = 1.5;
    Doc_Set_Tabs(0, nullptr, &tab, 1);
    // The German ending depends on the last argument: "elastische" plus "r Spannungsnachweis" when
    // verifying, "elastische" plus " Spannungen" otherwise.
    Doc_Printf(doc, "%s%slastische%s für  ", doc_message_prefix, plastic ? "p" : "e",
               verify ? "r Spannungsnachweis" : " Spannungen");
    static const char *const formats[8] = {
        "%sN = %.2lf kN",       "%sM╬\\y╬r = %.2lf kNm", "%sV╬\\z╬r = %.2lf kN",  "%sM╬\\z╬r = %.2lf kNm",
        "%sV╬\\y╬r = %.2lf kN", "%sT╬\\t╬r = %.2lf kNm", "%sT╬\\ð╬r = %.2lf kNm", "%sB = %.2lf kNm²"};
    int items = 0;
    bool at_line_start = false;
    for (int i = 0; i < 8; ++i) {
        if (!(std::fabs(f[i]) > 0.01)) continue;
        // The fourth printed value ends its line, so the fifth starts with a tab instead of a
        // comma. The count runs over printed values, not over i, so omitted forces leave no gaps.
        const char *sep = items == 0 ? "" : (items == 4 ? "╬t" : ", ");
        Doc_Printf(doc, formats[i], sep, f[i]);
        ++items;
        at_line_start = false;
        if (items == 4) {
            Doc_Printf(doc, "\n");
            at_line_start = true;
        }
    }
    // With exactly four values the line has already been ended in the loop; with none, the heading
    // still needs its line end.
    if (!at_line_start) Doc_Printf(doc, "\n");
}

// The coordinates arrive in cm and are printed in mm, while the stresses of a point are already in
// N/mm². The sign factor lets a negative shear extreme be shown as a positive maximum.
void print_point(FILE *doc, const char *label, const Sclass_Point_Result_Rec &p, double tau_sign = 1.0)
{
    Doc_Printf(
        doc,
        "%s%s ╬tbei y = %.1lf mm, z = %.1lf mm: ╬t╠╬\\x╬r = %.2lf N/mm², Í = %.2lf N/mm², ╠╬\\v╬r = %.2lf "
        "N/mm²\n",
        doc_message_prefix, label, 10 * p.y, 10 * p.z, p.sigma, tau_sign * p.tau, p.sigma_v);
}

// Working copy of the utilisations. It is filled by position from the check result, so the order
// of the fields must match that initialiser. It is then adjusted, rounded and partly cleared
// before both the outputs and the report read it.
struct Values {
    double U_sx, U_t, U_sv, U_el;
    double ct_int, ct_out, ct, U_stress, U_max;
};

// With detail 1 only the equivalent stress comparison is printed; the extreme points, the limit
// stresses, the separate normal and shear lines and the total are left out.
void print_elastic(FILE *doc, int detail, int shape, const Sclass_Check_Result_Rec &r, const Values &u)
{
    const double indent = Doc_Get_Left_Indent();
    Doc_Set_Left_Indent(indent + 0.3);
    const double tabs[2] = {9.0, 35.0};
    Doc_Set_Tabs(0, nullptr, tabs, 2);
    // The points are used by fixed index: 0 and 1 are the smallest and largest normal stress, 3
    // and 4 the same for shear, and 6 the largest equivalent stress. Points 2 and 5 supply the
    // normal and shear stress for the comparison lines below, where only their magnitude is shown.
    const Sclass_Point_Result_Rec &s_min = r.points[0], &s_max = r.points[1], &t_min = r.points[3],
                                  &t_max = r.points[4], &v_max = r.points[6];
    if (shape != 10 && shape != 1 && detail != 1) {
        if (std::fabs(s_max.sigma) > 0.01) print_point(doc, "max ╠╬\\x╬r", s_max);
        if (std::fabs(s_min.sigma) > 0.01) print_point(doc, "min ╠╬\\x╬r", s_min);
        // The extreme with the larger magnitude is shown as the maximum. With a smallest value of
        // -80 and a largest of 50, the point of -80 is printed with its sign reversed, as 80.
        if (std::fabs(t_max.tau) > std::fabs(t_min.tau) && std::fabs(t_max.tau) > 0.01)
            print_point(doc, "max Í", t_max);
        else if (std::fabs(t_min.tau) > std::fabs(t_max.tau) && std::fabs(t_min.tau) > 0.01)
            print_point(doc, "max Í", t_min, -1.0);
        print_point(doc, "max ╠╬\\v╬r", v_max);
    }
    Doc_Set_Left_Indent(indent);
    Doc_Clear_Tabs();
    const double tab = 8.0;
    // These two switches decide which lines appear and also the wording of the limit line, so the
    // text names only the stresses that are compared below.
    const bool sx = u.U_sx > 0.001, t = u.U_t > 0.001;
    if (detail != 1) {
        Doc_Printf(doc, "%szul. %s%sVergleichsspannung: ", doc_message_prefix, sx ? "Normal-, " : "",
                   t ? "Schub-, " : "");
        // The limit stresses are held in kN/cm², hence the factor 10: 23.5 is printed as 235
        // N/mm².
        if (sx) Doc_Printf(doc, "╠╬\\x,Rd╬r = %.1lf N/mm²,  ", 10 * r.f_yd);
        if (t) Doc_Printf(doc, "Í╬\\Rd╬r = %.1lf N/mm²,  ", 10 * r.tau_Rd);
        Doc_Printf(doc, "╠╬\\v,Rd╬r = %.1lf N/mm²\n", 10 * r.sigma_v_Rd);
    }
    Doc_Set_Tabs(0, nullptr, &tab, 1);
    Doc_Printf(doc, "%sNachweis: ", doc_message_prefix);
    if (detail != 1 && sx) {
        const double s = r.points[2].sigma;
        // The relation sign is derived from the utilisation, not from comparing the two printed
        // stresses, so it goes with the utilisation at the end of the line.
        Doc_Printf(doc, "╬tmax |╠╬\\x╬r| = %.2lf N/mm²  %s  ╠╬\\x,Rd╬r = %.2lf N/mm²  ê  U╬\\╠x╬r = ",
                   std::fabs(s), Nachweis_Format_U(u.U_sx).relation, 10 * r.f_yd);
        Nachweis_Print_U(doc, u.U_sx);
        Doc_Printf(doc, "\n");
    }
    if (detail != 1 && t) {
        const double s = r.points[5].tau;
        Doc_Printf(doc, "╬tmax Í = %.2lf N/mm²  %s  Í╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\Í╬r = ", std::fabs(s),
                   Nachweis_Format_U(u.U_t).relation, 10 * r.tau_Rd);
        Nachweis_Print_U(doc, u.U_t);
        Doc_Printf(doc, "\n");
    }
    // The index "v" is needed only when other utilisations stand beside this one. If it is the
    // sole line, the total below is dropped too, as it would have nothing to combine.
    Doc_Printf(doc, "╬t╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U╬\\╠%s╬r = ", v_max.sigma_v,
               Nachweis_Format_U(u.U_sv).relation, 10 * r.sigma_v_Rd, detail != 1 && (sx || t) ? "v" : "");
    Nachweis_Print_U(doc, u.U_sv);
    Doc_Printf(doc, "\n");
    if (detail != 1 && (sx || t)) {
        Doc_Printf(doc, "╬tGesamt: U╬\\╠╬r = ");
        Nachweis_Print_U(doc, u.U_el);
        Doc_Printf(doc, "\n");
    }
    Doc_Clear_Tabs();
}

bool counts(double v) { return std::fabs(v) > 0.001; }

// One plate of the partial internal forces: shear force and torsion with the
// shear stress, the flange bending, the limit normal forces; each part after
// the first on its own line.
struct Tsv_Member {
    // The moments T_p and M_sigma are in kNcm and are printed with a factor of 0.01. The factor c
    // reduces the yield stress when the bending stress is worked back from its utilisation. With
    // shear_alone set, a shear utilisation is enough to open the shear part even if force and
    // torsion are negligible.
    const char *title, *index; // "Obergurt", "O"
    double V, T_p, U_tau, M_sigma, U_sigma, c, N_max, N_min;
    bool bending, shear_alone;
};

// A flange bent beyond what it can take: its bending moment leaves it no
// further load.
bool flange_exhausted(const Tsv_Member &m) { return m.bending && counts(m.M_sigma) && !(m.U_sigma > 0.001); }

// Main bending without limit moments: the section takes no further load.
bool main_bending_exhausted(const TSV_Result_Rec &t)
{
    // One limit moment that counts is enough for the section to carry on: My_R = 5000 with both
    // limits 0 is exhausted, but with Mmin_R = -200 it is not.
    return counts(t.My_R) && !(counts(t.Mmax_R) || counts(t.Mmin_R));
}

// The two flanges and the web of the partial internal forces.
std::array<Tsv_Member, 3> tsv_members(const TSV_Result_Rec &t)
{
    // The order here is also the index order of Tsv_Refusals::flange, so judgement and printing
    // must both walk this array. The web has no bending values and its bending switch is off, so
    // it can never be judged exhausted.
    return {{{"Obergurt", "O", t.V_o, t.Mxp_o, t.U_tau_o, t.MSa_o, t.U_MS_o, t.rho_o, t.Nmax_o, t.Nmin_o,
              true, false},
             {"Untergurt", "U", t.V_u, t.Mxp_u, t.U_tau_u, t.MSa_u, t.U_MS_u, t.rho_u, t.Nmax_u, t.Nmin_u,
              true, false},
             {"Steg", "S", t.V_s, t.Mxp_s, t.U_tau_s, 0, 0, 0, t.Nmax_s, t.Nmin_s, false, true}}};
}

// The refusals of the partial internal forces, judged once from the check's
// result: a flange bent beyond what it can take (one per member of
// tsv_members), main bending without limit moments. The judgement files each
// as a calculation error, whether or not the report prints the check; the
// printer marks its lines from the same judgement with the bare red mark.
struct Tsv_Refusals {
    std::array<bool, 3> flange{};
    bool main_bending = false;
};

// Works on utilisations that Round_Utilisations has already rounded, so a bending utilisation that
// rounds to zero counts as none.
Tsv_Refusals judge_tsv(const TSV_Result_Rec &t)
{
    Tsv_Refusals r;
    const std::array<Tsv_Member, 3> members = tsv_members(t);
    for (size_t i = 0; i < members.size(); i++) r.flange[i] = flange_exhausted(members[i]);
    r.main_bending = main_bending_exhausted(t);
    // Without an active diagnosis nothing is filed, but the judgement is still returned because
    // the printer depends on it.
    if (!Diag_Active()) return r;
    for (size_t i = 0; i < members.size(); i++)
        if (r.flange[i])
            Nachweis_Red_Line(nullptr, NACHWEIS_RED_CALC,
                              "%s: Gurtbiegung M╬\\╠,%s╬r = %.2lf kNm, keine weitere Lastaufnahme möglich",
                              members[i].title, members[i].index, 0.01 * members[i].M_sigma);
    if (r.main_bending)
        Nachweis_Red_Line(nullptr, NACHWEIS_RED_CALC,
                          "Hauptbieg.: M╬\\y╬r = %.2lf kNm, keine weitere Lastaufnahme möglich",
                          0.01 * t.My_R);
    return r;
}

// The line is made of up to three parts: shear, flange bending and limit normal forces. The
// verdict on bending is passed in rather than repeated, so the printed text cannot differ from
// what was filed.
void print_tsv_member(FILE *doc, const Tsv_Member &m, bool exhausted, double f_yd, double tau_Rd)
{
    const bool a = counts(m.V) || counts(m.T_p) || (m.shear_alone && m.U_tau > 0.001);
    const bool b = m.bending && counts(m.M_sigma);
    const bool c = counts(m.N_max) || counts(m.N_min);
    if (!a && !b && !c && !(m.U_tau > 0.001)) return;
    Doc_Printf(doc, "%s%s: ╬t", doc_message_prefix, m.title);
    bool before = false;
    // The first part follows the title directly; each later one begins a new line with a tab,
    // which aligns it below the first.
    auto next_part = [&] {
        if (before) Doc_Printf(doc, "\n%s ╬t", doc_message_prefix);
        before = true;
    };
    if (a) {
        next_part();
        const char *sep = "";
        if (counts(m.V)) {
            Doc_Printf(doc, "Querkraft V╬\\%s╬r = %.2lf kN", m.index, m.V);
            sep = ", ";
        }
        if (counts(m.T_p)) {
            Doc_Printf(doc, "%sTorsion T╬\\p%s╬r = %.2lf kNm", sep, m.index, 0.01 * m.T_p);
            sep = ", ";
        }
        // No stress is stored, so it is worked back from the utilisation and the limit: 0.5 with
        // tau_Rd = 13.57 kN/cm² gives 10 * 0.5 * 13.57 = 67.85 N/mm².
        if (m.U_tau > 0.001)
            Doc_Printf(doc, "%sSchubspg. Í╬\\%s╬r = %.2lf N/mm²  ê  U╬\\Í,%s╬r = %.3lf", sep, m.index,
                       10 * m.U_tau * tau_Rd, m.index, m.U_tau);
    }
    if (b) {
        next_part();
        Doc_Printf(doc, "Gurtbiegung M╬\\╠,%s╬r = %.2lf kNm, ", m.index, 0.01 * m.M_sigma);
        // The stress is again worked back, here with the reduced yield stress: U = 0.6, f_yd =
        // 23.5 and c = 0.8 give 112.8 N/mm². An exhausted flange has no usable utilisation to
        // start from, so it gets the text and the red mark instead.
        if (!exhausted)
            Doc_Printf(doc, "Biegespannung ╠╬\\%s╬r = %.2lf N/mm²  ê  U╬\\╠,%s╬r = %.3lf", m.index,
                       10 * m.U_sigma * f_yd * m.c, m.index, m.U_sigma);
        else
            Doc_Printf(doc, "keine weitere Lastaufnahme möglich %s", Nachweis_Mark_Red(doc));
    }
    if (c) {
        next_part();
        Doc_Printf(doc, "Grenznormalkräfte N╬\\max,%s╬r = %.2lf kN, N╬\\min,%s╬r = %.2lf kN", m.index,
                   m.N_max, m.index, m.N_min);
    }
    Doc_Printf(doc, "\n");
}

void print_tsv(FILE *doc, const TSV_Result_Rec &t, const Tsv_Refusals &refusals)
{
    const double tab = 10.0;
    Doc_Set_Tabs(0, nullptr, &tab, 1);
    Doc_Printf(doc, "%szul. Normal-/Schubspannung: ╠╬\\x,Rd╬r = %.1lf N/mm²,  Í╬\\Rd╬r = %.1lf N/mm²\n",
               doc_message_prefix, 10 * t.f_y, 10 * t.tau_R);
    const std::array<Tsv_Member, 3> members = tsv_members(t);
    for (size_t i = 0; i < members.size(); i++)
        print_tsv_member(doc, members[i], refusals.flange[i], t.f_y, t.tau_R);
    if (counts(t.N) || counts(t.My_R)) {
        Doc_Printf(doc, "%sHauptbieg.: ╬t", doc_message_prefix);
        bool n_part = false;
        if (counts(t.N)) {
            Doc_Printf(doc, "N = %.2lf kN", t.N);
            // The limit forces and the utilisation of N belong together: if neither limit counts,
            // only the force itself is printed.
            if (counts(t.N_min) || counts(t.N_max)) {
                Doc_Printf(doc, ", Grenznormalkräfte N╬\\max╬r = %.2lf kN, N╬\\min╬r = %.2lf kN", t.N_max,
                           t.N_min);
                if (t.U_N > 0.001) Doc_Printf(doc, "  ê  U╬\\N╬r = %.3lf", t.U_N);
            }
            n_part = true;
        }
        if (counts(t.My_R)) {
            // The moment moves to a line of its own only when a normal force was printed before
            // it; otherwise it follows the title.
            if (n_part) Doc_Printf(doc, "\n ╬t");
            Doc_Printf(doc, "M╬\\y╬r = %.2lf kNm, ", 0.01 * t.My_R);
            if (!refusals.main_bending) {
                Doc_Printf(doc, "Grenzmomente M╬\\y,max╬r = %.2lf kNm, M╬\\y,min╬r = %.2lf kNm",
                           0.01 * t.Mmax_R, 0.01 * t.Mmin_R);
                if (t.U_My > 0.001) Doc_Printf(doc, "  ê  U╬\\My╬r = %.3lf", t.U_My);
            } else {
                Doc_Printf(doc, "keine weitere Lastaufnahme möglich %s", Nachweis_Mark_Red(doc));
            }
        }
        Doc_Printf(doc, "\n");
    }
    Doc_Printf(doc, "%sGesamt (ggf. aus Laststeigerung): max U = ", doc_message_prefix);
    Nachweis_Print_U(doc, t.U);
    Doc_Printf(doc, "\n");
    Doc_Clear_Tabs();
}

// Values cleared by the caller, because no c/t result was asked for, fall under the threshold here
// and suppress the whole block.
void print_ct(FILE *doc, int detail, int is_tube, int class_index, const Values &u)
{
    if (!(u.ct_int > 0.01) && !(u.ct_out > 0.01)) return;
    const double tab = 10.0;
    Doc_Set_Tabs(0, nullptr, &tab, 1);
    if (detail == 1) {
        Doc_Printf(doc, "%sc/t-Verhältnis: ", doc_message_prefix);
    } else {
        Doc_Add_Space(0.3);
        // The class index counts from 0 and is negative when there is none. With a class the title
        // ends its own line and the ratios follow below; without one, and for detail 1, the first
        // ratio continues the title line.
        if (class_index < 0)
            Doc_Printf(doc, "%sc/t-Verhältnis: ", doc_message_prefix);
        else
            Doc_Printf(doc, "%sc/t-Verhältnis bzgl. Q-Klasse %d:\n", doc_message_prefix, class_index + 1);
    }
    auto line = [&](const char *support, double U) {
        // For a tube the kind of support is left out of the text.
        Doc_Printf(doc, "╬t%sAusnutzung U╬\\c/t╬r = ", is_tube ? "" : support);
        Nachweis_Print_U(doc, U);
        Doc_Printf(doc, "╬r\n");
    };
    if (u.ct_out > 0.01) line("einseitig gestützt: ", u.ct_out);
    if (u.ct_int > 0.01) line("beidseitig gestützt: ", u.ct_int);
    // A total says something new only when both kinds of support contribute, so a single kind is
    // printed without it.
    if (u.ct_out > 0.01 && u.ct_int > 0.01 && u.ct > 0.01 && detail != 1) line("gesamt: ", u.ct);
    Doc_Clear_Tabs();
}

// The records of the section check from the check model, with the method
// words of the options; kind -1 when the model gives no records.
void Setup_Check_Records(const Qsect_Rec *model, const int options[10], bool plastic,
                         Sclass_Section_Rec &section, Sclass_Check_Work_Rec &work, char *name)
{
    // Set before the conversion so that a model without records leaves the marker standing; the
    // kind becomes 2 only after success.
    section.kind = -1;
    if (!Qsect_To_Check_Records(model, 0.5, &section, &work, name)) return;
    section.kind = 2;
    // A method word carries the same number in its lower and upper 16 bits: 3 becomes 3 + 3 *
    // 65536 = 196611. The added 0.1 keeps the whole number intact if the stored float is later cut
    // to an integer.
    work.options[SCLASS_OPT_METHOD] = Method_Word(plastic ? 3 : 2);
    work.options[SCLASS_OPT_CT] = Method_Word(options[9]);
    // Two independent switches are added to the base value 4, so the result runs from 4 to 7; with
    // both options set it is 4 + 1 + 2 = 7.
    work.options[SCLASS_OPT_ELASTIC] = Method_Word(4 + (options[1] ? 1 : 0) + (options[2] ? 2 : 0));
    // The same packing with 4096 in both halves; the product is exactly representable in single
    // precision.
    work.options[SCLASS_OPT_ELEMENTS] = (float)(4096.0 * 65537.0);
    if (plastic) {
        // The call returns the method to be used. It runs after the words are set, and only a
        // result other than 3 replaces the plastic method word.
        const int m = TSV_Check_Section(1, &section, &work, name);
        if (m != 3) work.options[SCLASS_OPT_METHOD] = Method_Word(m);
    }
}

// The c/t ratios by the shape of the model (dimensions in cm).
void Adjust_Ct_By_Shape(const Qsect_Rec *model, unsigned flags, Values &u)
{
    const int shape = model ? model->type : -1;
    if (model && shape == 1 && !(flags & 0x4000)) {
        const double *d = model->d;
        // The model holds cm and the comparison is made in mm: d[6] = 5 and d[1] = 10 give 100 -
        // 100 = 0, so all three ratios are halved. The tolerance of 0.001 mm absorbs rounding in
        // the dimensions.
        if (std::fabs(20 * d[6] - 10 * d[1]) < 0.001 || std::fabs(20 * d[6] - 10 * d[0]) < 0.001) {
            u.ct_int *= 0.5;
            u.ct_out *= 0.5;
            u.ct *= 0.5;
        }
    }
    // Example in cm: d[1] = 8, d[6] = 4 and d[2] = 9 give 80 + 20 - 0.001 = 99.999, which exceeds
    // 90, so the ratio of the outstanding parts is dropped.
    if (model && shape == 9 && 10 * model->d[1] + 5 * model->d[6] - 0.001 > 10 * model->d[2]) u.ct_out = 0;
}

// Only the set that the report will print is rounded: the partial internal forces in place inside
// rec, or the elastic values in u. The later judgement and the stresses worked back from
// utilisations therefore use rounded numbers as well.
void Round_Utilisations(bool tsv, Sclass_Check_Result_Rec &rec, Values &u)
{
    if (tsv) {
        TSV_Result_Rec &t = rec.tsv;
        for (double *x : {&t.U_tau_o, &t.U_tau_u, &t.U_tau_s, &t.U_MS_o, &t.U_MS_u, &t.U_N, &t.U_My, &t.U,
                          &t.U_tau, &t.U_MS})
            *x = Nachweis_Round_U(*x);
    } else {
        for (double *x : {&u.U_sx, &u.U_t, &u.U_sv, &u.U_el}) *x = Nachweis_Round_U(*x);
    }
    for (double *x : {&u.ct_int, &u.ct_out, &u.U_stress, &u.ct, &u.U_max}) *x = Nachweis_Round_U(*x);
}

// The largest stresses of the elastic check above its lines.
void print_elastic_maxima(FILE *doc, const Sclass_Check_Result_Rec &rec)
{
    // Compares magnitudes, so compression can govern: -180 and 120 give 180.
    const double s_abs = std::max(std::fabs(rec.points[0].sigma), std::fabs(rec.points[1].sigma));
    const double t_abs = std::max(std::fabs(rec.points[3].tau), std::fabs(rec.points[4].tau));
    Doc_Printf(doc, "%selastische Spannungen: max |╠╬\\x╬r| = %.2lf N/mm²,  max Í = %.2lf N/mm²",
               doc_message_prefix, s_abs, t_abs);
    Doc_Printf(doc, ",  max ╠╬\\v╬r = %.2lf N/mm²\n", rec.points[6].sigma_v);
    Doc_Clear_Tabs();
}

// The utilisations on one line, for the report without details.
void print_compact(FILE *doc, const Values &u)
{
    // A utilisation the caller did not ask for is 0 here and disappears together with its
    // separator; if both are gone, no empty line is written.
    if (!(u.U_stress > 0.001 || u.ct > 0.001)) return;
    Doc_Printf(doc, "%s", doc_message_prefix);
    if (u.U_stress > 0.001) {
        Doc_Printf(doc, "U╬\\╠╬r = ");
        Nachweis_Print_U(doc, u.U_stress);
        Doc_Printf(doc, "╬r");
    }
    if (u.U_stress > 0.001 && u.ct > 0.001) Doc_Printf(doc, ",  ");
    if (u.ct > 0.001) {
        Doc_Printf(doc, "U╬\\c/t╬r = ");
        Nachweis_Print_U(doc, u.ct);
        Doc_Printf(doc, "╬r");
    }
    Doc_Printf(doc, "\n");
}

// The messages and the report of a check that was made. Its red lines are
// filed whether or not they are printed: without a document (doc null)
// nothing is printed, but the refusals and the parts of the partial internal
// forces that take no further load are filed all the same, by the one step
// that judges them before anything is printed.
void report(FILE *doc, int detail, int verify, bool plastic, int is_tube, unsigned flags, unsigned checks,
            const Sclass_Check_Result_Rec &rec, const Values &u, double M_pl, int shape)
{
    // Ends the report before anything is judged, so this refusal is the only message filed for the
    // section.
    if (flags & 0x8000) {
        Nachweis_Red_Line(doc, NACHWEIS_RED_CALC, "Der Querschnitt kann nicht nachgewiesen werden");
        return;
    }
    // Plastic verification was asked for, but none of the bits of a plastic check is set. If the
    // bits 0x31c are missing too, there is no elastic result to fall back on and the report ends.
    // Otherwise the red line is written and the elastic result is reported after it.
    if (plastic && !(checks & 0x1500001)) {
        if (!(checks & 0x31c)) {
            Doc_Printf(doc, "%sDer Querschnitt kann plastisch nicht nachgewiesen werden\n",
                       doc_message_prefix);
            return;
        }
        Nachweis_Red_Line(doc, NACHWEIS_RED_CALC, "Der Querschnitt kann plastisch nicht nachgewiesen werden");
    }
    if (!verify) {
        if (!doc) return;
        Doc_Printf(doc, "%s", doc_message_prefix);
        // Without verification there are no utilisations to show, and the plastic limit moment is
        // the one result printed.
        if (rec.result & 0x4000) {
            if (detail >= 1) Doc_Printf(doc, "plastisches Grenzmoment: ");
            Doc_Printf(doc, "M╬\\pl,N,Q╬r = %.2lf kNm\n", M_pl);
        }
        return;
    }
    const Tsv_Refusals refusals = checks & SCLASS_CHK_TSV ? judge_tsv(rec.tsv) : Tsv_Refusals{};
    if (doc && detail >= 1) {
        // This reads rec.result and not flags. The bit 0x4000 that the caller may add to flags for
        // an elastic substitute therefore does not suppress the elastic stresses here.
        if (!(rec.result & 0x4000) && detail != 1) print_elastic_maxima(doc, rec);
        if (checks & SCLASS_CHK_TSV)
            print_tsv(doc, rec.tsv, refusals);
        else
            print_elastic(doc, detail, shape, rec, u);
        print_ct(doc, detail, is_tube, rec.class_index, u);
        return;
    }
    if (doc && detail == 0) print_compact(doc, u);
}

} // namespace

// Converts the model, runs the check, then adjusts, rounds and clears the utilisations before it
// fills the outputs and writes the report. That order matters, because outputs and report read the
// same values. Each output pointer may be null. The return value is the flag word of the check, or
// 0 when no check was made.
unsigned Xsect_Check_Section_Stresses(const Qsect_Rec *model, const int options[10], int verify,
                                      double gamma_M0, int is_tube, const Xsect_Forces_Rec &forces,
                                      double *U_max_out, double *U_sigma_out, double *U_ct_out,
                                      double *sigma_max_out, double *sigma_min_out, double *tau_out,
                                      double *sigma_v_out, double *M_pl_out, FILE *doc, int detail)
{
    static const int no_options[10] = {};
    // Absent options act as ten zeros, which selects the elastic method.
    if (!options) options = no_options;
    const bool plastic = options[0] >= 1;

    Sclass_Section_Rec section{};
    Sclass_Check_Work_Rec work{};
    char name[QSECT_CHECK_NAME] = {};
    Sclass_Check_Result_Rec rec{};
    Setup_Check_Records(model, options, plastic, section, work, name);

    const bool heading = doc && detail >= 1;
    const Xsect_Forces_kN_Rec f = Xsect_Forces_In_kN(forces);
    // The order follows the formats of print_heading and differs from the argument order of
    // Sclass_Check_Section below, so the two lists must not be interchanged.
    const double printed[8] = {f.N, f.M_y, f.V_z, f.M_z, f.V_y, f.T_t, f.T_w, f.B};
    if (heading) print_heading(doc, plastic, verify, printed);

    static const int words[2] = {1, 0};
    double s1 = 0, s2 = 0, tau = 0, s_v = 0, o1 = 0, M_pl = 0, o2 = 0, o3 = 0, o4 = 0;
    // The check delivers its results by position. The variables o1 to o4 only occupy slots whose
    // values are not used here.
    double *const results[SCLASS_RESULTS] = {&s1, &s2, &tau, &s_v, &o1, &M_pl, &o2, &o3, &o4};
    unsigned flags =
        (unsigned)Sclass_Check_Section(words, f.N, f.V_y, f.V_z, f.T_t, f.M_y, f.M_z, f.T_w, f.B, &section,
                                       name, &work, gamma_M0, results, 0, 1, nullptr, nullptr, &rec);
    // Without bit 0x100 no check took place. The outputs are then left as the caller had them, so
    // the caller must look at the return value before using them.
    if (!(flags & 0x100)) {
        if (heading) Doc_Printf(doc, "%sNachweis wurde nicht geführt\n", doc_message_prefix);
        return 0;
    }
    const unsigned checks = (unsigned)rec.check_final;

    Values u{rec.U_sigma,     rec.U_tau,  rec.U_v, rec.U_el, rec.ct_internal,
             rec.ct_outstand, rec.ct_max, rec.U,   rec.U_max};
    // Comes before the rounding so that a halved ratio is rounded once, from its full value.
    Adjust_Ct_By_Shape(model, flags, u);
    Round_Utilisations((checks & SCLASS_CHK_TSV) != 0, rec, u);

    // values that were not asked for
    if (!U_sigma_out) u.U_stress = 0;
    // A null pointer also means that the value is not wanted in the report: clearing the ratios
    // here silences print_ct and removes c/t from the compact line. U_max keeps its value either
    // way.
    if (!U_ct_out) u.ct_int = u.ct_out = u.ct = 0;
    // Stresses and utilisations are cleared when nothing is verified; M_pl is kept, because the
    // report prints it in exactly that case.
    if (!verify) u.ct = u.U_stress = u.U_max = s_v = tau = s2 = s1 = 0;

    if (U_max_out) *U_max_out = u.U_max;
    if (U_sigma_out) *U_sigma_out = u.U_stress;
    if (U_ct_out) *U_ct_out = u.ct;
    // The two normal stresses are sorted here, so the result does not depend on the order in which
    // the check delivers them.
    if (sigma_max_out) *sigma_max_out = std::max(s1, s2);
    if (sigma_min_out) *sigma_min_out = std::min(s1, s2);
    if (tau_out) *tau_out = tau;
    if (sigma_v_out) *sigma_v_out = s_v;
    if (M_pl_out) *M_pl_out = M_pl;
    // an elastic result stands for the plastic method that could not verify
    // the section
    if (plastic && !(flags & 0x4000) && (checks & 0x31c)) flags |= 0x4000;
    // Bit 0x4000 may have been added to flags just above, after Adjust_Ct_By_Shape had used the
    // word, so the halving of the ratios was decided on the flags as the check returned them.
    report(doc, detail, verify, plastic, is_tube, flags, checks, rec, u, M_pl, model ? model->type : -1);
    return flags;
}
