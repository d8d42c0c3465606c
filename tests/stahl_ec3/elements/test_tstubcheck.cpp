// Row rules and input check of the T-stub: normalisation by kind, the rules
// of four bolts per row, given lengths and the distances against d_p.
#include <gtest/gtest.h>

#include <string>

#include "output/diagnose.h"
#include "stahl_ec3/elements/tstubcheck.h"
#include "test_bolt_util.h"

namespace {

Tstub_Rec Stub(int kind)
{
    Tstub_Rec r;
    Tstub_Init(&r);
    r.kind = kind;
    r.n_sr = 2;
    r.m = 30;
    r.e = 40;
    r.e1 = 50;
    r.p = 70;
    return r;
}

struct TstubCheck : ::testing::Test {
    void SetUp() override { Quorwin_Clear_Message_Log(); }
};

} // namespace

TEST_F(TstubCheck, NormalisationByKind)
{
    Tstub_Rec r = Stub(0);
    r.n_sr = 4;
    EXPECT_EQ(Tstub_Check_Rows(&r, 0, 37, nullptr, 0), 0);
    EXPECT_EQ(r.n_sr, 2); // a column flange has two bolts per row
    r = Stub(2);
    r.n_b = 3;
    r.m_x = 30;
    (void)Tstub_Check_Rows(&r, 2, 37, nullptr, 0);
    EXPECT_EQ(r.n_b, 1);
    EXPECT_EQ(r.row_individual, 1);
    EXPECT_EQ(r.row_inner, 0);
    EXPECT_EQ(r.row_next_to_stiffener, 1);
    r = Stub(1);
    r.row_next_to_stiffener = 1;
    r.n_sr = 7;
    (void)Tstub_Check_Rows(&r, 1, 37, nullptr, 0);
    EXPECT_EQ(r.row_next_to_stiffener, 0); // an end row is never next to the beam flange
    EXPECT_EQ(r.n_sr, 2);
    EXPECT_EQ(Tstub_Check_Rows(nullptr, 0, 37, nullptr, 0), 0);
}

TEST_F(TstubCheck, FourBoltRules)
{
    // Kind 1, research report, end row (not next to the flange): both lines.
    Tstub_Rec r = Stub(1);
    r.n_sr = 4;
    r.method_4 = 0;
    r.n_b = 2;
    r.w = 30;
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Check_Rows(&r, 1, 37, doc.f(), 1), 1);
    EXPECT_EQ(r.n_b, 1);
    EXPECT_EQ(
        doc.text(),
        "Äquivalenter T-Stummel: 4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!\n"
        "Äquivalenter T-Stummel: 4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife "
        "liegen!\n");
    const auto boxes = Bolt_Take_Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Äquivalenter T-Stummel - Stirnblech (zw. den Flanschen):\n"
                        "4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!");
    // The handbook allows the end row.
    r = Stub(1);
    r.n_sr = 4;
    r.w = 30;
    EXPECT_EQ(Tstub_Check_Rows(&r, 1, 37, nullptr, 1), 0);
    EXPECT_TRUE(Bolt_Take_Boxes().empty());
}

TEST_F(TstubCheck, GivenLengths)
{
    Tstub_Rec r = Stub(0);
    r.leff_given = 1;
    r.sum_leff_1 = 100;
    r.sum_leff_2 = 0;
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Check_Rows(&r, 0, 37, doc.f(), 0), 1);
    EXPECT_EQ(doc.text(),
              "Äquivalenter T-Stummel: wirksame Längen ▓l╬\\eff,1╬r ¾ 0  oder  ▓l╬\\eff,2╬r ¾ 0\n");
}

