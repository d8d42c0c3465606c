// The axial-force connection record: empty state, defaults, consistency step.
#include "stahl_ec3/zugverb/axialrec.h"

#include "nad/registry.h"
#include "output/basepath.h"
#include "output/diagnose.h"
#include "stahl_ec3/check_complete.h"
#include "zvtest.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Record : ::testing::Test {
    Axial_Rec rec{};
    void SetUp() override { zvtest::Set_Desktop(zvtest::Test_Dir("axialrec")); }
    void TearDown() override { Axial_Free(&rec); }
};

// Remaining edge distances of type 0 as the connection page shows them.
double Rest_X(const Axial_Rec &r) { return r.overlap - r.e_x1 - (r.bolts_along - 1) * r.p_x; }
double Rest_Z(const Axial_Rec &r) { return r.plate_1.b - r.e_z1 - (r.bolts_across - 1) * r.p_z; }

} // namespace

// The check judges a copy: the record stays byte for byte as it was; the
// completing step completes the material for the thicker plate and copies it
// into both plates.
TEST_F(Record, CheckLeavesTheRecordCompletingStepFillsIt)
{
    Axial_Set_Defaults(&rec);
    rec.material.grade = 2; // S 355
    rec.plate_1.t = 50.0;
    Axial_Rec before;
    std::memcpy(&before, &rec, sizeof rec);
    EXPECT_EQ(Axial_Check_Consistency(&rec, nullptr, 0), 0);
    EXPECT_EQ(std::memcmp(&before, &rec, sizeof rec), 0);
    // EN 1993-1-1 Table 3.1, S 355 for t = max(50, 30) = 50 mm (40 < t <= 80):
    // f_y = 335 N/mm², f_u = 470 N/mm².
    Axial_Complete(&rec);
    EXPECT_EQ(rec.material.grade, 2);
    EXPECT_DOUBLE_EQ(rec.material.f_y, 335.0);
    EXPECT_DOUBLE_EQ(rec.material.f_u, 470.0);
    for (const Plate_Rec *p : {&rec.plate_1, &rec.plate_2}) {
        EXPECT_DOUBLE_EQ(p->material.f_y, 335.0);
        EXPECT_DOUBLE_EQ(p->material.f_u, 470.0);
    }
}

TEST_F(Record, ResetGivesTheEmptyRecord)
{
    Axial_Set_Defaults(&rec);
    rec.output_options.remarks = Util_Strdup(__FILE__, __LINE__, "test", "weg");
    Axial_Reset(&rec);
    EXPECT_EQ(rec.bolts_along, 0);
    EXPECT_EQ(rec.bolts_across, 0);
    EXPECT_EQ(rec.plate_1.t, 0.0);
    EXPECT_EQ(rec.plate_2.b, 0.0);
    EXPECT_EQ(rec.type, 0);
    EXPECT_EQ(rec.check_bolt_spacing, 0);
    EXPECT_EQ(rec.auto_calc, 1);
    ASSERT_EQ(rec.load_count, 1);
    EXPECT_STREQ(rec.loads[0].name, " ");
    EXPECT_EQ(rec.loads[0].N_Ed, 0.0);
    EXPECT_EQ(rec.result_count, 1);
    EXPECT_EQ(rec.governing_case, -1);
    // The partial factors follow the active annex (Deutschland: gamma_M2 = 1.25).
    EXPECT_EQ(rec.partial_factors.from_annex, 1);
    EXPECT_DOUBLE_EQ(rec.partial_factors.gamma_M2, 1.25);
    // Output options: the defaults, then switch 9 off, results tabular, scale 0.
    EXPECT_EQ(rec.output_options.explanatory, 0);
    EXPECT_EQ(rec.output_options.results, OUTPUT_RESULTS_TABULAR);
    EXPECT_EQ(rec.output_options.scale, 0.0);
    EXPECT_EQ(rec.output_options.remarks, nullptr);
    Axial_Reset(nullptr); // nothing for a null record
}

TEST_F(Record, DefaultsAreTheExampleConnectionDerived)
{
    Axial_Set_Defaults(&rec);
    EXPECT_EQ(rec.plate_1.t, 20.0);
    EXPECT_EQ(rec.plate_1.b, 140.0);
    EXPECT_EQ(rec.plate_1.l, 475.0);
    EXPECT_EQ(rec.plate_2.t, 30.0);
    EXPECT_EQ(rec.plate_2.b, 160.0);
    EXPECT_EQ(rec.plate_2.l, 0.0);
    EXPECT_EQ(rec.bolt.d, 20.0); // M20 10.9 preloadable set
    EXPECT_EQ(rec.bolt.hv_set, 1);
    // e_z1 = (b1 - (n_z - 1) p_z) / 2 = (140 - 70) / 2 = 35
    EXPECT_DOUBLE_EQ(rec.e_z1, 35.0);
    // e_x,2 = overlap - e_x1 - (n_x - 1) p_x = 240 - 40 - 2 * 80 = 40; e_z,2 = 140 - 35 - 70 = 35
    EXPECT_DOUBLE_EQ(Rest_X(rec), 40.0);
    EXPECT_DOUBLE_EQ(Rest_Z(rec), 35.0);
    // S235 completed for t = 30 <= 40: f_y = 235 N/mm², copied into both plates.
    EXPECT_DOUBLE_EQ(rec.material.f_y, 235.0);
    EXPECT_DOUBLE_EQ(rec.plate_1.material.f_y, 235.0);
    EXPECT_DOUBLE_EQ(rec.plate_2.material.f_u, 360.0);
    EXPECT_EQ(rec.weld_method, 1);
    EXPECT_EQ(rec.check_bolt_spacing, 1);
    EXPECT_EQ(rec.check_weld_length, 1);
    EXPECT_EQ(rec.weld_two_sided, 1);
    EXPECT_EQ(Axial_Check_And_Complete(&rec, nullptr, 0), 0);
}

