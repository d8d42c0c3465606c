/*
 * Holds the calculation steps, input rules and report lines that the basic components have in
 * common, from factors for the column web to spacing rules for bolts and stiffeners. Most
 * calculations take a document and a detail level; these decide what is printed and leave the
 * result alone. The rule checks return 1 for a broken rule and 0 for one that is kept, and the
 * spacing and width rules report through Comp_Report_Rule. Comp_Check_Tstub_Stiffeners combines
 * several of these checks into one result. Row tables have COMP_MAX_ROWS entries, and blocks that
 * raise the shared left indent lower it again before they return.
 */
#include "stahl_ec3/komponenten/komp_shared.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "output/datafld.h"
#include "output/diagnose.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorwin.h"
#include "stahl_ec3/elements/boltprint.h"
#include "stahl_ec3/elements/gamma.h"

// Elastic section modulus of a rectangle, h being the side in the direction of bending: b = 10 and
// h = 100 give 16667 mm³.
double Comp_Calc_Rect_W_El(double b, double h) { return b * h * h / 6.0; }

// Plastic modulus, 1.5 times the elastic one: b = 10 and h = 100 give 25000 mm³.
double Comp_Calc_Rect_W_Pl(double b, double h) { return b * h * h / 4.0; }

// ---------------------------------------------------------------------------
// Reduction factor omega

namespace {

// Prints no line break, so that Comp_Calc_Omega can put the lines for omega 1 and omega 2 side by
// side. with_prefix belongs to the first of them.
void print_omega_line(FILE *doc, int which, double omega, bool with_prefix)
{
    Doc_Printf(doc, "%s%sð╬\\%d╬r = 1 / [1 + %s%s(b╬\\eff╬r%st╬\\w╬r/A╬\\v╬r)╬/2╬r]╬/1/2╬r = %.3lf",
               with_prefix ? doc_message_prefix : "", with_prefix ? "mit  " : "", which,
               which == 1 ? "1.3" : "5.2", doc_mult_dot, doc_mult_dot, omega);
}

} // namespace

// Returns 1 for beta up to 0.5, falls linearly to omega1 at beta = 1 and on to omega2 at beta = 2.
// Outside 0 to 2 it returns -1, which the caller has to catch before multiplying. Example: b_eff =
// 200, t_w = 10 and A_v = 2500 give x = 0.8, omega1 = 0.739 and omega2 = 0.481; beta = 0.75 then
// gives 0.869 and beta = 1.5 gives 0.610.
double Comp_Calc_Omega(double b_eff, double t_w, double A_v, double beta, FILE *doc, int detail)
{
    // Without a shear area x is 0, so both factors become 1 and nothing is reduced.
    double x = A_v > 0.001 ? b_eff * t_w / A_v : 0.0;
    double omega1 = 1.0 / std::sqrt(1.0 + 1.3 * x * x);
    double omega2 = 1.0 / std::sqrt(1.0 + 5.2 * x * x);
    bool print = doc && detail > 0;
    bool full = detail >= 2;
    const char *p = doc_message_prefix;
    if (print) Doc_Printf(doc, "%sAbminderungsbeiwert für die Interaktion mit Schubbeanspruchung", p);

    double omega;
    // The limits of the branches are widened by about 0.001, so that a beta just off 0, 0.5, 1 or
    // 2 through rounding counts as that value. The order of the tests matters, since each one
    // relies on those before it.
    if (beta < -0.001) {
        omega = -1.0;
        if (print) Doc_Printf(doc, " ╗ < 0  %s", Nachweis_Verdict(doc, false));
    } else if (beta <= 0.501) {
        omega = 1.0;
        if (print) {
            if (detail != 1) Doc_Printf(doc, ": 0 ¾ ╗ ¾ 0.5  ê ");
            Doc_Printf(doc, " ð = %.3lf", omega);
        }
    } else if (beta <= 0.999) {
        // Joins its neighbours without a step: beta = 0.5 gives 1 and beta = 1 gives omega1.
        omega = omega1 + 2.0 * (1.0 - beta) * (1.0 - omega1);
        if (print) {
            Doc_Printf(doc, " 0.5 < ╗ < 1  ê ");
            if (full) {
                Doc_Printf(doc, " ð = ð╬\\1╬r + 2%s(1-╗)%s(1-ð╬\\1╬r) = %.3lf\n", doc_mult_dot, doc_mult_dot,
                           omega);
                print_omega_line(doc, 1, omega1, true);
            } else {
                Doc_Printf(doc, " ð = %.3lf", omega);
            }
        }
    } else if (beta <= 1.001) {
        omega = omega1;
        if (print) {
            Doc_Printf(doc, " ╗ = 1  ê ");
            if (full) {
                Doc_Printf(doc, " ð = ð╬\\1╬r = %.3lf\n", omega);
                print_omega_line(doc, 1, omega1, true);
            } else {
                Doc_Printf(doc, " ð = %.3lf", omega);
            }
        }
    } else if (beta <= 1.999) {
        // Linear between omega1 at beta = 1 and omega2 at beta = 2.
        omega = omega1 + (beta - 1.0) * (omega2 - omega1);
        if (print) {
            Doc_Printf(doc, " 1 < ╗ < 2  ê ");
            if (full) {
                Doc_Printf(doc, " ð = ð╬\\1╬r + (╗-1)%s(ð╬\\2╬r-ð╬\\1╬r) = %.3lf\n", doc_mult_dot, omega);
                print_omega_line(doc, 1, omega1, true);
                Doc_Printf(doc, ",  ");
                print_omega_line(doc, 2, omega2, false);
            } else {
                Doc_Printf(doc, " ð = %.3lf", omega);
            }
        }
    } else if (beta <= 2.001) {
        omega = omega2;
        if (print) {
            Doc_Printf(doc, " ╗ = 2  ê ");
            if (full) {
                Doc_Printf(doc, " ð = ð╬\\2╬r = %.3lf\n", omega);
                print_omega_line(doc, 2, omega2, true);
            } else {
                Doc_Printf(doc, " ð = %.3lf", omega);
            }
        }
    } else {
        // Reached for beta above 2.001 and also for NaN, for which each comparison before is
        // false.
        omega = -1.0;
    }
    if (print) Doc_Printf(doc, "\n");
    return omega;
}