TEST_F(TstubCheck, DistancesAgainstDp)
{
    // d_p = 37: e = 18.4 is below 18.5 - 0.001, 18.5 passes.
    Tstub_Rec r = Stub(0);
    r.e = 18.4;
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Check_Rows(&r, 0, 37, doc.f(), 1), 1);
    EXPECT_EQ(doc.text(), "Äquivalenter T-Stummel: Abstand der Schraubenachse zum freien Rand e = 18.4 mm < "
                          "d╬\\p╬r/2 = 18.5 mm\n");
    EXPECT_EQ(Bolt_Take_Boxes().size(), 1u);
    r.e = 18.5;
    EXPECT_EQ(Tstub_Check_Rows(&r, 0, 37, nullptr, 1), 0);

    // Warnings only: the line, no box, valid.
    r.e = 18.4;
    r.edge_check = 2;
    Bolt_Doc warn;
    EXPECT_EQ(Tstub_Check_Rows(&r, 0, 37, warn.f(), 1), 0);
    EXPECT_TRUE(Bolt_Contains(warn.text(), "e = 18.4 mm"));
    EXPECT_TRUE(Bolt_Take_Boxes().empty());
    r.edge_check = 0;
    EXPECT_EQ(Tstub_Check_Rows(&r, 0, 37, nullptr, 1), 0);

    // Pitch p = 36.9 < d_p: a line with two rows, none with one.
    Tstub_Rec p = Stub(0);
    p.p = 36.9;
    p.n_b = 2;
    Bolt_Doc dp;
    EXPECT_EQ(Tstub_Check_Rows(&p, 0, 37, dp.f(), 0), 1);
    EXPECT_EQ(dp.text(), "Äquivalenter T-Stummel: Abstand der Schraubenachsen untereinander p = 36.9 mm < "
                         "d╬\\p╬r = 37.0 mm\n");
    p.n_b = 1;
    EXPECT_EQ(Tstub_Check_Rows(&p, 0, 37, nullptr, 0), 0);

    // Next to a stiffener m2 counts; e1 only when given.
    Tstub_Rec s = Stub(0);
    s.row_next_to_stiffener = 1;
    s.m2 = 10;
    s.e1 = 0;
    EXPECT_EQ(Tstub_Check_Rows(&s, 0, 37, nullptr, 0), 1);
    s.m2 = 20;
    EXPECT_EQ(Tstub_Check_Rows(&s, 0, 37, nullptr, 0), 0);

    // Extension: e1 and m_x; one box for both.
    Tstub_Rec x = Stub(2);
    x.e1 = 10;
    x.m_x = 12;
    Bolt_Doc dx;
    EXPECT_EQ(Tstub_Check_Rows(&x, 2, 37, dx.f(), 1), 1);
    EXPECT_TRUE(Bolt_Contains(dx.text(), "zum freien Rand e╬\\1╬r = 10.0 mm"));
    EXPECT_TRUE(Bolt_Contains(dx.text(), "zum Flanschanschnitt m╬\\1╬r = 12.0 mm"));
    const auto boxes = Bolt_Take_Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].substr(0, 48), "Äquivalenter T-Stummel - Stirnblech (Überstand):");
}

