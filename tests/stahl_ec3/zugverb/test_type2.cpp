// Connection type 2, the butt-welded splice, end to end: the fill of
// component 19 from the position, the two module passes of the output
// routine, the utilisations read back into the record, and the exchange file.
//
// Hand calculation used throughout (EN 1993-1-8 4.5.3.2, directional method,
// which the program selects for the splice and with N_Ed in both directions):
//   S235: f_u = 360 N/mm², beta_w = 0.8; German annex gamma_M2 = 1.25
//   condition 1: f1w,d = f_u / (beta_w gamma_M2) = 360 / (0.8 * 1.25) = 360 N/mm²
//   condition 2: f2w,d = 0.9 f_u / gamma_M2      = 0.9 * 360 / 1.25  = 259.2 N/mm²
//   plates 20 x 140 and 30 x 160, l_w = 200 cut to min(l_w, b1, b2) = 140,
//   a = min(t1, t2) = 20: l_w a = 2800 mm², f = |N_Ed| / 2800.
//   condition 3 (the fully penetrated butt weld carries no more than the weaker
//   plate, EN 1993-1-8 4.7.1(1)): f_y,d = f_y / gamma_M0 = 235 / 1.0 = 235 N/mm²
//   N_Ed = 500 kN: f = 178.571 N/mm², U1 = 0.496, U2 = 0.689, U3 = 0.760 (governs).
#include "stahl_ec3/zugverb/axialexport.h"
#include "stahl_ec3/zugverb/axialfile.h"
#include "stahl_ec3/zugverb/axialmod.h"
#include "stahl_ec3/zugverb/axialout.h"

#include "nad/registry.h"
#include "output/basepath.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/check_complete.h"
#include "type2_fixture.h"
#include "zvtest.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double AREA = 140.0 * 20.0; // l_w a, mm²
constexpr double F1W_D = 360.0;       // N/mm²
constexpr double F2W_D = 259.2;       // N/mm²
constexpr double F3_D = 235.0;        // N/mm², f_y / gamma_M0 of the weaker plate

// Utilisation of the splice under N (N): condition 3 governs.
double U_Splice(double N) { return std::fabs(N) / AREA / F3_D; }

struct Type2_Test : Type2_Fixture {
    Type2_Test() : Type2_Fixture("type2") {}
    void SetUp() override
    {
        Type2_Fixture::SetUp();
        rec.l_w = 200.0; // cut to 140 by the consistency step
    }
};

using testutil::Count;

// The texts appear in this order in the document; returns the first missing or misplaced one.
std::string First_Out_Of_Order(const std::string &doc, const std::vector<std::string> &texts)
{
    size_t from = 0;
    for (const std::string &t : texts) {
        size_t at = doc.find(t, from);
        if (at == std::string::npos) return t;
        from = at + t.size();
    }
    return "";
}

} // namespace

