// A bolt's hole against the hole classes of EN 1090-2 Table 11, whose nominal clearances over d
// are, by bolt diameter 12 / 14 / 16-22 / 24 / from 27 mm:
//   normal round hole (and a slot's width)   1 / 1 / 2 / 2 / 3
//   oversized round hole                      3 / 3 / 4 / 6 / 8
//   short slot, on its length                 4 / 4 / 6 / 8 / 10
//   long slot, on its length                  1.5·d
// The record's field beside the hole kind is the clearance over d of an oversized hole
// (d0 = d + Δd_groß) and the length beyond d0 of a slot (l = d + Δd + extra).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "output/diagnose.h"
#include "output/nachweis.h"
#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/boltconn.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/elements/bolttab.h"
#include "stahl_ec3/elements/plate.h"
#include "test_bolt_util.h"

namespace {

// A completed bolt of table size `size` (index: 4 M12, 6 M20, 8 M24, 9 M27, 11 M36) with the
// hole kind and field, slip resistant or not.
Bolt_Rec Table_Bolt(int size, int kind, double extra, bool slip)
{
    Bolt_Rec b;
    Bolt_Set_Defaults(&b);
    b.size_index = size;
    b.slip_resistant = slip ? 1 : 0;
    b.kind_of_hole = kind;
    b.extra_clearance = extra;
    Bolt_Complete(&b);
    return b;
}

// The last judged size of the hole (a slot's length, else its diameter).
Bolt_Hole_Limit_Rec Last(const Bolt_Rec &b)
{
    const std::vector<Bolt_Hole_Limit_Rec> sizes = Bolt_Judge_Hole_Size(&b);
    EXPECT_FALSE(sizes.empty());
    return sizes.empty() ? Bolt_Hole_Limit_Rec{} : sizes.back();
}

} // namespace

TEST(HoleClass, EachKindIsHeldToItsLargestHoleByBoltSize)
{
    Bolt_De_Rules rules(0);
    struct Case {
        const char *what;
        int size, kind;
        double extra;
        bool slip;
        int judged;            // BOLT_HOLE_*
        double size_mm, limit; // the judged size and its limit, by hand
        bool exceeded;
    } cases[] = {
        // The position: M20 short slot across the force, 40 mm long: l = 22 + 18 > 20 + 6.
        {"M20 short slot 40", 6, 2, 18, true, BOLT_HOLE_LENGTH, 40, 26, true},
        {"M20 short slot at its limit", 6, 3, 4, true, BOLT_HOLE_LENGTH, 26, 26, false},
        // The same slot as the long slot it is: at most 2.5·20 = 50.
        {"M20 long slot 40", 6, 4, 18, true, BOLT_HOLE_LENGTH, 40, 50, false},
        {"M20 long slot 51", 6, 5, 29, true, BOLT_HOLE_LENGTH, 51, 50, true},
        // A bolt in bearing has one kind of slot for both: as long as a long slot.
        {"M20 slot of a bearing bolt, 50", 6, 2, 28, false, BOLT_HOLE_LENGTH, 50, 50, false},
        {"M20 slot of a bearing bolt, 52", 6, 3, 30, false, BOLT_HOLE_LENGTH, 52, 50, true},
        // Oversized: M20 d + 4 = 24; the d + 10 = 30.
        {"M20 oversized 4", 6, 1, 4, false, BOLT_HOLE_DIAMETER, 24, 24, false},
        {"M20 oversized 10", 6, 1, 10, true, BOLT_HOLE_DIAMETER, 30, 24, true},
        {"M12 oversized 3", 4, 1, 3, false, BOLT_HOLE_DIAMETER, 15, 15, false},
        {"M12 oversized 3.5", 4, 1, 3.5, false, BOLT_HOLE_DIAMETER, 15.5, 15, true},
        {"M24 oversized 6", 8, 1, 6, false, BOLT_HOLE_DIAMETER, 30, 30, false},
        {"M24 oversized 7", 8, 1, 7, false, BOLT_HOLE_DIAMETER, 31, 30, true},
        {"M27 oversized 8", 9, 1, 8, false, BOLT_HOLE_DIAMETER, 35, 35, false},
        {"M36 oversized 9", 11, 1, 9, false, BOLT_HOLE_DIAMETER, 45, 44, true},
        // Short slots: M12 d0 = 13, l <= 16; M24 d0 = 26, l <= 32; M27 d0 = 30, l <= 37.
        {"M12 short slot 16", 4, 2, 3, true, BOLT_HOLE_LENGTH, 16, 16, false},
        {"M12 short slot 17", 4, 2, 4, true, BOLT_HOLE_LENGTH, 17, 16, true},
        {"M24 short slot 33", 8, 3, 7, true, BOLT_HOLE_LENGTH, 33, 32, true},
        {"M27 short slot 37", 9, 3, 7, true, BOLT_HOLE_LENGTH, 37, 37, false},
        {"M27 short slot 38", 9, 3, 8, true, BOLT_HOLE_LENGTH, 38, 37, true},
        // M36 long slot: d0 = 39, l <= 90.
        {"M36 long slot 90", 11, 4, 51, true, BOLT_HOLE_LENGTH, 90, 90, false},
        // Below M12 the M12 row: M8 oversized d + 3 = 11.
        {"M8 oversized 3", 2, 1, 3, false, BOLT_HOLE_DIAMETER, 11, 11, false},
        {"M8 oversized 4", 2, 1, 4, false, BOLT_HOLE_DIAMETER, 12, 11, true},
        // The normal hole of a table size is the table's: M20 d0 = 22, M27 d0 = 30.
        {"M20 normal", 6, 0, 0, false, BOLT_HOLE_DIAMETER, 22, 22, false},
        {"M27 normal", 9, 0, 0, false, BOLT_HOLE_DIAMETER, 30, 30, false},
    };
    for (const Case &c : cases) {
        const Bolt_Rec b = Table_Bolt(c.size, c.kind, c.extra, c.slip);
        ASSERT_EQ(c.kind, b.kind_of_hole) << c.what;
        const Bolt_Hole_Limit_Rec hole = Last(b);
        EXPECT_EQ(c.judged, hole.what) << c.what;
        EXPECT_NEAR(c.size_mm, hole.size, 1e-9) << c.what;
        EXPECT_NEAR(c.limit, hole.limit, 1e-9) << c.what;
        EXPECT_EQ(c.exceeded, hole.exceeded) << c.what;
    }
}

