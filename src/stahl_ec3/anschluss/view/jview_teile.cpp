// The parts of the joint view's elevation: the members with the splice's
// packing plates and flanges, the cover plates with their bolts, the system
// lines and the system points. Every pixel coordinate is a sum of lengths
// rounded one by one, in the grouping written here.
#include "mtools/mgeom2.h"
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/view/jview.h"
#include "stahl_ec3/anschluss/view/jview_draw.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "ui/formdraw.h"
#include "ui/maskpal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The joint records hold angles in degrees while the trigonometric functions take radians, so an
// inclination of 15 becomes about 0.262 here.
constexpr double kDeg = M_PI / 180.0;

// The stored angle counts only while the inclined flag is set. Without the flag the slope is 0, so
// the tangent terms drop out and the member is drawn level. A positive angle raises the far end in
// both halves, because the callers subtract length times tangent from y and pixel y grows
// downwards.
double Alpha(const Joint_Side_Rec &S) { return S.inclined ? S.incl_deg * kDeg : 0.0; }

// Tells whether the haunch takes part in the drawing. The last test keeps out angles that would
// divide by zero later: the flange thickness is divided by cos(a_v), and a haunch parallel to the
// member has no tip. With both angles at 10 degrees the sine is exactly 0 and the member is drawn
// as if it had no haunch.
bool Haunch_Counts(const Joint_View_Ctx &c, const Joint_Side_Rec &S)
{
    if (!S.haunched || c.t_joint_v2) return false;
    if (c.frame_corner_v2 && S.conn_type != JOINT_CONN_END_PLATE) return false;
    const double a_v = S.haunch_incl_deg * kDeg;
    return std::cos(a_v) != 0.0 && std::sin(a_v - Alpha(S)) != 0.0;
}

// Draw_Haunch and Joint_View_Draw_Member both take the height from here. With haunches on both
// faces the body is moved down by it, so the two must agree or a gap opens between wedge and body.
double Haunch_Height(const Joint_Side_Rec &S)
{
    return Joint_Calc_Haunch_Height(S.haunch_length, S.incl_deg, S.haunch_incl_deg, nullptr);
}

double Axis_Plate_T(const Joint_View_Ctx &c, const Joint_Side_Rec &S)
{
    return Joint_View_Axis_Plate_T(*c.g, S);
}

void Plate_Rect(int xa, int ya, int xb, int yb, int fill)
{
    // The pale packing fill gets a softer grey outline; other fills get a black one. Changing the
    // packing colour therefore means changing this comparison as well.
    const int outline = fill == mask_palette.grey_224 ? mask_palette.grey_130 : mask_palette.black;
    Sketch_Screen_Draw_Rectangle(xa, ya, xb, yb, fill, 1, outline);
}

void Packing(int xa, int ya, int xb, int yb) { Plate_Rect(xa, ya, xb, yb, mask_palette.grey_224); }

// A filler belongs to the right half when positive, to the left when negative.
bool Own_Filler(double f, int d) { return d > 0 ? f > 0.001 : f < -0.001; }

