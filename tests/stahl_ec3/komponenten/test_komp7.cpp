// Component 7 (beam flange and web in compression), checked against hand
// calculations to EN 1993-1-8 6.2.6.7 on an IPE400 in S235 (h = 400 mm,
// t_f = 13.5 mm, b = 180 mm, W_pl,y = 1307 cm³, W_el,y = 1156 cm³,
// A_vz = 42.69 cm², f_y = 235 N/mm², gamma_M0 = 1.0):
//   M_c,Rd = W_pl f_y / gamma_M0 = 1307e3 * 235 = 307.1 kNm
//   F_c,fb,Rd = M_c,Rd / (h - t_fb) = 307.1 kNm / 386.5 mm = 794.7 kN
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "komp_test_util.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectfile.h"

namespace {

using komp_test::Comp_Holder;
using komp_test::Written;
using testutil::Contains;

// Checks the resistance of a beam flange and web in compression, from the input to the report. The
// fixture fills one record by hand with an IPE400; a test changes some of its fields and as a rule
// calls Comp7_Check and then Comp7_Calc, which leaves F_c_fb_Rd in the same record. The record
// holds N and mm, while the captured German text shows kN and cm. Other tests read and write the
// stored block in its versions and set load cases against the resistance. LEVER is the lever arm
// of 386.5 mm by which the expected forces divide.
const double LEVER = 400.0 - 13.5; // h - t_fb, mm

class Comp7_Test : public ::testing::Test {
protected:
    // The holder must stay declared before c: members are initialised in the order of declaration,
    // and c is bound to a part of h.
    Comp_Holder h;
    Comp7_Rec &c = h.rec.comp7;
    void SetUp() override
    {
        Comp_Reset(&h.rec, 7);
        c.normed = 0;
        c.gamma_M0 = 1.0;
        c.gamma_M2 = 1.25;
        c.section_class = 1;
        c.h = 400.0;
        c.t_f = 13.5;
        // The modulus is given directly and has to suit section_class: a test that goes to class 3
        // must put in the elastic modulus itself.
        c.W = 1307e3;
        c.A_v = 4269.0;
        c.l_eff = 180.0;
        Matl_Set_From_Grade(&c.material);
    }
};

TEST_F(Comp7_Test, RolledProfileFromTheLibrary)
{
    c.profile_flag = 1;
    ASSERT_EQ(Xsect_Set_Library_Profile(&c.profile, "IPE400"), 0);
    // The profile carries a material of its own, so completing c.material in SetUp does not cover
    // it.
    Matl_Set_From_Grade(&c.profile.matl);
    // With profile_flag set, Check takes the section values from the profile and writes them to c,
    // so it has to run before Calc.
    ASSERT_EQ(Comp7_Check(&c, nullptr, 0, 0), 0);
    EXPECT_NEAR(c.h, 400.0, 1e-4);
    EXPECT_NEAR(c.t_f, 13.5, 1e-4);
    EXPECT_NEAR(c.l_eff, 180.0, 1e-4); // the weld length is the flange width
    EXPECT_NEAR(c.W, 1307e3, 0.005 * 1307e3);
    ASSERT_EQ(Comp7_Calc(&c, nullptr, 0), 0);
    // 1307e3 * 235 / 386.5 = 794 700 N (the table's W_pl within 0.5 %).
    EXPECT_NEAR(c.F_c_fb_Rd, 1307e3 * 235.0 / LEVER, 0.005 * 794.7e3);
}

TEST_F(Comp7_Test, ResistanceByClassAndShear)
{
    const double V_pl = 4269.0 * 235.0 / std::sqrt(3.0); // A_v f_y / (sqrt 3 gamma_M0) = 579.2 kN
    struct Case {
        const char *what;
        int cls;
        double W, V_Ed, expected;
    };
    const Case cases[] = {
        {"class 1: W_pl f_y / (h - t_f) = 794.7 kN", 1, 1307e3, 0.0, 1307e3 * 235.0 / LEVER},
        {"class 2 as class 1", 2, 1307e3, 0.0, 1307e3 * 235.0 / LEVER},
        {"class 3: W_el,min = 1156 cm³: 702.9 kN", 3, 1156e3, 0.0, 1156e3 * 235.0 / LEVER},
        {"V_Ed = V_pl,Rd / 2 leaves f_y", 1, 1307e3, 0.5 * V_pl, 1307e3 * 235.0 / LEVER},
        // f = 2 V_Ed / V_pl,Rd = 1.5, rho = (f - 1)² = 0.25, f_y* = 0.75 * 235 = 176.25: 596.0 kN.
        {"V_Ed = 0.75 V_pl,Rd: f_y* = 0.75 f_y", 1, 1307e3, 0.75 * V_pl, 1307e3 * 176.25 / LEVER},
        {"a negative shear force counts by its value", 1, 1307e3, -0.75 * V_pl, 1307e3 * 176.25 / LEVER},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // The cases share one record without a reset between them, so each case sets all three
        // inputs; otherwise the shear force of one row would act in the next.
        c.section_class = k.cls;
        c.W = k.W;
        c.V_Ed = k.V_Ed;
        ASSERT_EQ(Comp7_Check(&c, nullptr, 0, 0), 0);
        ASSERT_EQ(Comp7_Calc(&c, nullptr, 1), 0);
        EXPECT_NEAR(c.F_c_fb_Rd, k.expected, 1e-6 * k.expected);
        // V_pl_Rd is filled only where a shear force acts. Without one it stays 0, although A_v is
        // given.
        EXPECT_NEAR(c.V_pl_Rd, k.V_Ed != 0.0 ? V_pl : 0.0, 1e-6);
    }
}

TEST_F(Comp7_Test, ShearAboveThePlasticResistanceLeavesNothing)
{
    // V_Ed = 1.2 V_pl,Rd: f = 2.4, rho = 1.96, f_y* < 0.
    c.V_Ed = 1.2 * 4269.0 * 235.0 / std::sqrt(3.0);
    // Check accepts the overload, since the input itself is valid; it is Calc that reports the
    // failure.
    ASSERT_EQ(Comp7_Check(&c, nullptr, 0, 0), 0);
    testutil::Doc_Capture doc;
    EXPECT_EQ(Comp7_Calc(&c, doc.stream(), 2), 1);
    // The reduction factor is 1 - 1.96 = -0.96, which would give about -763 kN. The result has to
    // be exactly 0 and not this negative force.
    EXPECT_EQ(c.F_c_fb_Rd, 0.0);
    EXPECT_TRUE(Contains(doc.text(), " ¾ 0 " + std::string(Doc_Get_Mark_Red()))) << doc.text();
    // A shear force without a shear area cannot be computed.
    c.A_v = 0.0;
    // V_Ed still has its value from above, so this is the case of a force without an area, and
    // here Check already refuses it.
    EXPECT_EQ(Comp7_Check(&c, nullptr, 0, 0), 1);
}

TEST_F(Comp7_Test, ClassOutsideOneToFour)
{
    c.section_class = 5;
    EXPECT_EQ(Comp7_Check(&c, nullptr, 0, 0), 1);
    // Called without the check, the moment resistance is 0.
    testutil::Doc_Capture doc;
    // Calc has to cope with the class that Check has just refused: it returns 1 and writes a
    // resistance of 0, with the violet mark instead of the red one used for too much shear.
    EXPECT_EQ(Comp7_Calc(&c, doc.stream(), 1), 1);
    EXPECT_TRUE(Contains(doc.text(), "╬HWiderstand = 0 " + std::string(Doc_Get_Mark_Violet()))) << doc.text();
}

TEST_F(Comp7_Test, FlangeWelds)
{
    // f1w,d = f_u / (beta_w gamma_M2) = 360 / (0.8 * 1.25) = 360 N/mm²;
    // F_c,f,w,Rd = sqrt 2 f1w,d a_f l_eff: a_f = 4: 366.56 kN governs; a_f = 10: 916.4 kN does not.
    c.weld_flag = 1;
    c.a_f = 4.0;
    ASSERT_EQ(Comp7_Check(&c, nullptr, 0, 0), 0);
    testutil::Doc_Capture doc;
    ASSERT_EQ(Comp7_Calc(&c, doc.stream(), 2), 0);
    // The smaller of flange and weld resistance counts: sqrt 2 * 360 * 4 * 180 = 366 564 N against
    // 794 680 N for the flange.
    EXPECT_NEAR(c.F_c_fb_Rd, std::sqrt(2.0) * 360.0 * 4.0 * 180.0, 1e-6);
    EXPECT_TRUE(Contains(doc.text(),
                         "Gesamttragfähigkeit des Flanschs:  F╬\\c,f,Rd╬r = F╬\\c,f,w,Rd╬r = 366.56 kN\n"))
        << doc.text();
    // Only the throat changes, and Calc runs again without a new Check, so it must work out the
    // weld resistance afresh and not keep the 366.56 kN of the first run.
    c.a_f = 10.0;
    testutil::Doc_Capture doc2;
    ASSERT_EQ(Comp7_Calc(&c, doc2.stream(), 1), 0);
    EXPECT_NEAR(c.F_c_fb_Rd, 1307e3 * 235.0 / LEVER, 1e-6);
    EXPECT_TRUE(Contains(doc2.text(), " = 916.41 kN  (‗ 794.68 kN, nicht maßgebend)\n")) << doc2.text();
}

TEST_F(Comp7_Test, CalculationLines)
{
    testutil::Doc_Capture doc;
    // Calc runs here straight on the values from SetUp. No profile is used, so nothing has to be
    // derived by Check first.
    ASSERT_EQ(Comp7_Calc(&c, doc.stream(), 2), 0);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "╬HBeanspruchung für Querschnittsklasse 1\n")) << t;
    EXPECT_TRUE(Contains(
        t, "Tragfähigkeit M╬\\c,Rd╬r = M╬\\pl,Rd╬r = (W╬\\pl╬r╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 307.14 kNm,  "
           "W╬\\pl╬r = 1307.00 cm·\n"))
        << t;
    EXPECT_TRUE(Contains(t, "╬HTragfähigkeit eines Flanschs (und Stegs) mit Druck\n")) << t;
    EXPECT_TRUE(
        Contains(t, "F╬\\c,f,Rd╬r = M╬\\c,Rd╬r / (h - t╬\\f╬r) = 794.68 kN,  (h - t╬\\f╬r) = 386.5 mm\n"))
        << t;
    // The indent is state of the document module, not of one stream, so Calc must set it back or
    // the text written after it would be shifted.
    EXPECT_DOUBLE_EQ(Doc_Get_Left_Indent(), 0.0);
    // Without a document the same resistance.
    const double with_doc = c.F_c_fb_Rd;
    ASSERT_EQ(Comp7_Calc(&c, nullptr, 2), 0);
    EXPECT_EQ(c.F_c_fb_Rd, with_doc);
}

