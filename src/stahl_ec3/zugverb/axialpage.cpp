// Page 1 of the main window, the connection.
#include "stahl_ec3/zugverb/axialpage.h"

#include "mtools/oliframe.h"
#include "nad/nadset.h"
#include "output/diagnose.h"
#include "output/nachweis.h"
#include "output/olimark.h"
#include "platform/quorwin.h"
#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/boltprint.h"
#include "stahl_ec3/zugverb/axialexport.h"
#include "stahl_ec3/zugverb/axialfile.h"
#include "stahl_ec3/zugverb/axialloads.h"
#include "stahl_ec3/zugverb/axialmod.h"
#include "stahl_ec3/zugverb/axialout.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "stahl_ec3/zugverb/axialskizze.h"
#include "stahl_ec3/zugverb/axialtyp.h"
#include "stahl_ec3/zugverb/axialwin.h"
#include "ui/formdraw.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/maskbolt.h"
#include "ui/masks/masken.h"
#include "ui/masks/maskmatl.h"
#include "ui/masks/maskweld.h"
#include "ui/textfile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

Axial_Mask_Values axial_mask_values;
int axial_export_request = 0, axial_view_request = 0, axial_import_request = 0;
int axial_results_current = 0;

namespace {

// The bolt record is in mask units (cm², kN) between the two conversions;
// the flag keeps a second conversion in the same direction from scaling it
// twice.
bool bolt_in_mask_units = false;

// A count of the field as the record takes it: AXIAL_MIN_BOLTS to
// AXIAL_MAX_BOLTS (the fields' clamp keeps it at least 1); any other value,
// or one that is no number, keeps the record's count.
void Take_Count(double value, int *count)
{
    if (value >= AXIAL_MIN_BOLTS && value < AXIAL_MAX_BOLTS + 0.5) *count = static_cast<int>(value + 0.1);
}

} // namespace

void Axial_Record_To_Mask(Axial_Rec *rec)
{
    Axial_Mask_Values &m = axial_mask_values;
    m.bolts_along = rec->bolts_along;
    m.bolts_across = rec->bolts_across;
    m.e_x2 = Axial_Overlap_Length(rec) - rec->e_x1 - (rec->bolts_along - 1) * rec->p_x;
    m.e_z2 = rec->plate_1.b - rec->e_z1 - (rec->bolts_across - 1) * rec->p_z;
    m.butt_throat = std::min(rec->plate_1.t, rec->plate_2.t);
    if (!bolt_in_mask_units) Mask_Bolt_Before_Edit(&rec->bolt);
    bolt_in_mask_units = true;
}

void Axial_Mask_To_Record(Axial_Rec *rec)
{
    const Axial_Mask_Values &m = axial_mask_values;
    Take_Count(m.bolts_along, &rec->bolts_along);
    Take_Count(m.bolts_across, &rec->bolts_across);
    if (bolt_in_mask_units) (void)Mask_Bolt_After_Edit(&rec->bolt);
    bolt_in_mask_units = false;
}

void Axial_Sync_To_Mask(Axial_Rec *rec) { Axial_Record_To_Mask(rec); }

void Axial_Sync_From_Mask(Axial_Rec *rec)
{
    Axial_Mask_To_Record(rec);
    Axial_Loads_From_Table(rec);
}

void Axial_Serve_Pending_Actions(Axial_Rec *rec)
{
    if (axial_import_request == 1) (void)Axial_Import_Exchange_File();
    axial_import_request = 0;
    if (axial_export_request == 1) Axial_Export_Module_Data();
    axial_export_request = 0;
    if (axial_view_request == 1) Axial_View_Output();
    axial_view_request = 0;
    Axial_Complete(rec);
}

namespace {

// The result of the window's last calculation: the diagnostics it wrote and
// a number that grows with every calculation, so that a drawing knows
// whether it shows the newest.
struct Window_Result {
    Diag_List diagnostics;
    unsigned generation = 0;
    bool edit_calculated = false; // a field's value was calculated since the loop last asked
};
// Kept on first use: only the window calculates into it.
Window_Result &Result(void)
{
    static Window_Result result;
    return result;
}

// What the page was built with: the calculation it shows, its background,
// and whether reasons or notes stand below the row.
struct Shown_Utilisation {
    unsigned generation = 0;
    int background = 0;
    bool reasons = false;
};
Shown_Utilisation &Shown(void)
{
    static Shown_Utilisation shown;
    return shown;
}

// What the page says beside the weld length when the completion of the
// record replaced the length typed: a weld no longer than the plate it
// joins (the narrower plate of the butt weld). Kept until the next value.
std::string &Weld_Length_Note(void)
{
    static std::string note;
    return note;
}

void Note_Weld_Length(const Axial_Rec *rec, double typed)
{
    std::string &note = Weld_Length_Note();
    note.clear();
    if (!(typed != rec->l_w)) return;
    char text[160];
    // The butt weld runs across the narrower plate, the fillets along plate 1.
    const Axial_Type_Rec *type = Axial_Type(rec->type);
    const bool butt = type && type->weld == AXIAL_WELD_BUTT;
    snprintf(text, sizeof text, "%g mm eingegeben, höchstens b = %g mm (%s)", typed, rec->l_w,
             butt ? "schmaleres Blech" : "Blechbreite");
    note = text;
}

// The area's stored callback: a field stored its value (also between the
// fields of a chain). The values go into the record, the pending buttons are
// served, and with automatic calculation the connection is calculated once,
// here; the draw callbacks only show the result.
void Value_Stored(void *data)
{
    Axial_Rec *rec = static_cast<Axial_Rec *>(data);
    Axial_Sync_From_Mask(rec);
    const double typed_weld_length = rec->l_w;
    Axial_Serve_Pending_Actions(rec);
    Note_Weld_Length(rec, typed_weld_length);
    Axial_Sync_To_Mask(rec);
    if (!rec->auto_calc) return;
    Axial_Recalculate();
    Result().edit_calculated = true;
}

} // namespace

void Axial_Calculate_For_Window(Axial_Rec *rec)
{
    Window_Result &result = Result();
    result.diagnostics = Diag_List{};
    {
        Diag_Scope scope(&result.diagnostics);
        Axial_Write_Output(rec, nullptr);
    }
    result.generation++;
}

