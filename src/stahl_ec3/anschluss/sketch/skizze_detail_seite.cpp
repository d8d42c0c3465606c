// The end plate, cleats, ribs and dimension chains of the side view.
#include "stahl_ec3/anschluss/sketch/skizze_detail_seite.h"

#include <algorithm>
#include <cmath>

#include "mtools/mavo.h"
#include "mtools/moliplot.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/sketch/skizze.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail_winkel.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "ui/plotpens.h"

namespace {

// Adds the plate, cleats, ribs, bolts and dimensions of a joint's side view to a drawing block
// that is already open. The bodies are drawn first, then the width dimensions, then the height
// chains, and last the numbers of the bolt rows. The height chains share one abscissa that moves
// outward after a filled column, so their order decides where each one stands. While the plot view
// file is open, layer and pen are switched between these stages and left at layer 0, pen 2.
void Bolt_Side(const Bolt_Rec &b, double x, double z1, double z2, int q)
{
    const double t_head = b.washer_count == 2 ? b.washer_t : 0.0;
    Sketch_Draw_Bolt_Side_View(x, z1, x, z2, b.d / 2.0, b.head_e / 2.0, b.head_k, b.nut_m, t_head, b.washer_t,
                               b.washer_d / 2.0, q, SKETCH_BOLT_COLOUR, SKETCH_BOLT_FILLING, 1);
}

// The end plate under a corner form with its two bolt lines.
void Corner_End_Plate(const Joint_Sketch_Side_View_Rec &v, const Joint_Side_Rec &s)
{
    // The thickness is measured square to the inclined plate, so its vertical extent is t / cos_b:
    // 20 mm at a cosine of 0.8 gives 25 mm.
    const double b_p = s.end_plate.b, z1 = v.z_B, z2 = v.z_B + s.end_plate.t / v.cos_b;
    // The fifth point repeats the first: the fill takes four corners, while the polyline needs the
    // fifth to close the outline.
    const double xs[5] = {v.x_0 - b_p / 2.0, v.x_0 + b_p / 2.0, v.x_0 + b_p / 2.0, v.x_0 - b_p / 2.0,
                          v.x_0 - b_p / 2.0};
    const double zs[5] = {z1, z1, z2, z2, z1};
    Form_Select_Plot_Pen(SKETCH_PLATE_COLOUR);
    Plot_Set_Filling(SKETCH_PLATE_FILLING);
    Plot_Fill_Polygon(4, xs, zs);
    Form_Select_Plot_Pen(0);
    Util_Fprintf(plot_window.plot_doc_stream, " 4 %d\n", 2);
    Plot_Draw_Polyline(5, xs, zs);
    if (v.plot_file) {
        Plot_Set_Layer(1);
        Plot_Select_Pen(1);
    }
    // Distance between the two bolt lines: a 200 mm plate with e_2 = 50 gives 100, so the bolts
    // stand 50 mm either side of x_0.
    const double w_b = b_p - 2.0 * s.e_2;
    const bool backing = s.filler_plate && s.filler.t > 0.1;
    for (double x : {v.x_0 - w_b / 2.0, v.x_0 + w_b / 2.0}) {
        double z_head = v.z_B - v.e_f;
        if (backing) {
            Sketch_Draw_Rectangle(x - s.filler.b / 2.0, z_head - s.filler.t, x + s.filler.b / 2.0, z_head, 2,
                                  59, 1, 0);
            // The filler plate lies on the far side of the clamped parts, so the bolt has to reach
            // past it; the rectangle above still needs the old level.
            z_head -= s.filler.t;
        }
        Bolt_Side(s.bolt, x, z_head, z2, 3);
    }
}

// A vertical dimension at the chain's abscissa.
struct Chain {
    double x;
    void dim(double z1, double z2, int placement) const
    {
        Joint_Sketch_Detail_Dimension(x, z1, x, z2, placement);
    }
};

// The chain of the bolt rows of an end plate outside the corner forms.
void Bolt_Row_Chain(const Chain &C, const Joint_Sketch_Side_View_Rec &v, const Joint_Side_Rec &s,
                    const Xsect_Rec &S)
{
    // n rows have n - 1 pitches; the clamp keeps the pitch index within the maximum number of
    // rows.
    const int n = std::clamp(s.rows, 0, static_cast<int>(JOINT_MAX_ROWS));
    const double *p = s.row_pitch;
    const double o_t = s.end_plate_h_o, o_b = s.end_plate_h_u, e_1 = s.e_o, e_n = s.e_u;
    const double z_A = v.z_A, z_B = v.z_B, h = z_B - z_A;
    const double z_P = z_A - o_t, z_1 = z_P + e_1;
    double z_S;
    int next = 0; // the pitch where the chain goes on
    // The first row lies above the section. With o_t = 60 and e_1 = 35 the pieces are 35 to the
    // row, 25 to the flange, then the flange thickness.
    if (o_t > e_1) {
        C.dim(z_P, z_1, -2);
        C.dim(z_1, z_A, 0);
        C.dim(z_A, z_A + S.t_fo, 0);
        z_S = z_A + S.t_fo;
        // The second row is reached from the flange's inner face only if it lies above z_B; pitch
        // 0 is then used up and the loop starts at pitch 1.
        if (n >= 2 && e_1 + p[0] < h + o_t) {
            C.dim(z_S, z_1 + p[0], 0);
            z_S = z_1 + p[0];
            next = 1;
        }
    } else {
        // Depth of the first row below the section's top: o_t = 20 and e_1 = 80 give 60, split at
        // a 15 mm flange into 15 and 45. A row within the flange thickness gets no piece here.
        const double d = e_1 - o_t;
        if (d > S.t_fo) {
            C.dim(z_A, z_A + S.t_fo, -2);
            C.dim(z_A + S.t_fo, z_A + d, 0);
        }
        z_S = z_A + d;
    }
    // Stops before the last pitch, because the last row may lie beyond the bottom flange, where
    // the chain has to be split at the flange faces instead.
    for (int i = next; i <= n - 3; i++) {
        C.dim(z_S, z_S + p[i], 0);
        z_S += p[i];
    }
    if (e_n < o_b) {
        C.dim(z_S, z_B - S.t_fu, 0);
        C.dim(z_B - S.t_fu, z_B, 0);
        C.dim(z_B, z_B + o_b - e_n, 0);
        C.dim(z_B + o_b - e_n, z_B + o_b, 2);
        return;
    }
    const int last = n - 2;
    // With two rows and the first above the section, pitch 0 is already drawn and next is 1, so
    // this test keeps it from being drawn twice.
    if (n >= 2 && last >= next) {
        C.dim(z_S, z_S + p[last], 0);
        z_S += p[last];
    }
    if (e_n - o_b > S.t_fu) {
        C.dim(z_S, z_B - S.t_fu, 0);
        C.dim(z_B - S.t_fu, z_B, 2);
    }
}

} // namespace

