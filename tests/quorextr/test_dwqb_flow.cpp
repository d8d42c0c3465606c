// Flows of the topology way on the result records: open-section shear flows
// along the chains of a part, Bredt's circulation in a cell, the shear centre
// and warping constant from the warping integrals, and the interpolation of
// a stored distribution.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqb_fixture.h"
#include "quorextr/thinwalled/dwqbflow.h"
#include "quorextr/thinwalled/dwqbpoint.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

const DWQB_Result_Rec &Result(int line_id)
{
    const DWQB_Line_Rec *l = DWQB_Find_Line(line_id);
    EXPECT_NE(l, nullptr);
    EXPECT_NE(l->result, nullptr);
    return *l->result;
}

TEST(DwqbFlow, StoredDistributionIsTheQuinticThroughSixPoints)
{
    // ends 2 and 6, deviations at −0.6, −0.2, 0.2, 0.6
    const double q[6] = {2, 6, 0.5, -1, 0.25, 3};
    const struct {
        double x, value;
    } cases[] = {{-1, 2},
                 {1, 6},
                 {-0.6, 2 + 0.2 * 4 + 0.5},
                 {-0.2, 2 + 0.4 * 4 - 1},
                 {0.2, 2 + 0.6 * 4 + 0.25},
                 {0.6, 2 + 0.8 * 4 + 3}};
    for (const auto &c : cases) EXPECT_NEAR(DWQB_Flow_Value(q, c.x), c.value, 1e-12) << c.x;
    // without deviations the distribution is the straight line
    const double lin[6] = {2, 6, 0, 0, 0, 0};
    EXPECT_NEAR(DWQB_Flow_Value(lin, 0.3), 2 + 0.65 * 4, 1e-12);
}