TEST_F(Type2_Test, TheFillMapsTheSpliceOntoComponent19)
{
    rec.output_options.results = OUTPUT_RESULTS_TABULAR;
    Axial_Check_And_Complete(&rec, nullptr, 0);
    ASSERT_EQ(Axial_Run_Module(&rec, 0), 0);
    const Comp19_Rec &c = axial_comp_rec.comp19;
    EXPECT_EQ(axial_comp_rec.state, 1);
    EXPECT_EQ(c.normed, 1);
    EXPECT_DOUBLE_EQ(c.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(c.plate_1.t, 20.0);
    EXPECT_DOUBLE_EQ(c.plate_1.b, 140.0);
    EXPECT_DOUBLE_EQ(c.plate_2.t, 30.0);
    EXPECT_DOUBLE_EQ(c.plate_2.b, 160.0);
    EXPECT_DOUBLE_EQ(c.plate_2.material.f_u, 360.0);
    EXPECT_DOUBLE_EQ(c.weld.a, 20.0);    // the thinner plate
    EXPECT_DOUBLE_EQ(c.weld.l_w, 140.0); // cut to the narrower plate
    EXPECT_DOUBLE_EQ(c.weld.theta, 0.0); // in-line joint
    EXPECT_EQ(c.weld.type, WELD_BUTT);
    EXPECT_EQ(c.weld.full_penetration, 1);
    EXPECT_EQ(c.weld.full_length, 1);
    EXPECT_EQ(c.directional, 1);
    EXPECT_EQ(c.weld_side, 0);
    // The component has no tabular result form: standard instead.
    EXPECT_EQ(axial_comp_rec.options.results, OUTPUT_RESULTS_STANDARD);
    EXPECT_EQ(axial_comp_rec.options.graphics, rec.output_options.graphics);

    // Welded from one side: side 1; the throat stays the thinner plate.
    rec.weld_two_sided = 0;
    rec.plate_1.t = 30.0;
    rec.plate_2.t = 25.0;
    rec.output_options.results = OUTPUT_RESULTS_DETAILED;
    ASSERT_EQ(Axial_Run_Module(&rec, 0), 0);
    EXPECT_EQ(axial_comp_rec.comp19.weld_side, 1);
    EXPECT_DOUBLE_EQ(axial_comp_rec.comp19.weld.a, 25.0);
    EXPECT_EQ(axial_comp_rec.options.results, OUTPUT_RESULTS_DETAILED);

    // Mode 1 fills every module whatever the type: for another type the
    // component gets a fillet weld at a T-joint.
    rec.type = AXIAL_TYPE_BOLTED_DIRECT;
    (void)Axial_Run_Module(&rec, 1);
    EXPECT_EQ(axial_comp_rec.comp19.weld.type, WELD_FILLET);
    EXPECT_DOUBLE_EQ(axial_comp_rec.comp19.weld.theta, 90.0);
    EXPECT_EQ(axial_comp_rec.comp19.weld.full_penetration, 0);

    // An input error of the component is the fill's result.
    rec.type = AXIAL_TYPE_BUTT_WELD;
    rec.plate_2.t = 0.5; // below the minimum plate thickness of 1 mm
    EXPECT_NE(Axial_Run_Module(&rec, 0), 0);
}

TEST_F(Type2_Test, TheSilentRunReadsTheUtilisationsBack)
{
    // 500 kN: f = 178.571 N/mm², U = max(178.571/360, 178.571/259.2, 178.571/235) = 0.760.
    Set_Loads({500000.0});
    Axial_Write_Output(&rec, nullptr);
    ASSERT_EQ(rec.result_count, 1);
    EXPECT_NEAR(rec.results[0].utilisation, 0.75988, 1e-5);
    EXPECT_NEAR(rec.max_utilisation, 500000.0 / AREA / F3_D, 1e-12);
    EXPECT_EQ(rec.governing_case, 1);
    EXPECT_EQ(rec.calc_error, 0);
    EXPECT_DOUBLE_EQ(axial_comp_rec.comp19.f1w_d, F1W_D);
    EXPECT_NEAR(axial_comp_rec.comp19.f2w_d, F2W_D, 1e-9);
    EXPECT_NEAR(axial_comp_rec.comp19.f3_d, F3_D, 1e-9);
    EXPECT_TRUE(Quorwin_Message_Log().empty());
}

TEST_F(Type2_Test, SeveralCombinationsAndTheGoverningOne)
{
    struct Case {
        std::vector<double> N; // N
        int governing;
    } cases[] = {
        // 300, 650, 100 kN: U = N / (2800 * 235) = 0.4559, 0.9878, 0.1520.
        {{300000.0, 650000.0, 100000.0}, 2},
        // Compression counts with its magnitude: -600 kN gives U = 0.9119.
        {{400000.0, -600000.0, 0.0}, 2},
        // Equal utilisations: the first governs.
        {{200000.0, 200000.0}, 1},
        // No force at all: nothing governs.
        {{0.0, 0.0005}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.N.size());
        Set_Loads(c.N);
        Axial_Write_Output(&rec, nullptr);
        double max = 0.0;
        for (size_t i = 0; i < c.N.size(); i++) {
            double u = std::fabs(c.N[i]) > 0.001 ? U_Splice(c.N[i]) : 0.0;
            EXPECT_NEAR(rec.results[i].utilisation, u, 1e-12) << i;
            max = std::max(max, u);
        }
        EXPECT_EQ(rec.governing_case, c.governing);
        EXPECT_NEAR(rec.max_utilisation, max, 1e-12);
        EXPECT_EQ(rec.calc_error, 0);
    }
}

TEST_F(Type2_Test, VerdictsAtTheLimit)
{
    // The weaker plate governs: U = N / (2800 * 235) = N / 658000; σ = N / 2800.
    // The sign between σ and f_y,d follows the rounded U and the verdict, except
    // where U passes by the rounding alone: there it is the relation of the
    // printed values, and the line says so.
    struct Case {
        double N;
        double u;
        bool ok;
        const char *stress; // σ and its sign to f_y,d, as the check line prints them
    } cases[] = {
        {658000.0, 1.0, true, "235.00 N/mm²  ¾  "},
        {658329.0, 1.0, true, "235.12 N/mm²  >  "},    // 1.0005 counts as 1; 235.12 > 235.00
        {659316.0, 1.002, false, "235.47 N/mm²  >  "}, // 1.0020
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.N);
        Set_Loads({c.N});
        doc_failed_check_flag = 0;
        std::string doc = Document();
        EXPECT_NEAR(rec.max_utilisation, c.u, 1e-5);
        EXPECT_EQ(rec.calc_error, 0);
        std::string line = std::string(c.stress) +
                           "f╬\\y,d╬r = 235.00 N/mm²  ê  U = " + (c.ok ? "1.000  ¾  1  " : "1.002  >  1  ");
        const bool rounded = c.N > 658000.0 && c.ok;
        EXPECT_NE(doc.find(line + (c.ok ? Doc_Get_Verdict_Ok() : Doc_Get_Verdict_Not_Ok()) +
                           (rounded ? "  (1 < U < 1.001 gilt als 1)" : "")),
                  std::string::npos)
            << doc;
        EXPECT_EQ(doc.find("Nachweis erbracht") != std::string::npos, c.ok);
        EXPECT_EQ(doc.find("Tragfähigkeit nicht gewährleistet !!") != std::string::npos, !c.ok);
        // The failed check printed into the report raises the flag; a passed report leaves it.
        EXPECT_EQ(doc_failed_check_flag, c.ok ? 0 : 1);
    }
    // The same result without a stream.
    Axial_Write_Output(&rec, nullptr);
    EXPECT_NEAR(rec.max_utilisation, 1.002, 1e-5);
}