const Diag_List &Axial_Window_Diagnostics(void) { return Result().diagnostics; }

unsigned Axial_Window_Calculations(void) { return Result().generation; }

bool Axial_Take_Edit_Calculated(void)
{
    const bool calculated = Result().edit_calculated;
    Result().edit_calculated = false;
    return calculated;
}

void Axial_On_Input_Change(int x1, int y1, int x2, int y2, void *data)
{
    // The sketch draws the record in its own units, the mask's values taken.
    Axial_Rec *rec = static_cast<Axial_Rec *>(data);
    int flag = 0;
    Axial_Sync_From_Mask(rec);
    (void)Axial_Draw_Sketch(rec, x1, y1, x2, y2, &flag);
    Axial_Record_To_Mask(rec);
}

namespace {

const int kStep = 22, kStep2 = 18;

void Label(int area, int x, int y, const char *text, int font = -1, int colour = -1)
{
    Form_Add_Label(area, x, y, text, font < 0 ? mask_palette.font_normal : font,
                   colour < 0 ? mask_palette.black : colour, 0);
}

// A row "text  symbol_sub  field unit" of the right column.
void Value_Row(int area, int x, int y, const char *text, const char *symbol, const char *sub, double *value,
               const char *format, Form_Value_Fct clamp, int *slot, int colour)
{
    Label(area, x, y, text, -1, colour);
    Mask_Add_Symbol(area, x + 120, y, symbol, x + 128, sub, colour);
    Form_Add_Number_Field(area, x + 160, y, value, format, mask_palette.font_normal, colour, slot);
    if (clamp) Form_Set_Value_Callback(area, clamp);
    Label(area, x + 225, y, "mm", -1, mask_palette.grey_160);
}

// The weld length's row and, on a line of its own below it, in red, what
// became of a length typed that the record could not take as it stood; the
// cursor goes on below both.
void Weld_Length_Rows(int area, int x, int *y, int step, double *l_w, const Mask_Group &g)
{
    Value_Row(area, x, *y, "Nahtlänge", "l", "w", l_w, "%6.1f", Mask_Clamp_Non_Negative_Fct, g.slot, g.field);
    *y += step;
    if (Weld_Length_Note().empty()) return;
    Label(area, x, *y - 4, Weld_Length_Note().c_str(), -1, mask_palette.red);
    *y += step - 4;
}

// The number and verdict of the utilisation row, as the report writes them
// (Nachweis_Format_U): "<u>", "  <sign> 1  ok" or "  <sign> 1  nicht ok !!";
// the six X above 999.9.
struct Utilisation_Text {
    std::string number;
    std::string verdict;
    int colour;
};

Utilisation_Text Utilisation_Texts(double u)
{
    Utilisation_Text t{"XXXXXX", "", mask_palette.red};
    if (!(u <= 999.9)) return t;
    const Nachweis_U_Text text = Nachweis_Format_U(u);
    t.number = text.number;
    t.colour = text.ok ? mask_palette.blue : mask_palette.red;
    t.verdict = std::string("  ") + text.relation + " 1  " + Nachweis_Verdict_Words(text.ok);
    return t;
}

// The number and verdict start 215 and 260 pixels right of the row's text.
constexpr int kNumberX = 215, kVerdictX = 260;
// In place of the number when the calculation is not made; below the row
// room for at least this many lines of reasons, 18 pixels apart, from the
// reason's x.
const char *const kNotCalculated = "nicht berechnet (automatische Berechnung aus)";
constexpr size_t kReasonLines = 5;
constexpr int kReasonX = 20, kReasonStep = 18;

bool Calculation_Failed(const Axial_Rec *rec) { return rec->auto_calc && rec->calc_error; }

// In place of the number when the calculation gives none, the report's
// verdict from the same record of the sink: "Fehler in den Eingabedaten"
// where a check refused the input, else "Tragfähigkeit nicht gewährleistet
// !!" (a check left without a resistance, a combination not verified).
std::string Failed_Verdict(void)
{
    return Nachweis_Input_Refused(Result().diagnostics) ? NACHWEIS_INPUT_REFUSED
                                                        : Nachweis_Case_Verdict_Text(false);
}

// The note of a calculation whose combinations all are without force, as the
// report prints it (Doc_Print_No_Load); null where it filed none.
const Diag_Rec *No_Load_Note(void)
{
    for (const Diag_Rec &d : Result().diagnostics.records)
        if (d.what == DOC_NO_LOAD_WHAT) return &d;
    return nullptr;
}

bool Over_Limit(const Axial_Rec *rec)
{
    return rec->auto_calc && !rec->calc_error && Nachweis_U_Over(rec->max_utilisation);
}

// A bolt distance of the page: the module's name of it ("e1", "p2": in the
// force's direction 1, x, or across it, 2, z), its value, the field that
// holds or shows it and the page's label, or what it is in the page's labels
// where no field holds it; whether it runs along x, and for a distance the
// page derives from others and shows grey, what it follows from and which
// fields change it.
struct Page_Distance {
    const char *what;
    double value;
    const double *field;
    std::string label;
    bool along_x;
    std::string derived; // "ex,2 folgt aus lla: lla oder die Schraubenreihen ändern"; "" for a typed one
};

std::vector<Page_Distance> Page_Distances(const Axial_Rec &r)
{
    const Axial_Type_Rec *type = Axial_Type(r.type);
    if (!type || !type->bolted) return {};
    const Axial_Mask_Values &m = axial_mask_values;
    // e_x,2 follows from the overlap l_ü or the cover plates' length, e_z,1
    // and e_z,2 from plate 1's width: the page shows them, nobody types them.
    const std::string sub_1 = type->plate_1.subscript;
    const std::string length = type->join == AXIAL_JOIN_OVERLAP ? "lü" : "l" + sub_1, width = "b" + sub_1;
    // "LABEL folgt aus FROM: CHANGED oder die Schraubenreihen ändern"; CHANGED is FROM where not given.
    const auto follows = [](const std::string &label, const std::string &from, std::string changed = "") {
        if (changed.empty()) changed = from;
        return label + " folgt aus " + from + ": " + changed + " oder die Schraubenreihen ändern";
    };
    std::vector<Page_Distance> distances = {{"e1", r.e_x1, &r.e_x1, "ex,1", true, ""},
                                            {"e1", m.e_x2, &m.e_x2, "ex,2", true, follows("ex,2", length)},
                                            {"p1", r.p_x, &r.p_x, "px", true, ""},
                                            {"e2", r.e_z1, &r.e_z1, "ez,1", false, follows("ez,1", width)},
                                            {"e2", m.e_z2, &m.e_z2, "ez,2", false, follows("ez,2", width)},
                                            {"p2", r.p_z, &r.p_z, "pz", false, ""}};
    // Across the gap the inner rows of the two sides are a pitch apart that
    // no field holds: twice the end distance shown, e_x,2, and the gap.
    if (type->join == AXIAL_JOIN_GAP)
        distances.push_back({"p1", 2.0 * m.e_x2 + r.gap, &m.e_x2, "2×ex,2 + s", true, ""});
    // The record's own refusal of an edge that cuts a hole names e_z,1 less
    // half the difference of the widths where plate 2 is narrower: it
    // follows from both widths.
    const std::string sub_2 = type->plate_2.subscript;
    const std::string narrower = "ez,1 - (b" + sub_1 + " - b" + sub_2 + ")/2";
    distances.push_back({"", 0.0, nullptr, narrower, false,
                         follows(narrower, width + " und b" + sub_2, width + ", b" + sub_2)});
    return distances;
}

// How a distance of the page was judged: as its field shows it, or, in a
// slot along it, the smallest distance a bolt can take in its slot (Table
// 3.3's minimum is judged on it) or the largest (the maximum).
enum Judged_As { JUDGED_AS_SHOWN, JUDGED_SMALLEST, JUDGED_LARGEST };

struct Page_Match {
    const Page_Distance *distance = nullptr;
    Judged_As as = JUDGED_AS_SHOWN;
};

bool Is_Edge(const Page_Distance &p) { return p.what[0] == 'e'; }

// The slot's extra length along the distance: for an edge distance half of it.
double Slot_Extra(const Axial_Rec &r, const Page_Distance &p)
{
    const double extra = Bolt_Get_Slot_Extra_Along(&r.bolt, p.along_x);
    return Is_Edge(p) ? extra / 2.0 : extra;
}

// The page's distance a diagnostic of the module is about: the one of its
// name that has the value the module judged (to the tenth it prints), as
// shown or, in a slot along it, as the smallest or largest distance; with
// exact false the first of its name where none does (an edge distance the
// page derives and does not show). A diagnostic that names the distance by
// the page's label (the record's own refusals) is about that one. No match
// for any other diagnostic.
Page_Match Distance_Of(const Axial_Rec &r, const std::vector<Page_Distance> &distances, const Diag_Rec &d,
                       bool exact)
{
    Page_Match named;
    for (const Page_Distance &p : distances) {
        if (!d.what.empty() && d.what == p.label) return {&p, JUDGED_AS_SHOWN};
        if (!*p.what || d.what != p.what) continue;
        const double extra = Slot_Extra(r, p);
        const double smallest = Is_Edge(p) ? Bolt_Get_Table_Edge_Distance(&r.bolt, p.value, p.along_x)
                                           : Bolt_Get_Table_Spacing(&r.bolt, p.value, p.along_x);
        const auto near = [&](double value) { return d.has_value && std::fabs(value - d.value) < 0.05; };
        if (near(p.value)) return {&p, JUDGED_AS_SHOWN};
        if (extra > 0.0 && d.kind != DIAG_HINT && near(smallest)) return {&p, JUDGED_SMALLEST};
        if (extra > 0.0 && d.kind == DIAG_HINT && near(p.value + extra)) return {&p, JUDGED_LARGEST};
        if (!named.distance) named.distance = &p;
    }
    return exact ? Page_Match{} : named;
}

// Whether a diagnostic is a rule of Table 3.3 that the module judged on a
// distance of the bolt pattern ("e1", "p2").
bool Is_Module_Distance(const Diag_Rec &d)
{
    return d.has_value && d.what.size() == 2 && (d.what[0] == 'e' || d.what[0] == 'p') &&
           (d.what[1] == '1' || d.what[1] == '2');
}

// The value of the record a diagnostic names: its field, or for a bolt
// distance the module found too small or too large the field of that
// distance.
const void *Field_At_Fault(const Diag_Rec &d)
{
    if (d.field) return d.field;
    if (!Is_Module_Distance(d)) return nullptr;
    const std::vector<Page_Distance> distances = Page_Distances(axial_main_rec);
    const Page_Match match = Distance_Of(axial_main_rec, distances, d, false);
    return match.distance ? match.distance->field : nullptr;
}

// A diagnostic's text as page 1 says it: a bolt distance the module names
// by the standard's symbol ("horizontal: e1 = 25.0 mm < ...") is named by the
// page's label of its field ("horizontal: ex,1 = 25.0 mm < ..."), a distance
// judged in a slot along it as what it is ("vertikal: pz - (dL - d0) = 40.0
// mm < ..."); where no field of the page holds the judged value, the
// module's words stand. The page shows no hole kind: a rule that holds for
// slots (an edge's 1.5×d0, a distance along the slot) names the slot after
// it ("(Langloch vertikal: Breite d0 = 22.0 mm, Länge dL = 30.0 mm)"), and a
// distance the page derives says which fields change it.
std::string Page_Text(const Axial_Rec *rec, const Diag_Rec &d)
{
    const std::vector<Page_Distance> distances = Page_Distances(*rec);
    const Page_Match match = Distance_Of(*rec, distances, d, true);
    if (!match.distance) return d.text;
    const Page_Distance &p = *match.distance;
    std::string text = d.text;
    if (d.what != p.label) {
        std::string label = p.label;
        if (match.as == JUDGED_SMALLEST) label += Is_Edge(p) ? " - (dL - d0)/2" : " - (dL - d0)";
        const std::string said = d.what + " = ";
        for (size_t at = text.find(said); at != std::string::npos; at = text.find(said, at + 1))
            if (at == 0 || text[at - 1] == ' ') {
                text = text.substr(0, at) + label + text.substr(at + d.what.size());
                break;
            }
    }
    std::vector<std::string> notes;
    const bool slot_rule =
        Is_Module_Distance(d) && (Slot_Extra(*rec, p) > 0.0 || (Is_Edge(p) && d.kind != DIAG_HINT));
    if (slot_rule && Bolt_Get_Slot_Axis(&rec->bolt) != BOLT_SLOT_NONE)
        notes.push_back(Diag_Plain_Text(Bolt_Slot_Text(&rec->bolt).c_str()));
    if (!p.derived.empty()) notes.push_back(p.derived);
    for (size_t i = 0; i < notes.size(); ++i) text += (i == 0 ? " (" : "; ") + notes[i];
    return notes.empty() ? text : text + ")";
}

// Why the last calculation gave no verdict, or which check governs one over
// the limit; after the check that governs and for a calculation that passed,
// the notes it went on past (the rules of welding practice, the values of the
// file the completion replaced, what it did not verify: the hints the report
// prints in violet), whatever the verdict: the texts of the diagnostics it
// wrote, whole.
std::vector<std::string> Reasons(const Axial_Rec *rec)
{
    const Diag_List &diagnostics = Result().diagnostics;
    std::vector<std::string> reasons;
    if (!Calculation_Failed(rec)) {
        if (!rec->auto_calc) return reasons;
        if (Over_Limit(rec))
            if (const Diag_Rec *governing = diagnostics.Governing_Check())
                reasons.push_back("maßgebend: " + Axial_Page_Check_Text(rec, *governing));
        for (const Diag_Rec &d : diagnostics.records)
            if (d.kind == DIAG_HINT) reasons.push_back(Page_Text(rec, d));
        return reasons;
    }
    // The rules first, each kind in the order the calculation met them: the
    // refused inputs (a value against its limit), then the rules' hints (a
    // weld too short to count is a hint of its own, and all of them may
    // leave a connection without a weld, a distance above its maximum), then
    // the general sentences the module closes its refusals with
    // ("Schraubenabstände überprüfen"), and last the calculations that could
    // not be carried out, which follow from them ("Fehler bei der Berechnung
    // des Schweißnahtnachweises"). A note that judges no value (what the
    // calculation did not verify) comes after them: the first reason, which
    // page 4's rows name, is the rule that decided.
    const auto refused_rule = [](const Diag_Rec &d) { return d.kind == DIAG_INPUT_ERROR && d.has_value; };
    const auto hint = [](const Diag_Rec &d) { return d.kind == DIAG_HINT && d.has_value; };
    const auto sentence = [](const Diag_Rec &d) { return d.kind == DIAG_INPUT_ERROR && !d.has_value; };
    const auto failed = [](const Diag_Rec &d) { return d.kind == DIAG_CALC_ERROR; };
    const auto note = [](const Diag_Rec &d) { return d.kind == DIAG_HINT && !d.has_value; };
    for (bool (*in_turn)(const Diag_Rec &) : {+refused_rule, +hint, +sentence, +failed, +note})
        for (const Diag_Rec &d : diagnostics.records)
            if (in_turn(d) && !Nachweis_Is_Input_Refused(d)) reasons.push_back(Page_Text(rec, d));
    if (reasons.empty()) reasons.emplace_back("Die Verbindung kann nicht nachgewiesen werden.");
    if (diagnostics.dropped > 0)
        reasons.push_back("... und " + std::to_string(diagnostics.dropped) + " weitere (siehe Druckliste)");
    return reasons;
}

// Whether a word is a unit the texts write after a number ("mm", "kN",
// "N/mm²", the thermal expansion's "10^-5/K" ...), with the punctuation that
// may follow it ("mm),", "kN;").
bool Is_Unit(const std::string &word)
{
    static const char *const units[] = {"mm",    "mm²",    "cm",   "cm²",   "m",   "kN", "N", "kNm",
                                        "kN/cm", "kN/cm²", "N/mm", "N/mm²", "MPa", "%",  "°", "10^-5/K"};
    const size_t end = word.find_last_not_of(").,;:");
    const std::string unit = end == std::string::npos ? std::string() : word.substr(0, end + 1);
    for (const char *u : units)
        if (unit == u) return true;
    return false;
}

// Whether the blank between two words holds them on one line: a sign "="
// with the name before it and the value after it ("U = 1.581"), a number
// with its unit ("95.97 kN"), and a standard's name with its number and
// clause ("EN 1993-1-8 4.5.2(2)").
bool Holds_Together(const std::string &before, const std::string &after)
{
    const auto ends_with = [](const std::string &word, const std::string &end) {
        return word.size() >= end.size() && word.compare(word.size() - end.size(), end.size(), end) == 0;
    };
    if (before == "=" || after == "=") return true;
    if (!before.empty() && std::isdigit(static_cast<unsigned char>(before.back())) && Is_Unit(after))
        return true;
    if (ends_with(before, "EN")) return true;
    return ends_with(before, "1993-1-8") && !after.empty() &&
           std::isdigit(static_cast<unsigned char>(after[0]));
}

// The words of a text, those held together as one.
std::vector<std::string> Unbreakable_Words(const std::string &text)
{
    std::vector<std::string> words;
    std::string last;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        at = end + 1;
        if (!words.empty() && Holds_Together(last, word))
            words.back() += " " + word;
        else
            words.push_back(word);
        last = word;
    }
    return words;
}

} // namespace

