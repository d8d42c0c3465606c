// Member cross-section record: clearing, corner sizes, web inclination,
// clear flange widths, thicknesses, name normalisation, rectangle torsion,
// class codes and the type from the library's profile family.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "output/datafld.h"
#include "stahl_ec3/sections/xsect.h"
#include "xsect_test_util.h"

using xsect_test::Param;

// The test library is shared by every test of this program.
static ::testing::Environment *const library_env =
    ::testing::AddGlobalTestEnvironment(new xsect_test::Library_Environment);

// The record is filled with 0x5a bytes before the call, so a checked field that Xsect_Init leaves
// alone shows up as garbage instead of passing as a lucky zero.
TEST(XsectRecord, InitClearsToPlaceholderWithBlankName)
{
    // A null record has to be accepted without a crash.
    Xsect_Init(nullptr);
    Xsect_Rec s;
    std::memset(&s, 0x5a, sizeof s);
    Xsect_Init(&s);
    EXPECT_EQ(0, s.source);
    EXPECT_EQ(XSECT_DEFAULT, s.type);
    EXPECT_EQ(0.0, s.h);
    EXPECT_EQ(0.0, s.I_y);
    // The name is blank-padded, not empty: 39 blanks and then the terminator.
    EXPECT_EQ(std::string(39, ' '), std::string(s.name));
    // The test library is the older profile file, not the manager's database.
    EXPECT_EQ(0, s.prof_manager);
    EXPECT_DOUBLE_EQ(210000.0, s.matl.E);
}

// strlen counts bytes, so the width of ten holds only while ½ is the single code page 850 byte: 1
// + 9 for "I-Profil " = 10. In UTF-8 it would take two bytes and give 11.
TEST(XsectRecord, TypeNamesAreTenCharacters)
{
    for (int t = 0; t < XSECT_TYPE_COUNT; ++t) EXPECT_EQ(10u, std::strlen(XSECT_TYPE[t])) << t;
    EXPECT_STREQ("Flachstahl", XSECT_TYPE[1]);
    EXPECT_STREQ("\xAB"
                 "I-Profil ",
                 XSECT_TYPE[15]); // ½ is 0xAB in code page 850
}

TEST(XsectRecord, CornerSizes)
{
    // Expected results: the root radius or weld leg at the top and at the bottom flange, and the
    // second radius. A weld of throat a counts with its leg a·√2, so a_u = 5 gives 7.07.
    struct Case {
        const char *what;
        Xsect_Rec s;
        double top, bottom, second;
    };
    // Param takes h, t_w, b_fo, t_fo, b_fu, t_fu, the rolled flag and r in this order.
    Xsect_Rec rolled_angle = Param(XSECT_ANGLE, 100, 10, 100, 10);
    rolled_angle.r = 12, rolled_angle.r2 = 6;
    Xsect_Rec welded_angle = rolled_angle;
    welded_angle.rolled = 0, welded_angle.a_o = 5;
    // Welded I: top legs 2·4·√2 + 10 = 21.3 > b_fo 20 do not fit; the bottom
    // (b_fu 200) is judged by itself.
    Xsect_Rec welded_i = Param(XSECT_I, 300, 10, 20, 10, 200, 10, 0);
    welded_i.a_o = 4, welded_i.a_u = 5;
    // The top flange is wide enough for its weld legs here (21.3 < 200), so the zero at the top
    // comes from thru_welded_o alone, although a_o is set.
    Xsect_Rec thru = Param(XSECT_I, 300, 10, 200, 10, 200, 10, 0);
    thru.a_o = 4, thru.a_u = 5, thru.thru_welded_o = 1;
    Xsect_Rec rhs = Param(XSECT_RHS, 100, 5, 100, 5, 0, 0, 1);
    rhs.r = 10, rhs.r2 = 5;
    Xsect_Rec tee = Param(XSECT_T, 100, 10, 100, 10, 0, 0, 1, 11);
    tee.r2 = 5;
    // The radii 12 and 6 are still in this copy; the imported source alone makes all three sizes
    // zero.
    Xsect_Rec imported = rolled_angle;
    imported.source = XSECT_SOURCE_IMPORTED;
    const Case cases[] = {
        {"rolled angle", rolled_angle, 12, 0, 6},
        {"welded angle", welded_angle, 0, 0, 0},
        {"welded I, top legs too wide", welded_i, 0, 5 * std::sqrt(2.0), 0},
        {"through-welded top flange", thru, 0, 5 * std::sqrt(2.0), 0},
        {"rolled RHS", rhs, 10, 10, 5},
        {"rolled T", tee, 11, 0, 5},
        {"imported", imported, 0, 0, 0},
    };
    for (const Case &c : cases) {
        // Starting from -1, an output that is not written fails even where zero is expected.
        double top = -1, bottom = -1, second = -1;
        Xsect_Get_Corner_Sizes(&c.s, &top, &bottom, &second);
        EXPECT_NEAR(c.top, top, 1e-12) << c.what;
        EXPECT_NEAR(c.bottom, bottom, 1e-12) << c.what;
        EXPECT_NEAR(c.second, second, 1e-12) << c.what;
    }
    // Each output pointer may be null.
    Xsect_Get_Corner_Sizes(&rolled_angle, nullptr, nullptr, nullptr);
}

