// Bolt group forces by the elastic polar-moment method and the material
// factor epsilon of EN 1993-1-1 table 5.2.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "output/olidoc.h"
#include "stahl_ec3/sections/boltgroup.h"
#include "testutil.h"

namespace {

// Four bolts at (±50, ±40) mm.
const double Y4[4] = {-50, 50, -50, 50};
const double Z4[4] = {-40, -40, 40, 40};

template <class F>
std::string captured(F f)
{
    testutil::Doc_Capture doc;
    Doc_End_Paragraph(nullptr);
    f(doc.stream());
    return doc.text();
}

} // namespace

TEST(BoltGroup, CentroidAndSecondMoments)
{
    double y_c, z_c, W, S_zz, S_yy, S_p;
    const double w[4] = {2, 1, 1, 0};
    Xsect_Calc_Point_Centroid(4, Y4, Z4, w, &y_c, &z_c, &W, &S_zz, &S_yy, &S_p, 0, 0, 0);
    // W = 4; y_c = (2·-50 + 50 - 50)/4 = -25; z_c = (2·-40 - 40 + 40)/4 = -20.
    EXPECT_DOUBLE_EQ(4.0, W);
    EXPECT_DOUBLE_EQ(-25.0, y_c);
    EXPECT_DOUBLE_EQ(-20.0, z_c);
    // S_yy = 2·25² + 75² + 25² = 7500; S_zz = 2·20² + 20² + 60² = 4800.
    EXPECT_DOUBLE_EQ(7500.0, S_yy);
    EXPECT_DOUBLE_EQ(4800.0, S_zz);
    EXPECT_DOUBLE_EQ(12300.0, S_p);
    // About the origin and about (10, 0), without weights.
    Xsect_Calc_Point_Centroid(4, Y4, Z4, nullptr, nullptr, nullptr, nullptr, &S_zz, &S_yy, nullptr, 1, 0, 0);
    EXPECT_DOUBLE_EQ(4 * 2500.0, S_yy);
    EXPECT_DOUBLE_EQ(4 * 1600.0, S_zz);
    Xsect_Calc_Point_Centroid(4, Y4, Z4, nullptr, nullptr, nullptr, nullptr, nullptr, &S_yy, nullptr, 2, 10,
                              0);
    EXPECT_DOUBLE_EQ(2 * 3600.0 + 2 * 1600.0, S_yy);
    // Weights summing to no more than 0.001: the plain weighted sums.
    const double tiny[2] = {0.0001, 0.0002}, y2[2] = {10, 20}, z2[2] = {0, 0};
    Xsect_Calc_Point_Centroid(2, y2, z2, tiny, &y_c, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
    EXPECT_NEAR(0.0001 * 10 + 0.0002 * 20, y_c, 1e-15);
    Xsect_Calc_Point_Centroid(0, Y4, Z4, nullptr, &y_c, nullptr, &W, nullptr, nullptr, nullptr, 0, 0, 0);
    EXPECT_EQ(0.0, y_c);
    EXPECT_EQ(0.0, W);
}

TEST(BoltGroup, EccentricShearOnFourBolts)
{
    // V_z = 100 kN at y_F = 100 mm: A' = 4, I_p' = 4·(50² + 40²) = 16400 mm²,
    // M' = 100 kN·0.1 m = 10 kNm. Outer bolts: T_z = 25 + 10e6·50/16400 N
    // = 25 + 30.49 kN, T_y = ∓10e6·40/16400 N = ∓24.39 kN; max T = 60.61 kN.
    const double T_z = 25000 + 1e7 * 50 / 16400, T_y = 1e7 * 40 / 16400, T = std::hypot(T_z, T_y);
    double result = 0;
    std::string text = captured([&](FILE *doc) {
        result = Xsect_Calc_Bolt_Group_Forces(4, Y4, Z4, nullptr, 0, 100000, 0, 100, 0, -1, 0, nullptr,
                                              nullptr, nullptr, doc, 1);
    });
    EXPECT_NEAR(T, result, 1e-6);
    EXPECT_NEAR(60611.7, result, 0.1);
    EXPECT_EQ(
        "Schwerpunktskoordinaten  y╬\\s╬r' = 0.0 mm,  z╬\\s╬r' = 0.0 mm\n"
        "Querschnittsfläche  A' = n╬\\x╬r╬/.╬rn╬\\z╬r = 4,  polares Trägheitsmoment I╬\\p╬r' = ▓y╬\\i╬r'² + "
        "▓z╬\\i╬r'² = 164.00 cm²\n"
        "Schnittgrößen im Schwerpunkt  V╬\\y╬r' = 0.0 kN,  V╬\\z╬r' = 100.0 kN,  M╬\\x╬r' = 10.00 kNm\n"
        "Beanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'╬/.╬rz╬\\i╬r',  T╬\\z,i╬r╬r = "
        "V╬\\z╬r'/A' + "
        "M╬\\x╬r'/I╬\\p╬r'╬/.╬ry╬\\i╬r',  T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n"
        "Maximale Beanspruchung  max T╬\\i╬r = T╬\\2╬r = 60.61 kN  bei 4 Schrauben\n",
        text);
    // The second bolt (50, -40) asked for by itself.
    double ty = 0, tz = 0;
    text = captured([&](FILE *doc) {
        result = Xsect_Calc_Bolt_Group_Forces(4, Y4, Z4, nullptr, 0, 100000, 0, 100, 0, 1, 0, &ty, &tz,
                                              nullptr, doc, 0);
    });
    EXPECT_NEAR(T_y, ty, 1e-6);
    EXPECT_NEAR(T_z, tz, 1e-6);
    EXPECT_NEAR(T, result, 1e-6);
    EXPECT_EQ(
        "Punkt 2: ╬ty╬\\2╬r' = 50.0 mm ╬tz╬\\2╬r' = -40.0 mm ╬tT╬\\y,2╬r = 24.39 kN ╬tT╬\\z,2╬r = 55.49 kN "
        "╬tT╬\\2╬r = 60.61 kN\n",
        text);
}

// Every bolt's components in one call: the same four bolts under V_z = 100 kN at y_F = 100 mm
// give T_z = 25 kN ± 30.49 kN (the right column adds) and T_y = ±24.39 kN (the lower row
// +, M' z'/I_p' with z' = -40), each as the call for one bolt gives it, bit for bit; without a
// load every component is 0.
TEST(BoltGroup, AllBoltsAtOnceAsOneBoltACall)
{
    const double T_z = 1e7 * 50 / 16400, T_y = 1e7 * 40 / 16400;
    const double hand_y[4] = {T_y, T_y, -T_y, -T_y},
                 hand_z[4] = {25000 - T_z, 25000 + T_z, 25000 - T_z, 25000 + T_z};
    double ty[4], tz[4], t[4];
    Xsect_Calc_Bolt_Group_Components(4, Y4, Z4, nullptr, 0, 100000, 0, 100, 0, 0, ty, tz, t);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(hand_y[k], ty[k], 1e-6) << k;
        EXPECT_NEAR(hand_z[k], tz[k], 1e-6) << k;
        double one_y = 0, one_z = 0;
        const double one = Xsect_Calc_Bolt_Group_Forces(4, Y4, Z4, nullptr, 0, 100000, 0, 100, 0, k, 0,
                                                        &one_y, &one_z, nullptr, nullptr, 0);
        EXPECT_EQ(one_y, ty[k]) << k;
        EXPECT_EQ(one_z, tz[k]) << k;
        EXPECT_EQ(one, t[k]) << k;
    }
    Xsect_Calc_Bolt_Group_Components(4, Y4, Z4, nullptr, 0.0005, 0, 0, 0, 0, 0, ty, tz, t);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(0.0, ty[k] + tz[k] + t[k]) << k;
}

