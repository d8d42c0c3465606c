// The verification kit: utilisation rounding, check lines, guards, maxima and
// the summary of a case.
#include "output/nachweis.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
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

void Append_Fixed(std::string &line, double value, int decimals)
{
    char number[UTIL_FIXED_MAX];
    line.append(number, static_cast<size_t>(Util_Format_Fixed(number, value, decimals)));
}

void Append_Text(std::string &line, const Piece &text) { line.append(text.text, text.size); }

// Appends a value by its format; a format that cannot be formatted leaves
// its piece out, as Doc_Printf leaves out a text it cannot format.
void Append_Value(std::string &line, const char *format, double value)
{
    if (const char *unit = Fixed_Format_Unit(format)) {
        Append_Fixed(line, value, format[2] - '0');
        line.append(unit);
        return;
    }
    const size_t size = line.size();
    if (Util_Format_Append(line, format, value) != 0) line.resize(size);
}

// The text of Nachweis_Print_U.
// sign: Doc_Get_Relation_Symbol_Le(u, 1), verdict: Nachweis_Verdict.
void Append_U(std::string &line, double u, const Piece &sign, const Piece &verdict)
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

// The texts a check line is made of but for its numbers.
enum { T_LEAD, T_E_NAME, T_E_FORMAT, T_R_NAME, T_R_FORMAT, T_U_NAME, T_E_SIGN, T_U_SIGN, T_VERDICT, T_COUNT };
struct Line_Texts {
    const char *text[T_COUNT];
};

// The text of a check line, without its line end, by the line's formats.
void Append_Check(std::string &text, const Line_Texts &t, double e, double r, double u)
{
    const auto piece = [&t](int i) { return Piece(t.text[i]); };
    Append_Text(text, piece(T_LEAD));
    Append_Text(text, piece(T_E_NAME));
    text.append(" = ", 3);
    Append_Value(text, t.text[T_E_FORMAT], e);
    text.append("  ", 2);
    Append_Text(text, piece(T_E_SIGN));
    text.append("  ", 2);
    Append_Text(text, piece(T_R_NAME));
    text.append(" = ", 3);
    Append_Value(text, t.text[T_R_FORMAT], r);
    text.append("  ê  ", 5);
    Append_Text(text, piece(T_U_NAME));
    text.append(" = ", 3);
    Append_U(text, u, piece(T_U_SIGN), piece(T_VERDICT));
}

// A text is the same as one kept of size bytes: compared up to the first
// difference, so that no byte behind the end of either is read; a short one
// here, a longer one by the library.
inline bool Same_Text(const char *text, const char *kept, size_t size)
{
    if (size >= 4) return std::strcmp(text, kept) == 0;
    for (size_t i = 0; i < size; i++)
        if (text[i] != kept[i]) return false;
    return text[size] == '\0';
}

// The frame of a check line of fixed-decimal values: everything but the
// action and the utilisation, in the three pieces around them (the
// resistance is printed in the middle one). A report prints a few kinds of
// lines over and over (the lines of a combination, each kind with names of
// its own, then those of the next combination with the same names and
// resistances), so a frame is kept with copies of the texts and the
// resistance it was made of, and serves again while all of them are the
// same. Texts are compared by their contents: a caller's name may be built
// anew at the address of another.
enum { FRAME_TEXTS = 256, FRAME_PIECES = 448, FRAME_COUNT = 4 };
struct Line_Frame {
    uintptr_t e_name_address; // where the frame is looked for
    uint64_t r_bits;          // the resistance as printed (scaled), bit by bit
    const char *e_sign, *u_sign, *verdict;
    int e_decimals;
    bool same_formats; // the action's and the resistance's formats are one text
    bool one_line;     // no line feed but the last
    uint16_t text_at[T_COUNT], text_size[T_COUNT];
    uint16_t piece_at[3], piece_size[3];
    char texts[FRAME_TEXTS];
    char pieces[FRAME_PIECES + 64]; // read in steps of 64 bytes
};
Line_Frame frames[FRAME_COUNT];
int frame_next = 0; // the frame made anew next when none serves

