// Plan of one plate group of a cover-plate splice in the detail row.
#include "stahl_ec3/anschluss/sketch/skizze_detail_laschen.h"

#include "mtools/moliplot.h"
#include "stahl_ec3/anschluss/sketch/skizze.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail.h"
#include "ui/plotpens.h"

namespace {

// A chain across the plate on the vertical x from z0 downward: the edge
// distance, the pitches, and for the web the remaining edge distance; a
// flange group repeats the bolt field mirrored beyond the distance a_z of
// the two fields.
void Cross_Chain(double x, double z0, const Splice_Bolt_Pattern_Rec &p, bool web, double a_z, int last = 2)
{
    const int n = Joint_Sketch_Bolt_Count(p.per_row);
    double z = z0;
    auto piece = [&](double len, int placement) {
        Joint_Sketch_Detail_Dimension(x, z, x, z + len, placement);
        z += len;
    };
    piece(p.e2, -2);
    for (int j = 0; j < n - 1; j++) piece(p.p2, 0);
    if (web) {
        piece(p.e22, last);
        return;
    }
    piece(a_z, 0);
    for (int j = 0; j < n - 1; j++) piece(p.p2, 0);
    piece(p.e2, 2);
}

// The beam ends under the plate as grey dashed lines from za to zb.
void Beam_End_Lines(double t, double gap, double za, double zb)
{
    if (!(gap > 0.001)) return;
    Plot_Set_Line_Type(1);
    Form_Plot_Line(t - gap / 2.0, za, t - gap / 2.0, zb, 2, 1);
    Form_Plot_Line(t + gap / 2.0, za, t + gap / 2.0, zb, 2, 1);
    Plot_Set_Line_Type(0);
}

// The bolts of one pattern: columns from x_first by step_x, bolts across
// from z_first by step_z; mirror: the partner of each bolt at z_mirror minus
// its offset (flange plates carry a bolt field each side of the web).
void Bolt_Field(const Splice_Bolt_Pattern_Rec &p, double x_first, double step_x, double z_first,
                double step_z, bool mirror, double z_mirror)
{
    const double washer = p.bolt.washer_d;
    double x = x_first;
    for (int k = 0; k < Joint_Sketch_Bolt_Count(p.rows); k++, x += step_x)
        for (int j = 0; j < Joint_Sketch_Bolt_Count(p.per_row); j++) {
            const double dz = p.e2 + j * p.p2;
            Joint_Sketch_Detail_Bolt(p.bolt, x, z_first + step_z * dz, washer);
            if (mirror) Joint_Sketch_Detail_Bolt(p.bolt, x, z_mirror - dz, washer);
        }
}

} // namespace

void Joint_Sketch_Draw_Plate_Group_Detail(int fill, int filling, const Splice_Plate_Group_Rec &group,
                                          double u, double L, double H, double gap, int index, FILE *stream,
                                          int flags)
{
    const Splice_Bolt_Pattern_Rec &p1 = group.bolts_left, &p2 = group.bolts_right;
    const bool equal = Splice_Compare_Bolt_Pattern(&p1, &p2) != 0;
    if (!stream || !(u >= 0.001) || (!group.has_outer_plates && !group.has_inner_plates)) return;
    Form_Init_Plot_Pens();
    const bool web = index == 1;
    const bool inner_view = (flags & 4) && group.has_outer_plates && group.has_inner_plates && !web;
    Joint_Sketch_Open_Detail_Block(stream, -u, H + u + (inner_view ? 0.4 * u : 0.0), L + u, -u, 1.0 / u);

    const double t = L / 2.0, l = group.outer_plate.l, b = group.outer_plate.b;
    Form_Select_Plot_Pen(6);
    Plot_Printf(t, -u, 0, 4, "%s", index == 0 ? "Obergurt" : web ? "Steg" : "Untergurt");
    Form_Select_Plot_Pen(0);

    Joint_Sketch_Detail_Dimension(t + l / 2.0, -0.4 * u, t - l / 2.0, -0.4 * u, 2);
    const double x_L = t - l / 2.0 - 0.4 * u;
    if (equal)
        Joint_Sketch_Detail_Dimension(x_L, 0.0, x_L, b, 2);
    else
        Cross_Chain(x_L, 0.0, p1, web, group.w2);
    // Along the plate below it, each piece from its right end to its left.
    const double z_B = b + 0.6 * u;
    double x = t - l / 2.0;
    auto along = [&](double len, int placement) {
        Joint_Sketch_Detail_Dimension(x + len, z_B, x, z_B, placement);
        x += len;
    };
    along(p1.e1, 2);
    for (int k = 0; k < Joint_Sketch_Bolt_Count(p1.rows) - 1; k++) along(p1.p1, 0);
    if (gap > 0.1) {
        along(p1.e11, -2); // up to the end of the left beam
    } else {
        along(group.w1, 0);
        for (int k = 0; k < Joint_Sketch_Bolt_Count(p2.rows) - 1; k++) along(p2.p1, 0);
        along(p2.e1, -2);
    }
    Cross_Chain(t + l / 2.0 + 0.8 * u, 0.0, p2, web, group.w2);

    double h = 0.0;
    if (flags & 2) {
        if (!group.has_outer_plates) {
            Joint_Sketch_Close_Detail_Block();
            return;
        }
        Joint_Sketch_Detail_Plate(t - l / 2.0, 0.0, t + l / 2.0, b, fill, filling);
        Beam_End_Lines(t, gap, 0.0, b);
        Bolt_Field(p1, t - l / 2.0 + p1.e1, p1.p1, 0.0, 1.0, !web, b);
        Bolt_Field(p2, t + l / 2.0 - p2.e1, -p2.p1, 0.0, 1.0, !web, b);
        h = b + u;
    }

    if (inner_view) {
        const double li = group.inner_plate.l, bi = group.inner_plate.b;
        Joint_Sketch_Detail_Plate(t - li / 2.0, h, t + li / 2.0, h + bi, fill, filling);
        Beam_End_Lines(t, gap, h, h + bi);
        Bolt_Field(p1, t - l / 2.0 + p1.e1, p1.p1, h, 1.0, false, 0.0);
        Bolt_Field(p2, t + l / 2.0 - p2.e1, -p2.p1, h, 1.0, false, 0.0);
        Form_Select_Plot_Pen(0);
        // One bolt field per inner plate: the chains end with the remaining
        // edge distance as on a web plate.
        Cross_Chain(t + li / 2.0 + 0.8 * u, h, p2, true, 0.0);
        const double x_l = t - li / 2.0 - 0.4 * u;
        Joint_Sketch_Detail_Dimension(x_l, h + bi, x_l, h + b - bi, 2);
        if (equal)
            Joint_Sketch_Detail_Dimension(x_l, h, x_l, h + bi, -2);
        else
            Cross_Chain(x_l, h, p1, true, 0.0, 0);
        // The second inner plate, its bolts counted from its far edge.
        Joint_Sketch_Detail_Plate(t - li / 2.0, h + b - bi, t + li / 2.0, h + b, fill, filling);
        Beam_End_Lines(t, gap, h + b - bi, h + b);
        Bolt_Field(p1, t - l / 2.0 + p1.e1, p1.p1, h + b, -1.0, false, 0.0);
        Bolt_Field(p2, t + l / 2.0 - p2.e1, -p2.p1, h + b, -1.0, false, 0.0);
    }
    Joint_Sketch_Close_Detail_Block();
}
