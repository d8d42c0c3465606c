// The fastener record: defaults, comparison, data block in every version,
// the check and completion, the spacing check and the fastener report.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "output/diagnose.h"
#include "output/olimark.h"
#include "stahl_ec3/check_complete.h"
#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/boltconn.h"
#include "stahl_ec3/elements/boltprint.h"
#include "stahl_ec3/elements/bolttab.h"
#include "test_bolt_util.h"
#include "testutil.h"

namespace {

using testutil::Stream_Text;
using testutil::Text_Stream;

std::string Material_Block()
{
    Matl_Rec m;
    Matl_Set_From_Grade(&m);
    FILE *f = std::tmpfile();
    EXPECT_EQ(0, Matl_Write(f, &m));
    std::string s = Stream_Text(f);
    std::fclose(f);
    return s;
}

// The 28 values every block version holds: a bolt of size index `size`.
std::string First_28(int size)
{
    return " 0 5 0 0 0.0 1 0 " + std::to_string(size) +
           " 0 0 640.0 800.0 20.0 2.0 0.0 314.159 245.0 32.0 35.03 4.0 37.0 12.5 16.0 150.0 0.0 0.0 0 0\n";
}

Bolt_Rec Default_Bolt()
{
    Bolt_Rec b;
    Bolt_Set_Defaults(&b);
    return b;
}

} // namespace

TEST(BoltRecord, DefaultsAreAPreloadableM20Of109)
{
    Bolt_De_Rules rules(0);
    Bolt_Rec b = Default_Bolt();
    EXPECT_EQ(b.type, 0);
    EXPECT_EQ(b.size_index, 6);
    EXPECT_EQ(b.class_index, 6);
    EXPECT_EQ(b.hv_set, 1);
    EXPECT_DOUBLE_EQ(b.f_yb, 900);
    EXPECT_DOUBLE_EQ(b.f_ub, 1000);
    EXPECT_DOUBLE_EQ(b.elongation, 9);
    EXPECT_EQ(b.preloadable, 1);
    EXPECT_EQ(b.slip_resistant, 0);
    EXPECT_EQ(b.washer_count, 2);
    EXPECT_EQ(b.eff_class_index, 6);
    EXPECT_EQ(b.eff_size_index, 6);
    EXPECT_NEAR(b.area, 100 * M_PI, 1e-9);
    EXPECT_DOUBLE_EQ(b.f_b_resin, 150);
}

TEST(BoltRecord, CompareWithinTolerance)
{
    Bolt_Rec a = Default_Bolt(), b = Default_Bolt();
    EXPECT_EQ(Bolt_Compare(&a, &b), 1);
    b.d = a.d + 0.005;
    EXPECT_EQ(Bolt_Compare(&a, &b), 1);
    b.d = a.d + 0.02;
    EXPECT_EQ(Bolt_Compare(&a, &b), 0);
    b = a;
    b.washer_count = 1;
    b.preloadable = 0;
    EXPECT_EQ(Bolt_Compare(&a, &b), 1);
    b = a;
    b.fitted = 1;
    EXPECT_EQ(Bolt_Compare(&a, &b), 0);
    b = a;
    b.material.f_y += 1.0;
    EXPECT_EQ(Bolt_Compare(&a, &b), 0);
    EXPECT_EQ(Bolt_Compare(&a, nullptr), 0);

    Bolt_Rec c;
    Bolt_Copy(&a, &c);
    EXPECT_EQ(Bolt_Compare(&a, &c), 1);
    EXPECT_EQ(c.washer_count, a.washer_count);
}

TEST(BoltRecord, WriteGivesTheDocumentedLayout)
{
    Bolt_Rec b = Default_Bolt();
    FILE *f = std::tmpfile();
    ASSERT_EQ(Bolt_Write(f, &b), 0);
    EXPECT_EQ(Bolt_Write(f, nullptr), 1);
    std::string s = Stream_Text(f);
    std::fclose(f);
    EXPECT_EQ(s.rfind(" 5\n 0 6 0 0 0.000000 1 0 6 0 0 900.000000 1000.000000 ", 0), 0u) << s;
    EXPECT_EQ(Bolt_Write(nullptr, &b), 1);
}

TEST(BoltRecord, WriteAndReadBackEveryField)
{
    Bolt_Rec b = Default_Bolt();
    b.type = BOLT_TYPE_INJECTION;
    b.kind_of_hole = 1;
    b.extra_clearance = 3.5;
    b.countersunk = 1;
    b.t_ks = 4;
    b.t_ms = 2.5;
    b.countersink_diameter = 33.3;
    b.fastener_material = 1;
    b.bore_diameter = 21.5;
    b.pin_diameter = 19;
    b.f_b_resin = 130;
    b.f_p_c = 120000;
    b.elongation = 7.5;
    b.washer_count = 1;
    // A read completes the material (Matl_Read), so it is written complete.
    Matl_Set_From_Grade(&b.material);
    std::snprintf(b.material.designation, sizeof b.material.designation, "%-25s", "Stahl X");
    FILE *f = std::tmpfile();
    ASSERT_EQ(Bolt_Write(f, &b), 0);
    std::rewind(f);
    Bolt_Rec r;
    Bolt_Init(&r);
    ASSERT_EQ(Bolt_Read(f, &r), 0);
    std::fclose(f);
    EXPECT_EQ(Bolt_Compare(&b, &r), 1);
    EXPECT_EQ(r.washer_count, 1);
    EXPECT_DOUBLE_EQ(r.f_p_c, 120000);
    EXPECT_STREQ(r.material.designation, b.material.designation);
}

TEST(BoltRecord, OlderBlockVersions)
{
    const std::string matl = Material_Block();
    // Version 0 numbered the sizes from M12: index 2 is M20.
    {
        FILE *f = Text_Stream(" 0\n" + First_28(2) + matl);
        Bolt_Rec r;
        Bolt_Init(&r);
        ASSERT_EQ(Bolt_Read(f, &r), 0);
        std::fclose(f);
        EXPECT_EQ(r.size_index, 6);
        EXPECT_DOUBLE_EQ(r.f_ub, 800);
    }
    // Version 1 leaves the newer fields as the initialised record had them.
    {
        FILE *f = Text_Stream(" 1\n" + First_28(6) + matl);
        Bolt_Rec r;
        Bolt_Init(&r);
        r.countersunk = 1;
        r.t_ms = 3;
        r.countersink_diameter = 31;
        r.elongation = 11;
        r.f_p_c = 5000;
        r.washer_count = 2;
        ASSERT_EQ(Bolt_Read(f, &r), 0);
        std::fclose(f);
        EXPECT_EQ(r.size_index, 6);
        EXPECT_EQ(r.countersunk, 1);
        EXPECT_DOUBLE_EQ(r.t_ms, 3);
        EXPECT_DOUBLE_EQ(r.countersink_diameter, 31);
        EXPECT_DOUBLE_EQ(r.elongation, 11);
        EXPECT_DOUBLE_EQ(r.f_p_c, 5000);
        EXPECT_EQ(r.washer_count, 2);
    }
    // Versions 2 to 4 add their values one by one.
    {
        FILE *f = Text_Stream(" 4\n" + First_28(6) + " 1 2.0 30.0 8.5 90000.0\n" + matl);
        Bolt_Rec r;
        Bolt_Init(&r);
        r.washer_count = 2;
        ASSERT_EQ(Bolt_Read(f, &r), 0);
        std::fclose(f);
        EXPECT_EQ(r.countersunk, 1);
        EXPECT_DOUBLE_EQ(r.t_ms, 2.0);
        EXPECT_DOUBLE_EQ(r.countersink_diameter, 30.0);
        EXPECT_DOUBLE_EQ(r.elongation, 8.5);
        EXPECT_DOUBLE_EQ(r.f_p_c, 90000.0);
        EXPECT_EQ(r.washer_count, 2);
    }
}

