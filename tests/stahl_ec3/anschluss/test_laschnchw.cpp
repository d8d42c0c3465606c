// Verification of the cover-plate splice of two flat bars against hand
// calculations (EN 1993-1-8 Table 3.4, EN 1993-1-1 6.2.3 and 6.2.6).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "output/olimark.h"
#include "splice_fixture.h"
#include "stahl_ec3/anschluss/input/datencheck.h"
#include "stahl_ec3/anschluss/splice/laschnchw.h"
#include "stahl_ec3/check_complete.h"
#include "testutil.h"

using testutil::Contains;
using testutil::Count;

namespace {

struct SpliceVerify : splice_test::Splice_Test<splice_test::Fill_Splice> {
    // Axial force N in kN (tension positive) in both force blocks, EC 3 signs.
    int Run(double N_kN, FILE *out = nullptr)
    {
        EXPECT_EQ(Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0), 0);
        r = Joint_Result_Rec{};
        r.sides[0].n_d = r.sides[1].n_d = -N_kN * 1000.0;
        return Splice_Verify(&joint, 0, &r, out, 0);
    }
};

} // namespace

namespace {

// One call of the cut section's stresses: the section (0 the beam, 1 one web
// plate), N in kN, M in kNm, and the stresses expected at the web's ends
// (the larger in magnitude), at the top and at the bottom flange (N/mm²),
// with texts of the detailed report with its points.
struct Cut_Case {
    const char *what;
    int plates;
    double N, M;
    double sigma_web, sigma_top, sigma_bottom;
    std::vector<std::string> present, absent;
};

void Expect_Cut_Stresses(Joint_Geom_Rec &g, const Cut_Case &c)
{
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0), 0);
    const Xsect_Rec before = g.side[0].section;
    Splice_Cut_Stress_Rec cut{};
    testutil::Doc_Capture doc;
    EXPECT_EQ(Splice_Calc_Cut_Stresses(&g, 0, &cut, c.N * 1e3, c.M * 1e6, c.plates, doc.stream(), 2, 1), 0);
    EXPECT_NEAR(c.sigma_web, cut.sigma_web, 0.01);
    EXPECT_NEAR(c.sigma_top, cut.sigma_top_flange, 0.01);
    EXPECT_NEAR(c.sigma_bottom, cut.sigma_bottom_flange, 0.01);
    const std::string text = doc.text();
    for (const std::string &t : c.present) EXPECT_TRUE(Contains(text, t)) << t << "\n" << text;
    for (const std::string &t : c.absent) EXPECT_FALSE(Contains(text, t)) << t;
    // The beam's own section keeps its gross values.
    EXPECT_EQ(before.A, g.side[0].section.A);
    EXPECT_EQ(before.z_s, g.side[0].section.z_s);
    EXPECT_EQ(before.I_y, g.side[0].section.I_y);
}

} // namespace

// The splice of the fixture under N = 300 kN tension, S235 (f_y 235, f_u 360),
// gamma_M0 1.0, gamma_M2 1.25, M20 8.8 (d0 22, A_s 245, f_ub 800), thread
// in the shear planes; 2 rows x 2 bolts, e1 40, p1 70, e2 50, p2 100,
// e11 50, e22 50; bars 200 x 20, plates 2 x 200 x 12.
TEST_F(SpliceVerify, TensionAgainstHandCalculation)
{
    testutil::Doc_Capture doc;
    EXPECT_EQ(Run(300.0, doc.stream()), 0);
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        const Splice_Part_Result_Rec &w = r.sides[side].web;
        // Bar at the cut: A_net = (200 - 2*22)*20 = 3120 mm^2,
        // sigma = 300000/3120 = 96.154 N/mm^2 <= f_y/gamma_M0 = 235.
        EXPECT_NEAR(w.u_stresses, 96.154 / 235.0, 1e-4);
        // Plates, 6.2.3: N_pl = 2400*235 = 564 kN, N_u = 0.9*(200-44)*12*360/1.25
        // = 485.22 kN, two plates 970.44 kN -> 0.3091. Bar: N_pl = 4000*235 =
        // 940 kN, N_u = 0.9*3120*360/1.25 = 808.70 kN -> 300/808.70 = 0.3710.
        // Each is kept with its own part, so that the verdict can name it.
        EXPECT_NEAR(w.u_outer_plates, 300.0 / 970.44, 1e-4);
        EXPECT_NEAR(w.u_beam_web, 300.0 / 808.70, 1e-4);
        // Double shear, Table 3.4: F_v,Rd = 2*0.6*800*245/1.25 = 188.16 kN;
        // F_Ed = 300/4 = 75 kN -> 0.3986 (L_j = 70 mm < 15 d: no reduction).
        // Plastic shear over the plate height (6.2.6) 150 kN / 542.71 kN is less.
        EXPECT_NEAR(w.u_bolt_shear, 75.0 / 188.16, 1e-4);
        // Bearing, k1 = min(2.8*50/22 - 1.7, 1.4*100/22 - 1.7, 2.5) = 2.5.
        // Outer row of the plates: alpha_b = 40/66, 2 plates:
        // 2*2.5*(40/66)*360*20*12/1.25 = 209.45 kN; it is smaller than the bar
        // at that row (alpha_b = 70/66 - 1/4: 233.45 kN) -> 75/209.45.
        EXPECT_NEAR(w.u_bolt_bearing, 75.0 / 209.45, 1e-4);
        EXPECT_NEAR(r.sides[side].u_splice_l, 96.154 / 235.0, 1e-4);
    }
    EXPECT_NEAR(r.u_case, 96.154 / 235.0, 1e-4);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "F╬\\v,Rd╬r = 188.16 kN")) << text;
    EXPECT_TRUE(Contains(text, "min V╬\\Rd╬r = min(542.71, 2╬/.╬r325.63) = 542.71 kN")) << text;
}

// What the report names so that each minimum can be followed: the note that
// both equal sides follow, each bearing resistance by ply and direction, the
// part of each shear resistance. The bolt that governs bearing is bolt 3, the
// row at the plates' end (see above). Horizontal: bar alpha_b = 70/66 - 1/4,
// 2.5*0.8106*360*20*20/1.25 = 233.45 kN; one plate alpha_b = 40/66,
// 2.5*0.6061*360*20*12/1.25 = 104.73 kN. Vertical (e1 = e2 = 50, p1 = 100):
// alpha_b = 50/66, k1 = 2.5 (1.4*70/22 - 1.7 = 2.75): bar 218.18 kN, one
// plate 130.91 kN. Shear: bar 200*20*235/sqrt(3) = 542.71, one plate 325.63 kN.
TEST_F(SpliceVerify, TheReportNamesWhatEachMinimumIsTakenOf)
{
    testutil::Doc_Capture doc;
    EXPECT_EQ(Run(300.0, doc.stream()), 0);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "Beide Trägerseiten sind gleich ausgebildet; beide werden gezeigt.\n"))
        << text;
    EXPECT_FALSE(Contains(text, "nur eine Trägerseite")) << text;
    for (const char *line :
         {"\nTräger\nhorizontal: ╬tLochleibungstragfähigkeit F╬\\b,Rd╬r = 233.45 kN\n"
          "vertikal: ╬tLochleibungstragfähigkeit F╬\\b,Rd╬r = 218.18 kN\n"
          "je Lasche\nhorizontal: ╬tLochleibungstragfähigkeit F╬\\b,Rd╬r = 104.73 kN\n"
          "vertikal: ╬tLochleibungstragfähigkeit F╬\\b,Rd╬r = 130.91 kN\n"
          "Minimale Lochleibungstragfähigkeit:  min F╬\\b,h,Rd╬r = min(233.45, 2╬/.╬r104.73) = "
          "209.45 kN,  min F╬\\b,v,Rd╬r = min(218.18, 2╬/.╬r130.91) = 218.18 kN\n"
          "Nachweis: ╬tF╬\\Ed╬r = |T╬\\y,3╬r| = 75.00 kN  <  F╬\\b,Rd╬r = 209.45 kN",
          "Träger: ╬tSchubtragfähigkeit V╬\\Rd╬r", "je Lasche: ╬tSchubtragfähigkeit V╬\\Rd╬r"})
        EXPECT_EQ(Count(text, line), 2) << line << "\n" << text;
}

