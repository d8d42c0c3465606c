// Line table of the plastic limit method.
#include "quorextr/thinwalled/dwqbtable.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "output/basepath.h"
#include "quorextr/thinwalled/dwqbpoint.h"
#include "quorextr/thinwalled/dwqbtopo.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

// Builds a table of plate-line entries that hold the outline area, the centroid and the integrated
// unit shear and warping flows, for use as a discrete model of the section. DWQB_Build_Line_Table
// counts the chained lines of the result buffer in a first visit, gets memory for them, fills one
// entry per line in a second visit, then sums the entries about the shear centre and corrects the
// flows. Filling reads the global section values and the flows in the line records, so the section
// has to be calculated beforehand. Arc entries own a separate sub-table, which is released before
// its entry is reused or freed.
constexpr double PI = 3.14159265358979323846;
// ∫ f ds over x in [x0, x1] of a line: f gets x, the unit tangent and ds.
template <class F>
void Integrate(const DWQB_Line_Rec *l, double x0, double x1, int m, F f)
{
    DWQB_Axis_Gauss(l, x0, x1, m,
                    [&](double x, double, double, double ty, double tz, double ds) { f(x, ty, tz, ds); });
}

// Clamps the chord count to 1 to 4 integration intervals: a straight plate with 0 chords gets one,
// an arc with 20 chords gets four.
int Sub_Intervals(const DWQB_Line_Rec *l)
{
    const int c = l->axis.chords;
    return c < 1 ? 1 : (c > 4 ? 4 : c);
}

double Thickness(const DWQB_Line_Rec *l, double x) { return ((1 - x) * l->t_a + (1 + x) * l->t_b) / 2; }

} // namespace

// Expects a zeroed entry: the six flow integrals are added with +=, the values behind a condition
// keep what they had, and a sub-table pointer already present would be overwritten without being
// freed. DWQB_Init_Line_Table_Entry and DWQB_Add_Line_Table_Entry clear the entry first.
int DWQB_Fill_Line_Table_Entry(const DWQB_Line_Rec *l, DWQB_Line_Table_Entry_Rec *e)
{
    if (!l || !e) return 0;
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    e->id = l->id;
    e->type = l->type;
    double sums[DWQB_SUMS] = {};
    DWQB_Calc_Line_Outline_Sums(l, sums);
    double basic[DWQB_OUTLINE_VALUES];
    DWQB_Basic_Values_From_Sums(sums, basic);
    e->y_c = basic[1];
    e->z_c = basic[2];
    e->angle = l->axis.angle;
    e->A = sums[0];
    e->L = l->axis.length;
    e->t_eq = e->L != 0 ? e->A / e->L : 0;
    double mean_w = 0, tds = 0;
    Integrate(l, -1, 1, Sub_Intervals(l), [&](double x, double ty, double tz, double ds) {
        double q[5] = {0, 0, 0, 0, 0}, w[5] = {0, 0, 0, 0, 0};
        // l and the local arrays are not null: the calls cannot fail
        (void)DWQB_Line_Shear_Values(l, 0, q, x, 0, 0);
        (void)DWQB_Line_Warping_Values(l, 2, w, x, 0, 0, 0);
        e->f_yy += q[0] * ty * ds;
        e->f_zy += q[1] * ty * ds;
        e->f_yz += q[0] * tz * ds;
        e->f_zz += q[1] * tz * ds;
        e->f_wy += w[3] * ty * ds;
        e->f_wz += w[3] * tz * ds;
        const double t = Thickness(l, x);
        mean_w += w[0] * t * ds;
        tds += t * ds;
    });
    if (tds > 0) e->omega_mean = mean_w / tds;
    e->qT_y = std::cos(e->angle) * e->L * l->q_T;
    e->qT_z = std::sin(e->angle) * e->L * l->q_T;
    if (e->A > 0) {
        e->inv_A = e->inv_A2 = 1 / e->A;
        double g = 2 * l->axis.h_mean;
        // The limit A/g keeps g² at or below A, so 2A − g² stays positive. With h_mean 5 and A
        // 1000, g is min(10, 100) = 10 and k_T = 4 / (10·1900) = 1/4750; h_mean 50 gives the same
        // g from the other side.
        if (g > 0) g = std::fmin(g, e->A / g);
        if (g * (2 * e->A - g * g) / 4 > 0) e->k_T = 4 / (g * (2 * e->A - g * g));
    }
    if (v.I_T > 0) {
        const double dt = l->t_b - l->t_a;
        // The bracket times t_m is the mean of t³ for a thickness running linearly from t_a to
        // t_b, so the tapered plate needs no numerical integration here.
        e->it_share = l->axis.length / 3 * l->t_m * (l->t_m * l->t_m + dt * dt / 4) / v.I_T;
    }
    // an arc plate in pieces of at most 11.25°
    if (l->axis.chords > 1) {
        // The piece count is rounded to the nearest integer: a beta of π/2 gives 8. With a count
        // of 0 or 1 the entry stays whole and has no sub-table.
        const int n = (int)(std::fabs(l->axis.beta) * 16 / PI + 0.5);
        if (n > 1) {
            void *block =
                Util_Calloc(__FILE__, __LINE__, "DWQB_Line_Sub_Table_Rec", 1,
                            sizeof(DWQB_Line_Sub_Table_Rec) + (size_t)n * sizeof(DWQB_Line_Table_Entry_Rec));
            // Head and items share one block, so a single free releases both. Without memory the
            // entry is kept undivided and the function still returns 1.
            if (block) {
                DWQB_Line_Sub_Table_Rec *sub = (DWQB_Line_Sub_Table_Rec *)block;
                sub->items = (DWQB_Line_Table_Entry_Rec *)(sub + 1);
                sub->count = sub->capacity = n;
                for (int i = 0; i < n; ++i) {
                    DWQB_Line_Table_Entry_Rec &s = sub->items[i];
                    // Middle of piece i in local x: four pieces give −0.75, −0.25, 0.25 and 0.75,
                    // and the integration limits ±1/n around them cover −1 to 1 without gap or
                    // overlap.
                    const double xi = -1 + (2.0 * i + 1) / n;
                    s.id = e->id;
                    s.type = e->type;
                    s.angle = l->axis.angle - l->axis.beta * xi;
                    double w[5] = {0, 0, 0, 0, 0};
                    // w is a local array: the call cannot fail
                    (void)DWQB_Line_Warping_Values(l, 0, w, xi, 0, 0, 0);
                    s.omega_mean = w[0];
                    double a = 0, sy = 0, sz = 0;
                    Integrate(l, xi - 1.0 / n, xi + 1.0 / n, 1, [&](double x, double, double, double ds) {
                        double y, z;
                        DWQB_Axis_Offset_Point(x, 0, &l->axis, &y, &z);
                        const double dA = Thickness(l, x) * ds;
                        a += dA;
                        sy += y * dA;
                        sz += z * dA;
                    });
                    if (a > 0) {
                        s.y_c = sy / a;
                        s.z_c = sz / a;
                    }
                    // Extensive values are split evenly, so the pieces add up to the entry again;
                    // the reciprocal values grow by n for the same reason.
                    s.A = e->A / n;
                    s.L = e->L / n;
                    s.f_yy = e->f_yy / n;
                    s.f_zy = e->f_zy / n;
                    s.f_yz = e->f_yz / n;
                    s.f_zz = e->f_zz / n;
                    s.f_wy = e->f_wy / n;
                    s.f_wz = e->f_wz / n;
                    s.t_eq = e->t_eq;
                    s.qT_y = std::cos(s.angle) * s.L * l->q_T;
                    s.qT_z = std::sin(s.angle) * s.L * l->q_T;
                    s.inv_A = e->inv_A * n;
                    s.inv_A2 = e->inv_A2 * n;
                    s.k_T = e->k_T * n;
                }
                e->sub = sub;
            }
        }
    }
    return 1;
}

