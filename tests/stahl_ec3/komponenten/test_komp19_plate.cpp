// Component 19: a fully penetrated butt weld carries no more than the weaker
// plate it joins (EN 1993-1-8 4.7.1(1)). Besides the two weld conditions of
// the directional method (4.5.3.2)
//   condition 1: f1w,d = f_u / (beta_w gamma_M2),  condition 2: f2w,d = 0.9 f_u / gamma_M2,
// the splice stress f = |N_Ed| / (l_w a) is checked against
//   condition 3: f_y,d = f_y / gamma_M0 with the smaller f_y of the two plates.
// Annex: gamma_M0 = 1.0, gamma_M2 = 1.25. Grades (EN values, t <= 40 mm):
// S235 f_y = 235, f_u = 360, beta_w = 0.8; S355 f_y = 355, f_u = 490, beta_w = 0.9.
// Plates 20 x 140 and 30 x 160, l_w = 140, a = 20: l_w a = 2800 mm².
#include <gtest/gtest.h>

#include <string>

#include "komp_test_util.h"
#include "platform/kiv.h"

namespace {

using komp_test::Annex_Guard;
using komp_test::Comp_Holder;
using komp_test::Count;
using komp_test::Fill_Butt_Splice;
using komp_test::Fill_Fillet;

constexpr double AREA = 140.0 * 20.0; // l_w a, mm²

// A plate of a table grade (0 S235, 2 S355) completed for its thickness.
void Set_Grade(Plate_Rec &p, double t, double b, int grade)
{
    Plate_Init(&p);
    p.t = t;
    p.b = b;
    p.material.grade = grade;
    Matl_Complete(&p.material, t);
}

std::string ok() { return Doc_Get_Verdict_Ok(); }
std::string not_ok() { return Doc_Get_Verdict_Not_Ok(); }

class Plate_Check : public ::testing::Test {
protected:
    Annex_Guard annex; // gamma_M2 = 1.25
    Comp_Holder h;
    double saved_gamma_M0 = 0.0;
    void SetUp() override
    {
        refresh_mode = 1; // no message boxes
        doc_ec3_hint_pending = 0;
        saved_gamma_M0 = NAD_Get_EC3_Set()->ec3_1.gamma_M0;
        NAD_Get_EC3_Set()->ec3_1.gamma_M0 = 1.0;
        NAD_Get_EC3_Set()->de_rules = 0;
    }
    void TearDown() override
    {
        NAD_Get_EC3_Set()->ec3_1.gamma_M0 = saved_gamma_M0;
        refresh_mode = 0;
        doc_ec3_hint_pending = 0;
    }
    // The splice in grades g1 and g2 under the given forces (N).
    void splice(int g1, int g2, std::vector<double> n_ed)
    {
        Fill_Butt_Splice(h.rec, 20.0, 140.0, 30.0, 160.0, 140.0, 1);
        Set_Grade(h.rec.comp19.plate_1, 20.0, 140.0, g1);
        Set_Grade(h.rec.comp19.plate_2, 30.0, 160.0, g2);
        h.set_axial_loads(n_ed);
    }
    // The second pass of the axial-force program: results only, at `detail`.
    std::string report(int detail)
    {
        Output_Options_Rec &o = h.rec.options;
        o.graphics = o.extra_info = o.material_factors = o.input_echo = o.design_forces = 0;
        o.results = detail;
        testutil::Doc_Capture doc;
        Comp_Report(&h.rec, 19, doc.stream());
        return doc.text();
    }
};

TEST_F(Plate_Check, TheWeakerPlateLimitsTheS235Splice)
{
    // f3 = f_y / gamma_M0 = 235 / 1.0 = 235 N/mm² < f2w,d = 0.9 * 360 / 1.25 = 259.2.
    // 700 kN: f = 700000 / 2800 = 250 N/mm²; U1 = 250 / 360 = 0.694, U2 = 250 / 259.2 = 0.965,
    //   U3 = 250 / 235 = 1.0638 -> fails (N_pl,Rd = 2800 * 235 = 658 kN < 700 kN).
    // 500 kN: f = 178.571 N/mm²; U2 = 0.689, U3 = 178.571 / 235 = 0.760 governs.
    splice(0, 0, {700000.0, 500000.0});
    std::string text = report(1);
    EXPECT_NEAR(h.rec.comp19.f3_d, 235.0, 1e-9);
    EXPECT_NEAR(h.u(0), 700000.0 / AREA / 235.0, 1e-9); // 1.0638
    EXPECT_NEAR(h.u(1), 500000.0 / AREA / 235.0, 1e-9); // 0.7599
    EXPECT_NE(text.find("Tragfähigkeit des schwächeren Blechs (Bed.3):  f╬\\y,d╬r = f╬\\y╬r / └╬\\M0╬r = "
                        "235.00 N/mm²\n"),
              std::string::npos)
        << text;
    // The third line follows the two weld lines of each load case.
    size_t u2 = text.find("f╬\\2w,d╬r = 259.20 N/mm²  ê  U = 0.965  <  1  " + ok());
    size_t u3 =
        text.find("╠╬\\Ed╬r = 250.00 N/mm²  >  f╬\\y,d╬r = 235.00 N/mm²  ê  U = 1.064  >  1  " + not_ok());
    ASSERT_NE(u2, std::string::npos) << text;
    ASSERT_NE(u3, std::string::npos) << text;
    EXPECT_LT(u2, u3);
    EXPECT_NE(text.find("╠╬\\Ed╬r = 178.57 N/mm²  <  f╬\\y,d╬r = 235.00 N/mm²  ê  U = 0.760  <  1  " + ok()),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("maximale Ausnutzung U╬\\max╬r╬H = 1.064"), std::string::npos) << text;
    EXPECT_EQ(text.find(Doc_Get_Text_Proof_Done()), std::string::npos) << text;
    EXPECT_EQ(Count(text, Doc_Get_Text_Capacity_Not_Ensured()), 1) << text;
}

TEST_F(Plate_Check, TheGoverningConditionFollowsTheGrades)
{
    // 600 kN: f = 600000 / 2800 = 214.286 N/mm².
    // S355 both: f1 = 490 / (0.9 * 1.25) = 435.56, f2 = 0.9 * 490 / 1.25 = 352.8,
    //   f3 = 355 / 1.0 = 355 -> condition 2 governs: U = 214.286 / 352.8 = 0.607.
    // S235 with S355, either order: f_u 360 governs the weld (f2 = 259.2) and
    //   f_y 235 the plate (f3 = 235) -> U = 214.286 / 235 = 0.912.
    struct Case {
        int g1, g2;
        double f3, u;
    } cases[] = {
        {2, 2, 355.0, 600000.0 / AREA / 352.8},
        {0, 2, 235.0, 600000.0 / AREA / 235.0},
        {2, 0, 235.0, 600000.0 / AREA / 235.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.g1) + "/" + std::to_string(c.g2));
        splice(c.g1, c.g2, {600000.0});
        report(1);
        EXPECT_NEAR(h.rec.comp19.f3_d, c.f3, 1e-9);
        EXPECT_NEAR(h.u(0), c.u, 1e-9);
    }
    splice(2, 2, {600000.0});
    report(1);
    EXPECT_NEAR(h.rec.comp19.f1w_d, 490.0 / (0.9 * 1.25), 1e-9); // 435.56
    EXPECT_NEAR(h.rec.comp19.f2w_d, 0.9 * 490.0 / 1.25, 1e-9);   // 352.8
}

