// Stress-strain lines: predefined lines, bilinear law, limits and segments.
#include "quorextr/solid/solidlaw.h"

#include "quorextr/solid/solidgrp.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

// Turns material parameters into a piecewise stress-strain law. The parameters come from the
// predefined table or from Solid_Bilinear_Law, and Solid_Prepare_Material_Law picks one of two
// builders by the function number in the material's kind. The builder fills a Segment_List in
// ascending strain, which is then given its jumps and copied into the material. Strains are in
// thousandths, so -3.5 means -0.0035. The segments are a snapshot: after a change to parameters or
// options the law has to be prepared again.
struct Predefined_Row {
    const char *name;
    int id;
    double beta, epsD, epsZ, epsu, exponent;
    int type;
};

// The row count is repeated in Predefined_Lines, so a new row means changing both. Type 1 rows
// carry a negative epsu and no tension strain, type 2 rows a positive epsu and equal strains on
// both sides.
const Predefined_Row predefined_rows[25] = {
    {"B15", -15, 10500, -2.0, 0, -3.5, 2.0, 1},
    {"B25", -25, 17500, -2.0, 0, -3.5, 2.0, 1},
    {"B35", -35, 23000, -2.0, 0, -3.5, 2.0, 1},
    {"B45", -45, 27000, -2.0, 0, -3.5, 2.0, 1},
    {"B55", -55, 30000, -2.0, 0, -3.5, 2.0, 1},
    {"BSt 220/340", -220, 220000, -1.048, 1.048, 5.0, 1.0, 2},
    {"BSt 420 S", -420, 420000, -2.0, 2.0, 5.0, 1.0, 2},
    {"BSt 500 S", -500, 500000, -2.381, 2.381, 5.0, 1.0, 2},
    {"C12/15", -1215, 10500, -2.0, 0, -3.5, 2.0, 1},
    {"C16/20", -1620, 10500, -2.0, 0, -3.5, 2.0, 1},
    {"C20/25", -2025, 17500, -2.0, 0, -3.5, 2.0, 1},
    {"C25/30", -2530, 17500, -2.0, 0, -3.5, 2.0, 1},
    {"C30/37", -3037, 17500, -2.0, 0, -3.5, 2.0, 1},
    {"C35/45", -3545, 23000, -2.0, 0, -3.5, 2.0, 1},
    {"C40/50", -4050, 23000, -2.0, 0, -3.5, 2.0, 1},
    {"C45/55", -4555, 23000, -2.0, 0, -3.5, 2.0, 1},
    {"C50/60", -5060, 27000, -2.0, 0, -3.5, 2.0, 1},
    {"C55/67", -5567, 27000, -2.03, 0, -3.1, 2.0, 1},
    {"C60/75", -6075, 30000, -2.06, 0, -2.7, 1.9, 1},
    {"C70/85", -7085, 30000, -2.1, 0, -2.5, 1.8, 1},
    {"C80/95", -8095, 30000, -2.14, 0, -2.4, 1.7, 1},
    {"C90/105", -90105, 30000, -2.17, 0, -2.3, 1.6, 1},
    {"C100/115", -100115, 30000, -2.2, 0, -2.2, 1.55, 1},
    {"BSt 500 SA", -5001, 500000, -2.5, 2.5, 25.0, 1.0, 2},
    {"BSt 500 SB", -5002, 500000, -2.5, 2.5, 25.0, 1.0, 2},
};

// Built once on first use and kept until the program ends, so pointers into it stay valid. The
// names point at string literals and must not be written or freed. No segments are built here; a
// copy has to go through Solid_Prepare_Material_Law first.
const std::array<Solid_Material_Rec, 25> &Predefined_Lines()
{
    static const std::array<Solid_Material_Rec, 25> lines = [] {
        std::array<Solid_Material_Rec, 25> a{};
        for (int i = 0; i < 25; ++i) {
            const Predefined_Row &r = predefined_rows[i];
            Solid_Material_Rec &m = a[i];
            Solid_Header_Init(&m.header, &solid_type_material, r.id, 1);
            m.kind = solid_kind_predefined | r.type;
            m.name = const_cast<char *>(r.name);
            m.params.betaD = m.params.betaZ = r.beta;
            m.params.epsD = r.epsD;
            m.params.epsZ = r.epsZ;
            m.params.epsu = r.epsu;
            m.params.exponent = r.exponent;
            m.secondary_weight = -1.0;
        }
        return a;
    }();
    return lines;
}

