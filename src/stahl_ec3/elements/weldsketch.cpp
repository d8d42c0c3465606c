// Weld sketches of the output document: the cross-sections of the welds at a
// joint, the two plates with their labels and thickness dimensions, and the
// scaled sketch of a welded plate connection.
//
// Joint geometry (world millimetres): plate 1 lies above the base surface y,
// plate 2 hangs below it; its axis meets the base surface at x, its first
// face at x1 = x - t2/2 and its second at x2 = x1 + t2/sin(theta), both faces
// running down in the direction (-cos theta, -sin theta). The first weld lies
// at x1 in the angle theta, the second at x2 in the angle 180° - theta.
#include "stahl_ec3/elements/weldsketch.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "material/ctools.h"
#include "mtools/mavo.h"
#include "mtools/moliplot.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/elements/weldconn.h"
#include "ui/plotpens.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;

enum { PEN_BLACK = 0, PEN_WHITE = 1, PEN_LIGHT_BLUE = 5, PEN_BLUE = 6, PEN_GREEN = 10, PEN_OLIVE = 14 };
enum { FILL_SECTION = 34, FILL_SECTION_MIRRORED = 43, FILL_PLATE = 59 };
constexpr double kDimText = 0.1; // text offset of every dimension line

// Reads the global plot window at every call, so records go to whichever window is open at that
// moment. The drawing functions below therefore ignore the FILE they are given.
FILE *plot_stream() { return plot_window.plot_doc_stream; }
void line_width(int w) { Plot_Write_Int_Record(" 4 ", w); }
void line_type_dashed() { Util_Fprintf(plot_stream(), " 38 %d %s %d\n", 2, "0.1 0.1", 0); }
void line_type_solid() { Util_Fprintf(plot_stream(), " 38 %d %s %d\n", 0, " ", 0); }

// Hands the pen back as black, so outlines drawn after a fill are black without selecting a pen
// again. The pattern is not reset; whoever fills next must set its own.
void fill(int n, const double *xs, const double *ys, int pattern, int pen)
{
    Plot_Set_Filling(pattern);
    Form_Select_Plot_Pen(pen);
    Plot_Fill_Polygon(n, xs, ys);
    Form_Select_Plot_Pen(PEN_BLACK);
}

void fill_rectangle(double x1, double y1, double x2, double y2, int pattern, int pen)
{
    const double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
    fill(4, xs, ys, pattern, pen);
}

// The number of a plate at its middle, in white on the dark blue of pen 6
// (black on it would hardly read), in black on every lighter filling.
void label(double x, double y, int number, int fill_pen)
{
    // std::to_chars writes no terminator, so the end pointer it returns is where the zero goes.
    // The range stops one short of the buffer to keep room for it.
    char text[16];
    *std::to_chars(text, text + sizeof text - 1, number).ptr = '\0';
    if (fill_pen == PEN_BLUE) Form_Select_Plot_Pen(PEN_WHITE);
    Plot_Draw_Text_Centred_Rotated(x, y, text);
    if (fill_pen == PEN_BLUE) Form_Select_Plot_Pen(PEN_BLACK);
}

// Foot of the perpendicular from p onto the line through a and b.
void perpendicular_foot(double px, double py, double ax, double ay, double bx, double by, double *fx,
                        double *fy)
{
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    // k is the position along a-b and is not clamped, so the foot may lie beyond either point.
    // When a and b coincide (distance below about 1e-9) the foot is a itself, which avoids a
    // division by zero.
    const double k = len2 > 1e-18 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0.0;
    *fx = ax + k * dx;
    *fy = ay + k * dy;
}

// Leg of a fillet weld in the opening angle phi (degrees).
double fillet_leg(double a, double phi)
{
    // The section is an isosceles triangle whose throat bisects phi, so leg = a / cos(phi/2). With
    // a = 5 and phi = 90° this gives 5 / 0.7071 = 7.07. At phi = 180° the cosine vanishes and a is
    // returned instead.
    const double c = std::cos(phi / 2.0 * kDegToRad);
    return std::fabs(c) > 1e-12 ? a / c : a;
}

