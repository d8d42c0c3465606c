// Joint N-M-V interaction by linear programming (lp_solve 5.5), the elastic
// neutral axis, the M/N interaction polygon and the text dumps.
#include "quorextr/solver/jointNMV.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <new>
#include <vector>

#include "output/basepath.h"

#include <lpsolve/lp_lib.h>

namespace {

constexpr double big_axis = 1e10; // axis "at infinity" and U of a joint that carries nothing
constexpr double default_stiffness = 100000.0;

int clamp_count(int n) { return n > 0 ? n : 0; }

bool is_finite(double v) { return std::isfinite(v); }

int sign_of(double v) { return v >= 0.0 ? 1 : -1; }

// ---------------------------------------------------------------------------
// Blocks: the head followed by its arrays, all of 8-byte members first.

size_t joint_block_size(int nt, int nc, int ntg, int ncg)
{
    return sizeof(JointNMV_Rec) + (size_t(nt) + size_t(nc)) * sizeof(JointNMV_Row_Rec) +
           (size_t(ntg) + size_t(ncg)) * sizeof(JointNMV_Group_Rec);
}

size_t result_block_size(int nt, int nc, int ntg, int ncg)
{
    const size_t doubles = size_t(nt) * 5 + size_t(nc) * 2 + size_t(ntg) + size_t(ncg) + size_t(nt);
    const size_t ints = size_t(nt) * 3 + size_t(nc) + size_t(ntg) + size_t(ncg);
    return sizeof(JointNMV_Result_Rec) + doubles * sizeof(double) + ints * sizeof(int);
}

// Points the result's arrays into its block.
void place_result_arrays(JointNMV_Result_Rec *r)
{
    const int nt = r->n_tension, nc = r->n_compression, ntg = r->n_tension_groups,
              ncg = r->n_compression_groups;
    double *d = reinterpret_cast<double *>(r + 1);
    r->F_t = d, d += nt;
    r->F_c = d, d += nc;
    r->V_row = d, d += nt;
    r->U_t = d, d += nt;
    r->U_c = d, d += nc;
    r->U_v = d, d += nt;
    r->U_tg = d, d += ntg;
    r->U_cg = d, d += ncg;
    r->U_NMV = d, d += nt;
    int *i = reinterpret_cast<int *>(d);
    r->state_t = i, i += nt;
    r->state_c = i, i += nc;
    r->state_v = i, i += nt;
    r->state_tg = i, i += ntg;
    r->state_cg = i, i += ncg;
    r->state_nmv = i;
}

void reset_result_to(JointNMV_Result_Rec *r, int nt, int nc, int ntg, int ncg)
{
    std::memset(static_cast<void *>(r), 0, result_block_size(nt, nc, ntg, ncg));
    r->n_tension = nt;
    r->n_compression = nc;
    r->n_tension_groups = ntg;
    r->n_compression_groups = ncg;
    place_result_arrays(r);
    r->n_active_tension = nt;
    r->n_active_compression = nc;
    r->n_active_shear = nt;
    r->n_active_tension_groups = ntg;
    r->n_active_compression_groups = ncg;
    r->n_active_interaction = nt;
    r->direction = 1;
}

// Every number the program builds on must be finite; excluded rows and
// groups are not looked at.
bool joint_numbers_finite(const JointNMV_Rec *j)
{
    const double values[] = {j->dN, j->dM, j->dV, j->N0, j->M0, j->V0, j->k_t, j->k_v, j->z0, j->axis_z};
    for (double v : values)
        if (!is_finite(v)) return false;
    auto rows_ok = [](const JointNMV_Row_Rec *rows, int n) {
        for (int i = 0; i < n; ++i) {
            const JointNMV_Row_Rec &row = rows[i];
            if (row.flags & JOINTNMV_ROW_EXCLUDED) continue;
            if (!is_finite(row.resistance) || !is_finite(row.shear_resistance) || !is_finite(row.z) ||
                !is_finite(row.k_ini))
                return false;
        }
        return true;
    };
    auto groups_ok = [](const JointNMV_Group_Rec *groups, int n) {
        for (int g = 0; g < n; ++g)
            if (!(groups[g].flags & JOINTNMV_ROW_EXCLUDED) && !is_finite(groups[g].resistance)) return false;
        return true;
    };
    return rows_ok(j->tension, j->n_tension) && rows_ok(j->compression, j->n_compression) &&
           groups_ok(j->tension_groups, j->n_tension_groups) &&
           groups_ok(j->compression_groups, j->n_compression_groups);
}

// A group that takes part names rows that exist.
bool group_rows_valid(const JointNMV_Group_Rec *groups, int n_groups, int n_rows)
{
    for (int g = 0; g < n_groups; ++g) {
        const JointNMV_Group_Rec &grp = groups[g];
        if ((grp.flags & JOINTNMV_ROW_EXCLUDED) || grp.last < grp.first) continue;
        if (grp.first < 0 || grp.last >= n_rows) return false;
    }
    return true;
}

// The linearisation of the tension forces: from the reference row towards z0.
struct Linearisation {
    bool requested = false;
    int ref = -1;
    double z_ref = 0.0, e = 0.0, K_ref = 0.0;

