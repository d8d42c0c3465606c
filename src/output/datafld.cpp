// Helpers of the data files: version check, text fields, quoted texts and
// line- and keyword-oriented readers.
#include "output/datafld.h"

#include "platform/kiv.h"
#include "platform/quorwin.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const int quote_open = static_cast<unsigned char>('«');
const int quote_close = static_cast<unsigned char>('»');

// The answer of a question about a character for every byte, looked up:
// the readers ask theirs of every character they read.
template <bool (*Answer)(int)>
struct Byte_Table {
    bool of[256];
    constexpr Byte_Table() : of()
    {
        for (int c = 0; c < 256; c++) of[c] = Answer(c);
    }
};

// White space as isspace tells it in the "C" locale, the one the program runs in.
constexpr bool Space_Character(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr Byte_Table<Space_Character> space_table;
// c is a character (of either sign) or EOF, which is no white space.
bool Is_Space(int c) { return space_table.of[static_cast<unsigned char>(c)]; }

// The next character with "\r\n" read as "\n".
int Get_Char(FILE *stream)
{
    int c = std::fgetc(stream);
    if (c == '\r') {
        int d = std::fgetc(stream);
        if (d == '\n') return '\n';
        if (d != EOF) std::ungetc(d, stream);
    }
    return c;
}

} // namespace

int Util_Check_File_Version(int file_version, int program_version, int kind)
{
    if (file_version <= program_version) return 1;
    Util_Warn_Newer_File(kind);
    return 0;
}