// Draws a marker of 5 by 5 pixels centred on the point. Its size does not follow the scale, and
// the colour stays set afterwards, so a caller that goes on drawing sets its own.
void Dot(int x, int y, int colour)
{
    static const unsigned char bits[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    pxFgc(colour);
    pxMask(x - 2, y - 2, x + 2, y + 2, bits, 1);
}

void Tri(int x0, int y0, int x1, int y1, int x2, int y2, int colour)
{
    const int x[3] = {x0, x1, x2}, y[3] = {y0, y1, y2};
    pxFgc(colour);
    pxFill(3, x, y);
}

// The corners must go round the outline in order, as a crossed order would fill a bow tie instead
// of a strip.
void Quad(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, int colour)
{
    const int x[4] = {x0, x1, x2, x3}, y[4] = {y0, y1, y2, y3};
    Joint_View_Quad(x, y, colour);
}

// The haunch under the member (and above it on both faces): its wedge in
// the body colour, its inclined flange and its edges. Drawn before the body.
void Draw_Haunch(const Joint_View_Ctx &c, const Joint_Side_Rec &S, int d)
{
    // R takes millimetres; Rv takes a value that has already been multiplied by the scale. Mixing
    // them up scales twice or not at all.
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    auto Rv = [](double v) { return Form_Round_Pixel(v); };
    const double s = c.s, alpha = Alpha(S), t = std::tan(alpha), cs = std::cos(alpha), sn = std::sin(alpha);
    const double a_v = S.haunch_incl_deg * kDeg, cv = std::cos(a_v);
    // Cosine and sine of the angle between the haunch flange and the member. They convert the
    // flange thickness, measured square to the flange, into a length across the member (divide by
    // a) or along its lower edge (divide by b).
    const double a = std::cos(a_v - alpha), b = std::sin(a_v - alpha);
    const double L_v = S.haunch_length, t_fv = S.haunch_t_f, h_v = Haunch_Height(S);
    const bool rolled = S.section.rolled != 0;
    const int X0 = c.axis_x, Y0 = c.top_y;
    // The same terms, rounded in the same order, as the joint end E in Joint_View_Draw_Member.
    // Merging them into one rounding could shift the haunch by a pixel against the body.
    int x0 = X0 + d * Rv(s / 2 * Axis_Plate_T(c, S));
    if (S.conn_type == JOINT_CONN_END_PLATE) x0 += d * R(S.end_plate.t);
    if (S.conn_type == JOINT_CONN_CLEATS) x0 += d * R(S.cleat_gap);
    int y0 = Y0 + R(S.joint_section.h);
    // The upper haunch takes the first h_v below the reference edge, so the body, and the lower
    // wedge with it, starts that much lower.
    if (S.haunch_both_sides) y0 += R(h_v);
    const int x1 = x0, y1 = y0 + R(h_v);
    // The tip of the wedge lies on the member's lower edge, which climbs with the slope: a length
    // of 600 mm at 5 degrees puts it about 52 mm higher than y0.
    const int x2 = x0 + d * R(L_v), y2 = y0 - Rv(s * L_v * t);
    const int black = mask_palette.black, body = mask_palette.lavender, flange = mask_palette.light_blue;
    Tri(x0, y0, x1, y1, x2, y2, body);
    int x3 = x2;
    // A haunch square to the member has no inclined flange end to draw.
    const bool strip = t_fv > 0.001 && (rolled ? b != 0.0 : a != 0.0);
    if (strip) {
        int y3;
        if (!rolled) {
            // A welded haunch's flange ends square to the member's axis. With a level member, a
            // haunch at 30 degrees and a flange of 10 mm the end runs 10 / cos 30 = 11.5 mm
            // straight up from the tip.
            x3 = x2 - d * Rv(s * t_fv / a * sn);
            y3 = y2 - Rv(s * t_fv / a * cs);
        } else {
            // With a rolled section the flange end runs back along the member's lower edge
            // instead. In the same level example at 30 degrees and 10 mm that is 10 / sin 30 = 20
            // mm towards the joint.
            x3 = x2 - d * Rv(s * t_fv / b * cs);
            y3 = y2 + Rv(s * t_fv / b * sn);
        }
        // Thickness of the inclined flange measured vertically on the joint face, which is larger
        // than t_fv by the factor 1 / cos(a_v).
        const int y4 = y1 - Rv(s * t_fv / cv);
        Quad(x1, y1, x2, y2, x3, y3, x1, y4, flange);
        Joint_View_Line(x3, y3, x1, y4, black);
    }
    Joint_View_Line(x1, y1, x2, y2, black);
    Joint_View_Line(x0, y0, x1, y1, black);
    if (!S.haunch_both_sides) return;
    // The upper wedge reuses x0, x2 and x3 and turns the sign of the vertical terms. Here g1 is
    // the outer corner at the joint and g0 the corner on the body.
    const int g0 = Y0 + R(h_v), g1 = Y0, g2 = g0 + Rv(s * L_v * t);
    Tri(x0, g0, x0, g1, x2, g2, body);
    if (strip) {
        const int g3 = rolled ? g2 - Rv(s * t_fv / b * sn) : g2 + Rv(s * t_fv / a * cs);
        const int g4 = Y0 + Rv(s * t_fv / cv);
        Quad(x0, g1, x2, g2, x3, g3, x0, g4, flange);
        Joint_View_Line(x3, g3, x0, g4, black);
    }
    Joint_View_Line(x0, g1, x2, g2, black);
    Joint_View_Line(x0, g0, x0, g1, black);
}

// The bottom edge; under a welded haunch it is dark only beyond the haunch's
// end, with the tip of the haunch flange (not in the splice).
void Draw_Bottom_Edge(const Joint_View_Ctx &c, const Joint_Side_Rec &S, int d, bool haunch, bool tip)
{
    const int *px = c.px, *py = c.py;
    const int black = mask_palette.black;
    // Corners 1 and 2 are the lower ones at the joint and at the far end. A rolled member's lower
    // flange runs through above the haunch, so its edge stays dark over the whole length.
    if (!haunch || S.section.rolled) {
        Joint_View_Line(px[2], py[2], px[1], py[1], black);
        return;
    }
    const double s = c.s, alpha = Alpha(S), t = std::tan(alpha), cs = std::cos(alpha), sn = std::sin(alpha);
    const double a_v = S.haunch_incl_deg * kDeg;
    // End of the haunch on the member's lower edge, found by following the slope from corner 1.
    // Beyond this point the edge is the real outline.
    const int hx = px[1] + d * Joint_View_Pix(c, S.haunch_length);
    const int hy = py[1] - Form_Round_Pixel(s * S.haunch_length * t);
    const double ca = std::cos(a_v - alpha), sa = std::sin(a_v - alpha);
    if (tip && ca != 0.0 && sa != 0.0) {
        const double t_fv = S.haunch_t_f;
        // The body, drawn after the haunch, has covered the part of the flange strip that reaches
        // above the lower edge; this triangle puts it back. For a level member, 30 degrees and 10
        // mm its corners lie at the haunch end, 11.5 mm above it and 20 mm back along the edge.
        const int t1y = hy - Form_Round_Pixel(s * t_fv / std::cos(a_v));
        const int t2x = hx - d * Form_Round_Pixel(s * t_fv * cs / sa);
        const int t2y = hy + Form_Round_Pixel(s * t_fv * sn / sa);
        Tri(hx, hy, hx, t1y, t2x, t2y, mask_palette.light_blue);
        Joint_View_Line(hx, t1y, t2x, t2y, black);
    }
    // The grey line covers the whole edge first and the black one then overdraws the stretch
    // beyond the haunch. In the other order the grey would hide the black.
    Joint_View_Line(px[2], py[2], px[1], py[1], mask_palette.grey_180);
    Joint_View_Line(px[2], py[2], hx, hy, black);
}

// Flange strips of a member outside the splice.
void Draw_Flanges(const Joint_View_Ctx &c, const Joint_Side_Rec &S, int d, bool haunch)
{
    auto Rv = [](double v) { return Form_Round_Pixel(v); };
    const double s = c.s, alpha = Alpha(S), cs = std::cos(alpha), sn = std::sin(alpha), t = std::tan(alpha);
    const Xsect_Rec &B = S.section, &J = S.joint_section;
    const int *px = c.px, *py = c.py;
    const int black = mask_palette.black, flange = mask_palette.light_blue;
    // A section without an upper flange has thickness 0 and gets no strip, which leaves the body
    // colour up to the edge.
    if (B.t_fo > 0.001) {
        // The joint end is cut vertically, so an inclined flange shows there with its thickness
        // divided by the cosine.
        const int q1x = px[0], q1y = py[0] + Rv(s * B.t_fo / cs);
        int q2x = px[3], q2y = py[3] + Rv(s * J.t_fo);
        if (haunch) {
            // With a haunch the body's far end is cut square to the axis, so the flange depth is
            // set off along that cut: 20 mm at 10 degrees gives about 3.5 mm sideways and 19.7 mm
            // down.
            q2x = px[3] + d * Rv(s * B.t_fo * sn);
            q2y = py[3] + Rv(s * B.t_fo * cs);
        }
        Quad(px[0], py[0], q1x, q1y, q2x, q2y, px[3], py[3], flange);
        Joint_View_Line(q1x, q1y, q2x, q2y, black);
        if (d > 0) Joint_View_Line(px[0], py[0], q1x, q1y, black);
    }
    if (B.t_fu > 0.001) {
        int q0x = px[1], q0y = py[1];
        // Along a welded haunch the lower flange strip is left out and starts at the haunch's end.
        // A rolled section keeps it up to the joint.
        if (haunch && !B.rolled) {
            q0x = px[1] + d * Joint_View_Pix(c, S.haunch_length);
            q0y = py[1] - Rv(s * S.haunch_length * t);
        }
        int q2x, q2y, q3x, q3y;
        if (haunch) {
            q2x = px[2] - d * Rv(s * B.t_fu * sn);
            q2y = py[2] - Rv(s * B.t_fu * cs);
            q3x = q0x;
            q3y = q0y - Rv(s * B.t_fu / cs);
        } else {
            q2x = px[2];
            q2y = py[2] - (d > 0 ? Rv(s * B.t_fu) : Rv(s * B.t_fu / cs));
            q3x = px[1];
            q3y = py[1] - Rv(s * J.t_fu);
        }
        Quad(q0x, q0y, px[2], py[2], q2x, q2y, q3x, q3y, flange);
        Joint_View_Line(q2x, q2y, q3x, q3y, black);
        Joint_View_Line(q0x, q0y, q3x, q3y, black);
    }
    // Comes after the strips because their fill shares the lower edge and would cover the line.
    Draw_Bottom_Edge(c, S, d, haunch, true);
}

// The column's centroid axis from the member's axis (or from the column's
// top) down to the box's lower edge; for a haunched frame corner of variant
// 2 also the bisector of the corner. Of a two-sided joint shown with both
// sides only the side whose member lies higher draws it.
void Draw_Column_Axis(const Joint_View_Ctx &c, double a_x, double tp, bool haunch)
{
    const Joint_Geom_Rec &g = *c.g;
    const int k = c.side_index;
    const Joint_Side_Rec &S = g.side[k];
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const double v = Joint_Calc_Haunched_Depth(&g);
    // A depth difference of 0 falls to side record 0, so two members of equal height do not draw
    // the axis twice. A value of -5 leaves it to side record 1.
    if (joint_view_side == 2 && !(k == 0 ? v > -0.001 : v < -0.001)) return;
    const int X0 = c.axis_x, Y0 = c.top_y;
    const double H_c = g.column.h, z_c = g.column.z_s, c_r = H_c - z_c, t_p = S.end_plate.t;
    const bool end_plate = S.conn_type == JOINT_CONN_END_PLATE;
    const bool corner_haunch = c.frame_corner_v2 && haunch;
    // The joint line lies on the column's right face for side record 0 and on its left face for
    // side record 1, so the distance to the centroid differs. With a depth of 300 and z_s of 100
    // the axis is 200 mm to the left or 100 mm to the right of the joint line.
    const int x = k == 0 ? X0 - R(c_r) : X0 + R(z_c);
    int y;
    if (g.state == JOINT_FRAME_CORNER || c.t_joint_v1 || c.t_joint_v2) {
        if (corner_haunch) {
            y = Y0 + R(Joint_Calc_Beam_Depth_At_Joint(&S, end_plate ? t_p : 0.0));
        } else {
            // The member's axis is carried on to the column's centroid. As the member rises away
            // from the column, its axis drops towards it by distance times slope, which is why
            // this term is added.
            y = Y0 + R(a_x) + (k == 0 ? R(c_r * tp) : R(z_c * tp));
            if ((c.frame_corner_v1 || c.t_joint_v1) && end_plate) y += R(t_p * tp);
        }
    } else if (!(S.e_1_col > 0.1)) {
        // No usable distance to the column's top is given, so the axis starts at the upper margin
        // of the view.
        y = Y0 - R(joint_view_extents.top_margin[k]);
    } else {
        // The distance e_1_col is measured up from the first bolt row, so the row's place below
        // the reference edge is added. For an end plate with 60 mm overhang, e_o of 40 and e_1_col
        // of 100 the first row lies 20 mm above the edge and the axis starts at 120 mm above it.
        y = Y0 - R(S.e_1_col);
        // The range test leans on the order of the connection types in their enumeration; a type
        // inserted between these two would be caught as well.
        if (S.conn_type >= JOINT_CONN_END_PLATE && S.conn_type <= JOINT_CONN_COVER_PLATES) {
            double f = 0.0;
            if (end_plate && S.end_plate_h_o > 0.1) f = S.end_plate_h_o;
            if (S.conn_type == JOINT_CONN_CLEATS) f = S.section2.b_fo;
            y += R(S.e_o) - R(f);
        }
    }
    pxFgc(mask_palette.black);
    pxTkLn(x, y, x, c.y2 - 10, 2);
    if (!corner_haunch) return;
    // Half the angle between the vertical and the haunch flange, measured from the vertical: a
    // haunch at 30 degrees gives 30. For the left side, pi minus the angle turns the sign of the
    // tangent and so mirrors the line.
    double beta = (M_PI / 2 - S.haunch_incl_deg * kDeg) / 2;
    if (k == 1) beta = M_PI - beta;
    const double t = std::tan(Alpha(S));
    const int y_b = Y0 + R(a_x) + R(c_r * t);
    double ix = 0.0, iy = 0.0;
    // Both lines are given by two points, and the 100 mm merely sets a direction. The first is the
    // bisector through the axis' start, the second the member's axis through y_b. If they do not
    // meet, the column axis drawn before stands alone.
    if (Geom2d_Intersect_Lines_Slope(x, y, x + R(100 * std::tan(beta)), y - R(100), x, y_b, x + R(100),
                                     y_b - c.direction * R(100 * t), &ix, &iy) != 0)
        return;
    pxTkLn(x, y, Form_Round_Pixel(ix), Form_Round_Pixel(iy), 2);
}

} // namespace

