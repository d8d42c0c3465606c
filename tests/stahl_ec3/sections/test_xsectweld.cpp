// Profile weld group: the slot layout and the weld check against hand
// calculations of EN 1993-1-8 4.5.3.
//
// Material of every case: S235 (f_u = 360 N/mm², beta_w = 0.8) for the plate
// and the profile, gamma_M2 = 1.25. Hence
//   directional method (4.5.3.2): f1w,d = f_u / (beta_w gamma_M2) = 360,
//                                 f2w,d = 0.9 f_u / gamma_M2 = 259.2 N/mm²;
//   simplified method (4.5.3.3):  f_vw,d = f_u / (sqrt 3 beta_w gamma_M2) = 207.846 N/mm²,
//                                 F_w,Rd = f_vw,d a.
// With theta = 45° (opening angle 90°) a normal stress sigma_w on the weld
// gives sigma_perp = tau_perp = sigma_w / sqrt 2.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "nad/nadset.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/check_complete.h"
#include "stahl_ec3/elements/weld.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectweld.h"
#include "testutil.h"
#include "xsect_test_util.h"

namespace {

const double F1 = 360.0, F2 = 259.2, FVW = 360.0 / std::sqrt(3.0) / (0.8 * 1.25);

// A weld group of the section on a plate of thickness t_p, weld mode with the
// check, the edge codes as weld numbers.
Xsect_Weld_Group_Rec group(Xsect_Rec s, double t_p)
{
    Xsect_Weld_Group_Rec g;
    Xsect_Weld_Group_Init(&g);
    g.gamma_M2 = 1.25;
    g.plate.t = t_p;
    EXPECT_EQ(0, Plate_Check_And_Complete(&g.plate, nullptr, 0, 0x41, ""));
    g.xsect = s;
    EXPECT_EQ(0, Xsect_Complete(&g.xsect, nullptr, 0, ""));
    g.line_mode = 1;
    double l[20];
    Xsect_Weld_Group_Edge_Lengths(&g.xsect, l, g.weld_no);
    return g;
}

Xsect_Weld_Group_Rec flat_group(double h, double t)
{
    return group(xsect_test::Param(XSECT_FLAT, h, t), 20.0);
}

// A welded I 200 x 100 x 8 x 10 welded all round with a = 5.
Xsect_Weld_Group_Rec i_all_round()
{
    Xsect_Weld_Group_Rec g = group(xsect_test::Param(XSECT_I, 200, 8, 100, 10, 100, 10, 0), 20.0);
    g.all_round = 1;
    g.a_w[0] = g.a_w[2] = g.a_w[3] = 5.0;
    return g;
}

// A round tube of diameter 100 all round on a 10 mm plate.
Xsect_Weld_Group_Rec tube_group(double t_w, double a)
{
    Xsect_Weld_Group_Rec g = group(xsect_test::Param(XSECT_TUBE, 100, t_w), 10.0);
    g.all_round = 1;
    g.a_w[0] = a;
    return g;
}

// A flat bar 200 x 10 welded all round with a = 5 (the type-3 joint's first layout).
Xsect_Weld_Group_Rec all_round(int directional)
{
    Xsect_Weld_Group_Rec g = flat_group(200, 10);
    g.all_round = 1;
    g.a_w[0] = 5.0;
    g.directional = directional;
    return g;
}

// The same bar with one weld along each long face (plate-parallel welds on
// both sides), a = 5, over the full length of 200 mm.
Xsect_Weld_Group_Rec both_sides(int directional)
{
    Xsect_Weld_Group_Rec g = flat_group(200, 10);
    g.a_w[1] = g.a_w[2] = 5.0;
    g.directional = directional;
    return g;
}

// Directional method for a weld stress sigma_w across the weld and tau_par
// along it: sigma_perp = tau_perp = sigma_w / sqrt 2,
// U = max(sqrt(sigma_perp² + 3 (tau_perp² + tau_par²)) / f1w,d, |sigma_perp| / f2w,d).
double u_directional(double sigma_w, double tau_par)
{
    const double s = sigma_w / std::sqrt(2.0);
    return std::fmax(std::sqrt(s * s + 3 * (s * s + tau_par * tau_par)) / F1, std::fabs(s) / F2);
}
// Simplified method: U = sqrt(sigma_w² + tau²) a / (f_vw,d a).
double u_simplified(double sigma_w, double tau) { return std::hypot(sigma_w, tau) / FVW; }

} // namespace