TEST_F(Plate_Check, ThePlateTakesTheYieldStrengthOfItsThicknessBand)
{
    // S355 plates 30 x 250 and 50 x 300, l_w = 250, a = 30: l_w a = 7500 mm².
    // The 50 mm plate: f_y = 335, f_u = 470 (40 < t <= 80):
    //   f2w,d = 0.9 * 470 / 1.25 = 338.4, f3 = 335 / 1.0 = 335 governs.
    // 2000 kN: f = 266.67 N/mm², U3 = 266.67 / 335 = 0.796.
    Fill_Butt_Splice(h.rec, 30.0, 250.0, 50.0, 300.0, 250.0, 1);
    Set_Grade(h.rec.comp19.plate_1, 30.0, 250.0, 2);
    Set_Grade(h.rec.comp19.plate_2, 50.0, 300.0, 2);
    h.set_axial_loads({2000000.0});
    std::string text = report(2);
    EXPECT_NEAR(h.rec.comp19.f3_d, 335.0, 1e-9);
    EXPECT_NEAR(h.u(0), 2000000.0 / 7500.0 / 335.0, 1e-9);
    // Detail 2 names the strength and the factor behind it.
    EXPECT_NE(text.find("Bedingung 3:\n"), std::string::npos) << text;
    EXPECT_NE(
        text.find(
            "f╬\\y,d╬r = f╬\\y╬r / └╬\\M0╬r = 335.00 N/mm²,  f╬\\y╬r = 335.0 N/mm²,  └╬\\M0╬r = 1.00\n"),
        std::string::npos)
        << text;
}

