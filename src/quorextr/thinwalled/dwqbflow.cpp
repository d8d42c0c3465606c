// Shear, torsion and warping flows of the topology way.
#include "quorextr/thinwalled/dwqbflow.h"

#include <cmath>
#include <cstring>

#include "quorextr/thinwalled/dwqbpoint.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

DWQB_Flow_Results_Rec flow_results;
bool flows_in_use = false;

const double dev_x[4] = {-0.6, -0.2, 0.2, 0.6};

// Sub-intervals of the Gauss rule along a line: its chord count, 1 to 4.
int Intervals(const DWQB_Line_Rec *l)
{
    const int c = l->axis.chords;
    return c < 1 ? 1 : c > 4 ? 4 : c;
}

double Thickness(const DWQB_Line_Rec *l, double x) { return 2 * (l->axis.h_mean + x * l->axis.h_slope); }
double Inverse(double t) { return t != 0 ? 1 / t : 0; }

// Double area swept from the origin along the axis from x = −1 to x.
double Swept(const DWQB_Line_Rec *l, double x)
{
    double w = 0;
    DWQB_Axis_Gauss(l, -1, x, Intervals(l), [&](double, double y, double z, double ty, double tz, double ds) {
        w += (y * tz - z * ty) * ds;
    });
    return w;
}

// ∫ds/t from x = −1 to x.
double Flexibility(const DWQB_Line_Rec *l, double x)
{
    double D = 0;
    DWQB_Axis_Gauss(l, -1, x, Intervals(l), [&](double xx, double, double, double, double, double ds) {
        D += Inverse(Thickness(l, xx)) * ds;
    });
    return D;
}

double Warping_At(const DWQB_Line_Rec *l, double x)
{
    const DWQB_Result_Rec *r = l->result;
    double w = r->omega_a + Swept(l, x);
    if (r->cell_warping != 0) w -= r->cell_warping * Flexibility(l, x);
    return w;
}

// End values and deviations of a distribution from its running integral F
// (F(−1) = 0) and the start value s0 in the walking direction.
void Store_Walked(double q[6], double s0, double total, const double dev[4], bool from_b)
{
    if (!from_b) {
        q[0] = s0;
        q[1] = s0 + total;
    } else {
        q[0] = -(s0 + total);
        q[1] = -s0;
    }
    for (int i = 0; i < 4; ++i) q[2 + i] = dev[i];
}

void Clear_Flows(DWQB_Result_Rec &r)
{
    for (int k = 0; k < 6; ++k) r.q1[k] = r.q2[k] = r.qw[k] = 0;
    r.qT_a = r.qT_b = r.D = r.R1 = r.R2 = r.Rw = r.cell_warping = 0;
}

void Clear_Node_Accumulators()
{
    for (DWQB_Node_Rec *n = dwqb_model.first_node; n; n = n->next) {
        n->acc_sy = n->acc_sz = n->acc_somega = 0;
        n->flags &= ~0x1000;
    }
}

// Basic values of a group's centre-line sums (positions 18 to 27): the
// flows come from the static moments of the centre lines, and only with the
// second moments of the same lines do the flows of a unit shear force carry
// exactly that force (those of the outline would carry 0.99 to 1.02 of it).
void Basic_Values(const DWQB_Result_Rec *g, DWQB_Outline_Values_Rec *out)
{
    double s[16] = {};
    for (int k = 0; k < 10; ++k) s[k] = g->sums[18 + k];
    DWQB_Basic_Values_From_Sums(s, out->v);
}

template <class F>
void For_Lines(DWQB_Result_Rec *group, F f)
{
    for (int i = 0; i < group->entry_count; ++i) {
        DWQB_Line_Rec *l = group->entry[i].line;
        if (l && l->result) f(l, *l->result);
    }
}

} // namespace

double DWQB_Flow_Value(const double q[6], double x)
{
    const double lin = ((1 - x) * q[0] + (1 + x) * q[1]) / 2;
    const double x2 = x * x;
    return lin + (1 - x2) * (-4.069010416666667 * (0.04 - x2) * ((0.6 - x) * q[2] + (x + 0.6) * q[5]) +
                             8.138020833333336 * (0.36 - x2) * ((0.2 - x) * q[3] + (x + 0.2) * q[4]));
}

