// Stress check of member sections on their thin-walled check model, against
// hand calculations: σ = N/A ± M/W and τ = V·S/(I·t) of the plate model (the
// plates of the profile without root fillets, EN 1993-1-1 6.2.1(5) with
// σ_v = √(σ² + 3τ²) ≤ f_y/γ_M0), and the c/t classes of EN 1993-1-1 Table 5.2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "output/nachweis.h"
#include "output/olimark.h"
#include "quorextr/checkmodel/qsmodel.h"
#include "quorextr/grades/stguete.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectctchk.h"
#include "stahl_ec3/sections/xsectelast.h"
#include "stahl_ec3/sections/xsectmodel.h"
#include "stahl_ec3/sections/xsectplast.h"
#include "testutil.h"
#include "xsect_test_util.h"

namespace {

Xsect_Rec library(const char *name, double f_y = 235)
{
    Xsect_Rec s;
    Xsect_Init(&s);
    EXPECT_EQ(0, Xsect_Set_Library_Profile(&s, name));
    EXPECT_EQ(0, Xsect_Complete(&s, nullptr, 0, ""));
    EXPECT_EQ(f_y, s.matl.f_y);
    return s;
}

struct Result {
    unsigned flags;
    double U_max, U_sigma, U_ct, s_max, s_min, tau, s_v, M_pl;
};

// Forces in kN and kNm, tension positive.
Result check(const Xsect_Rec &s, int method, double N, double M_y, double M_z, double V_y, double V_z,
             FILE *doc = nullptr, int detail = 2)
{
    Result r{};
    const Xsect_Forces_Rec f{
        .N = N * 1e3, .M_y = M_y * 1e6, .M_z = M_z * 1e6, .V_y = V_y * 1e3, .V_z = V_z * 1e3};
    r.flags = Xsect_Check_Elastic(&s, 1.0, 1, 0, 1, method, f, &r.U_max, &r.U_sigma, &r.U_ct, &r.s_max,
                                  &r.s_min, &r.tau, &r.s_v, &r.M_pl, doc, detail);
    return r;
}

} // namespace

// IPE 300 (h 300, b 150, t_w 7.1, t_f 10.7), S235, γ_M0 = 1.0, plates without fillets:
//   A = 2·150·10.7 + 278.6·7.1 = 5188.06 mm²
//   I_y = (150·300³ − 142.9·278.6³)/12 = 79.9847e6 mm⁴, W_y = I_y/150 = 533 231 mm³
// N = 200 kN, M_y = 50 kNm, V_z = 100 kN:
//   σ = 38.550 ± 93.767 → 132.317 / −55.217 N/mm²
//   web centre: S = 150·10.7·144.65 + 7.1·139.3²/2 = 301 047 mm³,
//   τ = 100 000·301 047/(79.9847e6·7.1) = 53.01 N/mm²
TEST(XsectStress, RolledISectionUnderNormalForceBendingAndShear)
{
    Xsect_Rec s = library("IPE300");
    testutil::Doc_Stream doc;
    Result r = check(s, 0, 200, 50, 0, 0, 100, doc.f, 2);
    EXPECT_EQ(XSECT_CHECK_DONE, r.flags & (XSECT_CHECK_DONE | XSECT_CHECK_NOT_VERIFIABLE));
    EXPECT_NEAR(132.317, r.s_max, 0.01);
    EXPECT_NEAR(-55.217, r.s_min, 0.01);
    EXPECT_NEAR(53.01, r.tau, 0.3);
    // The comparison stress governs somewhere between the web centre and the
    // flange: at least √(38.55² + 3·53.01²) = 99.6, at most √(132.32² + 3·53.01²) = 161.1.
    EXPECT_GT(r.s_v, 99.6);
    EXPECT_LT(r.s_v, 161.1);
    EXPECT_NEAR(r.s_v / 235.0, r.U_sigma, 0.0005);
    EXPECT_GE(r.U_max, r.U_sigma);
    const std::string text = doc.text();
    EXPECT_TRUE(testutil::Contains(text,
                                   "elastischer Spannungsnachweis für  N = 200.00 kN, M╬\\y╬r = 50.00 kNm, "
                                   "V╬\\z╬r = 100.00 kN\n"))
        << text;
    EXPECT_TRUE(testutil::Contains(text, "max ╠╬\\x╬r ╬tbei y = 75.0 mm, z = 150.0 mm: ╬t╠╬\\x╬r = 132.3"))
        << text;
    EXPECT_TRUE(testutil::Contains(text, "zul. Vergleichsspannung: ╠╬\\v,Rd╬r = 235.0 N/mm²\n")) << text;
    EXPECT_TRUE(testutil::Contains(text, "c/t-Verhältnis bzgl. Q-Klasse 3:\n")) << text;

    // Twice the force: σ_v above f_y fails the check.
    r = check(s, 0, 400, 100, 0, 0, 200);
    EXPECT_GT(r.U_sigma, 1.0);
    EXPECT_FALSE(Nachweis_U_Ok(r.U_max));
}