    // Row at z on the z0 side of the reference row.
    bool on_z0_side(double z) const { return e >= 0.0 ? z >= z_ref : z <= z_ref; }
    // Row at or beyond z0: out of tension.
    bool beyond_z0(double z, double z0) const { return e >= 0.0 ? z >= z0 : z <= z0; }
};

Linearisation linearisation_of(const JointNMV_Rec *j, int flags)
{
    Linearisation lin;
    if ((flags & JOINTNMV_LINEARISE) && j->reference_row >= 0 && j->reference_row < j->n_tension) {
        lin.requested = true;
        lin.ref = j->reference_row;
        lin.z_ref = j->tension[lin.ref].z;
        lin.e = j->z0 - lin.z_ref;
        lin.K_ref = j->tension[lin.ref].k_ini;
    }
    return lin;
}

// Steps 6-8: which rows and groups take part.
void mark_rows(const JointNMV_Rec *j, JointNMV_Result_Rec *r, const Linearisation &lin, bool axis)
{
    for (int i = 0; i < j->n_tension; ++i) {
        const JointNMV_Row_Rec &row = j->tension[i];
        int &st = r->state_t[i];
        if (row.flags & JOINTNMV_ROW_EXCLUDED) {
            st = JOINTNMV_STATE_INACTIVE | JOINTNMV_STATE_NO_SHEAR;
            r->state_v[i] = JOINTNMV_STATE_INACTIVE;
            continue;
        }
        bool out = lin.requested && i != lin.ref && lin.beyond_z0(row.z, j->z0);
        if (axis && jointNMV_Row_Side(row.z, 1, r->axis_z, r->direction) <= 0) out = true;
        if (out) {
            st |= JOINTNMV_STATE_INACTIVE;
            if (row.flags & JOINTNMV_ROW_NO_SHEAR_WITHOUT_TENSION) {
                st |= JOINTNMV_STATE_NO_SHEAR;
                r->state_v[i] = JOINTNMV_STATE_INACTIVE;
            }
        }
        if (!(row.resistance > 0.0)) st |= JOINTNMV_STATE_INACTIVE;
        if (!(row.shear_resistance > 0.0)) {
            st |= JOINTNMV_STATE_NO_SHEAR;
            r->state_v[i] = JOINTNMV_STATE_INACTIVE;
        }
    }
    for (int i = 0; i < j->n_compression; ++i) {
        const JointNMV_Row_Rec &row = j->compression[i];
        if ((row.flags & JOINTNMV_ROW_EXCLUDED) || !(row.resistance > 0.0) ||
            (axis && jointNMV_Row_Side(row.z, 2, r->axis_z, r->direction) <= 0))
            r->state_c[i] = JOINTNMV_STATE_INACTIVE;
    }
    auto mark_groups = [](const JointNMV_Group_Rec *groups, int n, int *gstate, int *rstate) {
        for (int g = 0; g < n; ++g) {
            const JointNMV_Group_Rec &grp = groups[g];
            if ((grp.flags & JOINTNMV_ROW_EXCLUDED) || grp.last < grp.first) {
                gstate[g] = JOINTNMV_STATE_INACTIVE;
                continue;
            }
            if (!(grp.resistance > 0.0)) {
                gstate[g] = JOINTNMV_STATE_INACTIVE;
                for (int i = grp.first; i <= grp.last; ++i) rstate[i] |= JOINTNMV_STATE_INACTIVE;
            }
        }
        for (int g = 0; g < n; ++g) {
            if (gstate[g] & JOINTNMV_STATE_INACTIVE) continue;
            bool any = false;
            for (int i = groups[g].first; i <= groups[g].last; ++i)
                any |= !(rstate[i] & JOINTNMV_STATE_INACTIVE);
            if (!any) gstate[g] = JOINTNMV_STATE_INACTIVE;
        }
    };
    mark_groups(j->tension_groups, j->n_tension_groups, r->state_tg, r->state_t);
    mark_groups(j->compression_groups, j->n_compression_groups, r->state_cg, r->state_c);
}

// Step 9: counts of what takes part, and the interaction state.
void count_active(const JointNMV_Rec *j, JointNMV_Result_Rec *r)
{
    r->n_active_tension = r->n_active_compression = r->n_active_shear = r->n_active_interaction = 0;
    r->n_active_tension_groups = r->n_active_compression_groups = 0;
    for (int i = 0; i < j->n_tension; ++i) {
        const bool t = !(r->state_t[i] & JOINTNMV_STATE_INACTIVE);
        const bool v = !(r->state_v[i] & JOINTNMV_STATE_INACTIVE);
        r->n_active_tension += t;
        r->n_active_shear += v;
        r->n_active_interaction += t && v;
        r->state_nmv[i] = (t && v) ? 0 : JOINTNMV_STATE_INACTIVE;
    }
    for (int i = 0; i < j->n_compression; ++i)
        r->n_active_compression += !(r->state_c[i] & JOINTNMV_STATE_INACTIVE);
    for (int g = 0; g < j->n_tension_groups; ++g)
        r->n_active_tension_groups += !(r->state_tg[g] & JOINTNMV_STATE_INACTIVE);
    for (int g = 0; g < j->n_compression_groups; ++g)
        r->n_active_compression_groups += !(r->state_cg[g] & JOINTNMV_STATE_INACTIVE);
}

// The linearisation takes effect when its reference row is in tension and
// another row in tension lies on the z0 side of it.
bool linearisation_applies(const JointNMV_Rec *j, const JointNMV_Result_Rec *r, const Linearisation &lin)
{
    if (!lin.requested || (r->state_t[lin.ref] & JOINTNMV_STATE_INACTIVE)) return false;
    for (int i = 0; i < j->n_tension; ++i)
        if (i != lin.ref && !(r->state_t[i] & JOINTNMV_STATE_INACTIVE) && lin.on_z0_side(j->tension[i].z))
            return true;
    return false;
}

// The work buffer and the model, released on every way out.
struct Work_Buffer {
    double *row = nullptr;
    int *cols = nullptr;
    ~Work_Buffer()
    {
        Util_Free(__FILE__, __LINE__, "jointNMV row", row);
        Util_Free(__FILE__, __LINE__, "jointNMV cols", cols);
    }
};
struct Lp_Model {
    lprec *lp = nullptr;
    ~Lp_Model()
    {
        if (lp) delete_lp(lp);
    }
};

int status_of_solve(int answer)
{
    switch (answer) {
    case OPTIMAL:
        return JOINTNMV_STATUS_OK;
    case INFEASIBLE:
        return JOINTNMV_STATUS_INFEASIBLE;
    case UNBOUNDED:
        return JOINTNMV_STATUS_UNBOUNDED;
    case DEGENERATE:
        return JOINTNMV_STATUS_DEGENERATE;
    case NUMFAILURE:
    case ACCURACYERROR:
        return JOINTNMV_STATUS_NUMERIC;
    case NOMEMORY:
        return JOINTNMV_STATUS_NO_MEMORY;
    default:
        return JOINTNMV_STATUS_MODEL;
    }
}

// The linear program of one solve: its columns, the actions as solved (dV
// and V0 with the sign s taken out) and what it leaves out.
struct Lp_Setup {
    const JointNMV_Rec *j = nullptr;
    JointNMV_Result_Rec *r = nullptr;
    Linearisation lin;
    bool nm = false, v = false, dn_neg = false, dm_neg = false, dv_neg = false;
    bool interaction = false, linearise = false;
    double dN = 0.0, dM = 0.0, dV = 0.0, N0 = 0.0, M0 = 0.0, V0 = 0.0, s = 1.0;
    std::vector<int> col_t, col_c, col_v; // column per row, 0 when none
    int n_cols = 0;
    int max_group = 0;
};

void number_columns(Lp_Setup &p)
{
    const JointNMV_Rec *j = p.j;
    const JointNMV_Result_Rec *r = p.r;
    p.col_t.assign(j->n_tension, 0);
    p.col_c.assign(j->n_compression, 0);
    p.col_v.assign(j->n_tension, 0);
    if (p.nm) {
        for (int i = 0; i < j->n_tension; ++i)
            if (!(r->state_t[i] & JOINTNMV_STATE_INACTIVE)) p.col_t[i] = ++p.n_cols;
        for (int i = 0; i < j->n_compression; ++i)
            if (!(r->state_c[i] & JOINTNMV_STATE_INACTIVE)) p.col_c[i] = ++p.n_cols;
    }
    if (p.v)
        for (int i = 0; i < j->n_tension; ++i)
            if (!(r->state_v[i] & JOINTNMV_STATE_INACTIVE)) p.col_v[i] = ++p.n_cols;
    auto widest = [](const JointNMV_Group_Rec *groups, int n, const int *state) {
        int w = 0;
        for (int g = 0; g < n; ++g)
            if (!(state[g] & JOINTNMV_STATE_INACTIVE)) w = std::max(w, groups[g].last - groups[g].first + 1);
        return w;
    };
    p.max_group = std::max(widest(j->tension_groups, j->n_tension_groups, r->state_tg),
                           widest(j->compression_groups, j->n_compression_groups, r->state_cg));
}

// Rows the program adds after the objective, in the order they are built.
int count_lp_rows(const Lp_Setup &p)
{
    int n = 0;
    if (p.nm) n += p.r->n_active_tension_groups + p.r->n_active_compression_groups;
    if (p.interaction) n += p.r->n_active_interaction;
    if (p.nm) {
        n += p.dn_neg + p.dm_neg + (p.v && p.dv_neg);
        n += (!p.dn_neg && !p.dm_neg) + (!p.dn_neg && p.v && !p.dv_neg) +
             (p.dn_neg && !p.dm_neg && p.v && !p.dv_neg);
        if (p.linearise)
            for (int i = 0; i < p.j->n_tension; ++i)
                if (i != p.lin.ref && p.col_t[i] && p.lin.on_z0_side(p.j->tension[i].z)) ++n;
    }
    return n;
}

double zmax_of(const JointNMV_Rec *j)
{
    double zmax = 0.001;
    for (int i = 0; i < j->n_tension; ++i)
        if (!(j->tension[i].flags & JOINTNMV_ROW_EXCLUDED)) zmax = std::max(zmax, std::fabs(j->tension[i].z));
    for (int i = 0; i < j->n_compression; ++i)
        if (!(j->compression[i].flags & JOINTNMV_ROW_EXCLUDED))
            zmax = std::max(zmax, std::fabs(j->compression[i].z));
    return zmax;
}

// Builds and solves the model; on success w·(dN·N0 + dM·M0 + dV·V0) of the
// objective is handed back in *constant so that λ can be taken out of it.
[[nodiscard]] int build_and_solve(Lp_Setup &p, Work_Buffer &wb, Lp_Model &model, double *constant)
{
    const JointNMV_Rec *j = p.j;
    const JointNMV_Result_Rec *r = p.r;
    const int nc = p.n_cols;
    wb.row = static_cast<double *>(
        Util_Malloc(__FILE__, __LINE__, "jointNMV row", (size_t(nc) + 1) * sizeof(double)));
    wb.cols = static_cast<int *>(
        Util_Malloc(__FILE__, __LINE__, "jointNMV cols", size_t(std::max(p.max_group, 2)) * sizeof(int)));
    if (!wb.row || !wb.cols) return JOINTNMV_STATUS_NO_MEMORY;
    double *row = wb.row;
    int *cols = wb.cols;
    auto clear_row = [&] { std::fill(row, row + nc + 1, 0.0); };

    model.lp = make_lp(0, nc);
    if (!model.lp) return JOINTNMV_STATUS_NO_MEMORY;
    lprec *lp = model.lp;
    set_maxim(lp);
    set_verbose(lp, 1);
    for (int i = 0; i < j->n_tension; ++i) {
        if (p.col_t[i] && !set_upbo(lp, p.col_t[i], j->tension[i].resistance)) return JOINTNMV_STATUS_MODEL;
        if (p.col_v[i] && !set_upbo(lp, p.col_v[i], j->tension[i].shear_resistance))
            return JOINTNMV_STATUS_MODEL;
    }
    for (int i = 0; i < j->n_compression; ++i)
        if (p.col_c[i] && !set_upbo(lp, p.col_c[i], j->compression[i].resistance))
            return JOINTNMV_STATUS_MODEL;
    if (!set_add_rowmode(lp, TRUE)) return JOINTNMV_STATUS_MODEL;

    // Objective: w·(dN·N + dM·M + dV·V) of the parts that remain.
    const bool use_dn = p.nm && !p.dn_neg, use_dm = p.nm && !p.dm_neg;
    const double sq = (use_dn ? p.dN * p.dN : 0.0) + (use_dm ? p.dM * p.dM : 0.0) + (p.v ? p.dV * p.dV : 0.0);
    const double w = sq > 0.0 ? 1.0 / sq : 0.0;
    clear_row();
    for (int i = 0; i < j->n_tension; ++i) {
        if (p.col_t[i])
            row[p.col_t[i]] = w * ((use_dn ? p.dN : 0.0) + (use_dm ? p.dM * j->tension[i].z : 0.0));
        if (p.col_v[i]) row[p.col_v[i]] = w * p.dV;
    }
    for (int i = 0; i < j->n_compression; ++i)
        if (p.col_c[i])
            row[p.col_c[i]] = -w * ((use_dn ? p.dN : 0.0) + (use_dm ? p.dM * j->compression[i].z : 0.0));
    if (!set_obj_fn(lp, row)) return JOINTNMV_STATUS_MODEL;
    *constant = w * ((use_dn ? p.dN * p.N0 : 0.0) + (use_dm ? p.dM * p.M0 : 0.0) + (p.v ? p.dV * p.V0 : 0.0));
    if (!resize_lp(lp, count_lp_rows(p), get_Ncolumns(lp))) return JOINTNMV_STATUS_MODEL;

    auto add_sparse = [&](int n, int type, double rhs) {
        return add_constraintex(lp, n, row, cols, type, rhs) ? 0 : JOINTNMV_STATUS_MODEL;
    };
    // Group rows: the forces of the group's rows within the group resistance.
    auto add_groups = [&](const JointNMV_Group_Rec *groups, int n, const int *state,
                          const std::vector<int> &col) {
        for (int g = 0; g < n; ++g) {
            if (state[g] & JOINTNMV_STATE_INACTIVE) continue;
            int k = 0;
            for (int i = groups[g].first; i <= groups[g].last; ++i)
                if (col[i]) row[k] = 1.0, cols[k++] = col[i];
            if (int st = add_sparse(k, LE, groups[g].resistance)) return st;
        }
        return 0;
    };
    if (p.nm) {
        if (int st = add_groups(j->tension_groups, j->n_tension_groups, r->state_tg, p.col_t)) return st;
        if (int st = add_groups(j->compression_groups, j->n_compression_groups, r->state_cg, p.col_c))
            return st;
    }
    if (p.interaction)
        for (int i = 0; i < j->n_tension; ++i) {
            if (!p.col_t[i] || !p.col_v[i]) continue;
            const JointNMV_Row_Rec &t = j->tension[i];
            row[0] = t.resistance != 0.0 ? j->k_t / t.resistance : 0.0, cols[0] = p.col_t[i];
            row[1] = t.shear_resistance != 0.0 ? j->k_v / t.shear_resistance : 0.0, cols[1] = p.col_v[i];
            if (int st = add_sparse(2, LE, 1.0)) return st;
        }
    if (p.nm) {
        // Dense equality rows: coefficient ft(z) for F_t, fc(z) for F_c and
        // cv for V.
        auto add_dense = [&](auto ft, auto fc, double cv, double rhs) {
            clear_row();
            for (int i = 0; i < j->n_tension; ++i) {
                if (p.col_t[i]) row[p.col_t[i]] = ft(j->tension[i].z);
                if (p.col_v[i]) row[p.col_v[i]] = cv;
            }
            for (int i = 0; i < j->n_compression; ++i)
                if (p.col_c[i]) row[p.col_c[i]] = fc(j->compression[i].z);
            return add_constraint(lp, row, EQ, rhs) ? 0 : JOINTNMV_STATUS_MODEL;
        };
        const double dN = p.dN, dM = p.dM, dV = p.dV, N0 = p.N0, M0 = p.M0, V0 = p.V0;
        const double zmax = zmax_of(j);
        auto one = [](double) { return 1.0; };
        auto minus_one = [](double) { return -1.0; };
        auto zero = [](double) { return 0.0; };
        int st = 0;
        if (p.dn_neg) st = add_dense(one, minus_one, 0.0, N0);
        if (!st && p.dm_neg) st = add_dense([](double z) { return z; }, [](double z) { return -z; }, 0.0, M0);
        if (!st && p.v && p.dv_neg) st = add_dense(zero, zero, 1.0, V0);
        // Combined rows: the internal forces stay on the load path
        // (N, M, V) = (N0, M0, V0) + λ (dN, dM, dV).
        if (!st && !p.dn_neg && !p.dm_neg) {
            const double c = 1.0 / std::sqrt((dN * zmax) * (dN * zmax) + dM * dM);
            st = add_dense([&](double z) { return c * (dM - dN * z); },
                           [&](double z) { return c * (dN * z - dM); }, 0.0, c * (dM * N0 - dN * M0));
        }
        if (!st && !p.dn_neg && p.v && !p.dv_neg) {
            const double c = 1.0 / std::sqrt(dN * dN + dV * dV);
            st = add_dense([&](double) { return c * dV; }, [&](double) { return -c * dV; }, -c * dN,
                           c * (dV * N0 - dN * V0));
        }
        if (!st && p.dn_neg && !p.dm_neg && p.v && !p.dv_neg) {
            const double c = 1.0 / std::sqrt((dV * zmax) * (dV * zmax) + dM * dM);
            st = add_dense([&](double z) { return c * z * dV; }, [&](double z) { return -c * z * dV; },
                           -c * dM, c * (dV * M0 - dM * V0));
        }
        if (st) return st;
        if (p.linearise) {
            const int ref = p.lin.ref;
            const double h0 = std::fabs(p.lin.e);
            for (int i = 0; i < j->n_tension; ++i) {
                const JointNMV_Row_Rec &t = j->tension[i];
                if (i == ref || !p.col_t[i] || !p.lin.on_z0_side(t.z)) continue;
                if (p.lin.e * (j->z0 - t.z) <= 0.0) {
                    row[0] = 1.0, cols[0] = p.col_t[i];
                    if ((st = add_sparse(1, EQ, 0.0))) return st;
                    continue;
                }
                const double h = std::fabs(j->z0 - t.z);
                const bool weighted = p.r->flags & JOINTNMV_LINEARISE_STIFFNESS;
                row[0] = weighted ? h0 * p.lin.K_ref : h0, cols[0] = p.col_t[i];
                row[1] = weighted ? -h * t.k_ini : -h, cols[1] = p.col_t[ref];
                if ((st = add_sparse(2, LE, 0.0))) return st;
            }
        }
    }
    if (!set_add_rowmode(lp, FALSE)) return JOINTNMV_STATUS_MODEL;
    return status_of_solve(solve(lp));
}

} // namespace

