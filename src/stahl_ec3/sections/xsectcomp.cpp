// Completion and validation of a member cross section.
#include "stahl_ec3/sections/xsectcomp.h"

#include <cmath>
#include <cstring>
#include <string>

#include "output/datafld.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/sections/xsectvals.h"

namespace {

// Lengths below this (mm) count as missing. The same number also serves as slack in width
// comparisons and as the least area or first moment that may be used in a centroid division.
constexpr double EPS = 0.001;
// Area of a fillet spandrel of radius 1 (1 - π/4) and the distance of its
// centroid from both edges of its corner.
constexpr double SPANDREL_AREA = 0.214601836603;
// Per unit of radius, so a fillet of radius 10 has its centroid 2.23 mm from both edges.
constexpr double SPANDREL_OFFSET = 0.22337;
// 2 - π/2 per fillet of the perimeter, and its multiples.
constexpr double FILLET_U1 = 0.42920367320510344;
// A fillet replaces two straight edges of length r by a quarter arc. For r = 10 that is 15.71 mm
// instead of 20 mm, so the perimeter shrinks by 4.29 mm.
constexpr double FILLET_U2 = 0.8584073464102069;
constexpr double FILLET_U4 = 1.7168146928204138;

// The switches below ask this only in their default branch, so a type with its own case never
// reaches the I-section formulas there.
bool is_i_like(int type) { return Xsect_Is_In_Class(4, type); }

// Area, first and second moments of the parts model about the top-left
// corner, with x to the right and z down.
struct Moments {
    // Ixx is the integral of x² and Izz that of z², not moments about the axes of those names. Izz
    // therefore leads to I_y and Ixx to I_z. All sums stay about the corner until the Xsect_Calc_I
    // functions shift them.
    double A = 0, Sx = 0, Sz = 0, Ixx = 0, Izz = 0, Ixz = 0;
};

// Adds a rectangle by its top-left corner; a sign of -1 cuts a hole. Each second moment is the
// area times its squared distance plus the rectangle's own moment. A 10 x 100 strip gives Izz =
// 1000 * 50² + 10 * 100³ / 12 = 3333333. Ixz needs no own term because the sides are parallel to
// the axes.
void add_rect(Moments &m, double x0, double z0, double w, double t, double sign = 1.0)
{
    double a = sign * w * t, xc = x0 + w / 2.0, zc = z0 + t / 2.0;
    m.A += a;
    m.Sx += a * xc;
    m.Sz += a * zc;
    m.Ixx += a * xc * xc + sign * t * w * w * w / 12.0;
    m.Izz += a * zc * zc + sign * w * t * t * t / 12.0;
    m.Ixz += a * xc * zc;
}

// A spandrel of radius rho as a point area at (x, z); a negative sign removes it.
void add_spandrel(Moments &m, double x, double z, double rho, double sign)
{
    // The spandrel's own second moments are neglected; only its area at its centroid counts.
    // Radius 10 gives 21.46 mm².
    double a = sign * SPANDREL_AREA * rho * rho;
    m.A += a;
    m.Sx += a * x;
    m.Sz += a * z;
    m.Ixx += a * x * x;
    m.Izz += a * z * z;
    m.Ixz += a * x * z;
}

// A closed polygon, exact by Green's theorem whichever its orientation.
void add_polygon(Moments &m, const double *x, const double *z, int n, double sign = 1.0)
{
    // The polygon is summed on its own first, because its orientation is known only from the sign
    // of its finished area.
    Moments p;
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        double c = x[i] * z[j] - x[j] * z[i];
        p.A += c / 2.0;
        p.Sx += (x[i] + x[j]) * c / 6.0;
        p.Sz += (z[i] + z[j]) * c / 6.0;
        p.Ixx += (x[i] * x[i] + x[i] * x[j] + x[j] * x[j]) * c / 12.0;
        p.Izz += (z[i] * z[i] + z[i] * z[j] + z[j] * z[j]) * c / 12.0;
        p.Ixz += (x[i] * z[j] + 2.0 * x[i] * z[i] + 2.0 * x[j] * z[j] + x[j] * z[i]) * c / 24.0;
    }
    // A reversed corner order turns the sign of all six sums alike, so one factor corrects them.
    // The caller's sign then decides between adding and cutting out, which is why mirrored webs
    // can be passed without reordering their corners.
    double s = (p.A < 0 ? -1.0 : 1.0) * sign;
    m.A += s * p.A;
    m.Sx += s * p.Sx;
    m.Sz += s * p.Sz;
    m.Ixx += s * p.Ixx;
    m.Izz += s * p.Izz;
    m.Ixz += s * p.Ixz;
}

// A symmetric trapezoid about the vertical axis at xc: width top at z0,
// width bottom at z0 + d.
void add_trapezoid(Moments &m, double xc, double z0, double d, double top, double bottom, double sign)
{
    // The corners must follow the outline in sequence; swapping the last two would make the edges
    // cross and falsify the area.
    double x[4] = {xc - top / 2.0, xc + top / 2.0, xc + bottom / 2.0, xc - bottom / 2.0};
    double z[4] = {z0, z0, z0 + d, z0 + d};
    add_polygon(m, x, z, 4, sign);
}

