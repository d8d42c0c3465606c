// Welds end to end through Weld_Calc, each case worked out by hand with the
// formulas of EN 1993-1-8 4.5 (directional method: sigma_perp, tau_perp and
// tau_par on the throat section, sqrt(sigma² + 3 (tau_perp² + tau_par²)) <=
// f_u / (beta_w gamma_M2) and sigma_perp <= 0.9 f_u / gamma_M2; simplified
// method: F_w,Ed <= f_vw,d a with f_vw,d = f_u / (sqrt 3 beta_w gamma_M2)).
//
// Grades (t <= 40 mm, EN values): S235 f_u = 360, beta_w = 0.8; S355 f_u = 490,
// beta_w = 0.9; S460 N/NL f_u = 540, beta_w = 1.0 (0.85 under the German annex).
// gamma_M2 = 1.25 throughout.
#include <gtest/gtest.h>

#include "platform/kiv.h"
#include "stahl_ec3/elements/test_weld_util.h"

namespace {

const std::string X = "╬/.╬r";
constexpr double kRoot2 = 1.4142135623730951;

// Double fillet a = 5, l_w = 100 (full length), 90°, S235 10 mm; no message
// boxes.
class WeldCalcJoint : public Weld_Conn_Test {
protected:
    WeldCalcJoint() : Weld_Conn_Test(1) {}
    void SetUp() override
    {
        Weld_Conn_Test::SetUp();
        c.summary = 1;
    }
    std::string ok = Doc_Get_Verdict_Ok(), not_ok = Doc_Get_Verdict_Not_Ok();
    std::string proof = std::string("╬B") + Doc_Get_Text_Proof_Done() + "\n";
    std::string failed = std::string("╬B") + Doc_Get_Text_Capacity_Not_Ensured() + "\n";
};

// ---------------------------------------------------------------- loads on the throat

TEST_F(WeldCalcJoint, DoubleFilletWeldUnderAnObliqueForce)
{
    // S355 plates of 15 mm, a = 5 mm, l_w = 120 mm on both sides of plate 2.
    // F = 300 kN in the plane of plate 2 at 30° to the weld axis:
    //   N = F sin 30° = 150 kN across, V_p = F cos 30° = 259.81 kN along the welds.
    // Two welds, 240 mm: F_N = 150000 / 240 = 625 N/mm, f_Vp = 259807.6 / 240 = 1082.53 N/mm.
    // sigma_perp = tau_perp = 625 sin 45° / 5 = 88.39 N/mm², tau_par = 1082.53 / 5 = 216.51 N/mm².
    // Condition 1: sqrt(88.39² + 3 (88.39² + 216.51²)) = sqrt(171875) = 414.58 N/mm²
    //   against f1w,d = 490 / (0.9 * 1.25) = 435.56 N/mm²: U = 0.952.
    // Condition 2: 88.39 / (0.9 * 490 / 1.25 = 352.80) = 0.251.
    c.plate1 = Weld_Test_Plate(15.0, 2);
    c.plate2 = Weld_Test_Plate(15.0, 2);
    c.weld.l_w = 120.0;
    c.N = 150000.0;
    c.V_p = 300000.0 * std::cos(30.0 * 3.14159265358979323846 / 180.0);
    c.options = WELD_OPT_DIRECTIONAL;
    Weld_Doc doc;
    ASSERT_EQ(Weld_Calc(&c, doc.f(), 1, 0, "w"), 0);
    const double sigma = 625.0 / kRoot2 / 5.0, tau_par = c.V_p / 240.0 / 5.0;
    EXPECT_NEAR(c.sigma_s, sigma, 1e-9);
    EXPECT_NEAR(c.tau_s, sigma, 1e-9);
    EXPECT_NEAR(c.tau_p, tau_par, 1e-9);
    EXPECT_NEAR(c.sigma_w1_Ed, std::sqrt(171875.0), 1e-9);
    EXPECT_NEAR(c.U_max, std::sqrt(171875.0) / (490.0 / 1.125), 1e-9);
    const std::string t = doc.text();
    EXPECT_TRUE(Weld_Contains(t, "╠╬\\1,w,Ed╬r = 414.58 N/mm²  <  f╬\\1w,d╬r = 435.56 N/mm²  ê  "
                                 "U╬\\w╬r = 0.952  <  1  " +
                                     ok + "\n"))
        << t;
    EXPECT_TRUE(Weld_Contains(t, "╠╬\\2,w,Ed╬r = 88.39 N/mm²  <  f╬\\2w,d╬r = 352.80 N/mm²  ê  "
                                 "U╬\\w╬r = 0.251  <  1  " +
                                     ok + "\n"))
        << t;
    EXPECT_TRUE(Weld_Contains(t, "maximale Ausnutzung U╬\\max╬r = 0.952  <  1  " + ok + "\n")) << t;
    EXPECT_TRUE(Weld_Contains(t, proof));

    // Simplified method: F_w,Ed = sqrt(625² + 1082.53²) = 1250 N/mm (12.50 kN/cm) against
    // F_w,Rd = 490 / sqrt 3 / (0.9 * 1.25) * 5 = 1257.34 N/mm (12.57 kN/cm): U = 0.994.
    c.options = 0;
    Weld_Doc doc2;
    ASSERT_EQ(Weld_Calc(&c, doc2.f(), 1, 0, "w"), 0);
    const double F_w_Rd = 490.0 / kWeldSqrt3 / 1.125 * 5.0;
    EXPECT_NEAR(c.F_w_Ed_work, 1250000.0, 1e-6);
    EXPECT_NEAR(c.U_max, 1250.0 / F_w_Rd, 1e-9);
    EXPECT_TRUE(Weld_Contains(doc2.text(), "F╬\\w,Ed╬r = 12.50 kN/cm  <  F╬\\w,Rd╬r = 12.57 kN/cm  ê  "
                                           "U╬\\w╬r = 0.994  <  1  " +
                                               ok + "\n"))
        << doc2.text();
}

TEST_F(WeldCalcJoint, OneSidedFilletWeldWithEccentricity)
{
    // One fillet weld on the left face of a 10 mm plate 2 (options 8 | 0x20, side 1),
    // a = 5 mm, l_w = 100 mm, S235, N = 50 kN through the middle of plate 2.
    // Eccentricity to the weld root t2 / 2 = 5 mm: dM = 50000 * 5 = 250000 N mm (0.25 kNm).
    // The throat section a x l takes N and dM elastically, W = a² l / 6 = 416.67 mm³:
    //   at the root sigma = N / (a l) + dM / W = 100 + 600 = 700 N/mm²,
    //   i.e. F = N + 6 dM / a = 350000 N, F_N = 3500 N/mm (35.00 kN/cm).
    // Resolved at 45°: sigma_perp = tau_perp = 700 / sqrt 2 = 494.97 N/mm²,
    // condition 1: 2 * 494.97 = 989.95 N/mm² against 360: U = 2.750, not fulfilled.
    c.plate2.t = 10.0;
    c.side = 1;
    c.options = WELD_OPT_DIRECTIONAL | WELD_OPT_ONE_SIDED;
    c.N = 50000.0;
    Weld_Doc doc;
    ASSERT_EQ(Weld_Calc(&c, doc.f(), 2, 0, ""), 0);
    const double sigma = 700.0 / kRoot2;
    EXPECT_NEAR(c.sigma_s, sigma, 1e-9);
    EXPECT_NEAR(c.tau_s, sigma, 1e-9);
    EXPECT_NEAR(c.U_max, 2.0 * sigma / 360.0, 1e-9);
    const std::string t = doc.text();
    EXPECT_TRUE(Weld_Contains(t, "Zusatzmoment aus Lastexzentrizität úM╬\\p,Ed╬r = N╬\\Ed╬r" + X +
                                     "t╬\\2╬r/2 - M╬\\p,Ed╬r = 0.25 kNm\n"))
        << t;
    EXPECT_TRUE(
        Weld_Contains(t, "F╬\\N,Ed╬r = (N╬\\Ed╬r + 6" + X + "úM╬\\p,Ed╬r/a) / l╬\\eff╬r = 35.00 kN/cm\n"))
        << t;
    EXPECT_TRUE(Weld_Contains(t, "U╬\\╬r = 2.750  >  1  " + not_ok + "\n")) << t;
    EXPECT_TRUE(Weld_Contains(t, failed));
    EXPECT_FALSE(Weld_Contains(t, proof));
}

TEST_F(WeldCalcJoint, MomentAlongBothWeldsOfAPair)
{
    // Double fillet weld a = 5 mm, l_w = 100 mm, M_s = 1 kNm bending plate 2 in its plane.
    // The two welds lie side by side and share the moment: W = 2 a l² / 6 = 16666.7 mm³,
    // sigma = 1e6 / 16666.7 = 60 N/mm² on the throat, 60 * 5 = 300 N/mm per weld
    // (3 M_s / l² = 3e6 / 1e4). Resolved at 45°: sigma_perp = tau_perp = 42.43 N/mm².
    c.M_s = 1000.0;
    c.options = WELD_OPT_DIRECTIONAL;
    Weld_Doc doc;
    ASSERT_EQ(Weld_Calc(&c, doc.f(), 2, 0, ""), 0);
    EXPECT_NEAR(c.F_w_Ed, 300000.0, 1e-6);
    EXPECT_NEAR(c.sigma_s, 300.0 / kRoot2 / 5.0, 1e-9);
    EXPECT_NEAR(c.U_max, 2.0 * 300.0 / kRoot2 / 5.0 / 360.0, 1e-9);
    EXPECT_TRUE(Weld_Contains(doc.text(), "F╬\\N,Ed╬r = (N╬\\Ed╬r + 2" + X + "M╬\\s,Ed╬r" + X +
                                              "6/l╬\\eff╬r) / l╬\\eff╬r = 3.00 kN/cm\n"))
        << doc.text();

    // With N = 100 kN besides: 100000 / 200 + 300 = 800 N/mm per weld.
    c.N = 100000.0;
    ASSERT_EQ(Weld_Calc(&c, nullptr, 0, 0, ""), 0);
    EXPECT_NEAR(c.F_w_Ed, 800000.0, 1e-6);
}

TEST_F(WeldCalcJoint, FullPenetrationButtWeldUnderCompressionAndBending)
{
    // T-joint, plate 2 of S355, 20 mm x 200 mm, fully penetrated (a = t2 = 20 mm), S355 base plate 30 mm.
    // N = -200 kN (compression) and M_p = 2 kNm about the weld axis.
    // A = 20 * 200 = 4000 mm², W = 200 * 20² / 6 = 13333.3 mm³:
    //   the face where both act: |N| / A + |M_p| / W = 50 + 150 = 200 N/mm² (compression).
    // Directional (throat section at 90°, sigma_perp only):
    //   condition 1: 200 / 435.56 = 0.459; condition 2: 200 / 352.80 = 0.567.
    c.weld.type = WELD_BUTT;
    c.weld.full_penetration = 1;
    c.weld.l_w = 200.0;
    c.side = 1;
    c.plate1 = Weld_Test_Plate(30.0, 2);
    c.plate2 = Weld_Test_Plate(20.0, 2);
    c.N = -200000.0;
    c.M_p = 2000.0;
    c.options = WELD_OPT_DIRECTIONAL;
    Weld_Doc doc;
    ASSERT_EQ(Weld_Calc(&c, doc.f(), 1, 0, ""), 0);
    EXPECT_NEAR(c.sigma_s, 200.0, 1e-9);
    EXPECT_NEAR(c.U_max, 200.0 / 352.8, 1e-9);
    EXPECT_TRUE(Weld_Contains(doc.text(), "╠╬\\2,w,Ed╬r = 200.00 N/mm²  <  f╬\\2w,d╬r = 352.80 N/mm²  ê  "
                                          "U╬\\╬r = 0.567  <  1  " +
                                              ok + "\n"))
        << doc.text();
    EXPECT_EQ(c.weld.a, 5.0); // the throat comes back as the caller gave it

    // The same with the moment the other way round: the other face carries 200 N/mm².
    c.M_p = -2000.0;
    ASSERT_EQ(Weld_Calc(&c, nullptr, 0, 0, ""), 0);
    EXPECT_NEAR(c.sigma_s, 200.0, 1e-9);

    // Simplified: F_w,Ed = 200 * 20 = 4000 N/mm against f_vw,d t = 251.47 * 20 = 5029.4 N/mm: U = 0.795.
    c.options = 0;
    ASSERT_EQ(Weld_Calc(&c, nullptr, 0, 0, ""), 0);
    EXPECT_NEAR(c.U_max, 4000.0 / (490.0 / kWeldSqrt3 / 1.125 * 20.0), 1e-9);
}

// ---------------------------------------------------------------- grades and beta_w

TEST_F(WeldCalcJoint, PlatesOfDifferentGradesAndCorrelationFactors)
{
    // Transverse double fillet weld a = 5 mm, l_w = 100 mm, N = 300 kN:
    // F_N = 300000 / 200 = 1500 N/mm, sigma_perp = tau_perp = 1500 / sqrt 2 / 5 = 212.13 N/mm²,
    // condition 1: 2 * 212.13 = 424.26 N/mm², condition 2: 212.13 N/mm².
    const double s1 = 2.0 * 1500.0 / kRoot2 / 5.0, s2 = 1500.0 / kRoot2 / 5.0;
    struct Case {
        int grade1, grade2, de;
        double f1, f2; // f_u / (beta_w gamma_M2), 0.9 f_u / gamma_M2 of the weaker plate
    } cases[] = {
        {7, 2, 0, 490.0 / (0.9 * 1.25), 0.9 * 490.0 / 1.25},  // S460 / S355: S355 governs, 435.56
        {2, 7, 0, 490.0 / (0.9 * 1.25), 0.9 * 490.0 / 1.25},  // either order
        {7, 7, 0, 540.0 / (1.0 * 1.25), 0.9 * 540.0 / 1.25},  // S460 alone: 432.00, 388.80
        {7, 7, 1, 540.0 / (0.85 * 1.25), 0.9 * 540.0 / 1.25}, // German annex beta_w 0.85: 508.24
        {0, 2, 0, 360.0 / (0.8 * 1.25), 0.9 * 360.0 / 1.25},  // S235 / S355: 360.00, 259.20
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.grade1 << "/" << k.grade2 << " de " << k.de);
        Weld_De_Rules de(k.de);
        c.plate1 = Weld_Test_Plate(15.0, k.grade1);
        c.plate2 = Weld_Test_Plate(15.0, k.grade2);
        c.N = 300000.0;
        c.options = WELD_OPT_DIRECTIONAL;
        ASSERT_EQ(Weld_Calc(&c, nullptr, 0, 0, ""), 0);
        EXPECT_NEAR(c.f_w1_d, k.f1, 1e-9);
        EXPECT_NEAR(c.f_w2_d, k.f2, 1e-9);
        EXPECT_NEAR(c.U_max, std::max(s1 / k.f1, s2 / k.f2), 1e-9);
    }
}

