// Component-method verification of a joint side on hand-set joint
// resistances: bending with axial force, the missing resistance, the shear
// of the bolts reduced for their tension, and the chapter of results.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "output/nachweis.h"
#include "output/olimark.h"
#include "quorextr/prof_fixture.h"
#include "side_fixture.h"
#include "stahl_ec3/anschluss/input/vorgabe.h"
#include "stahl_ec3/anschluss/model/ergebnis_joint.h"
#include "stahl_ec3/anschluss/model/last_anschluss.h"
#include "stahl_ec3/anschluss/nchw_anschluss.h"
#include "stahl_ec3/anschluss/verify/nchw_komp.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/oliprops.h"
#include "testutil.h"

using testutil::Contains;

namespace {

// A beam-to-column end-plate joint, right side, one loaded case. The flange
// load kind 1 verifies the moment about the member axis (M_Ed = M_d).
struct VerifyComponents : ::testing::Test {
    Joint_Rec joint{};
    Joint_Result_Rec result{};
    void SetUp() override
    {
        Joint_Init(&joint);
        joint.geom.state = JOINT_BEAM_TO_COLUMN;
        joint.geom.sides = 0;
        joint.geom.side[0].conn_type = JOINT_CONN_END_PLATE;
        joint.component_method = 1;
        joint.component_choice = 0;
        joint.consider_shear = 1;
        joint.calc_stiffness = 0;
        joint.partial_forces = joint.verify_profile_welds = 0;
        joint.check_stiffeners = joint.check_buckling = joint.check_shear_field = 0;
        joint.geom.side[0].separation_layer = 0;
        joint.loaded_case_count = 1;
        joint.out_opts.results = 1;
        B().load_kind = 1;
        report_heading_level = 1;
    }
    void TearDown() override { Joint_Free(&joint); }
    Joint_Result_Side_Rec &B() { return result.sides[0]; }
    int Run(FILE *stream = nullptr, int level = 1)
    {
        return Joint_Verify_Components(&joint, 0, &result, 0, nullptr, stream, level, 0);
    }
};

} // namespace

// M_Ed / M_j,Rd = 150 / 200 = 0.750; folded into the side and the case.
TEST_F(VerifyComponents, BendingAlone)
{
    B().m_d = 150e6;
    B().m_j_rd = 200e6;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Run(doc.stream(), 1), 0);
    EXPECT_NEAR(B().u_bending, 0.75, 1e-12);
    EXPECT_NEAR(B().u_side, 0.75, 1e-12);
    EXPECT_NEAR(result.u_case, 0.75, 1e-12);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "Biegemoment: ╬tM╬\\Ed╬r = M╬\\d╬r = 150.00 kNm\n")) << text;
    EXPECT_TRUE(Contains(text, "M╬\\Ed╬r/M╬\\j,Rd╬r = 0.750  <  1  ")) << text;
    EXPECT_TRUE(Contains(text, "Maximale Ausnutzung: max U = 0.750")) << text;
    EXPECT_EQ(report_heading_level, 1);
}

// Tension N_d = -100 kN with M_d = 180 kNm: U_t = 100 / 400 = 0.250, U_M = 180 /
// 200 = 0.900, U = 1.150: the sum is not clipped and fails, and the result
// chapter names the failed bending check.
TEST_F(VerifyComponents, TensionAndBendingAddUp)
{
    B().n_d = -100e3;
    B().m_d = 180e6;
    B().m_j_rd = 200e6;
    B().n_j_t_rd = 400e3;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Run(doc.stream(), 0), 0);
    EXPECT_NEAR(B().u_bending, 1.15, 1e-12);
    EXPECT_NEAR(result.u_case, 1.15, 1e-12);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "N╬\\Ed╬r/N╬\\j,t,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r = 0.250 + 0.900 = 1.150  >  1  "))
        << text;
    // Level 0: the verdict lines without the force labels.
    EXPECT_FALSE(Contains(text, "Biegemoment:")) << text;
    EXPECT_TRUE(Contains(text, "Maximale Ausnutzung: max U = 1.150")) << text;
}