std::vector<std::string> Axial_Page_Wrap(const std::string &text, int width, int font)
{
    std::vector<std::string> lines;
    std::string line;
    for (const std::string &word : Unbreakable_Words(text)) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && Form_Text_Width_In_Font(longer.c_str(), font) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

namespace {

// The lines below the row: every reason wrapped to the width; where they
// need more than the room (lines), the last line says how many reasons are
// left. The page is built with room for all of them; only a result
// calculated between the fields of a chain, drawn into the room the page was
// built with, may need more.
std::vector<std::string> Reason_Lines(const Axial_Rec *rec, int width, int font, size_t room)
{
    const std::vector<std::string> reasons = Reasons(rec);
    std::vector<std::string> lines;
    for (size_t i = 0; i < reasons.size(); ++i) {
        std::vector<std::string> wrapped = Axial_Page_Wrap(reasons[i], width, font);
        const size_t left = room - lines.size();
        const bool last = i + 1 == reasons.size();
        if (wrapped.size() > left || (!last && wrapped.size() == left)) {
            lines.push_back("... und " + std::to_string(reasons.size() - i) + " weitere (siehe Druckliste)");
            break;
        }
        lines.insert(lines.end(), wrapped.begin(), wrapped.end());
    }
    return lines;
}

// The box of the reasons from its top: four pixels below the last base line
// of its lines, the first base line 14 below the top.
int Reasons_Bottom(int top, size_t lines) { return top + 4 + static_cast<int>(lines) * kReasonStep; }
size_t Reasons_Room(int top, int bottom)
{
    return static_cast<size_t>(std::max(bottom - top - 4, 0) / kReasonStep);
}

// The reasons below the row, as the page was built with them or drawn anew,
// in the box from top to bottom.
void Draw_Reasons(const Axial_Rec *rec, int x, int top, int bottom, int width)
{
    const int old_font = Pop_RFont(mask_palette.font_normal);
    // A failure in red; the notes of a passed calculation in the report's violet.
    pxFgc(Calculation_Failed(rec) || Over_Limit(rec) ? mask_palette.red : Nearest_Color_Index(165, 75, 165));
    int y = top + 14;
    for (const std::string &line :
         Reason_Lines(rec, width, mask_palette.font_normal, Reasons_Room(top, bottom))) {
        pxText(x, y, line.c_str());
        y += kReasonStep;
    }
    Push_RFont(old_font);
}

bool Result_Changed(void) { return Result().generation != Shown().generation; }

// Draw callback over the number and verdict of the utilisation row: a value
// calculated after the page was built (between the fields of a chain) is
// shown over the number the page was built with.
void Redraw_Changed_Utilisation(int x1, int y1, int x2, int y2, void *data)
{
    const Axial_Rec *rec = static_cast<const Axial_Rec *>(data);
    if (!Result_Changed()) return;
    Form_Fill_Rectangle(x1, y1, x2, y2, Shown().background);
    const int old_font = Pop_RFont(mask_palette.font_normal);
    if (Calculation_Failed(rec)) {
        pxFgc(mask_palette.red);
        pxText(x1 + 2, y1 + 14, Failed_Verdict().c_str());
    } else if (rec->auto_calc && rec->max_utilisation > 0.01) {
        const Utilisation_Text t = Utilisation_Texts(rec->max_utilisation);
        pxFgc(t.colour);
        pxText(x1 + 2, y1 + 14, t.number.c_str());
        pxText(x1 + 2 + kVerdictX - kNumberX, y1 + 14, t.verdict.c_str());
    }
    Push_RFont(old_font);
}

// Draw callback over the reasons below the row: drawn anew like the row.
void Redraw_Changed_Reasons(int x1, int y1, int x2, int y2, void *data)
{
    const Axial_Rec *rec = static_cast<const Axial_Rec *>(data);
    const bool changed = Result_Changed();
    if (changed) Form_Fill_Rectangle(x1, y1, x2, y2, Shown().background);
    // The page built with reasons drew them; a changed result draws its own.
    if (changed || Shown().reasons) Draw_Reasons(rec, x1, y1, y2, x2 - x1);
}

// Draw callback over a number field: a red frame while the last calculation
// refused the value the field holds.
void Mark_Field_At_Fault(int x1, int y1, int x2, int y2, void *data)
{
    if (!axial_main_rec.auto_calc) return;
    for (const Diag_Rec &d : Result().diagnostics.records) {
        // A hint (a distance above its maximum) refuses nothing.
        if (d.kind == DIAG_HINT || Field_At_Fault(d) != data) continue;
        pxFgc(mask_palette.red);
        pxLine(x1, y1, x2, y1);
        pxLine(x2, y1, x2, y2);
        pxLine(x2, y2, x1, y2);
        pxLine(x1, y2, x1, y1);
        return;
    }
}

// A frame box around every number field of the area that holds a value of
// the record: drawn red while its value is refused.
void Add_Fault_Marks(int area)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    std::vector<Form_Item_Rec> fields;
    for (const Form_Item_Rec *it = a->first; it; it = it->next)
        if (it->type == FORM_NUMBER_FIELD && it->bound_double) fields.push_back(*it);
    for (const Form_Item_Rec &f : fields) {
        const int width = Form_Text_Width_In_Font("0", f.font) * std::max(f.extra, 4) + 8;
        Form_Add_Drawn_Box(area, f.x1 - 4, f.y1 - 14, f.x1 + width, f.y1 + 5, f.bound_double,
                           Mark_Field_At_Fault);
    }
}

// The row's text and symbol, before the number.
void Utilisation_Row_Head(int area, int x, int y)
{
    Label(area, x, y, "Maximale Ausnutzung");
    Mask_Add_Symbol(area, x + 160, y, "U     =", x + 168, "max", mask_palette.black);
}

} // namespace

