// Connection type 0, the bolted lap splice, through the hinged connection
// module as a fin plate: the fill of the module record, the resistances and
// utilisations of every combination against hand calculations, the two
// passes of the report and the exchange file.
#include "mtools/moliwrt.h"
#include "output/diagnose.h"
#include "output/nachweis.h"
#include "output/olimark.h"
#include "position_results.h"
#include "stahl_ec3/gelenkanschl/gelenkcheck.h"
#include "stahl_ec3/gelenkanschl/gelenkfile.h"
#include "stahl_ec3/gelenkanschl/nchw_gelenkanschl.h"
#include "stahl_ec3/zugverb/axialexport.h"
#include "stahl_ec3/zugverb/axialmod.h"
#include "testutil.h"
#include "type2_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The program's defaults as type 0: M20 10.9 (A = 314.16 mm², shank in the
// shear plane), plate 1 20 x 140 and plate 2 30 x 160 of S235 (f_y 235, f_u
// 360), 3 bolts along at e1 = 40, p1 = 80 and 2 rows across at p2 = 70
// (e2 = 35 in plate 1), overlap 240, German annex (gamma_M0 1.0, gamma_M2 1.25).
class Type0_Test : public Type2_Fixture {
protected:
    Type0_Test() : Type2_Fixture("type0") {}
    void SetUp() override
    {
        Type2_Fixture::SetUp();
        rec.type = AXIAL_TYPE_BOLTED_DIRECT;
        refresh_mode = 1;
    }
    void TearDown() override
    {
        refresh_mode = 0;
        Type2_Fixture::TearDown();
    }

    // A position the module refuses: 22 bolts along, one more than its
    // pattern holds, the eccentricity neglected, at 100 kN.
    void Set_Refused_Pattern()
    {
        rec.neglect_eccentricity = 1;
        rec.bolts_along = 22;
        rec.overlap = 40.0 + 21 * 80.0 + 40.0;
        rec.plate_1.l = rec.overlap + 235.0;
        Set_Loads({100000.0});
    }

    // EN 1993-1-8 Table 3.4 and EN 1993-1-1 6.2.3 for the defaults, d0 = 22.
    static constexpr double F_v = 0.6 * 1000.0 * 314.159265 / 1.25;                  // 150.80 kN per bolt
    static constexpr double F_b1 = 2.5 * (40.0 / 66.0) * 360.0 * 20.0 * 20.0 / 1.25; // end bolt, plate 1
    static constexpr double N_pl1 = 20.0 * 140.0 * 235.0 / 1.0;                      // 658.0 kN
    static constexpr double N_u1 = 0.9 * 20.0 * (140.0 - 2 * 22.0) * 360.0 / 1.25;   // 497.66 kN
    static double N_Rd_Tension()
    {
        return std::min({6 * F_v, 6 * F_b1, std::min(N_pl1, N_u1)}); // the net section of plate 1
    }
};

