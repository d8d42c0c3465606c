// The verification kit: utilisation rounding, check lines, guards, maxima and
// the summary of a case.
#include "output/nachweis.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "output/diagnose.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "output/textfmt.h"
#include "platform/quorwin.h"

namespace {

// Appends a value by its format; a format that cannot be formatted leaves
// its piece out, as Doc_Printf leaves out a text it cannot format.
void Append_Value(std::string &line, const char *format, double value)
{
    const size_t size = line.size();
    if (Util_Format_Value_Append(line, format, value) != 0) line.resize(size);
}

// The relation sign of a rounded utilisation to 1, in double.
const char *Relation_To_One(double u) { return Doc_Get_Relation_Symbol_Le(u, 1.0); }

// The kit's one rounding rule: a utilisation 1 < U < 1.001 passes as 1
// (Nachweis_Round_U takes it so).
bool Passes_By_Rounding(double u) { return u > 1.0 && u < NACHWEIS_U_ROUND_LIMIT; }

// What a line adds after the verdict of such a utilisation; its bound is the
// rule's.
constexpr const char *ROUNDING_NOTE = "  (1 < U < 1.001 gilt als 1)";
static_assert(NACHWEIS_U_ROUND_LIMIT == 1.001, "the rounding note names the bound of the rule");

// The text of Nachweis_Print_U: "<u>  <sign>  1  <verdict>" for u rounded,
// u as "%.3lf" prints it (the routine the formatter takes for it, without a
// format to parse on every line), and the note of a utilisation that passes
// by the rounding.
void Append_U(std::string &line, FILE *out, double u, bool ok)
{
    const double rounded = Nachweis_Round_U(u);
    char text[UTIL_FIXED_MAX];
    const int n = Util_Format_Fixed(text, rounded, 3);
    line.append(text, static_cast<size_t>(n));
    line += "  ";
    line += Relation_To_One(rounded);
    line += "  1  ";
    line += Nachweis_Verdict(out, ok);
    if (ok && Passes_By_Rounding(u)) line += ROUNDING_NOTE;
}

// The unit a value format prints after its number: "kN" of "%.2lf kN".
std::string Format_Unit(const char *format)
{
    const char *percent = format ? std::strchr(format, '%') : nullptr;
    if (!percent) return "";
    const char *end = std::strpbrk(percent + 1, "fgeFGE");
    if (!end) return "";
    return Diag_Plain_Text(end + 1);
}

// The sign between an action and its resistance: the sign of the rounded U
// against 1, which is the relation of the two wherever the rounding leaves U
// as it is. Where it takes U down to 1, the relation of the two values as
// the line prints them (">" for an action printed above its resistance), so
// that the line never states a relation its numbers deny; values printed in
// different units are compared as they are.
const char *Action_Sign(const Nachweis_Line_Rec &line, double e, double r, double u)
{
    if (!Passes_By_Rounding(u)) return Relation_To_One(Nachweis_Round_U(u));
    double action = e * line.e_scale, resistance = r * line.r_scale;
    if (Format_Unit(line.e_format) == Format_Unit(line.r_format)) {
        std::string e_text, r_text;
        Append_Value(e_text, line.e_format, action);
        Append_Value(r_text, line.r_format, resistance);
        char *e_end = nullptr, *r_end = nullptr;
        const double e_shown = std::strtod(e_text.c_str(), &e_end),
                     r_shown = std::strtod(r_text.c_str(), &r_end);
        if (e_end != e_text.c_str() && r_end != r_text.c_str()) {
            action = e_shown;
            resistance = r_shown;
        }
    }
    return action > resistance ? ">" : action < resistance ? "<" : "¾";
}

// A check as a record of the diagnostics sink: its names and values as the
// line shows them, without markup; u is the utilisation before its rounding,
// ok the verdict its line prints.
void Add_Check(const Nachweis_Line_Rec &line, double e, double r, double u, bool ok)
try {
    Diag_Rec rec;
    rec.kind = ok ? DIAG_CHECK_PASSED : DIAG_CHECK_FAILED;
    rec.value = Nachweis_Round_U(u);
    rec.limit = 1.0;
    rec.has_value = true;
    const Nachweis_U_Text shown = Nachweis_Format_U(u);
    std::string text;
    if (line.r_name) {
        rec.what = Diag_Plain_Text(line.e_name) + " / " + Diag_Plain_Text(line.r_name);
        rec.action = e * line.e_scale;
        rec.resistance = r * line.r_scale;
        rec.has_forces = true;
        rec.unit = Format_Unit(line.r_format);
        text = Diag_Plain_Text(line.e_name) + " = ";
        Append_Value(text, line.e_format, rec.action);
        text += std::string(" ") + (ok ? Action_Sign(line, e, r, u) : ">") + " " +
                Diag_Plain_Text(line.r_name) + " = ";
        Append_Value(text, line.r_format, rec.resistance);
        text += ": " + Diag_Plain_Text(line.u_name) + " = " + shown.number;
    } else {
        rec.what = Diag_Plain_Text(line.e_name);
        text = rec.what + " = " + shown.number + " " + (ok ? shown.relation : ">") + " 1";
    }
    if (ok && Passes_By_Rounding(u)) text += ROUNDING_NOTE;
    if (const char *part = Diag_Part()) {
        rec.part = Diag_Plain_Text(part);
        text = rec.part + ": " + text;
    }
    rec.text = Diag_Plain_Text(text.c_str());
    Diag_Add(rec);
} catch (const std::bad_alloc &) {
    // Memory ran out: the record is lost, as the sink drops what it cannot keep.
}

// The kind of record of a rule that fails in the way fails says.
int Rule_Kind(int fails)
{
    return fails == NACHWEIS_FAILS_HINT   ? DIAG_HINT
           : fails == NACHWEIS_FAILS_CALC ? DIAG_CALC_ERROR
                                          : DIAG_INPUT_ERROR;
}

// The sink entry of a rule; text (markup) says it where the line says it in
// an order of its own, else the rule's condition and its consequence.
Diag_Rec Rule_Entry(int kind, const Nachweis_Rule_Rec &rule, double value, const char *relation, double limit,
                    const char *text = nullptr)
{
    Diag_Rec rec;
    rec.kind = kind;
    rec.what = Diag_Plain_Text(rule.what);
    rec.value = value;
    rec.limit = limit;
    rec.has_value = true;
    rec.unit = Format_Unit(rule.value_format);
    if (text) {
        rec.text = Diag_Plain_Text(text);
        return rec;
    }
    std::string own = Nachweis_Rule_Text(rule, value, relation, limit);
    if (rule.consequence) own += std::string("  ") + rule.consequence;
    rec.text = Diag_Plain_Text(own.c_str());
    return rec;
}

void Add_Rule(int kind, const Nachweis_Rule_Rec &rule, double value, const char *relation, double limit,
              const char *text = nullptr)
try {
    Diag_Add(Rule_Entry(kind, rule, value, relation, limit, text));
} catch (const std::bad_alloc &) {
    // Memory ran out: the record is lost, as the sink drops what it cannot keep.
}

// The record of a resistance the guard stops: below 0 an error, about 0 a
// check not made.
void Add_Guard(int kind, const char *r_name, double r)
try {
    Diag_Rec rec;
    rec.kind = kind;
    rec.what = Diag_Plain_Text(r_name);
    rec.value = r;
    rec.has_value = true;
    rec.text = kind == DIAG_CALC_ERROR ? "Fehler: " + rec.what + " < 0"
                                       : rec.what + " = 0: Nachweis wird nicht geführt";
    rec.text = Diag_Plain_Text(rec.text.c_str());
    Diag_Add(rec);
} catch (const std::bad_alloc &) {
    // Memory ran out: the record is lost, as the sink drops what it cannot keep.
}

// Writes a line put together by build(line) with one call.
template <typename Build>
void Write_Line(FILE *out, Build build)
{
    try {
        // The line is built behind the blank the writer puts before a line
        // (it needs no copy), with room for a whole check line so that it
        // does not grow on the way.
        std::string line;
        line.reserve(256);
        line.assign(1, ' ');
        build(line);
        Doc_Write_Blank_Text(out, line.data(), line.size() - 1);
    } catch (const std::bad_alloc &) {
        // Memory ran out: the line is lost, as a failed write loses it.
    }
}

} // namespace

