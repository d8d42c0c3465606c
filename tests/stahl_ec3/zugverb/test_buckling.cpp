// Plates in compression between their bolts (EN 1993-1-8 Table 3.3, note 2) and the name of
// the slip resistance, through the program as a refresh and the window's page 1 compute them.
//
// ZT75_01, type 1: flat bar 20 × 200 S235 between two cover plates 6 × 200 × 430, 3 × 2 bolts
// M20 10.9 in each bar, e1 = 40, p1 = 60, e2 = 50, p2 = 100, gap 10 (e11 = 50, w1 = 110),
// German annex (γ_M0 = 1.0, γ_M1 = 1.1), N = −540 kN. The plates' gross section gives
// 2·1200·235 = 564 kN, U = 0.957 (all the program checked before). Across the gap
// w1/t = 18.33 ≥ 9: λ̄ = 0.6·110·√12/6/93.91 = 0.406, curve c χ = 0.894, per plate
// N_b,Rd = 0.8943·1200·235/1.1 = 229.26 kN, both 458.52 kN, U = 540/458.52 = 1.178 governs;
// between the rows p1/t = 10: χ = 0.9891, 2·253.58 = 507.16 kN, U = 1.065; the bar 60/20 = 3 < 9
// needs none. ZT78_01 the same under the recommended values (γ_M1 = 1.0): 2·252.19 = 504.37 kN,
// U = 1.071; ZT79_01 the same under the German annex with the user's own factors, γ_M1 = 1.0:
// U = 1.071 as well.
// Between the rows a plate carries what the rows beyond it have not passed on: with n rows at
// most (n − 1)/n of the force, so ZT75_01's plates between the rows take 2/3·540 = 360 kN,
// U = 360/507.16 = 0.710 (across the gap the whole 540 kN).
// ZT76_01, type 0: fin plate 8 × 70 and beam 12 × 90 S235, eccentricity neglected, 3 bolts
// M20 5.6 along the force, p1 = 90, N = −100 kN: fin plate p1/t = 11.25 ≥ 9, λ̄ = 0.6·90·√12/8/
// 93.91 = 0.249, χ = 0.9751, N_b,Rd = 0.9751·560·235/1.1 = 116.66 kN for the strip between two
// of the 3 columns, which carries 2/3·100 = 66.7 kN: N_Rd,4 = 3/2·116.66 = 175.0 kN, U = 0.571;
// the gross section N_c,Rd = 560·235 = 131.6 kN governs, U = 0.760; the beam 90/12 = 7.5 < 9
// needs none.
// ZT77_01, type 1 slip-resistant: ZT18_01 with cover plates 12 mm and 560 kN: the slip
// resistance 1.0·2·0.5·171.5/1.25 = 137.20 kN per bolt against 560/4 = 140 kN, U = 1.020
// governs (net section of the plates 2·106·12·235 = 597.84 kN, 0.937).
#include "output/diagnose.h"
#include "output/nachweis.h"
#include "stahl_ec3/zugverb/axialpage.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "type1_fixture.h"

#include <string>
#include <vector>

