// Section check of the secondary beam next to the connection.
#include <gtest/gtest.h>

#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/gelenkanschl/gelenknchw.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "testutil.h"

using testutil::Contains;
using testutil::Doc_Capture;

namespace {

// A flat secondary beam 300 x 20 mm of the default grade (S235, f_y = 235),
// bolted to a fin plate with M20 in holes of 22 mm.
class HingeNotch : public ::testing::Test {
protected:
    Hinge_Rec &h = hinge_work_rec;
    Hinge_Result_Tab e{};
    void SetUp() override
    {
        Hinge_Reset(&h);
        h.notch_region_only = 0;
        h.checks_active = 1;
        h.geom.gamma.gamma_M0 = 1.0;
        h.geom.conn_type = HINGE_TYPE_FIN_PLATE;
        h.geom.ht_section.t_w = 20;
        Hinge_Side_Rec &s = h.geom.side[HINGE_RIGHT];
        s.present = 1;
        Xsect_Set_Default_Flat(&s.nt_section);
        s.nt_section.h = 300;
        s.nt_section.t_w = 20;
        ASSERT_EQ(Xsect_Complete(&s.nt_section, nullptr, 0, ""), 0);
        ASSERT_NEAR(s.nt_section.matl.f_y, 235.0, 1e-9);
        Bolt_Set_Defaults(&s.nt_bolt);
        s.nt_rows = 1;
        s.gap_s = 10;
    }
    void TearDown() override { Hinge_Free(&h); }
};

TEST_F(HingeNotch, TensionOnTheNetWebBehindTheConnection)
{
    // one row of holes: t_w' = 20·(300 - 1·22)/300 = 18.533 mm,
    // sigma = N / (h·t_w') = 100e3 / (300·18.533) = 17.986 N/mm², U = 17.986 / 235 = 0.0765
    e.n_ed[HINGE_RIGHT] = 100e3;
    Doc_Capture doc;
    EXPECT_EQ(Hinge_Check_Notch_Section(&e, doc.stream(), 2, 0), 0);
    EXPECT_NEAR(e.u_sigma[HINGE_RIGHT], 0.0765, 0.0005);
    const std::string t = doc.text();
    // Δx = t_w,HT/2 + s = 10 + 10 = 20 mm
    EXPECT_TRUE(Contains(t, "Nachweis bei úx = 20.0 mm (bez. auf die HT-Achse), Lochabzug")) << t;
    EXPECT_TRUE(Contains(t, "t╬\\w╬r = 18.53 mm)")) << t;
}

TEST_F(HingeNotch, HolesThatTakeTheWholeWebFailTheCase)
{
    // 14 rows of 22 mm holes need 308 mm of a 300 mm web: t_w' < 0
    h.geom.side[HINGE_RIGHT].nt_rows = 14;
    e.n_ed[HINGE_RIGHT] = 100e3;
    Doc_Capture doc;
    EXPECT_EQ(Hinge_Check_Notch_Section(&e, doc.stream(), 1, 0), 1);
    EXPECT_EQ(e.u_sigma[HINGE_RIGHT], -1.0);
    EXPECT_TRUE(Contains(doc.text(), "Der Nachweis kann nicht geführt werden")) << doc.text();
}

TEST_F(HingeNotch, NoHoleDeductionWithoutTensionOrMoment)
{
    // shear alone on the fin plate's beam: the gross web, no "Lochabzug"
    e.vz_ed[HINGE_RIGHT] = 50e3;
    Doc_Capture doc;
    EXPECT_EQ(Hinge_Check_Notch_Section(&e, doc.stream(), 1, 0), 0);
    EXPECT_FALSE(Contains(doc.text(), "Lochabzug")) << doc.text();
    EXPECT_GT(e.u_sigma[HINGE_RIGHT], 0.0);
}

TEST_F(HingeNotch, TopNotchChecksTheMirroredTeeAndTheFullSection)
{
    // a top notch a_o = 120, e_o = 30 (no hole) in the flat beam: the notched part
    // is a flat bar 270 high at Δx = 120 + 10 + 10 = 140 mm, mirrored, then the
    // full section at the same place
    Hinge_Side_Rec &s = h.geom.side[HINGE_RIGHT];
    s.notch_top = 1, s.nt_web_flag_a = 1;
    s.notch_top_a = 120, s.notch_top_e = 30;
    e.vz_ed[HINGE_RIGHT] = 50e3;
    Doc_Capture doc;
    EXPECT_EQ(Hinge_Check_Notch_Section(&e, doc.stream(), 2, 1), 0);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "Nachweis bei úx = 140.0 mm (bez. auf die HT-Achse) mit Ausklinkung")) << t;
    EXPECT_TRUE(Contains(t, "Profilquerschnitt an der y-Achse gespiegelt")) << t;
    // the notched bar carries M = 50 kN · 0.14 m = 7.0 kNm on 270 x 20:
    // sigma = 7e6 / (20·270²/6) = 28.81 N/mm², tau = 1.5·50e3/(270·20) = 13.89 N/mm²,
    // sigma_v = (28.81² + 3·13.89²)^1/2 = 37.53 N/mm², U = 37.53/235 = 0.1597 (governs
    // over the full section: 23.33 and 12.50 N/mm²)
    EXPECT_NEAR(e.u_sigma[HINGE_RIGHT], 0.1597, 0.0005);
}

} // namespace
