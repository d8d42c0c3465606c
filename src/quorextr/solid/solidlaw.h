// Stress-strain lines: the predefined lines, the bilinear steel law, the
// class and strain limits of a line and its law segments.
// Status results: 1 done, 0 not, unless a declaration's comment says otherwise.
#pragma once

#include "quorextr/solid/solid.h"

// Largest float, the "no limit" strain of the laws.
const double solid_no_limit = 3.4028234663852886e38;

// Parameters of a bilinear law: modulus E, strength f (N/mm², reached at the
// ultimate strain eps_u on the hardening branch) and hardening modulus E_h.
[[nodiscard]] int Solid_Bilinear_Law(double E, double f, double eps_u, double E_h,
                                     Solid_Bilinear_Law_Rec *out);
// One of the 25 predefined lines by name, or null.
const Solid_Material_Rec *Solid_Find_Predefined_Material(const char *name);
// The class (1 compression-limited, 2 symmetric) and the strain limits; 0 on a missing argument.
[[nodiscard]] int Solid_Material_Strain_Limits(const Solid_Material_Rec *m, double *lower, double *upper);
// Builds the law segments and the pre-strain plane of a line.
[[nodiscard]] int Solid_Prepare_Material_Law(Solid_Material_Rec *m, const Solid_Options_Rec *options);
[[nodiscard]] int Solid_Prepare_Material(Solid_Material_Rec *m, const Solid_Options_Rec *options);