// Holes that overlap or that an edge cuts are refused whether the spacing
// switch is on or off (Table 3.3 of EN 1993-1-8 is the modules' check under
// the switch). Defaults: M20 in normal holes, d0 = 20 + 2 = 22 mm, d0/2 = 11;
// type 0, 3 x 2 bolts, e_x1 40, p_x 80, overlap 240 (e_x2 = 240 - 40 - 2 * 80
// = 40), b1 140, b2 160, p_z 70 (e_z1 = (140 - 70) / 2 = 35).
TEST_F(Record, BoltHolesMustLieInsideBothPlatesApart)
{
    struct Case {
        const char *what;
        void (*set)(Axial_Rec &);
        const char *reason; // null: consistent
    } cases[] = {
        {"the defaults", [](Axial_Rec &) {}, nullptr},
        {"no bolts along", [](Axial_Rec &r) { r.bolts_along = 0; },
         "in Kraftrichtung n = 0 liegt nicht zwischen 1 und 99"},
        {"no bolt rows", [](Axial_Rec &r) { r.bolts_across = 0; },
         "Schraubenreihen n = 0 liegt nicht zwischen 1 und 99"},
        {"100 bolts along", [](Axial_Rec &r) { r.bolts_along = 100; },
         "n = 100 liegt nicht zwischen 1 und 99"},
        {"negative count", [](Axial_Rec &r) { r.bolts_across = -2147483647 - 1; },
         "n = -2147483648 liegt nicht"},
        // p_x = d0 = 22 touches, 21.99 overlaps.
        {"pitch d0", [](Axial_Rec &r) { r.p_x = 22.0, r.overlap = 40 + 2 * 22 + 40; }, nullptr},
        {"pitch below d0", [](Axial_Rec &r) { r.p_x = 21.99, r.overlap = 40 + 2 * 22 + 40; },
         "p = 21.99 mm < d0 = 22 mm"},
        {"pitch 0", [](Axial_Rec &r) { r.p_x = 0.0; }, "p = 0 mm < d0 = 22 mm"},
        {"row pitch 0", [](Axial_Rec &r) { r.p_z = 0.0; }, "p = 0 mm < d0 = 22 mm"},
        // One bolt along: its pitch is not used.
        {"one bolt, pitch 0", [](Axial_Rec &r) { r.bolts_along = 1, r.p_x = 0.0; }, nullptr},
        {"end distance 0", [](Axial_Rec &r) { r.e_x1 = 0.0; }, "e╬\\x,1╬r = 0 mm ¾ d╬\\0╬r/2 = 11 mm"},
        {"end distance d0/2", [](Axial_Rec &r) { r.e_x1 = 11.0; }, "e╬\\x,1╬r = 11 mm ¾"},
        {"end distance just beyond", [](Axial_Rec &r) { r.e_x1 = 11.01, r.overlap = 11.01 + 160 + 40; },
         nullptr},
        // e_x2 = 205 - 40 - 160 = 5 mm: the hole runs out at the end of plate 2.
        {"short overlap", [](Axial_Rec &r) { r.overlap = 205.0; }, "e╬\\x,2╬r = 5 mm ¾"},
        {"bolts beyond the overlap", [](Axial_Rec &r) { r.overlap = 100.0; }, "e╬\\x,2╬r = -100 mm ¾"},
        // b1 = 90: e_z1 = (90 - 70) / 2 = 10 mm.
        {"narrow plate 1", [](Axial_Rec &r) { r.plate_1.b = 90.0; }, "e╬\\z,1╬r = 10 mm ¾"},
        // b2 = 100 below b1 = 140: the rows lie 35 - 20 = 15 mm from its edge, still beyond 11.
        {"narrower plate 2", [](Axial_Rec &r) { r.plate_2.b = 100.0; }, nullptr},
        // b2 = 90: 35 - 25 = 10 mm, which no field shows: said as what it is.
        {"too narrow plate 2", [](Axial_Rec &r) { r.plate_2.b = 90.0; },
         "e╬\\z,1╬r - (b╬\\1╬r - b╬\\2╬r)/2 = 10 mm ¾"},
        {"NaN pitch", [](Axial_Rec &r) { r.p_z = std::nan(""); }, "Lochabstand p╬\\z╬r = nan mm liegt nicht"},
        // Type 1: e_x2 = (l - gap) / 2 - e_x1 - 2 p_x = (475 - 5) / 2 - 40 - 160 = 35 mm; l = 425: 10 mm.
        {"type 1", [](Axial_Rec &r) { r.type = AXIAL_TYPE_BOLTED_COVER; }, nullptr},
        {"type 1 short cover plates",
         [](Axial_Rec &r) { r.type = AXIAL_TYPE_BOLTED_COVER, r.plate_1.l = 425.0; }, "e╬\\x,2╬r = 10 mm ¾"},
        {"type 1 no bolts", [](Axial_Rec &r) { r.type = AXIAL_TYPE_BOLTED_COVER, r.bolts_along = 0; },
         "in Kraftrichtung n = 0"},
        // The welded types have no bolts.
        {"type 2 no bolts", [](Axial_Rec &r) { r.type = AXIAL_TYPE_BUTT_WELD, r.bolts_along = 0; }, nullptr},
        {"type 3 pitch 0", [](Axial_Rec &r) { r.type = AXIAL_TYPE_FILLET_TEE, r.p_x = 0.0; }, nullptr},
    };
    for (int check : {1, 0}) {
        for (const Case &c : cases) {
            Axial_Set_Defaults(&rec);
            rec.check_bolt_spacing = check;
            c.set(rec);
            Quorwin_Clear_Message_Log();
            FILE *doc = std::tmpfile();
            EXPECT_EQ(Axial_Check_And_Complete(&rec, doc, 1), c.reason ? 1 : 0) << c.what;
            const std::string text = zvtest::Stream_Text(doc);
            std::fclose(doc);
            if (!c.reason) {
                EXPECT_EQ(text, "") << c.what;
                EXPECT_EQ(zvtest::Messages(), "") << c.what;
                continue;
            }
            EXPECT_NE(text.find("Fehler beim Datencheck ("), std::string::npos) << c.what << text;
            EXPECT_NE(text.find(c.reason), std::string::npos) << c.what << text;
            EXPECT_NE(zvtest::Messages().find("Fehler in den Eingabedaten"), std::string::npos) << c.what;
        }
    }
    // Without the show flag there is no message box.
    Quorwin_Clear_Message_Log();
    rec.type = AXIAL_TYPE_BOLTED_DIRECT;
    rec.overlap = 100.0;
    EXPECT_EQ(Axial_Check_And_Complete(&rec, nullptr, 0), 1);
    EXPECT_TRUE(Quorwin_Message_Log().empty());
}