void Util_Warn_Newer_File(int kind)
{
    if (kind == FILE_VERSION_SILENT || refresh_mode) return;
    if (kind == FILE_VERSION_INPUT)
        PrintMessage("!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                     "Bitte aktualisieren Sie das Programm.");
    else
        PrintMessage("!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
                     "Bitte fordern Sie eine neue Programmversion an.");
}

// ---------------------------------------------------------------------------
// Numbers

namespace {

constexpr bool Is_Digit(int c) { return c >= '0' && c <= '9'; }

// A character that, right after a number, shows the token is something else
// (a decimal comma included: "1,5" is not the number 1). Letters and digits
// as isalnum tells them in the "C" locale.
constexpr bool Token_Character(int c)
{
    const unsigned lower = static_cast<unsigned>(c) | 0x20u;
    return Is_Digit(c) || (lower >= 'a' && lower <= 'z') || c == '.' || c == ',' || c == '_' || c == '+' ||
           c == '-';
}

constexpr Byte_Table<Token_Character> token_table;

// c is a byte or EOF.
bool Continues_Token(int c) { return c >= 0 && c < 256 && token_table.of[c]; }

#if FLT_EVAL_METHOD != 0
#error "the decimal reader needs double arithmetic in double precision"
#endif

// The powers of ten a double holds exactly.
const double exact_pow10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The digits of a decimal as one integer and the power of ten that scales it.
struct Decimal_Digits {
    uint64_t integer = 0;
    int significant = 0; // digits of the integer, leading zeros not counted
    bool too_long = false;
    int scale = 0; // value = integer * 10^scale, before the exponent
};

void Take_Digit(Decimal_Digits &d, int digit)
{
    if (d.significant == 0 && digit == 0) return;
    if (d.significant < 19) {
        d.integer = d.integer * 10 + static_cast<uint64_t>(digit);
        d.significant++;
    } else {
        d.too_long = true;
    }
}

// The double nearest to integer * 10^power when one exact operation gives it
// (the integer and the power of ten both exact doubles: one division or
// multiplication rounds once, to nearest, as strtod rounds); false otherwise.
[[nodiscard]] bool Exact_Double(uint64_t integer, int power, double &v)
{
    if (integer > (1ull << 53) || power < -22 || power > 22) return false;
    const double m = static_cast<double>(integer);
    v = power < 0 ? m / exact_pow10[-power] : m * exact_pow10[power];
    return true;
}

} // namespace

namespace {

// The plain decimals of data files ("12.500000", "-3"): a sign, at most 19
// digits with or without a point, no exponent. Their digits make an integer
// below 10^19 (leading zeros add nothing), and the value is that integer
// scaled by one exact operation. The characters of a token are taken one by
// one, as a text holds them or as a stream gives them; a token of any other
// shape is left to the full reader below.
class Plain_Decimal {
public:
    void Take(int c)
    {
        if (Is_Digit(c)) {
            integer_ = integer_ * 10 + static_cast<uint64_t>(c - '0'); // wraps past 19 digits, refused
            digits_++;
            if (point_) decimals_++;
        } else if (c == '.' && !point_) {
            point_ = true;
        } else if ((c == '+' || c == '-') && taken_ == 0) {
            negative_ = c == '-';
        } else {
            plain_ = false;
        }
        taken_++;
    }
    // True and the value when every character taken was of a plain decimal.
    [[nodiscard]] bool Value(double *value) const
    {
        double v;
        if (!plain_ || digits_ == 0 || digits_ > 19 || !Exact_Double(integer_, -decimals_, v)) return false;
        *value = negative_ ? -v : v;
        return true;
    }

private:
    uint64_t integer_ = 0;
    int digits_ = 0, decimals_ = 0, taken_ = 0;
    bool negative_ = false, point_ = false, plain_ = true;
};

// The plain decimal that stands as a whole token at p, and *end after it.
[[nodiscard]] bool Parse_Plain(const char *p, const char **end, double *value)
{
    Plain_Decimal plain;
    for (; Continues_Token(static_cast<unsigned char>(*p)); p++) plain.Take(*p);
    if (!plain.Value(value)) return false;
    if (end) *end = p;
    return true;
}

} // namespace

int Util_Parse_Finite(const char *text, const char **end, double *value)
{
    if (!text || !value) return 1;
    const char *p = text;
    while (Is_Space(*p)) p++;
    if (Parse_Plain(p, end, value)) return 0;
    const char *start = p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') p++;
    Decimal_Digits d;
    int digits = 0;
    for (; Is_Digit(*p); p++, digits++) Take_Digit(d, *p - '0');
    if (*p == '.') {
        p++;
        for (; Is_Digit(*p); p++, digits++) {
            if (d.significant < 19) d.scale--;
            Take_Digit(d, *p - '0');
        }
    }
    if (digits == 0) return 1;
    int exponent = 0;
    bool exponent_large = false;
    if (*p == 'e' || *p == 'E') {
        const char *q = p + 1;
        const bool exponent_negative = *q == '-';
        if (*q == '+' || *q == '-') q++;
        if (!Is_Digit(*q)) return 1;
        for (; Is_Digit(*q); q++) {
            if (exponent < 10000)
                exponent = exponent * 10 + (*q - '0');
            else
                exponent_large = true;
        }
        if (exponent_negative) exponent = -exponent;
        p = q;
    }
    if (Continues_Token(static_cast<unsigned char>(*p))) return 1;
    // The plain decimals of data files ("12.500000", "-3") are exact in one
    // operation; every other number is read by strtod, which reads exactly
    // the digits checked above (what follows them cannot continue a number):
    // a finite double or, beyond the range, an infinity.
    double v;
    if (!d.too_long && !exponent_large && Exact_Double(d.integer, d.scale + exponent, v)) {
        v = negative ? -v : v;
    } else {
        char *number_end = nullptr;
        v = std::strtod(start, &number_end);
        if (number_end != p) return 1;
    }
    if (!std::isfinite(v)) return 1;
    *value = v;
    if (end) *end = p;
    return 0;
}

namespace {

// Util_Read_Finite after the null checks: the token gathered character by
// character, then parsed as a text.
[[nodiscard]] int Read_Finite_Token(FILE *stream, double *value)
{
    int c;
    do c = getc_unlocked(stream);
    while (c != EOF && Is_Space(c));
    // A word (a keyword line, a name) is no number and is left where it stands;
    // what begins like a number, "nan" or "inf" is read as one token.
    const bool numeric_start =
        Is_Digit(c) || c == '+' || c == '-' || c == '.' || c == 'n' || c == 'N' || c == 'i' || c == 'I';
    if (!numeric_start) {
        if (c != EOF) std::ungetc(c, stream);
        return 1;
    }
    // The whole token, up to white space or a character no number holds; a
    // number of more than 500 characters is no number of a data file.
    // A plain decimal, the numbers of data files, is read on the way; any
    // other token is parsed as a text.
    char token[502];
    size_t size = 0;
    Plain_Decimal plain;
    while (c != EOF && Continues_Token(c) && size <= 500) {
        token[size++] = static_cast<char>(c);
        plain.Take(c);
        c = getc_unlocked(stream);
    }
    if (c != EOF) std::ungetc(c, stream);
    if (size == 0) return 1;
    if (size > 500) return 2;
    if (plain.Value(value)) return 0;
    token[size] = '\0';
    const char *end = nullptr;
    return Util_Parse_Finite(token, &end, value) != 0 ? 2 : 0;
}

} // namespace

int Util_Read_Finite(FILE *stream, double *value)
{
    if (!stream || !value) return 1;
    return Read_Finite_Token(stream, value);
}

int Util_Read_Finites(FILE *stream, double *values, int count)
{
    if (!stream || !values) return 0;
    int n = 0;
    while (n < count && Read_Finite_Token(stream, &values[n]) == 0) n++;
    return n;
}

int Util_Read_Literal(FILE *stream, const char *text)
{
    if (!stream || !text) return 0;
    for (const char *t = text; *t; t++) {
        const int c = getc_unlocked(stream);
        if (c != static_cast<unsigned char>(*t)) {
            if (c != EOF) std::ungetc(c, stream);
            return 0;
        }
    }
    return 1;
}

int Util_Read_Int(FILE *stream, int *value)
{
    if (!stream || !value) return 1;
    // As "%d" reads: white space, a sign, then every digit. A number beyond
    // an int is read and refused.
    int c;
    do c = getc_unlocked(stream);
    while (Is_Space(c));
    const bool negative = c == '-';
    if (c == '-' || c == '+') c = getc_unlocked(stream);
    if (!Is_Digit(c)) {
        if (c != EOF) std::ungetc(c, stream);
        return 1;
    }
    // The magnitude, held at one beyond the largest an int allows.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long m = 0;
    for (; Is_Digit(c); c = getc_unlocked(stream)) m = std::min(m * 10 + (c - '0'), limit + 1);
    if (c != EOF) std::ungetc(c, stream);
    if (m > limit) return 2;
    *value = static_cast<int>(negative ? -m : m);
    return 0;
}

// ---------------------------------------------------------------------------
// Text fields

int Util_Convert_Tilde_To_Blank(char *text)
{
    if (!text) return 0;
    // A counted loop of plain selections, which the compiler turns into
    // vector code; whether anything else is there is asked apart.
    const size_t n = std::strlen(text);
    const bool other = std::strspn(text, "~") < n;
    for (size_t i = 0; i < n; i++) {
        const char c = text[i];
        text[i] = c == '~' ? ' ' : c;
    }
    return other ? 1 : 0;
}

int Util_Convert_Blank_To_Tilde(char *text)
{
    if (!text) return 0;
    for (char *p = text; *p; p++)
        if (*p == ' ') *p = '~';
    return 1;
}

int Util_Trim_Blanks(char *text)
{
    if (!text || !*text) return 0;
    size_t end = std::strlen(text);
    // Names are padded with many blanks: eight at a time, then one by one.
    const uint64_t blanks = 0x2020202020202020ull;
    for (uint64_t word; end >= 8 && (std::memcpy(&word, text + end - 8, 8), word == blanks);) end -= 8;
    while (end > 0 && text[end - 1] == ' ') end--;
    size_t start = 0;
    while (start < end && text[start] == ' ') start++;
    if (start > 0) std::memmove(text, text + start, end - start);
    text[end - start] = '\0';
    return 1;
}

int Util_Remove_Blanks(char *text)
{
    if (!text) return 0;
    Util_Trim_Blanks(text);
    if (!*text) return 0;
    char *out = text;
    for (const char *p = text; *p; p++)
        if (*p != ' ') *out++ = *p;
    *out = '\0';
    return 1;
}

int Util_Pad_Blanks(char *buffer, int width)
{
    if (!buffer) return 0;
    if (width < 1) return 1;
    size_t target = static_cast<size_t>(width - 1);
    size_t len = strnlen(buffer, target);
    for (size_t i = len; i < target; i++) buffer[i] = ' ';
    buffer[target] = '\0';
    return 1;
}

void Util_Convert_To_Upper(char *text)
{
    if (!text) return;
    for (char *p = text; *p; p++)
        if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
}

int Util_Trim_Space(char *text, int flags)
{
    if (!text || !*text) return 0;
    size_t len = std::strlen(text);
    if (flags & 2)
        while (len > 0 && Is_Space(text[len - 1])) text[--len] = '\0';
    if (flags & 1) {
        size_t start = 0;
        while (start < len && Is_Space(text[start])) start++;
        if (start > 0) {
            std::memmove(text, text + start, len - start + 1);
            len -= start;
        }
    }
    return static_cast<int>(len);
}

int Util_Copy_Trim_Pad(const char *source, char *target, int size, int flags)
{
    if (!target || size <= 0) return 0;
    if (!source) source = "";
    size_t max = static_cast<size_t>(size - 1);
    size_t len = strnlen(source, max);
    std::memmove(target, source, len);
    target[len] = '\0';
    if (flags & 3) len = static_cast<size_t>(Util_Trim_Space(target, flags & 3));
    if (flags & 4) {
        for (size_t i = len; i < max; i++) target[i] = ' ';
        target[max] = '\0';
        len = max;
    }
    return static_cast<int>(len);
}

// ---------------------------------------------------------------------------
// Stream readers and writers

int Util_Skip_White(FILE *stream)
{
    if (!stream) return EOF;
    int c;
    do c = std::fgetc(stream);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    return c;
}

int Util_Read_Quoted(FILE *stream, char *buffer)
{
    if (!buffer) return 0;
    buffer[0] = '\0';
    if (!stream) return 0;
    if (Util_Skip_White(stream) != quote_open) return 0;
    int len = 0;
    for (int read = 0; read < 100; read++) {
        int c = std::fgetc(stream);
        if (c == EOF || c == quote_close) break;
        if (len < 99) buffer[len++] = static_cast<char>(c);
    }
    buffer[len] = '\0';
    return len;
}

int Util_Write_Quoted(FILE *stream, const char *text)
{
    if (!stream) return 1;
    return std::fprintf(stream, "«%s»", text ? text : "") < 0 ? 1 : 0;
}

int Util_Read_Delimited(FILE *stream, char *buffer, int size, int open_char, int close_char)
{
    if (!stream || !buffer || size <= 0) return -1;
    buffer[0] = '\0';
    // White space skipped, then the opening character taken (whatever it is).
    int first;
    do first = std::fgetc(stream);
    while (Is_Space(first));
    if (first == EOF || first != (open_char & 0xff)) return 0;
    int len = 0;
    int c;
    while ((c = std::fgetc(stream)) != EOF && c != (close_char & 0xff))
        if (len < size - 1) buffer[len++] = static_cast<char>(c);
    buffer[len] = '\0';
    return len;
}

int Util_Write_Delimited(FILE *stream, const char *text, int open_char, int close_char)
{
    if (!stream) return 1;
    return std::fprintf(stream, "%c%s%c", open_char, text ? text : "", close_char) < 0 ? 1 : 0;
}

int Util_Read_Line(FILE *stream, char *buffer, int size)
{
    if (!buffer || size < 1) return -1;
    buffer[0] = '\0';
    if (!stream) return 1;
    int len = 0;
    int c;
    while ((c = Get_Char(stream)) != EOF && c != '\n')
        if (len < size - 1) buffer[len++] = static_cast<char>(c);
    buffer[len] = '\0';
    return len + 1;
}

int Util_Skip_Line(FILE *stream)
{
    if (!stream) return EOF;
    int c;
    while ((c = std::fgetc(stream)) != EOF && c != '\n') {
    }
    return c;
}

int Util_Seek_Keyword_Line(FILE *stream, const char *keyword, int from_start)
{
    if (!stream || !keyword || !*keyword) return 0;
    if (from_start) std::rewind(stream);
    const size_t k = strnlen(keyword, 100);
    char head[101];
    for (;;) {
        size_t n = 0;
        int c = 0;
        while (n < k && (c = std::fgetc(stream)) != EOF && c != '\n') head[n++] = static_cast<char>(c);
        if (n == k) {
            int end = Util_Skip_Line(stream);
            if (std::memcmp(head, keyword, k) == 0) return 1;
            if (end == EOF) return 0;
        } else if (c == EOF) {
            return 0;
        }
    }
}

int Util_Seek_Read_Stream(FILE *stream, long offset)
{
    if (!stream) return -1;
    std::clearerr(stream);
    return std::fseek(stream, offset, SEEK_SET);
}

int Util_Read_Token(FILE *stream, char *field, size_t size)
{
    if (!stream || !field || size < 2) return 1;
    // As fscanf reads " %<size - 1>s": white space skipped, then the
    // characters up to white space, at most size - 1 of them.
    int c;
    do c = getc_unlocked(stream);
    while (c != EOF && Is_Space(c));
    if (c == EOF) return 1;
    size_t n = 0;
    while (c != EOF && !Is_Space(c) && n < size - 1) {
        field[n++] = static_cast<char>(c);
        c = getc_unlocked(stream);
    }
    field[n] = '\0';
    // The token ends here only at white space or the end of the file.
    if (c == EOF) return 0;
    std::ungetc(c, stream);
    return Is_Space(c) ? 0 : 1;
}

int Util_Read_Text_Field(FILE *stream, char *field, size_t size)
{
    Util_Fields_Rec r = Util_Fields_Open(stream, 0);
    return Util_Fields_Text(&r, field, size);
}

// ---------------------------------------------------------------------------
// Field-by-field reading

namespace {

// White space inside a line; '\r' counts as a blank, so that "\r\n" ends a
// line as "\n" does.
bool Is_Blank(int c) { return c != '\n' && Is_Space(c); }

// A byte no writer writes into a line: the control characters but the tab and
// the line end (with its carriage return), and DEL. A NUL would end a field's
// text early, so that "25" followed by NUL bytes and ".000000" read as 25.
constexpr bool Control_Character(int c)
{
    return (c >= 0 && c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F;
}

std::string Byte_Text(int c)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(c) & 0xFFu);
    return text;
}

// A field as the reason quotes it: at most 20 characters.
std::string Quoted_Field(const char *text)
{
    std::string shown(text, strnlen(text, 20));
    if (std::strlen(text) > 20) shown += "...";
    return "\"" + shown + "\"";
}

// The reason of a failure; in stream mode, where lines carry no meaning,
// without the place.
int Fail_At(Util_Fields_Rec *r, int field, const std::string &what)
{
    if (!r->lines) {
        r->reason = what;
        return 1;
    }
    r->reason = "Zeile " + std::to_string(r->line);
    if (field > 0) r->reason += ", Wert " + std::to_string(field);
    r->reason += ": " + what;
    return 1;
}

// Line mode: the next field of the line into buffer (size bytes). 0 read; 1
// the line or the file ended first (reason set); 2 the field does not fit
// (read, and cut to the buffer).
int Next_Field(Util_Fields_Rec *r, char *buffer, size_t size)
{
    int c;
    do c = getc_unlocked(r->stream);
    while (Is_Blank(c) && !Control_Character(c));
    if (Control_Character(c)) return Fail_At(r, r->field + 1, "Steuerzeichen " + Byte_Text(c));
    if (c == EOF || c == '\n') {
        if (c != EOF) std::ungetc(c, r->stream);
        if (c == EOF && r->field == 0) return Fail_At(r, 0, "Ende der Datei");
        return Fail_At(r, 0, "Wert " + std::to_string(r->field + 1) + " fehlt");
    }
    r->field++;
    size_t n = 0;
    bool fits = true;
    for (; c != EOF && !Is_Space(c); c = getc_unlocked(r->stream)) {
        if (Control_Character(c)) return Fail_At(r, r->field, "Steuerzeichen " + Byte_Text(c));
        if (n + 1 < size)
            buffer[n++] = static_cast<char>(c);
        else
            fits = false;
    }
    if (c != EOF) std::ungetc(c, r->stream);
    buffer[n] = '\0';
    return fits ? 0 : 2;
}

} // namespace

