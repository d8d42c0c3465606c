// Printed sketch primitives.
#include "stahl_ec3/sections/druckskizze.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "mtools/mavo.h"
#include "mtools/moliplot.h"
#include "ui/plotpens.h"

namespace {

// Turns dimensions in plot world coordinates into corner arrays and writes them as fills, lines
// and text into the open graphics block. The public primitives check their input, build or map the
// corners and pass them to shared helpers, which fill first and outline afterwards so that the
// edges stay visible. Bolt heads, nuts and shank ends are built in a local frame and placed by a
// mapping function, so one shape serves every orientation. The drawing calls rely on the pen and
// filling selected last, so each selection has to come before the drawing it is meant for. The
// composite bolt views open an element and call primitives that open their own inside it.
const double pi = 3.141592653589793;

// Sine and cosine of a rotation angle, snapped near the quarter turns.
void rotation_sin_cos(double phi, double *s, double *c)
{
    // The angle is compared as given, without reduction to one turn: 2 pi or -pi/2 goes to the
    // general branch. The tiny constants are the residues that double precision gives for sin(pi),
    // cos(pi/2) and cos(3 pi/2).
    if (std::fabs(phi) < 0.001) {
        *s = 0.0, *c = 1.0;
    } else if (std::fabs(phi - pi) < 0.001) {
        *s = 1.2246467991473532e-16, *c = -1.0;
    } else if (std::fabs(phi - pi / 2.0) < 0.001) {
        *s = 1.0, *c = 6.123233995736766e-17;
    } else if (std::fabs(phi - 3.0 * pi / 2.0) < 0.001) {
        *s = -1.0, *c = -1.8369701987210297e-16;
    } else {
        *s = std::sin(phi), *c = std::cos(phi);
    }
}

// Takes sine and cosine instead of the angle, so a caller can work them out once for many points
// and choose whether they are snapped. The slotted hole passes unsnapped values.
void rotate_with(double *xs, double *ys, int n, double cx, double cy, double s, double c)
{
    for (int i = 0; i < n; i++) {
        // Both differences are saved before anything is written back, because each new coordinate
        // needs both old ones. With s = 1 and c = 0 the point (cx + 1, cy) moves to (cx, cy - 1),
        // so a positive angle turns +x toward -y.
        double dx = xs[i] - cx, dy = ys[i] - cy;
        xs[i] = cx + dx * c + dy * s;
        ys[i] = cy - dx * s + dy * c;
    }
}

// Exactly 0, 1 or -1 for a value within 0.001 of it (the form kit's snap).
double snap_unit(double v)
{
    // Sine and cosine are snapped independently of each other. For an angle of 0.04 the cosine
    // 0.9992 becomes 1, while the sine 0.04 stays as it is.
    if (std::fabs(v) < 0.001) return 0.0;
    if (std::fabs(v - 1.0) < 0.001) return 1.0;
    if (std::fabs(v + 1.0) < 0.001) return -1.0;
    return v;
}

// The three record writers print straight into the document stream, so their place between the
// plot calls matters.
void pen_record(int n) { Util_Fprintf(plot_window.plot_doc_stream, " 4 %d\n", n); }
void solid_record(void) { Util_Fprintf(plot_window.plot_doc_stream, " 38 %d %s %d\n", 0, " ", 0); }
// A caller that writes this record has to write solid_record after its dashed part, as the bolt
// plan view does.
void dashed_record(void) { Util_Fprintf(plot_window.plot_doc_stream, " 38 %d %s %d\n", 2, "0.03 0.05", 0); }

bool outline_wanted(int line, int line_pen) { return line >= 0 && line_pen >= 0; }

void fill_area(int n, const double *xs, const double *ys, int fill_pen, int filling)
{
    // Returning here leaves the selected pen and filling untouched, so a shape without fill does
    // not disturb what the caller has set.
    if (fill_pen < 0) return;
    Form_Select_Plot_Pen(fill_pen);
    Plot_Set_Filling(filling);
    Plot_Fill_Polygon(n, xs, ys);
}

// Edge outline: each edge a line element of its own, the last one closing.
void edge_outline(int n, const double *xs, const double *ys, int line, int line_pen)
{
    if (!outline_wanted(line, line_pen)) return;
    for (int i = 0; i < n; i++) {
        // The modulo joins the last corner to the first: with n = 4 the edge for i = 3 runs from
        // corner 3 to corner 0.
        int j = (i + 1) % n;
        Form_Plot_Line(xs[i], ys[i], xs[j], ys[j], line_pen, line);
    }
}

// Filled polygon with edge outline; nothing at all when neither part is asked for.
void polygon_with_edges(int n, const double *xs, const double *ys, int fill_pen, int filling, int line,
                        int line_pen)
{
    // Tested before the element is opened, so that no empty element gets into the block.
    if (n <= 0 || (fill_pen < 0 && !outline_wanted(line, line_pen))) return;
    Plot_Begin_Element();
    fill_area(n, xs, ys, fill_pen, filling);
    edge_outline(n, xs, ys, line, line_pen);
    Plot_End_Element();
}

// 16-gon or hexagon about the centre, first corner on the +y side.
void regular_polygon(int corners, int fill_pen, int filling, int line, double cx, double cy, double R,
                     int line_pen)
{
    if (R < 0.1) return;
    std::vector<double> xs(corners), ys(corners);
    // R is the distance to the corners, so the polygon lies inside the circle of that radius. With
    // six corners the step is 60 degrees and corner 1 is at (cx + 0.866 R, cy + 0.5 R).
    for (int k = 0; k < corners; k++) {
        double t = k * (360.0 / corners) * pi / 180.0;
        xs[k] = cx + R * std::sin(t);
        ys[k] = cy + R * std::cos(t);
    }
    Plot_Begin_Element();
    fill_area(corners, xs.data(), ys.data(), fill_pen, filling);
    pen_record(1);
    if (line_pen >= 0) {
        if (line >= 0) {
            pen_record(line);
            Form_Select_Plot_Pen(line_pen);
        }
        Plot_Draw_Polyline(corners, xs.data(), ys.data()); // closed
    }
    Plot_End_Element();
}

int outline_colour(int outline_flag, int fill_pen) { return outline_flag >= 0 ? plot_pen_text : fill_pen; }

// Outline of a bolt head or nut in its own coordinates (a along the part from
// the start, b across it), and its edge lines; mapped by the caller.
struct head_shape {
    // Corners and edges are stored after mapping, in plot coordinates, so draw_head_shape needs no
    // further transformation. Each edge is a pair of start and end point.
    double xs[8], ys[8];
    std::vector<std::pair<std::pair<double, double>, std::pair<double, double>>> edges;
};

// The part is c2 + L + c1 long: a chamfer c2 at the start, the straight length L, and a chamfer c1
// at the far end. W is the full width. For W = 24 the half width G is 12 and the inset 2, so the
// end faces reach from -10 to 10.
head_shape head_outline(double L, double c1, double c2, double W,
                        const std::function<void(double, double, double *, double *)> &map)
{
    head_shape h;
    double G = W / 2.0, inset = W / 12.0;
    // The corners run once round the outline. When c1 or c2 is 0, the inset corners fall on the
    // straight end face and the outline becomes a plain rectangle there, still with eight points.
    const double a[8] = {c2, c2 + L, c2 + L + c1, c2 + L + c1, c2 + L, c2, 0.0, 0.0};
    const double b[8] = {-G, -G, -(G - inset), G - inset, G, G, G - inset, -(G - inset)};
    for (int i = 0; i < 8; i++) map(a[i], b[i], &h.xs[i], &h.ys[i]);
    auto edge = [&](double a0, double b0, double a1, double b1) {
        double x0, y0, x1, y1;
        map(a0, b0, &x0, &y0);
        map(a1, b1, &x1, &y1);
        h.edges.push_back({{x0, y0}, {x1, y1}});
    };
    // The inner edge lines stand at a quarter of the width and fork at a chamfer. For W = 24 they
    // lie at 6 and -6, and each splits toward 4 and 8 on its side at the end face.
    double q = W / 4.0;
    for (double side : {-1.0, 1.0}) edge(c2, side * q, c2 + L, side * q);
    // Without a chamfer the forked lines would have no length along the axis and would only be
    // strokes on the end face, so they are left out.
    if (c1 > 0.0)
        for (double side : {-1.0, 1.0}) {
            edge(c2 + L, side * q, c2 + L + c1, side * (q - inset));
            edge(c2 + L, side * q, c2 + L + c1, side * (q + inset));
        }
    if (c2 > 0.0)
        for (double side : {-1.0, 1.0}) {
            edge(c2, side * q, 0.0, side * (q - inset));
            edge(c2, side * q, 0.0, side * (q + inset));
        }
    return h;
}

// Opens no element itself; the caller has to do so. The outline pen is selected after the fill,
// and the inner edges are drawn with that same pen.
void draw_head_shape(const head_shape &h, int fill_pen, int filling, int outline)
{
    if (fill_pen >= 0) {
        Plot_Set_Filling(filling);
        Form_Select_Plot_Pen(fill_pen);
        Plot_Fill_Polygon(8, h.xs, h.ys);
    }
    Form_Select_Plot_Pen(outline);
    Plot_Draw_Polyline(8, h.xs, h.ys); // closed
    for (const auto &e : h.edges)
        Plot_Draw_Line(e.first.first, e.first.second, e.second.first, e.second.second);
}

// Shank piece of a bolt end in its own coordinates, outline open at the start.
void draw_bolt_end_shape(double D, double L,
                         const std::function<void(double, double, double *, double *)> &map, int fill_pen,
                         int filling, int outline)
{
    // The sign of L is dropped here; the direction belongs in the caller's map. The tip adds 0.15
    // D to the length: D = 20 and L = 8 give a piece 11 long, narrowing from 20 to 14.
    double l = std::fabs(L);
    const double a[6] = {0.0, l, l + 0.15 * D, l + 0.15 * D, l, 0.0};
    const double b[6] = {-D / 2.0, -D / 2.0, -D / 2.0 + 0.15 * D, D / 2.0 - 0.15 * D, D / 2.0, D / 2.0};
    double xs[6], ys[6];
    for (int i = 0; i < 6; i++) map(a[i], b[i], &xs[i], &ys[i]);
    if (fill_pen >= 0) {
        Form_Select_Plot_Pen(fill_pen);
        Plot_Set_Filling(filling);
        Plot_Fill_Polygon(6, xs, ys);
    }
    Form_Select_Plot_Pen(outline);
    // A negative count leaves the polyline open between the last and the first point, while a
    // positive count closes it.
    Plot_Draw_Polyline(-6, xs, ys); // open: it stands on the nut face
}

// Directions of the orientation codes.
const double dir_x[4] = {1.0, 0.0, -1.0, 0.0};
const double dir_y[4] = {0.0, -1.0, 0.0, 1.0};

// Corner K of the weld symbols and the radius label, run direction u and the
// label codes, by orientation.
struct symbol_place {
    // The sign u is 1 or -1 and multiplies lengths along the reference line.
    double kx, ky;
    double u;
    int horizontal_code;
};

// The corner is chosen so that the weld triangles keep a distance s from y. With s = 1 and q = 0
// the single symbol has K at y - 1 and its triangle spans y - 3 to y - 1; the doubled one has K at
// y - 3 and spans y - 5 to y - 1. For q = 2 and 3 the added half grows away from the point, so K
// stays put.
symbol_place symbol_corner(double x, double y, double s, int q, bool doubled)
{
    switch (q) {
    case 0:
        return {x + s, y - (doubled ? 3.0 : 1.0) * s, 1.0, 3};
    case 1:
        return {x - s, y - (doubled ? 3.0 : 1.0) * s, -1.0, 1};
    case 2:
        return {x - s, y + 3.0 * s, -1.0, 1};
    default:
        return {x + s, y + 3.0 * s, 1.0, 3};
    }
}

void fillet_weld_symbol(double x, double y, double a, int q, double size, int fill_pen, int line,
                        int line_pen, bool doubled)
{
    if (a < 0.001 || q < 0 || q > 3) return;
    double s = 0.1 * size;
    symbol_place p = symbol_corner(x, y, s, q, doubled);
    double L = a > 9.45 ? 6.0 * s : 5.0 * s;
    double ex = p.kx + p.u * L, ey = p.ky;
    Plot_Begin_Element();
    if (line >= 0) pen_record(line);
    solid_record();
    // A leader runs from the given point to K, then the reference line from K to its free end,
    // where the triangle sits.
    Form_Plot_Line(x, y, p.kx, p.ky, line_pen, line);
    Form_Plot_Line(p.kx, p.ky, ex, ey, line_pen, line);
    Form_Select_Plot_Pen(plot_pen_text);
    Plot_Printf(p.kx, p.ky, 2, p.horizontal_code, "a%.0lf", a);
    if (line >= 0) {
        auto triangle = [&](double third_y, bool closed) {
            // The tip is at the free end of the reference line and the upright side lies 2 s back
            // toward K, on either run direction because of the factor u.
            double xs[3] = {ex, ex - 2.0 * p.u * s, ex - 2.0 * p.u * s};
            double ys[3] = {ey, ey - 2.0 * s, third_y};
            if (fill_pen >= 0) {
                Form_Select_Plot_Pen(fill_pen);
                Plot_Set_Filling(64);
                Plot_Fill_Polygon(3, xs, ys);
            }
            // The fill has changed the selected pen, so the line pen has to be selected again
            // before the outline.
            Form_Select_Plot_Pen(line_pen);
            pen_record(line);
            Plot_Draw_Polyline(closed ? 3 : -3, xs, ys);
        };
        // The first outline is open: its third side lies on the reference line.
        triangle(ey, false);
        // The second triangle spans both sides of the reference line, from ey - 2 s to ey + 2 s,
        // and so is drawn over the first one. It is closed because its upright side is the full
        // height.
        if (doubled) triangle(ey + 2.0 * s, true);
    }
    Plot_End_Element();
}

} // namespace

