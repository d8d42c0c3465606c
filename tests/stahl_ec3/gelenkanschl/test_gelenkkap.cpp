// Capacity of a fin plate bolted to a flat secondary beam, the single-lap
// splice the axial-force program computes: conventional method, host mode.
// Hand values from EN 1993-1-8 Table 3.4, 3.8 and 3.10.2 and EN 1993-1-1
// 6.2.3 with S235 (f_y = 235, f_u = 360), M20 8.8 with the thread in the
// shear plane (A_s = 245, f_ub = 800), d0 = 22, gamma_M0 = 1.0, gamma_M2 = 1.25.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "output/diagnose.h"
#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/gelenkanschl/gelenkkap.h"
#include "stahl_ec3/gelenkanschl/gelenknchw.h"
#include "stahl_ec3/gelenkanschl/gelenkrot.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "testutil.h"

using testutil::Contains;
using testutil::Count;
using testutil::Doc_Capture;

namespace {

class HingeFinPlate : public ::testing::Test {
protected:
    Hinge_Geom_Rec g{};
    Hinge_Result_Tab e{};
    Hinge_Side_Rec &s = g.side[HINGE_RIGHT];
    void SetUp() override
    {
        Hinge_Geom_Init(&g);
        g.gamma.gamma_M0 = 1.0;
        g.gamma.gamma_M2 = 1.25;
        g.conn_type = HINGE_TYPE_FIN_PLATE;
        g.embedded_b = 1;
        g.plate_check_at_bolts = 0; // the hinge at the bolt group, as the host sets it
        g.support_half_thickness = 10;
        s.present = 1;
        // The wider plate as the secondary beam: 300 x 20, centroid at mid-depth.
        Xsect_Set_Default_Flat(&s.nt_section);
        s.nt_section.h = 300;
        s.nt_section.t_w = 20;
        ASSERT_EQ(Xsect_Complete(&s.nt_section, nullptr, 0, ""), 0);
        ASSERT_NEAR(s.nt_section.z_s, 150.0, 1e-9);
        // The fin plate 300 x 20, 150 long (two columns at 40 + 70 + 40).
        Matl_Copy(&s.nt_section.matl, &s.fin_plate.material);
        Matl_Complete(&s.fin_plate.material, 20);
        ASSERT_NEAR(s.fin_plate.material.f_u, 360.0, 1e-9);
        s.fin_plate.t = 20, s.fin_plate.b = 300, s.fin_plate.l = 150;
        Bolt_Set_Defaults(&s.nt_bolt);
        s.nt_bolt.class_index = 5; // 8.8
        s.nt_bolt_print_flag = 1;  // thread in the shear plane
        s.nt_rows = 1, s.nt_edge_z = 150;
        s.nt_cols = 2, s.nt_edge_x = 40, s.nt_pitch_x[0] = 70;
    }
    int Run(FILE *out = nullptr, int detail = 2)
    {
        return Hinge_Calc_Connection_Capacity(&g, &e, HINGE_RIGHT, out, detail, 1, 0);
    }
};

TEST_F(HingeFinPlate, TensionOneRowTwoColumns)
{
    // N = 150 kN, 75 kN per bolt; the group's centroid lies on the line of N.
    // 1 bolts: F_v,Rd = 0.6·800·245/1.25 = 94.08 kN              N_Rd,1 = 2·94.08 = 188.16 kN
    // 2 bearing of the plate: alpha_b = min(40/66, 70/66-1/4, 800/360, 1) = 0.6061,
    //   k1 = min(2.8·150/22-1.7, 2.5) = 2.5, F_b = 2.5·0.6061·360·20·20/1.25 = 174.55 kN,
    //   U = 75/174.55, N_Rd,2 = 150/U = 2·174.55 = 349.09 kN
    // 3 tension: N_pl = 300·20·235 = 1410.0 kN < N_u = 0.9·278·20·360/1.25 = 1441.15 kN
    // 4 block tearing, one row in the middle: no block between rows, the plate tears out on one
    //   side of the row (eq. 3.9, the group lies on the line of N): A_nt = 20·(150-11) = 2780 mm²,
    //   A_nv = 20·(40-11+70-22) = 1540 mm²: 360·2780/1.25 + 235·1540/√3 = 800.64 + 208.94 = 1009.58 kN
    // 5 single-lap bending, e_y = (20+20)/2 = 20 mm: N = 235/(1/6000 + 20/20000) = 201.43 kN
    // then the same four for the wider plate; the bolts govern: 188.16 kN
    e.n_ed[HINGE_RIGHT] = 150e3;
    Doc_Capture doc;
    ASSERT_EQ(Run(doc.stream()), 0);
    EXPECT_NEAR(s.cap_n_rd, 188160.0, 1.0);
    EXPECT_EQ(s.cap_v_rd, 0.0);
    // U_t of the side is the largest bolt utilisation 75/94.08 = 0.797
    EXPECT_NEAR(e.u_normal[HINGE_RIGHT], 75.0 / 94.08, 1e-4);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "N╬\\Rd,1╬r = N╬\\1,Ed╬r / max U╬\\i╬r = 188.2 kN\n")) << t;
    EXPECT_TRUE(Contains(t, "N╬\\Rd,2╬r = N╬\\1,Ed╬r / max U╬\\i╬r = 349.1 kN\n")) << t;
    // both lines of EN 1993-1-1 6.2.3, for the fin plate and for the wider plate
    EXPECT_TRUE(Contains(t, "N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 1410.00 kN")) << t;
    EXPECT_TRUE(Contains(t, "N╬\\u,Rd╬r = (0.9╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r = 1441.15 kN")) << t;
    EXPECT_TRUE(Contains(t, "N╬\\Rd,3╬r = 1410.0 kN\n")) << t;
    EXPECT_TRUE(Contains(t, "Anschlussblech mit Zug und Schub (Blockversagen, einseitig oben)")) << t;
    EXPECT_TRUE(Contains(t, "N╬\\Rd,4╬r = 1009.6 kN\n")) << t;
    EXPECT_TRUE(Contains(t, "N╬\\Rd,5╬r = 201.4 kN\n")) << t;
    // the wider plate: bearing 6, tension 7, block tearing 8 (its shear plane from its end:
    // 150 - 40 - 1.5·22 = 77 mm, the same block), bending 9
    EXPECT_TRUE(Contains(t, "N╬\\Rd,6╬r = N╬\\1,Ed╬r / max U╬\\i╬r = 349.1 kN\n")) << t;
    EXPECT_TRUE(Contains(t, "N╬\\Rd,7╬r = 1410.0 kN\n")) << t;
    EXPECT_TRUE(Contains(t, "Nebenträger mit Zug und Schub (Blockversagen, einseitig oben)")) << t;
    EXPECT_TRUE(Contains(t, "N╬\\Rd,8╬r = 1009.6 kN\n")) << t;
    EXPECT_TRUE(Contains(t, "N╬\\Rd,9╬r = 201.4 kN\n")) << t;
    EXPECT_TRUE(Contains(t, "Normalkrafttragfähigkeit: min N╬\\Rd,p╬r = N╬\\Rd,1╬r╬H = 188.2 kN\n")) << t;
}