int DWQB_Group_Basic_Values_Callback(DWQB_Result_Rec *group, void *user)
{
    if (!group || !user) return 1;
    Basic_Values(group, &((DWQB_Shear_User_Rec *)user)->B1);
    return 1;
}

int DWQB_Part_Basic_Values_Callback(DWQB_Result_Rec *group, void *user)
{
    if (!group || !user) return 1;
    DWQB_Shear_User_Rec &u = *(DWQB_Shear_User_Rec *)user;
    Basic_Values(group, &u.B2);
    double *T = u.B2.v;
    u.part_y_s = T[1];
    u.part_z_s = T[2];
    u.part_alpha = T[11];
    u.part_I_xi = T[12];
    u.part_I_eta = T[13];
    // second moments about the section's centroid
    const double yr = u.B1.v[1], zr = u.B1.v[2], *S = group->sums + 18;
    T[9] = S[0] * yr * yr + S[3] - 2 * yr * S[1];
    T[10] = S[4] - yr * S[2] - zr * S[1] + S[0] * yr * zr;
    T[8] = S[0] * zr * zr + S[5] - 2 * zr * S[2];
    return 1;
}

int DWQB_Line_Open_Shear_Flows(DWQB_Shear_Line_Entry *entry, void *user)
{
    DWQB_Line_Rec *l = entry ? entry->line : nullptr;
    if (!l || !l->result || !user || !l->a || !l->b) return 1;
    const DWQB_Shear_User_Rec &u = *(const DWQB_Shear_User_Rec *)user;
    DWQB_Result_Rec &r = *l->result;
    Clear_Flows(r);
    r.omega_a = 0;
    r.omega_b = Swept(l, 1);
    r.pole_y = r.pole_z = 0;
    // first moments up to x about the part's centroid, in its principal system
    const double c = std::cos(u.part_alpha), s = std::sin(u.part_alpha);
    auto Q = [&](double x, double q[2]) {
        double I[6];
        (void)DWQB_Axis_Integrals(l, x, I); // l and I are not null: the call cannot fail
        const double Qy = I[1] - u.part_y_s * I[0], Qz = I[2] - u.part_z_s * I[0];
        q[0] = c * Qy + s * Qz;
        q[1] = -s * Qy + c * Qz;
    };
    double total[2], dev1[4], dev2[4];
    Q(1, total);
    for (int i = 0; i < 4; ++i) {
        double qi[2];
        Q(dev_x[i], qi);
        dev1[i] = qi[0] - (dev_x[i] + 1) / 2 * total[0];
        dev2[i] = qi[1] - (dev_x[i] + 1) / 2 * total[1];
    }
    const bool from_b = (entry->flags & DWQB_ENTRY_BA) != 0;
    DWQB_Node_Rec *start = from_b ? l->b : l->a, *end = from_b ? l->a : l->b;
    const bool cut = (entry->flags & DWQB_ENTRY_CUT) != 0;
    const double s1 = cut ? 0 : start->acc_sy, s2 = cut ? 0 : start->acc_sz;
    Store_Walked(r.q1, s1, total[0], dev1, from_b);
    Store_Walked(r.q2, s2, total[1], dev2, from_b);
    end->acc_sy += s1 + total[0];
    end->acc_sz += s2 + total[1];
    return 1;
}