// HEB 300 (300, 300, 11, 19) and a welded box 300 × 200 (webs 10, flanges 15), S235.
TEST(XsectStress, WideFlangeAndBoxSections)
{
    // HEB 300: A = 2·300·19 + 262·11 = 14 282 mm²,
    //   I_z = 2·19·300³/12 + 262·11³/12 = 85.529e6 mm⁴, W_z = I_z/150 = 570 194 mm³.
    // N = −300 kN, M_z = 40 kNm: σ = −21.005 ± 70.152 → 49.147 / −91.157 N/mm².
    // V_y = 50 kN in the flanges: S = 19·150·75 = 213 750 mm³,
    //   τ = 50 000·213 750/(85.529e6·19) = 6.577 N/mm².
    Xsect_Rec heb = library("HE300B");
    Result r = check(heb, 0, -300, 0, 40, 50, 0);
    EXPECT_EQ(XSECT_CHECK_DONE, r.flags & (XSECT_CHECK_DONE | XSECT_CHECK_NOT_VERIFIABLE));
    EXPECT_NEAR(49.147, r.s_max, 0.01);
    EXPECT_NEAR(-91.157, r.s_min, 0.01);
    EXPECT_NEAR(6.577, r.tau, 0.03);
    EXPECT_NEAR(91.157 / 235.0, r.U_sigma, 0.001);

    // Box: A = 2·200·15 + 2·270·10 = 11 400 mm², I_y = (200·300³ − 180·270³)/12 = 154.755e6 mm⁴,
    //   W_y = 1.03170e6 mm³. M_y = 100 kNm: σ = ±96.93 N/mm².
    //   V_z = 200 kN at the neutral axis, two webs: S = 200·15·142.5 + 2·10·135²/2 = 609 750 mm³,
    //   τ = 200 000·609 750/(154.755e6·2·10) = 39.40 N/mm².
    Xsect_Rec box = xsect_test::Param(XSECT_RHS, 300, 10, 200, 15, 200, 15, 0);
    ASSERT_EQ(0, Xsect_Complete(&box, nullptr, 0, ""));
    ASSERT_NEAR(11400, box.A, 1e-6);
    r = check(box, 0, 0, 100, 0, 0, 200);
    EXPECT_EQ(XSECT_CHECK_DONE, r.flags & (XSECT_CHECK_DONE | XSECT_CHECK_NOT_VERIFIABLE));
    EXPECT_NEAR(96.93, r.s_max, 0.01);
    EXPECT_NEAR(-96.93, r.s_min, 0.01);
    EXPECT_NEAR(39.40, r.tau, 0.2);
    // Internal parts in pure bending: the webs (270/10 = 27 against 124) and
    // the compressed flange (180/15 = 12 against 42): U_ct below 0.3.
    EXPECT_GT(r.U_ct, 0.0);
    EXPECT_LT(r.U_ct, 0.3);
}

// The roads that do not verify: a section without shape, a grade whose table
// strength differs from the material's, forces that are all zero.
TEST(XsectStress, SectionsThatAreNotVerified)
{
    Xsect_Rec none = xsect_test::Param(XSECT_DEFAULT, 300, 10);
    EXPECT_EQ(0u, check(none, 0, 100, 0, 0, 0, 0).flags);
    EXPECT_EQ(nullptr, Xsect_Build_Check_Model(&none, 1));

    // The table gives 235 N/mm² for t ≤ 40 mm; a material claiming 300 is not checked.
    Xsect_Rec s = library("IPE300");
    s.matl.f_y = 300;
    EXPECT_EQ((unsigned)XSECT_CHECK_GRADE_UNUSABLE, check(s, 0, 100, 0, 0, 0, 0).flags);

    Xsect_Rec imported = xsect_test::Param(XSECT_I, 300, 10, 200, 15, 200, 15);
    imported.source = XSECT_SOURCE_IMPORTED;
    EXPECT_EQ(nullptr, Xsect_Build_Check_Model(&imported, 1));
}

