// Component 9 (plate in tension, compression or shear), checked against hand
// calculations to EN 1993-1-1 6.2.3, 6.2.4 and 6.2.6:
//   N_t,Rd = min(N_pl,Rd = A f_y / gamma_M0, N_u,Rd = 0.9 A_net f_u / gamma_M2)
//   N_c,Rd = A f_y / gamma_M0 (classes 1 to 3), A_eff f_y / gamma_M0 (class 4)
//   V_Rd   = min(A_v f_y / (sqrt 3 gamma_M0), A_v,net f_u / (sqrt 3 gamma_M2))
// with gamma_M0 = 1.0 and gamma_M2 = 1.25.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "komp_test_util.h"
#include "output/diagnose.h"
#include "platform/quorwin.h"
#include "stahl_ec3/check_complete.h"
#include "stahl_ec3/komponenten/komp_shared.h"

namespace {

using komp_test::Comp_Holder;
using komp_test::Written;
using testutil::Contains;

class Comp9_Test : public ::testing::Test {
protected:
    Comp_Holder h;
    Comp9_Rec &c = h.rec.comp9;
    // A plate b x t of the grade (0 S235, 7 S460 N/NL) with the net width b_net.
    void plate(double t, double b, double b_net, int grade = 0)
    {
        Comp_Reset(&h.rec, 9);
        c.normed = 0;
        c.gamma_M0 = 1.0;
        c.gamma_M2 = 1.25;
        c.thickness = t;
        c.width = b;
        c.net_width = b_net;
        Matl_Init(&c.material);
        c.material.grade = grade;
        EXPECT_EQ(Matl_Check_And_Complete(&c.material, t, nullptr, 0, ""), 0);
    }
    int calc(FILE *doc = nullptr, int detail = 1)
    {
        EXPECT_EQ(Comp9_Check(&c, nullptr, 0, 0), 0);
        return Comp9_Calc(&c, doc, detail);
    }
};

TEST_F(Comp9_Test, TensionTakesTheSmallerOfGrossAndNetSection)
{
    struct Case {
        const char *what;
        double t, b, b_net;
        int grade;
        double expected;
    };
    const Case cases[] = {
        // S235, b = 300, t = 20, one hole d0 = 22 (A_net / A = 0.927 > 0.907):
        // N_pl = 6000 * 235 = 1410.0 kN governs N_u = 0.9 * 5560 * 360 / 1.25 = 1441.2 kN.
        {"few holes, wide plate", 20, 300, 278, 0, 300.0 * 20.0 * 235.0},
        // Two holes: N_u = 0.9 * 20 * 256 * 360 / 1.25 = 1327.1 kN < N_pl.
        {"net section governs", 20, 300, 256, 0, 0.9 * 20.0 * 256.0 * 360.0 / 1.25},
        // S460 N/NL without holes: the net section is the gross section,
        // N_u = 0.9 * 6000 * 540 / 1.25 = 2332.8 kN < N_pl = 2760 kN.
        {"no holes, S460", 20, 300, 0, 7, 0.9 * 6000.0 * 540.0 / 1.25},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        plate(k.t, k.b, k.b_net, k.grade);
        c.tension = 1;
        ASSERT_EQ(calc(), 0);
        EXPECT_NEAR(c.N_t_Rd, k.expected, 1e-6);
        EXPECT_EQ(c.N_c_Rd, 0.0);
        EXPECT_EQ(c.V_Rd, 0.0);
    }
}

TEST_F(Comp9_Test, CompressionByClassAndShear)
{
    plate(20, 300, 278);
    c.compression = 1;
    c.shear = 1;
    struct Case {
        int section_class;
        double b_eff, expected;
    };
    // Classes 1 to 3: A = 300 * 20 = 6000 mm², 1410 kN; class 4 with b_eff = 200: 4000 * 235 = 940 kN.
    for (const Case &k : {Case{2, 0.0, 1410000.0}, Case{3, 0.0, 1410000.0}, Case{4, 200.0, 940000.0}}) {
        SCOPED_TRACE(k.section_class);
        c.section_class = k.section_class;
        c.eff_width = k.b_eff;
        ASSERT_EQ(calc(), 0);
        EXPECT_NEAR(c.N_c_Rd, k.expected, 1e-6);
        // V_pl = 6000 * 235 / sqrt 3 = 814.06 kN < V_u = 5560 * 360 / (sqrt 3 * 1.25) = 924.5 kN.
        EXPECT_NEAR(c.V_Rd, 6000.0 * 235.0 / std::sqrt(3.0), 1e-6);
    }
    // Class 4 without an effective width: no resistance, the other kinds still run.
    c.section_class = 4;
    c.eff_width = 0.0;
    c.tension = 1;
    testutil::Doc_Capture doc;
    EXPECT_EQ(calc(doc.stream(), 1), 1);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "Druckbeanspruchbarkeit für Querschnittsklasse 4 nicht ermittelbar\n"))
        << text;
    EXPECT_TRUE(Contains(text, "╬HWiderstand = 0 ")) << text;
    EXPECT_NEAR(c.N_t_Rd, 1410000.0, 1e-6);
    EXPECT_NEAR(c.V_Rd, 6000.0 * 235.0 / std::sqrt(3.0), 1e-6);
    EXPECT_TRUE(Contains(text, "Tragfähigkeit eines Blechs mit Schubbeanspruchung:\n")) << text;

    // All switches off: nothing computed, no failure.
    plate(20, 300, 278);
    EXPECT_EQ(calc(), 0);
}

