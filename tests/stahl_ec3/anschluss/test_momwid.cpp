// Moment resistance of a joint side: the selection of the basic components
// and the resistances of the joint formed from the component values
// (EN 1993-1-8 6.2.7.2), worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "komp_joint_fixture.h"
#include "stahl_ec3/anschluss/resistance/komp_joint_liste.h"
#include "stahl_ec3/anschluss/resistance/momwid.h"
#include "testutil.h"

namespace {

using joint_comp_test::Joint_Fixture;

class Moment_Resistance_Test : public ::testing::Test, public Joint_Fixture {
protected:
    std::vector<int> Select()
    {
        int list[15];
        const int n = Joint_Select_Components(joint.get(), 0, &B, list);
        return std::vector<int>(list, list + n);
    }
    void Mark_Done(std::initializer_list<int> comps)
    {
        for (int n : comps) B.comp.done_flags |= 1 << (n - 1);
    }
    int Mask(std::initializer_list<int> comps)
    {
        int m = 0;
        for (int n : comps) m |= Joint_Comp_Bit(n);
        return m;
    }
};

using V = std::vector<int>;

TEST_F(Moment_Resistance_Test, SelectionFollowsTheJointTypeInListingOrder)
{
    joint->component_method = 1; // the moment resistance is asked for
    S.conn_type = JOINT_CONN_END_PLATE;
    EXPECT_EQ((V{1, 2, 4, 3, 5, 7, 8, 10, 11, 12}), Select());
    // A welded side whose column has stiffeners: no component 4; 9 is never selected.
    S.conn_type = JOINT_CONN_WELDED;
    G.col_stiffeners = 1;
    EXPECT_EQ((V{1, 2, 3, 7}), Select());
    joint->component_choice = 1;
    joint->component_mask = Mask({2, 9});
    EXPECT_EQ((V{2}), Select());
    // A welded beam splice computes component 19 only, with the simplified
    // weld method on an inclined beam.
    joint->component_choice = 0;
    G.state = JOINT_BEAM_SPLICE;
    EXPECT_EQ((V{}), Select());
    joint->simplified_welds = 1;
    model->side.inclined = 1;
    EXPECT_EQ((V{19}), Select());
    // Nothing is asked for: nothing is selected.
    joint->component_method = 0;
    EXPECT_EQ((V{}), Select());
}

TEST_F(Moment_Resistance_Test, CompressionConnectionWithoutTensionRowsDropsTheTensionComponents)
{
    joint->component_method = 1;
    S.conn_type = JOINT_CONN_END_PLATE;
    B.load_kind = 1;
    B.row_count = 0;
    joint_tension_part = 1;
    EXPECT_EQ((V{1, 2, 7, 11, 12}), Select());
    EXPECT_EQ(0, joint_tension_part);
    EXPECT_EQ(1, joint_components_selected);
    B.row_count = 2;
    EXPECT_EQ((V{1, 2, 4, 3, 5, 7, 8, 10, 11, 12}), Select());
    EXPECT_EQ(1, joint_tension_part);
}

TEST_F(Moment_Resistance_Test, MirroredHaunchSwapsTheChosenFlangeComponent)
{
    // A haunch on one flange in the mirrored model: the chosen 20 is computed
    // as 7; a chosen 7 becomes 20, which the selection then drops.
    joint->component_method = 1;
    joint->component_choice = 1;
    model->side.haunched = 1;
    model->side.haunch_both_sides = 0;
    B.mirrored = 1;
    B.load_kind = 0;
    joint->component_mask = Mask({2, 20});
    (void)Joint_Calc_Moment_Resistance(joint.get(), 0, result.get(), nullptr, 0, 0, 0, 0);
    EXPECT_TRUE(joint->component_mask & Joint_Comp_Bit(7));
    EXPECT_FALSE(joint->component_mask & Joint_Comp_Bit(20));
    EXPECT_EQ((V{2, 7}), Select());
    joint->component_mask = Mask({2, 7});
    (void)Joint_Calc_Moment_Resistance(joint.get(), 0, result.get(), nullptr, 0, 0, 0, 0);
    EXPECT_EQ((V{2}), Select());
}

TEST_F(Moment_Resistance_Test, EndPlateMomentIsTheSumOfRowForcesTimesLeverArms)
{
    // Two tension rows: F_tr,Rd = 200 kN at h_1 = 350 mm and 150 kN at
    // h_2 = 250 mm: M_j,Rd = 200·0.350 + 150·0.250 = 107.5 kNm;
    // N_j,t,Rd = sum F_tr,Rd* = 210 + 160 = 370 kN (before the reductions of (7));
    // N_j,c,Rd = F_c,Rd bottom + top = 300 + 280 kN.
    S.conn_type = JOINT_CONN_END_PLATE;
    B.row_count = B.tension_row_count = 2;
    B.row_lever_arm[0] = 350.0;
    B.row_lever_arm[1] = 250.0;
    B.resist.F_tr_Rd[0] = 200e3;
    B.resist.F_tr_Rd[1] = 150e3;
    B.resist.F_tr_Rd_star[0] = 210e3;
    B.resist.F_tr_Rd_star[1] = 160e3;
    B.resist.F_c_Rd_bottom = 300e3;
    B.resist.F_c_Rd_top = 280e3;
    testutil::Doc_Capture doc;
    Joint_Calc_End_Plate_Resistances(joint.get(), &B, 300.0, doc.stream(), 1);
    EXPECT_NEAR(107.5e6, B.m_j_rd, 1e-3);
    EXPECT_NEAR(370e3, B.n_j_t_rd, 1e-6);
    EXPECT_NEAR(580e3, B.n_j_c_rd, 1e-6);
    const std::string text = doc.text();
    EXPECT_TRUE(testutil::Contains(text, " = 107.5 kNm\n")) << text;
    EXPECT_FALSE(testutil::Contains(text, "für h")) << text;

    // A third row 20 mm below the compression point adds nothing and marks the line.
    B.row_count = B.tension_row_count = 3;
    B.row_lever_arm[2] = -20.0;
    B.resist.F_tr_Rd[2] = 100e3;
    testutil::Doc_Capture doc2;
    Joint_Calc_End_Plate_Resistances(joint.get(), &B, 300.0, doc2.stream(), 1);
    EXPECT_NEAR(107.5e6, B.m_j_rd, 1e-3);
    EXPECT_TRUE(testutil::Contains(doc2.text(), " = 107.5 kNm  für h╬\\r╬r ‗ 0\n")) << doc2.text();

    // Without a lever arm there is no moment resistance.
    Joint_Calc_End_Plate_Resistances(joint.get(), &B, 0.0, nullptr, 1);
    EXPECT_EQ(0.0, B.m_j_rd);
}

TEST_F(Moment_Resistance_Test, CompressionConnectionFormsNoTensionResistanceAndTensionNoCompression)
{
    S.conn_type = JOINT_CONN_END_PLATE;
    B.row_count = B.tension_row_count = 1;
    B.row_lever_arm[0] = 300.0;
    B.resist.F_tr_Rd[0] = B.resist.F_tr_Rd_star[0] = 200e3;
    B.resist.F_c_Rd_bottom = B.resist.F_c_Rd_top = 300e3;
    B.load_kind = 1;
    B.n_j_t_rd = 0.0;
    Joint_Calc_End_Plate_Resistances(joint.get(), &B, 300.0, nullptr, 1);
    EXPECT_EQ(0.0, B.n_j_t_rd);
    EXPECT_NEAR(600e3, B.n_j_c_rd, 1e-6);
    B.load_kind = 2;
    B.n_j_c_rd = 0.0;
    Joint_Calc_End_Plate_Resistances(joint.get(), &B, 300.0, nullptr, 1);
    EXPECT_NEAR(200e3, B.n_j_t_rd, 1e-6);
    EXPECT_EQ(0.0, B.n_j_c_rd);
}

TEST_F(Moment_Resistance_Test, WeldedSideTensionReducedByTheCompressionComponents)
{
    // Tension: min(F_t,wc,Rd = 500 kN (3), F_t,Rd = 571.05 kN (9)) = 500 kN.
    // 6.2.7.2 (7): V_wp,Rd/beta = 349.23 kN (1), F_c,wc,Rd = 346.7 kN (2),
    // F_c,fb,Rd = 752.9 kN (7) give F_Rd = 346.7 kN; z = h - t_fb = 386.5 mm:
    // M_j,Rd = 0.3467·386.5 = 134.0 kNm; N_j,t,Rd = F_t,Rd = 500 kN; the
    // flanges: min(349.23, 346.7, 752.9) each, N_j,c,Rd = 693.4 kN.
    Mark_Done({1, 2, 3, 7, 9});
    B.comp.beta_j = 1.0;
    B.comp.F_t_wc_single_group = 500e3;
    B.resist.F_t_Rd_plate = 571.05e3;
    B.resist.V_wp_Rd = 349.23e3;
    B.resist.F_c_wc_Rd_bottom = B.resist.F_c_wc_Rd_top = 346.7e3;
    B.resist.F_c_fb_Rd_bottom = B.resist.F_c_fb_Rd_top = 752.9e3;
    testutil::Doc_Capture doc;
    Joint_Calc_Welded_Resistances(joint.get(), &B, 386.5, doc.stream(), 2, 1);
    EXPECT_NEAR(500e3, B.resist.F_t_Rd_welded, 1e-6);
    EXPECT_NEAR(346.7e3, B.resist.F_Rd_welded, 1e-6);
    EXPECT_NEAR(346.7e3 * 386.5, B.m_j_rd, 1e-3);
    EXPECT_NEAR(500e3, B.n_j_t_rd, 1e-6);
    EXPECT_NEAR(2 * 346.7e3, B.n_j_c_rd, 1e-6);
    EXPECT_TRUE(testutil::Contains(doc.text(), "Abminderungen analog EC 3-1-8, 6.2.7.2(7)")) << doc.text();

    // beta_j = 2 halves the panel: V_wp,Rd/beta = 174.6 kN governs.
    B.comp.beta_j = 2.0;
    Joint_Calc_Welded_Resistances(joint.get(), &B, 386.5, nullptr, 2, 1);
    EXPECT_NEAR(349.23e3 / 2, B.resist.F_Rd_welded, 1e-6);
    EXPECT_NEAR(349.23e3 / 2, B.resist.F_c_Rd_bottom, 1e-6);

    // No tension component done: no tension resistance and no moment.
    B.comp.done_flags = 0;
    Mark_Done({2, 7});
    Joint_Calc_Welded_Resistances(joint.get(), &B, 386.5, nullptr, 2, 1);
    EXPECT_EQ(0.0, B.resist.F_t_Rd_welded);
    EXPECT_EQ(0.0, B.m_j_rd);
    EXPECT_NEAR(2 * 346.7e3, B.n_j_c_rd, 1e-6);
}

TEST_F(Moment_Resistance_Test, CleatSideTensionRowAtTheColumnFlange)
{
    // Row 1 from min(F_t,wc (3) 300, F_t,fc row 1 (4) 250, cleat (6) 180 kN)
    // = 180 kN, not reduced by F_c,wc,Rd = 346.7 kN; M_j,Rd = 180·h_1 with
    // h_1 = 450 mm = 81 kNm; N_j,t,Rd = 2·180 kN (both flanges).
    S.conn_type = JOINT_CONN_CLEATS;
    S.bolts_per_row = 2;
    Mark_Done({2, 3, 4, 6});
    B.comp.F_t_wc_single_group = 300e3;
    B.comp.F_t_fc_row[0] = 250e3;
    B.resist.F_t_Rd_cleat = 180e3;
    B.resist.F_c_wc_Rd_bottom = B.resist.F_c_wc_Rd_top = 346.7e3;
    B.row_lever_arm[0] = 450.0;
    Joint_Calc_Cleat_Resistances(joint.get(), &B, 450.0, nullptr, 2, 1);
    EXPECT_NEAR(180e3, B.resist.F_tr_Rd[0], 1e-6);
    EXPECT_NEAR(180e3 * 450.0, B.m_j_rd, 1e-3);
    EXPECT_NEAR(360e3, B.n_j_t_rd, 1e-6);
    // A weaker web in compression (120 kN) reduces the row to it.
    B.resist.F_c_wc_Rd_bottom = 120e3;
    Joint_Calc_Cleat_Resistances(joint.get(), &B, 450.0, nullptr, 2, 1);
    EXPECT_NEAR(120e3, B.resist.F_tr_Rd[0], 1e-6);
    EXPECT_NEAR(120e3 * 450.0, B.m_j_rd, 1e-3);
}

TEST_F(Moment_Resistance_Test, NoComponentMethodReturnsAtOnce)
{
    joint->component_choice = 2;
    B.comp.beta_j = 0.8;
    B.comp.section_class = 2;
    EXPECT_EQ(0, Joint_Calc_Moment_Resistance(joint.get(), 0, result.get(), nullptr, 2, 0, 1, 0));
    EXPECT_EQ(0.0, B.comp.beta_j);
    EXPECT_EQ(0, B.comp.section_class);
    EXPECT_EQ(0, B.comp.done_flags);
}

TEST_F(Moment_Resistance_Test, EmptySelectionComputesNothing)
{
    joint->component_method = 0; // nothing asked for
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Joint_Calc_Moment_Resistance(joint.get(), 0, result.get(), doc.stream(), 2, 0, 1, 0));
    const std::string text = doc.text();
    EXPECT_TRUE(testutil::Contains(text, "Es werden keine Grundkomponenten berechnet")) << text;
    EXPECT_FALSE(testutil::Contains(text, "Anschlusstragfähigkeit")) << text;
}

