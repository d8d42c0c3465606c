// Consistency check and completion of a fastener record, and the check of
// one edge distance and one spacing of a bolt pattern (EN 1993-1-8 Table 3.3).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "output/diagnose.h"
#include "output/nachweis.h"

#include "stahl_ec3/elements/bolt.h"

// Judges the record as Bolt_Complete corrects and completes it, without
// changing it; writes every input error as a red line to `out` (may be null)
// and, with show_boxes, into a message box. 1 when the record holds an input
// error.
[[nodiscard]] int Bolt_Check(const Bolt_Rec *bolt, FILE *out, int show_boxes);
// Corrects and completes the record in place, silently: impossible option
// combinations, table values, hole, material, strengths, preload and the
// effective class and size.
void Bolt_Complete(Bolt_Rec *bolt);

// Bits of the result of Bolt_Check_Spacing.
enum { BOLT_SPACING_MIN_VIOLATED = 0x1, BOLT_SPACING_MAX_EXCEEDED = 0x2 };

// One distance of a bolt pattern judged against EN 1993-1-8 Table 3.3
// (lengths in mm): its minimum f·d0 and, where the rule has one, its
// maximum. A minimum not kept refuses the input; a maximum exceeded is a
// hint, after which the calculation goes on. A bolt in a slot whose long
// axis runs along the distance can stand anywhere along it: the minimum is
// judged on the smallest distance it can take, which Table 3.3 and Figure
// 3.1 measure from the centre of the slot's end radius, the maximum on the
// largest (the entered distance plus the slot's extra length, half of it
// for an edge distance).
struct Bolt_Distance_Rec {
    char symbol = 'e';       // 'e' an edge distance, 'p' a spacing
    const char *index = "";  // its direction, "1" or "2"; "" where the line has no label
    std::string label;       // what the line says before the distance (markup), e.g. "Randabstand: ╬t"
    double entered = 0.0;    // as entered: between the holes' centres, from a centre to the edge
    double slot_extra = 0.0; // how far a bolt can move along its slot within the distance (0 for a
                             // round hole and across a slot)
    double value = 0.0;      // the smallest distance, entered - slot_extra (not below 0.2 mm)
    double largest = 0.0;    // the largest distance, entered + slot_extra
    double factor = 0.0;     // f of the minimum f·d0
    double min = 0.0;
    Nachweis_Condition_Rec min_kept{}; // value >= min
    bool has_max = false;
    std::string max_name; // the maximum's formula (markup), e.g. "4╬/.╬rt + 40 mm"
    double max = 0.0;
    Nachweis_Condition_Rec max_kept{}; // largest <= max, where the rule has a maximum
};
// The distances of one judgement of Bolt_Judge_Spacing, in their order.
using Bolt_Distance_List = std::vector<Bolt_Distance_Rec>;

// The one judgement of a distance of the bolt's holes: `entered` as the user gives it (symbol 'e'
// an end or edge distance, 'p' a spacing), in Table 3.3's direction (direction_1 1: along the
// force, e1 and p1; 0: across it, e2 and p2), running horizontally or vertically in the
// connection's own axes, which decides whether it runs along the bolt's slots
// (Bolt_Get_Slot_Axis). The minimum is 1.2·d0 for an edge (1.5·d0 for a slotted hole), 2.2·d0
// for p1 and 2.4·d0 for p2; with check_max the maximum is 4·t + 40 mm for an edge and
// min(14·t, 200 mm) for a spacing (along a slot judged on the largest distance), for weathering steel
// max(8·t, 125 mm) and min(14·t, 175 mm). The record has no label; its index names the direction.
[[nodiscard]] Bolt_Distance_Rec Bolt_Judge_Distance(const Bolt_Rec *bolt, char symbol, double entered,
                                                    int direction_1, bool horizontal, double t,
                                                    int weathering, bool check_max);
