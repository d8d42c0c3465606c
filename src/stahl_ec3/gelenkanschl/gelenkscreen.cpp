// The screen view of the hinged connection.
#include "stahl_ec3/gelenkanschl/gelenkscreen.h"

#include "platform/quorwin.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "stahl_ec3/sections/xsectscreen.h"
#include "ui/formdraw.h"
#include "ui/maskpal.h"

#include <algorithm>
#include <cmath>

// Shared by all drawing routines here: the scale in pixels per mm, the size of the box, and the
// point buffers of the elevation. The drawing routines read the scale without setting it, so
// Hinge_Fit_View_Scale has to run first.
Hinge_View_State hinge_view_state;

namespace {

int R(double v) { return Form_Round_Pixel(v); }
// A length in mm as pixels, and the leg of a fillet weld of throat a.
int P(double v) { return R(hinge_view_state.scale * v); }
// The leg of the fillet is the throat times the square root of 2: a throat of 5 mm at scale 2
// gives 14 pixels.
int W(double a) { return R(hinge_view_state.scale * std::sqrt(2.0) * a); }

double Max3(double a, double b, double c) { return std::max(a, std::max(b, c)); }

// The extent in mm right (or left) of the support's axis that a present side
// needs.
double Side_Extent(const Hinge_Geom_Rec &g, const Hinge_Side_Rec &s)
{
    const Xsect_Rec &ht = g.ht_section, &nt = s.nt_section;
    const double E = Hinge_Element_Extension(g.conn_type, &s);
    // Half of the beam's largest dimension is added as a visible piece of the beam beyond the
    // connection.
    const double beam = Max3(nt.h, nt.b_fo, nt.b_fu) / 2;
    if (g.support == HINGE_SUPPORT_WEB) {
        const double tw2 = ht.t_w / 2;
        // The longest of the notch ends, half the main beam's flange width and the end of the
        // element decides. With a half web of 5, a gap of 10 and a notch of 60 mm, the notch
        // reaches 75 mm.
        return std::max(std::max(tw2 + s.gap_s + s.notch_top_a, tw2 + s.gap_s + s.notch_bottom_a),
                        std::max(std::max(nt.b_fo, nt.b_fu) / 2, std::max(E + tw2, 0.0))) +
               beam;
    }
    return std::max(E + ht.h / 2, 0.0) + beam;
}

// The corner size of a section's flange (pixels): the root radius of a
// rolled section, else the leg of its web-to-flange weld.
int Corner(const Xsect_Rec &x, double throat) { return x.rolled ? P(x.r) : W(throat); }

// A dashed line in the weld grey.
void Dashed(int x1, int y1, int x2, int y2)
{
    // The line style is a global drawing state. It is set back to 0 afterwards, or the following
    // outlines would be dashed as well.
    pxSLn(4);
    Sketch_Screen_Draw_Thick_Line(x1, y1, x2, y2, mask_palette.grey_130, 1);
    pxSLn(0);
}

// One side of the elevation, mirrored about the axis for the left side.
struct Side_Drawing {
    // The references and the point buffers are borrowed, so a drawing lives only within the call
    // that sets it up. Horizontal positions are handed around as offsets from the axis, positive
    // away from it, which lets one set of code draw both sides.
    const Hinge_Geom_Rec &g;
    const Hinge_Side_Rec &s;
    int sgn;       // +1 right, -1 left
    int xc, yt;    // axis and top edge of the support
    int edge;      // the box's edge on this side
    int x1;        // the box's left edge
    // The largest outline is the web with two notch holes, which takes 28 points. The buffers have
    // to hold at least that many.
    int *px, *py;  // point buffer
    // Set by Element and read by the caller after Draw. It stays 0 for a connection type that
    // Element does not know.
    int element_t; // the element's thickness at the support (pixels), for the support bolts

    // The only place where an offset becomes a screen position. For the left side the sign turns
    // it to the other side of the axis.
    int X(int offset) const { return xc + sgn * offset; }

    void Add(int &n, int offset, int y)
    {
        px[n] = X(offset);
        py[n] = y;
        n++;
    }

