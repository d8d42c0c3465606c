// Section values of the thin-walled model: the driver and the plain way on the
// plate centre lines; the plate chains that end both ways.
#include "quorextr/thinwalled/dwqbvals.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <new>
#include <vector>

#include "quorextr/thinwalled/dwqbflow.h"
#include "quorextr/thinwalled/dwqbtopo.h"
#include "quorextr/thinwalled/dwqbuser.h"

// Computes area, bending, plastic, shear, torsion and warping values of a section made of straight
// plates between nodes. DWQB_Compute_Section_Values starts a run: the model is checked, then
// connectivity, cells, area, second moments, shear flows, warping and warping shear flows follow
// in that order, each using what the earlier ones stored. Results go to dwqb_section_values, while
// dwqb_engine keeps the options, the given values and the centre-line values the steps work with.
// Nodes and lines also serve as scratch memory: rel_y, rel_z, walk and work_count change their
// meaning from step to step.
DWQB_Section_Values_Rec dwqb_section_values;
DWQB_Engine_State_Rec dwqb_engine;

int prof_library_ready = 0;
int prof_library_engine_switch = 0;

void DWQB_Set_Library_Ready(void) { prof_library_ready = 1; }

void DWQB_Set_Exact_Strip_Switch(void) { prof_library_engine_switch = 1; }

static constexpr double PI = 3.14159265358979323846;

void DWQB_Clear_Section_Values(void)
{
    // The options and the saved input values in dwqb_engine stay; of the engine state just the
    // cell count goes back to 0, together with its copy in the compact table.
    dwqb_section_values = DWQB_Section_Values_Rec{};
    dwqb_engine.cell_count = 0;
    dwqb_compact_table.cell_count = 0;
}

int DWQB_Topology_Switch_Allowed(void)
{
    // A ready library turns the topology way on whatever the option bit says; otherwise the bit in
    // the compact table decides.
    return prof_library_ready == 1 || (dwqb_compact_table.options & DWQB_OPT_TOPOLOGY) != 0;
}

static double Simpson(const double f[DWQB_SAMPLES], double L)
{
    // Simpson's rule on 11 equally spaced samples, so DWQB_SAMPLES has to be 11. The weights 1, 4,
    // 2, …, 4, 1 add up to 30, hence L/30: a constant 1 gives exactly L. It is exact up to cubic
    // functions; the squared flows of DWQB_Shear_Flow_Results are of higher degree and therefore
    // approximated.
    double s = f[0] + f[10];
    for (int k = 1; k < 10; ++k) s += (k % 2 ? 4 : 2) * f[k];
    return L / 30 * s;
}

// ---------------------------------------------------------------------------
// Area, centroid, extent

void DWQB_Calc_Area_Centroid(void)
{
    DWQB_Section_Values_Rec &v = dwqb_section_values;
    DWQB_Engine_State_Rec &e = dwqb_engine;
    double A = 0, Sy = 0, Sz = 0, t_max = 0;
    double y0 = 0, y1 = 0, z0 = 0, z1 = 0;
    bool first = true;
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        const double dy = l->b->y - l->a->y, dz = l->b->z - l->a->z;
        // Length and area are stored on the line here, and all later steps read them instead of
        // the coordinates.
        l->length = std::sqrt(dy * dy + dz * dz);
        l->area = l->t_m * l->length;
        A += l->area;
        Sy += l->area * (l->a->y + l->b->y) / 2;
        Sz += l->area * (l->a->z + l->b->z) / 2;
        if (first || l->t_m > t_max) t_max = l->t_m;
        // Half the thickness lies along the plate's normal, so its share in y grows with the slope
        // in z and the other way round. A plate parallel to z with t_m = 10 widens the extent by 5
        // in y and by 0 in z.
        const double wy = std::fabs(l->t_m / 2 * dz / l->length);
        const double wz = std::fabs(l->t_m / 2 * dy / l->length);
        for (const DWQB_Node_Rec *n : {l->a, l->b}) {
            if (first) {
                y0 = n->y - wy;
                y1 = n->y + wy;
                z0 = n->z - wz;
                z1 = n->z + wz;
                first = false;
            }
            y0 = std::fmin(y0, n->y - wy);
            y1 = std::fmax(y1, n->y + wy);
            z0 = std::fmin(z0, n->z - wz);
            z1 = std::fmax(z1, n->z + wz);
        }
    }
    // A section without area gets its centroid at the origin instead of a division by 0.
    double y_s = A != 0 ? Sy / A : 0, z_s = A != 0 ? Sz / A : 0;
    if (!(e.options & DWQB_OPT_GIVEN_BASIC)) {
        // Rounding residue of a symmetric section is set to exactly 0, in the centroid and the
        // static moment together so that the two still agree.
        if (std::fabs(y_s) < 1e-10) y_s = Sy = 0;
        if (std::fabs(z_s) < 1e-10) z_s = Sz = 0;
        v.A = A;
        v.S_y0 = Sy;
        v.S_z0 = Sz;
        v.y_s = y_s;
        v.z_s = z_s;
    } else {
        // With given basic values A, y_s and z_s are input and stay untouched; the static moments
        // are derived from them. The centre-line values still go to dwqb_engine below, as the
        // flows are computed from the plates themselves.
        v.S_y0 = v.y_s * v.A;
        v.S_z0 = v.z_s * v.A;
    }
    // the plain way works on the centre-line area and centroid
    e.A = A;
    e.y_s = y_s;
    e.z_s = z_s;
    v.y_min = y0;
    v.y_max = y1;
    v.z_min = z0;
    v.z_max = z1;
    v.t_max = t_max;
}

// ---------------------------------------------------------------------------
// Second moments and principal axes

void DWQB_Strip_Second_Moments(double y_a, double y_b, double z_a, double z_b, double t, double *J_zz,
                               double *J_yy, double *J_yz)
{
    // Integrates over the rectangle of the plate by the polygon formula, edge by edge. The results
    // are 12 times the second moments, and DWQB_Calc_Second_Moments divides the sums by 12. A
    // plate along y with length 100, t = 10 and its centre line on z = 0 gives J_zz = 100·10³ =
    // 100000, that is 8333.3. Zero length gives zeros, and each output pointer may be null.
    double jzz = 0, jyy = 0, jyz = 0;
    const double dy = y_b - y_a, dz = z_b - z_a;
    const double L = std::sqrt(dy * dy + dz * dz);
    if (L > 0) {
        const double h = t / 2, ny = -dz / L * h, nz = dy / L * h;
        // The corners run round the rectangle in the sense that makes every c-sum positive for a
        // positive area; another order would flip the sign of the results or cross the edges.
        const double py[4] = {y_a + ny, y_a - ny, y_b - ny, y_b + ny};
        const double pz[4] = {z_a + nz, z_a - nz, z_b - nz, z_b + nz};
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            const double c = py[i] * pz[j] - py[j] * pz[i];
            jzz += c * (pz[i] * pz[i] + pz[i] * pz[j] + pz[j] * pz[j]);
            jyy += c * (py[i] * py[i] + py[i] * py[j] + py[j] * py[j]);
            jyz += c * (2 * py[i] * pz[i] + 2 * py[j] * pz[j] + py[i] * pz[j] + py[j] * pz[i]) / 2;
        }
    }
    if (J_zz) *J_zz = jzz;
    if (J_yy) *J_yy = jyy;
    if (J_yz) *J_yz = jyz;
}

