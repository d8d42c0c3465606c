// Line table of the plastic limit method: one entry per plate line of the
// current thin-walled section with its outline area and centroid, direction,
// unit shear-flow resultants, torsion share and warping values; arc plates
// are cut into sub-entries of at most 11.25°.
#pragma once

#include "quorextr/thinwalled/dwqb.h"

struct DWQB_Line_Sub_Table_Rec;

struct DWQB_Line_Table_Entry_Rec {
    int id;
    int type;
    double y_c, z_c;               // centroid of the plate's outline area
    double angle;                  // chord direction; for a sub-entry the tangent at its middle
    double f_yy, f_zy, f_yz, f_zz; // ∫q_1·t_y, ∫q_2·t_y, ∫q_1·t_z, ∫q_2·t_z ds
    double f_wy, f_wz;             // ∫q_ω·t_y, ∫q_ω·t_z ds
    double it_share;               // I_T,0 of the line / I_T of the section
    double qT_y, qT_z;             // circulation flow times the line length, by direction
    double A, inv_A, inv_A2;
    double k_T;
    double omega_mean; // mean warping ordinate, pole in the shear centre
    double t_eq;       // A / L
    double L;          // axis length
    DWQB_Line_Sub_Table_Rec *sub;
};

struct DWQB_Line_Sub_Table_Rec {
    DWQB_Line_Table_Entry_Rec *items;
    int count, capacity;
};

struct DWQB_Line_Table_Rec {
    DWQB_Line_Table_Entry_Rec *entries; // directly behind the head
    int count, capacity;
    int cells;
    double pole_y, pole_z; // the shear centre
    // sums about the pole: Σf_yy, Σf_zy, Σf_ωy, ΣqT_y, Σf_yz, Σf_zz, Σf_ωz,
    // ΣqT_z, Σ(dy·f_yz − dz·f_yy), Σ(dy·f_zz − dz·f_zy), Σ(dy·f_ωz − dz·f_ωy),
    // four unused, Σ(it_share + dy·qT_z − dz·qT_y)
    double totals[16];
};

// The table and its entries: 1 done, 0 for a null argument, no memory or a
// table too small for the lines (DWQB_Add_Line_Table_Entry stops the visit).
[[nodiscard]] int DWQB_Build_Line_Table(DWQB_Line_Table_Rec **table, int min_capacity);
int DWQB_Sort_Line_Table(DWQB_Line_Table_Rec *table);
void DWQB_Free_Line_Table(DWQB_Line_Table_Rec *table);
[[nodiscard]] int DWQB_Init_Line_Table_Entry(const DWQB_Line_Rec *line, DWQB_Line_Table_Entry_Rec *entry);
void DWQB_Free_Line_Table_Entry(DWQB_Line_Table_Entry_Rec *entry);
[[nodiscard]] int DWQB_Fill_Line_Table_Entry(const DWQB_Line_Rec *line, DWQB_Line_Table_Entry_Rec *entry);
struct DWQB_Shear_Line_Entry;
[[nodiscard]] int DWQB_Add_Line_Table_Entry(DWQB_Shear_Line_Entry *entry, void *table);