TEST_F(HingeFinPlate, LongJointReducesTheBolts)
{
    // 8 bolts along the force at p = 70: L_j = 7·70 = 490 mm > 15d = 300 mm,
    // beta_Lf = 1 - (490-300)/(200·20) = 0.9525, F_v,Rd = 0.9525·94.08 = 89.61 kN,
    // N_Rd,1 = 8·89.61 = 716.9 kN
    s.nt_cols = 8;
    for (int i = 0; i < 7; ++i) s.nt_pitch_x[i] = 70;
    s.fin_plate.l = 40 + 490 + 40;
    e.n_ed[HINGE_RIGHT] = 400e3;
    Doc_Capture doc;
    ASSERT_EQ(Run(doc.stream()), 0);
    EXPECT_TRUE(Contains(doc.text(), "N╬\\Rd,1╬r = N╬\\1,Ed╬r / max U╬\\i╬r = 716.9 kN\n")) << doc.text();
    // U = 50/89.61 = 0.558
    EXPECT_NEAR(e.u_normal[HINGE_RIGHT], 50.0 / (0.9525 * 94.08), 2e-4);
}

// Block tearing of the plate in tension (EN 1993-1-8 3.10.2, Figure 3.8): every block the grid
// forms; with two rows every block carries all of N, so the smallest governs, and only it is
// printed. Two columns at 40 + 70 from the plate's
// end give one shear plane of l_v = 40 - 11 + 70 - 22 = 77 mm, A_v = 20·77 = 1540 mm²,
// 235·1540/√3 = 208.94 kN; the tension planes end at the holes (d0 = 22).
struct Tear_Case {
    const char *what;
    double edge_z, pitch_z; // two rows in the 300 mm plate
    const char *pattern;
    const char *zug, *schub; // the lines of the governing block
    double n_rd;             // kN, the element's entry N_Rd,4
};

TEST_F(HingeFinPlate, BlockTearingTakesTheSmallestBlock)
{
    const Tear_Case cases[] = {
        // rows at 100 and 200: between the rows A_nt = 20·(100-22) = 1560 mm², a shear plane
        // along each row: 360·1560/1.25 + 2·208.94 = 449.28 + 417.88 = 867.16 kN (the strips:
        // 20·(89+89) = 3560 mm², 1443.16 kN; one side: 20·(89+78) = 3340 mm², 1170.86 kN)
        {"narrow pitch", 100, 100, "Mittelblock",
         "Zug: A╬\\nt╬r = t╬\\p╬r╬/.╬rh╬\\net╬r = 15.60 cm²,  h╬\\net╬r = 78.0 mm",
         "Schub: A╬\\nv╬r = 2╬/.╬rt╬\\p╬r╬/.╬rb╬\\net╬r = 30.80 cm²,  b╬\\net╬r = 77.0 mm", 867.2},
        // rows at 30 and 270: the two edge strips, A_nt = 20·(19+19) = 760 mm²:
        // 360·760/1.25 + 2·208.94 = 218.88 + 417.88 = 636.76 kN (between the rows
        // 20·218 = 4360 mm², 1673.56 kN; one side 20·(19+218) = 4740 mm², 1574.06 kN)
        {"wide pitch", 30, 240, "Randstreifen",
         "Zug: A╬\\nt╬r = t╬\\p╬r╬/.╬rh╬\\net╬r = 7.60 cm²,  h╬\\net╬r = 38.0 mm",
         "Schub: A╬\\nv╬r = 2╬/.╬rt╬\\p╬r╬/.╬rb╬\\net╬r = 30.80 cm²,  b╬\\net╬r = 77.0 mm", 636.8},
        // rows at 40 and 140, the group off the middle (e_b = 160): eq. 3.10 with half the tension
        // for every block; towards the top A_nt = 20·(29+78) = 2140 mm²:
        // 0.5·360·2140/1.25 + 208.94 = 308.16 + 208.94 = 517.10 kN (between the rows
        // 224.64 + 417.88 = 642.52 kN, the strips 20·(29+149): 512.64 + 417.88 = 930.52 kN,
        // towards the bottom 20·(149+78): 653.76 + 208.94 = 862.70 kN)
        {"group off the middle", 40, 100, "einseitig oben",
         "Zug: A╬\\nt╬r = t╬\\p╬r╬/.╬rh╬\\net╬r = 21.40 cm²,  h╬\\net╬r = 107.0 mm",
         "Schub: A╬\\nv╬r = t╬\\p╬r╬/.╬rb╬\\net╬r = 15.40 cm²,  b╬\\net╬r = 77.0 mm", 517.1},
    };
    for (const Tear_Case &k : cases) {
        SCOPED_TRACE(k.what);
        e = Hinge_Result_Tab{};
        s.nt_rows = 2, s.nt_edge_z = k.edge_z, s.nt_pitch_z[0] = k.pitch_z;
        e.n_ed[HINGE_RIGHT] = 300e3;
        Doc_Capture doc;
        ASSERT_EQ(Run(doc.stream()), 0);
        const std::string t = doc.text();
        EXPECT_TRUE(
            Contains(t, std::string("Anschlussblech mit Zug und Schub (Blockversagen, ") + k.pattern + ")"))
            << t;
        EXPECT_TRUE(Contains(t, k.zug)) << t;
        EXPECT_TRUE(Contains(t, k.schub)) << t;
        char line[40];
        std::snprintf(line, sizeof line, "N╬\\Rd,4╬r = %.1lf kN\n", k.n_rd);
        EXPECT_TRUE(Contains(t, line)) << t;
        // only the governing block is printed, once for each plate
        EXPECT_EQ(Count(t, "(Blockversagen"), 2) << t;
    }
}

