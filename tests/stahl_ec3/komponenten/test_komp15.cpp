// Component 15 (end-plate splice with thermal separation layer), checked
// against the layer calculation worked by hand. Unless a case says
// otherwise: layer b_e = 130, l_e = 320, t_e = 10 mm, gamma_Me = 1.0; beam
// h_b = 300, t_fb = 10.7 mm, z_s = 150 mm; system axis z_se = 160 mm (at the
// layer's centre, e = 0); end plate t_p = 20 mm with a_p = 5 mm; edge
// distance u_e = 10 mm; two rows of two M20 bolts (d + delta d = 22 mm) at
// z_r = -105 and +105 mm, uniform bolt forces, no preload.
//   Shape factor with n_d bolts in the window h_m:
//   S = (h_m b_e - n_d pi 22²/4) / (t_e (2 (h_m + b_e) + n_d pi 22)),
//   sigma_m,zul = (S² + S + 1) / 0.7 <= 30 N/mm²
//   Layer under the flange: u_b = (l_e - z_se) - (h_b - z_s) = 10 mm,
//   s = sqrt 2 a_p + 1.25 t_p + t_e / 2, b_eff = t_fb + s + min(u_b, s),
//   F_c,e,Rd = b_e b_eff sigma_m,zul / gamma_Me
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "komp_test_util.h"
#include "output/diagnose.h"
#include "stahl_ec3/komponenten/komp_shared.h"

namespace {

using komp_test::Comp_Holder;
using komp_test::Written;
using testutil::Contains;

const double A_HOLE = M_PI * 22.0 * 22.0 / 4.0, U_HOLE = M_PI * 22.0;

double shape_factor(double h_m, double t_e, int n_d)
{
    return (h_m * 130.0 - n_d * A_HOLE) / (t_e * (2.0 * (h_m + 130.0) + n_d * U_HOLE));
}

double allowed(double S) { return std::min((S * S + S + 1.0) / 0.7, 30.0); }

class Comp15_Test : public ::testing::Test {
protected:
    Comp_Holder h;
    Comp15_Rec &c = h.rec.comp15;
    void SetUp() override
    {
        Comp_Reset(&h.rec, 15);
        Comp15_Set_Defaults(&c);
        c.normed = 0;
        c.gamma_M0 = 1.0;
        c.gamma_M2 = 1.25;
        c.bolt = komp_test::Table_Bolt(6, 5);
        c.F_p_C = 0.0;
        c.N = 100000.0;
        c.M = 0.0;
        c.a_p = 5.0;
    }
    int calc(FILE *doc = nullptr, int detail = 2)
    {
        EXPECT_EQ(Comp15_Check(&c, nullptr, 0, 0), 0);
        return Comp15_Calc(&c, doc, detail);
    }
};

TEST_F(Comp15_Test, UniformCompression)
{
    // N = 100 kN at the centre: sigma_o = sigma_u = -100 000 / 41 600 = -2.40 N/mm²; h_m = l_e = 320 mm,
    // both rows in the centred window: n_d = 4; S = 3.407, sigma_m,zul = 22.88 N/mm², U_e = 0.105.
    // b_eff = 10.7 + 37.07 + 10 = 57.77 mm: F_c,e,Rd = 130 * 57.77 * 22.88 = 171.8 kN.
    const double S = shape_factor(320.0, 10.0, 4), f_e = allowed(S);
    const double s = std::sqrt(2.0) * 5.0 + 25.0 + 5.0, b_eff = 10.7 + s + 10.0;
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 2), 0);
    EXPECT_NEAR(c.sigma_m_zul, f_e, 1e-9);
    EXPECT_NEAR(c.U_e, (100000.0 / (130.0 * 320.0)) / f_e, 1e-9);
    EXPECT_NEAR(c.A_eff, 130.0 * b_eff, 1e-9);
    EXPECT_NEAR(c.F_c_e_Rd, 130.0 * b_eff * f_e, 1e-6);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "Anzahl Schrauben im effektiven Druckbereich (2 Schraubenreihen) n╬\\d╬r = 4\n"))
        << t;
    EXPECT_TRUE(Contains(t, "effektive Trennschichtlänge h╬\\m╬r = 2╬/.╬r(z + (M+▓(F╬\\r,i╬r╬/.╬rz╬\\r,i╬r))/"
                            "(N+▓F╬\\r,i╬r)) = 320.0 mm,  z = 160.0 mm\n"))
        << t;
    EXPECT_TRUE(Contains(t, "mittlere Druckspannung ╠╬\\m╬r = ")) << t;
    EXPECT_TRUE(Contains(t, " = 2.40 N/mm²\n")) << t;
    EXPECT_TRUE(Contains(t, "Auslastung der Trennschicht ╠╬\\m╬r/╠╬\\m,zul╬r = 0.105  <  1  ")) << t;
    EXPECT_TRUE(Contains(t, "F╬\\c,e,Rd╬r = A╬\\eff╬r ╬/.╬r f╬\\e╬r / └╬\\Me╬r = 171.8 kN,  f╬\\e╬r = "
                            "╠╬\\m,zul╬r = 22.88 N/mm²,  └╬\\Me╬r = 1.00\n"))
        << t;
    EXPECT_DOUBLE_EQ(Doc_Get_Left_Indent(), 0.0);
}