std::string Axial_Refusal_Line(const Axial_Rec *rec, int width, int font)
{
    const std::vector<std::string> reasons = Reasons(rec);
    if (!Calculation_Failed(rec)) return NACHWEIS_INPUT_REFUSED;
    if (reasons.empty()) return Failed_Verdict();
    const std::string &reason = reasons.front();
    if (Form_Text_Width_In_Font(reason.c_str(), font) <= width) return reason;
    // Cut where the words and the pointer to page 1 still fit (the texts are
    // code page 850, one byte a character), at a blank where there is one.
    const std::string more = " ... (s. Seite 1)";
    std::string cut = reason;
    while (!cut.empty() && Form_Text_Width_In_Font((cut + more).c_str(), font) > width) cut.pop_back();
    const size_t blank = cut.rfind(' ');
    if (blank != std::string::npos && blank > cut.size() / 2) cut.erase(blank);
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    return cut + more;
}

void Axial_Add_Utilisation_Row(int area, int x, int y, double u)
{
    Utilisation_Row_Head(area, x, y);
    const Utilisation_Text t = Utilisation_Texts(u);
    Label(area, x + kNumberX, y, t.number.c_str(), -1, t.colour);
    if (!t.verdict.empty()) Label(area, x + kVerdictX, y, t.verdict.c_str(), -1, t.colour);
}