// A block carries the bolts it frees (equal forces in all n rows across the force): the two
// edge strips the outer rows' 2/n of N, the central block and a block to one edge all of N.
// Its entry is the N that tears it, n/k·V_eff,Rd, and the largest utilisation governs. The
// 300 mm plate, t = 20: tension 360·20/1.25 = 5.76 kN per mm of h_net; one shear plane along
// two columns (40 + 70) b_net = 77 mm: 235·20·77/√3 = 208.94 kN, along one column (40)
// b_net = 29 mm: 78.69 kN.
TEST_F(HingeFinPlate, BlockTearingLoadsEachBlockWithTheBoltsItFrees)
{
    struct Share_Case {
        const char *what;
        int rows, cols;
        double edge_z, pitch_z;
        const char *pattern, *share, *n_rd; // share: the share line, null for a block with all of N
    };
    const Share_Case cases[] = {
        // 5 rows at 30 + 4·60: the strips h_net = 2·19 = 38: 218.88 + 417.88 = 636.76 kN are the
        // weakest block but carry 2/5 of N (N_Rd = 1591.90 kN); the block to the top edge
        // 19 + 4·38 = 171: 984.96 + 208.94 = 1193.90 kN governs over the central block
        // 4·38 = 152: 875.52 + 417.88 = 1293.40 kN.
        {"5 rows, a block to one edge", 5, 2, 30, 60, "einseitig oben", nullptr, "N╬\\Rd,4╬r = 1193.9 kN\n"},
        // 5 rows, one column: the strips 218.88 + 2·78.69 = 376.27 kN for 2/5 of N:
        // N_Rd = 5/2·376.27 = 940.66 kN, below the central block 875.52 + 157.39 = 1032.91 kN and
        // the block to one edge 984.96 + 78.69 = 1063.65 kN.
        {"5 rows, the strips at 2/5", 5, 1, 30, 60, "Randstreifen",
         "Der Block trägt die Schrauben von 2 der 5 Schraubenreihen in Kraftrichtung:  "
         "N╬\\Ed,Block╬r = 2/5╬/.╬rN╬\\Ed╬r\n",
         "N╬\\Rd,4╬r = 5/2╬/.╬rV╬\\eff,Rd╬r = 940.7 kN\n"},
        // 3 rows at 50 + 2·100: the strips 2·39 = 78: 449.28 + 417.88 = 867.16 kN for 2/3 of N:
        // N_Rd = 3/2·867.16 = 1300.74 kN, below the central block 2·78 = 156: 898.56 + 417.88 =
        // 1316.44 kN and the block to one edge 39 + 156 = 195: 1123.20 + 208.94 = 1332.14 kN.
        {"3 rows, the strips at 2/3", 3, 2, 50, 100, "Randstreifen",
         "Der Block trägt die Schrauben von 2 der 3 Schraubenreihen in Kraftrichtung:  "
         "N╬\\Ed,Block╬r = 2/3╬/.╬rN╬\\Ed╬r\n",
         "N╬\\Rd,4╬r = 3/2╬/.╬rV╬\\eff,Rd╬r = 1300.7 kN\n"},
    };
    g.no_ecc_y = 1;
    for (const Share_Case &k : cases) {
        SCOPED_TRACE(k.what);
        e = Hinge_Result_Tab{};
        s.nt_rows = k.rows, s.nt_edge_z = k.edge_z;
        for (int i = 0; i + 1 < k.rows; ++i) s.nt_pitch_z[i] = k.pitch_z;
        s.nt_cols = k.cols;
        e.n_ed[HINGE_RIGHT] = 350e3;
        for (int detail : {1, 2}) {
            SCOPED_TRACE(detail);
            Doc_Capture doc;
            ASSERT_EQ(Run(doc.stream(), detail), 0);
            const std::string t = doc.text();
            EXPECT_TRUE(Contains(t, std::string("Anschlussblech mit Zug und Schub (Blockversagen, ") +
                                        k.pattern + ")"))
                << t;
            EXPECT_TRUE(Contains(t, k.n_rd)) << t;
            if (k.share)
                EXPECT_TRUE(Contains(t, k.share)) << t;
            else
                EXPECT_FALSE(Contains(t, "Ed,Block")) << t;
        }
    }
}