// S355 (f_y 355, f_u 490): the net section of the bar, 0.9*3120*490/1.25 =
// 1100.74 kN, is below A_net*f_y/gamma_M0 = 1107.6 kN, so the check of the
// net stress against f_y alone would be on the unsafe side.
TEST_F(SpliceVerify, NetSectionOfTheBarGovernsForS355)
{
    Matl_Rec s355{};
    Matl_Init(&s355);
    s355.grade = 2;
    Matl_Copy_For_Thickness(&s355, &g.side[0].section.matl, 20.0);
    Matl_Copy_For_Thickness(&s355, &g.side[1].section.matl, 20.0);
    Matl_Copy_For_Thickness(&s355, &g.plate_group[1].outer_plate.material, 12.0);
    Run(1100.0);
    const Splice_Part_Result_Rec &w = r.sides[1].web;
    EXPECT_NEAR(w.u_stresses, 1100.0 / 1107.6, 1e-4);
    EXPECT_NEAR(w.u_beam_web, 1100.0 / 1100.74, 1e-4);
}

// Six rows: L_j = 5*70 = 350 mm > 15 d = 300 mm, beta_Lf = 1 - (350 - 300)/
// (200*20) = 0.9875 (EN 1993-1-8 3.8): F_v,Rd = 0.9875*188.16 = 185.81 kN,
// F_Ed = 600/12 = 50 kN.
TEST_F(SpliceVerify, LongJointReducesTheShearResistance)
{
    Splice_Plate_Group_Rec &web = g.plate_group[1];
    web.bolts_left.rows = 6;
    web.outer_plate.l = 2 * (40 + 350 + 50) + 10;
    Splice_Copy_Bolt_Pattern(&web.bolts_left, &web.bolts_right);
    Joint_Derive_Values(&joint);
    testutil::Doc_Capture doc;
    Run(600.0, doc.stream());
    EXPECT_TRUE(
        Contains(doc.text(), "F╬\\Ed╬r = T╬\\1╬r = 50.00 kN  <  F╬\\v,Rd╬r = 185.81 kN  ê  U = 0.269"))
        << doc.text();
    // The plastic shear over the plate height governs the field:
    // V_Ed = 12*50/2 = 300 kN, V_pl,Rd = 200*20*235/sqrt(3) = 542.71 kN.
    EXPECT_NEAR(r.sides[1].web.u_bolt_shear, 300.0 / 542.71, 1e-4);
}

// The calculation pass forms the stresses of the bar, not the plates and bolts.
TEST_F(SpliceVerify, CalculationPassLeavesPlatesAndBoltsOpen)
{
    joint.report_pass = 0;
    Run(300.0);
    const Splice_Part_Result_Rec &w = r.sides[1].web;
    EXPECT_NEAR(w.u_stresses, 96.154 / 235.0, 1e-4);
    EXPECT_EQ(w.u_outer_plates, 0.0);
    EXPECT_EQ(w.u_bolt_shear, 0.0);
    EXPECT_EQ(w.u_bolt_bearing, 0.0);
}

TEST_F(SpliceVerify, WithoutPlatesNothingIsVerified)
{
    g.plate_group[1].has_outer_plates = 0;
    r = Joint_Result_Rec{};
    r.sides[0].n_d = r.sides[1].n_d = -300000.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Splice_Verify(&joint, 0, &r, doc.stream(), 0), 1);
    EXPECT_TRUE(Contains(doc.text(), "keine Laschen vorhanden  ê  kein Nachweis")) << doc.text();
    EXPECT_EQ(r.u_case, 0.0);
    EXPECT_EQ(r.sides[1].u_splice_l, 0.0);
}

// An overload just above 1 is not printed as passing: 1.0005 counts as 1,
// 1.002 fails. N = 1.002 * 3120 * 235 = 734.67 kN on the bar's net stress.
TEST_F(SpliceVerify, UtilisationJustAboveOneFails)
{
    testutil::Doc_Capture doc;
    Run(1.002 * 3120 * 0.235, doc.stream());
    EXPECT_NEAR(r.sides[1].web.u_stresses, 1.002, 1e-6);
    EXPECT_TRUE(Contains(doc.text(), "U╬\\╠x╬r = 1.002")) << doc.text();
    EXPECT_TRUE(Contains(doc.text(), "nicht ok")) << doc.text();
}

