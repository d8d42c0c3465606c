// The second calculation model of a frame corner of variant 3 (the column
// verified as the beam of a column splice), the force transformations of the
// hosts that verify lying connections on a rotated model, the model headings
// and the conditional literature of the report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "output/nachweis.h"
#include "output/olimark.h"
#include "splice_fixture.h"
#include "stahl_ec3/anschluss/forces/modelltrafo.h"
#include "stahl_ec3/anschluss/input/vorgabe.h"
#include "stahl_ec3/anschluss/model/ergebnis_joint.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/model/last_anschluss.h"
#include "stahl_ec3/anschluss/nchw_anschluss.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "testutil.h"

using testutil::Contains;

namespace {

// A frame corner of variant 3: the beam I 300 x 200 x 15 / 10 meets the
// column of the same section on a welded mitre (flange welds a = 10 mm, web
// weld 6 mm), S235, gamma_M0 = 1.0; one case with M = 100 kNm.
struct Corner3 : ::testing::Test {
    Joint_Rec joint{};
    void SetUp() override
    {
        Joint_Init(&joint);
        Joint_Set_Defaults(&joint);
        Joint_Geom_Rec &g = joint.geom;
        g.state = JOINT_FRAME_CORNER;
        g.variant = 3;
        g.sides = 0;
        Xsect_Rec &c = g.column;
        splice_test::Set_I_Column(c);
        c.a_o = c.a_u = 10.0;
        Joint_Side_Rec &side = g.side[0];
        splice_test::Set_I_Beam(side.section);
        side.conn_type = JOINT_CONN_WELDED;
        side.weld[0].a = side.weld[2].a = 20.0;
        side.weld[1].a = 6.0;
        side.incl_deg = side.haunch_incl_deg = 0.0;
        joint.component_method = 1;
        joint.report_pass = 1;
        joint.out_opts.results = 1;
        joint.gamma.from_annex = 0;
        joint.gamma.gamma_M0 = 1.0;
        Joint_Load_Alloc(&joint.loads, 1, JOINT_LOADS_NODE);
        joint.loads.node[0].m_b = 50e6;
        testutil::Take_Message_Boxes();
    }
    void TearDown() override
    {
        Joint_Free_Results(&joint);
        Joint_Free(&joint);
    }
};

} // namespace

// Both models by hand (EN 1993-1-8 6.2.6), M = 50 kNm:
// - the beam on the column (working copy): the unstiffened column flange
//   governs, F_fc,Rd = b_b t_fb f_y = 200 * 15 * 235 = 705.0 kN (b_eff,b,fc =
//   t_wc + 2 s + 7 k t_fc = 20 + 2 * 14.14 + 210 = 258.3 mm > b_b), z = h_b -
//   t_fb = 285 mm, M_j,Rd = 705.0 * 0.285 = 200.925 kNm, U = 50 / 200.925 =
//   0.249;
// - the column as the one side of a welded column splice at the plate
//   (second model): a welded splice has no component resistance; what it
//   verifies is the intermediate plate between the members (below), U =
//   0.078.
// The case takes the worse of the two; the report names the model with the
// column's lean against the plate, -beta = -30.96°.
TEST_F(Corner3, BothModelsAreVerifiedAndTheWorseGoverns)
{
    testutil::Doc_Capture doc;
    Joint_Calc_And_Report(&joint, doc.stream());
    ASSERT_NE(joint.results, nullptr);
    ASSERT_NE(joint_model_rec.results, nullptr);
    const Joint_Case_Side_Result_Rec &beam = joint.results[0].sides[0];
    const Joint_Case_Side_Result_Rec &column = joint_model_rec.results[0].sides[0];
    EXPECT_NEAR(beam.m_j_rd, 705.0e3 * 285.0, 1.0);
    EXPECT_NEAR(beam.u_side, 50.0 / 200.925, 1e-6);
    EXPECT_DOUBLE_EQ(column.m_j_rd, 0.0);
    EXPECT_DOUBLE_EQ(beam.u_side_model, 0.0);
    EXPECT_NEAR(column.u_inter_plate, 0.0776, 1e-4);
    EXPECT_NEAR(joint.results[0].u_case, 50.0 / 200.925, 1e-6);
    EXPECT_EQ(joint.calc_failed, 0);
    EXPECT_NEAR(joint.max_utilisation, 50.0 / 200.925, 1e-6);
    const std::string text = doc.text();
    EXPECT_FALSE(Contains(text, "des zweiten Berechnungsmodells")) << text;
    EXPECT_TRUE(Contains(text, "╬tStützenstoß╬r")) << text;
    EXPECT_TRUE(Contains(text, "Berechnungsmodell:╬r Stützenstoß mit einer Neigung von -30.96° gegen die "
                               "Horizontale\n"))
        << text;
    EXPECT_TRUE(Contains(text, "Nachweis erbracht")) << text;
}

