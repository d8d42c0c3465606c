// Basic component 10 ("Schrauben mit Zugbeanspruchung"): the tension
// resistance of a group of n_s equal bolts in a connected plate, the smaller
// of the bolt's tension resistance F_t,Rd and its punching shear resistance
// B_p,Rd (EN 1993-1-8 Table 3.4) times the number of bolts. The single-bolt
// values come from the bolted-connection operations of the connection elements.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/plate.h"

enum { COMP10_DATA_VERSION = 5 };

struct Comp10_Rec {
    int normed; // 1 partial factors from the national annex, 0 the user's
    double gamma_M2, gamma_M7;
    Bolt_Rec bolt;
    int bolt_count;  // n_s
    Plate_Rec plate; // the connected plate (punching through its thickness)
    int conn_option; // option word of the bolted connection; set by callers, not stored
    int tension;     // 1: F_t,Rd is computed (not stored)
    int punching;    // 1: B_p,Rd is computed (not stored)
    // result
    double F_tp_Rd; // N, resistance of the group
};

// The ten operations of the component, in their fixed order.
[[nodiscard]] int Comp10_Calc(Comp10_Rec *rec, FILE *doc, int detail);
void Comp10_Clear_Result(Comp10_Rec *rec);
void Comp10_Init(Comp10_Rec *rec);
void Comp10_Refresh(Comp10_Rec *rec);
void Comp10_Set_Defaults(Comp10_Rec *rec);
[[nodiscard]] int Comp10_Check(Comp10_Rec *rec, FILE *doc, int report_all, int msg);
void Comp10_Copy(const Comp10_Rec *src, Comp10_Rec *dst);
[[nodiscard]] int Comp10_Write(FILE *file, const Comp10_Rec *rec);
[[nodiscard]] int Comp10_Read(FILE *file, Comp10_Rec *rec);
void Comp10_Report_Input(const Comp10_Rec *rec, FILE *doc, int extra_info);

// Report sketch: widths of the two views and the height (mm); view 1 only draws.
void Comp10_Get_Sketch_Extents(const Comp10_Rec *rec, double *w1, double *w2, double *h);
void Comp10_Draw_Sketch(const Comp10_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                        double dim_dy, int view);