// Reduction factor for buckling of the web under transverse compression, from the plate
// slenderness lambda. Example: b_eff_c = 250, d_w = 200, f_y = 235, E = 210000 and t_w = 8 give
// lambda = 0.871 and rho = 0.671 / 0.759 = 0.884.
double Comp_Calc_Web_Buckling_Rho(double d_w, double f_y, double E, double t_w, double b_eff_c, FILE *doc,
                                  int detail)
{
    double denominator = E * t_w * t_w;
    // Without E or web thickness lambda is 0, and the result is the unreduced factor 1.
    double lambda = denominator > 0.0 ? 0.932 * std::sqrt(b_eff_c * d_w * f_y / denominator) : 0.0;
    // At 0.72 the formula gives 0.52 / 0.5184 = 1.003, so the change from 1 to the formula makes
    // hardly a step.
    bool unreduced = lambda <= 0.72 + 0.001;
    double rho = unreduced ? 1.0 : (lambda - 0.2) / (lambda * lambda);
    if (doc && detail >= 1) {
        const char *p = doc_message_prefix, *dot = doc_mult_dot;
        Doc_Printf(doc,
                   "%sPlattenschlankheitsgrad ┼╬\\p╬r = 0.932%s[(b╬\\eff,c╬r%sd╬\\w╬r%sf╬\\y╬r) / "
                   "(E%st╬\\w╬r╬/2╬r)]╬/1/2╬r = %.3lf",
                   p, dot, dot, dot, dot, lambda);
        if (detail >= 2) Doc_Printf(doc, ",  E = %.0lf N/mm²", E);
        Doc_Printf(doc, "\n");
        if (!unreduced)
            Doc_Printf(doc, "%sAbminderungsbeiwert für Stegbeulen ╦ = (┼╬\\p╬r-0.2) / ┼╬\\p╬r╬/2╬r = %.3lf\n",
                       p, rho);
        else
            Doc_Printf(doc, "%sAbminderungsbeiwert für Stegbeulen ╦ = 1\n", p);
    }
    return rho;
}

// Adds the area b_s * t of one supplementary web plate to the shear area; all areas are in mm².
// Example: A_v = 2500, b_s = 150, t_s = 12 and t_wc = 10 give t = 10, an increase of 1500 and a
// result of 4000.
double Comp_Add_Web_Plate_Shear_Area(double A_v, int n, double b_s, double t_s, double t_wc, FILE *doc,
                                     int detail)
{
    const char *p = doc_message_prefix;
    if (n <= 0) {
        if (doc && detail >= 2)
            Doc_Printf(doc, "%sSchubfläche A╬\\v╬r = %.2lf cm²\n", p, Unit_mm2_To_cm2(A_v));
        return A_v;
    }
    // A thickness below 0.1 mm counts as not given and is taken as that of the web. A thicker
    // plate counts only up to the web thickness.
    double t = t_s < 0.1 ? t_wc : std::min(t_s, t_wc);
    double delta = b_s * t;
    double result = A_v + delta;
    if (doc && detail >= 2) {
        // The number of plates changes only this note; the area is increased once, however large n
        // is.
        Doc_Printf(doc, "%sAnordnung von zusätzlichen Stegblechen%s:\n", p,
                   n != 1 ? " (nur ein Stegblech zulässig)" : "");
        Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
        // Tells the reader why the thickness used below is smaller than the one entered.
        if (t_s > t_wc + 0.1)
            Doc_Printf(doc, "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n", p,
                       t_wc);
        Doc_Printf(doc, "%sSchubfläche ohne Verstärkung A╬\\v╬r' = %.2lf cm²\n", p, Unit_mm2_To_cm2(A_v));
        Doc_Printf(
            doc,
            "%sErhöhung der Schubfläche um úA╬\\v╬r = b╬\\s╬r%st╬\\s╬r = %.2lf cm²,  b╬\\s╬r = %.1lf mm,  "
            "t╬\\s╬r = %.1lf mm\n",
            p, doc_mult_dot, Unit_mm2_To_cm2(delta), b_s, t);
        Doc_Printf(doc, "%sSchubfläche mit Verstärkung A╬\\v╬r%s = %.2lf cm²\n", p, " = A╬\\v╬r'+úA╬\\v╬r",
                   Unit_mm2_To_cm2(result));
        Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
    } else if (doc && detail == 1) {
        Doc_Printf(doc, "%sSchubfläche mit Verstärkung A╬\\v╬r%s = %.2lf cm²\n", p, "",
                   Unit_mm2_To_cm2(result));
    }
    return result;
}

// ---------------------------------------------------------------------------
// Rules of the supplementary web plate

namespace {

// The rules of the web plate, each judged once into an outcome of the list:
// its line, its box and its sink entry are made from it.
struct Web_Plate_Run {
    Nachweis_Outcome_List list;
    bool check_mode; // the lines end with their verdict, a broken rule has its box
    bool broken = false;

    // The line of a rule, its words up to the verdict, ended by the verdict
    // ok where verdict is set. kind: NACHWEIS_OUTCOME_ERROR for a broken
    // rule, _HINT for one that is only noted, _OK for one kept, whose line
    // is printed where every rule is (mode 1).
    Nachweis_Outcome_Rec &Line(int kind, const std::string &text, bool verdict, bool ok)
    {
        // A hint does not set this flag, so a plate that is merely too thin does not fail
        // Comp_Check_Web_Plate.
        if (kind == NACHWEIS_OUTCOME_ERROR) broken = true;
        const int mark = !verdict ? NACHWEIS_MARK_NONE : ok ? NACHWEIS_MARK_OK : NACHWEIS_MARK_FAILED;
        return Nachweis_Add_Outcome(list, kind, kind == NACHWEIS_OUTCOME_OK ? 1 : 0,
                                    std::string(doc_message_prefix) + text + (verdict ? "  " : ""), mark);
    }

