// Trace of the section check driver (to sclass_trace_stream; nothing when it
// is null) and small stress functions of the check module.
#pragma once

#include "quorextr/checks/sclasschk.h"

// One buckling direction as the trace prints it.
struct Sclass_Buckling_Rec {
    int direction;        // 0 first axis, 1 second
    double beta, L, L_cr; // L and L_cr in cm
    double lambda;        // relative slenderness
    int curve;
    double alpha, Phi, chi, N_pld, N_bRd, U;
};

// Symbol texts: slenderness ratio, shear force, St. Venant torsion, warping
// torsion, bimoment (Eurocode names, or the DIN 18800 names).
extern const char *const sclass_symbols_ec[5];
extern const char *const sclass_symbols_din[5];

void Sclass_Trace_Start(const Sclass_Check_Ctx *c);
void Sclass_Trace_Values_Section(const Sclass_Check_Ctx *c, double sigma_1, double sigma_2, bool elastic);
void Sclass_Trace_Point_Stresses(const Sclass_Check_Ctx *c, double sigma_max, double sigma_min,
                                 double sigma_abs, double tau_abs, double sigma_v_max);
// A plastic method that failed: 3 TSV, 4 PLO, 5 TSV-EX.
void Sclass_Trace_Method_Failure(const Sclass_Check_Ctx *c, int method);
// The shape interaction: its limit moment and U, or the error it returned
// with the ratio and its limit.
void Sclass_Trace_Shape(const Sclass_Check_Ctx *c, int error, double M_gr, double U, const double err[2]);
// A completed run of the partial internal forces method: its lines, and for a
// run that verified nothing the stage that failed.
void Sclass_Trace_Tsv(const Sclass_Check_Ctx *c, const TSV_Result_Rec *result);
void Sclass_Trace_Elastic(const Sclass_Check_Ctx *c);
void Sclass_Trace_Ct(const Sclass_Check_Ctx *c);
void Sclass_Trace_Buckling_Tension(const Sclass_Check_Ctx *c);
void Sclass_Trace_Buckling(const Sclass_Check_Ctx *c, const Sclass_Buckling_Rec *b);

// Stress result of Sclass_Stress_Utilisations: σ_max, σ_min, τ, σ_v and their points.
struct Sclass_Stress_Result_Rec {
    double sigma_max, sigma_min, tau, sigma_v;
    int p_sigma_max, p_sigma_min, p_tau, p_sigma_v;
};
struct Sclass_Stress_Util_Rec {
    double U_c, U_t, U_tau, U_v, U_max, U_sigma;
    int point;
};
// Limits: compressive σ, tensile σ, τ, σ_v. A stress that is not a number
// gives a utilisation that is not a number (it fails). Nothing with a null
// pointer.
void Sclass_Stress_Utilisations(int check, const double limits[4], const Sclass_Stress_Result_Rec *stress,
                                Sclass_Stress_Util_Rec *out);
// Edge stresses of a simple section for N, M_1 (about the first axis) and
// M_2, in MN/m² (N in kN, moments in kNm): works only for a section record
// of kind 2, 5 or 8, else 0 with the results 0. The four results are the
// stresses at the corners (+y face, +z face combinations); a section given by
// its values has the two fibres of M_1. 1 when computed.
[[nodiscard]] int Sclass_Simple_Stresses(double N, double M_1, double M_2, const Sclass_Section_Rec *section,
                                         const char *name, const Sclass_Check_Work_Rec *work,
                                         double results[4], int spatial, FILE *imported, FILE *messages);

// A plate of thickness t [cm]; the limits {compressive σ, tensile σ, τ, σ_v}
// in MN/m² for Sclass_Plate_Stresses, the grade key and γ_M for the design
// variant, which takes its limits from the grade.
struct Sclass_Plate_Rec {
    double t;
    double limits[4];
    int grade_key;
    double gamma_M;
};
// Plate forces per metre: n_x, n_y, n_xy, v_x, v_y [kN/m], m_x, m_y, m_xy [kNm/m].
struct Sclass_Plate_Forces_Rec {
    double n_x, n_y, n_xy, v_x, v_y, m_x, m_y, m_xy;
};
// Stresses of one face (MN/m²): the membrane and bending stresses, the
// principal stresses in the plane and the direction of σ_1 [°] (Mohr's
// circle), the three principal stresses of the spatial state with the
// shear of the transverse forces, and the comparison stress.
struct Sclass_Plate_Face_Rec {
    double sigma_x, sigma_y, tau_xy;
    double sigma_1, sigma_2, angle;
    double s_1, s_2, s_3; // s_1 ≥ s_2 ≥ s_3
    double tau, sigma_v;  // resultant shear stress, comparison stress
};
struct Sclass_Plate_Stress_Rec {
    Sclass_Plate_Face_Rec face[2]; // face 0 at −t/2 (σ = n/t − 6m/t²), face 1 at +t/2
    double tau_xz, tau_yz;         // of the transverse forces, 1.5·v/t
    double limits[4];              // the limits used
    Sclass_Stress_Util_Rec U;      // point: the face that governs
};
// 1, or 0 for a null argument; a plate without thickness has no stresses.
[[nodiscard]] int Sclass_Plate_Stresses(const Sclass_Plate_Rec *plate, const Sclass_Plate_Forces_Rec *forces,
                                        Sclass_Plate_Stress_Rec *out);
[[nodiscard]] int Sclass_Plate_Stresses_Design(const Sclass_Plate_Rec *plate,
                                               const Sclass_Plate_Forces_Rec *forces,
                                               Sclass_Plate_Stress_Rec *out);

Sclass_Forces_Rec *Sclass_Scale_Forces(Sclass_Forces_Rec *forces, double factor);

// Printers of the check module (to sclass_print_stream; nothing when it is
// null). They obtain the section, the work record and the name of the check
// identified by key through the output hook and build its section model; 1
// when printed, 0 without a stream, a registered hook or a model. words: the
// standard words (may be null); spatial as in the check; T_fi the temperature
// of the fire case [°C].
[[nodiscard]] int Sclass_Print_Section_Data(int key, const int *words, int spatial);
[[nodiscard]] int Sclass_Print_Material(int key, const int *words);
[[nodiscard]] int Sclass_Print_Section_Report(int key, const int *words, int spatial, double T_fi);
[[nodiscard]] int Sclass_Print_Check_Report(int key, const int *words, int spatial, double gamma_M0,
                                            double T_fi);
[[nodiscard]] int Sclass_Print_Elastic_Check(int key, const int *words, int spatial, double gamma_M0);
