// Shear and normal-force capacity of one side of the hinged connection at the
// secondary beam: bolts in shear, bearing of the element and of the beam's
// web, shear, bending and block tearing of the element and the web, and (ECCS
// method) the plastic redistribution of fin plates.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "output/diagnose.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

// Coordinates (mm) of the secondary-beam bolts of the side being computed.
extern double hinge_bolt_y[HINGE_MAX_PATTERN_BOLTS];
extern double hinge_bolt_z[HINGE_MAX_PATTERN_BOLTS];

// What every load case of a side shares and no force changes, worked out once
// per calculation before the load cases (Hinge_Setup_Cases) and read by every
// case, printing or silent: the bearing resistances F_b,Rd (component 12) of
// each bolt in both directions at each of the capacity's bearing checks, the
// bolts' shear resistance F_v,Rd (component 11) in the shear and the normal
// phase, the normal phase's resistances of the element and the beam's web
// (by Hinge_Plate_Slot) and the governing block of each one's block tearing.
// The steps compute silently; a case takes the value and the step's failure,
// files what the step filed for the diagnostics where it does not print, and
// prints the step's lines where it does.
enum Hinge_Plate_Slot {
    HINGE_ELEMENT_TENSION,
    HINGE_ELEMENT_COMPRESSION,
    HINGE_ELEMENT_BENDING,
    HINGE_WEB_TENSION,
    HINGE_WEB_COMPRESSION,
    HINGE_WEB_BENDING,
    HINGE_PLATE_SLOTS
};
// One resistance of the set-up: its value (N), whether it gives an entry of
// the side's list (a compression check whose input check failed gives none),
// whether its calculation failed (the case's error), and the records it filed
// for the diagnostics.
struct Hinge_Setup_Value {
    double value = 0.0;
    bool entry = true;
    bool error = false;
    std::vector<Diag_Rec> records;
};
// The governing block tearing of a plate: `formed` false where the grid forms
// none; `several`: the plate can tear out more than one block, so the heading
// names it.
struct Hinge_Setup_Block {
    bool formed = false;
    bool several = false;
    Bolt_Block_Rec block{};
};
struct Hinge_Case_Setup_Rec {
    struct Side {
        int bolts = 0;                      // its bolts
        std::vector<Hinge_Setup_Value> f_b; // by check, bolt and direction
        Hinge_Setup_Value f_v[2];           // the shear phase's, the normal phase's
        Hinge_Setup_Value plate[HINGE_PLATE_SLOTS];
        Hinge_Setup_Block element_block, web_block;
        // The buckling of the lapped plates between their bolt columns in
        // compression (EN 1993-1-8 Table 3.3, note 2): the element and the
        // flat beam; `buckling` false where it does not apply (one column,
        // a connection that is no lap of flat plates).
        bool buckling = false;
        Plate_Buckling_Rec element_buckling{}, web_buckling{};
        // The free edges of the lapped plates in compression (EN 1993-1-8
        // Table 3.3, note 2: e_z against the outstand limit 14 eps,
        // Plate_Edge_Rec): the element and the flat beam, each with its
        // larger edge distance across the force; `edges` false for a
        // connection that is no lap of flat plates.
        bool edges = false;
        Plate_Edge_Rec element_edge{}, web_edge{};
        std::string gamma_source; // where gamma_M1 comes from
    } side[2];
};
// The one line of a report with a combination in compression that names
// each lapped plate whose distance between bolts is below 9 eps and so
// needs no buckling check (nothing where every plate needs one).
void Hinge_Print_Buckling_Note(FILE *out, const Hinge_Case_Setup_Rec *setup);
// The one line of a report with a combination in compression that names
// each lapped plate whose free edge keeps the outstand limit (nothing where
// none does).
void Hinge_Print_Edge_Note(FILE *out, const Hinge_Case_Setup_Rec *setup);
// The checks of side `side`'s lapped plates in compression whose free edge
// exceeds the outstand limit, each line into out (null: only the
// diagnostics sink) under the part named as the report names the plate
// ("Anschlussblech mit freiem Rand"); their largest U, 0 for none.
double Hinge_Check_Free_Edges(FILE *out, int detail, const Hinge_Case_Setup_Rec::Side &side);

// The set-up of geom's sides for cases computed at `detail` with the
// intermediate results and the explanations as given (what the components'
// input checks file depends on them), silently (no document, no message box).
void Hinge_Setup_Cases(Hinge_Geom_Rec *geom, int detail, int intermediate, int explain,
                       Hinge_Case_Setup_Rec *setup);

// cap_v_rd and cap_n_rd of side `side` (0 right, 1 left) for one load case,
// with the utilisations u_shear, u_normal, u_interaction of the entry. 0 at
// once for an absent side, an end plate, or welded angles at an open beam. 1
// when the calculation failed. `setup`, where given, is the calculation's
// set-up of geom (Hinge_Setup_Cases with the same detail, intermediate and
// explain); without it the call works out its side's own.
[[nodiscard]] int Hinge_Calc_Connection_Capacity(Hinge_Geom_Rec *geom, Hinge_Result_Tab *entry, int side,
                                                 FILE *out, int detail, int intermediate, int explain,
                                                 const Hinge_Case_Setup_Rec *setup = nullptr);
