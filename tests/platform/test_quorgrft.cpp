// Output-list library stand-in: layout records, display length, number
// formatting and tables read back from "#SHOWTABLE" records.
#include <gtest/gtest.h>

#include "platform/kiv.h"
#include "platform/quorgrft.h"
#include "testutil.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using testutil::Doc_Stream;
using testutil::Input;

// Lives outside the function because a table entry is a plain function pointer with no place for a
// test's own data. The test that uses it sets it to zero first.
int table_calls = 0;
// Counts the call and still writes the text, so a test can check both the number of calls and the
// output. The arguments travel as a va_list to vfprintf, since a variadic function cannot hand its
// "..." on to fprintf.
int Counting_Fprintf(FILE *stream, const char *format, ...)
{
    table_calls++;
    va_list args;
    va_start(args, format);
    int n = std::vfprintf(stream, format, args);
    va_end(args);
    return n;
}

} // namespace

// Each call must give exactly one line, in call order. Flags and the argument of OLI_popMargins
// come out in hexadecimal, the other integers in decimal, so 0x10001 for the margins reads 65537.
TEST(OliRecords, OneLineEach)
{
    Doc_Stream d;
    EXPECT_EQ(OLI_setFlags(d.f, 0x380), 0);
    OLI_setFlags(d.f, 0x2000000);
    OLI_setLayout(d.f, 4115);
    OLI_setYPositionCM(d.f, 1, -0.19);
    OLI_setYPositionCM(d.f, 4, 0.0);
    // A float widened to double: only six significant digits are written, so its inexact tail does
    // not show and the record reads -0.601133.
    OLI_setYPositionCM(d.f, 1, -0.6011333f);
    OLI_reserveSpaceCM(d.f, 3.0);
    OLI_setMarginsCM(d.f, 1, 13.0, 0.0);
    OLI_setMarginsCM(d.f, 0x10001, 9.5, 0);
    OLI_pushMargins(d.f);
    OLI_popMargins(d.f, 0x100000);
    OLI_storeYPosition(d.f, 1);
    OLI_restoreYPosition(d.f, 4);
    OLI_setBookmark(d.f, 16, "╬@1. Eingabe");
    // A null text still gives a record, with nothing between the marks « and ».
    OLI_setBookmark(d.f, 17, nullptr);
    // The line break inside the text must become a blank, or the bookmark would spill into a
    // second line and break the rule of one line per record.
    OLI_setBookmark(d.f, 0, "zwei\nZeilen");
    OLI_resetMaxMargin(d.f);
    EXPECT_EQ(d.text(), "#OLI_SETFLAGS 0x380\n"
                        "#OLI_SETFLAGS 0x2000000\n"
                        "#OLI_LAYOUT 4115\n"
                        "#OLI_YPOS 1 -0.19\n"
                        "#OLI_YPOS 4 0\n"
                        "#OLI_YPOS 1 -0.601133\n"
                        "#OLI_RESERVE 3\n"
                        "#OLI_MARGINS 1 13 0\n"
                        "#OLI_MARGINS 65537 9.5 0\n"
                        "#OLI_PUSHMARGINS\n"
                        "#OLI_POPMARGINS 0x100000\n"
                        "#OLI_STOREYPOS 1\n"
                        "#OLI_RESTOREYPOS 4\n"
                        "#OLI_BOOKMARK 16 «╬@1. Eingabe»\n"
                        "#OLI_BOOKMARK 17 «»\n"
                        "#OLI_BOOKMARK 0 «zwei Zeilen»\n"
                        "#OLI_RESETMAXMARGIN\n");
    // Without a stream the functions report -1 instead of writing.
    EXPECT_EQ(OLI_setFlags(nullptr, 1), -1);
    EXPECT_EQ(OLI_setBookmark(nullptr, 16, "x"), -1);
}

