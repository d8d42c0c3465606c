// The extended partial internal forces method (TSV-EX): a thin-walled section
// of any shape taken line by line. The limit-state computation is a component
// that a host registers with the thin-walled engine as its user operations;
// this file prepares its inputs, calls it, defines the records it fills and
// prints its results. Without registered operations every computation fails
// and the checks fall back to the elastic verification.
#pragma once

#include <cstdint>
#include <cstdio>

#include "quorextr/checkmodel/sclassrec.h"

// The records are exchanged with the component with these exact layouts.
struct TSV_Ex_Control_Rec {
    int32_t word; // bit 0: warping neglected (set by the warping test), bit 2
    double alpha, y_s, z_s, y_M, z_M;
    double l; // reference length, 100
    double zero;
};
static_assert(sizeof(TSV_Ex_Control_Rec) == 64);

enum { TSV_EX_CALLED = 0x10, TSV_EX_NO_WARPING_EQUILIBRIUM = 0x10000, TSV_EX_LIMIT_FOUND = 0x1000000 };

struct TSV_Ex_Line_Rec {
    int32_t number, type; // type 1: a weld
    double unused_8[3];
    double angle;
    double V_y, V_z, T;
    double unused_64;
    double U_tau;
    double y_s, z_s, w_s, t, b;
    double N, M_y, M_z;
    double U_sigma, U;
    double unused_160;
    int32_t part; // < 0 undivided, else 0, 1, ... printed as a, b, ...
};
static_assert(sizeof(TSV_Ex_Line_Rec) == 176);

struct TSV_Ex_Lines_Rec {
    TSV_Ex_Line_Rec *lines;
    int32_t count, capacity;
};

// strengths: f_y, f_y,d (the method reads f_y,d). Non-zero on success.
[[nodiscard]] int TSV_Ex_Calc(const Sclass_Forces_Rec *forces, const double *strengths,
                              const TSV_Ex_Control_Rec *control, TSV_Ex_Result_Rec *result,
                              TSV_Ex_Lines_Rec **slot);
[[nodiscard]] int TSV_Ex_Calc_By_Option_Word(const Sclass_Forces_Rec *forces, const double *strengths,
                                             const Sclass_Section_Rec *section,
                                             const Sclass_Check_Work_Rec *work, int unused,
                                             TSV_Ex_Result_Rec *result, TSV_Ex_Lines_Rec **slot);
int TSV_Ex_Is_Applicable(const Sclass_Section_Rec *section, const Sclass_Check_Work_Rec *work,
                         const char *name);
// 5 (TSV-EX) when the slot was set up, else 2 (elastic only).
[[nodiscard]] int TSV_Ex_Setup(const int *tag, const Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work,
                               const char *name);

TSV_Ex_Lines_Rec *TSV_Ex_Lines_Reserve(TSV_Ex_Lines_Rec *lines, int n);
void TSV_Ex_Lines_Free(TSV_Ex_Lines_Rec *lines);
TSV_Ex_Line_Rec *TSV_Ex_Lines_Find(TSV_Ex_Lines_Rec *lines, int number);

// The printers give 1 when printed, 0 without a stream or a result (the
// section lines: without the registered component or its lines).
[[nodiscard]] int TSV_Ex_Print_Section_Lines(FILE *out, int unused, const char *indent);
[[nodiscard]] int TSV_Ex_Print_Results(FILE *out, int unused, const char *indent,
                                       const Sclass_Forces_Rec *forces, const TSV_Ex_Result_Rec *result,
                                       const TSV_Ex_Lines_Rec *lines);
