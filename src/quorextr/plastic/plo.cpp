// Plastic limit state on the outline (PLO).
#include "quorextr/plastic/plo.h"

#include "platform/errout.h"
#include "quorextr/solver/brent.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "output/basepath.h"
#include "output/olidoc.h"
#include "quorextr/profiles/profil.h"
#include "quorextr/solid/solidext.h"
#include "quorextr/solid/solidgrp.h"
#include "quorextr/solid/solidint.h"
#include "quorextr/solid/solidlaw.h"
#include "quorextr/solid/solidprep.h"
#include "quorextr/solid/solidult.h"
#include "quorextr/thinwalled/dwqbplast.h"
#include "quorextr/thinwalled/dwqbtopo.h"
#include "quorextr/thinwalled/dwqbvals.h"

// ---------------------------------------------------------------------------
// Shear levels and the ultimate planes of the normal forces.

Solid_Section_Rec *Get_DWQB_PLO_TSG_Querschnitt(const double *k, const TSG_Result_Rec *tsg, double s)
{
    Solid_Section_Rec *model = DWQB_Get_PLO_Solid_Model(k);
    // Without shear results the model goes back as it came, with no line weakened.
    if (!model || !k || !tsg) return model;
    // The key holds stresses in kN/cm², the solid laws take MN/m²: 23.5 becomes 235. The order of
    // k is yield strength, modulus, ultimate strain in per mille, hardening ratio and analysis
    // value, as PLO_Calc fills it.
    const double E10 = 10 * k[1], f10 = 10 * k[0], eps_u = k[2] > 0 ? k[2] : 150.0;
    for (int i = 0; i < tsg->count; ++i) {
        const TSG_Line_Item_Rec &it = tsg->items[i];
        Solid_Material_Rec *m = Solid_Find_Material(model, it.id);
        if (!m) {
            // The line keeps the law it had, and the remaining lines are still updated.
            Err_Printf("*** Get_DWQB_PLO_TSG_Querschnitt: Linie %d nicht gefunden !!!\n", it.id);
            continue;
        }
        // a NaN shear level or utilisation must not pass as no shear
        double t = s * it.utilisation;
        if (!(t >= 0)) t = std::isnan(t) ? 0.9999995 : 0;
        // The cap keeps the root below positive. At 0.9999995 the line keeps about 0.1 % of its
        // strength, so its law still has a yield stress above 0.
        if (t > 0.9999995) t = 0.9999995;
        // the hardening follows the reduced strength: with the hardening of
        // the full strength a line used up by shear would get a yield
        // stress below 0
        const double f = f10 * std::sqrt(1 - t * t), H = k[3] * f * 1000 / eps_u;
        // With a yield strength of 235 and t = 0.6 the line keeps 235 · 0.8 = 188. The hardening
        // modulus spreads the ratio k[3] over the ultimate strain: 0.001 · 188 / 0.150 gives about
        // 1.25.
        Solid_Bilinear_Law_Rec law{};
        if (!Solid_Bilinear_Law(E10, f, eps_u, H, &law) || !Solid_Set_Material_Params(model, m, &law))
            return model;
    }
    DWQB_Set_Solid_Analysis_Value(model, k[4]);
    return model;
}

// Finds how far the normal forces N, M_y, M_z and, where asked for, B can be scaled when the shear
// of level s has already used up part of each line's strength. It rewrites the material laws of
// the shared model, which stay at level s afterwards.
int PLO_Solve_At_Shear_Level(const Sclass_Forces_Rec *f, const double *k,
                             const Solid_Solver_Control_Rec *control, double s, int with_warping,
                             const TSG_Result_Rec *tsg, double eta_t, Solid_Ultimate_Result_Rec *result,
                             int search_flags, int *status)
{
    Solid_Section_Rec *model = Get_DWQB_PLO_TSG_Querschnitt(k, tsg, s);
    *status = 0;
    if (!model || !f || !result) return 0;
    // Moments go from kNcm to kNm and the bimoment from kNcm² to kNm²; N keeps its unit.
    const Solid_Forces_Rec T{f->N, 0.01 * f->M_y, 0.01 * f->M_z, with_warping ? 0.0001 * f->B : 0.0};
    // Forces this small give no direction to scale along. The load factor is set to 1e6, so that
    // the normal forces do not limit, and the status differs from that of a solved case.
    if (T.N * T.N + T.My * T.My + T.Mz * T.Mz + T.W * T.W < 1e-12) {
        result->plane = Solid_Strain_Plane_Rec{};
        result->forces = T;
        result->residual = 0;
        result->iterations = 0;
        result->status = 0;
        result->load_factor = 1e6;
        result->utilisation = 1.0;
        *status |= 0x1001001;
        return 1;
    }
    // The plane in result is also an input: with the start flags of Calc_Context the search begins
    // from the plane that Solve has put there.
    if (!Solid_Solve_Ultimate_Plane(model, &T, 1.0, control, result, search_flags, eta_t)) return 0;
    // a load factor that is not a finite positive number is no result
    if (!(result->load_factor >= 0) || !std::isfinite(result->load_factor)) return 0;
    *status |= 0x1000001;
    return 1;
}

void PLO_Free_Line_Results(PLO_Line_Results_Rec *o)
{
    if (!o) return;
    // The array goes first, since the pointer to it is lost with the record.
    Util_Free(__FILE__, __LINE__, "PLO_Line_Results", o->items);
    Util_Free(__FILE__, __LINE__, "PLO_Line_Results", o);
}

PLO_Line_Result_Rec *PLO_Find_Line_Result(PLO_Line_Results_Rec *o, int id)
{
    if (!o) return nullptr;
    for (int i = 0; i < o->count; ++i)
        if (o->items[i].id == id) return &o->items[i];
    return nullptr;
}

int PLO_Match_Node_Line_Idx(const DWQB_Outline_Node_Rec *n, int key)
{
    return Match_DWQB_OUTLINE_Node_Line_Idx(n, key);
}
int PLO_Match_Node_Line_Nr(const DWQB_Outline_Node_Rec *n, int key)
{
    return Match_DWQB_OUTLINE_Node_Line_Nr(n, key);
}

