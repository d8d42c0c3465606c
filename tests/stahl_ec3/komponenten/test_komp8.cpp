// Component 8 (beam web in tension), checked against hand calculations to
// EN 1993-1-8 6.2.6.8 and 4.5.3: web t_wb = 8 mm, b_eff,t,wb = 100 mm, S235
// (f_y = 235, f_u = 360, beta_w = 0.8), gamma_M0 = 1.0, gamma_M2 = 1.25:
//   F_t,wb,Rd = b_eff t_wb f_y / gamma_M0 = 100 * 8 * 235 = 188.0 kN
//   welds a: simplified 2 f_vw,d a b_eff, f_vw,d = 360 / sqrt 3 / (0.8 * 1.25) = 207.85 N/mm²;
//            directional sqrt 2 f1w,d a b_eff, f1w,d = 360 / (0.8 * 1.25) = 360 N/mm².
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "komp_test_util.h"
#include "stahl_ec3/komponenten/komp_shared.h"

namespace {

using komp_test::Comp_Holder;
using komp_test::Written;
using testutil::Contains;

// Checks the resistance of a beam web in tension together with its welds. The fixture fills one
// record with a web of 8 mm and an effective width of 100 mm, and calc() runs Comp8_Check and then
// Comp8_Calc on it, which leaves the smaller of web and weld resistance in F_t_wb_Rd. The tests
// vary the switches for strength and weld method and look at the number or at the captured German
// text. Others pass the record through its stored block, in the current and older versions, or set
// a load case against the result.
class Comp8_Test : public ::testing::Test {
protected:
    // Declared before c, which is bound to a part of it and so needs it to exist first.
    Comp_Holder h;
    Comp8_Rec &c = h.rec.comp8;
    void SetUp() override
    {
        Comp_Reset(&h.rec, 8);
        c.normed = 0;
        c.gamma_M0 = 1.0;
        c.gamma_M2 = 1.25;
        c.web_thickness = 8.0;
        c.eff_width_tension = 100.0;
        Matl_Set_From_Grade(&c.material);
    }
    // Check is tested with EXPECT and not ASSERT, because the ASSERT macros cannot be used in a
    // function that returns a value. If Check fails, Calc still runs, and the caller gets the
    // status of Calc alone.
    int calc(FILE *doc = nullptr, int detail = 1)
    {
        EXPECT_EQ(Comp8_Check(&c, nullptr, 0, 0), 0);
        return Comp8_Calc(&c, doc, detail);
    }
};

TEST_F(Comp8_Test, WebAndWelds)
{
    const double f_vw = 360.0 / std::sqrt(3.0) / (0.8 * 1.25), f1w = 360.0 / (0.8 * 1.25);
    struct Case {
        const char *what;
        int ultimate, ignore, method;
        double a, expected;
    };
    // Method 1 is the simplified one, 0 the directional one. For a = 3 they give 2 * 207.85 * 3 *
    // 100 = 124.71 kN and sqrt 2 * 360 * 3 * 100 = 152.74 kN, both below the 188 kN of the web. A
    // throat of 0.1 taken as a weld would give 4.16 kN, so the last row shows that it is left out.
    const Case cases[] = {
        {"web with f_y", 0, 0, 1, 0.0, 188000.0},
        {"web with f_u: 100 * 8 * 360 / 1.25", 1, 0, 1, 0.0, 230400.0},
        {"simplified welds a = 3 govern: 124.71 kN", 0, 0, 1, 3.0, 2.0 * f_vw * 3.0 * 100.0},
        {"directional welds a = 3 govern: 152.74 kN", 0, 0, 0, 3.0, std::sqrt(2.0) * f1w * 3.0 * 100.0},
        {"directional welds a = 5: 254.56 kN, the web governs", 0, 0, 0, 5.0, 188000.0},
        {"welds excluded", 0, 1, 1, 3.0, 188000.0},
        {"a = 0.1 is no weld", 0, 0, 1, 0.1, 188000.0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // All four inputs are set anew for each row, since the rows share one record.
        c.ultimate = k.ultimate;
        c.ignore_welds = k.ignore;
        c.weld_method = k.method;
        c.weld_throat = k.a;
        ASSERT_EQ(calc(), 0);
        EXPECT_NEAR(c.F_t_wb_Rd, k.expected, 1e-6);
    }
}

TEST_F(Comp8_Test, Lines)
{
    c.weld_throat = 5.0;
    c.weld_method = 0;
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 1), 0);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "wirksame Breite b╬\\eff,t,wb╬r = 100.0 mm  (l╬\\eff╬r aus Gk 5)\n")) << text;
    EXPECT_TRUE(Contains(text, "Tragfähigkeit eines Trägerstegs mit Zugbeanspruchung\n")) << text;
    EXPECT_TRUE(
        Contains(text, "F╬\\t,wb,Rd╬r = b╬\\eff,t,wb╬r╬/.╬rt╬\\wb╬r╬/.╬rf╬\\y,wb╬r / └╬\\M0╬r = 188.0 kN\n"))
        << text;
    EXPECT_TRUE(Contains(
        text, "Zugtragfähigkeit der Schweißnähte:  F╬\\t,w,Rd╬r = 2╬/1/2╬/.╬rf╬\\1w,d╬r╬/.╬ra╬/.╬rb╬\\eff,"
              "t╬r = 254.56 kN  (‗ 188.00 kN, nicht maßgebend)\n"))
        << text;
    // With 3 mm the weld falls below the web, so the text must change from "nicht maßgebend" to
    // the line that gives the weld resistance as the total.
    c.weld_throat = 3.0;
    testutil::Doc_Capture governs;
    ASSERT_EQ(calc(governs.stream(), 1), 0);
    EXPECT_TRUE(Contains(governs.text(),
                         "Gesamttragfähigkeit des Blechs:  F╬\\t,wb,Rd╬r = F╬\\t,w,Rd╬r = 152.74 kN\n"))
        << governs.text();
}