namespace {

class Buckling_Between_Bolts : public Type1_Refresh {
protected:
    Buckling_Between_Bolts() : Type1_Refresh("buckling") {}
};

// The position's governing utilisation, the verdict, the check page 1 names and its
// resistance (kN), and a text of the report.
struct Case {
    const char *position;
    double max_u;
    const char *governing_part;
    double resistance_kN;
    const char *shown;
};

TEST_F(Buckling_Between_Bolts, APlateInCompressionFailsByBucklingBetweenItsBoltsAndPageOneNamesIt)
{
    const Case cases[] = {
        {"ZT75_01", 1.178, "Laschen: Beulen über dem Spalt", 458.52, "└╬\\M1╬r = 1.10 (NA: Deutschland)"},
        {"ZT78_01", 1.071, "Laschen: Beulen über dem Spalt", 504.37,
         "└╬\\M1╬r = 1.00 (NA: EC-Standardparameter)"},
        {"ZT79_01", 1.071, "Laschen: Beulen über dem Spalt", 504.37,
         "└╬\\M1╬r = 1.00 (Vorgabe, nicht genormt)"},
    };
    for (const Case &c : cases) {
        const std::string doc = Refresh(c.position);
        EXPECT_NEAR(c.max_u, axial_main_rec.max_utilisation, 0.0005) << c.position;
        EXPECT_EQ(0, testutil::Count(doc, "Nachweis erbracht")) << c.position;
        EXPECT_EQ(1, testutil::Count(doc, "Tragfähigkeit nicht gewährleistet")) << c.position;
        EXPECT_NE(std::string::npos, doc.find(c.shown)) << c.position;
        // Both sides are shown, each with the plates across the gap and between the rows;
        // the bar needs no check, which the report says once.
        EXPECT_EQ(2, testutil::Count(doc, "╬_Beulen der Laschen über dem Spalt")) << c.position;
        EXPECT_EQ(2, testutil::Count(doc, "╬_Beulen der Laschen zwischen den Schraubenreihen")) << c.position;
        // Between the rows the plates carry 2/3 of the force: 360 kN.
        EXPECT_EQ(2,
                  testutil::Count(
                      doc, "Nachweis: ╬tF╬\\Ed,p╬r = (n - 1)/n╬/.╬rF╬\\Ed╬r = 2/3╬/.╬r540.00 kN = 360.00 kN"))
            << c.position;
        EXPECT_EQ(0, testutil::Count(doc, "╬_Beulen des Trägers")) << c.position;
        EXPECT_EQ(1, testutil::Count(
                         doc, "Träger p╬\\1╬r/t = 60.0 mm / 20.0 mm = 3.00 < 9¥ = 9.00  ê  kein Nachweis "
                              "erforderlich"))
            << c.position;
        EXPECT_EQ(2, testutil::Count(doc, "Laschen (Beulen zwischen den Schrauben)")) << c.position;

        const Diag_Rec governing = Window_Governing_Check();
        EXPECT_EQ(0u, governing.text.find(c.governing_part)) << governing.text;
        EXPECT_NEAR(c.max_u, governing.value, 0.0005) << c.position;
        EXPECT_NEAR(c.resistance_kN, governing.resistance, 0.005) << c.position;
    }
}

TEST_F(Buckling_Between_Bolts, TheLapJointChecksItsFinPlateBetweenTheBoltColumnsWithTheirShare)
{
    Read_Position("ZT76_01");
    ASSERT_EQ(AXIAL_TYPE_BOLTED_DIRECT, axial_main_rec.type);
    const std::string doc = Compute_Document();
    EXPECT_NEAR(0.760, axial_main_rec.max_utilisation, 0.0005);
    EXPECT_NE(std::string::npos, doc.find("╬HAnschlussblech mit Beulen zwischen den Schrauben╬r"));
    EXPECT_NE(std::string::npos, doc.find("N╬\\b,Rd╬r = ╝╬/.╬rA╬/.╬rf╬\\y╬r / └╬\\M1╬r = 116.66 kN"));
    EXPECT_NE(std::string::npos,
              doc.find("Kraft zwischen zwei Schraubenreihen N╬\\p,Ed╬r = (n - 1)/n╬/.╬rN╬\\1,Ed╬r "
                       "= 2/3╬/.╬r100.0 kN = 66.7 kN"));
    EXPECT_NE(std::string::npos, doc.find("N╬\\Rd,4╬r = 3/2╬/.╬rN╬\\b,Rd╬r = 175.0 kN"));
    EXPECT_NE(std::string::npos, doc.find("min N╬\\Rd,p╬r = N╬\\Rd,3╬r╬H = 131.6 kN"));
    EXPECT_EQ(0, testutil::Count(doc, "Nebenträger mit Beulen"));
    EXPECT_EQ(1, testutil::Count(doc, "Nebenträger p╬\\1╬r/t = 90.0 mm / 12.0 mm = 7.50 < 9¥ = 9.00"));
    // Over the limit at −160 kN the gross section governs (160/131.6 = 1.216), not the buckling
    // of the strip (2/3·160/116.66 = 0.914).
    axial_main_rec.loads[0].N_Ed = -160000.0;
    const Diag_Rec governing = Window_Governing_Check();
    EXPECT_NEAR(1.216, governing.value, 0.0005);
    EXPECT_EQ(std::string::npos, governing.text.find("Beulen")) << governing.text;
}

// ZT85_01, type 1: flat bar 40 × 200 S235 between cover plates 2 × 14 × 200 (l = 540), 2 × 2
// bolts M20 10.9 (shank) in each bar, e1 = 60, p1 = 150, e2 = 50, p2 = 100, gap 10 (e11 = 55,
// w1 = 120, 120/14 = 8.57 < 9: no check across the gap), −1180 kN. Between the rows
// p1/t = 10.71: λ̄ = 90·√12/14/93.91 = 0.2371, χ = 0.9811, 2·0.9811·2800·235/1.1 = 1173.76 kN,
// against the whole 1180 kN U = 1.005 ("nicht ok" before), against F_Ed,p = 1/2·1180 = 590 kN
// U = 0.503; the bolts 1180/4 = 295 kN against 2·0.6·1000·314.16/1.25 = 301.59 kN, U = 0.978
// govern.
// ZT86_01: w1/t = p1/t = 135/15 = 9.00, λ̄ = 81·√12/15/93.91 = 0.1992 ≤ 0.2: no buckling, the
// plates keep 2·3000·235/1.0 = 1410 kN (with χ = 1 and γ_M1 = 1.1 it read 1281.82 kN, U = 1.038
// against 1330 kN): across the gap U = 1330/1410 = 0.943, between the rows 665/1410 = 0.472.
// ZT87_01: ZT77_01 in compression (−300 kN) with long slots along the force (extra length 28):
// across the gap max w1 = 130 + 28 = 158, λ̄ = 94.8·√12/12/93.91 = 0.2914, χ = 0.9535,
// 2·0.9535·1800·235/1.0 = 806.69 kN, U = 0.372; between the rows max p1 = 80 + 28 = 108,
// 108/12 = 9.00 needs the check (80/12 = 6.67 did not), λ̄ = 0.1992: 846 kN, 150/846 = 0.177.
TEST_F(Buckling_Between_Bolts, EachSpanTakesItsForceItsLargestDistanceAndNoBucklingUpToTwoTenths)
{
    const struct {
        const char *position;
        double max_u;
        std::vector<std::string> shown;
    } cases[] = {
        {"ZT85_01",
         0.978,
         {"Nachweis: ╬tF╬\\Ed,p╬r = (n - 1)/n╬/.╬rF╬\\Ed╬r = 1/2╬/.╬r1180.00 kN = 590.00 kN  <  "
          "N╬\\b,Rd╬r/f╬\\a╬r = 1173.76 kN  ê  U = 0.503",
          "n = 2 Schraubenreihen quer zur Kraft"}},
        {"ZT86_01",
         0.943,
         {"┼ = 0.199,", "┼ ¾ 0.2: Knicken darf vernachlässigt werden (EN 1993-1-1 6.3.1.2(4))",
          "╬tF╬\\Ed╬r = 1330.00 kN  <  N╬\\b,Rd╬r/f╬\\a╬r = 1410.00 kN  ê  U = 0.943",
          "= 1/2╬/.╬r1330.00 kN = 665.00 kN  <  N╬\\b,Rd╬r/f╬\\a╬r = 1410.00 kN  ê  U = 0.472"}},
        {"ZT87_01",
         -1.0,
         {"max w╬\\1╬r/t = (130.0 + 28.0) mm / 12.0 mm = 13.17 > 9¥ = 9.00  ê  Knicklänge L╬\\cr╬r = "
          "0.6╬/.╬rmax w╬\\1╬r = 94.8 mm",
          "N╬\\b,Rd╬r/f╬\\a╬r = 806.69 kN  ê  U = 0.372",
          "max p╬\\1╬r/t = (80.0 + 28.0) mm / 12.0 mm = 9.00 = 9¥ = 9.00",
          "= 150.00 kN  <  N╬\\b,Rd╬r/f╬\\a╬r = 846.00 kN  ê  U = 0.177"}},
    };
    for (const auto &c : cases) {
        const std::string doc = Refresh(c.position);
        for (const std::string &part : c.shown)
            EXPECT_NE(std::string::npos, doc.find(part)) << c.position << ": " << part;
        // ZT87_01 fails by the rule of its slots (no bearing along a slot), not by buckling.
        if (c.max_u > 0.0) {
            EXPECT_NEAR(c.max_u, axial_main_rec.max_utilisation, 0.0005) << c.position;
            EXPECT_EQ(1, testutil::Count(doc, "Nachweis erbracht")) << c.position;
        }
    }
}

// A position without compression keeps its report free of the rule; one in compression whose
// distances all stay below 9ε says once that no check is needed (ZT11_01: Lk 3 −350 kN, the
// rows 70/12 = 5.83 and 70/20 = 3.50; across the gap 160/12 = 13.3 is checked in that
// combination, which the report does not detail).
TEST_F(Buckling_Between_Bolts, TheRuleIsSaidOnceWhereNoPlateNeedsTheCheck)
{
    const std::string tension = Refresh("ZV01_02", "data/beispiel");
    EXPECT_EQ(0, testutil::Count(tension, "Beulen"));
    const std::string doc = Refresh("ZT11_01");
    EXPECT_EQ(1,
              testutil::Count(doc, "╬SBeulen zwischen den Schrauben (EN 1993-1-8 Tabelle 3.3, Fußnote 2)"));
    EXPECT_EQ(1, testutil::Count(
                     doc, "Laschen p╬\\1╬r/t = 70.0 mm / 12.0 mm = 5.83 < 9¥ = 9.00,  Träger p╬\\1╬r/t = "
                          "70.0 mm / 20.0 mm = 3.50 < 9¥ = 9.00"));
    EXPECT_NEAR(0.943, axial_main_rec.max_utilisation, 0.0005);
}

// Where the slip resistance governs, the verdict below "Maximale Ausnutzung" and page 1 name
// it, not the shear of a bearing-type bolt.
TEST_F(Buckling_Between_Bolts, TheGoverningSlipResistanceIsNamedSo)
{
    const std::string doc = Refresh("ZT77_01");
    EXPECT_NEAR(1.020, axial_main_rec.max_utilisation, 0.0005);
    EXPECT_EQ(2, testutil::Count(doc, "╬S╬{C 1 165 75 165}Schrauben (Gleitfestigkeit)"));
    EXPECT_EQ(0, testutil::Count(doc, "Schrauben (Abscheren)"));
    const Diag_Rec governing = Window_Governing_Check();
    EXPECT_EQ(0u, governing.text.find("Schrauben (Gleitfestigkeit)")) << governing.text;
    EXPECT_NEAR(137.20, governing.resistance, 0.005);
}

} // namespace
