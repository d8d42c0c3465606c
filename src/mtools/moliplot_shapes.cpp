// Plot shapes: straight-edged and circular primitives.
#include "mtools/moliplot_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "mtools/mavo.h"
#include "mtools/mgeom.h"
#include "mtools/moliline.h"
#include "mtools/moliplot.h"
#include "mtools/moliwrt.h"
#include "output/textfmt.h"

namespace {

const double pi = 3.141592653589793;
const double two_pi = 6.283185307179586;
const double four_pi = 12.566370614359172;
const double deg_to_rad = 0.017453292519943295;

// The points turned by the window rotation (the caller's arrays stay as
// they are); the few points of most shapes need no memory of their own.
struct turned_points {
    turned_points(int count, const double *xs, const double *ys) : n(count > 0 ? count : 0)
    {
        if (n > small) {
            big.resize(2 * static_cast<size_t>(n));
            x = big.data();
            y = x + n;
        }
        if (n > 0) {
            std::copy(xs, xs + n, x);
            std::copy(ys, ys + n, y);
            Geom2d_Transform_Points(x, y, n, 0.0, 0.0, plot_window.rotation, 1.0);
        }
    }
    turned_points(const turned_points &) = delete;
    turned_points &operator=(const turned_points &) = delete;

    static constexpr int small = 16;
    int n;
    double small_x[small], small_y[small];
    std::vector<double> big;
    double *x = small_x, *y = small_y;
};

void widen_by_points(int n, const double *xs, const double *ys)
{
    if (n < 1) return;
    double xmin = xs[0], xmax = xs[0], ymin = ys[0], ymax = ys[0];
    for (int i = 1; i < n; i++) {
        xmin = std::fmin(xmin, xs[i]);
        xmax = std::fmax(xmax, xs[i]);
        ymin = std::fmin(ymin, ys[i]);
        ymax = std::fmax(ymax, ys[i]);
    }
    Plot_Widen_Bounding_Box(xmin, ymin);
    Plot_Widen_Bounding_Box(xmax, ymax);
}

// The head, each value as " %lf" prints it and the tail, as one record:
// records of points and lines.
template <size_t N>
inline __attribute__((always_inline)) void write_reals(FILE *s, const char *head, const double (&values)[N],
                                                       const char *tail)
{
    Plot_Record record(s);
    record.Put(head);
    for (double v : values) record.Put_Real(v);
    record.Put(tail);
}

// One point of a record, " %lf %lf".
void write_point(FILE *s, double x, double y) { write_reals(s, "", {x, y}, ""); }

// Record 18 of turned points, scaled, ended by the given line end.
void write_polygon_record(const turned_points &t, const char *end)
{
    Plot_Record record(plot_window.plot_doc_stream);
    if (!record.Active()) return;
    record.Put(" 18 ");
    record.Put_Int(t.n);
    for (int i = 0; i < t.n; i++) {
        record.Put_Real(t.x[i] * plot_window.scale_x);
        record.Put_Real(t.y[i] * plot_window.scale_y);
    }
    record.Put(end);
}

bool area_wanted(void) { return dizavoru_file && plot_window.pv_filling >= 0; }

// Corners of a box turned, then ordered along the window's senses.
void order_box(double &x1, double &y1, double &x2, double &y2)
{
    Plot_Turn_Point(x1, y1, &x1, &y1);
    Plot_Turn_Point(x2, y2, &x2, &y2);
    const Plot_Window_State &w = plot_window;
    if ((x1 > x2 && w.x_sense == 1) || (x1 < x2 && w.x_sense == 3)) std::swap(x1, x2);
    if ((y1 > y2 && w.y_sense == 0) || (y1 < y2 && w.y_sense == 2)) std::swap(y1, y2);
}

void write_box_record(double x1, double y1, double x2, double y2)
{
    const Plot_Window_State &w = plot_window;
    write_reals(w.plot_doc_stream, " 24 ", {x1 * w.scale_x, y2 * w.scale_y, x2 * w.scale_x, y1 * w.scale_y},
                "\n");
}

void box_loop(double x1, double y1, double x2, double y2, int kind)
{
    double xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    Plot_DizaVoru_Loop(4, xs, ys, kind);
}

// Angle span of an arc or sector in radians: start in [0, 2pi) when it was
// negative, end not before the start.
void arc_span(double start, double sweep, double *s, double *e)
{
    double sp = start * deg_to_rad;
    double ep = sp + sweep * deg_to_rad;
    if (sp < 0.0) {
        sp = std::fmod(sp, two_pi);
        if (sp < 0.0) sp += two_pi;
        if (sp >= two_pi) sp = 0.0;
    }
    if (sp > ep) {
        ep += std::ceil((sp - ep) / two_pi) * two_pi;
        while (sp > ep) ep += two_pi;
    }
    *s = sp;
    *e = ep;
}

// A point of the unit circle: the cosine and sine of an angle.
struct Unit_Point {
    double c, s;
};

Unit_Point cos_sin(double a) { return {std::cos(a), std::sin(a)}; }

uint64_t bits_of(double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// One grid angle of an arc, its cosine, its sine and its index k (a = k * step).
struct Grid_Angle {
    double a, c, s;
    int k;
};

// The grid angles k * step with s < a <= e, walked from 0 as the arcs do.
// The last few grids are kept (by the bits of s, e and step): the end dots of
// dimension lines draw the same full circle again and again.
const std::vector<Grid_Angle> &grid_angles(double s, double e, double step)
{
    struct Kept {
        double s, e, step;
        std::vector<Grid_Angle> grid;
        bool used = false;
    };
    static Kept kept[4];
    static int next = 0;
    auto same = [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    for (const Kept &k : kept)
        if (k.used && same(k.s, s) && same(k.e, e) && same(k.step, step)) return k.grid;
    Kept &k = kept[next];
    next = (next + 1) % 4;
    k.used = false;
    k.grid.clear();
    if (step == pi / 16.0 || step == pi / 32.0) k.grid.reserve(step == pi / 16.0 ? 65 : 129);
    if (step > 0.0 && !std::isnan(s) && !std::isnan(e)) {
        for (int i = 0;; i++) {
            double a = i * step;
            if (a >= four_pi) break;
            if (s < a && a <= e) k.grid.push_back({a, std::cos(a), std::sin(a), i});
            // Far below the end the rounded difference is negative too: the
            // rounding is asked only near the end (and for a NaN).
            if (!(a - e < -1e-3) && Util_Round_Decimals(a - e, 5) >= 0.0) break;
        }
    }
    k.s = s, k.e = e, k.step = step;
    k.used = true;
    return k.grid;
}

// The text of a real as "%lf" prints it, kept with the real's bits.
struct Real_Text {
    uint64_t bits = 0;
    char text[23] = {};
    signed char size = 0; // 0: nothing kept
};

// The kept text of v into out (UTIL_FIXED_MAX bytes) and its length, or -1
// when kept does not hold v. The text is a function of the bits alone, so
// any kept text with the same bits is the text of v.
int kept_text(const Real_Text *kept, uint64_t bits, char *out)
{
    if (!kept || kept->size <= 0 || kept->bits != bits) return -1;
    std::memcpy(out, kept->text, sizeof kept->text);
    return kept->size;
}

void keep_text(Real_Text &kept, uint64_t bits, const char *text, int size)
{
    if (size <= 0 || static_cast<size_t>(size) >= sizeof kept.text) {
        kept.size = 0;
        return;
    }
    std::memcpy(kept.text, text, sizeof kept.text); // text holds UTIL_FIXED_MAX bytes
    kept.bits = bits;
    kept.size = static_cast<signed char>(size);
}

// The texts of the points of a filled circle, by the index k of the angle
// k * pi / 16: its outline follows with the same reals (the end dots of
// dimension lines, the rings of numbers). The texts of one coordinate are
// kept with what its reals are computed from (the bits of the turned centre's
// coordinate, the radius, the scale and, for a round y, the x scale), so a
// circle of the same inputs takes all 32 texts at once.
struct Coordinate_Inputs {
    uint64_t centre = 0, radius = 0, scale = 0, round_scale = 0;
    bool round = false;
    bool operator==(const Coordinate_Inputs &) const = default;
};
struct Coordinate_Head {
    bool known = false;
    bool all_kept = false; // no text too long to keep
    int c = 0;             // 0 x, 1 y
    Coordinate_Inputs inputs;
};
// The coordinates of the last few circles filled, each kept once however
// many circles share it (dots of dimension lines side by side share their
// y, one above the other their x), the newest circle's at newest[]. The
// heads come first and are written before they are read, so the first
// circle of a run touches as few fresh pages as it can, each once.
struct Circle_Texts {
    static constexpr int slots = 8;
    int newest[2] = {0, 0}; // x, y of the newest circle (all zero: in no page before the first)
    int next = 0;           // the slot a new coordinate takes
    Coordinate_Head head[slots];
    Real_Text text[slots][32];
};
constinit Circle_Texts circle_texts;

// The lines from point to point of a chain, exactly as Plot_Draw_Line draws
// them one after the other, but each point turned and formatted once: the
// end of one line is the start of the next.
class Line_Chain {
public:
    Line_Chain() : stream_(plot_window.plot_doc_stream), record_(stream_) {}

    // kept_x, kept_y (may be null): texts that may hold the paper
    // coordinates of the point, taken where their bits agree.
    __attribute__((always_inline)) void Add(double x, double y, const Real_Text *kept_x = nullptr,
                                            const Real_Text *kept_y = nullptr)
    {
        const Plot_Window_State &w = plot_window;
        Plot_Widen_Bounding_Box(x, y);
        double tx, ty;
        Plot_Turn_Point(x, y, &tx, &ty);
        Point &now = *now_;
        if (stream_) {
            // The point as " %lf %lf" prints it.
            char *q = now.text;
            *q++ = ' ';
            q += Coordinate(tx * w.scale_x, kept_x, 0, q);
            *q++ = ' ';
            now.y_at = static_cast<int>(q - now.text);
            q += Coordinate(ty * w.scale_y, kept_y, 1, q);
            now.size = static_cast<int>(q - now.text);
        }
        if (started_) {
            if (stream_) {
                const Point &last = *last_;
                char *const start =
                    record_.Reserve(static_cast<size_t>(last.size + now.size) + 2 * copy_size + 4);
                std::memcpy(start, " 1 ", 3);
                char *p = Copy(start + 3, last);
                p = Copy(p, now);
                *p++ = '\n';
                record_.Advance(static_cast<size_t>(p - start));
            }
            if (dizavoru_file) {
                record_.Flush(); // the plot file's records keep their order with the drawing file's
                Plot_DizaVoru_Line(last_x_, last_y_, tx, ty);
            }
        }
        std::swap(last_, now_);
        last_x_ = tx, last_y_ = ty;
        started_ = true;
    }

private:
    // Short texts are copied in one move of fixed size.
    static constexpr size_t copy_size = 48; // " x y" of two kept texts
    struct Point {
        char text[2 * (UTIL_FIXED_MAX + 1) + copy_size];
        int size = 0, y_at = 0; // the whole text; where the y text starts
        uint64_t bits[2] = {};
    };

    static char *Copy(char *to, const Point &pt)
    {
        const size_t n = static_cast<size_t>(pt.size);
        if (n <= copy_size)
            std::memcpy(to, pt.text, copy_size);
        else
            std::memcpy(to, pt.text, n);
        return to + n;
    }

    // The text of coordinate c (0 x, 1 y) of the new point into out, and
    // its length: kept, the same real as the last point's, or formatted.
    int Coordinate(double v, const Real_Text *kept, int c, char *out)
    {
        const uint64_t b = bits_of(v);
        now_->bits[c] = b;
        int n = kept_text(kept, b, out);
        if (n >= 0) return n;
        const Point &last = *last_;
        if (started_ && b == last.bits[c]) {
            const int from = c == 0 ? 1 : last.y_at;
            n = (c == 0 ? last.y_at - 1 : last.size) - from;
            std::memcpy(out, last.text + from, static_cast<size_t>(n));
            return n;
        }
        return Util_Format_Fixed(out, v, 6);
    }

    FILE *stream_;
    Plot_Record record_;
    bool started_ = false;
    double last_x_ = 0.0, last_y_ = 0.0;
    Point points_[2];
    Point *last_ = &points_[0], *now_ = &points_[1];
};

// Chords of a circle from angle a0 over count steps of pi/16, as plot lines.
void draw_chords(double cx, double cy, double r, double a0, int count)
{
    const double step = pi / 16.0;
    Line_Chain chain;
    chain.Add(cx + r * std::cos(a0), cy + r * std::sin(a0));
    for (int k = 1; k <= count; k++) {
        double a = a0 + k * step;
        chain.Add(cx + r * std::cos(a), cy + r * std::sin(a));
    }
}

} // namespace

namespace {
std::vector<Plot_Segment> *captured_lines = nullptr;
}

void Plot_Capture_Lines(std::vector<Plot_Segment> *into) { captured_lines = into; }

void Plot_Draw_Line(double x1, double y1, double x2, double y2)
{
    const Plot_Window_State &w = plot_window;
    if (captured_lines) captured_lines->push_back({x1, y1, x2, y2});
    Plot_Widen_Bounding_Box(x1, y1);
    Plot_Widen_Bounding_Box(x2, y2);
    double tx1, ty1, tx2, ty2;
    Plot_Turn_Point(x1, y1, &tx1, &ty1);
    Plot_Turn_Point(x2, y2, &tx2, &ty2);
    write_reals(w.plot_doc_stream, " 1 ",
                {tx1 * w.scale_x, ty1 * w.scale_y, tx2 * w.scale_x, ty2 * w.scale_y}, "\n");
    Plot_DizaVoru_Line(tx1, ty1, tx2, ty2);
}

void Plot_Draw_Rectangle(double x1, double y1, double x2, double y2)
{
    Plot_Draw_Line(x1, y1, x1, y2);
    Plot_Draw_Line(x1, y2, x2, y2);
    Plot_Draw_Line(x2, y2, x2, y1);
    Plot_Draw_Line(x2, y1, x1, y1);
}

void Plot_Draw_Rectangle_Centred(double x, double y, double w, double h)
{
    double x1 = x - w / 2.0, y1 = y - h / 2.0;
    Plot_Draw_Rectangle(x1, y1, x1 + w, y1 + h);
}

void Plot_Draw_Polyline(int n, const double *xs, const double *ys)
{
    if (!xs || !ys) return;
    if (n > 1) {
        for (int i = 0; i + 1 < n; i++) Plot_Draw_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
        Plot_Draw_Line(xs[0], ys[0], xs[n - 1], ys[n - 1]);
    } else if (n < -1) {
        for (int i = 0; i + 1 < -n; i++) Plot_Draw_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    }
}

void Plot_Draw_Box(double x1, double y1, double x2, double y2)
{
    Plot_Widen_Bounding_Box(x1, y1);
    Plot_Widen_Bounding_Box(x2, y2);
    order_box(x1, y1, x2, y2);
    write_box_record(x1, y1, x2, y2);
    if (area_wanted()) {
        Plot_DizaVoru_Area(0);
        box_loop(x1, y1, x2, y2, 2);
    }
}

void Plot_Draw_Box_Centred(double x, double y, double w, double h)
{
    double x1 = x - w / 2.0, y1 = y - h / 2.0;
    Plot_Draw_Box(x1, y1, x1 + w, y1 + h);
}

void Plot_Draw_Box_With_Hole(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                             double y4)
{
    Plot_Widen_Bounding_Box(x1, y1);
    Plot_Widen_Bounding_Box(x2, y2);
    order_box(x1, y1, x2, y2);
    write_box_record(x1, y1, x2, y2);
    Util_Fprintf(plot_window.plot_doc_stream, " 20  0\n");

    Plot_Turn_Point(x3, y3, &x3, &y3);
    Plot_Turn_Point(x4, y4, &x4, &y4);
    double ixmin = std::fmin(x3, x4), ixmax = std::fmax(x3, x4);
    double iymin = std::fmin(y3, y4), iymax = std::fmax(y3, y4);
    bool hole = x1 < ixmin && ixmax < x2 && y1 < iymin && iymax < y2;
    if (hole) write_box_record(ixmin, iymin, ixmax, iymax);
    if (area_wanted()) {
        Plot_DizaVoru_Area(hole ? 1 : 0);
        box_loop(x1, y1, x2, y2, 2);
        if (hole) box_loop(ixmin, iymin, ixmax, iymax, 0);
    }
}

void Plot_Write_Polygon(int n, const double *xs, const double *ys)
{
    if (n < 0 || (n > 0 && (!xs || !ys))) return; // no such polygon
    widen_by_points(n, xs, ys);
    turned_points t(n, xs, ys);
    write_polygon_record(t, " \n");
    if (area_wanted() && n >= 1) {
        Plot_DizaVoru_Area(0);
        Plot_DizaVoru_Loop(n, t.x, t.y, 1);
    }
}

void Plot_Fill_Polygon(int n, const double *xs, const double *ys)
{
    if (plot_fillings_on) Plot_Write_Polygon(n, xs, ys);
}

void Plot_Fill_Triangle(const double *xs, const double *ys)
{
    // A filled triangle (an arrow's head) stands in the way of a text as its edges do.
    if (captured_lines)
        for (int i = 0; i < 3; i++)
            captured_lines->push_back({xs[i], ys[i], xs[(i + 1) % 3], ys[(i + 1) % 3]});
    Plot_Write_Polygon(3, xs, ys);
}

void Plot_Draw_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline)
{
    double a = Geom2d_Get_Line_Angle(x1, y1, x2, y2);
    double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y2, y2, y1};
    Geom2d_Transform_Points(xs, ys, 4, x1, y1, a, 1.0);
    ys[0] -= width / 2.0;
    ys[1] -= width / 2.0;
    ys[2] += width / 2.0;
    ys[3] += width / 2.0;
    Geom2d_Transform_Points_Inverse(xs, ys, 4, x1, y1, a, 1.0);
    if (plot_fillings_on) Plot_Write_Polygon(4, xs, ys);
    if (outline) Plot_Draw_Polyline(4, xs, ys);
}