// Block tearing in tension (EN 1993-1-8 3.10.2, centric group):
// V_eff,Rd = f_u·A_nt/γ_M2 + f_y·A_nv/(√3·γ_M0), S235 (f_y 235, f_u 360),
// d0 = 22. A shear plane runs from the tension plane to the free end:
// l_v = e + (n1 - 1)·p1 - (n1 - 0.5)·d0. The cover plates tear out at their
// ends (e = e1, t = 2·t_p), the bar at its end at the joint (e = e11). A
// block carries the bolts it frees: the two edge strips of n bolt lines 2/n
// of the force, the central block and a block to one edge all of it. The
// block with the largest utilisation governs and is printed.
TEST_F(SpliceVerify, BlockTearingOfPlatesAndBarEnds)
{
    struct Case {
        const char *what;
        double b, t_p, e1, p1, e2, p2, l;
        int per_row;
        const char *plate_line, *bar_line; // governing pattern and its check
        const char *share_line;            // the force of the plates' block, or null for the whole
        double v_block, u_block;           // the plates' governing block: V_eff,Rd in kN, U
    };
    const Case cases[] = {
        // The fixture, 2 x 2, e1 40, p1 70, e2 50, p2 100, e11 50, 300 kN.
        // Plates (t 24, l_v = 40 + 70 - 33 = 77): central block l_nt = 100 - 22
        // = 78: 360·24·78/1.25 + 235·24·154/√3 = 539.14 + 501.46 = 1040.60 kN;
        // the edge strips (50 - 11)·2 = 78 give the same (two lines: the
        // strips hold both, all of N) and the one-sided block 360·24·117/1.25
        // + 235·24·77/√3 = 1059.44 kN. The first of equal ones governs,
        // U = 300/1040.60 = 0.288. Bar (t 20, l_v = 50 + 70 - 33 = 87):
        // central 449.28 + 472.16 = 921.44 kN, one-sided (l_nt = 50 + 100 -
        // 33 = 117) 673.92 + 236.08 = 910.00 kN governs: U = 300/910.00 = 0.330.
        {"fixture", 200.0, 12.0, 40.0, 70.0, 50.0, 100.0, 330.0, 2,
         "am Laschenende (Mittelblock)\nl╬\\nt╬r = 1╬/.╬r(100.0 - 22.0) = 78.0 mm,  l╬\\nv╬r = "
         "2╬/.╬r(40.0 + 1╬/.╬r70.0 - 1.5╬/.╬r22.0) = 154.0 mm,  t = 2╬/.╬r12.0 = 24.0 mm",
         "am Trägerende (Block zum oberen Rand)", nullptr, 1040.60, 300.0 / 1040.60},
        // A wide bar 230 x 20, plates 2 x 230 x 10 (l 290, e11 = 60), 2 x 3
        // bolts, e1 30, p1 50, e2 35, p2 80. Plates (t 20, l_v = 30 + 50 - 33
        // = 47): edge strips l_nt = 2·(35 - 11) = 48, l_nv = 94: 276.48 +
        // 235·20·94/√3 = 276.48 + 255.07 = 531.55 kN for 2/3 of the force,
        // 200 kN: U = 0.376 governs over the central block (l_nt = 2·58 =
        // 116) 668.16 + 255.07 = 923.23 kN, U = 0.325, and the block to one
        // edge (l_nt = 35 + 160 - 2.5·22 = 140) 806.40 + 127.54 = 933.94 kN,
        // U = 0.321. Bar (t 20, l_v = 60 + 50 - 33 = 77): central 668.16 +
        // 417.87 = 1086.03 kN (0.276), edge strips 276.48 + 417.87 = 694.35 kN
        // for 200 kN (0.288), the block to the upper edge 806.40 + 208.94 =
        // 1015.34 kN governs: U = 300/1015.34 = 0.295.
        {"edge strips", 230.0, 10.0, 30.0, 50.0, 35.0, 80.0, 290.0, 3,
         "am Laschenende (Randstreifen)\nl╬\\nt╬r = (35.0 - 22.0/2) + (35.0 - 22.0/2) = 48.0 mm",
         "am Trägerende (Block zum oberen Rand)",
         "Der Block trägt die Schrauben von 2 der 3 Schraubenreihen in Kraftrichtung:  F╬\\Ed,Block╬r = "
         "2/3╬/.╬rF╬\\Ed╬r = 200.00 kN\n",
         531.55, 200.0 / 531.55},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Splice_Plate_Group_Rec &web = g.plate_group[1];
        splice_test::Set_Flat_Bar(g.side[0].section, c.b, 20.0);
        splice_test::Set_Flat_Bar(g.side[1].section, c.b, 20.0);
        web.outer_plate.t = c.t_p;
        web.outer_plate.b = c.b;
        web.outer_plate.l = c.l;
        splice_test::Set_Pattern(web, 2, c.per_row, c.e1, c.p1, c.e2, c.p2);
        Joint_Derive_Values(&joint);
        testutil::Doc_Capture doc;
        EXPECT_EQ(Run(300.0, doc.stream()), 0);
        const std::string text = doc.text();
        EXPECT_TRUE(Contains(text, c.plate_line)) << text;
        EXPECT_TRUE(Contains(text, c.bar_line)) << text;
        const std::string check =
            Util_Format_Static("V╬\\eff,Rd╬r = %.2lf kN  ê  U = %.3lf", c.v_block, c.u_block);
        EXPECT_TRUE(Contains(text, check)) << check << "\n" << text;
        if (c.share_line) {
            EXPECT_TRUE(Contains(text, c.share_line)) << text;
            EXPECT_TRUE(Contains(text, "F╬\\Ed,Block╬r = 200.00 kN")) << text;
        } else {
            EXPECT_FALSE(Contains(text, "Ed,Block")) << text;
        }
        EXPECT_GE(std::max(r.sides[1].web.u_outer_plates, r.sides[1].web.u_beam_web), c.u_block - 1e-4);
        // The plates' governing block is found once before the cases, and a silent case checks
        // against the same block as the printed one.
        const auto setup = std::make_unique<Splice_Case_Setup_Rec>();
        Splice_Setup_Cases(&joint, setup.get());
        ASSERT_TRUE(setup->block[1][1].formed);
        EXPECT_NEAR(setup->block[1][1].block.V_eff, c.v_block * 1000.0, 10.0);
        const double printed = r.sides[1].web.u_outer_plates;
        EXPECT_EQ(Run(300.0), 0);
        EXPECT_EQ(r.sides[1].web.u_outer_plates, printed);
    }
    // In the second splice the plates' strips govern the plates and the bar
    // at 200/531.55 = 0.376, above the net sections 0.9·164·20·360/1.25 =
    // 850.18 kN, 0.353; the case is governed by the bar's net stress,
    // 300000/((230 - 66)·20) = 91.46 N/mm², 91.46/235 = 0.389, above
    // bearing at the plates' end 2·2.5·(30/66)·360·20·10/1.25 = 130.91 kN,
    // 50/130.91 = 0.382. Checked against the whole force, the strips'
    // 300/531.55 = 0.564 governed the case.
    EXPECT_NEAR(r.sides[1].web.u_outer_plates, 200.0 / 531.55, 1e-4);
    EXPECT_NEAR(r.u_case, 300000.0 / (164 * 20) / 235, 1e-3);

    // Compression tears no block.
    testutil::Doc_Capture doc;
    EXPECT_EQ(Run(-300.0, doc.stream()), 0);
    EXPECT_FALSE(Contains(doc.text(), "Blockversagen")) << doc.text();
    // Plates in compression: 2·230·10·235 = 1081.0 kN.
    EXPECT_NEAR(r.sides[1].web.u_outer_plates, 300.0 / 1081.0, 1e-4);
}

// A hole that cuts into the edge of the plates leaves the edge strips no
// resistance: the block check fails instead of dropping out of the minimum.
TEST_F(SpliceVerify, BlockWithAHoleInTheEdgeFails)
{
    Splice_Plate_Group_Rec &web = g.plate_group[1];
    // e2 = 10 < d0/2 = 11 mm; e22 = 200 - 10 - 100 = 90 mm. The spacing
    // check would refuse it: it is switched off.
    g.check_bolt_spacing = 0;
    splice_test::Set_Pattern(web, 2, 2, 40.0, 70.0, 10.0, 100.0);
    Joint_Derive_Values(&joint);
    testutil::Doc_Capture doc;
    EXPECT_EQ(Run(300.0, doc.stream()), 1);
    EXPECT_TRUE(Contains(doc.text(), "am Laschenende (Randstreifen)")) << doc.text();
    EXPECT_TRUE(Contains(doc.text(), "V╬\\eff,Rd╬r = 0")) << doc.text();
    // The reason: 10 - 22/2 = -1 mm between the hole and the edge.
    EXPECT_TRUE(
        Contains(doc.text(), "Ein Loch schneidet in den Rand oder in das Nachbarloch: Nettolänge -1.0 mm"))
        << doc.text();
    EXPECT_EQ(r.sides[1].web.u_outer_plates, -1.0);
    EXPECT_EQ(r.sides[1].u_splice_l, -1.0);
}

