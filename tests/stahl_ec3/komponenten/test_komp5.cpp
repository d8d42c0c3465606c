// Component 5 (end plate in bending) against hand calculations to
// EN 1993-1-8 6.2.6.5 with Tables 6.2 and 6.6: end plate 20 x 200 x 400 (S235)
// of an IPE400 beam (h_b = 400, t_fb = 13.5, t_wb = 8.6, b_fb = 180), web welds
// a_w = 5, flange welds a_f = 7, M20 10.9 bolts (F_t,Rd = 0.9*1000*245/1.25 = 176.4 kN),
// e = e_2 = 50, gamma_M0 = 1.0, gamma_M2 = 1.25, the standard method, the welds
// left out of the T-stub:
//   between the flanges: m = 0.5 (b_p - t_wb) - 0.8 sqrt 2 a_w - e = 95.7 - 5.66 - 50 = 40.04 mm
//   extension (h_pu = 80, e_1 = e_x = 40): m_x = h_pu - e_1 - 0.8 sqrt 2 a_f = 32.08 mm
//   mode 1: 4 M_pl,1,Rd / m;  mode 2: (2 M_pl,2,Rd + n sum F_t,Rd) / (m + n);  mode 3: sum F_t,Rd
//   M_pl,Rd = 0.25 sum l_eff t_p² f_y / gamma_M0, n = min(e_min, 1.25 m)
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

const double PI = 3.14159265358979323846, FT = 0.9 * 1000.0 * 245.0 / 1.25;
const double M = 0.5 * (200.0 - 8.6) - 0.8 * std::sqrt(2.0) * 5.0 - 50.0;
const double M_X = 80.0 - 40.0 - 0.8 * std::sqrt(2.0) * 7.0;

double tstub(double l1, double l2, int nb, double m, double n)
{
    const double M1 = 0.25 * l1 * 400.0 * 235.0, M2 = 0.25 * l2 * 400.0 * 235.0;
    const double sum_Ft = 2.0 * nb * FT;
    return std::min({4.0 * M1 / m, (2.0 * M2 + n * sum_Ft) / (m + n), sum_Ft});
}

class Comp5_Test : public ::testing::Test {
protected:
    Comp_Holder h;
    Comp5_Rec &c = h.rec.comp5;
    void SetUp() override
    {
        Comp_Reset(&h.rec, 5);
        c.normed = 0;
        c.gamma_M0 = 1.0;
        c.gamma_M2 = 1.25;
        c.gamma_M7 = 1.1;
        komp_test::Fill_IPE400_End_Plate(c, Table_Bolt(6, 6), 1, 80.0);
        c.alt_method = 0;
        c.welds_ignored = 1;
    }
    void rows(int n, int groups, double p) { komp_test::Set_Rows(c, n, groups, p); }
    int calc(FILE *doc = nullptr, int detail = 1)
    {
        testutil::Doc_Capture check;
        EXPECT_EQ(Comp5_Check(&c, check.stream(), 0, 0), 0) << check.text();
        return Comp5_Calc(&c, doc, detail);
    }
};

TEST_F(Comp5_Test, RowsAndGroupBetweenTheFlanges)
{
    // A row 130 mm below the edge of a flush plate lies 108.6 mm from the tension flange's
    // weld toe, more than 2 m = 80.1: no stiffening. Table 6.6: l_eff,cp = 2 pi m = 251.6,
    // l_eff,nc = 4 m + 1.25 e = 222.7; n = min(50, 1.25 m) = 50; mode 2: 312.13 kN.
    const double cp = 2.0 * PI * M, nc = 4.0 * M + 1.25 * 50.0;
    const double single = tstub(std::min(cp, nc), nc, 1, M, 50.0);
    ASSERT_EQ(calc(), 0);
    EXPECT_NEAR(c.m_row[0], M, 1e-9);
    EXPECT_EQ(c.m2_row[0], 0.0);
    EXPECT_NEAR(c.F_row[0], single, 0.5);

    // Two rows 80 apart as one group: each end row pi m + p and 2 m + 0.625 e + 0.5 p:
    // sum cp = 411.6, sum nc = 285.4 -> 549.80 kN.
    SetUp();
    rows(2, 2, 80.0);
    ASSERT_EQ(calc(), 0);
    EXPECT_NEAR(c.F_row[0], single, 0.5);
    EXPECT_NEAR(c.F_row[1], single, 0.5);
    const double g_cp = 2.0 * (PI * M + 80.0), g_nc = 2.0 * (2.0 * M + 0.625 * 50.0 + 40.0);
    EXPECT_NEAR(c.F_gov, tstub(std::min(g_cp, g_nc), g_nc, 2, M, 50.0), 0.5);
    EXPECT_EQ(c.gov_rows, 2);
    EXPECT_EQ(c.group_first[0], 0);
    EXPECT_EQ(c.group_last[0], 1);
}

