// Default member cross sections (standard library profiles), copy and
// comparison of sections, and the net area of a section weakened by holes.
#pragma once

#include "stahl_ec3/sections/xsect.h"

// Clears the record to the library profile (database_name in the profile
// manager's database, file_name in the older profile file) of the default
// grade with the given type code; the result of completion.
[[nodiscard]] int Xsect_Set_Library_Default(Xsect_Rec *rec, int type, const char *database_name,
                                            const char *file_name);
// Each clears the record (not null) to its library profile of the default
// grade and returns the result of completion.
[[nodiscard]] int Xsect_Set_Default_HE280A(Xsect_Rec *rec);
[[nodiscard]] int Xsect_Set_Default_L150x100x10(Xsect_Rec *rec);
[[nodiscard]] int Xsect_Set_Default_L120x10(Xsect_Rec *rec);
[[nodiscard]] int Xsect_Set_Default_L100x10(Xsect_Rec *rec);
[[nodiscard]] int Xsect_Set_Default_T100(Xsect_Rec *rec);
[[nodiscard]] int Xsect_Set_Default_Tube(Xsect_Rec *rec);

// dst cleared, then every field of src but prof_manager copied (a null src
// leaves dst cleared). 0 (the material copy gives no result).
int Xsect_Copy(const Xsect_Rec *src, Xsect_Rec *dst);
// 1 when the two sections are alike within 0.01 mm, else 0 (also for a null one).
int Xsect_Equal(const Xsect_Rec *a, const Xsect_Rec *b);
// A less n holes of diameter d through a plate of thickness t; an angle
// connected by its shorter leg counts as the equal-leg angle of that leg
// (by_second_leg: the horizontal leg is the connected one).
double Xsect_Calc_Net_Area(const Xsect_Rec *rec, int by_second_leg, int n, double d, double t);
