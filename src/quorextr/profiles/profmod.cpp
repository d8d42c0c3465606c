// Profile line model, the two-centre oval and the model of a database profile.
#include "quorextr/profiles/profmod.h"

#include <cmath>
#include <cstring>

#include "output/basepath.h"
#include "quorextr/profiles/profdim.h"

Prof_Model_Rec *Prof_Model_Create(int node_count, int line_count)
{
    if (node_count < 0 || line_count < 0) return nullptr;
    auto *m = (Prof_Model_Rec *)Util_Calloc(__FILE__, __LINE__, "Prof_Model_Rec", 1, sizeof(Prof_Model_Rec));
    if (!m) return nullptr;
    // one element at least, so that every block has an address of its own
    const size_t nn = node_count > 0 ? node_count : 1, nl = line_count > 0 ? line_count : 1;
    m->nodes =
        (Prof_Model_Node_Rec **)Util_Calloc(__FILE__, __LINE__, "Prof_Model nodes", nn, sizeof(void *));
    m->lines =
        (Prof_Model_Line_Rec **)Util_Calloc(__FILE__, __LINE__, "Prof_Model lines", nl, sizeof(void *));
    auto *node_block = (Prof_Model_Node_Rec *)Util_Calloc(__FILE__, __LINE__, "Prof_Model_Node_Rec", nn,
                                                          sizeof(Prof_Model_Node_Rec));
    auto *line_block = (Prof_Model_Line_Rec *)Util_Calloc(__FILE__, __LINE__, "Prof_Model_Line_Rec", nl,
                                                          sizeof(Prof_Model_Line_Rec));
    if (!m->nodes || !m->lines || !node_block || !line_block) {
        Util_Free(__FILE__, __LINE__, "Prof_Model_Node_Rec", node_block);
        Util_Free(__FILE__, __LINE__, "Prof_Model_Line_Rec", line_block);
        Util_Free(__FILE__, __LINE__, "Prof_Model nodes", m->nodes);
        Util_Free(__FILE__, __LINE__, "Prof_Model lines", m->lines);
        Util_Free(__FILE__, __LINE__, "Prof_Model_Rec", m);
        return nullptr;
    }
    m->node_count = node_count;
    m->line_count = line_count;
    for (size_t i = 0; i < nn; ++i) m->nodes[i] = node_block + i;
    for (size_t i = 0; i < nl; ++i) m->lines[i] = line_block + i;
    return m;
}

int Prof_Model_Set_Node(Prof_Model_Rec *model, int index, double y, double z)
{
    if (!model || index < 0 || index >= model->node_count) return 0;
    model->nodes[index]->y = y;
    model->nodes[index]->z = z;
    return 1;
}

int Prof_Model_Set_Line(Prof_Model_Rec *model, int index, int node_a, int node_b, double rise, double t_a,
                        double t_b, double end_angle_a, double end_angle_b, double radius_1a,
                        double radius_1b, double radius_2a, double radius_2b)
{
    if (!model || index < 0 || index >= model->line_count) return 0;
    if (node_a < 0 || node_a >= model->node_count || node_b < 0 || node_b >= model->node_count) return 0;
    Prof_Model_Line_Rec &l = *model->lines[index];
    l.node_a = node_a;
    l.node_b = node_b;
    l.rise = rise;
    l.t_a = t_a;
    l.t_b = t_b;
    l.end_angle_a = end_angle_a;
    l.end_angle_b = end_angle_b;
    l.radius_1a = radius_1a;
    l.radius_1b = radius_1b;
    l.radius_2a = radius_2a;
    l.radius_2b = radius_2b;
    model->nodes[node_a]->mark += 1;
    model->nodes[node_b]->mark += 1;
    return 1;
}

