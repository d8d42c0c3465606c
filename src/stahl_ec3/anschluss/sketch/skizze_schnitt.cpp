// Cross sections of the spliced beams beside the elevation.
#include "stahl_ec3/anschluss/sketch/skizze_schnitt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "mtools/dizavoru.h"
#include "mtools/mavo.h"
#include "mtools/moliplot.h"
#include "stahl_ec3/elements/bolttab.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "ui/plotpens.h"

namespace {

enum { T = 0, W = 1, B = 2 };

// Levels and abscissae of the views (the set-up of the side views).
struct View_Setup {
    double z_L;      // level of the view titles
    double a_D, a_W; // vertical chains beside the widest flange; flange width above the top
    double z_U;      // level of the bottom flange-width dimension
    double x_F, x_B; // flat bar: its height and its web bolt chain
    double g_L;      // gap between a bolt and its size label
};

// Dimensions go to layer 2 of the plot file, drawings to layer 0.
void Dimension_Layer(const Joint_Sketch_Frame_Rec &F, bool on)
{
    if (!F.plot_file) return;
    Plot_Set_Layer(on ? 2 : 0);
    Plot_Select_Pen(on ? 0 : 2);
}

void Bolt_Side(const Bolt_Rec &b, double x1, double z1, double x2, double z2, int q)
{
    const double t_head = b.washer_count == 2 ? b.washer_t : 0.0;
    Sketch_Draw_Bolt_Side_View(x1, z1, x2, z2, b.d / 2.0, b.head_e / 2.0, b.head_k, b.nut_m, t_head,
                               b.washer_t, b.washer_d / 2.0, q, SKETCH_BOLT_COLOUR, SKETCH_BOLT_FILLING, 1);
}

// Two runs of flange bolts across the group's plate width, with the size
// label between them.
void Flange_Bolt_Runs(const Splice_Bolt_Pattern_Rec &p, double x0, double half_b, double za, double zb,
                      bool label, double lx, double lz, int v)
{
    double x = x0 + half_b - p.e2;
    for (int i = 0; i < Joint_Sketch_Bolt_Count(p.per_row); i++, x -= p.p2)
        Bolt_Side(p.bolt, x, za, x, zb, 1);
    if (label) Plot_Printf(lx, lz, v, 4, "%s", Bolt_Get_Size_Name(p.bolt.size_index));
    x = x0 - half_b + p.e2;
    for (int i = 0; i < Joint_Sketch_Bolt_Count(p.per_row); i++, x += p.p2)
        Bolt_Side(p.bolt, x, za, x, zb, 1);
}

// The drawing of one beam's cross section, shared by its steps.
struct View_Work {
    const Joint_Sketch_Frame_Rec &F;
    const View_Setup &V;
    bool left;
    double x0, z0;
    const Joint_Rec &j;
    const Joint_Geom_Rec &g;
    const Xsect_Rec &S;
    const Xsect_Rec &R;
    // The beam's top face below z0, with the two bounds of the plate test.
    double s = 0.0, s_fine = 0.0, r_fine = 0.0;
    double x_D = 0.0;
    bool labels = false;
    double bT = 0.0, bB = 0.0, bW = 0.0;
    // The web plates stand at the same level in both views.
    double c_W = 0.0, pw = 0.0;