TEST_F(Type2_Test, TheReportHoldsBothPassesInOrder)
{
    rec.output_options.results = OUTPUT_RESULTS_STANDARD;
    rec.output_options.graphics = 1;
    rec.output_options.input_echo = 1;
    rec.output_options.annex_params = 1;
    rec.output_options.rules = 1;
    Set_Loads({500000.0, 250000.0});
    Axial_Set_Load_Name(&rec.loads[0], "ständig");
    std::string doc = Document();
    // f = 178.571 N/mm²; U1 = 0.496, U2 = 0.689, U3 = 178.571 / 235 = 0.760.
    // 250 kN: 89.29 N/mm², 0.248, 0.344 and 89.286 / 235 = 0.380.
    std::string missing = First_Out_Of_Order(
        doc,
        {"╬HNormalkraftverbindung", "geschweißter Stoß (Stumpfnaht, durchgeschweißt)",
         // input pass
         "Eingabeprotokoll", "#SHOWGRAFIC", " -1\n", "Schweißnaht:", "Stumpfnaht (durchgeschweißt)",
         "l╬\\w╬r = 140.0 mm", "Blech 1:  Dicke t╬\\1╬r = 20.0 mm,  Breite b╬\\1╬r = ",
         "  f╬\\y1╬r = 235.0 N/mm²,  f╬\\u1╬r = 360.0 N/mm²\n",
         "Blech 2:  Dicke t╬\\2╬r = 30.0 mm,  Breite b╬\\2╬r = ",
         "  f╬\\y2╬r = 235.0 N/mm²,  f╬\\u2╬r = 360.0 N/mm²\n",
         // condition 3 takes gamma_M0 of the annex, 1.00
         "Materialsicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25  (genormt)",
         "richtungsbezogenes Verfahren",
         // the load echo of the program
         "╬HSchnittgrößen", "Lk 1: ╬Sständig", "500.00 kN",
         // results pass
         "Berechnung", "Tragfähigkeit", "(Bed.1)", "= 360.00 N/mm²", "(Bed.2)", "= 259.20 N/mm²",
         "Tragfähigkeit des schwächeren Blechs (Bed.3):  f╬\\y,d╬r = f╬\\y╬r / └╬\\M0╬r = 235.00 N/mm²\n",
         "Nachweis",
         "Lk 1╬r:", "╬tf╬\\1,w,Ed╬r = 178.57 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  ê  U = 0.496  <  1  ",
         "╬tf╬\\2,w,Ed╬r = 178.57 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²  ê  U = 0.689  <  1  ",
         "╬t╠╬\\Ed╬r = 178.57 N/mm²  <  f╬\\y,d╬r = 235.00 N/mm²  ê  U = 0.760  <  1  ",
         "Lk 2╬r:", "U = 0.248", "U = 0.344", "U = 0.380",
         "Gesamt:", "Lk 1: ╬r╬t╬Hmaximale Ausnutzung U╬\\max╬r╬H = 0.760", "Nachweis erbracht",
         "Ausgewählte Bemessungsparameter des nationalen Anhangs", "Vorschriften", "EN 1993-1-8"});
    EXPECT_EQ(missing, "") << doc;
    // The rules chapter is kept whole: its heading reserves the chapter's
    // height, 1 cm for the heading, 0.38 cm for each of the 12 lines of its
    // three references (3 + 5 + 4) and 0.3 cm for each of 5 spaces (after
    // the heading, after each reference, at the end): 1 + 4.56 + 1.5 = 7.06.
    const size_t rules = doc.find("Vorschriften»");
    ASSERT_NE(rules, std::string::npos);
    // The largest height reserved between the paragraph before and the heading.
    const size_t before = doc.rfind("#END_OF_TEXT", rules);
    ASSERT_NE(before, std::string::npos);
    double reserved = 0.0;
    for (const std::string &line : testutil::Lines(doc.substr(before, rules - before)))
        if (line.rfind("#OLI_RESERVE ", 0) == 0) reserved = std::max(reserved, std::stod(line.substr(13)));
    EXPECT_NEAR(reserved, 7.06, 1e-9) << doc.substr(before, rules - before);
    // Each part once: the results pass has no sketch, input echo or load echo of its own.
    EXPECT_EQ(Count(doc, "Eingabeprotokoll"), 2); // bookmark and heading
    EXPECT_EQ(Count(doc, "#SHOWGRAFIC"), 1);
    EXPECT_EQ(Count(doc, "Schweißnaht:"), 1);
    EXPECT_EQ(Count(doc, "Beanspruchung"), 0);
    EXPECT_EQ(Count(doc, "Nachweis erbracht"), 1);
    EXPECT_EQ(rec.governing_case, 1);
    EXPECT_NEAR(rec.max_utilisation, U_Splice(500000.0), 1e-12);
    EXPECT_NEAR(rec.results[1].utilisation, U_Splice(250000.0), 1e-12);

    // The user's output options stay as they were.
    EXPECT_EQ(rec.output_options.graphics, 1);
    EXPECT_EQ(rec.output_options.input_echo, 1);
}

