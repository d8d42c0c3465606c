// N-M-V distribution of an end-plate side by the joint's linear program.
#include "stahl_ec3/anschluss/resistance/momwid_mnv.h"

#include <algorithm>
#include <cmath>

#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "quorextr/solver/jointNMV.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/model/ergebnis.h"
#include "stahl_ec3/anschluss/resistance/momwid.h"

namespace {

constexpr double NO_VALUE = 1e10;
constexpr int N_MAX = JOINT_RESIST_MAX_ROWS;
enum { MODE_TENSION = 2 };

bool Done(const Joint_Result_Side_Rec &B, int c) { return (B.comp.done_flags >> (c - 1)) & 1; }

// The smaller of v and a candidate that is determined (above 0.001).
void Lower(double &v, double candidate)
{
    if (candidate > 0.001 && candidate < v) v = candidate;
}

double Finite_Or_Zero(double v) { return v > 1e9 ? 0.0 : v; }

struct Group {
    double resistance; // N
    int first, last;
};

// The groups of rows that limit the sum of their row forces (6.2.7.2 (8)).
int Collect_Groups(const Joint_Rec &J, const Joint_Result_Side_Rec &B, int n, int n0, Group *out)
{
    const Joint_Geom_Rec &G = J.geom;
    const Joint_Comp_Side_Rec &C = B.comp;
    const int mode = G.auto_bolt_groups, reduction = G.group_consideration;
    if ((mode && reduction == 1) || n0 < 2) return 0;
    const bool d3 = Done(B, 3), d4 = Done(B, 4), d5 = Done(B, 5), d8 = Done(B, 8);
    int count = 0;
    if (!mode || (reduction != 1 && reduction != 2)) {
        // One group per side over the flagged rows, from the first to the last.
        for (int side = 0; side < 2; side++) {
            const int *flags = side == 0 ? C.fc_gov_rows : C.ep_gov_rows;
            const double key = side == 0 ? C.F_t_fc_gov : C.F_t_ep_gov;
            if (side == 0 ? !(d3 || d4) : !(d5 || d8)) continue;
            if (!(key > 0.001)) continue;
            int first = -1, last = -1;
            for (int r = 0; r < n0; r++)
                if (flags[r]) {
                    if (first < 0) first = r;
                    last = r;
                }
            if (first < 0) continue;
            double R = NO_VALUE;
            if (side == 0) {
                if (d3) Lower(R, C.F_t_wc_single_group);
                if (d4) Lower(R, C.F_t_fc_gov);
            } else {
                if (d5) Lower(R, C.F_t_ep_gov);
                if (d8) Lower(R, C.F_t_wb_single_group);
            }
            out[count++] = {Finite_Or_Zero(R), first, last};
        }
        return count;
    }
    // Explicit groups, each with its own first and last row.
    for (int side = 0; side < 2; side++) {
        if (side == 0 ? !(d3 || d4) : !(d5 || d8)) continue;
        const double *key = side == 0 ? C.F_t_fc_group : C.F_t_ep_group;
        const double *other = side == 0 ? C.F_t_wc_group : C.F_t_wb_group;
        const int *first = side == 0 ? C.fc_group_first : C.ep_group_first;
        const int *last = side == 0 ? C.fc_group_last : C.ep_group_last;
        for (int g = 0; g < n0 - 1 && count < 2 * N_MAX; g++) {
            if (!(key[g] > 0.001)) continue;
            double R = NO_VALUE;
            Lower(R, key[g]);
            if (side == 0 ? d3 : d8) Lower(R, other[g]);
            out[count++] = {Finite_Or_Zero(R), std::clamp(first[g], 0, n - 1), std::clamp(last[g], 0, n - 1)};
        }
    }
    return count;
}

// The compression resistance of a flange: the smallest determined value of
// the done compression components 1 (V_wp,Rd/β_j), 2, 7, 20 and 15.
double Flange_Resistance(const Joint_Result_Side_Rec &B, int top)
{
    double R = NO_VALUE;
    for (int c : {1, 2, 7, 20, 15}) Lower(R, Joint_Flange_Component_Value(&B, c, top));
    return Finite_Or_Zero(R);
}

// The row, flange and shear forces of a solution into the side block
// (forces back from kN to N, positions from the compression point).
void Store(Joint_Result_Side_Rec &B, const JointNMV_Result_Rec &res, int m, double z0)
{
    Joint_Comp_Resist_Rec &R = B.resist;
    for (int r = 0; r < N_MAX; r++) {
        const double F_t = r < m ? res.F_t[r] * 1000.0 : 0.0;
        R.F_tr_Rd[r] = R.F_tr_Rd_star[r] = F_t;
        B.f_vr_rd[r] = r < m ? res.V_row[r] * 1000.0 : 0.0;
    }
    B.v_j_rd = res.V * 1000.0;
    R.F_c_Rd_top = res.F_c[0] * 1000.0;
    R.F_c_Rd_bottom = res.F_c[1] * 1000.0;
    R.u_nmv = res.U;
    R.sum_T = res.sum_F_t * 1000.0;
    R.sum_C = res.sum_F_c * 1000.0;
    R.z_T = res.z_t * 1000.0 + z0;
    R.z_C = res.z_c * 1000.0 + z0;
}

// Solved with a utilisation that means something: 1/λ with λ > 0.
bool Solved(JointNMV_Rec *model, JointNMV_Result_Rec *res)
{
    if (!jointNMV_Solve_LP(model, res)) return false;
    return res->U > 0.0 && res->U <= 1e9 && std::isfinite(res->U);
}

struct Records {
    JointNMV_Rec *model = nullptr;
    JointNMV_Result_Rec *result = nullptr;
    ~Records()
    {
        jointNMV_Free_Joint(model);
        jointNMV_Free_Result(result);
    }
};

} // namespace