    // Draws the web as one closed outline: along the top from the box's edge, down through the
    // upper notch, along the beam's end, through the lower notch and back to the edge. The flanges
    // follow on top of it.
    void Web(int xe, int yo, int yb)
    {
        const double eps = 0.01;
        // A notch counts only when both its length and its depth are given. Otherwise its sizes
        // are 0 and its points fall onto the plain corner.
        const bool top = s.notch_top_a > eps && s.notch_top_e > eps;
        const bool bottom = s.notch_bottom_a > eps && s.notch_bottom_e > eps;
        const int Ao = top ? P(s.notch_top_a) : 0, Eo = top ? P(s.notch_top_e) : 0;
        const int Au = bottom ? P(s.notch_bottom_a) : 0, Eu = bottom ? P(s.notch_bottom_e) : 0;
        // A notch that rounds to less than a pixel gets no radius, so no arc sticks out of a
        // corner that is not visible.
        const int ro = Eo >= 1 ? P(s.notch_radius) : 0, ru = Eu >= 1 ? P(s.notch_radius) : 0;
        // The edge as an offset is positive on both sides: with the axis at 200 and the left edge
        // at 0, it is -1 * (0 - 200) = 200.
        const int e = sgn * (edge - xc);
        int n = 0;
        Add(n, e, yo);
        Add(n, xe + Ao, yo);
        Add(n, xe + Ao, yo + Eo - ro);
        if (!s.notch_with_hole) {
            // Rounds the inner corner of the upper notch from 90 to 180 degrees. The two end
            // points are added as plain points, so only the angles in between are listed.
            for (double a : {112.5, 135.0, 157.5}) Point(n, xe + Ao - ro, yo + Eo - ro, ro, a);
            Add(n, xe + Ao - ro, yo + Eo);
        } else {
            // The hole is centred on the notch corner itself. The arc goes clockwise from the
            // point above the corner, already added, to the point on the support side at 270
            // degrees.
            for (double a : {30.0, 60.0, 90.0, 120.0, 150.0, 180.0, 210.0, 240.0, 270.0, 270.0})
                Point(n, xe + Ao, yo + Eo, ro, a);
        }
        Add(n, xe, yo + Eo);
        Add(n, xe, yb - Eu);
        Add(n, xe + Au - ru, yb - Eu);
        if (!s.notch_with_hole) {
            // Mirror image of the upper notch: the arc runs from 0 to 90 degrees, from the top of
            // the circle to its outer side.
            for (double a : {22.5, 45.0, 67.5}) Point(n, xe + Au - ru, yb - Eu + ru, ru, a);
            Add(n, xe + Au, yb - Eu + ru);
        } else {
            // Starts after 270 degrees, where the last plain point lies, passes through 0 and ends
            // below the corner at 180 degrees.
            for (double a : {300.0, 330.0, 0.0, 30.0, 60.0, 90.0, 120.0, 150.0, 180.0, 180.0})
                Point(n, xe + Au, yb - Eu, ru, a);
        }
        Add(n, xe + Au, yb);
        Add(n, e, yb);
        Sketch_Screen_Draw_Polygon(n, px, py, mask_palette.lavender, 1, mask_palette.black);
        Flanges(xe + Ao, xe + Au, yo, yb, e);
    }

    // A point at the clock angle on the circle about an offset centre.
    void Point(int &n, int centre_offset, int cy, int r, double degrees)
    {
        // Zero degrees points up and 90 degrees away from the axis. Screen rows grow downwards, so
        // the cosine is subtracted.
        const double t = degrees * M_PI / 180;
        px[n] = X(centre_offset) + sgn * R(r * std::sin(t));
        py[n] = cy - R(r * std::cos(t));
        n++;
    }

    // Each flange runs from the box's edge to the end of its own notch, so a notched beam loses
    // its flange there. The dashed lines mark where the root radius or the weld ends on the web.
    void Flanges(int xo, int xu, int yo, int yb, int e)
    {
        const Xsect_Rec &nt = s.nt_section;
        const int tfo = P(nt.t_fo), tfu = P(nt.t_fu);
        const int fx[4] = {X(e), X(xo), X(xo), X(e)};
        const int fy[4] = {yo, yo, yo + tfo, yo + tfo};
        Sketch_Screen_Draw_Polygon(4, fx, fy, mask_palette.light_blue, 1, mask_palette.black);
        const int co = Corner(nt, nt.a_o), cu = Corner(nt, nt.a_u);
        if (co > 0) Dashed(X(xo), yo + tfo + co, X(e), yo + tfo + co);
        const int bx[4] = {X(e), X(xu), X(xu), X(e)};
        const int by[4] = {yb, yb, yb - tfu, yb - tfu};
        Sketch_Screen_Draw_Polygon(4, bx, by, mask_palette.light_blue, 1, mask_palette.black);
        if (cu > 0) Dashed(X(xu), yb - tfu - cu, X(e), yb - tfu - cu);
    }

    // An axis-parallel box between two offsets and two rows.
    void Box(int a, int b, int ya, int yb, int fill, int width, int line)
    {
        // Goes through X, so b may lie left of a on the screen. A polygon does not mind that
        // order.
        const int bx[4] = {X(a), X(a), X(b), X(b)}, by[4] = {ya, yb, yb, ya};
        Sketch_Screen_Draw_Polygon(4, bx, by, fill, width, line);
    }

