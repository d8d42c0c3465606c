// Value diagrams along a member.
#include "mtools/molidiag.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "mtools/mavo.h"
#include "mtools/mgeom.h"
#include "mtools/moliplot.h"

// Sets up, copies, frees and draws a record of values at stations along a member line. The record
// owns its two arrays, so it must be initialised before it can be the target of a copy, and freed
// at the end. Drawing turns the member level, works out the ordinates there and turns all points
// back. It then writes the area, the ordinates with their texts and marks, and last the member
// line. Paper sizes are divided by the window scale to give drawing units.
void Plot_Value_Diagram_Init(Plot_Value_Diagram_Rec *rec, int count)
{
    if (!rec) return;
    std::memset(rec, 0, sizeof *rec);
    rec->filling = 11;
    rec->base_line = 1;
    rec->reserved = 2;
    rec->count = count;
    rec->factor = 1.0;
    rec->text_distance = 0.3;
    rec->decimals = 2;
    rec->side = 1;
    if (count > 0) {
        long size = static_cast<long>(count * sizeof(double));
        rec->positions = static_cast<double *>(Util_Realloc_Counted(nullptr, size, 1));
        rec->values = static_cast<double *>(Util_Realloc_Counted(nullptr, size, 1));
    }
}

void Plot_Value_Diagram_Copy(Plot_Value_Diagram_Rec *dst, const Plot_Value_Diagram_Rec *src)
{
    if (!dst || !src || dst == src) return;
    // The struct assignment overwrites the target's array pointers with those of the source.
    // Without this detour both records would own the same memory and the target's old arrays would
    // leak.
    double *positions = dst->positions, *values = dst->values;
    *dst = *src;
    dst->positions = positions;
    dst->values = values;
    if (src->count > 0) {
        long size = static_cast<long>(src->count * sizeof(double));
        dst->positions = static_cast<double *>(Util_Realloc_Counted(dst->positions, size, 0));
        dst->values = static_cast<double *>(Util_Realloc_Counted(dst->values, size, 0));
        std::copy(src->positions, src->positions + src->count, dst->positions);
        std::copy(src->values, src->values + src->count, dst->values);
    } else {
        Util_Free_And_Null(&dst->positions);
        Util_Free_And_Null(&dst->values);
    }
}

// The count keeps its value; it is the null arrays that stop a later drawing call.
void Plot_Value_Diagram_Free(Plot_Value_Diagram_Rec *rec)
{
    if (!rec) return;
    Util_Free_And_Null(&rec->positions);
    Util_Free_And_Null(&rec->values);
}

namespace {

// The sign mark of a turning point: a filled circle with its outline and the
// sign of the value inside.
void sign_mark(double x, double y, double value)
{
    FILE *f = plot_window.plot_doc_stream;
    double d = 0.25 / plot_window.scale_y;
    Plot_Set_Filling(0);
    Plot_Fill_Circle(x, y, d);
    Util_Fprintf(f, " 4 %d\n", 1);
    Plot_Draw_Arc(x, y, d, 0.0, 360.0);
    Plot_Printf(x, y, 4, 4, "%c", value < 0 ? '-' : '+');
}

} // namespace

