// Outline points and screen drawing of profile line models.
#include "quorextr/drawing/profdraw.h"

#include <cmath>
#include <vector>

#include "output/basepath.h"
#include "platform/quorlineal.h"
#include "platform/quorwin.h"
#include "quorextr/thinwalled/dwqb.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

// Turns profile line models and single bar records into closed polygons and paints them on the
// screen, scaled to a given rectangle. A model is first loaded into the section engine, whose
// segments are then sampled into outline points and overall bounds per line; a bar record gets its
// polygon directly from its stored values. Both ways then share one step that fits the extent to
// the rectangle and one that fills and edges the polygon. The fitting step also stores the mapping
// in a global, which the ruler callbacks read, so it has to run before the ruler is drawn.
constexpr double deg_to_rad = 0.017453292519943295;

// The sign test matters on its own: a negative flag word can still contain the set bit, and such a
// segment is left out.
bool Segment_In_Use(const DWQB_Segment_Rec &s) { return (s.flags & DWQB_SEG_SET) && s.flags >= 0; }

// Points a segment contributes to a plate outline: one for a straight
// segment or a short arc, the arc's chords otherwise (twice as many on the
// two faces, numbers 2 and 7).
int Segment_Points(const DWQB_Segment_Rec &s, int number)
{
    if (!(s.flags & DWQB_SEG_ARC) || s.chords < 2) return 1;
    return number == 2 || number == 7 ? 2 * s.chords : s.chords;
}

} // namespace

// Replaces whatever model the engine held, so a null model just empties it and returns the
// resulting status. Nodes and lines are registered under their array index; the outline builder
// relies on this when it asks for the segments of line i.
int Prof_Model_Load_Engine(const Prof_Model_Rec *model)
{
    DWQB_Release_Model();
    if (!model) return dwqb_model_status;
    // the plate outlines are built only by the topology way
    dwqb_compact_table.options |= DWQB_OPT_TOPOLOGY;
    for (int i = 0; i < model->node_count; ++i) {
        const Prof_Model_Node_Rec &n = *model->nodes[i];
        // Nodes with mark 0 are not passed on. Skipping them leaves gaps in the numbering but does
        // not shift it, so the lines' node indices still fit.
        if (n.mark != 0) DWQB_Add_Node(i, n.y, n.z);
    }
    for (int i = 0; i < model->line_count; ++i) {
        const Prof_Model_Line_Rec &l = *model->lines[i];
        // Only the two end angles are converted, from degrees to radians; the radii go through
        // unchanged.
        DWQB_Line_Input_Rec input{l.t_a,
                                  l.t_b,
                                  l.rise,
                                  {l.end_angle_a * deg_to_rad, l.end_angle_b * deg_to_rad, l.radius_1a,
                                   l.radius_2a, l.radius_1b, l.radius_2b}};
        DWQB_Add_Line(i, 0, l.node_a, l.node_b, &input);
    }
    return DWQB_Compute_Section_Values();
}