    // A rule of a value against its limit: its line is the condition
    // (Nachweis_Rule_Text, with the sign of c) and extra. A rule broken or
    // noted whose line shows its failed verdict is filed with value,
    // relation and limit and the line's words; a broken rule has its box.
    void Value_Rule(int kind, bool verdict, const Nachweis_Rule_Rec &rule, double value, double limit,
                    const Nachweis_Condition_Rec &c, const std::string &extra, const std::string &box)
    {
        const std::string text = Nachweis_Rule_Text(rule, value, c.relation, limit) + extra;
        Nachweis_Outcome_Rec &o = Line(kind, text, verdict, c.ok);
        if (kind == NACHWEIS_OUTCOME_OK) return;
        if (verdict && !c.ok) {
            Nachweis_Set_Outcome_Rule(o, rule, value, c.relation, limit);
            o.entry.text = Diag_Plain_Text(text.c_str());
        }
        if (kind == NACHWEIS_OUTCOME_ERROR) o.box = box;
    }
};

// The kind of a rule's outcome: broken, or kept.
int Broken_Or_Kept(bool broken) { return broken ? NACHWEIS_OUTCOME_ERROR : NACHWEIS_OUTCOME_OK; }

} // namespace

// Judges the plate by six rules, collects the outcomes and reports them together. With check_mode
// set it returns 1 when a rule is broken; without it the result is 0 and a broken rule leads to
// one red line asking to check the dimensions. Dimensions that are not given skip their rules, and
// a null plate or column returns 0.
int Comp_Check_Web_Plate(const Plate_Rec *plate, double a_s, double t_wc, double d_c, const Matl_Rec *column,
                         double b_eff_c, double b_eff_t, double min_l_s, int check_mode, FILE *doc, int box,
                         int print_all)
{
    if (!plate || !column) return 0;
    // Cleared without a document, because rule 3 also uses it to choose the wording of its limit.
    print_all = print_all && doc;
    Web_Plate_Run run{{}, check_mode != 0};

    double t_s = plate->t, b_s = plate->b, l_s = plate->l;
    // 1. Thickness: a thinner plate is noted (its line ends with the failed
    // verdict in every mode) but does not count as broken.
    if (t_s > 0.1) {
        const Nachweis_Rule_Rec rule{
            "Stegblechdicke t╬\\s╬r", "%.1lf mm", "Stegdicke t╬\\wc╬r", "%.1lf mm", nullptr,
            NACHWEIS_FAILS_HINT};
        const Nachweis_Condition_Rec thick =
            Nachweis_Condition(t_s, NACHWEIS_AT_LEAST, t_wc, NACHWEIS_TOLERANCE_PLATE);
        run.Value_Rule(thick.ok ? NACHWEIS_OUTCOME_OK : NACHWEIS_OUTCOME_HINT, true, rule, t_s, t_wc, thick,
                       "", "");
    } else {
        // A thickness not given is taken as the web's. Rule 2 needs this value, since its limit is
        // a multiple of t_s.
        t_s = t_wc;
        run.Line(NACHWEIS_OUTCOME_OK,
                 Nachweis_Format_Text("Stegblechdicke t╬\\s╬r = Stegdicke t╬\\wc╬r = %.1lf mm", t_wc), false,
                 true);
    }

    const Nachweis_Rule_Rec width_rule{"Stegblechbreite b╬\\s╬r", "%.1lf mm", nullptr, "%.1lf mm", nullptr,
                                       NACHWEIS_FAILS_RED};
    // 2. Width against 40 epsilon t_s, epsilon of the column's yield strength.
    if (b_s > 0.1) {
        double E = column->E < 0.001 ? 210000.0 : column->E;
        // The last factor is 1 / 210000, so epsilon is sqrt(235 / f_y * E / 210000). For f_y =
        // 355, E = 210000 and t_s = 10 it is 0.814 and the limit about 325 mm. Without a yield
        // strength epsilon and the limit are 0.
        double eps = column->f_y < 0.001 ? 0.0 : std::sqrt(E * (235.0 / column->f_y) * 4.7619047619047615e-6);
        double bound = 40.0 * eps * t_s;
        Nachweis_Rule_Rec rule = width_rule;
        rule.limit_name = "40╬/.╬r¥╬/.╬rt╬\\s╬r";
        rule.limit_format = "%.2lf mm";
        // Broken beyond the plate tolerance; the line's sign and verdict
        // judge the width to the fine one.
        const bool over = !Nachweis_Condition(b_s, NACHWEIS_AT_MOST, bound, NACHWEIS_TOLERANCE_PLATE).ok;
        const Nachweis_Condition_Rec within =
            Nachweis_Condition(b_s, NACHWEIS_AT_MOST, bound, NACHWEIS_TOLERANCE_FINE);
        std::string box_text = "Stegblechbreite > ";
        (void)Util_Format_Value_Append(box_text, rule.limit_format, bound);
        box_text += " (40*¥*Stegblechdicke)!";
        run.Value_Rule(Broken_Or_Kept(over), run.check_mode, rule, b_s, bound, within,
                       Nachweis_Format_Text(",  ¥ = %.2lf", eps), box_text);
    }

    // 3. Width against the clear web depth.
    if (b_s > 0.1) {
        // With a_s = 0 both forms give the limit d_c; print_all then only selects the wording with
        // the weld leg.
        bool with_leg = a_s > 0.001 || print_all;
        // Takes off one weld leg of sqrt(2) a_s on each side: d_c = 200 and a_s = 5 leave 185.86
        // mm.
        double bound = with_leg ? d_c - 2.0 * std::sqrt(2.0) * a_s : d_c;
        Nachweis_Rule_Rec rule = width_rule;
        rule.limit_name = with_leg ? "d╬\\c╬r-2╬/.╬ra╬\\s╬r╬/.╬r2╬/1/2╬r"
                                   : "Stützensteghöhe zwischen den Ausrundungen d╬\\c╬r";
        const Nachweis_Condition_Rec wide =
            Nachweis_Condition(b_s, NACHWEIS_AT_LEAST, bound, NACHWEIS_TOLERANCE_PLATE);
        run.Value_Rule(Broken_Or_Kept(!wide.ok), run.check_mode, rule, b_s, bound, wide, "",
                       with_leg ? "Stegblechbreite < Steghöhe (ohne Ausrundung) - 2 * Länge des "
                                  "Schweißnahtschenkels am Steg!"
                                : "Stegblechbreite < Stützensteghöhe zwischen den Ausrundungen!");
    }

    const Nachweis_Rule_Rec length_rule{"Stegblechlänge l╬\\s╬r", "%.1lf mm", nullptr, "%.2lf mm", nullptr,
                                        NACHWEIS_FAILS_RED};
    // 4. Length against the effective widths of the web in compression and tension.
    if (b_eff_c > 0.1 && b_eff_t > 0.1 && l_s > 0.001) {
        // The plate has to cover both zones: effective widths of 180 and 150 need a length of 330
        // mm. The rule is skipped while one of the widths is unknown.
        double bound = b_eff_c + b_eff_t;
        Nachweis_Rule_Rec rule = length_rule;
        rule.limit_name = "b╬\\eff,c╬r+b╬\\eff,t╬r";
        const Nachweis_Condition_Rec long_plate =
            Nachweis_Condition(l_s, NACHWEIS_AT_LEAST, bound, NACHWEIS_TOLERANCE_PLATE);
        run.Value_Rule(Broken_Or_Kept(!long_plate.ok), run.check_mode, rule, l_s, bound, long_plate, "",
                       "Stegblechlänge < wirksame Breiten des St³ützenstegs für Querdruck und Querzug!");
    }

    // 5. Length against the required minimum.
    if (min_l_s > 0.1 && l_s > 0.1) {
        Nachweis_Rule_Rec rule = length_rule;
        rule.limit_name = "min l╬\\s╬r";
        const Nachweis_Condition_Rec long_plate =
            Nachweis_Condition(l_s, NACHWEIS_AT_LEAST, min_l_s, NACHWEIS_TOLERANCE_PLATE);
        const bool short_plate = !long_plate.ok;
        run.Value_Rule(Broken_Or_Kept(short_plate), run.check_mode, rule, l_s, min_l_s, long_plate,
                       run.check_mode && short_plate ? ", Stegblech wird nicht berücksichtigt." : "",
                       "Stegblechlänge < Trägerhöhe!");
    }

    // 6. Strength of the plate against the column's.
    const bool weaker = plate->material.f_y < column->f_y - 0.1 || plate->material.f_u < column->f_u - 0.1;
    const std::string strength =
        "Die Stahlfestigkeit des Stegblechs ist geringer als die Stahlfestigkeit des Stützenprofils";
    Nachweis_Outcome_Rec &o = run.Line(Broken_Or_Kept(weaker), strength, run.check_mode, !weaker);
    if (weaker) {
        // Filed as an input error only in check mode, where the line also carries its verdict.
        if (run.check_mode) Nachweis_Outcome_Texts(o, DIAG_INPUT_ERROR, nullptr);
        o.box = strength + "!";
    }

    // Called once after the last rule, so the lines keep the order of the rules. Boxes appear only
    // when both check_mode and box are set.
    Nachweis_Report_Outcomes(doc, run.list, print_all ? 1 : 0, run.check_mode && box);
    if (!run.broken) return 0;
    if (check_mode) return 1;
    Nachweis_Red_Line(doc, NACHWEIS_RED_INPUT, "Abmessungen des Stegblechs überprüfen");
    return 0;
}

