// The axial-force connection record: init, reset, defaults and consistency.
#include "stahl_ec3/zugverb/axialrec.h"

#include "output/basepath.h"
#include "output/diagnose.h"
#include "output/olimark.h"
#include "output/textfmt.h"
#include "platform/quorwin.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/bolttab.h"
#include "stahl_ec3/zugverb/axialtyp.h"
#include "ui/textfile.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

Axial_Rec axial_main_rec;

namespace {

// A bolted type, a welded one; a value outside the types is neither.
bool Bolted(int type)
{
    const Axial_Type_Rec *row = Axial_Type(type);
    return row && row->bolted;
}
bool Welded(int type)
{
    const Axial_Type_Rec *row = Axial_Type(type);
    return row && !row->bolted;
}
// How a type joins and welds its plates (AXIAL_JOIN_*, AXIAL_WELD_*) and
// whether its plate 2 has a width; a value outside the types joins and welds
// nothing and has both widths.
int Join(int type)
{
    const Axial_Type_Rec *row = Axial_Type(type);
    return row ? row->join : AXIAL_JOIN_NONE;
}
int Weld(int type)
{
    const Axial_Type_Rec *row = Axial_Type(type);
    return row ? row->weld : AXIAL_WELD_NONE;
}
bool Plate_2_Width(int type)
{
    const Axial_Type_Rec *row = Axial_Type(type);
    return !row || row->plate_2_width;
}

// The subscript of plate 1's or plate 2's fields as the page labels them
// (t1, t_la, t_p ...), so that a refusal names the field the user sees; "1"
// and "2" for a value outside the types.
const char *Plate_Subscript(int type, int plate)
{
    const Axial_Type_Rec *row = Axial_Type(type);
    if (!row) return plate == 1 ? "1" : "2";
    return plate == 1 ? row->plate_1.subscript : row->plate_2.subscript;
}

bool Count_In_Range(int count) { return count >= AXIAL_MIN_BOLTS && count <= AXIAL_MAX_BOLTS; }

// e_z1 of the bolted types: the bolt rows centred on plate 1. A count out of
// its range leaves e_z1 as it is (the check refuses the count).
void Derive_Edge_Distance(Axial_Rec *rec)
{
    if (!Count_In_Range(rec->bolts_across)) return;
    rec->e_z1 = (rec->plate_1.b - (rec->bolts_across - 1) * rec->p_z) * 0.5;
}

// The remaining distance in x, from the last bolt to the end of the other
// plate.
double Rest_X(const Axial_Rec *rec)
{
    return Axial_Overlap_Length(rec) - rec->e_x1 - (rec->bolts_along - 1) * rec->p_x;
}

void Derive(Axial_Rec *rec)
{
    if (const Axial_Type_Rec *type = Axial_Type(rec->type)) type->derive(rec);
}

} // namespace

void Axial_Derive_Bolted(Axial_Rec *rec) { Derive_Edge_Distance(rec); }

// A weld length out of its range is left as it is, so that every check
// refuses it, not only the first.
void Axial_Derive_Butt_Weld(Axial_Rec *rec)
{
    if (Axial_In_Range(rec->l_w, AXIAL_RANGE_WELD_LENGTH))
        rec->l_w = std::min({rec->l_w, rec->plate_1.b, rec->plate_2.b});
}

void Axial_Derive_Fillet_Tee(Axial_Rec *rec)
{
    if (rec->weld_two_sided && Axial_In_Range(rec->l_w, AXIAL_RANGE_WELD_LENGTH))
        rec->l_w = std::min(rec->l_w, rec->plate_1.b);
}

namespace {

// A number of a range message in its display unit as the exact formatter
// writes it with six decimals, trailing zeros and a bare point removed (no
// exponent). The caller keeps values beyond UTIL_NUMBER_BOUND out.
std::string Range_Number(double value)
{
    char text[UTIL_FIXED_MAX];
    const int n = Util_Format_Fixed(text, value, 6);
    std::string number(text, static_cast<size_t>(n));
    if (number.find('.') == std::string::npos) return number;
    while (number.back() == '0') number.pop_back();
    if (number.back() == '.') number.pop_back();
    if (number == "-0") number = "0";
    return number;
}

// The document's text (with markup) and the box's plain one.
struct Text_Pair {
    char doc[320], box[320];
    bool operator==(const Text_Pair &o) const
    {
        return std::strcmp(doc, o.doc) == 0 && std::strcmp(box, o.box) == 0;
    }
};

// The texts of a value outside its range: "<label> <symbol> = <value> <unit>
// liegt nicht zwischen <min> und <max> <unit>", then the reason when one is
// given (the box's plain one when given, else the same), in the range's
// display unit (else the unit given, that of the record); false when the
// value lies in the range. A value no one types (1e308) is said by its bound,
// not by its three hundred digits: "t1 > 1000000000000000 mm ...".
bool Range_Text(double value, Axial_Range range, const char *label, const char *symbol, const char *plain,
                const char *unit, const char *reason, Text_Pair *text, const char *plain_reason = nullptr)
{
    if (Axial_In_Range(value, range)) return false;
    if (range.unit && *range.unit) unit = range.unit;
    if (!plain_reason) plain_reason = reason;
    const char *space = *unit ? " " : "";
    const char *gap = *reason ? " " : "";
    const double display = Axial_Range_Display(range, value);
    std::string shown = "= ";
    if (std::fabs(display) > UTIL_NUMBER_BOUND) {
        char bound[UTIL_FIXED_MAX];
        Util_Format_Bounded(bound, display, 0);
        shown = bound;
    } else {
        shown += Range_Number(display);
    }
    const std::string min = Range_Number(Axial_Range_Display(range, range.min)),
                      max = Range_Number(Axial_Range_Display(range, range.max));
    std::snprintf(text->doc, sizeof text->doc, "%s %s %s%s%s liegt nicht zwischen %s und %s%s%s%s%s", label,
                  symbol, shown.c_str(), space, unit, min.c_str(), max.c_str(), space, unit, gap, reason);
    std::snprintf(text->box, sizeof text->box, "%s %s %s%s%s liegt nicht zwischen %s und %s%s%s%s%s", label,
                  plain, shown.c_str(), space, unit, min.c_str(), max.c_str(), space, unit, gap,
                  plain_reason);
    return true;
}

// The input errors of one check: each a record of the diagnostics sink as it
// is found, and its document and message box texts kept for the print step.
class Input_Errors {
public:
    explicit Input_Errors(Axial_Input_Errors_Rec *kept) : kept_(kept) {}
    Input_Errors(const Input_Errors &) = delete;
    Input_Errors &operator=(const Input_Errors &) = delete;

