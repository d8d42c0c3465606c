// One-pass formatting of report texts.
#include "output/textfmt.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <vector>

namespace {

const uint64_t pow10[16] = {
    1ull,
    10ull,
    100ull,
    1000ull,
    10000ull,
    100000ull,
    1000000ull,
    10000000ull,
    100000000ull,
    1000000000ull,
    10000000000ull,
    100000000000ull,
    1000000000000ull,
    10000000000000ull,
    100000000000000ull,
    1000000000000000ull,
};

// The two digits of 0 to 99.
const char pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                     "8081828384858687888990919293949596979899";

// Writes the digits of m (at least one) backwards before end; where they
// begin. In 32 bits where m fits: the divisions by 100 cost less.
template <typename Whole>
inline char *Digits_Before(char *end, Whole m)
{
    char *p = end;
    while (m >= 100) {
        p -= 2;
        std::memcpy(p, pairs + 2 * (m % 100), 2);
        m /= 100;
    }
    if (m >= 10) {
        p -= 2;
        std::memcpy(p, pairs + 2 * m, 2);
    } else {
        *--p = static_cast<char>('0' + m);
    }
    return p;
}

// Where the formatter writes: the end of the string.
class Sink {
public:
    explicit Sink(std::string &s) : s_(s) {}
    Sink(const Sink &) = delete;
    Sink &operator=(const Sink &) = delete;

