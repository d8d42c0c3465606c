// Slip-resistant bolts in the bolted types.
//
// Type 1, the reviewed position ZT18_01: flat bar 30 x 150 between two cover plates 10 x 150
// (l = 410), 2 x 2 bolts M20 10.9 HV (A = 314.16, A_s = 245, d0 = 22), e1 = 60, p1 = 80,
// e2 = 40, p2 = 70, gap 10, gamma_M0 = 1.0, gamma_M2 = 1.25, gamma_M3 = 1.25, N = 520 kN,
// detailed report. Net width 150 - 2·22 = 106 mm: A_net = 2·10·106 = 2120 mm² for both
// plates, 30·106 = 3180 mm² for the bar.
//   Category C (slip-resistant): N_net,Rd = A_net·f_y/gamma_M0 (EN 1993-1-8 Table 3.2,
//   EN 1993-1-1 6.2.3(4)) beside N_u,Rd = 0.9·A_net·f_u/gamma_M2; slip resistance
//   F_s,Rd = k_s·n·mu·F_p,C/gamma_M3 = 1.0·2·0.5·(0.7·1000·245)/1.25 = 137.20 kN against
//   520/4 = 130 kN, U = 0.948.
//   Category A (the switch off): no N_net,Rd; the bolts in double shear
//   2·0.6·1000·314.16/1.25 = 301.59 kN.
// Type 0, the reviewed position ZT09_01: the example ZV01_01 with the bolts' slip-resistant
// switch set and Lk 2 at 150 kN; the module verifies its bolts as a bearing-type connection.
#include "output/diagnose.h"
#include "output/nachweis.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/zugverb/axialpage.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "type1_fixture.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class Slip_Resistant : public Type1_Refresh {
protected:
    Slip_Resistant() : Type1_Refresh("slip") {}
};

// The numbers that follow `marker` in the document, in the order of the report; an
// occurrence followed by no number (a formula) is skipped.
std::vector<double> Numbers_After(const std::string &doc, const std::string &marker)
{
    std::vector<double> out;
    for (size_t at = doc.find(marker); at != std::string::npos; at = doc.find(marker, at + 1)) {
        const char *p = doc.c_str() + at + marker.size();
        if (std::isdigit(static_cast<unsigned char>(*p))) out.push_back(std::strtod(p, nullptr));
    }
    return out;
}

// The lines of the report that name N_net,Rd: the resistance of one part (one plate, the
// bar), and the checks of the plates (both, f_a = 1/2) and of the bar.
const char *const kNetPart = "N╬\\net,Rd╬r = (A╬\\net╬r╬/.╬rf╬\\y╬r) / └╬\\M0╬r = ";
const char *const kNetPlates = "N╬\\net,Rd╬r/f╬\\a╬r = ";
const char *const kNetBar = "  N╬\\net,Rd╬r = ";
// The component's tension resistance of one part, 0.9·A_net·f_u/gamma_M2.
const char *const kNetU = "N╬\\u,Rd╬r = (0.9╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r = ";

struct Grade_Case {
    int grade; // 0 S235, 1 S275, 2 S355
    bool slip;
    // kN: N_net,Rd of one plate and of the bar (0: no such line), N_u,Rd of one plate and
    // of the bar; the governing utilisation and the verdict.
    double net_plate, net_bar, u_plate, u_bar;
    double max_u;
    bool verified;
};

// EN 1993-1-8 Table 3.2 category C x grade x part, by hand:
//   S235 (235/360): plate 1060·235 = 249.10, both 498.20 kN: 520/498.20 = 1.044 governs,
//     not verified (bar 3180·235 = 747.30); N_u plate 0.9·1060·360/1.25 = 274.75, bar 824.26.
//   S275 (275/430): plate 1060·275 = 291.50, both 583.00 (U 0.892); bar 874.50; N_u plate
//     0.9·1060·430/1.25 = 328.18, bar 984.53; the slip resistance governs, 0.948.
//   S355 (355/490): 0.9·490/1.25 = 352.8 < 355, so N_u governs the net section as before:
//     plate N_net 376.30 > N_u 373.97 (both 747.94, U 0.695), bar 1128.90 > 1121.90.
//   S235 bearing-type: no N_net,Rd; the cover plates' N_u 549.50 kN govern, 0.946.
const std::vector<Grade_Case> &Cases()
{
    static const std::vector<Grade_Case> cases = {
        {0, true, 249.10, 747.30, 274.75, 824.26, 1.044, false},
        {1, true, 291.50, 874.50, 328.18, 984.53, 0.948, true},
        {2, true, 376.30, 1128.90, 373.97, 1121.90, 0.948, true},
        {0, false, 0.0, 0.0, 274.75, 824.26, 0.946, true},
    };
    return cases;
}