// Grade keys of the shared tables: EC3 grades by their library code with the
// EN block selector, user-defined materials as the user grade "frei".
TEST(XsectStress, GradeKeys)
{
    Matl_Rec m;
    Matl_Init(&m);
    Matl_Set_From_Grade(&m);
    m.kind = 0;
    m.grade = 0;
    EXPECT_EQ((Grade_Get_Library_Code(0) & 0xFFFF) | 0x10000, Xsect_Get_Grade_Key(&m));
    m.kind = 2;
    EXPECT_EQ(-1, Xsect_Get_Grade_Key(&m));

    // A user-defined material of the EC3 list: its strengths come back through the user grade.
    Xsect_Rec box = xsect_test::Param(XSECT_RHS, 300, 10, 200, 15, 200, 15, 0);
    ASSERT_EQ(0, Xsect_Complete(&box, nullptr, 0, ""));
    box.matl.user_values = 1;
    box.matl.f_y = 300;
    ASSERT_NE(nullptr, Xsect_Build_Check_Model(&box, 1));
    const int key = Xsect_Get_Grade_Key(&box.matl);
    EXPECT_EQ(0x18000 | 101, key);
    EXPECT_EQ(300.0, Grade_Steel_Get_Fy(key, 15));
    EXPECT_STREQ("frei", Grade_Steel_Get_Name(key));
    // σ = 96.93 N/mm² now against 300: the user grade carries the check.
    Result r = check(box, 0, 0, 100, 0, 0, 0);
    EXPECT_EQ(XSECT_CHECK_DONE, r.flags & (XSECT_CHECK_DONE | XSECT_CHECK_NOT_VERIFIABLE));
    EXPECT_NEAR(96.93 / 300.0, r.U_sigma, 0.001);
}

