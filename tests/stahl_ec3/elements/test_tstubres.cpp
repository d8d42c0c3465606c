// Tension resistance of the T-stub against EN 1993-1-8 Table 6.2: modes 1,
// 2 and 3 with and without prying, backing plates, method 2 with e_w, the
// welds, L-stubs, the verification, and the four-bolt rows of the three
// design sources. Unless a case says otherwise: flange S235 t_f = 20 mm
// (f_y = 235), gamma_M0 = 1.0, gamma_M2 = 1.25, bolt M20 8.8 not preloaded
// (A_s = 245 mm², F_t,Rd = 0.9 * 800 * 245 / 1.25 = 141.12 kN), one row of two
// bolts, sum l_eff,1 = sum l_eff,2 = 200 mm given, m = 40, e_min = 50 mm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "output/diagnose.h"
#include "output/olimark.h"
#include "stahl_ec3/check_complete.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/tstubleff.h"
#include "stahl_ec3/elements/tstubres.h"
#include "test_bolt_util.h"
#include "testutil.h"

namespace {

const double F_t = 0.9 * 800 * 245 / 1.25; // 141 120 N

struct TstubRes : ::testing::Test {
    Matl_Gamma_Rec g = Bolt_Test_Gamma();
    Tstub_Rec r;
    Bolt_De_Rules rules{0};
    void SetUp() override
    {
        Quorwin_Clear_Message_Log();
        Doc_End_Paragraph(nullptr);
        Doc_Set_Left_Indent(0.0);
        Tstub_Init(&r);
        r.n_sr = 2;
        r.leff_given = 1;
        r.sum_leff_1 = r.sum_leff_2 = 200;
        r.m = r.m_calc = 40;
        r.e = r.e_min = 50;
        r.flange.t = 20;
        Matl_Set_From_Grade(&r.flange.material);
        Matl_Set_From_Grade(&r.stiffener.material);
        Set_Bolt(6, 5);
        r.gamma = &g;
    }
    void Set_Bolt(int size, int cls)
    {
        Bolt_Set_Defaults(&r.bolt);
        r.bolt.size_index = size;
        r.bolt.class_index = cls;
        r.bolt.hv_set = 0;
        Bolt_Check_And_Complete(&r.bolt, nullptr, 0);
    }
    // Four bolts in the row, resisting by `method`: w = 60 apart, e = 30
    // from the edges of a plate b_p = 300 wide.
    void Four_Bolts(int method)
    {
        r.n_sr = 4;
        r.method_4 = method;
        r.w = 60;
        r.e = 30;
        r.b_p = 300;
    }
    // L_b = t + n_w t_p + (k + m) / 2 of the bolt for the clamped thickness t.
    double L_b(double t) const
    {
        return t + (r.bolt.washer_count == 2 ? 2 : 1) * r.bolt.washer_t + (r.bolt.head_k + r.bolt.nut_m) / 2;
    }
};

} // namespace

