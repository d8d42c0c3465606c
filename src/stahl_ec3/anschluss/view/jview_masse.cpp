// The dimension labels of the joint view's elevation at the member end, and
// the hidden edges of a member running over the column head.
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/view/jview.h"
#include "stahl_ec3/anschluss/view/jview_draw.h"
#include "ui/formdraw.h"
#include "ui/maskpal.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double kDeg = M_PI / 180.0;

// Takes a length already multiplied by the scale, whereas the R lambdas below take millimetres and
// scale them.
int Rv(double v) { return Form_Round_Pixel(v); }

void Black_Line(int x1, int y1, int x2, int y2) { Joint_View_Line(x1, y1, x2, y2, mask_palette.black); }

// A vertical dimension chain: ticks at both ends, the marked line with its
// label right of the middle.
void Vertical_Chain(int x, int y, int length, const char *label)
{
    Black_Line(x - 10, y, x + 10, y);
    Black_Line(x - 10, y + length, x + 10, y + length);
    Form_Draw_Marked_Line(x, y, x, y + length, label, 1);
}

// A horizontal chain at row y with ticks from ya to yb; no text for an empty
// label.
void Horizontal_Chain(int y, int ya, int yb, int x, int length, const char *label)
{
    Black_Line(x, ya, x, yb);
    Black_Line(x + length, ya, x + length, yb);
    Form_Draw_Marked_Line(x, y, x + length, y, label, 0);
}

// Draws a 20 pixel stub in direction d and puts the label 2 pixels past its tip; dy moves only the
// text.
void Angle_Mark(int x, int y, const char *label, int dy, int d)
{
    Black_Line(x, y, x + 20 * d, y);
    pxText(x + 22 * d, y + dy, label);
}

// Decides whether the haunch gets an Lv chain and angle mark. A T-joint of variant 2 is turned
// down here because its haunch goes into the plate overhangs instead. The last test drops a haunch
// whose underside is vertical or parallel to the member: at equal angles sin(a_v - alpha) is 0, so
// the two edges would never meet.
bool Haunch_Counts(const Joint_View_Ctx &c, const Joint_Side_Rec &S)
{
    if (!S.haunched || c.t_joint_v2) return false;
    if (c.frame_corner_v2 && S.conn_type != JOINT_CONN_END_PLATE) return false;
    const double alpha = S.inclined ? S.incl_deg * kDeg : 0.0, a_v = S.haunch_incl_deg * kDeg;
    return std::cos(a_v) != 0.0 && std::sin(a_v - alpha) != 0.0;
}

// The inclination mark at x_m.
void Inclination(const Joint_View_Ctx &c, const Joint_Side_Rec &S, int x_m)
{
    // Slopes of 0.1 degrees or less count as level and get no mark.
    if (!S.inclined || !(std::fabs(S.incl_deg) > 0.1)) return;
    const bool falling = S.incl_deg < 0.0;
    // A falling member is marked at its top edge, any other at the underside of its top flange,
    // with the text shifted to the matching side of the stub.
    const int y = falling ? c.top_y : c.top_y + Joint_View_Pix(c, S.joint_section.t_fo);
    Angle_Mark(x_m, y, "║b", falling ? 2 : -2, c.direction);
}

} // namespace