TEST_F(TstubCheck, InputCheck)
{
    Tstub_Rec r = Stub(0);
    Bolt_Set_Defaults(&r.bolt);
    r.bolt.type = BOLT_TYPE_RIVET;
    r.bolt.countersunk = 1;
    r.flange.t = 20;
    r.flange.b = 150;
    EXPECT_EQ(Tstub_Check_Input(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.bolt.type, BOLT_TYPE_BOLT);
    EXPECT_EQ(r.bolt.countersunk, 0);
    EXPECT_EQ(r.flange.b, 0.0);

    // No flange thickness: the dimension error and the closing line.
    r.flange.t = 0;
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Check_Input(&r, doc.f(), 0, 0), 1);
    const std::string t = doc.text();
    EXPECT_TRUE(Bolt_Contains(t, "Fehler in den Abmessungen des T-Stummelflanschs\n"));
    EXPECT_TRUE(
        Bolt_Contains(t, "╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden "));
    // With the caller's heading the texts carry its prefix, without a closing line.
    Bolt_Doc own;
    EXPECT_EQ(Tstub_Check_Input(&r, own.f(), 0, 1), 1);
    EXPECT_TRUE(Bolt_Contains(
        own.text(), "Äquivalenter T-Stummel (Zug): Fehler in den Abmessungen des T-Stummelflanschs\n"));
    EXPECT_FALSE(Bolt_Contains(own.text(), "Fehler in den Eingabedaten"));

    // Extension with two bolts: 2 e + d_p must fit the flange length.
    Tstub_Rec x = Stub(2);
    Bolt_Set_Defaults(&x.bolt);
    x.flange.t = 20;
    x.flange.l = 110;
    x.e1 = 40;
    x.m_x = 30;
    Bolt_Doc dx;
    EXPECT_EQ(Tstub_Check_Input(&x, dx.f(), 0, 0), 1); // 2 * 40 + 37 = 117 > 110
    EXPECT_TRUE(
        Bolt_Contains(dx.text(), "Abstand 2╬/.╬re+d╬\\p╬r = 117.0 mm ‗ Flanschlänge l╬\\f╬r = 110.0 mm\n"));
    x.flange.l = 117;
    EXPECT_EQ(Tstub_Check_Input(&x, nullptr, 0, 0), 0);

    // Four bolts by the dissertation need m2 (the flange part divides by it).
    Tstub_Rec f = Stub(1);
    Bolt_Set_Defaults(&f.bolt);
    f.flange.t = 20;
    f.n_sr = 4;
    f.method_4 = 1;
    f.row_inner = 1;
    f.row_next_to_stiffener = 1;
    f.w = 60;
    f.e = 30;
    f.m2 = 0;
    f.edge_check = 0;
    Bolt_Doc df;
    EXPECT_EQ(Tstub_Check_Input(&f, df.f(), 0, 0), 1);
    EXPECT_TRUE(Bolt_Contains(
        df.text(), "4 Schrauben je Schraubenreihe: Abstand zum Trägerzugflansch m╬\\2╬r = 0.0 mm ¾ 0\n"));
    f.m2 = 35;
    EXPECT_EQ(Tstub_Check_Input(&f, nullptr, 0, 0), 0);
}

