// Resistance of one side of the hinged connection at the main beam: the
// shear checks of the end plate, the angles or the T flange with the main
// member's part, and the normal-force checks (compression of the element,
// tension through the bolts, the element and a column flange as equivalent
// T-stubs and the beam's web behind an end plate).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mtools/moliwrt.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelenkschr.h"
#include "stahl_ec3/gelenkanschl/gelenkwid.h"
#include "stahl_ec3/komponenten/komp10.h"
#include "stahl_ec3/komponenten/komp11.h"
#include "stahl_ec3/komponenten/komp12.h"
#include "stahl_ec3/komponenten/komp4.h"
#include "stahl_ec3/komponenten/komp5.h"
#include "stahl_ec3/komponenten/komp8.h"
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
    std::vector<double> V; // shear resistances V_Rd,1 ...
    std::vector<double> N; // normal-force resistances N_Rd,1 ...
    bool n_unset = false;  // an input error: no smallest normal-force resistance
};

const char *P0() { return doc_message_prefix; }

void Data_Check_Error(Side_State &c)
{
    Hinge_Print_Component_Error(c.out);
    c.failed = true;
}

// A numbered section heading (with the ECCS factor gamma_Mu below it when
// asked); the checks under it are one level deeper.
void Open_Section(const Side_State &c, const char *title, bool mu_line = false)
{
    if (!c.P) return;
    Oli_Printf_Heading(c.out, report_heading_level, "%s", title);
    if (mu_line) Doc_Printf(c.out, "%s╬SSicherheitsbeiwert └╬\\M2╬r╬S = └╬\\Mu╬r╬S = %.2lf\n", P0(), 1.1);
    ++report_heading_level;
    Doc_Add_Space(0.3);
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

int Add_N(Side_State &c, double v)
{
    c.N.push_back(v);
    return static_cast<int>(c.N.size());
}

void Total(Side_State &c, int k, const char *formula, double v)
{
    if (!c.P) return;
    Doc_Printf(c.out, "%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r%s", P0(), k, formula ? formula : "");
    if (v >= INF_RD)
        Doc_Printf(c.out, " = ý\n");
    else
        Doc_Printf(c.out, " = %.1lf kN\n", Unit_N_To_kN(v));
}

// Bearing resistance F_b,Rd of one bolt (component 12); -1 on an input error.
double Bearing(Side_State &c, double t, const Matl_Rec &m, double e1, double p1, double e2, double p2,
               bool print = true)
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
    if (Comp12_Calc(&r, c.P && print ? c.out : nullptr, c.detail)) {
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
    Open_Section(c, "Querkrafttragfähigkeit");
    Heading0(c, "Schrauben mit Abscheren");
    if (c.P && c.detail == 1 && c.e && c.listing && c.g->conn_type != HINGE_TYPE_END_PLATE) {
        Doc_Printf(c.out,
                   "%s╬S U╬\\i╬r╬S = T╬\\i╬r╬S / F╬\\v,Rd╬r╬S,  V╬\\Rd,i╬r╬S = V╬\\%d,Ed╬r╬S / U╬\\i╬r╬S",
                   P0(), c.num);
        if (c.eccs)
            Doc_Printf(c.out, ",  V╬\\Rd╬r╬S = %.1lf%s╬S▓V╬\\Rd,i╬r╬S/n", 0.8, doc_multiply_sign);
        else
            Doc_Printf(c.out, ",  V╬\\Rd╬r╬S = min V╬\\Rd,i╬r╬S");
        Doc_Printf(c.out, "\n");
    }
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

// The end plate's size and its bolt pattern at the main beam.
struct End_Plate_Geom {
    double L, t, f_y;
    int n_x, n_z, n;
    double d, d_i;          // outer and inner bolt column from the web's axis
    double e_z0, e_zu, e_1; // edge distances along the plate, the smaller one that counts
    double p_1, d0, p22;    // smallest pitch, hole, distance between the inner columns
};

End_Plate_Geom End_Plate_Setup(const Hinge_Side_Rec &s)
{
    End_Plate_Geom p{};
    p.L = s.end_plate.l, p.t = s.end_plate.t;
    const double half = s.end_plate.b / 2;
    p.f_y = s.end_plate.material.f_y;
    p.n_x = s.ht_cols, p.n_z = s.ht_rows, p.n = p.n_x * p.n_z;
    p.d = half - s.ht_edge_x;
    p.d_i = p.n_x > 2 ? p.d - s.ht_pitch_x : p.d;
    p.e_z0 = s.ht_edge_z, p.e_zu = p.L - p.e_z0 - Sum_Pitches(s);
    p.e_1 = (p.e_z0 > 0.01 && p.e_zu > 0.01) ? std::fmin(p.e_z0, p.e_zu) : std::fmax(p.e_z0, p.e_zu);
    p.p_1 = Smallest_Pitch(s);
    p.d0 = s.ht_bolt.d + s.ht_bolt.delta_d;
    p.p22 = 2 * p.d_i + (p.n_x / 2 - 1) * s.ht_pitch_x;
    return p;
}

// Appends a shear resistance of `factor` equal parts and prints its total
// line " = factor·what".
int Times_Total(Side_State &c, int factor, const char *what, double v)
{
    const int k = Add(c, v);
    char f[96];
    std::snprintf(f, sizeof f, " = %d%s%s", factor, doc_multiply_sign, what);
    Total(c, k, f, v);
    return k;
}

// 1. Bolts in shear (ECCS: 0.8 of their resistance).
void End_Plate_Bolts(Side_State &c, const End_Plate_Geom &p)
{
    const double F_v = Ht_Bolt_Shear(c);
    if (!(F_v >= 0.001)) return;
    const char *x = doc_multiply_sign;
    const double fac = c.eccs ? 0.8 : 1.0;
    const double v = p.n * F_v * fac;
    if (c.e) {
        const double Vz = std::fabs(c.e->vz_ed[c.side]);
        const double U = Nachweis_Round_U(Vz / v);
        c.e->u_bolt_shear[c.side] = U;
        if (c.P)
            Doc_Printf(c.out, "%sfür Abscheren mit Zug:  U╬\\v╬r = %.1lf / %.1lf = %.3lf\n", P0(),
                       Unit_N_To_kN(Vz), Unit_N_To_kN(v), U);
    }
    const int k = Add(c, v);
    if (c.P) {
        Doc_Printf(c.out, "%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = ", P0(), k);
        if (c.eccs) Doc_Printf(c.out, "%.1lf%s", 0.8, x);
        Doc_Printf(c.out, "%d%sF╬\\v,Rd╬r = %.1lf kN\n", p.n, x, Unit_N_To_kN(v));
    }
}

// 3. Bearing of the main member's part (its web, the column's flange or the plate).
void End_Plate_Support_Bearing(Side_State &c, const End_Plate_Geom &p)
{
    Hinge_Geom_Rec &g = *c.g;
    Hinge_Side_Rec &s = *c.s;
    const Xsect_Rec &ht = g.ht_section;
    const bool flange = g.support == HINGE_SUPPORT_FLANGE;
    const double t_p = flange ? (c.side == HINGE_RIGHT ? ht.t_fu : ht.t_fo) : ht.t_w;
    const double b_f = flange ? (c.side == HINGE_RIGHT ? ht.b_fu : ht.b_fo) : 0.0;
    double e_2 = flange ? b_f / 2 - p.d_i : 0.0;
    if (flange && p.n_x > 2) e_2 -= s.ht_pitch_x;
    Heading0(c, "%s (HT) mit Lochleibung",
             g.support == 0 ? "Trägersteg"
             : flange       ? "Stützenflansch"
                            : "Blech");
    const double F = Bearing(c, t_p, ht.matl, 0.0, p.p_1, e_2, 2 * p.d_i);
    const double v = F > 0 ? p.n * F : 0.0;
    const int k = F > 0 ? Times_Total(c, p.n, "F╬\\b,Rd╬r", v) : 0;
    s.ht_bearing_v_rd = v;
    s.ht_bearing_index = k;
}

// 4. Gross and net shear of the end plate (ECCS).
void End_Plate_Gross_Net(Side_State &c, const End_Plate_Geom &p)
{
    const Matl_Gamma_Rec &gm = c.g->gamma;
    FILE *o = c.P ? c.out : nullptr;
    Heading0(c, "%s mit Schub (Brutto)", "Stirnplatte");
    const double Vg = Plate_Calc_Shear_Resistance(p.f_y, 0, p.t, p.L, 0, gm.gamma_M0, 0, o, c.detail, "h");
    Times_Total(c, 2, "V╬\\Rd╬r/1.27", 2 * Vg / 1.27);
    Heading0(c, "%s mit Schub (Netto)", "Stirnplatte");
    const double Vn = Plate_Calc_Shear_Resistance(0, c.s->end_plate.material.f_u, p.t, 0, p.L - p.n_z * p.d0,
                                                  0, gm.gamma_M2, o, c.detail, "h");
    Times_Total(c, 2, "V╬\\Rd╬r", 2 * Vn);
}

// 5. Block tearing: a block on each side of the web, torn out below the
// bolts (EN 1993-1-8 3.10.2).
void End_Plate_Block_Tearing(Side_State &c, const End_Plate_Geom &p)
{
    const Hinge_Side_Rec &s = *c.s;
    const char *x = doc_multiply_sign;
    const double b_net = s.ht_edge_x - p.d0 / 2 + (p.n_x / 2 - 1) * (s.ht_pitch_x - p.d0);
    const double h_net = p.L - std::fmax(p.e_z0, p.e_zu) - (p.n_z - 0.5) * p.d0;
    bool centric = true;
    if (c.eccs) centric = !(p.L < 1.36 * p.p22 - 0.001 && p.n_z > 1);
    Heading0(c, "%s mit Zug und Schub (Blockversagen)", "Stirnplatte");
    if (c.P && c.detail != 1) {
        Doc_Printf(c.out, "%sZug: A╬\\nt╬r = t╬\\p╬r%sb╬\\net╬r = %.2lf cm²,  b╬\\net╬r = %.1lf mm\n", P0(),
                   x, Unit_mm2_To_cm2(p.t * b_net), b_net);
        Doc_Printf(c.out, "%sSchub: A╬\\nv╬r = t╬\\p╬r%sh╬\\net╬r = %.2lf cm²,  h╬\\net╬r = %.1lf mm\n", P0(),
                   x, Unit_mm2_To_cm2(p.t * h_net), h_net);
    }
    const double V_eff =
        Bolt_Calc_Block_Tearing(centric ? 1 : 0, p.t, b_net, h_net, p.f_y, s.end_plate.material.f_u,
                                c.g->gamma.gamma_M0, c.g->gamma.gamma_M2, c.P ? c.out : nullptr, c.detail);
    Times_Total(c, 2, "V╬\\eff,Rd╬r", 2 * V_eff);
}

// 6. Bending and shear of the end plate: under the ECCS method its bending
// between the inner bolt columns when the plate is short, else the von Mises
// check of bending and of shear.
void End_Plate_Bending(Side_State &c, const End_Plate_Geom &p)
{
    const double gamma_M0 = c.g->gamma.gamma_M0;
    const char *x = doc_multiply_sign;
    Heading0(c, "%s mit Biegung und Schub", "Stirnplatte");
    const double bl = (p.p22 - c.s->nt_section.t_w) / 2;
    const double W = p.t * p.L * p.L / 6;
    FILE *o = c.P ? c.out : nullptr;
    double v;
    if (c.eccs) {
        if (p.L < 1.36 * p.p22 - 0.001) {
            const double Vb =
                bl < 0.001 ? 0.0 : Hinge_Calc_Shear_From_Bending(o, c.detail, W, bl, p.f_y, gamma_M0);
            v = 2 * Vb;
        } else {
            v = INF_RD;
        }
    } else {
        const double A = p.L * p.t;
        if (c.P && c.detail >= 2)
            Doc_Printf(c.out,
                       "%sb' = (w'-t╬\\w╬r)/2 = %.1lf mm,  w' = 2%se╬\\x,n╬r + (n╬\\x╬r/2-1)%sp╬\\x╬r = "
                       "%.1lf mm,  A "
                       "= l╬\\p╬r%st╬\\p╬r%s2/3 = %.2lf cm²\n",
                       P0(), bl, x, x, p.p22, x, x, Unit_mm2_To_cm2(2.0 / 3.0 * A));
        const double V1 =
            Hinge_Calc_Section_Shear_Resistance(o, c.detail, 0, W, bl, 0, 0, 0, p.f_y, gamma_M0, ",╠");
        const double V2 = Hinge_Calc_Section_Shear_Resistance(o, c.detail, 0, 0, 0, 2.0 / 3.0 * A, 0, 0,
                                                              p.f_y, gamma_M0, ",Í");
        v = (V2 > 0.001 && V2 < V1) ? 2 * V2 : 2 * V1;
    }
    Times_Total(c, 2, "V╬\\Rd╬r", v);
}

// 7. The web of the secondary beam next to the weld (conventional: over the
// plate's length less the flanges that reach into it).
void End_Plate_Web_Shear(Side_State &c, const End_Plate_Geom &p)
{
    const Hinge_Side_Rec &s = *c.s;
    Heading0(c, "Trägersteg (NT) mit Schub (neben der Schweißnaht)");
    const Xsect_Rec &nt = s.nt_section;
    double h = p.L;
    if (!c.eccs) {
        if (nt.t_fo > s.overhang_top) h -= nt.t_fo - s.overhang_top;
        if (nt.t_fu > s.overhang_bottom) h -= nt.t_fu - s.overhang_bottom;
    }
    const double v = Plate_Calc_Shear_Resistance(nt.matl.f_y, 0, nt.t_w, h, 0, c.g->gamma.gamma_M0, 0,
                                                 c.P ? c.out : nullptr, c.detail, "h");
    Total(c, Add(c, v), nullptr, v);
}

// The shear checks of an end plate at the main beam.
void End_Plate_Shear(Side_State &c)
{
    const End_Plate_Geom p = End_Plate_Setup(*c.s);
    End_Plate_Bolts(c, p);
    // 2. Bearing of the end plate.
    Heading0(c, "%s mit Lochleibung", "Stirnplatte");
    const double F = Bearing(c, p.t, c.s->end_plate.material, p.e_1, p.p_1, c.s->ht_edge_x, 2 * p.d_i);
    if (F > 0) Times_Total(c, p.n, "F╬\\b,Rd╬r", p.n * F);
    if (!c.g->embedded_a) End_Plate_Support_Bearing(c, p);
    if (c.eccs) End_Plate_Gross_Net(c, p);
    if (p.n_x > 0 && p.n_z >= 1) End_Plate_Block_Tearing(c, p);
    End_Plate_Bending(c, p);
    End_Plate_Web_Shear(c, p);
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
        } while (D > 0.001 && h_D < a.L && Nachweis_U_Over(U));
    }
    const bool contact = U > 0.001 && !Nachweis_U_Over(U);
    if (c.listing) {
        const char *x = doc_multiply_sign;
        FILE *o = c.out;
        Doc_Printf(o, "%s╬_Kontaktpressung\n", P0());
        Doc_Printf(o, "%sAbmessungen der Kontaktfläche b╬\\D╬r = %.1lf mm, h╬\\D╬r = %.1lf mm", P0(), b_D,
                   h_D);
        if (c.detail == 1) {
            Doc_Printf(o, ",  Druckkraft auf die Kontaktfläche D = %.2lf kN\n", Unit_N_To_kN(D));
        } else {
            Doc_Printf(o, ",  A╬\\D╬r = b╬\\D╬r%sh╬\\D╬r = %.2lf cm²\n", x, Unit_mm2_To_cm2(b_D * h_D));
            Doc_Printf(o,
                       "%s  mit b╬\\D╬r = t╬\\2╬r + t╬\\1╬r/tan(║) + r%s(1-1/sin(║)+1/tan(║)) - s = %.2lf + "
                       "%.2lf + %.2lf - %.2lf = %.2lf mm (║ = %.0lf°)\n",
                       P0(), x, t2, t1 / tan_a, r * bracket, s.gap_s, b_D, one_row ? 45.0 : 60.0);
            // The summands of D: the horizontal forces of the bolts that carry load.
            std::vector<double> T;
            for (int k = 0; k < a.n; ++k) {
                double ty = 0, tz = 0, mu = 0;
                if (Hinge_Calc_Bolt_Group_Forces(a.n, k, 0.0, V_z, a.y_F, a.z_F, a.y_R, h_D / 2, &ty, &tz,
                                                 &mu, nullptr, 0) >= 0.001)
                    T.push_back(Unit_N_To_kN(V_z < 0 ? -ty : ty));
            }
            Doc_Printf(o, "%sDruckkraft in der Kontaktfläche D", P0());
            if (a.n == 1) {
                Doc_Printf(o, " = T╬\\y,1╬r");
            } else {
                Doc_Printf(o, " = ▓T╬\\y,i╬r = ");
                for (size_t k = 0; k < T.size() && k < 8; ++k) Doc_Printf(o, k ? "+%.2lf" : "%.2lf", T[k]);
                if (T.size() > 8) Doc_Printf(o, "+...");
            }
            Doc_Printf(o, " = %.2lf kN\n", Unit_N_To_kN(D));
        }
        if (U > 0.001) {
            Doc_Printf(o, "%sKontrolle: D / (A╬\\D╬r%sf╬\\yd╬r)", P0(), x);
            if (c.detail != 1)
                Doc_Printf(o, " = %.2lf / (%.2lf%s%.1lf)", Unit_N_To_kN(D), Unit_mm2_To_cm2(b_D * h_D), x,
                           Unit_Nmm2_To_kNcm2(f_yd));
            Doc_Printf(o, " = ");
            Nachweis_Print_U(o, U);
            Doc_Printf(o, "╬r");
        } else {
            Doc_Printf(o, "%s", P0());
        }
        Doc_Printf(o, "%s\n", contact ? "  ê  Kontaktpressung vorhanden" : "  ê  ohne Kontaktpressung");
        Doc_Add_Space(0.3);
    }
    return contact ? h_D : 0.0;
}

