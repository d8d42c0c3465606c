// Concrete and reinforcing-steel grades of the withdrawn DIN 1045 (7.88).
// Stresses and moduli in kN/m². A free definition of either material is not
// offered: it falls back to B25 or BSt 500 S.
#pragma once

struct Din1045_Concrete_Rec {
    char name[24];
    double beta_wn;       // nominal strength
    double beta_r;        // design strength
    double tau011_slab;   // shear limit tau011 of slabs
    double tau011_beam;   // shear limit tau011 of beams
    double tau012;        // shear limit tau012
    double bond_good;     // bond stress, good bond conditions
    double bond_moderate; // bond stress, moderate bond conditions
    double e_b;           // modulus of elasticity
};

struct Din1045_Steel_Rec {
    char name[24];
    double beta_s; // yield strength
    double strain_limit;
    double k;
    double e_s;
};

enum { DIN1045_CONCRETE_COUNT = 5, DIN1045_STEEL_COUNT = 3 };

extern const Din1045_Concrete_Rec din1045_concrete_tab[DIN1045_CONCRETE_COUNT];
extern const Din1045_Steel_Rec din1045_steel_tab[DIN1045_STEEL_COUNT];

void Din1045_Set_Concrete_Grade(Din1045_Concrete_Rec *rec, int index); // index above 4: 4
int Din1045_Free_Concrete(Din1045_Concrete_Rec *rec);
int Din1045_Check_Concrete(const Din1045_Concrete_Rec *rec);
void Din1045_Set_Steel_Grade(Din1045_Steel_Rec *rec, int index); // index above 2: 2
int Din1045_Free_Steel(Din1045_Steel_Rec *rec);
int Din1045_Check_Steel(const Din1045_Steel_Rec *rec);