// ---------------------------------------------------------------------------
// Bolt rows and stiffeners

namespace {

// Row and stiffener positions from the first position and the pitches; counts
// are cut to the table size.
int fill_positions(int n, const double *pitches, double start, double *out)
{
    // Protects the callers' fixed arrays; a negative count becomes 0.
    n = std::clamp(n, 0, (int)COMP_MAX_ROWS);
    // pitches[i - 1] is the distance between positions i - 1 and i, so n positions use n - 1
    // pitches: start 50 with pitches 80 and 100 gives 50, 130, 230. Without pitches each position
    // equals the start.
    for (int i = 0; i < n; i++) out[i] = i == 0 ? start : out[i - 1] + (pitches ? pitches[i - 1] : 0.0);
    return n;
}

// A bolt row that a stiffener (a flange) leaves no room: one text for its
// line with the failed verdict, its sink entry (an input error, filed with or
// without a document) and its box.
void row_at_stiffener_rule(FILE *doc, int box, const char *text)
{
    Diag_Add_Text(DIAG_INPUT_ERROR, text);
    if (doc) Doc_Printf(doc, "%s%s  %s\n", doc_message_prefix, text, Nachweis_Verdict(doc, false));
    if (box) PrintMessage((std::string(text) + " !").c_str());
}

} // namespace

