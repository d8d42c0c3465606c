// Reinforced solid section builder and section-state queries.
#include "quorextr/solid/solidrc.h"

#include "kivlib/ptrarr.h"
#include "platform/errout.h"
#include "quorextr/solid/solidarea.h"
#include "quorextr/solid/soliddes.h"
#include "quorextr/solid/solidext.h"
#include "quorextr/solid/solidgrp.h"
#include "quorextr/solid/solidint.h"
#include "quorextr/solid/solidlaw.h"
#include "quorextr/solid/solidult.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

// Builds reinforced sections and answers queries about their strain and stress state. A query
// finds a strain plane, from given fibre strains or through the equilibrium, ultimate or design
// solver, and turns it into forces about the centroid, extreme strains, and strain and stress at
// the section's points. Solid_State_For_Forces and its ultimate and design counterparts take
// forces about the centroid and move them to the origin in the caller's record, which is thereby
// changed. Solid_Current_Request runs such queries on the section set by
// Solid_Set_Current_Section.
const double rad_to_deg = 57.29577951308232;
const Solid_Solver_Control_Rec state_control = {1e-6, 100};

// The section of the current-section requests and its mode word.
struct Current_Section {
    // Kept as a plain pointer and not freed here: the caller must clear it before the section goes
    // away.
    Solid_Section_Rec *section = nullptr;
    int mode = 0;
} current_section;

// Visits the points of the section in the order of the point states:
// polygon start nodes, point nodes, 32 points of each circle, both ends of
// each line. visit(group, y, z) returns false to stop; false on a malformed group.
template <class Visit>
[[nodiscard]] bool For_Each_Point(Solid_Section_Rec *s, Visit visit)
{
    for (int i = 0; i < Solid_Group_Count(s); ++i) {
        const Solid_Group_Rec *g = Solid_Group_At(s, i);
        if (!g) return false;
        const int n = g->items ? Ptrarr_Get_Count(g->items) : 0;
        if (g->kind == solid_group_circle) {
            if (!g->centre) return false;
            // The corners lie slightly outside the circle so that the 32-sided polygon has the
            // circle's area: a is about 0.19635, sin a about 0.19509, and the radius grows by a
            // factor of about 1.0032.
            const double a = 2.0 * M_PI / 32.0, r = std::fabs(g->radius) * std::sqrt(a / std::sin(a));
            const double dir = g->radius < 0.0 ? -1.0 : 1.0;
            for (int j = 0; j < 32; ++j)
                if (!visit(g, g->centre->yc + r * std::cos(dir * j * a),
                           g->centre->zc + r * std::sin(dir * j * a)))
                    return true;
            continue;
        }
        if (g->kind < 0 || g->kind > 3 || n == 0) return false;
        for (int k = 0; k < n; ++k) {
            const void *item = Ptrarr_Get(g->items, k);
            if (!item) return false;
            if (g->kind == solid_group_polygon) {
                auto *e = static_cast<const Solid_Edge_Rec *>(item);
                // One exit for two cases: a missing node returns false as malformed, a visitor
                // that wants to stop returns true.
                if (!e->start || !visit(g, e->start->yc, e->start->zc)) return e->start != nullptr;
            } else if (g->kind == solid_group_points) {
                auto *p = static_cast<const Solid_Group_Point_Rec *>(item);
                if (!p->node || !visit(g, p->node->yc, p->node->zc)) return p->node != nullptr;
            } else {
                auto *l = static_cast<const Solid_Group_Line_Rec *>(item);
                if (!l->edge || !l->edge->start || !l->edge->end) return false;
                if (!visit(g, l->edge->start->yc, l->edge->start->zc)) return true;
                if (!visit(g, l->edge->end->yc, l->edge->end->zc)) return true;
            }
        }
    }
    return true;
}

