// Checks of one load case of the hinged connection, run by the calculation
// driver on hinge_work_rec: the design forces of both sides, the resistance
// of the connection per side, the welds and the notched section of the
// secondary beam. Each takes the load case's result entry and prints into the
// output document (null: silent).
#pragma once

#include <cstdio>

#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

struct Hinge_Case_Setup_Rec; // what the cases of a calculation share (gelenkkap.h)

// Design forces of both sides from load case `load_case` (0-based) into the
// entry, printed under "Bemessungsgrößen". 1 when the case is not verified
// (ECCS method with a compressive force).
[[nodiscard]] int Hinge_Transform_Forces(Hinge_Result_Tab *entry, int load_case, FILE *out, int detail);

// Resistances of each side ("Tragfähigkeit der Verbindung") and the checks
// against them ("Nachweis der Verbindung"): U_v, U_t, U_vt and U_a of the
// entry. Nonzero when a side's resistances are undetermined or the check of
// both sides at the main beam web fails. `setup`, where given, is the
// calculation's set-up of the work record's geometry (gelenkkap.h).
[[nodiscard]] int Hinge_Check_Connection(Hinge_Result_Tab *entry, FILE *out, int detail,
                                         const Hinge_Case_Setup_Rec *setup = nullptr);

// The cross section of each secondary beam near the connection (at the
// notches and, unless switched off, behind them): U_σ and U_c/t of the entry.
// 1 when a section check could not be made.
[[nodiscard]] int Hinge_Check_Notch_Section(Hinge_Result_Tab *entry, FILE *out, int detail, int sketch);

// Weld checks of one load case by connection type: U_w (U_w,h at a hollow
// secondary beam) of each side, U_a raised to it, and for end plates and fin
// plates the control that the weld is not weaker than the plate (EC 3-1-8,
// 4.9(6)). Nonzero when a side's weld check failed or could not be made.
[[nodiscard]] int Hinge_Check_Welds_Angles(Hinge_Result_Tab *entry, FILE *out, int detail, int sketch,
                                           int intermediate);
[[nodiscard]] int Hinge_Check_Welds_End_Plate(Hinge_Result_Tab *entry, FILE *out, int detail, int sketch,
                                              int intermediate);
[[nodiscard]] int Hinge_Check_Welds_Fin_Plate(Hinge_Result_Tab *entry, FILE *out, int detail, int sketch,
                                              int intermediate);
