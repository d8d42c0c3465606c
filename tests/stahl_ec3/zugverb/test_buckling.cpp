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
// ZT76_01, type 0: fin plate 8 × 70 and beam 12 × 90 S235, eccentricity neglected, 3 bolts
// M20 5.6 along the force, p1 = 90, N = −100 kN: fin plate p1/t = 11.25 ≥ 9, λ̄ = 0.6·90·√12/8/
// 93.91 = 0.249, χ = 0.9751, N_b,Rd = 0.9751·560·235/1.1 = 116.66 kN, U = 100/116.66 = 0.857
// governs over N_c,Rd = 560·235 = 131.6 kN; the beam 90/12 = 7.5 < 9 needs none.
// ZT77_01, type 1 slip-resistant: ZT18_01 with cover plates 12 mm and 560 kN: the slip
// resistance 1.0·2·0.5·171.5/1.25 = 137.20 kN per bolt against 560/4 = 140 kN, U = 1.020
// governs (net section of the plates 2·106·12·235 = 597.84 kN, 0.937).
#include "output/diagnose.h"
#include "output/nachweis.h"
#include "stahl_ec3/zugverb/axialpage.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "type1_fixture.h"

#include <string>

namespace {

class Buckling_Between_Bolts : public Type1_Refresh {
protected:
    Buckling_Between_Bolts() : Type1_Refresh("buckling") {}
};

size_t Count(const std::string &doc, const std::string &what)
{
    size_t n = 0;
    for (size_t at = doc.find(what); at != std::string::npos; at = doc.find(what, at + 1)) n++;
    return n;
}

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
        EXPECT_EQ(0u, Count(doc, "Nachweis erbracht")) << c.position;
        EXPECT_EQ(1u, Count(doc, "Tragfähigkeit nicht gewährleistet")) << c.position;
        EXPECT_NE(std::string::npos, doc.find(c.shown)) << c.position;
        // Both sides are shown, each with the plates across the gap and between the rows;
        // the bar needs no check, which the report says once.
        EXPECT_EQ(2u, Count(doc, "╬_Beulen der Laschen über dem Spalt")) << c.position;
        EXPECT_EQ(2u, Count(doc, "╬_Beulen der Laschen zwischen den Schraubenreihen")) << c.position;
        EXPECT_EQ(0u, Count(doc, "╬_Beulen des Trägers")) << c.position;
        EXPECT_EQ(1u, Count(doc, "Träger p╬\\1╬r/t = 60.0 mm / 20.0 mm = 3.00 < 9¥ = 9.00  ê  kein Nachweis "
                                 "erforderlich"))
            << c.position;
        EXPECT_EQ(2u, Count(doc, "Laschen (Beulen zwischen den Schrauben)")) << c.position;

        axial_main_rec.auto_calc = 1;
        Axial_Calculate_For_Window(&axial_main_rec);
        const Diag_Rec *governing = Axial_Window_Diagnostics().Governing_Check();
        ASSERT_NE(nullptr, governing) << c.position;
        EXPECT_EQ(0u, governing->text.find(c.governing_part)) << governing->text;
        EXPECT_NEAR(c.max_u, governing->value, 0.0005) << c.position;
        EXPECT_NEAR(c.resistance_kN, governing->resistance, 0.005) << c.position;
    }
}

TEST_F(Buckling_Between_Bolts, TheLapJointChecksItsFinPlateBetweenTheBoltColumns)
{
    Read_Position("ZT76_01");
    ASSERT_EQ(AXIAL_TYPE_BOLTED_DIRECT, axial_main_rec.type);
    const std::string doc = Compute_Document();
    EXPECT_NEAR(0.857, axial_main_rec.max_utilisation, 0.0005);
    EXPECT_NE(std::string::npos, doc.find("╬HAnschlussblech mit Beulen zwischen den Schrauben╬r"));
    EXPECT_NE(std::string::npos, doc.find("N╬\\b,Rd╬r = ╝╬/.╬rA╬/.╬rf╬\\y╬r / └╬\\M1╬r = 116.66 kN"));
    EXPECT_NE(std::string::npos, doc.find("min N╬\\Rd,p╬r = N╬\\Rd,4╬r╬H = 116.7 kN"));
    EXPECT_EQ(0u, Count(doc, "Nebenträger mit Beulen"));
    EXPECT_EQ(1u, Count(doc, "Nebenträger p╬\\1╬r/t = 90.0 mm / 12.0 mm = 7.50 < 9¥ = 9.00"));
    // Over the limit at −120 kN (U = 120/116.66 = 1.029), page 1 names the fin plate's buckling.
    axial_main_rec.loads[0].N_Ed = -120000.0;
    axial_main_rec.auto_calc = 1;
    Axial_Calculate_For_Window(&axial_main_rec);
    const Diag_Rec *governing = Axial_Window_Diagnostics().Governing_Check();
    ASSERT_NE(nullptr, governing);
    EXPECT_NEAR(1.029, governing->value, 0.0005);
    EXPECT_NE(std::string::npos, governing->text.find("Beulen zwischen den Schrauben")) << governing->text;
}

// A position without compression keeps its report free of the rule; one in compression whose
// distances all stay below 9ε says once that no check is needed (ZT11_01: Lk 3 −350 kN, the
// rows 70/12 = 5.83 and 70/20 = 3.50; across the gap 160/12 = 13.3 is checked in that
// combination, which the report does not detail).
TEST_F(Buckling_Between_Bolts, TheRuleIsSaidOnceWhereNoPlateNeedsTheCheck)
{
    const std::string tension = Refresh("ZV01_02", "data/beispiel");
    EXPECT_EQ(0u, Count(tension, "Beulen"));
    const std::string doc = Refresh("ZT11_01");
    EXPECT_EQ(1u, Count(doc, "╬SBeulen zwischen den Schrauben (EN 1993-1-8 Tabelle 3.3, Fußnote 2)"));
    EXPECT_EQ(1u, Count(doc, "Laschen p╬\\1╬r/t = 70.0 mm / 12.0 mm = 5.83 < 9¥ = 9.00,  Träger p╬\\1╬r/t = "
                             "70.0 mm / 20.0 mm = 3.50 < 9¥ = 9.00"));
    EXPECT_NEAR(0.943, axial_main_rec.max_utilisation, 0.0005);
}

// Where the slip resistance governs, the verdict below "Maximale Ausnutzung" and page 1 name
// it, not the shear of a bearing-type bolt.
TEST_F(Buckling_Between_Bolts, TheGoverningSlipResistanceIsNamedSo)
{
    const std::string doc = Refresh("ZT77_01");
    EXPECT_NEAR(1.020, axial_main_rec.max_utilisation, 0.0005);
    EXPECT_EQ(2u, Count(doc, "╬S╬{C 1 165 75 165}Schrauben (Gleitfestigkeit)"));
    EXPECT_EQ(0u, Count(doc, "Schrauben (Abscheren)"));
    axial_main_rec.auto_calc = 1;
    Axial_Calculate_For_Window(&axial_main_rec);
    const Diag_Rec *governing = Axial_Window_Diagnostics().Governing_Check();
    ASSERT_NE(nullptr, governing);
    EXPECT_EQ(0u, governing->text.find("Schrauben (Gleitfestigkeit)")) << governing->text;
    EXPECT_NEAR(137.20, governing->resistance, 0.005);
}

} // namespace
