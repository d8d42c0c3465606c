// Forces on the weld throat section, the weld checks by the directional and
// the simplified method (EN 1993-1-8 4.5.3.2 and 4.5.3.3) and Weld_Calc.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/kiv.h"
#include "stahl_ec3/elements/test_weld_util.h"

namespace {

const std::string X = "╬/.╬r";
constexpr double kSin45 = 0.70710678118654752;

class WeldCalc : public Weld_Conn_Test {};

// ---------------------------------------------------------------- throat forces

TEST_F(WeldCalc, BothWeldsTransverse)
{
    // Side 0, 90°, N = 100 kN over 2 * l_eff = 200 mm: F_N = 500 N/mm; alpha = 45°:
    // F_Ed(sigma) = F_Ed(tau_s) = 500 sin 45° = 353.55 N/mm (3.54 kN/cm); F_w,Ed = 500 N/mm.
    c.l_eff = 100.0;
    c.N = 100000.0;
    Weld_Doc doc;
    EXPECT_EQ(Weld_Calc_Throat_Forces(&c, doc.f(), 1), 0);
    EXPECT_NEAR(c.F_sigma, 500.0 * kSin45 * 1000.0, 1e-6);
    EXPECT_NEAR(c.F_tau_s, 500.0 * kSin45 * 1000.0, 1e-6);
    EXPECT_EQ(c.F_tau_p, 0.0);
    EXPECT_NEAR(c.F_w_Ed, 500000.0, 1e-6);
    EXPECT_NEAR(c.F_w_Ed_work, 500000.0, 1e-6);
    EXPECT_NEAR(c.sigma_w_Ed, 100.0, 1e-9); // 500 N/mm / 5 mm
    EXPECT_EQ(doc.text(), "bezogen auf 2 Nähte  ê  l╬\\eff╬r = 200.0 mm\n"
                          "Kräfte auf der wirksamen Nahtfläche:  F╬\\Ed╬r(╠╬\\s╬r) = 3.54 kN/cm  "
                          "F╬\\Ed╬r(Í╬\\s╬r) = 3.54 kN/cm  \n"
                          "resultierende Nahtkraft: F╬\\w,Ed╬r = (F╬\\Ed╬r(╠╬\\s╬r)² + F╬\\Ed╬r(Í╬\\s╬r)² + "
                          "F╬\\Ed╬r(Í╬\\p╬r)²)╬/1/2╬r = 5.00 kN/cm\n");

    // Side 1 (one weld of the pair): N/2 over l_eff, the same 500 N/mm.
    c.side = 1;
    EXPECT_EQ(Weld_Calc_Throat_Forces(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.F_w_Ed, 500000.0, 1e-6);
}

TEST_F(WeldCalc, OneSidedWeldWithEccentricity)
{
    // Left weld, options 8 | 0x20, N = 100 kN, t2 = 20 mm, a = 5 mm, l_eff = 100 mm:
    // dM = N t2 / 2 - M_p = 100000 * 10 = 1e6 N mm (1.00 kNm); the throat section a x l bends
    // elastically (W = a^2 l / 6): F = N + 6 dM / a = 100000 + 6e6 / 5 = 1.3e6 N, F_N = 13000 N/mm.
    c.plate2.t = 20.0;
    c.side = 1;
    c.options = WELD_OPT_DIRECTIONAL | WELD_OPT_ONE_SIDED;
    c.l_eff = 100.0;
    c.N = 100000.0;
    Weld_Doc doc;
    EXPECT_EQ(Weld_Calc_Throat_Forces(&c, doc.f(), 2), 0);
    EXPECT_NEAR(c.F_w_Ed, 13000.0 * 1000.0, 1e-6);
    const std::string t = doc.text();
    EXPECT_TRUE(Weld_Contains(t, "Bemessungswerte der im Wurzelpunkt wirkenden maximalen Kräfte:\n"));
    EXPECT_TRUE(Weld_Contains(t, "Zusatzmoment aus Lastexzentrizität úM╬\\p,Ed╬r = N╬\\Ed╬r" + X +
                                     "t╬\\2╬r/2 - M╬\\p,Ed╬r = 1.00 kNm\n"));
    EXPECT_TRUE(
        Weld_Contains(t, "F╬\\N,Ed╬r = (N╬\\Ed╬r + 6" + X + "úM╬\\p,Ed╬r/a) / l╬\\eff╬r = 130.00 kN/cm\n"));
    EXPECT_TRUE(Weld_Contains(t, "Bemessungswerte der auf die wirksame Nahtfläche einwirkenden "
                                 "Kräfte (║ = 45.00°):\n"));

    // Right weld with M_p = 2 kNm: dM = 1e6 + 2e6 = 3e6 N mm; F = 100000 + 6 * 3e6 / 5 = 3.7e6 N.
    c.side = 2;
    c.M_p = 2000.0;
    Weld_Doc doc2;
    EXPECT_EQ(Weld_Calc_Throat_Forces(&c, doc2.f(), 2), 0);
    EXPECT_NEAR(c.F_w_Ed, 37000.0 * 1000.0, 1e-6);
    EXPECT_TRUE(Weld_Contains(doc2.text(), "t╬\\2╬r/2 + M╬\\p,Ed╬r = 3.00 kNm\n"));

    // Left weld with M_p = 2 kNm: dM = 1e6 - 2e6 < 0, no tension at the root: F = |N|.
    c.side = 1;
    Weld_Doc doc3;
    EXPECT_EQ(Weld_Calc_Throat_Forces(&c, doc3.f(), 2), 0);
    EXPECT_NEAR(c.F_w_Ed, 1000.0 * 1000.0, 1e-6);
    EXPECT_TRUE(Weld_Contains(doc3.text(), "Zusatzmoment aus Lastexzentrizität muss nicht berücksichtigt "
                                           "werden (kein Zug in der Nahtwurzel)\n"));
}

TEST_F(WeldCalc, MomentsAndShear)
{
    // Side 0, N = 0, M_p = 1 kNm about the weld axis, t2 = 10 mm: F = 2 * 1000 / 0.01 = 200000 N
    // over 200 mm; M_s = 0.5 kNm on the weld pair, each weld l = 100 mm (W = l^2 / 6 per weld,
    // 3 M_s / l^2 at its end): 2 * 15000 N over 200 mm; F_N = (200000 + 30000) / 200 = 1150 N/mm.
    // V_p = 40 kN: f_Vp = 200 N/mm; V_s = 20 kN: f_Vs = 100 N/mm.
    c.l_eff = 100.0;
    c.M_p = 1000.0;
    c.M_s = 500.0;
    c.V_p = 40000.0;
    c.V_s = 20000.0;
    EXPECT_EQ(Weld_Calc_Throat_Forces(&c, nullptr, 2), 0);
    EXPECT_NEAR(c.F_sigma, (100.0 * kSin45 + 1150.0 * kSin45) * 1000.0, 1e-6);
    EXPECT_NEAR(c.F_tau_s, (1150.0 * kSin45 - 100.0 * kSin45) * 1000.0, 1e-6);
    EXPECT_NEAR(c.F_tau_p, 200000.0, 1e-6);
}

TEST_F(WeldCalc, ShearOnlyWeldsAndFailures)
{
    // Slot weld: N is not carried; V_p = 50 kN over l_eff = 80 mm: 625 N/mm.
    c.weld.type = WELD_SLOT;
    c.side = 1;
    c.l_eff = 80.0;
    c.N = 100000.0;
    c.V_p = 50000.0;
    EXPECT_EQ(Weld_Calc_Throat_Forces(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.F_w_Ed, 625000.0, 1e-6);

    // No effective length: result 1, the line and all components 0.
    c.weld.type = WELD_FILLET;
    c.l_eff = 0.0;
    c.F_sigma = c.F_tau_s = c.F_tau_p = 1.0;
    Weld_Doc doc;
    EXPECT_EQ(Weld_Calc_Throat_Forces(&c, doc.f(), 1), 1);
    EXPECT_EQ(doc.text(), "wirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar " +
                              std::string(Doc_Get_Mark_Red()) + "\n");
    EXPECT_EQ(c.F_sigma, 0.0);
    EXPECT_EQ(c.F_tau_s, 0.0);
    EXPECT_EQ(c.F_tau_p, 0.0);
    EXPECT_EQ(c.F_w_Ed_work, 0.0);

    // A moment about the weld axis without a thickness of plate 2 cannot be resolved.
    c.l_eff = 100.0;
    c.plate2.t = 0.0;
    c.M_p = 1000.0;
    EXPECT_EQ(Weld_Calc_Throat_Forces(&c, nullptr, 0), 1);
}

TEST_F(WeldCalc, InLineButtWeld)
{
    // Full penetration, theta = 0: resolved as alpha = 90°. N = 100 kN, V_s = 20 kN over
    // l_eff = 100 mm (one weld): F_N = 1000 N/mm, f_Vs = 200 N/mm;
    // F_Ed(sigma) = F_N (1e6 N/m), F_Ed(tau_s) = -f_Vs (-2e5 N/m).
    c.weld.type = WELD_BUTT;
    c.weld.full_penetration = 1;
    c.weld.theta = 0.0;
    c.side = 1;
    c.l_eff = 100.0;
    c.N = 100000.0;
    c.V_s = 20000.0;
    EXPECT_EQ(Weld_Calc_Throat_Forces(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.F_sigma, 1.0e6, 1e-6);
    EXPECT_NEAR(c.F_tau_s, -2.0e5, 1e-6);
}

TEST_F(WeldCalc, GivenForcesAndStresses)
{
    // Load mode 1: F_w,Ed given; mode 2: F_w,Ed = sigma_w,Ed * a = 120 * 5 = 600 N/mm.
    c.load_mode = 1;
    c.F_w_Ed = 450000.0;
    Weld_Doc doc;
    EXPECT_EQ(Weld_Calc_Throat_Forces(&c, doc.f(), 1), 0);
    EXPECT_EQ(c.F_w_Ed_work, 450000.0);
    EXPECT_NEAR(c.sigma_w_Ed, 90.0, 1e-9);
    EXPECT_EQ(doc.text(), "Nahtkraft F╬\\w,Ed╬r = 4.50 kN/cm\n");
    c.load_mode = 2;
    c.sigma_w_Ed = 120.0;
    Weld_Doc doc2;
    EXPECT_EQ(Weld_Calc_Throat_Forces(&c, doc2.f(), 1), 0);
    EXPECT_NEAR(c.F_w_Ed, 600000.0, 1e-6);
    EXPECT_EQ(doc2.text(), "resultierende Nahtkraft F╬\\w,Ed╬r = ╠╬\\w,Ed╬r" + X + "a = 6.00 kN/cm\n");
    // A throat of 0 under a given force.
    c.weld.a = 0.0;
    c.load_mode = 1;
    EXPECT_EQ(Weld_Calc_Throat_Forces(&c, nullptr, 0), 1);
    EXPECT_EQ(c.F_w_Ed_work, 0.0);
}

// ---------------------------------------------------------------- checks

TEST_F(WeldCalc, ALoadThatIsNotANumberNeverEndsInProofDone)
{
    // N = NaN gives forces and a utilisation that are no numbers: by either
    // method the check line fails and the summary does not pass the weld.
    c.N = std::numeric_limits<double>::quiet_NaN();
    c.summary = 1;
    for (int options : {0, (int)WELD_OPT_DIRECTIONAL}) {
        c.options = options;
        Weld_Doc doc;
        // The check can be made (result 0); its utilisation is what fails.
        EXPECT_EQ(Weld_Calc(&c, doc.f(), 1, 0, "w"), 0) << options;
        EXPECT_TRUE(std::isnan(c.U_max)) << options;
        const std::string t = doc.text();
        EXPECT_TRUE(Weld_Contains(t, "  1  " + std::string(Doc_Get_Verdict_Not_Ok()) + "\n")) << t;
        EXPECT_TRUE(Weld_Contains(t, Doc_Get_Text_Capacity_Not_Ensured())) << t;
        EXPECT_FALSE(Weld_Contains(t, Doc_Get_Text_Proof_Done())) << t;
    }
}

TEST_F(WeldCalc, TransverseLoadBothMethods)
{
    // Double fillet weld a = 5, l_eff = 100, S235 (f_u = 360, beta_w = 0.8), gamma_M2 = 1.25,
    // N = 200 kN across: F_N = 200000 / 200 = 1000 N/mm.
    c.N = 200000.0;

    // Simplified: F_w,Ed = 1000 N/mm against F_w,Rd = 360 / sqrt 3 / (0.8 * 1.25) * 5 = 1039.23 N/mm.
    const double F_w_Rd = 360.0 / kWeldSqrt3 / (0.8 * 1.25) * 5.0;
    ASSERT_EQ(Weld_Calc(&c, nullptr, 0, 0, "w"), 0);
    const double U_simplified = c.U_max;
    EXPECT_NEAR(U_simplified, 1000.0 / F_w_Rd, 1e-9);

    // Directional: sigma = tau = 1000 sin 45° / 5 = 141.42 N/mm², sigma_1 = sqrt(s² + 3 t²) = 282.84,
    // f1w,d = 360 / (0.8 * 1.25) = 360 N/mm²: U1 = 0.7857; condition 2: 141.42 / (0.9 * 360 / 1.25) = 0.5456.
    c.options = WELD_OPT_DIRECTIONAL;
    Weld_Doc doc;
    ASSERT_EQ(Weld_Calc(&c, doc.f(), 1, 0, "w"), 0);
    const double sigma = 1000.0 * kSin45 / 5.0;
    EXPECT_NEAR(c.sigma_s, sigma, 1e-9);
    EXPECT_NEAR(c.tau_s, sigma, 1e-9);
    EXPECT_NEAR(c.sigma_w1_Ed, 2.0 * sigma, 1e-9);
    EXPECT_NEAR(c.f_w1_d, 360.0, 1e-9);
    EXPECT_NEAR(c.f_w2_d, 259.2, 1e-9);
    EXPECT_NEAR(c.U_max, 2.0 * sigma / 360.0, 1e-9);
    // For a purely transverse load the directional resistance is sqrt(1.5) times the simplified one.
    EXPECT_NEAR(U_simplified / c.U_max, std::sqrt(1.5), 1e-9);

    const std::string t = doc.text(), ok = Doc_Get_Verdict_Ok();
    EXPECT_TRUE(Weld_Contains(t, "╠╬\\1,w,Ed╬r = 282.84 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  ê  "
                                 "U╬\\w╬r = 0.786  <  1  " +
                                     ok + "\n"));
    EXPECT_TRUE(Weld_Contains(t, "╠╬\\2,w,Ed╬r = 141.42 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²  ê  "
                                 "U╬\\w╬r = 0.546  <  1  " +
                                     ok + "\n"));
    EXPECT_TRUE(Weld_Contains(t, "Spannungen auf der wirksamen Nahtfläche:  ╠╬\\s╬r = 141.42 N/mm²  "
                                 "Í╬\\s╬r = 141.42 N/mm²  \n"));
}

TEST_F(WeldCalc, LongitudinalLoadBothMethods)
{
    // V_p = 200 kN along the weld over 2 * 100 mm: 1000 N/mm, tau_p = 200 N/mm².
    // Directional: sigma_1 = sqrt(3) * 200 = 346.41 against 360: U = 0.9623, no condition 2.
    // Simplified: 1000 / 1039.23 = 0.9623, the same for pure shear.
    c.V_p = 200000.0;
    c.options = WELD_OPT_DIRECTIONAL;
    Weld_Doc doc;
    ASSERT_EQ(Weld_Calc(&c, doc.f(), 2, 0, ""), 0);
    EXPECT_NEAR(c.tau_p, 200.0, 1e-9);
    EXPECT_EQ(c.sigma_s, 0.0);
    EXPECT_NEAR(c.U_max, kWeldSqrt3 * 200.0 / 360.0, 1e-9);
    EXPECT_FALSE(Weld_Contains(doc.text(), "Bedingung 2"));
    const double U_directional = c.U_max;
    c.options = 0;
    ASSERT_EQ(Weld_Calc(&c, nullptr, 0, 0, ""), 0);
    EXPECT_NEAR(c.U_max, U_directional, 1e-9);
}

TEST_F(WeldCalc, UtilisationRuleAndVerdict)
{
    // Forces per length given (load mode 1); F_w,Rd = 1039.23 N/mm.
    const double F_w_Rd = 360.0 / kWeldSqrt3 / (0.8 * 1.25) * 5.0 * 1000.0;
    c.load_mode = 1;
    c.F_w_Ed = 1.0005 * F_w_Rd;
    Weld_Doc doc;
    ASSERT_EQ(Weld_Calc(&c, doc.f(), 1, 0, ""), 0);
    EXPECT_EQ(c.U_max, 1.0);
    EXPECT_TRUE(Weld_Contains(doc.text(), "U╬\\╬r = 1.000  ¾  1  " + std::string(Doc_Get_Verdict_Ok())));
    c.F_w_Ed = 1.0012 * F_w_Rd;
    Weld_Doc doc2;
    ASSERT_EQ(Weld_Calc(&c, doc2.f(), 1, 0, ""), 0); // a failed check is still a result
    EXPECT_NEAR(c.U_max, 1.0012, 1e-12);
    EXPECT_TRUE(Weld_Contains(doc2.text(), "U╬\\╬r = 1.001  >  1  " + std::string(Doc_Get_Verdict_Not_Ok())));
}

TEST_F(WeldCalc, ResistanceOnlyLines)
{
    c.with_loads = 0;
    Weld_Doc doc;
    EXPECT_EQ(Weld_Calc(&c, doc.f(), 0, 0, ""), 0);
    EXPECT_EQ(doc.text(), "Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = 10.39 kN/cm\n");
    c.options = WELD_OPT_DIRECTIONAL;
    Weld_Doc doc2;
    EXPECT_EQ(Weld_Calc(&c, doc2.f(), 0, 0, ""), 0);
    EXPECT_EQ(doc2.text(), "Tragfähigkeiten einer Schweißnaht:  f╬\\1w,d╬r = 360.00 N/mm², "
                           "f╬\\2w,d╬r = 259.20 N/mm²\n");
}

// The butt weld of one side between the plates of 10 mm, checked, l_eff = 100 mm.
void Butt_Weld(Weld_Conn_Rec &c)
{
    c.weld.type = WELD_BUTT;
    c.side = 1;
    c.checked = 1;
    c.l_eff = 100.0;
}

TEST_F(WeldCalc, PartialButtWeldThroughTheThickness)
{
    // A partial-penetration butt weld with a = t2 on one side counts as fully penetrated and
    // carries the whole force: N = 100 kN over l_eff = 100 mm with a = t = 10 mm: F_w,Ed = 1000 N/mm against
    // F_w,Rd = 207.85 * 10 = 2078.46 N/mm; a and side come back unchanged.
    Butt_Weld(c);
    c.weld.a = 10.0;
    c.N = 100000.0;
    Weld_Doc doc;
    ASSERT_EQ(Weld_Check_Butt(&c, doc.f(), 2, ""), 0);
    EXPECT_NEAR(c.U_max, 1000.0 / (360.0 / kWeldSqrt3 / (0.8 * 1.25) * 10.0), 1e-9);
    EXPECT_TRUE(Weld_Contains(doc.text(), "Die Naht ist durchgeschweißt (a = 10.0 mm)\n"));
    EXPECT_EQ(c.weld.a, 10.0);
    EXPECT_EQ(c.side, 1);
    // Fully penetrated on both sides (side 0): checked as one weld with a = t.
    c.weld.full_penetration = 1;
    c.weld.a = 3.0;
    c.side = 0;
    c.U_max = 0.0;
    ASSERT_EQ(Weld_Check_Butt(&c, nullptr, 0, ""), 0);
    EXPECT_NEAR(c.U_max, 1000.0 / (360.0 / kWeldSqrt3 / (0.8 * 1.25) * 10.0), 1e-9);
    EXPECT_EQ(c.weld.a, 3.0);
    EXPECT_EQ(c.side, 0);
}

// A fully penetrated butt weld computed without a load has its resistance as
// its result: F_w,Rd = f_u/(sqrt 3 beta_w gamma_M2) t = 360/(sqrt 3 0.8 1.25)
// 10 = 2078.46 N/mm. Without partial factors there is none to give, and the
// weld fails as a fillet weld does, instead of passing unverified.
TEST_F(WeldCalc, AButtWeldWithoutLoadFailsWithoutItsResistance)
{
    Butt_Weld(c);
    c.weld.full_penetration = 1;
    c.with_loads = 0;
    ASSERT_EQ(Weld_Check_Butt(&c, nullptr, 0, ""), 0);
    EXPECT_NEAR(c.F_w_Rd, 360.0 / kWeldSqrt3 / (0.8 * 1.25) * 10.0 * 1000.0, 1e-6);
    c.gamma = nullptr;
    EXPECT_EQ(Weld_Check_Butt(&c, nullptr, 0, ""), 1);
    c.weld.full_penetration = 0;
    c.weld.a = 3.0;
    EXPECT_EQ(Weld_Check_Fillet(&c, nullptr, 0, ""), 1);
}

TEST_F(WeldCalc, ForcesNotDeterminable)
{
    c.checked = 1;
    c.l_eff = 0.0;
    c.N = 100000.0;
    EXPECT_EQ(Weld_Check_Fillet(&c, nullptr, 0, ""), 1);
    EXPECT_EQ(c.U_max, 1000.0);
    c.options = WELD_OPT_DIRECTIONAL;
    c.U_max = 0.0;
    EXPECT_EQ(Weld_Check_Fillet(&c, nullptr, 0, ""), 1);
    EXPECT_EQ(c.U_max, 1000.0);
    EXPECT_EQ(c.sigma_w1_Ed, 0.0);
    // Through Weld_Calc the failure is a weld not verified.
    c.U_max = 0.0;
    EXPECT_EQ(Weld_Calc(&c, nullptr, 0, 0, ""), 1);
    EXPECT_EQ(c.U_max, -1.0);
    EXPECT_EQ(c.result_flags, 3);
}

// ---------------------------------------------------------------- Weld_Calc

TEST_F(WeldCalc, WithoutPartialFactorsIsAnInputError)
{
    c.gamma = nullptr;
    c.N = 100000.0;
    c.summary = 1;
    Weld_Doc doc;
    EXPECT_EQ(Weld_Calc(&c, doc.f(), 2, 0, ""), 1);
    EXPECT_EQ(c.U_max, -1.0);
    EXPECT_EQ(c.result_flags & WELD_RESULT_NOT_VERIFIED, WELD_RESULT_NOT_VERIFIED);
    const std::string t = doc.text();
    EXPECT_TRUE(
        Weld_Contains(t, "╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden "));
    EXPECT_TRUE(Weld_Contains(t, "╬B" + std::string(Doc_Get_Text_Capacity_Not_Ensured()) + "\n"));
    // Also when the caller has checked the input, and silently.
    c.checked = 1;
    EXPECT_EQ(Weld_Calc(&c, nullptr, 0, 0, ""), 1);
    EXPECT_EQ(c.U_max, -1.0);
}

TEST_F(WeldCalc, SilentRunGivesTheSameNumbers)
{
    c.N = 150000.0;
    c.V_p = 60000.0;
    c.options = WELD_OPT_DIRECTIONAL;
    c.summary = 1;
    Weld_Doc doc;
    ASSERT_EQ(Weld_Calc(&c, doc.f(), 2, 0, "w"), 0);
    const Weld_Conn_Rec printed = c;
    ASSERT_EQ(Weld_Calc(&c, nullptr, 2, 0, "w"), 0);
    EXPECT_EQ(c.U_max, printed.U_max);
    EXPECT_EQ(c.sigma_w1_Ed, printed.sigma_w1_Ed);
    EXPECT_EQ(c.F_w_Ed, printed.F_w_Ed);
    EXPECT_EQ(c.l_eff, printed.l_eff);
    const std::string t = doc.text();
    EXPECT_TRUE(Weld_Contains(t, "╬HTragfähigkeit einer Kehlnaht\n"));
    EXPECT_TRUE(Weld_Contains(t, "╬B" + std::string(Doc_Get_Text_Proof_Done()) + "\n"));
}

TEST_F(WeldCalc, ObliqueDoubleFilletWeld)
{
    // theta = 60°, side 0, N = 100 kN, l_eff = 100 mm, a = 5 mm: F_N = 500 N/mm.
    // Weld 1 (60°, alpha = 30°): sigma_1 = 500 / 5 * sqrt(sin² 30 + 3 cos² 30) = 100 * sqrt(2.5);
    // weld 2 (120°, alpha = 60°): 100 * sqrt(1.5). U_max = 100 sqrt(2.5) / 360 = 0.4392.
    c.weld.theta = 60.0;
    c.N = 100000.0;
    c.options = WELD_OPT_DIRECTIONAL;
    Weld_Doc doc;
    ASSERT_EQ(Weld_Calc(&c, doc.f(), 1, 0, ""), 0);
    EXPECT_NEAR(c.U_max, 100.0 * std::sqrt(2.5) / 360.0, 1e-9);
    EXPECT_EQ(c.weld.theta, 60.0);
    const std::string t = doc.text();
    const size_t first = t.find("Schweißnahtwinkel ┌ = 60.0°:\n");
    const size_t second = t.find("Schweißnahtwinkel ┌ = 120.0°:\n");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
}

TEST_F(WeldCalc, ButtWeldAt90IsCheckedOnce)
{
    c.weld.type = WELD_BUTT;
    c.weld.a = 3.0;
    c.N = 100000.0;
    Weld_Doc doc;
    ASSERT_EQ(Weld_Calc(&c, doc.f(), 2, 0, ""), 0);
    EXPECT_EQ(c.weld.theta, 90.0);
    EXPECT_FALSE(Weld_Contains(doc.text(), "Schweißnahtwinkel"));
    EXPECT_TRUE(Weld_Contains(doc.text(), "╬HTragfähigkeit einer nicht durchgeschweißten Stumpfnaht\n"));
}

TEST_F(WeldCalc, PlugWeld)
{
    // Plug weld d = l = 20 mm in a 12 mm plate (a = t1 = 12 mm): A_w = pi 20² / 4 = 314.16 mm²,
    // perimeter pi 20 = 62.83 mm, F_w,Rd = f_vw,d * A_w / perimeter = 207.85 * 5 = 1039.23 N/mm.
    // V_p = 15 kN over l_eff = l = 20 mm: 750 N/mm, U = 0.7217.
    c.weld.type = WELD_PLUG;
    c.weld.a = 12.0;
    c.weld.d = 20.0;
    c.weld.l = 20.0;
    c.plate1 = Weld_Test_Plate(12.0);
    c.V_p = 15000.0;
    Weld_Doc doc;
    ASSERT_EQ(Weld_Calc(&c, doc.f(), 1, 0, ""), 0);
    EXPECT_EQ(c.side, 1);
    EXPECT_NEAR(c.A_w, 314.159265, 1e-6);
    const double F_w_Rd = 360.0 / kWeldSqrt3 / (0.8 * 1.25) * 5.0;
    EXPECT_NEAR(c.F_w_Rd, F_w_Rd * 1000.0, 1e-6);
    EXPECT_NEAR(c.U_max, 750.0 / F_w_Rd, 1e-9);
    const std::string t = doc.text();
    EXPECT_TRUE(Weld_Contains(t, "wirksame Schweißnahtfläche:  A╬\\w╬r = ╔" + X + "d²/4 + (l-d)" + X +
                                     "d = 3.14 cm²\n"));
    EXPECT_TRUE(Weld_Contains(t, "Tragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = f╬\\vw,d╬r" + X +
                                     "A╬\\w╬r/(╔" + X + "d+2" + X +
                                     "(l-d)) = 10.39 kN/cm,  "
                                     "f╬\\vw,d╬r = 207.85 N/mm²\n"));
}

TEST_F(WeldCalc, FillerPlate)
{
    // a = 4 mm, 90°, U_max = 0.5 (F_w,Ed half of F_w,Rd = 207.85 * 4): a_erf = 2 mm, raised to 3 mm;
    // a1 = 3 / cos 45° = 4.24 mm.
    c.weld.a = 4.0;
    c.filler = 1;
    c.t_p = 5.0;
    c.load_mode = 1;
    c.F_w_Ed = 0.5 * 360.0 / kWeldSqrt3 / (0.8 * 1.25) * 4.0 * 1000.0;
    const std::string ok = Doc_Get_Verdict_Ok();
    {
        // t_p = 5 >= a1: separate welds 2 x 3.0 mm; a = 4 > a_erf = 3.
        Weld_Doc doc;
        ASSERT_EQ(Weld_Calc(&c, doc.f(), 2, 0, ""), 0);
        EXPECT_NEAR(c.U_max, 0.5, 1e-12);
        const std::string t = doc.text();
        EXPECT_TRUE(Weld_Contains(t, "╬HSchweißen mit Futterblechen\n"));
        EXPECT_TRUE(Weld_Contains(t, "Nahtdicke a╬\\erf╬r = 2.0 mm < 3.0 mm  ê  a╬\\erf╬r = 3.0 mm\n"));
        EXPECT_TRUE(Weld_Contains(t, "erforderliche Schenkellänge der Schweißnaht a╬\\1╬r = "
                                     "a╬\\erf╬r/cos(┌/2) = 4.2 mm,  cos(┌/2) = 0.707\n"));
        EXPECT_TRUE(Weld_Contains(t, "  Verbindung der Bauteile mit dem Futterblech mittels separater "
                                     "Schweißnähte der Dicke 2 x a╬\\erf╬r = 3.0 mm.\n"));
        EXPECT_TRUE(Weld_Contains(t, "Nahtdicke a = 4.0 mm  >  a╬\\erf╬r = 3.0 mm  " + ok + "\n"));
    }
    {
        // t_p = 2 < a1: a_erf = (4.243 + 2) cos 45° = 4.41 mm > 4 mm: not ok, and the filler
        // check governs: U_max = a_erf / a = (3 + 2 cos 45°) / 4 = 1.1036.
        c.t_p = 2.0;
        Weld_Doc doc;
        ASSERT_EQ(Weld_Calc(&c, doc.f(), 1, 0, ""), 0);
        EXPECT_NEAR(c.U_max, (3.0 + 2.0 * std::cos(M_PI / 4.0)) / 4.0, 1e-9);
        const std::string t = doc.text();
        EXPECT_TRUE(Weld_Contains(t, "erforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)" + X +
                                         "cos(┌/2) = 4.4 mm\n"));
        EXPECT_TRUE(Weld_Contains(t, "Nahtdicke a = 4.0 mm  <  a╬\\erf╬r = 4.4 mm  " +
                                         std::string(Doc_Get_Verdict_Not_Ok()) + "\n"));
    }
    {
        // t_p = 1.002 / cos 45° = 1.417 mm: a_erf = 3 + 1.417 * 0.7071 = 4.002 mm, U = 4.002 / 4
        // = 1.0005 rounds to 1: the throat counts as the one required, the sign reads equal beside
        // ok (it read "<" beside ok), and U_max stays the strength's 0.5.
        c.t_p = 1.002 / std::cos(M_PI / 4.0);
        Weld_Doc doc;
        ASSERT_EQ(Weld_Calc(&c, doc.f(), 1, 0, ""), 0);
        EXPECT_NEAR(c.U_max, 0.5, 1e-12);
        EXPECT_TRUE(Weld_Contains(doc.text(), "Nahtdicke a = 4.0 mm  ‗  a╬\\erf╬r = 4.0 mm  " + ok + "\n"));
    }
}

TEST_F(WeldCalc, InputErrorAndCheckOnly)
{
    // A plate of 3 mm is an input error: the verdict without a utilisation line.
    c.plate1 = Weld_Test_Plate(3.0);
    c.N = 100000.0;
    c.summary = 1;
    Weld_Doc doc;
    EXPECT_EQ(Weld_Calc(&c, doc.f(), 1, 0, ""), 1);
    EXPECT_EQ(c.U_max, -1.0);
    const std::string t = doc.text();
    EXPECT_FALSE(Weld_Contains(t, "maximale Ausnutzung"));
    EXPECT_TRUE(Weld_Contains(t, "╬B" + std::string(Doc_Get_Text_Capacity_Not_Ensured()) + "\n"));

    // Input check only: result 0, U_max 0 and nothing but the verdict "Nachweis erbracht".
    c.plate1 = Weld_Test_Plate(10.0);
    c.options = WELD_OPT_CHECK_ONLY;
    Weld_Doc doc2;
    EXPECT_EQ(Weld_Calc(&c, doc2.f(), 1, 0, ""), 0);
    EXPECT_EQ(c.U_max, 0.0);
    EXPECT_EQ(doc2.text(), "╬B" + std::string(Doc_Get_Text_Proof_Done()) + "\n");
}

TEST_F(WeldCalc, SummaryWithUtilisation)
{
    c.N = 200000.0;
    c.summary = 1;
    Weld_Doc doc;
    ASSERT_EQ(Weld_Calc(&c, doc.f(), 2, 0, ""), 0);
    char line[160];
    std::snprintf(line, sizeof line, "╬Hmaximale Ausnutzung U╬\\max╬r╬H = %.3lf  <  1  ", c.U_max);
    EXPECT_TRUE(Weld_Contains(doc.text(), line + std::string(Doc_Get_Verdict_Ok()) + "\n"));
}

TEST_F(WeldCalc, GermanAnnexInTheCalculation)
{
    // S355 plates of 60 mm: under the German annex f_u of the band t <= 40 mm (490) is used,
    // f1w,d = 490 / (0.9 * 1.25) = 435.56 N/mm²; otherwise 470 / 1.125 = 417.78 N/mm².
    c.plate1 = Weld_Test_Plate(60.0, 2);
    c.plate2 = Weld_Test_Plate(60.0, 2);
    c.options = WELD_OPT_DIRECTIONAL;
    c.N = 100000.0;
    c.summary = 1;
    ASSERT_EQ(Weld_Calc(&c, nullptr, 0, 0, ""), 0);
    EXPECT_NEAR(c.f_w1_d, 470.0 / 1.125, 1e-9);
    {
        Weld_De_Rules de(1);
        ASSERT_EQ(Weld_Calc(&c, nullptr, 0, 0, ""), 0);
        EXPECT_NEAR(c.f_w1_d, 490.0 / 1.125, 1e-9);

        // a = 3 mm between 16 mm plates: a_min = sqrt(16) - 0.5 = 3.5 mm; the weld
        // fails its input check, is not verified, and the EC 3-1-8 hint closes the
        // summary once.
        c.plate1 = Weld_Test_Plate(16.0);
        c.plate2 = Weld_Test_Plate(16.0);
        c.weld.a = 3.0;
        Weld_Doc doc;
        ASSERT_EQ(Weld_Calc(&c, doc.f(), 1, 0, ""), 1);
        const std::string t = doc.text();
        EXPECT_FALSE(Weld_Contains(t, "Nachweis erbracht")) << t;
        EXPECT_TRUE(Weld_Contains(t, "a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = 3.50 mm  " +
                                         std::string(Doc_Get_Verdict_EC3_Condition()) + "\n"));
        EXPECT_TRUE(Weld_Contains(t, "Bedingung nach EC 3-1-8 sollte eingehalten werden !!"));
        EXPECT_EQ(doc_ec3_hint_pending, 0);
    }
}

} // namespace
