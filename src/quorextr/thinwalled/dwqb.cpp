// Thin-walled section model: pools, nodes and lines, compact export, geometric
// queries on lines and outline segments, rigid transform, cache key; the axis
// geometry of a line; point, extent and ordering routines.
#include "quorextr/thinwalled/dwqb.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "output/basepath.h"
#include "quorextr/thinwalled/dwqbtopo.h"
#include "quorextr/thinwalled/dwqbuser.h"
#include "quorextr/thinwalled/dwqbvals.h"

// Keeps one global section model as linked lists of nodes and lines and answers geometric
// questions about it. Nodes must be added before the lines that name them, because adding a line
// looks up its ends and derives its axis at once. Positions refer to that axis, straight or arc,
// with x from -1 at end a to 1 at end b and s in half thicknesses across it. Curves reach a caller
// as chords through a callback that returns 0 to stop. Released records go to pools and are reused
// by later additions.
DWQB_Model_Rec dwqb_model;
// 0 while the model is usable. An error set by DWQB_Add_Line survives later valid lines until
// DWQB_Release_Model clears it.
int dwqb_model_status;
DWQB_Compact_Table_Rec dwqb_compact_table = {" ", {-1, -1, -1}, 0, 0, 0, {}, {}, {}, {}, {}, {}, {}, 0};
// Must be set before sorting with DWQB_Compare_Line_Angles, since a comparator has no argument for
// it.
DWQB_Node_Rec *dwqb_sort_node;

static constexpr double PI = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Axis geometry

void DWQB_Init_Line_Axis(double y_a, double z_a, double y_b, double z_b, double rise, double t_a, double t_b,
                         double /*tol*/, DWQB_Line_Axis_Rec *axis)
{
    // A straight axis keeps radius, beta and chords at 0 and uses half_chord; an arc has at least
    // one chord. The other axis functions tell the two apart by chords == 0.
    if (!axis) return;
    *axis = DWQB_Line_Axis_Rec{};
    axis->cos = 1.0;
    axis->tol = 0.001;
    axis->y_a = y_a;
    axis->z_a = z_a;
    axis->y_b = y_b;
    axis->z_b = z_b;
    axis->rise = rise;
    // Half thickness as h_mean + h_slope·x: t_a = 4 and t_b = 8 give 3 and 1, hence 2 at x = -1
    // and 4 at x = 1.
    axis->h_mean = (t_a + t_b) / 4;
    axis->h_slope = (t_b - t_a) / 4;
    axis->y_m = (y_a + y_b) / 2;
    axis->z_m = (z_a + z_b) / 2;
    const double dy = y_b - y_a, dz = z_b - z_a;
    const double c = std::sqrt(dy * dy + dz * dz);
    axis->length = c;
    // Coinciding ends keep the direction (1, 0) set above; going on would divide by zero.
    if (c == 0) return;
    axis->angle = std::atan2(dz, dy);
    axis->cos = dy / c;
    axis->sin = dz / c;
    // A rise up to a thousandth of the chord counts as straight, which also keeps rise = 0 out of
    // the division below. With c = 1000, a rise of 0.5 is straight and 2 is an arc.
    if (!(std::fabs(rise) > axis->tol * c)) { // also a rise that is no number
        axis->half_chord = c / 2;
        return;
    }
    // q is the cosine of the half opening angle beta. For c = 2 and rise = 1, R = 8/8 = 1 and q =
    // 0, so beta = π/2, a semicircle. A rise beyond c/2 makes q negative and beta larger than π/2.
    const double R = (c * c + 4 * rise * rise) / (8 * rise);
    const double q = (c * c - 4 * rise * rise) / (c * c + 4 * rise * rise);
    double beta = std::atan2(std::sqrt(std::fmax(0.0, 1 - q * q)), q);
    // R and beta share the sign of the rise, so their product stays positive and x still runs from
    // end a to end b.
    if (rise < 0) beta = -beta;
    axis->radius = R;
    axis->beta = beta;
    // centre = midpoint + (rise - R)·n with the left normal n = (-sin, cos)
    axis->y_m += (rise - R) * -axis->sin;
    axis->z_m += (rise - R) * axis->cos;
    // Finer for wider angles: the semicircle gives (int)10.1 = 10, hence 20 chords.
    const int k = (int)(std::fabs(beta) * 0.5 / std::sqrt(6 * axis->tol));
    axis->chords = k == 0 ? 1 : 2 * k;
    axis->length = std::fabs(2 * R * beta);
}

// Works in a local frame with u along the chord and rho along its left normal, starting from y_m,
// z_m (chord midpoint or arc centre), then turns the result by the chord direction. A null axis
// gives 0, 0.
void DWQB_Axis_Offset_Point(double x, double s, const DWQB_Line_Axis_Rec *axis, double *out_y, double *out_z)
{
    double y = 0, z = 0;
    if (axis) {
        double rho = axis->radius;
        // For a straight axis radius is 0 and rho is the offset alone. On an arc, positive s
        // enlarges a circle with positive radius and shrinks one with negative radius.
        if (s != 0) rho += s * (axis->h_mean + axis->h_slope * x);
        double u;
        if (axis->chords == 0) {
            u = axis->half_chord * x;
        } else {
            const double a = axis->beta * x;
            u = rho * std::sin(a);
            rho = rho * std::cos(a);
        }
        y = axis->y_m + u * axis->cos - rho * axis->sin;
        z = axis->z_m + u * axis->sin + rho * axis->cos;
    }
    if (out_y) *out_y = y;
    if (out_z) *out_z = z;
}

