// Slotted and oversized holes of types 0 and 1: their end and edge distances and spacings as
// EN 1993-1-8 Table 3.3 and Figure 3.1 measure them, the bearing line of each direction, and the
// rule that fails a check without resistance in its own words at every result level, in the
// report, on the window's page 1 and in its rows of page 4.
//
// The reviewed positions ZT06_01 (type 0) and ZT16_01 (type 1) with each hole kind in turn: M20
// 8.8, d0 = 22, 3 bolts along the force (horizontal, x) and 2 across (vertical, z).
//   Type 0 (fin plate 12 x 160 on the wider plate): horizontal e1 = 40 at both ends of the
//   fin plate, p1 = 60 twice; vertical e2 = 45 at both edges, p2 = 70.
//   Type 1 (cover plates 12 x 160 on the bar 15 x 160, gap 10): vertical e2 = 45, p2 = 70,
//   e22 = 45; horizontal e1 = 40 at the plates' ends, p1 = 60, the inner rows of the two bars
//   w1 = 2·40 + 10 = 90 apart, e11 = 40 at the joint.
// A slot of extra length x along its long axis: an edge distance less x/2, a spacing between two
// slots in line less x; across it, and for round and oversized holes, the distances stay.
#include "output/diagnose.h"
#include "output/nachweis.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/zugverb/axialpage.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "stahl_ec3/zugverb/zugverb.h"
#include "type1_fixture.h"
#include "ui/maskpal.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class Slots : public Type1_Refresh {
protected:
    Slots() : Type1_Refresh("slots") {}
    // The position `name` with the bolt's hole kind, extra clearance, slip-resistant switch (an
    // HV set with it) and the result level replaced (-1: the file's level), read as a refresh
    // reads it.
    void Read_With(const char *name, int kind, double extra, int slip, int level = -1)
    {
        Read_Position(name);
        Bolt_Rec &b = axial_main_rec.bolt;
        b.kind_of_hole = kind;
        b.extra_clearance = extra;
        b.slip_resistant = slip;
        if (slip) b.hv_set = 1;
        if (level >= 0) axial_main_rec.output_options.results = level;
    }
    std::string Refresh_With(const char *name, int kind, double extra, int slip, int level = -1)
    {
        Read_With(name, kind, extra, slip, level);
        return Compute_Document();
    }
    // The window's calculation of the record read: the reason its pages name first (page 1's
    // first line and every row of page 4), and every reason of page 1.
    std::string Window_Reason(std::vector<std::string> *all = nullptr)
    {
        axial_main_rec.auto_calc = 1;
        Axial_Calculate_For_Window(&axial_main_rec);
        if (all)
            for (const Diag_Rec &d : Axial_Window_Diagnostics().records) all->push_back(d.text);
        return Axial_Refusal_Line(&axial_main_rec, 100000, mask_palette.font_normal);
    }
};

std::vector<double> Values_After(const std::string &doc, const std::string &marker)
{
    std::vector<double> out;
    for (size_t at = doc.find(marker); at != std::string::npos; at = doc.find(marker, at + 1))
        out.push_back(std::strtod(doc.c_str() + at + marker.size(), nullptr));
    return out;
}

const char *const kEdgeH = "horizontal: ╬te╬\\1╬r = ";
const char *const kPitchH = "horizontal: ╬tp╬\\1╬r = ";
const char *const kEdgeV = "vertikal:   ╬te╬\\2╬r = ";
const char *const kPitchV = "vertikal:   ╬tp╬\\2╬r = ";

struct Distance_Case {
    const char *what;
    const char *position;
    int kind, slip;
    double extra;
    std::vector<double> e_h, p_h, e_v, p_v; // in the report's order
    const char *minimum;                    // the end and edge distances' minimum line
    bool refused;
};