void Plot_Fill_Area_With_Holes(int n, const double *xs, const double *ys, int gap_count, const int *gap_sizes,
                               const double *gap_xs, const double *gap_ys, int circle_count,
                               const double *circle_xs, const double *circle_ys, const double *circle_areas)
{
    if (n < 1 || !xs || !ys) return;
    if (gap_count < 0 || (gap_count > 0 && (!gap_sizes || !gap_xs || !gap_ys))) gap_count = 0;
    if (circle_count < 0 || (circle_count > 0 && (!circle_xs || !circle_ys || !circle_areas)))
        circle_count = 0;
    const Plot_Window_State &w = plot_window;

    widen_by_points(n, xs, ys);
    turned_points outline(n, xs, ys);
    write_polygon_record(outline, " \n");
    bool area = area_wanted();
    if (area) {
        Plot_DizaVoru_Area(gap_count + circle_count);
        Plot_DizaVoru_Loop(n, outline.x, outline.y, 0);
    }
    Util_Fprintf(w.plot_doc_stream, " 20  0\n");

    int first = 0;
    for (int j = 0; j < gap_count; j++) {
        int size = gap_sizes[j] > 0 ? gap_sizes[j] : 0;
        turned_points gap(size, gap_xs + first, gap_ys + first);
        write_polygon_record(gap, " \n");
        if (area) Plot_DizaVoru_Loop(size, gap.x, gap.y, 0);
        first += size;
    }
    for (int i = 0; i < circle_count; i++) {
        double r = std::sqrt(circle_areas[i] / pi);
        double cx, cy;
        Plot_Turn_Point(circle_xs[i], circle_ys[i], &cx, &cy);
        Util_Fprintf(w.plot_doc_stream, " 18 %d", 32);
        for (int k = 0; k < 32; k++) {
            double t = k * pi / 16.0;
            write_point(w.plot_doc_stream, (cx + r * std::cos(t)) * w.scale_x,
                        (cy + r * std::sin(t)) * w.scale_y);
        }
        Util_Fprintf(w.plot_doc_stream, "\n");
        if (area) Plot_DizaVoru_Circle_Loop(cx, cy, r);
    }
}

