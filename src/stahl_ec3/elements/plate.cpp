// Plate of a connection: record, input check, data-file block, the
// resistances of a rectangular plate section and the dimension line.
#include "stahl_ec3/elements/plate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "output/datafld.h"
#include "output/einheit.h"
#include "output/nachweis.h"

#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/elements/knicken.h"

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

// A dimension as the user entered it: one decimal where that is the value
// (0.0, 12.5), else as many decimals as it takes (0.99 stays 0.99 and is not
// shown as 1.0 beside its limit of 1 mm).
void Entered_Value(char (&text)[32], double value)
{
    // Takes the first number of decimals whose text reads back as exactly the same double. 12.5
    // stops at "12.5"; 0.99 gives "1.0" first, which reads back as 1, and stops at "0.99". NaN
    // equals nothing, not even itself, so it runs through to the %g form below.
    for (int decimals = 1; decimals <= 6; decimals++) {
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        if (std::strtod(text, nullptr) == value) return;
    }
    std::snprintf(text, sizeof text, "%g", value);
}

// One dimension below its minimum of 1 mm: the failed line, which its box
// and its sink entry say, with the value and the limit.
void Dimension_Error(Nachweis_Outcome_List &list, const char *prefix, const char *what, double value)
{
    char text[32];
    Entered_Value(text, value);
    const std::string relation = "<";
    std::string line =
        std::string(doc_message_prefix) + prefix + what + " = " + text + " mm " + relation + " ";
    (void)Util_Format_Append(line, "%.0lf mm  ", 1.0);
    Nachweis_Outcome_Rec &o =
        Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_ERROR, 0, std::move(line), NACHWEIS_MARK_FAILED);
    Nachweis_Outcome_Texts(o, DIAG_INPUT_ERROR, doc_message_prefix);
    o.entry.what = Diag_Plain_Text(what);
    o.entry.value = value;
    o.entry.limit = 1.0;
    o.entry.has_value = true;
    o.entry.unit = "mm";
    o.relation = relation;
}

} // namespace

void Plate_Init(Plate_Rec *p)
{
    if (!p) return;
    Matl_Init(&p->material);
    // Zero dimensions fail the 1 mm minimum of Plate_Judge, so a fresh record does not pass a
    // dimension check until it is filled.
    p->t = p->b = p->l = 0.0;
}

// Runs the checks selected in flags and appends their outcomes to list in the order t, l, b,
// material. It does not stop at the first error, so one call reports several. The record is not
// changed, and a null plate counts as no error.
int Plate_Judge(const Plate_Rec *p, int flags, const char *prefix, Nachweis_Outcome_List &list)
{
    if (!p) return 0;
    if (!prefix) prefix = "";
    int error = 0;
    // Written so that NaN fails every limit.
    if ((flags & PLATE_CHECK_THICKNESS) && !(p->t >= 1.0)) {
        error = 1;
        Dimension_Error(list, prefix, "Blechdicke t", p->t);
    }
    if ((flags & PLATE_CHECK_LENGTH) && !(p->l >= 1.0)) {
        error = 1;
        Dimension_Error(list, prefix, "Blechlänge l", p->l);
    }
    if ((flags & PLATE_CHECK_WIDTH) && !(p->b >= 1.0)) {
        error = 1;
        Dimension_Error(list, prefix, "Blechbreite b", p->b);
    }
    if ((flags & PLATE_CHECK_MATERIAL) &&
        Matl_Judge(&p->material, Plate_Get_Nominal_Thickness(p), prefix, list))
        error = 1;
    return error;
}

int Plate_Check(const Plate_Rec *p, FILE *out, int show_messages, int flags, const char *prefix)
{
    Nachweis_Outcome_List list;
    const int error = Plate_Judge(p, flags, prefix, list);
    // Plate_Judge only collects; printing and message boxes happen here. A caller that wants the
    // verdict without output uses Plate_Judge directly.
    Nachweis_Report_Outcomes(out, list, 0, show_messages);
    return error;
}

// Replaces the material by its completion for the present t and b. The strengths do not follow
// later changes of these dimensions, so it has to be called again after one.
void Plate_Complete(Plate_Rec *p)
{
    if (p) p->material = Plate_Get_Strengths(p);
}

// The smaller of the two cross dimensions, because a plate narrower than it is thick has b as its
// thickness: t = 20, b = 10 gives 10. A width of 0 or less counts as not given and leaves t.
double Plate_Nominal_Thickness(double t, double b) { return b > 0.0 && b < t ? b : t; }

double Plate_Get_Nominal_Thickness(const Plate_Rec *p)
{
    return p ? Plate_Nominal_Thickness(p->t, p->b) : 0.0;
}