// The force of bolt k under the leg's share of V_z, turning about the
// contact point or, without contact, about the group's centroid.
// With a stream its line of the point section is printed, with the group's
// values first when head is set.
double Leg_Bolt_Force(const Angle_Geom &a, int k, double V_z, double h_D, double *ty, double *tz, double *mu,
                      FILE *out = nullptr, int head = 0)
{
    if (h_D > 0)
        return Hinge_Calc_Bolt_Group_Forces(a.n, k, 0.0, V_z, a.y_F, a.z_F, a.y_R, h_D / 2, ty, tz, mu, out,
                                            head);
    return Xsect_Calc_Bolt_Group_Forces(a.n, hinge_ht_bolt_y, hinge_ht_bolt_z, nullptr, 0.0, V_z, 0.0, a.y_F,
                                        a.z_F, k, 0, ty, tz, mu, out, head);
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
    // The listing is a table at detail level 1 (one row a bolt) and a block a
    // bolt in more detail, where the component's own lines come between.
    const bool table = c.P && c.detail == 1 && c.listing, detailed = c.P && c.detail >= 2;
    const double V = c.e ? std::fabs(c.e->vz_ed[c.side]) : 0.0;
    bool any_z = false, any_y = false;
    for (int k = 0; k < a.n; ++k) {
        double ty = 0, tz = 0, mu = 0;
        if (Leg_Bolt_Force(a, k, V_z, h_D, &ty, &tz, &mu) < 0.001) continue;
        any_z = any_z || std::fabs(tz) > 0.001;
        any_y = any_y || std::fabs(ty) > 0.001;
    }
    if (table)
        Doc_Printf(c.out,
                   "%s╬S U╬\\z,i╬r╬S = T╬\\z,i╬r╬S / F╬\\b,z,Rd╬r╬S,  U╬\\y,i╬r╬S = T╬\\y,i╬r╬S / "
                   "F╬\\b,y,Rd╬r╬S,  %sV╬\\Rd,i╬r╬S = V╬\\%d,Ed╬r╬S / U╬\\i╬r╬S,  V╬\\%d,Ed╬r╬S = %.1lf kN,  "
                   "V╬\\Rd╬r╬S = min V╬\\Rd,i╬r╬S\n",
                   P0(),
                   c.eccs ? "U╬\\i╬r╬S = (U╬\\z,i╬r╬S² + U╬\\y,i╬r╬S²)╬/1/2╬r╬S,  "
                          : "U╬\\i╬r╬S = max(U╬\\z,i╬r╬S, U╬\\y,i╬r╬S),  ",
                   c.num, c.num, Unit_N_To_kN(V));
    for (int k = 0; k < a.n; ++k) {
        const int r = k / per_row, col = k % per_row;
        double ty = 0, tz = 0, mu = 0;
        const double T = Leg_Bolt_Force(a, k, V_z, h_D, &ty, &tz, &mu);
        if (T < 0.001) continue;
        if (c.P && (detailed || c.listing)) {
            Doc_Printf(c.out, "%sSchraube %d: ╬t", P0(), k + 1);
            if (detailed) Doc_Printf(c.out, "\n%s", P0());
        }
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
        const bool has_z = std::fabs(tz) > 0.001, has_y = std::fabs(ty) > 0.001;
        if (has_z) {
            const double F = Bearing(c, t, m, e_v, p_v, e_h, p_h, detailed);
            Uz = F > 0 ? Nachweis_Round_U(std::fabs(tz) / F) : 0.0;
            if (table) Doc_Printf(c.out, "F╬\\b,z,Rd╬r = %.2lf kN╬t", Unit_N_To_kN(F));
            if (detailed && c.listing)
                Doc_Printf(c.out, "%svertikal:  ╬tU╬\\z,%d╬r = T╬\\z,%d╬r / F╬\\b,Rd╬r = %.3lf\n", P0(),
                           k + 1, k + 1, Uz);
        } else if (table && any_z) {
            Doc_Printf(c.out, " ╬t╬t");
        }
        if (has_y) {
            if (has_z && detailed && !c.listing) Doc_Printf(c.out, " ╬t╬t");
            const double F = Bearing(c, t, m, e_h, p_h, e_v, p_v, detailed);
            Uy = F > 0 ? Nachweis_Round_U(std::fabs(ty) / F) : 0.0;
            if (table) Doc_Printf(c.out, "F╬\\b,y,Rd╬r = %.2lf kN╬t", Unit_N_To_kN(F));
            if (detailed && c.listing)
                Doc_Printf(c.out, "%shorizontal:  ╬tU╬\\y,%d╬r = T╬\\y,%d╬r / F╬\\b,Rd╬r = %.3lf\n", P0(),
                           k + 1, k + 1, Uy);
        }
        if (main && c.e && k < HINGE_BOLTS_PER_SIDE) {
            c.s->case_bolt_u_z[k] = Uz;
            c.s->case_bolt_u_y[k] = Uy;
        }
        const double Ui = c.eccs ? std::sqrt(Uz * Uz + Uy * Uy) : std::fmax(Uz, Uy);
        U = std::fmax(U, Ui);
        if (table) {
            if (!has_y && any_y) Doc_Printf(c.out, " ╬t╬t");
            Doc_Printf(c.out, "U╬\\%d╬r = %.3lf", k + 1, Ui);
            if (Ui != 0) Doc_Printf(c.out, "╬tV╬\\Rd,%d╬r = %.1lf kN", k + 1, Unit_N_To_kN(V / Ui));
            Doc_Printf(c.out, "\n");
        }
    }
    U = Nachweis_Round_U(U);
    if (detailed && c.listing) {
        Doc_Printf(c.out, "%sGesamt: ╬t", P0());
        if (c.eccs)
            Doc_Printf(c.out, "max U╬\\i╬r = max (U╬\\y,i╬r² + U╬\\z,i╬r²)╬/1/2╬r = %.3lf", U);
        else
            Doc_Printf(c.out, "max U╬\\i╬r = %.3lf", U);
        Doc_Printf(c.out, "\n");
    }
    return U;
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
    // The point section: every bolt's force, listed with the intermediate
    // results. Without contact the group turns about its centroid; a single
    // bolt cannot.
    if (c.listing) Doc_Printf(c.out, "%sPunktequerschnitt:\n", P0());
    for (int k = 0; k < a.n; ++k) {
        double ty, tz, mu = 0;
        Leg_Bolt_Force(a, k, V_leg, h_D, &ty, &tz, &mu, c.listing ? c.out : nullptr,
                       k == 0 && c.detail >= 2 ? c.detail : 0);
        if (std::fabs(mu) > 0.001) torsion = true;
    }
    if (torsion) {
        if (c.listing)
            Doc_Printf(c.out, "%s ê  Nachweis der Torsion im Anschlussblech am Nebenträger\n", P0());
        if (c.eccs) return false;
    }
    if (const double F_v = Ht_Bolt_Shear(c); F_v >= 0.001) {
        double U = 0, sum = 0;
        const char *kind = c.eccs ? "mid" : "max";
        if (c.listing && c.detail == 1 && c.e)
            Doc_Printf(c.out, "%sBeanspruchung V╬\\%d,Ed╬r = %.1lf kN\n", P0(), c.num, Unit_N_To_kN(V));
        for (int k = 0; k < a.n; ++k) {
            double ty, tz, mu;
            const double T = Leg_Bolt_Force(a, k, V_leg, h_D, &ty, &tz, &mu);
            if (T < 0.001) continue;
            const double Ui = Nachweis_Round_U(T / F_v);
            U = std::fmax(U, Ui);
            sum += Ui;
            if (!c.listing) continue;
            if (c.detail == 1) {
                Doc_Printf(c.out, "%sSchraube %d: ╬tU╬\\%d╬r = %.3lf", P0(), k + 1, k + 1, Ui);
                if (Ui != 0) Doc_Printf(c.out, "╬tV╬\\Rd,%d╬r = %.1lf kN", k + 1, Unit_N_To_kN(V / Ui));
                Doc_Printf(c.out, "\n");
            } else {
                Doc_Printf(c.out, "%sSchraube %d: ╬tU╬\\%d╬r = T╬\\%d╬r / F╬\\v,Rd╬r = %.3lf\n", P0(), k + 1,
                           k + 1, k + 1, Ui);
            }
        }
        if (c.eccs && sum > 0.001) U = sum / (0.8 * a.n);
        U = Nachweis_Round_U(U);
        if (c.listing && c.detail >= 2) {
            Doc_Printf(c.out, "%sGesamt: ╬t%s U╬\\i╬r", P0(), kind);
            if (c.eccs && U > 0.001) Doc_Printf(c.out, " = ▓U╬\\i╬r / (%.1lf%sn)", 0.8, doc_multiply_sign);
            Doc_Printf(c.out, " = %.3lf\n", U);
        }
        if (c.e) c.e->u_bolt_shear[c.side] = U;
        if (c.P && c.e)
            Doc_Printf(c.out, "%sfür Abscheren mit Zug:  U╬\\v╬r = %s U╬\\i╬r = %.3lf\n", P0(), kind, U);
        Raise_Shear(c.e, c.side, U);
        const double v = U > 0 ? V / U : 0.0;
        const int k = Add(c, v);
        std::snprintf(f, sizeof f, " = V╬\\%d,Ed╬r / %s U╬\\i╬r", c.num, kind);
        Total(c, k, c.detail != 1 ? f : nullptr, v);
    }
    const char *name = a.angles ? "Winkelschenkel 2" : "T-Flansch";
    Heading0(c, "%s mit Lochleibung", name);
    {
        const double U = Angle_Bearing(c, a, V_leg, h_D, false);
        Raise_Shear(c.e, c.side, U);
        const double v = U > 0 ? V / U : 0.0;
        std::snprintf(f, sizeof f, " = V╬\\%d,Ed╬r / max U╬\\i╬r", c.num);
        Total(c, Add(c, v), c.detail != 1 ? f : nullptr, v);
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
        Total(c, k, c.detail != 1 ? f : nullptr, v);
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

// ---- normal force ---------------------------------------------------------

bool Is_End_Plate(const Side_State &c) { return c.g->conn_type == HINGE_TYPE_END_PLATE; }

const char *Element_Name(const Side_State &c)
{
    if (Is_End_Plate(c)) return "Stirnplatte";
    return Hinge_Side_Is_Hollow_NT(c.s) ? "T-Flansch" : "Winkelschenkel 2";
}

const Matl_Rec &Element_Material(const Side_State &c)
{
    return Is_End_Plate(c) ? c.s->end_plate.material : c.s->angle_section.matl;
}

// The thickness of the main member's part the bolts pass through.
double Main_Part_Thickness(const Side_State &c)
{
    const Xsect_Rec &ht = c.g->ht_section;
    if (c.g->support != HINGE_SUPPORT_FLANGE) return ht.t_w;
    return c.side == HINGE_RIGHT ? ht.t_fu : ht.t_fo;
}

// gamma_Mu = 1.1 of the ECCS method replaces gamma_M2 in the tension checks.
double Gamma_Tension(const Side_State &c) { return c.eccs ? 1.1 : c.g->gamma.gamma_M2; }

void Print_N_Total(const Side_State &c, const char *lead, int k, const char *formula, double v)
{
    if (c.P)
        Doc_Printf(c.out, "%s%s:  N╬\\Rd,%d╬r = %s%.1lf kN\n", P0(), lead, k, formula ? formula : "",
                   Unit_N_To_kN(v));
}

// The element under compression: its cross section at the main member.
void Normal_Compression(Side_State &c)
{
    Hinge_Geom_Rec &g = *c.g;
    Open_Section(c, "Normalkrafttragfähigkeit");
    Heading0(c, "%s mit Druck", Element_Name(c));
    Comp9_Rec r;
    Comp9_Init(&r);
    r.normed = 0;
    r.gamma_M0 = g.gamma.gamma_M0;
    r.gamma_M2 = g.gamma.gamma_M2;
    r.compression = 1;
    r.section_class = 1;
    r.thickness = 2 * g.ht_section.t_w;
    r.width = Hinge_Get_Element_Height(g.conn_type, c.s);
    Matl_Copy(&Element_Material(c), &r.material);
    if (Comp9_Check(&r, c.out, c.listing, 0)) {
        Doc_Print_Data_Check_Error(c.out, "");
        c.n_unset = true;
    } else if (Comp9_Calc(&r, c.P ? c.out : nullptr, c.detail)) {
        c.failed = true;
    } else {
        Print_N_Total(c, "Normalkrafttragfähigkeit gesamt", Add_N(c, r.N_c_Rd), nullptr, r.N_c_Rd);
    }
}

// Bolts in tension with punching through the weaker of the element and the
// main member's part: N_Rd = n_z n_x F_t,Rd.
void Tension_Bolts(Side_State &c)
{
    Hinge_Geom_Rec &g = *c.g;
    Hinge_Side_Rec &s = *c.s;
    Heading0(c, "Schrauben mit Zug");
    Comp10_Rec r;
    Comp10_Init(&r);
    r.normed = 0;
    r.gamma_M2 = Gamma_Tension(c);
    Bolt_Copy(&s.ht_bolt, &r.bolt);
    r.bolt_count = 1;
    const double t = Hinge_Get_Element_Thickness_HT(g.conn_type, &s);
    const Matl_Rec &m = Element_Material(c);
    const double t_main = Main_Part_Thickness(c);
    const bool element = t_main * g.ht_section.matl.f_u > t * m.f_u;
    r.plate.t = element ? t : t_main;
    Matl_Copy(element ? &m : &g.ht_section.matl, &r.plate.material);
    if (Comp10_Check(&r, c.listing ? c.out : nullptr, c.listing, 0)) {
        Data_Check_Error(c);
        c.n_unset = true;
        return;
    }
    const int n = s.ht_rows * s.ht_cols;
    double v = 0.0;
    if (Comp10_Calc(&r, c.eccs && c.P ? c.out : nullptr, c.detail))
        c.failed = true;
    else
        v = n * r.F_tp_Rd;
    const int k = Add_N(c, v);
    char f[64];
    std::snprintf(f, sizeof f, "%d%sF╬\\t,Rd╬r = ", n, doc_multiply_sign);
    Print_N_Total(c, c.eccs ? "Normalkrafttragfähigkeit gesamt" : "Zugtragfähigkeit gesamt", k, f, v);
    if (c.e) {
        const double N_Ed = c.e->n_ed[c.side];
        const double U = v > 0.001 ? Nachweis_Round_U(N_Ed / v) : -1.0;
        c.e->u_bolt_tension[c.side] = U;
        if (c.P)
            Doc_Printf(c.out, "%sfür Abscheren mit Zug:  U╬\\t╬r = %.1lf / %.1lf = %.3lf\n", P0(),
                       Unit_N_To_kN(N_Ed), Unit_N_To_kN(v), U);
    }
}

// The rows of the element as the end-plate T-stub sees them: two end rows at
// the smallest pitch (fewer than four rows), or four rows whose pairs stand
// at the smaller and the larger of the outer pitches.
struct Tstub_Rows {
    int m_rows;
    double e_min, length;
    double p[3];
};

Tstub_Rows Model_Rows(const Side_State &c)
{
    const Hinge_Side_Rec &s = *c.s;
    const double L = Hinge_Get_Element_Height(c.g->conn_type, &s);
    const int n_z = s.ht_rows;
    const double e_z0 = s.ht_edge_z, e_zu = L - e_z0 - Sum_Pitches(s);
    double p_first, p_last;
    if (n_z <= 1) {
        p_first = p_last = L - 2 * e_z0;
    } else {
        p_first = s.ht_pitch_z[0];
        p_last = s.ht_pitch_z[std::min(n_z - 2, HINGE_SPACINGS - 1)];
    }
    Tstub_Rows r{};
    const double m = std::fmin(p_first, p_last);
    r.e_min = std::fmin(e_z0, e_zu);
    if (n_z < 4) {
        r.m_rows = 2;
        r.p[0] = n_z <= 1 ? std::fmax(m, s.ht_bolt.washer_d) : m;
        r.length = r.p[0] + 2 * r.e_min;
    } else {
        r.m_rows = 4;
        r.p[0] = r.p[2] = m;
        r.p[1] = std::fmax(p_first, p_last);
        r.length = r.p[1] + 2 * (r.e_min + m);
    }
    return r;
}

// The element in bending as an equivalent T-stub (component 5): a plate
// welded (or rolled) to its stem only, free at both ends, so that the end
// rows take their end distance e1 and no row is stiffened by a flange. Returns N_Rd (0 on a failure) and the
// effective length per row for the web in tension.
double Tension_Element_Bending(Side_State &c, double *l_eff)
{
    Hinge_Geom_Rec &g = *c.g;
    Hinge_Side_Rec &s = *c.s;
    const Xsect_Rec &a = s.angle_section;
    const bool ep = Is_End_Plate(c), hollow = Hinge_Side_Is_Hollow_NT(&s) != 0;
    *l_eff = 0.0;
    if (c.P)
        Hinge_Print_Check_Heading(
            c.out, "%s",
            (std::string(Element_Name(c)) + " mit Biegung" + (c.detail != 1 ? " (Gk 5)" : "")).c_str());
    const Tstub_Rows rows = Model_Rows(c);
    Comp5_Rec r;
    Comp5_Init(&r);
    r.normed = 0;
    r.gamma_M0 = g.gamma.gamma_M0;
    r.gamma_M2 = Gamma_Tension(c);
    Bolt_Copy(&s.ht_bolt, &r.bolt);
    r.end_plate.t = Hinge_Get_Element_Thickness_HT(g.conn_type, &s);
    r.end_plate.b = ep ? s.end_plate.b : 2 * Hinge_Get_Element_Half_Width(g.conn_type, &s);
    r.end_plate.l = rows.length;
    Matl_Copy(&Element_Material(c), &r.end_plate.material);
    // The root radius of a rolled angle enters m as 0.8 r = 0.8 sqrt2 a.
    r.a_w = ep ? s.weld_a : (a.rolled ? a.r * 0.7071067811865475 : 0.0);
    r.welds_ignored = ep ? 0 : 1;
    r.t_wb = ep ? s.nt_section.t_w : (hollow ? a.t_w : 2 * a.t_w + s.nt_section.t_w);
    r.param_source = 0;
    r.t_fb = 0.01;
    r.h_pu = -0.5 * r.t_fb;
    r.h_b = rows.length + r.t_fb;
    r.plate_ends_free = 1;
    r.top_edge_free = 1;
    Matl_Copy(&s.nt_section.matl, &r.beam_matl);
    r.t_fc = Main_Part_Thickness(c);
    r.bolts_per_row = 2;
    r.row_count = r.group_row_count = rows.m_rows;
    for (int i = 0; i < rows.m_rows; ++i) r.row_bolts[i] = 2;
    for (int i = 0; i + 1 < rows.m_rows; ++i) r.p[i] = rows.p[i];
    r.e1 = rows.e_min;
    r.e2 = s.ht_edge_x + (s.ht_cols == 4 ? s.ht_pitch_x : 0.0);
    r.alt_method = ep ? g.method : 1;
    r.tstub_opt_a = c.eccs ? 1 : 0;
    if (Comp5_Check(&r, c.listing ? c.out : nullptr, c.listing, 0)) {
        Data_Check_Error(c);
        c.n_unset = true;
        return 0.0;
    }
    if (Comp5_Calc(&r, c.P ? c.out : nullptr, c.detail)) {
        c.failed = true;
        return 0.0;
    }
    // Per row: the weakest row alone, and the group's share.
    double F = INF_RD, L = INF_RD;
    for (int i = 0; i < rows.m_rows; ++i) {
        F = std::fmin(F, r.F_row[i]);
        L = std::fmin(L, r.l_eff_row[i]);
    }
    if (r.gov_rows > 0) {
        F = std::fmin(F, r.F_gov / r.gov_rows);
        if (r.l_eff_gov > 0.001) L = std::fmin(L, r.l_eff_gov / r.gov_rows);
    }
    if (!(F > 0.001) || F >= INF_RD) {
        c.failed = true;
        return 0.0;
    }
    *l_eff = L < INF_RD ? L : 0.0;
    // F_t,ep,Rd,1 stands for m_rows/2 rows of the model.
    return s.ht_rows * F;
}

void Print_Element_Bending_Total(const Side_State &c, int k, double v, int m_rows)
{
    if (!c.P) return;
    const int n_z = c.s->ht_rows;
    Doc_Printf(c.out, "%sNormalkrafttragfähigkeit gesamt:  N╬\\Rd,%d╬r = 2%s", P0(), k, doc_multiply_sign);
    if (n_z != m_rows) Doc_Printf(c.out, "%d/%d%s", n_z, m_rows, doc_multiply_sign);
    Doc_Printf(c.out, "F╬\\t,ep,Rd,1╬r = %.1lf kN\n", Unit_N_To_kN(v));
}

// The column flange in bending (component 4), two bolts a row, every row
// alone and the groups from the first row on: N_Rd = the sum of the rows
// less the largest excess of a group over its own resistance.
void Tension_Column_Flange(Side_State &c)
{
    Hinge_Geom_Rec &g = *c.g;
    Hinge_Side_Rec &s = *c.s;
    const Xsect_Rec &ht = g.ht_section;
    const bool right = c.side == HINGE_RIGHT;
    Heading0(c, "Stützenflansch (HT) mit Biegung%s", c.detail != 1 ? " (Gk 4)" : "");
    Comp4_Rec r;
    Comp4_Init(&r);
    r.normed = 0;
    r.gamma_M0 = g.gamma.gamma_M0;
    r.gamma_M2 = Gamma_Tension(c);
    r.bolted = 1;
    r.from_profile = 0;
    r.t_wc = ht.t_w;
    r.column_flange.t = right ? ht.t_fu : ht.t_fo;
    r.column_flange.b = right ? ht.b_fu : ht.b_fo;
    Matl_Copy(&ht.matl, &r.column_flange.material);
    const int thru = right ? ht.thru_welded_u : ht.thru_welded_o;
    const double a_w = right ? ht.a_u : ht.a_o;
    r.s_c = ht.rolled ? ht.r : (thru ? 0.0 : a_w * 1.4142135623730951);
    const bool ep = Is_End_Plate(c);
    r.b_ep = ep ? s.end_plate.b : 2 * Hinge_Get_Element_Half_Width(g.conn_type, &s);
    r.t_ep = Hinge_Get_Element_Thickness_HT(g.conn_type, &s);
    Bolt_Copy(&s.ht_bolt, &r.bolt);
    const int n_z = std::clamp(s.ht_rows, 1, static_cast<int>(COMP4_MAX_ROWS));
    r.row_count = r.group_row_count = n_z;
    for (int i = 0; i < n_z; ++i) r.row_bolts[i] = 2;
    for (int i = 0; i + 1 < n_z && i < HINGE_SPACINGS; ++i) r.p[i] = s.ht_pitch_z[i];
    r.bolts_per_row = 2;
    r.e_2s = (r.column_flange.b - r.b_ep) / 2 + s.ht_edge_x;
    if (s.ht_cols == 4) {
        r.e_2s += s.ht_pitch_x;
        if (c.P)
            Doc_Printf(c.out,
                       "%s4 Schrauben je Reihe: Es werden nur 2 Innenschrauben je Reihe berücksichtigt.\n",
                       P0());
    }
    r.alt_method = ep ? g.method : 1;
    r.auto_groups = 1;
    r.group_mode = 2;
    r.tstub_opt_a = c.eccs ? 1 : 0;
    if (Comp4_Check(&r, c.listing ? c.out : nullptr, c.listing, 0)) {
        Data_Check_Error(c);
        c.n_unset = true;
        return;
    }
    double v = 0.0;
    if (Comp4_Calc(&r, c.P ? c.out : nullptr, c.detail)) {
        c.failed = true;
    } else {
        double sum = 0.0, excess = 0.0;
        for (int i = 0; i < n_z; ++i) sum += r.F_row[i];
        for (int k = 0; k < COMP4_MAX_ROWS; ++k) {
            if (r.group_first[k] < 0 || !(r.F_group[k] > 0.001)) continue;
            double gs = 0.0;
            for (int i = r.group_first[k]; i <= r.group_last[k] && i < n_z; ++i) gs += r.F_row[i];
            excess = std::fmax(excess, gs - r.F_group[k]);
        }
        v = sum - excess;
        if (!(v > 0.001)) c.failed = true;
    }
    const int k = Add_N(c, v);
    if (!c.P) return;
    if (c.detail == 1) {
        Print_N_Total(c, "Normalkrafttragfähigkeit gesamt", k, nullptr, v);
    } else {
        Doc_Add_Space(0.3);
        Doc_Printf(c.out, "╬HTragfähigkeit eines Stützenflanschs mit Biegung (gesamt)\n");
        Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
        Doc_Printf(c.out, "%sN╬\\Rd,%d╬r = %.1lf kN\n", P0(), k, Unit_N_To_kN(v));
        Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
    }
}

// The secondary beam's web behind an end plate (component 8) on the
// T-stub's effective length per row: N_Rd = n_z F_t,wb,Rd. False when the
// check fails: the side ends there.
bool Tension_Beam_Web(Side_State &c, double l_eff)
{
    Hinge_Geom_Rec &g = *c.g;
    Hinge_Side_Rec &s = *c.s;
    Heading0(c, "Trägersteg (NT) mit Zug");
    Comp8_Rec r;
    Comp8_Init(&r);
    r.normed = 0;
    r.gamma_M0 = g.gamma.gamma_M0;
    r.gamma_M2 = Gamma_Tension(c);
    r.web_thickness = s.nt_section.t_w;
    Matl_Copy(&s.nt_section.matl, &r.material);
    r.eff_width_tension = l_eff;
    r.ultimate = c.eccs ? 1 : 0;
    r.ignore_welds = 1;
    if (Comp8_Check(&r, c.listing ? c.out : nullptr, c.listing, 0)) {
        Data_Check_Error(c);
        c.n_unset = true;
        return false;
    }
    double v = 0.0;
    if (Comp8_Calc(&r, c.P ? c.out : nullptr, c.detail))
        c.failed = true;
    else
        v = s.ht_rows * r.F_t_wb_Rd;
    char f[64];
    std::snprintf(f, sizeof f, "%d%sF╬\\t,wb,Rd╬r = ", s.ht_rows, doc_multiply_sign);
    Print_N_Total(c, "Normalkrafttragfähigkeit gesamt", Add_N(c, v), f, v);
    return true;
}

// The tension checks; false when the side ends at once (the web in tension
// could not be checked).
bool Normal_Tension(Side_State &c)
{
    Hinge_Geom_Rec &g = *c.g;
    Open_Section(c, "Normalkrafttragfähigkeit", c.eccs);
    if (c.eccs || c.e) Tension_Bolts(c);
    double l_eff = 0.0;
    const int m_rows = Model_Rows(c).m_rows;
    const double v = Tension_Element_Bending(c, &l_eff);
    if (v > 0.001) Print_Element_Bending_Total(c, Add_N(c, v), v, m_rows);
    const bool bending_ok = v > 0.001;
    if (g.support == HINGE_SUPPORT_FLANGE) Tension_Column_Flange(c);
    if (Is_End_Plate(c) && (bending_ok || g.support != HINGE_SUPPORT_FLANGE)) {
        if (!Tension_Beam_Web(c, l_eff)) return false;
    }
    return true;
}

// The thickness mode: the required thickness of the main member's part from
// its bearing under the angles or the T, erf t = min V_Rd·t / V_Rd,HT, at
// least 3 mm.
void Required_Main_Thickness(Side_State &c)
{
    Hinge_Geom_Rec &g = *c.g;
    Hinge_Side_Rec &s = *c.s;
    const Angle_Geom a = Angle_Setup(c);
    const double V = std::fabs(c.e->vz_ed[c.side]);
    const double V_leg = a.angles ? c.e->vz_ed[c.side] / 2 : c.e->vz_ed[c.side];
    bool torsion = false;
    const double h_D = Contact_Height(c, a, V_leg, &torsion);
    Heading0(c, "%s (HT) mit Lochleibung",
             g.support == 0                      ? "Trägersteg"
             : g.support == HINGE_SUPPORT_FLANGE ? "Stützenflansch"
                                                 : "Blech");
    const double U = Angle_Bearing(c, a, V_leg, h_D, true);
    const double V_ht = U > 0 ? V / U : 0.0;
    const double t = Main_Part_Thickness(c);
    const double min_v = c.e->case_min_v_rd[c.side];
    const double erf_t = V_ht > 0.001 ? min_v * t / V_ht : 0.0;
    s.req_plate_t = erf_t < 3.0 ? 3.0 : erf_t;
    if (!c.P) return;
    Doc_Printf(c.out, "%sLochleibungstragfähigkeit:  V╬\\Rd╬r", P0());
    if (c.detail != 1) Doc_Printf(c.out, " = V╬\\%d,Ed╬r / max U╬\\i╬r", c.num);
    Doc_Printf(c.out, " = %.1lf kN\n", Unit_N_To_kN(V_ht));
    Doc_Printf(c.out, "%serf t╬\\%s╬r = min V╬\\Rd╬r %s t / V╬\\Rd╬r = %.2lf mm", P0(), "u",
               doc_multiply_sign, erf_t);
    if (erf_t > 0.001 && erf_t < 3.0) Doc_Printf(c.out, "  < 3.0 mm  ê  erf t╬\\%s╬r = %.1lf mm", "u", 3.0);
    if (c.detail != 1) Doc_Printf(c.out, ",  min V╬\\Rd╬r = %.1lf kN", Unit_N_To_kN(min_v));
    Doc_Printf(c.out, "\n");
    Doc_Add_Space(0.3);
}

// The smallest of the resistances above 0.001 into *min (0 when none) with
// its line "<kind>tragfähigkeit: min X_Rd,p = X_Rd,k"; false when one of
// them is not a number.
bool Take_Smallest(const Side_State &c, const std::vector<double> &v, const char *kind, const char *sym,
                   double *min)
{
    double m = INF_RD;
    int gi = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (std::isnan(v[i])) return false;
        if (v[i] > 0.001 && v[i] < m) m = v[i], gi = static_cast<int>(i) + 1;
    }
    *min = gi ? m : 0.0;
    if (c.P && gi) {
        Doc_Add_Space(0.3);
        Doc_Printf(c.out, "%s╬H%stragfähigkeit: min %s╬\\Rd,%s╬r = %s╬\\Rd,%d╬r╬H = %.1lf kN\n", P0(), kind,
                   sym, "p", sym, gi, Unit_N_To_kN(m));
    }
    return true;
}

Side_State Side_Setup(Hinge_Geom_Rec *geom, Hinge_Result_Tab *entry, int side, FILE *out, int detail,
                      int intermediate)
{
    Side_State c{};
    c.g = geom, c.s = &geom->side[side], c.e = entry, c.side = side, c.num = side == HINGE_RIGHT ? 1 : 2;
    c.out = out, c.detail = detail;
    c.P = out && detail > 0;
    c.listing = c.P && intermediate;
    c.eccs = geom->method == 1;
    return c;
}

} // namespace