TEST(XsectRecord, WebInclinationAndClearWidths)
{
    // The flange widths differ by only 0.0005, which counts as equal and gives exactly zero, not a
    // tiny angle.
    Xsect_Rec box = Param(XSECT_BOX, 420, 10, 200, 10, 200.0005, 10, 0);
    EXPECT_EQ(0.0, Xsect_Get_Web_Inclination(&box));
    // Half the width difference, (300 - 200)/2 = 50, over the height between the flanges, 420 -
    // 2·10 = 400.
    box.b_fu = 300; // atan2(50, 400)
    EXPECT_NEAR(std::atan2(50.0, 400.0), Xsect_Get_Web_Inclination(&box), 1e-12);
    EXPECT_NEAR(300 - 20, Xsect_Get_Clear_Flange_Width(&box, 0), 1e-12);
    Xsect_Rec trap = Param(XSECT_TRAPEZ, 200, 5, 100, 8, 300, 0, 0);
    // The trapezoid uses its full height: half of 300 - 100 over 200, with no flange thickness
    // taken off.
    double th = std::atan2(100.0, 200.0);
    EXPECT_NEAR(th, Xsect_Get_Web_Inclination(&trap), 1e-12);
    // b_fo + 2·t_fo·tan θ - 2·t_w/cos θ
    EXPECT_NEAR(100 + 16 * std::tan(th) - 10 / std::cos(th), Xsect_Get_Clear_Flange_Width(&trap, 1), 1e-9);
    Xsect_Rec i = Param(XSECT_I, 300, 10, 200, 15, 150, 15, 1, 20);
    EXPECT_NEAR((200 - 10) / 2.0 - 20, Xsect_Get_Clear_Flange_Width(&i, 1), 1e-12);
    EXPECT_NEAR((150 - 10) / 2.0 - 20, Xsect_Get_Clear_Flange_Width(&i, 0), 1e-12);
    Xsect_Rec rhs = Param(XSECT_RHS, 100, 5, 120, 6, 0, 0, 1, 10);
    rhs.r2 = 4;
    // Between the webs both wall thicknesses and both radii r2 go off, not the larger r: 120 - 10
    // - 8 = 102.
    EXPECT_NEAR(120 - 10 - 8, Xsect_Get_Clear_Flange_Width(&rhs, 1), 1e-12);
    Xsect_Rec tube = Param(XSECT_TUBE, 100, 5);
    EXPECT_EQ(0.0, Xsect_Get_Clear_Flange_Width(&tube, 1));
}

TEST(XsectRecord, GoverningThicknesses)
{
    Xsect_Rec i = Param(XSECT_I, 300, 8, 200, 12, 200, 20);
    EXPECT_EQ(20.0, Xsect_Get_Max_Thickness(&i));
    EXPECT_EQ(8.0, Xsect_Get_Min_Thickness(&i));
    Xsect_Rec flat = Param(XSECT_FLAT, 100, 10);
    EXPECT_EQ(10.0, Xsect_Get_Max_Thickness(&flat));
    EXPECT_EQ(10.0, Xsect_Get_Min_Thickness(&flat));
    // A round bar has no wall, so its diameter h counts as the thickness.
    Xsect_Rec round = Param(XSECT_ROUND, 30, 0);
    EXPECT_EQ(30.0, Xsect_Get_Max_Thickness(&round));
    Xsect_Rec angle = Param(XSECT_ANGLE, 100, 10, 80, 8);
    EXPECT_EQ(10.0, Xsect_Get_Max_Thickness(&angle));
    EXPECT_EQ(8.0, Xsect_Get_Min_Thickness(&angle));
    // The placeholder type yields 0 although a t_w of 10 is set.
    Xsect_Rec none = Param(XSECT_DEFAULT, 100, 10);
    EXPECT_EQ(0.0, Xsect_Get_Max_Thickness(&none));
}