void DWQB_Part_Shear_Flows(DWQB_Result_Rec *group, DWQB_Shear_User_Rec *u)
{
    if (!group || !u) return;
    double a = u->B1.v[8], b = u->B1.v[9], c = u->B1.v[10], k = 0;
    DWQB_Regularise_Inertia(&a, &b, &c, &k);
    const double Iy2 = u->B2.v[8], Iz2 = u->B2.v[9], Iyz2 = u->B2.v[10];
    const double K11 = k * (b * Iy2 - c * Iyz2), K12 = k * (b * Iyz2 - c * Iz2);
    const double K21 = k * (a * Iyz2 - c * Iy2), K22 = k * (a * Iz2 - c * Iyz2);
    const double al = u->part_alpha, ca = std::cos(al), sa = std::sin(al);
    const double Ixi = u->part_I_xi, Ieta = u->part_I_eta, eps = 1e-7 * (std::fabs(Ixi) + std::fabs(Ieta));
    double e11 = 0, e21 = 0, e12 = 0, e22 = 0;
    if (std::fabs(Ieta) > eps) {
        e11 = -(K22 * ca + K21 * sa) / Ieta;
        e21 = -(K12 * ca + K11 * sa) / Ieta;
    }
    if (std::fabs(Ixi) > eps) {
        e12 = -(K21 * ca - K22 * sa) / Ixi;
        e22 = -(K11 * ca - K12 * sa) / Ixi;
    }
    auto integrate_R = [](DWQB_Line_Rec *l, DWQB_Result_Rec &r) {
        r.R1 = r.R2 = r.D = 0;
        DWQB_Axis_Gauss(l, -1, 1, Intervals(l), [&](double x, double, double, double, double, double ds) {
            const double it = Inverse(Thickness(l, x));
            r.R1 += DWQB_Flow_Value(r.q1, x) * it * ds;
            r.R2 += DWQB_Flow_Value(r.q2, x) * it * ds;
            r.D += it * ds;
        });
    };
    For_Lines(group, [&](DWQB_Line_Rec *l, DWQB_Result_Rec &r) {
        for (int i = 0; i < 6; ++i) {
            const double q1 = r.q1[i], q2 = r.q2[i];
            r.q1[i] = e11 * q1 + e12 * q2;
            r.q2[i] = e21 * q1 + e22 * q2;
        }
        integrate_R(l, r);
    });
    _Calc_Part_Warping(group);
    const int n = DWQB_Part_Cell_Equations(group, 0);
    if (n > 0) _Calc_Part_Warping(group);
    group->cell_count = n;
    u->cells += n;
    double before[8];
    std::memcpy(before, u->acc, sizeof before);
    For_Lines(group, [&](DWQB_Line_Rec *l, DWQB_Result_Rec &r) {
        double v[8] = {};
        integrate_R(l, r);
        DWQB_Axis_Gauss(l, -1, 1, Intervals(l),
                        [&](double x, double y, double z, double ty, double tz, double ds) {
                            const double it = Inverse(Thickness(l, x));
                            const double q1 = DWQB_Flow_Value(r.q1, x), q2 = DWQB_Flow_Value(r.q2, x);
                            v[0] += q1 * ty * ds;
                            v[1] += q2 * ty * ds;
                            v[2] += q1 * tz * ds;
                            v[3] += q2 * tz * ds;
                            v[4] += q1 * q1 * it * ds;
                            v[5] += q1 * q2 * it * ds;
                            v[6] += q2 * q2 * it * ds;
                            v[7] += r.qT_a * (y * tz - z * ty) * ds;
                        });
        for (int i = 0; i < 4; ++i) r.sums[35 + i] = v[i];
        for (int i = 0; i < 3; ++i) r.sums[41 + i] = r.sums[18] * v[4 + i];
        r.sums[46] = v[7];
        for (int i = 0; i < 8; ++i) u->acc[i] += v[i];
    });
    double *G = group->sums;
    for (int i = 0; i < 4; ++i) G[35 + i] = u->acc[i] - before[i];
    for (int i = 0; i < 3; ++i) G[41 + i] = G[18] * (u->acc[4 + i] - before[4 + i]);
    G[46] = u->acc[7] - before[7];
}

int DWQB_Part_Shear_Flows_Callback(DWQB_Result_Rec *group, void *user)
{
    if (group && user) DWQB_Part_Shear_Flows(group, (DWQB_Shear_User_Rec *)user);
    return 1;
}