// Collects the segments of one law in ascending order.
struct Segment_List {
    Solid_Law_Segment_Rec seg[solid_max_segments];
    int n = 0;
    void Add(int kind, double upper, double ref, double start, double increment, double scale = 1.0,
             double param = 0.0)
    {
        // A segment beyond the fixed capacity is dropped without notice, so the builders have to
        // stay within solid_max_segments.
        if (n >= solid_max_segments) return;
        Solid_Law_Segment_Rec &s = seg[n++];
        s = Solid_Law_Segment_Rec{};
        s.kind = kind;
        s.upper_strain = upper;
        s.ref_strain = ref;
        s.start_stress = start;
        s.increment = increment;
        s.scale = scale;
        s.param = param;
    }
};

// The comparison is exact: 1.9 gives kind 3, which needs the exponent passed along as param.
int Rising_Kind(double exponent) { return exponent == 1.0 ? 1 : exponent == 2.0 ? 2 : 3; }

// Law function 0 (and 4 with its falling branch and ratio law).
void Build_Standard(const Solid_Bilinear_Law_Rec &p, int cls, double l, double u, bool cont, double k,
                    int fct, Segment_List &L)
{
    const double bD = p.betaD, bZ = p.betaZ, eD = p.epsD, eZ = p.epsZ, st = p.steigung;
    // Such a large exponent stands for a rigid-plastic law: constant -betaD below zero strain and
    // betaZ above it, or no stress there if betaZ is 0.
    if (p.exponent >= 10000.0) {
        L.Add(0, 0.0, 0.0, -bD, 0.0);
        L.Add(bZ == 0.0 ? -1 : 0, solid_no_limit, 0.0, bZ, 0.0);
        return;
    }
    auto sc = [&](double x) { return -bD + st * (x - eD); };
    auto tz = [&](double x) { return bZ + st * (x - eZ); };
    if (fct == 4) {
        L.Add(-1, l, 0.0, 0.0, 0.0);
        // Climbs from zero stress at l to -bD at eD. With l = -3.5, eD = -2 and bD = 30000 the
        // slope is -20000, and -30000 + -20000 * -1.5 = 0 at l.
        L.Add(1, eD, eD, -bD, l != eD ? bD / (l - eD) : 0.0);
    } else {
        if (cont) {
            L.Add(1, l, l, sc(l), k);
        } else if (st != 0.0) {
            // Without a slope this segment is left out, as the constant one below already reaches
            // down without a lower end.
            L.Add(0, l, l, sc(l), 0.0);
        }
        if (st != 0.0) {
            L.Add(1, eD, eD, -bD, st);
        } else {
            L.Add(0, eD, eD, -bD, 0.0);
        }
    }
    const int rise = fct == 4 ? 5 : Rising_Kind(p.exponent);
    const double param = rise >= 3 ? p.exponent : 0.0;
    const double sD = eD != 0.0 ? 1.0 / eD : 0.0;
    // Both sides must have the same modulus, as with 420000 at -2 and at 2. One segment then
    // avoids a needless break at zero strain.
    const bool merged = cls == 2 && rise == 1 && eZ > 0.0 && eD < 0.0 &&
                        std::fabs(-bD / eD - bZ / eZ) <= 1e-12 * std::fabs(bZ / eZ);
    if (merged) {
        // Equal linear branches on both sides form one segment through 0.
        L.Add(1, eZ, 0.0, 0.0, bZ, 1.0 / eZ);
    } else {
        L.Add(rise, 0.0, 0.0, 0.0, -bD, sD, param);
        // Class 1 always gets a straight tension branch, whatever its compression exponent; class
        // 2 repeats the compression shape.
        if (eZ > 0.0) L.Add(cls == 2 ? rise : 1, eZ, 0.0, 0.0, bZ, 1.0 / eZ, cls == 2 ? param : 0.0);
    }
    if (eZ <= 0.0) {
        L.Add(-1, solid_no_limit, 0.0, 0.0, 0.0);
        return;
    }
    if (cls != 2) {
        L.Add(-1, solid_no_limit, 0.0, 0.0, 0.0);
        return;
    }
    // With neither hardening nor a continuation slope, one constant segment covers everything
    // above eZ and no break is needed at u.
    if (st == 0.0 && !cont) {
        L.Add(0, solid_no_limit, u, bZ, 0.0);
        return;
    }
    if (st != 0.0) {
        L.Add(1, u, eZ, bZ, st);
    } else {
        L.Add(0, u, eZ, bZ, 0.0);
    }
    if (cont) {
        L.Add(1, solid_no_limit, u, tz(u), k);
    } else {
        L.Add(0, solid_no_limit, u, tz(u), 0.0);
    }
}