void Axial_Mask_Bolt_Pattern(Axial_Rec *rec, int area, int x, int *y, int step, int, int editable,
                             const Axial_Type_Rec &type)
{
    Axial_Mask_Values &m = axial_mask_values;
    Mask_Group g = Mask_Open_Group(editable, mask_palette.black);
    int *ro = &mask_palette.field_read_only;
    const Axial_Bolt_Mask_Rec &mask = type.bolt_mask;
    if (mask.note) {
        Label(area, x, *y, mask.note);
        *y += step;
    }
    Label(area, x, *y, mask.caption);
    *y += step;
    Form_Add_Picture(area, mask.picture, x, *y - 12, x + 100, *y + 120, -1);
    // Columns: the row texts from c1, the fields of the x direction at cx and
    // those of the z direction at cz, each with its symbol 30 pixels to the
    // left and its unit 65 to the right, so that no text runs into the next.
    const int c1 = x + 110, cx = x + 235, cz = x + 370;
    Label(area, c1, *y, "Anzahl");
    Form_Add_Number_Field(area, cx, *y, &m.bolts_along, "%6.0f", mask_palette.font_normal, g.field, g.slot);
    Form_Set_Value_Callback(area, Mask_Clamp_Min_One_Fct);
    Label(area, cx + 80, *y, "x");
    Form_Add_Number_Field(area, cz, *y, &m.bolts_across, "%6.0f", mask_palette.font_normal, g.field, g.slot);
    Form_Set_Value_Callback(area, Mask_Clamp_Min_One_Fct);
    *y += step;
    Label(area, c1, *y, "Schraubenreihen");
    Label(area, cx, *y, "horizontal");
    Label(area, cz, *y, "vertikal");
    *y += step;
    auto field = [&](int fx, int row_y, const char *text, const char *sym, const char *sub, double *v,
                     int *slot) {
        if (text) Label(area, c1, row_y, text, -1, g.label);
        Mask_Add_Symbol(area, fx - 30, row_y, sym, fx - 22, sub, g.label);
        Form_Add_Number_Field(area, fx, row_y, v, "%6.1f", mask_palette.font_normal,
                              slot == ro ? mask_palette.grey_130 : g.field, slot);
        Form_Set_Value_Callback(area, Mask_Clamp_Non_Negative_Fct);
        Label(area, fx + 65, row_y, "mm", -1, g.unit);
    };
    int ry = *y;
    field(cx, ry, "Randabstand", "e", "x,1", &rec->e_x1, g.slot);
    field(cz, ry, nullptr, "e", "z,1", &rec->e_z1, ro);
    ry += step;
    if (rec->bolts_along > 1 || rec->bolts_across > 1) {
        if (rec->bolts_along > 1) field(cx, ry, "Zwischen-", "p", "x", &rec->p_x, g.slot);
        if (rec->bolts_across > 1) field(cz, ry, nullptr, "p", "z", &rec->p_z, g.slot);
        ry += step;
    }
    field(cx, ry, "Randabstand", "e", "x,2", &m.e_x2, ro);
    field(cz, ry, nullptr, "e", "z,2", &m.e_z2, ro);
    ry += step;
    if (type.join == AXIAL_JOIN_OVERLAP) {
        field(cx, ry, "Überlappung", "l", "ü", &rec->overlap, g.slot);
        ry += step;
        Form_Add_Check_Box(area, c1 + 20, ry, "Exzentrizität vernachlässigen", mask_palette.font_normal,
                           g.label, &rec->neglect_eccentricity, g.slot);
    } else {
        field(cx, ry, "Spalt", "s", "", &rec->gap, g.slot);
    }
    *y = ry + step;
    Mask_Close_Group(editable);
}