// The report shows the bolt that governs bearing. Cover plates 2 x 12 → 15,
// e1 27 and l = 309 (e11 = (309 - 10)/2 - 27 - 70 = 52.5), 300 kN on 2 x 2
// bolts: F_Ed = 75 kN. At the plates' end α_b = 27/66 = 0.409, k1 = 2.5:
// 2·2.5·0.409·360·20·15/1.25 = 2·88.36 = 176.73 kN, U = 0.424, above the
// bar's net stress 300000/3120/235 = 0.409. The row at the joint: the bar
// with α_b = 52.5/66, 2.5·0.795·360·20·20/1.25 = 229.09 kN, U = 0.327.
// At D = 2 every bolt is printed.
TEST_F(SpliceVerify, GoverningBoltInBearingIsPrinted)
{
    Splice_Plate_Group_Rec &web = g.plate_group[1];
    web.outer_plate.t = 15.0;
    web.outer_plate.l = 309.0;
    splice_test::Set_Pattern(web, 2, 2, 27.0, 70.0, 50.0, 100.0);
    Joint_Derive_Values(&joint);
    const char *outer = " = 75.00 kN  <  F╬\\b,Rd╬r = 176.73 kN  ê  U = 0.424";
    const char *joint_row = " = 75.00 kN  <  F╬\\b,Rd╬r = 229.09 kN  ê  U = 0.327";
    for (int D : {0, 1, 2}) {
        SCOPED_TRACE(D);
        joint.out_opts.results = D;
        testutil::Doc_Capture doc;
        EXPECT_EQ(Run(300.0, doc.stream()), 0);
        const std::string text = doc.text();
        EXPECT_TRUE(Contains(text, outer)) << text;
        EXPECT_EQ(Contains(text, joint_row), D >= 2) << text;
        EXPECT_EQ(Contains(text, "Schraube 4:"), D >= 2) << text;
        // Both bars are equal: their verdicts carry no side word.
        EXPECT_EQ(Count(text, "max U╬\\╬r = 0.424"), 2) << text;
        EXPECT_NEAR(r.sides[1].web.u_bolt_bearing, 75.0 / 176.73, 1e-4);
        EXPECT_NEAR(r.sides[1].u_splice_l, 75.0 / 176.73, 1e-4);
    }
}

namespace {

// An I-section splice: the welded section 300 x 200 x 15 / 10 (a = 5, S235)
// on both sides, each flange spliced by an outer plate 200 x 12 with one bolt
// each side of the web in 2 rows (e1 40, p1 70, e2 50; M20 8.8, thread in
// the shear plane), the web by the fixture's plates and bolts (2 x 12 x 200).
struct ISpliceVerify : SpliceVerify {
    void SetUp() override
    {
        SpliceVerify::SetUp();
        splice_test::Fill_I_Splice(joint);
    }
    // Inner plates 80 x 10 under each flange.
    void Add_Inner_Plates()
    {
        for (int k : {0, 2}) {
            g.plate_group[k].has_inner_plates = 1;
            g.plate_group[k].inner_plate.t = 10.0;
            g.plate_group[k].inner_plate.b = 80.0;
            g.plate_group[k].inner_plate.l = 330.0;
        }
        Joint_Derive_Values(&joint);
    }
};

} // namespace

// N = 600 kN tension. The load split by the profile's parts (flanges 15 x 200
// and the clear web 10 x 270 as lines): N_fo = N_fu = 600·3000/8700 =
// 206.90 kN. The cut section deducts the web's 2 holes (22 x 10) and the
// tension flanges' 2 holes each (22 x 15): A_net = 8700 - 440 - 2·660 =
// 6940 mm², sigma = 86.46 N/mm² against 235. The outer plate, 6.2.3:
// min(200·12·235 = 564, 0.9·(200 - 44)·12·360/1.25 = 485.22) kN. Four bolts
// per flange in single shear: F_v,Rd = 0.6·800·245/1.25 = 94.08 kN. Bearing
// of the outer row (Table 3.4, k1 = 2.5): the plate with alpha_b = 40/66,
// 2.5·(40/66)·360·20·12/1.25 = 104.73 kN, below the flange (t = 15).
TEST_F(ISpliceVerify, FlangePlatesCarryTheFlangeForces)
{
    testutil::Doc_Capture doc;
    EXPECT_EQ(Run(600.0, doc.stream()), 0);
    const std::string text = doc.text();
    const double N_f = 600e3 * 3000.0 / 8700.0;
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        const Joint_Result_Side_Rec &b = r.sides[side];
        for (const Splice_Part_Result_Rec *f : {&b.top_flange, &b.bottom_flange}) {
            EXPECT_NEAR(N_f, f->normal_force, 1.0);
            EXPECT_NEAR(600e3 / 6940.0 / 235.0, f->u_stresses, 1e-4);
            EXPECT_NEAR(N_f / 485.22e3, f->u_outer_plates, 1e-4);
            EXPECT_NEAR(N_f / 4 / 94.08e3, f->u_bolt_shear, 1e-4);
            EXPECT_NEAR(N_f / 4 / 104.73e3, f->u_bolt_bearing, 1e-4);
        }
        EXPECT_NEAR(600e3 * 2700.0 / 8700.0, b.web.normal_force, 1.0);
        // The flange bolts in shear govern the beam.
        EXPECT_NEAR(N_f / 4 / 94.08e3, b.u_splice_l, 1e-4);
    }
    EXPECT_TRUE(Contains(text, "Lastaufteilung (Profil) am Bruttoquerschnitt")) << text;
    EXPECT_TRUE(Contains(text, "Obergurt")) << text;
    EXPECT_FALSE(Contains(text, "Laschenstoß nur für")) << text;
}

// The cut section of the welded I-beam: the engine models a welded profile
// without root fillets, the flanges 200 x 15 in their mid-planes (z = 7.5
// and 292.5 mm) and the clear web 10 x 270 between them: A = 8700 mm², I_y
// = 2·(200·15³/12 + 3000·142.5²) + 10·270³/12 = 138.3525e6 mm⁴. Web holes
// 22 x 10 at z = 50 + e2 + k·100 (the plates' upper edge 50 mm below the
// top), flange holes 22 x 15, one in each half of a flange in tension. The
// web points lie below the corners (a·√2 = 7.07 mm): z = 22.07 and 277.93.
//   M = 100 kNm: the top flange is in compression and keeps its holes; web
//   holes at 100 and 200: A_net = 8700 - 660 - 440 = 7600 mm², z_n =
//   (1 304 999.9 - 660·292.5 - 220·300)/7600 = 137.625 mm, I_net =
//   122.6564e6 mm⁴; sigma = M·(z - z_n)/I_net: top -106.09, web ends
//   -94.21 and 114.39, bottom 126.27 N/mm².
//   N = 600 kN with the web holes moved up (e2 = 30: z = 80 and 180): every
//   hole counts, A_net = 8700 - 1320 - 440 = 6940 mm², z_n = 151.268 mm,
//   I_net = 110.2186e6 mm⁴, M = 600e3·(150 - 151.268) = -0.7608 kNm:
//   top 87.45, web ends 87.35 and 85.58, bottom 85.48 N/mm² (without that
//   moment 86.46 throughout).
TEST_F(ISpliceVerify, CutSectionOfTheProfileWithItsHoles)
{
    const std::string top = "Im Druckflansch oben brauchen Schraubenlöcher nicht berücksichtigt zu werden";
    Expect_Cut_Stresses(g, {"M",
                            0,
                            0.0,
                            100.0,
                            114.39,
                            -106.09,
                            126.27,
                            {top, "Querschnittswerte: A = 76.00 cm²,  z╬\\s╬r = 137.6 mm",
                             "Pkt.  3: ╬ty = 100.0 mm  ╬tz = 7.5 mm  ╬t╠╬\\x╬r = -106.09 N/mm²\n",
                             "Pkt.  6: ╬ty = -100.0 mm  ╬tz = 292.5 mm  ╬t╠╬\\x╬r = 126.27 N/mm²\n"},
                            {"Pkt.  7"}});
    for (Splice_Bolt_Pattern_Rec *p : {&g.plate_group[1].bolts_left, &g.plate_group[1].bolts_right})
        p->e2 = 30.0;
    Expect_Cut_Stresses(g, {"N, web holes off the axis",
                            0,
                            600.0,
                            0.0,
                            87.35,
                            87.45,
                            85.48,
                            {"Im Steg und im Zugflansch werden alle Schraubenlöcher berücksichtigt",
                             "Querschnittswerte: A = 69.40 cm²,  z╬\\s╬r = 151.3 mm"},
                            {top}});
    // Rolled with root radius r = 18 mm: the four fillets add 4·(1 - π/4)·18²
    // = 278.13 mm², A = 8978.13 mm². Under N = -600 kN both flanges are in
    // compression and keep their holes; the web's two, back at z = 100 and
    // 200 mm, come off: A_net = 8538.13 mm², symmetric, sigma = -600e3/A_net
    // = -70.27 N/mm². The web points lie below the fillets, z = 33 and 267 mm.
    for (Splice_Bolt_Pattern_Rec *p : {&g.plate_group[1].bolts_left, &g.plate_group[1].bolts_right})
        p->e2 = 50.0;
    for (Xsect_Rec *x : {&g.side[0].section, &g.side[1].section}) {
        x->rolled = 1;
        x->r = 18.0;
    }
    Expect_Cut_Stresses(g, {"rolled, N",
                            0,
                            -600.0,
                            0.0,
                            -70.27,
                            -70.27,
                            -70.27,
                            {"Querschnittswerte: A = 85.38 cm²", "╬tz = 33.0 mm", "╬tz = 267.0 mm"},
                            {}});
}

