// Printout of imported sections: the sketch of a thin-walled section with
// its window, size and margin, the tables of points and lines, the axes at
// the centroid, and the value block of a thick-walled section.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "qimport_fixture.h"
#include "quorextr/drawing/qprint.h"
#include "testutil.h"

namespace {

// What a printout wrote into a fresh stream.
template <typename F>
std::string Printed(F print)
{
    return testutil::Written(print);
}

bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

const std::string name24 = "Winkel aus Blechen 20x10";

// An L of two plates t = 1 cm: (0, 0)-(19, 0) and (19, 0)-(19, 9), the
// centroid given at the centre of the node extent (9.5, 4.5).
const std::string angle_text = "\nOBJECT\n1 0 1\n\xAE" + name24 +
                               "\xAF\nNODES 3\n1 0 0\n2 19 0\n3 19 9\nLINES 2\n1 1 2 1\n2 2 3 1\n"
                               "VALUES\n.EY_ 9.5\n.EZ_ 4.5\n";

} // namespace

using Print_Test = Qimport_Test;

// Window: W = 19 + 1 = 20, H = 9 + 1 = 10 cm; m = √((W+H)²/4 + W·H/2) − (W+H)/2
// = √325 − 15 = 3.027756; W = 23.027756, H = 13.027756. W/H > 0.7778: width
// 7 cm, height 7·H/W = 3.960190, margin 8.5; size 1710·7·3.960190 = 47403;
// text size s = 10·W/7 = 32.896795. The window about the centre (9.5, 4.5),
// ×10: y 95 ± 115.13878, z 45 ± 65.13878.
TEST_F(Print_Test, SketchOfAWideSectionWithItsTablesAndAxes)
{
    Qimport_Section_Rec *rec = Section(angle_text);
    std::snprintf(rec->name, sizeof rec->name, "%s", name24.c_str());
    const std::string out = Printed([&](FILE *f) { Qimport_Print_Section(f, rec); });
    EXPECT_EQ(
        out.rfind("#SETFLAGS\n 4295\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n1 0 1\n Sonderquerschnitt: " + name24 +
                      "\n importiert aus dem Programm ╬H╬_Orvo-Skarn╬r,  Typ: dünnwandig\n0 0 0\n47403\n"
                      "210.138782 -20.138782 110.138782 -20.138782\n20 11\n18 4\n",
                  0),
        0u)
        << out;
    // Plate 1: o = (t/2)·(Δz, −Δy)/L = (0, −0.5); a − o, a + o, b + o, b − o in mm.
    EXPECT_TRUE(Has(out, "18 4\n0.00 5.00  0.00 -5.00  190.00 -5.00  190.00 5.00\n18 4\n"));
    EXPECT_TRUE(Has(out, " 6 0.03\n 1 0.000000 0.000000 190.000000 0.000000\n 4 1\n"
                         " 9 95.000000 0.000000 95.000000 0.000000 210 «1 »\n"));
    // Node numbers moved by (−0.2·s, −0.1·s) = (−6.579359, −3.289679).
    EXPECT_TRUE(Has(out, " 34 190.000000 90.000000 Global_Node_Mask\n"
                         " 9 183.420641 86.710321 183.420641 86.710321 210 « 3  »\n"));
    // Axis m: the window's nearest edge is 6.513878 cm from the centroid, so
    // v = 3.256939; the shaft ends at (95 + 32.569391, 45), the head's tip
    // 0.3·s = 9.869038 further, its base ± 0.1·s = 3.289679 across; the label
    // at (9.5 + v + 0.6·s/10)·10 = 147.307468.
    EXPECT_TRUE(Has(out, " 6 0.04\n 1 95.000000 45.000000 127.569391 45.000000\n 6 0.01\n 20 10\n"
                         "18 3 137.438429 45.000000 127.569391 41.710321 127.569391 48.289679\n"
                         " 7 5\n 23 0 0\n 9 147.307468 45.000000 147.307468 45.000000 210 «m»\n"));
    EXPECT_TRUE(Has(out, "-1\n\n#SETMARGINS\n257 8.500000 0\n#SETYPOS\n1024 1\n#SETYPOS\n256 1.0\n"));
    EXPECT_TRUE(Has(out, "   Nr.      y       z\n    -      mm      mm\n ╬b   1╬r      0.0     0.0\n"
                         " ╬b   2╬r    190.0     0.0\n ╬b   3╬r    190.0    90.0\n#END_OF_TEXT\n"));
    EXPECT_TRUE(Has(out, "   Nr.  PktA PktE Dicke\n    -     -    -    mm\n ╬b   1╬r     1    2   10.0\n"
                         " ╬b   2╬r     2    3   10.0\n#END_OF_TEXT\n#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n"));
    EXPECT_EQ(out.size(), out.rfind("#SETYPOS\n4 0\n") + 13);
}