// The intermediate plate of the mitre (T = t_wb = 10 mm, b = max(b_c, b_b) =
// 300 mm, S235) under the forces of the column splice at the plate's angle,
// by hand. tan beta = h_b / h_c = 0.6: cos beta = 1 / sqrt(1.36) = 0.857493,
// sin beta = 0.6 cos beta = 0.514496.
// - The forces at the plate: the beam's at the joint, N_d = -N_j,b (EC 3
//   signs, compression positive), M_d = -M_j,b = -50 kNm, V_d = 0. The
//   negative moment turns both models over; the column splice gets M = 50
//   kNm with its lean turned to +beta.
// - The column cut along the plate: z = (h_c - t_fc) / cos beta = 470 /
//   cos beta = 548.11 mm, z_o = z_u = z / 2 (equal flanges).
// - Flange forces: N_b,t = (M - N_d z_u) / (cos beta z) = M / 470 - N_d /
//   (2 cos beta); N_b,c = M / 470 + N_d / (2 cos beta); their parts along
//   the plate V_b,t = -N_b,t sin beta, V_b,c = N_b,c sin beta. The beam (its
//   own axis across the plate, 0°) adds nothing along the plate.
// - F_zp,Ed = max(|V_b,t|, |V_b,c|); the tension flange's sum is negative:
//   compression. F_zp,Rd = T b f_y / gamma_M0 = 10 * 300 * 235 = 705.0 kN
//   (class 1, held between the member ends).
//   M only: N_b,t = N_b,c = 106.383 kN, F_zp,Ed = 54.734 kN, U = 0.0776.
//   With N_j,b = 80 kN tension: N_d = -80 kN, N_b,t = 106.383 + 46.647 =
//   153.030 kN, N_b,c = 59.736 kN, F_zp,Ed = 78.734 kN, U = 0.1117.
TEST_F(Corner3, TheColumnSpliceLoadsTheIntermediatePlate)
{
    const double cb = 1.0 / std::sqrt(1.36), sb = 0.6 * cb;
    const double M = 50e6;
    for (const double N_jb : {0.0, 80e3}) {
        SCOPED_TRACE(N_jb);
        joint.loads.node[0].n_b = N_jb;
        testutil::Doc_Capture doc;
        Joint_Calc_And_Report(&joint, doc.stream());
        // The working values of the one case stay in the working records.
        ASSERT_NE(joint_model_rec.case_work, nullptr);
        ASSERT_NE(joint_work_rec.case_work, nullptr);
        const double N_d = -N_jb;
        const double N_bt = M / 470.0 - N_d / (2.0 * cb), N_bc = M / 470.0 + N_d / (2.0 * cb);
        const double F = std::max(N_bt, N_bc) * sb, R = 10.0 * 300.0 * 235.0;
        const Joint_Result_Side_Rec &column = joint_model_rec.case_work->sides[0];
        EXPECT_NEAR(column.n_d, N_d, 1e-6);
        EXPECT_NEAR(column.m_d, M, 1e-3);
        EXPECT_NEAR(column.v_b_t, -N_bt * sb, 0.01);
        EXPECT_NEAR(column.v_b_c, N_bc * sb, 0.01);
        const Joint_Result_Side_Rec &beam = joint_work_rec.case_work->sides[0];
        EXPECT_DOUBLE_EQ(beam.v_b_t, 0.0);
        EXPECT_DOUBLE_EQ(beam.v_b_c, 0.0);
        char line[200];
        std::snprintf(line, sizeof line, "F╬\\zp,Ed╬r = %.2lf kN\n", F * 0.001);
        EXPECT_TRUE(Contains(doc.text(), line)) << line << doc.text();
        std::snprintf(line, sizeof line,
                      "F╬\\zp,Ed╬r = %.1lf kN  <  F╬\\zp,Rd╬r = 705.0 kN  ê  U╬\\zp╬r = %.3lf  <  1",
                      F * 0.001, F / R);
        EXPECT_TRUE(Contains(doc.text(), line)) << line << doc.text();
        EXPECT_GE(joint.results[0].sides[0].u_side, F / R - 1e-9);
        Joint_Free_Results(&joint);
    }
    EXPECT_NEAR(54.734e3, 50e6 / 470.0 * sb, 1.0);
    EXPECT_NEAR(78.734e3, (50e6 / 470.0 + 80e3 / (2.0 * cb)) * sb, 1.0);
}

// A plate too thin for the column's flange forces governs the case although
// both members pass: T = 2 mm, F_zp,Rd = 2 * 300 * 235 = 141.0 kN; M = 150
// kNm: F_zp,Ed = 150e6 / 470 * sin beta = 164.20 kN, U = 1.165; the beam on
// the column: U = 150 / 200.925 = 0.747. The report says the joint does not
// hold.
TEST_F(Corner3, AnOverloadedIntermediatePlateGovernsTheCase)
{
    joint.geom.inter_plate.t = 2.0;
    joint.loads.node[0].m_b = 150e6;
    testutil::Doc_Capture doc;
    Joint_Calc_And_Report(&joint, doc.stream());
    ASSERT_NE(joint.results, nullptr);
    const double sb = 0.6 / std::sqrt(1.36);
    const double U = 150e6 / 470.0 * sb / (2.0 * 300.0 * 235.0);
    EXPECT_NEAR(U, 1.165, 0.001);
    EXPECT_NEAR(joint.results[0].sides[0].u_inter_plate, U, 1e-3);
    EXPECT_NEAR(joint.results[0].sides[0].u_side, U, 1e-3);
    EXPECT_NEAR(joint.results[0].u_case, U, 1e-3);
    EXPECT_NEAR(joint.max_utilisation, U, 1e-3);
    EXPECT_EQ(joint.governing_case, 1);
    EXPECT_TRUE(Contains(doc.text(), "Tragfähigkeit nicht gewährleistet")) << doc.text();
}

