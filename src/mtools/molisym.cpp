// Reinforcement bar, type symbols, hatched bands and callouts.
#include "mtools/molisym.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "mtools/mavo.h"
#include "mtools/mgeom.h"
#include "mtools/moliplot.h"
#include "output/einheit.h"

namespace {

// Builds composite sketch drawings out of stream records and the line, polygon and text calls of
// the plot modules. Each drawing is bracketed as one graphic element, and its pen, pattern and
// filling are chosen before the strokes that use them. Settings written straight to the document
// stream do not reach an open view file, so that file gets its own selections. Sizes given on
// paper are divided by the window scales to become drawing units. Rotated texts read their angle
// from the shared plot_window, which Plot_Draw_Rebar sets from the bar.
const double pi = 3.141592653589793;

// Ends a dash pattern left by an earlier record 38, such as the one centre_line writes.
void write_solid() { Util_Fprintf(plot_window.plot_doc_stream, " 38 %d %s %d\n", 0, " ", 0); }
void line_width(double w) { Util_Fprintf(plot_window.plot_doc_stream, " 6 %lf\n", w); }

// ---------------------------------------------------------------- bar

void bar_end(double px, double py, double a, double h)
{
    const Plot_Window_State &w = plot_window;
    double s = std::sin(a), c = std::cos(a);
    // The stroke stands square to the bar and is uneven: 6 h to the left of direction a and 4.4 h
    // to the right.
    Plot_Draw_Line(px - 6.0 * s * h / w.scale_x, py + 6.0 * c * h / w.scale_y, px + 4.4 * s * h / w.scale_x,
                   py - 4.4 * c * h / w.scale_y);
    double b = a + pi / 4.0;
    // The tick crosses the bar end at 45 degrees. For a = 0 each half reaches 0.5657 * 1.5 *
    // 0.7071 = 0.6 h in x and in y.
    double dx = std::cos(b) * 0.5656854249492381 * h / w.scale_x * 1.5;
    double dy = std::sin(b) * 0.5656854249492381 * h / w.scale_y * 1.5;
    Plot_Draw_Line(px - dx, py - dy, px + dx, py + dy);
}

} // namespace