void Prof_Model_Free(Prof_Model_Rec *model)
{
    if (!model) return;
    if (model->nodes) Util_Free(__FILE__, __LINE__, "Prof_Model_Node_Rec", model->nodes[0]);
    Util_Free(__FILE__, __LINE__, "Prof_Model nodes", model->nodes);
    if (model->lines) {
        for (int i = 0; i < model->line_count; ++i) {
            Util_Free(__FILE__, __LINE__, "Prof_Model outline", model->lines[i]->outline_y);
            Util_Free(__FILE__, __LINE__, "Prof_Model outline", model->lines[i]->outline_z);
        }
        Util_Free(__FILE__, __LINE__, "Prof_Model_Line_Rec", model->lines[0]);
    }
    Util_Free(__FILE__, __LINE__, "Prof_Model lines", model->lines);
    Util_Free(__FILE__, __LINE__, "Prof_Model_Rec", model);
}

// ---------------------------------------------------------------------------
// Two-centre oval.

namespace {

struct Oval_Trial {
    double c, t, u, v, F;
};

// The junction point at the first coordinate c on the ellipse and the
// residual of the tangency: the cross product of the directions from the two
// circle centres to the point, 0 when both arcs share the tangent there.
Oval_Trial Oval_At(double a, double b, double c)
{
    Oval_Trial r;
    r.c = c;
    r.t = std::sqrt(b * b - c * c) * a / b;
    r.u = b - c;
    r.v = a - r.t;
    const double R_1 = (r.t * r.t + r.u * r.u) / (2 * r.u);
    const double R_2 = (c * c + r.v * r.v) / (2 * r.v);
    r.F = (R_1 - r.u) * (R_2 - r.v) - c * r.t;
    return r;
}

} // namespace

void Prof_Fit_Two_Centre_Oval(double a, double b, double *c, double *t, double *u, double *v)
{
    // The secant steps converge in a few steps for every sound ellipse. They
    // stop when the residual vanishes to rounding (always so for a circle,
    // where every point is a root), when a step would leave the quarter, or
    // after a fixed number of steps; the last sound trial is the result.
    constexpr int max_steps = 100;
    const double tiny = 1e-14 * std::fabs(a * b);
    Oval_Trial A = Oval_At(a, b, 0.8 * b);
    Oval_Trial last = A;
    if (std::fabs(A.F) > tiny) {
        Oval_Trial B = Oval_At(a, b, 0.7 * b);
        last = B;
        for (int step = 0; step < max_steps && std::fabs(last.F) > tiny; ++step) {
            if (!(A.F != B.F) || std::isnan(A.F) || std::isnan(B.F)) break;
            const double next = (B.c * A.F - A.c * B.F) / (A.F - B.F);
            if (!(next > 0 && next < b)) break;
            const Oval_Trial T = Oval_At(a, b, next);
            if (!std::isfinite(T.F)) break;
            last = T;
            if (std::fabs(B.F - T.F) <= std::fabs(A.F - T.F))
                A = T;
            else
                B = T;
        }
    }
    *c = last.c;
    *t = last.t;
    *u = last.u;
    *v = last.v;
}

// ---------------------------------------------------------------------------
// Model of a database profile.

namespace {

constexpr double rad_to_deg = 57.29577951308232;

// Flange of slope p (per cent) over the length L from the web axis to the
// tip, its nominal thickness t_f measured k·L from the tip: the mid-line
// heights above the outer face and the thicknesses at tip and root.
struct Flange {
    double psi_deg;
    double z_tip, z_root;
    double t_tip, t_root;
};

Flange Tapered_Flange(double t_f, double p, double L, double k)
{
    Flange f{0, t_f / 2, t_f / 2, t_f, t_f};
    if (p > 0) {
        const double psi = 0.5 * std::atan(p / 100);
        const double tan_psi = std::tan(psi);
        f.psi_deg = psi * rad_to_deg;
        f.z_tip = t_f / 2 - k * L * tan_psi;
        f.z_root = t_f / 2 + (1 - k) * L * tan_psi;
        f.t_tip = 2 * f.z_tip / std::cos(psi);
        f.t_root = 2 * f.z_root / std::cos(psi);
    }
    return f;
}

double Positive(float r) { return r > 0 ? r : 0.0; }

// Nodes with their marks; a line list then adds nothing to the marks.
struct Builder {
    // The builders number their nodes and lines inside the model made for
    // them (the marks below use the same slots), so the setters cannot fail.
    Prof_Model_Rec *m;
    void Node(int i, int mark, double y, double z)
    {
        (void)Prof_Model_Set_Node(m, i, y, z);
        m->nodes[i]->mark = mark;
    }
    void Line(int i, int a, int b, double t_a, double t_b, double angle_a, double angle_b, double r1a,
              double r1b, double r2a, double r2b, double rise = 0)
    {
        const int mark_a = m->nodes[a]->mark, mark_b = m->nodes[b]->mark;
        (void)Prof_Model_Set_Line(m, i, a, b, rise, t_a, t_b, angle_a, angle_b, r1a, r1b, r2a, r2b);
        m->nodes[a]->mark = mark_a;
        m->nodes[b]->mark = mark_b;
    }
};

} // namespace