// The signs and verdicts of a line are literals of the mark texts (olimark)
// and compared by their addresses; every other text by its contents.
bool Frame_Serves(const Line_Frame &f, const Line_Texts &t, uint64_t r_bits)
{
    if (f.r_bits != r_bits || f.e_sign != t.text[T_E_SIGN] || f.u_sign != t.text[T_U_SIGN] ||
        f.verdict != t.text[T_VERDICT])
        return false;
    auto same = [&](int i) { return Same_Text(t.text[i], f.texts + f.text_at[i], f.text_size[i]); };
    if (!same(T_LEAD) || !same(T_U_NAME) || !same(T_E_NAME) || !same(T_R_NAME) || !same(T_E_FORMAT))
        return false;
    if (f.same_formats && t.text[T_R_FORMAT] == t.text[T_E_FORMAT]) return true;
    return same(T_R_FORMAT);
}

// Makes the frame of a line; false when its formats are not of fixed
// decimals or its texts do not fit (the line is then put together as a
// text of its own).
bool Frame_Make(Line_Frame &f, const Line_Texts &t, double r, uint64_t r_bits)
{
    const char *const e_unit = Fixed_Format_Unit(t.text[T_E_FORMAT]);
    const char *const r_unit = Fixed_Format_Unit(t.text[T_R_FORMAT]);
    if (!e_unit || !r_unit) return false;
    size_t sizes[T_COUNT], total = 0;
    for (int i = 0; i < T_COUNT; i++) total += (sizes[i] = std::strlen(t.text[i])) + 1;
    if (total > FRAME_TEXTS) return false;
    char r_text[UTIL_FIXED_MAX];
    const size_t r_size = static_cast<size_t>(Util_Format_Fixed(r_text, r, t.text[T_R_FORMAT][2] - '0'));
    const size_t e_unit_size = std::strlen(e_unit), r_unit_size = std::strlen(r_unit);
    const size_t pieces_size = sizes[T_LEAD] + sizes[T_E_NAME] + 3 + e_unit_size + 2 + sizes[T_E_SIGN] + 2 +
                               sizes[T_R_NAME] + 3 + r_size + r_unit_size + 5 + sizes[T_U_NAME] + 3 + 2 +
                               sizes[T_U_SIGN] + 5 + sizes[T_VERDICT] + 1;
    if (pieces_size > FRAME_PIECES) return false;

    size_t at = 0;
    for (int i = 0; i < T_COUNT; i++) {
        std::memcpy(f.texts + at, t.text[i], sizes[i] + 1);
        f.text_at[i] = static_cast<uint16_t>(at);
        f.text_size[i] = static_cast<uint16_t>(sizes[i]);
        at += sizes[i] + 1;
    }
    char *p = f.pieces;
    auto put = [&p](const char *text, size_t size) {
        std::memcpy(p, text, size);
        p += size;
    };
    auto end_piece = [&](int k, const char *begin) {
        f.piece_at[k] = static_cast<uint16_t>(begin - f.pieces);
        f.piece_size[k] = static_cast<uint16_t>(p - begin);
    };
    char *begin = p;
    put(t.text[T_LEAD], sizes[T_LEAD]);
    put(t.text[T_E_NAME], sizes[T_E_NAME]);
    put(" = ", 3);
    end_piece(0, begin);
    begin = p;
    put(e_unit, e_unit_size);
    put("  ", 2);
    put(t.text[T_E_SIGN], sizes[T_E_SIGN]);
    put("  ", 2);
    put(t.text[T_R_NAME], sizes[T_R_NAME]);
    put(" = ", 3);
    put(r_text, r_size);
    put(r_unit, r_unit_size);
    put("  ê  ", 5);
    put(t.text[T_U_NAME], sizes[T_U_NAME]);
    put(" = ", 3);
    end_piece(1, begin);
    begin = p;
    put("  ", 2);
    put(t.text[T_U_SIGN], sizes[T_U_SIGN]);
    put("  1  ", 5);
    put(t.text[T_VERDICT], sizes[T_VERDICT]);
    put("\n", 1);
    end_piece(2, begin);

    f.e_name_address = reinterpret_cast<uintptr_t>(t.text[T_E_NAME]);
    f.r_bits = r_bits;
    f.e_sign = t.text[T_E_SIGN];
    f.u_sign = t.text[T_U_SIGN];
    f.verdict = t.text[T_VERDICT];
    f.e_decimals = t.text[T_E_FORMAT][2] - '0';
    f.same_formats = std::strcmp(t.text[T_E_FORMAT], t.text[T_R_FORMAT]) == 0;
    f.one_line = !std::memchr(f.pieces, '\n', pieces_size - 1);
    return true;
}