// A ratio of 1.0005 counts as 1.000 with the less-or-equal sign and passes;
// 1.001 stays as it is and fails.
TEST_F(VerifyComponents, RatioJustAboveOne)
{
    struct Case {
        double m_d, u;
        const char *line;
    };
    for (const Case &c : {Case{200.1e6, 1.0, "= 1.000  ¾  1  "}, Case{200.2e6, 1.001, "= 1.001  >  1  "}}) {
        result = {};
        B().load_kind = 1;
        B().m_d = c.m_d;
        B().m_j_rd = 200e6;
        testutil::Doc_Capture doc;
        Run(doc.stream(), 1);
        EXPECT_DOUBLE_EQ(B().u_bending, c.u);
        EXPECT_TRUE(Contains(doc.text(), c.line)) << doc.text();
    }
}

// Tension without a tension resistance: U = -1, "Tragfähigkeit nicht vorhanden",
// result 1, and the side stays failed although a later value is 0.5.
// With the N-M-V interaction the side is judged by the distribution's
// utilisation (1/load factor): 1.25 fails the side and the case, it is never
// left at zero; a distribution that did not succeed (u = 0) leaves the side
// to the bending check without the interaction: 150 / 200 = 0.750.
TEST_F(VerifyComponents, InteractionUtilisationJudgesTheSide)
{
    joint.geom.mnv_interaction = 1;
    B().m_d = 150e6;
    B().m_j_rd = 200e6;
    B().resist.u_nmv = 1.25;
    testutil::Doc_Capture doc;
    Run(doc.stream(), 1);
    EXPECT_NEAR(B().u_bending, 1.25, 1e-12);
    EXPECT_NEAR(B().u_side, 1.25, 1e-12);
    EXPECT_NEAR(result.u_case, 1.25, 1e-12);
    EXPECT_TRUE(Contains(doc.text(), "U╬\\MNV╬r")) << doc.text();

    result = Joint_Result_Rec{};
    B().load_kind = 1;
    B().m_d = 150e6;
    B().m_j_rd = 200e6;
    B().resist.u_nmv = 0.0;
    Run();
    EXPECT_NEAR(B().u_bending, 0.75, 1e-12);
    EXPECT_NEAR(result.u_case, 0.75, 1e-12);
}

TEST_F(VerifyComponents, MissingTensionResistanceSticks)
{
    B().n_d = -50e3;
    B().m_d = 10e6;
    B().m_j_rd = 200e6;
    B().n_j_t_rd = 0.0;
    B().u_comp15_a = 0.5;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Run(doc.stream(), 1), 1);
    EXPECT_DOUBLE_EQ(B().u_bending, -1.0);
    EXPECT_DOUBLE_EQ(B().u_side, -1.0);
    EXPECT_DOUBLE_EQ(result.u_case, -1.0);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "Tragfähigkeit nicht vorhanden")) << text;
    EXPECT_TRUE(Contains(text, "Fehler bei Berechnung der Biegetragfähigkeit")) << text;
    EXPECT_FALSE(Contains(text, "Maximale Ausnutzung")) << text;
}

