// Component 6 (flange cleat in bending), checked against hand calculations
// to EN 1993-1-8 6.2.6.6 and Table 6.2. Unless a case says otherwise: legs
// t_1a = t_2a = 10 mm, l_1a = 100 mm, root radius r_a = 12 mm, width
// b_a = 200 mm, gap g_a = 4 mm, e_1 = 40 mm, S235 (f_y = 235), gamma_M0 = 1.0,
// gamma_M2 = 1.25, one row of two M20 8.8 bolts not preloaded
// (F_t,Rd = 0.9 * 800 * 245 / 1.25 = 141.12 kN):
//   l_eff = 0.5 b_a = 100 mm
//   m = l_1a - t_2a - 0.8 r_a - e_1 = 40.4 mm (g_a <= 0.4 t_1a, Figure 6.13)
//   M_pl,Rd = 0.25 l_eff t_1a² f_y / gamma_M0 = 587 500 N mm
//   mode 1: 4 M_pl / m = 58.17 kN; mode 2: (2 M_pl + n 2 F_t,Rd) / (m + n),
//   n = min(e_1, 1.25 m) = 40: 155.03 kN; mode 3: 2 F_t,Rd = 282.24 kN.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "komp_test_util.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/sections/xsectfile.h"

namespace {

using komp_test::Comp_Holder;
using komp_test::Written;
using testutil::Contains;

const double F_t = 0.9 * 800 * 245 / 1.25; // 141 120 N

class Comp6_Test : public ::testing::Test {
protected:
    Comp_Holder h;
    Comp6_Rec &c = h.rec.comp6;
    void SetUp() override
    {
        Comp_Reset(&h.rec, 6);
        c.normed = 0;
        c.gamma_M0 = 1.0;
        c.gamma_M2 = 1.25;
        c.gamma_M7 = 1.1;
        c.t_1a = c.t_2a = 10.0;
        c.l_1a = 100.0;
        c.r_a = 12.0;
        c.b_a = 200.0;
        c.g_a = 4.0;
        c.e_1 = 40.0;
        Matl_Set_From_Grade(&c.material);
        c.bolt = komp_test::Table_Bolt(6, 5);
    }
    int calc(FILE *doc = nullptr, int detail = 1)
    {
        EXPECT_EQ(Comp6_Check(&c, nullptr, 0, 0), 0);
        return Comp6_Calc(&c, doc, detail);
    }
    // Mode 1 of Table 6.2 with l_eff = 100 mm.
    static double mode_1(double t, double m) { return 4.0 * 0.25 * 100.0 * t * t * 235.0 / m; }
};

TEST_F(Comp6_Test, LeverArmAndModes)
{
    struct Case {
        const char *what;
        double t_1a, g_a, expected;
    };
    const Case cases[] = {
        {"mode 1 governs: 4 * 587 500 / 40.4 = 58.17 kN", 10.0, 2.0, mode_1(10.0, 40.4)},
        {"g_a = 0.4 t_1a exactly takes the root radius: m = 40.4", 10.0, 4.0, mode_1(10.0, 40.4)},
        // g_a > 0.4 t_1a: m = l_1a - t_2a + t_1a / 2 - e_1 = 55 mm: 4 * 587 500 / 55 = 42.73 kN.
        {"g_a = 5 > 0.4 t_1a: m = 55 mm", 10.0, 5.0, mode_1(10.0, 55.0)},
        // t_1a = 20: M_pl = 2 350 000, mode 1 = 232.67 kN, mode 2 = (4 700 000 + 40 * 282 240) / 80.4
        // = 198.87 kN, mode 3 = 282.24 kN.
        {"t_1a = 20: mode 2 governs", 20.0, 4.0, (4.7e6 + 40.0 * 2.0 * F_t) / 80.4},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        c.t_1a = k.t_1a;
        c.g_a = k.g_a;
        EXPECT_NEAR(Comp6_Calc_M(&c), k.g_a <= 4.0 ? 40.4 : 55.0, 1e-9);
        ASSERT_EQ(calc(), 0);
        EXPECT_NEAR(c.F_a_Rd, k.expected, 1e-6 * k.expected);
        EXPECT_NEAR(c.l_eff, 100.0, 1e-9);
    }
}

TEST_F(Comp6_Test, RootBending)
{
    // a = l_1a - t_2a - e_1 - r_a = 38 mm; W_pl = l_eff t_1a² / 4 = 2500 mm³;
    // F_T,f,Rd = 2 W_pl / a f_y / gamma_M0 = 30.92 kN < 58.17 kN: it governs.
    c.root_bending = 1;
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 2), 0);
    EXPECT_NEAR(c.F_a_Rd, 2.0 * 2500.0 / 38.0 * 235.0, 1e-6);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "Nachweis am Anschnitt (Hebelarm a = 38.0 mm)\n")) << t;
    EXPECT_TRUE(
        Contains(t, "Zugtragfähigkeit F╬\\T,f,Rd╬r = 2╬/.╬rW╬\\pl╬r/a ╬/.╬r f╬\\y╬r/└╬\\M0╬r= 30.92 kN,  "
                    "W╬\\pl╬r = 2.50 cm·  (maßgebend)\n"))
        << t;
    EXPECT_TRUE(Contains(t, "F╬\\a,Rd╬r = 30.92 kN,  zugeh. l╬\\eff╬r = 100.0 mm\n")) << t;

    // t_1a = 30 mm: the T-stub (mode 2) stays below 2 * 22 500 / 38 * 235 = 278.29 kN.
    c.t_1a = 30.0;
    c.root_bending = 0;
    ASSERT_EQ(calc(), 0);
    const double tstub = c.F_a_Rd;
    ASSERT_LT(tstub, 278.29e3);
    c.root_bending = 1;
    testutil::Doc_Capture doc2;
    ASSERT_EQ(calc(doc2.stream(), 1), 0);
    EXPECT_EQ(c.F_a_Rd, tstub);
    EXPECT_FALSE(Contains(doc2.text(), "(maßgebend)")) << doc2.text();
}