// The plate between beam and column: beta = 90° - atan(h_c / h_b) for a
// horizontal beam, 90 - atan(500 / 300) = 30.96° (tan beta = 0.6); inclined
// by 10°: tan psi = (500 / cos 10° - tan 10° * 300) / 300 = 1.5162, psi =
// 56.59°, beta = 90 - 10 - 56.59 = 23.41°. An angle the input derived stands.
TEST_F(Corner3, PlateAngle)
{
    EXPECT_NEAR(Joint_Corner3_Plate_Angle(&joint.geom, 0), 90.0 - std::atan(500.0 / 300.0) * 180.0 / M_PI,
                1e-9);
    EXPECT_NEAR(std::tan(Joint_Corner3_Plate_Angle(&joint.geom, 0) * M_PI / 180.0), 0.6, 1e-12);
    joint.geom.side[0].incl_deg = 10.0;
    const double t = std::tan(10.0 * M_PI / 180.0);
    const double psi = std::atan((500.0 / std::cos(10.0 * M_PI / 180.0) - t * 300.0) / 300.0);
    EXPECT_NEAR(Joint_Corner3_Plate_Angle(&joint.geom, 0), 80.0 - psi * 180.0 / M_PI, 1e-9);
    EXPECT_NEAR(Joint_Corner3_Plate_Angle(&joint.geom, 0), 23.41, 0.01);
    joint.geom.side[0].derived_angle = 40.0;
    EXPECT_DOUBLE_EQ(Joint_Corner3_Plate_Angle(&joint.geom, 0), 40.0);
}

// What the column model of this corner computes with: a beam splice whose
// one side is the column, whatever host runs it.
// - the plate angle of the corner, from the input check of the caller's
//   record: tan beta = h_b / h_c = 300 / 500 = 0.6, beta = 30.96°;
// - the column leans by v = -beta against the plate, which a splice keeps
//   (its check allows -70..70°); cut along the plate the column is h_c /
//   cos beta = 583.095 mm deep, its flanges t_fc / cos beta = 34.986 mm;
// - the overhangs move by the plate thickness over t = tan(v - 90°) = 1 /
//   tan beta from the caller's: the intermediate plate (T = t_w = 10 mm, set
//   by the corner's correction) by 0.5 T tan beta = 3.0 mm, the end plate
//   (t_p = 20) by t_p tan beta = 12.0 mm, up at the top and down at the
//   bottom, from the caller's overhangs (intermediate plate: top max(0, T
//   tan(beta - 90°)) = 0, bottom max(0, 0.5 T tan beta) = 3.0; end plate:
//   top 0, bottom max(0, t_p tan beta) = 12.0): top 3.0 / 12.0, bottom 0;
//   the plate runs the column's cut plus both overhangs;
// - the welded column's flange welds meet the plate at 90 - v = 120.96°
//   (top) and 90 + v = 59.04° (bottom).
TEST_F(Corner3, TheColumnModelIsAColumnSplice)
{
    const double tan_beta = 0.6, cb = 1.0 / std::sqrt(1.36);
    const double beta = std::atan(tan_beta) * 180.0 / M_PI, cut = 500.0 / cb;
    struct Case {
        int conn_type;
        double model_h_o;
    } cases[] = {
        {JOINT_CONN_WELDED, 0.5 * 10.0 * tan_beta},
        {JOINT_CONN_END_PLATE, 20.0 * tan_beta},
    };
    // The bolt distances of the end plate are not what this is about.
    joint.geom.check_bolt_spacing = 0;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.conn_type);
        Joint_Side_Rec &side = joint.geom.side[0];
        side.conn_type = k.conn_type;
        side.end_plate.t = 20.0;
        side.end_plate_h_o = side.end_plate_h_u = 0.0;
        joint.geom.inter_plate.t = 0.0;
        joint.geom.inter_plate_h_o = joint.geom.inter_plate_h_u = 0.0;
        testutil::Doc_Capture doc;
        Joint_Calc_And_Report(&joint, doc.stream());
        EXPECT_FALSE(Contains(doc.text(), "Fehler in den Eingabedaten")) << doc.text();
        const bool welded = k.conn_type == JOINT_CONN_WELDED;
        // The caller's record and the working copy carry the angle the input
        // check derived.
        EXPECT_NEAR(std::tan(joint.geom.side[0].derived_angle * M_PI / 180.0), tan_beta, 1e-12);
        EXPECT_NEAR(std::tan(joint_work_rec.geom.side[0].derived_angle * M_PI / 180.0), tan_beta, 1e-12);
        EXPECT_NEAR(welded ? joint.geom.inter_plate_h_u : joint.geom.side[0].end_plate_h_u,
                    (welded ? 0.5 * 10.0 : 20.0) * tan_beta, 1e-9);
        const Joint_Geom_Rec &m = joint_model_rec.geom;
        const Joint_Side_Rec &d = m.side[0];
        EXPECT_EQ(m.state, JOINT_BEAM_SPLICE);
        EXPECT_EQ(m.sides, 0);
        EXPECT_DOUBLE_EQ(d.section.h, 500.0);
        EXPECT_NEAR(d.incl_deg, -beta, 1e-9);
        EXPECT_NEAR(d.haunch_incl_deg, -beta, 1e-9);
        EXPECT_NEAR(d.joint_section.h, cut, 1e-9);
        EXPECT_NEAR(d.joint_section.t_fo, 30.0 / cb, 1e-9);
        if (welded) {
            EXPECT_NEAR(m.inter_plate.t, 10.0, 1e-12);
            EXPECT_NEAR(m.inter_plate_h_o, k.model_h_o, 1e-9);
            EXPECT_NEAR(m.inter_plate_h_u, 0.0, 1e-9);
            EXPECT_NEAR(m.inter_plate.l, cut + k.model_h_o, 1e-9);
            EXPECT_NEAR(d.weld[0].theta, 90.0 + beta, 1e-9);
            EXPECT_NEAR(d.weld[2].theta, 90.0 - beta, 1e-9);
        } else {
            EXPECT_NEAR(d.end_plate_h_o, k.model_h_o, 1e-9);
            EXPECT_NEAR(d.end_plate_h_u, 0.0, 1e-9);
            EXPECT_NEAR(d.end_plate.l, cut + k.model_h_o, 1e-9);
        }
        Joint_Free_Results(&joint);
    }
}

