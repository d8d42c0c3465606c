// The result tables of the moment-joint report: the utilisations per side
// and the final table with stiffness, utilisation and the equilibrium of the
// node forces, on result records whose values are set by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "output/olimark.h"
#include "stahl_ec3/anschluss/model/ergebnis_joint.h"
#include "stahl_ec3/anschluss/model/last_anschluss.h"
#include "stahl_ec3/anschluss/report/ergtab.h"
#include "testutil.h"

using testutil::Contains;
using testutil::Count;

namespace {

struct ResultTables : ::testing::Test {
    Joint_Rec joint{};
    void SetUp() override { Joint_Init(&joint); }
    void TearDown() override
    {
        Joint_Free_Results(&joint);
        Joint_Free(&joint);
    }
    // A joint of the given state and side selector with n zero results.
    void Cases(int n, int state = JOINT_BEAM_TO_COLUMN, int sides = 0, int type = JOINT_LOADS_NODE)
    {
        joint.geom.state = state;
        joint.geom.sides = sides;
        Joint_Load_Alloc(&joint.loads, n, type);
        Joint_Alloc_Results(&joint);
        Joint_Reset_Summary(&joint);
    }
    Joint_Case_Side_Result_Rec &B(int i, int s = 0) { return joint.results[i].sides[s]; }
    std::string Tables(const char *title = nullptr)
    {
        testutil::Doc_Capture doc;
        Joint_Print_Result_Tables(&joint, doc.stream(), title);
        return doc.raw();
    }
    std::string Final()
    {
        testutil::Doc_Capture doc;
        Joint_Print_Final_Table(&joint, doc.stream());
        return doc.raw();
    }
};

// The line of the table body that starts with the case number.
std::string Row(const std::string &doc, int i)
{
    std::string found;
    const std::string head = testutil::Joined({" ", std::to_string(i), " "});
    testutil::For_Each_Line(doc, [&](const std::string &line) {
        if (line.rfind(head, 0) == 0) {
            found = line;
            return false;
        }
        return true;
    });
    return found;
}

} // namespace

// One side, three cases: the maximum, case 3 (1.2), is red and marked "*"; case 1
// (1.05) is red with "!", case 2 (0.85) plain; a column appears only when some case has a value, and the
// column positions follow from a = 1 section column, b = 3 component columns, c = 3,
// d = 6 with the stiffness group: 8a+4.4 = 12.4, 8a+4.6 = 12.6, 8b+4.5 = 28.5,
// 8(b+1)+4.5 = 36.5, 8(c+1)+4.5 = 36.5, 8(d+1)+4.5 = 60.5.
TEST_F(ResultTables, OneSideMarksTheMaximumAndAFailedCase)
{
    Cases(3);
    const double u[3] = {1.05, 0.85, 1.2};
    for (int i = 0; i < 3; i++) {
        B(i).u_sect_beam = 0.3;
        B(i).u_bending = u[i];
        B(i).u_shear_bolts = 0.2;
        B(i).u_side = u[i];
    }
    // S_j,ini = 40.5 MNm/rad, S_j = 20.3 MNm/rad, phi_j = 0.002 rad = 0.115 degrees.
    B(0).s_j_ini = 40.5e9;
    B(0).s_j = 20.3e9;
    B(0).phi_j = 0.002;
    const std::string doc = Tables();
    EXPECT_EQ(Count(doc, "#SHOWTABLE"), 1);
    EXPECT_TRUE(Contains(doc, "╬HAusnutzung/Rotation\n")) << doc;
    EXPECT_TRUE(Contains(doc, "\n4.4 4.6 12.4 12.6 28.5 36.5 36.5 60.5\n")) << doc;
    EXPECT_TRUE(Contains(doc, " Lk    U╬\\╠,b╬r    U╬\\m╬r      U╬\\v╬r       U    "
                              "   S╬\\j,ini╬r  S╬\\j╬r      ┌╬\\j╬r   \n"))
        << doc;
    EXPECT_FALSE(Contains(doc, "U╬\\╠,c╬r"));
    EXPECT_TRUE(Contains(Row(doc, 1), "   40.5    20.3   0.115 ")) << Row(doc, 1);
    EXPECT_TRUE(Contains(Row(doc, 1), std::string(Doc_Get_Color_Red()) + "  1.050╬H!╬r")) << Row(doc, 1);
    EXPECT_TRUE(Contains(Row(doc, 2), "  0.850 ")) << Row(doc, 2);
    EXPECT_FALSE(Contains(Row(doc, 2), "╬H")) << Row(doc, 2);
    EXPECT_TRUE(Contains(Row(doc, 2), "    ---     ---     --- ")) << Row(doc, 2);
    EXPECT_TRUE(Contains(Row(doc, 3), std::string(Doc_Get_Color_Red()) + "  1.200╬H*╬r")) << Row(doc, 3);
    EXPECT_TRUE(Contains(doc, "╬H*╬r) maximale Ausnutzung\n"));
    // The legend: every shown column once, in column order, three items a line.
    const std::string text = testutil::Paragraph_Text(doc);
    EXPECT_TRUE(Contains(text, "U╬\\╠,b╬r: Spannungsausnutzung am Träger;  U╬\\m╬r: Ausnutzung aus Biegung;  "
                               "U╬\\v╬r: Ausnutzung aus Abscheren/Lochleibung\n"))
        << text;
    EXPECT_TRUE(Contains(text, "U: Ausnutzung der Verbindung;  S╬\\j,ini╬r: Anfangsrotationssteifigkeit;  "
                               "S╬\\j╬r: Rotationssteifigkeit\n"))
        << text;
    EXPECT_EQ(Count(text, "Ausnutzung aus Biegung"), 1);
}