void Plot_Draw_Rebar(double x1, double y1, double x2, double y2, double h, int grade, int diameter_index,
                     double spacing, double area, double cover, double count_value, int bar_number)
{
    static const char *const grades[3] = {"BSt 220/340", "BSt 420S", "BSt 500S"};
    static const int diameters[12] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28, 0, 0};
    double dx = x2 - x1, dy = y2 - y1;
    // Bars shorter than 5 drawing units draw nothing, not even an empty element; 3 by 4 just
    // passes. The negated test also rejects coordinates that are not numbers.
    if (!(dx * dx + dy * dy >= 25.0)) return;
    Plot_Window_State &w = plot_window;
    FILE *f = w.plot_doc_stream;
    double sx = w.scale_x, sy = w.scale_y;
    Plot_Begin_Element();
    Util_Fprintf(f, " 4 %d\n", 1);
    write_solid();
    double a = Geom2d_Get_Line_Angle(x1, y1, x2, y2);
    double s = std::sin(a), c = std::cos(a);
    // The bar line runs on by h beyond both points, past the end strokes.
    Plot_Draw_Line(x1 - c * h / sx, y1 - s * h / sy, x2 + c * h / sx, y2 + s * h / sy);
    bar_end(x1, y1, a, h);
    bar_end(x2, y2, a, h);

    // Must be set before the texts below, because the rotated writers take their angle from the
    // window.
    w.text_angle = Plot_Reduce_Angle(a * w.mirror_sign);
    Util_Fprintf(f, " 13 %lf\n", 2.1 * h);
    Util_Fprintf(f, " 8 %d\n", 6);
    double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    // Gives the point K drawing units to the left of the bar's middle, a negative K lying to the
    // right. For a bar from (0, 0) to (10, 0), K = 2 gives (5, 2).
    auto at = [&](double K, double *tx, double *ty) {
        *tx = mx - s * K;
        *ty = my + c * K;
    };
    char text[128];
    double tx, ty;
    at(1.6 * h / sy, &tx, &ty);
    snprintf(text, sizeof text, "%5.2f cm²", area);
    Plot_Draw_Text_Centred_Rotated(tx, ty, text);

    // The tables are read by index; an index outside them draws no grade
    // name and a diameter of 0 rather than reading beyond the table.
    int di = static_cast<int>(std::trunc(diameter_index + 0.0001));
    int diameter = di >= 0 && di < 12 ? diameters[di] : 0;
    const char *grade_name = grade >= 0 && grade < 3 ? grades[grade] : "";
    at(4.8 * h / sy, &tx, &ty);
    // The picture record takes paper coordinates, so the point is scaled back before the offsets
    // in h are applied. The picture starts 8.48 h left of the text's centre, and the text opens
    // with three blanks.
    Util_Fprintf(f, " 27 %.1f %.1f %%FONT%%\\%s\n", tx * sx - 8.48 * h, ty * sy + 1.3 * h, "DURCHM.OCM");
    snprintf(text, sizeof text, "   %d/%4.1f", diameter, spacing);
    Plot_Draw_Text_Centred_Rotated(tx, ty, text);

    Util_Fprintf(f, " 13 %lf\n", 1.8 * h);
    // The negative offset moves the remaining two lines to the other side of the bar, in the
    // smaller text height set just before.
    at(-1.6 * h / sy, &tx, &ty);
    snprintf(text, sizeof text, "C=%.0fcm V=%.0f", Unit_m_To_cm(cover), count_value);
    Plot_Draw_Text_Centred_Rotated(tx, ty, text);
    at(-4.0 * h / sy, &tx, &ty);
    // A bar number below 1 leaves the grade name standing alone.
    if (bar_number >= 1)
        snprintf(text, sizeof text, "%s Nr. %i", grade_name, bar_number);
    else
        snprintf(text, sizeof text, "%s", grade_name);
    Plot_Draw_Text_Centred_Rotated(tx, ty, text);
    Plot_End_Element();
}

// ---------------------------------------------------------------- symbols

