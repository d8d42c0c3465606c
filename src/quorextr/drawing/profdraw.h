// Outline points of a profile line model from the thin-walled engine's plate
// outlines, and the drawing of a model or a bar into a screen rectangle with
// the windowing library, optionally with its rulers along two edges.
//
// The drawing mirrors the model's y (the largest y at the left edge x0) and
// sends z downward from y0 (the smallest z at y0).
#pragma once

#include "quorextr/profiles/profmod.h"

// Loads the model into the thin-walled engine (the nodes in use, every line
// with its thicknesses, end angles, radii and rise) and computes its section
// values by the way that builds the plate outlines; the engine's status.
[[nodiscard]] int Prof_Model_Load_Engine(const Prof_Model_Rec *model);
// The same, then the closed outline polygon of every plate and the model's
// bounding box from all its points.
void Prof_Model_Build_Outline(Prof_Model_Rec *model);
// 1 when an edge from (y1, z1) to (y2, z2) of the plate line is a cut inside
// the section: one of its points is exactly a node of the line whose mark is
// 2 or more. Such edges are not drawn.
int Prof_Model_Edge_Hidden(const Prof_Model_Rec *model, const Prof_Model_Line_Rec *line, double y1, double z1,
                           double y2, double z2);

void Prof_Model_Draw(Prof_Model_Rec *model, int x0, int y0, int x1, int y1);
void Prof_Model_Draw_If_Any(Prof_Model_Rec *model, int x0, int y0, int x1, int y1);
void Prof_Draw_By_Name(const char *name, int x0, int y0, int x1, int y1);
// Records of type 'F' (flat) and 'O' (solid circular bar); others draw nothing.
void Prof_Draw_Bar_Record(const Prof_Db_Rec *record, int x0, int y0, int x1, int y1);
// The polygon of a bar record in its own coordinates (u, v): the four corners
// of a flat or the 60-gon of a solid bar, and its extent u_min, u_max, v_min,
// v_max; the number of points (0 for any other type). u and v must hold 60
// values.
int Prof_Bar_Polygon(const Prof_Db_Rec *record, double *u, double *v, double extent[4]);

// A colour argument of PROF_DEFAULT_COLOR asks for the start value of that colour.
enum { PROF_DEFAULT_COLOR = 0x40000000 };
void Prof_Draw_Set_Colors(int fill, int line, int ruler_on, int ruler_color_1, int ruler_color_2);

// Transform of the last drawing, read by the ruler callbacks.
struct Prof_Draw_Transform_Rec {
    float y_max, z_min, scale;
    int x0, y0;
};
extern int prof_draw_fill_color;
extern int prof_draw_line_color;
extern int prof_ruler_on;
extern int prof_ruler_color_1, prof_ruler_color_2;
extern Prof_Draw_Transform_Rec prof_draw_transform;

int Prof_Ruler_Y_To_Screen(float y);
int Prof_Ruler_Z_To_Screen(float z);
float Prof_Ruler_Screen_To_Y(int x);
float Prof_Ruler_Screen_To_Z(int y);