// ---------------------------------------------------------------------------
// Records

JointNMV_Rec *jointNMV_New_Joint(int n_tension, int n_compression, int n_tension_groups,
                                 int n_compression_groups)
{
    const int nt = clamp_count(n_tension), nc = clamp_count(n_compression);
    const int ntg = clamp_count(n_tension_groups), ncg = clamp_count(n_compression_groups);
    auto *j = static_cast<JointNMV_Rec *>(
        Util_Malloc(__FILE__, __LINE__, "JointNMV_Rec", joint_block_size(nt, nc, ntg, ncg)));
    if (!j) return nullptr;
    std::memset(static_cast<void *>(j), 0, sizeof(JointNMV_Rec));
    j->n_tension = nt;
    j->n_compression = nc;
    j->n_tension_groups = ntg;
    j->n_compression_groups = ncg;
    j->tension = reinterpret_cast<JointNMV_Row_Rec *>(j + 1);
    j->compression = j->tension + nt;
    j->tension_groups = reinterpret_cast<JointNMV_Group_Rec *>(j->compression + nc);
    j->compression_groups = j->tension_groups + ntg;
    jointNMV_Reset(j);
    return j;
}

void jointNMV_Reset(JointNMV_Rec *joint)
{
    if (!joint) return;
    JointNMV_Rec &j = *joint;
    j.flags = 0;
    const JointNMV_Row_Rec row{0.0, 0.0, 0.0, default_stiffness, 0};
    std::fill(j.tension, j.tension + j.n_tension, row);
    std::fill(j.compression, j.compression + j.n_compression, row);
    const JointNMV_Group_Rec group{0.0, 0, 0, 0};
    std::fill(j.tension_groups, j.tension_groups + j.n_tension_groups, group);
    std::fill(j.compression_groups, j.compression_groups + j.n_compression_groups, group);
    jointNMV_Clear_Actions(&j);
    j.k_t = 1.0 / 1.4;
    j.k_v = 1.0;
    j.tolerance = 1e-6;
    j.reference_row = 0;
    j.z0 = 0.0;
    j.direction = 1;
    j.axis_z = 0.0;
}

JointNMV_Rec *jointNMV_Clear_Actions(JointNMV_Rec *joint)
{
    if (joint) joint->dN = joint->dM = joint->dV = joint->N0 = joint->M0 = joint->V0 = 0.0;
    return joint;
}

JointNMV_Rec *jointNMV_Free_Joint(JointNMV_Rec *joint)
{
    Util_Free(__FILE__, __LINE__, "JointNMV_Rec", joint);
    return nullptr;
}