Util_Fields_Rec Util_Fields_Open(FILE *stream, int lines)
{
    Util_Fields_Rec r;
    r.stream = stream;
    r.lines = lines ? 1 : 0;
    return r;
}

int Util_Fields_Int(Util_Fields_Rec *r, int *value)
{
    if (!r || !r->stream || !value) return 1;
    if (!r->lines) return Util_Read_Int(r->stream, value) == 0 ? 0 : 1;
    char text[32];
    if (const int read = Next_Field(r, text, sizeof text); read != 0)
        return read == 2 ? Fail_At(r, r->field, "keine ganze Zahl (" + Quoted_Field(text) + ")") : 1;
    // Only a sign and digits: "0.000000" is no integer, its leading "0" not taken.
    const char *p = text + ((text[0] == '-' || text[0] == '+') ? 1 : 0);
    bool digits = *p != '\0';
    for (const char *q = p; *q; q++) digits = digits && Is_Digit(*q);
    if (!digits) return Fail_At(r, r->field, "keine ganze Zahl (" + Quoted_Field(text) + ")");
    errno = 0;
    char *end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || v < INT_MIN || v > INT_MAX)
        return Fail_At(r, r->field, "ganze Zahl " + Quoted_Field(text) + " zu groß");
    *value = static_cast<int>(v);
    return 0;
}