namespace {
int compare_values(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }
const double *point_of(const void *p) { return static_cast<const double *>(p); }
} // namespace

int Plot_Compare_X_Descending(const void *a, const void *b)
{
    return compare_values(point_of(b)[0], point_of(a)[0]);
}
int Plot_Compare_X_Ascending(const void *a, const void *b)
{
    return compare_values(point_of(a)[0], point_of(b)[0]);
}
int Plot_Compare_Y_Descending(const void *a, const void *b)
{
    return compare_values(point_of(b)[1], point_of(a)[1]);
}
int Plot_Compare_Y_Ascending(const void *a, const void *b)
{
    return compare_values(point_of(a)[1], point_of(b)[1]);
}

void Plot_Write_Filling_Legend(FILE *stream)
{
    Oli_Printf_Line(stream, "%s", "╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:");
    Plot_Begin_Window_Plain(stream, 0.0, 26.0, 15.0, 0.0, 1.0, 1.0);
    double X = 0.0, Y = 0.0;
    for (int i = 0; i <= 64; i++) {
        Plot_Set_Filling(i);
        Plot_Draw_Box(X, Y, X + 2.5, Y + 2.0);
        Plot_Draw_Line(X, Y, X, Y + 2.0);
        Plot_Draw_Line(X, Y + 2.0, X + 2.5, Y + 2.0);
        Plot_Draw_Line(X + 2.5, Y + 2.0, X + 2.5, Y);
        Plot_Draw_Line(X + 2.5, Y, X, Y);
        Util_Fprintf(stream, " 20  0\n");
        Plot_Draw_Box(X + 1.0, Y + 0.75, X + 1.5, Y + 1.25);
        char number[16];
        snprintf(number, sizeof number, "%d", i);
        Plot_Draw_Text_Centred(X + 1.25, Y + 1.0, number);
        if (X >= 12.5) {
            Y += 2.0;
            X = 0.0;
        } else {
            X += 2.5;
        }
    }
    Util_Fprintf(stream, " -1\n");
}