// Each distance and flange rule not kept says its value and limit with the
// same digits in its report line and its box, both made from one record;
// neither is filed (the lines are not marked: the input check's red line
// files the refusal). d_p = 37 mm, d_p/2 = 18.5 mm.
TEST_F(TstubCheck, RulesSayTheirNumbersAlikeInLineAndBox)
{
    const std::string column_box = "Äquivalenter T-Stummel - Stützenflansch:\n";
    const std::string rows_doc = "Äquivalenter T-Stummel: ";
    const std::string zug_doc = "Äquivalenter T-Stummel (Zug): ", zug_box = "Äquivalenter T-Stummel (Zug)\n";
    const struct Case {
        const char *what;
        int kind;
        void (*set)(Tstub_Rec &r);
        bool flange; // the flange's dimensions, under the caller's heading; else the rows
        std::string line, box;
    } cases[] = {
        {"e1 given", 0, [](Tstub_Rec &r) { r.e1 = 12.3; }, false,
         rows_doc + "Abstand der Schraubenachse zum freien Rand e╬\\1╬r = 12.3 mm < d╬\\p╬r/2 = 18.5 mm\n",
         column_box + "Abstand der Schraubenachse zum freien Rand e1 < dp/2 = 18.5 mm"},
        {"m2 next to a stiffener", 0,
         [](Tstub_Rec &r) {
             r.row_next_to_stiffener = 1;
             r.m2 = 10;
         },
         false, rows_doc + "Abstand der Schraubenachse zur Steife m╬\\2╬r = 10.0 mm < d╬\\p╬r/2 = 18.5 mm\n",
         column_box + "Abstand der Schraubenachse zur Steife m2 < dp/2 = 18.5 mm"},
        {"pitch p of two rows", 0,
         [](Tstub_Rec &r) {
             r.n_b = 2;
             r.p = 30;
         },
         false, rows_doc + "Abstand der Schraubenachsen untereinander p = 30.0 mm < d╬\\p╬r = 37.0 mm\n",
         column_box + "Abstand der Schraubenachsen untereinander p < dp = 37.0 mm"},
        {"w of four bolts", 1,
         [](Tstub_Rec &r) {
             r.n_sr = 4;
             r.method_4 = 2;
             r.w = 15;
         },
         false, rows_doc + "Abstand der Schraubenachsen nebeneinander w = 15.0 mm < d╬\\p╬r/2 = 18.5 mm\n",
         "Äquivalenter T-Stummel - Stirnblech (zw. den Flanschen):\nAbstand der Schraubenachsen "
         "nebeneinander w = "
         "15.0 mm < dp/2 = 18.5 mm"},
        {"e and m, one box", 0, [](Tstub_Rec &r) { r.e = 18.4; }, false,
         rows_doc + "Abstand der Schraubenachse zum freien Rand e = 18.4 mm < d╬\\p╬r/2 = 18.5 mm\n",
         column_box +
             "Abstand der Schraubenachse zum freien Rand oder Steganschnitt überprüfen:\nAbstand e < "
             "dp/2  oder  Abstand m < dp/2,  dp/2 = 18.5 mm"},
        // 2 * 40 + 37 = 117 mm > l_f = 110 mm.
        {"2 e + d_p across the flange", 2, [](Tstub_Rec &r) { r.flange.l = 110; }, true,
         zug_doc + "Abstand 2╬/.╬re+d╬\\p╬r = 117.0 mm ‗ Flanschlänge l╬\\f╬r = 110.0 mm\n",
         zug_box + "Abstand 2*e+dp = 117.0 mm ‗ Flanschlänge lf = 110.0 mm"},
        // 2 * (40 + 25) + 37 = 167 mm > l_f = 160 mm.
        {"2 (e + w) + d_p across the flange", 2,
         [](Tstub_Rec &r) {
             r.n_sr = 4;
             r.method_4 = 0;
             r.w = 25;
             r.flange.l = 160;
         },
         true, zug_doc + "Abstand 2╬/.╬r(e+w)+d╬\\p╬r = 167.0 mm ‗ Flanschlänge l╬\\f╬r = 160.0 mm\n",
         zug_box + "Abstand 2*(e+w)+dp = 167.0 mm ‗ Flanschlänge lf = 160.0 mm"},
        {"m2 of the dissertation's four bolts", 1,
         [](Tstub_Rec &r) {
             r.n_sr = 4;
             r.method_4 = 1;
             r.m2 = 0;
         },
         true, zug_doc + "4 Schrauben je Schraubenreihe: Abstand zum Trägerzugflansch m╬\\2╬r = 0.0 mm ¾ 0\n",
         zug_box + "4 Schrauben je Schraubenreihe: Abstand zum Trägerzugflansch m2 = 0.0 mm ¾ 0"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        const auto check = [&](FILE *out, int show) {
            Tstub_Rec r = Stub(k.kind);
            r.flange.t = 20;
            k.set(r);
            return k.flange
                       ? Tstub_Check_Flange_Dimensions(&r, 37, out, show, "Äquivalenter T-Stummel (Zug)\n",
                                                       "Äquivalenter T-Stummel (Zug): ")
                       : Tstub_Check_Rows(&r, k.kind, 37, out, show);
        };
        Bolt_Doc doc;
        Diag_List sink;
        {
            Diag_Scope scope(&sink);
            EXPECT_EQ(check(doc.f(), 1), 1);
        }
        EXPECT_EQ(doc.text(), k.line);
        EXPECT_EQ(Bolt_Take_Boxes(), std::vector<std::string>{k.box});
        EXPECT_TRUE(sink.records.empty());
        // Without a stream and a box the rule refuses all the same.
        EXPECT_EQ(check(nullptr, 0), 1);
        EXPECT_TRUE(Bolt_Take_Boxes().empty());
    }
}