// A plate narrower than it is thick is a bar: its nominal thickness is the
// width (EN 10025-2, the smaller side), and tension, compression and shear
// all take the strengths of that band (EN 1993-1-1 Table 3.1). S355: 355/490
// for t <= 40, 335/470 for 40 < t <= 80; S460 N/NL: 460/540 and 430/540, no
// values above 80 mm, so a bar 90 thick and 60 wide is computed with 430/540.
TEST_F(Comp9_Test, ABarNarrowerThanItIsThickTakesTheBandOfItsWidth)
{
    struct Case {
        const char *what;
        double t, b, b_net;
        int grade;
        double N_pl, N_u, V_pl;
    };
    const double r3 = std::sqrt(3.0);
    const Case cases[] = {
        // S355 50 x 35, one hole d0 = 13: band of 35 mm, 355/490 (the band of 50 mm
        // would give 335/470). N_pl = 50 * 35 * 355 = 621.25 kN; N_u = 0.9 * 50 * 22 *
        // 490 / 1.25 = 388.08 kN; V_pl = 1750 * 355 / sqrt 3 = 358.68 kN.
        {"S355 50 x 35", 50, 35, 22, 2, 50.0 * 35.0 * 355.0, 0.9 * 50.0 * 22.0 * 490.0 / 1.25,
         50.0 * 35.0 * 355.0 / r3},
        // S460 N/NL 90 x 60, one hole d0 = 22: band of 60 mm, 430/540. N_pl = 5400 *
        // 430 = 2322.00 kN; N_u = 0.9 * 90 * 38 * 540 / 1.25 = 1329.70 kN; V_pl = 5400 *
        // 430 / sqrt 3 = 1340.61 kN.
        {"S460 N/NL 90 x 60", 90, 60, 38, 7, 90.0 * 60.0 * 430.0, 0.9 * 90.0 * 38.0 * 540.0 / 1.25,
         90.0 * 60.0 * 430.0 / r3},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        Comp_Reset(&h.rec, 9);
        c.normed = 0;
        c.gamma_M0 = 1.0;
        c.gamma_M2 = 1.25;
        c.thickness = k.t;
        c.width = k.b;
        c.net_width = k.b_net;
        Matl_Init(&c.material);
        c.material.grade = k.grade;
        c.tension = 1;
        testutil::Doc_Capture check;
        ASSERT_EQ(Comp9_Check(&c, check.stream(), 0, 0), 0) << check.text();
        ASSERT_EQ(Comp9_Calc(&c, nullptr, 0), 0);
        EXPECT_NEAR(c.N_t_Rd, std::min(k.N_pl, k.N_u), 1e-6);
        c.tension = 0;
        c.compression = 1;
        c.section_class = 1;
        c.shear = 1;
        c.net_width = 0.0;
        ASSERT_EQ(Comp9_Calc(&c, nullptr, 0), 0);
        EXPECT_NEAR(c.N_c_Rd, k.N_pl, 1e-6);
        EXPECT_NEAR(c.V_Rd, k.V_pl, 1e-6);
    }
}

