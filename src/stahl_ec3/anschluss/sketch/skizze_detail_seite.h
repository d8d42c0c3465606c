// The side view beside the elevation of a joint at a column or an end
// plate: the end plate of a corner form with its bolts, the flange cleats,
// the triangular ribs, the width and height dimension chains of the view
// and the numbers of the bolt rows. A cover-plate side gets none of these.
#pragma once

#include "stahl_ec3/anschluss/model/anschluss.h"

// The set-up values of the side view that these parts read (z downward).
struct Joint_Sketch_Side_View_Rec {
    const Joint_Geom_Rec *geom;
    int side;             // 0 right, 1 left
    double x_0;           // centre line of the view
    double z_A, z_B;      // top and bottom face of the side's section at the joint
    double u;             // mm per paper cm
    double g_L;           // gap between a bolt row and its number
    double z_W, z_W2;     // levels of the width dimensions
    double w_v;           // width of the view
    double cos_b;         // cosine of the side's inclination
    double e_f;           // offset of the bolts' far end above z_B (corner forms)
    int corner_form;      // the side is drawn in a corner form (second variant, T-joint form)
    int haunch_section;   // the view shows the haunch section
    int ribs;             // the side's triangular ribs are drawn
    int has_column;       // the joint has a column
    int corner_variant_3; // frame corner with an inclined column head
    int plot_file;        // the plot view file is open
};

// Draws the parts into the open block of the drawing.
void Joint_Sketch_Draw_Side_View_Parts(const Joint_Sketch_Side_View_Rec &view);