int Util_Fields_Double(Util_Fields_Rec *r, double *value)
{
    if (!r || !r->stream || !value) return 1;
    if (!r->lines) return Util_Read_Finite(r->stream, value) == 0 ? 0 : 1;
    char text[502];
    if (const int read = Next_Field(r, text, sizeof text); read != 0)
        return read == 2 ? Fail_At(r, r->field, "keine Zahl (" + Quoted_Field(text) + ")") : 1;
    const char *end = nullptr;
    double v = 0.0;
    if (Util_Parse_Finite(text, &end, &v) != 0 || *end != '\0') {
        // A number written whole whose value no double holds is said so; any
        // other text (a typo, "nan", "inf") is no number at all.
        char *whole = nullptr;
        errno = 0;
        const double huge = std::strtod(text, &whole);
        if (whole != text && *whole == '\0' && errno == ERANGE && std::isinf(huge))
            return Fail_At(r, r->field, "Zahl " + Quoted_Field(text) + " zu groß");
        return Fail_At(r, r->field, "keine Zahl (" + Quoted_Field(text) + ")");
    }
    *value = v;
    return 0;
}

int Util_Fields_Token(Util_Fields_Rec *r, char *field, size_t size)
{
    if (!r || !r->stream || !field || size < 2) return 1;
    if (!r->lines) return Util_Read_Token(r->stream, field, size);
    if (const int read = Next_Field(r, field, size); read != 0)
        return read == 2 ? Fail_At(r, r->field, "Text länger als " + std::to_string(size - 1) + " Zeichen")
                         : 1;
    return 0;
}