void Centroid(Solid_Section_Rec *s, double &yc, double &zc)
{
    // Fails only for a group the integrators do not know, which the forces'
    // integration of the same request reports; such a group adds nothing here.
    Solid_Area_Values_Rec a{};
    (void)Solid_Area_Values(s, solid_sel_type1, 1, &a);
    yc = a.uc, zc = a.vc;
}

// Moves the moments from the centroid to the origin, where the solvers work. With zc = 0.2 and N =
// -100, My changes by -20; Forces_About_Centroid takes this off again.
void To_Origin(Solid_Forces_Rec *f, double yc, double zc)
{
    f->My += zc * f->N;
    f->Mz -= yc * f->N;
}

// Reads st->yc and st->zc, so they must be set first. Callers with an ultimate plane pass g as the
// reciprocal of the load factor, which brings the forces back to the applied level: N = -500 at a
// load factor of 1.25 gives -400.
void Forces_About_Centroid(Solid_Section_State_Rec *st, const Solid_Forces_Rec &F, double g)
{
    st->N = g * F.N;
    st->My = g * (F.My - st->zc * F.N);
    st->Mz = g * (F.Mz + st->yc * F.N);
}

void Plane_Values(Solid_Section_State_Rec *st, const Solid_Strain_Plane_Rec &p)
{
    st->strain0 = p.strain;
    st->plane_angle = p.angle * rad_to_deg;
}

void Extremes(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec &p, Solid_Section_State_Rec *st)
{
    Solid_Strain_Extremes_Rec x{};
    (void)Solid_Strain_Extremes(s, &p, &x); // the section and the plane are there: cannot fail
    st->extremes[0] = x.lo2, st->extremes[1] = x.lo1, st->extremes[2] = x.hi1, st->extremes[3] = x.hi2;
}

void Neutral_Axis(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec &p, Solid_Section_State_Rec *st)
{
    double na[3];
    (void)Solid_Strain_Plane_Neutral_Axis(s, &p, na); // the section and the plane are there: cannot fail
    st->axis_angle = na[0] * rad_to_deg, st->axis_y = na[1], st->axis_z = na[2];
}

// Step 2 of the design query: the proportional correction of the lowest factor.
[[nodiscard]] int Design_Estimate(Solid_Section_Rec *s, Solid_Forces_Rec *forces, const Solid_Design_Rec *d,
                                  double ref_area, Solid_Section_State_Rec *st)
{
    // Negated comparisons refuse NaN as well. A 0 from here is no error for
    // Solid_Design_State_For_Forces, which then runs the full design.
    if (!(d->lowest >= 0.0001) || !(d->area > 0.0) || !(ref_area >= 0.0001)) return 0;
    Solid_Ultimate_Result_Rec u{};
    if (!Solid_Solve_Ultimate_Plane(s, forces, d->lowest, &state_control, &u, 0, 1.0)) return 0;
    double gamma = d->gamma;
    if (gamma < 0.0001 && !Solid_Strain_Safety_Factor(s, &u.plane, 0.0, &gamma, nullptr)) return 0;
    const double t = u.load_factor / gamma;
    if (!(t > 1.0)) return 0;
    // Only a reserve t above 1 lets the factor drop. With lowest = 1, a load factor of 2.1 and
    // gamma = 1.75, t is 1.2 and x1 about 0.833.
    const double x1 = d->lowest / t;
    // Solves again with x1, because the resistance need not fall in proportion; the stored values
    // belong to this second plane.
    if (!Solid_Solve_Ultimate_Plane(s, forces, x1, &state_control, &u, 0, 1.0)) return 0;
    st->load_factor = u.load_factor;
    Plane_Values(st, u.plane);
    st->reinforcement_factor = x1;
    *forces = u.forces;
    Forces_About_Centroid(st, u.forces, u.load_factor != 0.0 ? 1.0 / u.load_factor : 0.0);
    Extremes(s, u.plane, st);
    return Solid_Point_States(s, &u.plane, st);
}

} // namespace

