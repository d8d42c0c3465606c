// Arrows, section lines and symbols.
#include "mtools/moliarrow.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "mtools/mavo.h"
#include "mtools/mgeom.h"
#include "mtools/moliplot.h"

// The opening records go out before the state is copied, and the copy must be taken before the
// caller changes pen, filling or angles. There is no destructor, so each path that builds one of
// these has to reach close() itself.
Plot_Element_In_Place::Plot_Element_In_Place()
{
    Plot_Window_State &w = plot_window;
    Util_Fprintf(w.plot_doc_stream, " 30\n");
    if (plot_extended_mode) Util_Fprintf(w.plot_doc_stream, " 52\n");
    pen = w.pv_pen, filling = w.pv_filling, line_type = w.pv_line_type, font = w.pv_font;
    text_angle = w.text_angle, rotation = w.rotation;
}

// Writes the closing records in the same order as the opening ones, then puts the saved values
// back into plot_window. The restore is plain assignment and writes no record of its own.
void Plot_Element_In_Place::close()
{
    Plot_Window_State &w = plot_window;
    Util_Fprintf(w.plot_doc_stream, " 31\n");
    if (plot_extended_mode) Util_Fprintf(w.plot_doc_stream, " 53\n");
    // Pen, filling, line type and font go back only while dizavoru_file is set; the two angles
    // below go back in either case.
    if (dizavoru_file) {
        w.pv_pen = pen, w.pv_filling = filling, w.pv_line_type = line_type, w.pv_font = font;
    }
    w.text_angle = text_angle, w.rotation = rotation;
}