void DWQB_Calc_Second_Moments(void)
{
    DWQB_Section_Values_Rec &v = dwqb_section_values;
    DWQB_Engine_State_Rec &e = dwqb_engine;
    // With given basic values the principal moments and alpha are input, and the moments about y
    // and z are turned back out of them. The exact-strip sums are then not needed.
    const bool given = (e.options & DWQB_OPT_GIVEN_BASIC) != 0;
    const bool strip = e.exact_strip && !given;
    const double ys = given ? v.y_s : e.y_s, zs = given ? v.z_s : e.z_s;
    // thin-line sums (m[0..2]) and exact-strip sums (J[0..2]) of the second
    // moments about the origin (k = 0) and about the centroid (k = 1)
    double m[2][3] = {{0, 0, 0}, {0, 0, 0}}, J[2][3] = {{0, 0, 0}, {0, 0, 0}};
    for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        const double Ai = l->area;
        for (int k = 0; k < 2; ++k) {
            const double ya = l->a->y - k * ys, yb = l->b->y - k * ys;
            const double za = l->a->z - k * zs, zb = l->b->z - k * zs;
            // Exact integral of the squared ordinate along the centre line, without the plate's
            // own thickness term. For za = -50 and zb = 50 it is A·(2500 - 2500 + 2500)/3 =
            // 833.3·A, the same as A·100²/12.
            m[k][0] += Ai * (za * za + za * zb + zb * zb) / 3;
            m[k][1] += Ai * (ya * ya + ya * yb + yb * yb) / 3;
            m[k][2] += Ai * (2 * ya * za + 2 * yb * zb + ya * zb + yb * za) / 6;
            if (strip) {
                double a, b, c;
                DWQB_Strip_Second_Moments(ya, yb, za, zb, l->t_m, &a, &b, &c);
                J[k][0] += a;
                J[k][1] += b;
                J[k][2] += c;
            }
        }
    }
    const double Iy0 = m[0][0], Iz0 = m[0][1], Iyz0 = m[0][2];
    const double Iy = m[1][0], Iz = m[1][1], Iyz = m[1][2];
    // The centre-line moments are kept apart from the reported ones, because the shear flows have
    // to balance with the thin-line static moments even when exact strips are reported.
    e.I_y = Iy;
    e.I_z = Iz;
    e.I_yz = Iyz;

    double alpha, Ixi, Ieta;
    if (!given) {
        if (strip) {
            v.I_y0 = J[0][0] / 12;
            v.I_z0 = J[0][1] / 12;
            v.I_yz0 = J[0][2] / 12;
            v.I_y = J[1][0] / 12;
            v.I_z = J[1][1] / 12;
            v.I_yz = J[1][2] / 12;
        } else {
            v.I_y0 = Iy0;
            v.I_z0 = Iz0;
            v.I_yz0 = Iyz0;
            v.I_y = Iy;
            v.I_z = Iz;
            v.I_yz = Iyz;
        }
        const double a = v.I_y, b = v.I_z, c = v.I_yz;
        // A product moment that is negligible against the other two counts as 0. The axes then
        // stay parallel to y and z, and I_xi takes I_y even when it is the smaller one.
        if (std::fabs(c) <= 1e-6 * (std::fabs(a) + std::fabs(b))) {
            alpha = 0;
            Ixi = a;
            Ieta = b;
        } else {
            // a0 is the direction of the larger moment. The reported angle is held within ±45° so
            // that ξ stays the axis nearest to y; beyond that the axes are turned by 90° and the
            // moments swap. I_y = 1, I_z = 3, I_yz = 0.5 gives a0 = -1.339, hence alpha = 0.232,
            // I_xi = 0.882 and I_eta = 3.118.
            const double a0 = std::atan2(-2 * c, a - b) / 2;
            const double R = std::sqrt((a - b) * (a - b) + 4 * c * c);
            const double Imax = (a + b + R) / 2, Imin = (a + b - R) / 2;
            if (a0 > PI / 4) {
                alpha = a0 - PI / 2;
                Ixi = Imin;
                Ieta = Imax;
            } else if (a0 < -PI / 4) {
                alpha = a0 + PI / 2;
                Ixi = Imin;
                Ieta = Imax;
            } else {
                alpha = a0;
                Ixi = Imax;
                Ieta = Imin;
            }
        }
        v.alpha = alpha;
        v.I_xi = Ixi;
        v.I_eta = Ieta;
    } else {
        alpha = v.alpha;
        Ixi = v.I_xi;
        Ieta = v.I_eta;
        // Without rotation and offset the values are copied, which keeps the given numbers free of
        // rounding.
        if (alpha == 0 && v.y_s == 0 && v.z_s == 0) {
            v.I_y = v.I_y0 = Ixi;
            v.I_z = v.I_z0 = Ieta;
            v.I_yz = v.I_yz0 = 0;
        } else {
            const double c = std::cos(alpha), s = std::sin(alpha);
            // Turns the principal moments back by alpha, then moves them from the centroid to the
            // origin by the parallel-axis terms A·z_s², A·y_s² and A·y_s·z_s.
            v.I_y = Ixi * c * c + Ieta * s * s;
            v.I_z = Ixi * s * s + Ieta * c * c;
            v.I_yz = c * s * (Ieta - Ixi);
            v.I_y0 = v.I_y + v.A * v.z_s * v.z_s;
            v.I_z0 = v.I_z + v.A * v.y_s * v.y_s;
            v.I_yz0 = v.I_yz + v.A * v.y_s * v.z_s;
        }
    }
    v.I_p = Ixi + Ieta;

    // principal coordinates of the nodes and their extremes
    const double c = std::cos(alpha), s = std::sin(alpha);
    double xi0 = 0, xi1 = 0, eta0 = 0, eta1 = 0;
    bool first = true;
    auto extend = [&](double xi, double eta) {
        if (first) {
            xi0 = xi1 = xi;
            eta0 = eta1 = eta;
            first = false;
            return;
        }
        xi0 = std::fmin(xi0, xi);
        xi1 = std::fmax(xi1, xi);
        eta0 = std::fmin(eta0, eta);
        eta1 = std::fmax(eta1, eta);
    };
    for (DWQB_Node_Rec *n = dwqb_model.first_node; n; n = n->next) {
        const double dy = n->y - ys, dz = n->z - zs;
        // From here the nodes hold principal coordinates, which the extremes and the factors r_eta
        // and r_xi below rely on. DWQB_Calc_Shear_Flows overwrites them with coordinates parallel
        // to y and z.
        n->rel_y = c * dy + s * dz;
        n->rel_z = c * dz - s * dy;
        extend(n->rel_y, n->rel_z);
    }
    // With exact strips the outermost fibre is a plate corner, so both corners at each end join
    // the extremes. Otherwise the nodes on the centre lines decide.
    if (e.exact_strip) {
        for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
            const double dxi = l->b->rel_y - l->a->rel_y, deta = l->b->rel_z - l->a->rel_z;
            const double L = std::sqrt(dxi * dxi + deta * deta);
            if (L <= 0) continue;
            const double h = l->t_m / 2, nx = -deta / L * h, ne = dxi / L * h;
            for (const DWQB_Node_Rec *n : {l->a, l->b}) {
                extend(n->rel_y + nx, n->rel_z + ne);
                extend(n->rel_y - nx, n->rel_z - ne);
            }
        }
    }
    if (!given) {
        // The moduli keep the sign of their ordinate, so the one for the negative side is
        // negative. An ordinate within 0.001 of the axis gives 0 instead of a huge quotient. Given
        // basic values leave the moduli as they were.
        v.W_xi_max = std::fabs(eta1) <= 0.001 ? 0 : Ixi / eta1;
        v.W_xi_min = std::fabs(eta0) <= 0.001 ? 0 : Ixi / eta0;
        v.W_eta_max = std::fabs(xi1) <= 0.001 ? 0 : Ieta / xi1;
        v.W_eta_min = std::fabs(xi0) <= 0.001 ? 0 : Ieta / xi0;
    }
    // The negated comparisons catch NaN as well. The status is set without leaving, because the
    // remaining values are still computed and _Init_Result_Buffer lets this status pass its first
    // check.
    if (!(std::fabs(Ixi) >= 0.0001) || !(std::fabs(Ieta) >= 0.0001))
        dwqb_model_status = DWQB_STATUS_PRINCIPAL;

    double r_eta = 0, r_xi = 0;
    for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        const double xa = l->a->rel_y, xb = l->b->rel_y, ea = l->a->rel_z, eb = l->b->rel_z;
        // The closed form of 12·∫η(ξ² + η²)dA for coordinates that run linearly along the plate;
        // the division by 12·I_xi follows after the loop. r_xi is the same with the axes
        // exchanged.
        r_eta += l->area * (2 * (ea * xa * xa + eb * xb * xb) + (xa + xb) * (xa + xb) * (ea + eb) +
                            3 * (ea * ea + eb * eb) * (ea + eb));
        r_xi += l->area * (2 * (xa * ea * ea + xb * eb * eb) + (ea + eb) * (ea + eb) * (xa + xb) +
                           3 * (xa * xa + xb * xb) * (xa + xb));
    }
    v.r_eta = std::fabs(Ixi) <= 0.001 ? 0 : r_eta / (12 * Ixi);
    v.r_xi = std::fabs(Ieta) <= 0.001 ? 0 : r_xi / (12 * Ieta);
}

int DWQB_Regularise_Inertia(double *I_y, double *I_z, double *I_yz, double *k)
{
    // Keeps a nearly singular inertia tensor invertible. It returns 1 when the tensor is left
    // alone and 0 when the smaller principal moment was lifted to a millionth of the larger, with
    // its sign kept. k, which may be null, receives the reciprocal of the determinant. I_y = 0 and
    // I_z = 1000 become 0.001 and 1000, so k = 1.
    const double a = *I_y, b = *I_z, c = *I_yz;
    const double R = std::sqrt((a - b) * (a - b) + 4 * c * c);
    double l1 = (a + b + R) / 2, l2 = (a + b - R) / 2;
    // A determinant that is not positive is handed on as it is. Two principal moments of 0 pass
    // the test below and give k = 0, so the flows built with k vanish instead of dividing by 0.
    auto factor = [](double p) { return p > 0 ? 1 / p : p; };
    if (std::fabs(l1) >= 1e-6 * std::fabs(l2) && std::fabs(l2) >= 1e-6 * std::fabs(l1)) {
        if (k) *k = factor(l1 * l2);
        return 1;
    }
    if (std::fabs(l1) < std::fabs(l2))
        l1 = (l1 < 0 ? -1e-6 : 1e-6) * std::fabs(l2);
    else
        l2 = (l2 < 0 ? -1e-6 : 1e-6) * std::fabs(l1);
    if (k) *k = factor(l1 * l2);
    // The tensor is rebuilt from the changed principal moments in its old directions, so a slender
    // plate at any angle keeps its axes.
    const double phi = std::atan2(-2 * c, a - b) / 2;
    const double sp = std::sin(phi), cp = std::cos(phi);
    *I_y = l2 * sp * sp + l1 * cp * cp;
    *I_z = l1 * sp * sp + l2 * cp * cp;
    *I_yz = cp * sp * (l2 - l1);
    return 0;
}

