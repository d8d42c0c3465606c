// Basic component 9 ("Blech mit Zug-, Druck- oder Schubbeanspruchung"): up to
// three resistances of one plate, each when its switch is on: in tension
// (EN 1993-1-1 6.2.3, the smaller of A f_y / gamma_M0 and 0.9 A_net f_u /
// gamma_M2), in compression by the cross-section class (the full area for
// classes 1 to 3, an effective width for class 4) and in shear (6.2.6, the
// smaller of the gross and the net section).
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/matl.h"

enum { COMP9_DATA_VERSION = 4 };

struct Comp9_Rec {
    int normed; // 1 partial factors from the national annex, 0 the user's
    double gamma_M0, gamma_M2;
    double thickness; // t, mm
    double width;     // b, mm (in shear the plate height h)
    double length;    // l, mm, for the sketches; 2 b when below 0.01 mm
    Matl_Rec material;
    int tension, compression, shear; // 1: the resistance of that kind is computed
    double net_width;                // b_net after the holes (in shear h_net); 0: no holes
    int section_class;               // 1..4, for compression
    double eff_width;                // b_eff of class 4
    // b_net of a plate in compression whose holes are not filled by their
    // fasteners (oversized and slotted holes, EN 1993-1-1 6.2.4(3)): classes
    // 1 to 3 then take A_net = b_net t; 0: the gross section (not in the
    // component's data file).
    double compression_net_width;
    // results
    double N_t_Rd, N_c_Rd, V_Rd; // N
};

// The ten operations of the component, in their fixed order.
[[nodiscard]] int Comp9_Calc(Comp9_Rec *rec, FILE *doc, int detail);
void Comp9_Clear_Result(Comp9_Rec *rec);
void Comp9_Init(Comp9_Rec *rec);
void Comp9_Refresh(Comp9_Rec *rec);
void Comp9_Set_Defaults(Comp9_Rec *rec);
[[nodiscard]] int Comp9_Check(Comp9_Rec *rec, FILE *doc, int report_all, int msg);
void Comp9_Copy(const Comp9_Rec *src, Comp9_Rec *dst);
[[nodiscard]] int Comp9_Write(FILE *file, const Comp9_Rec *rec);
[[nodiscard]] int Comp9_Read(FILE *file, Comp9_Rec *rec);
void Comp9_Report_Input(const Comp9_Rec *rec, FILE *doc, int extra_info);

// Report sketch: widths of the two views and the height (mm).
void Comp9_Get_Sketch_Extents(const Comp9_Rec *rec, double *w1, double *w2, double *h);
void Comp9_Draw_Sketch(const Comp9_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                       double dim_dy, int view);