JointNMV_Result_Rec *jointNMV_New_Result(int n_tension, int n_compression, int n_tension_groups,
                                         int n_compression_groups)
{
    const int nt = clamp_count(n_tension), nc = clamp_count(n_compression);
    const int ntg = clamp_count(n_tension_groups), ncg = clamp_count(n_compression_groups);
    auto *r = static_cast<JointNMV_Result_Rec *>(
        Util_Malloc(__FILE__, __LINE__, "JointNMV_Result_Rec", result_block_size(nt, nc, ntg, ncg)));
    if (!r) return nullptr;
    reset_result_to(r, nt, nc, ntg, ncg);
    // A new result counts nothing as active yet.
    r->n_active_tension = r->n_active_compression = r->n_active_shear = r->n_active_interaction = 0;
    r->n_active_tension_groups = r->n_active_compression_groups = 0;
    return r;
}

void jointNMV_Reset_Result(JointNMV_Result_Rec *result)
{
    if (result)
        reset_result_to(result, result->n_tension, result->n_compression, result->n_tension_groups,
                        result->n_compression_groups);
}

JointNMV_Result_Rec *jointNMV_Free_Result(JointNMV_Result_Rec *result)
{
    Util_Free(__FILE__, __LINE__, "JointNMV_Result_Rec", result);
    return nullptr;
}

// ---------------------------------------------------------------------------
// The linear program

namespace {

// Every failure leaves U at 1e10, so that a caller who reads U without the
// status never takes a failed solve for a safe joint.
[[nodiscard]] int fail(JointNMV_Result_Rec *r, int status)
{
    r->status = status;
    r->U = big_axis;
    return 0;
}

// Steps 11-13: the row forces, utilisations and sums of the solution x
// (x[k-1] is column k).
void read_solution(const Lp_Setup &p, const double *x, double lambda)
{
    const JointNMV_Rec *j = p.j;
    JointNMV_Result_Rec *r = p.r;
    r->lambda = lambda;
    r->U = lambda > 0.0 ? 1.0 / lambda : big_axis;
    const double tol = j->tolerance > 0.0 ? j->tolerance : 0.0;
    auto add_shear_full = [r](double FvR) {
        if (FvR > 0.0) r->V_zug += FvR, r->V_max += FvR, r->V_min += FvR;
    };
    if (p.nm) {
        double sum_t_z = 0.0, sum_c_z = 0.0;
        for (int i = 0; i < j->n_tension; ++i) {
            const JointNMV_Row_Rec &t = j->tension[i];
            const int st = r->state_t[i];
            if (!p.col_t[i]) {
                if ((st & JOINTNMV_STATE_INACTIVE) && !(st & JOINTNMV_STATE_NO_SHEAR))
                    add_shear_full(t.shear_resistance);
                continue;
            }
            const double F = x[p.col_t[i] - 1];
            r->F_t[i] = F;
            if (t.resistance != 0.0) r->U_t[i] = F / t.resistance;
            r->N += F;
            r->M += F * t.z;
            r->sum_F_t += F;
            sum_t_z += F * t.z;
            if (st & JOINTNMV_STATE_NO_SHEAR) continue;
            const double FvR = t.shear_resistance, u = r->U_t[i];
            if (j->k_v > 0.0) {
                r->V_zug += (1.0 - j->k_t * u) * FvR / j->k_v;
                r->V_max += (1.0 - r->U * j->k_t * u) * FvR / j->k_v;
            } else {
                r->V_zug += FvR;
                r->V_max += FvR;
            }
            r->V_min += F <= tol ? FvR : FvR * (1.0 - j->k_t);
        }
        for (int i = 0; i < j->n_compression; ++i) {
            if (!p.col_c[i]) continue;
            const JointNMV_Row_Rec &c = j->compression[i];
            const double F = x[p.col_c[i] - 1];
            r->F_c[i] = F;
            r->U_c[i] = F / c.resistance;
            r->N -= F;
            r->M -= F * c.z;
            r->sum_F_c += F;
            sum_c_z += F * c.z;
        }
        if (r->sum_F_t != 0.0) r->z_t = sum_t_z / r->sum_F_t;
        if (r->sum_F_c != 0.0) r->z_c = sum_c_z / r->sum_F_c;
        if (r->sum_F_t != 0.0 && r->sum_F_c != 0.0) r->z = r->z_t - r->z_c;
        r->res_N = r->N - j->N0 - j->dN * lambda;
        r->res_M = r->M - j->M0 - j->dM * lambda;
        for (int g = 0; g < j->n_tension_groups; ++g) {
            const JointNMV_Group_Rec &grp = j->tension_groups[g];
            if ((r->state_tg[g] & JOINTNMV_STATE_INACTIVE) || grp.resistance == 0.0) continue;
            double sum = 0.0;
            for (int i = grp.first; i <= grp.last; ++i) sum += r->F_t[i];
            r->U_tg[g] = sum / grp.resistance;
        }
        for (int g = 0; g < j->n_compression_groups; ++g) {
            const JointNMV_Group_Rec &grp = j->compression_groups[g];
            if ((r->state_cg[g] & JOINTNMV_STATE_INACTIVE) || grp.resistance == 0.0) continue;
            double sum = 0.0;
            for (int i = grp.first; i <= grp.last; ++i) sum += r->F_c[i];
            r->U_cg[g] = sum / grp.resistance;
        }
    } else {
        for (int i = 0; i < j->n_tension; ++i) {
            const JointNMV_Row_Rec &t = j->tension[i];
            if (!(t.flags & (JOINTNMV_ROW_EXCLUDED | JOINTNMV_ROW_NO_SHEAR_WITHOUT_TENSION)))
                add_shear_full(t.shear_resistance);
        }
    }
    if (p.v) {
        for (int i = 0; i < j->n_tension; ++i) {
            if (!p.col_v[i]) continue;
            const JointNMV_Row_Rec &t = j->tension[i];
            const double v = x[p.col_v[i] - 1];
            r->V_row[i] = p.s * v;
            r->U_v[i] = v / t.shear_resistance;
            r->U_NMV[i] = r->U_v[i];
            if (p.col_t[i] && t.resistance != 0.0)
                r->U_NMV[i] = j->k_v * r->U_v[i] + j->k_t * r->F_t[i] / t.resistance;
            r->V += r->V_row[i];
        }
        r->res_V = r->V - j->V0 - j->dV * lambda;
    }
}

} // namespace

int jointNMV_Solve_LP(JointNMV_Rec *joint, JointNMV_Result_Rec *result)
{
    if (!result) return 0;
    jointNMV_Reset_Result(result);
    JointNMV_Result_Rec *r = result;
    const JointNMV_Rec *j = joint;
    if (!j) return fail(r, JOINTNMV_STATUS_ARGUMENTS);
    if (r->n_tension != j->n_tension || r->n_compression != j->n_compression ||
        r->n_tension_groups != j->n_tension_groups || r->n_compression_groups != j->n_compression_groups)
        return fail(r, JOINTNMV_STATUS_ARGUMENTS);
    if (!joint_numbers_finite(j) || !group_rows_valid(j->tension_groups, j->n_tension_groups, j->n_tension) ||
        !group_rows_valid(j->compression_groups, j->n_compression_groups, j->n_compression))
        return fail(r, JOINTNMV_STATUS_ARGUMENTS);

    r->dN = j->dN, r->dM = j->dM, r->dV = j->dV;
    r->N0 = j->N0, r->M0 = j->M0, r->V0 = j->V0;
    double s = 1.0, dV = j->dV, V0 = j->V0;
    if (dV < 0.0) s = -1.0, dV = -dV, V0 = -V0;

    const double tol = j->tolerance > 0.0 ? j->tolerance : 0.0;
    int flags = j->flags;
    if (std::fabs(j->dN) <= tol && std::fabs(j->dM) <= tol)
        flags |= JOINTNMV_NO_NM;
    else if (std::fabs(j->dN) <= tol)
        flags |= JOINTNMV_DN_NEGLIGIBLE;
    else if (std::fabs(j->dM) <= tol)
        flags |= JOINTNMV_DM_NEGLIGIBLE;
    if (dV <= tol) flags |= JOINTNMV_DV_NEGLIGIBLE | JOINTNMV_NO_V;
    if (flags & (JOINTNMV_NO_NM | JOINTNMV_NO_V)) flags |= JOINTNMV_NO_INTERACTION;
    // Which parts carry actions before the rows are looked at.
    const bool nm_actions = !(flags & JOINTNMV_NO_NM), v_actions = !(flags & JOINTNMV_NO_V);
    const Linearisation lin = linearisation_of(j, flags);
    r->flags = flags;
    if (!nm_actions && !v_actions) return 1;

    const bool axis = flags & JOINTNMV_NEUTRAL_AXIS;
    if (!axis) flags &= ~JOINTNMV_NEUTRAL_AXIS_AUTO;
    if (axis) {
        if (!(flags & JOINTNMV_NEUTRAL_AXIS_AUTO))
            r->axis_z = j->axis_z, r->direction = j->direction;
        else if (j->n_tension + j->n_compression > 0)
            // j is not null: the call cannot fail
            (void)jointNMV_Neutral_Axis_Elastic(j, 1e-6, &r->axis_z, &r->direction, nullptr);
    }
    mark_rows(j, r, lin, axis);
    count_active(j, r);
    const bool linearise = linearisation_applies(j, r, lin);
    if (linearise)
        flags |= JOINTNMV_LINEARISE;
    else
        flags &= ~(JOINTNMV_LINEARISE | JOINTNMV_LINEARISE_STIFFNESS);
    if (r->n_active_tension + r->n_active_compression == 0) flags |= JOINTNMV_NO_NM;
    if (r->n_active_shear == 0) flags |= JOINTNMV_NO_V;
    if ((flags & (JOINTNMV_NO_NM | JOINTNMV_NO_V)) || r->n_active_interaction == 0)
        flags |= JOINTNMV_NO_INTERACTION;
    r->flags = flags;
    // Actions that no active row can carry: the joint carries nothing of
    // them, so λ = 0 and the check fails.
    if ((nm_actions && (flags & JOINTNMV_NO_NM)) || (v_actions && (flags & JOINTNMV_NO_V)))
        return fail(r, JOINTNMV_STATUS_NOT_CARRIED);

    Lp_Setup p;
    p.j = j;
    p.r = r;
    p.lin = lin;
    p.nm = !(flags & JOINTNMV_NO_NM);
    p.v = !(flags & JOINTNMV_NO_V);
    p.dn_neg = flags & JOINTNMV_DN_NEGLIGIBLE;
    p.dm_neg = flags & JOINTNMV_DM_NEGLIGIBLE;
    p.dv_neg = flags & JOINTNMV_DV_NEGLIGIBLE;
    p.interaction = !(flags & JOINTNMV_NO_INTERACTION);
    p.linearise = linearise && p.nm;
    p.dN = j->dN, p.dM = j->dM, p.dV = dV;
    p.N0 = j->N0, p.M0 = j->M0, p.V0 = V0;
    p.s = s;
    try {
        number_columns(p);
    } catch (const std::bad_alloc &) {
        return fail(r, JOINTNMV_STATUS_NO_MEMORY);
    }

    Work_Buffer wb;
    Lp_Model model;
    double constant = 0.0;
    if (int st = build_and_solve(p, wb, model, &constant)) return fail(r, st);
    // The objective is w·(dN·N + dM·M + dV·V) = λ + w·(dN·N0 + dM·M0 + dV·V0).
    const double lambda = get_objective(model.lp) - constant;
    if (!get_variables(model.lp, wb.row)) return fail(r, JOINTNMV_STATUS_MODEL);
    if (!is_finite(lambda)) return fail(r, JOINTNMV_STATUS_NUMERIC);
    for (int k = 0; k < p.n_cols; ++k)
        if (!is_finite(wb.row[k])) return fail(r, JOINTNMV_STATUS_NUMERIC);
    read_solution(p, wb.row, lambda);
    r->status = JOINTNMV_STATUS_OK;
    return 1;
}