// ---------------------------------------------------------------------------
// Plastic axes

// Area below and above the axis u = c, u being y (dir 0) or z (dir 1).
static void Areas_At(int dir, double c, double *below, double *above)
{
    double lo = 0, hi = 0;
    for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        const double ua = dir ? l->a->z : l->a->y, ub = dir ? l->b->z : l->b->y;
        const double h = l->t_m / 2, L = l->length;
        // A plate whose two ends lie within half a thickness of the axis is split lengthwise.
        // Treated as a thin line, its whole area would jump from one side to the other as c moves,
        // and the search could not settle inside the plate. With h = 5, mean offset 2 and L = 100,
        // 300 falls below and 700 above.
        if (h > std::fabs(ua - c) && h > std::fabs(ub - c)) {
            const double d = (ua + ub) / 2 - c;
            lo += (h - d) * L;
            hi += (h + d) * L;
            continue;
        }
        const double Ai = l->t_m * L;
        if (ua >= c && ub >= c) {
            hi += Ai;
        } else if (ua <= c && ub <= c) {
            lo += Ai;
        } else {
            // The axis passes strictly between the ends here, so uh - ul is positive. The area is
            // shared in proportion to the length on each side, without regard to the thickness.
            const double ul = std::fmin(ua, ub), uh = std::fmax(ua, ub);
            const double f = (c - ul) / (uh - ul);
            lo += f * Ai;
            hi += (1 - f) * Ai;
        }
    }
    *below = lo;
    *above = hi;
}

static double Equal_Area_Axis(int dir, double start, double A, double u_min, double u_max)
{
    // f_lo and f_hi are the differences above minus below at the ends of the bracket. At the lower
    // end all of A lies above the axis and at the upper end below it, which gives the start values
    // A and -A.
    double c = start, lo = u_min, hi = u_max, f_lo = A, f_hi = -A;
    for (int it = 0;;) {
        double below, above;
        Areas_At(dir, c, &below, &above);
        const double D = above - below;
        if (std::fabs(D) < A * 1e-4) break;
        ++it;
        // The second way out covers sections where the difference never gets within 0.0001 of A;
        // the axis reached so far is then used.
        if (std::fabs(hi - lo) < 0.001 || it > 50) break;
        if (above <= below) {
            hi = c;
            f_hi = D;
        }
        if (below <= above) {
            lo = c;
            f_lo = D;
        }
        const double den = f_lo - f_hi;
        // The next trial is the mean of the bisection and the secant point, so it stays between 25
        // % and 75 % of the bracket and the bracket shrinks in each round. With lo = 0, hi = 100,
        // f_lo = 600 and f_hi = -200 the secant gives 75, the midpoint 50, and the trial is 62.5.
        c = lo + (hi - lo) * (0.25 + (den != 0 ? 0.5 * f_lo / den : 0.25));
    }
    return c;
}

// Sum over the parts of the lines on one side of u = c of |mid - c|·length·t.
static double Plastic_Modulus(int dir, double c)
{
    double W = 0;
    for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        const double ua = dir ? l->a->z : l->a->y, ub = dir ? l->b->z : l->b->y;
        // A plate lying on the axis has no lever arm. Its own thickness is not counted, as
        // everywhere in this thin-line sum.
        if (ua == ub && ua == c) continue;
        const double L = l->length;
        for (int side = 0; side < 2; ++side) {
            // side 0: the part below c, side 1: above
            double p = ua, q = ub;
            auto inside = [&](double u) { return side ? u > c : u < c; };
            if (!inside(p) && !inside(q)) continue;
            double len = L;
            if (!inside(p) || !inside(q)) {
                // The crossing plate is cut at c and each side keeps its share of the length. With
                // ends at -30 and 70 and c = 0, the lower part has 0.3·L with arm 15 and the upper
                // 0.7·L with arm 35, together 29·L·t_m. A division by 0 cannot occur, as one end
                // is inside and the other is not.
                const double f = std::fabs(c - (inside(p) ? p : q)) / std::fabs(q - p);
                len = L * f;
                if (inside(p))
                    q = c;
                else
                    p = c;
            }
            const double mid = (p + q) / 2;
            W += std::fabs(mid - c) * len * l->t_m;
        }
    }
    return W;
}

// Finds both equal-area axes independently, parallel to z and to y, starting from the centroid and
// bracketed by the outermost nodes. The axis at y_pl yields W_pl_z, because bending about z has
// its lever arms in y. A model without nodes leaves the old values in place.
void DWQB_Calc_Plastic_Axes(double A, double y_s, double z_s)
{
    DWQB_Section_Values_Rec &v = dwqb_section_values;
    const DWQB_Node_Rec *n = dwqb_model.first_node;
    if (!n) return;
    double y0 = n->y, y1 = n->y, z0 = n->z, z1 = n->z;
    for (; n; n = n->next) {
        y0 = std::fmin(y0, n->y);
        y1 = std::fmax(y1, n->y);
        z0 = std::fmin(z0, n->z);
        z1 = std::fmax(z1, n->z);
    }
    v.y_pl = Equal_Area_Axis(0, y_s, A, y0, y1);
    v.z_pl = Equal_Area_Axis(1, z_s, A, z0, z1);
    v.W_pl_z = Plastic_Modulus(0, v.y_pl);
    v.W_pl_y = Plastic_Modulus(1, v.z_pl);
}

// ---------------------------------------------------------------------------
// Connectivity, spanning tree and closed cells

namespace {
// The tables of the tree and the cells in one record, so that the start of
// the program registers one destructor for them, not five.
struct Cell_Work {
    // Parents and children are pointers into this vector, so it is sized before the tree is built
    // and must not grow while the tree is in use. It keeps the size of the largest model so far;
    // tree_used tells how many entries count.
    std::vector<DWQB_Tree_Node_Rec> tree;
    // closing line of every further parent of a tree entry
    std::vector<std::vector<DWQB_Line_Rec *>> tree_parent_line;
    // Each cell is one closed walk of edges. The edges are linked by pointers into their own
    // vector, so a finished list must not be extended.
    std::vector<std::vector<DWQB_Cell_Edge_Rec>> cells;
    // Stays valid after the cells are freed; DWQB_Calc_Shear_Flows fills it and DWQB_Calc_Warping
    // reads it.
    std::vector<double> psi;         // torsion solution of every cell
    std::vector<double> cell_matrix; // kept between computations
};
Cell_Work work;
int tree_used;
DWQB_Cell_Edge_Rec *cur_item;
} // namespace

// Starts a walk at the given edge. There is a single cursor for the whole engine, so two cell
// walks cannot be nested.
void DWQB_Set_Current_Cell(DWQB_Cell_Edge_Rec *edges, int /*mode*/) { cur_item = edges; }

// Hands out the line under the cursor and moves on; null ends the walk and leaves sign unset. The
// sign is 1 when the cell passes the line from its node a to b and -1 the other way, which turns
// flows stored from a to b into flows round the cell.
DWQB_Line_Rec *DWQB_Next_Cell_Line(int *sign)
{
    DWQB_Cell_Edge_Rec *it = cur_item;
    if (!it) return nullptr;
    cur_item = it->next;
    if (sign) *sign = it->line && it->from == it->line->a ? 1 : -1;
    return it->line;
}

// Spreads a mark from the first node along the lines until no marked node is left to expand, and
// returns 0 when a node stayed unmarked. The model needs at least one node. work_count is
// overwritten, so Reset_Walk has to restore it before any cut-open walk.
int DWQB_Calc_Connectivity(void)
{
    DWQB_Node_Rec *first = dwqb_model.first_node;
    for (DWQB_Node_Rec *n = first; n; n = n->next) n->work_count = 0; // 0 unmarked, 1 marked, 2 expanded
    first->work_count = 1;
    for (bool grew = true; grew;) {
        grew = false;
        for (DWQB_Node_Rec *n = first; n; n = n->next) {
            if (n->work_count != 1) continue;
            n->work_count = 2;
            grew = true;
            for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
                DWQB_Node_Rec *far = l->a == n ? l->b : (l->b == n ? l->a : nullptr);
                if (far && far->work_count == 0) far->work_count = 1;
            }
        }
    }
    for (const DWQB_Node_Rec *n = first; n; n = n->next)
        if (n->work_count == 0) return 0;
    return 1;
}

