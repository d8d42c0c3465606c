// Profile weld group: record, edge table of the weld slots, length limits,
// the worked example and the check of a single weld.
#include "stahl_ec3/sections/xsectweld.h"

#include <cmath>
#include <cstring>

#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/weld.h"
#include "stahl_ec3/sections/xsectcomp.h"

int Xsect_Weld_Group_Init(Xsect_Weld_Group_Rec *rec)
{
    if (!rec) return 0;
    // The clearing comes first because the initialisers of the nested profile and plate may set
    // values of their own, which a later memset would wipe out.
    std::memset(rec, 0, sizeof *rec);
    Xsect_Init(&rec->xsect);
    Plate_Init(&rec->plate);
    rec->angle = 90.0;
    return 0;
}

namespace {

// One slot of the edge table.
struct Edge {
    int slot, code;
    double length;
};

// The edge table of the section's type; the count of entries, or -1 for a
// type without weld layout.
int edge_table(const Xsect_Rec *s, Edge out[XSECT_WELD_SLOTS])
{
    double c, r2;
    Xsect_Get_Corner_Sizes(s, &c, nullptr, &r2);
    const double h = s->h, t_w = s->t_w, b_fo = s->b_fo, t_fo = s->t_fo, b_fu = s->b_fu, t_fu = s->t_fu;
    const double c_fo = s->c_fo, c_fu = s->c_fu, d_w = s->d_w;
    int n = 0;
    // Appends one entry. The order of the entries is free because callers address the arrays by
    // slot; the longest table, that of the I-like types, has 12 entries and fits the 20 places.
    auto add = [&](int slot, int code, double length) { out[n++] = Edge{slot, code, length}; };
    switch (s->type) {
    case XSECT_FLAT:
        add(0, 1, t_w), add(1, 2, h), add(2, 3, h), add(3, 4, t_w);
        break;
    case XSECT_ROUND:
    case XSECT_TUBE:
        add(0, 1, M_PI * h);
        break;
    case XSECT_ANGLE:
        add(0, 4, b_fo), add(1, 3, c_fo - r2), add(2, 1, h), add(6, 2, d_w - r2), add(8, 5, t_fo - r2),
            add(9, 6, t_w - r2);
        break;
    case XSECT_C:
    case XSECT_U:
        add(0, 1, b_fo), add(1, 2, c_fo - r2), add(2, 3, h), add(3, 6, b_fo), add(4, 5, c_fo - r2),
            add(6, 4, d_w), add(8, 7, t_fo - r2), add(9, 8, t_fo - r2);
        break;
    case XSECT_RHS:
        // Only the straight part between the corners counts: with h = 200 and c = 15 a side gives
        // 170.
        add(0, 1, b_fo - 2 * c), add(1, 2, h - 2 * c), add(2, 3, h - 2 * c), add(3, 4, b_fo - 2 * c);
        break;
    case XSECT_T:
    case XSECT_HALF_I:
        add(0, 1, b_fo), add(1, 2, c_fo - r2), add(5, 3, c_fo - r2), add(2, 4, d_w), add(6, 5, d_w),
            add(8, 6, t_fo - r2), add(10, 7, t_fo - r2), add(9, 8, t_w);
        break;
    case XSECT_Z:
        add(0, 1, (b_fo + t_w) / 2), add(1, 2, c_fo - r2), add(2, 3, h - t_fo - c), add(6, 4, h - t_fo - c),
            add(3, 6, (b_fo + t_w) / 2), add(4, 5, c_fo - r2), add(8, 7, t_fo - r2), add(9, 8, t_fo - r2);
        break;
    case XSECT_I:
    case XSECT_H:
    case XSECT_DIL:
    case XSECT_S:
    case XSECT_W:
        add(0, 1, b_fo), add(1, 2, c_fo - r2), add(5, 3, c_fo - r2), add(2, 4, d_w), add(6, 5, d_w),
            add(3, 8, b_fu), add(4, 6, c_fu - r2), add(7, 7, c_fu - r2), add(8, 9, t_fo - r2),
            add(10, 10, t_fo - r2), add(9, 11, t_fu - r2), add(11, 12, t_fu - r2);
        break;
    default:
        return -1;
    }
    return n;
}

} // namespace

int Xsect_Weld_Group_Edge_Lengths(const Xsect_Rec *xsect, double *lengths, int *codes)
{
    if (!lengths) return 0;
    for (int i = 0; i < XSECT_WELD_SLOTS; ++i) {
        lengths[i] = 0.0;
        if (codes) codes[i] = 0;
    }
    // Both arrays are already cleared here, so a null section or a type without layout leaves
    // zeros beside the -1.
    if (!xsect) return -1;
    Edge edges[XSECT_WELD_SLOTS];
    const int n = edge_table(xsect, edges);
    if (n < 0) return -1;
    int used = 0;
    for (int i = 0; i < n; ++i) {
        lengths[edges[i].slot] = edges[i].length;
        if (codes) codes[edges[i].slot] = edges[i].code;
        // Counts slot positions, not entries: an angle has six entries, but its highest slot is 9,
        // so 10 is returned.
        if (edges[i].slot + 1 > used) used = edges[i].slot + 1;
    }
    return used;
}

