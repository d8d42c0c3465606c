// Dimension chains.
#include "mtools/molichain.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "kivlib/ptrarr.h"
#include "mtools/mavo.h"
#include "mtools/mgeom.h"
#include "mtools/molidim.h"
#include "mtools/moliplot.h"
#include "output/basepath.h"
#include "output/textfmt.h"

namespace {

Plot_Chain_Point_Rec *point_at(const Ptrarr_Rec *points, int i)
{
    return static_cast<Plot_Chain_Point_Rec *>(Ptrarr_Get(points, i));
}

void free_point(Plot_Chain_Point_Rec *p) { Util_Free(__FILE__, __LINE__, "chain point", p); }

// The array sort hands the comparators the slots, the point comparators
// compare the records themselves.
int slot_x_desc(const void *a, const void *b)
{
    return Plot_Compare_X_Descending(*static_cast<void *const *>(a), *static_cast<void *const *>(b));
}
int slot_x_asc(const void *a, const void *b)
{
    return Plot_Compare_X_Ascending(*static_cast<void *const *>(a), *static_cast<void *const *>(b));
}
int slot_y_desc(const void *a, const void *b)
{
    return Plot_Compare_Y_Descending(*static_cast<void *const *>(a), *static_cast<void *const *>(b));
}
int slot_y_asc(const void *a, const void *b)
{
    return Plot_Compare_Y_Ascending(*static_cast<void *const *>(a), *static_cast<void *const *>(b));
}

// The dimension of one pair by the unit name.
double draw_pair(const Plot_Chain_Point_Rec *p, const Plot_Chain_Point_Rec *q, const char *unit, double h,
                 double u, int placement)
{
    if (unit && std::strncmp(unit, "cm", 3) == 0) {
        if (u > -0.00001 && u < 0.00001) return 0.0;
        return Plot_Draw_Dimension_Units_Raw(placement, p->x, p->y, q->x, q->y, h, u);
    }
    if (unit && std::strncmp(unit, "mm", 3) == 0)
        return Plot_Draw_Dimension(p->x, p->y, q->x, q->y, h, placement);
    return Plot_Draw_Dimension_Metres(p->x, p->y, q->x, q->y, h);
}

// Frees every record and empties the array.
void release_points(Ptrarr_Rec *points)
{
    for (int i = 0; i < Ptrarr_Get_Count(points); ++i) free_point(point_at(points, i));
    Ptrarr_Clear(points);
}

// One text of a chain in paper centimetres along the chain: its interval
// [a, b], its box from lo to hi around its centre, and where it went.
struct Chain_Text {
    double a, b, lo, hi;
    double centre = 0.0;
    int row = 0; // 0 the chain's own text row, 1 and 2 the stagger rows
    bool placed = false;
};

// Distance of each text row beside the line in 2h, and the stagger result it gives.
constexpr double row_distance[3] = {0.8, 2.8, 4.0};
constexpr double row_result[3] = {0.0, 2.0, 3.2};

bool boxes_clear(double lo1, double hi1, double lo2, double hi2, double clearance)
{
    return lo1 >= hi2 + clearance || lo2 >= hi1 + clearance;
}

// Whether a box of text k at `centre` in row `row` keeps the clearances of
// the chain: h/2 from every text placed in that row, h/4 from every point.
bool place_free(const std::vector<Chain_Text> &texts, size_t k, double centre, int row, double h)
{
    const double lo = centre + texts[k].lo, hi = centre + texts[k].hi;
    for (size_t j = 0; j < texts.size(); ++j) {
        const Chain_Text &o = texts[j];
        if (j != k && o.placed && o.row == row &&
            !boxes_clear(lo, hi, o.centre + o.lo, o.centre + o.hi, h / 2.0))
            return false;
        if (row == 0 && (!boxes_clear(lo, hi, o.a, o.a, h / 4.0) || !boxes_clear(lo, hi, o.b, o.b, h / 4.0)))
            return false;
    }
    return true;
}

// The rule of Plot_Draw_Dimension_Chain_Points: inside where the text fits,
// else beside an arrow where that is free, else in a stagger row.
double lay_out_chain(std::vector<Chain_Text> &texts, double h)
{
    for (Chain_Text &t : texts) {
        const double mid = (t.a + t.b) / 2.0;
        if (mid + t.lo >= t.a && mid + t.hi <= t.b) {
            t.centre = mid;
            t.placed = true;
        }
    }
    // Of two neighbours inside that come closer than h/2, the text of the
    // shorter interval moves out.
    for (size_t k = 1; k < texts.size(); ++k) {
        Chain_Text &p = texts[k - 1], &t = texts[k];
        if (!p.placed || !t.placed ||
            boxes_clear(p.centre + p.lo, p.centre + p.hi, t.centre + t.lo, t.centre + t.hi, h / 2.0))
            continue;
        (p.b - p.a < t.b - t.a ? p : t).placed = false;
    }
    const size_t m = texts.size();
    double result = 0.0;
    for (size_t k = 0; k < m; ++k) {
        Chain_Text &t = texts[k];
        if (t.placed) continue;
        const double before = t.a - 1.5 * h - t.hi, after = t.b + 1.5 * h - t.lo;
        const double room_before = k > 0 ? texts[k - 1].b - texts[k - 1].a : 0.0;
        const double room_after = k + 1 < m ? texts[k + 1].b - texts[k + 1].a : 0.0;
        bool before_first;
        if (k == 0 || k + 1 == m)
            before_first = k == 0 && m > 1;
        else
            before_first = room_before > room_after;
        const double first = before_first ? before : after, second = before_first ? after : before;
        if (place_free(texts, k, first, 0, h)) {
            t.centre = first;
        } else if (place_free(texts, k, second, 0, h)) {
            t.centre = second;
        } else {
            t.centre = (t.a + t.b) / 2.0;
            t.row = place_free(texts, k, t.centre, 1, h) ? 1 : 2;
            result = std::max(result, row_result[t.row]);
        }
        t.placed = true;
    }
    return result;
}

} // namespace