void DWQB_Free_Cells(void)
{
    work.cells.clear();
    // The cursor points into the lists just dropped.
    cur_item = nullptr;
}

static int Tree_Index_Of(const DWQB_Node_Rec *n)
{
    for (int i = 0; i < tree_used; ++i)
        if (work.tree[i].node == n) return i;
    return -1;
}

// Builds the spanning tree and the edge lists of the closed cells. 0 on
// success, DWQB_STATUS_TOO_COMPLEX when a node has more loops or branches than
// the tree holds or there are more cells than the torsion solution holds.
int DWQB_Find_Cells(void)
{
    DWQB_Engine_State_Rec &e = dwqb_engine;
    DWQB_Free_Cells();
    const int nn = DWQB_Node_Count();
    try {
        // The tables grow before the first pointer into them is taken, and they do not shrink.
        if ((int)work.tree.size() < nn) work.tree.resize((size_t)nn);
        if ((int)work.tree_parent_line.size() < nn) work.tree_parent_line.resize((size_t)nn);
    } catch (const std::bad_alloc &) {
        // Lack of memory is marked by the cell count -2 and not reported as a failure.
        e.cell_count = -2;
        return 0;
    }
    for (int i = 0; i < nn; ++i) {
        work.tree[i] = DWQB_Tree_Node_Rec{};
        work.tree_parent_line[i].clear();
    }
    tree_used = 1;
    work.tree[0].node = dwqb_model.first_node;
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) l->walk = 0;
    int n_cells = 0;
    // The bound grows inside the loop: nodes found are appended and expanded later, which gives a
    // breadth-first tree. The flag walk makes sure each line is taken once, either as a branch or
    // as the closing line of a cell.
    for (int i = 0; i < tree_used; ++i) {
        DWQB_Tree_Node_Rec *en = &work.tree[i];
        for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
            if (l->walk || (l->a != en->node && l->b != en->node)) continue;
            l->walk = 1;
            DWQB_Node_Rec *far = l->a == en->node ? l->b : l->a;
            const int f = Tree_Index_Of(far);
            if (f < 0) {
                if (tree_used >= nn || en->child_count >= DWQB_TREE_MAX_LINKS) return DWQB_STATUS_TOO_COMPLEX;
                DWQB_Tree_Node_Rec *ch = &work.tree[tree_used++];
                ch->node = far;
                ch->parents[0] = en;
                ch->parent_count = 1;
                ch->tree_line = l;
                work.tree_parent_line[ch - work.tree.data()].push_back(l);
                en->children[en->child_count++] = ch;
                continue;
            }
            // The far node is already in the tree, so this line closes a cell. In a connected
            // model that happens lines - nodes + 1 times: a box of four plates has three branches
            // and one closing line.
            DWQB_Tree_Node_Rec *fe = &work.tree[f];
            if (fe->parent_count >= DWQB_TREE_MAX_LINKS || n_cells >= DWQB_MAX_CELLS)
                return DWQB_STATUS_TOO_COMPLEX;
            // Parents after the first one mark the places where the cell is cut open.
            // Cut_Open_Walk counts them down and finds the matching line at the same index.
            fe->parents[fe->parent_count++] = en;
            work.tree_parent_line[f].push_back(l);
            ++n_cells;
            // closed walk: en -> fe by the closing line, fe up to the common
            // ancestor, then down to en
            std::vector<DWQB_Cell_Edge_Rec> edges;
            edges.push_back({en->node, fe->node, l, nullptr, nullptr});
            std::vector<DWQB_Tree_Node_Rec *> up_en;
            // parents[0] is the branch towards the root. The climb ends there, as all lines of the
            // root are taken in the first round and none can later make it a further child.
            for (DWQB_Tree_Node_Rec *p = en; p; p = p->parent_count ? p->parents[0] : nullptr)
                up_en.push_back(p);
            DWQB_Tree_Node_Rec *p = fe;
            auto in_up = [&](DWQB_Tree_Node_Rec *q) {
                for (size_t k = 0; k < up_en.size(); ++k)
                    if (up_en[k] == q) return (int)k;
                return -1;
            };
            while (p && in_up(p) < 0) {
                DWQB_Tree_Node_Rec *par = p->parents[0];
                edges.push_back({p->node, par->node, p->tree_line, nullptr, nullptr});
                p = par;
            }
            const int k_anc = p ? in_up(p) : (int)up_en.size();
            for (int k = k_anc - 1; k >= 0; --k)
                edges.push_back({up_en[k + 1]->node, up_en[k]->node, up_en[k]->tree_line, nullptr, nullptr});
            for (const DWQB_Cell_Edge_Rec &it : edges)
                if (!it.line) std::printf("Chaos: keine (Zell)-Linie gefunden!\n");
            work.cells.push_back(std::move(edges));
        }
    }
    // The links are set after all lists are complete, since appending an edge can move the ones
    // before it.
    for (std::vector<DWQB_Cell_Edge_Rec> &c : work.cells)
        for (size_t k = 0; k < c.size(); ++k) {
            c[k].prev = k ? &c[k - 1] : nullptr;
            c[k].next = k + 1 < c.size() ? &c[k + 1] : nullptr;
        }
    // Nodes the tree did not reach mean separate parts. The cell count -1 marks this, and no cells
    // are kept.
    if (tree_used < nn) {
        e.cell_count = -1;
        work.cells.clear();
    } else {
        e.cell_count = n_cells;
    }
    dwqb_compact_table.cell_count = e.cell_count;
    return 0;
}

static int Cell_Count_Used(void) { return (int)work.cells.size(); }

// Sign with which cell i walks line l (0 when l is not in the cell).
static int Cell_Sign(int i, const DWQB_Line_Rec *l)
{
    // A cell passes a line at most once, so the first match decides.
    for (const DWQB_Cell_Edge_Rec &it : work.cells[(size_t)i])
        if (it.line == l) return it.from == l->a ? 1 : -1;
    return 0;
}

