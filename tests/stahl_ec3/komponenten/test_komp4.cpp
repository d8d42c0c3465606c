// Component 4 (column flange in bending) against hand calculations to
// EN 1993-1-8 6.2.6.4 with Tables 6.2 and 6.4 on an HEB300 column flange
// (S235, t_fc = 19, b_fc = 300, t_wc = 11, r = 27) with M20 10.9 bolts
// (A_s = 245 mm², f_ub = 1000), e = e_2s = 75 mm, gamma_M0 = 1.0, gamma_M2 = 1.25,
// the standard method (method 1 of Table 6.2), continuing column:
//   m = 0.5 (b_fc - t_wc) - 0.8 r - e = 144.5 - 21.6 - 75 = 47.9 mm, n = min(e, 1.25 m) = 59.875 mm
//   F_t,Rd = 0.9 f_ub A_s / gamma_M2 = 176.4 kN
//   mode 1: 4 M_pl,1,Rd / m;  mode 2: (2 M_pl,2,Rd + n sum F_t,Rd) / (m + n);  mode 3: sum F_t,Rd
//   M_pl,Rd = 0.25 sum l_eff t_f² f_y / gamma_M0
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "komp_test_util.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/sections/xsectfile.h"

namespace {

using komp_test::Comp_Holder;
using komp_test::Count;
using komp_test::Set_Plate;
using komp_test::Table_Bolt;
using komp_test::Written;
using testutil::Contains;

const double PI = 3.14159265358979323846;
const double M = 0.5 * (300.0 - 11.0) - 0.8 * 27.0 - 75.0, NN = std::min(75.0, 1.25 * M);
const double FT = 0.9 * 1000.0 * 245.0 / 1.25;

// The T-stub resistance of nb rows of two bolts with the sums of l_eff of modes 1 and 2.
double tstub(double l1, double l2, int nb)
{
    const double M1 = 0.25 * l1 * 19.0 * 19.0 * 235.0, M2 = 0.25 * l2 * 19.0 * 19.0 * 235.0;
    const double sum_Ft = 2.0 * nb * FT;
    return std::min({4.0 * M1 / M, (2.0 * M2 + NN * sum_Ft) / (M + NN), sum_Ft});
}

class Comp4_Test : public ::testing::Test {
protected:
    Comp_Holder h;
    Comp4_Rec &c = h.rec.comp4;
    void SetUp() override
    {
        Comp_Reset(&h.rec, 4);
        c.normed = 0;
        c.gamma_M0 = 1.0;
        c.gamma_M2 = 1.25;
        c.gamma_M7 = 1.1;
        c.alt_method = 0;
        rows(1, 1);
    }
    // The flange of the fixture again, with n rows 80 apart (groups of them from the first).
    void rows(int n, int groups)
    {
        komp_test::Fill_HEB300_Flange(c, Table_Bolt(6, 6), n, 80.0);
        c.group_row_count = groups;
    }
    int calc(FILE *doc = nullptr, int detail = 1)
    {
        EXPECT_EQ(Comp4_Check(&c, nullptr, 0, 0), 0);
        return Comp4_Calc(&c, doc, detail);
    }
};

TEST_F(Comp4_Test, SingleRowsAndGroupsOfTheUnstiffenedFlange)
{
    // One row alone (Table 6.4, no free end): l_eff,cp = 2 pi m = 300.96, l_eff,nc = 4 m + 1.25 e = 285.35;
    // mode 2 governs: 308.31 kN.
    const double cp = 2.0 * PI * M, nc = 4.0 * M + 1.25 * 75.0;
    const double single = tstub(std::min(cp, nc), nc, 1);
    ASSERT_EQ(calc(), 0);
    EXPECT_NEAR(c.F_row[0], single, 0.5);
    EXPECT_NEAR(c.m_row[0], M, 1e-9);

    // Two rows 80 apart, one fixed group: each end row of the group gives
    // cp = pi m + p, nc = 2 m + 0.625 e + 0.5 p: sum cp = 460.96, sum nc = 365.35 -> 535.79 kN.
    SetUp();
    rows(2, 2);
    ASSERT_EQ(calc(), 0);
    EXPECT_NEAR(c.F_row[0], single, 0.5);
    EXPECT_NEAR(c.F_row[1], single, 0.5);
    const double g2_cp = 2.0 * (PI * M + 80.0), g2_nc = 2.0 * (2.0 * M + 0.625 * 75.0 + 40.0);
    const double g2 = tstub(std::min(g2_cp, g2_nc), g2_nc, 2);
    EXPECT_NEAR(c.F_gov, g2, 0.5);
    EXPECT_EQ(c.gov_rows, 2);

    // Three rows, automatic groups, the governing one by resistance per row:
    // rows 1-2: 535.79 / 2 = 267.9; rows 1-3 (inner row 2 p, p): 763.28 / 3 = 254.4 governs.
    SetUp();
    rows(3, 3);
    c.auto_groups = 1;
    c.group_mode = 0;
    ASSERT_EQ(calc(), 0);
    const double g3_cp = g2_cp + 2.0 * 80.0, g3_nc = g2_nc + 80.0;
    const double g3 = tstub(std::min(g3_cp, g3_nc), g3_nc, 3);
    EXPECT_NEAR(c.F_group[0], g2, 0.5);
    EXPECT_NEAR(c.F_group[1], g3, 0.5);
    EXPECT_NEAR(c.F_gov, g3, 0.5);
    EXPECT_EQ(c.gov_rows, 3);

    // All groups reduce the rows: 3 x 308.31 = 924.9 exceeds 763.28 by 161.6, taken off row 3.
    SetUp();
    rows(3, 3);
    c.auto_groups = 1;
    c.group_mode = 1;
    ASSERT_EQ(calc(), 0);
    EXPECT_NEAR(c.F_row[0], single, 0.5);
    EXPECT_NEAR(c.F_row[1], g2 - single, 0.5); // the 2-row group already took 80.8 off row 2
    EXPECT_NEAR(c.F_row[0] + c.F_row[1] + c.F_row[2], g3, 0.5);
}

TEST_F(Comp4_Test, GroupListPrintsTheColumnFlangeSymbol)
{
    rows(3, 3);
    c.auto_groups = 1;
    c.group_mode = 2;
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 1), 0);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "F╬\\t,fc,Rd,1-2╬r = ")) << text;
    EXPECT_TRUE(Contains(text, "F╬\\t,fc,Rd,1-3╬r = ")) << text;
    EXPECT_FALSE(Contains(text, "F╬\\ep,Rd")) << text;
}

