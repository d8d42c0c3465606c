// Component 12 (plate in bearing), checked against hand calculations to
// EN 1993-1-8 Table 3.4:
//   F_b,Rd = k1 alpha_b f_u d t / gamma_M2,
//   alpha_b = min(e1 / 3d0 (end bolts), p1 / 3d0 - 1/4 (inner bolts), f_ub / f_u, 1),
//   k1 = min(2.8 e2 / d0 - 1.7, 1.4 p2 / d0 - 1.7, 2.5) for edge bolts,
//   k1 = min(1.4 p2 / d0 - 1.7, 2.5) for inner bolts.
// Common values: plate S235, t = 10 mm, f_u = 360 N/mm²; M20 8.8 (d = 20,
// d0 = 22, f_ub = 800: f_ub / f_u = 2.22 does not govern); gamma_M2 = 1.25:
//   f_u d t / gamma_M2 = 360 * 20 * 10 / 1.25 = 57.6 kN.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "komp_test_util.h"
#include "stahl_ec3/komponenten/komp_shared.h"

namespace {

using komp_test::Comp_Holder;
using komp_test::Set_Plate;
using komp_test::Table_Bolt;
using komp_test::Written;

const double D0 = 22.0;
const double BASE = 360.0 * 20.0 * 10.0 / 1.25;

class Comp12_Test : public ::testing::Test {
protected:
    Comp_Holder h;
    Comp12_Rec &c = h.rec.comp12;
    void SetUp() override
    {
        Comp_Reset(&h.rec, 12);
        c.normed = 0;
        c.gamma_M2 = 1.25;
        c.bolt = Table_Bolt(6, 5);
        Set_Plate(c.plate, 10.0, 200.0, 0);
    }
    void pattern(int rows, int per_row, double e1, double e2, double p1, double p2)
    {
        c.bolts_per_row_1 = rows;
        c.bolts_per_row_2 = per_row;
        c.e1 = e1;
        c.e2 = e2;
        c.p1 = p1;
        c.p2 = p2;
    }
    int calc(FILE *doc = nullptr, int detail = 1)
    {
        EXPECT_EQ(Comp12_Check(&c, nullptr, 0, 0), 0);
        return Comp12_Calc(&c, doc, detail);
    }
};

TEST_F(Comp12_Test, BearingOfBoltPatterns)
{
    // 2 x 2 bolts, e1 = 40, e2 = 30, p1 = 70, p2 = 80: every bolt is an edge bolt,
    //   k1 = min(2.8 * 30/22 - 1.7, 1.4 * 80/22 - 1.7, 2.5) = min(2.118, 3.391, 2.5) = 2.118;
    //   row 1: alpha_b = min(40/66, 70/66 - 0.25) = min(0.606, 0.811) = 0.606,
    //   row 2: alpha_b = 70/66 - 0.25 = 0.811.
    const double k1_edge = 2.8 * 30.0 / D0 - 1.7;
    const double a_end = 40.0 / (3.0 * D0), a_inner = 70.0 / (3.0 * D0) - 0.25;
    // One row of three bolts, e1 = 40, e2 = 30, p2 = 70, no p1:
    //   outer bolts k1 = min(2.118, 1.4 * 70/22 - 1.7 = 2.755) = 2.118, middle bolt
    //   (no e2) k1 = min(2.755, 2.5) = 2.5; alpha_b = 40/66 = 0.606.
    const double k1_edge_3 = std::min(k1_edge, 1.4 * 70.0 / D0 - 1.7);
    struct Case {
        const char *what;
        int rows, per_row, single_lap;
        double e1, e2, p1, p2, expected;
    };
    const Case cases[] = {
        {"2 x 2", 2, 2, 1, 40, 30, 70, 80, BASE * k1_edge * (2 * a_end + 2 * a_inner)},
        {"1 x 3 without the single-lap rule", 1, 3, 0, 40, 30, 0, 70, BASE * a_end * (2 * k1_edge_3 + 2.5)},
        // Single lap, one row (EN 1993-1-8 3.6.1(10)): k1 alpha_b <= 1.5; the
        // middle bolt's 2.5 * 0.606 = 1.515 is cut to 1.5, the outer 1.284 stay.
        {"1 x 3 single lap", 1, 3, 1, 40, 30, 0, 70, BASE * (2 * k1_edge_3 * a_end + 1.5)},
        // With a pitch p1 the rule does not apply (one row of the pattern, but
        // p1 given): alpha_b = min(0.606, 0.811).
        {"1 x 3 with p1", 1, 3, 1, 40, 30, 70, 70, BASE * a_end * (2 * k1_edge_3 + 2.5)},
        // One bolt: e1 = 50, e2 = 40: alpha_b = 50/66 = 0.758, k1 = min(2.8 * 40/22 - 1.7 = 3.391, 2.5)
        // = 2.5.
        {"one bolt", 1, 1, 0, 50, 40, 0, 0, BASE * 2.5 * 50.0 / (3.0 * D0)},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        pattern(k.rows, k.per_row, k.e1, k.e2, k.p1, k.p2);
        c.single_row_single_shear = k.single_lap;
        ASSERT_EQ(calc(), 0);
        EXPECT_NEAR(c.F_b_Rd, k.expected, 1e-6);
    }
}

TEST_F(Comp12_Test, LinesAndFailedRow)
{
    pattern(2, 2, 40, 30, 70, 80);
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 1), 0);
    const double k1 = 2.8 * 30.0 / D0 - 1.7;
    const double total = BASE * k1 * (2 * 40.0 / (3.0 * D0) + 2 * (70.0 / (3.0 * D0) - 0.25));
    char line[160];
    snprintf(line, sizeof line, "Lochleibungstragfähigkeit für 2x2 Schrauben:  ▓F╬\\b,Rd╬r = %.2lf kN\n",
             total * 0.001);
    EXPECT_TRUE(testutil::Contains(doc.text(), line)) << doc.text();
    EXPECT_EQ(komp_test::Count(doc.text(), "Schraube 1: "), 2);

    // Detail 0 with the label index of a single row of several bolts.
    pattern(1, 2, 40, 30, 0, 80);
    c.label_index = 3;
    testutil::Doc_Capture minimal;
    ASSERT_EQ(calc(minimal.stream(), 0), 0);
    EXPECT_TRUE(testutil::Contains(minimal.text(), "▓F╬\\b,Rd,3╬r = ")) << minimal.text();

    // Row 2 without end distance and pitch cannot be computed: row 1 still
    // counts, Calc fails (Calc without Check, which refuses the missing pitch).
    pattern(2, 2, 40, 30, 0, 80);
    EXPECT_EQ(Comp12_Check(&c, nullptr, 0, 0), 1);
    EXPECT_EQ(Comp12_Calc(&c, nullptr, 1), 1);
    EXPECT_NEAR(c.F_b_Rd, 2.0 * BASE * std::min(k1, 1.4 * 80.0 / D0 - 1.7) * 40.0 / (3.0 * D0), 1e-6);
}