TEST_F(Slots, EveryDistanceOfEveryHoleKindIsMeasuredAsTable33MeasuresIt)
{
    const char *const min_round = "1.2╬/.╬rd╬\\0╬r = 26.4 mm";
    const char *const min_oversized = "1.2╬/.╬rd╬\\0╬r = 28.8 mm"; // d0 = 20 + 4
    const char *const min_slot = "1.5╬/.╬rd╬\\0╬r = 33.0 mm";
    const std::vector<Distance_Case> cases = {
        // Type 0.
        {"round", "ZT06_01", 0, 0, 0.0, {40, 40}, {60, 60}, {45, 45}, {70}, min_round, false},
        {"oversized", "ZT06_01", 1, 0, 4.0, {40, 40}, {60, 60}, {45, 45}, {70}, min_oversized, false},
        // slot 30 long along x: 40 - 8/2 = 36, 60 - 8 = 52
        {"Langloch horizontal", "ZT06_01", 2, 0, 8.0, {36, 36}, {52, 52}, {45, 45}, {70}, min_slot, false},
        // along z: 45 - 4 = 41, 70 - 8 = 62
        {"Langloch vertikal", "ZT06_01", 3, 0, 8.0, {40, 40}, {60, 60}, {41, 41}, {62}, min_slot, false},
        // slip resistant: 2 lies across the force (along z), 3 along it (along x); a short slot of
        // M20 is at most 26 mm long (EN 1090-2 Table 11): 4 beyond d0, 45 - 2 = 43, 70 - 4 = 66
        {"slip, slot across", "ZT06_01", 2, 1, 4.0, {40, 40}, {60, 60}, {43, 43}, {66}, min_slot, false},
        {"slip, slot along", "ZT06_01", 3, 1, 4.0, {38, 38}, {56, 56}, {45, 45}, {70}, min_slot, false},
        // 50 long along z (the longest slot of M20, 2.5·d): 45 - 14 = 31 < 33 and 70 - 28 = 42 <
        // 2.4·22 = 52.8: refused
        {"long slot vertikal", "ZT06_01", 3, 0, 28.0, {40, 40}, {60, 60}, {31, 31}, {42}, min_slot, true},
        // Type 1.
        {"round", "ZT16_01", 0, 0, 0.0, {40, 40}, {60, 90}, {45, 45}, {70}, min_round, false},
        {"oversized", "ZT16_01", 1, 0, 4.0, {40, 40}, {60, 90}, {45, 45}, {70}, min_oversized, false},
        // e1, e11: 40 - 4 = 36; p1 60 - 8 = 52; the inner rows across the joint 90 - 8 = 82
        {"Langloch horizontal", "ZT16_01", 2, 0, 8.0, {36, 36}, {52, 82}, {45, 45}, {70}, min_slot, false},
        {"Langloch vertikal", "ZT16_01", 3, 0, 8.0, {40, 40}, {60, 90}, {41, 41}, {62}, min_slot, false},
        {"slip, slot across", "ZT16_01", 2, 1, 4.0, {40, 40}, {60, 90}, {43, 43}, {66}, min_slot, false},
        {"slip, slot along", "ZT16_01", 3, 1, 4.0, {38, 38}, {56, 86}, {45, 45}, {70}, min_slot, false},
        {"slip, long slot across", "ZT16_01", 4, 1, 8.0, {40, 40}, {60, 90}, {41, 41}, {62}, min_slot, false},
        {"long slot vertikal", "ZT16_01", 3, 0, 28.0, {40, 40}, {60, 90}, {31, 31}, {42}, min_slot, true},
    };
    for (const Distance_Case &c : cases) {
        const std::string doc = Refresh_With(c.position, c.kind, c.extra, c.slip);
        const std::string what = std::string(c.position) + ", " + c.what;
        EXPECT_EQ(c.e_h, Values_After(doc, kEdgeH)) << what;
        EXPECT_EQ(c.p_h, Values_After(doc, kPitchH)) << what;
        EXPECT_EQ(c.e_v, Values_After(doc, kEdgeV)) << what;
        EXPECT_EQ(c.p_v, Values_After(doc, kPitchV)) << what;
        EXPECT_NE(doc.find(c.minimum), std::string::npos) << what;
        // A slotted hole's distances say how they are measured.
        EXPECT_EQ(c.kind > 1, testutil::Count(doc, "ab dem Mittelpunkt des Endradius") > 0) << what;
        EXPECT_EQ(c.refused, doc.find("Schraubenabstände überprüfen") != std::string::npos) << what;
        if (c.refused) {
            EXPECT_EQ(0, testutil::Count(doc, "Nachweis erbracht")) << what;
        }
    }
}