double Nachweis_Round_U(double u) { return Passes_By_Rounding(u) ? 1.0 : u; }

bool Nachweis_U_Ok(double u) { return std::isfinite(u) && Nachweis_Round_U(u) <= 1.0; }

bool Nachweis_U_Over(double u) { return !Nachweis_U_Ok(u); }

double Nachweis_Max_U(double current, double u)
{
    if (!std::isfinite(current)) return current;
    if (!std::isfinite(u)) return u;
    return u > current ? u : current;
}

bool Nachweis_Case_Ok(double u_max, bool failed)
{
    return !failed && u_max >= -0.001 && Nachweis_Round_U(u_max) <= 1.0;
}

bool Nachweis_Within_Tolerance(double u_max, bool failed, double tolerance_percent)
{
    const double u = Nachweis_Round_U(u_max);
    return !failed && u > 1.0 && u < 1.0 + tolerance_percent / 100.0;
}

const char *Nachweis_Verdict(FILE *out, bool ok) { return Nachweis_Verdict(out, ok, true); }

const char *Nachweis_Verdict(FILE *out, bool ok, bool bold)
{
    if (!out) return "";
    // The verdict goes into the document: a failed one raises the flag.
    return ok ? Doc_Get_Verdict_Text(true, bold) : Doc_Print_Failed(out, Doc_Get_Verdict_Text(false, bold));
}

