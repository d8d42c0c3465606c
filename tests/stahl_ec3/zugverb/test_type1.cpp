// Connection type 1, the bolted splice with cover plates on both faces,
// through the moment-joint module: a refresh of the reviewed positions
// ZT11_01 and ZT12_01 as the program runs it (input file read, report
// written), with the utilisation of every combination back in the record
// against hand calculations (EN 1993-1-1 6.2, EN 1993-1-8 3.6 to 3.8).
#include "output/basepath.h"
#include "platform/quorwin.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "stahl_ec3/zugverb/axialwin.h"
#include "stahl_ec3/zugverb/zugverb.h"
#include "type2_fixture.h"

#include <cmath>

namespace {

class Type1_Refresh : public Type2_Fixture {
protected:
    Type1_Refresh() : Type2_Fixture("type1") {}
    void SetUp() override
    {
        Type2_Fixture::SetUp();
        refresh_mode = 1;
        import_mode = 0;
    }
    void TearDown() override
    {
        Axial_Free(&axial_main_rec);
        refresh_mode = 0;
        Type2_Fixture::TearDown();
    }
    // Refreshes the reviewed position `name` (e.g. "ZT11_01") in the test
    // folder; returns its output document.
    std::string Refresh(const char *name)
    {
        const std::string source = std::string(ZV_SOURCE_DIR) + "/tests/positions/" + name + ".INP";
        zvtest::Write_File(dir / "AB12_01.INP", zvtest::Read_File(source));
        const std::string key = (dir / "AB12").string();
        Util_Set_Base_Path(key.c_str());
        Axial_Build_File_Names(key.c_str(), 1, 1);
        EXPECT_EQ(0, Axial_Read_Input_File());
        EXPECT_EQ(AXIAL_TYPE_BOLTED_COVER, axial_main_rec.type);
        EXPECT_EQ(0, Axial_Compute_And_Write_Output());
        return zvtest::Read_File(dir / "AB12_01.OLI");
    }
};

TEST_F(Type1_Refresh, FlatBarSpliceTakesTheGoverningCombinationInTensionAndCompression)
{
    const std::string doc = Refresh("ZT11_01");
    const Axial_Rec &r = axial_main_rec;
    ASSERT_EQ(5, r.result_count);
    // Bar 150 x 20 S235 with two holes d0 = 22 in the section: its elastic
    // stress at the net section, sigma = N / A_net with A_net = (150 - 44)·20
    // = 2120 mm², against f_y / gamma_M0 = 235 N/mm² governs every case.
    const double A_net = (150.0 - 2 * 22.0) * 20.0;
    const double N[5] = {250e3, 420e3, -350e3, 470e3, 150e3};
    for (int i = 0; i < 5; i++)
        EXPECT_NEAR(std::fabs(N[i]) / A_net / 235.0, r.results[i].utilisation, 0.0006) << i;
    EXPECT_EQ(4, r.governing_case);
    EXPECT_NEAR(470e3 / A_net / 235.0, r.max_utilisation, 0.0006); // 0.943
    EXPECT_EQ(0, r.calc_error);
    // The resistances the report states for the governing case.
    for (const char *line : {// 0.9·A_net·f_u/gamma_M2 = 0.9·2120·360/1.25 of the bar
                             "F╬\\Ed╬r = 470.00 kN  <  F╬\\t,Rd╬r = 549.50 kN",
                             // two cover plates 0.9·(150 - 44)·12·360/1.25 each
                             "F╬\\Ed╬r = 470.00 kN  <  F╬\\t,Rd╬r = 659.40 kN",
                             // double shear, shank: 2·0.6·800·314.16/1.25 per bolt, N/4 each
                             "F╬\\Ed╬r = 117.50 kN  <  F╬\\v,Rd╬r = 241.27 kN",
                             // bearing of the bar: 2.5·(70/66 - 1/4)·360·20·20/1.25
                             "F╬\\Ed╬r = 117.50 kN  <  F╬\\b,Rd╬r = 233.45 kN", "Nachweis erbracht"})
        EXPECT_NE(doc.find(line), std::string::npos) << line;
}

TEST_F(Type1_Refresh, LongJointWithTheThreadInTheShearPlaneIsReducedByBetaLf)
{
    const std::string doc = Refresh("ZT12_01");
    const Axial_Rec &r = axial_main_rec;
    ASSERT_EQ(3, r.result_count);
    // M16 8.8, thread: F_v,Rd = 0.6·800·157/1.25 per shear plane; L_j = 300 mm
    // > 15 d = 240 mm: beta_Lf = 1 - (300 - 240)/(200·16) = 0.98125; two
    // shear planes, 12 bolts share N.
    const double F_v = 2 * 0.98125 * 0.6 * 800.0 * 157.0 / 1.25;
    EXPECT_NEAR(1200e3 / 12 / F_v, r.results[0].utilisation, 0.0006); // 0.845
    EXPECT_NEAR(900e3 / 12 / F_v, r.results[1].utilisation, 0.0006);  // 0.634
    // 1425 kN: U = 1.0037, above 1 by more than the rounding: not verified.
    EXPECT_NEAR(1425e3 / 12 / F_v, r.results[2].utilisation, 0.0006);
    EXPECT_GT(r.results[2].utilisation, 1.001);
    EXPECT_EQ(3, r.governing_case);
    EXPECT_EQ(std::string::npos, doc.find("Nachweis erbracht"));
    EXPECT_NE(doc.find("U = 1.004  >  1  ╬{C 1 230 0 0}╬Hnicht ok !!"), std::string::npos);
    EXPECT_NE(doc.find("╗╬\\Lf╬r = 1 - (L╬\\j╬r-15╬/.╬rd)/(200╬/.╬rd) = 0.98"), std::string::npos);
}

TEST_F(Type1_Refresh, MissingCoverPlateIsAnInputErrorNeverAProof)
{
    (void)Refresh("ZT11_01");
    // No cover plate thickness: the module refuses the input, the position
    // is not verified.
    axial_main_rec.plate_1.t = 0.0;
    EXPECT_EQ(0, Axial_Compute_And_Write_Output());
    const std::string doc = zvtest::Read_File(dir / "AB12_01.OLI");
    EXPECT_EQ(std::string::npos, doc.find("Nachweis erbracht"));
    EXPECT_EQ(1, axial_main_rec.calc_error);
    EXPECT_NE(doc.find("Fehler in den Eingabedaten"), std::string::npos);
}

// In the window (no refresh) the automatic recalculation after every edit
// raises no message box for incomplete input; the errors show in the
// report. With automatic calculation off, writing the report is the user's
// own request, and the refusals are shown once as boxes.
TEST_F(Type1_Refresh, IncompleteInputRaisesNoBoxOnAutomaticRecalculations)
{
    (void)Refresh("ZT11_01");
    refresh_mode = 0;
    Quorwin_Clear_Message_Log();
    axial_main_rec.plate_1.l = 0.0; // no cover-plate length
    axial_main_rec.auto_calc = 1;
    for (int i = 0; i < 3; ++i) Axial_Recalculate();
    EXPECT_EQ(zvtest::Messages(), "");
    EXPECT_EQ(1, axial_main_rec.calc_error);
    EXPECT_EQ(0, Axial_Compute_And_Write_Output()); // the report, automatic calculation on
    EXPECT_EQ(zvtest::Messages(), "");
    EXPECT_NE(zvtest::Read_File(dir / "AB12_01.OLI").find("Fehler in den Eingabedaten"), std::string::npos);

    axial_main_rec.auto_calc = 0;
    EXPECT_EQ(0, Axial_Compute_And_Write_Output());
    EXPECT_NE(zvtest::Messages(), "");
}

} // namespace