void Sketch_Rotate_Points(double *xs, double *ys, int n, double cx, double cy, double phi)
{
    // The points are changed in place; an empty count or a missing array leaves everything as it
    // was.
    if (n <= 0 || !xs || !ys) return;
    double s, c;
    rotation_sin_cos(phi, &s, &c);
    rotate_with(xs, ys, n, cx, cy, s, c);
}

void Sketch_Rotate_Four_Points(double *xs, double *ys, double cx, double cy, double phi)
{
    Sketch_Rotate_Points(xs, ys, 4, cx, cy, phi);
}

void Sketch_Rotate_Six_Points(double *xs, double *ys, double cx, double cy, double phi)
{
    Sketch_Rotate_Points(xs, ys, 6, cx, cy, phi);
}

void Sketch_Rotate_Point(double *xs, double *ys, double cx, double cy, double phi)
{
    Sketch_Rotate_Points(xs, ys, 1, cx, cy, phi);
}

// The parameter s counts steps, not degrees; the angle is measured from (cx, cy - b) toward (cx +
// a, cy). With n = 2 the step is 30 degrees, so s = 0 gives points at 30 and 60 degrees, and s = 3
// gives 120 and 150 degrees in the next quarter.
void Sketch_Arc_Points(double cx, double cy, double a, double b, double *xs, double *ys, int s, int n,
                       int order)
{
    if (n <= 0 || !xs || !ys) return;
    // Dividing by n + 1 leaves a gap of one step at either end of the quarter, so the caller's own
    // corner points are not repeated.
    double step = (pi / 2.0) / (n + 1);
    for (int i = 0; i < n; i++) {
        double t = (s + 1 + i) * step;
        xs[i] = cx + a * std::sin(t);
        ys[i] = cy - b * std::cos(t);
    }
    // Swapping in pairs up to n / 2 reverses the order; for an odd n the middle point stays in
    // place. An order of 0 keeps the sequence.
    if (order < 0)
        for (int i = 0; i < n / 2; i++) {
            std::swap(xs[i], xs[n - 1 - i]);
            std::swap(ys[i], ys[n - 1 - i]);
        }
}

