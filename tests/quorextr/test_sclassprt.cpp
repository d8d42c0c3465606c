// Trace of the section check driver and the small stress functions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "prof_fixture.h"
#include "quorextr/sclass.h"
#include "quorextr/sclassprt.h"
#include "testutil.h"

namespace {

struct Trace_Guard {
    FILE *f = std::tmpfile();
    Trace_Guard() { sclass_trace_stream = f; }
    ~Trace_Guard()
    {
        sclass_trace_stream = nullptr;
        std::fclose(f);
    }
    std::string Text() { return testutil::Stream_Text(f); }
};

TEST(Sclass_Trace, LinesOfAnElasticCheckWithBuckling)
{
    Prof_Test_Reset_Library();
    Qsect_Invalidate_Model_Cache();
    Sclass_Section_Rec s{};
    s.type = 1;
    s.grade = 5;
    std::strcpy(s.name, "    ");
    Sclass_Check_Work_Rec w{};
    w.values[0] = 30, w.values[1] = 15, w.values[2] = 0.71f, w.values[3] = 1.07f;
    w.options[SCLASS_OPT_METHOD] = 2 << 16;
    w.options[SCLASS_OPT_ELASTIC] = 1 << 16;
    w.options[SCLASS_OPT_ELEMENTS] = 0x100 << 16;
    w.beta_1 = 1, w.L_1 = 4;
    const int words[2] = {1, 0};
    double values[SCLASS_RESULTS];
    double *r[SCLASS_RESULTS];
    for (int i = 0; i < SCLASS_RESULTS; ++i) r[i] = &values[i];
    double U_b = 0;
    {
        Trace_Guard t;
        Sclass_Check_And_Print(words, 100, 0, 0, 0, 0, 0, 0, 0, &s, s.name, &w, 1.0, r, 1.1, &U_b, 0, 0,
                               nullptr, nullptr, nullptr);
        const std::string text = t.Text();
        EXPECT_NE(text.find("   Schnittgrößen:  N = 100.00 kN,  V = 0.00 kN,  M = 0.00 kNm\n"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("   Knicken:  N = 100.00 kN > 0,  Nachweis nicht erforderlich !!!\n"),
                  std::string::npos);
        EXPECT_NE(text.find("   \xCC/\xCC╬\\R,d╬r = "), std::string::npos);
    }
    {
        Trace_Guard t;
        Sclass_Check_And_Print(words, -100, 0, 0, 0, 0, 0, 0, 0, &s, s.name, &w, 1.0, r, 1.1, &U_b, 0, 0,
                               nullptr, nullptr, nullptr);
        const std::string text = t.Text();
        EXPECT_NE(
            text.find(
                "   Knicken in der Ebene:  L╬\\cr╬r = \xBB * L = 1.00 * 400 cm = 400 cm,  \xC5╬\\quer╬r = "),
            std::string::npos)
            << text;
        EXPECT_NE(text.find(", \xBA[b] = 0.34\n"), std::string::npos);
        char line[200];
        std::snprintf(line, sizeof line, "U╬\\b,Rd╬r = %.3f\n", U_b);
        EXPECT_NE(text.find(line), std::string::npos);
    }
    Qsect_Invalidate_Model_Cache();
}

TEST(Sclass_Stress_Functions, UtilisationsOfGivenStresses)
{
    const double limits[4] = {200, 250, 100, 240};
    const Sclass_Stress_Result_Rec s{120, -180, 50, 216, 1, 2, 3, 4};
    Sclass_Stress_Util_Rec u{};
    ASSERT_EQ(Sclass_Stress_Utilisations(0x31c, limits, &s, &u), 1);
    EXPECT_DOUBLE_EQ(u.U_c, 0.9);
    EXPECT_DOUBLE_EQ(u.U_t, 0.48);
    EXPECT_DOUBLE_EQ(u.U_tau, 0.5);
    EXPECT_DOUBLE_EQ(u.U_v, 0.9);
    EXPECT_DOUBLE_EQ(u.U_max, 0.9);
    EXPECT_EQ(u.point, 2);
    EXPECT_DOUBLE_EQ(u.U_sigma, 0.9);
    // a comparison stress that is not a number fails instead of counting as none
    const Sclass_Stress_Result_Rec n{120, -180, 50, NAN, 1, 2, 3, 4};
    Sclass_Stress_Utilisations(0x31c, limits, &n, &u);
    EXPECT_TRUE(std::isnan(u.U_max));
    EXPECT_EQ(u.point, 4);
    EXPECT_EQ(Sclass_Stress_Utilisations(0x31c, limits, nullptr, &u), 0);

    Sclass_Forces_Rec f{1, 2, 3, 4, 5, 6, 7, 8};
    Sclass_Scale_Forces(&f, 2);
    EXPECT_EQ(f.B, 16);
    EXPECT_EQ(f.N, 2);
    EXPECT_EQ(Sclass_Scale_Forces(nullptr, 2), nullptr);
}

// Flat bar 20 × 1 cm: A = 20 cm², W_y = 1·20²/6 = 66.67 cm³, W_z = 20·1²/6 = 3.333 cm³.
// σ = 10·N/A ± 1000·M_1/W_y ± 1000·M_2/W_z in MN/m²; a section given by its
// values: 0.001·N/A ± 0.001·M/W with A in m², W in m³.
TEST(Sclass_Stress_Functions, SimpleStresses)
{
    Prof_Test_Reset_Library();
    Qsect_Invalidate_Model_Cache();
    Sclass_Section_Rec s{};
    s.kind = 2;
    s.type = 11;
    std::strcpy(s.name, "    ");
    Sclass_Check_Work_Rec w{};
    w.values[0] = 20, w.values[1] = 1;
    double r[4];
    ASSERT_EQ(Sclass_Simple_Stresses(-40, 2, 0.1, &s, s.name, &w, r, 1, nullptr, nullptr), 1);
    const double s0 = 10 * -40 / 20.0, a = 1000 * 2 / (20 * 20 / 6.0), b = 1000 * 0.1 / (20 / 6.0);
    const double expected[4] = {s0 + a - b, s0 + a + b, s0 - a + b, s0 - a - b};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(r[i], expected[i], 1e-3) << i;

    Sclass_Section_Rec v = s;
    v.type = -1;
    Sclass_Check_Work_Rec vw{};
    vw.values[0] = 0.005f, vw.values[2] = 5e-4f, vw.values[3] = 4e-4f;
    ASSERT_EQ(Sclass_Simple_Stresses(-100, 20, 0, &v, v.name, &vw, r, 0, nullptr, nullptr), 1);
    EXPECT_NEAR(r[0], 0.001 * (-100 / 0.005 + 20 / 5e-4), 1e-3);
    EXPECT_NEAR(r[3], 0.001 * (-100 / 0.005 - 20 / 4e-4), 1e-3);

    v.kind = 1;
    r[0] = 7;
    EXPECT_EQ(Sclass_Simple_Stresses(-100, 20, 0, &v, v.name, &vw, r, 0, nullptr, nullptr), 0);
    EXPECT_EQ(r[0], 0);
    Qsect_Invalidate_Model_Cache();
}

} // namespace