namespace {

const double pi = 3.141592653589793;
const double two_pi = 6.283185307179586;

// Turns a null text into an empty one, so that callers can use strlen, look at the first character
// or print with "%s" without a test of their own.
const char *or_empty(const char *text) { return text ? text : ""; }

void write_solid(void) { Util_Fprintf(plot_window.plot_doc_stream, " 38 %d %s %d\n", 0, " ", 0); }

// Takes indices into the point arrays: callers build all points of a symbol, map them in one go
// and then join them by number.
void line(const double *xs, const double *ys, int i, int j) { Plot_Draw_Line(xs[i], ys[i], xs[j], ys[j]); }

// Uses the three consecutive points from first on, so the arrays must reach to first + 2. It draws
// nothing while fillings are switched off.
void fill_triangle_of(const double *xs, const double *ys, int first)
{
    if (plot_fillings_on) Plot_Fill_Triangle(xs + first, ys + first);
}

// Arrow of Plot_Draw_Arrow_At in points already mapped: tip 0, head corners
// 1 and 2, tail 3, head foot 4.
void draw_arrow_parts(const double *xs, const double *ys, int style)
{
    // Style 0 runs the shaft right to the tip, while 1 and 2 start it at the head foot (point 4)
    // so that it does not cross the head. Any other style draws nothing. The filling set for style
    // 2 is left changed here; the caller's element has to restore it.
    switch (style) {
    case 0:
        line(xs, ys, 0, 3);
        line(xs, ys, 0, 1);
        line(xs, ys, 0, 2);
        break;
    case 1:
        line(xs, ys, 4, 3);
        Plot_Draw_Polyline(3, xs, ys);
        break;
    case 2:
        Plot_Set_Filling(55);
        line(xs, ys, 4, 3);
        fill_triangle_of(xs, ys, 0);
        break;
    default:
        break;
    }
}

// Local arrow points (tip at the origin, pointing along +x), then the label
// point behind the tail; mapped by the angle and moved to (x, y).
void arrow_points(double x, double y, double angle, double L, double hl, double hw, double *xs, double *ys)
{
    // With L = 10, hl = 2 and hw = 1 the tip is (0, 0), the head corners (-2, -0.5) and (-2, 0.5),
    // the tail (-10, 0), the head foot (-2, 0) and the label point (-11, 0), one head width behind
    // the tail. The order is the one draw_arrow_parts indexes, and both output arrays need room
    // for six values.
    const double lx[6] = {0.0, -hl, -hl, -L, -hl, -L - hw};
    const double ly[6] = {0.0, -hw / 2.0, hw / 2.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < 6; i++) xs[i] = lx[i], ys[i] = ly[i];
    Geom2d_Transform_Points_Inverse(xs, ys, 6, x, y, angle, 1.0);
}

void draw_labelled_arrow(double x, double y, double angle, double L, double hl, double hw, int style,
                         double text_height, const char *label)
{
    if (angle < 0.0) { // whole turns up to the first angle that is no longer negative
        // fmod keeps the sign, so one added turn is enough afterwards: -7.0 becomes about -0.717
        // and then 5.566, which the sector tests below can place.
        angle = std::fmod(angle, two_pi);
        if (angle < 0.0) angle += two_pi;
    }
    Plot_Begin_Element();
    double xs[6], ys[6];
    arrow_points(x, y, angle, L, hl, hw, xs, ys);
    draw_arrow_parts(xs, ys, style);
    Util_Fprintf(plot_window.plot_doc_stream, " 13 %lf\n", text_height);
    Util_Fprintf(plot_window.plot_doc_stream, " 8 %d\n", 6);
    // Keeps the label from taking over the angle of an earlier text; Plot_End_Element brings the
    // old angle back.
    plot_window.text_angle = 0.0;
    int v, h;
    // Picks the label's alignment by the quarter turn the arrow points into, the quarters being
    // centred on the axes. Each test relies on the earlier ones having failed: pi / 2 = 1.571 is
    // not below 0.785 but is below 2.356, so it gets v = 2, h = 4. The quarter around angle 0 is
    // split between the first and the last branch, which therefore must agree.
    if (angle < pi / 4.0)
        v = 4, h = 1;
    else if (angle < 3.0 * pi / 4.0)
        v = 2, h = 4;
    else if (angle < 5.0 * pi / 4.0)
        v = 4, h = 3;
    else if (angle < 7.0 * pi / 4.0)
        v = 0, h = 4;
    else
        v = 4, h = 1;
    Plot_Printf_Rotated(xs[5], ys[5], v, h, "%s", label);
    Plot_End_Element();
}

// Force arrow; vertical: shaft along y, else along x.
void draw_force_arrow(double x, double y, double c, const char *label, bool vertical)
{
    Plot_Element_In_Place element;
    double lx, ly;
    // The label point has to be asked for before c is turned round below, because
    // Plot_Get_Arrow_Label_Point does the same turn on its own copy. With the lines swapped, c
    // would be turned twice and the label would land on the wrong side of the point.
    Plot_Get_Arrow_Label_Point(x, y, c, vertical, &lx, &ly);
    if (plot_window.y_sense == 2) c = -c;
    // The head length keeps the sign of c, so head and shaft change sides together. For a vertical
    // arrow at (0, 0) with c = 10 after the turn, l is 1.5, the head corners are (0.75, 1.5) and
    // (-0.75, 1.5), and the shaft runs from (0, 1.5) to (0, 10).
    double l = 0.15 * c;
    double xs[5], ys[5];
    if (vertical) {
        const double px[5] = {x, x + 0.5 * l, x - 0.5 * l, x, x};
        const double py[5] = {y, y + l, y + l, y + c, y + l};
        for (int i = 0; i < 5; i++) xs[i] = px[i], ys[i] = py[i];
    } else {
        const double px[5] = {x, x + l, x + l, x + c, x + l};
        const double py[5] = {y, y + 0.5 * l, y - 0.5 * l, y, y};
        for (int i = 0; i < 5; i++) xs[i] = px[i], ys[i] = py[i];
    }
    Util_Fprintf(plot_window.plot_doc_stream, " 4 %d\n", 2);
    write_solid();
    Plot_Set_Filling(55);
    line(xs, ys, 4, 3);
    fill_triangle_of(xs, ys, 0);
    Util_Fprintf(plot_window.plot_doc_stream, " 13 %lf\n", PLOT_ARROW_LABEL_HEIGHT);
    Util_Fprintf(plot_window.plot_doc_stream, " 8 %d\n", 6);
    // The label is written as text, never used as a format.
    if (vertical)
        Plot_Printf_Rotated(lx, ly, 4, 4, "%s", or_empty(label));
    else
        Plot_Printf_Rotated(lx, ly, 2, 4, "%s", or_empty(label));
    element.close();
}

// The triangle of the triangle marks: apex on the point, base above it.
void mark_triangle(double x, double y, double X, double Y, double *xs, double *ys)
{
    const Plot_Window_State &w = plot_window;
    xs[0] = x, ys[0] = y;
    // The factors are paper sizes, and dividing by the scale of each axis turns them into drawing
    // units. With X = 2 and scale_x = 10 the half width is 0.16 * 2 / 10 = 0.032. X and Y carry
    // the sign of the axis sense.
    xs[1] = x + 0.16 * X / w.scale_x, ys[1] = y + 0.22 * Y / w.scale_y;
    xs[2] = x - 0.16 * X / w.scale_x, ys[2] = y + 0.22 * Y / w.scale_y;
}

// Gives a size the sign of an axis direction, so that the symbols built from it keep their
// orientation on paper when an axis is reversed.
double signed_size(double t, bool positive) { return positive ? t : -t; }

} // namespace

