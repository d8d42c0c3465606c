// The verification kit: utilisation rounding, check lines, guards, maxima and
// the summary of a case.
#include "output/nachweis.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

#include "output/olidoc.h"
#include "output/olimark.h"
#include "output/textfmt.h"

namespace {

// The text of a line, kept from line to line so that a line costs no
// allocation (a line begun while another is being put together, which
// nothing does today, takes a text of its own).
std::string kit_line;

// The value formats of check lines are nearly all "%.<digit>lf" and a unit:
// the unit (from the format), or null for any other format.
const char *Fixed_Format_Unit(const char *f)
{
    if (f[0] != '%' || f[1] != '.' || f[2] < '0' || f[2] > '9') return nullptr;
    const char *unit = f[3] == 'f' ? f + 4 : f[3] == 'l' && f[4] == 'f' ? f + 5 : nullptr;
    return unit && !std::strchr(unit, '%') ? unit : nullptr;
}

// Copies the n bytes of a text: one of up to 32 bytes (the names, marks and
// units of a line) by two overlapping moves of a word size, a longer one by
// memcpy. Reads and writes only the n bytes.
inline void Copy_Text(char *to, const char *from, size_t n)
{
    auto move = [](char *t, const char *f, auto word) {
        std::memcpy(&word, f, sizeof word);
        std::memcpy(t, &word, sizeof word);
    };
    if (n >= 16 && n <= 32) {
        move(to, from, __uint128_t{});
        move(to + n - 16, from + n - 16, __uint128_t{});
    } else if (n >= 8 && n < 16) {
        move(to, from, uint64_t{});
        move(to + n - 8, from + n - 8, uint64_t{});
    } else if (n >= 4 && n < 8) {
        move(to, from, uint32_t{});
        move(to + n - 4, from + n - 4, uint32_t{});
    } else if (n > 0 && n < 4) { // bytes 0, n / 2 and n - 1 cover all of 1 to 3
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    } else if (n > 32) {
        std::memcpy(to, from, n);
    }
}

// A line put together in a buffer of the caller's that has been checked to
// hold the whole line (Nachweis_Print_Check measures its pieces first).
struct Line_Buffer {
    char *end;
    void append(const char *text, size_t n)
    {
        Copy_Text(end, text, n);
        end += n;
    }
    // The fixed-decimals text of a value, formatted in place (the buffer
    // holds UTIL_FIXED_MAX bytes for it).
    void append_fixed(double value, int decimals) { end += Util_Format_Fixed(end, value, decimals); }
};

// The length of a text; most texts of a line are a few bytes long.
inline size_t Text_Length(const char *t)
{
    if (!t[0]) return 0;
    if (!t[1]) return 1;
    if (!t[2]) return 2;
    return 2 + std::strlen(t + 2);
}

// A text of a line with its length.
struct Piece {
    const char *text;
    size_t size;
    explicit Piece(const char *t) : text(t), size(Text_Length(t)) {}
};

// The texts of a check line, measured once.
struct Check_Pieces {
    Piece lead, e_name, e_sign, r_name, u_name, u_sign, verdict;
    const char *units[2];
    size_t unit_sizes[2];
    // Bytes of the line but for its three numbers.
    size_t Size() const
    {
        return lead.size + e_name.size + e_sign.size + r_name.size + u_name.size + u_sign.size +
               verdict.size + unit_sizes[0] + unit_sizes[1] + 1 + 3 + 2 + 2 + 3 + 5 + 3 + 2 + 5 + 1;
    }
};

void Append_Fixed(std::string &line, double value, int decimals)
{
    char number[UTIL_FIXED_MAX];
    line.append(number, static_cast<size_t>(Util_Format_Fixed(number, value, decimals)));
}
void Append_Fixed(Line_Buffer &line, double value, int decimals) { line.append_fixed(value, decimals); }

void Append_Text(std::string &line, const Piece &text) { line.append(text.text, text.size); }
void Append_Text(Line_Buffer &line, const Piece &text) { line.append(text.text, text.size); }

// Appends a value by its format; a format that cannot be formatted leaves
// its piece out, as Doc_Printf leaves out a text it cannot format. A format
// with a unit (unit is Fixed_Format_Unit(format)) takes the fixed-decimals
// routine of the formatter directly; every other one needs the text line.
template <typename Text>
void Append_Value(Text &line, const char *format, const char *unit, size_t unit_size, double value)
{
    if (unit) {
        Append_Fixed(line, value, format[2] - '0');
        line.append(unit, unit_size);
        return;
    }
    if constexpr (std::is_same_v<Text, std::string>) {
        const size_t size = line.size();
        if (Util_Format_Append(line, format, value) != 0) line.resize(size);
    }
}

// The text of Nachweis_Print_U.
// sign: Doc_Get_Relation_Symbol_Le(u, 1), verdict: Nachweis_Verdict.
template <typename Text>
void Append_U(Text &line, double u, const Piece &sign, const Piece &verdict)
{
    Append_Fixed(line, u, 3);
    line.append("  ", 2);
    Append_Text(line, sign);
    line.append("  1  ", 5);
    Append_Text(line, verdict);
}

// Puts a line together with build(line) behind the blank the writer puts
// before a line and writes it with one call.
template <typename Build>
void Write_Line(FILE *out, Build build)
{
    std::string line = std::move(kit_line);
    line.assign(1, ' ');
    try {
        build(line);
        Doc_Write_Blank_Text(out, line.data(), line.size() - 1);
    } catch (const std::bad_alloc &) {
        // Memory ran out: the line is lost, as a failed write loses it.
    }
    kit_line = std::move(line);
}

// The text of a check line, without its line end.
// The units are those of the line's formats (Fixed_Format_Unit).
template <typename Text>
void Append_Check(Text &text, const Nachweis_Line_Rec &line, const Check_Pieces &p, double e, double r,
                  double u)
{
    Append_Text(text, p.lead);
    Append_Text(text, p.e_name);
    text.append(" = ", 3);
    Append_Value(text, line.e_format, p.units[0], p.unit_sizes[0], e * line.e_scale);
    text.append("  ", 2);
    Append_Text(text, p.e_sign);
    text.append("  ", 2);
    Append_Text(text, p.r_name);
    text.append(" = ", 3);
    Append_Value(text, line.r_format, p.units[1], p.unit_sizes[1], r * line.r_scale);
    text.append("  ê  ", 5);
    Append_Text(text, p.u_name);
    text.append(" = ", 3);
    Append_U(text, u, p.u_sign, p.verdict);
}

} // namespace