TEST_F(Type0_Test, TheWiderPlateIsTheBeamAndTheOtherTheFinPlate)
{
    struct Case {
        double b1, b2;
        double beam_h, beam_t, fin_t, fin_b, e_z;
    };
    // e_z1 = 35 is derived for the narrower plate 1 ((140 - 70) / 2); with
    // plate 1 the wider one the edge distance in the fin plate shrinks by
    // (b1 - b2) / 2. A tie within 0.001 mm keeps plate 1 as the beam.
    const Case cases[] = {
        {140.0, 160.0, 160.0, 30.0, 20.0, 140.0, 35.0},
        {160.0, 140.0, 160.0, 20.0, 30.0, 140.0, 35.0 - 10.0},
        {140.0, 140.0005, 140.0, 20.0, 30.0, 140.0005, 35.0},
    };
    rec.check_bolt_spacing = 0; // e2 = 25 mm of the second case is below 1.2 d0
    for (const Case &c : cases) {
        rec.plate_1.b = c.b1;
        rec.plate_2.b = c.b2;
        rec.e_z1 = 35.0;
        EXPECT_EQ(0, Axial_Run_Module(&rec, 0)) << c.b1;
        const Hinge_Geom_Rec &g = axial_hinge_rec.geom;
        const Hinge_Side_Rec &s = g.side[HINGE_RIGHT];
        EXPECT_EQ(HINGE_TYPE_FIN_PLATE, g.conn_type);
        EXPECT_EQ(HINGE_SUPPORT_PLATE, g.support);
        EXPECT_EQ(1, g.embedded_b);
        EXPECT_EQ(0, g.plate_check_at_bolts);
        EXPECT_EQ(0, axial_hinge_rec.weld_check);
        EXPECT_EQ(XSECT_FLAT, s.nt_section.type);
        EXPECT_DOUBLE_EQ(c.beam_h, s.nt_section.h) << c.b1;
        EXPECT_DOUBLE_EQ(c.beam_t, s.nt_section.t_w) << c.b1;
        EXPECT_DOUBLE_EQ(c.fin_t, s.fin_plate.t) << c.b1;
        EXPECT_DOUBLE_EQ(c.fin_b, s.fin_plate.b) << c.b1;
        EXPECT_DOUBLE_EQ(240.0, s.fin_plate.l);
        EXPECT_DOUBLE_EQ(c.e_z, s.nt_edge_z) << c.b1;
        // The support: the beam plate itself, so that its strength band is
        // that of a plate the record check judged (the thicker plate 2 of the
        // second case is the fin plate and leaves it at 20 mm).
        EXPECT_DOUBLE_EQ(c.beam_h, g.ht_section.h) << c.b1;
        EXPECT_DOUBLE_EQ(c.beam_t, g.ht_section.t_w) << c.b1;
        EXPECT_EQ(0, g.side[HINGE_LEFT].present);
    }
    EXPECT_EQ(2, axial_hinge_rec.geom.side[0].nt_rows);
    EXPECT_EQ(3, axial_hinge_rec.geom.side[0].nt_cols);
    EXPECT_DOUBLE_EQ(80.0, axial_hinge_rec.geom.side[0].nt_pitch_x[1]);
    EXPECT_EQ(0.0, axial_hinge_rec.geom.side[0].nt_pitch_x[2]) << "no spacing past the last bolt";
}

TEST_F(Type0_Test, APatternLargerThanTheModuleHoldsIsAnInputError)
{
    // 22 bolts along need 21 spacings; the module's record holds 20.
    rec.bolts_along = 22;
    rec.overlap = 40.0 + 21 * 80.0 + 40.0;
    rec.plate_1.l = rec.overlap + 235.0;
    EXPECT_EQ(1, Axial_Run_Module(&rec, 0));
    EXPECT_EQ(22, axial_hinge_rec.geom.side[0].nt_cols);
    Set_Loads({100000.0});
    const std::string doc = Document();
    EXPECT_NE(doc.find("höchstens 21 Reihen und 100 Schrauben je Schraubenbild"), std::string::npos);
    EXPECT_EQ(1, rec.calc_error);
    EXPECT_EQ(0.0, rec.max_utilisation);
}

TEST_F(Type0_Test, EachCombinationIsVerifiedAgainstTheGoverningResistance)
{
    rec.neglect_eccentricity = 1;
    Set_Loads({250000.0, 0.0, 380000.0, -120000.0});
    const std::string doc = Document();
    ASSERT_EQ(4, rec.result_count);
    // Tension: the net section of the fin plate, 497.66 kN, governs.
    EXPECT_NEAR(250000.0 / N_Rd_Tension(), rec.results[0].utilisation, 0.0006); // 0.502
    EXPECT_EQ(0.0, rec.results[1].utilisation) << "a combination without force is not computed";
    EXPECT_NEAR(380000.0 / N_Rd_Tension(), rec.results[2].utilisation, 0.0006); // 0.764
    // Compression: the plate's A f_y / gamma_M0 = 658.0 kN.
    EXPECT_NEAR(120000.0 / N_pl1, rec.results[3].utilisation, 0.0006); // 0.182
    EXPECT_EQ(3, rec.governing_case);
    EXPECT_NEAR(380000.0 / N_Rd_Tension(), rec.max_utilisation, 0.0006);
    EXPECT_EQ(0, rec.calc_error);
    // The resistances as the report states them.
    for (const char *line : {"F╬\\v,Rd╬r = ║╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / └╬\\M2╬r = 150.80 kN",
                             "Normalkrafttragfähigkeit gesamt:  N╬\\Rd,1╬r = 904.8 kN",
                             "Normalkrafttragfähigkeit gesamt:  N╬\\Rd,2╬r = 1047.3 kN",
                             "N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 658.00 kN",
                             "N╬\\u,Rd╬r = (0.9╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r = 497.66 kN",
                             "Exzentrizität der Verbindung nicht berücksichtigt", "Nachweis erbracht"})
        EXPECT_NE(doc.find(line), std::string::npos) << line;
    EXPECT_EQ(doc.find("mit Biegung"), std::string::npos) << "the eccentricity is neglected";
}