double Joint_View_Axis_Plate_T(const Joint_Geom_Rec &g, const Joint_Side_Rec &S)
{
    // An axis plate exists in a beam splice only. The callers set off half its thickness to each
    // side of the joint line, so a result of 0 leaves the member ends on that line.
    if (g.state != JOINT_BEAM_SPLICE) return 0.0;
    if (S.conn_type == JOINT_CONN_WELDED && g.inter_plate.t > 0.1) return g.inter_plate.t;
    if (S.conn_type == JOINT_CONN_END_PLATE && S.separation_layer) return S.layer.t;
    return 0.0;
}

// Gives code outside this file the same test, so that ribs, stiffeners and other parts can agree
// with the body on whether a haunch is there.
bool Joint_View_Haunch_Counts(const Joint_View_Ctx &c, const Joint_Side_Rec &S)
{
    return Haunch_Counts(c, S);
}

// Works out the body's outline for one half, with d of 1 for the right and -1 for the left, and
// draws it from back to front. The corners left in c.px and c.py run upper joint, lower joint,
// lower far, upper far. The flange and edge helpers read them, so they must be filled first.
void Joint_View_Draw_Member(Joint_View_Ctx &c, int d)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[c.side_index];
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const double alpha = Alpha(S), t = std::tan(alpha), cs = std::cos(alpha);
    const double L = joint_view_extents.depth[c.side_index];
    const double gap = g.splice_gap;
    const int X0 = c.axis_x, Y0 = c.top_y;
    const bool right = d > 0;
    const bool splice = c.cover_plate_splice;
    const bool haunch = Haunch_Counts(c, S);
    int *px = c.px, *py = c.py;

    // Joint end.
    int E = X0 + d * Form_Round_Pixel(c.s / 2 * Axis_Plate_T(c, S));
    if (S.conn_type == JOINT_CONN_END_PLATE) E += d * R(S.end_plate.t);
    if (S.conn_type == JOINT_CONN_CLEATS) E += d * R(S.cleat_gap);
    // Each half of the splice stands back by half the gap, so both ends lie evenly about the joint
    // line.
    if (S.conn_type == JOINT_CONN_COVER_PLATES) E += d * R(gap / 2);

    const Joint_View_Group G0 = Joint_View_Group_Values(c, 0), G2 = Joint_View_Group_Values(c, 2);
    // The member of this copy: in a splice the right half is side record 1's.
    const Xsect_Rec &M = splice && right ? g.side[1].section : S.section;
    // Converts a cover plate length, centred on the joint line, into its end seen from E. With a
    // plate of 400 and a gap of 10 the end lies 200 - 5 = 195 mm from E and so 200 mm from the
    // joint line.
    auto Far = [&](double l) { return right ? E + R(l / 2) - R(gap / 2) : E + R(gap / 2) - R(l / 2); };

    int top = Y0, bottom;
    if (splice && right) {
        if (!(G0.t_o > 0.001)) {
            top = Y0 + R(Joint_View_Top_Offset(g));
        } else {
            top = Y0 + R(G0.t_o);
            if (G0.f_o > 0.001) {
                // A positive upper filler sits between the plate and the right member, so it is
                // drawn at the present top and the member then moves below it.
                Packing(E, top, Far(G0.l_o), top + R(G0.f_o));
                top += R(G0.f_o);
            }
        }
        bottom = top + R(M.h);
    } else if (splice) {
        if (G0.t_o > 0.001) {
            top += R(G0.t_o);
            if (G0.f_o < -0.001) {
                Packing(E, top, Far(G0.l_o), top - R(G0.f_o));
                // The filler value is negative here, so subtracting it moves the left member down:
                // -4 lowers the top by 4 mm.
                top -= R(G0.f_o);
            }
        }
        bottom = top + R(M.h);
    } else {
        if (haunch && S.haunch_both_sides) top += R(Haunch_Height(S));
        bottom = top + R(S.joint_section.h);
    }
    px[0] = px[1] = E;
    py[0] = top;
    py[1] = bottom;
    if (!haunch) {
        px[2] = E + d * R(L);
        // Without a haunch the far end is vertical and the body is a parallelogram: both far
        // corners rise by the same rounded amount, which keeps the edges parallel.
        py[2] = bottom - Form_Round_Pixel(c.s * L * t);
        px[3] = px[2];
        py[3] = top - Form_Round_Pixel(c.s * L * t);
    } else {
        // With a haunch the drawn length follows from the haunch rather than from the view's
        // extents, so that half a section depth of plain member shows beyond it: a depth of 400
        // and a haunch of 600 give 800 mm.
        const double w = c.s * (S.section.h / 2 + S.haunch_length);
        px[2] = E + d * Form_Round_Pixel(w);
        py[2] = bottom - Form_Round_Pixel(w * t);
        // The far end is cut square to the axis. For a depth of 400 at 10 degrees the upper corner
        // lies about 69 mm back towards the joint and 394 mm above the lower one.
        px[3] = px[2] - d * Form_Round_Pixel(c.s * S.section.h * std::sin(alpha));
        py[3] = py[2] - Form_Round_Pixel(c.s * S.section.h * cs);
    }
    // Must precede the body, whose fill covers the parts of the haunch strips that reach into it.
    if (haunch) Draw_Haunch(c, S, d);
    Joint_View_Quad(px, py, mask_palette.lavender);
    Joint_View_Draw_Member_Ribs(c, d);
    Joint_View_Draw_Member_Stiffeners(c, d, haunch);

    if (splice) {
        if (G0.t_o > 0.001 && Own_Filler(G0.f_o, d)) Packing(E, top - R(std::fabs(G0.f_o)), Far(G0.l_o), top);
        // Inner fillers lie inside the body's depth, directly behind the flange, so they have to
        // be drawn after the body or its fill would hide them.
        if (G0.t_i > 0.001 && Own_Filler(G0.f_i, d)) {
            const int y = top + R(right ? M.t_fo : S.joint_section.t_fo);
            Packing(E, y, Far(G0.l_o), y + R(std::fabs(G0.f_i)));
        }
        if (G2.t_o > 0.001 && Own_Filler(G2.f_o, d))
            Packing(E, py[1], Far(G2.l_o), py[1] + R(std::fabs(G2.f_o)));
        if (G2.t_i > 0.001 && Own_Filler(G2.f_i, d)) {
            const int y = py[1] - R(right ? M.t_fu : S.joint_section.t_fu);
            Packing(E, y - R(std::fabs(G2.f_i)), Far(G2.l_o), y);
        }
        if (Xsect_Is_In_Class(4, M.type)) {
            if (M.t_fo > 0.001) {
                // One rounded thickness serves both ends, which keeps the strip's inner line
                // parallel to the edge.
                const int f = right ? R(M.t_fo) : R(S.joint_section.t_fo);
                const int qx[4] = {px[0], px[0], px[3], px[3]}, qy[4] = {py[0], py[0] + f, py[3] + f, py[3]};
                Joint_View_Quad(qx, qy, mask_palette.light_blue);
                Joint_View_Line(px[0], py[0] + f, px[3], py[3] + f, mask_palette.black);
                if (right) Joint_View_Line(px[0], py[0], px[0], py[0] + f, mask_palette.black);
            }
            if (M.t_fu > 0.001) {
                const int f = right ? R(M.t_fu) : R(M.t_fu / cs);
                const int qx[4] = {px[1], px[2], px[2], px[1]}, qy[4] = {py[1], py[2], py[2] - f, py[1] - f};
                Joint_View_Quad(qx, qy, mask_palette.light_blue);
                Joint_View_Line(px[1], py[1] - f, px[2], py[2] - f, mask_palette.black);
                if (right) Joint_View_Line(px[1], py[1], px[1], py[1] - f, mask_palette.black);
            }
        }
        Draw_Bottom_Edge(c, S, d, haunch, false);
    } else {
        Draw_Flanges(c, S, d, haunch);
    }
    // The far end stays open: the member runs on beyond the drawn length.
    Joint_View_Line(px[0], py[0], px[3], py[3], mask_palette.black);
    // The joint edge comes after the fills that touch it, as they would otherwise cover it.
    Joint_View_Line(px[0], py[0], px[1], py[1], mask_palette.black);
}

