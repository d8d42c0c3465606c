// One-pass formatting against the C library: every text must be what
// printf prints, byte for byte.
#include <gtest/gtest.h>

#include "output/textfmt.h"

#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Library_Fixed(double v, int decimals)
{
    char buf[UTIL_FIXED_MAX];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// "%.<precision>g", or "%g" for a negative precision, by the library.
std::string Library_General(double v, int precision)
{
    char buf[UTIL_FIXED_MAX];
    if (precision < 0)
        std::snprintf(buf, sizeof buf, "%g", v);
    else
        std::snprintf(buf, sizeof buf, "%.*g", precision, v);
    return buf;
}

std::string Fixed(double v, int decimals)
{
    char buf[UTIL_FIXED_MAX];
    int n = Util_Format_Fixed(buf, v, decimals);
    EXPECT_EQ(n, static_cast<int>(std::strlen(buf)));
    return buf;
}

// What vsnprintf and the one-pass formatter make of the same arguments.
struct Pair {
    std::string library, ours;
    int result;
};
Pair Both(const char *format, ...)
{
    Pair p;
    va_list a, b;
    va_start(a, format);
    va_copy(b, a);
    char buf[4096];
    int n = std::vsnprintf(buf, sizeof buf, format, a);
    p.library = n < 0 ? std::string("<error>") : std::string(buf, static_cast<size_t>(n));
    p.result = Util_Vformat_Append(p.ours, format, b);
    va_end(b);
    va_end(a);
    return p;
}

#define EXPECT_LIKE_PRINTF(...)                                                                              \
    do {                                                                                                     \
        Pair p_ = Both(__VA_ARGS__);                                                                         \
        EXPECT_EQ(p_.result, 0) << #__VA_ARGS__;                                                             \
        EXPECT_EQ(p_.ours, p_.library) << #__VA_ARGS__;                                                      \
    } while (0)

} // namespace

TEST(Format_Fixed, EdgeValuesAsPrintfPrintsThem)
{
    // Halves that a binary double holds exactly round to even (0.125 -> 0.12,
    // 0.375 -> 0.38); decimal halves that it does not hold (2.675 is
    // 2.67499999...) round by their true value; negative zero and small
    // negatives keep their sign ("-0.00"); subnormals, the largest double and
    // the values beyond 2^77 take every digit.
    const double values[] = {
        0.0,
        -0.0,
        0.5,
        1.5,
        2.5,
        -2.5,
        0.125,
        0.375,
        -0.125,
        0.005,
        0.015,
        0.025,
        1.005,
        2.675,
        -0.001,
        -0.004,
        0.0049999,
        9.995,
        99.995,
        999.9995,
        1e-320,
        5e-324,
        DBL_MIN,
        1e-7,
        4.5e-7,
        123.456,
        520.0,
        -180.0,
        0.1,
        1.0 / 3.0,
        1e15,
        1e16,
        1e17,
        9007199254740993.0,
        1e22,
        std::ldexp(1.0, 76),
        std::ldexp(1.0, 77),
        std::ldexp(1.0, 78),
        1e30,
        -1e300,
        DBL_MAX,
        -DBL_MAX,
        HUGE_VAL,
        -HUGE_VAL,
        NAN,
        -NAN,
    };
    for (double v : values)
        for (int d = 0; d <= 15; d++) EXPECT_EQ(Fixed(v, d), Library_Fixed(v, d)) << v << " with " << d;
}

TEST(Format_Fixed, RandomValuesOfEveryMagnitude)
{
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<int> decimals(0, 15), exponent(-30, 30), digits(0, 6);
    for (int i = 0; i < 200000; i++) {
        double v;
        switch (i % 4) {
        case 0: { // any bit pattern that is a finite double
            uint64_t bits = random();
            std::memcpy(&v, &bits, sizeof v);
            if (!std::isfinite(v)) continue;
            break;
        }
        case 1: // magnitudes reports print
            v = std::ldexp(static_cast<double>(random() >> 11), exponent(random) - 53) *
                (random() & 1 ? 1 : -1);
            break;
        case 2: { // decimal halves of the last printed digit, and their neighbours
            int d = digits(random);
            double half = (static_cast<double>(random() % 2000000) + 0.5) / std::pow(10.0, d);
            v = random() % 3 == 0 ? std::nextafter(half, 0.0)
                : random() % 2    ? half
                                  : std::nextafter(half, 1e9);
            break;
        }
        default: // values as a report computes them: forces in kN, stresses
            v = static_cast<double>(random() % 100000000) * 0.001 / 7.0;
            break;
        }
        int d = decimals(random);
        ASSERT_EQ(Fixed(v, d), Library_Fixed(v, d)) << std::hexfloat << v << " with " << d;
    }
}

