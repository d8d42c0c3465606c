// Section resistances of the hinged connection's plates, against the closed
// forms of the von Mises condition (EN 1993-1-1 6.2.1(5)) solved for V or N.
#include <gtest/gtest.h>

#include <cmath>

#include "output/olidoc.h"
#include "stahl_ec3/gelenkanschl/gelenkwid.h"
#include "testutil.h"

using testutil::Contains;
using testutil::Doc_Capture;

namespace {

struct Shear_Case {
    const char *what;
    double W_el, b, A, W_t, h, expected_N;
};

// V = f_y / (gamma_M0 · ((b/W_el)² + 3·(1/A + h/W_t)²)^1/2), f_y = 235, gamma_M0 = 1.0.
const Shear_Case kShearCases[] = {
    // (60/50000)² + 3·(1/1200 + 45/8000)² = 1.265702e-4  ->  235 / 0.0112503 = 20888.3 N
    {"all three terms", 50000, 60, 1200, 8000, 45, 20888.3},
    // 235 / (√3 · 45/8000) = 24120.4 N
    {"torsion only", 0, 0, 0, 8000, 45, 24120.4},
    // plastic shear of a web: A·f_y/√3 = 282000/1.7320508 = 162812.8 N
    {"shear area only", 0, 0, 1200, 0, 0, 162812.8},
    // elastic bending only: W·f_y / b' = 50000·235/60 = 195833.3 N
    {"bending only", 50000, 60, 0, 0, 0, 195833.3},
    // a value of exactly 0.001 passes the guard but is no term: nothing left
    {"no term above 0.001", 0.001, 60, 0, 0, 0, 0.0},
    // a torsion lever of opposite sign reduces tau: 1/1200 - 45/8000 = -0.0047917
    // -> 235 / (1.7320508 · 0.0047917) = 235 / 0.0082994 = 28315.3 N
    {"negative torsion lever", 0, 0, 1200, 8000, -45, 28315.3},
};

TEST(HingeSectionShear, ClosedFormTable)
{
    for (const auto &c : kShearCases) {
        SCOPED_TRACE(c.what);
        const double v =
            Hinge_Calc_Section_Shear_Resistance(nullptr, 0, 0, c.W_el, c.b, c.A, c.W_t, c.h, 235.0, 1.0, "");
        EXPECT_NEAR(v, c.expected_N, 0.1);
        Doc_Capture doc;
        const double printed = Hinge_Calc_Section_Shear_Resistance(doc.stream(), 2, 1, c.W_el, c.b, c.A,
                                                                   c.W_t, c.h, 235.0, 1.0, "");
        EXPECT_DOUBLE_EQ(printed, v);
    }
}

TEST(HingeSectionShear, MissingFactorGivesNoResistanceAndNoLine)
{
    Doc_Capture doc;
    EXPECT_EQ(
        Hinge_Calc_Section_Shear_Resistance(doc.stream(), 2, 1, 50000, 60, 1200, 8000, 45, 235, 0.0, ""),
        0.0);
    EXPECT_EQ(doc.text(), "");
}

TEST(HingeSectionShear, FormulaLinesCarryOnlyThePresentTerms)
{
    Doc_Capture doc;
    Hinge_Calc_Section_Shear_Resistance(doc.stream(), 1, 0, 0, 0, 0, 8000, 45, 235, 1.0, ",Í");
    EXPECT_EQ(doc.text(),
              "Querkrafttragfähigkeit V╬\\Rd,Í╬r = f╬\\y╬r/└╬\\M0╬r / (3╬/.╬r(h'/W╬\\t╬r)²)╬/1/2╬r = "
              "24.12 kN\n");

    Doc_Capture all;
    Hinge_Calc_Section_Shear_Resistance(all.stream(), 2, 0, 50000, 60, 1200, 8000, 45, 235, 1.0, "");
    const std::string t = all.text();
    EXPECT_TRUE(Contains(t, "(b'/W╬\\el╬r)² + 3╬/.╬r(1/A' + h'/W╬\\t╬r)²)╬/1/2╬r = 20.89 kN\n")) << t;
    EXPECT_TRUE(Contains(t,
                         "mit  W╬\\el╬r = 50.00 cm·,  b' = 60.0 mm,  A' = 12.00 cm²,  W╬\\t╬r = 8.00 cm·,  "
                         "h' = 45.0 mm\n"))
        << t;
}

TEST(HingeSectionShear, DetailAndExplanationRestoreTheIndent)
{
    Doc_Set_Left_Indent(0.6);
    Doc_Capture doc;
    Hinge_Calc_Section_Shear_Resistance(doc.stream(), 2, 1, 50000, 60, 1200, 0, 0, 235, 1.0, "");
    EXPECT_DOUBLE_EQ(Doc_Get_Left_Indent(), 0.6);
    EXPECT_TRUE(doc.has_left_indent(0.9));
    EXPECT_TRUE(doc.has_left_indent(1.2));
    Doc_Set_Left_Indent(0.0);
}

TEST(HingeShearFromBending, ElasticMomentOverLever)
{
    // M_el,Rd = 50000·235/1.0 = 11.75 kNm, V_Rd = 11.75e6 / 60 = 195833.3 N
    Doc_Capture doc;
    EXPECT_NEAR(Hinge_Calc_Shear_From_Bending(doc.stream(), 2, 50000, 60, 235, 1.0), 195833.3, 0.1);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "= 11.75 kNm,  W╬\\el╬r = 50.00 cm·\n")) << t;
    EXPECT_TRUE(Contains(t, "V╬\\Rd╬r = M╬\\el,Rd╬r / b' = 195.83 kN,  b' = 60.0 mm\n")) << t;
    EXPECT_EQ(Hinge_Calc_Shear_From_Bending(nullptr, 0, 50000, 0.0, 235, 1.0), 0.0);
}