namespace {

// m when the window's y runs upwards, n when it runs downwards.
int by_sense(int m, int n) { return plot_window.y_sense == 2 ? n : m; }

void filled_rect(double xa, double ya, double xb, double yb, int filling)
{
    // The filling is set even when fillings are switched off; only the polygon depends on
    // plot_fillings_on.
    Plot_Set_Filling(filling);
    if (dizavoru_file) {
        Plot_Select_Line_Type(0);
        Plot_Select_Pen(1);
        Plot_Select_Filling(0);
    }
    const double xs[4] = {xa, xb, xb, xa}, ys[4] = {ya, ya, yb, yb};
    if (plot_fillings_on) Plot_Write_Polygon(4, xs, ys);
}

// The three bands between xa and xb of the end symbols 0 and 1.
void three_bands(double xa, double xb, double y, double d)
{
    // The bands take a quarter, a half and a quarter of d: for d = 8 they run from -4 to -2, to 2
    // and to 4 about y. The outer fillings swap with the y sense, so each keeps its side on paper.
    double I = d / 2.0;
    filled_rect(xa, y - I, xb, y - I + d / 4.0, by_sense(19, 1));
    filled_rect(xa, y - I + d / 4.0, xb, y - I + 0.75 * d, 11);
    filled_rect(xa, y - I + 0.75 * d, xb, y + I, by_sense(1, 19));
}

void centre_line(double xa, double xb, double y)
{
    line_width(0.015);
    Util_Fprintf(plot_window.plot_doc_stream, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
    if (dizavoru_file) Plot_Select_Line_Type(2);
    Plot_Draw_Line(xa, y, xb, y);
}

// Hexagon with its corners r from the point, two straight above and below.
void hexagon(double x, double y, double r, int filling)
{
    // The factor is the cosine of 30 degrees: r = 10 puts the side corners 8.66 across and 5 up or
    // down.
    double a = r * 0.8660254037844386, b = r / 2.0;
    const double xs[6] = {x, x + a, x + a, x, x - a, x - a};
    const double ys[6] = {y + r, y + b, y - b, y - r, y - b, y + b};
    Plot_Set_Filling(filling);
    if (plot_fillings_on) Plot_Write_Polygon(6, xs, ys);
}

void cross(double x, double y, double half)
{
    Plot_Draw_Line(x - half, y, x + half, y);
    Plot_Draw_Line(x, y - half, x, y + half);
}

void heavy_pen()
{
    line_width(0.035);
    write_solid();
    if (dizavoru_file) {
        Plot_Select_Pen(3);
        Plot_Select_Line_Type(0);
    }
}

// Two strokes from (x, y) by the offsets, y offsets negated for a downward y.
void mark(double x, double y, double u1, double v1, double u2, double v2)
{
    // Both offsets count from (x, y), so the second stroke ends at (u2, v2) from the start and not
    // from the first stroke's end.
    double k = plot_window.y_sense == 2 ? -1.0 : 1.0;
    Plot_Draw_Line(x, y, x + u1, y + k * v1);
    Plot_Draw_Line(x + u1, y + k * v1, x + u2, y + k * v2);
}

} // namespace

void Plot_Draw_Symbol_By_Type(int, int type, double d, double x, double y, double length)
{
    double I = d / 2.0;
    Plot_Begin_Element();
    line_width(0.02);
    // The element is already open here, so every case must leave by break to reach
    // Plot_End_Element. An unknown type yields an element holding only the line width.
    switch (type) {
    case 0:
        // The plate is 4 units thick whatever d is. For d = 10 and x = 0 it spans -4 to 0, the
        // bands -9 to -4 and the centre line -19 to 6.
        filled_rect(x - 4.0, y - I - 4.0, x, y + I + 4.0, 1);
        three_bands(x - I - 4.0, x - 4.0, y, d);
        centre_line(x - I - 4.0 - d, x - 4.0 + d, y);
        break;
    case 1:
        filled_rect(x, y - I - 4.0, x + 4.0, y + I + 4.0, 1);
        three_bands(x + 4.0, x + 4.0 + I, y, d);
        // Type 1 mirrors type 0 and adds this strip, 5 units long and 0.68 d high, beyond the
        // bands.
        filled_rect(x + 4.0 + I, y - I + 0.16 * d, x + 9.0 + I, y + I - 0.16 * d, 20);
        centre_line(x + 4.0 - d, x + 4.0 + I + d, y);
        break;
    case 2:
    case 3:
        hexagon(x, y, 0.5 * d, 43);
        line_width(0.015);
        write_solid();
        // The cross reaches 0.3 d beyond the hexagon's corner radius. The inner hexagon of type 3
        // is written after it.
        cross(x, y, 0.8 * d);
        if (type == 3) hexagon(x, y, 0.25 * d, 1);
        break;
    case 4:
    case 5: {
        heavy_pen();
        // The line overshoots both ends of the length by d / 2, and the short ticks sit d / 4
        // inside its ends. With length 20 and d = 4 it runs from x - 2 to x + 22, with ticks at x
        // - 1 and x + 21.
        double xe = x + length + I;
        Plot_Draw_Line(x - I, y, xe, y);
        Plot_Draw_Line(x - I + d / 4.0, y - d / 4.0, x - I + d / 4.0, y + d / 4.0);
        Plot_Draw_Line(xe - d / 4.0, y - d / 4.0, xe - d / 4.0, y + d / 4.0);
        // The mark starts at the tick's upper end on paper, hence the sign taken from the y sense.
        if (type == 4)
            mark(xe - d / 4.0, y + by_sense(1, -1) * d / 4.0, d / 4.0, d / 4.0, d / 4.0 + 0.12 * d, 0.13 * d);
        break;
    }
    case 6:
    case 7:
        heavy_pen();
        cross(x, y, 0.6 * d);
        Plot_Set_Filling(64);
        if (dizavoru_file) Plot_Select_Filling(0);
        Plot_Fill_Circle(x, y, 0.2 * d);
        if (type == 6) mark(x, y, 0.426 * d, 0.426 * d, 0.546 * d, 0.246 * d);
        break;
    default:
        break;
    }
    Plot_End_Element();
}

// ---------------------------------------------------------------- band

void Plot_Draw_Hatched_Band(double x1, double y1, double x2, double y2, double d, int side)
{
    double a = Geom2d_Get_Line_Angle(x1, y1, x2, y2);
    double s = std::sin(a), c = std::cos(a);
    double ox = 0.0, oy = 0.0;
    switch (side) {
    case 0:
        ox = -d * s, oy = -d * c;
        break;
    case 1:
        ox = d * s, oy = d * c;
        break;
    case 2:
        ox = d * s, oy = -d * c;
        break;
    case 3:
        ox = -d * s, oy = d * c;
        break;
    default:
        break;
    }
    const double xs[4] = {x1, x2, x2 + ox, x1 + ox}, ys[4] = {y1, y2, y2 + oy, y1 + oy};
    Plot_Begin_Element();
    line_width(0.0);
    Util_Fprintf(plot_window.plot_doc_stream, " 38 %d %s %d\n", 2, "0.01 0.55", 0);
    Plot_Set_Filling(45);
    double L = std::hypot(x2 - x1, y2 - y1), step = 1.41 * std::fabs(d);
    // A zero step would keep the loop below from ever reaching L, and a zero L cannot be divided
    // by.
    if (dizavoru_file && L > 0.0 && step > 0.0) {
        Plot_Select_Line_Type(0);
        Plot_Select_Pen(0);
        // Lines at 45 degrees to the band from its base to its far edge, the
        // part outside the band's ends cut off.
        double ux = (x2 - x1) / L, uy = (y2 - y1) / L, w = std::hypot(ox, oy);
        // Each stroke advances by w along the line while it crosses the band, so starting at -w
        // also covers the near corner. With L = 10 and d = 2 the starts are -2, 0.82, 3.64, 6.46
        // and 9.28; the last is cut at 10, after 0.72 / 2 = 36 % of the width.
        for (double t = -w; t < L; t += step) {
            double t0 = std::max(t, 0.0), t1 = std::min(t + w, L);
            // Skips strokes with no length inside the band, and with them the case w = 0, before
            // the division by w.
            if (t1 <= t0) continue;
            double f0 = (t0 - t) / w, f1 = (t1 - t) / w;
            double px[2] = {x1 + t0 * ux + f0 * ox, x1 + t1 * ux + f1 * ox};
            double py[2] = {y1 + t0 * uy + f0 * oy, y1 + t1 * uy + f1 * oy};
            // These lines go directly to the view file, so the window rotation has to be applied
            // here.
            for (int i = 0; i < 2; ++i) Plot_Turn_Point(px[i], py[i], &px[i], &py[i]);
            Plot_DizaVoru_Line(px[0], py[0], px[1], py[1]);
        }
    }
    if (plot_fillings_on) {
        // Closing the view for the moment keeps the filled polygon out of it, since it already has
        // the hatch lines. The pointer must be put back, or later drawing would miss the view
        // file.
        FILE *view = dizavoru_file;
        dizavoru_file = nullptr;
        Plot_Write_Polygon(4, xs, ys);
        dizavoru_file = view;
    }
    Plot_End_Element();
}

// ---------------------------------------------------------------- callouts

namespace {

// Leader to the nearer end of the shelf, then the shelf; 1 when the leader
// ends at the far end E.
int leader_and_shelf(double x1, double y1, double x2, double y2, double ex)
{
    // For a shelf from 5 to 15 at the same height, a leader from 0 goes to the start and one from
    // 20 to the far end; a tie goes to the start.
    bool to_end = std::hypot(x2 - x1, y2 - y1) > std::hypot(ex - x1, y2 - y1);
    Plot_Draw_Line(x1, y1, to_end ? ex : x2, y2);
    Plot_Draw_Line(x2, y2, ex, y2);
    return to_end ? 1 : 0;
}

// The callout with its text cut of trailing blanks; with_flag selects the
// flag form and no_flag its switch.
void draw_callout(double x1, double y1, double x2, double y2, double h, char *text, bool with_flag,
                  int no_flag)
{
    // Comes before the length is taken, because n sizes the shelf; the caller's buffer is changed.
    Util_Strip_Trailing_Blanks(text);
    Plot_Window_State &w = plot_window;
    FILE *f = w.plot_doc_stream;
    double n = static_cast<double>(strlen(text)), sy = w.scale_y;
    Plot_Element_In_Place element;
    Util_Fprintf(f, " 4 %d\n", 1);
    write_solid();
    // Lifts the text 0.2 h off the shelf, with the sign following the direction of y.
    double ty = w.y_down ? y2 - 0.2 * h / sy : y2 + 0.2 * h / sy;
    if (!with_flag) {
        if (dizavoru_file) {
            Plot_Select_Line_Type(0);
            Plot_Select_Pen(0);
            Plot_Select_Filling(5);
            Plot_Select_Font(4);
        }
        // One h per character plus one spare: nine characters give a shelf of 10 h, and an empty
        // text still gets 1 h.
        double ex = x2 + (n + 1.0) * h / sy;
        // A leader at the far end has the text right-aligned from there, otherwise it is
        // left-aligned from the start, each 0.6 h in. Passing it through "%s" keeps percent signs
        // in the finished text literal.
        if (leader_and_shelf(x1, y1, x2, y2, ex))
            Plot_Printf_Rotated(ex - 0.6 * h / sy, ty, 2, 1, "%s", text);
        else
            Plot_Printf_Rotated(x2 + 0.6 * h / sy, ty, 2, 3, "%s", text);
        // Both forms close the element themselves, so another early return needs its own close.
        element.close();
        return;
    }
    // Only the flag form writes the text height; the plain form uses the one already in force.
    Util_Fprintf(f, " 13 %lf\n", h);
    leader_and_shelf(x1, y1, x2, y2, x2 + (n + 2.0) * 0.82 * h / sy);
    Plot_Printf_Rotated(x2 + 0.1 * h / sy, ty, 2, 3, "%s", text);
    Plot_Set_Filling(1);
    if (no_flag == 0) {
        // The flag stands behind the estimated text end: for nine characters it begins at 8.64 h
        // and its point lies at 9.64 h. Its height changes sign when y runs down.
        double F = x2 + 0.96 * n * h / sy, hh = w.y_down ? -h : h;
        const double xs[3] = {F, F + h / sy, F}, ys[3] = {ty, ty, ty + hh / sy};
        if (dizavoru_file) Plot_Select_Filling(0);
        if (plot_fillings_on) Plot_Fill_Triangle(xs, ys);
        Util_Fprintf(f, " 4 %d\n", 2);
        Plot_Draw_Line(xs[0], ys[0], xs[1], ys[1]);
        Plot_Draw_Line(xs[1], ys[1], xs[2], ys[2]);
        Plot_Draw_Line(xs[2], ys[2], xs[0], ys[0]);
    }
    element.close();
}

} // namespace

void Plot_Draw_Callout(double x1, double y1, double x2, double y2, double h, const char *format, ...)
{
    char text[256] = "";
    va_list args;
    va_start(args, format);
    // Longer text is cut to 255 bytes; a null format leaves it empty, and the leader and shelf are
    // still drawn.
    if (format) vsnprintf(text, sizeof text, format, args);
    va_end(args);
    draw_callout(x1, y1, x2, y2, h, text, false, 0);
}

void Plot_Draw_Callout_Flag(double x1, double y1, double x2, double y2, int no_flag, double h,
                            const char *format, ...)
{
    char text[256] = "";
    va_list args;
    va_start(args, format);
    if (format) vsnprintf(text, sizeof text, format, args);
    va_end(args);
    draw_callout(x1, y1, x2, y2, h, text, true, no_flag);
}
