// Charts and profile diagrams.
#include "mtools/molichart.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "mtools/mavo.h"
#include "mtools/moliplot.h"

// Turns value tables into drawing commands on the stream held in plot_window, as an axis chart, a
// line graph or a profile over heights. An axis chart is opened by Plot_Draw_Chart_Axes, filled by
// the caller in chart units and closed by Plot_End_Chart. The flag below carries the outcome of
// the opening to the closing, and the quick graph reads it too. The quick graph sets up the window
// state itself and closes its own block. Both profile functions end in draw_profile, which draws
// into the window already open and returns 0 before its first output when the input does not fit.
int plot_chart_valid = 1;

namespace {

const double pi = 3.141592653589793;

void write_solid() { Util_Fprintf(plot_window.plot_doc_stream, " 38 %d %s %d\n", 0, " ", 0); }

// Label format of a tick step: two decimals below 0.1, one below 1.
void tick_format(double step, char *format, size_t size)
{
    // A step of 0.05 gives "%.2f", 0.5 gives "%.1f" and 5 gives "%.0f"; the doubled percent sign
    // leaves a single one in the finished format.
    int decimals = step < 0.1 ? 2 : (step < 1.0 ? 1 : 0);
    snprintf(format, size, "%%.%df", decimals);
}

// The multiples of the step inside (lo, hi) without 0, negative side first.
// A step too small for the range would give no readable ticks; at most 1000
// on each side are drawn.
template <class F>
void for_each_tick(double step, double lo, double hi, F draw)
{
    // Multiplying by k instead of adding up the step keeps rounding errors from growing along the
    // axis. The limits themselves are left out: step 20 over 0 to 100 draws 20, 40, 60 and 80. The
    // step must be positive, which the callers check first.
    for (int k = 1; k <= 1000 && -k * step > lo; ++k) draw(-k * step);
    for (int k = 1; k <= 1000 && k * step < hi; ++k) draw(k * step);
}

} // namespace

Plot_Chart_Rec *Plot_Chart_Init(Plot_Chart_Rec *chart)
{
    if (!chart) return chart;
    // Zeroing empties both labels, switches the grid off and puts the lower limits at 0. The steps
    // of -1 below suppress ticks until the caller sets them.
    std::memset(chart, 0, sizeof *chart);
    chart->width = chart->height = 5.0;
    chart->top_margin = chart->right_margin = chart->bottom_margin = chart->left_margin = 0.5;
    chart->x_max = chart->y_max = 100.0;
    chart->x_direction = 1;
    chart->y_direction = 0;
    chart->x_step = chart->y_step = -1.0;
    return chart;
}