struct Normal_Case {
    const char *what;
    double A, W_y, e_z, W_z, e_y, expected_N;
};

// N = f_y / (gamma_M0 · (1/A + |e_z|/W_y + |e_y|/W_z)), f_y = 235, gamma_M0 = 1.0: the
// edge stress N/A + |M|/W is the same on whichever side of the axis N lies.
const Normal_Case kNormalCases[] = {
    // 235 / (1/1200 + 30/50000 + 20/8000) = 235 / 0.00393333 = 59745.8 N
    {"e_z above the axis", 1200, 50000, 30, 8000, 20, 59745.8},
    {"e_z below the axis counts by its size", 1200, 50000, -30, 8000, 20, 59745.8},
    // 235 / (1/1200 + 20/8000) = 70500 N, with e_y on either side
    {"e_y below the axis counts by its size", 1200, 50000, 0, 8000, -20, 70500.0},
    // centric: A·f_y = 1200·235 = 282000 N
    {"centric", 1200, 50000, 0, 8000, 0, 282000.0},
    // an eccentricity below 0.001 mm removes its term: 235/(1/1200 + 20/8000) = 70500 N
    {"tiny e_z dropped", 1200, 50000, 0.0005, 8000, 20, 70500.0},
    // a large e_z below the axis never makes the sum vanish: 235/(1/1200 + 100/50000)
    // = 235 / 0.00283333 = 82941.2 N
    {"large e_z below the axis", 1200, 50000, -100, 0, 0, 82941.2},
};

TEST(HingeSectionNormal, ClosedFormTable)
{
    for (const auto &c : kNormalCases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(
            Hinge_Calc_Section_Normal_Resistance(nullptr, 0, 0, c.A, c.W_y, c.e_z, c.W_z, c.e_y, 235, 1.0),
            c.expected_N, 0.1);
    }
}

TEST(HingeSectionNormal, PrintsTheEccentricityBySizeAndOnlyPresentTerms)
{
    Doc_Capture doc;
    Hinge_Calc_Section_Normal_Resistance(doc.stream(), 2, 1, 1200, 50000, -30, 8000, 0.0005, 235, 1.0);
    const std::string t = doc.text();
    // 235/(1/1200 + 30/50000) = 235/0.00143333 = 163953.5 N; the printed e_z gives it back
    EXPECT_TRUE(Contains(t, "N╬\\Rd╬r = f╬\\y╬r/└╬\\M0╬r / (1/A+e╬\\z╬r/W╬\\y╬r) = 163.95 kN\n")) << t;
    EXPECT_TRUE(Contains(t, "mit  A = 12.00 cm²,  W╬\\y╬r = 50.00 cm·,  e╬\\z╬r = 30.0 mm\n")) << t;
    EXPECT_FALSE(Contains(t, "W╬\\z╬r")) << t;
    EXPECT_TRUE(Contains(t, "╠╬\\x╬r = N/A+M╬\\y╬r/W╬\\y╬r\n")) << t;
}

} // namespace