// Both sides: two tables headed "rechts" and "links", no "*" mark and no closing
// line; a failed value (the negative marker) shows as the error word and suppresses
// the mark of the maximum.
TEST_F(ResultTables, BothSidesAndAFailedSide)
{
    Cases(2, JOINT_BEAM_TO_COLUMN, 2);
    B(0, 0).u_bending = B(0, 0).u_side = 0.5;
    B(0, 0).u_shear_bolts = 0.3;
    B(1, 0).u_bending = B(1, 0).u_side = 0.9;
    B(1, 0).u_shear_bolts = 0.3;
    B(0, 1).u_bending = B(0, 1).u_side = -1.0;
    B(0, 1).u_shear_bolts = 0.4;
    B(1, 1).u_bending = B(1, 1).u_side = 0.7;
    B(1, 1).u_shear_bolts = 0.4;
    const std::string doc = Tables("ohne Wirkung");
    EXPECT_EQ(Count(doc, "#SHOWTABLE"), 2);
    EXPECT_TRUE(Contains(doc, "Ausnutzung je Anschlussseite (rechts)\n"));
    EXPECT_TRUE(Contains(doc, "Ausnutzung je Anschlussseite (links)\n"));
    EXPECT_FALSE(Contains(doc, "ohne Wirkung"));
    EXPECT_FALSE(Contains(doc, "╬H*╬r"));
    EXPECT_TRUE(Contains(doc, "U: Ausnutzung je Anschlussseite"));
    // The right side's maximum is blue without a mark; the left side's failed case
    // shows the error word in the bending and the side column.
    EXPECT_TRUE(Contains(doc, std::string(Doc_Get_Color_Blue()) + "  0.900 "));
    const size_t left = doc.find("(links)");
    ASSERT_NE(left, std::string::npos);
    const std::string left_row = Row(doc.substr(left), 1);
    EXPECT_EQ(Count(left_row, "Fehler"), 2) << left_row;
    EXPECT_FALSE(Contains(Row(doc.substr(left), 2), Doc_Get_Color_Blue())) << doc.substr(left);
}

// The title goes into the heading of a one-sided table; a single component
// column without stiffness is dropped and only the column "U" stays.
TEST_F(ResultTables, SingleColumnGivesOnlyTheSideColumn)
{
    Cases(2);
    B(0).u_bending = B(0).u_side = 0.6;
    B(1).u_bending = B(1).u_side = 0.3;
    const std::string doc = Tables("Trägerstoß");
    EXPECT_TRUE(Contains(doc, "╬HAusnutzung Trägerstoß\n")) << doc;
    EXPECT_TRUE(Contains(doc, " Lk     U    \n --    ---   \n")) << doc;
    EXPECT_FALSE(Contains(doc, "U╬\\m╬r"));
    EXPECT_TRUE(Contains(Row(doc, 1), "  0.600╬H*╬r")) << Row(doc, 1);
}