// One fillet weld: first (x1, leftwards) or second (x2, rightwards).
void draw_fillet(bool second, double s, double corner_x, double y, const Weld_Rec &w, double t_p,
                 bool dimension)
{
    const double phi = second ? 180.0 - w.theta : w.theta;
    const double z = fillet_leg(w.a, phi);
    // The penetration counts only where the plates touch; with a filler plate between them the
    // root stays at the face corner.
    const double e = t_p < 0.001 && w.e > 0.0 ? w.e : 0.0;
    // Points away from the attached plate: left for the first weld, right for the second. Both
    // sides share the formulas below through this sign.
    const double sigma = second ? 1.0 : -1.0;
    const double root_x = corner_x - sigma * e; // into the attached plate
    const double leg = z - e;
    const double ph = phi * kDegToRad;
    // v is measured from the moved root, t and u from the shortened leg. This puts both visible
    // toes at the distance z - e from the face corner, one on the base surface and one on the
    // inclined plate face. With z = 7.07 and e = 1 each stands 6.07 from the corner.
    const double v = z, t = leg * std::sin(ph), u = leg * (1.0 - std::cos(ph));
    // With a penetration the throat foot is the perpendicular from the moved root.
    double d1 = 0.0, d2 = 0.0;
    const double p1x = root_x + sigma * v, p0x = root_x + sigma * (v - u), p0y = y - t;
    double fx, fy;
    // d1 and d2 are the foot's offsets from the toe P1, in the form Weld_Draw_Triangle expects.
    // Without penetration they stay 0, and it takes the middle of the outer face instead, which is
    // the foot for equal legs.
    if (e > 0.0) {
        perpendicular_foot(root_x, y, p1x, y, p0x, p0y, &fx, &fy);
        d2 = sigma * (p1x - fx);
        d1 = y - fy;
    }
    Weld_Draw_Triangle(second ? 0 : 1, WELD_FILLET, 0, s, root_x, y, v, t, u, d1, d2, 0, dimension ? 1 : 0);
    if (dimension && w.e > 0.1) {
        // The visible throat from the face corner, and the penetration depth.
        perpendicular_foot(corner_x, y, p1x, y, p0x, p0y, &fx, &fy);
        if (second)
            Plot_Draw_Dimension(fx, fy, corner_x, y, kDimText, 2);
        else
            Plot_Draw_Dimension(corner_x, y, fx, fy, kDimText, 2);
        // min and max keep this dimension running from left to right on both sides, as the moved
        // root lies right of the corner for the first weld and left of it for the second.
        Plot_Draw_Dimension(std::min(corner_x, root_x), y + s / 2.0, std::max(corner_x, root_x), y + s / 2.0,
                            kDimText, 2);
    }
}

// One butt weld groove at a T-joint.
void draw_butt_groove(bool second, double s, double corner_x, double y, double a, double L, double phi,
                      bool dimension)
{
    const double m = std::min(a, L);
    // This variable holds the tangent; cot_phi is its reciprocal. At 90° the tangent is huge and
    // cot_phi practically 0, so the groove follows an upright face.
    const double cot = std::tan(phi * kDegToRad);
    const double cot_phi = std::fabs(cot) > 1e-12 ? 1.0 / cot : 0.0;
    // The root lies m inside the plate, and u is chosen so that P0 falls on the inclined face at
    // depth a. With 90°, a = 12 and L = 10, the root is 10 inside, u = 2 and P1 stands 2 outside
    // the corner; with a = 6 P1 is the corner itself.
    const double A = second ? corner_x - m : corner_x + m;
    const double u = a - m - a * cot_phi;
    Weld_Draw_Triangle(second ? 0 : 1, WELD_BUTT, dimension ? 0 : 1, s, A, y, a, a, u, 0.0, 0.0, 0,
                       dimension ? 1 : 0);
}

} // namespace