// Circular shapes.

void Plot_Draw_Arc(double cx, double cy, double d, double start, double sweep)
{
    double r = d / 2.0, s, e;
    arc_span(start, sweep, &s, &e);
    double step = (e - s) * 180.0 / pi > 180.0 ? pi / 16.0 : pi / 32.0;
    Plot_DizaVoru_Open_Group();
    {
        // After the filling of the same circle its texts are found by the
        // grid index (steps of pi / 16; the ends at angle 0 and 2 pi).
        const Real_Text *kx = circle_texts.text[circle_texts.newest[0]],
                        *ky = circle_texts.text[circle_texts.newest[1]];
        const bool by_index = step == pi / 16.0;
        const Unit_Point us = cos_sin(s), ue = cos_sin(e);
        Line_Chain chain;
        chain.Add(cx + r * us.c, cy + r * us.s, &kx[0], &ky[0]);
        for (const Grid_Angle &g : grid_angles(s, e, step)) {
            if (by_index)
                chain.Add(cx + r * g.c, cy + r * g.s, &kx[g.k & 31], &ky[g.k & 31]);
            else
                chain.Add(cx + r * g.c, cy + r * g.s);
        }
        chain.Add(cx + r * ue.c, cy + r * ue.s, &kx[0], &ky[0]);
    }
    Plot_DizaVoru_Close_Group();
}

