// Every hole kind in every check of types 0 and 1 that deducts or measures holes, in every
// plate the bolts pass through: the reviewed positions ZT06_01 (type 0) and ZT16_01 (type 1)
// refreshed with each hole kind in turn, and the resistances of their reports against hand
// values (EN 1993-1-1 6.2.2.2 and 6.2.3, EN 1993-1-8 Tables 3.3, 3.4 and 3.10.2).
//
// Both positions: S355 (f_y 355, f_u 490), M20 8.8, shank in the shear plane, 3 bolts along the
// force (horizontal) and 2 across, e1 = 40, p1 = 60, e2 = 45, p2 = 70, gamma_M0 = 1.0,
// gamma_M2 = 1.25, N = 450 kN. Round hole d0 = 22; oversized d0 = 20 + 4 = 24; slot 22 wide
// and 30 long. A slot along the force (horizontal: "Langloch horizontal") is 22 across and 30
// along, one across it (vertical) 30 across and 22 along.
//   Type 0: fin plate 12 x 160 on the wider plate 15 x 180 (its bolt lines 55 mm from its
//   upper edge), eccentricity neglected; the wider plate's end distance 40.
//   Type 1: two cover plates 12 x 160 (t = 24 together) on the bar 15 x 160, e11 = 40.
#include "output/basepath.h"
#include "output/diagnose.h"
#include "output/nachweis.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/zugverb/axialpage.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "stahl_ec3/zugverb/zugverb.h"
#include "type1_fixture.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

class Hole_Kinds : public Type1_Refresh {
protected:
    Hole_Kinds() : Type1_Refresh("holes") {}
    // The reviewed position `name` with the bolt's hole kind and extra clearance replaced,
    // computed as a refresh computes it; its output document.
    std::string Refresh_With(const char *name, int kind, double extra)
    {
        Read_Position(name);
        axial_main_rec.bolt.kind_of_hole = kind;
        axial_main_rec.bolt.extra_clearance = extra;
        return Compute_Document();
    }
};

// The numbers that follow each occurrence of `marker` in the document (up to the line's end
// or the next blank), in the order of the report.
std::vector<double> Values_After(const std::string &doc, const std::string &marker)
{
    std::vector<double> out;
    for (size_t at = doc.find(marker); at != std::string::npos; at = doc.find(marker, at + 1))
        out.push_back(std::strtod(doc.c_str() + at + marker.size(), nullptr));
    return out;
}

// One check of one plate: the marker of its report line, which of its occurrences, and the
// value worked out by hand (kN).
struct Expected {
    const char *marker;
    size_t occurrence;
    double value;
    const char *what;
};

struct Hole_Case {
    const char *position;
    int kind;
    double extra;
    std::vector<Expected> values;
    bool verified;
};

// Type 0 report lines: the fin plate's check comes before the wider plate's.
const char *const kNet0 = "N╬\\u,Rd╬r = (0.9╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r = ";
// The block tearing line V_eff,Rd = f_u A_nt/gamma_M2 + f_y A_nv/(√3 gamma_M0).
const char *const kBlock = "╬/1/2╬r) / └╬\\M0╬r = ";
const char *const kBear0 = "Schraube 1: ╬tF╬\\b,y,1╬r = ";
// Type 1 report lines (the governing case shows the right bar first).
const char *const kPlates1 = "F╬\\t,Rd╬r/f╬\\a╬r = ";
const char *const kBar1 = "kN  <  F╬\\t,Rd╬r = ";
const char *const kBear1 = "min F╬\\b,h,Rd╬r = min(";