TEST_F(Comp7_Test, DeepProfileCountsAFifthOfItsWeb)
{
    // HEB650 (h = 650 mm > 600 mm): the moduli with t_w' = 0.2 * 16 = 3.2 mm;
    // W_pl,y of the table (7320 cm³) drops by at least the web's share
    // 0.8 t_w (h - 2 t_f)² / 4 = 0.8 * 16 * 588² / 4 = 1106 cm³.
    c.profile_flag = 1;
    ASSERT_EQ(Xsect_Set_Library_Profile(&c.profile, "HE650B"), 0);
    Matl_Set_From_Grade(&c.profile.matl);
    testutil::Doc_Capture doc;
    ASSERT_EQ(Comp7_Check(&c, doc.stream(), 1, 0), 0);
    // The upper bound is 7320 - 1106 = 6214 cm³ plus 1 cm³ for rounding. With the full web W would
    // stay near 7320 cm³ and fail here; the lower bound below is only a coarse one.
    EXPECT_LT(c.W, (7320.0 - 1106.0) * 1e3 + 1e3);
    EXPECT_GT(c.W, 5000e3);
    EXPECT_NEAR(c.profile.t_w, 16.0, 1e-4); // the stored profile keeps its web
    EXPECT_TRUE(Contains(doc.text(), "Höhe des Trägers h╬\\b╬r = 650.0 mm > 600 mm  ê  Annahme: "
                                     "t'╬\\w,v╬r = 0.2╬/.╬rt╬\\w,v╬r = 3.20 mm (für W╬\\el╬r, W╬\\pl╬r)\n"))
        << doc.text();
}