// Shear of the bolts reduced for their tension (two M20 8.8 bolts a row):
// F_v,Rd of a row = 2 * 0.6 * 800 * 245 / 1.25 = 188.16 kN, F_t,Rd of a row =
// 2 * 0.9 * 800 * 245 / 1.25 = 282.24 kN. Rows 2 and 3 of three take the shear
// (F_tr,Rd = 120 and 0 kN). With U_M = 100 / 200 = 0.5: row 2 f_v = 1 - 0.5 * 120 /
// (1.4 * 282.24) = 0.848153, F_vr,Rd = 159.589 kN; row 3 keeps 188.16 kN;
// V_j,Rd = 347.749 kN and U_v = 150 / 347.749 = 0.43135 (before: 150 / 200 = 0.75).
// With U_M = 0.95 (at least 0.901) nothing is reduced.
TEST_F(VerifyComponents, BoltShearReducedForTension)
{
    struct Case {
        double m_d;
        double v_j_rd, u_v;
    };
    for (const Case &c : {Case{100e6, 347.749e3, 0.43135}, Case{190e6, 200e3, 0.75}}) {
        result = {};
        B().load_kind = 1;
        joint.geom.side[0].rows = 3;
        B().shear_row_count = 2;
        for (int i = 0; i < 3; i++) B().f_v_rd[i] = 188.16e3;
        B().f_tr_rd[0] = 250e3;
        B().f_tr_rd[1] = 120e3;
        B().f_tr_rd[2] = 0.0;
        B().bolt_row_ft_rd = 282.24e3;
        B().m_d = c.m_d;
        B().m_j_rd = 200e6;
        B().v_d = 150e3;
        B().v_j_rd = 200e3;
        B().v_pl_rd_half = 600e3;
        EXPECT_EQ(Run(), 0);
        EXPECT_NEAR(B().v_j_rd, c.v_j_rd, 1.0) << c.m_d;
        EXPECT_NEAR(B().u_shear_bolts, c.u_v, 1e-5) << c.m_d;
        // The beam web: V_Ed / V_pl,Rd = 150 / 600 = 0.25.
        EXPECT_NEAR(B().u_shear_beam_web, 0.25, 1e-12);
    }
    EXPECT_NEAR(B().f_vr_rd[1], 0.0, 1e-9); // not reduced: never written in the second case
}

// A bolted side under shear without a shear resistance of its bolts cannot be
// verified: the check fails instead of reading as U = 0.
TEST_F(VerifyComponents, ShearWithoutBoltResistanceFails)
{
    B().m_d = 50e6;
    B().m_j_rd = 200e6;
    B().v_d = 80e3;
    B().v_j_rd = 0.0;
    B().v_pl_rd_half = 400e3;
    EXPECT_EQ(Run(), 1);
    EXPECT_DOUBLE_EQ(B().u_shear_bolts, -1.0);
    EXPECT_DOUBLE_EQ(result.u_case, -1.0);
}

// A shear force in the end plate's web region (V_b,w,Ed = 60 kN) without the
// end plate's shear resistance cannot be verified: the check fails, it is
// not left out as if there were nothing to check.
TEST_F(VerifyComponents, EndPlateShearWithoutResistanceFails)
{
    B().m_d = 50e6;
    B().m_j_rd = 200e6;
    B().v_b_w = 60e3;
    B().v_ep_rd = 0.0;
    EXPECT_EQ(Run(), 1);
    EXPECT_DOUBLE_EQ(B().u_shear_end_plate, -1.0);
    EXPECT_DOUBLE_EQ(result.u_case, -1.0);
}

// Without the component method only the additional checks and the result
// chapter run: no side maximum is formed here.
TEST_F(VerifyComponents, WithoutComponentMethodNothingIsVerified)
{
    joint.component_method = 0;
    B().m_d = 150e6;
    B().m_j_rd = 100e6;
    EXPECT_EQ(Run(), 0);
    EXPECT_DOUBLE_EQ(B().u_bending, 0.0);
    EXPECT_DOUBLE_EQ(B().u_side, 0.0);
}

// No loaded case: the violet line and nothing else.
TEST_F(VerifyComponents, NoLoadedCase)
{
    joint.loaded_case_count = 0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Run(doc.stream()), 0);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "keine Belastung vorhanden  ê  Nachweise werden nicht geführt")) << text;
    EXPECT_FALSE(Contains(text, "Nachweisergebnis"));
    EXPECT_EQ(report_heading_level, 1);
}