// The maximum's formula of a distance (markup): "4×t + 40 mm" of an edge, "min(14×t, 200 mm)" of a
// spacing, for weathering steel "max(8×t, 125 mm)" and "min(14×t, 175 mm)"; with t_index (not
// null or empty) the thickness named by it, "4×t╬\\1╬r + 40 mm".
std::string Bolt_Distance_Max_Name(char symbol, int weathering, const char *t_index);
// The clauses of a distance's line as its printer and its sink entry say them: the minimum's
// "<label>e1 = 25.0 mm < 1.2×d0 = 26.4 mm" (its sign red and bold where it is violated), the
// maximum's "e1 = 200.0 mm > 4×t + 40 mm = 80.0 mm", along a slot with the largest distance
// "max p1 = 135.0 + 40.0 = 175.0 mm > min(14×t, 200 mm) = 112.0 mm".
std::string Bolt_Distance_Min_Clause(const Bolt_Distance_Rec &d);
std::string Bolt_Distance_Max_Clause(const Bolt_Distance_Rec &d);
// What the maximum's clause names before "=": "e╬\\1╬r", along a slot "max p╬\\1╬r".
std::string Bolt_Distance_Max_What(const Bolt_Distance_Rec &d);
// The message box of a violated minimum: its clause as the line says it, in plain words
// ("Randabstand: e1 = 25.0 mm < 1.2×d0 = 26.4 mm").
std::string Bolt_Distance_Min_Box(const Bolt_Distance_Rec &d);
// The sink's entries of a violated minimum (an input error) and of an exceeded maximum (a hint):
// named by the distance ("e1", "p2"), with the value judged, the limit, "mm" and the clause of
// the line that says it, in plain words.
Diag_Rec Bolt_Distance_Min_Entry(const Bolt_Distance_Rec &d);
Diag_Rec Bolt_Distance_Max_Entry(const Bolt_Distance_Rec &d);
// Whether the distance keeps its minimum, and whether it exceeds a maximum it has.
bool Bolt_Distance_Min_Violated(const Bolt_Distance_Rec &d);
bool Bolt_Distance_Max_Exceeded(const Bolt_Distance_Rec &d);

// The edge distance e and the spacing p of one line of a bolt pattern, each
// judged by Bolt_Judge_Distance; e and p are ignored when their absolute
// value is at most 0.01; name null: "Randabstand"/"Lochabstand", empty: no
// label. Returns the BOLT_SPACING_* bits; Bolt_Check_Spacing files, prints
// (always: the verbose form) and shows the boxes of the same judgement.
[[nodiscard]] int Bolt_Check_Spacing(const Bolt_Rec *bolt, double t, double e, double p, int direction_1,
                                     bool horizontal, int weathering, const char *name, FILE *out,
                                     int show_boxes, int always, int check_max);

// The same judgement into a list of distances, printed, shown and filed by
// nothing but the three functions after it; returns the BOLT_SPACING_* bits.
[[nodiscard]] int Bolt_Judge_Spacing(const Bolt_Rec *bolt, double t, double e, double p, int direction_1,
                                     bool horizontal, int weathering, const char *name, int check_max,
                                     Bolt_Distance_List &list);
// Prints the distances of one judgement into out (may be null): the tab step
// of their lines, then, below the verbose form, the short line of each
// violated minimum, in the verbose form every distance with its maximum
// beside the minimum. A violated minimum ends with the red mark, an exceeded
// maximum of the verbose form with the violet one.
void Bolt_Print_Spacing(FILE *out, const Bolt_Distance_List &list, bool verbose);
// The message box of each violated minimum, in the list's order.
void Bolt_Show_Spacing_Boxes(const Bolt_Distance_List &list);
// Files each violated minimum as an input error and each exceeded maximum as
// a hint, named by the distance ("e1", "p2"), with the clause of the line
// that says it (nothing without an open scope).
void Bolt_File_Spacing(const Bolt_Distance_List &list);

// What Bolt_Judge judged on a record: the outcomes of its rules (output/
// nachweis.h), and where the material of a rivet or pin is the one of the
// German annex's tables, which the report notes before them, its type
// (BOLT_TYPE_RIVET or BOLT_TYPE_PIN; 0: no such note).
struct Bolt_Judgement_Rec {
    Nachweis_Outcome_List outcomes;
    int annex_material = 0;
};
// The judgement of Bolt_Check, printed, shown and filed by nothing.
[[nodiscard]] int Bolt_Judge(const Bolt_Rec *bolt, Bolt_Judgement_Rec &judged);
// Prints a judgement of Bolt_Judge into out (may be null): the note on the
// annex material, the outcomes' lines, and space after the note.
void Bolt_Print_Judgement(FILE *out, const Bolt_Judgement_Rec &judged);

// The strength, preloading and effective class and size steps of the check
// (bolts and injection bolts), judged without changing the record; the
// completing step of the same steps, which Bolt_Set_Defaults runs.
[[nodiscard]] int Bolt_Check_Strengths(const Bolt_Rec *bolt, FILE *out, int show_boxes);
void Bolt_Complete_Strengths(Bolt_Rec *bolt);

// A message box with a printf-formatted text, when `show` is non-zero.
void Bolt_Show_Box(int show, const char *format, ...) __attribute__((format(printf, 2, 3)));