// Looks for bolt rows in the strip that each stiffener blocks, and for more than one row above the
// first stiffener. Example: rows at 50 and 150, first_stiffener 40, thickness 10 and width 30 put
// the stiffener at 90 and block 70 to 110, which both rows clear. With a pitch of 50 the second
// row lies at 100 and the result is 1.
int Comp_Find_Rows_Above_Stiffener(int rows, const double *row_pitches, double first_row, int stiffeners,
                                   const double *stiffener_pitches, double first_stiffener,
                                   const double *thicknesses, const double *extras, double width, FILE *doc,
                                   int box)
{
    double x[COMP_MAX_ROWS], s[COMP_MAX_ROWS], h[COMP_MAX_ROWS];
    // Stiffener positions are counted from the first row, so the rows have to be filled in first.
    int n = fill_positions(rows, row_pitches, std::max(first_row, 0.0), x);
    int m =
        fill_positions(stiffeners, stiffener_pitches, n > 0 ? x[0] + first_stiffener : first_stiffener, s);
    if (n < 1 || m < 1) return 0;
    // Half of the blocked strip: half the stiffener, half the width a bolt needs, and the extra
    // amount for this stiffener.
    for (int j = 0; j < m; j++)
        h[j] = (thicknesses ? thicknesses[j] : 0.0) / 2.0 + width / 2.0 + (extras ? extras[j] : 0.0);
    int broken = 0;
    // One row above the first stiffener is allowed. As the positions rise, testing the second row
    // is enough.
    if (x[0] < s[0] - h[0] && n > 1 && x[1] < s[0] - h[0]) {
        row_at_stiffener_rule(
            doc, box, "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)");
        broken = 1;
    }
    // Includes both edges of the strip, while the loop below leaves them out by 0.001 mm. A first
    // row exactly on an edge is therefore reported only here.
    if (s[0] - h[0] <= x[0] && x[0] <= s[0] + h[0]) {
        row_at_stiffener_rule(doc, box,
                              "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)");
        broken = 1;
    }
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++) {
            if (x[i] > s[j] - h[j] + 0.001 && x[i] < s[j] + h[j] - 0.001) {
                char text[120];
                snprintf(text, sizeof text,
                         "Schraubenreihe %d befindet sich in Höhe einer Steife (eines Flanschs)", i + 1);
                row_at_stiffener_rule(doc, box, text);
                broken = 1;
                // One message per row is enough, even if the strips of two stiffeners overlap
                // there.
                break;
            }
        }
    }
    return broken;
}

// Cuts *rows to the rows that lie above the strip blocked by the last stiffener. Example: rows at
// 50, 150 and 250, the stiffener at 210, thickness 10 and width 30 give a limit of 190, so *rows
// becomes 2. It becomes 0 when the first row already lies beyond the limit, and stays as it is
// when no row does.
void Comp_Find_Row_Index(int *rows, const double *row_pitches, double first_row, int stiffeners,
                         const double *stiffener_pitches, double first_stiffener, const double *thicknesses,
                         const double *extras, double width)
{
    // A single row is never cut. From here on there are at least two rows, so x[0] is set when the
    // stiffener positions need it.
    if (!rows || *rows <= 1 || stiffeners < 1) return;
    double x[COMP_MAX_ROWS], s[COMP_MAX_ROWS];
    int n = fill_positions(*rows, row_pitches, std::max(first_row, 0.0), x);
    int m = fill_positions(stiffeners, stiffener_pitches, x[0] + first_stiffener, s);
    int last = m - 1;
    // Upper edge of the strip, with the same half width as in Comp_Find_Rows_Above_Stiffener. The
    // 0.001 keeps a row exactly on the edge.
    double limit = s[last] - (extras ? extras[last] : 0.0) - width / 2.0 -
                   (thicknesses ? thicknesses[last] : 0.0) / 2.0 + 0.001;
    for (int i = 0; i < n; i++) {
        if (x[i] > limit) {
            *rows = i;
            return;
        }
    }
}

// Compares the length needed to carry half of F_Rd in shear, plus r, with the plate's length.
// Example: F_Rd = 200000 N, t = 10, f_y = 235 and gamma_M0 = 1.0 give tau = 135.7 and 73.7 mm; r =
// 10 makes it 83.7 mm. Returns 0 when the plate is long enough and 1 otherwise.
int Comp_Calc_Min_Length(int stiffener, const Plate_Rec *plate, double r, double t, double F_Rd, double f_y,
                         double gamma_M0, const char *index, FILE *doc, int detail)
{
    // Unusable input counts as not kept and prints nothing. The negated comparisons also catch NaN
    // and keep the divisors above zero.
    if (!plate || !(t >= 0.001) || !(f_y >= 0.001) || !(gamma_M0 >= 0.001)) return 1;
    if (!index) index = "";
    const char *kind = stiffener ? "st" : "R";
    double tau_Rd = Matl_Shear_Design_Strength(f_y, gamma_M0);
    double l_min = 0.5 * F_Rd / (t * tau_Rd) + r;
    double l = plate->l;
    // The printed sign and the verdict both come from this one judgement, so they cannot
    // contradict each other.
    const Nachweis_Condition_Rec kept =
        Nachweis_Condition(l_min, NACHWEIS_AT_MOST, l, NACHWEIS_TOLERANCE_FINE);
    int result = kept.ok ? 0 : 1;
    if (doc) {
        const char *p = doc_message_prefix, *dot = doc_mult_dot;
        Doc_Printf(doc, "%sl╬\\%s,min╬r", p, kind);
        if (detail >= 1) Doc_Printf(doc, " = 0.5%sF╬\\Rd╬r / (t╬\\%s╬r%sÍ╬\\Rd╬r)", dot, index, dot);
        // r is always part of l_min; it is only left out of the printed formula when it is
        // negligible.
        if (r > 0.1) Doc_Printf(doc, " + r╬\\%s╬r", kind);
        Doc_Printf(doc, " = %.1lf mm  %s  %.1lf mm = l╬\\%s╬r", l_min, kept.relation, l, kind);
        Doc_Printf(doc, "  %s\n", Nachweis_Verdict(doc, !result));
        if (detail >= 1) {
            Doc_Printf(doc, "%smit Í╬\\Rd╬r = f╬\\y%s╬r/(3╬/1/2╬r%s└╬\\M0╬r) = %.1lf N/mm²", p, index, dot,
                       tau_Rd);
            if (detail == 1) {
                Doc_Printf(doc, ",  F╬\\Rd╬r = %.1lf kN", Unit_N_To_kN(F_Rd));
            } else {
                Doc_Printf(doc, ",  t╬\\%s╬r = %.1lf mm", index, t);
                if (r > 0.1) Doc_Printf(doc, ",  r╬\\%s╬r = %.1lf mm", kind, r);
            }
            Doc_Printf(doc, "\n");
        }
    }
    return result;
}