Solid_Section_Rec *Solid_New_Reinforced_Section(int id, int n, const double *y, const double *z, int nbars,
                                                const double *by, const double *bz, const double *areas,
                                                const Solid_Material_Rec *concrete,
                                                const Solid_Material_Rec *steel)
{
    // Coordinates and a concrete line are required only for a real outline; with n up to 2 a
    // missing line falls back to the default below. The same holds for the steel when there are no
    // bars.
    if (n > 2 && (!y || !z || !concrete)) return nullptr;
    if (nbars > 0 && (!by || !bz || !areas || !steel)) return nullptr;
    if (!concrete) concrete = Solid_Find_Predefined_Material("B25");
    if (!steel) steel = Solid_Find_Predefined_Material("BSt 500 SA");
    Solid_Section_Rec *s = Solid_New_Section(id, 0);
    if (!s) return nullptr;
    // Freeing the section also covers what was added to it. An object that could not be added
    // still belongs to this function, so the returns below free it first.
    auto fail = [&]() -> Solid_Section_Rec * {
        Solid_Free_Section(s);
        return nullptr;
    };
    // Clones keep the caller's and the predefined lines untouched when the section prepares its
    // laws.
    Solid_Material_Rec *c = Solid_Clone_Material(concrete);
    if (!c || !Solid_Add_Material(s, c)) return Solid_Free_Material(c), fail();
    Solid_Material_Rec *st = Solid_Clone_Material(steel);
    if (!st || !Solid_Add_Material(s, st)) return Solid_Free_Material(st), fail();
    c->header.number = 0;
    st->header.number = 0;
    if (n > 2) {
        Solid_Group_Rec *g = Solid_New_Polygon_Group(1, c);
        if (!g || !Solid_Add_Group(s, g)) return Solid_Free_Group(g), fail();
        Solid_Node_Rec *first = Solid_New_Node(1, y[0], z[0]);
        if (!first || !Solid_Add_Node(s, first)) return Solid_Free_Node(first), fail();
        Solid_Node_Rec *prev = first;
        // Runs to n inclusive: the last pass makes no node but an edge back to the first. Four
        // points give the edges 1-2, 2-3, 3-4 and 4-1.
        for (int i = 1; i <= n; ++i) {
            Solid_Node_Rec *next = first;
            if (i < n) {
                next = Solid_New_Node(i + 1, y[i], z[i]);
                if (!next || !Solid_Add_Node(s, next)) return Solid_Free_Node(next), fail();
            }
            Solid_Edge_Rec *e = Solid_New_Edge(i, prev, next, 0.0);
            if (!e || !Solid_Add_Edge(s, e)) return Solid_Free_Edge(e), fail();
            if (!Solid_Group_Add_Edge(g, e)) return fail();
            prev = next;
        }
    }
    for (int i = 0; i < nbars; ++i) {
        Solid_Node_Rec *nd = Solid_New_Node(i + 1, by[i], bz[i]);
        if (!nd || !Solid_Add_Node(s, nd)) return Solid_Free_Node(nd), fail();
        // One group per bar, numbered from 2 because the outline uses 1.
        Solid_Group_Rec *g = Solid_New_Point_Group(i + 2, st);
        if (!g || !Solid_Add_Group(s, g)) return Solid_Free_Group(g), fail();
        if (!Solid_Group_Add_Point(g, nd, areas[i])) return fail();
    }
    return s;
}

int Solid_Point_States(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p, Solid_Section_State_Rec *state)
{
    // A mask of 0 rebuilds just what is out of date, so that yc, zc and the law segments are
    // current when the points are visited.
    if (!s || !p || !state || !Solid_Prepare(s, 0)) return 0;
    int k = 0;
    bool overflow = false;
    // One slot per point, in visiting order.
    const bool ok = For_Each_Point(s, [&](const Solid_Group_Rec *g, double y, double z) {
        // Stopping the visit still makes For_Each_Point return true, so the full table needs a
        // mark of its own. The slots filled so far keep their values.
        if (k >= solid_state_points) {
            overflow = true;
            return false;
        }
        // The plane is there, so the strain cannot fail; a group without a
        // line (which the section refuses) would give the stress 0.
        double e = 0.0, sg = 0.0;
        (void)Solid_Plane_Strain_At(s, p, y, z, &e);
        (void)Solid_Material_Stress(g->material, e, &sg);
        state->strain[k] = e;
        state->stress[k] = sg;
        ++k;
        return true;
    });
    return ok && !overflow ? 1 : 0;
}

