// Explanatory sketches of the basic components: the part styles that every
// component drawing shares, the common set-up of a drawing, and the report
// sketch of the component module (both views side by side in one graphics
// block of the output document).
//
// World coordinates are millimetres with y upward; a scale is world
// millimetres per centimetre of paper.
#pragma once

#include <cstdio>

struct Comp_Rec;

// One part style: filling number and colour (index into plot_pen_tab).
struct Comp_Sketch_Style {
    int filling;
    int colour;
};
extern Comp_Sketch_Style sketch_style_tab[8];

// Start of every component drawing: the plot pens and the eight part styles.
void Comp_Sketch_Setup(void);

// The report sketch of component n; scale is the sketch scale 1:n of the
// output options (0 = fitted). Nothing when the component's input check fails.
void Comp_Write_Report_Sketch(Comp_Rec *crec, int n, FILE *doc, double scale);