// A part with its own central second moment I about both axes (circle, ring).
void add_round(Moments &m, double xc, double zc, double a, double I)
{
    m.A += a;
    m.Sx += a * xc;
    m.Sz += a * zc;
    m.Ixx += a * xc * xc + I;
    m.Izz += a * zc * zc + I;
    m.Ixz += a * xc * zc;
}

// Angle of the webs from the vertical, positive when the bottom is wider. Widths 200 and 400 at a
// height of 200 give atan(100 / 200) = 26.6°. Nearly equal widths give exactly 0.
double trapez_theta(const Xsect_Rec *s)
{
    return std::fabs(s->b_fu - s->b_fo) > EPS ? std::atan2((s->b_fu - s->b_fo) / 2.0, s->h) : 0.0;
}

// The parts model of the section. axis_x receives the common vertical axis of
// the centred types, NaN for the unsymmetric ones (whose axis is -y_s).
bool build_parts(const Xsect_Rec *s, Moments &m, double &axis_x)
{
    double top, bottom, second;
    Xsect_Get_Corner_Sizes(s, &top, &bottom, &second);
    if (!s->rolled) top = bottom = second = 0.0; // welds never add area
    const double k = SPANDREL_OFFSET;
    // Set before the switch so that the angle and the channels, which leave it untouched, hand
    // back NaN. Xsect_Calc_I_z tests for that and takes -y_s instead.
    axis_x = NAN;
    const double h = s->h, tw = s->t_w, bo = s->b_fo, to = s->t_fo, bu = s->b_fu, tu = s->t_fu;
    switch (s->type) {
    case XSECT_FLAT:
        add_rect(m, 0, 0, tw, h);
        axis_x = tw / 2.0;
        return true;
    case XSECT_ROUND:
        add_round(m, h / 2.0, h / 2.0, M_PI * h * h / 4.0, M_PI * h * h * h * h / 64.0);
        axis_x = h / 2.0;
        return true;
    case XSECT_TUBE: {
        double R = h / 2.0, Ri = h / 2.0 - tw;
        // The area π * t * (h - t) equals π * (R² - Ri²): for h = 100 and t = 5 both are 475π =
        // 1492 mm².
        add_round(m, R, R, M_PI * tw * (h - tw), M_PI / 4.0 * (R * R * R * R - Ri * Ri * Ri * Ri));
        axis_x = R;
        return true;
    }
    case XSECT_ANGLE:
        // The upright leg stops at the top of the horizontal one, so the shared corner is counted
        // once. The root fillet adds material, while the two toe roundings take it away.
        add_rect(m, 0, 0, tw, h - to);
        add_rect(m, 0, h - to, bo, to);
        add_spandrel(m, tw + k * top, h - to - k * top, top, 1.0);
        add_spandrel(m, tw - k * second, k * second, second, -1.0);
        add_spandrel(m, bo - k * second, h - to + k * second, second, -1.0);
        return true;
    case XSECT_C:
    case XSECT_U:
        // The web stands at the left and both flanges use b_fo and t_fo, since normalise clears
        // the bottom flange fields for these types.
        add_rect(m, 0, to, tw, h - 2.0 * to);
        add_rect(m, 0, 0, bo, to);
        add_rect(m, 0, h - to, bo, to);
        add_spandrel(m, tw + k * top, to + k * top, top, 1.0);
        add_spandrel(m, tw + k * top, h - to - k * top, top, 1.0);
        add_spandrel(m, bo - k * second, to - k * second, second, -1.0);
        add_spandrel(m, bo - k * second, h - to + k * second, second, -1.0);
        return true;
    case XSECT_RHS:
        add_rect(m, 0, 0, bo, h);
        // The hollow is cut out of the full outer rectangle. In the corners the signs are the
        // reverse of an open section's: the outer rounding removes area and the inner rounding
        // leaves some standing in the hole.
        add_rect(m, tw, to, bo - 2.0 * tw, h - 2.0 * to, -1.0);
        for (int corner = 0; corner < 4; ++corner) {
            // Bit 0 of corner selects the right side and bit 1 the lower side. sx and sz point
            // from the corner towards the middle, so one formula places the spandrels in all four
            // corners.
            double sx = corner & 1 ? -1.0 : 1.0, sz = corner & 2 ? -1.0 : 1.0;
            double xo = corner & 1 ? bo : 0.0, zo = corner & 2 ? h : 0.0;
            double xi = corner & 1 ? bo - tw : tw, zi = corner & 2 ? h - to : to;
            add_spandrel(m, xo + sx * k * top, zo + sz * k * top, top, -1.0);
            add_spandrel(m, xi + sx * k * second, zi + sz * k * second, second, 1.0);
        }
        axis_x = bo / 2.0;
        return true;
    case XSECT_T:
    case XSECT_HALF_I: {
        double c = bo / 2.0;
        add_rect(m, 0, 0, bo, to);
        add_rect(m, c - tw / 2.0, to, tw, h - to);
        add_spandrel(m, c - tw / 2.0 - k * top, to + k * top, top, 1.0);
        add_spandrel(m, c + tw / 2.0 + k * top, to + k * top, top, 1.0);
        add_spandrel(m, k * second, to - k * second, second, -1.0);
        add_spandrel(m, bo - k * second, to - k * second, second, -1.0);
        axis_x = c;
        return true;
    }
    case XSECT_Z: {
        // b_fo is the overall width of the Z, and each flange reaches from its tip to the far face
        // of the web. With b_fo = 110 and t_w = 10 the web lies at 50 to 60, the top flange at 0
        // to 60 and the bottom flange at 50 to 110.
        double c = bo / 2.0, bf = (bo + tw) / 2.0;
        add_rect(m, c - tw / 2.0, to, tw, h - 2.0 * to);
        add_rect(m, 0, 0, bf, to);
        add_rect(m, c - tw / 2.0, h - to, bf, to);
        add_spandrel(m, c - tw / 2.0 - k * top, to + k * top, top, 1.0);
        add_spandrel(m, c + tw / 2.0 + k * bottom, h - to - k * bottom, bottom, 1.0);
        add_spandrel(m, k * second, to - k * second, second, -1.0);
        add_spandrel(m, bo - k * second, h - to + k * second, second, -1.0);
        axis_x = c;
        return true;
    }
    case XSECT_BOX: {
        // b_fo and b_fu are the widths over the outer web faces; the plates project beyond them by
        // b_ueo and b_ueu on each side. Both plates are centred on the wider one, so x starts at
        // 0.
        double wo = bo + 2.0 * s->b_ueo, wu = bu + 2.0 * s->b_ueu, c = std::fmax(wo, wu) / 2.0;
        add_rect(m, c - wo / 2.0, 0, wo, to);
        add_rect(m, c - wu / 2.0, h - tu, wu, tu);
        // Each web runs from the outer face of the top flange's web position
        // to that of the bottom flange, tw wide horizontally.
        for (double side : {-1.0, 1.0}) {
            double xo = c + side * bo / 2.0, xu = c + side * bu / 2.0;
            double x[4] = {xo, xo - side * tw, xu - side * tw, xu};
            double z[4] = {to, to, h - tu, h - tu};
            add_polygon(m, x, z, 4);
        }
        axis_x = c;
        return true;
    }
    case XSECT_TRAPEZ: {
        double theta = trapez_theta(s), c = bu / 2.0;
        // An inclined plate of thickness t_w measures t_w / cos(theta) horizontally, and the
        // widths below are horizontal.
        double web = tw / std::cos(theta);
        if (bo >= EPS && h >= EPS && bo <= bu + EPS) add_trapezoid(m, c, 0, h, bo, bu, 1.0);
        // ci is the hollow's width at the underside of the top plate, bi at the bottom edge. With
        // b_fo = 200, b_fu = 400, h = 200, t_fo = 20 and t_w = 10, each web is 11.18 wide, so ci =
        // 200 + 20 - 22.36 = 197.64 and bi = 377.64. The hollow runs down to h, which leaves the
        // section open at the bottom.
        double ci = bo + 2.0 * to * std::tan(theta) - 2.0 * web, bi = bu - 2.0 * web;
        if (ci >= EPS && h - to >= EPS && ci <= bi + EPS) add_trapezoid(m, c, to, h - to, ci, bi, -1.0);
        axis_x = c;
        return true;
    }
    default:
        if (is_i_like(s->type)) {
            // Flanges of unequal width share the web's axis, so the narrower one is inset from x =
            // 0.
            double c = std::fmax(bo, bu) / 2.0;
            add_rect(m, c - bo / 2.0, 0, bo, to);
            add_rect(m, c - tw / 2.0, to, tw, h - to - tu);
            add_rect(m, c - bu / 2.0, h - tu, bu, tu);
            for (double side : {-1.0, 1.0}) {
                add_spandrel(m, c + side * (tw / 2.0 + k * top), to + k * top, top, 1.0);
                add_spandrel(m, c + side * (tw / 2.0 + k * bottom), h - tu - k * bottom, bottom, 1.0);
            }
            axis_x = c;
            return true;
        }
        // No parts model for this type. The Xsect_Calc_I functions then fall back on the stored
        // values.
        return false;
    }
}

