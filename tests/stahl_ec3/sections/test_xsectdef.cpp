// Default library sections, copy, comparison and net area.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "quorextr/prof_fixture.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "xsect_test_util.h"

using xsect_test::Param;

TEST(XsectDefaults, LibraryProfilesOfTheOlderFile)
{
    Xsect_Rec s;
    EXPECT_EQ(0, Xsect_Set_Default_HE280A(&s));
    EXPECT_EQ(XSECT_SOURCE_LIBRARY, s.source);
    EXPECT_EQ(XSECT_H, s.type);
    EXPECT_STREQ("HE280A", s.name); // trimmed, no padding
    EXPECT_NEAR(270.0, s.h, 1e-4);
    EXPECT_NEAR(280.0, s.b_fo, 1e-4);
    EXPECT_GT(s.A, 9000.0);

    // The older file names the angle "L150X100X10".
    EXPECT_EQ(0, Xsect_Set_Default_L150x100x10(&s));
    EXPECT_EQ(XSECT_ANGLE, s.type);
    EXPECT_STREQ("L150X100X10", s.name);
    EXPECT_NEAR(150.0, s.h, 1e-4);
    EXPECT_NEAR(100.0, s.b_fo, 1e-4);
    EXPECT_NEAR(12.0, s.r, 1e-4);

    EXPECT_EQ(0, Xsect_Set_Default_T100(&s));
    EXPECT_EQ(XSECT_T, s.type);
    EXPECT_EQ(0.0, s.b_fu); // a tee has no bottom flange

    // Profiles the library does not hold: "???" with zero dimensions, which
    // completion refuses.
    EXPECT_EQ(1, Xsect_Set_Default_Tube(&s));
    EXPECT_STREQ("???", s.name);
    EXPECT_EQ(0.0, s.h);
    EXPECT_EQ(1, Xsect_Set_Default_L120x10(&s));
}