const std::vector<Hole_Case> &Cases()
{
    static const std::vector<Hole_Case> cases = {
        // Type 0, round holes d0 = 22.
        {"ZT06_01",
         0,
         0.0,
         {// fin net 0.9·(160 − 2·22)·12·490/1.25; wider plate 0.9·(180 − 44)·15·490/1.25
          {kNet0, 0, 491.10, "fin plate net section"},
          {kNet0, 1, 719.71, "wider plate net section"},
          // one-sided block: A_nt = t·(45 + 70 − 1.5·22), A_nv = t·(40 + 2·60 − 2.5·22);
          // fin 490·984/1.25 + 355·1260/√3 = 385.73 + 258.25
          {kBlock, 0, 643.98, "fin plate block"},
          // wider plate from its edge 55: 490·15·92/1.25 + 355·15·105/√3 = 540.96 + 322.81
          {kBlock, 1, 863.77, "wider plate block"},
          // end bolt: k1 = 2.5, alpha_b = 40/66: 2.5·0.606·490·20·12/1.25 (t = 15: 178.18)
          {kBear0, 0, 142.55, "fin plate bearing"},
          {kBear0, 1, 178.18, "wider plate bearing"}},
         true},
        // Type 0, oversized d0 = 24: every hole deducts 24, bearing × 0.8.
        {"ZT06_01",
         1,
         4.0,
         {// 0.9·(160 − 48)·12·490/1.25; 0.9·(180 − 48)·15·490/1.25
          {kNet0, 0, 474.16, "fin plate net section"},
          {kNet0, 1, 698.54, "wider plate net section"},
          // 490·12·(115 − 36)/1.25 + 355·12·(160 − 60)/√3 = 371.62 + 245.95
          {kBlock, 0, 617.57, "fin plate block"},
          // 490·15·(125 − 36)/1.25 + 355·15·100/√3 = 523.32 + 307.44
          {kBlock, 1, 830.76, "wider plate block"},
          // k1 = 1.4·70/24 − 1.7 = 2.383, alpha_b = 40/72: 2.383·0.556·490·20·12/1.25 ·0.8
          {kBear0, 0, 99.66, "fin plate bearing"},
          {kBear0, 1, 124.57, "wider plate bearing"}},
         false}, // no shear resistance of a bolt in a hole with a large clearance
        // Type 0, slot across the force ("Langloch vertikal"), 30 long: the position.
        {"ZT06_01",
         3,
         8.0,
         {// 0.9·(160 − 2·30)·12·490/1.25 governs: U = 450/423.36 = 1.063
          {kNet0, 0, 423.36, "fin plate net section"},
          {kNet0, 1, 635.04, "wider plate net section"},
          // tension plane less 1.5·30: 490·12·70/1.25 + 258.25
          {kBlock, 0, 587.53, "fin plate block"},
          // 490·15·80/1.25 + 355·15·105/√3 = 470.40 + 322.81
          {kBlock, 1, 793.21, "wider plate block"},
          // 0.6 of the round hole's (EN 1993-1-8 Table 3.4 note 1)
          {kBear0, 0, 85.53, "fin plate bearing"},
          {kBear0, 1, 106.91, "wider plate bearing"}},
         false},
        // Type 0, slot along the force ("Langloch horizontal"): the shear planes lose 2.5·30.
        {"ZT06_01",
         2,
         8.0,
         {{kNet0, 0, 491.10, "fin plate net section"},
          {kNet0, 1, 719.71, "wider plate net section"},
          // 385.73 + 355·12·(160 − 75)/√3 = 385.73 + 209.06
          {kBlock, 0, 594.79, "fin plate block"},
          // 540.96 + 355·15·85/√3 = 540.96 + 261.32
          {kBlock, 1, 802.28, "wider plate block"}},
         false}, // no bearing resistance along the slot: not verified
        // Type 1, round holes.
        {"ZT16_01",
         0,
         0.0,
         {// two plates 2·0.9·(160 − 44)·12·490/1.25; bar 0.9·116·15·490/1.25
          {kPlates1, 0, 982.20, "cover plates net section"},
          {kBar1, 0, 613.87, "bar net section"},
          // block to the upper edge, l_nt = 45 + 70 − 1.5·22 = 82, l_nv = 40 + 120 − 2.5·22 = 105:
          // plates t = 24: 490·1968/1.25 + 355·2520/√3 = 771.46 + 516.50
          {kBlock, 0, 1287.95, "cover plates block"},
          // bar t = 15: 482.16 + 322.81
          {kBlock, 1, 804.97, "bar block"},
          // bar at the joint end: 2.5·(40/66)·490·20·15/1.25
          {kBear1, 0, 178.18, "bar bearing"}},
         true},
        // Type 1, oversized d0 = 24.
        {"ZT16_01",
         1,
         4.0,
         {// 2·0.9·(160 − 48)·12·490/1.25; 0.9·112·15·490/1.25
          {kPlates1, 0, 948.33, "cover plates net section"},
          {kBar1, 0, 592.70, "bar net section"},
          // l_nt = 115 − 36 = 79, l_nv = 160 − 60 = 100: 490·1896/1.25 + 355·2400/√3
          {kBlock, 0, 1235.13, "cover plates block"},
          {kBlock, 1, 771.96, "bar block"}},
         false},
        // Type 1, slot across the force ("Langloch vertikal", the force runs along x).
        {"ZT16_01",
         3,
         8.0,
         {// 2·0.9·(160 − 60)·12·490/1.25; 0.9·100·15·490/1.25 governs: U = 0.850
          {kPlates1, 0, 846.72, "cover plates net section"},
          {kBar1, 0, 529.20, "bar net section"},
          // l_nt = 115 − 45 = 70, l_nv = 105: 490·1680/1.25 + 516.50
          {kBlock, 0, 1175.06, "cover plates block"},
          {kBlock, 1, 734.41, "bar block"},
          // 0.6·178.18 horizontally
          {kBear1, 0, 106.91, "bar bearing"}},
         true},
        // Type 1, slot along the force ("Langloch horizontal").
        {"ZT16_01",
         2,
         8.0,
         {{kPlates1, 0, 982.20, "cover plates net section"},
          {kBar1, 0, 613.87, "bar net section"},
          // l_nv = 160 − 2.5·30 = 85: 771.46 + 355·2040/√3 = 771.46 + 418.12
          {kBlock, 0, 1189.57, "cover plates block"},
          // 482.16 + 355·1275/√3 = 482.16 + 261.32
          {kBlock, 1, 743.48, "bar block"},
          // no bearing resistance along the slot (EN 1993-1-8 Table 3.4 note 1)
          {kBear1, 0, 0.0, "bar bearing"}},
         false},
    };
    return cases;
}