namespace {

// One evaluated shear level.
struct Level {
    double lambda = 0;
    Solid_Ultimate_Result_Rec r{};
    int status = 0;
    // Negative while the normal forces can bear more than the shear level assumed, positive once
    // they cannot. Raising λ weakens the lines and so lowers λ_N, which makes g grow with λ; its
    // root is the common load factor of shear and normal forces.
    double g() const { return lambda - r.load_factor; }
};

// What stays fixed while the shear level is varied. The force and shear pointers are borrowed from
// PLO_Calc, so a context must not outlive that call.
struct Calc_Context {
    const Sclass_Forces_Rec *forces; // in the model axes
    double key[5];
    Solid_Solver_Control_Rec control;
    int warping;
    // The search flags without and with a given start plane; they differ in bit 1. Warping adds
    // bit 4 to both.
    int plain_flags, start_flags;
    const TSG_Result_Rec *tsg;
    double eta_t;
};

[[nodiscard]] bool Solve(const Calc_Context &c, double s, Level &out,
                         const Solid_Strain_Plane_Rec *start = nullptr)
{
    out.lambda = s;
    // The result record is input as well as output, so leftovers of an earlier level must not act
    // as a start.
    out.r = Solid_Ultimate_Result_Rec{};
    if (start) {
        out.r.plane = *start;
        // A start near the solution is tried first; if the search fails from there, it is repeated
        // without one before the level counts as unsolved.
        if (PLO_Solve_At_Shear_Level(c.forces, c.key, &c.control, s, c.warping, c.tsg, c.eta_t, &out.r,
                                     c.start_flags, &out.status))
            return true;
        out.r = Solid_Ultimate_Result_Rec{};
    }
    return PLO_Solve_At_Shear_Level(c.forces, c.key, &c.control, s, c.warping, c.tsg, c.eta_t, &out.r,
                                    c.plain_flags, &out.status) != 0;
}

// Start plane between the planes of the bracket ends, by the weight of λ.
Solid_Strain_Plane_Rec Mixed_Plane(const Level &lo, const Level &hi, double lambda)
{
    // For a bracket from 0 to 0.8 and λ = 0.6 the weight is 0.75. An empty bracket takes the
    // middle and avoids a division by zero.
    const double w = hi.lambda > lo.lambda ? (lambda - lo.lambda) / (hi.lambda - lo.lambda) : 0.5;
    // the planes are there, so the conversions cannot fail
    Solid_Plane_Components_Rec a{}, b{}, m{};
    (void)Solid_Plane_To_Components(&lo.r.plane, &a);
    (void)Solid_Plane_To_Components(&hi.r.plane, &b);
    // The components are mixed rather than angle and curvature, because an angle jumps by a full
    // turn: halfway between 359° and 1° would come out as 180°.
    m.e0 = a.e0 + w * (b.e0 - a.e0);
    m.ky = a.ky + w * (b.ky - a.ky);
    m.kz = a.kz + w * (b.kz - a.kz);
    m.w = a.w + w * (b.w - a.w);
    Solid_Strain_Plane_Rec p{};
    (void)Solid_Plane_From_Components(&m, &p);
    return p;
}

// Root of g(λ) = λ − λ_N(λ) on the bracket [lo, hi] by Brent's method; the
// level found is handed back in best. False when a trial cannot be solved
// and the caller is to bisect.
[[nodiscard]] bool Brent(const Calc_Context &c, Level &lo, Level &hi, double tol, double tol2, Level &best)
{
    // b is the best level so far, a the one before it, and cc the level on the other side of the
    // root. lo and hi are kept apart from them, as the ordered bracket that the caller goes on
    // with if this search gives up.
    Level a = lo, b = hi, cc = a;
    double fa = a.g(), fb = b.g(), fc = fa;
    double d = b.lambda - a.lambda, e = d;
    const double eps = 1e-12;
    for (int iter = 0; iter < 30; ++iter) {
        // b and cc have ended up on the same side of the root. The previous level a lies on the
        // other side, so it takes the place of cc and the step history starts afresh.
        if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
            cc = a;
            fc = fa;
            d = e = b.lambda - a.lambda;
        }
        // Keeps the level with the smaller residual in b, which is the one returned and stepped
        // from.
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = cc;
            cc = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        // Smallest useful step in λ. With tol2 = 1e-5 it is about 5e-6; the first term only
        // matters for very large λ.
        const double tol1 = 2 * eps * std::fabs(b.lambda) + 0.5 * tol2;
        const double xm = 0.5 * (cc.lambda - b.lambda);
        // Either the residual is small enough or the bracket has shrunk to nothing. In the second
        // case the residual itself may still exceed tol.
        if (std::fabs(fb) <= tol || std::fabs(xm) <= tol1) {
            best = b;
            return true;
        }
        Brent_Choose_Step(a.lambda, b.lambda, cc.lambda, fa, fb, fc, xm, tol1, d, e);
        a = b;
        fa = fb;
        // A step shorter than tol1 would hardly change the level, so at least tol1 is taken,
        // towards the other end of the bracket.
        const double x = b.lambda + (std::fabs(d) > tol1 ? d : (xm > 0 ? tol1 : -tol1));
        const Solid_Strain_Plane_Rec start = Mixed_Plane(lo, hi, x);
        Level t;
        // The caller's bracket has kept the progress made so far, so the bisection starts from the
        // narrowed interval.
        if (!Solve(c, x, t, &start)) return false;
        b = t;
        fb = b.g();
        // Narrows the caller's bracket with each solved level inside it. This also brings the next
        // start plane closer.
        if (x > lo.lambda && x < hi.lambda) (fb <= 0 ? lo : hi) = b;
    }
    return false;
}

void Turn(double &y, double &z, double alpha)
{
    // The old pair is saved because y is overwritten before z is computed. At 90° the pair (1, 0)
    // becomes (0, 1); the negative angle turns it back.
    const double c = std::cos(alpha), s = std::sin(alpha), y0 = y, z0 = z;
    y = y0 * c - z0 * s;
    z = z0 * c + y0 * s;
}