void Sketch_Draw_Polygon(int n, const double *xs, const double *ys, int fill_pen, int filling, int line,
                         int line_pen)
{
    if (!xs || !ys) return;
    polygon_with_edges(n, xs, ys, fill_pen, filling, line, line_pen);
}

void Sketch_Draw_Rectangle(double x1, double y1, double x2, double y2, int fill_pen, int filling, int line,
                           int line_pen)
{
    // The corners go round the rectangle, so the two given points may be any pair of opposite
    // corners.
    double xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    polygon_with_edges(4, xs, ys, fill_pen, filling, line, line_pen);
}

void Sketch_Draw_Band(double x1, double y1, double x2, double y2, double w, double h, int fill_pen,
                      int filling, int line, int line_pen)
{
    // The vector (w, h) lies across the band and is halved to either side of the axis, so both
    // ends are cut parallel to it. From (0, 0) to (100, 0) with w = 0 and h = 8 the corners are
    // (0, -4), (100, -4), (100, 4) and (0, 4). For square ends the caller has to pass a vector
    // normal to the axis.
    double xs[4] = {x1 - w / 2.0, x2 - w / 2.0, x2 + w / 2.0, x1 + w / 2.0};
    double ys[4] = {y1 - h / 2.0, y2 - h / 2.0, y2 + h / 2.0, y1 + h / 2.0};
    polygon_with_edges(4, xs, ys, fill_pen, filling, line, line_pen);
}

