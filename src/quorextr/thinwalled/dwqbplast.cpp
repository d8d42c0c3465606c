// Plastic values of the thin-walled section and its solid model.
#include "quorextr/thinwalled/dwqbplast.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "quorextr/solid/solid.h"
#include "quorextr/solid/solidext.h"
#include "quorextr/solid/solidint.h"
#include "quorextr/solid/solidlaw.h"
#include "quorextr/solid/solidprep.h"
#include "quorextr/solid/solidstate.h"
#include "quorextr/solid/solidult.h"
#include "quorextr/thinwalled/dwqbtopo.h"
#include "quorextr/thinwalled/dwqbuser.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

struct PLO_Model_Cache {
    Solid_Section_Rec *model = nullptr;
    bool failed = false;
    double key[5] = {};
};
PLO_Model_Cache plo_model;

// A linear field a + b·y + c·z of one group.
struct Placement {
    Solid_Group_Rec *g;
    double f[3];
};

struct Build_State {
    const Solid_Bilinear_Law_Rec *law;
    double pole_y, pole_z;
    Solid_Section_Rec *s = nullptr;
    Solid_Group_Rec *g = nullptr; // group whose polygon is being walked
    Solid_Node_Rec *first = nullptr, *last = nullptr;
    double y_first = 0, z_first = 0, y_last = 0, z_last = 0;
    int next_node = 1, next_edge = 1;
    std::vector<Placement> placements;
    // centre-line and outline integrals of the squared field; outline
    // integrals of the field, the field times y and the field times z
    double T1 = 0, T2 = 0, F[3] = {0, 0, 0};
};

// The symmetric matrix of outline moments m00, m01, m02, m11, m12, m22 of a
// sums block (positions 0 to 5).
void Moments(const double *sums, double m[6])
{
    for (int k = 0; k < 6; ++k) m[k] = sums[k];
}

// Solves [[m00, m01, m02], [m01, m11, m12], [m02, m12, m22]]·x = r by
// eliminating a first; false when the matrix is singular.
[[nodiscard]] bool Solve_Normal_Equations(const double m[6], const double r[3], double x[3])
{
    const double m00 = m[0], m01 = m[1], m02 = m[2], m11 = m[3], m12 = m[4], m22 = m[5];
    const double d1 = m00 * m22 - m02 * m02, d2 = m00 * m11 - m01 * m01, d3 = m00 * m12 - m01 * m02;
    const double D = d1 * d2 - d3 * d3;
    if (!(D != 0) || !std::isfinite(D)) return false;
    const double R1 = m00 * r[1] - m01 * r[0], R2 = m00 * r[2] - m02 * r[0];
    x[1] = (d1 * R1 - d3 * R2) / D;
    x[2] = (d2 * R2 - d3 * R1) / D;
    x[0] = m00 != 0 ? (r[0] - m01 * x[1] - m02 * x[2]) / m00 : 0;
    return std::isfinite(x[0]) && std::isfinite(x[1]) && std::isfinite(x[2]);
}

// ∫f dA, ∫f·y dA, ∫f·z dA and ∫f² dA of the field f over moments m.
void Field_Integrals(const double m[6], const double f[3], double F[3], double *F2)
{
    F[0] = f[0] * m[0] + f[1] * m[1] + f[2] * m[2];
    F[1] = f[0] * m[1] + f[1] * m[3] + f[2] * m[4];
    F[2] = f[0] * m[2] + f[1] * m[4] + f[2] * m[5];
    *F2 = f[0] * F[0] + f[1] * F[1] + f[2] * F[2];
}

[[nodiscard]] bool Add_Edge(Build_State &b, Solid_Node_Rec *from, Solid_Node_Rec *to)
{
    Solid_Edge_Rec *e = Solid_New_Edge(b.next_edge++, from, to, 0.0);
    if (!e) return false;
    if (!Solid_Add_Edge(b.s, e)) {
        Solid_Free_Edge(e);
        return false;
    }
    return Solid_Group_Add_Edge(b.g, e) != 0;
}

