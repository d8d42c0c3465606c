// Shear and normal-force capacity of one side of the hinged connection at the
// secondary beam: bolts in shear, bearing of the element and of the beam's
// web, shear, bending and block tearing of the element and the web, and (ECCS
// method) the plastic redistribution of fin plates.
#pragma once

#include <cstdio>
#include <vector>

#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

// Coordinates (mm) of the secondary-beam bolts of the side being computed.
extern double hinge_bolt_y[HINGE_MAX_PATTERN_BOLTS];
extern double hinge_bolt_z[HINGE_MAX_PATTERN_BOLTS];

// The resistances of the secondary-beam bolts of both sides: bearing F_b,Rd
// (component 12), each bolt in both directions at each of the capacity's
// bearing checks, and shear F_v,Rd (component 11) in the shear and the normal
// phase. They depend on the geometry alone, so a calculation works them out
// once, before its load cases, and every case that computes silently takes
// them from here. An entry whose silent computation failed or filed a
// diagnostic holds -1: a case computes it in place, with its lines and
// errors, as every case that prints does.
//
// The normal phase's resistances of the plates depend on the geometry alone
// as well and are in the table beside them: the element's and the web's
// tension, compression and bending resistances (by Hinge_Plate_Slot, -1
// where not computed) and the governing block of each one's block tearing.
enum Hinge_Plate_Slot {
    HINGE_ELEMENT_TENSION,
    HINGE_ELEMENT_COMPRESSION,
    HINGE_ELEMENT_BENDING,
    HINGE_WEB_TENSION,
    HINGE_WEB_COMPRESSION,
    HINGE_WEB_BENDING,
    HINGE_PLATE_SLOTS
};
// The governing block tearing of a plate: state -1 not in the table, 0 the
// grid forms no block, 1 `block` governs (`several`: the plate can tear out
// more than one block, so the heading names it).
struct Hinge_Table_Block {
    int state = -1;
    bool several = false;
    Bolt_Block_Rec block{};
};
struct Hinge_Bolt_Table {
    int detail = 0; // the detail level the cases are computed at
    struct Side {
        bool set = false;         // the side is in the table
        int bolts = 0;            // its bolts
        std::vector<double> f_b;  // by check, bolt and direction
        double f_v[2] = {-1, -1}; // the shear phase's, the normal phase's
        double plate[HINGE_PLATE_SLOTS] = {-1, -1, -1, -1, -1, -1};
        Hinge_Table_Block element_block, web_block;
    } side[2];
};

// The table of geom's sides for cases computed at `detail`, silently (no
// document, no diagnostic, no message box).
void Hinge_Setup_Bolt_Table(Hinge_Geom_Rec *geom, int detail, Hinge_Bolt_Table *table);

// cap_v_rd and cap_n_rd of side `side` (0 right, 1 left) for one load case,
// with the utilisations u_shear, u_normal, u_interaction of the entry. 0 at
// once for an absent side, an end plate, or welded angles at an open beam. 1
// when the calculation failed. `bolts`, where given, is the calculation's
// table of geom.
[[nodiscard]] int Hinge_Calc_Connection_Capacity(Hinge_Geom_Rec *geom, Hinge_Result_Tab *entry, int side,
                                                 FILE *out, int detail, int intermediate, int explain,
                                                 const Hinge_Bolt_Table *bolts = nullptr);