void DWQB_Gauss_Solve(double *F, double *r1, double *r2, double *r3, int n, int kind)
{
    // Elimination without pivoting for up to three right-hand sides, in a matrix stored row by
    // row. The solutions replace the right-hand sides and the matrix is destroyed, so it has to be
    // filled again before each solve. kind is the number of right-hand sides used.
    double *r[3] = {r1, kind >= 2 ? r2 : nullptr, kind == 3 ? r3 : nullptr};
    for (int i = 0; i < n; ++i) {
        const double aii = F[i * n + i];
        // An unknown with a diagonal of 0 is left out of the elimination and gets the solution 0,
        // instead of a division by 0 that would spoil the others.
        if (aii == 0) continue;
        for (int j = i + 1; j < n; ++j) {
            if (F[j * n + j] == 0) continue;
            const double f = F[j * n + i] / aii;
            for (int k = i + 1; k < n; ++k)
                if (F[k * n + k] != 0) F[j * n + k] -= f * F[i * n + k];
            for (double *rr : r)
                if (rr) rr[j] -= f * rr[i];
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        const double aii = F[i * n + i];
        for (double *rr : r) {
            if (!rr) continue;
            if (aii == 0) {
                rr[i] = 0;
                continue;
            }
            double s = rr[i];
            for (int k = i + 1; k < n; ++k)
                if (F[k * n + k] != 0) s -= F[i * n + k] * rr[k];
            rr[i] = s / aii;
        }
    }
}

void DWQB_Gauss_Solve_One(double *matrix, double *rhs, int n)
{
    DWQB_Gauss_Solve(matrix, rhs, nullptr, nullptr, n, 1);
}

// Flexibility matrix of the cells: F_ii = sum L/t, F_ij = ±L/t of shared lines.
static void Fill_Cell_Matrix(double *F, int n)
{
    for (int i = 0; i < n * n; ++i) F[i] = 0;
    for (int i = 0; i < n; ++i)
        for (const DWQB_Cell_Edge_Rec &it : work.cells[(size_t)i]) {
            if (!it.line) continue;
            // Each plate adds L/t to the diagonal of its cell. A plate shared by two cells also
            // couples them, positive when both pass it in the same direction. A web with L = 100
            // and t_m = 10 passed in opposite directions adds 10 to both diagonals and -10 between
            // the cells.
            const double f = it.line->length / it.line->t_m;
            F[i * n + i] += f;
            const int si = it.from == it.line->a ? 1 : -1;
            for (int j = i + 1; j < n; ++j) {
                const int sj = Cell_Sign(j, it.line);
                if (sj) {
                    F[i * n + j] += si == sj ? f : -f;
                    F[j * n + i] = F[i * n + j];
                }
            }
        }
}

[[nodiscard]] static bool Grow_Cell_Matrix(size_t doubles)
{
    try {
        // The buffer grows and keeps old numbers, so callers have to set every entry they use.
        if (work.cell_matrix.size() < doubles) work.cell_matrix.resize(doubles);
    } catch (const std::bad_alloc &) {
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Cut-open walk: static moments (mode 0) or sectorial static moments (mode 1)
// along every plate, from the free ends inwards and from the cuts of the cells.

static void Walk_Line(DWQB_Line_Rec *l, DWQB_Node_Rec *P, int mode)
{
    DWQB_Node_Rec *Q = l->a == P ? l->b : l->a;
    const int dir = l->a == P ? 1 : -1;
    l->walk = dir;
    // Has to be read before the counts go down. P with one line left passes everything collected
    // there into this line. At a cut P still has other lines: this one starts from 0, and P keeps
    // its sum for its last line.
    const bool free_end = P->work_count == 1;
    P->work_count--;
    Q->work_count--;
    const double Ai = l->area;
    if (mode == 0) {
        const double s0y = free_end ? P->acc_sy : 0, s0z = free_end ? P->acc_sz : 0;
        double Sy[DWQB_SAMPLES], Sz[DWQB_SAMPLES];
        for (int k = 0; k < DWQB_SAMPLES; ++k) {
            const double x = k / 10.0;
            // Integral of area times ordinate from P to the fraction x of the plate. With Ai =
            // 1000, -50 at P and 50 at Q it reaches -12500 in the middle and returns to 0 at Q.
            Sy[k] = s0y + Ai * x * (P->rel_z + (Q->rel_z - P->rel_z) * x / 2);
            Sz[k] = s0z + Ai * x * (P->rel_y + (Q->rel_y - P->rel_y) * x / 2);
        }
        for (int k = 0; k < DWQB_SAMPLES; ++k) {
            // The samples are stored from node a to b whichever way the plate was walked. Walked
            // from b, their order is reversed and the sign changes, as a flow towards a is
            // negative in the direction from a to b.
            l->S_y[k] = dir > 0 ? Sy[k] : -Sy[10 - k];
            l->S_z[k] = dir > 0 ? Sz[k] : -Sz[10 - k];
        }
        Q->acc_sy += Sy[10];
        Q->acc_sz += Sz[10];
    } else {
        const double s0 = free_end ? P->acc_somega : 0;
        // The sectorial moment uses the ordinates stored on the line's ends, so the warping has to
        // be finished before mode 1 runs.
        const double wP = dir > 0 ? l->omega_a : l->omega_b, wQ = dir > 0 ? l->omega_b : l->omega_a;
        double S[DWQB_SAMPLES];
        for (int k = 0; k < DWQB_SAMPLES; ++k) {
            const double x = k / 10.0;
            S[k] = s0 + Ai * x * (wP + (wQ - wP) * x / 2);
        }
        for (int k = 0; k < DWQB_SAMPLES; ++k) l->S_w[k] = dir > 0 ? S[k] : -S[10 - k];
        Q->acc_somega += S[10];
    }
}

static void Cut_Open_Walk(int mode)
{
    for (;;) {
        DWQB_Node_Rec *P = nullptr;
        DWQB_Line_Rec *from = dwqb_model.first_line;
        // Free ends go first. A cell is cut when no node with a single open line is left, so
        // whatever flows into it from outside has already been collected.
        for (DWQB_Node_Rec *n = dwqb_model.first_node; n && !P; n = n->next)
            if (n->work_count == 1) P = n;
        if (!P) {
            for (int i = 0; i < tree_used && !P; ++i) {
                DWQB_Tree_Node_Rec &en = work.tree[(size_t)i];
                if (en.open_count <= 1) continue;
                en.open_count--;
                P = en.node;
                // The search below starts at the closing line that belongs to this cut, which
                // normally is the line taken. open_count stops at 1, because the first parent is a
                // tree branch and not a cut.
                from = work.tree_parent_line[(size_t)i][(size_t)en.open_count];
            }
            if (!P) return;
        }
        DWQB_Line_Rec *l = from;
        for (; l; l = l->next)
            if (!l->walk && (l->a == P || l->b == P)) break;
        if (!l) {
            // Without this the same node would be found again in every round and the loop would
            // not end.
            if (P->work_count == 1) P->work_count = 0; // nothing left to walk from here
            continue;
        }
        Walk_Line(l, P, mode);
    }
}

static void Reset_Walk(void)
{
    for (DWQB_Node_Rec *n = dwqb_model.first_node; n; n = n->next) {
        // A walk uses up the line counts, the sums and the cuts, so this has to run before each
        // one. It also repairs work_count after DWQB_Calc_Connectivity and DWQB_Calc_Warping used
        // it for marks.
        n->work_count = n->use_count;
        n->acc_sy = n->acc_sz = n->acc_somega = 0;
    }
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) l->walk = 0;
    for (int i = 0; i < tree_used; ++i) work.tree[(size_t)i].open_count = work.tree[(size_t)i].parent_count;
}

// ---------------------------------------------------------------------------
// Unit shear flows, torsion constant, shear centre

void DWQB_Calc_Shear_Flows(void)
{
    DWQB_Section_Values_Rec &v = dwqb_section_values;
    DWQB_Engine_State_Rec &e = dwqb_engine;
    for (DWQB_Node_Rec *n = dwqb_model.first_node; n; n = n->next) {
        // Replaces the principal coordinates by centroid coordinates parallel to y and z, as the
        // flows below belong to forces in those directions.
        n->rel_y = n->y - e.y_s;
        n->rel_z = n->z - e.z_s;
    }
    Reset_Walk();
    Cut_Open_Walk(0);

    // Works on copies, so the engine's own moments stay as they were computed.
    double Iy = e.I_y, Iz = e.I_z, Iyz = e.I_yz, k = 0;
    DWQB_Regularise_Inertia(&Iy, &Iz, &Iyz, &k);
    double J0 = 0;
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        for (int i = 0; i < DWQB_SAMPLES; ++i) {
            // Flow of a unit shear force for axes that need not be principal: (I_z·S_y - I_yz·S_z)
            // divided by the determinant, whose reciprocal is k. At first these are the flows of
            // the section cut open.
            l->q_z[i] = k * (Iz * l->S_y[i] - Iyz * l->S_z[i]);
            l->q_y[i] = k * (Iy * l->S_z[i] - Iyz * l->S_y[i]);
        }
        // The open part of the torsion constant: a plate with t_m = 10 and length 100 gives 33333.
        J0 += l->t_m * l->t_m * l->t_m * l->length / 3;
    }
    double J = J0;
    const int n = Cell_Count_Used();
    work.psi.assign((size_t)(n > 0 ? n : 0), 0.0);
    // One buffer holds the n·n matrix and four vectors of n behind it. If it cannot be had, the
    // flows stay those of the open section and psi stays 0.
    if (n >= 1 && Grow_Cell_Matrix((size_t)(n + 4) * (size_t)n)) {
        double *F = work.cell_matrix.data(), *rz = F + n * n, *ry = rz + n, *a2 = ry + n, *a2c = a2 + n;
        for (int i = 0; i < n; ++i) {
            rz[i] = ry[i] = a2[i] = 0;
            DWQB_Set_Current_Cell(work.cells[(size_t)i].data(), -1);
            int s;
            while (DWQB_Line_Rec *l = DWQB_Next_Cell_Line(&s)) {
                double fz[DWQB_SAMPLES], fy[DWQB_SAMPLES];
                for (int j = 0; j < DWQB_SAMPLES; ++j) {
                    fz[j] = l->q_z[j] / l->t_m;
                    fy[j] = l->q_y[j] / l->t_m;
                }
                // Sums q/t round the cell, the gap that opens at the cut. Solving for it gives the
                // constant flow of each cell that closes the gap again.
                rz[i] += s * Simpson(fz, l->length);
                ry[i] += s * Simpson(fy, l->length);
                // Adds up to twice the enclosed area, signed by the direction of the walk.
                a2[i] += s * (l->a->y * l->b->z - l->b->y * l->a->z);
            }
            // The solution overwrites a2, but the area is needed once more for J.
            a2c[i] = a2[i];
        }
        Fill_Cell_Matrix(F, n);
        DWQB_Gauss_Solve(F, rz, ry, a2, n, 3);
        for (int i = 0; i < n; ++i) {
            work.psi[(size_t)i] = a2[i];
            DWQB_Set_Current_Cell(work.cells[(size_t)i].data(), -1);
            int s;
            while (DWQB_Line_Rec *l = DWQB_Next_Cell_Line(&s))
                for (int j = 0; j < DWQB_SAMPLES; ++j) {
                    // A plate shared by two cells is corrected once for each of them with its own
                    // sign.
                    l->q_z[j] -= s * rz[i];
                    l->q_y[j] -= s * ry[i];
                }
            // Torsion part of the closed cells. A box of 100 by 200 with t_m = 10 has a2 = 40000
            // and the matrix entry 60, so psi = 666.7 and J grows by 26.7 million. A walk in the
            // other sense changes both signs and leaves the product.
            J += a2c[i] * work.psi[(size_t)i];
        }
    }
    // A given torsion constant counts if it is positive; otherwise the computed one is used even
    // though the option is set.
    if (!((e.options & DWQB_OPT_GIVEN_IT) && e.saved.I_T > 0))
        v.I_T = J;
    else
        v.I_T = e.saved.I_T;
    DWQB_Shear_Flow_Results();
}

void DWQB_Shear_Flow_Results(void)
{
    DWQB_Section_Values_Rec &v = dwqb_section_values;
    const DWQB_Engine_State_Rec &e = dwqb_engine;
    // Without area the shear factors keep their previous values. They are A·∫q²/t along the plates
    // for a unit force.
    if (e.A != 0) {
        double ky = 0, kz = 0;
        for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
            double fy[DWQB_SAMPLES], fz[DWQB_SAMPLES];
            for (int j = 0; j < DWQB_SAMPLES; ++j) {
                fy[j] = l->q_y[j] * l->q_y[j] / l->t_m;
                fz[j] = l->q_z[j] * l->q_z[j] / l->t_m;
            }
            ky += Simpson(fy, l->length);
            kz += Simpson(fz, l->length);
        }
        v.kappa_y = e.A * ky;
        v.kappa_z = e.A * kz;
    }

    double yM = e.y_s, zM = e.z_s;
    // The extremes start at 0, so each range includes 0 even when all flows have one sign.
    double q0 = 0, q1 = 0, t0 = 0, t1 = 0;
    for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        const double ya = l->a->y, za = l->a->z, yb = l->b->y, zb = l->b->z;
        // Signed distance of the plate's line from the centroid: with the centroid at 0 and a
        // plate from (10, 0) to (10, 100) it is 10. Times the flow's resultant it is a moment, and
        // for a unit force that moment is the offset of the shear centre.
        const double r = ((e.z_s - za) * (yb - ya) - (e.y_s - ya) * (zb - za)) / l->length;
        yM -= r * Simpson(l->q_z, l->length);
        zM += r * Simpson(l->q_y, l->length);
        for (int j = 0; j < DWQB_SAMPLES; ++j)
            for (double q : {l->q_z[j], l->q_y[j]}) {
                q0 = std::fmin(q0, q);
                q1 = std::fmax(q1, q);
                const double tau = l->t_m > 0 ? q / l->t_m : q;
                t0 = std::fmin(t0, tau);
                t1 = std::fmax(t1, tau);
            }
    }
    v.y_M = std::fabs(yM) < 1e-10 ? 0 : yM;
    v.z_M = std::fabs(zM) < 1e-10 ? 0 : zM;
    v.q_min = q0;
    v.q_max = q1;
    v.tau_min = t0;
    v.tau_max = t1;
}