TEST_F(Comp15_Test, MomentOpensTheLayer)
{
    // N = 100 kN, M = -10 kNm about the centre: I = 130 * 320³ / 12,
    // sigma_o = -N/A + M/I * 160 = -6.911, sigma_u = +2.103 N/mm² (the top is compressed);
    // zero line z0 = sigma_o / (sigma_o - sigma_u) l_e - l_e / 2 = 85.3 mm, h_0 = 245.3 mm;
    // tension block T = (z0 - 160) N / l_e + 6 M (z0² - 160²) / l_e³ = 10.21 kN on the row at +105;
    // h_m = 2 (160 + (M + T * 105) / (N + T)) = 158.0 mm; sigma_m = (N + T) / (b_e h_m);
    // one row (2 bolts) inside the window [-160, -2.0]: n_d = 2.
    const double N = 100000.0, M = -1e7, l = 320.0, b = 130.0, A = b * l, I = b * l * l * l / 12.0;
    const double so = -N / A + M / I * 160.0, su = -N / A - M / I * 160.0;
    const double z0 = so / (so - su) * l - l / 2.0;
    const double T = (z0 - 160.0) * N / l + 6.0 * M * (z0 * z0 - 160.0 * 160.0) / (l * l * l);
    const double C = N + T, h_m = 2.0 * (160.0 + (M + T * 105.0) / C);
    const double sigma_m = C / (b * h_m), f_e = allowed(shape_factor(h_m, 10.0, 2));
    ASSERT_NEAR(h_m, 158.0, 0.1);
    c.M = M;
    const double h_calc = Comp15_Calc_Layer_And_Bolts(&c, 0, nullptr);
    EXPECT_NEAR(h_calc, h_m, 1e-6);
    EXPECT_NEAR(c.sigma_m_zul, f_e, 1e-9);
    EXPECT_NEAR(c.U_e, sigma_m / f_e, 1e-9);
}

TEST_F(Comp15_Test, TensionOnlyLeavesTheLayerUnloaded)
{
    c.N = -100000.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(calc(doc.stream(), 1), 0);
    EXPECT_EQ(c.F_c_e_Rd, 0.0);
    const std::string t = doc.text();
    EXPECT_TRUE(
        Contains(t, "Trennschicht überzogen: nur Zugspannungen vorhanden  ê  effektive Trennschichtlänge "
                    "h╬\\m╬r = 0\n"))
        << t;
    EXPECT_TRUE(Contains(t, "Trennschicht nicht belastet  ê  F╬\\c,e,Rd╬r = ý\n")) << t;
}

TEST_F(Comp15_Test, CompactPadIsCappedAtThirty)
{
    // t_e = 2 mm: S = 17.0, (S² + S + 1) / 0.7 = 439 > 30 N/mm²; s = 7.07 + 25 + 1 = 33.07 mm,
    // b_eff = 10.7 + 33.07 + 10 = 53.77 mm, F_c,e,Rd = 130 * 53.77 * 30 = 209.7 kN.
    c.layer.t = 2.0;
    c.u_e = 2.0;
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 2), 0);
    EXPECT_EQ(c.sigma_m_zul, 30.0);
    EXPECT_NEAR(c.F_c_e_Rd, 130.0 * (10.7 + std::sqrt(2.0) * 5.0 + 25.0 + 1.0 + 10.0) * 30.0, 1e-6);
    EXPECT_TRUE(Contains(doc.text(), " N/mm²  >  30 N/mm²  ê  ╠╬\\m,zul╬r = 30.00 N/mm²\n")) << doc.text();
}