int Solid_State_For_Fibre_Strains(Solid_Section_Rec *s, const double *v, int selector,
                                  Solid_Section_State_Rec *st)
{
    if (!s || !v || !st) return 0;
    Solid_Strain_Plane_Rec p{};
    if (!Solid_Plane_Through_Fibre_Strains(s, v, selector, &p)) return 0;
    Solid_Forces_Rec F{};
    if (!Solid_Integrate(s, &p, 1.0, &F)) return 0;
    Plane_Values(st, p);
    Centroid(s, st->yc, st->zc);
    Forces_About_Centroid(st, F, 1.0);
    Extremes(s, p, st);
    Neutral_Axis(s, p, st);
    return Solid_Point_States(s, &p, st);
}

int Solid_State_For_Forces(Solid_Section_Rec *s, Solid_Forces_Rec *forces, Solid_Section_State_Rec *st)
{
    if (!s || !forces || !st) return 0;
    Centroid(s, st->yc, st->zc);
    To_Origin(forces, st->yc, st->zc);
    Solid_Equilibrium_Result_Rec e{};
    if (!Solid_Solve_Equilibrium_Continued(s, forces, 1.0, &state_control, &e, 0)) return 0;
    Solid_Strain_Plane_Rec p = e.plane;
    double h = 0.0;
    if (!Solid_Highest_Ratio(s, p, h)) return 0;
    // Beyond a ratio of 1 the equilibrium plane is not accepted. Under 1.2 the strain-plane solver
    // gets a try, and its plane is taken when the load factor exceeds 0.995: a ratio of 1.1 with
    // 0.997 passes, a ratio of 1.3 fails at once.
    if (h > 1.0) {
        if (h >= 1.2) return 0;
        Solid_Ultimate_Result_Rec u{};
        if (!Solid_Solve_Strain_Plane(s, forces, 1.0, &state_control, &u, 0) || !(u.load_factor > 0.995))
            return 0;
        p = u.plane;
    }
    Plane_Values(st, p);
    Extremes(s, p, st);
    Solid_Forces_Rec F{};
    if (!Solid_Integrate(s, &p, 1.0, &F)) return 0;
    Forces_About_Centroid(st, F, 1.0);
    Neutral_Axis(s, p, st);
    return Solid_Point_States(s, &p, st);
}

int Solid_Ultimate_State_For_Forces(Solid_Section_Rec *s, Solid_Forces_Rec *forces,
                                    Solid_Section_State_Rec *st)
{
    if (!s || !forces || !st) return 0;
    Centroid(s, st->yc, st->zc);
    To_Origin(forces, st->yc, st->zc);
    Solid_Ultimate_Result_Rec u{};
    if (!Solid_Solve_Strain_Plane(s, forces, 1.0, &state_control, &u, 0)) return 0;
    // A zero load factor gives zero forces here instead of a division by zero.
    Forces_About_Centroid(st, u.forces, u.load_factor != 0.0 ? 1.0 / u.load_factor : 0.0);
    st->load_factor = u.load_factor;
    Plane_Values(st, u.plane);
    Extremes(s, u.plane, st);
    Neutral_Axis(s, u.plane, st);
    return Solid_Point_States(s, &u.plane, st);
}

