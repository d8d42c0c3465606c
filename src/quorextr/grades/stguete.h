// Shared steel grades: two built-in tables of 44 grades (EN 1993 and DIN 18800
// values), one fallback entry per table and a run-time list of user grades.
// Every caller reaches a grade through its id:
//   bits 0-14  row index 0-43 of a built-in grade, or the number of a user grade
//   bit 15     (0x8000) user grade
//   bits 16-31 standard selector: 1 = EN 1993 block, anything else DIN 18800
#pragma once

struct Grade_Steel_Rec {
    int id;           // row 0-43, 44 for a fallback entry, user number | 0x8000
    const char *name; // static for built-in rows, owned copy for user grades
    double E;         // N/mm²
    double G;         // N/mm²
    double nu;
    double alpha_T;     // 1/K
    double f_y1;        // yield strength up to t_limit, N/mm²
    double f_y2;        // yield strength above t_limit, N/mm²
    double t_limit;     // mm
    double t_max;       // mm, upper end of the second band
    double f_u;         // tensile strength, N/mm²
    double weld_factor; // 0.95, 0.8 or 0.6
};

// Never null: built-in row, user entry or the fallback entry of the selector.
const Grade_Steel_Rec *Grade_Steel_Lookup(int id);
double Grade_Steel_Get_Fy(int id, double t);
double Grade_Steel_Get_E_G(int id, double *G);
const char *Grade_Steel_Get_Name(int id);
// out[0], out[1], out[3] = f_y(t) / gamma_M, out[2] = f_y(t) / (gamma_M·√3).
// 1 for a user id or a built-in index 0-43, 0 when a fallback entry was used
// ("1 found"; the fallback's strengths are written all the same).
[[nodiscard]] int Grade_Steel_Calc_Design_Strengths(int id, double t, double gamma_M, double *out);

// The stored id (bit 0x8000 set), 0 for a null grade or when no memory is left.
[[nodiscard]] int Grade_Steel_Put_User(const Grade_Steel_Rec *grade);
// 1 done (removed), 0 when there is no such user grade.
[[nodiscard]] int Grade_Steel_Remove_User(int id);
void Grade_Steel_Clear_User(void);
int Grade_Steel_Count_User(void);
const Grade_Steel_Rec *Grade_Steel_Get_User(int position);
const Grade_Steel_Rec *Grade_Steel_Get_Fallback(int standard_code);

// Appends the names of ids[0..n-1] to a property-sheet string list; returns
// the last position whose id equals key (0 when none does).
int Grade_Steel_Fill_Choice_List(void *string_list, const int *ids, int n, int key);
int Grade_Steel_Id_At_Choice(int position, const int *ids, int n);
