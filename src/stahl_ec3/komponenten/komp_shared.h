// Functions that the basic components and the joint modules share: section
// moduli of a rectangle, the reduction factors omega (interaction with shear)
// and rho (web buckling) of EN 1993-1-8 6.2.6.2, the shear area with a
// supplementary web plate and the rules of that plate (6.2.6.1), bolt rows at
// stiffeners, the minimum length of a plate in shear, a thickness test,
// prefix sums of pitches, the component names, the two error lines of the
// equivalent T-stub, the closing rule of every component calculation and
// the input pass of the T-stub components 4 and 5 with the rules they share.
// Each function that takes a document prints its formula lines by detail
// (0 minimal, 1 standard, 2 and more detailed) and is silent without one.
#pragma once

#include <algorithm>
#include <cstdio>
#include <memory>
#include <span>

#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/plate.h"

// Rows and stiffeners the row functions handle at most.
enum { COMP_MAX_ROWS = 20 };

double Comp_Calc_Rect_W_El(double b, double h); // b h² / 6
double Comp_Calc_Rect_W_Pl(double b, double h); // b h² / 4
// omega of table 6.3; -1 when beta lies outside 0 to 2.
double Comp_Calc_Omega(double b_eff, double t_w, double A_v, double beta, FILE *doc, int detail);
// rho of 6.2.6.2(1) for the web depth d_w and the effective width b_eff_c.
double Comp_Calc_Web_Buckling_Rho(double d_w, double f_y, double E, double t_w, double b_eff_c, FILE *doc,
                                  int detail);
// A_v increased once by b_s t (t = t_s, t_wc when t_s < 0.1, at most t_wc) when n > 0.
double Comp_Add_Web_Plate_Shear_Area(double A_v, int n, double b_s, double t_s, double t_wc, FILE *doc,
                                     int detail);
// Rules of the supplementary web plate; 1 when a rule is broken in check mode, else 0.
// Each rule is judged once; its line, its box and its sink entry are made
// from that outcome. In check mode the lines end with their verdict, and a
// broken rule is filed as an input error and (with box) shows its box;
// outside it a broken rule prints its line without a verdict and the red line
// "Abmessungen des Stegblechs überprüfen" after the rules is filed instead.
// A plate thinner than the web is noted with the failed verdict in every
// mode and filed as a hint. print_all prints the rules kept as well.
[[nodiscard]] int Comp_Check_Web_Plate(const Plate_Rec *plate, double a_s, double t_wc, double d_c,
                                       const Matl_Rec *column, double b_eff_c, double b_eff_t, double min_l_s,
                                       int check_mode, FILE *doc, int box, int print_all);
// 1 when a bolt row lies at a stiffener or more than one row lies above the first one.
[[nodiscard]] int Comp_Find_Rows_Above_Stiffener(int rows, const double *row_pitches, double first_row,
                                                 int stiffeners, const double *stiffener_pitches,
                                                 double first_stiffener, const double *thicknesses,
                                                 const double *extras, double width, FILE *doc, int box);
// Cuts *rows to the rows that lie before the zone of the last stiffener.
void Comp_Find_Row_Index(int *rows, const double *row_pitches, double first_row, int stiffeners,
                         const double *stiffener_pitches, double first_stiffener, const double *thicknesses,
                         const double *extras, double width);
// 1 when the plate is shorter than l_min = 0.5 F_Rd / (t tau_Rd) + r or the input is incomplete.
[[nodiscard]] int Comp_Calc_Min_Length(int stiffener, const Plate_Rec *plate, double r, double t, double F_Rd,
                                       double f_y, double gamma_M0, const char *index, FILE *doc, int detail);
int Comp_Is_In_Range_0_2_5(double t); // 1 when 0.001 < t < 2.499
void Comp_Accumulate_Positions(int n, double *out, double start, const double *steps);
// Long or short name of a component in a static buffer ("Grundkomponente %d" for other numbers).
const char *Comp_Get_Name(int n, int short_form);
// The two error lines of the equivalent T-stub (nothing without a
// document); both return 1, the failure of the calculation that prints them.
[[nodiscard]] int Comp_Report_Tstub_Length_Error(FILE *doc);
[[nodiscard]] int Comp_Report_Tstub_Resistance_Error(FILE *doc);
// The smallest effective length met for a row: *slot kept at the least of
// itself and the sums of modes 1 and 2.
inline void Comp_Keep_Min_Length(double *slot, double l_1, double l_2)
{
    *slot = std::min({*slot, l_1, l_2});
}