// ---------------------------------------------------------------------------
// Unit warping and warping constants

// Subtracts the area-weighted mean of the end ordinates, per part when the
// lines are labelled with their parts (a part that is not connected to the
// others warps freely by a constant); the extremes of the result go to
// omega_min and omega_max.
static void Normalise_Warping(const int *part, int part_count)
{
    DWQB_Section_Values_Rec &v = dwqb_section_values;
    // part holds a label from 0 to part_count - 1 for each line in list order, which is why i runs
    // along with the list. Without labels everything goes to entry 0.
    std::vector<double> sum((size_t)part_count, 0.0), area((size_t)part_count, 0.0);
    int i = 0;
    for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next, ++i) {
        const size_t p = part ? (size_t)part[i] : 0;
        sum[p] += l->length * l->t_m * (l->omega_a + l->omega_b) / 2;
        area[p] += l->length * l->t_m;
    }
    if (!part) area[0] = dwqb_engine.A;
    bool first = true;
    i = 0;
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next, ++i) {
        const size_t p = part ? (size_t)part[i] : 0;
        // The mean is taken off because a constant warping would act like an axial displacement;
        // afterwards the ordinates integrate to 0 over the part's area.
        const double mean = area[p] != 0 ? sum[p] / area[p] : 0;
        l->omega_a -= mean;
        l->omega_b -= mean;
        if (first) {
            v.omega_min = v.omega_max = l->omega_a;
            first = false;
        }
        v.omega_min = std::fmin(v.omega_min, std::fmin(l->omega_a, l->omega_b));
        v.omega_max = std::fmax(v.omega_max, std::fmax(l->omega_a, l->omega_b));
    }
}

void DWQB_Calc_Warping(void)
{
    DWQB_Section_Values_Rec &v = dwqb_section_values;
    DWQB_Engine_State_Rec &e = dwqb_engine;
    for (DWQB_Node_Rec *n = dwqb_model.first_node; n; n = n->next) {
        n->work_count = 0;
        n->omega = 0;
    }
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        l->walk = 0;
        l->q_T = 0;
    }
    // The warping starts with 0 at the first node. The choice is arbitrary, as the constant drops
    // out in Normalise_Warping.
    dwqb_model.first_node->work_count = 1;
    const int nc = Cell_Count_Used();
    for (bool grew = true; grew;) {
        grew = false;
        for (DWQB_Node_Rec *P = dwqb_model.first_node; P; P = P->next) {
            if (P->work_count != 1) continue;
            grew = true;
            for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
                if (l->walk || (l->a != P && l->b != P)) continue;
                DWQB_Node_Rec *Q = l->a == P ? l->b : l->a;
                const int dir = l->a == P ? 1 : -1;
                // Adds the doubled area swept about the centroid between P and Q, the exact change
                // for a straight open plate.
                double wQ = P->omega + (e.z_s - P->z) * (Q->y - P->y) - (e.y_s - P->y) * (Q->z - P->z);
                for (int i = 0; i < nc; ++i) {
                    const int s = Cell_Sign(i, l);
                    if (!s) continue;
                    // In a cell the shear flow of the torsion takes warping back. Round a cell
                    // these terms add up to the doubled enclosed area, just what the swept areas
                    // give, so the ordinate returns to its start value. A node reached from two
                    // sides therefore gets the same omega from both, and overwriting it does no
                    // harm.
                    wQ -= dir * s * work.psi[(size_t)i] * l->length / l->t_m;
                    // Flow of a unit torsional moment, constant along the plate and positive from
                    // a to b. Shared plates collect the difference of their cells.
                    if (v.I_T != 0) l->q_T += s * work.psi[(size_t)i] / v.I_T;
                }
                l->omega_a = dir > 0 ? P->omega : wQ;
                l->omega_b = dir > 0 ? wQ : P->omega;
                l->walk = 1;
                Q->omega = wQ;
                if (Q->work_count == 0) Q->work_count = 1;
            }
            P->work_count = 2;
        }
    }
    {
        bool first = true;
        for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
            if (first) {
                v.qT_min = v.qT_max = l->q_T;
                first = false;
            }
            v.qT_min = std::fmin(v.qT_min, l->q_T);
            v.qT_max = std::fmax(v.qT_max, l->q_T);
        }
    }
    DWQB_Warping_From_Ordinates(nullptr, 1);
}