TEST_F(TstubRes, ModesWithPrying)
{
    // M_pl,Rd = 0.25 * 200 * 20² * 235 / 1.0 = 4 700 000 N mm.
    // L_b* = 8.8 * 40³ * 245 * 1 / (200 * 20³) = 86.24 mm > L_b: prying.
    ASSERT_LT(L_b(40), 86.24);
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Calc_Resistance(&r, doc.f(), 1, 0), 0);
    // Mode 1: 4 M / m = 470 kN; mode 2: (2 M + n sum F_t) / (m + n) with
    // n = min(50, 1.25 * 40) = 50: (9 400 000 + 50 * 282 240) / 90 = 261 244.4 N;
    // mode 3: 282 240 N.
    EXPECT_NEAR(r.F_T_Rd, (9.4e6 + 50 * 2 * F_t) / 90, 1e-6);
    EXPECT_DOUBLE_EQ(r.leff_weld, 200.0);
    EXPECT_EQ(r.psi_F, 0.0);
    const std::string t = doc.text();
    EXPECT_TRUE(Bolt_Contains(t, "Grenzzugkraft des T-Stummelflanschs:\n"));
    EXPECT_TRUE(
        Bolt_Contains(t, "für Modus 1+2:  M╬\\pl,Rd╬r = (0.25╬/.╬r▓l╬\\eff╬r╬/.╬rt╬\\f╬r╬/2╬r╬/.╬rf╬\\y╬r) / "
                         "└╬\\M0╬r = 4.70 kNm\n"));
    EXPECT_TRUE(Bolt_Contains(t, "für Modus 3:  ▓F╬\\t,Rd╬r = 2╬/.╬rn╬\\b╬r╬/.╬rF╬\\t,Rd╬r = 282.24 kN\n"));
    EXPECT_TRUE(
        Bolt_Contains(t, "Abstützkräfte können auftreten !\nBerechnung mit dem Standard-Verfahren\n"));
    EXPECT_TRUE(Bolt_Contains(t, "F╬\\T,1,Rd╬r = (4╬/.╬rM╬\\pl,1,Rd╬r) / m = 470.00 kN\n"));
    EXPECT_TRUE(
        Bolt_Contains(t, "F╬\\T,2,Rd╬r = (2╬/.╬rM╬\\pl,2,Rd╬r + n╬/.╬r▓F╬\\t,Rd╬r) / (m+n) = 261.24 kN\n"));
    EXPECT_TRUE(Bolt_Contains(t, "F╬\\T,3,Rd╬r = ▓F╬\\t,Rd╬r = 282.24 kN\n"));
    EXPECT_TRUE(Bolt_Contains(
        t, "Zugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, "
           "F╬\\T,3,Rd╬r) = 261.24 kN\n"));
    EXPECT_DOUBLE_EQ(Doc_Get_Left_Indent(), 0.0);

    // Preloaded bolts always pry; the same modes, silently.
    r.bolt.slip_resistant = 1;
    g.gamma_M7 = 0; // no preload limit of F_t,Rd
    EXPECT_EQ(Tstub_Calc_Resistance(&r, nullptr, 0, 1), 0);
    EXPECT_NEAR(r.F_T_Rd, (9.4e6 + 50 * 2 * F_t) / 90, 1e-6);
}

TEST_F(TstubRes, NoPrying)
{
    // t_f = 30: M = 0.25 * 200 * 900 * 235 = 10 575 000; L_b* = 8.8 * 40³ * 245 / (200 * 30³)
    // = 25.55 mm < L_b: F_T,1-2 = 2 M / m = 528.75 kN, F_T,3 = 282.24 kN.
    r.flange.t = 30;
    ASSERT_GT(L_b(60), 25.56);
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Calc_Resistance(&r, doc.f(), 1, 0), 0);
    EXPECT_NEAR(r.F_T_Rd, 2 * F_t, 1e-6);
    const std::string t = doc.text();
    EXPECT_TRUE(Bolt_Contains(t, "> 25.6 mm = L╬\\b╬r╬/*╬r  ê  keine Abstützkräfte !\n"));
    EXPECT_TRUE(Bolt_Contains(t, "F╬\\T,1-2,Rd╬r = (2╬/.╬rM╬\\pl,1,Rd╬r) / m = 528.75 kN\n"));
    EXPECT_TRUE(Bolt_Contains(t, " = min(F╬\\T,1-2,Rd╬r, F╬\\T,3,Rd╬r) = 282.24 kN\n"));
    EXPECT_FALSE(Bolt_Contains(t, "Modus 2:"));
}

