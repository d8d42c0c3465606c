// Records and small services of the section check module: the forces record,
// the check flags and result flags, the module settings, the method slot of
// the check work record and the grade functions by standard word.
#pragma once

#include <cstdint>
#include <cstdio>

#include "quorextr/checkmodel/qsmodel.h"

// The eight internal forces of a section, units those of the operation.
struct Sclass_Forces_Rec {
    double N, V_y, V_z, T_t, M_y, M_z, T_w, B;
};

// Check flags.
enum {
    SCLASS_CHK_SHAPE = 0x1,
    SCLASS_CHK_SIGMA = 0x4,
    SCLASS_CHK_TAU = 0x8,
    SCLASS_CHK_SIGMA_V = 0x10,
    SCLASS_CHK_EL747 = 0x20,
    SCLASS_CHK_EL749 = 0x40,
    SCLASS_CHK_EL750 = 0x80,
    SCLASS_CHK_SIGMA_MIN = 0x100,
    SCLASS_CHK_SIGMA_MAX = 0x200,
    SCLASS_CHK_FIRE = 0x400,
    SCLASS_CHK_CT = 0x1000,
    SCLASS_CHK_BUCKLING_1 = 0x10000,
    SCLASS_CHK_BUCKLING_2 = 0x20000,
    SCLASS_CHK_BUCKLING_3 = 0x40000,
    SCLASS_CHK_TSV = 0x100000,
    SCLASS_CHK_NO_MOMENT_LIMIT = 0x200000,
    SCLASS_CHK_PLO = 0x400000,
    SCLASS_CHK_TSV_EX = 0x1000000,
    SCLASS_CHK_ELASTIC = 0x3fc,
    SCLASS_CHK_PLASTIC = SCLASS_CHK_SHAPE | SCLASS_CHK_TSV | SCLASS_CHK_PLO | SCLASS_CHK_TSV_EX,
};

// Result flags.
enum {
    SCLASS_RES_STRESSES = 0x100,
    SCLASS_RES_POINT_STRESSES = 0x700,
    SCLASS_RES_U = 0x800,
    SCLASS_RES_CT = 0x1000,
    SCLASS_RES_GOVERNING = 0x2000,
    SCLASS_RES_PLASTIC = 0x4000,
    SCLASS_RES_BUCKLING_1 = 0x10000,
    SCLASS_RES_BUCKLING_2 = 0x20000,
    SCLASS_RES_FALLBACK = 0x11008000,
    SCLASS_RES_NO_MODEL = 0x1f008000,
};

// Result of the plastic limit state on the outline (PLO); kept here because
// the check result holds one.
struct PLO_Result_Rec {
    int flags;
    double lambda;                // load factor of the shear stresses (the one found)
    double lambda_N;              // load factor of the normal stresses at that shear level
    double lambda_min;            // min(λ, λ_N)
    double U;                     // utilisation; −1 until computed
    double theta, eps0, kappa, w; // limit strain plane
    double phi, y0, z0;           // neutral line of the limit strains (rad, cm)
    double N;
    double Vy, Vz, Tt; // the caller's shear forces and torsion times λ
    double My, Mz;     // bending moments of the limit state about the centroid (kNcm)
    double Tw;         // warping torsion times λ
    double B;          // bimoment of the limit state (kNcm²)
};

// Results of the partial internal forces method and of its extension; kept
// here because the check result holds them.
struct TSV_Result_Rec {
    int status;
    double V_o, V_u, V_s;
    double Mxp_o, Mxp_u, Mxp_s;
    double MSa_o, MSa_u;
    double N;
    double My_R, My_s;
    double Nmin_o, Nmax_o, Nmin_u, Nmax_u, Nmin_s, Nmax_s;
    double N_min, N_max;
    double Mmin_R, Mmax_R, Mmin_s, Mmax_s;
    double f_y, tau_R;
    double rho_o, rho_u, rho_s;
    double U_tau, U_tau_o, U_tau_u, U_tau_s;
    double U_MS, U_MS_o, U_MS_u;
    double U_N, U_My;
    double U;
};

// Exchanged with the registered component with this exact layout.
struct TSV_Ex_Result_Rec {
    int32_t status;
    double f_pl, U_pl;
    double unused_24[4];
    double M_lim; // limit moment (kNcm)
    double unused_64[2];
    double B_R; // bimoment of the limit state (kNcm²)
    double unused_88;
    double V_y, V_z;
    double unused_112;
    double M_y, M_z; // kNcm
    double unused_136[2];
};
static_assert(sizeof(TSV_Ex_Result_Rec) == 152);