// Without flange plates but with contact, the compressed flanges carry
// their share by contact and only their stress is checked: N = -600 kN,
// N_fo = -600·3000/8700 = -206.90 kN; the cut section deducts only the
// web's holes, A_net = 8700 - 440 = 8260 mm², |sigma| = 72.64 N/mm².
TEST_F(ISpliceVerify, CompressedFlangesWithoutPlatesBearByContact)
{
    g.plate_group[0].has_outer_plates = g.plate_group[2].has_outer_plates = 0;
    g.splice_contact = 1;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Run(-600.0, doc.stream()), 0);
    const Joint_Result_Side_Rec &b = r.sides[0];
    EXPECT_NEAR(-600e3 * 3000.0 / 8700.0, b.top_flange.normal_force, 1.0);
    EXPECT_NEAR(600e3 / 8260.0 / 235.0, b.top_flange.u_stresses, 1e-4);
    EXPECT_EQ(0.0, b.top_flange.u_outer_plates);
    EXPECT_EQ(0.0, b.top_flange.u_bolt_shear);
    EXPECT_TRUE(Contains(doc.text(), "Druckkraftübertragung über Kontakt")) << doc.text();
    // In tension the same flanges take no part: the web carries it all.
    EXPECT_EQ(Run(600.0), 0);
    EXPECT_EQ(0.0, r.sides[0].top_flange.normal_force);
    EXPECT_NEAR(600e3, r.sides[0].web.normal_force, 1.0);
}

// The cut section of the bar 200 x 20 and of one web plate 200 x 12 with the
// web holes (d0 = 22 mm) moved off the axis, e2 = 30 mm: holes at z = 30
// and 130 mm. N = 300 kN acts at the gross centroid z = 100 mm.
//   Bar: A_net = (200 - 2·22)·20 = 3120 mm², z_n = (4000·100 - 440·(30 +
//   130))/3120 = 105.641 mm, I_net = 20·200³/12 + 4000·5.641² - 2·20·22³/12
//   - 440·(75.641² + 24.359²) = 10.6466e6 mm⁴. N lies 5.641 mm above the
//   net centroid: M = 300e3·(100 - 105.641) = -1.6923 kNm, so
//   sigma(0) = 96.154 + 1.6923e6·105.641/I_net = 112.95 N/mm² and
//   sigma(200) = 96.154 - 1.6923e6·94.359/I_net = 81.16 N/mm².
//   Plate: A_net = 156·12 = 1872 mm², the same z_n, I_net = 6.3879e6 mm⁴:
//   sigma(0) = 160.256 + 1.6923e6·105.641/I_net = 188.24 N/mm², sigma(200)
//   = 135.26 N/mm².
// Centred holes (e2 = 50) leave the bar at 300e3/3120 = 96.15 N/mm².
TEST_F(SpliceVerify, CutSectionKeepsTheMomentOfHolesOffTheAxis)
{
    const Cut_Case off_axis[] = {
        {"bar",
         0,
         300.0,
         0.0,
         112.95,
         0.0,
         0.0,
         {"Querschnittswerte: A = 31.20 cm²,  z╬\\s╬r = 105.6 mm, I╬\\y╬r = 1064.66 cm╬/4╬r",
          "Pkt.  1: ╬ty = 0.0 mm  ╬tz = 0.0 mm  ╬t╠╬\\x╬r = 112.95 N/mm²\n",
          "Pkt.  2: ╬ty = 0.0 mm  ╬tz = 200.0 mm  ╬t╠╬\\x╬r = 81.16 N/mm²\n"},
         {"Pkt.  3", "Druckflansch"}},
        {"plate",
         1,
         300.0,
         0.0,
         188.24,
         0.0,
         0.0,
         {"Querschnittswerte: A = 18.72 cm²,  z╬\\s╬r = 105.6 mm, I╬\\y╬r = 638.79 cm╬/4╬r",
          "Pkt.  2: ╬ty = 0.0 mm  ╬tz = 200.0 mm  ╬t╠╬\\x╬r = 135.26 N/mm²\n"},
         {}},
    };
    for (Splice_Bolt_Pattern_Rec *p : {&g.plate_group[1].bolts_left, &g.plate_group[1].bolts_right})
        p->e2 = 30.0;
    for (const Cut_Case &c : off_axis) Expect_Cut_Stresses(g, c);
    for (Splice_Bolt_Pattern_Rec *p : {&g.plate_group[1].bolts_left, &g.plate_group[1].bolts_right})
        p->e2 = 50.0;
    Expect_Cut_Stresses(g, {"centred", 0, 300.0, 0.0, 300e3 / 3120.0, 0.0, 0.0, {}, {}});
    // Without forces nothing is computed or printed.
    Splice_Cut_Stress_Rec cut{};
    testutil::Doc_Capture doc;
    EXPECT_EQ(Splice_Calc_Cut_Stresses(&g, 0, &cut, 0.0, 0.0, 0, doc.stream(), 2, 1), 0);
    EXPECT_EQ(0.0, cut.sigma_web);
    EXPECT_FALSE(Contains(doc.text(), "Querschnittswerte"));
}

// The section at the cut, when asked for, checks each bar elastically with
// the force of its beam: N = 300 kN on 200 x 20 gives 75 N/mm² against 235
// (the gross section of the member check); the case keeps the larger net
// stress of the splice check, 300000/3120/235.
TEST_F(SpliceVerify, SectionAtTheCutIsCheckedWhenAskedFor)
{
    joint.verify_sections_at_cut = 1;
    joint.verify_requested = 1;
    joint.section_method = 0;
    joint.loaded_case_count = 1;
    for (Joint_Side_Rec &s : g.side) {
        Matl_Init(&s.section.matl);
        Matl_Set_From_Grade(&s.section.matl);
    }
    EXPECT_EQ(Run(300.0), 0);
    for (int side : {0, 1}) {
        EXPECT_NEAR(75.0 / 235.0, r.sides[side].u_splice_sigma, 1e-4) << side;
        EXPECT_EQ(0.0, r.sides[side].cut_u_stresses);
    }
    EXPECT_NEAR(300e3 / 3120.0 / 235.0, r.u_case, 1e-4);
}