// Derivative of DWQB_Axis_Offset_Point with respect to x at fixed s. It is not normalised: on the
// axis itself its magnitude is half the axis length, so 5 for a length of 10.
void DWQB_Axis_Derivative(double x, double s, const DWQB_Line_Axis_Rec *axis, double *out_dy, double *out_dz)
{
    double dy = 0, dz = 0;
    if (axis) {
        double du, drho;
        if (axis->chords == 0) {
            du = axis->half_chord;
            drho = s * axis->h_slope;
        } else {
            const double a = axis->beta * x;
            if (s == 0) {
                du = axis->radius * axis->beta * std::cos(a);
                drho = -axis->radius * axis->beta * std::sin(a);
            } else {
                const double rho = axis->radius + s * (axis->h_slope * x + axis->h_mean);
                du = rho * axis->beta * std::cos(a) + s * axis->h_slope * std::sin(a);
                drho = s * axis->h_slope * std::cos(a) - rho * axis->beta * std::sin(a);
            }
        }
        dy = du * axis->cos - drho * axis->sin;
        dz = du * axis->sin + drho * axis->cos;
    }
    if (out_dy) *out_dy = dy;
    if (out_dz) *out_dz = dz;
}

// Inverse of DWQB_Axis_Offset_Point. Nothing is clamped, so results beyond ±1 mean a point past an
// end or outside the thickness. Where the half thickness is 0, s is 0; a null or zero-length axis
// gives 0, 0.
void DWQB_Axis_Local_Coords(double y, double z, const DWQB_Line_Axis_Rec *axis, double *out_x, double *out_s)
{
    double x = 0, s = 0;
    if (axis) {
        const double dy = y - axis->y_m, dz = z - axis->z_m;
        if (axis->chords == 0) {
            if (axis->half_chord > 0) {
                x = (dy * axis->cos + dz * axis->sin) / axis->half_chord;
                const double h = axis->h_slope * x + axis->h_mean;
                s = h == 0 ? 0 : (dz * axis->cos - dy * axis->sin) / h;
            }
        } else {
            double u = dy * axis->cos + dz * axis->sin;
            double v = dz * axis->cos - dy * axis->sin;
            double rho = std::sqrt(dy * dy + dz * dz);
            // With a negative radius the points lie opposite to the direction of the angle, so
            // both components are mirrored to make atan2 return beta·x, and rho takes the radius's
            // sign before the two are subtracted.
            if (axis->radius < 0) {
                u = -u;
                v = -v;
                rho = -rho;
            }
            const double ang = (u == 0 && v == 0) ? 0 : std::atan2(u, v);
            x = axis->beta == 0 ? 0 : ang / axis->beta;
            const double h = axis->h_slope * x + axis->h_mean;
            s = h == 0 ? 0 : (rho - axis->radius) / h;
        }
    }
    if (out_x) *out_x = x;
    if (out_s) *out_s = s;
}

// A negative n takes the axis's own chord count; anything still below 1 becomes one chord. The
// result is 0 when the callback stopped the walk, otherwise its last return value.
int DWQB_Walk_Axis_Chords(const DWQB_Line_Axis_Rec *axis, int n, DWQB_Chord_Fct callback, void *user)
{
    if (!axis || !callback) return 0;
    if (n < 0) n = axis->chords;
    if (n < 1) n = 1;
    double y0 = axis->y_a, z0 = axis->z_a, x0 = -1;
    int r = 0;
    for (int i = 1; i <= n; ++i) {
        double y, z, x;
        // End b is copied rather than computed, so the walk closes exactly on it. With n = 2, x
        // runs -1, 0, 1.
        if (i == n) {
            y = axis->y_b;
            z = axis->z_b;
            x = 1;
        } else {
            x = 2.0 * i / n - 1;
            DWQB_Axis_Offset_Point(x, 0, axis, &y, &z);
        }
        r = callback(y0, z0, y, z, x0, x, user);
        if (r == 0) return 0;
        y0 = y;
        z0 = z;
        x0 = x;
    }
    return r;
}

// ---------------------------------------------------------------------------
// Pools and the model

static void Release_Lists(void)
{
    DWQB_Model_Rec &m = dwqb_model;
    // Linking the last record to the old pool head moves the whole list without visiting the
    // records between.
    if (m.first_line) {
        m.last_line->next = m.line_pool;
        m.line_pool = m.first_line;
    }
    if (m.first_node) {
        m.last_node->next = m.node_pool;
        m.node_pool = m.first_node;
    }
    m.first_line = m.last_line = nullptr;
    m.first_node = m.last_node = nullptr;
    // The remembered line is now a pool record that DWQB_Add_Line may refill under another id.
    m.found_line = nullptr;
    m.found_id = 0;
}