TEST_F(Comp7_Test, BlockVersionsAndEcho)
{
    const std::string matl = Written([&](FILE *f) { EXPECT_EQ(Matl_Write(f, &c.material), 0); });
    Xsect_Rec profile{};
    Xsect_Init(&profile);
    const std::string xsect = Written([&](FILE *f) { EXPECT_EQ(Xsect_Write(f, &profile), 0); });
    // The part common to all versions: class 2, V_Ed, gamma_M0 and W on the way to h, t_f and A_v,
    // then the material. The material text comes from its own writer, so the test does not depend
    // on that format.
    const std::string head = " 2\n 1000 1.1 1307000 0 400 13.5 4269\n" + matl;
    struct Version {
        int version;
        std::string tail;
        int normed, weld;
        double a_f;
    };
    // Each version only appends to the one before: 2 adds the normed flag, 3 a further number and
    // the profile, 4 the weld values. What an old block lacks must come out as normed = 1, no weld
    // and a_f = 0.
    const Version versions[] = {
        {1, "", 1, 0, 0.0},
        {2, " 0", 0, 0, 0.0},
        {3, " 0 0\n" + xsect, 0, 0, 0.0},
        {4, " 0 0\n" + xsect + " 1 5 1.25 180\n", 0, 1, 5.0},
    };
    for (const Version &v : versions) {
        SCOPED_TRACE(v.version);
        // Comp7_Init is passed along with the reader because fields that an old block does not
        // hold need defined values.
        const Comp7_Rec r = komp_test::Read_Block(
            Comp7_Init, Comp7_Read,
            testutil::Joined({" ", std::to_string(v.version), "\n", head, v.tail, "\n"}));
        EXPECT_EQ(r.section_class, 2);
        EXPECT_EQ(r.V_Ed, 1000.0);
        EXPECT_EQ(r.gamma_M0, 1.1);
        EXPECT_EQ(r.W, 1307000.0);
        EXPECT_EQ(r.h, 400.0);
        EXPECT_EQ(r.t_f, 13.5);
        EXPECT_EQ(r.A_v, 4269.0);
        EXPECT_EQ(r.normed, v.normed);
        EXPECT_EQ(r.weld_flag, v.weld);
        EXPECT_EQ(r.a_f, v.a_f);
    }
    // The whole block as written reads back to the same block; a newer one is refused.
    c.weld_flag = 1;
    c.a_f = 5.0;
    const std::string block = Written([&](FILE *f) { EXPECT_EQ(Comp7_Write(f, &c), 0); });
    const Comp7_Rec back = komp_test::Read_Block(Comp7_Init, Comp7_Read, block);
    EXPECT_EQ(back.W, c.W);
    EXPECT_EQ(back.A_v, c.A_v);
    EXPECT_EQ(back.l_eff, c.l_eff);
    EXPECT_EQ(back.a_f, 5.0);
    EXPECT_EQ(back.gamma_M2, 1.25);
    EXPECT_EQ(back.normed, 0);
    Comp7_Rec r{};
    // The first three characters are the blank, the one-digit version and the line end. They are
    // replaced by version 5, while the rest remains a valid block, so only the version can cause
    // the refusal.
    testutil::Input newer(" 5\n" + block.substr(3));
    EXPECT_EQ(Comp7_Read(newer.f, &r), 1);

    // Set after the block has been written, so it concerns the echo alone: 20000 N must appear as
    // 20.00 kN.
    c.V_Ed = 20000.0;
    testutil::Doc_Capture doc;
    Comp7_Report_Input(&c, doc.stream(), 0);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "Träger / Stütze:\n")) << t;
    EXPECT_TRUE(Contains(
        t, "Profilhöhe h = 400.0 mm,  Flanschdicke t╬\\f╬r = 13.5 mm,  -breite b╬\\f╬r = 180.0 mm,  "))
        << t;
    EXPECT_TRUE(Contains(t, "Querschnittsklasse 1 ╬S(plastische Momententragfähigkeit, plastische "
                            "Rotationskapazität)\n"))
        << t;
    EXPECT_TRUE(Contains(t, "plastisches Widerstandsmoment W╬\\pl╬r = 1307.000 cm·\n")) << t;
    EXPECT_TRUE(Contains(t, "Momenten-Querkraft-Interaktion:  Querkraft V╬\\Ed╬r = 20.00 kN,  Schubfläche "
                            "A╬\\v╬r = 4269.0 mm²\n"))
        << t;
    EXPECT_TRUE(Contains(t, "Schweißnähte:  Nahtdicke a╬\\f╬r = 5.0 mm\n")) << t;
    EXPECT_TRUE(
        Contains(t, "Materialsicherheitsbeiwert:  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25  (benutzerdefiniert)\n"))
        << t;
}

