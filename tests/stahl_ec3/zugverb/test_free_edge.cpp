// Plates in compression through the program as a refresh and the window's page 1 compute them:
// the net section of plates whose holes their bolts do not fill (EN 1993-1-1 6.2.4(3)) and the
// free edge against the outstand limit (EN 1993-1-8 Table 3.3 note 2, EN 1993-1-1 Table 5.2).
//
// ZT81_01, type 1: bar 30 × 150 between cover plates 2 × 10 × 150 S235, 3 × 2 M20 10.9
// slip-resistant, oversized holes d0 = 24, e1 60, p1 80, e2 40, p2 70, gap 10, −520 kN:
// cover plates A_net = 2·10·(150 − 2·24) = 2040 mm², N_c,Rd = 2040·235/1.0 = 479.40 kN,
// U = 520/479.40 = 1.085 (on the gross section 705.00 kN, U = 0.738; the buckling across the
// gap 0.772 governed: "Nachweis erbracht").
// ZT82_01: the same with short slots 22 × 26 across the force: 2·10·(150 − 52) = 1960 mm²,
// 460.60 kN, U = 1.129.
// ZT83_01, type 1: cover plates 6 × 300, bar 20 × 300 S235, e2 = 100, p2 = 100, −540 kN:
// e2/t = 100/6 = 16.67 > 14ε = 14.00, U = 16.667/14 = 1.190 governs (the plates' buckling
// across the gap 540/687.78 = 0.785); the bar 100/20 = 5.00 keeps it.
// ZT84_01, type 0: fin plate 6 × 180 on a beam 12 × 200 S235, 3 bolts M20 5.6 in one row in
// vertical slots 22 × 30 (across the force), e2 = 90, −80 kN: the fin plate's bolt may stand
// 8/2 = 4 mm farther from the edge, (90 + 4)/6 = 15.67 > 14.00, U = 1.119 governs; its net
// section (180 − 30)·6·235 = 211.50 kN (gross 253.80 kN).
#include "output/diagnose.h"
#include "stahl_ec3/zugverb/axialpage.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "type1_fixture.h"

#include <string>

namespace {

class Plates_In_Compression : public Type1_Refresh {
protected:
    Plates_In_Compression() : Type1_Refresh("free_edge") {}
};

struct Case {
    const char *position;
    double max_u;
    const char *governing_part; // what page 1's governing check begins with
    double resistance;          // its resistance as the sink holds it (kN, or 14ε)
    const char *shown;          // a text of the report
};

TEST_F(Plates_In_Compression, TheNetSectionOrTheFreeEdgeGovernsAndPageOneNamesIt)
{
    const Case cases[] = {
        {"ZT81_01", 1.085, "Laschen: ", 479.40,
         "A╬\\net╬r = b╬\\net╬r╬/.╬rt = 10.20 cm²,  b╬\\net╬r = 102.0 mm"},
        {"ZT82_01", 1.129, "Laschen: ", 460.60,
         "A╬\\net╬r = b╬\\net╬r╬/.╬rt = 9.80 cm²,  b╬\\net╬r = 98.0 mm"},
        {"ZT83_01", 1.190, "Laschen: freier Rand: ", 14.00,
         "Nachweis: ╬te╬\\2╬r/t = 16.67  >  14¥ = 14.00  ê  U = 1.190"},
        {"ZT84_01", 1.119, "Anschlussblech mit freiem Rand: ", 14.00,
         "max e╬\\2╬r/t = (90.0 + 4.0) mm / 6.0 mm = 15.67 > 14¥ = 14.00"},
    };
    for (const Case &c : cases) {
        Read_Position(c.position);
        const std::string doc = Compute_Document();
        EXPECT_NEAR(c.max_u, axial_main_rec.max_utilisation, 0.0005) << c.position;
        EXPECT_EQ(0, testutil::Count(doc, "Nachweis erbracht")) << c.position;
        EXPECT_EQ(1, testutil::Count(doc, "Tragfähigkeit nicht gewährleistet")) << c.position;
        EXPECT_NE(std::string::npos, doc.find(c.shown)) << c.position;

        const Diag_Rec governing = Window_Governing_Check();
        EXPECT_EQ(0u, governing.text.find(c.governing_part)) << governing.text;
        EXPECT_NEAR(c.max_u, governing.value, 0.0005) << c.position;
        EXPECT_NEAR(c.resistance, governing.resistance, 0.005) << c.position;
    }
}

// The type-1 verdict names the free edge where it governs; the type-0 fin plate takes its net
// section in compression, the beam (edges 100 + 4 = 104 mm on 12 mm: 8.67) keeps its edge.
TEST_F(Plates_In_Compression, TheVerdictAndTheNoteNameEachPlate)
{
    std::string doc = Refresh("ZT83_01");
    EXPECT_EQ(2, testutil::Count(doc, "╬S╬{C 1 165 75 165}Laschen (freier Rand)"));
    EXPECT_EQ(2, testutil::Count(doc, "╬_Freier Rand der Laschen"));
    EXPECT_EQ(0, testutil::Count(doc, "╬_Freier Rand des Trägers"));
    EXPECT_EQ(1, testutil::Count(
                     doc, "): Träger e╬\\2╬r/t = 100.0 mm / 20.0 mm = 5.00 < 14¥ = 14.00  ê  kein Nachweis "
                          "erforderlich"));
    Read_Position("ZT84_01");
    doc = Compute_Document();
    EXPECT_NE(std::string::npos, doc.find("N╬\\c,Rd╬r = (A╬\\net╬r╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 211.50 kN"));
    EXPECT_EQ(1, testutil::Count(
                     doc, "): Nebenträger max e╬\\2╬r/t = (100.0 + 4.0) mm / 12.0 mm = 8.67 < 14¥ = 14.00"));
}

// Every edge kept: the report says so once, after the data check (ZT11_01: cover plates
// 40/12 = 3.33, bar 40/20 = 2.00 against 14ε = 14.00); a position without compression says
// nothing of it.
TEST_F(Plates_In_Compression, TheRuleIsSaidOnceWhereEveryEdgeKeepsIt)
{
    EXPECT_EQ(0, testutil::Count(Refresh("ZV01_02", "data/beispiel"), "Freier Rand"));
    const std::string doc = Refresh("ZT11_01");
    EXPECT_EQ(1, testutil::Count(doc, "Freier Rand"));
    EXPECT_EQ(1, testutil::Count(
                     doc, "Laschen e╬\\2╬r/t = 40.0 mm / 12.0 mm = 3.33 < 14¥ = 14.00,  Träger e╬\\2╬r/t = "
                          "40.0 mm / 20.0 mm = 2.00 < 14¥ = 14.00  ê  kein Nachweis erforderlich"));
    EXPECT_NEAR(0.943, axial_main_rec.max_utilisation, 0.0005);
}

} // namespace