TEST_F(HingeFinPlate, WideLapSpliceTearsOutItsEdgeStrips)
{
    // Two plates 15 x 250 S235, 2 x 2 bolts M22 10.9 with the shank in the shear plane (d0 = 24),
    // e1 = 60, p1 = 80, e2 = 35, p2 = 180, overlap 200, the eccentricity neglected, N = 680 kN.
    s.nt_section.h = 250, s.nt_section.t_w = 15;
    ASSERT_EQ(Xsect_Complete(&s.nt_section, nullptr, 0, ""), 0);
    s.fin_plate.t = 15, s.fin_plate.b = 250, s.fin_plate.l = 200;
    s.nt_bolt.class_index = 6; // 10.9
    s.nt_bolt.size_index = 7;  // M22
    s.nt_bolt.d = 22, s.nt_bolt.delta_d = 2;
    s.nt_bolt.area = 121 * M_PI, s.nt_bolt.area_s = 303;
    s.nt_bolt_print_flag = 0; // the shank in the shear plane
    s.nt_rows = 2, s.nt_edge_z = 35, s.nt_pitch_z[0] = 180;
    s.nt_cols = 2, s.nt_edge_x = 60, s.nt_pitch_x[0] = 80;
    g.no_ecc_y = 1;
    e.n_ed[HINGE_RIGHT] = 680e3;
    Doc_Capture doc;
    ASSERT_EQ(Run(doc.stream()), 0);
    const std::string t = doc.text();
    // 1 bolts: F_v,Rd = 0.6·1000·380.133/1.25 = 182.464 kN, 4·182.464 = 729.855 kN (U = 0.932, which
    //   governed while only the block between the rows was formed)
    EXPECT_TRUE(Contains(t, "N╬\\Rd,1╬r = N╬\\1,Ed╬r / max U╬\\i╬r = 729.9 kN\n")) << t;
    // 4 the edge strips: A_nt = 15·(35 - 12 + 35 - 12) = 690 mm², 360·690/1.25 = 198.72 kN;
    //   A_nv = 2·15·(60 + 80 - 1.5·24) = 3120 mm², 235·3120/√3 = 423.31 kN; V_eff = 622.03 kN
    //   (between the rows 15·(180-24) = 2340 mm²: 673.92 + 423.31 = 1097.23 kN; one side
    //   15·(23 + 156) = 2685 mm²: 773.28 + 211.65 = 984.93 kN)
    EXPECT_TRUE(Contains(t, "Anschlussblech mit Zug und Schub (Blockversagen, Randstreifen)")) << t;
    EXPECT_TRUE(Contains(t, "Zug: A╬\\nt╬r = t╬\\p╬r╬/.╬rh╬\\net╬r = 6.90 cm²,  h╬\\net╬r = 46.0 mm\n")) << t;
    EXPECT_TRUE(
        Contains(t, "Schub: A╬\\nv╬r = 2╬/.╬rt╬\\p╬r╬/.╬rb╬\\net╬r = 31.20 cm²,  b╬\\net╬r = 104.0 mm\n"))
        << t;
    EXPECT_TRUE(Contains(t, "N╬\\Rd,4╬r = 622.0 kN\n")) << t;
    // the other plate tears out the same strips: its shear planes run 200 - 60 - 1.5·24 = 104 mm
    EXPECT_TRUE(Contains(t, "N╬\\Rd,7╬r = 622.0 kN\n")) << t;
    EXPECT_NEAR(s.cap_n_rd, 622030.0, 10.0);
    EXPECT_TRUE(Contains(t, "Normalkrafttragfähigkeit: min N╬\\Rd,p╬r = N╬\\Rd,4╬r╬H = 622.0 kN\n")) << t;
    // U = 680/622.03 = 1.093: the connection does not carry the load
    EXPECT_NEAR(680e3 / s.cap_n_rd, 1.0932, 1e-4);
}

TEST_F(HingeFinPlate, ZeroResistanceFailsTheSide)
{
    // gamma_M0 = 0 leaves the block tearing at 0 kN: the side has no resistance then, and the
    // 0 may not drop out of the minimum to let the other checks pass
    g.gamma.gamma_M0 = 0;
    e.n_ed[HINGE_RIGHT] = 150e3;
    Doc_Capture doc;
    ASSERT_EQ(Run(doc.stream()), 0);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "N╬\\Rd,4╬r = 0.0 kN\n")) << t;
    EXPECT_LT(s.cap_n_rd, 0.0);
    const size_t min_line = t.find("Normalkrafttragfähigkeit: min N╬\\Rd,p╬r = N╬\\Rd,4╬r╬H = 0.0 kN  ");
    ASSERT_NE(min_line, std::string::npos) << t;
    EXPECT_NE(t.find("nicht ok !!", min_line), std::string::npos) << t;
}

TEST_F(HingeFinPlate, ChecksOfLegsAHollowBeamLacksDoNotFailIt)
{
    // a fin plate on a hollow secondary beam under the ECCS method: the element's gross and net
    // shear count its legs, and there are none (0 kN each); those entries do not apply and may not
    // fail the side as a computed resistance of 0 would
    s.nt_section.type = XSECT_RHS;
    g.method = 1;
    e.vz_ed[HINGE_RIGHT] = 50e3;
    Doc_Capture doc;
    ASSERT_EQ(Run(doc.stream()), 0);
    EXPECT_TRUE(Contains(doc.text(), "V╬\\Rd,1╬r = 0.0 kN\n")) << doc.text();
    EXPECT_GT(s.cap_v_rd, 0.0);
}

TEST_F(HingeFinPlate, CompressionUsesTheGrossPlate)
{
    // N = -150 kN: N_c,Rd = 300·20·235/1.0 = 1410.0 kN, no block tearing; the bolts
    // still govern with 188.16 kN, reported as "Drucktragfähigkeit"
    e.n_ed[HINGE_RIGHT] = -150e3;
    Doc_Capture doc;
    ASSERT_EQ(Run(doc.stream()), 0);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "Anschlussblech mit Druck")) << t;
    EXPECT_FALSE(Contains(t, "Blockversagen")) << t;
    EXPECT_TRUE(Contains(t, "Drucktragfähigkeit: min N╬\\Rd,p╬r")) << t;
    EXPECT_TRUE(Contains(t, "N╬\\Rd,3╬r = 1410.0 kN\n")) << t;
    EXPECT_NEAR(s.cap_n_rd, 188160.0, 1.0);
}

