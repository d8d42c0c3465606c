// What components 8 to 12 share through the module: the same result with and
// without a document, the partial factors of the annex, copies without
// results, null records, the module data file and a whole report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "komp_test_util.h"
#include "stahl_ec3/komponenten/komp_shared.h"

namespace {

using komp_test::Annex_Guard;
using komp_test::Comp_Holder;
using komp_test::Pos;
using komp_test::Written;
using testutil::Contains;

// The loops below run over this list. Results and the gamma_M2 selection name 8 to 11 and take
// everything else as 12, so a number added here needs its own branch in both, or it is judged on
// the values of component 12.
const int PARTS[] = {8, 9, 10, 11, 12};

// The results a component stores, in one list.
std::vector<double> Results(const Comp_Rec &r, int n)
{
    // Results come back as a list because the components store one to three resistances; two runs
    // can then be compared with a single ==, whatever the component.
    switch (n) {
    case 8:
        return {r.comp8.F_t_wb_Rd};
    case 9:
        return {r.comp9.N_t_Rd, r.comp9.N_c_Rd, r.comp9.V_Rd};
    case 10:
        return {r.comp10.F_tp_Rd};
    case 11:
        return {r.comp11.F_v_Rd, r.comp11.F_t_Rd};
    default:
        return {r.comp12.F_b_Rd};
    }
}

// The example input of component n with the tension of the bolts in shear switched on.
void Example(Comp_Holder &h, int n)
{
    Comp_Reset(&h.rec, n);
    Comp_Set_Defaults(&h.rec, n);
    // Set after the reset and the defaults, so neither can overwrite it. It is written whatever n
    // is; only comp11 is touched.
    h.rec.comp11.with_tension = 1;
}

TEST(Comp_Parts, SameResultWithAndWithoutDocument)
{
    Annex_Guard annex;
    for (int n : PARTS) {
        Comp_Holder h;
        Example(h, n);
        ASSERT_EQ(Comp_Check(&h.rec, n, nullptr, 0, 0), 0) << n;
        ASSERT_EQ(Comp_Check_And_Calc(&h.rec, n, nullptr, 1), 0) << n;
        // Taken by value before the runs with a document, which calculate into the same record and
        // overwrite its results.
        const std::vector<double> silent = Results(h.rec, n);
        for (double r : silent) EXPECT_GE(r, 0.0) << n;
        for (int detail : {0, 1, 2}) {
            // Component and detail level in one number: component 12 at detail 2 is traced as 122.
            SCOPED_TRACE(n * 10 + detail);
            testutil::Doc_Capture doc;
            EXPECT_EQ(Comp_Check_And_Calc(&h.rec, n, doc.stream(), detail), 0);
            // Exact equality of doubles is intended: writing the document must not alter the
            // arithmetic, not even by rounding.
            EXPECT_EQ(Results(h.rec, n), silent);
            // Even detail 0 has to write something.
            EXPECT_FALSE(doc.text().empty());
        }
    }
}

TEST(Comp_Parts, PartialFactorsFromTheAnnex)
{
    Annex_Guard annex; // gamma_M2 = 1.25
    NAD_EC3_Rec *ec3 = NAD_Get_EC3_Set();
    // Changed before the Comp_Refresh calls, because that is where a record takes over the annex
    // factors.
    ec3->ec3_1.gamma_M0 = 1.05;
    for (int n : PARTS) {
        SCOPED_TRACE(n);
        Comp_Holder h;
        Example(h, n);
        Comp_Refresh(&h.rec, n);
        const double m2 = n == 8    ? h.rec.comp8.gamma_M2
                          : n == 9  ? h.rec.comp9.gamma_M2
                          : n == 10 ? h.rec.comp10.gamma_M2
                          : n == 11 ? h.rec.comp11.gamma_M2
                                    : h.rec.comp12.gamma_M2;
        EXPECT_EQ(m2, 1.25);
        if (n == 8) {
            EXPECT_EQ(h.rec.comp8.gamma_M0, 1.05);
        }
        if (n == 9) {
            EXPECT_EQ(h.rec.comp9.gamma_M0, 1.05);
        }
    }
    // The user's own factors stay.
    Comp_Holder h;
    Example(h, 12);
    // With normed = 0 the refresh leaves 1.5 alone; with normed = 1 it would put back the 1.25 of
    // the annex.
    h.rec.comp12.normed = 0;
    h.rec.comp12.gamma_M2 = 1.5;
    Comp_Refresh(&h.rec, 12);
    EXPECT_EQ(h.rec.comp12.gamma_M2, 1.5);
}

TEST(Comp_Parts, CopiesCarryNoResultsAndNullRecordsAreRefused)
{
    Comp_Holder h;
    Example(h, 11);
    ASSERT_EQ(Comp_Check_And_Calc(&h.rec, 11, nullptr, 1), 0);
    Comp11_Rec copy{};
    Comp11_Copy(&h.rec.comp11, &copy);
    EXPECT_EQ(copy.F_v_Rd, 0.0);
    EXPECT_EQ(copy.F_t_Rd, 0.0);
    // The target started zeroed, so the diameter of 20 shows that the input really was copied
    // while the results were left out.
    EXPECT_EQ(copy.bolt.d, 20.0);
    // A null source does not leave the target as it was: it is set back to its initial values,
    // normed = 1 and one bolt.
    Comp11_Copy(nullptr, &copy);
    EXPECT_EQ(copy.normed, 1);
    EXPECT_EQ(copy.bolt_count, 1);

    // The check answers a null record with 0, the same value as for a valid input, whereas
    // reading, writing and calculating report 1. A null stream is refused with 1 as well.
    EXPECT_EQ(Comp8_Check(nullptr, nullptr, 0, 0), 0);
    EXPECT_EQ(Comp9_Write(stdout, nullptr), 1);
    EXPECT_EQ(Comp10_Read(stdin, nullptr), 1);
    EXPECT_EQ(Comp11_Calc(nullptr, nullptr, 1), 1);
    EXPECT_EQ(Comp12_Write(nullptr, &h.rec.comp12), 1);
    for (int n : PARTS) EXPECT_TRUE(Comp_Is_Available(n)) << n;
}

TEST(Comp_Parts, ModuleDataFileRoundTrip)
{
    for (int n : PARTS) {
        SCOPED_TRACE(n);
        Comp_Holder h;
        Example(h, n);
        h.rec.state = 1;
        h.set_loads({{1000.0, 2000.0, 0.0}}, {"eins"});
        const std::string first = Written([&](FILE *f) { EXPECT_EQ(Comp_Write_File(f, &h.rec, n), 0); });
        Comp_Holder back;
        testutil::Input in(first);
        ASSERT_EQ(Comp_Read_File(in.f, &back.rec, n), 0);
        EXPECT_EQ(back.rec.state, 1);
        ASSERT_EQ(back.rec.load_count, 1);
        EXPECT_EQ(back.rec.loads[0].force[1], 2000.0);
        // What is read back is written again as it was read (a second round changes nothing).
        const std::string second = Written([&](FILE *f) { EXPECT_EQ(Comp_Write_File(f, &back.rec, n), 0); });
        // The comparison is between the second and third text, not the first: writing may round a
        // value once, but after that reading and writing must reproduce the text exactly.
        Comp_Holder again;
        testutil::Input in2(second);
        ASSERT_EQ(Comp_Read_File(in2.f, &again.rec, n), 0);
        EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Comp_Write_File(f, &again.rec, n), 0); }), second);
        // Neither record has been calculated, so this compares what reading alone leaves in the
        // result fields.
        EXPECT_EQ(Results(back.rec, n), Results(again.rec, n));
    }
}