// A distance the record refuses names, with the spacing switch on, the
// minimum of EN 1993-1-8 Table 3.3 it misses as well, so that the value
// typed next is not refused again. Defaults: d0 = 22 mm, so e1, e2 >= 1.2 d0
// = 26.4 mm, p1 >= 2.2 d0 = 48.4 mm, p2 >= 2.4 d0 = 52.8 mm.
TEST_F(Record, ARefusedBoltDistanceNamesEveryRuleItBreaks)
{
    const std::string table = " (EN 1993-1-8 Tabelle 3.3)";
    struct Case {
        const char *what;
        int check;
        void (*set)(Axial_Rec &);
        std::string box; // the whole text of the refusal
    } cases[] = {
        // Type 1: e_x2 = (475 - 5) / 2 - 10 - 2 x 80 = 65 mm keeps its rules.
        {"type 1 end distance", 1, [](Axial_Rec &r) { r.type = AXIAL_TYPE_BOLTED_COVER, r.e_x1 = 10.0; },
         "Schraubenabstand zum Blechrand ex,1 = 10 mm <= d0/2 = 11 mm und < 1.2×d0 = 26.4 mm" + table},
        {"switch off: the hole's rule alone", 0,
         [](Axial_Rec &r) { r.type = AXIAL_TYPE_BOLTED_COVER, r.e_x1 = 10.0; },
         "Schraubenabstand zum Blechrand ex,1 = 10 mm <= d0/2 = 11 mm"},
        // b1 = 90: e_z = (90 - 70) / 2 = 10 mm, across the force, named as
        // the page labels it.
        {"edge across", 1, [](Axial_Rec &r) { r.plate_1.b = 90.0; },
         "Schraubenabstand zum Blechrand ez,1 = 10 mm <= d0/2 = 11 mm und < 1.2×d0 = 26.4 mm" + table},
        // b1 = 140, e_z,1 = (140 - 70) / 2 = 35 mm; plate 2 of b2 = 90 has the
        // rows 35 - (140 - 90) / 2 = 10 mm from its edges, which no field shows.
        {"edge across the narrower plate 2", 1, [](Axial_Rec &r) { r.plate_1.b = 140.0, r.plate_2.b = 90.0; },
         "Schraubenabstand zum Blechrand ez,1 - (b1 - b2)/2 = 10 mm <= d0/2 = 11 mm und < 1.2×d0 = 26.4 mm" +
             table},
        // e_x2 = 40 + 2 x 20 + 40 - 40 - 40 = 40 mm.
        {"pitch along", 1, [](Axial_Rec &r) { r.p_x = 20.0, r.overlap = 40 + 2 * 20 + 40; },
         "Lochabstand p = 20 mm < d0 = 22 mm: die Löcher überschneiden sich und < 2.2×d0 = 48.4 mm" + table},
        {"pitch across", 1, [](Axial_Rec &r) { r.p_z = 20.0; },
         "Lochabstand p = 20 mm < d0 = 22 mm: die Löcher überschneiden sich und < 2.4×d0 = 52.8 mm" + table},
    };
    for (const Case &c : cases) {
        Axial_Set_Defaults(&rec);
        rec.check_bolt_spacing = c.check;
        c.set(rec);
        const std::vector<std::string> texts = Axial_Input_Error_Texts(&rec);
        ASSERT_EQ(texts.size(), 1u) << c.what << testing::PrintToString(texts);
        EXPECT_EQ(texts[0], c.box) << c.what;
    }
    // The report's line says the same with its markup.
    Axial_Set_Defaults(&rec);
    rec.type = AXIAL_TYPE_BOLTED_COVER;
    rec.e_x1 = 10.0;
    FILE *doc = std::tmpfile();
    EXPECT_EQ(Axial_Check_And_Complete(&rec, doc, 0), 1);
    const std::string text = zvtest::Stream_Text(doc);
    std::fclose(doc);
    EXPECT_NE(text.find("e╬\\x,1╬r = 10 mm ¾ d╬\\0╬r/2 = 11 mm und < 1.2╬/.╬rd╬\\0╬r = 26.4 mm (EN 1993-1-8 "
                        "Tabelle 3.3)"),
              std::string::npos)
        << text;
}