// A combination's result depends on its force alone, never on the
// combinations before it: the facts of the load table and the resistances
// come before the first combination. Combinations without force (not
// computed), tension, compression and one over the resistance, in several
// orders.
TEST_F(Type0_Test, ReorderingTheCombinationsReordersTheirResultsAndNothingElse)
{
    rec.neglect_eccentricity = 1;
    const std::vector<double> forces = {0.0, 250000.0, -120000.0, 380000.0, 0.0, 520000.0, 90000.0};
    const zvtest::Position_Results original = zvtest::Compute_Position(rec, forces);
    ASSERT_EQ(forces.size(), original.utilisation.size());
    EXPECT_NEAR(250000.0 / N_Rd_Tension(), original.utilisation[1], 0.0006);  // 0.502
    EXPECT_NEAR(120000.0 / N_pl1, original.utilisation[2], 0.0006);           // 0.182
    EXPECT_NEAR(520000.0 / N_Rd_Tension(), original.max_utilisation, 0.0006); // 1.045, not verified
    EXPECT_EQ(6, original.governing_case);
    struct Order {
        const char *what;
        std::vector<int> order;
    };
    const Order orders[] = {
        {"reversed", {6, 5, 4, 3, 2, 1, 0}},
        {"the last first", {6, 0, 1, 2, 3, 4, 5}},
        {"the combinations without force first", {0, 4, 1, 2, 3, 5, 6}},
        {"the governing one first, a compression case after it", {5, 2, 0, 6, 3, 4, 1}},
    };
    for (const Order &o : orders)
        zvtest::Expect_Permuted(original, zvtest::Compute_Position(rec, zvtest::Reordered(forces, o.order)),
                                o.order, o.what);
}

TEST_F(Type0_Test, ThePositionsOwnPartialFactorsAreComputedWith)
{
    // gamma_M2 = 1.5 of the position, not the annex's 1.25: the net section
    // 0.9 * 1920 * 360 / 1.5 = 414.72 kN governs (A f_y / gamma_M0 = 658.0 kN).
    rec.partial_factors.from_annex = 0;
    rec.partial_factors.gamma_M2 = 1.5;
    rec.neglect_eccentricity = 1;
    Set_Loads({380000.0});
    const std::string doc = Document();
    EXPECT_DOUBLE_EQ(1.5, axial_hinge_rec.geom.gamma.gamma_M2);
    EXPECT_NEAR(380000.0 / (0.9 * 1920.0 * 360.0 / 1.5), rec.results[0].utilisation, 0.0006); // 0.916
    EXPECT_NE(doc.find("N╬\\u,Rd╬r = (0.9╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r = 414.72 kN"),
              std::string::npos);
}

TEST_F(Type0_Test, TheLapEccentricityBendsTheFinPlate)
{
    // e = (t1 + t2) / 2 = 25 mm; N_Rd = f_y / gamma_M0 / (1/A + e/W_z) with A =
    // 20 * 140, W_z = 140 * 20² / 6.
    const double N_Rd = 235.0 / (1.0 / 2800.0 + 25.0 / (140.0 * 400.0 / 6.0));
    Set_Loads({380000.0});
    const std::string doc = Document();
    EXPECT_NEAR(380000.0 / N_Rd, rec.results[0].utilisation, 0.002); // 4.909
    EXPECT_NE(doc.find("Anschlussblech mit Biegung"), std::string::npos);
    EXPECT_NE(doc.find("Tragfähigkeit nicht gewährleistet !!"), std::string::npos);
    EXPECT_EQ(0, rec.calc_error);
}