TEST_F(Slip_Resistant, CategoryCChecksTheNetSectionOfEveryJoinedPartWithItsYieldStrength)
{
    for (const Grade_Case &c : Cases()) {
        Read_Position("ZT18_01");
        axial_main_rec.material.grade = c.grade;
        axial_main_rec.bolt.slip_resistant = c.slip ? 1 : 0;
        const std::string doc = Compute_Document();
        const std::string what =
            "grade " + std::to_string(c.grade) + (c.slip ? ", category C" : ", category A");
        // Both sides are shown: right plates, right bar, left plates, left bar.
        const std::vector<double> part = Numbers_After(doc, kNetPart);
        const std::vector<double> plates = Numbers_After(doc, kNetPlates);
        const std::vector<double> bar = Numbers_After(doc, kNetBar);
        const std::vector<double> u = Numbers_After(doc, kNetU);
        ASSERT_EQ(4u, u.size()) << what;
        for (int side = 0; side < 2; side++) {
            EXPECT_NEAR(c.u_plate, u[2 * side], 0.005) << what;
            EXPECT_NEAR(c.u_bar, u[2 * side + 1], 0.005) << what;
        }
        if (!c.slip) {
            EXPECT_TRUE(part.empty() && plates.empty() && bar.empty()) << what;
            EXPECT_EQ(0, testutil::Count(doc, "Schraubenkategorie C")) << what;
        } else {
            ASSERT_EQ(4u, part.size()) << what;
            ASSERT_EQ(2u, plates.size()) << what;
            ASSERT_EQ(2u, bar.size()) << what;
            for (int side = 0; side < 2; side++) {
                EXPECT_NEAR(c.net_plate, part[2 * side], 0.005) << what;
                EXPECT_NEAR(c.net_bar, part[2 * side + 1], 0.005) << what;
                EXPECT_NEAR(2 * c.net_plate, plates[side], 0.005) << what;
                EXPECT_NEAR(c.net_bar, bar[side], 0.005) << what;
            }
            EXPECT_EQ(
                4, testutil::Count(doc, "╬_Nettoquerschnitt (Schraubenkategorie C, gleitfeste Verbindung)"))
                << what;
        }
        EXPECT_NEAR(c.max_u, axial_main_rec.max_utilisation, 0.0005) << what;
        EXPECT_EQ(c.verified ? 1u : 0, testutil::Count(doc, "Nachweis erbracht")) << what;
        EXPECT_EQ(c.verified ? 0u : 1, testutil::Count(doc, "Tragfähigkeit nicht gewährleistet")) << what;
    }
}

// The failing net section of ZT18_01 is what page 1 of the window names as governing, under
// its own name, with the hand value 2·1060·235/1.0 = 498.20 kN and U = 520/498.20 = 1.044.
TEST_F(Slip_Resistant, TheWindowNamesTheNetSectionOfCategoryCAsGoverning)
{
    Read_Position("ZT18_01");
    const Diag_Rec governing = Window_Governing_Check();
    EXPECT_NEAR(1.044, governing.value, 0.0005);
    EXPECT_NEAR(498.20, governing.resistance, 0.005);
    EXPECT_EQ(0u, governing.text.find("Laschen: Nettoquerschnitt")) << governing.text;
    EXPECT_NE(std::string::npos, governing.text.find("(Kategorie C)")) << governing.text;
}