// An end plate with the M-N-V interaction names the bending column U_MNV; a case
// whose method is not applicable prints its red line instead of values; the
// separation-layer columns come after "U", a value above 1.001 red.
TEST_F(ResultTables, InteractionLabelNotApplicableAndSeparationLayer)
{
    Cases(2);
    joint.geom.side[0].conn_type = JOINT_CONN_END_PLATE;
    joint.geom.mnv_interaction = 1;
    B(0).u_bending = B(0).u_side = 0.7;
    B(0).u_shear_bolts = 0.2;
    B(0).u_comp15_a = 1.3;
    B(1).flags = JOINT_FLAG_METHOD_NOT_APPLICABLE;
    const std::string doc = Tables();
    EXPECT_TRUE(Contains(doc, "  U╬\\MNV╬r  ")) << doc;
    EXPECT_TRUE(Contains(doc, "U╬\\MNV╬r: Ausnutzung aus MNV-Interaktion"));
    EXPECT_TRUE(Contains(doc, "   U      U╬\\tt╬r   \n")) << doc;
    EXPECT_FALSE(Contains(doc, "U╬\\ts╬r")) << doc;
    EXPECT_TRUE(Contains(Row(doc, 1), std::string(Doc_Get_Color_Red()) + "   1.300")) << Row(doc, 1);
    EXPECT_TRUE(
        Contains(doc, testutil::Joined({" ", Doc_Get_Color_Red(), "2     Verfahren nicht anwendbar"})))
        << doc;
}

// Only beam-to-column joints and T-joints get the final table.
TEST_F(ResultTables, FinalTableOnlyForBeamToColumnAndTJoints)
{
    for (int state : {JOINT_BEAM_SPLICE, JOINT_FRAME_CORNER}) {
        Joint_Free_Results(&joint);
        Cases(1, state, 2);
        joint.verify_requested = 1;
        joint.equilibrium_columns = 1;
        B(0, 0).s_j_ini = B(0, 0).s_j = 1e12;
        joint.results[0].u_case = 0.5;
        EXPECT_FALSE(Contains(Final(), "#SHOWTABLE")) << state;
    }
}

// Two sides with stiffness: heading "Ausnutzung/Rotation der Verbindung", the group
// line "rechts"/"links", rigid stiffness as infinity; two equal maxima are both marked.
TEST_F(ResultTables, FinalTableTwoSidesStiffnessAndUtilisation)
{
    Cases(3, JOINT_BEAM_TO_COLUMN, 2);
    joint.verify_requested = 1;
    for (int i = 0; i < 3; i++) {
        B(i, 0).s_j_ini = 60.0e9; // 60 MNm/rad
        B(i, 0).s_j = 30.0e9;
        B(i, 0).phi_j = 0.01; // 0.573 degrees
        B(i, 1).s_j_ini = B(i, 1).s_j = 1e20;
    }
    joint.results[0].u_case = 0.75;
    joint.results[1].u_case = 0.5;
    joint.results[2].u_case = 0.75;
    const std::string doc = Final();
    EXPECT_TRUE(Contains(doc, "╬HAusnutzung/Rotation der Verbindung\n")) << doc;
    EXPECT_TRUE(Contains(doc, "2 1 -1 -1 5\n4.4 4.6 28.5 52.5 60.5\n")) << doc;
    // The group line: 5 blanks, the two stiffness groups, 8 blanks for U_j.
    EXPECT_TRUE(Contains(doc, std::string("     ") + "         rechts         " + "          links         " +
                                  "        \n"))
        << doc;
    EXPECT_FALSE(Contains(doc, "Gleichgewicht"));
    EXPECT_TRUE(Contains(Row(doc, 2), "   60.0    30.0   0.573    ý       ý       0    ")) << Row(doc, 2);
    EXPECT_TRUE(Contains(Row(doc, 1), "  0.750╬H*╬r")) << Row(doc, 1);
    EXPECT_TRUE(Contains(Row(doc, 3), "  0.750╬H*╬r")) << Row(doc, 3);
    EXPECT_FALSE(Contains(Row(doc, 2), "╬H*╬r"));
    EXPECT_TRUE(Contains(testutil::Paragraph_Text(doc),
                         "U╬\\j╬r: Ausnutzung der Verbindung\n╬H*╬r) maximale Ausnutzung\n"))
        << doc;
}