Joint_Nmv_Outcome Joint_Calc_Nmv_Distribution(const Joint_Rec *joint, int side, Joint_Result_Side_Rec *block)
{
    if (!joint || !block || side < 0 || side > 1) return JOINT_NMV_FAILED;
    const Joint_Rec &J = *joint;
    const Joint_Side_Rec &S = J.geom.side[side];
    Joint_Result_Side_Rec &B = *block;
    const Joint_Comp_Side_Rec &C = B.comp;

    if (!std::isfinite(B.n_d) || !std::isfinite(B.m_d) || !std::isfinite(B.v_d)) {
        B.resist.u_nmv = 0.0;
        return JOINT_NMV_FAILED;
    }
    // Nothing to distribute: all forces of the distribution are zero.
    if (std::fabs(B.n_d) < 0.01 && std::fabs(B.m_d) < 0.01 && std::fabs(B.v_d) < 0.01) {
        for (int r = 0; r < N_MAX; r++) B.resist.F_tr_Rd[r] = B.resist.F_tr_Rd_star[r] = B.f_vr_rd[r] = 0.0;
        B.v_j_rd = B.resist.F_c_Rd_top = B.resist.F_c_Rd_bottom = 0.0;
        B.resist.u_nmv = B.resist.sum_T = B.resist.sum_C = B.resist.z_T = B.resist.z_C = 0.0;
        return JOINT_NMV_NO_LOAD;
    }
    B.resist.u_nmv = 0.0;

    const int n = std::clamp(Joint_Count_Tension_Rows(joint, &B), 0, N_MAX);
    const int n0 = std::min(std::clamp(B.row_count, 0, N_MAX), n);
    const int m = std::max(n, std::clamp(S.rows, 0, N_MAX));
    if (m < 1) return JOINT_NMV_FAILED;

    Group groups[2 * N_MAX];
    const int g = Collect_Groups(J, B, n, n0, groups);
    Records rec;
    rec.model = jointNMV_New_Joint(m, 2, g, 0);
    rec.result = jointNMV_New_Result(m, 2, g, 0);
    if (!rec.model || !rec.result) return JOINT_NMV_FAILED;
    JointNMV_Rec &model = *rec.model;
    jointNMV_Reset(&model);

    // The reference point: the centroid of the section in the connection
    // plane, z0 above the centre of the bottom flange.
    const Xsect_Rec &x = B.model ? B.model->side.joint_section : S.joint_section;
    const double z0 = x.h - x.z_s - 0.5 * x.t_fu;
    const double z_top = x.h - 0.5 * (x.t_fo + x.t_fu) - z0;

    // Bolt limits 0.95 n_b,r ΣF_t,Rd / bolts_per_row.
    const bool d10 = Done(B, 10);
    const int per_row = S.bolts_per_row > 0 ? S.bolts_per_row : 2;
    double lim[N_MAX] = {};
    if (d10)
        for (int r = 0; r < n; r++) lim[r] = C.F_t_Rd_row * 0.95 * B.row_bolts_tension[r] / per_row;
    const bool capped = J.geom.limit_bolt_resistance != 0 && d10;

    // Bolt rows: tension from components 3, 4, 5, 8; shear in the shear rows
    // from components 11 and 12.
    const int first_shear = m - std::clamp(B.shear_row_count, 0, m);
    for (int r = 0; r < m; r++) {
        JointNMV_Row_Rec &row = model.tension[r];
        double T = 0.0;
        if (r < n) {
            T = NO_VALUE;
            if (Done(B, 3)) Lower(T, C.F_t_wc_row[r]);
            if (Done(B, 4)) Lower(T, C.F_t_fc_row[r]);
            if (Done(B, 5)) Lower(T, C.F_t_ep_row[r]);
            if (Done(B, 8)) Lower(T, C.F_t_wb_row[r]);
            T = Finite_Or_Zero(T);
            if (capped) T = std::min(T, lim[r]);
        }
        double V = 0.0;
        if (r >= first_shear) {
            V = NO_VALUE;
            if (Done(B, 11)) {
                const double v = static_cast<double>(B.row_bolts_shear[r]) / per_row * C.F_v_Rd_row;
                if (v < V) V = v;
            }
            if (Done(B, 12) && C.F_b_Rd_row[r] < V) V = C.F_b_Rd_row[r];
            V = Finite_Or_Zero(V);
        }
        row.resistance = T * 0.001;
        row.shear_resistance = std::max(0.0, V) * 0.001;
        row.z = (B.row_lever_arm[r] - z0) * 0.001;
        row.flags = 0;
    }
    // Compression items: 0 the top flange, 1 the bottom flange.
    model.compression[0].resistance = Flange_Resistance(B, 1) * 0.001;
    model.compression[0].z = z_top * 0.001;
    model.compression[1].resistance = Flange_Resistance(B, 0) * 0.001;
    model.compression[1].z = -z0 * 0.001;
    for (int k = 0; k < 2; k++) model.compression[k].shear_resistance = 0.0, model.compression[k].flags = 0;
    for (int k = 0; k < g; k++) {
        model.tension_groups[k].resistance = groups[k].resistance * 0.001;
        model.tension_groups[k].first = groups[k].first;
        model.tension_groups[k].last = groups[k].last;
        model.tension_groups[k].flags = 0;
    }

    // The design forces are the direction in which the program lets the
    // actions grow: the load factor λ it returns is the margin of the joint
    // and 1/λ its utilisation. Tension is positive in the program.
    jointNMV_Clear_Actions(&model);
    model.dN = -0.001 * B.n_d;
    model.dM = 1e-6 * B.m_d;
    model.dV = 0.001 * std::fabs(B.v_d);
    JointNMV_Result_Rec &res = *rec.result;
    if (!Solved(&model, &res)) return JOINT_NMV_FAILED;
    // A failure of the second stage leaves the side block as it was.
    const Joint_Result_Side_Rec before = B;
    Store(B, res, m, z0);

    // Limited redistribution (6.2.7.2 (9)): a row above its bolt limit
    // makes the rows towards the centre of compression follow a linear
    // distribution from it.
    if (n >= 2 && J.geom.limit_bolt_resistance == 0 && d10) {
        model.flags |= JOINTNMV_LINEARISE;
        double F[N_MAX];
        const auto take = [&] {
            for (int r = 0; r < n; r++) F[r] = res.F_t[r] * 1000.0;
        };
        take();
        const double bottom = res.F_c[1] * 1000.0, top = res.F_c[0] * 1000.0;
        int from = 0, to = -1, step = 1;
        if (bottom < top - 0.001) {
            model.z0 = model.compression[0].z;
            from = n - 1, to = -1, step = -1;
        } else if (bottom > top + 0.001) {
            model.z0 = model.compression[1].z;
            from = 0, to = n - 1, step = 1;
        } else {
            from = to = 0;
        }
        bool again = false;
        for (int r = from; r != to; r += step) {
            if (!(F[r] > lim[r] + 0.001)) continue;
            model.reference_row = r;
            if (!Solved(&model, &res)) {
                B = before;
                return JOINT_NMV_FAILED;
            }
            take();
            again = true;
        }
        if (again && bottom > 0.1 && res.F_c[1] * 1000.0 > 0.1) Store(B, res, m, z0);
    }
    return JOINT_NMV_SOLVED;
}