const char *Nachweis_Mark_Red(FILE *out) { return Doc_Print_Failed(out, Doc_Get_Mark_Red()); }

Nachweis_U_Text Nachweis_Format_U(double u)
{
    Nachweis_U_Text t;
    t.u = Nachweis_Round_U(u);
    Util_Format_Fixed(t.number, t.u, 3);
    t.relation = Relation_To_One(t.u);
    t.ok = Nachweis_U_Ok(t.u);
    return t;
}

const char *Nachweis_Verdict_Words(bool ok) { return ok ? "ok" : "nicht ok !!"; }

void Nachweis_Print_U(FILE *out, double u) { Nachweis_Print_U(out, u, Nachweis_U_Ok(u)); }

void Nachweis_Print_U(FILE *out, double u, bool ok)
{
    if (!out) return;
    Write_Line(out, [&](std::string &line) { Append_U(line, out, u, ok); });
}

double Nachweis_Print_Check(FILE *out, const Nachweis_Line_Rec &line, double e, double r)
{
    const double exact = e / r, u = Nachweis_Round_U(exact);
    if (Diag_Active()) Add_Check(line, e, r, exact, Nachweis_U_Ok(u));
    if (!out) return u;
    Write_Line(out, [&](std::string &text) {
        text += line.lead ? line.lead : doc_message_prefix;
        text += line.e_name;
        text += " = ";
        Append_Value(text, line.e_format, e * line.e_scale);
        text += "  ";
        text += Action_Sign(line, e, r, exact);
        text += "  ";
        text += line.r_name;
        text += " = ";
        Append_Value(text, line.r_format, r * line.r_scale);
        text += "  ê  ";
        text += line.u_name;
        text += " = ";
        Append_U(text, out, exact, Nachweis_U_Ok(u));
        text += '\n';
    });
    return u;
}

bool Nachweis_Check_Ok(double u) { return Nachweis_U_Ok(u) && !Nachweis_U_Failed(u); }

double Nachweis_Print_U_Check(FILE *out, const Nachweis_Line_Rec &line, double e, double r, double u)
{
    const double exact = u;
    u = Nachweis_Round_U(u);
    const bool ok = Nachweis_Check_Ok(u);
    if (Diag_Active()) Add_Check(line, e, r, exact, ok);
    if (!out) return u;
    Write_Line(out, [&](std::string &text) {
        Append_U(text, out, exact, ok);
        text += '\n';
    });
    return u;
}

void Nachweis_Print_Marked_Cell(FILE *out, double u, double governing, bool star, const char *dashes)
{
    if (!out) return;
    if (Nachweis_U_Failed(u)) {
        std::fprintf(out, "%s  Fehler%s", Doc_Get_Color_Red(), Doc_Get_Color_Reset());
        return;
    }
    if (u <= 0.001) {
        std::fputs(dashes, out);
        return;
    }
    // The cell shows U as every check line shows it: rounded.
    u = Nachweis_Round_U(u);
    governing = Nachweis_Round_U(governing);
    const bool over = Nachweis_U_Over(u), marked = std::fabs(u - governing) < 0.0001;
    const char *colour = over ? Doc_Get_Color_Red() : marked ? Doc_Get_Color_Blue() : "";
    const char *mark = star && marked ? "╬H*╬r" : over ? "╬H!╬r" : " ";
    std::fprintf(out, "%s%7.3lf%s%s", colour, u, mark, Doc_Get_Color_Reset());
}