// Inputs beyond what a connection can have are input errors in every type
// that uses them; the limits themselves pass.
TEST_F(Record, ValuesOutsideTheirRangesAreInputErrors)
{
    struct Case {
        const char *what;
        int type; // -1: every type
        void (*set)(Axial_Rec &);
        const char *reason; // null: consistent
    } cases[] = {
        {"user gamma_M0 -1", -1,
         [](Axial_Rec &r) { r.partial_factors.from_annex = 0, r.partial_factors.gamma_M0 = -1; },
         "Teilsicherheitsbeiwert └╬\\M0╬r = -1 liegt nicht zwischen 1 und 3.5"},
        {"user gamma_M0 0", -1,
         [](Axial_Rec &r) { r.partial_factors.from_annex = 0, r.partial_factors.gamma_M0 = 0; },
         "└╬\\M0╬r = 0 liegt nicht"},
        {"user gamma_M0 0.1", -1,
         [](Axial_Rec &r) { r.partial_factors.from_annex = 0, r.partial_factors.gamma_M0 = 0.1; },
         "└╬\\M0╬r = 0.1 liegt nicht"},
        {"user gamma_M0 1e308", -1,
         [](Axial_Rec &r) { r.partial_factors.from_annex = 0, r.partial_factors.gamma_M0 = 1e308; },
         "└╬\\M0╬r > 1000000000000000 liegt nicht zwischen 1 und 3.5"},
        {"user gamma_M2 0.1", -1,
         [](Axial_Rec &r) { r.partial_factors.from_annex = 0, r.partial_factors.gamma_M2 = 0.1; },
         "└╬\\M2╬r = 0.1 liegt nicht"},
        {"user gamma_M2 3.5", -1,
         [](Axial_Rec &r) { r.partial_factors.from_annex = 0, r.partial_factors.gamma_M2 = 3.5; }, nullptr},
        {"user gamma_M0 1.0", -1,
         [](Axial_Rec &r) { r.partial_factors.from_annex = 0, r.partial_factors.gamma_M0 = 1.0; }, nullptr},
        {"plate 1e12", -1, [](Axial_Rec &r) { r.plate_1.t = 1e12; },
         "Blechdicke t╬\\1╬r = 1000000000000 mm liegt nicht zwischen 1 und 200 mm"},
        {"plate 1e308 wide", -1, [](Axial_Rec &r) { r.plate_1.b = 1e308; },
         "Blechbreite b╬\\1╬r > 1000000000000000 mm liegt nicht zwischen 1 und 5000 mm"},
        {"plate 2 wide", AXIAL_TYPE_BUTT_WELD, [](Axial_Rec &r) { r.plate_2.b = 5000.01; },
         "Blechbreite b╬\\2╬r = 5000.01 mm"},
        {"plate 200 thick", AXIAL_TYPE_BUTT_WELD, [](Axial_Rec &r) { r.plate_2.t = 200.0; }, nullptr},
        // The base plate of the T-joint has no width of its own.
        {"base plate wide", AXIAL_TYPE_FILLET_TEE, [](Axial_Rec &r) { r.plate_2.b = 1e308; }, nullptr},
        {"cover plates long", AXIAL_TYPE_BOLTED_COVER, [](Axial_Rec &r) { r.plate_1.l = 1e12; },
         "Blechlänge l╬\\1╬r = 1000000000000 mm"},
        {"user f_u 1e9", -1,
         [](Axial_Rec &r) {
             r.material.user_values = 1;
             r.material.f_y_40 = r.material.f_y_80 = r.material.f_y_over_80 = 235.0;
             r.material.f_u_40 = r.material.f_u_80 = r.material.f_u_over_80 = 1e9;
         },
         "Zugfestigkeit f╬\\u╬r = 1000000000 N/mm² liegt nicht zwischen 100 und 1500 N/mm²"},
        {"force 1e9 N", -1, [](Axial_Rec &r) { r.loads[0].N_Ed = -1e9; },
         "N╬\\Ed╬r (Lk 1) = -1000000 kN liegt nicht zwischen -100000 und 100000 kN"},
        // 123 456 789 N x 0.001 = 123 456.789 kN, limits 1e8 N = 100 000 kN: in
        // the field's unit, every digit, no exponent.
        {"force 123 456.789 kN", -1, [](Axial_Rec &r) { r.loads[0].N_Ed = 123456789.0; },
         "N╬\\Ed╬r (Lk 1) = 123456.789 kN liegt nicht zwischen -100000 und 100000 kN"},
        {"force 100 000 kN", -1, [](Axial_Rec &r) { r.loads[0].N_Ed = 1e8; }, nullptr},
        {"throat 1e6", AXIAL_TYPE_FILLET_TEE, [](Axial_Rec &r) { r.a_w = 1e6; },
         "Nahtdicke a╬\\w╬r = 1000000 mm"},
        // The default bar is 20 mm thick on a 30 mm base plate: a fillet of
        // a = t_min can still be made, one above it cannot.
        {"throat above the bar", AXIAL_TYPE_FILLET_TEE, [](Axial_Rec &r) { r.a_w = 20.5; },
         "Nahtdicke a = 20.5 mm > t╬\\min╬r = 20.0 mm: Kehlnaht nicht ausführbar"},
        {"throat of the bar", AXIAL_TYPE_FILLET_TEE, [](Axial_Rec &r) { r.a_w = 20.0; }, nullptr},
        {"weld length", AXIAL_TYPE_FILLET_TEE, [](Axial_Rec &r) { r.weld_two_sided = 0, r.l_w = 1e12; },
         "Nahtlänge l╬\\w╬r = 1000000000000 mm"},
        {"long overlap", AXIAL_TYPE_BOLTED_DIRECT, [](Axial_Rec &r) { r.overlap = 1e12; },
         "Überlappung l╬\\ü╬r = 1000000000000 mm"},
        {"wide gap", AXIAL_TYPE_BOLTED_COVER, [](Axial_Rec &r) { r.gap = 1e12; },
         "Spalt s = 1000000000000 mm"},
    };
    for (const Case &c : cases) {
        for (int type = 0; type < AXIAL_TYPE_COUNT; type++) {
            if (c.type >= 0 && c.type != type) continue;
            Axial_Set_Defaults(&rec);
            rec.type = type;
            c.set(rec);
            FILE *doc = std::tmpfile();
            EXPECT_EQ(Axial_Check_And_Complete(&rec, doc, 0), c.reason ? 1 : 0) << c.what << " type " << type;
            const std::string text = zvtest::Stream_Text(doc);
            std::fclose(doc);
            if (c.reason) {
                EXPECT_NE(text.find(zvtest::Page_Named(c.reason, type)), std::string::npos)
                    << c.what << " type " << type << text;
            }
        }
    }
    // A factor from the annex is the annex's own, checked when it is read.
    Axial_Set_Defaults(&rec);
    rec.partial_factors.gamma_M0 = -1.0;
    EXPECT_EQ(Axial_Check_And_Complete(&rec, nullptr, 0), 0);
}