int DWQB_Line_Warping_Flow(DWQB_Shear_Line_Entry *entry, void *user)
{
    DWQB_Line_Rec *l = entry ? entry->line : nullptr;
    if (!l || !l->result || !user || !l->a || !l->b) return 1;
    DWQB_Warping_User_Rec &u = *(DWQB_Warping_User_Rec *)user;
    DWQB_Result_Rec &r = *l->result;
    // ω about the user's pole: ω_0 + (z_0 − P_z)·y_p + (P_y − y_0)·z_p
    auto omega = [&](double x, double Py, double Pz, double py, double pz) {
        return Warping_At(l, x) + (r.pole_z - Pz) * py + (Py - r.pole_y) * pz;
    };
    auto S_to = [&](double x1) {
        double S = 0;
        DWQB_Axis_Gauss(l, -1, x1, Intervals(l),
                        [&](double x, double y, double z, double, double, double ds) {
                            S += Thickness(l, x) * omega(x, y, z, u.pole_y, u.pole_z) * ds;
                        });
        return S;
    };
    const double S = S_to(1);
    double dev[4];
    for (int i = 0; i < 4; ++i) dev[i] = S_to(dev_x[i]) - (dev_x[i] + 1) / 2 * S;
    const bool from_b = (entry->flags & DWQB_ENTRY_BA) != 0;
    DWQB_Node_Rec *start = from_b ? l->b : l->a, *end = from_b ? l->a : l->b;
    const double s0 = (entry->flags & DWQB_ENTRY_CUT) ? 0 : start->acc_somega;
    Store_Walked(r.qw, s0, S, dev, from_b);
    end->acc_somega += s0 + S;
    l->a->flags |= 0x1000;
    l->b->flags |= 0x1000;
    // extremes of ω_M at x = k/11, k = −11, −9, .., 11
    double lo = 0, hi = 0;
    for (int k = -11; k <= 11; k += 2) {
        const double x = k / 11.0;
        double Py, Pz;
        DWQB_Axis_Point_At(&l->axis, x, &Py, &Pz);
        const double w = omega(x, Py, Pz, u.y_M, u.z_M);
        if (k == -11 || w < lo) lo = w;
        if (k == -11 || w > hi) hi = w;
    }
    r.sums[16] = lo;
    r.sums[17] = hi;
    if (!u.part_set || lo < u.part_min) u.part_min = lo;
    if (!u.part_set || hi > u.part_max) u.part_max = hi;
    u.part_set = 1;
    return 1;
}

int DWQB_Part_Warping_Flows(DWQB_Result_Rec *group, void *user)
{
    if (!group || !user) return 1;
    DWQB_Warping_User_Rec &u = *(DWQB_Warping_User_Rec *)user;
    const double f = u.I_omega != 0 ? -1 / u.I_omega : 0;
    auto integrate_Rw = [](DWQB_Line_Rec *l, DWQB_Result_Rec &r) {
        r.Rw = 0;
        DWQB_Axis_Gauss(l, -1, 1, Intervals(l), [&](double x, double, double, double, double, double ds) {
            r.Rw += DWQB_Flow_Value(r.qw, x) * Inverse(Thickness(l, x)) * ds;
        });
    };
    For_Lines(group, [&](DWQB_Line_Rec *l, DWQB_Result_Rec &r) {
        for (double &q : r.qw) q *= f;
        integrate_Rw(l, r);
    });
    DWQB_Part_Cell_Equations(group, 1);
    double before[4];
    std::memcpy(before, u.acc, sizeof before);
    For_Lines(group, [&](DWQB_Line_Rec *l, DWQB_Result_Rec &r) {
        double v[4] = {};
        integrate_Rw(l, r);
        DWQB_Axis_Gauss(l, -1, 1, Intervals(l),
                        [&](double x, double y, double z, double ty, double tz, double ds) {
                            const double q = DWQB_Flow_Value(r.qw, x);
                            v[0] += q * (y * tz - z * ty) * ds;
                            v[1] += q * ty * ds;
                            v[2] += q * tz * ds;
                            v[3] += q * q * Inverse(Thickness(l, x)) * ds;
                        });
        r.sums[39] = v[1];
        r.sums[40] = v[2];
        r.sums[44] = (r.sums[45] + r.sums[46]) * v[3];
        for (int i = 0; i < 4; ++i) u.acc[i] += v[i];
    });
    double *G = group->sums;
    G[39] = u.acc[1] - before[1];
    G[40] = u.acc[2] - before[2];
    G[44] = (G[45] + G[46]) * (u.acc[3] - before[3]);
    if (u.part_set) {
        G[16] = u.part_min;
        G[17] = u.part_max;
        if (u.section_extremes) {
            double *e = u.section_extremes;
            if (!u.section_set || u.part_min < e[0]) e[0] = u.part_min;
            if (!u.section_set || u.part_max > e[1]) e[1] = u.part_max;
            u.section_set = 1;
        }
    }
    u.part_set = 0;
    return 1;
}