void Joint_Print_Nmv_Rows(const Joint_Rec *joint, Joint_Result_Side_Rec *block, FILE *stream, int detail,
                          double z)
{
    if (!joint || !block) return;
    Joint_Result_Side_Rec &B = *block;
    // The forces of a distribution are no resistances of the joint.
    B.m_j_rd = B.n_j_t_rd = B.n_j_c_rd = 0.0;
    if (!stream) return;
    const char *P = doc_message_prefix;
    const int n = std::clamp(Joint_Count_Tension_Rows(joint, &B), 0, N_MAX);
    double sum = 0.0;
    for (int r = 0; r < n; r++) sum += B.resist.F_tr_Rd[r];
    Doc_Set_Tab_Step(2, n >= 10 ? 7.5 : 7.0);
    if (sum > 0.001)
        Doc_Printf(stream, "%s%s%s%s", P, detail > 0 ? "╬H" : "",
                   "Zugkraft je Schraubenreihe╬r (MNV-Interaktion)", "\n");
    Joint_Print_Row_Forces(joint, &B, stream, detail, z);
    if (detail > 0 && B.load_kind == MODE_TENSION && sum > 0.001)
        Doc_Printf(stream, "%s╬t▓F╬\\tr,Rd╬r = %.1lf kN\n", P, Unit_N_To_kN(sum));
    if (detail > 0) Doc_Add_Space(0.3);
    const double bottom = B.resist.F_c_Rd_bottom, top = B.resist.F_c_Rd_top;
    if (bottom > 0.001 || top > 0.001) {
        Doc_Printf(stream, "%s%sDruckkraft in den Flanschen╬r (MNV-Interaktion)\n", P,
                   detail > 0 ? "╬H" : "");
        if (bottom > 0.001) Doc_Printf(stream, "%sunten: ╬tF╬\\c,Rd╬r = %.1lf kN\n", P, Unit_N_To_kN(bottom));
        if (top > 0.001) Doc_Printf(stream, "%soben: ╬tF╬\\c,Rd╬r = %.1lf kN\n", P, Unit_N_To_kN(top));
        if (detail > 0) Doc_Add_Space(0.3);
        if (detail == 0) Doc_Printf(stream, "%sBiegetragfähigkeit\n", P);
    }
    if (detail > 0) Doc_Add_Space(-0.3);
}