void Plot_Draw_Axis_Cross(double x, double y, const char *text1, const char *text2, double length,
                          double angle)
{
    FILE *s = plot_window.plot_doc_stream;
    Plot_Begin_Element();
    Util_Fprintf(s, " 4 %d\n", 4);
    write_solid();
    Plot_Set_Filling(55);
    // The text height follows the arm length but does not fall below 0.1875, the value reached at
    // length 0.75.
    Util_Fprintf(s, " 13 %lf\n", std::fmax(0.25 * length, 0.1875));
    Util_Fprintf(s, " 8 %d\n", 6);
    double g = length / plot_window.scale_max, h = 0.2 * g;
    // Row k holds arm k: points 0 and 1 are the shaft, 2 to 4 the head, 5 the text centre. With
    // length 2 and scale_max 10, g is 0.2 and h 0.04, so the head covers 0.16 to 0.2 and the shaft
    // ends at 0.18, inside the head and short of its tip.
    double ax[2][6] = {{0.0, g - 0.5 * h, g, g - h, g - h, g}, {0.0, 0.0, 0.0, -0.5 * h, 0.5 * h, -1.5 * h}};
    double ay[2][6] = {{0.0, 0.0, 0.0, 0.5 * h, -0.5 * h, -1.5 * h}, {0.0, g - 0.5 * h, g, g - h, g - h, g}};
    const char *texts[2] = {or_empty(text1), or_empty(text2)};
    for (int k = 0; k < 2; k++) {
        Geom2d_Transform_Points_Inverse(ax[k], ay[k], 6, x, y, angle, 1.0);
        line(ax[k], ay[k], 0, 1);
        fill_triangle_of(ax[k], ay[k], 2);
        Plot_Draw_Text_Centred(ax[k][5], ay[k][5], texts[k]);
    }
    Plot_End_Element();
}

void Plot_Draw_Arrow_With_Base(double x, double y, double length, double angle, const char *text)
{
    const Plot_Window_State &w = plot_window;
    Plot_Begin_Element();
    Util_Fprintf(w.plot_doc_stream, " 4 %d\n", 4);
    write_solid();
    Plot_Set_Filling(55);
    Util_Fprintf(w.plot_doc_stream, " 13 %lf\n", 0.25 * length);
    Util_Fprintf(w.plot_doc_stream, " 8 %d\n", 6);
    double l = 0.2 * length / w.scale_x, wd = 0.2 * length / w.scale_y;
    double m;
    // Converts the paper length with the scale of the axis the arrow lies on, and with scale_max
    // for slanting ones. Length 2 with scale_x 10 and scale_y 20 gives 0.2 at angle 0 but 0.1 at
    // pi / 2. The upright angles are compared after rounding to four decimals, so computed values
    // close to them count too.
    if (angle == 0.0 || angle == pi)
        m = length / w.scale_x;
    else if (Util_Round_Decimals(std::fabs(angle - pi / 2.0), 4) == 0.0 ||
             Util_Round_Decimals(std::fabs(angle - 3.0 * pi / 2.0), 4) == 0.0)
        m = length / w.scale_y;
    else
        m = length / w.scale_max;
    double xs[6] = {0.0, m - 0.5 * l, m, m - l, m - l, m + l};
    double ys[6] = {0.0, 0.0, 0.0, 0.5 * wd, -0.5 * wd, 0.0};
    Geom2d_Transform_Points_Inverse(xs, ys, 6, x, y, angle, 1.0);
    line(xs, ys, 0, 1);
    fill_triangle_of(xs, ys, 2);
    Plot_Draw_Text_Centred_Rotated(xs[5], ys[5], or_empty(text));
    // The base is a short stroke of length l centred on the starting point; the extra quarter turn
    // sets it across the shaft.
    double bx[2] = {-0.5 * l, 0.5 * l}, by[2] = {0.0, 0.0};
    Geom2d_Transform_Points_Inverse(bx, by, 2, x, y, angle + pi / 2.0, 1.0);
    line(bx, by, 0, 1);
    Plot_End_Element();
}