    // The bolts through the secondary beam's web in plan view: columns from
    // the offset `first` toward the support, rows down from the element's top.
    void Beam_Bolts(int first, int ye)
    {
        const Bolt_Rec &b = s.nt_bolt;
        const double S = hinge_view_state.scale;
        const int shank = R(S * b.d / 2), head = R(S * b.head_e / 2), washer = R(S * b.washer_d / 2);
        int x = first;
        // The count is capped at the size of the pitch array. The first column has no pitch, so
        // column c reads entry c - 1.
        for (int c = 0; c < s.nt_cols && c < HINGE_MAX_ROWS; c++) {
            if (c > 0) x -= P(s.nt_pitch_x[c - 1]);
            int y = ye + P(s.nt_edge_z);
            for (int r = 0; r < s.nt_rows && r < HINGE_MAX_ROWS; r++) {
                if (r > 0) y += P(s.nt_pitch_z[r - 1]);
                Sketch_Screen_Draw_Bolt_Plan_View(X(x), y, shank, head, washer, mask_palette.light_green,
                                                  mask_palette.black);
            }
        }
    }

    // Draws the connecting part between the support's face xf and the beam, and records its
    // thickness for the support bolts. Welds wider than the part are drawn before it, so that only
    // their rim shows.
    void Element(int xf, int xe, int ye, bool embedded)
    {
        const Mask_Palette_Rec &c = mask_palette;
        const int A = W(s.weld_a);
        const Xsect_Rec &angle = s.angle_section;
        switch (g.conn_type) {
        case HINGE_TYPE_ANGLES_WELDED: {
            const int l1 = P(angle.h), ba = P(s.angle_length);
            // The grey box is larger than the angle by the weld's leg at the top, bottom and outer
            // end. The angle drawn in the next case covers its middle.
            Box(xe, xf + l1 + A, ye - A, ye + ba + A, c.grey_130, 1, c.grey_130);
            if (s.web_reinforcement) {
                const int as = W(s.weld_a_s);
                // The arc's number selects its quadrant, which has to be swapped by hand for the
                // left side because this call does not mirror.
                Sketch_Screen_Draw_Quarter_Arc(X(xe), ye, as, sgn > 0 ? 1 : 0, c.grey_130, 1, c.black);
                Sketch_Screen_Draw_Quarter_Arc(X(xe), ye + ba, as, sgn > 0 ? 2 : 3, c.grey_130, 1, c.black);
            }
        }
            [[fallthrough]];
        case HINGE_TYPE_ANGLES_BOLTED: {
            const int l1 = P(angle.h), ba = P(s.angle_length),
                      t1 = P(Hinge_Element_Thickness_HT(g.conn_type, &s));
            Box(xf, xf + l1, ye, ye + ba, c.blue_grey, 1, c.black);
            Sketch_Screen_Draw_Thick_Line(X(xf + t1), ye, X(xf + t1), ye + ba, c.black, 1);
            element_t = t1;
            // The edge distance is measured from the free end of the leg, so the first column lies
            // furthest from the support and the others follow towards it.
            if (g.conn_type == HINGE_TYPE_ANGLES_BOLTED) Beam_Bolts(xf + l1 - P(s.nt_edge_x), ye);
            break;
        }
        case HINGE_TYPE_END_PLATE: {
            const Xsect_Rec &nt = s.nt_section;
            // The weld is only as high as the web between the flanges. A plate of 200 mm flush
            // with the beam's top under a flange of 10 mm leaves 190 mm.
            double hw = s.end_plate.l;
            if (s.overhang_top < nt.t_fo) hw -= nt.t_fo - s.overhang_top;
            if (s.overhang_bottom < nt.t_fu) hw -= nt.t_fu - s.overhang_bottom;
            const int t = P(s.end_plate.t);
            // The weld begins at the underside of the flange or at the top of the plate, whichever
            // lies lower.
            const int y0 = yt + P(s.support_top) + P(std::max(nt.t_fo, s.overhang_top));
            Box(xf + t, xf + t + A, y0, y0 + P(hw), c.grey_130, 1, c.grey_130);
            Box(xf, xf + t, ye, ye + P(s.end_plate.l), c.blue_grey, 1, c.black);
            element_t = t;
            break;
        }
        case HINGE_TYPE_FIN_PLATE: {
            const int l = P(s.fin_plate.l), b = P(s.fin_plate.b);
            if (embedded && sgn > 0) {
                // The fin plate runs in from the box's left edge: heavy edges
                // on its three sides inside the box.
                const int xr = X(xf + l);
                Sketch_Screen_Draw_Rectangle(x1, ye, xr, ye + b, c.blue_grey, 0, 0);
                Sketch_Screen_Draw_Thick_Line(x1, ye, xr, ye, c.black, 2);
                Sketch_Screen_Draw_Thick_Line(xr, ye, xr, ye + b, c.black, 2);
                Sketch_Screen_Draw_Thick_Line(x1, ye + b, xr, ye + b, c.black, 2);
            } else {
                Box(xf, xf + l, ye, ye + b, c.blue_grey, 1, c.black);
            }
            element_t = P(s.fin_plate.t);
            Box(xf, xf + A, ye, ye + b, c.grey_130, 1, c.grey_130);
            Sketch_Screen_Draw_Quarter_Arc(X(xf), ye, A, sgn > 0 ? 0 : 1, c.grey_130, 0, 0);
            Sketch_Screen_Draw_Quarter_Arc(X(xf), ye + b, A, sgn > 0 ? 3 : 2, c.grey_130, 0, 0);
            Beam_Bolts(xf + l - P(s.nt_edge_x), ye);
            break;
        }
        default:
            break;
        }
    }