// With inner plates 80 x 10 under each flange the outer plate takes
// f_a = 2400/(2400 + 2·800) = 60 % and each inner plate f_i = 20 %: outer
// 485.22/0.6 = 808.70 kN; inner min(80·10·235 = 188.0, 0.9·(80 - 22)·10·360/1.25
// = 150.34) kN / 0.2; the beam flange between them on its gross section
// 200·15·235 = 705.0 kN; the bolts in double shear 2·94.08 kN.
TEST_F(ISpliceVerify, InnerPlatesShareTheFlangeForce)
{
    Add_Inner_Plates();
    testutil::Doc_Capture doc;
    EXPECT_EQ(Run(600.0, doc.stream()), 0);
    const double N_f = 600e3 * 3000.0 / 8700.0;
    const Splice_Part_Result_Rec &f = r.sides[0].top_flange;
    EXPECT_NEAR(std::max(N_f / (485.22e3 / 0.6), N_f / 705.0e3), f.u_outer_plates, 1e-4);
    EXPECT_NEAR(N_f / (150.34e3 / 0.2), f.u_inner_plates, 1e-4);
    EXPECT_NEAR(N_f / 4 / (2 * 94.08e3), f.u_bolt_shear, 1e-4);
    EXPECT_TRUE(Contains(doc.text(), "Außenlasche f╬\\a╬r = 60.0%,  je Innenlasche f╬\\i╬r = 20.0%"))
        << doc.text();
}

// The explanatory sketches ("Erläuterungsskizzen") of the basic components
// stand in their own graphics blocks between the lines of the checks. Both
// beams are verified (M·V = 0). Per flange: the outer plate, the inner
// plates and the beam flange (component 9), the bolts in shear (11) and, for
// each printed bolt, its three plies in bearing (12); at D = 1 one bolt of
// the 2 x 1 per flange half is printed, at D = 2 both. The web: its plates
// (9, not the bar), the bolts in shear (11) and the four plies (12) of each
// printed bolt: at D = 1 the governing one, at D = 2 all 2 x 2. The profile
// split draws its line section: the section and its lines over it, two
// blocks. The minimal report (D = 0) draws none.
TEST_F(ISpliceVerify, ExplanatorySketchesStandAtTheirChecks)
{
    Add_Inner_Plates();
    auto report = [&](int D, int sketch) {
        joint.out_opts.results = D;
        joint.out_opts.explanatory = sketch;
        testutil::Doc_Capture doc;
        EXPECT_EQ(Run(600.0, doc.stream()), 0);
        return doc.raw();
    };
    struct Case {
        int D, blocks;
    };
    for (const Case c : {Case{0, 0}, Case{1, 2 * (2 + 2 * (3 + 1 + 3) + (1 + 1 + 4))},
                         Case{2, 2 * (2 + 2 * (3 + 1 + 6) + (1 + 1 + 4 * 4))}}) {
        SCOPED_TRACE(c.D);
        const std::string off = report(c.D, 0), on = report(c.D, 1);
        EXPECT_EQ(Count(off, "#SHOWGRAFIC"), 0);
        EXPECT_EQ(Count(on, "#SHOWGRAFIC"), c.blocks) << on;
        if (c.D == 0) {
            EXPECT_EQ(on, off) << "the switch counts only from the standard report on";
            continue;
        }
        // The sketch of the outer plate follows its heading and precedes its
        // check; the bearing sketches of a bolt precede its minimum.
        const size_t head = on.find("Außenlasche"), first = on.find("#SHOWGRAFIC", head);
        EXPECT_LT(first, on.find("F╬\\t,Rd╬r/f╬\\a╬r", head));
        const size_t bearing = on.find("╬_Lochleibung");
        EXPECT_LT(on.find("#SHOWGRAFIC", bearing), on.find("Minimale Lochleibungstragfähigkeit", bearing));
    }
}

namespace {

// The report of the fixture's splice at one detail level, with or without
// intermediate results: the texts it holds and those it does not.
struct Listing_Case {
    int D, intermediate;
    std::vector<std::string> present, absent;
};

void Expect_Listing(SpliceVerify &t, const Listing_Case &c, double N_kN)
{
    SCOPED_TRACE(c.D * 10 + c.intermediate);
    t.joint.out_opts.results = c.D;
    t.joint.out_opts.intermediate = c.intermediate;
    testutil::Doc_Capture doc;
    EXPECT_EQ(t.Run(N_kN, doc.stream()), 0);
    const std::string text = doc.text();
    for (const std::string &s : c.present) EXPECT_TRUE(Contains(text, s)) << s << "\n" << text;
    for (const std::string &s : c.absent) EXPECT_FALSE(Contains(text, s)) << s << "\n" << text;
}

} // namespace