TEST_F(Comp5_Test, PlateEndingFreeKeepsItsRowsAndItsEdgeDistance)
{
    // A plate that ends free below the tension flange (no lower flange) keeps its rows
    // between the flanges. Two rows 80 apart, the second 50 mm above the free edge
    // (e_1 = 50 < p): Table 6.6 end row l_eff,nc = min(4 m + 1.25 e, 2 m + 0.625 e + e_1)
    //   = min(222.7, 161.3) = 161.3, l_eff,cp = min(2 pi m, pi m + 2 e_1) = 225.8.
    rows(2, 1, 80.0);
    c.plate_ends_free = 1;
    c.end_plate.l = 130.0 + 80.0 + 50.0;
    c.h_b = c.end_plate.l + c.t_fb; // the plate covers the web
    ASSERT_EQ(calc(), 0);
    const double cp = std::min(2.0 * PI * M, PI * M + 100.0),
                 nc = std::min(4.0 * M + 62.5, 2.0 * M + 31.25 + 50.0);
    EXPECT_NEAR(c.F_row[1], tstub(std::min(cp, nc), nc, 1, M, 50.0), 0.5);
    // Free above the first row as well (no tension flange), 50 mm below the top edge:
    // the first row is an end row like the last one
    c.top_edge_free = 1;
    c.e1 = 50.0;
    c.end_plate.l = 50.0 + 80.0 + 50.0;
    c.h_b = c.end_plate.l + c.t_fb;
    ASSERT_EQ(calc(), 0);
    EXPECT_NEAR(c.F_row[0], c.F_row[1], 0.5) << "both rows end the plate at 50 mm";
    EXPECT_NEAR(c.F_row[0], tstub(std::min(cp, nc), nc, 1, M, 50.0), 0.5);
}

TEST_F(Comp5_Test, WebWeldsWithTheBeamMaterial)
{
    // The welds at the web count: the beam material (S235, only initialised here) is
    // completed by the check; 2 f_vw,d a_w l_eff = 2*207.85*5*222.7 = 462.8 kN does not govern,
    // so the row keeps 312.13 kN instead of failing on a material without strengths.
    c.welds_ignored = 0;
    Matl_Init(&c.beam_matl);
    ASSERT_EQ(calc(), 0);
    const double nc = 4.0 * M + 1.25 * 50.0;
    EXPECT_NEAR(c.F_row[0], tstub(nc, nc, 1, M, 50.0), 0.5);
    // Welds a_w = 1.5: 2*207.85*1.5*222.7 = 138.9 kN govern.
    c.a_w = 1.5;
    ASSERT_EQ(calc(), 0);
    const double m15 = 0.5 * (200.0 - 8.6) - 0.8 * std::sqrt(2.0) * 1.5 - 50.0;
    const double f_vw = 360.0 / std::sqrt(3.0) / (0.8 * 1.25);
    EXPECT_NEAR(c.F_row[0], 2.0 * f_vw * 1.5 * (4.0 * m15 + 1.25 * 50.0), 0.5);
}