// A section refused: its red line, which its box and its sink entry say.
void refuse(Nachweis_Outcome_List &list, const char *prefix, const char *what)
{
    Nachweis_Outcome_Rec &o =
        Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_ERROR, 0,
                             std::string(doc_message_prefix) + prefix + what + " ", NACHWEIS_MARK_RED);
    Nachweis_Outcome_Texts(o, DIAG_INPUT_ERROR, doc_message_prefix);
}

// A dimension, radius or throat that is not a finite number describes no section.
bool finite_dimensions(const Xsect_Rec *s)
{
    for (double v :
         {s->h, s->t_w, s->b_fo, s->t_fo, s->b_fu, s->t_fu, s->b_ueo, s->b_ueu, s->r, s->r2, s->a_o, s->a_u})
        if (!std::isfinite(v)) return false;
    return true;
}

// Every limit is written so that a value that is not a number fails it.
bool below(double v, double limit) { return !(v >= limit); }

// The width the top plate of a trapezoid needs for its two inclined webs.
double trapez_top_width(const Xsect_Rec *s)
{
    // Horizontal room for both webs at the underside of the top plate, less what the inclination
    // gains over the plate's thickness. Vertical webs of 10 mm need 20 mm.
    const double theta = Xsect_Get_Web_Inclination(s);
    return 2.0 * (s->t_w / std::cos(theta) - s->t_fo * std::tan(theta));
}