// The flat bars' report, step by step, under N = 300 kN (hand values of
// TensionAgainstHandCalculation): the bar's net stress 300000/3120 = 96.15
// N/mm² governs, U = 96.154/235 = 0.409; each bolt takes 300/4 = 75 kN
// along the bar, F_v,Rd = 188.16 kN; bearing at bolt 3 (the plates' end
// row) 2·104.73 = 209.45 kN. Both bars are equal and M·V = 0: both are
// shown, each under its underlined head, their verdicts without the word.
// The bolts' point section lists bolt k at y' = ±35 mm (half of p1 = 70
// about the group's centroid) and z' = ±50 mm (half of p2 = 100). The
// detailed report gives the bar's net section: A = (200 - 2·22)·20 = 3120
// mm², the holes at 50 and 150 mm lie symmetric, z_s = 100 mm, I_y =
// 20·200³/12 - 2·(20·22³/12 + 440·50²) = 11.0978e6 mm⁴.
TEST_F(SpliceVerify, FlatBarReportFollowsEachStep)
{
    const std::string gesamt = "Nachweisergebnis gesamt";
    for (const Listing_Case &c : {
             Listing_Case{0,
                          0,
                          {"╬H╬_Träger\n", "Nachweis: ╬tGesamt: max U = 0.409", "╬HLaschen\n",
                           "╬_╬HMaximale Ausnutzung╬r:  max U╬\\╬r = 0.409"},
                          {"Schnittgrößen im Träger", "Punktequerschnitt", "Nachweisergebnis",
                           "╬_Träger rechts", "Lastanteile", "Abschertragfähigkeit"}},
             Listing_Case{
                 1,
                 0,
                 {"╬_Träger rechts\n", "╬_Träger links\n",
                  "Schnittgrößen im Träger: N = N╬\\w╬r = 300.00 kN\n"
                  "Lastanteile: Je Lasche f╬\\a╬r = 50%\n",
                  "╬HTräger\nmaximale Normalspannung:  ╠╬\\x╬r = 96.15 N/mm² (s.o.)\n",
                  "Nachweis: ╬t╠╬\\x╬r = 96.15 N/mm²  <  ╠╬\\Rd╬r = 235.00 N/mm²  ê  U╬\\╠x╬r = 0.409",
                  "F╬\\t,Rd╬r/f╬\\a╬r = 970.44 kN", "Abschertragfähigkeit F╬\\v,Rd╬r = 188.16 kN\n",
                  "Nachweis: ╬tF╬\\Ed╬r = 75.00 kN  <  F╬\\v,Rd╬r = 188.16 kN", "╬_Lochleibung╬r\n",
                  "\nTräger\nhorizontal: ╬t", "je Lasche\nhorizontal: ╬t",
                  "Nachweis: ╬tF╬\\Ed╬r = 75.00 kN  <  F╬\\b,Rd╬r = 209.45 kN",
                  "Träger: ╬tSchubtragfähigkeit", "Nachweisergebnis",
                  "Maximale Ausnutzung╬r:  max U╬\\╬r = 0.409", "Spannungen"},
                 {"Punktequerschnitt", "Pkt.  1", "(getrennt nach den Richtungen)", "maßgebende Schraube",
                  "Träger, horizontal", "Querschnittswerte", "╬HTräger╬r", gesamt, "max U╬\\rechts"}},
             Listing_Case{
                 1,
                 1,
                 {"Elastische Spannungen am Nettoquerschnitt", "N╬\\Ed╬r = 300.00 kN\n",
                  "Spannungen in den Querschnittspunkten:\n"
                  "Pkt.  1: ╬ty = 0.0 mm  ╬tz = 0.0 mm  ╬t╠╬\\x╬r = 96.15 N/mm²\n",
                  "╬HSchrauben\n╬_Punktequerschnitt\n",
                  "Punkt 1: ╬ty╬\\1╬r' = -35.0 mm ╬tz╬\\1╬r' = -50.0 mm ╬tT╬\\1╬r = T╬\\y,1╬r = 75.00 kN\n",
                  "Punkt 4: ╬ty╬\\4╬r' = 35.0 mm ╬tz╬\\4╬r' = 50.0 mm ╬tT╬\\4╬r = T╬\\y,4╬r = 75.00 kN\n",
                  "Nachweis: ╬tF╬\\Ed╬r = T╬\\1╬r = 75.00 kN  <  F╬\\v,Rd╬r = 188.16 kN",
                  "F╬\\Ed╬r = |T╬\\y,3╬r| = 75.00 kN  <  F╬\\b,Rd╬r = 209.45 kN"},
                 {"Schnittgrößen: N =", "Querschnittswerte", "Schwerpunktskoordinaten"}},
             Listing_Case{2,
                          1,
                          {"Querschnittswerte: A = 31.20 cm²,  z╬\\s╬r = 100.0 mm, I╬\\y╬r = 1109.78 cm╬/4╬r",
                           "╬HSpannungen in den Querschnittspunkten\n",
                           "╬HTräger\n╬_Zug (Netto)\nLochabzug wird berücksichtigt.\n",
                           "zulässige Normalspannung: ╠╬\\Rd╬r = 235.00 N/mm²\n",
                           "Nettoquerschnitt b╬\\net╬r = b - úb = 156.0 mm,  t╬\\net╬r = 12.0 mm",
                           "Nettoquerschnitt b╬\\net╬r = b - úb = 156.0 mm,  t╬\\net╬r = 20.0 mm",
                           "╬_Punktequerschnitt\nSchnittgrößen: N = 300.00 kN,  M = 0.00 kNm,  V = 0.00 kN\n",
                           "Schwerpunktskoordinaten", "(getrennt nach den Richtungen)", "Schraube 4:  \n",
                           "plastischer Nachweis bezogen auf die Laschenbreite h = 200.0 mm\n"},
                          {"maßgebende Schraube"}},
         })
        Expect_Listing(*this, c, 300.0);
}

// Two bars of unequal thickness: the left bar 200 x 25 makes the beams
// differ, so each is verified under a numbered heading with its bookmark,
// named in its verdict with its governing part, and the case closes with
// "Nachweisergebnis gesamt". The right bar (20 mm) as above: its net
// stress 96.154/235 = 0.409 governs. The left bar: net stress
// 300000/((200 - 44)·25) = 76.92 N/mm², 0.327; net section
// 0.9·3900·360/1.25 = 1010.88 kN, 0.297; the bolts in double shear
// 75/188.16 = 0.399 govern it. The case: max(0.409, 0.399) = 0.409.
TEST_F(SpliceVerify, UnequalBarsAreVerifiedUnderNumberedHeadings)
{
    splice_test::Set_Flat_Bar(g.side[0].section, 200.0, 25.0);
    Joint_Derive_Values(&joint);
    testutil::Doc_Capture doc;
    EXPECT_EQ(Run(300.0, doc.stream()), 0);
    const std::string text = doc.text(), raw = doc.raw();
    EXPECT_NEAR(r.sides[1].u_splice_l, 96.154 / 235.0, 1e-4);
    EXPECT_NEAR(r.sides[0].u_splice_l, 75.0 / 188.16, 1e-4);
    EXPECT_NEAR(r.sides[0].web.u_stresses, 300e3 / 3900.0 / 235.0, 1e-4);
    // The plates (300/970.44 = 0.309) keep the field above the bar's net section.
    EXPECT_NEAR(r.sides[0].web.u_outer_plates, 300.0 / 970.44, 1e-4);
    EXPECT_NEAR(r.u_case, 96.154 / 235.0, 1e-4);
    // Each beam's numbered heading opens its bookmark (the numbers are the
    // document's), and its end closes it.
    std::vector<std::string> opened;
    for (size_t at = raw.find("#OLI_BOOKMARK 16 «"); at != std::string::npos;
         at = raw.find("#OLI_BOOKMARK 16 «", at + 1))
        opened.push_back(raw.substr(at, raw.find('\n', at) - at));
    ASSERT_GE(opened.size(), 2u) << raw;
    EXPECT_TRUE(opened[0].ends_with(". Träger rechts»")) << opened[0];
    EXPECT_TRUE(opened[1].ends_with(". Träger links»")) << opened[1];
    const size_t right_at = raw.find(opened[0]), left_at = raw.find(opened[1]);
    EXPECT_LT(raw.find("#OLI_BOOKMARK 17", right_at), left_at) << raw;
    EXPECT_NE(raw.find("#OLI_BOOKMARK 17", left_at), std::string::npos) << raw;
    // Each verdict with the name of its governing part on the next line.
    struct Verdict {
        const char *line, *name;
    };
    for (const Verdict &v : {Verdict{"max U╬\\rechts╬r = 0.409", "Spannungen"},
                             Verdict{"max U╬\\links╬r = 0.399", "Schrauben (Abscheren)"}}) {
        const size_t at = text.find(v.line);
        ASSERT_NE(at, std::string::npos) << v.line << "\n" << text;
        const std::string named = "\n╬S" + std::string(Doc_Format_Violet_Message(v.name)) + "\n";
        EXPECT_EQ(text.find(named, at), text.find('\n', at)) << v.name << "\n" << text;
    }
    EXPECT_TRUE(Contains(text, "Maximale Ausnutzung:  max U╬\\Lf1╬r = 0.409")) << text;
    EXPECT_FALSE(Contains(text, "gleich ausgebildet")) << text;
}

// A partial factor γ_M2 = 0 leaves the plates in tension without a
// resistance: their input check refuses it with its message box when the
// caller allows boxes, and silently (the report's data-check line only)
// when it does not. Either way the beams fail.
TEST_F(SpliceVerify, ShowBoxesReachThePlatesInputCheck)
{
    joint.gamma.gamma_M2 = 0.0;
    for (int boxes : {1, 0}) {
        SCOPED_TRACE(boxes);
        EXPECT_EQ(Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0), 0);
        r = Joint_Result_Rec{};
        r.sides[0].n_d = r.sides[1].n_d = -300e3;
        testutil::Take_Message_Boxes();
        EXPECT_EQ(Splice_Verify(&joint, 0, &r, nullptr, boxes), 1);
        EXPECT_EQ(testutil::Take_Message_Boxes().empty(), boxes == 0);
        EXPECT_EQ(r.sides[0].u_splice_l, -1.0);
    }
}