TEST_F(Comp5_Test, RowInTheExtension)
{
    // Extended plate h_pu = 80, first row e_1 = 40 in the extension, the second row as far
    // below the flange (40 mm from its inner face): it corresponds. Table 6.6, row outside
    // the tension flange, e_x = 40, w = 100: l_eff,cp = min(2 pi m_x, pi m_x + w, pi m_x + 2 e) = 200.8,
    // l_eff,nc = min(4 m_x + 1.25 e_x, e + 2 m_x + 0.625 e_x, 0.5 b_p, 0.5 w + 2 m_x + 0.625 e_x) = 100;
    // n = min(e_x, 1.25 m_x) = 40: mode 2 = (2*2.35 kNm + 40*352.8) / 72.08 = 260.99 kN.
    c.h_pu = 80.0;
    c.e1 = 40.0;
    c.end_plate.l = 480.0;
    rows(2, 2, 80.0 - 40.0 + 13.5 + 40.0);
    ASSERT_EQ(calc(), 0);
    EXPECT_NEAR(c.m_row[0], M_X, 1e-9);
    EXPECT_NEAR(c.l_eff_min_row[0], 100.0, 1e-6);
    EXPECT_NEAR(c.F_row[0], tstub(100.0, 100.0, 1, M_X, 40.0), 0.5);
    EXPECT_GT(c.F_row[1], 0.0);
    EXPECT_EQ(c.gov_rows, 0); // one row between the flanges forms no group
}

// The two refusals of the plate's rows, each filed once with the text of its
// printed line, whether the calculation prints or runs silently:
// - extension row e_1 = 40 below h_pu = 80 (d_x = 40) and the next row
//   p = 153.5 on (d_i = 40 + 153.5 - 80 - 13.5 = 100): |d_i - d_x| = 60 > d_x,
//   no corresponding row, and by the distance since 60 > 0.5 d_x;
// - a plate 300 wide with e_2 = 50: the bolts w = 300 - 100 = 200 mm apart
//   stand outside the 180 mm flange, e_2' = 0.5 (180 - 300) + 50 = -10 mm
//   ¾ 1.2 d_0 = 26.4 mm.
TEST_F(Comp5_Test, RefusalsOfTheRowsAreFiledWithOrWithoutReport)
{
    struct Case {
        const char *what;
        void (*change)(Comp5_Rec &);
        const char *record;
    };
    const Case cases[] = {
        {"no corresponding row",
         [](Comp5_Rec &r) {
             r.h_pu = 80.0;
             r.e1 = 40.0;
             r.end_plate.l = 480.0;
             r.check_corr_row = 0;
             komp_test::Set_Rows(r, 2, 2, 153.5);
         },
         "T-Stummel-Modell: korrespondierende Schraubenreihe nicht vorhanden (60.00 > 40.00)"},
        {"bolts outside the flange", [](Comp5_Rec &r) { r.end_plate.b = 300.0; },
         "Die Gültigkeit des Verfahrens ist nicht gewährleistet"},
    };
    for (const Case &k : cases) {
        for (const bool printing : {false, true}) {
            SCOPED_TRACE(std::string(k.what) + (printing ? ", printed" : ", silent"));
            SetUp();
            k.change(c);
            int verdict = -1;
            const testutil::Filed_Run run =
                testutil::Run_Filed([&](FILE *doc) { verdict = calc(doc, 1); }, printing);
            // A red line marks the report; the calculation goes on to its end.
            EXPECT_EQ(verdict, 0);
            EXPECT_EQ(testutil::Record_Count(run.records, DIAG_CALC_ERROR, k.record), 1);
            if (printing) {
                EXPECT_EQ(testutil::Plain_Line_With(run.text, k.record), k.record) << run.text;
            }
        }
    }
}

TEST_F(Comp5_Test, VerificationPerRow)
{
    // 100 kN per bolt: 200 kN per row against 312.13 kN.
    h.rec.state = 1;
    h.rec.options.results = 1;
    h.set_loads({{100000.0, 0, 0}});
    testutil::Doc_Capture doc;
    Comp_Report(&h.rec, 5, doc.stream());
    const std::string text = doc.text();
    const double nc = 4.0 * M + 1.25 * 50.0;
    EXPECT_NEAR(h.u(0), 200000.0 / tstub(nc, nc, 1, M, 50.0), 0.0005);
    EXPECT_TRUE(Contains(text, "je Schraubenreihe:  F╬\\Ed╬r = 2╬/.╬rF╬\\ep,Ed╬r = 200.0 kN\n")) << text;
    EXPECT_TRUE(Contains(text, "F╬\\ep,Ed╬r = 100.0 kN je Schraube")) << text;
    // A row of the computed rows that lost its resistance fails the load case.
    c.F_row[0] = 0.0;
    Comp_Report_Verification(&h.rec, 5, nullptr, 1);
    EXPECT_EQ(h.u(0), -1.0);
}

