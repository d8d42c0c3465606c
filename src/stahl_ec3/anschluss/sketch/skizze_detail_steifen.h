// The stiffeners that stand on the plate at the end of a side, in the plane
// of the beam's web above and below the beam (the side's triangular ribs),
// as the face-on views of that plate show them.
#pragma once

#include "stahl_ec3/anschluss/model/anschluss.h"

struct Joint_Plate_Stiffeners_Rec {
    bool drawn;          // the side's stiffeners appear in the views
    bool top;            // also at the first flange (joints at a column face)
    double t, h, a, l;   // thickness, height beyond the flange, weld throat, weld start
    double h_top, h_bot; // room the views keep above and below the section
};

// The stiffeners of `side` with the plate's overhangs o_t and o_b beyond the
// flanges: drawn when the side has them and is neither haunched nor
// inclined nor a frame corner whose beam sits on the column or meets an
// inclined head; the views keep room for them unless the plate projects
// beyond both flanges.
Joint_Plate_Stiffeners_Rec Joint_Plate_Stiffeners(const Joint_Geom_Rec &geom, const Joint_Side_Rec &side,
                                                  double o_t, double o_b);
// The stiffener at a flange face at level z (dir -1: it rises above the
// first flange, +1: it hangs below the far flange), centred on x, with its
// weld sections, side welds, the two-sided symbol at its foot and a symbol
// at each side weld; a_flange is that flange's weld throat (the side welds
// start 1.5 sqrt 2 times it from the flange when no start is given).
void Joint_Draw_Plate_Stiffener(const Joint_Side_Rec &side, const Joint_Plate_Stiffeners_Rec &st, double x,
                                double z, double dir, double a_flange, double u);
// The plain stiffeners beside a section drawn with its top at z_s and its
// height h (no welds): above at the first flange, below at the far one.
void Joint_Draw_Plate_Stiffener_Outlines(const Joint_Plate_Stiffeners_Rec &st, double x, double z_s,
                                         double h);