void DWQB_Free_Line_Table_Entry(DWQB_Line_Table_Entry_Rec *e)
{
    if (!e) return;
    Util_Free(__FILE__, __LINE__, "DWQB_Line_Sub_Table_Rec", e->sub);
    e->sub = nullptr;
}

int DWQB_Init_Line_Table_Entry(const DWQB_Line_Rec *line, DWQB_Line_Table_Entry_Rec *entry)
{
    if (!line || !entry) return 0;
    *entry = DWQB_Line_Table_Entry_Rec{};
    return DWQB_Fill_Line_Table_Entry(line, entry);
}

// Returning 0 for a full table stops the visit and makes the build fail, while an entry without a
// line is skipped with 1.
int DWQB_Add_Line_Table_Entry(DWQB_Shear_Line_Entry *entry, void *user)
{
    DWQB_Line_Table_Rec *t = (DWQB_Line_Table_Rec *)user;
    if (!entry || !t || !entry->line) return 1;
    if (!t->entries || t->count >= t->capacity) return 0;
    DWQB_Line_Table_Entry_Rec &e = t->entries[t->count];
    e = DWQB_Line_Table_Entry_Rec{};
    (void)DWQB_Fill_Line_Table_Entry(entry->line, &e); // neither pointer is null: the call cannot fail
    t->count++;
    return 1;
}