TEST_F(Comp5_Test, CheckRules)
{
    // The column flange line names d_p, the washer diameter of the rule.
    c.b_fc = 100.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Comp5_Check(&c, doc.stream(), 0, 0), 1);
    EXPECT_TRUE(Contains(doc.text(), "Stützenflansch: Blechbreite b╬\\fc╬r = 100.0 mm < b╬\\ep╬r - "
                                     "2╬/.╬r(e╬\\2╬r-0.5╬/.╬rd╬\\p╬r) = 137.0 mm\n"))
        << doc.text();
    EXPECT_FALSE(Contains(doc.text(), "d╬\\ep╬r")) << doc.text();
    // b_fc 0 is taken as b_ep; row_count raised to group_row_count; counts clamped to the arrays.
    SetUp();
    c.b_fc = 0.0;
    c.row_count = 1;
    c.group_row_count = 2;
    c.p[0] = 80.0;
    c.row_bolts[1] = 2;
    EXPECT_EQ(Comp5_Check(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(c.b_fc, 200.0);
    EXPECT_EQ(c.row_count, 2);
    SetUp();
    c.row_count = 40;
    c.group_row_count = 25;
    Comp5_Complete(&c);
    EXPECT_EQ(c.row_count, COMP5_MAX_ROWS);
    EXPECT_EQ(c.group_row_count, COMP5_MAX_ROWS);
    // A pitch equal to d_p passes, 0.1 mm less fails.
    SetUp();
    rows(2, 2, 37.0);
    EXPECT_EQ(Comp5_Check(&c, nullptr, 0, 0), 0);
    rows(2, 2, 36.9);
    EXPECT_EQ(Comp5_Check(&c, nullptr, 0, 0), 1);
}

// The judging leaves the record as entered and gives the verdict of the
// check; the completion alone judges nothing. A given b_fc meets
// b_ep - 2 (e_2 - 0.5 d_p) = 200 - 2 (50 - 18.5) = 137 mm; a b_fc of 0 is
// taken as b_ep = 200 mm by the completion and meets no width rule; an
// overhang h_pu below -t_fb / 2 = -6.75 mm is raised to it.
TEST_F(Comp5_Test, ValidationJudgesTheEnteredRecordAndCompletionOnlyCompletes)
{
    const struct {
        double b_fc, h_pu;
        int verdict;
        double b_fc_after, h_pu_after;
    } cases[] = {
        {100.0, 0.0, 1, 100.0, 0.0},
        {136.9, 0.0, 1, 136.9, 0.0},
        {137.0, 0.0, 0, 137.0, 0.0},
        {0.0, -20.0, 0, 200.0, -6.75},
    };
    for (const auto &k : cases) {
        SetUp();
        c.b_fc = k.b_fc;
        c.h_pu = k.h_pu;
        const std::string entered = Written([&](FILE *f) { EXPECT_EQ(Comp5_Write(f, &c), 0); });

        testutil::Doc_Capture doc;
        EXPECT_EQ(Comp5_Validate(&c, doc.stream(), 0), k.verdict) << k.b_fc << doc.text();
        EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Comp5_Write(f, &c), 0); }), entered) << k.b_fc;
        EXPECT_EQ(Contains(doc.text(), ") = 137.0 mm\n"), k.verdict == 1) << k.b_fc << doc.text();

        Comp5_Rec checked = c;
        EXPECT_EQ(Comp5_Check(&checked, nullptr, 0, 0), k.verdict) << k.b_fc;
        Comp5_Complete(&c);
        EXPECT_DOUBLE_EQ(c.b_fc, k.b_fc_after) << k.b_fc;
        EXPECT_DOUBLE_EQ(c.h_pu, k.h_pu_after) << k.b_fc;
        EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Comp5_Write(f, &c), 0); }),
                  Written([&](FILE *f) { EXPECT_EQ(Comp5_Write(f, &checked), 0); }))
            << k.b_fc;
    }
}

// A stiffener 10 mm thick with a 5 mm weld, p_st below the tension flange.
void Intermediate_Stiffener(Comp5_Rec &r, double p_st)
{
    r.has_stiffener = 1;
    r.t_st = 10.0;
    r.a_st = 5.0;
    r.p_st = p_st;
}

