// Printed sketch of the moment joint: the scaled, dimensioned elevation of
// the joint in the output document (and, on request, in the position's plot
// file), with the beams' cross sections beside it; and the frame of the small
// sketches that the checks of the joint place between their lines.
//
// World lengths are millimetres, x along the beams, z downward (the sense of
// the sections' z axis). u is the world length of one paper centimetre.
// The drawing writes through the plot library, so a null stream draws
// nothing and returns the same scale.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// Draws the joint for the side selector (0 right, 1 left, 2 both in one
// drawing); result block: a load case's result (every caller passes none);
// scale: the denominator wanted (<= 0.001 lets the sketch choose); load
// type: the joint's load table type (colour of the load-point marker);
// detail: the report's result detail; plot_file: also write the elevation
// into the position's plot file. Returns u, or 0 when there is nothing to
// draw; for a section the sketch cannot draw, the scale of the plain section
// sketch written instead.
long double Joint_Sketch_Draw(Joint_Rec *joint, int side, const Joint_Result_Rec *result, double scale,
                              int load_type, FILE *stream, int detail, int plot_file);

// Opens a small sketch of the views a and b (widths, mm) and the height c
// (mm) in a graphics block of at most 16 x 5 cm: d twice and g more room at
// the right, e below and h above (cm); S the scale denominator wanted (used,
// with its label, when the sketch fits). Returns u, or S when the drawing is
// empty (nothing is then written).
long double Joint_Sketch_Open(double a, double b, double c, double d, double e, double g, double h, double S,
                              FILE *stream);
// Ends the block and, when the sketch leaves room beside it, writes the note
// that only the main dimensions are to scale.
void Joint_Sketch_Close(FILE *stream);

// The values of one drawing, set by Joint_Sketch_Draw and read by the parts
// of the elevation (skizze_ansicht) and of the views (skizze_schnitt).
struct Joint_Sketch_Frame_Rec {
    const Joint_Rec *joint;
    int side_arg;                // side selector of the call
    int load_type;               // type of the joint's load table
    int detail;                  // the report's result detail level
    double f, u, S;              // cm per mm, mm per cm, scale denominator (0: chosen)
    int hp, hq;                  // margin bands above and at the right, in 0.6 cm
    int splice, symmetric, flat; // cover-plate splice, equal halves, flat bars
    int plot_file;               // the plot file is open
    // Plate groups T, W, B (index 0, 1, 2); 0 for an absent group.
    double t[3], half_b[3], half_l[3]; // outer plate
    double t_in[3], b_in[3];           // inner plates
    double phi1[3], phi2[3];           // signed fillers (positive: on beam R)
    double gap, e_v, e_p, drop_r;      // g, e_v, e_p, Delta_R
    // Extents of the drawing.
    double L_draw, half_depth, extent, room;
    double X, X_label, z_H;
    // The pass of the side loop.
    int side;
    double d, x_J, z_T;
    // Joints that are not a cover-plate splice: the top of each side's beam
    // at its end (z_T of its pass); with both sides in one drawing the two
    // lie apart by the joint's side offset.
    double z_side[2];
    // Levels and abscissae shared by the views and the dimension lines.
    double z_D1, z_D2, z_A, x_R;
    // Joints with a column, end plates or welded ends: the column's faces
    // (left face x_col, depth h_col; none for a beam splice), the column's
    // projection above and below the beam, and the centre lines of the views
    // beside the elevation (column cut, beam section).
    int column, first_pass;
    int drawn[2]; // the sides this elevation draws
    double x_col, h_col, col_proj;
    double x_view[2][2]; // per side: column cut, beam section
};

extern Joint_Sketch_Frame_Rec joint_sketch_frame;

// The colour pairs of the sketch (colour of the plot pen table, filling).
enum {
    SKETCH_BEAM_COLOUR = 5,
    SKETCH_BEAM_FILLING = 34,
    SKETCH_FLANGE_COLOUR = 6,
    SKETCH_FLANGE_FILLING = 26,
    SKETCH_FILLER_COLOUR = 15,
    SKETCH_FILLER_FILLING = 26,
    SKETCH_PLATE_COLOUR = 16,
    SKETCH_PLATE_FILLING = 43,
    SKETCH_BOLT_COLOUR = 10,
    SKETCH_BOLT_FILLING = 59,
    SKETCH_MARK_FILLING = 64,
};

// Bolts drawn in one direction of a pattern: a count from the input that no
// plate could hold (the input check reports it) must not write a document
// without end.
constexpr int SKETCH_MAX_BOLTS = 100;
int Joint_Sketch_Bolt_Count(int n);

// Shared drawing helpers of the sketch files.
// A dimension line in colour 0 (rounded to 0.1 mm); nothing below 0.05 mm.
void Joint_Sketch_Dimension(double x1, double z1, double x2, double z2, int placement);
// A dimension chain in colour 0 through n points in their order along one
// line, its texts laid out together (Plot_Draw_Dimension_Chain_Points); a
// point closer than 0.05 mm to the one before it is left out.
void Joint_Sketch_Dimension_Chain(int n, const double *x, const double *z);
// The caption of web doubler plates in the row under the drawing:
// "Stegblechverstärkung (einseitig)" for one plate, "(beidseitig)" for two,
// with their thickness t.
void Joint_Sketch_Web_Plate_Caption(const Joint_Sketch_Frame_Rec &F, int plates, double t);
// A rectangle given by two corners in a plate colour, outlined with pen 1.
void Joint_Sketch_Plate(double x1, double z1, double x2, double z2);
// A flange strip of thickness t along the edge from (xa, za) to (xb, zb),
// inside the beam (dz +1 below the top edge, -1 above the bottom edge).
void Joint_Sketch_Flange_Strip(double xa, double za, double xb, double zb, double t, double dz);
// A filler plate: colour 15, outlined in grey.
void Joint_Sketch_Filler(double x1, double z1, double x2, double z2);
// The section's profile name with its blanks trimmed (size >= 41).
void Joint_Sketch_Profile_Name(const Xsect_Rec &section, char *name, int size);
// The side's section at the joint (its section when none was derived).
const Xsect_Rec &Joint_Sketch_Joint_Section(const Joint_Side_Rec &side);