TEST_F(Type0_Test, TheTwoPassesWriteTheProtocolOnceAndNoModuleTitle)
{
    rec.neglect_eccentricity = 1;
    Set_Loads({250000.0});
    const std::string text = Document();
    // The numbered heading of the protocol, once (its bookmark record aside).
    int headings = 0;
    testutil::For_Each_Line(text, [&headings](const std::string &line) {
        if (line.rfind(" ╬@", 0) == 0 && line.find("Eingabeprotokoll") != std::string::npos) headings++;
        return true;
    });
    EXPECT_EQ(1, headings);
    const size_t protocol = text.find("Eingabeprotokoll ╬S(Orvo-Pamir)");
    ASSERT_NE(protocol, std::string::npos);
    EXPECT_EQ(text.find("Gelenkiger Trägeranschluss"), std::string::npos);
    // In order: the protocol, the data check of the results pass, the table, the final result.
    const size_t check = text.find("Datencheck"), table = text.find("Ausnutzungen"),
                 result = text.find("Endergebnis");
    EXPECT_LT(protocol, check);
    EXPECT_LT(check, table);
    EXPECT_LT(table, result);
    EXPECT_NE(text.find("Anschlussblech: Dicke t╬\\p╬r = 20.0 mm"), std::string::npos);
}

TEST_F(Type0_Test, TheExchangeFileIsTheModulesDataFile)
{
    rec.neglect_eccentricity = 1;
    Set_Loads({200000.0, -50000.0});
    rec.export_flag = 1;
    Axial_Write_Output(&rec, nullptr);
    const std::string file = zvtest::Read_File(dir / "Orvo-Pamir#export.dat");
    const size_t annex = file.find("\n\nACTIV_NADNAME\n«Deutschland»\n");
    ASSERT_NE(std::string::npos, annex);
    Hinge_Rec back{};
    Hinge_Reset(&back);
    FILE *in = std::tmpfile();
    std::fputs(file.c_str(), in);
    std::rewind(in);
    ASSERT_EQ(0, Hinge_Read_Datafile(in, &back));
    std::fclose(in);
    EXPECT_EQ(2, back.loads.count);
    EXPECT_EQ(1, back.loads.kind);
    EXPECT_EQ(-50000.0, back.loads.entries_1[1].n_1);
    const Hinge_Side_Rec &s = back.geom.side[HINGE_RIGHT];
    EXPECT_EQ(HINGE_TYPE_FIN_PLATE, back.geom.conn_type);
    EXPECT_EQ(3, s.nt_cols);
    EXPECT_DOUBLE_EQ(80.0, s.nt_pitch_x[0]);
    EXPECT_DOUBLE_EQ(240.0, s.fin_plate.l);
    Hinge_Free(&back);
}

// The fill leaves the module's geometry completed and returns the judging of
// that geometry: judging it again finds the same and changes nothing. The
// fin plate 140 wide is centred on the beam plate 160 wide (a flat bar has
// no flanges and no corners): ü_o = (160 - 140) / 2 = 10 = ü_u; the plate
// support is as high as the main-beam bar, h = max(140, 160) = 160.
// The fill's judging is the calculation's: the report states it in its data
// check, once and at its place, and the window's calculation (no document,
// no boxes) takes it over with the rules the fill filed in the diagnostics
// sink. The defaults at 100 kN: U = 100 / 497.66 = 0.201 (the net section of
// plate 1 governs).
TEST_F(Type0_Test, TheFillCompletesTheGeometryAndReturnsItsJudging)
{
    struct Case {
        const char *what;
        int bolts_along;
        int verdict;
    };
    const Case cases[] = {
        {"the defaults", 3, 0},
        {"more bolts along than the module holds", 22, 1},
    };
    rec.neglect_eccentricity = 1;
    Set_Loads({100000.0});
    for (const Case &c : cases) {
        rec.bolts_along = c.bolts_along;
        rec.overlap = 40.0 + (c.bolts_along - 1) * 80.0 + 40.0;
        rec.plate_1.l = rec.overlap + 235.0;
        EXPECT_EQ(c.verdict, Axial_Run_Module(&rec, 0)) << c.what;
        const Hinge_Geom_Rec &g = axial_hinge_rec.geom;
        const Hinge_Side_Rec &s = g.side[HINGE_RIGHT];
        EXPECT_DOUBLE_EQ(160.0, g.support_height) << c.what;
        EXPECT_DOUBLE_EQ(10.0, s.overhang_top) << c.what;
        EXPECT_DOUBLE_EQ(10.0, s.overhang_bottom) << c.what;
        const auto before = std::make_unique<Hinge_Geom_Rec>();
        std::memcpy(before.get(), &g, sizeof g);
        EXPECT_EQ(c.verdict, Hinge_Validate_Input(axial_hinge_rec.standard, &g, nullptr, 0, 0)) << c.what;
        EXPECT_EQ(0, std::memcmp(before.get(), &g, sizeof g)) << c.what;

        const std::string doc = Document();
        EXPECT_EQ(1, testutil::Count(doc, "╬HDatencheck")) << c.what;
        EXPECT_EQ(c.verdict, testutil::Count(doc, "höchstens 21 Reihen und 100 Schrauben je Schraubenbild"))
            << c.what;
        EXPECT_EQ(c.verdict, rec.calc_error) << c.what;
        Diag_List list;
        {
            Diag_Scope scope(&list);
            Axial_Write_Output(&rec, nullptr);
        }
        EXPECT_EQ(c.verdict != 0, list.Has_Error()) << c.what;
        EXPECT_EQ(c.verdict, rec.calc_error) << c.what;
        EXPECT_NEAR(c.verdict ? 0.0 : 100000.0 / N_Rd_Tension(), rec.max_utilisation, 5e-4) << c.what;
    }
}