TEST_F(Comp6_Test, LinesAndErrors)
{
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 2), 0);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "╬HWirksame Länge des T-Stummelflanschs (Winkel)\n")) << t;
    EXPECT_TRUE(Contains(t, "für Modus 1+2:  ▓l╬\\eff╬r = 0.5╬/.╬rb╬\\a╬r = 100.0 mm\n")) << t;
    EXPECT_TRUE(Contains(t, "Abstand der Schraubenachse vom 2. Schenkel m = "
                            "l╬\\1a╬r-t╬\\2a╬r-0.8╬/.╬rr╬\\a╬r-e╬\\1╬r = 40.4 mm  für  g╬\\a╬r ¾ "
                            "0.4╬/.╬rt╬\\1a╬r = 4.0 mm\n"))
        << t;
    EXPECT_TRUE(Contains(t, "╬HTragfähigkeit eines Winkels mit Biegung╬r  \n")) << t;
    EXPECT_DOUBLE_EQ(Doc_Get_Left_Indent(), 0.0);

    // Detail 0: the result on one line.
    testutil::Doc_Capture d0;
    ASSERT_EQ(calc(d0.stream(), 0), 0);
    EXPECT_TRUE(Contains(d0.text(), "Tragfähigkeit eines Winkels mit Biegung╬r  F╬\\a,Rd╬r = 58.17 kN\n"))
        << d0.text();

    // A bolt axis at the root of leg 2 leaves no lever arm: m = 100 - 10 - 9.6 - 80.4 = 0.
    c.e_1 = 80.4;
    testutil::Doc_Capture d1;
    EXPECT_EQ(calc(d1.stream(), 1), 1);
    EXPECT_EQ(c.F_a_Rd, 0.0);
    EXPECT_TRUE(Contains(d1.text(), "wirksame Länge des äquivalenten T-Stummels nicht ermittelbar !"))
        << d1.text();

    // Missing leg dimensions fail the check without a message of their own.
    c.e_1 = 40.0;
    c.b_a = 0.0;
    testutil::Doc_Capture d2;
    EXPECT_EQ(Comp6_Check(&c, d2.stream(), 0, 0), 1);
    EXPECT_EQ(d2.text(), "");
}

TEST_F(Comp6_Test, ExampleInputPassesTheCheck)
{
    Comp6_Set_Defaults(&c);
    EXPECT_EQ(c.profile_flag, 1);
    EXPECT_EQ(c.b_a, 260.0);
    EXPECT_EQ(c.g_a, 12.0);
    EXPECT_EQ(c.e_1, 40.0);
    EXPECT_EQ(Comp6_Check(&c, nullptr, 0, 0), 0);
    // The legs of "L 150 X 100 X 10": leg 1 the horizontal leg of 100 mm, leg 2 the 150 mm leg.
    EXPECT_NEAR(c.l_1a, 100.0, 1e-4);
    EXPECT_NEAR(c.t_1a, 10.0, 1e-4);
    EXPECT_NEAR(c.t_2a, 10.0, 1e-4);
    EXPECT_EQ(Comp6_Calc(&c, nullptr, 0), 0);
    EXPECT_GT(c.F_a_Rd, 0.0);
}

