// Resistance of one side of the hinged connection at the main beam. Built for
// end plates; angles and T flanges need the contact pressure and the T-stub
// components at the main beam and answer "not available".
#include <algorithm>
#include <cmath>
#include <vector>

#include "mtools/moliwrt.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelenkschr.h"
#include "stahl_ec3/gelenkanschl/gelenkwid.h"
#include "stahl_ec3/komponenten/komp11.h"
#include "stahl_ec3/komponenten/komp12.h"
#include "stahl_ec3/komponenten/komp9.h"
#include "stahl_ec3/sections/boltgroup.h"

namespace {

constexpr double INF_RD = 1e20;

struct Side_State {
    Hinge_Geom_Rec *g;
    Hinge_Side_Rec *s;
    Hinge_Result_Tab *e;
    int side, num;
    FILE *out;
    int detail, listing;
    bool P, eccs;
    bool failed = false;
    std::vector<double> V;
};

const char *P0() { return doc_message_prefix; }

void Data_Check_Error(Side_State &c)
{
    Hinge_Print_Component_Error(c.out);
    c.failed = true;
}

void Heading0(Side_State &c, const char *fmt, const char *name = "")
{
    Hinge_Print_Check_Heading(c.P ? c.out : nullptr, fmt, name);
}

int Add(Side_State &c, double v)
{
    c.V.push_back(v);
    return static_cast<int>(c.V.size());
}

void Total(Side_State &c, int k, const char *formula, double v)
{
    if (!c.P) return;
    Doc_Printf(c.out, "%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r%s", P0(), k, formula ? formula : "");
    if (v >= INF_RD)
        Doc_Printf(c.out, " = ý\n");
    else
        Doc_Printf(c.out, " = %.1lf kN\n", v * 0.001);
}

// Bearing resistance F_b,Rd of one bolt (component 12); -1 on an input error.
double Bearing(Side_State &c, double t, const Matl_Rec &m, double e1, double p1, double e2, double p2)
{
    Comp12_Rec r;
    Comp12_Init(&r);
    r.normed = 0;
    r.gamma_M2 = c.g->gamma.gamma_M2;
    Bolt_Copy(&c.s->ht_bolt, &r.bolt);
    r.plate.t = t;
    Matl_Copy(&m, &r.plate.material);
    r.bolts_per_row_1 = r.bolts_per_row_2 = 1;
    // No end distance and no spacing in the force direction: the bearing is
    // not limited along the force (alpha_d = 1 from e1 = 3 d0).
    if (e1 < 0.1 && p1 < 0.1) e1 = 3.0 * (c.s->ht_bolt.d + c.s->ht_bolt.delta_d);
    r.e1 = e1, r.p1 = p1, r.e2 = e2, r.p2 = p2;
    r.shear_planes = (c.g->side[0].present && c.g->side[1].present) ? 2 : 1;
    r.single_row_single_shear = 0;
    r.slot_bearing_percent = c.g->bearing_param;
    if (Comp12_Check(&r, c.listing ? c.out : nullptr, c.listing, 0)) {
        Data_Check_Error(c);
        return -1;
    }
    if (Comp12_Calc(&r, c.P ? c.out : nullptr, c.detail)) {
        Data_Check_Error(c);
        return -1;
    }
    return r.F_b_Rd;
}

double Smallest_Pitch(const Hinge_Side_Rec &s)
{
    double p = 0;
    for (int i = 0; i + 1 < s.ht_rows && i < HINGE_SPACINGS; ++i)
        if (p < 0.001 || (s.ht_pitch_z[i] > 0.001 && s.ht_pitch_z[i] < p)) p = s.ht_pitch_z[i];
    return p;
}

double Sum_Pitches(const Hinge_Side_Rec &s)
{
    double sum = 0;
    for (int i = 0; i + 1 < s.ht_rows && i < HINGE_SPACINGS; ++i) sum += s.ht_pitch_z[i];
    return sum;
}

// Opens the shear checks and computes F_v,Rd of one bolt at the main beam
// (component 11; long joints by the rows along the shear, EN 1993-1-8 3.8);
// 0 when there is none, the component's input error flagged.
double Ht_Bolt_Shear(Side_State &c)
{
    Hinge_Side_Rec &s = *c.s;
    if (c.P) {
        Oli_Printf_Heading(c.out, report_heading_level, "Querkrafttragfähigkeit");
        ++report_heading_level;
        Doc_Add_Space(0.3);
    }
    Heading0(c, "Schrauben mit Abscheren");
    Comp11_Rec b;
    Comp11_Init(&b);
    b.normed = 0;
    b.gamma_M2 = c.g->gamma.gamma_M2;
    Bolt_Copy(&s.ht_bolt, &b.bolt);
    b.shear_options = (s.ht_bolt_print_flag & 1) ? COMP11_THREAD_IN_SHEAR_PLANE : 0;
    b.joint_length = Sum_Pitches(s);
    if (Comp11_Check(&b, c.listing ? c.out : nullptr, c.listing, 0) ||
        Comp11_Calc(&b, c.P ? c.out : nullptr, c.detail) || !std::isfinite(b.F_v_Rd)) {
        Data_Check_Error(c);
        return 0.0;
    }
    return b.F_v_Rd;
}

// The shear checks of an end plate at the main beam.
void End_Plate_Shear(Side_State &c)
{
    Hinge_Geom_Rec &g = *c.g;
    Hinge_Side_Rec &s = *c.s;
    const double L = s.end_plate.l, t = s.end_plate.t, half = s.end_plate.b / 2;
    const double f_y = s.end_plate.material.f_y;
    const int n_x = s.ht_cols, n_z = s.ht_rows, n = n_x * n_z;
    const double d = half - s.ht_edge_x, d_i = n_x > 2 ? d - s.ht_pitch_x : d;
    const double e_z0 = s.ht_edge_z, e_zu = L - e_z0 - Sum_Pitches(s);
    const double e_1 = (e_z0 > 0.01 && e_zu > 0.01) ? std::fmin(e_z0, e_zu) : std::fmax(e_z0, e_zu);
    const double p_1 = Smallest_Pitch(s);
    const double d0 = s.ht_bolt.d + s.ht_bolt.delta_d;
    const double Vz = c.e ? std::fabs(c.e->vz_ed[c.side]) : 0.0;
    const char *x = doc_multiply_sign;
    char f[96];
    // 1. Bolts in shear.
    if (const double F_v = Ht_Bolt_Shear(c); F_v >= 0.001) {
        const double fac = c.eccs ? 0.8 : 1.0;
        const double v = n * F_v * fac;
        if (c.e) {
            const double U = Nachweis_Round_U(Vz / v);
            c.e->u_bolt_shear[c.side] = U;
            if (c.P)
                Doc_Printf(c.out, "%sfür Abscheren mit Zug:  U╬\\v╬r = %.1lf / %.1lf = %.3lf\n", P0(),
                           Vz * 0.001, v * 0.001, U);
        }
        const int k = Add(c, v);
        if (c.P) {
            Doc_Printf(c.out, "%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = ", P0(), k);
            if (c.eccs) Doc_Printf(c.out, "%.1lf%s", 0.8, x);
            Doc_Printf(c.out, "%d%sF╬\\v,Rd╬r = %.1lf kN\n", n, x, v * 0.001);
        }
    }

    // 2. Bearing of the end plate.
    Heading0(c, "%s mit Lochleibung", "Stirnplatte");
    {
        const double F = Bearing(c, t, s.end_plate.material, e_1, p_1, s.ht_edge_x, 2 * d_i);
        if (F > 0) {
            const int k = Add(c, n * F);
            std::snprintf(f, sizeof f, " = %d%sF╬\\b,Rd╬r", n, x);
            Total(c, k, f, n * F);
        }
    }

    // 3. Bearing of the main member's part.
    if (!g.embedded_a) {
        const Xsect_Rec &ht = g.ht_section;
        const bool flange = g.support == HINGE_SUPPORT_FLANGE;
        const double t_p = flange ? (c.side == HINGE_RIGHT ? ht.t_fu : ht.t_fo) : ht.t_w;
        const double b_f = flange ? (c.side == HINGE_RIGHT ? ht.b_fu : ht.b_fo) : 0.0;
        double e_2 = flange ? b_f / 2 - d_i : 0.0;
        if (flange && n_x > 2) e_2 -= s.ht_pitch_x;
        Heading0(c, "%s (HT) mit Lochleibung",
                 g.support == 0 ? "Trägersteg"
                 : flange       ? "Stützenflansch"
                                : "Blech");
        const double F = Bearing(c, t_p, ht.matl, 0.0, p_1, e_2, 2 * d_i);
        const double v = F > 0 ? n * F : 0.0;
        const int k = F > 0 ? Add(c, v) : 0;
        s.ht_bearing_v_rd = v;
        s.ht_bearing_index = k;
        if (F > 0) {
            std::snprintf(f, sizeof f, " = %d%sF╬\\b,Rd╬r", n, x);
            Total(c, k, f, v);
        }
    }

    // 4. Gross and net shear of the end plate (ECCS).
    if (c.eccs) {
        FILE *o = c.P ? c.out : nullptr;
        Heading0(c, "%s mit Schub (Brutto)", "Stirnplatte");
        const double Vg = Plate_Calc_Shear_Resistance(f_y, 0, t, L, 0, g.gamma.gamma_M0, 0, o, c.detail, "h");
        int k = Add(c, 2 * Vg / 1.27);
        std::snprintf(f, sizeof f, " = 2%sV╬\\Rd╬r/1.27", x);
        Total(c, k, f, 2 * Vg / 1.27);
        Heading0(c, "%s mit Schub (Netto)", "Stirnplatte");
        const double Vn = Plate_Calc_Shear_Resistance(0, s.end_plate.material.f_u, t, 0, L - n_z * d0, 0,
                                                      g.gamma.gamma_M2, o, c.detail, "h");
        k = Add(c, 2 * Vn);
        std::snprintf(f, sizeof f, " = 2%sV╬\\Rd╬r", x);
        Total(c, k, f, 2 * Vn);
    }

    // 5. Block tearing: a block on each side of the web, torn out below the
    // bolts (EN 1993-1-8 3.10.2).
    const double p22 = 2 * d_i + (n_x / 2 - 1) * s.ht_pitch_x;
    if (n_x > 0 && n_z >= 1) {
        const double b_net = s.ht_edge_x - d0 / 2 + (n_x / 2 - 1) * (s.ht_pitch_x - d0);
        const double h_net = L - std::fmax(e_z0, e_zu) - (n_z - 0.5) * d0;
        bool centric = true;
        if (c.eccs) centric = !(L < 1.36 * p22 - 0.001 && n_z > 1);
        Heading0(c, "%s mit Zug und Schub (Blockversagen)", "Stirnplatte");
        if (c.P && c.detail != 1) {
            Doc_Printf(c.out, "%sZug: A╬\\nt╬r = t╬\\p╬r%sb╬\\net╬r = %.2lf cm²,  b╬\\net╬r = %.1lf mm\n",
                       P0(), x, t * b_net * 0.01, b_net);
            Doc_Printf(c.out, "%sSchub: A╬\\nv╬r = t╬\\p╬r%sh╬\\net╬r = %.2lf cm²,  h╬\\net╬r = %.1lf mm\n",
                       P0(), x, t * h_net * 0.01, h_net);
        }
        const double V_eff =
            Bolt_Calc_Block_Tearing(centric ? 1 : 0, t, b_net, h_net, f_y, s.end_plate.material.f_u,
                                    g.gamma.gamma_M0, g.gamma.gamma_M2, c.P ? c.out : nullptr, c.detail);
        const int k = Add(c, 2 * V_eff);
        std::snprintf(f, sizeof f, " = 2%sV╬\\eff,Rd╬r", x);
        Total(c, k, f, 2 * V_eff);
    }

    // 6. Bending and shear of the end plate.
    {
        Heading0(c, "%s mit Biegung und Schub", "Stirnplatte");
        const double bl = (p22 - s.nt_section.t_w) / 2;
        const double W = t * L * L / 6;
        FILE *o = c.P ? c.out : nullptr;
        double v;
        if (c.eccs) {
            if (L < 1.36 * p22 - 0.001) {
                const double Vb =
                    bl < 0.001 ? 0.0
                               : Hinge_Calc_Shear_From_Bending(o, c.detail, W, bl, f_y, g.gamma.gamma_M0);
                v = 2 * Vb;
            } else {
                v = INF_RD;
            }
        } else {
            const double A = L * t;
            if (c.P && c.detail >= 2)
                Doc_Printf(c.out,
                           "%sb' = (w'-t╬\\w╬r)/2 = %.1lf mm,  w' = 2%se╬\\x,n╬r + (n╬\\x╬r/2-1)%sp╬\\x╬r = "
                           "%.1lf mm,  A "
                           "= l╬\\p╬r%st╬\\p╬r%s2/3 = %.2lf cm²\n",
                           P0(), bl, x, x, p22, x, x, 2.0 / 3.0 * A * 0.01);
            const double V1 = Hinge_Calc_Section_Shear_Resistance(o, c.detail, 0, W, bl, 0, 0, 0, f_y,
                                                                  g.gamma.gamma_M0, ",╠");
            const double V2 = Hinge_Calc_Section_Shear_Resistance(o, c.detail, 0, 0, 0, 2.0 / 3.0 * A, 0, 0,
                                                                  f_y, g.gamma.gamma_M0, ",Í");
            v = (V2 > 0.001 && V2 < V1) ? 2 * V2 : 2 * V1;
        }
        const int k = Add(c, v);
        std::snprintf(f, sizeof f, " = 2%sV╬\\Rd╬r", x);
        Total(c, k, f, v);
    }

    // 7. The web of the secondary beam next to the weld.
    {
        Heading0(c, "Trägersteg (NT) mit Schub (neben der Schweißnaht)");
        const Xsect_Rec &nt = s.nt_section;
        double h = L;
        if (!c.eccs) {
            if (nt.t_fo > s.overhang_top) h -= nt.t_fo - s.overhang_top;
            if (nt.t_fu > s.overhang_bottom) h -= nt.t_fu - s.overhang_bottom;
        }
        const double v = Plate_Calc_Shear_Resistance(nt.matl.f_y, 0, nt.t_w, h, 0, g.gamma.gamma_M0, 0,
                                                     c.P ? c.out : nullptr, c.detail, "h");
        Total(c, Add(c, v), nullptr, v);
    }
}

// ---- angles and T flanges ------------------------------------------------

struct Angle_Geom {
    double L, t, half, f_y, f_u;
    int n_z, n_x, m; // rows, bolts per row of the whole pattern, bolt columns of the group
    double d, d_i;
    double y_F, z_F, y_R;
    bool angles;
    int n;
};

Angle_Geom Angle_Setup(const Side_State &c)
{
    const Hinge_Geom_Rec &g = *c.g;
    const Hinge_Side_Rec &s = *c.s;
    Angle_Geom a{};
    const int type = g.conn_type;
    a.angles = !Hinge_Side_Is_Hollow_NT(&s);
    a.L = Hinge_Get_Element_Height(type, &s);
    a.half = Hinge_Get_Element_Half_Width(type, &s);
    a.t = Hinge_Get_Element_Thickness_HT(type, &s);
    a.f_y = s.angle_section.matl.f_y, a.f_u = s.angle_section.matl.f_u;
    a.n_x = s.ht_cols, a.n_z = s.ht_rows;
    a.d = a.half - s.ht_edge_x;
    a.d_i = a.n_x > 2 ? a.d - s.ht_pitch_x : a.d;
    std::vector<double> cols;
    if (a.angles) {
        cols.push_back(a.d);
        if (a.n_x > 2) cols.push_back(a.d - s.ht_pitch_x);
        a.y_F = s.nt_section.t_w / 2;
        a.y_R = a.n_x > 2 ? a.d - s.ht_pitch_x / 2 : a.d;
    } else {
        if (a.n_x <= 2) {
            cols = {a.d, -a.d};
        } else {
            cols = {a.d, a.d - s.ht_pitch_x, -(a.d - s.ht_pitch_x), -a.d};
        }
        a.y_F = 0, a.y_R = 0;
    }
    a.m = static_cast<int>(cols.size());
    a.z_F = s.nt_section.z_s + s.ht_force_z - s.overhang_top;
    std::fill(std::begin(hinge_ht_bolt_y), std::end(hinge_ht_bolt_y), 0.0);
    std::fill(std::begin(hinge_ht_bolt_z), std::end(hinge_ht_bolt_z), 0.0);
    double z = s.ht_edge_z;
    a.n = 0;
    for (int r = 0; r < a.n_z; ++r) {
        if (r > 0) z += s.ht_pitch_z[r - 1];
        for (double y : cols) {
            if (a.n >= HINGE_MAX_GROUP_BOLTS) break;
            hinge_ht_bolt_y[a.n] = y;
            hinge_ht_bolt_z[a.n] = z;
            ++a.n;
        }
    }
    return a;
}

// Contact pressure of the angle heel (or the T) against the main member:
// the height h_D of the contact area, 0 when there is none.
double Contact_Height(Side_State &c, const Angle_Geom &a, double V_z, bool *torsion)
{
    const Hinge_Geom_Rec &g = *c.g;
    const Hinge_Side_Rec &s = *c.s;
    if (g.no_contact_pressure) return 0.0;
    const bool one_row = a.n_z == 1;
    const double tan_a = one_row ? 0.9999999999999999 : 1.7320508075688767;
    const double bracket = one_row ? 0.5857864376269049 : 0.42264973081037427;
    const double r = s.angle_section.rolled ? s.angle_section.r : 0.0;
    const double t1 = s.angle_section.t_w, t2 = s.angle_section.t_fo;
    const double b_D = t2 + t1 / tan_a + r * bracket - s.gap_s;
    if (!(b_D > 0.001)) {
        if (c.listing) {
            Doc_Printf(c.out, "%s╬_Kontaktpressung\n", P0());
            Doc_Printf(c.out, "%sBreite der Kontaktfläche ", P0());
            Doc_Printf(c.out,
                       "b╬\\D╬r = t╬\\2╬r+t╬\\1╬r/tan(║)+r%s(1-1/sin(║)+1/tan(║))-s = "
                       "%.2lf+%.2lf+%.2lf-%.2lf = %.2lf "
                       "mm ¾ 0\n",
                       doc_multiply_sign, t2, t1 / tan_a, r * bracket, s.gap_s, b_D);
            Doc_Printf(c.out, "%s  ê  ohne Kontaktpressung  (║ = %.0lf°)\n", P0(), one_row ? 45.0 : 60.0);
            Doc_Add_Space(0.3);
        }
        return 0.0;
    }
    const double f_yd = a.f_y / g.gamma.gamma_M0;
    double D = 0, U = 0;
    auto eval = [&](double h_D) {
        D = 0;
        for (int k = 0; k < a.n; ++k) {
            double ty = 0, tz = 0, mu = 0;
            const double T = Hinge_Calc_Bolt_Group_Forces(a.n, k, 0.0, V_z, a.y_F, a.z_F, a.y_R, h_D / 2, &ty,
                                                          &tz, &mu, nullptr, 0);
            if (std::fabs(mu) > 0.001) *torsion = true;
            if (T >= 0.001) D += (V_z < 0 ? -1.0 : 1.0) * ty;
        }
        U = h_D > 0 ? Nachweis_Round_U(D / (b_D * h_D * f_yd)) : 1e20;
    };
    double h_D = 0;
    if (g.contact_height > 0.01 && g.contact_height < a.L) {
        h_D = g.contact_height;
        eval(h_D);
    } else {
        do {
            h_D += 0.1;
            eval(h_D);
        } while (D > 0.001 && h_D < a.L && U > 1.001);
    }
    const bool contact = U > 0.001 && U < 1.001;
    if (c.listing) {
        Doc_Printf(c.out, "%s╬_Kontaktpressung\n", P0());
        Doc_Printf(c.out, "%sAbmessungen der Kontaktfläche b╬\\D╬r = %.1lf mm, h╬\\D╬r = %.1lf mm", P0(), b_D,
                   h_D);
        Doc_Printf(c.out, ",  Druckkraft auf die Kontaktfläche D = %.2lf kN\n", D * 0.001);
        Doc_Printf(c.out, "%s%s\n", P0(),
                   contact ? "  ê  Kontaktpressung vorhanden" : "  ê  ohne Kontaktpressung");
        Doc_Add_Space(0.3);
    }
    return contact ? h_D : 0.0;
}

// The force of bolt k under the leg's share of V_z, turning about the
// contact point or, without contact, about the group's centroid.
double Leg_Bolt_Force(const Angle_Geom &a, int k, double V_z, double h_D, double *ty, double *tz, double *mu)
{
    if (h_D > 0)
        return Hinge_Calc_Bolt_Group_Forces(a.n, k, 0.0, V_z, a.y_F, a.z_F, a.y_R, h_D / 2, ty, tz, mu,
                                            nullptr, 0);
    return Xsect_Calc_Bolt_Group_Forces(a.n, hinge_ht_bolt_y, hinge_ht_bolt_z, nullptr, 0.0, V_z, 0.0, a.y_F,
                                        a.z_F, k, 0, ty, tz, mu, nullptr, 0);
}

// Per-bolt bearing of the element (main = false) or of the main member's
// part (main = true): the largest utilisation.
double Angle_Bearing(Side_State &c, const Angle_Geom &a, double V_z, double h_D, bool main)
{
    const Hinge_Geom_Rec &g = *c.g;
    const Hinge_Side_Rec &s = *c.s;
    const Xsect_Rec &ht = g.ht_section;
    const bool flange = g.support == HINGE_SUPPORT_FLANGE;
    const double t = main ? (flange ? (c.side == HINGE_RIGHT ? ht.t_fu : ht.t_fo) : ht.t_w) : a.t;
    const Matl_Rec &m =
        main ? ht.matl
             : (g.conn_type == HINGE_TYPE_ANGLES_BOLTED ? s.angle_section.matl : s.end_plate.material);
    double e_main = 0;
    if (main && flange) {
        e_main = (c.side == HINGE_RIGHT ? ht.b_fu : ht.b_fo) / 2 - a.d_i;
        if (a.n_x > 2) e_main -= s.ht_pitch_x;
    }
    const double e_zu = a.L - s.ht_edge_z - Sum_Pitches(s);
    double U = 0;
    const int per_row = std::max(a.m, 1);
    for (int k = 0; k < a.n; ++k) {
        const int r = k / per_row, col = k % per_row;
        double ty = 0, tz = 0, mu = 0;
        const double T = Leg_Bolt_Force(a, k, V_z, h_D, &ty, &tz, &mu);
        if (T < 0.001) continue;
        // Distances along the rows (vertical force) and across them.
        double e_v, p_v;
        if (a.n_z <= 1) {
            p_v = 0;
            e_v = (s.ht_edge_z > 0.01 && e_zu > 0.01) ? std::fmin(s.ht_edge_z, e_zu)
                                                      : std::fmax(s.ht_edge_z, e_zu);
        } else if (r == 0) {
            e_v = s.ht_edge_z, p_v = s.ht_pitch_z[0];
        } else if (r == a.n_z - 1) {
            e_v = e_zu, p_v = s.ht_pitch_z[r - 1];
        } else {
            e_v = 0, p_v = std::fmin(s.ht_pitch_z[r - 1], s.ht_pitch_z[r]);
        }
        if (main) e_v = 0;
        const double e_h = main ? e_main : s.ht_edge_x;
        double p_h;
        if (main)
            p_h = per_row == 1 ? 2 * a.d_i : (col == 0 ? s.ht_pitch_x : std::fmin(2 * a.d_i, s.ht_pitch_x));
        else
            p_h = (!a.angles && a.n_x > 2) ? s.ht_pitch_x : 0.0;
        double Uz = 0, Uy = 0;
        if (std::fabs(tz) > 0.001) {
            const double F = Bearing(c, t, m, e_v, p_v, e_h, p_h);
            Uz = F > 0 ? Nachweis_Round_U(std::fabs(tz) / F) : 0.0;
        }
        if (std::fabs(ty) > 0.001) {
            const double F = Bearing(c, t, m, e_h, p_h, e_v, p_v);
            Uy = F > 0 ? Nachweis_Round_U(std::fabs(ty) / F) : 0.0;
        }
        if (main && c.e && k < HINGE_BOLTS_PER_SIDE) {
            c.e->bolt_u_z[c.side][k] = Uz;
            c.e->bolt_u_y[c.side][k] = Uy;
        }
        const double Ui = c.eccs ? std::sqrt(Uz * Uz + Uy * Uy) : std::fmax(Uz, Uy);
        U = std::fmax(U, Ui);
        if (c.listing) Doc_Printf(c.out, "%sSchraube %d: ╬tU╬\\%d╬r = %.3lf\n", P0(), k + 1, k + 1, Ui);
    }
    return Nachweis_Round_U(U);
}

void Raise_Shear(Hinge_Result_Tab *e, int side, double U)
{
    if (!e) return;
    double &slot = e->u_shear[side];
    if (slot < -0.001) return;
    if (U > slot) slot = U;
}

// The shear checks of angles and T flanges at the main beam.
bool Angle_Shear(Side_State &c)
{
    Hinge_Geom_Rec &g = *c.g;
    Hinge_Side_Rec &s = *c.s;
    const Angle_Geom a = Angle_Setup(c);
    const double V = c.e ? std::fabs(c.e->vz_ed[c.side]) : 0.0;
    const double V_leg = c.e ? (a.angles ? c.e->vz_ed[c.side] / 2 : c.e->vz_ed[c.side]) : 0.0;
    const char *x = doc_multiply_sign;
    char f[96];
    bool torsion = false;
    const double h_D = Contact_Height(c, a, V_leg, &torsion);
    // Without contact the group turns about its centroid; a single bolt cannot.
    for (int k = 0; k < a.n; ++k) {
        double ty, tz, mu = 0;
        Leg_Bolt_Force(a, k, V_leg, h_D, &ty, &tz, &mu);
        if (std::fabs(mu) > 0.001) torsion = true;
    }
    if (torsion) {
        if (c.listing)
            Doc_Printf(c.out, "%s ê  Nachweis der Torsion im Anschlussblech am Nebenträger\n", P0());
        if (c.eccs) return false;
    }
    if (const double F_v = Ht_Bolt_Shear(c); F_v >= 0.001) {
        double U = 0, sum = 0;
        for (int k = 0; k < a.n; ++k) {
            double ty, tz, mu;
            const double T = Leg_Bolt_Force(a, k, V_leg, h_D, &ty, &tz, &mu);
            if (T < 0.001) continue;
            const double Ui = Nachweis_Round_U(T / F_v);
            U = std::fmax(U, Ui);
            sum += Ui;
        }
        if (c.eccs && sum > 0.001) U = sum / (0.8 * a.n);
        U = Nachweis_Round_U(U);
        if (c.e) c.e->u_bolt_shear[c.side] = U;
        Raise_Shear(c.e, c.side, U);
        const double v = U > 0 ? V / U : 0.0;
        const int k = Add(c, v);
        std::snprintf(f, sizeof f, " = V╬\\%d,Ed╬r / %s U╬\\i╬r", c.num, c.eccs ? "mid" : "max");
        Total(c, k, f, v);
    }
    const char *name = a.angles ? "Winkelschenkel 2" : "T-Flansch";
    Heading0(c, "%s mit Lochleibung", name);
    {
        const double U = Angle_Bearing(c, a, V_leg, h_D, false);
        Raise_Shear(c.e, c.side, U);
        const double v = U > 0 ? V / U : 0.0;
        std::snprintf(f, sizeof f, " = V╬\\%d,Ed╬r / max U╬\\i╬r", c.num);
        Total(c, Add(c, v), f, v);
    }
    if (!g.embedded_a) {
        const bool flange = g.support == HINGE_SUPPORT_FLANGE;
        Heading0(c, "%s (HT) mit Lochleibung",
                 g.support == 0 ? "Trägersteg"
                 : flange       ? "Stützenflansch"
                                : "Blech");
        const double U = Angle_Bearing(c, a, V_leg, h_D, true);
        Raise_Shear(c.e, c.side, U);
        const double v = U > 0 ? V / U : 0.0;
        const int k = Add(c, v);
        s.ht_bearing_v_rd = v;
        s.ht_bearing_index = k;
        std::snprintf(f, sizeof f, " = V╬\\%d,Ed╬r / max U╬\\i╬r", c.num);
        Total(c, k, f, v);
    }
    if (!torsion) {
        // Gross shear of the two legs (or the T), with ECCS also the net section.
        const double fac = c.eccs ? 1.27 : 1.0;
        Heading0(c, c.eccs ? "%s mit Schub (Brutto)" : "%s mit Schub", name);
        FILE *o = c.P ? c.out : nullptr;
        const double Vg =
            Plate_Calc_Shear_Resistance(a.f_y, 0, a.t, a.L, 0, g.gamma.gamma_M0, 0, o, c.detail, "h");
        std::snprintf(f, sizeof f, " = 2%sV╬\\Rd╬r%s", x, c.eccs ? "/1.27" : "");
        Total(c, Add(c, 2 * Vg / fac), f, 2 * Vg / fac);
        if (c.eccs) {
            const double d0 = s.ht_bolt.d + s.ht_bolt.delta_d;
            Heading0(c, "%s mit Schub (Netto)", name);
            const double Vn = Plate_Calc_Shear_Resistance(0, a.f_u, a.t, 0, a.L - a.n_z * d0, 0,
                                                          g.gamma.gamma_M2, o, c.detail, "h");
            std::snprintf(f, sizeof f, " = 2%sV╬\\Rd╬r", x);
            Total(c, Add(c, 2 * Vn), f, 2 * Vn);
        }
    }
    return true;
}

} // namespace