TEST_F(Comp15_Test, OverloadedLayerFailsBeforeTheBolts)
{
    // N = 1000 kN: sigma_m = 24.04 N/mm² > sigma_m,zul = 22.88 N/mm² (U_e = 1.051).
    c.N = 1e6;
    c.V_Ed = 50000.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(calc(doc.stream(), 2), 1);
    EXPECT_EQ(c.F_c_e_Rd, 0.0);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "= 1.051  >  1  " + std::string(Doc_Get_Verdict_Not_Ok()))) << t;
    EXPECT_FALSE(Contains(t, "Nachweis der Schrauben")) << t;
}

TEST_F(Comp15_Test, ShearOnTheBoltsInTheCompressedZone)
{
    // V_Ed = 40 kN over n_d = 4 bolts: F_Ed = 10 kN, M_Ed = F_Ed t_e = 0.10 kNm;
    // the pin diameter of the stress area d = 2 sqrt(245 / pi) = 17.66 mm.
    c.V_Ed = 40000.0;
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 2), 0);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "Abscherkraft:  F╬\\Ed╬r = V╬\\Ed╬r / n╬\\d╬r = 10.0 kN\n")) << t;
    EXPECT_TRUE(
        Contains(t, "Biegemoment:  M╬\\Ed╬r = V╬\\Ed╬r ╬/.╬r t╬\\e╬r / n╬\\d╬r = 0.10 kNm, t╬\\e╬r = 10.0 "
                    "mm, n╬\\d╬r = 4\n"))
        << t;
    EXPECT_TRUE(
        Contains(t, "Durchmesser des Spannungsquerschnitts d = 2╬/.╬r(A╬\\s╬r/╔)╬/1/2╬r = 17.66 mm\n"))
        << t;
    EXPECT_GT(c.U_b, 0.0);
    EXPECT_LT(c.U_b, 1.0);
}