[[nodiscard]] bool Add_Node(Build_State &b, double y, double z)
{
    Solid_Node_Rec *n = Solid_New_Node(b.next_node++, 0.01 * y, 0.01 * z);
    if (!n) return false;
    if (!Solid_Add_Node(b.s, n)) {
        Solid_Free_Node(n);
        return false;
    }
    if (b.last && !Add_Edge(b, b.last, n)) return false;
    if (!b.last) {
        b.first = n;
        b.y_first = y;
        b.z_first = z;
    }
    b.last = n;
    b.y_last = y;
    b.z_last = z;
    return true;
}

[[nodiscard]] bool Close_Polygon(Build_State &b)
{
    return !b.first || b.last == b.first || Add_Edge(b, b.last, b.first);
}

// The field of one line: its outline moments against the centre-line
// integrals of the warping ordinate about the pole.
void Fit_Line_Field(Build_State &b, const DWQB_Result_Rec *r, double f[3])
{
    f[0] = f[1] = f[2] = 0;
    const double *S = r->sums;
    const double py = b.pole_y, pz = b.pole_z;
    // the stored ordinates ω refer to the model origin; about the pole they
    // are ω − y_P·z + z_P·y
    const double rhs[3] = {S[28] - py * S[20] + pz * S[19], S[29] - py * S[22] + pz * S[21],
                           S[30] - py * S[23] + pz * S[22]};
    b.T1 += S[31] + py * py * S[23] + pz * pz * S[21] - 2 * py * S[30] + 2 * pz * S[29] - 2 * py * pz * S[22];
    double m[6];
    Moments(S, m);
    if (!Solve_Normal_Equations(m, rhs, f)) {
        f[0] = f[1] = f[2] = 0;
        return;
    }
    double F[3], F2;
    Field_Integrals(m, f, F, &F2);
    for (int k = 0; k < 3; ++k) b.F[k] += F[k];
    b.T2 += F2;
}

} // namespace

int DWQB_Solid_Begin(DWQB_Result_Rec *, void *user)
{
    Build_State &b = *(Build_State *)user;
    b.s = Solid_New_Section(1, 0);
    return b.s ? 1 : 0;
}

int DWQB_Solid_Add_Point(double y1, double z1, double y2, double z2, double, double, void *user)
{
    Build_State &b = *(Build_State *)user;
    // neighbouring segments share their end points, and the walk ends on
    // its first point, which the closing edge reaches: a repeated point
    // would make an edge of no length
    if (!b.last && !Add_Node(b, y1, z1)) return 0;
    if ((y2 == b.y_last && z2 == b.z_last) || (y2 == b.y_first && z2 == b.z_first)) return 1;
    return Add_Node(b, y2, z2) ? 1 : 0;
}

int DWQB_Solid_Add_Line(DWQB_Shear_Line_Entry *entry, void *user)
{
    Build_State &b = *(Build_State *)user;
    const DWQB_Line_Rec *l = entry ? entry->line : nullptr;
    if (!l || !b.s) return 0;
    Solid_Material_Rec *m = Solid_New_Material(l->id, 2, "DWQB", b.law);
    if (!m || !Solid_Add_Material(b.s, m)) {
        Solid_Free_Material(m);
        return 0;
    }
    Solid_Group_Rec *g = Solid_New_Polygon_Group(l->id, m);
    if (!g || !Solid_Add_Group(b.s, g)) {
        Solid_Free_Group(g);
        return 0;
    }
    Placement p{g, {0, 0, 0}};
    const DWQB_Result_Rec *r = l->result;
    if (DWQB_Get_Line_Type(l) != 1) {
        b.g = g;
        b.first = b.last = nullptr;
        for (const DWQB_Segment_Rec &seg : l->seg) {
            if (!(seg.flags & DWQB_SEG_SET) || (seg.flags & DWQB_SEG_UNUSED)) continue;
            if (!DWQB_Walk_Segment(&seg, 2 * seg.chords, DWQB_Solid_Add_Point, &b)) return 0;
        }
        if (!Close_Polygon(b)) return 0;
        if (r && r->kind == 1) Fit_Line_Field(b, r, p.f);
    }
    b.placements.push_back(p);
    return 1;
}