TEST_F(Hole_Kinds, EveryCheckOfEveryPlateTakesTheHolesOwnSizeAcrossAndAlongTheForce)
{
    for (const Hole_Case &c : Cases()) {
        const std::string doc = Refresh_With(c.position, c.kind, c.extra);
        const std::string what = std::string(c.position) + ", hole kind " + std::to_string(c.kind);
        for (const Expected &e : c.values) {
            const std::vector<double> v = Values_After(doc, e.marker);
            ASSERT_GT(v.size(), e.occurrence) << what << ": " << e.what;
            EXPECT_NEAR(e.value, v[e.occurrence], 0.015) << what << ": " << e.what;
        }
        EXPECT_EQ(c.verified, doc.find("Nachweis erbracht") != std::string::npos) << what;
        EXPECT_EQ(!c.verified, doc.find("Tragfähigkeit nicht gewährleistet") != std::string::npos) << what;
        // The input echo names the plates that hold the holes; round holes need no such line.
        const bool echoed =
            doc.find(c.kind == 1 ? "Übergroße Löcher in " : "Langlöcher in ") != std::string::npos;
        EXPECT_EQ(c.kind > 0, echoed) << what;
    }
}

TEST_F(Hole_Kinds, SlotAcrossTheForceFailsTheFinPlatesNetSection)
{
    // The position: 450 / (0.9·(160 − 2·30)·12·490/1.25) = 450/423.36 = 1.063.
    const std::string doc = Refresh_With("ZT06_01", 3, 8.0);
    EXPECT_NEAR(450.0 / 423.36, axial_main_rec.max_utilisation, 0.0006);
    EXPECT_NE(doc.find("Langlöcher in Anschlussblech und Nebenträger"), std::string::npos);
    EXPECT_NE(doc.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
}

// The text lines of an output document: the lines of its paragraphs and tables, which begin
// with a blank (not its drawings, whose coordinates may read "-0.000000").
std::vector<std::string> Text_Lines(const std::string &doc)
{
    std::vector<std::string> lines;
    std::istringstream in(doc);
    bool text = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#SHOWPARA", 0) == 0 || line.rfind("#SHOWTABLE", 0) == 0)
            text = true;
        else if (line.rfind("#END_OF_TEXT", 0) == 0 || line.rfind("#SHOWGRAFIC", 0) == 0)
            text = false;
        else if (text && !line.empty() && line[0] == ' ')
            lines.push_back(line);
    }
    return lines;
}