// Draws the welds of a welded beam splice, with the intermediate plate if there is one. Other
// joints return at once. The flange welds are circular sectors centred on the corner between
// flange and plate or joint line.
void Joint_View_Draw_Welded_End(Joint_View_Ctx &c)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[c.side_index];
    if (S.conn_type != JOINT_CONN_WELDED || g.state != JOINT_BEAM_SPLICE) return;
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const int X0 = c.axis_x, Y0 = c.top_y;
    const int grey = mask_palette.grey_130, black = mask_palette.black;
    // Angles are in radians, with 0 pointing right and pi / 2 up; a positive sweep turns
    // anticlockwise. The leg is in millimetres and becomes the radius in pixels.
    auto W = [&](int x, int y, double leg, double start, double sweep) {
        Sketch_Screen_Draw_Arc(x, y, R(leg), start, sweep, grey, 1, black);
    };
    // The leg of a fillet weld of throat a in a corner of opening theta.
    auto Full = [](double a, double theta) { return a / std::cos(theta / 2); };
    const double alpha = Alpha(S);
    // At the joint the lower flange is the haunch's if a haunch is drawn, so the lower welds
    // follow its angle; otherwise they follow the member's.
    const double a_v = Haunch_Counts(c, S) ? S.haunch_incl_deg * kDeg : alpha;
    const double a_o = S.weld[0].a, a_u = S.weld[2].a;
    const Xsect_Rec &J = S.joint_section;
    const int y1 = Y0 + R(J.h);
    const double t_i = Axis_Plate_T(c, S);
    constexpr double kPi = M_PI;
    if (t_i > 0.0) {
        // The intermediate plate stands centred on the joint line.
        const int px[4] = {X0 - R(t_i / 2), X0 + R(t_i / 2), X0 + R(t_i / 2), X0 - R(t_i / 2)};
        // The plate hangs from its upper overhang, and the lower overhang results from its length:
        // 500 mm long, 20 mm above a member 450 mm deep, it stands out 30 mm below.
        const int top = Y0 - R(g.inter_plate_h_o), bottom = top + R(g.inter_plate.l);
        const int py[4] = {top, top, bottom, bottom};
        Joint_View_Quad(px, py, mask_palette.blue_grey);
        for (int i = 0; i < 4; i++) Joint_View_Line(px[i], py[i], px[(i + 1) % 4], py[(i + 1) % 4], black);
        // Fillet welds of both flanges on each face of the plate; side
        // record 0's pass draws both faces, side record 1's the left one.
        const int x_r = px[1], x_l = px[0];
        const int yo = Y0 + R(J.t_fo), yu = y1 - R(J.t_fu);
        if (c.side_index == 0) {
            // A rising flange closes the corner above it to pi / 2 - alpha and opens the one below
            // it to pi / 2 + alpha. The two openings fill the half turn beside the plate. For a
            // level flange and a throat of 5 mm the leg is 5 / cos 45 = 7.1 mm.
            W(x_r, Y0, Full(a_o, kPi / 2 - alpha), alpha, kPi / 2 - alpha);
            W(x_r, yo, Full(a_o, kPi / 2 + alpha), 3 * kPi / 2, kPi / 2 + alpha);
            W(x_r, y1, Full(a_u, kPi / 2 + a_v), 3 * kPi / 2, kPi / 2 + a_v);
            W(x_r, yu, Full(a_u, kPi / 2 - a_v), a_v, kPi / 2 - a_v);
        }
        // The same corners mirrored about the joint line: the sectors now start at the vertical or
        // at pi minus the flange angle, while the openings and legs stay the same.
        W(x_l, Y0, Full(a_o, kPi / 2 - alpha), kPi / 2, kPi / 2 - alpha);
        W(x_l, yo, Full(a_o, kPi / 2 + alpha), kPi - alpha, kPi / 2 + alpha);
        W(x_l, y1, Full(a_u, kPi / 2 + a_v), kPi - a_v, kPi / 2 + a_v);
        W(x_l, yu, Full(a_u, kPi / 2 - a_v), kPi / 2, kPi / 2 - a_v);
        return;
    }
    // Butt-welded members: the groove of each flange at the joint line (the
    // record has single-sided flange welds, legs equal to the throats).
    W(X0, Y0, a_o, 3 * kPi / 2, alpha + kPi / 2);
    // The left half is the mirror image: pi minus the start of 3 pi / 2 gives -pi / 2, and the
    // sweep changes its sign.
    W(X0, Y0, a_o, -kPi / 2, -(alpha + kPi / 2));
    W(X0, y1, a_u, a_v, kPi / 2 - a_v);
    W(X0, y1, a_u, kPi - a_v, -(kPi / 2 - a_v));
}

