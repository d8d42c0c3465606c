// Printout of imported sections into the output document: a thin-walled
// section as a sketch of its plates with node and line numbers and the
// tables of points and line elements, a thick-walled one as a block of its
// characteristic values. The exchange text holds cm; sketch and tables show
// mm. A null stream prints nothing.
#pragma once

#include <cstdio>

struct Qimport_Section_Rec;

// Option bits: 1 values printout with outline drawing (thin-walled), 2 also
// shear centre, warping and section distances, 4 no title lines, 8 the
// dimensions in mm.
enum {
    QIMPORT_PRINT_VALUES = 1,
    QIMPORT_PRINT_MORE_VALUES = 2,
    QIMPORT_PRINT_NO_TITLE = 4,
    QIMPORT_PRINT_MM = 8,
};

// Size factor of the sketch, 1710 at start.
extern int qimport_sketch_density;

void Qimport_Print_Thin_Walled(FILE *stream, const Qimport_Section_Rec *rec, int options);
void Qimport_Print_Thin_Walled_Values(FILE *stream, const Qimport_Section_Rec *rec, int options);
void Qimport_Print_Thick_Walled(FILE *stream, const Qimport_Section_Rec *rec);
void Qimport_Print_Section(FILE *stream, const Qimport_Section_Rec *rec);
void Qimport_Print_Section_Options(FILE *stream, const Qimport_Section_Rec *rec, int options);
// Every section of the list with a print mark, in list order.
void Qimport_Print_Marked(FILE *stream, int options);
void Qimport_Print_Marked_Plain(FILE *stream);
void Qimport_Set_Sketch_Density(int value);
// An axis arrow from the start towards the end point (cm) with its label;
// its length is half the smallest distance from the start to the window's
// edges; scale turns cm into the sketch's units, s is the text size there.
void Qimport_Plot_Axis(FILE *stream, double y0, double z0, double y1, double z1, const char *label,
                       double y_min, double y_max, double z_min, double z_max, double scale, double s);