// Nodes and lines are pooled, not freed. Pointers to them must not be used afterwards, since the
// next additions refill the same records.
void DWQB_Release_Model(void)
{
    dwqb_model_status = 0;
    Release_Lists();
    DWQB_Clear_Result_Buffer();
    DWQB_Free_Solid_Models();
    DWQB_Release_User_Context();
}

void DWQB_Reset_Model(void)
{
    DWQB_Release_Model();
    DWQB_Compact_Table_Rec &t = dwqb_compact_table;
    std::memset(t.name, 0, sizeof t.name);
    t.name[0] = ' ';
    t.head[0] = t.head[1] = t.head[2] = -1;
    t.options = 0;
    t.cell_count = 0;
    DWQB_Clear_Section_Values();
}

// Appends at the tail, so list order is the order of adding. Duplicate ids are accepted. Without
// memory the result is null and dwqb_model_status is unchanged.
DWQB_Node_Rec *DWQB_Add_Node(int id, double y, double z)
{
    DWQB_Model_Rec &m = dwqb_model;
    DWQB_Node_Rec *n = m.node_pool;
    if (n) {
        m.node_pool = n->next;
    } else {
        n = (DWQB_Node_Rec *)Util_Malloc(__FILE__, __LINE__, "DWQB_Node_Rec", sizeof *n);
        if (!n) return nullptr;
    }
    *n = DWQB_Node_Rec{};
    n->id = id;
    n->y = y;
    n->z = z;
    n->prev = m.last_node;
    if (m.last_node)
        m.last_node->next = n;
    else
        m.first_node = n;
    m.last_node = n;
    return n;
}

// The line joins the list before its nodes are looked up, so one with a missing node stays in the
// model with a null end; loops that use a and b must test them. A null input means zero thickness
// and no rise.
void DWQB_Add_Line(int id, int type, int id_a, int id_b, const DWQB_Line_Input_Rec *input)
{
    DWQB_Model_Rec &m = dwqb_model;
    DWQB_Line_Rec *l = m.line_pool;
    if (l) {
        m.line_pool = l->next;
    } else {
        l = (DWQB_Line_Rec *)Util_Malloc(__FILE__, __LINE__, "DWQB_Line_Rec", sizeof *l);
        if (!l) {
            dwqb_model_status = DWQB_STATUS_MISSING_NODE;
            return;
        }
    }
    *l = DWQB_Line_Rec{};
    l->prev = m.last_line;
    if (m.last_line)
        m.last_line->next = l;
    else
        m.first_line = l;
    m.last_line = l;

    // A line that misses a node never reaches DWQB_Init_Line_Axis, so the same defaults are set
    // here.
    l->axis.cos = 1.0;
    l->axis.tol = 0.001;
    for (DWQB_Segment_Rec &s : l->seg) s.flags = DWQB_SEG_UNUSED;
    l->id = id;
    l->type = type;
    double rise = 0;
    if (input) {
        l->t_a = input->t_a;
        l->t_b = input->t_b;
        rise = input->rise;
        std::memcpy(l->outline, input->outline, sizeof l->outline);
    }
    l->t_m = (l->t_a + l->t_b) / 2;
    // The search does not stop at a match: among nodes with the same id the last becomes the end,
    // but each has its use_count raised. If id_a equals id_b, the node is counted twice.
    for (DWQB_Node_Rec *n = m.first_node; n; n = n->next) {
        if (n->id == id_a) {
            l->a = n;
            n->use_count++;
        }
        if (n->id == id_b) {
            l->b = n;
            n->use_count++;
        }
    }
    if (l->a && l->b)
        DWQB_Init_Line_Axis(l->a->y, l->a->z, l->b->y, l->b->z, rise, l->t_a, l->t_b, 0.001, &l->axis);
    else
        dwqb_model_status = DWQB_STATUS_MISSING_NODE;
    // a coordinate, thickness or arc rise that is no number gives no geometry
    if (dwqb_model_status == 0 &&
        !(std::isfinite(rise) && std::isfinite(l->t_a) && std::isfinite(l->t_b) && std::isfinite(l->a->y) &&
          std::isfinite(l->a->z) && std::isfinite(l->b->y) && std::isfinite(l->b->z)))
        dwqb_model_status = DWQB_STATUS_NOT_FINITE;
}

// The zero-initialised rise makes the axis straight.
void DWQB_Add_Straight_Line(int id, int id_a, int id_b, double t)
{
    DWQB_Line_Input_Rec in{};
    in.t_a = in.t_b = t;
    DWQB_Add_Line(id, 0, id_a, id_b, &in);
}

int DWQB_Get_Line_Type(const DWQB_Line_Rec *line) { return line ? line->type : 0; }

// Remembers the last hit to skip repeated searches. The first line with an id wins, so appending
// lines cannot make the remembered one wrong.
DWQB_Line_Rec *DWQB_Find_Line(int id)
{
    DWQB_Model_Rec &m = dwqb_model;
    if (m.found_line && m.found_id == id) return m.found_line;
    for (DWQB_Line_Rec *l = m.first_line; l; l = l->next)
        if (l->id == id) {
            m.found_line = l;
            m.found_id = id;
            return l;
        }
    return nullptr;
}

