// Flange cleats of a side in the joint sketch.
#include "stahl_ec3/anschluss/sketch/skizze_detail_winkel.h"

#include <algorithm>
#include <cmath>

#include "material/ctools.h"
#include "mtools/mavo.h"
#include "mtools/moliplot.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/anschluss/sketch/skizze.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "ui/plotpens.h"

namespace {

// The values of the cleat views of one side.
struct Cleat {
    const Joint_Side_Rec *side;
    const Xsect_Rec *beam;
    double a_h, a_b, a_t; // legs along the beam and across, thickness
    // Read from the side record except w, the spacing of the two column bolts, which is b_a - 2 *
    // e_2: a cleat 150 long with e_2 = 35 gives w = 80. g_a is the gap between column face and
    // beam end, z_c the distance from the free end of the leg along the column to its bolt.
    double b_a, g_a, e_2, w, z_c;
    int n;
    // Along the beam leg: e from its free end to the first bolt, p from bolt to bolt toward the
    // column.
    double e, p;
    // t_f and l_f stay 0 without a filler plate. m is the nut height, used as clearance in the
    // view sizes.
    double t_f, l_f, t_c, t_b, m;
    double h, v; // +1 right side / top flange, -1 left side / bottom flange
    int fill, filling;
};

void Bolt_Side(const Bolt_Rec &b, double x1, double z1, double x2, double z2, int q)
{
    // A washer under the head needs two washers; otherwise its thickness is passed as 0.
    const double t_head = b.washer_count == 2 ? b.washer_t : 0.0;
    Sketch_Draw_Bolt_Side_View(x1, z1, x2, z2, b.d / 2.0, b.head_e / 2.0, b.head_k, b.nut_m, t_head,
                               b.washer_t, b.washer_d / 2.0, q, SKETCH_BOLT_COLOUR, SKETCH_BOLT_FILLING, 1);
}

// z_a is the level of the cleat's corner, and the bolt is measured back from the leg's free end.
// With a_b = 100, z_c = 40 and z_a = 100 it lies at 40 for the top flange and at 160 for the
// bottom one.
double Column_Bolt_Level(const Cleat &C, double z_a) { return z_a + C.v * (C.z_c - C.a_b); }

// View A's cleat section with the column bolt and the rows through the
// beam flange, the cleat's corner at (x_a, z_a), the column face at x_c.
void Cleat_And_Bolts(const Cleat &C, double x_a, double z_a, double x_c, double u)
{
    Sketch_Xsect_Param_Rec p;
    Sketch_Init_Xsect_Param(&p);
    p.x = x_a;
    p.y = z_a;
    p.scale = u;
    p.fill_pen = C.fill;
    p.line = 2;
    p.line_pen = 0;
    p.xsect = &C.side->section2;
    // Turned half a turn on the left side, mirrored where the leg along
    // the column points the other way.
    p.angle_deg = C.h > 0 ? 0.0 : 180.0;
    // The half turn already reverses the vertical, so the left side needs the mirror at the top
    // flange and the right side at the bottom flange; the other two cases go without.
    p.flip_vertical = (C.h > 0) == (C.v < 0);
    Sketch_Draw_Xsect(&p, nullptr, 0, 0, 0);
    const double z_b = Column_Bolt_Level(C, z_a);
    // The filler lies on the column flange's far face, centred on the bolt. min and max keep the
    // corners ordered when h turns the offset round.
    if (C.t_f > 0.0)
        Sketch_Draw_Rectangle(std::min(x_c, x_c - C.h * C.t_f), z_b - C.l_f / 2.0,
                              std::max(x_c, x_c - C.h * C.t_f), z_b + C.l_f / 2.0, 2, 59, 1, 0);
    const Bolt_Rec &b = C.side->bolt;
    // Both branches pass the end with the larger x first: the cleat's face on the right side, the
    // column flange's far face on the left.
    if (C.h > 0)
        Bolt_Side(b, x_a + C.a_t, z_b, x_c, z_b, 0);
    else
        Bolt_Side(b, x_c, z_b, x_a - C.a_t, z_b, 2);
    const double z1 = z_a + C.v * C.t_b, z2 = z_a - C.v * C.a_t;
    for (int j = 0; j < Joint_Sketch_Bolt_Count(C.n); j++) {
        // j = 0 is the bolt nearest the leg's free end. With a_h = 150, e = 40 and p = 60 the
        // bolts stand 110 and 50 from the column face.
        const double x = x_a + C.h * (C.a_h - C.e - j * C.p);
        Bolt_Side(b, x, std::min(z1, z2), x, std::max(z1, z2), 1);
    }
}

// View B's cleat legs and bolts at the centre c.
void Legs_And_Bolts(const Cleat &C, double c, double z_a)
{
    const double x1 = c - C.h * C.b_a / 2.0, x2 = c + C.h * C.b_a / 2.0;
    Joint_Sketch_Detail_Plate(x1, z_a - C.v * C.a_b, x2, z_a, C.fill, C.filling);
    // The leg along the beam, seen from its end, lies over the first a_t of the upright leg, so it
    // has to be drawn second.
    Joint_Sketch_Detail_Plate(x1, z_a - C.v * C.a_t, x2, z_a, C.fill, C.filling);
    const double z_b = Column_Bolt_Level(C, z_a);
    const Bolt_Rec &b = C.side->bolt;
    for (double s : {-1.0, 1.0}) Joint_Sketch_Detail_Bolt(b, c + s * C.h * C.w / 2.0, z_b, b.washer_d);
    if (C.n <= 0) return;
    const double z1 = z_a + C.v * C.t_b, z2 = z_a - C.v * C.a_t;
    // The rows lie behind one another in this view, so one pair of bolts stands for all n.
    for (double s : {-1.0, 1.0}) {
        const double x = c + s * C.w / 2.0;
        Bolt_Side(b, x, std::min(z1, z2), x, std::max(z1, z2), 1);
    }
}

// A dimension along x from x1 to x2; the left side swaps the ends and the
// outer placements.
void Along(const Cleat &C, double x1, double x2, double z, int placement)
{
    // Callers measure from the cleat's free end toward the column, so after the swap the larger x
    // comes first on both sides.
    if (C.h > 0)
        Joint_Sketch_Detail_Dimension(x1, z, x2, z, placement);
    else
        Joint_Sketch_Detail_Dimension(x2, z, x1, z, -placement);
}

// Returns the paper width, or -1 when the size or scale is unusable. A u below 0.001 is replaced
// by the chosen scale, which the caller hands on so that view B matches.
double View_A(const Cleat &C, const Joint_Geom_Rec &g, int side, double &u, FILE *stream)
{
    const double W = std::max(C.b_a, C.a_h + 2.0 * C.m + C.t_c + C.t_f);
    const double H = C.t_b + C.t_f + 2.0 * C.m + C.a_b;
    // Written as negated comparisons so that a NaN is turned away too.
    if (!(W >= 1.0) || !(H >= 1.0)) return -1.0;
    // f is paper cm per mm, the inverse of u: u = 20 gives 0.05, and a W of 200 then takes 10 cm.
    double f = u >= 0.001 ? 1.0 / u : Geom2d_Choose_Scale(W, H, 6.0, 9.0, 1);
    if (!(f > 0.0) || !std::isfinite(f)) return -1.0;
    u = 1.0 / f;
    Joint_Sketch_Detail_Heading(stream, H * f + 3.0, Joint_Sketch_Cut_Name(g, side));
    Joint_Sketch_Open_Detail_Block(stream, -0.4 * u, H + 1.6 * u, W + 1.6 * u, -0.4 * u, f);
    // Leaves two nut heights, filler and column flange beyond the cleat's corner; the left side
    // measures the same from W.
    const double x_a = C.h > 0 ? 2.0 * C.m + C.t_f + C.t_c : W - C.t_c - C.t_f - 2.0 * C.m;
    const double z_a = C.a_b;
    Plot_Set_Filling(34);
    // The beam flange, open at its far end.
    const double xf1 = x_a + C.h * C.g_a, xf2 = C.h > 0 ? W : 0.0, zf = z_a + C.v * C.t_b;
    Form_Select_Plot_Pen(5);
    Plot_Draw_Box(xf1, z_a, xf2, zf);
    Form_Plot_Line(xf1, z_a, xf2, z_a, 0, 2);
    Form_Plot_Line(xf1, zf, xf2, zf, 0, 2);
    Form_Plot_Line(xf1, z_a, xf1, zf, 0, 2);
    // The column flange.
    const double x_c = x_a - C.h * C.t_c;
    Form_Select_Plot_Pen(5);
    Plot_Draw_Box(x_c, H, x_a, 0.0);
    Form_Plot_Line(x_c, 0.0, x_c, H, 0, 2);
    Form_Plot_Line(x_a, 0.0, x_a, H, 0, 2);
    Form_Select_Plot_Pen(0);
    // Along the leg from its end toward the column.
    const double x_e = x_a + C.h * C.a_h;
    double z_d = H + 0.6 * u;
    // Without rows this chain is dropped and the gap chain moves up into its place. With a_h =
    // 150, e = 40, p = 60 and two bolts it reads 40, 60, 50, the last piece closing on the column
    // face.
    if (C.n > 0) {
        double x = x_e;
        Along(C, x, x - C.h * C.e, z_d, -2);
        x -= C.h * C.e;
        for (int j = 0; j < Joint_Sketch_Bolt_Count(C.n) - 1; j++, x -= C.h * C.p)
            Along(C, x, x - C.h * C.p, z_d, 0);
        Along(C, x, x_a, z_d, 2);
        z_d += 0.6 * u;
    }
    Along(C, x_e, x_a + C.h * C.g_a, z_d, 0);
    Along(C, x_a + C.h * C.g_a, x_a, z_d, 2);
    const double z_end = z_a - C.v * C.a_b;
    Joint_Sketch_Detail_Dimension(W + 0.6 * u, z_end, W + 0.6 * u, z_end + C.v * C.z_c, -2);
    Joint_Sketch_Detail_Dimension(W + 0.6 * u, z_end + C.v * C.z_c, W + 0.6 * u, z_a, -2);
    Joint_Sketch_Detail_Dimension(W + 1.2 * u, z_end, W + 1.2 * u, z_a, -2);
    // Drawn after the flange boxes, whose filling would otherwise cover the cleat and bolts.
    Cleat_And_Bolts(C, x_a, z_a, x_c, u);
    // Bolt numbers: the column bolt 1, the rows 2, 3, ... from the column.
    Util_Fprintf(plot_window.plot_doc_stream, " 7 %d\n", 9);
    Form_Select_Plot_Pen(13);
    const double k = C.side->bolt.head_k;
    Plot_Printf(x_a + C.h * (2.0 * k + C.a_t), Column_Bolt_Level(C, z_a), 4, 1, "%d", 1);
    const bool below = (C.h > 0) == (C.v > 0);
    // j runs from the free end inward, so the numbers fall: with n = 2 the outer bolt gets 3 and
    // the inner one 2.
    for (int j = 0; j < Joint_Sketch_Bolt_Count(C.n); j++)
        Plot_Printf(x_a + C.h * (C.a_h - C.e - j * C.p), z_a - C.v * (C.a_t + 2.0 * k), below ? 0 : 2, 4,
                    "%d", C.n + 1 - j);
    Joint_Sketch_Close_Detail_Block();
    // The extra 2 cm take in the dimension chains to the right of W; the caller uses the sum as
    // view B's left margin.
    return W * f + 2.0;
}

// headed tells that view A has already written the heading for this row. An unusable size or scale
// ends the call without drawing.
void View_B(const Cleat &C, const Joint_Geom_Rec &g, int side, double &u, FILE *stream, bool headed)
{
    const double W = C.b_a, H = 2.0 * C.m + C.a_b + C.t_b + C.t_f;
    if (!(W >= 1.0) || !(H >= 1.0)) return;
    double f = u >= 0.001 ? 1.0 / u : Geom2d_Choose_Scale(W, H, 7.2, 9.0, 1);
    if (!(f > 0.0) || !std::isfinite(f)) return;
    u = 1.0 / f;
    if (!headed) Joint_Sketch_Detail_Heading(stream, H * f + 3.0, Joint_Sketch_Cut_Name(g, side));
    Joint_Sketch_Open_Detail_Block(stream, -0.4 * u, H + 1.6 * u, W + 0.4 * u, -0.4 * u, f);
    Plot_Set_Filling(34);
    const double c = C.b_a / 2.0, z_a = C.a_b;
    const Xsect_Rec &beam = *C.beam;
    // A flange wider than the cleat is cut to the cleat's length; its cut sides are then overdrawn
    // in white below.
    const double b_f = std::min(C.b_a, beam.b_fo);
    // A stub of the beam: its flange and a piece of its web.
    Xsect_Rec stub;
    Xsect_Init(&stub);
    stub.type = XSECT_T;
    stub.source = beam.source;
    stub.rolled = beam.rolled;
    stub.r = beam.r;
    stub.a_o = beam.a_o;
    stub.h = 2.0 * C.m + C.t_f + C.t_b;
    stub.t_w = beam.t_w;
    stub.b_fo = b_f;
    stub.t_fo = beam.t_fo;
    Xsect_Complete_Values(&stub); // drawn from its dimensions alone
    Joint_Sketch_Detail_Section(stub, c, z_a, u);
    // The cut ends of the stub in white.
    Form_Plot_Line(c - beam.t_w / 2.0, z_a + stub.h, c + beam.t_w / 2.0, z_a + stub.h, 1, 2);
    if (C.b_a + 0.001 < beam.b_fo) {
        Form_Plot_Line(c - b_f / 2.0, z_a, c - b_f / 2.0, z_a + beam.t_fo, 1, 2);
        Form_Plot_Line(c + b_f / 2.0, z_a, c + b_f / 2.0, z_a + beam.t_fo, 1, 2);
    }
    Form_Select_Plot_Pen(0);
    double z_d = H + 0.6 * u;
    double x = c + C.h * C.b_a / 2.0;
    // The chain e_2, w, e_2 adds up to b_a because w was derived from it.
    Along(C, x, x - C.h * C.e_2, z_d, -2);
    x -= C.h * C.e_2;
    Along(C, x, x - C.h * C.w, z_d, 0);
    x -= C.h * C.w;
    Along(C, x, x - C.h * C.e_2, z_d, 2);
    z_d += 0.6 * u;
    const double x_e = c + C.h * C.b_a / 2.0;
    if (C.b_a - 0.001 <= beam.b_fo) {
        Along(C, x_e, x_e - C.h * C.b_a, z_d, 0);
    } else {
        // Where the cleat is longer than the flange is wide, the overhang is split evenly: 200
        // over 180 reads 10, 180, 10.
        const double over = (C.b_a - beam.b_fo) / 2.0;
        Along(C, x_e, x_e - C.h * over, z_d, -2);
        Along(C, x_e - C.h * over, x_e - C.h * (over + beam.b_fo), z_d, 0);
        Along(C, x_e - C.h * (over + beam.b_fo), x_e - C.h * C.b_a, z_d, 2);
    }
    Legs_And_Bolts(C, c, z_a);
    Util_Fprintf(plot_window.plot_doc_stream, " 7 %d\n", 9);
    Form_Select_Plot_Pen(13);
    // Set midway between the two column bolts, which share the number 1 as in view A.
    Plot_Printf(c, Column_Bolt_Level(C, z_a), 4, 4, "%d", 1);
    Joint_Sketch_Close_Detail_Block();
}

} // namespace