TEST(HoleClass, AHoleOfUserDimensionsTakesTheRowOfItsDiameterAndItsOwnClearance)
{
    Bolt_De_Rules rules(0);
    Bolt_Rec b;
    Bolt_Set_Defaults(&b);
    b.user_diameter = 1;
    b.hv_set = 0;
    b.d = 14;
    b.delta_d = 1;
    b.area = M_PI / 4 * 14 * 14;
    b.area_s = 115;
    // M14 (a row of the table, no size of the bolt table): oversized d + 3 = 17, so a hole of
    // 18 mm has no class.
    b.kind_of_hole = 1;
    b.extra_clearance = 3;
    EXPECT_FALSE(Last(b).exceeded);
    EXPECT_NEAR(17, Last(b).limit, 1e-9);
    b.extra_clearance = 4;
    EXPECT_TRUE(Last(b).exceeded);
    EXPECT_NEAR(18, Last(b).size, 1e-9);
    // A slot's width is held to the normal clearance, 1 mm for M14: an entered Δd of 2 makes a
    // slot no class has.
    b.delta_d = 2;
    b.kind_of_hole = 2;
    b.extra_clearance = 2;
    const std::vector<Bolt_Hole_Limit_Rec> slot = Bolt_Judge_Hole_Size(&b);
    ASSERT_EQ(2u, slot.size());
    EXPECT_EQ(BOLT_HOLE_WIDTH, slot[0].what);
    EXPECT_TRUE(slot[0].exceeded);
    // Its length, 16 + 2 = 18 mm, is within 2.5·14 = 35 (not slip resistant).
    EXPECT_FALSE(slot[1].exceeded);
    EXPECT_NEAR(18, slot[1].size, 1e-9);
    EXPECT_NEAR(35, slot[1].limit, 1e-9);
    // d = 25 takes the M24 row, d = 40 the row from M27: oversized d + 6 and d + 8.
    b.kind_of_hole = 1;
    b.d = 25;
    EXPECT_NEAR(31, Last(b).limit, 1e-9);
    b.d = 40;
    EXPECT_NEAR(48, Last(b).limit, 1e-9);
    // A size that is not a number is never within its limit.
    b.extra_clearance = std::nan("");
    EXPECT_TRUE(Last(b).exceeded);
}