// Classes by c/t of IPE 300 in S235 (EN 1993-1-1 Table 5.2, ε = 1):
//   flange c/t = (150/2 − 7.1/2 − 15)/10.7 = 5.276, web c/t = (300 − 2·10.7 − 2·15)/7.1 = 35.01
//   compression: web 33 < 35.01 ≤ 38 → class 2: U(class 2) = 35.01/38 = 0.921, U(class 3) = 35.01/42 = 0.834
//   bending M_y: web (α = 0.5) 35.01 ≤ 72, flange 5.276 ≤ 9 → class 1; U(class 2) = 5.276/10 = 0.528
TEST(XsectStress, ClassOfRolledIByCt)
{
    Xsect_Rec s = library("IPE300");
    struct Case {
        const char *name;
        int method;
        double N, M_y, U; // kN, kNm
        const char *class_text;
    } cases[] = {
        {"N plastic", 1, -500, 0, 35.01 / 38, "Querschnitt in Klasse 2"},
        {"N elastic", 0, -500, 0, 35.01 / 42, "Querschnitt in Klasse 2"},
        {"M plastic", 1, 0, 100, 5.276 / 10, "Querschnitt in Klasse 1"},
    };
    for (const Case &c : cases) {
        testutil::Doc_Stream doc;
        double U = -1;
        EXPECT_EQ(0, Xsect_Check_Profile_Ct(&s, 0, 1, 0, 1.0, c.method, {.N = c.N * 1e3, .M_y = c.M_y * 1e6},
                                            &U, doc.f, 2))
            << c.name;
        EXPECT_NEAR(c.U, U, 0.001) << c.name;
        const std::string text = doc.text();
        EXPECT_TRUE(testutil::Contains(text, c.class_text)) << c.name << text;
        EXPECT_TRUE(testutil::Contains(text, c.method ? "(bzgl. Querschnittsklasse 2)"
                                                      : "(bzgl. Querschnittsklasse 3)"))
            << c.name << text;
    }
    double U = -1;
    testutil::Doc_Stream doc;
    EXPECT_EQ(0, Xsect_Check_Profile_Ct(&s, 0, 1, 0, 1.0, 0, {.N = 5}, &U, doc.f, 2));
    EXPECT_EQ(0.0, U);
    EXPECT_TRUE(testutil::Contains(doc.text(), "Schnittgrößen = 0: Nachweis nicht erforderlich"));
}
// Plastic method on IPE 300 (S235, γ_M0 = 1.0) by the partial internal forces
// of its three plates (flanges b·t_f, web (h − t_f)·t_w on the centre lines):
//   A_f = 150·10.7 = 1605 mm², N_pl,f = 377.18 kN; A_w = 289.3·7.1 = 2054.03 mm²
//   V_z = 200 kN: τ_S = 200 000/2054.03 = 97.37 N/mm², τ_Rd = 235/√3 = 135.68,
//   U_τ,S = 0.7177, ρ = √(1 − 0.7177²) = 0.6964, N_pl,S = ρ·A_w·f_y = 336.15 kN
//   M_pl,V = N_pl,f·(h − t_f) + N_pl,S·(h − t_f)/4 = 109.12 + 24.31 = 133.43 kNm,
//   U_My = 100/133.43 = 0.749. Raising V and M together by λ until
//   λ·M = M_pl,V(λ·V) gives λ = 1.2470, U = 1/λ = 0.8019.
TEST(XsectStress, PlasticPartialInternalForcesOfRolledI)
{
    Xsect_Rec s = library("IPE300");
    testutil::Doc_Stream doc;
    Result r = check(s, 1, 0, 100, 0, 0, 200, doc.f, 2);
    EXPECT_EQ(XSECT_CHECK_DONE | XSECT_CHECK_RESULT,
              r.flags & (XSECT_CHECK_DONE | XSECT_CHECK_RESULT | XSECT_CHECK_NOT_VERIFIABLE));
    EXPECT_NEAR(133.43, r.M_pl, 0.01);
    EXPECT_GE(r.U_sigma, 0.8019 - 0.0005);
    EXPECT_LT(r.U_sigma, 0.81);
    const std::string text = doc.text();
    for (const char *line :
         {"plastischer Spannungsnachweis für  M╬\\y╬r = 100.00 kNm, V╬\\z╬r = 200.00 kN\n",
          "zul. Normal-/Schubspannung: ╠╬\\x,Rd╬r = 235.0 N/mm²,  Í╬\\Rd╬r = 135.7 N/mm²\n",
          "Obergurt: ╬tGrenznormalkräfte N╬\\max,O╬r = 377.18 kN, N╬\\min,O╬r = -377.18 kN\n",
          "Steg: ╬tQuerkraft V╬\\S╬r = 200.00 kN, Schubspg. Í╬\\S╬r = 97.37 N/mm²  ê  "
          "U╬\\Í,S╬r = 0.718",
          "N╬\\max,S╬r = 336.15 kN", "Grenzmomente M╬\\y,max╬r = 133.43 kNm", "U╬\\My╬r = 0.749"})
        EXPECT_TRUE(testutil::Contains(text, line)) << line << "\n" << text;

    // A round bar cannot be verified plastically: refused, nothing verified.
    Xsect_Rec bar = xsect_test::Param(XSECT_ROUND, 30, 30);
    ASSERT_EQ(0, Xsect_Complete(&bar, nullptr, 0, ""));
    EXPECT_EQ(0u, check(bar, 1, 10, 0, 0, 0, 0).flags);
}
// Plastic interaction of IPE 300 (S235, γ_M0 = 1.0) with its table values
// A = 5381.2 mm², W_pl,y = 628 356 mm³ and A_vz = A − 2·b·t_f + (t_w + 2r)·t_f = 2568.17 mm²
// (EN 1993-1-1 6.2.6(3)):
//   N_pl,Rd = 5381.2·235 = 1264.58 kN; V_pl,z,Rd = 2568.17·235/√3 = 348.44 kN
//   M_y + V_z = 300 kN: ρ = (300/174.22 − 1)² = 0.5215 (6.2.8), W_pl,f = 150·10.7·289.3 = 464 327 mm³,
//     W_V = 628 356 − 0.5215·164 029 = 542 818 mm³, M_V,Rd = 127.56 kNm
//   N = 300 kN + M_y: n = 0.2372 > N_c,lim = 0.5·278.6·7.1·235 = 232.4 kN (6.2.9.1(4)),
//     a = (5381.2 − 3210)/5381.2 = 0.4035, M_N,y,Rd = 147.66·(1 − n)/(1 − 0.5a) = 141.10 kNm (6.36)
TEST(XsectPlastic, InteractionOfRolledI)
{
    Xsect_Rec s = library("IPE300");
    struct Case {
        const char *name;
        double N, M_y, V_z, U;
        const char *line;
    } cases[] = {
        {"N", 500e3, 0, 0, 500 / 1264.58, "|N╬\\Ed╬r|/N╬\\pl,Rd╬r = 0.395"},
        {"V", 0, 0, 200e3, 200 / 348.44, "|V╬\\z,Ed╬r|/V╬\\pl,z,Rd╬r = 0.574"},
        {"M+V", 0, 100e6, 300e3, 100 / 127.56, "|M╬\\y,Ed╬r|/M╬\\pl,V,y,Rd╬r = 0.784"},
        {"N+M", 300e3, 100e6, 0, 100 / 141.10, "|M╬\\y,Ed╬r|/M╬\\pl,N,y,Rd╬r = 0.709"},
    };
    for (const Case &c : cases) {
        testutil::Doc_Stream doc;
        double U_max = -1, U_res = -1, U_ct = -1;
        EXPECT_EQ(0, Xsect_Check_Plastic(&s, 1.0, 0, 0, 1, {.N = c.N, .M_y = c.M_y, .V_z = c.V_z}, &U_max,
                                         &U_res, &U_ct, doc.f, 2))
            << c.name;
        EXPECT_NEAR(c.U, U_res, 0.001) << c.name;
        EXPECT_GE(U_max, U_res) << c.name;
        EXPECT_TRUE(testutil::Contains(doc.text(), c.line)) << c.name << doc.text();
    }
    // ρ stays 0 below half the shear resistance.
    testutil::Doc_Stream doc;
    double U_res = -1;
    EXPECT_EQ(0, Xsect_Check_Plastic(&s, 1.0, 0, 0, 1, {.M_y = 100e6, .V_z = 150e3}, nullptr, &U_res, nullptr,
                                     doc.f, 2));
    EXPECT_NEAR(100 / 147.66, U_res, 0.001);
    EXPECT_TRUE(testutil::Contains(doc.text(), "(keine Abminderung)"));
}