TEST(DwqbFlow, OpenShearFlowsOfAnISection)
{
    // I section b = 20, h = 30, t_f = 1.5, t_w = 1 on its centre lines:
    // I_y = 2·20·1.5·15² + 1·30³/12 = 15750, I_z = 2·1.5·20³/12 = 2000.
    // Flow of V_z = 1: |q| = S_y/I_y, 0 at the flange tips, b/2·t_f·h/2 = 225
    // where a flange half meets the web, 2·225 + 1·15·7.5 = 562.5 in the
    // middle of the web. Flow of V_y = 1: |q| = t_f·(b/2)²/2/I_z at the web.
    dwqb_fixture::Build(dwqb_fixture::I_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    const double Iy = 15750, Iz = 2000;
    for (int flange : {1, 2, 3, 4}) {
        const DWQB_Result_Rec &r = Result(flange);
        // lines 1 and 3 run from the tip to the web, 2 and 4 from the web
        const bool to_web = flange % 2 == 1;
        EXPECT_NEAR(to_web ? r.q2[0] : r.q2[1], 0, 1e-12) << flange;
        EXPECT_NEAR(std::fabs(to_web ? r.q2[1] : r.q2[0]), 225 / Iy, 1e-12) << flange;
        EXPECT_NEAR(std::fabs(to_web ? r.q1[1] : r.q1[0]), 1.5 * 100 / 2 / Iz, 1e-12) << flange;
    }
    const DWQB_Result_Rec &web = Result(5);
    EXPECT_NEAR(std::fabs(DWQB_Flow_Value(web.q2, 0)), 562.5 / Iy, 1e-12);
    EXPECT_NEAR(std::fabs(web.q2[0]), 450 / Iy, 1e-12);
    EXPECT_NEAR(std::fabs(web.q2[1]), 450 / Iy, 1e-12);
    // the flows of a unit shear force carry exactly that force: along z
    // (position 38) only the web, ∫S dz/I_y = (450·30 + 2250)/15750 = 1;
    // along y (position 35) only the flanges
    const double *R = DWQB_Result_Section()->sums;
    EXPECT_NEAR(std::fabs(R[38]), 1, 1e-12);
    EXPECT_NEAR(std::fabs(R[35]), 1, 1e-12);
    EXPECT_NEAR(R[36], 0, 1e-12);
    EXPECT_NEAR(R[37], 0, 1e-12);
    // no cells, no circulation
    EXPECT_EQ(DWQB_Flow_Results()->cells, 0);
    EXPECT_EQ(web.qT_a, 0);
}

TEST(DwqbFlow, BredtCirculationOfATube)
{
    // rectangular tube 20 × 10, t = 1 on the centre lines: A_m = 200,
    // ∮ds/t = 60; per unit rate of twist the circulation is
    // ψ = 2·A_m/∮ds/t = 6.667 and the cell's part of I_T is 4·A_m²/∮ds/t =
    // 2666.67; with the open part 60·1³/3 = 20, I_T = 2686.67 and the flow
    // per unit torsion moment is ψ/I_T
    dwqb_fixture::Build(dwqb_fixture::Tube_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    const double psi = 400.0 / 60, Jc = 4 * 200.0 * 200 / 60, IT = Jc + 20;
    EXPECT_EQ(DWQB_Flow_Results()->cells, 1);
    EXPECT_NEAR(DWQB_Result_Section()->sums[46], Jc, 1e-9);
    EXPECT_NEAR(DWQB_Flow_Results()->I_T, IT, 1e-9);
    for (int id = 1; id <= 4; ++id) {
        const DWQB_Result_Rec &r = Result(id);
        EXPECT_NEAR(std::fabs(r.qT_a), psi / IT, 1e-12) << id;
        EXPECT_NEAR(std::fabs(r.qT_b), psi, 1e-12) << id;
    }
    // all four lines circulate the same way: equal signs
    EXPECT_GT(Result(1).qT_a * Result(3).qT_a, 0);
    // with the cell closed, V_z = 1 on the doubly symmetric tube gives no
    // flow in the middle of the horizontal plates (their static moment
    // about y is antisymmetric about it)
    EXPECT_NEAR(DWQB_Flow_Value(Result(1).q2, 0), 0, 1e-12);
}

TEST(DwqbFlow, ShearCentreAndWarpingOfAChannel)
{
    // channel b = 10, h = 20, t = 1 on its centre lines: e = 3·b²/(6·b + h)
    // = 3.75 behind the web, I_ω = t·b³·h²/12·(3·b + 2·h)/(6·b + h) =
    // 29166.7; the warping ordinate about the shear centre is antisymmetric,
    // ω at the flange tips ±(b − e)·h/2 = ±62.5
    dwqb_fixture::Build(dwqb_fixture::Channel_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    const double *W = DWQB_Flow_Results()->warping;
    EXPECT_NEAR(W[0], -3.75, 1e-9);
    EXPECT_NEAR(W[1], 0, 1e-9);
    EXPECT_NEAR(W[4], 1000.0 * 400 / 12 * 70 / 80, 1e-6);
    EXPECT_NEAR(W[2], -62.5, 1e-9);
    EXPECT_NEAR(W[3], 62.5, 1e-9);
    // the warping shear flows are self-equilibrated: no force resultant
    const double *R = DWQB_Result_Section()->sums;
    EXPECT_NEAR(R[39], 0, 1e-12);
    EXPECT_NEAR(R[40], 0, 1e-12);
    // a single straight plate does not warp
    dwqb_fixture::Build({{1, 0, 3}, {2, 16, 3}}, {{1, 1, 2, 1}}, DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_EQ(DWQB_Flow_Results()->warping[4], 0);
}

} // namespace

namespace {

// Channel h = 20, b = 10 on its centre lines, web t_w = 1 on the z axis,
// flanges towards +y tapering from t = 1.4 at the web to 0.6 at the tip.
void Build_Tapered_Channel(int options)
{
    DWQB_Reset_Model();
    DWQB_Add_Node(1, 10, 10);
    DWQB_Add_Node(2, 0, 10);
    DWQB_Add_Node(3, 0, -10);
    DWQB_Add_Node(4, 10, -10);
    DWQB_Line_Input_Rec top{0.6, 1.4, 0, {}}, web{1, 1, 0, {}}, bottom{1.4, 0.6, 0, {}};
    DWQB_Add_Line(1, 0, 1, 2, &top);
    DWQB_Add_Line(2, 0, 2, 3, &web);
    DWQB_Add_Line(3, 0, 3, 4, &bottom);
    dwqb_compact_table.options = options;
}

TEST(DwqbFlow, TaperedFlangesMoveTheShearCentre)
{
    // V_z = 1: the flange flow q(u) = (h/2)/I_y·∫t du from the tip; the
    // flange force ∫q du = (h/2)/I_y·b²·(2·t_tip + t_root)/6 acts at h/2
    // on both flanges, so e = h²/(2·I_y)·b²·(2·t_tip + t_root)/6 behind the
    // web, with I_y = 2·(h/2)²·b·t_m + t_w·h³/12 = 2000 + 666.67:
    // e = 400/5333.33·100·2.6/6 = 3.25. With the mean thickness of the
    // flanges, as the plain way takes it, e = 3·b²/(6·b + h) = 3.75.
    Build_Tapered_Channel(DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_NEAR(dwqb_section_values.y_M, -3.25, 1e-9);
    EXPECT_NEAR(dwqb_section_values.z_M, 0, 1e-9);
    // the flows close: none at the free tip of the last flange
    EXPECT_NEAR(Result(3).q2[1], 0, 1e-12);
    EXPECT_NEAR(Result(3).q1[1], 0, 1e-12);
    Build_Tapered_Channel(0);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_NEAR(dwqb_section_values.y_M, -3.75, 1e-9);
}

} // namespace

namespace {

TEST(DwqbFlow, ExtremeFlowsAndShearFactorsOfTheSectionValues)
{
    // I section of the fixture on its centre lines (I_y = 15750, I_z = 2000).
    // The flows run positive from node a to node b; the fields hold the
    // negated extremes over both unit shear forces: q_min = −(largest flow),
    // q_max = −(smallest flow), and the same for the stresses q/t.
    // Largest flow: V_y where a flange half meets the web, t_f·(b/2)²/2/I_z =
    // 0.0375; smallest: V_z in the flanges that run against it, −225/I_y.
    // Largest stress: V_z in the middle of the web, 562.5/I_y/t_w (the
    // flange's 0.0375/1.5 = 0.025 is smaller); smallest: −225/I_y/t_f.
    dwqb_fixture::Build(dwqb_fixture::I_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    EXPECT_NEAR(v.q_min, -0.0375, 1e-12);
    EXPECT_NEAR(v.q_max, 225 / 15750.0, 1e-12);
    EXPECT_NEAR(v.tau_min, -562.5 / 15750, 1e-12);
    EXPECT_NEAR(v.tau_max, 225 / 15750.0 / 1.5, 1e-12);
    // κ_z = A·∫q_z²/t ds: web ∫(S/I_y)² dz/t_w with S(z) = 450 + (225 − z²)/2,
    // flanges 4·∫(1.5·u·15/I_y)²/1.5 du over u = 0 .. 10, A = 90
    double web = 0;
    for (int i = 0; i < 30000; ++i) {
        const double z = -15 + (i + 0.5) * 0.001, S = 450 + (225 - z * z) / 2;
        web += S * S * 0.001;
    }
    const double flanges = 4 * 22.5 * 22.5 / 1.5 * 1000 / 3;
    EXPECT_NEAR(v.kappa_z, 90 * (web + flanges) / (15750.0 * 15750), 1e-6);
    // tube: every plate carries the Bredt circulation ψ/I_T per unit torque,
    // with t = 1 also per thickness
    dwqb_fixture::Build(dwqb_fixture::Tube_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    const double qT = 400.0 / 60 / (4 * 200.0 * 200 / 60 + 20);
    EXPECT_NEAR(std::fabs(v.qT_min), qT, 1e-12);
    EXPECT_NEAR(std::fabs(v.qT_max), qT, 1e-12);
}

} // namespace

namespace {

TEST(DwqbFlow, ThinTubeOfTwoArcsUnderShear)
{
    // CHS on its mid-line circle r_m from two half circles: V = 1 gives the
    // flow q(θ) = sin θ/(π·r_m) from the point where it vanishes, so
    // τ_max = 1/(π·r_m·t) = 2/A at the neutral axis, and the shear
    // deformation factor A·∮q²/t ds = 2
    const double rm = (21.91 - 1.0) / 2, t = 1.0;
    dwqb_fixture::Build_Two_Arc_Tube(rm, t);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    const double q_max = 1 / (M_PI * rm);
    EXPECT_NEAR(v.tau_max, q_max / t, 1e-9 * q_max);
    // (integrated over the stored quintic, which follows the sine to 1e-3)
    EXPECT_NEAR(v.kappa_y, 2, 2e-3);
    EXPECT_NEAR(v.kappa_z, 2, 2e-3);
    // at the ends of each half circle (z = 0) the flow of V_z is the largest,
    // in their middle (y = 0) that of V_y, there taken from the quintic
    for (int id : {1, 2}) {
        const DWQB_Line_Rec *l = DWQB_Find_Line(id);
        double end[5], mid[5], quarter[5];
        ASSERT_EQ(1, DWQB_Line_Shear_Values(l, 0, end, 1, 0, 0));
        ASSERT_EQ(1, DWQB_Line_Shear_Values(l, 0, mid, 0, 0, 0));
        ASSERT_EQ(1, DWQB_Line_Shear_Values(l, 0, quarter, 0.5, 0, 0));
        EXPECT_NEAR(std::fabs(end[1]), q_max, 1e-9 * q_max) << id;
        EXPECT_NEAR(end[0], 0, 1e-9 * q_max) << id;
        EXPECT_NEAR(std::fabs(mid[0]), q_max, 1e-3 * q_max) << id;
        EXPECT_NEAR(std::fabs(quarter[1]), q_max * std::sin(M_PI / 4), 1e-3 * q_max) << id;
    }
}

} // namespace

namespace {

TEST(DwqbFlow, GivenValuesKeepThePlainLineValues)
{
    // with a warping constant given by the caller the plain way scales the
    // ordinates to it (ω·√(I_ω,given/I_ω)); the values at points then stay
    // those of the plain way, which follow the given value: at the channel's
    // flange tip ω/I_ω = 62.5·√2/(2·29166.7)
    dwqb_fixture::Build(dwqb_fixture::Channel_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_EQ(DWQB_Flows_In_Use(), 1);
    const double Iw = 1000.0 * 400 / 12 * 70 / 80;
    dwqb_fixture::Build(dwqb_fixture::Channel_Shape(), DWQB_OPT_TOPOLOGY | DWQB_OPT_GIVEN_IW);
    dwqb_section_values.I_omega = 2 * Iw;
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_EQ(DWQB_Flows_In_Use(), 0);
    EXPECT_NEAR(dwqb_section_values.I_omega, 2 * Iw, 1e-6);
    double w[5];
    ASSERT_EQ(1, DWQB_Line_Warping_Values(DWQB_Find_Line(1), 2, w, -1, 0, 0, 1));
    EXPECT_NEAR(std::fabs(w[0]), 62.5 * std::sqrt(2.0) / (2 * Iw), 1e-9);
}

} // namespace

namespace {

TEST(DwqbFlow, SeparatePartsWarpAboutTheirCommonShearCentre)
{
    // two channels b = 10, h = 20, t = 1, open towards +y, the second 30
    // lower: both twist about the common shear centre (−3.75, −15), each with
    // its own constant. Each channel's own ordinate about its shear centre
    // is ±62.5 at the flange tips; moving the pole by Δz = ∓15 adds
    // −Δz·(y − ȳ) with ȳ = 2.5 the centroid of the channel's centre lines:
    // at the tips (y = 10) ω_M = ±62.5 ∓ 112.5
    dwqb_fixture::Build(dwqb_fixture::Two_Channels_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    ASSERT_NEAR(v.y_M, -3.75, 1e-9);
    ASSERT_NEAR(v.z_M, -15, 1e-9);
    const struct {
        int line;
        double x, omega;
    } tips[] = {{1, -1, -175}, {3, 1, -50}, {4, -1, 50}, {6, 1, 175}, {3, -1, 0}, {4, 1, 0}};
    for (const auto &c : tips) {
        const DWQB_Line_Rec *l = DWQB_Find_Line(c.line);
        double y, z;
        DWQB_Axis_Point_At(&l->axis, c.x, &y, &z);
        // the stored ordinate refers to the origin: ω_M = ω_0 − z·y_M + y·z_M
        EXPECT_NEAR(DWQB_Flow_Warping_At(l, c.x) - z * v.y_M + y * v.z_M, c.omega, 1e-9) << c.line;
    }
}

} // namespace

namespace {

TEST(DwqbFlow, SeparatePartsTakeShearCentreAndPointValuesFromTheFlows)
{
    // two tapered channels as above (e = 3.25 each from the flange flows),
    // the second 30 lower, no line joining them: each takes half of either
    // shear force, so the common shear centre is at e = 3.25 behind the webs
    // (the mean flange thickness would give 3.75) and midway in z
    DWQB_Reset_Model();
    for (int k = 0; k < 2; ++k) {
        const double dz = -30.0 * k;
        const int n = 4 * k;
        DWQB_Add_Node(n + 1, 10, 10 + dz);
        DWQB_Add_Node(n + 2, 0, 10 + dz);
        DWQB_Add_Node(n + 3, 0, -10 + dz);
        DWQB_Add_Node(n + 4, 10, -10 + dz);
        DWQB_Line_Input_Rec top{0.6, 1.4, 0, {}}, web{1, 1, 0, {}}, bottom{1.4, 0.6, 0, {}};
        DWQB_Add_Line(3 * k + 1, 0, n + 1, n + 2, &top);
        DWQB_Add_Line(3 * k + 2, 0, n + 2, n + 3, &web);
        DWQB_Add_Line(3 * k + 3, 0, n + 3, n + 4, &bottom);
    }
    dwqb_compact_table.options = DWQB_OPT_TOPOLOGY;
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    EXPECT_NEAR(v.y_M, -3.25, 1e-9);
    EXPECT_NEAR(v.z_M, -15, 1e-9);
    // one channel alone: the flows' resultants pass through its own shear
    // centre, as the warping sums give it
    Build_Tapered_Channel(DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    double y_M = 0, z_M = 0;
    ASSERT_EQ(DWQB_Flow_Shear_Centre(DWQB_Result_Section(), &y_M, &z_M), 1);
    EXPECT_NEAR(y_M, -3.25, 1e-9);
    EXPECT_NEAR(z_M, 0, 1e-9);

    // two equal channels b = 10, h = 20, t = 1: the point values come from
    // the flows. Web middle under V_z = 1: half of it per channel,
    // q = 0.5·S/I_y,c with S = b·t·h/2 + t·(h/2)²/2 = 100 + 50 and
    // I_y,c = t·h³/12 + 2·b·t·(h/2)² = 666.67 + 2000 → q = 0.028125; the
    // torsion factor of the point t/I_T = 1/(80/3).
    dwqb_fixture::Build(dwqb_fixture::Two_Channels_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_EQ(DWQB_Flows_In_Use(), 1);
    double q[5];
    for (int line : {2, 5}) {
        ASSERT_EQ(DWQB_Line_Shear_Values(DWQB_Find_Line(line), 0, q, 0, 0, 1), 1);
        EXPECT_NEAR(std::fabs(q[1]), 0.5 * 150 / (2000 + 20.0 * 20 * 20 / 12), 1e-9) << line;
        EXPECT_NEAR(q[0], 0, 1e-9) << line;
        EXPECT_NEAR(q[3], 3.0 / 80, 1e-9) << line;
    }
    // the warping ordinate at the tips about the common shear centre, as
    // worked out above for the stored ordinates: ∓175 on the outer flanges,
    // ∓50 on the inner ones
    const struct {
        int line;
        double x, omega;
    } tips[] = {{1, -1, -175}, {3, 1, -50}, {4, -1, 50}, {6, 1, 175}};
    for (const auto &c : tips) {
        double w[5];
        ASSERT_EQ(DWQB_Line_Warping_Values(DWQB_Find_Line(c.line), 0, w, c.x, v.y_M, v.z_M, 0), 1);
        EXPECT_NEAR(w[0], c.omega, 1e-9) << c.line;
    }
}

} // namespace
