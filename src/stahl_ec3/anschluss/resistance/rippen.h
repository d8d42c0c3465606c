// Ribs, stiffeners and the head plate of the moment joint: the plates that
// carry a concentrated force into a member section, with their welds.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/sections/xsect.h"

struct Comp9_Rec;

// The record of basic component 9 for a plate of the joint: initialised,
// the joint's own partial factors (not the annex's), material, t and b;
// mode 0 tension on the gross width, 1 compression in the class given (class
// 4 with the full effective width), 2 shear.
void Joint_Set_Plate_Component(Comp9_Rec *c, const Matl_Rec *m, double t, double b, int mode,
                               int section_class, double gamma_M0, double gamma_M2);

// Kinds of rib: the force symbol and the names of the checked sections
// follow the kind.
enum {
    JOINT_RIB_COMPRESSION = 0,
    JOINT_RIB_TENSION = 1,
    JOINT_RIB_DIAGONAL = 2,
    JOINT_RIB_COLUMN_BEAM = 3, // the rib between column and beam
};

// A set of n equal ribs welded into `section` between its flanges shares the
// force F (N): the rib's cross sections at the flange and at the web as
// plates (basic component 9, only with check_sections) and its welds at the
// flange and the web (throats a_f, a_w; directional 1: the directional
// method, else the simplified one of basic component 19). c_st is the cut-out
// of the rib corners (above 0.001 its size, below -0.001 none, else the
// default); contact the share of a compression force carried by contact
// (kind 0 only). The largest utilisation goes to *utilisation, the part of F
// the web takes to *web_share (may be null). 0 all checks ran, 1 an input or
// a calculation failed or the stiffener class check refused the rib.
[[nodiscard]] int Joint_Check_Rib_Welds(const Xsect_Rec *section, int kind, int check_sections,
                                        int directional, double F, int n, const Plate_Rec *rib, double c_st,
                                        double a_f, double a_w, double contact, double gamma_M0,
                                        double gamma_M2, double *utilisation, double *web_share, FILE *stream,
                                        int level);

// The head plate on top of a column (kind 0 tension, 1 compression) under F:
// its cross section as a plate and its welds to the column flange (butt 1: a
// full-penetration butt weld, else fillet welds on both sides) and web.
[[nodiscard]] int Joint_Check_Head_Plate(const Xsect_Rec *column, int kind, int directional, double F,
                                         const Plate_Rec *plate, int butt, double a_f, double a_w,
                                         double gamma_M0, double gamma_M2, double *utilisation, FILE *stream,
                                         int level);
