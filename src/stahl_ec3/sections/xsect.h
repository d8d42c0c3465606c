// Member cross section: the record of one connected member's cross section
// (a shape typed in by its dimensions, a library profile by name, or an
// imported thin-walled section), its type codes, and the small geometry and
// lookup operations that completion, checks and sketches share.
//
// Section frame of the derived values: origin at the top-left corner of the
// bounding box, z pointing down, y pointing left, so every point of the
// section has y <= 0 and z >= 0. Lengths mm, areas mm², moduli mm³, second
// moments mm⁴, warping constant mm⁶, angles degrees.
#pragma once

#include "quorextr/profiles/proflib.h"
#include "stahl_ec3/elements/matl.h"

// Where the section comes from.
enum {
    XSECT_SOURCE_PARAM = 0,    // dimensions typed in
    XSECT_SOURCE_LIBRARY = 1,  // library profile by name
    XSECT_SOURCE_IMPORTED = 2, // thin-walled description of the cross-section program
};

// Type codes; 0 is a placeholder without shape.
enum {
    XSECT_DEFAULT = 0,
    XSECT_FLAT = 1,
    XSECT_ROUND = 2,
    XSECT_ANGLE = 3,
    XSECT_I = 4,
    XSECT_H = 5,
    XSECT_C = 6,
    XSECT_DIL = 7,
    XSECT_RHS = 8,
    XSECT_TUBE = 9,
    XSECT_S = 10,
    XSECT_T = 11,
    XSECT_U = 12,
    XSECT_W = 13,
    XSECT_Z = 14,
    XSECT_HALF_I = 15,
    XSECT_BOX = 16,
    XSECT_TRAPEZ = 17,
    XSECT_TYPE_COUNT = 18,
};

// Names of the type codes, 10 characters each, blank padded.
extern const char XSECT_TYPE[XSECT_TYPE_COUNT][11];

struct Xsect_Rec {
    int source;
    int type;
    double h;
    double t_w;
    double b_fo, t_fo;
    double b_fu, t_fu;
    double b_ueo, b_ueu; // box: overhang of the flange plates beyond each web
    int rolled;          // 1 rolled (radii r, r2), 0 welded (throats a_o, a_u)
    double r, r2;
    double a_o, a_u;
    int thru_welded_o, thru_welded_u;
    int hot_formed;
    // Derived by completion.
    double d_w;
    double c_fo, c_fu;
    double A_vy, A_vz;
    double A;
    double U;
    double y_s, z_s;
    double y_M, z_M;
    double I_y, I_z, I_yz;
    double I_T;
    double I_w;
    double alpha;
    double W_pl_y, W_pl_z;
    int symmetric;
    int prof_manager; // 1 when the library is the profile manager's database
    Matl_Rec matl;
    char name[40]; // blank padded to 39 characters
};

void Xsect_Init(Xsect_Rec *rec);

// Internal forces at the centroid of a member cross section, as every check of
// the member sections takes them. One convention for all of them: forces in N,
// moments, torsional moments and warping moment in N·mm, bimoment in N·mm²;
// the normal force is positive in tension. In the section frame above (y to
// the left, z down) a positive M_y stretches the fibres below the centroid
// and a positive M_z those on the right of it:
//   sigma = N/A + M_y·z/I_y - M_z·y/I_z   (principal axes, y and z from the centroid).
// Callers that hold other units or compression-positive forces convert where
// they fill the record; the checks convert to the units of their report lines
// (kN, kNm, kNm²) and of the section-check engine themselves.
struct Xsect_Forces_Rec {
    double N = 0;            // normal force, tension positive
    double M_y = 0, M_z = 0; // bending moments
    double V_y = 0, V_z = 0; // shear forces along y and z
    double T_t = 0;          // St. Venant torsional moment
    double T_w = 0;          // warping torsional moment
    double B = 0;            // bimoment
};

// The same forces in kN, kNm and kNm² (same signs): the units the section
// checks print and hand on to the section-check engine.
struct Xsect_Forces_kN_Rec {
    double N, M_y, M_z, V_y, V_z, T_t, T_w, B;
};

void Xsect_Init_Forces(Xsect_Forces_Rec *forces);
Xsect_Forces_kN_Rec Xsect_Forces_In_kN(const Xsect_Forces_Rec &forces);
// The forces with the values too small to count set to 0: forces below 10 N,
// moments below 100 N·mm, the bimoment below 1000 N·mm².
Xsect_Forces_Rec Xsect_Drop_Small_Forces(const Xsect_Forces_Rec &forces);
// Corner fillings at the top and bottom web-to-flange junctions and the
// second radius; null outputs are skipped.
void Xsect_Get_Corner_Sizes(const Xsect_Rec *rec, double *top, double *bottom, double *r2);
double Xsect_Get_Web_Inclination(const Xsect_Rec *rec);
double Xsect_Get_Clear_Flange_Width(const Xsect_Rec *rec, int top);
double Xsect_Get_Max_Thickness(const Xsect_Rec *rec);
double Xsect_Get_Min_Thickness(const Xsect_Rec *rec);
void Xsect_Make_Symmetric(Xsect_Rec *rec);
// Class codes: 4 the I-like types 4, 5, 7, 10, 13; 11 the tees 11 and 15;
// 12 the channels 6 and 12; 9 the hollow types 8 and 9; others themselves.
int Xsect_Is_In_Class(int class_code, int type);
// The section type of a library profile, fitted to the type in *type_io:
// 1 done (the library kind maps onto a section type), 0 when not.
[[nodiscard]] int Xsect_Type_From_Library_Kind(const Prof_Ref_Rec *ref, int *type_io);
void Xsect_Normalize_HE_Name(char *name);
double Xsect_Calc_Rect_Torsion(double a, double b, double *w_t);
double Xsect_Calc_Trapezoid_Area(double a, double b, double c);

// The library profile that ref names copied into the section: dimensions in
// both flanges, radii, rolled 1, the name and the library's section values in
// mm units; an unknown profile gives the name "???" and zeros. The type code
// and every other field stay as they were. Nothing for a null argument.
void Prof_Copy_To_Xsect(Prof_Ref_Rec *ref, Xsect_Rec *rec);