Nachweis_Condition_Rec Nachweis_Condition(double value, int relation, double limit, double tolerance)
{
    if (std::isnan(value) || std::isnan(limit) || std::isnan(tolerance)) return {"?", false, 0};
    const int side = value < limit - tolerance ? -1 : value > limit + tolerance ? 1 : 0;
    const char *sign = side < 0 ? "<" : side > 0 ? ">" : nullptr;
    switch (relation) {
    case NACHWEIS_AT_MOST:
        return {sign ? sign : "¾", side <= 0, side};
    case NACHWEIS_LESS:
        return {sign ? sign : "=", side < 0, side};
    case NACHWEIS_AT_LEAST:
        return {sign ? sign : "‗", side >= 0, side};
    case NACHWEIS_MORE:
        return {sign ? sign : "=", side > 0, side};
    default:
        return {"?", false, side};
    }
}

Nachweis_Condition_Rec Nachweis_Condition_U(double u, int relation)
{
    const double r = Nachweis_Round_U(u);
    if (std::isnan(r)) return {"?", false, 0};
    // The side of u against 1; for an at-least rule u is limit / value, so
    // the value lies on the other side of its limit.
    const int u_side = r < 1.0 ? -1 : r > 1.0 ? 1 : 0;
    if (relation == NACHWEIS_AT_MOST) return Nachweis_Condition(r, NACHWEIS_AT_MOST, 1.0, 0.0);
    if (relation == NACHWEIS_AT_LEAST)
        return {u_side < 0 ? ">" : u_side > 0 ? "<" : "‗", Nachweis_U_Ok(r), -u_side};
    return {"?", false, 0};
}

Nachweis_Condition_Rec Nachweis_Condition_Equal(double value, double limit, double tolerance)
{
    const Nachweis_Condition_Rec c = Nachweis_Condition(value, NACHWEIS_AT_MOST, limit, tolerance);
    if (std::isnan(value) || std::isnan(limit) || std::isnan(tolerance)) return c;
    return {c.side == 0 ? "=" : "!=", c.side == 0, c.side};
}

Nachweis_Condition_Rec Nachweis_Condition_Near(double value, double reference, double band)
{
    if (std::isnan(value) || std::isnan(reference) || std::isnan(band)) return {"?", false, 0};
    if (std::fabs(value - reference) <= band) return {"=", true, 0};
    return value > reference ? Nachweis_Condition_Rec{">>", false, 1}
                             : Nachweis_Condition_Rec{"<<", false, -1};
}

const char *Nachweis_Side_Sign(const Nachweis_Condition_Rec &c)
{
    if (std::strcmp(c.relation, "?") == 0) return "?";
    return c.side < 0 ? "<" : c.side > 0 ? ">" : "=";
}

const char *Nachweis_Rule_Sign(const Nachweis_Condition_Rec &c)
{
    const char *sign = Nachweis_Side_Sign(c);
    return c.ok ? sign : Doc_Get_Red_Sign(sign);
}

const char *Nachweis_Case_Sign(const Nachweis_Condition_Rec &c, int relation)
{
    if (std::strcmp(c.relation, "?") == 0) return "?";
    if (relation == NACHWEIS_AT_MOST) return c.ok ? "¾" : ">";
    if (relation == NACHWEIS_AT_LEAST) return c.ok ? "‗" : "<";
    return "?";
}

const char *Nachweis_Condition_Verdict(FILE *out, bool ok, int fails)
{
    if (ok) return Doc_Get_Verdict_Ok();
    if (fails == NACHWEIS_FAILS_HINT) return Doc_Get_Mark_Violet();
    if (fails == NACHWEIS_FAILS_EC3) return Doc_Get_Verdict_EC3_Condition();
    return Nachweis_Mark_Red(out);
}

std::string Nachweis_Rule_Text(const Nachweis_Rule_Rec &rule, double value, const char *relation,
                               double limit)
{
    std::string text = std::string(rule.what) + " = ";
    Append_Value(text, rule.value_format, value);
    text += std::string(" ") + (relation ? relation : "?") + " ";
    if (rule.limit_name) text += std::string(rule.limit_name) + " = ";
    Append_Value(text, rule.limit_format ? rule.limit_format : rule.value_format, limit);
    return text;
}

void Nachweis_Record_Rule(const Nachweis_Rule_Rec &rule, double value, const char *relation, double limit)
{
    if (Diag_Active()) Add_Rule(Rule_Kind(rule.fails), rule, value, relation, limit);
}