int Solid_Design_State_For_Forces(Solid_Section_Rec *s, Solid_Forces_Rec *forces,
                                  const Solid_Design_Rec *design, Solid_Section_State_Rec *st)
{
    if (!s || !forces || !design || !st) return 0;
    Solid_Area_Values_Rec a{};
    if (!Solid_Area_Values(s, solid_sel_type1, 1, &a)) return 0;
    st->yc = a.uc, st->zc = a.vc;
    To_Origin(forces, st->yc, st->zc);
    // Design_Estimate overwrites the forces with its ultimate forces before its last step, which
    // can still fail, so the full design needs the original values.
    const Solid_Forces_Rec at_origin = *forces;
    if (Design_Estimate(s, forces, design, a.A, st)) return 1;
    *forces = at_origin;
    Solid_Design_Result_Rec r{};
    if (!Solid_Design_Reinforcement(s, forces, design, &state_control, &r) || r.design_status == 0x1000)
        return 0;
    st->load_factor = r.ult.load_factor;
    Plane_Values(st, r.ult.plane);
    st->reinforcement_factor = r.factor;
    Solid_Forces_Rec F{};
    if (!Solid_Integrate(s, &r.ult.plane, r.factor, &F)) return 0;
    Forces_About_Centroid(st, F, r.ult.load_factor != 0.0 ? 1.0 / r.ult.load_factor : 0.0);
    Extremes(s, r.ult.plane, st);
    return Solid_Point_States(s, &r.ult.plane, st);
}

// reference holds the area and the centroid's y and z, which saves computing them. The forces are
// not moved here, so they must be about the origin already, and a refused estimate is final: no
// full design follows.
int Solid_Design_State_Estimate(Solid_Section_Rec *s, Solid_Forces_Rec *forces,
                                const Solid_Design_Rec *design, const double *reference,
                                Solid_Section_State_Rec *st)
{
    if (!s || !forces || !design || !reference || !st) return 0;
    st->yc = reference[1], st->zc = reference[2];
    return Design_Estimate(s, forces, design, reference[0], st);
}

int Solid_Extreme_Fibre_Points(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p,
                               Solid_Compression_Zone_Rec *zone)
{
    if (!s || !p || !zone || !Solid_Prepare(s, 0)) return 0;
    double lo = 1e10, hi = -1e10, C[2] = {1e10, 1e10}, S[2] = {1e10, 1e10};
    const bool ok = For_Each_Point(s, [&](const Solid_Group_Rec *g, double y, double z) {
        double e = 0.0;
        (void)Solid_Plane_Strain_At(s, p, y, z, &e); // the plane is there: cannot fail
        const bool area = g->kind == solid_group_polygon || g->kind == solid_group_circle;
        // The strict comparison keeps the first of several points with equal strain. Areas compete
        // for the lowest strain, points and lines for the highest.
        if (area && e < lo) lo = e, C[0] = y, C[1] = z;
        if (!area && e > hi) hi = e, S[0] = y, S[1] = z;
        return true;
    });
    if (!ok) return 0;
    if (Solid_Group_Count(s) == 0) {
        zone->compressed[0] = zone->compressed[1] = 1e10;
        zone->stretched[0] = zone->stretched[1] = 0.0;
    } else if (lo < 0.0 && 0.0 < hi) {
        // Compressed area and stretched bars: both points are known, as with lo = -0.002 and hi =
        // 0.0015. Combinations that match no branch, such as lo = -0.001 with hi = 0, leave the
        // zone as the caller set it.
        zone->compressed[0] = C[0], zone->compressed[1] = C[1], zone->stretched[0] = S[0],
        zone->stretched[1] = S[1];
    } else if (hi >= 0.0 && lo > 0.0) {
        zone->compressed[0] = zone->compressed[1] = 0.0, zone->stretched[0] = S[0], zone->stretched[1] = S[1];
    } else if (hi < 0.0) {
        // No point or line is stretched, or the section has none and hi is still -1e10.
        zone->compressed[0] = C[0], zone->compressed[1] = C[1], zone->stretched[0] = zone->stretched[1] = 0.0;
    }
    return 1;
}