// Builds the section from its root P2 at (A, w): P1 lies v along the base line, P0 lies t below it
// and u back from P1. mirror turns the figure to the left. s is a world length that sets dimension
// lines off by s/2; the sketch passes the millimetres of one paper centimetre, so the offset is
// half a centimetre on paper.
void Weld_Draw_Triangle(int mirror, int kind, int no_dimension, double s, double A, double w, double v,
                        double t, double u, double d1, double d2, int rotate, int dimension)
{
    if (kind != WELD_FILLET && kind != WELD_BUTT) return;
    if (kind == WELD_FILLET) rotate = 0;
    const double sigma = mirror ? -1.0 : 1.0;
    double xs[3] = {A + sigma * (v - u), A + sigma * v, A}; // P0, P1, P2
    double ys[3] = {w - t, w, w};
    // Quarter turn anticlockwise about the root, for plates in line: an offset (dx, dy) becomes
    // (-dy, dx). P1 then lies above the root, or below it when mirrored, and P0 to the right in
    // both cases.
    if (rotate) {
        for (int i = 0; i < 3; i++) {
            const double px = xs[i], py = ys[i];
            xs[i] = A - (py - w);
            ys[i] = w + (px - A);
        }
    }
    fill(3, xs, ys, mirror ? FILL_SECTION : FILL_SECTION_MIRRORED, PEN_GREEN);
    Plot_Draw_Polyline(3, xs, ys);
    // The filled section and its outline are already drawn here, so switching dimensions off never
    // hides the weld.
    if (!dimension) return;
    if (rotate) {
        if (no_dimension) return;
        const double x = A - s / 2.0;
        if (mirror)
            Plot_Draw_Dimension(x, w - v, x, w, kDimText, 2);
        else
            Plot_Draw_Dimension(x, w, x, w + v, kDimText, -2);
    } else if (kind == WELD_BUTT) {
        if (no_dimension) return;
        const double y = w + s / 2.0;
        if (mirror)
            Plot_Draw_Dimension(xs[2], y, xs[1], y, kDimText, 2);
        else
            Plot_Draw_Dimension(xs[1], y, xs[2], y, kDimText, 2);
    } else {
        double fx, fy;
        // Both offsets must be given, otherwise the throat is drawn to the middle of the outer
        // face P0-P1.
        if (d1 >= 0.001 && d2 >= 0.001) {
            fx = xs[1] + sigma * (-d2);
            fy = ys[1] - d1;
        } else {
            fx = (xs[0] + xs[1]) / 2.0;
            fy = (ys[0] + ys[1]) / 2.0;
        }
        if (mirror)
            Plot_Draw_Dimension(A, w, fx, fy, kDimText, 2);
        else
            Plot_Draw_Dimension(fx, fy, A, w, kDimText, 2);
    }
}

void Weld_Draw_Welds(FILE *, double s, double x, double y, const Weld_Rec *weld, int side, double t_p,
                     double t2)
{
    if (!weld) return;
    const Weld_Rec &w = *weld;
    line_width(2);
    // side 0 draws both welds, 1 the first alone and 2 the second alone.
    const bool first = side == 0 || side == 1, second = side == 0 || side == 2;
    if (w.theta < 0.001) {
        if (w.type != WELD_BUTT) return;
        // Plates in line: the joint line is vertical at x, the plate from y to y + t2.
        const double L = side == 0 ? t2 / 2.0 : t2;
        const double a = w.full_penetration ? L : w.a;
        const double m = std::min(a, L);
        const bool dim = !w.full_penetration;
        if (first)
            Weld_Draw_Triangle(1, WELD_BUTT, dim ? 0 : 1, s, x, y + m, a, a, a - m, 0.0, 0.0, 1, dim ? 1 : 0);
        if (second)
            Weld_Draw_Triangle(0, WELD_BUTT, dim ? 0 : 1, s, x, y + t2 - m, a, a, a - m, 0.0, 0.0, 1,
                               dim ? 1 : 0);
        return;
    }
    const double sin_t = std::sin(w.theta * kDegToRad);
    const double x1 = x - t2 / 2.0;
    // An inclined plate cuts the base surface over t2 / sin(theta): 10 mm at 30° take up 20 mm.
    // Weld_Draw_Joint derives x1 and x2 the same way; the two must stay in step or the welds leave
    // the plate faces.
    const double x2 = x1 + (std::fabs(sin_t) > 1e-12 ? t2 / sin_t : t2);
    // At a right angle both welds have the same section, so the second goes without a dimension of
    // its own.
    const bool oblique = std::fabs(w.theta - 90.0) > 0.1;
    if (w.type == WELD_FILLET) {
        if (first) draw_fillet(false, s, x1, y, w, t_p, true);
        if (second) draw_fillet(true, s, x2, y, w, t_p, oblique);
    } else if (w.type == WELD_BUTT) {
        const double c = std::fabs(sin_t) > 1e-12 ? t2 / sin_t : t2;
        double L, a;
        if (w.full_penetration) {
            L = side == 0 ? c / 2.0 : c;
            a = L;
        } else {
            // With partial penetration on both sides each root stops at least 1.5 mm before the
            // middle of the cut, leaving 3 mm or more between them. For c = 20 L is 8.5, and a =
            // 10 is drawn with its root 8.5 inside.
            L = side == 0 ? c / 2.0 - 1.5 : c;
            a = w.a;
        }
        const bool dim = !w.full_penetration;
        if (first) draw_butt_groove(false, s, x1, y, a, L, w.theta, dim);
        if (second) draw_butt_groove(true, s, x2, y, a, L, 180.0 - w.theta, dim && oblique);
    }
    line_width(1);
}

