// Views beside the elevation of the cover-plate splice in the printed joint
// sketch: the cross section of each spliced beam with its cover plates,
// fillers, bolts and plate dimensions.
#pragma once

#include "stahl_ec3/anschluss/sketch/skizze.h"

// The views of side 0 of a splice: beam L ("Träger links") only when the two
// halves differ, then beam R ("Träger rechts", titled only then too).
void Joint_Sketch_Draw_Splice_Views(const Joint_Sketch_Frame_Rec &frame);