TEST_F(Comp4_Test, WeldedBeamFlange)
{
    // IPE400 flange 13.5 x 180 (S235): k = min((19/13.5)(235/235), 1) = 1,
    // b_eff = t_wc + 2 s + 7 k t_fc = 11 + 54 + 133 = 198 > b_p: b_eff = 180 >= (235/360) 180 = 117.5;
    // F_t,fc,Rd = f_y t_p b_eff / gamma_M0 = 235*13.5*180 = 571.05 kN.
    c.bolted = 0;
    Set_Plate(c.beam_flange, 13.5, 180.0, 0);
    ASSERT_EQ(calc(), 0);
    EXPECT_DOUBLE_EQ(c.b_eff, 180.0);
    EXPECT_NEAR(c.F_welded, 235.0 * 13.5 * 180.0, 1e-6);
    // Welds a = 7: F_Ed = 571.05 kN against sqrt 2 f1w,d a b_p with f1w,d = 360/(0.8*1.25) = 360:
    // 641.49 kN, U = 0.890. With a = 6: 549.85 kN, U = 1.039: the method does not apply.
    c.a_w = 7.0;
    ASSERT_EQ(calc(), 0);
    c.a_w = 6.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(calc(doc.stream(), 1), 1);
    EXPECT_EQ(c.b_eff, 0.0);
    EXPECT_EQ(c.F_welded, 0.0);
    EXPECT_TRUE(Contains(doc.text(), "Der Anschluss ist auszusteifen (Stegsteifen)")) << doc.text();
    // Verification of the welded attachment: one check against F_t,fc,Rd.
    c.a_w = 0.0;
    h.rec.state = 1;
    h.rec.options.results = 1;
    h.set_loads({{285525.0, 0, 0}});
    Comp_Report(&h.rec, 4, nullptr);
    EXPECT_NEAR(h.u(0), 0.5, 1e-3);
}