// Works on a copy, so the plate keeps its stored strengths; Plate_Complete is the variant that
// writes them back. A null plate gives an initialised material that is not completed for any
// thickness.
Matl_Rec Plate_Get_Strengths(const Plate_Rec *p)
{
    Matl_Rec m{};
    if (!p) {
        Matl_Init(&m);
        return m;
    }
    m = p->material;
    Matl_Complete(&m, Plate_Get_Nominal_Thickness(p));
    return m;
}

void Plate_Copy(const Plate_Rec *src, Plate_Rec *dst)
{
    if (!dst) return;
    // The target is reset before the source is looked at: a null source leaves an initialised
    // plate, and src and dst must be two different records, as the reset would wipe the data to be
    // copied.
    Plate_Init(dst);
    if (!src) return;
    Matl_Copy(&src->material, &dst->material);
    dst->t = src->t;
    dst->b = src->b;
    dst->l = src->l;
}

// Non-zero means equal. Dimensions may differ by up to 0.01 mm, which absorbs the rounding of a
// data file; after that Matl_Compare decides. Two null pointers do not count as equal.
int Plate_Compare(const Plate_Rec *a, const Plate_Rec *b)
{
    if (!a || !b) return 0;
    if (std::fabs(a->t - b->t) > 0.01 || std::fabs(a->b - b->b) > 0.01 || std::fabs(a->l - b->l) > 0.01)
        return 0;
    return Matl_Compare(&a->material, &b->material);
}

// Writes version, then t, b, l in one line, then the material block. Plate_Read_Fields reads in
// this order, so a change here needs a new version and a matching branch there. The result is 0 on
// success and non-zero on failure, as in the readers.
int Plate_Write(FILE *fp, const Plate_Rec *p)
{
    if (!fp || !p) return 1;
    if (std::fprintf(fp, " %d\n", (int)PLATE_DATA_VERSION) < 0) return 1;
    // %lf keeps six decimals, far finer than the 0.01 mm tolerance of Plate_Compare.
    if (std::fprintf(fp, " %lf %lf %lf\n", p->t, p->b, p->l) < 0) return 1;
    return Matl_Write(fp, &p->material);
}

int Plate_Read(FILE *fp, Plate_Rec *p)
{
    if (!fp) return 1;
    Util_Fields_Rec r = Util_Fields_Open(fp, 0);
    return Plate_Read_Fields(&r, p);
}

// The version is read first and an error there returns before any dimension is touched. If the
// material block fails later, t, b and l already hold the values from the file, so a caller must
// not go on using the plate after a non-zero result.
int Plate_Read_Fields(Util_Fields_Rec *r, Plate_Rec *p, Matl_Rec *stored)
{
    if (!r || !r->stream || !p) return 1;
    int version = 0;
    if (Util_Fields_Version(r, &version, PLATE_DATA_VERSION, 0) != 0) return 1;
    if (Util_Fields_Line(r, &p->t, &p->b, &p->l) != 0) return 1;
    return Matl_Read_Fields(r, &p->material, stored);
}

// Changes the plate as well as checking it. From 80.1 mm up the material is switched to user
// strengths and 1 is returned; a second call then finds user_values set and returns 0, so the
// result reports the switch, not the state.
int Plate_Check_Thickness_Over_80(Plate_Rec *p, const char *prefix, int show_messages)
{
    if (!p || p->material.user_values) return 0;
    if (!prefix) prefix = "";
    if (p->t > 80.1) {
        if (show_messages)
            Matl_Show_Box("%sBlechdicke t = %.1lf mm > 80 mm -> Vorgabe der Stahlparameter notwendig", prefix,
                          p->t);
        p->material.user_values = 1;
        return 1;
    }
    // An excess of up to 0.1 mm is taken as 80 mm: t = 80.05 becomes 80.0 and stays in the last
    // band of the grade list.
    if (p->t > 80.0) p->t = 80.0;
    return 0;
}

