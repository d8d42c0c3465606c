// Section blocks of the detail row.
#include "stahl_ec3/anschluss/sketch/skizze_detail_block.h"

#include <algorithm>
#include <cmath>

#include "material/ctools.h"
#include "mtools/mavo.h"
#include "mtools/moliplot.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/sketch/skizze.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "ui/plotpens.h"

namespace {

constexpr double DEG = 0.017453292519943295;

double Inclination(const Joint_Side_Rec &side) { return side.inclined ? side.incl_deg * DEG : 0.0; }

// In this variant the column is the section that is cut, and the beam's flange becomes the part
// behind it; in the other cases the roles are reversed.
bool Column_Section_Case(const Joint_Geom_Rec &g)
{
    return (g.state == JOINT_FRAME_CORNER || g.state == JOINT_T_JOINT) && g.variant == 2;
}

// A width chain at level z: b against the part c behind it (c 0: b alone).
void Width_Chain(double x_c, double z, double b, double c, double v)
{
    if (c <= 0.001) {
        Joint_Sketch_Detail_Dimension(x_c + b / 2.0, z, x_c - b / 2.0, z, 0);
        return;
    }
    if (c <= b - 0.001) {
        Joint_Sketch_Detail_Dimension(x_c - c / 2.0, z, x_c - b / 2.0, z, 2);
        Joint_Sketch_Detail_Dimension(x_c + c / 2.0, z, x_c - c / 2.0, z, 0);
        Joint_Sketch_Detail_Dimension(x_c + b / 2.0, z, x_c + c / 2.0, z, -2);
    } else {
        // The part behind is at least as wide: b = 200 against c = 300 gives the pieces 50, 200
        // and 50. Equal widths also come here, with outer pieces of length 0.
        Joint_Sketch_Detail_Dimension(x_c - b / 2.0, z, x_c - c / 2.0, z, 2);
        Joint_Sketch_Detail_Dimension(x_c + b / 2.0, z, x_c - b / 2.0, z, 0);
        Joint_Sketch_Detail_Dimension(x_c + c / 2.0, z, x_c + b / 2.0, z, -2);
    }
    Joint_Sketch_Detail_Dimension(x_c + c / 2.0, z + 0.6 * v, x_c - c / 2.0, z + 0.6 * v, 0);
}

double Scale_Factor(double u_s, double w, double h)
{
    // Without a drawing unit a scale is chosen from the size; otherwise 50 mm per cm becomes 0.02
    // cm per mm.
    return u_s < 0.001 ? Geom2d_Choose_Scale(w, h, 3.333, 9.0, 1) : 1.0 / u_s;
}

} // namespace

