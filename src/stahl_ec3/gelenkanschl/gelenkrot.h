// Verification of one side of the hinged connection for a load case, the side
// capacity of ECCS end plates, the bearing of the main beam's web under both
// sides, and the checks of the safety of the model (rotation capacity and
// full-strength welds).
#pragma once

#include <cstdio>

#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

struct Hinge_Case_Setup_Rec; // what the cases of a calculation share (gelenkkap.h)

// One side (0 right, 1 left) of one load case: the side resistance at the
// main beam and/or the capacity at the secondary beam by connection type;
// case_min_v_rd / case_min_n_rd of the entry. 1 when a resistance could not
// be determined. `setup`, where given, is the calculation's set-up of geom.
[[nodiscard]] int Hinge_Calc_Side_Load_Case(Hinge_Geom_Rec *geom, Hinge_Result_Tab *entry, int side,
                                            FILE *out, int detail, int intermediate, int explain,
                                            const Hinge_Case_Setup_Rec *setup = nullptr);
// The side resistance without a load case (ECCS end plates).
[[nodiscard]] int Hinge_Calc_Side_Capacity(Hinge_Geom_Rec *geom, int side, int skip_normal, FILE *out,
                                           int detail, int intermediate);
// u_ht_bearing of the entry: the main beam's web under the bolts of both
// sides. 1 when that check fails or cannot be made.
[[nodiscard]] int Hinge_Calc_Two_Sided_Bearing(Hinge_Rec *rec, Hinge_Result_Tab *entry, FILE *out,
                                               int detail);

// The names the driver's connection check uses.
[[nodiscard]] inline int Hinge_Side_Resistance(Hinge_Geom_Rec *geom, Hinge_Result_Tab *entry, int side,
                                               FILE *out, int detail, int intermediate, int explain,
                                               const Hinge_Case_Setup_Rec *setup = nullptr)
{
    return Hinge_Calc_Side_Load_Case(geom, entry, side, out, detail, intermediate, explain, setup);
}
[[nodiscard]] inline int Hinge_Check_Main_Web_Both_Sides(Hinge_Rec *rec, Hinge_Result_Tab *entry, FILE *out,
                                                         int detail)
{
    return Hinge_Calc_Two_Sided_Bearing(rec, entry, out, detail);
}

// Safety of the model at the main beam (HT) and at the secondary beam (NT)
// for one side; 1 when a condition is not met.
[[nodiscard]] int Hinge_Check_Model_Safety_HT(Hinge_Geom_Rec *geom, int side, FILE *out, int intermediate);
[[nodiscard]] int Hinge_Check_Model_Safety_NT(Hinge_Geom_Rec *geom, int side, FILE *out, int intermediate);
// Takes no effect.
void Hinge_Empty_Hook(void);