namespace {

// The default joint: a beam-to-column joint of HE280A sections with an end
// plate on the right side, one load case with a moment of 100 kNm. The input
// check completes the library sections from the shipped profile tables.
struct ComponentDriver : ::testing::Test {
    testutil::Env_Guard data{"DATA", ZV_SOURCE_DIR "/data"}, exec{"EXEC", ZV_SOURCE_DIR "/data"};
    Joint_Rec joint{};
    void SetUp() override
    {
        Prof_Test_Reset_Library();
        Joint_Init(&joint);
        Joint_Set_Defaults(&joint);
        joint.geom.state = JOINT_BEAM_TO_COLUMN;
        joint.geom.sides = 0;
        joint.geom.side[0].conn_type = JOINT_CONN_END_PLATE;
        joint.component_method = 1;
        joint.report_pass = 1;
        joint.out_opts.results = 1;
        Joint_Load_Alloc(&joint.loads, 1, JOINT_LOADS_NODE);
        joint.loads.node[0].m_b = 100e6;
        testutil::Take_Message_Boxes();
    }
    void TearDown() override
    {
        Joint_Free_Results(&joint);
        Joint_Free(&joint);
        Prof_Test_Reset_Library();
    }
    // Welded sides of the beam I 300 x 200 x 15 / 10 (flange welds a = 10 mm,
    // web weld 6 mm) on the welded column I 500 x 300 x 30 / 20 (a = 10 mm),
    // S235, gamma_M0 = 1.0.
    void Welded_Joint(int sides)
    {
        Xsect_Rec &c = joint.geom.column;
        splice_test::Set_I_Column(c);
        c.a_o = c.a_u = 10.0;
        for (int s = 0; s < sides; s++) {
            Joint_Side_Rec &side = joint.geom.side[s];
            splice_test::Set_I_Beam(side.section);
            side.conn_type = JOINT_CONN_WELDED;
            side.weld[0].a = side.weld[2].a = 10.0;
            side.weld[1].a = 6.0;
        }
        joint.gamma.from_annex = 0;
        joint.gamma.gamma_M0 = 1.0;
    }
};

} // namespace

// The end-plate joint runs through the component method instead of ending as
// an unavailable joint kind; a case whose joint resistance is not computed
// fails, and the run is never reported as verified.
TEST_F(ComponentDriver, EndPlateJointRunsTheComponentMethod)
{
    testutil::Doc_Capture doc;
    Joint_Calc_And_Report(&joint, doc.stream());
    const std::string text = doc.text();
    EXPECT_FALSE(Contains(text, "Anschlussart nicht verfügbar")) << text;
    EXPECT_FALSE(Contains(text, "Fehler in den Eingabedaten")) << text;
    EXPECT_TRUE(Contains(text, "Lk 1")) << text;
    ASSERT_NE(joint.results, nullptr);
    if (joint.results[0].sides[0].m_j_rd > 0.0) {
        EXPECT_TRUE(std::isfinite(joint.results[0].sides[0].m_j_rd));
    } else {
        EXPECT_EQ(joint.calc_failed, 1);
        EXPECT_EQ(joint.governing_case, 1);
        EXPECT_FALSE(Contains(text, "Nachweis erbracht")) << text;
        EXPECT_TRUE(Contains(text, "Tragfähigkeit nicht gewährleistet")) << text;
    }
}

// Without a stream the same run computes silently and leaves the same summary.
TEST_F(ComponentDriver, SilentRunLeavesTheSummary)
{
    Joint_Calc_And_Report(&joint, nullptr);
    ASSERT_NE(joint.results, nullptr);
    if (!(joint.results[0].sides[0].m_j_rd > 0.0)) {
        EXPECT_EQ(joint.calc_failed, 1);
        EXPECT_DOUBLE_EQ(joint.results[0].u_case, -1.0);
    }
}

