// EN 1995 (timber) section of a national annex parameter set: gamma_M of the
// timber products and connections, kmod, kdef, deflection limits, kcr, kshape
// and the switches of the German annex rules.
#pragma once

#include <cstdio>

enum { NAD_EC5_BLOCK_VERSION = 17 };

struct NAD_EC5_Rec {
    int rules_flag;           // German-rules flag (copied from the set)
    int version;              // block version
    int na1_duration_classes; // table NA.1, 2.3.1.2 (2)P
    int na11_nail_depth;      // NA.11, 8.3.1.2 (2)P
    double gm_lvl_plywood_osb;
    double gm_particleboard;
    double gm_hard_fibreboard;
    double gm_medium_fibreboard;
    double gm_mdf;
    double gm_soft_fibreboard;
    double gm_connections;
    double gm_punched_plates;
    double gm_steel_in_connections;
    double gm_plasterboard;
    int na4_kmod_table;          // table NA.4, 3.1.3
    int na15_nail_strength;      // table NA.15, 8.3.2
    int na_threaded_rods;        // 8.5.3 (2)
    int na_ltb;                  // 6.3.3 (7)
    int na_simplified_fasteners; // 8.2.4 (1)
    int na1_index_b;             // table NA.1 index (b)
    int extra_switch;            // stored with gm_fire only
    double gm_solid;
    double gm_glulam;
    double gm_accidental;
    double gm_fire;
    double kmod[5][3]; // load-duration class x service class
    double kdef[3];
    double defl_limit[3][2]; // winst, wfin, wnet,fin x (normal span, cantilever)
    int kcr_mode;            // 1 the values below, 2 the German formulas
    int sls3_mode;           // 1 characteristic, 2 quasi-permanent combination
    double kcr_solid_glulam;
    double kcr_other;
    int na20_wall_reduction;
    int na21_sill_increase;
    int na_tension_joints;
    int na_bore_hole;
    double kshape_coeff;
    double kshape_max;
    double ltb_factor;
    double gm_clt;
};

NAD_EC5_Rec *NAD_EC5_Init(NAD_EC5_Rec *rec);
// The writer gives the result of its last write (negative when one failed,
// where it stops), 0 for a null file; the reader 0 when the block was read
// whole, 1 when it was not (also for a refused newer block).
[[nodiscard]] int NAD_EC5_Write(FILE *file, const NAD_EC5_Rec *rec);
[[nodiscard]] int NAD_EC5_Read(FILE *file, NAD_EC5_Rec *rec, int in_nad_file);
void NAD_EC5_Set_Rules_Flag(NAD_EC5_Rec *rec, int flag);
int NAD_EC5_Compare(const NAD_EC5_Rec *a, const NAD_EC5_Rec *b); // 1 differ
void NAD_EC5_Copy(const NAD_EC5_Rec *src, NAD_EC5_Rec *dst);
int NAD_EC5_Placeholder(void);
