// The moment-joint driver on the cover-plate splice: the two passes, the
// governing load case, the copy back and the input error; the final result
// of a run with a case whose verification method is not applicable.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "joint_fixture.h"
#include "splice_fixture.h"
#include "stahl_ec3/anschluss/model/ergebnis_joint.h"
#include "stahl_ec3/anschluss/nchw_anschluss.h"
#include "testutil.h"

using testutil::Contains;

namespace {

struct SpliceDriver : ::testing::Test {
    Joint_Rec joint{};
    void SetUp() override
    {
        splice_test::Fill_Splice(joint);
        joint.geom.state = JOINT_BEAM_SPLICE;
        joint.geom.side[0].conn_type = JOINT_CONN_COVER_PLATES;
        joint.out_opts.results = 1;
        testutil::Take_Message_Boxes();
    }
    void TearDown() override
    {
        Joint_Free_Results(&joint);
        Joint_Free(&joint);
    }
    // Axial forces in kN (tension positive) as node loads of the right beam.
    void Loads(std::initializer_list<double> n_kN)
    {
        Joint_Load_Alloc(&joint.loads, static_cast<int>(n_kN.size()), JOINT_LOADS_NODE);
        int i = 0;
        for (double n : n_kN) joint.loads.node[i++].n_b = n * 1000.0;
    }
};

} // namespace

// Bar stress at the net section governs every case: U = N / (3120 mm^2 * 235):
// 300 kN 0.4092, 500 kN 0.6820, 200 kN 0.2728 (the bolts at 500 kN: 125/188.16
// = 0.6643, the net section 500/808.70 = 0.6183, bearing 125/209.45 = 0.5968).
// The working values of the last case computed stay in the working copy's
// record: the bolts at 200 kN carry 50 kN each, 50/188.16 = 0.2657.
TEST_F(SpliceDriver, ReportPassFindsTheGoverningCase)
{
    Loads({300.0, 500.0, 200.0});
    joint.report_pass = 1;
    testutil::Doc_Capture doc;
    Joint_Calc_And_Report(&joint, doc.stream());
    EXPECT_EQ(joint.calc_failed, 0);
    EXPECT_EQ(joint.governing_case, 2);
    EXPECT_NEAR(joint.max_utilisation, 500000.0 / 3120.0 / 235.0, 1e-4);
    ASSERT_NE(joint.results, nullptr);
    EXPECT_NEAR(joint.results[0].sides[1].u_splice_l, 300000.0 / 3120.0 / 235.0, 1e-4);
    EXPECT_NEAR(joint.results[2].sides[1].u_splice_l, 200000.0 / 3120.0 / 235.0, 1e-4);
    ASSERT_NE(joint_work_rec.case_work, nullptr);
    EXPECT_NEAR(joint_work_rec.case_work->sides[1].web.u_bolt_shear, 50.0 / 188.16, 1e-4);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "Lk 2")) << text;
    EXPECT_TRUE(Contains(text, "Endergebnis")) << text;
    EXPECT_TRUE(Contains(text, "Maximale Ausnutzung [Lk 2]")) << text;
    EXPECT_TRUE(Contains(text, "Nachweis erbracht")) << text;
}

TEST_F(SpliceDriver, CalculationPassWithoutStreamVerifiesNothing)
{
    Loads({300.0});
    joint.report_pass = 0;
    Joint_Calc_And_Report(&joint, nullptr);
    EXPECT_EQ(joint.governing_case, -1);
    EXPECT_EQ(joint.calc_failed, 0);
    EXPECT_EQ(joint.max_utilisation, 0.0);
    ASSERT_NE(joint.results, nullptr);
    EXPECT_EQ(joint.results[0].sides[1].u_splice_l, 0.0);
}

// Overloaded: 800 kN gives 200/188.16 = 1.063 on the bolts and 800/808.70 =
// 0.989 on the bar's net section, the net stress 800000/3120/235 = 1.091.
TEST_F(SpliceDriver, OverloadIsNotVerified)
{
    Loads({800.0});
    joint.report_pass = 1;
    testutil::Doc_Capture doc;
    Joint_Calc_And_Report(&joint, doc.stream());
    EXPECT_NEAR(joint.max_utilisation, 800000.0 / 3120.0 / 235.0, 1e-4);
    EXPECT_EQ(joint.governing_case, 1);
    EXPECT_TRUE(Contains(doc.text(), "Tragfähigkeit nicht gewährleistet")) << doc.text();
}