void Sketch_Draw_Rotated_Rectangle(double cx, double cy, double w, double h, double angle, int fill_pen,
                                   int filling, int line, int line_pen)
{
    double xs[4] = {cx + w / 2.0, cx + w / 2.0, cx - w / 2.0, cx - w / 2.0};
    double ys[4] = {cy + h / 2.0, cy - h / 2.0, cy - h / 2.0, cy + h / 2.0};
    Sketch_Rotate_Four_Points(xs, ys, cx, cy, angle);
    Plot_Begin_Element();
    Form_Select_Plot_Pen(fill_pen);
    Plot_Set_Filling(filling);
    if (fill_pen >= 0) Plot_Fill_Polygon(4, xs, ys);
    // Here the value of line only decides whether an outline is drawn; it is not passed on to the
    // plot calls.
    if (outline_wanted(line, line_pen)) {
        Form_Select_Plot_Pen(line_pen);
        Plot_Draw_Polyline(4, xs, ys); // closed
    }
    Plot_End_Element();
}

void Sketch_Draw_Circle(double cx, double cy, double R, int fill_pen, int filling, int line, int line_pen)
{
    // The limit is strict: R = 0.1 draws nothing here, whereas a direct call of the polygon
    // version still draws it.
    if (R > 0.1) Sketch_Draw_Circle_Polygon(fill_pen, filling, line, cx, cy, R, line_pen);
}