TEST(BoltRecord, Versions2And3ReadTheirShareOfTheNewerValues)
{
    const std::string matl = Material_Block();
    struct Case {
        int version;
        const char *tail;
        int countersunk;
        double elongation;
    } cases[] = {
        {2, " 1 2.0 30.0\n", 1, 11.0},    // countersinking only
        {3, " 1 2.0 30.0 8.5\n", 1, 8.5}, // and the elongation
    };
    for (const auto &k : cases) {
        FILE *f =
            Text_Stream(testutil::Joined({" ", std::to_string(k.version), "\n", First_28(6), k.tail, matl}));
        Bolt_Rec r;
        Bolt_Init(&r);
        r.elongation = 11.0;
        r.f_p_c = 5000;
        r.washer_count = 2;
        ASSERT_EQ(Bolt_Read(f, &r), 0) << k.version;
        std::fclose(f);
        EXPECT_EQ(r.countersunk, k.countersunk);
        EXPECT_DOUBLE_EQ(r.t_ms, 2.0);
        EXPECT_DOUBLE_EQ(r.countersink_diameter, 30.0);
        EXPECT_DOUBLE_EQ(r.elongation, k.elongation);
        EXPECT_DOUBLE_EQ(r.f_p_c, 5000);
        EXPECT_EQ(r.washer_count, 2);
    }
}

TEST(BoltRecord, IndexesOutOfTheTablesFromAFile)
{
    // A file may hold any index: nothing is read outside the tables, and the
    // class that no table knows is an input error of the connection.
    Bolt_De_Rules rules(0);
    FILE *f = Text_Stream(
        " 5\n 0 50 0 0 0.0 1 0 99 0 0 640.0 800.0 20.0 2.0 0.0 314.159 245.0 32.0 35.03 4.0 37.0 12.5 "
        "16.0 150.0 0.0 0.0 0 7 0 0.0 0.0 12.0 0.0 1\n" +
        Material_Block());
    Bolt_Rec b;
    Bolt_Init(&b);
    ASSERT_EQ(Bolt_Read(f, &b), 0);
    std::fclose(f);
    EXPECT_EQ(Bolt_Check_And_Complete(&b, nullptr, 0), 0);
    EXPECT_EQ(b.size_index, 99);
    EXPECT_DOUBLE_EQ(b.d, 20.0); // kept from the file
    EXPECT_STREQ(Bolt_Get_Size_Name(b.size_index), "");
    {
        Bolt_Doc doc;
        Bolt_Print(&b, 0, 0, doc.f(), 1);
        EXPECT_TRUE(Bolt_Contains(doc.text(), "Schraube: Festigkeitsklasse \nRechenparameter:\n"));
        EXPECT_TRUE(Bolt_Contains(doc.text(), "Schraubengröße \n"));
    }
    Matl_Gamma_Rec gamma = Bolt_Test_Gamma();
    Bolt_Conn_Rec c;
    Bolt_Test_Conn(&c, &gamma);
    c.bolt = b;
    Bolt_Doc doc;
    EXPECT_EQ(Bolt_Conn_Check(&c, doc.f(), 0), 1);
    EXPECT_TRUE(Bolt_Contains(doc.text(), "Kategorie A: Fehler Festigkeitsklasse"));
}

TEST(BoltRecord, ReadRefusesNewerAndBrokenBlocks)
{
    Bolt_Rec before = Default_Bolt();
    Bolt_Rec r = before;
    Bolt_Take_Boxes();
    {
        FILE *f = Text_Stream(" 6\n" + First_28(6) + Material_Block());
        EXPECT_EQ(Bolt_Read(f, &r), 1);
        std::fclose(f);
    }
    EXPECT_FALSE(Bolt_Take_Boxes().empty()); // the version warning
    {
        // A block that breaks off after 20 values leaves the record as it was.
        FILE *f =
            Text_Stream(" 5\n 1 2 0 0 0.0 1 0 6 0 0 640.0 800.0 20.0 2.0 0.0 314.1 245.0 32.0 35.03 4.0\n");
        EXPECT_EQ(Bolt_Read(f, &r), 1);
        std::fclose(f);
    }
    {
        FILE *f = Text_Stream(" 3\n" + First_28(6) + " 1 2.0\n");
        EXPECT_EQ(Bolt_Read(f, &r), 1);
        std::fclose(f);
    }
    EXPECT_EQ(Bolt_Compare(&r, &before), 1);
    EXPECT_EQ(r.type, before.type);
}

TEST(BoltCheck, InjectionBoltBelowM12IsAnErrorButIsCompleted)
{
    Bolt_De_Rules rules(0);
    Bolt_Rec b = Default_Bolt();
    b.type = BOLT_TYPE_INJECTION;
    b.size_index = 3;
    b.kind_of_hole = 3;
    Bolt_Doc doc;
    EXPECT_EQ(Bolt_Check_And_Complete(&b, doc.f(), 0), 1);
    EXPECT_TRUE(Bolt_Contains(doc.text(), "Schraubengröße M10 nicht zugelassen"));
    EXPECT_DOUBLE_EQ(b.d, 10);
    EXPECT_DOUBLE_EQ(b.area_s, 58.0);
    EXPECT_EQ(b.kind_of_hole, 1); // injection bolts have no slots
    EXPECT_EQ(b.hv_set, 1);
}

TEST(BoltCheck, GermanAnnexForbidsClasses48_58_68)
{
    Bolt_Rec b = Default_Bolt();
    b.class_index = 3; // 5.8
    {
        Bolt_De_Rules rules(1);
        Bolt_Doc doc;
        Bolt_Take_Boxes();
        EXPECT_EQ(Bolt_Check_And_Complete(&b, doc.f(), 1), 1);
        EXPECT_TRUE(Bolt_Contains(doc.text(), "NA-DE: Schraubenklasse 5.8 nicht zugelassen"));
        auto boxes = Bolt_Take_Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], "NA-DE: Schraubenklasse 5.8 nicht zugelassen");
    }
    {
        Bolt_De_Rules rules(0);
        EXPECT_EQ(Bolt_Check_And_Complete(&b, nullptr, 0), 0);
        EXPECT_DOUBLE_EQ(b.f_yb, 400);
        EXPECT_DOUBLE_EQ(b.f_ub, 500);
        EXPECT_EQ(b.preloadable, 0); // 5.8 cannot be preloaded
    }
}