TEST_F(TstubRes, BackingPlatesAndMethod2)
{
    // M_bp,Rd = 0.25 * 200 * 10² * 235 = 1 175 000 N mm (t_bp = 10).
    r.backing_plates = 1;
    r.t_bp = 10;
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Calc_Resistance(&r, doc.f(), 1, 0), 0);
    // Method 1: (4 M + 2 M_bp) / m = (18 800 000 + 2 350 000) / 40 = 528.75 kN.
    EXPECT_TRUE(Bolt_Contains(
        doc.text(),
        "Flanschverstärkung:  M╬\\bp,Rd╬r = (0.25╬/.╬r▓l╬\\eff,1╬r╬/.╬rt╬\\bp╬r╬/2╬r╬/.╬rf╬\\y╬r) / "
        "└╬\\M0╬r = 1.18 kNm\n"));
    EXPECT_TRUE(Bolt_Contains(doc.text(),
                              "F╬\\T,1,Rd╬r = (4╬/.╬rM╬\\pl,1,Rd╬r+2╬/.╬rM╬\\bp,Rd╬r) / m = 528.75 kN\n"));

    // Method 2: e_w = d_w / 4 = 37 / 4 = 9.25;
    // ((8 n - 2 e_w) M + 4 n M_bp) / (2 m n - e_w (m + n))
    // = (381.5 * 4 700 000 + 200 * 1 175 000) / (4000 - 832.5) = 640.27 kN.
    r.t62_method = 1;
    Bolt_Doc d2;
    (void)Tstub_Calc_Resistance(&r, d2.f(), 2, 0);
    EXPECT_TRUE(Bolt_Contains(d2.text(), "d╬\\w╬r = d╬\\p╬r = 37.00 mm  ê  e╬\\w╬r = d╬\\w╬r/4 = 9.2 mm\n"));
    EXPECT_TRUE(Bolt_Contains(d2.text(), ") / (2╬/.╬rm╬/.╬rn-e╬\\w╬r╬/.╬r(m+n)) = 640.27 kN\n"));
    // Without backing plates: 381.5 * 4 700 000 / 3167.5 = 566.08 kN.
    r.backing_plates = 0;
    Bolt_Doc d3;
    (void)Tstub_Calc_Resistance(&r, d3.f(), 1, 0);
    EXPECT_TRUE(Bolt_Contains(
        d3.text(),
        "F╬\\T,1,Rd╬r = ((8╬/.╬rn-2╬/.╬re╬\\w╬r)╬/.╬rM╬\\pl,1,Rd╬r) / (2╬/.╬rm╬/.╬rn-e╬\\w╬r╬/.╬r(m+n)) = "
        "566.08 kN\n"));
}

TEST_F(TstubRes, WeldsAtTheBeamFlange)
{
    // a = 3: simplified f_vw,d = 360 / sqrt 3 / (0.8 * 1.25) = 207.85 N/mm²,
    // F_T,w,Rd = 2 * 207.85 * 3 * 200 = 249.42 kN < 261.24 kN: it governs.
    r.a_st = 3;
    const double f_vw = 360 / std::sqrt(3.0) / (0.8 * 1.25);
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Calc_Resistance(&r, doc.f(), 1, 0), 0);
    EXPECT_NEAR(r.F_T_Rd, 2 * f_vw * 3 * 200, 1e-6);
    EXPECT_TRUE(Bolt_Contains(
        doc.text(), "Gesamttragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = F╬\\T,w,Rd╬r = 249.42 kN\n"));
    // Directional: sqrt 2 * 360 / (0.8 * 1.25) * 3 * 200 = 305.47 kN, sqrt 1.5
    // times the simplified value: not governing.
    r.weld_simplified = 0;
    Bolt_Doc d2;
    (void)Tstub_Calc_Resistance(&r, d2.f(), 1, 0);
    EXPECT_NEAR(r.F_T_Rd, (9.4e6 + 50 * 2 * F_t) / 90, 1e-6);
    EXPECT_TRUE(Bolt_Contains(d2.text(), " = 305.47 kN  (‗ 261.24 kN, nicht maßgebend)\n"));
    EXPECT_NEAR(std::sqrt(2.0) * 360 / (0.8 * 1.25) / (2 * f_vw), std::sqrt(1.5), 1e-12);
    // Switched off: no weld line.
    r.no_weld_check = 1;
    Bolt_Doc d3;
    (void)Tstub_Calc_Resistance(&r, d3.f(), 1, 0);
    EXPECT_FALSE(Bolt_Contains(d3.text(), "Schweißnähte"));
}