double Plate_Calc_Shear_Resistance(double f_y, double f_u, double t, double l, double l_net, double gamma_M0,
                                   double gamma_M2, FILE *out, int level, const char *symbol)
{
    // With f_y = 235, t = 10, l = 100 and gamma_M0 = 1.0 this is 235000 / 1.732 = 135677 N,
    // printed as 135.68 kN. A factor of 0.01 or less gives 0 instead of a division by zero, so a
    // caller can leave out one of the two resistances by passing 0 for its factor.
    const double V_pl = gamma_M0 > 0.01 ? f_y * t * l / (gamma_M0 * kSqrt3) : 0.0;
    const double V_u = gamma_M2 > 0.01 ? f_u * t * l_net / (gamma_M2 * kSqrt3) : 0.0;
    const bool has_pl = V_pl > 0.01, has_u = V_u > 0.01;
    // A resistance of 0.01 N or less counts as not available, not as a governing zero. The minimum
    // is therefore taken only when both exist; otherwise the one that exists is the result.
    const double V_Rd = (has_pl && has_u) ? std::fmin(V_pl, V_u) : (has_pl ? V_pl : V_u);
    if (!has_pl && !has_u) {
        // No resistance at all (no strength or no factor): a red line, so
        // that a zero resistance never passes unnoticed.
        Nachweis_Red_Line(out, NACHWEIS_RED_CALC, "Schubtragfähigkeit V╬\\Rd╬r = %.2lf kN ",
                          Unit_N_To_kN(V_Rd));
        return V_Rd;
    }
    if (!out) return V_Rd;

    // Only a symbol of exactly one byte replaces the default "h" in the formulas.
    const char *s = (symbol && std::strlen(symbol) == 1) ? symbol : "h";
    const char *x = doc_times_sign;
    const char *p = doc_message_prefix;
    // The two helpers print the rest of a line, from the equals sign to the line end, after the
    // caller has written the symbol. That lets the same formula follow V_pl,Rd or, when it stands
    // alone, V_Rd itself.
    auto pl_formula = [&] {
        Doc_Printf(out, " = (A╬\\v╬r%sf╬\\y╬r) / (3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kN", x, x, Unit_N_To_kN(V_pl));
        if (level >= 2)
            Doc_Printf(out, "  mit A╬\\v╬r = %s%st = %.2lf cm²,  %s = %.1lf mm", s, x, Unit_mm2_To_cm2(l * t),
                       s, l);
        Doc_Printf(out, "\n");
    };
    auto u_formula = [&] {
        Doc_Printf(out, " = (A╬\\v,net╬r%sf╬\\u╬r) / (3╬/1/2╬r%s└╬\\M2╬r) = %.2lf kN", x, x,
                   Unit_N_To_kN(V_u));
        if (level >= 2)
            Doc_Printf(out, "  mit A╬\\v,net╬r = %s╬\\net╬r%st = %.2lf cm²,  %s╬\\net╬r = %.1lf mm", s, x,
                       Unit_mm2_To_cm2(l_net * t), s, l_net);
        Doc_Printf(out, "\n");
    };
    if (has_pl && has_u) {
        Doc_Printf(out, "%sV╬\\pl,Rd╬r", p);
        pl_formula();
        Doc_Printf(out, "%sV╬\\u,Rd╬r", p);
        u_formula();
        Doc_Printf(out, "%sSchubtragfähigkeit V╬\\Rd╬r", p);
        if (level >= 1) Doc_Printf(out, " = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r)");
        Doc_Printf(out, " = %.2lf kN\n", Unit_N_To_kN(V_Rd));
    } else {
        // With one resistance left, V_Rd equals it, so its formula line already ends with the
        // result and no minimum is printed.
        Doc_Printf(out, "%sSchubtragfähigkeit V╬\\Rd╬r", p);
        if (has_pl)
            pl_formula();
        else
            u_formula();
    }
    return V_Rd;
}

// Returns N for A_net in mm² and f_u in N/mm²: 1000 mm² at 360 N/mm² with a factor of 1.25 gives
// 0.9 * 360 * 1000 / 1.25 = 259200 N. A factor of 0.01 or less gives 0, which
// Plate_Calc_Tension_Resistance reads as "no net section check".
double Plate_Calc_Net_Section_Resistance(double A_net, double f_u, double gamma_M2)
{
    return gamma_M2 > 0.01 ? 0.9 * f_u * A_net / gamma_M2 : 0.0;
}

double Plate_Calc_Net_Yield_Resistance(double A_net, double f_y, double gamma_M0, FILE *out, int level)
{
    const double N = gamma_M0 > 0.001 ? A_net * f_y / gamma_M0 : 0.0;
    // Level 0 computes without printing; level 2 adds the yield strength to the line.
    if (!out || level < 1) return N;
    Doc_Printf(out, "%splastischer Zugwiderstand N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN",
               doc_message_prefix, doc_times_sign, Unit_N_To_kN(N));
    if (level >= 2) Doc_Printf(out, ",  f╬\\y╬r = %.1lf N/mm²", f_y);
    Doc_Printf(out, "\n");
    return N;
}

