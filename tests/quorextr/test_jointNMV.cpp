// Joint N-M-V interaction: load factors, row forces and utilisations of
// joints small enough to solve by hand (plastic distribution of bolt-row
// forces as in EN 1993-1-8 6.2.7.2: every row up to its resistance, the
// compression resultant at the centre of compression), the failure answers,
// the elastic neutral axis, the M/N polygon and the text dumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "quorextr/solver/jointNMV.h"

namespace {

struct Joint_Deleter {
    void operator()(JointNMV_Rec *j) const { jointNMV_Free_Joint(j); }
};
struct Result_Deleter {
    void operator()(JointNMV_Result_Rec *r) const { jointNMV_Free_Result(r); }
};
struct Limits_Deleter {
    void operator()(JointNMV_MN_Limits_Rec *l) const { jointNMV_Free_MN_Limits(l); }
};
using Joint_Ptr = std::unique_ptr<JointNMV_Rec, Joint_Deleter>;
using Result_Ptr = std::unique_ptr<JointNMV_Result_Rec, Result_Deleter>;
using Limits_Ptr = std::unique_ptr<JointNMV_MN_Limits_Rec, Limits_Deleter>;

struct Row {
    double R, Rv, z;
};

// A joint with its result record, made the way the one caller makes them.
struct Fixture {
    Joint_Ptr joint;
    Result_Ptr result;
    Fixture(const std::vector<Row> &tension, const std::vector<Row> &compression, int tension_groups = 0,
            int compression_groups = 0)
        : joint(jointNMV_New_Joint(int(tension.size()), int(compression.size()), tension_groups,
                                   compression_groups)),
          result(jointNMV_New_Result(int(tension.size()), int(compression.size()), tension_groups,
                                     compression_groups))
    {
        jointNMV_Reset(joint.get());
        for (size_t i = 0; i < tension.size(); ++i) {
            joint->tension[i].resistance = tension[i].R;
            joint->tension[i].shear_resistance = tension[i].Rv;
            joint->tension[i].z = tension[i].z;
        }
        for (size_t i = 0; i < compression.size(); ++i) {
            joint->compression[i].resistance = compression[i].R;
            joint->compression[i].z = compression[i].z;
        }
    }
    int solve(double dN, double dM, double dV = 0.0)
    {
        jointNMV_Clear_Actions(joint.get());
        joint->dN = dN;
        joint->dM = dM;
        joint->dV = dV;
        return jointNMV_Solve_LP(joint.get(), result.get());
    }
    std::string active(int first = 0, int length = 200, double tol = 1e-4)
    {
        std::vector<char> buf(size_t(std::max(length, 1)), 'x');
        // a length of 0 is one of the cases: the buffer shows the outcome
        (void)jointNMV_Get_Active_Constraints(joint.get(), result.get(), first, buf.data(), length, tol);
        return buf.data();
    }
};

// Bolt rows at z = 0.3 m and 0.2 m with F_t,Rd = 200 kN each, a compression
// point at z = 0 (centre of compression) with F_c,Rd as given; no shear.
Fixture two_rows_and_contact(double FcR) { return Fixture({{200, 0, 0.3}, {200, 0, 0.2}}, {{FcR, 0, 0.0}}); }

constexpr double eps = 1e-6;

std::string capture(const std::function<void(FILE *)> &write)
{
    char *text = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&text, &size);
    write(f);
    std::fclose(f);
    std::string s(text, size);
    std::free(text);
    return s;
}

std::vector<std::string> lines_of(const std::string &s)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t p; (p = s.find('\n', start)) != std::string::npos; start = p + 1)
        out.push_back(s.substr(start, p - start));
    if (start < s.size()) out.push_back(s.substr(start));
    return out;
}

// ---------------------------------------------------------------------------
// Load factor, row forces and utilisations

