// Fastener sketches in the output document: the side view of a bolt,
// injection bolt, rivet or pin through its plate package, the head view of a
// bolt, and the scaled sketch of a bolted two-plate connection as a
// longitudinal section through one row of fasteners.
//
// The views write into the current graphics block (plot_doc_stream) in
// world millimetres; colours are pens of the plot pen table
// (Form_Init_Plot_Pens). The size label of a bolt is left out for bolts of
// user dimensions ("Vorgabe", user_diameter): that is the fastener's
// no-label flag.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/boltconn.h"

// While not 0 the views draw their outlines with line width 2 and the side
// view writes the size label; at 0 width 1 and no label. Initially 1.
extern int bolt_sketch_labels;

int Bolt_Set_Sketch_Labels(int flag);

// Side view at the axis x; the package stacks along y: plate 1 from y - t1 to
// y, a layer t3 from y to y + t3, plate 2 from y + t3 to y + t3 + t2 (pins:
// the centre plate t1 centred on y, gaps g and outer plates t2 on both
// sides). s is the world length of one paper centimetre (gap of the label,
// dimension offsets). A non-zero option moves the thread start into plate 1.
// The first argument is the caller's output context; it is not read.
void Bolt_Draw_Side_View(FILE *context, double s, double x, double y, const Bolt_Rec *bolt, double t1,
                         double t2, double t3, double g, int option);
// The same view under the name the component sketches call it by.
void Bolt_Draw_Connection(FILE *context, double s, double x, double y, const Bolt_Rec *bolt, double t1,
                          double t2, double t3, double g, int option);
// Head view centred on (x, y), with dimension lines when `dimensions` is set.
void Bolt_Draw_Head_View(FILE *context, double s, double x, double y, const Bolt_Rec *bolt, int dimensions);
// A complete graphics block of the connection into the stream at the scale
// 1:S (S = 0: the largest scale at which it fits 14 x 19.4 cm). Nothing is
// drawn when the connection's input check fails. The record is not changed.
void Bolt_Conn_Draw_Sketch(const Bolt_Conn_Rec *conn, FILE *out, double S);