TEST_F(Record, DerivedEdgeDistanceAndWeldLengths)
{
    struct Case {
        int type, weld_two_sided, bolts_across;
        double b1, b2, l_w;
        double e_z1, l_w_after;
    } cases[] = {
        // Bolted types: e_z1 = (b1 - (n_z - 1) p_z) / 2, one row across: b1 / 2 = 70.
        {0, 1, 1, 140, 160, 200, 70, 200},
        {1, 1, 3, 200, 200, 200, (200 - 2 * 70) / 2.0, 200},
        // Butt weld: l_w = min(l_w, b1, b2) = min(200, 140, 160).
        {2, 1, 2, 140, 160, 200, 35, 140},
        {2, 0, 2, 180, 150, 200, 35, 150},
        // Fillet T-joint: all-round keeps l_w, plate-parallel welds l_w = min(l_w, b1).
        {3, 0, 2, 140, 160, 200, 35, 200},
        {3, 1, 2, 140, 160, 200, 35, 140},
    };
    for (const Case &c : cases) {
        Axial_Set_Defaults(&rec);
        rec.type = c.type;
        rec.weld_two_sided = c.weld_two_sided;
        rec.bolts_across = c.bolts_across;
        rec.plate_1.b = c.b1;
        rec.plate_2.b = c.b2;
        rec.l_w = c.l_w;
        rec.e_z1 = 35.0;
        EXPECT_EQ(Axial_Check_And_Complete(&rec, nullptr, 0), 0);
        EXPECT_DOUBLE_EQ(rec.e_z1, c.e_z1) << "type " << c.type;
        EXPECT_DOUBLE_EQ(rec.l_w, c.l_w_after) << "type " << c.type;
    }
}

