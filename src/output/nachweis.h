// The verification kit: utilisation rounding, the check line, the guard of a
// resistance, the maximum of utilisations and the summary of a case. Every
// module that prints a check goes through these, so that one rule decides
// everywhere what passes.
//
// The rules: a utilisation passes when it is a finite number not above 1
// (after rounding, 1 < U < 1.001 counts as 1). A NaN or an infinity fails,
// and it governs every maximum it enters. Every limit test is written so that
// NaN fails it.
//
// The printing functions take the output document first; a null stream
// prints nothing (and raises no failed-check flag), the values are computed
// all the same.
//
// Every check line, red line and rule not kept that goes through the kit is
// filed in the diagnostics sink (diagnose.h) by the kit itself, with or
// without a stream, so that the window lists what the report says and no
// caller has to remember it.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "output/diagnose.h"
#include "output/textfmt.h"

// A utilisation above 1 but below this limit counts as exactly 1.
constexpr double NACHWEIS_U_ROUND_LIMIT = 1.001;

// 1 < u < 1.001 gives 1; every other value (NaN included) is returned as it is.
// Rounding twice gives the same value, so every entry of the kit rounds what
// it is given, whether the caller rounded it already or not.
double Nachweis_Round_U(double u);
// A check passes: u is a finite number not above 1 after rounding.
bool Nachweis_U_Ok(double u);
// A utilisation that marks its case as failed: not a finite number, or below
// -0.001 (the negative marker of a case that cannot be verified).
// (Inline with Nachweis_Max_Case: a report calls both for every check of
// every combination.)
inline bool Nachweis_U_Failed(double u) { return !std::isfinite(u) || u < -0.001; }
// A utilisation over the limit: it fails its check after rounding (1.001 and
// above, NaN and infinities included). Tables paint it red, limit tests of
// utilisations ask this and nothing else.
bool Nachweis_U_Over(double u);
// The larger of two utilisations of checks; a value that is not a finite
// number governs and stays.
double Nachweis_Max_U(double current, double u);
// The governing of two utilisations of cases: a failed one (see
// Nachweis_U_Failed) governs and stays, otherwise the larger.
inline double Nachweis_Max_Case(double current, double u)
{
    if (Nachweis_U_Failed(current)) return current;
    if (Nachweis_U_Failed(u)) return u;
    return u > current ? u : current;
}
// The verdict of a case: nothing failed and its largest utilisation lies
// between -0.001 and 1 after rounding.
bool Nachweis_Case_Ok(double u_max, bool failed);
// A case that fails only by the tolerance the user allows on the final
// result (in percent): nothing failed and 1 < u_max < 1 + tolerance / 100,
// u_max rounded.
bool Nachweis_Within_Tolerance(double u_max, bool failed, double tolerance_percent);

// "ok" (blue) or "nicht ok !!" (red) for printing into out: a failed verdict
// raises the failed-check flag here, where it goes into a document. The empty
// text (and no flag) for a null stream.
const char *Nachweis_Verdict(FILE *out, bool ok);
// The same verdict without its bold markup (bold false), as a row of a table
// shows it among its values; bold true is the verdict above. A constant text.
const char *Nachweis_Verdict(FILE *out, bool ok, bool bold);
// The red mark "!!" of a failed check or an error line, for printing into
// out: it raises the failed-check flag as a failed verdict does. The empty
// text (and no flag) for a null stream or in plain-text mode. It files
// nothing: a red line goes through Nachweis_Red_Line (or
// Nachweis_Mark_Red_Line where it is printed in pieces), a rule through the
// rule entries below; the bare mark stands only after a rule they filed.
const char *Nachweis_Mark_Red(FILE *out);

// A utilisation against 1 as the report and the window show it: the rounded
// value with three decimals, the relation sign to 1 ("<", the less-or-equal
// sign 0xF3 for exactly 1, ">", "?" for no number) and whether it passes.
struct Nachweis_U_Text {
    double u;                    // rounded
    char number[UTIL_FIXED_MAX]; // "%.3lf"; "nan", "inf" or "-inf" for no number
    const char *relation;
    bool ok;
};
Nachweis_U_Text Nachweis_Format_U(double u);
// The verdict's words without markup, for the window: "ok" or "nicht ok !!".
const char *Nachweis_Verdict_Words(bool ok);