// EN 1993-1-1 Table 3.1 ends at 80 mm; above it EN 10025-2 gives S355
// R_eH = 315 N/mm² and R_m = 470 N/mm² for 80 < t <= 100 mm.
//   plates 90 x 140 and 90 x 160, l_w = 140, a = 90: l_w a = 12600 mm²
//   N_Ed = 4100 kN: f = 4.1e6 / 12600 = 325.40 N/mm²
//   f3,d = 315 / 1.0: U = 325.40 / 315 = 1.033 governs (the 40-80 value 335
//   gave 0.971); conditions 1 and 2 stay below it (f2w,d >= 0.9 * 470 / 1.25 = 338.40).
TEST_F(Type2_Test, APlateAbove80MillimetresTakesTheProductStandardsStrengths)
{
    rec.material.grade = 2; // S355
    rec.plate_1.t = rec.plate_2.t = 90.0;
    rec.l_w = 140.0;
    Set_Loads({4.1e6});
    Axial_Write_Output(&rec, nullptr);
    EXPECT_EQ(rec.calc_error, 0);
    EXPECT_NEAR(axial_comp_rec.comp19.f3_d, 315.0, 1e-9);
    EXPECT_GE(axial_comp_rec.comp19.f2w_d, 0.9 * 470.0 / 1.25 - 1e-9);
    EXPECT_NEAR(rec.max_utilisation, 4.1e6 / 12600.0 / 315.0, 1e-9);
    EXPECT_GT(rec.max_utilisation, 1.0);
}

