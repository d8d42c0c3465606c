// Basic component 12 ("Blech mit Lochleibungsbeanspruchung"): the bearing
// resistance of a plate at a pattern of n_s1 bolt rows (along the force) by
// n_s2 bolts per row (across it), EN 1993-1-8 Table 3.4. Every bolt gets its
// own bearing value, with the end distance e1 only in the first row and the
// edge distance e2 only for the first and last bolt of a row; the values are
// added up. The bearing of one bolt comes from the connection elements.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/plate.h"

enum { COMP12_DATA_VERSION = 7 };

struct Comp12_Rec {
    int normed; // 1 partial factor from the national annex, 0 the user's
    double gamma_M2;
    Bolt_Rec bolt;
    double packing_thickness;    // t_p of a filler plate, mm (0: none)
    Plate_Rec plate;             // the plate in bearing
    int bolts_per_row_1;         // n_s1: bolt rows in the direction of the force
    int bolts_per_row_2;         // n_s2: bolts per row, across the force
    double e1, e2, p1, p2;       // mm
    int single_row_single_shear; // 1: the rule of single-lap joints with one bolt row applies
    int shear_planes;            // m
    int label_index;             // suffix of the result symbol at detail 0 (0: none); set by callers
    double slot_bearing_percent; // share of bearing of a hole slotted along the force; set by callers, not
                                 // stored
    // result
    double F_b_Rd; // N, bearing resistance of all bolts
};

// The ten operations of the component, in their fixed order.
[[nodiscard]] int Comp12_Calc(Comp12_Rec *rec, FILE *doc, int detail);
void Comp12_Clear_Result(Comp12_Rec *rec);
void Comp12_Init(Comp12_Rec *rec);
void Comp12_Refresh(Comp12_Rec *rec);
void Comp12_Set_Defaults(Comp12_Rec *rec);
[[nodiscard]] int Comp12_Check(Comp12_Rec *rec, FILE *doc, int report_all, int msg);
void Comp12_Copy(const Comp12_Rec *src, Comp12_Rec *dst);
[[nodiscard]] int Comp12_Write(FILE *file, const Comp12_Rec *rec);
[[nodiscard]] int Comp12_Read(FILE *file, Comp12_Rec *rec);
void Comp12_Report_Input(const Comp12_Rec *rec, FILE *doc, int extra_info);

// 1 when the single-lap rule of one bolt row (EN 1993-1-8 3.6.1(10)) applies.
int Comp12_Single_Row_Rule(const Comp12_Rec *rec);

// Report sketch: widths of the two views and the height (mm).
void Comp12_Get_Sketch_Extents(const Comp12_Rec *rec, double *w1, double *w2, double *h);
void Comp12_Draw_Sketch(const Comp12_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                        double dim_dy, int view);