// ---------------------------------------------------------------------------
// Elastic neutral axis

int jointNMV_Row_Side(double z, int kind, double axis_z, double direction)
{
    if (z == axis_z) return 0;
    const int d = (std::isfinite(direction) && std::fabs(direction) < 2e9) ? int(direction) : 0;
    const int side = z > axis_z ? d : -d;
    return kind == 2 ? -side : side;
}

int jointNMV_Try_Neutral_Axis(const JointNMV_Rec *joint, double eps, double c, double *best_z,
                              int *best_direction, int *fewest_wrong, int *competitors)
{
    (void)eps; // the trial positions already lie eps beside the rows
    const JointNMV_Rec &j = *joint;
    const double N = j.N0 + 1e-6 * j.dN, M = j.M0 + 1e-6 * j.dM;
    const int s = sign_of(M - N * c);

    // Rows on their working side of c: forces K·(z - h) with h in
    // equilibrium with N and M, Σ K (z - h)(M - N z) = 0.
    double S = 0.0, Sz = 0.0;
    auto sum_rows = [&](const JointNMV_Row_Rec *rows, int n, int kind) {
        for (int i = 0; i < n; ++i) {
            if ((rows[i].flags & JOINTNMV_ROW_EXCLUDED) || jointNMV_Row_Side(rows[i].z, kind, c, s) <= 0)
                continue;
            const double sigma = M - N * rows[i].z;
            S += rows[i].k_ini * sigma;
            Sz += rows[i].k_ini * rows[i].z * sigma;
        }
    };
    sum_rows(j.tension, j.n_tension, 1);
    sum_rows(j.compression, j.n_compression, 2);
    double h;
    if (std::fabs(Sz) * 1e-10 >= std::fabs(S))
        h = S < 0.0 ? -big_axis : big_axis;
    else
        h = Sz / S;

    int wrong = 0;
    auto count_wrong = [&](const JointNMV_Row_Rec *rows, int n) {
        for (int i = 0; i < n; ++i)
            if (!(rows[i].flags & JOINTNMV_ROW_EXCLUDED) &&
                jointNMV_Row_Side(rows[i].z, 1, h, s) != jointNMV_Row_Side(rows[i].z, 1, c, s))
                ++wrong;
    };
    count_wrong(j.tension, j.n_tension);
    count_wrong(j.compression, j.n_compression);

    if (wrong < *fewest_wrong) {
        *best_z = h;
        *best_direction = s;
        *fewest_wrong = wrong;
        *competitors = 0;
    } else if (wrong == *fewest_wrong && std::fabs(h - *best_z) > 1e-6) {
        ++*competitors;
        const int s_b = sign_of(M - N * *best_z), s_h = sign_of(M - N * h);
        if (s == s_h) {
            if (*best_direction != s_b || (h < *best_z && s_h > 0) || (h > *best_z && s_h < 0)) {
                *best_z = h;
                *best_direction = s_h;
                if (s_b != s_h) *competitors = 0;
            }
        } else if (*best_direction != s_b && ((s > 0 && h < *best_z) || (s < 0 && h > *best_z))) {
            *best_z = h;
            *best_direction = s;
        }
    }
    return 1;
}

int jointNMV_Neutral_Axis_Elastic(const JointNMV_Rec *joint, double eps, double *z, int *direction,
                                  int *flags)
{
    if (z) *z = 0.0;
    if (direction) *direction = 0;
    if (flags) *flags = 0;
    if (!joint) return 0;
    const JointNMV_Rec &j = *joint;
    double best_z = 0.0;
    int best_dir = 0, fewest = j.n_tension + j.n_compression + 1, competitors = 0;
    auto try_rows = [&](const JointNMV_Row_Rec *rows, int n) {
        for (int i = 0; i < n; ++i) {
            if (rows[i].flags & JOINTNMV_ROW_EXCLUDED) continue;
            jointNMV_Try_Neutral_Axis(joint, eps, rows[i].z - eps, &best_z, &best_dir, &fewest, &competitors);
            jointNMV_Try_Neutral_Axis(joint, eps, rows[i].z + eps, &best_z, &best_dir, &fewest, &competitors);
        }
    };
    try_rows(j.tension, j.n_tension);
    try_rows(j.compression, j.n_compression);
    const int f = (fewest > 0 ? 0x1 : 0) | (competitors > 0 ? 0x2 : 0);
    if (z) *z = best_z;
    if (direction) *direction = best_dir;
    if (flags) *flags = f;
    if (f)
        std::printf(
            "jointNMV_Neutral_Axis_Elastic: M0 = %.4f, N0 = %.4f, dM = %.4f, dN = %.4f, h = %.4f, dir = %d, "
            "wrong = %d, same = %d\n",
            j.M0, j.N0, j.dM, j.dN, best_z, best_dir, fewest, competitors);
    return 1;
}

int jointNMV_Elastic_Sums(const JointNMV_Rec *joint, double h, int direction, double *sum_kzz,
                          double *sum_kz_z, double *value)
{
    double a = 0.0, b = 0.0, B = 0.0;
    if (joint) {
        auto add = [&](const JointNMV_Row_Rec *rows, int n, int wanted_side) {
            for (int i = 0; i < n; ++i) {
                const JointNMV_Row_Rec &row = rows[i];
                if ((row.flags & JOINTNMV_ROW_EXCLUDED) || row.z == h) continue;
                if (jointNMV_Row_Side(row.z, 1, h, direction) * wanted_side <= 0) continue;
                const double d = row.z - h;
                a += row.k_ini * d * d;
                b += row.k_ini * d * row.z;
                B += row.k_ini * d;
            }
        };
        add(joint->tension, joint->n_tension, 1);
        add(joint->compression, joint->n_compression, -1);
    }
    if (sum_kzz) *sum_kzz = a;
    if (sum_kz_z) *sum_kz_z = b;
    if (value) {
        if (!joint)
            *value = 0.0;
        else if (h != 0.0)
            *value = -B / h;
        else
            *value = B < 0.0 ? -big_axis : (B > 0.0 ? big_axis : 0.0);
    }
    return joint ? 1 : 0;
}

// ---------------------------------------------------------------------------
// M/N interaction polygon

