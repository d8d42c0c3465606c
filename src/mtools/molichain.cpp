// Dimension chains.
#include "mtools/molichain.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kivlib/ptrarr.h"
#include "mtools/mavo.h"
#include "mtools/mgeom.h"
#include "mtools/moliplot.h"
#include "output/basepath.h"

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