TEST(XsectWeldGroupLayout, EdgeLengthsByType)
{
    double l[20];
    int code[20];
    Xsect_Rec box = xsect_test::Param(XSECT_BOX, 300, 10, 200, 12, 200, 12);
    EXPECT_EQ(-1, Xsect_Weld_Group_Edge_Lengths(&box, l, code));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(0.0, l[i]);
        EXPECT_EQ(0, code[i]);
    }

    Xsect_Rec tube = xsect_test::Param(XSECT_TUBE, 100, 5);
    ASSERT_EQ(0, Xsect_Complete(&tube, nullptr, 0, ""));
    EXPECT_EQ(1, Xsect_Weld_Group_Edge_Lengths(&tube, l, code));
    EXPECT_NEAR(314.16, l[0], 0.005); // pi d
    EXPECT_EQ(1, code[0]);

    Xsect_Rec i = xsect_test::Param(XSECT_I, 200, 6, 100, 10, 100, 10, 0);
    ASSERT_EQ(0, Xsect_Complete(&i, nullptr, 0, ""));
    EXPECT_EQ(12, Xsect_Weld_Group_Edge_Lengths(&i, l, code));
    for (int s = 0; s < 12; ++s) EXPECT_GT(code[s], 0) << s;
    EXPECT_EQ(0, Xsect_Weld_Group_Edge_Lengths(&i, nullptr, code));

    Xsect_Rec flat = xsect_test::Param(XSECT_FLAT, 200, 10);
    double given[20] = {50, 300, 150, 20};
    EXPECT_EQ(0, Xsect_Weld_Group_Limit_Lengths(&flat, given));
    EXPECT_EQ(10, given[0]);
    EXPECT_EQ(200, given[1]);
    EXPECT_EQ(150, given[2]);
    EXPECT_EQ(10, given[3]);
}

TEST(XsectWeldGroupLayout, ClearedRecordHasNothingToCheck)
{
    Xsect_Weld_Group_Rec g;
    Xsect_Weld_Group_Init(&g);
    EXPECT_EQ(90.0, g.angle);
    EXPECT_EQ(1, Xsect_Weld_Group_Check(&g, nullptr, 0, 0, 0, 0));
    EXPECT_EQ(0.0, g.U_w);
}

// The two layouts of the type-3 joint, tension and compression, both methods.
TEST(XsectWeldGroupCheck, FlatBarLayoutsAgainstHandCalculation)
{
    struct Case {
        const char *name;
        bool all_round;
        int directional;
        double N, V_z;  // N
        double sigma_w; // N / sum(a l)
        double tau;     // V_z / A_w,z along the long faces
        double U;
    };
    // All round: A_w = (10 + 200 + 200 + 10) * 5 = 2100 mm².
    // Both sides: A_w = A_w,z = 2 * 200 * 5 = 2000 mm².
    const Case cases[] = {
        {"all-round tension, directional", true, 1, 300e3, 0, 300e3 / 2100, 0,
         u_directional(300e3 / 2100, 0)},
        {"all-round compression, simplified", true, 0, -300e3, 0, -300e3 / 2100, 0,
         u_simplified(300e3 / 2100, 0)},
        {"both sides compression, directional", false, 1, -300e3, 0, -150, 0, u_directional(-150, 0)},
        {"both sides tension, simplified", false, 0, 300e3, 0, 150, 0, u_simplified(150, 0)},
        {"both sides tension + V_z, directional", false, 1, 300e3, 100e3, 150, 50, u_directional(150, 50)},
        {"both sides tension + V_z, simplified", false, 0, 300e3, 100e3, 150, 50, u_simplified(150, 50)},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Xsect_Weld_Group_Rec g = k.all_round ? all_round(k.directional) : both_sides(k.directional);
        g.N = k.N;
        g.V_z = k.V_z;
        ASSERT_EQ(0, Xsect_Weld_Group_Check(&g, nullptr, 0, 0, 0, 0));
        EXPECT_NEAR(k.sigma_w, g.sig_w_x, 1e-6);
        EXPECT_NEAR(k.U, g.U_w, 0.0005);
        if (k.directional) {
            EXPECT_NEAR(k.sigma_w / std::sqrt(2.0), g.sig_perp, 1e-6);
            EXPECT_NEAR(k.sigma_w / std::sqrt(2.0), g.tau_perp, 1e-6);
            EXPECT_NEAR(k.tau, g.tau_par, 1e-6);
            EXPECT_NEAR(F1, g.f1_d, 1e-6);
        } else {
            // F_w,Ed = sigma a in N/m, F_w,Rd = f_vw,d a.
            EXPECT_NEAR(std::hypot(k.sigma_w, k.tau) * 5 * 1000, g.F_w_Ed, 1e-3);
            EXPECT_NEAR(FVW * 5 * 1000, g.F_w_Rd, 1e-3);
        }
    }
}