// Every rule of the end plate's input pass refuses a record that breaks it.
// IPE400 end plate 20 x 200 x 400 (h_b = 400, t_fb = 13.5 for both flanges,
// so h_w = 373 mm), M20 10.9 (d = 20, washer d_p = 37 mm), e1 = 130,
// e2 = 50, two rows 80 apart, no projection: the pass prints its lines in
// the order of its rules.
TEST_F(Comp5_Test, EachRuleOfTheInputPassRefusesWithItsLine)
{
    using Case = komp_test::Rule_Case<Comp5_Rec>;
    const Case cases[] = {
        {"plate shorter than the web", [](Comp5_Rec &r) { r.end_plate.l = 300.0; },
         "Stirnblechlänge l╬\\ep╬r-h╬\\pü╬r = 300.0 mm < Steghöhe h╬\\w╬r = 373.0 mm\n",
         "Stirnblechlänge lep-hpü = 300.0 mm < Steghöhe hw = 373.0 mm"},
        {"no edge distance", [](Comp5_Rec &r) { r.e2 = 0.0; }, "", nullptr},
        {"four bolts a row without the beam flange's width",
         [](Comp5_Rec &r) {
             r.bolts_per_row = 4;
             r.w2 = 60.0;
             r.b_fb = 0.0;
         },
         "", nullptr},
        {"beam material without yield strength, read by the welds",
         [](Comp5_Rec &r) {
             r.welds_ignored = 0;
             r.beam_matl.user_values = 1;
             r.beam_matl.f_y_40 = r.beam_matl.f_y_80 = r.beam_matl.f_y_over_80 = 0.0;
         },
         "Streckgrenze f╬\\y╬r = 0.0 N/mm²", nullptr},
        {"stiffener closer to the tension flange than its thickness",
         [](Comp5_Rec &r) { Intermediate_Stiffener(r, 5.0); },
         "Abstand zwischen den Steifen p╬\\st,1-2╬r = 5.0 mm ¾ t╬\\st╬r = 13.5 mm\n",
         "Abstand zwischen den Steifen pst,1-2 = 5.0 mm ¾ tst = 13.5 mm"},
        {"end plate without thickness", [](Comp5_Rec &r) { r.end_plate.t = 0.0; }, "Stirnblech: Blechdicke",
         nullptr},
        // The stiffener 130 mm below the tension flange's centre (6.75 mm
        // from the edge) stands at 136.75 mm, within 10 / 2 + 37 / 2 + 5 =
        // 28.5 mm of the first row at 130 mm.
        {"a row at the stiffener", [](Comp5_Rec &r) { Intermediate_Stiffener(r, 130.0); },
         "Schraubenreihe 1 befindet sich in Höhe einer Steife (eines Flanschs)", nullptr},
        // The last of three rows 150 apart at 130 + 300 = 430 mm: 400 - 430 = -30 mm.
        {"last row off the plate", [](Comp5_Rec &r) { komp_test::Set_Rows(r, 3, 3, 150.0); },
         "nicht am Stirnblech (e╬\\1╬r = -30.0 mm < d = 20.0 mm)\n",
         "Eine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech (e1 = -30.0 mm < d = 20.0 mm)"},
        // b_ep - 2 (e2 - 0.5 d_p) = 200 - 2 (50 - 18.5) = 137 mm
        {"column flange narrower than the end plate allows", [](Comp5_Rec &r) { r.b_fc = 100.0; },
         "Stützenflansch: Blechbreite b╬\\fc╬r = 100.0 mm < b╬\\ep╬r - 2╬/.╬r(e╬\\2╬r-0.5╬/.╬rd╬\\p╬r) = "
         "137.0 mm\n",
         "Stützenflansch: Blechbreite bfc = 100.0 mm < bep - 2×(e2-0.5×dp) = 137.0 mm"},
    };
    rows(2, 2, 80.0);
    ASSERT_EQ(Comp5_Validate(&c, nullptr, 0), 0);
    komp_test::Expect_Rules_Refuse<Comp5_Rec>(c, komp_test::Tstub_Shared_Rule_Cases<Comp5_Rec>(),
                                              Comp5_Validate, Comp5_Check, Comp5_Write);
    komp_test::Expect_Rules_Refuse<Comp5_Rec>(c, cases, Comp5_Validate, Comp5_Check, Comp5_Write);

    // Four rules broken at once print in the pass's order.
    c.end_plate.l = 300.0;
    c.bolts_per_row = 4;
    c.w2 = 30.0;
    c.p[0] = 30.0;
    c.b_fc = 100.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Comp5_Validate(&c, doc.stream(), 0), 1);
    komp_test::Expect_In_Order(doc.text(),
                               {"Stirnblechlänge", "w╬\\2╬r = 30.0", "p╬\\1-2╬r = 30.0", "b╬\\fc╬r = 100.0"});

    // Rows of four bolts in a model without groups, where rows between the
    // flanges could be grouped: a note, no refusal.
    c.end_plate.l = 400.0;
    c.w2 = 60.0;
    c.p[0] = 80.0;
    c.b_fc = 0.0;
    c.four_bolt_model = 0;
    testutil::Doc_Capture note;
    EXPECT_EQ(Comp5_Validate(&c, note.stream(), 0), 0);
    EXPECT_EQ(note.text(), komp_test::FOUR_BOLT_NOTE);
}

