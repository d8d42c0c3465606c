// Component 10 (bolts in tension), checked against hand calculations to
// EN 1993-1-8 Table 3.4:
//   F_t,Rd = k2 f_ub A_s / gamma_M2 = 0.9 * 800 * 245 / 1.25 = 141.12 kN (M20 8.8)
//   B_p,Rd = 0.6 pi d_m t_p f_u / gamma_M2, d_m = (s + e) / 2 of the head
// and the group F_tp,Rd = n_s min(F_t,Rd, B_p,Rd).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "komp_test_util.h"
#include "stahl_ec3/komponenten/komp_shared.h"

namespace {

using komp_test::Comp_Holder;
using komp_test::Set_Plate;
using komp_test::Table_Bolt;
using komp_test::Written;
using testutil::Contains;

// In newtons, 141120 N for a single bolt; group values multiply it by the bolt count.
const double FT_88 = 0.9 * 800.0 * 245.0 / 1.25;

// SetUp gives each test a fresh record with one bolt type and one plate. The tests then change
// single fields and go through calc(), which leaves the result in c.F_tp_Rd.
class Comp10_Test : public ::testing::Test {
protected:
    Comp_Holder h;
    // An alias into the holder's record, so whatever calc() stores here is what the verification
    // reads through h.rec.
    Comp10_Rec &c = h.rec.comp10;
    void SetUp() override
    {
        Comp_Reset(&h.rec, 10);
        c.normed = 0;
        c.gamma_M2 = 1.25;
        c.gamma_M7 = 1.1;
        c.bolt = Table_Bolt(6, 5);
        Set_Plate(c.plate, 10.0, 100.0, 0);
    }
    // B_p,Rd of the plate thickness t (S235, f_u = 360).
    double punching(double t) const
    {
        // Mean of the two head widths, for M20 (32 + 35.03) / 2 = 33.515 mm.
        const double d_m = (c.bolt.head_s + c.bolt.head_e) / 2.0;
        return 0.6 * M_PI * d_m * t * 360.0 / 1.25;
    }
    int calc(FILE *doc = nullptr, int detail = 1)
    {
        // Check may alter the record before Calc sees it, for example raise a bolt count of 0 to
        // 1. Its verdict is only expected, not asserted, so the value returned is that of Calc
        // alone.
        EXPECT_EQ(Comp10_Check(&c, nullptr, 0, 0), 0);
        return Comp10_Calc(&c, doc, detail);
    }
};

TEST_F(Comp10_Test, TheSmallerOfTensionAndPunchingPerBolt)
{
    // The HV head of M20: s = 32, e = 35.03, d_m = 33.515 mm.
    ASSERT_EQ(c.bolt.head_s, 32.0);
    // The expected values below use d_m = 33.515 as a literal, so other head sizes in the table
    // must stop the test here.
    ASSERT_EQ(c.bolt.head_e, 35.03);
    struct Case {
        const char *what;
        double t;
        // The two switches choose which resistances compete. With punching off at t = 6 the result
        // is 2 * 141.12 = 282.24 kN, although punching would give less.
        int bolts, tension, punch;
        double expected;
    };
    const Case cases[] = {
        // t = 10: B_p,Rd = 0.6 pi 33.515 * 10 * 360 / 1.25 = 181.94 kN > 141.12 kN.
        {"tension governs, 4 bolts", 10, 4, 1, 1, 4.0 * FT_88},
        // t = 6: B_p,Rd = 109.17 kN < 141.12 kN.
        {"punching governs", 6, 1, 1, 1, 0.6 * M_PI * 33.515 * 6.0 * 360.0 / 1.25},
        {"tension only", 6, 2, 1, 0, 2.0 * FT_88},
        {"punching only", 10, 2, 0, 1, 2.0 * 0.6 * M_PI * 33.515 * 10.0 * 360.0 / 1.25},
    };
    // The record is not reset between cases, so each case has to set all four fields.
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        c.plate.t = k.t;
        c.bolt_count = k.bolts;
        c.tension = k.tension;
        c.punching = k.punch;
        ASSERT_EQ(calc(), 0);
        EXPECT_NEAR(c.F_tp_Rd, k.expected, 1e-6);
    }
    EXPECT_NEAR(punching(10.0), 0.6 * M_PI * 33.515 * 10.0 * 360.0 / 1.25, 1e-6);
}