// The ends do not belong to the range: 0 and 2.5 give 0, 1.0 gives 1.
int Comp_Is_In_Range_0_2_5(double t) { return (t > 0.001 && t < 2.499) ? 1 : 0; }

// Works like fill_positions but without a limit on n, so out must have room for n values.
void Comp_Accumulate_Positions(int n, double *out, double start, const double *steps)
{
    if (n <= 0 || !out) return;
    out[0] = start;
    for (int i = 1; i < n; i++) out[i] = out[i - 1] + (steps ? steps[i - 1] : 0.0);
}

// ---------------------------------------------------------------------------
// Names

const char *Comp_Get_Name(int n, int short_form)
{
    struct Name {
        int number;
        const char *long_name;
        const char *short_name;
    };
    // The numbers have gaps, so the table is searched by number and not indexed.
    static const Name names[] = {
        {1, "Stützenstegfeld mit Schubbeanspruchung", "Stützenstegfeld mit Schub"},
        {2, "Stützensteg mit Querdruckbeanspruchung", "Stützensteg mit Querdruck"},
        {3, "Stützensteg mit Querzugbeanspruchung", "Stützensteg mit Querzug"},
        {4, "Stützenflansch mit Biegung", "Stützenflansch mit Biegung"},
        {5, "Stirnblech mit Biegung", "Stirnblech mit Biegung"},
        {6, "Flanschwinkel mit Biegung", "Flanschwinkel mit Biegung"},
        {7, "Trägerflansch und -steg mit Druckbeanspruchung", "Trägerflansch und -steg mit Druck"},
        {8, "Trägersteg mit Zugbeanspruchung", "Trägersteg mit Zug"},
        {9, "Blech mit Zug-, Druck- oder Schubbeanspruchung", "Blech mit Zug, Druck oder Schub"},
        {10, "Schrauben mit Zugbeanspruchung", "Schrauben mit Zug"},
        {11, "Schrauben mit Abscherbeanspruchung", "Schrauben mit Abscheren"},
        {12, "Blech mit Lochleibungsbeanspruchung", "Blech mit Lochleibung"},
        {15, "Stirnblech mit thermischer Trennschicht", "Stirnblech mit Trennschicht"},
        {19, "Schweißnaht", "Schweißnaht"},
        {20, "Gevouteter Träger mit Druckbeanspruchung", "Gevouteter Träger mit Druck"},
    };
    // Shared by all calls: the next call overwrites the text, so a caller that needs two names at
    // once has to copy the first.
    static char buffer[64];
    for (const Name &name : names) {
        if (name.number == n) {
            snprintf(buffer, sizeof buffer, "%s", short_form ? name.short_name : name.long_name);
            return buffer;
        }
    }
    // A number not in the table still gets a usable name, for example "Grundkomponente 13".
    snprintf(buffer, sizeof buffer, "Grundkomponente %d", n);
    return buffer;
}

// Returns 1 with or without a document, so a caller can pass the value straight on as its own
// failure.
int Comp_Report_Tstub_Length_Error(FILE *doc)
{
    if (!doc) return 1;
    Doc_Printf(doc, "%s%swirksame Länge des äquivalenten T-Stummels nicht ermittelbar !%s\n",
               doc_message_prefix, Doc_Get_Color_Red(), Doc_Get_Color_Reset());
    return 1;
}

int Comp_Report_Tstub_Resistance_Error(FILE *doc)
{
    if (!doc) return 1;
    Doc_Printf(doc, "%s%sTragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !%s\n",
               doc_message_prefix, Doc_Get_Color_Red(), Doc_Get_Color_Reset());
    return 1;
}

int Comp_Apply_Closing_Rule(double R, FILE *doc)
{
    // The marks are only asked for with a document: the red one flags the document.
    if (R < -0.001) {
        Nachweis_Red_Line(doc, NACHWEIS_RED_CALC, "╬HWiderstand < 0");
        return 1;
    }
    if (R < 0.001) {
        if (doc) Doc_Printf(doc, "%s╬HWiderstand = 0 %s\n", doc_message_prefix, Doc_Get_Mark_Violet());
        return 1;
    }
    return 0;
}

int Comp_Bolt_Is_Friction_Grip(const Bolt_Rec *bolt)
{
    return bolt && bolt->hv_set && bolt->slip_resistant ? 1 : 0;
}

// The index is the number of the factor: Comp9_Refresh takes gamma[0] as gamma_M0 and gamma[2] as
// gamma_M2.
Comp_Annex_Factors Comp_Get_Annex_Factors(void)
{
    Comp_Annex_Factors f{};
    Matl_Fill_Gamma_From_NAD(0, f.gamma);
    return f;
}

// d may be negative; a caller that indents has to call again with -d, as the indent applies to the
// whole output.
void Comp_Indent(double d) { Doc_Set_Left_Indent(Doc_Get_Left_Indent() + d); }

// Ends the line of partial factors that the caller left open. It does not test doc, so the caller
// must have a document.
void Comp_Print_Normed(FILE *doc, int normed)
{
    Doc_Printf(doc, "%s\n", normed ? "  (genormt)" : "  (benutzerdefiniert)");
}