// The reviewed position ZT08_01: ZT06_01 with the slots along the force. A bolt pushed along
// its slot has no bearing resistance (EN 1993-1-8 Table 3.4 note 1): each of the two bearing
// blocks states the rule once, no line shows the "not computed" marks -1.000 or -0.00 kN, and
// the connection check, the final result and the window's page name the bearing as what
// fails. The other checks still run: the fin plate's net section with d0 = 22 across,
// 0.9·(160 − 44)·12·490/1.25 = 491.10 kN.
TEST_F(Hole_Kinds, ASlotAlongTheForceHasNoBearingResistanceAndSaysSo)
{
    Read_Position("ZT08_01");
    ASSERT_EQ(2, axial_main_rec.bolt.kind_of_hole);
    const std::string doc = Compute_Document();
    for (const std::string &line : Text_Lines(doc)) {
        EXPECT_EQ(std::string::npos, line.find("-1.000")) << line;
        EXPECT_EQ(std::string::npos, line.find("-0.00")) << line;
    }
    const std::string rule = "Langloch in Kraftrichtung  ê  keine Lochleibungstragfähigkeit";
    EXPECT_EQ(2, testutil::Count(doc, rule + " (F╬\\b,Rd╬r = 0)"));  // fin plate and wider plate
    EXPECT_EQ(1, testutil::Count(doc, "Lk 1: " + rule));             // the final result
    EXPECT_EQ(0, testutil::Count(doc, "Schraube 1: ╬tF╬\\b,y,1╬r")); // no per-bolt bearing lines
    EXPECT_EQ(0, testutil::Count(doc, "Fehler bei der Berechnung"));
    EXPECT_EQ(1, testutil::Count(doc, "min N╬\\Rd╬r nicht ermittelbar"));
    EXPECT_EQ(1, testutil::Count(doc, "Tragfähigkeit nicht gewährleistet"));
    EXPECT_EQ(0, testutil::Count(doc, "Nachweis erbracht"));
    const std::vector<double> net = Values_After(doc, kNet0);
    ASSERT_EQ(2u, net.size());
    EXPECT_NEAR(0.9 * (160 - 44) * 12 * 490 / 1.25 / 1000, net[0], 0.005);
    EXPECT_TRUE(Nachweis_U_Failed(axial_main_rec.max_utilisation));
    EXPECT_EQ(1, axial_main_rec.calc_error);

    // The window's calculation fails too, and the reason its page lists names the bearing
    // and the rule, not a utilisation.
    axial_main_rec.auto_calc = 1;
    Axial_Calculate_For_Window(&axial_main_rec);
    EXPECT_EQ(1, axial_main_rec.calc_error);
    std::vector<std::string> errors;
    for (const Diag_Rec &d : Axial_Window_Diagnostics().records) {
        EXPECT_EQ(std::string::npos, d.text.find("-1.000")) << d.text;
        EXPECT_EQ(std::string::npos, d.text.find("-0.00")) << d.text;
        if (d.kind == DIAG_CALC_ERROR || d.kind == DIAG_INPUT_ERROR) errors.push_back(d.text);
    }
    ASSERT_EQ(1u, errors.size());
    EXPECT_EQ("Anschlussblech mit Lochleibung (NRd,2): " + Diag_Plain_Text(rule.c_str()), errors[0]);
}

// No other hole kind of types 0 and 1 prints the marks of a value not computed either, in
// the report or in the reasons of the window's page (the diagnostics of its calculation).
TEST_F(Hole_Kinds, NoHoleKindPrintsTheMarksOfAValueNotComputed)
{
    for (const Hole_Case &c : Cases()) {
        const std::string doc = Refresh_With(c.position, c.kind, c.extra);
        const std::string what = std::string(c.position) + ", hole kind " + std::to_string(c.kind);
        std::vector<std::string> lines = Text_Lines(doc);
        axial_main_rec.auto_calc = 1;
        Axial_Calculate_For_Window(&axial_main_rec);
        EXPECT_EQ(!c.verified, axial_main_rec.calc_error || Nachweis_U_Over(axial_main_rec.max_utilisation))
            << what;
        for (const Diag_Rec &d : Axial_Window_Diagnostics().records) lines.push_back(d.text);
        for (const std::string &line : lines) {
            EXPECT_EQ(std::string::npos, line.find("-1.000")) << what << ": " << line;
            EXPECT_EQ(std::string::npos, line.find("-0.00")) << what << ": " << line;
        }
    }
}