// The records of reals are put together without fprintf: each number is
// the text "%.6g" gives, over a wide range of magnitudes, at halves of the
// sixth digit, for negative zero and what is not a finite number.
TEST(OliRecords, RealsAsPrintfWritesThem)
{
    // A fixed seed, so that a value that fails comes up again in the next run.
    std::mt19937_64 random(20261215);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  1.5,
                                  2.5,
                                  0.1234565,
                                  1234565.0,
                                  999999.5,
                                  9999995.0,
                                  1e-5,
                                  1e-4,
                                  0.000123456789,
                                  123456789.0,
                                  1e300,
                                  -1e-300,
                                  5e-324,
                                  1.7976931348623157e308,
                                  INFINITY,
                                  -INFINITY,
                                  NAN,
                                  -NAN};
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-40, 40), digits(1, 7);
    // Both signs occur, with magnitudes up to about 1e41.
    for (int i = 0; i < 20000; i++) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    for (int i = 0; i < 20000; i++) {
        // A decimal of a few digits, as positions hold them, and a half of the last one.
        const double scale = std::pow(10.0, digits(random));
        // With two digits the scale is 100, and 3.14159 becomes 314 / 100 = 3.14.
        values.push_back(std::round(mantissa(random) * scale) / scale);
        // Here 3.14159 becomes 314159.5 / 1e5 = 3.141595, whose seventh digit is the 5 that
        // decides how the sixth is rounded.
        values.push_back((std::round(mantissa(random) * 1e5) + 0.5) / 1e5);
    }
    // Where the text changes its form or its rounding: around the powers of
    // ten from 1e-6 to 1e7 and the places six digits round up to the next
    // one (9.999995e-5, 999999.5), and ties a double holds exactly.
    for (int e = -6; e <= 7; e++) {
        // For e = 0 the two bases are 1 and 0.9999995, the latter at the edge where six digits
        // turn into 1.
        for (double base : {std::pow(10.0, e), 9.999995 * std::pow(10.0, e - 1)}) {
            double up = base, down = base;
            for (int i = 0; i < 40; i++) {
                // The assignment inside the call carries the value on, so each pass moves one
                // representable double further away from the base, 40 on either side.
                values.push_back(up = std::nextafter(up, INFINITY));
                values.push_back(down = std::nextafter(down, 0.0));
            }
            values.push_back(base);
        }
    }
    // 12345.25, for example, lies exactly between 12345.2 and 12345.3. The expected text comes
    // from snprintf, so the list need not say which way a tie goes.
    for (double tie : {999999.5, 999998.5, 123456.5, 123457.5, 12345.25, 12345.75, 1.0000005, 0.00012345625,
                       0.5, 2.5e-4, 99999.95, 9.5367431640625e-05, 1.2345675, 0.1234565})
        values.push_back(tie);
    std::uniform_int_distribution<long long> whole(100000, 9999999);
    for (int i = 0; i < 20000; i++) {
        // Exact halves and quarters at the sixth and seventh digit, scaled by powers of two.
        const double v = (static_cast<double>(whole(random)) + 0.5) * std::ldexp(1.0, exponent(random) / 2);
        values.push_back(v);
        // 400002 / 4 = 100000.5 is again an exact tie at the sixth digit.
        values.push_back(static_cast<double>(whole(random)) / 4);
    }
    for (double v : values) {
        Doc_Stream d;
        // The second margin takes -v, so every value is also tried with the opposite sign.
        OLI_setMarginsCM(d.f, -3, v, -v);
        OLI_reserveSpaceCM(d.f, v);
        OLI_setYPositionCM(d.f, 7, v);
        char expected[200];
        std::snprintf(expected, sizeof expected,
                      "#OLI_MARGINS -3 %.6g %.6g\n#OLI_RESERVE %.6g\n#OLI_YPOS 7 %.6g\n", v, -v, v, v);
        // Stops at the first mismatch, since one wrong rule could otherwise fail for thousands of
        // values.
        ASSERT_EQ(d.text(), expected) << v;
    }
}

// However a record is put together, it must leave through fprintf_fct of the current table, in one
// call: two records, two calls.
TEST(OliRecords, WrittenThroughTheDesktopTable)
{
    const Stdio_Fct_Tab *old = KIV_STDIO_FCT;
    // A copy of the current table, so that only the one entry differs and the others keep working.
    Stdio_Fct_Tab counting = *old;
    counting.fprintf_fct = Counting_Fprintf;
    KIVSetStdioFctPtr(&counting);
    table_calls = 0;
    Doc_Stream d;
    OLI_reserveSpaceCM(d.f, 1.5);
    OLI_setBookmark(d.f, 16, "A");
    // The table is a local variable and the setting is global, so the old one goes back before the
    // test ends.
    KIVSetStdioFctPtr(old);
    EXPECT_EQ(table_calls, 2);
    EXPECT_EQ(d.text(), "#OLI_RESERVE 1.5\n#OLI_BOOKMARK 16 «A»\n");
}

TEST(OliText, DisplayLength)
{
    struct Case {
        const char *text;
        int length;
    };
    // The mark ╬ and its code take no room, nor does a whole group in braces, a mark at the very
    // end or the line break. In the fourth case "Fv,Rd" gives 5 and " = 12 kN" 8, together 13.
    const Case cases[] = {
        {"Schraube", 8},
        {"╬HAb╬r", 2},
        {"╬{C 1 230 0 0}x╬{C 768}", 1},
        {"F╬\\v,Rd╬r = 12 kN\n", 13},
        {"╬@1.╬tText", 6},
        {"Ende╬", 4},
        {"", 0},
        {nullptr, 0},
    };
    for (const Case &c : cases) EXPECT_EQ(MT_String_Length(c.text), c.length) << (c.text ? c.text : "null");
}

