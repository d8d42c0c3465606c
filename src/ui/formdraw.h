// Drawing operations of the screen sketches: polygons, circles and rings of
// at most 64 corners, rectangles, texts in three fonts, arrows, a centred
// line with an arrow head, a curved arrow, a quarter-circle fillet, an arc
// segment and a line between two marked points, in screen pixels (x to the
// right, y downward) into the current view. A negative colour or line width
// switches its part off. Computed values become pixels by truncation toward
// zero, except through Form_Round_Pixel.
#pragma once

void Form_Draw_Polygon(int n, const int *x, const int *y, int fill_colour, int line_width, int line_colour);
void Form_Draw_Circle(int cx, int cy, int radius, int n, int fill_colour, int line_width, int line_colour);
void Form_Draw_Ring(int cx, int cy, int outer, int inner, int n, int fill_colour, int line_width,
                    int line_colour);
void Form_Fill_Rectangle(int x0, int y0, int x1, int y1, int colour);
void Form_Draw_Text_In_Font(int x, int y, const char *text, int alignment, int colour, int size);
void Form_Draw_Arc_Arrow(int cx, int cy, int size, int direction, const char *text, double angle);
void Form_Draw_Dimension_Line(int cx, int cy, int length, int direction, const char *text, double angle);
void Form_Draw_Arrow(int x, int y, int length, const char *text, double angle);
void Form_Draw_Arrow_Head(int x, int y, double angle);
void Form_Draw_Fillet(int x, int y, int radius, int orientation, int fill_colour, int line_width);
void Form_Draw_Marked_Line(int x1, int y1, int x2, int y2, const char *text, int placement);
void Form_Draw_Arc_Segment(int cx, int cy, int radius, double start_degrees, double sweep_degrees,
                           int fill_colour, int line_width);
// sign × trunc(|v| + 5/9), of the value held within ±1e6 (not a number: 0).
int Form_Round_Pixel(double value);
// 0, 1 or -1 when the value lies within 0.001 of it, else the value.
double Form_Snap_Unit(double value);
// The corners of a circle or ring as the drawing takes them (n ≤ 64): the
// number of corners written (n, or 2n + 2 for a ring), 0 for n > 64.
int Form_Ring_Corners(int cx, int cy, int outer, int inner, int n, int *x, int *y);
// The points of an arc segment (at most 34): their number.
int Form_Arc_Segment_Points(int cx, int cy, int radius, double start_degrees, double sweep_degrees, int *x,
                            int *y);