    // The document's text (with markup) and the box's plain one; record
    // carries what the sink keeps besides the text (value, limit, unit,
    // the field at fault).
    // A record judged on a copy: its fields at fault are named in the
    // caller's record, which the window marks.
    void Name_Fields_In(const Axial_Rec *judged, const Axial_Rec *owner)
    {
        judged_ = judged;
        owner_ = owner;
    }

    void Add(const char *doc_text, const char *box_text, Diag_Rec record = {})
    {
        record.kind = DIAG_INPUT_ERROR;
        if (judged_ && record.field) {
            const auto field = reinterpret_cast<std::uintptr_t>(record.field);
            const auto base = reinterpret_cast<std::uintptr_t>(judged_);
            if (field >= base && field < base + sizeof *judged_)
                record.field = reinterpret_cast<const char *>(owner_) + (field - base);
        }
        record.text = box_text;
        Diag_Add(record);
        kept_->doc_texts.emplace_back(doc_text);
        kept_->box_texts.emplace_back(box_text);
    }

    // A value of the ranges' table outside its range: "<label> <symbol> =
    // <value> <unit> liegt nicht zwischen <min> und <max> <unit>" (see
    // Range_Text). The sink's record names value as the field at fault.
    void Range(const double &value, Axial_Range range, const char *label, const char *symbol,
               const char *plain, const char *unit, const char *reason = "",
               const char *plain_reason = nullptr)
    {
        Text_Pair text;
        if (!Range_Text(value, range, label, symbol, plain, unit, reason, &text, plain_reason)) return;
        Diag_Rec record;
        record.what = plain;
        record.value = Axial_Range_Display(range, value);
        record.limit = Axial_Range_Display(range, value < range.min ? range.min : range.max);
        record.has_value = true;
        record.unit = range.unit && *range.unit ? range.unit : unit;
        record.field = &value;
        Add(text.doc, text.box, record);
    }

    // Formats the same text into the document and the box.
    void Text(const char *format, ...) __attribute__((format(printf, 2, 3)))
    {
        char text[256];
        va_list ap;
        va_start(ap, format);
        std::vsnprintf(text, sizeof text, format, ap);
        va_end(ap);
        Add(text, text);
    }

