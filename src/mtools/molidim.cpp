// Dimension lines.
#include "mtools/molidim.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "mtools/mavo.h"
#include "mtools/mgeom.h"
#include "mtools/moliplot.h"
#include "output/textfmt.h"

namespace {

// Turns a measured length into a main text and a small raised text, picks a place for them and
// draws the dimension as one graphic element. The public variants differ in how they round and
// word the length; all of them end in draw_dimension, which does the drawing. It takes scales, end
// flags and mirroring from plot_window, and also changes that state: the rotation is used up by
// the call, and the stagger flag carries over so that neighbouring short dimensions alternate
// between two rows.
const double pi = 3.141592653589793;

double distance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

// Draws a witness line and the end mark at one point unless its end flag is set.
void draw_witness(double px, double py, double s, double c, double h)
{
    const Plot_Window_State &w = plot_window;
    // The line runs square to the dimension line, 4h toward the side of the text and 2h the other
    // way. The caller tests the end flags.
    Plot_Draw_Line(px - 4.0 * s * h / w.scale_x, py + 4.0 * c * h / w.scale_y, px + 2.0 * s * h / w.scale_x,
                   py - 2.0 * c * h / w.scale_y);
}

void draw_dot(double px, double py)
{
    double d = 0.075 / plot_window.scale_x;
    Plot_Fill_Circle(px, py, d);
    Plot_Draw_Arc(px, py, d, 0.0, 360.0);
}

void draw_tick(double px, double py, double a, double h)
{
    const Plot_Window_State &w = plot_window;
    double b = a + pi / 4.0;
    // The tick is turned by 45 degrees from the line. On a level line it reaches 0.6h to each side
    // of the point in both directions (0.5657 * 1.5 * cos 45° = 0.6).
    double dx = std::cos(b) * 0.5656854249492381 * h / w.scale_x * 1.5;
    double dy = std::sin(b) * 0.5656854249492381 * h / w.scale_y * 1.5;
    if (w.y_down) dy = -dy;
    Plot_Draw_Line(px - dx, py - dy, px + dx, py + dy);
}

// Core placement and minimum length of a front end's placement code.
void choose_placement(int code, double text_width, double whole, double min_if_given, int *placement,
                      double *min_length)
{
    // Codes -2 and 2 move the text outside only if it is wider than the length: width 8 against
    // length 5 with code 2 gives placement 1. Their minimum of 0 means the core never staggers
    // them. Codes -1 and 1 always go outside, and the rest stay centred but may be staggered.
    switch (code) {
    case -2:
        *placement = text_width > whole ? -1 : 0;
        *min_length = 0.0;
        break;
    case 2:
        *placement = text_width > whole ? 1 : 0;
        *min_length = 0.0;
        break;
    case -1:
    case 1:
        *placement = code;
        *min_length = min_if_given;
        break;
    default:
        *placement = 0;
        *min_length = min_if_given;
        break;
    }
}

// Whole part and raised tenths digit of a length shown to 0.1.
double draw_tenths(double x1, double y1, double x2, double y2, double h, int code)
{
    char raised[UTIL_FIXED_MAX], main_text[UTIL_FIXED_MAX];
    double W = Plot_Dimension_Tenths_Texts(distance(x1, y1, x2, y2), main_text, raised);
    double n = (double)strlen(main_text);
    // Estimated width of the main text in drawing units, at 2h per character; the raised digit is
    // not counted.
    double wt = 2.0 * h * n / plot_window.scale_max;
    int placement;
    double min_length;
    choose_placement(code, wt, W, wt, &placement, &min_length);
    return Plot_Draw_Dimension_With_Texts(x1, y1, x2, y2, h, main_text, raised, min_length, placement);
}

// Where the core puts the text: by the placement -1, 0, +1 and the minimum
// length, or, with PLACE_GIVEN, at the distance `along` (paper cm) from the
// midpoint toward P2 and `across` times 2h beside the line.
enum { PLACE_GIVEN = 100 };
struct Dimension_Text_Place {
    int placement;
    double min_length, along, across;
};

// The core: line, witness lines, end marks and the texts at their place;
// the result is the stagger result (0, 2.0 or 3.2; a given place gives 0).
double draw_dimension(double x1, double y1, double x2, double y2, double h, const char *main_text,
                      const char *raised_text, const Dimension_Text_Place &place)
{
    Plot_Window_State &w = plot_window;
    if (!main_text) main_text = "";
    Plot_Begin_Element();
    double xs[2] = {x1, x2}, ys[2] = {y1, y2};
    Geom2d_Transform_Points(xs, ys, 2, 0.0, 0.0, w.rotation, 1.0);
    // The rotation is now contained in the points, so it is cleared; a caller that wants it for
    // the next dimension has to set it again.
    w.rotation = 0.0;
    x1 = xs[0], y1 = ys[0], x2 = xs[1], y2 = ys[1];

    double L = Util_Round_Decimals(distance(x1, y1, x2, y2), 2);
    // Lengths that round to 0.00 draw nothing, but the element already begun must still be closed.
    // The stagger flag stays as it was.
    if (L < 0.01) {
        Plot_End_Element();
        return 0.0;
    }
    Util_Fprintf(w.plot_doc_stream, " 4 1\n 38 0   0\n"); // " 4 %d", 1; " 38 %d %s %d", 0, " ", 0
    if (dizavoru_file) {
        Plot_Select_Pen(1);
        Plot_Select_Line_Type(0);
    }
    double a = Geom2d_Get_Line_Angle(x1, y1, x2, y2);
    double c = std::cos(a), s = std::sin(a);
    double sx = w.scale_x, sy = w.scale_y;

    Plot_Draw_Line(x1 - c * h / sx, y1 - s * h / sy, x2 + c * h / sx, y2 + s * h / sy);
    // Bit 1 leaves out the marks at P1, bit 2 those at P2, and bit 8 draws dots instead of ticks.
    int flags = w.dimension_end_flags;
    if (!(flags & 1)) draw_witness(x1, y1, s, c, h);
    if (!(flags & 2)) draw_witness(x2, y2, s, c, h);
    if (flags & 8) {
        Util_Fprintf(w.plot_doc_stream, " 20  0\n");
        if (!(flags & 1)) draw_dot(x1, y1);
        if (!(flags & 2)) draw_dot(x2, y2);
    } else {
        if (!(flags & 1)) draw_tick(x1, y1, a, h);
        if (!(flags & 2)) draw_tick(x2, y2, a, h);
    }

    double t = a + (w.y_down ? pi : 0.0);
    w.text_angle = Plot_Reduce_Angle(t * w.mirror_sign);
    if (dizavoru_file) Plot_Select_Font(2);
    double H = 2.1 * h;
    {
        Plot_Record record(w.plot_doc_stream); // " 13 %lf", H; " 8 %d", 6
        record.Put(" 13");
        record.Put_Real(H);
        record.Put("\n 8 6\n");
    }

    double n = (double)strlen(main_text);
    double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    double tx, ty, result;
    if (place.placement == PLACE_GIVEN) {
        w.stagger = 0;
        result = 0.0;
        double K = 2.0 * h * place.across / sy;
        tx = mx - s * K + place.along * c / sx;
        ty = my + c * K + place.along * s / sy;
    } else if (place.min_length > L && place.placement == 0) {
        // A centred text too long for its line moves out to row 2.8, the next one to 4.0, then
        // back to 2.8; a text that needs no stagger restarts the sequence. The result is the shift
        // beyond the normal row at 0.8, in units of 2h: 2.8 - 0.8 = 2.0 and 4.0 - 0.8 = 3.2.
        double factor;
        if (w.stagger == 0) {
            factor = 2.8, result = 2.0, w.stagger = 1;
        } else {
            factor = 4.0, result = 3.2, w.stagger = 0;
        }
        double K = 2.0 * h * factor / sy;
        tx = mx - s * K, ty = my + c * K;
    } else {
        w.stagger = 0;
        result = 0.0;
        double K = 2.0 * h * 0.8 / sy;
        if (place.placement == -1) {
            // Text is placed by its centre, so it moves outward by n * h, half the estimated width
            // of 2h per character, to end about at the point.
            tx = x1 - s * K - n * h * c / sx;
            ty = y1 + c * K - n * h * s / sy;
        } else if (place.placement == 1) {
            tx = x2 - s * K + n * h * c / sx;
            ty = y2 + c * K + n * h * s / sy;
        } else {
            tx = mx - s * K, ty = my + c * K;
        }
    }
    Plot_Draw_Text_Centred_Rotated(tx, ty, main_text);

    if (raised_text && raised_text[0] != '\0') {
        // Steps from the centre of the main text to its end, half of 0.8H per character, and then
        // a quarter of H further out from the line. The mirror sign reverses the step along the
        // line.
        double wr = 0.4 * w.mirror_sign * n * H / sx;
        double r = 0.25 * H / sy;
        Plot_Write_Real_Record(" 13 ", 0.75 * H);
        Plot_Draw_Text_At_Rotated(tx + c * wr - s * r, ty + s * wr + c * r, raised_text);
    }
    Plot_End_Element();
    return result;
}

} // namespace

