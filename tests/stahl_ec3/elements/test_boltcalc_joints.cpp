// End-to-end cases of the bolted connection verification worked out by hand
// from EN 1993-1-8, run through Bolt_Conn_Calc with a stream: the printed
// resistances, actions and utilisations, and the verdicts. They complement
// test_boltcalc.cpp (S235 lap joints) with S355 plates, double shear with the
// thread in the shear plane, a long joint with packing, a category C/E
// connection in oversized holes, block tearing, and the mended faults:
// long riveted joints, eye bar 2 of option B, the shear-with-tension limit of
// pins, shear forces given with a negative sign, the unit of the elongation.
//
// Partial factors (recommended values): gamma_M0 = 1.0, gamma_M2 = 1.25,
// gamma_M3 = 1.25, gamma_M3,ser = 1.1, gamma_M7 = 1.1, gamma_M6,ser = 1.0.
// S355 up to 40 mm (EN 1993-1-1 Table 3.1): f_y = 355, f_u = 490 N/mm².
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "output/olimark.h"
#include "stahl_ec3/elements/boltcalc.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/boltprint.h"
#include "test_bolt_util.h"

namespace {

// doc_times_sign as the reports print it between two factors.
const std::string X = "╬/.╬r";

std::string Ok() { return Doc_Get_Verdict_Ok(); }
std::string Not_Ok() { return Doc_Get_Verdict_Not_Ok(); }

struct Joint_Calc : ::testing::Test {
    Matl_Gamma_Rec gamma = Bolt_Test_Gamma();
    Bolt_Conn_Rec c;
    Bolt_De_Rules rules{0};

    // Default bolt M20 10.9 with HV head (d0 = 22 mm) between two plates of
    // the given EN 1993-1-1 grade (2 = S355); loads on, summary on, no
    // tension category.
    void SetUp() override
    {
        Bolt_Conn_Init(&c);
        Bolt_Set_Defaults(&c.bolt);
        c.gamma = &gamma;
        c.with_loads = 1;
        c.print_summary = 1;
        c.tension_category = 0;
    }
    void Plates(int grade, double t1, double t2)
    {
        Matl_Init(&c.plate1.material);
        Matl_Init(&c.plate2.material);
        c.plate1.material.grade = c.plate2.material.grade = grade;
        c.plate1.t = t1;
        c.plate2.t = t2;
    }
    // Runs with a report at `level` and silently; both give the same result.
    std::string Run(int level, int *result = nullptr)
    {
        Bolt_Conn_Rec silent = c;
        Bolt_Doc doc;
        const int r = Bolt_Conn_Calc(&c, doc.f(), level);
        const int s = Bolt_Conn_Calc(&silent, nullptr, level);
        EXPECT_EQ(r, s);
        EXPECT_EQ(c.result_flags, silent.result_flags);
        EXPECT_DOUBLE_EQ(c.u_max, silent.u_max);
        if (result) *result = r;
        return doc.text();
    }
};

#define EXPECT_LINE(text, line)                                                                              \
    EXPECT_TRUE(Bolt_Contains(text, line)) << "missing: " << (line) << "\nin:\n" << (text)

} // namespace