// Step 3: normalise the dimensions of the type. Nothing is changed when a
// value is not a finite number.
void normalise(Xsect_Rec *s)
{
    if (!finite_dimensions(s)) return;
    auto fill_flange_thicknesses = [s] {
        // A missing flange thickness is taken from the other flange. If both are missing they stay
        // so, and dimensions_valid refuses the section.
        if (s->t_fo < EPS)
            s->t_fo = s->t_fu;
        else if (s->t_fu < EPS)
            s->t_fu = s->t_fo;
    };
    auto no_thru_welds = [s] { s->thru_welded_o = s->thru_welded_u = 0; };
    switch (s->type) {
    case XSECT_T:
    case XSECT_HALF_I:
        s->b_fo = std::fmax(s->b_fo, s->t_w);
        if (s->r2 < EPS) s->r2 = 0.0;
        s->thru_welded_u = 0;
        s->b_fu = s->t_fu = 0.0;
        break;
    case XSECT_ANGLE:
    case XSECT_C:
    case XSECT_U:
    case XSECT_Z:
        no_thru_welds();
        // The cleared t_fu matters later: the shear area of a welded angle subtracts both flange
        // thicknesses from h, and only one exists.
        s->b_fu = s->t_fu = 0.0;
        break;
    case XSECT_RHS:
        s->b_fu = s->b_fo;
        // The lower wall mirrors the upper one, so that the shear area deducts both walls and the
        // symmetry flag compares equal values.
        s->t_fu = s->t_fo;
        no_thru_welds();
        s->a_u = s->a_o;
        break;
    case XSECT_TUBE:
        s->rolled = 1;
        s->a_o = s->a_u = s->r2 = 0.0;
        no_thru_welds();
        s->b_fo = s->t_fo = s->b_fu = s->t_fu = 0.0;
        break;
    case XSECT_FLAT:
        s->rolled = 1;
        s->a_o = s->a_u = s->r = s->r2 = 0.0;
        no_thru_welds();
        s->b_fo = s->t_fo = s->b_fu = s->t_fu = 0.0;
        break;
    case XSECT_ROUND:
        s->rolled = 1;
        // h is the diameter of a round bar, so a wall thickness left over from another type is
        // cleared as well.
        s->a_o = s->a_u = s->r = s->r2 = s->t_w = 0.0;
        s->b_fo = s->t_fo = s->b_fu = s->t_fu = 0.0;
        no_thru_welds();
        break;
    case XSECT_BOX:
        // The flange must at least span the two webs standing side by side.
        s->b_fo = std::fmax(s->b_fo, 2.0 * s->t_w);
        s->b_fu = std::fmax(s->b_fu, 2.0 * s->t_w);
        fill_flange_thicknesses();
        s->rolled = 0;
        no_thru_welds();
        s->a_o = s->a_u = s->r = s->r2 = 0.0;
        break;
    case XSECT_TRAPEZ:
        // The webs lean at most 1 : 2.
        if (s->b_fu - s->b_fo > s->h) s->b_fu = s->h + s->b_fo;
        // Widening the top plate changes the inclination and with it the width needed, so the two
        // are adjusted in turn until the plate fits. The bottom is widened along with it so that
        // it does not become narrower than the top. The negated test also ends the loop on NaN. If
        // 1000 rounds do not suffice, dimensions_valid decides.
        for (int i = 0; i < 1000; ++i) {
            const double w = trapez_top_width(s);
            if (!(s->b_fo < w - EPS)) break;
            s->b_fo = w;
            if (w > s->b_fu) s->b_fu = w;
        }
        s->rolled = 0;
        no_thru_welds();
        s->a_o = s->a_u = s->r = s->r2 = 0.0;
        break;
    default:
        if (is_i_like(s->type)) {
            s->b_fo = std::fmax(s->b_fo, s->t_w);
            s->b_fu = std::fmax(s->b_fu, s->t_w);
            fill_flange_thicknesses();
            s->r2 = 0.0;
        }
        break;
    }
}