double Plot_Draw_Dimension_With_Texts(double x1, double y1, double x2, double y2, double h,
                                      const char *main_text, const char *raised_text, double min_length,
                                      int placement)
{
    Dimension_Text_Place place{placement, min_length, 0.0, 0.0};
    return draw_dimension(x1, y1, x2, y2, h, main_text, raised_text, place);
}

double Plot_Draw_Dimension_Text_Placed(double x1, double y1, double x2, double y2, double h,
                                       const char *main_text, const char *raised_text, double along,
                                       double across)
{
    Dimension_Text_Place place{PLACE_GIVEN, 0.0, along, across};
    return draw_dimension(x1, y1, x2, y2, h, main_text, raised_text, place);
}

double Plot_Dimension_Tenths_Texts(double length, char *main_text, char *raised_text)
{
    double R = Util_Round_Decimals(length, 1);
    // The small addend keeps a value such as 2.9999999 from being truncated to 2. A length of
    // 12.34 gives "12" and a raised "3"; 11.96 rounds to 12.0 and gives "12" and a blank.
    double W = std::trunc(R + 0.0001);
    double f = R - W;
    // "%.0f" of the tenths digit and of the whole part, by the exact formatter.
    if (f >= 0.05)
        Util_Format_Fixed(raised_text, f * 10.0, 0);
    else
        std::strcpy(raised_text, " ");
    Util_Format_Fixed(main_text, W, 0);
    main_text[63] = '\0'; // as the text of 64 bytes it was printed into (longer only beyond 1e63)
    return W;
}