// The report's data check of a refused position is the fill's one
// judgement, at every detail level: it comes out once (its heading from the
// standard form on), and each input error the silent fill filed in the
// diagnostics sink is a line of it, once and in its order, before the error
// line of the refusal.
TEST_F(Type0_Test, TheReportsDataCheckIsTheFillsJudgement)
{
    Set_Refused_Pattern();
    for (int detail : {OUTPUT_RESULTS_MINIMAL, OUTPUT_RESULTS_STANDARD, OUTPUT_RESULTS_DETAILED,
                       OUTPUT_RESULTS_TABULAR, OUTPUT_RESULTS_GOVERNING}) {
        rec.output_options.results = detail;
        Diag_List filed;
        {
            Diag_Scope scope(&filed);
            EXPECT_EQ(1, Axial_Run_Module(&rec, 0)) << detail;
        }
        const std::string doc = Without_Markup(Document());
        EXPECT_EQ(detail == OUTPUT_RESULTS_MINIMAL ? 0 : 1, testutil::Count(doc, "╬HDatencheck")) << detail;
        EXPECT_EQ(1, testutil::Count(doc, "Fehler in den Eingabedaten")) << detail;
        size_t last = 0, errors = 0;
        for (const Diag_Rec &r : filed.records) {
            if (r.kind != DIAG_INPUT_ERROR) continue;
            errors++;
            EXPECT_EQ(1, testutil::Count(doc, r.text)) << detail << ": " << r.text;
            const size_t at = doc.find(r.text);
            EXPECT_LE(last, at) << detail << ": " << r.text;
            last = at;
        }
        EXPECT_EQ(1u, errors) << detail;
        EXPECT_LT(last, doc.find("Fehler in den Eingabedaten")) << detail;
    }
}

// In the window with the automatic calculation off the module shows its
// message boxes: the fill judges without any, and the report shows them
// where it prints the rules, once and in their order, as the check with
// boxes of its own does; the rules are in the sink once, as that check files
// them. The position is refused for 22 bolts along, and its fin plate 200 mm
// thick is beyond the grade's thickness bands, a note with a box of its own.
TEST_F(Type0_Test, TheWindowsBoxesComeFromTheFillsJudgement)
{
    refresh_mode = 0;
    rec.auto_calc = 0;
    Set_Refused_Pattern();
    rec.plate_1.t = 200.0;
    Quorwin_Clear_Message_Log();
    EXPECT_EQ(1, Axial_Run_Module(&rec, 0));
    EXPECT_EQ("", zvtest::Messages());

    // The rules; the report's closing verdict "Fehler in den Eingabedaten" is
    // filed beside them.
    const auto texts = [](const Diag_List &list) {
        std::vector<std::string> t;
        for (const Diag_Rec &r : list.records)
            if (!Nachweis_Is_Input_Refused(r)) t.push_back(r.text);
        return t;
    };
    Diag_List filed;
    std::string doc;
    {
        Diag_Scope scope(&filed);
        doc = Without_Markup(Document());
    }
    const std::string shown = zvtest::Messages();
    Quorwin_Clear_Message_Log();
    Diag_List judged;
    {
        Diag_Scope scope(&judged);
        EXPECT_EQ(1, Hinge_Validate_Input(axial_hinge_rec.standard, &axial_hinge_rec.geom, nullptr,
                                          OUTPUT_RESULTS_STANDARD, 1));
    }
    EXPECT_EQ(zvtest::Messages(), shown);
    const size_t count = shown.find("Schraubenanzahl"), note = shown.find("Stahldicke t = 140.0 mm > 80 mm");
    EXPECT_NE(std::string::npos, count) << shown;
    EXPECT_NE(std::string::npos, note) << shown;
    Quorwin_Clear_Message_Log();
    EXPECT_EQ(texts(judged), texts(filed));
    EXPECT_TRUE(Nachweis_Input_Refused(filed));
    EXPECT_TRUE(judged.Has_Error());
    EXPECT_EQ(1, testutil::Count(doc, "Fehler in den Eingabedaten"));

    // A second calculation shows them again, once: the fill shows none, the
    // report each of them.
    EXPECT_EQ(1, Axial_Run_Module(&rec, 0));
    EXPECT_EQ("", zvtest::Messages());
    FILE *stream = std::tmpfile();
    ASSERT_NE(nullptr, stream);
    Axial_Result_Pass(*Axial_Type(AXIAL_TYPE_BOLTED_DIRECT), &rec, stream);
    std::fclose(stream);
    EXPECT_EQ(shown, zvtest::Messages());
    EXPECT_EQ(1, rec.calc_error);
    Quorwin_Clear_Message_Log();
}

