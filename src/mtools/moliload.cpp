// Load drawings.
#include "mtools/moliload.h"

#include <cmath>
#include <cstring>

#include "mtools/mavo.h"
#include "mtools/mgeom.h"
#include "mtools/moliplot.h"

namespace {

const double pi = 3.141592653589793;

// Local arrow points (tip at the origin, tail at -length on the x axis)
// turned by the angle and moved to the base point.
void place(double *xs, double *ys, int n, double bx, double by, double angle)
{
    Geom2d_Transform_Points_Inverse(xs, ys, n, bx, by, angle, 1.0);
}

// One arrow of the loads in drawing coordinates, its own element: the shaft
// from the head foot to the tail and the filled head. The points are tip,
// two head corners, tail, head foot (and, for the uniform load, the point of
// its empty text behind the tail).
void filled_arrow(const double *xs, const double *ys, bool with_text, double th)
{
    FILE *f = plot_window.plot_doc_stream;
    Plot_Element_In_Place element;
    Plot_Set_Filling(55);
    Plot_Draw_Line(xs[4], ys[4], xs[3], ys[3]);
    if (plot_fillings_on) Plot_Fill_Triangle(xs, ys);
    if (with_text) {
        Util_Fprintf(f, " 13 %lf\n", th);
        Util_Fprintf(f, " 8 %d\n", 6);
        plot_window.text_angle = 0.0;
        Plot_Printf_Rotated(xs[5], ys[5], 0, 4, "%s", "");
    }
    element.close();
}

// The common frame of both loads: element, arrows, the load and top lines and
// the label box at the centre (cx, cy). per_cm is the number of arrows per
// paper centimetre, e and g the arrow lengths at the ends.
void distributed_load(double x1, double y1, double x2, double y2, double e, double g, double per_cm,
                      bool uniform, double th, const char *label)
{
    if (std::fabs(x2 - x1) < 0.00001) return;
    Plot_Window_State &w = plot_window;
    FILE *f = w.plot_doc_stream;
    int k = static_cast<int>(std::trunc((x2 - x1) * w.scale_max * per_cm + 0.0001));
    int count = k < 2 ? 3 : k + 1;
    double sx = (x2 - x1) / (count - 1), sy = (y2 - y1) / (count - 1);
    double dl = (g - e) / (count - 1);

    Plot_Begin_Element();
    Util_Fprintf(f, " 4 %d\n", 2);
    Util_Fprintf(f, " 38 %d %s %d\n", 0, " ", 0);
    Plot_Set_Filling(55);
    Util_Fprintf(f, " 13 %lf\n", th);
    Util_Fprintf(f, " 8 %d\n", 6);
    for (int i = 0; i < count; ++i) {
        double len = e + i * dl, l = 0.15 * len;
        double xs[6] = {0, -l, -l, -len, -l, -len - l}, ys[6] = {0, -l / 2, l / 2, 0, 0, 0};
        place(xs, ys, 6, x1 + i * sx, y1 + i * sy, uniform ? 3.0 * pi / 2.0 : -pi / 2.0);
        filled_arrow(xs, ys, uniform, th);
    }
    Plot_Draw_Line(x1, y1, x2, y2);
    Plot_Draw_Line(x1, y1 + e, x2, y2 + g);

    Plot_Set_Filling(0);
    double q = uniform ? e : g + dl;
    double cx = (x1 + x2) / 2.0, cy = (y1 + y2 + q) / 2.0;
    const char *text = label ? label : "";
    double bh = 1.3 * th / w.scale_max, bw = 0.75 * static_cast<double>(strlen(text)) * th / w.scale_max;
    Plot_Draw_Box(cx - bw / 2.0, cy - bh / 2.0, cx + bw / 2.0, cy + bh / 2.0);
    w.text_angle = 0.0;
    Plot_Draw_Text_Centred_Rotated(cx, cy, text);
    Plot_End_Element();
}

// An open arrow in drawn coordinates: shaft from the tail to the tip and two
// head strokes, its own element.
void open_arrow(double tip_x, double tip_y, double angle, double length, double hl, double hw)
{
    double xs[4] = {0, -length, -hl, -hl}, ys[4] = {0, 0, -hw, hw};
    place(xs, ys, 4, tip_x, tip_y, angle);
    Plot_Element_In_Place element;
    Plot_Draw_Line(xs[1], ys[1], xs[0], ys[0]);
    Plot_Draw_Line(xs[0], ys[0], xs[2], ys[2]);
    Plot_Draw_Line(xs[0], ys[0], xs[3], ys[3]);
    element.close();
}

enum class Flipped { along, x, y, normal };

void flipped_load(Flipped kind, double x1, double y1, double x2, double y2, double p1, double p2)
{
    double per_unit = kind == Flipped::along ? 0.0033333333333333335 : 0.005;
    double L = std::hypot(x2 - x1, y2 - y1);
    int n = static_cast<int>(std::trunc(per_unit * L));
    // Without one whole step there is no arrow spacing to draw.
    if (!(n >= 1)) return;
    double step = L / n;
    double a = std::atan2(-(y2 - y1), x2 - x1);
    double sa = std::sin(a), ca = std::cos(a);
    // The drawn frame: y negated.
    double ax = x1, ay = -y1, bx = x2, by = -y2;
    Plot_Draw_Line(ax, ay, bx, by);
    switch (kind) {
    case Flipped::x:
        Plot_Draw_Line(x1 - p1, ay, x2 - p2, by);
        break;
    case Flipped::y:
        Plot_Draw_Line(x1, -(y1 - p1), x2, -(y2 - p2));
        break;
    case Flipped::normal:
        Plot_Draw_Line(x1 - p1 * sa, -(y1 - p1 * ca), x2 - p2 * sa, -(y2 - p2 * ca));
        break;
    case Flipped::along:
        break;
    }
    double ux = (bx - ax) / L, uy = (by - ay) / L; // unit direction, drawn frame
    double dv = (p2 - p1) / n;
    // Along the line an arrow spans one step to the next grid point, so the
    // last grid point (P2) starts none; the other kinds have one per point.
    int last = kind == Flipped::along ? n - 1 : n;
    for (int i = 0; i <= last; ++i) {
        double v = p1 + i * dv;
        double tx = ax + i * step * ux, ty = ay + i * step * uy;
        switch (kind) {
        case Flipped::along: {
            if (std::fabs(v) <= 0.000001 && p2 == 0.0) return;
            // A positive value points forward (P1 towards P2), a negative one back.
            double angle = v >= 0 ? a : a + pi;
            if (v >= 0) tx += step * ux, ty += step * uy;
            open_arrow(tx, ty, angle, step, 0.35 * step, 0.11 * step);
            break;
        }
        case Flipped::x:
            open_arrow(tx, ty, 0.0, v, 0.35 * v, 0.1 * step);
            break;
        case Flipped::y: {
            // Tail at (x, -(y - v)): the arrow runs down the drawn y for v > 0.
            double angle = v >= 0 ? -pi / 2.0 : pi / 2.0;
            open_arrow(tx, ty, angle, std::fabs(v), 0.35 * std::fabs(v), 0.1 * step);
            break;
        }
        case Flipped::normal: {
            // Tail v to the left of the drawn line; the arrow points onto it.
            double angle = v >= 0 ? a - pi / 2.0 : a + pi / 2.0;
            open_arrow(tx, ty, angle, std::fabs(v), 0.35 * std::fabs(v), 0.11 * step);
            break;
        }
        }
    }
}

} // namespace

void Plot_Draw_Line_Load(double x1, double y1, double x2, double y2, double h, double th, const char *label)
{
    distributed_load(x1, y1, x2, y2, h, h, 5.0, true, th, label);
}

void Plot_Draw_Trapezoid_Load(double x1, double y1, double x2, double y2, double e, double g, double th,
                              const char *label)
{
    distributed_load(x1, y1, x2, y2, e, g, 0.5, false, th, label);
}

void Plot_Draw_Flipped_Load_Along(double x1, double y1, double x2, double y2, double p1, double p2)
{
    flipped_load(Flipped::along, x1, y1, x2, y2, p1, p2);
}

void Plot_Draw_Flipped_Load_X(double x1, double y1, double x2, double y2, double p1, double p2)
{
    flipped_load(Flipped::x, x1, y1, x2, y2, p1, p2);
}

void Plot_Draw_Flipped_Load_Y(double x1, double y1, double x2, double y2, double p1, double p2)
{
    flipped_load(Flipped::y, x1, y1, x2, y2, p1, p2);
}

void Plot_Draw_Flipped_Load_Normal(double x1, double y1, double x2, double y2, double p1, double p2)
{
    flipped_load(Flipped::normal, x1, y1, x2, y2, p1, p2);
}