TEST_F(Comp10_Test, GroupLineAndFailures)
{
    // The plate stays 10 mm thick, so tension governs and the line must show 4 * 141.12 = 564.48
    // kN.
    c.bolt_count = 4;
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 1), 0);
    EXPECT_TRUE(Contains(doc.text(), "Zug-/Durchstanztragfähigkeit für 4 Schrauben:  ▓F╬\\tp,Rd╬r = "
                                     "4╬/.╬rmin(F╬\\t,Rd╬r, B╬\\p,Rd╬r) = 564.48 kN\n"))
        << doc.text();

    // Neither switch: no resistance.
    c.tension = c.punching = 0;
    testutil::Doc_Capture none;
    // Check accepts a record with both switches off; it is Calc that refuses it with 1.
    EXPECT_EQ(calc(none.stream(), 1), 1);
    EXPECT_TRUE(Contains(none.text(), "╬HWiderstand = 0 ")) << none.text();

    // No bolt count without Check: a group of none.
    c.tension = c.punching = 1;
    c.bolt_count = 0;
    // Calc is called directly because calc() would run Check first, which turns the count of 0
    // into 1.
    EXPECT_EQ(Comp10_Calc(&c, nullptr, 1), 1);
    EXPECT_EQ(Comp10_Check(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(c.bolt_count, 1);
}

TEST_F(Comp10_Test, CategoryOfTheBolt)
{
    // Preloaded but not a friction-grip connection: D; both: E.
    for (int slip : {0, 1}) {
        SCOPED_TRACE(slip);
        c.bolt = Table_Bolt(6, 6);
        // The one input that differs between the passes: 0 must print category D, 1 category E.
        c.bolt.slip_resistant = slip;
        testutil::Doc_Capture doc;
        ASSERT_EQ(calc(doc.stream(), 2), 0);
        EXPECT_TRUE(Contains(doc.text(), slip ? "Schraubenkategorie E:\n" : "Schraubenkategorie D:\n"))
            << doc.text();
    }
}

TEST_F(Comp10_Test, VerificationAndBlock)
{
    // The verification compares the load with the resistance stored by this call, so it has to
    // come first.
    ASSERT_EQ(calc(), 0);
    // Comp10_Calc receives only the component's own record, so the state of the enclosing record
    // is set by hand.
    h.rec.state = 1;
    // 100 kN against 141.12 kN: U = 0.709.
    h.set_loads({{100000.0, 0.0, 0.0}});
    testutil::Doc_Capture doc;
    Comp_Report_Verification(&h.rec, 10, doc.stream(), 1);
    EXPECT_TRUE(Contains(doc.text(), "╬tF╬\\Ed╬r = 100.0 kN  <  F╬\\Rd╬r = 141.1 kN  ê  U = 0.709"))
        << doc.text();
    // The stored utilisation is not rounded to the printed 0.709.
    EXPECT_NEAR(h.u(0), 100000.0 / FT_88, 1e-12);

    c.bolt_count = 3;
    const std::string block = Written([&](FILE *f) { EXPECT_EQ(Comp10_Write(f, &c), 0); });
    const std::string bolt = Written([&](FILE *f) { EXPECT_EQ(Bolt_Write(f, &c.bolt), 0); });
    const std::string plate = Written([&](FILE *f) { EXPECT_EQ(Plate_Write(f, &c.plate), 0); });
    // After the version and gamma_M2 come the bolt, normed with the bolt count, the plate and
    // gamma_M7.
    EXPECT_EQ(block, " 5\n 1.250000\n" + bolt + " 0 3\n" + plate + " 1.100000\n");
    Comp10_Rec back{};
    Comp10_Init(&back);
    testutil::Input in(block);
    ASSERT_EQ(Comp10_Read(in.f, &back), 0);
    EXPECT_EQ(back.bolt_count, 3);
    EXPECT_EQ(back.gamma_M7, 1.1);
    EXPECT_EQ(back.plate.t, 10.0);
    EXPECT_EQ(back.normed, 0);
    // Version 3: no plate, no gamma_M7.
    Comp10_Rec v3{};
    Comp10_Init(&v3);
    testutil::Input in3(" 3\n 1.25\n" + bolt + " 0 2\n");
    ASSERT_EQ(Comp10_Read(in3.f, &v3), 0);
    EXPECT_EQ(v3.bolt_count, 2);
    EXPECT_EQ(v3.plate.t, 0.0);
    EXPECT_EQ(v3.gamma_M7, 0.0);
    Comp10_Rec r{};
    // Cutting three characters removes the version row " 5\n", so only the version number differs
    // from a valid block.
    testutil::Input newer(" 6\n" + block.substr(3));
    EXPECT_EQ(Comp10_Read(newer.f, &r), 1);
}

} // namespace

namespace {

TEST_F(Comp10_Test, EveryBlockVersion)
{
    const std::string bolt = Written([&](FILE *f) { EXPECT_EQ(Bolt_Write(f, &c.bolt), 0); });
    const std::string plate = Written([&](FILE *f) { EXPECT_EQ(Plate_Write(f, &c.plate), 0); });
    struct Version {
        int version;
        std::string tail;
        int normed, bolts;
        double t, gamma_M7;
    };
    // Each version appends to the one before: normed, bolt count, plate, gamma_M7. Fields a block
    // lacks are expected at their initial values, such as normed 1 and one bolt for version 1.
    const Version versions[] = {
        {1, "", 1, 1, 0.0, 0.0},
        {2, " 0", 0, 1, 0.0, 0.0},
        {3, " 0 4", 0, 4, 0.0, 0.0},
        {4, " 0 4\n" + plate, 0, 4, 10.0, 0.0},
        {5, " 0 4\n" + plate + " 1.1", 0, 4, 10.0, 1.1},
    };
    for (const Version &v : versions) {
        SCOPED_TRACE(v.version);
        const Comp10_Rec r = komp_test::Read_Block(
            Comp10_Init, Comp10_Read,
            testutil::Joined({" ", std::to_string(v.version), "\n 1.3\n", bolt, v.tail, "\n"}));
        // Read keeps the factor from the block even for version 1, where normed stays 1.
        EXPECT_EQ(r.gamma_M2, 1.3);
        EXPECT_EQ(r.bolt.size_index, 6);
        EXPECT_EQ(r.normed, v.normed);
        EXPECT_EQ(r.bolt_count, v.bolts);
        EXPECT_EQ(r.plate.t, v.t);
        EXPECT_EQ(r.gamma_M7, v.gamma_M7);
    }
}

} // namespace