TEST(HoleClass, AHoleNoLargerThanANormalOneIsTheNormalHole)
{
    Bolt_De_Rules rules(0);
    struct Case {
        const char *what;
        int size, kind;
        double extra;
        bool normal;
    } cases[] = {
        // M20: normal clearance 2 mm.
        {"M20 oversized at the normal clearance", 6, 1, 2, true},
        {"M20 oversized below it", 6, 1, 0, true},
        {"M20 oversized 2.5", 6, 1, 2.5, false},
        // M12: normal clearance 1 mm, so a 2 mm clearance is oversized.
        {"M12 oversized 1", 4, 1, 1, true},
        {"M12 oversized 2", 4, 1, 2, false},
        {"slot without extra length", 6, 2, 0, true},
        {"slot of negative extra length", 6, 3, -3, true},
        {"slot 0.5 mm longer", 6, 3, 0.5, false},
        {"normal hole", 6, 0, 0, false},
    };
    for (const Case &c : cases) {
        Bolt_Rec b;
        Bolt_Set_Defaults(&b);
        b.size_index = c.size;
        b.kind_of_hole = c.kind;
        b.extra_clearance = c.extra;
        EXPECT_EQ(c.normal, Bolt_Hole_Is_Normal_Size(&b)) << c.what;
        EXPECT_EQ(c.normal, Bolt_Take_Normal_Hole(&b)) << c.what;
        EXPECT_EQ(c.normal ? 0 : c.kind, b.kind_of_hole) << c.what;
        // The completion after it gives a normal hole a normal bolt's washers: one for a bolt
        // that is not preloaded.
        b.hv_set = 0;
        Bolt_Complete(&b);
        if (c.normal) {
            EXPECT_EQ(1, b.washer_count) << c.what;
        }
    }
    // A bolt of user dimensions: its own Δd is the normal clearance.
    Bolt_Rec b;
    Bolt_Set_Defaults(&b);
    b.user_diameter = 1;
    b.delta_d = 1.5;
    b.kind_of_hole = 1;
    b.extra_clearance = 1.5;
    EXPECT_TRUE(Bolt_Hole_Is_Normal_Size(&b));
    b.extra_clearance = 2;
    EXPECT_FALSE(Bolt_Hole_Is_Normal_Size(&b));
}

TEST(HoleClass, TheKindsAreNamedByTheForceForASlipResistantBoltAndByTheAxesOtherwise)
{
    Bolt_Rec b;
    Bolt_Set_Defaults(&b);
    const char *const slip[] = {"normales Lochspiel",
                                "übergroßes Loch",
                                "kurzes Langloch senkrecht zur Kraftrichtung",
                                "kurzes Langloch parallel zur Kraftrichtung",
                                "großes Langloch senkrecht zur Kraftrichtung",
                                "großes Langloch parallel zur Kraftrichtung"};
    const char *const plain[] = {
        "normales Lochspiel", "übergroßes Loch", "Langloch horizontal", "Langloch vertikal", "", ""};
    for (int kind = 0; kind < BOLT_HOLE_KIND_COUNT; kind++) {
        b.kind_of_hole = kind;
        b.slip_resistant = 1;
        EXPECT_STREQ(slip[kind], Bolt_Get_Hole_Kind_Name(&b)) << kind;
        b.slip_resistant = 0;
        EXPECT_STREQ(plain[kind], Bolt_Get_Hole_Kind_Name(&b)) << kind;
    }
    b.kind_of_hole = 6;
    EXPECT_STREQ("", Bolt_Get_Hole_Kind_Name(&b));
}

// EN 1090-2 Table 11 row by row: the normal, oversized and short slot clearances over d of
// M12, M14, M16, M18, M20, M22, M24 and M27 and larger.
TEST(HoleClass, TheTableIsEN1090Table11)
{
    const double rows[][4] = {{12, 1, 3, 4}, {14, 1, 3, 4}, {16, 2, 4, 6}, {18, 2, 4, 6},
                              {20, 2, 4, 6}, {22, 2, 4, 6}, {24, 2, 6, 8}, {27, 3, 8, 10}};
    for (const auto &r : rows) {
        const Bolt_Hole_Class_Row &row = Bolt_Get_Hole_Class_Row(r[0]);
        EXPECT_DOUBLE_EQ(r[0], row.d) << r[0];
        EXPECT_DOUBLE_EQ(r[1], row.normal) << r[0];
        EXPECT_DOUBLE_EQ(r[2], row.oversized) << r[0];
        EXPECT_DOUBLE_EQ(r[3], row.short_slot) << r[0];
    }
    EXPECT_DOUBLE_EQ(27, Bolt_Get_Hole_Class_Row(36).d);
    EXPECT_DOUBLE_EQ(12, Bolt_Get_Hole_Class_Row(8).d);
}

