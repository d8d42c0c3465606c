// Design forces of the sides and the connection check of one load case.
#include <gtest/gtest.h>

#include <cmath>

#include "stahl_ec3/gelenkanschl/gelenknchw.h"
#include "testutil.h"

using testutil::Contains;
using testutil::Doc_Capture;

namespace {

// hinge_work_rec prepared for one load case of kind `kind`.
class Work_Rec : public ::testing::Test {
protected:
    Hinge_Rec &h = hinge_work_rec;
    Hinge_Result_Tab e{};
    void SetUp() override
    {
        Hinge_Reset(&h);
        h.output_options.design_forces = 1;
        h.geom.side[HINGE_RIGHT].present = 1;
    }
    void TearDown() override { Hinge_Free(&h); }
    Hinge_Load_Rec &Case(int kind)
    {
        Hinge_Load_Alloc(&h.loads, 1, kind);
        return kind == 0 ? h.loads.entries_0[0] : h.loads.entries_1[0];
    }
};

using HingeTransform = Work_Rec;

TEST_F(HingeTransform, HostLoadsTakeTheMomentOfTheSupportEccentricity)
{
    // M_1y = V_1z · e_1x with e_1x = -e_support,x = -50 mm: 100 kN · -0.05 m = -5.00 kNm
    h.geom.side[HINGE_RIGHT].lever_ht = 50;
    Case(1).v_1z = 100e3;
    Doc_Capture doc;
    EXPECT_EQ(Hinge_Transform_Forces(&e, 0, doc.stream(), 1), 0);
    EXPECT_DOUBLE_EQ(e.vz_ed[HINGE_RIGHT], 100e3);
    EXPECT_DOUBLE_EQ(e.m_ed[HINGE_RIGHT], -5e6);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "V╬\\1,Ed╬r ╬t= 100.00 kN\n")) << t;
    EXPECT_TRUE(Contains(t, "M╬\\1,Ed╬r ╬t= V╬\\1,Ed╬r╬/.╬re╬\\1x╬r = -5.00 kNm,  e╬\\1x╬r = -50.0 mm\n"))
        << t;
}