void Joint_View_Draw_Hidden_Edges(Joint_View_Ctx &c)
{
    if (!c.frame_corner_v3) return;
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[c.side_index];
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const int d = c.direction, X0 = c.axis_x, Y0 = c.top_y, bottom = c.y2 - 10;
    // Slopes are applied as tangents from the joint axis. Screen y grows downwards, so a rising
    // member's edge is lower at the column's far face and higher at the member end: 10 degrees
    // over a 300 mm column gives 300 * 0.176 = 53 mm.
    const double s = c.s, t_a = std::tan(S.inclined ? S.incl_deg * kDeg : 0.0);
    const double t_phi = std::tan(S.joint_incl_deg * kDeg);
    const double H_c = g.column.h, h_j = S.joint_section.h, h_i = Joint_Calc_Inclined_Section_Height(&S);
    // The extents are shared state filled elsewhere; with a depth of 0 both member edges end at
    // the joint axis.
    const double L = joint_view_extents.depth[c.side_index];
    pxSLn(2);
    pxFgc(mask_palette.black);
    pxTkLn(X0, Y0 + R(h_j), X0, bottom, 1);
    pxTkLn(X0 - d * R(H_c), bottom, X0 - d * R(H_c), Y0 + R(h_j) - Rv(s * H_c * t_phi), 1);
    pxTkLn(X0 - d * R(H_c), Y0 + Rv(s * H_c * t_a), X0 + d * R(L), Y0 - Rv(s * L * t_a), 1);
    pxTkLn(X0, Y0 + R(h_i), X0 + d * R(L), Y0 + R(h_i) - Rv(s * L * t_a), 1);
    // Sets the line style back so that later drawing does not inherit the broken lines.
    pxSLn(0);
}