TEST_F(Comp9_Test, CompressionLine)
{
    plate(20, 300, 0);
    c.compression = 1;
    c.section_class = 2;
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 1), 0);
    EXPECT_TRUE(
        Contains(doc.text(),
                 "Druckbeanspruchbarkeit für Querschnittsklasse 2: N╬\\c,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = "
                 "1410.00 kN  mit A = b╬/.╬rt = 60.00 cm²\n"))
        << doc.text();
}

// Holes not filled by their bolts (oversized, slotted) are deducted in compression
// (EN 1993-1-1 6.2.4(3)): cover plate 150 × 10 S235 with two oversized holes d0 = 24,
// b_net = 150 - 48 = 102: N_c,Rd = 102·10·235/1.0 = 239.70 kN (gross 352.50 kN), the line
// names A_net and b_net; the shear beside it keeps its own net width (none: 150·10·235/√3).
// A net width above the gross one, of nothing or no number is refused.
TEST_F(Comp9_Test, CompressionTakesTheNetSectionWhereTheHolesAreNotFilled)
{
    plate(10, 150, 0);
    c.compression = 1;
    c.shear = 1;
    c.section_class = 1;
    c.compression_net_width = 102.0;
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 1), 0);
    EXPECT_NEAR(c.N_c_Rd, 239700.0, 1e-6);
    EXPECT_NEAR(c.V_Rd, 1500.0 * 235.0 / std::sqrt(3.0), 1e-6);
    EXPECT_TRUE(Contains(doc.text(),
                         "N╬\\c,Rd╬r = (A╬\\net╬r╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 239.70 kN  mit A╬\\net╬r = "
                         "b╬\\net╬r╬/.╬rt = 10.20 cm²,  b╬\\net╬r = 102.0 mm"))
        << doc.text();
    c.compression_net_width = 0.0;
    ASSERT_EQ(calc(), 0);
    EXPECT_NEAR(c.N_c_Rd, 352500.0, 1e-6);
    for (double refused : {150.02, -1.0, std::nan("")}) {
        c.compression_net_width = refused;
        testutil::Doc_Capture check;
        EXPECT_EQ(Comp9_Check(&c, check.stream(), 0, 0), 1) << refused;
        EXPECT_TRUE(Contains(check.text(), "Netto-Blechbreite unter Druck")) << check.text();
    }
}