// One rule at every limit, whatever the kind: a size above its limit by the last decimal a file
// holds (0.000001 mm) is over it; only the binary rounding of a sum is not.
TEST(HoleClass, EveryLimitHasTheSameRule)
{
    Bolt_De_Rules rules(0);
    struct Case {
        const char *what;
        int kind;
        double extra;
        bool exceeded;
    } cases[] = {
        // M20 (d0 = 22): oversized d + 4 = 24, short slot d + 6 = 26, long slot 2.5·20 = 50.
        {"oversized at 24", 1, 4, false},
        {"oversized at 24.000001", 1, 4.000001, true},
        {"oversized at 24.001", 1, 4.001, true},
        {"short slot at 26", 3, 4, false},
        {"short slot at 26.000001", 3, 4.000001, true},
        {"short slot at 26.001", 2, 4.001, true},
        {"long slot at 50", 5, 28, false},
        {"long slot at 50.000001", 5, 28.000001, true},
        {"long slot at 50.001", 4, 28.001, true},
    };
    for (const Case &c : cases) {
        const Bolt_Rec b = Table_Bolt(6, c.kind, c.extra, true);
        EXPECT_EQ(c.exceeded, Last(b).exceeded) << c.what;
    }
    EXPECT_TRUE(Bolt_Hole_Within(50.0, 50.0));
    EXPECT_TRUE(Bolt_Hole_Within(22.0 + 28.0000000000001, 50.0));
    EXPECT_FALSE(Bolt_Hole_Within(50.000001, 50.0));
    EXPECT_FALSE(Bolt_Hole_Within(std::nan(""), 50.0));
    // The normal-size rule takes the same one: 2.000001 mm of clearance is larger than M20's 2.
    Bolt_Rec b;
    Bolt_Set_Defaults(&b);
    b.kind_of_hole = 1;
    b.extra_clearance = 2.0;
    EXPECT_TRUE(Bolt_Hole_Is_Normal_Size(&b));
    b.extra_clearance = 2.000001;
    EXPECT_FALSE(Bolt_Hole_Is_Normal_Size(&b));
}

namespace {

// A completed bolt of user dimensions d, Δd (not preloaded), with the hole kind and field 25.
Bolt_Rec User_Bolt(double d, double delta_d, int kind, double extra)
{
    Bolt_Rec b;
    Bolt_Set_Defaults(&b);
    b.user_diameter = 1;
    b.hv_set = 0;
    b.d = d;
    b.delta_d = delta_d;
    b.area = M_PI / 4 * d * d;
    b.area_s = 0.7 * b.area;
    b.kind_of_hole = kind;
    b.extra_clearance = extra;
    Bolt_Complete(&b);
    return b;
}

} // namespace

