// EN 1999 (aluminium) section of a national annex parameter set. The material
// module relies on gm0_section and gm1_instability being the first two factors.
#pragma once

#include <cstdio>

enum { NAD_EC9_BLOCK_VERSION = 4 };

struct NAD_EC9_Rec {
    int rules_flag;              // German-rules flag (copied from the set)
    int version;                 // block version
    double gm0_section;          // M0  "Querschnittsversagen"
    double gm1_instability;      // M1  "Stabilitätsversagen"
    double gm2_tension_fracture; // M2  "Bruchversagen infolge Zug"
    double gm_pins;              // Mp  "Bolzenverbindungen"
    double gm_welds;             // Mw  "Schweißverbindungen"
    double gm_slip_sls;          // Ms,ser
    double gm_slip_uls;          // Ms,ult
    double gm_bonded;            // Ma  "Geklebte Verbindungen"
    double gm_pins_sls;          // Mp,ser
    double c_eq_6_15;            // constant C of equation 6.15
};

NAD_EC9_Rec *NAD_EC9_Init(NAD_EC9_Rec *rec);
NAD_EC9_Rec *NAD_EC9_Init_DE(NAD_EC9_Rec *rec);
void NAD_EC9_Set_Rules_Flag(NAD_EC9_Rec *rec, int flag);
// Writer and reader as those of the timber section: the result of the last
// write; 0 when the block was read whole, 1 when it was not.
[[nodiscard]] int NAD_EC9_Write(FILE *file, const NAD_EC9_Rec *rec);
[[nodiscard]] int NAD_EC9_Read(FILE *file, NAD_EC9_Rec *rec);
int NAD_EC9_Compare(const NAD_EC9_Rec *a, const NAD_EC9_Rec *b); // 1 equal
void NAD_EC9_Copy(const NAD_EC9_Rec *src, NAD_EC9_Rec *dst);

// Which rows the running application shows, in the sheet and the printout:
// cross sections (6.1.3), the tension-fracture row, connections (8.1.1).
void NAD_EC9_Visibility(int *sections, int *fracture, int *joints);

// Printout of the active set's aluminium section into an output document.
int NAD_EC9_Print(FILE *file);