double Joint_Sketch_Draw_Details_Block(const Joint_Geom_Rec &g, int pass, double u_s, FILE *stream)
{
    if (!stream) return 0.0;
    const Joint_Side_Rec &side = g.side[pass];
    const bool column_case = Column_Section_Case(g);
    const double beta = Inclination(side);
    Xsect_Rec s = column_case ? g.column : Joint_Sketch_Joint_Section(side);
    if (column_case && side.inclined) {
        // The cut through an inclined column is longer than its square section: h = 300 at 10°
        // becomes 304.6. Widths stay as they are, and s is a copy, so the model keeps its values.
        s.h /= std::cos(beta);
        s.t_fo /= std::cos(beta);
        s.t_fu /= std::cos(beta);
    }
    const bool splice = g.state == JOINT_BEAM_SPLICE;
    double c = 0.0;
    if (column_case)
        c = Joint_Sketch_Joint_Section(side).b_fu;
    else if (!splice)
        c = pass == 0 ? g.column.b_fu : g.column.b_fo;
    // The part behind reaches a quarter of its width beyond the section at both ends: c = 200 and
    // h = 300 make h_D = 400.
    const double g_2 = splice ? 0.0 : c / 4.0, g_1 = g_2;
    const double b = s.b_fu, w = std::max(c, b), h_D = s.h + g_1 + g_2;
    // This test and the one on f precede all output, so a return of 0 leaves no heading behind.
    // The negated form also rejects NaN.
    if (!(w >= 1.0) || !(h_D >= 1.0)) return 0.0;
    const double f = Scale_Factor(u_s, w, h_D);
    if (!(f > 0.0) || !std::isfinite(f)) return 0.0;
    const double v = 1.0 / f;

    Form_Init_Plot_Pens();
    // The block is h_D * f + 2 cm high with its margins, which leaves 1 cm of the reserved room
    // for the heading.
    Joint_Sketch_Detail_Heading(
        stream, h_D * f + 3.0,
        g.state == JOINT_FRAME_CORNER && g.variant == 2 ? "B-B" : Joint_Sketch_Cut_Name(g, pass));
    // The 1.6 cm margins on the right and below hold two dimension chains each, at 0.6 and 1.2 cm.
    Joint_Sketch_Open_Detail_Block(stream, -0.4 * v, h_D + 1.6 * v, w + 1.6 * v, -0.4 * v, f);
    const double x_c = w / 2.0;

    Width_Chain(x_c, h_D + 0.6 * v, b, c, v);
    const double x_r = w + 0.6 * v;
    Joint_Sketch_Detail_Dimension(x_r, g_1, x_r, g_1 + s.t_fo, -2);
    Joint_Sketch_Detail_Dimension(x_r, g_1 + s.t_fo, x_r, g_1 + s.h - s.t_fu, 0);
    Joint_Sketch_Detail_Dimension(x_r, g_1 + s.h - s.t_fu, x_r, g_1 + s.h, 2);
    Joint_Sketch_Detail_Dimension(x_r + 0.6 * v, g_1, x_r + 0.6 * v, g_1 + s.h, 0);

    if (c > 0.001) {
        const bool corner1 = g.state == JOINT_FRAME_CORNER && g.variant == 1;
        int exists = 0;
        double cutout = 0.0, a_f = 0.0, a_w = 0.0;
        Plate_Rec plate{};
        if (corner1) {
            if (side.conn_type == JOINT_CONN_WELDED)
                Joint_Get_Tension_Plate(&g, pass, 0, &exists, &cutout, &a_f, &a_w, &plate);
            else
                Joint_Get_Web_Stiffener(&g, pass, 0, &exists, &cutout, &a_f, &a_w, &plate);
        }
        double z_a = 0.0;
        // At this corner the part behind does not rise above the section; it starts at the
        // section's top or under the plate lying there. With g_1 = 50, t = 20 and no inclination
        // z_a is 70. In the other cases it starts at 0.
        if (corner1) z_a = g_1 + (exists && plate.t > 0.1 ? plate.t / std::cos(beta) : 0.0);
        const double z_e = g_1 + s.h + g_2;
        const double xs[4] = {x_c - c / 2.0, x_c + c / 2.0, x_c + c / 2.0, x_c - c / 2.0};
        const double zs[4] = {z_a, z_a, z_e, z_e};
        Form_Select_Plot_Pen(5);
        Plot_Set_Filling(34);
        Plot_Fill_Polygon(4, xs, zs);
        // Only the long edges are outlined, leaving the ends open; a welded corner or T-joint of
        // variant 1 or 2 also gets the upper edge.
        Form_Plot_Line(xs[0], z_a, xs[0], z_e, 0, 2);
        Form_Plot_Line(xs[1], z_a, xs[1], z_e, 0, 2);
        const bool welded_corner = side.conn_type == JOINT_CONN_WELDED &&
                                   (g.state == JOINT_FRAME_CORNER || g.state == JOINT_T_JOINT) &&
                                   (g.variant == 1 || g.variant == 2);
        if (welded_corner) Form_Plot_Line(xs[0], z_a, xs[1], z_a, 0, 2);
        if (exists && plate.t > 0.1)
            Sketch_Draw_Rectangle(x_c - plate.b / 2.0, g_1, x_c + plate.b / 2.0,
                                  g_1 + plate.t / std::cos(beta), 6, 26, 2, 0);
    }
    if (!splice) {
        Joint_Sketch_Section_Welds_Rec welds = Joint_Sketch_Section_Welds_Of(side, s, x_c, g_1, v);
        welds.clip = c;
        welds.outer_top = welds.outer_bottom = 1;
        Joint_Sketch_Draw_Section_Welds(welds);
    }
    // The upper rib goes with the first flange's weld and the lower one with the far flange's, as
    // these set the default snipe.
    if (side.rib_plate && side.conn_type != JOINT_CONN_CLEATS && !side.haunched) {
        Joint_Sketch_Draw_Rib(side, x_c, g_1, -1.0, side.weld[0].a, v);
        Joint_Sketch_Draw_Rib(side, x_c, g_1 + s.h, 1.0, side.weld[2].a, v);
    }
    // The section follows the part behind it, so that it lies over that fill.
    Joint_Sketch_Detail_Section(s, x_c, g_1, v);
    Joint_Sketch_Detail_Dimension(x_c + s.t_w / 2.0, g_1 + 0.75 * s.h, x_c - s.t_w / 2.0, g_1 + 0.75 * s.h,
                                  -2);
    Joint_Sketch_Close_Detail_Block();
    // This is the full window width, 0.4 and 1.6 cm of margin included, so a view placed there
    // does not overlap.
    return w * f + 2.0;
}

