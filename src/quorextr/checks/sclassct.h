// Classification of the plate parts of a thin-walled section by c/t: the
// stress ratio ψ from the stresses at the two ends of a part, the plastic
// compression ratio α, the buckling factor k_σ and the c/t limits of classes
// 1, 2 and 3 to EN 1993-1-1 Table 5.2, DIN 18800 and EN 1999-1-1 Table 6.2,
// and the utilisations c/t / limit over the parts of the current model.
#pragma once

struct Qsect_Check_State_Rec;

// Buckling factor k_σ of EN 1993-1-5 Tables 4.1 and 4.2 for the stress ratio
// psi = σ2/σ1: kind 0 outstand with its tip in compression, 1 outstand with
// its tip in tension, 2 internal part; 1 for any other kind.
double Sclass_K_Sigma(int kind, double psi);

// The c/t limits of classes 1, 2 and 3 of a steel plate part to EN 1993-1-1
// Table 5.2, in units of ε (a circular tube's d/t in units of ε²). Kinds as
// Sclass_K_Sigma, -1 a circular tube; alpha is the compressed share of the
// part (plastic, classes 1 and 2), psi the stress ratio (elastic, class 3).
// Pure compression (psi 1 or more) takes the table's compression rows, for an
// outstand's class 3 14 rather than 21·√k_σ. Any other kind gives 0.
void Sclass_Steel_Ct_Limits(int kind, double alpha, double psi, double limit[3]);

// Request of Sclass_Classify_Parts. Standard: low 16 bits 1 = EN 1993, else
// DIN 18800. Flags: 0x1 (EN) raise of ε for class 3 by the compression
// stress, 0x2 α = 1, 0x4 ε times the ε factor.
struct Sclass_Class_Request_Rec {
    int standard;
    int flags;
    double f_y;
    double gamma; // f_y,d = f_y/gamma when gamma > 0
    double eps_factor;
    const Qsect_Check_State_Rec *model; // null: qsect_check_state
};

// Utilisations of classes 1, 2, 3: outstand parts, internal and circular
// parts, all parts. Above 1: the class is not met; not finite: no ratio.
struct Sclass_Class_Result_Rec {
    double outstand[3], internal[3], all[3];
};

struct Sclass_Part_Input_Rec {
    int standard, flags, kind;
    double f_y, gamma, sigma_a, sigma_b, eps_factor;
};

struct Sclass_Part_Class_Rec {
    double eps, alpha, psi, k_sigma, limit[3];
};

// Both give 1, or 0 for a null request, input or result record.
[[nodiscard]] int Sclass_Classify_Parts(const Sclass_Class_Request_Rec *request,
                                        Sclass_Class_Result_Rec *result);
[[nodiscard]] int Sclass_Classify_Part(const Sclass_Part_Input_Rec *input, Sclass_Part_Class_Rec *result);

// The c/t check of the section check driver. Standard: 0 DIN 18800, 1 EN
// 1993, 2 EN 1999, other: EN 1993 ε and DIN limits. Flags as above, 0x1
// also enables the class 4 indicator; 0x1000 aluminium buckling class B,
// 0x2000 welded aluminium section.
struct Sclass_Ct_Request_Rec {
    int standard;
    int flags;
    double f_y, E, f_yd, eps_factor;
    const Qsect_Check_State_Rec *model;
};

struct Sclass_Ct_Result_Rec {
    double outstand[3], internal[3], all[3];
    double class4[3]; // only [2]: the class 4 indicator
    double eps[3];    // ε (classes 1, 2) or ε_3 (class 3) of the part that governs all[k]
};

struct Sclass_Ct_Part_Input_Rec {
    int standard, flags, kind;
    double f_y, E, f_yd, sigma_a, sigma_b, eps_factor;
};

struct Sclass_Ct_Part_Rec {
    double eps, eps_3, alpha, psi, k_sigma, limit[3];
};

// Both give 1, or 0 for a null request, input or result record.
[[nodiscard]] int Sclass_Ct_Check_Parts(const Sclass_Ct_Request_Rec *request, Sclass_Ct_Result_Rec *result);
[[nodiscard]] int Sclass_Ct_Limits_Of_Part(const Sclass_Ct_Part_Input_Rec *input, Sclass_Ct_Part_Rec *result);