// A beam steep enough that the plate leans the other way: theta = 40° (sin
// 40° = 0.643 > h_b / h_c = 0.6): tan psi = (500 / cos 40° - tan 40° * 300) /
// 300 = (652.704 - 251.730) / 300 = 1.33658, psi = 53.196°, beta = 90 - 40 -
// 53.196 = -3.196°; the column leans by v = -beta = 3.196° and the model is
// named with it.
TEST_F(Corner3, ASteepBeamTurnsTheColumnsLean)
{
    joint.geom.side[0].incl_deg = joint.geom.side[0].haunch_incl_deg = 40.0;
    const double th = 40.0 * M_PI / 180.0;
    const double psi = std::atan((500.0 / std::cos(th) - std::tan(th) * 300.0) / 300.0);
    const double beta = 50.0 - psi * 180.0 / M_PI;
    EXPECT_NEAR(beta, -3.196, 0.001);
    testutil::Doc_Capture doc;
    Joint_Calc_And_Report(&joint, doc.stream());
    EXPECT_NEAR(joint_work_rec.geom.side[0].derived_angle, beta, 1e-9);
    EXPECT_EQ(joint_model_rec.geom.state, JOINT_BEAM_SPLICE);
    EXPECT_NEAR(joint_model_rec.geom.side[0].incl_deg, -beta, 1e-9);
    EXPECT_TRUE(Contains(doc.text(), "Berechnungsmodell:╬r Stützenstoß mit einer Neigung von 3.20° gegen die "
                                     "Horizontale\n"))
        << doc.text();
}

namespace {

// A caller's record of a lying connection and its working copy: the beam
// I 300 x 200 x 15 / 10 (side 0, end plate), the column I 500 x 300 x 30 / 20,
// one load case in the table of the given type.
struct Transform : ::testing::Test {
    Joint_Rec caller{};
    Joint_Rec work{};
    void Make(int state, int variant, int sides, int type, double incl_deg)
    {
        Joint_Init(&caller);
        Joint_Set_Defaults(&caller);
        Joint_Geom_Rec &g = caller.geom;
        g.state = state;
        g.variant = variant;
        g.sides = sides;
        Xsect_Rec &c = g.column;
        splice_test::Set_I_Column(c);
        (void)Xsect_Complete(&c, nullptr, 0, "");
        for (Joint_Side_Rec &side : g.side) {
            splice_test::Set_I_Beam(side.section);
            (void)Xsect_Complete(&side.section, nullptr, 0, "");
            side.conn_type = JOINT_CONN_END_PLATE;
            side.end_plate.t = 20.0;
            side.incl_deg = side.haunch_incl_deg = incl_deg;
            side.haunch_length = 0.0;
        }
        // The bolt distances of these end plates are not what the model
        // transformation is tested for.
        g.check_bolt_spacing = 0;
        Joint_Load_Alloc(&caller.loads, 1, type);
        Joint_Make_Work_Copy(&caller, &work);
        testutil::Take_Message_Boxes();
    }
    Joint_Load_Rec &In() { return Joint_Load_Active_Array(&caller.loads)[0]; }
    Joint_Load_Rec &Out() { return Joint_Load_Active_Array(&work.loads)[0]; }
    void Copy_Loads() { Joint_Load_Copy(&caller.loads, &work.loads); }
    // The input forces into the copy, and the case 1 of the copy written in
    // detail (results 5); returns the transformation's answer.
    int Transform_Written(FILE *stream)
    {
        Copy_Loads();
        work.out_opts.results = 5;
        work.out_opts.detail_case = -1;
        return Joint_Transform_Host_Model(&work, &caller, stream, 0);
    }
    void TearDown() override
    {
        Joint_Free_Results(&caller);
        Joint_Free_Results(&work);
        Joint_Free(&caller);
        Joint_Free(&work);
    }
};

void Expect_Triple(double n, double m, double v, double N, double M, double V, const char *what)
{
    EXPECT_NEAR(n, N, 1e-6) << what;
    EXPECT_NEAR(m, M, 1e-3) << what;
    EXPECT_NEAR(v, V, 1e-6) << what;
}

} // namespace