void Plot_Draw_Arc_Round(double cx, double cy, double d, double start, double sweep)
{
    const Plot_Window_State &w = plot_window;
    double r = d / 2.0, s, e;
    arc_span(start, sweep, &s, &e);
    double step = (e - s) * 180.0 / pi > 180.0 ? pi / 16.0 : pi / 32.0;
    double tcx, tcy;
    Plot_Turn_Point(cx, cy, &tcx, &tcy);
    // The radius is measured with the x scale, so the arc stays round on paper.
    auto paper = [&](double a, double *px, double *py) {
        double dx, dy;
        Plot_Turn_Point(r * std::cos(a), r * std::sin(a), &dx, &dy);
        *px = (tcx + dx) * w.scale_x;
        *py = tcy * w.scale_y + dy * w.scale_x;
    };
    auto segment = [&](double a0, double a1) {
        Plot_Widen_Bounding_Box(cx + r * std::cos(a0), cy + r * std::sin(a0));
        Plot_Widen_Bounding_Box(cx + r * std::cos(a1), cy + r * std::sin(a1));
        double x0, y0, x1, y1;
        paper(a0, &x0, &y0);
        paper(a1, &x1, &y1);
        write_reals(w.plot_doc_stream, " 1 ", {x0, y0, x1, y1}, "\n");
    };
    Plot_DizaVoru_Open_Group();
    double prev = s;
    for (const Grid_Angle &g : grid_angles(s, e, step)) {
        segment(prev, g.a);
        prev = g.a;
    }
    segment(prev, e);
    Plot_DizaVoru_Close_Group();
}