void Plot_Draw_Arrow_Vertical(double x, double y, double c, const char *label)
{
    draw_force_arrow(x, y, c, label, true);
}

// Shared with draw_force_arrow, so a caller that asks for the point gets the very place where the
// label is written. For c = 10 the offset is 10 + 2.25 = 12.25 from the tip. Either output pointer
// may be null.
void Plot_Get_Arrow_Label_Point(double x, double y, double c, int vertical, double *lx, double *ly)
{
    if (plot_window.y_sense == 2) c = -c;
    // Beyond the tail by one and a half of the head's length (0.15 c).
    const double beyond = c + 1.5 * 0.15 * c;
    if (lx) *lx = vertical ? x : x + beyond;
    if (ly) *ly = vertical ? y + beyond : y;
}

void Plot_Draw_Arrow_Horizontal(double x, double y, double c, const char *label)
{
    draw_force_arrow(x, y, c, label, false);
}

void Plot_Draw_Arrow_At(double x, double y, double angle, double length, double head_length,
                        double head_width, int style)
{
    Plot_Begin_Element();
    double xs[6], ys[6];
    arrow_points(x, y, angle, length, head_length, head_width, xs, ys);
    draw_arrow_parts(xs, ys, style);
    Plot_End_Element();
}

void Plot_Draw_Arrow_At_Labelled(double x, double y, double angle, double length, double head_length,
                                 double head_width, int style, double text_height, const char *label_format,
                                 ...)
{
    char label[256] = "";
    va_list args;
    va_start(args, label_format);
    // A label longer than 255 characters is cut off, and a null format leaves it empty. The text
    // is finished here and later printed through "%s", so percent signs in it do no harm.
    if (label_format) vsnprintf(label, sizeof label, label_format, args);
    va_end(args);
    draw_labelled_arrow(x, y, angle, length, head_length, head_width, style, text_height, label);
}

void Plot_Draw_Arrow_Between(double x1, double y1, double x2, double y2, double head_length,
                             double head_width, int style)
{
    double a = std::atan2(y2 - y1, x2 - x1);
    double L = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    // The half turn makes the arrow point at the first point, with its tail on the second. From
    // (0, 0) to (3, 4) the length is 5, the direction 0.927 + pi, and the tail lands on (3, 4).
    // Coinciding points give length 0, which still leaves a head at angle pi.
    Plot_Draw_Arrow_At(x1, y1, a + pi, L, head_length, head_width, style);
}

void Plot_Draw_Arc_Arrow(double cx, double cy, double radius, double start, double end, double head_length,
                         double head_width, int style, double text_height, const char *label_format, ...)
{
    char label[256] = "";
    va_list args;
    va_start(args, label_format);
    if (label_format) vsnprintf(label, sizeof label, label_format, args);
    va_end(args);
    // The labelled arrow below opens an element of its own through Plot_Begin_Element, so this
    // enclosing one has to keep its state in a local slot.
    Plot_Element_In_Place element;
    Plot_Draw_Arc(cx, cy, 2.0 * std::fabs(radius), start * 180.0 / pi, (end - start) * 180.0 / pi);
    double ex = cx + radius * std::cos(end), ey = cy + radius * std::sin(end);
    double b = end + pi / 2.0;
    // The arrow is as long as its head, and its tip is moved on by that length along the tangent,
    // so its tail sits on the end of the arc. With centre (0, 0), radius 10, end pi / 2 and head
    // length 1, the arc ends at (0, 10) and the tip is at (-1, 10).
    draw_labelled_arrow(ex + head_length * std::cos(b), ey + head_length * std::sin(b), b, head_length,
                        head_length, head_width, style, text_height, label);
    element.close();
}

