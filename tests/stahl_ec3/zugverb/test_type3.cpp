// Connection type 3, the fillet-welded T-joint, through the welded connection
// module: the fill of the module record, the utilisation of every combination
// back in the position, the report and the exchange file.
#include "output/diagnose.h"
#include "stahl_ec3/schweissnaht/schweissnaht.h"
#include "stahl_ec3/zugverb/axialexport.h"
#include "stahl_ec3/zugverb/axialmod.h"
#include "type2_fixture.h"

#include <algorithm>
#include <cmath>

namespace {

// The program's defaults as type 3: S235 (f_u = 360, beta_w = 0.8), plate 1
// 20 x 140 welded to plate 2 (30 mm) by plate-parallel welds a = 6, l = 140 on
// both faces, directional method, German annex (gamma_M2 = 1.25).
class Type3_Test : public Type2_Fixture {
protected:
    Type3_Test() : Type2_Fixture("type3") {}
    void SetUp() override
    {
        Type2_Fixture::SetUp();
        rec.type = AXIAL_TYPE_FILLET_TEE;
        refresh_mode = 1;
    }
    void TearDown() override
    {
        refresh_mode = 0;
        Type2_Fixture::TearDown();
    }
    // Directional method, force perpendicular to the plate: sigma_perp =
    // tau_perp = N / (sum a l sqrt 2), sigma_w = sqrt(s^2 + 3 t^2) = 2 s against
    // f_u / (beta_w gamma_M2) (EN 1993-1-8 4.5.3.2); sigma_perp against
    // 0.9 f_u / gamma_M2 governs never here.
    static double U(double N, double sum_al)
    {
        return 2.0 * std::fabs(N) / (sum_al * std::sqrt(2.0)) / (360.0 / (0.8 * 1.25));
    }
};

// The user's strengths 460/540 belong to an S460 (f_u from 540 N/mm²):
// beta_w 0.8 is refused, for it would verify the welds with f1w,d =
// 540 / (0.8 * 1.25) = 540 N/mm². With beta_w 1.0 (EN 1993-1-8 Table 4.1),
// N = 500 kN on sum a l = 2 * 6 * 140 = 1680 mm²: sigma_perp = 500000 /
// (1680 sqrt 2) = 210.45 N/mm², sigma_w = 2 * 210.45 = 420.90 N/mm² against
// f1w,d = 540 / (1.0 * 1.25) = 432.0 N/mm², U = 0.974 (with 0.8 it would
// read 0.779); sigma_perp against 0.9 * 540 / 1.25 = 388.8 N/mm² 0.541, the
// bar 500 / (2800 * 460 / 1.0) = 0.388.
TEST_F(Type3_Test, UserStrengthsOfAnS460TakeItsBetaW)
{
    Set_Loads({500000.0});
    Matl_Rec &m = rec.material;
    m.user_values = 1;
    m.f_y_40 = m.f_y_80 = m.f_y_over_80 = 460.0;
    m.f_u_40 = m.f_u_80 = m.f_u_over_80 = 540.0;
    m.beta_w = 0.8;
    std::string doc = Document();
    EXPECT_EQ(rec.calc_error, 1);
    EXPECT_NE(doc.find("Korrelationsbeiwert ╗╬\\w╬r = 0.8 liegt nicht zwischen"), std::string::npos) << doc;
    EXPECT_EQ(doc.find("Nachweis erbracht"), std::string::npos);
    m.beta_w = 1.0;
    doc = Document();
    EXPECT_EQ(rec.calc_error, 0) << doc;
    const double sigma_w = 2.0 * 500000.0 / (1680.0 * std::sqrt(2.0));
    EXPECT_NEAR(sigma_w / (540.0 / (1.0 * 1.25)), rec.max_utilisation, 0.0006);
    EXPECT_NEAR(0.974, rec.max_utilisation, 0.0006);
}

TEST_F(Type3_Test, TheModuleSeesTheFlatBarWithWeldsOnItsTwoFaces)
{
    EXPECT_EQ(0, Axial_Run_Module(&rec, 0));
    const Wconn_Weld_Rec &w = axial_wconn_rec.weld;
    EXPECT_EQ(XSECT_FLAT, w.section.type);
    EXPECT_EQ(140.0, w.section.h);
    EXPECT_EQ(20.0, w.section.t_w);
    EXPECT_EQ(30.0, w.plate.t);
    EXPECT_EQ(0.0, w.plate.b);
    EXPECT_EQ(0, w.all_round);
    const double throats[4] = {0, 6, 6, 0}, lengths[4] = {0, 140, 140, 0};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(i + 1, w.weld_number[i]);
        EXPECT_EQ(throats[i], w.weld_a[i]);
        EXPECT_EQ(lengths[i], w.weld_l[i]);
    }
    EXPECT_EQ(-1, w.shear_split);
    rec.weld_two_sided = 0;
    rec.check_weld_length = 0;
    (void)Axial_Run_Module(&rec, 0); // the verdict is read from the module record below
    EXPECT_EQ(1, axial_wconn_rec.weld.all_round);
    EXPECT_EQ(1, axial_wconn_rec.weld.skip_length_check);
}