// A single plate (0, 0)-(0, 30), t = 1: W = 1, H = 31; m = √(271.5) − 16 =
// 0.477226; W/H = 1.477226/31.477226 = 0.0469 ≤ 0.7778: height 9, width
// 9·W/H = 0.422378, margin width + 1.5 = 1.922378.
TEST_F(Print_Test, AHighNarrowSectionGetsTheHeightNineAndNoTitleWithOptionFour)
{
    Qimport_Section_Rec *rec = Section("\nNODES 2\n1 0 0\n2 0 30\nLINES 1\n1 1 2 1\n");
    const std::string out =
        Printed([&](FILE *f) { Qimport_Print_Section_Options(f, rec, QIMPORT_PRINT_NO_TITLE); });
    EXPECT_TRUE(Has(out, "#SHOWGRAFIC\n0 0 0\n0 0 0\n" +
                             std::to_string(static_cast<int>(1710 * 9 * 0.4223784)) + "\n"));
    EXPECT_TRUE(Has(out, "#SETMARGINS\n257 1.922378 0\n#SETYPOS\n1024 1\n#SHOWTABLE\n"));
    EXPECT_FALSE(Has(out, "Sonderquerschnitt"));
    EXPECT_FALSE(Has(out, "256 1.0"));
    EXPECT_FALSE(Has(out, "«m»")); // no centroid, no axes
    // The values printout of a text without "NEWLINES" is the sketch.
    EXPECT_EQ(Printed([&](FILE *f) { Qimport_Print_Section_Options(f, rec, QIMPORT_PRINT_VALUES | 4); }),
              out);
}

TEST_F(Print_Test, NothingWithoutNodesLinesOrStream)
{
    const char *texts[] = {"\nLINES 1\n1 1 2 1\n", "\nNODES 2\n1 0 0\n2 0 30\n",
                           "\nNODES 2\n1 0 0\n2 0 30\nLINES 1\n1 1 3 1\n"};
    for (const char *t : texts)
        EXPECT_EQ(Printed([&](FILE *f) { Qimport_Print_Section(f, Section(t)); }), "") << t;
    Qimport_Print_Section(nullptr, Section(angle_text));
}

// ".ALF" 0.5 rad = 0.5·57.29578 = 28.65°; section moduli printed as their
// absolute values.
TEST_F(Print_Test, ThickWalledValuesAndTheMarkedSections)
{
    Qimport_Section_Rec *thick =
        Section("\nPOLYS 0\n0\nVALUES\n.A__ 40.25\n.ALF 0.5\n.I11 1234.5\n.W1+ 12.5\n"
                ".W1- -12.5\n",
                2);
    std::snprintf(thick->name, sizeof thick->name, "%-24s", "Vollquerschnitt");
    const std::string out = Printed([&](FILE *f) { Qimport_Print_Thick_Walled(f, thick); });
    EXPECT_EQ(out, "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Vollquerschnitt         \n"
                   " importiert aus dem Programm ╬H╬_Orvo-Skarn╬r,  Typ: dickwandig (ohne Abbildung)\n"
                   " 1 0 -1 -1 0\n Kennwerte\n"
                   "     Querschnittsfläche         A   =        40.25 cm╬/2╬r\n"
                   "     Hauptachsenwinkel          ║   =        28.65 °\n"
                   "     Trägheitsmoment            I╬\\┴╬r  =      1234.50 cm╬/4╬r\n"
                   "     Widerstandsmoment          W┴+ =        12.50 cm╬/3╬r\n"
                   "     Widerstandsmoment          W┴- =        12.50 cm╬/3╬r\n"
                   "#END_OF_TEXT\n");
    // Only marked sections print, thin ones as the sketch, in list order.
    Qimport_Section_Rec *thin = Section(angle_text);
    EXPECT_EQ(Printed([](FILE *f) { Qimport_Print_Marked_Plain(f); }), "");
    Qimport_Mark_For_Print(thin);
    Qimport_Mark_For_Print(thick);
    const std::string both = Printed([](FILE *f) { Qimport_Print_Marked(f, 0); });
    EXPECT_EQ(both, Printed([&](FILE *f) {
                  Qimport_Print_Thick_Walled(f, thick);
                  Qimport_Print_Section(f, thin);
              }));
}