TEST_F(Comp6_Test, BlockVersionsAndEcho)
{
    const std::string bolt = Written([&](FILE *f) { EXPECT_EQ(Bolt_Write(f, &c.bolt), 0); });
    const std::string matl = Written([&](FILE *f) { EXPECT_EQ(Matl_Write(f, &c.material), 0); });
    Xsect_Rec profile{};
    Xsect_Init(&profile);
    const std::string xsect = Written([&](FILE *f) { EXPECT_EQ(Xsect_Write(f, &profile), 0); });
    const std::string head = " 12 200 10 100 10 4 1.1 1.3 40\n" + bolt + matl;
    struct Version {
        int version;
        std::string tail;
        int normed, root;
        double t_2, gamma_M7;
    };
    const Version versions[] = {
        {1, "", 1, 0, 0.0, 0.0},
        {2, " 0", 0, 0, 0.0, 0.0},
        {3, " 0 8", 0, 0, 8.0, 0.0},
        {4, " 0 8 0\n" + xsect, 0, 0, 8.0, 0.0},
        {5, " 0 8 0\n" + xsect + " 1.2", 0, 0, 8.0, 1.2},
        {6, " 0 8 0\n" + xsect + " 1.2 1\n", 0, 1, 8.0, 1.2},
    };
    for (const Version &v : versions) {
        SCOPED_TRACE(v.version);
        Comp6_Rec r{};
        Comp6_Init(&r);
        r.tstub_switch = 0;
        testutil::Input in(testutil::Joined({" ", std::to_string(v.version), "\n", head, v.tail, "\n"}));
        ASSERT_EQ(Comp6_Read(in.f, &r), 0);
        EXPECT_EQ(r.r_a, 12.0);
        EXPECT_EQ(r.b_a, 200.0);
        EXPECT_EQ(r.e_1, 40.0);
        EXPECT_EQ(r.gamma_M2, 1.3);
        EXPECT_EQ(r.normed, v.normed);
        EXPECT_EQ(r.t_2, v.t_2);
        EXPECT_EQ(r.gamma_M7, v.gamma_M7);
        EXPECT_EQ(r.root_bending, v.root);
        EXPECT_EQ(r.tstub_switch, 1); // set by every read
    }
    Comp6_Rec r{};
    Comp6_Init(&r);
    r.tstub_switch = 0;
    testutil::Input short_block(" 6\n 12 200 10\n");
    EXPECT_EQ(Comp6_Read(short_block.f, &r), 1);
    EXPECT_EQ(r.tstub_switch, 1);
    testutil::Input newer(" 7\n" + head);
    EXPECT_EQ(Comp6_Read(newer.f, &r), 1);

    c.t_2 = 8.0;
    testutil::Doc_Capture doc;
    Comp6_Report_Input(&c, doc.stream(), 0);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "Flanschwinkel:\n")) << t;
    EXPECT_TRUE(Contains(t, "Schenkel 1 an der Stütze:  Schenkeldicke t╬\\1a╬r = 10.0 mm,  Schenkellänge "
                            "l╬\\1a╬r = 100.0 mm\n"))
        << t;
    EXPECT_TRUE(Contains(t, "Abstand des Trägerkopfes vom Stützenflansch g╬\\a╬r = 4.0 mm\n")) << t;
    EXPECT_TRUE(Contains(t, "Dicke des Anschlussblechs t╬\\2╬r = 8.0 mm\n")) << t;
    EXPECT_TRUE(Contains(t,
                         "Materialsicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25,  └╬\\M7╬r = 1.10  "
                         "(benutzerdefiniert)\n"))
        << t;
}

TEST_F(Comp6_Test, VerificationOfTheBoltRow)
{
    // F_Ed = 2 F_a,Ed = 40 kN of the row against F_a,Rd = 58.17 kN: U = 0.688.
    h.rec.state = 1;
    h.set_loads({{20000.0, 0.0, 0.0}, {-5000.0, 0.0, 0.0}});
    ASSERT_EQ(Comp_Check_And_Calc(&h.rec, 6, nullptr, 1), 0);
    testutil::Doc_Capture doc;
    Comp_Report_Verification(&h.rec, 6, doc.stream(), 1);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "╬tSchraubenreihe:  F╬\\Ed╬r = 2╬/.╬rF╬\\a,Ed╬r = 40.0 kN\n")) << t;
    EXPECT_TRUE(Contains(t, "╬tF╬\\Ed╬r = 40.0 kN  <  F╬\\Rd╬r = 58.2 kN  ê  U = 0.688")) << t;
    EXPECT_NEAR(h.u(0), 0.688, 0.0005);
    EXPECT_TRUE(Contains(t, "╬tF╬\\a,Ed╬r = -5.0 kN < 0  ")) << t;
    EXPECT_EQ(h.u(1), -1.0);
}

} // namespace