TEST(BoltGroup, MomentOnlyRowRuleAndWeights)
{
    // Only M_x = 1 kNm about the centroid: T = M·r/I_p with r = √(50² + 40²).
    EXPECT_NEAR(1e6 * std::hypot(50.0, 40.0) / 16400,
                Xsect_Calc_Bolt_Group_Forces(4, Y4, Z4, nullptr, 0, 0, 1e6, 0, 0, -1, 0, nullptr, nullptr,
                                             nullptr, nullptr, 0),
                1e-6);
    // Two bolts in a row along y, rule 1: I_p' = Σy'² = 5000 mm², the moment
    // adds only to T_z = M·y'/I_p' = 1e6·50/5000 N; T_y = V_y/2.
    const double y2[2] = {-50, 50}, z2[2] = {0, 0};
    double ty, tz;
    EXPECT_NEAR(std::hypot(5000.0, 10000.0),
                Xsect_Calc_Bolt_Group_Forces(2, y2, z2, nullptr, 10000, 0, 1e6, 0, 0, 1, 1, &ty, &tz, nullptr,
                                             nullptr, 0),
                1e-6);
    EXPECT_DOUBLE_EQ(5000.0, ty);
    EXPECT_DOUBLE_EQ(10000.0, tz);
    // Weights (share factors): bolt i carries w_i·V/Σw.
    const double w[2] = {1.5, 0.5};
    EXPECT_NEAR(
        0.5 * 8000 / 2.0,
        Xsect_Calc_Bolt_Group_Forces(2, y2, z2, w, 0, 8000, 0, -25, 0, 1, 0, &ty, &tz, nullptr, nullptr, 0),
        1e-9); // the load acts at the weighted centroid y = -25
    // Nothing to carry, or no bolts.
    EXPECT_EQ(0.0, Xsect_Calc_Bolt_Group_Forces(4, Y4, Z4, nullptr, 0.0005, 0, 0, 0, 0, -1, 0, nullptr,
                                                nullptr, nullptr, nullptr, 0));
    EXPECT_EQ(0.0, Xsect_Calc_Bolt_Group_Forces(0, Y4, Z4, nullptr, 1000, 0, 0, 0, 0, -1, 0, nullptr, nullptr,
                                                nullptr, nullptr, 0));
}