// The end of every check line, without the line end: "<u>  <sign>  1  <verdict>"
// of Nachweis_Format_U(u). The verdict follows the rounded u unless given.
// A u that passes by the rounding alone (1 < u < 1.001, given as it is)
// adds "  (1 < U < 1.001 gilt als 1)" after its verdict.
void Nachweis_Print_U(FILE *out, double u);
void Nachweis_Print_U(FILE *out, double u, bool ok);

// One check line of an action against its resistance.
struct Nachweis_Line_Rec {
    const char *lead;     // text at the start of the line; null: doc_message_prefix
    const char *e_name;   // name of the action, e.g. "F╬\\v,Ed╬r"
    const char *e_format; // value format of the action, e.g. "%.1lf kN"
    double e_scale;       // factor from the action's unit to the printed one
    const char *r_name;   // name of the resistance, e.g. "F╬\\v,Rd╬r"
    const char *r_format; // value format of the resistance, e.g. "%.2lf kN"
    double r_scale;       // factor from the resistance's unit to the printed one
    const char *u_name;   // name of the utilisation, e.g. "U" or "Ausnutzung U"
};

// Prints "<lead><e_name> = <e>  <sign>  <r_name> = <r>  ê  <u_name> = " and the
// end of Nachweis_Print_U, with the line end, and returns U = e / r rounded.
// The sign after U is that of the rounded U against 1 (see
// Nachweis_Format_U), the one the verdict follows: "<" below 1, "¾" at 1
// (an action up to 0.1 % above its resistance included), ">" when the check
// fails, "?" for no number. The sign between action and resistance is the
// same, except for an action up to 0.1 % above its resistance: there it is
// the true relation of the two values as printed (">" where the action
// prints above the resistance, "¾" where both print alike), and the line
// ends with the note that U passes by the rounding ("ok  (1 < U < 1.001
// gilt als 1)"). Every check, passed or failed, is also written
// to the diagnostics sink (diagnose.h), with or without a stream: named
// "<e_name> / <r_name>" without markup, with U, the action and the
// resistance in the printed units, the unit of the resistance's format and
// the line's text.
// The resistance has passed Nachweis_Guard_Resistance.
double Nachweis_Print_Check(FILE *out, const Nachweis_Line_Rec &line, double e, double r);

// The verdict of a check whose utilisation may be the failure marker: it
// passes when Nachweis_U_Ok passes and Nachweis_U_Failed does not fail it.
bool Nachweis_Check_Ok(double u);

// A check whose line the caller writes up to the "= " before U, with U
// worked out by the caller (u; the failure marker where the resistance is
// missing): prints the end of Nachweis_Print_U with the verdict
// Nachweis_Check_Ok and the line end, and writes the check to the
// diagnostics sink as Nachweis_Print_Check does. With r_name null the check
// is U alone (a sum of utilisations), e and r are not used. Returns u
// rounded.
double Nachweis_Print_U_Check(FILE *out, const Nachweis_Line_Rec &line, double e, double r, double u);

