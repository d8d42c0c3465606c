// Weld checks of the hinged connection: the fin plate's weld to the support
// and the rule that the weld is not weaker than the plate (EC 3-1-8, 4.9(6)).
#include <gtest/gtest.h>

#include "stahl_ec3/gelenkanschl/gelenknchw.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "testutil.h"

using testutil::Contains;
using testutil::Doc_Capture;

namespace {

class HingeFinWeld : public ::testing::Test {
protected:
    Hinge_Rec &h = hinge_work_rec;
    void SetUp() override
    {
        Hinge_Reset(&h);
        h.checks_active = 1;
        Hinge_Geom_Rec &g = h.geom;
        g.conn_type = HINGE_TYPE_FIN_PLATE;
        g.support = HINGE_SUPPORT_PLATE;
        g.gamma.gamma_M0 = 1.0;
        g.gamma.gamma_M2 = 1.25;
        g.support_half_thickness = 10;
        Xsect_Set_Default_Flat(&g.ht_section);
        g.ht_section.h = 300, g.ht_section.t_w = 20;
        ASSERT_EQ(Xsect_Complete(&g.ht_section, nullptr, 0, ""), 0);
        Hinge_Side_Rec &s = g.side[HINGE_RIGHT];
        s.present = 1;
        Xsect_Copy(&g.ht_section, &s.nt_section);
        Matl_Copy(&g.ht_section.matl, &s.fin_plate.material);
        s.fin_plate.t = 20, s.fin_plate.b = 300, s.fin_plate.l = 150;
        s.weld_a = 6;
    }
    void TearDown() override { Hinge_Free(&h); }
    double Weld_U(double U_a, Hinge_Result_Tab *out_entry = nullptr, FILE *out = nullptr)
    {
        Hinge_Result_Tab e{};
        e.n_ed[HINGE_RIGHT] = 200e3;
        e.u_conn[HINGE_RIGHT] = U_a;
        (void)Hinge_Check_Welds_Fin_Plate(&e, out, 1, 0, 0);
        if (out_entry) *out_entry = e;
        return e.u_weld[HINGE_RIGHT];
    }
};

TEST_F(HingeFinWeld, WeldWeakerThanThePlateFails)
{
    const double U_w = Weld_U(0.0); // the control needs U_a > 0.001
    ASSERT_GT(U_w, 0.01);
    ASSERT_LT(U_w, 1.0);

    Hinge_Result_Tab e{};
    Doc_Capture fail;
    Weld_U(U_w - 0.002, &e, fail.stream());
    EXPECT_EQ(e.result_flags & HINGE_FLAG_WELD_VS_PLATE, HINGE_FLAG_WELD_VS_PLATE);
    EXPECT_TRUE(Contains(fail.text(), "Fahnenblechtragfähigkeit nicht unterschreiten")) << fail.text();
    // U_a is raised to U_w
    EXPECT_DOUBLE_EQ(e.u_conn[HINGE_RIGHT], U_w);

    Doc_Capture pass;
    Weld_U(U_w, &e, pass.stream());
    EXPECT_EQ(e.result_flags & HINGE_FLAG_WELD_VS_PLATE, 0);
    EXPECT_TRUE(Contains(pass.text(), "  =  U╬\\a╬r = ")) << pass.text();
}

TEST_F(HingeFinWeld, NoWeldIsSkippedWithAHint)
{
    h.geom.side[HINGE_RIGHT].weld_a = 0.05;
    Hinge_Result_Tab e{};
    e.n_ed[HINGE_RIGHT] = 200e3;
    Doc_Capture doc;
    EXPECT_EQ(Hinge_Check_Welds_Fin_Plate(&e, doc.stream(), 1, 0, 0), 0);
    EXPECT_TRUE(Contains(doc.text(), "keine Schweißnaht vorhanden")) << doc.text();
    EXPECT_EQ(e.u_weld[HINGE_RIGHT], 0.0);
}

TEST_F(HingeFinWeld, OtherTypesAreNotChecked)
{
    h.geom.conn_type = HINGE_TYPE_ANGLES_BOLTED;
    Hinge_Result_Tab e{};
    e.n_ed[HINGE_RIGHT] = 200e3;
    Doc_Capture doc;
    EXPECT_EQ(Hinge_Check_Welds_Fin_Plate(&e, doc.stream(), 1, 0, 0), 0);
    EXPECT_EQ(Hinge_Check_Welds_Angles(&e, doc.stream(), 1, 0, 0), 0);
    EXPECT_EQ(Hinge_Check_Welds_End_Plate(&e, doc.stream(), 1, 0, 0), 0);
    EXPECT_EQ(doc.text(), "");
}

TEST_F(HingeFinWeld, WeldedAnglesTakeTheShearWithItsTorsion)
{
    // type 0 under V_z = 100 kN alone: e_y = e + (s + leg)/2 = 5 + (10 + 90)/2 = 55 mm,
    // M_x' = 100 kN · 0.055 m = 5.50 kNm, each angle's weld group takes half
    Hinge_Geom_Rec &g = h.geom;
    g.conn_type = HINGE_TYPE_ANGLES_WELDED;
    g.support_half_thickness = 5;
    Hinge_Side_Rec &s = g.side[HINGE_RIGHT];
    s.angle_section.type = XSECT_ANGLE, s.angle_section.h = 90, s.angle_section.t_w = 10;
    Matl_Copy(&g.ht_section.matl, &s.angle_section.matl);
    s.angle_length = 200, s.gap_s = 10, s.weld_a = 4;
    Hinge_Result_Tab e{};
    e.vz_ed[HINGE_RIGHT] = 100e3;
    Doc_Capture doc;
    const int r = Hinge_Check_Welds_Angles(&e, doc.stream(), 2, 0, 1);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "Torsionsmoment M╬\\x,Ed╬r' = V╬\\z,Ed╬r╬/.╬r0.055 = 5.50 kNm\n")) << t;
    EXPECT_TRUE(Contains(t, "V╬\\z,Ed╬r = 50.00 kN,  M╬\\x,Ed╬r = 2.75 kNm")) << t;
    // the three welds of one angle form no closed ring, so the weld group cannot take
    // the torsion: that is a failed check, never a pass
    EXPECT_EQ(r, 1);
    EXPECT_EQ(e.u_weld[HINGE_RIGHT], -1.0);
    EXPECT_EQ(e.u_conn[HINGE_RIGHT], -1.0);
    // N = M_y = V_z = 0: the side is skipped even with a transverse force
    Hinge_Result_Tab f{};
    f.vy_ed[HINGE_RIGHT] = 10e3;
    EXPECT_EQ(Hinge_Check_Welds_Angles(&f, nullptr, 1, 0, 0), 0);
    EXPECT_EQ(f.u_weld[HINGE_RIGHT], 0.0);
}

} // namespace