// The report flags of the data check's lines are raised by the report that
// prints them, not by the fill that judged: a flag cleared between the two
// (as the report's start clears the EC 3 hint) stands in the report all the
// same. The position is refused for 22 bolts along; its red lines raise the
// failed-check flag. (The check of type 0 judges no weld, the only rules
// that leave the EC 3 hint pending.)
TEST_F(Type0_Test, TheDataChecksFlagsAreRaisedWhereTheReportPrintsIt)
{
    Set_Refused_Pattern();
    EXPECT_EQ(1, Axial_Run_Module(&rec, 0));
    doc_failed_check_flag = 0;
    FILE *stream = std::tmpfile();
    ASSERT_NE(nullptr, stream);
    Axial_Result_Pass(*Axial_Type(AXIAL_TYPE_BOLTED_DIRECT), &rec, stream);
    std::fclose(stream);
    EXPECT_EQ(1, doc_failed_check_flag);
    EXPECT_EQ(1, rec.calc_error);
    doc_failed_check_flag = 0;
}

// The report of a geometry the host judged prints the outcomes the fill
// kept; one whose judgement is dropped (as where the report's restrictions
// change the geometry) is judged in place. Both give the same report byte
// for byte, the same message boxes in the same order, and the same rules in
// the sink (which the kept report takes from the fill's filing), at every
// detail level, for a sound and a refused position (22 bolts along).
// The lap whose eccentricity the position neglects: the report's violet note
// ("Exzentrizität der Verbindung nicht berücksichtigt, ...") is filed in the
// sink as a hint, once, so that page 1 lists it as it lists the report's other
// hints (before, it was printed only); with the eccentricity considered there
// is none.
TEST_F(Type0_Test, ANeglectedEccentricityIsAHintOfTheSink)
{
    const std::string note =
        "Exzentrizität der Verbindung nicht berücksichtigt, die Tragfähigkeit ist ggf. nicht gewährleistet";
    Set_Loads({100000.0});
    for (int neglect : {1, 0}) {
        SCOPED_TRACE(neglect);
        rec.neglect_eccentricity = neglect;
        Diag_List sink;
        {
            Diag_Scope scope(&sink);
            Axial_Write_Output(&rec, nullptr);
        }
        EXPECT_EQ(neglect, testutil::Record_Count(sink, DIAG_HINT, note));
        EXPECT_EQ(neglect != 0, Document().find(note) != std::string::npos);
    }
}

