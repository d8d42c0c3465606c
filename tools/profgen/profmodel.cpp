// Thin-walled models of the standard profiles and their section values.
#include "profmodel.h"

#include <cmath>
#include <string>

#include "quorextr/dwqb.h"
#include "quorextr/dwqbvals.h"
#include "quorextr/proflib.h"

namespace {

constexpr double degree = 0.017453292519943295;

// Flange of constant slope p (per cent) over the length L from the web axis
// to the tip, its nominal thickness t_f measured k·L from the tip.
struct Flange_Rec {
    double psi;           // inclination of the mid-line, radians
    double z_tip, z_root; // mid-line heights above the outer face
    double t_tip, t_root;
};

Flange_Rec Tapered_Flange(double t_f, double p, double L, double k)
{
    Flange_Rec f{0, t_f / 2, t_f / 2, t_f, t_f};
    if (p > 0) {
        f.psi = 0.5 * std::atan(p / 100);
        double tan_psi = std::tan(f.psi);
        f.z_tip = t_f / 2 - k * L * tan_psi;
        f.z_root = t_f / 2 + (1 - k) * L * tan_psi;
        f.t_tip = 2 * f.z_tip / std::cos(f.psi);
        f.t_root = 2 * f.z_root / std::cos(f.psi);
    }
    return f;
}

double Positive(double r) { return r > 0 ? r : 0; }

void Line(Profgen_Model_Rec &m, int a, int b, double t_a, double t_b, double angle_a, double angle_b,
          double r1a, double r1b, double r2a, double r2b, double rise = 0)
{
    // Side 1 of the radii is the left face (s = +1), side 2 the right face.
    Profgen_Line_Rec line{static_cast<int>(m.lines.size()) + 1,
                          a,
                          b,
                          t_a,
                          t_b,
                          rise,
                          {angle_a * degree, angle_b * degree, r1a, r2a, r1b, r2b}};
    m.lines.push_back(line);
}

void Node(Profgen_Model_Rec &m, double y, double z)
{
    m.nodes.push_back({static_cast<int>(m.nodes.size()) + 1, y, z});
}

} // namespace