TEST_F(Comp15_Test, InputRules)
{
    struct Case {
        const char *what;
        void (*change)(Comp15_Rec &);
        const char *message; // null: no message of its own
    };
    const Case cases[] = {
        {"no load", [](Comp15_Rec &r) { r.N = r.M = r.F_p_C = 0.0; },
         "keine Belastung vorhanden  ê  Tragfähigkeit nicht ermittelbar "},
        {"three bolts per row", [](Comp15_Rec &r) { r.n_sr = 3; }, nullptr},
        {"more rows than the record holds", [](Comp15_Rec &r) { r.n_s = 21; }, nullptr},
        {"a negative row count", [](Comp15_Rec &r) { r.n_s = -1; }, nullptr},
        {"layer thicker than the end plate", [](Comp15_Rec &r) { r.layer.t = 25.0; },
         "Die Trennschichtdicke ist größer als die Stirnblechdicke "},
        {"layer shorter than the beam at the top", [](Comp15_Rec &r) { r.z_se = 140.0; },
         "Die Trennschichtlänge deckt nicht die gesamte Trägerhöhe ab "},
        // 0.7 f_ub A_s = 0.7 * 800 * 245 = 137.2 kN.
        {"preload above 0.7 f_ub A_s", [](Comp15_Rec &r) { r.F_p_C = 140000.0; },
         "Vorspannkraft überschreitet zul. Vorspannkraft (F╬\\p,C╬r = 140.0 kN > zul F╬\\p,C╬r = 137.2 kN) "},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        k.change(c);
        testutil::Doc_Capture doc;
        EXPECT_EQ(Comp15_Check(&c, doc.stream(), 0, 0), 1);
        if (k.message)
            EXPECT_TRUE(Contains(doc.text(), std::string(k.message) + Doc_Get_Mark_Red())) << doc.text();
        else
            EXPECT_EQ(doc.text(), "");
    }
    // Without an edge distance a layer shorter than the beam passes; the edge distance is kept within 0..t_e.
    SetUp();
    c.z_se = 140.0;
    c.u_e = 0.0;
    EXPECT_EQ(Comp15_Check(&c, nullptr, 0, 0), 0);
    SetUp();
    c.u_e = 15.0;
    EXPECT_EQ(Comp15_Check(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(c.u_e, 10.0);
}

// The refusals of the input check are listed in the diagnostics sink when
// nothing is printed, as the window calculates: each once, with the text of
// its report line.
TEST_F(Comp15_Test, ARefusedInputIsListedWithoutAReport)
{
    struct Case {
        const char *what;
        void (*change)(Comp15_Rec &);
        int kind;
        const char *record;
    };
    const Case cases[] = {
        {"no load", [](Comp15_Rec &r) { r.N = r.M = r.F_p_C = 0.0; }, DIAG_INPUT_ERROR,
         "keine Belastung vorhanden ê Tragfähigkeit nicht ermittelbar"},
        {"layer thicker than the end plate", [](Comp15_Rec &r) { r.layer.t = 25.0; }, DIAG_INPUT_ERROR,
         "Die Trennschichtdicke ist größer als die Stirnblechdicke"},
        // 0.7 f_ub A_s = 0.7 * 800 * 245 = 137.2 kN.
        {"preload above 0.7 f_ub A_s", [](Comp15_Rec &r) { r.F_p_C = 140000.0; }, DIAG_INPUT_ERROR,
         "Vorspannkraft überschreitet zul. Vorspannkraft (Fp,C = 140.0 kN > zul Fp,C = 137.2 kN)"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        k.change(c);
        Diag_List list;
        {
            Diag_Scope scope(&list);
            EXPECT_EQ(Comp15_Check(&c, nullptr, 0, 0), 1);
        }
        ASSERT_EQ(list.records.size(), 1u);
        EXPECT_EQ(list.records[0].kind, k.kind);
        EXPECT_EQ(list.records[0].text, k.record);
    }
}

TEST_F(Comp15_Test, DataBlock)
{
    c.uniform = 0;
    c.V_Ed = 5000.0;
    const std::string block = Written([&](FILE *f) { EXPECT_EQ(Comp15_Write(f, &c), 0); });
    const std::string plate = Written([&](FILE *f) { EXPECT_EQ(Plate_Write(f, &c.layer), 0); });
    const std::string bolt = Written([&](FILE *f) { EXPECT_EQ(Bolt_Write(f, &c.bolt), 0); });
    const std::string head = " 1\n 1.000000 0 1.000000 1.250000 0 2 2 0.000000 100000.000000 0.000000 "
                             "5000.000000 160.000000 20.000000 10.700000 300.000000 10.000000 150.000000\n";
    EXPECT_EQ(block,
              head + " 22000.000000 -105.000000 22000.000000 105.000000\n" + plate + bolt + " 5.000000\n");
    const Comp15_Rec back = komp_test::Read_Block(Comp15_Init, Comp15_Read, block);
    EXPECT_EQ(back.n_s, 2);
    EXPECT_EQ(back.uniform, 0);
    EXPECT_EQ(back.F_r[1], 22000.0);
    EXPECT_EQ(back.z_r[0], -105.0);
    EXPECT_EQ(back.layer.l, 320.0);
    EXPECT_EQ(back.bolt.size_index, c.bolt.size_index);
    EXPECT_EQ(back.V_Ed, 5000.0);
    EXPECT_EQ(back.a_p, 5.0);
    EXPECT_EQ(back.normed, 0);

    // A row count outside 0..20 is a damaged block: the reader refuses it and
    // the writer does not write what its reader would refuse.
    for (int n : {21, -1}) {
        SCOPED_TRACE(n);
        std::string bad = block;
        bad.replace(bad.find(" 0 2 2 "), 7, " 0 2 " + std::to_string(n) + " ");
        Comp15_Rec r{};
        Comp15_Init(&r);
        testutil::Input in(bad);
        EXPECT_EQ(Comp15_Read(in.f, &r), 1);
        EXPECT_EQ(r.n_s, 0);
        Comp15_Rec w = c;
        w.n_s = n;
        testutil::Doc_Stream out;
        EXPECT_EQ(Comp15_Write(out.f, &w), 1);
    }
    // No rows: no row line.
    c.n_s = 0;
    const Comp15_Rec none = komp_test::Read_Block(
        Comp15_Init, Comp15_Read, Written([&](FILE *f) { EXPECT_EQ(Comp15_Write(f, &c), 0); }));
    EXPECT_EQ(none.n_s, 0);
    EXPECT_EQ(none.a_p, 5.0);
    Comp15_Rec r{};
    testutil::Input newer(" 2\n" + block.substr(3));
    EXPECT_EQ(Comp15_Read(newer.f, &r), 1);
}

TEST_F(Comp15_Test, InputEcho)
{
    c.uniform = 0;
    c.V_Ed = 5000.0;
    testutil::Doc_Capture doc;
    Comp15_Report_Input(&c, doc.stream(), 0);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "Thermische Trennschicht:\n")) << t;
    EXPECT_TRUE(Contains(t, "Materialsicherheitsbeiwert └╬\\Me╬r = 1.00\n")) << t;
    EXPECT_TRUE(Contains(t, "Träger:  Höhe h╬\\b╬r = 300.0 mm,  Flanschdicke t╬\\fb╬r = 10.7 mm\n")) << t;
    EXPECT_TRUE(Contains(t, "Stirnblech:  Blechdicke t╬\\p╬r = 20.0 mm,  Schweißnahtdicke Träger-Stirnblech "
                            "a╬\\p╬r = 5.0 mm\n"))
        << t;
    EXPECT_TRUE(Contains(t, "n╬\\s╬r = 2 Schraubenreihen mit je n╬\\sr╬r = 2 Schrauben je Reihe\n")) << t;
    EXPECT_TRUE(Contains(t, "Reihe 2: ╬tF╬\\r,2╬r = 22.0 kN  ╬tz╬\\r,2╬r = 105.0 mm\n")) << t;
    EXPECT_TRUE(
        Contains(t, "Materialsicherheitsbeiwerte └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25  (benutzerdefiniert)\n"))
        << t;
    EXPECT_TRUE(
        Contains(t, "charakteristische Normalkraft, Biegemoment in der Systemachse N = 100.0 kN,  M = 0.0 "
                    "kNm\n"))
        << t;
    EXPECT_TRUE(Contains(t, "Querkraft am Stirnblech V╬\\Ed╬r = 5.0 kN\n")) << t;
}

TEST_F(Comp15_Test, VerificationAgainstTheLayer)
{
    h.rec.state = 1;
    h.set_loads({{100000.0, 0.0, 0.0}});
    ASSERT_EQ(Comp_Check_And_Calc(&h.rec, 15, nullptr, 1), 0);
    testutil::Doc_Capture doc;
    Comp_Report_Verification(&h.rec, 15, doc.stream(), 1);
    // 100 / 171.8 = 0.582.
    EXPECT_TRUE(Contains(doc.text(), "╬tF╬\\Ed╬r = 100.0 kN  <  F╬\\Rd╬r = 171.8 kN  ê  U = 0.582"))
        << doc.text();
}

} // namespace