void Plot_Draw_Double_Arrow_Texts(double x1, double y1, double x2, double y2, const char *text1,
                                  const char *text2)
{
    Plot_Window_State &w = plot_window;
    text1 = or_empty(text1);
    text2 = or_empty(text2);
    double d = 0.35 / w.scale_max;
    Plot_Element_In_Place element;
    Util_Fprintf(w.plot_doc_stream, " 6 %lf\n", 0.017);
    double a = Geom2d_Get_Line_Angle(x1, y1, x2, y2);
    double c = std::cos(a), s = std::sin(a);
    // Without text1, text2 stands in the line itself and needs a gap; g is half of it and grows
    // with the text. Eight characters give 8 * 0.25 / 4 = 0.5 cm to each side. With text1 present
    // g is 0 and the two halves meet in the middle.
    double g = text1[0] == '\0' ? (double)strlen(text2) * 0.25 / (4.0 * w.scale_max) : 0.0;
    double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    Plot_Draw_Line(x1, y1, mx - g * c, my - g * s);
    Plot_Draw_Line(mx + g * c, my + g * s, x2, y2);
    const double t = pi / 10.0;
    Plot_Draw_Line(x1 + d * std::cos(a + t), y1 + d * std::sin(a + t), x1, y1);
    Plot_Draw_Line(x1 + d * std::cos(a - t), y1 + d * std::sin(a - t), x1, y1);
    Plot_Draw_Line(x2 - d * std::cos(a + t), y2 - d * std::sin(a + t), x2, y2);
    Plot_Draw_Line(x2 - d * std::cos(a - t), y2 - d * std::sin(a - t), x2, y2);
    w.text_angle = Plot_Reduce_Angle(a * w.mirror_sign);
    Util_Fprintf(w.plot_doc_stream, " 13 %lf\n", 0.25);
    // The texts go 0.2 cm to either side of the line, along its normal; text2 moves into the gap
    // when text1 is empty.
    double o = 0.2 / w.scale_y;
    Plot_Draw_Text_Centred_Rotated(mx - o * s, my + o * c, text1);
    if (text1[0] != '\0')
        Plot_Draw_Text_Centred_Rotated(mx + o * s, my - o * c, text2);
    else
        Plot_Draw_Text_Centred_Rotated(mx, my, text2);
    element.close();
}

void Plot_Draw_Section_Cut_Line(double x1, double y1, double x2, double y2, double d, const char *label1,
                                const char *label2)
{
    const Plot_Window_State &w = plot_window;
    FILE *st = plot_window.plot_doc_stream;
    Plot_Begin_Element();
    Util_Fprintf(st, " 6 %lf\n", 0.025);
    Util_Fprintf(st, " 38 %d %s %d\n", 4, "0.2 0.07 0.008 0.07", 0);
    double a = Geom2d_Get_Line_Angle(x1, y1, x2, y2);
    double s = std::sin(a), c = std::cos(a);
    // The legs stand at right angles to the line and are 2d long on paper, each component divided
    // by its own axis scale. For a line along +x with d = 0.5 and scale_y = 10 the leg ends at y1
    // + 0.1. A negative d puts both legs on the other side.
    double q1x = x1 - 2.0 * d * s / w.scale_x, q1y = y1 + 2.0 * d * c / w.scale_y;
    double q2x = x2 - 2.0 * d * s / w.scale_x, q2y = y2 + 2.0 * d * c / w.scale_y;
    if (label1) Plot_Draw_Line(q1x, q1y, x1, y1);
    Plot_Draw_Line(x1, y1, x2, y2);
    if (label2) Plot_Draw_Line(x2, y2, q2x, q2y);

    double r = 0.26 / w.scale_max;
    // The sign follows the side of the legs, so that each triangle has its apex on the leg's end
    // and its base turned back towards the cut line.
    if (d > 0.0) r = -r;
    Plot_Set_Filling(64);
    // Ends the line pattern set above, which would otherwise carry on into what is drawn next.
    write_solid();
    if (plot_fillings_on) {
        if (label1) {
            double xs[3] = {q1x, q1x + r * std::cos(a + 2.0 * pi / 3.0), q1x + r * std::cos(a + pi / 3.0)};
            double ys[3] = {q1y, q1y + r * std::sin(a + 2.0 * pi / 3.0), q1y + r * std::sin(a + pi / 3.0)};
            Plot_Fill_Triangle(xs, ys);
        }
        if (label2) {
            double xs[3] = {q2x, q2x - r * std::cos(a - pi / 3.0), q2x - r * std::cos(a - 2.0 * pi / 3.0)};
            double ys[3] = {q2y, q2y - r * std::sin(a - pi / 3.0), q2y - r * std::sin(a - 2.0 * pi / 3.0)};
            Plot_Fill_Triangle(xs, ys);
        }
    }
    Util_Fprintf(st, " 13 %lf\n", 0.25);
    Util_Fprintf(st, " 8 %d\n", 6);
    const char *labels[2] = {label1, label2};
    const double qx[2] = {q1x, q2x}, qy[2] = {q1y, q2y};
    for (int k = 0; k < 2; k++) {
        // An empty label leaves out only the name here; its leg and triangle are drawn all the
        // same, unlike with a null label.
        if (!labels[k] || labels[k][0] == '\0') continue;
        // Longer names are pushed further out beyond the leg: one character gives 1.5 * 0.25 /
        // 2.7, about 0.14 cm. The sign of d keeps the name on the side of the legs.
        double wl = ((double)strlen(labels[k]) + 0.5) * 0.25 / (2.7 * w.scale_x);
        if (d < 0.0) wl = -wl;
        Plot_Draw_Text_Centred_Rotated(qx[k] - wl * s, qy[k] + wl * c, labels[k]);
    }
    Plot_End_Element();
}