// ---------------------------------------------------------------- plug weld

TEST_F(WeldCalcJoint, ElongatedPlugWeldBetweenDifferentGrades)
{
    // Plug weld d = 26 mm, l = 60 mm in a 16 mm S355 plate 1 (a = t1 = 16 mm, d >= t1 + 8 = 24 mm),
    // on a 20 mm S235 plate 2: S235 governs, f_vw,d = 360 / sqrt 3 / (0.8 * 1.25) = 207.85 N/mm².
    // A_w = (pi 26 / 4 + (60 - 26)) * 26 = 1414.93 mm² (14.15 cm²);
    // perimeter pi 26 + 2 * 34 = 149.68 mm; F_w,Rd = 207.85 * 1414.93 / 149.68 = 1964.8 N/mm.
    // V_p = 50 kN over l_eff = l = 60 mm: 833.33 N/mm; U = 833.33 / 1964.8 = 0.424.
    // (EN 1993-1-8 gives the plug F_w,Rd = f_vw,d A_w = 294.09 kN, U = 0.170: referring the
    // load to the hole length and the resistance to the perimeter is on the safe side.)
    c.weld.type = WELD_PLUG;
    c.weld.a = 16.0;
    c.weld.d = 26.0;
    c.weld.l = 60.0;
    c.plate1 = Weld_Test_Plate(16.0, 2);
    c.plate2 = Weld_Test_Plate(20.0, 0);
    c.V_p = 50000.0;
    c.N = 20000.0; // not carried by a plug weld
    Weld_Doc doc;
    ASSERT_EQ(Weld_Calc(&c, doc.f(), 1, 0, ""), 0);
    const double A_w = (3.14159265358979323846 * 26.0 / 4.0 + 34.0) * 26.0;
    const double perimeter = 3.14159265358979323846 * 26.0 + 68.0;
    const double f_vw_d = 360.0 / kWeldSqrt3;
    EXPECT_NEAR(c.A_w, A_w, 1e-9);
    EXPECT_NEAR(c.F_w_Rd, f_vw_d * A_w / perimeter * 1000.0, 1e-6);
    EXPECT_NEAR(c.U_max, 50000.0 / 60.0 / (f_vw_d * A_w / perimeter), 1e-9);
    const std::string t = doc.text();
    EXPECT_TRUE(Weld_Contains(t, "Eine Lochschweißung kann nur Schubkräfte V╬\\Ed╬r übertragen")) << t;
    EXPECT_TRUE(Weld_Contains(t, "A╬\\w╬r = ╔" + X + "d²/4 + (l-d)" + X + "d = 14.15 cm²\n")) << t;
    EXPECT_TRUE(Weld_Contains(t, "(l-d)) = 19.65 kN/cm,  f╬\\vw,d╬r = 207.85 N/mm²\n")) << t;
    EXPECT_TRUE(Weld_Contains(t, "F╬\\w,Ed╬r = 8.33 kN/cm  <  F╬\\w,Rd╬r = 19.65 kN/cm  ê  "
                                 "U╬\\╬r = 0.424  <  1  " +
                                     ok + "\n"))
        << t;
    EXPECT_TRUE(Weld_Contains(t, proof));
}