TEST_F(Moment_Resistance_Test, FailedComponentsAreNamedAndFailTheSide)
{
    // A welded side whose beam section has no depth: component 7 fails its check.
    joint->component_method = 1;
    joint->component_choice = 1;
    joint->component_mask = Mask({7});
    model->side.joint_section.h = 0.0;
    testutil::Take_Message_Boxes();
    testutil::Doc_Capture doc;
    EXPECT_EQ(1, Joint_Calc_Moment_Resistance(joint.get(), 0, result.get(), doc.stream(), 1, 0, 0, 1));
    EXPECT_TRUE(testutil::Contains(doc.text(), "der Grundkomponente(n) 7")) << doc.text();
    const auto boxes = testutil::Take_Message_Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_TRUE(testutil::Contains(boxes[0], "Fehler bei Berechnung der Grundkomponente(n) 7.")) << boxes[0];
    EXPECT_TRUE(testutil::Contains(boxes[0], "des Schalters 'Zwischenergebnisse'")) << boxes[0];
    EXPECT_EQ(0.0, B.m_j_rd);
}

TEST_F(Moment_Resistance_Test, JointTypeWithoutApplicableChoiceFails)
{
    joint->component_method = 1;
    joint->component_choice = 1;
    joint->component_mask = Mask({6});
    EXPECT_EQ(1, Joint_Calc_Moment_Resistance(joint.get(), 0, result.get(), nullptr, 0, 0, 0, 0));
}

} // namespace

