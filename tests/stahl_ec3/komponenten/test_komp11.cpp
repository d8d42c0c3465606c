// Component 11 (bolts in shear) and its verification per load case, checked
// against hand calculations to EN 1993-1-8 Table 3.4 and 3.8.
//
// Common values: M20 (A = pi 20²/4 = 314.16 mm², A_s = 245 mm²), gamma_M2 = 1.25.
//   8.8, thread in the shear plane: F_v,Rd = 0.6 * 800 * 245 / 1.25 = 94.08 kN
//   10.9, shank:                    F_v,Rd = 0.6 * 1000 * 314.16 / 1.25 = 150.80 kN
//   8.8 in tension:                 F_t,Rd = 0.9 * 800 * 245 / 1.25 = 141.12 kN
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "komp_test_util.h"
#include "stahl_ec3/komponenten/komp_shared.h"

namespace {

using komp_test::Comp_Holder;
using komp_test::Count;
using komp_test::Table_Bolt;
using komp_test::Written;

const double A20 = M_PI * 20.0 * 20.0 / 4.0;
const double FV_THREAD_88 = 0.6 * 800.0 * 245.0 / 1.25;
const double FT_88 = 0.9 * 800.0 * 245.0 / 1.25;

std::string ok() { return Doc_Get_Verdict_Ok(); }
std::string not_ok() { return Doc_Get_Verdict_Not_Ok(); }

// One component-11 record with its own partial factors (not from the annex).
class Comp11_Test : public ::testing::Test {
protected:
    Comp_Holder h;
    Comp11_Rec &c = h.rec.comp11;
    void SetUp() override
    {
        Comp_Reset(&h.rec, 11);
        c.normed = 0;
        c.gamma_M2 = 1.25;
        c.gamma_M3 = 1.25;
        c.bolt = Table_Bolt(6, 5);
        c.shear_options = COMP11_THREAD_IN_SHEAR_PLANE;
    }
    int calc(FILE *doc = nullptr, int detail = 1)
    {
        EXPECT_EQ(Comp11_Check(&c, nullptr, 0, 0), 0);
        return Comp11_Calc(&c, doc, detail);
    }
};

TEST_F(Comp11_Test, ShearResistanceOfTheGroup)
{
    struct Case {
        const char *what;
        int class_index, options, bolts, planes;
        double joint_length, expected;
    };
    const Case cases[] = {
        {"8.8 thread, one bolt", 5, COMP11_THREAD_IN_SHEAR_PLANE, 1, 1, 0.0, FV_THREAD_88},
        {"10.9 shank", 6, 0, 1, 1, 0.0, 0.6 * 1000.0 * A20 / 1.25},
        {"3 bolts, 2 planes: n m F_v,Rd", 5, COMP11_THREAD_IN_SHEAR_PLANE, 3, 2, 0.0, 6.0 * FV_THREAD_88},
        // L_j = 15 d = 300 mm is not yet long.
        {"L_j = 15 d", 5, COMP11_THREAD_IN_SHEAR_PLANE, 1, 1, 300.0, FV_THREAD_88},
        // 8 bolts along at p1 = 70: L_j = 7 * 70 = 490 mm > 15 d = 300 mm,
        // beta_Lf = 1 - (490 - 300) / (200 * 20) = 0.9525: 94.08 -> 89.61 kN.
        {"long joint", 5, COMP11_THREAD_IN_SHEAR_PLANE, 1, 1, 490.0, 0.9525 * FV_THREAD_88},
        // beta_Lf is not taken below 0.75: L_j = 1500 gives 1 - 1200/4000 = 0.70.
        {"very long joint", 5, COMP11_THREAD_IN_SHEAR_PLANE, 1, 1, 1500.0, 0.75 * FV_THREAD_88},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        c.bolt = Table_Bolt(6, k.class_index);
        c.shear_options = k.options;
        c.bolt_count = k.bolts;
        c.shear_planes = k.planes;
        c.joint_length = k.joint_length;
        ASSERT_EQ(calc(), 0);
        EXPECT_NEAR(c.F_v_Rd, k.expected, 1e-6);
        EXPECT_EQ(c.F_t_Rd, 0.0); // no tension without its switch
    }
    EXPECT_NEAR(0.9525 * FV_THREAD_88, 89611.2, 1e-6);
}

TEST_F(Comp11_Test, GroupLinesAndTension)
{
    c.bolt_count = 3;
    c.shear_planes = 2;
    c.with_tension = 1;
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 1), 0);
    const std::string text = doc.text();
    EXPECT_TRUE(testutil::Contains(text, "Abschertragfähigkeit für 3 Schrauben (2-schnittig):  ▓F╬\\v,Rd╬r = "
                                         "3╬/.╬r2╬/.╬rF╬\\v,Rd╬r = 564.48 kN\n"))
        << text;
    // 3 * 141.12 = 423.36 kN.
    EXPECT_TRUE(testutil::Contains(
        text, "Zugtragfähigkeit für 3 Schrauben:  ▓F╬\\t,Rd╬r = 3╬/.╬rF╬\\t,Rd╬r = 423.36 kN\n"))
        << text;
    EXPECT_NEAR(c.F_t_Rd, 3.0 * FT_88, 1e-6);

    // One bolt with two planes names the planes only.
    c.bolt_count = 1;
    testutil::Doc_Capture one;
    ASSERT_EQ(calc(one.stream(), 1), 0);
    EXPECT_TRUE(testutil::Contains(
        one.text(),
        "Abschertragfähigkeit je Schraube (2-schnittig):  ▓F╬\\v,Rd╬r = 2╬/.╬rF╬\\v,Rd╬r = 188.16 kN\n"))
        << one.text();
}

