// Basic component 11 ("Schrauben mit Abscherbeanspruchung"): the shear
// resistance of a group of n_s bolts with m shear planes, as bearing-type
// bolts (category A) or, for preloaded friction-grip bolts, by their slip
// resistance (category C), with a filler plate and the reduction of long
// joints (EN 1993-1-8 3.6, 3.8, 3.9); on request also the tension resistance
// of the same bolts (category D or E). The single-bolt values come from the
// bolted-connection operations of the connection elements.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/bolt.h"

enum {
    COMP11_DATA_VERSION = 8,
    COMP11_THREAD_IN_SHEAR_PLANE = 4, // bit of shear_options
};

struct Comp11_Rec {
    int normed; // 1 partial factors from the national annex, 0 the user's
    double gamma_M2, gamma_M3;
    int shear_options; // COMP11_THREAD_IN_SHEAR_PLANE: the thread lies in the shear plane
    Bolt_Rec bolt;
    int shear_planes;         // m
    double packing_thickness; // t_p of a filler plate, mm (0: none)
    int bolt_count;           // n_s
    int friction_class;       // 0..3: friction surface classes A..D
    int with_tension;         // 1: the tension resistance is computed as well
    double joint_length;      // L_j of a long joint, mm (0: not long)
    // results
    double F_v_Rd; // N, shear (or slip) resistance of the group
    double F_t_Rd; // N, tension resistance of the group
    double F_p_C;  // N, preload of one friction-grip bolt behind its slip resistance (0 otherwise)
};

// The ten operations of the component, in their fixed order.
[[nodiscard]] int Comp11_Calc(Comp11_Rec *rec, FILE *doc, int detail);
void Comp11_Clear_Result(Comp11_Rec *rec);
void Comp11_Init(Comp11_Rec *rec);
void Comp11_Refresh(Comp11_Rec *rec);
void Comp11_Set_Defaults(Comp11_Rec *rec);
[[nodiscard]] int Comp11_Check(Comp11_Rec *rec, FILE *doc, int report_all, int msg);
void Comp11_Copy(const Comp11_Rec *src, Comp11_Rec *dst);
[[nodiscard]] int Comp11_Write(FILE *file, const Comp11_Rec *rec);
[[nodiscard]] int Comp11_Read(FILE *file, Comp11_Rec *rec);
void Comp11_Report_Input(const Comp11_Rec *rec, FILE *doc, int extra_info);

// Report sketch: widths of the two views and the height (mm); view 1 only draws.
void Comp11_Get_Sketch_Extents(const Comp11_Rec *rec, double *w1, double *w2, double *h);
void Comp11_Draw_Sketch(const Comp11_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                        double dim_dy, int view);
