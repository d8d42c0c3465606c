// Component 20 (haunched beam in compression). Unless a case says otherwise:
// a parametrised rolled beam h_b = 300 mm, t_w,b = 7.1 mm, t_f,b = 10.7 mm,
// b_f,b = 150 mm, root radius s_b = 15 mm (IPE300 dimensions); a haunch
// t_w,v = 8 mm, t_f,v = 12 mm, b_f,v = 150 mm, a_v = 4 mm, L_v = 600 mm,
// alpha_v = 20 degrees; S235, gamma_M0 = 1.0, gamma_M1 = 1.1.
//   haunch flange as an outstand: c = (150 - 2 sqrt 2 * 4 - 8) / 2 = 65.34 mm,
//   c / t = 5.45 <= 9 epsilon: class 1
//   h_v = L_v tan alpha_v = 218.38 mm
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "komp_test_util.h"
#include "nad/nadset.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/sections/xsectfile.h"

namespace {

using komp_test::Comp_Holder;
using komp_test::Written;
using testutil::Contains;

const double DEG = M_PI / 180.0;

// Holds the German annex rules of the active set on or off.
class De_Rules_Guard {
public:
    explicit De_Rules_Guard(int on)
    {
        (void)NAD_Get_DE_Rules_Flag();
        saved_ = nad_active_set.de_rules;
        nad_active_set.de_rules = on;
    }
    ~De_Rules_Guard() { nad_active_set.de_rules = saved_; }

private:
    int saved_ = 0;
};

class Comp20_Test : public ::testing::Test {
protected:
    Comp_Holder h;
    Comp20_Rec &c = h.rec.comp20;
    void SetUp() override
    {
        Comp_Reset(&h.rec, 20);
        c.normed = 0;
        c.gamma_M0 = 1.0;
        c.gamma_M1 = 1.1;
        c.section_class = 1;
        c.h_b = 300.0;
        c.t_w_b = 7.1;
        c.t_f_b = 10.7;
        c.b_f_b = 150.0;
        c.s_b = 15.0;
        c.t_w_v = 8.0;
        c.t_f_v = 12.0;
        c.b_f_v = 150.0;
        c.a_v = 4.0;
        c.L_v = 600.0;
        c.alpha_v = 20.0;
        Matl_Set_From_Grade(&c.material);
    }
    int calc(FILE *doc = nullptr, int detail = 1)
    {
        EXPECT_EQ(Comp20_Check(&c, nullptr, 0, 0), 0);
        return Comp20_Calc(&c, doc, detail);
    }
};

TEST_F(Comp20_Test, HaunchAtTheColumnUnderTheGermanAnnex)
{
    // Only the compressed flange, plastic: W_pl,v = b_f,v t_f,v (h - (t_f,b + t_f,v) / 2) with
    // h = h_b + h_v; component 7 divides M by h - t_f with t_f = (t_f,b + t_f,v) / 2, so
    // F_c,fb,Rd = b_f,v t_f,v f_y / gamma_M0 = 150 * 12 * 235 = 423.0 kN and
    // F_c,f = cos 20° * 423.0 kN = 397.49 kN (b_f,v = 150 < 42 t_f,v epsilon = 504 mm).
    De_Rules_Guard de(1);
    c.haunch_column = 1;
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 2), 0);
    EXPECT_NEAR(c.F_c_f, std::cos(20.0 * DEG) * 150.0 * 12.0 * 235.0, 1e-6);
    EXPECT_EQ(c.F_c_v_Rd, c.F_c_f);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "Voraussetzung: Voutenflansch nicht beulgefährdet:  1 < 3  ")) << t;
    EXPECT_TRUE(
        Contains(t, "Tragfähigkeit nur des Druckflanschs (NA-DE: ohne Steganteil, plastisch ê Q-Klasse 2)\n"))
        << t;
    EXPECT_TRUE(Contains(t, "Flanschbreite der Voute b╬\\f,v╬r = 150.0 mm  <  max b╬\\f,v╬r = "
                            "42╬/.╬rt╬\\f,v╬r╬/.╬r¥ = 504.0 mm  (¥ = 1.00)  "))
        << t;
    EXPECT_TRUE(Contains(t, "bezogen auf die Betrachtungsebene F╬\\c,f,Rd╬r╬/.╬rcos ║╬\\v╬r = 397.49 kN\n"))
        << t;
    EXPECT_TRUE(Contains(t, "F╬\\c,v,Rd╬r = F╬\\c,f,Rd╬r╬/.╬rcos ║╬\\v╬r = 397.49 kN\n")) << t;
    EXPECT_DOUBLE_EQ(Doc_Get_Left_Indent(), 0.0);
}

