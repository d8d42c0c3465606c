// Design forces of the moment joint: the transformation of a load case into
// the calculation model, the design forces of a side, the model set-up and
// the section check at the cut.
#include <gtest/gtest.h>

#include <cmath>

#include "output/olidoc.h"
#include "splice_fixture.h"
#include "stahl_ec3/anschluss/forces/rechenmodell.h"
#include "stahl_ec3/anschluss/forces/schnittgroessen.h"
#include "stahl_ec3/anschluss/model/ergebnis_joint.h"
#include "stahl_ec3/anschluss/report/hinweise.h"
#include "stahl_ec3/anschluss/verify/anschnitt.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "testutil.h"

namespace {

class Design_Forces : public ::testing::Test {
protected:
    void SetUp() override { Joint_Init(&j); }
    void TearDown() override
    {
        Joint_Free_Results(&j);
        Joint_Free(&j);
    }
    Joint_Load_Rec &Load(int type)
    {
        Joint_Load_Alloc(&j.loads, 1, type);
        j.loads.type = type;
        return type == JOINT_LOADS_NODE ? j.loads.node[0]
                                        : (type == JOINT_LOADS_NORMAL ? j.loads.normal[0] : j.loads.face[0]);
    }
    const Joint_Design_Force_Set &Transform(int side)
    {
        joint_design_forces = Joint_Design_Force_Set{};
        Joint_Transform_Forces(&j, 0, side, nullptr, 0, 0, 0, j.geom.variant);
        return joint_design_forces;
    }
    // The bar 200 x 20 S235 as the model section of side 0 of one load case
    // of a welded beam splice, checked elastically.
    Joint_Result_Rec &Cut_Case()
    {
        splice_test::Fill_Splice(j);
        j.geom.state = JOINT_BEAM_SPLICE;
        j.verify_requested = 1;
        j.section_method = 0;
        Joint_Load_Alloc(&j.loads, 1, JOINT_LOADS_NORMAL);
        Joint_Result_Rec &r = *Joint_Clear_Case_Work(&j);
        Joint_Result_Side_Rec &b = r.sides[0];
        Joint_Setup_Calc_Model(&j, 0, &r); // the splice: the model copies of both beams
        EXPECT_NE(nullptr, b.model);
        Xsect_Copy(&j.geom.side[0].section, &b.model->side.joint_section);
        EXPECT_EQ(0, Xsect_Complete(&b.model->side.joint_section, nullptr, 0, ""));
        // Checked as a welded beam splice: the forces of the side's own block.
        j.geom.side[0].conn_type = JOINT_CONN_WELDED;
        return r;
    }
    Joint_Rec j{};
};

TEST_F(Design_Forces, SpliceNodeForceBecomesCompressionPositive)
{
    splice_test::Fill_Splice(j);
    j.geom.state = JOINT_BEAM_SPLICE;
    j.geom.side[0].conn_type = JOINT_CONN_COVER_PLATES;
    // A tensile node force of 300 kN (static convention) is -300 kN in EC 3 signs.
    Load(JOINT_LOADS_NODE).n_b = 300000.0;
    const Joint_Design_Force_Set &F = Transform(0);
    EXPECT_DOUBLE_EQ(-300000.0, F.n_d);
    for (double v : {F.m_d, F.v_d, F.n_d2, F.m_d2, F.v_d2, F.n_c, F.m_c, F.v_c, F.n_c2, F.m_c2, F.v_c2})
        EXPECT_DOUBLE_EQ(0.0, v);
}

TEST_F(Design_Forces, FaceForcesOfALeftConnectionAreExchangedAndTheColumnTurns)
{
    j.geom.state = JOINT_BEAM_TO_COLUMN;
    j.geom.sides = 2;
    Joint_Load_Rec &e = Load(JOINT_LOADS_FACE);
    e = Joint_Load_Rec{};
    e.n_b = 1e3, e.m_b = 2e6, e.v_b = 3e3;
    e.n_b2 = 4e3, e.m_b2 = 5e6, e.v_b2 = 6e3;
    e.n_c1 = 7e3, e.m_c1 = 8e6, e.v_c1 = 9e3;
    e.n_c2 = 10e3, e.m_c2 = 11e6, e.v_c2 = 12e3;
    const Joint_Design_Force_Set &F = Transform(1);
    // No inclination: N_d = N', V_d = V', and the other beam V_d2 = -V2'.
    EXPECT_DOUBLE_EQ(4e3, F.n_d);
    EXPECT_DOUBLE_EQ(5e6, F.m_d);
    EXPECT_DOUBLE_EQ(6e3, F.v_d);
    EXPECT_DOUBLE_EQ(1e3, F.n_d2);
    EXPECT_DOUBLE_EQ(2e6, F.m_d2);
    EXPECT_DOUBLE_EQ(3e3, F.v_d2); // -(-v_b)
    EXPECT_DOUBLE_EQ(7e3, F.n_c);
    EXPECT_DOUBLE_EQ(-8e6, F.m_c);
    EXPECT_DOUBLE_EQ(-9e3, F.v_c);
    EXPECT_DOUBLE_EQ(10e3, F.n_c2);
    EXPECT_DOUBLE_EQ(-11e6, F.m_c2);
    EXPECT_DOUBLE_EQ(-12e3, F.v_c2);
}

TEST_F(Design_Forces, NormalForcesPassUnchangedOnTheRightSide)
{
    j.geom.state = JOINT_BEAM_TO_COLUMN;
    j.geom.sides = 2;
    Joint_Load_Rec &e = Load(JOINT_LOADS_NORMAL);
    e.n_b = 1, e.m_b = 2, e.v_b = 3, e.n_b2 = 4, e.m_b2 = 5, e.v_b2 = 6;
    e.n_c1 = 7, e.m_c1 = 8, e.v_c1 = 9, e.n_c2 = 10, e.m_c2 = 11, e.v_c2 = 12;
    const Joint_Design_Force_Set &F = Transform(0);
    const double got[12] = {F.n_d, F.m_d, F.v_d, F.n_d2, F.m_d2, F.v_d2,
                            F.n_c, F.m_c, F.v_c, F.n_c2, F.m_c2, F.v_c2};
    for (int k = 0; k < 12; k++) EXPECT_DOUBLE_EQ(k + 1.0, got[k]) << k;
}

TEST_F(Design_Forces, OneSideMirrorsTheSecondPlaneAndTheColumnAboveFollowsFromEquilibrium)
{
    j.geom.state = JOINT_BEAM_TO_COLUMN;
    j.geom.sides = 0;
    j.geom.side[0].joint_incl_deg = 10.0;
    j.column_forces_from_equilibrium = 1;
    Joint_Load_Rec &e = Load(JOINT_LOADS_FACE);
    e.n_b = 0.0, e.m_b = 0.0, e.v_b = 50e3;
    e.n_c1 = 100e3, e.v_c1 = 0.0, e.m_c1 = 0.0;
    e.n_c2 = 999e3; // typed by the user, replaced by the equilibrium
    const Joint_Design_Force_Set &F = Transform(0);
    const double b = 10.0 * M_PI / 180.0;
    EXPECT_NEAR(-b, F.angle2, 1e-12);
    // V_d = V'·cos β, N_d = -V'·sin β; N_c2 = N_c - V_d, V_c2 = N_d - V_c.
    EXPECT_NEAR(50e3 * std::cos(b), F.v_d, 1e-6);
    EXPECT_NEAR(-50e3 * std::sin(b), F.n_d, 1e-6);
    EXPECT_NEAR(100e3 - 50e3 * std::cos(b), F.n_c2, 1e-6);
    EXPECT_NEAR(-50e3 * std::sin(b), F.v_c2, 1e-6);
}

TEST_F(Design_Forces, SpliceStoresBothBeamsWithTheAxisOffsetMoment)
{
    splice_test::Fill_Splice(j);
    j.geom.state = JOINT_BEAM_SPLICE;
    j.geom.side[0].conn_type = JOINT_CONN_COVER_PLATES;
    j.geom.splice_axis_offset = 5.0;
    Load(JOINT_LOADS_NODE).n_b = -200000.0; // compression 200 kN
    Joint_Result_Rec &r = *Joint_Clear_Case_Work(&j);
    Joint_Setup_Calc_Model(&j, 0, &r);
    EXPECT_EQ(0, r.sides[0].mirrored);
    EXPECT_EQ(0, r.sides[1].mirrored);
    EXPECT_DOUBLE_EQ(j.geom.side[1].section.h, r.sides[1].model->side.section.h);
    EXPECT_EQ(0, r.sides[0].row_count);
    EXPECT_EQ(0, Joint_Calc_Design_Forces(&j, &r, 0, 0, nullptr, 1, 0, 0, 0));
    EXPECT_DOUBLE_EQ(200000.0, r.sides[0].n_d);
    EXPECT_DOUBLE_EQ(200000.0, r.sides[1].n_d);
    // M1 = M0 + N·Δz = 0 + 200 kN · 5 mm = 1 kNm.
    EXPECT_DOUBLE_EQ(1e6, r.sides[1].m_d);
}

TEST_F(Design_Forces, EndPlateModelIsMirroredOnlyForARealNegativeMoment)
{
    j.geom.state = JOINT_BEAM_TO_COLUMN;
    j.geom.sides = 0;
    Joint_Side_Rec &s = j.geom.side[0];
    splice_test::Set_I_Beam(s.section);
    s.conn_type = JOINT_CONN_END_PLATE;
    Joint_Load_Alloc(&j.loads, 3, JOINT_LOADS_NORMAL);
    j.loads.type = JOINT_LOADS_NORMAL;
    j.loads.normal[0].m_b = -0.005; // counts as zero
    j.loads.normal[1].m_b = -50e6;
    j.loads.normal[2].m_b = 50e6;
    Joint_Result_Rec &r = *Joint_Clear_Case_Work(&j);
    for (int i : {0, 1, 2}) {
        Joint_Setup_Calc_Model(&j, i, &r);
        EXPECT_EQ(i == 1 ? 1 : 0, r.sides[0].mirrored) << i;
    }
    // The mirrored model swaps the flanges of a welded section.
    j.geom.side[0].section.t_fo = 20.0;
    Joint_Setup_Calc_Model(&j, 1, &r);
    EXPECT_DOUBLE_EQ(15.0, r.sides[0].model->side.section.t_fo);
    EXPECT_DOUBLE_EQ(20.0, r.sides[0].model->side.section.t_fu);
}

TEST_F(Design_Forces, SectionAtTheCutOfABeamSpliceChecksNoColumn)
{
    Joint_Result_Rec &r = Cut_Case();
    Joint_Result_Side_Rec &b = r.sides[0];
    j.check_sections = 1;
    b.n_d = -400000.0; // tension 400 kN
    b.n_c = 500000.0;  // a column force that a splice has not
    EXPECT_EQ(0, Joint_Check_Section_At_Cut(&j, 0, &r, nullptr, 0));
    // σ = N / A = 400000 / (200·20) = 100 N/mm² against f_y/γ_M0 = 235/1.0.
    EXPECT_NEAR(100.0 / 235.0, b.u_sect_beam, 1e-3);
    EXPECT_DOUBLE_EQ(0.0, b.u_sect_column);
    EXPECT_NEAR(b.u_sect_beam, b.u_side, 1e-12);
    EXPECT_NEAR(b.u_sect_beam, r.u_case, 1e-12);
}

TEST_F(Design_Forces, ForcesOfAtMostOneThousandthSkipTheSection)
{
    Joint_Result_Rec &r = Cut_Case();
    Joint_Result_Side_Rec &b = r.sides[0];
    b.n_d = 0.001;
    EXPECT_EQ(0, Joint_Check_Section_At_Cut(&j, 0, &r, nullptr, 0));
    EXPECT_DOUBLE_EQ(0.0, b.u_sect_beam);
    // Above 0.001 N the check is called; below its own limit of 0.01 kN it
    // needs no check and does not fail.
    b.n_d = 0.0011;
    EXPECT_EQ(0, Joint_Check_Section_At_Cut(&j, 0, &r, nullptr, 0));
    EXPECT_DOUBLE_EQ(0.0, b.u_sect_beam);
    b.n_d = 4000.0; // 4 kN: σ = 1 N/mm²
    EXPECT_EQ(0, Joint_Check_Section_At_Cut(&j, 0, &r, nullptr, 0));
    EXPECT_NEAR(1.0 / 235.0, b.u_sect_beam, 1e-4);
}

} // namespace