int Util_Fields_Text(Util_Fields_Rec *r, char *field, size_t size)
{
    const int result = Util_Fields_Token(r, field, size);
    if (result != 0) return result;
    Util_Convert_Tilde_To_Blank(field);
    Util_Trim_Blanks(field);
    return 0;
}

int Util_Fields_Bytes(Util_Fields_Rec *r, char *buffer, size_t length)
{
    if (!r || !r->stream || !buffer) return 1;
    const int blank = std::fgetc(r->stream);
    const size_t got = blank == EOF ? 0 : std::fread(buffer, 1, length, r->stream);
    buffer[got] = '\0';
    if (!r->lines) return got == length ? 0 : 1;
    r->field++;
    if (blank != ' ' || got != length)
        return Fail_At(r, r->field, "Text kürzer als seine Länge " + std::to_string(length));
    // The text may hold line ends and tabs, no other control byte (a NUL would
    // cut it short).
    if (const char *bad = std::find_if(
            buffer, buffer + got, [](char c) { return Control_Character(static_cast<unsigned char>(c)); });
        bad != buffer + got)
        return Fail_At(r, r->field, "Steuerzeichen " + Byte_Text(static_cast<unsigned char>(*bad)));
    // The text may span lines: the next field stands on its last one.
    r->line += static_cast<int>(std::count(buffer, buffer + got, '\n'));
    return 0;
}