int Plot_Chain_Add_Point(Ptrarr_Rec *points, double x, double y)
{
    if (!points) return 0;
    auto *p = static_cast<Plot_Chain_Point_Rec *>(
        Util_Malloc(__FILE__, __LINE__, "chain point", sizeof(Plot_Chain_Point_Rec)));
    if (!p) return 0;
    p->x = x;
    p->y = y;
    int n = Ptrarr_Get_Count(points);
    Ptrarr_Set(points, n, p);
    if (Ptrarr_Get_Count(points) != n + 1) {
        free_point(p);
        return 0;
    }
    return 1;
}

double Plot_Draw_Dimension_Chain_Along(Ptrarr_Rec *points, const char *unit, double ref_x, double ref_y,
                                       double angle, double h, double u, int placement)
{
    int n = Ptrarr_Get_Count(points);
    if (!points || n < 2) return 0.0;
    Geom2d_Transform_Points(&ref_x, &ref_y, 1, 0.0, 0.0, angle, 1.0);
    for (int i = 0; i < n; ++i) {
        Plot_Chain_Point_Rec *p = point_at(points, i);
        if (!p) continue;
        Geom2d_Transform_Points(&p->x, &p->y, 1, 0.0, 0.0, angle, 1.0);
        p->y = ref_y;
        Geom2d_Transform_Points_Inverse(&p->x, &p->y, 1, 0.0, 0.0, angle, 1.0);
    }
    Ptrarr_Sort(points, slot_x_asc);
    double result = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        const Plot_Chain_Point_Rec *p = point_at(points, i), *q = point_at(points, i + 1);
        if (p && q) result = std::max(result, draw_pair(p, q, unit, h, u, placement));
    }
    release_points(points);
    return result;
}

double Plot_Draw_Dimension_Chain_Axis(Ptrarr_Rec *points, const char *unit, int kind, double position,
                                      double h, double u, int placement)
{
    static const Ptrarr_Compare_Fct order[4] = {slot_x_desc, slot_y_desc, slot_x_asc, slot_y_asc};
    int n = Ptrarr_Get_Count(points);
    if (!points || n < 2 || kind < 0 || kind > 3) return 0.0;
    bool horizontal = kind == 0 || kind == 2;
    Ptrarr_Sort(points, order[kind]);
    double result = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        Plot_Chain_Point_Rec *p = point_at(points, i), *q = point_at(points, i + 1);
        if (!p || !q) continue;
        double gap = horizontal ? p->x - q->x : p->y - q->y;
        if (std::fabs(gap) < 0.00001) continue;
        if (horizontal)
            p->y = q->y = position;
        else
            p->x = q->x = position;
        result = std::max(result, draw_pair(p, q, unit, h, u, placement));
    }
    release_points(points);
    return result;
}