TEST(Format_Fixed, RepeatedValuesInEveryOrderAndPrecision)
{
    // A value met again, at another precision, its neighbours, both zeros
    // and a pool of values far larger than any table print as printf prints
    // them, long texts (1e300) included.
    std::mt19937_64 random(7);
    std::vector<double> pool = {0.0, -0.0, 36.0, 25.92, 23.5, 0.1675, 1e300, -1e300, NAN, INFINITY};
    while (pool.size() < 300) {
        double v = static_cast<double>(random() % 10000000) / 1000.0 * (random() % 2 ? 1 : -1);
        pool.push_back(v);
        pool.push_back(std::nextafter(v, 1e9));
    }
    for (int i = 0; i < 100000; i++) {
        const double v = pool[random() % pool.size()];
        const int d = static_cast<int>(random() % 5);
        ASSERT_EQ(Fixed(v, d), Library_Fixed(v, d)) << std::hexfloat << v << " with " << d;
    }
}

TEST(Format_Append, ConversionsAsVsnprintfPrintsThem)
{
    EXPECT_LIKE_PRINTF("Lk %d: N = %.2lf kN  %s  1  %s\n", 17, 520.125, "\xF3", "╬Hok");
    EXPECT_LIKE_PRINTF("%s|%-5s|%5s|%.3s|%.*s|%-*s|%*s|", "ab", "cd", "ef", "ghijk", 2, "lmn", 4, "o", -4,
                       "p");
    EXPECT_LIKE_PRINTF("%s", static_cast<const char *>(nullptr));
    EXPECT_LIKE_PRINTF("%d|%-4d|%5d|%03d|%+d|% d|%i|%.3d", -7, 12, -345, 9, 5, 6, INT32_MIN, 4);
    EXPECT_LIKE_PRINTF("%ld|%lld|%zu|%hd|%hhd|%jd|%td", -1234567890123L, 9876543210123LL,
                       static_cast<size_t>(77), 70000, 300, static_cast<intmax_t>(-5),
                       static_cast<ptrdiff_t>(8));
    EXPECT_LIKE_PRINTF("%x|0x%x|%06x|%X|%#x|%o|%u|%lx", 0u, 0x1004u, 0xabcu, 0xbeefu, 255u, 8u, 4000000000u,
                       0x123456789abcUL);
    EXPECT_LIKE_PRINTF("%c|%3c|%-3c|%%|%5%|", 'a', 'b', 'c');
    EXPECT_LIKE_PRINTF("%.2lf|%9.2lf|%-5.2lf|%+.2f|% .2f|%08.3f|%#.0f|%.0f|%f|%lf|%.20f|%F", 3.14159, -2.5,
                       0.125, 1.0, 2.0, -3.25, 7.0, 0.5, -0.0, 1e10, 0.1, 1.5);
    EXPECT_LIKE_PRINTF("%*.*f|%-*.2f|%.*f", 10, 3, 2.0005, 8, -1.125, -1, 2.5);
    EXPECT_LIKE_PRINTF("%f|%.2f|%e|%g", INFINITY, -INFINITY, NAN, -NAN);
    EXPECT_LIKE_PRINTF("%e|%.3e|%g|%.6g|%G|%a|%A|%10.4g|%-10g|", 12345.678, -0.00012, 1e-5, 0.3, 1e20, 1.5,
                       -2.0, 3.14159, 2.5);
    EXPECT_LIKE_PRINTF("%Lf|%.3Le|%Lg", 1.25L, -3.5L, 0.1L);
    EXPECT_LIKE_PRINTF("%p|%p", static_cast<void *>(nullptr), reinterpret_cast<void *>(0x1234));
    EXPECT_LIKE_PRINTF("%2$s %1$s %2$s", "eins", "zwei");
    EXPECT_LIKE_PRINTF("no conversion at all, 100 %% sure");
    EXPECT_LIKE_PRINTF("%y|%k", 1);
    EXPECT_LIKE_PRINTF("");
}