TEST(BoltGroup, SingleBoltCannotCarryTheEccentricity)
{
    // One bolt, V_z = 10 kN at 100 mm: I_p' = 0, M' = 1 kNm is not carried;
    // the bolt takes the shear alone and the rest moment is M_x - M'.
    const double y1[1] = {0}, z1[1] = {0};
    double rest = 0, result = 0;
    std::string text = captured([&](FILE *doc) {
        result = Xsect_Calc_Bolt_Group_Forces(1, y1, z1, nullptr, 0, 10000, 0, 100, 0, -1, 0, nullptr,
                                              nullptr, &rest, doc, 0);
    });
    EXPECT_DOUBLE_EQ(10000.0, result);
    EXPECT_DOUBLE_EQ(-1e6, rest);
    // Every bolt at once gives the same force and the same moment not carried, bit for bit; a
    // group with a polar moment of inertia carries it all (no rest).
    double ty[4], tz[4], t[4], rests[4];
    Xsect_Calc_Bolt_Group_Components(1, y1, z1, nullptr, 0, 10000, 0, 100, 0, 0, ty, tz, t, rests);
    EXPECT_EQ(result, t[0]);
    EXPECT_EQ(rest, rests[0]);
    Xsect_Calc_Bolt_Group_Components(4, Y4, Z4, nullptr, 0, 10000, 0, 100, 0, 0, ty, tz, t, rests);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(0.0, rests[k]) << k;
    EXPECT_TRUE(testutil::Contains(
        text, "Maximale Beanspruchung  max T╬\\i╬r = T╬\\1╬r = 10.00 kN  bei 1 Schrauben\n"));
    EXPECT_TRUE(testutil::Contains(
        text, "I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = -1.00 kNm kann nicht aufgenommen "
              "werden (n╬\\x╬r╬/.╬rn╬\\z╬r < 2) !"))
        << text;
}

// One bolt under a moment alone (M_x = 1 kNm, no shear): no direct force
// (V/A = 0) and I_p' = 0, so the moment is not carried either; the largest
// force max T_i = 0 cannot be determined. The failure is filed once with the
// text of the printed line, whether the group's lines are printed or not.
TEST(BoltGroup, NoLargestForceIsFiledWithOrWithoutReport)
{
    const double y1[1] = {0}, z1[1] = {0};
    const std::string record = "Maximale Beanspruchung nicht ermittelbar";
    for (const bool printing : {false, true}) {
        SCOPED_TRACE(printing ? "printed" : "silent");
        double result = -1.0;
        const testutil::Filed_Run run = testutil::Run_Filed(
            [&](FILE *doc) {
                result = Xsect_Calc_Bolt_Group_Forces(1, y1, z1, nullptr, 0, 0, 1e6, 0, 0, -1, 0, nullptr,
                                                      nullptr, nullptr, doc, 0);
            },
            printing);
        EXPECT_EQ(result, 0.0);
        EXPECT_EQ(testutil::Record_Count(run.records, DIAG_CALC_ERROR, record), 1);
        if (printing) {
            EXPECT_EQ(testutil::Plain_Line_With(run.text, record), record) << run.text;
        }
    }
    // A single bolt's force (a point asked for) is no largest force: nothing
    // is filed. The lone bolt at the group's centre takes no force from the
    // moment.
    double ty = 0, tz = 0;
    const testutil::Filed_Run point = testutil::Run_Filed(
        [&](FILE *doc) {
            EXPECT_EQ(Xsect_Calc_Bolt_Group_Forces(1, y1, z1, nullptr, 0, 0, 1e6, 0, 0, 0, 0, &ty, &tz,
                                                   nullptr, doc, 0),
                      0.0);
        },
        false);
    EXPECT_EQ(testutil::Record_Count(point.records, DIAG_CALC_ERROR, record), 0);
}

TEST(BoltGroup, Epsilon)
{
    const struct {
        double f_y, E, eps;
        const char *text;
    } cases[] = {
        {355, 210000, std::sqrt(235.0 / 355), "¥ = (235/355)╬/0.5╬r = 0.814\n"},
        {235, 0, 1.0, "¥ = (235/235)╬/0.5╬r = 1.000\n"},
        // ε = (235/355 · 200000/210000)^0.5 = 0.794
        {355, 200000, std::sqrt(235.0 / 355 * 200000 / 210000),
         "¥ = (235/355╬/.╬r200000/210000)╬/0.5╬r = 0.794\n"},
        {2400, 200000, std::sqrt(235.0 / 2400 * 200000 / 210000), "¥ = (200000/210000)╬/0.5╬r = 0.305\n"},
    };
    for (const auto &c : cases) {
        double eps = 0;
        std::string text = captured([&](FILE *doc) { eps = Xsect_Calc_Epsilon(c.f_y, c.E, doc); });
        EXPECT_NEAR(c.eps, eps, 1e-12) << c.f_y;
        EXPECT_EQ(c.text, text) << c.f_y;
    }
    std::string text = captured([&](FILE *doc) { EXPECT_EQ(0.0, Xsect_Calc_Epsilon(0.0005, 210000, doc)); });
    EXPECT_EQ("", text);
    EXPECT_EQ(0.0, Xsect_Calc_Epsilon(NAN, 210000, nullptr));
}
