// Helpers of the data files: version check, text fields, quoted texts and
// line- and keyword-oriented readers.
#include "output/datafld.h"

#include "platform/kiv.h"
#include "platform/quorwin.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
    if (kind == FILE_VERSION_SILENT || refresh_mode) return 0;
    if (kind == FILE_VERSION_INPUT)
        PrintMessage("!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                     "Bitte aktualisieren Sie das Programm.");
    else
        PrintMessage("!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
                     "Bitte fordern Sie eine neue Programmversion an.");
    return 0;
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
bool Exact_Double(uint64_t integer, int power, double &v)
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
// scaled by one exact operation. Any other text (Plain::other) is left to
// the full reader below.
//
// Of a text in a buffer of a stream (Bounded), limit is where the buffered
// characters end: a number that reaches it is not read here.
enum class Plain { read, other, at_limit };
template <bool Bounded>
Plain Parse_Plain(const char *p, const char *limit, const char **end, double *value)
{
    // The character at q, or 0 (which continues no number) at the limit.
    auto at = [limit](const char *q) { return !Bounded || q < limit ? *q : '\0'; };
    const bool negative = at(p) == '-';
    if (at(p) == '+' || at(p) == '-') p++;
    uint64_t integer = 0; // wraps past 19 digits, which are then refused
    int digits = 0, decimals = 0;
    for (; Is_Digit(at(p)); p++, digits++) integer = integer * 10 + static_cast<uint64_t>(*p - '0');
    if (at(p) == '.')
        for (p++; Is_Digit(at(p)); p++, digits++, decimals++)
            integer = integer * 10 + static_cast<uint64_t>(*p - '0');
    if (Bounded && p >= limit) return Plain::at_limit;
    double v;
    if (digits == 0 || digits > 19 || *p == 'e' || *p == 'E' ||
        Continues_Token(static_cast<unsigned char>(*p)) || !Exact_Double(integer, -decimals, v))
        return Plain::other;
    *value = negative ? -v : v;
    if (end) *end = p;
    return Plain::read;
}

const uint64_t zero_digits = 0x3030303030303030ull;

// The high bit of each of the eight bytes of x (characters less '0' each)
// that is no digit: a byte is a digit when it is below 10 then, and the sum
// below reaches 0x80 in every byte of 10 and more (a carry out of a byte only
// reaches bytes behind the first one marked).
[[gnu::always_inline]] inline uint64_t Non_Digits(uint64_t x)
{
    const uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    return ((x + 0x76 * ones) | x) & highs;
}

// The integer of the n (1 to 8) digits in the low bytes of x (less '0' each;
// what stands above them is not looked at): moved to the high end of the
// word, the low bytes becoming leading zeros, and combined in pairs, fours
// and eights by three multiplications.
[[gnu::always_inline]] inline uint64_t Digits_Value(uint64_t x, unsigned n)
{
    uint64_t v = x << (8 * (8 - n));
    v = v * 10 + (v >> 8);
    v = ((v & 0x000000ff000000ffull) * (100 + (1000000ull << 32)) +
         ((v >> 16) & 0x000000ff000000ffull) * (1 + (10000ull << 32))) >>
        32;
    return static_cast<uint32_t>(v);
}

// The digits at the start of the eight bytes at p: how many they are before
// the first byte that is none (0 to 8), and in value the integer they write.
// Up to three digits are taken one by one, more in one word (Digits_Value).
[[gnu::always_inline]] inline unsigned Digit_Run(const char *p, uint64_t &value)
{
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    const uint64_t x = word ^ zero_digits;
    const uint64_t other = Non_Digits(x);
    const unsigned n = other ? static_cast<unsigned>(__builtin_ctzll(other)) / 8 : 8;
    if (n <= 3) {
        uint64_t v = 0;
        for (unsigned i = 0; i < n; i++) v = v * 10 + ((x >> (8 * i)) & 0xff);
        value = v;
    } else {
        value = Digits_Value(x, n);
    }
    return n;
}

// The numbers of the data files as the program writes them (" %lf", "%.2f":
// "-94250.000000", "1.35"): a sign, at most seven digits before the point and
// seven after it, read where at least 24 characters are buffered. Their
// integer is below 10^14 and the power of ten at most 10^7, both exact
// doubles, so that one division gives the double nearest to the decimal, as
// strtod gives it. Null for every other text, which is read the longer way;
// else the end of the number.
[[gnu::always_inline]] inline const char *Parse_Short(const char *p, const char *limit, double *value)
{
    if (limit - p < 24) return nullptr;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') p++;
    if (p[1] == '.' && Is_Digit(p[0])) {
        if (!Is_Digit(p[4])) {
            // "1.35": two decimals behind one digit, the factors of an annex file.
            if (Is_Digit(p[2]) && Is_Digit(p[3]) && !Continues_Token(static_cast<unsigned char>(p[4]))) {
                const int hundredths = (p[0] - '0') * 100 + (p[2] - '0') * 10 + (p[3] - '0');
                const double v = hundredths / 100.0;
                *value = negative ? -v : v;
                return p + 4;
            }
        } else {
            // "0.850000": six decimals behind one digit, as " %lf" writes a
            // value below 10. The word of its eight characters has no digit
            // only at the point; the point taken out, seven digits are left.
            uint64_t word;
            std::memcpy(&word, p, sizeof word);
            const uint64_t x = word ^ zero_digits;
            if (Non_Digits(x) == 0x8000 && !Continues_Token(static_cast<unsigned char>(p[8]))) {
                const uint64_t digits = (x & 0xff) | ((x >> 8) & ~0xffull);
                const double v = static_cast<double>(static_cast<int64_t>(Digits_Value(digits, 7))) / 1e6;
                *value = negative ? -v : v;
                return p + 8;
            }
        }
    }
    static const uint64_t scale[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    uint64_t integer;
    const unsigned whole = Digit_Run(p, integer);
    if (whole == 8) return nullptr;
    p += whole;
    unsigned decimals = 0;
    if (*p == '.') {
        uint64_t fraction;
        decimals = Digit_Run(++p, fraction);
        if (decimals == 8) return nullptr;
        integer = integer * scale[decimals] + fraction;
        p += decimals;
    }
    if (whole + decimals == 0 || Continues_Token(static_cast<unsigned char>(*p))) return nullptr;
    const double v = static_cast<double>(static_cast<int64_t>(integer)) / exact_pow10[decimals];
    *value = negative ? -v : v;
    return p;
}

} // namespace

int Util_Parse_Finite(const char *text, const char **end, double *value)
{
    if (!text || !value) return 1;
    const char *p = text;
    while (Is_Space(*p)) p++;
    if (Parse_Plain<false>(p, nullptr, end, value) == Plain::read) return 0;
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

// The characters a stream has read ahead and not yet given out: the C
// library keeps them between _IO_read_ptr and _IO_read_end, where
// getc_unlocked takes them from. The readers below take a token straight
// from there when it ends there, and move the read position past it as that
// many calls of getc_unlocked would; a token that reaches the end of what is
// buffered is read character by character.
struct Read_Ahead {
    FILE *stream;
    const char *p = nullptr, *end = nullptr; // nothing buffered: read character by character
    explicit Read_Ahead(FILE *s) : stream(s)
    {
#ifdef __GLIBC__
        p = s->_IO_read_ptr;
        end = s->_IO_read_end;
#endif
    }
    void Skip_Space()
    {
        while (p < end && Is_Space(static_cast<unsigned char>(*p))) p++;
    }
    // Gives the characters up to q out of the stream.
    void Take(const char *q)
    {
#ifdef __GLIBC__
        stream->_IO_read_ptr = const_cast<char *>(q);
#endif
        p = q;
    }
};

// The first white space in [p, limit), or limit. Eight bytes at a time:
// white space lies at or below the blank (0x20), and a word of eight bytes
// none of which does passes at once; a byte at or below it that is no white
// space (a control character) is looked at alone.
const char *Next_Space(const char *p, const char *limit)
{
    const uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    while (limit - p >= 8) {
        uint64_t word;
        std::memcpy(&word, p, sizeof word);
        // The high bit of each byte below 0x21 (of those below 0x80; a byte
        // from 0x80 up is no white space and is never marked).
        const uint64_t low = (word - 0x21 * ones) & ~word & highs;
        if (!low) {
            p += 8;
            continue;
        }
        const char *q = p + __builtin_ctzll(low) / 8;
        if (Is_Space(static_cast<unsigned char>(*q))) return q;
        p = q + 1;
    }
    while (p < limit && !Is_Space(static_cast<unsigned char>(*p))) p++;
    return p;
}

} // namespace

namespace {

// Util_Read_Finite for every text Parse_Short does not read.
[[gnu::noinline]] int Read_Finite_Token(FILE *stream, double *value)
{
    // Straight from the buffer: a token that ends before the buffer does.
    Read_Ahead ahead(stream);
    ahead.Skip_Space();
    ahead.Take(ahead.p);
    if (ahead.p < ahead.end) {
        const int c = static_cast<unsigned char>(*ahead.p);
        const bool numeric_start =
            Is_Digit(c) || c == '+' || c == '-' || c == '.' || c == 'n' || c == 'N' || c == 'i' || c == 'I';
        if (!numeric_start) return 1;
        const char *stop = nullptr;
        const Plain plain = Parse_Plain<true>(ahead.p, ahead.end, &stop, value);
        if (plain == Plain::read) {
            ahead.Take(stop);
            return 0;
        }
        const char *q = ahead.p;
        while (q < ahead.end && q - ahead.p <= 500 && Continues_Token(static_cast<unsigned char>(*q))) q++;
        if (q < ahead.end && q - ahead.p <= 500) {
            // The character at q continues no number: the parse ends before it.
            const char *end = nullptr;
            const int parsed = Util_Parse_Finite(ahead.p, &end, value);
            ahead.Take(q);
            return parsed != 0 || end != q ? 2 : 0;
        }
    }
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
    char token[502];
    size_t size = 0;
    while (c != EOF && Continues_Token(c) && size <= 500) {
        token[size++] = static_cast<char>(c);
        c = getc_unlocked(stream);
    }
    if (c != EOF) std::ungetc(c, stream);
    token[size] = '\0';
    const char *end = nullptr;
    if (size == 0) return 1;
    if (size > 500 || Util_Parse_Finite(token, &end, value) != 0) return 2;
    return 0;
}

} // namespace

int Util_Read_Finite(FILE *stream, double *value)
{
    if (!stream || !value) return 1;
    // The numbers the program writes, straight from the buffer.
    Read_Ahead ahead(stream);
    ahead.Skip_Space();
    if (const char *stop = Parse_Short(ahead.p, ahead.end, value)) {
        ahead.Take(stop);
        return 0;
    }
    return Read_Finite_Token(stream, value);
}

int Util_Read_Finites(FILE *stream, double *values, int count)
{
    if (!stream || !values) return 0;
    int n = 0;
    while (n < count) {
        // As many as the short way reads from the buffer in turn, then one
        // the long way.
        Read_Ahead ahead(stream);
        const char *p = ahead.p;
        for (; n < count; n++) {
            while (p < ahead.end && Is_Space(static_cast<unsigned char>(*p))) p++;
            const char *stop = Parse_Short(p, ahead.end, &values[n]);
            if (!stop) break;
            p = stop;
        }
        ahead.Take(p);
        if (n == count || Read_Finite_Token(stream, &values[n]) != 0) break;
        n++;
    }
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
    // Straight from the buffer: an integer of at most nine digits that ends
    // before the buffer does.
    Read_Ahead ahead(stream);
    ahead.Skip_Space();
    const char *q = ahead.p;
    if (q < ahead.end && (*q == '-' || *q == '+')) q++;
    const char *const digits = q;
    int v = 0;
    for (; q < ahead.end && q - digits < 9 && Is_Digit(*q); q++) v = v * 10 + (*q - '0');
    if (q > digits && q < ahead.end && !Is_Digit(*q)) {
        *value = *ahead.p == '-' ? -v : v;
        ahead.Take(q);
        return 0;
    }
    // Character by character otherwise, as "%d" reads: white space, a sign,
    // then every digit. A number beyond an int is read and refused.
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

int Util_Seek_Read_Stream(FILE *stream, long offset, long size)
{
    if (!stream) return -1;
    std::clearerr(stream);
#ifdef __GLIBC__
    // The buffer holds the whole file from its start when it holds as many
    // characters as the file has (a filling from any later place gives
    // fewer); characters given back by ungetc stand in a buffer of their own.
    if (size > 0 && offset >= 0 && offset <= size && stream->_IO_read_base == stream->_IO_buf_base &&
        stream->_IO_read_end - stream->_IO_read_base == size) {
        stream->_IO_read_ptr = stream->_IO_read_base + offset;
        return 0;
    }
#endif
    return std::fseek(stream, offset, SEEK_SET);
}

int Util_Read_Token(FILE *stream, char *field, size_t size)
{
    if (!stream || !field || size < 2) return 1;
    // As fscanf reads " %<size - 1>s": white space skipped, then the
    // characters up to white space, at most size - 1 of them.
    Read_Ahead ahead(stream);
    ahead.Skip_Space();
    ahead.Take(ahead.p);
    if (ahead.p < ahead.end) {
        const size_t room = size - 1;
        const char *limit = static_cast<size_t>(ahead.end - ahead.p) > room ? ahead.p + room : ahead.end;
        const char *q = Next_Space(ahead.p, limit);
        if (q < ahead.end) {
            const size_t n = static_cast<size_t>(q - ahead.p);
            std::memcpy(field, ahead.p, n);
            field[n] = '\0';
            ahead.Take(q);
            return Is_Space(static_cast<unsigned char>(*q)) ? 0 : 1;
        }
    }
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

namespace {

const uint64_t tilde_word = 0x7e7e7e7e7e7e7e7eull;

// The high bit of each of the eight bytes of word that is '~', found exactly
// (no borrow between bytes).
uint64_t Tilde_Bytes(uint64_t word)
{
    const uint64_t lows = 0x7f7f7f7f7f7f7f7full;
    const uint64_t t = word ^ tilde_word;
    return ~(((t & lows) + lows) | t | lows);
}

// The eight bytes at from with every '~' turned into a blank, stored at to.
void Copy_Word_Tilde_To_Blank(char *to, const char *from)
{
    uint64_t word;
    std::memcpy(&word, from, sizeof word);
    const uint64_t mask = (Tilde_Bytes(word) >> 7) * 0xff;
    word = (word & ~mask) | (0x2020202020202020ull & mask);
    std::memcpy(to, &word, sizeof word);
}

// Copies n bytes with every '~' turned into a blank, eight at a time; the
// last eight of a text of eight and more are taken again to end it.
void Copy_Tilde_To_Blank(char *to, const char *from, size_t n)
{
    if (n < 8) {
        for (size_t i = 0; i < n; i++) to[i] = from[i] == '~' ? ' ' : from[i];
        return;
    }
    for (size_t i = 0; i + 8 <= n; i += 8) Copy_Word_Tilde_To_Blank(to + i, from + i);
    if (n % 8) Copy_Word_Tilde_To_Blank(to + n - 8, from + n - 8);
}

// The end of [first, last) without the tildes at its end.
const char *Last_Not_Tilde(const char *first, const char *last)
{
    uint64_t word;
    while (last - first >= 8) {
        std::memcpy(&word, last - 8, sizeof word);
        if (word != tilde_word) {
            // The byte behind the last one that is no tilde.
            const uint64_t other = ~Tilde_Bytes(word) & 0x8080808080808080ull;
            return last - 8 + (63 - __builtin_clzll(other)) / 8 + 1;
        }
        last -= 8;
    }
    while (last > first && last[-1] == '~') last--;
    return last;
}

} // namespace

#ifdef __SSE2__

namespace {

// Util_Read_Text_Field on the 48 characters at p (a token of at most room
// <= 47 characters, white space behind it), in three vectors of sixteen: the
// places of white space and of tildes as bit masks, the tildes turned into
// blanks. False, nothing done, for a token longer than room.
bool Read_Field_48(const char *p, char *field, size_t room, const char **stop)
{
    __m128i v[3];
    uint64_t space = 0, tilde = 0;
    for (int k = 0; k < 3; k++) {
        v[k] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * k));
        const __m128i blank = _mm_cmpeq_epi8(v[k], _mm_set1_epi8(' '));
        // '\t' to '\r': less '\t' below 5 without sign, compared with sign
        // once the range is moved to the bottom.
        const __m128i moved = _mm_xor_si128(_mm_sub_epi8(v[k], _mm_set1_epi8('\t')), _mm_set1_epi8(-128));
        const __m128i control = _mm_cmplt_epi8(moved, _mm_set1_epi8(-128 + 5));
        space |= static_cast<uint64_t>(_mm_movemask_epi8(_mm_or_si128(blank, control))) << (16 * k);
        tilde |= static_cast<uint64_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v[k], _mm_set1_epi8('~'))))
                 << (16 * k);
    }
    if (!space) return false;
    const unsigned end = static_cast<unsigned>(__builtin_ctzll(space));
    if (end > room) return false;
    // The field's text ends at a zero byte of the token, as the text the
    // token reader leaves in the field ends there.
    unsigned text_end = end;
    const __m128i least = _mm_min_epu8(_mm_min_epu8(v[0], v[1]), v[2]);
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(least, _mm_setzero_si128()))) { // a zero byte somewhere
        uint64_t zero = 0;
        for (int k = 0; k < 3; k++)
            zero |= static_cast<uint64_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v[k], _mm_setzero_si128())))
                    << (16 * k);
        zero &= (1ull << end) - 1;
        if (zero) text_end = static_cast<unsigned>(__builtin_ctzll(zero));
    }
    const uint64_t other = ~tilde & ((1ull << text_end) - 1); // what stays between the trimmed tildes
    size_t n = 0;
    if (other) {
        const unsigned first = static_cast<unsigned>(__builtin_ctzll(other));
        n = 64 - static_cast<unsigned>(__builtin_clzll(other)) - first;
        char blanked[48];
        for (int k = 0; k < 3; k++) {
            const __m128i is_tilde = _mm_cmpeq_epi8(v[k], _mm_set1_epi8('~'));
            const __m128i w =
                _mm_or_si128(_mm_andnot_si128(is_tilde, v[k]), _mm_and_si128(is_tilde, _mm_set1_epi8(' ')));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(blanked + 16 * k), w);
        }
        std::memcpy(field, blanked + first, n);
    }
    field[n] = '\0';
    *stop = p + end;
    return true;
}

} // namespace

