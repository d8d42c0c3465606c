// Basic component 4 ("Stützenflansch mit Biegung"): the column flange in
// bending in the tension zone of a joint, EN 1993-1-8 6.2.6.4. A beam flange
// welded to an unstiffened flange is checked through its effective width
// (4.10, 6.2.6.4.3); an end plate or flange cleat bolted to it with rows of
// two or four bolts is checked as an equivalent T-stub (6.2.4) for every row
// alone and for groups of rows (rows above the first stiffener, the rows of
// a range between stiffeners, fixed or grown automatically).
//
// Rows, pitches and stiffeners are limited to COMP4_MAX_ROWS: the reader
// refuses counts outside 0 to 20, and the check and the calculation clamp
// them before they index an array.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/sections/xsect.h"

enum { COMP4_DATA_VERSION = 17, COMP4_MAX_ROWS = 20 };

struct Comp4_Rec {
    int normed; // 1 partial factors from the national annex, 0 the user's
    double gamma_M0, gamma_M2, gamma_M7;
    double t_wc;
    Plate_Rec column_flange; // t_fc, b_fc, material
    double s_c;
    int from_profile;
    Xsect_Rec column;
    int bolted; // 1 end plate or cleat bolted to the flange, 0 beam flange welded
    int row_count;
    int group_row_count;
    Bolt_Rec bolt; // d and the washer diameter d_p
    int has_backing_plate;
    Plate_Rec backing_plate;
    double e_1s;              // first row to the free column end; 0 continuing
    double p[COMP4_MAX_ROWS]; // p[i]: rows i+1 to i+2
    double e_2s;              // outer bolts to the flange edge
    int has_stiffeners;
    int stiffener_count; // 0 or 1: the usual pair, made 2 by the check
    Plate_Rec stiffener;
    double d_st; // first to last stiffener after the check
    double e_st; // uppermost stiffener below the first row (negative: above)
    double a_st_first;
    double a_st;
    double p_st[COMP4_MAX_ROWS];
    double t_st_z;      // intermediate stiffeners; below 0.1: t_st
    int last_row_no_m2; // caller switch
    double b_ep, t_ep;
    int alt_method;
    int auto_groups;
    int group_mode;    // 0 governing group, 1 all groups reduce the rows, 2 all listed
    int bolts_per_row; // 2 or 4
    double w2;
    int four_bolt_model; // 0 research report, 1 dissertation, 2 handbook
    int row_bolts[COMP4_MAX_ROWS];
    int row_pair[COMP4_MAX_ROWS]; // 0 outer pair, 1 inner pair, 2 none
    double spare_value;
    Plate_Rec beam_flange; // welded attachment
    double a_w;
    // results
    int top_group_rows;
    int gov_rows;
    double F_row[COMP4_MAX_ROWS];
    double l_eff_row[COMP4_MAX_ROWS];
    double F_top_group, l_eff_top_group;
    double F_gov, l_eff_gov;
    double F_welded, b_eff;
    double l_eff_min_row[COMP4_MAX_ROWS];
    double tstub_aux_row[COMP4_MAX_ROWS];
    double m2_row[COMP4_MAX_ROWS];
    double m_row[COMP4_MAX_ROWS];
    double l_eff_group[COMP4_MAX_ROWS];
    double F_group[COMP4_MAX_ROWS];
    int group_first[COMP4_MAX_ROWS];
    int group_last[COMP4_MAX_ROWS];
    int tstub_opt_a; // caller switch: f_u in the T-stubs and the welded attachment
    int only_row;    // caller switch: -1 all rows
    int tstub_opt_d; // caller option handed to every T-stub
};

// The ten operations of the component, in their fixed order.
[[nodiscard]] int Comp4_Calc(Comp4_Rec *rec, FILE *doc, int detail);
void Comp4_Clear_Result(Comp4_Rec *rec);
void Comp4_Init(Comp4_Rec *rec);
void Comp4_Refresh(Comp4_Rec *rec);
void Comp4_Set_Defaults(Comp4_Rec *rec);
// Comp4_Validate judges the record and leaves it as it is; Comp4_Complete
// completes and normalises it and judges nothing; Comp4_Check does both
// (1: an input error).
[[nodiscard]] int Comp4_Check(Comp4_Rec *rec, FILE *doc, int report_all, int msg);
[[nodiscard]] int Comp4_Validate(const Comp4_Rec *rec, FILE *doc, int msg);
void Comp4_Complete(Comp4_Rec *rec);
void Comp4_Copy(const Comp4_Rec *src, Comp4_Rec *dst);
[[nodiscard]] int Comp4_Write(FILE *file, const Comp4_Rec *rec);
[[nodiscard]] int Comp4_Read(FILE *file, Comp4_Rec *rec);
void Comp4_Report_Input(const Comp4_Rec *rec, FILE *doc, int extra_info);

// Distance m2 of row i (of n at the positions x) from the nearest stiffener
// weld, for n_st stiffeners at the positions s with the offsets o from their
// axes to the toes of their welds; 0 when none qualifies.
double Comp4_Calc_Stiffener_Distance(int i, int n, const double *x, const double *o, int n_st,
                                     const double *s);
// The rows that lie above the last stiffener (all rows without stiffeners).
int Comp4_Effective_Rows(const Comp4_Rec *rec);

// Report sketch: widths of the two views and the height (mm).
void Comp4_Get_Sketch_Extents(const Comp4_Rec *rec, double *w1, double *w2, double *h);
void Comp4_Draw_Sketch(const Comp4_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                       double dim_dy, int view);
