// The axial-force connection record: empty state, defaults, consistency step.
#include "stahl_ec3/zugverb/axialrec.h"

#include "output/basepath.h"
#include "zvtest.h"

#include <cstring>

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
    EXPECT_EQ(Axial_Check_Consistency(&rec, nullptr, 0), 0);
}

TEST_F(Record, BoltSpacingToThePlateEdge)
{
    // Type 0, 3 x 2 bolts, e_x1 40, p_x 80: rest_x = overlap - 200; with b1 = 140, p_z 70:
    // rest_z = e_z1 = (b1 - 70) / 2.
    struct Case {
        int check;
        double overlap, b1;
        int fails;
    } cases[] = {
        {1, 200.01, 140.0, 0},   // rest_x exactly 0.01 passes
        {1, 200.0099, 140.0, 1}, // rest_x 0.0099 fails
        {1, 240.0, 70.02, 0},    // rest_z = 0.01
        {1, 240.0, 70.0198, 1},  // rest_z = 0.0099
        {0, 100.0, 20.0, 0},     // check off: never fails, however the bolts lie
    };
    for (const Case &c : cases) {
        Axial_Set_Defaults(&rec);
        rec.check_bolt_spacing = c.check;
        rec.overlap = c.overlap;
        rec.plate_1.b = c.b1;
        Quorwin_Clear_Message_Log();
        FILE *doc = std::tmpfile();
        EXPECT_EQ(Axial_Check_Consistency(&rec, doc, 1), c.fails) << c.overlap << " " << c.b1;
        std::string text = zvtest::Stream_Text(doc);
        std::fclose(doc);
        EXPECT_EQ(text.find("(Schraubenabstände zum Blechrand)") != std::string::npos, c.fails == 1) << text;
        EXPECT_EQ(zvtest::Messages().find("Fehler: Schraubenabstände zum Blechrand überprüfen") !=
                      std::string::npos,
                  c.fails == 1);
    }
    // Without the show flag there is no message box.
    Quorwin_Clear_Message_Log();
    EXPECT_EQ(Axial_Check_Consistency(&rec, nullptr, 0), 0); // last case: check off
    rec.check_bolt_spacing = 1;
    EXPECT_EQ(Axial_Check_Consistency(&rec, nullptr, 0), 1);
    EXPECT_TRUE(Quorwin_Message_Log().empty());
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
        {1, 1, 3, 200, 160, 200, (200 - 2 * 70) / 2.0, 200},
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
        EXPECT_EQ(Axial_Check_Consistency(&rec, nullptr, 0), 0);
        EXPECT_DOUBLE_EQ(rec.e_z1, c.e_z1) << "type " << c.type;
        EXPECT_DOUBLE_EQ(rec.l_w, c.l_w_after) << "type " << c.type;
    }
}

TEST_F(Record, TheMaterialIsCompletedForTheThickerPlate)
{
    // S235: f_y 235 up to 40 mm, 215 above (EN 1993-1-1 Table 3.1).
    Axial_Set_Defaults(&rec);
    rec.plate_2.t = 50.0;
    (void)Axial_Check_Consistency(&rec, nullptr, 0);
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