void Comp_Report_Bolt_And_Plate(const Bolt_Rec *bolt, const Plate_Rec *plate, FILE *doc, int extra_info)
{
    const char *P = doc_message_prefix;
    Doc_Printf(doc, "%sVerbindungsmittel:\n", P);
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
    Bolt_Print(bolt, -1, 5, doc, extra_info);
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
    Doc_Printf(doc, "%sAnschlussblech:\n", P);
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
    Plate_Print_Dimensions(plate, doc, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, extra_info, "");
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
}

// Writes v[from] up to but not including v[to], with no line break; the caller ends the line.
bool Comp_Write_Doubles(FILE *f, const double *v, int from, int to)
{
    for (int i = from; i < to; i++)
        if (fprintf(f, " %lf", v[i]) < 0) return false;
    return true;
}

// The counterpart with the same half-open range. On a failure the values read before it stay
// overwritten.
bool Comp_Read_Doubles(FILE *f, double *v, int from, int to)
{
    for (int i = from; i < to; i++)
        if (Util_Read_Fields(f, &v[i]) != 1) return false;
    return true;
}

// Makes the row tables consistent with the number of rows and the bolts per row. Rows beyond
// row_count get the default number of bolts and no pairing. The arrays must have COMP_MAX_ROWS
// entries, as the tail is always filled.
void Comp_Normalise_Rows(int row_count, int bolts_per_row, int *row_bolts, int *row_pair, double *p)
{
    const int n = std::clamp(row_count, 0, (int)COMP_MAX_ROWS);
    for (int i = 0; i < n; i++) {
        if (bolts_per_row == 2) {
            // With two bolts per row any other positive number becomes 2, while a row with 0 bolts
            // stays empty.
            if (row_bolts[i] > 0) row_bolts[i] = 2;
            row_pair[i] = 0;
        } else if (row_bolts[i] == 4) {
            // In a connection with more than two bolts per row, a row of four always counts as
            // paired; other rows keep their setting.
            row_pair[i] = 1;
        }
    }
    for (int i = n; i < COMP_MAX_ROWS; i++) {
        row_bolts[i] = bolts_per_row;
        row_pair[i] = 0;
    }
    // n rows have n - 1 pitches: with three rows p[0] and p[1] stay, and the rest is cleared so
    // that no old pitch comes back when rows are added.
    for (int i = std::max(n - 1, 0); i < COMP_MAX_ROWS; i++) p[i] = 0.0;
}

// Prints rows from up to but not including to, counted from 0 but numbered from 1 in the text. The
// heading opens a bracket with "(je", so tail has to bring the closing one.
void Comp_Print_Row_Resistances(FILE *doc, bool bold, const char *part, const char *tail, const char *index,
                                const double *F, const double *l_eff, int from, int to)
{
    if (!doc) return;
    const char *P = doc_message_prefix;
    bool lengths = false;
    // A single row with a length is enough for the heading to announce lengths; rows without one
    // then simply omit it.
    for (int i = from; i < to; i++) lengths = lengths || l_eff[i] > 0.001;
    Doc_Printf(doc, "%s%sTragfähigkeiten%s %s mit Biegung (je %s\n", P, bold ? "╬H" : "",
               lengths ? " und effektive Längen" : "", part, tail);
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
    for (int i = from; i < to; i++) {
        Doc_Printf(doc, "%sF╬\\%s,Rd,%d╬r = %.2lf kN", P, index, i + 1, Unit_N_To_kN(F[i]));
        if (l_eff[i] > 0.001) Doc_Printf(doc, ",  l╬\\eff,%d╬r = %.1lf mm", i + 1, l_eff[i]);
        Doc_Printf(doc, "\n");
    }
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
}

void Comp_Print_Group_Row_Resistances(FILE *doc, bool bold, const char *part, const char *index,
                                      const double *F, int n)
{
    if (!doc) return;
    const char *P = doc_message_prefix;
    if (bold) {
        Doc_Add_Space(0.3);
        Doc_Printf(doc, "%s╬H", P);
    } else {
        Doc_Printf(doc, "%s", P);
    }
    Doc_Printf(doc, "Tragfähigkeiten %s mit Biegung (einschl. Schraubengruppen, je Schraubenreihe):\n", part);
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
    Doc_Printf(doc, "%s", P);
    for (int i = 0; i < n; i++) {
        Doc_Printf(doc, "F╬\\%s,Rd,%d╬r = %.2lf kN", index, i + 1, Unit_N_To_kN(F[i]));
        // The last value ends the line without a comma. Otherwise a break follows the fifth value
        // and then every fourth one, so ten values make lines of 5, 4 and 1.
        if (i == n - 1)
            Doc_Printf(doc, "\n");
        else if (i % 4 == 0 && i > 0)
            Doc_Printf(doc, ",  \n%s", P);
        else
            Doc_Printf(doc, ",  ");
    }
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
}

// Lowers the rows f to l, both included, until their sum no longer exceeds the group's resistance,
// starting with the last row. Example: rows of 100, 80 and 60 against a group of 150 have an
// excess of 90, so the last row drops to 0 and the one before it to 50. A sum within the group's
// resistance changes nothing.
void Comp_Reduce_Rows_To_Group(double *F_row, int f, int l, double F_group)
{
    double sum = 0.0;
    for (int r = f; r <= l; r++) sum += F_row[r];
    double excess = sum - F_group;
    for (int r = l; r >= f && excess > 0.0; r--) {
        // A row gives at most what it has, so the reduction does not push a row below zero; the
        // rest passes to the row before it.
        const double take = std::min(excess, F_row[r]);
        F_row[r] -= take;
        excess -= take;
    }
}

// ---------------------------------------------------------------------------
// Spacing rules of the T-stub bolts

