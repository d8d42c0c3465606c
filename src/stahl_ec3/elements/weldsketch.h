// Weld sketches in the output document: weld cross-sections, the joint
// with its plates, and the scaled sketch of a welded plate connection.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/weld.h"

void Weld_Draw_Triangle(int mirror, int kind, int no_dimension, double s, double A, double w, double v,
                        double t, double u, double d1, double d2, int rotate, int dimension);
void Weld_Draw_Welds(FILE *out, double s, double x, double y, const Weld_Rec *weld, int side, double t_p,
                     double t2);
void Weld_Draw_Joint(FILE *out, double s, double x, double y, const Weld_Rec *weld, int side, double t_p,
                     double t1, double t2, int label1, int label2, double x_left, double y_lower,
                     double x_right, double unused);
// scale S: 1:S, 0 chooses the scale.
void Weld_Conn_Draw_Sketch(Weld_Conn_Rec *rec, FILE *out, double S);