namespace {

// This program (host 167) prints its own notes: the module's chapter and
// its one-line warning stay out of the report, even for a joint that meets
// the warning's conditions (component choice 1).
TEST(Joint_Notes, HostOfTheAxialProgramWritesNone)
{
    Joint_Rec j{};
    Joint_Init(&j);
    j.component_choice = 1;
    j.geom.check_bolt_spacing = 0;
    testutil::Doc_Stream doc;
    Doc_End_Paragraph(nullptr);
    EXPECT_EQ(0, Joint_Print_Notes(&j, doc.f, 0));
    EXPECT_EQ(0, Joint_Print_Notes(&j, doc.f, 1));
    Doc_End_Paragraph(doc.f);
    EXPECT_EQ(std::string::npos, doc.text().find("Hinweise"));
    EXPECT_EQ(std::string::npos, doc.text().find("Schraubenabst"));
    Joint_Free(&j);
}

TEST(Joint_Notes, ComponentMessagesNameTheComponent)
{
    testutil::Doc_Stream doc;
    Doc_End_Paragraph(nullptr);
    EXPECT_EQ(0, Joint_Print_Component_Needed(nullptr, 3));
    Joint_Print_Component_Needed(doc.f, 3);
    Joint_Print_Component_Not_Needed(doc.f);
    Doc_End_Paragraph(doc.f);
    const std::string t = doc.text();
    EXPECT_NE(
        std::string::npos,
        t.find("Grundkomponente 3 muss zur Bestimmung der effektiven Breiten ebenfalls berechnet werden "));
    EXPECT_NE(std::string::npos, t.find("Die Berechnung der Grundkomponente ist nicht erforderlich "));
}

} // namespace