    // Offsets from the axis: w the support's half width in the view.
    void Draw(int w, bool embedded)
    {
        // From the axis outwards: the support's face, the gap, then the beam's end. The element
        // starts at the face and bridges the gap, so it is drawn after the web it overlaps.
        const int xf = w; // the support's face
        const int xe = xf + P(s.gap_s);
        const int yo = yt + P(s.support_top), yb = yo + P(s.nt_section.h);
        Web(xe, yo, yb);
        Element(xf, xe, yo + P(s.overhang_top), embedded);
    }
};

// The support bolts of one row set, in side view, from the side's support
// bolt: first point (head side) and second point at the given x.
void Support_Bolts(const Hinge_Side_Rec &s, int x_first, int x_second, int y_first, int orientation)
{
    const Bolt_Rec &b = s.ht_bolt;
    const double S = hinge_view_state.scale;
    const int r = R(S * b.d / 2), hw = R(S * b.head_e / 2), k = P(b.head_k), m = P(b.nut_m);
    const int t = P(b.washer_t), ww = R(S * b.washer_d / 2);
    // A washer under the head exists only when the bolt has two. A single one belongs to the nut.
    const int wh = b.washer_count == 2 ? t : 0;
    int y = y_first;
    // At least one row is drawn even if the row count is 0, and never more than the pitch array
    // can serve.
    const int rows = std::max(1, std::min(s.ht_rows, static_cast<int>(HINGE_MAX_ROWS)));
    for (int i = 0; i < rows; i++) {
        if (i > 0) y += P(s.ht_pitch_z[i - 1]);
        Sketch_Screen_Draw_Bolt_Side_View(x_first, y, x_second, y, r, hw, k, m, wh, t, ww, orientation,
                                          mask_palette.light_green, 1, mask_palette.black);
    }
}

// A member's cross section from the middle of its top edge, outlined black.
void Draw_Section(int x, int y, int fill, const Xsect_Rec *section, int mode)
{
    Sketch_Screen_Xsect_Param_Rec param;
    Sketch_Screen_Init_Xsect_Param(&param);
    param.x = x;
    param.y = y;
    param.scale = hinge_view_state.scale;
    param.fill_colour = fill;
    param.line_width = 1;
    param.line_colour = mask_palette.black;
    // The section is borrowed for the duration of the draw call and not copied here.
    param.xsect = section;
    (void)Sketch_Screen_Draw_Xsect(&param, mode);
}

// Fills the box with the background colour; the support's top edge, lower
// than the box's top by the largest amount a secondary beam rises above it.
int Background_And_Top(int x1, int y1, int x2, int y2, const Hinge_Geom_Rec &g)
{
    // The fill colour is global, so the previous one is put back after the box is filled.
    const int saved = pxQFgc();
    pxFgc(GetKIVColor(-21));
    pxRect(x1, y1, x2, y2);
    pxFgc(saved);
    // A negative support_top means that the beam rises above the support. With -20 mm at scale 0.5
    // the support's edge moves down by 10 pixels; values above 0 change nothing.
    double k = 0.0;
    for (const Hinge_Side_Rec &s : g.side)
        if (s.present) k = std::min(k, s.support_top);
    return y1 - R(hinge_view_state.scale * k);
}

} // namespace