// A condition of a value against a limit (a rule of the geometry, one
// resistance against another): the relation sign the line prints and
// whether the condition holds, decided once, so that sign and verdict never
// disagree. Within the tolerance the value counts as equal to the limit;
// NaN fails every condition and prints "?".
enum {
    NACHWEIS_AT_MOST = 0,  // value <= limit: "<", "¾" (equal), ">"
    NACHWEIS_LESS = 1,     // value < limit: "<", "=" (equal: fails), ">"
    NACHWEIS_AT_LEAST = 2, // value >= limit: ">", "‗" (equal), "<"
    NACHWEIS_MORE = 3,     // value > limit: ">", "=" (equal: fails), "<"
};
// The tolerances of conditions: none for a limit that is applied as it
// stands (a value above it is replaced by it), fine for ratios and lengths
// compared exactly, coarse for the rules written to a tenth (mm, N), a
// hundredth of a millimetre for the distances of pins and eye bars and the
// flange width of a haunch, half a tenth for the dimensions of a
// supplementary web plate.
constexpr double NACHWEIS_TOLERANCE_NONE = 0.0;
constexpr double NACHWEIS_TOLERANCE_FINE = 0.001;
constexpr double NACHWEIS_TOLERANCE_COARSE = 0.1;
constexpr double NACHWEIS_TOLERANCE_HUNDREDTH = 0.01;
constexpr double NACHWEIS_TOLERANCE_PLATE = 0.05;
struct Nachweis_Condition_Rec {
    const char *relation;
    bool ok;
    // -1 below the limit, 0 within the tolerance (equal), 1 above it; 0 for
    // no number as well, where relation is "?" and ok false.
    int side;
};
Nachweis_Condition_Rec Nachweis_Condition(double value, int relation, double limit, double tolerance);
// A condition whose verdict is its utilisation u against 1 (u = value /
// limit for NACHWEIS_AT_MOST, limit / value for NACHWEIS_AT_LEAST; another
// relation gives "?" and fails): the sign of the value against its limit
// follows the rounded u as the check line's does, so that a value within
// the rounding of its limit reads equal beside "ok". NaN prints "?" and
// fails, an infinity fails with its sign.
Nachweis_Condition_Rec Nachweis_Condition_U(double u, int relation);
// A condition that a value equals its limit: "=" and ok within the
// tolerance, else "!=" and not ok (side as above); NaN prints "?" and fails.
Nachweis_Condition_Rec Nachweis_Condition_Equal(double value, double limit, double tolerance);
// A condition that a value lies near a reference: no farther from it than
// band (|value - reference| <= band, the band applied as it stands). Where it
// does not hold, the relation says on which side the value lies far off:
// ">>" above the reference (side 1), "<<" below it or at it (side -1); where
// it holds "=" (side 0). NaN prints "?" and fails.
Nachweis_Condition_Rec Nachweis_Condition_Near(double value, double reference, double band);
// The sign of a condition by its side alone: "<" below, "=" within the
// tolerance, ">" above, "?" for no number. For a line that states where a
// value lies against a limit it is cut down to, or a rule whose equality
// reads "=".
const char *Nachweis_Side_Sign(const Nachweis_Condition_Rec &c);
// The sign of a rule that marks its own violation in its sign (the bolt
// spacings of EN 1993-1-8 Table 3.3, the reductions of the moment joint's
// rows): the side sign where the condition holds, the same sign red and bold
// where it does not. A constant text; it raises no flag, the mark after the
// line does.
const char *Nachweis_Rule_Sign(const Nachweis_Condition_Rec &c);
// The sign of a case distinction of a formula (which branch applies): the
// relation's own sign while the condition of that relation holds ("¾" for
// NACHWEIS_AT_MOST, "‗" for NACHWEIS_AT_LEAST), the strict sign of the other
// side when it does not; "?" for no number.
const char *Nachweis_Case_Sign(const Nachweis_Condition_Rec &c, int relation);
// How a condition that does not hold is marked after it.
enum {
    NACHWEIS_FAILS_RED = 0,  // the red mark "!!" (Nachweis_Mark_Red): the check fails
    NACHWEIS_FAILS_HINT = 1, // the violet mark "!!": a hint only
    NACHWEIS_FAILS_EC3 = 2,  // the red "EC 3-Bedingung !!": a rule of EN 1993-1-8 not kept
    NACHWEIS_FAILS_CALC = 3, // the red mark "!!": a method that cannot be applied, a calculation error
};
// The word after a condition for printing into out: "ok" when it holds,
// else the mark of its kind of failure (NACHWEIS_FAILS_*).
const char *Nachweis_Condition_Verdict(FILE *out, bool ok, int fails);

// A rule as the diagnostics sink (diagnose.h) keeps it when it is not kept:
// with or without a stream, before anything is printed, so that a window
// can say which rule refused a calculation without reading the report.
struct Nachweis_Rule_Rec {
    const char *what;         // the value as the report names it, e.g. "Nahtdicke a" (markup allowed)
    const char *value_format; // format of the value with its unit, e.g. "%.1lf mm"
    const char *limit_name;   // the limit's name, e.g. "a╬\\min╬r"; null: the limit is a number alone
    const char *limit_format; // format of the limit with its unit, e.g. "%.0lf mm"
    const char *consequence;  // what follows, e.g. "statisch nicht wirksam"; null: nothing
    int fails;                // NACHWEIS_FAILS_*: a hint is filed as a hint, a method not applicable as a
                              // calculation error, the others as input errors
};
// The condition of a rule as its line, its box and its sink entry say it:
// "<what> = <value> <relation> <limit_name> = <limit>" (without a limit name
// "<what> = <value> <relation> <limit>"), value and limit in the rule's
// formats, with the rule's markup. Where the consequence stands is the
// printer's choice.
std::string Nachweis_Rule_Text(const Nachweis_Rule_Rec &rule, double value, const char *relation,
                               double limit);