void Sketch_Draw_Circle_Polygon(int fill_pen, int filling, int line, double cx, double cy, double R,
                                int line_pen)
{
    // With 16 corners the middle of each side lies about 2 % of R inside the true circle.
    regular_polygon(16, fill_pen, filling, line, cx, cy, R, line_pen);
}

void Sketch_Draw_Hexagon(int fill_pen, int filling, int line, double cx, double cy, double R, int line_pen)
{
    // R reaches to the corners, which point along y; the width across the flats, along x, is 1.732
    // R.
    regular_polygon(6, fill_pen, filling, line, cx, cy, R, line_pen);
}

// Here q picks a quadrant and not one of the usual directions. The right angle is at the second
// point, not at (x, y): q = 0 with a = 5 and b = 3 at the origin gives (0, 0), (-5, 0) and (-5, 3)
// before the turn.
void Sketch_Draw_Seam_Triangle(int q, int fill_pen, int line_pen, double x, double y, double a, double b,
                               double angle)
{
    static const double sa[4] = {-1.0, 1.0, 1.0, -1.0}, sb[4] = {1.0, 1.0, -1.0, -1.0};
    if (q < 0 || q > 3) return;
    double xs[3] = {x, x + sa[q] * a, x + sa[q] * a};
    double ys[3] = {y, y, y + sb[q] * b};
    // Only the second and third points are turned, since the first one is the centre of rotation.
    Sketch_Rotate_Points(xs + 1, ys + 1, 2, x, y, angle);
    Plot_Begin_Element();
    Form_Select_Plot_Pen(fill_pen);
    Plot_Set_Filling(64);
    Plot_Fill_Polygon(3, xs, ys);
    Form_Plot_Line(xs[0], ys[0], xs[1], ys[1], line_pen, 1);
    Form_Plot_Line(xs[0], ys[0], xs[2], ys[2], line_pen, 1);
    Form_Plot_Line(xs[1], ys[1], xs[2], ys[2], line_pen, 1);
    Plot_End_Element();
}

void Sketch_Draw_Weld_Triangle(double x, double y, double c, int q, int fill_pen, int line, int line_pen)
{
    if (c < 0.001 || q < 0 || q > 3) return;
    // The legs start at direction q and at the next quarter turn: q = 0 gives one leg along +x and
    // one along -y.
    Sketch_Draw_Weld_Triangle_Rotated(x, y, c, q * pi / 2.0, pi / 2.0, fill_pen, line, line_pen);
}

void Sketch_Draw_Weld_Triangle_Rotated(double x, double y, double c, double theta, double phi, int fill_pen,
                                       int line, int line_pen)
{
    if (c < 0.001) return;
    // Two legs of length c leave (x, y) at the angles theta and theta + phi. Snapping removes
    // residues such as cos(pi/2) = 6e-17, so legs along the axes are exactly parallel to them. The
    // minus sign in y matches the direction in which the rotations turn.
    double xs[3] = {x, x + c * snap_unit(std::cos(theta)), x + c * snap_unit(std::cos(theta + phi))};
    double ys[3] = {y, y - c * snap_unit(std::sin(theta)), y - c * snap_unit(std::sin(theta + phi))};
    Plot_Begin_Element();
    Form_Select_Plot_Pen(fill_pen);
    Plot_Set_Filling(64);
    Plot_Fill_Polygon(3, xs, ys);
    if (line >= 0) {
        Form_Plot_Line(xs[0], ys[0], xs[1], ys[1], line_pen, line);
        Form_Plot_Line(xs[0], ys[0], xs[2], ys[2], line_pen, line);
        Form_Plot_Line(xs[1], ys[1], xs[2], ys[2], line_pen, line);
    }
    Plot_End_Element();
}

void Sketch_Draw_Fillet_Weld_Symbol(double x, double y, double a, int q, double size, int fill_pen, int line,
                                    int line_pen)
{
    fillet_weld_symbol(x, y, a, q, size, fill_pen, line, line_pen, false);
}

void Sketch_Draw_Double_Fillet_Weld_Symbol(double x, double y, double a, int q, double size, int fill_pen,
                                           int line, int line_pen)
{
    fillet_weld_symbol(x, y, a, q, size, fill_pen, line, line_pen, true);
}

