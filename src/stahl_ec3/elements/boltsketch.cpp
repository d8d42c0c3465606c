// Fastener sketches: side view, head view and the sketch of a bolted
// two-plate connection.
#include "stahl_ec3/elements/boltsketch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "material/ctools.h"
#include "mtools/mavo.h"
#include "mtools/moliplot.h"
#include "output/olidoc.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/elements/bolttab.h"
#include "ui/plotpens.h"

// Draws fasteners and bolted connections as plot records in world millimetres.
// Bolt_Conn_Draw_Sketch checks a copy of the record, derives extents and scale, opens the plot
// window, draws the plates and then the fasteners through Bolt_Draw_Side_View, which picks the
// bolt, rivet or pin view by type. Pen, fill pattern, line width and line type are state of the
// plot stream that outlasts a call, so the views put pen black and width 1 back when they finish.
// The views open no window themselves and need one that is already open. bolt_sketch_labels is
// shared by the views and steers both outline width and size label.
int bolt_sketch_labels = 1;

namespace {

// Pens and fill patterns of the sketches.
enum {
    PEN_BLACK = 0,
    PEN_WHITE = 1,
    PEN_GREY = 2,
    PEN_RED = 4,
    PEN_LIGHT_BLUE = 5,
    PEN_BLUE = 6,
    PEN_GREEN = 10,
    PEN_BROWN = 13,
    PEN_OLIVE = 14,
};
enum { FILL_NONE = 0, FILL_WASHER = 26, FILL_STEEL = 34, FILL_RESIN = 43, FILL_PLATE = 59 };

// Read afresh on each call, so the raw records below go to whichever stream the plot window holds
// at that moment.
FILE *Stream() { return plot_window.plot_doc_stream; }
void Width(int w) { Util_Fprintf(Stream(), " 4 %d\n", w); }
// Writes a code and value pair in the same record form as Width. The text code 7 stays in force
// after a label, so Side_View_Bolt sets it back to 9.
void Text_Record(int code, int value) { Util_Fprintf(Stream(), " %d %d\n", code, value); }

// A filled shape: pattern, colour pen, the fill, then the outline in black.
void Fill_Polygon(int n, const double *xs, const double *ys, int pattern, int pen)
{
    Plot_Set_Filling(pattern);
    Form_Select_Plot_Pen(pen);
    Plot_Fill_Polygon(n, xs, ys);
    // Black is the resting pen: the outlines drawn by the callers rely on it and do not select a
    // pen themselves.
    Form_Select_Plot_Pen(PEN_BLACK);
}
void Filled_Polygon(int n, const double *xs, const double *ys, int pattern, int pen)
{
    Fill_Polygon(n, xs, ys, pattern, pen);
    // The outline follows the fill so that the filled area cannot cover half of the line.
    Plot_Draw_Polyline(n, xs, ys);
}
void Filled_Rectangle(double x1, double y1, double x2, double y2, int pattern, int pen)
{
    Plot_Set_Filling(pattern);
    Form_Select_Plot_Pen(pen);
    Plot_Draw_Box(x1, y1, x2, y2);
    Form_Select_Plot_Pen(PEN_BLACK);
    Plot_Draw_Rectangle(x1, y1, x2, y2);
}

// The size label takes the diameter from the size lookup, with the row index and the stored d as
// input, instead of printing b->d directly.
double Nominal_Diameter(const Bolt_Rec *b) { return Bolt_Get_Diameter(b->size_index, b->d, 0); }

// y is the upper face of plate 1; the head lies below at y - t1 and the nut above at y + t3 + t2.
// Shank, thread, washers, nut and head are painted in this order, so each later part covers the
// shank where they overlap.
void Side_View_Bolt(double s, double x, double y, const Bolt_Rec *b, double t1, double t2, double t3,
                    int option)
{
    const double d = b->d, e = b->head_e, k = b->head_k, m = b->nut_m, t_w = b->washer_t, D_w = b->washer_d;
    const double d_s = b->countersink_diameter, t_ks = b->t_ks, t_ms = b->t_ms;
    // Without a second plate there is no nut and no washer on its side; the shank then ends at y +
    // t3 without a chamfer.
    const bool nut = t2 > 0.001;
    // The washer under the head needs a count of 2, while the one under the nut depends only on
    // its thickness and on the nut being drawn.
    double w_h = b->washer_count == 2 ? t_w : 0.0, w_n = t_w;
    double L, c;
    // Each end needs its own countersink depth besides the common flag, so a sunk head can go with
    // an ordinary nut.
    const bool sunk_head = b->countersunk && t_ks > 0.001, sunk_nut = b->countersunk && t_ms > 0.001;
    if (sunk_head) w_h = 0.0;
    // A sunk nut ends flush with the outer face of plate 2, so the shank gets no projection. With
    // c = 0 the thread is left out as well.
    if (sunk_nut) {
        w_n = 0.0;
        c = 0.0;
        L = t1 + t3 + w_h + (nut ? t2 : 0.0);
    } else {
        L = t1 + t3 + w_h;
        c = 0.0;
        if (nut) {
            // The shank passes the nut by half a head height, plus the chamfer c. With d = 20, t1
            // = 10, t2 = 12, t3 = 0, k = 13, m = 16 and two washers of 3, L is 13 + 3 + 12 + 6.5 +
            // 16 = 50.5; the shank runs from y - 13 to y + 37.5, and the nut ends at y + 31.
            L += w_n + t2 + k / 2.0 + m;
            c = 0.15 * d;
        }
    }
    const int width = bolt_sketch_labels ? 2 : 1;
    Width(width);

    // Shank with its chamfered end.
    const double y0 = y - t1 - w_h, y1 = y0 + L;
    const double sx[6] = {x - d / 2, x - d / 2, x - d / 2 + c, x + d / 2 - c, x + d / 2, x + d / 2};
    // With c = 0 the chamfer points fall onto the corners and the hexagon becomes a plain
    // rectangle.
    const double sy[6] = {y0, y1, y1 + c, y1 + c, y1, y0};
    Fill_Polygon(6, sx, sy, FILL_STEEL, PEN_GREEN);
    // Without a nut only the two long sides are outlined, which leaves the end of the shank open.
    if (nut) {
        Plot_Draw_Polyline(6, sx, sy);
    } else {
        Plot_Draw_Line(x - d / 2, y0, x - d / 2, y1);
        Plot_Draw_Line(x + d / 2, y0, x + d / 2, y1);
    }

    // Thread.
    if (c > 0.001) {
        Width(1);
        // The thread starts at the outer face of plate 2 for injection bolts, whatever the option
        // says. Otherwise it starts halfway into plate 1 or halfway into plate 2. With t1 = 10, t2
        // = 12 and t3 = 0 these are y + 12, y - 5 and y + 6; only the middle case puts thread
        // across the joint at y.
        const double ys = b->type == BOLT_TYPE_INJECTION ? y + t3 + t2
                          : option                       ? y - t1 / 2.0
                                                         : y + t3 + t2 / 2.0;
        Plot_Draw_Line(x - d / 2, ys, x + d / 2, ys);
        Plot_Draw_Line(x - d / 2, y1, x + d / 2, y1);
        // The root lines lie c inside the shank and run to the end of the chamfer; for d = 20 they
        // stand at x - 7 and x + 7.
        Plot_Draw_Line(x - d / 2 + c, ys, x - d / 2 + c, y1 + c);
        Plot_Draw_Line(x + d / 2 - c, ys, x + d / 2 - c, y1 + c);
        // Run-out of the thread: from the root line at ys the line widens at 45 degrees to the
        // full shank at ys - c.
        Plot_Draw_Line(x - (d / 2 - c), ys, x - d / 2, ys - c);
        Plot_Draw_Line(x + (d / 2 - c), ys, x + d / 2, ys - c);
        // The thread is drawn thin; the parts after it need the outline width again.
        Width(width);
    }

    // Washers.
    if (w_n > 0.001 && nut)
        Filled_Rectangle(x - D_w / 2, y + t3 + t2, x + D_w / 2, y + t3 + t2 + w_n, FILL_WASHER, PEN_RED);
    if (w_h > 0.001) Filled_Rectangle(x - D_w / 2, y - t1 - w_h, x + D_w / 2, y - t1, FILL_WASHER, PEN_RED);

    // Nut.
    if (nut) {
        if (sunk_nut) {
            // The sunk nut is a trapezoid inside plate 2, d wide at depth t_ms and d_s wide at the
            // outer face bb.
            const double bb = y + t3 + t2;
            const double nx[4] = {x - d / 2, x - d_s / 2, x + d_s / 2, x + d / 2};
            const double ny[4] = {bb - t_ms, bb, bb, bb - t_ms};
            Filled_Polygon(4, nx, ny, FILL_STEEL, PEN_GREEN);
        } else {
            const double bb = y + t3 + t2 + w_n;
            // The side view shows the hexagon across its corners, e wide, with all four outer
            // corners bevelled by e/12 across and 0.15 m along the axis.
            const double nx[8] = {x - e / 2, x - e / 2, x - e / 2 + e / 12, x + e / 2 - e / 12,
                                  x + e / 2, x + e / 2, x + e / 2 - e / 12, x - e / 2 + e / 12};
            const double ny[8] = {bb + 0.85 * m, bb + 0.15 * m, bb,     bb,
                                  bb + 0.15 * m, bb + 0.85 * m, bb + m, bb + m};
            Filled_Polygon(8, nx, ny, FILL_STEEL, PEN_GREEN);
            // The inner edges stand at a quarter of e from the axis, because a hexagon with corner
            // radius e/2 has its other corners at e/2 * cos 60. Bolt_Draw_Head_View places its
            // corners the same way.
            for (double xe : {x - e / 4, x + e / 4}) {
                Plot_Draw_Line(xe, bb + 0.85 * m, xe, bb + 0.15 * m);
                Plot_Draw_Line(xe, bb + 0.15 * m, xe - e / 12, bb);
                Plot_Draw_Line(xe, bb + 0.15 * m, xe + e / 12, bb);
                Plot_Draw_Line(xe, bb + 0.85 * m, xe - e / 12, bb + m);
                Plot_Draw_Line(xe, bb + 0.85 * m, xe + e / 12, bb + m);
            }
        }
    }

    // Head; h is its bearing face.
    const double h = y - t1 - w_h;
    if (sunk_head) {
        // A sunk head has no washer, so its wide side d_s lies in the outer face of plate 1 and it
        // narrows to d at depth t_ks.
        const double hx[4] = {x - d_s / 2, x - d / 2, x + d / 2, x + d_s / 2};
        const double hy[4] = {y - t1, y - t1 + t_ks, y - t1 + t_ks, y - t1};
        Filled_Polygon(4, hx, hy, FILL_STEEL, PEN_GREEN);
    } else {
        const double hx[8] = {x - e / 2, x - e / 2, x - e / 2 + e / 12, x + e / 2 - e / 12,
                              x + e / 2, x + e / 2, x + e / 2 - e / 12, x - e / 2 + e / 12};
        // Only the far side of the head is bevelled. The last two points lie on the bearing face
        // h, which therefore stays flat.
        const double hy[8] = {h, h - 0.8 * k, h - k, h - k, h - 0.8 * k, h, h, h};
        Filled_Polygon(8, hx, hy, FILL_STEEL, PEN_GREEN);
        for (double xe : {x - e / 4, x + e / 4}) {
            Plot_Draw_Line(xe, h, xe, h - 0.8 * k);
            Plot_Draw_Line(xe, h - 0.8 * k, xe - e / 12, h - k);
            Plot_Draw_Line(xe, h - 0.8 * k, xe + e / 12, h - k);
        }
    }

    // Size label below the head.
    if (!b->user_diameter && bolt_sketch_labels) {
        Text_Record(7, 7);
        // The label hangs 0.05 s below the head, that is half a millimetre on paper, since s is
        // one paper centimetre. A nominal diameter of 20 prints as M20.
        Plot_Printf(x, h - k - 0.05 * s, 2, 4, "M%-3.0f", Nominal_Diameter(b));
        Text_Record(7, 9);
    }
    Width(1);
}

// The shank is drawn with the bore diameter, as the rivet fills its hole. Both heads are half
// circles of diameter 1.4 d0: a bore of 20 gives c = 4 and a head of 28, so each head rises 14 =
// 0.7 d0. Bolt_Conn_Draw_Sketch reserves exactly this height, so the two must be changed together.
void Side_View_Rivet(double x, double y, const Bolt_Rec *b, double t1, double t2, double t3)
{
    const double d0 = b->bore_diameter, c = 0.2 * d0;
    const double top = y + t2 + t3, bottom = y - t1;
    Width(2);
    Plot_Set_Filling(FILL_STEEL);
    Form_Select_Plot_Pen(PEN_GREEN);
    Plot_Draw_Box(x - d0 / 2, bottom, x + d0 / 2, top);
    Plot_Fill_Sector(x, bottom, d0 + 2 * c, 180.0, 180.0);
    Plot_Fill_Sector(x, top, d0 + 2 * c, 0.0, 180.0);
    Form_Select_Plot_Pen(PEN_BLACK);
    Plot_Draw_Line(x - d0 / 2, bottom, x - d0 / 2, top);
    Plot_Draw_Line(x + d0 / 2, bottom, x + d0 / 2, top);
    // These four lines show the bearing faces of the heads beside the shank; none is drawn across
    // it, so shank and heads read as one piece.
    Plot_Draw_Line(x - d0 / 2, bottom, x - d0 / 2 - c, bottom);
    Plot_Draw_Line(x + d0 / 2, bottom, x + d0 / 2 + c, bottom);
    Plot_Draw_Line(x - d0 / 2, top, x - d0 / 2 - c, top);
    Plot_Draw_Line(x + d0 / 2, top, x + d0 / 2 + c, top);
    Plot_Draw_Arc(x, bottom, d0 + 2 * c, 180.0, 180.0);
    Plot_Draw_Arc(x, top, d0 + 2 * c, 0.0, 180.0);
    Plot_Draw_Dimension(x + d0 / 2, y - t1 / 2, x - d0 / 2, y - t1 / 2, 0.1, 2);
    Width(1);
}

// The stack is centred on y, unlike in the bolt and rivet views: plate 1 in the middle, then the
// gap g and a plate t2 on either side.
void Side_View_Pin(double x, double y, const Bolt_Rec *b, double t1, double t2, double g)
{
    const double D = b->pin_diameter, d0 = b->bore_diameter, c = 0.15 * D;
    // The pin stands out by D/2 plus the chamfer of 0.15 D at each end. Its whole length is thus
    // the plate stack plus 1.3 D, the allowance in H0 of the joint; D = 40 adds 52.
    const double bottom = y - t1 / 2 - g - t2 - D / 2;
    const double top = bottom + D + t1 + 2 * g + 2 * t2;
    Width(2);
    const double px[8] = {x - D / 2, x - D / 2, x - D / 2 + c, x + D / 2 - c,
                          x + D / 2, x + D / 2, x + D / 2 - c, x - D / 2 + c};
    const double py[8] = {bottom, top, top + c, top + c, top, bottom, bottom - c, bottom - c};
    Filled_Polygon(8, px, py, FILL_STEEL, PEN_GREEN);
    Plot_Draw_Dimension(x + D / 2, y, x - D / 2, y, 0.1, 2);
    // The bore diameter is dimensioned at the upper end of the pin, apart from the pin diameter at
    // mid-height.
    Plot_Draw_Dimension(x + d0 / 2, top, x - d0 / 2, top, 0.1, 2);
    Width(1);
}

} // namespace