TEST_F(Comp7_Test, VerificationAgainstTheFlangeResistance)
{
    h.rec.state = 1;
    // The first number of a load case is the force on this component, with compression positive.
    // The second case therefore pulls on the flange, for which the component offers no resistance.
    h.set_loads({{500000.0, 0.0, 0.0}, {-10000.0, 0.0, 0.0}});
    ASSERT_EQ(Comp_Check_And_Calc(&h.rec, 7, nullptr, 1), 0);
    testutil::Doc_Capture doc;
    Comp_Report_Verification(&h.rec, 7, doc.stream(), 1);
    const std::string t = doc.text();
    // 500 / 794.68 = 0.629.
    EXPECT_TRUE(Contains(t, "╬tF╬\\Ed╬r = 500.0 kN  <  F╬\\Rd╬r = 794.7 kN  ê  U = 0.629")) << t;
    EXPECT_TRUE(Contains(t, "╬tF╬\\Ed╬r = -10.0 kN < 0  ")) << t;
    // -1 marks a case that is not verified; it is not the ratio -10 / 794.7 = -0.013. One such
    // case is enough for the closing statement that the capacity is not ensured.
    EXPECT_EQ(h.u(1), -1.0);
    EXPECT_TRUE(Contains(t, Doc_Get_Text_Capacity_Not_Ensured())) << t;
}

} // namespace