// The label stands where a single fillet weld symbol has its corner K, but without leader or line.
// The last three arguments have no effect; the text uses plot_pen_text.
void Sketch_Draw_Radius_Label(double x, double y, double r, int q, double size, int, int, int)
{
    if (r < 0.001 || q < 0 || q > 3) return;
    symbol_place p = symbol_corner(x, y, 0.1 * size, q, false);
    Plot_Begin_Element();
    solid_record();
    Form_Select_Plot_Pen(plot_pen_text);
    Plot_Printf(p.kx, p.ky, 2, p.horizontal_code, "r%.0lf", r);
    Plot_End_Element();
}

void Sketch_Draw_Head(int q, int fill_pen, int filling, double x, double y, double L, double c1, double c2,
                      double W, int outline_flag)
{
    if (q < 0 || q > 3) return;
    // Only the axis depends on q: 0 and 2 both run along +x, 1 and 3 both along -y, from (x, y) as
    // the centre of the starting face. A caller that needs the opposite side has to move the start
    // point and exchange the chamfers.
    bool across_x = q == 1 || q == 3;
    head_shape h = head_outline(L, c1, c2, W, [&](double a, double b, double *px, double *py) {
        if (across_x)
            *px = x + b, *py = y - a;
        else
            *px = x + a, *py = y + b;
    });
    Plot_Begin_Element();
    draw_head_shape(h, fill_pen, filling, outline_colour(outline_flag, fill_pen));
    Plot_End_Element();
}

void Sketch_Draw_Bolt_End(int q, int fill_pen, int filling, double x, double y, double D, double L,
                          int outline_flag)
{
    if (q < 0 || q > 3) return;
    // The sign of L is applied in the map, because the shape itself uses the absolute length. A
    // positive L runs toward -x or +y, opposite to the head primitive; a negative one reverses
    // that.
    double sg = L < 0.0 ? -1.0 : 1.0;
    bool across_x = q == 1 || q == 3;
    Plot_Begin_Element();
    draw_bolt_end_shape(
        D, L,
        [&](double a, double b, double *px, double *py) {
            if (across_x)
                *px = x + b, *py = y + sg * a;
            else
                *px = x - sg * a, *py = y + b;
        },
        fill_pen, filling, outline_colour(outline_flag, fill_pen));
    Plot_End_Element();
}

void Sketch_Draw_Bolt_Side_View(double x1, double y1, double x2, double y2, double e, double g, double k,
                                double m, double t1, double t2, double R, int q, int fill_pen, int filling,
                                int outline_flag)
{
    if (q < 0 || q > 3) return;
    // With a negative flag the washers take the fill pen like the rest; otherwise they have a pen
    // of their own.
    int washer_fill = outline_flag < 0 ? fill_pen : plot_pen_washer;
    int outline = outline_colour(outline_flag, fill_pen);
    // Axis frame: u along d(q) from the head end (the head lies at u > 0, the
    // nut end at u_nut < 0), v across.
    double hx = q <= 1 ? x1 : x2, hy = q <= 1 ? y1 : y2;
    double nx = q <= 1 ? x2 : x1, ny = q <= 1 ? y2 : y1;
    double dx = dir_x[q], dy = dir_y[q];
    // Only the component along the axis counts; an offset of the nut end across it is dropped. For
    // q = 0 with P1 at x = 100 and P2 at x = 60, u_nut is -40. With t1 = t2 = 3, k = 10 and m = 13
    // the head then covers x = 103 to 113 and the nut 57 to 44.
    double u_nut = (nx - hx) * dx + (ny - hy) * dy;
    auto at = [&](double u, double v, double *px, double *py) {
        *px = hx + u * dx - v * dy;
        *py = hy + u * dy + v * dx;
    };
    // A head or nut between an inner and an outer place on the axis. The head
    // primitive runs along +x (q 0, 2) or -y (q 1, 3); it is started at the
    // end that lets it cover exactly that stretch, with the outer chamfer kept
    // on the outer side.
    auto head_between = [&](double u_inner, double u_outer, double straight, double c_out, double c_in) {
        double run_x = q == 1 || q == 3 ? 0.0 : 1.0, run_y = q == 1 || q == 3 ? -1.0 : 0.0;
        double out_sign = u_outer > u_inner ? 1.0 : -1.0;
        // The sign tells whether the primitive's run leads outward. For q = 0 the head is started
        // at its inner face, but the nut at its outer face, and there the chamfers change places.
        // The straight part and both chamfers have to add up to the distance between the two
        // places.
        bool along = (dx * run_x + dy * run_y) * out_sign > 0.0;
        double sx, sy;
        at(along ? u_inner : u_outer, 0.0, &sx, &sy);
        Sketch_Draw_Head(q, fill_pen, filling, sx, sy, straight, along ? c_out : c_in, along ? c_in : c_out,
                         2.0 * g, outline_flag);
    };

    Plot_Begin_Element();
    Form_Select_Plot_Pen(fill_pen);
    Plot_Set_Filling(filling);
    double ax, ay, bx, by;
    at(t1, -e, &ax, &ay);
    at(u_nut - t2, e, &bx, &by);
    Plot_Draw_Box(ax, ay, bx, by);
    // Only the long sides of the shank are outlined, since its ends meet the head and the nut.
    for (double v : {-e, e}) {
        at(t1, v, &ax, &ay);
        at(u_nut - t2, v, &bx, &by);
        Form_Plot_Line(ax, ay, bx, by, outline, 1);
    }
    // A washer of 0.1 or less is not drawn, but its thickness still shifts the head outward; the
    // same holds for t2 and the nut.
    if (t1 > 0.1) {
        at(0.0, -R, &ax, &ay);
        at(t1, R, &bx, &by);
        Sketch_Draw_Rectangle(ax, ay, bx, by, washer_fill, filling, 1, outline);
    }
    head_between(t1, t1 + k, 0.8 * k, 0.2 * k, 0.0);
    if (t2 > 0.1) {
        at(u_nut, -R, &ax, &ay);
        at(u_nut - t2, R, &bx, &by);
        Sketch_Draw_Rectangle(ax, ay, bx, by, washer_fill, filling, 1, outline);
    }
    at(u_nut - t2 - m, 0.0, &ax, &ay);
    // The bolt end runs outward (along -d); its primitive points along -x
    // (q 0, 2) or +y (q 1, 3) for a positive length.
    double end_sign = q <= 1 ? 1.0 : -1.0;
    Sketch_Draw_Bolt_End(q, fill_pen, filling, ax, ay, 2.0 * e, end_sign * m / 2.0, outline_flag);
    head_between(u_nut - t2, u_nut - t2 - m, 0.7 * m, 0.15 * m, 0.15 * m);
    Plot_End_Element();
}