void Weld_Draw_Joint(FILE *, double s, double x, double y, const Weld_Rec *weld, int side, double t_p,
                     double t1, double t2, int label1, int label2, double x_left, double y_lower,
                     double x_right, double)
{
    (void)s;
    if (!weld) return;
    const Weld_Rec &w = *weld;
    line_width(2);
    if (w.theta < 0.1) {
        if (w.type != WELD_BUTT) return;
        // Weld_Conn_Draw_Sketch takes the same 1.5 times the thicker plate as x and twice that as
        // the window width, so the two plates fill the width exactly.
        const double len = 1.5 * std::max(t1, t2);
        fill_rectangle(x - len, y, x, y + t1, FILL_PLATE, PEN_BLUE);
        Plot_Draw_Line(x - len, y + t1, x, y + t1);
        Plot_Draw_Line(x - len, y, x, y);
        Plot_Draw_Line(x, y, x, y + t1);
        // Both plates stand on the line y, so unequal thicknesses show as a step at the top.
        fill_rectangle(x, y, x + len, y + t2, FILL_PLATE, PEN_BLUE);
        Plot_Draw_Line(x, y + t2, x + len, y + t2);
        Plot_Draw_Line(x, y, x + len, y);
        Plot_Draw_Line(x, y, x, y + t2);
        label(x - len / 2.0, y + t1 / 2.0, label1, PEN_BLUE);
        label(x + len / 2.0, y + t2 / 2.0, label2, PEN_BLUE);
        // The left frame of the component's sketch lies on the face of plate
        // 1: the dimension of its thickness is drawn there in white, as its
        // number is, and in black where it stands beside the plate.
        const bool on_plate = x_left > x - len && x_left < x;
        if (on_plate) Form_Select_Plot_Pen(PEN_WHITE);
        Plot_Draw_Dimension(x_left, y, x_left, y + t1, kDimText, 2);
        if (on_plate) Form_Select_Plot_Pen(PEN_BLACK);
        Plot_Draw_Dimension(x_right, y, x_right, y + t2, kDimText, 2);
        return;
    }
    const double th = w.theta * kDegToRad;
    const double sin_t = std::sin(th), cos_t = std::cos(th);
    const double phi = side == 2 ? 180.0 - w.theta : w.theta;
    const double z = w.type == WELD_FILLET ? fillet_leg(w.a, phi) : w.a;
    // z * sin(phi) is how far down the weld reaches. With a = 5 at 90° that is 7.07, so a 10 mm
    // filler counts as wide: it is drawn 2a = 10 wider on each side, and L grows by the same
    // amount.
    const bool wide_filler = t_p > z * std::sin(phi * kDegToRad);
    const double L = std::max(1.2 * z, 1.5 * t1) + (wide_filler ? 2.0 * w.a : 0.0);
    const double x1 = x - t2 / 2.0;
    const double x2 = x1 + (std::fabs(sin_t) > 1e-12 ? t2 / sin_t : t2);

    // Plate 1 above the base surface.
    fill_rectangle(x1 - L, y, x1 + t2 + L, y + t1, FILL_PLATE, PEN_BLUE);
    // Only the two faces get a line; the ends stay open because the plate is drawn as cut off
    // there. The lower end of plate 2 is left open in the same way.
    Plot_Draw_Line(x1 - L, y + t1, x1 + t2 + L, y + t1);
    Plot_Draw_Line(x1 - L, y, x1 + t2 + L, y);
    label(x1 + t2 / 2.0, y + t1 / 2.0, label1, PEN_BLUE);
    Plot_Draw_Dimension(x_right, y, x_right, y + t1, kDimText, 2);

    // Plate 2 from the filler down by L, its faces inclined at theta.
    const double cot = std::fabs(sin_t) > 1e-12 ? cos_t / sin_t : 0.0;
    // Going down by d moves a face d * cot(theta) to the left, so the faces continue the lines on
    // which the weld toes lie, even below a filler.
    const double y_top = y - t_p, y_bot = y_top - L;
    const double face1_top = x1 - t_p * cot, face1_bot = x1 - (t_p + L) * cot;
    const double face2_top = x2 - t_p * cot, face2_bot = x2 - (t_p + L) * cot;
    {
        const double xs[4] = {face1_top, face2_top, face2_bot, face1_bot};
        const double ys[4] = {y_top, y_top, y_bot, y_bot};
        fill(4, xs, ys, FILL_PLATE, PEN_LIGHT_BLUE);
        Plot_Draw_Line(face1_top, y_top, face2_top, y_top);
        Plot_Draw_Line(face1_top, y_top, face1_bot, y_bot);
        Plot_Draw_Line(face2_top, y_top, face2_bot, y_bot);
        // The mean of two opposite corners is the centre of the parallelogram, whatever the angle.
        label((face1_top + face2_bot) / 2.0, (y_top + y_bot) / 2.0, label2, PEN_LIGHT_BLUE);
    }
    if (std::fabs(th - kPi / 2.0) < 0.001) {
        Plot_Draw_Dimension(x1, y_lower, x2, y_lower, kDimText, 2);
    } else {
        // The inclined plate is measured square to its faces, starting three quarters of the way
        // down the first one. At 60° and t2 = 10 the line runs by (8.66, -5), which has the length
        // 10 and ends on the second face.
        const double px = face1_top + 0.75 * (face1_bot - face1_top);
        const double py = y_top - 0.75 * L;
        Plot_Draw_Dimension(px, py, px + t2 * sin_t, py - t2 * cos_t, kDimText, 2);
    }

    // Filler plate between the plate faces.
    if (t_p > 0.001) {
        const double widen = wide_filler ? 2.0 * w.a : 0.0;
        const double xa = x1 - widen, xb = x2 + widen;
        const double xs[4] = {xa, xb, xb, xa}, ys[4] = {y - t_p, y - t_p, y, y};
        fill(4, xs, ys, FILL_PLATE, PEN_OLIVE);
        Plot_Draw_Polyline(4, xs, ys);
        Plot_Draw_Dimension(x_right, y - t_p, x_right, y, kDimText, -2);
    }
    line_width(1);
}

