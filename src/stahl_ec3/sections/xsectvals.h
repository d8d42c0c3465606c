// Section values of a member cross section from the thin-walled engine, as
// completion asks for them (the plain section: no holes, no plate blocks, no
// stress points), and the switch that adds the plastic section moduli.
#pragma once

#include "stahl_ec3/sections/xsect.h"

// While not 0 the section values include W_pl_y and W_pl_z. 0 at start.
extern int xsect_plastic_moduli_flag;

int Xsect_Set_Plastic_Moduli_Flag(int value);

// Clears A, y_s, z_s, y_M, z_M, I_y, I_z, I_yz, I_T, I_w, alpha, W_pl_y and
// W_pl_z and fills them for the plain section. 0 when the values were
// computed, nonzero when the section could not be computed; an imported
// section is left alone and gives 0.
//
// The thin-walled engine is not part of the program yet. Until it is, only
// the values that do not depend on it are filled (round bar; flat bar of
// side ratio below 5.001; the centroid of any flat bar; the centroid's y of
// the sections symmetric about their vertical axis) and every section answers
// 1: torsion constant, principal angle, shear centre and plastic moduli of the
// other sections are then 0 (absent, never estimated).
int Xsect_Plain_Section_Values(Xsect_Rec *rec);