// One value by its format: the check lines' shape (text without '%' around
// "%.<n>lf" or "%.<n>f") and formats of other shapes print as snprintf prints
// them, behind what the text held before.
TEST(Format_Append, OneValueAsSnprintfPrintsIt)
{
    const char *const formats[] = {"%.2lf kN/cm²", "U = %.3lf", "%.0f",     "%.9lfm", "%.12lf",
                                   "%.2lf %%",     "%6.2lf",    "%-8.1lf|", "%.2e",   "%g kN"};
    for (const char *format : formats)
        for (double v :
             {520.125, -0.0, 0.125, 1e300, -1e-300, double{NAN}, double{INFINITY}, -double{INFINITY}}) {
            std::string out = "vor ";
            ASSERT_EQ(Util_Format_Value_Append(out, format, v), 0) << format;
            char library[512];
            std::snprintf(library, sizeof library, format, v);
            EXPECT_EQ(out, std::string("vor ") + library) << format << " " << v;
        }
    std::string out = "vor ";
    EXPECT_EQ(Util_Format_Value_Append(out, nullptr, 1.0), -1);
}

TEST(Format_Append, RepeatedRealsOfTheRecordsAndTheirNeighbours)
{
    // The records repeat a few reals in "%.6g"; each value, its neighbours,
    // both zeros and other precisions print as the library prints them
    // however often and in whatever order they come.
    const double values[] = {0.3, 5.0, 14.0, 23.0, 0.0, -0.0, 0.1, 1e-7, 123456.5, 1234567.0, NAN, INFINITY};
    for (int round = 0; round < 3; round++)
        for (double v : values) {
            EXPECT_LIKE_PRINTF("%d %.6g\n", 2, v);
            EXPECT_LIKE_PRINTF("%.6g %.3g %g %.0g %.6g", v, v, v, v, std::nextafter(v, 1e300));
            // The routine of the records' lines gives the same texts.
            for (int precision : {6, 3, -1, 0, 17}) {
                char ours[UTIL_FIXED_MAX];
                const int n = Util_Format_General(ours, v, precision);
                const std::string library = Library_General(v, precision);
                EXPECT_EQ(ours, library) << v << " " << precision;
                EXPECT_EQ(n, static_cast<int>(library.size()));
            }
        }
    EXPECT_LIKE_PRINTF("%.320g", 1e300); // longer than the routine's texts
}

TEST(Format_Append, AppendsAndRefusesTheWritingConversion)
{
    std::string out = "vor ";
    EXPECT_EQ(Util_Format_Append(out, "%d/%s", 3, "x"), 0);
    EXPECT_EQ(out, "vor 3/x");
    int written = 0;
    std::string refused;
    const char *format = "ab%n"; // not a literal, so that the compiler lets it through
    EXPECT_EQ(Util_Format_Append(refused, format, &written), -1);
    EXPECT_EQ(written, 0);
    // A '%' at the end is an error, for the library as for the formatter.
    const char *open_end = "ende %";
    EXPECT_EQ(Util_Format_Append(refused, open_end), -1);
}

TEST(Format_Append, AFormatRebuiltAtTheSameAddressIsReadAnew)
{
    // A buffer that holds another format the next time is read as it now
    // stands, a format that ends inside a conversion keeps what comes before
    // it, and numbered arguments are taken by their numbers.
    char format[32];
    std::strcpy(format, "%d|%s|%.2f");
    for (int round = 0; round < 2; round++) EXPECT_LIKE_PRINTF(format, 7, "a", 0.125);
    std::strcpy(format, "%s-%5.1f-%x");
    EXPECT_LIKE_PRINTF(format, "b", -2.25, 255u);
    std::strcpy(format, "%s-%5.1f-%");
    std::string out;
    EXPECT_EQ(Util_Format_Append(out, format, "c", 1.0), -1);
    EXPECT_EQ(Util_Format_Append(out, format, "c", 1.0), -1);
    std::strcpy(format, "%2$s%1$s");
    EXPECT_LIKE_PRINTF(format, "d", "e");
}