    void Put(const char *text, size_t n) { s_.append(text, n); }
    void Put(char c) { s_.push_back(c); }
    void Blanks(size_t n) { s_.append(n, ' '); }
    // Pads a converted piece to its width: on the left, or on the right for '-'.
    void Padded(const char *text, size_t n, int width, bool left)
    {
        size_t pad = width > 0 && static_cast<size_t>(width) > n ? static_cast<size_t>(width) - n : 0;
        if (pad && !left) Blanks(pad);
        Put(text, n);
        if (pad && left) Blanks(pad);
    }

private:
    std::string &s_;
};

// One conversion of a format as it was parsed.
struct Conversion {
    const char *begin; // its text, from '%' to the letter
    size_t size;
    bool left;        // flag '-'
    bool other_flags; // any of "+ #0'I"
    int stars;        // 1: the width, 2: the precision comes from the arguments
    int width;
    int precision; // -1: none
    char length;   // 0, 'H' hh, 'h', 'l', 'q' ll, 'L', 'j', 'z', 't'
    char letter;
    // Only the fast ways of this file: no flags but '-', a width of its own.
    bool Simple() const { return !other_flags && !(stars & 1) && !((stars & 2) && precision < 0); }
};

// One conversion through the C library, with its values already taken.
template <typename T>
int Library(Sink &out, const Conversion &c, T value)
{
    const std::string spec(c.begin, c.size);
    char small[512];
    auto print = [&](char *buffer, size_t size) {
        switch (c.stars) {
        case 0:
            return std::snprintf(buffer, size, spec.c_str(), value);
        case 1:
            return std::snprintf(buffer, size, spec.c_str(), c.width, value);
        case 2:
            return std::snprintf(buffer, size, spec.c_str(), c.precision, value);
        default:
            return std::snprintf(buffer, size, spec.c_str(), c.width, c.precision, value);
        }
    };
    int n = print(small, sizeof small);
    if (n < 0) return -1;
    if (static_cast<size_t>(n) < sizeof small) {
        out.Put(small, static_cast<size_t>(n));
        return 0;
    }
    std::vector<char> big(static_cast<size_t>(n) + 1);
    if (print(big.data(), big.size()) != n) return -1;
    out.Put(big.data(), static_cast<size_t>(n));
    return 0;
}

// An integer conversion with a length other than none: its argument by the length.
int Sized_Integer(Sink &out, const Conversion &c, va_list *ap)
{
    bool sign = c.letter == 'd' || c.letter == 'i';
    switch (c.length) {
    case 'l':
        return sign ? Library(out, c, va_arg(*ap, long)) : Library(out, c, va_arg(*ap, unsigned long));
    case 'q':
        return sign ? Library(out, c, va_arg(*ap, long long))
                    : Library(out, c, va_arg(*ap, unsigned long long));
    case 'j':
        return sign ? Library(out, c, va_arg(*ap, intmax_t)) : Library(out, c, va_arg(*ap, uintmax_t));
    case 'z':
        return sign ? Library(out, c, va_arg(*ap, ssize_t)) : Library(out, c, va_arg(*ap, size_t));
    case 't':
        return Library(out, c, va_arg(*ap, ptrdiff_t));
    default: // h and hh take an int as well
        return sign ? Library(out, c, va_arg(*ap, int)) : Library(out, c, va_arg(*ap, unsigned));
    }
}

int General(Sink &out, const Conversion &c, double value)
{
    if (c.precision > 300) return Library(out, c, value); // longer than the routine's texts
    char text[UTIL_FIXED_MAX];
    const int n = Util_Format_General(text, value, c.precision);
    if (n < 0) return -1;
    out.Put(text, static_cast<size_t>(n));
    return 0;
}

// Parses the conversion at percent (its '%'); a width or a precision of '*'
// is only marked (Take_Stars reads it). False at a format that ends inside it.
[[nodiscard]] bool Parse(const char *percent, Conversion &c)
{
    const char *s = percent + 1;
    c.left = c.other_flags = false;
    for (;; s++) {
        if (*s == '-')
            c.left = true;
        else if (*s == '+' || *s == ' ' || *s == '#' || *s == '0' || *s == '\'' || *s == 'I')
            c.other_flags = true;
        else
            break;
    }
    c.stars = 0;
    c.width = 0;
    c.precision = -1;
    if (*s == '*') {
        c.stars |= 1;
        s++;
    } else {
        while (*s >= '0' && *s <= '9') c.width = c.width * 10 + (*s++ - '0');
    }
    if (*s == '.') {
        s++;
        c.precision = 0;
        if (*s == '*') {
            c.stars |= 2;
            s++;
        } else {
            while (*s >= '0' && *s <= '9') c.precision = c.precision * 10 + (*s++ - '0');
        }
    }
    c.length = 0;
    if (*s == 'h' || *s == 'l') {
        bool twice = s[1] == s[0];
        c.length = twice ? (*s == 'h' ? 'H' : 'q') : *s;
        s += twice ? 2 : 1;
    } else if (*s == 'q' || *s == 'L' || *s == 'j' || *s == 'z' || *s == 'Z' || *s == 't') {
        c.length = *s == 'Z' ? 'z' : *s;
        s++;
    }
    c.letter = *s;
    c.begin = percent;
    c.size = static_cast<size_t>(s + 1 - percent);
    return c.letter != '\0';
}

// Takes a width and a precision of '*' from the arguments, in that order.
void Take_Stars(Conversion &c, va_list *ap)
{
    if (c.stars & 1) c.width = va_arg(*ap, int);
    if (c.stars & 2) c.precision = va_arg(*ap, int);
}

// Appends one conversion; 0, or -1.
int Convert(Sink &out, const Conversion &c, va_list *ap)
{
    char text[UTIL_FIXED_MAX];
    switch (c.letter) {
    case '%':
        out.Put('%');
        return 0;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A': {
        if (c.length == 'L') return Library(out, c, va_arg(*ap, long double));
        double v = va_arg(*ap, double);
        if (c.letter == 'f' && c.Simple() && c.precision <= 15) {
            int n = Util_Format_Fixed(text, v, c.precision < 0 ? 6 : c.precision);
            out.Padded(text, static_cast<size_t>(n), c.width, c.left);
            return 0;
        }
        if (c.letter == 'g' && c.Simple() && !c.left && c.width == 0 && c.stars == 0)
            return General(out, c, v);
        return Library(out, c, v);
    }
    case 'd':
    case 'i': {
        if (c.length != 0) return Sized_Integer(out, c, ap);
        int v = va_arg(*ap, int);
        if (!c.Simple() || c.precision >= 0) return Library(out, c, v);
        unsigned magnitude = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
        char *const end = text + 16;
        char *p = Digits_Before(end, magnitude);
        if (v < 0) *--p = '-';
        out.Padded(p, static_cast<size_t>(end - p), c.width, c.left);
        return 0;
    }
    case 'o':
    case 'u':
    case 'x':
    case 'X': {
        if (c.length != 0) return Sized_Integer(out, c, ap);
        unsigned v = va_arg(*ap, unsigned);
        if (c.letter != 'x' || !c.Simple() || c.precision >= 0) return Library(out, c, v);
        int n = 0;
        do {
            text[15 - n++] = "0123456789abcdef"[v & 15];
            v >>= 4;
        } while (v);
        out.Padded(text + 16 - n, static_cast<size_t>(n), c.width, c.left);
        return 0;
    }
    case 'c':
    case 'C':
        if (c.length == 'l' || c.letter == 'C') return Library(out, c, va_arg(*ap, wint_t));
        return Library(out, c, va_arg(*ap, int));
    case 's':
    case 'S': {
        if (c.length == 'l' || c.letter == 'S') return Library(out, c, va_arg(*ap, const wchar_t *));
        const char *v = va_arg(*ap, const char *);
        if (!v || !c.Simple()) return Library(out, c, v);
        size_t n = c.precision < 0 ? std::strlen(v) : strnlen(v, static_cast<size_t>(c.precision));
        out.Padded(v, n, c.width, c.left);
        return 0;
    }
    case 'p':
        return Library(out, c, va_arg(*ap, void *));
    case 'm':
        return Library(out, c, 0);
    case 'n':
        return -1;
    default:
        // The library prints a conversion it does not know as it stands.
        out.Put(c.begin, c.size);
        return 0;
    }
}

} // namespace