int DWQB_Solid_Finish(DWQB_Result_Rec *section, void *user)
{
    Build_State &b = *(Build_State *)user;
    if (!section) return 0;
    double m[6], d[3];
    Moments(section->sums, m);
    const double minus_F[3] = {-b.F[0], -b.F[1], -b.F[2]};
    if (Solve_Normal_Equations(m, minus_F, d)) {
        for (Placement &p : b.placements)
            for (int k = 0; k < 3; ++k) p.f[k] += d[k];
        double Fd[3], dd;
        Field_Integrals(m, d, Fd, &dd);
        b.T2 += 2 * (d[0] * b.F[0] + d[1] * b.F[1] + d[2] * b.F[2]) + dd;
    }
    const double T1 = b.T1, T2 = b.T2;
    if (std::fabs(T2 - T1) > 1e-8 * (std::fabs(T1) + std::fabs(T2)) && std::fabs(T2) > 1e-8 * std::fabs(T1)) {
        const double k = std::sqrt(std::fabs(T1 / T2));
        for (Placement &p : b.placements)
            for (double &f : p.f) f *= k;
    }
    for (const Placement &p : b.placements) {
        Solid_Initial_Strain_Rec s{p.f[0] * 1e-4, p.f[1] * 0.01, p.f[2] * 0.01, 0x10000, 0};
        if (!(std::isfinite(s.g0) && std::isfinite(s.gy) && std::isfinite(s.gz)))
            s = Solid_Initial_Strain_Rec{};
        if (!Solid_Set_Group_Initial_Strain(p.g, &s)) return 0;
    }
    return 1;
}

Solid_Section_Rec *DWQB_Build_Solid_Model(const Solid_Bilinear_Law_Rec *law, double pole_y, double pole_z)
{
    if (!law || !DWQB_Result_Section()) return nullptr;
    Build_State b;
    b.law = law;
    b.pole_y = pole_y;
    b.pole_z = pole_z;
    DWQB_Result_Visitor_Rec v{};
    v.on_section = DWQB_Solid_Begin;
    v.on_entry = DWQB_Solid_Add_Line;
    v.on_section_end = DWQB_Solid_Finish;
    v.user_section = v.user_entry = &b;
    const int saved = Solid_Get_Global_Flags();
    Solid_Set_Global_Flags(saved | 0x10000);
    int complete = DWQB_Visit_Result_Buffer(&v);
    // a model that cannot be prepared is as unusable as one not built whole
    if (complete && b.s && !Solid_Prepare(b.s, 0)) complete = 0;
    Solid_Set_Global_Flags(saved);
    if (!complete) {
        if (b.s) Solid_Free_Section(b.s);
        return nullptr;
    }
    return b.s;
}

void DWQB_Free_Solid_Models(void)
{
    if (plo_model.model) Solid_Free_Section(plo_model.model);
    plo_model.model = nullptr;
    plo_model.failed = false;
}

Solid_Section_Rec *DWQB_Get_PLO_Solid_Model(const double key[5])
{
    if (!key || !DWQB_Topology_Switch_Allowed()) return nullptr;
    // a key that is not a number would compare equal to every stored one
    for (int k = 0; k < 5; ++k)
        if (!std::isfinite(key[k])) return nullptr;
    PLO_Model_Cache &c = plo_model;
    bool same = true;
    for (int k = 0; k < 5; ++k)
        if (std::fabs(key[k] - c.key[k]) > 1e-8) same = false;
    if (!same) {
        DWQB_Free_Solid_Models();
        std::memcpy(c.key, key, sizeof c.key);
    } else if (c.failed) {
        return nullptr;
    } else if (c.model) {
        return c.model;
    }
    const double f = key[0] * 10, eps_u = key[2] > 0 ? key[2] : 150.0;
    Solid_Bilinear_Law_Rec law{};
    if (!Solid_Bilinear_Law(key[1] * 10, f, eps_u, key[3] * f * 1000 / eps_u, &law)) return nullptr;
    c.model = DWQB_Build_Solid_Model(&law, dwqb_section_values.y_M, dwqb_section_values.z_M);
    if (!c.model) {
        c.failed = true;
        return nullptr;
    }
    DWQB_Set_Solid_Analysis_Value(c.model, key[4]);
    return c.model;
}