// M20 10.9 in S355, double shear (inner plate t1 = 20, two outer plates of
// t2 = 12), thread in the shear plane, end and inner bolts: e1 = 50, p1 = 70,
// e2 = 40, p2 = 80 mm; F_v,Ed = 140 kN and F_t,Ed = 60 kN per bolt.
TEST_F(Joint_Calc, DoubleShearThreadS355WithTension)
{
    Plates(2, 20, 12);
    c.n_shear_planes = 2;
    c.options = BOLT_CONN_THREAD_IN_SHEAR_PLANE;
    c.e1 = c.e1_2 = 50;
    c.p1 = 70;
    c.e2 = 40;
    c.p2 = 80;
    c.tension_category = BOLT_CAT_D;
    c.f_v_ed = 140000;
    c.f_t_ed = 60000;
    int r = -1;
    std::string t = Run(1, &r);
    EXPECT_DOUBLE_EQ(c.plate1.material.f_y, 355);
    EXPECT_DOUBLE_EQ(c.plate1.material.f_u, 490);

    // Shear, thread of 10.9: alpha_v = 0.5; F_v,Rd = 0.5 * 1000 * 245 / 1.25 = 98.00 kN per plane,
    // F_v,Ed/2 = 70 kN: U = 70 / 98 = 0.714.
    EXPECT_NEAR(c.f_v_rd, 0.5 * 1000 * 245 / 1.25, 1e-6);
    EXPECT_LINE(t, "Abschertragfähigkeit je Scherfuge F╬\\v,Rd╬r = ║╬\\v╬r" + X + "f╬\\ub╬r" + X +
                       "A / └╬\\M2╬r = 98.00 kN,  ║╬\\v╬r = 0.50\n");
    EXPECT_LINE(t, "F╬\\v,Ed╬r/2 = 70.0 kN  <  F╬\\v,Rd╬r = 98.00 kN  ê  U = 0.714  <  1  " + Ok() + "\n");

    // Bearing: alpha_b = min(e1/(3 d0) = 50/66 = 0.758, p1/(3 d0) - 1/4 = 0.811, f_ub/f_u = 2.04, 1) = 0.758;
    // k1 = min(2.8 * 40/22 - 1.7 = 3.39, 1.4 * 80/22 - 1.7 = 3.39, 2.5) = 2.5.
    // Plate 1: 2.5 * 0.758 * 490 * 20 * 20 / 1.25 = 296.97 kN with the whole 140 kN: U = 0.471.
    // Plate 2: the same with t = 12: 178.18 kN with 70 kN: U = 0.393.
    const double f_b_1 = 2.5 * (50.0 / 66.0) * 490 * 20 * 20 / 1.25;
    const double f_b_2 = 2.5 * (50.0 / 66.0) * 490 * 20 * 12 / 1.25;
    EXPECT_NEAR(c.f_b_rd_1, f_b_1, 1e-6);
    EXPECT_NEAR(c.f_b_rd_2, f_b_2, 1e-6);
    EXPECT_LINE(t, "Lochleibungstragfähigkeit F╬\\b,Rd╬r = (k╬\\1╬r" + X + "║╬\\b╬r" + X + "f╬\\u╬r" + X +
                       "d" + X + "t) / └╬\\M2╬r = 296.97 kN,  k╬\\1╬r = 2.50,  ║╬\\b╬r = 0.76\n");
    EXPECT_LINE(t, "F╬\\v,Ed╬r = 140.0 kN  <  F╬\\b,Rd╬r = 296.97 kN  ê  U = 0.471  <  1  " + Ok() + "\n");
    EXPECT_LINE(t, "F╬\\v,Ed╬r/2 = 70.0 kN  <  F╬\\b,Rd╬r = 178.18 kN  ê  U = 0.393  <  1  " + Ok() + "\n");

    // Tension (category D): F_t,Rd = k2 f_ub A_s / gamma_M2 = 0.9 * 1000 * 245 / 1.25 = 176.40 kN: U = 0.340.
    EXPECT_LINE(t, "Zugtragfähigkeit einer Schraube F╬\\t,Rd╬r = (k╬\\2╬r" + X + "f╬\\ub╬r" + X +
                       "A╬\\s╬r) / └╬\\M2╬r = 176.40 kN,  k╬\\2╬r = 0.90\n");
    EXPECT_LINE(t, "F╬\\t,Ed╬r = 60.0 kN  <  F╬\\t,Rd╬r = 176.40 kN  ê  U = 0.340  <  1  " + Ok() + "\n");
    // Punching in double shear under the outer plate (t_p = 12): d_m = (32 + 35.03)/2 = 33.515 (HV set),
    // B_p,Rd = 0.6 pi d_m t_p f_u / gamma_M2 = 0.6 * pi * 33.515 * 12 * 490 / 1.25 = 297.17 kN: U = 0.202.
    EXPECT_NEAR(c.b_p_rd, 0.6 * M_PI * 33.515 * 12 * 490 / 1.25, 1e-6);
    EXPECT_LINE(t, "= 297.17 kN,  t╬\\p╬r = 12.0 mm\n");
    EXPECT_LINE(t, "F╬\\t,Ed╬r = 60.0 kN  <  B╬\\p,Rd╬r = 297.17 kN  ê  U = 0.202  <  1  " + Ok() + "\n");

    // Shear with tension: (F_v,Ed/2)/F_v,Rd + F_t,Ed/(1.4 F_t,Rd) = 70/98 + 60/(1.4 * 176.4) = 0.957.
    const double u = 70.0 / 98.0 + 60.0 / (1.4 * 176.4);
    EXPECT_NEAR(c.u_shear_tension, u, 1e-12);
    EXPECT_LINE(t, "(F╬\\v,Ed╬r/2)/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4" + X + "F╬\\t,Rd╬r) = 0.957  <  1  " + Ok() +
                       "\n");
    EXPECT_NEAR(c.u_max, u, 1e-12);
    EXPECT_LINE(t, "Maximale Ausnutzung U╬\\max╬r = 0.957  <  1  " + Ok() + "\n");
    EXPECT_LINE(t, "╬B" + std::string(Doc_Get_Text_Proof_Done()) + "\n");
    EXPECT_EQ(r, 0);

    // F_t,Ed = 90 kN: 70/98 + 90/246.96 = 1.079 > 1 fails (bits 0x7), although every single check holds.
    c.f_t_ed = 90000;
    t = Run(1, &r);
    EXPECT_LINE(t, "F╬\\t,Rd╬r) = 1.079  >  1  " + Not_Ok() + "\n");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(c.result_flags & 0x7, 0x7);
    EXPECT_LINE(t, Doc_Get_Text_Capacity_Not_Ensured());
    EXPECT_EQ(t.find(Doc_Get_Text_Proof_Done()), std::string::npos);
}