// Samples each line's engine segments into its own outline arrays, which the line keeps until the
// next build frees them. Bounds are gathered over all lines together, so the whole model shares
// one scale.
void Prof_Model_Build_Outline(Prof_Model_Rec *model)
{
    if (!model) return;
    // A model the engine cannot take leaves its lines without segments, which
    // are skipped below: the model then has no outline to draw.
    (void)Prof_Model_Load_Engine(model);
    bool started = false;
    for (int i = 0; i < model->line_count; ++i) {
        Prof_Model_Line_Rec &l = *model->lines[i];
        // Cleared before any early exit, so a line without segments or memory ends with no points
        // and null arrays, and drawing passes over it.
        l.point_count = 0;
        Util_Free(__FILE__, __LINE__, "Prof_Model outline", l.outline_y);
        Util_Free(__FILE__, __LINE__, "Prof_Model outline", l.outline_z);
        l.outline_y = l.outline_z = nullptr;
        const DWQB_Segment_Rec *seg = DWQB_Find_Line_Segments(i);
        if (!seg) continue;
        int count = 0;
        // This counting pass sets the array size. It must use the same segment test and point
        // count as the filling pass below, or that pass would write beyond the arrays.
        for (int k = 0; k < 10; ++k)
            if (Segment_In_Use(seg[k])) count += Segment_Points(seg[k], k);
        if (count == 0) continue;
        l.outline_y = (double *)Util_Malloc(__FILE__, __LINE__, "Prof_Model outline", count * sizeof(double));
        l.outline_z = (double *)Util_Malloc(__FILE__, __LINE__, "Prof_Model outline", count * sizeof(double));
        if (!l.outline_y || !l.outline_z) {
            // One of the two allocations may have succeeded, so both are released; the line then
            // counts as having no outline.
            Util_Free(__FILE__, __LINE__, "Prof_Model outline", l.outline_y);
            Util_Free(__FILE__, __LINE__, "Prof_Model outline", l.outline_z);
            l.outline_y = l.outline_z = nullptr;
            continue;
        }
        int p = 0;
        for (int k = 0; k < 10; ++k) {
            if (!Segment_In_Use(seg[k])) continue;
            const int n = Segment_Points(seg[k], k);
            // The parameter runs from -1 in steps of 2/n and stops short of +1: with n = 4 it
            // takes -1, -0.5, 0 and 0.5. A single-point segment gives only its point at -1.
            for (int j = 0; j < n; ++j) {
                // a segment of the line, not null
                (void)DWQB_Line_Point_At(j * (2.0 / n) - 1, &seg[k], &l.outline_y[p], &l.outline_z[p]);
                ++p;
            }
        }
        l.point_count = p;
        for (int j = 0; j < p; ++j) {
            // The first point seeds the bounds, so neither zero nor the extent of an earlier build
            // can widen them.
            if (!started) {
                model->y_min = model->y_max = l.outline_y[j];
                model->z_min = model->z_max = l.outline_z[j];
                started = true;
            }
            model->y_min = std::fmin(model->y_min, l.outline_y[j]);
            model->y_max = std::fmax(model->y_max, l.outline_y[j]);
            model->z_min = std::fmin(model->z_min, l.outline_z[j]);
            model->z_max = std::fmax(model->z_max, l.outline_z[j]);
        }
    }
}