// Values that enter a resistance are checked as the modules take them:
// each plate's strengths in its own thickness band, beta_w of the welded
// types, the bolt's areas and hole.
TEST_F(Record, EveryValueThatEntersAResistanceHasItsRule)
{
    struct Case {
        const char *what;
        int type; // -1: every type
        void (*set)(Axial_Rec &);
        const char *reason; // null: consistent
    } cases[] = {
        // EN 1993-1-8 Table 4.1: beta_w from 0.8 (S235) to 1.0 (S420, S460).
        {"beta_w 0.001", AXIAL_TYPE_FILLET_TEE,
         [](Axial_Rec &r) { r.material.user_values = 1, r.material.beta_w = 0.001; },
         "Korrelationsbeiwert ╗╬\\w╬r = 0.001 liegt nicht zwischen 0.8 und 1 nach EN 1993-1-8 Tabelle 4.1"},
        {"beta_w 0", AXIAL_TYPE_BUTT_WELD,
         [](Axial_Rec &r) { r.material.user_values = 1, r.material.beta_w = 0; },
         "╗╬\\w╬r = 0 liegt nicht zwischen 0.8 und 1"},
        {"beta_w 1.05", AXIAL_TYPE_FILLET_TEE,
         [](Axial_Rec &r) { r.material.user_values = 1, r.material.beta_w = 1.05; }, "╗╬\\w╬r = 1.05"},
        {"beta_w 0.8", AXIAL_TYPE_FILLET_TEE,
         [](Axial_Rec &r) { r.material.user_values = 1, r.material.beta_w = 0.8; }, nullptr},
        {"beta_w 1.0", AXIAL_TYPE_BUTT_WELD,
         [](Axial_Rec &r) { r.material.user_values = 1, r.material.beta_w = 1.0; }, nullptr},
        // No weld, no beta_w.
        {"beta_w of a bolted type", AXIAL_TYPE_BOLTED_DIRECT,
         [](Axial_Rec &r) { r.material.user_values = 1, r.material.beta_w = 0.001; }, nullptr},
        // User values f_y 235 in every band, f_u 2500 up to 40 mm, 360 above:
        // the 10 mm plate takes 2500, the 50 mm plate 360.
        {"f_u of the thinner plate", -1,
         [](Axial_Rec &r) {
             r.material.user_values = 1;
             r.material.f_u_40 = 2500.0;
             r.plate_1.t = 10.0;
             r.plate_2.t = 50.0;
         },
         "t@1 = 10 mm: Zugfestigkeit f╬\\u╬r = 2500 N/mm² liegt nicht zwischen 100 und 1500 N/mm²"},
        // f_u = 360 below f_y = 400 of the 40-80 band, where the 50 mm plate lies.
        {"f_u below f_y in a band", -1,
         [](Axial_Rec &r) {
             r.material.user_values = 1;
             r.material.f_y_80 = 400.0;
             r.plate_2.t = 50.0;
         },
         "t@2 = 50 mm: Zugfestigkeit f╬\\u╬r = 360.0 N/mm² < Streckgrenze f╬\\y╬r = 400.0 N/mm²"},
        {"a band no plate has", -1,
         [](Axial_Rec &r) { r.material.user_values = 1, r.material.f_u_over_80 = 1e9; }, nullptr},
        {"S420 N/NL above 80 mm", -1, [](Axial_Rec &r) { r.material.grade = 6, r.plate_2.t = 90.0; },
         "t@2 = 90 mm: Stahlgüte S420 N/NL: für t = 90.0 mm > 80 mm sind keine Festigkeitswerte"},
        {"S235 at 200 mm", -1, [](Axial_Rec &r) { r.plate_2.t = 200.0; }, nullptr},
        // Bolts with the diameter entered, d = 16: A = pi 16²/4 = 201.06 mm².
        {"shank area 1e6", AXIAL_TYPE_BOLTED_DIRECT, [](Axial_Rec &r) { r.bolt.area = 1e6; },
         "Schaftquerschnitt A = 1e+06 mm² weicht von ╔"},
        {"shank area 1 % off", AXIAL_TYPE_BOLTED_COVER, [](Axial_Rec &r) { r.bolt.area = 203.2; },
         "Schaftquerschnitt A = 203.2 mm²"},
        {"shank area as a file holds it", AXIAL_TYPE_BOLTED_COVER,
         [](Axial_Rec &r) { r.bolt.area = 201.061930; }, nullptr},
        {"stress area -1", AXIAL_TYPE_BOLTED_DIRECT, [](Axial_Rec &r) { r.bolt.area_s = -1.0; },
         "Spannungsquerschnitt A╬\\s╬r = -1 mm²: erforderlich 0 < A╬\\s╬r ¾ A = 201.062 mm²"},
        {"stress area 0", AXIAL_TYPE_BOLTED_COVER, [](Axial_Rec &r) { r.bolt.area_s = 0.0; },
         "Spannungsquerschnitt"},
        {"stress area above A", AXIAL_TYPE_BOLTED_COVER, [](Axial_Rec &r) { r.bolt.area_s = 201.1; },
         "Spannungsquerschnitt A╬\\s╬r = 201.1 mm²"},
        // d0 = d + delta_d = 16 - 15 = 1 mm.
        {"hole of 1 mm", AXIAL_TYPE_BOLTED_DIRECT, [](Axial_Rec &r) { r.bolt.delta_d = -15.0; },
         "Lochdurchmesser d╬\\0╬r = 1 mm < d = 16 mm: die Schraube passt nicht in das Loch"},
        {"hole as wide as the bolt", AXIAL_TYPE_BOLTED_COVER, [](Axial_Rec &r) { r.bolt.delta_d = 0.0; },
         nullptr},
        // User strengths f_yb 1000 above f_ub 800 by more than the 10 % the bolt check takes down.
        {"f_ub below f_yb", AXIAL_TYPE_BOLTED_DIRECT,
         [](Axial_Rec &r) { r.bolt.user_strengths = 1, r.bolt.f_yb = 1000.0, r.bolt.f_ub = 800.0; },
         "Zugfestigkeit der Schraube f╬\\ub╬r = 800 N/mm² < Streckgrenze f╬\\yb╬r = 1000 N/mm²"},
        // Within those 10 % the completion takes f_yb down to f_ub: judged as entered, and
        // written with the decimal that differs.
        {"f_ub 0.1 below f_yb", AXIAL_TYPE_BOLTED_COVER,
         [](Axial_Rec &r) { r.bolt.user_strengths = 1, r.bolt.f_yb = 900.0, r.bolt.f_ub = 899.9; },
         "Zugfestigkeit der Schraube f╬\\ub╬r = 899.9 N/mm² < Streckgrenze f╬\\yb╬r = 900 N/mm²"},
        {"f_yb just above its range", AXIAL_TYPE_BOLTED_DIRECT,
         [](Axial_Rec &r) { r.bolt.user_strengths = 1, r.bolt.f_yb = 1500.0015, r.bolt.f_ub = 1500.0; },
         "Streckgrenze der Schraube f╬\\yb╬r = 1500.0015 N/mm² liegt nicht zwischen 100 und 1500 N/mm²"},
        {"f_ub equal to f_yb", AXIAL_TYPE_BOLTED_COVER,
         [](Axial_Rec &r) { r.bolt.user_strengths = 1, r.bolt.f_yb = 900.0, r.bolt.f_ub = 900.0; }, nullptr},
        // The user's E: structural metals lie between about 60 000 (aluminium 70 000) and
        // 230 000 N/mm² (steel 210 000). A grade of the table brings its own 210 000.
        {"user E 1", -1, [](Axial_Rec &r) { r.material.user_values = 1, r.material.E = 1.0; },
         "E-Modul E = 1 N/mm² liegt nicht zwischen 60000 und 230000 N/mm²"},
        {"user E just above", -1, [](Axial_Rec &r) { r.material.user_values = 1, r.material.E = 230000.5; },
         "E-Modul E = 230000.5 N/mm²"},
        {"user E NaN", -1, [](Axial_Rec &r) { r.material.user_values = 1, r.material.E = std::nan(""); },
         "E-Modul E = nan N/mm²"},
        {"user E of aluminium", -1, [](Axial_Rec &r) { r.material.user_values = 1, r.material.E = 70000.0; },
         nullptr},
        {"E of a table grade", -1, [](Axial_Rec &r) { r.material.E = 1.0; }, nullptr},
    };
    for (const Case &c : cases) {
        for (int type = 0; type < AXIAL_TYPE_COUNT; type++) {
            if (c.type >= 0 && c.type != type) continue;
            SCOPED_TRACE(testing::Message() << c.what << ", type " << type);
            Axial_Set_Defaults(&rec);
            rec.type = type;
            // The material's user values are the grade's own S235 values
            // (f_y 235 / 215, f_u 360 in every band) until a case changes them.
            rec.material.f_y_40 = 235.0;
            rec.material.f_y_80 = rec.material.f_y_over_80 = 215.0;
            rec.material.f_u_40 = rec.material.f_u_80 = rec.material.f_u_over_80 = 360.0;
            // An M16 with its diameter entered: A = 201.06 mm², A_s = 157 mm², d0 = 18 mm.
            rec.bolt.user_diameter = 1;
            rec.bolt.d = 16.0;
            rec.bolt.delta_d = 2.0;
            rec.bolt.area = M_PI / 4.0 * 16.0 * 16.0;
            rec.bolt.area_s = 157.0;
            c.set(rec);
            FILE *doc = std::tmpfile();
            EXPECT_EQ(Axial_Check_And_Complete(&rec, doc, 0), c.reason ? 1 : 0);
            const std::string text = zvtest::Stream_Text(doc);
            std::fclose(doc);
            if (c.reason) {
                // A plate's thickness is named as the page labels it: t1 and t2,
                // t_la and t_p of the splice, t and t_p of the T-joint.
                std::string reason = c.reason;
                const char *const subscripts[][2] = {{"1", "2"}, {"la", "p"}, {"1", "2"}, {"", "p"}};
                for (int plate = 0; plate < 2; plate++) {
                    const std::string at = plate == 0 ? "@1" : "@2", index = subscripts[type][plate];
                    if (const size_t i = reason.find(at); i != std::string::npos)
                        reason.replace(i, at.size(), index.empty() ? "" : "╬\\" + index + "╬r");
                }
                EXPECT_NE(text.find(reason), std::string::npos) << text;
            }
        }
    }
}