// Whether the dimensions of a normalised section describe a section of its type.
bool dimensions_valid(const Xsect_Rec *s)
{
    // Expects a normalised record. Before normalise, a box with only one flange thickness given
    // would be refused although it can be completed.
    if (!finite_dimensions(s)) return false;
    switch (s->type) {
    case XSECT_T:
    case XSECT_HALF_I:
        return !(below(s->t_fo, EPS) || below(s->b_fo, EPS) || below(s->t_w, EPS) || !(s->t_fo <= s->h));
    case XSECT_ANGLE:
        // A leg must be at least as wide as the other leg is thick, or the rectangles of
        // build_parts would not form an angle.
        return !(below(s->t_fo, EPS) || below(s->b_fo, s->t_w) || below(s->t_w, EPS) || below(s->h, s->t_fo));
    case XSECT_C:
    case XSECT_U:
    case XSECT_Z:
        return !(below(s->t_fo, EPS) || below(s->b_fo, s->t_w) || below(s->t_w, EPS) ||
                 !(2.0 * s->t_fo <= s->h));
    case XSECT_RHS:
        return !(below(s->t_w, EPS) || below(s->b_fo, EPS) || below(s->t_fo, EPS) || below(s->h, EPS));
    case XSECT_TUBE:
        // A wall of exactly half the diameter is still accepted; the bore is then zero.
        return !(below(s->t_w, EPS) || !(2.0 * s->t_w <= s->h));
    case XSECT_FLAT:
        return !(below(s->t_w, EPS) || below(s->h, EPS));
    case XSECT_ROUND:
        return !below(s->h, EPS);
    case XSECT_BOX:
        // The height limit restricts the lean of the webs: each shifts by half the width
        // difference, so at most 1 : 6. Widths of 300 and 200 need a height of at least 300. A
        // plate may project on each side by no more than half its width between the outer web
        // faces.
        return !(!(s->b_ueo <= s->b_fo / 2.0) || !(s->b_ueu <= s->b_fu / 2.0) ||
                 below(s->h, 3.0 * std::fabs(s->b_fo - s->b_fu)) || below(s->t_fo, EPS) ||
                 below(s->b_fo, EPS) || below(s->t_fu, EPS) || below(s->b_fu, EPS) || below(s->t_w, EPS) ||
                 !(s->t_fo + s->t_fu <= s->h));
    case XSECT_TRAPEZ:
        // The top plate is wide enough for the two inclined webs.
        return !(s->b_fo < trapez_top_width(s) - EPS) &&
               !(below(s->b_fo, EPS) || below(s->t_fo, EPS) || below(s->b_fu, EPS) || below(s->t_w, EPS) ||
                 below(s->h, s->t_fo));
    default:
        return is_i_like(s->type) &&
               !(below(s->t_fo, EPS) || below(s->t_fu, EPS) || below(s->b_fo, EPS) || below(s->b_fu, EPS) ||
                 below(s->t_w, EPS) || !(s->t_fo + s->t_fu <= s->h));
    }
}

// Step 4: the throats of the web-to-flange welds of a welded section.
void apply_weld_minimum(Xsect_Rec *s, FILE *doc, const char *prefix)
{
    // A through weld counts as half the web thickness and is exempt from the 3 mm minimum: a 4 mm
    // web gives 2 mm. Otherwise 2 mm is raised to 3 mm, while a throat of up to 0.01 means no weld
    // and stays as it is.
    if (!s->rolled) {
        if (s->thru_welded_o) {
            s->a_o = s->t_w / 2.0;
        } else if (s->a_o > 0.01 && s->a_o < 3.0) {
            s->a_o = 3.0;
            if (doc)
                Doc_Printf(
                    doc, "%s%swirksame Nahtdicke a╬\\o╬r < %.1lf mm, wird auf a╬\\o╬r = %.1lf mm gesetzt.\n",
                    doc_message_prefix, prefix, 3.0, 3.0);
        }
        if (s->thru_welded_u) {
            s->a_u = s->t_w / 2.0;
        } else if (s->a_u > 0.01 && s->a_u < 3.0) {
            s->a_u = 3.0;
            if (doc)
                Doc_Printf(doc,
                           "%s%swirksame Nahtdicke a╬\\u╬r < %.1lf mm, wird auf a╬\\u╬r = %.1lf mm gesetzt\n",
                           doc_message_prefix, prefix, 3.0, 3.0);
        }
    }
    // These types have a single throat value. Copying it keeps the symmetry flag from failing on a
    // leftover a_u.
    if (!is_i_like(s->type) && s->type != XSECT_BOX) s->a_u = s->a_o;
}

// The name without any blank.
std::string blank_free_name(const Xsect_Rec *s)
{
    // Works on a copy so that the stored name keeps its blanks. The last byte is forced to zero,
    // so a name filling the whole field still ends inside it.
    char copy[sizeof s->name];
    std::memcpy(copy, s->name, sizeof copy);
    copy[sizeof copy - 1] = '\0';
    Util_Remove_Blanks(copy);
    return copy;
}

double perimeter(const Xsect_Rec *s, double top, double bottom, double second)
{
    double f = s->rolled ? 1.0 : 0.0;
    const double h = s->h, tw = s->t_w, bo = s->b_fo, to = s->t_fo;
    switch (s->type) {
    case XSECT_FLAT:
        return 2.0 * (h + tw);
    case XSECT_ROUND:
    case XSECT_TUBE:
        return M_PI * h;
    case XSECT_ANGLE:
        return 2.0 * h - to + 2.0 * bo - tw - f * (FILLET_U1 * top + FILLET_U2 * second);
    case XSECT_C:
    case XSECT_U:
        return 2.0 * (h - to) + 4.0 * bo - 2.0 * tw - f * FILLET_U2 * (top + second);
    case XSECT_RHS:
        return 2.0 * (h + bo) - f * FILLET_U4 * top;
    case XSECT_T:
    case XSECT_HALF_I:
        return 2.0 * (bo - tw) + h + to - f * FILLET_U2 * (top + second);
    case XSECT_Z:
        return 2.0 * (h + bo) - f * FILLET_U2 * (top + second);
    case XSECT_BOX:
        return 2.0 * (s->b_ueo + h) + bo + s->b_fu + 2.0 * s->b_ueu;
    case XSECT_TRAPEZ:
        // Taken round the full outline, with the open bottom counted as a straight line of length
        // b_fu.
        return bo + s->b_fu + 2.0 * h / std::cos(trapez_theta(s));
    default:
        if (is_i_like(s->type))
            return 2.0 * (bo + s->b_fu + h - tw) - f * (FILLET_U2 * (top + bottom) + FILLET_U4 * second);
        return 0.0;
    }
}