    int Count() const { return static_cast<int>(kept_->box_texts.size()); }

private:
    Axial_Input_Errors_Rec *kept_;
    const Axial_Rec *judged_ = nullptr;
    const Axial_Rec *owner_ = nullptr;
};

// The clause " und < f·d0 = <min> mm (EN 1993-1-8 Tabelle 3.3)" after a
// refused distance that also misses the table's minimum f·d0 (with the
// markup of the document and in plain words for the box); empty when the
// switch is off or the distance keeps the minimum.
struct Table_Minimum {
    std::string doc, box;
};
// The distance is judged as the spacing check judges it (Bolt_Judge_Distance): a slot whose long
// axis runs along it is measured from the centre of its end radius (Figure 3.1), so the entered
// distance needs the slot's play more (half the slot's extra length for an edge, all of it for a
// pitch), which the clause names.
Table_Minimum Table_Minimum_Missed(bool checked, const Bolt_Distance_Rec &d)
{
    if (!checked || !Bolt_Distance_Min_Violated(d)) return {};
    const double minimum = d.min + d.slot_extra;
    char doc[160], box[160];
    if (d.slot_extra > 0.0) {
        std::snprintf(doc, sizeof doc, " und < %g%sd╬\\0╬r + %g = %g mm (EN 1993-1-8 Tabelle 3.3, Langloch)",
                      d.factor, doc_mult_dot, d.slot_extra, minimum);
        std::snprintf(box, sizeof box, " und < %g×d0 + %g = %g mm (EN 1993-1-8 Tabelle 3.3, Langloch)",
                      d.factor, d.slot_extra, minimum);
    } else {
        std::snprintf(doc, sizeof doc, " und < %g%sd╬\\0╬r = %g mm (EN 1993-1-8 Tabelle 3.3)", d.factor,
                      doc_mult_dot, minimum);
        std::snprintf(box, sizeof box, " und < %g×d0 = %g mm (EN 1993-1-8 Tabelle 3.3)", d.factor, minimum);
    }
    return {doc, box};
}

// The sink's record of a distance in mm that misses its limit.
Diag_Rec Field_Record(double value, double limit, const void *field)
{
    Diag_Rec record;
    record.value = value;
    record.limit = limit;
    record.has_value = true;
    record.unit = "mm";
    record.field = field;
    return record;
}

void Check_Plate(Input_Errors &errors, const Plate_Rec &plate, const char *index, bool width, bool length)
{
    const struct {
        bool used;
        const double &value;
        Axial_Range range;
        const char *label, *letter;
    } values[] = {{true, plate.t, AXIAL_RANGE_PLATE_THICKNESS, "Blechdicke", "t"},
                  {width, plate.b, AXIAL_RANGE_PLATE_WIDTH, "Blechbreite", "b"},
                  {length, plate.l, AXIAL_RANGE_PLATE_LENGTH, "Blechlänge", "l"}};
    for (const auto &v : values) {
        if (!v.used) continue;
        // The symbol with its subscript, none where the page has none.
        const std::string symbol = *index ? std::string(v.letter) + "╬\\" + index + "╬r" : v.letter;
        const std::string plain = std::string(v.letter) + index;
        errors.Range(v.value, v.range, v.label, symbol.c_str(), plain.c_str(), "mm");
    }
}

// The section of the bolt: its shank area pi d²/4 (within a small
// tolerance for the decimals a file holds), a stress area above 0 and at
// most the shank's and a hole no narrower than the bolt. Written so that NaN
// fails.
void Check_Bolt_Section(Input_Errors &errors, const Bolt_Rec &bolt, double d0)
{
    const double d = bolt.d;
    const double nominal = M_PI / 4.0 * d * d;
    char doc[256], box[256];
    if (!(std::fabs(bolt.area - nominal) <= AXIAL_BOLT_AREA_TOLERANCE * nominal)) {
        std::snprintf(doc, sizeof doc,
                      "Schaftquerschnitt A = %g mm² weicht von ╔%sd²/4 = %.2f mm² ab (d = %g mm)", bolt.area,
                      doc_mult_dot, nominal, d);
        std::snprintf(box, sizeof box,
                      "Schaftquerschnitt A = %g mm² weicht von pi*d²/4 = %.2f mm² ab (d = %g mm)", bolt.area,
                      nominal, d);
        errors.Add(doc, box);
    }
    if (!(bolt.area_s > 0.0 && bolt.area_s <= bolt.area)) {
        std::snprintf(doc, sizeof doc,
                      "Spannungsquerschnitt A╬\\s╬r = %g mm²: erforderlich 0 < A╬\\s╬r ¾ A = %g mm²",
                      bolt.area_s, bolt.area);
        std::snprintf(box, sizeof box, "Spannungsquerschnitt As = %g mm²: erforderlich 0 < As <= A = %g mm²",
                      bolt.area_s, bolt.area);
        errors.Add(doc, box);
    }
    if (!(d0 >= d)) {
        std::snprintf(doc, sizeof doc,
                      "Lochdurchmesser d╬\\0╬r = %g mm < d = %g mm: die Schraube passt nicht in das Loch", d0,
                      d);
        std::snprintf(box, sizeof box,
                      "Lochdurchmesser d0 = %g mm < d = %g mm: die Schraube passt nicht in das Loch", d0, d);
        errors.Add(doc, box);
    }
}

// The hole against the largest class of its shape (EN 1090-2 Table 11): the completion has taken
// a hole that a larger class holds as that class (Bolt_Take_Hole_Class), so what is left is a
// size that no class holds. Each such size names the kind, the size as the file gives it, the
// limit with the class it belongs to where that is not the kind's own, and the line and field
// of the input file that hold it, "Lochart 1 (übergroßes Loch): Lochdurchmesser d0 = d + 10 mm =
// 30 mm > d + 4 mm = 24 mm (M20, EN 1090-2 Tabelle 11); Eingabedatei Zeile 9, Feld 25 (großes
// Lochspiel)". The page has no hole rows: the file's field is where the hole is mended.
void Check_Hole_Size(Input_Errors &errors, const Bolt_Rec &bolt)
{
    char bolt_name[48];
    if (bolt.user_diameter)
        std::snprintf(bolt_name, sizeof bolt_name, "d = %s mm", Range_Number(bolt.d).c_str());
    else
        std::snprintf(bolt_name, sizeof bolt_name, "%s", Bolt_Get_Size_Name(bolt.size_index));
    // The class a limit of the largest classes belongs to, where the bolt's kind is another.
    const int largest_kind = Bolt_Get_Largest_Hole_Class_Kind(&bolt);
    for (const Bolt_Hole_Limit_Rec &hole : Bolt_Judge_Largest_Hole_Class(&bolt)) {
        if (!hole.exceeded) continue;
        const bool length = hole.what == BOLT_HOLE_LENGTH;
        const char *size_doc = length                         ? "Lochlänge l"
                               : hole.what == BOLT_HOLE_WIDTH ? "Lochbreite d╬\\0╬r"
                                                              : "Lochdurchmesser d╬\\0╬r";
        const char *size_box = length                         ? "Lochlänge l"
                               : hole.what == BOLT_HOLE_WIDTH ? "Lochbreite d0"
                                                              : "Lochdurchmesser d0";
        // The size as the file gives it, "d0 + 18 mm = 40 mm"; one no one types by its bound.
        std::string given_doc = " = ", given_box = " = ";
        if (std::fabs(hole.size) > UTIL_NUMBER_BOUND || std::fabs(hole.added) > UTIL_NUMBER_BOUND) {
            char bound[UTIL_FIXED_MAX];
            Util_Format_Bounded(bound, hole.size, 0);
            given_doc = given_box = std::string(" ") + bound;
        } else {
            const std::string added = Range_Number(hole.added) + " mm = " + Range_Number(hole.size);
            given_doc += (length ? "d╬\\0╬r + " : "d + ") + added;
            given_box += (length ? "d0 + " : "d + ") + added;
        }
        std::string allowance_doc = Range_Number(hole.allowance) + " mm", allowance_box = allowance_doc;
        if (hole.long_slot) {
            allowance_doc = std::string("1.5") + doc_mult_dot + "d";
            allowance_box = "1.5×d";
        }
        const std::string kind =
            "Lochart " + std::to_string(bolt.kind_of_hole) + " (" + Bolt_Get_Hole_Kind_Name(&bolt) + "): ";
        std::string class_name;
        if (hole.what != BOLT_HOLE_WIDTH && largest_kind != bolt.kind_of_hole) {
            Bolt_Rec larger = bolt;
            larger.kind_of_hole = largest_kind;
            class_name = std::string(", ") + Bolt_Get_Hole_Kind_Name(&larger);
        }
        // The field that holds the size: Δd for a round hole of kind 0 and a slot's width, else
        // field 25 (the oversized clearance, the slot's extra length).
        const bool delta_d = bolt.kind_of_hole == 0 || hole.what == BOLT_HOLE_WIDTH;
        const std::string field = delta_d                  ? "Feld 14 (Lochspiel)"
                                  : bolt.kind_of_hole == 1 ? "Feld 25 (großes Lochspiel)"
                                                           : "Feld 25 (Überlänge des Langlochs)";
        const std::string limit = " = " + Range_Number(hole.limit) + " mm (" + bolt_name + class_name +
                                  ", EN 1090-2 Tabelle 11); Eingabedatei Zeile " +
                                  std::to_string(AXIAL_BOLT_FILE_LINE) + ", " + field;
        const std::string doc = kind + size_doc + given_doc + " mm > d + " + allowance_doc + limit,
                          box = kind + size_box + given_box + " mm > d + " + allowance_box + limit;
        Diag_Rec record = Field_Record(hole.size, hole.limit,
                                       delta_d ? static_cast<const void *>(&bolt.delta_d)
                                               : static_cast<const void *>(&bolt.extra_clearance));
        record.what = length ? "l" : "d0";
        errors.Add(doc.c_str(), box.c_str(), record);
    }
}

// The bolt's strengths as they were entered: the bolt's completion takes a
// yield strength less than 10 % above the tensile strength down to it, and
// so also one just above the range, which the check must see as it stands.
// Each in its range, and f_ub not below f_yb whatever the margin, both
// written with every decimal that differs.
void Check_Bolt_Strengths(Input_Errors &errors, const Bolt_Rec &bolt)
{
    errors.Range(bolt.f_yb, AXIAL_RANGE_STRENGTH, "Streckgrenze der Schraube", "f╬\\yb╬r", "fyb", "N/mm²");
    errors.Range(bolt.f_ub, AXIAL_RANGE_STRENGTH, "Zugfestigkeit der Schraube", "f╬\\ub╬r", "fub", "N/mm²");
    if (!Axial_In_Range(bolt.f_yb, AXIAL_RANGE_STRENGTH) ||
        !Axial_In_Range(bolt.f_ub, AXIAL_RANGE_STRENGTH) || bolt.f_ub >= bolt.f_yb)
        return;
    const std::string f_ub = Range_Number(bolt.f_ub), f_yb = Range_Number(bolt.f_yb);
    char doc[256], box[256];
    std::snprintf(doc, sizeof doc,
                  "Zugfestigkeit der Schraube f╬\\ub╬r = %s N/mm² < Streckgrenze f╬\\yb╬r = %s N/mm²",
                  f_ub.c_str(), f_yb.c_str());
    std::snprintf(box, sizeof box, "Zugfestigkeit der Schraube fub = %s N/mm² < Streckgrenze fyb = %s N/mm²",
                  f_ub.c_str(), f_yb.c_str());
    Diag_Rec record;
    record.what = "fub";
    record.value = bolt.f_ub;
    record.limit = bolt.f_yb;
    record.has_value = true;
    record.unit = "N/mm²";
    record.field = &bolt.f_ub;
    errors.Add(doc, box, record);
}

// The strengths the modules take for a plate of thickness t: the material
// completed for that thickness, its input errors, else its f_y and f_u
// against their range. The texts do not name the plate.
std::vector<Text_Pair> Plate_Strength_Texts(const Matl_Rec &material, double t)
{
    std::vector<Text_Pair> ranges;
    Matl_Rec m = material;
    Matl_Complete(&m, t);
    Text_Pair text;
    if (Range_Text(m.f_y, AXIAL_RANGE_STRENGTH, "Streckgrenze", "f╬\\y╬r", "fy", "N/mm²", "", &text))
        ranges.push_back(text);
    if (Range_Text(m.f_u, AXIAL_RANGE_STRENGTH, "Zugfestigkeit", "f╬\\u╬r", "fu", "N/mm²", "", &text))
        ranges.push_back(text);
    // The user's own strengths outside their range are said with it (the
    // material check's lines would write all their digits); a grade's band
    // without strengths is said better by the material check.
    if (material.user_values && !ranges.empty()) return ranges;
    // E is judged once for the material, against its own range: the band
    // check sees a valid one.
    Matl_Rec judged = material;
    if (!Axial_In_Range(judged.E, AXIAL_RANGE_MODULUS)) judged.E = AXIAL_RANGE_MODULUS.max;
    // An error without a text of its own (a grade below the table) cannot
    // reach here: the record check completes the material first, which takes
    // such a grade to the table's first.
    if (Matl_Faults faults; Matl_Check_Faults(&judged, t, &faults) != 0 && faults.count > 0) {
        std::vector<Text_Pair> texts;
        for (int i = 0; i < faults.count; i++) {
            Text_Pair &fault = texts.emplace_back();
            std::snprintf(fault.doc, sizeof fault.doc, "%s", faults.item[i].line);
            std::snprintf(fault.box, sizeof fault.box, "%s", faults.item[i].box);
        }
        return texts;
    }
    return ranges;
}

// Every plate's strengths, each named by its thickness as the page labels
// it; a plate whose strengths fail as the plate before it adds nothing.
void Check_Plate_Strengths(Input_Errors &errors, const Axial_Rec *rec)
{
    const struct {
        const Plate_Rec &plate;
        const char *index;
    } plates[] = {{rec->plate_1, Plate_Subscript(rec->type, 1)},
                  {rec->plate_2, Plate_Subscript(rec->type, 2)}};
    std::vector<Text_Pair> before;
    for (const auto &p : plates) {
        // A thickness out of its range is refused as such; it has no band.
        if (!Axial_In_Range(p.plate.t, AXIAL_RANGE_PLATE_THICKNESS)) continue;
        std::vector<Text_Pair> texts =
            Plate_Strength_Texts(rec->material, Plate_Get_Nominal_Thickness(&p.plate));
        if (texts == before) continue;
        // The symbol with its subscript, none where the page has none.
        const std::string symbol = *p.index ? std::string("t╬\\") + p.index + "╬r" : "t";
        for (const Text_Pair &text : texts) {
            char doc[400], box[400];
            std::snprintf(doc, sizeof doc, "%s = %g mm: %s", symbol.c_str(), p.plate.t, text.doc);
            std::snprintf(box, sizeof box, "t%s = %g mm: %s", p.index, p.plate.t, text.box);
            errors.Add(doc, box);
        }
        before = std::move(texts);
    }
}

// The welds' correlation factor: EN 1993-1-8 Table 4.1 gives 0.8 to 1.0.
// Strengths that are not the grade table's (the user's, or a steel beyond
// the table) need at least the factor of the steel their f_u belongs to: the
// largest f_u either plate takes from its band, where it lies in its range
// (else that strength is refused itself).
void Check_Beta_W(Input_Errors &errors, const Axial_Rec *rec)
{
    const Matl_Rec &material = rec->material;
    Axial_Range range = AXIAL_RANGE_BETA_W;
    char doc[200] = "nach EN 1993-1-8 Tabelle 4.1", box[200] = "nach EN 1993-1-8 Tabelle 4.1";
    double f_u = 0.0;
    if (material.user_values || material.grade >= EC3_GRADE_COUNT) {
        for (const Plate_Rec *plate : {&rec->plate_1, &rec->plate_2}) {
            if (!Axial_In_Range(plate->t, AXIAL_RANGE_PLATE_THICKNESS)) continue;
            // The plate's band is that of its nominal thickness, as in every
            // check of the plate.
            Matl_Rec band = material;
            Matl_Complete(&band, Plate_Get_Nominal_Thickness(plate));
            if (Axial_In_Range(band.f_u, AXIAL_RANGE_STRENGTH)) f_u = std::max(f_u, band.f_u);
        }
    }
    if (f_u > 0.0) {
        const Matl_Beta_W_Rec table = Matl_Table_Beta_W_For_F_u(f_u);
        if (table.beta_w > range.min) {
            range.min = table.beta_w;
            const std::string shown = Range_Number(f_u), from = Range_Number(table.threshold);
            std::snprintf(doc, sizeof doc,
                          "nach EN 1993-1-8 Tabelle 4.1 für f╬\\u╬r = %s N/mm² (%s: ab %s N/mm²)",
                          shown.c_str(), table.class_name, from.c_str());
            std::snprintf(box, sizeof box, "nach EN 1993-1-8 Tabelle 4.1 für fu = %s N/mm² (%s: ab %s N/mm²)",
                          shown.c_str(), table.class_name, from.c_str());
        }
    }
    errors.Range(material.beta_w, range, "Korrelationsbeiwert", "╗╬\\w╬r", "betaw", "", doc, box);
}

// The bolts, their counts and where their holes lie. Holes that overlap or
// that an edge cuts are no connection, whatever the switch says.
// The strengths of user_strengths are judged as entered (see
// Check_Bolt_Strengths), the class's as the completion takes them.
void Check_Bolt_Pattern(Input_Errors &errors, const Axial_Rec *rec, const Axial_Rec *entered)
{
    const Bolt_Rec &bolt = rec->bolt;
    errors.Range(bolt.d, AXIAL_RANGE_BOLT_DIAMETER, "Schraubendurchmesser", "d", "d", "mm");
    const double d0 = Bolt_Get_Hole_Diameter(&bolt);
    errors.Range(d0, AXIAL_RANGE_BOLT_DIAMETER, "Lochdurchmesser", "d╬\\0╬r", "d0", "mm");
    Check_Bolt_Strengths(errors, bolt.user_strengths ? entered->bolt : bolt);
    if (Axial_In_Range(bolt.d, AXIAL_RANGE_BOLT_DIAMETER)) {
        Check_Bolt_Section(errors, bolt, d0);
        Check_Hole_Size(errors, bolt);
    }
    const bool along = Count_In_Range(rec->bolts_along), across = Count_In_Range(rec->bolts_across);
    if (!along)
        errors.Text("Anzahl der Schrauben in Kraftrichtung n = %d liegt nicht zwischen %d und %d",
                    rec->bolts_along, AXIAL_MIN_BOLTS, AXIAL_MAX_BOLTS);
    if (!across)
        errors.Text("Anzahl der Schraubenreihen n = %d liegt nicht zwischen %d und %d", rec->bolts_across,
                    AXIAL_MIN_BOLTS, AXIAL_MAX_BOLTS);
    const int before = errors.Count();
    errors.Range(rec->e_x1, AXIAL_RANGE_DISTANCE, "Randabstand", "e╬\\x,1╬r", "ex,1", "mm");
    if (along && rec->bolts_along > 1)
        errors.Range(rec->p_x, AXIAL_RANGE_DISTANCE, "Lochabstand", "p╬\\x╬r", "px", "mm");
    if (across && rec->bolts_across > 1)
        errors.Range(rec->p_z, AXIAL_RANGE_DISTANCE, "Lochabstand", "p╬\\z╬r", "pz", "mm");
    if (Join(rec->type) == AXIAL_JOIN_OVERLAP)
        errors.Range(rec->overlap, AXIAL_RANGE_DISTANCE, "Überlappung", "l╬\\ü╬r", "lü", "mm");
    else
        errors.Range(rec->gap, AXIAL_RANGE_DISTANCE, "Spalt", "s", "s", "mm");
    if (!along || !across || errors.Count() > before || !Axial_In_Range(d0, AXIAL_RANGE_BOLT_DIAMETER))
        return;

    // Written so that NaN fails: a pitch of at least the holes' length along it, edges beyond
    // half of it (a round hole: d0, d0 / 2; a slot along the distance: its length l, l / 2).
    // With the spacing check on, a refused distance also names the minimum
    // of EN 1993-1-8 Table 3.3 it misses, so that a user who corrects it
    // meets no second refusal of the same value.
    const bool table_minima = rec->check_bolt_spacing != 0;
    // x runs along the force, z across it.
    const double l_x = Bolt_Get_Hole_Size(&bolt, true).along, l_z = Bolt_Get_Hole_Size(&bolt, false).along;
    const struct {
        bool used;
        const double &p;
        bool along; // the pitch along the force (x, p1), else across it (z, p2)
        double l;   // the holes' length along the pitch
    } pitches[] = {{rec->bolts_along > 1, rec->p_x, true, l_x},
                   {rec->bolts_across > 1, rec->p_z, false, l_z}};
    for (const auto &pitch : pitches) {
        const bool slot = pitch.l > d0 + 0.001;
        if (!pitch.used || pitch.p >= pitch.l) continue;
        char text[256];
        if (slot)
            std::snprintf(text, sizeof text,
                          "Lochabstand p = %g mm < l = %g mm (Langloch): die Löcher überschneiden sich",
                          pitch.p, pitch.l);
        else
            std::snprintf(text, sizeof text,
                          "Lochabstand p = %g mm < d0 = %g mm: die Löcher überschneiden sich", pitch.p, d0);
        const Table_Minimum also = Table_Minimum_Missed(
            table_minima, Bolt_Judge_Distance(&bolt, 'p', pitch.p, pitch.along, pitch.along, 0.0, 0, false));
        const std::string doc = text + also.doc, box = text + also.box;
        errors.Add(doc.c_str(), box.c_str(), Field_Record(pitch.p, pitch.l, &pitch.p));
    }
    // In z the rows are centred on plate 1 (e_z,1 = e_z,2 on the page): a
    // narrower plate 2 has the smaller edge distance, named by the page's
    // labels as what it is, e_z,1 - (b1 - b2)/2.
    const double narrower_by = std::max(rec->plate_1.b - rec->plate_2.b, 0.0);
    const double e_z = rec->e_z1 - 0.5 * narrower_by;
    const std::string sub_1 = Plate_Subscript(rec->type, 1), sub_2 = Plate_Subscript(rec->type, 2);
    const std::string z_symbol = narrower_by > 0.0
                                     ? "e╬\\z,1╬r - (b╬\\" + sub_1 + "╬r - b╬\\" + sub_2 + "╬r)/2"
                                     : std::string("e╬\\z,1╬r"),
                      z_plain = narrower_by > 0.0 ? "ez,1 - (b" + sub_1 + " - b" + sub_2 + ")/2"
                                                  : std::string("ez,1");
    // e_x,2 and e_z are derived: no field of their own is at fault.
    const struct {
        const char *symbol, *plain;
        double e;
        const void *field;
        double l;   // the hole's length along the distance
        bool along; // the distance along the force (x), else across it (z)
    } edges[] = {{"e╬\\x,1╬r", "ex,1", rec->e_x1, &rec->e_x1, l_x, true},
                 {"e╬\\x,2╬r", "ex,2", Rest_X(rec), nullptr, l_x, true},
                 {z_symbol.c_str(), z_plain.c_str(), e_z, nullptr, l_z, false}};
    for (const auto &edge : edges) {
        const double half = 0.5 * edge.l;
        const bool slot = edge.l > d0 + 0.001;
        if (edge.e > half) continue;
        char doc[256], box[256];
        if (slot) {
            std::snprintf(doc, sizeof doc,
                          "Schraubenabstand zum Blechrand %s = %g mm ¾ l/2 = %g mm (Langloch)", edge.symbol,
                          edge.e, half);
            std::snprintf(box, sizeof box,
                          "Schraubenabstand zum Blechrand %s = %g mm <= l/2 = %g mm (Langloch)", edge.plain,
                          edge.e, half);
        } else {
            std::snprintf(doc, sizeof doc, "Schraubenabstand zum Blechrand %s = %g mm ¾ d╬\\0╬r/2 = %g mm",
                          edge.symbol, edge.e, half);
            std::snprintf(box, sizeof box, "Schraubenabstand zum Blechrand %s = %g mm <= d0/2 = %g mm",
                          edge.plain, edge.e, half);
        }
        const Table_Minimum also = Table_Minimum_Missed(
            table_minima, Bolt_Judge_Distance(&bolt, 'e', edge.e, edge.along, edge.along, 0.0, 0, false));
        Diag_Rec record = Field_Record(edge.e, half, edge.field);
        record.what = edge.plain;
        errors.Add((doc + also.doc).c_str(), (box + also.box).c_str(), record);
    }
}

// Every input the connection type uses, against its range: rec completed,
// entered as it stands.
void Check_Inputs(Input_Errors &errors, const Axial_Rec *rec, const Axial_Rec *entered)
{
    const Matl_Gamma_Rec &g = rec->partial_factors;
    if (!g.from_annex) {
        errors.Range(g.gamma_M0, AXIAL_RANGE_PARTIAL_FACTOR, "Teilsicherheitsbeiwert", "└╬\\M0╬r", "└M0", "");
        errors.Range(g.gamma_M2, AXIAL_RANGE_PARTIAL_FACTOR, "Teilsicherheitsbeiwert", "└╬\\M2╬r", "└M2", "");
        // The bolted types take gamma_M1 for the buckling of their plates between the bolts.
        if (Bolted(rec->type))
            errors.Range(g.gamma_M1, AXIAL_RANGE_PARTIAL_FACTOR, "Teilsicherheitsbeiwert", "└╬\\M1╬r", "└M1",
                         "");
    }
    const int type = rec->type;
    // Only the cover plates of a joint with a gap have a length of their own;
    // the base plate of the T-joint has no width.
    Check_Plate(errors, rec->plate_1, Plate_Subscript(type, 1), true, Join(type) == AXIAL_JOIN_GAP);
    Check_Plate(errors, rec->plate_2, Plate_Subscript(type, 2), Plate_2_Width(type), false);
    Check_Plate_Strengths(errors, rec);
    errors.Range(rec->material.E, AXIAL_RANGE_MODULUS, "E-Modul", "E", "E", "N/mm²");
    if (Welded(type)) Check_Beta_W(errors, rec);
    if (Bolted(type)) Check_Bolt_Pattern(errors, rec, entered);
    if (Weld(type) == AXIAL_WELD_FILLET) {
        errors.Range(rec->a_w, AXIAL_RANGE_WELD_THROAT, "Nahtdicke", "a╬\\w╬r", "aw", "mm");
        // A fillet whose throat exceeds the thinner joined part cannot be
        // made; the weld check's hint for throats above 0.7 t_min stays.
        // Only between values in their ranges, so that its numbers are ones
        // someone typed.
        const double t_min = std::min(rec->plate_1.t, rec->plate_2.t);
        if (Axial_In_Range(rec->a_w, AXIAL_RANGE_WELD_THROAT) &&
            Axial_In_Range(t_min, AXIAL_RANGE_PLATE_THICKNESS) && rec->a_w > t_min) {
            char doc[160], box[160];
            std::snprintf(doc, sizeof doc,
                          "Nahtdicke a = %.1f mm > t╬\\min╬r = %.1f mm: Kehlnaht nicht ausführbar", rec->a_w,
                          t_min);
            std::snprintf(box, sizeof box,
                          "Nahtdicke a = %.1f mm > tmin = %.1f mm: Kehlnaht nicht ausführbar", rec->a_w,
                          t_min);
            errors.Add(doc, box);
        }
    }
    // The weld length as entered: the completion cuts it to the plate width,
    // which would name a length nobody typed (b1 = -1 gives l_w = -1).
    if (Welded(type)) errors.Range(entered->l_w, AXIAL_RANGE_WELD_LENGTH, "Nahtlänge", "l╬\\w╬r", "lw", "mm");
    for (int i = 0; rec->loads && i < rec->load_count; i++) {
        if (Axial_In_Range(rec->loads[i].N_Ed, AXIAL_RANGE_FORCE)) continue;
        char symbol[48], plain[48];
        std::snprintf(symbol, sizeof symbol, "N╬\\Ed╬r (Lk %d)", i + 1);
        std::snprintf(plain, sizeof plain, "NEd (Lk %d)", i + 1);
        errors.Range(rec->loads[i].N_Ed, AXIAL_RANGE_FORCE, "Normalkraft", symbol, plain, "N");
    }
}

} // namespace