TEST_F(Comp12_Test, VerificationOfTheBearingForce)
{
    pattern(1, 1, 50, 40, 0, 0);
    ASSERT_EQ(calc(), 0);
    h.rec.state = 1;
    // One bolt of a single lap: k1 alpha_b = 2.5 * 0.758 = 1.894 is cut to 1.5,
    // F_b,Rd = 1.5 * 57.6 = 86.4 kN; F_b,Ed = 80 kN: U = 0.926.
    h.set_loads({{80000.0, 0.0, 0.0}, {-10000.0, 0.0, 0.0}});
    testutil::Doc_Capture doc;
    Comp_Report_Verification(&h.rec, 12, doc.stream(), 1);
    const std::string text = doc.text();
    EXPECT_TRUE(testutil::Contains(text, "╬tF╬\\Ed╬r = 80.0 kN  <  F╬\\Rd╬r = 86.4 kN  ê  U = 0.926"))
        << text;
    EXPECT_NEAR(h.u(0), 80000.0 / (1.5 * BASE), 1e-12);
    EXPECT_TRUE(
        testutil::Contains(text, "╬tF╬\\Ed╬r = -10.0 kN < 0  " + std::string(Doc_Get_Verdict_Not_Ok())));
    EXPECT_EQ(h.u(1), -1.0);
    EXPECT_TRUE(testutil::Contains(text, Doc_Get_Text_Capacity_Not_Ensured()));
}