// ---------------------------------------------------------------- no false "Nachweis erbracht"

TEST_F(WeldCalcJoint, ALoadedWeldWithoutResistanceIsNotVerified)
{
    // gamma_M2 = 0 given by the user: every strength is 0, the check is "nicht geführt".
    // With a load that may never end in "Nachweis erbracht".
    g.gamma_M2 = 0.0;
    c.N = 100000.0;
    struct Case {
        const char *name;
        int type, options;
    } cases[] = {
        {"fillet simplified", WELD_FILLET, 0},
        {"fillet directional", WELD_FILLET, WELD_OPT_DIRECTIONAL},
        {"butt simplified", WELD_BUTT, 0},
        {"plug", WELD_PLUG, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        c.weld.type = k.type;
        c.weld.full_penetration = k.type == WELD_BUTT;
        c.options = k.options;
        if (k.type == WELD_PLUG) {
            c.weld.a = 10.0;
            c.weld.d = c.weld.l = 20.0;
            c.V_p = 20000.0;
        }
        Weld_Doc doc;
        EXPECT_EQ(Weld_Calc(&c, doc.f(), 1, 0, ""), 1);
        EXPECT_EQ(c.U_max, -1.0);
        const std::string t = doc.text();
        EXPECT_TRUE(Weld_Contains(t, "Nachweis wird nicht geführt")) << t;
        EXPECT_TRUE(Weld_Contains(t, failed)) << t;
        EXPECT_FALSE(Weld_Contains(t, proof)) << t;
    }
    // Without a load there is nothing to verify: the resistance line alone, result 0.
    c.weld.type = WELD_FILLET;
    c.weld.full_penetration = 0;
    c.weld.a = 5.0;
    c.options = 0;
    c.N = c.V_p = 0.0;
    EXPECT_EQ(Weld_Calc(&c, nullptr, 0, 0, ""), 0);
}

TEST_F(WeldCalcJoint, AFillerPlateTheThroatCannotBridgeFailsTheWeld)
{
    // a = 5 mm, 90°, filler plate t_p = 3 mm, F_w,Ed = 0.8 F_w,Rd (F_w,Rd = 207.85 * 5 = 1039.2 N/mm):
    // a_erf = 0.8 * 5 = 4.0 mm, leg a1 = 4.0 / cos 45° = 5.66 mm > t_p: the weld passes through
    // the filler, a_erf = (5.66 + 3) cos 45° = 6.12 mm > 5 mm: U = 6.12 / 5 = 1.224, not fulfilled.
    c.filler = 1;
    c.t_p = 3.0;
    c.load_mode = 1;
    c.F_w_Ed = 0.8 * 360.0 / kWeldSqrt3 * 5.0 * 1000.0;
    Weld_Doc doc;
    ASSERT_EQ(Weld_Calc(&c, doc.f(), 1, 0, ""), 0); // a result, not an error
    const double a_erf = 4.0 + 3.0 / kRoot2;
    EXPECT_NEAR(c.U_max, a_erf / 5.0, 1e-9);
    const std::string t = doc.text();
    EXPECT_TRUE(Weld_Contains(t, "Nahtdicke a = 5.0 mm  <  a╬\\erf╬r = 6.1 mm  " + not_ok + "\n")) << t;
    EXPECT_TRUE(Weld_Contains(t, "maximale Ausnutzung U╬\\max╬r = 1.224  >  1  " + not_ok + "\n")) << t;
    EXPECT_TRUE(Weld_Contains(t, failed)) << t;
    EXPECT_FALSE(Weld_Contains(t, proof)) << t;

    // A filler plate of 8 mm takes separate welds of 2 x 4.0 mm: a = 5 mm suffices, U stays 0.8.
    c.t_p = 8.0;
    Weld_Doc doc2;
    ASSERT_EQ(Weld_Calc(&c, doc2.f(), 1, 0, ""), 0);
    EXPECT_NEAR(c.U_max, 0.8, 1e-9);
    EXPECT_TRUE(Weld_Contains(doc2.text(), proof)) << doc2.text();
}

TEST_F(WeldCalcJoint, AFilletWeldTooShortToCarryLoadIsNotVerified)
{
    // EN 1993-1-8 4.5.1(2): l_eff < max(30 mm, 6 a) carries no load.
    struct Case {
        double a, l_w;
        int full_length;
        bool short_weld;
    } cases[] = {
        {4.0, 29.0, 1, true},  // l_eff = 29 < 30
        {8.0, 40.0, 1, true},  // l_eff = 40 < 6 * 8 = 48
        {5.0, 39.0, 0, true},  // not full length: l_eff = 39 - 2 * 5 = 29 < 30
        {5.0, 40.0, 0, false}, // l_eff = 40 - 10 = 30 = 6 a: load-bearing
        {5.0, 30.0, 1, false}, // l_eff = 30 = 6 a: load-bearing
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "a " << k.a << " l_w " << k.l_w);
        c.weld.a = k.a;
        c.weld.l_w = k.l_w;
        c.weld.full_length = k.full_length;
        c.plate1 = Weld_Test_Plate(20.0);
        c.plate2 = Weld_Test_Plate(20.0);
        c.N = 10000.0; // U far below 1 for every weld here
        Weld_Doc doc;
        const int result = Weld_Calc(&c, doc.f(), 1, 0, "");
        const std::string t = doc.text();
        if (k.short_weld) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(c.U_max, -1.0);
            EXPECT_TRUE(Weld_Contains(t, "statisch nicht wirksam")) << t;
            EXPECT_TRUE(Weld_Contains(t, failed)) << t;
            EXPECT_FALSE(Weld_Contains(t, proof)) << t;
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_GT(c.U_max, 0.0);
            EXPECT_TRUE(Weld_Contains(t, proof)) << t;
        }
    }
    // Without loads (a component asking for the resistance) the short weld has none.
    c.weld.a = 4.0;
    c.weld.l_w = 29.0;
    c.weld.full_length = 1;
    c.with_loads = 0;
    EXPECT_EQ(Weld_Calc(&c, nullptr, 0, 0, ""), 1);
    EXPECT_EQ(c.F_w_Rd, 0.0);
    // A caller that makes the rules itself (option 4) decides on its own.
    c.options = WELD_OPT_NO_RULES;
    EXPECT_EQ(Weld_Calc(&c, nullptr, 0, 0, ""), 0);
    EXPECT_GT(c.F_w_Rd, 0.0);
}