TEST_F(TstubRes, LStubHalvesEveryResistance)
{
    r.l_stub = 1;
    r.a_st = 3; // 249.42 kN would govern the whole T-stub, not its half
    Bolt_Doc doc;
    (void)Tstub_Calc_Resistance(&r, doc.f(), 1, 0);
    EXPECT_NEAR(r.F_T_Rd, (9.4e6 + 50 * 2 * F_t) / 90 / 2, 1e-6);
    EXPECT_TRUE(Bolt_Contains(doc.text(), "L-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n"));
}

TEST_F(TstubRes, Verification)
{
    const double F_Rd = (9.4e6 + 50 * 2 * F_t) / 90;
    r.with_loads = 1;
    r.print_summary = 1;
    // U = 1.0005: set to 1.000 and fulfilled, and the line says it passes by that rounding.
    r.F_t_Ed[0] = 1.0005 * F_Rd / 2;
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Calc_Resistance(&r, doc.f(), 1, 0), 0);
    EXPECT_DOUBLE_EQ(r.U_max, 1.0);
    EXPECT_TRUE(Bolt_Contains(doc.text(), "  ê  Ausnutzung U = 1.000  ¾  1  " +
                                              std::string(Doc_Get_Verdict_Ok()) +
                                              "  (1 < U < 1.001 gilt als 1)\n"));
    EXPECT_TRUE(Bolt_Contains(doc.text(), Doc_Get_Text_Proof_Done()));
    // U = 1.002: not fulfilled.
    r.F_t_Ed[0] = 1.002 * F_Rd / 2;
    Bolt_Doc d2;
    EXPECT_EQ(Tstub_Calc_Resistance(&r, d2.f(), 1, 0), 1);
    EXPECT_NEAR(r.U_max, 1.002, 1e-9);
    EXPECT_EQ(r.result_flags & TSTUB_RESULT_FAILED, TSTUB_RESULT_FAILED);
    EXPECT_TRUE(Bolt_Contains(d2.text(), Doc_Get_Text_Capacity_Not_Ensured()));
    // Loads of three rows count n_sr bolts each: 2 * (10 + 20 + 30) kN.
    r.n_b = 3;
    r.F_t_Ed[0] = 10000;
    r.F_t_Ed[1] = 20000;
    r.F_t_Ed[2] = 30000;
    Bolt_Doc d3;
    (void)Tstub_Calc_Resistance(&r, d3.f(), 1, 0);
    EXPECT_TRUE(Bolt_Contains(d3.text(), "F╬\\T,Ed╬r = 2╬/.╬r▓F╬\\t,Ed╬r = 120.0 kN"));
}

TEST_F(TstubRes, LoadWithoutResistanceIsNotVerified)
{
    // gamma_M0 = 1e12: mode 1 = 4 M_pl,1,Rd / m = 4 * 0.25 * 200 * 20² * 235 /
    // 1e12 / 40 = 4.7e-7 N governs, below 0.001 N: a load against it cannot
    // be verified.
    g.gamma_M0 = 1e12;
    r.with_loads = 1;
    r.print_summary = 1;
    r.F_t_Ed[0] = 10000;
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Calc_Resistance(&r, doc.f(), 1, 0), 1);
    EXPECT_NEAR(r.F_T_Rd, 4.7e-7, 1e-12);
    EXPECT_TRUE(Bolt_Contains(doc.text(), "F╬\\T,Rd╬r = 0  ê  Nachweis wird nicht geführt"));
    EXPECT_TRUE(Bolt_Contains(doc.text(), Doc_Get_Text_Capacity_Not_Ensured()));
    EXPECT_FALSE(Bolt_Contains(doc.text(), Doc_Get_Text_Proof_Done()));
}

