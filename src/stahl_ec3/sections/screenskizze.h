// Pixel primitives of the screen sketches: rotation of pixel points, thick
// lines, filled and outlined polygons and rectangles, circular sectors,
// hexagons and polygonal circles, fillet-weld triangles, bolts in side and
// plan view, slotted holes and the points of a quarter ellipse.
//
// Coordinates and lengths are pixels (x to the right, y downward), angles
// radians counted counter-clockwise as seen on screen. A colour or width of
// -1 leaves that part out where a primitive says so. Every primitive leaves
// the foreground colour as it found it.
#pragma once

void Sketch_Screen_Rotate_Points(int cx, int cy, int *x, int *y, int n, double angle);
void Sketch_Screen_Rotate_Point(int cx, int cy, int *x, int *y, double angle);
void Sketch_Screen_Rotate_Four_Points(int cx, int cy, int *x, int *y, double angle);

void Sketch_Screen_Draw_Thick_Line(int x1, int y1, int x2, int y2, int colour, int width);
void Sketch_Screen_Draw_Polygon(int n, const int *x, const int *y, int fill, int width, int line);
void Sketch_Screen_Draw_Rectangle(int x1, int y1, int x2, int y2, int fill, int width, int line);
void Sketch_Screen_Draw_Rotated_Rectangle(int cx, int cy, int w, int h, double angle, int fill, int width,
                                          int line);
// The triangle of the circular sector from `start` over `sweep` (the chord
// closes it; the arc is not drawn).
void Sketch_Screen_Draw_Arc(int cx, int cy, int r, double start, double sweep, int fill, int width, int line);
// Quadrant 0 right and up, 1 up and left, 2 left and down, 3 down and right;
// any other draws nothing. The fillet-weld section.
void Sketch_Screen_Draw_Quarter_Arc(int cx, int cy, int r, int quadrant, int fill, int width, int line);
void Sketch_Screen_Draw_Hexagon(int cx, int cy, int r, int fill, int width, int line);
void Sketch_Screen_Draw_Circle_Polygon(int cx, int cy, int r, int fill, int width, int line);
void Sketch_Screen_Draw_Circle(int cx, int cy, int r, int fill, int width, int line);
// Right triangle of legs c (along x) and a (along y) at the corner, turned
// about it; flag 0 puts the right angle below the corner, else beside it.
void Sketch_Screen_Draw_Weld_Triangle(int x, int y, int c, int a, double angle, int flag, int fill, int line);
// Side view of a bolt head or nut rising from the base point: h2 straight,
// chamfers a1 (far end) and a2 (base), w wide. Orientation 0 and 2 turn it to
// extend to the right. Outlined in `line` when flag >= 0, else in `fill`.
void Sketch_Screen_Draw_Head(int x, int y, int h2, int a1, int a2, int w, int orientation, int fill, int flag,
                             int line);
void Sketch_Screen_Draw_Rotated_Head(int x, int y, int h2, int a1, int a2, int w, double angle, int fill,
                                     int flag, int line);
// The end of a bolt standing h out of its nut, w wide, chamfered at the tip.
void Sketch_Screen_Draw_Bolt_End(int x, int y, int w, int h, int orientation, int fill, int flag, int line);
// A bolt clamping the package between the faces (x1, y1) and (x2, y2):
// shank half width r, head and nut half width hw, head parameter k, nut
// height m, washers wh (head side) and wn (nut side) thick (none up to 0.1)
// and ww half wide. Orientation 0: horizontal, head right at x1; 1: vertical,
// head above y1; 2: horizontal, head left at x2; 3: vertical, head below y2.
void Sketch_Screen_Draw_Bolt_Side_View(int x1, int y1, int x2, int y2, int r, int hw, int k, int m, double wh,
                                       double wn, int ww, int orientation, int fill, int flag, int line);
// The same bolt turned by `angle` about the point (x, y) of its axis on the
// head-side face; L is the clamped length.
void Sketch_Screen_Draw_Rotated_Bolt(int x, int y, int L, int r, int hw, int k, int m, int wh, int wn, int ww,
                                     double angle, int fill, int flag, int line);
// A bolt seen along its axis: circle, hexagon and (radius above 0) a dashed
// circle of the hole.
void Sketch_Screen_Draw_Bolt_Plan_View(int cx, int cy, int r_dashed, int r_hexagon, int r_circle, int fill,
                                       int line);
void Sketch_Screen_Draw_Bolt_Plan_Outline(int cx, int cy, int r1, int r2, int r3, int width, int line);
void Sketch_Screen_Draw_Slotted_Hole(int cx, int cy, int r, int L, double degrees, int fill, int width,
                                     int line);
// n points of a quarter ellipse: point i at the clock angle
// (start + i + 1) * 90° / (n + 1) (0 straight up, clockwise on screen);
// reversed for a negative direction.
void Sketch_Screen_Arc_Points(int cx, int cy, int rx, int ry, int *x, int *y, int start, int n,
                              int direction);