// The top flange is the master: its width, thickness and weld overwrite those of the bottom. An
// angle takes t_w for its other leg, and a library profile keeps its own dimensions.
TEST(XsectRecord, MakeSymmetric)
{
    Xsect_Rec i = Param(XSECT_I, 300, 8, 200, 12, 150, 20, 0);
    i.a_o = 4, i.a_u = 6;
    Xsect_Make_Symmetric(&i);
    EXPECT_EQ(200.0, i.b_fu);
    EXPECT_EQ(12.0, i.t_fu);
    EXPECT_EQ(4.0, i.a_u);
    Xsect_Rec angle = Param(XSECT_ANGLE, 100, 10, 80, 8);
    Xsect_Make_Symmetric(&angle);
    EXPECT_EQ(10.0, angle.t_fo);
    Xsect_Rec library = Param(XSECT_I, 300, 8, 200, 12, 150, 20);
    library.source = XSECT_SOURCE_LIBRARY;
    Xsect_Make_Symmetric(&library);
    EXPECT_EQ(150.0, library.b_fu);
}

TEST(XsectRecord, ClassCodes)
{
    EXPECT_EQ(1, Xsect_Is_In_Class(9, XSECT_RHS));
    EXPECT_EQ(1, Xsect_Is_In_Class(9, XSECT_TUBE));
    EXPECT_EQ(0, Xsect_Is_In_Class(4, XSECT_BOX));
    for (int t : {XSECT_I, XSECT_H, XSECT_DIL, XSECT_S, XSECT_W}) EXPECT_EQ(1, Xsect_Is_In_Class(4, t)) << t;
    EXPECT_EQ(1, Xsect_Is_In_Class(11, XSECT_HALF_I));
    EXPECT_EQ(1, Xsect_Is_In_Class(12, XSECT_C));
    EXPECT_EQ(1, Xsect_Is_In_Class(17, XSECT_TRAPEZ));
}

// The letter A, B or M moves from behind HE to the end, in upper case, and an inner blank stays
// where it is. Names already in that form, other families and unknown letters such as HEX pass
// unchanged.
TEST(XsectRecord, NormalizeHEName)
{
    const struct {
        const char *in, *out;
    } cases[] = {
        {"HEA280", "HE280A"}, {"hea280", "HE280A"}, {"HEB 300", "HE 300B"}, {"HEM1000", "HE1000M"},
        {"HE280A", "HE280A"}, {"IPE300", "IPE300"}, {"HEX280", "HEX280"},
    };
    for (const auto &c : cases) {
        char name[40];
        std::snprintf(name, sizeof name, "%s", c.in);
        // The name is padded to the full 40-byte field before the call, as in a record; the
        // comparison below is made without the trailing blanks.
        Util_Pad_Blanks(name, 40);
        Xsect_Normalize_HE_Name(name);
        Xsect_Rec s;
        std::memcpy(s.name, name, sizeof name);
        EXPECT_EQ(c.out, xsect_test::Name(s)) << c.in;
    }
}