// An edge is hidden when either of its ends lies on an end node of the line with mark 2 or more.
// The comparison is exact, without tolerance, so a point that differs by rounding does not count.
int Prof_Model_Edge_Hidden(const Prof_Model_Rec *model, const Prof_Model_Line_Rec *line, double y1, double z1,
                           double y2, double z2)
{
    for (int end : {line->node_a, line->node_b}) {
        const Prof_Model_Node_Rec &n = *model->nodes[end];
        if (n.mark < 2) continue;
        if ((y1 == n.y && z1 == n.z) || (y2 == n.y && z2 == n.z)) return 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Screen drawing.

int prof_draw_fill_color = Nearest_RGB_Color(129, 157, 186);
int prof_draw_line_color = 0;
int prof_ruler_on = 1;
int prof_ruler_color_1 = Nearest_RGB_Color(237, 228, 203);
int prof_ruler_color_2 = Nearest_RGB_Color(168, 137, 57);
// Mapping of the last drawing started, kept in single precision for the ruler callbacks, which
// receive no frame of their own.
Prof_Draw_Transform_Rec prof_draw_transform{};

namespace {

// The screen frame of a drawing of extent u_min ... u_max by v_min ... v_max
// into the rectangle (x0, y0)-(x1, y1): u mirrored from x0, v downward from
// y0. False when the extent is not positive both ways.
struct Screen_Frame {
    double u_max, v_min, s;
    int x0, y0;
    // u_max lands on x0 and smaller u moves right; the cast drops the fraction of a pixel.
    int X(double u) const { return (int)((u_max - u) * s + x0); }
    int Y(double v) const { return (int)((v - v_min) * s + y0); }
};

[[nodiscard]] bool Start_Drawing(double u_min, double u_max, double v_min, double v_max, int x0, int y0,
                                 int x1, int y1, Screen_Frame *f)
{
    const double W = u_max - u_min, H = v_max - v_min;
    // Written as negated comparisons so that an extent that is not a number is rejected too,
    // before the divisions below.
    if (!(W > 0) || !(H > 0)) return false;
    // The smaller ratio fits both directions without distortion. An extent of 20 by 40 in a 200 by
    // 200 rectangle gives min(10, 5) = 5, so the drawing covers 100 by 200, starting at (x0, y0)
    // and not centred.
    const double s = std::fmin((x1 - x0) / W, (y1 - y0) / H);
    *f = Screen_Frame{u_max, v_min, s, x0, y0};
    // Must be set before the ruler is drawn, since its callbacks convert through this record. It
    // is stored even with the ruler off.
    prof_draw_transform = Prof_Draw_Transform_Rec{(float)u_max, (float)v_min, (float)s, x0, y0};
    if (prof_ruler_on) {
        Set_Lineal_Type(15);
        Set_Lineal_Color(prof_ruler_color_1, prof_ruler_color_2, 4);
        Set_Lineal_Viewport(17, x0 - 20, y0 - 20, (int)(x0 + W * s + 20), (int)(y0 + H * s + 20));
        Set_Lineal_Transform(Prof_Ruler_Y_To_Screen, Prof_Ruler_Z_To_Screen, Prof_Ruler_Screen_To_Y,
                             Prof_Ruler_Screen_To_Z);
        Draw_Lineal();
    }
    return true;
}

// Fills the polygon and draws its edges, the last back to the first, except
// those `hidden` names.
template <class Hidden>
void Draw_Polygon(const Screen_Frame &f, int n, const double *u, const double *v, Hidden hidden)
{
    std::vector<int> X(n), Y(n);
    for (int i = 0; i < n; ++i) {
        X[i] = f.X(u[i]);
        Y[i] = f.Y(v[i]);
    }
    // Filling comes first; the other way round the fill could cover the edge lines.
    pxFgc(prof_draw_fill_color);
    pxFill(n, X.data(), Y.data());
    pxFgc(prof_draw_line_color);
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        if (!hidden(i, j)) pxLine(X[i], Y[i], X[j], Y[j]);
    }
}

} // namespace

void Prof_Model_Draw(Prof_Model_Rec *model, int x0, int y0, int x1, int y1)
{
    if (!model) return;
    // The outline is rebuilt on every draw, so changes to nodes or lines show up, and the bounds
    // used next belong to the current geometry.
    Prof_Model_Build_Outline(model);
    Screen_Frame f;
    if (!Start_Drawing(model->y_min, model->y_max, model->z_min, model->z_max, x0, y0, x1, y1, &f)) return;
    for (int i = 0; i < model->line_count; ++i) {
        const Prof_Model_Line_Rec &l = *model->lines[i];
        if (l.point_count < 2) continue;
        Draw_Polygon(f, l.point_count, l.outline_y, l.outline_z, [&](int a, int b) {
            return Prof_Model_Edge_Hidden(model, &l, l.outline_y[a], l.outline_z[a], l.outline_y[b],
                                          l.outline_z[b]);
        });
    }
}

void Prof_Model_Draw_If_Any(Prof_Model_Rec *model, int x0, int y0, int x1, int y1)
{
    if (model) Prof_Model_Draw(model, x0, y0, x1, y1);
}

// A model made from the record takes precedence and is freed here after drawing. The direct
// polygon serves only records of type 'O' that yield no model; an unknown name draws nothing.
void Prof_Draw_By_Name(const char *name, int x0, int y0, int x1, int y1)
{
    const Prof_Db_Rec *r = Prof_Db_Find_Cached(name);
    if (!r) return;
    if (Prof_Model_Rec *m = Prof_Model_From_Database(r)) {
        Prof_Model_Draw(m, x0, y0, x1, y1);
        Prof_Model_Free(m);
    } else if (r->type == 'O') {
        Prof_Draw_Bar_Record(r, x0, y0, x1, y1);
    }
}

// Returns the number of points, or 0 for a null record or another type, leaving the outputs
// untouched. The caller's u and v must hold 60 values. The extent is ordered u_min, u_max, v_min,
// v_max, as the fitting step expects.
int Prof_Bar_Polygon(const Prof_Db_Rec *record, double *u, double *v, double extent[4])
{
    if (!record) return 0;
    const double f0 = record->values[0], f1 = record->values[1];
    int n = 0;
    if (record->type == 'F') {
        // The second value runs along u and the first along v: values 10 and 50 give a rectangle
        // 50 wide and 10 high with a corner at the origin.
        const double pu[4] = {0, 0, f1, f1}, pv[4] = {0, f0, f0, 0};
        for (int i = 0; i < 4; ++i) u[i] = pu[i], v[i] = pv[i];
        n = 4;
    }
    if (record->type == 'O') {
        const double r = f0 / 2;
        // The step is 2π/60, or 6°. As 60 is divisible by 4, points fall on both axes and the
        // extent equals the full diameter.
        for (int i = 0; i < 60; ++i) {
            u[i] = r * std::cos(i * 0.10471975511965977);
            v[i] = r * std::sin(i * 0.10471975511965977);
        }
        n = 60;
    }
    if (n == 0) return 0;
    extent[0] = extent[1] = u[0];
    extent[2] = extent[3] = v[0];
    for (int i = 1; i < n; ++i) {
        extent[0] = std::fmin(extent[0], u[i]), extent[1] = std::fmax(extent[1], u[i]);
        extent[2] = std::fmin(extent[2], v[i]), extent[3] = std::fmax(extent[3], v[i]);
    }
    return n;
}

void Prof_Draw_Bar_Record(const Prof_Db_Rec *record, int x0, int y0, int x1, int y1)
{
    double u[60], v[60], e[4];
    const int n = Prof_Bar_Polygon(record, u, v, e);
    if (n == 0) return;
    Screen_Frame f;
    if (!Start_Drawing(e[0], e[1], e[2], e[3], x0, y0, x1, y1, &f)) return;
    Draw_Polygon(f, n, u, v, [](int, int) { return false; });
}

void Prof_Draw_Set_Colors(int fill, int line, int ruler_on, int ruler_color_1, int ruler_color_2)
{
    // The default marker selects the built-in colour, so a caller can change one colour and reset
    // the others. The ruler switch is taken as given.
    auto pick = [](int colour, int r, int g, int b) {
        return colour == PROF_DEFAULT_COLOR ? Nearest_RGB_Color(r, g, b) : colour;
    };
    prof_draw_fill_color = pick(fill, 129, 157, 186);
    prof_draw_line_color = pick(line, 0, 0, 0);
    prof_ruler_on = ruler_on;
    prof_ruler_color_1 = pick(ruler_color_1, 237, 228, 203);
    prof_ruler_color_2 = pick(ruler_color_2, 168, 137, 57);
}

// Has to match the frame's X mapping, including the mirroring, or the ruler would not line up with
// the drawing.
int Prof_Ruler_Y_To_Screen(float y)
{
    const Prof_Draw_Transform_Rec &t = prof_draw_transform;
    return (int)((t.y_max - y) * t.scale + t.x0);
}

int Prof_Ruler_Z_To_Screen(float z)
{
    const Prof_Draw_Transform_Rec &t = prof_draw_transform;
    return (int)((z - t.z_min) * t.scale + t.y0);
}

// Inverse of the mapping above, to within a pixel: with y_max 10, scale 5 and x0 0, y = 9.9 goes
// to pixel 0, which comes back as 10. It divides by the scale, so a drawing must have been started
// first.
float Prof_Ruler_Screen_To_Y(int x)
{
    const Prof_Draw_Transform_Rec &t = prof_draw_transform;
    return t.y_max - (x - t.x0) / t.scale;
}

float Prof_Ruler_Screen_To_Z(int y)
{
    const Prof_Draw_Transform_Rec &t = prof_draw_transform;
    return (y - t.y0) / t.scale + t.z_min;
}