const char *Axial_Get_Type_Text(int type)
{
    const Axial_Type_Rec *row = Axial_Type(type);
    return row ? row->text : nullptr;
}

void Axial_Set_Load_Name(Axial_Load_Rec *load, const char *name)
{
    if (!load) return;
    if (!name || !*name) name = " ";
    size_t n = strnlen(name, AXIAL_LOAD_NAME_SIZE - 1);
    std::memmove(load->name, name, n);
    load->name[n] = '\0';
}

void Axial_Alloc_Loads(Axial_Rec *rec, int count)
{
    if (!rec) return;
    if (count < 1) count = 1;
    Util_Free(__FILE__, __LINE__, "loads", rec->loads);
    rec->loads = static_cast<Axial_Load_Rec *>(
        Util_Calloc(__FILE__, __LINE__, "loads", static_cast<size_t>(count), sizeof(Axial_Load_Rec)));
    if (!rec->loads) Dlg_Out_Of_Memory();
    rec->load_count = count;
    // Each name " ", as Axial_Set_Load_Name(load, " ") sets it: the rest of
    // the name is zero from the allocation.
    for (int i = 0; i < count; i++) rec->loads[i].name[0] = ' ';
}

void Axial_Alloc_Results(Axial_Rec *rec, int count)
{
    if (!rec) return;
    if (count < 1) count = 1;
    Util_Free(__FILE__, __LINE__, "results", rec->results);
    rec->results = static_cast<Axial_Result_Rec *>(
        Util_Calloc(__FILE__, __LINE__, "results", static_cast<size_t>(count), sizeof(Axial_Result_Rec)));
    if (!rec->results) Dlg_Out_Of_Memory();
    rec->result_count = count;
}