void DWQB_Set_Solid_Analysis_Value(Solid_Section_Rec *model, double value)
{
    Solid_Options_Rec o{};
    if (!model || !Solid_Get_Analysis_Option(model, &o)) return;
    o.value = value;
    if (value > 0)
        o.option |= 0x1;
    else
        o.option &= ~0x1;
    (void)Solid_Set_Analysis_Option(model, &o); // the model is there: cannot fail
}

Solid_Section_Rec *DWQB_Cached_PLO_Solid_Model(void)
{
    if (!DWQB_Topology_Switch_Allowed() || plo_model.failed) return nullptr;
    return plo_model.model;
}

Solid_Group_Rec *DWQB_Find_Solid_Group(Solid_Section_Rec *model, int line_id)
{
    return model ? Solid_Find_Group(model, line_id) : nullptr;
}

int DWQB_Plastic_Limit(Solid_Section_Rec *model, DWQB_Plastic_Block_Rec *block,
                       const Solid_Options_Rec *option, double sigma_u, double y_ref, double z_ref,
                       double angle, const double *factors, int mode)
{
    if (!model || !block || !option || !(sigma_u > 0) || !std::isfinite(sigma_u)) return 0;
    double *v = block->v;
    v[0] = y_ref;
    v[1] = z_ref;
    v[2] = angle;
    const int saved_flags = Solid_Get_Global_Flags();
    // The model is there, so the option setter cannot fail; the factor setter never does.
    auto restore = [&]() {
        (void)Solid_Set_Analysis_Option(model, option);
        (void)Solid_Set_Global_Factors(factors);
        Solid_Set_Global_Flags(saved_flags);
    };
    Solid_Options_Rec o = *option;
    o.option &= ~0x2000;
    (void)Solid_Set_Analysis_Option(model, &o);
    // mode 0 leaves the moment across the axis free and starts from a plane
    // whose neutral axis is the axis itself; mode 1 holds it at zero
    const double f0[4] = {1, 1, 0, 0}, f1[4] = {1, 1, 1, 0};
    (void)Solid_Set_Global_Factors(mode == 0 ? f0 : f1);
    Solid_Set_Global_Flags(saved_flags & ~0x10000);
    if (!Solid_Prepare(model, 0)) {
        restore();
        return 0;
    }
    const Solid_Forces_Rec T{0, sigma_u, 0, 0};
    const Solid_Solver_Control_Rec control{1e-6, 100};
    Solid_Ultimate_Result_Rec r{};
    if (mode == 0) r.plane = Solid_Strain_Plane_Rec{M_PI / 2, 0, 0.01, 0};
    if (!Solid_Solve_Strain_Plane(model, &T, 1.0, &control, &r, mode == 0 ? 1 : 0) ||
        !std::isfinite(r.load_factor)) {
        restore();
        return 0;
    }
    double na[3];
    (void)Solid_Strain_Plane_Neutral_Axis(model, &r.plane, na); // model and plane are there: cannot fail
    const double phi = na[0], p = na[1] * 100, q = na[2] * 100;
    const double ct = std::cos(angle), st = std::sin(angle);
    const double Py = p * ct - q * st, Pz = q * ct + p * st;
    v[3] = r.load_factor * 1e6;
    v[6] = phi;
    v[9] = r.plane.curvature;
    v[10] = r.plane.scale;
    // the point of the neutral axis on the vertical (or, for an axis nearer
    // to vertical, the horizontal) through the reference point
    const double c = std::cos(phi + angle), s = std::sin(phi + angle);
    const double t = std::fabs(s) < std::fabs(c) ? -Py / c : -Pz / s;
    v[4] = y_ref + Py + c * t;
    v[5] = z_ref + Pz + s * t;
    // force and moment of the found plane with the warping field switched on
    o.option |= 0x2000;
    (void)Solid_Set_Analysis_Option(model, &o);
    const double all[4] = {1, 1, 1, 1};
    (void)Solid_Set_Global_Factors(all);
    Solid_Set_Global_Flags(saved_flags | 0x10000);
    // as a failed integration, a failed preparation leaves force and moment out
    Solid_Forces_Rec F{};
    if (Solid_Prepare(model, 0) && Solid_Integrate(model, &r.plane, 1.0, &F)) {
        v[7] = F.N * 1e6 / sigma_u;
        v[8] = F.My * 1e8 / sigma_u;
    }
    restore();
    return 1;
}