// Half the shear resistance against the shear force: within 0.001 N the
// force counts as half V_pl,z,Rd = 0.5 * 2568.17 * 235 / sqrt 3 = 174.22 kN,
// there is no reduction and the sign reads equal (it read "<", the sign of
// a reduction, beside "keine Abminderung"); 0.01 N above it is below.
TEST(XsectPlastic, ShearReductionSignFollowsItsDecision)
{
    Xsect_Rec s = library("IPE300");
    double U_res = -1;
    ASSERT_EQ(0, Xsect_Check_Plastic(&s, 1.0, 0, 0, 1, {.V_z = 200e3}, nullptr, &U_res, nullptr, nullptr, 0));
    const double half = 0.5 * 200e3 / U_res;
    EXPECT_NEAR(half, 0.5 * 2568.17 * 235 / std::sqrt(3.0), 1.0);
    struct Case {
        double V;
        const char *sign;
    };
    const Case cases[] = {{half + 0.0005, "‗"}, {half - 0.0005, "‗"}, {half + 0.01, "<"}, {half - 0.01, ">"}};
    for (const Case &c : cases) {
        testutil::Doc_Stream doc;
        EXPECT_EQ(0, Xsect_Check_Plastic(&s, 1.0, 0, 0, 1, {.M_y = 100e6, .V_z = c.V}, nullptr, nullptr,
                                         nullptr, doc.f, 2));
        EXPECT_TRUE(testutil::Contains(doc.text(),
                                       std::string(" = 174.22 kN  ") + c.sign + "  |V╬\\z,Ed╬r| = 174.22 kN"))
            << c.V << doc.text();
    }
}

// Sections the plastic check refuses (result 2) and accepts.
TEST(XsectPlastic, RefusedSections)
{
    auto welded_i = [](double b_fu) {
        Xsect_Rec s = xsect_test::Param(XSECT_I, 400, 10, 200, 15, b_fu, 15, 0);
        EXPECT_EQ(0, Xsect_Complete(&s, nullptr, 0, ""));
        return s;
    };
    Xsect_Rec narrow = welded_i(215), wide = welded_i(230);
    // 215 − 200 = 15 ≤ 0.1·215: accepted; 30 > 0.1·230: refused.
    EXPECT_EQ(
        0, Xsect_Check_Plastic(&narrow, 1.0, 0, 0, 1, {.N = 100e3}, nullptr, nullptr, nullptr, nullptr, 0));
    testutil::Doc_Stream doc;
    EXPECT_EQ(2, Xsect_Check_Plastic(&wide, 1.0, 0, 0, 1, {.N = 100e3}, nullptr, nullptr, nullptr, doc.f, 1));
    EXPECT_TRUE(testutil::Contains(doc.text(), "I-Profil mit ungleichen Flanschen"));
    Xsect_Rec round = xsect_test::Param(XSECT_ROUND, 30, 30);
    ASSERT_EQ(0, Xsect_Complete(&round, nullptr, 0, ""));
    double U = -1;
    EXPECT_EQ(2, Xsect_Check_Plastic(&round, 1.0, 0, 0, 1, {.N = 100e3}, &U, nullptr, nullptr, nullptr, 0));
    EXPECT_EQ(0.0, U);
    // A partial factor or strength that is not positive leaves no resistance to compare with.
    for (double gamma : {0.0, -1.0, (double)NAN})
        EXPECT_EQ(2, Xsect_Check_Plastic(&narrow, gamma, 0, 0, 1, {.N = 100e3}, nullptr, nullptr, nullptr,
                                         nullptr, 0))
            << gamma;
    // Warping torsion on an I section cannot be verified here.
    EXPECT_EQ(2, Xsect_Check_Plastic(&narrow, 1.0, 0, 0, 1, {.N = 100e3, .T_w = 1e6}, nullptr, nullptr,
                                     nullptr, nullptr, 0));
}
// Report variants of one check of IPE 300 under N = 200 kN, M_y = 50 kNm, V_z = 100 kN,
// and an angle 100 × 10 (welded, A = 100·10 + 90·10 = 1900 mm²) under N = 50 kN:
// σ = 50 000/1900 = 26.32 N/mm² everywhere.
// IPE 300 plastically by partial internal forces, V_y = 450 kN, M_z = 10 kNm,
// M_y = 10 kNm: each flange takes V_y/2 = 225 kN, more than its plastic shear
// resistance b·t_f·f_y/√3 = 150·10.7·235/√3 = 217.77 kN, so neither flange
// takes its bending M_z/2 = 5 kNm, and without the flanges main bending has
// no limit moments. Each of the three red lines is filed once, silently, in
// the report without details (the lines not printed) and in the detailed
// report, where the printed line (after its part's name) says the same.
TEST(XsectStress, PartsThatTakeNoFurtherLoadAreFiledWithOrWithoutTheirLines)
{
    const Xsect_Rec s = library("IPE300");
    struct Line {
        const char *part;    // the name the record begins with
        const char *printed; // what finds the printed line
        const char *rest;    // the printed line as plain text
    };
    const Line lines[] = {
        {"Obergurt: ", "M╬\\╠,O╬r = 5.00 kNm",
         "Gurtbiegung M╠,O = 5.00 kNm, keine weitere Lastaufnahme möglich"},
        {"Untergurt: ", "M╬\\╠,U╬r = 5.00 kNm",
         "Gurtbiegung M╠,U = 5.00 kNm, keine weitere Lastaufnahme möglich"},
        {"", "Hauptbieg.: ", "Hauptbieg.: My = 10.00 kNm, keine weitere Lastaufnahme möglich"},
    };
    for (const int detail : {-1, 0, 1}) {
        SCOPED_TRACE(detail);
        const testutil::Filed_Run run = testutil::Run_Filed(
            [&](FILE *doc) {
                const Result r = check(s, 1, 0, 10, 10, 450, 0, doc, std::max(detail, 0));
                EXPECT_TRUE(r.flags & XSECT_CHECK_DONE);
            },
            detail >= 0);
        for (const Line &l : lines) {
            SCOPED_TRACE(l.rest);
            EXPECT_EQ(testutil::Record_Count(run.records, DIAG_CALC_ERROR, std::string(l.part) + l.rest), 1);
            if (detail == 1) {
                EXPECT_EQ(testutil::Plain_Line_With(run.text, l.printed), l.rest) << run.text;
            }
        }
    }
}

