// EN 1992 (concrete) section of a national annex parameter set: the nationally
// determined parameters of EN 1992-1-1, EN 1992-1-2 and EN 1992-2.
#pragma once

#include <cstdio>

enum { NAD_EC2_BLOCK_VERSION = 18 };

// A switch field chooses how the value x of its factor is used: 1 x is the
// parameter itself, 2 x is the coefficient of the standard's formula.
struct NAD_EC2_Rec {
    int de_rules;
    int version; // block version the values came from; 1 after init
    char exposure_name[12][5];
    char joint_name[4][11];
    char situation_name[4][21];
    double c_min_dur[12];    // cm, per exposure class
    double dc_dur_gamma[12]; // cm, per exposure class
    double gamma_c[4];       // per design situation (buildings)
    double gamma_s[4];
    double gamma_c_br[4]; // bridges
    double gamma_s_br[4];
    double gamma_c_sls;
    double gamma_s_sls;
    double dc_dev;
    double dc_dur_st;
    double dc_dur_add;
    double alpha_cc;
    double alpha_ct;
    double alpha_cc_pl;
    double alpha_ct_pl;
    double alpha_lcc;
    double alpha_lct;
    double gamma_ce;
    double as_min_beam;
    double as_min_column;
    double as_vmin_wall;
    double as_min_beam_low;
    double as_min_column_low;
    double redis_k[6];
    double redis_extra;
    double c_rd_c;
    double nu_min;
    double k1_shear;
    double nu_v;
    double nu_t;
    double c_lrd_c;
    double nu_l_min;
    double k_l1;
    double nu_l;
    double nu_l_t;
    double cot_theta_min;
    double cot_theta_max;
    double nu_1;
    double nu_1l;
    double alpha_cw;
    double k_flange;
    double joint_c[4];
    double joint_mu[4];
    double joint_nu[4];
    double rho_w_min;
    double cot_theta_f_t;
    double cot_theta_f_c;
    double k_p;
    double k3_crack;
    double k4_crack;
    double k1_fatigue;
    double gamma_f_fat;
    double k_slender[5];
    double k1_spacing;
    double beta_1;
    double beta_2;
    double theta_0_den;
    double conductivity_factor;
    double k_hsc_fire;
    double k_m_hsc_fire;
    double lambda_lim;
    double alpha_cc_br;
    double alpha_ct_br;
    double c_rd_c_br;
    double nu_min_br;
    double k1_shear_br;
    double cot_theta_min_br;
    double cot_theta_max_br;
    double alpha_cw_br;
    double nu_1_br;
    double k1_fatigue_br;
    double stress_k[5];
    double as_min_column_br;
    double as_min_column_low_br;
    double r_sup[2];
    double r_inf[2];
    int sw_as_min_beam;
    int sw_as_min_column;
    int sw_as_vmin_wall;
    int sw_k2;
    int sw_k4;
    int sw_nu_min;
    int sw_nu_v;
    int sw_nu_l_min;
    int sw_nu_l;
    int sw_nu_1;
    int sw_nu_1l;
    int sw_rho_w_min;
    int conductivity_choice;
    int steel_class_x;
    int hsc_class;
    int sw_lambda_lim;
    int sw_as_min_column_br;
    int sw_nu_min_br;
    int sw_nu_1_br;
    double spare_1;
    double spare_2;
    int rule_variant;
};

void NAD_EC2_Init(NAD_EC2_Rec *rec);
void NAD_EC2_Init_For_Standard(int standard, NAD_EC2_Rec *rec);
void NAD_EC2_Init_DE(NAD_EC2_Rec *rec);
void NAD_EC2_Write(FILE *stream, const NAD_EC2_Rec *rec);
// 0 when the block was read whole, 1 when it was not (also for a refused
// newer block); what was not read keeps the recommended value.
[[nodiscard]] int NAD_EC2_Read(FILE *stream, NAD_EC2_Rec *rec);
void NAD_EC2_Set_Rules_Flag(NAD_EC2_Rec *rec, int de_rules);
// The fire factors the German rules fix (1.0), where the record follows them.
void NAD_EC2_Apply_Rules_Fire_Factors(NAD_EC2_Rec *rec);
// NAD_EC2_Apply_Rules_Fire_Factors, and the number of switches out of range
// (0: none); with repair they get their repair values.
[[nodiscard]] int NAD_EC2_Check(NAD_EC2_Rec *rec, int repair);
int NAD_EC2_Compare(const NAD_EC2_Rec *a, const NAD_EC2_Rec *b); // 1 differ
void NAD_EC2_Copy(const NAD_EC2_Rec *src, NAD_EC2_Rec *dst);