void Axial_Mask_Welds(Axial_Rec *rec, int area, int x, int *y, int step, int, int editable,
                      const Axial_Type_Rec &type)
{
    Mask_Group g = Mask_Open_Group(editable, mask_palette.black);
    int *ro = &mask_palette.field_read_only;
    const int cx = x + 110;
    if (type.weld == AXIAL_WELD_BUTT) {
        Form_Add_Picture(area, "schweissbild_2.bmp", x, *y - 12, x + 100, *y + 80, -1);
        Value_Row(area, cx, *y, "Nahtdicke", "a", "w", &axial_mask_values.butt_throat, "%6.1f", nullptr, ro,
                  mask_palette.grey_130);
        *y += step;
        Weld_Length_Rows(area, cx, y, step, &rec->l_w, g);
        Form_Add_Check_Box(area, cx + 20, *y, "beidseitig", mask_palette.font_normal, g.label,
                           &rec->weld_two_sided, g.slot);
        *y += step;
    } else {
        // The T-joint's picture fills its box: the rows beside it end below
        // the picture, so that the separator under them does not cross it.
        const int picture_bottom = *y + 80;
        Form_Add_Picture(area, rec->weld_two_sided ? "schweissbild_3b.bmp" : "schweissbild_3a.bmp", x,
                         *y - 12, x + 100, picture_bottom, -1);
        Value_Row(area, cx, *y, "Nahtdicke", "a", "w", &rec->a_w, "%6.1f", Mask_Clamp_Non_Negative_Fct,
                  g.slot, g.field);
        *y += step;
        if (rec->weld_two_sided) {
            Weld_Length_Rows(area, cx, y, step, &rec->l_w, g);
        }
        const int bold = mask_palette.font_bold, normal = mask_palette.font_normal;
        Form_Add_Radio_Button(area, cx + 20, *y, "umlaufend", rec->weld_two_sided == 0 ? bold : normal,
                              g.label, 0, &rec->weld_two_sided, g.slot);
        *y += step;
        Form_Add_Radio_Button(area, cx + 20, *y, "blechparallel (beidseitig)",
                              rec->weld_two_sided == 1 ? bold : normal, g.label, 1, &rec->weld_two_sided,
                              g.slot);
        *y += step;
        if (rec->weld_two_sided == 1) {
            Label(area, cx + 20, *y, "aw1 = aw4 = 0", mask_palette.font_small, mask_palette.grey_130);
            *y += kStep2;
            Label(area, cx + 20, *y, "aw2 = aw3 = aw,  lw2 = lw3 = lw", mask_palette.font_small,
                  mask_palette.grey_130);
            *y += kStep2;
        }
        *y = std::max(*y, picture_bottom);
    }
    Mask_Close_Group(editable);
}