int Plot_Draw_Chart_Axes(FILE *stream, const Plot_Chart_Rec *k)
{
    // Set before the check, so that a chart refused earlier does not mark this one as invalid.
    plot_chart_valid = 1;
    // A reversed range is refused like an empty one; the divisions by the ranges below rely on
    // this.
    if (!k || !(Util_Round_Decimals(k->x_max - k->x_min, 3) > 0) ||
        !(Util_Round_Decimals(k->y_max - k->y_min, 3) > 0)) {
        plot_chart_valid = 0;
        return 0;
    }
    // Centimetres per chart unit: width 5 less two margins of 0.5 over a range of 100 gives 0.04.
    // Dividing a length in centimetres by it gives chart units, so a 0.5 margin is 12.5 units and
    // the window runs from -12.5 to 112.5.
    double kx = (k->width - k->left_margin - k->right_margin) / (k->x_max - k->x_min);
    double ky = (k->height - k->top_margin - k->bottom_margin) / (k->y_max - k->y_min);
    double wx1 = k->x_min - k->left_margin / kx, wx2 = k->x_max + k->right_margin / kx;
    // The left edge now takes the larger value, 112.5 in the same example, and the right edge
    // -12.5. Each margin stays on its own side of the paper.
    if (k->x_direction != 1) wx1 = k->x_max + k->left_margin / kx, wx2 = k->x_min - k->right_margin / kx;
    double wy1 = k->y_min - k->bottom_margin / ky, wy2 = k->y_max + k->top_margin / ky;
    if (k->y_direction != 0) wy1 = k->y_max + k->bottom_margin / ky, wy2 = k->y_min - k->top_margin / ky;
    Plot_Begin_Window_Plain(stream, wx1, wy1, wx2, wy2, kx, ky);
    FILE *f = plot_window.plot_doc_stream;

    // One millimetre on paper in chart units, so arrowheads, tick marks and label gaps keep their
    // size whatever the ranges are.
    double dx = 0.1 / kx, dy = 0.1 / ky;
    Util_Fprintf(f, " 13 %lf\n", 0.25);
    Util_Fprintf(f, " 16 %lf\n", 2.0);
    write_solid();
    Plot_Draw_Line(k->x_min, 0.0, k->x_max, 0.0);
    if (plot_fillings_on) {
        const double xs[3] = {k->x_max + 2 * dx, k->x_max, k->x_max}, ys[3] = {0.0, -dy, dy};
        Plot_Fill_Triangle(xs, ys);
    }
    // The label goes through "%s", so a percent sign in it is printed and not read as a format.
    Plot_Printf_Rotated(k->x_max + 3 * dx, 0.0, 4, k->x_direction == 3 ? 1 : 3, "%s", k->x_label);
    char format[16];
    if (k->x_step > 0) {
        tick_format(k->x_step, format, sizeof format);
        Util_Fprintf(f, " 13 %lf\n", 0.2);
        for_each_tick(k->x_step, k->x_min, k->x_max, [&](double t) {
            // With y growing downwards a positive offset lies below the axis, so both branches put
            // the number on the lower side.
            if (k->y_direction != 0)
                Plot_Printf_Rotated(t, 1.5 * dy, 0, 4, format, t);
            else
                Plot_Printf_Rotated(t, -2 * dy, 2, 4, format, t);
            Plot_Draw_Line(t, -dy, t, dy);
            // Grid lines are drawn per tick, so a direction without a step gets none.
            if (k->grid) Plot_Draw_Line(t, k->y_min, t, k->y_max);
        });
    }

    Util_Fprintf(f, " 4 %d\n", 2);
    Util_Fprintf(f, " 13 %lf\n", 0.25);
    write_solid();
    Plot_Draw_Line(0.0, k->y_min, 0.0, k->y_max);
    if (plot_fillings_on) {
        const double xs[3] = {0.0, -dx, dx}, ys[3] = {k->y_max + 2 * dy, k->y_max, k->y_max};
        Plot_Fill_Triangle(xs, ys);
    }
    Plot_Printf_Rotated(0.0, k->y_max + 2.5 * dy, k->y_direction == 2 ? 0 : 2, 4, "%s", k->y_label);
    if (k->y_step > 0) {
        tick_format(k->y_step, format, sizeof format);
        Util_Fprintf(f, " 13 %lf\n", 0.2);
        for_each_tick(k->y_step, k->y_min, k->y_max, [&](double t) {
            // The same idea sideways: when x grows to the left, the positive offset is the one
            // that lies left of the axis.
            if (k->x_direction == 1)
                Plot_Printf_Rotated(-1.5 * dx, t, 4, 1, format, t);
            else
                Plot_Printf_Rotated(1.5 * dx, t, 4, 3, format, t);
            Plot_Draw_Line(-dx, t, dx, t);
            if (k->grid) Plot_Draw_Line(k->x_min, t, k->x_max, t);
        });
    }
    return 1;
}

void Plot_End_Chart(void)
{
    // A refused chart opened no window, so there is no block to close.
    if (plot_chart_valid) Util_Fprintf(plot_window.plot_doc_stream, " -1\n");
}