int DWQB_Outline_Part_Values(void)
{
    DWQB_Result_Rec *root = DWQB_Result_Section();
    DWQB_Clear_Flow_Results();
    if (!root) return 1;
    Clear_Node_Accumulators();
    static DWQB_Shear_User_Rec u;
    u = DWQB_Shear_User_Rec{};
    DWQB_Result_Visitor_Rec v{};
    v.on_section = DWQB_Group_Basic_Values_Callback;
    v.on_group = DWQB_Part_Basic_Values_Callback;
    v.on_entry = DWQB_Line_Open_Shear_Flows;
    v.on_group_end = DWQB_Part_Shear_Flows_Callback;
    v.user_section = v.user_group = v.user_entry = &u;
    (void)DWQB_Visit_Result_Buffer(&v); // the callbacks never stop the visit
    double *R = root->sums;
    for (int i = 0; i < 4; ++i) R[35 + i] = u.acc[i];
    for (int i = 0; i < 3; ++i) R[41 + i] = R[18] * u.acc[4 + i];
    R[46] = u.acc[7];
    root->cell_count = u.cells;
    flow_results.cells = u.cells;
    flow_results.kappa_y = R[41];
    flow_results.kappa_z = R[43];
    // the circulation flows per unit torsion moment; q_T,b keeps the flow
    // per unit rate of twist
    const double T = R[45] + R[46];
    flow_results.I_T = T;
    double factor = T != 0 ? 1 / T : 0;
    DWQB_Result_Visitor_Rec scale{};
    scale.on_entry = DWQB_Scale_Torsion_Flow;
    scale.user_entry = &factor;
    for (int p = 0; p < root->child_count; ++p)
        For_Lines(root->children[p], [](DWQB_Line_Rec *, DWQB_Result_Rec &r) { r.qT_b = r.qT_a; });
    (void)DWQB_Visit_Result_Buffer(&scale); // the callbacks never stop the visit
    return DWQB_Outline_Warping();
}

void DWQB_Part_Values(DWQB_Result_Rec *group, double *shift)
{
    double *S = group->sums;
    for (int k = 28; k < 35; ++k) S[k] = 0;
    for (int i = 0; i < group->child_count; ++i)
        for (int k = 28; k < 35; ++k) S[k] += group->children[i]->sums[k];
    // the mean of the ordinates about the pole (shift[4], shift[5]):
    // ω − y_P·z + z_P·y
    const double py = shift[4], pz = shift[5];
    shift[1] = S[18] != 0 ? (S[28] - py * S[20] + pz * S[19]) / S[18] : 0;
}

int DWQB_Group_Values_Callback(DWQB_Result_Rec *group, void *user)
{
    if (group && user) DWQB_Part_Values(group, (double *)user);
    return 1;
}

// Shifts the ordinates of every part so that they have a zero mean about the
// pole (y_P, z_P) on that part, and sums the warping integrals of the parts
// and the section again.
static void Shift_Parts(double y_P, double z_P)
{
    DWQB_Result_Rec *root = DWQB_Result_Section();
    // constant, pole of the ordinates (the origin), pole of the mean
    double shift[6] = {0, 0, 0, 0, y_P, z_P};
    DWQB_Result_Visitor_Rec v{};
    v.on_group = DWQB_Group_Values_Callback;
    v.on_entry = DWQB_Shift_Line_Warping;
    v.user_group = v.user_entry = shift;
    (void)DWQB_Visit_Result_Buffer(&v); // the callbacks never stop the visit
    for (int k = 28; k < 35; ++k) root->sums[k] = 0;
    for (int p = 0; p < root->child_count; ++p)
        for (int k = 28; k < 35; ++k) root->children[p]->sums[k] = 0;
    DWQB_Sum_Group_Warping(root);
}

double DWQB_Warping_Square_About(const double *S, double y_P, double z_P)
{
    if (!S || !(S[18] != 0)) return 0;
    // ω_P = ω − y_P·z + z_P·y on the centre lines, less its mean over them
    const double mean = S[28] - y_P * S[20] + z_P * S[19];
    const double square = S[31] + y_P * y_P * S[23] + z_P * z_P * S[21] - 2 * y_P * S[30] + 2 * z_P * S[29] -
                          2 * y_P * z_P * S[22];
    return square - mean * mean / S[18];
}