TEST_F(SpliceDriver, InputErrorStopsTheVerification)
{
    Loads({300.0, 200.0});
    joint.report_pass = 1;
    joint.geom.plate_group[1].has_outer_plates = 0;
    testutil::Doc_Capture doc;
    Joint_Calc_And_Report(&joint, doc.stream());
    EXPECT_EQ(joint.calc_failed, 1);
    EXPECT_EQ(joint.governing_case, -1);
    EXPECT_EQ(joint.max_utilisation, 0.0);
    EXPECT_EQ(joint.results[0].sides[1].u_splice_l, 0.0);
    EXPECT_TRUE(Contains(doc.text(), "Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt"))
        << doc.text();
}

// A table without cases gets one; without loads the first case is still
// handled and governs with nothing to show.
TEST_F(SpliceDriver, EmptyTableGetsOneCaseWithoutLoad)
{
    Joint_Load_Free(&joint.loads);
    joint.report_pass = 1;
    testutil::Doc_Capture doc;
    Joint_Calc_And_Report(&joint, doc.stream());
    EXPECT_EQ(joint.loads.count, 1);
    ASSERT_NE(joint.results, nullptr);
    EXPECT_EQ(joint.governing_case, 1);
    EXPECT_EQ(joint.max_utilisation, 0.0);
    EXPECT_TRUE(Contains(doc.text(), "keine Belastung vorhanden  ê  Nachweise werden nicht geführt"))
        << doc.text();
}

// Tabular results: no case chapters, the utilisation table with the governing
// case marked by "*" (the one column U_l of the symmetric splice is left out,
// the total stands); with the detailed case asked for, the governing case
// follows in full.
TEST_F(SpliceDriver, TabularReportPrintsTheUtilisationTable)
{
    Loads({300.0, 500.0});
    joint.report_pass = 1;
    joint.out_opts.results = 3;
    for (int detail : {0, 1}) {
        SCOPED_TRACE(detail);
        joint.out_opts.detail_case = detail;
        testutil::Doc_Capture doc;
        Joint_Calc_And_Report(&joint, doc.stream());
        const std::string text = doc.text();
        EXPECT_TRUE(Contains(text, "Ausnutzungen")) << text;
        EXPECT_TRUE(Contains(text, "  0.682╬H*╬r")) << text;
        EXPECT_TRUE(Contains(text, "  0.409 ")) << text;
        EXPECT_EQ(Contains(text, "Lk 2 (maßgebend)"), detail == 1) << text;
        EXPECT_EQ(Contains(text, "Nachweisergebnis"), detail == 1) << text;
    }
}

// What a run holds per load case. A refresh of the cover-plate splice with
// 10000 combinations once kept the full working record of every case
// (Joint_Result_Rec, 13 952 bytes) twice, in the caller's record and in the
// working copy: 244 MB. Now each case keeps only Joint_Case_Result_Rec, in
// one array that the caller takes over from the working copy, and the
// working values are one record for the case being computed; with the load
// tables (three arrays of 144 bytes in the caller's record and in the
// working copy) a combination costs about 1.5 KB. The bound fails when the
// kept record grows towards the working one again.
static_assert(sizeof(Joint_Case_Result_Rec) <= 640,
              "the kept result of a case holds only what is read later");

// The tabular report with the governing case in detail: the caller has the
// kept results of every case, the working copy none of its own; its working
// record holds the detail case, computed again from its input with the same
// result as in the table (U_l = 500 / (3120 * 235) = 0.6820 at Lk 2).
TEST_F(SpliceDriver, CallerTakesTheKeptResultsOver)
{
    Loads({300.0, 500.0, 200.0});
    joint.report_pass = 1;
    joint.out_opts.results = 3;
    joint.out_opts.detail_case = 1;
    testutil::Doc_Capture doc;
    Joint_Calc_And_Report(&joint, doc.stream());
    ASSERT_EQ(joint.governing_case, 2);
    ASSERT_NE(joint.results, nullptr);
    EXPECT_EQ(joint_work_rec.results, nullptr);
    ASSERT_NE(joint_work_rec.case_work, nullptr);
    const double u_l = joint.results[1].sides[1].u_splice_l;
    EXPECT_NEAR(u_l, 500000.0 / 3120.0 / 235.0, 1e-4);
    EXPECT_DOUBLE_EQ(joint_work_rec.case_work->sides[1].u_splice_l, u_l);
    EXPECT_DOUBLE_EQ(joint_work_rec.case_work->u_case, joint.results[1].u_case);
    EXPECT_EQ(joint.case_work, nullptr); // the caller's record computes nothing itself
}