// The slip resistance stands under its own heading with every value it takes: k_s, n,
// mu with its friction class, F_p,C = 0.7·1000·245 = 171.5 kN, F_s,Rd = 137.20 kN; at every
// result level that prints the bolts, and the heading alone at the minimal one.
TEST_F(Slip_Resistant, TheSlipResistanceStandsUnderItsOwnHeadingWithItsValues)
{
    for (const int level : {OUTPUT_RESULTS_MINIMAL, OUTPUT_RESULTS_STANDARD, OUTPUT_RESULTS_DETAILED}) {
        Read_Position("ZT18_01");
        axial_main_rec.output_options.results = level;
        const std::string doc = Compute_Document();
        const std::string what = "level " + std::to_string(level);
        EXPECT_EQ(2, testutil::Count(doc, "╬_Gleitfestigkeit\n")) << what;
        EXPECT_EQ(0, testutil::Count(doc, "╬_Abscheren")) << what;
        const size_t lines = level == OUTPUT_RESULTS_MINIMAL ? 0u : 2u;
        EXPECT_EQ(lines, testutil::Count(doc, "Schraubenkategorie C (Gleitflächenklasse A, ã = 0.50):"))
            << what;
        // The preload stands in the echo and in each side's slip block.
        EXPECT_EQ(1 + lines, testutil::Count(doc, "F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.5 kN"))
            << what;
        EXPECT_EQ(lines, testutil::Count(doc, "/ └╬\\M3╬r = 137.20 kN,  k╬\\s╬r = 1.00,  n = 2\n")) << what;
        EXPECT_EQ(2, testutil::Count(doc, "F╬\\s,Rd╬r = 137.20 kN  ê  U = 0.948")) << what;
    }
}

// Type 0 keeps verifying its bolts as a bearing-type connection, with its numbers, and says
// so where the bolts are slip-resistant: in the echo beside the bolt, above the final verdict
// and among the window's notes of page 1. ZT09_01, Lk 2 150 kN: the plates' bending
// 355/(1/3200 + 20/10666.7) = 162.29 kN governs, U = 0.924; bolts 4·0.6·800·157/1.25 =
// 241.2 kN, U = 0.622. The slip resistance would be 1.0·1·0.5·0.7·800·157/1.25 = 35.17 kN
// per bolt against 37.5 kN: not verified, and not claimed.
TEST_F(Slip_Resistant, TypeZeroSaysItsSlipResistantBoltsAreVerifiedAsCategoryA)
{
    const std::string note =
        std::string("Schrauben nachgewiesen als Scher-/Lochleibungsverbindung (Kategorie A): ") +
        "Gleitfestigkeit nicht nachgewiesen";
    std::vector<double> numbers[2];
    for (const int slip : {1, 0}) {
        Read_Position("ZT09_01");
        ASSERT_EQ(AXIAL_TYPE_BOLTED_DIRECT, axial_main_rec.type);
        axial_main_rec.bolt.slip_resistant = slip;
        const std::string doc = Compute_Document();
        EXPECT_EQ(slip ? 2u : 0, testutil::Count(doc, note)) << slip;
        const size_t echo = doc.find(note), bolt = doc.find("Festigkeitsklasse 8.8, Schraubengröße M16");
        const size_t verdict = doc.find("Nachweis erbracht");
        if (slip) {
            EXPECT_LT(bolt, echo);
            EXPECT_LT(doc.rfind(note), verdict);
            EXPECT_LT(doc.rfind("max U = 0.924"), doc.rfind(note));
        }
        numbers[slip] = Numbers_After(doc, "U = ");
        const std::vector<double> rd = Numbers_After(doc, "N╬\\Rd,1╬r = ");
        ASSERT_FALSE(rd.empty());
        EXPECT_NEAR(241.2, rd[0], 0.05);
        EXPECT_NEAR(0.924, axial_main_rec.max_utilisation, 0.0005);

        axial_main_rec.auto_calc = 1;
        Axial_Calculate_For_Window(&axial_main_rec);
        size_t hints = 0;
        for (const Diag_Rec &d : Axial_Window_Diagnostics().records)
            if (d.kind == DIAG_HINT && d.text == note) hints++;
        EXPECT_EQ(slip ? 1u : 0u, hints);
    }
    EXPECT_EQ(numbers[0], numbers[1]);
}

} // namespace