// beta_w of strengths the grade table does not give: at least that of the
// steel the entered f_u belongs to. The steel is the highest strength class
// of EN 1993-1-8 Table 4.1 whose lowest nominal f_u (t <= 40 mm) among the
// EN 10025 grades f_u reaches: S275 from 370 (S275 M/ML), S355 from 470
// (S355 M/ML), S420 from 520 (S420 N/NL, M/ML), S460 from 540 (S460 N/NL,
// M/ML); below 370 S235. Recommended values 0.8, 0.85, 0.9, 1.0, 1.0; the
// German annex 0.88 for S420 and 0.85 for S460.
TEST_F(Record, ABetaWBelowThatOfTheSteelOfTheEnteredStrengthIsRefused)
{
    struct Case {
        const char *annex;
        double f_u_40, f_u_80; // plate 1 is 20 mm thick, plate 2 50 mm
        double beta_w;
        const char *reason; // null: consistent
    } cases[] = {
        {"EC-Standardparameter", 360.0, 360.0, 0.8, nullptr},
        {"EC-Standardparameter", 369.9, 369.9, 0.8, nullptr},
        {"EC-Standardparameter", 370.0, 360.0, 0.8,
         "╗╬\\w╬r = 0.8 liegt nicht zwischen 0.85 und 1 nach EN 1993-1-8 Tabelle 4.1 für f╬\\u╬r = 370 "
         "N/mm² (S275: ab 370 N/mm²)"},
        {"EC-Standardparameter", 470.0, 450.0, 0.85, "╗╬\\w╬r = 0.85 liegt nicht zwischen 0.9 und 1"},
        {"EC-Standardparameter", 470.0, 450.0, 0.9, nullptr},
        {"EC-Standardparameter", 519.0, 500.0, 0.9, nullptr},
        {"EC-Standardparameter", 520.0, 500.0, 0.9,
         "╗╬\\w╬r = 0.9 liegt nicht zwischen 1 und 1 nach EN 1993-1-8 Tabelle 4.1 für f╬\\u╬r = 520 N/mm² "
         "(S420: ab 520 N/mm²)"},
        // 460/540 with beta_w 0.8 would take f_u / beta_w = 675 N/mm² where the table's
        // 1.0 gives 540.
        {"EC-Standardparameter", 540.0, 530.0, 0.8, "für f╬\\u╬r = 540 N/mm² (S460: ab 540 N/mm²)"},
        {"EC-Standardparameter", 540.0, 530.0, 1.0, nullptr},
        // The thicker plate's band counts as well: 540 in the 40-80 band of the 50 mm plate.
        {"EC-Standardparameter", 360.0, 540.0, 0.8, "für f╬\\u╬r = 540 N/mm² (S460: ab 540 N/mm²)"},
        {"Deutschland", 520.0, 500.0, 0.85, "╗╬\\w╬r = 0.85 liegt nicht zwischen 0.88 und 1"},
        {"Deutschland", 520.0, 500.0, 0.88, nullptr},
        {"Deutschland", 540.0, 530.0, 0.8, "╗╬\\w╬r = 0.8 liegt nicht zwischen 0.85 und 1"},
        {"Deutschland", 540.0, 530.0, 0.85, nullptr},
    };
    // The position of a case: user strengths f_y 355 and the given f_u of the bands.
    const auto set_up = [&](int type, double f_u_40, double f_u_80, double beta_w) {
        Axial_Set_Defaults(&rec);
        rec.type = type;
        rec.plate_1.t = 20.0;
        rec.plate_2.t = 50.0;
        Matl_Rec &m = rec.material;
        m.user_values = 1;
        m.f_y_40 = m.f_y_80 = m.f_y_over_80 = 355.0;
        m.f_u_40 = f_u_40;
        m.f_u_80 = m.f_u_over_80 = f_u_80;
        m.beta_w = beta_w;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.annex << ", f_u " << c.f_u_40 << "/" << c.f_u_80 << ", beta_w " << c.beta_w);
        ASSERT_EQ(NAD_Select_By_Name(c.annex), 0);
        for (int type : {AXIAL_TYPE_BUTT_WELD, AXIAL_TYPE_FILLET_TEE}) {
            set_up(type, c.f_u_40, c.f_u_80, c.beta_w);
            const std::vector<std::string> texts = Axial_Input_Error_Texts(&rec);
            FILE *doc = std::tmpfile();
            EXPECT_EQ(Axial_Check_And_Complete(&rec, doc, 0), c.reason ? 1 : 0) << type;
            const std::string text = zvtest::Stream_Text(doc);
            std::fclose(doc);
            if (c.reason) {
                EXPECT_NE(text.find(c.reason), std::string::npos) << text;
                ASSERT_EQ(texts.size(), 1u); // one message, not a second for the same factor
            }
        }
    }
    // A bar narrower than it is thick takes the band of its width (EN 10025-2): plate 1,
    // 45 x 200, has f_u = 500 of the band 40 < t <= 80; plate 2, 50 thick and 35 wide, is a
    // bar of nominal thickness 35 mm with f_u = 540 (S460), so beta_w 0.9 is refused, where
    // the band of its 50 mm would have given 500 (S355, 0.9).
    ASSERT_EQ(NAD_Select_By_Name("EC-Standardparameter"), 0);
    for (int type : {AXIAL_TYPE_BUTT_WELD, AXIAL_TYPE_FILLET_TEE}) {
        set_up(type, 540.0, 500.0, 0.9);
        rec.plate_1.t = 45.0;
        rec.plate_1.b = 200.0;
        rec.plate_2.b = 35.0;
        FILE *doc = std::tmpfile();
        EXPECT_EQ(Axial_Check_And_Complete(&rec, doc, 0), 1) << type;
        const std::string text = zvtest::Stream_Text(doc);
        std::fclose(doc);
        EXPECT_NE(text.find("für f╬\\u╬r = 540 N/mm² (S460: ab 540 N/mm²)"), std::string::npos) << text;
    }
    // A grade of the table keeps its own factor: S460 N/NL, 1.0 (German annex 0.85).
    for (const char *annex : {"EC-Standardparameter", "Deutschland"}) {
        ASSERT_EQ(NAD_Select_By_Name(annex), 0);
        Axial_Set_Defaults(&rec);
        rec.type = AXIAL_TYPE_FILLET_TEE;
        rec.material.grade = 7;
        EXPECT_EQ(Axial_Check_And_Complete(&rec, nullptr, 0), 0) << annex;
    }
    ASSERT_EQ(NAD_Select_By_Name("Deutschland"), 0);
}