// EN 1993-1-8 3.6.1(5): M12 and M14 bolts may stand in 2 mm clearance holes, normal holes of the
// M12 rule (Bolt_Get_Clearance_Factor: F_v,Rd × 0.85, bearing at least shear).
TEST(HoleClass, AnM12OrM14MayStandInANormalHoleOf2mmClearance)
{
    Bolt_De_Rules rules(0);
    struct Case {
        double d, delta_d;
        bool exceeded, rule;
        double limit;
    } cases[] = {
        {12, 2, false, true, 14},  // d0 = 14 <= 12 + 2
        {14, 2, false, true, 16},  // d0 = 16 <= 14 + 2
        {12, 1, false, false, 14}, // the normal 1 mm: no rule
        {12, 2.5, true, false, 14},
        {16, 2, false, false, 18}, // M16's normal clearance is 2 mm anyway: no rule
        {16, 3, true, false, 18},  // M16 d0 = 19 > 16 + 2
    };
    for (const Case &c : cases) {
        const Bolt_Rec b = User_Bolt(c.d, c.delta_d, 0, 0);
        const Bolt_Hole_Limit_Rec hole = Last(b);
        EXPECT_EQ(c.exceeded, hole.exceeded) << c.d << " " << c.delta_d;
        EXPECT_NEAR(c.limit, hole.limit, 1e-9) << c.d << " " << c.delta_d;
        double factor = 0;
        EXPECT_EQ(c.rule ? 1 : 0, Bolt_Get_Clearance_Factor(&b, &factor)) << c.d << " " << c.delta_d;
        // Class 10.9 of the defaults.
        EXPECT_DOUBLE_EQ(c.rule ? 0.85 : 1.0, factor) << c.d << " " << c.delta_d;
        // Beyond the rule's 2 mm, the oversized hole (d + 3 for M12, d + 4 for M16).
        EXPECT_EQ(c.exceeded ? 1 : 0, Bolt_Get_Hole_Class_Kind(&b)) << c.d << " " << c.delta_d;
    }
    const Bolt_Rec m12 = User_Bolt(12, 2, 0, 0);
    EXPECT_STREQ("M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm", Bolt_Clearance_Rule_Title(&m12));
    const Bolt_Rec m14 = User_Bolt(14, 2, 0, 0);
    EXPECT_STREQ("M14-Schraube mit vergrößertem Lochspiel von maximal 2 mm", Bolt_Clearance_Rule_Title(&m14));
    // A kind-1 hole of M12 with 2 mm clearance takes the same rule.
    const Bolt_Rec oversized = Table_Bolt(4, 1, 2, false);
    EXPECT_FALSE(Last(oversized).exceeded);
    EXPECT_EQ(1, Bolt_Get_Clearance_Factor(&oversized, nullptr));
}

// A hole larger than its kind is the larger class of its shape that holds it; only a size no
// class holds keeps its kind, and the largest class names the limit it misses.
TEST(HoleClass, AHoleLargerThanItsKindIsTheLargerClassThatHoldsIt)
{
    Bolt_De_Rules rules(0);
    struct Case {
        const char *what;
        Bolt_Rec bolt;
        int kind;             // the kind it is computed as
        double largest_limit; // the largest class's limit of its last size (mm)
        bool refused;         // no class holds it
    } cases[] = {
        // M20 slip resistant (d0 = 22): a short slot 32 mm long > d + 6 = 26, <= 2.5·20 = 50.
        {"short slot 32 across", Table_Bolt(6, 2, 10, true), 4, 50, false},
        {"short slot 32 along", Table_Bolt(6, 3, 10, true), 5, 50, false},
        {"short slot at its limit", Table_Bolt(6, 3, 4, true), 3, 50, false},
        {"short slot 51", Table_Bolt(6, 2, 29, true), 2, 50, true},
        {"long slot 51", Table_Bolt(6, 4, 29, true), 4, 50, true},
        // A bolt in bearing: its slots are long ones already.
        {"bearing slot 32", Table_Bolt(6, 2, 10, false), 2, 50, false},
        // Round holes, M20 d = 20: a normal hole of Δd = 4 (d0 = 24 > 22, <= 24) is oversized.
        {"normal hole 24", User_Bolt(20, 4, 0, 0), 1, 24, false},
        {"normal hole 25", User_Bolt(20, 5, 0, 0), 0, 24, true},
        {"oversized 25", Table_Bolt(6, 1, 5, false), 1, 24, true},
        // M12: Δd = 2.5 is above the 2 mm of the M12 rule, within the oversized d + 3.
        {"M12 normal hole 14.5", User_Bolt(12, 2.5, 0, 0), 1, 15, false},
        // M14: an oversized hole of 18 mm > d + 3 = 17 has no class.
        {"M14 oversized 18", User_Bolt(14, 1, 1, 4), 1, 17, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.kind, Bolt_Get_Hole_Class_Kind(&c.bolt)) << c.what;
        const std::vector<Bolt_Hole_Limit_Rec> largest = Bolt_Judge_Largest_Hole_Class(&c.bolt);
        ASSERT_FALSE(largest.empty()) << c.what;
        EXPECT_NEAR(c.largest_limit, largest.back().limit, 1e-9) << c.what;
        EXPECT_EQ(c.refused, largest.back().exceeded) << c.what;
        Bolt_Rec taken = c.bolt;
        EXPECT_EQ(c.kind != c.bolt.kind_of_hole, Bolt_Take_Hole_Class(&taken)) << c.what;
        EXPECT_EQ(c.kind, taken.kind_of_hole) << c.what;
        // Taken, the hole is its class's and keeps its size.
        EXPECT_EQ(c.refused, Last(taken).exceeded) << c.what;
        EXPECT_NEAR(Last(c.bolt).size, Last(taken).size, 1e-9) << c.what;
    }
    // A countersunk bolt keeps the normal hole the completion gives it: Δd = 4 (d0 = 24) is
    // held to the normal d + 2 = 22, no larger class.
    Bolt_Rec countersunk = User_Bolt(20, 4, 0, 0);
    countersunk.countersunk = 1;
    EXPECT_EQ(0, Bolt_Get_Hole_Class_Kind(&countersunk));
    EXPECT_EQ(0, Bolt_Get_Largest_Hole_Class_Kind(&countersunk));
    EXPECT_NEAR(22, Bolt_Judge_Largest_Hole_Class(&countersunk).back().limit, 1e-9);
    EXPECT_TRUE(Bolt_Judge_Largest_Hole_Class(&countersunk).back().exceeded);
    // The normal hole taken as oversized: Δd_groß the file's Δd, Δd the normal clearance.
    Bolt_Rec b = User_Bolt(20, 4, 0, 0);
    ASSERT_TRUE(Bolt_Take_Hole_Class(&b));
    EXPECT_DOUBLE_EQ(4, b.extra_clearance);
    EXPECT_DOUBLE_EQ(2, b.delta_d);
    EXPECT_DOUBLE_EQ(24, Bolt_Get_Hole_Diameter(&b));
    // Taking it again changes nothing.
    EXPECT_FALSE(Bolt_Take_Hole_Class(&b));
}