// The positions ZT60_01 and ZT61_01: type 1, S235, cover plates 2 x 10 x 230, bar 20 x 230,
// 2 x 3 bolts M20 8.8, e_z1 = 35, p_z = 80, a slot 34 mm long along z ("Langloch vertikal";
// with slip-resistant bolts a short slot across the force). Its edge distance from the centre of
// the end radius is 35 - (34 - 22)/2 = 29.0 mm < 1.5·22 = 33.0 mm: an input error named by that
// distance and no verdict; the spacing 80 - 12 = 68.0 mm >= 2.4·22 = 52.8 mm keeps its rule.
// Measured to the slot's centre (35 > 33) the connection was verified with max U = 0.831.
TEST_F(Slots, ASlotTooNearTheEdgeIsRefusedWithTheDistanceFromItsEndRadius)
{
    for (const char *position : {"ZT60_01", "ZT61_01"}) {
        Read_Position(position);
        EXPECT_EQ(AXIAL_TYPE_BOLTED_COVER, axial_main_rec.type) << position;
        EXPECT_EQ(std::string(position) == "ZT61_01", axial_main_rec.bolt.slip_resistant != 0) << position;
        const std::string doc = Compute_Document();
        EXPECT_EQ((std::vector<double>{29.0, 29.0}), Values_After(doc, kEdgeV)) << position;
        EXPECT_EQ((std::vector<double>{68.0}), Values_After(doc, kPitchV)) << position;
        EXPECT_NE(doc.find("e╬\\2╬r = 29.0 mm ╬{C 1 230 0 0}╬H<╬r╬{C 768} 1.5╬/.╬rd╬\\0╬r = 33.0 mm"),
                  std::string::npos)
            << position;
        EXPECT_EQ(0, testutil::Count(doc, "Nachweis erbracht")) << position;
        EXPECT_EQ(0, testutil::Count(doc, "max U")) << position;
        EXPECT_NE(doc.find("Fehler in den Eingabedaten"), std::string::npos) << position;
        std::vector<std::string> reasons;
        Window_Reason(&reasons);
        EXPECT_EQ(1, axial_main_rec.calc_error) << position;
        bool named = false;
        for (const std::string &r : reasons) named = named || r.find("e2 = 29.0 mm") != std::string::npos;
        EXPECT_TRUE(named) << position << testing::PrintToString(reasons);
    }
}

// A refusal names what it measured. ZT70_01: type 0, ZT08_01 with slots 48 mm long along the
// force (the file's extra length 26): e1 = 40 - 26/2 = 27.0 mm < 1.5·22 = 33.0 mm at both ends
// of the fin plate. ZT60_01: type 1, a slot 34 mm long along z, e2 = 35 - 6 = 29.0 mm < 33.0 mm.
// Every result level's report names the slot, its width and length, above the refused
// distances; the data check's verdict, printed above them, says what it passed (type 0: the
// hinged check's sections, geometry and bolts; type 1: the sections and cover plates, its bolts
// are judged with their distances), and a position whose spacings pass keeps its bare "ok"
// (ZT08_01's slots 30 mm long, and ZT16_01's).
TEST_F(Slots, ARefusedSlotIsNamedWithItsWidthAndLength)
{
    const char *const ok = "╬{C 1 40 140 255}╬Hok╬{C 768}\n";
    const struct {
        const char *position, *slot, *refused, *passed;
    } cases[] = {
        {"ZT70_01", "Langloch horizontal: Breite d╬\\0╬r = 22.0 mm, Länge d╬\\L╬r = 48.0 mm\n",
         "e╬\\1╬r = 27.0 mm ╬{C 1 230 0 0}╬H<╬r╬{C 768} 1.5╬/.╬rd╬\\0╬r = 33.0 mm",
         "Querschnitte, Geometrie und Schrauben: "},
        {"ZT60_01", "Langloch vertikal: Breite d╬\\0╬r = 22.0 mm, Länge d╬\\L╬r = 34.0 mm\n",
         "e╬\\2╬r = 29.0 mm ╬{C 1 230 0 0}╬H<╬r╬{C 768} 1.5╬/.╬rd╬\\0╬r = 33.0 mm",
         "Querschnitte und Laschen: "},
    };
    for (const auto &c : cases) {
        for (int level = OUTPUT_RESULTS_MINIMAL; level <= OUTPUT_RESULTS_GOVERNING; level++) {
            Read_Position(c.position);
            axial_main_rec.output_options.results = level;
            const std::string doc = Compute_Document();
            const std::string what = std::string(c.position) + ", level " + std::to_string(level);
            EXPECT_EQ(1, testutil::Count(doc, c.slot)) << what;
            const size_t refused = doc.find(c.refused);
            ASSERT_NE(std::string::npos, refused) << what;
            EXPECT_LT(doc.find(c.slot), refused) << what;
            EXPECT_NE(std::string::npos, doc.find("Fehler in den Eingabedaten")) << what;
            // Where the check prints its verdict, it names what passed, above the refusal.
            if (doc.find("╬HDatencheck") != std::string::npos) {
                const size_t verdict = doc.find(std::string("\n ") + c.passed + ok);
                ASSERT_NE(std::string::npos, verdict) << what;
                EXPECT_LT(verdict, refused) << what;
                EXPECT_EQ(std::string::npos, doc.find(std::string("\n ") + ok)) << what; // no bare "ok"
            }
        }
    }
    for (const char *position : {"ZT70_01", "ZT16_01"}) {
        Read_Position(position);
        if (std::string(position) == "ZT70_01")
            axial_main_rec.bolt.extra_clearance = 8.0; // ZT08_01: 40 - 4 = 36 >= 33
        const std::string doc = Compute_Document();
        EXPECT_EQ(1, testutil::Count(doc, "╬HDatencheck\n" + std::string(" ") + ok)) << position;
        EXPECT_EQ(1, testutil::Count(doc, "Länge d╬\\L╬r = 30.0 mm\n")) << position;
    }
}