// The one entry that files a rule not kept: a record of the kind its fails
// gives, named by its what (plain), with value and limit, the unit of the
// value's format and the text "<what> = <value> <relation> <limit_name> =
// <limit>[  <consequence>]" (without a limit name "<what> = <value>
// <relation> <limit>"). Nothing without an open scope.
void Nachweis_Record_Rule(const Nachweis_Rule_Rec &rule, double value, const char *relation, double limit);
// The same with the text (markup) of the line that says the rule in an order
// of its own (what follows first, say) as the entry's text.
void Nachweis_Record_Rule(const Nachweis_Rule_Rec &rule, double value, const char *relation, double limit,
                          const char *text);
// Nachweis_Condition of the value against the limit; a condition that does
// not hold is filed first by Nachweis_Record_Rule with its relation sign.
Nachweis_Condition_Rec Nachweis_Rule_Condition(const Nachweis_Rule_Rec &rule, double value, int relation,
                                               double limit, double tolerance);
// The same for a value and a limit judged in their own unit and filed in
// the unit of the rule's formats: value and limit times scale (the factor
// from N to kN, say).
Nachweis_Condition_Rec Nachweis_Rule_Condition(const Nachweis_Rule_Rec &rule, double value, int relation,
                                               double limit, double tolerance, double scale);
// Nachweis_Condition_Equal of the value and the limit, filed as
// Nachweis_Rule_Condition files a condition that does not hold.
Nachweis_Condition_Rec Nachweis_Rule_Condition_Equal(const Nachweis_Rule_Rec &rule, double value,
                                                     double limit, double tolerance);

// What a red line says to the diagnostics sink.
enum {
    NACHWEIS_RED_INPUT = 0, // an input a check refuses: filed as an input error
    NACHWEIS_RED_CALC = 1,  // a value that cannot be worked out, a check that cannot be made or
                            // fails: filed as a calculation error
};
// A whole red line: doc_message_prefix, the text of format, a blank, the red
// mark (Nachweis_Mark_Red) and the line end. The text is filed in the
// diagnostics sink without its markup as a record of the kind
// (NACHWEIS_RED_*), with or without a stream; a null stream prints nothing
// and raises no flag. The text is formatted only where it is printed or
// filed, so a silent line without an open scope costs one test.
void Nachweis_Red_Line(FILE *out, int kind, const char *format, ...) __attribute__((format(printf, 3, 4)));
// The red mark of a line the caller prints in pieces (the mark stands at the
// end of a line begun before, or within it): the whole line's text of format
// is filed as Nachweis_Red_Line files it, and the mark is returned as
// Nachweis_Mark_Red(out) returns it.
const char *Nachweis_Mark_Red_Line(FILE *out, int kind, const char *format, ...)
    __attribute__((format(printf, 3, 4)));

// The verdict of a report whose input a check refused: it verifies nothing
// and closes with "Fehler in den Eingabedaten" (red), in place of the final
// verdict. Nachweis_Red_Line(out, NACHWEIS_RED_INPUT, "╬HFehler in den
// Eingabedaten") files it; a module that prints that closing line in words
// of its own ("... ê Nachweise werden nicht geführt") files it with
// Nachweis_File_Input_Refused, with or without a stream. A calculation whose
// sink holds it was refused (Nachweis_Input_Refused); one that failed without
// it was verified and its verdict is "Tragfähigkeit nicht gewährleistet".
extern const char *const NACHWEIS_INPUT_REFUSED;
void Nachweis_File_Input_Refused(void);
// Whether the record is that verdict, and whether the list holds it.
bool Nachweis_Is_Input_Refused(const Diag_Rec &rec);
bool Nachweis_Input_Refused(const Diag_List &list);
// The final verdict's words in plain text, as the report prints them
// (Nachweis_Print_Case_Verdict): "Nachweis erbracht", "Tragfähigkeit nicht
// gewährleistet !!".
std::string Nachweis_Case_Verdict_Text(bool ok);