TEST_F(Comp5_Test, DataBlockVersions)
{
    rows(3, 2, 80.0);
    c.t_fb2 = 12.0;
    c.a_f2 = 6.0;
    c.check_corr_row = 0;
    c.auto_groups = 1;
    c.group_mode = 1;
    c.has_stiffener = 1;
    c.t_st = 10.0;
    c.p_st = 150.0;
    c.a_st = 5.0;
    const std::string block = Written([&](FILE *f) { EXPECT_EQ(Comp5_Write(f, &c), 0); });
    Comp5_Rec back{};
    Comp5_Init(&back);
    back.only_row = 2;
    testutil::Input in(block);
    ASSERT_EQ(Comp5_Read(in.f, &back), 0);
    EXPECT_EQ(back.group_mode, 2); // a stored 1 is read as 2
    EXPECT_EQ(back.row_count, 3);
    EXPECT_EQ(back.p[1], 80.0);
    EXPECT_EQ(back.t_fb2, 12.0);
    EXPECT_EQ(back.a_f2, 6.0);
    EXPECT_EQ(back.check_corr_row, 0);
    EXPECT_EQ(back.p_st, 150.0);
    EXPECT_EQ(back.only_row, -1);
    // Version 13 ends with the row pairs: the second flange takes the first's values.
    const size_t last = block.rfind('\n', block.size() - 2);
    Comp5_Rec v13{};
    Comp5_Init(&v13);
    testutil::Input in13(" 13" + block.substr(3, last - 3) + "\n");
    ASSERT_EQ(Comp5_Read(in13.f, &v13), 0);
    EXPECT_EQ(v13.t_fb2, 13.5);
    EXPECT_EQ(v13.a_f2, 7.0);
    EXPECT_EQ(v13.check_corr_row, 1);
    EXPECT_EQ(v13.group_mode, 0);
    // Counts outside the arrays are read errors; a newer block is refused.
    std::string bad = block;
    bad.replace(0, 7, " 16\n 21\n");
    Comp5_Rec r{};
    Comp5_Init(&r);
    testutil::Input in_bad(bad);
    EXPECT_EQ(Comp5_Read(in_bad.f, &r), 1);
    testutil::Input newer(" 17" + block.substr(3));
    EXPECT_EQ(Comp5_Read(newer.f, &r), 1);
}

} // namespace

// The pitch from the tension flange to the intermediate stiffener against
// the flange's thickness (IPE 400: 13.5 mm): below it, and not a number, the
// rule refuses the record with its line; a pitch well clear of it gives no
// line.
TEST_F(Comp5_Test, StiffenerPitchRuleRefusesAPitchBelowTheThicknessAndNaN)
{
    const struct {
        double p_st;
        bool refused;
    } cases[] = {{5.0, true}, {std::nan(""), true}, {150.0, false}};
    for (const auto &k : cases) {
        SetUp();
        c.has_stiffener = 1;
        c.t_st = 10.0;
        c.a_st = 5.0;
        c.p_st = k.p_st;
        testutil::Doc_Capture doc;
        const int verdict = Comp5_Validate(&c, doc.stream(), 0);
        EXPECT_EQ(Contains(doc.text(), "Abstand zwischen den Steifen p"), k.refused) << k.p_st << doc.text();
        if (k.refused) {
            EXPECT_EQ(verdict, 1) << k.p_st;
        }
    }
}