void DWQB_Warping_From_Ordinates(const int *part, int part_count)
{
    DWQB_Section_Values_Rec &v = dwqb_section_values;
    DWQB_Engine_State_Rec &e = dwqb_engine;
    // Taken from the copy made before the computation, as v.I_omega is overwritten below.
    const double given_Iw = e.saved.I_omega;
    if (part_count < 1) part_count = 1;
    // The ordinates about the centroid need mean 0 before the integrals are formed; otherwise the
    // moves to the shear centre would pick up extra terms.
    Normalise_Warping(part, part_count);
    double Izw = 0, Iyw = 0, Iww = 0;
    for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        const double za = l->a->z - e.z_s, zb = l->b->z - e.z_s;
        const double ya = l->a->y - e.y_s, yb = l->b->y - e.y_s;
        const double wa = l->omega_a, wb = l->omega_b, Ai = l->area;
        Izw += Ai * (za * wb + zb * wa + 2 * za * wa + 2 * zb * wb) / 6;
        Iyw += Ai * (ya * wb + yb * wa + 2 * ya * wa + 2 * yb * wb) / 6;
        Iww += Ai * (wa * wa + wa * wb + wb * wb) / 3;
    }
    const double yM = v.y_M, zM = v.z_M;
    // Moves the warping constant from the centroid to the shear centre, which needs the y_M and
    // z_M of DWQB_Shear_Flow_Results. I_omega_S below is the way back and gives the constant about
    // the centroid.
    double Iw = Iww + (e.y_s - yM) * Izw + (zM - e.z_s) * Iyw;
    if (std::fabs(Iw) < 1e-6) Iw = 0;
    e.I_omega = Iw;
    v.I_omega = Iw;
    v.I_zomega = Izw;
    v.I_yomega = Iyw;
    v.I_omega_S = Iw + (e.z_s - zM) * Iyw + (yM - e.y_s) * Izw;

    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        // Moves the pole of the ordinates to the shear centre, linear in the distance from the
        // centroid. An end 50 away in y with the pole shifted by 20 in z gains 1000.
        l->omega_a += (l->a->y - e.y_s) * (zM - e.z_s) - (l->a->z - e.z_s) * (yM - e.y_s);
        l->omega_b += (l->b->y - e.y_s) * (zM - e.z_s) - (l->b->z - e.z_s) * (yM - e.y_s);
    }
    // Repeated so that omega_min and omega_max belong to the final ordinates.
    Normalise_Warping(part, part_count);
    if (part_count > 1) {
        // separate parts: each part keeps its own constant, so the constant
        // about the shear centre is the integral of the ordinates themselves
        // and the one about the centroid is I_ωω
        Iw = 0;
        for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next)
            Iw += l->area * (l->omega_a * l->omega_a + l->omega_a * l->omega_b + l->omega_b * l->omega_b) / 3;
        if (std::fabs(Iw) < 1e-6) Iw = 0;
        e.I_omega = Iw;
        v.I_omega = Iw;
        v.I_omega_S = Iww;
    }

    double W = 0;
    for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        const double xa = l->a->y - e.y_s, ea = l->a->z - e.z_s;
        const double xb = l->b->y - e.y_s, eb = l->b->z - e.z_s;
        const double wa = l->omega_a, wb = l->omega_b;
        // Closed form of 12·∫ω(y² + z²)dA about the centroid; r_omega divides it by 12 times the
        // warping constant.
        W += l->area * (((xa + xb) * (xa + xb) + (ea + eb) * (ea + eb)) * (wa + wb) +
                        2 * (xa * xa + ea * ea) * wa + 2 * (xb * xb + eb * eb) * wb);
    }
    if ((e.options & DWQB_OPT_GIVEN_IW) && given_Iw > 0 && std::fabs(Iw) > 0.001) {
        // The constant is quadratic in the ordinates, so they are scaled by the square root: a
        // given value four times the computed one doubles them. Whatever is linear in ω takes the
        // factor once, W included.
        const double f = std::sqrt(std::fabs(given_Iw / Iw));
        for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
            l->omega_a *= f;
            l->omega_b *= f;
        }
        v.omega_min *= f;
        v.omega_max *= f;
        v.I_zomega *= f;
        v.I_yomega *= f;
        W *= f;
        Iw = given_Iw;
        e.I_omega = Iw;
        v.I_omega = Iw;
        v.I_omega_S = Iw + (e.z_s - zM) * v.I_yomega + (yM - e.y_s) * v.I_zomega;
    }
    // a straight plate warps linearly between its ends
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next)
        for (int j = 0; j < DWQB_SAMPLES; ++j)
            l->omega_s[j] = l->omega_a + (l->omega_b - l->omega_a) * j / 10.0;
    v.r_omega = std::fabs(Iw) > 0.001 ? W / (12 * Iw) : 0;
    v.i_p2 = std::fabs(v.A) > 0.001 ? (v.I_xi + v.I_eta) / v.A : 0;
}

void DWQB_Calc_Warping_Shear_Flows(void)
{
    // The first walk used up the counts, so they are set again. This step needs the final
    // ordinates and I_omega and therefore comes after the warping.
    Reset_Walk();
    Cut_Open_Walk(1);
    const double Iw = dwqb_engine.I_omega;
    // A section that does not warp gets no warping flow instead of a division by 0.
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next)
        for (int j = 0; j < DWQB_SAMPLES; ++j) l->q_w[j] = Iw != 0 ? l->S_w[j] / Iw : 0;
    const int n = Cell_Count_Used();
    if (n >= 1 && Grow_Cell_Matrix((size_t)(n + 1) * (size_t)n)) {
        double *F = work.cell_matrix.data(), *r = F + n * n;
        for (int i = 0; i < n; ++i) {
            r[i] = 0;
            DWQB_Set_Current_Cell(work.cells[(size_t)i].data(), -1);
            int s;
            while (DWQB_Line_Rec *l = DWQB_Next_Cell_Line(&s)) {
                double f[DWQB_SAMPLES];
                for (int j = 0; j < DWQB_SAMPLES; ++j) f[j] = l->q_w[j] / l->t_m;
                r[i] += s * Simpson(f, l->length);
            }
        }
        // Filled anew, because the solve for the shear flows destroyed the matrix. The correction
        // then closes each cell as it does there.
        Fill_Cell_Matrix(F, n);
        DWQB_Gauss_Solve_One(F, r, n);
        for (int i = 0; i < n; ++i) {
            DWQB_Set_Current_Cell(work.cells[(size_t)i].data(), -1);
            int s;
            while (DWQB_Line_Rec *l = DWQB_Next_Cell_Line(&s))
                for (int j = 0; j < DWQB_SAMPLES; ++j) l->q_w[j] -= s * r[i];
        }
    }
    // No later step may walk the cells; the tree and psi stay.
    DWQB_Free_Cells();
}

// ---------------------------------------------------------------------------
// Plate chains

static double Chain_Direction(const DWQB_Node_Rec *p, const DWQB_Node_Rec *q)
{
    // Folds the direction into half a turn, so that a line and its reverse give the same angle.
    double a = std::atan2(q->y - p->y, q->z - p->z);
    if (a <= 0) a += PI;
    return a;
}

DWQB_Line_Rec *DWQB_Next_Aligned_Line(const DWQB_Node_Rec *node, const DWQB_Node_Rec *a,
                                      const DWQB_Node_Rec *b, const DWQB_Line_Rec *skip)
{
    const double d0 = Chain_Direction(a, b);
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        if (l == skip || (l->a != node && l->b != node)) continue;
        // A second line between the same two nodes would lead straight back and is no
        // continuation.
        if ((l->a == a && l->b == b) || (l->a == b && l->b == a)) continue;
        const double d = Chain_Direction(l->a, l->b);
        const double diff = std::fabs(d - d0);
        // The tolerance is 0.1 rad, about 5.7°. Angles near both ends of the half turn, say 0.02
        // and 3.12, differ by almost PI and still mean nearly parallel lines.
        if (diff < 0.1 || std::fabs(diff - PI) < 0.1) return l;
    }
    return nullptr;
}

// Fraction of a line from its end at node `end` to where its straight faces
// begin, combined over both faces by `side`.
static double Fillet_Fraction(const DWQB_Line_Rec *l, const DWQB_Node_Rec *end, int side)
{
    double f = 0;
    bool any = false;
    for (int k : {2, 7}) {
        const DWQB_Segment_Rec &s = l->seg[k];
        if (!((s.flags & DWQB_SEG_SET) && !(s.flags & DWQB_SEG_UNUSED))) continue;
        // segment 2 runs from node a to node b, segment 7 back
        const double xa = k == 2 ? s.x_from : s.x_to, xb = k == 2 ? s.x_to : s.x_from;
        // Local x runs from -1 at node a to 1 at node b, so straight faces from x = -0.9 leave out
        // 5 % at a. For side 0 the larger fraction of the two faces counts. Otherwise the result
        // is the most negative one, or 0, and lengthens the plate.
        const double fk = end == l->a ? (xa + 1) / 2 : (1 - xb) / 2;
        if (side == 0) {
            if (k == 2 && !(fk > 0)) continue;
            f = any ? std::fmax(f, fk) : fk;
            any = true;
        } else if (fk < 0) {
            f = std::fmin(f, fk);
        }
    }
    return f;
}