void Axial_Init(Axial_Rec *rec)
{
    if (!rec) return;
    Matl_Gamma_Init(&rec->partial_factors);
    rec->partial_factors.from_annex = 1;
    rec->partial_factors.source = 0;
    Matl_Fill_Gamma_From_NAD(rec->partial_factors.source, &rec->partial_factors.gamma_M0);
    Matl_Init(&rec->material);
    Bolt_Init(&rec->bolt);
    rec->thread_in_shear_plane = 0;
    Plate_Init(&rec->plate_1);
    Plate_Init(&rec->plate_2);
    rec->bolts_along = rec->bolts_across = 0;
    rec->e_x1 = rec->p_x = rec->e_z1 = rec->p_z = rec->overlap = rec->gap = 0.0;
    rec->neglect_eccentricity = 0;
    rec->a_w = rec->l_w = 0.0;
    rec->weld_two_sided = 0;
    rec->type = AXIAL_TYPE_BOLTED_DIRECT;
    rec->weld_method = 0;
    rec->check_bolt_spacing = 0;
    rec->check_weld_length = 0;
    rec->export_flag = 0;

    Axial_Alloc_Loads(rec, 1);

    Axial_Set_Output_Option_Defaults(&rec->output_options);
    rec->output_options.explanatory = 0;
    rec->output_options.results = OUTPUT_RESULTS_TABULAR;
    rec->output_options.scale = 0.0;

    rec->auto_calc = 1;
    Axial_Alloc_Results(rec, 1);
    rec->max_utilisation = 0.0;
    rec->governing_case = -1;
    rec->calc_error = 0;
    delete rec->file_notes;
    rec->file_notes = nullptr;
}