TEST(JointNMVSolve, TwoBoltRowsAndContactUnderNAndM)
{
    // dN = 1 kN, dM = 0.4 kNm: N = λ, M = 0.4 λ. Equilibrium with the
    // contact at z = 0:
    //   N: Ft0 + Ft1 - Fc = λ,  M: 0.3 Ft0 + 0.2 Ft1 = 0.4 λ
    //   => λ = 0.75 Ft0 + 0.5 Ft1,  Fc = 0.25 Ft0 + 0.5 Ft1.
    // Rows give 3 kN of λ per kN of Fc (row 0) and 1 (row 1): row 0 first.
    struct Case {
        double FcR, lambda, Ft0, Ft1, Fc;
        const char *limits;
    } cases[] = {
        // Fc,Rd = 1000: both rows at F_t,Rd, λ = 150 + 100 = 250, Fc = 150.
        {1000.0, 250.0, 200.0, 200.0, 150.0, "T0 T1"},
        // Fc,Rd = 100: Ft0 = 200 leaves 100 - 50 = 50 of Fc for row 1:
        // Ft1 = 100, λ = 150 + 50 = 200.
        {100.0, 200.0, 200.0, 100.0, 100.0, "T0 C0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.FcR);
        Fixture f = two_rows_and_contact(c.FcR);
        ASSERT_EQ(f.solve(1.0, 0.4), 1);
        const JointNMV_Result_Rec &r = *f.result;
        EXPECT_EQ(r.status, 0);
        EXPECT_NEAR(r.lambda, c.lambda, eps);
        EXPECT_NEAR(r.U, 1.0 / c.lambda, 1e-12);
        EXPECT_NEAR(r.F_t[0], c.Ft0, eps);
        EXPECT_NEAR(r.F_t[1], c.Ft1, eps);
        EXPECT_NEAR(r.F_c[0], c.Fc, eps);
        EXPECT_NEAR(r.U_t[0], c.Ft0 / 200.0, eps);
        EXPECT_NEAR(r.U_t[1], c.Ft1 / 200.0, eps);
        EXPECT_NEAR(r.U_c[0], c.Fc / c.FcR, eps);
        EXPECT_NEAR(r.N, c.lambda, eps);
        EXPECT_NEAR(r.M, 0.4 * c.lambda, eps);
        EXPECT_NEAR(r.res_N, 0.0, eps);
        EXPECT_NEAR(r.res_M, 0.0, eps);
        // Lever arm: z_t = (0.3 Ft0 + 0.2 Ft1)/(Ft0 + Ft1), z_c = 0.
        EXPECT_NEAR(r.sum_F_t, c.Ft0 + c.Ft1, eps);
        EXPECT_NEAR(r.z, (0.3 * c.Ft0 + 0.2 * c.Ft1) / (c.Ft0 + c.Ft1), eps);
        EXPECT_EQ(f.active(), c.limits);
    }
}

TEST(JointNMVSolve, PureBendingAndPureTension)
{
    // Pure bending, contact strong enough: M_j,Rd = Σ F_t,Rd·h_r
    // = 200·0.3 + 200·0.2 = 100 kNm, Fc = 400 kN.
    Fixture f = two_rows_and_contact(1000.0);
    ASSERT_EQ(f.solve(0.0, 1.0), 1);
    EXPECT_NEAR(f.result->lambda, 100.0, eps);
    EXPECT_NEAR(f.result->F_c[0], 400.0, eps);
    EXPECT_TRUE(f.result->flags & JOINTNMV_DN_NEGLIGIBLE);

    // Two rows at z = ±a with equal R under tension alone: ΣF_t·z = 0 keeps
    // both rows equal, both reach R: λ = 2R/dN = 2·150/2 = 150.
    Fixture g({{150, 0, -0.1}, {150, 0, 0.1}}, {});
    ASSERT_EQ(g.solve(2.0, 0.0), 1);
    EXPECT_NEAR(g.result->lambda, 150.0, eps);
    EXPECT_NEAR(g.result->F_t[0], 150.0, eps);
    EXPECT_NEAR(g.result->F_t[1], 150.0, eps);
    EXPECT_TRUE(g.result->flags & JOINTNMV_DM_NEGLIGIBLE);
}

TEST(JointNMVSolve, GroupsLimitTheirRows)
{
    // Pure bending, rows at 0.3, 0.2, 0.1 (200 kN each), contact at 0.
    // Tension group rows 1..2 with 250 kN < 400 kN: row 1 (longer lever)
    // takes 200, row 2 the remaining 50: M = 60 + 40 + 5 = 105 kNm.
    Fixture f({{200, 0, 0.3}, {200, 0, 0.2}, {200, 0, 0.1}}, {{1000, 0, 0.0}}, 1, 0);
    f.joint->tension_groups[0] = {250.0, 1, 2, 0};
    ASSERT_EQ(f.solve(0.0, 1.0), 1);
    EXPECT_NEAR(f.result->lambda, 105.0, eps);
    EXPECT_NEAR(f.result->F_t[1] + f.result->F_t[2], 250.0, eps);
    EXPECT_NEAR(f.result->U_tg[0], 1.0, eps);
    EXPECT_EQ(f.active(1), "T1 T2 TG2-3");

    // Compression group over two contacts at z = 0 and z = 0.05 with 150 kN
    // (each alone 1000): ΣFc ≤ 150. Pure bending with one bolt row at 0.3:
    // Ft = ΣFc ≤ 150, all of it at z = 0 (the longer lever):
    // M = 150·0.3 = 45 kNm.
    Fixture g({{200, 0, 0.3}}, {{1000, 0, 0.0}, {1000, 0, 0.05}}, 0, 1);
    g.joint->compression_groups[0] = {150.0, 0, 1, 0};
    ASSERT_EQ(g.solve(0.0, 1.0), 1);
    EXPECT_NEAR(g.result->lambda, 45.0, eps);
    EXPECT_NEAR(g.result->F_c[0], 150.0, eps);
    EXPECT_NEAR(g.result->U_cg[0], 1.0, eps);

    // A group with resistance 0 switches its rows off: only row 0 remains,
    // M = 200·0.3 = 60 kNm.
    f.joint->tension_groups[0].resistance = 0.0;
    ASSERT_EQ(f.solve(0.0, 1.0), 1);
    EXPECT_NEAR(f.result->lambda, 60.0, eps);
    EXPECT_EQ(f.result->n_active_tension, 1);
    EXPECT_EQ(f.result->n_active_tension_groups, 0);
}

TEST(JointNMVSolve, TensionShearInteraction)
{
    // Two rows at z = ±0.1 with F_t,Rd = 140 kN, F_v,Rd = 100 kN, no contact;
    // dN = dV = 1: N = V = λ, M = 0 so Ft0 = Ft1 = λ/2. EN 1993-1-8
    // Table 3.4: F_v/F_v,Rd + F_t/(1.4 F_t,Rd) ≤ 1 per row; with the shear
    // shared as well, V_i = λ/2:
    //   (λ/2)/100 + (λ/2)/196 ≤ 1  =>  λ = 2/(1/100 + 1/196) = 39200/296.
    const double lambda = 39200.0 / 296.0;
    for (double sign : {1.0, -1.0}) {
        SCOPED_TRACE(sign);
        Fixture f({{140, 100, -0.1}, {140, 100, 0.1}}, {});
        ASSERT_EQ(f.solve(1.0, 0.0, sign * 1.0), 1);
        const JointNMV_Result_Rec &r = *f.result;
        EXPECT_NEAR(r.lambda, lambda, 1e-6);
        EXPECT_NEAR(r.V, sign * lambda, 1e-6);
        EXPECT_NEAR(r.V_row[0] + r.V_row[1], sign * lambda, 1e-6);
        EXPECT_NEAR(r.res_V, 0.0, 1e-6);
        EXPECT_NEAR(r.U_NMV[0], 1.0, 1e-9);
        EXPECT_NEAR(r.U_NMV[1], 1.0, 1e-9);
        // Shear resistance left under the tension found, per row
        // (1 - F_t/(1.4 F_t,Rd))·F_v,Rd = (1 - (λ/2)/196)·100, which is
        // again λ/2: Vzug = λ. Vmin: F_v,Rd (1 - 1/1.4) per row.
        EXPECT_NEAR(r.V_zug, lambda, 1e-6);
        EXPECT_NEAR(r.V_min, 2.0 * 100.0 * (1.0 - 1.0 / 1.4), 1e-9);
        EXPECT_EQ(f.active(), "I0 I1");
    }
    // Shear alone: λ = ΣF_v,Rd/dV = 200/2.
    Fixture g({{140, 100, -0.1}, {140, 100, 0.1}}, {});
    ASSERT_EQ(g.solve(0.0, 0.0, 2.0), 1);
    EXPECT_NEAR(g.result->lambda, 100.0, eps);
    EXPECT_TRUE(g.result->flags & JOINTNMV_NO_NM);
    EXPECT_NEAR(g.result->V_zug, 200.0, eps);
}

TEST(JointNMVSolve, LinearisedTensionForces)
{
    // Pure bending, rows at 0.3 (reference), 0.2 and -0.1, 200 kN each;
    // contact at z0 = 0. Forces grow linearly from z0: the row at -0.1 lies
    // beyond z0 and is out of tension; F1·0.3 ≤ F0·0.2.
    //   plain:    F1 ≤ 2/3·200 = 133.33, M = 60 + 0.2·133.33 = 86.667
    //   weighted with K0 = 100000, K1 = 50000: F1·0.3·K0 ≤ F0·0.2·K1,
    //             F1 ≤ 66.667, M = 60 + 13.333 = 73.333
    struct Case {
        int flags;
        double F1, M;
    } cases[] = {{JOINTNMV_LINEARISE, 400.0 / 3.0, 60.0 + 0.2 * 400.0 / 3.0},
                 {JOINTNMV_LINEARISE | JOINTNMV_LINEARISE_STIFFNESS, 200.0 / 3.0, 60.0 + 0.2 * 200.0 / 3.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flags);
        Fixture f({{200, 0, 0.3}, {200, 0, 0.2}, {200, 0, -0.1}}, {{1000, 0, 0.0}});
        f.joint->flags = c.flags;
        f.joint->reference_row = 0;
        f.joint->z0 = 0.0;
        f.joint->tension[1].k_ini = 50000.0;
        ASSERT_EQ(f.solve(0.0, 1.0), 1);
        const JointNMV_Result_Rec &r = *f.result;
        EXPECT_NEAR(r.lambda, c.M, 1e-6);
        EXPECT_NEAR(r.F_t[0], 200.0, 1e-6);
        EXPECT_NEAR(r.F_t[1], c.F1, 1e-6);
        EXPECT_EQ(r.state_t[2] & JOINTNMV_STATE_INACTIVE, JOINTNMV_STATE_INACTIVE);
        EXPECT_EQ(r.flags & c.flags, c.flags);
        // The linearisation row of row 1 limits it (the weighted one too).
        EXPECT_EQ(f.active(), "T0 L1");
    }
    // Row 1 limited by its own resistance (20 kN < 66.667): not listed as a
    // linearisation limit.
    Fixture g({{200, 0, 0.3}, {20, 0, 0.2}}, {{1000, 0, 0.0}});
    g.joint->flags = JOINTNMV_LINEARISE | JOINTNMV_LINEARISE_STIFFNESS;
    g.joint->tension[1].k_ini = 50000.0;
    ASSERT_EQ(g.solve(0.0, 1.0), 1);
    EXPECT_NEAR(g.result->lambda, 60.0 + 0.2 * 20.0, 1e-6);
    EXPECT_EQ(g.active(), "T0 T1");

    // No other row on the z0 side: the linearisation does not apply.
    Fixture h({{200, 0, 0.3}}, {{1000, 0, 0.0}});
    h.joint->flags = JOINTNMV_LINEARISE | JOINTNMV_LINEARISE_STIFFNESS;
    ASSERT_EQ(h.solve(0.0, 1.0), 1);
    EXPECT_EQ(h.result->flags & (JOINTNMV_LINEARISE | JOINTNMV_LINEARISE_STIFFNESS), 0);
    EXPECT_NEAR(h.result->lambda, 60.0, eps);
}

TEST(JointNMVSolve, ConstantActions)
{
    // Variable part dN = 1, dM = 0.4 on the joint of Fc,Rd = 1000.
    struct Case {
        const char *what;
        double N0, M0, lambda, N, M;
    } cases[] = {
        // On the same load path, (N0, M0) = 50·(1, 0.4): the joint carries
        // 250·(1, 0.4) in all (both rows at 200), so λ = 250 - 50 = 200.
        {"on the load path", 50.0, 20.0, 200.0, 250.0, 100.0},
        // Off it, N0 = 0, M0 = 20 kNm: N = λ, M = 20 + 0.4 λ.
        //   N: Ft0 + Ft1 - Fc = λ,  M: 0.3 Ft0 + 0.2 Ft1 = 20 + 0.4 λ
        //   => λ = 0.75 Ft0 + 0.5 Ft1 - 50, Fc = 0.25 Ft0 + 0.5 Ft1 + 50;
        // both rows at 200: λ = 200, Fc = 200 ≤ 1000, N = 200, M = 100.
        {"off the load path", 0.0, 20.0, 200.0, 200.0, 100.0},
    };
    Fixture f = two_rows_and_contact(1000.0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        jointNMV_Clear_Actions(f.joint.get());
        f.joint->dN = 1.0, f.joint->dM = 0.4;
        f.joint->N0 = c.N0, f.joint->M0 = c.M0;
        ASSERT_EQ(jointNMV_Solve_LP(f.joint.get(), f.result.get()), 1);
        EXPECT_NEAR(f.result->lambda, c.lambda, 1e-6);
        EXPECT_NEAR(f.result->N, c.N, 1e-6);
        EXPECT_NEAR(f.result->M, c.M, 1e-6);
        EXPECT_NEAR(f.result->res_N, 0.0, 1e-6);
        EXPECT_NEAR(f.result->res_M, 0.0, 1e-6);
    }

    // A constant tension of 1000 kN under pure variable bending: the two
    // rows carry 400 kN at most, the LP is infeasible. Reported, U = 1e10.
    jointNMV_Clear_Actions(f.joint.get());
    f.joint->dM = 1.0;
    f.joint->N0 = 1000.0;
    EXPECT_EQ(jointNMV_Solve_LP(f.joint.get(), f.result.get()), 0);
    EXPECT_EQ(f.result->status, JOINTNMV_STATUS_INFEASIBLE);
    EXPECT_EQ(f.result->U, 1e10);
    EXPECT_EQ(f.result->lambda, 0.0);
    EXPECT_EQ(f.result->F_t[0], 0.0);
}

TEST(JointNMVSolve, SolverFailuresAreReported)
{
    // Resistances at lp_solve's infinity (1e30) leave the columns without
    // an upper bound: the solver answers "unbounded", which is reported and
    // never read as a load factor.
    Fixture f({{1e30, 0, 0.3}}, {{1e30, 0, 0.0}});
    EXPECT_EQ(f.solve(0.0, 1.0), 0);
    EXPECT_EQ(f.result->status, JOINTNMV_STATUS_UNBOUNDED);
    EXPECT_EQ(f.result->U, 1e10);
    EXPECT_EQ(f.result->lambda, 0.0);
    EXPECT_EQ(f.result->F_t[0], 0.0);
}

TEST(JointNMVSolve, JointThatCarriesNothingFails)
{
    // Non-zero actions with no row that can take them: never a safe answer.
    struct Case {
        const char *what;
        int excluded_flags;
        double R, Rv, dN, dM, dV;
    } cases[] = {
        {"all rows excluded", JOINTNMV_ROW_EXCLUDED, 200, 100, 1, 0.4, 0},
        {"all resistances zero", 0, 0, 0, 1, 0.4, 0},
        {"shear without shear resistance", 0, 200, 0, 1, 0.4, 1},
        {"N and M without tension or compression resistance", 0, 0, 100, 1, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f({{c.R, c.Rv, 0.3}, {c.R, c.Rv, -0.3}}, {{c.R, 0, 0.0}});
        for (int i = 0; i < 2; ++i) f.joint->tension[i].flags = c.excluded_flags;
        f.joint->compression[0].flags = c.excluded_flags;
        EXPECT_EQ(f.solve(c.dN, c.dM, c.dV), 0);
        EXPECT_EQ(f.result->status, JOINTNMV_STATUS_NOT_CARRIED);
        EXPECT_EQ(f.result->U, 1e10);
        EXPECT_EQ(f.result->lambda, 0.0);
    }
    // No rows at all.
    Fixture g({}, {});
    EXPECT_EQ(g.solve(1.0, 0.0), 0);
    EXPECT_EQ(g.result->status, JOINTNMV_STATUS_NOT_CARRIED);
    EXPECT_EQ(g.result->U, 1e10);
    // Without actions there is nothing to check: status 0, U stays 0.
    EXPECT_EQ(g.solve(0.0, 1e-7, -1e-7), 1);
    EXPECT_EQ(g.result->status, 0);
    EXPECT_EQ(g.result->U, 0.0);
    Fixture h = two_rows_and_contact(100.0);
    EXPECT_EQ(h.solve(0.0, 0.0, 0.0), 1);
    EXPECT_EQ(h.result->U, 0.0);
    EXPECT_EQ(h.result->flags & (JOINTNMV_NO_NM | JOINTNMV_NO_V), JOINTNMV_NO_NM | JOINTNMV_NO_V);
}

TEST(JointNMVSolve, BadArgumentsAreRefused)
{
    Fixture f = two_rows_and_contact(100.0);
    EXPECT_EQ(jointNMV_Solve_LP(nullptr, f.result.get()), 0);
    EXPECT_EQ(f.result->status, JOINTNMV_STATUS_ARGUMENTS);
    EXPECT_EQ(jointNMV_Solve_LP(f.joint.get(), nullptr), 0);

    Result_Ptr other(jointNMV_New_Result(2, 1, 1, 0));
    f.joint->dM = 1.0;
    EXPECT_EQ(jointNMV_Solve_LP(f.joint.get(), other.get()), 0);
    EXPECT_EQ(other->status, JOINTNMV_STATUS_ARGUMENTS);
    EXPECT_EQ(other->U, 1e10);

    // Numbers that are not finite, and a group naming rows that do not exist.
    EXPECT_EQ(f.solve(NAN, 1.0), 0);
    EXPECT_EQ(f.result->status, JOINTNMV_STATUS_ARGUMENTS);
    f.joint->tension[1].z = INFINITY;
    EXPECT_EQ(f.solve(0.0, 1.0), 0);
    EXPECT_EQ(f.result->status, JOINTNMV_STATUS_ARGUMENTS);
    f.joint->tension[1].flags = JOINTNMV_ROW_EXCLUDED; // an excluded row is not looked at
    EXPECT_EQ(f.solve(0.0, 1.0), 1);
    // Row 0 alone against the contact of 100 kN: M = 100·0.3 = 30 kNm.
    EXPECT_NEAR(f.result->lambda, 100 * 0.3, eps);

    Fixture g({{200, 0, 0.3}}, {{1000, 0, 0.0}}, 1, 0);
    g.joint->tension_groups[0] = {100.0, 0, 3, 0};
    EXPECT_EQ(g.solve(0.0, 1.0), 0);
    EXPECT_EQ(g.result->status, JOINTNMV_STATUS_ARGUMENTS);
}

TEST(JointNMVRecords, DefaultsAndCounts)
{
    Joint_Ptr j(jointNMV_New_Joint(2, -3, 1, 0));
    ASSERT_TRUE(j);
    EXPECT_EQ(j->n_compression, 0);
    EXPECT_EQ(j->tension[1].k_ini, 100000.0);
    EXPECT_EQ(j->k_t, 1.0 / 1.4);
    EXPECT_EQ(j->k_v, 1.0);
    EXPECT_EQ(j->tolerance, 1e-6);
    EXPECT_EQ(j->direction, 1);
    j->tension[1].k_ini = 5.0;
    j->dN = 3.0;
    j->flags = 0x2000;
    jointNMV_Reset(j.get());
    EXPECT_EQ(j->tension[1].k_ini, 100000.0);
    EXPECT_EQ(j->dN, 0.0);
    EXPECT_EQ(j->flags, 0);
    Result_Ptr r(jointNMV_New_Result(2, 0, 1, 0));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->direction, 1);
    EXPECT_EQ(r->U, 0.0);
    jointNMV_Reset(nullptr);
    EXPECT_EQ(jointNMV_Free_Joint(nullptr), nullptr);
}

// ---------------------------------------------------------------------------
// Neutral axis

TEST(JointNMVNeutralAxis, PureBendingGivesStiffnessCentreOfActiveRows)
{
    // Pure bending: σ = M for every row, so the axis is Σ K z/Σ K over the
    // rows on their working side. Rows 0.3, 0.2, 0.05 and contact 0 with
    // equal K: the trial just below 0.2 keeps 0.3, 0.2 and the contact,
    // h = (0.3 + 0.2 + 0)/3 = 1/6, which leaves no row on the wrong side;
    // the row at 0.05 lies below the axis.
    Fixture f({{200, 0, 0.3}, {200, 0, 0.2}, {200, 0, 0.05}}, {{1000, 0, 0.0}});
    f.joint->dM = 1.0;
    double z = 0.0;
    int dir = 0, flags = -1;
    EXPECT_EQ(jointNMV_Neutral_Axis_Elastic(f.joint.get(), 1e-6, &z, &dir, &flags), 1);
    EXPECT_NEAR(z, 1.0 / 6.0, 1e-12);
    EXPECT_EQ(dir, 1);
    EXPECT_EQ(flags, 0);

    // Stiffness weighting, K = 3e5 for the row at 0.3: the trial below 0.3
    // keeps that row and the contact, h = (3e5·0.3 + 1e5·0)/4e5 = 0.225,
    // and leaves every other row below the axis as it was below the trial.
    f.joint->tension[0].k_ini = 300000.0;
    EXPECT_EQ(jointNMV_Neutral_Axis_Elastic(f.joint.get(), 1e-6, &z, &dir, &flags), 1);
    EXPECT_NEAR(z, 0.225, 1e-12);
    EXPECT_EQ(dir, 1);
    EXPECT_EQ(flags, 0);

    // The LP with the automatic axis leaves the row at 0.05 out: M = 60 + 40
    // = 100 kNm instead of 60 + 40 + 10 = 110 kNm with all rows.
    f.joint->tension[0].k_ini = 100000.0;
    ASSERT_EQ(f.solve(0.0, 1.0), 1);
    EXPECT_NEAR(f.result->lambda, 110.0, eps);
    f.joint->flags = JOINTNMV_NEUTRAL_AXIS | JOINTNMV_NEUTRAL_AXIS_AUTO;
    ASSERT_EQ(f.solve(0.0, 1.0), 1);
    EXPECT_NEAR(f.result->lambda, 100.0, eps);
    EXPECT_NEAR(f.result->axis_z, 1.0 / 6.0, 1e-12);
    EXPECT_TRUE(f.result->state_t[2] & JOINTNMV_STATE_INACTIVE);

    // A given axis at 0.25 with tension below it (direction -1): the rows at
    // 0.2 and 0.05 may pull, but the contact at 0 lies on the tension side
    // and is inactive, so nothing balances them: λ = 0, U = 1e10.
    f.joint->flags = JOINTNMV_NEUTRAL_AXIS;
    f.joint->axis_z = 0.25;
    f.joint->direction = -1;
    EXPECT_EQ(f.solve(0.0, 1.0), 1);
    EXPECT_NEAR(f.result->lambda, 0.0, eps);
    EXPECT_EQ(f.result->U, 1e10);
}

TEST(JointNMVNeutralAxis, AllRowsExcludedAndRowSide)
{
    Fixture f({{200, 0, 0.3}}, {{1000, 0, 0.0}});
    f.joint->tension[0].flags = JOINTNMV_ROW_EXCLUDED;
    f.joint->compression[0].flags = JOINTNMV_ROW_EXCLUDED;
    f.joint->dM = 1.0;
    double z = 9.0;
    int dir = 9, flags = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(jointNMV_Neutral_Axis_Elastic(f.joint.get(), 1e-6, &z, &dir, &flags), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(z, 0.0);
    EXPECT_EQ(dir, 0);
    EXPECT_EQ(flags, 0x1);
    EXPECT_EQ(
        out, "jointNMV_Neutral_Axis_Elastic: M0 = 0.0000, N0 = 0.0000, dM = 1.0000, dN = 0.0000, h = 0.0000, "
             "dir = 0, wrong = 3, same = 0\n");
    EXPECT_EQ(jointNMV_Neutral_Axis_Elastic(nullptr, 1e-6, &z, &dir, &flags), 0);

    struct {
        double z;
        int kind;
        double dir;
        int side;
    } sides[] = {
        {1.0, 1, 1.0, 1}, {-1.0, 1, 1.0, -1}, {1.0, 2, 1.0, -1}, {1.0, 1, -1.7, -1}, {0.5, 1, 1.0, 0}};
    for (const auto &s : sides) EXPECT_EQ(jointNMV_Row_Side(s.z, s.kind, 0.5, s.dir), s.side) << s.z;
}

TEST(JointNMVNeutralAxis, ElasticSums)
{
    // Axis h = 0.1, direction +1: tension rows above (0.3), compression rows
    // below (0.0) count; the tension row at 0.05 does not.
    // ΣK(z-h)² = 1e5·(0.04 + 0.01), ΣK(z-h)z = 1e5·(0.2·0.3 + 0), B = 1e5·(0.2 - 0.1).
    Fixture f({{200, 0, 0.3}, {200, 0, 0.05}}, {{1000, 0, 0.0}});
    double a = 0, b = 0, v = 0;
    EXPECT_EQ(jointNMV_Elastic_Sums(f.joint.get(), 0.1, 1, &a, &b, &v), 1);
    EXPECT_NEAR(a, 1e5 * 0.05, 1e-9);
    EXPECT_NEAR(b, 1e5 * 0.06, 1e-9);
    EXPECT_NEAR(v, -1e5 * 0.1 / 0.1, 1e-6);
    EXPECT_EQ(jointNMV_Elastic_Sums(nullptr, 0.1, 1, &a, &b, &v), 0);
    EXPECT_EQ(a, 0.0);
}

// ---------------------------------------------------------------------------
// M/N polygon

// Bolt rows at z = ±0.2 m (200 kN each), contacts at z = ±0.25 m (500 kN
// each). Every (N, M) the joint carries is Σ t_i g_i, t_i in [0, 1], with
// g = (200, 40), (200, -40) for the rows and (-500, -125), (-500, 125) for
// the contacts: a zonotope whose eight corners are sums of the generators
// with positive component along a turning direction.
Fixture symmetric_joint()
{
    return Fixture({{200, 0, 0.2}, {200, 0, -0.2}}, {{500, 0, 0.25}, {500, 0, -0.25}});
}

const double corners[8][2] = {{-300, 165},  {-100, 125},  {400, 0},   {-100, -125},
                              {-300, -165}, {-500, -125}, {-1000, 0}, {-500, 125}};

TEST(JointNMVPolygon, AxisPointsAndRefinedCorners)
{
    Fixture f = symmetric_joint();
    // Axis points: M at N = 0 uses both rows, balanced by 400 of the lower
    // contact: M = 0.2·200 - (-0.2)·200 + 0.25·400 = 100; N max = 400,
    // N min = -1000.
    Limits_Ptr axes(jointNMV_MN_Limits_Axes(f.joint.get(), f.result.get(), 1e-6));
    ASSERT_TRUE(axes);
    ASSERT_EQ(axes->n_points, 4);
    const double expected[4][2] = {{0, 100}, {400, 0}, {0, -100}, {-1000, 0}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(axes->points[3 * k], expected[k][0], 1e-6) << k;
        EXPECT_NEAR(axes->points[3 * k + 1], expected[k][1], 1e-6) << k;
    }

    // The refined polygon: its points are limit points, so they lie on the
    // sides of the zonotope; every corner is reached (the refinement closes
    // in on a corner from both sides until the points repeat within
    // tolerance·1000 = 1e-3); the ring turns one way (clockwise from M max
    // towards N max) and stops well before its capacity 10·4 + 40.
    Limits_Ptr poly(jointNMV_MN_Limits(f.joint.get(), f.result.get(), 1e-6));
    ASSERT_TRUE(poly);
    const int n = poly->n_points;
    EXPECT_GE(n, 8);
    EXPECT_LT(n, 30);
    auto distance_to_side = [](const double *q) {
        double d = 1e300;
        for (int k = 0; k < 8; ++k) {
            const double *a = corners[k], *b = corners[(k + 1) % 8];
            const double eN = b[0] - a[0], eM = b[1] - a[1], len = std::hypot(eN, eM);
            const double t = std::clamp(((q[0] - a[0]) * eN + (q[1] - a[1]) * eM) / (len * len), 0.0, 1.0);
            d = std::min(d, std::hypot(q[0] - a[0] - t * eN, q[1] - a[1] - t * eM));
        }
        return d;
    };
    for (int k = 0; k < n; ++k) EXPECT_LT(distance_to_side(poly->points + 3 * k), 1e-6) << k;
    for (const auto &c : corners) {
        double nearest = 1e300;
        for (int k = 0; k < n; ++k)
            nearest =
                std::min(nearest, std::hypot(poly->points[3 * k] - c[0], poly->points[3 * k + 1] - c[1]));
        EXPECT_LT(nearest, 0.01) << c[0] << " " << c[1];
    }
    for (int k = 0; k < n; ++k) {
        const double *a = poly->points + 3 * k, *b = poly->points + 3 * ((k + 1) % n),
                     *c = poly->points + 3 * ((k + 2) % n);
        const double turn = (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0]);
        EXPECT_LT(turn, 0.0) << k;
    }
    EXPECT_NEAR(poly->max_N, 400.0, 1e-6);
    EXPECT_NEAR(poly->min_N, -1000.0, 1e-6);
    EXPECT_NEAR(poly->max_M, 165.0, 0.01);
    EXPECT_NEAR(poly->min_M, -165.0, 0.01);
    EXPECT_EQ(f.joint->flags, 0);
}

TEST(JointNMVPolygon, FailuresGiveNoPolygon)
{
    EXPECT_EQ(jointNMV_MN_Limits(nullptr, nullptr, 1e-6), nullptr);
    // A joint that carries nothing: the first solve fails, no partial result.
    Fixture f({{0, 0, 0.2}}, {{0, 0, 0.0}});
    EXPECT_EQ(jointNMV_MN_Limits(f.joint.get(), f.result.get(), 1e-6), nullptr);
}

TEST(JointNMVPolygon, PointListRing)
{
    JointNMV_Point_List_Rec list{nullptr, -1, -1, 0, 0, 0};
    Result_Ptr r(jointNMV_New_Result(0, 0, 0, 0));
    EXPECT_EQ(jointNMV_Point_List_Insert(&list, r.get(), 0), 0); // empty ring wants a negative position
    ASSERT_EQ(jointNMV_Point_List_Insert(&list, r.get(), -1), 1);
    // Append 24 more before the first point (the end of the ring): the list
    // grows past its first 20 records.
    for (int k = 1; k < 25; ++k) {
        r->N = k;
        ASSERT_EQ(jointNMV_Point_List_Insert(&list, r.get(), list.first), 1);
    }
    EXPECT_EQ(list.n_used, 25);
    EXPECT_EQ(list.capacity, 40);
    EXPECT_EQ(list.n_free, 15);
    int k = list.first;
    for (int i = 0; i < 25; ++i, k = list.points[k].next) EXPECT_EQ(list.points[k].N, double(i));
    const int first = list.first;
    EXPECT_EQ(jointNMV_Point_List_Remove(&list, first), 1);
    EXPECT_NE(list.first, first);
    EXPECT_EQ(jointNMV_Point_List_Remove(&list, first), 0); // already free
    EXPECT_EQ(jointNMV_Point_List_Insert(&list, r.get(), first), 0);
    EXPECT_EQ(list.n_used, 24);
    while (list.n_used > 0) ASSERT_EQ(jointNMV_Point_List_Remove(&list, list.first), 1);
    EXPECT_EQ(list.first, -1);
    EXPECT_EQ(list.n_free, 40);
    EXPECT_EQ(jointNMV_Point_List_Remove(&list, 0), 0);
    std::free(list.points);
}

// ---------------------------------------------------------------------------
// Text dumps and limiting rows

TEST(JointNMVText, PrintResult)
{
    Fixture f = two_rows_and_contact(100.0);
    ASSERT_EQ(f.solve(1.0, 0.4), 1);
    const std::vector<std::string> got = lines_of(
        capture([&](FILE *s) { jointNMV_Print_Result(s, "Fall 1", f.joint.get(), f.result.get()); }));
    const std::vector<std::string> want = {
        "",
        " Fall 1",
        " konstante Schnittgroessen: N0 = 0.0000, M0 = 0.0000, V0 = 0.0000",
        " veraenderliche Schnittgroessen: dN = 1.0000, dM = 0.4000, dV = 0.0000",
        " Ausnutzung: U = 0.0050",
        " Laststeigerungsfaktor: scale = 200.0000",
        " Grenzschnittgroessen: N = 200.0000, M = 80.0000, V = 0.0000, Vzug = 0.0000, Vmax = 0.0000, Vmin = "
        "0.0000",
        " Zugkraft: Ft = 300.0000 bei zt = 0.2667",
        " Druckkraft: Fc = 100.0000 bei zc = 0.0000",
        " Hebelarm: z = 0.2667",
        "", // residuals, compared below
        " Zug[0]: Ft = 200.0000, FtR = 200.0000, z = 0.3000, U = 1.0000",
        " Zug[1]: Ft = 100.0000, FtR = 200.0000, z = 0.2000, U = 0.5000",
        " Druck[0]: Fc = 100.0000, FcR = 100.0000, z = 0.0000, U = 1.0000",
        " *** keine V-Ergebnisse ***",
    };
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        if (i != 10) {
            EXPECT_EQ(got[i], want[i]) << i;
        }
    double rn = 1, rm = 1, rv = 1;
    ASSERT_EQ(std::sscanf(got[10].c_str(), " Gleichgewicht: N = %lg, M = %lg, V = %lg", &rn, &rm, &rv), 3)
        << got[10];
    EXPECT_NEAR(rn, 0.0, 1e-6);
    EXPECT_NEAR(rm, 0.0, 1e-6);
    EXPECT_EQ(rv, 0.0);

    // A failed solve prints the actions and the error, nothing more.
    f.result->status = 3;
    EXPECT_EQ(capture([&](FILE *s) { jointNMV_Print_Result(s, nullptr, f.joint.get(), f.result.get()); }),
              "\n konstante Schnittgroessen: N0 = 0.0000, M0 = 0.0000, V0 = 0.0000\n"
              " veraenderliche Schnittgroessen: dN = 1.0000, dM = 0.4000, dV = 0.0000\n"
              "*** Fehler 3 ***\n");
    jointNMV_Print_Result(nullptr, "x", f.joint.get(), f.result.get());
}

TEST(JointNMVText, PrintLinearisationAndGroups)
{
    // The plain linearisation of LinearisedTensionForces: F1 = 133.3333,
    // h0 = 0.3, h = 0.2: 133.3333·0.3 - 200·0.2 = 0.
    Fixture f({{200, 0, 0.3}, {200, 0, 0.2}}, {{1000, 0, 0.0}}, 1, 0);
    f.joint->tension_groups[0] = {1000.0, 0, 1, 0};
    f.joint->flags = JOINTNMV_LINEARISE;
    ASSERT_EQ(f.solve(0.0, 1.0), 1);
    const std::string out =
        capture([&](FILE *s) { jointNMV_Print_Result(s, nullptr, f.joint.get(), f.result.get()); });
    EXPECT_NE(out.find(" Zuggruppe[0]: von 0 bis 1: FtR = 1000.0000, U = 0.3333\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find(" Linearisierung: von Zug[0] nach z0 = 0.0000\n"
                       " Linear[1]: Ft * h0 - Ft[0] * h = 133.3333 * 0.3000 - 200.0000 * 0.2000 = "),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(" <= 0.0\n"), std::string::npos) << out;
}

TEST(JointNMVText, ActiveConstraintNamesAndBuffer)
{
    // Fc,Rd = 100 case: rows T0 and C0 limit. First number 1 renumbers.
    Fixture f = two_rows_and_contact(100.0);
    ASSERT_EQ(f.solve(1.0, 0.4), 1);
    EXPECT_EQ(f.active(1), "T1 C1");
    // Cut to length - 1 characters.
    EXPECT_EQ(f.active(0, 5), "T0 C");
    EXPECT_EQ(f.active(0, 1), "");
    char buf[4] = "abc";
    EXPECT_EQ(jointNMV_Get_Active_Constraints(f.joint.get(), f.result.get(), 0, buf, 0, 1e-4), 0);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(jointNMV_Get_Active_Constraints(f.joint.get(), nullptr, 0, buf, 4, 1e-4), 1);
    EXPECT_STREQ(buf, "");
}

TEST(JointNMVText, PolygonAndItsLimitingRows)
{
    Fixture f = symmetric_joint();
    Limits_Ptr axes(jointNMV_MN_Limits_Axes(f.joint.get(), f.result.get(), 1e-6));
    ASSERT_TRUE(axes);
    EXPECT_EQ(capture([&](FILE *s) { jointNMV_Print_MN_Limits(s, "Stoss", axes.get(), 1); }),
              "\n Stoss M/N-Interaktion:\n"
              " minN = -1000.0000, minM = -100.0000, minVzug = 0.0000\n"
              " maxN = 400.0000, maxM = 100.0000, maxVzug = 0.0000\n"
              "   1: N = 0.0000, M = 100.0000, Vzug = 0.0000\n"
              "   2: N = 400.0000, M = 0.0000, Vzug = 0.0000\n"
              "   3: N = 0.0000, M = -100.0000, Vzug = 0.0000\n"
              "   4: N = -1000.0000, M = 0.0000, Vzug = 0.0000\n");
    // Edge directions are sums of neighbouring points:
    //  1-2 (400, 100): the ray M = N/4 meets the side from (-100, 125) to
    //      (400, 0) at (200, 50): both rows full, the upper contact idle,
    //      the lower one at 200/500.
    //  2-3 mirrored: the lower contact idle.
    //  3-4 (-1000, -100): the ray M = N/10 meets the side from (-500, -125)
    //      to (-1000, 0) at N = -714.3: upper contact full, rows idle.
    //  4-1 mirrored.
    EXPECT_EQ(capture([&](FILE *s) {
                  jointNMV_Print_MN_Limit_Constraints(s, nullptr, axes.get(), f.joint.get(), f.result.get(),
                                                      1);
              }),
              "\n M/N-Interaktion-Limits:\n"
              "   1-  2: T1 T2 -C1\n"
              "   2-  3: T1 T2 -C2\n"
              "   3-  4: -T1 -T2 C1\n"
              "   4-  1: -T1 -T2 C2\n");
}

} // namespace