// The report names the strengths each check takes, one band per plate.
// S355: f_y/f_u 355/490 N/mm² for t <= 40 mm, 335/470 for 40 < t <= 80, beta_w 0.9.
TEST_F(Type2_Test, EachPlateTakesOneBandAndTheWeldNamesItsStrength)
{
    rec.material.grade = 2;
    rec.output_options.input_echo = 1;
    {
        // Plates 45 thick and 35 wide: a bar on edge, nominal thickness 35 mm.
        // l_w a = 35 * 45 = 1575 mm², 400 kN: f = 253.97 N/mm²; f_y,d = 355 / 1.0,
        // U3 = 0.715 (with the band of 45 mm: 335, 0.758); f2w,d = 0.9 * 490 / 1.25
        // = 352.80, U2 = 0.720 governs.
        rec.plate_1.t = rec.plate_2.t = 45.0;
        rec.plate_1.b = rec.plate_2.b = 35.0;
        rec.l_w = 35.0;
        Set_Loads({400000.0});
        const std::string doc = Document();
        EXPECT_NEAR(axial_comp_rec.comp19.f3_d, 355.0, 1e-9);
        EXPECT_NEAR(rec.max_utilisation, 400000.0 / 1575.0 / 352.8, 1e-9);
        EXPECT_NE(doc.find("  f╬\\y1╬r = 355.0 N/mm²,  f╬\\u1╬r = 490.0 N/mm²  (Erzeugnisdicke min(t╬\\1╬r, "
                           "b╬\\1╬r) = 35.0 mm)\n"),
                  std::string::npos)
            << doc;
    }
    {
        // Plates 50 mm under the German annex: the echo's f_u1 = 470 is the plate's
        // band, the weld computes with 490 and says why: f1w,d = 490 / (0.9 * 1.25) = 435.56.
        rec.plate_1.t = rec.plate_2.t = 50.0;
        rec.plate_1.b = 140.0;
        rec.plate_2.b = 160.0;
        rec.l_w = 140.0;
        Set_Loads({2000000.0});
        const std::string doc = Document();
        EXPECT_NEAR(axial_comp_rec.comp19.f1w_d, 490.0 / 1.125, 1e-9);
        const std::string missing = First_Out_Of_Order(
            doc,
            {"  f╬\\y1╬r = 335.0 N/mm²,  f╬\\u1╬r = 470.0 N/mm²\n",
             "Schweißnähte:  f╬\\u╬r = 490.0 N/mm²,  ╗╬\\w╬r = 0.90  (schwächeres Bauteil, EN 1993-1-8 "
             "4.5.3.2(6))\n",
             "NA-DE zu 4.5.3.2(6): Bauteil mit t = 50.0 mm > 40 mm mit f╬\\u╬r der Dicke t ¾ 40 mm (490.0 "
             "statt 470.0 N/mm²)\n",
             "= 435.56 N/mm²"});
        EXPECT_EQ(missing, "") << doc;
    }
}