double clear_web_depth(const Xsect_Rec *s, double top, double bottom, double second)
{
    switch (s->type) {
    case XSECT_FLAT:
        return s->h;
    case XSECT_ANGLE:
    case XSECT_T:
    case XSECT_HALF_I:
        return s->h - s->t_fo - top;
    case XSECT_C:
    case XSECT_U:
    case XSECT_Z:
        return s->h - 2.0 * s->t_fo - 2.0 * top;
    case XSECT_RHS:
        return s->h - 2.0 * s->t_fo - 2.0 * second;
    case XSECT_TUBE:
        return s->h - 2.0 * s->t_w;
    case XSECT_TRAPEZ:
        return (s->h - s->t_fo) / std::cos(trapez_theta(s));
    default:
        if (is_i_like(s->type) || s->type == XSECT_BOX) return s->h - (s->t_fo + s->t_fu + top + bottom);
        return 0.0;
    }
}

} // namespace

// Several branches start from s->A, so the area must be up to date before the call;
// complete_geometry stores it first.
double Xsect_Calc_Shear_Area_Vz(const Xsect_Rec *s)
{
    if (!s) return 0.0;
    double top, bottom, second;
    Xsect_Get_Corner_Sizes(s, &top, &bottom, &second);
    const double h_w = s->h - s->t_fo - s->t_fu;
    switch (s->type) {
    case XSECT_FLAT:
    case XSECT_ROUND:
        return s->A;
    case XSECT_TUBE:
        return 2.0 * s->A / M_PI;
    case XSECT_TRAPEZ:
        // Only the vertical extent of the two inclined webs counts, not their length along the
        // slope.
        return 2.0 * s->t_w * (s->h - s->t_fo);
    case XSECT_C:
    case XSECT_U:
        // A welded channel has one web between its two flanges.
        return s->rolled ? s->A - 2.0 * s->b_fo * s->t_fo + (s->t_w + s->r) * s->t_fo
                         : s->t_w * (s->h - 2.0 * s->t_fo);
    case XSECT_T:
    case XSECT_HALF_I:
        return s->rolled ? s->A - s->b_fo * s->t_fo + (2.0 * s->r + s->t_w) * s->t_fo / 2.0
                         : s->t_w * (s->h - s->t_fo / 2.0);
    case XSECT_ANGLE:
        return s->rolled ? s->A * s->h / (s->b_fo + s->h) : s->t_w * h_w;
    case XSECT_RHS:
        return s->rolled ? s->A * s->h / (s->b_fo + s->h) : 2.0 * s->t_w * h_w;
    case XSECT_Z:
        // Like the channel, the Z has its one web between two flanges.
        return s->rolled
                   ? s->t_fo * (top + s->t_w / 2.0) + FILLET_U1 * top * top + s->t_w * (s->h - 2.0 * s->t_fo)
                   : s->t_w * (s->h - 2.0 * s->t_fo);
    case XSECT_BOX:
        return s->rolled ? 0.0 : 2.0 * s->t_w * h_w;
    default:
        if (is_i_like(s->type)) {
            if (!s->rolled) return s->t_w * h_w;
            // The flanges are taken off the area, then the strip beside the web and its fillets is
            // put back. With A = 7808, flanges of 200 x 15, t_w = 9 and r = 18 this is 7808 - 6000
            // + 675 = 2483. The plain web, 9 * 170 = 1530, is the lower bound.
            double a = s->A - s->b_fo * s->t_fo - s->b_fu * s->t_fu + (s->t_w / 2.0 + top) * s->t_fo +
                       (s->t_w / 2.0 + bottom) * s->t_fu;
            return std::fmax(s->t_w * h_w, a);
        }
        return 0.0;
    }
}

// Shifts the second moment from the top edge to z_s by the parallel axis theorem, so z_s must be
// set beforehand. The 10 x 100 strip gives 3333333 - 5000000 + 2500000 = 833333. Null gives 0, and
// a type without a parts model its stored I_y.
double Xsect_Calc_I_y(const Xsect_Rec *s)
{
    Moments m;
    double axis_x;
    if (!s || !build_parts(s, m, axis_x)) return s ? s->I_y : 0.0;
    return m.Izz - 2.0 * s->z_s * m.Sz + s->z_s * s->z_s * m.A;
}

double Xsect_Calc_I_z(const Xsect_Rec *s)
{
    Moments m;
    double axis_x;
    if (!s || !build_parts(s, m, axis_x)) return s ? s->I_z : 0.0;
    // Centred types use the axis of the parts model, so their result does not depend on the stored
    // y_s. The others need y_s set first; the sign turns because y runs against x.
    double a = std::isnan(axis_x) ? -s->y_s : axis_x;
    return m.Ixx - 2.0 * a * m.Sx + a * a * m.A;
}