// Returns the value just stored, not the previous one; a caller that wants to restore the flag
// must read it beforehand.
int Bolt_Set_Sketch_Labels(int flag)
{
    bolt_sketch_labels = flag;
    return flag;
}

// Not every argument reaches every view: s and option matter only for bolts, g only for pins, and
// t3 is not used for pins. A null bolt or an unlisted type draws nothing.
void Bolt_Draw_Side_View(FILE *context, double s, double x, double y, const Bolt_Rec *bolt, double t1,
                         double t2, double t3, double g, int option)
{
    (void)context;
    if (!bolt) return;
    switch (bolt->type) {
    case BOLT_TYPE_BOLT:
    case BOLT_TYPE_INJECTION:
        Side_View_Bolt(s, x, y, bolt, t1, t2, t3, option);
        break;
    case BOLT_TYPE_RIVET:
        Side_View_Rivet(x, y, bolt, t1, t2, t3);
        break;
    case BOLT_TYPE_PIN:
        Side_View_Pin(x, y, bolt, t1, t2, g);
        break;
    default:
        break;
    }
}

// Pure forwarding, so a change to the side view takes effect under both names.
void Bolt_Draw_Connection(FILE *context, double s, double x, double y, const Bolt_Rec *bolt, double t1,
                          double t2, double t3, double g, int option)
{
    Bolt_Draw_Side_View(context, s, x, y, bolt, t1, t2, t3, g, option);
}