// Draws the plates with their welds, then the axis plate, then the bolts that run across all of
// them. The variants with inclined or rotated plates are handed over whole before any of this, so
// the remaining code can count on upright plates.
void Joint_View_Draw_End_Plates(Joint_View_Ctx &c)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[c.side_index];
    // A welded frame corner of variant 3 shows the halves of its
    // intermediate plate as the plate pair.
    if (c.frame_corner_v3 && S.conn_type == JOINT_CONN_WELDED && g.inter_plate.t > 0.1) {
        Joint_View_Draw_Inclined_End_Plates(c);
        return;
    }
    if (S.conn_type != JOINT_CONN_END_PLATE) return;
    if (c.frame_corner_v3) {
        Joint_View_Draw_Inclined_End_Plates(c);
        return;
    }
    if (c.frame_corner_v2 || c.t_joint_v2) {
        Joint_View_Draw_Rotated_End_Plate(c);
        return;
    }
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    constexpr double kPi = M_PI;
    const int X0 = c.axis_x, Y0 = c.top_y;
    const int grey = mask_palette.grey_130, black = mask_palette.black;
    const double alpha = Alpha(S);
    const bool haunch = S.haunched && !c.t_joint_v2;
    const double a2 = S.haunch_incl_deg * kDeg, t_fv = S.haunch_t_f;
    const Xsect_Rec &J = S.joint_section;
    const bool both = haunch && S.haunch_both_sides;
    // Angle and vertical thickness of the flange that meets the plate at the top; the next line
    // does the same for the bottom. An upper haunch falls away from the joint, hence the minus
    // sign. A haunch flange of 12 mm at 30 degrees measures 12 / cos 30 = 13.9 mm along the plate.
    const double gamma = both ? -a2 : alpha, t_g = both ? t_fv / std::cos(a2) : J.t_fo;
    const double delta = haunch ? a2 : alpha, t_d = haunch ? t_fv / std::cos(a2) : J.t_fu;
    const double ho = S.end_plate_h_o, hu = S.end_plate_h_u;
    const double a_o = S.weld[0].a, a_u = S.weld[2].a;
    const double t_a = Axis_Plate_T(c, S);
    // The left copy is the mirror image about the joint line: x offsets
    // change sign, a weld from start over sweep runs from pi - start over
    // -sweep.
    auto Copy = [&](int d) {
        // The plate starts where the axis plate ends, and x1 is the face towards the member. The
        // welds are centred on that face.
        const int x0 = X0 + d * Form_Round_Pixel(c.s * t_a / 2), x1 = x0 + d * R(S.end_plate.t);
        const int y0 = Y0 - R(ho), y2 = y0 + R(S.end_plate.l);
        const int px[4] = {x0, x1, x1, x0}, py[4] = {y0, y0, y2, y2};
        Joint_View_Quad(px, py, mask_palette.blue_grey);
        for (int i = 0; i < 4; i++) Joint_View_Line(px[i], py[i], px[(i + 1) % 4], py[(i + 1) % 4], black);
        auto W = [&](int y, double leg, double start, double sweep) {
            if (d < 0) {
                start = kPi - start;
                sweep = -sweep;
            }
            Sketch_Screen_Draw_Arc(x1, y, R(leg), start, sweep, grey, 1, black);
        };
        // Above the upper flange: the full weld, or where the overhang is
        // shorter than its leg (or a steep haunch meets the plate) the
        // reduced one at the plate's corner or turned into the member.
        const double full1 = a_o / std::cos((kPi / 2 - gamma) / 2);
        // A level flange with a throat of 5 mm needs a leg of 7.1 mm: an overhang of 10 takes the
        // full weld, one of 5 the reduced one. The second condition sets in for haunches on both
        // faces steeper than pi / 10, which is 18 degrees.
        if (full1 > ho + 0.001 || (both && a2 > kPi / 10)) {
            // A negative overhang means the plate ends below the member's upper edge, so the weld
            // sits at the plate's corner. Otherwise it starts from the member's edge and is turned
            // into the flange.
            if (ho <= -0.001)
                W(Y0 - R(ho), a_o, kPi / 2, kPi / 2);
            else
                W(Y0, a_o, 3 * kPi / 2, gamma + kPi / 2);
        } else {
            W(Y0, full1, gamma, kPi / 2 - gamma);
        }
        // The weld on the flange's inner face needs plate behind it. With a flange of 15 mm it is
        // drawn while the plate ends 10 mm below the upper edge, but not when it ends 20 mm below.
        if (ho > -t_g) W(Y0 + R(t_g), a_o / std::cos((gamma + kPi / 2) / 2), 3 * kPi / 2, gamma + kPi / 2);
        const int yb = Y0 + R(J.h);
        const double full3 = a_u / std::cos((delta + kPi / 2) / 2);
        // The corner below an inclined lower flange is wider than a right angle, so the full weld
        // needs more overhang: 30 degrees and a throat of 5 give a leg of 5 / cos 60 = 10 mm.
        if (full3 > hu + 0.001 || (haunch && a2 > kPi / 10)) {
            if (hu <= -0.001)
                W(yb + R(hu), a_u, -kPi / 2, -kPi / 2);
            else
                W(yb, a_u, delta, kPi / 2 - delta);
        } else {
            W(yb, full3, 3 * kPi / 2, delta + kPi / 2);
        }
        if (hu > -t_d) W(yb - R(t_d), a_u / std::cos((kPi / 2 - delta) / 2), delta, kPi / 2 - delta);
    };
    // Side record 0 draws the right plate, side record 1 the left one; a
    // beam splice shows both from side record 0.
    if (c.side_index == 0) Copy(1);
    if (c.side_index == 1 || !c.has_column) Copy(-1);
    // The axis plate between the two end plates of a splice: its upper edge
    // lies the offset below the end plates' upper edge.
    if (t_a > 0.1) {
        // Half the thickness is rounded by the same expression as the plates' inner edges, so the
        // layer closes up with both of them without a gap or an overlap.
        const int half = Form_Round_Pixel(c.s * t_a / 2), top = Y0 - R(ho) + R(S.layer_edge);
        const int px[4] = {X0 - half, X0 + half, X0 + half, X0 - half};
        const int py[4] = {top, top, top + R(S.layer.l), top + R(S.layer.l)};
        Joint_View_Quad(px, py, mask_palette.cream);
        for (int i = 0; i < 4; i++) Joint_View_Line(px[i], py[i], px[(i + 1) % 4], py[(i + 1) % 4], black);
    }
    // The bolt rows through the plates, once per side, numbered up to row 9.
    // At a column they clamp the column flange behind the plate (the right
    // flange for side record 0, the left one for side record 1); in a beam
    // splice side record 0's bolts clamp both end plates.
    const Bolt_Rec &b = S.bolt;
    const int r_s = Form_Round_Pixel(c.s / 2 * b.d), r_h = Form_Round_Pixel(c.s / 2 * b.head_e);
    // The washer under the head is drawn when the bolt has two; for other counts its thickness is
    // 0 and the washer thickness goes to the nut side.
    const int k = R(b.head_k), m = R(b.nut_m), w_n = R(b.washer_t), w_h = b.washer_count == 2 ? w_n : 0;
    const int r_w = Form_Round_Pixel(c.s / 2 * b.washer_d);
    // Without a filler plate both sizes are 0: the bolt's end x0 then falls on x1, and the test in
    // the row loop skips the rectangle.
    const double t_k = S.filler_plate ? S.filler.t : 0.0, l_k = S.filler_plate ? S.filler.l : 0.0;
    const int d = c.side_index == 0 ? 1 : -1;
    // Thickness of the part clamped on the far side of the joint line. In a splice side record 1
    // gets 0, because side record 0's bolts already pass through both end plates.
    const double e_c = c.has_column ? (c.side_index == 0 ? g.column.t_fu : g.column.t_fo)
                                    : (c.side_index == 0 ? S.end_plate.t : 0.0);
    const int half_a = Form_Round_Pixel(c.s / 2 * t_a);
    // The grip runs from x2 on the end plate's face across the joint line to x0 behind the filler.
    // With a plate of 20, a column flange of 15 and neither axis plate nor filler it spans from 20
    // mm on one side to 15 mm on the other.
    const int x1 = X0 - d * (R(e_c) + half_a), x0 = x1 - d * R(t_k),
              x2 = X0 + d * (half_a + R(S.end_plate.t));
    int y = Y0 - R(ho) + R(S.e_o);
    // At least one row is drawn even if the record says 0, and the upper limit keeps the index
    // into row_pitch within the largest number of rows.
    const int rows = std::clamp(S.rows, 1, (int)JOINT_MAX_ROWS);
    for (int i = 0; i < rows; i++) {
        // The pitches add up from row to row, each rounded by itself: 70 and 80 put the third row
        // 150 mm below the first.
        if (i > 0) y += R(S.row_pitch[i - 1]);
        if (t_k > 0.1)
            Sketch_Screen_Draw_Rectangle(x1, y - R(l_k / 2), x0, y + R(l_k / 2), mask_palette.grey_224, 1,
                                         mask_palette.grey_130);
        // Both calls pass the right-hand end first. The plate's face is that end for the right
        // plate and the other one for the left plate, so the points change places and the
        // orientation value changes from 0 to 2.
        if (d > 0)
            Sketch_Screen_Draw_Bolt_Side_View(x2, y, x0, y, r_s, r_h, k, m, w_h, w_n, r_w, 0,
                                              mask_palette.light_green, 1, black);
        else
            Sketch_Screen_Draw_Bolt_Side_View(x0, y, x2, y, r_s, r_h, k, m, w_h, w_n, r_w, 2,
                                              mask_palette.light_green, 1, black);
        // Rows after the ninth are drawn without a number, so the text stays a single digit and
        // fits the small buffer with its terminator.
        if (i < 9) {
            char number[4];
            std::snprintf(number, sizeof number, "%d", i + 1);
            Form_Draw_Text_In_Font(x2 + d * 2 * k, y, number, d > 0 ? 0 : 1, mask_palette.green, 0);
        }
    }
}