// The solid module's global state that a calculation changes, put back on
// every way out.
struct Solid_State_Guard {
    int flags;
    Solid_Section_Rec *model;
    Solid_Options_Rec options{};
    // A null pointer from the getter means that no factors were active. That has to be remembered
    // separately, since restoring it takes a null pointer and not four ones.
    bool factors_saved = false, factors_on = false;
    double factors[4] = {1, 1, 1, 1};
    // Without a model the options stay the zero record, which is what the
    // restore would write back; the factor setter never fails.
    explicit Solid_State_Guard(Solid_Section_Rec *m) : flags(Solid_Get_Global_Flags()), model(m)
    {
        (void)Solid_Get_Analysis_Option(m, &options);
    }
    // Called only when the warping is taken out, as that is when the factors are changed for the
    // whole calculation. It must run before the first change.
    void Save_Factors()
    {
        factors_saved = true;
        factors_on = Solid_Get_Global_Factors(factors) != nullptr;
    }
    ~Solid_State_Guard()
    {
        Solid_Set_Global_Flags(flags);
        // The saved options belong to this one model, so they are written back only while it is
        // still the cached one; otherwise the pointer is not used.
        if (model == DWQB_Cached_PLO_Solid_Model()) (void)Solid_Set_Analysis_Option(model, &options);
        if (factors_saved) (void)Solid_Set_Global_Factors(factors_on ? factors : nullptr);
    }
};

// Warping is switched in two places, an option of the model and a global flag. Both are changed
// together so that they cannot disagree.
void Set_Warping(Solid_Section_Rec *model, bool on)
{
    // the model is there, so reading and setting its option cannot fail
    Solid_Options_Rec o{};
    (void)Solid_Get_Analysis_Option(model, &o);
    if (on)
        o.option |= 0x2000;
    else
        o.option &= ~0x2000;
    (void)Solid_Set_Analysis_Option(model, &o);
    const int f = Solid_Get_Global_Flags();
    Solid_Set_Global_Flags(on ? f | 0x10000 : f & ~0x10000);
}