TEST(Comp_Parts, BlocksWithoutValuesKeepTheRecord)
{
    // A block of version 0 (or below) holds nothing: the record keeps its
    // values, but for what the readers derive (the plate length of component 9,
    // the row count of component 12).
    for (const char *block : {" 0\n", " -1\n"}) {
        for (int n : PARTS) {
            SCOPED_TRACE(n);
            Comp_Holder h;
            Example(h, n);
            // Zeroed so that the derived values show: the length becomes twice the plate width,
            // and without a spacing p1 component 12 gets one bolt per row.
            h.rec.comp9.length = 0.0;
            h.rec.comp12.p1 = 0.0;
            const std::vector<double> before = Results(h.rec, n);
            testutil::Input in(block);
            ASSERT_EQ(Comp_Read(in.f, &h.rec, n), 0);
            EXPECT_EQ(Results(h.rec, n), before);
            if (n == 9) {
                EXPECT_EQ(h.rec.comp9.length, 2.0 * h.rec.comp9.width);
            }
            if (n == 12) {
                EXPECT_EQ(h.rec.comp12.bolts_per_row_1, 1);
                EXPECT_EQ(h.rec.comp12.e1, 40.0);
            }
            if (n == 11) {
                EXPECT_EQ(h.rec.comp11.bolt.d, 20.0);
            }
        }
    }
}

