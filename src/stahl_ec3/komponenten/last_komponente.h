// The single-component module of the component method: the record that holds
// one sub-record per basic component with the load table and the output
// options, the dispatchers that run a component's operations by its number,
// the load table with its data block and echo, the module data file, the
// report and the verification of every load case.
//
// Component numbers follow the basic components of EN 1993-1-8 (1 to 12) with
// 15, 19 and 20 as additions. A number whose component is not part of the
// program answers every dispatcher as a number that is no component does.
#pragma once

#include <cstdio>

#include "stahl_ec3/komponenten/komp1.h"
#include "stahl_ec3/komponenten/komp10.h"
#include "stahl_ec3/komponenten/komp11.h"
#include "stahl_ec3/komponenten/komp12.h"
#include "stahl_ec3/komponenten/komp15.h"
#include "stahl_ec3/komponenten/komp19.h"
#include "stahl_ec3/komponenten/komp2.h"
#include "stahl_ec3/komponenten/komp20.h"
#include "stahl_ec3/komponenten/komp3.h"
#include "stahl_ec3/komponenten/komp4.h"
#include "stahl_ec3/komponenten/komp5.h"
#include "stahl_ec3/komponenten/komp6.h"
#include "stahl_ec3/komponenten/komp7.h"
#include "stahl_ec3/komponenten/komp8.h"
#include "stahl_ec3/komponenten/komp9.h"
#include "stahl_ec3/oliprops.h"

// One load case: up to three design forces in N (their meaning depends on the
// component) and the result of the verification.
struct Comp_Load_Rec {
    char name[48];   // at most 40 characters go into the data file; a reset entry holds " "
    double force[3]; // F0, F1, F2
    int status;
    double utilisation; // -1: the load case cannot be verified
};

// The module record. The component number is not stored: every operation
// takes it as an argument.
struct Comp_Rec {
    int state; // 0 no loads to verify, 1 the load table is verified
    int load_count;
    Comp_Load_Rec *loads; // load_count entries, owned (Util_Free); set by Comp_Reset_Loads
    Comp1_Rec comp1;
    Comp2_Rec comp2;
    Comp3_Rec comp3;
    Comp4_Rec comp4;
    Comp5_Rec comp5;
    Comp6_Rec comp6;
    Comp7_Rec comp7;
    Comp8_Rec comp8;
    Comp9_Rec comp9;
    Comp10_Rec comp10;
    Comp11_Rec comp11;
    Comp12_Rec comp12;
    Comp15_Rec comp15;
    Comp19_Rec comp19;
    Comp20_Rec comp20;
    Output_Options_Rec options;
    // Set by Comp_Report: 1 when the component's check or calculation failed
    // (an input error, a resistance that cannot be determined), else 0.
    int calc_failed;
};

enum {
    COMP_FILE_VERSION = 1,  // the module data file
    COMP_LOADS_VERSION = 0, // its load block
    COMP_MAX_LOADS = 10000, // largest load count a data file may hold
};

// The 15 component numbers in the order in which lists of components are printed.
extern const int COMP_REPORT_ORDER[15];

// 1 when the number names a component that the program holds.
int Comp_Is_Available(int n);

// Dispatchers by component number.
void Comp_Init(Comp_Rec *crec, int n);
void Comp_Refresh(Comp_Rec *crec, int n);
void Comp_Clear_Results(Comp_Rec *crec, int n);
void Comp_Set_Defaults(Comp_Rec *crec, int n);
void Comp_Set_Defaults_Entry(Comp_Rec *crec, int n);
[[nodiscard]] int Comp_Write(FILE *file, Comp_Rec *crec, int n);
[[nodiscard]] int Comp_Read(FILE *file, Comp_Rec *crec, int n);
void Comp_Report_Input(Comp_Rec *crec, int n, FILE *doc, int extra_info, int with_sketch);
// 0 usable, the component's nonzero result on an input error, -1 for a number without component.
[[nodiscard]] int Comp_Check(Comp_Rec *crec, int n, FILE *doc, int report_all, int msg);
[[nodiscard]] int Comp_Check_And_Calc(Comp_Rec *crec, int n, FILE *doc, int detail);
void Comp_Mask_Save_Options(Comp_Rec *crec, int n);
void Comp_Mask_Apply_Edit(Comp_Rec *crec, int n);
void Comp_Mask_Build_Layout(Comp_Rec *crec, int n, int area, int x, int *y, int reserved, int active);
void Comp_Mask_Add_Note(Comp_Rec *crec, int n, int area, int left, int *y, int right);
// Report sketch of the component: extents (mm) and one view.
void Comp_Get_Sketch_Extents(Comp_Rec *crec, int n, double *w1, double *w2, double *h);
void Comp_Draw_Sketch(Comp_Rec *crec, int n, FILE *doc, double m, double x, int view);

// State 0, load entries blank (table and count kept), component n
// initialised, output options at their defaults with the additional-information
// and material-factor switches off.
void Comp_Reset(Comp_Rec *crec, int n);

// Load table.
void Comp_Reset_Loads(Comp_Load_Rec *loads, int count);
[[nodiscard]] int Comp_Write_Loads(FILE *file, Comp_Rec *crec);
[[nodiscard]] int Comp_Read_Loads(FILE *file, Comp_Rec *crec);
void Comp_Report_Loads(Comp_Rec *crec, int n, FILE *doc);

// Module data file for component n; 0 on success, 1 on failure.
[[nodiscard]] int Comp_Write_File(FILE *file, Comp_Rec *crec, int n);
[[nodiscard]] int Comp_Read_File(FILE *file, Comp_Rec *crec, int n);

// Computes component n and writes its report (a null document computes
// silently); with state 1 the utilisation of every load case lands in its
// entry. calc_failed tells whether the component could be computed.
void Comp_Report(Comp_Rec *crec, int n, FILE *doc);
// Verifies every load case against the resistances the component has just stored.
void Comp_Report_Verification(Comp_Rec *crec, int n, FILE *doc, int detail);