void Plot_Draw_Quick_Graph(FILE *stream, int count, const double *xs, const double *ys, int x_mode,
                           int y_mode, double width, double height)
{
    if (!plot_chart_valid || count < 1 || !xs || !ys) return;
    // Including 0 keeps both axes inside the graph: points from 3 to 8 give the range 0 to 8.
    double xlo = std::min(0.0, xs[Util_Index_Of_Extreme(count, xs, 0)]);
    double xhi = std::max(0.0, xs[Util_Index_Of_Extreme(count, xs, 1)]);
    double ylo = std::min(0.0, ys[Util_Index_Of_Extreme(count, ys, 0)]);
    double yhi = std::max(0.0, ys[Util_Index_Of_Extreme(count, ys, 1)]);
    // All points at 0 in a direction leave no range to scale by.
    if (!(xhi - xlo > 0) || !(yhi - ylo > 0)) return;
    // These settings replace those of the window used before and are not put back on return.
    Plot_Window_State &w = plot_window;
    w.plot_doc_stream = stream;
    w.stagger = 0;
    w.text_angle = w.rotation = 0.0;
    w.mirror_sign = 1.0;
    w.scale_x = width / (xhi - xlo);
    w.scale_y = height / (yhi - ylo);
    w.scale_max = std::max(w.scale_x, w.scale_y);
    // The window limits are in scaled lengths with a border of 1: a range of 0 to 8 drawn 10 wide
    // has scale 1.25 and limits -1 and 11. The lines below are passed in unscaled point values.
    double wx1 = xlo * w.scale_x - 1.0, wx2 = xhi * w.scale_x + 1.0;
    double wy1 = ylo * w.scale_y - 1.0, wy2 = yhi * w.scale_y + 1.0;
    if (x_mode != 1) std::swap(wx1, wx2);
    if (y_mode != 0) std::swap(wy1, wy2);
    Util_Fprintf(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Util_Fprintf(stream, "%d\n", -1);
    Util_Fprintf(stream, "%lf %lf %lf %lf\n", wx1, wx2, wy1, wy2);
    Plot_Draw_Line(xlo, 0.0, xhi, 0.0);
    Plot_Draw_Line(0.0, ylo, 0.0, yhi);
    for (int i = 0; i + 1 < count; ++i) Plot_Draw_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    Util_Fprintf(stream, " -1\n");
}

namespace {

void side_and_caption_text(double x, double y, const char *text, bool vertical, bool plain)
{
    if (!text || !text[0]) return;
    if (plain) {
        if (vertical)
            Plot_Draw_Text_Centred_Vertical(x, y, text);
        else
            Plot_Draw_Text_Centred(x, y, text);
        return;
    }
    Plot_Set_Text_Angle(vertical ? pi / 2.0 : 0.0);
    Plot_Draw_Text_Centred_Rotated(x, y, text);
}

// The profile over the given heights; plain selects the unrotated text writers.
[[nodiscard]] int draw_profile(double a, double b, double c, double d, const double *heights, double *values,
                               int n, const char *side_text, const char *caption, double th, bool plain)
{
    // Raises the bottom of the box to leave a strip for the caption, which is drawn 0.95 text
    // heights below the profile.
    if (caption && caption[0]) b += 1.3 * th;
    if (n < 1 || !heights || !values) return 0;
    double hmin = heights[Util_Index_Of_Extreme(n, heights, 0)];
    double r = heights[Util_Index_Of_Extreme(n, heights, 1)] - hmin;
    if (!(r >= 0.1)) return 0;
    double xl = a + th - 0.04;
    if (!(c - xl >= 0.1) || !(d - b >= 0.1) || n < 2 || n > 100) return 0;
    // The last refusal comes before Plot_Begin_Element and before values is changed, so a refused
    // call leaves no open element and the caller's array as it was.
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(values[i]) || !std::isfinite(heights[i])) return 0;

    FILE *f = plot_window.plot_doc_stream;
    Plot_Begin_Element();
    // Heights are measured from the lowest, so the profile fills the box.
    std::vector<double> X(n + 2), Y(n + 2);
    for (int i = 0; i < n; ++i) Y[i] = (heights[i] - hmin) * (d - b) / r + b;
    double vmin = values[Util_Index_Of_Extreme(n, values, 0)];
    double vmax = values[Util_Index_Of_Extreme(n, values, 1)];
    if (std::fabs(vmax - vmin) < 0.00001) {
        // One value throughout: a block from the base line to the value.
        values[0] = values[n - 1] = 0.0;
        // Bringing 0 into the range gives the span the size of the common value. If that value is
        // 0 the span stays 0; then kx is 0 as well, and polygon and ticks are skipped.
        vmin = std::min(vmin, 0.0);
        vmax = std::max(vmax, 0.0);
    }
    double span = vmax - vmin;
    double kx = span > 0.00001 ? (c - xl) / span : 0.0;
    for (int i = 0; i < n; ++i) X[i] = (values[i] - vmin) * kx + xl;
    bool both = vmin < 0 && vmax > 0;
    // With both signs the base is where 0 falls: values -2 to 6 between xl = 1 and c = 9 give kx =
    // 1 and base 3. With one sign it is the box edge of the value nearest 0, so for values 10 to
    // 20 it stands for 10.
    double base = both ? xl - kx * vmin : (vmin >= 0 ? xl : c);
    // Two extra points lead back along the base and close the outline. The extents below leave
    // them out by stopping at n.
    X[n] = base, Y[n] = Y[n - 1];
    X[n + 1] = base, Y[n + 1] = Y[0];
    Plot_Set_Filling(11);
    Util_Fprintf(f, " 6 %lf\n", 0.015);
    if (span > 0.00001) {
        if (plot_fillings_on) Plot_Write_Polygon(n + 2, X.data(), Y.data());
        Plot_Draw_Polyline(n + 2, X.data(), Y.data());
    }

    double xs_min = *std::min_element(X.begin(), X.begin() + n),
           xs_max = *std::max_element(X.begin(), X.begin() + n);
    double ylow = *std::min_element(Y.begin(), Y.begin() + n),
           ytop = *std::max_element(Y.begin(), Y.begin() + n);
    Util_Fprintf(f, " 6 %lf\n", 0.02);
    std::vector<double> edges; // x of the drawn edge and zero lines
    if (vmin >= 0) edges.push_back(xs_min);
    if (vmax <= 0) edges.push_back(xs_max);
    if (both) edges.push_back(base);
    for (double e : edges) Plot_Draw_Line(e, ylow, e, ytop);
    Plot_Draw_Line(xs_min, ytop, xs_min + span * kx, ytop);

    Util_Fprintf(f, " 6 %lf\n", 0.01);
    plot_window.text_angle = 0.0;
    Util_Fprintf(f, " 8 %d\n", 6);
    Util_Fprintf(f, " 13 %lf\n", 0.8 * th);
    if (span > 0.00001) {
        // The tick step is half the span cut to its leading digit: span 50 gives h = 25, reduced
        // to 2.5 with unit 10, hence step 20. Span 0.5 gives 2.5 with unit 0.1, hence step 0.2 and
        // one decimal.
        double h = span / 2.0, unit = 1.0;
        char format[16] = "%.0lf";
        int k = 0;
        if (h > 10.0) {
            while (h > 10.0 && k < 300) h /= 10.0, unit *= 10.0, ++k;
        } else if (h < 1.0) {
            while (h < 1.0 && k < 300) h *= 10.0, unit /= 10.0, ++k;
            snprintf(format, sizeof format, "%%.%dlf", std::min(k, 15));
        }
        // The small addend keeps a digit that rounding left just below a whole number from
        // dropping to the next lower one.
        double step = std::trunc(h + 0.0001) * unit;
        double label_y = ytop + 0.06 + 0.4 * th + 0.02;
        if (step > 0) {
            // for_each_tick leaves out its limits, so they are widened slightly to keep a tick
            // that falls on the smallest or largest value. It also skips 0, which is labelled
            // separately below.
            for_each_tick(step, vmin - 1e-9 * span, vmax + 1e-9 * span, [&](double t) {
                double x = (t - vmin) * kx + xl;
                Plot_Draw_Line(x, ytop - 0.06, x, ytop + 0.06);
                Plot_Printf(x, label_y, 4, 4, format, t);
            });
        }
        if (both) Plot_Printf(base, label_y, 4, 4, "%s", "0");
    }

    Util_Fprintf(f, " 7 %d\n", 7);
    Plot_Set_Filling(0);
    Util_Fprintf(f, " 23 %d %d\n", 1, 0);
    double off = 0.8 * th + 0.04, ymid = (ylow + ytop) / 2.0;
    for (double e : edges) {
        double x = e == xs_max && !both && vmax <= 0 ? e + off : e - off;
        side_and_caption_text(x, ymid, side_text, true, plain);
    }
    // The side text left the angle at a right angle, and an empty caption returns before setting
    // its own, so it is reset here.
    if (!plain) plot_window.text_angle = 0.0;
    side_and_caption_text((xl + c) / 2.0, ylow - 0.95 * th, caption, false, plain);
    Plot_End_Element();
    return 1;
}

} // namespace

int Plot_Draw_Profile(double a, double b, double c, double d, const double *heights, double *values, int n,
                      const char *side_text, const char *caption, double th)
{
    return draw_profile(a, b, c, d, heights, values, n, side_text, caption, th, false);
}

int Plot_Draw_Profile_Equal(double a, double b, double c, double d, double e, double g, double *values, int n,
                            const char *side_text, const char *caption, double th)
{
    // The distance from e to g is merely tested; the drawn heights come from the box. The test on
    // n must come first, since n - 1 divides below.
    if (!(std::fabs(g - e) >= 0.1) || n < 2 || n > 100) return 0;
    double bottom = caption && caption[0] ? b + 1.3 * th : b;
    std::vector<double> heights(n);
    for (int i = 0; i < n; ++i) heights[i] = bottom + i * (d - bottom) / (n - 1);
    return draw_profile(a, b, c, d, heights.data(), values, n, side_text, caption, th, true);
}