// EN 1090-2 Table 11 gives M12 and M14 a normal clearance of 1 mm and an oversized one of 3 mm;
// EN 1993-1-8 3.6.1(5) admits 2 mm for shear and bearing only. For the slip factor (Table 3.6)
// and the holes deducted in compression (EN 1993-1-1 6.2.4(3)) a 14 mm hole of an M12 is
// oversized, whether the file names it a normal hole of Δd = 2 (kind 0) or an oversized hole
// of Δd_groß = 2 (kind 1): both compute alike.
TEST(HoleClass, A2mmHoleOfAnM12IsOversizedForTheSlipAndTheDeductionInCompression)
{
    Bolt_De_Rules rules(0);
    const Bolt_Rec normal = User_Bolt(12, 2, 0, 0), oversized = User_Bolt(12, 1, 1, 2);
    EXPECT_EQ(1, Bolt_Get_Hole_Kind_For_Slip_And_Deduction(&normal));
    EXPECT_EQ(1, Bolt_Get_Hole_Kind_For_Slip_And_Deduction(&oversized));
    // The normal 1 mm and M16's 2 mm (its normal clearance) stay normal holes.
    const Bolt_Rec m12_normal = User_Bolt(12, 1, 0, 0), m16 = User_Bolt(16, 2, 0, 0);
    EXPECT_EQ(0, Bolt_Get_Hole_Kind_For_Slip_And_Deduction(&m12_normal));
    EXPECT_EQ(0, Bolt_Get_Hole_Kind_For_Slip_And_Deduction(&m16));

    // Two holes across a plate 160 wide: b_net = 160 - 2·14 = 132 mm for both kinds; the normal
    // 1 mm hole is filled by its bolt and not deducted (0: the gross section).
    EXPECT_DOUBLE_EQ(132.0, Plate_Compression_Net_Width(&normal, 160, 2));
    EXPECT_DOUBLE_EQ(132.0, Plate_Compression_Net_Width(&oversized, 160, 2));
    EXPECT_DOUBLE_EQ(0.0, Plate_Compression_Net_Width(&m12_normal, 160, 2));

    // Slip, class 10.9 of the defaults (f_ub = 1000), A_s = 0.7·113.10 = 79.17 mm², one friction
    // surface of class A (mu = 0.5), gamma_M3 = 1.25: F_p,C = 0.7·1000·79.17 = 55.42 kN,
    // F_s,Rd = 0.85·1·0.5·55.42/1.25 = 18.84 kN for both kinds (a normal hole: 22.17 kN), and
    // the detailed lines say the same words.
    const Matl_Gamma_Rec gamma = Bolt_Test_Gamma();
    std::string lines[2];
    for (int k = 0; k < 2; k++) {
        Bolt_Conn_Rec c;
        Bolt_Conn_Init(&c);
        c.gamma = &gamma;
        c.bolt = k == 0 ? normal : oversized;
        c.bolt.slip_resistant = 1;
        Bolt_Doc doc;
        ASSERT_EQ(0, Bolt_Calc_Slip(&c, doc.f(), 2));
        EXPECT_NEAR(0.85 * 0.5 * 0.7 * 1000 * 0.7 * M_PI / 4 * 144 / 1.25, c.f_s_rd, 1e-6) << k;
        EXPECT_NEAR(18.84, c.f_s_rd / 1000, 0.005) << k;
        lines[k] = doc.text();
    }
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_NE(std::string::npos, lines[0].find("Übergroßes Loch  ê  Beiwert k╬\\s╬r = 0.85")) << lines[0];
}