namespace {

// A spacing rule not kept: the value in mm below (or not above) the limit
// of its name.
void spacing_rule(FILE *doc, int msg, const char *what, double value, const char *relation,
                  const char *limit_name, double limit)
{
    Comp_Report_Rule(
        doc, msg,
        {{what, "%.1lf mm", limit_name, "%.1lf mm", nullptr, NACHWEIS_FAILS_RED}, value, relation, limit});
}

} // namespace

// Records the broken rule in each case and prints or shows it only on request. Without a
// consequence the condition itself is the text. With one, the line gives the consequence with the
// condition in brackets, and the box shows the consequence alone.
void Comp_Report_Rule(FILE *doc, int msg, const Comp_Rule_Outcome &o)
{
    if (!o.rule.consequence) {
        Nachweis_Record_Rule(o.rule, o.value, o.relation, o.limit);
        // Must stay after the recording, which is also wanted when nothing is printed.
        if (!doc && !msg) return;
        const std::string condition = Nachweis_Rule_Text(o.rule, o.value, o.relation, o.limit);
        if (doc) Doc_Printf(doc, "%s%s\n", doc_message_prefix, condition.c_str());
        if (msg) PrintMessage(Nachweis_Box_Text(condition).c_str());
        return;
    }
    const std::string line = std::string(o.rule.consequence) + " (" +
                             Nachweis_Rule_Text(o.rule, o.value, o.relation, o.limit) + ")";
    Nachweis_Record_Rule(o.rule, o.value, o.relation, o.limit, line.c_str());
    if (doc) Doc_Printf(doc, "%s%s\n", doc_message_prefix, line.c_str());
    if (msg) PrintMessage(o.rule.consequence);
}

// The comparison has no tolerance; a distance equal to d_p is accepted.
int Comp_Check_Inner_Bolt_Distance(double w2, double d_p, FILE *doc, int msg)
{
    if (w2 >= d_p) return 0;
    spacing_rule(doc, msg, "Abstand zwischen Außen- und Innenschraube w╬\\2╬r", w2, "<", "d╬\\p╬r", d_p);
    return 1;
}

// Reports each pitch that is too small and not just the first. p[i - 1] lies between rows i and i
// + 1: with d_p = 40 and pitches 60 and 35 the message names p 2-3.
int Comp_Check_Row_Pitches(const double *p, int row_count, double d_p, FILE *doc, int msg)
{
    int result = 0;
    for (int i = 1; i < row_count; i++) {
        if (p[i - 1] >= d_p) continue;
        char what[80];
        snprintf(what, sizeof what, "Abstand zwischen den Schraubenreihen p╬\\%d-%d╬r", i, i + 1);
        spacing_rule(doc, msg, what, p[i - 1], "<", "d╬\\p╬r", d_p);
        result = 1;
    }
    return result;
}

// The pitch has to be greater than the thickness of the stiffener it starts from, otherwise two
// stiffeners would touch: a pitch of 10 with a thickness of 10 is refused.
int Comp_Check_Stiffener_Pitches(const double *pitch, const double *t, int count, FILE *doc, int msg)
{
    int result = 0;
    for (int j = 0; j + 1 < count; j++) {
        if (pitch[j] >= t[j] + 0.001) continue;
        char what[80];
        snprintf(what, sizeof what, "Abstand zwischen den Steifen p╬\\st,%d-%d╬r", j + 1, j + 2);
        spacing_rule(doc, msg, what, pitch[j], "¾", "t╬\\st╬r", t[j]);
        result = 1;
    }
    return result;
}

void Comp_Print_Four_Bolt_Groups_Note(FILE *doc)
{
    if (doc)
        Doc_Printf(doc,
                   "%sSchraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht.\n",
                   doc_message_prefix);
}

// Runs the checks one after the other without stopping at the first failure, so the user sees the
// messages of each. Returns 1 when at least one fails.
int Comp_Check_Tstub_Stiffeners(const Comp_Tstub_Stiffeners &s, const Plate_Rec *plate, int flags,
                                const char *label, int row_count, const double *p, double first_row,
                                double d_p, FILE *doc, int msg)
{
    int result = 0;
    if (s.judge_pitches && Comp_Check_Stiffener_Pitches(s.pitch, s.t, s.count, doc, msg)) result = 1;
    // Sets the result without a message of its own. The span matters only from two stiffeners on,
    // and the negated comparison also refuses NaN.
    if (s.count >= 2 && !(s.span >= s.min_span)) result = 1;
    if (Plate_Check(plate, doc, msg, flags, label)) result = 1;
    // d_p is passed as the width a bolt needs and s.a as the extra amount, so the blocked strip
    // reaches t/2 + d_p/2 + a to each side of a stiffener.
    if (Comp_Find_Rows_Above_Stiffener(row_count, p, first_row, s.count, s.pitch, s.first, s.t, s.a, d_p, doc,
                                       msg))
        result = 1;
    return result;
}

// Requires width to be at least other - 2 (e - 0.5 d_p). Example: other = 200, e = 40 and d_p = 30
// give a limit of 150, so 150 passes and 140 is reported.
int Comp_Check_Plate_Width(const Comp_Width_Rule_Rec &rule, double width, double other, double e, double d_p,
                           FILE *doc, int msg)
{
    // A width below given_from counts as not entered and is not judged.
    if (width < rule.given_from) return 0;
    const double limit = other - 2.0 * (e - 0.5 * d_p);
    if (width >= limit) return 0;
    // Kept in a variable of its own, because the rule holds only a pointer to the text, which has
    // to live until Comp_Report_Rule returns.
    const std::string limit_name =
        std::string(rule.other) + " - 2" + doc_mult_dot + "(" + rule.e + "-0.5" + doc_mult_dot + "d╬\\p╬r)";
    Comp_Report_Rule(doc, msg,
                     {{rule.what, "%.1lf mm", limit_name.c_str(), "%.1lf mm", nullptr, NACHWEIS_FAILS_RED},
                      width,
                      "<",
                      limit});
    return 1;
}