// The guard before a check: a resistance below -0.001 is an error
// ("Fehler: <name> < 0", red), one below 0.001 leaves the check not done
// ("<name> = 0 ê Nachweis wird nicht geführt", violet). Either is filed in
// the diagnostics sink, with or without a stream: the negative one as a
// calculation error "Fehler: <name> < 0", the zero one as a hint.
enum { NACHWEIS_RESISTANCE_OK = 0, NACHWEIS_RESISTANCE_NEGATIVE = 1, NACHWEIS_RESISTANCE_ZERO = 2 };
[[nodiscard]] int Nachweis_Guard_Resistance(FILE *out, const char *r_name, double r);

// The verdict of a case after 0.3 cm of space: "Tragfähigkeit nicht
// gewährleistet !!" when it fails, "Nachweis erbracht" when it passes and
// detail is 1 or more.
void Nachweis_Print_Case_Verdict(FILE *out, int detail, bool ok);

// The final verdict of a module with the user's tolerance: a case within it
// (Nachweis_Within_Tolerance) prints after 0.3 cm of space "Nachweis
// erbracht  (<T>% Toleranz)", every other one as Nachweis_Print_Case_Verdict.
void Nachweis_Print_Final_Verdict(FILE *out, int detail, double u_max, bool failed, double tolerance_percent);
// A line the program stands above the final verdict of the module it runs,
// each module's verdict (Nachweis_Print_Final_Verdict) printing it after
// 0.3 cm of space: what the verdict does not cover, such as a check the
// user switched off. Null or empty: none. The program sets it for one
// report and clears it after.
void Nachweis_Set_Final_Note(const char *text);

// The marked cell of a result table's utilisation column, written straight
// into the stream: a failed value (Nachweis_U_Failed) as the red error word
// "  Fehler", no value (0.001 or less) as the caller's dashes, else the
// rounded value (Nachweis_Round_U, as the check line shows it) "%7.3lf" and
// one character: "*" at the governing value (within 0.0001 of
// governing) when star is set, "!" over the limit (Nachweis_U_Over), else a
// blank. A value over the limit is red, the governing one otherwise blue.
void Nachweis_Print_Marked_Cell(FILE *out, double u, double governing, bool star, const char *dashes);

// The summary of a case at the end of its report: from detail 1 the line of
// the largest utilisation (when it lies between 0.001 and 999.999; bold from
// detail 2), the verdict of the case and the pending EC 3 hint.
void Nachweis_Print_Summary(FILE *out, int detail, double u_max, bool failed);

// The outcomes of an input check: what each rule it judged says, kept as
// records, so that a check is judged once and its report lines, message
// boxes and sink entries are made from the same records wherever and
// whenever they are wanted. A check that judges into a list prints nothing,
// shows nothing and files nothing; the three formatters below do. A record
// holds a rule's result, not the document's layout: headings, space and tab
// steps around the rules are printed by the check's own printer.
enum {
    NACHWEIS_OUTCOME_ERROR = 0, // an input refused: a red line
    NACHWEIS_OUTCOME_HINT = 1,  // a rule not kept that the calculation goes on past
    NACHWEIS_OUTCOME_OK = 2,    // a rule kept (a line of the verbose modes)
    NACHWEIS_OUTCOME_BOX = 3,   // a message box alone, without a report line
};
// The mark a report line prints at its place. It is made when the line is
// printed, so that the flag a red one raises (and the EC 3 hint) stands
// where the line stands in the report, and plain-text mode is the one of the
// report that prints it.
enum {
    NACHWEIS_MARK_NONE = 0,
    NACHWEIS_MARK_RED = 1,    // the red "!!" (Nachweis_Mark_Red): raises the failed-check flag
    NACHWEIS_MARK_FAILED = 2, // "nicht ok !!" (Nachweis_Verdict failed): raises the failed-check flag
    NACHWEIS_MARK_OK = 3,     // "ok" (Nachweis_Verdict passed)
    NACHWEIS_MARK_VIOLET = 4, // the violet "!!" of a hint
    NACHWEIS_MARK_EC3 = 5,    // the red "EC 3-Bedingung !!": leaves the EC 3 hint pending
};
// A check mode no report prints at: the verbose lines of a check judged with
// it are never printed.
constexpr int NACHWEIS_NO_VERBOSE_MODE = 1000;
struct Nachweis_Outcome_Rec {
    int kind = NACHWEIS_OUTCOME_ERROR; // NACHWEIS_OUTCOME_*
    int from_mode = 0;                 // printed at this check mode and above (a kept rule's detail)
    std::string line;                  // the report text from the line's start up to its mark (markup)
    int mark = NACHWEIS_MARK_NONE;     // NACHWEIS_MARK_*
    std::string tail = "\n";           // the report text after the mark, with the line end
    std::string box;                   // the message box's text (plain); empty: no box
    // Boxes of one title that follow each other in the list come up as one
    // box under that title; a box without a title comes up alone.
    std::string box_title;
    bool filed = false;   // entry goes into the diagnostics sink
    Diag_Rec entry;       // the rule as the sink keeps it: what, value, limit, unit, text
    std::string relation; // the sign of its value against its limit, where the rule has them
};
using Nachweis_Outcome_List = std::vector<Nachweis_Outcome_Rec>;