TEST_F(Type0_Test, AReportFromTheKeptOutcomesIsTheOneJudgedInPlace)
{
    refresh_mode = 0;
    const int old_boxes = hinge_message_boxes;
    hinge_message_boxes = 1;
    struct Printed {
        std::string doc, boxes;
        std::vector<std::string> rules;
        bool refused; // the report's closing verdict "Fehler in den Eingabedaten" filed
    };
    // The rules of the input; the report's note that it has no load to verify (the module is
    // handed none here) judges no input.
    const auto rules_of = [](const Diag_List &list) {
        std::vector<std::string> t;
        for (const Diag_Rec &r : list.records)
            if ((r.kind == DIAG_INPUT_ERROR || r.kind == DIAG_HINT) && !Nachweis_Is_Input_Refused(r) &&
                r.text != "keine Belastung vorhanden ê Nachweise werden nicht geführt")
                t.push_back(r.text);
        return t;
    };
    const auto report = [&](bool kept) {
        Hinge_Rec copy{};
        Hinge_Reset(&copy);
        Hinge_Copy(&axial_hinge_rec, &copy);
        if (!kept) {
            copy.geom.host_judgement = HINGE_JUDGED_NONE;
            copy.host_check.clear();
        }
        Diag_List filed;
        testutil::Doc_Capture doc;
        Reset_Headings(0, 0, 1); // each report numbers its chapters from 1, as in its own document
        {
            Diag_Scope scope(&filed);
            Hinge_Calc_Report(&copy, doc.stream());
        }
        Hinge_Free(&copy);
        Printed p{doc.raw(), zvtest::Messages(), rules_of(filed), Nachweis_Input_Refused(filed)};
        Quorwin_Clear_Message_Log();
        return p;
    };
    rec.neglect_eccentricity = 1;
    Set_Loads({100000.0});
    for (bool refused : {false, true}) {
        if (refused) Set_Refused_Pattern();
        for (int detail : {OUTPUT_RESULTS_MINIMAL, OUTPUT_RESULTS_STANDARD, OUTPUT_RESULTS_DETAILED,
                           OUTPUT_RESULTS_TABULAR, OUTPUT_RESULTS_GOVERNING}) {
            rec.output_options.results = detail;
            Diag_List by_fill;
            {
                Diag_Scope scope(&by_fill);
                EXPECT_EQ(refused ? 1 : 0, Axial_Run_Module(&rec, 0)) << detail;
            }
            ASSERT_NE(HINGE_JUDGED_NONE, axial_hinge_rec.geom.host_judgement);
            Quorwin_Clear_Message_Log();
            const Printed from_list = report(true), in_place = report(false);
            // Where they part, if they do: the first byte that differs.
            const size_t at = static_cast<size_t>(
                std::mismatch(from_list.doc.begin(),
                              from_list.doc.begin() + std::min(from_list.doc.size(), in_place.doc.size()),
                              in_place.doc.begin())
                    .first -
                from_list.doc.begin());
            EXPECT_TRUE(from_list.doc == in_place.doc)
                << refused << " " << detail << ", from the list:\n"
                << from_list.doc.substr(at, 300) << "\njudged in place:\n"
                << in_place.doc.substr(std::min(at, in_place.doc.size()), 300);
            EXPECT_EQ(from_list.boxes, in_place.boxes) << refused << " " << detail;
            EXPECT_EQ(refused, !from_list.boxes.empty()) << detail;
            EXPECT_EQ(rules_of(by_fill), in_place.rules) << refused << " " << detail;
            EXPECT_EQ(refused, from_list.refused && in_place.refused) << detail;
            EXPECT_EQ(from_list.refused, in_place.refused) << detail;
            EXPECT_EQ(refused ? 1 : 0, testutil::Count(from_list.doc, "Fehler in den Eingabedaten"))
                << detail;
        }
    }
    hinge_message_boxes = old_boxes;
}

// The hinged module's refusals and notes show as boxes only on a report asked
// for with the automatic calculation off.
TEST_F(Type0_Test, FaultyInputRaisesNoBoxOnAutomaticRecalculations)
{
    const Fault_Rec faults[] = {
        {"no fin plate thickness", [](Axial_Rec &r) { r.plate_1.t = 0.0; },
         "Blechdicke t╬\\1╬r = 0 mm liegt nicht zwischen 1 und 200 mm", 1, 1},
        // A note only: the plate 200 thick and 140 wide is a bar of nominal
        // thickness 140 mm, beyond the grade's thickness bands.
        {"thick fin plate", [](Axial_Rec &r) { r.plate_1.t = 200.0; },
         "Stahldicke t = 140.0 mm > 80 mm: Materialparameter überprüfen", 0, 1},
    };
    for (const Fault_Rec &f : faults) Expect_No_Box_While_Automatic(AXIAL_TYPE_BOLTED_DIRECT, f);
}

} // namespace