void Plot_Draw_Triangle_Mark_Line(double x, double y, double line_length, const char *text1,
                                  const char *text2, int filling, double size)
{
    Plot_Window_State &w = plot_window;
    FILE *st = w.plot_doc_stream;
    double X = signed_size(size, w.x_sense == 1), Y = signed_size(size, w.y_sense == 0);
    Plot_Element_In_Place element;
    double xs[3], ys[3];
    mark_triangle(x, y, X, Y, xs, ys);
    Util_Fprintf(st, " 6 %lf\n", 0.035 * size);
    Plot_Set_Filling(filling);
    Plot_Draw_Polyline(3, xs, ys);
    fill_triangle_of(xs, ys, 0);
    // The line starts just outside the apex's left side, 0.17 against the triangle's half width of
    // 0.16. Its length is multiplied by size as well: line_length 3 with size 2 gives 6 cm on
    // paper.
    Plot_Draw_Line(x - 0.17 * X / w.scale_x, y, x + line_length * X / w.scale_x, y);
    Util_Fprintf(st, " 13 %lf\n", 0.24 * size);
    w.text_angle = 0.0;
    Plot_Draw_Text_At_Rotated(x - 0.14 * X / w.scale_x, y + 0.33 * Y / w.scale_y, or_empty(text1));
    Util_Fprintf(st, " 13 %lf\n", 0.2 * size);
    Util_Fprintf(st, " 8 %d\n", 0);
    Util_Fprintf(st, " 6 %lf\n", 0.02 * size);
    Util_Fprintf(st, " 16 %lf\n", 0.05 * size / w.scale_x);
    Plot_Draw_Text_At_Rotated(x + 0.25 * X / w.scale_x, y + 0.1 * Y / w.scale_y, or_empty(text2));
    element.close();
}

void Plot_Draw_Triangle_Mark(double x, double y, const char *text, int filled, double size)
{
    Plot_Window_State &w = plot_window;
    double X = signed_size(size, w.x_sense == 1), Y = signed_size(size, w.y_sense == 0);
    Plot_Element_In_Place element;
    double xs[3], ys[3];
    mark_triangle(x, y, X, Y, xs, ys);
    Plot_Set_Filling(filled ? 64 : 0);
    fill_triangle_of(xs, ys, 0);
    // Drawn after the filling, so that the outline lies on top of it.
    Plot_Draw_Polyline(3, xs, ys);
    Util_Fprintf(w.plot_doc_stream, " 13 %lf\n", 0.24 * size);
    w.text_angle = 0.0;
    Plot_Draw_Text_At_Rotated(x - 0.14 * X / w.scale_x, y + 0.33 * Y / w.scale_y, or_empty(text));
    element.close();
}

void Plot_Draw_Triangle_Mark_Bars(double x, double y, const char *text, double size)
{
    const Plot_Window_State &w = plot_window;
    double X = signed_size(size, w.x_sense == 1), Y = signed_size(size, w.y_sense == 0);
    Plot_Element_In_Place element;
    // The mark opens its own element inside this one; both use local save slots, so neither
    // overwrites the other's state. The two bars then go on the far side of the apex, the outer
    // one shorter.
    Plot_Draw_Triangle_Mark(x, y, text, 1, size);
    Plot_Draw_Line(x - 0.16 * X / w.scale_x, y - 0.08 * Y / w.scale_y, x + 0.16 * X / w.scale_x,
                   y - 0.08 * Y / w.scale_y);
    Plot_Draw_Line(x - 0.1 * X / w.scale_x, y - 0.16 * Y / w.scale_y, x + 0.1 * X / w.scale_x,
                   y - 0.16 * Y / w.scale_y);
    element.close();
}