// Values below 2^52 with 0 to 3 decimals are computed by integer arithmetic
// alone: against printf over millions of values, above all the exact ties
// (a binary value whose decimal half of the last digit is exact rounds to
// the even digit: 0.125 -> "0.12", 0.375 -> "0.38", 2.5 -> "2", 0.0625 ->
// "0.062"), their neighbours, the edge at 2^52 where the general way takes
// over, the shifts around 64 bits, tiny values and negative zero.
TEST(Format_Fixed, FewDecimalsByIntegersAsPrintf)
{
    EXPECT_EQ(Fixed(0.125, 2), "0.12");
    EXPECT_EQ(Fixed(0.375, 2), "0.38");
    EXPECT_EQ(Fixed(2.5, 0), "2");
    EXPECT_EQ(Fixed(-3.5, 0), "-4");
    EXPECT_EQ(Fixed(0.0625, 3), "0.062");
    EXPECT_EQ(Fixed(1e15 - 0.5, 0), "1000000000000000"); // a tie: 999999999999999.5 -> even
    EXPECT_EQ(Fixed(1e15 - 1.5, 0), "999999999999998");
    EXPECT_EQ(Fixed(1e15 - 0.5, 1), "999999999999999.5");
    EXPECT_EQ(Fixed(-0.0, 3), "-0.000");
    EXPECT_EQ(Fixed(-0.0004, 3), "-0.000");
    EXPECT_EQ(Fixed(0.0005, 3), "0.001"); // 0.0005 is 0.000500000000000000010...
    EXPECT_EQ(Fixed(5e-324, 3), "0.000");

    const auto check = [](double v) {
        for (int d = 0; d <= 3; d++) {
            const std::string ours = Fixed(v, d), library = Library_Fixed(v, d);
            if (ours != library) {
                ADD_FAILURE() << std::hexfloat << v << " with " << d << ": " << ours << " not " << library;
                return false;
            }
        }
        return true;
    };
    // Exact binary ties and their neighbours: (2k + 1) / 2^j for the
    // fractions of 1 to 12 bits, at whole parts up to 10^15.
    for (int j = 1; j <= 12; j++)
        for (uint64_t k = 0; k < 4096; k += (j > 4 ? 11 : 1))
            for (double whole : {0.0, 1.0, 17.0, 999.0, 123456.0, 1e9, 999999999999.0, 1e15 - 1.0}) {
                const double v = whole + static_cast<double>(2 * k + 1) / static_cast<double>(1ull << j);
                if (v >= 1.0 * (1ull << 52)) continue;
                for (double w : {v, -v, std::nextafter(v, 0.0), std::nextafter(v, 1e300)})
                    if (!check(w)) return;
            }
    // Decimal halves of the last digit as a double holds them (mostly not
    // exactly), and their neighbours.
    for (int d = 0; d <= 3; d++)
        for (uint64_t n = 0; n < 60000; n++) {
            const double v = (static_cast<double>(n) + 0.5) / std::pow(10.0, d);
            if (!check(v) || !check(std::nextafter(v, 0.0)) || !check(std::nextafter(v, 1e9))) return;
        }
    // The edge at 2^52 and the shifts of 63 to 65 bits (values near 2^-11).
    for (double edge : {std::ldexp(1.0, 52), std::ldexp(1.0, 52) - 0.5, std::ldexp(1.0, -10),
                        std::ldexp(1.0, -11), std::ldexp(1.0, -12), 4.5e15, 1e15})
        for (int step = -40; step <= 40; step++) {
            double v = edge;
            for (int i = 0; i < std::abs(step); i++) v = std::nextafter(v, step < 0 ? 0.0 : 1e300);
            if (!check(v) || !check(-v)) return;
        }
    // Random mantissas, mostly at the exponents of 2^-80 to 2^52, where the
    // digits are not all zero, and at every exponent below, subnormals included.
    std::mt19937_64 random(0x5eed);
    for (int i = 0; i < 700000; i++) {
        const uint64_t exponent = i % 4 ? 1075 - 1 - random() % 132 : random() % 1075,
                       bits = (exponent << 52) | (random() >> 12);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (!check(i & 1 ? -v : v)) return;
    }
}

TEST(Format_Fixed, ManyDecimalsByIntegersAsPrintf)
{
    // A double that is exactly a half of the 10^-d digit is 5^d * m / 2^(d+1)
    // with m odd: it rounds to even, its neighbours away from it.
    for (int d = 4; d <= 15; d++) {
        double five = 1;
        for (int i = 0; i < d; i++) five *= 5;
        for (uint64_t m = 1; m < 4000; m += 2)
            for (double scale : {1.0, 1024.0, 1048576.0}) {
                const double v = five * static_cast<double>(m) * scale / std::ldexp(1.0, d + 1);
                if (v >= std::ldexp(1.0, 52)) continue;
                for (double w : {v, -v, std::nextafter(v, 0.0), std::nextafter(v, 1e300)})
                    ASSERT_EQ(Fixed(w, d), Library_Fixed(w, d)) << std::hexfloat << w << " with " << d;
            }
    }
    // Values whose digits pass 2^64 (up to 2^52 * 10^15) and the edge at 2^52.
    for (double v : {4503599627370495.5, 4503599627370496.0, 123456789012.345678, 9.87654321e14,
                     1.8446744073709552e4, 1.8446744073709552e5, 18446.744073709551615})
        for (int d = 4; d <= 15; d++) {
            EXPECT_EQ(Fixed(v, d), Library_Fixed(v, d)) << v << " with " << d;
            EXPECT_EQ(Fixed(-v, d), Library_Fixed(-v, d)) << v << " with " << d;
        }
}