namespace {

// Writes q / 10^decimals with its decimals (0 to 15) backwards before end;
// where the text begins. The few decimals of check lines, tables and
// sketches by a switch, more in pairs.
template <bool Few, typename Whole>
inline char *Fixed_Digits_Before(char *end, Whole q, int decimals)
{
    char *p = end;
    if (Few) decimals &= 3; // 0 to 3: the switch has no other case to test
    switch (decimals) {
    case 0:
        break;
    case 3:
        *--p = static_cast<char>('0' + q % 10);
        q /= 10;
        [[fallthrough]];
    case 2:
        p -= 2;
        std::memcpy(p, pairs + 2 * (q % 100), 2);
        q /= 100;
        *--p = '.';
        break;
    case 1:
        *--p = static_cast<char>('0' + q % 10);
        q /= 10;
        *--p = '.';
        break;
    case 6: // the decimals of " %lf"
        p -= 2;
        std::memcpy(p, pairs + 2 * (q % 100), 2);
        q /= 100;
        [[fallthrough]];
    case 4: // and of sketch records
        p -= 2;
        std::memcpy(p, pairs + 2 * (q % 100), 2);
        q /= 100;
        p -= 2;
        std::memcpy(p, pairs + 2 * (q % 100), 2);
        q /= 100;
        *--p = '.';
        break;
    default: {
        int i = decimals;
        for (; i >= 2; i -= 2) {
            p -= 2;
            std::memcpy(p, pairs + 2 * (q % 100), 2);
            q /= 100;
        }
        if (i > 0) {
            *--p = static_cast<char>('0' + q % 10);
            q /= 10;
        }
        *--p = '.';
        break;
    }
    }
    return Digits_Before(p, q);
}

// The text of |value| * 10^decimals = q (the decimal digits, rounded) with
// its point and sign, into out; its length. The text is built backwards in
// a buffer whose bytes behind its end let a short text go out in one copy
// of fixed size.
// Few: 0 to 3 decimals of a quotient below 2^64, at most 21 bytes.
template <bool Few = false, typename Whole>
inline int Put_Fixed(char *out, Whole q, int decimals, bool negative)
{
    char text[96];
    char *const last = text + 64;
    char *p = Fixed_Digits_Before<Few>(last, q, decimals);
    if (negative) *--p = '-';
    const size_t n = static_cast<size_t>(last - p);
    std::memcpy(out, p, 32);
    if (!Few && n > 32) std::memcpy(out + 32, p + 32, n - 32);
    out[n] = '\0';
    return static_cast<int>(n);
}

// The fixed-decimals text of a value below 2^52 in magnitude, computed from
// the binary value by integer arithmetic alone: |value| * 10^decimals is
// mantissa * 10^decimals * 2^-shift, and the shift rounds the product to
// nearest, ties to even, as printf rounds. With 0 to 3 decimals (the values
// of check lines, tables and sketches) the product stays below 2^63.
int Fixed_Small(char *out, uint64_t bits, int decimals)
{
    const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
    uint64_t mantissa = bits & ((1ull << 52) - 1);
    const int shift = exponent == 0 ? 1074 : 1075 - exponent; // 1 or more
    if (exponent != 0) mantissa |= 1ull << 52;
    uint64_t q = 0; // a shift of 64 and more leaves less than one half of 2^63
    if (shift < 64) {
        // p + half - 1 reaches the next multiple of 2^shift when the rest is
        // above one half, and at one half when the quotient is odd (the
        // sum stays below 2^64).
        const uint64_t p = mantissa * pow10[decimals];
        q = (p + (1ull << (shift - 1)) - 1 + ((p >> shift) & 1)) >> shift;
    }
    const bool negative = bits >> 63;
    return q <= UINT32_MAX ? Put_Fixed<true>(out, static_cast<uint32_t>(q), decimals, negative)
                           : Put_Fixed<true>(out, q, decimals, negative);
}

// The same with 4 to 15 decimals, where the product stays below 2^103 (in
// 128 bits), and for values of 2^52 and more in magnitude: a whole number
// times 2^e, exact in 128 bits up to 2^77; beyond that, and for infinities
// and NaN, the library's text.
__attribute__((noinline)) int Fixed_Wide(char *out, double value, int decimals)
{
    using Wide = unsigned __int128;
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
    uint64_t mantissa = bits & ((1ull << 52) - 1);
    if (exponent != 0) mantissa |= 1ull << 52;
    Wide q = 0;
    if (exponent < 1075) {
        const int shift = exponent == 0 ? 1074 : 1075 - exponent;
        const Wide p = static_cast<Wide>(mantissa) * pow10[decimals];
        const uint64_t low = static_cast<uint64_t>(p), high = static_cast<uint64_t>(p >> 64);
        if (shift < 64 && (high >> shift) == 0) {
            // The quotient in 64 bits (the values sketches and records
            // print), the rest below it rounded to nearest, ties to even.
            uint64_t q64 = (low >> shift) | (high << (64 - shift));
            const uint64_t rest = low & ((1ull << shift) - 1), half = 1ull << (shift - 1);
            if (rest > half || (rest == half && (q64 & 1))) q64++;
            return Put_Fixed(out, q64, decimals, bits >> 63);
        }
        if (shift < 104) // a longer one leaves less than one half of 2^103
            q = (p + (static_cast<Wide>(1) << (shift - 1)) - 1 + ((p >> shift) & 1)) >> shift;
    } else {
        const int e = exponent - 1075;
        if (!std::isfinite(value) || e > 24)
            return std::snprintf(out, UTIL_FIXED_MAX, "%.*f", decimals, value);
        q = (static_cast<Wide>(mantissa) * pow10[decimals]) << e; // below 2^103 * 2^24
    }
    const bool negative = bits >> 63;
    return q <= UINT64_MAX ? Put_Fixed(out, static_cast<uint64_t>(q), decimals, negative)
                           : Put_Fixed(out, q, decimals, negative);
}

} // namespace