// Frame corner of variant 2 (lying), node forces, member angle a = 10°
// (c = 0.984808, s = 0.173648), N_b = 20 kN, M_b = 50 kNm, V_b = 30 kN, M_b2 =
// 10 kNm, V_b2 = 5 kN. The column forces from the beams are the beams' forces
// turned by a:
//   N_c = c (V_b - V_b2) + s (N_b2 - N_b) = 24.6202 - 3.4730 = 21.1472 kN
//   V_c = c (N_b2 - N_b) - s (V_b - V_b2) = -19.6962 - 4.3412 = -24.0374 kN
//   M_c = M_b2 - M_b = -40 kNm
// (|(N_c, V_c)| = |(25, -20)| = 32.016 kN). The rotated model stores j,b =
// (-N_c, -M_c, V_c), j,c1 = (N_b, M_b, -V_b), j,c2 = (N_b2, M_b2, -V_b2) and
// no left beam; beam and column change places.
TEST_F(Transform, LyingCornerTurnsTheNodeForcesByTheMemberAngle)
{
    Make(JOINT_FRAME_CORNER, 2, 0, JOINT_LOADS_NODE, 10.0);
    In().n_b = 20e3, In().m_b = 50e6, In().v_b = 30e3;
    In().m_b2 = 10e6, In().v_b2 = 5e3;
    Copy_Loads();
    EXPECT_EQ(Joint_Transform_Host_Model(&work, &caller, nullptr, 0), 0);
    const double c = std::cos(10.0 * M_PI / 180.0), s = std::sin(10.0 * M_PI / 180.0);
    const double N_c = c * 25e3 - s * 20e3, V_c = -c * 20e3 - s * 25e3;
    EXPECT_NEAR(N_c, 21147.2, 0.1);
    EXPECT_NEAR(V_c, -24037.4, 0.1);
    EXPECT_NEAR(std::hypot(N_c, V_c), std::hypot(25e3, 20e3), 1e-6);
    const Joint_Load_Rec &e = Out();
    Expect_Triple(e.n_b, e.m_b, e.v_b, -N_c, 40e6, V_c, "j,b");
    Expect_Triple(e.n_c1, e.m_c1, e.v_c1, 20e3, 50e6, -30e3, "j,c1");
    Expect_Triple(e.n_b2, e.m_b2, e.v_b2, 0.0, 0.0, 0.0, "j,b2");
    Expect_Triple(e.n_c2, e.m_c2, e.v_c2, 0.0, 10e6, -5e3, "j,c2");
    // Beam and column exchanged; the corner is now one of variant 1.
    EXPECT_EQ(work.geom.variant, 1);
    EXPECT_DOUBLE_EQ(work.geom.column.h, 300.0);
    EXPECT_DOUBLE_EQ(work.geom.side[0].section.h, 500.0);
    EXPECT_DOUBLE_EQ(work.geom.side[0].joint_incl_deg, 10.0);
}