namespace {

// A welded beam of the I-section 300 x 200 x 15 / 10 (S235) at a column,
// one side, forces perpendicular to the connection plane (load type 2).
class Flange_Forces : public ::testing::Test {
protected:
    void SetUp() override
    {
        Joint_Init(&j);
        j.geom.state = JOINT_BEAM_TO_COLUMN;
        j.geom.sides = 0;
        Joint_Side_Rec &s = j.geom.side[0];
        splice_test::Set_I_Beam(s.section);
        Matl_Init(&s.section.matl);
        Matl_Set_From_Grade(&s.section.matl);
        EXPECT_EQ(0, Xsect_Complete(&s.section, nullptr, 0, ""));
        Xsect_Copy(&s.section, &s.joint_section);
        s.conn_type = JOINT_CONN_WELDED;
        j.component_method = 1;
        j.partial_forces = 0;
        j.further_settings = 0;
        j.gamma.gamma_M0 = 1.0;
        Joint_Load_Alloc(&j.loads, 1, JOINT_LOADS_NORMAL);
        j.loads.type = JOINT_LOADS_NORMAL;
    }
    void TearDown() override
    {
        Joint_Free_Results(&j);
        Joint_Free(&j);
    }
    int Run()
    {
        Joint_Result_Rec &r = *Joint_Clear_Case_Work(&j);
        Joint_Setup_Calc_Model(&j, 0, &r);
        return Joint_Calc_Design_Forces(&j, &r, 0, 0, nullptr, 1, 0, 0, j.geom.variant);
    }
    Joint_Rec j{};
};

// M = 100 kNm: the flanges 285 mm apart (z = h - t_f/2 - t_f/2) carry
// N_b,t = N_b,c = M/z = 350.88 kN; pure bending is load kind 0.
TEST_F(Flange_Forces, BendingSplitsIntoTheTwoFlanges)
{
    j.loads.normal[0].m_b = 100e6;
    EXPECT_EQ(0, Run());
    const Joint_Result_Side_Rec &b = j.case_work->sides[0];
    EXPECT_EQ(0, b.mirrored);
    EXPECT_NEAR(100e6 / 285.0, b.n_b_t, 1e-6);
    EXPECT_NEAR(100e6 / 285.0, b.n_b_c, 1e-6);
    EXPECT_EQ(0, b.load_kind);
    EXPECT_EQ(1, j.component_method);
}

// An axial force above 5 % of N_pl,Rd = A·f_y/gamma_M0 verifies with
// partial internal forces; exactly 5 % does not.
TEST_F(Flange_Forces, LargeAxialForceSwitchesToPartialInternalForces)
{
    const double N_pl = j.geom.side[0].joint_section.A * 235.0;
    j.loads.normal[0].n_b = 0.05 * N_pl;
    EXPECT_EQ(0, Run());
    EXPECT_EQ(0, j.partial_forces);
    EXPECT_EQ(1, j.component_method);
    j.loads.normal[0].n_b = 0.05 * N_pl + 1.0;
    EXPECT_EQ(0, Run());
    EXPECT_EQ(1, j.partial_forces);
    EXPECT_EQ(0, j.component_method);
    // Compression on both flanges: load kind 1 is not bending.
    EXPECT_GT(j.case_work->sides[0].n_b_c, 0.1);
}

} // namespace