// A beam flange 30 x 250 (S235, f_y = 235, f_u = 360 up to 40 mm) on the
// HEB300 flange: k = (t_fc/t_p)(f_y,fc/f_y,p) = 19/30 = 0.633,
// b_eff = t_wc + 2 s + 7 k t_fc = 11 + 54 + 84.23 = 149.23 mm, below
// (f_y,p/f_u,p) b_p = (235/360) 250 = 163.19 mm: the method does not apply.
// The refusal is filed once, with the text of the printed line, whether the
// calculation prints or runs silently, and so is what follows from it: with
// no effective width the joint needs web stiffeners.
TEST_F(Comp4_Test, WeldedFlangeTooNarrowForTheMethodIsFiledWithOrWithoutReport)
{
    c.bolted = 0;
    Set_Plate(c.beam_flange, 30.0, 250.0, 0);
    const std::string record = "beff = 149.23 mm < (fy,p/fu,p)×bp = 163.2 mm ê Verfahren nicht anwendbar";
    for (const bool printing : {false, true}) {
        SCOPED_TRACE(printing ? "printed" : "silent");
        const testutil::Filed_Run run =
            testutil::Run_Filed([&](FILE *doc) { EXPECT_EQ(calc(doc, 1), 1); }, printing);
        EXPECT_EQ(c.b_eff, 0.0);
        EXPECT_EQ(testutil::Record_Count(run.records, DIAG_CALC_ERROR, record), 1);
        // The record keeps the rule's values: 11 + 54 + 7 (19/30) 19 = 149.233 mm
        // against (235/360) 250 = 163.194 mm.
        const auto &all = run.records.records;
        const auto r =
            std::find_if(all.begin(), all.end(), [&](const Diag_Rec &d) { return d.text == record; });
        ASSERT_NE(r, all.end());
        EXPECT_TRUE(r->has_value);
        EXPECT_NEAR(r->value, 149.233, 0.001);
        EXPECT_NEAR(r->limit, 163.194, 0.001);
        EXPECT_EQ(r->unit, "mm");
        EXPECT_EQ(testutil::Record_Count(run.records, DIAG_CALC_ERROR,
                                         "Der Anschluss ist auszusteifen (Stegsteifen)"),
                  1);
        if (printing) {
            EXPECT_EQ(testutil::Plain_Line_With(run.text, "Verfahren nicht anwendbar"), record);
        }
    }
}

TEST_F(Comp4_Test, RowsOfTheVerification)
{
    // 100 kN per bolt: rows 200 kN against 308.31 kN (U = 0.649), the group 400 kN against 535.79 kN.
    rows(2, 2);
    h.rec.state = 1;
    h.rec.options.results = 1;
    h.set_loads({{100000.0, 0, 0}});
    testutil::Doc_Capture doc;
    Comp_Report(&h.rec, 4, doc.stream());
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "je Schraubenreihe:   F╬\\Ed╬r = 2╬/.╬rF╬\\fc,Ed╬r = 200.0 kN\n")) << text;
    EXPECT_TRUE(Contains(text, "F╬\\Ed╬r = 2╬/.╬r2╬/.╬rF╬\\fc,Ed╬r = 400.0 kN\n")) << text;
    const double g2_nc = 2.0 * (2.0 * M + 0.625 * 75.0 + 40.0);
    EXPECT_NEAR(h.u(0), 400000.0 / tstub(g2_nc, g2_nc, 2), 0.0005);
    EXPECT_TRUE(Contains(text, "F╬\\fc,Ed╬r = 100.0 kN je Schraube")) << text;

    // A loaded row without resistance inside the effective rows fails.
    ASSERT_EQ(Comp_Check_And_Calc(&h.rec, 4, nullptr, 1), 0);
    c.F_row[1] = 0.0;
    Comp_Report_Verification(&h.rec, 4, nullptr, 1);
    EXPECT_EQ(h.u(0), -1.0);
}