void Nachweis_Record_Rule(const Nachweis_Rule_Rec &rule, double value, const char *relation, double limit,
                          const char *text)
{
    if (Diag_Active()) Add_Rule(Rule_Kind(rule.fails), rule, value, relation, limit, text);
}

Nachweis_Condition_Rec Nachweis_Rule_Condition(const Nachweis_Rule_Rec &rule, double value, int relation,
                                               double limit, double tolerance)
{
    return Nachweis_Rule_Condition(rule, value, relation, limit, tolerance, 1.0);
}

Nachweis_Condition_Rec Nachweis_Rule_Condition(const Nachweis_Rule_Rec &rule, double value, int relation,
                                               double limit, double tolerance, double scale)
{
    const Nachweis_Condition_Rec c = Nachweis_Condition(value, relation, limit, tolerance);
    if (!c.ok) Nachweis_Record_Rule(rule, value * scale, c.relation, limit * scale);
    return c;
}

Nachweis_Condition_Rec Nachweis_Rule_Condition_Equal(const Nachweis_Rule_Rec &rule, double value,
                                                     double limit, double tolerance)
{
    const Nachweis_Condition_Rec c = Nachweis_Condition_Equal(value, limit, tolerance);
    if (!c.ok) Nachweis_Record_Rule(rule, value, c.relation, limit);
    return c;
}

namespace {

// The record of a red line: its text, of the kind NACHWEIS_RED_* gives.
void File_Red_Text(int kind, const char *text)
{
    if (Diag_Active()) Diag_Add_Text(kind == NACHWEIS_RED_CALC ? DIAG_CALC_ERROR : DIAG_INPUT_ERROR, text);
}

} // namespace

void Nachweis_Red_Line(FILE *out, int kind, const char *format, ...)
{
    if (!out && !Diag_Active()) return;
    const char *mark = Nachweis_Mark_Red(out);
    try {
        std::string line;
        line.reserve(256);
        // The line is put together behind the blank the writer puts before
        // a line, so that it is written without a copy.
        line.assign(1, ' ');
        line += doc_message_prefix;
        const size_t text_start = line.size();
        va_list args;
        va_start(args, format);
        const int formatted = Util_Vformat_Append(line, format, args);
        va_end(args);
        // A text that cannot be formatted is lost, as Doc_Printf loses it.
        if (formatted != 0) return;
        File_Red_Text(kind, line.c_str() + text_start);
        if (!out) return;
        line += ' ';
        line += mark;
        line += '\n';
        Doc_Write_Blank_Text(out, line.data(), line.size() - 1);
    } catch (const std::bad_alloc &) {
        // Memory ran out: the line and its record are lost, as a failed write loses a line.
    }
}

const char *Nachweis_Mark_Red_Line(FILE *out, int kind, const char *format, ...)
{
    if (Diag_Active()) {
        std::string text;
        va_list args;
        va_start(args, format);
        const int formatted = Util_Vformat_Append(text, format, args);
        va_end(args);
        if (formatted == 0) File_Red_Text(kind, text.c_str());
    }
    return Nachweis_Mark_Red(out);
}

int Nachweis_Guard_Resistance(FILE *out, const char *r_name, double r)
{
    if (r < -0.001) {
        if (Diag_Active()) Add_Guard(DIAG_CALC_ERROR, r_name, r);
        if (out)
            Doc_Printf(out, "%s╬HFehler╬r: %s < 0 %s\n", doc_message_prefix, r_name, Nachweis_Mark_Red(out));
        return NACHWEIS_RESISTANCE_NEGATIVE;
    }
    if (r < 0.001) {
        if (Diag_Active()) Add_Guard(DIAG_HINT, r_name, r);
        if (out)
            Doc_Printf(out, "%s%s = 0  ê  Nachweis wird nicht geführt %s\n", doc_message_prefix, r_name,
                       Doc_Get_Mark_Violet());
        return NACHWEIS_RESISTANCE_ZERO;
    }
    // A resistance that is not a number passes on: its utilisation is not a
    // number either and fails the check line.
    return NACHWEIS_RESISTANCE_OK;
}

const char *const NACHWEIS_INPUT_REFUSED = "Fehler in den Eingabedaten";

void Nachweis_File_Input_Refused(void) { Diag_Add_Text(DIAG_INPUT_ERROR, NACHWEIS_INPUT_REFUSED); }