// The default equal angle L 100 × 100 × 10 (EN 10056-1: r_1 = 12, r_2 = 6 mm)
// from the shipped profile data, in the profile database (with the profile
// manager) by its designation and in the older file by its short name:
//   A = t·(2b − t) + (4 − π)/4·(r_1² − 2·r_2²) = 10·190 + 0.2146·(144 − 72) = 1915.5 mm²,
// tabulated 19.2 cm².
TEST(XsectDefaults, EqualAngleL100x10FromTheShippedData)
{
    const struct {
        const char *exec; // where the profile manager is looked for; null: no manager
        int prof_manager;
        const char *name;
    } cases[] = {{ZV_SOURCE_DIR "/data", 1, "L100X100X10"}, {nullptr, 0, "L100X10"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Prof_Test_Reset_Library();
        Xsect_Rec s;
        {
            testutil::Env_Guard data("DATA", ZV_SOURCE_DIR "/data"), exec("EXEC", c.exec);
            ASSERT_EQ(0, Xsect_Set_Default_L100x10(&s)) << s.name;
        }
        Prof_Test_Reset_Library(); // the other tests open the test library again
        EXPECT_EQ(c.prof_manager, s.prof_manager);
        EXPECT_STREQ(c.name, s.name);
        EXPECT_EQ(XSECT_ANGLE, s.type);
        EXPECT_NEAR(100.0, s.h, 1e-4);
        EXPECT_NEAR(100.0, s.b_fo, 1e-4);
        EXPECT_NEAR(10.0, s.t_w, 1e-4);
        const double A = 10.0 * 190.0 + (4.0 - M_PI) / 4.0 * (12.0 * 12.0 - 2.0 * 6.0 * 6.0);
        EXPECT_NEAR(A, s.A, 0.005 * A);
        EXPECT_NEAR(19.2, s.A / 100.0, 0.05);
    }
}

TEST(XsectDefaults, CopyKeepsEverythingButTheLibraryFlag)
{
    Xsect_Rec a = Param(XSECT_I, 300, 10, 200, 15, 180, 12, 0);
    a.a_o = 4, a.a_u = 5, a.thru_welded_u = 1, a.b_ueo = 3;
    a.matl.grade = 2;
    std::snprintf(a.name, sizeof a.name, "Träger");
    ASSERT_EQ(0, Xsect_Complete(&a, nullptr, 0, ""));
    a.prof_manager = 7;
    Xsect_Rec b;
    std::memset(&b, 0x33, sizeof b);
    Xsect_Copy(&a, &b);
    EXPECT_EQ(0, b.prof_manager); // the present state of the library
    b.prof_manager = a.prof_manager;
    EXPECT_EQ(0, std::memcmp(&a, &b, sizeof a));
    Xsect_Copy(nullptr, &b);
    EXPECT_EQ(0, b.type);
    EXPECT_EQ(0.0, b.A);
    Xsect_Copy(&a, nullptr);
}

TEST(XsectDefaults, Equality)
{
    Xsect_Rec a = Param(XSECT_U, 200, 8, 75, 11.5, 0, 0, 1, 11.5);
    Xsect_Rec b = a;
    b.r += 0.005;
    b.A = 999; // derived values are not compared
    EXPECT_EQ(1, Xsect_Equal(&a, &b));
    b.r = a.r + 0.02;
    EXPECT_EQ(0, Xsect_Equal(&a, &b));
    b = a;
    b.rolled = 0;
    EXPECT_EQ(0, Xsect_Equal(&a, &b));
    b = a;
    b.name[0] = 'X';
    EXPECT_EQ(0, Xsect_Equal(&a, &b));
    b = a;
    b.hot_formed = 1;
    EXPECT_EQ(0, Xsect_Equal(&a, &b));
    b = a;
    b.matl.f_y = a.matl.f_y + 10;
    EXPECT_EQ(0, Xsect_Equal(&a, &b));
    // Welded sections compare their throats and through-weld flags instead of the radii.
    Xsect_Rec w = Param(XSECT_I, 300, 10, 200, 15, 200, 15, 0);
    w.a_o = 4;
    Xsect_Rec v = w;
    v.r = 50;
    EXPECT_EQ(1, Xsect_Equal(&w, &v));
    v.a_o = 4.02;
    EXPECT_EQ(0, Xsect_Equal(&w, &v));
    v = w;
    v.thru_welded_o = 1;
    EXPECT_EQ(0, Xsect_Equal(&w, &v));
    // Imported sections compare only their materials.
    Xsect_Rec i1 = Param(XSECT_FLAT, 100, 10), i2 = Param(XSECT_I, 1, 2, 3, 4);
    i1.source = i2.source = XSECT_SOURCE_IMPORTED;
    EXPECT_EQ(1, Xsect_Equal(&i1, &i2));
    EXPECT_EQ(0, Xsect_Equal(&i1, nullptr));
    EXPECT_EQ(0, Xsect_Equal(&a, &i1));
}

TEST(XsectDefaults, NetArea)
{
    // Sharp-cornered angle 150 x 100 x 10: A = 10·140 + 100·10 = 2400 mm².
    Xsect_Rec l = Param(XSECT_ANGLE, 150, 10, 100, 10, 0, 0, 0);
    ASSERT_EQ(0, Xsect_Complete(&l, nullptr, 0, ""));
    ASSERT_DOUBLE_EQ(2400.0, l.A);
    // Connected by the 100 mm leg: the equal-leg angle 100 x 100 x 10,
    // A = 10·90 + 100·10 = 1900, less one hole 22 mm through 10 mm.
    EXPECT_DOUBLE_EQ(1900.0 - 220.0, Xsect_Calc_Net_Area(&l, 1, 1, 22, 10));
    // Connected by the longer leg: its own area.
    EXPECT_DOUBLE_EQ(2400.0 - 440.0, Xsect_Calc_Net_Area(&l, 0, 2, 22, 10));
    Xsect_Rec f = Param(XSECT_FLAT, 100, 10);
    ASSERT_EQ(0, Xsect_Complete(&f, nullptr, 0, ""));
    EXPECT_DOUBLE_EQ(1000.0 - 2 * 10 * 18, Xsect_Calc_Net_Area(&f, 0, 2, 18, 10));
    EXPECT_EQ(0.0, Xsect_Calc_Net_Area(nullptr, 0, 1, 18, 10));
}
