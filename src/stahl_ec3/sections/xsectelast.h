// Elastic stress check of a member cross section to EN 1993-1-1, 6.2, under
// the forces of Xsect_Forces_Rec (xsect.h); the report prints them in kN, kNm
// and kNm².
// Flat and round bars in the elastic method are checked in closed form here;
// every other section goes through the thin-walled check model.
#pragma once

#include <cstdio>

#include "stahl_ec3/sections/xsect.h"

// Flag word of the member stress checks.
enum : unsigned {
    XSECT_CHECK_DONE = 0x100,    // the check was made, the outputs are valid
    XSECT_CHECK_RESULT = 0x4000, // a result of the method or its elastic fallback exists
    XSECT_CHECK_NOT_VERIFIABLE = 0x8000,
    XSECT_CHECK_GRADE_UNUSABLE = 0x80000, // tabulated f_y differs from the material's by more than 1 N/mm²
};

// method 0 elastic, 1 plastic, 2 and more plastic with hollow and imported
// sections admitted, below 0 elastic through the section model for every
// section. verify 0 computes the stresses only. Every output may be null;
// with U_ct_out null the closed form makes no c/t classification. Stresses
// N/mm², M_pl kNm.
[[nodiscard]] unsigned Xsect_Check_Elastic(const Xsect_Rec *xsect, double gamma_M0, int no_raise,
                                           int use_matl_E, int verify, int method,
                                           const Xsect_Forces_Rec &forces, double *U_max_out,
                                           double *U_sigma_out, double *U_ct_out, double *sigma_max_out,
                                           double *sigma_min_out, double *tau_out, double *sigma_v_out,
                                           double *M_pl_out, FILE *doc, int detail);

extern int xsect_text_suffix_number;
int Xsect_Set_Text_Suffix_Number(int n);
// "_<n>" in a static buffer.
const char *Xsect_Get_Text_Suffix(void);