// Closing rule of a component calculation on its resistance R: 1 with
// "Widerstand < 0" (R < -0.001) or "Widerstand = 0" (R < 0.001), else 0.
[[nodiscard]] int Comp_Apply_Closing_Rule(double R, FILE *doc);

// 1 for a preloaded bolt of a friction-grip connection: the shear category C
// and the tension category E of the bolt components.
int Comp_Bolt_Is_Friction_Grip(const Bolt_Rec *bolt);
// The partial factors the component names, taken from the active annex in
// the order gamma_M0, gamma_M1, gamma_M2, gamma_M3, gamma_M4, gamma_M5,
// gamma_M6,ser, gamma_M7, gamma_M3,ser.
struct Comp_Annex_Factors {
    double gamma[9];
};
Comp_Annex_Factors Comp_Get_Annex_Factors(void);
// Moves the left indent of the document's paragraphs by d cm.
void Comp_Indent(double d);
// "  (genormt)" or "  (benutzerdefiniert)" after a factor line, with its line end.
void Comp_Print_Normed(FILE *doc, int normed);

// The copy of a component sub-record that holds only values and member
// records of values: dst initialised, then every field of src (when there is
// one) with the results left out.
template <class Rec>
void Comp_Copy_Inputs(const Rec *src, Rec *dst, void (*init)(Rec *), void (*clear_result)(Rec *))
{
    if (!dst) return;
    if (!src) {
        init(dst);
        return;
    }
    *dst = *src;
    clear_result(dst);
}

// The echo of a bolt component's fastener and connected plate:
// "Verbindungsmittel:" with the bolt, "Anschlussblech:" with its thickness and
// material, each indented under its caption.
void Comp_Report_Bolt_And_Plate(const Bolt_Rec *bolt, const Plate_Rec *plate, FILE *doc, int extra_info);

// The values v[from] .. v[to - 1] of a data block, written with " %lf" each,
// and read back as finite numbers; false when a value cannot be written or read.
[[nodiscard]] bool Comp_Write_Doubles(FILE *f, const double *v, int from, int to);
[[nodiscard]] bool Comp_Read_Doubles(FILE *f, double *v, int from, int to);

// Bolt rows of the T-stub components 4 and 5 after their check: with two
// bolts per row every row with bolts holds 2 (the outer pair), with four a
// full row its inner pair too; the unused rows get the layout's count and
// the pitches from the last row on are 0.
void Comp_Normalise_Rows(int row_count, int bolts_per_row, int *row_bolts, int *row_pair, double *p);
// The resistances of rows from .. to - 1, one line each, indented 0.3 cm
// under a heading that names the part ("eines Stützenflanschs", "eines
// Stirnblechs") with " und effektive Längen" where a row has one; the
// heading bold when `bold`, its tail after "mit Biegung (je ".
void Comp_Print_Row_Resistances(FILE *doc, bool bold, const char *part, const char *tail, const char *index,
                                const double *F, const double *l_eff, int from, int to);
// The row resistances after the groups, four to a line, under a heading that
// stands bold after a space of 0.3 cm when `bold`.
void Comp_Print_Group_Row_Resistances(FILE *doc, bool bold, const char *part, const char *index,
                                      const double *F, int n);
// The spacing rules of the bolts of the T-stub components 4 and 5, against
// d_p (the larger of washer and nut diameter): the inner bolts of a
// four-bolt row stand at least d_p from the outer ones (w2), and the pitch
// p[i - 1] between rows i and i + 1 is at least d_p. A rule that fails gives
// its line in the document and its message box when msg is set; 1 when a
// rule fails (NaN fails it).
[[nodiscard]] int Comp_Check_Inner_Bolt_Distance(double w2, double d_p, FILE *doc, int msg);
[[nodiscard]] int Comp_Check_Row_Pitches(const double *p, int row_count, double d_p, FILE *doc, int msg);
// The pitches pitch[j] between stiffeners j + 1 and j + 2 of count against
// the thickness t[j] of the first: a pitch not above it gives its line and
// box (NaN fails); 1 when one fails.
[[nodiscard]] int Comp_Check_Stiffener_Pitches(const double *pitch, const double *t, int count, FILE *doc,
                                               int msg);