// One layout, set up before the cases, serves cases of alternating sign: each
// gets the hand values of its own forces, nothing carried over from the case
// before (A_w = A_w,z = 2000 mm²: sigma_w = N / 2000, tau = V_z / 2000).
TEST(XsectWeldGroupCheck, ALayoutServesCasesOfAlternatingSign)
{
    Xsect_Weld_Group_Rec g = both_sides(1);
    Xsect_Weld_Group_Layout layout = Xsect_Weld_Group_Setup(&g);
    ASSERT_TRUE(layout);
    const struct {
        double N, V_z, U;
    } cases[] = {{300e3, 0, u_directional(150, 0)},
                 {-300e3, 100e3, u_directional(-150, 50)},
                 {300e3, 0, u_directional(150, 0)},
                 {-100e3, 0, u_directional(-50, 0)}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.N);
        g.N = k.N;
        g.V_z = k.V_z;
        ASSERT_EQ(0, Xsect_Weld_Group_Check_Case(&g, layout.get(), nullptr, 0, 0, 0, 0));
        EXPECT_NEAR(k.U, g.U_w, 0.0005);
        EXPECT_NEAR(k.N / 2000, g.sig_w_x, 1e-9);
        EXPECT_NEAR(k.V_z / 2000, g.tau_par, 1e-9);
    }
    EXPECT_EQ(1, Xsect_Weld_Group_Check_Case(&g, nullptr, nullptr, 0, 0, 0, 0));
}

// A throat below 3 mm (EN 1993-1-8 4.5.2(2)) fails every case of the layout,
// whose judgement is silent: each case leaves the EC 3 hint pending as the
// check on its own does.
TEST(XsectWeldGroupCheck, ALayoutsThroatRuleFailsEveryCase)
{
    Xsect_Weld_Group_Rec g = both_sides(1);
    g.a_w[1] = g.a_w[2] = 2.5;
    doc_ec3_hint_pending = 0;
    Xsect_Weld_Group_Layout layout = Xsect_Weld_Group_Setup(&g);
    EXPECT_EQ(0, doc_ec3_hint_pending);
    for (double N : {300e3, -300e3}) {
        doc_ec3_hint_pending = 0;
        g.N = N;
        EXPECT_EQ(1, Xsect_Weld_Group_Check_Case(&g, layout.get(), nullptr, 0, 0, 0, 0));
        EXPECT_EQ(-1.0, g.U_w);
        EXPECT_EQ(1, doc_ec3_hint_pending);
    }
    doc_ec3_hint_pending = 0;
}

// A moment about y on the welds of both sides: I_w,y = 2 a l³/12
// = 2 * 5 * 200³ / 12 = 6.667e6 mm⁴; at the weld ends sigma_w = M z / I_w,y
// = 10e6 * 100 / 6.667e6 = 150 N/mm².
TEST(XsectWeldGroupCheck, MomentOnPlateParallelWelds)
{
    Xsect_Weld_Group_Rec g = both_sides(1);
    g.M_y = 10e6;
    ASSERT_EQ(0, Xsect_Weld_Group_Check(&g, nullptr, 0, 0, 0, 0));
    EXPECT_NEAR(150.0, std::fabs(g.sig_w_x), 1e-6);
    EXPECT_NEAR(u_directional(150, 0), g.U_w, 0.0005);
}