namespace {

// The whole path for the welded side of the fixture under M = 100 kNm, with
// the components 1, 2, 3 and 7 chosen (EN 1993-1-8 6.2.6, 6.2.7):
// beta = 1 (Table 5.4, one side with a moment); b_eff = t_fb + 2√2 a + 5 (t_fc +
// s) = 165.83 mm for 2 and 3, omega = 0.8088, rho = 1:
// F_t,wc,Rd = F_c,wc,Rd = 0.8088·165.83·11·235 = 346.68 kN; V_wp,Rd/beta =
// 349.23 kN; F_c,fb,Rd = 752.9 kN. F_Rd = 346.68 kN at z = h - t_f = 386.5 mm:
// M_j,Rd = 133.99 kNm.
TEST_F(Moment_Resistance_Test, WeldedSideEndToEnd)
{
    joint->component_method = 1;
    joint->component_choice = 1;
    joint->component_mask = Mask({1, 2, 3, 7});
    B.m_d = 100e6;
    testutil::Doc_Capture doc;
    const int rc = Joint_Calc_Moment_Resistance(joint.get(), 0, result.get(), doc.stream(), 2, 0, 1, 0);
    const std::string text = doc.text();
    EXPECT_EQ(0, rc) << text;
    const double b_eff = 13.5 + 2 * std::sqrt(2.0) * 6.0 + 5 * (20.0 + std::sqrt(2.0) * 5.0);
    const double omega = 1.0 / std::sqrt(1.0 + 1.3 * std::pow(b_eff * 11.0 / 2860.0, 2));
    const double F = omega * b_eff * 11.0 * 235.0;
    EXPECT_NEAR(346.68e3, F, 50.0);
    EXPECT_NEAR(1.0, B.comp.beta_j, 1e-9);
    EXPECT_NEAR(F, B.resist.F_Rd_welded, 1.0);
    EXPECT_NEAR(F * 386.5, B.m_j_rd, 1e3);
    EXPECT_NEAR(0.9 * 235.0 * 2860.0 / std::sqrt(3.0), B.v_wp_rd_joint, 1.0);
    EXPECT_TRUE(testutil::Contains(text, "Anschlusstragfähigkeit")) << text;
}

} // namespace
