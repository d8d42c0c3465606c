// Concrete and reinforcing-steel grades: table values, the derived moduli,
// strains and tensile strengths checked against the closed-form formulas,
// the DIN 1045 (7.88) tables, and the data-file blocks written and read back.
#include "platform/quorwin.h"
#include "testutil.h"
#include "ui/beton.h"
#include "ui/datafile.h"
#include "ui/din1045.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using testutil::Stream_Text;
using testutil::Text_Stream;

// E_cm = a · 9.5e6 · f_cm^(1/3) kN/m², f_cm = f_ck + 8 N/mm², a = min(1, 0.8 + f_cm / 440).
TEST(Concrete_Grade, NormalWeightGradesTakeTableValuesAndModulusFromStrength)
{
    struct Case {
        int index;
        const char *name;
        double f_ck, eps_c1, n, e_cm;
    };
    const Case cases[] = {
        // f_cm 28: cbrt 3.0365890, E0 2.884760e7, a = 0.8 + 28/440 = 0.8636364 -> 2.491383e7
        {2, "C20/25", 20000, -0.0021, 2.0, 0.8636364 * 9.5e6 * 3.0365890},
        // f_cm 38: cbrt 3.3619754, a = 0.8 + 38/440 = 0.8863636 -> 2.830936e7
        {4, "C30/37", 30000, -0.0023, 2.0, 0.8863636 * 9.5e6 * 3.3619754},
        // f_cm 108: 108/440 = 0.245 >= 0.2, so a = 1: E_cm = E0 = 9.5e6 · 4.7622032 = 4.524093e7
        {14, "C100/115", 100000, -0.003, 1.55, 9.5e6 * 4.7622032},
    };
    for (const Case &c : cases) {
        Concrete_Rec rec{};
        Concrete_Set_Grade(&rec, c.index, 0, 1234.0);
        EXPECT_STREQ(rec.name, c.name);
        EXPECT_DOUBLE_EQ(rec.f_ck, c.f_ck);
        EXPECT_DOUBLE_EQ(rec.alpha, 0.85);
        EXPECT_DOUBLE_EQ(rec.eps_c1, c.eps_c1);
        EXPECT_DOUBLE_EQ(rec.n, c.n);
        EXPECT_DOUBLE_EQ(rec.density, 2200.0) << "normal-weight concrete ignores the density given";
        EXPECT_EQ(rec.e_automatic, 1);
        EXPECT_NEAR(rec.e_cm, c.e_cm, 50.0) << c.name;
        EXPECT_NEAR(Concrete_E_Cm(c.f_ck), c.e_cm, 50.0) << c.name;
    }
}

TEST(Concrete_Grade, LightweightGradeScalesModulusAndDerivesPeakStrain)
{
    Concrete_Rec rec{};
    Concrete_Set_Grade(&rec, 2, 1, 1600.0);
    EXPECT_STREQ(rec.name, "LC20/22");
    EXPECT_DOUBLE_EQ(rec.alpha, 0.80);
    EXPECT_DOUBLE_EQ(rec.density, 1600.0);
    // eps_c1 = eps_cu1 = -1.2 · (20000 + 8000) / E0, E0 = 2.884760e7 -> -0.0011647
    EXPECT_NEAR(rec.eps_c1, -1.2 * 28000.0 / 2.884760e7, 1e-8);
    EXPECT_DOUBLE_EQ(rec.eps_cu1, rec.eps_c1);
    // E_cm = 2.491383e7 · (1600 / 2200)² = 1.317756e7
    EXPECT_NEAR(rec.e_cm, 2.491383e7 * (1600.0 / 2200.0) * (1600.0 / 2200.0), 50.0);
}

TEST(Concrete_Grade, IndexOutOfRangeChangesOnlyFlagAndDensity)
{
    Concrete_Rec rec{};
    Concrete_Set_Grade(&rec, 4, 0, 0.0);
    Concrete_Rec before = rec;
    Concrete_Set_Grade(&rec, 11, 1, 1800.0); // no lightweight grade 11
    EXPECT_STREQ(rec.name, "C30/37");
    EXPECT_DOUBLE_EQ(rec.f_ck, before.f_ck);
    EXPECT_DOUBLE_EQ(rec.e_cm, before.e_cm);
    EXPECT_EQ(rec.lightweight, 1);
    EXPECT_DOUBLE_EQ(rec.density, 1800.0);
    Concrete_Set_Grade(&rec, -1, 0, 0.0);
    EXPECT_DOUBLE_EQ(rec.f_ck, before.f_ck);
}

