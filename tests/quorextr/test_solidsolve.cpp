// Strain-plane solvers: equilibrium of an elastic rectangle, the target
// basis, the plastic resistances of a steel rectangle with the N-M
// interaction of EN 1993-1-1 6.2.9.1, the ultimate moment of a reinforced
// concrete rectangle (parabola-rectangle law, EN 1992-1-1 3.1.7) and the
// reporting of solver failures.
#include <gtest/gtest.h>

#include <cmath>

#include "quorextr/solid/solideq.h"
#include "quorextr/solid/solidint.h"
#include "quorextr/solid/solidlim.h"
#include "quorextr/solid/solidstate.h"
#include "quorextr/solid/solidult.h"
#include "solid_fixture.h"

using namespace solid_test;

namespace {

// S235 rectangle b 0.1 (y) x h 0.2 (z), ultimate strain 150 per mille.
struct Steel_Rectangle {
    const double b = 0.1, h = 0.2, fy = 235000.0;
    const double Npl = fy * b * h;          // 4700 kN
    const double Mpl = fy * b * h * h / 4;  // 235 kNm about y
    const double Mplz = fy * h * b * b / 4; // 117.5 kNm about z
    Solid_Section_Rec *s;
    Steel_Rectangle()
    {
        Solid_Material_Rec *m = Steel(235.0, 150.0);
        s = Section_With(m);
        Add_Rectangle(s, m, b, h);
    }
    ~Steel_Rectangle() { Solid_Free_Section(s); }
};

TEST(SolidEquilibrium, ElasticRectangleHasTheClosedFormPlane)
{
    Steel_Rectangle r;
    const double E = 210000.0, A = r.b * r.h, Iy = r.b * r.h * r.h * r.h / 12,
                 Iz = r.h * r.b * r.b * r.b / 12;
    // eps0 = N/(EA), k_z = My/(E Iy), k_y = -Mz/(E Iz): all strains below 1.119 per mille.
    const Solid_Forces_Rec T = {500.0, 10.0, -4.0, 0.0};
    Solid_Equilibrium_Result_Rec res{};
    ASSERT_EQ(Solid_Solve_Equilibrium_Plane(r.s, &T, nullptr, 1.0, &res, 0), 1);
    EXPECT_EQ(res.status, 0);
    const double e0 = T.N / (E * A), kz = T.My / (E * Iy), ky = -T.Mz / (E * Iz);
    EXPECT_NEAR(res.plane.strain, e0, 1e-6);
    EXPECT_NEAR(res.plane.curvature * std::cos(res.plane.angle), ky, 1e-5);
    EXPECT_NEAR(res.plane.curvature * std::sin(res.plane.angle), kz, 1e-5);
    // Started from its own solution it converges on the first evaluation.
    Solid_Equilibrium_Result_Rec again = res;
    ASSERT_EQ(Solid_Solve_Equilibrium_Plane(r.s, &T, nullptr, 1.0, &again, 1), 1);
    EXPECT_EQ(again.iterations, 0);
}

TEST(SolidEquilibrium, FailuresAreReportedNotTakenAsResults)
{
    Steel_Rectangle r;
    // Twice the plastic axial force has no equilibrium plane.
    const Solid_Forces_Rec T = {2.0 * r.Npl, 0.0, 0.0, 0.0};
    Solid_Equilibrium_Result_Rec res{};
    EXPECT_EQ(Solid_Solve_Equilibrium_Plane(r.s, &T, nullptr, 1.0, &res, 0), 0);
    EXPECT_GE(res.status, 2);
    // An iteration limit of 1 on a nonlinear state: status 3 (limit), result 0.
    const Solid_Forces_Rec T2 = {0.9 * r.Npl, 0.3 * r.Mpl, 0.0, 0.0};
    const Solid_Solver_Control_Rec c = {1e-6, 1};
    EXPECT_EQ(Solid_Solve_Equilibrium_Plane(r.s, &T2, &c, 1.0, &res, 0), 0);
    EXPECT_EQ(res.status, 3);
    // The ultimate search with only its first stage and one iteration: no plane is claimed.
    Solid_Ultimate_Result_Rec lim{};
    const Solid_Forces_Rec T4 = {-0.5 * r.Npl, 0.75 * r.Mpl, 0.0, 0.0};
    EXPECT_EQ(Solid_Solve_Ultimate_Plane(r.s, &T4, 1.0, &c, &lim, 2, 1.0), 0);
    EXPECT_NE(lim.status, 0);
    // A section without groups: the Jacobian is singular everywhere; no plane is claimed.
    Solid_Section_Rec *empty = Solid_New_Section(1, 0);
    const Solid_Forces_Rec T3 = {100.0, 0.0, 0.0, 0.0};
    EXPECT_EQ(Solid_Solve_Equilibrium_Plane(empty, &T3, nullptr, 1.0, &res, 0), 0);
    EXPECT_NE(res.status, 0);
    Solid_Ultimate_Result_Rec u{};
    EXPECT_EQ(Solid_Solve_Strain_Plane(empty, &T3, 1.0, nullptr, &u, 0), 0);
    EXPECT_NE(u.status, 0);
    Solid_Free_Section(empty);
}

TEST(SolidSolverState, TargetBasis)
{
    struct Case {
        double T[4];
        int drop;
        double u1[4], u2[4], u3[4];
    } cases[] = {
        {{0, 1, 0, 0}, 2, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
        {{0, 0, 0, 0}, 1, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
        {{3, 3, 0, 0}, 2, {M_SQRT1_2, -M_SQRT1_2, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Solid_Build_Target_Basis(c.T), c.drop);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(solid_solver_state.u1[i], c.u1[i], 1e-15);
            EXPECT_NEAR(solid_solver_state.u2[i], c.u2[i], 1e-15);
            EXPECT_NEAR(solid_solver_state.u3[i], c.u3[i], 1e-15);
        }
    }
    Solid_Solver_Set_Counting(1);
    EXPECT_EQ(Solid_Solver_Set_Counting(0), 1);
}

TEST(SolidUltimate, SteelRectangleReachesNplMplAndTheInteraction)
{
    Steel_Rectangle r;
    struct Case {
        const char *what;
        double n;    // N / Npl, compression negative
        double axis; // 0: My, 1: Mz
    } cases[] = {{"N_pl compression", -1.0, 0},
                 {"N_pl tension", 1.0, 0},
                 {"M_pl,y", 0.0, 0},
                 {"M_pl,z", 0.0, 1},
                 {"N 0.5 N_pl", -0.5, 0},
                 {"N 0.3 N_pl", 0.3, 0},
                 {"N 0.8 N_pl about z", -0.8, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // EN 1993-1-1 6.2.9.1, rectangle: M_N,Rd = M_pl,Rd (1 - (N/N_pl)²); the target is a
        // tenth of that point, so lambda = 10.
        const double Mp = c.axis == 0 ? r.Mpl : r.Mplz;
        const double M = Mp * (1.0 - c.n * c.n);
        const Solid_Forces_Rec T = {c.n * r.Npl / 10, c.axis == 0 ? M / 10 : 0.0, c.axis == 1 ? M / 10 : 0.0,
                                    0.0};
        Solid_Ultimate_Result_Rec u{};
        ASSERT_EQ(Solid_Solve_Strain_Plane(r.s, &T, 1.0, nullptr, &u, 0), 1);
        EXPECT_EQ(u.status, 0);
        EXPECT_NEAR(u.load_factor, 10.0, 0.05);
        EXPECT_NEAR(u.forces.N, c.n * r.Npl, 0.005 * r.Npl);
        const double Mgot = c.axis == 0 ? u.forces.My : u.forces.Mz;
        EXPECT_NEAR(Mgot, M, 0.005 * Mp);
    }
}

TEST(SolidUltimate, ReinforcedConcreteRectangleReachesTheHandMoment)
{
    // C30/37 line: f_cd 17500 kN/m², eps_c2 -2, eps_cu -3.5 per mille; BSt 500 S: f_yd 500000, eps_y 2.381.
    // b 0.3, h 0.5, A_s 0.002 m² at d = 0.45 (z = -0.2), top compressed (My < 0).
    const double b = 0.3, d = 0.45, As = 0.002, fcd = 17500.0, fyd = 500000.0;
    const double eta = 2.0 / 3.5;         // eps_c2 / eps_cu
    const double alpha = 1.0 - eta / 3.0; // 0.809524: mean stress of the block / f_cd
    const double a_na =
        (eta * eta * 5.0 / 12.0 + (1.0 - eta * eta) / 2.0) / alpha; // resultant from the axis / x
    const double ka = 1.0 - a_na;                                   // 0.415966 from the compressed edge
    const double x = As * fyd / (alpha * fcd * b);                  // 0.23530 m
    const double eps_s = 3.5 * (d - x) / x;                         // 3.19 per mille: yielded, below 5
    ASSERT_GT(eps_s, 2.381);
    ASSERT_LT(eps_s, 5.0);
    const double MRd = As * fyd * (d - ka * x); // 352.1 kNm
    Solid_Material_Rec *c = Predefined("C30/37");
    Solid_Material_Rec *st = Predefined("BSt 500 S");
    Solid_Section_Rec *s = Section_With(c);
    ASSERT_EQ(Solid_Add_Material(s, st), 1);
    Add_Rectangle(s, c, b, 0.5);
    Add_Bar(s, st, 0.0, -0.2, As);
    const Solid_Forces_Rec T = {0.0, -1.0, 0.0, 0.0};
    Solid_Ultimate_Result_Rec u{};
    ASSERT_EQ(Solid_Solve_Strain_Plane(s, &T, 1.0, nullptr, &u, 0), 1);
    EXPECT_NEAR(u.load_factor, MRd, 0.01 * MRd);
    EXPECT_NEAR(u.forces.N, 0.0, 0.01 * As * fyd);
    EXPECT_NEAR(u.utilisation, 1.0, 1e-3);
    Solid_Free_Section(s);
}

TEST(SolidUltimate, LimitStateStartRules)
{
    Steel_Rectangle r;
    Solid_Strain_Domain_Rec d{};
    const Solid_Forces_Rec compression = {-10.0, 0.0, 0.0, 0.0};
    ASSERT_EQ(Solid_Limit_State_Start(r.s, &compression, &d, 1.0, 0.0, 0.0), 1);
    EXPECT_EQ(d.d, 1.0);
    const Solid_Forces_Rec moment = {0.0, 5.0, 0.0, 0.0};
    ASSERT_EQ(Solid_Limit_State_Start(r.s, &moment, &d, 1.0, 0.0, 0.0), 1);
    EXPECT_EQ(d.d, 16.0);
}

} // namespace