double Plate_Calc_Tension_Resistance(double f_y, double f_u, double t, double b, double b_net,
                                     double gamma_M0, double gamma_M2, FILE *out, int level)
{
    // Both resistances are in N. For f_y = 235, f_u = 360, t = 10, b = 100, b_net = 78 and factors
    // 1.0 and 1.25, N_pl is 235000 and N_u is 0.9 * 360 * 780 / 1.25 = 202176, so the net section
    // governs with 202.18 kN.
    const double N_pl = gamma_M0 > 0.01 ? f_y * b * t / gamma_M0 : 0.0;
    const double N_u = Plate_Calc_Net_Section_Resistance(t * b_net, f_u, gamma_M2);
    const bool has_pl = N_pl > 0.01, has_u = N_u > 0.01;
    // Same choice as for shear: a missing resistance is ignored instead of pulling the minimum
    // down to zero.
    const double N_Rd = (has_pl && has_u) ? std::fmin(N_pl, N_u) : (has_pl ? N_pl : N_u);
    if (!has_pl && !has_u) {
        Nachweis_Red_Line(out, NACHWEIS_RED_CALC, "Zugtragfähigkeit N╬\\t,Rd╬r = %.2lf kN ",
                          Unit_N_To_kN(N_Rd));
        return N_Rd;
    }
    if (!out) return N_Rd;

    const char *x = doc_times_sign;
    const char *p = doc_message_prefix;
    if (has_pl && has_u) {
        // Level 0 prints the result alone; the two partial resistances appear from level 1, their
        // names and areas from level 2.
        if (level <= 0) {
            Doc_Printf(out, "%sZugtragfähigkeit N╬\\t,Rd╬r", p);
            Doc_Printf(out, " = %.2lf kN\n", Unit_N_To_kN(N_Rd));
            return N_Rd;
        }
        Doc_Printf(out, "%s", p);
        if (level >= 2) Doc_Printf(out, "plastische Zugbeanspruchbarkeit ");
        Doc_Printf(out, "N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN", x, Unit_N_To_kN(N_pl));
        if (level >= 2) Doc_Printf(out, "  mit A = b%st = %.2lf cm²", x, Unit_mm2_To_cm2(b * t));
        Doc_Printf(out, "\n");
        Doc_Printf(out, "%s", p);
        if (level >= 2) Doc_Printf(out, "Zugbeanspruchbarkeit des Nettoquerschnitts ");
        Doc_Printf(out, "N╬\\u,Rd╬r = (0.9%sA╬\\net╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN", x, x,
                   Unit_N_To_kN(N_u));
        if (level >= 2)
            Doc_Printf(out, "  mit A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²", x, Unit_mm2_To_cm2(b_net * t));
        Doc_Printf(out, "\n");
        Doc_Printf(out, "%sZugtragfähigkeit N╬\\t,Rd╬r", p);
        Doc_Printf(out, " = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r)");
        Doc_Printf(out, " = %.2lf kN\n", Unit_N_To_kN(N_Rd));
    } else if (has_pl) {
        Doc_Printf(out, "%sZugtragfähigkeit N╬\\t,Rd╬r", p);
        if (level >= 1) {
            Doc_Printf(out, " = N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r", x);
            Doc_Printf(out, " = %.2lf kN", Unit_N_To_kN(N_Rd));
            if (level >= 2)
                Doc_Printf(out, "  mit A = b%st = %.2lf cm²,  b = %.1lf mm", x, Unit_mm2_To_cm2(b * t), b);
        } else {
            Doc_Printf(out, " = %.2lf kN", Unit_N_To_kN(N_Rd));
        }
        Doc_Printf(out, "\n");
    } else if (has_u) {
        // Only the net section: the caller passes the factor of its ultimate
        // tension check, shown as gamma_Mu.
        Doc_Printf(out, "%sZugtragfähigkeit N╬\\t,Rd╬r", p);
        if (level >= 1) {
            Doc_Printf(out, " = N╬\\u,Rd╬r = (0.9%sA╬\\net╬r%sf╬\\u╬r) / └╬\\Mu╬r", x, x);
            Doc_Printf(out, " = %.2lf kN", Unit_N_To_kN(N_Rd));
            if (level >= 2)
                Doc_Printf(
                    out, ",  A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²,  b╬\\net╬r = %.1lf mm,  └╬\\Mu╬r = %.2lf",
                    x, Unit_mm2_To_cm2(b_net * t), b_net, gamma_M2);
        } else {
            Doc_Printf(out, " = %.2lf kN", Unit_N_To_kN(N_Rd));
        }
        Doc_Printf(out, "\n");
    }
    return N_Rd;
}