TEST(Concrete_Grade, WithdrawnGradeInterpolatesStrains)
{
    Concrete_Rec rec{};
    const int len = Concrete_Set_Old_Grade(&rec, 1);
    EXPECT_STREQ(rec.name, "B25 (nicht mehr genormt!)");
    EXPECT_EQ(len, static_cast<int>(std::strlen("B25 (nicht mehr genormt!)")));
    EXPECT_DOUBLE_EQ(rec.f_ck, 0.78125 * 25000.0); // 19531.25
    // between C16/20 and C20/25: t = 3531.25 / 4000 = 0.8828125, -0.0019 - 0.0002 t
    EXPECT_NEAR(rec.eps_c1, -0.0020765625, 1e-12);
    EXPECT_DOUBLE_EQ(rec.eps_cu1, -0.0035);
    EXPECT_DOUBLE_EQ(rec.e_cm, 3.0e7);
    EXPECT_DOUBLE_EQ(rec.density, 2200.0);

    double c1 = 0, cu1 = 0;
    Concrete_Strains_For_Strength(&c1, &cu1, 5000.0);
    EXPECT_DOUBLE_EQ(c1, -0.0018);
    Concrete_Strains_For_Strength(&c1, &cu1, 150000.0);
    EXPECT_DOUBLE_EQ(c1, -0.003);
    EXPECT_DOUBLE_EQ(cu1, -0.003);
    // between C55/67 and C60/75 halfway: eps_cu1 (-0.0034 - 0.0033) / 2
    Concrete_Strains_For_Strength(&c1, &cu1, 57500.0);
    EXPECT_NEAR(c1, -0.002675, 1e-12);
    EXPECT_NEAR(cu1, -0.00335, 1e-12);
}

// f_ctm = 0.30 f_ck^(2/3) up to C50/60, 2.12 ln(1 + f_cm / 10) above, rounded
// to 0.1 N/mm², times eta1 = 0.4 + 0.6 rho / 2200.
TEST(Concrete_Grade, TensileStrengthAndFactors)
{
    // 0.3 · 30^(2/3) = 2.896 -> 2.9 N/mm²
    EXPECT_NEAR(Concrete_F_Ctm(30000, 2200), 2900.0, 1e-9);
    // 2.12 · ln(1 + 68/10) = 4.355 -> 4.4 N/mm²
    EXPECT_NEAR(Concrete_F_Ctm(60000, 2200), 4400.0, 1e-9);
    // 0.3 · 20^(2/3) = 2.210 -> 2.2, eta1 = 0.4 + 0.6 · 1600/2200 = 0.836364 -> 1840
    EXPECT_NEAR(Concrete_F_Ctm(20000, 1600), 1840.0, 1e-9);
    EXPECT_NEAR(Concrete_F_Ctk_005(30000, 2200), 0.7 * 2900.0, 1e-9);
    EXPECT_NEAR(Concrete_Eta1(2200), 1.0, 1e-15);

    for (int cls = 0; cls <= 4; cls++) EXPECT_DOUBLE_EQ(Concrete_Beta_Cc(28, cls), 1.0);
    EXPECT_DOUBLE_EQ(Concrete_Beta_Cc(0.5, 1), 1.0);
    // s = 0.25: exp(0.25 · (1 - sqrt(28 / 7))) = exp(-0.25)
    EXPECT_NEAR(Concrete_Beta_Cc(7, 2), 0.7788007831, 1e-9);

    EXPECT_NEAR(Concrete_Gamma_C(60000, 0), 1.5 / 0.98, 1e-12);
    EXPECT_DOUBLE_EQ(Concrete_Gamma_C(30000, 1), 1.3); // 1/1.04 < 1
    EXPECT_DOUBLE_EQ(Concrete_Gamma_C(30000, 4), 1.0);
    EXPECT_DOUBLE_EQ(Rebar_Steel_Gamma_S(1), 1.0);
    EXPECT_DOUBLE_EQ(Rebar_Steel_Gamma_S(0), 1.15);
    EXPECT_DOUBLE_EQ(Concrete_Neg_Ratio(2, 3, 4), -1.5);
    EXPECT_DOUBLE_EQ(Concrete_Neg_Ratio(2, 3, 1e-6), 0.0);
}