// A plate-parallel weld length of at most 0.1 mm is the full edge, the bar's
// width b1 = 140: the welds are those of l = 140, 350 kN gives U(350 kN, 2 * 6
// * 140) = 0.818, at 0.1 mm as at 0 (below 0.01 mm the welds once dropped out:
// "Fehler bei der Berechnung des Schweißnahtnachweises"). Above 0.1 mm the
// length is taken as given: 0.2 mm is too short to count (EN 1993-1-8
// 4.5.4(1): at least 30 mm and 6 a) and is refused by that rule.
TEST_F(Type3_Test, AWeldLengthUpToATenthOfAMillimetreIsTheFullEdge)
{
    Set_Loads({350000.0});
    for (double l_w : {0.0, 0.005, 0.01, 0.05, 0.1}) {
        SCOPED_TRACE(l_w);
        rec.l_w = l_w;
        const std::string doc = Document();
        EXPECT_EQ(0, rec.calc_error);
        EXPECT_NEAR(U(350000.0, 2 * 6.0 * 140.0), rec.max_utilisation, 0.0006);
        EXPECT_EQ(doc.find("Fehler"), std::string::npos) << doc;
        EXPECT_NE(doc.find("Nachweis erbracht"), std::string::npos);
        for (int i : {1, 2}) EXPECT_EQ(140.0, axial_wconn_rec.weld.weld_l[i]);
    }
    rec.l_w = 0.2;
    const std::string doc = Document();
    EXPECT_EQ(1, rec.calc_error);
    EXPECT_NE(doc.find("statisch nicht wirksam"), std::string::npos) << doc;
    EXPECT_EQ(doc.find("Nachweis erbracht"), std::string::npos);
}

TEST_F(Type3_Test, EachCombinationGetsItsOwnUtilisation)
{
    // The combination without force is left out of the module's table; its
    // neighbours keep their own results and the governing one its number.
    Set_Loads({200000.0, 0.0, -350000.0});
    const std::string doc = Document();
    const double sum_al = 2 * 6.0 * 140.0;
    ASSERT_EQ(3, rec.result_count);
    EXPECT_NEAR(U(200000.0, sum_al), rec.results[0].utilisation, 0.0006); // 0.468
    EXPECT_EQ(0.0, rec.results[1].utilisation);
    EXPECT_NEAR(U(350000.0, sum_al), rec.results[2].utilisation, 0.0006); // 0.818
    EXPECT_EQ(3, rec.governing_case);
    EXPECT_NEAR(U(350000.0, sum_al), rec.max_utilisation, 0.0006);
    EXPECT_EQ(0, rec.calc_error);
    EXPECT_NE(doc.find("Eingabeprotokoll"), std::string::npos);
    EXPECT_NE(doc.find("Schweißnähte als Kehlnaht (voll ausgeführt)"), std::string::npos);
    EXPECT_NE(doc.find("#SHOWGRAFIC"), std::string::npos); // the weld sketch
    EXPECT_NE(doc.find("Endergebnis"), std::string::npos);
}