int DWQB_Flow_Shear_Centre(const DWQB_Result_Rec *group, double *y_M, double *z_M)
{
    if (!group || !y_M || !z_M) return 0;
    // resultant (F_y, F_z) and moment about the origin of both unit flows;
    // a force through (y_M, z_M) has the moment y_M·F_z − z_M·F_y
    double F[2][3] = {};
    const auto add = [&](const DWQB_Result_Rec *g) {
        for (int i = 0; i < g->entry_count; ++i) {
            const DWQB_Line_Rec *l = g->entry[i].line;
            if (!l || !l->result) continue;
            const DWQB_Result_Rec &r = *l->result;
            DWQB_Axis_Gauss(l, -1, 1, Intervals(l),
                            [&](double x, double y, double z, double ty, double tz, double ds) {
                                const double q[2] = {DWQB_Flow_Value(r.q1, x), DWQB_Flow_Value(r.q2, x)};
                                for (int k = 0; k < 2; ++k) {
                                    F[k][0] += q[k] * ty * ds;
                                    F[k][1] += q[k] * tz * ds;
                                    F[k][2] += q[k] * (y * tz - z * ty) * ds;
                                }
                            });
        }
    };
    if (group->entry_count > 0) add(group);
    for (int p = 0; p < group->child_count; ++p) add(group->children[p]);
    const double D = F[0][1] * -F[1][0] - F[1][1] * -F[0][0];
    if (!(std::fabs(D) > 1e-12 * (std::fabs(F[0][1] * F[1][0]) + std::fabs(F[1][1] * F[0][0])))) return 0;
    *y_M = (F[0][2] * -F[1][0] - F[1][2] * -F[0][0]) / D;
    *z_M = (F[0][1] * F[1][2] - F[1][1] * F[0][2]) / D;
    return 1;
}

int DWQB_Outline_Warping(void)
{
    DWQB_Result_Rec *root = DWQB_Result_Section();
    if (!root) return 1;
    for (int p = 0; p < root->child_count; ++p)
        For_Lines(root->children[p], [](DWQB_Line_Rec *l, DWQB_Result_Rec &r) {
            double *S = r.sums;
            const DWQB_Line_Axis_Rec &ax = l->axis;
            if (ax.chords == 0 && std::fabs(ax.h_slope) <= 1e-4 * std::fabs(ax.h_mean)) {
                // ω linear between the end ordinates on a straight plate
                const double L = ax.length, tm = 2 * ax.h_mean, dt = 4 * ax.h_slope;
                const double wm = (r.omega_a + r.omega_b) / 2, dw = r.omega_b - r.omega_a;
                double ya, za, yb, zb;
                DWQB_Axis_Point_At(&ax, -1, &ya, &za);
                DWQB_Axis_Point_At(&ax, 1, &yb, &zb);
                const double ym = (ya + yb) / 2, zm = (za + zb) / 2, dy = yb - ya, dz = zb - za;
                auto first = [&](double um, double du) {
                    return L * (tm * um * wm + (tm * du * dw + (du * wm + um * dw) * dt) / 12);
                };
                auto square = [&](double um, double du) {
                    return L * (tm * um * um * wm +
                                ((dw * um * um + 2 * wm * um * du) * dt +
                                 (2 * um * du * dw + du * du * wm) * tm) /
                                    12 +
                                dt * dw * du * du / 80);
                };
                S[28] = L * (tm * wm + dt * dw / 12);
                S[29] = first(ym, dy);
                S[30] = first(zm, dz);
                S[31] = L * (tm * wm * wm + dw * (tm * dw + 2 * dt * wm) / 12);
                S[32] = square(ym, dy);
                S[33] = L * (tm * wm * ym * zm + dy * dz * dt * dw / 80 +
                             (tm * dw * (ym * dz + zm * dy) + tm * wm * dy * dz +
                              dt * (wm * (ym * dz + zm * dy) + ym * zm * dw)) /
                                 12);
                S[34] = square(zm, dz);
                return;
            }
            for (int k = 28; k < 35; ++k) S[k] = 0;
            DWQB_Axis_Gauss(
                l, -1, 1, Intervals(l), [&](double x, double y, double z, double, double, double ds) {
                    const double w = Thickness(l, x) * ds, om = Warping_At(l, x);
                    const double f[7] = {om, om * y, om * z, om * om, om * y * y, om * y * z, om * z * z};
                    for (int i = 0; i < 7; ++i) S[28 + i] += w * f[i];
                });
        });
    // each part's ordinates get a zero mean: the warping values of the sums
    // take ∫ω dA = 0 for granted
    Shift_Parts(0, 0);
    double *W = flow_results.warping;
    // without centre-line area the values stay 0, as the section has them
    (void)DWQB_Calc_Warping_Values(root->sums, W);
    // a section whose centre-line second moments are singular (a single
    // straight plate) does not warp; its shear centre is the centroid
    const double *R = root->sums;
    if (R[18] != 0) {
        const double ys = R[19] / R[18], zs = R[20] / R[18];
        double Iy = R[23] - zs * R[20], Iz = R[21] - ys * R[19], Iyz = R[22] - ys * R[20], k = 0;
        if (!DWQB_Regularise_Inertia(&Iy, &Iz, &Iyz, &k)) W[4] = W[5] = W[8] = 0;
    }
    // separate parts twist together about the point through which the
    // parts' shear flows carry the shear forces (the sums' formula takes the
    // section's second moments, which hold for one part only)
    const bool parts = root->child_count > 1;
    // parallel resultants keep the shear centre of the sums
    if (parts) (void)DWQB_Flow_Shear_Centre(root, &W[0], &W[1]);
    // and then so do the ordinates ω_M about the shear centre, as the
    // warping stresses and the warping flows need them
    Shift_Parts(W[0], W[1]);
    if (parts) {
        // each part warps by its own constant about the common shear centre
        // (ordinates about the centroid for I_ω,S), with its own mean
        W[4] = W[5] = 0;
        for (int p = 0; p < root->child_count; ++p) {
            const double *S = root->children[p]->sums;
            W[4] += DWQB_Warping_Square_About(S, W[0], W[1]);
            W[5] += DWQB_Warping_Square_About(S, R[19] / R[18], R[20] / R[18]);
        }
    }
    return 1;
}