// Six bolts M24 8.8 in one line at p1 = 100 mm: L_j = 500 mm > 15 d = 360 mm,
// a 12 mm packing plate, S355 plates of 15 mm, shank in the shear plane,
// e1 = 40, e2 = 45 mm (d0 = 26), F_v,Ed = 150 kN.
TEST_F(Joint_Calc, LongJointWithPacking)
{
    Plates(2, 15, 15);
    c.bolt.size_index = 8;  // M24
    c.bolt.class_index = 5; // 8.8
    c.e1 = c.e1_2 = 40;
    c.e2 = 45;
    c.p1 = 100;
    c.l_j = 500;
    c.filler = 1;
    c.filler_t = 12;
    c.f_v_ed = 150000;
    int r = -1;
    std::string t = Run(1, &r);
    EXPECT_EQ(r, 0);

    // beta_Lf = 1 - (L_j - 15 d)/(200 d) = 1 - 140/4800 = 0.9708 (EN 1993-1-8 3.8);
    // F_v,Rd = beta_Lf 0.6 f_ub A / gamma_M2 = 0.9708 * 0.6 * 800 * 452.39 / 1.25 = 168.65 kN.
    const double a = M_PI / 4 * 24 * 24;
    const double beta_lf = 1 - 140.0 / 4800.0;
    EXPECT_LINE(t, "F╬\\v,Rd╬r = ╗╬\\Lf╬r" + X + "║╬\\v╬r" + X + "f╬\\ub╬r" + X +
                       "A / └╬\\M2╬r = 168.65 kN,  ║╬\\v╬r = 0.60,  ╗╬\\Lf╬r = 0.97\n");
    // Packing t_p = 12 > d/3 = 8: beta_p = 9 d/(8 d + 3 t_p) = 216/228 = 0.9474 (3.6.1(12)):
    // F_v,Rd = 168.65 * 0.9474 = 159.77 kN, U = 150 / 159.77 = 0.939.
    const double beta_p = 216.0 / 228.0;
    EXPECT_NEAR(c.f_v_rd, beta_lf * 0.6 * 800 * a / 1.25 * beta_p, 1e-6);
    EXPECT_LINE(t, "Futterblech mit t╬\\p╬r = 12.0 mm > d/3 = 8.0 mm:  Abminderungsfaktor ╗╬\\p╬r = 9" + X +
                       "d/(8" + X + "d+3" + X + "t╬\\p╬r) = 0.95  ê  F╬\\v,Rd╬r = 159.77 kN\n");
    EXPECT_LINE(t, "F╬\\v,Ed╬r = 150.0 kN  <  F╬\\v,Rd╬r = 159.77 kN  ê  U = 0.939  <  1  " + Ok() + "\n");
    // Bearing: alpha_b = min(40/78 = 0.513, 100/78 - 1/4 = 1.03, 800/490, 1) = 0.513; k1 = min(2.8 * 45/26
    // - 1.7 = 3.15, 2.5) = 2.5 (one line, no p2); F_b,Rd = 2.5 * 0.513 * 490 * 24 * 15 / 1.25 = 180.92 kN,
    // and the packing factor on it as well: 171.40 kN, U = 150 / 171.40 = 0.875.
    const double f_b = 2.5 * (40.0 / 78.0) * 490 * 24 * 15 / 1.25;
    EXPECT_NEAR(c.f_b_rd_1, f_b * beta_p, 1e-6);
    EXPECT_LINE(t, "t) / └╬\\M2╬r = 180.92 kN,  k╬\\1╬r = 2.50,  ║╬\\b╬r = 0.51\n");
    EXPECT_LINE(t, "ê  F╬\\b,Rd╬r = 171.40 kN\n");
    EXPECT_LINE(t, "F╬\\v,Ed╬r = 150.0 kN  <  F╬\\b,Rd╬r = 171.40 kN  ê  U = 0.875  <  1  " + Ok() + "\n");
    EXPECT_LINE(t, "Maximale Ausnutzung U╬\\max╬r = 0.939");

    // L_j = 15 d exactly: no reduction for the long joint.
    c.l_j = 360;
    (void)Bolt_Conn_Calc(&c, nullptr, 0);
    EXPECT_NEAR(c.f_v_rd, 0.6 * 800 * a / 1.25 * beta_p, 1e-6);
    // L_j = 1500 mm: 1 - 1140/4800 = 0.7625, still above the floor of 0.75.
    c.l_j = 1500;
    (void)Bolt_Conn_Calc(&c, nullptr, 0);
    EXPECT_NEAR(c.f_v_rd, (1 - 1140.0 / 4800.0) * 0.6 * 800 * a / 1.25 * beta_p, 1e-6);
}

