// The T-stub in compression on concrete (EN 1993-1-8 6.2.5): bearing
// strength, spread widths, resistance, check, input errors and data block.
// Base plate unless a case says otherwise: S235 t = 20 (f_y = 235), b_p = 300,
// l_p = 300; column plate t_s = 10, b_s = 200; c1 = 50; beta_j = 2/3,
// A_c1/A_c0 = 1, f_ck = 20; alpha_cc = 0.85, gamma_c = 1.5, gamma_M0 = 1.0.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "nad/nadset.h"
#include "output/diagnose.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/tstubcomp.h"
#include "test_bolt_util.h"
#include "testutil.h"

namespace {

struct TstubComp : ::testing::Test {
    Matl_Gamma_Rec g = Bolt_Test_Gamma();
    Tstub_Comp_Rec r;
    NAD_EC2_Rec *ec2 = NAD_Get_EC2_Set();
    double saved_alpha = 0, saved_gamma = 0;
    void SetUp() override
    {
        Quorwin_Clear_Message_Log();
        Doc_End_Paragraph(nullptr);
        Doc_Set_Left_Indent(0.0);
        saved_alpha = ec2->alpha_cc;
        saved_gamma = ec2->gamma_c[0];
        ec2->alpha_cc = 0.85;
        ec2->gamma_c[0] = 1.5;
        Tstub_Comp_Init(&r);
        r.plate.t = 20;
        r.plate.b = 300;
        r.plate.l = 300;
        Matl_Set_From_Grade(&r.plate.material);
        r.t_s = 10;
        r.b_s = 200;
        r.c1 = 50;
        r.gamma = &g;
    }
    void TearDown() override
    {
        ec2->alpha_cc = saved_alpha;
        ec2->gamma_c[0] = saved_gamma;
    }
    // f_jd = beta_j alpha_cc f_ck / gamma_c sqrt(A_c1/A_c0) and c_max = t sqrt(f_y / (3 f_jd gamma_M0)).
    static double f_jd(double root) { return 2.0 / 3 * 0.85 * 20 / 1.5 * root; }
    static double c_max(double root) { return 20 * std::sqrt(235 / (3 * f_jd(root))); }
};

} // namespace