// A case that cannot be verified governs the run: a later, larger utilisation may not replace
// its marker (the run would read as verified), and a value that is no number fails alike.
TEST_F(SpliceDriver, FailedCaseStaysGoverningOverALargerLaterOne)
{
    Loads({100.0, 200.0, 300.0});
    Joint_Alloc_Results(&joint);
    joint.results[0].sides[0].u_side = 0.3;
    joint.results[1].sides[0].u_side = -1.0;
    joint.results[2].sides[0].u_side = 0.9;
    Joint_Find_Governing(&joint);
    EXPECT_EQ(joint.governing_case, 2);
    EXPECT_DOUBLE_EQ(joint.max_utilisation, -1.0);

    joint.results[1].sides[0].u_side = std::nan("");
    Joint_Find_Governing(&joint);
    EXPECT_EQ(joint.governing_case, 2);
    EXPECT_TRUE(std::isnan(joint.max_utilisation));

    joint.results[1].sides[0].u_side = 0.5;
    Joint_Find_Governing(&joint);
    EXPECT_EQ(joint.governing_case, 3);
    EXPECT_DOUBLE_EQ(joint.max_utilisation, 0.9);
}

// The final result of a beam-to-column joint with two cases, after the
// governing case was found: case 1 verified with U (side 0), case 2 with
// the method-not-applicable bit and no utilisation. Only a fully verified
// run may show its maximum with "ok" and end with "Nachweis erbracht"; a
// maximum over the limit still shows, with "nicht ok".
TEST(JointFinalResult, NotApplicableCaseFailsTheVerdict)
{
    struct Case {
        double u;            // utilisation of case 1
        bool not_applicable; // case 2 carries the bit
        double tolerance;    // the user's tolerance in percent
        bool max_line;       // "Maximale Ausnutzung" is shown
        bool passed;         // "Nachweis erbracht" (with or without tolerance)
    };
    const Case cases[] = {
        {0.6, false, 0.0, true, true},  // the control: all verified
        {0.6, true, 0.0, false, false}, // within the limit but not verified
        {1.2, true, 0.0, true, false},  // over the limit: the maximum says "nicht ok"
        {1.02, true, 5.0, true, false}, // a tolerance cannot pass an unverified run
        {1.02, false, 5.0, true, true}, // ... but passes a verified one
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "u " << k.u << ", not applicable " << k.not_applicable
                                        << ", tolerance " << k.tolerance);
        Joint_Rec joint{};
        joint_test::Fill_Beam_To_Column(joint);
        joint.out_opts.results = 1;
        joint.out_opts.tolerance = k.tolerance;
        Joint_Load_Alloc(&joint.loads, 2, JOINT_LOADS_NODE);
        Joint_Alloc_Results(&joint);
        joint.results[0].sides[0].u_side = k.u;
        if (k.not_applicable) joint.results[1].sides[0].flags = JOINT_FLAG_METHOD_NOT_APPLICABLE;
        Joint_Find_Governing(&joint);
        ASSERT_DOUBLE_EQ(joint.max_utilisation, k.u);
        ASSERT_EQ(joint.governing_case, 1);

        testutil::Doc_Capture doc;
        Joint_Print_Final(&joint, doc.stream(), "");
        const std::string text = doc.text();
        EXPECT_EQ(Contains(text, "Maximale Ausnutzung"), k.max_line) << text;
        EXPECT_EQ(Contains(text, "Nachweis erbracht"), k.passed) << text;
        EXPECT_EQ(Contains(text, "Tragfähigkeit nicht gewährleistet"), !k.passed) << text;
        // The maximum, where shown, says "nicht ok" exactly when it lies over the limit.
        const size_t at = text.find("max U = ");
        if (k.max_line && at != std::string::npos) {
            const std::string line = text.substr(at, text.find('\n', at) - at);
            EXPECT_EQ(Contains(line, "nicht ok"), k.u > 1.0) << line;
            EXPECT_TRUE(Contains(line, "ok")) << line;
        }
        EXPECT_EQ(testutil::Count(text, "Verfahren nicht anwendbar für"), k.not_applicable ? 1 : 0) << text;
        if (k.not_applicable) {
            EXPECT_TRUE(Contains(text, "Lk 2 ")) << text;
        }
        Joint_Free_Results(&joint);
        Joint_Free(&joint);
    }
}
