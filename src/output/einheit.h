// Named unit conversions for values that leave the calculation: the numbers
// the report, the window and the files show in their display units (kN, kNm,
// cm², kN/cm², ...) while the calculation works in N and mm.
//
// Each name says from what to what. A conversion multiplies by the factor's
// inverse (N to kN: × 0.001); the `_Div` forms divide by the factor instead
// (N to kN: / 1000). The two differ in the last bit, so each call keeps the
// operation the code used before, and a printed digit never moves.

#pragma once

// Forces
constexpr double Unit_N_To_kN(double v) { return v * 1e-3; }
constexpr double Unit_N_To_kN_Div(double v) { return v / 1000.0; }
constexpr double Unit_kN_To_N(double v) { return v * 1000.0; }

// Moments
constexpr double Unit_Nmm_To_kNm(double v) { return v * 1e-6; }
constexpr double Unit_Nmm_To_kNm_Div(double v) { return v / 1e6; }
constexpr double Unit_Nmm_To_MNm(double v) { return v * 1e-9; }
constexpr double Unit_Nmm_To_kNcm(double v) { return v * 1e-4; }
constexpr double Unit_Nm_To_kNm(double v) { return v * 1e-3; }
constexpr double Unit_kNmm_To_kNm(double v) { return v * 1e-3; }
constexpr double Unit_kNcm_To_kNm(double v) { return v * 0.01; }
constexpr double Unit_kNcm2_To_kNm2(double v) { return v * 0.0001; } // a bimoment

// Lengths and section values
constexpr double Unit_mm_To_cm(double v) { return v * 0.1; }
constexpr double Unit_mm_To_cm_Div(double v) { return v / 10.0; }
constexpr double Unit_mm_To_m(double v) { return v * 1e-3; }
constexpr double Unit_m_To_mm(double v) { return v * 1000.0; }
constexpr double Unit_m_To_cm(double v) { return v * 100.0; }
constexpr double Unit_m2_To_cm2(double v) { return v * 10000.0; }
constexpr double Unit_mm2_To_cm2(double v) { return v * 0.01; }
constexpr double Unit_mm2_To_cm2_Div(double v) { return v / 100.0; }
constexpr double Unit_mm3_To_cm3(double v) { return v * 1e-3; }
constexpr double Unit_mm3_To_cm3_Div(double v) { return v / 1000.0; }
constexpr double Unit_mm4_To_cm4(double v) { return v * 1e-4; }
constexpr double Unit_mm4_To_cm4_Div(double v) { return v / 10000.0; }
constexpr double Unit_mm6_To_cm6(double v) { return v * 1e-6; }

// Stresses and line forces
constexpr double Unit_Nmm2_To_kNcm2(double v) { return v * 0.1; }
constexpr double Unit_Nmm2_To_kNcm2_Div(double v) { return v / 10.0; }
constexpr double Unit_N_per_mm_To_kN_per_cm(double v) { return v * 0.01; }
constexpr double Unit_N_per_m_To_kN_per_cm(double v) { return v * 1e-5; }