TEST_F(Type2_Test, AUserDefinedPartialFactorIsTheOneComputedWith)
{
    // gamma_M2 = 1.5: f2w,d = 0.9 * 360 / 1.5 = 216 N/mm², f1w,d = 360 / (0.8 * 1.5) = 300 N/mm².
    // 500 kN: f = 178.571, U = 178.571 / 216 = 0.8267.
    rec.partial_factors.from_annex = 0;
    rec.partial_factors.gamma_M2 = 1.5;
    Set_Loads({500000.0});
    std::string doc = Document();
    EXPECT_NEAR(rec.max_utilisation, 500000.0 / AREA / 216.0, 1e-12);
    EXPECT_NEAR(axial_comp_rec.comp19.f1w_d, 300.0, 1e-9);
    EXPECT_NE(doc.find("└╬\\M2╬r = 1.50  (benutzerdefiniert)"), std::string::npos) << doc;
    EXPECT_NE(doc.find("U = 0.827"), std::string::npos) << doc;
}

TEST_F(Type2_Test, ASpliceThatCannotBeComputedIsAnError)
{
    // A plate below the minimum thickness: the record check states it, with
    // the value and its range, and closes with the input error; no input
    // pass, no calculation, no combination is verified.
    rec.plate_1.t = 0.5;
    Set_Loads({500000.0, 300000.0});
    std::string doc = Document();
    EXPECT_EQ(doc.find("Eingabeprotokoll"), std::string::npos);
    EXPECT_EQ(doc.find("Berechnung"), std::string::npos);
    size_t named = doc.find(
               "Fehler beim Datencheck (Blechdicke t╬\\1╬r = 0.5 mm liegt nicht zwischen 1 und 200 mm)"),
           error = doc.find("Fehler in den Eingabedaten");
    ASSERT_NE(error, std::string::npos) << doc;
    EXPECT_LT(named, error);
    EXPECT_EQ(doc.find("Nachweis erbracht"), std::string::npos);
    EXPECT_EQ(rec.calc_error, 1);
    EXPECT_EQ(rec.governing_case, -1);
    EXPECT_EQ(rec.max_utilisation, 0.0);

    Axial_Write_Output(&rec, nullptr);
    EXPECT_EQ(rec.calc_error, 1);

    // Mended, the next run computes again.
    rec.plate_1.t = 20.0;
    Axial_Write_Output(&rec, nullptr);
    EXPECT_EQ(rec.calc_error, 0);
    EXPECT_EQ(rec.governing_case, 1);
}

TEST_F(Type2_Test, TheExportWritesTheComponentFileOnlyWhenAsked)
{
    const fs::path file = dir / "Orvo-Veska#export.dat";
    Set_Loads({500000.0, -250000.0});
    Axial_Set_Load_Name(&rec.loads[0], "LK 1 ständig");
    Axial_Write_Output(&rec, nullptr);
    EXPECT_FALSE(fs::exists(file));

    rec.export_flag = 1;
    Axial_Write_Output(&rec, nullptr);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(zvtest::Messages(),
              "[Export]\nDie Daten wurden erfolgreich exportiert.\nDatei: " + file.string() + "\n");
    // The export does not change the results.
    EXPECT_NEAR(rec.max_utilisation, U_Splice(500000.0), 1e-12);

    std::string text = zvtest::Read_File(file);
    // File version 1, state 1, the block of component 19 (version 3) ...
    EXPECT_EQ(text.rfind(" 1\n 1\n 3\n", 0), 0u) << text;
    // ... the loads with N_Ed in both directions, the name padded to 40 characters ...
    EXPECT_NE(text.find(" 0\n 2\n LK~1~ständig~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"
                        " 500000.000000 500000.000000 0.000000\n"
                        " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"
                        " -250000.000000 -250000.000000 0.000000\n"),
              std::string::npos)
        << text;
    // ... and the annex block last.
    EXPECT_EQ(text.substr(text.size() - 30), "\n\nACTIV_NADNAME\n«Deutschland»\n");

    // The file holds what the module exports: read back and written again, it is the same.
    FILE *in = zvtest::Text_Stream(text);
    Comp_Rec back{};
    ASSERT_EQ(Comp_Read_File(in, &back, 19), 0);
    std::fclose(in);
    EXPECT_EQ(back.state, 1);
    EXPECT_EQ(back.load_count, 2);
    EXPECT_DOUBLE_EQ(back.comp19.weld.a, 20.0);
    EXPECT_EQ(back.comp19.weld.type, WELD_BUTT);
    EXPECT_EQ(back.comp19.directional, 1);
    // The user's switches go out as chosen (the sketch on), not those of the results pass.
    EXPECT_EQ(back.options.graphics, rec.output_options.graphics);
    FILE *out = std::tmpfile();
    ASSERT_EQ(Comp_Write_File(out, &back, 19), 0);
    EXPECT_EQ(zvtest::Stream_Text(out), text.substr(0, text.size() - 30));
    std::fclose(out);
    Util_Free(__FILE__, __LINE__, "loads", back.loads);
    Axial_Free_Output_Options(&back.options);
}