namespace {

// Sums the leaf entries (reached through the sub-tables) about the pole.
void Sum_Entries(DWQB_Line_Table_Rec *t, const DWQB_Line_Table_Entry_Rec *items, int n, double *area)
{
    for (int i = 0; i < n; ++i) {
        const DWQB_Line_Table_Entry_Rec &e = items[i];
        // An entry with pieces is replaced by them and not added itself; this avoids counting it
        // twice and gives each piece its own lever arm to the pole. The totals and the area are
        // only added to, so the caller zeroes them and sets the pole first.
        if (e.sub) {
            Sum_Entries(t, e.sub->items, e.sub->count, area);
            continue;
        }
        const double dy = e.y_c - t->pole_y, dz = e.z_c - t->pole_z;
        double *s = t->totals;
        s[0] += e.f_yy;
        s[1] += e.f_zy;
        s[2] += e.f_wy;
        s[3] += e.qT_y;
        s[4] += e.f_yz;
        s[5] += e.f_zz;
        s[6] += e.f_wz;
        s[7] += e.qT_z;
        s[8] += dy * e.f_yz - dz * e.f_yy;
        s[9] += dy * e.f_zz - dz * e.f_zy;
        s[10] += dy * e.f_wz - dz * e.f_wy;
        s[15] += e.it_share + dy * e.qT_z - dz * e.qT_y;
        *area += e.A;
    }
}

// Changes an entry and its pieces alike. The piece areas add up to the area of the entry, so both
// levels keep the same sum after the correction.
void Correct_Entries(DWQB_Line_Table_Entry_Rec *items, int n, const double r[4])
{
    for (int i = 0; i < n; ++i) {
        DWQB_Line_Table_Entry_Rec &e = items[i];
        e.f_yy += r[0] * e.A;
        e.f_zy += r[1] * e.A;
        e.f_yz += r[2] * e.A;
        e.f_zz += r[3] * e.A;
        if (e.sub) Correct_Entries(e.sub->items, e.sub->count, r);
    }
}

} // namespace

void DWQB_Free_Line_Table(DWQB_Line_Table_Rec *t)
{
    if (!t) return;
    // Runs over the capacity, not the count; entries never filled are zeroed and hold no
    // sub-table.
    for (int i = 0; i < t->capacity; ++i) DWQB_Free_Line_Table_Entry(&t->entries[i]);
    Util_Free(__FILE__, __LINE__, "DWQB_Line_Table_Rec", t);
}

int DWQB_Build_Line_Table(DWQB_Line_Table_Rec **table, int min_capacity)
{
    if (!table) return 0;
    int lines = 0;
    DWQB_Result_Visitor_Rec count{};
    count.on_entry = DWQB_Count_Lines_Callback;
    count.user_entry = &lines;
    // the callback never stops the visit; without a buffer lines stays 0
    (void)DWQB_Visit_Result_Buffer(&count);
    const int capacity = min_capacity > lines ? min_capacity : lines;
    DWQB_Line_Table_Rec *t = *table;
    // A table that is large enough is kept and its entries are emptied. Otherwise it is freed
    // before the new one is requested, so after a failed allocation the caller's pointer is null
    // and the old contents are gone.
    if (t && t->capacity >= capacity) {
        for (int i = 0; i < t->capacity; ++i) {
            DWQB_Free_Line_Table_Entry(&t->entries[i]);
            t->entries[i] = DWQB_Line_Table_Entry_Rec{};
        }
    } else {
        DWQB_Free_Line_Table(t);
        t = (DWQB_Line_Table_Rec *)Util_Calloc(__FILE__, __LINE__, "DWQB_Line_Table_Rec", 1,
                                               sizeof(DWQB_Line_Table_Rec) +
                                                   (size_t)capacity * sizeof(DWQB_Line_Table_Entry_Rec));
        *table = t;
        if (!t) return 0;
        t->entries = (DWQB_Line_Table_Entry_Rec *)(t + 1);
        t->capacity = capacity;
    }
    t->count = 0;
    DWQB_Result_Visitor_Rec fill{};
    fill.on_entry = DWQB_Add_Line_Table_Entry;
    fill.user_entry = t;
    if (!DWQB_Visit_Result_Buffer(&fill)) return 0;
    t->cells = dwqb_compact_table.cell_count;
    t->pole_y = dwqb_section_values.y_M;
    t->pole_z = dwqb_section_values.z_M;
    std::memset(t->totals, 0, sizeof t->totals);
    double area = 0;
    Sum_Entries(t, t->entries, t->count, &area);
    const double *s = t->totals;
    if (area > 0 && (std::fabs(1 - s[0]) > 1e-5 || std::fabs(1 - s[5]) > 1e-5 || std::fabs(s[1]) > 1e-5 ||
                     std::fabs(s[4]) > 1e-5)) {
        // A unit shear force has to give the resultant 1 in its own direction and 0 across it. The
        // remainder is spread by area: a Σf_yy of 0.98 over an area of 2000 gives r[0] = 0.00001,
        // which adds 0.02 in total. The totals are then formed afresh, because the moments change
        // with the flows.
        const double r[4] = {(1 - s[0]) / area, -s[1] / area, -s[4] / area, (1 - s[5]) / area};
        Correct_Entries(t->entries, t->count, r);
        std::memset(t->totals, 0, sizeof t->totals);
        area = 0;
        Sum_Entries(t, t->entries, t->count, &area);
    }
    return 1;
}

int DWQB_Sort_Line_Table(DWQB_Line_Table_Rec *t)
{
    if (!t) return 0;
    // The comparison receives whole entries, which begin with id, so id has to stay the first
    // member. The sub-table pointers move along with their entries.
    if (t->count >= 2) std::qsort(t->entries, (size_t)t->count, sizeof t->entries[0], DWQB_Compare_Int);
    dwqb_sort_node = nullptr;
    return t->count;
}
