// A bolt's hole against the hole classes of EN 1090-2 Table 11, whose nominal clearances over d
// are, by bolt diameter 12 / 14 / 16-22 / 24 / from 27 mm:
//   normal round hole (and a slot's width)   1 / 1 / 2 / 2 / 3
//   oversized round hole                      3 / 4 / 4 / 6 / 8
//   short slot, on its length                 4 / 4 / 6 / 8 / 10
//   long slot, on its length                  1.5·d
// The record's field beside the hole kind is the clearance over d of an oversized hole
// (d0 = d + Δd_groß) and the length beyond d0 of a slot (l = d + Δd + extra).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/bolttab.h"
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
    // M14 (a row of the table, no size of the bolt table): oversized d + 4 = 18.
    b.kind_of_hole = 1;
    b.extra_clearance = 4;
    EXPECT_FALSE(Last(b).exceeded);
    EXPECT_NEAR(18, Last(b).limit, 1e-9);
    // A round hole and a slot's width are held to the normal clearance, 1 mm for M14: an entered
    // Δd of 2 makes a hole no normal class has.
    b.kind_of_hole = 0;
    b.delta_d = 2;
    EXPECT_TRUE(Last(b).exceeded);
    EXPECT_NEAR(16, Last(b).size, 1e-9);
    EXPECT_NEAR(15, Last(b).limit, 1e-9);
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