// Finds the scale at which the connection fits into the width and height of the view state. Both
// must be set anew before each call, since the height is overwritten with the height really used.
void Hinge_Fit_View_Scale(const Hinge_Geom_Rec *geom)
{
    Hinge_View_State &v = hinge_view_state;
    // A scale of 0 stands for nothing to draw, and remains when the geometry is missing or the
    // extents are unusable.
    v.scale = 0.0;
    if (!geom) return;
    const Hinge_Geom_Rec &g = *geom;
    const Xsect_Rec &ht = g.ht_section;
    const Hinge_Side_Rec &right = g.side[HINGE_RIGHT], &left = g.side[HINGE_LEFT];
    // Without a beam on a side, the support alone needs room there: half its flange width when
    // seen in section, else half its depth.
    const double missing = g.support == HINGE_SUPPORT_WEB ? std::max(ht.b_fo, ht.b_fu) / 2 : ht.h / 2;
    double mR = right.present ? Side_Extent(g, right) : missing;
    double mL = left.present ? Side_Extent(g, left) : missing;
    double ko = 0.0, ku = 0.0;
    if (g.support == HINGE_SUPPORT_WEB)
        for (const Hinge_Side_Rec &s : g.side)
            if (s.present) {
                // Only negative values count, which are the amounts by which a beam stands out
                // above or below the main beam. A height of 300 with -20 at the top needs 320 mm.
                ko = std::min(ko, s.support_top);
                ku = std::min(ku, s.support_bottom);
            }
    // A missing side gets the extent of the other, because the elevation then puts the axis in the
    // middle of the box. The embedded view has its axis near the left edge and needs no such
    // balance.
    if (!g.embedded_b) {
        if (!right.present) mR = mL;
        if (!left.present) mL = mR;
    }
    const double V = g.support_height - ko - ku;
    // Written so that extents that are no number leave the scale at 0.
    if (mR + mL >= 1 && V >= 1 && v.width > 9 && v.height > 9) {
        // The tighter direction decides. A box of 200 by 300 pixels for 400 by 320 mm gives
        // min(0.5, 0.94) = 0.5, and the height becomes 160.
        const double s = std::min(v.width / (mR + mL), v.height / V);
        if (std::isfinite(s)) {
            v.scale = s;
            v.height = static_cast<int>(V * s);
        }
    }
}

// Keeps the needed order: box size, then scale, then drawing. A caller that goes straight to
// Hinge_Draw_Elevation uses whatever scale was fitted last.
void Hinge_Draw_View(int x1, int y1, int x2, int y2, const Hinge_Geom_Rec *geom)
{
    hinge_view_state.width = x2 - x1;
    hinge_view_state.height = y2 - y1;
    Hinge_Fit_View_Scale(geom);
    Hinge_Draw_Elevation(x1, y1, x2, y2, geom);
}

// Draws the background, then the sides, then the support, and the support bolts on top. The bolts
// come last because their length depends on the element thickness that each side has recorded.
void Hinge_Draw_Elevation(int x1, int y1, int x2, int y2, const Hinge_Geom_Rec *geom)
{
    if (!geom) return;
    const Hinge_Geom_Rec &g = *geom;
    const Xsect_Rec &ht = g.ht_section;
    const Mask_Palette_Rec &c = mask_palette;
    Hinge_View_State &v = hinge_view_state;
    const bool embedded = g.embedded_b != 0;
    // In the embedded view the box's left edge coincides with the left face of the support, so the
    // axis lies half the section's depth inside.
    const int xc = embedded ? x1 + static_cast<int>(v.scale * ht.h / 2) : (x1 + x2) / 2;
    // A support at the flange is as wide as half its section depth. In the other cases the
    // elements start at the face of the web or plate.
    const double w_mm = g.support == HINGE_SUPPORT_FLANGE ? ht.h / 2 : ht.t_w / 2;
    const int w = P(w_mm);
    const int yt = Background_And_Top(x1, y1, x2, y2, g);
    int element_t[2] = {0, 0};
    for (int side : {HINGE_RIGHT, HINGE_LEFT}) {
        const Hinge_Side_Rec &s = g.side[side];
        if (!s.present) continue;
        const int sgn = side == HINGE_RIGHT ? 1 : -1;
        // The values follow the order of the fields. Both sides use the same point buffers, which
        // works because each polygon is drawn before the next one is filled in.
        Side_Drawing d{g, s, sgn, xc, yt, side == HINGE_RIGHT ? x2 : x1, x1, v.elevation_x, v.elevation_y, 0};
        d.Draw(w, embedded && side == HINGE_RIGHT);
        element_t[side] = d.element_t;
    }
    if (embedded) return;
    // The support.
    if (g.support != HINGE_SUPPORT_WEB) {
        // A column (or plate) between its flanges over the box's height; its
        // top flange thickness belongs to the left flange.
        const int tfo = P(ht.t_fo), tfu = P(ht.t_fu);
        const int co = Corner(ht, ht.a_o), cu = Corner(ht, ht.a_u);
        // The inner faces of the two flanges. The lavender web area lies between them and the
        // light blue flanges outside.
        const int xr = xc + w - tfu, xl = xc - w + tfo;
        // The rows in by are used again for both flanges, so the three x arrays must keep the same
        // corner order.
        const int bx[4] = {xr, xl, xl, xr}, by[4] = {y1, y1, y2, y2};
        Sketch_Screen_Draw_Polygon(4, bx, by, c.lavender, -1, -1);
        const int rx[4] = {xr, xc + w, xc + w, xr}, lx[4] = {xc - w, xl, xl, xc - w};
        Sketch_Screen_Draw_Polygon(4, rx, by, c.light_blue, -1, -1);
        Sketch_Screen_Draw_Thick_Line(xr, y1, xr, y2, c.black, 1);
        Sketch_Screen_Draw_Thick_Line(xc + w, y1, xc + w, y2, c.black, 1);
        if (cu > 0) Dashed(xr - cu, y1, xr - cu, y2);
        Sketch_Screen_Draw_Polygon(4, lx, by, c.light_blue, -1, -1);
        Sketch_Screen_Draw_Thick_Line(xc - w, y1, xc - w, y2, c.black, 1);
        Sketch_Screen_Draw_Thick_Line(xl, y1, xl, y2, c.black, 1);
        if (co > 0) Dashed(xl + co, y1, xl + co, y2);
    }
    if (g.support == HINGE_SUPPORT_WEB) Draw_Section(xc, yt, c.lavender, &ht, 1);
    // A fin plate is welded to the support, and a plate support is shown without bolts, so both
    // are finished here.
    if (g.conn_type == HINGE_TYPE_FIN_PLATE || g.support == HINGE_SUPPORT_PLATE) return;
    // The first bolt row counts down from the support's top edge: to the beam's top, to the
    // element's top, then the edge distance.
    auto first_row = [&](const Hinge_Side_Rec &s) {
        return yt + P(s.support_top) + P(s.overhang_top) + P(s.ht_edge_z);
    };
    const Hinge_Side_Rec &right = g.side[HINGE_RIGHT], &left = g.side[HINGE_LEFT];
    if (g.support == HINGE_SUPPORT_WEB) {
        // At a web the same bolt clamps both elements, so it reaches from the outer face of the
        // right one to that of the left one. A missing side adds a thickness of 0.
        if (right.present || left.present)
            Support_Bolts(right, xc + w + element_t[HINGE_RIGHT], xc - w - element_t[HINGE_LEFT],
                          first_row(right), 0);
        return;
    }
    // At a column each side has its own bolts, from the outer face of the element to the inner
    // face of the flange. The left ones are given in mirrored orientation.
    if (right.present)
        Support_Bolts(right, xc + w + element_t[HINGE_RIGHT], xc + w - P(ht.t_fu), first_row(right), 0);
    if (left.present)
        Support_Bolts(left, xc - w + P(ht.t_fo), xc - w - element_t[HINGE_LEFT], first_row(left), 2);
}