double Plate_Calc_Torsion_Resistance(double f_y, double t, double h, double gamma_M0, FILE *out, int level,
                                     const char *symbol)
{
    // Written as a negated comparison so that a NaN factor also returns 0 before the division; the
    // same holds for tau_Rd below.
    if (!(gamma_M0 > 0.01)) return 0.0;
    const double tau_Rd = f_y / (kSqrt3 * gamma_M0);
    if (!(tau_Rd > 0.01)) return 0.0;
    // The resistance is the section modulus times the design shear strength
    // (N·mm).
    const double W_t = t * h * h / 6.0;
    // For t = 10 and h = 100, W_t is 16667 mm³; with f_y = 235 and gamma_M0 = 1.0 the shear
    // strength is 135.68 N/mm², which gives 2.26 kNm. h enters squared, so swapping t and h
    // changes the result.
    const double M_Rd = W_t * tau_Rd;
    if (out && level >= 1) {
        const char *s = (symbol && std::strlen(symbol) == 1) ? symbol : "h";
        const char *x = doc_times_sign;
        Doc_Printf(out, "%sSchubtragfähigkeit infolge Torsion M╬\\Rd╬r", doc_message_prefix);
        Doc_Printf(out, " = W╬\\t╬r%s(f╬\\y╬r/(3╬/1/2╬r%s└╬\\M0╬r)) = %.2lf kNm", x, x,
                   Unit_Nmm_To_kNm(M_Rd));
        if (level >= 2)
            Doc_Printf(out, "  mit W╬\\t╬r = t%s%s²/6 = %.2lf cm·,  %s = %.1lf mm", x, s,
                       Unit_mm3_To_cm3(W_t), s, h);
        Doc_Printf(out, "\n");
    }
    return M_Rd;
}

// Flags: 0x40 thickness, 0x20 width, 0x10 length, 0x1 material; 0x2 and 0x4 are handed on to
// Matl_Print and have no effect without 0x1. Returns 1 when nothing was printed and 0 otherwise.
int Plate_Print_Dimensions(const Plate_Rec *p, FILE *out, int flags, int with_values, const char *suffix)
{
    if (!p || !out || flags == 0) return 1;
    if (!suffix) suffix = "";
    Doc_Printf(out, "%s", doc_message_prefix);
    // Empty for the first item and a comma afterwards, so any selection of dimensions is joined
    // without a leading separator.
    const char *sep = "";
    if (flags & 0x40) {
        Doc_Printf(out, "%sDicke t╬\\%s╬r = %.1lf mm", sep, suffix, p->t);
        sep = ",  ";
    }
    if (flags & 0x20) {
        Doc_Printf(out, "%sBreite b╬\\%s╬r = %.1lf mm", sep, suffix, p->b);
        sep = ",  ";
    }
    if (flags & 0x10) {
        Doc_Printf(out, "%sLänge l╬\\%s╬r = %.1lf mm", sep, suffix, p->l);
        sep = ",  ";
    }
    if (!(flags & 0x1)) {
        Doc_Printf(out, "\n");
        return 0;
    }
    // A material with printed values or user strengths starts on a new line; a mere grade name
    // continues the line of the dimensions after the separator.
    if (with_values || p->material.user_values)
        Doc_Printf(out, "\n");
    else
        Doc_Printf(out, "%s", sep);
    Matl_Print(&p->material, out, flags & 0x6, with_values, suffix);
    return 0;
}

