// Reinforcement design: the factor on the scalable bars of a reinforced
// concrete rectangle whose ultimate moment equals the design moment, against
// the parabola-rectangle hand calculation (EN 1992-1-1 3.1.7).
#include <gtest/gtest.h>

#include <cmath>

#include "quorextr/solid/soliddes.h"
#include "solid_fixture.h"

using namespace solid_test;

namespace {

// C30/37 (f_cd 17500, eps_c2 -2, eps_cu -3.5), BSt 500 S (f_yd 500000), b 0.3, d 0.45.
// M_Rd(A_s) = A_s f_yd (d - k_a x), x = A_s f_yd / (alpha f_cd b), alpha = 1 - eta/3, eta = 2/3.5.
double Hand_Moment(double As)
{
    const double b = 0.3, d = 0.45, fcd = 17500.0, fyd = 500000.0, eta = 2.0 / 3.5;
    const double alpha = 1.0 - eta / 3.0;
    const double ka = 1.0 - (eta * eta * 5.0 / 12.0 + (1.0 - eta * eta) / 2.0) / alpha;
    const double x = As * fyd / (alpha * fcd * b);
    return As * fyd * (d - ka * x);
}

struct RC_Section {
    Solid_Section_Rec *s;
    RC_Section()
    {
        Solid_Material_Rec *c = Predefined("C30/37");
        Solid_Material_Rec *st = Predefined("BSt 500 S");
        s = Section_With(c);
        EXPECT_EQ(Solid_Add_Material(s, st), 1);
        Add_Rectangle(s, c, 0.3, 0.5);
        Add_Bar(s, st, 0.0, -0.2, 0.002)->option = 1; // scalable reinforcement
    }
    ~RC_Section() { Solid_Free_Section(s); }
};

TEST(SolidDesign, FactorOfTheBarsForADesignMoment)
{
    RC_Section rc;
    // A_s = 0.0018 (factor 0.9): x = 0.2118, eps_s = 3.94 per mille (yielded, below 5).
    const double MEd = Hand_Moment(0.0018);
    const Solid_Forces_Rec T = {0.0, -MEd, 0.0, 0.0};
    const Solid_Design_Rec design = {0.0, 3.0, 0.002, 1.0};
    Solid_Design_Result_Rec r{};
    ASSERT_EQ(Solid_Design_Reinforcement(rc.s, &T, &design, nullptr, &r), 1);
    EXPECT_EQ(r.design_status, 0);
    EXPECT_NEAR(r.factor, 0.9, 0.005 * 0.9);
    EXPECT_NEAR(r.ult.forces.My, -MEd, 0.005 * MEd);
}

TEST(SolidDesign, BoundsGovern)
{
    RC_Section rc;
    Solid_Design_Result_Rec r{};
    // Even three times the bars carry less than 3 x 352 kNm: status 2 at the highest factor.
    const Solid_Forces_Rec big = {0.0, -3.0 * Hand_Moment(0.002), 0.0, 0.0};
    const Solid_Design_Rec d1 = {0.0, 1.5, 0.002, 1.0};
    ASSERT_EQ(Solid_Design_Reinforcement(rc.s, &big, &d1, nullptr, &r), 1);
    EXPECT_EQ(r.design_status, 2);
    EXPECT_EQ(r.factor, 1.5);
    // A small moment that the lowest factor 1.0 already carries: status 1.
    const Solid_Forces_Rec small = {0.0, -0.5 * Hand_Moment(0.002), 0.0, 0.0};
    const Solid_Design_Rec d2 = {1.0, 2.0, 0.002, 1.0};
    ASSERT_EQ(Solid_Design_Reinforcement(rc.s, &small, &d2, nullptr, &r), 1);
    EXPECT_EQ(r.design_status, 1);
    EXPECT_NEAR(r.factor, 1.0, 0.002);
    // Safety from the steel strain: 1.5 per mille gives 2.1 - 1.5 * 7/60 = 1.925.
    const Solid_Strain_Plane_Rec p = {3 * M_PI / 2, 0.0, 7.5, 0.0}; // eps = -7.5 z: 1.5 at the bar (z = -0.2)
    double g = 0.0;
    ASSERT_EQ(Solid_Strain_Safety_Factor(rc.s, &p, 0.0, &g, nullptr), 1);
    EXPECT_NEAR(g, 2.1 - 1.5 * 7.0 / 60.0, 1e-12);
}

TEST(SolidDesign, FactorColumnOfTheJacobianIsTheDerivativeInLnX)
{
    RC_Section rc;
    // Bounds 0.1 .. 3 set by a design run; then the callback at x3 = ln 0.9.
    const Solid_Forces_Rec T = {0.0, -Hand_Moment(0.0018), 0.0, 0.0};
    const Solid_Design_Rec design = {0.1, 3.0, 0.002, 1.0};
    Solid_Design_Result_Rec r{};
    ASSERT_EQ(Solid_Design_Reinforcement(rc.s, &T, &design, nullptr, &r), 1);
    double target[4] = {0.0, -1.0, 0.0, 0.0};
    Solid_Solver_State_Rec &S = solid_solver_state;
    S.section = rc.s;
    S.target = target;
    S.tol2 = 0.0;
    for (double &v : S.scales) v = 1.0;
    S.ref_y = S.ref_z = 0.0;
    solid_design_safety_factor = 1.0;
    const double x[4] = {-r.ult.plane.strain, r.ult.plane.curvature * std::cos(r.ult.plane.angle),
                         r.ult.plane.curvature * std::sin(r.ult.plane.angle), std::log(0.9)};
    double fjac[16], fvec[4];
    int iflag = 2;
    Solid_Design_Callback(4, x, fvec, fjac, 4, &iflag);
    // Central difference of the residuals in x3.
    const double h = 1e-4;
    double xa[4] = {x[0], x[1], x[2], x[3] + h}, xb[4] = {x[0], x[1], x[2], x[3] - h}, ra[4], rb[4];
    iflag = 1;
    Solid_Design_Callback(4, xa, ra, fjac + 0, 4, &iflag);
    iflag = 1;
    Solid_Design_Callback(4, xb, rb, fjac + 0, 4, &iflag);
    double fj[16];
    iflag = 2;
    Solid_Design_Callback(4, x, fvec, fj, 4, &iflag);
    const double d1 = (ra[1] - rb[1]) / (2 * h);
    ASSERT_GT(std::fabs(d1), 0.0);
    EXPECT_NEAR(fj[1 + 3 * 4], d1, 0.06 * std::fabs(d1));
    S.section = nullptr;
    S.target = nullptr;
}

} // namespace