void Bolt_Draw_Head_View(FILE *context, double s, double x, double y, const Bolt_Rec *b, int dimensions)
{
    (void)context;
    if (!b) return;
    const double r = b->head_e / 2.0, D_w = b->washer_d;
    Width(bolt_sketch_labels ? 2 : 1);
    // Same condition as in the side view: only a washer count of 2 puts a washer under the head.
    if (b->washer_count == 2 && b->washer_t > 0.001) {
        Plot_Set_Filling(FILL_WASHER);
        Form_Select_Plot_Pen(PEN_BROWN);
        Plot_Fill_Circle(x, y, D_w);
        Form_Select_Plot_Pen(PEN_BLACK);
        Plot_Draw_Arc(x, y, D_w, 0.0, 360.0);
        if (dimensions) Plot_Draw_Dimension(x + s + r, y - D_w / 2, x + s + r, y + D_w / 2, 0.1, 2);
    }
    double hx[6], hy[6];
    // Two corners lie on the horizontal axis, so the full width e runs along x, where the
    // dimension line measures it. With e = 30 the corners are at 15 and 7.5 from the centre line.
    const double angles[6] = {180.0, 120.0, 60.0, 0.0, -60.0, -120.0};
    for (int i = 0; i < 6; i++) {
        hx[i] = x + r * std::cos(angles[i] * M_PI / 180.0);
        hy[i] = y + r * std::sin(angles[i] * M_PI / 180.0);
    }
    Filled_Polygon(6, hx, hy, FILL_STEEL, PEN_GREEN);
    if (dimensions) Plot_Draw_Dimension(x + r, y + r + s / 2, x - r, y + r + s / 2, 0.1, 2);
    Width(1);
    // The shank lies hidden behind the head, so its circle gets line type 1; type 0 must return
    // for the drawings that follow.
    Plot_Set_Line_Type(1);
    Plot_Draw_Arc(x, y, b->d, 0.0, 360.0);
    Plot_Set_Line_Type(0);
}