// The all-round flat bar without skip_short counts as a closed ring:
// W_w,t = 2 A a = 2 * 2000 * 5 = 20000 mm³; a torsion of 1 kNm gives
// tau_T = 1e6 / 20000 = 50 N/mm² on every face (simplified: U = 50 / f_vw,d).
// The short faces dropped by skip_short leave only the long ones.
TEST(XsectWeldGroupCheck, TorsionOfClosedRing)
{
    Xsect_Weld_Group_Rec g = all_round(0);
    g.M_x = 1e6;
    ASSERT_EQ(0, Xsect_Weld_Group_Check(&g, nullptr, 0, 0, 0, 0));
    EXPECT_NEAR(50.0 / FVW, g.U_w, 0.0005);
}

// An I section welded all round: the torsion shear of its weld ring
// (W_w,t = 2 A a_min) enters the point stresses of every face.
TEST(XsectWeldGroupCheck, TorsionOfIRingEntersThePoints)
{
    Xsect_Weld_Group_Rec g = i_all_round();
    g.M_x = 1e6;
    ASSERT_EQ(0, Xsect_Weld_Group_Check(&g, nullptr, 0, 0, 0, 0));
    const double tau_T = 1e6 / (2 * g.xsect.A * 5);
    EXPECT_NEAR(tau_T / FVW, g.U_w, 0.0005);
}

// Every face of the I welded all round under pure N: N / A_w everywhere.
TEST(XsectWeldGroupCheck, WeldedIUnderTension)
{
    Xsect_Weld_Group_Rec g = i_all_round();
    g.skip_short = 1; // no flange tips
    g.N = 500e3;
    ASSERT_EQ(0, Xsect_Weld_Group_Check(&g, nullptr, 0, 0, 0, 0));
    // Faces: outer flanges 2 * 100, inner flange faces 4 * (100 - 8)/2 = 184
    // (welded, a_o = 0: no corner), webs 2 * (200 - 2 * 10) = 360.
    const double Aw = (200 + 184 + 360) * 5.0;
    EXPECT_NEAR(500e3 / Aw, g.sig_w_x, 0.01);
}

// A round tube whose weld breaks a constructive rule (a wall of 2 mm, below
// the 2.5 mm of hollow sections) cannot be verified: the check answers -1,
// never 0.
TEST(XsectWeldGroupCheck, RoundTubeThroatViolationFails)
{
    Xsect_Weld_Group_Rec g = tube_group(2, 3);
    g.N = 100e3;
    EXPECT_EQ(1, Xsect_Weld_Group_Check(&g, nullptr, 0, 0, 0, 0));
    EXPECT_EQ(-1.0, g.U_w);
}

// Round tube 100 x 5 with a = 4 under N = 100 kN: A_w = 2 pi r a with r = 50,
// sigma_w = 100e3 / (2 pi 50 4) = 79.58 N/mm².
TEST(XsectWeldGroupCheck, RoundTubeUnderTension)
{
    Xsect_Weld_Group_Rec g = tube_group(5, 4);
    g.directional = 1;
    g.N = 100e3;
    ASSERT_EQ(0, Xsect_Weld_Group_Check(&g, nullptr, 0, 0, 0, 0));
    const double s = 100e3 / (2 * M_PI * 50 * 4);
    EXPECT_NEAR(s, g.sig_w_x, 1e-6);
    EXPECT_NEAR(u_directional(s, 0), g.U_w, 0.0005);
}