namespace {

// The record and the type the connection rows were built for: a click on
// another type's button switches the record from that type.
struct Built_Type_Rec {
    Axial_Rec *rec = nullptr;
    int type = -1;
};
Built_Type_Rec &Built_Type(void)
{
    static Built_Type_Rec built;
    return built;
}

// The record as each type was left in this window (its values in the
// record's units, without the arrays it owns): a type chosen again takes
// back what the types between did not use (Axial_Set_Type).
struct Left_Types_Rec {
    bool left[AXIAL_TYPE_COUNT] = {};
    Axial_Rec rec[AXIAL_TYPE_COUNT] = {};
};
Left_Types_Rec &Left_Types(void)
{
    static Left_Types_Rec left;
    return left;
}

void Keep_Left_Type(const Axial_Rec *rec)
{
    if (rec->type < 0 || rec->type >= AXIAL_TYPE_COUNT) return;
    Axial_Rec &kept = Left_Types().rec[rec->type];
    kept = *rec;
    kept.loads = nullptr;
    kept.load_count = 0;
    kept.results = nullptr;
    kept.result_count = 0;
    kept.file_notes = nullptr;
    kept.output_options.remarks = nullptr;
    Left_Types().left[rec->type] = true;
}

// Value callback of the type buttons: the record, which already holds the
// chosen type, is switched from the type it was built with (Axial_Set_Type),
// with the values the chosen type had when it was left. It changes in its
// own units: the mask's values are taken back first and given to the mask
// again after.
void Type_Chosen(void *value)
{
    Built_Type_Rec &built = Built_Type();
    Axial_Rec *rec = built.rec;
    if (!rec || value != &rec->type || rec->type == built.type) return;
    const int chosen = rec->type;
    rec->type = built.type;
    Axial_Mask_To_Record(rec);
    Keep_Left_Type(rec);
    const Left_Types_Rec &left = Left_Types();
    Axial_Set_Type(rec, chosen, left.left[chosen] ? &left.rec[chosen] : nullptr);
    Axial_Record_To_Mask(rec);
    built.type = chosen;
}

} // namespace

void Axial_Forget_Left_Types(void) { Left_Types() = Left_Types_Rec{}; }

void Axial_Mask_Connection(Axial_Rec *rec, int area, int x, int *y, int step, int step2, int editable)
{
    Built_Type() = {rec, rec->type};
    for (int t = 0; t < AXIAL_TYPE_COUNT; ++t) {
        const Axial_Type_Rec &type = *Axial_Type(t);
        Mask_Group g = Mask_Open_Group(editable, mask_palette.black);
        const bool chosen = rec->type == t;
        Form_Add_Radio_Button(area, x + 20, *y, type.text,
                              chosen ? mask_palette.font_bold : mask_palette.font_normal, g.label, t,
                              &rec->type, g.slot);
        Form_Set_Value_Callback(area, Type_Chosen);
        *y += step;
        if (!chosen) continue;
        Label(area, x + 40, *y - 6, type.note, mask_palette.font_small, mask_palette.grey_130);
        *y += step2;
        if (type.bolted)
            Axial_Mask_Bolt_Pattern(rec, area, x, y, step, step2, editable, type);
        else
            Axial_Mask_Welds(rec, area, x, y, step, step2, editable, type);
    }
}