namespace {

void point_list_free(JointNMV_Point_List_Rec *list)
{
    Util_Free(__FILE__, __LINE__, "jointNMV points", list->points);
    *list = JointNMV_Point_List_Rec{nullptr, -1, -1, 0, 0, 0};
}

// Puts record k into the free ring (before its first record).
void link_free(JointNMV_Point_List_Rec *list, int k)
{
    JointNMV_MN_Point_Rec *pt = list->points;
    pt[k].flags = JOINTNMV_POINT_FREE;
    if (list->n_free == 0) {
        pt[k].prev = pt[k].next = k;
        list->first_free = k;
    } else {
        const int f = list->first_free, last = pt[f].prev;
        pt[k].prev = last;
        pt[k].next = f;
        pt[last].next = k;
        pt[f].prev = k;
    }
    ++list->n_free;
}

// Unlinks record k from the ring it is in, whose first index is *first.
void unlink_from(JointNMV_MN_Point_Rec *pt, int k, int *first, int *count)
{
    if (*count == 1) {
        *first = -1;
    } else {
        pt[pt[k].prev].next = pt[k].next;
        pt[pt[k].next].prev = pt[k].prev;
        if (*first == k) *first = pt[k].next;
    }
    --*count;
}

[[nodiscard]] int point_list_grow(JointNMV_Point_List_Rec *list)
{
    const int cap = list->capacity + 20;
    auto *pts = static_cast<JointNMV_MN_Point_Rec *>(Util_Realloc(
        __FILE__, __LINE__, "jointNMV points", list->points, size_t(cap) * sizeof(JointNMV_MN_Point_Rec)));
    if (!pts) return 0;
    list->points = pts;
    for (int k = list->capacity; k < cap; ++k) {
        pts[k] = JointNMV_MN_Point_Rec{0.0, 0.0, 0.0, JOINTNMV_POINT_FREE, k, -1, -1};
        link_free(list, k);
    }
    list->capacity = cap;
    return 1;
}

double cross(double aN, double aM, double bN, double bM) { return aN * bM - aM * bN; }

} // namespace

int jointNMV_Point_List_Insert(JointNMV_Point_List_Rec *list, const JointNMV_Result_Rec *result, int position)
{
    if (!list || !result) return 0;
    if (list->n_used == 0) {
        if (position >= 0) return 0;
    } else if (position < 0 || position >= list->capacity ||
               (list->points[position].flags & JOINTNMV_POINT_FREE)) {
        return 0;
    }
    if (list->n_free == 0 && !point_list_grow(list)) return 0;
    JointNMV_MN_Point_Rec *pt = list->points;
    const int k = list->first_free;
    unlink_from(pt, k, &list->first_free, &list->n_free);
    if (list->n_used == 0) {
        pt[k].prev = pt[k].next = k;
        list->first = k;
    } else {
        const int before = pt[position].prev;
        pt[k].prev = before;
        pt[k].next = position;
        pt[before].next = k;
        pt[position].prev = k;
    }
    ++list->n_used;
    pt[k].N = result->N;
    pt[k].M = result->M;
    pt[k].V_zug = result->V_zug;
    pt[k].flags = 0;
    pt[k].index = k;
    return 1;
}

int jointNMV_Point_List_Remove(JointNMV_Point_List_Rec *list, int index)
{
    if (!list || list->n_used == 0 || index < 0 || index >= list->capacity ||
        (list->points[index].flags & JOINTNMV_POINT_FREE))
        return 0;
    unlink_from(list->points, index, &list->first, &list->n_used);
    link_free(list, index);
    return 1;
}

namespace {

// One limit point in the load direction (dN, dM), appended before position.
[[nodiscard]] int solve_point(JointNMV_Rec *joint, JointNMV_Result_Rec *result, JointNMV_Point_List_Rec *list,
                              double dN, double dM, int position)
{
    joint->dN = dN;
    joint->dM = dM;
    return jointNMV_Solve_LP(joint, result) && jointNMV_Point_List_Insert(list, result, position);
}

JointNMV_MN_Limits_Rec *copy_limits(const JointNMV_Point_List_Rec *list)
{
    const int n = list->n_used;
    auto *lim = static_cast<JointNMV_MN_Limits_Rec *>(
        Util_Malloc(__FILE__, __LINE__, "JointNMV_MN_Limits_Rec",
                    sizeof(JointNMV_MN_Limits_Rec) + size_t(n) * 3 * sizeof(double)));
    if (!lim) return nullptr;
    std::memset(static_cast<void *>(lim), 0, sizeof(JointNMV_MN_Limits_Rec));
    lim->n_points = n;
    lim->points = reinterpret_cast<double *>(lim + 1);
    int k = list->first;
    for (int i = 0; i < n; ++i, k = list->points[k].next) {
        const JointNMV_MN_Point_Rec &pt = list->points[k];
        double *v = lim->points + 3 * i;
        v[0] = pt.N, v[1] = pt.M, v[2] = pt.V_zug;
        if (i == 0) {
            lim->max_N = lim->min_N = pt.N;
            lim->max_M = lim->min_M = pt.M;
            lim->max_V_zug = lim->min_V_zug = pt.V_zug;
        } else {
            lim->max_N = std::max(lim->max_N, pt.N), lim->min_N = std::min(lim->min_N, pt.N);
            lim->max_M = std::max(lim->max_M, pt.M), lim->min_M = std::min(lim->min_M, pt.M);
            lim->max_V_zug = std::max(lim->max_V_zug, pt.V_zug),
            lim->min_V_zug = std::min(lim->min_V_zug, pt.V_zug);
        }
    }
    return lim;
}

// Load direction for refining the edge A→P: its midpoint, or with more than
// four points the split that the neighbouring edges Z→A and P→B suggest.
double refinement_ratio(const JointNMV_Point_List_Rec *list, int a, int p)
{
    const JointNMV_MN_Point_Rec *pt = list->points;
    if (list->n_used <= 4) return 0.5;
    const int zi = pt[a].prev, b = pt[p].next;
    const double uN = pt[p].N - pt[a].N, uM = pt[p].M - pt[a].M, ul = std::hypot(uN, uM);
    if (!(ul > 0.0)) return 0.5;
    const double eN = uN / ul, eM = uM / ul;
    const double wN = pt[a].N - pt[zi].N, wM = pt[a].M - pt[zi].M;
    const double tN = pt[b].N - pt[p].N, tM = pt[b].M - pt[p].M;
    const double w_dot = wN * eN + wM * eM, t_dot = tN * eN + tM * eM;
    const double w_cross = cross(wN, wM, eN, eM), t_cross = cross(tN, tM, eN, eM);
    if (w_dot > 0.0 && t_dot > 0.0 && w_cross < 0.0 && t_cross > 0.0) {
        const double q = (t_dot * w_cross) / (t_cross * w_dot);
        const double r = 1.0 / (1.0 - q);
        if (r > 0.0 && r < 1.0) return std::clamp(r, 0.1, 0.9);
    }
    return 0.5;
}

} // namespace

