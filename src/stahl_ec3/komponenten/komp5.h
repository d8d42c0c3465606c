// Basic component 5 ("Stirnblech mit Biegung"): the end plate of a beam in
// bending, EN 1993-1-8 6.2.6.5, as equivalent T-stubs (6.2.4, Table 6.6):
// the one row in the extension above the tension flange, every row between
// the flanges alone, and groups of those rows (fixed or grown automatically).
//
// Rows and pitches are limited to COMP5_MAX_ROWS: the reader refuses counts
// outside 0 to 20, and the check and the calculation clamp them before they
// index an array.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/sections/xsect.h"

enum { COMP5_DATA_VERSION = 16, COMP5_MAX_ROWS = 20 };

struct Comp5_Rec {
    int normed; // 1 partial factors from the national annex, 0 the user's
    double gamma_M0, gamma_M2, gamma_M7;
    Plate_Rec end_plate; // t_ep, b_ep, l_ep
    int row_count;
    int group_row_count;
    Bolt_Rec bolt;
    double e1;                // first row to the tension edge of the plate
    double p[COMP5_MAX_ROWS]; // p[i]: rows i+1 to i+2
    double e2;
    double h_b, t_fb, t_fb2, t_wb;
    double a_f, a_w, a_f2;
    double h_pu; // extension beyond the outer face of the tension flange
    double b_fc, t_fc;
    int plate_ends_free;
    int bolts_per_row;
    double w2;
    double b_fb;
    Matl_Rec beam_matl;
    int four_bolt_model;
    int param_source; // 1 the beam values from `beam`
    Xsect_Rec beam;
    int welds_ignored;
    int check_corr_row;
    int alt_method;
    int has_stiffener;
    double t_st, p_st, a_st;
    int auto_groups;
    int group_mode;
    int row_bolts[COMP5_MAX_ROWS];
    int row_pair[COMP5_MAX_ROWS];
    // results
    int gov_rows;
    double F_row[COMP5_MAX_ROWS];
    double l_eff_row[COMP5_MAX_ROWS];
    double F_gov, l_eff_gov;
    double l_eff_min_row[COMP5_MAX_ROWS];
    double tstub_aux_row[COMP5_MAX_ROWS];
    double m2_row[COMP5_MAX_ROWS];
    double m_row[COMP5_MAX_ROWS];
    double l_eff_group[COMP5_MAX_ROWS];
    double F_group[COMP5_MAX_ROWS];
    int group_first[COMP5_MAX_ROWS];
    int group_last[COMP5_MAX_ROWS];
    // caller switches
    int tstub_opt_a, tstub_opt_b, tstub_opt_c;
    int only_row;
    int tstub_opt_d;
    int top_edge_free; // no tension flange: the plate ends free e1 above the first row (not stored)
};

// The ten operations of the component, in their fixed order.
[[nodiscard]] int Comp5_Calc(Comp5_Rec *rec, FILE *doc, int detail);
void Comp5_Clear_Result(Comp5_Rec *rec);
void Comp5_Init(Comp5_Rec *rec);
void Comp5_Refresh(Comp5_Rec *rec);
void Comp5_Set_Defaults(Comp5_Rec *rec);
// Comp5_Validate judges the record and leaves it as it is; Comp5_Complete
// completes and normalises it and judges nothing; Comp5_Check does both
// (1: an input error).
[[nodiscard]] int Comp5_Check(Comp5_Rec *rec, FILE *doc, int report_all, int msg);
[[nodiscard]] int Comp5_Validate(const Comp5_Rec *rec, FILE *doc, int msg);
void Comp5_Complete(Comp5_Rec *rec);
void Comp5_Copy(const Comp5_Rec *src, Comp5_Rec *dst);
[[nodiscard]] int Comp5_Write(FILE *file, const Comp5_Rec *rec);
[[nodiscard]] int Comp5_Read(FILE *file, Comp5_Rec *rec);
void Comp5_Report_Input(const Comp5_Rec *rec, FILE *doc, int extra_info);

// The rows the calculation computes: within the beam and above the zone of
// the lower flange (the extension row included).
int Comp5_Effective_Rows(const Comp5_Rec *rec);

// Report sketch: widths of the two views and the height (mm).
void Comp5_Get_Sketch_Extents(const Comp5_Rec *rec, double *w1, double *w2, double *h);
void Comp5_Draw_Sketch(const Comp5_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                       double dim_dy, int view);