TEST(XsectStress, ReportVariants)
{
    Xsect_Rec s = library("IPE300");
    // Stresses only: the heading says "Spannungen", every output is 0, no check line.
    testutil::Doc_Stream doc;
    Result r{};
    r.flags = Xsect_Check_Elastic(&s, 1.0, 1, 0, 0, 0, {.N = 200e3, .M_y = 50e6, .V_z = 100e3}, &r.U_max,
                                  &r.U_sigma, &r.U_ct, &r.s_max, &r.s_min, &r.tau, &r.s_v, &r.M_pl, doc.f, 1);
    EXPECT_EQ(XSECT_CHECK_DONE, r.flags & XSECT_CHECK_DONE);
    for (double v : {r.U_max, r.U_sigma, r.U_ct, r.s_max, r.s_min, r.tau, r.s_v}) EXPECT_EQ(0.0, v);
    std::string text = doc.text();
    EXPECT_TRUE(testutil::Contains(text, "elastische Spannungen für  N = 200.00 kN")) << text;
    EXPECT_FALSE(testutil::Contains(text, "Nachweis")) << text;

    // Detail 0: one compact line with both utilisations.
    testutil::Doc_Stream compact;
    r = check(s, 0, 200, 50, 0, 0, 100, compact.f, 0);
    text = compact.text();
    EXPECT_TRUE(testutil::Contains(text, "U╬\\╠╬r = 0.623")) << text;
    EXPECT_TRUE(testutil::Contains(text, ",  U╬\\c/t╬r = ")) << text;
    EXPECT_FALSE(testutil::Contains(text, "Spannungsnachweis")) << text;

    Xsect_Rec angle = xsect_test::Param(XSECT_ANGLE, 100, 10, 100, 10, 0, 0, 0);
    ASSERT_EQ(0, Xsect_Complete(&angle, nullptr, 0, ""));
    for (int method : {0, 1}) {
        r = check(angle, method, 50, 0, 0, 0, 0);
        EXPECT_EQ(XSECT_CHECK_DONE, r.flags & (XSECT_CHECK_DONE | XSECT_CHECK_NOT_VERIFIABLE)) << method;
        EXPECT_NEAR(26.32, r.s_max, 0.01) << method;
        EXPECT_NEAR(26.32, r.s_min, 0.01) << method;
    }
    EXPECT_NEAR(26.32 / 235.0, check(angle, 0, 50, 0, 0, 0, 0).U_sigma, 0.0005);
}

