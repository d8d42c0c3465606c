// Partial safety factors of a calculation module, taken from the active
// national annex set or given by the user.
#pragma once

#include <cstdio>
#include <string>

struct Util_Fields_Rec;

struct Matl_Gamma_Rec {
    int from_annex;  // non-zero: follow the active national annex set
    double gamma_M0; // the nine factors from gamma_M0 to gamma_M3_ser
    double gamma_M1; // are one array for Matl_Fill_Gamma_From_NAD
    double gamma_M2;
    double gamma_M3;
    double gamma_M4;
    double gamma_M5;
    double gamma_M6_ser;
    double gamma_M7;
    double gamma_M3_ser;
    double gamma_M_ser;
    double gamma_M_fi;
    int source; // 0 EN 1993 section, 2 EN 1999 section, else zeros
};

enum { MATL_GAMMA_DATA_VERSION = 2 };

// source 0: nine factors from the EN 1993 section; 2: the first two from the
// EN 1999 section; other: nine zeros. Returns the section (NAD_EC3_Rec* or
// NAD_EC9_Rec*) or null.
void *Matl_Fill_Gamma_From_NAD(int source, double *factors);
void Matl_Gamma_Refresh_From_NAD(Matl_Gamma_Rec *g);
void Matl_Gamma_Init(Matl_Gamma_Rec *g);
int Matl_Gamma_Copy(const Matl_Gamma_Rec *src, Matl_Gamma_Rec *dst);
int Matl_Gamma_Compare(const Matl_Gamma_Rec *a, const Matl_Gamma_Rec *b);
[[nodiscard]] int Matl_Gamma_Write(FILE *fp, const Matl_Gamma_Rec *g);
[[nodiscard]] int Matl_Gamma_Read(FILE *fp, Matl_Gamma_Rec *g);
// The same block through a field reader (output/datafld.h): its version, the
// flag and the factors each on their line, in line mode.
[[nodiscard]] int Matl_Gamma_Read_Fields(Util_Fields_Rec *r, Matl_Gamma_Rec *g);
void Matl_Gamma_Print(const Matl_Gamma_Rec *g, FILE *out, int flags);
double Matl_Get_Gamma_M_Ser(void);
// Where the record's factors come from, as a check line names it after a
// factor: "NA: <the active annex>" while "genormt" is set, else "Vorgabe,
// nicht genormt" (the user's own factors).
std::string Matl_Gamma_Source_Text(const Matl_Gamma_Rec *g);

// Input check of a resistance partial factor the user gave: 0 when it lies
// between 1.0 and 3.5, else 1 with the report line "Teilsicherheitsbeiwert
// gamma_<index> = ... liegt nicht zwischen 1.0 und 3.5" failed (and the box,
// in the same words and digits, when show_messages is set). Nothing is filed
// in the diagnostics sink. NaN fails.
[[nodiscard]] int Matl_Check_Partial_Factor(double value, const char *index, FILE *out, int show_messages);
double Matl_Get_Gamma_M_Fi(void);