TEST_F(TstubComp, BasePlateResistance)
{
    // f_jd = 7.556 N/mm², c_max = 64.40 mm; c1 = 50 stays, c2 = 300 - 10 - 50
    // = 240 is limited to c_max, c3 = 0.5 (300 - 200) = 50 stays.
    // l_eff = 200 + 2 * 50 = 300, b_eff = 50 + 10 + 64.40; F_C,Rd = l_eff b_eff f_jd.
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Comp_Calc(&r, doc.f(), 2), 0);
    const double c = c_max(1);
    EXPECT_NEAR(r.c_max, c, 1e-9);
    EXPECT_DOUBLE_EQ(r.l_eff, 300.0);
    EXPECT_NEAR(r.b_eff, 60 + c, 1e-9);
    EXPECT_NEAR(r.F_C_Rd, 300 * (60 + c) * f_jd(1), 1e-6);
    const std::string t = doc.text();
    EXPECT_TRUE(Bolt_Contains(t, "Bemessungswert der zul. Betondruckfestigkeit f╬\\cd╬r = "
                                 "║╬\\c╬r╬/.╬rf╬\\ck╬r/└╬\\c╬r = 11.33 N/mm²,  "
                                 "║╬\\c╬r = 0.85,  └╬\\c╬r = 1.5\n"));
    EXPECT_TRUE(Bolt_Contains(t, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = 1.000 < 3\n"));
    EXPECT_TRUE(Bolt_Contains(t, "zul. Ausbreitungsmaß c╬\\max╬r = "
                                 "t╬\\p╬r╬/.╬r(f╬\\y╬r/(3╬/.╬rf╬\\jd╬r╬/.╬r└╬\\M0╬r)╬/1/2╬r = 64.4 mm,  "
                                 "f╬\\y╬r = 235.0 N/mm²\n"));
    EXPECT_TRUE(
        Bolt_Contains(t, "c╬\\1╬r = 50.0 mm  <  c╬\\max╬r  " + std::string(Doc_Get_Verdict_Ok()) + "\n"));
    EXPECT_TRUE(Bolt_Contains(
        t, "c╬\\2╬r = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r = 240.0 mm  >  c╬\\max╬r  ê  c╬\\2╬r = 64.4 mm\n"));
    EXPECT_TRUE(Bolt_Contains(t, "c╬\\3╬r = 0.5 ╬/.╬r (b╬\\p╬r - b╬\\s╬r) = 50.0 mm  <  c╬\\max╬r  "));
    EXPECT_TRUE(Bolt_Contains(
        t,
        "l╬\\eff╬r = b╬\\s╬r+2╬/.╬rc╬\\3╬r = 300.0 mm,  b╬\\eff╬r = c╬\\1╬r+t╬\\s╬r+c╬\\2╬r = 124.4 mm\n"));
    EXPECT_DOUBLE_EQ(Doc_Get_Left_Indent(), 0.0);

    // Silent at detail 0 but for the resistance line.
    Bolt_Doc d0;
    (void)Tstub_Comp_Calc(&r, d0.f(), 0);
    char line[120];
    std::snprintf(line, sizeof line, "Drucktragfähigkeit des T-Stummelflanschs F╬\\C,Rd╬r = %.2lf kN\n",
                  r.F_C_Rd * 1e-3);
    EXPECT_EQ(d0.text(), line);
}

TEST_F(TstubComp, LoadSpreadFactorIsLimitedTo3)
{
    // A_c1/A_c0 = 16: sqrt 16 = 4 is limited to 3; 9 gives 3 without the limit line.
    r.a_ratio = 16;
    Bolt_Doc doc;
    (void)Tstub_Comp_Calc(&r, doc.f(), 2);
    EXPECT_NEAR(r.c_max, c_max(3), 1e-9);
    EXPECT_TRUE(Bolt_Contains(
        doc.text(), "  mit (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = 4.000 > 3  ê  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = 3\n"));
    r.a_ratio = 9;
    Bolt_Doc d9;
    (void)Tstub_Comp_Calc(&r, d9.f(), 2);
    EXPECT_NEAR(r.c_max, c_max(3), 1e-9);
    EXPECT_FALSE(Bolt_Contains(d9.text(), "  mit (A"));
}

TEST_F(TstubComp, SpreadWidthLimitTolerance)
{
    // c1 = c_max + 0.001 stays, c_max + 0.002 is limited; b_s = b_p gives c3 = 0.
    r.b_s = 300;
    r.c1 = c_max(1) + 0.001;
    (void)Tstub_Comp_Calc(&r, nullptr, 0);
    EXPECT_NEAR(r.b_eff, r.c1 + 10 + std::min(300 - 10 - r.c1, c_max(1)), 1e-9);
    EXPECT_DOUBLE_EQ(r.l_eff, 300.0);
    r.c1 = c_max(1) + 0.002;
    (void)Tstub_Comp_Calc(&r, nullptr, 0);
    EXPECT_NEAR(r.b_eff, 2 * c_max(1) + 10, 1e-9);
}

TEST_F(TstubComp, CheckAndSummary)
{
    r.do_check = 1;
    r.print_summary = 1;
    (void)Tstub_Comp_Calc(&r, nullptr, 0);
    const double F_Rd = r.F_C_Rd;
    // U = 1.0005: stored as 1 and fulfilled; U = 1.002 fails.
    r.F_C_Ed = 1.0005 * F_Rd;
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Comp_Calc(&r, doc.f(), 1), 0);
    EXPECT_DOUBLE_EQ(r.U_max, 1.0);
    EXPECT_TRUE(
        Bolt_Contains(doc.text(), "Ausnutzung U = 1.000  ¾  1  " + std::string(Doc_Get_Verdict_Ok())));
    EXPECT_TRUE(Bolt_Contains(doc.text(), Doc_Get_Text_Proof_Done()));
    r.F_C_Ed = 1.002 * F_Rd;
    Bolt_Doc d2;
    EXPECT_EQ(Tstub_Comp_Calc(&r, d2.f(), 1), 1);
    EXPECT_EQ(r.result_flags, TSTUB_COMP_RESULT_FAILED);
    EXPECT_TRUE(Bolt_Contains(d2.text(), Doc_Get_Text_Capacity_Not_Ensured()));
    // U = 1.001 is not rounded and fails on its line too, not only in the summary.
    r.F_C_Ed = 1.001 * F_Rd;
    Bolt_Doc d4;
    EXPECT_EQ(Tstub_Comp_Calc(&r, d4.f(), 1), 1);
    EXPECT_TRUE(
        Bolt_Contains(d4.text(), "Ausnutzung U = 1.001  >  1  " + std::string(Doc_Get_Verdict_Not_Ok())));
    // No load: nothing checked, no utilisation line.
    r.F_C_Ed = 0;
    Bolt_Doc d3;
    EXPECT_EQ(Tstub_Comp_Calc(&r, d3.f(), 1), 0);
    EXPECT_FALSE(Bolt_Contains(d3.text(), "Ausnutzung"));
}