double Nachweis_Round_U(double u) { return (u > 1.0 && u < NACHWEIS_U_ROUND_LIMIT) ? 1.0 : u; }

bool Nachweis_U_Ok(double u) { return std::isfinite(u) && u <= 1.0; }

bool Nachweis_U_Failed(double u) { return !std::isfinite(u) || u < -0.001; }

double Nachweis_Max_U(double current, double u)
{
    if (!std::isfinite(current)) return current;
    if (!std::isfinite(u)) return u;
    return u > current ? u : current;
}

double Nachweis_Max_Case(double current, double u)
{
    if (Nachweis_U_Failed(current)) return current;
    if (Nachweis_U_Failed(u)) return u;
    return u > current ? u : current;
}

bool Nachweis_Case_Ok(double u_max, bool failed) { return !failed && u_max >= -0.001 && u_max <= 1.0; }

const char *Nachweis_Verdict(FILE *out, bool ok)
{
    if (!out) return "";
    return ok ? Doc_Get_Verdict_Ok() : Doc_Get_Verdict_Not_Ok();
}

void Nachweis_Print_U(FILE *out, double u) { Nachweis_Print_U(out, u, Nachweis_U_Ok(u)); }

void Nachweis_Print_U(FILE *out, double u, bool ok)
{
    if (!out) return;
    const Piece sign(Doc_Get_Relation_Symbol_Le((float)u, 1.0f)), verdict(Nachweis_Verdict(out, ok));
    Write_Line(out, [&](std::string &line) { Append_U(line, u, sign, verdict); });
}

double Nachweis_Print_Check(FILE *out, const Nachweis_Line_Rec &line, double e, double r)
{
    const double u = Nachweis_Round_U(e / r);
    if (!out) return u;
    // The whole line in one text, written with one call: of fixed-decimal
    // formats in a buffer here when it holds the line, of any other in the
    // kit's text line.
    char buffer[2048];
    // Both values of a line mostly take the same format.
    const char *const e_unit = Fixed_Format_Unit(line.e_format);
    const char *const r_unit = line.r_format == line.e_format ? e_unit : Fixed_Format_Unit(line.r_format);
    const size_t e_unit_size = e_unit ? Text_Length(e_unit) : 0;
    const Check_Pieces pieces{Piece(line.lead ? line.lead : doc_message_prefix),
                              Piece(line.e_name),
                              Piece(Doc_Get_Relation_Symbol_Le((float)e, (float)r)),
                              Piece(line.r_name),
                              Piece(line.u_name),
                              Piece(Doc_Get_Relation_Symbol_Le((float)u, 1.0f)),
                              Piece(Nachweis_Verdict(out, Nachweis_U_Ok(u))),
                              {e_unit, r_unit},
                              {e_unit_size, r_unit == e_unit ? e_unit_size
                                            : r_unit         ? Text_Length(r_unit)
                                                             : 0}};
    if (e_unit && r_unit && pieces.Size() + 3 * UTIL_FIXED_MAX <= sizeof buffer) {
        Line_Buffer text{buffer};
        text.append(" ", 1);
        Append_Check(text, line, pieces, e, r, u);
        text.append("\n", 1);
        Doc_Write_Blank_Text(out, buffer, static_cast<size_t>(text.end - buffer) - 1);
        return u;
    }
    Write_Line(out, [&](std::string &text) {
        Append_Check(text, line, pieces, e, r, u);
        text += '\n';
    });
    return u;
}

int Nachweis_Guard_Resistance(FILE *out, const char *r_name, double r)
{
    if (r < -0.001) {
        if (out) Doc_Printf(out, "%s╬HFehler╬r: %s < 0 %s\n", doc_message_prefix, r_name, Doc_Get_Mark_Red());
        return NACHWEIS_RESISTANCE_NEGATIVE;
    }
    if (r < 0.001) {
        if (out)
            Doc_Printf(out, "%s%s = 0  ê  Nachweis wird nicht geführt %s\n", doc_message_prefix, r_name,
                       Doc_Get_Mark_Violet());
        return NACHWEIS_RESISTANCE_ZERO;
    }
    // A resistance that is not a number passes on: its utilisation is not a
    // number either and fails the check line.
    return NACHWEIS_RESISTANCE_OK;
}

void Nachweis_Print_Case_Verdict(FILE *out, int detail, bool ok)
{
    if (!out || (ok && detail < 1)) return;
    Doc_Add_Space(0.3);
    Doc_Printf(out, "%s╬B%s\n", doc_message_prefix,
               ok ? Doc_Get_Text_Proof_Done() : Doc_Get_Text_Capacity_Not_Ensured());
}

void Nachweis_Print_Summary(FILE *out, int detail, double u_max, bool failed)
{
    if (!out) return;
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