// A weld length out of its range stays as entered: the check refuses it
// each time it runs, not only the first (which used to cut it to the width).
TEST_F(Record, AWeldLengthOutOfRangeIsNeverCutToThePlate)
{
    for (int type : {AXIAL_TYPE_BUTT_WELD, AXIAL_TYPE_FILLET_TEE}) {
        SCOPED_TRACE(type);
        Axial_Set_Defaults(&rec);
        rec.type = type;
        rec.weld_two_sided = 1;
        rec.l_w = 1e308;
        EXPECT_EQ(Axial_Check_And_Complete(&rec, nullptr, 0), 1);
        EXPECT_EQ(rec.l_w, 1e308);
        const std::vector<std::string> texts = Axial_Input_Error_Texts(&rec);
        ASSERT_EQ(texts.size(), 1u);
        // A value no one types is said by its bound, not by its digits.
        EXPECT_EQ(texts[0], "Nahtlänge lw > 1000000000000000 mm liegt nicht zwischen 0 und 20000 mm");
    }
}

TEST_F(Record, TheMaterialIsCompletedForTheThickerPlate)
{
    // S235: f_y 235 up to 40 mm, 215 above (EN 1993-1-1 Table 3.1).
    Axial_Set_Defaults(&rec);
    rec.plate_2.t = 50.0;
    Axial_Check_And_Complete(&rec, nullptr, 0);
    EXPECT_DOUBLE_EQ(rec.material.f_y, 215.0);
    EXPECT_DOUBLE_EQ(rec.plate_1.material.f_y, 215.0);
}

TEST(Record_Names, LoadNamesAreBoundedAndNeverEmpty)
{
    Axial_Load_Rec load{};
    Axial_Set_Load_Name(&load, std::string(60, 'x').c_str());
    EXPECT_EQ(std::string(load.name), std::string(40, 'x'));
    Axial_Set_Load_Name(&load, "");
    EXPECT_STREQ(load.name, " ");
    Axial_Set_Load_Name(&load, nullptr);
    EXPECT_STREQ(load.name, " ");
    EXPECT_STREQ(Axial_Get_Type_Text(2), "geschweißter Stoß (Stumpfnaht, durchgeschweißt)");
    EXPECT_EQ(Axial_Get_Type_Text(4), nullptr);
}

// Every refusal of the check is a record of the diagnostics sink: what, value
// and limit in the display unit, the text the window lists and the field at
// fault; the document's lines stay as they are.
TEST_F(Record, RefusalsAreRecordsOfTheSink)
{
    Axial_Set_Defaults(&rec);
    rec.plate_1.t = 0.0;
    rec.loads[0].N_Ed = -1e9;
    Diag_List list;
    {
        Diag_Scope scope(&list);
        EXPECT_EQ(Axial_Check_And_Complete(&rec, nullptr, 0), 1);
        EXPECT_EQ(Axial_Check_And_Complete(&rec, nullptr, 0), 1); // the same refusals are kept once
    }
    ASSERT_EQ(list.records.size(), 2u);
    const Diag_Rec &t = list.records[0], &n = list.records[1];
    EXPECT_EQ(t.kind, DIAG_INPUT_ERROR);
    EXPECT_EQ(t.what, "t1");
    EXPECT_TRUE(t.has_value);
    EXPECT_DOUBLE_EQ(t.value, 0.0);
    EXPECT_DOUBLE_EQ(t.limit, 1.0); // below the minimum: the minimum
    EXPECT_EQ(t.unit, "mm");
    EXPECT_EQ(t.text, "Blechdicke t1 = 0 mm liegt nicht zwischen 1 und 200 mm");
    EXPECT_EQ(t.field, &rec.plate_1.t);
    // -1e9 N = -1 000 000 kN against the minimum -1e8 N = -100 000 kN.
    EXPECT_DOUBLE_EQ(n.value, -1e6);
    EXPECT_DOUBLE_EQ(n.limit, -1e5);
    EXPECT_EQ(n.unit, "kN");
    EXPECT_EQ(n.field, &rec.loads[0].N_Ed);
    EXPECT_EQ(n.text, "Normalkraft NEd (Lk 1) = -1000000 kN liegt nicht zwischen -100000 und 100000 kN");
    EXPECT_EQ(Axial_Input_Error_Texts(&rec), (std::vector<std::string>{t.text, n.text}));
    // The user's partial factor is named by its symbol, as the window draws it (γM0).
    Axial_Set_Defaults(&rec);
    rec.partial_factors.from_annex = 0;
    rec.partial_factors.gamma_M0 = 0.5;
    EXPECT_EQ(Axial_Input_Error_Texts(&rec),
              std::vector<std::string>{"Teilsicherheitsbeiwert └M0 = 0.5 liegt nicht zwischen 1 und 3.5"});
    // Without an open scope nothing is kept.
    EXPECT_EQ(Axial_Check_And_Complete(&rec, nullptr, 0), 1);
    EXPECT_FALSE(Diag_Active());
}