TEST_F(TstubRes, LoadThatIsNotANumberFails)
{
    // A bolt force that is not a number is checked, not skipped as no load.
    r.with_loads = 1;
    r.print_summary = 1;
    r.F_t_Ed[0] = std::numeric_limits<double>::quiet_NaN();
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Calc_Resistance(&r, doc.f(), 1, 0), 1);
    EXPECT_EQ(r.result_flags & TSTUB_RESULT_FAILED, TSTUB_RESULT_FAILED);
    EXPECT_TRUE(Bolt_Contains(doc.text(), "  1  " + std::string(Doc_Get_Verdict_Not_Ok()) + "\n"));
    EXPECT_TRUE(Bolt_Contains(doc.text(), Doc_Get_Text_Capacity_Not_Ensured()));
    EXPECT_FALSE(Bolt_Contains(doc.text(), Doc_Get_Text_Proof_Done()));
}

TEST_F(TstubRes, InputErrorsAndInvalidLengths)
{
    // Embedded with a plate error: 1 at once, no heading, U_max left at 0.
    r.flange.t = 0;
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Calc_Resistance(&r, doc.f(), 1, 1), 1);
    EXPECT_EQ(r.U_max, 0.0);
    EXPECT_FALSE(Bolt_Contains(doc.text(), "Grenzzugkraft"));
    // Not embedded, with loads: U_max -1 and the verdict of the summary.
    r.with_loads = 1;
    r.print_summary = 1;
    Bolt_Doc d2;
    EXPECT_EQ(Tstub_Calc_Resistance(&r, d2.f(), 1, 0), 1);
    EXPECT_EQ(r.U_max, -1.0);
    EXPECT_TRUE(Bolt_Contains(d2.text(), Doc_Get_Text_Capacity_Not_Ensured()));
    // Without partial factors: an input error, no crash.
    r.flange.t = 20;
    r.gamma = nullptr;
    EXPECT_EQ(Tstub_Calc_Resistance(&r, nullptr, 0, 0), 1);
    r.gamma = &g;
    // A row count beyond the load slots is refused.
    r.n_b = 21;
    EXPECT_EQ(Tstub_Calc_Resistance(&r, nullptr, 0, 1), 1);
    r.n_b = 1;
    // m not determined: invalid lengths, result 1 and U_max -1.
    r.m_calc = 0;
    EXPECT_EQ(Tstub_Calc_Resistance(&r, nullptr, 0, 1), 1);
    EXPECT_EQ(r.U_max, -1.0);
    EXPECT_EQ(r.F_T_Rd, 0.0);
}

