// Screen sketches in world coordinates through one global view: lines with a
// pixel width and dash style, dots, wide lines, rectangles, circles,
// polygons, fill patterns, texts, arrows, an axis cross and dimension lines;
// colour shading; a few pixel operations for text fields.
#pragma once

struct World_View_Rec {
    double origin_x, origin_y; // world point at the view origin
    double angle;              // radians
    double scale_x, scale_y;   // pixels per world unit; negative mirrors
    int line_width;            // pixels; 0 draws no outlines
    int line_style;            // dash style of the windowing library, 0 solid
};
extern World_View_Rec World_View;

void World_Set_View(double origin_x, double origin_y, double angle, double scale_x, double scale_y);
double World_Get_Scale_X(void);
double World_Get_Scale_Y(void);
// Both pointers: the full transform; only one: a length times its scale.
void World_To_View(double *x, double *y);
void View_To_World(double *x, double *y);
double World_View_Distance(double x1, double y1, double x2, double y2);

void World_Set_Line_Width(int pixels);
void World_Set_Line_Style(int style);
int World_Get_Line_Style(void);
void World_Fill_Pattern_Dots(void);
void World_Fill_Pattern_Scales(void);
void World_Fill_Pattern_Lines(void);

void World_Line(double x1, double y1, double x2, double y2);
void World_Dot(double x, double y);
void World_Wide_Line(double x1, double y1, double x2, double y2, double width, const int *pattern);
void World_Rect(double x1, double y1, double x2, double y2);
void World_Rect_Centred(double cx, double cy, double w, double h);
void World_Fill_Rect(double x1, double y1, double x2, double y2);
void World_Fill_Rect_Centred(double cx, double cy, double w, double h);
void World_Erase_Rect(double x1, double y1, double x2, double y2);
void World_Circle(double cx, double cy, double r);
void World_Fill_Circle(double cx, double cy, double r);
void World_Polygon(int n, const double *x, const double *y);
void World_Fill_Polygon(int n, const double *x, const double *y);

void World_Text(double x, double y, const char *text, int font);
void World_Text_Bold_If(double x, double y, const char *text, int font, int bold);
void World_Text_Bold(double x, double y, const char *text, int font);
void World_Text_Right(double x, double y, const char *text, int font);
void World_Text_Aligned(double x, double y, const char *text, int font, int vertical, int horizontal);

void World_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width,
                 int filled);
void World_Axis_Cross(double ox, double oy, const char *x_label, const char *y_label, double lx, double ly,
                      double angle, double scale);
void World_Dimension(int mode, double x1, double y1, double x2, double y2, const char *text,
                     const char *second_text, double extension_length);
void World_Dimension_Value(int mode, double x1, double y1, double x2, double y2, double extension_length);
// The label of a dimension of length d: 1 with the texts (at least 16 bytes
// each), 0 below 0.01 (nothing is drawn).
int World_Dimension_Label(double d, char *first, char *second);

void Color_Shade_Rgb(int *r, int *g, int *b, double percent);
int Color_Shade(int colour, double percent);

int Screen_Text_Width(const char *text, int font);
void Screen_Fill_Field(int x, int y, double characters, int colour);
void Screen_Erase_Field(int x, int y, double characters);
void Screen_Text(int x, int y, const char *text, int font, int colour);
void Screen_Text_State(int x, int y, const char *text, int font, int state);