bool Nachweis_Is_Input_Refused(const Diag_Rec &rec)
{
    return rec.kind == DIAG_INPUT_ERROR && rec.text == NACHWEIS_INPUT_REFUSED;
}

bool Nachweis_Input_Refused(const Diag_List &list)
{
    return std::any_of(list.records.begin(), list.records.end(), Nachweis_Is_Input_Refused);
}

std::string Nachweis_Case_Verdict_Text(bool ok)
{
    return Diag_Plain_Text(ok ? Doc_Get_Text_Proof_Done() : Doc_Get_Text_Capacity_Not_Ensured());
}

void Nachweis_Print_Case_Verdict(FILE *out, int detail, bool ok)
{
    if (!out || (ok && detail < 1)) return;
    Doc_Add_Space(0.3);
    Doc_Printf(out, "%s╬B%s\n", doc_message_prefix,
               ok ? Doc_Get_Text_Proof_Done() : Doc_Get_Text_Capacity_Not_Ensured());
}

namespace {
std::string final_note; // Nachweis_Set_Final_Note
} // namespace

void Nachweis_Set_Final_Note(const char *text) { final_note = text ? text : ""; }

void Nachweis_Print_Final_Verdict(FILE *out, int detail, double u_max, bool failed, double tolerance_percent)
{
    if (!out) return;
    if (!final_note.empty()) {
        Doc_Add_Space(0.3);
        Doc_Printf(out, "%s%s\n", doc_message_prefix, final_note.c_str());
    }
    if (!Nachweis_Within_Tolerance(u_max, failed, tolerance_percent)) {
        Nachweis_Print_Case_Verdict(out, detail, Nachweis_Case_Ok(u_max, failed));
        return;
    }
    Doc_Add_Space(0.3);
    Doc_Printf(out, "%s╬B%s╬r  (%.0lf%% Toleranz)\n", doc_message_prefix, Doc_Get_Text_Proof_Done(),
               tolerance_percent);
}

void Nachweis_Print_Summary(FILE *out, int detail, double u_max, bool failed)
{
    if (!out) return;
    u_max = Nachweis_Round_U(u_max);
    if (detail >= 1 && u_max > 0.001 && u_max < 999.999) {
        Doc_Add_Space(0.3);
        Doc_Printf(out, "%s%s = ", doc_message_prefix,
                   detail >= 2 ? "╬Hmaximale Ausnutzung U╬\\max╬r╬H" : "maximale Ausnutzung U╬\\max╬r");
        Nachweis_Print_U(out, u_max);
        Doc_Printf(out, "\n");
    }
    Nachweis_Print_Case_Verdict(out, detail, Nachweis_Case_Ok(u_max, failed));
    Doc_Print_EC3_Condition_Hint(out);
}

std::string Nachweis_Format_Text(const char *format, ...)
{
    std::string text;
    va_list args;
    va_start(args, format);
    (void)Util_Vformat_Append(text, format, args);
    va_end(args);
    return text;
}

Nachweis_Outcome_Rec &Nachweis_Add_Outcome(Nachweis_Outcome_List &list, int kind, int from_mode,
                                           std::string line, int mark, std::string tail)
{
    Nachweis_Outcome_Rec &o = list.emplace_back();
    o.kind = kind;
    o.from_mode = from_mode;
    o.line = std::move(line);
    o.mark = mark;
    o.tail = std::move(tail);
    return o;
}

void Nachweis_Add_Box(Nachweis_Outcome_List &list, std::string box, std::string box_title)
{
    Nachweis_Outcome_Rec &o = Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_BOX, 0, "", NACHWEIS_MARK_NONE, "");
    o.box = std::move(box);
    o.box_title = std::move(box_title);
}

std::string Nachweis_Box_Text(const std::string &markup)
{
    const std::string plain = Diag_Plain_Text(markup.c_str());
    std::string box;
    for (const char c : plain) {
        if (c == '¾')
            box += "<=";
        else if (c == '‗')
            box += ">=";
        else if (c == 'ê')
            box += "->";
        else
            box += c;
    }
    return box;
}

void Nachweis_Outcome_Texts(Nachweis_Outcome_Rec &o, int diag_kind, const char *box_lead)
{
    o.filed = true;
    o.entry.kind = diag_kind;
    o.entry.text = Diag_Plain_Text((o.line + o.tail).c_str());
    if (!box_lead) return;
    const size_t lead = std::strlen(box_lead);
    const bool led = o.line.compare(0, lead, box_lead) == 0;
    o.box = Nachweis_Box_Text((led ? o.line.substr(lead) : o.line) + o.tail);
}