bool Finite_Forces(const Sclass_Forces_Rec &f)
{
    // One infinite or NaN component is enough to reject the load, before it can spread into the
    // searches, where comparisons with NaN are false.
    const double v[8] = {f.N, f.V_y, f.V_z, f.T_t, f.M_y, f.M_z, f.T_w, f.B};
    for (double x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

} // namespace

namespace {

// The search for the shear level: its bounds, and the level found.
struct Search {
    const Calc_Context &c;
    // u is the greatest shear utilisation under the given load. Below tol2 shear counts as absent.
    // With tol = 0.001, tol2 is 1e-5 and lambda_max 1e5, which is 1/tol2, so the shear limit 1/u
    // of a counted shear does not exceed lambda_max.
    double u, tol, tol2, lambda_max;
    // The solved level whose plane and load factor are reported. Its own λ can differ from the
    // lambda below, for example when shear alone governs and the level without shear is kept.
    Level kept;
    double lambda;
    int flags;
    bool one_step;
};

// The one-step estimate: the shear level from the greatest shear utilisation
// alone; true when it is taken.
[[nodiscard]] bool One_Step(Search &s)
{
    const double u = s.u;
    if (u >= s.tol2) {
        // At 1/u the most stressed line is used up by shear alone. With reserves a level between 1
        // and that limit is tried: u = 0.25 gives 4, and 1 + (2 - 1) / 2 = 1.5.
        double l = 1 / u;
        if (l > 1) l = 1 + (std::sqrt(l) - 1) / 2;
        Level t;
        // Taken only if the normal forces are borne in full at this level. Otherwise the function
        // returns false and Find_Shear_Level goes on to the exact search.
        if (Solve(s.c, l, t) && t.r.load_factor >= 1.0) {
            s.kept = t;
            // Without normal forces the reduced level has no meaning, and the pure shear limit is
            // the answer.
            s.lambda = (t.status & PLO_NO_NORMAL) ? 1 / u : l;
            if (t.status & PLO_NO_NORMAL) s.flags |= PLO_NO_NORMAL;
            s.one_step = true;
            return true;
        }
    } else {
        Level t;
        if (Solve(s.c, 0, t)) {
            s.kept = t;
            // Without shear its load factor is unbounded; lambda_max stands for that, and the load
            // factor of the normal forces decides.
            s.lambda = s.lambda_max;
            s.flags |= PLO_NO_SHEAR;
            if (t.status & PLO_NO_NORMAL) s.flags |= PLO_NO_NORMAL;
            s.one_step = true;
            return true;
        }
    }
    return false;
}

// Root of g(λ) = λ − λ_N(λ) above the level lo without shear: bracket it,
// then Brent, else bisection. False when a level cannot be solved.
[[nodiscard]] bool Root_Search(Search &s, Level lo)
{
    const Calc_Context &c = s.c;
    const double u = s.u, tol2 = s.tol2;
    double tol = s.tol;
    bool done = false;
    Level hi;
    bool bracket = false;
    // λ_N without shear is an upper bound for the root, because shear only weakens the lines.
    // 0.9/u keeps the first trial below the level at which a line is used up by shear.
    double b = std::min(lo.r.load_factor, 0.9 / u);
    // Above a level of 1 the tolerance becomes relative to the first trial: b = 5 turns 0.001 into
    // 0.005.
    if (b > 1) tol *= b;
    for (int i = 0; i < 30 && !done && !bracket; ++i) {
        Level t;
        if (!Solve(c, b, t)) return false;
        const double g = t.g();
        if (std::fabs(g) <= tol) {
            s.kept = t;
            s.lambda = b;
            done = true;
        } else if (g < 0) {
            lo = t;
            // The normal forces still have reserves right below the shear limit, so shear governs
            // and the search ends here.
            if (1 / u - b <= tol) {
                s.kept = t;
                s.lambda = b;
                done = true;
            } else {
                // Covers 90 % of the way left to the shear limit without reaching it. For u = 0.5
                // and a start at 1.8 the trials are 1.8, 1.98 and 1.998.
                b += 0.9 * (1 / u - b);
            }
        } else {
            // The first level beyond the root closes the bracket with the last one below it.
            hi = t;
            bracket = true;
        }
    }
    if (!done && bracket) {
        Level best;
        if (Brent(c, lo, hi, tol, tol2, best)) {
            s.kept = best;
            s.lambda = best.lambda;
            done = true;
        }
    }
    if (!done) {
        // Reached when Brent's method gave up or no upper end was found; in the second case the
        // last trial level serves as the top.
        double top = bracket ? hi.lambda : b;
        while (top - lo.lambda > tol) {
            Level t;
            const double mid = (lo.lambda + top) / 2;
            if (!Solve(c, mid, t)) return false;
            const double g = t.g();
            if (std::fabs(g) <= tol) {
                s.kept = t;
                s.lambda = mid;
                done = true;
                break;
            }
            if (g <= 0)
                lo = t;
            else
                top = mid;
        }
        // The interval is narrower than the tolerance but no trial met the residual. The lower end
        // is taken, because there the normal forces can bear at least the level assumed.
        if (!done) {
            s.kept = lo;
            s.lambda = lo.lambda;
        }
    }
    return true;
}

// The shear level: the one-step estimate where asked for and taken, else the
// level without shear when normal forces or shear do not limit, else the
// root search. False when a level cannot be solved.
[[nodiscard]] bool Find_Shear_Level(Search &s, int options)
{
    // Bit 0x2 of the options asks for the estimate without iteration; if it is not taken, the
    // search below runs as if it had not been asked for.
    if ((options & 0x2) && One_Step(s)) return true;
    Level lo;
    if (!Solve(s.c, 0, lo)) return false;
    // The level without shear is the result in the early exits below; the root search replaces it.
    s.kept = lo;
    // The normal forces are absent or so small that they do not limit. The load factor is then the
    // shear limit 1/u, or lambda_max when shear is absent too.
    if ((lo.status & PLO_NO_NORMAL) || lo.r.load_factor > s.lambda_max) {
        s.flags |= PLO_NO_NORMAL;
        if (s.u < s.tol2) {
            s.flags |= PLO_NO_SHEAR;
            s.lambda = s.lambda_max;
        } else {
            s.lambda = 1 / s.u;
        }
        return true;
    }
    if (s.u < s.tol2) {
        s.flags |= PLO_NO_SHEAR;
        s.lambda = s.lambda_max;
        return true;
    }
    return Root_Search(s, lo);
}

// Warping is a degree of freedom unless switched off or negligible; without
// it the model's global factors are saved and warping is taken out.
void Choose_Warping(Calc_Context &c, Solid_Section_Rec *model, Solid_State_Guard &guard,
                    const PLO_Params_Rec &p, const DWQB_Section_Values_Rec &v, int &flags)
{
    // Bit 0x1 switches warping off and wins over bit 0x4, which forces it on. Otherwise I_omega
    // decides: with L = 100 it must exceed I_T/240.
    c.warping = !(p.options & 0x1) && ((p.options & 0x4) || v.I_omega > p.L * p.L * v.I_T * (1.0 / 2400000));
    if (!c.warping) {
        // Must come before the factors are overwritten below, or the guard would put back the
        // changed ones.
        guard.Save_Factors();
        // The fourth factor belongs to the warping part; the other three stay in full effect.
        const double off[4] = {1, 1, 1, 0};
        Set_Warping(model, false);
        (void)Solid_Set_Global_Factors(off); // never fails
        c.plain_flags = 0;
        c.start_flags = 1;
        flags |= PLO_NO_WARPING;
    } else {
        Set_Warping(model, true);
        c.plain_flags = 4;
        c.start_flags = 5;
    }
}

// The utilisation from the levels found; the one-step estimate combines the
// shear and the normal-force utilisations.
void Store_Utilisation(const Search &s, PLO_Result_Rec *result)
{
    const double lambda = s.lambda;
    result->flags = s.kept.status | s.flags;
    result->lambda = lambda;
    result->lambda_N = s.kept.r.load_factor;
    result->lambda_min = std::min(lambda, result->lambda_N);
    // A load factor of 0.8 gives a utilisation of 1.25. A factor of 0 yields 1e6 instead of a
    // division by zero.
    result->U = result->lambda_min > 0 ? 1 / result->lambda_min : 1e6;
    if (s.one_step) {
        const double UV = lambda > 0 ? 1 / lambda : 1e6;
        double UN = result->lambda_N > 0 ? 1 / result->lambda_N : 1e6;
        // Normal-force use is raised for the strength taken by shear: 0.6 in shear and 0.5 in
        // normal forces give √(0.36 + 0.25 · 0.64) = 0.72. At UN = 1 the formula also gives 1, so
        // there is no jump where it stops applying.
        if (UV < 1 && UN < 1) UN = std::sqrt(UV * UV + UN * UN * (1 - UV * UV));
        result->U = std::max(UV, UN);
        result->flags |= PLO_ONE_STEP;
    }
}

// The limit strain plane, its neutral axis and its internal forces, back in
// the section's axes.
void Store_Limit_Plane(Solid_Section_Rec *model, const Calc_Context &c, const Level &kept,
                       const PLO_Params_Rec &p, PLO_Result_Rec *result)
{
    // The plane is in model axes and is stored that way, because PLO_Eval_Node evaluates it on the
    // same model later.
    const Solid_Strain_Plane_Rec &P = kept.r.plane;
    result->theta = P.angle;
    result->eps0 = P.strain;
    result->kappa = P.curvature;
    result->w = P.scale;
    double na[3] = {0, 0, 0};
    (void)Solid_Strain_Plane_Neutral_Axis(model, &P, na); // model and plane are there: cannot fail
    result->phi = na[0];
    // The solid model works in metres, the section values in centimetres.
    result->y0 = 100 * na[1];
    result->z0 = 100 * na[2];
    Solid_Forces_Rec F = kept.r.forces;
    if (!c.warping) {
        // the bimoment of the limit plane, integrated with warping on
        Set_Warping(model, true);
        // The factors in force zero the warping part, so they are saved, removed for this one
        // integration and put back. Afterwards warping is off again, as the final state of the
        // model needs it.
        double saved[4] = {1, 1, 1, 1};
        const bool on = Solid_Get_Global_Factors(saved) != nullptr;
        (void)Solid_Set_Global_Factors(nullptr); // never fails
        Solid_Forces_Rec Fw{};
        if (Solid_Integrate(model, &P, 1.0, &Fw)) F.W = Fw.W;
        (void)Solid_Set_Global_Factors(on ? saved : nullptr);
        Set_Warping(model, false);
    }
    result->N = F.N;
    result->B = 10000 * F.W;
    // Undoes the moving of the forces in PLO_Calc in reverse order: first the moments go back from
    // the model origin, with the N of the limit plane, then they are turned by the negative angle.
    result->My = 100 * F.My - p.z_s * F.N;
    result->Mz = 100 * F.Mz + p.y_s * F.N;
    if (p.alpha != 0) Turn(result->My, result->Mz, -p.alpha);
}

// The shear result of every line into the caller's record, which is made or
// grown as needed; false when memory runs out.
[[nodiscard]] bool Fill_Line_Results(PLO_Line_Results_Rec *&lines, const DWQB_Line_Table_Rec *table,
                                     const TSG_Result_Rec *tsg)
{
    // lines is a reference to the caller's pointer, so a record made here is freed by the caller's
    // failure path if a later step fails.
    if (!lines) {
        lines = (PLO_Line_Results_Rec *)Util_Calloc(__FILE__, __LINE__, "PLO_Line_Results", 1,
                                                    sizeof(PLO_Line_Results_Rec));
        if (!lines) return false;
    }
    // Memory is only grown, so a record handed in again is reused for a section with fewer lines.
    if (lines->capacity < tsg->count) {
        auto *grown =
            (PLO_Line_Result_Rec *)Util_Realloc(__FILE__, __LINE__, "PLO_Line_Results", lines->items,
                                                sizeof(PLO_Line_Result_Rec) * (size_t)tsg->count);
        if (!grown) return false;
        lines->items = grown;
        lines->capacity = tsg->count;
    }
    for (int i = 0; i < tsg->count; ++i) {
        // Entry i of the table and item i of the shear result describe the same line, since the
        // shear was computed from this table after it was sorted.
        const DWQB_Line_Table_Entry_Rec &e = table->entries[i];
        lines->items[i] = PLO_Line_Result_Rec{e.id, e.type, tsg->items[i], e.A};
    }
    lines->count = tsg->count;
    return true;
}

} // namespace

// Finds the load factor at which the section reaches its plastic limit. The forces are moved to
// the model axes, the shear use of each line is computed once, the shear level is searched, and
// the limit state is stored. Returns 1 on success; on failure 0, with no line results left in the
// slot.
int PLO_Calc(const Sclass_Forces_Rec *forces, const PLO_Strength_Rec *st, const PLO_Params_Rec *params,
             PLO_Result_Rec *result, PLO_Line_Results_Rec **slot)
{
    // The line record is taken out of the slot and put back only on success. A failure frees it,
    // so the caller is not left with results of an earlier load.
    PLO_Line_Results_Rec *lines = slot ? *slot : nullptr;
    if (slot) *slot = nullptr;
    auto fail = [&]() {
        PLO_Free_Line_Results(lines);
        return 0;
    };
    if (!result) return fail();
    *result = PLO_Result_Rec{};
    // Marks a calculation without result until Store_Utilisation writes the real value.
    result->U = -1.0;
    if (!forces || !st || !Finite_Forces(*forces)) return fail();
    Calc_Context c{};
    c.key[0] = st->f_yd;
    c.key[1] = st->E;
    c.key[2] = st->eps_u;
    c.key[3] = st->hardening;
    c.key[4] = st->solid_option;
    c.eta_t = st->eta_t;
    // Written as negated comparisons so that NaN is rejected along with zero and negative values.
    if (!(st->f_yd > 0) || !(st->E > 0) || !(st->eta_t > 0) || !std::isfinite(st->eta_t)) return fail();
    Solid_Section_Rec *model = DWQB_Get_PLO_Solid_Model(c.key);
    if (!model) return fail();
    c.control = Solid_Solver_Control_Rec{1e-4, 100};
    // Has to be made before Choose_Warping changes the options and flags, as it saves their
    // present values.
    Solid_State_Guard guard(model);
    DWQB_Line_Table_Rec *table = nullptr;
    TSG_Result_Rec *tsg = nullptr;
    // Holds references to the two pointers, which are still null here and are filled later, so
    // that every return from now on frees what has been built by then.
    struct Frees {
        DWQB_Line_Table_Rec *&t;
        TSG_Result_Rec *&r;
        ~Frees()
        {
            DWQB_Free_Line_Table(t);
            TSG_Free(r);
        }
    } frees{table, tsg};
    if (!DWQB_Build_Line_Table(&table, 0)) return fail();
    // Must happen before the shear calculation, whose items follow the order of the table.
    DWQB_Sort_Line_Table(table);
    int flags = PLO_RAN;
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    // Without parameters the calculation iterates, chooses warping by the section values and uses
    // a tolerance of 0.001.
    PLO_Params_Rec p{0, v.alpha, v.y_s, v.z_s, v.y_M, v.z_M, 0.001, 100.0, 0.0};
    if (params) p = *params;
    if (!std::isfinite(p.alpha) || !std::isfinite(p.y_s) || !std::isfinite(p.z_s) || !(p.tolerance > 0) ||
        !std::isfinite(p.tolerance) || !std::isfinite(p.L))
        return fail();
    Choose_Warping(c, model, guard, p, v, flags);

    // Forces into the model axes, moments about the model origin.
    Sclass_Forces_Rec f = *forces;
    if (p.alpha != 0) {
        Turn(f.V_y, f.V_z, p.alpha);
        Turn(f.M_y, f.M_z, p.alpha);
    }
    // Moves the moments to the model origin. N = 100 kN with z_s = 5 cm adds 500 kNcm to M_y.
    f.M_y += p.z_s * f.N;
    f.M_z -= p.y_s * f.N;
    c.forces = &f;

    // Computed once for the given load. A shear level only scales these utilisations, so the
    // search does not need to repeat it.
    if (!TSG_Calc(&f, table, st->f_yd, &tsg, 0, 0)) return fail();
    c.tsg = tsg;
    const double u = tsg->greatest_utilisation;
    if (!std::isfinite(u)) return fail();
    // a line whose shear is not a number must not pass as a line without shear
    for (int i = 0; i < tsg->count; ++i)
        if (!std::isfinite(tsg->items[i].utilisation)) return fail();
    // The lower bound keeps tol2 and lambda_max in a workable range, at most 1e8 for lambda_max.
    const double tol = std::max(p.tolerance, 1e-6);
    Search s{c, u, tol, 0.01 * tol, 100 / tol, Level{}, 0, flags, false};
    if (!Find_Shear_Level(s, p.options)) return fail();
    if (!std::isfinite(s.lambda) || !std::isfinite(s.kept.r.load_factor)) return fail();

    // Final state: the model's laws for the shear level found, so that the
    // limit stresses can be evaluated on it afterwards.
    const double level = (s.flags & PLO_NO_SHEAR) ? 0 : s.lambda;
    // The model still has the laws of the last trial, which need not be the level found. Without
    // shear the level must be 0: lambda_max times a utilisation just below tol2 would almost use
    // up a line.
    if (!Get_DWQB_PLO_TSG_Querschnitt(c.key, tsg, level)) return fail();
    if (!Solid_Prepare(model, 0)) return fail();
    Store_Utilisation(s, result);
    if (!(result->flags & PLO_NO_NORMAL)) Store_Limit_Plane(model, c, s.kept, p, result);
    if (!(result->flags & PLO_NO_SHEAR)) {
        // Shear forces are scaled from the caller's own values, so they are already in the
        // section's axes and need no turning back.
        result->Vy = forces->V_y * s.lambda;
        result->Vz = forces->V_z * s.lambda;
        result->Tt = forces->T_t * s.lambda;
        result->Tw = forces->T_w * s.lambda;
    }
    if (slot) {
        if (!Fill_Line_Results(lines, table, tsg)) return fail();
        *slot = lines;
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Limit strains and stresses on the outline mesh, and the report.

int PLO_Eval_Node(const DWQB_Outline_Node_Rec *node, const Solid_Section_Rec *model,
                  const Solid_Group_Rec *group, const PLO_Result_Rec *r, PLO_Line_Results_Rec *lines,
                  double *strain, double stresses[3])
{
    // The outputs are cleared first, so a failing call leaves zeros and no old values.
    if (strain) *strain = 0;
    if (stresses) stresses[0] = stresses[1] = stresses[2] = 0;
    if (!node || !model || !group || !r) return 0;
    // Without warping as a degree of freedom the stored w must not add strains here.
    const Solid_Strain_Plane_Rec plane{r->theta, r->eps0, r->kappa, (r->flags & PLO_NO_WARPING) ? 0.0 : r->w};
    double eps = 0, stress = 0;
    // Node coordinates are in centimetres, the solid model takes metres.
    if (!Solid_Eval_Strain_Plane(model, group, &plane, 0.01 * node->y, 0.01 * node->z, &eps, &stress))
        return 0;
    const PLO_Line_Result_Rec *line = PLO_Find_Line_Result(lines, node->line_number);
    // The normal stress goes from kN/m² to kN/cm². The shear stress is one value per line, scaled
    // to the limit level, and 0 for a line without a result.
    const double sigma = 0.0001 * stress, tau = line ? r->lambda * line->item.tau : 0.0;
    if (strain) *strain = eps;
    if (stresses) {
        stresses[0] = sigma;
        stresses[1] = tau;
        // Equivalent stress after von Mises: σ = 20 and τ = 5 give √(400 + 75) = 21.8.
        stresses[2] = std::sqrt(sigma * sigma + 3 * tau * tau);
    }
    return 1;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_Outline_Node_Rec *node,
                                                    const PLO_Result_Rec *r, PLO_Line_Results_Rec *lines,
                                                    double *strain, double stresses[3])
{
    // Uses the cached model as PLO_Calc left it, with the laws of the limit level. Results of an
    // earlier section or load must not be evaluated after another calculation.
    Solid_Section_Rec *model = DWQB_Cached_PLO_Solid_Model();
    const Solid_Group_Rec *group = node ? DWQB_Find_Solid_Group(model, node->line_number) : nullptr;
    return PLO_Eval_Node(node, model, group, r, lines, strain, stresses);
}

namespace {

// Extremes of strain, σ, τ and σ_v over the nodes the filter keeps (kind 0
// all, 1 line position, 2 line number); 0 when a node failed.
[[nodiscard]] int PLO_Node_Extremes(const DWQB_Outline_Triangulation_Rec *t, int kind, int key,
                                    const PLO_Result_Rec *r, PLO_Line_Results_Rec *lines, double *e_min,
                                    double *e_max, double mn[3], double mx[3])
{
    double emin = 0, emax = 0, smin[3] = {0, 0, 0}, smax[3] = {0, 0, 0};
    int ok = t ? 1 : 0;
    // The first node sets all extremes. Starting from the zeros would report a minimum of 0 for a
    // section entirely in tension.
    bool first = true;
    for (int i = 0; t && i < t->node_count; ++i) {
        const DWQB_Outline_Node_Rec *n = &t->nodes[i];
        if (kind == 1 && !PLO_Match_Node_Line_Idx(n, key)) continue;
        if (kind == 2 && !PLO_Match_Node_Line_Nr(n, key)) continue;
        double e, s[3];
        // A failed node is left out of the extremes, but the remaining ones are still scanned;
        // only the return value shows the gap.
        if (!Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(n, r, lines, &e, s)) {
            std::printf("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result\n");
            ok = 0;
            continue;
        }
        if (first || e < emin) emin = e;
        if (first || e > emax) emax = e;
        for (int k = 0; k < 3; ++k) {
            if (first || s[k] < smin[k]) smin[k] = s[k];
            if (first || s[k] > smax[k]) smax[k] = s[k];
        }
        first = false;
    }
    // When no node passes the filter, zeros are written and the call still counts as successful.
    if (e_min) *e_min = emin;
    if (e_max) *e_max = emax;
    for (int k = 0; k < 3; ++k) {
        if (mn) mn[k] = smin[k];
        if (mx) mx[k] = smax[k];
    }
    return ok;
}

} // namespace

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_Outline_Triangulation_Rec *t,
                                                           const PLO_Result_Rec *r,
                                                           PLO_Line_Results_Rec *lines, double *e_min,
                                                           double *e_max, double mn[3], double mx[3])
{
    return PLO_Node_Extremes(t, 0, 0, r, lines, e_min, e_max, mn, mx);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DWQB_Outline_Triangulation_Rec *t,
                                                              int number, const PLO_Result_Rec *r,
                                                              PLO_Line_Results_Rec *lines, double *e_min,
                                                              double *e_max, double mn[3], double mx[3])
{
    return PLO_Node_Extremes(t, 2, number, r, lines, e_min, e_max, mn, mx);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_IDX_PLO_Result_MinMax(const DWQB_Outline_Triangulation_Rec *t,
                                                               int position, const PLO_Result_Rec *r,
                                                               PLO_Line_Results_Rec *lines, double *e_min,
                                                               double *e_max, double mn[3], double mx[3])
{
    return PLO_Node_Extremes(t, 1, position, r, lines, e_min, e_max, mn, mx);
}

namespace {

// Symbols of the desktop's output font.
const char *const sym_sigma = "\xCC";
const char *const sym_tau = "\xD6";
const char *const sym_eps = "\xBE";
const char *const sym_permille = "\x89";
const char *const sym_angle = "\xBA";
const char *const sym_twist = "\xCA";
const char *const sym_delta = "\xA3";

// Area values and line stresses of the limit state on the outline mesh.
void Print_Mesh_Values(FILE *f, const char *p, const PLO_Result_Rec *r, PLO_Line_Results_Rec *lines)
{
    DWQB_Outline_Triangulation_Rec *t = Create_DWQB_OUTLINE_TRIANGULATION(1, 0, 0, 1, 0, 2, 0, 0, nullptr);
    if (!t) return;
    double emin, emax, mn[3], mx[3];
    if (!PLO_Node_Extremes(t, 0, 0, r, lines, &emin, &emax, mn, mx)) {
        Doc_Printf(f, "%sFehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax !!!\n", p);
    } else {
        if (!(r->flags & PLO_NO_NORMAL)) {
            Doc_Printf(f, "%sGrenzdehnungen des Querschnitts (plast.):", p);
            Doc_Printf(f, "  %s╬\\min╬r = %.2f %s, %s╬\\max╬r = %.2f %s\n", sym_eps, emin, sym_permille,
                       sym_eps, emax, sym_permille);
            Doc_Printf(f, "%sGrenznormalspannungen des Querschnitts (plast.):", p);
            // The factor 10 turns kN/cm² into MN/m². Index 0 holds the normal stress, 1 the shear
            // stress and 2 the equivalent stress.
            Doc_Printf(f, "  %s╬\\min╬r = %.2f MN/m╬/2╬r, %s╬\\max╬r = %.2f MN/m╬/2╬r\n", sym_sigma,
                       10 * mn[0], sym_sigma, 10 * mx[0]);
        }
        if (!(r->flags & PLO_NO_SHEAR)) {
            Doc_Printf(f, "%sGrenzschubspannungen des Querschnitts (plast.):", p);
            Doc_Printf(f, "  %s╬\\min╬r = %.2f MN/m╬/2╬r, %s╬\\max╬r = %.2f MN/m╬/2╬r\n", sym_tau, 10 * mn[1],
                       sym_tau, 10 * mx[1]);
        }
        Doc_Printf(f, "%sGrenzvergleichsspannungen des Querschnitts (plast.):", p);
        Doc_Printf(f, "  %s╬\\V,min╬r = %.2f MN/m╬/2╬r, %s╬\\V,max╬r = %.2f MN/m╬/2╬r\n", sym_sigma,
                   10 * mn[2], sym_sigma, 10 * mx[2]);
    }
    Doc_Printf(f, "%sGrenzspannungen der Linien des Querschnitts (plast.) in MN/m╬/2╬r:\n", p);
    for (int i = 0; lines && i < lines->count; ++i) {
        const PLO_Line_Result_Rec &l = lines->items[i];
        // Welds are reported with their shear stress alone, straight from the line result and
        // without the mesh.
        if (l.type == 1) {
            Doc_Printf(f, "%s%3d:  ", p, l.id);
            Doc_Printf(f, "Schweissnaht:  %s = %.2f\n", sym_tau, 10 * r->lambda * l.item.tau);
            continue;
        }
        if (!PLO_Node_Extremes(t, 2, l.id, r, lines, nullptr, nullptr, mn, mx)) {
            Doc_Printf(f, "%s%3d: Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax !!!\n",
                       p, l.id);
            continue;
        }
        Doc_Printf(f, "%s%3d:  ", p, l.id);
        Doc_Printf(f, "%s╬\\min╬r = %.2f,  %s╬\\max╬r = %.2f", sym_sigma, 10 * mn[0], sym_sigma, 10 * mx[0]);
        // One value is enough, as the shear stress does not vary along a line.
        Doc_Printf(f, ",  %s = %.2f", sym_tau, 10 * mx[1]);
        Doc_Printf(f, ",  %s╬\\V,min╬r = %.2f,  %s╬\\V,max╬r = %.2f\n", sym_sigma, 10 * mn[2], sym_sigma,
                   10 * mx[2]);
    }
    Free_DWQB_OUTLINE_TRIANGULATION(t);
}

void Print_Load_Factors(FILE *f, const char *p, const Sclass_Forces_Rec *forces, const PLO_Result_Rec *r)
{
    const bool shear = !(r->flags & PLO_NO_SHEAR), normal = !(r->flags & PLO_NO_NORMAL);
    // Shared by the three cases below, which differ only in how they word the shear factor.
    auto normal_line = [&]() {
        if (normal)
            Doc_Printf(f, "%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", p,
                       sym_sigma, r->lambda_N);
        else
            Doc_Printf(f, "%sKeine Normalspannungen vorhanden.\n", p);
    };
    if (!shear) {
        Doc_Printf(f, "%sKeine Schubspannungen vorhanden.\n", p);
        normal_line();
    } else if (!normal) {
        // Shear alone limits here, so its factor is a maximum. In the case with both, it is the
        // level found together with the normal forces.
        Doc_Printf(f, "%smax. Lastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", p, sym_tau,
                   r->lambda);
        normal_line();
    } else {
        Doc_Printf(f, "%sLastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", p, sym_tau,
                   r->lambda);
        normal_line();
    }
    const bool one_step = (r->flags & PLO_ONE_STEP) != 0;
    if (r->flags & PLO_NO_WARPING) {
        const double B = forces ? forces->B : 0.0;
        // What the limit plane leaves unbalanced when warping is not solved for: the bimoment of
        // the load, scaled to the limit, less the one integrated in Store_Limit_Plane, in kNm².
        Doc_Printf(f, "%sVerwölbungsungleichgewicht:  %sB = %.3f kNm╬/2╬r\n", p, sym_delta,
                   0.0001 * (B * r->lambda_N - r->B));
        Doc_Printf(f, "%sAusnutzung (ohne Verwölbungsgleichgewicht%s)", p,
                   one_step ? ", ohne Iteration der Schubausnutzung" : "");
    } else {
        Doc_Printf(f, "%sAusnutzung%s", p, one_step ? " (ohne Iteration der Schubausnutzung)" : "");
    }
    Doc_Printf(f, ":  U╬\\%s,pl╬r = %.3f\n", sym_sigma, r->U);
}

} // namespace

int PLO_Print_Results(FILE *f, int, const char *prefix, const Sclass_Forces_Rec *forces,
                      const PLO_Result_Rec *r, PLO_Line_Results_Rec *lines)
{
    if (!f || !r) return 0;
    const char *p = prefix ? prefix : "";
    if (r->flags & PLO_RAN) {
        if (!(r->flags & PLO_NO_NORMAL)) {
            Doc_Printf(f, "%sNulllinie der Grenzdehnungen (plast.):", p);
            // The angle is stored in radians and printed in degrees.
            Doc_Printf(f, "  y╬\\0╬r = %.2f cm, z╬\\0╬r = %.2f cm, %s = %.3f °\n", r->y0, r->z0, sym_angle,
                       r->phi * 57.29577951308232);
        }
        if (!(r->flags & PLO_NO_WARPING)) {
            Doc_Printf(f, "%sVerdrillungsableitung des Grenzzustands (plast.):", p);
            Doc_Printf(f, "  %s = %.3f %s/cm╬/2╬r\n", sym_twist, 0.0001 * r->w, sym_permille);
        }
        if (lines) Print_Mesh_Values(f, p, r, lines);
    }
    // This bit comes from PLO_Solve_At_Shear_Level, which sets it for each level it solves;
    // Store_Utilisation carries it into the result. Without it there are no load factors to print.
    if ((r->flags & 0x1000000) == 0) return 1;
    Print_Load_Factors(f, p, forces, r);
    return 1;
}

// ---------------------------------------------------------------------------
// The section check's entries.

int PLO_Calc_For_Check(const Sclass_Forces_Rec *forces, const PLO_Strength_Rec *strengths,
                       const Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work, const void *,
                       PLO_Result_Rec *result, PLO_Line_Results_Rec **slot)
{
    // Without a work record the outputs are left as after a failed PLO_Calc: utilisation -1 and an
    // empty slot.
    if (!work) {
        if (result) {
            *result = PLO_Result_Rec{};
            result->U = -1.0;
        }
        if (slot) {
            PLO_Free_Line_Results(*slot);
            *slot = nullptr;
        }
        return 0;
    }
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    const float *block = Sclass_Get_PLO_Param_Block(section, work);
    PLO_Params_Rec p{
        Sclass_Get_PLO_Option_Word(section, work), v.alpha, v.y_s, v.z_s, v.y_M, v.z_M, 0.001, 100.0, 0.0};
    // A tolerance of 0 in the block means that none was set, and 0.001 stays in force. Index 2 is
    // where PLO_Setup stores it.
    if (block && block[2] > 0) p.tolerance = block[2];
    return PLO_Calc(forces, strengths, &p, result, slot);
}

int PLO_Applies(const Sclass_Section_Rec *section, const Sclass_Check_Work_Rec *, const char *name)
{
    if (!prof_library_ready || !section) return 0;
    if (section->type == 99) return 1;
    if (section->type == 0) {
        // The name passed in takes precedence over the one in the section record.
        const char *n = name ? name : section->name;
        // The type code is read behind the first four characters, so a shorter name would be read
        // past its end.
        if (std::strlen(n) < 4) return 0;
        const int code = Prof_Type_Code(n + 4);
        return code != PROF_TYPE_FLAT && code != PROF_TYPE_OTHER ? 1 : 0;
    }
    // Further section types qualify except 11 and 12; a negative type does not.
    return section->type > 0 && section->type != 11 && section->type != 12 ? 1 : 0;
}

int PLO_Setup(const PLO_Defaults_Rec *defaults, const Sclass_Section_Rec *section,
              Sclass_Check_Work_Rec *work, const char *name)
{
    // Returns 2 when the method is not set up for this section and 4 when it is; in the first case
    // the work record is not written here.
    if (!prof_library_ready || !section || !work || !name || !PLO_Applies(section, work, name)) return 2;
    const PLO_Defaults_Rec d = defaults ? *defaults : PLO_Defaults_Rec{0, 0.001, 150.0, 0.001, 1.0};
    float *block = Sclass_Get_PLO_Param_Block(section, work);
    if (!block) return 2;
    for (int k = 0; k < SCLASS_METHOD_PARAMS; ++k) block[k] = 0;
    // The order is fixed by the readers: PLO_Calc_For_Check takes the tolerance from block[2], the
    // first of these four.
    const double values[4] = {d.tolerance, d.eps_u, d.hardening, d.eta_t};
    block[0] = block[1] = 1.0f;
    for (int k = 0; k < 4; ++k) {
        block[2 + k] = (float)values[k];
        // The block holds floats, so the work record also keeps the values in full precision.
        work->plo[k] = values[k];
    }
    // work is not null: the call cannot fail
    (void)Sclass_Set_PLO_Option_Word(section, work, (d.options & 0xfffff) | 0x1000000);
    return 4;
}