TEST_F(HingeFinPlate, ShearOnOneColumnOfTwoBolts)
{
    // one column at 40 mm, rows at 100 and 200 mm, fin plate 80 long; V = 100 kN acts at
    // y_V = 80 + 10 = 90 mm: M = 100e3·(90 - 40) = 5e6 Nmm, I_p = 2·50² = 5000 mm²,
    // T_z = 50 kN, T_y = ∓5e6/5000·50 = ∓50 kN, T = 70.71 kN per bolt
    s.nt_rows = 2, s.nt_edge_z = 100, s.nt_pitch_z[0] = 100;
    s.nt_cols = 1, s.fin_plate.l = 80;
    s.lever_nt = 90;
    e.vz_ed[HINGE_RIGHT] = 100e3;
    Doc_Capture doc;
    ASSERT_EQ(Run(doc.stream()), 0);
    const std::string t = doc.text();
    // 1 bolts: V_Rd = 100·94.08/70.71 = 133.05 kN
    EXPECT_TRUE(Contains(t, "V╬\\Rd,1╬r = V╬\\1,Ed╬r / max U╬\\i╬r = 133.0 kN\n")) << t;
    // 2 bearing: vertically e1 = p1 = 100, e2 = 40: alpha_b = 1, k1 = 2.5, F_b = 288.0 kN;
    //   horizontally one bolt along y: e1 = 40, k1·alpha_b = 2.5·0.606 = 1.52 limited to 1.5 in a
    //   single lap with one bolt row (EN 1993-1-8 3.6.1(10)): F_b = 1.5·360·20·20/1.25 = 172.8 kN,
    //   U = max(50/288, 50/172.8) = 0.2894, V_Rd = 100/0.2894 = 345.6 kN
    EXPECT_TRUE(Contains(t, "V╬\\Rd,2╬r = V╬\\1,Ed╬r / max U╬\\i╬r = 345.6 kN\n")) << t;
    // 3 block tearing (eccentric): A_nt = 20·(40-11) = 580 mm², A_nv = 20·(100-11+100-22) = 3340 mm²,
    //   V_eff = 0.5·360·580/1.25 + 235·3340/√3 = 83.52 + 453.16 = 536.7 kN
    EXPECT_TRUE(Contains(t, "V╬\\Rd,3╬r = 536.7 kN\n")) << t;
    // 4 bending and shear next to the weld, b'' = 90 - 10 = 80 mm, e_y = 20 mm:
    //   V = 235/((80/300000)² + 3·(20/40000)²)^1/2 = 259.34 kN < A'·f_y/√3 = 4000·235/√3 = 542.71 kN
    EXPECT_TRUE(Contains(t, "V╬\\Rd,4╬r = min(259.34,542.71) = 259.3 kN\n")) << t;
    // 5 bearing of the wider plate as 2, 6 its block tearing as 3
    EXPECT_TRUE(Contains(t, "V╬\\Rd,5╬r = V╬\\1,Ed╬r / max U╬\\i╬r = 345.6 kN\n")) << t;
    EXPECT_TRUE(Contains(t, "V╬\\Rd,6╬r = 536.7 kN\n")) << t;
    EXPECT_NEAR(s.cap_v_rd, 133049.2, 0.5);
    EXPECT_EQ(s.cap_n_rd, 0.0);
    // U_v of the side is the bolts' 70.71/94.08 = 0.752
    EXPECT_NEAR(e.u_shear[HINGE_RIGHT], 70.7107 / 94.08, 1e-4);
}

TEST_F(HingeFinPlate, ShearAndTensionScaleTheShearResults)
{
    // with shear present the bolt and bearing resistances to N are the shear
    // results at the same utilisation: N_Rd = N_Ed / (V_Ed / V_Rd)
    s.nt_rows = 2, s.nt_edge_z = 100, s.nt_pitch_z[0] = 100;
    s.nt_cols = 1, s.fin_plate.l = 80;
    s.lever_nt = 90;
    e.vz_ed[HINGE_RIGHT] = 100e3;
    e.n_ed[HINGE_RIGHT] = 50e3;
    Doc_Capture doc;
    ASSERT_EQ(Run(doc.stream()), 0);
    EXPECT_TRUE(Contains(doc.text(), "Berechnung der Abschertragfähigkeit s. Querkrafttragfähigkeit"))
        << doc.text();
    EXPECT_GT(s.cap_n_rd, 0.0);
}

// ECCS fin plates must fail ductilely: the governing mode may not be the bolts.
TEST_F(HingeFinPlate, EccsWeakBoltsLeaveNoPlasticRedistribution)
{
    g.method = 1;
    s.nt_rows = 2, s.nt_edge_z = 100, s.nt_pitch_z[0] = 100;
    s.nt_cols = 1, s.fin_plate.l = 80;
    s.nt_bolt.class_index = 0; // 4.6 against a 20 mm plate: the bolts govern
    e.vz_ed[HINGE_RIGHT] = 50e3;
    Doc_Capture doc;
    EXPECT_EQ(Run(doc.stream()), 1);
    EXPECT_EQ(s.cap_v_rd, -1.0);
    EXPECT_EQ(e.result_flags & 1, 1);
    EXPECT_EQ(e.u_shear[HINGE_RIGHT], 0.0);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "V╬\\Rd,p╬r = V╬\\Rd,1╬r = ")) << t;
    EXPECT_TRUE(Contains(t, "Plastische Umlagerungsfähigkeit nicht gewährleistet !!")) << t;
    // Condition C compares two resistances: V_Rd,1 is a force in kN like the minimum beside it.
    const size_t c_line = t.find(" min(V╬\\Rd,2╬r, V╬\\Rd,8╬r) = ");
    ASSERT_NE(c_line, std::string::npos) << t;
    const size_t c_start = t.rfind("V╬\\Rd,1╬r = ", c_line);
    ASSERT_NE(c_start, std::string::npos) << t;
    EXPECT_NE(t.substr(c_start, c_line - c_start).find(" kN "), std::string::npos) << t.substr(c_start, 80);

    // reported only: the capacity stays as computed
    g.eccs_checks_info_only = 1;
    Hinge_Result_Tab fresh{};
    fresh.vz_ed[HINGE_RIGHT] = 50e3;
    e = fresh;
    EXPECT_EQ(Run(), 0);
    EXPECT_GT(s.cap_v_rd, 0.0);
    EXPECT_EQ(e.result_flags & 1, 0);
}