DWQB_Segment_Rec *DWQB_Find_Line_Segments(int id)
{
    DWQB_Line_Rec *l = DWQB_Find_Line(id);
    return l ? l->seg : nullptr;
}

// An unknown id returns 0 and leaves the outputs untouched; each output may be null.
int DWQB_Get_Line_Warping(int id, double *out_a, double *out_b)
{
    const DWQB_Line_Rec *l = DWQB_Find_Line(id);
    if (!l) return 0;
    if (out_a) *out_a = l->omega_a;
    if (out_b) *out_b = l->omega_b;
    return 1;
}

int DWQB_Get_Line_Chain_Data(int id, int *chain_kind, int *end_index_a, int *end_kind_a, double *fillet_a,
                             int *end_index_b, int *end_kind_b, double *fillet_b, double *chain_length,
                             double *chain_thickness)
{
    const DWQB_Line_Rec *l = DWQB_Find_Line(id);
    if (!l) return 0;
    if (chain_kind) *chain_kind = l->chain_kind;
    if (end_index_a) *end_index_a = l->chain_first;
    if (end_kind_a) *end_kind_a = l->chain_start_at_b;
    if (fillet_a) *fillet_a = l->chain_fillet_start;
    if (end_index_b) *end_index_b = l->chain_last;
    if (end_kind_b) *end_kind_b = l->chain_end_at_b;
    if (fillet_b) *fillet_b = l->chain_fillet_end;
    if (chain_length) *chain_length = l->chain_c;
    if (chain_thickness) *chain_thickness = l->chain_t;
    return 1;
}

int DWQB_Node_Count(void)
{
    int n = 0;
    for (const DWQB_Node_Rec *p = dwqb_model.first_node; p; p = p->next) ++n;
    return n;
}

int DWQB_Line_Count(void)
{
    int n = 0;
    for (const DWQB_Line_Rec *p = dwqb_model.first_line; p; p = p->next) ++n;
    return n;
}

// Returns 0 when everything fitted and 1 when nodes or lines were cut off at DWQB_COMPACT_MAX;
// exactly that many still fit. If the nodes overflow, line_count stays 0.
int DWQB_Export_Compact_Table(void)
{
    DWQB_Compact_Table_Rec &t = dwqb_compact_table;
    t.node_count = t.line_count = 0;
    int k = 0;
    for (DWQB_Node_Rec *n = dwqb_model.first_node; n; n = n->next, ++k) {
        if (k == DWQB_COMPACT_MAX) {
            t.node_count = DWQB_COMPACT_MAX;
            return 1;
        }
        // The line loop refers to nodes by this position, so the nodes have to be numbered first.
        n->index = k;
        t.node_id[k] = n->id;
        t.node_y[k] = (float)n->y;
        t.node_z[k] = (float)n->z;
    }
    t.node_count = k;
    k = 0;
    for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next, ++k) {
        if (k == DWQB_COMPACT_MAX) {
            t.line_count = DWQB_COMPACT_MAX;
            return 1;
        }
        t.line_id[k] = l->id;
        t.line_node_a[k] = l->a ? l->a->index : -1;
        t.line_node_b[k] = l->b ? l->b->index : -1;
        t.line_t[k] = (float)l->t_m;
    }
    t.line_count = k;
    return 0;
}

