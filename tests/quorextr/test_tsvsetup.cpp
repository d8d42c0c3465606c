// Set-up of the plate model of the partial internal forces method and its
// plastic shape factors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "prof_fixture.h"
#include "quorextr/checkmodel/qsmodel.h"
#include "quorextr/plastic/tsvsetup.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

class Tsv_Setup_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Prof_Test_Reset_Library();
        Qsect_Invalidate_Model_Cache();
    }
    void TearDown() override { Qsect_Invalidate_Model_Cache(); }
    Sclass_Section_Rec s{};
    Sclass_Check_Work_Rec w{};
    int Setup(int type, std::initializer_list<float> d, const char *name = "    ", int options = 0)
    {
        s = {};
        s.type = type;
        std::snprintf(s.name, sizeof s.name, "%s", name);
        w = {};
        int i = 0;
        for (float v : d) w.values[i++] = v;
        return TSV_Check_Section_With_Options(5, &s, &w, s.name, options);
    }
};

TEST_F(Tsv_Setup_Test, WeldedISectionGetsItsPlatesAndShapeFactors)
{
    // h = 30, b = 15, s = 0.7, t = 1.1: flanges at ∓(h − t)/2, web between them.
    ASSERT_EQ(Setup(1, {30, 15, 0.7f, 1.1f}), 3);
    EXPECT_EQ(w.method_word, 0x1000003 | 5 << 4);
    const float *P = w.method_params;
    EXPECT_FLOAT_EQ(P[3], -14.45f);
    EXPECT_FLOAT_EQ(P[7], 14.45f);
    EXPECT_FLOAT_EQ(P[8], 15);
    EXPECT_FLOAT_EQ(P[13], 1.1f);
    EXPECT_FLOAT_EQ(P[10], 27.8f);
    EXPECT_FLOAT_EQ(P[11], 0.7f);
    EXPECT_EQ(P[0], P[4]);
    EXPECT_EQ(P[1], P[5]);
    // alpha_pl,y = M_pl / M_el: the plate model's plastic moment
    // (2·15·1.1·14.45 + 27.8²·0.7/4)·f_y against f_y·W_min of the thin-walled
    // model; the search stops within 0.5 % below the limit.
    const double W_pl = 2 * 15 * 1.1 * 14.45 + 27.8 * 27.8 * 0.7 / 4;
    const double W_el =
        std::fmin(std::fabs(dwqb_section_values.W_xi_max), std::fabs(dwqb_section_values.W_xi_min));
    EXPECT_LE(P[14], W_pl / W_el * 1.0001);
    EXPECT_GE(P[14], W_pl / W_el * 0.995);
    EXPECT_GT(P[15], 1.4); // about z the flanges bend as rectangles (≈ 1.5)
}

TEST_F(Tsv_Setup_Test, ModelKindsAndSectionsThatCannotBeModelled)
{
    struct Case {
        int type;
        std::initializer_list<float> d;
        const char *name;
        int options, rc, kind;
        float P10, P11;
    };
    const Case cases[] = {
        {11, {10, 2}, "    ", 0, 3, 15, 10, 2},           // flat bar: the two sides
        {12, {4, 0, 0}, "    ", 0, 3, 14, 4, 2},          // round bar: half the diameter
        {7, {20, 0, 1}, "    ", 0, 3, 1, 20, 1},          // tube
        {4, {30, 15, 0.7f, 1.1f}, "    ", 0, 2, 0, 0, 0}, // box only turned
        {5, {10, 6, 1, 1}, "    ", 1, 2, 0, 0, 0},        // angle not turned only
        {99, {}, "    ", 0, 2, 0, 0, 0},                  // imported section
        {0, {}, "    ", 0, 2, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Setup(c.type, c.d, c.name, c.options), c.rc);
        EXPECT_EQ(w.method_word & 0xf, c.kind);
        EXPECT_FLOAT_EQ(w.method_params[10], c.P10);
        EXPECT_FLOAT_EQ(w.method_params[11], c.P11);
        if (c.rc == 2) {
            EXPECT_EQ(w.method_word, 0);
        }
        EXPECT_EQ(TSV_Is_Applicable(&s, &w, s.name, c.options), c.rc == 3 ? 1 : 0);
    }
    EXPECT_EQ(TSV_Check_Section(0, &s, &w, nullptr), 2);
    // the set-up itself, called without a work record or a section: the slot
    // cannot be set, so the method cannot model the section
    s = {};
    s.type = 11;
    EXPECT_EQ(TSV_Setup_Section(5, &s, nullptr, s.name, 0), 2);
    w = {};
    EXPECT_EQ(TSV_Setup_Section(5, nullptr, &w, "    ", 0), 2);
    EXPECT_EQ(w.method_word, 0);
}

} // namespace