double Joint_Sketch_Draw_Cleat_Section(int fill, int filling, const Joint_Geom_Rec &g, double x0, double z0,
                                       double u, int side, FILE *stream, int flags)
{
    const Joint_Side_Rec &s = g.side[side];
    if (s.conn_type != JOINT_CONN_CLEATS) return 0.0;
    Form_Init_Plot_Pens();
    // Zeroed first, then filled completely before a view is drawn, since the helpers read
    // everything from it.
    Cleat C{};
    C.side = &s;
    C.beam = &Joint_Sketch_Joint_Section(s);
    C.fill = fill;
    C.filling = filling;
    const Xsect_Rec &A = s.section2;
    C.a_h = A.h;
    C.a_b = A.b_fo;
    C.a_t = A.t_w;
    C.b_a = s.cleat_length;
    C.g_a = s.cleat_gap;
    C.e_2 = s.e_2;
    C.w = C.b_a - 2.0 * C.e_2;
    C.z_c = s.e_o;
    C.n = s.cleat_rows;
    C.e = s.cleat_e_t;
    C.p = s.cleat_p_t;
    C.t_f = s.filler_plate ? s.filler.t : 0.0;
    C.l_f = s.filler_plate ? s.filler.l : 0.0;
    // The right side (0) meets the column's t_fu flange, the left its t_fo flange.
    C.t_c = side == 0 ? g.column.t_fu : g.column.t_fo;
    const bool bottom = (flags & JOINT_CLEAT_AT_BOTTOM) != 0;
    C.t_b = bottom ? C.beam->t_fu : C.beam->t_fo;
    C.m = s.bolt.nut_m;
    C.h = side == 0 ? 1.0 : -1.0;
    C.v = bottom ? -1.0 : 1.0;

    if (!stream) {
        // The caller's block already has its scale, so none is chosen here and a missing u draws
        // nothing.
        if (!(u >= 0.001)) return 0.0;
        // Here x0 is the column face at the cleat, while for view B it is the cleat's centre line;
        // z0 is the cleat's corner level in both.
        if (flags & JOINT_CLEAT_VIEW_A) Cleat_And_Bolts(C, x0, z0, x0 - C.h * C.t_c, u);
        if (flags & JOINT_CLEAT_VIEW_B) Legs_And_Bolts(C, x0, z0);
        return 0.0;
    }
    double width = 0.0;
    bool drawn = false;
    if (flags & JOINT_CLEAT_VIEW_A) {
        width = View_A(C, g, side, u, stream);
        if (width < 0.0) return 0.0; // too small: view B is left out as well
        drawn = true;
    }
    if (flags & JOINT_CLEAT_VIEW_B) {
        if (drawn) {
            // Goes back up to view A's height and shifts right by its width, so that the blocks
            // stand side by side; without view A neither is needed.
            OLI_restoreYPosition(stream, 1);
            OLI_setMarginsCM(stream, 1, width, 0.0);
        }
        View_B(C, g, side, u, stream, drawn);
        drawn = true;
    }
    if (drawn) Joint_Sketch_End_Detail_Row(stream);
    return width;
}