// Goes through the line ids in dwqb_compact_table, so DWQB_Export_Compact_Table must have run for
// the current model. Returns 11 at the first id not found, with the entries before it filled, and
// otherwise 0, also for null tables.
int DWQB_Export_Chain_Ends(DWQB_Chain_End_Tables_Rec *tables)
{
    const DWQB_Compact_Table_Rec &t = dwqb_compact_table;
    if (!tables) return 0;
    const int n = t.line_count < 0 ? 0 : (t.line_count > DWQB_COMPACT_MAX ? DWQB_COMPACT_MAX : t.line_count);
    for (int i = 0; i < n; ++i) {
        // -2 remains for a chain_kind other than 1, 2 or 3; codes and fillets of such a line are
        // not written.
        tables->kind[i] = -2;
        tables->ratio[i] = 0;
        const DWQB_Line_Rec *l = DWQB_Find_Line(t.line_id[i]);
        if (!l) return 11;
        int kind;
        switch (l->chain_kind) {
        case 2:
            kind = 0;
            break;
        case 3:
            kind = 2;
            break;
        case 1:
            kind = 1;
            break;
        default:
            continue;
        }
        tables->kind[i] = kind;
        if (l->chain_t != 0) tables->ratio[i] = std::fabs(l->chain_c / l->chain_t);
        // Packs index and end into one number: chain_first = 2 gives 66, or 96 when
        // chain_start_at_b is 1.
        tables->code_a[i] = 33 * l->chain_first + (l->chain_start_at_b == 1 ? 30 : 0);
        tables->code_b[i] = 33 * l->chain_last + (l->chain_end_at_b == 1 ? 30 : 0);
        tables->fillet_a[i] = l->chain_fillet_start;
        tables->fillet_b[i] = l->chain_fillet_end;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Segments

static double Lerp_Range(double from, double to, double e) { return ((to - from) * e + (from + to)) / 2; }

// Here x runs from -1 to 1 over the segment, not over the line. The result is 0 on success and 1
// for a null segment.
int DWQB_Line_Point_At(double x, const DWQB_Segment_Rec *seg, double *out_y, double *out_z)
{
    double y = 0, z = 0;
    if (seg) {
        if (!(seg->flags & DWQB_SEG_ARC)) {
            y = ((seg->y2 - seg->y1) * x + (seg->y1 + seg->y2)) / 2;
            z = ((seg->z2 - seg->z1) * x + (seg->z1 + seg->z2)) / 2;
        } else if (seg->owner) {
            // On an owned arc both axis coordinates are interpolated linearly: x_from = 0 and x_to
            // = 1 give axis position 0.5 at the middle.
            DWQB_Axis_Offset_Point(Lerp_Range(seg->x_from, seg->x_to, x),
                                   Lerp_Range(seg->s_from, seg->s_to, x), &seg->owner->axis, &y, &z);
        } else {
            // Without an owner the arc follows from the segment's own end points and rise, with no
            // thickness.
            DWQB_Line_Axis_Rec ax;
            DWQB_Init_Line_Axis(seg->y1, seg->z1, seg->y2, seg->z2, seg->rise, 0, 0, 0.001, &ax);
            DWQB_Axis_Offset_Point(x, 0, &ax, &y, &z);
        }
    }
    if (out_y) *out_y = y;
    if (out_z) *out_z = z;
    return seg ? 0 : 1;
}

// Needs a non-null segment and callback, which DWQB_Walk_Segment_If_Valid checks. The callback
// receives positions between x_from and x_to, while e runs from -1 to 1.
int DWQB_Walk_Segment(const DWQB_Segment_Rec *seg, int n, DWQB_Chord_Fct callback, void *user)
{
    if (n < 0) n = seg->chords;
    if (n <= 0) n = 1;
    double y0, z0;
    (void)DWQB_Line_Point_At(-1, seg, &y0, &z0); // seg is not null here
    double x0 = Lerp_Range(seg->x_from, seg->x_to, -1);
    int r = 0;
    for (int i = 1; i <= n; ++i) {
        // Exactly 1 at the last step, so rounding cannot leave the end point short.
        const double e = i == n ? 1.0 : i * (2.0 / n) - 1;
        double y, z;
        (void)DWQB_Line_Point_At(e, seg, &y, &z);
        const double x = Lerp_Range(seg->x_from, seg->x_to, e);
        r = callback(y0, z0, y, z, x0, x, user);
        if (r == 0) return 0;
        y0 = y;
        z0 = z;
        x0 = x;
    }
    return r;
}

int DWQB_Walk_Segment_If_Valid(const DWQB_Segment_Rec *seg, int n, DWQB_Chord_Fct callback, void *user)
{
    if (!seg || !callback) return 0;
    return DWQB_Walk_Segment(seg, n, callback, user);
}

// user points to a double that the caller must have initialised, as lengths are added to it.
int DWQB_Add_Segment_Length(double y1, double z1, double y2, double z2, double, double, void *user)
{
    *(double *)user += std::hypot(y2 - y1, z2 - z1);
    return 1;
}

double DWQB_Segment_Length(const DWQB_Segment_Rec *seg)
{
    if (!seg) return 0;
    if (!(seg->flags & DWQB_SEG_ARC)) return std::hypot(seg->y2 - seg->y1, seg->z2 - seg->z1);
    // A sum of chords cannot exceed the curve length; doubling their number brings it closer.
    double len = 0;
    // the length callback never stops the walk
    (void)DWQB_Walk_Segment(seg, 2 * (seg->chords > 0 ? seg->chords : 1), DWQB_Add_Segment_Length, &len);
    return len;
}

const DWQB_Line_Rec *DWQB_Line_Axis_Point(const DWQB_Line_Rec *line, double x, double *out_y, double *out_z)
{
    if (!line) {
        if (out_y) *out_y = 0;
        if (out_z) *out_z = 0;
        return nullptr;
    }
    DWQB_Axis_Offset_Point(x, 0, &line->axis, out_y, out_z);
    return line;
}

void DWQB_Line_Local_Coords(const DWQB_Line_Rec *line, double y, double z, double *out_x, double *out_s)
{
    DWQB_Axis_Local_Coords(y, z, line ? &line->axis : nullptr, out_x, out_s);
}

static bool Seg_In_Use(const DWQB_Segment_Rec &s)
{
    return (s.flags & DWQB_SEG_SET) && !(s.flags & DWQB_SEG_UNUSED);
}

// Finds the outline point on the side given by the sign of s and goes the fraction |s| of the way
// to it from the matching axis point: 0 gives the axis, 0.5 the middle and 1 the outline.
void DWQB_Line_Outline_Point(const DWQB_Line_Rec *line, double x, double s, double *out_y, double *out_z)
{
    if (!line) {
        if (out_y) *out_y = 0;
        if (out_z) *out_z = 0;
        return;
    }
    const DWQB_Segment_Rec *seg = line->seg;
    const DWQB_Segment_Rec *use = nullptr;
    double X, ax;
    if (s <= 0) {
        X = Lerp_Range(seg[1].x_from, seg[3].x_to, x);
        for (int k = 1; k <= 3 && !use; ++k)
            if (Seg_In_Use(seg[k]) && seg[k].x_to >= X) use = &seg[k];
        if (!use) use = &seg[3];
        ax = Lerp_Range(seg[0].x_from, seg[4].x_to, x);
    } else {
        // Segments 8 to 6 run against x, so they are searched in reverse and x_from is the end
        // that must reach X.
        X = ((seg[6].x_from - seg[8].x_to) * x + (seg[8].x_to + seg[6].x_from)) / 2;
        for (int k = 8; k >= 6 && !use; --k)
            if (Seg_In_Use(seg[k]) && seg[k].x_from >= X) use = &seg[k];
        if (!use) use = &seg[6];
        ax = ((seg[5].x_from - seg[9].x_to) * x + (seg[9].x_to + seg[5].x_from)) / 2;
    }
    const double lo = std::fmin(use->x_from, use->x_to), hi = std::fmax(use->x_from, use->x_to);
    // X may lie in a gap left by an unused segment or past the last one; clamping puts it on the
    // nearest end of the chosen segment. For a range of 0.2 to 0.8, X = 0.5 gives u = 0 and X =
    // 0.8 gives u = 1.
    const double Xc = std::fmin(std::fmax(X, lo), hi);
    const double w = use->x_to - use->x_from;
    const double u = w == 0 ? 0 : (2 * Xc - (use->x_from + use->x_to)) / w;
    double py, pz, ay, az;
    (void)DWQB_Line_Point_At(u, use, &py, &pz); // use is one of the line's segments
    DWQB_Axis_Offset_Point(ax, 0, &line->axis, &ay, &az);
    const double f = std::fabs(s);
    if (out_y) *out_y = ay + f * (py - ay);
    if (out_z) *out_z = az + f * (pz - az);
}

// ---------------------------------------------------------------------------
// Bounding box, transform

namespace {
struct Box {
    double y0 = 0, z0 = 0, y1 = 0, z1 = 0;
    bool any = false;
    void add(double y, double z)
    {
        // The first point sets all limits; otherwise the zero start values would pull the origin
        // into the box.
        if (!any) {
            y0 = y1 = y;
            z0 = z1 = z;
            any = true;
            return;
        }
        y0 = std::fmin(y0, y);
        y1 = std::fmax(y1, y);
        z0 = std::fmin(z0, z);
        z1 = std::fmax(z1, z);
    }
};
} // namespace

// Returns 0 when the limits come from dwqb_section_values and 1 when they were computed here. With
// no points to cover, the computed box is all zeros.
int DWQB_Model_Bounding_Box(double *out_y_min, double *out_z_min, double *out_y_max, double *out_z_max)
{
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    double y0 = v.y_min, z0 = v.z_min, y1 = v.y_max, z1 = v.z_max;
    int result = 0;
    // The negated test also sends limits that are not numbers to the computation.
    if (!(y0 < y1 && z0 < z1)) {
        result = 1;
        Box box;
        if (DWQB_Topology_Switch_Allowed()) {
            // Must precede the loop, which reads segments that DWQB_Add_Line leaves marked unused.
            _Winged_Edge_Structure();
            _Set_Line_Outlines();
            for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next)
                for (const DWQB_Segment_Rec &s : l->seg) {
                    if (!Seg_In_Use(s)) continue;
                    if (!(s.flags & DWQB_SEG_ARC)) {
                        box.add(s.y1, s.z1);
                        box.add(s.y2, s.z2);
                        continue;
                    }
                    // An arc can reach its extreme between its ends, so it is sampled at
                    // half-chord steps: 4 chords give 9 points.
                    int n = 2 * s.chords;
                    if (n < 1) n = 1;
                    for (int i = 0; i <= n; ++i) {
                        double y, z;
                        // a segment of the line, not null
                        (void)DWQB_Line_Point_At(-1 + 2.0 * i / n, &s, &y, &z);
                        box.add(y, z);
                    }
                }
        } else {
            for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
                if (!l->a || !l->b) continue;
                const double dy = l->b->y - l->a->y, dz = l->b->z - l->a->z;
                const double L = std::hypot(dy, dz);
                const double h = l->t_m / 2;
                // Half thickness projected on both directions: dy = 3, dz = 4 and t_m = 10 give wy
                // = 4 and wz = 3. A zero-length line gets a square around its node.
                const double wy = L == 0 ? std::fabs(h) : std::fabs(h * dz / L);
                const double wz = L == 0 ? std::fabs(h) : std::fabs(h * dy / L);
                for (const DWQB_Node_Rec *n : {l->a, l->b}) {
                    box.add(n->y - wy, n->z - wz);
                    box.add(n->y + wy, n->z + wz);
                }
            }
        }
        y0 = box.y0;
        z0 = box.z0;
        y1 = box.y1;
        z1 = box.z1;
    }
    if (out_y_min) *out_y_min = y0;
    if (out_z_min) *out_z_min = z0;
    if (out_y_max) *out_y_max = y1;
    if (out_z_max) *out_z_max = z1;
    return result;
}