// Law functions 5 and 6: initial modulus, symmetric in compression and tension.
void Build_Modulus_Law(const Solid_Bilinear_Law_Rec &p, int fct, Segment_List &L)
{
    const double bD = std::fabs(p.betaD), bZ = std::fabs(p.betaZ), eD = std::fabs(p.epsD),
                 eu = std::fabs(p.epsu);
    const double E0 = p.steigung;
    const double et = E0 > 0.0 ? bZ / E0 : 0.0;
    double k = 2.01;
    // k compares E0 with the mean slope between (et, bZ) and (eD, bD). For E0 = 200000, bZ =
    // 400000, bD = 500000 and eD = 5, et is 2 and k = 3 * 200000 / 100000 = 6. The floor of 2.01
    // keeps k - 2 positive for the division and the root below.
    if (bD > bZ && eD > et) k = std::max(2.01, (eD - et) * E0 / (bD - bZ));
    const double inc = (bD - bZ) * (k - 1.0) / (k - 2.0);
    const double sc = eD > et ? std::sqrt((k - 2.0) * k) / ((eD - et) * (k - 1.0)) : 0.0;
    if (fct == 6) {
        L.Add(-1, -eu, 0.0, 0.0, 0.0);
        // Function 6 falls in a straight line from full stress at eD to zero at eu and carries
        // nothing beyond; function 5 holds the stress constant instead.
        L.Add(1, -eD, -eu, 0.0, eu != eD ? -bD / (eu - eD) : 0.0);
    } else {
        L.Add(0, -eD, -eD, -bD, 0.0);
    }
    L.Add(6, -et, -eD, -bD, inc, -sc, -k);
    if (et > 0.0) L.Add(1, et, 0.0, 0.0, E0);
    L.Add(6, eD, eD, bD, -inc, sc, k);
    if (fct == 6) {
        L.Add(1, eu, eD, bD, eu != eD ? -bD / (eu - eD) : 0.0);
        L.Add(-1, solid_no_limit, 0.0, 0.0, 0.0);
    } else {
        L.Add(0, solid_no_limit, eD, bD, 0.0);
    }
}

} // namespace

int Solid_Bilinear_Law(double E, double f, double eps_u, double E_h, Solid_Bilinear_Law_Rec *out)
{
    if (!out) return 0;
    *out = Solid_Bilinear_Law_Rec{};
    const double e = eps_u > 0.0 ? eps_u : 150.0;
    const double g = 1000.0 * f;
    // If f could not be reached within e at modulus E, the modulus is raised until it just is.
    const double Ep = g > E * e ? g / e : E;
    double H = E_h;
    if (H < 0.0) H = 0.0;
    // Keeps Ep - H above zero for the division below.
    if (H > 0.9999 * Ep) H = 0.9999 * Ep;
    // 1000 * f is the stress at e, so the yield point is where the hardening line through it meets
    // the elastic line. E = 200000, f = 480, e = 10 and H = 10000 give ey = (480000 - 100000) /
    // 190000 = 2 and fy = 400000; 8 more strain at 10000 leads back to 480000.
    const double ey = (g - e * H) / (Ep - H);
    const double fy = Ep * ey;
    out->betaD = out->betaZ = fy;
    out->epsD = -ey;
    out->epsZ = ey;
    out->epsu = e;
    out->exponent = 1.0;
    out->steigung = H;
    return 1;
}