#endif

int Util_Read_Text_Field(FILE *stream, char *field, size_t size)
{
    if (!stream || !field || size < 2) return 1;
    // A token that ends in the buffer in one pass: a token holds no blank,
    // so that the blanks trimmed are the tildes at its ends.
    Read_Ahead ahead(stream);
    ahead.Skip_Space();
#ifdef __SSE2__
    const char *stop = nullptr;
    if (size <= 48 && ahead.end - ahead.p >= 48 && Read_Field_48(ahead.p, field, size - 1, &stop)) {
        ahead.Take(stop);
        return 0;
    }
#endif
    if (ahead.p < ahead.end) {
        const size_t room = size - 1;
        const char *limit = static_cast<size_t>(ahead.end - ahead.p) > room ? ahead.p + room : ahead.end;
        const char *q = Next_Space(ahead.p, limit);
        if (q < ahead.end && Is_Space(static_cast<unsigned char>(*q))) {
            // The text ends at a zero byte of the token (see Read_Field_48).
            const void *zero = std::memchr(ahead.p, '\0', static_cast<size_t>(q - ahead.p));
            const char *text_end = zero ? static_cast<const char *>(zero) : q;
            const char *first = ahead.p;
            while (first < text_end && *first == '~') first++;
            const char *last = Last_Not_Tilde(first, text_end);
            const size_t n = static_cast<size_t>(last - first);
            Copy_Tilde_To_Blank(field, first, n);
            field[n] = '\0';
            ahead.Take(q);
            return 0;
        }
    }
    const int result = Util_Read_Token(stream, field, size);
    if (result != 0) return result;
    Util_Convert_Tilde_To_Blank(field);
    Util_Trim_Blanks(field);
    return 0;
}
