// Small helpers that the stiffness and the component routines of a joint
// side share: how the joint and side records answer the questions the
// component method asks of them.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// The column has diagonal stiffeners.
bool Joint_Has_Diag_Stiffeners(const Joint_Geom_Rec &G);
// The bolt is a preloaded HV set (the factor 10 of k_10).
bool Joint_Bolt_Preloaded(const Bolt_Rec &bolt);
// Row `row` of the side block is active: the row state of the T-stub
// components once one of them ran, else the row has bolts in tension.
bool Joint_Row_Active(const Joint_Result_Side_Rec &B, int row);
// The beam section of the side's calculation model.
const Xsect_Rec &Joint_Model_Section(const Joint_Geom_Rec &G, const Joint_Side_Rec &S,
                                     const Joint_Result_Side_Rec &B);
// Number of tension rows n of an end-plate side: the overriding count when
// set, else the count with the rows of the whole tension zone when the joint
// takes them, else the first count; 0 to 20.
int Joint_Tension_Row_Count(const Joint_Geom_Rec &G, const Joint_Result_Side_Rec &B);

enum Joint_Row_Form {
    JOINT_ROW_FORM_OTHER,
    JOINT_ROW_FORM_SPLICE_FOUR_SIMPLE,
    JOINT_ROW_FORM_SPLICE_TWO_PART,
    JOINT_ROW_FORM_SPLICE_PLAIN
};

// The coefficients of one tension row and its effective stiffness k_eff,r
// (-1 not determinable, 1e20 infinite).
struct Joint_Row_Stiffness {
    double k3 = 0, k4 = 0, k5 = 0, k5F = 0, k10 = 0, k15 = 0;
    double sum = 0;
    double k_eff = -1;
    bool splice = false;
    bool k15_counts = false;
    Joint_Row_Form form = JOINT_ROW_FORM_OTHER;
};

// The coefficients of tension row r of an end-plate side (printed with the
// stream at the level) and its effective stiffness.
Joint_Row_Stiffness Joint_Eval_Row_Stiffness(const Joint_Geom_Rec &G, int side,
                                             const Joint_Result_Side_Rec &B, int r, FILE *f, int level);