void Nachweis_Set_Outcome_Rule(Nachweis_Outcome_Rec &o, const Nachweis_Rule_Rec &rule, double value,
                               const char *relation, double limit)
{
    o.filed = true;
    o.entry = Rule_Entry(Rule_Kind(rule.fails), rule, value, relation, limit);
    o.relation = relation ? relation : "?";
}

namespace {

// The mark of a line as the report prints it, at the place it is printed.
const char *Outcome_Mark(FILE *out, int mark)
{
    switch (mark) {
    case NACHWEIS_MARK_RED:
        return Nachweis_Mark_Red(out);
    case NACHWEIS_MARK_FAILED:
        return Nachweis_Verdict(out, false);
    case NACHWEIS_MARK_OK:
        return Nachweis_Verdict(out, true);
    case NACHWEIS_MARK_VIOLET:
        return Doc_Get_Mark_Violet();
    case NACHWEIS_MARK_EC3:
        doc_ec3_hint_pending = 1;
        return Doc_Get_Verdict_EC3_Condition();
    default:
        return "";
    }
}

} // namespace

void Nachweis_Print_Outcomes(FILE *out, const Nachweis_Outcome_List &list, int mode)
{
    if (!out) return;
    for (const Nachweis_Outcome_Rec &o : list) {
        if (o.from_mode > mode || o.kind == NACHWEIS_OUTCOME_BOX) continue;
        const std::string text = o.line + Outcome_Mark(out, o.mark) + o.tail;
        if (!text.empty()) Doc_Write_Text(out, text.data(), text.size());
    }
}

namespace {

// The boxes shown while a Nachweis_Box_Once_Scope lives.
struct Box_Memory {
    bool active = false;
    std::vector<std::string> shown;
};
Box_Memory &Boxes_Shown(void)
{
    static Box_Memory memory;
    return memory;
}

// Whether the box comes up: not while a scope lives that showed it before,
// or showed it of a part it named; remembered where it comes up.
bool Comes_Up(const std::string &box)
{
    Box_Memory &memory = Boxes_Shown();
    if (!memory.active) return true;
    const std::string of_a_part = ": " + box;
    for (const std::string &shown : memory.shown)
        if (shown == box ||
            (shown.size() > of_a_part.size() &&
             shown.compare(shown.size() - of_a_part.size(), of_a_part.size(), of_a_part) == 0))
            return false;
    memory.shown.push_back(box);
    return true;
}

} // namespace

Nachweis_Box_Once_Scope::Nachweis_Box_Once_Scope() : outermost_(!Boxes_Shown().active)
{
    Boxes_Shown().active = true;
}

Nachweis_Box_Once_Scope::~Nachweis_Box_Once_Scope()
{
    if (!outermost_) return;
    Boxes_Shown().active = false;
    Boxes_Shown().shown.clear();
}

void Nachweis_Show_Outcome_Boxes(const Nachweis_Outcome_List &list)
{
    size_t i = 0;
    while (i < list.size()) {
        const Nachweis_Outcome_Rec &o = list[i++];
        if (o.box.empty()) continue;
        if (o.box_title.empty()) {
            if (Comes_Up(o.box)) PrintMessage(o.box.c_str());
            continue;
        }
        // The boxes of one title that follow, up to the next box of another.
        Init_Message();
        Fill_Message(o.box_title.c_str());
        Fill_Message(o.box.c_str());
        while (i < list.size() && (list[i].box.empty() || list[i].box_title == o.box_title)) {
            if (!list[i].box.empty()) Fill_Message(list[i].box.c_str());
            i++;
        }
        Draw_Message();
    }
}

void Nachweis_File_Outcomes(const Nachweis_Outcome_List &list)
{
    if (!Diag_Active()) return;
    for (const Nachweis_Outcome_Rec &o : list)
        if (o.filed) Diag_Add(o.entry);
}

void Nachweis_Report_Outcomes(FILE *out, const Nachweis_Outcome_List &list, int mode, int boxes)
{
    Nachweis_File_Outcomes(list);
    Nachweis_Print_Outcomes(out, list, mode);
    if (boxes) Nachweis_Show_Outcome_Boxes(list);
}