TEST_F(Comp20_Test, HaunchAtTheBeamOnly)
{
    // Component 2 on the beam web, loaded over s_s = t_f,v / sin 20° = 35.09 mm (welded, beta = 1):
    //   b_eff,c,wc = s_s + 5 (t_f,b + s_b) = 35.09 + 128.5 = 163.59 mm
    //   A_vc = A - 2 b t_f + (t_w + 2 r) t_f = 5381.2 - 3210 + 37.1 * 10.7 = 2568.2 mm²
    //   omega = omega_1 = 1 / sqrt(1 + 1.3 (b_eff t_w / A_vc)²) = 0.8888
    //   d_wc = 300 - 2 (10.7 + 15) = 248.6 mm, lambda_p = 0.932 sqrt(b_eff d_wc f_y / (E t_w²)) = 0.8855,
    //   rho = (lambda_p - 0.2) / lambda_p² = 0.8742
    //   F_c,wc,Rd = min(omega b_eff t_w f_y / gamma_M0, omega rho b_eff t_w f_y / gamma_M1) = 192.80 kN
    //   F_c,v,Rd = F_c,wc,Rd cot 20° = 529.7 kN
    const double s_s = 12.0 / std::sin(20.0 * DEG), b_eff = s_s + 5.0 * (10.7 + 15.0);
    const double A = 2 * 150 * 10.7 + (300 - 2 * 10.7) * 7.1 + (4 - M_PI) * 15.0 * 15.0;
    const double A_vc = A - 2 * 150 * 10.7 + (7.1 + 2 * 15.0) * 10.7;
    const double x = b_eff * 7.1 / A_vc, omega = 1.0 / std::sqrt(1.0 + 1.3 * x * x);
    const double lambda = 0.932 * std::sqrt(b_eff * 248.6 * 235.0 / (210000.0 * 7.1 * 7.1));
    const double rho = (lambda - 0.2) / (lambda * lambda);
    const double F_wc = std::min(omega * b_eff * 7.1 * 235.0, omega * rho * b_eff * 7.1 * 235.0 / 1.1);
    c.haunch_beam = 1;
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 1), 0);
    EXPECT_NEAR(c.F_c_w, F_wc, 0.002 * F_wc);
    EXPECT_NEAR(c.F_c_v_Rd, c.F_c_w / std::tan(20.0 * DEG), 1e-6);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "F╬\\c,v,Rd╬r = F╬\\c,w,Rd╬r╬/.╬rcot ║╬\\v╬r = ")) << t;
    EXPECT_FALSE(Contains(t, "min(")) << t;
}

TEST_F(Comp20_Test, BothPartsTakeTheSmaller)
{
    De_Rules_Guard de(1);
    c.haunch_column = c.haunch_beam = 1;
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 1), 0);
    EXPECT_EQ(c.F_c_v_Rd, std::min(c.F_c_f, c.F_c_w / std::tan(20.0 * DEG)));
    EXPECT_TRUE(Contains(doc.text(),
                         "F╬\\c,v,Rd╬r = min(F╬\\c,f,Rd╬r╬/.╬rcos ║╬\\v╬r,F╬\\c,w,Rd╬r╬/.╬rcot ║╬\\v╬r) = "))
        << doc.text();
}

TEST_F(Comp20_Test, NeitherPartIsNoResistance)
{
    // F_c,v,Rd = 0 is never a success.
    testutil::Doc_Capture doc;
    EXPECT_EQ(calc(doc.stream(), 1), 1);
    EXPECT_EQ(c.F_c_v_Rd, 0.0);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "F╬\\c,v,Rd╬r =  = 0.00 kN\n")) << t;
    EXPECT_TRUE(Contains(t, "╬HWiderstand = 0 " + std::string(Doc_Get_Mark_Violet()))) << t;
    EXPECT_EQ(Comp20_Calc(&c, nullptr, 0), 1);
}

TEST_F(Comp20_Test, DeepHaunchWithoutTheGermanAnnex)
{
    // L_v = 1200 mm: h = h_b + L_v tan 20° = 300 + 436.76 = 736.8 mm > 600 mm, so the web of
    // the section, min(t_w,v, t_w,b) = 7.1 mm, counts with 0.2 * 7.1 = 1.42 mm.
    De_Rules_Guard de(0);
    c.haunch_column = 1;
    c.L_v = 1200.0;
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 2), 0);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t,
                         "Höhe des Trägers einschließlich Voute h = h╬\\b╬r+h╬\\v╬r = 736.8 mm > 600 mm  ê  "
                         "Annahme: t'╬\\w,v╬r = 0.2╬/.╬rt╬\\w,v╬r = 1.42 mm\n"))
        << t;
    EXPECT_TRUE(Contains(t, "Flanschdicken t╬\\fo╬r = 10.7 mm, t╬\\fu╬r = 12.0 mm\n")) << t;
    // Class 1 with W_pl,v: the plastic flange couple alone, b_f,v t_f,v f_y cos 20° = 397.49 kN,
    // is a lower bound of F_c,f, the top flange and the thin web add to it.
    EXPECT_GT(c.F_c_f, std::cos(20.0 * DEG) * 150.0 * 12.0 * 235.0);
    EXPECT_EQ(c.F_c_v_Rd, c.F_c_f);
}

