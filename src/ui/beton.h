// Concrete and reinforcing-steel grades of the concrete programs: the
// built-in grade tables (normal-weight C12/15 ... C100/115, lightweight
// LC12/13 ... LC60/66, the withdrawn DIN 1045 (7.88) grades, the steels
// BSt 500 (A)/(B) and B500A/B500B), the strength-dependent values and the
// data-file blocks of both records. Stresses and moduli in kN/m², strains
// negative in compression, densities in kg/m³.
#pragma once

struct Concrete_Rec {
    char name[56];
    double f_ck;
    double alpha;   // long-term reduction: 0.85 normal-weight, 0.80 lightweight
    double eps_c1;  // strain at the peak stress
    double eps_cu1; // ultimate strain of the nonlinear law
    double eps_c2;  // strain at the peak of the parabola-rectangle law
    double eps_cu2; // ultimate strain of the parabola-rectangle law
    double n;       // exponent of the parabola
    int lightweight;
    double density;  // oven-dry density; 2200 for normal-weight concrete
    int e_automatic; // 1: E_cm follows from f_ck
    double e_cm;
};

struct Rebar_Steel_Rec {
    char name[56];
    double f_yk;
    double f_tk;
    double eps_uk;
    double e_s;
};

enum {
    CONCRETE_GRADE_COUNT = 15,
    CONCRETE_LIGHT_GRADE_COUNT = 11,
    CONCRETE_OLD_GRADE_COUNT = 5,
    REBAR_STEEL_GRADE_COUNT = 2,
    REBAR_STEEL_OLD_GRADE_COUNT = 3,
};

// The grade names of the tables (normal-weight, lightweight, steels of the
// first and the second set).
const char *Concrete_Grade_Name(int index);
const char *Concrete_Light_Grade_Name(int index);
const char *Rebar_Steel_Grade_Name(int index, int second_set);

void Concrete_Set_Grade(Concrete_Rec *rec, int index, int lightweight, double density);
int Concrete_Set_Old_Grade(Concrete_Rec *rec, int index);
int Concrete_Copy(Concrete_Rec *destination, const Concrete_Rec *source);
void Concrete_Strains_For_Strength(double *eps_c1, double *eps_cu1, double f_ck);
double Concrete_E_C0m(double f_ck);
double Concrete_E_Cm(double f_ck);
double Concrete_Eta1(double density);
double Concrete_F_Ctm(double f_ck, double density);
double Concrete_F_Ctk_005(double f_ck, double density);
double Concrete_Beta_Cc(double t, int cement_class);
double Concrete_Gamma_C(double f_ck, int situation);
double Rebar_Steel_Gamma_S(int situation);
double Concrete_Neg_Ratio(double a, double b, double c);

void Rebar_Steel_Set_Grade(Rebar_Steel_Rec *rec, int index);
void Rebar_Steel_Set_Grade_B500(Rebar_Steel_Rec *rec, int index);
void Rebar_Steel_Set_Old_Grade(Rebar_Steel_Rec *rec, int index);

// Blocks of the data file being written or read (ui/datafile.h): 0 done,
// 1 when a write or read failed (the record is then partly filled).
[[nodiscard]] int Concrete_Write(const Concrete_Rec *rec);
[[nodiscard]] int Rebar_Steel_Write(const Rebar_Steel_Rec *rec);
[[nodiscard]] int Concrete_Read(Concrete_Rec *rec);
[[nodiscard]] int Rebar_Steel_Read(Rebar_Steel_Rec *rec);