// The maximum spacings are judged on the largest distance the bolts can take in their slots.
// ZT71_01: type 1, slip-resistant M20 8.8 in long slots 50 mm along the force (extra length
// 28, the longest an M20 long slot may be: 2.5·20), cover plates 8 mm (t = min(8, 15) = 8),
// p1 = 135 between the slots' centres: the bolts stand 135 - 28 = 107 >= 2.2·22 = 48.4 mm apart
// at least and 135 + 28 = 163 mm at most, more than min(14·8, 200) = 112 mm: a hint, as for the
// inner rows across the joint (w1 = 2·60 + 10 = 130, 102 and 158 mm). Across the slots p2 = 80
// stays 80 <= 112. Both bars are alike: one spacing block.
TEST_F(Slots, AMaximumSpacingTakesTheLargestDistanceInTheSlots)
{
    Read_Position("ZT71_01");
    const std::string doc = Compute_Document();
    EXPECT_EQ((std::vector<double>{107.0, 102.0}), Values_After(doc, kPitchH));
    EXPECT_EQ(
        1, testutil::Count(doc, "max p╬\\1╬r = 135.0 + 28.0 = 163.0 mm > min(14╬/.╬rt, 200 mm) = 112.0 mm"));
    EXPECT_EQ(
        1, testutil::Count(doc, "max p╬\\1╬r = 130.0 + 28.0 = 158.0 mm > min(14╬/.╬rt, 200 mm) = 112.0 mm"));
    EXPECT_EQ(1, testutil::Count(doc, "╬tp╬\\2╬r = 80.0 mm < min(14╬/.╬rt, 200 mm) = 112.0 mm"));
    EXPECT_EQ(1, testutil::Count(doc, "Maximale Rand- und Lochabstände sollten"));
}