int DWQB_Plastic_Block_Pair(Solid_Section_Rec *model, DWQB_Plastic_Block_Rec *b0, DWQB_Plastic_Block_Rec *b1,
                            double sigma_u, double y_ref, double z_ref, double angle)
{
    for (DWQB_Plastic_Block_Rec *b : {b0, b1}) {
        if (!b) continue;
        *b = DWQB_Plastic_Block_Rec{};
        b->v[3] = -1.0;
    }
    if (!model) return 0;
    double kept[3];
    std::memcpy(kept, model->axes, sizeof kept);
    // The model is there, so setting and reading its axes and option cannot fail.
    (void)Solid_Set_Axes(model, 0.01 * y_ref, 0.01 * z_ref, angle, 0);
    Solid_Options_Rec option{};
    (void)Solid_Get_Analysis_Option(model, &option);
    double factors[4];
    const double *given = Solid_Get_Global_Factors(factors) ? factors : nullptr;
    // a plane not found leaves the block as not computed (W = -1)
    if (b0) (void)DWQB_Plastic_Limit(model, b0, &option, sigma_u, y_ref, z_ref, angle, given, 0);
    if (b1) (void)DWQB_Plastic_Limit(model, b1, &option, sigma_u, y_ref, z_ref, angle, given, 1);
    (void)Solid_Copy_Axes(model, kept, 0);
    // Back to the kept axes for the next user; the blocks are written already
    // and the next calculation prepares the model again.
    (void)Solid_Prepare(model, 0);
    return 0;
}

int DWQB_Calc_Plastic_Values(DWQB_Plastic_Values_Rec *out)
{
    if (!out) return 0;
    *out = DWQB_Plastic_Values_Rec{};
    for (DWQB_Plastic_Block_Rec &b : out->block) b.v[3] = -1.0;
    if (!DWQB_Topology_Switch_Allowed()) return 0;
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    const double angles[4] = {0, M_PI / 2, v.alpha, v.alpha + M_PI / 2};
    for (int k = 0; k < 4; ++k) {
        double W, c;
        if (!DWQB_Outline_Plastic_About(angles[k], v.y_s, v.z_s, &W, &c)) return 0;
        const double cs = std::cos(angles[k]), sn = std::sin(angles[k]);
        DWQB_Plastic_Block_Rec b{};
        b.v[0] = v.y_s;
        b.v[1] = v.z_s;
        b.v[2] = angles[k];
        b.v[3] = W;
        // the neutral axis is the line u = c across the axis
        if (std::fabs(sn) < std::fabs(cs)) {
            b.v[4] = v.y_s;
            b.v[5] = v.z_s + c / cs;
        } else {
            b.v[4] = v.y_s - c / sn;
            b.v[5] = v.z_s;
        }
        out->block[k] = out->block[k + 4] = b;
    }
    return 1;
}