// Category C with tension category E: M20 10.9 slip-resistant in oversized
// holes (4 mm: d0 = 24, k_s = 0.85), friction class B (mu = 0.4), two
// friction surfaces, S355 inner plate 20 mm and outer plates 12 mm,
// e1 = 50, p1 = 70, e2 = 40, p2 = 80 mm; F_v,Ed = 75 kN, F_t,Ed = 30 kN,
// sum F_v,Ed = 300 kN over A_net = 20 * (200 - 2 * 24) = 3040 mm².
TEST_F(Joint_Calc, CategoryCSlipInOversizedHolesWithTension)
{
    Plates(2, 20, 12);
    c.bolt.slip_resistant = 1;
    c.bolt.kind_of_hole = 1;
    c.bolt.extra_clearance = 4;
    c.shear_category = BOLT_CAT_C;
    c.tension_category = BOLT_CAT_E;
    c.n_shear_planes = 2;
    c.slip_class = 1;
    c.e1 = c.e1_2 = 50;
    c.p1 = 70;
    c.e2 = 40;
    c.p2 = 80;
    c.a_net = 3040;
    c.f_v_ed = 75000;
    c.f_t_ed = 30000;
    c.sum_f_v_ed = 300000;
    int r = -1;
    std::string t = Run(1, &r);
    EXPECT_EQ(r, 0);

    // F_p,C = 0.7 f_ub A_s = 0.7 * 1000 * 245 = 171.5 kN; with tension (EN 1993-1-8 (3.8b)):
    // F_s,Rd = k_s n mu (F_p,C - 0.8 F_t,Ed) / gamma_M3 = 0.85 * 2 * 0.4 * (171.5 - 24) / 1.25 = 80.24 kN,
    // U = 75 / 80.24 = 0.935.
    EXPECT_NEAR(c.f_p_c_used, 171500, 1e-6);
    EXPECT_NEAR(c.f_s_rd, 0.85 * 2 * 0.4 * (171500 - 0.8 * 30000) / 1.25, 1e-6);
    EXPECT_LINE(t, "Vorspannkraft F╬\\p,C╬r = 0.7" + X + "f╬\\ub╬r" + X + "A╬\\s╬r = 171.5 kN\n");
    EXPECT_LINE(t, "Gleitwiderstand im GZT (kombinierte Scher- und Zugbeanspr.)\n");
    EXPECT_LINE(t, "-0.8" + X + "F╬\\t,Ed╬r)) / └╬\\M3╬r = 80.24 kN,  k╬\\s╬r = 0.85,  n = 2\n");
    EXPECT_LINE(t, "F╬\\v,Ed╬r = 75.0 kN  <  F╬\\s,Rd╬r = 80.24 kN  ê  U = 0.935  <  1  " + Ok() + "\n");
    EXPECT_EQ(c.f_v_rd, 0.0); // category C: no shear of the bolt, so no shear-with-tension check
    EXPECT_EQ(t.find("Kombination von Abscheren und Zug"), std::string::npos);

    // Bearing with d0 = 24: alpha_b = min(50/72 = 0.694, 70/72 - 1/4 = 0.722, 1000/490, 1) = 0.694;
    // k1 = min(2.8 * 40/24 - 1.7 = 2.97, 1.4 * 80/24 - 1.7 = 2.97, 2.5) = 2.5;
    // plate 1: 2.5 * 0.694 * 490 * 20 * 20 / 1.25 = 272.22 kN, times 0.8 for the oversized hole = 217.78 kN,
    // U = 75 / 217.78 = 0.344; plate 2 (t = 12): 0.8 * 163.33 = 130.67 kN with 37.5 kN: U = 0.287.
    EXPECT_NEAR(c.f_b_rd_1, 0.8 * 2.5 * (50.0 / 72.0) * 490 * 20 * 20 / 1.25, 1e-6);
    EXPECT_LINE(t, "t) / └╬\\M2╬r = 272.22 kN,  k╬\\1╬r = 2.50,  ║╬\\b╬r = 0.69\n");
    EXPECT_LINE(
        t,
        "Großes Lochspiel  ê  Lochleibungstragfähigkeit wird mit 0.8 abgemindert (F╬\\b,Rd╬r = 217.78 kN)\n");
    EXPECT_LINE(t, "F╬\\v,Ed╬r = 75.0 kN  <  F╬\\b,Rd╬r = 217.78 kN  ê  U = 0.344  <  1  " + Ok() + "\n");
    EXPECT_LINE(t, "F╬\\v,Ed╬r/2 = 37.5 kN  <  F╬\\b,Rd╬r = 130.67 kN  ê  U = 0.287  <  1  " + Ok() + "\n");

    // Net section: N_net,Rd = A_net f_y / gamma_M0 = 3040 * 355 / 1.0 = 1079.20 kN, U = 300 / 1079.2 = 0.278.
    EXPECT_LINE(t, "N╬\\net,Rd╬r = (A╬\\net╬r" + X + "f╬\\y╬r) / └╬\\M0╬r = 1079.20 kN\n");
    EXPECT_LINE(t,
                "▓F╬\\v,Ed╬r = 300.0 kN  <  N╬\\net,Rd╬r = 1079.20 kN  ê  U = 0.278  <  1  " + Ok() + "\n");

    // Tension of a slip-resistant bolt: the design preload 0.7 * 1000 * 245 / 1.1 = 155.91 kN is below
    // 0.9 f_ub A_s / gamma_M2 = 176.4 kN and governs: U = 30 / 155.91 = 0.192.
    EXPECT_NEAR(c.f_t_rd, 0.7 * 1000 * 245 / 1.1, 1e-6);
    EXPECT_LINE(t, "Zugtragfähigkeit einer Schraube F╬\\t,Rd╬r = F╬\\p,Cd╬r = 0.7" + X + "f╬\\ub╬r" + X +
                       "A╬\\s╬r / └╬\\M7╬r = 155.9 kN\n");
    EXPECT_LINE(t, "F╬\\t,Ed╬r = 30.0 kN  <  F╬\\t,Rd╬r = 155.91 kN  ê  U = 0.192  <  1  " + Ok() + "\n");
    // Punching under the outer plate: 0.6 * pi * 33.515 * 12 * 490 / 1.25 = 297.17 kN, U = 0.101.
    EXPECT_LINE(t, "F╬\\t,Ed╬r = 30.0 kN  <  B╬\\p,Rd╬r = 297.17 kN  ê  U = 0.101  <  1  " + Ok() + "\n");
    EXPECT_LINE(t, "Maximale Ausnutzung U╬\\max╬r = 0.935  <  1  " + Ok() + "\n");

    // A tension of 150 kN leaves F_s,Rd = 0.68 * (171.5 - 120) / 1.25 = 28.02 kN: slip fails.
    c.f_t_ed = 150000;
    t = Run(1, &r);
    EXPECT_LINE(t, "F╬\\v,Ed╬r = 75.0 kN  >  F╬\\s,Rd╬r = 28.02 kN  ê  U = 2.677  >  1  " + Not_Ok() + "\n");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(t.find(Doc_Get_Text_Proof_Done()), std::string::npos);
}