const Solid_Material_Rec *Solid_Find_Predefined_Material(const char *name)
{
    if (!name) return nullptr;
    for (const Solid_Material_Rec &m : Predefined_Lines())
        if (std::strcmp(m.name, name) == 0) return &m;
    return nullptr;
}

// Returns the class, not a plain status: 1 for lines limited in compression only, 2 for lines
// limited on both sides, 0 for a null argument. A type other than 1 or 2 is classed by the sign of
// epsu.
int Solid_Material_Strain_Limits(const Solid_Material_Rec *m, double *lower, double *upper)
{
    if (!m || !lower || !upper) return 0;
    const int type = m->kind & solid_kind_type_mask;
    const double eu = std::fabs(m->params.epsu);
    const bool cls1 = type == 1 || (type != 2 && m->params.epsu < 0.0);
    *lower = -eu;
    *upper = cls1 ? solid_no_limit : eu;
    return cls1 ? 1 : 2;
}

int Solid_Prepare_Material_Law(Solid_Material_Rec *m, const Solid_Options_Rec *options)
{
    if (!m) return 0;
    const Solid_Options_Rec opt = options ? *options : Solid_Options_Rec{};
    const Solid_Bilinear_Law_Rec &p = m->params;
    if (opt.option & 0x1000) {
        m->pre_plane = Solid_Strain_Plane_Rec{};
    } else {
        m->pre_plane = {p.pre_angle, p.epsV, p.pre_curvature, 0.0};
    }
    double l = 0.0, u = 0.0;
    const int cls = Solid_Material_Strain_Limits(m, &l, &u);
    bool cont = false;
    double k = 0.0;
    // Lets the stress go on rising beyond the strain limits with a small slope, unless bit 0x2
    // excludes class 1 or 0x4 class 2. The slope is a share of the mean modulus: 0.01 with 420000
    // at -2 and 2 gives 0.01 * 840000 / 4 = 2100.
    if ((opt.option & 0x1) && opt.value > 0.0 && !(cls == 1 && (opt.option & 0x2)) &&
        !(cls == 2 && (opt.option & 0x4))) {
        const double den = std::fabs(p.epsD) + std::fabs(p.epsZ);
        if (den != 0.0) {
            cont = true;
            k = opt.value * (std::fabs(p.betaD) + std::fabs(p.betaZ)) / den;
        }
    }
    Segment_List L;
    const int fct = (m->kind >> 24) & 0xFF;
    if (fct == 5 || fct == 6) {
        Build_Modulus_Law(p, fct, L);
    } else {
        Build_Standard(p, cls, l, u, cont, k, fct == 4 ? 4 : 0, L);
    }
    // Stress and tangent jump at the upper strain of each segment.
    for (int i = 0; i + 1 < L.n; ++i) {
        double s0 = 0, t0 = 0, s1 = 0, t1 = 0;
        const double x = L.seg[i].upper_strain;
        Solid_Segment_Eval(&L.seg[i], x, &s0, &t0);
        Solid_Segment_Eval(&L.seg[i + 1], x, &s1, &t1);
        L.seg[i].stress_jump = s1 - s0;
        L.seg[i].tangent_jump = t1 - t0;
    }
    m->n_segments = L.n;
    // Unused places are overwritten with stress-free segments, so nothing remains of an earlier
    // law that had more of them.
    for (int i = 0; i < solid_max_segments; ++i) {
        if (i < L.n) {
            m->segments[i] = L.seg[i];
        } else {
            m->segments[i] = Solid_Law_Segment_Rec{};
            m->segments[i].scale = 1.0;
            m->segments[i].kind = -1;
        }
    }
    return 1;
}

int Solid_Prepare_Material(Solid_Material_Rec *m, const Solid_Options_Rec *options)
{
    return m ? Solid_Prepare_Material_Law(m, options) : 0;
}