namespace {

// A section the completion leaves alone.
bool left_alone(const Xsect_Rec *s)
{
    // Imported sections keep the values they came with, and the default type has no dimensions to
    // complete. Callers treat both as accepted.
    return !s || s->source == XSECT_SOURCE_IMPORTED || s->type == XSECT_DEFAULT;
}

// Completes everything but the material: the library name, the dimensions of
// the type, the weld throats (a throat raised to its minimum is noted in doc,
// may be null) and the derived values. False when the record cannot be
// completed (a library profile without a name, dimensions that describe no
// section): it then keeps the normalisations made so far and its derived
// values are not recomputed.
bool complete_geometry(Xsect_Rec *s, FILE *doc, const char *prefix)
{
    // The name is checked before any dimension is touched: fewer than three characters without
    // blanks cannot name a profile.
    if (s->source == XSECT_SOURCE_LIBRARY) {
        Xsect_Normalize_HE_Name(s->name);
        if (blank_free_name(s).size() < 3) return false;
    }
    // The order matters: normalise can mend a record that the check would refuse, and the weld
    // throats are raised only for a section that passed.
    normalise(s);
    if (!dimensions_valid(s)) return false;
    apply_weld_minimum(s, doc, prefix);
    if (s->type == XSECT_RHS || s->type == XSECT_TUBE) {
        if (s->source == XSECT_SOURCE_LIBRARY) {
            // The library marks cold-formed hollow sections by a final 'k'.
            std::string n = blank_free_name(s);
            s->hot_formed = !n.empty() && n.back() == 'k' ? 0 : 1;
        }
    } else {
        s->hot_formed = 0;
    }
    double top, bottom, second;
    // Read only now, because normalise and apply_weld_minimum may have changed the radii and
    // throats.
    Xsect_Get_Corner_Sizes(s, &top, &bottom, &second);
    s->d_w = clear_web_depth(s, top, bottom, second);
    s->c_fo = Xsect_Get_Clear_Flange_Width(s, 1);
    s->c_fu = Xsect_Get_Clear_Flange_Width(s, 0);

    // The engine's values; the closed forms below replace its area, centroid
    // and second moments. A failure leaves the engine's values cleared (0).
    (void)Xsect_Update_Section_Values(s, nullptr, nullptr, 0, 0, nullptr);

    Moments m;
    double axis_x;
    build_parts(s, m, axis_x);
    // The area comes first, since the shear areas below are computed from it.
    s->A = m.A;
    s->U = perimeter(s, top, bottom, second);
    s->A_vz = Xsect_Calc_Shear_Area_Vz(s);
    switch (s->type) {
    case XSECT_FLAT:
    case XSECT_ROUND:
        s->A_vy = s->A;
        break;
    case XSECT_TUBE:
        s->A_vy = 2.0 * s->A / M_PI;
        break;
    case XSECT_Z:
        s->A_vy = (s->b_fo + s->t_w) * s->t_fo - FILLET_U1 * second * second;
        break;
    default:
        // For the remaining types, whatever does not carry shear in z is assigned to y, so A_vz
        // must already be final.
        s->A_vy = is_i_like(s->type) ? s->b_fo * s->t_fo + s->b_fu * s->t_fu : s->A - s->A_vz;
        break;
    }
    // Guards the centroid divisions below. Without a usable area the value already in the record
    // stays.
    bool moments_usable = m.A > EPS;
    // By symmetry these centroids lie at mid-height and need no division. A flat bar is left out
    // and keeps the z_s it already has.
    if (s->type == XSECT_ROUND || s->type == XSECT_TUBE || s->type == XSECT_Z)
        s->z_s = s->h / 2.0;
    else if (s->type != XSECT_FLAT && moments_usable && m.Sz > EPS)
        s->z_s = m.Sz / m.A;
    switch (s->type) {
    case XSECT_ROUND:
    case XSECT_TUBE:
        s->y_s = -s->h / 2.0;
        break;
    case XSECT_Z:
        s->y_s = -s->b_fo / 2.0;
        break;
    case XSECT_BOX:
        // Half the wider plate, the same axis that build_parts centres the box on.
        s->y_s = -std::fmax(s->b_fo + 2.0 * s->b_ueo, s->b_fu + 2.0 * s->b_ueu) / 2.0;
        break;
    case XSECT_TRAPEZ:
        s->y_s = -s->b_fu / 2.0;
        break;
    case XSECT_ANGLE:
    case XSECT_C:
    case XSECT_U:
        if (moments_usable && m.Sx > EPS) s->y_s = -m.Sx / m.A;
        break;
    default:
        break;
    }
    // Both calls shift to the centroid, so they must follow the assignments of z_s and y_s.
    s->I_y = Xsect_Calc_I_y(s);
    s->I_z = Xsect_Calc_I_z(s);
    // Only these two types lack an axis of symmetry in the parts model; for the others the product
    // moment vanishes.
    if (s->type == XSECT_ANGLE || s->type == XSECT_Z) {
        double x_s = -s->y_s, z_s = s->z_s;
        // y = -x in the section frame.
        s->I_yz = -(m.Ixz - x_s * m.Sz - z_s * m.Sx + x_s * z_s * m.A);
    } else {
        s->I_yz = 0.0;
    }
    // Compares top with bottom only. An angle, channel, T or Z is never symmetric here, because
    // its t_fu was cleared while t_fo is at least 0.001; neither t_fo this thin nor a difference
    // under 0.01 occurs in real plates.
    s->symmetric = std::fabs(s->t_fo - s->t_fu) < 0.01 && std::fabs(s->b_fo - s->b_fu) < 0.01 &&
                           std::fabs(s->a_o - s->a_u) < 0.01
                       ? 1
                       : 0;
    s->I_w = 0.0;
    return true;
}

} // namespace