TEST_F(Comp11_Test, SlipResistanceOfFrictionGripBolts)
{
    // M20 10.9 preloaded, friction-grip: category C. F_p,C = 0.7 * 1000 * 245 = 171.5 kN,
    // class B (mu = 0.4), k_s = 1, two friction surfaces:
    // F_s,Rd = 1 * 2 * 0.4 * 171.5 / 1.25 = 109.76 kN per bolt, already for both surfaces.
    c.bolt = Table_Bolt(6, 6);
    c.bolt.slip_resistant = 1;
    c.shear_options = 0;
    c.shear_planes = 2;
    c.friction_class = 1;
    c.bolt_count = 2;
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 1), 0);
    EXPECT_NEAR(c.F_v_Rd, 2.0 * 2.0 * 0.4 * 171500.0 / 1.25, 1e-6);
    EXPECT_TRUE(testutil::Contains(doc.text(), "Schraubenkategorie C (Gleitflächenklasse B, ã = 0.40):\n"))
        << doc.text();
    // The slip resistance holds both surfaces already: the group line multiplies by n_s alone.
    EXPECT_TRUE(testutil::Contains(doc.text(),
                                   "Abschertragfähigkeit für 2 Schrauben (2-schnittig):  ▓F╬\\v,Rd╬r = "
                                   "2╬/.╬rF╬\\v,Rd╬r = 219.52 kN\n"))
        << doc.text();
}