// A report at full detail is written and the result is the silent one.
TEST(XsectWeldGroupCheck, ReportGivesTheSilentResult)
{
    Xsect_Weld_Group_Rec g = both_sides(1), silent;
    g.N = 300e3;
    g.V_z = 100e3;
    silent = g;
    ASSERT_EQ(0, Xsect_Weld_Group_Check(&silent, nullptr, 2, 1, 1, 1));
    testutil::Doc_Capture doc;
    ASSERT_EQ(0, Xsect_Weld_Group_Check(&g, doc.stream(), 2, 1, 1, 1));
    EXPECT_EQ(silent.U_w, g.U_w);
    const std::string text = doc.text();
    EXPECT_NE(std::string::npos, text.find("Nachweise in den Endpunkten der Nähte:")) << text;
    EXPECT_NE(std::string::npos, text.find("Ergebnis:")) << text;
    // The calculation section: the section sketch, then the block with the
    // welds and their end points over it, then the list of welds beside it.
    const std::string raw = doc.raw();
    const size_t head = raw.find("Berechnungsquerschnitt:");
    ASSERT_NE(std::string::npos, head);
    const size_t sketch = raw.find("#SHOWGRAFIC", head);
    ASSERT_NE(std::string::npos, sketch);
    const size_t overlay = raw.find("#SHOWGRAFIC", sketch + 1);
    ASSERT_NE(std::string::npos, overlay);
    EXPECT_NE(std::string::npos, raw.find("a╬\\w╬r = ", overlay));
    EXPECT_LT(raw.find("#OLI_RESTOREYPOS 1", sketch), overlay);
}

// Cases the welds cannot be shown to carry end with U_w = -1, never with a
// utilisation that reads as safe.
TEST(XsectWeldGroupCheck, UncarriedForcesFail)
{
    struct Case {
        const char *name;
        Xsect_Weld_Group_Rec g;
    };
    Case cases[] = {{"torsion on two separate welds", both_sides(1)},
                    {"torsion on an all-round weld without its short faces", all_round(1)},
                    {"V_y under the conventional split without welds parallel to y", both_sides(1)},
                    {"a weld without a number 1 to 12", both_sides(1)},
                    {"one weld line alone: no second moment across it", both_sides(1)}};
    cases[0].g.M_x = 1e6;
    cases[1].g.skip_short = 1;
    cases[1].g.M_x = 1e6;
    cases[2].g.V_y = 10e3;
    cases[3].g.weld_no[2] = 0;
    cases[3].g.N = 100e3;
    cases[4].g.a_w[2] = 0.0;
    cases[4].g.N = 100e3;
    for (Case &k : cases) {
        SCOPED_TRACE(k.name);
        testutil::Doc_Capture doc;
        EXPECT_EQ(1, Xsect_Weld_Group_Check(&k.g, doc.stream(), 0, 0, 0, 0));
        EXPECT_EQ(-1.0, k.g.U_w);
        EXPECT_NE(std::string::npos, doc.text().find("nicht ok")) << doc.text();
    }
}

// Line mode (both sides, M_y = 10 kNm): each line's extremes are
// sigma = ±M z / I_w,y = ±150 N/mm² with I_w,y = 2 a l³/12 (in line mode each
// line also has l a³/12 about its own axis: I_z only); no weld check.
TEST(XsectWeldGroupCheck, LineModeFillsTheLineExtremes)
{
    Xsect_Weld_Group_Rec g = both_sides(1);
    g.line_mode = -1;
    g.M_y = 10e6;
    ASSERT_EQ(0, Xsect_Weld_Group_Check(&g, nullptr, 0, 0, 0, 0));
    for (int slot : {1, 2}) {
        EXPECT_NEAR(150.0, g.sig_max[slot], 1e-6);
        EXPECT_NEAR(-150.0, g.sig_min[slot], 1e-6);
    }
    EXPECT_EQ(0.0, g.U_w);
}