// A plate 1 cm thick from (0, -5) to (0, 5) cm (kind 0 in "NEWLINES"): its
// outline is 1 × 10 cm, r = 0.1 ≤ 4/3, so the drawing box is 4.5·r × 4.5 =
// 0.45 × 4.5. The values as the text gives them: A = 1·10 = 10 cm²,
// I = 1·10³/12 = 83.33 cm⁴, W = I/5 = 16.67 cm³, I_T = 10·1³/3 = 3.33 cm⁴.
TEST_F(Print_Test, ValuesPrintoutWithTheOutlineDrawing)
{
    const std::string text =
        "\nOBJECT\n1 0 1\n\xAE" + name24 +
        "\xAF\nNODES 2\n1 0 -5\n2 0 5\nLINES 1\n1 1 2 1\n"
        "NEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n"
        "VALUES\n.YMN -0.5\n.YMX 0.5\n.ZMN -5\n.ZMX 5\n.EY_ 0\n.EZ_ 0\n.YM_ 0\n.ZM_ 0.25\n"
        ".ALF 1.5707963267948966\n.A__ 10\n.I11 83.333333\n.I22 0.833333\n.W1+ 16.666667\n"
        ".W1- -16.666667\n.IT_ 3.333333\n.CM_ 0\n";
    Qimport_Section_Rec *rec = Section(text);
    std::snprintf(rec->name, sizeof rec->name, "%s", name24.c_str());
    const std::string out = Printed([&](FILE *f) { Qimport_Print_Section_Options(f, rec, 1 | 2 | 8); });
    EXPECT_EQ(
        out.rfind(
            "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: " + name24 +
                "\n importiert aus dem Programm ╬H╬_Orvo-Skarn╬r,  Typ: dünnwandig\n 0 0 -1 -1 0\n"
                " Querschnittsabmessungen:  y╬\\min╬r = -5.0 mm, y╬\\max╬r = 5.0 mm, z╬\\min╬r = -50.0 mm,"
                " z╬\\max╬r = 50.0 mm\n"
                " Querschnittsbreite/höhe:  b = 10.0 mm, h = 100.0 mm\n"
                " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = 0.0 mm, e╬\\z╬r = 0.0 mm, ║ = 90.00 °\n"
                " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = 0.0 mm, z╬\\SM╬r = 2.5 mm\n"
                "#END_OF_TEXT\n#SETFLAGS\n 4231\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n"
                "0.000000 0.450000 0.000000 4.500000\n",
            0),
        0u)
        << out;
    EXPECT_TRUE(Has(out, "\n-1\n#SETMARGINS\n257 8.500000 0\n#SETYPOS\n1024 1\n#SETYPOS\n256 -0.25\n"
                         "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n"
                         " Querschnittsfläche         A   =        10.00 cm╬/2╬r\n"
                         " Biegeträgheitsmoment       I╬\\┴╬r  =        83.33 cm╬/4╬r\n"
                         " Biegeträgheitsmoment       I╬\\Ë╬r  =         0.83 cm╬/4╬r\n"
                         " Widerstandsmoment          W┴+ =        16.67 cm╬/3╬r\n"
                         " Widerstandsmoment          W┴- =        16.67 cm╬/3╬r\n"
                         " Torsionsträgheitsmoment    I╬\\T╬r  =         3.33 cm╬/4╬r\n"
                         " Wölbträgheitsmoment        I╬\\\xD0╬r  =         0.00 cm╬/6╬r\n"
                         "#END_OF_TEXT\n#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n"))
        << out;
    // The outline drawing holds the plate as a filled polygon.
    EXPECT_TRUE(Has(out, " 18 ")) << out;
    // In cm without option 8, and without the shear centre line without option 2.
    const std::string cm = Printed([&](FILE *f) { Qimport_Print_Thin_Walled_Values(f, rec, 0); });
    EXPECT_TRUE(Has(cm, " Querschnittsbreite/höhe:  b = 1.00 cm, h = 10.00 cm\n")) << cm;
    EXPECT_FALSE(Has(cm, "Schubmittelpunkt"));
    EXPECT_FALSE(Has(cm, "Wölbträgheitsmoment"));
}