TEST_F(HingeFinPlate, EccsThinPlateBearingGovernsAndRedistributes)
{
    g.method = 1;
    s.nt_rows = 2, s.nt_edge_z = 100, s.nt_pitch_z[0] = 100;
    s.nt_cols = 1, s.fin_plate.l = 80;
    s.fin_plate.t = 8; // 8 mm plate, 10.9 bolts: bearing of the plate governs
    s.nt_bolt.class_index = 6;
    e.vz_ed[HINGE_RIGHT] = 50e3;
    Doc_Capture doc;
    EXPECT_EQ(Run(doc.stream(), 2), 0);
    EXPECT_GT(s.cap_v_rd, 0.0);
    EXPECT_EQ(e.result_flags & 1, 0);
    EXPECT_FALSE(Contains(doc.text(), "nicht gewährleistet")) << doc.text();
}

TEST_F(HingeFinPlate, TransverseForceLoadsTheBoltsInTension)
{
    // as above, plus V_y = 20 kN across the plate: the bolts in tension
    // F_t,Rd = 0.9·800·245/1.25 = 141.12 kN (punching through 20 mm is larger),
    // U_t = 20/(2·141.12) = 0.0709; with the shear U_v = 70.71/94.08 = 0.7516:
    // U_vt = 0.7516 + 0.0709/1.4 = 0.8022 (EN 1993-1-8 Table 3.4), V_Rd,1 = 100/0.8022 = 124.7 kN
    s.nt_rows = 2, s.nt_edge_z = 100, s.nt_pitch_z[0] = 100;
    s.nt_cols = 1, s.fin_plate.l = 80;
    s.lever_nt = 90;
    e.vz_ed[HINGE_RIGHT] = 100e3;
    e.vy_ed[HINGE_RIGHT] = 20e3;
    Doc_Capture doc;
    ASSERT_EQ(Run(doc.stream()), 0);
    const std::string t = doc.text();
    EXPECT_NEAR(e.u_normal[HINGE_RIGHT], 20.0 / 282.24, 1e-4);
    EXPECT_NEAR(e.u_interaction[HINGE_RIGHT], 70.7107 / 94.08 + 20.0 / 282.24 / 1.4, 2e-4);
    EXPECT_TRUE(Contains(t, "V╬\\Rd,1╬r = V╬\\1,Ed╬r / U╬\\vt╬r = 124.7 kN\n")) << t;
}

TEST_F(HingeFinPlate, BothSidesThroughTheConnectionCheck)
{
    // the same fin plate on both sides of the support: each side gets its own
    // section and its own utilisation, 150/188.16 = 0.797 on the right and
    // 94.08/188.16 = 0.500 on the left
    g.side[HINGE_LEFT] = s;
    Hinge_Rec &h = hinge_work_rec;
    Hinge_Reset(&h);
    h.geom = g;
    h.checks_active = 1;
    Hinge_Result_Tab r{};
    r.n_ed[HINGE_RIGHT] = 150e3;
    r.n_ed[HINGE_LEFT] = 94.08e3;
    Doc_Capture doc;
    EXPECT_EQ(Hinge_Check_Connection(&r, doc.stream(), 1), 0);
    EXPECT_NEAR(r.u_conn[HINGE_RIGHT], 150.0 / 188.16, 1e-3);
    EXPECT_NEAR(r.u_conn[HINGE_LEFT], 0.5, 1e-3);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "Anschluss links")) << t;
    EXPECT_TRUE(Contains(t, "Anschluss rechts")) << t;
    Hinge_Free(&h);
}

TEST_F(HingeFinPlate, NoNormalForceNoCapacity)
{
    e.n_ed[HINGE_RIGHT] = 0.005;
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(s.cap_n_rd, 0.0);
}