// The kept frame of a line, made anew when none serves; null when the line
// takes no frame.
const Line_Frame *Frame_Of(const Line_Texts &t, double r)
{
    uint64_t r_bits;
    std::memcpy(&r_bits, &r, sizeof r_bits);
    const uintptr_t address = reinterpret_cast<uintptr_t>(t.text[T_E_NAME]);
    for (const Line_Frame &f : frames)
        if (f.e_name_address == address && Frame_Serves(f, t, r_bits)) return &f;
    Line_Frame &f = frames[frame_next];
    if (!Frame_Make(f, t, r, r_bits)) return nullptr;
    frame_next = (frame_next + 1) % FRAME_COUNT;
    return &f;
}

// Copies a piece of a frame in steps of 64 bytes: the frame and the line
// have room behind their texts.
inline char *Put_Piece(char *to, const Line_Frame &f, int k)
{
    const char *from = f.pieces + f.piece_at[k];
    const size_t size = f.piece_size[k];
    size_t i = 0;
    do std::memcpy(to + i, from + i, 64);
    while ((i += 64) < size);
    return to + size;
}

// The text of the action last printed: the lines of a combination mostly
// print the same action one after the other.
struct Kept_Number {
    uint64_t bits = 0;
    int decimals = -1;
    int size = 0;
    char text[32] = {};
};
Kept_Number last_action;

// Writes the fixed-decimals text of the action into out (which has room for
// UTIL_FIXED_MAX bytes); its length.
inline int Put_Action(char *out, double value, int decimals)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Kept_Number &k = last_action;
    if (k.bits == bits && k.decimals == decimals) {
        std::memcpy(out, k.text, sizeof k.text);
        return k.size;
    }
    const int n = Util_Format_Fixed(out, value, decimals);
    if (n < static_cast<int>(sizeof k.text)) {
        std::memcpy(k.text, out, sizeof k.text);
        k.bits = bits;
        k.decimals = decimals;
        k.size = n;
    }
    return n;
}

} // namespace

double Nachweis_Round_U(double u) { return (u > 1.0 && u < NACHWEIS_U_ROUND_LIMIT) ? 1.0 : u; }

bool Nachweis_U_Ok(double u) { return std::isfinite(u) && u <= 1.0; }

double Nachweis_Max_U(double current, double u)
{
    if (!std::isfinite(current)) return current;
    if (!std::isfinite(u)) return u;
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
    const Line_Texts texts{
        {line.lead ? line.lead : doc_message_prefix, line.e_name, line.e_format, line.r_name, line.r_format,
         line.u_name, Doc_Get_Relation_Symbol_Le((float)e, (float)r),
         Doc_Get_Relation_Symbol_Le((float)u, 1.0f), Nachweis_Verdict(out, Nachweis_U_Ok(u))}};
    const double e_value = e * line.e_scale, r_value = r * line.r_scale;
    if (const Line_Frame *f = Frame_Of(texts, r_value)) {
        // The line in one buffer: the frame's pieces and two numbers.
        char buffer[1 + FRAME_PIECES + 2 * UTIL_FIXED_MAX + 128];
        char *p = buffer;
        *p++ = ' ';
        p = Put_Piece(p, *f, 0);
        p += Put_Action(p, e_value, f->e_decimals);
        p = Put_Piece(p, *f, 1);
        p += Util_Format_Fixed(p, u, 3);
        p = Put_Piece(p, *f, 2);
        const size_t size = static_cast<size_t>(p - buffer) - 1;
        if (f->one_line)
            Doc_Write_Blank_Line(out, buffer, size);
        else
            Doc_Write_Blank_Text(out, buffer, size);
        return u;
    }
    Write_Line(out, [&](std::string &text) {
        Append_Check(text, texts, e_value, r_value, u);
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