// Block tearing of a fin plate (S355, t = 10) with 2 x 3 bolts M20, e1 = 40,
// p1 = 70, e2 = 40, p2 = 80 mm: A_nt = t (p2 - d0) = 10 * 58 = 580 mm²,
// A_nv = 2 t (e1 + 2 p1 - 2.5 d0) = 20 * 125 = 2500 mm²; V_eff,Ed = 600 kN.
TEST_F(Joint_Calc, BlockTearingCentricAndEccentric)
{
    Plates(2, 10, 10);
    c.e1 = c.e1_2 = 40;
    c.p1 = 70;
    c.e2 = 40;
    c.p2 = 80;
    c.check_block_tearing = 1;
    c.options = BOLT_CONN_CENTRIC_GROUP;
    c.a_nt = 580;
    c.a_nv = 2500;
    c.v_eff_ed = 600000;
    c.f_v_ed = 100000;
    int r = -1;
    std::string t = Run(2, &r);
    EXPECT_EQ(r, 0);
    // Shear per bolt 100 kN: F_v,Rd = 0.6 * 1000 * 314.16 / 1.25 = 150.80 kN, U = 0.663; bearing
    // 2.5 * min(40/66, 70/66 - 1/4, 1000/490, 1) * 490 * 20 * 10 / 1.25 = 118.79 kN, U = 0.842.
    EXPECT_LINE(t, "F╬\\v,Ed╬r = 100.0 kN  <  F╬\\v,Rd╬r = 150.80 kN  ê  U = 0.663  <  1  " + Ok() + "\n");
    EXPECT_LINE(t, "F╬\\v,Ed╬r = 100.0 kN  <  F╬\\b,Rd╬r = 118.79 kN  ê  U = 0.842  <  1  " + Ok() + "\n");
    // Centric (EN 1993-1-8 (3.9)): V_eff,1,Rd = f_u A_nt / gamma_M2 + f_y A_nv / (sqrt 3 gamma_M0)
    // = 490 * 580 / 1.25 + 355 * 2500 / sqrt 3 = 227.36 + 512.40 = 739.76 kN, U = 600 / 739.76 = 0.811.
    EXPECT_NEAR(c.v_eff_rd, 490.0 * 580 / 1.25 + 355.0 * 2500 / std::sqrt(3.0), 1e-6);
    EXPECT_LINE(t, "symmetrisch angeordnete Schraubengruppe unter zentrischer Belastung:\n");
    EXPECT_LINE(
        t, "Schubwiderstand V╬\\eff,Rd╬r = (A╬\\nt╬r" + X + "f╬\\u╬r) / └╬\\M2╬r + (A╬\\nv╬r" + X +
               "f╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r = 739.76 kN,  f╬\\u╬r = 490.0 N/mm²,  f╬\\y╬r = 355.0 N/mm²\n");
    EXPECT_LINE(t,
                "V╬\\eff,Ed╬r = 600.0 kN  <  V╬\\eff,Rd╬r = 739.76 kN  ê  U = 0.811  <  1  " + Ok() + "\n");

    // Eccentric ((3.10)): 0.5 * 227.36 + 512.40 = 626.08 kN, U = 0.958.
    c.options = 0;
    t = Run(2, &r);
    EXPECT_EQ(r, 0);
    EXPECT_LINE(t,
                "V╬\\eff,Ed╬r = 600.0 kN  <  V╬\\eff,Rd╬r = 626.08 kN  ê  U = 0.958  <  1  " + Ok() + "\n");
    // 700 kN: U = 700 / 626.08 = 1.118 fails; every bolt check holds.
    c.v_eff_ed = 700000;
    t = Run(2, &r);
    EXPECT_EQ(r, 1);
    EXPECT_LINE(t, "V╬\\eff,Ed╬r = 700.0 kN  >  V╬\\eff,Rd╬r = 626.08 kN  ê  U = 1.118  >  1  " + Not_Ok() +
                       "\n");
    EXPECT_LINE(t, "Maximale Ausnutzung U╬\\max╬r = 1.118  >  1  " + Not_Ok() + "\n");
    EXPECT_EQ(t.find(Doc_Get_Text_Proof_Done()), std::string::npos);
}