// Draws the plates of groups 0 (upper flange), 1 (web) and 2 (lower flange) about the joint line.
// A group whose outer plate has no thickness is left out. Heights are built from the right
// member's stack of plate, positive filler and flange. The flange bolts come last, since the
// plates would cover them.
void Joint_View_Draw_Cover_Plates(Joint_View_Ctx &c)
{
    if (!c.cover_plate_splice) return;
    const Joint_Geom_Rec &g = *c.g;
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const Xsect_Rec &Lm = g.side[0].section, &Rm = g.side[1].section;
    const double gap = g.splice_gap;
    const double Dz = Joint_View_Top_Offset(g);
    // Height of the web plates' centre below the right member's upper edge: its centroid, moved by
    // the plates' own offset and back by the offset of the axis.
    const double a_w = Rm.z_s + g.splice_plate_offset - g.splice_axis_offset;
    const int X0 = c.axis_x, Y0 = c.top_y;
    const Joint_View_Group G0 = Joint_View_Group_Values(c, 0), G1 = Joint_View_Group_Values(c, 1),
                           G2 = Joint_View_Group_Values(c, 2);
    const int plate = mask_palette.blue_grey, bolt = mask_palette.light_green, black = mask_palette.black;

    // The sizes of one bolt in pixels, rounded once per pattern so that its bolts all look alike.
    struct Bolt_Pix {
        int r_s, r_h, r_w, k, m, w_n, w_h;
    };
    auto Sizes = [&](const Bolt_Rec &b) {
        return Bolt_Pix{R(0.5 * b.d),
                        R(0.5 * b.head_e),
                        R(0.5 * b.washer_d),
                        R(b.head_k),
                        R(b.nut_m),
                        R(b.washer_t),
                        b.washer_count == 2 ? R(b.washer_t) : 0};
    };
    auto Side_Bolt = [&](int x, int y_top, int y_bot, const Bolt_Pix &p) {
        Sketch_Screen_Draw_Bolt_Side_View(x, y_top, x, y_bot, p.r_s, p.r_h, p.k, p.m, p.w_h, p.w_n, p.r_w, 1,
                                          bolt, 1, black);
    };
    // The top-edge term of the right member: the upper plates, or its offset.
    const int right_top = G0.t_o > 0.001 ? R(G0.t_o) + R(std::max(G0.f_o, 0.0)) : R(Dz);

    // Web cover plates, bolts seen end-on.
    if (G1.t_o > 0.001) {
        const Splice_Plate_Group_Rec &w = g.plate_group[1];
        const int y_c = Y0 + R(a_w) + right_top;
        const int hl = R(G1.l_o / 2), hb = R(G1.b_o / 2);
        Plate_Rect(X0 - hl, y_c - hb, X0 + hl, y_c + hb, plate);
        for (int side = 1; side >= 0; side--) {
            const Splice_Bolt_Pattern_Rec &p = side ? w.bolts_right : w.bolts_left;
            const Bolt_Pix b = Sizes(p.bolt);
            // Both patterns start at their plate end and step towards the joint. With half a plate
            // length of 200, e1 of 40 and p1 of 60 the right columns stand 160 and 100 mm from the
            // joint line.
            const int step = side ? -R(p.p1) : R(p.p1);
            int x = side ? X0 + hl - R(p.e1) : X0 - hl + R(p.e1);
            for (int i = 0; i < p.rows; i++, x += step) {
                // Begins again at the plate's upper edge for every column: rows counts along the
                // member, per_row counts down the web.
                int y = y_c - hb + R(p.e2);
                for (int j = 0; j < p.per_row; j++, y += R(p.p2))
                    Sketch_Screen_Draw_Bolt_Plan_View(x, y, b.r_s, b.r_h, b.r_w, bolt, black);
            }
        }
    }
    // Upper flange: plates, or the contact block in the gap.
    const bool contact = g.splice_contact && gap > 0.1;
    if (G0.t_o > 0.001) {
        const int hl = R(G0.l_o / 2);
        Plate_Rect(X0 - hl, Y0, X0 + hl, Y0 + R(G0.t_o), plate);
        if (G0.t_i > 0.001) {
            // Only positive fillers enter, because this sum follows the right member. It goes
            // through outer plate, filler, flange and inner filler to the face on which the inner
            // plate lies.
            const int y_i = Y0 + R(G0.t_o) + R(std::max(G0.f_o, 0.0)) + R(Rm.t_fo) + R(std::max(G0.f_i, 0.0));
            Plate_Rect(X0 - hl, y_i, X0 + hl, y_i + R(G0.t_i), plate);
        }
    } else if (contact) {
        // Without upper plates the block fills the gap down to the lower of the two flange
        // undersides: an offset of 3 with a right flange of 12 and a left one of 10 gives 15 mm.
        Plate_Rect(X0 - R(gap / 2), Y0, X0 + R(gap / 2), Y0 + R(std::max(Dz + Rm.t_fo, Lm.t_fo)), plate);
    }
    // Lower flange.
    const int y_b = Y0 + R(Rm.h) + (G0.t_o > 0.1 ? R(G0.t_o) + R(std::max(G0.f_o, 0.0)) : R(Dz));
    if (G2.t_o > 0.001) {
        const int hl = R(G2.l_o / 2);
        const int y = y_b + R(std::max(G2.f_o, 0.0));
        Plate_Rect(X0 - hl, y, X0 + hl, y + R(G2.t_o), plate);
        if (G2.t_i > 0.001) {
            // The inner plate lies above the lower flange, so flange, filler and plate thickness
            // are all taken off upwards from y_b.
            const int y_j = y_b - R(Rm.t_fu) - R(std::max(G2.f_i, 0.0));
            Plate_Rect(X0 - hl, y_j, X0 + hl, y_j - R(G2.t_i), plate);
        }
    } else if (contact) {
        // A negative filler lowers the left member, a positive one the right. The block then spans
        // both lower flanges: depths of 300 and 304 with flanges of 10 and 12 and no filler put it
        // between 290 and 304 mm.
        const double up = std::max(-G0.f_o, 0.0), dn = std::max(G0.f_o, 0.0);
        const int y_lo = Y0 + R(G0.t_o) + R(std::max(up + Lm.h, dn + Rm.h));
        const int y_hi = Y0 + R(G0.t_o) + R(std::min(up + Lm.h - Lm.t_fu, dn + Rm.h - Rm.t_fu));
        Plate_Rect(X0 - R(gap / 2), y_lo, X0 + R(gap / 2), y_hi, plate);
    }
    // Flange bolts in side view: one per column, the rows lie behind.
    auto Flange_Bolts = [&](const Splice_Bolt_Pattern_Rec &p, double half_l, int right, int y_top,
                            int y_bot) {
        const Bolt_Pix b = Sizes(p.bolt);
        // Starts at the plate's end and steps inwards like the web pattern, so both flange and web
        // bolts take e1 from the plate's end.
        int x = right ? X0 + R(half_l) - R(p.e1) : X0 - R(half_l) + R(p.e1);
        for (int i = 0; i < p.rows; i++, x += right ? -R(p.p1) : R(p.p1)) Side_Bolt(x, y_top, y_bot, b);
    };
    if (G0.t_o > 0.001) {
        const Splice_Plate_Group_Rec &u = g.plate_group[0];
        // The bolts reach from the outer plate's face to the far face of the inner plate. Parts
        // that are absent add 0, so one sum covers splices with and without inner plates.
        Flange_Bolts(u.bolts_right, G0.l_o / 2, 1, Y0,
                     Y0 + R(G0.t_o) + R(std::max(G0.f_o, 0.0)) + R(Rm.t_fo) + R(std::max(G0.f_i, 0.0)) +
                         R(G0.t_i));
        // On the left the negative fillers belong to the member, and subtracting them lengthens
        // the bolt: -4 adds 4 mm.
        Flange_Bolts(u.bolts_left, G0.l_o / 2, 0, Y0,
                     Y0 + R(G0.t_o) - R(std::min(G0.f_o, 0.0)) + R(Lm.t_fo) - R(std::min(G0.f_i, 0.0)) +
                         R(G0.t_i));
    }
    if (G2.t_o > 0.001) {
        const Splice_Plate_Group_Rec &l = g.plate_group[2];
        const int y_bot = y_b + R(std::max(G2.f_o, 0.0)) + R(G2.t_o);
        Flange_Bolts(l.bolts_right, G2.l_o / 2, 1, y_b - R(Rm.t_fu) - R(std::max(G2.f_i, 0.0)) - R(G2.t_i),
                     y_bot);
        // The first three terms give the left member's lower edge. A filler of 5 under the right
        // member puts it 5 mm below y_b, on the plate; a filler of -5 lies under the left member
        // and puts it 5 mm above y_b.
        Flange_Bolts(l.bolts_left, G2.l_o / 2, 0,
                     y_b + R(std::max(G2.f_o, 0.0)) + R(std::min(G2.f_o, 0.0)) - R(Lm.t_fu) +
                         R(std::min(G2.f_i, 0.0)) - R(G2.t_i),
                     y_bot);
    }
}