JointNMV_MN_Limits_Rec *jointNMV_Calc_MN_Limits(JointNMV_Rec *joint, JointNMV_Result_Rec *result, int mode,
                                                double tolerance)
{
    if (!joint || !result) return nullptr;
    const double tol = tolerance > 1e-6 ? tolerance : 1e-6;
    const int cap = std::max(4, 10 * (joint->n_tension + joint->n_compression + joint->n_tension_groups +
                                      joint->n_compression_groups) +
                                    40);
    joint->flags = 0;
    joint->dV = 0.0;

    JointNMV_Point_List_Rec list{nullptr, -1, -1, 0, 0, 0};
    auto give_up = [&list]() -> JointNMV_MN_Limits_Rec * {
        point_list_free(&list);
        return nullptr;
    };
    const double axes[4][2] = {{0.0, 1.0}, {1.0, 0.0}, {0.0, -1.0}, {-1.0, 0.0}};
    double axis_value[4];
    for (int k = 0; k < 4; ++k) {
        if (!solve_point(joint, result, &list, axes[k][0], axes[k][1], list.first)) return give_up();
        axis_value[k] = (k % 2 == 0) ? result->M : result->N;
    }
    // Points closer than these in N and M are one point.
    const double tN = tol * std::max({std::fabs(axis_value[1]), std::fabs(axis_value[3]), 0.0});
    const double tM = tol * std::max({std::fabs(axis_value[0]), std::fabs(axis_value[2]), 0.0});
    auto same_point = [tN, tM](double aN, double aM, double bN, double bM) {
        return std::fabs(aN - bN) <= tN && std::fabs(aM - bM) <= tM;
    };

    bool full = false;
    if (mode != 1) {
        JointNMV_MN_Point_Rec *pt = nullptr;
        bool changed = true;
        for (int pass = 1; changed && pass <= cap + 10 && !full; ++pass) {
            changed = false;
            const int steps = list.n_used;
            int p = list.first;
            for (int step = 0; step < steps && list.n_used >= 3; ++step) {
                if (list.n_used >= cap) {
                    full = true;
                    break;
                }
                pt = list.points;
                const int a = pt[p].prev, b = pt[p].next;
                const double uN = pt[p].N - pt[a].N, uM = pt[p].M - pt[a].M;
                const double vN = pt[b].N - pt[p].N, vM = pt[b].M - pt[p].M;
                // P lies on the line AB, or repeats A: the direction test
                // of a vanishing edge is rounding noise.
                if (std::fabs(cross(uN, uM, vN, vM)) <= tol * std::hypot(uN, uM) * std::hypot(vN, vM) ||
                    same_point(pt[p].N, pt[p].M, pt[a].N, pt[a].M)) {
                    if (!jointNMV_Point_List_Remove(&list, p)) return give_up();
                    pt[a].flags |= JOINTNMV_POINT_EDGE_NEXT_FINAL;
                    pt[b].flags |= JOINTNMV_POINT_EDGE_PREV_FINAL;
                    p = b;
                    continue;
                }
                if (!((pt[a].flags & JOINTNMV_POINT_EDGE_NEXT_FINAL) &&
                      (pt[p].flags & JOINTNMV_POINT_EDGE_PREV_FINAL))) {
                    const double r = refinement_ratio(&list, a, p);
                    const double dN = (1.0 - r) * pt[a].N + r * pt[p].N,
                                 dM = (1.0 - r) * pt[a].M + r * pt[p].M;
                    joint->dN = dN;
                    joint->dM = dM;
                    if (!jointNMV_Solve_LP(joint, result)) return give_up();
                    const double aN = result->N - pt[a].N, aM = result->M - pt[a].M;
                    const double bN = pt[p].N - result->N, bM = pt[p].M - result->M;
                    // A new corner, unless R repeats A or P.
                    if (std::fabs(cross(aN, aM, bN, bM)) > tol * std::hypot(aN, aM) * std::hypot(bN, bM) &&
                        !same_point(result->N, result->M, pt[a].N, pt[a].M) &&
                        !same_point(result->N, result->M, pt[p].N, pt[p].M)) {
                        if (!jointNMV_Point_List_Insert(&list, result, p)) return give_up();
                        pt = list.points; // the list may have grown
                        changed = true;
                    } else {
                        pt[a].flags |= JOINTNMV_POINT_EDGE_NEXT_FINAL;
                        pt[p].flags |= JOINTNMV_POINT_EDGE_PREV_FINAL;
                    }
                }
                p = pt[p].next;
            }
            if (list.n_used >= cap) full = true;
        }
        if (!full) {
            // Thin out points that hardly differ from their predecessor.
            const int steps = list.n_used;
            int p = list.first;
            for (int step = 0; step < steps && list.n_used > 1; ++step) {
                const JointNMV_MN_Point_Rec *q = list.points;
                const int next = q[p].next, prev = q[p].prev;
                if (same_point(q[p].N, q[p].M, q[prev].N, q[prev].M) && !jointNMV_Point_List_Remove(&list, p))
                    return give_up();
                p = next;
            }
        }
    }
    JointNMV_MN_Limits_Rec *limits = copy_limits(&list);
    point_list_free(&list);
    return limits;
}

JointNMV_MN_Limits_Rec *jointNMV_MN_Limits(JointNMV_Rec *joint, JointNMV_Result_Rec *result, double tolerance)
{
    return jointNMV_Calc_MN_Limits(joint, result, 0, tolerance);
}

JointNMV_MN_Limits_Rec *jointNMV_MN_Limits_Axes(JointNMV_Rec *joint, JointNMV_Result_Rec *result,
                                                double tolerance)
{
    return jointNMV_Calc_MN_Limits(joint, result, 1, tolerance);
}

JointNMV_MN_Limits_Rec *jointNMV_Free_MN_Limits(JointNMV_MN_Limits_Rec *limits)
{
    Util_Free(__FILE__, __LINE__, "JointNMV_MN_Limits_Rec", limits);
    return nullptr;
}

// ---------------------------------------------------------------------------
// Text dumps and limiting rows

namespace {

bool result_fits(const JointNMV_Rec *j, const JointNMV_Result_Rec *r)
{
    return r->n_tension == j->n_tension && r->n_compression == j->n_compression &&
           r->n_tension_groups == j->n_tension_groups && r->n_compression_groups == j->n_compression_groups;
}

// The rows in tension that the linearisation ties to the reference row n:
// other than n, on the z0 side of it. Calls f(i, h0, h).
template <class F>
void for_linearised_rows(const JointNMV_Rec *j, const JointNMV_Result_Rec *r, F f)
{
    const int n = j->reference_row;
    if (n < 0 || n >= j->n_tension) return;
    Linearisation lin;
    lin.z_ref = j->tension[n].z;
    lin.e = j->z0 - lin.z_ref;
    for (int i = 0; i < j->n_tension; ++i) {
        if (i == n || (r->state_t[i] & JOINTNMV_STATE_INACTIVE) || !lin.on_z0_side(j->tension[i].z)) continue;
        f(i, std::fabs(lin.e), std::fabs(j->z0 - j->tension[i].z));
    }
}

void print_groups(FILE *f, const char *label, const JointNMV_Group_Rec *groups, int n, const int *state,
                  const double *U)
{
    for (int g = 0; g < n; ++g) {
        if (state[g] & JOINTNMV_STATE_INACTIVE)
            std::fprintf(f, " %s[%d]: von %d bis %d: FtR = %.4f *** inaktiv ***\n", label, g, groups[g].first,
                         groups[g].last, groups[g].resistance);
        else
            std::fprintf(f, " %s[%d]: von %d bis %d: FtR = %.4f, U = %.4f\n", label, g, groups[g].first,
                         groups[g].last, groups[g].resistance, U[g]);
    }
}

// Appends text, cut so that the buffer keeps length - 1 characters and the
// terminating zero.
void append_cut(char *buffer, int length, const char *text)
{
    const size_t used = std::strlen(buffer), room = size_t(length) - 1 - used;
    const size_t n = std::min(std::strlen(text), room);
    std::memcpy(buffer + used, text, n);
    buffer[used + n] = '\0';
}

} // namespace

void jointNMV_Print_Result(FILE *stream, const char *title, const JointNMV_Rec *joint,
                           const JointNMV_Result_Rec *result)
{
    if (!stream || !joint || !result) return;
    FILE *f = stream;
    const JointNMV_Result_Rec &r = *result;
    if (title) std::fprintf(f, "\n %s", title);
    std::fprintf(f, "\n");
    std::fprintf(f, " konstante Schnittgroessen: N0 = %.4f, M0 = %.4f, V0 = %.4f\n", r.N0, r.M0, r.V0);
    std::fprintf(f, " veraenderliche Schnittgroessen: dN = %.4f, dM = %.4f, dV = %.4f\n", r.dN, r.dM, r.dV);
    if (r.status != 0) {
        std::fprintf(f, "*** Fehler %d ***\n", r.status);
        return;
    }
    // The arrays below are read by the joint's counts.
    if (!result_fits(joint, result)) return;
    const JointNMV_Rec &j = *joint;
    std::fprintf(f, " Ausnutzung: U = %.4f\n", r.U);
    std::fprintf(f, " Laststeigerungsfaktor: scale = %.4f\n", r.lambda);
    std::fprintf(
        f, " Grenzschnittgroessen: N = %.4f, M = %.4f, V = %.4f, Vzug = %.4f, Vmax = %.4f, Vmin = %.4f\n",
        r.N, r.M, r.V, r.V_zug, r.V_max, r.V_min);
    std::fprintf(f, " Zugkraft: Ft = %.4f bei zt = %.4f\n", r.sum_F_t, r.z_t);
    std::fprintf(f, " Druckkraft: Fc = %.4f bei zc = %.4f\n", r.sum_F_c, r.z_c);
    std::fprintf(f, " Hebelarm: z = %.4f\n", r.z);
    std::fprintf(f, " Gleichgewicht: N = %.4g, M = %.4g, V = %.4g\n", r.res_N, r.res_M, r.res_V);
    if (r.flags & JOINTNMV_NEUTRAL_AXIS)
        std::fprintf(f, " neutrale Achse: z = %.4f, dir = %d%s\n", r.axis_z, r.direction,
                     (r.flags & JOINTNMV_NEUTRAL_AXIS_AUTO) ? " (automatisch)" : "");
    if (r.flags & JOINTNMV_NO_NM) {
        std::fprintf(f, " *** keine N/M-Ergebnisse ***\n");
    } else {
        for (int i = 0; i < j.n_tension; ++i) {
            const JointNMV_Row_Rec &t = j.tension[i];
            if (r.state_t[i] & JOINTNMV_STATE_INACTIVE)
                std::fprintf(f, " Zug[%d]: FtR = %.4f, z = %.4f *** inaktiv ***\n", i, t.resistance, t.z);
            else
                std::fprintf(f, " Zug[%d]: Ft = %.4f, FtR = %.4f, z = %.4f, U = %.4f\n", i, r.F_t[i],
                             t.resistance, t.z, r.U_t[i]);
        }
        for (int i = 0; i < j.n_compression; ++i) {
            const JointNMV_Row_Rec &c = j.compression[i];
            if (r.state_c[i] & JOINTNMV_STATE_INACTIVE)
                std::fprintf(f, " Druck[%d]: FcR = %.4f, z = %.4f *** inaktiv ***\n", i, c.resistance, c.z);
            else
                std::fprintf(f, " Druck[%d]: Fc = %.4f, FcR = %.4f, z = %.4f, U = %.4f\n", i, r.F_c[i],
                             c.resistance, c.z, r.U_c[i]);
        }
    }
    if (r.flags & JOINTNMV_NO_V) {
        std::fprintf(f, " *** keine V-Ergebnisse ***\n");
    } else {
        for (int i = 0; i < j.n_tension; ++i) {
            const JointNMV_Row_Rec &t = j.tension[i];
            if (r.state_v[i] & JOINTNMV_STATE_INACTIVE)
                std::fprintf(f, " Schub[%d]: FvR = %.4f *** inaktiv ***\n", i, t.shear_resistance);
            else
                std::fprintf(f, " Schub[%d]: V = %.4f, FvR = %.4f, U = %.4f, UNMV = %.4f\n", i, r.V_row[i],
                             t.shear_resistance, r.U_v[i], r.U_NMV[i]);
        }
    }
    if (!(r.flags & JOINTNMV_NO_NM)) {
        print_groups(f, "Zuggruppe", j.tension_groups, j.n_tension_groups, r.state_tg, r.U_tg);
        print_groups(f, "Druckgruppe", j.compression_groups, j.n_compression_groups, r.state_cg, r.U_cg);
    }
    if ((r.flags & JOINTNMV_LINEARISE) && j.reference_row >= 0 && j.reference_row < j.n_tension) {
        const int n = j.reference_row;
        std::fprintf(f, " Linearisierung: von Zug[%d] nach z0 = %.4f\n", n, j.z0);
        const double Fn = r.F_t[n], Kn = j.tension[n].k_ini;
        for_linearised_rows(&j, &r, [&](int i, double h0, double h) {
            const double Fi = r.F_t[i], Ki = j.tension[i].k_ini;
            if (r.flags & JOINTNMV_LINEARISE_STIFFNESS) {
                std::fprintf(
                    f,
                    " Linear[%d]: Ft * h0 * K0,ini - Ft[%d] * h * Kini = %.4f * %.4f * %.4f - %.4f * %.4f * "
                    "%.4f = %.4f <= 0.0\n",
                    i, n, Fi, h0, Kn, Fn, h, Ki, Fi * h0 * Kn - Fn * h * Ki);
            } else {
                const double v = Fi * h0 - Fn * h;
                std::fprintf(f, " Linear[%d]: Ft * h0 - Ft[%d] * h = %.4f * %.4f - %.4f * %.4f = %.4f", i, n,
                             Fi, h0, Fn, h, v);
                std::fprintf(f, v <= 1e-6 ? " <= 0.0\n" : " > 0.0 *** Fehler !!! ***\n");
            }
        });
    }
}