double Plot_Draw_Dimension(double x1, double y1, double x2, double y2, double h, int placement)
{
    return draw_tenths(x1, y1, x2, y2, h, placement);
}

double Plot_Draw_Dimension_Offset(double x1, double y1, double x2, double y2, double d, double h,
                                  int placement)
{
    double a = std::atan2(y2 - y1, x2 - x1);
    // The distance is added straight to the coordinates, so unlike h it is in drawing units, not
    // paper size. A negative d moves the line to the right.
    double ox = -d * std::sin(a), oy = d * std::cos(a);
    return draw_tenths(x1 + ox, y1 + oy, x2 + ox, y2 + oy, h, placement);
}

double Plot_Draw_Dimension_Units(double x1, double y1, double x2, double y2, double h, double u,
                                 int placement)
{
    if (u > -0.00001 && u < 0.00001) return 0.0;
    return Plot_Draw_Dimension_Units_Raw(placement, x1, y1, x2, y2, h, u);
}

double Plot_Draw_Dimension_Units_Raw(int placement, double x1, double y1, double x2, double y2, double h,
                                     double u)
{
    // A zero unit has no length to count; the chains guard against it first,
    // and so does this function rather than print an endless number.
    if (u == 0.0) return 0.0;
    double au = std::fabs(u);
    double R = Util_Round_Decimals(distance(x1, y1, x2, y2) / au, 1);
    double Wp = std::trunc(R + 0.0001);
    double f = R - Wp;
    char raised[32] = "", main_text[64];
    // With a negative unit the tenths digit is always shown, even a 0. Otherwise the count goes to
    // the nearest half: 12.2 shows 12, 12.4 shows 12 with a raised 5, and 12.8 shows 13.
    if (u < 0.0) {
        snprintf(raised, sizeof raised, "%.0lf", f * 10.0);
    } else if (f >= 0.74999) {
        R = Util_Round_Decimals(R, 0);
        f = 0.0;
    } else if (f >= 0.25) {
        snprintf(raised, sizeof raised, "5");
    }
    double W = R - f;
    // From 100 units on the count is shown in hundreds: 250 units print as "2.50".
    if (W >= 100.0)
        snprintf(main_text, sizeof main_text, "%.2f", W * 0.01);
    else
        snprintf(main_text, sizeof main_text, "%.0f", W);
    double n = (double)strlen(main_text);
    // The width is in units here, to compare with the count W. The minimum length is multiplied
    // back by the unit because the core compares it with drawing coordinates.
    double wt = 2.0 * h * n / (au * plot_window.scale_max);
    int core_placement;
    double min_length;
    choose_placement(placement, wt, W, wt * au, &core_placement, &min_length);
    return Plot_Draw_Dimension_With_Texts(x1, y1, x2, y2, h, main_text, raised, min_length, core_placement);
}

double Plot_Draw_Dimension_Metres(double x1, double y1, double x2, double y2, double h)
{
    double L = Util_Round_Decimals(distance(x1, y1, x2, y2), 3);
    if (L < 0.01) return 0.0;
    double V = 100.0 * L;
    double N = std::trunc(V + 0.0001);
    double f = V - N;
    double g = Util_Round_Decimals(f, 2);
    // The fraction is that of a hundredth. 0.365 shows "36" and a raised 5, 0.368 shows "37"; from
    // 1 on, 2.365 shows "2.36" and a raised 5, and 2.368 shows "2.37".
    bool half = 0.25 <= g && g < 0.74999;
    char raised[8] = "", main_text[64];
    if (L < 1.0) {
        if (half)
            snprintf(main_text, sizeof main_text, "%d", (int)N);
        else
            snprintf(main_text, sizeof main_text, "%.0f", V);
    } else {
        if (Util_Round_Decimals(f - 0.75, 2) >= 0.0) N += 1.0;
        snprintf(main_text, sizeof main_text, "%.2f", N * 0.01);
    }
    if (half) snprintf(raised, sizeof raised, "5");
    double n = (double)strlen(main_text);
    // Uses 1.68h per character, which is 0.8 of the core's text size of 2.1h, instead of the 2h of
    // the other variants.
    return Plot_Draw_Dimension_With_Texts(x1, y1, x2, y2, h, main_text, raised,
                                          h * 1.68 * n / plot_window.scale_x, 0);
}