TEST_F(TstubComp, LoadThatIsNotANumberFails)
{
    r.do_check = 1;
    r.print_summary = 1;
    r.F_C_Ed = std::numeric_limits<double>::quiet_NaN();
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Comp_Calc(&r, doc.f(), 1), 1);
    EXPECT_EQ(r.result_flags, TSTUB_COMP_RESULT_FAILED);
    EXPECT_TRUE(Bolt_Contains(doc.text(), "  1  " + std::string(Doc_Get_Verdict_Not_Ok()) + "\n"));
    EXPECT_TRUE(Bolt_Contains(doc.text(), Doc_Get_Text_Capacity_Not_Ensured()));
}

TEST_F(TstubComp, InputErrors)
{
    // f_ck = 4.9: an input error with its box.
    r.f_ck = 4.9;
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Comp_Calc(&r, doc.f(), 1), 1);
    EXPECT_EQ(r.U_max, -1.0);
    EXPECT_TRUE(Bolt_Contains(doc.text(), "Betonfestigkeit f╬\\ck╬r < 5 N/mm²\n"));
    const auto boxes = Bolt_Take_Boxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "Betonfestigkeit fck < 5 N/mm²");
    // The check without boxes ends with the error line.
    Bolt_Doc dc;
    EXPECT_EQ(Tstub_Comp_Check(&r, dc.f(), 0, 0), 1);
    EXPECT_TRUE(Bolt_Contains(dc.text(),
                              "Fehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden"));
    EXPECT_TRUE(Bolt_Take_Boxes().empty());
    r.f_ck = 20;

    // gamma_c of the annex not usable: no division by zero, an input error.
    ec2->gamma_c[0] = 0;
    Bolt_Doc dg;
    EXPECT_EQ(Tstub_Comp_Calc(&r, dg.f(), 1), 1);
    EXPECT_EQ(r.U_max, -1.0);
    EXPECT_EQ(r.c_max, 0.0);
    EXPECT_TRUE(Bolt_Contains(dg.text(), "f╬\\cd╬r nicht ermittelbar"));
    ec2->gamma_c[0] = 1.5;

    // Geometry: the column plate wider than the base plate.
    r.b_s = 310;
    Bolt_Doc db;
    EXPECT_EQ(Tstub_Comp_Check(&r, db.f(), 0, 0), 1);
    EXPECT_TRUE(Bolt_Contains(db.text(), "Breite des Stützenblechs > Breite der Fußplatte\n"));
    // The same refusal silently: filed as an input error, and its box says
    // what the line says.
    Bolt_Take_Boxes();
    Diag_List sink;
    {
        Diag_Scope scope(&sink);
        EXPECT_EQ(Tstub_Comp_Check(&r, nullptr, 1, 0), 1);
    }
    ASSERT_EQ(sink.records.size(), 1u);
    EXPECT_EQ(sink.records[0].kind, DIAG_INPUT_ERROR);
    EXPECT_EQ(sink.records[0].text, "Breite des Stützenblechs > Breite der Fußplatte");
    const auto width_boxes = Bolt_Take_Boxes();
    ASSERT_EQ(width_boxes.size(), 1u);
    EXPECT_EQ(width_boxes[0], "Breite des Stützenblechs > Breite der Fußplatte");
    r.b_s = 200;
    EXPECT_EQ(Tstub_Comp_Check(&r, nullptr, 0, 0), 0);

    // A value that is not a number fails its limit as one below it would:
    // never a check that passes on it.
    for (double Tstub_Comp_Rec::*field :
         {&Tstub_Comp_Rec::f_ck, &Tstub_Comp_Rec::b_s, &Tstub_Comp_Rec::c1, &Tstub_Comp_Rec::t_s}) {
        const double kept = r.*field;
        r.*field = std::numeric_limits<double>::quiet_NaN();
        Bolt_Doc dn;
        EXPECT_EQ(Tstub_Comp_Check(&r, dn.f(), 0, 0), 1);
        Bolt_Take_Boxes();
        r.*field = kept;
    }
    r.c2 = 60;
    r.c1 = std::numeric_limits<double>::quiet_NaN();
    Bolt_Doc dc2;
    EXPECT_EQ(Tstub_Comp_Check(&r, dc2.f(), 0, 0), 1);
    Bolt_Take_Boxes();
}