void Joint_Sketch_Draw_Side_View_Parts(const Joint_Sketch_Side_View_Rec &v)
{
    const Joint_Geom_Rec &g = *v.geom;
    const Joint_Side_Rec &s = g.side[v.side];
    const Xsect_Rec &S = Joint_Sketch_Joint_Section(s);
    const int type = s.conn_type;
    const bool plate = type == JOINT_CONN_END_PLATE, cleats = type == JOINT_CONN_CLEATS;
    const bool cover = type == JOINT_CONN_COVER_PLATES;
    const double u = v.u, x_0 = v.x_0, z_A = v.z_A, z_B = v.z_B;
    const double b_p = s.end_plate.b, l_p = s.end_plate.l, o_t = s.end_plate_h_o, o_b = s.end_plate_h_u;
    const double e_1 = s.e_o, c_t = s.e_1_col;

    if (plate && v.corner_form) Corner_End_Plate(v, s);
    if (cleats) {
        Joint_Sketch_Draw_Cleat_Section(SKETCH_PLATE_COLOUR, SKETCH_PLATE_FILLING, g, x_0, z_A, u, v.side,
                                        nullptr, JOINT_CLEAT_VIEW_B);
        Joint_Sketch_Draw_Cleat_Section(SKETCH_PLATE_COLOUR, SKETCH_PLATE_FILLING, g, x_0, z_B, u, v.side,
                                        nullptr, JOINT_CLEAT_VIEW_B | JOINT_CLEAT_AT_BOTTOM);
    }
    if (v.ribs) {
        Joint_Sketch_Draw_Rib(s, x_0, z_A, -1.0, s.weld[0].a, 0.0);
        // In this form the plate lies under the section and projects beyond it, so the lower rib
        // starts at the plate's underside, one thickness below z_B.
        const bool far_plate = plate && g.state == JOINT_T_JOINT && g.variant == 2 && o_b > 0.1;
        Joint_Sketch_Draw_Rib(s, x_0, far_plate ? z_B + s.end_plate.t : z_B, 1.0, s.weld[2].a, 0.0);
    }

    if (v.plot_file) {
        Plot_Set_Layer(2);
        Plot_Select_Pen(0);
    }
    Form_Select_Plot_Pen(0);
    // Widths at z_W: the plate or the cleats against the view, else the web
    // behind the joint; then the view's width.
    const double w_v = v.w_v;
    // Splits the view's width into margin, part and margin: b = 150 in a view of 200 gives 25, 150
    // and 25. It needs b below w_v, which both callers test.
    auto three = [&](double b) {
        Joint_Sketch_Detail_Dimension(x_0 - b / 2.0, v.z_W, x_0 - w_v / 2.0, v.z_W, 2);
        Joint_Sketch_Detail_Dimension(x_0 + b / 2.0, v.z_W, x_0 - b / 2.0, v.z_W, 0);
        Joint_Sketch_Detail_Dimension(x_0 + w_v / 2.0, v.z_W, x_0 + b / 2.0, v.z_W, -2);
    };
    if (plate && b_p < w_v) {
        three(b_p);
    } else if (cleats && s.cleat_length < w_v) {
        three(s.cleat_length);
    } else if (!cover) {
        // A plate or cleat at least as wide as the view also ends up here.
        const double w_s = v.has_column ? g.column.t_w : S.t_w;
        Joint_Sketch_Detail_Dimension(x_0 + w_s / 2.0, v.z_W, x_0 - w_s / 2.0, v.z_W, -2);
    }
    if (!cover && !v.corner_variant_3)
        Joint_Sketch_Detail_Dimension(x_0 + w_v / 2.0, v.z_W2, x_0 - w_v / 2.0, v.z_W2, -2);

    // u is mm per paper cm, so the first column stands 6 mm on paper outside the widest part, and
    // each further one another 6 mm.
    Chain C{x_0 + std::max({S.b_fo, S.b_fu, w_v}) / 2.0 + 0.6 * u};
    auto next_column = [&] { C.x += 0.6 * u; };
    if (v.haunch_section && s.section.rolled) {
        const double h_i = Joint_Calc_Inclined_Section_Height(&s);
        C.dim(z_A, z_A + h_i, 2);
        C.dim(z_A + h_i, z_B, 2);
        next_column();
    }
    const bool plate_outside = plate && !v.corner_form;
    if (plate_outside) {
        Bolt_Row_Chain(C, v, s, S);
        next_column();
    }
    if (!cover && !v.corner_variant_3) C.dim(z_A, z_B, -2);
    const bool chains_end = plate && v.corner_form;
    if (!chains_end && cleats) {
        const double l_l = s.section2.b_fo;
        C.dim(z_A - l_l, z_A, -2);
        C.dim(z_B, z_B + l_l, 2);
        // The piece runs upward by c_t from the level e_1 below the cleat's upper end, so it
        // overlaps the cleat chain and needs its own column.
        if (c_t > 0.1) {
            next_column();
            C.dim(z_A - l_l + e_1 - c_t, z_A - l_l + e_1, -2);
        }
    }
    const double z_P = z_A - o_t;
    if (plate_outside && (std::fabs(o_t) > 0.1 || std::fabs(o_b) > 0.1)) {
        if (o_t > 0.1) C.dim(z_P, z_A, -2);
        if (o_b > 0.1) C.dim(z_B, z_P + l_p, 2);
        // A negative overhang means the plate ends inside the section. With h = 300, o_t = -20,
        // o_b = -30 and l_p = 250 the new column reads 20, 250, 30.
        if (o_t < -0.1 || o_b < -0.1) {
            next_column();
            if (o_t < -0.1) {
                C.dim(z_A, z_P, -2);
                C.dim(z_P, z_P + l_p, 0);
                if (o_b < -0.1) C.dim(z_P + l_p, z_B, 2);
            } else {
                C.dim(z_P, z_P + l_p, 0);
                C.dim(z_P + l_p, z_B, 2);
            }
        }
    }
    // The part of c_t above the plate's edge: c_t = 80 and e_1 = 50 give 30. It is left out when
    // the plate starts below z_A, as the stretch above z_P then already carries a dimension.
    if (plate_outside && v.has_column && c_t > e_1 + 0.001 && o_t >= -0.1) C.dim(z_P + e_1 - c_t, z_P, -2);

    if (plate_outside) {
        // Row numbers left of the plate; the count advances after a row's
        // number, and a pitch below 0.001 ends it.
        const int n = std::clamp(s.rows, 0, static_cast<int>(JOINT_MAX_ROWS));
        double z = z_P + e_1;
        for (int i = 0; i < n; i++) {
            // A row without bolts gets no label but still counts, so bolts in rows 1 and 3 alone
            // are numbered 1 and 3.
            if (s.row_bolts[i] != 0) Plot_Printf(x_0 - b_p / 2.0 - v.g_L, z, 4, 4, "%d", i + 1);
            if (i == n - 1) break;
            if (s.row_pitch[i] < 0.001) break;
            z += s.row_pitch[i];
        }
    }
    if (v.plot_file) {
        Plot_Set_Layer(0);
        Plot_Select_Pen(2);
    }
}