namespace {

// A welded side of the I-section 300 x 200 x 15 / 10 (S235) in the model:
// A_b = 2 * 200 * 15 + 270 * 10 = 8700 mm², N_pl,Rd = 8700 * 235 / 1.0 =
// 2044.5 kN, 5 % of it 102.2 kN; the centre of compression (bottom flange)
// lies z_bu = 300 - 150 - 15 / 2 = 142.5 mm below the centroid.
struct AxialFiveRule : side_test::Side_Test {
    void SetUp() override
    {
        side_test::Side_Test::SetUp();
        joint.geom.state = JOINT_BEAM_TO_COLUMN;
        joint.geom.sides = 0;
        Side().conn_type = JOINT_CONN_WELDED;
        joint.component_method = 1;
        joint.component_choice = 0;
        joint.consider_shear = 1;
        joint.partial_forces = joint.verify_profile_welds = joint.calc_stiffness = 0;
        joint.check_stiffeners = joint.check_buckling = joint.check_shear_field = 0;
        joint.gamma.gamma_M0 = 1.0;
        joint.loaded_case_count = 1;
        joint.out_opts.results = 1;
        Block().load_kind = 0;
        Block().m_d = 100e6;
        Block().m_j_rd = 200e6;
        Block().n_j_t_rd = 500e3;
        Block().n_j_c_rd = 900e3;
        report_heading_level = 1;
    }
};

} // namespace

// Compression of 50 kN (below 5 % of N_pl,Rd) is left out and the moment is
// taken about the centre of compression: M_Ed = 100 - 50 * 0.1425 = 92.875 kNm,
// U = 92.875 / 200 = 0.464.
TEST_F(AxialFiveRule, SmallAxialForceMovesTheMoment)
{
    Block().n_d = 50e3;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Joint_Verify_Components(&joint, 0, &result, 0, nullptr, doc.stream(), 1, 0), 0);
    EXPECT_NEAR(Block().u_bending, 92.875 / 200.0, 1e-9);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "N╬\\b,Ed╬r = |N╬\\d╬r| = 50.00 kN  <  5%")) << text;
    EXPECT_TRUE(Contains(text, "M╬\\Ed╬r = M╬\\d╬r - N╬\\d╬r╬/.╬rz╬\\bu╬r = 92.88 kNm,  z╬\\bu╬r = 142.5 mm"))
        << text;
    EXPECT_FALSE(Contains(text, "N╬\\Ed╬r/N╬\\j,c,Rd╬r")) << text;
}

// Tension of 150 kN (above 5 %): M_Ed = M_d = 100 kNm; U_t = 150 / 500 = 0.300,
// U_M = 100 / 200 = 0.500, U = 0.800.
TEST_F(AxialFiveRule, LargeTensionAddsToBending)
{
    Block().n_d = -150e3;
    EXPECT_EQ(Joint_Verify_Components(&joint, 0, &result, 0, nullptr, nullptr, 1, 0), 0);
    EXPECT_NEAR(Block().u_bending, 0.8, 1e-12);
    EXPECT_NEAR(result.u_case, 0.8, 1e-12);
}

// A moment about the centre of compression that turns negative is not verified
// on this side: N_d = 80 kN (below 5 %), M_d = 10 kNm, M_Ed = 10 - 80 * 0.1425 =
// -1.4 kNm.
TEST_F(AxialFiveRule, NegativeMomentAboutCompressionPointIsNotVerified)
{
    Block().n_d = 80e3;
    Block().m_d = 10e6;
    EXPECT_EQ(Joint_Verify_Components(&joint, 0, &result, 0, nullptr, nullptr, 1, 0), 0);
    EXPECT_DOUBLE_EQ(Block().u_bending, 0.0);
    EXPECT_DOUBLE_EQ(Block().u_side, 0.0);
}

