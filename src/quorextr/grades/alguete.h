// Aluminium alloys of EN 1999-1-1: 97 built-in entries (ids 0-96), one
// fallback entry (id 97) and a run-time list of user alloys (ids with bit
// 0x8000). Bits above bit 15 of an id are ignored.
#pragma once

struct Grade_Alu_Rec {
    int id;
    const char *name;   // full name, "6082 T6 > 5"
    const char *alloy;  // "6082"
    const char *temper; // "T6, t > 5 mm"
    double t_min;       // mm
    double t_max;       // mm
    double E;           // N/mm²
    double G;           // N/mm²
    double nu;
    double alpha_T; // 1/K
    double f_o;     // 0.2 % proof strength, N/mm²
    double f_u;     // tensile strength, N/mm²
    double A;       // minimum elongation, %
    double f_o_haz; // N/mm²
    double f_u_haz; // N/mm²
    double rho_o_haz;
    double rho_u_haz;
    const char *buckling_class; // always the static "A" or "B"
    double n_p;
};

// Never null: built-in, user entry or the fallback entry.
const Grade_Alu_Rec *Grade_Alu_Lookup(int id);
double Grade_Alu_Get_T_Min(int id);
double Grade_Alu_Get_T_Max(int id);
double Grade_Alu_Get_Fo(int id);
double Grade_Alu_Get_Fu(int id);
double Grade_Alu_Get_E_G(int id, double *G);
const char *Grade_Alu_Get_Name(int id);
const char *Grade_Alu_Get_Alloy(int id);
const char *Grade_Alu_Get_Temper(int id);
int Grade_Alu_Is_Class_B(int id);

// The stored id (bit 0x8000 set), 0 for a null alloy or when no memory is left.
[[nodiscard]] int Grade_Alu_Put_User(const Grade_Alu_Rec *alloy);
// 1 done (removed), 0 when there is no such user alloy.
[[nodiscard]] int Grade_Alu_Remove_User(int id);
void Grade_Alu_Clear_User(void);
int Grade_Alu_Count_User(void);
const Grade_Alu_Rec *Grade_Alu_Get_User(int position);
const Grade_Alu_Rec *Grade_Alu_Get_Fallback(void);