// A position whose every combination is without force: each bolted and
// fillet-welded type says so in one line where its verification would stand,
// with no verdict, and files the same line in the diagnostics sink, which the
// window reads (before, type 3 ended after its load list).
TEST_F(Type3_Test, EveryCombinationWithoutForceIsSaidAsEveryTypeSaysIt)
{
    const char *const line = "keine Belastung vorhanden  ê  Nachweise werden nicht geführt";
    for (int type : {AXIAL_TYPE_BOLTED_DIRECT, AXIAL_TYPE_BOLTED_COVER, AXIAL_TYPE_FILLET_TEE}) {
        SCOPED_TRACE(type);
        Axial_Set_Defaults(&rec);
        rec.type = type;
        Set_Loads({0.0, 0.0});
        const std::string doc = Document();
        EXPECT_EQ(0, rec.calc_error);
        EXPECT_EQ(0.0, rec.max_utilisation);
        EXPECT_NE(doc.find(line), std::string::npos) << doc;
        EXPECT_EQ(doc.find("Nachweis erbracht"), std::string::npos) << doc;
        EXPECT_EQ(doc.find("nicht gewährleistet"), std::string::npos) << doc;
        Diag_List sink;
        {
            Diag_Scope scope(&sink);
            Axial_Write_Output(&rec, nullptr);
        }
        const auto said = std::count_if(sink.records.begin(), sink.records.end(), [](const Diag_Rec &d) {
            return d.kind == DIAG_HINT &&
                   d.text == "keine Belastung vorhanden ê Nachweise werden nicht geführt";
        });
        EXPECT_EQ(1, said);
        EXPECT_FALSE(sink.Has_Error());
    }
}

TEST_F(Type3_Test, AnOverloadedWeldIsNotVerified)
{
    Set_Loads({600000.0});
    const std::string doc = Document();
    EXPECT_NEAR(U(600000.0, 2 * 6.0 * 140.0), rec.results[0].utilisation, 0.0006); // 1.403
    // Computed, but above 1: no calculation error, and the verdict says so.
    EXPECT_EQ(0, rec.calc_error);
    EXPECT_GT(rec.max_utilisation, 1.0);
    EXPECT_NE(doc.find("Tragfähigkeit nicht gewährleistet !!"), std::string::npos);
}

// The flat bar itself is checked at the weld, so a bar too thin for the force
// fails even where its welds would carry it. Bar 140 x 5 S235 (f_y = 235,
// gamma_M0 = 1.0) on a 20 mm base plate, welds a = 4, l = 140 on both faces:
//   N_pl,Rd = A f_y / gamma_M0 = 140 * 5 * 235 = 164.5 kN, in tension and, as
//   the cross section's resistance, in compression (a solid bar: no c/t class);
//   welds: sigma_w = N / (2 * 4 * 140), U_w = 2 sigma_w / sqrt 2 / 360.
// 200 kN: bar 200 / 164.5 = 1.216 against welds 0.702; -100 kN: bar 0.608
// against welds 0.351. The bar governs both, and the position fails.
TEST_F(Type3_Test, TheFlatBarIsCheckedAtItsWeld)
{
    rec.plate_1.t = 5.0;
    rec.plate_2.t = 20.0;
    rec.a_w = 4.0;
    Set_Loads({200000.0, -100000.0});
    const std::string doc = Document();
    const double N_pl = 140 * 5 * 235.0;
    ASSERT_EQ(2, rec.result_count);
    EXPECT_NEAR(200000.0 / N_pl, rec.results[0].utilisation, 0.0006);
    EXPECT_NEAR(100000.0 / N_pl, rec.results[1].utilisation, 0.0006);
    EXPECT_NEAR(200000.0 / N_pl, rec.max_utilisation, 0.0006);
    EXPECT_EQ(1, rec.governing_case);
    EXPECT_EQ(0, rec.calc_error);
    EXPECT_NE(doc.find("Querschnittsnachweis"), std::string::npos);
    EXPECT_NE(doc.find("Tragfähigkeit nicht gewährleistet !!"), std::string::npos);
    EXPECT_EQ(doc.find("Q-Klasse"), std::string::npos); // no plate classification of the bar
    EXPECT_EQ(doc.find("Nachweis erbracht"), std::string::npos);
}

// A throat of 6 mm on the 5 mm bar cannot be made: the position's input
// check refuses it with its reason before any combination is computed, and
// the position is not verified however small the load.
TEST_F(Type3_Test, AThroatAboveTheBarThicknessIsRefused)
{
    rec.plate_1.t = 5.0;
    rec.plate_2.t = 20.0;
    rec.a_w = 6.0;
    Set_Loads({10000.0});
    const std::string doc = Document();
    EXPECT_EQ(1, rec.calc_error);
    EXPECT_NE(
        doc.find(
            "Fehler beim Datencheck (Nahtdicke a = 6.0 mm > t╬\\min╬r = 5.0 mm: Kehlnaht nicht ausführbar)"),
        std::string::npos);
    EXPECT_EQ(doc.find("Nachweis erbracht"), std::string::npos) << doc;
}