int Util_Fields_End_Line(Util_Fields_Rec *r)
{
    if (!r || !r->stream) return 1;
    if (!r->lines) return 0;
    int c;
    do c = getc_unlocked(r->stream);
    while (Is_Blank(c) && !Control_Character(c));
    if (Control_Character(c)) return Fail_At(r, 0, "Steuerzeichen " + Byte_Text(c));
    if (c != EOF && c != '\n') {
        std::ungetc(c, r->stream);
        return Fail_At(r, 0, "mehr als " + std::to_string(r->field) + " Werte");
    }
    r->line++;
    r->field = 0;
    return 0;
}

namespace {

int Read_Version(Util_Fields_Rec *r, int *version, int program_version, int kind, bool negative_allowed)
{
    if (!r || !version) return 1;
    if (Util_Fields_Int(r, version) != 0) return 1;
    if (r->lines && *version < 0 && !negative_allowed)
        return Fail_At(r, r->field, "unbekannte Version " + std::to_string(*version));
    if (!Util_Check_File_Version(*version, program_version, kind))
        return Fail_At(r, r->field,
                       "Version " + std::to_string(*version) + " neuer als " +
                           std::to_string(program_version));
    return Util_Fields_End_Line(r);
}

} // namespace

int Util_Fields_Version(Util_Fields_Rec *r, int *version, int program_version, int kind)
{
    return Read_Version(r, version, program_version, kind, false);
}