// The bearing line of each direction of type 1 states its own rule: a direction along the slot
// "Langloch in Kraftrichtung ⇒ keine Lochleibungstragfähigkeit (F_b,Rd = 0)", one across it the
// resistance reduced by 0.6 (EN 1993-1-8 Table 3.4 note 1). ZT16_01's governing bolt, the bar
// (t = 15) at the joint end:
//   horizontally e1 = 40, p1 = 60, e2 = 45, p2 = 70: k1 = 2.5, alpha_b = 40/66:
//     2.5·0.606·490·20·15/1.25 = 178.18 kN, × 0.6 = 106.91 kN;
//   vertically e1 = 45, p1 = 70, e2 = 40, p2 = 60: alpha_b = 45/66, k1 = 1.4·60/22 − 1.7 = 2.118:
//     2.118·0.682·490·20·15/1.25 = 169.84 kN, × 0.6 = 101.90 kN.
// A slot along z is "Langloch vertikal" (3) without slip resistance and a slot across the force
// (2, 4) with it; one along x the other way round. The standard report shows the governing bolt
// of both bars (the bar and one plate each), the detailed one every bolt with the reduction.
TEST_F(Slots, TheBearingLineOfEachDirectionStatesItsOwnRule)
{
    const std::string along =
        "Langloch in Kraftrichtung  ê  keine Lochleibungstragfähigkeit (F╬\\b,Rd╬r = 0)";
    const std::string bar_h = "horizontal: ╬tLochleibungstragfähigkeit F╬\\b,Rd╬r = 106.91 kN";
    const std::string bar_v = "vertikal: ╬tLochleibungstragfähigkeit F╬\\b,Rd╬r = 101.90 kN";
    const std::string reduced = "Langloch quer zur Kraftrichtung  ê  Lochleibungstragfähigkeit wird mit 0.6 "
                                "abgemindert (F╬\\b,Rd╬r = ";
    // The slots 30 mm long, a short slot of a slip-resistant bolt 26 mm (its largest for M20).
    struct Case {
        int kind, slip;
        bool slot_along_x;
        double extra;
    } cases[] = {{2, 0, true, 8.0}, {3, 0, false, 8.0}, {2, 1, false, 4.0},
                 {3, 1, true, 4.0}, {4, 1, false, 8.0}, {5, 1, true, 8.0}};
    for (const Case &c : cases) {
        const std::string what = "kind " + std::to_string(c.kind) + ", slip " + std::to_string(c.slip);
        std::string doc = Refresh_With("ZT16_01", c.kind, c.extra, c.slip, OUTPUT_RESULTS_STANDARD);
        EXPECT_EQ(c.slot_along_x ? 4u : 0, testutil::Count(doc, "horizontal: ╬t" + along)) << what;
        EXPECT_EQ(c.slot_along_x ? 0u : 4, testutil::Count(doc, "vertikal: ╬t" + along)) << what;
        EXPECT_EQ(c.slot_along_x ? 2u : 0, testutil::Count(doc, bar_v)) << what;
        EXPECT_EQ(c.slot_along_x ? 0u : 2, testutil::Count(doc, bar_h)) << what;
        // The axial force runs along x: a slot along it fails the bearing, one across it does not.
        EXPECT_EQ(!c.slot_along_x, testutil::Count(doc, "Tragfähigkeit nicht gewährleistet") == 0) << what;
        doc = Refresh_With("ZT16_01", c.kind, c.extra, c.slip, OUTPUT_RESULTS_DETAILED);
        // Six bolts, two plies, two bars.
        EXPECT_EQ(c.slot_along_x ? 24u : 0, testutil::Count(doc, "horizontal: ╬t" + along)) << what;
        EXPECT_EQ(c.slot_along_x ? 0u : 24, testutil::Count(doc, "vertikal: ╬t" + along)) << what;
        EXPECT_EQ(24, testutil::Count(doc, reduced)) << what;
        EXPECT_GT(testutil::Count(doc, reduced + (c.slot_along_x ? "101.90 kN)" : "106.91 kN)")), 0u) << what;
    }
}

// Where a rule of the bolts' holes leaves a check without resistance (no bearing along a slot,
// no shear in a hole with a large clearance, the bolts in bearing), every result level's report
// states that rule and none says "Fehler bei der Berechnung" or "Widerstand = 0"; the window's
// page 1 and its rows of page 4 name the rule first. The verified hole kinds stay free of both
// as well.
TEST_F(Slots, ARuleOfTheHolesIsNamedInItsOwnWordsAtEveryResultLevelAndOnThePages)
{
    const std::string slot_rule = Bolt_Slot_No_Bearing_Text(), shear_rule = Bolt_Oversized_No_Shear_Text();
    struct Case {
        const char *position;
        int kind, slip;
        double extra;
        const std::string *rule; // null: verified
    } cases[] = {
        {"ZT06_01", 0, 0, 0.0, nullptr},     {"ZT06_01", 1, 0, 4.0, &shear_rule},
        {"ZT06_01", 1, 1, 4.0, &shear_rule}, {"ZT06_01", 2, 0, 8.0, &slot_rule},
        {"ZT06_01", 3, 1, 4.0, &slot_rule},  {"ZT16_01", 0, 0, 0.0, nullptr},
        {"ZT16_01", 1, 0, 4.0, &shear_rule}, {"ZT16_01", 2, 0, 8.0, &slot_rule},
        {"ZT16_01", 3, 0, 8.0, nullptr},     {"ZT16_01", 2, 1, 4.0, nullptr},
        {"ZT16_01", 3, 1, 4.0, &slot_rule},  {"ZT16_01", 5, 1, 8.0, &slot_rule},
    };
    for (const Case &c : cases) {
        for (int level = OUTPUT_RESULTS_MINIMAL; level <= OUTPUT_RESULTS_GOVERNING; level++) {
            const std::string doc = Refresh_With(c.position, c.kind, c.extra, c.slip, level);
            const std::string what = std::string(c.position) + ", kind " + std::to_string(c.kind) +
                                     ", slip " + std::to_string(c.slip) + ", level " + std::to_string(level);
            EXPECT_EQ(0, testutil::Count(doc, "Fehler bei der Berechnung")) << what;
            EXPECT_EQ(0, testutil::Count(doc, "Widerstand = 0")) << what;
            if (c.rule) {
                EXPECT_GT(testutil::Count(doc, *c.rule), 0u) << what;
                EXPECT_EQ(0, testutil::Count(doc, "Nachweis erbracht")) << what;
            }
            std::vector<std::string> reasons;
            const std::string first = Window_Reason(&reasons);
            for (const std::string &r : reasons)
                EXPECT_EQ(std::string::npos, r.find("Fehler bei der Berechnung")) << what << ": " << r;
            if (c.rule) {
                EXPECT_EQ(1, axial_main_rec.calc_error) << what;
                EXPECT_NE(std::string::npos, first.find(Diag_Plain_Text(c.rule->c_str())))
                    << what << ": " << first;
            } else {
                EXPECT_EQ(0, axial_main_rec.calc_error) << what;
            }
        }
    }
}