int Xsect_Weld_Group_Limit_Lengths(const Xsect_Rec *xsect, double *lengths)
{
    if (!lengths || !xsect) return 0;
    const int type = xsect->type;
    if (type == XSECT_DEFAULT || type == XSECT_ROUND || type == XSECT_TUBE) return type;
    if (type > XSECT_HALF_I || type < 0) return type;
    Edge edges[XSECT_WELD_SLOTS];
    const int n = edge_table(xsect, edges);
    for (int i = 0; i < n; ++i) {
        // A length is only ever lowered: with an edge of 300, 350 becomes 300 and 250 stays. Slots
        // outside the type's table are not touched, and where the table reports -1 the loop does
        // not run at all.
        double &l = lengths[edges[i].slot];
        if (l > edges[i].length) l = edges[i].length;
    }
    return 0;
}

void Xsect_Weld_Group_Setup_Conn(const Xsect_Weld_Group_Rec *rec, Weld_Conn_Rec *conn, Matl_Gamma_Rec *gamma)
{
    std::memset(conn, 0, sizeof *conn);
    Weld_Conn_Init(conn);
    Matl_Gamma_Init(gamma);
    gamma->from_annex = 0;
    gamma->gamma_M2 = rec->gamma_M2;
    conn->weld.type = rec->weld_type;
    conn->weld.theta = rec->angle;
    conn->weld.full_penetration = rec->full_pen;
    conn->weld.full_length = rec->ends_reduced ? 0 : 1;
    conn->side = 1; // one weld on its own
    conn->with_loads = 1;
    // The connection keeps a pointer to the caller's gamma, so gamma must outlive it, and a copy
    // of the connection still points to the same object until it is set anew.
    conn->gamma = gamma;
}

int Xsect_Weld_Group_Check_Weld(Xsect_Weld_Group_Rec *rec, double a, double t, double l_or_stress,
                                const Matl_Rec *matl, FILE *doc, int print)
{
    if (!rec) return 0;
    Weld_Conn_Rec conn;
    Matl_Gamma_Rec gamma;
    Xsect_Weld_Group_Setup_Conn(rec, &conn, &gamma);
    Weld_Rec &w = conn.weld;
    w.a = a;
    if (matl) Matl_Copy(matl, &conn.plate1.material);
    conn.plate1.t = t;
    Plate_Copy(&rec->plate, &conn.plate2);
    // The method decides what l_or_stress means: the weld length in mm for the directional method,
    // the stress in N/mm² for the simplified one.
    if (rec->directional) {
        // The forces of the record on one weld of length l.
        conn.N = rec->N;
        conn.M_p = rec->M_y * 0.001; // N·mm to N·m
        conn.V_s = rec->V_z;
        conn.V_p = rec->V_y;
        w.l_w = l_or_stress;
        conn.options = WELD_OPT_DIRECTIONAL;
        conn.load_mode = 0;
    } else {
        conn.sigma_w_Ed = l_or_stress;
        conn.load_mode = 2;
    }
    const int failed = Weld_Calc(&conn, doc, print ? 2 : 0, 0, "w");
    // U_w collects the maximum over successive calls, so it must be reset before a new series of
    // welds.
    if (conn.U_max > rec->U_w) rec->U_w = conn.U_max;
    return failed ? 1 : 0;
}

int Xsect_Weld_Group_Set_Defaults(Xsect_Weld_Group_Rec *rec)
{
    if (!rec) return 1;
    // weld_no stays cleared. The group check refuses a straight line whose number is not 1 to 12,
    // so the numbers have to be filled in before it runs.
    Xsect_Weld_Group_Init(rec);
    double factors[9] = {};
    Matl_Fill_Gamma_From_NAD(0, factors);
    rec->gamma_M2 = factors[2];
    rec->line_mode = 1;
    rec->directional = 1;
    rec->skip_short = 0;
    Xsect_Init(&rec->xsect);
    rec->xsect.matl.grade = 0;
    (void)Xsect_Set_Library_Profile(&rec->xsect, "HE400A"); // the worked example
    rec->xsect.type = XSECT_H;
    Xsect_Complete_Values(&rec->xsect); // the worked example
    rec->plate.material.grade = 0;
    rec->plate.t = 24.0;
    const int result = Plate_Check(&rec->plate, nullptr, 0, 0x41, "");
    Plate_Complete(&rec->plate);
    rec->ends_reduced = 0;
    rec->all_round = 1;
    // An all-round weld on an H section reads only slots 0, 2 and 3: 10 for the top flange, 5 for
    // the web, 10 for the bottom flange.
    const double throats[5] = {10, 10, 5, 10, 10};
    for (int i = 0; i < 5; ++i) rec->a_w[i] = throats[i];
    // Negative is compression: -1190 kN together with 225 kNm about y.
    rec->N = -1190000.0;
    rec->M_y = 225000000.0;
    rec->M_z = -26000000.0;
    rec->V_z = 370000.0;
    rec->V_y = -180000.0;
    return result;
}