TEST_F(Comp9_Test, CheckRules)
{
    plate(20, 300, 300.005);
    c.tension = 1;
    EXPECT_EQ(Comp9_Check(&c, nullptr, 0, 0), 0);
    c.net_width = 300.02;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Comp9_Check(&c, doc.stream(), 0, 0), 1);
    EXPECT_TRUE(Contains(doc.text(), "Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n"));
    c.net_width = 278;
    c.compression = 1;
    c.section_class = 5;
    testutil::Doc_Capture klass;
    EXPECT_EQ(Comp9_Check(&c, klass.stream(), 0, 0), 1);
    EXPECT_TRUE(Contains(klass.text(), "Querschnittsklasse 5 nicht zulässig !\n"));
    // Both rules not kept: each says its words alike in its line (ending
    // " !") and its box (ending "!"), the class with the same digit; the
    // lines are not marked and file nothing.
    c.net_width = 300.02;
    Quorwin_Clear_Message_Log();
    testutil::Doc_Capture both;
    Diag_List sink;
    {
        Diag_Scope scope(&sink);
        EXPECT_EQ(Comp9_Check(&c, both.stream(), 0, 1), 1);
    }
    EXPECT_EQ(both.text(), "Querschnittsklasse 5 nicht zulässig !\n"
                           "Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n");
    EXPECT_EQ(testutil::Take_Message_Boxes(),
              (std::vector<std::string>{"Querschnittsklasse 5 nicht zulässig!",
                                        "Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite!"}));
    EXPECT_TRUE(sink.records.empty());
    c.net_width = 278;
    c.section_class = 1;
    c.length = 0.0;
    EXPECT_EQ(Comp9_Check(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(c.length, 600.0);
    c.thickness = 0.005;
    EXPECT_EQ(Comp9_Check(&c, nullptr, 0, 0), 1);
}

TEST_F(Comp9_Test, VerificationByKind)
{
    plate(20, 300, 278);
    c.tension = 1;
    c.shear = 1;
    ASSERT_EQ(calc(), 0);
    h.rec.state = 1;
    // Tension 705 kN: 705 / 1410 = 0.500; shear -407.03 kN taken by its size: 0.500.
    // Compression 100 kN without the compression switch: no resistance, the case fails.
    h.set_loads({{705000.0, 0.0, -407030.0}, {0.0, 100000.0, 0.0}});
    testutil::Doc_Capture doc;
    Comp_Report_Verification(&h.rec, 9, doc.stream(), 1);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "╬tZug:╬tF╬\\Ed╬r = 705.0 kN  <  F╬\\Rd╬r = 1410.0 kN  ê  U = 0.500")) << text;
    EXPECT_TRUE(Contains(text, "╬tSchub:╬tV╬\\Ed╬r = 407.0 kN  <  V╬\\Rd╬r = 814.1 kN  ê  U = 0.500"))
        << text;
    EXPECT_NEAR(h.u(0), 407030.0 / (6000.0 * 235.0 / std::sqrt(3.0)), 5e-4);
    EXPECT_TRUE(Contains(text, "╬tDruck:╬tF╬\\Rd╬r ¾ 0  " + std::string(Doc_Get_Verdict_Not_Ok()))) << text;
    EXPECT_EQ(h.u(1), -1.0);
    EXPECT_TRUE(Contains(text, Doc_Get_Text_Capacity_Not_Ensured()));
}

TEST_F(Comp9_Test, BlockRoundTripAndOlderVersions)
{
    plate(20, 300, 278);
    c.tension = 1;
    c.compression = 1;
    c.section_class = 4;
    c.eff_width = 200;
    c.length = 500;
    const std::string block = Written([&](FILE *f) { EXPECT_EQ(Comp9_Write(f, &c), 0); });
    const std::string matl = Written([&](FILE *f) { EXPECT_EQ(Matl_Write(f, &c.material), 0); });
    EXPECT_EQ(block, " 4\n 1 1 0 4\n 278.000000 300.000000 20.000000 500.000000 1.000000 1.250000\n" + matl +
                         " 0 200.000000\n");
    Comp9_Rec back{};
    Comp9_Init(&back);
    testutil::Input in(block);
    ASSERT_EQ(Comp9_Read(in.f, &back), 0);
    EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Comp9_Write(f, &back), 0); }), block);
    EXPECT_EQ(back.material.f_y, 235.0); // completed for its thickness

    // Version 1: no gamma_M2, normed flag or b_eff; a missing length becomes 2 b.
    Comp9_Rec v1{};
    Comp9_Init(&v1);
    testutil::Input in1(" 1\n 1 0 0 1\n 278 300 20 0 1.1\n" + matl);
    ASSERT_EQ(Comp9_Read(in1.f, &v1), 0);
    EXPECT_EQ(v1.gamma_M0, 1.1);
    EXPECT_EQ(v1.gamma_M2, 0.0);
    EXPECT_EQ(v1.normed, 1);
    EXPECT_EQ(v1.length, 600.0);
    // Version 3 has the normed flag but no b_eff.
    Comp9_Rec v3{};
    Comp9_Init(&v3);
    testutil::Input in3(" 3\n 1 0 0 1\n 278 300 20 500 1.1 1.3\n" + matl + " 0\n");
    ASSERT_EQ(Comp9_Read(in3.f, &v3), 0);
    EXPECT_EQ(v3.gamma_M2, 1.3);
    EXPECT_EQ(v3.normed, 0);
    EXPECT_EQ(v3.eff_width, 0.0);

    Comp9_Rec r{};
    testutil::Input newer(" 5\n" + block.substr(3));
    EXPECT_EQ(Comp9_Read(newer.f, &r), 1);
    testutil::Input cut(block.substr(0, block.size() - 14));
    EXPECT_EQ(Comp9_Read(cut.f, &r), 1);
}