void jointNMV_Print_MN_Limits(FILE *stream, const char *title, const JointNMV_MN_Limits_Rec *limits,
                              int first_number)
{
    if (!stream || !limits) return;
    FILE *f = stream;
    if (title)
        std::fprintf(f, "\n %s M/N-Interaktion:\n", title);
    else
        std::fprintf(f, "\n M/N-Interaktion:\n");
    std::fprintf(f, " minN = %.4f, minM = %.4f, minVzug = %.4f\n", limits->min_N, limits->min_M,
                 limits->min_V_zug);
    std::fprintf(f, " maxN = %.4f, maxM = %.4f, maxVzug = %.4f\n", limits->max_N, limits->max_M,
                 limits->max_V_zug);
    for (int k = 0; k < limits->n_points; ++k) {
        const double *v = limits->points + 3 * k;
        std::fprintf(f, " %3d: N = %.4f, M = %.4f, Vzug = %.4f\n", k + first_number, v[0], v[1], v[2]);
    }
}

void jointNMV_Print_MN_Limit_Constraints(FILE *stream, const char *title,
                                         const JointNMV_MN_Limits_Rec *limits, JointNMV_Rec *joint,
                                         JointNMV_Result_Rec *result, int first_number)
{
    if (!stream || !limits || !joint || !result) return;
    FILE *f = stream;
    if (title)
        std::fprintf(f, "\n %s M/N-Interaktion-Limits:\n", title);
    else
        std::fprintf(f, "\n M/N-Interaktion-Limits:\n");
    joint->flags = 0;
    joint->dV = 0.0;
    const int n = limits->n_points;
    for (int k = 0; k < n; ++k) {
        const int next = (k + 1) % n;
        const double *a = limits->points + 3 * k, *b = limits->points + 3 * next;
        std::fprintf(f, " %3d-%3d: ", k + first_number, next + first_number);
        joint->dN = a[0] + b[0];
        joint->dM = a[1] + b[1];
        if (jointNMV_Solve_LP(joint, result)) {
            char text[200];
            // text is a local buffer: the call cannot fail
            (void)jointNMV_Get_Active_Constraints(joint, result, first_number, text, int(sizeof text), 1e-4);
            std::fprintf(f, "%s", text);
        } else {
            std::fprintf(f, "*** Fehler %d ***", result->status);
        }
        std::fprintf(f, "\n");
    }
}

int jointNMV_Get_Active_Constraints(const JointNMV_Rec *joint, const JointNMV_Result_Rec *result,
                                    int first_number, char *buffer, int length, double tolerance)
{
    if (!buffer || length <= 0) return 0;
    buffer[0] = '\0';
    if (result && length > 1)
        jointNMV_Active_Constraints_Text(joint, result, first_number, buffer, length, tolerance);
    return 1;
}

int jointNMV_Active_Constraints_Text(const JointNMV_Rec *joint, const JointNMV_Result_Rec *result,
                                     int first_number, char *buffer, int length, double tolerance)
{
    if (!joint || !result || !buffer || length <= 1 || !result_fits(joint, result)) return 1;
    const JointNMV_Rec &j = *joint;
    const JointNMV_Result_Rec &r = *result;
    const double tol = tolerance > 1e-6 ? tolerance : 1e-6;
    bool first = true;
    auto name = [&](const char *format, int a, int b) {
        char text[64];
        std::snprintf(text, sizeof text, format, first ? "" : " ", a, b);
        append_cut(buffer, length, text);
        first = false;
    };
    const bool nm = !(r.flags & JOINTNMV_NO_NM), v = !(r.flags & JOINTNMV_NO_V);
    if (nm) {
        for (int i = 0; i < j.n_tension; ++i) {
            if (r.state_t[i] & JOINTNMV_STATE_INACTIVE) continue;
            if (r.U_t[i] >= 1.0 - tol)
                name("%sT%d", i + first_number, 0);
            else if (r.U_t[i] <= tol)
                name("%s-T%d", i + first_number, 0);
        }
        for (int i = 0; i < j.n_compression; ++i) {
            if (r.state_c[i] & JOINTNMV_STATE_INACTIVE) continue;
            if (r.U_c[i] >= 1.0 - tol)
                name("%sC%d", i + first_number, 0);
            else if (r.U_c[i] <= tol)
                name("%s-C%d", i + first_number, 0);
        }
    }
    if (v)
        for (int i = 0; i < j.n_tension; ++i)
            if (!(r.state_v[i] & JOINTNMV_STATE_INACTIVE) && r.U_NMV[i] >= 1.0 - tol)
                name("%sI%d", i + first_number, 0);
    if (nm) {
        for (int g = 0; g < j.n_tension_groups; ++g)
            if (!(r.state_tg[g] & JOINTNMV_STATE_INACTIVE) && r.U_tg[g] >= 1.0 - tol)
                name("%sTG%d-%d", j.tension_groups[g].first + first_number,
                     j.tension_groups[g].last + first_number);
        for (int g = 0; g < j.n_compression_groups; ++g)
            if (!(r.state_cg[g] & JOINTNMV_STATE_INACTIVE) && r.U_cg[g] >= 1.0 - tol)
                name("%sCG%d-%d", j.compression_groups[g].first + first_number,
                     j.compression_groups[g].last + first_number);
    }
    const int n = j.reference_row;
    if ((r.flags & JOINTNMV_LINEARISE) && n >= 0 && n < j.n_tension && r.F_t[n] > 0.0) {
        // A linearisation row limits when row i carries the force its
        // distance from z0 allows: the ratio F_i·h0/(F_ref·h), with the
        // stiffness weighting F_i·h0·K_ref/(F_ref·h·K_i), reaches 1.
        const bool weighted = r.flags & JOINTNMV_LINEARISE_STIFFNESS;
        const double Fn = r.F_t[n], Kn = j.tension[n].k_ini;
        for_linearised_rows(&j, &r, [&](int i, double h0, double h) {
            const double denominator = weighted ? Fn * h * j.tension[i].k_ini : Fn * h;
            if (!(denominator > 0.0)) return;
            const double ratio = (weighted ? r.F_t[i] * h0 * Kn : r.F_t[i] * h0) / denominator;
            if (ratio >= 1.0 - tol) name("%sL%d", i + first_number, 0);
        });
    }
    return 1;
}