TEST_F(Type2_Test, AFailedExportStillComputes)
{
    setenv("TEMP", (dir / "fehlt").c_str(), 1); // a folder that does not exist
    rec.export_flag = 1;
    Set_Loads({500000.0});
    Axial_Write_Output(&rec, nullptr);
    EXPECT_EQ(
        zvtest::Messages(),
        "[Export]\nFehler bei der Dateiöffnung\n" + (dir / "fehlt/Orvo-Veska#export.dat").string() +
            "\nUrsache: Datei oder Ordner nicht vorhanden\nDie Daten können nicht exportiert werden!\n");
    EXPECT_EQ(rec.governing_case, 1);
    EXPECT_NEAR(rec.max_utilisation, U_Splice(500000.0), 1e-12);
}

TEST_F(Type2_Test, TheShippedExamplePositionComputes)
{
    // data/beispiel/ZV01_03: plates 20 x 140 and 20 x 160 in S235, l_w = 140,
    // a = 20; 520 kN: f = 520000 / 2800 = 185.714 N/mm², U1 = 0.516,
    // U2 = 185.714 / 259.2 = 0.716, U3 = 185.714 / 235 = 0.790 (governs);
    // -180 kN: f = 64.286, U2 = 0.248, U3 = 64.286 / 235 = 0.274.
    FILE *in = std::fopen(ZV_SOURCE_DIR "/data/beispiel/ZV01_03.INP", "r");
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(Axial_Read_Record(in, &rec), 0);
    std::fclose(in);
    ASSERT_EQ(rec.type, AXIAL_TYPE_BUTT_WELD);
    std::string doc = Document();
    EXPECT_EQ(rec.governing_case, 1);
    EXPECT_NEAR(rec.results[0].utilisation, 520000.0 / AREA / F3_D, 1e-12);
    EXPECT_NEAR(rec.results[1].utilisation, 180000.0 / AREA / F3_D, 1e-12);
    EXPECT_EQ(rec.calc_error, 0);
    std::string missing = First_Out_Of_Order(
        doc, {"Eingabeprotokoll", "#SHOWGRAFIC", "Schweißnaht:", "Schnittgrößen", "Berechnung", "Nachweis",
              "U = 0.516", "U = 0.716", "U = 0.790", "maximale Ausnutzung U╬\\max╬r╬H = 0.790",
              "Nachweis erbracht", "Vorschriften"});
    EXPECT_EQ(missing, "") << doc;
}

// The component's calculation runs its input check without message boxes
// (the boxes belong to its own input mask): faulty input shows none, with
// the automatic calculation on or off; the refusals stand in the report.
TEST_F(Type2_Test, FaultyInputRaisesNoBoxOnAnyRecalculation)
{
    const Fault_Rec faults[] = {
        {"no plate thickness", [](Axial_Rec &r) { r.plate_1.t = 0.0; },
         "Blechdicke t╬\\1╬r = 0 mm liegt nicht zwischen 1 und 200 mm", 1, 1},
        {"no second plate thickness", [](Axial_Rec &r) { r.plate_2.t = 0.0; },
         "Blechdicke t╬\\2╬r = 0 mm liegt nicht zwischen 1 und 200 mm", 1, 1},
    };
    for (const Fault_Rec &f : faults) Expect_No_Box_While_Automatic(AXIAL_TYPE_BUTT_WELD, f);
}