// T-joint of variant 2, forces at the faces (type 0), member angle 0, the
// column forces from equilibrium. With e = h - z_s = 250 mm of the old column
// and the old beam as column (h = 300, z_s = 150, t_f = 15): d3 = d4 = 300 -
// 150 - 7.5 = 142.5 mm, d5 = d6 = e = 250 mm. N_b = 20, V_b = 30, N_b2 = 8,
// V_b2 = 5 kN, M_b = 50, M_b2 = 10 kNm:
//   N_c = V_b + V_b2 = 35 kN,  V_c = N_b - N_b2 = 12 kN
//   M_c = -V_b2 d4 - N_b d5 + (M_b - M_b2) + N_b2 d6 + V_b d3
//       = -712.5 - 5000 + 40000 + 2000 + 4275 kNmm = 40.5625 kNm
TEST_F(Transform, LyingTJointTakesTheColumnForcesFromEquilibrium)
{
    Make(JOINT_T_JOINT, 2, 0, JOINT_LOADS_FACE, 0.0);
    caller.column_forces_from_equilibrium = 1;
    In().n_b = 20e3, In().m_b = 50e6, In().v_b = 30e3;
    In().n_b2 = 8e3, In().m_b2 = 10e6, In().v_b2 = 5e3;
    In().n_c1 = 99e3; // not read: the column forces come from the beams
    Copy_Loads();
    EXPECT_EQ(Joint_Transform_Host_Model(&work, &caller, nullptr, 0), 0);
    const Joint_Load_Rec &e = Out();
    Expect_Triple(e.n_b, e.m_b, e.v_b, 35e3, 40.5625e6, 12e3, "j,b");
    Expect_Triple(e.n_c1, e.m_c1, e.v_c1, 20e3, 50e6, 30e3, "j,c1");
    Expect_Triple(e.n_b2, e.m_b2, e.v_b2, 0.0, 0.0, 0.0, "j,b2");
    Expect_Triple(e.n_c2, e.m_c2, e.v_c2, 8e3, 10e6, 5e3, "j,c2");
    EXPECT_EQ(work.geom.state, JOINT_BEAM_TO_COLUMN);
    // Without equilibrium the column of the input stands as it is.
    caller.column_forces_from_equilibrium = 0;
    Joint_Make_Work_Copy(&caller, &work);
    EXPECT_EQ(Joint_Transform_Host_Model(&work, &caller, nullptr, 0), 0);
    Expect_Triple(Out().n_b, Out().m_b, Out().v_b, 99e3, 0.0, 0.0, "j,b from the input");
}

// A left connection becomes a right one: the shear forces of the node table
// change sense, the joint is verified as a right connection; the forces of
// the case asked for in detail are written. N_b alone in the first group and
// all three values of the second give four values on the first line and a
// new line before the third group.
TEST_F(Transform, LeftCornerBecomesARightOneAndWritesItsForces)
{
    Make(JOINT_FRAME_CORNER, 1, 1, JOINT_LOADS_NODE, 0.0);
    In().n_b = 20e3;
    In().n_b2 = 8e3, In().m_b2 = 10e6, In().v_b2 = 5e3;
    In().n_c1 = 7e3;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Transform_Written(doc.stream()), 0);
    EXPECT_EQ(work.geom.sides, 0);
    EXPECT_DOUBLE_EQ(Out().v_b2, -5e3);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "Transformation der Schnittgrößen in das Berechnungsmodell für Lk 1\n"))
        << text;
    EXPECT_TRUE(Contains(text, "Transformation linker Anschluss -> rechter Anschluss (= Rechenmodell)\n"))
        << text;
    EXPECT_TRUE(Contains(text,
                         "N╬\\j,b,Ed╬r = 20.00 kN,  N╬\\j,b2,Ed╬r = 8.00 kN,  M╬\\j,b2,Ed╬r = 10.00 kNm,  "
                         "V╬\\j,b2,Ed╬r = -5.00 kN\nN╬\\j,c,Ed╬r = 7.00 kN\n"))
        << text;
}

// A lying corner whose beams carry nothing: the rotated model carries nothing,
// and its run holds no value.
TEST_F(Transform, UnloadedLyingCornerWritesAnEmptyRun)
{
    Make(JOINT_FRAME_CORNER, 2, 0, JOINT_LOADS_NODE, 0.0);
    work.out_opts.results = 3;
    work.out_opts.detail_case = -1;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Joint_Transform_Host_Model(&work, &caller, doc.stream(), 0), 0);
    const Joint_Load_Rec &e = Out();
    for (double v :
         {e.n_b, e.m_b, e.v_b, e.n_b2, e.m_b2, e.v_b2, e.n_c1, e.m_c1, e.v_c1, e.n_c2, e.m_c2, e.v_c2})
        EXPECT_DOUBLE_EQ(v, 0.0);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "Transformation: Stütze -> Träger (Trägergrößen berechnet)\n\n")) << text;
}

// The mitred corner as a beam splice: v = theta + beta - 90° = 0 + 30.96 -
// 90 = -59.04° (tan beta = 300 / 500), t = tan(v - 90°) = tan(30.96°) = 0.6; the
// end plate's overhangs move by t_p / t = 20 / 0.6 = 33.33 mm, up at the top
// and down at the bottom.
TEST_F(Transform, MitredCornerBecomesABeamSplice)
{
    Make(JOINT_FRAME_CORNER, 3, 0, JOINT_LOADS_NODE, 0.0);
    work.geom.side[0].end_plate_h_o = 0.0;
    work.geom.side[0].end_plate_h_u = 40.0;
    EXPECT_EQ(Joint_Transform_Host_Model(&work, &caller, nullptr, 0), 0);
    const Joint_Side_Rec &d = work.geom.side[0];
    EXPECT_EQ(work.geom.state, JOINT_BEAM_SPLICE);
    EXPECT_NEAR(d.incl_deg, std::atan(0.6) * 180.0 / M_PI - 90.0, 1e-9);
    EXPECT_NEAR(d.end_plate_h_o, 20.0 / 0.6, 1e-9);
    EXPECT_NEAR(d.end_plate_h_u, 40.0 - 20.0 / 0.6, 1e-9);
    // The plate between the members keeps its angle of 30.96° (tan beta =
    // 0.6) for the column model; derived again from the splice's -59.04° it
    // would be 90 - (-59.04 + atan((500 / cos 59.04° + tan 59.04° * 300) /
    // 300)) = 70.56°.
    EXPECT_NEAR(std::tan(Joint_Corner3_Plate_Angle(&work.geom, 0) * M_PI / 180.0), 0.6, 1e-12);
}