TEST_F(Comp4_Test, RowsBelowTheLastStiffenerAreNotLoaded)
{
    // Stiffeners 50 mm above the first row and 125 mm below it (t = 10, a = 5, d_p = 37):
    // rows at 0, 80 and 160; the limit 125 - 5 - 5 - 18.5 = 96.5 leaves two effective rows,
    // which form the group between the stiffeners.
    rows(3, 3);
    c.has_stiffeners = 1;
    Set_Plate(c.stiffener, 10.0, 140.0, 0);
    c.stiffener_count = 0;
    c.d_st = 175.0;
    c.e_st = -50.0;
    c.a_st = c.a_st_first = 5.0;
    testutil::Doc_Capture doc;
    ASSERT_EQ(Comp4_Check(&c, doc.stream(), 0, 0), 0) << doc.text();
    ASSERT_EQ(Comp4_Calc(&c, nullptr, 1), 0);
    ASSERT_EQ(Comp4_Effective_Rows(&c), 2);
    EXPECT_GT(c.F_row[0], 0.0);
    EXPECT_GT(c.F_row[1], 0.0);
    EXPECT_EQ(c.F_row[2], 0.0);
    EXPECT_EQ(c.gov_rows, 2);
    // 10 kN per bolt: the third row carries nothing and does not fail the load case.
    h.rec.state = 1;
    h.set_loads({{10000.0, 0, 0}});
    Comp_Report_Verification(&h.rec, 4, nullptr, 1);
    const double u = std::max({20000.0 / c.F_row[0], 20000.0 / c.F_row[1], 40000.0 / c.F_gov});
    EXPECT_NEAR(h.u(0), u, 1e-3);
}

// The judging leaves the record as entered and gives the verdict of the
// check; the completion alone judges nothing. Each rule judges what it
// judges in the combined check: a single stiffener pair (count 0) knows no
// pitch rule although its completion makes it count 2 with p_st,1-2 = d_st;
// three stiffeners 9 mm apart break p_st >= t_st + 0.001 = 10.001 mm; a
// given b_ep meets b_fc - 2 (e_2s - 0.5 d_p) = 300 - 2 (75 - 18.5) = 187 mm,
// a defaulted one takes b_fc = 300 mm and meets no width rule.
TEST_F(Comp4_Test, ValidationJudgesTheEnteredRecordAndCompletionOnlyCompletes)
{
    const struct {
        const char *name;
        int stiffener_count;
        double d_st_or_pitch, b_ep;
        int verdict;
        const char *line, *limit;
        int count_after;
        double p_st_after, b_ep_after;
    } cases[] = {
        {"pair", 0, 175.0, 0.0, 0, nullptr, nullptr, 2, 175.0, 300.0},
        {"three close", 3, 9.0, 0.0, 1, "p╬\\st,1-2╬r = 9.0 mm ¾ t╬\\st╬r = 10.0 mm", nullptr, 3, 9.0, 300.0},
        {"b_ep narrow", 0, 175.0, 186.9, 1, "b╬\\ep╬r = 186.9 mm < ", ") = 187.0 mm", 2, 175.0, 186.9},
        {"b_ep at limit", 0, 175.0, 187.0, 0, nullptr, nullptr, 2, 175.0, 187.0},
    };
    for (const auto &k : cases) {
        SetUp();
        rows(3, 3);
        c.has_stiffeners = 1;
        Set_Plate(c.stiffener, 10.0, 140.0, 0);
        c.stiffener_count = k.stiffener_count;
        c.e_st = -50.0;
        c.a_st = c.a_st_first = 5.0;
        if (k.stiffener_count <= 1) {
            c.d_st = k.d_st_or_pitch;
        } else {
            c.p_st[0] = k.d_st_or_pitch;
            c.p_st[1] = 166.0;
        }
        c.b_ep = k.b_ep;
        const std::string entered = Written([&](FILE *f) { EXPECT_EQ(Comp4_Write(f, &c), 0); });

        testutil::Doc_Capture doc;
        EXPECT_EQ(Comp4_Validate(&c, doc.stream(), 0), k.verdict) << k.name << doc.text();
        EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Comp4_Write(f, &c), 0); }), entered) << k.name;
        EXPECT_EQ(c.stiffener_count, k.stiffener_count) << k.name;
        if (k.line) {
            EXPECT_TRUE(Contains(doc.text(), k.line)) << k.name << doc.text();
        } else {
            EXPECT_EQ(doc.text().find("p╬\\st"), std::string::npos) << k.name << doc.text();
        }
        if (k.limit) {
            EXPECT_TRUE(Contains(doc.text(), k.limit)) << k.name << doc.text();
        }

        Comp4_Rec checked = c;
        EXPECT_EQ(Comp4_Check(&checked, nullptr, 0, 0), k.verdict) << k.name;
        Comp4_Complete(&c);
        EXPECT_EQ(c.stiffener_count, k.count_after) << k.name;
        EXPECT_DOUBLE_EQ(c.p_st[0], k.p_st_after) << k.name;
        EXPECT_DOUBLE_EQ(c.b_ep, k.b_ep_after) << k.name;
        EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Comp4_Write(f, &c), 0); }),
                  Written([&](FILE *f) { EXPECT_EQ(Comp4_Write(f, &checked), 0); }))
            << k.name;
    }
}