// Works out the plate overhangs first, then branches by joint: welded ends, frame corners of
// variant 3 and turned plates of variant 2 each return early, and only a straight end plate
// reaches the vertical chains at the end.
void Joint_View_Draw_End_Labels(Joint_View_Ctx &c)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[c.side_index];
    const int type = S.conn_type;
    if (type != JOINT_CONN_WELDED && type != JOINT_CONN_END_PLATE) return;
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const double s = c.s;
    const int d = c.direction, X0 = c.axis_x, Y0 = c.top_y, y2 = c.y2;
    const double alpha = S.inclined ? S.incl_deg * kDeg : 0.0;
    const double t_a = Joint_View_Axis_Plate_T(g, S), t_p = S.end_plate.t, L_v = S.haunch_length;
    const double alpha_deg = S.inclined ? S.incl_deg : 0.0;
    const bool haunch_dim = Haunch_Counts(c, S) && L_v > 0.1 &&
                            std::fabs(S.haunch_incl_deg - alpha_deg) > 0.1 &&
                            (type != JOINT_CONN_END_PLATE || std::fabs(S.haunch_incl_deg) > 0.1);
    const double h_v = Joint_Calc_Haunch_Height(L_v, alpha_deg, S.haunch_incl_deg, nullptr);
    pxFgc(mask_palette.black);
    if (type == JOINT_CONN_WELDED) {
        if (haunch_dim) {
            const int y = Y0 + R(S.joint_section.h);
            Horizontal_Chain(y + 30, y + 20, y + 40, X0, d * R(L_v), "Lv");
            Angle_Mark(X0, y, "║v", -2, d);
        }
        Inclination(c, S, X0 + d * Rv(s * t_a / 2));
        return;
    }
    double e_o = S.end_plate_h_o, e_u = S.end_plate_h_u, h_s = S.joint_section.h;
    // The haunch lengthens the plate at both ends here, but only at the lower end in a frame
    // corner of variant 2, where it is measured along the slope: 400 mm at 10 degrees becomes 400
    // / 0.985 = 406 mm.
    if (c.t_joint_v2 && S.haunched) {
        e_o += L_v;
        e_u += L_v;
        h_s = S.section.h;
    }
    if (c.frame_corner_v2 && S.haunched) e_u += L_v / std::cos(alpha);
    const double e_1 = S.e_o;
    // Caps the row count before it indexes row_pitch; n rows have n - 1 pitches.
    const int n = std::min(S.rows, (int)JOINT_MAX_ROWS);
    const Xsect_Rec &C = g.column;
    // The distance to the column's free end, beside the column flange.
    if (g.state == JOINT_BEAM_TO_COLUMN && S.e_1_col > 0.1) {
        const int x = c.side_index == 0 ? X0 - R(C.t_fu) - 2 * R(g.side[0].bolt.nut_m) - 30
                                        : X0 + R(C.t_fo) + 30 + 2 * R(g.side[1].bolt.nut_m);
        // The chain ends at the first bolt row. With e_o = 20, e_1 = 50 and e_1_col = 80 at scale
        // 1 it runs from Y0 - 50 to Y0 + 30, and the plate's top at Y0 - 20 plus 50 is also Y0 +
        // 30.
        Vertical_Chain(x, Y0 - R(S.e_1_col) + R(e_1) - R(e_o), R(S.e_1_col), "e'1");
    }
    // Side 0 alone draws the offset, so it appears once when both sides are shown.
    if (c.has_column && g.sides == 2 && joint_view_side == 2 && c.side_index == 0 &&
        std::fabs(g.side_offset) > 0.1)
        Vertical_Chain(X0 - Rv(0.4 * s * C.h), Y0, R(g.side_offset), "úv");
    char label[32];
    int x_m = X0 + d * Rv(s * t_a / 2);
    if (c.frame_corner_v3) {
        Inclination(c, S, x_m);
        return;
    }
    if (c.frame_corner_v2 || c.t_joint_v2) {
        // The end plate lies across the column: chains along the box's
        // lower edge.
        int x = X0 - d * R(C.h) - d * R(e_o);
        Horizontal_Chain(y2 - 15, y2 - 25, y2 - 5, x, d * R(e_o), "hpo");
        Horizontal_Chain(y2 - 15, y2 - 25, y2 - 5, X0, d * R(e_u), "hpu");
        x = X0 - d * R(C.h) - d * R(e_o);
        Horizontal_Chain(y2 - 35, y2 - 45, y2 - 25, x, d * R(e_1), "eo");
        x += d * R(e_1);
        for (int i = 1; i < n; i++) {
            std::snprintf(label, sizeof label, "p%d-%d", i, i + 1);
            Horizontal_Chain(y2 - 35, y2 - 45, y2 - 25, x, d * R(S.row_pitch[i - 1]), label);
            // Advances by the same rounded step that was drawn, so neighbouring chains share a
            // tick.
            x += d * R(S.row_pitch[i - 1]);
        }
        if (c.frame_corner_v2 && haunch_dim) {
            // A turned plate measures t_p / cos(alpha) vertically, so the haunch's lower edge lies
            // that much plus h_v below the member.
            const int y = Y0 + R(h_s) + Rv(s * t_p / std::cos(alpha)) + R(h_v);
            Horizontal_Chain(y + 20, y + 10, y + 30, x_m, d * R(L_v), "Lv");
            Angle_Mark(x_m, y, "║v", -2, d);
        }
        Inclination(c, S, x_m);
        return;
    }
    // The chains beside the drawing.
    const Joint_View_Extents &X = joint_view_extents;
    // In mode 0 the total width includes the section views, so their strips are taken off to find
    // the elevation's edges. With widths 1200 and 200 at scale 0.5 and x1 = 0, side 0's chain
    // stands at 10 + 500 - 70 = 440.
    const double W_r = joint_view_mode == 0 ? X.total_width - X.strip_width[0] : X.total_width;
    const double W_l = joint_view_mode == 0 ? X.strip_width[1] : 0.0;
    int x = c.side_index == 0 ? c.x1 + 10 + Rv(s * W_r) - 70 : c.x1 + 10 + Rv(s * W_l) + 50;
    Vertical_Chain(x, Y0 - R(e_o), R(e_o), "hpo");
    Vertical_Chain(x, Y0 + R(h_s), R(e_u), "hpu");
    x += 30 * d;
    int y = Y0 - R(e_o);
    Vertical_Chain(x, y, R(e_1), "eo");
    y += R(e_1);
    for (int i = 1; i < n; i++) {
        std::snprintf(label, sizeof label, "p%d-%d", i, i + 1);
        Vertical_Chain(x, y, R(S.row_pitch[i - 1]), label);
        y += R(S.row_pitch[i - 1]);
    }
    // Below the member: the end plate's thickness and the haunch.
    const int x_a = X0 + d * Rv(s * t_a / 2);
    const int y_d = Y0 + R(h_s) + R(e_u);
    // The thickness is too narrow for a label on the line, so the text is placed separately.
    Horizontal_Chain(y_d + 20, y_d + 10, y_d + 30, x_a, d * R(t_p), "");
    pxText(c.side_index == 0 ? x_a - 20 : x_a + 10, y_d + 18, "tp");
    // Rounds the same two terms as the thickness chain, so Lv starts exactly at that chain's end
    // tick.
    x_m = X0 + d * (R(t_p) + Rv(s * t_a / 2));
    if (haunch_dim) {
        Horizontal_Chain(y_d + 20, y_d + 10, y_d + 30, x_m, d * R(L_v), "Lv");
        Angle_Mark(x_m, Y0 + R(h_s), "║v", -2, d);
    }
    Inclination(c, S, x_m);
}