TEST_F(Comp8_Test, CheckVerificationAndBlock)
{
    // A thickness above zero is refused as well: Check treats a value this small as missing.
    c.web_thickness = 0.005;
    EXPECT_EQ(Comp8_Check(&c, nullptr, 0, 0), 1);
    c.web_thickness = 8.0;
    c.eff_width_tension = -0.005;
    EXPECT_EQ(Comp8_Check(&c, nullptr, 0, 0), 1);
    c.eff_width_tension = 100.0;
    ASSERT_EQ(calc(), 0);
    h.rec.state = 1;
    // 150 kN against 188 kN: U = 0.798.
    h.set_loads({{150000.0, 0.0, 0.0}});
    testutil::Doc_Capture doc;
    Comp_Report_Verification(&h.rec, 8, doc.stream(), 1);
    EXPECT_TRUE(Contains(doc.text(), "╬tF╬\\Ed╬r = 150.0 kN  <  F╬\\Rd╬r = 188.0 kN  ê  U = 0.798"))
        << doc.text();

    // These values differ from those used so far, and they are set only after the verification, so
    // they bear on the block alone.
    c.ignore_welds = 1;
    c.weld_throat = 4.0;
    c.ultimate = 1;
    c.weld_method = 0;
    const std::string block = Written([&](FILE *f) { EXPECT_EQ(Comp8_Write(f, &c), 0); });
    const std::string matl = Written([&](FILE *f) { EXPECT_EQ(Matl_Write(f, &c.material), 0); });
    // After the material come normed = 0, ignore_welds = 1, the throat and gamma_M2. The exact
    // text is compared because a change in order or format would make stored blocks unreadable.
    EXPECT_EQ(block, " 3\n 8.000000 100.000000 1.000000\n" + matl + " 0 1 4.000000 1.250000\n");
    Comp8_Rec back{};
    Comp8_Init(&back);
    // Set before reading, so that the 0 expected below shows that the reader itself resets the
    // switch.
    back.ultimate = 1;
    testutil::Input in(block);
    ASSERT_EQ(Comp8_Read(in.f, &back), 0);
    EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Comp8_Write(f, &back), 0); }), block);
    // The caller's switches are not stored: f_y / gamma_M0 and the simplified method after a read.
    EXPECT_EQ(back.ultimate, 0);
    EXPECT_EQ(back.weld_method, 1);
    // Version 1: the web and the material only.
    Comp8_Rec v1{};
    Comp8_Init(&v1);
    testutil::Input in1(" 1\n 8 100 1.1\n" + matl);
    ASSERT_EQ(Comp8_Read(in1.f, &v1), 0);
    EXPECT_EQ(v1.gamma_M0, 1.1);
    EXPECT_EQ(v1.normed, 1);
    EXPECT_EQ(v1.weld_throat, 0.0);
    Comp8_Rec r{};
    // Drops the blank, the one-digit version and the line end, and puts version 4 in their place
    // before an otherwise valid block.
    testutil::Input newer(" 4\n" + block.substr(3));
    EXPECT_EQ(Comp8_Read(newer.f, &r), 1);
}

TEST_F(Comp8_Test, InputEcho)
{
    c.weld_throat = 4.0;
    testutil::Doc_Capture doc;
    Comp8_Report_Input(&c, doc.stream(), 0);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "Träger:  Stegdicke t╬\\wb╬r = 8.0 mm,  ")) << text;
    EXPECT_TRUE(Contains(text, "Schweißnähte zwischen Blech und Trägersteg a╬\\w╬r = 4.0 mm\n")) << text;
    EXPECT_TRUE(Contains(
        text, "Materialsicherheitsbeiwert:  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25  (benutzerdefiniert)\n"))
        << text;
}

} // namespace

namespace {

TEST_F(Comp8_Test, EveryBlockVersion)
{
    const std::string matl = Written([&](FILE *f) { EXPECT_EQ(Matl_Write(f, &c.material), 0); });
    struct Version {
        int version;
        std::string tail;
        int normed, ignore;
        double a, gamma_M2;
    };
    // Version 2 adds the normed flag, version 3 the weld switch, the throat and gamma_M2. Older
    // blocks must give normed = 1 and leave the other three at 0, so gamma_M2 is 0 after reading
    // them and not a default such as 1.25.
    const Version versions[] = {
        {1, "", 1, 0, 0.0, 0.0},
        {2, " 0", 0, 0, 0.0, 0.0},
        {3, " 0 1 4.0 1.3", 0, 1, 4.0, 1.3},
    };
    for (const Version &v : versions) {
        SCOPED_TRACE(v.version);
        const Comp8_Rec r = komp_test::Read_Block(
            Comp8_Init, Comp8_Read,
            testutil::Joined({" ", std::to_string(v.version), "\n 8 100 1.1\n", matl, v.tail, "\n"}));
        EXPECT_EQ(r.web_thickness, 8.0);
        EXPECT_EQ(r.eff_width_tension, 100.0);
        EXPECT_EQ(r.gamma_M0, 1.1);
        EXPECT_EQ(r.normed, v.normed);
        EXPECT_EQ(r.ignore_welds, v.ignore);
        EXPECT_EQ(r.weld_throat, v.a);
        EXPECT_EQ(r.gamma_M2, v.gamma_M2);
    }
}

} // namespace
