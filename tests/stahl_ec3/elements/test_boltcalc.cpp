// The bolted connection verification: report and silent run, utilisations,
// the summary, the checks of every section, and the mended faults.
// Connection unless said otherwise: M20 10.9 (d0 = 22), S235 plates t1 = 10,
// t2 = 12, e1 = 40, e2 = 35, p1 = p2 = 70 mm, gamma_M2 = 1.25; then
// F_v,Rd = 0.6 * 314.16 * 1000 / 1.25 = 150.80 kN,
// F_b,Rd,1 = 2.5 * (40/66) * 360 * 20 * 10 / 1.25 = 87.27 kN,
// F_b,Rd,2 = the same with t = 12: 104.73 kN,
// F_t,Rd = 0.9 * 1000 * 245 / 1.25 = 176.40 kN.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "output/olimark.h"
#include "stahl_ec3/elements/boltcalc.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/boltstd.h"
#include "test_bolt_util.h"

namespace {

std::string Fmt(const char *format, double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

const double F_V_RD = 0.6 * (M_PI / 4 * 400) * 1000 / 1.25;
const double F_B_RD_1 = 2.5 * (40.0 / 66.0) * 360 * 20 * 10 / 1.25;
const double F_B_RD_2 = 2.5 * (40.0 / 66.0) * 360 * 20 * 12 / 1.25;
const double F_T_RD = 0.9 * 1000 * 245 / 1.25;

struct Calc_Test : ::testing::Test {
    Matl_Gamma_Rec gamma = Bolt_Test_Gamma();
    Bolt_Conn_Rec c;
    Bolt_De_Rules rules{0};
    void SetUp() override
    {
        Bolt_Test_Conn(&c, &gamma);
        c.with_loads = 1;
        c.print_summary = 1;
        c.check_tension = 0;
        c.check_punching = 0;
    }
    // Runs the calculation with a report and silently, and checks that both
    // give the same results; returns the report text.
    std::string Run(int level, int *result = nullptr)
    {
        Bolt_Conn_Rec silent = c;
        Bolt_Doc doc;
        int r = Bolt_Conn_Calc(&c, doc.f(), level);
        int s = Bolt_Conn_Calc(&silent, nullptr, level);
        EXPECT_EQ(r, s);
        EXPECT_EQ(c.result_flags, silent.result_flags);
        const double Bolt_Conn_Rec::*fields[] = {
            &Bolt_Conn_Rec::f_v_rd,       &Bolt_Conn_Rec::f_b_rd_1,
            &Bolt_Conn_Rec::f_b_rd_2,     &Bolt_Conn_Rec::f_t_rd,
            &Bolt_Conn_Rec::b_p_rd,       &Bolt_Conn_Rec::u_shear_tension,
            &Bolt_Conn_Rec::f_p_c_used,   &Bolt_Conn_Rec::f_s_rd,
            &Bolt_Conn_Rec::f_s_rd_ser,   &Bolt_Conn_Rec::n_net_rd,
            &Bolt_Conn_Rec::v_eff_rd,     &Bolt_Conn_Rec::n_u_rd,
            &Bolt_Conn_Rec::f_b_rd_resin, &Bolt_Conn_Rec::m_rd,
            &Bolt_Conn_Rec::m_rd_ser,     &Bolt_Conn_Rec::u_shear_bending,
            &Bolt_Conn_Rec::sigma_h_ed_1, &Bolt_Conn_Rec::f_h_rd_1,
            &Bolt_Conn_Rec::m_ed,         &Bolt_Conn_Rec::u_max};
        for (auto f : fields) EXPECT_DOUBLE_EQ(c.*f, silent.*f);
        if (result) *result = r;
        return doc.text();
    }
};

} // namespace

TEST_F(Calc_Test, CategoryAReportAtLevel1)
{
    c.f_v_ed = 61000;
    int r = -1;
    std::string t = Run(1, &r);
    EXPECT_EQ(r, 0);
    EXPECT_NEAR(c.f_v_rd, F_V_RD, 1e-6);
    EXPECT_NEAR(c.f_b_rd_1, F_B_RD_1, 1e-6);
    EXPECT_NEAR(c.f_b_rd_2, F_B_RD_2, 1e-6);
    // The largest utilisation: 61 / 87.27 = 0.699 (bearing of plate 1).
    EXPECT_NEAR(c.u_max, 61000 / F_B_RD_1, 1e-12);
    const std::string ok = Doc_Get_Verdict_Ok();
    EXPECT_TRUE(Bolt_Contains(t, "╬_Abscheren\n"));
    EXPECT_TRUE(
        Bolt_Contains(t, "F╬\\v,Ed╬r = 61.0 kN  <  F╬\\v,Rd╬r = 150.80 kN  ê  U = 0.405  <  1  " + ok + "\n"))
        << t;
    EXPECT_TRUE(Bolt_Contains(t, "╬_Lochleibung von Blech 1 und Schraube\n"));
    EXPECT_TRUE(
        Bolt_Contains(t, "F╬\\v,Ed╬r = 61.0 kN  <  F╬\\b,Rd╬r = 87.27 kN  ê  U = 0.699  <  1  " + ok + "\n"));
    EXPECT_TRUE(Bolt_Contains(t, "╬_Lochleibung von Blech 2 und Schraube╬r\n"));
    EXPECT_TRUE(Bolt_Contains(t, "F╬\\b,Rd╬r = 104.73 kN  ê  U = 0.582"));
    EXPECT_TRUE(Bolt_Contains(t, "Maximale Ausnutzung U╬\\max╬r = 0.699  <  1  " + ok + "\n"));
    EXPECT_TRUE(Bolt_Contains(t, std::string("╬B") + Doc_Get_Text_Proof_Done() + "\n"));
}

TEST_F(Calc_Test, TwoShearPlanesHalveTheShearAndPlate2)
{
    c.n_shear_planes = 2;
    c.f_v_ed = 100000;
    std::string t = Run(1);
    EXPECT_TRUE(Bolt_Contains(t, "╬_Abscheren╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)\n"));
    // Shear and plate 2 with 50 kN, plate 1 with the whole 100 kN: 100 / 87.27 = 1.146.
    EXPECT_TRUE(Bolt_Contains(t, "F╬\\v,Ed╬r/2 = 50.0 kN  <  F╬\\v,Rd╬r = 150.80 kN"));
    EXPECT_TRUE(Bolt_Contains(t, "F╬\\v,Ed╬r = 100.0 kN  >  F╬\\b,Rd╬r = 87.27 kN  ê  U = 1.146  >  1  " +
                                     std::string(Doc_Get_Verdict_Not_Ok())));
    EXPECT_TRUE(Bolt_Contains(t, "╬_Lochleibung von Blech 2 und Schraube╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)\n"));
    EXPECT_TRUE(Bolt_Contains(t, "F╬\\v,Ed╬r/2 = 50.0 kN  <  F╬\\b,Rd╬r = 104.73 kN"));
    EXPECT_EQ(c.result_flags & 0x101, 0x101);
    EXPECT_TRUE(Bolt_Contains(t, Doc_Get_Text_Capacity_Not_Ensured()));
}

TEST_F(Calc_Test, UtilisationJustAboveOneRoundsOnlyBelow1001)
{
    c.check_bearing = 0;
    c.f_v_ed = 1.0005 * F_V_RD;
    int r = -1;
    std::string t = Run(0, &r);
    EXPECT_EQ(r, 0);
    EXPECT_DOUBLE_EQ(c.u_max, 1.0);
    EXPECT_TRUE(Bolt_Contains(t, "U = 1.000  ¾  1  " + std::string(Doc_Get_Verdict_Ok())));
    c.f_v_ed = 1.0012 * F_V_RD;
    Run(0, &r);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(c.result_flags & 0x3, 0x3);
}

TEST_F(Calc_Test, AnActionThatIsNotANumberFails)
{
    // U = NaN / F_v,Rd is no number: the shear line says "nicht ok", the
    // connection fails and the summary cannot show a maximum.
    c.check_bearing = 0;
    c.f_v_ed = std::numeric_limits<double>::quiet_NaN();
    Bolt_Doc doc;
    EXPECT_EQ(Bolt_Conn_Calc(&c, doc.f(), 1), 1);
    EXPECT_EQ(c.result_flags & 0x3, 0x3);
    EXPECT_TRUE(std::isnan(c.u_max));
    const std::string t = doc.text();
    EXPECT_TRUE(Bolt_Contains(t, "  1  " + std::string(Doc_Get_Verdict_Not_Ok()) + "\n")) << t;
    EXPECT_TRUE(Bolt_Contains(t, "Maximale Ausnutzung nicht ermittelbar\n")) << t;
    EXPECT_TRUE(Bolt_Contains(t, Doc_Get_Text_Capacity_Not_Ensured())) << t;
    EXPECT_FALSE(Bolt_Contains(t, Doc_Get_Text_Proof_Done())) << t;
}

TEST_F(Calc_Test, ResistancesOnlyAtLevel0)
{
    c.with_loads = 0;
    c.check_tension = 1;
    c.check_punching = 1;
    int r = -1;
    std::string t = Run(0, &r);
    EXPECT_EQ(r, 0);
    // The input check writes its distance lines first; then one line per check.
    const std::string checks = "Abscheren: F╬\\v,Rd╬r = 150.80 kN\n"
                               "Lochleibung: F╬\\b,Rd╬r = 87.27 kN\n"
                               "F╬\\b,Rd╬r = 104.73 kN\n"
                               "Zugversagen: F╬\\t,Rd╬r = 176.40 kN\n"
                               "F╬\\t,Rd╬r = 176.40 kN\n"
                               "Durchstanzen: B╬\\p,Rd╬r = 181.94 kN\n";
    ASSERT_GE(t.size(), checks.size());
    EXPECT_EQ(t.substr(t.size() - checks.size()), checks);
    EXPECT_TRUE(Bolt_Contains(t, "Randabstand: ╬te╬\\1╬r = 40.0 mm"));
    EXPECT_EQ(t.find("Maximale Ausnutzung"), std::string::npos);
}

TEST_F(Calc_Test, NoActionsNoSummary)
{
    int r = -1;
    std::string t = Run(1, &r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(t.find("Maximale Ausnutzung"), std::string::npos);
    EXPECT_DOUBLE_EQ(c.u_max, 0);
}

TEST_F(Calc_Test, InputErrorSkipsEveryCheck)
{
    c.e1 = 0; // a forgotten end distance
    c.f_v_ed = 10000;
    int r = -1;
    std::string t = Run(1, &r);
    EXPECT_EQ(r, 1);
    EXPECT_DOUBLE_EQ(c.u_max, -1);
    EXPECT_DOUBLE_EQ(c.f_b_rd_1, 0);
    EXPECT_TRUE(Bolt_Contains(t, "Randabstand e╬\\1╬r in Kraftrichtung fehlt"));
    EXPECT_TRUE(Bolt_Contains(t, "Maximale Ausnutzung nicht ermittelbar\n"));
    EXPECT_TRUE(Bolt_Contains(t, Doc_Get_Text_Capacity_Not_Ensured()));
    EXPECT_EQ(t.find("Abscheren"), std::string::npos);
    // Without loads the calculation ends at once.
    c.with_loads = 0;
    EXPECT_EQ(Bolt_Conn_Calc(&c, nullptr, 1), 1);
}

TEST_F(Calc_Test, ZeroResistanceUnderAnActionFails)
{
    // Oversized hole (3 mm > 2 mm): no shear resistance. A shear force on it
    // fails the check instead of leaving it "not checked".
    c.bolt.kind_of_hole = 1;
    c.bolt.extra_clearance = 3;
    c.f_v_ed = 10000;
    int r = -1;
    std::string t = Run(1, &r);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(c.result_flags & 0x3, 0x3);
    EXPECT_TRUE(Bolt_Contains(t, "F╬\\v,Ed╬r = 10.0 kN  >  F╬\\v,Rd╬r = 0  ê  keine Tragfähigkeit  " +
                                     std::string(Doc_Get_Verdict_Not_Ok()) + "\n"))
        << t;
    EXPECT_EQ(t.find("Nachweis erbracht"), std::string::npos);
    EXPECT_TRUE(Bolt_Contains(t, "Maximale Ausnutzung nicht ermittelbar\n"));
    EXPECT_TRUE(Bolt_Contains(t, Doc_Get_Text_Capacity_Not_Ensured()));
    EXPECT_GE(c.u_max, BOLT_U_NO_RESISTANCE);
    // Without an action the zero resistance is only "not checked".
    c.f_v_ed = 0;
    t = Run(1, &r);
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(Bolt_Contains(t, "F╬\\v,Rd╬r = 0  ê  Nachweis wird nicht geführt "));
}

TEST_F(Calc_Test, CategoryBSlipAtThePreloadLimitFails)
{
    c.bolt.slip_resistant = 1;
    c.shear_category = BOLT_CAT_B;
    c.tension_category = BOLT_CAT_E;
    c.f_v_ed = 20000;
    c.f_v_ed_ser = 20000;
    // F_t,Ed,ser = 1.25 F_p,C: F_s,Rd,ser = k_s n mu (F_p,C - 0.8 * 1.25 F_p,C) / gamma_M3,ser = 0.
    c.f_t_ed_ser = 1.25 * 0.7 * 1000 * 245;
    int r = -1;
    std::string t = Run(2, &r);
    EXPECT_EQ(r, 1);
    EXPECT_NEAR(c.f_s_rd_ser, 0.0, 1e-6);
    EXPECT_TRUE(Bolt_Contains(t, "F╬\\v,Ed,ser╬r = 20.0 kN  >  F╬\\s,Rd,ser╬r = 0  ê  keine Tragfähigkeit"));
    EXPECT_TRUE(Bolt_Contains(t, "(F╬\\p,C╬r-0.8╬/.╬rF╬\\t,Ed,ser╬r)) / └╬\\M3,ser╬r = "));
    // More tension makes it negative: an error line.
    c.f_t_ed_ser *= 1.2;
    t = Run(2, &r);
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(Bolt_Contains(t, "╬HFehler╬r: F╬\\s,Rd,ser╬r < 0 "));
    // Tension category 0 ignores the tension: k_s = 0.7 (long slot across), mu = 0.4:
    // F_s,Rd,ser = 0.7 * 1 * 0.4 * 171.5 / 1.1 = 43.65 kN.
    c.tension_category = 0;
    c.bolt.kind_of_hole = 4;
    c.slip_class = 1;
    t = Run(2, &r);
    EXPECT_NEAR(c.f_s_rd_ser, 0.7 * 0.4 * 171500 / 1.1, 1e-6);
    EXPECT_TRUE(
        Bolt_Contains(t, "Großes Langloch, Längsachse quer zur Kraftrichtung  ê  Beiwert k╬\\s╬r = 0.70\n"));
}

TEST_F(Calc_Test, CategoryCSlipBearingAndNetSection)
{
    c.bolt.slip_resistant = 1;
    c.shear_category = BOLT_CAT_C;
    c.tension_category = BOLT_CAT_E;
    c.f_v_ed = 50000;
    c.sum_f_v_ed = 300000;
    c.a_net = 0.1; // not above 0.1: no net section check
    int r = -1;
    std::string t = Run(1, &r);
    EXPECT_EQ(t.find("Querschnittsversagen"), std::string::npos);
    // F_s,Rd = 1.0 * 1 * 0.5 * 171.5 / 1.25 = 68.6 kN.
    EXPECT_NEAR(c.f_s_rd, 68600, 1e-6);
    EXPECT_TRUE(Bolt_Contains(t, "F╬\\v,Ed╬r = 50.0 kN  <  F╬\\s,Rd╬r = 68.60 kN  ê  U = 0.729"));
    // N_net,Rd = A_net f_y / gamma_M0 = 1500 * 235 / 1.0 = 352.5 kN (EN 1993-1-1 6.2.3(4)).
    c.a_net = 1500;
    t = Run(1, &r);
    EXPECT_NEAR(c.n_net_rd, 352500, 1e-6);
    EXPECT_TRUE(Bolt_Contains(t, "▓F╬\\v,Ed╬r = 300.0 kN  <  N╬\\net,Rd╬r = 352.50 kN  ê  U = 0.851"));
    EXPECT_EQ(r, 0);
}

TEST_F(Calc_Test, TensionCategoriesAndShearWithTension)
{
    c.check_tension = 1;
    c.check_punching = 1;
    c.f_v_ed = 50000;
    c.f_t_ed = 80000;
    int r = -1;
    std::string t = Run(2, &r);
    EXPECT_EQ(c.bolt.preloadable, 0); // category D: not preloaded
    EXPECT_TRUE(Bolt_Contains(t, "╬HZugverbindung Kategorie D:  Nicht vorgespannt\n"));
    EXPECT_NEAR(c.f_t_rd, F_T_RD, 1e-6);
    // U = 50 / 150.80 + 80 / (1.4 * 176.4) = 0.3316 + 0.3239 = 0.655.
    const double u = 50000 / F_V_RD + 80000 / (1.4 * F_T_RD);
    EXPECT_NEAR(c.u_shear_tension, u, 1e-12);
    EXPECT_TRUE(Bolt_Contains(t, "╬HKombination von Abscheren und Zug\n"));
    EXPECT_TRUE(Bolt_Contains(
        t, "F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4╬/.╬rF╬\\t,Rd╬r) = " + Fmt("%.3lf", u) + "  <  1"));
    EXPECT_EQ(r, 0);
    // Two shear planes: (F_v,Ed/2) / F_v,Rd.
    c.n_shear_planes = 2;
    t = Run(1, &r);
    EXPECT_NEAR(c.u_shear_tension, 25000 / F_V_RD + 80000 / (1.4 * F_T_RD), 1e-12);
    EXPECT_TRUE(Bolt_Contains(t, "(F╬\\v,Ed╬r/2)/F╬\\v,Rd╬r + "));
}

TEST_F(Calc_Test, BlockTearingAndAngles)
{
    c.check_bearing = 0;
    c.check_block_tearing = 1;
    c.options = BOLT_CONN_CENTRIC_GROUP;
    c.a_nt = 1000;
    c.a_nv = 2000;
    c.v_eff_ed = 300000;
    c.check_angle = 1;
    c.angle_bolts = 2;
    c.p1 = 82.5;
    c.a_net_angle = 800;
    c.n_ed_angle = 100000;
    int r = -1;
    std::string t = Run(1, &r);
    // V_eff,Rd = 360 * 1000 / 1.25 + 235 * 2000 / (sqrt(3) * 1.0) = 559.35 kN (EN 1993-1-8 3.10.2).
    EXPECT_NEAR(c.v_eff_rd, 360.0 * 1000 / 1.25 + 235.0 * 2000 / std::sqrt(3.0), 1e-6);
    // Two bolts, p1 = 82.5 = 3.75 d0: beta_2 = 0.4 + 0.3 * (82.5 - 55) / 55 = 0.55;
    // N_u,Rd = 0.55 * 800 * 360 / 1.25 = 126.72 kN (EN 1993-1-8 3.10.3).
    EXPECT_NEAR(c.n_u_rd, 0.55 * 800 * 360 / 1.25, 1e-6);
    EXPECT_TRUE(Bolt_Contains(t, "N╬\\Ed╬r = 100.0 kN  <  N╬\\u,Rd╬r = 126.72 kN  ê  U = 0.789"));
    // One bolt: N_u,Rd = 2 (e2 - 0.5 d0) t f_u / gamma_M2 = 2 * (35 - 11) * 10 * 360 / 1.25.
    c.angle_bolts = 1;
    Run(1, &r);
    EXPECT_NEAR(c.n_u_rd, 2.0 * 24 * 10 * 360 / 1.25, 1e-6);
    // Three bolts at p1 = 2.5 d0: beta_3 = 0.5.
    c.angle_bolts = 3;
    c.p1 = 55;
    Run(1, &r);
    EXPECT_NEAR(c.n_u_rd, 0.5 * 800 * 360 / 1.25, 1e-6);
}

TEST_F(Calc_Test, M12RuleComparesBearingWithShear)
{
    // M12 8.8 with 2 mm clearance on a 4 mm plate: F_v,Rd = 0.85 * 0.6 * 113.1 * 800 / 1.25 = 36.9 kN,
    // F_b,Rd = 2.5 * min(40/(3*14), 70/42 - 0.25, 1) * 360 * 12 * 4 / 1.25 with d0 = 14.
    c.bolt.size_index = 4;
    c.bolt.class_index = 5;
    c.bolt.kind_of_hole = 1;
    c.bolt.extra_clearance = 2;
    c.plate1.t = 4;
    c.plate2.t = 4;
    c.check_shear = 1;
    int r = -1;
    std::string t = Run(1, &r);
    const double f_v = 0.85 * 0.6 * (M_PI / 4 * 144) * 800 / 1.25;
    const double f_b = 2.5 * (40.0 / 42.0) * 360 * 12 * 4 / 1.25;
    EXPECT_NEAR(c.f_v_rd, f_v, 1e-6);
    EXPECT_NEAR(c.f_b_rd_1, f_b, 1e-6);
    ASSERT_LT(f_b, f_v); // 32.9 kN < 36.9 kN: the rule fails
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(Bolt_Contains(t, "╬_M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm\n"));
    EXPECT_TRUE(Bolt_Contains(t, "F╬\\v,Rd╬r = " + Fmt("%.2lf", f_v * 0.001) + " kN > " +
                                     Fmt("%.2lf", f_b * 0.001) + " kN = F╬\\b,Rd╬r  " +
                                     Doc_Get_Verdict_Not_Ok()));
    // Thicker plates: the rule is kept.
    c.plate1.t = c.plate2.t = 10;
    t = Run(1, &r);
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(Bolt_Contains(t, "F╬\\v,Rd╬r = " + Fmt("%.2lf", f_v * 0.001) + " kN < " +
                                     Fmt("%.2lf", 2.5 * f_b * 0.001) + " kN = F╬\\b,Rd╬r  " +
                                     Doc_Get_Verdict_Ok()));
}

TEST_F(Calc_Test, InjectionBoltResin)
{
    c.bolt.type = BOLT_TYPE_INJECTION;
    c.check_tension = 1;
    c.check_block_tearing = 1;
    c.f_v_ed = 30000;
    struct Case {
        double t1, t2, beta, t_b;
    } cases[] = {
        {10, 20, 4.0 / 3.0, 10}, // t1/t2 = 0.5
        {30, 10, 1.0, 20},       // t1/t2 = 3: t_b = min(2 t2, 1.5 d) = 20
        {15, 10, 7.0 / 6.0, 15}, // t1/t2 = 1.5: beta = 5/3 - 1.5/3
    };
    for (const auto &k : cases) {
        c.plate1.t = k.t1;
        c.plate2.t = k.t2;
        int r = -1;
        std::string t = Run(1, &r);
        // F_b,Rd,resin = k_t k_s beta t_b d f_b,resin / gamma_M4 with k_t = 1.2, k_s = 1, d = 20, 150 N/mm².
        EXPECT_NEAR(c.f_b_rd_resin, 1.2 * 1.0 * k.beta * k.t_b * 20 * 150 / 1.0, 1e-6) << k.t1;
        EXPECT_EQ(t.find("Zugversagen"), std::string::npos);
        EXPECT_EQ(t.find("Blockversagen"), std::string::npos);
    }
    // Oversized hole with 8 mm large and 2 mm normal clearance: k_s = 1 - 0.1 * 6 = 0.4.
    c.plate1.t = 10;
    c.plate2.t = 20;
    c.bolt.kind_of_hole = 1;
    c.bolt.extra_clearance = 8;
    Run(1);
    EXPECT_NEAR(c.f_b_rd_resin, 1.2 * 0.4 * (4.0 / 3.0) * 10 * 20 * 150, 1e-6);
    // 14 mm: k_s < 0 becomes 0; the force meets no resistance and the check fails
    // (distances for d0 = 34: e >= 1.2 d0 = 40.8, p2 >= 2.4 d0 = 81.6).
    c.bolt.extra_clearance = 14;
    c.e1 = c.e1_2 = c.e2 = 60;
    c.p1 = c.p2 = 100;
    int r = -1;
    std::string t = Run(2, &r);
    EXPECT_DOUBLE_EQ(c.f_b_rd_resin, 0);
    EXPECT_TRUE(Bolt_Contains(t, " = -0.200 < 0  ê  ks = 0\n")) << t;
    EXPECT_TRUE(Bolt_Contains(t, "F╬\\b,Rd,resin╬r = 0  ê  keine Tragfähigkeit"));
    EXPECT_EQ(r, 1);
}

namespace {

// A pin d = 30 (S235J2 + C450: f_yp = 350, f_up = 450) in holes d0 = 31 between
// eye bar 1 (t1 = 20) and eye bar 2 (t2 = 10), S235.
void Make_Pin(Bolt_Conn_Rec *c)
{
    c->bolt.type = BOLT_TYPE_PIN;
    c->bolt.fastener_material = 1;
    c->bolt.pin_diameter = 30;
    c->bolt.bore_diameter = 31;
    c->plate1.t = 20;
    c->plate2.t = 10;
    c->pin_gap = 2;
    c->e1 = 80;
    c->e2 = 60;
}

} // namespace

TEST_F(Calc_Test, PinResistancesAndCombinations)
{
    Make_Pin(&c);
    c.f_v_ed = 100000;
    int r = -1;
    std::string t = Run(1, &r);
    // Shear: 0.6 * (pi/4 * 900) * 450 / 1.25 per plane, with F_Ed/2.
    EXPECT_NEAR(c.f_v_rd, 0.6 * (M_PI / 4 * 900) * 450 / 1.25, 1e-6);
    EXPECT_TRUE(Bolt_Contains(t, "F╬\\v,Ed╬r = F╬\\Ed╬r/2 = 50.0 kN"));
    // Bearing: 1.5 t d min(f_y, f_yp) / gamma_M0: eye bar 1 1.5 * 20 * 30 * 235, eye bar 2 with t = 10 and
    // F/2.
    EXPECT_NEAR(c.f_b_rd_1, 1.5 * 20 * 30 * 235, 1e-6);
    EXPECT_NEAR(c.f_b_rd_2, 1.5 * 10 * 30 * 235, 1e-6);
    EXPECT_TRUE(Bolt_Contains(t, "F╬\\b,Ed╬r = F╬\\Ed╬r/2 = 50.0 kN"));
    // Bending: a = (20 + 4 * 2 + 2 * 10) / 8 = 6 mm, M_Ed = 100 kN * 6 mm = 0.6 kNm;
    // M_Rd = 1.5 * 350 * (pi * 30³ / 32) / 1.0 = 1.3916 kNm.
    EXPECT_NEAR(c.m_ed, 600.0, 1e-9);
    EXPECT_NEAR(c.m_rd, 1.5 * 350 * (M_PI * 27000 / 32) * 0.001, 1e-9);
    EXPECT_TRUE(Bolt_Contains(t, "M╬\\Ed╬r = 0.60 kNm  <  M╬\\Rd╬r = 1.392 kNm"));
    // Shear with bending: (50 / F_v,Rd)² + (0.6 / 1.3916)².
    const double u = std::pow(50000 / c.f_v_rd, 2) + std::pow(600 / c.m_rd, 2);
    EXPECT_NEAR(c.u_shear_bending, u, 1e-12);
    EXPECT_TRUE(Bolt_Contains(t, "╬HKombination von Abscheren und Biegung\n"));
    EXPECT_EQ(t.find("GZG"), std::string::npos); // not replaceable: no serviceability lines
    EXPECT_EQ(r, 0);
}

TEST_F(Calc_Test, ReplaceablePinServiceability)
{
    Make_Pin(&c);
    c.bolt.pin_replaceable = 1;
    c.f_v_ed = 100000;
    c.f_v_ed_ser = 70000;
    Run(2);
    // F_b,Rd,ser = 0.6 t d min(f_y, f_yp) / gamma_M6,ser = 0.6 * 20 * 30 * 235.
    EXPECT_NEAR(c.f_b_rd_ser_1, 0.6 * 20 * 30 * 235, 1e-6);
    // f_h,Rd = 2.5 * 235 / 1.0; sigma_h,Ed = 0.591 sqrt(E F (d0 - d) / (d² t)).
    EXPECT_NEAR(c.f_h_rd_1, 2.5 * 235, 1e-9);
    EXPECT_NEAR(c.sigma_h_ed_1, 0.591 * std::sqrt(210000.0 * 70000 * 1 / (900 * 20)), 1e-9);
    // M_Ed,ser = 70 kN * 6 mm; M_Rd,ser = 0.8 f_yp W_el / gamma_M6,ser.
    EXPECT_NEAR(c.m_ed_ser, 420.0, 1e-9);
    EXPECT_NEAR(c.m_rd_ser, 0.8 * 350 * (M_PI * 27000 / 32) * 0.001, 1e-9);
}

TEST_F(Calc_Test, BoltAsPinOfTheEndPlateSplice)
{
    Make_Pin(&c);
    c.options =
        BOLT_CONN_PIN_IS_BOLT | BOLT_CONN_PIN_MOMENTS_GIVEN | BOLT_CONN_NO_PIN_BEARING | BOLT_CONN_NO_PLATE2;
    c.bolt.fastener_material = 2;
    c.bolt.material.user_values = 1;
    c.bolt.material.f_y_40 = c.bolt.material.f_y_80 = c.bolt.material.f_y_over_80 = 900;
    c.bolt.material.f_u_40 = c.bolt.material.f_u_80 = c.bolt.material.f_u_over_80 = 1000;
    c.bolt.eff_class_index = 5; // 8.8 style: plastic section modulus
    c.f_v_ed = 40000;
    c.m_ed = 300; // N·m, given
    c.f_t_ed = 20000;
    int r = -1;
    std::string t = Run(1, &r);
    EXPECT_TRUE(Bolt_Contains(t, "F╬\\v,Ed╬r = F╬\\Ed╬r = 40.0 kN")); // no "/2"
    EXPECT_EQ(t.find("Lochleibung"), std::string::npos);
    EXPECT_DOUBLE_EQ(c.m_ed, 300); // given, not computed
    // M_Rd = 0.9 f_yp W_pl / gamma_M0 with W_pl = d³ / 6 = 4500 mm³.
    EXPECT_NEAR(c.m_rd, 0.9 * 900 * 4500 * 0.001, 1e-6);
    EXPECT_TRUE(Bolt_Contains(t, "╬HZug\n"));
    EXPECT_TRUE(Bolt_Contains(t, "Kombination von Abscheren und Biegung"));
    EXPECT_TRUE(Bolt_Contains(t, "Kombination von Abscheren und Zug"));
}

TEST_F(Calc_Test, PinGeometry)
{
    Make_Pin(&c);
    // Eye bar 2: t_min = 0.7 * sqrt(50000 / 235) = 10.2 mm; hole d0 = 31 <= 2.5 t = 32.5.
    c.plate2.t = 13;
    c.f_v_ed = 100000;
    c.pin_geometry_option = 1;
    // Option A, eye bar 1: F gamma_M0 / (2 t f_y) = 100000 / (2 * 20 * 235) = 10.64 mm;
    // a_min = 10.64 + 2/3 * 31 = 31.30, c_min = 10.64 + 31/3 = 20.97.
    // a = e1 - d0/2 = 64.5, c = e2 - d0/2 = 44.5: kept.
    int r = -1;
    std::string t = Run(1, &r);
    EXPECT_TRUE(Bolt_Contains(t, "╬HGeometrische Anforderungen\n"));
    EXPECT_TRUE(Bolt_Contains(t, "a╬\\min╬r = 31.3 mm"));
    EXPECT_TRUE(Bolt_Contains(t, "c╬\\min╬r = 21.0 mm"));
    EXPECT_EQ(c.result_flags & BOLT_RESULT_PIN_GEOMETRY, 0);
    // Option B with e1 exactly 1.6 d0 = 49.6 mm: the minimum of EN 1993-1-8
    // Table 3.9 is met, the distance is kept (min e2 = 1.25 d0 = 38.75 mm,
    // min (e1 - e2) = 0.3 d0 = 9.3 mm with e2 = 39.75 mm: 9.85 mm).
    c.pin_geometry_option = 2;
    c.e2 = 1.25 * 31 + 1;
    struct Case {
        double e1;
        const char *line;
        bool kept;
    };
    const Case cases[] = {
        {1.6 * 31, "e╬\\1╬r = 49.6 mm  ‗  min e╬\\1╬r = 49.6 mm  ", true},
        // within 0.01 mm below the minimum: shown as the minimum and kept
        {1.6 * 31 - 0.005, "e╬\\1╬r = 49.6 mm  ‗  min e╬\\1╬r = 49.6 mm  ", true},
        // 0.02 mm below: short of the minimum
        {1.6 * 31 - 0.02, "e╬\\1╬r = 49.6 mm  <  min e╬\\1╬r = 49.6 mm  ", false},
        {1.6 * 31 + 0.5, "e╬\\1╬r = 50.1 mm  >  min e╬\\1╬r = 49.6 mm  ", true},
    };
    for (const Case &k : cases) {
        c.e1 = k.e1;
        t = Run(1, &r);
        EXPECT_TRUE(
            Bolt_Contains(t, k.line + std::string(k.kept ? Doc_Get_Verdict_Ok() : Doc_Get_Verdict_Not_Ok())))
            << k.e1;
        EXPECT_EQ(c.result_flags & 0x201, k.kept ? 0 : 0x201) << k.e1;
        if (!k.kept) {
            EXPECT_EQ(r, 1) << k.e1;
        }
    }
    c.e1 = 1.6 * 31 - 0.02;
    t = Run(1, &r);
    EXPECT_TRUE(Bolt_Contains(t, "Voraussetzungen nicht erfüllt (Geometrie)"));
    EXPECT_TRUE(Bolt_Contains(t, Doc_Get_Text_Capacity_Not_Ensured()));
    // Both eye bars excluded, or no loads: no geometry section at all.
    c.e1 = 1.6 * 31;
    c.options = BOLT_CONN_NO_PLATE1 | BOLT_CONN_NO_PLATE2;
    t = Run(1, &r);
    EXPECT_EQ(t.find("Geometrische Anforderungen"), std::string::npos);
    c.options = 0;
    c.with_loads = 0;
    t = Run(1, &r);
    EXPECT_EQ(t.find("Geometrische Anforderungen"), std::string::npos);
}

TEST_F(Calc_Test, FullLevelKeepsTheIndent)
{
    c.check_tension = 1;
    c.check_punching = 1;
    c.check_block_tearing = 1;
    c.a_nt = 1000;
    c.a_nv = 2000;
    c.f_v_ed = 50000;
    c.f_t_ed = 50000;
    c.v_eff_ed = 50000;
    Bolt_Doc doc;
    Doc_Set_Left_Indent(0.9);
    (void)Bolt_Conn_Calc(&c, doc.f(), 2);
    EXPECT_NEAR(Doc_Get_Left_Indent(), 0.9, 1e-12);
    Doc_Set_Left_Indent(0.0);
    std::string t = doc.text();
    EXPECT_TRUE(Bolt_Contains(t, "╬HScherverbindung Kategorie A:  Scher-/Lochleibungsverbindung\n"));
    EXPECT_TRUE(Bolt_Contains(t, "╬HBlockversagen von Schraubengruppen\n"));
    EXPECT_TRUE(Bolt_Contains(t, "╬HMaximale Ausnutzung"));
}