// A welded joint of the beam I 300 x 200 x 15 / 10 (flange welds a = 10 mm) on
// the welded column I 500 x 300 x 30 / 20 (a = 10 mm), S235, gamma_M0 = 1.0,
// M = 100 kNm. The unstiffened column flange governs (EN 1993-1-8 6.2.6.4.3):
// b_eff,b,fc = t_wc + 2 s + 7 k t_fc = 20 + 2 * 14.14 + 7 * 30 = 258.3 mm > b_b,
// so 200 mm, F_fc,Rd = 200 * 15 * 235 = 705.0 kN (below F_c,fb,Rd = 243.75 kNm /
// 0.285 m = 855.3 kN). Lever arm z = h_b - t_fb = 285 mm, M_j,Rd = 705.0 * 0.285 =
// 200.925 kNm, U = 100 / 200.925 = 0.498. The column web shear V_c,w,Ed = M / z =
// 350.88 kN.
TEST_F(ComponentDriver, WeldedJointMomentResistanceByHand)
{
    Welded_Joint(1);
    for (int results : {1, 3}) {
        joint.out_opts.results = results;
        testutil::Doc_Capture doc;
        Joint_Calc_And_Report(&joint, doc.stream());
        const std::string text = doc.text();
        ASSERT_NE(joint.results, nullptr);
        const Joint_Case_Side_Result_Rec &b = joint.results[0].sides[0];
        EXPECT_NEAR(b.m_j_rd, 705.0e3 * 285.0, 1.0) << results;
        EXPECT_NEAR(b.u_bending, 100.0 / 200.925, 1e-6);
        // V_wp,Rd = 0.9 f_y A_vc / (sqrt(3) gamma_M0) with A_vc = h_w t_w = 440 * 20 =
        // 8800 mm²: 1074.56 kN.
        EXPECT_NEAR(b.u_shear_column_web, (100e6 / 285.0) / (0.9 * 235.0 * 8800.0 / std::sqrt(3.0)), 1e-5);
        EXPECT_EQ(joint.calc_failed, 0);
        EXPECT_EQ(joint.governing_case, 1);
        EXPECT_NEAR(joint.max_utilisation, 100.0 / 200.925, 1e-6);
        EXPECT_TRUE(Contains(text, "Nachweis erbracht")) << text;
        if (results == 1) {
            EXPECT_TRUE(Contains(text, "M╬\\Ed╬r/M╬\\j,Rd╬r = 0.498  <  1  ")) << text;
        } else {
            // The tabular form: the utilisation table of the side comes before the
            // load case printed in detail.
            const size_t table = text.find("Ergebnistabelle");
            ASSERT_NE(table, std::string::npos) << text;
            EXPECT_GT(text.find("M╬\\Ed╬r/M╬\\j,Rd╬r"), table) << text;
            EXPECT_TRUE(Contains(doc.raw(), "  0.498╬H*╬r")) << doc.raw();
        }
    }
}