// The input errors of the T-stub are listed in the diagnostics sink when it
// is calculated silently (as a component's silent pass calculates it): the
// missing partial factors and a row count beyond the load slots, each with
// its line's text.
TEST_F(TstubRes, SilentInputErrorsAreListed)
{
    struct Case {
        const char *what;
        void (*change)(Tstub_Rec &);
        const char *record;
    };
    const Case cases[] = {
        {"no partial factors", [](Tstub_Rec &t) { t.gamma = nullptr; },
         "Äquivalenter T-Stummel (Zug): Teilsicherheitsbeiwerte └M0, └M2 fehlen"},
        {"21 rows", [](Tstub_Rec &t) { t.n_b = 21; },
         "Äquivalenter T-Stummel (Zug): Anzahl Schraubenreihen nb = 21 unzulässig"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        k.change(r);
        Diag_List list;
        {
            Diag_Scope scope(&list);
            EXPECT_EQ(Tstub_Calc_Resistance(&r, nullptr, 0, 1), 1);
        }
        const auto found = std::find_if(list.records.begin(), list.records.end(),
                                        [&](const Diag_Rec &d) { return d.text == k.record; });
        ASSERT_NE(found, list.records.end());
        EXPECT_EQ(found->kind, DIAG_INPUT_ERROR);
    }
}

TEST_F(TstubRes, FourBoltsHandbookMode3WithF4)
{
    // M12 8.8: F_t,Rd = 0.9 * 800 * 84.3 / 1.25 = 48 556.8 N; sum over one row
    // of four: 194 227.2 N. Sum l_eff,1 = 100, sum l_eff,2 = 300: M1 = 2 350 000,
    // M2 = 7 050 000 N mm. w = 60, e (w3) = 30, e_min = 30, m = 40:
    // n1 = 60, n = min(50, 90) = 50, n2 = min(30, 110) = 30.
    Set_Bolt(4, 5);
    Four_Bolts(2);
    r.sum_leff_1 = 100;
    r.sum_leff_2 = 300;
    r.e_min = 30;
    const double F_t12 = 0.9 * 800 * 84.3 / 1.25, sum = 4 * F_t12;
    ASSERT_NEAR(r.bolt.area_s, 84.3, 1e-9);
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Calc_Resistance(&r, doc.f(), 1, 0), 0);
    EXPECT_EQ(r.kind, 1); // given lengths with four bolts: an end plate
    // F1 = 4 M1 / m = 235 kN; F2 = (2 M2 + 90 * 0.25 * sum (3.6 - 1.6 * 60/90)) / 130;
    // F3 = 0.9 sum = 174.80 kN < min(F1, F2): mode 3 governs, limited by
    // F4 = 3.6 M1 / (1.8 m + 0.8 n1) = 8 460 000 / 120 = 70.5 kN.
    const double F2 = (2 * 7.05e6 + 90 * 0.25 * sum * (3.6 - 1.6 * 60.0 / 90)) / 130;
    ASSERT_LT(0.9 * sum, std::min(235000.0, F2));
    EXPECT_NEAR(r.F_T_Rd, 70500.0, 1e-6);
    const std::string t = doc.text();
    EXPECT_TRUE(Bolt_Contains(
        t, "F╬\\T,3,Rd╬r = 0.9╬/.╬r▓F╬\\t,Rd╬r = 174.80 kN,  F╬\\T,4,Rd╬r = (3.6╬/.╬rM╬\\pl,1,Rd╬r) / "
           "(1.8╬/.╬rm + 0.8╬/.╬rn╬\\1╬r) = 70.50 kN\n"));
    EXPECT_TRUE(Bolt_Contains(
        t,
        "Zusatzbedingung (Modus 3 maßgebend):  F╬\\T,3,Rd╬r  ¾  F╬\\T,4,Rd╬r  ê  F╬\\T,3,Rd╬r = 70.50 kN\n"));
    char line[160];
    std::snprintf(line, sizeof line, "/(n╬\\1╬r+n╬\\2╬r))) / (m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN\n", F2 * 1e-3);
    EXPECT_TRUE(Bolt_Contains(t, line));
    // Silent runs give the same.
    EXPECT_EQ(Tstub_Calc_Resistance(&r, nullptr, 0, 1), 0);
    EXPECT_NEAR(r.F_T_Rd, 70500.0, 1e-6);
}

