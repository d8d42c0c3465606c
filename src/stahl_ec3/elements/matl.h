// Structural material of a connection element: a grade of one of three lists
// (the EN 1993-1-1 grades below, the shared steel grades, the aluminium
// alloys) or strengths given by the user, completed for one thickness.
#pragma once

#include <cstdio>
#include <string>

#include "output/nachweis.h"

struct Util_Fields_Rec;

struct Matl_Rec {
    int grade;                       // index in the list of `kind`
    char designation[28];            // free label, padded to 25 blanks by every completion
    int user_values;                 // non-zero: the strengths below are the user's
    double f_y_40, f_u_40;           // t <= 40 mm, N/mm²
    double f_y_80, f_u_80;           // 40 < t <= 80 mm
    double f_y_over_80, f_u_over_80; // t > 80 mm
    double E;                        // N/mm²
    double beta_w;                   // correlation factor of fillet welds
    int table_grade;                 // grade index read by grade-dependent rules
    int kind;                        // 0 EC3 list, 1 shared steel list, 2 aluminium
    double f_y;                      // for the thickness of the last completion (f_o for aluminium)
    double f_u;
    double G; // N/mm²
    double nu;
    double alpha_T; // 10^-5 1/K
};

// One row of the EN 1993-1-1 grade list (kind 0). Grades 22-25 hold no
// strengths for 40 < t <= 80 mm (zeros).
struct Grade_EC3_Rec {
    char name[17]; // 16 characters, padded with blanks
    double beta_w;
    double f_y_40, f_u_40;
    double f_y_80, f_u_80;
};
enum { EC3_GRADE_COUNT = 26 };
extern const Grade_EC3_Rec ec3_grade_table[EC3_GRADE_COUNT];

// Block version of the material block in the module data files.
enum { MATL_DATA_VERSION = 2 };

int Matl_Init(Matl_Rec *m);
void Matl_Set_From_Grade(Matl_Rec *m);
void Matl_Copy(const Matl_Rec *src, Matl_Rec *dst);
void Matl_Copy_For_Thickness(const Matl_Rec *src, Matl_Rec *dst, double t);
int Matl_Compare(const Matl_Rec *a, const Matl_Rec *b);
[[nodiscard]] int Matl_Write(FILE *fp, const Matl_Rec *m);
[[nodiscard]] int Matl_Read(FILE *fp, Matl_Rec *m);
// The same block through a field reader (output/datafld.h). In line mode a
// grade of the EN 1993-1-1 list (kind 0) outside its table (0 to 25, and 26
// for a stainless steel with its own strengths) is refused as a damaged file.
// The record is completed after reading; stored (may be null) gets it as the
// block holds it, before the completion (version 0's single strengths in
// every band).
[[nodiscard]] int Matl_Read_Fields(Util_Fields_Rec *r, Matl_Rec *m, Matl_Rec *stored = nullptr);

// Judges the record as it is completed for thickness t, user values
// included, without changing it; writes each error to `out` (may be null)
// and, with show_messages, into a message box. 1 when the record holds an
// input error.
[[nodiscard]] int Matl_Check(const Matl_Rec *m, double t, FILE *out, int show_messages, const char *prefix);
// The same judgement into a list of outcomes (output/nachweis.h), printed,
// shown and filed by nothing.
[[nodiscard]] int Matl_Judge(const Matl_Rec *m, double t, const char *prefix, Nachweis_Outcome_List &list);
// Completes the record for thickness t (the strengths of its band, E, G),
// silently; a caller that also wants the verdict calls Matl_Check first.
void Matl_Complete(Matl_Rec *m, double t);

// The band of the product standard (EN 10025-2) whose strengths the
// completion of a grade of the EN 1993-1-1 list takes for a plate thicker
// than 80 mm: true and its ends *from < t <= *to, false where the grade has
// none there (or t is no thickness above 80 mm).
bool Matl_Thick_Band(int grade, double t, double *from, double *to);

// Input errors found by one checking completion, in the order found: the
// report line (markup, without prefix and verdict) and the message-box text
// of each.
struct Matl_Faults {
    struct Fault {
        char line[256];
        char box[256];
    };
    Fault item[4];
    int count = 0;
    bool error = false; // also set by an error that prints nothing

    void add(const char *line, const char *box);
};
// Judges the material as Matl_Check would for thickness t, without changing
// it: its errors go to faults instead of being printed or shown. 1 when the
// record holds an input error. Matl_Complete completes the record itself.
[[nodiscard]] int Matl_Check_Faults(const Matl_Rec *m, double t, Matl_Faults *faults);

// The correlation factor of EN 1993-1-8 Table 4.1 (or of the active annex)
// for the steel a tensile strength f_u belongs to, where the strengths are
// not the table's own: the steel of the highest strength class (S235, S275,
// S355, S420, S460) whose lowest nominal f_u for t <= 40 mm among the
// EN 10025 grades of the list (rows 0 to 14) f_u reaches, so that f_u never
// buys a lower beta_w than a grade of that strength has. Below every grade:
// S235. class_name is that class ("S460"); threshold its lowest f_u.
struct Matl_Beta_W_Rec {
    double beta_w;
    double threshold;
    const char *class_name;
};
Matl_Beta_W_Rec Matl_Table_Beta_W_For_F_u(double f_u);

// Grade names come from a ring of ten 20-character buffers.
const char *Grade_Get_EC3_Name(int flag, int index);
int Grade_Is_S235(int index);
int Grade_Is_S275(int index);
int Grade_Is_S355(int index);
int Grade_Is_S420(int index);
int Grade_Is_S460(int index);
int Grade_Is_Weathering(int index);
int Grade_Get_Library_Code(int index);
int Grade_From_Library_Code(int code);
double Grade_Get_EC3_Limit(int flag, int index, double value);

// The eleven 16-character entries of the kind-1 choice list, built once.
typedef char Grade_Choice_Name[17];
const Grade_Choice_Name *Grade_Build_Shared_List_Names(void);

// A message box with a printf-formatted text (cut at 1023 characters); the
// window library's PrintMessage takes one finished text.
void Matl_Show_Box(const char *format, ...) __attribute__((format(printf, 1, 2)));
// The message box of a rule whose box names value and limit in plain words
// of its own (box_names: what, limit_name and the formats of the rule's
// report line), so that box and line say value and limit with the same
// digits: with_value "<what> = <value> <relation> <limit_name> = <limit>"
// (Nachweis_Rule_Text), else the limit alone, "<what> <relation>
// <limit_name> = <limit>" ("<what> <relation> <limit>" without a limit name).
std::string Matl_Rule_Box_Text(const Nachweis_Rule_Rec &box_names, double value, const char *relation,
                               double limit, bool with_value);

double Matl_Design_Strength(double f, double gamma);
double Matl_Shear_Design_Strength(double f, double gamma);

// Report lines. flags: 0x2 beta_w line, 0x4 E line, 0x80 thermal expansion
// (Matl_Print only); suffix goes into the subscripts.
void Matl_Print(const Matl_Rec *m, FILE *out, int flags, int with_values, const char *suffix);
void Matl_Print_Bands(const Matl_Rec *m, FILE *out, int flags, int with_values, const char *suffix);
