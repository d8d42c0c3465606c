// The named unit conversions: values worked out by hand for a plate of
// 200 mm × 10 mm in S235, and the rule that each name keeps the operation
// the report's numbers were computed with.
#include "output/einheit.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char *what;
    double (*convert)(double);
    double value, expected;
};

TEST(Einheit, HandValues)
{
    const Case cases[] = {
        // N_pl,Rd = A f_y / gamma_M0 = 2000 mm² · 235 N/mm² / 1.0 = 470 000 N = 470 kN
        {"N to kN", Unit_N_To_kN, 470000.0, 470.0},
        {"N to kN by division", Unit_N_To_kN_Div, 470000.0, 470.0},
        {"kN to N", Unit_kN_To_N, 470.0, 470000.0},
        // M = N e = 470 000 N · 100 mm = 4.7e7 N·mm = 47 kN·m = 4700 kN·cm
        {"N·mm to kN·m", Unit_Nmm_To_kNm, 4.7e7, 47.0},
        {"N·mm to kN·m by division", Unit_Nmm_To_kNm_Div, 4.7e7, 47.0},
        {"N·mm to kN·cm", Unit_Nmm_To_kNcm, 4.7e7, 4700.0},
        {"N·m to kN·m", Unit_Nm_To_kNm, 47000.0, 47.0},
        {"kN·mm to kN·m", Unit_kNmm_To_kNm, 47000.0, 47.0},
        {"kN·cm to kN·m", Unit_kNcm_To_kNm, 4700.0, 47.0},
        // S_j = 2.5e10 N·mm/rad = 25 MN·m/rad
        {"N·mm to MN·m", Unit_Nmm_To_MNm, 2.5e10, 25.0},
        // a bimoment of 1.2e5 kN·cm² = 12 kN·m²
        {"kN·cm² to kN·m²", Unit_kNcm2_To_kNm2, 1.2e5, 12.0},
        // the plate: h = 200 mm = 20 cm = 0.2 m
        {"mm to cm", Unit_mm_To_cm, 200.0, 20.0},
        {"mm to cm by division", Unit_mm_To_cm_Div, 200.0, 20.0},
        {"mm to m", Unit_mm_To_m, 200.0, 0.2},
        // A = b t = 200 · 10 = 2000 mm² = 20 cm²
        {"mm² to cm²", Unit_mm2_To_cm2, 2000.0, 20.0},
        {"mm² to cm² by division", Unit_mm2_To_cm2_Div, 2000.0, 20.0},
        // W = t h² / 6 = 10 · 200² / 6 = 66 666.7 mm³ = 66.667 cm³
        {"mm³ to cm³", Unit_mm3_To_cm3, 10.0 * 200.0 * 200.0 / 6.0, 200.0 / 3.0},
        {"mm³ to cm³ by division", Unit_mm3_To_cm3_Div, 10.0 * 200.0 * 200.0 / 6.0, 200.0 / 3.0},
        // I = t h³ / 12 = 10 · 200³ / 12 = 6.667e6 mm4 = 666.67 cm4
        {"mm4 to cm4", Unit_mm4_To_cm4, 10.0 * 200.0 * 200.0 * 200.0 / 12.0, 2000.0 / 3.0},
        {"mm4 to cm4 by division", Unit_mm4_To_cm4_Div, 10.0 * 200.0 * 200.0 * 200.0 / 12.0, 2000.0 / 3.0},
        // I_w = 4.0e9 mm6 = 4000 cm6
        {"mm6 to cm6", Unit_mm6_To_cm6, 4.0e9, 4000.0},
        // a bar of 12 mm: d = 0.012 m, A = pi d²/4 = 1.131e-4 m² = 1.131 cm²
        {"m to mm", Unit_m_To_mm, 0.012, 12.0},
        {"m to cm", Unit_m_To_cm, 0.035, 3.5},
        {"m² to cm²", Unit_m2_To_cm2, 1.131e-4, 1.131},
        // f_y = 235 N/mm² = 23.5 kN/cm²
        {"N/mm² to kN/cm²", Unit_Nmm2_To_kNcm2, 235.0, 23.5},
        {"N/mm² to kN/cm² by division", Unit_Nmm2_To_kNcm2_Div, 235.0, 23.5},
        // a fillet weld: F_w,Rd = f_vw,d a = 207.85 N/mm² · 4 mm = 831.4 N/mm
        // = 8.314 kN/cm; the same in N/m: 831 400 N/m
        {"N/mm to kN/cm", Unit_N_per_mm_To_kN_per_cm, 831.4, 8.314},
        {"N/m to kN/cm", Unit_N_per_m_To_kN_per_cm, 831400.0, 8.314},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(c.convert(c.value), c.expected) << c.what;
        // the sign goes through, as a compressive force shows
        EXPECT_DOUBLE_EQ(c.convert(-c.value), -c.expected) << c.what;
    }
}

// A multiplication by 0.001 and a division by 1000 differ in the last bit for
// some values (9 N among them); a name keeps the operation of the line it
// replaced, so the report's rounding of a value that lies on a half step is
// the one it was.
TEST(Einheit, MultiplicationAndDivisionStayApart)
{
    struct Pair {
        const char *what;
        double (*by_product)(double), (*by_division)(double);
        double value, factor, divisor;
    };
    const Pair pairs[] = {
        {"N to kN", Unit_N_To_kN, Unit_N_To_kN_Div, 9.0, 0.001, 1000.0},
        {"N·mm to kN·m", Unit_Nmm_To_kNm, Unit_Nmm_To_kNm_Div, 5.0, 1e-6, 1e6},
        {"mm to cm", Unit_mm_To_cm, Unit_mm_To_cm_Div, 3.0, 0.1, 10.0},
        {"mm² to cm²", Unit_mm2_To_cm2, Unit_mm2_To_cm2_Div, 35.0, 0.01, 100.0},
        {"mm³ to cm³", Unit_mm3_To_cm3, Unit_mm3_To_cm3_Div, 9.0, 0.001, 1000.0},
        {"mm4 to cm4", Unit_mm4_To_cm4, Unit_mm4_To_cm4_Div, 3.0, 1e-4, 1e4},
        {"N/mm² to kN/cm²", Unit_Nmm2_To_kNcm2, Unit_Nmm2_To_kNcm2_Div, 3.0, 0.1, 10.0},
    };
    for (const Pair &p : pairs) {
        volatile double factor = p.factor, divisor = p.divisor; // computed at run time, as the report does
        EXPECT_EQ(p.by_product(p.value), p.value * factor) << p.what;
        EXPECT_EQ(p.by_division(p.value), p.value / divisor) << p.what;
        EXPECT_NE(p.by_product(p.value), p.by_division(p.value)) << p.what;
    }
}

// The conversions are constant expressions: a range table can hold them.
static_assert(Unit_N_To_kN(-1e8) == -1e8 * 0.001);
static_assert(Unit_kN_To_N(100.0) == 100000.0);

} // namespace