TEST_F(Comp9_Test, InputEcho)
{
    plate(20, 300, 278);
    testutil::Doc_Capture none;
    Comp9_Report_Input(&c, none.stream(), 0);
    // No switch: the thickness, the material and gamma_M0 alone.
    EXPECT_TRUE(Contains(none.text(), "Blechdicke t = 20.0 mm\n")) << none.text();
    EXPECT_TRUE(Contains(none.text(), "Materialsicherheitsbeiwert:  └╬\\M0╬r = 1.00  (benutzerdefiniert)\n"))
        << none.text();
    c.compression = 1;
    c.tension = 1;
    c.section_class = 4;
    c.eff_width = 200;
    testutil::Doc_Capture doc;
    Comp9_Report_Input(&c, doc.stream(), 0);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(
        text, "Blechdicke t = 20.0 mm,  Blechbreite b = 300.0 mm,  Netto-Breite b╬\\net╬r = 278.0 mm,  "
              "wirksame Breite b╬\\eff╬r = 200.0 mm\n"))
        << text;
    EXPECT_TRUE(Contains(text, "Querschnittsklasse 4 ╬S(örtliches Beulen vor Erreichen der Streckgrenze)"))
        << text;
    EXPECT_TRUE(Contains(
        text, "Materialsicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25  (benutzerdefiniert)\n"))
        << text;
    // Without holes the echo shows the net width the calculation takes, the full width.
    c.net_width = 0.0;
    c.compression = 0;
    testutil::Doc_Capture gross;
    Comp9_Report_Input(&c, gross.stream(), 0);
    EXPECT_TRUE(Contains(gross.text(), "Blechbreite b = 300.0 mm,  Netto-Breite b╬\\net╬r = 300.0 mm\n"))
        << gross.text();
}

} // namespace

namespace {

TEST_F(Comp9_Test, EveryBlockVersion)
{
    plate(20, 300, 278);
    const std::string matl = Written([&](FILE *f) { EXPECT_EQ(Matl_Write(f, &c.material), 0); });
    struct Version {
        int version;
        std::string body;
        double gamma_M2;
        int normed;
        double b_eff;
    };
    const std::string values = " 1 1 0 4\n 278 300 20 500 1.1";
    const Version versions[] = {
        {1, values + "\n" + matl, 0.0, 1, 0.0},
        {2, values + " 1.3\n" + matl, 1.3, 1, 0.0},
        {3, values + " 1.3\n" + matl + " 0", 1.3, 0, 0.0},
        {4, values + " 1.3\n" + matl + " 0 200", 1.3, 0, 200.0},
    };
    for (const Version &v : versions) {
        SCOPED_TRACE(v.version);
        const Comp9_Rec r = komp_test::Read_Block(
            Comp9_Init, Comp9_Read, testutil::Joined({" ", std::to_string(v.version), "\n", v.body, "\n"}));
        EXPECT_EQ(r.tension, 1);
        EXPECT_EQ(r.compression, 1);
        EXPECT_EQ(r.section_class, 4);
        EXPECT_EQ(r.net_width, 278.0);
        EXPECT_EQ(r.length, 500.0);
        EXPECT_EQ(r.gamma_M0, 1.1);
        EXPECT_EQ(r.gamma_M2, v.gamma_M2);
        EXPECT_EQ(r.normed, v.normed);
        EXPECT_EQ(r.eff_width, v.b_eff);
    }
}

} // namespace