// Shifts first, then turns about the origin: (1, 0) with shift (1, 0) and angle π/2 goes to (2, 0)
// and then to (0, 2).
int DWQB_Transform_Model(const double move[3])
{
    if (!move) return 0;
    const double c = std::cos(move[2]), s = std::sin(move[2]);
    for (DWQB_Node_Rec *n = dwqb_model.first_node; n; n = n->next) {
        const double u = n->y + move[0], v = n->z + move[1];
        n->y = c * u - s * v;
        n->z = s * u + c * v;
    }
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        if (!l->a || !l->b) continue;
        // Recovers the end thicknesses: m = 3 and k = 1 give back 4 and 8. The values are passed
        // by copy, so the axis can be source and target at once.
        const double m = l->axis.h_mean, k = l->axis.h_slope;
        DWQB_Init_Line_Axis(l->a->y, l->a->z, l->b->y, l->b->z, l->axis.rise, 2 * (m - k), 2 * (m + k), 0.001,
                            &l->axis);
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Cache key

int DWQB_Compare_Key(const DWQB_Model_Key_Rec *a, const DWQB_Model_Key_Rec *b)
{
    // Null sorts before non-null, and two nulls are equal.
    if (!a || !b) return (a != nullptr) - (b != nullptr);
    const int c = std::memcmp(a->fixed, b->fixed, sizeof a->fixed);
    if (c != 0) return c;
    // fixed[7] is the number of data bytes; the fixed parts are equal here, so it holds for both
    // keys.
    const int n = a->fixed[7];
    if (n <= 0) return 0;
    if (!a->data || !b->data) return (a->data != nullptr) - (b->data != nullptr);
    // A buffer smaller than announced is never read; such a key sorts before a complete one.
    if (a->capacity < n || b->capacity < n) return (a->capacity >= n) - (b->capacity >= n);
    return std::memcmp(a->data, b->data, (size_t)n);
}

// Copies the bytes, so each key owns its buffer. When the data cannot be copied, the result is 0
// and the target's fixed[7] becomes 0, so it announces no data although the rest of fixed was
// taken over.
int DWQB_Copy_Key(DWQB_Model_Key_Rec *dst, const DWQB_Model_Key_Rec *src)
{
    if (!dst || !src) return 0;
    std::memcpy(dst->fixed, src->fixed, sizeof dst->fixed);
    int n = src->fixed[7];
    if (n > 0 && (!src->data || src->capacity < n)) {
        // the source does not hold the data it announces
        dst->fixed[7] = 0;
        return 0;
    }
    if (n <= 0) return 1;
    if (dst->capacity < n || !dst->data) {
        void *p = Util_Realloc(__FILE__, __LINE__, "DWQB_Model_Key_Rec", dst->data, (size_t)n);
        if (!p) {
            dst->fixed[7] = 0;
            return 0;
        }
        dst->data = (unsigned char *)p;
        dst->capacity = n;
    }
    std::memcpy(dst->data, src->data, (size_t)n);
    return 1;
}

// Leaves an empty key that DWQB_Copy_Key can fill again.
void DWQB_Free_Key_Data(DWQB_Model_Key_Rec *key)
{
    if (!key) return;
    Util_Free(__FILE__, __LINE__, "DWQB_Model_Key_Rec", key->data);
    key->data = nullptr;
    key->capacity = 0;
    key->fixed[7] = 0;
}

void DWQB_Add_Plate_Line(int id, int id_a, int id_b, double t) { DWQB_Add_Straight_Line(id, id_a, id_b, t); }

// Takes both y limits first, whereas DWQB_Model_Bounding_Box takes both minima first.
void DWQB_Get_Bounding_Box(double *out_y_min, double *out_y_max, double *out_z_min, double *out_z_max)
{
    DWQB_Model_Bounding_Box(out_y_min, out_z_min, out_y_max, out_z_max);
}

DWQB_Segment_Rec *DWQB_Find_Line_Results(int id) { return DWQB_Find_Line_Segments(id); }

int DWQB_Key_Compare(const DWQB_Model_Key_Rec *a, const DWQB_Model_Key_Rec *b)
{
    return DWQB_Compare_Key(a, b);
}

int DWQB_Key_Copy(DWQB_Model_Key_Rec *dst, const DWQB_Model_Key_Rec *src) { return DWQB_Copy_Key(dst, src); }

void DWQB_Key_Free(DWQB_Model_Key_Rec *key) { DWQB_Free_Key_Data(key); }

// ---------------------------------------------------------------------------
// Point, extent and ordering routines

void DWQB_Axis_Point_At(const DWQB_Line_Axis_Rec *axis, double x, double *out_y, double *out_z)
{
    DWQB_Axis_Offset_Point(x, 0, axis, out_y, out_z);
}

// A factor whose divisor is 0 stays 0. Without a value table all three are 0 and the result is
// still 1; only a null out returns 0.
int DWQB_Point_Stress_Factors(double out[3], double y, double z)
{
    if (!out) return 0;
    out[0] = out[1] = out[2] = 0;
    const DWQB_Outline_Values_Rec *t = dwqb_value_table;
    if (!t) return 1;
    const double A = t->v[0], alpha = t->v[11], I_xi = t->v[12], I_eta = t->v[13];
    double xi = y - t->v[1], eta = z - t->v[2];
    if (alpha != 0) {
        const double c = std::cos(alpha), s = std::sin(alpha);
        // Turns the offset into axes rotated by alpha; u holds the new xi because eta still needs
        // the old one. At alpha = π/2 the offset (1, 0) becomes (0, -1).
        const double u = xi * c + eta * s;
        eta = eta * c - xi * s;
        xi = u;
    }
    if (A != 0) out[0] = 1 / A;
    if (I_xi != 0) out[1] = eta / I_xi;
    if (I_eta != 0) out[2] = -xi / I_eta;
    return 1;
}

// Widens four min/max pairs by both ends of a chord, so target must hold 8 values: projections on
// (c2, s2) and (c3, s3), then y and z, turned if rotate is set. All are relative to y_r, z_r.
void DWQB_Extend_Rotated_Extents(DWQB_Extent_Frame_Rec *f, double y1, double z1, double y2, double z2)
{
    if (!f || !f->target) return;
    double *t = f->target;
    for (int p = 0; p < 2; ++p) {
        const double dy = (p ? y2 : y1) - f->y_r, dz = (p ? z2 : z1) - f->z_r;
        double v4[4];
        v4[0] = dy * f->c2 + dz * f->s2;
        v4[1] = dy * f->c3 + dz * f->s3;
        if (f->rotate) {
            v4[2] = dy * f->cos - dz * f->sin;
            v4[3] = dz * f->cos + dy * f->sin;
        } else {
            v4[2] = dy;
            v4[3] = dz;
        }
        for (int k = 0; k < 4; ++k) {
            // started must be 0 before the first chord, whose first point then sets the limits.
            if (!f->started) {
                t[2 * k] = t[2 * k + 1] = v4[k];
            } else {
                t[2 * k] = std::fmin(t[2 * k], v4[k]);
                t[2 * k + 1] = std::fmax(t[2 * k + 1], v4[k]);
            }
        }
        f->started = 1;
    }
}

int DWQB_Rotated_Extents_Callback(double y1, double z1, double y2, double z2, double, double, void *frame)
{
    DWQB_Extend_Rotated_Extents((DWQB_Extent_Frame_Rec *)frame, y1, z1, y2, z2);
    return 1;
}

static double Line_Angle_At_Sort_Node(const DWQB_Line_Rec *l)
{
    // Tangent direction in which the line leaves the sort node: chord angle plus beta at end a,
    // and the reversed tangent at end b. A straight line with angle 0 leaves its end b at π.
    double a = l->b == dwqb_sort_node ? l->axis.angle + PI - l->axis.beta : l->axis.angle + l->axis.beta;
    a = std::fmod(a, 2 * PI);
    // fmod keeps the sign of its argument, so negative angles are raised by a full turn to be
    // comparable.
    if (a < 0) a += 2 * PI;
    return a;
}

int DWQB_Compare_Line_Angles(const void *pa, const void *pb)
{
    const double a = Line_Angle_At_Sort_Node(*(const DWQB_Line_Rec *const *)pa);
    const double b = Line_Angle_At_Sort_Node(*(const DWQB_Line_Rec *const *)pb);
    return a < b ? -1 : (a > b ? 1 : 0);
}

int DWQB_Compare_Int(const void *a, const void *b)
{
    // Compared instead of subtracted, since a difference such as INT_MIN - 1 would overflow.
    const int x = *(const int *)a, y = *(const int *)b;
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Passes on the part of a chord whose parameter does not exceed st->limit; e belongs to the first
// point and g to the second, an argument order unlike the callback's. Returns 1 to go on, also for
// a chord dropped whole, and 0 when the callback is missing or stops.
int DWQB_Clip_Walk_Segment(double y1, double z1, double e, double y2, double z2, double g,
                           DWQB_Clip_State_Rec *st)
{
    if (!st || !st->callback) return 0;
    const double h = st->limit;
    if (e > h && g > h) return 1;
    bool cut = false;
    if (e > h) {
        // Linear interpolation to the limit: e = 0.6, g = 0.2 and h = 0.5 give f = 0.25. The
        // divisor cannot be 0, as only one of the two values lies above h.
        const double f = (h - e) / (g - e);
        y1 += f * (y2 - y1);
        z1 += f * (z2 - z1);
        e = h;
        cut = true;
    } else if (g > h) {
        const double f = (h - e) / (g - e);
        y2 = y1 + f * (y2 - y1);
        z2 = z1 + f * (z2 - z1);
        g = h;
        cut = true;
    }
    // In state 2 a piece from the point kept in y_mem, z_mem to the start of this chord goes out
    // first.
    if (st->state == 2 && st->callback(st->y_mem, st->z_mem, y1, z1, e, e, st->user) == 0) return 0;
    if (st->callback(y1, z1, y2, z2, e, g, st->user) == 0) return 0;
    if (cut) {
        double ay, az;
        // The axis runs from -1 to 1, so g is limited to that range before the axis point is
        // looked up.
        DWQB_Axis_Point_At(st->axis, std::fmin(std::fmax(g, -1.0), 1.0), &ay, &az);
        st->y_mem = ay;
        st->z_mem = az;
        if (st->callback(y2, z2, ay, az, g, g, st->user) == 0) return 0;
        st->state = st->state < 4 ? st->state + 1 : 4;
    }
    return 1;
}
