// Single report lines of the output-list writer: formula lines with zero
// trim and raised signs, check lines with their "!!" mark, relation signs.
// The small table records below format level 335 are compared byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mtools/moliline.h"
#include "mtools/molimark.h"
#include "mtools/molipage.h"
#include "mtools/moliplot.h"
#include "output/olidoc.h"
#include "test_moliplot_capture.h"

namespace {

// Format level, zero trim, line output and margins are settings shared by all tests, so each test
// starts from the values set here. Level 300 lies below 335 and gives the small table records.
class OliLine : public testing::Test {
protected:
    Plot_Capture out;
    void SetUp() override
    {
        Oli_Set_Format_Level(300);
        Oli_Set_Zero_Trim(nullptr);
        // PlainAndTitleLinesBelowLevel335 leaves line output off, so it has to be switched on
        // again before each test.
        Oli_Set_Line_Output(1);
        Oli_Store_Margins(nullptr, 0.0, 0.0);
        Doc_End_Paragraph(nullptr);
    }
    void TearDown() override
    {
        Oli_Set_Format_Level(338);
        Oli_Set_Zero_Trim(nullptr);
        Oli_Store_Margins(nullptr, 0.0, 0.0);
    }
    // The text of a formula line as the small table record holds it.
    std::string formula_text(const char *text)
    {
        out.clear();
        // The text goes in as an argument of "%s", so a percent sign in it is not read as a
        // format.
        Oli_Printf_Formula(out.stream, "%s", text);
        std::string s = out.text();
        const std::string head = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n ";
        // The blank that opens the text line belongs to the head and is not part of the result.
        // The head exists only in the table record, so this helper needs a level below 335.
        EXPECT_EQ(s.rfind(head, 0), 0u) << s;
        size_t end = s.find('\n', head.size());
        return s.substr(head.size(), end - head.size());
    }
};

TEST_F(OliLine, ZeroTrimDropsTrailingZerosOfDecimalNumbersOnly)
{
    // Trimming needs digits on both sides of the point. "4.000" loses the point too, "10.0" keeps
    // the zero of its whole part, "3." has no decimals to drop, and the ".0" after a letter is no
    // number.
    static const struct {
        const char *in, *out;
    } cases[] = {
        {"A = 3.500 cm", "A = 3.5 cm"}, {"n = 4.000", "n = 4"}, {"Nr. 2.10", "Nr. 2.1"},
        {"x = 1.05", "x = 1.05"},       {"Abs. 3.", "Abs. 3."}, {"a.0 b 10.0", "a.0 b 10"},
    };
    // The argument acts as a switch: this address turns trimming on, and null turns it off, as the
    // last check shows.
    Oli_Set_Zero_Trim(&cases);
    for (const auto &c : cases) EXPECT_EQ(formula_text(c.in), c.out) << c.in;
    Oli_Set_Zero_Trim(nullptr);
    EXPECT_EQ(formula_text("A = 3.500 cm"), "A = 3.500 cm");
}

TEST_F(OliLine, SquaredAndCubedSignsBecomeSuperscriptKeepingBold)
{
    // The ╬r that closes a superscript ends bold as well, so ╬b is set again after each sign
    // inside bold text. The twenty signs below stand in plain text and get no ╬b.
    EXPECT_EQ(formula_text("╬bA = 5 cm\xFD = W \xFA╬r"), "╬bA = 5 cm╬/2╬r╬b = W ╬/3╬r╬b╬r");
    // Many signs in one line are all replaced, nothing is cut.
    std::string many;
    for (int i = 0; i < 20; ++i) many += "\xFD";
    std::string expect;
    for (int i = 0; i < 20; ++i) expect += "╬/2╬r";
    // Each one-character sign grows to five characters, so the result is five times as long as the
    // input.
    EXPECT_EQ(formula_text(many.c_str()), expect);
}

TEST_F(OliLine, FormulaRecordBelowLevel335WithUnderlineMarkup)
{
    Oli_Printf_Formula(out.stream, "╬_Summe %d", 3);
    // With the underline markup the record has a second, blank text line and an extra OLI_YPOS of
    // -0.38. The formula without markup in the check line that holds has neither.
    EXPECT_EQ(out.text(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n ╬_Summe 3\n \n#END_OF_TEXT\n"
                          "#OLI_YPOS 1 -0.38\n#OLI_YPOS 1 -0.601133\n");
}

TEST_F(OliLine, PlainAndTitleLinesBelowLevel335)
{
    Oli_Printf_Line(out.stream, "a %d", 1);
    Oli_Printf_Title_Line(out.stream, "T");
    EXPECT_EQ(out.text(), "#SHOWTABLE\n 0 0 1\n a 1\n 0 0 0 0\n#OLI_YPOS 1 -0.85\n"
                          "#SHOWTABLE\n 1 0 0\n T\n 0 0 0 0\n#OLI_YPOS 1 -0.9\n");
    out.clear();
    Oli_Set_Line_Output(0);
    Oli_Printf_Line(out.stream, "off");
    EXPECT_EQ(out.text(), "");
    // The forced line ignores the switch for this one call and does not turn it on again, as the
    // next check shows. Title lines ignore the switch too.
    Oli_Printf_Line_Forced(out.stream, "on");
    EXPECT_EQ(out.text(), "#SHOWTABLE\n 0 0 1\n on\n 0 0 0 0\n#OLI_YPOS 1 -0.85\n");
    EXPECT_EQ(Oli_Get_Line_Output(), 0);
    Oli_Printf_Title_Line(out.stream, "T");
    EXPECT_NE(out.text().find(" 1 0 0\n T\n"), std::string::npos);
}

// From level 335 on, the same calls write paragraph text, so only the text lines are looked for
// and no table record may appear.
TEST_F(OliLine, ParagraphFormFromLevel335)
{
    Oli_Set_Format_Level(338);
    Oli_Printf_Line(out.stream, "Zeile");
    Oli_Printf_Formula(out.stream, "F = 2");
    std::string s = out.text();
    EXPECT_NE(s.find(" Zeile\n"), std::string::npos) << s;
    EXPECT_NE(s.find(" F = 2\n"), std::string::npos) << s;
    EXPECT_EQ(s.find("#SHOWTABLE"), std::string::npos) << s;
}

TEST_F(OliLine, CheckLineViolatedIsBoldWithMark)
{
    // 5.0 <= 4.0 fails at one decimal.
    EXPECT_EQ(Oli_Write_Check_Line(out.stream, "N =", 5.0, "<=", 4.0, 1, "kN", "ok", "nicht erfüllt"), 0);
    EXPECT_EQ(out.text(),
              "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n N = ╬b5.0 > 4.0╬r kN ╬bnicht erfüllt\n#END_OF_TEXT\n"
              "#OLI_YPOS 1 -0.601133\n"
              "#OLI_YPOS 1 -0.38\n#OLI_MARGINS 1 17 0\n"
              "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n ╬b!!\n#END_OF_TEXT\n#OLI_YPOS 1 -0.601133\n"
              "#OLI_MARGINS 1 0 0\n");
    out.clear();
    // 4.04 - 4.0 rounds to 0.0 at one decimal: the relation holds, no mark.
    EXPECT_EQ(Oli_Write_Check_Line(out.stream, "N =", 4.04, "<=", 4.0, 1, "kN", "ok", "nicht erfüllt"), 1);
    EXPECT_EQ(out.text(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n N = 4.0 = 4.0╬r kN ok\n#END_OF_TEXT\n"
                          "#OLI_YPOS 1 -0.601133\n");
}

TEST_F(OliLine, CheckRelationsAndNaN)
{
    // Both spellings "=<" and "=>" are accepted. Values that agree after rounding count as equal,
    // so 4.0 => 4.04 holds and 4.0 > 4.04 does not. An unknown relation such as "==" does not hold
    // even for equal values, and NaN on either side fails.
    static const struct {
        double v;
        const char *rel;
        double lim;
        int holds;
    } cases[] = {
        {4.0, "=<", 4.0, 1}, {4.0, ">=", 4.0, 1}, {4.0, "=>", 4.04, 1}, {3.9, "<", 4.0, 1},
        {4.0, "<", 4.0, 0},  {4.1, ">", 4.0, 1},  {4.0, ">", 4.04, 0},  {1.0, "==", 1.0, 0},
        {NAN, "<=", 4.0, 0}, {1.0, "<=", NAN, 0},
    };
    // With no stream only the result is computed, and the two closing texts may be null.
    for (const auto &c : cases)
        EXPECT_EQ(Oli_Write_Check_Line(nullptr, "", c.v, c.rel, c.lim, 1, "", nullptr, nullptr), c.holds)
            << c.v << " " << c.rel << " " << c.lim;
    char buf[256];
    // A violated check adds the name with the limit as its new value. One that holds, or one with
    // an unknown relation, gives the bare comparison.
    EXPECT_STREQ(Oli_Format_Check("Nmax", 5.0, "<=", 4.0, 1, buf), "5.0 > 4.0  ê  Nmax = 4.0");
    EXPECT_STREQ(Oli_Format_Check("Nmax", 3.0, "<=", 4.0, 1, buf), "3.0 < 4.0");
    EXPECT_STREQ(Oli_Format_Check("Nmax", 5.0, "??", 4.0, 1, buf), "5.0 > 4.0");
}

TEST_F(OliLine, RelationCharacters)
{
    // The difference is rounded before its sign is taken: 0.004 becomes 0.00 and gives '=', while
    // 0.006 becomes 0.01 and gives '>'.
    EXPECT_EQ(Oli_Relation_Char(1.004, 1.0, 2), '=');
    EXPECT_EQ(Oli_Relation_Char(1.006, 1.0, 2), '>');
    EXPECT_EQ(Oli_Relation_Char(0.994, 1.0, 2), '<');
    // A difference of 0.05 lies within the tolerance of 0.1 and gets a sign of its own; 0.15 lies
    // outside and gives '<' or '>' again.
    EXPECT_EQ(Oli_Relation_Char_Tol(1.0, 1.05, 2, 0.1), '\xF7');
    EXPECT_EQ(Oli_Relation_Char_Tol(1.0, 1.15, 2, 0.1), '<');
    EXPECT_EQ(Oli_Relation_Char_Tol(1.15, 1.0, 2, 0.1), '>');
    // NaN gives '<', so this sign alone does not prove that the value is the smaller one.
    EXPECT_EQ(Oli_Relation_Char(NAN, 1.0, 2), '<');
}

TEST_F(OliLine, ComparisonTexts)
{
    // The fifth argument chooses the value assigned after the comparison: for 3.0 and 5.0, 3 takes
    // 5.0, 1 takes 3.0 and 2 adds nothing.
    EXPECT_STREQ(Oli_Format_Comparison(3.0, 5.0, 1, 0, 3, "Nmax", "kN"), "3.0 kN < 5.0 kN  ê Nmax = 5.0 kN");
    EXPECT_STREQ(Oli_Format_Comparison(3.0, 5.0, 1, 0, 1, "N", "kN"), "3.0 kN < 5.0 kN  ê N = 3.0 kN");
    EXPECT_STREQ(Oli_Format_Comparison(3.0, 5.0, 1, 0, 2, "N", "kN"), "3.0 kN < 5.0 kN");
    // Without a unit the blank in front of it still follows the last number.
    EXPECT_STREQ(Oli_Format_Comparison(6.0, 5.0, 0, 0, 4, "N", nullptr), "6 > 5  ê N = 5 ");
    // At one decimal 5.02 prints as 5.0, so the two are equal and no assignment is added, although
    // 1 asks for one.
    EXPECT_STREQ(Oli_Format_Comparison(5.0, 5.02, 1, 0, 1, "N", nullptr), "5.0 = 5.0");
}

TEST_F(OliLine, VersionLineWithoutReaderAndTrimmedLength)
{
    Oli_Write_Version_Line(out.stream, "stahl");
    // 17 cm text width + 1 cm - 18 characters x 0.13333 cm = 15.60006 cm.
    EXPECT_EQ(out.text(), "#OLI_MARGINS 1 15.6001 0\n#SHOWTABLE\n 0 0 1\n STAHL Version: ???\n 0 0 0 0\n"
                          "#OLI_YPOS 1 -0.85\n#OLI_MARGINS 1 0 0\n");
    out.clear();
    Oli_Write_Version_Line(out.stream, "");
    EXPECT_EQ(out.text(), "");
    // With the reader installed its text stands there: 11 characters give
    // 17 + 1 - 11 x 0.13333 = 16.53337 cm.
    Oli_Set_Version_Reader([](const char *folder) { return folder[0] == 's' ? "Stahl 3.10a" : nullptr; });
    Oli_Write_Version_Line(out.stream, "stahl");
    EXPECT_EQ(out.text(), "#OLI_MARGINS 1 16.5334 0\n#SHOWTABLE\n 0 0 1\n Stahl 3.10a\n 0 0 0 0\n"
                          "#OLI_YPOS 1 -0.85\n#OLI_MARGINS 1 0 0\n");
    out.clear();
    Oli_Write_Version_Line(out.stream, "holz");
    EXPECT_NE(out.text().find(" HOLZ Version: ???\n"), std::string::npos);
    // The reader is a shared setting that TearDown does not reset, so it is removed here.
    Oli_Set_Version_Reader(nullptr);
    EXPECT_EQ(Oli_Trimmed_Length("ab  "), 2);
    EXPECT_EQ(Oli_Trimmed_Length("   "), 0);
}

} // namespace
