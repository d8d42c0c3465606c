// Functions shared by the components, checked against EN 1993-1-8 6.2.6.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "komp_test_util.h"
#include "output/diagnose.h"
#include "platform/quorwin.h"
#include "stahl_ec3/komponenten/komp_shared.h"

namespace {

using komp_test::Count;

TEST(Comp_Shared, SectionModuliOfARectangle)
{
    EXPECT_DOUBLE_EQ(Comp_Calc_Rect_W_El(100.0, 20.0), 100.0 * 400.0 / 6.0);
    EXPECT_DOUBLE_EQ(Comp_Calc_Rect_W_Pl(100.0, 20.0), 10000.0);
}

TEST(Comp_Shared, OmegaOfTable63)
{
    // b_eff t_w / A_v = 200 * 10 / 4000 = 0.5:
    // omega1 = (1 + 1.3 * 0.25)^-0.5 = 0.868744, omega2 = (1 + 5.2 * 0.25)^-0.5 = 0.659380.
    double w1 = 1.0 / std::sqrt(1.325), w2 = 1.0 / std::sqrt(2.3);
    struct Case {
        double beta, omega;
    } cases[] = {
        {0.5, 1.0},    {0.75, w1 + 2.0 * 0.25 * (1.0 - w1)},
        {1.0, w1},     {1.5, w1 + 0.5 * (w2 - w1)},
        {2.0005, w2},  {2.01, -1.0},
        {-0.01, -1.0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Comp_Calc_Omega(200.0, 10.0, 4000.0, c.beta, nullptr, 2), c.omega, 1e-12) << c.beta;

    testutil::Doc_Capture doc;
    Comp_Calc_Omega(200.0, 10.0, 4000.0, 1.0, doc.stream(), 2);
    Comp_Calc_Omega(200.0, 10.0, 4000.0, 0.5, doc.stream(), 1);
    Comp_Calc_Omega(200.0, 10.0, 4000.0, 0.5, doc.stream(), 0); // nothing at detail 0
    EXPECT_EQ(doc.text(),
              "Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung ╗ = 1  ê  ð = ð╬\\1╬r = 0.869\n"
              "mit  ð╬\\1╬r = 1 / [1 + 1.3╬/.╬r(b╬\\eff╬r╬/.╬rt╬\\w╬r/A╬\\v╬r)╬/2╬r]╬/1/2╬r = 0.869\n"
              "Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung ð = 1.000\n");
}

TEST(Comp_Shared, WebBucklingRho)
{
    // lambda_p = 0.932 (200 * 300 * 235 / (210000 * 10²))^0.5 = 0.932 * 0.819407 = 0.763688,
    // rho = (0.763688 - 0.2) / 0.763688² = 0.966515.
    double lambda = 0.932 * std::sqrt(200.0 * 300.0 * 235.0 / (210000.0 * 100.0));
    EXPECT_NEAR(Comp_Calc_Web_Buckling_Rho(300.0, 235.0, 210000.0, 10.0, 200.0, nullptr, 0),
                (lambda - 0.2) / (lambda * lambda), 1e-12);
    // t_w = 20 mm halves lambda_p (0.382): no reduction.
    EXPECT_EQ(Comp_Calc_Web_Buckling_Rho(300.0, 235.0, 210000.0, 20.0, 200.0, nullptr, 0), 1.0);
    testutil::Doc_Capture doc;
    Comp_Calc_Web_Buckling_Rho(300.0, 235.0, 210000.0, 20.0, 200.0, doc.stream(), 2);
    EXPECT_NE(doc.text().find(" = 0.382,  E = 210000 N/mm²\nAbminderungsbeiwert für Stegbeulen ╦ = 1\n"),
              std::string::npos)
        << doc.text();
}

TEST(Comp_Shared, ShearAreaWithWebPlate)
{
    // One plate counts, its thickness at most t_wc: 3000 + 200 * 10 = 5000 mm².
    EXPECT_EQ(Comp_Add_Web_Plate_Shear_Area(3000.0, 0, 200.0, 15.0, 10.0, nullptr, 2), 3000.0);
    EXPECT_EQ(Comp_Add_Web_Plate_Shear_Area(3000.0, 2, 200.0, 15.0, 10.0, nullptr, 2), 5000.0);
    EXPECT_EQ(Comp_Add_Web_Plate_Shear_Area(3000.0, 1, 200.0, 0.05, 10.0, nullptr, 2), 5000.0);
    EXPECT_EQ(Comp_Add_Web_Plate_Shear_Area(3000.0, 1, 200.0, 6.0, 10.0, nullptr, 2), 4200.0);
    testutil::Doc_Capture doc;
    Comp_Add_Web_Plate_Shear_Area(3000.0, 2, 200.0, 15.0, 10.0, doc.stream(), 2);
    std::string text = doc.text();
    EXPECT_NE(text.find("Stegblechen (nur ein Stegblech zulässig):\n"), std::string::npos) << text;
    EXPECT_NE(text.find("t╬\\s╬r = t╬\\wc╬r = 10.0 mm\n"), std::string::npos);
    EXPECT_NE(text.find("Schubfläche mit Verstärkung A╬\\v╬r = A╬\\v╬r'+úA╬\\v╬r = 50.00 cm²\n"),
              std::string::npos);
}

TEST(Comp_Shared, MinimumLengthOfAPlateInShear)
{
    // tau_Rd = 235 / (sqrt 3 * 1.0) = 135.677 N/mm²;
    // l_min = 0.5 * 300 kN / (10 mm * 135.677) + 20 mm = 110.56 + 20 = 130.56 mm.
    Plate_Rec plate;
    Plate_Init(&plate);
    plate.l = 200.0;
    EXPECT_EQ(Comp_Calc_Min_Length(1, &plate, 20.0, 10.0, 300000.0, 235.0, 1.0, "w", nullptr, 1), 0);
    plate.l = 130.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Comp_Calc_Min_Length(1, &plate, 20.0, 10.0, 300000.0, 235.0, 1.0, "w", doc.stream(), 0), 1);
    EXPECT_NE(doc.text().find("l╬\\st,min╬r + r╬\\st╬r = 130.6 mm  >  130.0 mm = l╬\\st╬r  " +
                              std::string(Doc_Get_Verdict_Not_Ok())),
              std::string::npos)
        << doc.text();
    EXPECT_EQ(Comp_Calc_Min_Length(0, &plate, 0.0, 0.0, 300000.0, 235.0, 1.0, "w", nullptr, 1), 1);
    EXPECT_EQ(Comp_Calc_Min_Length(0, &plate, 0.0, 10.0, 300000.0, 235.0, 0.0, "w", nullptr, 1), 1);
}

TEST(Comp_Shared, SmallHelpers)
{
    EXPECT_EQ(Comp_Is_In_Range_0_2_5(0.0), 0);
    EXPECT_EQ(Comp_Is_In_Range_0_2_5(2.5), 0);
    EXPECT_EQ(Comp_Is_In_Range_0_2_5(2.0), 1);
    double out[4] = {-1, -1, -1, -1};
    const double steps[3] = {70, 80, 90};
    Comp_Accumulate_Positions(4, out, 50.0, steps);
    EXPECT_EQ(out[3], 290.0);
    EXPECT_EQ(out[1], 120.0);
    double untouched = -1;
    Comp_Accumulate_Positions(0, &untouched, 50.0, steps);
    EXPECT_EQ(untouched, -1.0);
    testutil::Doc_Capture doc;
    EXPECT_EQ(1, Comp_Report_Tstub_Length_Error(doc.stream()));
    EXPECT_EQ(1, Comp_Report_Tstub_Resistance_Error(doc.stream()));
    EXPECT_EQ(1, Comp_Report_Tstub_Length_Error(nullptr));
    std::string text = doc.text();
    EXPECT_NE(text.find("wirksame Länge des äquivalenten T-Stummels nicht ermittelbar !"), std::string::npos);
    EXPECT_NE(text.find("Tragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !"), std::string::npos);
}

// Rows at x = 40, 110, 180, 250 (pitch 70); stiffeners at 40 + 30 = 70 and 170,
// 10 mm thick with 5 mm extra and a width of 20 mm: zones 70 ± 20 and 170 ± 20.
TEST(Comp_Shared, BoltRowsAndStiffeners)
{
    const double pitches[3] = {70, 70, 70}, st_pitch[1] = {100}, t[2] = {10, 10}, extra[2] = {5, 5};
    // The rows before the zone of the last stiffener end at 170 - 5 - 10 - 5 = 150: two rows.
    int rows = 4;
    Comp_Find_Row_Index(&rows, pitches, 40.0, 2, st_pitch, 30.0, t, extra, 20.0);
    EXPECT_EQ(rows, 2);
    rows = 1;
    Comp_Find_Row_Index(&rows, pitches, 40.0, 2, st_pitch, 30.0, t, extra, 20.0);
    EXPECT_EQ(rows, 1);

    // Row 3 at 180 lies in the zone 150 .. 190.
    testutil::Doc_Capture doc;
    EXPECT_EQ(
        Comp_Find_Rows_Above_Stiffener(4, pitches, 40.0, 2, st_pitch, 30.0, t, extra, 20.0, doc.stream(), 0),
        1);
    std::string text = doc.text();
    EXPECT_EQ(Count(text, "Schraubenreihe 3 befindet sich in Höhe einer Steife (eines Flanschs)"), 1) << text;
    EXPECT_EQ(Count(text, "Schraubenreihe"), 1) << text;
    // Two rows above the first stiffener (10 and 15, before 50).
    const double close[3] = {5, 200, 200};
    EXPECT_EQ(Comp_Find_Rows_Above_Stiffener(2, close, 10.0, 1, st_pitch, 60.0, t, extra, 20.0, nullptr, 0),
              1);
    // The first row in the zone of the first stiffener.
    testutil::Doc_Capture first;
    EXPECT_EQ(
        Comp_Find_Rows_Above_Stiffener(1, pitches, 60.0, 1, st_pitch, 0.0, t, extra, 20.0, first.stream(), 0),
        1);
    EXPECT_NE(first.text().find("Die erste Schraubenreihe befindet sich in Höhe einer Steife"),
              std::string::npos);
    // Rows clear of both zones.
    const double clear[1] = {100};
    EXPECT_EQ(Comp_Find_Rows_Above_Stiffener(2, clear, 10.0, 2, st_pitch, 60.0, t, extra, 20.0, nullptr, 0),
              0);
}

// A column of S235 (its strengths for 10 mm) and a web plate of S235, t_s =
// 6 mm, for the rules of the web plate.
Matl_Rec S235_Column()
{
    Matl_Rec column;
    Matl_Init(&column);
    Matl_Set_From_Grade(&column);
    Matl_Complete(&column, 10.0);
    return column;
}

Plate_Rec S235_Web_Plate()
{
    Plate_Rec plate;
    Plate_Init(&plate);
    Matl_Set_From_Grade(&plate.material);
    Matl_Complete(&plate.material, 6.0);
    plate.t = 6.0;
    return plate;
}

TEST(Comp_Shared, WebPlateRules)
{
    const Matl_Rec column = S235_Column(); // epsilon = 1
    Plate_Rec plate = S235_Web_Plate();
    plate.b = 230.0;
    plate.l = 300.0;
    // A plate 4 mm thinner than the web prints "nicht ok !" but does not fail;
    // the width 230 mm <= 40 * 1 * 6 = 240 mm, and >= d_c - 2 sqrt 2 * 5 = 225.9 mm.
    testutil::Doc_Capture doc;
    EXPECT_EQ(Comp_Check_Web_Plate(&plate, 5.0, 10.0, 240.0, &column, 0, 0, 0, 1, doc.stream(), 0, 0), 0);
    std::string text = doc.text();
    EXPECT_NE(text.find("Stegblechdicke t╬\\s╬r = 6.0 mm < Stegdicke t╬\\wc╬r = 10.0 mm  " +
                        std::string(Doc_Get_Verdict_Not_Ok())),
              std::string::npos)
        << text;
    EXPECT_EQ(Count(text, "Stegblechbreite"), 0);
    // Too narrow for the web without weld legs (230 < 250): broken.
    EXPECT_EQ(Comp_Check_Web_Plate(&plate, 0.0, 10.0, 250.0, &column, 0, 0, 0, 1, nullptr, 0, 0), 1);
    testutil::Doc_Capture report;
    EXPECT_EQ(Comp_Check_Web_Plate(&plate, 0.0, 10.0, 250.0, &column, 0, 0, 0, 0, report.stream(), 0, 0), 0);
    EXPECT_NE(report.text().find("Abmessungen des Stegblechs überprüfen"), std::string::npos)
        << report.text();
    // Too wide for 40 epsilon t_s; too short for b_eff,c + b_eff,t = 320 mm.
    plate.b = 250.0;
    EXPECT_EQ(Comp_Check_Web_Plate(&plate, 0.0, 10.0, 240.0, &column, 0, 0, 0, 1, nullptr, 0, 0), 1);
    plate.b = 230.0;
    EXPECT_EQ(Comp_Check_Web_Plate(&plate, 5.0, 10.0, 240.0, &column, 160, 160, 0, 1, nullptr, 0, 0), 1);
    EXPECT_EQ(Comp_Check_Web_Plate(&plate, 5.0, 10.0, 240.0, &column, 150, 150, 0, 1, nullptr, 0, 0), 0);
}

// Each rule of the web plate prints the sign of the decision its verdict
// follows: within 0.05 mm of the web thickness and of the length the plate
// keeps its rule and reads equal (it read "<" beside ok), and the width is
// judged to 0.001 mm on its line while it breaks only 0.05 mm above
// 40 epsilon t_s = 40 * 1 * 6 = 240 mm (S235).
TEST(Comp_Shared, WebPlateRuleSignsFollowTheirVerdicts)
{
    const Matl_Rec column = S235_Column();
    Plate_Rec plate = S235_Web_Plate();
    plate.l = 319.97; // b_eff,c + b_eff,t = 160 + 160 = 320 mm
    const std::string ok = Doc_Get_Verdict_Ok(), not_ok = Doc_Get_Verdict_Not_Ok();
    struct Case {
        double b;
        const char *width; // the width line up to its bound
        bool width_ok;
        int broken;
    };
    const Case cases[] = {
        {240.0005, "Stegblechbreite b╬\\s╬r = 240.0 mm ¾ 40", true, 0}, // read ">" beside ok
        {240.02, "Stegblechbreite b╬\\s╬r = 240.0 mm > 40", false, 0},  // over 0.001, not broken
        {240.1, "Stegblechbreite b╬\\s╬r = 240.1 mm > 40", false, 1},
    };
    for (const Case &c : cases) {
        plate.b = c.b;
        testutil::Doc_Capture doc;
        // t_wc = 6.03 mm, d_c = 230 mm, no weld leg, check mode, all rules printed.
        EXPECT_EQ(
            Comp_Check_Web_Plate(&plate, 0.0, 6.03, 230.0, &column, 160.0, 160.0, 0, 1, doc.stream(), 0, 1),
            c.broken)
            << c.b;
        const std::string t = doc.text();
        EXPECT_NE(t.find("Stegblechdicke t╬\\s╬r = 6.0 mm ‗ Stegdicke t╬\\wc╬r = 6.0 mm  " + ok),
                  std::string::npos)
            << t;
        EXPECT_NE(t.find(c.width), std::string::npos) << t;
        EXPECT_NE(t.find(",  ¥ = 1.00  " + (c.width_ok ? ok : not_ok)), std::string::npos) << t;
        EXPECT_NE(t.find("Stegblechlänge l╬\\s╬r = 320.0 mm ‗ b╬\\eff,c╬r+b╬\\eff,t╬r = 320.00 mm  " + ok),
                  std::string::npos)
            << t;
    }
}

// Each rule of the web plate broken in check mode says the same numbers in
// its report line, its message box and its record in the diagnostics sink:
// a column web of S235 (epsilon = [235 / f_y]^1/2 = 1) as thick as the plate,
// t_wc = t_s = 6 mm, and d_c = 240 mm.
TEST(Comp_Shared, WebPlateRulesSayTheirNumbersAlikeInLineBoxAndSink)
{
    const Matl_Rec column = S235_Column();
    const std::string not_ok = Doc_Get_Verdict_Not_Ok();
    const struct Case {
        const char *what;
        double b, a_s, l, b_eff, min_l, f_y; // f_y of the plate, N/mm²
        const char *line, *box, *sink;
        bool has_value;
        double value, limit;
    } cases[] = {
        // 40 eps t_s = 40 * 1 * 6 = 240 mm < 250 mm.
        {"width against 40 eps t_s", 250.0, 0.0, 300.0, 0.0, 0.0, 235.0,
         "Stegblechbreite b╬\\s╬r = 250.0 mm > 40╬/.╬r¥╬/.╬rt╬\\s╬r = 240.00 mm,  ¥ = 1.00  ",
         "Stegblechbreite > 240.00 mm (40*¥*Stegblechdicke)!",
         "Stegblechbreite bs = 250.0 mm > 40×¥×ts = 240.00 mm, ¥ = 1.00", true, 250.0, 240.0},
        // d_c - 2 a_s 2^1/2 = 240 - 2 * 5 * 1.41421 = 225.858 mm > 220 mm.
        {"width against the web depth", 220.0, 5.0, 300.0, 0.0, 0.0, 235.0,
         "Stegblechbreite b╬\\s╬r = 220.0 mm < d╬\\c╬r-2╬/.╬ra╬\\s╬r╬/.╬r2╬/1/2╬r = 225.9 mm  ",
         "Stegblechbreite < Steghöhe (ohne Ausrundung) - 2 * Länge des Schweißnahtschenkels am Steg!",
         "Stegblechbreite bs = 220.0 mm < dc-2×as×21/2 = 225.9 mm", true, 220.0,
         240.0 - 10.0 * std::sqrt(2.0)},
        // b_eff,c + b_eff,t = 160 + 160 = 320 mm > 300 mm.
        {"length against the effective widths", 230.0, 5.0, 300.0, 160.0, 0.0, 235.0,
         "Stegblechlänge l╬\\s╬r = 300.0 mm < b╬\\eff,c╬r+b╬\\eff,t╬r = 320.00 mm  ",
         "Stegblechlänge < wirksame Breiten des St³ützenstegs für Querdruck und Querzug!",
         "Stegblechlänge ls = 300.0 mm < beff,c+beff,t = 320.00 mm", true, 300.0, 320.0},
        {"length against its minimum", 230.0, 5.0, 300.0, 0.0, 350.0, 235.0,
         "Stegblechlänge l╬\\s╬r = 300.0 mm < min l╬\\s╬r = 350.00 mm, Stegblech wird nicht berücksichtigt. "
         " ",
         "Stegblechlänge < Trägerhöhe!",
         "Stegblechlänge ls = 300.0 mm < min ls = 350.00 mm, Stegblech wird nicht berücksichtigt.", true,
         300.0, 350.0},
        {"strength", 230.0, 5.0, 300.0, 0.0, 0.0, 200.0,
         "Die Stahlfestigkeit des Stegblechs ist geringer als die Stahlfestigkeit des Stützenprofils  ",
         "Die Stahlfestigkeit des Stegblechs ist geringer als die Stahlfestigkeit des Stützenprofils!",
         "Die Stahlfestigkeit des Stegblechs ist geringer als die Stahlfestigkeit des Stützenprofils", false,
         0.0, 0.0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        Plate_Rec plate = S235_Web_Plate();
        plate.material.f_y = k.f_y;
        plate.b = k.b;
        plate.l = k.l;
        Quorwin_Clear_Message_Log();
        Diag_List sink;
        testutil::Doc_Capture doc;
        {
            Diag_Scope scope(&sink);
            EXPECT_EQ(Comp_Check_Web_Plate(&plate, k.a_s, 6.0, 240.0, &column, k.b_eff, k.b_eff, k.min_l, 1,
                                           doc.stream(), 1, 0),
                      1);
        }
        EXPECT_EQ(doc.text(), std::string(k.line) + not_ok + "\n");
        ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
        EXPECT_EQ(Quorwin_Message_Log()[0].lines, std::vector<std::string>{k.box});
        ASSERT_EQ(sink.records.size(), 1u);
        const Diag_Rec &r = sink.records[0];
        EXPECT_EQ(r.kind, DIAG_INPUT_ERROR);
        EXPECT_EQ(r.text, k.sink);
        EXPECT_EQ(r.has_value, k.has_value);
        if (k.has_value) {
            EXPECT_EQ(r.value, k.value);
            EXPECT_NEAR(r.limit, k.limit, 1e-9);
            EXPECT_EQ(r.unit, "mm");
        }
        // Without a document and a box the rule refuses and files the same.
        Quorwin_Clear_Message_Log();
        Diag_List silent;
        {
            Diag_Scope scope(&silent);
            EXPECT_EQ(Comp_Check_Web_Plate(&plate, k.a_s, 6.0, 240.0, &column, k.b_eff, k.b_eff, k.min_l, 1,
                                           nullptr, 0, 0),
                      1);
        }
        EXPECT_TRUE(Quorwin_Message_Log().empty());
        ASSERT_EQ(silent.records.size(), 1u);
        EXPECT_EQ(silent.records[0].text, k.sink);
    }
}

// Outside check mode a broken rule's line has no verdict and is not filed:
// the red line after the rules is, and no box comes up. A plate thinner than
// the web (6 mm < 10 mm) is noted with the failed verdict and filed as a
// hint in either mode; it breaks nothing.
TEST(Comp_Shared, WebPlateRulesOutsideCheckModeFileTheRedLine)
{
    const Matl_Rec column = S235_Column();
    Plate_Rec plate = S235_Web_Plate();
    plate.b = 250.0; // > 40 * 1 * 6 = 240 mm
    plate.l = 300.0;
    Quorwin_Clear_Message_Log();
    Diag_List sink;
    testutil::Doc_Capture doc;
    {
        Diag_Scope scope(&sink);
        EXPECT_EQ(Comp_Check_Web_Plate(&plate, 0.0, 10.0, 240.0, &column, 0, 0, 0, 0, doc.stream(), 1, 0), 0);
    }
    const std::string t = doc.text();
    EXPECT_NE(t.find("Stegblechdicke t╬\\s╬r = 6.0 mm < Stegdicke t╬\\wc╬r = 10.0 mm  " +
                     std::string(Doc_Get_Verdict_Not_Ok()) + "\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("Stegblechbreite b╬\\s╬r = 250.0 mm > 40╬/.╬r¥╬/.╬rt╬\\s╬r = 240.00 mm,  ¥ = 1.00\n"),
              std::string::npos)
        << t;
    EXPECT_TRUE(Quorwin_Message_Log().empty());
    ASSERT_EQ(sink.records.size(), 2u);
    EXPECT_EQ(sink.records[0].kind, DIAG_HINT);
    EXPECT_EQ(sink.records[0].text, "Stegblechdicke ts = 6.0 mm < Stegdicke twc = 10.0 mm");
    EXPECT_EQ(sink.records[0].value, 6.0);
    EXPECT_EQ(sink.records[0].limit, 10.0);
    EXPECT_EQ(sink.records[1].kind, DIAG_INPUT_ERROR);
    EXPECT_EQ(sink.records[1].text, "Abmessungen des Stegblechs überprüfen");
}

TEST(Comp_Shared, BoltSpacingRules)
{
    // d_p = 37 mm: w2 = 37 passes, 30 and NaN fail with their line.
    EXPECT_EQ(Comp_Check_Inner_Bolt_Distance(37.0, 37.0, nullptr, 0), 0);
    EXPECT_EQ(Comp_Check_Inner_Bolt_Distance(NAN, 37.0, nullptr, 0), 1);
    testutil::Doc_Capture doc;
    EXPECT_EQ(Comp_Check_Inner_Bolt_Distance(30.0, 37.0, doc.stream(), 0), 1);
    EXPECT_EQ(Count(doc.text(),
                    "Abstand zwischen Außen- und Innenschraube w╬\\2╬r = 30.0 mm < d╬\\p╬r = 37.0 mm\n"),
              1)
        << doc.text();

    // Four rows, pitches 80, 30, NaN: the rows 2-3 and 3-4 break the rule, 1-2
    // does not; the pitch past the last row is not read.
    const double p[4] = {80.0, 30.0, NAN, 1.0};
    EXPECT_EQ(Comp_Check_Row_Pitches(p, 1, 37.0, nullptr, 0), 0);
    EXPECT_EQ(Comp_Check_Row_Pitches(p, 2, 37.0, nullptr, 0), 0);
    testutil::Doc_Capture rows;
    EXPECT_EQ(Comp_Check_Row_Pitches(p, 4, 37.0, rows.stream(), 0), 1);
    const std::string t = rows.text();
    EXPECT_EQ(Count(t, "Abstand zwischen den Schraubenreihen"), 2) << t;
    EXPECT_EQ(Count(t, "p╬\\2-3╬r = 30.0 mm < d╬\\p╬r = 37.0 mm\n"), 1) << t;
    EXPECT_EQ(Count(t, "p╬\\3-4╬r = "), 1) << t;
}

// Each spacing rule of the T-stub bolts that refuses its value says the same
// numbers in its report line, its message box and its record in the
// diagnostics sink, all three made from one record: the box says what the
// sink says, with a box's relation signs; with d_p = 37 mm and stiffeners of
// t_st = 12 mm.
TEST(Comp_Shared, SpacingRulesSayTheirNumbersAlikeInLineBoxAndSink)
{
    const struct {
        const char *what;
        int (*rule)(FILE *doc, int msg);
        const char *line, *box, *sink;
        double value, limit;
    } cases[] = {
        {"inner bolts",
         [](FILE *doc, int msg) { return Comp_Check_Inner_Bolt_Distance(30.0, 37.0, doc, msg); },
         "Abstand zwischen Außen- und Innenschraube w╬\\2╬r = 30.0 mm < d╬\\p╬r = 37.0 mm\n",
         "Abstand zwischen Außen- und Innenschraube w2 = 30.0 mm < dp = 37.0 mm",
         "Abstand zwischen Außen- und Innenschraube w2 = 30.0 mm < dp = 37.0 mm", 30.0, 37.0},
        {"rows 2-3",
         [](FILE *doc, int msg) {
             static const double p[3] = {80.0, 30.0, 0.0};
             return Comp_Check_Row_Pitches(p, 3, 37.0, doc, msg);
         },
         "Abstand zwischen den Schraubenreihen p╬\\2-3╬r = 30.0 mm < d╬\\p╬r = 37.0 mm\n",
         "Abstand zwischen den Schraubenreihen p2-3 = 30.0 mm < dp = 37.0 mm",
         "Abstand zwischen den Schraubenreihen p2-3 = 30.0 mm < dp = 37.0 mm", 30.0, 37.0},
        {"stiffeners 2-3",
         [](FILE *doc, int msg) {
             static const double p[3] = {200.0, 10.0, 0.0}, t[3] = {12.0, 12.0, 12.0};
             return Comp_Check_Stiffener_Pitches(p, t, 3, doc, msg);
         },
         "Abstand zwischen den Steifen p╬\\st,2-3╬r = 10.0 mm ¾ t╬\\st╬r = 12.0 mm\n",
         "Abstand zwischen den Steifen pst,2-3 = 10.0 mm <= tst = 12.0 mm",
         "Abstand zwischen den Steifen pst,2-3 = 10.0 mm ¾ tst = 12.0 mm", 10.0, 12.0},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        Quorwin_Clear_Message_Log();
        Diag_List sink;
        testutil::Doc_Capture doc;
        {
            Diag_Scope scope(&sink);
            EXPECT_EQ(k.rule(doc.stream(), 1), 1);
        }
        EXPECT_EQ(doc.text(), k.line);
        ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
        ASSERT_EQ(Quorwin_Message_Log()[0].lines.size(), 1u);
        EXPECT_EQ(Quorwin_Message_Log()[0].lines[0], k.box);
        ASSERT_EQ(sink.records.size(), 1u);
        const Diag_Rec &r = sink.records[0];
        EXPECT_EQ(r.kind, DIAG_INPUT_ERROR);
        EXPECT_EQ(r.text, k.sink);
        EXPECT_TRUE(r.has_value);
        EXPECT_EQ(r.value, k.value);
        EXPECT_EQ(r.limit, k.limit);
        EXPECT_EQ(r.unit, "mm");
        // Without a document and a box the rule still refuses and files.
        Quorwin_Clear_Message_Log();
        Diag_List silent;
        {
            Diag_Scope scope(&silent);
            EXPECT_EQ(k.rule(nullptr, 0), 1);
        }
        EXPECT_TRUE(Quorwin_Message_Log().empty());
        ASSERT_EQ(silent.records.size(), 1u);
        EXPECT_EQ(silent.records[0].text, k.sink);
    }
}

} // namespace