// The line style set at the start holds for the column's axis and the members' axes alike. It must
// go back to 0 at the end, or later lines would be drawn in it.
void Joint_View_Draw_System_Lines(Joint_View_Ctx &c)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[c.side_index];
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const int X0 = c.axis_x, Y0 = c.top_y;
    const double L = joint_view_extents.depth[c.side_index];
    const double tp = std::tan(S.joint_incl_deg * kDeg);
    const double a_x = Joint_Calc_Side_Length_At_Joint(&S, c.frame_corner_v2);
    const double t_a = Axis_Plate_T(c, S), t_p = S.end_plate.t;
    const bool haunch = Haunch_Counts(c, S);
    const bool both_faces = haunch && S.haunch_both_sides;
    const double h_v = haunch ? Haunch_Height(S) : 0.0;
    const Joint_View_Group G0 = Joint_View_Group_Values(c, 0);
    pxSLn(5);
    if (c.has_column) Draw_Column_Axis(c, a_x, tp, haunch);
    auto Copy = [&](int d) {
        int x0 = X0 + d * R(t_a / 2), y0 = Y0 + R(a_x);
        // The right half of a splice takes its centroid from side record 1 and its upper edge from
        // the same terms as the body, so the line stays in the member if the two sections differ.
        if (c.cover_plate_splice && d > 0)
            y0 = Y0 + R(g.side[1].section.z_s) +
                 (G0.t_o > 0.001 ? R(G0.t_o) + R(std::max(G0.f_o, 0.0)) : R(Joint_View_Top_Offset(g)));
        else if (S.conn_type == JOINT_CONN_COVER_PLATES && G0.t_o > 0.001)
            y0 += R(G0.t_o) - R(std::min(G0.f_o, 0.0));
        // The axis drops towards the joint line across the plate's thickness, and y1 below takes
        // the same amount off again at the plate's face. A plate of 20 mm at 10 degrees gives 3.5
        // mm.
        if (S.conn_type == JOINT_CONN_END_PLATE) y0 += Form_Round_Pixel(c.s * t_p * tp);
        int x1 = x0, y1 = y0;
        if (S.conn_type == JOINT_CONN_END_PLATE) {
            x1 += d * R(t_p);
            y1 -= Form_Round_Pixel(c.s * t_p * tp);
        }
        if (S.conn_type == JOINT_CONN_CLEATS) x1 += d * R(S.cleat_gap);
        if (S.conn_type == JOINT_CONN_COVER_PLATES) x1 += d * R(g.splice_gap / 2);
        int x2, y2;
        if (both_faces) {
            // With haunches on both faces the axis moves down with the body by the upper haunch's
            // height and is drawn level to the end of the haunch plus half a depth.
            y0 += R(h_v);
            y1 += R(h_v);
            x2 = x1 + d * R(S.section.h / 2 + S.haunch_length);
            y2 = y1;
        } else if (haunch) {
            // A haunch on one face: the member's axis bends at the haunch's
            // end (P2), the haunch's own axis runs from there to the joint.
            const double a_b = S.incl_deg * kDeg, a_v = S.haunch_incl_deg * kDeg;
            const double alpha = S.inclined ? a_b : 0.0, t = std::tan(alpha);
            const double sn = std::sin(alpha), cs = std::cos(alpha);
            const double h = S.section.h, z_s = S.section.z_s, D = h - z_s;
            const double m = std::cos((a_v - a_b) / 2), n = std::sin((a_b + a_v) / 2);
            // Distances from the joint to the bend P2 and to the haunch's end at the height of the
            // axis. P2 lies nearer because the bisector at the haunch's tip leans: with a level
            // member, a haunch at 30 degrees and 600 mm long and D of 200, u is 600 - 200 * tan 15
            // = 546 mm, while v stays 600.
            const double u = c.s * (S.haunch_length - D / m * n), v = c.s * (S.haunch_length - D * sn);
            auto Rv = [](double val) { return Form_Round_Pixel(val); };
            x2 = x1 + d * Rv(u);
            y2 = y1 - Rv(u * tp);
            // Swaps u for v in the rounded sum, so the member's axis ends half a section depth
            // beyond the haunch, near the end of the drawn body.
            const int x3 = x2 + d * (Rv(v) - Rv(u) + R(h / 2));
            const int y3 = y2 - Rv(v * t) + Rv(u * t) - Rv(c.s * h / 2 * t);
            // The member's own axis continued to the joint: taking a_x off again leads back to the
            // upper edge, and z_s / cos gives the centroid's depth on the vertical cut. It is
            // drawn thin and grey, as the haunch's axis takes over from P2.
            const int x5 = x1, y5 = y1 + Rv(c.s * z_s / cs) - R(a_x);
            pxFgc(mask_palette.grey_180);
            pxTkLn(x2, y2, x5, y5, 1);
            // Draws the member's axis only if its end lies farther from the joint than the bend;
            // otherwise the line would run backwards over the haunch's axis.
            if (d > 0 ? x3 > x2 : x3 < x2) {
                pxFgc(mask_palette.black);
                pxTkLn(x3, y3, x2, y2, 2);
            }
        } else {
            // Without a haunch the axis is one straight line over the drawn length, so x2 and y2
            // follow directly from the slope.
            x2 = x1 + d * R(L);
            y2 = y1 - Form_Round_Pixel(c.s * L * tp);
        }
        pxFgc(mask_palette.black);
        pxTkLn(x0, y0, x2, y2, 2);
    };
    if (c.side_index == 0) Copy(1);
    Copy(-1);
    pxSLn(0);
}