TEST(Format_General, EveryValueAsPrintfPrintsIt)
{
    // "%.Ng" by the fixed-decimals text where the "%f" style applies:
    // values at the edges of the styles (10^-4, 10^N) and of the carry of the
    // last digit (9.999995 -> 10), the powers of ten, their neighbours and
    // random values of every magnitude, all at precisions -1 to 13.
    const auto check = [](double v) {
        for (int precision = -1; precision <= 13; precision++) {
            char ours[UTIL_FIXED_MAX];
            const int n = Util_Format_General(ours, v, precision);
            const std::string library = Library_General(v, precision);
            if (ours != library || n != static_cast<int>(library.size())) {
                ADD_FAILURE() << std::hexfloat << v << " with " << precision << ": " << ours << " not "
                              << library;
                return false;
            }
        }
        return true;
    };
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.5, 0.3, 0.114, -0.19, 0.254, 3.0, 17.0, 23.5};
    for (int k = -6; k <= 14; k++) {
        const double p = std::pow(10.0, k);
        for (double m : {1.0, 9.5, 9.95, 9.995, 9.9995, 9.99995, 9.999995, 9.9999995, 9.99999995})
            values.push_back(p * m);
    }
    for (double v : values)
        for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e300)})
            if (!check(w) || !check(-w)) return;
    std::mt19937_64 random(0x6e6e);
    std::uniform_int_distribution<int> exponent(-20, 40);
    for (int i = 0; i < 40000; i++) {
        double v;
        if (i % 2) {
            uint64_t bits = random();
            std::memcpy(&v, &bits, sizeof v);
        } else {
            v = std::ldexp(static_cast<double>(random() >> 11), exponent(random) - 53);
        }
        if (!check(v)) return;
    }
    // Values as the records hold them: centimetres of three decimals.
    for (int i = -30000; i <= 30000; i += 7)
        if (!check(i / 1000.0)) return;
}

TEST(Format_General, EveryNegativePrecisionIsTheDefault)
{
    // Any negative precision prints as "%g" (printf takes a negative
    // precision as none), zero included, whatever was printed before: a
    // zero at precision -2 once came out as an empty text.
    for (double v : {0.0, -0.0, 1.5, 0.1, 1e-7, 123456789.0})
        for (int precision : {-1, -2, -3, -100, INT32_MIN}) {
            for (int round = 0; round < 2; round++) {
                char ours[UTIL_FIXED_MAX];
                const int n = Util_Format_General(ours, v, precision);
                const std::string library = Library_General(v, precision);
                EXPECT_EQ(ours, library) << v << " " << precision;
                EXPECT_EQ(n, static_cast<int>(library.size())) << v << " " << precision;
            }
        }
}

// A report line states a value after its symbol: "= " and the number within
// the bound, the bound alone with its side beyond it (never 301 digits), and
// exactly at the bound still the number.
TEST(Format_Stated, TheNumberWithinTheBoundTheBoundBeyondIt)
{
    struct Case {
        double value;
        int decimals;
        const char *text;
    } cases[] = {
        {355.0, 1, "= 355.0"},
        {-0.125, 2, "= -0.12"},
        {1e15, 1, "= 1000000000000000.0"},
        {-1e15, 0, "= -1000000000000000"},
        {1.0000000000000002e15, 1, "> 1000000000000000"},
        {1e300, 1, "> 1000000000000000"},
        {-1e300, 2, "< -1000000000000000"},
        {std::numeric_limits<double>::infinity(), 1, "> 1000000000000000"},
        {std::nan(""), 1, "= nan"},
    };
    for (const Case &c : cases) {
        char out[UTIL_FIXED_MAX];
        const int n = Util_Format_Stated(out, c.value, c.decimals);
        EXPECT_STREQ(out, c.text) << c.value;
        EXPECT_EQ(n, static_cast<int>(std::strlen(c.text))) << c.value;
    }
}