int Util_Format_Fixed(char *out, double value, int decimals)
{
    if (decimals < 0 || decimals > 15) decimals = 6;
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    // Below 2^52 (which also leaves out infinities and NaN) with few decimals.
    if (decimals <= 3 && ((bits >> 52) & 0x7ff) < 1075) return Fixed_Small(out, bits, decimals);
    return Fixed_Wide(out, value, decimals);
}

int Util_Format_Bounded(char *out, double value, int decimals)
{
    if (!(std::fabs(value) > UTIL_NUMBER_BOUND)) return Util_Format_Fixed(out, value, decimals);
    const char *text = value > 0.0 ? "> 1000000000000000" : "< -1000000000000000";
    const size_t n = std::strlen(text);
    std::memcpy(out, text, n + 1);
    return static_cast<int>(n);
}

int Util_Format_Stated(char *out, double value, int decimals)
{
    if (std::fabs(value) > UTIL_NUMBER_BOUND) return Util_Format_Bounded(out, value, decimals);
    out[0] = '=';
    out[1] = ' ';
    return 2 + Util_Format_Fixed(out + 2, value, decimals);
}

namespace {

// "%.<precision>g" of the values of records (tab positions, spaces, sizes)
// by the fixed-decimals text: precision significant digits, trailing zeros
// and a bare point removed, where the "%g" rules take the "%f" style (the
// exponent X of the value rounded to precision digits within -4 <= X <
// precision). The length written, or -1 where the library's text is taken
// (other values, infinities, NaN, more than 11 significant digits).
int General_By_Fixed(char *out, double value, int precision)
{
    if (precision < 0) precision = 6;
    if (precision == 0) precision = 1;
    if (precision > 11) return -1;
    const double a = std::fabs(value);
    if (a == 0.0) { // "0", or "-0" for negative zero
        if (!std::signbit(value)) {
            std::memcpy(out, "0", 2);
            return 1;
        }
        std::memcpy(out, "-0", 3);
        return 2;
    }
    // E, the exponent of the first digit, from exact comparisons: the
    // powers from 1 up are doubles, and the doubles nearest to 10^-1 to
    // 10^-4 lie above them (a double not below one is not below the power).
    static const double down[4] = {1e-1, 1e-2, 1e-3, 1e-4};
    int e;
    if (a >= 1.0) {
        if (!(a < static_cast<double>(pow10[precision]))) return -1; // the exponent style, or more
        e = 0;
        while (e + 1 < precision && a >= static_cast<double>(pow10[e + 1])) e++;
    } else {
        e = 0;
        while (e < 4 && a < down[e]) e++;
        if (e == 4) return -1; // below 10^-4: the exponent style
        e = -(e + 1);
    }
    // Rounded to precision digits behind the first: when the rounding
    // carries into one digit more (9.9999996 -> 10.00000), one decimal less.
    char text[UTIL_FIXED_MAX];
    int decimals = precision - 1 - e, n;
    for (;;) {
        n = Util_Format_Fixed(text, value, decimals);
        int digits = 0;
        bool leading = true;
        for (int i = 0; i < n; i++) {
            const char c = text[i];
            if (c < '0' || c > '9') continue;
            if (c != '0') leading = false;
            if (!leading) digits++;
        }
        if (digits <= precision) break;
        if (decimals == 0) return -1; // 10^precision: the exponent style
        decimals--;
    }
    if (decimals > 0) { // no trailing zeros and no bare point
        while (text[n - 1] == '0') n--;
        if (text[n - 1] == '.') n--;
    }
    std::memcpy(out, text, static_cast<size_t>(n));
    out[n] = '\0';
    return n;
}

} // namespace