void Axial_Reset(Axial_Rec *rec) { Axial_Init(rec); }

void Axial_Free(Axial_Rec *rec)
{
    if (!rec) return;
    Util_Free(__FILE__, __LINE__, "loads", rec->loads);
    Util_Free(__FILE__, __LINE__, "results", rec->results);
    rec->loads = nullptr;
    rec->results = nullptr;
    rec->load_count = rec->result_count = 0;
    Axial_Free_Output_Options(&rec->output_options);
    delete rec->file_notes;
    rec->file_notes = nullptr;
}

namespace {

// Completing the element records (their own results do not count) and
// deriving the dependent values, the material checked for thickness t.
void Complete(Axial_Rec *rec, double t)
{
    Matl_Complete(&rec->material, t);
    Matl_Copy(&rec->material, &rec->plate_1.material);
    Matl_Copy(&rec->material, &rec->plate_2.material);
    // A hole of the bolted types no larger than a normal one is the normal hole in every check
    // (its slip factor and its bearing); the report notes the kind it replaced.
    if (Bolted(rec->type)) (void)Bolt_Take_Normal_Hole(&rec->bolt);
    Bolt_Complete(&rec->bolt);
    // A hole larger than its kind that a larger class of the same shape holds is that class
    // (EN 1090-2 Table 11); the report notes the kind it replaced.
    if (Bolted(rec->type)) (void)Bolt_Take_Hole_Class(&rec->bolt);
    Derive(rec);
}

// The strengths follow from the grade when the record is completed.
void Set_Grade(Axial_Rec *rec, int grade) { rec->material.grade = grade; }

void Set_Plate(Plate_Rec *plate, double t, double b, double l)
{
    plate->t = t;
    plate->b = b;
    plate->l = l;
}

// Indices of the grade list and of the bolt tables.
constexpr int GRADE_S355 = 2;
constexpr int BOLT_SIZE_M16 = 5, BOLT_CLASS_8_8 = 5;

} // namespace