Prof_Model_Rec *Prof_Model_From_Database(const Prof_Db_Rec *record)
{
    if (!record) return nullptr;
    const float *f = record->values;
    const double h = f[0], b = f[1], t_w = f[2], t_f = f[3];
    const double r1 = Positive(f[26]), r2 = Positive(f[27]), r3 = Positive(f[28]);
    const double p = f[37], q = f[38];
    Prof_Model_Rec *m = nullptr;
    Builder B{nullptr};
    switch (record->type) {
    case 'D': {
        if (!(m = Prof_Model_Create(6, 5))) return nullptr;
        B.m = m;
        const Flange fl = Tapered_Flange(t_f, p, b / 2, 0.5);
        const double psi = fl.psi_deg;
        B.Node(0, 1, b, fl.z_tip);
        B.Node(1, 3, b / 2, fl.z_root);
        B.Node(2, 1, 0, fl.z_tip);
        B.Node(3, 1, b, h - fl.z_tip);
        B.Node(4, 3, b / 2, h - fl.z_root);
        B.Node(5, 1, 0, h - fl.z_tip);
        B.Line(0, 0, 1, fl.t_tip, fl.t_root, psi, 0, 0, 0, r2, r1);
        B.Line(1, 2, 1, fl.t_tip, fl.t_root, -psi, 0, r2, r1, 0, 0);
        B.Line(2, 1, 4, t_w, t_w, 0, 0, r1, r1, r1, r1);
        B.Line(3, 3, 4, fl.t_tip, fl.t_root, -psi, 0, r2, r1, 0, 0);
        B.Line(4, 5, 4, fl.t_tip, fl.t_root, psi, 0, 0, 0, r2, r1);
        break;
    }
    case 'T': {
        if (!(m = Prof_Model_Create(4, 3))) return nullptr;
        B.m = m;
        const Flange fl = Tapered_Flange(t_f, p, b / 2, 0.5);
        const double psi = fl.psi_deg;
        const double delta = q > 0 ? (h - fl.z_root) * q / 100 : 0;
        B.Node(0, 1, b, fl.z_tip);
        B.Node(1, 3, b / 2, fl.z_root);
        B.Node(2, 1, 0, fl.z_tip);
        B.Node(3, 1, b / 2, h);
        B.Line(0, 0, 1, fl.t_tip, fl.t_root, psi, 0, 0, 0, r2, r1);
        B.Line(1, 2, 1, fl.t_tip, fl.t_root, -psi, 0, r2, r1, 0, 0);
        B.Line(2, 1, 3, t_w + delta, t_w - delta, 0, 0, r1, r3, r1, r3);
        break;
    }
    case 'U': {
        if (!(m = Prof_Model_Create(4, 3))) return nullptr;
        B.m = m;
        const double L = b - t_w / 2;
        const int s = record->series;
        const double measure = ((s == 15 || s == 54) && h > 300) || s == 16 ? L / 2 : b / 2;
        const double k = L != 0 ? measure / L : 0.5;
        const Flange fl = Tapered_Flange(t_f, p, L, k);
        const double psi = fl.psi_deg;
        B.Node(0, 1, 0, fl.z_tip);
        B.Node(1, 2, L, fl.z_root);
        B.Node(2, 2, L, h - fl.z_root);
        B.Node(3, 1, 0, h - fl.z_tip);
        B.Line(0, 0, 1, fl.t_tip, fl.t_root, -psi, 0, r2, r1, 0, 0);
        B.Line(1, 1, 2, t_w, t_w, 0, 0, r1, r1, 0, 0);
        B.Line(2, 2, 3, fl.t_root, fl.t_tip, 0, psi, r1, r2, 0, 0);
        break;
    }
    case 'Z': {
        if (!(m = Prof_Model_Create(4, 3))) return nullptr;
        B.m = m;
        const double w = b;
        B.Node(0, 1, w, t_f / 2);
        B.Node(1, 2, w / 2, t_f / 2);
        B.Node(2, 2, w / 2, h - t_f / 2);
        B.Node(3, 1, 0, h - t_f / 2);
        B.Line(0, 0, 1, t_f, t_f, 0, 0, 0, 0, r2, r1);
        B.Line(1, 1, 2, t_w, t_w, 0, 0, 0, r1, r1, 0);
        B.Line(2, 2, 3, t_f, t_f, 0, 0, r1, r2, 0, 0);
        break;
    }
    case 'L': {
        if (!(m = Prof_Model_Create(3, 2))) return nullptr;
        B.m = m;
        const double t = t_w;
        // only the series 60 has rounded outer faces too
        const double r2o = record->series == 60 ? r2 : 0, r3o = record->series == 60 ? r3 : 0;
        B.Node(0, 1, b - t / 2, 0);
        B.Node(1, 2, b - t / 2, h - t / 2);
        B.Node(2, 1, 0, h - t / 2);
        B.Line(0, 0, 1, t, t, 0, 0, r2, r1, r2o, r3o);
        B.Line(1, 1, 2, t, t, 0, 0, r1, r2, r3o, r2o);
        break;
    }
    case 'R': {
        if (!(m = Prof_Model_Create(4, 4))) return nullptr;
        B.m = m;
        const double t = t_w;
        B.Node(0, 2, b - t / 2, t / 2);
        B.Node(1, 2, t / 2, t / 2);
        B.Node(2, 2, b - t / 2, h - t / 2);
        B.Node(3, 2, t / 2, h - t / 2);
        // r1 lies on the outer faces, r2 on the inner faces
        B.Line(0, 1, 0, t, t, 0, 0, r2, r2, r1, r1);
        B.Line(1, 0, 2, t, t, 0, 0, r2, r2, r1, r1);
        B.Line(2, 1, 3, t, t, 0, 0, r1, r1, r2, r2);
        B.Line(3, 3, 2, t, t, 0, 0, r1, r1, r2, r2);
        break;
    }
    case 'K':
        return Prof_Model_Oval_Tube(h, h, t_w);
    case 'E':
        return Prof_Model_Four_Arc_Tube(h, b, t_f);
    case 'F': {
        if (!(m = Prof_Model_Create(2, 1))) return nullptr;
        B.m = m;
        B.Node(0, 1, 0, h / 2);
        B.Node(1, 1, b, h / 2);
        B.Line(0, 0, 1, h, h, 0, 0, 0, 0, 0, 0);
        break;
    }
    default:
        return nullptr;
    }
    return m;
}

Prof_Model_Rec *Prof_Model_Four_Arc_Tube(double H, double B, double t)
{
    Prof_Model_Rec *m = Prof_Model_Create(4, 4);
    if (!m) return nullptr;
    Builder K{m};
    // the mid-line ellipse, semi-axes (B − t)/2 across the width and (H − t)/2 across the height
    double c, t_z, u, v;
    Prof_Fit_Two_Centre_Oval((H - t) / 2, (B - t) / 2, &c, &t_z, &u, &v);
    K.Node(0, 2, B / 2 + c, H / 2 + t_z);
    K.Node(1, 2, B / 2 - c, H / 2 + t_z);
    K.Node(2, 2, B / 2 - c, H / 2 - t_z);
    K.Node(3, 2, B / 2 + c, H / 2 - t_z);
    K.Line(0, 0, 1, t, t, 0, 0, 0, 0, 0, 0, -v);
    K.Line(1, 1, 2, t, t, 0, 0, 0, 0, 0, 0, -u);
    K.Line(2, 2, 3, t, t, 0, 0, 0, 0, 0, 0, -v);
    K.Line(3, 3, 0, t, t, 0, 0, 0, 0, 0, 0, -u);
    return m;
}