// I_T = α·b·t³ and W_T = β·b·t², where b is the longer side whatever the order of the arguments,
// and α and β are interpolated over b/t.
TEST(XsectRecord, RectangleTorsionBySaintVenant)
{
    double w = 0;
    // b/t = 10: α = β = 0.313; I_T = 0.313·100·10³, W_T = 0.313·100·10².
    EXPECT_NEAR(31300.0, Xsect_Calc_Rect_Torsion(100, 10, &w), 1e-9);
    EXPECT_NEAR(3130.0, w, 1e-9);
    // Square: α = 0.14, β = 0.208.
    EXPECT_NEAR(0.14 * 20 * 8000, Xsect_Calc_Rect_Torsion(20, 20, &w), 1e-9);
    EXPECT_NEAR(0.208 * 20 * 400, w, 1e-9);
    // b/t = 5 lies between 4 and 6: α = (0.281 + 0.299)/2 = 0.29.
    EXPECT_NEAR(0.29 * 50 * 1000, Xsect_Calc_Rect_Torsion(10, 50, &w), 1e-9);
    // b/t = 20 > 10.001: 1/3 taken as 0.333.
    EXPECT_NEAR(0.333 * 200 * 1000, Xsect_Calc_Rect_Torsion(200, 10, nullptr), 1e-9);
    // A vanishing thickness returns 0 and also clears w, which still holds the value of an earlier
    // call.
    EXPECT_EQ(0.0, Xsect_Calc_Rect_Torsion(100, 0.0005, &w));
    EXPECT_EQ(0.0, w);
    // NaN must end in 0 as well and not spread into the result.
    EXPECT_EQ(0.0, Xsect_Calc_Rect_Torsion(NAN, 10, &w));
}

// The middle argument is the height between the parallel sides: (10 + 20)/2·10 = 150 and (10 +
// 10)/2·20 = 200.
TEST(XsectRecord, TrapezoidArea)
{
    EXPECT_EQ(150.0, Xsect_Calc_Trapezoid_Area(10, 10, 20));
    EXPECT_EQ(200.0, Xsect_Calc_Trapezoid_Area(10, 20, 10));
}

TEST(XsectRecord, TypeFromLibraryFamily)
{
    // The type goes in and out: 0 is filled from the family, a preset that suits the family is
    // kept with result 1, and an unsuitable one is kept with result 0. An unknown name leaves the
    // type alone and returns 0.
    struct Case {
        const char *name;
        int preset, type_out, result;
    };
    const Case cases[] = {
        {"HE280A", 0, XSECT_H, 1},        {"HE280A", XSECT_I, XSECT_I, 1},
        {"HE280A", XSECT_T, XSECT_T, 0},  {"L150X100X10", 0, XSECT_ANGLE, 1},
        {"T100", 0, XSECT_T, 1},          {"T100", XSECT_HALF_I, XSECT_HALF_I, 1},
        {"C150X51X12.2", 0, XSECT_C, 1},  {"C150X51X12.2", XSECT_U, XSECT_U, 1},
        {"RR100X100X5", 0, XSECT_RHS, 1}, {"NOSUCH1", 0, 0, 0},
        {"NOSUCH1", XSECT_I, XSECT_I, 0},
    };
    for (const Case &c : cases) {
        Prof_Ref_Rec ref;
        Prof_Open_Library(&ref);
        Prof_Find(&ref, c.name);
        int type = c.preset;
        EXPECT_EQ(c.result, Xsect_Type_From_Library_Kind(&ref, &type)) << c.name;
        EXPECT_EQ(c.type_out, type) << c.name;
    }
}

TEST(XsectRecord, CopyFromLibraryInMillimetres)
{
    Prof_Ref_Rec ref;
    Prof_Open_Library(&ref);
    // Blanks around the name must not hinder the search.
    Prof_Find(&ref, " HE280A ");
    Xsect_Rec s = Param(XSECT_H, 0, 0);
    Prof_Copy_To_Xsect(&ref, &s);
    EXPECT_NEAR(270.0, s.h, 1e-4);
    EXPECT_NEAR(8.0, s.t_w, 1e-4);
    EXPECT_NEAR(280.0, s.b_fu, 1e-4);
    EXPECT_NEAR(13.0, s.t_fu, 1e-4);
    EXPECT_NEAR(24.0, s.r, 1e-4);
    // The area is in mm²: 9730 mm² = 97.3 cm².
    EXPECT_NEAR(9730.0, s.A, 1e-2);
    EXPECT_NEAR(621000.0, s.I_T, 1.0);
    EXPECT_EQ(XSECT_H, s.type);
    EXPECT_EQ("HE280A", xsect_test::Name(s));
    Prof_Find(&ref, "NOSUCH1");
    Prof_Ref_Rec unknown;
    Prof_Open_Library(&unknown);
    Prof_Find(&unknown, "NOSUCH1");
    Prof_Copy_To_Xsect(&unknown, &s);
    EXPECT_EQ("???", xsect_test::Name(s));
    EXPECT_EQ(0.0, s.h);
    EXPECT_EQ(0, s.rolled);
}