TEST_F(TstubComp, FlangeGeometryAndOwnerLink)
{
    Tstub_Comp_Owner_Rec owner{};
    owner.gamma = g;
    owner.owner_int = 3;
    owner.do_check = 1;
    Tstub_Comp_Init(&owner.tstub);
    owner.tstub.plate = r.plate;
    owner.tstub.c1 = 40;
    owner.tstub.c2 = 45;
    owner.tstub.t_s = 12;
    Tstub_Comp_Link_Owner(&owner);
    EXPECT_EQ(owner.tstub.gamma, &owner.gamma);
    EXPECT_EQ(owner.tstub.do_check, 1);
    EXPECT_EQ(owner.tstub.print_summary, 1);
    EXPECT_DOUBLE_EQ(owner.tstub.l_eff, 300.0);
    EXPECT_DOUBLE_EQ(owner.tstub.b_eff, 97.0);
    // Flange: c2 = 45 as given; b_s = 0, so c3 = 150 is limited to c_max.
    Bolt_Doc doc;
    (void)Tstub_Comp_Calc(&owner.tstub, doc.f(), 2);
    EXPECT_NEAR(owner.tstub.b_eff, 40 + 12 + 45, 1e-9);
    EXPECT_NEAR(owner.tstub.l_eff, 2 * c_max(1), 1e-9);
    EXPECT_TRUE(Bolt_Contains(doc.text(), "c╬\\max╬r = t╬\\f╬r╬/.╬r"));
}

TEST_F(TstubComp, DataBlock)
{
    r.F_C_Ed = 250000;
    FILE *f = std::tmpfile();
    ASSERT_EQ(Tstub_Comp_Write(f, &r), 0);
    const std::string s = testutil::Stream_Text(f);
    std::fclose(f);
    EXPECT_EQ(s.substr(0, 3), " 1\n");
    EXPECT_TRUE(Bolt_Contains(
        s, " 0.666667 1.000000 20.000000 250000.000000 50.000000 0.000000 10.000000 200.000000\n"));
    Tstub_Comp_Rec b;
    Tstub_Comp_Init(&b);
    FILE *in = testutil::Text_Stream(s);
    EXPECT_EQ(Tstub_Comp_Read(in, &b), 0);
    std::fclose(in);
    EXPECT_DOUBLE_EQ(b.b_s, 200.0);
    EXPECT_DOUBLE_EQ(b.F_C_Ed, 250000.0);
    EXPECT_DOUBLE_EQ(b.plate.l, 300.0);

    // Version 0: b_s is the plate width and l_p = t_s + c1 + c2.
    std::string v0 = " 0" + s.substr(2);
    v0 = v0.substr(0, v0.rfind(" 200.000000\n")) + "\n";
    in = testutil::Text_Stream(v0);
    Tstub_Comp_Init(&b);
    EXPECT_EQ(Tstub_Comp_Read(in, &b), 0);
    std::fclose(in);
    EXPECT_DOUBLE_EQ(b.b_s, 300.0);
    EXPECT_DOUBLE_EQ(b.plate.l, 10 + 50 + 0.0);
    EXPECT_EQ(Tstub_Comp_Write(nullptr, &r), 1);
}