TEST_F(HingeTransform, LeftShearChangesSignOnlyForHostLoads)
{
    h.geom.side[HINGE_LEFT].present = 1;
    Case(1).v_2z = 30e3;
    ASSERT_EQ(Hinge_Transform_Forces(&e, 0, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(e.vz_ed[HINGE_LEFT], -30e3);
    Case(0).v_2z = 30e3;
    ASSERT_EQ(Hinge_Transform_Forces(&e, 0, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(e.vz_ed[HINGE_LEFT], 30e3);
    EXPECT_EQ(e.m_ed[HINGE_LEFT], 0.0);
}

TEST_F(HingeTransform, EccsVerifiesTensionOnlyAndUniaxialLoads)
{
    h.geom.method = 1;
    Case(0).n_1 = -0.05; // compression below the message threshold: not verified, no flag
    EXPECT_EQ(Hinge_Transform_Forces(&e, 0, nullptr, 1), 1);
    EXPECT_EQ(e.result_flags, 0);

    Case(0).n_1 = -20e3;
    Doc_Capture doc;
    EXPECT_EQ(Hinge_Transform_Forces(&e, 0, doc.stream(), 1), 1);
    EXPECT_EQ(e.result_flags & HINGE_FLAG_ECCS_RIGHT, HINGE_FLAG_ECCS_RIGHT);
    EXPECT_TRUE(Contains(doc.text(), "ECCS: Es werden nur Zugkräfte berücksichtigt. "));

    Hinge_Result_Tab f{};
    Hinge_Load_Rec &c = Case(0);
    c.n_1 = 10e3, c.v_1y = 50;
    EXPECT_EQ(Hinge_Transform_Forces(&f, 0, nullptr, 1), 0);
    EXPECT_EQ(f.vy_ed[HINGE_RIGHT], 0.0);
    EXPECT_DOUBLE_EQ(f.n_ed[HINGE_RIGHT], 10e3);
}

// The connection check on resistances already known: an end plate by the
// ECCS method takes them from the side record.
class HingeConnectionCheck : public Work_Rec {
protected:
    void SetUp() override
    {
        Work_Rec::SetUp();
        h.geom.conn_type = HINGE_TYPE_END_PLATE;
        h.geom.method = 1;
        h.checks_active = 1;
        h.geom.side[HINGE_RIGHT].min_v_rd = 100e3;
        h.geom.side[HINGE_RIGHT].min_n_rd = 200e3;
    }
};

struct Check_Case {
    const char *what;
    double V, N;
    double u_v, u_t, u_a;
    const char *line;
};

// U = |E| / min R; 1 < U < 1.001 counts as 1, anything above fails.
const Check_Case kChecks[] = {
    {"shear just within rounding", 100.05e3, 0, 1.0, 0, 1.0, "V╬\\Ed╬r / min V╬\\Rd╬r = 1.000"},
    // 100.5 / 100 = 1.005 is not accepted as 1.000
    {"shear 0.5 % over", 100.5e3, 0, 1.005, 0, 1.005, "V╬\\Ed╬r / min V╬\\Rd╬r = 1.005  >  1  "},
    {"shear 2 % over", 102e3, 0, 1.02, 0, 1.02, "= 1.020  >  1  "},
    // compression is verified by its magnitude: 50 / 200 = 0.250
    {"compression", 0, -50e3, 0, 0.25, 0.25, "N╬\\Ed╬r = 50.0 kN: ╬tN╬\\Ed╬r / min N╬\\Rd╬r = 0.250"},
    // both: U_a = max(80/100, 150/200) = 0.800
    {"shear and tension", 80e3, 150e3, 0.8, 0.75, 0.8,
     "V╬\\Ed╬r = 80.0 kN: ╬tV╬\\Ed╬r / min V╬\\Rd╬r = 0.800"},
};

TEST_F(HingeConnectionCheck, UtilisationsAgainstTheSmallestResistances)
{
    for (const auto &k : kChecks) {
        SCOPED_TRACE(k.what);
        Hinge_Result_Tab r{};
        r.vz_ed[HINGE_RIGHT] = k.V;
        r.n_ed[HINGE_RIGHT] = k.N;
        Doc_Capture doc;
        EXPECT_EQ(Hinge_Check_Connection(&r, doc.stream(), 1), 0);
        EXPECT_NEAR(r.u_shear[HINGE_RIGHT], k.u_v, 1e-9);
        EXPECT_NEAR(r.u_normal[HINGE_RIGHT], k.u_t, 1e-9);
        EXPECT_NEAR(r.u_conn[HINGE_RIGHT], k.u_a, 1e-9);
        EXPECT_TRUE(Contains(doc.text(), k.line)) << doc.text();
    }
}

TEST_F(HingeConnectionCheck, OverOneIsNotOk)
{
    Hinge_Result_Tab r{};
    r.vz_ed[HINGE_RIGHT] = 100.5e3;
    Doc_Capture doc;
    EXPECT_EQ(0, Hinge_Check_Connection(&r, doc.stream(), 1));
    EXPECT_TRUE(Contains(doc.text(), "nicht ok")) << doc.text();
}

// A side without a normal-force resistance fails its check: the line says the resistance is
// not determinable instead of printing the error mark -1 as a utilisation.
TEST_F(HingeConnectionCheck, MissingResistanceIsAnErrorMark)
{
    h.geom.side[HINGE_RIGHT].min_n_rd = 0;
    Hinge_Result_Tab r{};
    r.n_ed[HINGE_RIGHT] = 10e3;
    Doc_Capture doc;
    EXPECT_EQ(0, Hinge_Check_Connection(&r, doc.stream(), 1));
    EXPECT_EQ(r.u_normal[HINGE_RIGHT], -1.0);
    EXPECT_EQ(r.u_conn[HINGE_RIGHT], -1.0);
    EXPECT_FALSE(Contains(doc.text(), "-1.000")) << doc.text();
    EXPECT_TRUE(Contains(doc.text(), "min N╬\\Rd╬r nicht ermittelbar")) << doc.text();
    EXPECT_TRUE(Contains(doc.text(), "nicht ok")) << doc.text();
}

TEST_F(HingeConnectionCheck, BoltsInShearWithTension)
{
    // EN 1993-1-8 Table 3.4: U_v + U_t/1.4 = 0.5 + 0.728/1.4 = 1.020 fails, 0.5 + 0.7/1.4 = 1.000 passes
    for (auto [ut, expected] : {std::pair{0.728, 1.02}, std::pair{0.7, 1.0}}) {
        Hinge_Result_Tab r{};
        r.vz_ed[HINGE_RIGHT] = 10e3;
        r.u_bolt_shear[HINGE_RIGHT] = 0.5;
        r.u_bolt_tension[HINGE_RIGHT] = ut;
        EXPECT_EQ(0, Hinge_Check_Connection(&r, nullptr, 1));
        EXPECT_NEAR(r.u_interaction[HINGE_RIGHT], expected, 1e-9);
        EXPECT_NEAR(r.u_conn[HINGE_RIGHT], expected, 1e-9);
    }
}

TEST_F(HingeConnectionCheck, InputPassClearsTheChecks)
{
    h.pass = 0;
    Hinge_Result_Tab r{};
    r.vz_ed[HINGE_RIGHT] = 50e3;
    r.u_shear[HINGE_RIGHT] = 0.7;
    Doc_Capture doc;
    EXPECT_EQ(Hinge_Check_Connection(&r, doc.stream(), 1), 0);
    EXPECT_EQ(r.u_shear[HINGE_RIGHT], 0.0);
    EXPECT_EQ(doc.text(), "");
}

} // namespace