// Welded box 200 × 100, walls 10 mm, S235, γ_M0 = 1.0, under N = 658 kN (n = 0.5),
// M_y = 30 kNm and M_z = 15 kNm:
//   A = 2·100·10 + 2·180·10 = 5600 mm², N_pl = 1316 kN
//   W_pl,y = 100·10·190 + 2·10·180²/4 = 352 000 mm³, W_pl,z = 2·10·100²/4 + 2·180·10·45 = 212 000 mm³
//   a_w = min(0.5, (5600 − 2000)/5600) = 0.5, f_N,y = (1 − 0.5)/(1 − 0.25) = 0.6667, M_N,y = 55.15 kNm
//   a_f = (5600 − 3600)/5600 = 0.3571, f_N,z = 0.5/(1 − 0.1786) = 0.6087, M_N,z = 30.33 kNm (6.39, 6.40)
//   α = β = 1.66/(1 − 1.13·0.25) = 2.3136 (6.41): U = 0.5440^α + 0.4946^β = 0.2445 + 0.1962 = 0.4407
TEST(XsectPlastic, BiaxialBendingOfABoxWithNormalForce)
{
    Xsect_Rec box = xsect_test::Param(XSECT_RHS, 200, 10, 100, 10, 100, 10, 0);
    ASSERT_EQ(0, Xsect_Complete(&box, nullptr, 0, ""));
    ASSERT_NEAR(5600, box.A, 1e-6);
    testutil::Doc_Stream doc;
    double U_res = -1;
    EXPECT_EQ(0, Xsect_Check_Plastic(&box, 1.0, 0, 0, 1, {.N = 658e3, .M_y = 30e6, .M_z = 15e6}, nullptr,
                                     &U_res, nullptr, doc.f, 2));
    EXPECT_NEAR(352000, box.W_pl_y, 1);
    EXPECT_NEAR(212000, box.W_pl_z, 1);
    EXPECT_NEAR(0.4407, U_res, 0.001);
    EXPECT_TRUE(testutil::Contains(doc.text(), "mit ║ = 2.31,  ╗ = 2.31")) << doc.text();
}
// IPE 300 under N = 300 kN, M_y = 100 kNm, M_z = 10 kNm (W_pl,z = 125 219 mm³, M_pl,z = 29.43 kNm):
//   z axis: n = 0.2372 ≤ a = 0.4035, so M_N,z,Rd = M_pl,z,Rd (6.38); y axis M_N,y,Rd = 141.10 kNm as above
//   α = 2, β = 5n = 1.186 (6.41): U = (100/141.10)² + (10/29.43)^1.186 = 0.502 + 0.278 = 0.780
TEST(XsectPlastic, BiaxialBendingOfRolledI)
{
    Xsect_Rec s = library("IPE300");
    testutil::Doc_Stream doc;
    double U_res = -1;
    EXPECT_EQ(0, Xsect_Check_Plastic(&s, 1.0, 0, 0, 1, {.N = 300e3, .M_y = 100e6, .M_z = 10e6}, nullptr,
                                     &U_res, nullptr, doc.f, 2));
    EXPECT_NEAR(0.780, U_res, 0.001);
    const std::string text = doc.text();
    for (const char *line : {"N╬\\Ed╬r ¾ N╬\\c,lim╬r oder n ¾ a:  f╬\\N,z╬r = 1",
                             "M╬\\pl,N,y,Rd╬r = M╬\\pl,y,Rd╬r╬/.╬rf╬\\N,y╬r = 141.10 kNm",
                             "= 0.502 + 0.278 = 0.780", "mit ║ = 2.00,  ╗ = 1.19 = 5╬/.╬rn ‗ 1"})
        EXPECT_TRUE(testutil::Contains(text, line)) << line << "\n" << text;
}

// The road by method: hollow sections are refused by plastic method 1 and go
// to the section check with method 2; a tube drops warping torsion with a note.
TEST(XsectStress, HollowSectionsByMethod)
{
    Xsect_Rec box = xsect_test::Param(XSECT_RHS, 300, 10, 200, 15, 200, 15, 0);
    ASSERT_EQ(0, Xsect_Complete(&box, nullptr, 0, ""));
    testutil::Doc_Stream refused;
    EXPECT_EQ(0u, check(box, 1, 0, 100, 0, 0, 0, refused.f, 1).flags);
    EXPECT_TRUE(testutil::Contains(refused.text(), "plastischer Nachweis für dieses Profil nicht möglich"));
    EXPECT_EQ(XSECT_CHECK_DONE, check(box, 2, 0, 100, 0, 0, 0).flags & XSECT_CHECK_DONE);

    // Tube 200 × 10, modelled as 16 straight plates on the centre-line radius r_m = 95:
    //   A = 16·2·r_m·sin(π/16)·t = 5930.7 mm² (the ring's π·(200² − 180²)/4 = 5969.0 is 0.6 % more);
    //   N = 500 kN gives σ = 84.31 N/mm², with or without the warping torsion, which a tube
    //   does not carry.
    Xsect_Rec tube = xsect_test::Param(XSECT_TUBE, 200, 10);
    ASSERT_EQ(0, Xsect_Complete(&tube, nullptr, 0, ""));
    testutil::Doc_Stream doc;
    Result r{};
    r.flags = Xsect_Check_Elastic(&tube, 1.0, 1, 0, 1, 0, {.N = 500e3, .T_w = 5e6}, &r.U_max, &r.U_sigma,
                                  &r.U_ct, &r.s_max, &r.s_min, &r.tau, &r.s_v, &r.M_pl, doc.f, 1);
    EXPECT_EQ(XSECT_CHECK_DONE, r.flags & XSECT_CHECK_DONE);
    EXPECT_TRUE(testutil::Contains(doc.text(),
                                   "Hohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht "
                                   "berücksichtigt."));
    EXPECT_NEAR(500e3 / (16 * 2 * 95.0 * std::sin(M_PI / 16) * 10), r.s_max, 0.01);
    EXPECT_NEAR(r.s_max, r.s_min, 1e-6);
}