// The publications beyond the standards: an end-plate joint with four bolts
// per row names the one of the chosen method; an end-plate beam splice with
// the M-N-V interaction names the book on joints; a welded joint names none.
TEST(JointLiterature, ByJointKind)
{
    Joint_Geom_Rec g{};
    Joint_Init_Geom(&g);
    g.state = JOINT_BEAM_TO_COLUMN;
    g.sides = 0;
    g.side[0].conn_type = JOINT_CONN_END_PLATE;
    g.side[0].bolts_per_row = 4;
    g.four_bolt_method = 2;
    {
        testutil::Doc_Capture doc;
        EXPECT_EQ(Joint_Print_Literature(&g, doc.stream()), 1);
        EXPECT_EQ(doc.text(), "DSTV/DASt: Typisierte Anschlüsse im Stahlhochbau nach DIN EN 1993-1-8\n");
    }
    g.four_bolt_method = 0;
    {
        testutil::Doc_Capture doc;
        EXPECT_EQ(Joint_Print_Literature(&g, doc.stream()), 1);
        const std::string text = doc.text();
        EXPECT_TRUE(Contains(text, "Forschungsbericht: Stirnplattenverbindungen mit vier Schrauben")) << text;
        EXPECT_TRUE(Contains(text, "\n  ")) << text; // the second line indented
    }
    g.four_bolt_method = 3; // no method chosen: no entry
    EXPECT_EQ(Joint_Print_Literature(&g, nullptr), 0);

    g.state = JOINT_BEAM_SPLICE;
    g.side[0].bolts_per_row = 2;
    g.mnv_interaction = 1;
    {
        testutil::Doc_Capture doc;
        EXPECT_EQ(Joint_Print_Literature(&g, doc.stream()), 1);
        EXPECT_EQ(doc.text(),
                  "Jaspart, J.-P.; Weynand, K.: Design of Joints in Steel and Composite Structures\n"
                  "  ECCS Eurocode Design Manuals, Ernst & Sohn, 2016\n");
    }
    // The splice's separation layer names the bearing's brochure first.
    g.side[0].separation_layer = 1;
    {
        testutil::Doc_Capture doc;
        EXPECT_EQ(Joint_Print_Literature(&g, doc.stream()), 1);
        EXPECT_EQ(doc.text(),
                  "Technische Broschüre des Lagerherstellers: Elastomerlager als thermische Trennschicht\n"
                  "  Bemessungswerte der Trennschicht nach Angaben des Herstellers\n"
                  "Jaspart, J.-P.; Weynand, K.: Design of Joints in Steel and Composite Structures\n"
                  "  ECCS Eurocode Design Manuals, Ernst & Sohn, 2016\n");
    }
    // A separation layer outside a splice names no brochure.
    g.state = JOINT_BEAM_TO_COLUMN;
    g.mnv_interaction = 0;
    EXPECT_EQ(Joint_Print_Literature(&g, nullptr), 0);
    g.state = JOINT_BEAM_SPLICE;
    g.side[0].conn_type = JOINT_CONN_WELDED;
    EXPECT_EQ(Joint_Print_Literature(&g, nullptr), 0);
}

// The model headings of the load-case chapters of frame corners, for a host
// that writes them (this program, host 167, writes none).
TEST_F(Corner3, ModelHeadingsOfTheLoadCaseChapters)
{
    joint.out_opts.graphics = 0;
    Joint_Make_Work_Copy(&joint, &joint_work_rec);
    {
        testutil::Doc_Capture doc;
        EXPECT_EQ(Joint_Print_Model_Heading(&joint_work_rec, &joint, doc.stream(), 153, 0.0), 1);
        EXPECT_TRUE(Contains(doc.text(), "╬tTrägerstoß")) << doc.text();
        EXPECT_TRUE(Contains(doc.text(), "Berechnungsmodell:╬r Trägerstoß\n")) << doc.text();
    }
    joint.geom.side[0].conn_type = JOINT_CONN_END_PLATE;
    joint.geom.side[0].incl_deg = 12.5;
    Joint_Make_Work_Copy(&joint, &joint_work_rec);
    {
        testutil::Doc_Capture doc;
        EXPECT_EQ(Joint_Print_Model_Heading(&joint_work_rec, &joint, doc.stream(), 154, 0.0), 1);
        EXPECT_TRUE(Contains(doc.text(), "╬tStirnblechstoß (Träger)")) << doc.text();
        EXPECT_TRUE(Contains(doc.text(),
                             "Berechnungsmodell:╬r Trägerstoß mit einer Neigung von 12.50° gegen die "
                             "Horizontale\n"))
            << doc.text();
    }
    joint.geom.variant = 2;
    Joint_Make_Work_Copy(&joint, &joint_work_rec);
    {
        testutil::Doc_Capture doc;
        EXPECT_EQ(Joint_Print_Model_Heading(&joint_work_rec, &joint, doc.stream(), 153, 0.0), 0);
        EXPECT_TRUE(Contains(doc.text(), "Berechnungsmodell:╬r vertikaler Stützen-Träger-Anschluss\n"))
            << doc.text();
    }
    {
        testutil::Doc_Capture doc;
        EXPECT_EQ(Joint_Print_Model_Heading(&joint_work_rec, &joint, doc.stream(), 167, 0.0), 0);
        EXPECT_FALSE(Contains(doc.text(), "Berechnungsmodell")) << doc.text();
    }
}