TEST_F(Comp4_Test, CountsBeyondTheArrays)
{
    // The check clamps what a caller or a damaged file left: no array is overrun.
    c.row_count = 25;
    c.group_row_count = 30;
    c.has_stiffeners = 1;
    c.stiffener_count = 99;
    Comp4_Complete(&c);
    EXPECT_EQ(c.row_count, COMP4_MAX_ROWS);
    EXPECT_EQ(c.group_row_count, COMP4_MAX_ROWS);
    EXPECT_LE(c.stiffener_count, COMP4_MAX_ROWS);
    c.row_count = -3;
    c.group_row_count = -1;
    EXPECT_EQ(Comp4_Check(&c, nullptr, 0, 0), 1);
    EXPECT_EQ(c.row_count, 0);

    // The reader refuses counts outside 0 to 20.
    SetUp();
    rows(3, 2);
    const std::string block = Written([&](FILE *f) { EXPECT_EQ(Comp4_Write(f, &c), 0); });
    std::string bad = block;
    bad.replace(bad.find(" 1 0 2 0\n"), 9, " 1 0 21 0\n");
    Comp4_Rec r{};
    Comp4_Init(&r);
    testutil::Input in(bad);
    EXPECT_EQ(Comp4_Read(in.f, &r), 1);
    // and the writer refuses what it could not read back.
    c.row_count = 21;
    testutil::Doc_Stream out;
    EXPECT_EQ(Comp4_Write(out.f, &c), 1);
}

TEST_F(Comp4_Test, DataBlockVersions)
{
    rows(3, 2);
    c.has_stiffeners = 1;
    Set_Plate(c.stiffener, 10.0, 140.0, 0);
    c.stiffener_count = 3;
    c.p_st[0] = 150.0;
    c.p_st[1] = 120.0;
    c.a_st = 5.0;
    c.a_st_first = 6.0;
    c.t_st_z = 8.0;
    c.auto_groups = 1;
    c.group_mode = 2;
    c.a_w = 4.0;
    c.t_ep = 20.0;
    c.b_ep = 280.0;
    const std::string block = Written([&](FILE *f) { EXPECT_EQ(Comp4_Write(f, &c), 0); });
    Comp4_Rec back{};
    Comp4_Init(&back);
    back.tstub_opt_a = 1;
    testutil::Input in(block);
    ASSERT_EQ(Comp4_Read(in.f, &back), 0);
    EXPECT_EQ(back.tstub_opt_a, 0);
    // What was read writes the same block again.
    const std::string again = Written([&](FILE *f) { EXPECT_EQ(Comp4_Write(f, &back), 0); });
    Comp4_Rec back2{};
    Comp4_Init(&back2);
    testutil::Input in2(again);
    ASSERT_EQ(Comp4_Read(in2.f, &back2), 0);
    EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Comp4_Write(f, &back2), 0); }), again);
    EXPECT_EQ(back.row_count, 3);
    EXPECT_EQ(back.group_row_count, 2);
    EXPECT_EQ(back.stiffener_count, 3);
    EXPECT_EQ(back.t_st_z, 8.0);
    EXPECT_EQ(back.group_mode, 2);
    EXPECT_EQ(back.a_w, 4.0);
    EXPECT_EQ(back.t_ep, 20.0);
    EXPECT_EQ(back.bolt.d, 20.0);
    EXPECT_EQ(back.p[1], 80.0);
    EXPECT_EQ(back.p_st[1], 120.0);
    EXPECT_EQ(back.a_st_first, 6.0);

    // Version 16 lacks a_st_first: the first stiffener takes a_st. Version 14 ends
    // with group_mode, where a stored 1 means 2.
    const size_t last = block.rfind('\n', block.size() - 2);
    const std::string head = block.substr(block.find('\n'), last - block.find('\n'));
    Comp4_Rec v16{};
    Comp4_Init(&v16);
    testutil::Input in16(" 16" + head + "\n 2 1 4.000000\n");
    ASSERT_EQ(Comp4_Read(in16.f, &v16), 0);
    EXPECT_EQ(v16.a_st_first, 5.0);
    Comp4_Rec v14{};
    Comp4_Init(&v14);
    testutil::Input in14(" 14" + head + "\n 1\n");
    ASSERT_EQ(Comp4_Read(in14.f, &v14), 0);
    EXPECT_EQ(v14.group_mode, 2);
    EXPECT_EQ(v14.alt_method, 1); // its Init value
    testutil::Input newer(" 18" + block.substr(3));
    EXPECT_EQ(Comp4_Read(newer.f, &v14), 1);
}