namespace {

// The corner size of a section's flange in mm.
double Corner_Mm(const Xsect_Rec &x, double throat) { return x.rolled ? x.r : std::sqrt(2.0) * throat; }

// Walks down the bolt rows and leaves the drawing to the given function, so side and plan view
// share the spacing rule. The meaning of xs is a matter between caller and function; it is passed
// on unread.
void Bolt_Rows(const Bolt_Rec &b, int rows, double edge, const double *pitch, int y0,
               void (*draw)(const Bolt_Rec &, int y, const int *xs, int n), const int *xs, int n)
{
    int y = y0 + P(edge);
    for (int i = 0; i < rows && i < HINGE_MAX_ROWS; i++) {
        if (i > 0) y += P(pitch[i - 1]);
        draw(b, y, xs, n);
    }
}

void Side_Bolt(const Bolt_Rec &b, int y, const int *xs, int)
{
    const double S = hinge_view_state.scale;
    const int t = P(b.washer_t);
    // xs: right face, left face, orientation.
    Sketch_Screen_Draw_Bolt_Side_View(xs[0], y, xs[1], y, R(S * b.d / 2), R(S * b.head_e / 2), P(b.head_k),
                                      P(b.nut_m), b.washer_count == 2 ? t : 0, t, R(S * b.washer_d / 2),
                                      xs[2], mask_palette.light_green, 1, mask_palette.black);
}

// Here xs holds the centres of the n bolts in the row, unlike in Side_Bolt.
void Plan_Bolts(const Bolt_Rec &b, int y, const int *xs, int n)
{
    const double S = hinge_view_state.scale;
    for (int i = 0; i < n; i++)
        Sketch_Screen_Draw_Bolt_Plan_View(xs[i], y, R(S * b.d / 2), R(S * b.head_e / 2),
                                          R(S * b.washer_d / 2), mask_palette.light_green,
                                          mask_palette.black);
}

} // namespace