namespace {

// One plate strip from xa to xb between ya and yb, cut at every axis by the
// hole d0; an open end is not outlined. The label stands at the centre of
// the piece at the left (label_left) or right end.
void Draw_Strip(double xa, double xb, double ya, double yb, const std::vector<double> &axes, double d0,
                bool open_left, bool open_right, int pen, const char *label, bool label_left)
{
    std::vector<std::pair<double, double>> pieces;
    double start = xa;
    for (double a : axes) {
        // Holes outside the strip do not cut it. The axes must ascend, because start only moves to
        // the right: a strip from 0 to 100 with axes 30 and 70 and d0 = 22 gives the pieces 0 to
        // 19, 41 to 59 and 81 to 100.
        if (a <= xa || a >= xb) continue;
        pieces.push_back({start, a - d0 / 2});
        start = a + d0 / 2;
    }
    pieces.push_back({start, xb});
    for (size_t i = 0; i < pieces.size(); i++) {
        const double x1 = pieces[i].first, x2 = pieces[i].second;
        // Overlapping holes or a hole over the end leave pieces without width. They are skipped
        // here but stay in the list, so first and last still mean the ends of the strip.
        if (x2 - x1 <= 0.0) continue;
        Plot_Set_Filling(FILL_PLATE);
        Form_Select_Plot_Pen(pen);
        Plot_Draw_Box(x1, ya, x2, yb);
        Form_Select_Plot_Pen(PEN_BLACK);
        Plot_Draw_Line(x1, ya, x2, ya);
        Plot_Draw_Line(x1, yb, x2, yb);
        // Only the outermost edge of an open end is dropped; edges at the holes are drawn in any
        // case.
        if (!(i == 0 && open_left)) Plot_Draw_Line(x1, ya, x1, yb);
        if (!(i + 1 == pieces.size() && open_right)) Plot_Draw_Line(x2, ya, x2, yb);
    }
    if (label) {
        // The list holds at least the piece added after the loop, so front and back exist even
        // without axes.
        const auto &p = label_left ? pieces.front() : pieces.back();
        Plot_Draw_Text_Centred_Rotated(0.5 * (p.first + p.second), 0.5 * (ya + yb), label);
    }
}

// Eye-bar joint of a pin: plate 1 the single eye bar, plate 2 the fork.
void Draw_Pin_Joint(const Bolt_Conn_Rec &c, double f, double t3, int pen1, int pen2)
{
    const Bolt_Rec &b = c.bolt;
    const double t1 = c.plate1.t, t2 = c.plate2.t, g = c.pin_gap, d0 = b.bore_diameter;
    const double d = b.pin_diameter;
    const int code = c.pin_geometry_option;
    // Bolt_Conn_Draw_Sketch repeats this rule, and those for H0 and W, to size the window. If they
    // differ, the joint no longer fits its window.
    const double e1 = code == 0 ? 1.5 * d0 : (c.e1 < 0.001 ? 2.0 * d : c.e1);
    const double e2 = c.e2;
    const double H0 = t1 + 2 * t2 + 2 * g + 1.3 * b.pin_diameter;
    const double W = t1 + 3 * g + 3 * e1;
    // The hole axis leaves 1.5 e1 to the right edge W. With t1 = 20, g = 2 and e1 = 80, W is 266
    // and xb is 146.
    const double xb = t1 + 3 * g + 1.5 * e1, yc = H0 / 2;
    // World length of one paper centimetre; the offsets of dimension lines are multiples of it and
    // keep their paper size at any scale.
    const double u = 1.0 / f;

    // a. The single eye bar.
    Width(2);
    Filled_Rectangle(xb - e1, yc - t1 / 2, xb - d0 / 2, yc + t1 / 2, FILL_PLATE, pen1);
    // No axes are passed, so the strip is one piece that starts at the hole edge and stays open at
    // W.
    Draw_Strip(xb + d0 / 2, W, yc - t1 / 2, yc + t1 / 2, {}, d0, false, true, pen1, "1", false);
    Plot_Draw_Dimension(W + 0.6 * u, yc - t1 / 2, W + 0.6 * u, yc + t1 / 2, 0.1, 0);
    if (code > 0) Plot_Draw_Dimension(xb, -0.6 * u, xb - e1, -0.6 * u, 0.1, 2);

    // b. The prongs of the fork right of the hole.
    for (int side : {1, -1}) {
        const double ya = yc + side * (t1 / 2 + g), yb = yc + side * (t1 / 2 + g + t2);
        // For the lower prong ya lies above yb, so the two are sorted before the box is drawn.
        const double lo = std::min(ya, yb), hi = std::max(ya, yb);
        Plot_Set_Filling(FILL_PLATE);
        Form_Select_Plot_Pen(pen2);
        Plot_Draw_Box(xb + d0 / 2, lo, xb + e1, hi);
        Form_Select_Plot_Pen(PEN_BLACK);
        Plot_Draw_Line(xb + d0 / 2, lo, xb + e1, lo);
        Plot_Draw_Line(xb + d0 / 2, hi, xb + e1, hi);
        Plot_Draw_Line(xb + e1, lo, xb + e1, hi);
        Plot_Draw_Text_Centred_Rotated(0.5 * (xb + d0 / 2 + xb + e1), 0.5 * (lo + hi), "2");
    }
    if (code > 0) Plot_Draw_Dimension(xb + e1, -0.6 * u, xb, -0.6 * u, 0.1, 2);

    // c. The fork body left of the hole: the slot for plate 1, then the
    // prongs narrow at 45 degrees into a bar of thickness 2 t2.
    const double xt = e1 / 2 + t1 / 2 + g;
    const double fx[12] = {xb - d0 / 2, xb - e1 - g, xb - e1 - g, xb - d0 / 2, xb - d0 / 2, xt,
                           e1 / 2,      0.0,         0.0,         e1 / 2,      xt,          xb - d0 / 2};
    const double fy[12] = {yc + t1 / 2 + g,
                           yc + t1 / 2 + g,
                           yc - t1 / 2 - g,
                           yc - t1 / 2 - g,
                           yc - t1 / 2 - g - t2,
                           yc - t1 / 2 - g - t2,
                           yc - t2,
                           yc - t2,
                           yc + t2,
                           yc + t2,
                           yc + t1 / 2 + g + t2,
                           yc + t1 / 2 + g + t2};
    Fill_Polygon(12, fx, fy, FILL_PLATE, pen2);
    Plot_Draw_Polyline(-12, fx, fy);
    Plot_Draw_Line(0.0, yc - t2, 0.0, yc + t2);
    const double xd = xb + e1 + u;
    Plot_Draw_Dimension(xd, yc - t1 / 2 - g - t2, xd, yc - t1 / 2 - g, 0.1, -2);
    Plot_Draw_Dimension(xd, yc + t1 / 2 + g, xd, yc + t1 / 2 + g + t2, 0.1, 2);
    Plot_Draw_Dimension(W + 0.6 * u, yc - t1 / 2 - g, W + 0.6 * u, yc - t1 / 2, 0.1, -2);
    Plot_Draw_Dimension(W + 0.6 * u, yc + t1 / 2, W + 0.6 * u, yc + t1 / 2 + g, 0.1, 2);
    Width(1);

    // d. The pin.
    Bolt_Draw_Side_View(nullptr, u, xb, yc, &b, t1, t2, t3, g,
                        (c.options & BOLT_CONN_THREAD_IN_SHEAR_PLANE) ? 1 : 0);

    // e. The section A-A through the single eye bar.
    if (code <= 0) return;
    Plot_Draw_Section_Cut_Line(xb - e1 - g / 2, yc + 0.2 * t1, W + g / 2, yc + 0.2 * t1, 0.2, "A", "A");
    Text_Record(7, 4);
    // The section stands 1.2 paper centimetres above the joint. Its top at H0 + 1.2 u + 2 e2 stays
    // below the window top, which lies 1.6 u above H.
    const double yA = H0 + 1.2 * u;
    Plot_Printf(0.0, yA, 0, 3, "Schnitt A-A");
    Width(2);
    // Centre of the rounded end with radius e2. Its leftmost point xr - e2 equals xb - e1, so the
    // section lines up with the end of the eye bar below.
    const double xr = xb - e1 + e2;
    Plot_Set_Filling(FILL_PLATE);
    Form_Select_Plot_Pen(pen1);
    Plot_Fill_Sector(xr, yA + e2, 2 * e2, 90.0, 180.0);
    const double rx[4] = {xr, xr, W, W}, ry[4] = {yA + 2 * e2, yA, yA, yA + 2 * e2};
    Plot_Fill_Polygon(4, rx, ry);
    Form_Select_Plot_Pen(PEN_BLACK);
    // The seam between half circle and straight bar is no real edge and gets line type 1.
    Plot_Set_Line_Type(1);
    Plot_Draw_Line(xr, yA + 2 * e2, xr, yA);
    Plot_Set_Line_Type(0);
    Plot_Set_Filling(FILL_NONE);
    Form_Select_Plot_Pen(PEN_WHITE);
    // The hole is painted white over the finished plate fill, so it must come after the fills and
    // before its own outline.
    Plot_Fill_Circle(xb, yA + e2, d0);
    Form_Select_Plot_Pen(PEN_BLACK);
    Plot_Draw_Arc(xr, yA + e2, 2 * e2, 90.0, 180.0);
    Plot_Draw_Line(xr, yA + 2 * e2, W, yA + 2 * e2);
    Plot_Draw_Line(xr, yA, W, yA);
    Plot_Draw_Arc(xb, yA + e2, d0, 0.0, 360.0);
    Plot_Draw_Dimension(xr, yA - 0.6 * u, xb - e1, yA - 0.6 * u, 0.1, 2);
    Plot_Draw_Dimension(xb, yA + e2, xb - e1, yA + e2, 0.1, 2);
    Plot_Draw_Dimension(W + 0.6 * u, yA, W + 0.6 * u, yA + e2, 0.1, 0);
    Plot_Draw_Dimension(W + 0.6 * u, yA + e2, W + 0.6 * u, yA + 2 * e2, 0.1, 0);
    Width(1);
}

} // namespace

