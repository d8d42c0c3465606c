// Plate and shear buckling checks: classes against the allowed class of the
// method, h_p/t_p against 72·ε/η (EN 1993-1-5 5.1(2)), flange widths for the welds.
#include <gtest/gtest.h>

#include <cmath>

#include "nad/ec3.h"
#include "nad/nadset.h"
#include "stahl_ec3/sections/xsectbeul.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "testutil.h"
#include "xsect_test_util.h"

using xsect_test::Param;

// Welded I 420 × 100 × 10 × 10 without welds, S235: d/t_w = 400/10 = 40 (class 3
// in compression: 38 < 40 ≤ 42), flanges (100 − 10)/2/10 = 4.5 (class 1).
TEST(XsectBuckling, PlateBucklingByAllowedClass)
{
    Xsect_Rec s = Param(XSECT_I, 420, 10, 100, 10, 100, 10, 0);
    ASSERT_EQ(0, Xsect_Complete(&s, nullptr, 0, ""));
    s.matl.f_y = 235;
    ASSERT_NEAR(400.0, s.d_w, 1e-9);
    {
        // Method 1 allows class 2: class 3 needs a more exact verification.
        testutil::Doc_Stream doc;
        EXPECT_EQ(1, Xsect_Check_Profile_Buckling(&s, 1, {.N = -500e3}, 1.0, doc.f, 2));
        std::string text = testutil::Paragraph_Text(doc.text());
        EXPECT_TRUE(testutil::Contains(text, "Nachweisverfahren 'Elastisch-Plastisch' ê zul. Q-Klasse 2"))
            << text;
        EXPECT_TRUE(testutil::Contains(text, "Plattenbeulen: Q-Klasse des Profils 3")) << text;
        EXPECT_TRUE(testutil::Contains(text, "genauer Nachweis erforderlich")) << text;
    }
    {
        testutil::Doc_Stream doc;
        EXPECT_EQ(0, Xsect_Check_Profile_Buckling(&s, 0, {.N = -500e3}, 1.0, doc.f, 1));
        EXPECT_TRUE(testutil::Contains(doc.text(), "Q-Klasse des Profils 3 ¾ 3")) << doc.text();
    }
    EXPECT_EQ(1, Xsect_Check_Web_Plate_Buckling(&s, 1, {.N = -500e3}, 1.0, nullptr, 0));
    // In bending the web (40 ≤ 72) is class 1.
    EXPECT_EQ(0, Xsect_Check_Web_Plate_Buckling(&s, 1, {.M_y = -100e6}, 1.0, nullptr, 0));
    testutil::Doc_Stream doc;
    EXPECT_EQ(0, Xsect_Check_Profile_Buckling(&s, -1, {.N = -500e3}, 1.0, doc.f, 2));
    EXPECT_EQ("", doc.text());
}

// f_y = 355, η = 1.2: limit = 72·0.81362/1.2 = 48.817.
TEST(XsectBuckling, ShearBucklingSlenderness)
{
    NAD_EC3_Rec *set = static_cast<NAD_EC3_Rec *>(NAD_Get_EC3_Set());
    ASSERT_NE(nullptr, set);
    double kept = set->ec3_8.eta;
    set->ec3_8.eta = 1.2;
    double limit = 72 * std::sqrt(235.0 / 355.0) / 1.2;
    EXPECT_EQ(0, Xsect_Check_Shear_Buckling(limit + 0.0005, 1, 355, 0, nullptr, 0));
    EXPECT_EQ(1, Xsect_Check_Shear_Buckling(limit + 0.002, 1, 355, 0, nullptr, 0));
    // No thickness fails rather than passing as an infinite or undefined ratio.
    EXPECT_EQ(1, Xsect_Check_Shear_Buckling(500, 0, 355, 0, nullptr, 0));
    EXPECT_EQ(1, Xsect_Check_Shear_Buckling(0, 0, 355, 0, nullptr, 0));
    // η of 0 in the annex would remove the limit: η = 1 applies, 72·ε.
    set->ec3_8.eta = 0.0;
    EXPECT_EQ(1, Xsect_Check_Shear_Buckling(72 * std::sqrt(235.0 / 355.0) + 0.01, 1, 355, 0, nullptr, 0));
    testutil::Doc_Stream doc;
    set->ec3_8.eta = 1.2;
    EXPECT_EQ(1, Xsect_Check_Shear_Buckling(600, 10, 355, 0, doc.f, 2));
    EXPECT_TRUE(testutil::Contains(doc.text(), "h╬\\p╬r = 600.0 mm,  t╬\\p╬r = 10.0 mm")) << doc.text();
    set->ec3_8.eta = kept;
}

// Welded I, t_w = 10, a_o = 5, b_fo = 40: 10 + 2·√2·5 + 2·10 = 44.14 > 40;
// a full-penetration top weld needs 10 + 20 = 30 only.
TEST(XsectBuckling, FlangeWidthForWelds)
{
    Xsect_Rec s = Param(XSECT_I, 300, 10, 40, 10, 100, 10, 0);
    s.a_o = 5, s.a_u = 5;
    EXPECT_EQ(1, Xsect_Check_Flange_Width_For_Welds(&s));
    s.thru_welded_o = 1;
    EXPECT_EQ(0, Xsect_Check_Flange_Width_For_Welds(&s));
    // Rolled: t_w + 2r + 2t_w = 10 + 30 + 20 = 60 > 40.
    s.rolled = 1, s.r = 15;
    EXPECT_EQ(1, Xsect_Check_Flange_Width_For_Welds(&s));
    s.source = XSECT_SOURCE_LIBRARY;
    EXPECT_EQ(0, Xsect_Check_Flange_Width_For_Welds(&s));
}
