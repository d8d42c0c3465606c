// EN 1993 (steel) section of a national annex parameter set: every partial
// factor gamma_M of the steel design and the other nationally determined
// parameters of EN 1993-1-1, -1-2, -1-5, -1-8, -1-9 and EN 1993-6.
#pragma once

#include <cstdio>

enum { NAD_EC3_BLOCK_VERSION = 4 };

// EN 1993-1-1 and EN 1993-1-2 parameters.
struct NAD_EC3_1_Rec {
    int version;         // block version the values came from
    double gamma_M0;     // resistance of cross-sections
    double gamma_M1;     // resistance of members to instability
    double gamma_M2;     // tension fracture; bolts, welds, plates in bearing
    double gamma_M0_acc; // the same three for the accidental situation
    double gamma_M1_acc;
    double gamma_M2_acc;
    int f_modification; // 1: the factor f modifies chi_LT (6.3.2.2(2))
    double gamma_M_fi;  // fire situation (EN 1993-1-2 2.3(1))
    double lambda_LT0;  // plateau length of eq. 6.57
    double beta;        // correction factor of eq. 6.57
    int f_given;        // 1: f of 6.3.2.3(2) is the value below
    double f;
    int kc_from_table; // 1: kc from Table 6.6
    double kc;         // kc when neither switch is set
};

// EN 1993-1-8, -1-5, -1-9 and EN 1993-6 parameters.
struct NAD_EC3_8_Rec {
    int version;
    double gamma_M3;         // slip resistance, category C, ULS
    double gamma_M4;         // injection bolts
    double gamma_M5;         // hollow section joints in lattice girders
    double gamma_M6_ser;     // pins at SLS
    double gamma_M7;         // preload of high-strength bolts
    double gamma_M3_ser;     // slip resistance, category B, SLS
    int note;                // EN 1993-1-5 3.1(1): note 2 or 3 for shear lag
    double eta;              // EN 1993-1-5 5.1(2)
    double gamma_Mf_dt_low;  // EN 1993-1-9 3(7): damage tolerant, low consequence
    double gamma_Mf_sl_low;  // safe life, low consequence
    double gamma_Mf_dt_high; // damage tolerant, high consequence
    double gamma_Mf_sl_high; // safe life, high consequence
    double gamma_M_ser;      // EN 1993-6 7.5(1), crane runways at SLS
};

struct NAD_EC3_Rec {
    int de_rules; // German-annex rules flag (copied from the set)
    NAD_EC3_1_Rec ec3_1;
    NAD_EC3_8_Rec ec3_8;
};

void NAD_EC3_Init(NAD_EC3_Rec *rec);
void NAD_EC3_Init_DE(NAD_EC3_Rec *rec);
NAD_EC3_1_Rec *NAD_EC3_1_Init(NAD_EC3_1_Rec *r);
NAD_EC3_1_Rec *NAD_EC3_1_Init_DE(NAD_EC3_1_Rec *r);
NAD_EC3_8_Rec *NAD_EC3_8_Init(NAD_EC3_8_Rec *r);
NAD_EC3_8_Rec *NAD_EC3_8_Init_DE(NAD_EC3_8_Rec *r);
void NAD_EC3_Set_Rules_Flag(NAD_EC3_Rec *rec, int flag);

void NAD_EC3_Write(FILE *file, const NAD_EC3_Rec *rec);
// 0 read (also when no further block follows: the recommended values stand),
// 1 a block is there but cannot be read whole, 2 the stop keyword "#NAD" of
// an old combined file came first. A null argument gives in_nad_file back.
[[nodiscard]] int NAD_EC3_Read(FILE *file, NAD_EC3_Rec *rec, int in_nad_file);
void NAD_EC3_1_Write(FILE *file, const NAD_EC3_1_Rec *r);
[[nodiscard]] int NAD_EC3_1_Read(FILE *file, NAD_EC3_1_Rec *r); // 0 success, 1 failure
void NAD_EC3_8_Write(FILE *file, const NAD_EC3_8_Rec *r);
[[nodiscard]] int NAD_EC3_8_Read(FILE *file, NAD_EC3_8_Rec *r); // 0 success, 1 failure

int NAD_EC3_Compare(const NAD_EC3_Rec *a, const NAD_EC3_Rec *b); // 1 differ
int NAD_EC3_1_Compare(const NAD_EC3_1_Rec *a, const NAD_EC3_1_Rec *b);
int NAD_EC3_8_Compare(const NAD_EC3_8_Rec *a, const NAD_EC3_8_Rec *b);
void NAD_EC3_Copy(const NAD_EC3_Rec *src, NAD_EC3_Rec *dst);
void NAD_EC3_1_Copy(const NAD_EC3_1_Rec *src, NAD_EC3_1_Rec *dst);
void NAD_EC3_8_Copy(const NAD_EC3_8_Rec *src, NAD_EC3_8_Rec *dst);

int NAD_EC3_Placeholder_1(void);
int NAD_EC3_Placeholder_2(void);
int NAD_EC3_Placeholder_3(void);