// The same kind of bolt at a free angle. (x, y) is the bearing face on the head side and the
// centre of rotation; the head lies at positive u and the nut beyond -Lc.
void Sketch_Draw_Rotated_Outline_Parts(double x, double y, double Lc, double e, double g, double k, double m,
                                       double t1, double t2, double R, double angle, int fill_pen,
                                       int filling, int outline_flag)
{
    int washer_fill = outline_flag < 0 ? fill_pen : plot_pen_washer;
    int outline = outline_colour(outline_flag, fill_pen);
    double s, c;
    rotation_sin_cos(angle, &s, &c);
    // The axis toward the nut runs along -x before the turn.
    auto at = [&](double u, double v, double *px, double *py) {
        *px = x + u, *py = y + v;
        rotate_with(px, py, 1, x, y, s, c);
    };
    // Corners 0 to 1 and 3 to 2 are the sides along the axis; the shank outline relies on this
    // order. The corners are returned in vectors because the local arrays end with the call.
    auto plate = [&](double u0, double u1, double half) {
        double xs[4], ys[4];
        at(u0, -half, &xs[0], &ys[0]);
        at(u1, -half, &xs[1], &ys[1]);
        at(u1, half, &xs[2], &ys[2]);
        at(u0, half, &xs[3], &ys[3]);
        return std::make_pair(std::vector<double>(xs, xs + 4), std::vector<double>(ys, ys + 4));
    };

    Plot_Begin_Element();
    Form_Select_Plot_Pen(fill_pen);
    Plot_Set_Filling(filling);
    auto shank = plate(t1, -Lc - t2, e);
    Plot_Fill_Polygon(4, shank.first.data(), shank.second.data());
    Form_Plot_Line(shank.first[0], shank.second[0], shank.first[1], shank.second[1], outline, 1);
    Form_Plot_Line(shank.first[3], shank.second[3], shank.first[2], shank.second[2], outline, 1);
    auto washer = [&](double u0, double u1) {
        auto w = plate(u0, u1, R);
        if (washer_fill >= 0) {
            Form_Select_Plot_Pen(washer_fill);
            Plot_Set_Filling(filling);
            Plot_Fill_Polygon(4, w.first.data(), w.second.data());
        }
        Form_Select_Plot_Pen(outline);
        Plot_Draw_Polyline(4, w.first.data(), w.second.data()); // closed
    };
    if (t1 > 0.0) washer(0.0, t1);
    draw_head_shape(head_outline(0.8 * k, 0.4 * k, 0.0, 2.0 * g,
                                 [&](double a, double b, double *px, double *py) { at(t1 + a, b, px, py); }),
                    fill_pen, filling, outline);
    if (t2 > 0.0) washer(-Lc, -Lc - t2);
    // From the outer nut face the bolt end is mapped outward and the nut back toward the plates.
    // With Lc = 40, t2 = 3 and m = 13 that face is at -56 and the nut reaches to -43.
    double nut_outer = -Lc - t2 - m;
    draw_bolt_end_shape(
        2.0 * e, m / 2.0, [&](double a, double b, double *px, double *py) { at(nut_outer - a, b, px, py); },
        fill_pen, filling, outline);
    draw_head_shape(
        head_outline(0.7 * m, 0.15 * m, 0.15 * m, 2.0 * g,
                     [&](double a, double b, double *px, double *py) { at(nut_outer + a, b, px, py); }),
        fill_pen, filling, outline);
    Plot_End_Element();
}