TEST(Rebar_Steel_Grade, SetsAndOldGrades)
{
    Rebar_Steel_Rec rec{};
    Rebar_Steel_Set_Grade(&rec, 1);
    EXPECT_STREQ(rec.name, "BSt 500 (B)");
    EXPECT_DOUBLE_EQ(rec.f_yk, 500000.0);
    EXPECT_DOUBLE_EQ(rec.f_tk, 525000.0);
    EXPECT_DOUBLE_EQ(rec.eps_uk, 0.025);
    EXPECT_DOUBLE_EQ(rec.e_s, 2.0e8);
    Rebar_Steel_Set_Grade_B500(&rec, 0);
    EXPECT_STREQ(rec.name, "B500A");
    Rebar_Steel_Set_Grade(&rec, 2); // no such grade: nothing changes
    EXPECT_STREQ(rec.name, "B500A");
    Rebar_Steel_Set_Old_Grade(&rec, 0);
    EXPECT_STREQ(rec.name, "BSt 220/340 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(rec.f_yk, 220000.0);
    EXPECT_DOUBLE_EQ(rec.f_tk, 340000.0);
    EXPECT_DOUBLE_EQ(rec.eps_uk, 0.005);
    EXPECT_DOUBLE_EQ(rec.e_s, 2.1e8);
}

TEST(Din1045_Grade, TablesClampAndFreeDefinitionFallsBack)
{
    Din1045_Concrete_Rec c{};
    Din1045_Set_Concrete_Grade(&c, 7);
    EXPECT_STREQ(c.name, "B55");
    EXPECT_DOUBLE_EQ(c.beta_r, 30000.0);
    Din1045_Set_Concrete_Grade(&c, -3);
    EXPECT_STREQ(c.name, "B15");
    std::memset(&c, 0x7f, sizeof c);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Din1045_Free_Concrete(&c), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Freie Betondef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit B25.");
    EXPECT_STREQ(c.name, "B25");
    const double b25[8] = {25000, 17500, 350, 500, 1800, 1800, 900, 3.0e7};
    const double got[8] = {c.beta_wn, c.beta_r,    c.tau011_slab,   c.tau011_beam,
                           c.tau012,  c.bond_good, c.bond_moderate, c.e_b};
    for (int i = 0; i < 8; i++) EXPECT_DOUBLE_EQ(got[i], b25[i]) << i;

    Din1045_Steel_Rec s{};
    Din1045_Set_Steel_Grade(&s, 9);
    EXPECT_STREQ(s.name, "BSt 500 S");
    Din1045_Set_Steel_Grade(&s, 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Din1045_Free_Steel(&s), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Freie Stahldef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit BSt 500 S.");
    EXPECT_STREQ(s.name, "BSt 500 S");
    EXPECT_DOUBLE_EQ(s.k, 1.4);
    EXPECT_EQ(Din1045_Check_Concrete(&c), 1);
    EXPECT_EQ(Din1045_Check_Steel(&s), 1);
}

// ------------------------------------------------------------ data-file blocks

struct Block_Test : ::testing::Test {
    void SetUp() override
    {
        Quorwin_Script_Clear();
        Quorwin_Clear_Message_Log();
    }
    // Opens the text for reading as a data file of version 1.
    FILE *Reader(const std::string &text)
    {
        FILE *f = Text_Stream(" 1.000000  # Datenversionsnummer\n" + text);
        EXPECT_EQ(Datafile_Open_Read(f, 1.0), 0);
        return f;
    }
};

TEST_F(Block_Test, ConcreteAndSteelRoundTrip)
{
    Concrete_Rec c{};
    Concrete_Set_Grade(&c, 3, 1, 1750.0);
    c.e_automatic = 0;
    c.e_cm = 1.2345678e7;
    Rebar_Steel_Rec s{};
    Rebar_Steel_Set_Old_Grade(&s, 1);

    FILE *f = std::tmpfile();
    ASSERT_TRUE(f);
    ASSERT_EQ(Datafile_Open_Write(f, 1.0), 0);
    ASSERT_EQ(Concrete_Write(&c), 0);
    ASSERT_EQ(Rebar_Steel_Write(&s), 0);
    std::rewind(f);
    const std::string text = Stream_Text(f);
    EXPECT_NE(text.find(" 1.200000 # Strukturversionsnummer\n LC25/28 "), std::string::npos) << text;
    EXPECT_NE(text.find("BSt\x8C"
                        "420\x8C"
                        "S\x8C"),
              std::string::npos)
        << "blanks go as the byte 0x8C";

    std::rewind(f);
    ASSERT_EQ(Datafile_Open_Read(f, 1.0), 0);
    Concrete_Rec c2{};
    Rebar_Steel_Rec s2{};
    ASSERT_EQ(Concrete_Read(&c2), 0);
    ASSERT_EQ(Rebar_Steel_Read(&s2), 0);
    std::fclose(f);
    EXPECT_STREQ(c2.name, "LC25/28");
    EXPECT_DOUBLE_EQ(c2.f_ck, 25000.0);
    EXPECT_DOUBLE_EQ(c2.alpha, 0.8);
    EXPECT_DOUBLE_EQ(c2.eps_cu2, -0.0035);
    EXPECT_EQ(c2.lightweight, 1);
    EXPECT_DOUBLE_EQ(c2.density, 1750.0);
    EXPECT_EQ(c2.e_automatic, 0);
    EXPECT_NEAR(c2.e_cm, 1.2345678e7, 10.0); // " %e" keeps seven digits
    EXPECT_STREQ(s2.name, "BSt 420 S (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(s2.f_yk, 420000.0);
    EXPECT_DOUBLE_EQ(s2.f_tk, 420000.0);
    EXPECT_DOUBLE_EQ(s2.e_s, 2.1e8);
}

TEST_F(Block_Test, OlderBlocksTakeDefaults)
{
    // No version line (version 0): E automatic 1 and E_cm from f_ck; a
    // normal-weight concrete's density becomes 2200 whatever was stored.
    FILE *f = Reader(" C30/37 3.0e4 0.85 -2.0e-3 -3.5e-3 2.0 0 1000.0 0.0\n");
    Concrete_Rec c{};
    c.e_automatic = 0;
    ASSERT_EQ(Concrete_Read(&c), 0);
    std::fclose(f);
    EXPECT_STREQ(c.name, "C30/37");
    EXPECT_EQ(c.e_automatic, 1);
    EXPECT_DOUBLE_EQ(c.density, 2200.0);
    EXPECT_NEAR(c.e_cm, 2.830936e7, 50.0);

    // Version 1.1: E_cm is stored, E automatic is not. A lightweight default
    // would scale with (rho / 2200)², but the stored value wins.
    f = Reader(" 1.1 # Strukturversionsnummer\n LC20/22 2.0e4 0.8 -2.0e-3 -3.5e-3 2.0 1 1600.0 0.0 1.5e7\n");
    c = Concrete_Rec{};
    ASSERT_EQ(Concrete_Read(&c), 0);
    std::fclose(f);
    EXPECT_EQ(c.e_automatic, 1);
    EXPECT_DOUBLE_EQ(c.density, 1600.0);
    EXPECT_DOUBLE_EQ(c.e_cm, 1.5e7);

    // Version 1.0 lightweight: E_cm default = E_cm(f_ck) · (1600 / 2200)² = 1.317756e7
    f = Reader(" 1.0 # Strukturversionsnummer\n LC20/22 2.0e4 0.8 -2.0e-3 -3.5e-3 2.0 1 1600.0 0.0\n");
    c = Concrete_Rec{};
    ASSERT_EQ(Concrete_Read(&c), 0);
    std::fclose(f);
    EXPECT_NEAR(c.e_cm, 1.317756e7, 50.0);
}

TEST_F(Block_Test, DamagedBlocksAreRefused)
{
    const char *const concrete[] = {
        " 1.2 # Strukturversionsnummer\n C30/37 nan 0.85 -2e-3 -3.5e-3 2 0 2200 0 1 3e7\n",
        " 1.2 # Strukturversionsnummer\n C30/37 3e4 0.85 -2e-3 -3.5e-3 2 0 2200 0 1 inf\n",
        " 1.2 # Strukturversionsnummer\n C30/37 3e4 0.85 -2e-3 -3.5e-3 2 0 2200 0 1 1e400\n",
        " 1.2 # Strukturversionsnummer\n C30/37 3e4 0.85 -2e-3\n",                          // truncated
        " 1.2 # Strukturversionsnummer\n C30/37 3e4 zwei -2e-3 -3.5e-3 2 0 2200 0 1 3e7\n", // a word
        " 1.3 # Strukturversionsnummer\n C30/37 3e4 0.85 -2e-3 -3.5e-3 2 0 2200 0 1 3e7\n", // newer
        "",
    };
    for (const char *text : concrete) {
        FILE *f = Reader(text);
        Concrete_Rec c{};
        EXPECT_EQ(Concrete_Read(&c), 1) << text;
        std::fclose(f);
        EXPECT_EQ(Datafile_Current_Version(), 1.0) << "the block's version is popped again";
    }
    const char *const steel[] = {
        " 1 # Strukturversionsnummer\n B500A 5e5 -nan 0.025 2e8 0\n",
        " 2 # Strukturversionsnummer\n B500A 5e5 5.25e5 0.025 2e8 0\n",
    };
    for (const char *text : steel) {
        FILE *f = Reader(text);
        Rebar_Steel_Rec s{};
        EXPECT_EQ(Rebar_Steel_Read(&s), 1) << text;
        std::fclose(f);
    }
}

TEST_F(Block_Test, NonFiniteValueIsNotWritten)
{
    Concrete_Rec c{};
    Concrete_Set_Grade(&c, 0, 0, 0);
    c.e_cm = NAN;
    FILE *f = std::tmpfile();
    ASSERT_EQ(Datafile_Open_Write(f, 1.0), 0);
    EXPECT_EQ(Concrete_Write(&c), 1);
    Rebar_Steel_Rec s{};
    Rebar_Steel_Set_Grade(&s, 0);
    s.f_tk = INFINITY;
    EXPECT_EQ(Rebar_Steel_Write(&s), 1);
    std::fclose(f);
}

TEST_F(Block_Test, TextFieldsAndFieldVersions)
{
    FILE *f = std::tmpfile();
    ASSERT_EQ(Datafile_Open_Write(f, 1.0), 0);
    const double third = 1.0 / 3.0;
    ASSERT_EQ(Datafile_Write_Field("zwei Worte", 't'), 0);
    ASSERT_EQ(Datafile_Write_Field("", 't'), 0);
    ASSERT_EQ(Datafile_Write_Field(" ", 't'), 0);
    ASSERT_EQ(Datafile_Write_Field(&third, 'd'), 0);
    std::rewind(f);
    EXPECT_EQ(Stream_Text(f),
              " 1.000000  # Datenversionsnummer\n zwei\x8CWorte  !º$%&/()=?  \x8C  3.333333e-01 ");
    std::rewind(f);
    ASSERT_EQ(Datafile_Open_Read(f, 1.0), 0);
    char text[256];
    double d = 0;
    ASSERT_EQ(Datafile_Read_Field(text, 't', 0, 0), 0);
    EXPECT_STREQ(text, "zwei Worte");
    ASSERT_EQ(Datafile_Read_Field(text, 't', 0, 0), 0);
    EXPECT_STREQ(text, "");
    ASSERT_EQ(Datafile_Read_Field(text, 't', 0, 0), 0);
    EXPECT_STREQ(text, "");
    // A field newer than the file takes its default without reading.
    int i = 0;
    ASSERT_EQ(Datafile_Read_Field(&i, 'i', 2.0, -2.5), 0);
    EXPECT_EQ(i, -3);
    ASSERT_EQ(Datafile_Read_Field(&d, 'd', 0, 0), 0);
    EXPECT_DOUBLE_EQ(d, 0.3333333);
    EXPECT_EQ(Datafile_Read_Field(&d, 'x', 0, 0), 1);
    std::fclose(f);
}

} // namespace