int DWQB_Outline_Shear_Centre(void)
{
    DWQB_Result_Rec *root = DWQB_Result_Section();
    if (!root) return 1;
    Clear_Node_Accumulators();
    double extremes[2] = {0, 0};
    DWQB_Warping_User_Rec u{};
    u.pole_y = u.y_M = flow_results.warping[0];
    u.pole_z = u.z_M = flow_results.warping[1];
    u.I_omega = flow_results.warping[4];
    u.section_extremes = extremes;
    DWQB_Result_Visitor_Rec v{};
    v.on_entry = DWQB_Line_Warping_Flow;
    v.on_group_end = DWQB_Part_Warping_Flows;
    v.user_entry = v.user_group = &u;
    (void)DWQB_Visit_Result_Buffer(&v); // the callbacks never stop the visit
    root->sums[39] = u.acc[1];
    root->sums[40] = u.acc[2];
    root->sums[44] = (root->sums[45] + root->sums[46]) * u.acc[3];
    if (u.section_set) {
        root->sums[16] = flow_results.warping[2] = extremes[0];
        root->sums[17] = flow_results.warping[3] = extremes[1];
    }
    // values the caller gives go with the plain way's line values, which
    // follow them (scaled ordinates, given torsion constant)
    const int given =
        DWQB_OPT_GIVEN_BASIC | DWQB_OPT_GIVEN_IT | DWQB_OPT_GIVEN_IW | DWQB_OPT_GIVEN_SHEAR_CENTRE;
    flows_in_use = !(dwqb_engine.options & given);
    return 1;
}

const DWQB_Flow_Results_Rec *DWQB_Flow_Results(void) { return &flow_results; }

int DWQB_Flows_In_Use(void) { return flows_in_use && DWQB_Result_Section() ? 1 : 0; }

void DWQB_Clear_Flow_Results(void)
{
    flows_in_use = false;
    flow_results = DWQB_Flow_Results_Rec{};
}

double DWQB_Flow_Warping_At(const DWQB_Line_Rec *line, double x)
{
    return line && line->result ? Warping_At(line, x) : 0;
}