// The silent variant: no notes and no verdict. The material is completed only after the geometry,
// because it depends on the largest thickness, and not at all when the geometry fails.
void Xsect_Complete_Values(Xsect_Rec *s)
{
    if (!left_alone(s) && complete_geometry(s, nullptr, ""))
        Matl_Complete(&s->matl, Xsect_Get_Max_Thickness(s));
}

// Changes nothing in the section and appends its findings to list. Returns 1 at the first refusal,
// so the material is judged only for a section whose name and dimensions hold. The dimensions are
// judged as stored, so the record should be completed first.
int Xsect_Judge(const Xsect_Rec *s, const char *prefix, Nachweis_Outcome_List &list)
{
    if (left_alone(s)) return 0;
    if (!prefix) prefix = "";
    if (s->source == XSECT_SOURCE_LIBRARY && blank_free_name(s).size() < 3) {
        refuse(list, prefix, "Fehler bei der Profilauswahl");
        return 1;
    }
    if (!dimensions_valid(s)) {
        refuse(list, prefix, "Fehler bei der Querschnittsbeschreibung");
        return 1;
    }
    return Matl_Judge(&s->matl, Xsect_Get_Max_Thickness(s), prefix, list) ? 1 : 0;
}

int Xsect_Validate(const Xsect_Rec *s, FILE *doc, int msgbox, const char *prefix)
{
    Nachweis_Outcome_List list;
    const int refused = Xsect_Judge(s, prefix, list);
    Nachweis_Report_Outcomes(doc, list, 0, msgbox);
    return refused;
}

int Xsect_Complete(Xsect_Rec *s, FILE *doc, int msgbox, const char *prefix)
{
    if (left_alone(s)) return 0;
    if (!prefix) prefix = "";
    // A failed completion is not reported here. The check that follows meets the same name or
    // dimensions and writes the refusal.
    const bool completed = complete_geometry(s, doc, prefix);
    // The material is judged before it is completed: its completion mends
    // what the check must report (a grade outside its list).
    const int refused = Xsect_Validate(s, doc, msgbox, prefix);
    if (completed) Matl_Complete(&s->matl, Xsect_Get_Max_Thickness(s));
    return refused;
}

void Xsect_Set_Default_Flat(Xsect_Rec *rec)
{
    if (!rec) return;
    Xsect_Init(rec);
    rec->source = XSECT_SOURCE_PARAM;
    rec->type = XSECT_FLAT;
    rec->h = 100.0;
    rec->t_w = 10.0;
    // The grade is set before completion, which then fits the material to the 10 mm thickness.
    Matl_Set_From_Grade(&rec->matl);
    Xsect_Complete_Values(rec); // the default flat bar completes
}

// Fills the record from the library without completing it. Returns 1 when the profile's kind is
// supported, the reverse of Xsect_Set_Library_Profile, which returns 0 then.
int Xsect_Take_Library_Profile(Xsect_Rec *rec, const char *name)
{
    if (!rec) return 0;
    Matl_Rec kept;
    // Xsect_Init resets the record, so the caller's material is set aside here and put back after
    // the library data is copied.
    Matl_Copy(&rec->matl, &kept);
    Xsect_Init(rec);
    rec->source = XSECT_SOURCE_LIBRARY;
    Prof_Ref_Rec ref;
    rec->prof_manager = Prof_Open_Library(&ref);
    Prof_Find(&ref, name);
    Prof_Copy_To_Xsect(&ref, rec);
    const int supported = Xsect_Type_From_Library_Kind(&ref, &rec->type);
    // For a channel not served by the profile manager, r ends up as the larger of the two radii.
    if (supported && !rec->prof_manager && rec->type == XSECT_C && rec->r2 > rec->r)
        std::swap(rec->r, rec->r2);
    Matl_Copy(&kept, &rec->matl);
    return supported ? 1 : 0;
}

int Xsect_Set_Library_Profile(Xsect_Rec *rec, const char *name)
{
    if (!rec) return 1;
    const int supported = Xsect_Take_Library_Profile(rec, name);
    Xsect_Complete_Values(rec); // the answer is whether the profile was found
    return supported ? 0 : 1;
}

// The plate becomes an upright strip: its width goes to h and its thickness to t_w. Returns 1 when
// the section or its material is refused, also for a null rec. No document or message box is used,
// so the return value is the only sign of failure.
int Xsect_Set_Flat_From_Plate(const Plate_Rec *plate, Xsect_Rec *rec)
{
    if (!rec) return 1;
    Xsect_Init(rec);
    rec->source = XSECT_SOURCE_PARAM;
    rec->type = XSECT_FLAT;
    if (plate) {
        rec->h = plate->b;
        rec->t_w = plate->t;
        Matl_Copy(&plate->material, &rec->matl);
    }
    return Xsect_Complete(rec, nullptr, 0, "");
}