void Plot_Fill_Sector(double cx, double cy, double d, double start, double sweep)
{
    const Plot_Window_State &w = plot_window;
    double r = d / 2.0, s, e;
    arc_span(start, sweep, &s, &e);
    Plot_Widen_Bounding_Box(cx - d, cy - d);
    Plot_Widen_Bounding_Box(cx + d, cy + d);
    const std::vector<Grid_Angle> &grid = grid_angles(s, e, pi / 16.0);
    Plot_DizaVoru_Open_Group();
    Util_Fprintf(w.plot_doc_stream, " 18 %d", 3 + (int)grid.size());
    auto point = [&](double x, double y) { write_point(w.plot_doc_stream, x * w.scale_x, y * w.scale_y); };
    point(cx, cy);
    point(cx + r * std::cos(s), cy + r * std::sin(s));
    for (const Grid_Angle &g : grid) point(cx + r * g.c, cy + r * g.s);
    point(cx + r * std::cos(e), cy + r * std::sin(e));
    Util_Fprintf(w.plot_doc_stream, "\n");
    Plot_DizaVoru_Close_Group();
}

namespace {

// The slot of the texts of one coordinate (c: 0 x, 1 y) of a new circle's
// corners: the kept one of the same inputs, else the oldest slot (never the
// one `keep` names) with each text formatted or taken from the mirrored
// angle where the bits agree (the cosine is even about pi, the sine about
// pi / 2 and 3 pi / 2). value(k) is the real at k.
template <class Value>
int circle_coordinate_texts(int c, const Coordinate_Inputs &inputs, int keep, Value value)
{
    Circle_Texts &t = circle_texts;
    for (int i = 0; i < Circle_Texts::slots; i++) {
        const Coordinate_Head &kept = t.head[i];
        if (kept.known && kept.c == c && kept.inputs == inputs) return i;
    }
    int slot = t.next;
    if (slot == keep) slot = (slot + 1) % Circle_Texts::slots;
    t.next = (slot + 1) % Circle_Texts::slots;
    Coordinate_Head &head = t.head[slot];
    Real_Text *const text = t.text[slot];
    head.known = true;
    head.c = c;
    head.inputs = inputs;
    head.all_kept = true;
    for (int k = 0; k < 32; k++) {
        const int mirror = c == 0 ? (k > 16 ? 32 - k : -1)
                                  : (k > 8 && k <= 16 ? 16 - k
                                     : k > 24         ? 48 - k
                                                      : -1);
        const double v = value(k);
        const uint64_t b = bits_of(v);
        char formatted[UTIL_FIXED_MAX];
        int n = mirror >= 0 ? kept_text(&text[mirror], b, formatted) : -1;
        if (n < 0) n = Util_Format_Fixed(formatted, v, 6);
        keep_text(text[k], b, formatted, n);
        if (text[k].size == 0) head.all_kept = false;
    }
    return slot;
}

// Filled circle as a 32-gon; round: y offsets measured with the x scale.
void fill_circle(double cx, double cy, double d, bool round)
{
    const Plot_Window_State &w = plot_window;
    double r = d / 2.0;
    Plot_Widen_Bounding_Box(cx - d, cy - d);
    Plot_Widen_Bounding_Box(cx + d, cy + d);
    Plot_Turn_Point(cx, cy, &cx, &cy);
    if (w.plot_doc_stream) {
        // k * pi / 16.0 is k * (pi / 16.0): a division by 16 is exact.
        auto x_at = [&](int k) { return (cx + r * std::cos(k * (pi / 16.0))) * w.scale_x; };
        auto y_at = [&](int k) {
            const double s = std::sin(k * (pi / 16.0));
            return round ? cy * w.scale_y + r * s * w.scale_x : (cy + r * s) * w.scale_y;
        };
        Circle_Texts &kept = circle_texts;
        // A store first (newest[0] is set again below): a fresh page read
        // first is mapped twice, once read and once written.
        static_cast<volatile int &>(kept.newest[0]) = 0;
        const int sx = kept.newest[0] =
            circle_coordinate_texts(0, {bits_of(cx), bits_of(r), bits_of(w.scale_x), 0, false}, -1, x_at);
        const int sy = kept.newest[1] = circle_coordinate_texts(
            1, {bits_of(cy), bits_of(r), bits_of(w.scale_y), round ? bits_of(w.scale_x) : 0, round}, sx,
            y_at);
        Plot_Record record(w.plot_doc_stream);
        record.Put(" 18 32");
        const Real_Text *const tx = kept.text[sx], *const ty = kept.text[sy];
        if (kept.head[sx].all_kept && kept.head[sy].all_kept) {
            // Every text kept: the corners in one run of short copies.
            char *const start = record.Reserve(64 * (1 + sizeof(Real_Text::text)) + 2);
            char *p = start;
            for (int k = 0; k < 32; k++) {
                for (const Real_Text *t : {&tx[k], &ty[k]}) {
                    *p = ' ';
                    std::memcpy(p + 1, t->text, sizeof t->text);
                    p += 1 + t->size;
                }
            }
            *p++ = '\n';
            record.Advance(static_cast<size_t>(p - start));
        } else { // a text too long to keep is formatted again
            for (int k = 0; k < 32; k++) {
                for (int c = 0; c < 2; c++) {
                    const Real_Text &t = (c == 0 ? tx : ty)[k];
                    if (t.size > 0) {
                        record.Put(" ", 1);
                        record.Put(t.text, static_cast<size_t>(t.size));
                    } else {
                        record.Put_Real(c == 0 ? x_at(k) : y_at(k));
                    }
                }
            }
            record.Put("\n");
        }
    }
    if (area_wanted()) {
        Plot_DizaVoru_Open_Group();
        Plot_DizaVoru_Area(0);
        Plot_DizaVoru_Circle_Loop(cx, cy, r);
        Plot_DizaVoru_Close_Group();
    }
}

} // namespace