void Plot_Draw_Triangle_Bar_Circle(double x, double y, double angle_deg, int filling, int circle, int bar,
                                   double size)
{
    const Plot_Window_State &w = plot_window;
    double fx = w.x_sense == 1 ? 1.0 : -1.0, fy = w.y_sense == 0 ? 1.0 : -1.0;
    double m = 0.08 * size * fx / w.scale_x, r = -0.15 * size * fy / w.scale_y;
    double q = 0.04 * size / w.scale_y;
    double xs[5] = {0.0, m, -m, m, -m}, ys[5] = {0.0, r, r, r - q, r - q};
    // Degrees are converted and negated, so a positive angle turns the symbol the opposite way to
    // the radian angles of the arrows. Points 0 to 2 are the triangle with its apex on (x, y), 3
    // and 4 the ends of the bar.
    Geom2d_Transform_Points_Inverse(xs, ys, 5, x, y, -angle_deg * pi / 180.0, 1.0);
    Plot_Element_In_Place element;
    Plot_Set_Filling(filling);
    fill_triangle_of(xs, ys, 0);
    Util_Fprintf(w.plot_doc_stream, " 6 %lf\n", 0.015 * size);
    Plot_Draw_Polyline(3, xs, ys);
    if (bar) line(xs, ys, 3, 4);
    // Comes last so that the circle covers the apex and the lines that meet there.
    if (circle) {
        double d = 0.065 * size / w.scale_x;
        Util_Fprintf(w.plot_doc_stream, " 20  0\n");
        Plot_Draw_Arc(x, y, d, 0.0, 360.0);
        Plot_Fill_Circle(x, y, d);
    }
    element.close();
}

void Plot_Draw_Hatched_Base(double x, double y, double angle_deg, double size)
{
    const Plot_Window_State &w = plot_window;
    double h = 0.15 * size / w.scale_x, m = 0.1 * size / w.scale_y;
    double xs[5] = {0.0, h, h, -h, -h}, ys[5] = {0.0, 0.0, m, m, 0.0};
    Geom2d_Transform_Points_Inverse(xs, ys, 5, x, y, -angle_deg * pi / 180.0, 1.0);
    Plot_Element_In_Place element;
    Util_Fprintf(w.plot_doc_stream, " 6 %lf\n", 0.015 * size);
    line(xs, ys, 1, 4);
    Util_Fprintf(w.plot_doc_stream, " 4 %d\n", 1);
    // One sixth of the base, taken from the points after mapping, so the hatching follows any
    // rotation without further trigonometry.
    double dx = (xs[1] - xs[4]) / 6.0, dy = (ys[1] - ys[4]) / 6.0;
    // Each stroke begins one step further along the base than it ends on the opposite side, which
    // gives the slant. Unrotated at the origin, with size and scales 1, the first runs from
    // (-0.10, 0) to (-0.15, 0.1) and the last from (0.15, 0) to (0.10, 0.1).
    for (int k = 1; k <= 6; k++)
        Plot_Draw_Line(xs[4] + k * dx, ys[4] + k * dy, xs[3] + (k - 1) * dx, ys[3] + (k - 1) * dy);
    element.close();
}

// Boldness comes from writing the text four times, at the corners of a square with 0.01 cm sides
// on paper. The group calls bracket all four copies and must stay paired inside the element.
void Plot_Draw_Text_Bold(double x, double y, const char *text)
{
    const Plot_Window_State &w = plot_window;
    text = or_empty(text);
    Plot_Begin_Element();
    Plot_DizaVoru_Open_Group();
    double ox = 0.01 / w.scale_x, oy = 0.01 / w.scale_y;
    Plot_Draw_Text_At(x, y, text);
    Plot_Draw_Text_At(x + ox, y, text);
    Plot_Draw_Text_At(x, y + oy, text);
    Plot_Draw_Text_At(x + ox, y + oy, text);
    Plot_DizaVoru_Close_Group();
    Plot_End_Element();
}