int Plot_Draw_Value_Diagram(const Plot_Value_Diagram_Rec *rec)
{
    if (!rec) return 0;
    Plot_Window_State &w = plot_window;
    FILE *f = w.plot_doc_stream;
    double L = std::hypot(rec->x2 - rec->x1, rec->y2 - rec->y1);
    // The negated comparison also turns away a NaN length. Members shorter than 0.1 on paper draw
    // nothing.
    if (!(L * w.scale_y >= 0.1)) return 0;
    int n = rec->count;
    if (n <= 0 || !rec->positions || !rec->values) return n;

    double u = Geom2d_Get_Line_Angle(rec->x1, rec->y1, rec->x2, rec->y2);
    double px[2] = {rec->x1, rec->x2}, py[2] = {rec->y1, rec->y2};
    Geom2d_Transform_Points(px, py, 2, 0.0, 0.0, u, 1.0);
    // In the level frame P1 to P2 runs along +x, so -y is the right-hand side. With side 1 and
    // factor 0.5, a value of 4 puts the ordinate at -2.
    double F = rec->side == 1 ? -1.0 : 1.0;
    double D = rec->text_distance / w.scale_y;

    // Area (n curve points, P2', P1'), bases and text points in the member frame.
    std::vector<double> ax(n + 2), ay(n + 2), bx(n), by(n), tx(n), ty(n);
    for (int i = 0; i < n; ++i) {
        bx[i] = px[0] + std::min(rec->positions[i], L);
        by[i] = py[0];
        ax[i] = bx[i];
        ay[i] = by[i] + F * rec->factor * rec->values[i];
        tx[i] = bx[i];
        // Both branches move the text outward past the tip, since a negative value's ordinate lies
        // on the other side. Zero is placed like a negative value.
        ty[i] = rec->values[i] > 0 ? ay[i] + F * D : ay[i] - F * D;
    }
    ax[n] = px[1], ay[n] = py[1];
    ax[n + 1] = px[0], ay[n + 1] = py[0];
    Geom2d_Transform_Points(ax.data(), ay.data(), n + 2, 0.0, 0.0, -u, 1.0);
    Geom2d_Transform_Points(bx.data(), by.data(), n, 0.0, 0.0, -u, 1.0);
    Geom2d_Transform_Points(tx.data(), ty.data(), n, 0.0, 0.0, -u, 1.0);

    Util_Fprintf(f, " 38 %d %s %d\n", 0, " ", 0);
    Util_Fprintf(f, " 4 %d\n", 1);
    if (rec->filling >= 0) Plot_Set_Filling(rec->filling);
    if (plot_fillings_on) Plot_Write_Polygon(n + 2, ax.data(), ay.data());
    Plot_Draw_Polyline(n + 2, ax.data(), ay.data());

    char format[16];
    // A decimals field outside 0 to 15 would make no valid format.
    snprintf(format, sizeof format, "%%.%df", std::clamp(rec->decimals, 0, 15));
    for (int i = 0; i < n; ++i) {
        Plot_Draw_Line(bx[i], by[i], ax[i], ay[i]);
        double v = rec->values[i];
        double prev = i > 0 ? v - rec->values[i - 1] : 0.0;
        // The last station reuses its incoming step, so it never counts as a turn. A level step
        // counts as rising: for 1, 3, 3, 2 the mark falls on the second 3.
        double next = i + 1 < n ? rec->values[i + 1] - v : prev;
        bool turns = (prev >= 0) != (next >= 0);
        bool end = i == 0 || i == n - 1;
        if (!end && !turns) continue;
        Plot_Printf(tx[i], ty[i], 4, 4, format, v);
        if (turns) sign_mark((bx[i] + ax[i]) / 2.0, (by[i] + ay[i]) / 2.0, v);
    }

    Util_Fprintf(f, " 38 %d %s %d\n", 0, " ", 0);
    Util_Fprintf(f, " 4 %d\n", 3);
    Plot_Draw_Line(rec->x1, rec->y1, rec->x2, rec->y2);
    if (rec->base_line) {
        double off = 0.1 / w.scale_y;
        // The end points are still in the level frame, so the dashed line lies to the right of P1
        // to P2 whichever side the values take.
        double lx[2] = {px[0], px[1]}, ly[2] = {py[0] - off, py[1] - off};
        Geom2d_Transform_Points(lx, ly, 2, 0.0, 0.0, -u, 1.0);
        Util_Fprintf(f, " 4 %d\n", 1);
        Util_Fprintf(f, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
        Plot_Draw_Line(lx[0], ly[0], lx[1], ly[1]);
    }
    return 0;
}