TEST(OliText, FormatNumber)
{
    struct Case {
        double value;
        int flags, width, decimals;
        const char *text;
    };
    // 3.14159 is rounded to 3.14 and filled with four blanks on the left to width 8. A number too
    // wide for its field is written in full, but 1e80 gives as many asterisks as the width.
    const Case cases[] = {
        {3.14159, 0, 8, 2, "    3.14"},    {-2.5, 0, 7, 1, "   -2.5"}, {12.0, 16, 4, 0, "  12"},
        {1234567.0, 0, 4, 1, "1234567.0"}, // wider than the width: not cut
        {-0.001, 0, 6, 2, "  0.00"},       // no minus sign on a rounded zero
        {1.35, 882, 20, 2, "1.35"},        // factors: trimmed, no fill
        {1.5, 882, 20, 2, "1.5"},          {2.0, 882, 20, 2, "2"},     {1e80, 0, 5, 2, "*****"},
    };
    for (const Case &c : cases) {
        char out[64];
        int n = formatNumber(c.value, c.flags, c.width, 5, c.decimals, out);
        EXPECT_STREQ(out, c.text) << c.value;
        // The result is the length of the text written, so a trimmed "1.5" returns 3 although the
        // width is 20.
        EXPECT_EQ(n, static_cast<int>(std::strlen(c.text))) << c.value;
    }
    EXPECT_EQ(formatNumber(1.0, 0, 4, 0, 0, nullptr), -1);
}

TEST(OliTable, ReadBack)
{
    // The reader has to pass over the "#SHOWPARA" record to find the first table. The counts 1 0 1
    // add up to the two header lines that follow; 0 0 0 means none.
    Input in("\n#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n"
             "#SHOWTABLE\n1 0 1\n Titel\n Untertitel\n1 0 -1 -1 2\n 12.5 42\n"
             " Kapitel  Wert\n#OLI_YPOS 1 0.1\n 6.1      1.0 ╬{╬L 0 -1 -1 1.000000 1.000000 }\r\n"
             "#END_OF_TEXT\n"
             "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬SOrvo-Fenla\n");
    OLI_Table_Rec *t = readOLITableFromFILE(in.f);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->header_counts[0], 1);
    EXPECT_EQ(t->header_counts[1], 0);
    EXPECT_EQ(t->header_counts[2], 1);
    EXPECT_EQ(t->header_lines, (std::vector<std::string>{"Titel", "Untertitel"}));
    EXPECT_EQ(t->layout, (std::vector<double>{1, 0, -1, -1, 2}));
    EXPECT_EQ(t->rules, (std::vector<double>{12.5, 42}));
    // The "#OLI_YPOS" line among the rows is left out, and each row loses its leading blank and
    // its line end, "\r" included. Blanks inside a row stay, as they hold the columns apart.
    EXPECT_EQ(t->rows,
              (std::vector<std::string>{"Kapitel  Wert", "6.1      1.0 ╬{╬L 0 -1 -1 1.000000 1.000000 }"}));
    EXPECT_EQ(t->complete, 1);
    // The table belongs to the caller, who must release it before the pointer is used for the next
    // one.
    EXPECT_EQ(deleteOLITable(t), 0);

    // The next record, without rules and without its end mark.
    t = readOLITableFromFILE(in.f);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->header_lines.empty());
    EXPECT_EQ(t->layout, (std::vector<double>{0, 0, -1, -1}));
    EXPECT_TRUE(t->rules.empty());
    EXPECT_EQ(t->rows, std::vector<std::string>{"╬SOrvo-Fenla"});
    // The input ends before "#END_OF_TEXT": the rows read so far are still returned, and complete
    // tells the difference.
    EXPECT_EQ(t->complete, 0);
    deleteOLITable(t);

    // Each call goes on where the last one stopped in the stream, so with no record left the
    // result is null.
    EXPECT_EQ(readOLITableFromFILE(in.f), nullptr);
    EXPECT_EQ(readOLITableFromFILE(nullptr), nullptr);
    EXPECT_EQ(deleteOLITable(nullptr), -1);
}

TEST(OliTable, SheetAndColours)
{
    // Only the first setting is 512, the rest are zero.
    int settings[OLI_TABLE_SHEET_SETTINGS] = {512};
    OLI_Table_Rec table{};
    table.rows.push_back("x");
    EXPECT_EQ(OLITablePropSheet(&table, "Fehlermeldungen", settings), 0); // cancelled
    EXPECT_EQ(table.rows.size(), 1u);

    int colours[OLI_TABLE_COLOUR_COUNT], saved[OLI_TABLE_COLOUR_COUNT];
    // The colours outlive the test, so it must not go on without a copy to put back at the end.
    ASSERT_EQ(getOLITableColours(saved), 1);
    std::memcpy(colours, saved, sizeof colours);
    colours[0] = 0xf0f0f0;
    colours[4] = 0xc0c0c0;
    ASSERT_EQ(setOLITableColours(colours), 1);
    int back[OLI_TABLE_COLOUR_COUNT];
    ASSERT_EQ(getOLITableColours(back), 1);
    EXPECT_EQ(back[0], 0xf0f0f0);
    EXPECT_EQ(back[4], 0xc0c0c0);
    // Null is answered with 0 here, where the record and table functions above return -1.
    EXPECT_EQ(getOLITableColours(nullptr), 0);
    EXPECT_EQ(setOLITableColours(nullptr), 0);
    EXPECT_EQ(setOLITableColours(saved), 1);
}