// The same welded connection on both sides of the column, M = 100 kNm right and
// 60 kNm left: each side is verified on its own (EN 1993-1-8 5.3) with M_j,Rd =
// 705.0 kN * 0.285 m = 200.925 kNm, U = 100 / 200.925 = 0.498 right and 60 /
// 200.925 = 0.299 left; the joint's utilisation is the larger. The final table
// shows the stiffness of both sides under "rechts" and "links".
TEST_F(ComponentDriver, TwoSidedJointVerifiesEachSide)
{
    Welded_Joint(2);
    joint.geom.sides = 2;
    joint.calc_stiffness = 1;
    joint.loads.node[0].m_b2 = 60e6;
    testutil::Doc_Capture doc;
    Joint_Calc_And_Report(&joint, doc.stream());
    ASSERT_NE(joint.results, nullptr);
    const Joint_Case_Result_Rec &r = joint.results[0];
    for (int s = 0; s < 2; s++) EXPECT_NEAR(r.sides[s].m_j_rd, 705.0e3 * 285.0, 1.0) << s;
    EXPECT_NEAR(r.sides[0].u_side, 100.0 / 200.925, 1e-6);
    EXPECT_NEAR(r.sides[1].u_side, 60.0 / 200.925, 1e-6);
    EXPECT_NEAR(r.u_case, 100.0 / 200.925, 1e-6);
    EXPECT_EQ(joint.calc_failed, 0);
    EXPECT_NEAR(joint.max_utilisation, 100.0 / 200.925, 1e-6);
    for (int s = 0; s < 2; s++) {
        EXPECT_GT(joint.min_s_j[s], 0.0) << s;
        EXPECT_TRUE(std::isfinite(joint.min_s_j[s])) << s;
    }
    const std::string raw = doc.raw();
    const std::string text = testutil::Paragraph_Text(raw);
    EXPECT_TRUE(Contains(text, "Anschluss rechts")) << text;
    EXPECT_TRUE(Contains(text, "Anschluss links")) << text;
    EXPECT_TRUE(Contains(text, "Nach EC 3-1-8, 5.3 wird bei zweiseitigen")) << text;
    EXPECT_TRUE(Contains(raw, "         rechts                   links         ")) << raw;
    EXPECT_TRUE(Contains(raw, "  0.498╬H*╬r")) << raw;
    EXPECT_TRUE(Contains(text, "Minimale Rotationssteifigkeit (rechts)")) << text;
    EXPECT_TRUE(Contains(text, "Minimale Rotationssteifigkeit (links)")) << text;
    EXPECT_TRUE(Contains(text, "Nachweis erbracht")) << text;
}

// A welded frame corner whose beam has an end-plate splice: the welded
// connection is verified as above (U = 0.498), then the splice a second time
// on its own model, an end-plate beam splice with two tension rows under the
// forces at the splice (here the same 100 kNm). The model's utilisation folds
// into the case, and the larger one governs the joint.
TEST_F(ComponentDriver, WeldedCornerVerifiesItsEndPlateSpliceOnTheSecondModel)
{
    Welded_Joint(1);
    joint.geom.state = JOINT_FRAME_CORNER;
    joint.geom.variant = 1;
    joint.check_haunch_connection = 1;
    Joint_Side_Rec &side = joint.geom.side[0];
    side.beam_end_plate_splice = 1;
    Plate_Copy(&side.end_plate, &side.beam_end_plate);
    side.beam_splice_e_o = 50.0;
    side.beam_splice_e_2 = 60.0;
    side.beam_splice_p = 100.0;
    side.beam_splice_value_a = side.beam_splice_value_c = 7.0;
    side.beam_splice_value_b = 5.0;
    testutil::Doc_Capture doc;
    Joint_Calc_And_Report(&joint, doc.stream());
    ASSERT_NE(joint.results, nullptr);
    ASSERT_NE(joint_model_rec.results, nullptr);
    const Joint_Case_Side_Result_Rec &welded = joint.results[0].sides[0];
    EXPECT_NEAR(welded.u_side, 100.0 / 200.925, 1e-6);
    const double m_splice = joint_model_rec.results[0].sides[0].m_j_rd;
    ASSERT_GT(m_splice, 0.0);
    const double u_splice = Nachweis_Round_U(100e6 / m_splice);
    EXPECT_NEAR(welded.u_side_model, joint_model_rec.results[0].sides[0].u_side, 1e-12);
    EXPECT_GE(welded.u_side_model, u_splice - 1e-12);
    EXPECT_NEAR(joint.results[0].u_case, std::max(welded.u_side, welded.u_side_model), 1e-12);
    EXPECT_NEAR(joint.max_utilisation, joint.results[0].u_case, 1e-12);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "geschweißter Anschluss")) << text;
    EXPECT_TRUE(Contains(text, "╬tStirnblechstoß╬r")) << text;
    const bool passes = Nachweis_U_Ok(joint.max_utilisation);
    EXPECT_EQ(Contains(text, "Nachweis erbracht"), passes) << text;
}
