// Basic component 15 ("Stirnblech mit thermischer Trennschicht"): a bolted
// end-plate joint of a beam with an elastomeric separation layer between the
// end plate and its counterpart (also a steel beam at a concrete column).
// From the characteristic normal force and moment in the system axis and the
// bolt forces it finds the compressed part of the layer (effective length
// h_m), the mean compression sigma_m against the allowed value of the pad
// from its shape factor, checks the bolts in the compressed zone for the
// shear force as pins in shear and bending through the pad, and gives the
// compression resistance of the layer under the beam flange, F_c,e,Rd.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/plate.h"

enum {
    COMP15_DATA_VERSION = 1,
    COMP15_MAX_ROWS = 20, // bolt rows the record holds
};

struct Comp15_Rec {
    double gamma_Me;             // partial factor of the layer
    Plate_Rec layer;             // t_e, width b_e, length l_e (its material is not used)
    double h_b;                  // beam height, mm
    double t_fb;                 // beam flange thickness, mm
    double z_s;                  // system axis below the top of the beam, mm
    double z_se;                 // system axis below the top of the layer, mm
    int n_s;                     // bolt rows, 0..20
    int n_sr;                    // bolts per row: 2 or 4
    int uniform;                 // 1: bolt forces computed as uniform, 0: F_r per row given
    double F_r[COMP15_MAX_ROWS]; // bolt force of each row, N
    double z_r[COMP15_MAX_ROWS]; // row position from the system axis, mm
    Bolt_Rec bolt;
    double F_p_C; // preload per bolt (0: none), N
    double N;     // characteristic normal force in the system axis, N (compression positive)
    double M;     // characteristic moment in the system axis, N mm
    int normed;   // 1 partial factors from the national annex, 0 the user's
    double gamma_M0, gamma_M2;
    double t_p;          // end-plate thickness, mm
    double a_p;          // throat of the weld between beam and end plate, mm
    double V_Ed;         // shear force at the end plate, N
    double u_e;          // edge distance of the layer, kept between 0 and t_e, mm
    int no_layer_result; // 1: F_c,e,Rd is not computed; not stored
    // results
    double A_eff;       // effective area of the layer, mm²
    double sigma_m_zul; // allowed mean compression, also the strength f_e of the layer, N/mm²
    double F_c_e_Rd;    // N
    double U_e;         // sigma_m / sigma_m,zul
    double U_b;         // utilisation of the bolts
};

// The ten operations of the component, in their fixed order.
[[nodiscard]] int Comp15_Calc(Comp15_Rec *rec, FILE *doc, int detail);
void Comp15_Clear_Result(Comp15_Rec *rec);
void Comp15_Init(Comp15_Rec *rec);
void Comp15_Refresh(Comp15_Rec *rec);
void Comp15_Set_Defaults(Comp15_Rec *rec);
[[nodiscard]] int Comp15_Check(Comp15_Rec *rec, FILE *doc, int report_all, int msg);
void Comp15_Copy(const Comp15_Rec *src, Comp15_Rec *dst);
[[nodiscard]] int Comp15_Write(FILE *file, const Comp15_Rec *rec);
// Refuses a row count outside 0..20 as a read error.
[[nodiscard]] int Comp15_Read(FILE *file, Comp15_Rec *rec);
void Comp15_Report_Input(const Comp15_Rec *rec, FILE *doc, int extra_info);

// The layer and its bolts: h_m in mm, 0 without a compression zone, -1 on
// failure; stores sigma_m,zul, U_e and U_b.
double Comp15_Calc_Layer_And_Bolts(Comp15_Rec *rec, int detail, FILE *doc);

// Report sketch: widths of the two views and the height (mm).
void Comp15_Get_Sketch_Extents(const Comp15_Rec *rec, double *w1, double *w2, double *h);
void Comp15_Draw_Sketch(const Comp15_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                        double dim_dy, int view);