void Plot_Draw_Dimension_Chain_Projected(int n, const double *x, const double *y, double x1, double y1,
                                         double x2, double y2, double h)
{
    if (n < 2 || !x || !y) return;
    double *px = nullptr, *py = nullptr;
    Util_Store_Reals(n, &px, x);
    Util_Store_Reals(n, &py, y);
    Geom2d_Project_Points_On_Line(n, px, py, x1, y1, x2, y2);
    int *order = static_cast<int *>(Util_Realloc_Counted(nullptr, static_cast<long>(n * sizeof(int)), 0));
    if (Util_Round_Decimals(std::fabs(x2 - x1), 5) == 0.0)
        Util_Sort_Index_Reals(n, py, order, y1 < y2);
    else
        Util_Sort_Index_Reals(n, px, order, x1 < x2);
    // The metres dimension skips pairs closer than 0.01 itself.
    for (int i = 0; i + 1 < n; ++i) {
        int a = order[i], b = order[i + 1];
        Plot_Draw_Dimension_Metres(px[a], py[a], px[b], py[b], h);
    }
    Util_Free_And_Null(&order);
    Util_Free_And_Null(&px);
    Util_Free_And_Null(&py);
}

double Plot_Draw_Dimension_Chain_Points(int n, const double *x, const double *y, double h)
{
    if (n < 2 || !x || !y) return 0.0;
    const Plot_Window_State &w = plot_window;
    // Paper lengths along the chain from P0, in the direction to the last point.
    const double dx = (x[n - 1] - x[0]) * w.scale_x, dy = (y[n - 1] - y[0]) * w.scale_y;
    const double length = std::hypot(dx, dy);
    if (!(length > 0.0)) return 0.0;
    auto along = [&](int i) {
        return ((x[i] - x[0]) * w.scale_x * dx + (y[i] - y[0]) * w.scale_y * dy) / length;
    };

    struct Pair {
        int from, to;
        char main_text[UTIL_FIXED_MAX], raised[UTIL_FIXED_MAX];
    };
    std::vector<Pair> pairs;
    std::vector<Chain_Text> texts;
    for (int i = 0; i + 1 < n; ++i) {
        if (Util_Round_Decimals(std::hypot(x[i + 1] - x[i], y[i + 1] - y[i]), 2) < 0.01) continue;
        Pair &p = pairs.emplace_back();
        p.from = i;
        p.to = i + 1;
        (void)Plot_Dimension_Tenths_Texts(std::hypot(x[i + 1] - x[i], y[i + 1] - y[i]), p.main_text,
                                          p.raised);
        // The raised digit stands on the reading side of the text, which is
        // the chain's direction times the window's mirror sign.
        const double chars = static_cast<double>(std::strlen(p.main_text));
        double raised_chars = 0.0;
        for (const char *c = p.raised; *c; ++c) raised_chars += *c != ' ';
        const double half = chars * h;
        const double reading =
            raised_chars > 0.0 ? std::max(half, 0.84 * chars * h + 1.5 * h * raised_chars) : half;
        Chain_Text t{along(i), along(i + 1), 0.0, 0.0};
        t.lo = w.mirror_sign > 0.0 ? -half : -reading;
        t.hi = w.mirror_sign > 0.0 ? reading : half;
        texts.push_back(t);
    }
    const double result = lay_out_chain(texts, h);
    for (size_t k = 0; k < pairs.size(); ++k) {
        const Pair &p = pairs[k];
        const Chain_Text &t = texts[k];
        Plot_Draw_Dimension_Text_Placed(x[p.from], y[p.from], x[p.to], y[p.to], h, p.main_text, p.raised,
                                        t.centre - (t.a + t.b) / 2.0, row_distance[t.row]);
    }
    return result;
}