void Bolt_Conn_Draw_Sketch(const Bolt_Conn_Rec *conn, FILE *out, double S)
{
    if (!conn || !out) return;
    // The check completes the fastener's dimensions; it works on a copy so
    // that drawing leaves the caller's record as it was.
    Bolt_Conn_Rec c;
    Bolt_Conn_Copy(conn, &c);
    // Set on the copy before the check, so that the check works with the caller's value.
    c.gamma = conn->gamma;
    // A non-zero result ends the drawing before anything is written to the stream.
    if (Bolt_Conn_Check(&c, nullptr, 0)) return;
    const Bolt_Rec &b = c.bolt;
    const bool pin = b.type == BOLT_TYPE_PIN, rivet = b.type == BOLT_TYPE_RIVET;
    const double d = pin ? b.pin_diameter : b.d;
    const double t1 = c.plate1.t, t2 = c.plate2.t;
    const double t3 = c.filler ? c.filler_t : 0.0;
    const bool two_planes = c.n_shear_planes == 2;
    // With two shear planes a second plate 2 and layer lie below plate 1. The fastener views know
    // only one lower thickness, so they get the sum: t1 = 10, t2 = 8 and t3 = 2 give 20.
    const double t1p = two_planes ? t1 + t2 + t3 : t1;
    const int pen1 = (c.options & BOLT_CONN_NO_PLATE1) ? PEN_GREY : PEN_BLUE;
    const int pen2 = (c.options & BOLT_CONN_NO_PLATE2) ? PEN_GREY : PEN_LIGHT_BLUE;
    const int thread = (c.options & BOLT_CONN_THREAD_IN_SHEAR_PLANE) ? 1 : 0;

    // Extents.
    const bool e1_given = c.e1 >= 0.1, e1p_given = c.e1_2 >= 0.1;
    // A missing edge distance is drawn as 2 d, for example 40 for d = 20. Whether it counts as
    // given, and so gets a closed plate end and a dimension, is decided separately at 0.1.
    const double e1 = c.e1 < 0.001 ? 2.0 * d : c.e1;
    const double e1p = c.e1_2 < 0.001 ? 2.0 * d : c.e1_2;
    // A single fastener gets e1 + e1p as a substitute spacing, which only widens the sketch. With
    // d = 20 and no distances W is 60 + 80 + 60 = 200 and the axis stands at 100.
    const double p1 = c.p1 < 0.001 ? e1 + e1p : c.p1;
    const bool second = c.p1 > 0.1;
    double W, H, H0 = 0.0;
    if (pin) {
        const double e1_pin =
            c.pin_geometry_option == 0 ? 1.5 * b.bore_diameter : (c.e1 < 0.001 ? 2.0 * d : c.e1);
        H0 = t1 + 2 * t2 + 2 * c.pin_gap + 1.3 * b.pin_diameter;
        H = c.pin_geometry_option > 0 ? H0 + 2 * c.e2 : H0;
        W = t1 + 3 * c.pin_gap + 3 * e1_pin;
    } else {
        W = 1.5 * e1 + p1 + 1.5 * e1p;
        // The heights match the side views: two rivet heads of 0.7 bore, or for bolts the head k,
        // the projection k/2, nut, two washers and the chamfer 0.15 d.
        H = rivet ? t1p + t2 + t3 + 1.4 * b.bore_diameter
                  : t1p + t2 + t3 + 1.5 * b.head_k + b.nut_m + 2 * b.washer_t + 0.15 * d;
    }

    // Window.
    const double f = S > 0.001 ? 0.1 / S : Geom2d_Choose_Scale(W, H, 14.0, 19.4, 1);
    // Written as a negation so that a scale that is not a number is refused too.
    if (!(f > 0.0)) return;
    // S = 10 gives f = 0.01 paper centimetres per millimetre and u = 100.
    const double u = 1.0 / f;
    Doc_End_Paragraph(out);
    // The margin of one paper centimetre holds the dimension lines at 0.6 u outside the sketch;
    // the top gets 1.6 u.
    Plot_Begin_Window(out, -u, H + 1.6 * u, W + u, -u, f, f, 0.0);
    Plot_Set_Extended_Mode(1);
    Plot_Begin_Element();
    Text_Record(8, 6);
    Text_Record(7, 9);
    Width(1);
    Plot_Set_Line_Type(0);
    Plot_Set_Dimension_End_Flags(8);
    if (S > 0.001) {
        Form_Select_Plot_Pen(PEN_GREEN);
        Plot_Print_Scale_Label(-u, -u, 0, 3, "Maßstab ", S);
        Form_Select_Plot_Pen(PEN_BLACK);
    }

    if (pin) {
        // The fork takes PEN_BLUE like plate 1, not the light blue that plate 2 has in the other
        // sketches.
        Draw_Pin_Joint(c, f, t3, pen1, (c.options & BOLT_CONN_NO_PLATE2) ? PEN_GREY : PEN_BLUE);
    } else {
        const double d0 = Bolt_Get_Hole_Diameter(&b);
        // With two fasteners the first axis stands 1.5 e1 from the left; a single one moves half
        // the substitute spacing further, to the middle of the joint.
        const double xb = second ? 1.5 * e1 : 1.5 * e1 + p1 / 2;
        const double x_last = second ? xb + p1 : xb;
        std::vector<double> axes = {xb};
        if (second) axes.push_back(x_last);
        // Raises the joint so that the lower fastener head starts at about 0, the lower edge that
        // H counts from: a bolt with two washers or a rivet reaches exactly 0.
        const double y = rivet ? 0.7 * b.bore_diameter + t1p : b.head_k + b.washer_t + t1p;
        // Plate 1 ends e1 before the first axis (3d when e1 is not given,
        // open there); plate 2 e1' beyond the last axis.
        const double p1_start = e1_given ? xb - e1 : xb - 3.0 * d;
        const double p2_end = e1p_given ? x_last + e1p : x_last + 3.0 * d;
        Width(2);
        // Plate 1 leaves the sketch to the right and plate 2 to the left, so they overlap only
        // around the fasteners. The labels stand at the free-running ends.
        Draw_Strip(p1_start, W, y - t1, y, axes, d0, !e1_given, true, pen1, "1", false);
        Draw_Strip(0.0, p2_end, y + t3, y + t3 + t2, axes, d0, true, !e1p_given, pen2, "2", true);
        // The layer exists only where the plates overlap, so it runs from the end of plate 1 to
        // the end of plate 2.
        if (t3 > 0.001)
            Draw_Strip(p1_start, p2_end, y, y + t3, axes, d0, !e1_given, !e1p_given, PEN_OLIVE, nullptr,
                       false);
        if (two_planes) {
            // Lower face of the whole package; from here the outer plate and its layer fill the
            // space up to plate 1 at y - t1.
            const double y0 = y - t1p;
            Draw_Strip(0.0, p2_end, y0, y0 + t2, axes, d0, true, !e1p_given, pen2, "2", true);
            if (t3 > 0.001)
                Draw_Strip(p1_start, p2_end, y0 + t2, y0 + t2 + t3, axes, d0, !e1_given, !e1p_given,
                           PEN_OLIVE, nullptr, false);
        }
        Width(1);

        // Dimension lines.
        if (e1_given) Plot_Draw_Dimension(xb, -0.6 * u, xb - e1, -0.6 * u, 0.1, 2);
        if (second) Plot_Draw_Dimension(xb, -0.6 * u, x_last, -0.6 * u, 0.1, 2);
        if (e1p_given && c.e1_2 > 0.001 && c.shear_category > 0)
            Plot_Draw_Dimension(x_last, -0.6 * u, x_last + e1p, -0.6 * u, 0.1, 2);
        Plot_Draw_Dimension(W + 0.6 * u, y - t1, W + 0.6 * u, y, 0.1, 0);
        Plot_Draw_Dimension(-0.6 * u, y + t3, -0.6 * u, y + t3 + t2, 0.1, 2);
        if (t3 > 0.001) Plot_Draw_Dimension(-0.6 * u, y, -0.6 * u, y + t3, 0.1, -2);

        // The resin of injection bolts fills the clearance of the holes.
        if (b.type == BOLT_TYPE_INJECTION && !two_planes)
            for (double a : axes) {
                // One strip on each side of the shank: with d0 = 22 and d = 20 they are 1 wide,
                // from a - 11 to a - 10 and mirrored. They come before the fastener so that its
                // outline lies on top.
                Filled_Rectangle(a - d0 / 2, y - t1, a - d / 2, y + t3 + t2, FILL_RESIN, PEN_BROWN);
                Filled_Rectangle(a + d / 2, y - t1, a + d0 / 2, y + t3 + t2, FILL_RESIN, PEN_BROWN);
            }

        // Fasteners; the second without its size label.
        Bolt_Draw_Side_View(out, u, xb, y, &b, t1p, t2, t3, 0.0, thread);
        if (second) {
            // The flag also governs the outline width, so the second bolt is drawn with width 1.
            // It has to be set again before the next view.
            Bolt_Set_Sketch_Labels(0);
            Bolt_Draw_Side_View(out, u, x_last, y, &b, t1p, t2, t3, 0.0, thread);
            Bolt_Set_Sketch_Labels(1);
        }
    }

    // The element is closed first, then the end record goes to the stream, and only after that is
    // the text position moved.
    Plot_End_Element();
    Util_Fprintf(out, " -1\n");
    OLI_setYPositionCM(out, 1, -0.5);
}
