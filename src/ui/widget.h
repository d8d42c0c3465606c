// The dialog widget kit: the state every widget call works on (the form area
// it adds to, font, colours, the rectangle of the last input widget), the
// width of texts with label markup, a row grid with colours by row, and the
// drawing of world coordinates into the current form area as form items.
#pragma once

// The kit's current state; one instance for the whole run.
struct Widget_Kit_Rec {
    int area;                 // form area that every kit call adds to; negative: none
    int font;                 // font code, possibly with the label style bits 0x70000
    int text_colour;          // enabled texts and lines
    int fill_colour;          // filled rectangles and frames
    int hover_handle;         // escape area of the page being built
    int offset_x, offset_y;   // position of the current area on its sheet
    int *origin_x, *origin_y; // the running dialog's displacement words
    int tooltip_count;        // fill level of the tooltip table
    int text_button_count;    // fill level of the text-button table
    int last_x0, last_x1;     // rectangle of the last input widget
    int last_y0, last_y1;
    int last_enabled;
};
extern Widget_Kit_Rec widget_kit;

// The colour of disabled texts, RGB (198, 195, 198).
int Widget_Disabled_Color(void);
// Static enable words of the kit: always 1 (editable), always 0 (read-only).
int *Widget_Enabled_Word(void);
int *Widget_Read_Only_Word(void);
// The style bits of label fonts.
enum { WIDGET_STYLE_BITS = 0x70000, WIDGET_BOLD = 0x10000 };

void Widget_Begin_Area(int area);
int Widget_Get_Area(void);
void Widget_Set_Font(int code);
int Widget_Get_Font(void);
void Widget_Set_Text_Color(int colour);
int Widget_Get_Text_Color(void);
void Widget_Set_Fill_Color(int colour);
int Widget_Get_Fill_Color(void);
// Sets the rectangle (x0..x1, y0..y1) and enable state of the last input widget.
void Widget_Set_Last_Rect(int x0, int x1, int y0, int y1, int enabled);

// Width in pixels of a text with label markup in the font selected now.
int Widget_Markup_Width(const char *text);
// The kit width of a text in a font code: markup width + 3 (when positive),
// + 2 when the code carries a style bit.
int Widget_Text_Width(const char *text, int font);

// Row grid: y of a row = row * step + base, truncated.
void Widget_Reset_Row_Grid(void);
void Widget_Set_Row_Base(double base);
void Widget_Set_Row_Step(double step);
int Widget_Row_Y(int row);
void Widget_Init_Row_Colors(void);
void Widget_Set_Row_Color_A(int k, int colour);
void Widget_Set_Row_Color_B(int k, int colour);
int Widget_Row_Color_A(int y);
int Widget_Row_Color_B(int y);

// World coordinates in the current form area: pixel = rotate(world * scale - origin).
void Widget_Set_Transform(double origin_x, double origin_y, double angle, double scale);
double Widget_Get_Scale(void);
void Widget_Get_Transform(double *origin_x, double *origin_y, double *angle, double *scale);
void Widget_World_To_Pixel(double *x, double *y);
void Widget_Pixel_To_World(double *x, double *y);
double Widget_Pixel_Distance(double x1, double y1, double x2, double y2);
// While 0, world lines, circles, arcs and polygons add nothing.
void Widget_Set_Lines_Enabled(int on);
int Widget_Get_Lines_Enabled(void);
void Widget_Add_World_Line(double x1, double y1, double x2, double y2);
void Widget_Add_Rect_Frame(double x1, double y1, double x2, double y2);
void Widget_Add_Filled_Rect(double x1, double y1, double x2, double y2);
void Widget_Add_World_Circle(double cx, double cy, double r);
void Widget_Add_World_Arc(double cx, double cy, double r, double a0, double a1);
void Widget_Add_World_Polygon(int n, const double *x, const double *y);
void Widget_Add_World_Disc(double cx, double cy, double r);
void Widget_Add_World_Filled_Polygon(int n, const double *x, const double *y);
// Mode 1: x1, x2 are pixels; 0: y1, y2 are pixels; 3: all four; else world.
void Widget_Add_World_Dimension(int mode, double x1, double y1, double x2, double y2, double h);
void Widget_Draw_Polygon_Callback(int x0, int y0, int x1, int y1);
// Rounds half away from zero (pixels: beyond 1e9 saturated, no number 0).
int Widget_Round(double v);