// A bolt in an oversized hole with a clearance above the normal one has no shear resistance:
// both types state the rule where the bolts' shear stands (type 1 wrote "Abschertragfähigkeit"
// with nothing after it), and neither is verified.
TEST_F(Hole_Kinds, AnOversizedHoleStatesThatItHasNoShearResistance)
{
    for (const char *position : {"ZT06_01", "ZT16_01"}) {
        const std::string doc = Refresh_With(position, 1, 4.0);
        EXPECT_GT(testutil::Count(
                      doc, "Eine Abschertragfähigkeit wird bei Schraubenlöchern mit großem Lochspiel nicht "
                           "angesetzt."),
                  0u)
            << position;
        for (const std::string &line : Text_Lines(doc)) EXPECT_NE(" Abschertragfähigkeit ", line) << position;
        EXPECT_EQ(0, testutil::Count(doc, "Nachweis erbracht")) << position;
    }
}

// The oversized hole's factor 0.8 on the bearing resistance (EN 1993-1-8 Table 3.4) is stated
// wherever a bearing resistance is printed: with each value in the detailed report, else once
// under each bearing heading (type 0: the fin plate and the wider plate; type 1: both sides).
// Type 1 with slip-resistant bolts, whose bolts keep a resistance in such a hole: k_s = 0.85,
// F_s,Rd = 0.85·2·0.5·(0.7·800·245)/1.25 = 93.30 kN. Round holes state no factor.
TEST_F(Hole_Kinds, TheOversizedHolesBearingFactorIsStatedWhereverBearingIsPrinted)
{
    const std::string bare = "Großes Lochspiel  ê  Lochleibungstragfähigkeit wird mit 0.8 abgemindert\n";
    const std::string valued = "Großes Lochspiel  ê  Lochleibungstragfähigkeit wird mit 0.8 abgemindert (F";
    struct Level_Case {
        const char *position;
        int level;
        size_t bare;      // lines without a value
        bool with_values; // the detailed lines
    };
    const Level_Case cases[] = {
        {"ZT06_01", OUTPUT_RESULTS_STANDARD, 2, false}, {"ZT06_01", OUTPUT_RESULTS_DETAILED, 0, true},
        {"ZT16_01", OUTPUT_RESULTS_MINIMAL, 2, false},  {"ZT16_01", OUTPUT_RESULTS_STANDARD, 2, false},
        {"ZT16_01", OUTPUT_RESULTS_DETAILED, 0, true},
    };
    for (const Level_Case &c : cases) {
        for (const bool oversized : {true, false}) {
            Read_Position(c.position);
            axial_main_rec.bolt.kind_of_hole = oversized ? 1 : 0;
            axial_main_rec.bolt.extra_clearance = oversized ? 4.0 : 0.0;
            axial_main_rec.output_options.results = c.level;
            const bool type1 = axial_main_rec.type == AXIAL_TYPE_BOLTED_COVER;
            if (type1) axial_main_rec.bolt.hv_set = axial_main_rec.bolt.slip_resistant = 1;
            const std::string doc = Compute_Document();
            const std::string what = std::string(c.position) + ", level " + std::to_string(c.level) +
                                     (oversized ? ", oversized" : ", round");
            EXPECT_EQ(oversized ? c.bare : 0, testutil::Count(doc, bare)) << what;
            EXPECT_EQ(oversized && c.with_values, testutil::Count(doc, valued) > 0) << what;
            const size_t slip_checks = type1 && oversized ? 2u : 0u;
            EXPECT_EQ(slip_checks, testutil::Count(doc, "F╬\\s,Rd╬r = 93.30 kN  ê  U =")) << what;
        }
    }
}

} // namespace