Plate_Buckling_Rec Plate_Calc_Buckling_Between_Bolts(const Bolt_Distance_Rec &p1, int rows,
                                                     const Plate_Buckling_Strip_Rec &strip)
{
    // Everything starts at zero, and the early return below leaves it so: N_b_Rd = 0 together with
    // needed = false means that no check is due, not that the plate carries nothing. Callers must
    // look at needed first.
    Plate_Buckling_Rec b{};
    b.p1 = p1.entered, b.slot_extra = p1.slot_extra, b.distance = p1.largest;
    b.rows = rows > 1 ? rows : 0;
    // Share of the force acting between two rows: 3 rows give 2/3, and a single row is stored as 0
    // rows with the full share 1. It is only recorded here; N_b_Rd does not contain it, so it
    // belongs on the side of the acting force.
    b.share = b.rows ? (b.rows - 1.0) / b.rows : 1.0;
    b.t = strip.t, b.A = strip.A, b.f_y = strip.f_y, b.E = strip.E;
    b.gamma_M0 = strip.gamma_M0, b.gamma_M1 = strip.gamma_M1;
    // Needs t and f_y above zero. A distance of 100 mm at t = 10 gives 10.0; the limit is 9.0 for
    // f_y = 235 and 7.32 for f_y = 355, so the check is due in both cases.
    b.ratio = b.distance / b.t;
    b.limit = 9.0 * std::sqrt(235.0 / b.f_y);
    // The check is left out only where p1/t is plainly below 9 eps: NaN needs it.
    const Nachweis_Condition_Rec below = Nachweis_Condition(b.ratio, NACHWEIS_LESS, b.limit, 0.0);
    b.below = below.relation;
    b.needed = !below.ok;
    if (!b.needed) return b;
    // The strip between two bolts is treated as a column of rectangular section with radius of
    // gyration t / sqrt(12). Continuing the example with f_y = 235 and E = 210000: L_cr = 60, i =
    // 2.89, lambda_1 = 93.9 and lambda_bar = 0.221.
    b.L_cr = 0.6 * b.distance;
    b.i = b.t / std::sqrt(12.0);
    b.lambda_1 = M_PI * std::sqrt(b.E / b.f_y);
    b.lambda_bar = b.L_cr / (b.i * b.lambda_1);
    const Buckling_Reduction_Rec r = Buckling_Calc_Reduction(b.lambda_bar, BUCKLING_CURVE_C);
    b.Phi = r.Phi;
    b.chi = r.chi;
    b.negligible = !r.reduced;
    // Without a reduction the plain section resistance with gamma_M0 applies; otherwise chi and
    // gamma_M1. The print function branches on the same flag, so the factor it shows is the one
    // used here.
    b.N_b_Rd = b.negligible ? b.A * b.f_y / b.gamma_M0 : b.chi * b.A * b.f_y / b.gamma_M1;
    return b;
}

// "p1" or, along slots, "max p1" (markup).
static std::string Buckling_Distance_Name(const Plate_Buckling_Rec &b, const char *p_name)
{
    return std::string(b.slot_extra > 0.0 ? "max " : "") + p_name;
}

// Along slots the distance is shown as a sum, such as "(70.0 + 16.0)", so that the reader sees how
// the ratio arises. The relation sign is the one stored with the decision, which keeps text and
// outcome in agreement even where the rounded numbers look equal.
std::string Plate_Buckling_Rule_Text(const Plate_Buckling_Rec &b, const char *p_name)
{
    const std::string distance = b.slot_extra > 0.0
                                     ? Nachweis_Format_Text("(%.1lf + %.1lf)", b.p1, b.slot_extra)
                                     : Nachweis_Format_Text("%.1lf", b.p1);
    return Nachweis_Format_Text("%s/t = %s mm / %.1lf mm = %.2lf %s 9¥ = %.2lf",
                                Buckling_Distance_Name(b, p_name).c_str(), distance.c_str(), b.t, b.ratio,
                                b.below, b.limit);
}

std::string Plate_Buckling_Force_Text(const Plate_Buckling_Rec &b, const char *F_name, const char *strip_name,
                                      const char *format, double F_Ed_kN)
{
    // Without a second row the force acts in full and its plain name is enough. With 3 rows the
    // text reads (n - 1)/n times the force = 2/3 times its value; the product itself is not worked
    // out. format must suit exactly one double.
    if (!b.rows) return F_name;
    const std::string value = Nachweis_Format_Text(format, F_Ed_kN);
    return Nachweis_Format_Text("%s = (n - 1)/n%s%s = %d/%d%s%s", strip_name, doc_times_sign, F_name,
                                b.rows - 1, b.rows, doc_times_sign, value.c_str());
}