void Joint_Sketch_Draw_End_Plate_Splice(const Joint_Geom_Rec &g, int pass, double u_s, double x_left,
                                        FILE *stream)
{
    if (!stream) return;
    const Joint_Side_Rec &side = g.side[pass];
    // Back to the height stored last, then in by x_left, which puts the block beside the earlier
    // views instead of below them.
    OLI_restoreYPosition(stream, 1);
    OLI_setMarginsCM(stream, 1, x_left, 0.0);
    const Xsect_Rec &s = side.section;
    const double b_c = g.column.b_fu;
    const double w = std::max(s.b_fu, b_c), h_v = b_c / 4.0 + s.h;
    if (!(w >= 1.0) || !(h_v >= 1.0)) return;
    const double f = Scale_Factor(u_s, w, h_v);
    if (!(f > 0.0) || !std::isfinite(f)) return;
    const double v = 1.0 / f;
    Form_Init_Plot_Pens();
    Joint_Sketch_Open_Detail_Block(stream, -0.4 * v, h_v + 1.6 * v, w + 1.6 * v, -0.4 * v, f);
    const double x_c = w / 2.0;
    const double b_p = side.beam_end_plate.b, h_p = side.beam_end_plate.l;
    const double e_p = side.beam_splice_e_2, e_1 = side.beam_splice_e_o, p = side.beam_splice_p;

    const double x_1 = x_c - b_p / 2.0, z_t = h_p + 0.6 * v;
    Joint_Sketch_Detail_Dimension(x_1 + e_p, z_t, x_1, z_t, 2);
    Joint_Sketch_Detail_Dimension(x_1 + b_p - e_p, z_t, x_1 + e_p, z_t, 0);
    Joint_Sketch_Detail_Dimension(x_1 + b_p, z_t, x_1 + b_p - e_p, z_t, -2);
    Joint_Sketch_Detail_Dimension(x_1 + b_p, z_t + 0.6 * v, x_1, z_t + 0.6 * v, 0);
    const double x_r = w + 0.6 * v;
    Joint_Sketch_Detail_Dimension(x_r, 0.0, x_r, e_1, -2);
    Joint_Sketch_Detail_Dimension(x_r, e_1, x_r, e_1 + p, 0);
    // The last piece is what remains of the plate: h_p = 180 with e_1 = 50 and p = 80 leaves 50.
    Joint_Sketch_Detail_Dimension(x_r, e_1 + p, x_r, h_p, 2);
    Joint_Sketch_Detail_Dimension(x_r + 0.6 * v, 0.0, x_r + 0.6 * v, h_p, -2);

    Joint_Sketch_Detail_Plate(x_c - b_p / 2.0, 0.0, x_c + b_p / 2.0, h_p, SKETCH_PLATE_COLOUR,
                              SKETCH_PLATE_FILLING);
    const double washer = side.bolt.washer_count == 2 ? side.bolt.washer_d : 0.0;
    // Four bolts, two columns mirrored about the centre line and two rows p apart.
    for (double x : {x_c - b_p / 2.0 + e_p, x_c + b_p / 2.0 - e_p})
        for (double z : {e_1, e_1 + p}) Joint_Sketch_Detail_Bolt(side.bolt, x, z, washer);

    // The welds of the beam to this plate; a welded side shows the outer
    // weld of the first flange only where the weld's penetration leaves it.
    Joint_Sketch_Section_Welds_Rec welds = Joint_Sketch_Section_Welds_Of(side, s, x_c, 0.0, v);
    welds.clip = side.conn_type == JOINT_CONN_END_PLATE ? b_p : b_c;
    // This is the leg that Joint_Sketch_Draw_Section_Welds computes for the same weld. With a = 5
    // and no inclination it is 7.07, so an allowance of 3 shows the outer weld, while 8 or 0 does
    // not.
    const double c_1 = side.weld[0].a / std::cos((3.14159265358979323846 / 2.0 - welds.incl) / 2.0);
    const double allowance = side.weld[0].e;
    welds.outer_top = side.conn_type == JOINT_CONN_WELDED && allowance > 0.1 && allowance < c_1 - 0.001;
    welds.outer_bottom = side.conn_type == JOINT_CONN_WELDED;
    if (side.conn_type == JOINT_CONN_END_PLATE) welds.web_limit = h_p;
    Joint_Sketch_Draw_Section_Welds(welds);
    Joint_Sketch_Detail_Section(s, x_c, 0.0, v);

    Util_Fprintf(plot_window.plot_doc_stream, " 7 %d\n", 9);
    Form_Select_Plot_Pen(0);
    Plot_Printf(x_c, -0.2 * v, 4, 4, "%s", "Stirnblechstoß");
    Joint_Sketch_Close_Detail_Block();
    // This view ends its row itself, whereas the details block leaves that to its caller.
    Joint_Sketch_End_Detail_Row(stream);
}