TEST(BoltCheck, StainlessSizeLimits)
{
    Bolt_De_Rules rules(0);
    Bolt_Rec b = Default_Bolt();
    b.class_index = 8; // 70: up to d = 24.1 mm
    b.size_index = 9;  // M27
    Bolt_Doc doc;
    EXPECT_EQ(Bolt_Check_And_Complete(&b, doc.f(), 0), 1);
    EXPECT_TRUE(Bolt_Contains(doc.text(), "Edelstahl FK 70: Schraubengröße M27 nicht zugelassen "));
    b.size_index = 8; // M24
    EXPECT_EQ(Bolt_Check_And_Complete(&b, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(b.f_yb, 450);
    EXPECT_DOUBLE_EQ(b.f_ub, 700);
}

TEST(BoltCheck, EnteredStrengthsAndNearestClassAndSize)
{
    Bolt_De_Rules rules(0);
    Bolt_Rec b = Default_Bolt();
    b.user_strengths = 1;
    // A yield strength slightly above the tensile strength (805 > 800, less
    // than 10 % above) is taken down to it; 900 > 800 is an input error.
    b.f_yb = 805;
    b.f_ub = 800;
    EXPECT_EQ(Bolt_Check_And_Complete(&b, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(b.f_yb, 800);
    b.f_yb = 900;
    {
        Bolt_Doc doc;
        EXPECT_EQ(Bolt_Check_And_Complete(&b, doc.f(), 0), 1);
        EXPECT_TRUE(Bolt_Contains(doc.text(), "Streckgrenze > Zugfestigkeit "));
    }

    struct Case {
        int class_index;
        double f_ub;
        int expected;
    } cases[] = {
        {5, 750, 5}, // 8.8: |750-800| = 50 is the nearest
        {6, 900, 5}, // 8.8 and 10.9 both 100 away: the earlier candidate 8.8 wins
        {6, 420, 0}, // 4.6
        {2, 560, 4}, // 6.8 (40) is nearer than 5.6 (60)
        {8, 760, 9}, // stainless family: 80 (40) is nearer than 70 (60)
        {7, 520, 7}, // stainless 50
    };
    for (const auto &k : cases) {
        b.class_index = k.class_index;
        b.f_yb = 300;
        b.f_ub = k.f_ub;
        Bolt_Check_And_Complete(&b, nullptr, 0);
        EXPECT_EQ(b.class_index, k.expected) << k.f_ub;
        EXPECT_EQ(b.eff_class_index, k.expected) << k.f_ub;
    }
    // Entered f_ub above 700.1 with the HV set is preloadable.
    b.class_index = 5;
    b.f_ub = 750;
    b.hv_set = 1;
    Bolt_Check_And_Complete(&b, nullptr, 0);
    EXPECT_EQ(b.preloadable, 1);

    b = Default_Bolt();
    b.user_diameter = 1;
    b.d = 21; // 20 and 22 equally near: M20 wins
    Bolt_Check_And_Complete(&b, nullptr, 0);
    EXPECT_EQ(b.size_index, 6);
    EXPECT_EQ(b.eff_size_index, 6);
    EXPECT_DOUBLE_EQ(b.d, 21);
}

TEST(BoltCheck, CountersunkPreloadableBoltLosesItsPreload)
{
    Bolt_De_Rules rules(0);
    Bolt_Rec b = Default_Bolt();
    b.countersunk = 1;
    b.slip_resistant = 1;
    b.kind_of_hole = 1;
    Bolt_Doc doc;
    Bolt_Take_Boxes();
    EXPECT_EQ(Bolt_Check_And_Complete(&b, doc.f(), 1), 0); // a message, not an error
    EXPECT_TRUE(Bolt_Contains(doc.text(), "Senkschraube: Vorspannung der Schraube nicht möglich\n"));
    EXPECT_EQ(Bolt_Take_Boxes().size(), 1u);
    EXPECT_EQ(b.hv_set, 0);
    EXPECT_EQ(b.preloadable, 0);
    EXPECT_EQ(b.slip_resistant, 0);
    EXPECT_EQ(b.washer_count, 1);
    EXPECT_EQ(b.kind_of_hole, 0);
    // The countersink bears with the mean head diameter of the HV set, (32 + 35.03) / 2.
    EXPECT_NEAR(b.countersink_diameter, (32 + 35.03) / 2, 1e-9);
    // Without its HV set the bolt has the normal set's head, washer and nut
    // (M20: s = 30, e = 32.95, washer 3, nut 19), and a second completion of
    // the completed record changes nothing, as a saved file reads back.
    EXPECT_DOUBLE_EQ(b.head_s, 30);
    EXPECT_DOUBLE_EQ(b.head_e, 32.95);
    EXPECT_DOUBLE_EQ(b.washer_t, 3);
    EXPECT_DOUBLE_EQ(b.nut_m, 19);
    Bolt_Rec again = b;
    Bolt_Check_And_Complete(&again, nullptr, 0);
    EXPECT_EQ(Bolt_Compare(&again, &b), 1);
    EXPECT_DOUBLE_EQ(again.head_s, b.head_s);
    EXPECT_DOUBLE_EQ(again.washer_t, b.washer_t);
    EXPECT_DOUBLE_EQ(again.countersink_diameter, b.countersink_diameter);
}

// The note on the lost preload comes from what the completion did: only a
// countersunk bolt that could be preloaded loses its HV set, and a stainless
// one is no longer countersunk by then. Both checks leave the record as it is.
TEST(BoltCheck, PreloadNoteOnlyWhereTheCompletionTookTheHvSet)
{
    Bolt_De_Rules rules(0);
    const struct {
        const char *name;
        int class_index, hv_set, user_strengths;
        double f_ub;
        bool note;
    } cases[] = {
        {"10.9 with HV set", 6, 1, 0, 0.0, true},
        {"10.9 without HV set", 6, 0, 0, 0.0, false},
        {"8.8 entered, f_ub 800 > 700", 5, 1, 1, 800.0, true},
        {"5.6 entered, f_ub 500", 2, 1, 1, 500.0, false},
        {"stainless 80, the countersink goes first", 9, 1, 0, 0.0, false},
    };
    for (const auto &k : cases) {
        Bolt_Rec b = Default_Bolt();
        b.countersunk = 1;
        b.size_index = 4; // M12, within every stainless limit
        b.class_index = k.class_index;
        b.hv_set = k.hv_set;
        b.user_strengths = k.user_strengths;
        if (k.user_strengths) b.f_yb = b.f_ub = k.f_ub;
        Bolt_Rec before;
        std::memcpy(&before, &b, sizeof b);
        for (const bool whole : {true, false}) {
            Bolt_Doc doc;
            Bolt_Take_Boxes();
            EXPECT_EQ(whole ? Bolt_Check(&b, doc.f(), 1) : Bolt_Check_Strengths(&b, doc.f(), 1), 0) << k.name;
            EXPECT_EQ(Bolt_Contains(doc.text(), "Senkschraube: Vorspannung der Schraube nicht möglich"),
                      k.note)
                << k.name;
            EXPECT_EQ(Bolt_Take_Boxes().size(), k.note ? 1u : 0u) << k.name;
            EXPECT_EQ(std::memcmp(&before, &b, sizeof b), 0) << k.name;
        }
        Bolt_Complete(&b);
        EXPECT_EQ(b.hv_set, k.note ? 0 : k.hv_set) << k.name;
    }
}

TEST(BoltCheck, OversizedHoleAndSlots)
{
    Bolt_De_Rules rules(0);
    Bolt_Rec b = Default_Bolt();
    b.kind_of_hole = 1;
    b.extra_clearance = 1; // below the normal clearance of M20 (2 mm)
    EXPECT_EQ(Bolt_Check_And_Complete(&b, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(b.extra_clearance, 2);
    EXPECT_EQ(b.washer_count, 2);
    // Without slip resistance a long slot becomes the short one.
    b.kind_of_hole = 5;
    b.extra_clearance = -3;
    Bolt_Check_And_Complete(&b, nullptr, 0);
    EXPECT_EQ(b.kind_of_hole, 3);
    EXPECT_DOUBLE_EQ(b.extra_clearance, 0);
    // A hole kind outside the six the tables know is an input error.
    b.kind_of_hole = 9;
    Bolt_Doc doc;
    EXPECT_EQ(Bolt_Check_And_Complete(&b, doc.f(), 0), 1);
    EXPECT_TRUE(Bolt_Contains(doc.text(), "Lochart 9 nicht definiert"));
    EXPECT_EQ(b.kind_of_hole, 0);
}

// The size of a hole across and along a force that runs horizontally or vertically, and the
// hole kind the bearing resistance reads for it (2, 4 slot across, 3, 5 along): M20, Δd = 2,
// so d0 = 22; an oversized hole with Δd_groß = 4 is 24 both ways; a slot 30 long is d0 = 22
// wide and 22 + 8 long, with its long axis horizontal for kinds 2, 4 and vertical for 3, 5.
TEST(BoltHoleSize, EachKindAcrossAndAlongTheForceOfEitherDirection)
{
    struct Row {
        int kind;
        double extra;
        bool force_horizontal;
        double across, along;
        int bearing_kind;
    };
    const Row rows[] = {
        {0, 0.0, true, 22.0, 22.0, 0},  {0, 0.0, false, 22.0, 22.0, 0},  // round: d0
        {1, 4.0, true, 24.0, 24.0, 1},  {1, 4.0, false, 24.0, 24.0, 1},  // oversized: d + Δd_groß
        {2, 8.0, true, 22.0, 30.0, 3},                                   // horizontal slot, along
        {2, 8.0, false, 30.0, 22.0, 2},                                  // horizontal slot, across
        {3, 8.0, true, 30.0, 22.0, 2},                                   // vertical slot, across
        {3, 8.0, false, 22.0, 30.0, 3},                                  // vertical slot, along
        {4, 20.0, true, 22.0, 42.0, 5}, {4, 20.0, false, 42.0, 22.0, 4}, // long slots
        {5, 20.0, true, 42.0, 22.0, 4}, {5, 20.0, false, 22.0, 42.0, 5},
    };
    for (const Row &r : rows) {
        Bolt_Rec b = Default_Bolt(); // M20, Δd = 2
        b.kind_of_hole = r.kind;
        b.extra_clearance = r.extra;
        const Bolt_Hole_Size_Rec h = Bolt_Get_Hole_Size(&b, r.force_horizontal);
        const std::string what =
            "kind " + std::to_string(r.kind) + (r.force_horizontal ? " horizontal" : " vertical");
        EXPECT_DOUBLE_EQ(r.across, h.across) << what;
        EXPECT_DOUBLE_EQ(r.along, h.along) << what;
        EXPECT_EQ(r.bearing_kind, h.bearing_kind) << what;
    }
    // A slip-resistant bolt's slots are named by the connection's force, which runs
    // horizontally: 2 and 4 lie across it (their long axis vertical), 3 and 5 along it
    // (horizontal). A vertical force runs along the slots 2 and 4 and across 3 and 5 (short
    // slot d0 + 8 = 30 mm, long slot d0 + 28 = 50 mm).
    struct Slip_Row {
        int kind;
        double extra;
        bool force_horizontal;
        double across, along;
        int bearing_kind;
    } slip_rows[] = {
        {2, 8.0, true, 30.0, 22.0, 2},  {2, 8.0, false, 22.0, 30.0, 3},  {3, 8.0, true, 22.0, 30.0, 3},
        {3, 8.0, false, 30.0, 22.0, 2}, {4, 28.0, true, 50.0, 22.0, 4},  {4, 28.0, false, 22.0, 50.0, 5},
        {5, 28.0, true, 22.0, 50.0, 5}, {5, 28.0, false, 50.0, 22.0, 4},
    };
    for (const Slip_Row &r : slip_rows) {
        Bolt_Rec b = Default_Bolt();
        b.slip_resistant = 1;
        b.kind_of_hole = r.kind;
        b.extra_clearance = r.extra;
        const Bolt_Hole_Size_Rec h = Bolt_Get_Hole_Size(&b, r.force_horizontal);
        const std::string what = "slip-resistant, kind " + std::to_string(r.kind) +
                                 (r.force_horizontal ? " horizontal" : " vertical");
        EXPECT_DOUBLE_EQ(r.across, h.across) << what;
        EXPECT_DOUBLE_EQ(r.along, h.along) << what;
        EXPECT_EQ(r.bearing_kind, h.bearing_kind) << what;
    }
    // A rivet's hole is its bore whatever the kind.
    Bolt_Rec rivet = Default_Bolt();
    rivet.type = BOLT_TYPE_RIVET;
    rivet.bore_diameter = 21.0;
    rivet.kind_of_hole = 3;
    rivet.extra_clearance = 8.0;
    EXPECT_DOUBLE_EQ(21.0, Bolt_Get_Hole_Size(&rivet, true).across);
    EXPECT_DOUBLE_EQ(21.0, Bolt_Get_Hole_Size(&rivet, true).along);
}

// End and edge distances and spacings as EN 1993-1-8 Table 3.3 and Figure 3.1 measure them: a
// slot's from the centre of its end radius. M20, d0 = 22, a slot 34 long (extra 12): along the
// slot's long axis an edge distance of 35 is 35 - 12/2 = 29 and a spacing of 80 between two slots
// in line 80 - 12 = 68; across it, and for round and oversized holes, both stay.
TEST(BoltHoleSize, TableDistancesOfASlotAreMeasuredFromTheCentreOfItsEndRadius)
{
    struct Row {
        const char *what;
        int kind, slip;
        double extra;
        int axis;
        double e_h, p_h, e_v, p_v; // edge 35 and spacing 80, horizontally and vertically
    };
    const Row rows[] = {
        {"round", 0, 0, 0.0, BOLT_SLOT_NONE, 35.0, 80.0, 35.0, 80.0},
        {"oversized", 1, 0, 4.0, BOLT_SLOT_NONE, 35.0, 80.0, 35.0, 80.0},
        {"Langloch horizontal", 2, 0, 12.0, BOLT_SLOT_HORIZONTAL, 29.0, 68.0, 35.0, 80.0},
        {"Langloch vertikal", 3, 0, 12.0, BOLT_SLOT_VERTICAL, 35.0, 80.0, 29.0, 68.0},
        // slip resistant: 2 and 4 across the horizontal force (vertical), 3 and 5 along it
        {"slip, short slot across the force", 2, 1, 12.0, BOLT_SLOT_VERTICAL, 35.0, 80.0, 29.0, 68.0},
        {"slip, short slot along the force", 3, 1, 12.0, BOLT_SLOT_HORIZONTAL, 29.0, 68.0, 35.0, 80.0},
        {"slip, long slot across the force", 4, 1, 12.0, BOLT_SLOT_VERTICAL, 35.0, 80.0, 29.0, 68.0},
        {"slip, long slot along the force", 5, 1, 12.0, BOLT_SLOT_HORIZONTAL, 29.0, 68.0, 35.0, 80.0},
    };
    for (const Row &r : rows) {
        Bolt_Rec b = Default_Bolt();
        b.kind_of_hole = r.kind;
        b.slip_resistant = r.slip;
        b.extra_clearance = r.extra;
        EXPECT_EQ(r.axis, Bolt_Get_Slot_Axis(&b)) << r.what;
        EXPECT_DOUBLE_EQ(r.e_h, Bolt_Get_Table_Edge_Distance(&b, 35.0, true)) << r.what;
        EXPECT_DOUBLE_EQ(r.p_h, Bolt_Get_Table_Spacing(&b, 80.0, true)) << r.what;
        EXPECT_DOUBLE_EQ(r.e_v, Bolt_Get_Table_Edge_Distance(&b, 35.0, false)) << r.what;
        EXPECT_DOUBLE_EQ(r.p_v, Bolt_Get_Table_Spacing(&b, 80.0, false)) << r.what;
    }
    // No distance stays none; one the slot takes up entirely is still judged (0.2 mm).
    Bolt_Rec b = Default_Bolt();
    b.kind_of_hole = 2;
    b.extra_clearance = 12.0;
    EXPECT_DOUBLE_EQ(0.0, Bolt_Get_Table_Edge_Distance(&b, 0.0, true));
    EXPECT_DOUBLE_EQ(0.0, Bolt_Get_Table_Spacing(&b, 0.0, true));
    EXPECT_DOUBLE_EQ(0.2, Bolt_Get_Table_Edge_Distance(&b, 5.0, true));
    EXPECT_DOUBLE_EQ(0.2, Bolt_Get_Table_Spacing(&b, 10.0, true));
    // A rivet's bore has no slot.
    b.type = BOLT_TYPE_RIVET;
    EXPECT_EQ(BOLT_SLOT_NONE, Bolt_Get_Slot_Axis(&b));
    EXPECT_DOUBLE_EQ(35.0, Bolt_Get_Table_Edge_Distance(&b, 35.0, true));
}

// A bolt whose preload a connection takes away keeps its slots where they lie: a slip-resistant
// bolt's kinds, named by the force, become the axes' kinds (2 horizontal, 3 vertical), and the
// completion keeps them.
TEST(BoltHoleSize, DroppingThePreloadKeepsTheSlotsDirection)
{
    struct Row {
        int kind, slip, kind_after;
    };
    const Row rows[] = {{2, 1, 3}, {4, 1, 3}, {3, 1, 2}, {5, 1, 2},
                        {2, 0, 2}, {3, 0, 3}, {1, 1, 1}, {0, 1, 0}};
    for (const Row &r : rows) {
        Bolt_Rec b = Default_Bolt();
        b.class_index = 6; // 10.9
        b.hv_set = 1;
        b.slip_resistant = r.slip;
        b.kind_of_hole = r.kind;
        b.extra_clearance = r.kind == 1 ? 4.0 : 12.0;
        Bolt_Complete(&b);
        ASSERT_EQ(r.slip, b.slip_resistant) << r.kind;
        const int axis = Bolt_Get_Slot_Axis(&b);
        Bolt_Drop_Preload(&b);
        Bolt_Complete(&b);
        const std::string what = "kind " + std::to_string(r.kind) + ", slip " + std::to_string(r.slip);
        EXPECT_EQ(0, b.hv_set) << what;
        EXPECT_EQ(0, b.slip_resistant) << what;
        EXPECT_EQ(r.kind_after, b.kind_of_hole) << what;
        EXPECT_EQ(axis, Bolt_Get_Slot_Axis(&b)) << what;
    }
}

// The checks judge a copy: a bolt that needs correcting stays byte for byte
// as it was; the completing steps correct and complete it.
TEST(BoltCheck, ChecksLeaveTheBoltCompletingStepsFillIt)
{
    Bolt_De_Rules rules(0);
    Bolt_Rec b = Default_Bolt();
    // M12 (size 4) of class 8.8 (5) with stale values and an impossible hole.
    b.size_index = 4;
    b.class_index = 5;
    b.d = b.area = b.area_s = b.f_ub = b.f_yb = 0.0;
    b.kind_of_hole = 7;
    Bolt_Rec before;
    std::memcpy(&before, &b, sizeof b);
    EXPECT_EQ(Bolt_Check(&b, nullptr, 0), 1); // hole kind 7 does not exist
    EXPECT_EQ(Bolt_Check_Strengths(&b, nullptr, 0), 0);
    EXPECT_EQ(std::memcmp(&before, &b, sizeof b), 0);

    // Class 8.8 (EN 1993-1-8 Table 3.1): f_yb = 640, f_ub = 800 N/mm²; the
    // strength steps alone leave the size as it is.
    Bolt_Rec strengths = b;
    Bolt_Complete_Strengths(&strengths);
    EXPECT_DOUBLE_EQ(strengths.f_yb, 640.0);
    EXPECT_DOUBLE_EQ(strengths.f_ub, 800.0);
    EXPECT_DOUBLE_EQ(strengths.d, 0.0);

    // The whole record: M12, A = pi 12² / 4 = 113.1 mm², A_s = 84.3 mm², a
    // normal hole, preloadable with the HV set of the defaults.
    Bolt_Complete(&b);
    EXPECT_EQ(b.kind_of_hole, 0);
    EXPECT_DOUBLE_EQ(b.d, 12.0);
    EXPECT_NEAR(b.area, 36.0 * M_PI, 1e-9);
    EXPECT_NEAR(b.area_s, 84.3, 1e-9);
    EXPECT_DOUBLE_EQ(b.f_yb, 640.0);
    EXPECT_DOUBLE_EQ(b.f_ub, 800.0);
    EXPECT_EQ(b.preloadable, 1);
    EXPECT_EQ(b.eff_size_index, 4);
}

TEST(BoltCheck, IdempotentOnAConsistentRecord)
{
    Bolt_De_Rules rules(0);
    Bolt_Rec b = Default_Bolt();
    b.fitted = 1;
    b.size_index = 4;
    Bolt_Check_And_Complete(&b, nullptr, 0);
    EXPECT_DOUBLE_EQ(b.d, 13); // fitted: d + 1 mm
    EXPECT_DOUBLE_EQ(b.delta_d, 0);
    Bolt_Rec again = b;
    Bolt_Check_And_Complete(&again, nullptr, 0);
    EXPECT_EQ(Bolt_Compare(&b, &again), 1);
    EXPECT_EQ(again.washer_count, b.washer_count);
    EXPECT_EQ(again.preloadable, b.preloadable);
}

TEST(BoltCheck, RivetsAndPins)
{
    Bolt_De_Rules rules(0);
    Bolt_Rec r;
    Bolt_Init(&r);
    r.type = BOLT_TYPE_RIVET;
    r.fastener_material = 0;
    r.bore_diameter = 21;
    r.kind_of_hole = 2;
    {
        Bolt_Doc doc;
        EXPECT_EQ(Bolt_Check_And_Complete(&r, doc.f(), 0), 0);
        EXPECT_EQ(doc.text(), "Nietwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n");
    }
    EXPECT_DOUBLE_EQ(r.material.f_y, 205);
    EXPECT_DOUBLE_EQ(r.material.f_u, 225);
    EXPECT_EQ(r.kind_of_hole, 0);
    r.bore_diameter = 0;
    EXPECT_EQ(Bolt_Check_And_Complete(&r, nullptr, 0), 1);

    Bolt_Rec p;
    Bolt_Init(&p);
    p.type = BOLT_TYPE_PIN;
    p.fastener_material = 1;
    p.pin_diameter = 30;
    p.bore_diameter = 28;
    EXPECT_EQ(Bolt_Check_And_Complete(&p, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(p.bore_diameter, 30);
    EXPECT_DOUBLE_EQ(p.material.f_y, 350);
    p.pin_diameter = 0;
    EXPECT_EQ(Bolt_Check_And_Complete(&p, nullptr, 0), 1);

    // A rivet of a steel grade under the German annex: only S235.
    Bolt_De_Rules de(1);
    r.bore_diameter = 21;
    r.fastener_material = 2;
    r.material.grade = 2; // S355
    {
        Bolt_Doc doc;
        EXPECT_EQ(Bolt_Check_And_Complete(&r, doc.f(), 0), 1);
        EXPECT_TRUE(Bolt_Contains(doc.text(), "NA-DE: Stahlgüte S355 nicht zugelassen"));
    }
    r.material.grade = 0; // S235: its rivet tensile strength is 400
    EXPECT_EQ(Bolt_Check_And_Complete(&r, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(r.material.f_u, 400);
}

TEST(BoltCheckSpacing, MinimaAndMaxima)
{
    Bolt_Rec b = Default_Bolt(); // d0 = 22
    // 25 < 1.2 * 22 = 26.4.
    {
        Bolt_Doc doc;
        EXPECT_EQ(Bolt_Check_Spacing(&b, 10, 25, 0, 1, true, 0, nullptr, doc.f(), 0, 0, 1),
                  BOLT_SPACING_MIN_VIOLATED);
        EXPECT_TRUE(Bolt_Contains(doc.text(), "Randabstand: ╬te╬\\1╬r = 25.0 mm "));
        EXPECT_TRUE(Bolt_Contains(doc.text(), " 1.2╬/.╬rd╬\\0╬r = 26.4 mm  "));
    }
    // e = 200 > 4 * 10 + 40 = 80 without `always`: only the bit, no line.
    {
        Bolt_Doc doc;
        EXPECT_EQ(Bolt_Check_Spacing(&b, 10, 200, 0, 1, true, 0, nullptr, doc.f(), 0, 0, 1),
                  BOLT_SPACING_MAX_EXCEEDED);
        EXPECT_EQ(doc.text(), "");
    }
    // With `always`: p2 = 60 >= 2.4 * 22 = 52.8 and <= min(14 * 10, 200) = 140.
    {
        Bolt_Doc doc;
        EXPECT_EQ(Bolt_Check_Spacing(&b, 10, 0, 60, 0, false, 0, "Stirnblech:", doc.f(), 0, 1, 1), 0);
        EXPECT_EQ(doc.text(),
                  "Stirnblech: ╬tp╬\\2╬r = 60.0 mm > 2.4╬/.╬rd╬\\0╬r = 52.8 mm,  ╬tp╬\\2╬r = 60.0 mm < "
                  "min(14╬/.╬rt, 200 mm) = 140.0 mm\n");
    }
    // Weathering steel: p1 = 180 > min(14 * 20, 175) = 175.
    EXPECT_EQ(Bolt_Check_Spacing(&b, 20, 0, 180, 1, true, 1, nullptr, nullptr, 0, 0, 1),
              BOLT_SPACING_MAX_EXCEEDED);
    // Slotted hole: e >= 1.5 d0 = 33; the edge distance has its maximum as a round hole's,
    // 300 > 4 * 10 + 40 = 80 (across the slot: the distance as entered).
    b.kind_of_hole = 3;
    EXPECT_EQ(Bolt_Check_Spacing(&b, 10, 30, 0, 1, true, 0, nullptr, nullptr, 0, 0, 1),
              BOLT_SPACING_MIN_VIOLATED);
    EXPECT_EQ(Bolt_Check_Spacing(&b, 10, 300, 0, 1, true, 0, nullptr, nullptr, 0, 0, 1),
              BOLT_SPACING_MAX_EXCEEDED);
    EXPECT_EQ(Bolt_Check_Spacing(&b, 10, 80, 0, 1, true, 0, nullptr, nullptr, 0, 0, 1), 0);
}

// One judged distance is one record: its printed line, its box and its sink
// entry are made from it and say the same value and limits with the same
// digits, in the line's words (before, the box read "Schraubenabstand e1 <
// 1.2*d0 = 26.4 mm", without the value). The default bolt M20 has d0 = 20 + 2 = 22 mm. Below the verbose
// form only a violated minimum prints, in its short line; the verbose form
// prints every distance with its maximum. A violated minimum is a red line,
// a box and an input error; an exceeded maximum a violet mark (verbose form)
// and a hint, without a box.
TEST(BoltSpacingRecord, LineBoxAndSinkSayTheRecordsDigits)
{
    const Bolt_Rec b = Default_Bolt();
    struct Case {
        const char *what;
        double t, e, p;
        int direction_1, weathering;
        const char *name;
        bool verbose;
        double min, max;  // the record's limits, by hand
        const char *line; // the printed line without markup; "": none
        const char *mark; // "red", "violet" or "" at the line's end
        const char *box;  // "": none
        int kind;         // of the sink entry; -1: none
        const char *entry;
    };
    const Case cases[] = {
        // e1 = 25 < 1.2 * 22 = 26.4; max 4 * 10 + 40 = 80.
        {"edge below its minimum, short", 10, 25, 0, 1, 0, nullptr, false, 26.4, 80.0,
         "Randabstand: e1 = 25.0 mm < 1.2×d0 = 26.4 mm", "red",
         "Randabstand: e1 = 25.0 mm < 1.2×d0 = 26.4 mm", DIAG_INPUT_ERROR,
         "Randabstand: e1 = 25.0 mm < 1.2×d0 = 26.4 mm"},
        {"edge below its minimum, verbose", 10, 25, 0, 1, 0, nullptr, true, 26.4, 80.0,
         "Randabstand: e1 = 25.0 mm < 1.2×d0 = 26.4 mm, e1 = 25.0 mm < 4×t + 40 mm = 80.0 mm", "red",
         "Randabstand: e1 = 25.0 mm < 1.2×d0 = 26.4 mm", DIAG_INPUT_ERROR,
         "Randabstand: e1 = 25.0 mm < 1.2×d0 = 26.4 mm"},
        // Weathering steel: p1 = 180 > min(14 * 20, 175) = 175; 180 > 2.2 * 22 = 48.4.
        {"spacing above its maximum, verbose", 20, 0, 180, 1, 1, nullptr, true, 48.4, 175.0,
         "Lochabstand: p1 = 180.0 mm > 2.2×d0 = 48.4 mm, p1 = 180.0 mm > min(14×t, 175 mm) = 175.0 mm",
         "violet", "", DIAG_HINT, "p1 = 180.0 mm > min(14×t, 175 mm) = 175.0 mm"},
        {"spacing above its maximum, short", 20, 0, 180, 1, 1, nullptr, false, 48.4, 175.0, "", "", "",
         DIAG_HINT, "p1 = 180.0 mm > min(14×t, 175 mm) = 175.0 mm"},
        // Weathering steel across: 26.4 < e2 = 30 < max(8 * 10, 125) = 125.
        {"edge kept, named", 10, 30, 0, 0, 1, "Stirnblech:", true, 26.4, 125.0,
         "Stirnblech: e2 = 30.0 mm > 1.2×d0 = 26.4 mm, e2 = 30.0 mm < max(8×t, 125 mm) = 125.0 mm", "", "",
         -1, ""},
    };
    testutil::Take_Message_Boxes();
    for (const Case &c : cases) {
        Bolt_Distance_List list;
        (void)Bolt_Judge_Spacing(&b, c.t, c.e, c.p, c.direction_1, c.direction_1 != 0, c.weathering, c.name,
                                 1, list);
        ASSERT_EQ(1u, list.size()) << c.what;
        EXPECT_NEAR(list[0].min, c.min, 1e-9) << c.what;
        EXPECT_NEAR(list[0].max, c.max, 1e-9) << c.what;

        Bolt_Doc doc;
        Bolt_Print_Spacing(doc.f(), list, c.verbose);
        const std::string text = doc.text();
        if (!c.line[0]) {
            EXPECT_EQ("", text) << c.what;
        } else {
            const std::string mark = !std::strcmp(c.mark, "red")      ? Doc_Get_Mark_Red()
                                     : !std::strcmp(c.mark, "violet") ? Doc_Get_Mark_Violet()
                                                                      : "";
            EXPECT_EQ(c.line, Diag_Plain_Text(text.c_str())) << c.what;
            EXPECT_EQ(mark + "\n", text.substr(text.size() - mark.size() - 1)) << c.what;
        }

        Bolt_Show_Spacing_Boxes(list);
        const auto boxes = testutil::Take_Message_Boxes();
        EXPECT_EQ(c.box[0] ? std::vector<std::string>{c.box} : std::vector<std::string>{}, boxes) << c.what;

        Diag_List filed;
        {
            Diag_Scope scope(&filed);
            Bolt_File_Spacing(list);
        }
        if (c.kind < 0) {
            EXPECT_TRUE(filed.records.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(1u, filed.records.size()) << c.what;
        const Diag_Rec &r = filed.records[0];
        EXPECT_EQ(c.kind, r.kind) << c.what;
        EXPECT_EQ(c.entry, r.text) << c.what;
        EXPECT_EQ(c.e != 0 ? "e" + std::string(c.direction_1 ? "1" : "2") : std::string("p1"), r.what)
            << c.what;
        EXPECT_DOUBLE_EQ(c.e != 0 ? c.e : c.p, r.value) << c.what;
        EXPECT_NEAR(c.kind == DIAG_HINT ? c.max : c.min, r.limit, 1e-9) << c.what;
        EXPECT_EQ("mm", r.unit) << c.what;
    }
}

// One judgement of a distance: the entered distance, the bolt and the direction give the
// smallest distance a bolt can take (EN 1993-1-8 Table 3.3 and Figure 3.1: a slot's from the
// centre of its end radius) for the minimum and the largest for the maximum. M20, d0 = 22; a
// slot of extra length x along the distance: a spacing p gives p - x and p + x, an edge
// distance e gives e - x/2 and e + x/2; across the slot, and for a round hole, both are e or p.
TEST(BoltDistance, TheMinimumTakesTheSmallestAndTheMaximumTheLargestDistanceInTheSlot)
{
    struct Case {
        const char *what;
        int kind, slip;
        double extra;
        char symbol;
        double entered;
        int direction_1;
        bool horizontal;
        double t;
        int weathering;
        double value, largest, min, max; // by hand
        bool min_ok, has_max, max_ok;
    };
    const Case cases[] = {
        // Long slots 62 long along the force, t = 8, 135 between the centres: 135 - 40 = 95 >=
        // 2.2·22 = 48.4, but the bolts can stand 135 + 40 = 175 apart > min(14·8, 200) = 112.
        {"long slot along the force, spacing", 5, 1, 40.0, 'p', 135.0, 1, true, 8.0, 0, 95.0, 175.0, 48.4,
         112.0, true, true, false},
        // A slot 34 long along x: e1 = 35 - 6 = 29 < 1.5·22 = 33; its maximum on 35 + 6 = 41 <=
        // 4·10 + 40 = 80.
        {"slot along x, edge", 2, 0, 12.0, 'e', 35.0, 1, true, 10.0, 0, 29.0, 41.0, 33.0, 80.0, false, true,
         true},
        // A slot 50 long along x (extra 28): e1 = 70 - 14 = 56 >= 33, but the bolt can stand
        // 70 + 14 = 84 from the edge > 4·10 + 40 = 80.
        {"slot along x, edge beyond its maximum", 2, 0, 28.0, 'e', 70.0, 1, true, 10.0, 0, 56.0, 84.0, 33.0,
         80.0, true, true, false},
        // The same slot across z: its width counts, 35 >= 33.
        {"slot along x, edge across it", 2, 0, 12.0, 'e', 35.0, 0, false, 10.0, 0, 35.0, 35.0, 33.0, 80.0,
         true, true, true},
        // Across the slot p2 = 80 >= 2.4·22 = 52.8 and <= min(14·10, 200) = 140.
        {"slot along x, spacing across it", 2, 0, 12.0, 'p', 80.0, 0, false, 10.0, 0, 80.0, 80.0, 52.8, 140.0,
         true, true, true},
        // Weathering steel: 150 - 12 = 138 <= min(14·10, 175) = 140, but 150 + 12 = 162 > 140.
        {"weathering, spacing along the slot", 2, 0, 12.0, 'p', 150.0, 1, true, 10.0, 1, 138.0, 162.0, 48.4,
         140.0, true, true, false},
        // A vertical slot and a vertical distance along the force (Table 3.3's direction 1):
        // 80 - 12 = 68 >= 48.4, 80 + 12 = 92 <= 140.
        {"vertical slot, spacing along the force", 3, 0, 12.0, 'p', 80.0, 1, false, 10.0, 0, 68.0, 92.0, 48.4,
         140.0, true, true, true},
        // A round hole: e1 = 200 > 4·10 + 40 = 80, >= 1.2·22 = 26.4.
        {"round hole, edge", 0, 0, 0.0, 'e', 200.0, 1, true, 10.0, 0, 200.0, 200.0, 26.4, 80.0, true, true,
         false},
        // Weathering steel, round hole: e2 = 30 <= max(8·10, 125) = 125.
        {"round hole, weathering edge", 0, 0, 0.0, 'e', 30.0, 0, false, 10.0, 1, 30.0, 30.0, 26.4, 125.0,
         true, true, true},
    };
    for (const Case &c : cases) {
        Bolt_Rec b = Default_Bolt();
        b.kind_of_hole = c.kind;
        b.slip_resistant = c.slip;
        b.extra_clearance = c.extra;
        const Bolt_Distance_Rec d = Bolt_Judge_Distance(&b, c.symbol, c.entered, c.direction_1, c.horizontal,
                                                        c.t, c.weathering, true);
        EXPECT_DOUBLE_EQ(c.entered, d.entered) << c.what;
        EXPECT_NEAR(c.value, d.value, 1e-9) << c.what;
        EXPECT_NEAR(c.largest, d.largest, 1e-9) << c.what;
        EXPECT_NEAR(c.min, d.min, 1e-9) << c.what;
        EXPECT_NEAR(c.max, d.max, 1e-9) << c.what;
        EXPECT_EQ(c.min_ok, d.min_kept.ok) << c.what;
        EXPECT_EQ(!c.min_ok, Bolt_Distance_Min_Violated(d)) << c.what;
        EXPECT_EQ(c.has_max, d.has_max) << c.what;
        EXPECT_EQ(c.has_max && !c.max_ok, Bolt_Distance_Max_Exceeded(d)) << c.what;
    }
}

// An edge distance along a slot has its maximum as a round hole's, on the largest distance: the
// line's violet mark, the sink's hint with that distance; with the round hole the same distance
// gives the same hint. M20, d0 = 22, t = 10: 4·10 + 40 = 80 mm.
TEST(BoltDistance, AnEdgeAlongASlotHasItsMaximumOnTheLargestDistance)
{
    const struct {
        int kind;
        double extra, e, largest;
    } cases[] = {{2, 28.0, 70.0, 84.0}, {0, 0.0, 84.0, 84.0}};
    for (const auto &c : cases) {
        Bolt_Rec b = Default_Bolt();
        b.kind_of_hole = c.kind; // a bolt in bearing: 2 is a slot along x
        b.slip_resistant = 0;
        b.extra_clearance = c.extra;
        Bolt_Doc doc;
        Diag_List filed;
        {
            Diag_Scope scope(&filed);
            EXPECT_EQ(BOLT_SPACING_MAX_EXCEEDED,
                      Bolt_Check_Spacing(&b, 10.0, c.e, 0.0, 1, true, 0, "horizontal:", doc.f(), 0, 1, 1))
                << c.kind;
        }
        EXPECT_NE(std::string::npos, doc.text().find(Doc_Get_Mark_Violet())) << c.kind;
        ASSERT_EQ(1u, filed.records.size()) << c.kind;
        EXPECT_EQ(DIAG_HINT, filed.records[0].kind) << c.kind;
        EXPECT_EQ("e1", filed.records[0].what) << c.kind;
        EXPECT_DOUBLE_EQ(c.largest, filed.records[0].value) << c.kind;
        EXPECT_DOUBLE_EQ(80.0, filed.records[0].limit) << c.kind;
    }
}

// The connection as the spacing check reports it: its line gives the smallest spacing
// against the minimum and the largest, with the slot's extra length it adds, against the
// maximum, marked violet as a hint; the sink files the hint with the largest spacing.
TEST(BoltDistance, AMaximumAlongASlotSaysTheLargestDistanceInLineAndSink)
{
    Bolt_Rec b = Default_Bolt();
    b.kind_of_hole = 5; // a slip-resistant bolt's long slot along the force (horizontal)
    b.slip_resistant = 1;
    b.extra_clearance = 40.0;
    Bolt_Doc doc;
    Diag_List filed;
    {
        Diag_Scope scope(&filed);
        EXPECT_EQ(BOLT_SPACING_MAX_EXCEEDED,
                  Bolt_Check_Spacing(&b, 8.0, 0.0, 135.0, 1, true, 0, "horizontal:", doc.f(), 0, 1, 1));
    }
    EXPECT_EQ("horizontal: p1 = 95.0 mm > 2.2×d0 = 48.4 mm, max p1 = 135.0 + 40.0 = 175.0 mm > "
              "min(14×t, 200 mm) = 112.0 mm",
              Diag_Plain_Text(doc.text().c_str()));
    EXPECT_NE(std::string::npos, doc.text().find(Doc_Get_Mark_Violet()));
    ASSERT_EQ(1u, filed.records.size());
    EXPECT_EQ(DIAG_HINT, filed.records[0].kind);
    EXPECT_EQ("p1", filed.records[0].what);
    EXPECT_DOUBLE_EQ(175.0, filed.records[0].value);
    EXPECT_DOUBLE_EQ(112.0, filed.records[0].limit);
    EXPECT_EQ("max p1 = 135.0 + 40.0 = 175.0 mm > min(14×t, 200 mm) = 112.0 mm", filed.records[0].text);
}

// The spacing block names the slot it measures: kind, width d0 and length d0 + extra length;
// nothing for a round or oversized hole.
TEST(BoltDistance, TheSlotTextNamesKindWidthAndLength)
{
    struct Case {
        int kind, slip;
        double extra;
        const char *text;
    } cases[] = {
        {2, 0, 26.0, "Langloch horizontal: Breite d0 = 22.0 mm, Länge dL = 48.0 mm"},
        {3, 0, 12.0, "Langloch vertikal: Breite d0 = 22.0 mm, Länge dL = 34.0 mm"},
        {2, 1, 12.0, "kurzes Langloch senkrecht zur Kraftrichtung: Breite d0 = 22.0 mm, Länge dL = 34.0 mm"},
        {5, 1, 40.0, "großes Langloch parallel zur Kraftrichtung: Breite d0 = 22.0 mm, Länge dL = 62.0 mm"},
        {1, 0, 4.0, ""},
        {0, 0, 0.0, ""},
    };
    for (const Case &c : cases) {
        Bolt_Rec b = Default_Bolt();
        b.kind_of_hole = c.kind;
        b.slip_resistant = c.slip;
        b.extra_clearance = c.extra;
        EXPECT_EQ(c.text, Diag_Plain_Text(Bolt_Slot_Text(&b).c_str())) << c.kind << " " << c.slip;
    }
}

TEST(BoltPrint, DefaultBoltShortForms)
{
    Bolt_De_Rules rules(0);
    Bolt_Rec b = Default_Bolt();
    {
        Bolt_Doc doc;
        Bolt_Print(&b, 0, BOLT_PRINT_NO_HEAD, doc.f(), 0);
        EXPECT_EQ(doc.text(), "Festigkeitsklasse 10.9, Schraubengröße M20\nSchaft in der Scherfuge\n");
    }
    {
        Bolt_Doc doc;
        Bolt_Print(&b, -1, BOLT_PRINT_ELONGATION, doc.f(), 0);
        char preload[32];
        std::snprintf(preload, sizeof preload, "%.1lf", 0.7 * 900 * 245 * 0.001); // F_p,C* = 0.7 f_yb A_s
        EXPECT_EQ(doc.text(),
                  std::string("Festigkeitsklasse 10.9, Schraubengröße M20\n"
                              "große Schlüsselweite (HV-Schraube), vorgespannt (zur Info: Regelvorspannkraft "
                              "F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = ") +
                      preload + " kN)\n");
    }
    {
        Bolt_Doc doc;
        Bolt_Print(&b, 1, 0, doc.f(), 0);
        EXPECT_TRUE(Bolt_Contains(doc.text(), "Schraube: Festigkeitsklasse 10.9, Schraubengröße M20\n"));
        EXPECT_TRUE(Bolt_Contains(doc.text(), "Gewinde in der Scherfuge\n"));
    }
}

TEST(BoltPrint, PreloadAboveTheLimitIsNotOk)
{
    Bolt_De_Rules rules(0);
    Bolt_Rec b = Default_Bolt();
    b.slip_resistant = 1;
    b.f_p_c = 0.7 * 1000 * 245 + 1000; // above F_p,C = 0.7 f_ub A_s = 171.5 kN
    Bolt_Doc doc;
    Bolt_Print(&b, -1, 1, doc.f(), 0);
    std::string t = doc.text();
    EXPECT_TRUE(Bolt_Contains(t, ", gleitfeste Verbindung (kontrolliert vorgespannt)\n"
                                 "Vorspannkraft je Schraube F╬\\p,C╬r = 172.5 kN  >  zul F╬\\p,C╬r = 0.7"))
        << t;
    EXPECT_TRUE(Bolt_Contains(t, std::string("= 171.5 kN  ") + Doc_Get_Verdict_Not_Ok() + "\n")) << t;
}

TEST(BoltPrint, InjectionBoltRivetAndPin)
{
    Bolt_De_Rules rules(0);
    Bolt_Rec b = Default_Bolt();
    b.type = BOLT_TYPE_INJECTION;
    {
        Bolt_Doc doc;
        Bolt_Print(&b, -1, BOLT_PRINT_ONLY_STRENGTHS, doc.f(), 0);
        EXPECT_EQ(doc.text(),
                  "Festigkeitsklasse 10.9Festigkeit des Injektionsharzes f╬\\b,resin╬r = 150.0 N/mm²\n");
    }
    Bolt_Rec p;
    Bolt_Init(&p);
    p.type = BOLT_TYPE_PIN;
    p.fastener_material = 1;
    p.pin_diameter = 30;
    p.bore_diameter = 31;
    {
        Bolt_Doc doc;
        Bolt_Print(&p, -1, 0, doc.f(), 0);
        EXPECT_EQ(doc.text(), "Bolzen: Bolzenwerkstoff: S235J2 + C450         \n"
                              "Durchmesser des Bolzens d = 30.0 mm\n"
                              "Durchmesser des Bolzenlochs d╬\\0╬r = 31.0 mm\n");
    }
    Bolt_Rec r;
    Bolt_Init(&r);
    r.type = BOLT_TYPE_RIVET;
    r.fastener_material = 1;
    r.bore_diameter = 21;
    r.material.f_y = 330;
    r.material.f_u = 370;
    {
        Bolt_Doc doc;
        Bolt_Print(&r, -1, 1, doc.f(), 1);
        EXPECT_EQ(doc.text(), "\nNietwerkstoff: RSt 38\nRechenparameter:\n"
                              "char. Streckgrenze f╬\\yr╬r = 330.0 N/mm²\n"
                              "char. Zugfestigkeit f╬\\ur╬r = 370.0 N/mm²\n"
                              "Durchmesser des Nietlochs d╬\\0╬r = 21.0 mm\n");
    }
}

TEST(BoltPrint, FullDetailListsTheDimensions)
{
    Bolt_De_Rules rules(0);
    Bolt_Rec b = Default_Bolt();
    b.kind_of_hole = 1;
    b.extra_clearance = 3;
    Bolt_Check_And_Complete(&b, nullptr, 0);
    Bolt_Doc doc;
    Bolt_Print(&b, -1, 0, doc.f(), 1);
    std::string t = doc.text();
    EXPECT_TRUE(Bolt_Contains(t, "Schraube: Festigkeitsklasse 10.9\nRechenparameter:\n"
                                 "char. Streckgrenze f╬\\yb╬r = 900.0 N/mm²\n"
                                 "char. Zugfestigkeit f╬\\ub╬r = 1000.0 N/mm²\n"
                                 "Schraubengröße M20\n"))
        << t;
    EXPECT_TRUE(Bolt_Contains(t, "übergroßes Loch (Lochspiel úd╬\\groß╬r = 3.0 mm)\n"));
    EXPECT_TRUE(Bolt_Contains(t, "Schaftdurchmesser d = 20.0 mm,  Nennlochspiel úd = 3.0 mm  ê  "
                                 "Lochdurchmesser d╬\\0╬r = 23.0 mm\n"));
    EXPECT_TRUE(Bolt_Contains(t, "Spannungsquerschnittsfläche A╬\\s╬r = 2.450 cm²\n"));
    EXPECT_TRUE(Bolt_Contains(t, "Unterlegscheibe beidseitig\n"));
}