void Weld_Conn_Draw_Sketch(Weld_Conn_Rec *rec, FILE *out, double S)
{
    if (!rec) return;
    // Comes before any plotting, so a connection with a non-zero result leaves no begun window in
    // the document.
    if (Weld_Conn_Check(rec, nullptr, 0, 0)) return;
    const Weld_Rec &w = rec->weld;
    const double t1 = rec->plate1.t, t2 = rec->plate2.t;
    // A filler is drawn for fillet welds alone; for every other type t_p = 0 switches off its
    // plate, its dimension and the widening.
    const double t_p = rec->filler && w.type == WELD_FILLET ? rec->t_p : 0.0;
    const bool hole = w.type == WELD_SLOT || w.type == WELD_PLUG;
    const bool in_line = w.type == WELD_BUTT && w.theta < 0.1;

    double W, H, E = 0.0;
    if (hole) {
        // Room for the weld length plus 1.5 d on each side. With d = 20 and l = 50, W = 110 and H
        // = 40: plate 2 covers 0 to 90, plate 1 covers 20 to 110, and the weld runs from 30 to 80
        // within the lap.
        W = 2.0 * w.d + w.d + w.l;
        H = 2.0 * w.d;
    } else if (in_line) {
        W = 3.0 * std::max(t1, t2);
        H = std::max(t1, t2);
    } else {
        double z;
        if (w.type == WELD_FILLET)
            z = fillet_leg(w.a, w.theta);
        else
            z = w.full_penetration ? t2 : w.a;
        const double extra = t_p > z * std::sin(w.theta * kDegToRad) ? 2.0 * w.a : 0.0;
        // E is the overhang beside plate 2 and also its drawn length, and must follow the rule for
        // L in Weld_Draw_Joint. With t1 = 10, t2 = 8, a = 5 at 90° and no filler, E = max(8.49,
        // 15) = 15, W = 38 and H = 25, so plate 1 spans 0 to 38.
        E = extra + std::max(1.2 * z, 1.5 * t1);
        W = 2.0 * E + t2;
        H = E + t1 + t_p;
    }

    Form_Init_Plot_Pens();
    // f is paper centimetres per world millimetre: a scale of 1:5 gives 0.1 / 5 = 0.02, hence unit
    // = 50. Without a given S the scale is chosen from the size of the drawing.
    const double f = S > 0.001 ? 0.1 / S : Geom2d_Choose_Scale(W, H, 14.0, 20.6, 1);
    // Written as a negation so that NaN is caught too; f is divided by next, and no window has
    // been opened yet.
    if (!(f > 0.0) || !std::isfinite(f)) return;
    const double unit = 1.0 / f; // world millimetres per centimetre of paper
    // The margins are one paper centimetre left, below and right, and 0.4 above. The dimension
    // lines set 0.6 and 0.2 * unit outside the drawing rely on them.
    Plot_Begin_Window(out, -unit, -unit, W + unit, H + 0.4 * unit, f, f, 0.0);
    Plot_Set_Extended_Mode(1);
    Plot_Begin_Element();
    Util_Fprintf(plot_stream(), " 8 %d\n", 6);
    Util_Fprintf(plot_stream(), " 7 %d\n", 9);
    line_width(1);
    line_type_solid();
    Plot_Set_Dimension_End_Flags(8);
    // The scale is printed only when the caller fixed it.
    if (S > 0.001) {
        Form_Select_Plot_Pen(PEN_GREEN);
        Plot_Print_Scale_Label(-unit, -unit, 0, 3, "Maßstab ", S);
        Form_Select_Plot_Pen(PEN_BLACK);
    }

    if (!hole) {
        if (in_line) {
            // The thicker plate lies on the left and keeps its own number.
            const bool swap = t2 > t1;
            const double ta = swap ? t2 : t1, tb = swap ? t1 : t2;
            const double x = 1.5 * std::max(t1, t2);
            Weld_Draw_Joint(out, unit, x, 0.0, &w, rec->side, t_p, ta, tb, swap ? 2 : 1, swap ? 1 : 2,
                            -0.6 * unit, -0.6 * unit, W + 0.6 * unit, 0.0);
            Weld_Draw_Welds(out, unit, x, 0.0, &w, rec->side, t_p, tb);
        } else {
            const double x = W / 2.0, y = E + t_p;
            // The joint goes first, since its plate fillings would otherwise cover the weld
            // sections.
            Weld_Draw_Joint(out, unit, x, y, &w, rec->side, t_p, t1, t2, 1, 2, -0.6 * unit, -0.6 * unit,
                            W + 0.6 * unit, 0.0);
            Weld_Draw_Welds(out, unit, x, y, &w, rec->side, t_p, t2);
        }
    } else {
        // Plan view: plate 2 below, plate 1 over it, the weld in the slot or hole.
        const double d = w.d, l = std::max(w.l, w.d);
        line_width(2);
        // Plate 2 is filled before plate 1, which then covers it in the lap. Its number therefore
        // stands at d/2, in the strip from 0 to d that stays visible.
        fill_rectangle(0.0, 0.0, W - d, H, FILL_PLATE, PEN_LIGHT_BLUE);
        Plot_Draw_Line(0.0, H, W - d, H);
        Plot_Draw_Line(0.0, 0.0, W - d, 0.0);
        Plot_Draw_Line(W - d, 0.0, W - d, H);
        line_type_dashed();
        Plot_Draw_Line(0.0, 0.0, 0.0, H);
        line_type_solid();
        label(d / 2.0, H / 2.0, 2, PEN_LIGHT_BLUE);

        fill_rectangle(d, 0.0, W, H, FILL_PLATE, PEN_BLUE);
        Plot_Draw_Line(d, H, W, H);
        Plot_Draw_Line(d, 0.0, W, 0.0);
        Plot_Draw_Line(d, 0.0, d, H);
        line_type_dashed();
        Plot_Draw_Line(W, 0.0, W, H);
        line_type_solid();
        label(W - 0.75 * d, H / 2.0, 1, PEN_BLUE);

        const double cx = 1.5 * d + l / 2.0, cy = H / 2.0;
        // Draws a rounded slot about (cx, cy): a box between two half circles whose centres lie
        // half to either side. When length equals width the box and the straight edges drop out.
        // Filling precedes the outline, which needs the pen back at black.
        auto slot = [&](double width, double length, int pattern, int pen) {
            const double half = (length - width) / 2.0;
            const double xl = cx - half, xr = cx + half;
            Plot_Set_Filling(pattern);
            Form_Select_Plot_Pen(pen);
            if (half > 1e-9) Plot_Draw_Box(xl, cy - width / 2.0, xr, cy + width / 2.0);
            Plot_Fill_Sector(xl, cy, width, 90.0, 180.0);
            Plot_Fill_Sector(xr, cy, width, 270.0, 180.0);
            Form_Select_Plot_Pen(PEN_BLACK);
            if (half > 1e-9) {
                Plot_Draw_Line(xl, cy + width / 2.0, xr, cy + width / 2.0);
                Plot_Draw_Line(xl, cy - width / 2.0, xr, cy - width / 2.0);
            }
            Plot_Draw_Arc(xl, cy, width, 90.0, 180.0);
            Plot_Draw_Arc(xr, cy, width, 270.0, 180.0);
        };
        slot(d, l, FILL_SECTION, PEN_GREEN);
        if (w.type == WELD_SLOT) {
            // The fillet runs around the inside of the slot with a leg of sqrt(2) * a on each
            // side. For d = 20 and a = 5 an opening of 20 - 14.14 = 5.86 remains, showing plate 2.
            // Its length shrinks by the same amount, so the end circles keep their centres.
            // Without an opening the slot stays filled with weld.
            const double opening = d - 2.0 * std::sqrt(2.0) * w.a;
            if (opening > 0.001) slot(opening, l - d + opening, FILL_PLATE, PEN_LIGHT_BLUE);
        }
        Plot_Draw_Dimension(-0.6 * unit, cy - d / 2.0, -0.6 * unit, cy + d / 2.0, kDimText, 2);
        char text[48];
        std::snprintf(text, sizeof text, "a = %.1lf mm", w.a);
        Plot_Draw_Text_Centred(cx, cy, text);
        Plot_Draw_Dimension(cx - l / 2.0, H + 0.2 * unit, cx + l / 2.0, H + 0.2 * unit, kDimText, 2);
        line_width(1);
    }
    Plot_End_Element();
    Util_Fprintf(plot_stream(), " -1\n");
    OLI_setYPositionCM(out, 1, -0.5);
}