// A partial factor γ_M0 of 0 gives no design strength on either road: the
// closed form of a flat bar and the check model of a box both fail.
TEST(XsectStress, ZeroPartialFactorFails)
{
    Xsect_Rec flat = xsect_test::Param(XSECT_FLAT, 100, 10);
    ASSERT_EQ(0, Xsect_Complete(&flat, nullptr, 0, ""));
    Xsect_Rec box = xsect_test::Param(XSECT_RHS, 300, 10, 200, 15, 200, 15, 0);
    ASSERT_EQ(0, Xsect_Complete(&box, nullptr, 0, ""));
    for (const Xsect_Rec *s : {&flat, &box}) {
        double U_max = 0, U_sigma = 0;
        (void)Xsect_Check_Elastic(s, 0.0, 1, 0, 1, 0, {.N = 100e3}, &U_max, &U_sigma, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, 0);
        EXPECT_FALSE(Nachweis_U_Ok(U_sigma)) << s->type;
        EXPECT_FALSE(Nachweis_U_Ok(U_max)) << s->type;
    }
}

// Every check line of the stress checks ends in "<U>  <sign>  1  <verdict>";
// a failing one raises the failed-check flag.
TEST(XsectStress, CheckLinesEndWithUtilisationAndVerdict)
{
    Xsect_Rec ipe = library("IPE300");
    Xsect_Rec bar = xsect_test::Param(XSECT_FLAT, 100, 10);
    ASSERT_EQ(0, Xsect_Complete(&bar, nullptr, 0, ""));
    const std::string ok = Doc_Get_Verdict_Ok(), not_ok = Doc_Get_Verdict_Not_Ok();
    struct Case {
        const Xsect_Rec *s;
        int method;
        double N, M_y, V_z;
        int detail;
        std::vector<std::string> lines;
        int flag;
    };
    const Case cases[] = {
        // section model, elastic: comparison stress and the c/t lines; the flange
        // outstand in uniform compression against its class 3 limit 14·ε_3 of EN
        // 1993-1-1 Table 5.2 (0.180 against 21·√0.43·ε_3 = 13.77·ε_3 gives 0.177)
        {&ipe,
         0,
         200,
         50,
         100,
         2,
         {" Nachweis: ╬t╠╬\\v╬r = 146.50 N/mm²  <  ╠╬\\v,Rd╬r = 235.00 N/mm²  ê  U╬\\╠╬r = 0.623  <  1  " +
              ok + "\n",
          " ╬teinseitig gestützt: Ausnutzung U╬\\c/t╬r = 0.177  <  1  " + ok + "╬r\n",
          " ╬tgesamt: Ausnutzung U╬\\c/t╬r = 0.177  <  1  " + ok + "╬r\n"},
         0},
        // detail 0: both utilisations on one line
        {&ipe,
         0,
         200,
         50,
         100,
         0,
         {" U╬\\╠╬r = 0.623  <  1  " + ok + "╬r,  U╬\\c/t╬r = 0.177  <  1  " + ok + "╬r\n"},
         0},
        // plastic partial internal forces
        {&ipe,
         1,
         0,
         100,
         200,
         2,
         {" Gesamt (ggf. aus Laststeigerung): max U = 0.804  <  1  " + ok + "\n"},
         0},
        // overloaded
        {&ipe, 0, 0, 200, 0, 2, {"ê  U╬\\╠╬r = 1.596  >  1  " + not_ok + "\n"}, 1},
        // closed form of a flat bar
        {&bar, 0, 100, 1, 20, 2, {"ê  U╬\\╠v╬r = 0.716  <  1  " + ok + "\n"}, 0},
        {&bar,
         0,
         300,
         1,
         20,
         1,
         {" Nachweis: ╬t╠╬\\v╬r = 363.73 N/mm²  >  ╠╬\\v,Rd╬r = 235.00 N/mm²  ê  U = 1.548  >  1  " + not_ok +
          "\n"},
         1},
    };
    for (const Case &c : cases) {
        doc_failed_check_flag = 0;
        testutil::Doc_Stream doc;
        check(*c.s, c.method, c.N, c.M_y, 0, 0, c.V_z, doc.f, c.detail);
        const std::string text = doc.text();
        for (const std::string &line : c.lines)
            EXPECT_TRUE(testutil::Contains(text, line)) << line << "\n" << text;
        EXPECT_EQ(c.flag, doc_failed_check_flag) << c.lines[0];
    }
    doc_failed_check_flag = 0;
}