void Hinge_Calc_Required_Main_Thickness(Hinge_Geom_Rec *geom, Hinge_Result_Tab *entry, int side, FILE *out,
                                        int detail, int intermediate)
{
    if (!geom || side < 0 || side > 1) return;
    Hinge_Side_Rec &s = geom->side[side];
    if (!s.present || !geom->embedded_a) return;
    s.min_v_rd = s.min_n_rd = 0.0;
    if (geom->conn_type == HINGE_TYPE_FIN_PLATE && !Hinge_Side_Is_Hollow_NT(&s)) return;
    if (!entry) return;
    Side_State c = Side_Setup(geom, entry, side, out, detail, intermediate);
    Required_Main_Thickness(c);
}

int Hinge_Calc_Side_Resistance(Hinge_Geom_Rec *geom, Hinge_Result_Tab *entry, int skip_normal, int side,
                               FILE *out, int detail, int intermediate, int thickness_mode)
{
    if (!geom || side < 0 || side > 1) return 0;
    Hinge_Side_Rec &s = geom->side[side];
    if (!s.present) return 0;
    if (thickness_mode && !geom->embedded_a) return 0;
    const bool end_plate = geom->conn_type == HINGE_TYPE_END_PLATE;
    // An end plate has no bearing check of its own in the thickness mode: it
    // runs the normal checks.
    if (thickness_mode && !end_plate) {
        Hinge_Calc_Required_Main_Thickness(geom, entry, side, out, detail, intermediate);
        return 0;
    }
    s.min_v_rd = s.min_n_rd = 0.0;
    const bool hollow = Hinge_Side_Is_Hollow_NT(&s) != 0;
    if (geom->conn_type == HINGE_TYPE_FIN_PLATE && !hollow) return 0;

    Side_State c = Side_Setup(geom, entry, side, out, detail, intermediate);
    const int level = report_heading_level;

    const double Vz = entry ? entry->vz_ed[side] : 0.0, Vy = entry ? entry->vy_ed[side] : 0.0;
    const double N = entry ? entry->n_ed[side] : 0.0;
    const bool shear = entry ? !(!c.eccs && std::fabs(Vz) < 0.01 && std::fabs(Vy) < 0.01) : c.eccs;
    if (!entry && !c.eccs && skip_normal) return 0;
    if (!end_plate) Open_Section(c, hollow ? "T-Flansch am Hauptträger" : "Winkelschenkel am Hauptträger");
    const int element_level = report_heading_level;
    if (shear && end_plate) End_Plate_Shear(c);
    // An eccentric moment the bolts cannot carry ends the ECCS side.
    if (shear && !end_plate && !Angle_Shear(c)) {
        report_heading_level = level;
        return 1;
    }
    report_heading_level = element_level;

    // The normal force: compression by component 9; tension by the bolts
    // (component 10), the element in bending (component 5), a column flange
    // (component 4) and the beam's web behind an end plate (component 8).
    const bool tension = (entry && N > 0.01) || (!entry && !skip_normal);
    const bool compression = entry && N < -0.01;
    if (!skip_normal && compression) Normal_Compression(c);
    if (!skip_normal && tension && !Normal_Tension(c)) {
        report_heading_level = level;
        return 1;
    }
    report_heading_level = level;

    if (c.failed) return 1;
    // No resistance at all is no resistance: the check against it fails.
    if (shear && !Take_Smallest(c, c.V, "Querkraft", "V", &s.min_v_rd)) return 1;
    if (!c.N.empty() && !c.n_unset && !Take_Smallest(c, c.N, compression ? "Druck" : "Zug", "N", &s.min_n_rd))
        return 1;
    return 0;
}