int Solid_Compression_Zone_Values(Solid_Section_Rec *s, const double *v, int selector,
                                  Solid_Compression_Zone_Rec *zone)
{
    if (!s || !v || !zone) return 0;
    Solid_Strain_Plane_Rec p{};
    if (!Solid_Plane_Through_Fibre_Strains(s, v, selector, &p)) return 0;
    double R[6];
    if (!Solid_Tension_Compression_Resultants(s, &p, 1.0, R)) return 0;
    for (int i = 0; i < 3; ++i) zone->first[i] = R[i], zone->second[i] = R[3 + i];
    auto clear_points = [&] {
        zone->compressed[0] = zone->compressed[1] = zone->stretched[0] = zone->stretched[1] = 0.0;
    };
    // Distance between the points of the two resultants, which has a meaning only when neither
    // force is zero. Points (0, -0.2) and (0, 0.25) give 0.45.
    zone->lever = R[0] != 0.0 && R[3] != 0.0 ? std::hypot(R[1] - R[4], R[2] - R[5]) : 0.0;
    if (R[0] == 0.0 && R[3] == 0.0) {
        clear_points();
        return 1;
    }
    double na[3];
    (void)Solid_Strain_Plane_Neutral_Axis(s, &p, na); // the section and the plane are there: cannot fail
    zone->compressed[0] = zone->compressed[1] = zone->stretched[0] = zone->stretched[1] = 1e10;
    // A failed search leaves the points at 1e10, which the test below reads as not found.
    (void)Solid_Extreme_Fibre_Points(s, &p, zone);
    const double yC = zone->compressed[0], zC = zone->compressed[1], yS = zone->stretched[0],
                 zS = zone->stretched[1];
    const bool found = yC != 1e10 && zC != 1e10 && yS != 1e10 && zS != 1e10;
    if (found) {
        // Distances at right angles to the neutral axis, whose direction is na[0]. For na[0] = 0
        // this leaves zC minus the z of the axis: zC = 0.3 and na[2] = 0.1 give 0.2. With zS =
        // -0.25, depth_d is 0.55.
        zone->depth_x = (na[1] - yC) * std::sin(na[0]) - (na[2] - zC) * std::cos(na[0]);
        zone->depth_d = (yS - yC) * std::sin(na[0]) - (zS - zC) * std::cos(na[0]);
    }
    // The points served the depths alone and are not handed out, found or not.
    clear_points();
    return found ? 1 : 0;
}

const Solid_Material_Rec *Solid_Find_Predefined_Material_By_Name(const char *name)
{
    return Solid_Find_Predefined_Material(name);
}

int Solid_Solve_Equilibrium_Continued(Solid_Section_Rec *s, const Solid_Forces_Rec *T, double factor,
                                      const Solid_Solver_Control_Rec *control,
                                      Solid_Equilibrium_Result_Rec *result, int flags)
{
    if (!result) return 0;
    result->status = 1;
    if (!s || !T) return 0;
    if (Solid_Solve_Equilibrium_Plane(s, T, control, factor, result, 0)) return 1;
    if (flags & 2) return 0;
    Solid_Ultimate_Result_Rec u{};
    const int found = Solid_Solve_Ultimate_Plane(s, T, factor, control, &u, 0, 1.0);
    result->iterations += u.iterations;
    if (!found || u.load_factor == 0.0) return 0;
    // Start from the ultimate plane scaled down with its pre-strains, towards the full plane.
    int ok = 0;
    // f brings the ultimate plane to the applied load divided by g. A load factor of 2 gives f =
    // 0.0625, 0.125, 0.25 and 0.5, so a start from small strains is tried first.
    for (double g : {8.0, 4.0, 2.0, 1.0}) {
        const double f = 1.0 / (u.load_factor * g);
        // The solver writes its own count into the result, so the earlier total is saved and added
        // back.
        const int iterations = result->iterations;
        result->plane = {u.plane.angle, u.plane.strain * f, u.plane.curvature * f, u.plane.scale * f};
        // This is a global: it must be back at 1.0 straight after the solve, or later solves would
        // use scaled pre-strains.
        solid_pre_strain_scale = f;
        ok = Solid_Solve_Equilibrium_Plane(s, T, control, factor, result, 1);
        solid_pre_strain_scale = 1.0;
        result->iterations += iterations;
        if (ok) break;
    }
    return ok;
}