// A riveted long joint: 9 rivets of RSt 38 (f_ur = 370) in holes d0 = 21 at
// p1 = 75 mm, L_j = 600 mm > 15 d0 = 315 mm. EN 1993-1-8 3.8 reduces the
// shear resistance of all fasteners, rivets included (the rivet diameter is
// its hole): beta_Lf = 1 - (600 - 315)/(200 * 21) = 0.9321.
TEST_F(Joint_Calc, LongRivetedJointIsReduced)
{
    Plates(0, 10, 10); // S235
    c.bolt.type = BOLT_TYPE_RIVET;
    c.bolt.fastener_material = 1;
    c.bolt.bore_diameter = 21;
    c.e1 = c.e1_2 = 40;
    c.e2 = 35;
    c.p1 = 75;
    c.l_j = 600;
    c.f_v_ed = 50000;
    int r = -1;
    std::string t = Run(1, &r);
    // F_v,Rd = beta_Lf 0.6 f_ur A_0 / gamma_M2 = 0.9321 * 0.6 * 370 * 346.36 / 1.25 = 57.34 kN
    // (without the reduction 61.51 kN); U = 50 / 57.34 = 0.872.
    const double a0 = M_PI / 4 * 21 * 21;
    const double beta_lf = 1 - 285.0 / 4200.0;
    EXPECT_NEAR(c.f_v_rd, beta_lf * 0.6 * 370 * a0 / 1.25, 1e-6);
    EXPECT_LINE(t, "F╬\\v,Rd╬r = ╗╬\\Lf╬r" + X + "(0.6" + X + "f╬\\ur╬r" + X +
                       "A╬\\0╬r) / └╬\\M2╬r = 57.34 kN,  ╗╬\\Lf╬r = 0.93\n");
    EXPECT_LINE(t, "F╬\\v,Ed╬r = 50.0 kN  <  F╬\\v,Rd╬r = 57.34 kN  ê  U = 0.872  <  1  " + Ok() + "\n");
    EXPECT_EQ(r, 0);
    // At the full level the long-joint line is printed as for bolts.
    t = Run(2, &r);
    EXPECT_LINE(t, "langer Anschluss:  ╗╬\\Lf╬r = 1 - (L╬\\j╬r-15" + X + "d)/(200" + X +
                       "d) = 0.93 ‗ 0.75,  L╬\\j╬r = 600.0 mm\n");
    // A short joint keeps the full value 0.6 * 370 * 346.36 / 1.25 = 61.51 kN.
    c.l_j = 300;
    Run(1, &r);
    EXPECT_NEAR(c.f_v_rd, 0.6 * 370 * a0 / 1.25, 1e-6);
}

// A pin d = 30 in holes d0 = 31 (S235J2 + C450), S235 eye bars: eye bar 1
// t1 = 20 mm with F_Ed = 100 kN, eye bar 2 of two plates t2 = 12 mm with
// 50 kN each; option B (geometry given), e1 = 80, e2 = 60 mm.
TEST_F(Joint_Calc, PinOptionBHoleLimitOfEachOuterPlate)
{
    Plates(0, 20, 12);
    c.bolt.type = BOLT_TYPE_PIN;
    c.bolt.fastener_material = 1;
    c.bolt.pin_diameter = 30;
    c.bolt.bore_diameter = 31;
    c.pin_gap = 2;
    c.e1 = 80;
    c.e2 = 60;
    c.pin_geometry_option = 2;
    c.f_v_ed = 100000;
    int r = -1;
    std::string t = Run(1, &r);
    // Eye bar 1: t_min = 0.7 sqrt(F gamma_M0 / f_y) = 0.7 * sqrt(100000 / 235) = 14.4 mm <= 20;
    // d0,max = 2.5 t = 50 mm >= 31.
    EXPECT_LINE(t, "d╬\\0╬r = 31.0 mm  <  d╬\\0,max╬r = 50.0 mm  " + Ok() + "\n");
    // Eye bar 2: each outer plate is an eye bar of its own (EN 1993-1-8 Table 3.9):
    // t_min = 0.7 * sqrt(50000 / 235) = 10.2 mm <= 12, but d0,max = 2.5 t2 = 30 mm < 31: not met.
    EXPECT_LINE(t, "t = 12.0 mm  >  t╬\\min╬r = 10.2 mm  " + Ok() + "\n");
    EXPECT_LINE(t, "Maximaler Lochdurchmesser d╬\\0,max╬r = 2.5" + X + "t = 30.0 mm\n");
    EXPECT_LINE(t, "d╬\\0╬r = 31.0 mm  >  d╬\\0,max╬r = 30.0 mm  " + Not_Ok() + "\n");
    EXPECT_EQ(c.result_flags & 0x201, 0x201);
    EXPECT_EQ(r, 1);
    EXPECT_LINE(t, "Voraussetzungen nicht erfüllt (Geometrie)");
    EXPECT_EQ(t.find(Doc_Get_Text_Proof_Done()), std::string::npos);
    // Outer plates of 13 mm: d0,max = 32.5 mm, the geometry holds.
    c.plate2.t = 13;
    t = Run(1, &r);
    EXPECT_LINE(t, "d╬\\0╬r = 31.0 mm  <  d╬\\0,max╬r = 32.5 mm  " + Ok() + "\n");
    EXPECT_EQ(c.result_flags & BOLT_RESULT_PIN_GEOMETRY, 0);
}