TEST_F(TstubRes, FourBoltsResearchReport)
{
    // Method 0 uses e_w = e / 4 (width across corners) in mode 1, the two
    // mode-2 patterns and 0.9 sum F_t,Rd; sum l_eff = 300, M = 7 050 000.
    Four_Bolts(0);
    r.sum_leff_1 = r.sum_leff_2 = 300;
    r.row_inner = r.row_next_to_stiffener = 1;
    r.e_min = 30;
    EXPECT_EQ(Tstub_Calc_Resistance(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.t62_method, 1);
    const double M = 0.25 * 300 * 400 * 235, m = 40, n = 50, n1 = 60, n2 = 30, e_w = r.bolt.head_e / 4;
    const double sum = 4 * F_t;
    const double F1 = (8 * n - 2 * e_w) * M / (2 * m * n - e_w * (m + n));
    const double F2p =
        (2 * M + 0.5 * sum * (n1 * n1 + 2 * n2 * n2 + 2 * n1 * n2) / (n1 + n2)) / (m + n1 + n2);
    const double F2np = (2 * M + 0.5 * sum * n1) / (m + n1);
    const double F3 = 0.9 * sum;
    EXPECT_NEAR(r.F_T_Rd, std::min({F1, F2p, F2np, F3}), 1e-6);
}

TEST_F(TstubRes, FourBoltsDissertationIH2)
{
    // IH2 row: m = 40, m2 = 35, w2 = 60, w3 = 30, b_p = 300 (w1 = 120),
    // beam flange b_st = 200, t_st = 15 (S235), web t_w = 10, sum l_eff = 300.
    Four_Bolts(1);
    r.sum_leff_1 = r.sum_leff_2 = 300;
    r.row_inner = r.row_next_to_stiffener = 1;
    r.ih2 = 1;
    r.m2 = 35;
    r.e_min = 30;
    r.t_w = 10;
    r.stiffener.t = 15;
    r.stiffener.l = 200;
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Calc_Resistance(&r, doc.f(), 2, 0), 0);
    EXPECT_DOUBLE_EQ(r.b_st, 200.0);
    const double m = 40, n = 1.25 * 40, m_s = 35, n_s = 1.25 * 35;
    const double M = 0.25 * 300 * 400 * 235, M_st = 0.25 * 300 * 225 * 235;
    // psi: S = 2/m2³ + 1/(m + w2)³ + 1/m³; psi_F = (2/m2³)/S, psi_S = the rest.
    const double S = 2 / std::pow(35.0, 3) + 1 / std::pow(100.0, 3) + 1 / std::pow(40.0, 3);
    const double psi_F = 2 / std::pow(35.0, 3) / S, psi_S = 1 - psi_F;
    // kappa_Fi = (w1 + w2) / b_st = 180 / 200 = 0.9, kappa_Fa = 0.1.
    const double k_Fi = 0.9, k_Fa = 0.1;
    const double F1 = (2 * M + 2 * std::min(M, M_st)) * psi_F / m_s + 4 * M * psi_S / m;
    const double F2 = 2 * (k_Fa * psi_F * std::min(M, M_st) + n_s * F_t) / (m_s + n_s) +
                      2 * ((k_Fi * psi_F + psi_S) * M + n * F_t) / (m + n);
    const double F3 = 4 * F_t;
    // Beam flange: (A_F + A_S) f_y,st / gamma_M0 with A_F = 200 * 15,
    // A_S = l_eff * t_w * psi_S.
    const double max_F = (200 * 15 + 300 * 10 * psi_S) * 235;
    EXPECT_NEAR(r.psi_F, psi_F, 1e-12);
    EXPECT_NEAR(r.F_T_Rd, std::min({F1, F2, F3, max_F}), 1e-6);
    const std::string t = doc.text();
    char line[200];
    std::snprintf(line, sizeof line,
                  "╬tFlanschteil ╬t¢╬\\F╬r = (1/l╬\\1╬r·+1/l╬\\2╬r·) / (1/▓l╬\\i╬r·) = %.3lf\n", psi_F);
    EXPECT_TRUE(Bolt_Contains(t, line));
    EXPECT_TRUE(Bolt_Contains(t, "╬tinneren Bereich ╬t╦╬\\Fi╬r = (w╬\\1╬r+w╬\\2╬r) / b╬\\st╬r = 0.900\n"));
    std::snprintf(line, sizeof line, "F╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = %.2lf kN\n",
                  F1 * 1e-3);
    EXPECT_TRUE(Bolt_Contains(t, line));
    EXPECT_TRUE(Bolt_Contains(t, "in Flanschrichtung ╬tF╬\\T,1,F,Rd╬r = (2╬/.╬rM╬\\pl,1,Rd╬r+2╬/.╬rmin("));
    EXPECT_TRUE(Bolt_Contains(t, "Zugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\F╬r+A╬\\S╬r)"));
}