// The note of the T-stub components 4 and 5 that rows of four bolts are not
// grouped; nothing without a document.
void Comp_Print_Four_Bolt_Groups_Note(FILE *doc);
// The bolt rows of the T-stub components 4 and 5 before anything reads
// them: 2 or 4 bolts a row, the counts (which index arrays of max_rows)
// clamped to 0 .. max_rows, and at least as many rows as the group has.
template <class Rec>
void Comp_Prepare_Row_Counts(Rec *rec, int max_rows)
{
    if (rec->bolts_per_row != 2 && rec->bolts_per_row != 4) rec->bolts_per_row = 2;
    rec->row_count = std::clamp(rec->row_count, 0, max_rows);
    rec->group_row_count = std::clamp(rec->group_row_count, 0, max_rows);
    if (rec->row_count < rec->group_row_count) rec->row_count = rec->group_row_count;
}
// The check of the program's passes: the verdict of validate on the record
// as it is (with the arguments after complete), then the record completed.
template <class Rec, class... Params, class... Args>
[[nodiscard]] int Comp_Check_Then_Complete(Rec *rec, int (*validate)(const Rec *, Params...),
                                           void (*complete)(Rec *), Args... args)
{
    if (!rec) return 0;
    const int result = validate(rec, args...);
    complete(rec);
    return result;
}

// A rule of the components' geometry that refuses the record, judged once:
// the rule's texts (Nachweis_Rule_Rec: what, formats, the limit's name, what
// follows) with the value, its relation sign and the limit.
struct Comp_Rule_Outcome {
    Nachweis_Rule_Rec rule;
    double value;
    const char *relation;
    double limit;
};
// Its sink entry (with or without a document), its line into the document
// (may be null) and with msg its message box, all three made from the
// record: the line is the condition "<what> = <value> <relation>
// <limit_name> = <limit>", or, where the rule says what follows,
// "<consequence> (<condition>)"; the sink entry keeps value, limit and unit
// with the line's text, the box says what follows where the rule says it,
// else the condition in a box's signs.
void Comp_Report_Rule(FILE *doc, int msg, const Comp_Rule_Outcome &o);

// The input pass of the T-stub components 4 and 5, one for the two: a row
// per component names its three completion steps and its rules. The
// completion runs the steps on the record: `prepare` (what the component
// takes from its profile, the row counts clamped), `complete_parts` (the
// parts' own completions) and `complete_layout` (the rows normalised). The
// judgement completes a copy in the first two steps and runs the rules in
// their order; each reads the prepared copy (the values as entered, the
// counts safe to index with) or the one whose parts are completed, and the
// caller's record stays as it is.
template <class Rec>
struct Comp_Tstub_Copies {
    const Rec &prepared;
    const Rec &completed;
    FILE *doc; // may be null
    int msg;   // message boxes of the refused rules
};
// 1 when the rule refuses the record.
template <class Rec>
using Comp_Tstub_Rule = int (*)(const Comp_Tstub_Copies<Rec> &);
template <class Rec>
struct Comp_Tstub_Pass_Rec {
    void (*prepare)(Rec *);
    void (*complete_parts)(Rec *);
    void (*complete_layout)(Rec *);
    // The rules of a prepared record, in the order the report prints them.
    std::span<const Comp_Tstub_Rule<Rec>> (*rules)(const Rec &prepared);
};

template <class Rec>
void Comp_Tstub_Complete(Rec *rec, const Comp_Tstub_Pass_Rec<Rec> &row)
{
    if (!rec) return;
    row.prepare(rec);
    row.complete_parts(rec);
    row.complete_layout(rec);
}

// 1 when the record holds an input error; every refused rule prints its
// line to doc (may be null) and, with msg, its message box.
template <class Rec>
[[nodiscard]] int Comp_Tstub_Check(const Rec *rec, const Comp_Tstub_Pass_Rec<Rec> &row, FILE *doc, int msg)
{
    if (!rec) return 0;
    const auto prepared = std::make_unique<Rec>(*rec);
    row.prepare(prepared.get());
    const auto completed = std::make_unique<Rec>(*prepared);
    row.complete_parts(completed.get());
    const Comp_Tstub_Copies<Rec> copies{*prepared, *completed, doc, msg};
    int result = 0;
    for (const Comp_Tstub_Rule<Rec> rule : row.rules(*prepared))
        if (rule(copies)) result = 1;
    return result;
}

