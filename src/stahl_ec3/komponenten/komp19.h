// Basic component 19 ("Schweißnaht"): the resistance of one weld between two
// plates, a fillet weld on one or both sides or a butt weld, by the simplified
// or the directional method of EN 1993-1-8 4.5.3. The weld itself is computed
// by the weld operations of the connection elements; the component builds
// their working record, turns the resistance per length into the resistance
// of the weld and doubles it for a fillet weld on both sides. A fully
// penetrated butt weld carries no more than the weaker plate it joins
// (EN 1993-1-8 4.7.1(1)): its stress is also checked against f_y / gamma_M0.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/elements/weld.h"

struct Comp19_Rec {
    int normed; // 1 gamma_M2 from the national annex, 0 the user's value
    double gamma_M2;
    double gamma_M0; // plate check of a full-penetration butt weld; not in the data block
                     // (normed: from the annex; 0 when not normed: the annex's value)
    Weld_Rec weld;   // kind, throat a, length l_w (0: resistance per length), angle, flags
    Plate_Rec plate_1;
    Plate_Rec plate_2;
    int packing_plate; // 1 a filler plate lies between the parts
    double t_p;        // filler plate thickness, used when above 0.1 mm
    int weld_side;     // 0 both sides, 1 only the left side, 2 only the right side
    int mode_flag;     // spare, always 0; not in the data block
    int directional;   // 0 simplified method, 1 directional method
    // results
    double F_w_Rd; // N with a weld length, else N per metre of weld (simplified method)
    double f1w_d;  // N/mm², condition 1 of the directional method
    double f2w_d;  // N/mm², condition 2 of the directional method
    double f3_d;   // N/mm², condition 3 of a full-penetration butt weld: f_y / gamma_M0
                   // of the weaker plate (0 for every other weld)
};

enum { COMP19_DATA_VERSION = 3 };

// The ten operations of the component, in their fixed order. A null record
// makes each do nothing (Check returns 0, Write and Read 1); Calc needs a record.
[[nodiscard]] int Comp19_Calc(Comp19_Rec *rec, FILE *doc, int detail);
void Comp19_Clear_Result(Comp19_Rec *rec);
void Comp19_Init(Comp19_Rec *rec);
void Comp19_Refresh(Comp19_Rec *rec);
void Comp19_Set_Defaults(Comp19_Rec *rec);
[[nodiscard]] int Comp19_Check(Comp19_Rec *rec, FILE *doc, int report_all, int msg);
void Comp19_Copy(const Comp19_Rec *src, Comp19_Rec *dst);
[[nodiscard]] int Comp19_Write(FILE *file, const Comp19_Rec *rec);
[[nodiscard]] int Comp19_Read(FILE *file, Comp19_Rec *rec);
void Comp19_Report_Input(const Comp19_Rec *rec, FILE *doc, int extra_info);

// 1 for a fully penetrated butt weld, whose stress is also checked against the
// weaker plate (condition 3, result f3_d).
int Comp19_Has_Plate_Check(const Comp19_Rec *rec);

// Report sketch: widths of the two views and the height (mm); view 1 only draws.
void Comp19_Get_Sketch_Extents(const Comp19_Rec *rec, double *w1, double *w2, double *h);
void Comp19_Draw_Sketch(const Comp19_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                        double dim_dy, int view);