void Plot_Fill_Circle(double cx, double cy, double d) { fill_circle(cx, cy, d, false); }

void Plot_Fill_Circle_Round(double cx, double cy, double d) { fill_circle(cx, cy, d, true); }

void Plot_Fill_Ring(double cx, double cy, double d_outer, double d_inner)
{
    const Plot_Window_State &w = plot_window;
    double ro = d_outer / 2.0, ri = d_inner / 2.0;
    Plot_Widen_Bounding_Box(cx - d_outer, cy - d_outer);
    Plot_Widen_Bounding_Box(cx + d_outer, cy + d_outer);
    Plot_Turn_Point(cx, cy, &cx, &cy);
    Util_Fprintf(w.plot_doc_stream, " 18 %d", 66);
    for (double r : {ro, ri})
        for (int k = 0; k <= 32; k++) {
            double a = k * pi / 16.0;
            write_point(w.plot_doc_stream, (cx + r * std::cos(a)) * w.scale_x,
                        (cy + r * std::sin(a)) * w.scale_y);
        }
    Util_Fprintf(w.plot_doc_stream, "\n");
    if (area_wanted()) {
        Plot_DizaVoru_Open_Group();
        Plot_DizaVoru_Area(1);
        Plot_DizaVoru_Circle_Loop(cx, cy, ro);
        Plot_DizaVoru_Circle_Loop(cx, cy, ri);
        Plot_DizaVoru_Close_Group();
    }
}

