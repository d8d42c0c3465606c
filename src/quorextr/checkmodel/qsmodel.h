// Thin-walled model of a member cross section for the section checks: the
// standard section types on their plate centre lines, the build of the model
// from a section description (parametrised type, library profile, flat or round
// bar, section given by its values, imported section) with a cache of the last
// build, the table of stress points and plate parts, and the elastic stresses
// at the stress points for eight internal forces.
//
// Lengths are in cm, forces in kN and kNcm, stresses in kN/cm². Everything
// works on the one current model of the thin-walled engine.
#pragma once

#include <cstdio>

// Section description handed to the checks.
struct Sclass_Section_Rec {
    int kind;       // leading kind field (2: the member-section stress check)
    int grade;      // grade index, 16 bits
    int n;          // library profile number, > 0 for a rolled library profile
    int type;       // < 0 given by values, 0 library, 1..14 parametrised, 99 imported
    int shape_kind; // 1-5 for the plastic shape interaction, else 0
    char name[40];  // four leading characters ('-' first: turned by 90°), then the name
};

enum {
    SCLASS_OPT_METHOD = 0,
    SCLASS_OPT_CT = 1,
    SCLASS_OPT_ELASTIC = 2,
    SCLASS_OPT_ELEMENTS = 3,
    SCLASS_WORK_VALUES = 36,
    SCLASS_METHOD_PARAMS = 16,
};

// Check work record.
struct Sclass_Check_Work_Rec {
    float head[20];
    // d0..d7 of a parametrised section in cm; for a section given by its
    // values: A [m²], I [m⁴], W_u, W_o [m³]
    float values[SCLASS_WORK_VALUES];
    double options[4]; // method, c/t, elastic, elements (high half EC, low half DIN)
    int method_word;   // bit 24 parameters valid, low 4 bits the TSV section kind
    float method_params[SCLASS_METHOD_PARAMS];
    double shape[6]; // shape dimensions (four), f_y, a sixth value
    double plo[4];
    double alpha_pl_y, alpha_pl_z;
    double beta_1, L_1; // buckling about the first axis: factor, length [m]
    double beta_2, L_2;
    double k_y_theta, k_E_theta; // fire reductions of f_y and of E, G
};

enum {
    QSECT_MAX_PARTS = 100,
    QSECT_POINTS_PER_PART = 33,
    QSECT_MAX_POINTS = QSECT_MAX_PARTS * QSECT_POINTS_PER_PART,
    QSECT_MAX_SHEAR_LINES = 1100,
    QSECT_KEY_VALUES = 36,
    QSECT_KEY_NAME = 36,
    QSECT_NO_MODEL = 99999,
};

// Part kinds.
enum {
    QSECT_PART_NONE = -2,
    QSECT_PART_CIRCULAR = -1,
    QSECT_PART_FREE_START = 0,
    QSECT_PART_FREE_END = 1,
    QSECT_PART_INTERNAL = 2,
};

struct Qsect_Model_Key_Rec {
    int type;
    int library_number;
    int has_placement;
    float values[QSECT_KEY_VALUES];
    double placement[3];
    char name[QSECT_KEY_NAME];
    char mirror;
    char pad[3];
    // 1 when the profile library was open at the build: the thin-walled engine
    // then computes by the topology way, so a model built before the library
    // was opened is not the same model.
    int library_ready;
    int data_length;
    unsigned char *data;
};

struct Qsect_Check_State_Rec {
    int force_kind; // 0..7; 0 also: no valid model
    int parts, shear_lines, points;
    int part_kind[QSECT_MAX_PARTS];
    int part_range[QSECT_MAX_PARTS][2];
    double alpha, y_s, z_s, y_M, z_M;
    double part_ct[QSECT_MAX_PARTS];
    double part_cut[QSECT_MAX_PARTS][2];
    double y[QSECT_MAX_POINTS], z[QSECT_MAX_POINTS];
    double t[QSECT_MAX_POINTS];
    double q_1[QSECT_MAX_SHEAR_LINES], q_2[QSECT_MAX_SHEAR_LINES], q_w[QSECT_MAX_SHEAR_LINES];
    double c_N[QSECT_MAX_POINTS], c_My[QSECT_MAX_POINTS], c_Mz[QSECT_MAX_POINTS], c_B[QSECT_MAX_POINTS];
    double c_Vy[QSECT_MAX_POINTS], c_Vz[QSECT_MAX_POINTS], c_T[QSECT_MAX_POINTS], c_Tw[QSECT_MAX_POINTS];
    double cos_alpha, sin_alpha;
    double sigma[QSECT_MAX_POINTS], tau[QSECT_MAX_POINTS], sigma_v[QSECT_MAX_POINTS];
    double sigma_min, sigma_max, tau_min, tau_max, sigma_v_min, sigma_v_max;
    double sigma_abs, tau_abs, sigma_v_abs;
    int i_sigma_min, i_sigma_max, i_tau_min, i_tau_max, i_sigma_v_min, i_sigma_v_max;
    int i_sigma_abs, i_tau_abs, i_sigma_v_abs;
};

extern Qsect_Check_State_Rec qsect_check_state;
extern Qsect_Model_Key_Rec qsect_model_cache;
extern int qsect_library_value_flags;

// Thin-walled model of a standard type (see the type table in the source);
// flag is set to 1 when the plate parts were filled. 0, or 3 when a plate
// thickness of the model is not a positive number (nothing is built then).
[[nodiscard]] int Qsect_Build_Standard_Model(int library_number, const char *name, const float *values,
                                             int *flag);

// 0 when the model stands (built, or the cached one), else non-zero: 1 when
// it cannot be built (also for a cached failed build), or the engine's status.
[[nodiscard]] int Qsect_Build_Section_Model(const double *placement, const Sclass_Section_Rec *section,
                                            const char *name, const Sclass_Check_Work_Rec *work,
                                            int force_kind, FILE *imported, FILE *messages);
[[nodiscard]] int Qsect_Build_Model_For_Check(const Sclass_Section_Rec *section, const char *name,
                                              const Sclass_Check_Work_Rec *work, int force_kind,
                                              FILE *imported, FILE *messages);
// Marks the current model stale (the next build request rebuilds).
void Qsect_Invalidate_Model_Cache(void);
void Qsect_Reset_Check_State(void);
int Qsect_Calc_Point_Stresses(double N, double Vy, double Vz, double T, double My, double Mz, double Tw,
                              double B);
int Qsect_Calc_Point_Stresses_No_Tw(double N, double Vy, double Vz, double T, double My, double Mz, double B);
int Qsect_Get_Part_Stresses(int part, double *ct, double *start, double *end);
int Qsect_Transform_By_Angle(double *N, double *Vy, double *Vz, double *T, double *My, double *Mz, double *Tw,
                             double *B, double angle, int force_kind);
int Qsect_Shift_Forces(double *N, double *Vy, double *Vz, double *T, double *My, double *Mz, double *Tw,
                       double *B, double y0, double z0, double e, double angle, double y1, double z1,
                       double y2, double z2);
int Qsect_Unshift_Forces(double *N, double *Vy, double *Vz, double *T, double *My, double *Mz, double *Tw,
                         double *B, double y0, double z0, double e, double angle, double y1, double z1,
                         double y2, double z2);
int Qsect_Generic_Type_Name(int type, float *out_values, const float *values, char *out_name);
