// The flange cleats of the joint view: the two angles in section at the
// member's flanges with the bolts through both legs, and the bolt sizes the
// view's bolt drawings share.
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/view/jview.h"
#include "stahl_ec3/anschluss/view/jview_draw.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "stahl_ec3/sections/xsectscreen.h"
#include "ui/formdraw.h"
#include "ui/maskpal.h"

// Draws the angle cleats at the upper and lower flange of the member on one side of the joint,
// together with their bolts, from lengths that Joint_View_Pix converts for the view.
// Joint_View_Draw_Cleats places everything from the axis and the member's top edge and leaves
// sections and bolts to the small helpers here. Bolt diameters are halved because the drawing
// wants radii, and the washer under the head has a thickness only when the bolt has two washers.
Joint_View_Bolt_Pix Joint_View_Bolt_Sizes(const Joint_View_Ctx &c, const Bolt_Rec &b)
{
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    return Joint_View_Bolt_Pix{
        R(b.d / 2),    R(b.head_e / 2),  R(b.head_k), R(b.nut_m), b.washer_count == 2 ? R(b.washer_t) : 0,
        R(b.washer_t), R(b.washer_d / 2)};
}

void Joint_View_Side_Bolt(int xa, int ya, int xb, int yb, int orientation, const Joint_View_Bolt_Pix &p)
{
    Sketch_Screen_Draw_Bolt_Side_View(xa, ya, xb, yb, p.r_s, p.r_h, p.k, p.m, p.w_h, p.w_n, p.r_w,
                                      orientation, mask_palette.light_green, 1, mask_palette.black);
}

// The result keeps a pointer to the section, not a copy, so the section must outlive it.
Sketch_Screen_Xsect_Param_Rec Joint_View_Section_Param(const Joint_View_Ctx &c, int x, int y,
                                                       const Xsect_Rec &section, int fill)
{
    Sketch_Screen_Xsect_Param_Rec p;
    Sketch_Screen_Init_Xsect_Param(&p);
    p.x = x;
    p.y = y;
    p.scale = c.s;
    p.fill_colour = fill;
    p.line_width = 1;
    p.line_colour = mask_palette.black;
    p.xsect = &section;
    return p;
}

void Joint_View_Draw_Section(const Joint_View_Ctx &c, int x, int y, const Xsect_Rec &section, int fill,
                             bool upside_down, bool mirrored)
{
    Sketch_Screen_Xsect_Param_Rec p = Joint_View_Section_Param(c, x, y, section, fill);
    p.flip_vertical = upside_down;
    p.flip_horizontal = mirrored;
    (void)Sketch_Screen_Draw_Xsect(&p, 0);
}

void Joint_View_Draw_Cleats(Joint_View_Ctx &c)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[c.side_index];
    if (S.conn_type != JOINT_CONN_CLEATS) return;
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const Xsect_Rec &A = S.section2, &J = S.joint_section;
    // The first pair measures the leg lying along the member's flange, the second the upright leg
    // at the axis.
    const double l1 = A.h, t1 = A.t_w, l2 = A.b_fo, t2 = A.t_fo;
    const bool left = c.side_index == 1;
    // Points from the axis into the member, so one set of formulas serves both sides.
    const int d = left ? -1 : 1;
    double e_c;
    if (c.has_column)
        e_c = left ? g.column.t_fo : g.column.t_fu;
    else
        e_c = left ? 0.0 : S.end_plate.t;
    const double t_k = S.filler_plate ? S.filler.t : 0.0, l_k = S.filler_plate ? S.filler.l : 0.0;
    const Joint_View_Bolt_Pix b = Joint_View_Bolt_Sizes(c, S.bolt);
    // The head and nut exchanged: the bolt from below.
    const Joint_View_Bolt_Pix flipped{b.r_s, b.r_h, b.m, b.k, b.w_n, b.w_h, b.r_w};
    const int X0 = c.axis_x, Y0 = c.top_y, y_low = Y0 + R(J.h);
    // At one pixel per millimetre, the right side with X0 = 300, e_c = 15 and t_k = 10 gives x1 =
    // 285 and x0 = 275; the packing fills the space between.
    const int x1 = X0 - d * R(e_c), x0 = x1 - d * R(t_k);
    // The bolt through the column flange, the packing behind it first.
    auto Column_Bolt = [&](int y_r) {
        if (t_k > 0.1)
            Sketch_Screen_Draw_Rectangle(x1, y_r - R(l_k / 2), x0, y_r + R(l_k / 2), mask_palette.grey_224, 1,
                                         mask_palette.grey_130);
        // On both sides the first point has the larger x; the orientation, 0 or 2, is what turns
        // the bolt round.
        if (!left)
            Joint_View_Side_Bolt(X0 + R(t2), y_r, x0, y_r, 0, b);
        else
            Joint_View_Side_Bolt(x0, y_r, X0 - R(t2), y_r, 2, b);
    };
    // Rows count from the free end of the leg: l1 = 150, cleat_e_t = 40 and cleat_p_t = 60 put
    // them 110 and 50 from the axis.
    auto Row_X = [&](int i) { return X0 + d * (R(l1) - R(S.cleat_e_t) - i * R(S.cleat_p_t)); };
    // The angle goes down first, so that its bolts are drawn over it.
    Joint_View_Draw_Section(c, X0, Y0, A, mask_palette.blue_grey, false, left);
    Column_Bolt(Y0 - R(l2) + R(S.e_o));
    for (int i = 0; i < S.cleat_rows; i++) {
        const int x = Row_X(i);
        Joint_View_Side_Bolt(x, Y0 - R(t1), x, Y0 + R(J.t_fo), 1, b);
    }
    Joint_View_Draw_Section(c, X0, y_low, A, mask_palette.blue_grey, true, left);
    Column_Bolt(y_low + R(l2) - R(S.e_o));
    for (int i = 0; i < S.cleat_rows; i++) {
        const int x = Row_X(i);
        Joint_View_Side_Bolt(x, y_low - R(J.t_fu), x, y_low + R(t1), 1, flipped);
    }
}