// A one-sided joint with equilibrium columns (node loads, no inclination):
// sum H = |N1 - V_c1| = |100 - 99.2| = 0.8 kN, sum V = |V1 + N_c1| = |50 - 49.1| =
// 0.9 kN, sum M = |M1 - M_c1| = |200 - 199.05| = 0.95 kNm: all within 1 kN / 1 kNm,
// ok. Case 2 with V_c1 = 98.8 kN: sum H = 1.2 kN, the violet mark.
TEST_F(ResultTables, FinalTableEquilibriumColumns)
{
    Cases(2, JOINT_BEAM_TO_COLUMN, 0, JOINT_LOADS_NODE);
    joint.equilibrium_columns = 1;
    joint.column_forces_from_equilibrium = 0;
    for (int i = 0; i < 2; i++) {
        Joint_Load_Rec &q = joint.loads.node[i];
        q.n_b = 100e3;
        q.v_b = 50e3;
        q.m_b = 200e6;
        q.v_c1 = i == 0 ? 99.2e3 : 98.8e3;
        q.n_c1 = -49.1e3;
        q.m_c1 = 199.05e6;
    }
    const std::string doc = Final();
    EXPECT_FALSE(Contains(doc, "der Verbindung")) << doc;
    EXPECT_TRUE(Contains(doc, "#OLI_YPOS 1 0.3")) << doc;
    EXPECT_TRUE(Contains(doc, "            Gleichgewicht  \n Lk      ▓H      ▓V      ▓M\n")) << doc;
    EXPECT_TRUE(Contains(Row(doc, 1), "   0.80    0.90    0.95  " + std::string(Doc_Get_Verdict_Ok())))
        << Row(doc, 1);
    EXPECT_TRUE(Contains(Row(doc, 2), "   1.20 ")) << Row(doc, 2);
    EXPECT_TRUE(Contains(Row(doc, 2), Doc_Get_Mark_Violet())) << Row(doc, 2);
    EXPECT_TRUE(Contains(doc, "Gleichgewichtstoleranzen 1 kN / 1 kNm\n"));
    EXPECT_FALSE(Contains(doc, "maximale Ausnutzung"));
    // With the column forces from equilibrium the one-sided joint has nothing to show.
    joint.column_forces_from_equilibrium = 1;
    EXPECT_FALSE(Contains(Final(), "#SHOWTABLE"));
}

// The moment residual of loads normal to the connection plane (kind 2), right side
// only: e_bot = h - z_s of the column = 300 - 120 = 180 mm, L_r = d_st + col_value -
// z_s of the beam = 200 + 30 - 250 = -20 mm. With V1 = 100 kN, N1 = 10 kN, M1 =
// -17.5 kNm: sum M = |V1 e_bot + M1 - N1 L_r| = |18 - 17.5 + 0.2| = 0.7 kNm;
// sum H = |N1| = 10 kN, sum V = |V1 - N_c1| = |100 - 100| = 0.
TEST_F(ResultTables, EquilibriumOfNormalLoadsWithLeverArms)
{
    Cases(1, JOINT_BEAM_TO_COLUMN, 0, JOINT_LOADS_NORMAL);
    joint.geom.column.h = 300.0;
    joint.geom.column.z_s = 120.0;
    joint.geom.col_stiffener_dist = 200.0;
    joint.geom.col_value = 30.0;
    joint.geom.side[0].section.z_s = 250.0;
    joint.geom.side[0].inclined = 0;
    joint.geom.side[0].haunched = 0;
    Joint_Load_Rec &q = joint.loads.normal[0];
    q.v_b = 100e3;
    q.n_b = 10e3;
    q.m_b = -17.5e6;
    q.n_c1 = 100e3;
    const Joint_Equilibrium_Rec e = Joint_Calc_Equilibrium(&joint, 0);
    EXPECT_NEAR(e.sum_m, 0.7e6, 1.0);
    EXPECT_NEAR(e.sum_h, 10e3, 1e-6);
    EXPECT_NEAR(e.sum_v, 0.0, 1e-6);
}