// A ply whose input check fails in the bearing step prints the check's line
// for the bolt, as the plates' step does, and computes none of its further
// plies: no "Fehler bei der Berechnung", no minimum of resistances it does
// not have, in the standard and the detailed report; the beam fails. Cover
// plates 0.5 mm thick (set after the joint's data check): the plates' own
// check (component 9) computes them, the bearing's (component 12) refuses a
// plate below 1 mm.
TEST_F(SpliceVerify, APlyRefusedByItsInputCheckInTheBearingStepSaysSo)
{
    for (int D : {1, 2}) {
        SCOPED_TRACE(D);
        joint.out_opts.results = D;
        g.plate_group[1].outer_plate.t = 12.0;
        EXPECT_EQ(Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0), 0);
        g.plate_group[1].outer_plate.t = 0.5;
        r = Joint_Result_Rec{};
        r.sides[0].n_d = r.sides[1].n_d = -300e3;
        testutil::Doc_Capture doc;
        EXPECT_EQ(Splice_Verify(&joint, 0, &r, doc.stream(), 0), 1);
        const std::string text = doc.text();
        const size_t bearing = text.find("╬_Lochleibung╬r");
        ASSERT_NE(bearing, std::string::npos) << text;
        const size_t next = text.find("╬_", bearing + 1);
        const std::string step = text.substr(bearing, next - bearing);
        EXPECT_TRUE(Contains(step, "Blechdicke t = 0.5 mm < 1 mm")) << step;
        EXPECT_TRUE(Contains(step, "Fehler beim Datencheck")) << step;
        EXPECT_FALSE(Contains(step, "Fehler bei der Berechnung")) << step;
        EXPECT_FALSE(Contains(step, "Minimale Lochleibungstragfähigkeit")) << step;
        EXPECT_EQ(r.sides[0].u_splice_l, -1.0);
    }
}

namespace {

// A load of the splice for the set-up's resistances: N in kN (tension
// positive), V in kN, and the hand values of the utilisations of the plates,
// the bar and the bolt shear.
struct Set_Up_Case {
    const char *what;
    double N, V;
    double u_plates, u_bar, u_bolt;
};

} // namespace

// The set-up holds the resistances of the bar and the plates by kind of
// load, of a web bolt and over the plates' height, and every case, silent or
// printing, checks against them. Fixture: one plate in tension
// min(200·12·235/1.0, 0.9·(200-44)·12·360/1.25) = min(564.0, 485.22) =
// 485.22 kN (two: 970.44 kN), in compression 200·12·235 = 564.0 kN (two:
// 1128 kN); the bar min(200·20·235, 0.9·(200-44)·20·360/1.25) = min(940.0,
// 808.70) = 808.70 kN and 200·20·235 = 940.0 kN; a bolt in double shear
// 2·0.6·800·245/1.25 = 188.16 kN against a quarter of N; over the plates'
// height the bar 200·20·235/√3 = 542.71 kN against 2·200·12·235/√3 = 651.26 kN.
TEST_F(SpliceVerify, EveryCaseChecksAgainstTheSetUpsResistances)
{
    joint.report_pass = 1;
    ASSERT_EQ(Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0), 0);
    const auto setup = std::make_unique<Splice_Case_Setup_Rec>();
    Splice_Setup_Cases(&joint, setup.get());
    const auto &plates = setup->plate_resistance[1][1], &bar = setup->plate_resistance[1][0];
    // Kind 2: tension without shear, kind 4: compression without shear.
    EXPECT_TRUE(plates[2].passed && plates[4].passed && bar[2].passed && bar[4].passed);
    EXPECT_NEAR(plates[2].N_t_Rd, 485.22e3, 10.0);
    EXPECT_NEAR(plates[4].N_c_Rd, 564.0e3, 10.0);
    EXPECT_NEAR(bar[2].N_t_Rd, 808.70e3, 10.0);
    EXPECT_NEAR(bar[4].N_c_Rd, 940.0e3, 10.0);
    for (const Splice_Resistance_Rec &bolt : setup->web_bolt_shear) {
        EXPECT_TRUE(bolt.passed);
        EXPECT_NEAR(bolt.R, 188.16e3, 10.0);
    }
    EXPECT_NEAR(setup->plate_height_shear[1].R, 542.71e3, 10.0);
    const Set_Up_Case cases[] = {
        {"tension", 300.0, 0.0, 300.0 / 970.44, 300.0 / 808.70, 75.0 / 188.16},
        {"compression", -300.0, 0.0, 300.0 / 1128.0, 300.0 / 940.0, 75.0 / 188.16},
    };
    for (const Set_Up_Case &c : cases)
        for (const bool print : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (print ? ", printed" : ", silent"));
            r = Joint_Result_Rec{};
            for (Joint_Result_Side_Rec &side : r.sides) side.n_d = -c.N * 1000.0;
            testutil::Doc_Capture doc;
            EXPECT_EQ(Splice_Verify_Case(&joint, setup.get(), 0, &r, print ? doc.stream() : nullptr, 0), 0);
            EXPECT_NEAR(r.sides[1].web.u_outer_plates, c.u_plates, 1e-4);
            EXPECT_NEAR(r.sides[1].web.u_beam_web, c.u_bar, 1e-4);
            EXPECT_NEAR(r.sides[1].web.u_bolt_shear, c.u_bolt, 1e-4);
        }
}

// A step of the set-up that its input check refuses keeps the refusal and
// what it filed: without gamma_M2 the plates' component refuses every kind
// of load, and a silent case that reads it fails and files the refusal.
TEST_F(SpliceVerify, ARefusedStepIsFiledByTheCaseThatReadsIt)
{
    joint.report_pass = 1;
    joint.gamma.gamma_M2 = 0.0;
    ASSERT_EQ(Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0), 0);
    const auto setup = std::make_unique<Splice_Case_Setup_Rec>();
    Diag_List setup_list;
    {
        Diag_Scope scope(&setup_list);
        Splice_Setup_Cases(&joint, setup.get());
    }
    EXPECT_TRUE(setup_list.records.empty()); // the set-up files nothing itself
    for (const auto &side : setup->plate_resistance)
        for (const auto &part : side) {
            EXPECT_FALSE(part[2].passed);
            EXPECT_FALSE(part[2].records.empty());
        }
    r = Joint_Result_Rec{};
    for (Joint_Result_Side_Rec &side : r.sides) side.n_d = -300e3;
    Diag_List list;
    int verdict = 0;
    {
        Diag_Scope scope(&list);
        verdict = Splice_Verify_Case(&joint, setup.get(), 0, &r, nullptr, 0);
    }
    EXPECT_EQ(verdict, 1);
    EXPECT_EQ(r.u_case, -1.0);
    const std::vector<Diag_Rec> &refusal = setup->plate_resistance[1][1][2].records;
    ASSERT_FALSE(refusal.empty());
    EXPECT_TRUE(std::any_of(list.records.begin(), list.records.end(),
                            [&](const Diag_Rec &d) { return d.text == refusal.front().text; }));
}