Profgen_Model_Rec Profgen_Build_Model(const Profgen_Shape_Rec &s)
{
    Profgen_Model_Rec m;
    const double r1 = Positive(s.r1), r2 = Positive(s.r2), r3 = Positive(s.r3);
    const double h = s.h, b = s.b;
    switch (s.kind) {
    case 'D': {
        Flange_Rec f = Tapered_Flange(s.t_f, s.p, b / 2, 0.5);
        double psi = f.psi / degree;
        Node(m, b, f.z_tip);          // 1
        Node(m, b / 2, f.z_root);     // 2
        Node(m, 0, f.z_tip);          // 3
        Node(m, b, h - f.z_tip);      // 4
        Node(m, b / 2, h - f.z_root); // 5
        Node(m, 0, h - f.z_tip);      // 6
        Line(m, 1, 2, f.t_tip, f.t_root, psi, 0, 0, 0, r2, r1);
        Line(m, 3, 2, f.t_tip, f.t_root, -psi, 0, r2, r1, 0, 0);
        Line(m, 2, 5, s.t_w, s.t_w, 0, 0, r1, r1, r1, r1);
        Line(m, 4, 5, f.t_tip, f.t_root, -psi, 0, r2, r1, 0, 0);
        Line(m, 6, 5, f.t_tip, f.t_root, psi, 0, 0, 0, r2, r1);
        break;
    }
    case 'T': {
        Flange_Rec f = Tapered_Flange(s.t_f, s.p, b / 2, 0.5);
        double psi = f.psi / degree;
        double delta = s.q > 0 ? (h - f.z_root) * s.q / 100 : 0;
        Node(m, b, f.z_tip);
        Node(m, b / 2, f.z_root);
        Node(m, 0, f.z_tip);
        Node(m, b / 2, h);
        Line(m, 1, 2, f.t_tip, f.t_root, psi, 0, 0, 0, r2, r1);
        Line(m, 3, 2, f.t_tip, f.t_root, -psi, 0, r2, r1, 0, 0);
        Line(m, 2, 4, s.t_w + delta, s.t_w - delta, 0, 0, r1, r3, r1, r3);
        break;
    }
    case 'U': {
        double L = b - s.t_w / 2;
        double measure = (s.series == 15 || s.series == 54) && h > 300 ? L / 2
                         : s.series == 16                              ? L / 2
                                                                       : b / 2;
        double k = L > 0 ? measure / L : 0.5;
        Flange_Rec f = Tapered_Flange(s.t_f, s.p, L, k);
        double psi = f.psi / degree;
        Node(m, 0, f.z_tip);
        Node(m, L, f.z_root);
        Node(m, L, h - f.z_root);
        Node(m, 0, h - f.z_tip);
        Line(m, 1, 2, f.t_tip, f.t_root, -psi, 0, r2, r1, 0, 0);
        Line(m, 2, 3, s.t_w, s.t_w, 0, 0, r1, r1, 0, 0);
        Line(m, 3, 4, f.t_root, f.t_tip, 0, psi, r1, r2, 0, 0);
        break;
    }
    case 'L': {
        double t = s.t_w;
        double r2o = s.series == 60 ? r2 : 0, r3o = s.series == 60 ? r3 : 0;
        Node(m, b - t / 2, 0);
        Node(m, b - t / 2, h - t / 2);
        Node(m, 0, h - t / 2);
        Line(m, 1, 2, t, t, 0, 0, r2, r1, r2o, r3o);
        Line(m, 2, 3, t, t, 0, 0, r1, r2, r3o, r2o);
        break;
    }
    case 'R': {
        double t = s.t_w;
        Node(m, b - t / 2, t / 2);
        Node(m, t / 2, t / 2);
        Node(m, b - t / 2, h - t / 2);
        Node(m, t / 2, h - t / 2);
        // The outer corner radius r1 lies on the outer faces, the inner r2 on the inner faces.
        Line(m, 2, 1, t, t, 0, 0, r2, r2, r1, r1);
        Line(m, 1, 3, t, t, 0, 0, r2, r2, r1, r1);
        Line(m, 2, 4, t, t, 0, 0, r1, r1, r2, r2);
        Line(m, 4, 3, t, t, 0, 0, r1, r1, r2, r2);
        break;
    }
    case 'K': {
        // Two half circles of the mid-line.
        double D = h, t = s.t_w;
        Node(m, D - t / 2, D / 2);
        Node(m, t / 2, D / 2);
        Line(m, 1, 2, t, t, 0, 0, 0, 0, 0, 0, -(D - t) / 2);
        Line(m, 2, 1, t, t, 0, 0, 0, 0, 0, 0, -(D - t) / 2);
        break;
    }
    case 'F':
        Node(m, 0, h / 2);
        Node(m, b, h / 2);
        Line(m, 1, 2, h, h, 0, 0, 0, 0, 0, 0);
        break;
    default:
        break;
    }
    return m;
}

int Profgen_Section_Values(const Profgen_Shape_Rec &shape, Profgen_Values_Rec *out, std::string *error)
{
    Profgen_Model_Rec model = Profgen_Build_Model(shape);
    if (model.lines.empty() || !out) {
        if (error) *error = "no model for the kind of " + shape.name1;
        return 0;
    }
    // The library counts as opened: the engine then integrates over the true
    // plate outlines with their fillets (topology way, exact strips).
    prof_library_ready = 1;
    prof_library_engine_switch = 1;
    DWQB_Reset_Model();
    for (const Profgen_Node_Rec &n : model.nodes) DWQB_Add_Node(n.id, n.y, n.z);
    for (const Profgen_Line_Rec &l : model.lines) {
        DWQB_Line_Input_Rec input{l.t_a, l.t_b, l.rise, {}};
        for (int i = 0; i < 6; i++) input.outline[i] = l.outline[i];
        DWQB_Add_Line(l.id, 0, l.a, l.b, &input);
    }
    int status = DWQB_Compute_Section_Values();
    if (status != 0) {
        if (error) *error = "the thin-walled engine answers status " + std::to_string(status);
        return 0;
    }
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    *out = Profgen_Values_Rec{v.A,      v.y_s,    v.z_s,      v.alpha,    v.I_y,       v.I_z,
                              v.I_xi,   v.I_eta,  v.W_xi_max, v.W_xi_min, v.W_eta_max, v.W_eta_min,
                              v.W_pl_y, v.W_pl_z, v.I_T,      v.I_omega,  v.y_M,       v.z_M};
    const double *all = &out->A;
    for (size_t i = 0; i < sizeof(Profgen_Values_Rec) / sizeof(double); i++) {
        if (!std::isfinite(all[i])) {
            if (error) *error = "the thin-walled engine gives a value that is not a finite number";
            return 0;
        }
    }
    if (!(v.A > 0)) {
        if (error) *error = "the thin-walled engine gives no area";
        return 0;
    }
    return 1;
}