// Shows one side as seen along the secondary beam, at the scale fitted before. It paints from back
// to front: support, element, beam section, welds, bolts. A missing side leaves just the
// background.
void Hinge_Draw_Side_View(int x1, int y1, int x2, int y2, const Hinge_Geom_Rec *geom, int side)
{
    if (!geom || (side != 0 && side != 1)) return;
    const Hinge_Geom_Rec &g = *geom;
    const Mask_Palette_Rec &c = mask_palette;
    const int yt = Background_And_Top(x1, y1, x2, y2, g);
    const Hinge_Side_Rec &s = g.side[side == 0 ? HINGE_RIGHT : HINGE_LEFT];
    if (!s.present) return;
    const int xc = (x1 + x2) / 2;
    Form_Draw_Text_In_Font(side == 0 ? xc - 45 : xc - 40, yt - 6,
                           side == 0 ? "Ansicht rechts" : "Ansicht links", 0, c.black, 0);
    const int yo = yt + P(s.support_top);
    const Xsect_Rec &ht = g.ht_section, &nt = s.nt_section;
    // The support behind.
    if (g.support == HINGE_SUPPORT_WEB) {
        // The main beam crosses the view, so its flanges appear as bands over the full width of
        // the box.
        const int yh = yt + P(ht.h), tfo = P(ht.t_fo), tfu = P(ht.t_fu);
        Sketch_Screen_Draw_Rectangle(x1, yt, x2, yh, c.lavender, -1, -1);
        Sketch_Screen_Draw_Rectangle(x1, yt, x2, yt + tfo, c.light_blue, -1, -1);
        Sketch_Screen_Draw_Thick_Line(x1, yt, x2, yt, c.black, 1);
        Sketch_Screen_Draw_Thick_Line(x1, yt + tfo, x2, yt + tfo, c.black, 1);
        Sketch_Screen_Draw_Rectangle(x1, yh - tfu, x2, yh, c.light_blue, -1, -1);
        Sketch_Screen_Draw_Thick_Line(x1, yh - tfu, x2, yh - tfu, c.black, 1);
        Sketch_Screen_Draw_Thick_Line(x1, yh, x2, yh, c.black, 1);
        const double co = Corner_Mm(ht, ht.a_o), cu = Corner_Mm(ht, ht.a_u);
        if (co > 0.1) Dashed(x1, yt + tfo + P(co), x2, yt + tfo + P(co));
        if (cu > 0.1) Dashed(x1, yh - tfu - P(cu), x2, yh - tfu - P(cu));
    } else {
        // The visible flange is the one this side is connected to, the lower one of the section
        // record for the right side and the upper one for the left.
        const int half = P((side == 0 ? ht.b_fu : ht.b_fo) / 2);
        Sketch_Screen_Draw_Rectangle(xc - half, y1, xc + half, y2, c.lavender, -1, -1);
        Sketch_Screen_Draw_Thick_Line(xc - half, y1, xc - half, y2, c.black, 1);
        Sketch_Screen_Draw_Thick_Line(xc + half, y1, xc + half, y2, c.black, 1);
    }
    // The connecting element; the fin plate lies on the right of the web for
    // the left side (seen from its end) and on the left for the right side.
    const int tw2 = P(nt.t_w / 2), ye = yo + P(s.overhang_top);
    const int fin_sgn = side == 1 ? 1 : -1;
    // Stays 0 for an end plate, so that its welds start directly at the face of the web.
    int t_el = 0;
    switch (g.conn_type) {
    case HINGE_TYPE_ANGLES_WELDED:
    case HINGE_TYPE_ANGLES_BOLTED: {
        const int l2 = P(s.angle_section.b_fo), t1 = P(Hinge_Element_Thickness_NT(g.conn_type, &s));
        const int ba = P(s.angle_length);
        for (int sg : {1, -1}) {
            const int a = xc + sg * tw2;
            // On the left of the web the offset is negative, so the smaller x is sorted out for
            // the rectangle call.
            Sketch_Screen_Draw_Rectangle(std::min(a, a + sg * l2), ye, std::max(a, a + sg * l2), ye + ba,
                                         c.blue_grey, 1, c.black);
            // The leg that lies on the web is seen on its edge, as a strip of its thickness over
            // the wide leg at the support.
            Sketch_Screen_Draw_Rectangle(std::min(a, a + sg * t1), ye, std::max(a, a + sg * t1), ye + ba,
                                         c.light_blue, 1, c.black);
        }
        t_el = t1;
        break;
    }
    case HINGE_TYPE_END_PLATE: {
        const int half = P(s.end_plate.b / 2);
        Sketch_Screen_Draw_Rectangle(xc - half, ye, xc + half, ye + P(s.end_plate.l), c.blue_grey, 1,
                                     c.black);
        break;
    }
    case HINGE_TYPE_FIN_PLATE: {
        const int t = P(s.fin_plate.t), b = P(s.fin_plate.b);
        // The grey weld strip lies outside the plate's outer face, and the plate itself follows
        // between web and that face.
        const int outer = xc + fin_sgn * (tw2 + t), aw = W(s.weld_a);
        Sketch_Screen_Draw_Rectangle(std::min(outer, outer + fin_sgn * aw), ye,
                                     std::max(outer, outer + fin_sgn * aw), ye + b, c.grey_130, 1,
                                     c.grey_130);
        const int inner = xc + fin_sgn * tw2;
        Sketch_Screen_Draw_Rectangle(std::min(inner, outer), ye, std::max(inner, outer), ye + b, c.blue_grey,
                                     1, c.black);
        t_el = t;
        break;
    }
    default:
        break;
    }
    Draw_Section(xc, yo, c.light_blue, &nt, 0);
    // Welds at the web.
    if (g.conn_type == HINGE_TYPE_ANGLES_WELDED) {
        const int a = W(s.weld_a), ba = P(s.angle_length);
        Sketch_Screen_Draw_Quarter_Arc(xc + tw2, ye, a, 0, c.grey_130, 1, 0);
        Sketch_Screen_Draw_Quarter_Arc(xc + tw2, ye + ba, a, 3, c.grey_130, 1, 0);
        Sketch_Screen_Draw_Quarter_Arc(xc - tw2, ye, a, 1, c.grey_130, 1, 0);
        Sketch_Screen_Draw_Quarter_Arc(xc - tw2, ye + ba, a, 2, c.grey_130, 1, 0);
    } else if (g.conn_type == HINGE_TYPE_END_PLATE || g.conn_type == HINGE_TYPE_FIN_PLATE) {
        const bool end_plate = g.conn_type == HINGE_TYPE_END_PLATE;
        // The end plate's weld keeps clear of the root radius or flange weld, hence co. The fin
        // plate's weld does not, so co stays 0.
        const double co = end_plate ? Corner_Mm(nt, nt.a_o) : 0.0, cu = Corner_Mm(nt, nt.a_u);
        double height = end_plate ? s.end_plate.l : s.fin_plate.b;
        if (end_plate) {
            // A plate of 200 mm flush with the top of a beam with a flange of 10 and a radius of
            // 12 mm loses 22 mm of weld height.
            if (s.overhang_top < co + nt.t_fo) height -= co + nt.t_fo - s.overhang_top;
            if (s.overhang_bottom < cu + nt.t_fu) height -= cu + nt.t_fu - s.overhang_bottom;
        }
        const int top = yo + P(std::max(co + nt.t_fo, s.overhang_top)), aw = W(s.weld_a);
        for (int sg : {1, -1}) {
            // An end plate has a weld on both faces of the web; a fin plate shows one only on the
            // side where it lies.
            if (!end_plate && sg != fin_sgn) continue;
            const int a = xc + sg * (tw2 + t_el);
            Sketch_Screen_Draw_Rectangle(std::min(a, a + sg * aw), top, std::max(a, a + sg * aw),
                                         top + P(height), c.grey_130, 1, c.grey_130);
        }
    }
    // Bolts through the web (side view) and through the support (seen on end).
    if (g.conn_type == HINGE_TYPE_ANGLES_BOLTED || g.conn_type == HINGE_TYPE_FIN_PLATE) {
        int xs[3];
        if (g.conn_type == HINGE_TYPE_ANGLES_BOLTED) {
            // The bolt passes through both angles and the web, so it spans an element thickness on
            // each side.
            xs[0] = xc + tw2 + t_el;
            xs[1] = xc - tw2 - t_el;
        } else {
            // With a fin plate only one side is thicker. The other end of the bolt lies directly
            // on the web.
            xs[0] = fin_sgn > 0 ? xc + tw2 + t_el : xc + tw2;
            xs[1] = fin_sgn > 0 ? xc - tw2 : xc - tw2 - t_el;
        }
        // The orientation turns with the side from which the connection is viewed.
        xs[2] = side == 0 ? 2 : 0;
        Bolt_Rows(s.nt_bolt, s.nt_rows, s.nt_edge_z, s.nt_pitch_z, ye, Side_Bolt, xs, 3);
    }
    if (g.conn_type != HINGE_TYPE_FIN_PLATE) {
        // The bolts lie symmetrically about the web, the edge distance in from the element's outer
        // edge: a half width of 75 and an edge distance of 35 mm put them 40 mm from the axis.
        const int off = P(Hinge_Element_Half_Width(g.conn_type, &s)) - P(s.ht_edge_x);
        const int xs[2] = {xc + off, xc - off};
        Bolt_Rows(s.ht_bolt, s.ht_rows, s.ht_edge_z, s.ht_pitch_z, ye, Plan_Bolts, xs, 2);
    }
}

void Hinge_Draw_Right_Side_View(int x1, int y1, int x2, int y2, const Hinge_Geom_Rec *geom)
{
    Hinge_Draw_Side_View(x1, y1, x2, y2, geom, 0);
}

void Hinge_Draw_Left_Side_View(int x1, int y1, int x2, int y2, const Hinge_Geom_Rec *geom)
{
    Hinge_Draw_Side_View(x1, y1, x2, y2, geom, 1);
}