TEST_F(TstubRes, FourBoltsDissertationWithoutM2IsAnInputError)
{
    Four_Bolts(1);
    r.sum_leff_1 = r.sum_leff_2 = 300;
    r.row_inner = r.row_next_to_stiffener = 1;
    r.m2 = 0;
    r.edge_check = 0;
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Calc_Resistance(&r, doc.f(), 1, 0), 1);
    EXPECT_EQ(r.U_max, -1.0);
    EXPECT_TRUE(std::isfinite(r.F_T_Rd));
    EXPECT_TRUE(Bolt_Contains(doc.text(), "Abstand zum Trägerzugflansch m╬\\2╬r = 0.0 mm ¾ 0"));
}

TEST_F(TstubRes, FourBoltsDissertationExtension)
{
    // Extension row with computed lengths: e_x = 50, m_x = 40, w2 = 60,
    // w3 = 30, b_p = 300, b_st = 200, a_st = 5; l_eff,nc = min(282.5, 231.25,
    // 201.25, min(150, 100 + 0.8 sqrt 2 * 5)) = 105.66 < l_eff,cp = 202.83.
    r.leff_given = 0;
    r.kind = 2;
    Four_Bolts(1);
    r.e1 = 50;
    r.m_x = 40;
    r.a_st = 5;
    r.no_weld_check = 1;
    r.flange.l = 300;
    r.stiffener.t = 15;
    r.stiffener.l = 200;
    r.b_st = 200;
    ASSERT_EQ(Tstub_Calc_Effective_Lengths(&r, 2, r.bolt.washer_d, nullptr, 0, 0), 0);
    const double l = 100 + 0.8 * std::sqrt(2.0) * 5;
    ASSERT_NEAR(r.sum_leff_1, l, 1e-9);
    r.m_calc = 40;
    r.e_min = 50;
    // Kind 2: psi = 0, mode 1 = 4 M / m with M = 0.25 l 20² 235.
    const double M = 0.25 * l * 400 * 235;
    EXPECT_EQ(Tstub_Calc_Resistance(&r, nullptr, 0, 0), 0);
    EXPECT_NEAR(r.F_T_Rd, 4 * M / 40, 1e-6);
    EXPECT_EQ(r.psi_F, 0.0);
    // A thin beam flange limits it: A_F f_y,st / gamma_M0 = 200 * 1 * 235 = 47 kN.
    r.stiffener.t = 1;
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Calc_Resistance(&r, doc.f(), 1, 0), 0);
    EXPECT_NEAR(r.F_T_Rd, 47000.0, 1e-6);
    EXPECT_TRUE(Bolt_Contains(
        doc.text(), "max F╬\\T,Rd╬r = (A╬\\F╬r╬/.╬rf╬\\y,st╬r) / └╬\\M0╬r = 47.00 kN < F╬\\T,Rd╬r  ê  "
                    "F╬\\T,Rd╬r = 47.0 kN\n"));
}

TEST_F(TstubRes, DetailedReportKeepsItsIndents)
{
    Bolt_Doc doc;
    (void)Tstub_Calc_Resistance(&r, doc.f(), 2, 0);
    const std::string raw = doc.raw();
    EXPECT_TRUE(testutil::Has_Paragraph_Left_Indent(raw, 0.3));
    EXPECT_TRUE(testutil::Has_Paragraph_Left_Indent(raw, 0.6));
    EXPECT_DOUBLE_EQ(Doc_Get_Left_Indent(), 0.0);
    const std::string t = doc.text();
    EXPECT_TRUE(
        Bolt_Contains(t, "n = min(e╬\\min╬r,1.25╬/.╬rm) = 50.0 mm,  e╬\\min╬r = 50.0 mm,  m = 40.0 mm\n"));
    EXPECT_TRUE(Bolt_Contains(t, "Grenzdehnlänge L╬\\b╬r╬/*╬r = (8.8╬/.╬rm╬/3╬r╬/.╬rA╬\\s╬r╬/.╬rn╬\\b╬r) / "
                                 "(▓l╬\\eff,1╬r╬/.╬rt╬\\f╬r╬/3╬r) = 86.2 mm,  n╬\\b╬r = 1\n"));
}