void Axial_Set_Defaults(Axial_Rec *rec)
{
    if (!rec) return;
    Axial_Init(rec);
    Matl_Set_From_Grade(&rec->material);
    Bolt_Set_Defaults(&rec->bolt);
    rec->plate_1.t = 20.0;
    rec->plate_1.b = 140.0;
    rec->plate_1.l = 475.0;
    rec->plate_2.t = 30.0;
    rec->plate_2.b = 160.0;
    rec->bolts_along = 3;
    rec->bolts_across = 2;
    rec->e_x1 = 40.0;
    rec->p_x = 80.0;
    rec->e_z1 = 35.0;
    rec->p_z = 70.0;
    rec->overlap = 240.0;
    rec->gap = 5.0;
    rec->a_w = 6.0;
    rec->l_w = 140.0;
    rec->weld_two_sided = 1;
    rec->weld_method = 1;
    rec->check_bolt_spacing = 1;
    rec->check_weld_length = 1;

    // Completing the default element records, which pass their checks.
    Complete(rec, 30.0);
}

void Axial_Set_Type_Defaults(Axial_Rec *rec, int type)
{
    if (!rec) return;
    Axial_Set_Defaults(rec);
    const Axial_Type_Rec *row = Axial_Type(type);
    if (!row) return;
    rec->type = type;
    row->set_defaults(rec);
    Complete(rec, std::max(rec->plate_1.t, rec->plate_2.t));
}

// Two flat bars 20 x 160 S355 lapped once, 2 x 2 M16 8.8, the thread in the
// shear plane, the eccentricity considered; 140 kN.
void Axial_Defaults_Type0(Axial_Rec *rec)
{
    Set_Grade(rec, GRADE_S355);
    rec->bolt.size_index = BOLT_SIZE_M16;
    rec->bolt.class_index = BOLT_CLASS_8_8;
    rec->thread_in_shear_plane = 1;
    Set_Plate(&rec->plate_1, 20.0, 160.0, 475.0);
    Set_Plate(&rec->plate_2, 20.0, 160.0, 0.0);
    rec->bolts_along = rec->bolts_across = 2;
    rec->p_x = 70.0;
    rec->p_z = 80.0;
    rec->overlap = 150.0;
    rec->loads[0].N_Ed = 140e3;
}

// A flat bar 140 x 20 S355 between two cover plates 140 x 15, l = 475,
// 3 x 2 M20 10.9 in each bar; 580 kN.
void Axial_Defaults_Type1(Axial_Rec *rec)
{
    Set_Grade(rec, GRADE_S355);
    Set_Plate(&rec->plate_1, 15.0, 140.0, 475.0);
    Set_Plate(&rec->plate_2, 20.0, 140.0, 0.0);
    rec->loads[0].N_Ed = 580e3;
}