TEST_F(Comp11_Test, FailuresAndCheckRules)
{
    // An oversized hole carries nothing in shear: Calc fails before the tension part.
    c.bolt.kind_of_hole = 1;
    c.bolt.extra_clearance = 6.0;
    c.with_tension = 1;
    EXPECT_NE(Comp11_Calc(&c, nullptr, 1), 0);
    EXPECT_EQ(c.F_v_Rd, 0.0);
    EXPECT_EQ(c.F_t_Rd, 0.0);

    // Check: option bits must be 0 or carry the thread bit; a fitted bolt has no thread in the plane.
    struct Rule {
        int options, fitted, expected;
    };
    for (const Rule &r : {Rule{4, 1, 1}, Rule{2, 0, 1}, Rule{5, 0, 0}, Rule{0, 1, 0}}) {
        SCOPED_TRACE(r.options);
        c.bolt = Table_Bolt(6, 5);
        c.bolt.fitted = r.fitted;
        c.shear_options = r.options;
        EXPECT_EQ(Comp11_Check(&c, nullptr, 0, 0), r.expected);
    }
    c.bolt_count = 0;
    c.shear_options = 0;
    EXPECT_EQ(Comp11_Check(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(c.bolt_count, 1);
}

// ---------------------------------------------------------------------------
// Verification per load case

class Comp11_Verify : public Comp11_Test {
protected:
    void SetUp() override
    {
        Comp11_Test::SetUp();
        h.rec.state = 1;
        h.rec.options.results = 1;
    }
    std::string verify(int detail = 1)
    {
        testutil::Doc_Capture doc;
        Comp_Report_Verification(&h.rec, 11, doc.stream(), detail);
        return doc.text();
    }
};

TEST_F(Comp11_Verify, ShearTensionAndTheirInteraction)
{
    c.with_tension = 1;
    ASSERT_EQ(calc(), 0);
    // F_v,Ed = 50 kN, F_t,Ed = 60 kN:
    //   U_v = 50 / 94.08 = 0.531, U_t = 60 / 141.12 = 0.425,
    //   interaction 50 / 94.08 + 60 / (1.4 * 141.12) = 0.5315 + 0.3037 = 0.835.
    h.set_loads({{50000.0, 60000.0, 0.0}});
    const std::string text = verify();
    EXPECT_TRUE(testutil::Contains(
        text, "╬tF╬\\v,Ed╬r = 50.0 kN  <  F╬\\v,Rd╬r = 94.1 kN  ê  U = 0.531  <  1  " + ok()))
        << text;
    EXPECT_TRUE(testutil::Contains(
        text, "╬tF╬\\t,Ed╬r = 60.0 kN  <  F╬\\t,Rd╬r = 141.1 kN  ê  U = 0.425  <  1  " + ok()))
        << text;
    EXPECT_TRUE(testutil::Contains(
        text, "╬tF╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4╬/.╬rF╬\\t,Rd╬r) = 0.835  <  1  " + ok() + "\n"))
        << text;
    EXPECT_NEAR(h.u(0), 50000.0 / FV_THREAD_88 + 60000.0 / (1.4 * FT_88), 1e-12);
}

TEST_F(Comp11_Verify, SlipResistanceFallsWithTheTension)
{
    // M20 10.9 preloaded, friction-grip, class A (mu = 0.5), one surface:
    // F_p,C = 0.7 * 1000 * 245 = 171.5 kN, F_s,Rd = 0.5 * 171.5 / 1.25 = 68.6 kN;
    // F_t,Rd = 0.9 * 1000 * 245 / 1.25 = 176.4 kN.
    c.bolt = Table_Bolt(6, 6);
    c.bolt.slip_resistant = 1;
    c.shear_options = 0;
    c.with_tension = 1;
    ASSERT_EQ(calc(), 0);
    EXPECT_NEAR(c.F_v_Rd, 0.5 * 171500.0 / 1.25, 1e-6);
    EXPECT_NEAR(c.F_p_C, 171500.0, 1e-6);
    // F_v,Ed = 34.3 kN, F_t,Ed = 110 kN. The interaction of Table 3.4 passes:
    //   34.3 / 68.6 + 110 / (1.4 * 176.4) = 0.500 + 0.445 = 0.945,
    // but the slip resistance under tension (EN 1993-1-8 3.9.2) does not:
    //   F_s,Rd = 0.5 * (171.5 - 0.8 * 110) / 1.25 = 33.40 kN, U = 34.3 / 33.40 = 1.027.
    h.set_loads({{34300.0, 110000.0, 0.0}});
    const std::string text = verify();
    EXPECT_TRUE(testutil::Contains(text, "(1.4╬/.╬rF╬\\t,Rd╬r) = 0.945  <  1  " + ok())) << text;
    EXPECT_TRUE(testutil::Contains(
        text, "╬tGleiten mit Zug:  F╬\\v,Ed╬r / (F╬\\v,Rd╬r╬/.╬r(F╬\\p,C╬r-0.8╬/.╬rF╬\\t,Ed╬r)/"
              "F╬\\p,C╬r) = 34.3 kN / 33.4 kN = 1.027  >  1  " +
                  not_ok()))
        << text;
    EXPECT_NEAR(h.u(0), 34300.0 / (0.5 * (171500.0 - 0.8 * 110000.0) / 1.25), 1e-12);
    EXPECT_TRUE(testutil::Contains(text, Doc_Get_Text_Capacity_Not_Ensured())) << text;
    // A tension that takes the whole preload leaves no slip resistance.
    h.set_loads({{10000.0, 171500.0 / 0.8, 0.0}}); // F_p,C - 0.8 F_t,Ed = 0
    EXPECT_TRUE(testutil::Contains(verify(), "╬tF╬\\s,Rd╬r ¾ 0  " + not_ok()));
    EXPECT_EQ(h.u(0), -1.0);
}

TEST_F(Comp11_Verify, TensionWithoutShearIsVerified)
{
    // Bolts carrying only tension: the hint that there is no shear, and the
    // tension itself is verified, 20 / 141.12 = 0.142.
    c.with_tension = 1;
    ASSERT_EQ(calc(), 0);
    h.set_loads({{0.0, 20000.0, 0.0}});
    const std::string text = verify();
    EXPECT_TRUE(testutil::Contains(text, "╬tF╬\\v,Ed╬r = 0  " + std::string(Doc_Get_Mark_Violet()) + "\n"))
        << text;
    EXPECT_TRUE(testutil::Contains(text, "╬tF╬\\t,Ed╬r = 20.0 kN  <  F╬\\t,Rd╬r = 141.1 kN  ê  U = 0.142"))
        << text;
    EXPECT_NEAR(h.u(0), 20000.0 / FT_88, 1e-12);
    EXPECT_TRUE(testutil::Contains(text, Doc_Get_Text_Proof_Done())) << text;
    // Above the resistance it fails: 150 / 141.12 = 1.063.
    h.set_loads({{0.0, 150000.0, 0.0}});
    EXPECT_TRUE(testutil::Contains(verify(), Doc_Get_Text_Capacity_Not_Ensured()));
    EXPECT_NEAR(h.u(0), 150000.0 / FT_88, 1e-12);
}

TEST_F(Comp11_Verify, LoadedPartWithoutResistanceFails)
{
    // No tension resistance computed (switch off), yet a tension force: the
    // case cannot be verified and is never "Nachweis erbracht".
    ASSERT_EQ(calc(), 0);
    for (const std::vector<double> &f :
         {std::vector<double>{50000.0, 20000.0, 0.0}, {0.0, 20000.0, 0.0}, {50000.0, 0.0, 5000.0}}) {
        SCOPED_TRACE(f[1] + f[2]);
        h.set_loads({f});
        const std::string text = verify();
        EXPECT_EQ(h.u(0), -1.0);
        EXPECT_TRUE(testutil::Contains(text, "╬tF╬\\Rd╬r ¾ 0  " + not_ok())) << text;
        EXPECT_TRUE(testutil::Contains(text, Doc_Get_Text_Capacity_Not_Ensured())) << text;
        EXPECT_FALSE(testutil::Contains(text, Doc_Get_Text_Proof_Done())) << text;
    }
}

TEST_F(Comp11_Verify, UtilisationJustAboveOneFails)
{
    // U = 1.005: above the rounding limit of 1.001, printed 1.005 and not ok.
    ASSERT_EQ(calc(), 0);
    h.set_loads({{1.005 * FV_THREAD_88, 0.0, 0.0}});
    const std::string text = verify();
    EXPECT_TRUE(testutil::Contains(text, "U = 1.005  >  1  " + not_ok())) << text;
    EXPECT_TRUE(testutil::Contains(text, Doc_Get_Text_Capacity_Not_Ensured())) << text;
    // U = 1.0005 counts as 1 and passes.
    h.set_loads({{1.0005 * FV_THREAD_88, 0.0, 0.0}});
    EXPECT_TRUE(testutil::Contains(verify(), "U = 1.000  ¾  1  " + ok()));
    EXPECT_EQ(h.u(0), 1.0);
}

// ---------------------------------------------------------------------------
// Data block and input echo

TEST_F(Comp11_Test, BlockRoundTripAndOlderVersions)
{
    c.gamma_M2 = 1.3;
    c.gamma_M3 = 1.1;
    c.shear_planes = 2;
    c.packing_thickness = 8.0;
    c.bolt_count = 4;
    c.friction_class = 2;
    c.with_tension = 1;
    c.joint_length = 490.0;
    const std::string block = Written([&](FILE *f) { EXPECT_EQ(Comp11_Write(f, &c), 0); });
    const std::string bolt = Written([&](FILE *f) { EXPECT_EQ(Bolt_Write(f, &c.bolt), 0); });
    EXPECT_EQ(block, " 8\n 0 4 1.300000\n" + bolt + " 8.000000 0 4\n 2 1.100000 1 2 490.000000\n");

    Comp11_Rec back{};
    Comp11_Init(&back);
    testutil::Input in(block);
    ASSERT_EQ(Comp11_Read(in.f, &back), 0);
    EXPECT_EQ(back.normed, 0);
    EXPECT_EQ(back.gamma_M2, 1.3);
    EXPECT_EQ(back.gamma_M3, 1.1);
    EXPECT_EQ(back.shear_options, COMP11_THREAD_IN_SHEAR_PLANE);
    EXPECT_EQ(back.shear_planes, 2);
    EXPECT_EQ(back.packing_thickness, 8.0);
    EXPECT_EQ(back.bolt_count, 4);
    EXPECT_EQ(back.friction_class, 2);
    EXPECT_EQ(back.with_tension, 1);
    EXPECT_EQ(back.joint_length, 490.0);
    EXPECT_EQ(back.bolt.size_index, 6);
    EXPECT_EQ(back.bolt.class_index, 5);

    // Every older version reads the fields it had; the rest keep Init's values.
    const std::string head = " 0 4 1.300000\n" + bolt;
    struct Old {
        int version;
        std::string tail;
        int normed, bolts, cls, tension, planes;
        double gamma_M3, l_j;
    };
    const Old olds[] = {
        {2, " 8.0", 1, 1, 0, 0, 1, 0.0, 0.0},
        {3, " 8.0 0", 0, 1, 0, 0, 1, 0.0, 0.0},
        {4, " 8.0 0 4", 0, 4, 0, 0, 1, 0.0, 0.0},
        {5, " 8.0 0 4 2 1.1", 0, 4, 2, 0, 1, 1.1, 0.0},
        {6, " 8.0 0 4 2 1.1 1", 0, 4, 2, 1, 1, 1.1, 0.0},
        {7, " 8.0 0 4 2 1.1 1 2", 0, 4, 2, 1, 2, 1.1, 0.0},
    };
    for (const Old &o : olds) {
        SCOPED_TRACE(o.version);
        const Comp11_Rec r = komp_test::Read_Block(
            Comp11_Init, Comp11_Read,
            testutil::Joined({" ", std::to_string(o.version), "\n", head, o.tail, "\n"}));
        EXPECT_EQ(r.packing_thickness, 8.0);
        EXPECT_EQ(r.normed, o.normed);
        EXPECT_EQ(r.bolt_count, o.bolts);
        EXPECT_EQ(r.friction_class, o.cls);
        EXPECT_EQ(r.gamma_M3, o.gamma_M3);
        EXPECT_EQ(r.with_tension, o.tension);
        EXPECT_EQ(r.shear_planes, o.planes);
        EXPECT_EQ(r.joint_length, o.l_j);
    }
    // Version 1 holds the filler as a plate block; its thickness is t_p.
    Plate_Rec filler{};
    Plate_Init(&filler);
    filler.t = 6.0;
    const std::string plate = Written([&](FILE *f) { EXPECT_EQ(Plate_Write(f, &filler), 0); });
    Comp11_Rec v1{};
    Comp11_Init(&v1);
    testutil::Input in1(" 1\n" + head + plate);
    ASSERT_EQ(Comp11_Read(in1.f, &v1), 0);
    EXPECT_EQ(v1.packing_thickness, 6.0);

    // Newer and cut blocks are refused.
    Comp11_Rec r{};
    testutil::Input newer(" 9\n" + block.substr(3));
    EXPECT_EQ(Comp11_Read(newer.f, &r), 1);
    testutil::Input cut(block.substr(0, block.size() - 12));
    EXPECT_EQ(Comp11_Read(cut.f, &r), 1);
}

TEST_F(Comp11_Test, InputEcho)
{
    c.shear_planes = 2;
    c.packing_thickness = 8.0;
    c.joint_length = 490.0;
    c.bolt_count = 3;
    testutil::Doc_Capture doc;
    Comp11_Report_Input(&c, doc.stream(), 0);
    const std::string text = doc.text();
    for (const char *line : {"Gewinde in der Scherfuge\n",
                             "2-schnittige Verbindung mit Futterblech, Blechdicke t╬\\p╬r = 8.0 mm\n",
                             "Langer Anschluss mit L╬\\j╬r = 490.0 mm\n", "Anzahl Schrauben n╬\\s╬r = 3\n",
                             "Materialsicherheitsbeiwerte:  └╬\\M2╬r = 1.25  (benutzerdefiniert)\n"})
        EXPECT_TRUE(testutil::Contains(text, line)) << line << "\n" << text;
    EXPECT_FALSE(testutil::Contains(text, "Gleiten")) << text;
}

} // namespace