int Util_Fields_Record_Version(Util_Fields_Rec *r, int *version, int program_version, int kind)
{
    return Read_Version(r, version, program_version, kind, true);
}

int Util_Fields_Fail(Util_Fields_Rec *r, const std::string &what)
{
    if (!r) return 1;
    return Fail_At(r, r->field, what);
}

int Util_Fields_Refuse_Control(Util_Fields_Rec *r, const std::string &text)
{
    if (!r || !r->lines) return 0;
    for (const char c : text)
        if (Control_Character(static_cast<unsigned char>(c)))
            return Fail_At(r, 0, "Steuerzeichen " + Byte_Text(static_cast<unsigned char>(c)));
    return 0;
}

int Util_Fields_Range(Util_Fields_Rec *r, int field, const char *name, int value, int lowest, int highest)
{
    if (!r || !r->lines || (value >= lowest && value <= highest)) return 0;
    return Fail_At(r, field,
                   std::string(name ? name : "Wert") + " " + std::to_string(value) + " nicht zwischen " +
                       std::to_string(lowest) + " und " + std::to_string(highest));
}

int Util_Fields_Index(Util_Fields_Rec *r, int field, const char *name, int index, int count)
{
    return Util_Fields_Range(r, field, name ? name : "Index", index, 0, count - 1);
}

int Util_Fields_Int_In(Util_Fields_Rec *r, int *value, const char *name, int lowest, int highest)
{
    if (Util_Fields_Int(r, value) != 0) return 1;
    return Util_Fields_Range(r, r->field, name, *value, lowest, highest);
}