// The record check refuses a hole that an edge cuts or that overlaps the next one by the hole's
// length along the distance: a slot along it is l long (here 34 mm, d0 = 22), so the edge must
// lie beyond l/2 = 17 mm and the pitch be at least l. With the spacing check on, the refusal also
// names Table 3.3's minimum for the entered distance: 1.5·d0 from the centre of the end radius,
// 33 + 6 = 39 mm for an edge, 2.4·d0 + 12 = 64.8 mm for a pitch along z.
TEST_F(Slots, TheRecordCheckMeasuresASlotByItsLength)
{
    const std::string table = " (EN 1993-1-8 Tabelle 3.3)",
                      slot_table = " (EN 1993-1-8 Tabelle 3.3, Langloch)";
    struct Case {
        const char *what;
        int kind, check;
        void (*set)(Axial_Rec &);
        std::string box;
    } cases[] = {
        // ZT60_01: three rows across, centred on plates 230 wide: p_z = 99 leaves
        // e_z = (230 - 2·99)/2 = 16 mm; a slot along z
        {"edge along the slot", 3, 1, [](Axial_Rec &r) { r.p_z = 99.0; },
         "Schraubenabstand zum Blechrand ez,1 = 16 mm <= l/2 = 17 mm (Langloch) und < 1.5×d0 + 6 = 39 mm" +
             slot_table},
        {"switch off", 3, 0, [](Axial_Rec &r) { r.p_z = 99.0; },
         "Schraubenabstand zum Blechrand ez,1 = 16 mm <= l/2 = 17 mm (Langloch)"},
        {"pitch along the slot", 3, 1, [](Axial_Rec &r) { r.p_z = 30.0; },
         "Lochabstand p = 30 mm < l = 34 mm (Langloch): die Löcher überschneiden sich und < 2.4×d0 + 12 = "
         "64.8 "
         "mm" +
             slot_table},
        // across the slot its width d0 counts, with the slot's 1.5·d0: p_z = 105, e_z = 10
        {"edge across the slot", 2, 1, [](Axial_Rec &r) { r.p_z = 105.0; },
         "Schraubenabstand zum Blechrand ez,1 = 10 mm <= d0/2 = 11 mm und < 1.5×d0 = 33 mm" + table},
    };
    for (const Case &c : cases) {
        Read_Position("ZT60_01");
        Axial_Rec &r = axial_main_rec;
        r.bolt.kind_of_hole = c.kind;
        r.check_bolt_spacing = c.check;
        c.set(r);
        const std::vector<std::string> texts = Axial_Input_Error_Texts(&r);
        ASSERT_EQ(1u, texts.size()) << c.what << testing::PrintToString(texts);
        EXPECT_EQ(c.box, texts[0]) << c.what;
    }
    // A round hole 16 mm from the edge is no hole cut by it (the spacing check refuses it).
    Read_Position("ZT60_01");
    axial_main_rec.bolt.kind_of_hole = 0;
    axial_main_rec.bolt.extra_clearance = 0.0;
    axial_main_rec.p_z = 99.0;
    EXPECT_TRUE(Axial_Input_Error_Texts(&axial_main_rec).empty());
}

} // namespace