void Plate_Print_Buckling_Between_Bolts(FILE *out, const Plate_Buckling_Rec &b, const char *p_name,
                                        const char *gamma_source, int level)
{
    // Prints nothing for a plate whose check is not needed; its other fields are zero then. Such
    // plates can be named by Plate_Print_Buckling_Note instead.
    if (!out || level < 1 || !b.needed) return;
    const char *P = doc_message_prefix, *x = doc_times_sign;
    const bool formulas = level >= 2;
    if (!gamma_source) gamma_source = "";
    Doc_Printf(out, "%s%s  ê  Knicklänge L╬\\cr╬r = 0.6%s%s = %.1lf mm\n", P,
               Plate_Buckling_Rule_Text(b, p_name).c_str(), x, Buckling_Distance_Name(b, p_name).c_str(),
               b.L_cr);
    Doc_Printf(out, "%sbezogener Schlankheitsgrad ┼", P);
    if (formulas) Doc_Printf(out, " = L╬\\cr╬r / (i%s┼╬\\1╬r)", x);
    Doc_Printf(out, " = %.3lf,  i = t / 12╬/1/2╬r = %.2lf mm,  ┼╬\\1╬r", b.lambda_bar, b.i);
    if (formulas) Doc_Printf(out, " = ╔%s(E / f╬\\y╬r)╬/1/2╬r", x);
    Doc_Printf(out, " = %.2lf\n", b.lambda_1);
    // This branch must stay in step with the choice of N_b_Rd in
    // Plate_Calc_Buckling_Between_Bolts, because it states the formula and factor behind a number
    // computed there.
    if (b.negligible) {
        Doc_Printf(out, "%s┼ ¾ 0.2: Knicken darf vernachlässigt werden (EN 1993-1-1 6.3.1.2(4))\n", P);
        Doc_Printf(
            out,
            "%sBeulwiderstand N╬\\b,Rd╬r = A%sf╬\\y╬r / └╬\\M0╬r = %.2lf kN (Querschnitt),  A = %.0lf mm²", P,
            x, Unit_N_To_kN(b.N_b_Rd), b.A);
        if (formulas) Doc_Printf(out, ",  f╬\\y╬r = %.1lf N/mm²", b.f_y);
        Doc_Printf(out, ",  └╬\\M0╬r = %.2lf (%s)\n", b.gamma_M0, gamma_source);
    } else {
        Doc_Printf(out, "%sKnicklinie c (║ = 0.49):  ╝", P);
        if (formulas) Doc_Printf(out, " = 1 / (Ñ + (Ñ² - ┼²)╬/1/2╬r)");
        Doc_Printf(out, " = %.3lf", b.chi);
        if (formulas) Doc_Printf(out, ",  Ñ = 0.5%s(1 + ║%s(┼ - 0.2) + ┼²) = %.3lf", x, x, b.Phi);
        Doc_Printf(out, "\n");
        Doc_Printf(out, "%sBeulwiderstand N╬\\b,Rd╬r = ╝%sA%sf╬\\y╬r / └╬\\M1╬r = %.2lf kN,  A = %.0lf mm²",
                   P, x, x, Unit_N_To_kN(b.N_b_Rd), b.A);
        if (formulas) Doc_Printf(out, ",  f╬\\y╬r = %.1lf N/mm²", b.f_y);
        Doc_Printf(out, ",  └╬\\M1╬r = %.2lf (%s)\n", b.gamma_M1, gamma_source);
    }
    // Explains the reduced force of Plate_Buckling_Force_Text, so it appears under the same
    // condition, two rows or more.
    if (b.rows)
        Doc_Printf(out,
                   "%sn = %d Schraubenreihen quer zur Kraft geben die Kraft zu gleichen Teilen weiter:  "
                   "zwischen zwei Reihen wirkt höchstens (n - 1)/n der Kraft\n",
                   P, b.rows);
}

namespace {

// The plates of a note, each text once in the order given, joined by ",  ";
// empty for none.
std::string Plates_Once(const std::vector<std::string> &plates)
{
    // Compared with those already kept, so the first occurrence sets the order: "a", "b", "a"
    // gives "a,  b".
    std::vector<std::string> once;
    for (const std::string &p : plates)
        if (std::find(once.begin(), once.end(), p) == once.end()) once.push_back(p);
    std::string line;
    for (const std::string &p : once) line += (line.empty() ? "" : ",  ") + p;
    return line;
}

} // namespace

void Plate_Print_Buckling_Note(FILE *out, const std::vector<std::string> &plates)
{
    if (!out) return;
    const std::string line = Plates_Once(plates);
    // No plate, no note: otherwise the sentence would state that no check is needed without saying
    // for what.
    if (line.empty()) return;
    Doc_Printf(out,
               "%s╬SBeulen zwischen den Schrauben (EN 1993-1-8 Tabelle 3.3, Fußnote 2): %s  ê  kein "
               "Nachweis erforderlich\n",
               doc_message_prefix, line.c_str());
}

namespace {

// The name of an edge's limit, "14¥".
std::string Plate_Edge_Limit_Name(const Plate_Edge_Rec &e) { return Nachweis_Format_Text("%g¥", e.factor); }

} // namespace