int Util_Format_General(char *out, double value, int precision)
{
    // By the fixed-decimals text, or the library's.
    int n = General_By_Fixed(out, value, precision);
    if (n < 0)
        n = precision < 0 ? std::snprintf(out, UTIL_FIXED_MAX, "%g", value)
                          : std::snprintf(out, UTIL_FIXED_MAX, "%.*g", precision, value);
    if (n < 0 || n >= UTIL_FIXED_MAX) return -1;
    return n;
}

namespace {

// A conversion of a format takes its argument by number ("%1$d"): the
// arguments are then taken out of order, and the library formats the whole.
// Only conversions up to one the format ends inside count, as the library
// reads them. No flag, width, precision or length holds a '$': Parse ends
// such a conversion at it, as its letter.
bool Numbered_Arguments(const char *format)
{
    for (const char *f = format;;) {
        const char *percent = std::strchr(f, '%');
        Conversion c;
        if (!percent || !Parse(percent, c)) return false;
        if (c.letter == '$') return true;
        f = percent + c.size;
    }
}

// The whole format by the library: numbered arguments ("%1$d") take the
// arguments out of order.
int Library_Whole(std::string &out, const char *format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n < 0) return -1;
    std::vector<char> text(static_cast<size_t>(n) + 1);
    if (std::vsnprintf(text.data(), text.size(), format, args) != n) return -1;
    out.append(text.data(), static_cast<size_t>(n));
    return 0;
}

