// Printed cross-section sketch: one member cross section drawn into the
// output document, either as a free-standing sketch that chooses its own
// scale and graphics block (with dimension lines, axes and the marks of
// centroid and shear centre), or into a block the caller has opened, at the
// caller's position, scale and angle. Also the contour points of a section
// placed at a point and turned, without drawing.
//
// Plot world millimetres: x to the right, y from the top edge of the section
// toward its bottom edge (the section's z axis); the section's y axis points
// toward -x. The scale is millimetres of the section per centimetre of paper.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/sections/xsect.h"

struct Sketch_Xsect_Param_Rec {
    double x, y;         // reference point of the section in the caller's block
    double scale;        // below 1e-8: choose the scale and open a block of its own
    int fill_pen;        // colour pen of the area; negative: not filled
    int line;            // pen number of the outline
    int line_pen;        // colour pen of the outline
    int flip_vertical;   // mirrors angles, T and half-I sections across y = Y
    int flip_horizontal; // mirrors flat bars and angles across x = X
    const Xsect_Rec *xsect;
    int web_plate_count; // 0 none, 1 left of the web, 2 both sides
    const Plate_Rec *web_plate;
    int web_plate_weld_kind; // 2 the second weld form, else fillet welds
    double web_plate_weld;   // throat of the web-plate welds, mm
    int stiffeners;          // 1 or more: a transverse stiffener each side of the web
    const Plate_Rec *stiffener;
    double stiffener_snipe; // cope size at the web-flange corners, mm
    int stiffener_from_top; // a shortened stiffener hangs from the top flange
    double angle_deg;
};

// Height in cm that a free-standing sketch may take; 5 at start.
extern int sketch_max_height_cm;

Sketch_Xsect_Param_Rec *Sketch_Init_Xsect_Param(Sketch_Xsect_Param_Rec *rec);
void Sketch_Set_Max_Height(double height_cm);

// Mode bits: 1 the leg numbers of an angle, 2 the outer contour only.
// Marks: 0 none, 1 axis cross with labels, 2 without labels and twice the
// size, 3 a filled dot; 1 to 3 add "S" and "M". Labels: dimension lines.
// Returns the scale used (the record's scale when nothing is drawn).
double Sketch_Draw_Xsect(const Sketch_Xsect_Param_Rec *rec, FILE *stream, int mode, int marks, int labels);

// Contour of the section with its bounding box starting at P, turned by the
// angle (degrees); P and the optional Q are turned with it. At most 44 points.
void Sketch_Xsect_Outline_Points(const Xsect_Rec *section, int flip_vertical, int flip_horizontal, int inner,
                                 double *px, double *py, double angle, int *count, double *xs, double *ys,
                                 double *qx, double *qy);