TEST_F(Comp20_Test, SlenderHaunchFlangeEndsTheCalculation)
{
    // b_f,v = 600: c = (600 - 11.31 - 8) / 2 = 290.3 mm, c / t = 24.2 > 14 epsilon: class 4.
    c.b_f_v = 600.0;
    c.haunch_column = 1;
    testutil::Doc_Capture doc;
    ASSERT_EQ(Comp20_Check(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(Comp20_Calc(&c, doc.stream(), 1), 1);
    EXPECT_TRUE(Contains(doc.text(), "Voraussetzung: Voutenflansch nicht beulgefährdet:  4 > 3  "))
        << doc.text();
    EXPECT_FALSE(Contains(doc.text(), "Anschluss Voute-Stütze")) << doc.text();
}

TEST_F(Comp20_Test, DimensionRules)
{
    struct Case {
        const char *what;
        double t_w_v, t_f_v, b_f_v, alpha;
        const char *line;
    };
    const Case cases[] = {
        {"haunch web thinner than the beam web", 6.0, 12.0, 150.0, 20.0,
         "Stegblechdicke der Voute t╬\\wv╬r = 6.0 mm < Trägerstegdicke t╬\\wb╬r = 7.1 mm  "},
        {"haunch flange thinner", 8.0, 10.0, 150.0, 20.0,
         "Flanschdicke der Voute t╬\\fv╬r = 10.0 mm < Trägerflanschdicke t╬\\fb╬r = 10.7 mm  "},
        {"haunch flange narrower", 8.0, 12.0, 140.0, 20.0,
         "Flanschbreite der Voute b╬\\fv╬r = 140.0 mm < Trägerflanschbreite b╬\\fb╬r = 150.0 mm  "},
        {"angle of 50 degrees", 8.0, 12.0, 150.0, 50.0,
         "Winkel zwischen Voutenflansch und Trägerflansch ║╬\\v╬r = 50.0° > 45°  "},
    };
    c.haunch_column = 1;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        c.t_w_v = k.t_w_v;
        c.t_f_v = k.t_f_v;
        c.b_f_v = k.b_f_v;
        c.alpha_v = k.alpha;
        testutil::Doc_Capture doc;
        EXPECT_EQ(Comp20_Check(&c, doc.stream(), 0, 0), 1);
        EXPECT_TRUE(Contains(doc.text(), std::string(k.line) + "  " + Doc_Get_Verdict_Not_Ok()))
            << doc.text();
        EXPECT_EQ(komp_test::Count(doc.text(), "\n"), 1) << doc.text(); // only the broken rule
        c.dimension_rules = 0;
        EXPECT_EQ(Comp20_Check(&c, nullptr, 0, 0), 0);
        c.dimension_rules = 1;
    }
    // With every rule asked for, the kept ones are printed too.
    c.t_w_v = 8.0, c.t_f_v = 12.0, c.b_f_v = 150.0, c.alpha_v = 20.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Comp20_Check(&c, doc.stream(), 1, 0), 0);
    EXPECT_EQ(komp_test::Count(doc.text(), Doc_Get_Verdict_Ok()), 4) << doc.text();
}