// Handles only cleat sides, which the end labels skip. Leg 1 of the angle runs along the member,
// leg 2 stands upright at the joint axis.
void Joint_View_Draw_Cleat_Labels(Joint_View_Ctx &c)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[c.side_index];
    if (S.conn_type != JOINT_CONN_CLEATS) return;
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const Xsect_Rec &A = S.section2;
    const double l_1 = A.h, t_1 = A.t_w, l_2 = A.b_fo, t_2 = A.t_fo;
    const double h_s = c.t_joint_v2 && S.haunched ? S.section.h : S.joint_section.h;
    const int d = c.direction, X0 = c.axis_x, Y0 = c.top_y;
    pxFgc(mask_palette.black);
    int x_c = X0 + d * (R(t_2) + 40 + R(S.bolt.head_k));
    if (S.e_1_col > 0.1) {
        // Ends at the bolt in leg 2: with l_2 = 100, e_o = 40 and e_1_col = 90 it runs from 150 to
        // 60 mm above the member's top.
        Vertical_Chain(x_c, Y0 - R(l_2) + R(S.e_o) - R(S.e_1_col), R(S.e_1_col), "e'1");
        // The next chain stands further out, beside this one.
        x_c += 30 * d;
    }
    Vertical_Chain(x_c, Y0 - R(l_2), R(S.e_o), "eo");
    const int y_g = Y0 + R(h_s) + R(l_2);
    Horizontal_Chain(y_g + 20, y_g + 10, y_g + 30, X0, d * R(S.cleat_gap), "");
    pxText(X0 + d * (R(S.cleat_gap) + 5), y_g + 18, "ga");
    if (S.cleat_rows > 0) {
        // Starts at the bolt row nearest the leg's tip. With l_1 = 150, cleat_e_t = 35 and
        // cleat_p_t = 60, pt spans 55 to 115 and et 115 to 150; a single row gets et alone.
        int x = X0 + d * (R(l_1) - R(S.cleat_e_t));
        if (S.cleat_rows > 1) {
            x -= d * R(S.cleat_p_t);
            Horizontal_Chain(y_g, y_g - 10, y_g + 10, x, d * R(S.cleat_p_t), "pt");
            // Returns to the outer row, from which et is measured.
            x += d * R(S.cleat_p_t);
        }
        Horizontal_Chain(y_g, y_g - 10, y_g + 10, x, d * R(S.cleat_e_t), "et");
    }
    const int x2 = X0 + d * R(t_2), y2 = Y0 - R(l_2);
    Black_Line(x2, y2, x2 + 10 * d, y2 - 15);
    pxText(x2 + 10 * d, y2 - 17, "Schenkel 2");
    const int x1 = X0 + d * R(l_1), y1 = Y0 - R(t_1);
    Black_Line(x1, y1, x1 + 10 * d, y1 - 15);
    pxText(x1 - 40, y1 - 17, "Schenkel 1");
}