// The decimals of a format's only conversion when it is "%.<n>lf" (or
// "%.<n>f") at percent, with no other '%' behind it, and where the text behind
// it begins; -1 for any other shape.
int Single_Fixed_Decimals(const char *percent, const char **rest)
{
    if (percent[1] != '.' || percent[2] < '0' || percent[2] > '9') return -1;
    const char *letter = percent[3] == 'l' ? percent + 4 : percent + 3;
    if (*letter != 'f' || std::strchr(letter + 1, '%')) return -1;
    *rest = letter + 1;
    return percent[2] - '0';
}

// The format in one pass: each literal run and conversion as it comes (a
// report's formats are nearly all written once).
int Vformat_Append(std::string &out, const char *format, va_list args)
{
    const char *percent = strchrnul(format, '%');
    if (!*percent) { // no conversion at all
        out.append(format, static_cast<size_t>(percent - format));
        return 0;
    }
    // A format with numbered arguments goes to the library whole; that is
    // found on the way, at its first numbered conversion, or asked of the
    // rest of the format where a conversion fails before it.
    const size_t start = out.size();
    bool numbered = false;
    int result = 0;
    Sink sink(out);
    va_list ap;
    va_copy(ap, args);
    for (const char *f = format;;) {
        // Most formats begin with their conversion or end with it.
        if (percent > f) sink.Put(f, static_cast<size_t>(percent - f));
        if (!*percent) break;
        Conversion c;
        // A format that ends inside a conversion is an error for the
        // library too (what comes before it is kept).
        if (!Parse(percent, c)) {
            result = -1;
            break;
        }
        if (c.letter == '$') {
            numbered = true;
            break;
        }
        Take_Stars(c, &ap);
        result = Convert(sink, c, &ap);
        if (result != 0) {
            numbered = Numbered_Arguments(percent + c.size);
            break;
        }
        f = percent + c.size;
        percent = strchrnul(f, '%');
    }
    va_end(ap);
    if (!numbered) return result;
    out.resize(start);
    return Library_Whole(out, format, args);
}

} // namespace

int Util_Vformat_Append(std::string &out, const char *format, va_list args)
{
    if (!format) return -1;
    // No exception leaves the formatter: memory running out is a failure.
    try {
        return Vformat_Append(out, format, args);
    } catch (...) {
        return -1;
    }
}

int Util_Format_Append(std::string &out, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int r = Util_Vformat_Append(out, format, args);
    va_end(args);
    return r;
}

int Util_Format_Value_Append(std::string &out, const char *format, double value)
{
    const char *percent = format ? std::strchr(format, '%') : nullptr;
    const char *rest = nullptr;
    const int decimals = percent ? Single_Fixed_Decimals(percent, &rest) : -1;
    if (decimals < 0) return Util_Format_Append(out, format, value);
    try {
        char text[UTIL_FIXED_MAX];
        const int n = Util_Format_Fixed(text, value, decimals);
        out.append(format, static_cast<size_t>(percent - format));
        out.append(text, static_cast<size_t>(n));
        out.append(rest);
        return 0;
    } catch (...) {
        return -1;
    }
}