TEST_F(Comp20_Test, BlockVersionsAndEcho)
{
    const std::string matl = Written([&](FILE *f) { EXPECT_EQ(Matl_Write(f, &c.material), 0); });
    Plate_Rec plate{};
    Plate_Init(&plate);
    plate.t = 8.0;
    const std::string stiff = Written([&](FILE *f) { EXPECT_EQ(Plate_Write(f, &plate), 0); });
    Xsect_Rec profile{};
    Xsect_Init(&profile);
    const std::string xsect = Written([&](FILE *f) { EXPECT_EQ(Xsect_Write(f, &profile), 0); });
    const std::string lines_56 = " 1 600 4 5000 0 0\n 1 20 0 300 3 15\n";
    struct Version {
        int version;
        std::string body;
        double gamma_M1;
        int normed, stiffener;
    };
    const Version versions[] = {
        {1, " 7.1 10.7 150 2 1.05\n" + matl + lines_56, 0.0, 1, 0},
        {2, " 7.1 10.7 150 2 1.05 1.15\n" + matl + lines_56, 1.15, 1, 0},
        {3, " 7.1 10.7 150 2 1.05 1.15\n" + matl + lines_56 + " 0", 1.15, 0, 0},
        {4, " 7.1 10.7 150 2 1.05 1.15\n" + matl + lines_56 + " 0 1\n" + stiff, 1.15, 0, 1},
        {5, " 7.1 10.7 150 2 1.05 1.15\n" + matl + lines_56 + " 0 1\n" + stiff + " 0\n" + xsect, 1.15, 0, 1},
        {6, " 7.1 10.7 150 2 1.05 1.15\n" + matl + lines_56 + " 0 1\n" + stiff + " 0\n" + xsect + " 0\n",
         1.15, 0, 1},
    };
    for (const Version &v : versions) {
        SCOPED_TRACE(v.version);
        const Comp20_Rec r = komp_test::Read_Block(
            Comp20_Init, Comp20_Read,
            testutil::Joined({" ", std::to_string(v.version), "\n 8 12 150 20\n", v.body, "\n"}));
        EXPECT_EQ(r.t_w_v, 8.0);
        EXPECT_EQ(r.alpha_v, 20.0);
        EXPECT_EQ(r.section_class, 2);
        EXPECT_EQ(r.gamma_M0, 1.05);
        EXPECT_EQ(r.gamma_M1, v.gamma_M1);
        EXPECT_EQ(r.haunch_column, 1);
        EXPECT_EQ(r.V_Ed_v, 5000.0);
        EXPECT_EQ(r.haunch_beam, 1);
        EXPECT_EQ(r.h_b, 300.0);
        EXPECT_EQ(r.c_st, 3.0);
        EXPECT_EQ(r.s_b, 15.0);
        EXPECT_EQ(r.normed, v.normed);
        EXPECT_EQ(r.stiffener_flag, v.stiffener);
        EXPECT_EQ(r.stiffener.t, v.stiffener ? 8.0 : 0.0);
    }
    c.haunch_beam = c.haunch_column = 1;
    const std::string block = Written([&](FILE *f) { EXPECT_EQ(Comp20_Write(f, &c), 0); });
    const Comp20_Rec back = komp_test::Read_Block(Comp20_Init, Comp20_Read, block);
    EXPECT_EQ(back.L_v, 600.0);
    EXPECT_EQ(back.a_v, 4.0);
    EXPECT_EQ(back.t_f_b, 10.7);
    Comp20_Rec r{};
    testutil::Input newer(" 7\n" + block.substr(3));
    EXPECT_EQ(Comp20_Read(newer.f, &r), 1);

    testutil::Doc_Capture doc;
    Comp20_Report_Input(&c, doc.stream(), 0);
    const std::string t = doc.text();
    EXPECT_TRUE(
        Contains(t, "Höhe h╬\\b╬r = 300.0 mm,  Stegdicke t╬\\w,b╬r = 7.1 mm,  Flanschdicke t╬\\f,b╬r = 10.7 "
                    "mm,  Flanschbreite b╬\\f,b╬r = 150.0 mm\n"))
        << t;
    EXPECT_TRUE(Contains(t,
                         "Steghöhe zwischen den Ausrundungen d╬\\b╬r = h╬\\b╬r - 2╬/.╬r(t╬\\f,b╬r+s╬\\b╬r) = "
                         "248.6 mm\n"))
        << t;
    // h_v = 600 tan 20° = 218.38 mm; s_s = 12 / sin 20° = 35.09 mm.
    EXPECT_TRUE(Contains(
        t, "Neigungswinkel ║╬\\v╬r = 20.0°  ê  Höhe h╬\\v╬r = L╬\\v╬r╬/.╬rtan(║╬\\v╬r) = 218.38 mm\n"))
        << t;
    EXPECT_TRUE(Contains(t, "s╬\\s╬r = t╬\\f,v╬r/sin(║╬\\v╬r) = 35.09 mm\n")) << t;
    EXPECT_TRUE(Contains(t, "Sicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M1╬r = 1.10  (benutzerdefiniert)\n"))
        << t;
}

TEST_F(Comp20_Test, VerificationPerSection)
{
    De_Rules_Guard de(1);
    c.haunch_column = 1;
    h.rec.state = 1;
    // F0 against F_c,f = 397.49 kN: 200 / 397.49 = 0.503; F1 is not verified without the
    // haunch-beam part, F2 never.
    h.set_loads({{200000.0, 100000.0, 50000.0}});
    ASSERT_EQ(Comp_Check_And_Calc(&h.rec, 20, nullptr, 1), 0);
    testutil::Doc_Capture doc;
    Comp_Report_Verification(&h.rec, 20, doc.stream(), 1);
    const std::string t = doc.text();
    EXPECT_TRUE(
        Contains(t, "╬tAnschnitt Voute-Stütze:  F╬\\Ed╬r = 200.0 kN  <  F╬\\Rd╬r = 397.5 kN  ê  U = 0.503"))
        << t;
    EXPECT_FALSE(Contains(t, "Voute-Träger")) << t;
    EXPECT_NEAR(h.u(0), 0.503, 0.0005);
}

} // namespace
