// Elevation of the cover-plate splice in the printed joint sketch: the two
// beam ends with their fillers, the cover plates with their bolts, the steel
// grade label, the beams' axes, the dimension lines and the load-point
// marker, drawn into the open elevation block.
#pragma once

#include "stahl_ec3/anschluss/sketch/skizze.h"

// The pass of side 0 of a splice: beam R right of the joint line, beam L
// left of it, and everything that stands across the joint.
void Joint_Sketch_Draw_Splice_Elevation(const Joint_Sketch_Frame_Rec &frame);

// The steel grade and bolt label of a side ("S355,M20,10.9(HV)"); empty when
// the side gets none. splice_label: the cover-plate splice names its bolts
// in the elevation label too (this program's splice does not).
void Joint_Sketch_Side_Label(const Joint_Rec &joint, const Joint_Side_Rec &side, int splice_label, char *text,
                             int size);