// Plates 20 x 140 and 20 x 160 S235 butt-welded; 520 kN.
void Axial_Defaults_Type2(Axial_Rec *rec)
{
    rec->plate_2.t = 20.0;
    rec->loads[0].N_Ed = 520e3;
}

// A hanger flat bar 120 x 15 S355 on a head plate 25, plate-parallel fillet
// welds a = 6, l = 120 on both faces; 390 kN.
void Axial_Defaults_Type3(Axial_Rec *rec)
{
    Set_Grade(rec, GRADE_S355);
    Set_Plate(&rec->plate_1, 15.0, 120.0, 0.0);
    Set_Plate(&rec->plate_2, 25.0, 200.0, 0.0);
    rec->l_w = 120.0;
    rec->loads[0].N_Ed = 390e3;
}

void Axial_Set_Type(Axial_Rec *rec, int type, const Axial_Rec *left)
{
    if (!rec || type < 0 || type >= AXIAL_TYPE_COUNT || type == rec->type) return;
    const int old = rec->type;
    // Between two bolted types the bolts keep their distance e_x,2 to the
    // other plate's end: the overlap length of the old type stays.
    const double overlap_length = Axial_Overlap_Length(rec);
    Axial_Rec d{};
    Axial_Set_Type_Defaults(&d, type);
    // What the old type did not have comes from the values the new type had
    // when it was left, or else from its defaults.
    if (left && left->type != type) left = nullptr;
    const Axial_Rec &from = left ? *left : d;
    if (Bolted(type) && !Bolted(old)) {
        Bolt_Copy(&from.bolt, &rec->bolt);
        rec->thread_in_shear_plane = from.thread_in_shear_plane;
        rec->bolts_along = from.bolts_along;
        rec->bolts_across = from.bolts_across;
        rec->e_x1 = from.e_x1;
        rec->p_x = from.p_x;
        rec->p_z = from.p_z;
        rec->overlap = from.overlap;
        rec->gap = from.gap;
        rec->plate_1.l = from.plate_1.l;
        rec->check_bolt_spacing = from.check_bolt_spacing;
    }
    // The lapped joint takes it as its overlap; the joint with a gap takes
    // its own gap and a cover plate of both overlaps and the gap.
    if (Bolted(type) && Bolted(old) && Join(type) != Join(old)) {
        if (Join(type) == AXIAL_JOIN_OVERLAP) rec->overlap = overlap_length;
        if (Join(type) == AXIAL_JOIN_GAP) {
            rec->gap = from.gap;
            rec->plate_1.l = 2.0 * overlap_length + rec->gap;
        }
    }
    // Only the lapped joint has the switch of its eccentricity.
    rec->neglect_eccentricity = Join(type) == AXIAL_JOIN_OVERLAP ? from.neglect_eccentricity : 0;
    // A plate 2 without a width (the base plate of the T-joint) becomes as
    // wide as the first, or as wide as it was in the type left.
    if (!Plate_2_Width(old)) rec->plate_2.b = left ? left->plate_2.b : rec->plate_1.b;
    if (!Bolted(type)) {
        // The switch means one thing at the butt weld, another at the T-joint.
        rec->weld_two_sided = from.weld_two_sided;
        if (Bolted(old)) {
            rec->check_weld_length = from.check_weld_length;
            // A weld across the whole width (of the narrower plate).
            rec->l_w = left                            ? left->l_w
                       : Weld(type) == AXIAL_WELD_BUTT ? std::min(rec->plate_1.b, rec->plate_2.b)
                                                       : rec->plate_1.b;
        }
        // A throat the thinner part can take: at most 0.7 t_min; the one
        // entered stands as it was.
        if (Weld(type) == AXIAL_WELD_FILLET)
            rec->a_w = left ? left->a_w : std::min(d.a_w, 0.7 * std::min(rec->plate_1.t, rec->plate_2.t));
    }
    rec->type = type;
    Axial_Free(&d);
    Complete(rec, std::max(rec->plate_1.t, rec->plate_2.t));
}

double Axial_Overlap_Length(const Axial_Rec *rec)
{
    if (!rec) return 0.0;
    return Join(rec->type) == AXIAL_JOIN_OVERLAP ? rec->overlap : (rec->plate_1.l - rec->gap) * 0.5;
}

void Axial_Complete(Axial_Rec *rec)
{
    if (rec) Complete(rec, std::max(rec->plate_1.t, rec->plate_2.t));
}

int Axial_Judge_Record(const Axial_Rec *rec, Axial_Input_Errors_Rec *errors)
{
    Axial_Input_Errors_Rec unused;
    Axial_Input_Errors_Rec &kept = errors ? *errors : unused;
    kept = {};
    if (!rec) return 1;
    // Judged as Axial_Complete completes it, on a copy (the load arrays are
    // shared, and neither reads them).
    Axial_Rec judged = *rec;
    Axial_Complete(&judged);
    Input_Errors found(&kept);
    found.Name_Fields_In(&judged, rec);
    Check_Inputs(found, &judged, rec);
    return found.Count() > 0 ? 1 : 0;
}

void Axial_Print_Input_Errors(const Axial_Input_Errors_Rec &errors, FILE *stream, int show)
{
    for (const std::string &text : errors.doc_texts) {
        if (!stream) break;
        char reason[320];
        std::snprintf(reason, sizeof reason, "(%s)", text.c_str());
        Doc_Print_Data_Check_Line(stream, reason);
    }
    if (!show || errors.box_texts.empty()) return;
    Init_Message();
    Set_Message_Title("Fehler in den Eingabedaten");
    for (const std::string &text : errors.box_texts) Fill_Message(text.c_str());
    Draw_Message();
}

int Axial_Check_Consistency(const Axial_Rec *rec, FILE *stream, int show)
{
    Axial_Input_Errors_Rec errors;
    const int inconsistent = Axial_Judge_Record(rec, &errors);
    Axial_Print_Input_Errors(errors, stream, show);
    return inconsistent;
}

std::vector<std::string> Axial_Input_Error_Texts(const Axial_Rec *rec)
{
    if (!rec) return {"kein Datensatz"};
    Axial_Input_Errors_Rec errors;
    if (Axial_Judge_Record(rec, &errors) == 0) return {};
    return errors.box_texts;
}

int Axial_Load_Case_Hook(void *, void *, FILE *) { return 0; }
