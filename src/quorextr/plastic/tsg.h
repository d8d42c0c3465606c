// Line shear of the plastic limit method: the shear forces and torsion
// moments of a section distributed onto the plate lines of the engine's line
// table (a tree whose entries may carry sub-tables of arc pieces), with the
// greatest shear stress and the shear utilisation of every line or leaf.
#pragma once

#include "quorextr/checkmodel/sclassrec.h"
#include "quorextr/thinwalled/dwqbtable.h"

// Shear of one line: its id, the copied point (y, z) and direction of the
// entry, the shear force parts F_y, F_z it carries, its St. Venant torsion
// part T_i, its greatest shear stress and its utilisation √3·τ/f_y.
struct TSG_Line_Item_Rec {
    int id;
    double y, z;
    double angle;
    double F_y, F_z;
    double T_i;
    double tau;
    double utilisation;
};

struct TSG_Result_Rec {
    TSG_Line_Item_Rec *items; // directly behind the head
    int count, capacity;
    int table_value; // the cell count of the line table
    double greatest_utilisation;
    double residual_Vy, residual_Vz;
    double zero;
    double residual_T;
};

// Shear of one line-table entry (the fifth result is √3·τ/f_y, 0 for f_y 0);
// 0 when a pointer is null.
[[nodiscard]] int TSG_Calc_Line_Stresses(const Sclass_Forces_Rec *forces,
                                         const DWQB_Line_Table_Entry_Rec *entry, double f_y,
                                         TSG_Line_Item_Rec *item);

int TSG_Count_Leaves(const DWQB_Line_Sub_Table_Rec *table);
int TSG_Count_Entries(const DWQB_Line_Table_Rec *table, int by_leaves);
const DWQB_Line_Table_Entry_Rec *TSG_Find_Leaf(const DWQB_Line_Table_Entry_Rec *entry, int leaf_index,
                                               int *leaves_before);
const DWQB_Line_Table_Entry_Rec *TSG_Get_Entry(const DWQB_Line_Table_Rec *table, int index, int by_leaves,
                                               int *top_index, int *position);
const DWQB_Line_Table_Entry_Rec *TSG_Get_Entry_At(const DWQB_Line_Table_Rec *table, int index, int by_leaves,
                                                  int *top_index, int *position);

// Fills *result (reused when its room suffices, else replaced) with one item
// per top entry or per leaf; the result pointer is always written back.
// 1 done, 0 for a null argument, no memory or an entry not found.
[[nodiscard]] int TSG_Calc(const Sclass_Forces_Rec *forces, const DWQB_Line_Table_Rec *table, double f_y,
                           TSG_Result_Rec **result, int least_capacity, int by_leaves);
void TSG_Free(TSG_Result_Rec *result);
