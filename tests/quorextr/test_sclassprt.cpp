// Trace of the section check driver and the small stress functions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "prof_fixture.h"
#include "quorextr/checkmodel/tsvshape.h"
#include "quorextr/checks/sclass.h"
#include "quorextr/checks/sclassprt.h"
#include "quorextr/plastic/tsvsetup.h"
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
        // the test reads the trace, not the result flags
        (void)Sclass_Check_And_Print(words, 100, 0, 0, 0, 0, 0, 0, 0, &s, s.name, &w, 1.0, r, 1.1, &U_b, 0, 0,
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
        // the test reads the trace, not the result flags
        (void)Sclass_Check_And_Print(words, -100, 0, 0, 0, 0, 0, 0, 0, &s, s.name, &w, 1.0, r, 1.1, &U_b, 0,
                                     0, nullptr, nullptr, nullptr);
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
    Sclass_Stress_Utilisations(0x31c, limits, &s, &u);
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
    // without a stress the result stays as it was
    Sclass_Stress_Utilisations(0x31c, limits, nullptr, &u);
    EXPECT_TRUE(std::isnan(u.U_max));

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

// Plate stresses: σ = 0.1·n/t ∓ 60·m/t² (kN/m, kNm/m, t in cm → MN/m²),
// τ_xz = 0.15·v_x/t; principal stresses by Mohr's circle in the plane and of
// the spatial state with the transverse shear.
TEST(Sclass_Stress_Functions, PlateStressesByHand)
{
    const double tau_lim = 235 / std::sqrt(3.0);
    Sclass_Plate_Rec plate{2, {235, 235, tau_lim, 235}, 0, 0};
    Sclass_Plate_Stress_Rec r{};

    // t = 2, n_x = 1000, m_x = 10: σ = 50 ∓ 150 → −100 and 200 on the faces
    Sclass_Plate_Forces_Rec f{1000, 0, 0, 0, 0, 10, 0, 0};
    ASSERT_EQ(Sclass_Plate_Stresses(&plate, &f, &r), 1);
    EXPECT_NEAR(r.face[0].sigma_x, -100, 1e-12);
    EXPECT_NEAR(r.face[1].sigma_x, 200, 1e-12);
    EXPECT_NEAR(r.face[0].s_3, -100, 1e-9);
    EXPECT_NEAR(r.face[1].s_1, 200, 1e-9);
    EXPECT_NEAR(r.U.U_c, 100 / 235.0, 1e-12);
    EXPECT_NEAR(r.U.U_t, 200 / 235.0, 1e-12);
    EXPECT_NEAR(r.U.U_max, 200 / 235.0, 1e-12);
    EXPECT_EQ(r.U.point, 1);

    // t = 1, n_x = 200, n_y = −100, n_xy = 80: σ_x = 20, σ_y = −10, τ = 8;
    // centre 5, radius √(15² + 8²) = 17: σ_1 = 22, σ_2 = −12,
    // direction ½·atan(16/30) = 14.036°
    plate.t = 1;
    f = {200, -100, 80, 0, 0, 0, 0, 0};
    ASSERT_EQ(1, Sclass_Plate_Stresses(&plate, &f, &r));
    for (const Sclass_Plate_Face_Rec &k : r.face) {
        EXPECT_NEAR(k.sigma_1, 22, 1e-12);
        EXPECT_NEAR(k.sigma_2, -12, 1e-12);
        EXPECT_NEAR(k.angle, 0.5 * std::atan(16.0 / 30.0) * 180 / 3.14159265358979323846, 1e-9);
        EXPECT_NEAR(k.s_1, 22, 1e-9);
        EXPECT_NEAR(k.s_2, 0, 1e-9);
        EXPECT_NEAR(k.s_3, -12, 1e-9);
        // σ_v = √(σ_x² + σ_y² − σ_x·σ_y + 3τ²) = √(400 + 100 + 200 + 192)
        EXPECT_NEAR(k.sigma_v, std::sqrt(892.0), 1e-9);
    }

    // t = 1, n_x = 300, v_x = 100: σ = 30, τ_xz = 15; spatial principal
    // stresses 15 ± √(15² + 15²) and 0; σ_v = √(30² + 3·15²)
    f = {300, 0, 0, 100, 0, 0, 0, 0};
    ASSERT_EQ(1, Sclass_Plate_Stresses(&plate, &f, &r));
    EXPECT_NEAR(r.tau_xz, 15, 1e-12);
    EXPECT_NEAR(r.face[0].s_1, 15 + std::sqrt(450.0), 1e-9);
    EXPECT_NEAR(r.face[0].s_2, 0, 1e-9);
    EXPECT_NEAR(r.face[0].s_3, 15 - std::sqrt(450.0), 1e-9);
    EXPECT_NEAR(r.U.U_v, std::sqrt(1575.0) / 235, 1e-12);
    EXPECT_NEAR(r.U.U_tau, 15 / tau_lim, 1e-12);

    // a general spatial state: the three roots keep the invariants
    f = {120, -70, 45, 60, -30, 0.8, -0.3, 0.25};
    ASSERT_EQ(1, Sclass_Plate_Stresses(&plate, &f, &r));
    const Sclass_Plate_Face_Rec &k = r.face[1];
    const double I1 = k.sigma_x + k.sigma_y;
    const double I3 = -k.sigma_x * r.tau_yz * r.tau_yz - k.sigma_y * r.tau_xz * r.tau_xz +
                      2 * k.tau_xy * r.tau_xz * r.tau_yz;
    EXPECT_NEAR(k.s_1 + k.s_2 + k.s_3, I1, 1e-9);
    EXPECT_NEAR(k.s_1 * k.s_2 * k.s_3, I3, 1e-6 * std::fabs(I3));
    EXPECT_GE(k.s_1, k.s_2);
    EXPECT_GE(k.s_2, k.s_3);

    // no thickness: no stresses; a null argument: 0
    plate.t = 0;
    ASSERT_EQ(1, Sclass_Plate_Stresses(&plate, &f, &r));
    EXPECT_EQ(r.face[1].sigma_v, 0);
    EXPECT_EQ(r.U.U_max, 0);
    EXPECT_EQ(Sclass_Plate_Stresses(nullptr, &f, &r), 0);
    EXPECT_EQ(Sclass_Plate_Stresses(&plate, nullptr, &r), 0);
    EXPECT_EQ(Sclass_Plate_Stresses_Design(&plate, &f, nullptr), 0);
}

// The design variant takes f_y(t)/γ_M and f_y(t)/(γ_M·√3) of the grade: S235
// (EN 1993) has f_y = 235 up to 40 mm and 215 above.
TEST(Sclass_Stress_Functions, PlateStressesWithTheGradeStrengths)
{
    const int S235 = Sclass_Grade_Key_Of_Code(1, 5);
    // n_x = 2000 kN/m on t = 2 cm: σ = 100; on t = 5 cm: σ = 40
    const Sclass_Plate_Forces_Rec f{2000, 0, 0, 0, 0, 0, 0, 0};
    struct Case {
        double t, gamma, f_y, sigma;
    } cases[] = {{2, 1.1, 235, 100}, {5, 1.0, 215, 40}};
    for (const Case &c : cases) {
        Sclass_Plate_Rec plate{c.t, {}, S235, c.gamma};
        Sclass_Plate_Stress_Rec r{};
        ASSERT_EQ(Sclass_Plate_Stresses_Design(&plate, &f, &r), 1);
        EXPECT_NEAR(r.limits[1], c.f_y / c.gamma, 1e-9);
        EXPECT_NEAR(r.limits[2], c.f_y / c.gamma / std::sqrt(3.0), 1e-9);
        EXPECT_NEAR(r.U.U_t, c.sigma / (c.f_y / c.gamma), 1e-9);
        EXPECT_NEAR(r.U.U_max, c.sigma / (c.f_y / c.gamma), 1e-9);
    }
    // γ_M = 0 gives no limits: the stressed plate fails instead of reading 0
    Sclass_Plate_Rec plate{2, {}, S235, 0};
    Sclass_Plate_Stress_Rec r{};
    ASSERT_EQ(1, Sclass_Plate_Stresses_Design(&plate, &f, &r));
    EXPECT_TRUE(std::isnan(r.U.U_max));
}

// The printers obtain their check through the output hook; a welded I
// section h 30, b 15, t_w 0.71, t_f 1.07 cm of S235 (EN 1993) stands for it.
Sclass_Section_Rec printed_section;
Sclass_Check_Work_Rec printed_work;

int Printed_Hook(int key, Sclass_Section_Rec *s, Sclass_Check_Work_Rec *w, char *name)
{
    if (key != 7) return 0;
    *s = printed_section;
    *w = printed_work;
    std::strcpy(name, printed_section.name);
    return 1;
}

class Sclass_Printers : public ::testing::Test {
protected:
    testutil::Doc_Stream out;
    const int words[2] = {1, 0};
    void SetUp() override
    {
        Prof_Test_Reset_Library();
        Qsect_Invalidate_Model_Cache();
        printed_section = {};
        printed_section.type = 1;
        printed_section.grade = 5;
        std::strcpy(printed_section.name, "    ");
        printed_work = {};
        const float d[4] = {30, 15, 0.71f, 1.07f};
        for (int i = 0; i < 4; ++i) printed_work.values[i] = d[i];
        printed_work.options[SCLASS_OPT_METHOD] = (double)(2 << 16);
        printed_work.options[SCLASS_OPT_ELASTIC] = (double)(7 << 16);
        tsv_output_hook = Printed_Hook;
        sclass_print_stream = out.f;
    }
    void TearDown() override
    {
        sclass_print_stream = nullptr;
        TSV_Reset_Output_Hooks();
        Qsect_Invalidate_Model_Cache();
    }
};

TEST_F(Sclass_Printers, SectionReportOfAWeldedISection)
{
    ASSERT_EQ(Sclass_Print_Section_Report(7, words, 0, 0), 1);
    // on the centre lines: A = 2·15·1.07 + 28.93·0.71, I_y = 2·15·1.07·14.465² + 0.71·28.93³/12
    const double A = 2 * 15 * 1.07 + 28.93 * 0.71;
    const double I_y = 2 * 15 * 1.07 * 14.465 * 14.465 + 0.71 * 28.93 * 28.93 * 28.93 / 12;
    char values[200];
    std::snprintf(values, sizeof values, "   Querschnittswerte:  A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r\n",
                  A, I_y);
    const std::string expected =
        std::string("   Material (EN 1993):  Stahl S235,  t╬\\max╬r = 11 mm,  f╬\\y,k╬r = 235 "
                    "MN/m╬/2╬r\n"
                    "   :  I-Querschnitt\n"
                    "   Querschnittsgeometrie:  h = 30.0 cm,  s = 0.7 cm,  b = 15.0 cm,  "
                    "t = 1.1 cm\n") +
        values;
    const std::string t = out.text();
    EXPECT_EQ(t.substr(0, expected.size()), expected) << t;
    EXPECT_NE(t.find("   Querschnittswerte (Torsion):  I╬\\T╬r = "), std::string::npos) << t;
}

// The method data of the report: the plates of the partial internal forces
// method (flanges 15 × 1.07 at ∓14.465 cm from the web centre, web 27.86 ×
// 0.71) and the values of the shape interaction.
TEST_F(Sclass_Printers, SectionReportOfThePlasticMethods)
{
    printed_work.options[SCLASS_OPT_METHOD] = (double)(3 << 16);
    ASSERT_EQ(TSV_Check_Section(1, &printed_section, &printed_work, printed_section.name), 3);
    printed_work.alpha_pl_y = 1.125;
    ASSERT_EQ(Sclass_Print_Section_Report(7, words, 0, 0), 1);
    std::string t = out.text();
    for (const char *line : {
             "   3-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel \xBA = 0.00 "
             "°:\n",
             "    b╬\\o╬r = 15.00 cm,  t╬\\o╬r = 1.07 cm,  y╬\\o╬r = 0.00 cm,  z╬\\o╬r = -14.4",
             "    h╬\\s╬r = 27.86 cm,  t╬\\s╬r = 0.71 cm\n",
             "    b╬\\u╬r = 15.00 cm,  t╬\\u╬r = 1.07 cm,  y╬\\u╬r = 0.00 cm,  z╬\\u╬r = 14.4",
             "   Plastischer Formbeiwert:  \xBA╬\\pl╬r = 1.125\n",
         })
        EXPECT_NE(t.find(line), std::string::npos) << line << "\n" << t;

    testutil::Doc_Stream shape;
    sclass_print_stream = shape.f;
    printed_work.options[SCLASS_OPT_METHOD] = (double)(1 << 16);
    printed_section.shape_kind = 3;
    printed_work.shape[0] = 51.9, printed_work.shape[1] = 19.8, printed_work.shape[2] = 28.9;
    ASSERT_EQ(Sclass_Print_Section_Report(7, words, 0, 0), 1);
    t = shape.text();
    EXPECT_NE(t.find("   Interaktionsbedingung 3:  Biegung um y-Achse - doppeltsymmetrisch\n"
                     "   Interaktionswerte:  A = 51.9 cm╬/2╬r,  A╬\\S╬r = 19.8 cm╬/2╬r,  h╬\\S╬r = 28.9 cm,  "
                     "\xCC╬\\S╬r = 235.0 MN/m╬/2╬r\n"),
              std::string::npos)
        << t;
}

TEST_F(Sclass_Printers, CheckReportOfTheMethods)
{
    // the partial internal forces method without limit of the moments
    printed_work.options[SCLASS_OPT_METHOD] = (double)(3 << 16);
    printed_work.options[SCLASS_OPT_ELEMENTS] = (double)(0x1000 << 16);
    printed_work.options[SCLASS_OPT_CT] = (double)(1 << 16);
    ASSERT_EQ(TSV_Check_Section(1, &printed_section, &printed_work, printed_section.name), 3);
    ASSERT_EQ(Sclass_Print_Check_Report(7, words, 0, 1.1, 0), 1);
    // f_y,d = 235/1.1 = 213.64, τ_R,d = f_y,d/√3 = 123.34; the web 27.86 × 0.71:
    // V_pl,s = 27.86·0.71·12.334 = 243.97 kN, N_pl,s = 27.86·0.71·21.364 = 422.58 kN
    const std::string t = out.text();
    for (const char *line : {
             "   Plastischer Querschnittsnachweis: Teilschnittgrößenverfahren mit Umlagerung:\n",
             "    \xC0╬\\M╬r = 1.10,  f╬\\y,d╬r = 213.64 MN/m╬/2╬r,  \xD6╬\\R,d╬r = 123.34 MN/m╬/2╬r\n",
             "    Keine Begrenzung der Grenzbiegemomente.\n",
             "    plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n",
             "     V╬\\pl,s╬r = 244.0,",
             "N╬\\pl,s╬r = 422.6,",
             "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  \xC0╬\\M╬r = 1.10,  Ausnutzung aus \xCC, "
             "\xD6\n",
             "   Grenzwerte grenz (c/t)\n",
         })
        EXPECT_NE(t.find(line), std::string::npos) << line << "\n" << t;
}

TEST_F(Sclass_Printers, NothingWithoutStreamHookOrModel)
{
    sclass_print_stream = nullptr;
    EXPECT_EQ(Sclass_Print_Elastic_Check(7, words, 0, 1.0), 0);
    sclass_print_stream = out.f;
    EXPECT_EQ(Sclass_Print_Material(8, words), 0); // the hook knows no check 8
    TSV_Reset_Output_Hooks();
    EXPECT_EQ(Sclass_Print_Section_Data(7, words, 0), 0);
    tsv_output_hook = Printed_Hook;
    printed_work.values[3] = 0; // a flange without thickness: no model
    Qsect_Invalidate_Model_Cache();
    EXPECT_EQ(Sclass_Print_Section_Data(7, words, 0), 0);
    EXPECT_EQ(out.text(), "");
    // the material line of a usable section
    printed_work.values[3] = 1.07f;
    ASSERT_EQ(Sclass_Print_Material(7, words), 1);
    EXPECT_EQ(out.text(), "   Material (EN 1993):  Stahl S235,  d = 10.7 mm,  f╬\\y,k╬r = 235 MN/m╬/2╬r\n");
}

} // namespace

// A parametrised type without a generic name is named by its number; the
// solid flat and round bars carry an "S" before it. A flat bar 20 × 2 cm:
// A = 40 cm², I = 2·20³/12 = 1333.3 cm⁴.
TEST_F(Sclass_Printers, UnnamedTypesAreNamedByTheirNumber)
{
    printed_section.type = 11;
    const float d[4] = {20, 2, 0, 0};
    for (int i = 0; i < 4; ++i) printed_work.values[i] = d[i];
    ASSERT_EQ(Sclass_Print_Section_Data(7, words, 0), 1);
    const std::string t = out.text();
    EXPECT_NE(t.find(":  Querschnitts-Typ S11\n   Querschnittsgeometrie:  h = 20.0 cm,  b = 2.0 cm\n"
                     "   Querschnittswerte:  A = 40.0 cm╬/2╬r,  I╬\\m╬r = 1333.3 cm╬/4╬r\n"),
              std::string::npos)
        << t;
}
