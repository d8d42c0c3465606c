// Arrows, section lines and symbols of sketches, each drawn as one graphic
// element. Sizes are paper centimetres unless said otherwise; angles are
// radians unless the name of the argument says degrees.
#pragma once

// An element whose opening and closing records are written in place, with
// the state kept in this local save slot, so that an enclosing element keeps
// its own slot intact. It saves and restores what Plot_Begin_Element does.
struct Plot_Element_In_Place {
    double text_angle, rotation;
    int pen, filling, line_type, font;
    Plot_Element_In_Place();
    void close();
};

void Plot_Draw_Axis_Cross(double x, double y, const char *text1, const char *text2, double length,
                          double angle);
void Plot_Draw_Arrow_With_Base(double x, double y, double length, double angle, const char *text);
// Force arrows: the tip is the point, the shaft runs over the length c
// (drawing units) upwards or to the right, the label lies beyond the tail.
void Plot_Draw_Arrow_Vertical(double x, double y, double c, const char *label);
void Plot_Draw_Arrow_Horizontal(double x, double y, double c, const char *label);
// Where such an arrow writes its label (for a horizontal arrow centred on the
// point and hanging below it, for a vertical one centred on it), and the text
// height of the label in cm.
void Plot_Get_Arrow_Label_Point(double x, double y, double c, int vertical, double *lx, double *ly);
constexpr double PLOT_ARROW_LABEL_HEIGHT = 0.22;
// Free arrows; lengths in drawing units; style 0 open, 1 outlined, 2 filled head.
void Plot_Draw_Arrow_At(double x, double y, double angle, double length, double head_length,
                        double head_width, int style);
void Plot_Draw_Arrow_At_Labelled(double x, double y, double angle, double length, double head_length,
                                 double head_width, int style, double text_height, const char *label_format,
                                 ...) __attribute__((format(printf, 9, 10)));
void Plot_Draw_Arrow_Between(double x1, double y1, double x2, double y2, double head_length,
                             double head_width, int style);
void Plot_Draw_Arc_Arrow(double cx, double cy, double radius, double start, double end, double head_length,
                         double head_width, int style, double text_height, const char *label_format, ...)
    __attribute__((format(printf, 10, 11)));
void Plot_Draw_Double_Arrow_Texts(double x1, double y1, double x2, double y2, const char *text1,
                                  const char *text2);
// Cut line with legs of length d (paper) and the names; a null label means
// neither leg, mark nor name at that end.
void Plot_Draw_Section_Cut_Line(double x1, double y1, double x2, double y2, double d, const char *label1,
                                const char *label2);
void Plot_Draw_Triangle_Mark_Line(double x, double y, double line_length, const char *text1,
                                  const char *text2, int filling, double size);
void Plot_Draw_Triangle_Mark(double x, double y, const char *text, int filled, double size);
void Plot_Draw_Triangle_Mark_Bars(double x, double y, const char *text, double size);
void Plot_Draw_Triangle_Bar_Circle(double x, double y, double angle_deg, int filling, int circle, int bar,
                                   double size);
void Plot_Draw_Hatched_Base(double x, double y, double angle_deg, double size);
void Plot_Draw_Text_Bold(double x, double y, const char *text);