TEST_F(HingeFinPlate, SilentRunGivesTheSameCapacity)
{
    e.n_ed[HINGE_RIGHT] = 150e3;
    Doc_Capture doc;
    ASSERT_EQ(Run(doc.stream()), 0);
    const double printed = s.cap_n_rd;
    Hinge_Result_Tab fresh{};
    fresh.n_ed[HINGE_RIGHT] = 150e3;
    e = fresh;
    ASSERT_EQ(Run(nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(s.cap_n_rd, printed);
}

// The side keeps its governing resistance as the report heads it, with its
// number in the report's list, printed, or silent while the diagnostics are
// collected, so that the window names it; a silent run for no one keeps the
// number only. The bolts in tension (N_Rd,1 = 188.16 kN, as in
// TensionOneRowTwoColumns), with a third column (p = 70 mm, the plate 220
// long) the fin plate's bending, N_Rd,5 = 235 / (1/6000 + 20/20000) =
// 201.43 kN, below the bolts' 3 x 94.08 = 282.24 kN, the plate's bearing
// 3 x 174.55 = 523.6 kN (its end bolts), its tension 1410.0 kN and block
// tearing 800.64 + 235 x 20 x (29 + 48 + 48) / √3 = 1139.8 kN (the beam's
// bending N_Rd,9 is the same 201.43 kN: the first governs), and the bolts in
// shear (V_Rd,1 = 133.05 kN, as in ShearOnOneColumnOfTwoBolts).
TEST_F(HingeFinPlate, TheSideNamesItsGoverningResistanceAsTheReportHeadsIt)
{
    const auto expect_both = [&](const char *what, double rd, const char *name, int index, bool shear) {
        SCOPED_TRACE(what);
        const Hinge_Result_Tab loads = e;
        for (int run : {0, 1, 2}) { // printed, silent for the diagnostics, silent
            const bool printed = run == 0;
            e = loads;
            Doc_Capture doc;
            Diag_List list;
            {
                Diag_Scope scope(run == 1 ? &list : nullptr);
                ASSERT_EQ(printed ? Run(doc.stream()) : Run(nullptr, 0), 0);
            }
            EXPECT_NEAR(shear ? s.cap_v_rd : s.cap_n_rd, rd, 10.0);
            EXPECT_STREQ(shear ? s.cap_v_name : s.cap_n_name, run == 2 ? "" : name) << run;
            EXPECT_EQ(shear ? s.cap_v_index : s.cap_n_index, index);
            if (printed) {
                const std::string min =
                    std::string(shear ? "V" : "N") + "╬\\Rd," + std::to_string(index) + "╬r╬H";
                EXPECT_TRUE(Contains(doc.text(), min)) << doc.text();
            }
        }
    };
    e.n_ed[HINGE_RIGHT] = 150e3;
    expect_both("bolts in tension", 188160.0, "Schrauben mit Abscheren", 1, false);
    s.nt_cols = 3, s.nt_pitch_x[1] = 70, s.fin_plate.l = 220;
    expect_both("the plate's bending", 201428.6, "Anschlussblech mit Biegung", 5, false);
    s.nt_rows = 2, s.nt_edge_z = 100, s.nt_pitch_z[0] = 100;
    s.nt_cols = 1, s.fin_plate.l = 80;
    s.lever_nt = 90;
    e = Hinge_Result_Tab{};
    e.vz_ed[HINGE_RIGHT] = 100e3;
    expect_both("bolts in shear", 133049.2, "Schrauben mit Abscheren", 1, true);
    // A side without a normal force names none.
    EXPECT_STREQ(s.cap_n_name, "");
    EXPECT_EQ(s.cap_n_index, 0);
}

TEST_F(HingeFinPlate, SideLoadCaseHandsTheCapacityOn)
{
    e.n_ed[HINGE_RIGHT] = 150e3;
    ASSERT_EQ(Hinge_Calc_Side_Load_Case(&g, &e, HINGE_RIGHT, nullptr, 0, 0, 0), 0);
    EXPECT_NEAR(e.case_min_n_rd[HINGE_RIGHT], 188160.0, 1.0);
    EXPECT_DOUBLE_EQ(e.n_ed[HINGE_RIGHT], 150e3);
}

// A fin plate 200 high on the 300 mm flat beam, at its top or at its bottom:
// N on the beam's axis (z_s = 150) lies e_z = 150 - overhang - 100 = ±50 mm
// from the plate's middle, and its moment N·e_z loads both plates alike on
// either side. Fin plate (one plate, e_y = 20): A = 4000 mm²,
// W_y = 20·200²/6 = 133333 mm³, W_z = 20²·200/6 = 13333 mm³,
// N_Rd,5 = 235 / (1/4000 + 50/133333 + 20/13333) = 235 / 0.002125 = 110.59 kN;
// the beam 300 x 20: A = 6000 mm², W_y = 20·300²/6 = 300000 mm³,
// W_z = 20²·300/6 = 20000 mm³, N_Rd,9 = 235 / (1/6000 + 50/300000 + 20/20000)
// = 235 / 0.00133333 = 176.25 kN. (Taking e_z = -50 with its sign would give
// 170.91 and 235.00 kN, more than the plates carry without it.)
TEST_F(HingeFinPlate, EccentricityAboveOrBelowBendsThePlatesAlike)
{
    for (double overhang : {0.0, 100.0}) {
        SCOPED_TRACE(overhang);
        s.fin_plate.b = 200;
        s.overhang_top = overhang;
        s.nt_edge_z = 100;
        e = Hinge_Result_Tab{};
        e.n_ed[HINGE_RIGHT] = 100e3;
        Doc_Capture doc;
        ASSERT_EQ(Run(doc.stream()), 0);
        const std::string t = doc.text();
        const std::string formula = "N╬\\Rd╬r = f╬\\y╬r/└╬\\M0╬r / (1/A+e╬\\z╬r/W╬\\y╬r+e╬\\y╬r/W╬\\z╬r) = ";
        EXPECT_TRUE(Contains(t, formula + "110.59 kN\n")) << t;
        EXPECT_TRUE(Contains(t, "W╬\\y╬r = 133.33 cm·,  e╬\\z╬r = 50.0 mm,  W╬\\z╬r = 13.33 cm·")) << t;
        EXPECT_TRUE(Contains(t, "N╬\\Rd,5╬r = 110.6 kN\n")) << t;
        EXPECT_TRUE(Contains(t, formula + "176.25 kN\n")) << t;
        EXPECT_TRUE(Contains(t, "W╬\\y╬r = 300.00 cm·,  e╬\\z╬r = 50.0 mm,  W╬\\z╬r = 20.00 cm·")) << t;
    }
}

// The set-up of a calculation holds every resistance of a side that no force
// changes, and each case reads it. The fin plate 10 mm with the eccentricity
// neglected, two M20 8.8 bolts in one row (e = 40, p = 70, d_0 = 22):
// F_v,Rd = 0.6·800·245/1.25 = 94.08 kN, under the ECCS method in the normal
// phase with gamma_Mu = 1.1: 0.6·800·245/1.1 = 106.91 kN. Bearing of the
// plate under a horizontal force, each bolt: alpha_b = min(40/66, 70/66 - 1/4,
// 800/360, 1) = 0.6061, k1 = min(2.8·150/22 - 1.7, 2.5) = 2.5, F_b,Rd =
// 2.5·0.6061·360·20·10/1.25 = 87.27 kN, so N_Rd,2 = 2·87.27 = 174.55 kN governs
// tension and compression (bolts 2·94.08 = 188.16 kN); under the ECCS method
// with gamma_Mu = 1.1: 2.5·0.6061·360·20·10/1.1 = 99.17 kN, N_Rd,2 = 198.35 kN
// (bolts 2·106.91 = 213.82 kN). The plate in tension
// min(300·10·235/1.0, 0.9·(300 - 22)·10·360/1.25) = min(705.0, 720.6) = 705.0
// kN, in compression 300·10·235/1.0 = 705.0 kN; the beam 300 x 20 in tension
// min(300·20·235/1.0, 0.9·278·20·360/1.25) = min(1410.0, 1441.2) = 1410.0 kN.
TEST_F(HingeFinPlate, TheSetUpHoldsTheSidesResistancesAndEveryCaseReadsThem)
{
    g.no_ecc_y = 1;
    s.fin_plate.t = 10;
    struct Variant {
        const char *what;
        double n;
        int method;
        double f_v_normal, f_b, n_rd;
        const char *printed_f_b;
    };
    const Variant variants[] = {
        {"tension", 150e3, 0, 94080.0, 87272.7, 174545.5, "= 87.27 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 10.0 mm"},
        {"compression", -150e3, 0, 94080.0, 87272.7, 174545.5,
         "= 87.27 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 10.0 mm"},
        {"tension under the ECCS method", 150e3, 1, 106909.1, 99173.6, 198347.1,
         "= 99.17 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 10.0 mm"},
    };
    for (const Variant &v : variants) {
        SCOPED_TRACE(v.what);
        g.method = v.method;
        Hinge_Case_Setup_Rec setup;
        Hinge_Setup_Cases(&g, 2, 1, 0, &setup);
        const Hinge_Case_Setup_Rec::Side &t = setup.side[HINGE_RIGHT];
        ASSERT_EQ(t.bolts, 2);
        EXPECT_TRUE(setup.side[HINGE_LEFT].f_b.empty());
        EXPECT_NEAR(t.f_v[0].value, 94080.0, 0.1);
        EXPECT_NEAR(t.f_v[1].value, v.f_v_normal, 0.1);
        // The normal phase's bearing of the element (the third check), each bolt horizontally.
        ASSERT_EQ(t.f_b.size(), 16u);
        for (int k = 0; k < 2; ++k) {
            const Hinge_Setup_Value &f = t.f_b[(2 * 2 + k) * 2 + 1];
            EXPECT_NEAR(f.value, v.f_b, 0.1) << k;
            EXPECT_FALSE(f.error);
            EXPECT_TRUE(f.records.empty());
        }
        EXPECT_NEAR(t.plate[HINGE_ELEMENT_TENSION].value, 705000.0, 0.1);
        EXPECT_NEAR(t.plate[HINGE_ELEMENT_COMPRESSION].value, 705000.0, 0.1);
        EXPECT_TRUE(t.plate[HINGE_ELEMENT_COMPRESSION].entry);
        EXPECT_NEAR(t.plate[HINGE_WEB_TENSION].value, 1410000.0, 0.1);
        EXPECT_TRUE(t.element_block.formed);
        // A silent case and a printing one take the same resistance from it.
        for (const bool print : {false, true}) {
            SCOPED_TRACE(print);
            e = Hinge_Result_Tab{};
            e.n_ed[HINGE_RIGHT] = v.n;
            Doc_Capture doc;
            ASSERT_EQ(Hinge_Calc_Connection_Capacity(&g, &e, HINGE_RIGHT, print ? doc.stream() : nullptr, 2,
                                                     1, 0, &setup),
                      0);
            EXPECT_NEAR(s.cap_n_rd, v.n_rd, 1.0);
            if (print) {
                EXPECT_TRUE(Contains(doc.text(), v.printed_f_b)) << doc.text();
            }
        }
    }
}

// A step of the set-up that fails keeps its failure and what it filed for the
// window: the case that reads it fails and files it, a case that does not read
// it fails nothing and files nothing. Without gamma_M2 every bearing and bolt
// shear fails its data check (which files no record); a fin plate 300 mm thick
// has no strengths for its thickness, so its bearing fails with a record
// while the beam's web bears.
TEST_F(HingeFinPlate, AFailedStepIsFiledByTheCaseThatReadsIt)
{
    struct Variant {
        const char *what;
        double gamma_M2, t;
        bool files;
    };
    const Variant variants[] = {{"no gamma_M2", 0.0, 10, false},
                                {"a plate too thick for its grade", 1.25, 300, true}};
    for (const Variant &v : variants) {
        SCOPED_TRACE(v.what);
        g.gamma.gamma_M2 = v.gamma_M2;
        s.fin_plate.t = v.t;
        Hinge_Case_Setup_Rec setup;
        Hinge_Setup_Cases(&g, 2, 1, 0, &setup);
        const Hinge_Case_Setup_Rec::Side &t = setup.side[HINGE_RIGHT];
        ASSERT_EQ(t.f_b.size(), 16u);
        // The element's bearing in the normal phase (the third check) fails with records.
        const Hinge_Setup_Value &element = t.f_b[(2 * 2 + 0) * 2 + 1];
        EXPECT_TRUE(element.error);
        EXPECT_EQ(element.records.empty(), !v.files);
        // The web's (the fourth check) stands where only the plate fails.
        EXPECT_EQ(t.f_b[(3 * 2 + 0) * 2 + 1].error, v.gamma_M2 == 0.0);
        auto run = [&](double n) {
            e = Hinge_Result_Tab{};
            e.n_ed[HINGE_RIGHT] = n;
            Diag_List list;
            int result;
            {
                Diag_Scope scope(&list);
                result = Hinge_Calc_Connection_Capacity(&g, &e, HINGE_RIGHT, nullptr, 2, 1, 0, &setup);
            }
            return std::make_pair(result, list.records);
        };
        const auto loaded = run(150e3);
        EXPECT_EQ(loaded.first, 1);
        if (v.files) {
            ASSERT_FALSE(loaded.second.empty());
            const std::string &filed = element.records.front().text;
            EXPECT_TRUE(std::any_of(loaded.second.begin(), loaded.second.end(), [&](const Diag_Rec &r) {
                return r.text == filed;
            })) << filed;
        }
        const auto unloaded = run(0.0);
        EXPECT_EQ(unloaded.first, 0);
        EXPECT_TRUE(unloaded.second.empty());
    }
}

} // namespace