// A bolt standing in for a pin (d = 30, f_u = 1000, effective class 8.8,
// moment given as 0, no bearing): shear with tension of EN 1993-1-8 Table 3.4
// is verified with the same limit as every other check: a utilisation of
// 1.005 is not shown as 1.000.
TEST_F(Joint_Calc, PinShearWithTensionUsesTheCommonLimit)
{
    Plates(0, 20, 10);
    c.bolt.type = BOLT_TYPE_PIN;
    c.bolt.fastener_material = 2;
    c.bolt.material.user_values = 1;
    c.bolt.material.f_y_40 = c.bolt.material.f_y_80 = c.bolt.material.f_y_over_80 = 900;
    c.bolt.material.f_u_40 = c.bolt.material.f_u_80 = c.bolt.material.f_u_over_80 = 1000;
    c.bolt.pin_diameter = 30;
    c.bolt.bore_diameter = 31;
    c.bolt.eff_class_index = 5;
    c.options =
        BOLT_CONN_PIN_IS_BOLT | BOLT_CONN_PIN_MOMENTS_GIVEN | BOLT_CONN_NO_PIN_BEARING | BOLT_CONN_NO_PLATE2;
    // F_v,Rd = 0.6 A f_u / gamma_M2 = 0.6 * 706.86 * 1000 / 1.25 = 339.29 kN; F_t,Rd = 0.9 * 1000 * 245
    // / 1.25 = 176.4 kN (the bolt's stress area). F_t,Ed = 100 kN and F_Ed chosen for U = F_Ed / F_v,Rd + 100
    // / (1.4 * 176.4) = 1.005.
    const double f_v_rd = 0.6 * (M_PI / 4 * 900) * 1000 / 1.25;
    c.f_t_ed = 100000;
    c.f_v_ed = (1.005 - 100000 / (1.4 * 176400.0)) * f_v_rd;
    int r = -1;
    std::string t = Run(1, &r);
    EXPECT_NEAR(c.f_v_rd, f_v_rd, 1e-6);
    EXPECT_NEAR(c.f_t_rd, 176400, 1e-6);
    EXPECT_LINE(t, "F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4" + X + "F╬\\t,Rd╬r) = 1.005  >  1  " + Not_Ok() +
                       "\n");
    EXPECT_EQ(r, 1);
    EXPECT_NEAR(c.u_max, 1.005, 1e-9);
    EXPECT_EQ(t.find(Doc_Get_Text_Proof_Done()), std::string::npos);
    // U = 1.0005 still counts as 1.000 and holds.
    c.f_v_ed = (1.0005 - 100000 / (1.4 * 176400.0)) * f_v_rd;
    t = Run(1, &r);
    EXPECT_LINE(t, "F╬\\t,Rd╬r) = 1.000  ¾  1  " + Ok() + "\n");
    EXPECT_EQ(r, 0);
}

// A shear force per fastener given with a negative sign (a compression
// splice whose forces keep the sign of N_Ed) loads the fastener all the same:
// it is verified with its magnitude, never as a negative utilisation.
TEST_F(Joint_Calc, NegativeShearForcesAreVerifiedByTheirMagnitude)
{
    Plates(0, 10, 12);
    c.e1 = c.e1_2 = 40;
    c.e2 = 35;
    c.p1 = c.p2 = 70;
    c.f_v_ed = -200000;
    int r = -1;
    std::string t = Run(1, &r);
    // F_v,Rd = 150.80 kN, F_b,Rd,1 = 2.5 * (40/66) * 360 * 20 * 10 / 1.25 = 87.27 kN:
    // 200 / 150.80 = 1.326 and 200 / 87.27 = 2.292 fail.
    EXPECT_LINE(t,
                "F╬\\v,Ed╬r = 200.0 kN  >  F╬\\v,Rd╬r = 150.80 kN  ê  U = 1.326  >  1  " + Not_Ok() + "\n");
    EXPECT_LINE(t, "F╬\\v,Ed╬r = 200.0 kN  >  F╬\\b,Rd╬r = 87.27 kN  ê  U = 2.292  >  1  " + Not_Ok() + "\n");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(t.find(Doc_Get_Text_Proof_Done()), std::string::npos);

    // With tension: a negative (compressive) F_t,Ed does not relieve the interaction:
    // F_v,Ed = -50 kN, F_t,Ed = -80 kN: U = 50 / 150.80 + 0 = 0.332.
    c.tension_category = BOLT_CAT_D;
    c.f_v_ed = -50000;
    c.f_t_ed = -80000;
    t = Run(1, &r);
    EXPECT_NEAR(c.u_shear_tension, 50000 / (0.6 * M_PI / 4 * 400 * 1000 / 1.25), 1e-12);
    EXPECT_LINE(t,
                "F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4" + X + "F╬\\t,Rd╬r) = 0.332  <  1  " + Ok() + "\n");

    // Block tearing with V_eff,Ed = -700 kN is verified as +700 kN (eccentric group).
    c.tension_category = 0;
    c.f_t_ed = 0;
    c.check_block_tearing = 1;
    c.a_nt = 580;
    c.a_nv = 2500;
    c.v_eff_ed = -700000;
    t = Run(1, &r);
    // S235: 360 * 580 / 1.25 * 0.5 + 235 * 2500 / sqrt 3 = 83.52 + 339.19 = 422.71 kN, U = 1.656.
    EXPECT_LINE(t, "V╬\\eff,Ed╬r = 700.0 kN  >  V╬\\eff,Rd╬r = 422.71 kN  ê  U = 1.656  >  1  " + Not_Ok() +
                       "\n");

    // A pin: F_Ed = -100 kN shears and bends the pin as +100 kN does.
    Bolt_Conn_Init(&c);
    Bolt_Set_Defaults(&c.bolt);
    c.gamma = &gamma;
    c.with_loads = 1;
    c.print_summary = 1;
    Plates(0, 20, 10);
    c.bolt.type = BOLT_TYPE_PIN;
    c.bolt.fastener_material = 1;
    c.bolt.pin_diameter = 30;
    c.bolt.bore_diameter = 31;
    c.pin_gap = 2;
    c.e1 = 80;
    c.e2 = 60;
    c.f_v_ed = -100000;
    t = Run(1, &r);
    // Shear 50 kN per plane against 0.6 * 706.86 * 450 / 1.25 = 152.68 kN: U = 0.327;
    // M_Ed = 100 kN * (20 + 8 + 20)/8 mm = 0.60 kNm against 1.5 * 350 * 2650.7 = 1.392 kNm.
    EXPECT_LINE(t, "F╬\\v,Ed╬r = F╬\\Ed╬r/2 = 50.0 kN  <  F╬\\v,Rd╬r = 152.68 kN  ê  U = 0.327  <  1  " +
                       Ok() + "\n");
    EXPECT_LINE(t, "F╬\\b,Ed╬r = F╬\\Ed╬r = 100.0 kN  <  F╬\\b,Rd╬r = 211.50 kN");
    EXPECT_LINE(t, "M╬\\Ed╬r = 0.60 kNm  <  M╬\\Rd╬r = 1.392 kNm  ê  U = 0.431  <  1  " + Ok() + "\n");
    EXPECT_NEAR(c.m_ed, 600.0, 1e-9);
}