namespace {

// The chapter "Bemessungsgrößen" at the detailed level with the pictures,
// the sign convention, the forces perpendicular to the connection plane and
// the flange forces of the partial internal forces.
TEST_F(Flange_Forces, DetailedChapterNamesTheConventionAndTheFlangeForces)
{
    j.loads.normal[0].m_b = 100e6;
    j.out_opts.design_forces = 1;
    Joint_Result_Rec &r = *Joint_Clear_Case_Work(&j);
    Joint_Setup_Calc_Model(&j, 0, &r);
    testutil::Doc_Stream doc;
    Doc_End_Paragraph(nullptr);
    EXPECT_EQ(0, Joint_Calc_Design_Forces(&j, &r, 0, 0, doc.f, 2, 1, 1, j.geom.variant));
    Doc_End_Paragraph(doc.f);
    const std::string t = doc.text();
    for (const char *line :
         {"Bemessungsgrößen", "schnittgroessen_32", "Vorzeichendefinition des EC3: ",
          "eine positive Normalkraft bedeutet ╬_Druck╬r, ein positives Moment erzeugt ╬_oben╬r Zug",
          "╬HSchnittgrößen senkrecht zu den Anschlussebenen", "M╬\\d╬r = 100.00 kNm", "╬HTeilschnittgrößen",
          "N╬\\b,t╬r ╬t= -N╬\\d╬r╬/.╬rz╬\\bu╬r/z╬\\b╬r + M╬\\d╬r/z╬\\b╬r = 350.88 kN"})
        EXPECT_NE(t.find(line), std::string::npos) << line;
}

} // namespace