TEST(Comp_Parts, LoadEchoLabels)
{
    Comp_Holder h;
    // Forces are stored in N and echoed in kN, so 10000 prints as 10.0. All three are set, and
    // each component echoes only those it uses: one for 8, 10 and 12, two for 11, three for 9.
    h.set_loads({{10000.0, 20000.0, 30000.0}});
    struct Case {
        int n;
        const char *line;
    };
    const Case cases[] = {
        {8, "Lk 1 :  F╬\\t,wb,Ed╬r = 10.0 kN"},
        {9, "Lk 1 :  F╬\\t,Ed╬r = 10.0 kN  F╬\\c,Ed╬r = 20.0 kN  V╬\\p,Ed╬r = 30.0 kN"},
        {10, "Lk 1 :  F╬\\t,Ed╬r = 10.0 kN"},
        // The bolt tension is echoed: it is always verified.
        {11, "Lk 1 :  F╬\\v,Ed╬r = 10.0 kN  F╬\\t,Ed╬r = 20.0 kN"},
        {12, "Lk 1 :  F╬\\b,Ed╬r = 10.0 kN"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.n);
        testutil::Doc_Capture doc;
        // The holder gets loads but no example input, so the tension of component 11 is echoed
        // without with_tension having been switched on here.
        Comp_Report_Loads(&h.rec, k.n, doc.stream());
        EXPECT_TRUE(Contains(doc.text(), k.line)) << doc.text();
    }
}

TEST(Comp_Parts, WholeReportOfTheBoltsInShear)
{
    Annex_Guard annex;
    Comp_Holder h;
    Example(h, 11);
    Comp11_Rec &c = h.rec.comp11;
    c.bolt = komp_test::Table_Bolt(6, 5); // M20 8.8
    c.shear_options = COMP11_THREAD_IN_SHEAR_PLANE;
    // The factor is 1 - (490 - 15 * 20) / (200 * 20) = 1 - 190 / 4000 = 0.9525.
    c.joint_length = 490.0; // long joint: beta_Lf = 0.9525, F_v,Rd = 89.61 kN
    h.rec.state = 1;
    h.rec.options.results = 1;
    h.rec.options.graphics = 1;
    h.rec.options.input_echo = 1;
    h.rec.options.design_forces = 1;
    // 87.5 kN shear: U = 87.5 / 89.61 = 0.976 (0.930 without the long-joint factor).
    h.set_loads({{87500.0, 0.0, 0.0}});
    testutil::Doc_Capture doc;
    Comp_Report(&h.rec, 11, doc.stream());
    const std::string raw = doc.raw();
    const std::string text = doc.text();
    // 87500 / 89611 = 0.9764. The tolerance of 5e-4 is far smaller than the gap to 0.930, so a
    // result that ignores the joint length fails.
    EXPECT_NEAR(h.u(0), 87500.0 / (0.9525 * 0.6 * 800.0 * 245.0 / 1.25), 5e-4);
    EXPECT_TRUE(Contains(text, "Langer Anschluss mit L╬\\j╬r = 490.0 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "U = 0.976  <  1  " + std::string(Doc_Get_Verdict_Ok()))) << text;
    const size_t sketch = Pos(raw, "#SHOWGRAFIC"), loads = Pos(raw, "Beanspruchung"),
                 calc = Pos(raw, "Berechnung"), verify = Pos(raw, "Nachweis erbracht");
    // Each position is checked first because npos is the largest size_t: a missing verdict would
    // otherwise pass as standing after the calculation.
    ASSERT_NE(sketch, std::string::npos);
    ASSERT_NE(loads, std::string::npos);
    ASSERT_NE(calc, std::string::npos);
    ASSERT_NE(verify, std::string::npos);
    EXPECT_LT(sketch, loads);
    EXPECT_LT(loads, calc);
    EXPECT_LT(calc, verify);
}

} // namespace