// The elongation after fracture is a percentage.
TEST(BoltCalcPrint, ElongationIsPrintedInPercent)
{
    Bolt_De_Rules rules{0};
    Bolt_Rec b;
    Bolt_Set_Defaults(&b);
    Bolt_Doc doc;
    Bolt_Print(&b, -1, BOLT_PRINT_ELONGATION, doc.f(), 1);
    const std::string t = doc.text();
    EXPECT_LINE(t, "Bruchdehnung ¥╬\\ub╬r = 9.0 %\n");
    EXPECT_EQ(t.find("Bruchdehnung ¥╬\\ub╬r = 9.0 N/mm²"), std::string::npos);
}

// Whatever fails, the report never closes with "Nachweis erbracht": each
// failing set-up returns 1 and ends with "Tragfähigkeit nicht gewährleistet".
TEST_F(Joint_Calc, AFailedCheckNeverEndsWithProofDone)
{
    struct Case {
        const char *what;
        void (*set)(Bolt_Conn_Rec &);
    };
    const Case cases[] = {
        {"bearing", [](Bolt_Conn_Rec &k) { k.f_v_ed = 120000; }},
        {"shear just above 1.001",
         [](Bolt_Conn_Rec &k) {
             k.check_bearing = 0;
             k.f_v_ed = 1.0011 * 0.6 * (M_PI / 4 * 400) * 1000 / 1.25;
         }},
        {"tension",
         [](Bolt_Conn_Rec &k) {
             k.tension_category = BOLT_CAT_D;
             k.f_v_ed = 1000;
             k.f_t_ed = 200000;
         }},
        {"oversized hole without shear resistance",
         [](Bolt_Conn_Rec &k) {
             k.bolt.kind_of_hole = 1;
             k.bolt.extra_clearance = 4;
             k.f_v_ed = 10000;
         }},
        {"M12 with 2 mm clearance on a thin plate",
         [](Bolt_Conn_Rec &k) {
             k.bolt.size_index = 4;
             k.bolt.class_index = 5;
             k.bolt.hv_set = 0;
             k.bolt.kind_of_hole = 1;
             k.bolt.extra_clearance = 2;
             k.plate1.t = k.plate2.t = 4;
             k.e1 = k.e1_2 = 30;
             k.e2 = 25;
             k.p1 = k.p2 = 40;
             k.f_v_ed = 1000;
         }},
        {"negative shear", [](Bolt_Conn_Rec &k) { k.f_v_ed = -500000; }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        Plates(0, 10, 12);
        c.e1 = c.e1_2 = 40;
        c.e2 = 35;
        c.p1 = c.p2 = 70;
        k.set(c);
        for (int level = 0; level <= 2; ++level) {
            int r = -1;
            const std::string t = Run(level, &r);
            EXPECT_EQ(r, 1) << t;
            EXPECT_EQ(t.find(Doc_Get_Text_Proof_Done()), std::string::npos) << t;
            EXPECT_LINE(t, Doc_Get_Text_Capacity_Not_Ensured());
        }
    }
}
