// Report sketches of the hinged connection: the main sketch of the input
// protocol (the connection seen along the main beam), the view A-A (a
// horizontal cut through the secondary beams) and the sections B-B and C-C
// (vertical cuts through the right and the left side), in the output document
// and, on request, in the position's plot files. They read hinge_work_rec.
#pragma once

#include <cstdio>

#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

// Module state of the sketches: which of the following sketches are drawn
// and where the main sketch ended on the page (cm).
extern int hinge_view_aa_enabled;
extern int hinge_sections_enabled;
extern double hinge_sketch_x_offset;
extern double hinge_sketch_x_end;

// The main sketch and the sketches that follow it, of a completed working
// record. plot_file: the caller's "Grafik" option (plot files are written
// only without input errors).
void Hinge_Draw_Report_Sketches(Hinge_Rec *work, int plot_file, FILE *stream);
// Drawn at the main sketch's scale (mm of the drawing per cm of paper);
// nothing below 0.001 or when not enabled.
void Hinge_Draw_Report_View_AA(FILE *stream, int write_plot_file, double mm_per_cm);
void Hinge_Draw_Report_Sections(FILE *stream, int write_plot_file, double mm_per_cm);