// The usual pair of stiffeners, 300 mm apart, the first e_st below the first row.
void Usual_Stiffener_Pair(Comp4_Rec &r, double e_st)
{
    r.has_stiffeners = 1;
    r.stiffener_count = 0;
    r.d_st = 300.0;
    r.e_st = e_st;
}

// Every rule of the bolted and of the welded flange's input pass refuses a
// record that breaks it. HEB300 flange 19 x 300, t_wc = 11, M20 10.9 (d = 20,
// washer d_p = 37 mm), e_2s = 75, two rows 80 apart from the column's
// continuing end, stiffeners 12 x 140 (d_st = 300 where the usual pair is
// given).
TEST_F(Comp4_Test, CheckRules)
{
    using Case = komp_test::Rule_Case<Comp4_Rec>;
    const Case cases[] = {
        {"no rows", [](Comp4_Rec &r) { r.row_count = r.group_row_count = 0; }, "", nullptr},
        {"no edge distance", [](Comp4_Rec &r) { r.e_2s = 0.0; }, "", nullptr},
        {"column flange without thickness", [](Comp4_Rec &r) { r.column_flange.t = 0.0; },
         "Stützenflansch: Blechdicke", nullptr},
        {"backing plate without thickness",
         [](Comp4_Rec &r) {
             r.has_backing_plate = 1;
             Set_Plate(r.backing_plate, 0.0, 100.0, 0);
         },
         "Flanschverstärkung: Blechdicke", nullptr},
        {"first row off the free column end", [](Comp4_Rec &r) { r.e_1s = 15.0; },
         "an der Stütze (e╬\\1╬r' = 15.0 mm < d = 20.0 mm)\n",
         "Die erste Schraubenreihe befindet sich nicht mehr an der Stütze (e1' = 15.0 mm < d = 20.0 mm)"},
        {"stiffeners closer than their thickness",
         [](Comp4_Rec &r) {
             r.has_stiffeners = 1;
             r.stiffener_count = 3;
             r.p_st[0] = 10.0;
             r.p_st[1] = 200.0;
             r.e_st = 40.0;
         },
         "Abstand zwischen den Steifen p╬\\st,1-2╬r = 10.0 mm ¾ t╬\\st╬r = 12.0 mm\n",
         "Abstand zwischen den Steifen pst,1-2 = 10.0 mm ¾ tst = 12.0 mm"},
        {"stiffeners without span",
         [](Comp4_Rec &r) {
             Usual_Stiffener_Pair(r, -40.0);
             r.d_st = 0.0;
         },
         "", nullptr},
        {"stiffener without thickness",
         [](Comp4_Rec &r) {
             Usual_Stiffener_Pair(r, -40.0);
             r.stiffener.t = 0.0;
         },
         "Quersteifen: Blechdicke", nullptr},
        {"first row at a stiffener", [](Comp4_Rec &r) { Usual_Stiffener_Pair(r, 0.0); },
         "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)", nullptr},
        // b_fc - 2 (e_2s - 0.5 d_p) = 300 - 2 (75 - 18.5) = 187 mm
        {"end plate narrower than the flange allows", [](Comp4_Rec &r) { r.b_ep = 150.0; },
         "Blechbreite b╬\\ep╬r = 150.0 mm < b╬\\fc╬r - 2╬/.╬r(e╬\\2s╬r-0.5╬/.╬rd╬\\p╬r) = 187.0 mm\n",
         "Stirnblech bzw. Flanschwinkel: Blechbreite bep = 150.0 mm < bfc - 2×(e2s-0.5×dp) = 187.0 mm"},
        {"welded beam flange without thickness",
         [](Comp4_Rec &r) {
             r.bolted = 0;
             Set_Plate(r.beam_flange, 0.0, 180.0, 0);
         },
         "Trägerflansch: Blechdicke", nullptr},
    };
    rows(2, 2);
    Set_Plate(c.stiffener, 12.0, 140.0, 0);
    ASSERT_EQ(Comp4_Validate(&c, nullptr, 0), 0);
    komp_test::Expect_Rules_Refuse<Comp4_Rec>(c, komp_test::Tstub_Shared_Rule_Cases<Comp4_Rec>(),
                                              Comp4_Validate, Comp4_Check, Comp4_Write);
    komp_test::Expect_Rules_Refuse<Comp4_Rec>(c, cases, Comp4_Validate, Comp4_Check, Comp4_Write);

    // Three stiffeners 10 and 200 apart: d_st becomes their sum.
    SetUp();
    rows(2, 2);
    Set_Plate(c.stiffener, 12.0, 140.0, 0);
    c.has_stiffeners = 1;
    c.stiffener_count = 3;
    c.p_st[0] = 10.0;
    c.p_st[1] = 200.0;
    (void)Comp4_Check(&c, nullptr, 0, 0);
    EXPECT_EQ(c.d_st, 210.0);
    // Welded attachment without web thickness fails silently; bolts_per_row 3 becomes 2.
    SetUp();
    c.bolted = 0;
    Set_Plate(c.beam_flange, 13.5, 180.0, 0);
    c.t_wc = 0.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Comp4_Check(&c, doc.stream(), 0, 0), 1);
    EXPECT_EQ(doc.text(), "");
    SetUp();
    c.bolts_per_row = 3;
    EXPECT_EQ(Comp4_Check(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(c.bolts_per_row, 2);
}

// Rules broken together print in the order of the pass; rows of four bolts
// with automatic groups in a model without them get a note, no refusal.
TEST_F(Comp4_Test, TheInputPassPrintsItsRulesInItsOrder)
{
    rows(2, 2);
    c.bolts_per_row = 4;
    c.w2 = 30.0;
    c.p[0] = 30.0;
    c.e_1s = 15.0;
    c.b_ep = 150.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Comp4_Validate(&c, doc.stream(), 0), 1);
    komp_test::Expect_In_Order(doc.text(),
                               {"w╬\\2╬r = 30.0", "p╬\\1-2╬r = 30.0", "e╬\\1╬r' = 15.0", "b╬\\ep╬r = 150.0"});

    c.w2 = 60.0;
    c.p[0] = 80.0;
    c.e_1s = 0.0;
    c.b_ep = 0.0;
    c.four_bolt_model = 0;
    c.auto_groups = 1;
    testutil::Doc_Capture note;
    EXPECT_EQ(Comp4_Validate(&c, note.stream(), 0), 0);
    EXPECT_EQ(note.text(), komp_test::FOUR_BOLT_NOTE);
}

TEST(Comp4_Stiffener_Distance, Cases)
{
    // offsets o from the stiffener axis to the weld toe
    struct Case {
        const char *what;
        double x[2], s[2], o[2];
        int n, i;
        double expected;
    };
    const Case cases[] = {
        {"rows 0 and 80, stiffeners at 40 and 400: first row below it",
         {0, 80},
         {40, 400},
         {10, 10},
         2,
         0,
         30.0},
        {"second row above the stiffener at 40", {0, 80}, {40, 400}, {10, 10}, 2, 1, 30.0},
        {"rows 0 and 20: the second row lies nearer", {0, 20}, {60, 400}, {10, 10}, 2, 0, 0.0},
        {"rows 0 and 20: the second row gets 30", {0, 20}, {60, 400}, {10, 10}, 2, 1, 30.0},
        {"a row below the last stiffener", {0, 500}, {40, 400}, {10, 10}, 2, 1, 0.0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_DOUBLE_EQ(Comp4_Calc_Stiffener_Distance(k.i, k.n, k.x, k.o, 2, k.s), k.expected);
    }
}

} // namespace