TEST_F(WeldCalcJoint, VerdictAtTheLimitOfTheDirectionalMethod)
{
    // Load mode 2 (stresses given): tau_par alone, condition 1 = sqrt 3 tau_par against 360 N/mm².
    // tau_par = 360 * 1.0005 / sqrt 3: U = 1.0005, taken as 1, "ok" (said to pass by the
    // rounding) and "Nachweis erbracht";
    // tau_par = 360 * 1.001 / sqrt 3: U = 1.001 is not fulfilled.
    c.options = WELD_OPT_DIRECTIONAL;
    c.load_mode = 2;
    c.tau_p = 360.0 * 1.0005 / kWeldSqrt3;
    Weld_Doc doc;
    ASSERT_EQ(Weld_Calc(&c, doc.f(), 1, 0, ""), 0);
    EXPECT_EQ(c.U_max, 1.0);
    EXPECT_TRUE(Weld_Contains(doc.text(), "U╬\\╬r = 1.000  ¾  1  " + ok + "  (1 < U < 1.001 gilt als 1)\n"))
        << doc.text();
    EXPECT_TRUE(Weld_Contains(doc.text(), proof));
    c.tau_p = 360.0 * 1.001 / kWeldSqrt3;
    Weld_Doc doc2;
    ASSERT_EQ(Weld_Calc(&c, doc2.f(), 1, 0, ""), 0);
    EXPECT_NEAR(c.U_max, 1.001, 1e-12);
    EXPECT_TRUE(Weld_Contains(doc2.text(), "U╬\\╬r = 1.001  >  1  " + not_ok + "\n")) << doc2.text();
    EXPECT_TRUE(Weld_Contains(doc2.text(), failed));
    EXPECT_FALSE(Weld_Contains(doc2.text(), proof));
}

} // namespace