// The result has three meanings: 0 when no hole has to be deducted, a positive net width, and -1
// when the holes leave nothing of the width. A caller must test the sign before using it as a
// width, since 0 stands for the full section here.
double Plate_Compression_Net_Width(const Bolt_Rec *bolt, double b, int holes)
{
    if (!bolt || (bolt->type != BOLT_TYPE_BOLT && bolt->type != BOLT_TYPE_INJECTION)) return 0.0;
    // A 2 mm hole of an M12 is oversized here too, whichever kind the file names.
    const int kind = Bolt_Get_Hole_Kind_For_Slip_And_Deduction(bolt);
    if (kind < 1 || kind >= BOLT_HOLE_KIND_COUNT || Bolt_Hole_Is_Normal_Size(bolt)) return 0.0;
    // For b = 100 and two holes of 24 mm across, 52 mm remain; for b = 40 the difference is -8 and
    // -1 is returned, which keeps it apart from the "nothing to deduct" zero.
    const double net = b - holes * Bolt_Get_Hole_Size(bolt, true).across;
    return net > 0.0 ? net : -1.0;
}

Plate_Edge_Rec Plate_Calc_Free_Edge(const Bolt_Rec *bolt, double e_first, double e_second, double t,
                                    double f_y, double ct_limit)
{
    Plate_Edge_Rec e{};
    // The larger edge; NaN in either is kept, so that it fails the rule.
    e.e2 = std::isnan(e_first) || std::isnan(e_second) ? NAN : std::max(e_first, e_second);
    // The edge distance runs across the horizontal force, so vertically.
    const Bolt_Distance_Rec d = Bolt_Judge_Distance(bolt, 'e', e.e2, 0, false, t, 0, false);
    e.play = d.slot_extra;
    // c is the largest distance the bolt judgement gives, including the extra from a slot, and not
    // the entered e2; play keeps that extra apart for the texts.
    e.c = d.largest;
    e.t = t;
    e.f_y = f_y;
    e.ratio = e.c / t;
    e.factor = ct_limit;
    // With ct_limit = 14 and f_y = 355 the limit is 14 * 0.814 = 11.39. An edge of 120 mm at t =
    // 10 has the ratio 12.0 and U = 1.05, above the limit. t and f_y must be above zero.
    e.limit = ct_limit * std::sqrt(235.0 / f_y);
    e.U = e.ratio / e.limit;
    // Sign and verdict come from one judgement of U, so the printed relation cannot contradict
    // kept.
    const Nachweis_Condition_Rec kept = Nachweis_Condition_U(e.U, NACHWEIS_AT_MOST);
    e.sign = kept.relation;
    e.kept = kept.ok;
    return e;
}

// Gives the rule as one line with its numbers. With slot play the edge is written as a sum, for
// example (50.0 + 2.0) mm, otherwise as the entered value.
std::string Plate_Edge_Rule_Text(const Plate_Edge_Rec &e)
{
    const std::string edge = e.play > 0.0
                                 ? Nachweis_Format_Text("max e╬\\2╬r/t = (%.1lf + %.1lf) mm", e.e2, e.play)
                                 : Nachweis_Format_Text("e╬\\2╬r/t = %.1lf mm", e.e2);
    return Nachweis_Format_Text("%s / %.1lf mm = %.2lf %s %s = %.2lf", edge.c_str(), e.t, e.ratio, e.sign,
                                Plate_Edge_Limit_Name(e).c_str(), e.limit);
}

// Without a report the two text pieces are dropped, but the check is still carried out and its
// result returned. head goes out without a line end, so that the check continues the same line.
double Plate_Print_Free_Edge_Check(FILE *out, const Plate_Edge_Rec &e, const char *head)
{
    if (out) {
        Doc_Printf(out, "%s%s  (einseitig gestütztes Element, EN 1993-1-1 Tabelle 5.2, Klasse 3)\n",
                   doc_message_prefix, Plate_Edge_Rule_Text(e).c_str());
        Doc_Printf(out, "%s%s", doc_message_prefix, head ? head : "");
    }
    const char *e_name = e.play > 0.0 ? "max e╬\\2╬r/t" : "e╬\\2╬r/t";
    // Kept in a named string because the check receives a pointer into it, which must stay valid
    // during the call.
    const std::string r_name = Plate_Edge_Limit_Name(e);
    return Nachweis_Print_Check(out, {"╬t", e_name, "%.2lf", 1.0, r_name.c_str(), "%.2lf", 1.0, "U"}, e.ratio,
                                e.limit);
}

void Plate_Print_Free_Edge_Note(FILE *out, const std::vector<std::string> &plates)
{
    if (!out) return;
    // As in the buckling note, repeated plates are named once and an empty list prints nothing.
    const std::string line = Plates_Once(plates);
    if (line.empty()) return;
    Doc_Printf(out,
               "%s╬SFreier Rand gedrückter Bleche (EN 1993-1-8 Tabelle 3.3, Fußnote 2; einseitig gestütztes "
               "Element, EN 1993-1-1 Tabelle 5.2): %s  ê  kein Nachweis erforderlich\n",
               doc_message_prefix, line.c_str());
}
