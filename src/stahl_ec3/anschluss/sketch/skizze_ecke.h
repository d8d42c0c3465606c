// Elevation of the joints whose beam does not meet the column's face: the
// frame corner with the beam on the column, the frame corner with a mitred
// (inclined) column head, and the T-joint with the beam running over the
// column. Drawn into the open elevation block of the printed joint sketch.
#pragma once

#include "stahl_ec3/anschluss/sketch/skizze.h"

enum {
    JOINT_ELEV_AT_FACE = 0,     // the beam meets the column's face (or the other beam)
    JOINT_ELEV_ON_COLUMN = 1,   // frame corner: the beam lies on the column's head
    JOINT_ELEV_MITRE = 2,       // frame corner: beam and column meet at an inclined plate
    JOINT_ELEV_OVER_COLUMN = 3, // T-joint: the beam runs on over the column's head
};

int Joint_Elev_Form(const Joint_Geom_Rec &g);

// The side's beam inclination in radians (0 unless its inclination flag is set).
double Joint_Elev_Beam_Angle(const Joint_Side_Rec &s);

// A frame corner of the first variant whose beam is welded to the column
// and bolted to it through a head plate at L_v from the beam end.
bool Joint_Elev_Head_Plate_Form(const Joint_Geom_Rec &g, const Joint_Side_Rec &s);
// The head plate across the beam at L_v from its end (x0, z0 the beam's
// bottom corner at its end), its bolts and welds.
void Joint_Elev_Draw_Head_Plate(const Joint_Sketch_Frame_Rec &F, const Joint_Side_Rec &s, double x0,
                                double z0);

// The angle labels of an inclined beam and of a haunch ("%d°" beside a
// short horizontal stroke): x0 the abscissa where the beam's top edge lies
// at z_T, t_fo and t_fu the flange thicknesses measured upright, z_B the
// beam's bottom at x0, L the drawn beam length.
void Joint_Elev_Draw_Angle_Labels(const Joint_Sketch_Frame_Rec &F, const Joint_Side_Rec &s, double x0,
                                  double t_fo, double t_fu, double z_B, double L);

// Extents of the drawing for the forms above; false when it cannot be drawn.
[[nodiscard]] bool Joint_Elev_Corner_Extents(Joint_Sketch_Frame_Rec &F);
// The pass of one side: column, beam, plates, welds, bolts, dimensions and
// the side label.
void Joint_Elev_Corner_Draw_Side(Joint_Sketch_Frame_Rec &F);
// The view of the column's cut beside the elevation, centred on x_0.
void Joint_Elev_Corner_Draw_View(const Joint_Sketch_Frame_Rec &F, double x_0);