int Solid_Equilibrium_Plane_For_Forces(Solid_Section_Rec *s, const Solid_Forces_Rec *T,
                                       Solid_Strain_Plane_Rec *out)
{
    if (!out) return 0;
    Solid_Equilibrium_Result_Rec r{};
    if (!Solid_Solve_Equilibrium_Continued(s, T, 1.0, &state_control, &r, 0)) return 0;
    *out = r.plane;
    return 1;
}

int Solid_Set_Current_Section(Solid_Section_Rec *s, int mode, int reset)
{
    if (reset) current_section.section = nullptr;
    current_section.section = s;
    current_section.mode = mode == 1 ? 1 : 0;
    return 1;
}

int Solid_Clear_Current_Section(void)
{
    const int was = current_section.section ? 1 : 0;
    current_section.section = nullptr;
    return was;
}

// Returns 1 even when a query fails; the caller then sees a cleared state and zone, apart from the
// request values. 0 means a missing result record or request 4.
int Solid_Current_Request(int request, const double *v, Solid_Request_Result_Rec *result)
{
    if (!result) return 0;
    *result = Solid_Request_Result_Rec{};
    Solid_Section_Rec *s = current_section.section;
    // The design request would derive its reinforcement bounds from two
    // area values that are not identified; a guessed reinforcement is a
    // wrong number, so the request fails and says so.
    if (request == 4) {
        Err_Printf("Solid_Current_Request: Bemessung (4) nicht verfügbar\n");
        return 0;
    }
    if (!s || !v) return 1;
    // s is there: the invalidation cannot fail
    (void)Solid_Invalidate(s, solid_flag_axes | solid_flag_limits | solid_flag_laws |
                                  solid_flag_initial_checked);
    double N = v[0], My = v[1], Mz = v[2];
    int ok = 1;
    if (current_section.mode == 0 && (request == 2 || request == 3)) {
        Solid_Area_Values_Rec a{};
        ok = Solid_Area_Values(s, solid_sel_all, 1, &a);
        // In mode 0 the moments are moved by the values uc and vc of the selection solid_sel_all:
        // N = -100 and vc = 0.2 add 20 to My. Mode 1 passes them on as given.
        My -= N * a.vc;
        Mz += N * a.uc;
    }
    // The fibre requests take v[0] as an angle in degrees, whereas the force requests take it as
    // N.
    const double fibre[3] = {v[0] / rad_to_deg, v[1], v[2]};
    // v must hold at least four values for any request that gets this far, as v[3] is read here
    // whatever the request.
    const int selector = v[3] != 1.0 ? 0x20 : 0x10;
    Solid_Forces_Rec F = {N, My, Mz, 0.0};
    switch (ok ? request : 0) {
    case 1:
        ok = Solid_State_For_Fibre_Strains(s, fibre, selector, &result->state);
        break;
    case 5:
        ok = Solid_Compression_Zone_Values(s, fibre, selector, &result->zone);
        break;
    case 2:
        ok = Solid_State_For_Forces(s, &F, &result->state);
        break;
    case 3:
        ok = Solid_Ultimate_State_For_Forces(s, &F, &result->state);
        break;
    default:
        break; // 0 and unknown requests leave the cleared result
    }
    // A query that fails late has already filled part of the result; this removes it before the
    // request values go in.
    if (!ok) *result = Solid_Request_Result_Rec{};
    for (int i = 0; i < 3; ++i) result->state.request[i] = v[i]; // both layouts begin with them
    return 1;
}