void Joint_View_Draw_System_Points(Joint_View_Ctx &c)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[c.side_index];
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const double a_x = Joint_Calc_Side_Length_At_Joint(&S, c.frame_corner_v2);
    const double tp = std::tan(S.joint_incl_deg * kDeg);
    int x = c.axis_x, y = c.top_y + R(a_x);
    // The same shift as for the system line, so the points stay on it when an upper haunch moves
    // the body down.
    if (Haunch_Counts(c, S) && S.haunch_both_sides) y += R(Haunch_Height(S));
    if (S.conn_type == JOINT_CONN_COVER_PLATES) {
        const Joint_View_Group G0 = Joint_View_Group_Values(c, 0);
        if (G0.t_o > 0.001) {
            y += R(G0.t_o);
            if (G0.f_o < -0.001) y -= R(G0.f_o);
        }
        y += R(g.splice_axis_offset);
    }
    // The two points part in two cases. In a splice with end plates the red one alone takes the
    // slope across the plate, and with cleats at a column the blue one alone takes the slope
    // across the gap: 10 mm at 10 degrees lowers it by 1.8 mm.
    int blue_y = y;
    if (g.state != JOINT_BEAM_SPLICE) {
        if (S.conn_type == JOINT_CONN_END_PLATE) blue_y += Form_Round_Pixel(c.s * S.end_plate.t * tp);
        if (S.conn_type == JOINT_CONN_CLEATS) blue_y += Form_Round_Pixel(c.s * S.cleat_gap * tp);
    }
    Dot(x, blue_y, mask_palette.blue);
    if (S.conn_type == JOINT_CONN_END_PLATE) y += Form_Round_Pixel(c.s * S.end_plate.t * tp);
    // Drawn after the blue point, so the red one is what shows where both fall on the same pixel.
    Dot(x, y, mask_palette.red);
    // Dot leaves its colour set; going back to black keeps the red from running into whatever is
    // drawn next.
    pxFgc(mask_palette.black);
}