// The check line of the layer at every detail: the long form from detail 2,
// the short one at detail 1, at detail 0 only when it fails.
TEST_F(Comp15_Test, LayerCheckLineAtEveryDetail)
{
    const std::string ok = Doc_Get_Verdict_Ok(), not_ok = Doc_Get_Verdict_Not_Ok();
    struct Case {
        double N;
        int detail;
        std::string line; // empty: no check line of the layer
    };
    const Case cases[] = {
        {1e5, 2, "Auslastung der Trennschicht ╠╬\\m╬r/╠╬\\m,zul╬r = 0.105  <  1  " + ok + "\n"},
        {1e5, 1, "Auslastung der Trennschicht 0.105  <  1  " + ok + "\n"},
        {1e5, 0, ""},
        {1e6, 2, "Auslastung der Trennschicht ╠╬\\m╬r/╠╬\\m,zul╬r = 1.051  >  1  " + not_ok + "\n"},
        {1e6, 1, "Auslastung der Trennschicht 1.051  >  1  " + not_ok + "\n"},
        {1e6, 0, "Auslastung der Trennschicht 1.051  >  1  " + not_ok + "\n"},
    };
    for (const Case &k : cases) {
        SetUp();
        c.N = k.N;
        c.V_Ed = 50000.0;
        testutil::Doc_Capture doc;
        calc(doc.stream(), k.detail);
        const std::string t = doc.text();
        if (k.line.empty())
            EXPECT_FALSE(Contains(t, "Auslastung der Trennschicht")) << t;
        else
            EXPECT_TRUE(Contains(t, k.line)) << k.detail << "\n" << t;
    }
}