// Line mode with fully penetrated butt welds stands for the profile's own
// plates (the splice's profile split): the I 300 x 10 with flanges 200 x 15
// as three lines, the flanges in their mid-planes (z = ∓142.5 mm about the
// centroid) and the clear web 10 x 270 on the web's axis. I_w,y =
// 2·(3000·142.5² + 200·15³/12) + 10·270³/12 = 138.3525e6 mm⁴.
//   M_y = 100 kNm: flanges ∓100e6·142.5/I = ∓103.00 N/mm², the web's ends
//   ±100e6·135/I = ±97.58 N/mm².
//   N = 870 kN: 870e3/8700 = 100 N/mm² on every line.
TEST(XsectWeldGroupCheck, ButtLinesLieInTheProfilesPlates)
{
    const double I = 2 * (3000.0 * 142.5 * 142.5 + 200.0 * 15 * 15 * 15 / 12) + 10.0 * 270 * 270 * 270 / 12;
    struct Case {
        double N, M;
        double top, web_max, web_min, bottom;
    };
    const double f = 100e6 * 142.5 / I, w = 100e6 * 135 / I;
    for (const Case &c : {Case{0.0, 100e6, -f, w, -w, f}, Case{870e3, 0.0, 100.0, 100.0, 100.0, 100.0}}) {
        SCOPED_TRACE(c.M);
        Xsect_Weld_Group_Rec g;
        Xsect_Weld_Group_Init(&g);
        g.xsect = xsect_test::Param(XSECT_I, 300, 10, 200, 15, 200, 15, 0);
        ASSERT_EQ(0, Xsect_Complete(&g.xsect, nullptr, 0, ""));
        g.line_mode = -1;
        g.weld_type = WELD_BUTT;
        g.full_pen = 1;
        g.no_length_check = g.no_throat_check = 1;
        const int slots[3] = {0, 2, 3};
        const double t[3] = {15.0, 10.0, 15.0}, l[3] = {200.0, 270.0, 200.0};
        for (int k = 0; k < 3; k++) {
            g.a_w[slots[k]] = t[k];
            g.l_w[slots[k]] = l[k];
            g.weld_no[slots[k]] = k + 1;
        }
        g.N = c.N;
        g.M_y = c.M;
        ASSERT_EQ(0, Xsect_Weld_Group_Check(&g, nullptr, 0, 0, 0, 0));
        EXPECT_NEAR(c.top, g.sig_max[0], 0.01);
        EXPECT_NEAR(c.top, g.sig_min[0], 0.01);
        EXPECT_NEAR(c.web_max, g.sig_max[2], 0.01);
        EXPECT_NEAR(c.web_min, g.sig_min[2], 0.01);
        EXPECT_NEAR(c.bottom, g.sig_max[3], 0.01);
        EXPECT_NEAR(c.bottom, g.sig_min[3], 0.01);
    }
}

// Contact: a share of 0.9 is stored back as 0.75, and a compressed weld
// carries (1 - 0.75) of its stress: sigma_w = -150 · 0.25 = -37.5 N/mm².
TEST(XsectWeldGroupCheck, ContactShareOfCompression)
{
    Xsect_Weld_Group_Rec g = both_sides(0);
    g.N = -300e3;
    g.contact_share = 0.9;
    ASSERT_EQ(0, Xsect_Weld_Group_Check(&g, nullptr, 0, 0, 0, 0));
    EXPECT_EQ(0.75, g.contact_share);
    EXPECT_NEAR(-37.5, g.sig_w_x, 1e-9);
    EXPECT_NEAR(u_simplified(37.5, 0), g.U_w, 0.0005);
}

// The shear of the two plate-parallel welds under N = 300 kN and V_z = 100 kN
// is the same under every shear split, since both welds are alike: each takes
// V_z / 2 = 50 kN, tau = 50e3 / (200 * 5) = 50 N/mm². (Stiffness split: the
// welds' own I_y,i = a l³/12 are equal, so each gets half; N/M-consistent
// split: V_z,i = V_z I_y,i / I_w,y = V_z / 2.)
TEST(XsectWeldGroupCheck, ShearSplitsOfTwoEqualWelds)
{
    for (int split : {0, 1, 2, -1}) {
        SCOPED_TRACE(split);
        Xsect_Weld_Group_Rec g = both_sides(1);
        g.shear_split = split;
        g.N = 300e3;
        g.V_z = 100e3;
        ASSERT_EQ(0, Xsect_Weld_Group_Check(&g, nullptr, 0, 0, 0, 0));
        EXPECT_NEAR(50.0, g.tau_par, 1e-6);
        EXPECT_NEAR(u_directional(150, 50), g.U_w, 0.0005);
    }
}