// Completion pieces both components' steps hold: the pitches after the
// last row cleared and the bolt completed; no automatic groups with four
// bolts a row but in the model that has them, and the rows normalised.
template <class Rec>
void Comp_Tstub_Complete_Bolts(Rec *rec, int max_rows)
{
    for (int i = std::max(rec->row_count - 1, 0); i < max_rows; i++) rec->p[i] = 0.0;
    Bolt_Complete(&rec->bolt);
}
template <class Rec>
void Comp_Tstub_Complete_Layout(Rec *rec)
{
    if (rec->bolts_per_row == 4 && rec->four_bolt_model != 2) rec->auto_groups = 0;
    Comp_Normalise_Rows(rec->row_count, rec->bolts_per_row, rec->row_bolts, rec->row_pair, rec->p);
}

// The rules both components judge alike, on the prepared copy: with four
// bolts a row the inner bolts' distance, the pitches of the rows, the bolt
// as entered (d_p is the washer diameter of the bolt as entered).
template <class Rec>
int Comp_Tstub_Inner_Bolts_Rule(const Comp_Tstub_Copies<Rec> &k)
{
    const Rec &p = k.prepared;
    return p.bolts_per_row == 4 && Comp_Check_Inner_Bolt_Distance(p.w2, p.bolt.washer_d, k.doc, k.msg);
}
template <class Rec>
int Comp_Tstub_Row_Pitch_Rule(const Comp_Tstub_Copies<Rec> &k)
{
    const Rec &p = k.prepared;
    return Comp_Check_Row_Pitches(p.p, p.row_count, p.bolt.washer_d, k.doc, k.msg);
}
template <class Rec>
int Comp_Tstub_Bolt_Rule(const Comp_Tstub_Copies<Rec> &k)
{
    return Bolt_Check(&k.prepared.bolt, k.doc, k.msg);
}
// The note on rows of four bolts where groups would be looked for (always
// with automatic groups, else where the component could group its rows);
// it refuses nothing.
template <class Rec>
int Comp_Tstub_Four_Bolt_Note(const Comp_Tstub_Copies<Rec> &k, bool could_group)
{
    const Rec &p = k.prepared;
    if (p.bolts_per_row == 4 && p.four_bolt_model != 2 && (p.auto_groups || could_group))
        Comp_Print_Four_Bolt_Groups_Note(k.doc);
    return 0;
}

// The stiffeners of a T-stub component as its rules meet them: count,
// pitches from one to the next, thickness and weld throat of each, the
// position of the first one from the first row; whether the pitches meet
// their rule, and the span from the first to the last, which must reach
// min_span.
struct Comp_Tstub_Stiffeners {
    int count = 0;
    double pitch[COMP_MAX_ROWS] = {}, t[COMP_MAX_ROWS] = {}, a[COMP_MAX_ROWS] = {};
    double first = 0.0;
    bool judge_pitches = false;
    double span = 0.0, min_span = 0.0;
};
// The rules of the stiffeners, in their order: their pitches (where they
// are judged), their span (silent), the plate the component judges with
// them (its flags and label of Plate_Check), and the rows (row_count of
// them, pitches p, the first at first_row) against the stiffeners with the
// bolts' width d_p. 1 when one refuses the record.
[[nodiscard]] int Comp_Check_Tstub_Stiffeners(const Comp_Tstub_Stiffeners &s, const Plate_Rec *plate,
                                              int flags, const char *label, int row_count, const double *p,
                                              double first_row, double d_p, FILE *doc, int msg);
// A plate width given (not below given_from; one that is not a number is
// given) against the other plate's width less 2 (e - 0.5 d_p), the flange
// edge distance e and d_p of the bolts: below it the rule is reported
// (Comp_Report_Rule) with what it names, the limit named after the other
// plate's width and the edge distance. 1 when it refuses the record.
struct Comp_Width_Rule_Rec {
    double given_from;
    const char *what;  // e.g. "Stützenflansch: Blechbreite b╬\\fc╬r"
    const char *other; // the other plate's width, e.g. "b╬\\ep╬r"
    const char *e;     // the edge distance, e.g. "e╬\\2╬r"
};
[[nodiscard]] int Comp_Check_Plate_Width(const Comp_Width_Rule_Rec &rule, double width, double other,
                                         double e, double d_p, FILE *doc, int msg);

// No group of rows f .. l carries more than its resistance F_group: the
// excess comes off the last rows of the group.
void Comp_Reduce_Rows_To_Group(double *F_row, int f, int l, double F_group);