// The M12 rule's condition on the bolt group (EN 1993-1-8 3.6.1(5)): the group's bearing
// resistance at least its shear resistance (with the rule's 0.85). An M12 8.8 group of 4 bolts,
// thread in the shear plane: 4·0.85·0.6·800·84.3/1.25 = 4·27.516 = 110.06 kN.
TEST(HoleClass, TheGroupOfM12BoltsIn2mmHolesMustBearWhatItShears)
{
    Bolt_De_Rules rules(0);
    const Bolt_Rec b = User_Bolt(12, 2, 0, 0);
    const double v = 4 * 0.85 * 0.6 * 800 * 84.3 / 1.25;
    struct Case {
        const char *what;
        double bearing; // N
        bool kept;
        const char *relation;
    } cases[] = {
        // Plates 20 mm, S355: 4·2.5·0.952·490·12·20/1.25 = 896.0 kN (ZT90_01).
        {"thick plates", 4 * 2.5 * (40.0 / 42.0) * 490 * 12 * 20 / 1.25, true, ">"},
        {"equal", v, true, "‗"},
        // Plates 5 mm, e1 = 18: 4·2.5·(18/42)·490·12·5/1.25 = 4·25.20 = 100.8 kN (ZT93_01).
        {"thin plates", 4 * 2.5 * (18.0 / 42.0) * 490 * 12 * 5 / 1.25, false, "<"},
        {"no number", NAN, false, "?"},
    };
    for (const Case &c : cases) {
        Nachweis_Outcome_List list;
        const bool kept = Bolt_Judge_Clearance_Group(
            &b, {"Anschlussblech", "N╬\\Rd,2╬r", c.bearing, "N╬\\Rd,1╬r", v, "%.1lf kN"}, &list);
        EXPECT_EQ(c.kept, kept) << c.what;
        EXPECT_EQ(c.kept, Bolt_Judge_Clearance_Group(&b, {"Anschlussblech", "", c.bearing, "", v}, nullptr));
        ASSERT_EQ(1u, list.size()) << c.what;
        const Nachweis_Outcome_Rec &o = list[0];
        EXPECT_NE(
            std::string::npos,
            o.line.find(std::string("M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  Lochleibung "
                                    "der Schraubengruppe (Anschlussblech) N╬\\Rd,2╬r = ") +
                        (std::isnan(c.bearing) ? "nan" : Nachweis_Format_Text("%.1lf", c.bearing / 1000)) +
                        " kN " + c.relation +
                        " Abscheren der Schraubengruppe N╬\\Rd,1╬r = 110.1 kN  ê  2 mm Lochspiel " +
                        (c.kept ? "zulässig" : "nicht zulässig") + " (EN 1993-1-8 3.6.1(5))"))
            << c.what << ": " << o.line;
        EXPECT_EQ(c.kept ? NACHWEIS_MARK_NONE : NACHWEIS_MARK_RED, o.mark) << c.what;
        EXPECT_EQ(!c.kept, o.filed) << c.what;
        if (c.kept) continue;
        // Filed as a refused rule with both values, so that the window's page 1 names it.
        EXPECT_EQ(DIAG_INPUT_ERROR, o.entry.kind) << c.what;
        EXPECT_TRUE(o.entry.has_value) << c.what;
        EXPECT_NEAR(110.062, o.entry.limit, 0.0005) << c.what;
        EXPECT_EQ("kN", o.entry.unit) << c.what;
        EXPECT_NE(std::string::npos,
                  o.entry.text.find("2 mm Lochspiel nicht zulässig (EN 1993-1-8 3.6.1(5))"))
            << o.entry.text;
    }
    // The thin plates' value: 100.8 kN.
    EXPECT_NEAR(100.8, cases[2].bearing / 1000, 1e-9);
}