int Hinge_Calc_Side_Resistance(Hinge_Geom_Rec *geom, Hinge_Result_Tab *entry, int skip_normal, int side,
                               FILE *out, int detail, int intermediate, int thickness_mode)
{
    if (!geom || side < 0 || side > 1) return 0;
    Hinge_Side_Rec &s = geom->side[side];
    if (!s.present) return 0;
    if (thickness_mode && !geom->embedded_a) return 0;
    s.min_v_rd = s.min_n_rd = 0.0;
    const bool hollow = Hinge_Side_Is_Hollow_NT(&s) != 0;
    if (geom->conn_type == HINGE_TYPE_FIN_PLATE && !hollow) return 0;
    if (thickness_mode) {
        // The required thickness from the angles' bearing is not built: say so.
        Doc_Print_Calc_Error(out, "Erforderliche Blechdicke für diese Anschlussart nicht verfügbar");
        return 1;
    }
    const bool end_plate = geom->conn_type == HINGE_TYPE_END_PLATE;

    Side_State c{};
    c.g = geom, c.s = &s, c.e = entry, c.side = side, c.num = side == HINGE_RIGHT ? 1 : 2;
    c.out = out, c.detail = detail;
    c.P = out && detail > 0;
    c.listing = c.P && intermediate;
    c.eccs = geom->method == 1;
    const int level = report_heading_level;

    const double Vz = entry ? entry->vz_ed[side] : 0.0, Vy = entry ? entry->vy_ed[side] : 0.0;
    const double N = entry ? entry->n_ed[side] : 0.0;
    const bool shear = entry ? !(!c.eccs && std::fabs(Vz) < 0.01 && std::fabs(Vy) < 0.01) : c.eccs;
    if (!entry && !c.eccs && skip_normal) return 0;
    if (!end_plate && c.P) {
        Oli_Printf_Heading(out, report_heading_level, "%s",
                           hollow ? "T-Flansch am Hauptträger" : "Winkelschenkel am Hauptträger");
        ++report_heading_level;
        Doc_Add_Space(0.3);
    }
    const int element_level = report_heading_level;
    if (shear && end_plate) End_Plate_Shear(c);
    // An eccentric moment the bolts cannot carry ends the ECCS side.
    if (shear && !end_plate && !Angle_Shear(c)) {
        report_heading_level = level;
        return 1;
    }
    report_heading_level = element_level;

    // The normal force: compression by component 9, tension needs the
    // end-plate T-stub, which is not available.
    std::vector<double> Nr;
    const bool tension = (entry && N > 0.01) || (!entry && !skip_normal);
    const bool compression = entry && N < -0.01;
    if (!skip_normal && tension) {
        // The element in bending needs the T-stub component, not available here.
        Doc_Print_Calc_Error(out, end_plate ? "Zugtragfähigkeit der Stirnplatte (T-Stummel) nicht verfügbar"
                                            : "Zugtragfähigkeit am Hauptträger (T-Stummel) nicht verfügbar");
        c.failed = true;
    } else if (!skip_normal && compression) {
        if (c.P) {
            Oli_Printf_Heading(out, report_heading_level, "Normalkrafttragfähigkeit");
            ++report_heading_level;
            Doc_Add_Space(0.3);
            Heading0(c, "%s mit Druck",
                     end_plate ? "Stirnplatte"
                     : hollow  ? "T-Flansch"
                               : "Winkelschenkel 2");
        }
        Comp9_Rec r;
        Comp9_Init(&r);
        r.normed = 0;
        r.gamma_M0 = geom->gamma.gamma_M0;
        r.gamma_M2 = geom->gamma.gamma_M2;
        r.compression = 1;
        r.section_class = 1;
        r.thickness = 2 * geom->ht_section.t_w;
        r.width = Hinge_Get_Element_Height(geom->conn_type, &s);
        Matl_Copy(end_plate ? &s.end_plate.material : &s.angle_section.matl, &r.material);
        if (Comp9_Check(&r, out, c.listing, 0)) {
            Doc_Print_Data_Check_Error(out, "");
        } else if (Comp9_Calc(&r, c.P ? out : nullptr, detail)) {
            c.failed = true;
        } else {
            Nr.push_back(r.N_c_Rd);
            if (c.P)
                Doc_Printf(out, "%sNormalkrafttragfähigkeit gesamt:  N╬\\Rd,%d╬r = %.1lf kN\n", P0(), 1,
                           r.N_c_Rd * 0.001);
        }
    }
    report_heading_level = level;

    if (c.failed) return 1;
    if (shear) {
        double m = INF_RD;
        int gi = 0;
        for (size_t i = 0; i < c.V.size(); ++i) {
            if (std::isnan(c.V[i])) return 1;
            if (c.V[i] > 0.001 && c.V[i] < m) m = c.V[i], gi = static_cast<int>(i) + 1;
        }
        // No shear resistance at all is no resistance: the check against it fails.
        s.min_v_rd = gi ? m : 0.0;
        if (c.P && gi) {
            Doc_Add_Space(0.3);
            Doc_Printf(out, "%s╬HQuerkrafttragfähigkeit: min V╬\\Rd,%s╬r = V╬\\Rd,%d╬r╬H = %.1lf kN\n", P0(),
                       "p", gi, m * 0.001);
        }
    }
    if (!Nr.empty()) {
        s.min_n_rd = Nr[0];
        if (c.P) {
            Doc_Add_Space(0.3);
            Doc_Printf(out, "%s╬HDrucktragfähigkeit: min N╬\\Rd,%s╬r = N╬\\Rd,%d╬r╬H = %.1lf kN\n", P0(), "p",
                       1, s.min_n_rd * 0.001);
        }
    }
    return 0;
}
