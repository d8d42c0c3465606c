// The partial internal forces method (TSV): the section reduced to at most
// three rectangular plates (top flange, web, bottom flange), a circle or a
// solid rectangle; the internal forces split into partial forces of the
// plates, verified in four stages (shear, flange bending, normal force, major
// bending), and a load-increase search for the plastic limit, U = 1/lambda.
// Units kN and cm.
#pragma once

#include <cstdio>

#include "quorextr/checkmodel/sclassrec.h"

// Section kinds of the option word (bits 0-3).
enum {
    TSV_KIND_CIRCLE = 1,
    TSV_KIND_FLANGE_WEB = 2,
    TSV_KIND_TWO_FLANGES = 3,
    TSV_KIND_ROUND_BAR = 14,
    TSV_KIND_RECTANGLE = 15,
    TSV_OPTION_VALID = 0x1000000,
};

// Status bits of the result.
enum {
    TSV_ST_SHEAR = 0x1,
    TSV_ST_FLANGE = 0x2,
    TSV_ST_NORMAL = 0x4,
    TSV_ST_BENDING = 0x8,
    TSV_ST_STAGES = 0xf,
    TSV_ST_PARTS = 0x10,
    TSV_ST_RECTANGLE = 0x80000,
    TSV_ST_TOP = 0x100000,
    TSV_ST_BOTTOM = 0x200000,
    TSV_ST_WEB = 0x400000,
    TSV_ST_CIRCLE = 0x800000,
    TSV_ST_U_VALID = 0x1000000,
};

// P0..P15 of the method slot (cm): reference point, centres of top flange, web
// and bottom flange, b_o, t_o, h_s, t_s, b_u, t_u, alpha_pl,y, alpha_pl,z.
struct TSV_Param_Block {
    float P[16];
};

struct TSV_Section_Params {
    int tag, kind;
    double alpha, y_s, z_s, y_M, z_M;
    double P[14];
};

// Context of TSV_Evaluate_Scaled.
struct TSV_Scaled_Context {
    const Sclass_Forces_Rec *forces;
    const double *strengths;
    const TSV_Section_Params *params;
    TSV_Result_Rec *result;
    double target;
};

void TSV_Init_Result(TSV_Result_Rec *result);
// strengths: two doubles, the second is the yield strength used. The three
// give 1 when the result is filled (its status bits tell what was verified),
// 0 for a null result (TSV_Run: also a null work record).
[[nodiscard]] int TSV_Evaluate(const Sclass_Forces_Rec *forces, const double *strengths,
                               const TSV_Section_Params *params, TSV_Result_Rec *result, int *status_out);
double TSV_Evaluate_Scaled(TSV_Scaled_Context *context, int *error, double lambda);
[[nodiscard]] int TSV_Calc_Limit_State(const Sclass_Forces_Rec *forces, const double *strengths,
                                       const TSV_Section_Params *params, TSV_Result_Rec *result);
[[nodiscard]] int TSV_Run(const Sclass_Forces_Rec *forces, const double *strengths,
                          const Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work, const char *name,
                          TSV_Result_Rec *result);

// Report lines of a result; 0 without stream or result.
[[nodiscard]] int TSV_Print_Results(FILE *out, int unused, const char *indent, const TSV_Result_Rec *result);