TEST_F(Comp12_Test, CheckRules)
{
    struct Rule {
        int rows, per_row;
        double p1, p2;
        int expected;
    };
    for (const Rule &r : {Rule{2, 1, 0.0, 0.0, 1}, Rule{1, 2, 0.0, 0.0, 1}, Rule{2, 2, 0.01, 0.01, 0},
                          Rule{0, -1, 0.0, 0.0, 0}}) {
        SCOPED_TRACE(r.rows * 10 + r.per_row);
        pattern(r.rows, r.per_row, 40, 30, r.p1, r.p2);
        EXPECT_EQ(Comp12_Check(&c, nullptr, 0, 0), r.expected);
        EXPECT_GE(c.bolts_per_row_1, 1);
        EXPECT_GE(c.bolts_per_row_2, 1);
    }
    // The label index stays only for a single row of several bolts.
    pattern(2, 2, 40, 30, 70, 80);
    c.label_index = 2;
    EXPECT_EQ(Comp12_Check(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(c.label_index, 0);
}

TEST_F(Comp12_Test, BlockRoundTripAndOlderVersions)
{
    pattern(3, 2, 40, 30, 70, 80);
    c.packing_thickness = 6.0;
    c.shear_planes = 2;
    c.single_row_single_shear = 0;
    const std::string block = Written([&](FILE *f) { EXPECT_EQ(Comp12_Write(f, &c), 0); });
    const std::string bolt = Written([&](FILE *f) { EXPECT_EQ(Bolt_Write(f, &c.bolt), 0); });
    const std::string plate = Written([&](FILE *f) { EXPECT_EQ(Plate_Write(f, &c.plate), 0); });
    const std::string body = " 0 1.250000\n 40.000000 30.000000 70.000000 80.000000\n" + bolt + plate;
    EXPECT_EQ(block, " 7\n" + body + " 0 2 0 6.000000\n 2 3\n");

    Comp12_Rec back{};
    Comp12_Init(&back);
    testutil::Input in(block);
    ASSERT_EQ(Comp12_Read(in.f, &back), 0);
    EXPECT_EQ(back.bolts_per_row_1, 3);
    EXPECT_EQ(back.bolts_per_row_2, 2);
    EXPECT_EQ(back.shear_planes, 2);
    EXPECT_EQ(back.single_row_single_shear, 0);
    EXPECT_EQ(back.packing_thickness, 6.0);
    EXPECT_EQ(back.normed, 0);
    EXPECT_EQ(back.p2, 80.0);
    EXPECT_EQ(back.plate.t, 10.0);

    {
        testutil::Env_Guard none("ZV_UNUSED", nullptr);
        testutil::Take_Message_Boxes();
        // Version 5: the single-lap switch is set on read, the row count is
        // derived from p1 (2 rows, with the box that says so).
        Comp12_Rec v5{};
        Comp12_Init(&v5);
        testutil::Input in5(" 5\n" + body + " 0 2 0 6.0\n");
        ASSERT_EQ(Comp12_Read(in5.f, &v5), 0);
        EXPECT_EQ(v5.single_row_single_shear, 1);
        EXPECT_EQ(v5.bolts_per_row_1, 2);
        EXPECT_EQ(v5.packing_thickness, 6.0);
        EXPECT_EQ(testutil::Take_Message_Boxes().size(), 1u);
    }
    // Version 1 carries a former filler plate block, dropped; without p1 one row.
    Comp12_Rec v1{};
    Comp12_Init(&v1);
    testutil::Input in1(" 1\n 0 1.25\n 40 30 0 80\n" + bolt + plate + plate);
    ASSERT_EQ(Comp12_Read(in1.f, &v1), 0);
    EXPECT_EQ(v1.bolts_per_row_1, 1);
    EXPECT_EQ(v1.normed, 1);
    EXPECT_EQ(v1.bolts_per_row_2, 2);

    Comp12_Rec r{};
    testutil::Input newer(" 8\n" + body);
    EXPECT_EQ(Comp12_Read(newer.f, &r), 1);
    testutil::Input cut(block.substr(0, block.size() - 4));
    EXPECT_EQ(Comp12_Read(cut.f, &r), 1);
}

TEST_F(Comp12_Test, InputEcho)
{
    pattern(2, 3, 40, 30, 70, 80);
    c.packing_thickness = 6.0;
    testutil::Doc_Capture doc;
    Comp12_Report_Input(&c, doc.stream(), 0);
    const std::string text = doc.text();
    for (const char *line : {"Verbindungsmittel:\n", "Anschlussblech:\n",
                             "1-schnittige Verbindung mit Futterblech, Blechdicke t╬\\p╬r = 6.0 mm\n",
                             "Lochleibung in Kraftrichtung:\n", "Anzahl Schraubenreihen n╬\\s1╬r = 2\n",
                             "Randabstand e╬\\1╬r = 40.0 mm,  Lochabstand p╬\\1╬r = 70.0 mm\n",
                             "Anzahl Schrauben je Schraubenreihe n╬\\s2╬r = 3\n",
                             "Randabstand e╬\\2╬r = 30.0 mm,  Lochabstand p╬\\2╬r = 80.0 mm\n",
                             "Materialsicherheitsbeiwert:  └╬\\M2╬r = 1.25  (benutzerdefiniert)\n"})
        EXPECT_TRUE(testutil::Contains(text, line)) << line << "\n" << text;
    EXPECT_FALSE(testutil::Contains(text, "einschnittige Verbindung mit einer Schraubenreihe")) << text;
}

} // namespace

namespace {

TEST_F(Comp12_Test, EveryBlockVersion)
{
    const std::string bolt = Written([&](FILE *f) { EXPECT_EQ(Bolt_Write(f, &c.bolt), 0); });
    const std::string plate = Written([&](FILE *f) { EXPECT_EQ(Plate_Write(f, &c.plate), 0); });
    // Lines 2 to 4 of every version: gamma_M2 1.3, e1 40, e2 30, p1 70, p2 80, the bolt and the plate.
    const std::string head = " 0 1.3\n 40 30 70 80\n" + bolt + plate;
    struct Version {
        int version;
        std::string tail;
        int normed, rows, per_row, single_lap, planes;
        double t_p;
    };
    // Before version 6 the row count is derived from p1 (> 0.01: two rows).
    const Version versions[] = {
        {1, plate, 1, 2, 2, 1, 1, 0.0},
        {2, "", 1, 2, 2, 1, 1, 0.0},
        {3, " 0", 0, 2, 2, 1, 1, 0.0},
        {4, " 0 3", 0, 2, 3, 1, 1, 0.0},
        {5, " 0 3 0 6.0", 0, 2, 3, 1, 1, 6.0}, // version 5 sets the single-lap switch
        {6, " 0 3 0 6.0 2 4", 0, 4, 3, 0, 2, 6.0},
        {7, " 0 3 0 6.0 2 4", 0, 4, 3, 0, 2, 6.0},
    };
    testutil::Take_Message_Boxes(); // boxes of earlier tests
    for (const Version &v : versions) {
        SCOPED_TRACE(v.version);
        const Comp12_Rec r = komp_test::Read_Block(
            Comp12_Init, Comp12_Read, " " + std::to_string(v.version) + "\n" + head + v.tail + "\n");
        EXPECT_EQ(r.gamma_M2, 1.3);
        EXPECT_EQ(r.p2, 80.0);
        EXPECT_EQ(r.plate.t, 10.0);
        EXPECT_EQ(r.normed, v.normed);
        EXPECT_EQ(r.bolts_per_row_1, v.rows);
        EXPECT_EQ(r.bolts_per_row_2, v.per_row);
        EXPECT_EQ(r.single_row_single_shear, v.single_lap);
        EXPECT_EQ(r.shear_planes, v.planes);
        EXPECT_EQ(r.packing_thickness, v.t_p);
        EXPECT_EQ(testutil::Take_Message_Boxes().size(), v.version < 6 ? 1u : 0u);
    }
}

} // namespace