    View_Work(const Joint_Sketch_Frame_Rec &frame, const View_Setup &setup, bool l, double x, double z)
        : F(frame), V(setup), left(l), x0(x), z0(z), j(*frame.joint), g(j.geom),
          S(l ? Joint_Sketch_Joint_Section(g.side[0]) : g.side[1].section), R(g.side[1].section)
    {
        s = face(0.1);
        s_fine = face(0.001);
        r_fine = F.t[T] > 0.001 ? F.t[T] + std::max(F.phi1[T], 0.0) : F.drop_r;
        x_D = x0 + std::max(S.b_fo, S.b_fu) / 2.0 + V.a_D;
        labels = !j.same_bolt;
        bT = F.half_b[T];
        bB = F.half_b[B];
        bW = F.half_b[W];
        c_W = F.e_p - F.e_v + R.z_s;
        pw = psi(F.phi1[W]);
    }
    const Splice_Bolt_Pattern_Rec &pattern(int k) const
    {
        return left ? g.plate_group[k].bolts_left : g.plate_group[k].bolts_right;
    }
    // A filler belongs to the beam its sign names; psi is its thickness on
    // this beam (negative: on the other one).
    double psi(double phi) const { return left ? -phi : phi; }
    bool drawn(double v) const { return v > (left ? 0.1 : 0.001); }
    static bool dimensioned(double v) { return v > 0.1; }
    double face(double bound) const
    {
        if (left) return F.t[T] > bound ? F.t[T] + std::max(-F.phi1[T], 0.0) : 0.0;
        return F.t[T] > bound ? F.t[T] + std::max(F.phi1[T], 0.0) : F.drop_r;
    }
    bool labelled(const Splice_Bolt_Pattern_Rec &p) const { return labels && !p.bolt.user_diameter; }
};

// The top group's plates and fillers with their thickness chain and the
// flange width above the top.
void Top_Plates(const View_Work &v)
{
    const Joint_Sketch_Frame_Rec &F = v.F;
    const Xsect_Rec &S = v.S;
    const double x0 = v.x0, z0 = v.z0, bT = v.bT, x_D = v.x_D;
    const double p1 = v.psi(F.phi1[T]), p2 = v.psi(F.phi2[T]);
    const double z1 = z0 + F.t[T];
    if (v.drawn(p1)) Joint_Sketch_Filler(x0 - bT, z1, x0 + bT, z1 + p1);
    Joint_Sketch_Plate(x0 - bT, z1, x0 + bT, z0);
    if (F.t_in[T] > 0.001) {
        double zI = z1 + std::max(p1, 0.0) + S.t_fo;
        if (v.drawn(p2)) {
            Joint_Sketch_Filler(x0 - bT, zI, x0 - bT + F.b_in[T], zI + p2);
            Joint_Sketch_Filler(x0 + bT, zI, x0 + bT - F.b_in[T], zI + p2);
            zI += p2;
        }
        Joint_Sketch_Plate(x0 - bT, zI, x0 - bT + F.b_in[T], zI + F.t_in[T]);
        Joint_Sketch_Plate(x0 + bT, zI, x0 + bT - F.b_in[T], zI + F.t_in[T]);
    }
    Dimension_Layer(F, true);
    double zd = z1;
    Joint_Sketch_Dimension(x_D, z0, x_D, zd, -2);
    if (v.dimensioned(p1)) {
        Joint_Sketch_Dimension(x_D, zd, x_D, zd + p1, 0);
        zd += p1;
    }
    if (F.t_in[T] > 0.001) {
        double zS = zd + S.t_fo;
        if (v.dimensioned(p2)) {
            Joint_Sketch_Dimension(x_D, zS, x_D, zS + p2, 0);
            zS += p2;
        }
        Joint_Sketch_Dimension(x_D, zS, x_D, zS + F.t_in[T], 2);
    }
    if (!F.symmetric)
        Joint_Sketch_Dimension(x0 + S.b_fo / 2.0, z0 - v.V.a_W, x0 - S.b_fo / 2.0, z0 - v.V.a_W, -2);
    Dimension_Layer(F, false);
}

// The bottom group's plates and fillers with their thickness chain and the
// bottom flange's width.
void Bottom_Plates(const View_Work &v)
{
    const Joint_Sketch_Frame_Rec &F = v.F;
    const Xsect_Rec &S = v.S;
    const double x0 = v.x0, z0 = v.z0, bB = v.bB, x_D = v.x_D, s = v.s;
    const double p1 = v.psi(F.phi1[B]), p2 = v.psi(F.phi2[B]);
    double zF = z0 + S.h + s;
    if (v.drawn(p1)) {
        Joint_Sketch_Filler(x0 - bB, zF, x0 + bB, zF + p1);
        zF += p1;
    }
    Joint_Sketch_Plate(x0 - bB, zF, x0 + bB, zF + F.t[B]);
    if (F.t_in[B] > 0.001) {
        double zJ = z0 + S.h - S.t_fu + s;
        if (v.drawn(p2)) {
            Joint_Sketch_Filler(x0 - bB, zJ, x0 - bB + F.b_in[B], zJ - p2);
            Joint_Sketch_Filler(x0 + bB, zJ, x0 + bB - F.b_in[B], zJ - p2);
            zJ -= p2;
        }
        Joint_Sketch_Plate(x0 - bB, zJ, x0 - bB + F.b_in[B], zJ - F.t_in[B]);
        Joint_Sketch_Plate(x0 + bB, zJ, x0 + bB - F.b_in[B], zJ - F.t_in[B]);
    }
    Dimension_Layer(F, true);
    const double zE = z0 + S.h + s + std::max(p1, 0.0) + F.t[B];
    double zM = zE - F.t[B];
    Joint_Sketch_Dimension(x_D, zM, x_D, zE, 2);
    if (v.dimensioned(p1)) {
        Joint_Sketch_Dimension(x_D, zM - p1, x_D, zM, 0);
        zM -= p1;
    }
    if (F.t_in[B] > 0.001) {
        double zS = zM - S.t_fu;
        if (v.dimensioned(p2)) {
            Joint_Sketch_Dimension(x_D, zS - p2, x_D, zS, 0);
            zS -= p2;
        }
        Joint_Sketch_Dimension(x_D, zS - F.t_in[B], x_D, zS, -2);
    }
    Joint_Sketch_Dimension(x0 + S.b_fu / 2.0, v.V.z_U, x0 - S.b_fu / 2.0, v.V.z_U, -2);
    Dimension_Layer(F, false);
}

// The web plates and fillers with their thickness chain; a flat bar also
// gets its height and its web bolt chain.
void Web_Plates(const View_Work &v)
{
    const Joint_Sketch_Frame_Rec &F = v.F;
    const View_Setup &V = v.V;
    const Xsect_Rec &S = v.S;
    const double x0 = v.x0, z0 = v.z0, bW = v.bW, pw = v.pw;
    double xr = x0 + S.t_w / 2.0, xl = x0 - S.t_w / 2.0;
    const double zC = z0 + v.c_W + v.r_fine;
    if (v.drawn(pw)) {
        Joint_Sketch_Filler(xl, zC - bW, xl - pw, zC + bW);
        Joint_Sketch_Filler(xr, zC - bW, xr + pw, zC + bW);
        xl -= pw;
        xr += pw;
    }
    Joint_Sketch_Plate(xl, zC - bW, xl - F.t[W], zC + bW);
    Joint_Sketch_Plate(xr, zC - bW, xr + F.t[W], zC + bW);
    Dimension_Layer(F, true);
    // One chain from the right plate's outer face to the left: the plate, its
    // filler or, of a flat bar, the bar.
    const double xW = x0 + S.t_w / 2.0;
    std::vector<double> xs = {xW};
    if (v.dimensioned(pw)) xs.insert(xs.begin(), xW + pw);
    xs.insert(xs.begin(), xs.front() + F.t[W]);
    if (!v.dimensioned(pw) && S.type == XSECT_FLAT) xs.push_back(xW - S.t_w);
    const std::vector<double> zs(xs.size(), F.z_D1);
    Joint_Sketch_Dimension_Chain(static_cast<int>(xs.size()), xs.data(), zs.data());
    if (F.flat) {
        // The bolt chain and the height stand beside the section, one row
        // beyond the ends of the bolts, so that they read as the section's.
        const Splice_Bolt_Pattern_Rec &p = v.pattern(W);
        const double bolt_end = std::max(p.bolt.head_k, p.bolt.nut_m) + p.bolt.washer_t;
        const double x_B = std::min(V.x_B, xr + F.t[W] + bolt_end + 0.6 * F.u), x_F = x_B + 0.6 * F.u;
        Joint_Sketch_Dimension(x_F, z0, x_F, z0 + S.h, 2);
        std::vector<double> zb = {z0 + (S.h - 2.0 * bW) / 2.0};
        zb.push_back(zb.back() + p.e2);
        for (int i = 0; i < Joint_Sketch_Bolt_Count(p.per_row) - 1; i++) zb.push_back(zb.back() + p.p2);
        zb.push_back(zb.back() + p.e22);
        const std::vector<double> xb(zb.size(), x_B);
        Joint_Sketch_Dimension_Chain(static_cast<int>(zb.size()), xb.data(), zb.data());
    }
    Dimension_Layer(F, false);
}

// The beam's own cross section.
void Beam_Section(const View_Work &v)
{
    const Xsect_Rec &S = v.S;
    Sketch_Xsect_Param_Rec param;
    Sketch_Init_Xsect_Param(&param);
    param.x = Xsect_Is_In_Class(1, S.type) ? v.x0 - S.t_w / 2.0 : v.x0;
    param.y = v.z0 + v.s_fine;
    param.scale = v.F.u;
    param.fill_pen = SKETCH_FLANGE_COLOUR;
    param.line = 2;
    param.line_pen = 0;
    param.xsect = &S;
    Sketch_Draw_Xsect(&param, nullptr, 0, 0, 0);
    Form_Select_Plot_Pen(0);
}

// The bolts through the flanges and through the web, with their size labels.
void View_Bolts(const View_Work &v)
{
    const Joint_Sketch_Frame_Rec &F = v.F;
    const Xsect_Rec &S = v.S;
    const double x0 = v.x0, z0 = v.z0;
    if (F.t[T] > 0.001 || F.t_in[T] > 0.001) {
        const Splice_Bolt_Pattern_Rec &p = v.pattern(T);
        const double p1 = v.psi(F.phi1[T]), p2 = v.psi(F.phi2[T]);
        const double w_h = p.bolt.washer_count == 2 ? p.bolt.washer_t : 0.0;
        const double zb = z0 + S.t_fo + std::max(p1, 0.0) + F.t[T] + F.t_in[T] + std::max(p2, 0.0);
        Flange_Bolt_Runs(p, x0, v.bT, z0, zb, v.labelled(p), x0 - v.bT + p.e2, z0 - p.bolt.head_k - w_h, 2);
    }
    if (F.t[B] > 0.001 || F.t_in[B] > 0.001) {
        const Splice_Bolt_Pattern_Rec &p = v.pattern(B);
        const double p1 = v.psi(F.phi1[B]), p2 = v.psi(F.phi2[B]);
        // These bolts stand on whole millimetres.
        const double zK = std::trunc(std::trunc(z0 + S.h) + v.s);
        const double za = zK - S.t_fu - std::max(p2, 0.0) - F.t_in[B], zb = zK + std::max(p1, 0.0) + F.t[B];
        Flange_Bolt_Runs(p, x0, v.bB, za, zb, v.labelled(p), x0 - v.bB + p.e2,
                         zb + p.bolt.washer_t + 1.2 * p.bolt.nut_m, 0);
    }
    if (F.t[W] > 0.001) {
        const Splice_Bolt_Pattern_Rec &p = v.pattern(W);
        const double w_h = p.bolt.washer_count == 2 ? p.bolt.washer_t : 0.0;
        const double x_A = x0 - S.t_w / 2.0 - std::max(v.pw, 0.0) - F.t[W];
        const double x_Z = x0 + S.t_w / 2.0 + std::max(v.pw, 0.0) + F.t[W];
        double z = z0 + v.c_W - v.bW + p.e2 + v.r_fine;
        if (v.labelled(p))
            Plot_Printf(x_A - p.bolt.head_k - w_h - v.V.g_L, z, 4, 1, "%s",
                        Bolt_Get_Size_Name(p.bolt.size_index));
        for (int i = 0; i < Joint_Sketch_Bolt_Count(p.per_row); i++, z += p.p2)
            Bolt_Side(p.bolt, x_Z, z, x_A, z, 2);
    }
}

// The cross section of beam R (left false) or L with the plates of the three
// groups, fillers, bolts and dimensions, its top flange's outer face at z0.
void Draw_View(const Joint_Sketch_Frame_Rec &F, const View_Setup &V, bool left, double x0, double z0)
{
    const View_Work v(F, V, left, x0, z0);
    if (!F.symmetric) {
        Form_Select_Plot_Pen(6);
        Plot_Printf(x0, V.z_L, 2, 4, "%s", left ? "Träger links" : "Träger rechts");
        Form_Select_Plot_Pen(0);
    }
    if (F.t[T] > 0.001) Top_Plates(v);
    if (F.t[B] > 0.001) Bottom_Plates(v);
    if (F.t[W] > 0.001) Web_Plates(v);
    Beam_Section(v);
    View_Bolts(v);
    if (left) Util_Fprintf(plot_window.plot_doc_stream, " 7 %d\n", 10);
}

} // namespace

void Joint_Sketch_Draw_Splice_Views(const Joint_Sketch_Frame_Rec &F)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    const double u = F.u;
    View_Setup V;
    V.z_L = -0.6 * (F.hp - 2) * u;
    V.a_D = 0.72 * u;
    V.a_W = 0.3 * u;
    V.z_U = F.t[W] != 0.0 ? F.z_D2 : F.z_D1;
    V.x_F = F.X_label + 2.4 * u;
    V.x_B = F.X_label + 1.8 * u;
    V.g_L = 0.2 * u;
    const Xsect_Rec &J = Joint_Sketch_Joint_Section(g.side[0]), &R = g.side[1].section;
    const double widest = std::max({J.b_fo, J.b_fu, g.side[0].end_plate.b});
    const double w_v = std::max({R.b_fo, R.b_fu, 2.0 * (F.t[W] + F.phi1[W]) + J.t_w, widest});
    double x0 = F.x_R + w_v / 2.0;
    const double z0 = F.z_T;
    if (!F.symmetric) {
        Draw_View(F, V, true, x0, z0);
        x0 += w_v + F.half_depth;
    }
    Draw_View(F, V, false, x0, z0);
}