// One stress point of the result: y − y_s, z − z_s, σ, τ, σ_v.
struct Sclass_Point_Result_Rec {
    double y, z, sigma, tau, sigma_v;
};

// Result of a section check; stresses in MN/m², limits in kN/cm².
struct Sclass_Check_Result_Rec {
    int check_selected; // check flags after the selection
    int check_final;    // check flags at the end
    int result;
    int class_index; // required class − 1; −1 when the c/t check did not run
    int words[2];
    // points of σ_min, σ_max, max |σ|, τ_min, τ_max, max |τ|, max σ_v
    Sclass_Point_Result_Rec points[7];
    double f_yd, tau_Rd, sigma_v_Rd;
    double U_sigma, U_tau, U_v, U_el;
    TSV_Result_Rec tsv;       // when TSV ran
    TSV_Ex_Result_Rec tsv_ex; // when TSV-EX ran
    PLO_Result_Rec plo;       // when PLO ran
    double ct_internal, ct_outstand;
    double U;
    double ct_max;
    double U_b;
    double U_max;
};

// Module state.
extern FILE *sclass_trace_stream; // trace of the driver, null: none
extern FILE *sclass_print_stream; // printers, null: none
extern int sclass_model_mode;     // 4096: automatic
extern double sclass_alu_c;
extern int sclass_name_mode;
extern int sclass_keep_results;
extern void *sclass_plo_result_slot, *sclass_tsvex_result_slot;
extern void *sclass_kept_plo_result, *sclass_kept_tsvex_result;
extern const char *const *sclass_symbol_names;

// The elastic fallback of a failed plastic method: the comparison stress for
// EN 1993, every elastic check otherwise.
int Sclass_Fallback_Mask(int code);

// Method slot of the work record: the three families address the same slot.
// The setters give 1, or 0 for a null work record.
[[nodiscard]] int Sclass_Set_TSV_Option_Word(const Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work,
                                             int value);
[[nodiscard]] int Sclass_Set_PLO_Option_Word(const Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work,
                                             int value);
[[nodiscard]] int Sclass_Set_TSV_Ex_Option_Word(const Sclass_Section_Rec *section,
                                                Sclass_Check_Work_Rec *work, int value);
int Sclass_Get_TSV_Option_Word(const Sclass_Section_Rec *section, const Sclass_Check_Work_Rec *work);
int Sclass_Get_PLO_Option_Word(const Sclass_Section_Rec *section, const Sclass_Check_Work_Rec *work);
int Sclass_Get_TSV_Ex_Option_Word(const Sclass_Section_Rec *section, const Sclass_Check_Work_Rec *work);
float *Sclass_Get_TSV_Param_Block(const Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work);
float *Sclass_Get_PLO_Param_Block(const Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work);
float *Sclass_Get_TSV_Ex_Param_Pointer(const Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work);

// f_y / γ; a partial factor that is not a positive number gives a strength
// that is not a number, so every utilisation fails instead of coming out 0.
double Sclass_Design_Strength(double f_y, double gamma);

// Grade functions by standard word (words: two words, may be null).
int Sclass_Grade_Key(const int *words, int grade);
int Sclass_Grade_Key_Of_Code(int code, int grade);
double Sclass_Get_Yield_Strength(const int *words, int key, double t);
double Sclass_Get_Elastic_Modulus(const int *words, int key, double *G);
const char *Sclass_Get_Grade_Name(const int *words, int key);

// Settings.
int Sclass_Set_Model_Mode(int mode);
int Sclass_Get_Model_Mode(void);
int Sclass_Effective_Model_Mode(int section_type, int spatial);
double Sclass_Set_Alu_C(double c);
double Sclass_Get_Alu_C(void);
int Sclass_Set_Name_Mode(int word);
int Sclass_Get_Name_Mode(void);
int Sclass_Set_Keep_Results(int flag);
int Sclass_Get_Keep_Results(void);
void *Sclass_Get_Kept_PLO_Result(void);

struct DWQB_Line_Table_Entry_Rec;
struct TSG_Line_Item_Rec;
// Shear of one plate line of the engine's line table under the section
// forces: the shear force parts F_y, F_z and the St. Venant torsion part it
// carries, its greatest shear stress and √3·τ/x (0 when x is 0; the callers
// pass f_y, so it is the line's utilisation). 0 when a pointer is null.
[[nodiscard]] int Sclass_Calc_Line_Stresses(const Sclass_Forces_Rec *forces,
                                            const DWQB_Line_Table_Entry_Rec *entry, double x,
                                            TSG_Line_Item_Rec *item);