TEST_F(Plate_Check, GammaM0ComesFromTheSameSourceAsGammaM2)
{
    // Normed: the annex's gamma_M0 = 1.1 -> f3 = 235 / 1.1 = 213.64 N/mm².
    // The position's own factors (not normed): gamma_M0 = 1.05 -> f3 = 235 / 1.05 = 223.81.
    // Not normed without a gamma_M0 (a component file carries none): the annex's value.
    NAD_Get_EC3_Set()->ec3_1.gamma_M0 = 1.1;
    splice(0, 0, {500000.0});
    report(1);
    EXPECT_NEAR(h.rec.comp19.f3_d, 235.0 / 1.1, 1e-9);
    EXPECT_NEAR(h.u(0), 500000.0 / AREA / (235.0 / 1.1), 1e-9); // 0.836

    splice(0, 0, {500000.0});
    h.rec.comp19.normed = 0;
    h.rec.comp19.gamma_M0 = 1.05;
    report(1);
    EXPECT_NEAR(h.rec.comp19.f3_d, 235.0 / 1.05, 1e-9);
    EXPECT_NEAR(h.u(0), 500000.0 / AREA / (235.0 / 1.05), 1e-9); // 0.798

    h.rec.comp19.gamma_M0 = 0.0;
    report(1);
    EXPECT_NEAR(h.rec.comp19.f3_d, 235.0 / 1.1, 1e-9);

    // Copy carries the factor; the data block stays as it was (no gamma_M0).
    h.rec.comp19.gamma_M0 = 1.05;
    Comp19_Rec copy{};
    Comp19_Copy(&h.rec.comp19, &copy);
    EXPECT_DOUBLE_EQ(copy.gamma_M0, 1.05);
    EXPECT_DOUBLE_EQ(copy.f3_d, 0.0);
}

TEST_F(Plate_Check, OtherWeldsHaveNoPlateCondition)
{
    // A fillet weld and a partially penetrated butt weld keep their two conditions.
    Fill_Fillet(h.rec, 10.0, 10.0, 4.0, 100.0, 0, 1);
    h.set_axial_loads({100000.0});
    std::string text = report(1);
    EXPECT_EQ(Comp19_Has_Plate_Check(&h.rec.comp19), 0);
    EXPECT_DOUBLE_EQ(h.rec.comp19.f3_d, 0.0);
    EXPECT_EQ(text.find("Bed.3"), std::string::npos) << text;
    EXPECT_EQ(text.find("f╬\\y,d╬r"), std::string::npos) << text;

    splice(0, 0, {500000.0});
    h.rec.comp19.weld.full_penetration = 0;
    h.rec.comp19.weld.a = 10.0;
    text = report(1);
    EXPECT_EQ(Comp19_Has_Plate_Check(&h.rec.comp19), 0);
    EXPECT_DOUBLE_EQ(h.rec.comp19.f3_d, 0.0);
    EXPECT_EQ(text.find("Bed.3"), std::string::npos) << text;
}

TEST_F(Plate_Check, WithoutGammaM0ThePlateHasNoResistance)
{
    // gamma_M0 = 0 leaves no plate strength: the closing rule stops the
    // calculation instead of a verification against nothing.
    splice(0, 0, {500000.0});
    Comp19_Rec &c = h.rec.comp19;
    EXPECT_EQ(Comp19_Check(&c, nullptr, 0, 0), 0);
    c.gamma_M0 = 0.0;
    c.normed = 1;
    NAD_Get_EC3_Set()->ec3_1.gamma_M0 = 0.0;
    EXPECT_NE(Comp19_Calc(&c, nullptr, 1), 0);
    EXPECT_DOUBLE_EQ(c.f3_d, 0.0);
}

} // namespace

TEST_F(Plate_Check, AnnexGammaM0InPlaceOfAMissingOneIsNamed)
{
    // User factors (not normed): gamma_M2 = 1.25 given, gamma_M0 missing (0, as a
    // component file stores none) is taken from the annex: f3 = 235 / 1.0 =
    // 235 N/mm², and the line says where the 1.00 comes from.
    splice(0, 0, {500000.0});
    h.rec.comp19.normed = 0;
    h.rec.comp19.gamma_M2 = 1.25;
    h.rec.comp19.gamma_M0 = 0.0;
    std::string text = report(2);
    EXPECT_NEAR(h.rec.comp19.f3_d, 235.0, 1e-9);
    EXPECT_NE(text.find("└╬\\M0╬r = 1.00 (nationaler Anhang)"), std::string::npos) << text;
    // A given gamma_M0 outside 1.0 .. 3.5 is an input error, nothing is verified.
    h.rec.comp19.gamma_M0 = 0.0005;
    text = report(2);
    EXPECT_NE(text.find("Teilsicherheitsbeiwert └╬\\M0╬r = 0.0005 liegt nicht zwischen 1.0 und 3.5"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find(Doc_Get_Text_Proof_Done()), std::string::npos) << text;
}
