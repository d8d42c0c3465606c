// Effective lengths l_eff,cp (circular patterns) and l_eff,nc (non-circular
// patterns) of one bolt row of the equivalent T-stub, by the row's location:
// two bolts per row on a column flange (EN 1993-1-8 Table 6.4) or an end
// plate (Table 6.6), and four bolts per row on an end plate by one of three
// design sources. The effective-length driver (tstubleff.h) fills the work
// record for each row it needs and reads the results back. With a document
// and a detail level of at least 1 the formula lines are printed.
#pragma once

#include <cstdio>

struct Tstub_Row_Rec {
    int individual;          // 1 the row taken alone, 0 as part of a group (formulas with p)
    int next_to;             // next to a stiffener (column) or the beam tension flange (end plate)
    int inner;               // 1 inner row, 0 end row
    int ext_stiffened;       // end-plate extension stiffened between the bolts
    double m, e, e1, m2, p;  // e1 <= 0.1: no free end
    double m_x, b_p, w_x;    // end-plate extension (w_x <= 0.1: w = b_p - 2e)
    double w, b_st, a_st;    // four bolts per row
    double alpha;            // result: alpha of a row next to a stiffener
    double l_nc_i, l_cp_i;   // inner row
    double l_nc_si, l_cp_si; // inner row next to a stiffener or the beam flange
    double l_nc_a, l_cp_a;   // end row
    double l_nc_sa, l_cp_sa; // end row next to a stiffener, or the extension
};

// Two bolts per row: column flange (Table 6.4) and end plate (Table 6.6).
void Tstub_Calc_Row_Lengths_Column(Tstub_Row_Rec *row, FILE *out, int detail);
void Tstub_Calc_Row_Lengths_End_Plate(Tstub_Row_Rec *row, FILE *out, int detail);
// Four bolts per row (w2 = w, w3 = e, w1 = b_p - 2 (w2 + w3)); method as the
// T-stub's method_4.
void Tstub_Calc_Row_Lengths_Four_Bolts(Tstub_Row_Rec *row, int method, FILE *out, int detail);