// What printf prints for format and its arguments, as a string (for the
// texts of outcomes).
std::string Nachweis_Format_Text(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Appends a report line of the kind to the list and returns it, for its box
// and its entry to be set (the reference holds until the list grows).
Nachweis_Outcome_Rec &Nachweis_Add_Outcome(Nachweis_Outcome_List &list, int kind, int from_mode,
                                           std::string line, int mark, std::string tail = "\n");
// Appends a message box without a report line.
void Nachweis_Add_Box(Nachweis_Outcome_List &list, std::string box, std::string box_title = "");

// The texts of one outcome made from its report line, so that the box and the
// sink entry say what the line says with the same digits: the plain text of
// the line and its tail (the mark left out) as the sink's text, filed as
// diag_kind; with box_lead, the same text without the lead the line begins
// with (the box's title) as the box's text, the document's relation signs
// spelled for a box ("¾" as "<=", "‗" as ">=", the arrow "ê" as "->").
void Nachweis_Outcome_Texts(Nachweis_Outcome_Rec &o, int diag_kind, const char *box_lead);
// A document text as a message box says it (see Nachweis_Outcome_Texts).
std::string Nachweis_Box_Text(const std::string &markup);
// An outcome's rule not kept: its relation sign, and its sink entry (filed)
// as Nachweis_Record_Rule files it.
void Nachweis_Set_Outcome_Rule(Nachweis_Outcome_Rec &o, const Nachweis_Rule_Rec &rule, double value,
                               const char *relation, double limit);

// Prints the outcomes of the list that the check mode prints into out: each
// line with its mark (which raises its flag here). Nothing, and no flag, for
// a null stream.
void Nachweis_Print_Outcomes(FILE *out, const Nachweis_Outcome_List &list, int mode);
// Shows the message boxes of the list, in its order.
void Nachweis_Show_Outcome_Boxes(const Nachweis_Outcome_List &list);
// While one lives, each box without a title that Nachweis_Show_Outcome_Boxes
// shows comes up once: a box that says what one shown before said, or what
// one said of a part it named ("Lasche: <text>" before "<text>"), does not
// come up again. A calculation that judges the same input in its data check
// and in every combination's checks so says each rule once. Scopes nest, the
// outermost remembers.
class Nachweis_Box_Once_Scope {
public:
    Nachweis_Box_Once_Scope();
    ~Nachweis_Box_Once_Scope();
    Nachweis_Box_Once_Scope(const Nachweis_Box_Once_Scope &) = delete;
    Nachweis_Box_Once_Scope &operator=(const Nachweis_Box_Once_Scope &) = delete;

private:
    bool outermost_;
};
// Files the sink entries of the list, in its order (nothing without an open scope).
void Nachweis_File_Outcomes(const Nachweis_Outcome_List &list);
// The three of them, for a check that reports where it judges: prints at the
// mode into out (may be null), shows the boxes with boxes, files the entries.
void Nachweis_Report_Outcomes(FILE *out, const Nachweis_Outcome_List &list, int mode, int boxes);