void Axial_Build_Input_Page(int area, int dx, int dy, int right_edge)
{
    Axial_Rec *rec = &axial_main_rec;
    const int x0 = dx + 30;
    int y = dy + 20;
    const int w = right_edge - dx - 40;
    const int xm = w / 2 + 30 + x0;
    Mask_Reset_Field_Positions();
    Form_Add_Label(area, right_edge - 50, dy + 10, "Orvo-Marto", mask_palette.font_normal,
                   mask_palette.grey_130, 1);
    // Which position is open and which annex its factors come from.
    char open_line[300];
    snprintf(open_line, sizeof open_line, "Position %s: %s      Nationaler Anhang: %s", position_info.number,
             position_info.name, NAD_Get_Display_Name());
    Form_Add_Label(area, x0, dy + 22, open_line, mask_palette.font_normal, mask_palette.black, 0);
    y += 30;
    const int top = y;
    const Axial_Type_Rec *type = Axial_Type(rec->type);
    // gamma_M0 and gamma_M2; with the user's own factors of a bolted type also gamma_M1 of the
    // buckling between the bolts, which "genormt" would otherwise keep unseen from the annex
    // that was active when it was cleared.
    const bool own_gamma_M1 = !rec->partial_factors.from_annex && type && type->bolted;
    Mask_Add_Partial_Factor_Rows(&rec->partial_factors, area, x0, &y, kStep, 0, 0, 1, own_gamma_M1 ? 15 : 7,
                                 1);
    if (type && type->export_caption) {
        Form_Add_Box(area, xm - 30, top - 16, xm + 300, top + 10, mask_palette.grey_180);
        Mask_Add_Action_Button(area, xm, top, &axial_export_request, type->export_caption, 0);
        Form_Add_Picture(area, "SniOrvo.bmp", xm + 260, top - 14, xm + 295, top + 8, -1);
        // The whole framed face is the button, the picture beside the caption too.
        Mask_Add_Button_Rect(area, xm - 30, top - 16, xm + 300, top + 10, &axial_export_request, nullptr);
    }
    Form_Add_Line(area, x0, y, right_edge - dx - 40, y, mask_palette.grey_130);
    y += 27;
    const int col_top = y;
    Mask_Set_Label_Mode(2);
    const int bold = mask_palette.font_bold;
    // A type outside the table shows the plates and bolts of the first type.
    const Axial_Type_Rec &shown = type ? *type : *Axial_Type(AXIAL_TYPE_BOLTED_DIRECT);
    const Axial_Plate_Caption_Rec &p1 = shown.plate_1, &p2 = shown.plate_2;
    Label(area, x0, y, p1.caption, bold);
    y += kStep;
    Mask_Add_Plate_Rows(&rec->plate_1, area, x0 + 20, &y, kStep, kStep2, 0, 1, mask_palette.black, p1.flags,
                        p1.subscript);
    Label(area, x0, y, p2.caption, bold);
    y += kStep;
    Mask_Add_Plate_Rows(&rec->plate_2, area, x0 + 20, &y, kStep, kStep2, 0, 1, mask_palette.black, p2.flags,
                        p2.subscript);
    y += 5;
    const bool welded = !shown.bolted;
    Mask_Add_Material_Rows(&rec->material, area, x0, &y, kStep, kStep2, 0, 1, mask_palette.black,
                           welded ? 2 : 0);
    if (!welded) {
        y += 5;
        // The page has no hole rows and no slip-resistant, fitted-bolt or countersink switch, so
        // it cannot change them: what the file holds there stays (the mask would make the holes
        // round and the bolts plain bearing-type ones, and a save would compute those).
        const Bolt_Rec kept = rec->bolt;
        Mask_Add_Bolt_Rows(&rec->bolt, area, x0, &y, kStep, kStep2, 0, 1, 0x96, 1);
        rec->bolt.kind_of_hole = kept.kind_of_hole;
        rec->bolt.slip_resistant = kept.slip_resistant;
        rec->bolt.fitted = kept.fitted;
        rec->bolt.countersunk = kept.countersunk;
        Mask_Group g = Mask_Open_Group(1, mask_palette.black);
        Form_Add_Radio_Button(area, x0 + 20, y, "Schaft liegt in der Scherfuge", mask_palette.font_normal,
                              g.label, 0, &rec->thread_in_shear_plane, g.slot);
        y += kStep2;
        Form_Add_Radio_Button(area, x0 + 20, y, "Gewinde liegt in der Scherfuge", mask_palette.font_normal,
                              g.label, 1, &rec->thread_in_shear_plane, g.slot);
        y += kStep;
    }
    int yr = col_top;
    Axial_Mask_Connection(rec, area, xm, &yr, kStep, kStep2, 1);
    y = std::max(y, yr) + 5;
    Form_Add_Line(area, x0, y, right_edge - dx - 40, y, mask_palette.grey_130);
    y += 25;
    const int checks_y = y;
    const bool bolted = !welded;
    int *bolt_slot =
        Mask_Next_Field_Position(bolted ? mask_palette.field_editable : mask_palette.field_read_only);
    Form_Add_Check_Box(area, x0 + 20, y, "Schraubenabstände überprüfen", mask_palette.font_normal,
                       bolted ? mask_palette.black : mask_palette.grey_192, &rec->check_bolt_spacing,
                       bolt_slot);
    y += kStep;
    int *weld_slot =
        Mask_Next_Field_Position(welded ? mask_palette.field_editable : mask_palette.field_read_only);
    Form_Add_Check_Box(area, x0 + 20, y, "Nahtlängen überprüfen", mask_palette.font_normal,
                       welded ? mask_palette.black : mask_palette.grey_192, &rec->check_weld_length,
                       weld_slot);
    y += kStep + 10;
    if (!rec->auto_calc) {
        Utilisation_Row_Head(area, x0, y);
        Label(area, x0 + kNumberX, y, kNotCalculated, -1, mask_palette.grey_130);
    } else if (axial_results_current && (rec->max_utilisation > 0.01 || rec->calc_error)) {
        const bool failed = Calculation_Failed(rec);
        if (failed) {
            Utilisation_Row_Head(area, x0, y);
            Label(area, x0 + kNumberX, y, Failed_Verdict().c_str(), -1, mask_palette.red);
        } else {
            Axial_Add_Utilisation_Row(area, x0, y, rec->max_utilisation);
        }
        Shown() = {Result().generation, Form_Get_Area_Colour(area), failed || !Reasons(rec).empty()};
        Form_Add_Drawn_Box(area, x0 + kNumberX - 2, y - 14, x0 + 400, y + 6, rec, Redraw_Changed_Utilisation);
        // The box holds every line of the reasons (the page grows and
        // scrolls where they reach below its foot), and reaches down to the
        // foot of the page as it shows, which a result calculated between
        // the fields of a chain may need.
        const int reasons_left = x0 + kReasonX, reasons_right = xm - 20, reasons_top = y + 8;
        const size_t lines =
            Reason_Lines(rec, reasons_right - reasons_left, mask_palette.font_normal, SIZE_MAX).size();
        int shown_height = 0;
        Form_Get_Area_Size(area, nullptr, &shown_height);
        const int reasons_bottom =
            std::max(Reasons_Bottom(reasons_top, std::max(lines, kReasonLines)), dy + shown_height - 10);
        Form_Add_Drawn_Box(area, reasons_left, reasons_top, reasons_right, reasons_bottom, rec,
                           Redraw_Changed_Reasons);
    } else if (const Diag_Rec *no_load = axial_results_current ? No_Load_Note() : nullptr) {
        // Nothing to verify: the report's line in place of the number, its arrow spelled as the
        // screen's font has it ("->", as a box says it).
        Utilisation_Row_Head(area, x0, y);
        Label(area, x0 + kNumberX, y, Nachweis_Box_Text(no_load->text).c_str(), -1, mask_palette.grey_130);
    }
    Add_Fault_Marks(area);
    Form_Set_Area_Stored_Callback(area, Value_Stored, rec);
    Label(area, xm, checks_y, "maßstäbliche Skizze:");
    Form_Add_Drawn_Box(area, xm, checks_y + 10, right_edge - dx - 50, checks_y + 210, rec,
                       Axial_On_Input_Change);
}

int Axial_Draw_Sketch(Axial_Rec *rec, int x1, int y1, int x2, int y2, int *flag)
{
    return Axial_Draw_Module_Sketch(rec, x1, y1, x2, y2, flag);
}