// A throat below a minimum of the German annex refuses the welds of every
// combination: the final result names the rule that decided, not only the
// error of the maximum. Plate 1 20 mm on plate 2: t_max = 30 mm asks a >=
// 5 mm, t_max = 25 mm a >= sqrt(25) - 0.5 = 4.50 mm; a = 5 on 30 mm holds.
TEST_F(Type3_Test, TheFinalResultNamesTheThroatRuleThatRefusedTheWelds)
{
    const struct {
        double a, t2;
        const char *rule; // null: the welds are verified
    } cases[] = {
        {4.9, 30.0, "NA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = 4.9 mm < a╬\\min╬r = 5 mm"},
        {4.0, 25.0,
         "NA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke a = 4.0 mm < a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = "
         "4.50 mm"},
        {5.0, 30.0, nullptr},
    };
    for (const auto &c : cases) {
        rec.a_w = c.a;
        rec.plate_2.t = c.t2;
        Set_Loads({100000.0, -50000.0});
        const std::string doc = Document();
        const size_t final_result = doc.rfind("Endergebnis");
        ASSERT_NE(final_result, std::string::npos);
        // The final result up to its verdict (a case in detail may follow).
        const std::string verdict = c.rule ? "Tragfähigkeit nicht gewährleistet" : "Nachweis erbracht";
        const std::string tail = doc.substr(final_result, doc.find(verdict, final_result) - final_result);
        EXPECT_EQ(rec.calc_error, c.rule ? 1 : 0) << c.a;
        if (!c.rule) {
            EXPECT_EQ(tail.find("Nahtdicke"), std::string::npos) << tail;
            continue;
        }
        // Both plate-parallel welds (2 and 3) break it, each named once.
        for (const char *weld : {" Naht 2: ", " Naht 3: "}) {
            const std::string line = std::string(weld) + c.rule + "  ";
            const size_t at = tail.find(line);
            EXPECT_NE(at, std::string::npos) << weld << tail;
            EXPECT_EQ(tail.find(line, at + 1), std::string::npos) << weld << tail;
        }
        EXPECT_LT(tail.find(c.rule), tail.find("Fehler bei der Berechnung der maximalen Ausnutzung"));
    }
}

TEST_F(Type3_Test, TheExchangeFileRoundTrips)
{
    Set_Loads({200000.0, -50000.0});
    rec.export_flag = 1;
    Axial_Write_Output(&rec, nullptr);
    const std::string file = zvtest::Read_File(dir / "Orvo-Lundo#export.dat");
    const size_t annex = file.find("\n\nACTIV_NADNAME\n«Deutschland»\n");
    ASSERT_NE(std::string::npos, annex);
    Wconn_Rec back{};
    Wconn_Reset(&back);
    FILE *in = std::tmpfile();
    std::fputs(file.c_str(), in);
    std::rewind(in);
    ASSERT_EQ(0, Wconn_Read_Datafile(in, &back));
    std::fclose(in);
    EXPECT_EQ(2, back.loads.count);
    EXPECT_EQ(-50000.0, back.loads.cases[1].N);
    EXPECT_EQ(6.0, back.weld.weld_a[1]);
    FILE *out = std::tmpfile();
    ASSERT_EQ(0, Wconn_Write_Datafile(out, &back));
    EXPECT_EQ(file.substr(0, annex), zvtest::Stream_Text(out));
    std::fclose(out);
    Wconn_Free(&back);
}

// The welded module's refusals and notes show as boxes only on a report asked
// for with the automatic calculation off.
TEST_F(Type3_Test, FaultyInputRaisesNoBoxOnAutomaticRecalculations)
{
    const Fault_Rec faults[] = {
        {"no base plate thickness", [](Axial_Rec &r) { r.plate_2.t = 0.0; },
         "Blechdicke t╬\\p╬r = 0 mm liegt nicht zwischen 1 und 200 mm", 1, 1},
        {"no bar width", [](Axial_Rec &r) { r.plate_1.b = 0.0; },
         "Blechbreite b = 0 mm liegt nicht zwischen 1 und 5000 mm", 1, 1},
        // A note only: the bar becomes a flat bar 140 x 200 (width 140 of the
        // defaults), whose thickness is its smaller side, min(140, 200) = 140 mm,
        // beyond the grade's thickness bands (up to 80 mm).
        {"thick bar", [](Axial_Rec &r) { r.plate_1.t = 200.0; },
         "Stahldicke t = 140.0 mm > 80 mm: Materialparameter überprüfen", 0, 1},
    };
    for (const Fault_Rec &f : faults) Expect_No_Box_While_Automatic(AXIAL_TYPE_FILLET_TEE, f);
}

} // namespace
