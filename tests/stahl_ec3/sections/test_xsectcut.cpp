// Cut sections: the printed net values and the stresses at the stress points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectcut.h"
#include "testutil.h"
#include "xsect_test_util.h"

using xsect_test::Param;

namespace {

// Welded I 200 × 100 × 8 × 10 without welds, points at the flange edges
// (y = ±50 on the flange centre lines z = 5 and 195) and one on the web.
void welded_i_cut(Xsect_Cut_Section_Rec *cut)
{
    Xsect_Init_Cut_Section(cut);
    cut->xsect = Param(XSECT_I, 200, 8, 100, 10, 100, 10, 0);
    cut->n_points = 4;
    const struct {
        int plate;
        double y, z;
    } pts[4] = {
        {XSECT_PLATE_TOP, 50, 5}, {XSECT_PLATE_BOTTOM, 50, 195}, {XSECT_PLATE_WEB, 0, 100}, {0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        cut->points[i].number = i == 3 ? -1 : i;
        cut->points[i].plate = pts[i].plate, cut->points[i].y = pts[i].y, cut->points[i].z = pts[i].z;
    }
}

} // namespace

// σ = N/A + M_y·z/I_y on the model's values; the centroid is at mid-height, so the
// flange centre lines lie at z = ∓95 mm: N = 100 kN, M_y = 10 kNm.
TEST(XsectCutSection, PointStresses)
{
    static Xsect_Cut_Section_Rec cut;
    welded_i_cut(&cut);
    ASSERT_EQ(0, Xsect_Calc_Cut_Section_Stresses(&cut, nullptr, nullptr));
    const double A = cut.xsect.A, I = cut.xsect.I_y;
    ASSERT_GT(A, 0.0);
    ASSERT_GT(I, 0.0);
    // Thin-walled hand value: I_y ≈ 2·100·10·95² + 8·180³/12 = 21.94·10⁶ mm⁴ (web between the flanges).
    EXPECT_NEAR(21.94e6, I, 0.05 * 21.94e6);

    Xsect_Forces_Rec f;
    Xsect_Init_Forces(&f);
    EXPECT_EQ(0, Xsect_Calc_Cut_Section_Stresses(&cut, &f, nullptr)); // all zero: stresses stay 0
    EXPECT_EQ(0.0, cut.points[0].sigma_v);

    f.N = 100e3;
    f.M_y = 10e6;
    ASSERT_EQ(0, Xsect_Calc_Cut_Section_Stresses(&cut, &f, nullptr));
    double s_N = f.N / A, s_M = f.M_y * 95.0 / I;
    EXPECT_NEAR(s_N, 0.5 * (cut.points[0].sigma + cut.points[1].sigma), 1e-6);
    EXPECT_NEAR(s_M, 0.5 * std::fabs(cut.points[1].sigma - cut.points[0].sigma), 1e-6);
    EXPECT_NEAR(s_N, cut.points[2].sigma, 1e-6);
    EXPECT_NEAR(std::fabs(cut.points[0].sigma), cut.points[0].sigma_v, 1e-9); // no shear force
    EXPECT_EQ(0.0, cut.points[3].sigma_v);                                    // no point
}

TEST(XsectCutSection, PrintedValues)
{
    static Xsect_Cut_Section_Rec cut;
    welded_i_cut(&cut);
    Xsect_Rec section = cut.xsect;
    {
        testutil::Doc_Stream doc;
        EXPECT_EQ(0, Xsect_Print_Cut_Section_Values(&cut, &section, doc.f, 0, 1));
        EXPECT_EQ("", doc.text());
    }
    testutil::Doc_Stream doc;
    EXPECT_EQ(0, Xsect_Print_Cut_Section_Values(&cut, &section, doc.f, 1, 1));
    std::string text = testutil::Paragraph_Text(doc.text());
    // Doubly symmetric without holes: the centroid does not move.
    EXPECT_TRUE(testutil::Contains(text, "Querschnittswerte: A = ")) << text;
    EXPECT_TRUE(testutil::Contains(text, "y╬\\s╬r = 0.0 mm")) << text;
    EXPECT_FALSE(testutil::Contains(text, "W╬\\pl,y")) << text; // plastic moduli are off
    // A stress point beyond the flange edge: the values cannot be computed.
    cut.points[0].y = 80;
    testutil::Doc_Stream bad;
    EXPECT_EQ(1, Xsect_Calc_Cut_Section_Stresses(&cut, nullptr, bad.f));
    EXPECT_TRUE(testutil::Contains(bad.text(), "Querschnittswerte nicht ermittelbar")) << bad.text();
}

// One computation of the cut for both set-ups: the net values are those the
// values' own calculation gives, the stresses those of the points' own
// set-up. A point beyond the flange edge fails the points only, so that the
// net values are still reported; a section without plates fails the values.
TEST(XsectCutSection, OneComputationGivesTheNetValuesAndTheStressPoints)
{
    static Xsect_Cut_Section_Rec apart, together;
    welded_i_cut(&apart);
    welded_i_cut(&together);
    Xsect_Rec gross = apart.xsect;
    ASSERT_EQ(0, Xsect_Complete(&gross, nullptr, 0, ""));
    apart.xsect = together.xsect = gross;

    Xsect_Rec net_apart = gross, net_together = gross;
    double gross_y_s = 0.0;
    ASSERT_EQ(0, Xsect_Calc_Cut_Section_Values(&apart, &net_apart, &gross_y_s));
    std::vector<DWQB_Stress_Point_Rec> f_apart(XSECT_CUT_POINTS), f_together(XSECT_CUT_POINTS);
    ASSERT_EQ(0, Xsect_Setup_Cut_Section_Points(&apart, f_apart.data(), nullptr));
    int code = 1;
    ASSERT_EQ(0, Xsect_Setup_Cut_Section(&together, &net_together, f_together.data(), &code));
    EXPECT_EQ(0, code);
    // Without holes the net section is the gross one: A = 2·100·10 + 8·180 = 3440 mm².
    EXPECT_NEAR(3440.0, net_together.A, 0.02 * 3440.0);
    for (double Xsect_Rec::*v : {&Xsect_Rec::A, &Xsect_Rec::z_s, &Xsect_Rec::I_y, &Xsect_Rec::I_z})
        EXPECT_DOUBLE_EQ(net_apart.*v, net_together.*v);

    Xsect_Forces_Rec f;
    Xsect_Init_Forces(&f);
    f.N = 100e3;
    f.M_y = 10e6;
    Xsect_Stress_Point p_apart[4], p_together[4];
    std::copy_n(apart.points, 4, p_apart);
    std::copy_n(together.points, 4, p_together);
    ASSERT_EQ(0, Xsect_Eval_Stress_Points(f_apart.data(), 4, p_apart, &f));
    ASSERT_EQ(0, Xsect_Eval_Stress_Points(f_together.data(), 4, p_together, &f));
    EXPECT_NEAR(f.N / net_together.A, p_together[2].sigma, 1e-6); // the web point at the centroid
    for (int i = 0; i < 3; i++) EXPECT_DOUBLE_EQ(p_apart[i].sigma, p_together[i].sigma) << i;

    together.points[0].y = 80;
    Xsect_Rec net = gross;
    EXPECT_EQ(1, Xsect_Setup_Cut_Section(&together, &net, f_together.data(), &code));
    EXPECT_EQ(0, code);
    EXPECT_DOUBLE_EQ(net_together.A, net.A);
    net = gross;
    net.t_w = net.t_fo = net.t_fu = 0.0;
    EXPECT_EQ(1, Xsect_Setup_Cut_Section(&together, &net, f_together.data(), &code));
    EXPECT_EQ(XSECT_CUT_VALUES_FAILED, code);
}