void Plot_Draw_Slot(double x, double y, double w, double h)
{
    if (w > h) {
        double cl = x - w / 2.0 + h / 2.0, cr = x + w / 2.0 - h / 2.0;
        Plot_Draw_Line(cl, y + h / 2.0, cr, y + h / 2.0);
        Plot_Draw_Line(cr, y - h / 2.0, cl, y - h / 2.0);
        draw_chords(cl, y, h / 2.0, pi / 2.0, 16);
        draw_chords(cr, y, h / 2.0, 3.0 * pi / 2.0, 16);
    } else {
        draw_chords(x, y + h / 2.0, w / 2.0, 0.0, 16);
        Plot_Draw_Line(x - w / 2.0, y + h / 2.0, x - w / 2.0, y - h / 2.0);
        draw_chords(x, y - h / 2.0, w / 2.0, pi, 16);
        Plot_Draw_Line(x + w / 2.0, y - h / 2.0, x + w / 2.0, y + h / 2.0);
    }
}

void Plot_Fill_Slot(double x, double y, double w, double h)
{
    const Plot_Window_State &ws = plot_window;
    double cl = x - w / 2.0 + h / 2.0, cr = x + w / 2.0 - h / 2.0;
    Plot_Widen_Bounding_Box(cl, y - h / 2.0);
    Plot_Widen_Bounding_Box(cr, y + h / 2.0);
    auto point = [&](double px, double py) {
        write_point(ws.plot_doc_stream, px * ws.scale_x, py * ws.scale_y);
    };
    auto half_circle = [&](double ccx, double ccy, double r, double a0) {
        for (int k = 0; k < 16; k++) {
            double a = a0 + k * pi / 16.0;
            point(ccx + r * std::cos(a), ccy + r * std::sin(a));
        }
    };
    Util_Fprintf(ws.plot_doc_stream, " 18 %d", 34);
    if (w > h) {
        half_circle(cl, y, h / 2.0, pi / 2.0);
        point(cr, y - h / 2.0);
        half_circle(cr, y, h / 2.0, 3.0 * pi / 2.0);
        point(cl, y + h / 2.0);
    } else {
        half_circle(x, y + h / 2.0, w / 2.0, 0.0);
        point(x - w / 2.0, y + h / 2.0);
        half_circle(x, y - h / 2.0, w / 2.0, pi);
        point(x + w / 2.0, y - h / 2.0);
    }
    Util_Fprintf(ws.plot_doc_stream, "\n");
}