int DWQB_Calc_Plate_Chains(int mode, int side)
{
    if (!dwqb_model.first_line) return 0;
    std::vector<DWQB_Line_Rec *> order;
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        l->chain_no = 0;
        order.push_back(l);
    }
    // Chains refer to lines by their position in the model's list.
    auto pos = [&](const DWQB_Line_Rec *l) {
        for (size_t i = 0; i < order.size(); ++i)
            if (order[i] == l) return (int)i;
        return -1;
    };
    int chains = 0;
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        if (l->chain_no) continue;
        if (mode == 1 && DWQB_Line_Result_Kind(l) == 2) {
            l->chain_kind = -2;
            // The number just marks the line as taken so that no walk enters it; it does not count
            // as a chain.
            l->chain_no = 1;
            continue;
        }
        const int no = ++chains;
        l->chain_no = no;
        // Both walks add to these two sums, which start with the line itself.
        double L = l->length, T = l->length * l->t_m;
        std::vector<DWQB_Line_Rec *> members{l};
        // walk one way from `node` starting with line `cur` while the node joins
        // exactly two lines and the next one continues in the same direction;
        // gives the last line and the node reached. A chain that stops at a
        // corner of two lines ends at a node of use count 2, which counts as
        // supported like any node where another plate meets.
        auto walk = [&](DWQB_Node_Rec *node, DWQB_Line_Rec *cur, DWQB_Line_Rec **last) {
            *last = cur;
            while (node->use_count == 2) {
                DWQB_Line_Rec *nx = DWQB_Next_Aligned_Line(node, cur->a, cur->b, cur);
                // A line that already has a number ends the walk, so no line can join twice.
                if (!nx || nx->chain_no) break;
                nx->chain_no = no;
                L += nx->length;
                T += nx->length * nx->t_m;
                members.push_back(nx);
                node = nx->a == node ? nx->b : nx->a;
                cur = nx;
                *last = cur;
            }
            return node;
        };
        DWQB_Line_Rec *first_line, *last_line;
        DWQB_Node_Rec *start = walk(l->a, l, &first_line);
        DWQB_Node_Rec *end = walk(l->b, l, &last_line);
        const bool s2 = start->use_count >= 2, e2 = end->use_count >= 2;
        // 0 stands for two free ends, 1 for a supported start, 2 for a supported end and 3 for
        // both.
        const int kind = (s2 ? 1 : 0) + (e2 ? 2 : 0);
        double c = L, Tp = T;
        double fs = 0, fe = 0;
        if (mode == 1 && L > 0) {
            auto take_off = [&](const DWQB_Line_Rec *ln, const DWQB_Node_Rec *at, double *frac) {
                const double f = Fillet_Fraction(ln, at, side);
                if (f == 0) return;
                const double lf = f * ln->length;
                *frac = lf / L;
                c -= lf;
                const double t_near = at == ln->a ? ln->t_a : ln->t_b;
                const double t_far = at == ln->a ? ln->t_b : ln->t_a;
                // Takes off the removed piece with its own mean thickness, since a taper makes it
                // differ from the plate's. With f = 0.1, t_near = 12 and t_far = 8 the piece runs
                // from 12 to 11.6, and the formula gives 11.8.
                Tp -= lf * ((2 - f) * t_near + f * t_far) / 2;
            };
            if (s2) take_off(first_line, start, &fs);
            if (e2) take_off(last_line, end, &fe);
        }
        double chain_c, chain_t;
        if (mode == 0 || L <= 0) {
            chain_c = L;
            // Mean thickness weighted by length: 100 at 10 and 50 at 16 give 1800/150 = 12.
            chain_t = L > 0 ? T / L : 0;
        } else {
            chain_c = c;
            chain_t = c > 0 ? Tp / c : 0;
        }
        if (chain_c < 0) chain_c = 0;
        // The negated test also replaces NaN, so the thickness stays positive.
        if (!(chain_t >= 1e-6)) chain_t = 1e-6;
        // the first member in list order carries the kind, the others its negation
        DWQB_Line_Rec *lead = members[0];
        // The walks collect the members in chain order, while the leading one is the first in the
        // model's list.
        for (DWQB_Line_Rec *m : members)
            if (pos(m) < pos(lead)) lead = m;
        for (DWQB_Line_Rec *m : members) {
            m->chain_start_at_b = start == first_line->b ? 1 : 0;
            m->chain_end_at_b = end == last_line->b ? 1 : 0;
            m->chain_first = pos(first_line);
            m->chain_last = pos(last_line);
            m->chain_kind = m == lead ? kind : -kind;
            m->chain_t = chain_t;
            m->chain_c = chain_c;
            m->chain_fillet_start = fs;
            m->chain_fillet_end = fe;
        }
    }
    return chains;
}

// ---------------------------------------------------------------------------
// Driver

int DWQB_Centre_Line_Values(int topology)
{
    // Both ways share this sequence. The centroid and the moments feed the shear flows, these
    // supply the shear centre and psi to the warping, and the warping flows come last because they
    // free the cells.
    DWQB_Engine_State_Rec &e = dwqb_engine;
    DWQB_Section_Values_Rec &v = dwqb_section_values;
    if (!DWQB_Calc_Connectivity()) {
        dwqb_model_status = DWQB_STATUS_NOT_CONNECTED;
        return DWQB_STATUS_NOT_CONNECTED;
    }
    if (DWQB_Find_Cells() != 0) {
        DWQB_Free_Cells();
        dwqb_model_status = DWQB_STATUS_TOO_COMPLEX;
        return DWQB_STATUS_TOO_COMPLEX;
    }
    DWQB_Calc_Area_Centroid();
    DWQB_Calc_Second_Moments();
    // in the topology way the plates' own values come from their outlines: a
    // centre-line principal moment of 0 (a single plate) is no failure there
    if (topology) dwqb_model_status = 0;
    DWQB_Calc_Shear_Flows();
    if (topology && !((e.options & DWQB_OPT_GIVEN_IT) && e.saved.I_T > 0)) {
        // open part of a tapered plate: L/3·t_m·(t_m² + Δt²/4)
        for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
            // The mean of t³ over a linear taper is t_m³ + t_m·Δt²/4, and the first term is
            // already in I_T. From 8 to 12 it is 1000 + 40 = 1040. This comes before the warping,
            // which divides the torsion flow by I_T.
            const double dt = l->t_b - l->t_a;
            v.I_T += l->length / 3 * l->t_m * dt * dt / 4;
        }
    }
    DWQB_Calc_Warping();
    DWQB_Calc_Warping_Shear_Flows();
    return 0;
}

int DWQB_Plain_Way(void)
{
    DWQB_Engine_State_Rec &e = dwqb_engine;
    DWQB_Section_Values_Rec &v = dwqb_section_values;
    const int r = DWQB_Centre_Line_Values(0);
    if (r != 0) return r;
    // Given plastic moduli are taken when both are non-zero; with just one of them both are
    // computed. The plastic axes are not searched for given moduli.
    if (!((e.options & DWQB_OPT_GIVEN_PLASTIC) && e.saved.W_pl_y != 0 && e.saved.W_pl_z != 0)) {
        DWQB_Calc_Plastic_Axes(e.A, e.y_s, e.z_s);
    } else {
        v.W_pl_y = e.saved.W_pl_y;
        v.W_pl_z = e.saved.W_pl_z;
    }
    DWQB_Calc_Plate_Chains(0, 0);
    // a principal moment below 0.0001 is reported on this call
    return dwqb_model_status;
}

int _Init_Result_Buffer(void)
{
    DWQB_Engine_State_Rec &e = dwqb_engine;
    DWQB_Section_Values_Rec &v = dwqb_section_values;
    e.options = dwqb_compact_table.options;
    e.exact_strip = (e.options & DWQB_OPT_EXACT_STRIP) || prof_library_engine_switch == 1;
    e.topology = prof_library_ready == 1 ? 1 : ((e.options & DWQB_OPT_TOPOLOGY) != 0);
    // Given values arrive in the result record itself, so they are copied before any step
    // overwrites them. The torsion, warping and plastic steps read the copy.
    e.saved = v;
    // flows of an earlier computation no longer belong to the values
    DWQB_Clear_Flow_Results();
    // A status left from building the model ends the run before anything is computed.
    if (dwqb_model_status != 0) return dwqb_model_status;
    if (!dwqb_model.first_node || !dwqb_model.first_line) {
        dwqb_model_status = DWQB_STATUS_EMPTY;
        return DWQB_STATUS_EMPTY;
    }
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        const double dy = l->b->y - l->a->y, dz = l->b->z - l->a->z;
        const double L2 = dy * dy + dz * dz;
        l->length = std::sqrt(L2);
        // Coinciding ends give 0, while a coordinate that is NaN or so large that the square
        // overflows fails the second test. Later steps divide by the length and the thickness
        // without asking again.
        if (!(L2 != 0) || !std::isfinite(L2)) {
            dwqb_model_status = DWQB_STATUS_ZERO_LENGTH;
            return DWQB_STATUS_ZERO_LENGTH;
        }
        if (!(l->t_m > 0) || !std::isfinite(l->t_m)) {
            dwqb_model_status = DWQB_STATUS_THICKNESS;
            return DWQB_STATUS_THICKNESS;
        }
    }
    const int r = e.topology ? DWQB_Topology_Way() : DWQB_Plain_Way();
    // A principal moment near 0 still leaves usable values, so the run goes on to the check below
    // and returns that status at the end.
    if (r != 0 && r != DWQB_STATUS_PRINCIPAL) return r;
    // no value leaves the engine that is not a finite number
    const double *f = &v.A;
    for (size_t k = 0; k < sizeof v / sizeof *f; ++k)
        if (!std::isfinite(f[k])) {
            dwqb_model_status = DWQB_STATUS_NOT_FINITE;
            return DWQB_STATUS_NOT_FINITE;
        }
    return r;
}

// Entry point of a computation, returning 0 or a status. The hook runs after the values are
// written and also when the computation failed, so a host learns of every attempt.
int DWQB_Compute_Section_Values(void)
{
    // solid models built from an earlier computation no longer fit
    DWQB_Free_Solid_Models();
    const int r = _Init_Result_Buffer();
    DWQB_Notify_Model_Changed();
    return r;
}