// The arguments line_pen and line come in the opposite order to the outline version below. The
// circle e, the hexagon d and the dashed circle c are drawn in that order, so the later ones lie
// on top; a size of 0.1 or less leaves its part out.
void Sketch_Draw_Bolt_Plan_View(double cx, double cy, double c, double d, double e, int fill_pen, int filling,
                                int line_pen, int line)
{
    if (e <= 0.1 && d <= 0.1 && c <= 0.1) return;
    int F = fill_pen > 0 ? fill_pen : 0;
    Plot_Begin_Element();
    if (e > 0.1) {
        if (line_pen >= 0)
            Sketch_Draw_Circle_Polygon(line_pen, plot_filling_shank, line, cx, cy, e, line_pen);
        else
            Sketch_Draw_Circle_Polygon(F, plot_filling_shank, line, cx, cy, e, plot_pen_weld);
    }
    if (d > 0.1) {
        // When the inner circle follows, the hexagon is edged in its own fill pen, so that the
        // line pen is kept for the circle.
        int hex_outline = c > 0.1 ? F : (line_pen >= 0 ? line_pen : plot_pen_weld);
        Sketch_Draw_Hexagon(F, filling, line, cx, cy, d, hex_outline);
    }
    if (c > 0.1) {
        dashed_record();
        // The fill pen -1 keeps the hexagon beneath visible; the solid record afterwards ends the
        // dashing.
        Sketch_Draw_Circle_Polygon(-1, filling, line, cx, cy, c, line_pen);
        solid_record();
    }
    Plot_End_Element();
}

void Sketch_Draw_Bolt_Plan_Outline(double cx, double cy, double c, double d, double e, int line, int line_pen)
{
    if (e <= 0.1 && d <= 0.1 && c <= 0.1) return;
    Plot_Begin_Element();
    solid_record();
    // With the fill pen -1 the filling argument 0 is never used, so the shapes are plain outlines.
    if (e > 0.1) Sketch_Draw_Circle_Polygon(-1, 0, line, cx, cy, e, line_pen);
    if (d > 0.1) Sketch_Draw_Hexagon(-1, 0, line, cx, cy, d, line_pen);
    if (c > 0.1) Sketch_Draw_Circle_Polygon(-1, 0, line, cx, cy, c, line_pen);
    Plot_End_Element();
}

void Sketch_Draw_Slotted_Hole(double cx, double cy, double r, double L, double angle_deg, int fill_pen,
                              int filling, int line, int line_pen)
{
    // L is the distance between the centres of the two end arcs, so the hole is L + 2 r long and 2
    // r wide: r = 9 and L = 20 give 38 by 18. A distance shorter than r, beyond a tolerance of
    // 0.01, draws nothing.
    if (r < 0.1 || r - 0.01 > L) return;
    double xs[18], ys[18];
    for (int k = 0; k <= 8; k++) {
        double t = k * 22.5 * pi / 180.0;
        xs[k] = L / 2.0 + r * std::sin(t);
        ys[k] = r * std::cos(t);
    }
    // The index k = 8 is used a second time because each arc needs its own end point. The straight
    // sides arise between points 8 and 9 and where the outline closes from 17 to 0, which makes 18
    // points in all.
    for (int k = 8; k <= 16; k++) {
        double t = k * 22.5 * pi / 180.0;
        xs[k + 1] = -L / 2.0 + r * std::sin(t);
        ys[k + 1] = r * std::cos(t);
    }
    // The outline is still centred on the origin here, so it has to be turned before it is moved
    // to (cx, cy). The angle is in degrees, unlike in the other primitives, and a positive one
    // turns +x toward -y.
    if (std::fabs(angle_deg) > 0.01) {
        double phi = angle_deg * pi / 180.0;
        rotate_with(xs, ys, 18, 0.0, 0.0, std::sin(phi), std::cos(phi));
    }
    for (int i = 0; i < 18; i++) xs[i] += cx, ys[i] += cy;
    Plot_Begin_Element();
    fill_area(18, xs, ys, fill_pen, filling);
    pen_record(1);
    if (line_pen >= 0) {
        if (line >= 0) {
            pen_record(line);
            Form_Select_Plot_Pen(line_pen);
        }
        Plot_Draw_Polyline(18, xs, ys); // closed
    }
    Plot_End_Element();
}