// The symmetry shortcut of an I section (welds of the web and of both flanges
// on their own, M_y and V_z only) leaves the result as the full check has it.
TEST(XsectWeldGroupCheck, SymmetryShortcutKeepsTheResult)
{
    Xsect_Weld_Group_Rec g = group(xsect_test::Param(XSECT_I, 200, 8, 100, 10, 100, 10, 0), 20.0);
    for (int s : {0, 1, 2, 3, 4, 5, 6, 7}) g.a_w[s] = 4.0;
    g.directional = 1;
    g.M_y = 20e6;
    g.V_z = 80e3;
    g.N = 50e3;
    Xsect_Weld_Group_Rec full = g;
    full.no_symmetry = 1;
    ASSERT_EQ(0, Xsect_Weld_Group_Check(&g, nullptr, 0, 0, 0, 0));
    ASSERT_EQ(0, Xsect_Weld_Group_Check(&full, nullptr, 0, 0, 0, 0));
    EXPECT_GT(g.U_w, 0.1);
    EXPECT_NEAR(full.U_w, g.U_w, 1e-9);
    for (int s = 0; s < 8; ++s) EXPECT_NEAR(full.U_line[s], g.U_line[s], 1e-9) << s;
}

// Each part's tensile strength follows from its own thickness: an S355 flat
// bar 120 x 50 (f_u 470 for 40 < t <= 80, 490 for t <= 40, beta_w = 0.9)
// welded on both faces (a = 10, l = 120) to an S355 base plate of 30 or
// 45 mm. N = 600 kN: A_w = 2 * 120 * 10 = 2400 mm², sigma_w = 250 N/mm²,
// sigma_perp = tau_perp = 250 / sqrt 2 = 176.78 N/mm²,
// sigma_eq = sqrt(s² + 3 t²) = 2 * 176.78 = 353.55 N/mm² (EN 1993-1-8 4.5.3.2).
//   German annex: a part above 40 mm takes its t <= 40 strength, so both parts
//     give 490: f1w,d = 490 / (0.9 * 1.25) = 435.56, U = 353.55 / 435.56 = 0.812.
//   Without it: the 50 mm bar's 470 governs over either plate:
//     f1w,d = 470 / 1.125 = 417.78, U = 353.55 / 417.78 = 0.846.
// A base plate that is not the weaker part never changes the result.
TEST(XsectWeldGroupCheck, EachPartTakesTheStrengthOfItsOwnThickness)
{
    struct Case {
        int de_rules;
        double t_plate, f1w_d;
    };
    const Case cases[] = {
        {1, 30, 490 / 1.125}, {1, 45, 490 / 1.125}, {0, 30, 470 / 1.125}, {0, 45, 470 / 1.125}};
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "German rules " << k.de_rules << ", plate " << k.t_plate);
        NAD_EC3_Rec *ec3 = NAD_Get_EC3_Set();
        ASSERT_NE(nullptr, ec3);
        const int saved = ec3->de_rules;
        ec3->de_rules = k.de_rules;
        Xsect_Rec bar = xsect_test::Param(XSECT_FLAT, 120, 50);
        bar.matl.grade = 2; // S355
        Xsect_Weld_Group_Rec g;
        Xsect_Weld_Group_Init(&g);
        g.gamma_M2 = 1.25;
        g.plate.t = k.t_plate;
        g.plate.material.grade = 2;
        EXPECT_EQ(0, Plate_Check_And_Complete(&g.plate, nullptr, 0, 0x41, ""));
        g.xsect = bar;
        ASSERT_EQ(0, Xsect_Complete(&g.xsect, nullptr, 0, ""));
        double l[20];
        Xsect_Weld_Group_Edge_Lengths(&g.xsect, l, g.weld_no);
        g.line_mode = 1;
        g.directional = 1;
        g.a_w[1] = g.a_w[2] = 10.0;
        g.N = 600e3;
        const int result = Xsect_Weld_Group_Check(&g, nullptr, 0, 0, 0, 0);
        ec3->de_rules = saved;
        ASSERT_EQ(0, result);
        EXPECT_NEAR(k.f1w_d, g.f1_d, 1e-6);
        EXPECT_NEAR(2 * 250 / std::sqrt(2.0) / k.f1w_d, g.U_w, 0.0005);
    }
}