// The same T-joint with face forces of type 4, member angle a = 10° (c =
// 0.984808, s = 0.173648, tan a = 0.176327), column forces from equilibrium.
// Arms: e = 250 mm, d3 = 142.5 - e s = 99.088, d4 = 142.5 + e s = 185.912,
// d5 = d3 tan a + e c = 263.674, d6 = e c - d4 tan a = 213.421 mm. With N_b =
// 20, V_b = 30, N_b2 = 8, V_b2 = 5 kN, M_b = 50, M_b2 = 10 kNm:
//   N_c = c (V_b - V_b2) + s (N_b2 - N_b) = 24.620 - 2.084 = 22.536 kN
//   V_c = c (N_b2 - N_b) - s (V_b - V_b2) = -11.818 - 4.341 = -16.159 kN
//   M_c = (-s N_b2 + c V_b2) d4 + (s V_b + c N_b) d5 + (M_b2 - M_b)
//         - (c N_b2 + s V_b2) d6 + (c V_b - s N_b) d3
//       = 657.17 + 6566.96 - 40000 - 1866.73 + 2583.35 kNmm = -32.059 kNm
// stored as j,b = (-N_c, -M_c, V_c), j,c1 = (N_b, M_b, -V_b), j,c2 = (N_b2,
// M_b2, -V_b2).
TEST_F(Transform, LyingTJointTurnsTheFaceForcesByTheMemberAngle)
{
    Make(JOINT_T_JOINT, 2, 0, JOINT_LOADS_FACE_4, 10.0);
    caller.column_forces_from_equilibrium = 1;
    In().n_b = 20e3, In().m_b = 50e6, In().v_b = 30e3;
    In().n_b2 = 8e3, In().m_b2 = 10e6, In().v_b2 = 5e3;
    Copy_Loads();
    EXPECT_EQ(Joint_Transform_Host_Model(&work, &caller, nullptr, 0), 0);
    const Joint_Load_Rec &e = Out();
    EXPECT_NEAR(e.n_b, -22536.4, 1.0);
    EXPECT_NEAR(e.m_b, 32.059e6, 0.01e6);
    EXPECT_NEAR(e.v_b, -16158.9, 1.0);
    Expect_Triple(e.n_c1, e.m_c1, e.v_c1, 20e3, 50e6, -30e3, "j,c1");
    Expect_Triple(e.n_b2, e.m_b2, e.v_b2, 0.0, 0.0, 0.0, "j,b2");
    Expect_Triple(e.n_c2, e.m_c2, e.v_c2, 8e3, 10e6, -5e3, "j,c2");
}

// The detailed report of the rotated model (node forces, results 5, case 1
// asked for): the input, the change of sign convention, the computed column
// and the stored entry; M_c = M_b2 - M_b = 10 - 50 = -40 kNm stands in the
// computed column and, with the final sign, as +40 kNm on the new beam.
TEST_F(Transform, DetailedReportOfTheRotatedModel)
{
    Make(JOINT_FRAME_CORNER, 2, 0, JOINT_LOADS_NODE, 0.0);
    In().m_b = 50e6;
    In().m_b2 = 10e6;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Transform_Written(doc.stream()), 0);
    const std::string text = doc.text();
    const char *order[] = {"Transformation der Schnittgrößen in das Berechnungsmodell für Lk 1\n",
                           "Eingabewerte:\nN╬\\j,b,Ed╬r = 0.00 kN\nM╬\\j,b,Ed╬r = 50.00 kNm\n",
                           "Transformation: Statik-KoS -> EC3-KoS\n",
                           "M╬\\j,b,Ed╬r = -50.00 kNm\n",
                           "berechnete Werte: Stütze\nN╬\\j,c,Ed╬r = 0.00 kN\nM╬\\j,c,Ed╬r = -40.00 kNm\n",
                           "Transformation: Stütze -> Träger\n",
                           "Transformation: EC3-KoS -> Statik-KoS\nM╬\\j,b,Ed╬r = 40.00 kNm,  M╬\\j,c,Ed╬r = "
                           "50.00 kNm\nM╬\\j,c2,Ed╬r = 10.00 kNm\n"};
    EXPECT_FALSE(Contains(text, "-0.00")) << text; // a zero has no sign
    size_t at = 0;
    for (const char *part : order) {
        const size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << "\n" << text;
        at = found;
    }
}
