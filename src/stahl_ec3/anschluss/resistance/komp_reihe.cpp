// Basic components of a moment-joint side per bolt row and row group: the
// common frame (heading, preparation values, evaluation pattern) and the
// T-stub and web components 3 (column web in transverse tension), 4 (column
// flange in bending), 5 (end plate in bending) and 8 (beam web in tension),
// EN 1993-1-8 6.2.6.3, 6.2.6.4, 6.2.6.5 and 6.2.6.8.
#include "stahl_ec3/anschluss/resistance/komp_reihe.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "mtools/moliwrt.h"
#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/report/hinweise.h"
#include "stahl_ec3/anschluss/resistance/komp_joint.h"
#include "stahl_ec3/anschluss/resistance/komp_reihe_intern.h"
#include "stahl_ec3/anschluss/stiffness/steif_intern.h"
#include "stahl_ec3/komponenten/komp3.h"
#include "stahl_ec3/komponenten/komp4.h"
#include "stahl_ec3/komponenten/komp5.h"
#include "stahl_ec3/komponenten/komp8.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/oliprops.h"

namespace {

// Evaluates one basic component for one side of a joint and leaves its resistances in that side's
// block of the results. Joint_Calc_Component_Resistances prints the heading, has the preparation
// values set, fixes the number of tension rows and dispatches. Components 4 and 5 fill a T-stub
// record, check and calculate it, and store values per row and per row group. Components 3 and 8
// take their effective widths from these stored values, so on bolted sides 4 has to run before 3
// and 5 before 8. The side block is the only link between the components.
constexpr int N_MAX = JOINT_COMP_MAX_ROWS;
constexpr double SQRT2 = 1.4142135623730951;

// Shifts the indent relative to the current one, so each positive call needs its negative
// counterpart on the same path.
void Indent(double d) { Doc_Set_Left_Indent(Doc_Get_Left_Indent() + d); }

// Corner size of a section at its flange: r rolled, sqrt(2) a welded, 0 through-welded.
double Corner_Size(const Xsect_Rec &x)
{
    if (x.rolled) return x.r;
    return x.thru_welded_o ? 0.0 : SQRT2 * x.a_o;
}

// The rows of the side that may form groups: all rows with bolts hold
// exactly two bolts with the same pair code (four bolts per row), always
// with two bolts per row.
bool Group_Condition(const Joint_Result_Side_Rec &B, int n)
{
    // -1 stands for "no row with bolts met yet". Rows without tension bolts are passed over: bolts
    // 2, 0, 2 with codes 1, 2, 1 fulfil the condition, codes 0 and 1 on two filled rows do not. A
    // side without any filled row fulfils it as well.
    int code = -1;
    for (int i = 0; i < n && i < N_MAX; i++) {
        if (B.row_bolts_tension[i] <= 0) continue;
        if (B.row_bolts_tension[i] != 2) return false;
        if (code >= 0 && B.row_inner_flag[i] != code) return false;
        code = B.row_inner_flag[i];
    }
    return true;
}

// Highest number of tension bolts in any of the first n rows, 0 without rows. A single row of four
// is enough for the T-stub records to be set up for four bolts per row.
int Largest_Row(const Joint_Result_Side_Rec &B, int n)
{
    int m = 0;
    for (int i = 0; i < n && i < N_MAX; i++) m = std::max(m, B.row_bolts_tension[i]);
    return m;
}

// The last tension row lies in the bottom extension of the end plate.
bool Bottom_Extension_Row(const Joint_Side_Rec &S, const Joint_Result_Side_Rec &B)
{
    // The row lies beyond the beam flange when its distance from the plate edge is smaller than
    // the extension, for example 40 against 90. The comparison is strict, so equal values do not
    // count.
    return S.conn_type == JOINT_CONN_END_PLATE && B.edge_bottom < B.plate_ext_b;
}

// Bottom_Extension_Row alone makes Comp4 and Comp5 take the last row out of the main calculation.
// This stricter test decides whether that row is then calculated separately: only the rows of the
// tension zone may be in use, n must reach the last of them, and it must hold bolts.
bool Evaluate_Extension_Row(const Joint_Geom_Rec &G, const Joint_Side_Rec &S, const Joint_Result_Side_Rec &B,
                            int n)
{
    return Bottom_Extension_Row(S, B) && n >= 1 && G.tension_zone_rows_only && n == B.tension_row_count &&
           B.row_bolts_tension[n - 1] > 0;
}

// --- component 4 ---------------------------------------------------------

// The stiffener layout of component 4 on a bolted side: count 2 to 4 and
// the distances from the stiffener at the tension flange away from it.
bool Stiffener_Layout(const Joint_Geom_Rec &G, int side, const Joint_Result_Side_Rec &B, Comp4_Rec &r)
{
    const Joint_Side_Rec &S = G.side[side];
    const double d_st = G.col_stiffener_dist;
    // stiffener_count - 1 distances are valid afterwards; clearing all of them keeps values of an
    // earlier layout out of the rest.
    for (double &p : r.p_st) p = 0.0;
    // With beams on both sides the stiffener lines of the column are considered together, so the
    // line at this side's tension flange has to be found first. With one beam the layout follows
    // directly from the stiffener distance and an optional intermediate stiffener.
    if (G.sides == 2) {
        double L[4] = {0, 0, 0, 0}, tol = 0.0;
        const int n = Joint_Get_Stiffener_Lines(&G, side, L, &tol);
        const Xsect_Rec &js = B.model ? B.model->side.joint_section : S.joint_section;
        // Index of the line at the tension flange. The search starts at the end where that flange
        // lies: from the first line upwards normally, from the last line downwards when the side
        // is mirrored.
        int hit = -1;
        if (!B.mirrored) {
            for (int i = 0; i < n - 1 && i < 3 && hit < 0; i++)
                if (Joint_Line_At_Flange(L[i], tol, &js, 0)) hit = i;
            // If only the last line fits, none follows it, and the layout is the plain pair of
            // stiffeners at distance d_st.
            if (hit < 0 && Joint_Line_At_Flange(L[n - 1], tol, &js, 0)) {
                r.stiffener_count = 2;
                r.p_st[0] = d_st;
                return true;
            }
        } else {
            for (int i = n - 1; i >= 1 && hit < 0; i--)
                if (Joint_Line_At_Flange(L[i], tol, &js, 1)) hit = i;
        }
        // Without a line at the tension flange there is no layout, and Fill_Comp4 returns before
        // it sets has_stiffeners.
        if (hit < 0) return false;
        // The lines in order away from the tension flange.
        const int step = B.mirrored ? -1 : 1;
        // Example with lines at 0, 120, 300 and 420 and d_st = 420: hit = 0 gives next = 1, after
        // = 2, g1 = 120, g2 = 180, and the last distance is the remainder 420 - 120 - 180 = 120.
        // Mirrored, hit = 3 walks down to 2 and 1 and finds the same kind of sequence from the
        // other end.
        const int next = hit + step, after = hit + 2 * step;
        const bool has_next = next >= 0 && next < n, has_after = after >= 0 && after < n;
        const double g1 = has_next ? std::fabs(L[next] - L[hit]) : 0.0;
        const double g2 = has_after ? std::fabs(L[after] - L[next]) : 0.0;
        const bool farthest = B.mirrored ? hit == 0 : hit == n - 1;
        // A gap of 0.1 or less means that two lines coincide, so they are not counted as separate
        // stiffeners and the layout falls back to fewer.
        if (n == 4 && has_after && g2 > 0.1) {
            r.stiffener_count = 4;
            r.p_st[0] = g1, r.p_st[1] = g2, r.p_st[2] = d_st - g1 - g2;
        } else if (n >= 3 && !farthest && g1 > 0.1) {
            // The second distance is what remains of d_st: with 420 and g1 = 120 the distances are
            // 120 and 300.
            r.stiffener_count = 3;
            r.p_st[0] = g1, r.p_st[1] = d_st - g1;
        } else {
            r.stiffener_count = 2;
            r.p_st[0] = d_st;
        }
        return true;
    }
    // The distances run away from the tension flange, so mirroring exchanges them. With d_st = 400
    // and an intermediate stiffener at 150 they are 150 and 250, mirrored 250 and 150. An
    // intermediate stiffener without a thickness of its own takes that of the column stiffener.
    if (S.inter_stiffener_set) {
        r.stiffener_count = 3;
        const double a = S.inter_stiffener_d, b = d_st - S.inter_stiffener_d;
        r.p_st[0] = B.mirrored ? b : a;
        r.p_st[1] = B.mirrored ? a : b;
        r.t_st_z = S.inter_stiffener_t > 0.001 ? S.inter_stiffener_t : G.col_stiffener.t;
    } else {
        r.stiffener_count = 2;
        r.p_st[0] = d_st;
    }
    return true;
}

void Copy_Rows(const Joint_Result_Side_Rec &B, int n, int *bolts, int *pair, double *p)
{
    // Writes all N_MAX entries, so that no old rows remain in the record: rows from n on get 0
    // bolts and pair code 2. p[i] is the distance from row i to row i + 1, hence the last row has
    // none; with n = 3 only p[0] and p[1] are filled.
    for (int i = 0; i < N_MAX; i++) {
        bolts[i] = i < n ? B.row_bolts_tension[i] : 0;
        pair[i] = i < n ? B.row_inner_flag[i] : 2;
        p[i] = i + 1 < n ? B.row_pitch[i] : 0.0;
    }
}

// Hands the code back so that a failed input check can print its message and leave in a single
// return statement.
[[nodiscard]] int Check_Failed(FILE *f, int code)
{
    Doc_Print_Data_Check_Error(f, "");
    return code;
}

// A side without bolts in tension: the component is not calculated (0).
int No_Tension_Bolts(FILE *f)
{
    Doc_Print_Not_Calculated(f, "keine Schrauben zur Zugkraftübertragung vorhanden");
    return 0;
}

// The heading of the bolt row in the bottom extension of the end plate, which
// a T-stub component calculates on its own after the others.
void Extension_Row_Heading(const Joint_Comp_Frame &c)
{
    // The compact output (detail 0) goes without this heading, although the row is calculated
    // there too.
    if (!c.f || c.detail <= 0) return;
    Doc_Add_Space(0.3);
    Doc_Printf(c.f, "%s╬HSchraubenreihe im unteren Stirnblechüberstand:\n", doc_message_prefix);
}

void Fill_Comp4(const Joint_Comp_Frame &c, Comp4_Rec &r, int n)
{
    // Comp4 calls this for the main rows and again for a separate extension row, whose row data it
    // then overwrites. The early returns below are regular ends: each leaves a usable record that
    // merely lacks the bolt or stiffener part.
    const Joint_Geom_Rec &G = c.G;
    const Joint_Side_Rec &S = c.S;
    const Joint_Result_Side_Rec &B = c.B;
    const Xsect_Rec &col = G.column;
    Comp4_Init(&r);
    r.normed = 0;
    r.gamma_M0 = c.J.gamma.gamma_M0, r.gamma_M2 = c.J.gamma.gamma_M2, r.gamma_M7 = c.J.gamma.gamma_M7;
    r.t_wc = col.t_w;
    r.column_flange.t = col.t_fo, r.column_flange.b = col.b_fo;
    Matl_Copy(&col.matl, &r.column_flange.material);
    r.s_c = Corner_Size(col);
    r.from_profile = 0;
    r.bolted = S.conn_type >= 1 ? 1 : 0;
    const Xsect_Rec &js = c.js();
    r.beam_flange.t = js.t_fo, r.beam_flange.b = js.b_fo;
    Matl_Copy(&js.matl, &r.beam_flange.material);
    // A welded side needs no bolt or plate data; the throat of the weld at the tension flange
    // completes its record.
    if (!r.bolted) {
        r.a_w = c.weld(0)->a;
        return;
    }
    const bool cleats = S.conn_type == JOINT_CONN_CLEATS;
    r.b_ep = cleats ? S.cleat_length : S.end_plate.b;
    r.t_ep = cleats ? S.section2.t_fo : S.end_plate.t;
    r.row_count = n;
    // Flange cleats have one bolt row. Otherwise the rows of a group are limited to those in this
    // record: 5 rows on the plate with n = 3 give 3.
    r.group_row_count = std::min(cleats ? 1 : B.row_count, n);
    const int largest = Largest_Row(B, n);
    // Counted from the rows in tension, not from the plate layout: a plate for four bolts per row
    // whose tension rows hold only pairs is treated as two per row.
    r.bolts_per_row = largest == 4 ? 4 : 2;
    if (largest == 4) {
        r.four_bolt_model = G.four_bolt_method;
        r.w2 = S.w_2;
    }
    Bolt_Copy(&S.bolt, &r.bolt);
    r.has_backing_plate = S.filler_plate;
    Plate_Copy(&S.filler, &r.backing_plate);
    Copy_Rows(B, n, r.row_bolts, r.row_pair, r.p);
    r.e_1s = B.model_e_1_col;
    // Carries the edge distance from the plate over to the column flange. With a flange width of
    // 300, a plate width of 200 and e_2 = 50 it becomes 50 + 50 = 100.
    r.e_2s = S.e_2 + (col.b_fo - r.b_ep) / 2;
    // Rows that differ in bolt count or pair code cannot act together as one group, so automatic
    // grouping is switched off and at most one row is left for the group.
    if (S.bolts_per_row == 4 && !Group_Condition(B, n)) {
        r.auto_groups = 0;
        r.group_row_count = std::min(r.group_row_count, 1);
    } else {
        r.auto_groups = G.auto_bolt_groups;
        r.group_mode = G.group_consideration;
    }
    r.alt_method = G.tstub_method;
    // Column stiffeners at the tension flange.
    if (!B.comp.col_stiffener_flag) return;
    const double b_st = G.col_stiffener.b;
    // The bolts must lie within the width of the stiffeners. With b_fo = 300, t_w = 11 and b_st =
    // 100 the stiffener ends 44.5 from the flange edge; bolts at 40 lie outside it and the
    // stiffeners are dropped. A width of 0.1 or less skips the test.
    if (b_st > 0.1 && r.e_2s < (col.b_fo - col.t_w) / 2 - b_st - 0.001) {
        if (c.f && c.detail > 0)
            Doc_Printf(c.f, "%sSchrauben nicht im Bereich der Stegsteifen  ê  Stegsteifen nicht wirksam !\n",
                       doc_message_prefix);
        return;
    }
    int exists = 0;
    double a_f = 0.0;
    // On an end-plate side that is not mirrored, an effective head plate takes over the role of
    // the stiffener at the tension flange. It also changes the distance e_st further down, so both
    // uses must follow the same condition.
    const bool head = S.conn_type == JOINT_CONN_END_PLATE && !B.mirrored && G.head_plate_effective;
    if (head)
        Joint_Get_Tension_Plate(&G, c.side, 0, &exists, nullptr, &a_f, nullptr, &r.stiffener);
    else
        Joint_Get_Web_Stiffener(&G, c.side, c.model_flag(), &exists, nullptr, &a_f, nullptr, &r.stiffener);
    r.stiffener.b = 0.2;
    if (!Stiffener_Layout(G, c.side, B, r)) return;
    r.has_stiffeners = 1;
    const double half = Joint_Calc_Half_Extent(js.t_fo, B.plate_ext_a);
    if (cleats) {
        r.e_st = S.section2.b_fo - B.edge_top + half;
    } else {
        // Distance from the stiffener to the first bolt row: an extension of 100 with the row 40
        // from the edge leaves 60, to which half (or col_value with a head plate) is added.
        r.e_st = B.plate_ext_a - B.edge_top;
        const Joint_Side_Rec &M = B.model ? B.model->side : S;
        // At an inclined beam the offset grows over the thickness of the end plate. The factor
        // turns degrees into radians; a plate of 20 at 10 degrees adds 20 · 0.1763 = 3.5.
        if (G.state == JOINT_FRAME_CORNER && G.variant == 1 && M.inclined)
            r.e_st += S.end_plate.t * std::tan(M.incl_deg * 0.017453292519943295);
        r.e_st += head ? G.col_value : half;
    }
    r.a_st_first = a_f;
    r.a_st = G.col_stiffener_a_f;
}

// The per-row values of a T-stub component (4 or 5) in the side block.
struct Tstub_Rows {
    // Filled by position in Store_Comp4_Rows and Store_Comp5_Rows. All members have the same type,
    // so the compiler does not notice two exchanged arrays.
    double *F, *b_eff, *l_eff, *s, *m2, *m;
};

// Takes count rows of a T-stub result (column flange or end plate), from
// its row `from` on, into the side block from row `to` on.
template <class Rec>
void Store_Tstub_Rows(Joint_Comp_Side_Rec &R, const Tstub_Rows &rows, const Rec &r, int from, int count,
                      int to)
{
    // Source and target rows may differ: an extension row calculated alone is row 0 of its record
    // and, with n = 4, goes into row 3 of the block. Both indices are checked against N_MAX before
    // anything is written.
    for (int k = 0; k < count; k++) {
        const int i = from + k, j = to + k;
        if (i >= N_MAX || j >= N_MAX) break;
        rows.F[j] = r.F_row[i];
        // The names cross here: b_eff of the block is the record's l_eff_row, while l_eff of the
        // block is its l_eff_min_row. Components 3 and 8 read b_eff.
        rows.b_eff[j] = r.l_eff_row[i];
        rows.l_eff[j] = r.l_eff_min_row[i];
        rows.s[j] = r.tstub_aux_row[i];
        rows.m2[j] = r.m2_row[i];
        rows.m[j] = r.m_row[i];
        // Components 4 and 5 both write row_state, so it holds the values of whichever was
        // calculated last.
        R.row_state[j] = r.row_bolts[i];
    }
}

// The row groups of a T-stub component in the side block.
struct Tstub_Groups {
    double *width, *F;
    int *first, *last;
};

template <class Rec>
void Store_Tstub_Groups(const Tstub_Groups &groups, const Rec &r, int count)
{
    // The callers pass the number of rows as `count`, an upper bound for the number of groups, so
    // entries without a group are copied too. Web_Groups sorts them out by width and row range.
    for (int g = 0; g < count && g < N_MAX; g++) {
        groups.width[g] = r.l_eff_group[g];
        groups.F[g] = r.F_group[g];
        groups.first[g] = r.group_first[g];
        groups.last[g] = r.group_last[g];
    }
}

static_assert(COMP4_MAX_ROWS >= N_MAX && COMP5_MAX_ROWS >= N_MAX,
              "a T-stub result holds every row of the side block");

void Store_Comp4_Rows(const Joint_Comp_Frame &c, const Comp4_Rec &r, int from, int count, int to)
{
    Joint_Comp_Side_Rec &R = c.B.comp;
    Store_Tstub_Rows(R, {R.F_t_fc_row, R.b_eff_fc_row, R.l_eff_fc_row, R.s_fc_row, R.m2_fc_row, R.m_fc_row},
                     r, from, count, to);
}

[[nodiscard]] int Comp4(const Joint_Comp_Frame &c, int n)
{
    // Returns 0 also when the component is not needed or no bolts are in tension; in these cases
    // the done flag is not set, so a bolted component 3 will not build on it.
    const Joint_Side_Rec &S = c.S;
    const Joint_Result_Side_Rec &B = c.B;
    const bool bolted = S.conn_type >= 1;
    if (S.conn_type == JOINT_CONN_END_PLATE && n < 1) return No_Tension_Bolts(c.f);
    if (bolted && S.bolts_per_row != 2 && S.bolts_per_row != 4) {
        Doc_Print_Data_Check_Error(c.f, "(Anzahl Schrauben je Reihe)");
        return 1;
    }
    // On a welded side each flange has its own bit: bit 0 for the normal position, bit 1 for the
    // mirrored one. A value of 2 thus drops the component only when mirrored.
    if (!bolted && c.G.col_stiffeners > 0 && ((S.check_flags >> (B.mirrored ? 1 : 0)) & 1)) {
        if (c.f) {
            Doc_Printf(c.f, "%sStegsteifen vorhanden  ê  ", doc_message_prefix);
            Joint_Print_Component_Not_Needed(c.f);
        }
        return 0;
    }
    // The last row is split off only if another one remains: n = 4 leaves 3 rows for the main
    // calculation, while a single row stays in it.
    const bool extension = bolted && Bottom_Extension_Row(S, B) && n >= 2;
    const int n_main = extension ? n - 1 : n;
    Comp4_Rec r;
    Fill_Comp4(c, r, n_main);
    if (Comp4_Check(&r, c.f, 0, 0)) return Check_Failed(c.f, 1);
    if (c.with_sketch) Joint_Component_Sketch(c.f, r, Comp4_Get_Sketch_Extents, Comp4_Draw_Sketch, 0.0);
    // A failed input check has returned by now without storing anything. A failed calculation does
    // not return here: its values are stored, the done flag is set, and the status reaches the
    // caller at the end.
    int status = Comp4_Calc(&r, c.f, c.detail);
    c.done(4);
    Joint_Comp_Side_Rec &R = c.B.comp;
    if (!bolted) {
        R.F_t_fc_gov = r.F_welded;
        R.b_eff_fc_gov = r.b_eff;
        return status;
    }
    Store_Comp4_Rows(c, r, 0, n_main, 0);
    Store_Tstub_Groups({R.b_eff_fc_group, R.F_t_fc_group, R.fc_group_first, R.fc_group_last}, r, n_main);
    // The governing group: the group above the first stiffener (V_1) or the
    // governing group of the rows below it (V_2).
    const double V1 = r.F_top_group, V2 = r.F_gov;
    // First row of the governing group below the stiffener. By default it follows directly on the
    // rows of the top group; the loop replaces this when a group has both the governing force and
    // the governing number of rows. Because of the exact comparison F_gov must be one of the
    // F_group values unchanged, otherwise the default stands.
    int first2 = r.top_group_rows;
    for (int g = 0; g < n_main && g < N_MAX; g++)
        if (r.F_group[g] == V2 && r.group_last[g] - r.group_first[g] + 1 == r.gov_rows) {
            first2 = r.group_first[g];
            break;
        }
    // V2 governs when there is no top group or when it is the smaller value without being zero. V1
    // = 300 kN and V2 = 250 kN give 250 kN; with V2 = 0 the top group governs. For first2 = 1 and
    // gov_rows = 2 the rows 1 and 2 are marked.
    if (V1 <= 0.1 || (V2 >= 0.001 && V2 <= V1)) {
        R.F_t_fc_gov = V2;
        R.b_eff_fc_gov = r.l_eff_gov;
        if (V2 > 0.1)
            for (int i = 0; i < N_MAX; i++) R.fc_gov_rows[i] = i >= first2 && i < first2 + r.gov_rows ? 1 : 0;
    } else {
        R.F_t_fc_gov = V1;
        R.b_eff_fc_gov = r.l_eff_top_group;
        for (int i = 0; i < first2 && i < N_MAX; i++) R.fc_gov_rows[i] = 1;
    }
    if (extension && Evaluate_Extension_Row(c.G, S, B, n)) {
        Extension_Row_Heading(c);
        Comp4_Rec e;
        // Filled with all n rows so that the general data are complete; afterwards the row data
        // are cut down to the one row.
        Fill_Comp4(c, e, n);
        // The last row alone, as a T-stub of its own.
        e.row_count = e.group_row_count = 1;
        e.row_bolts[0] = B.row_bolts_tension[n - 1];
        e.row_pair[0] = B.row_inner_flag[n - 1];
        for (double &p : e.p) p = 0.0;
        e.e_1s = 0.0;
        // The distance to the stiffener is now measured at the bottom flange: t_fu = 16, an edge
        // distance of 40 and an extension of 90 give 8 - 40 + 90 = 58.
        if (e.has_stiffeners) e.e_st = c.js().t_fu / 2 - B.edge_bottom + B.plate_ext_b;
        if (Comp4_Check(&e, c.f, 0, 0)) return Check_Failed(c.f, 1);
        if (Comp4_Calc(&e, c.f, c.detail)) return 1;
        // Only the row values are added, at the row's own place in the block; groups and governing
        // values remain those of the main rows.
        Store_Comp4_Rows(c, e, 0, 1, n - 1);
    }
    return status;
}

// --- component 5 ---------------------------------------------------------

void Fill_Comp5(const Joint_Comp_Frame &c, Comp5_Rec &r, int n)
{
    // Comp5 uses this for the main rows and again for the row in the bottom extension, where it
    // then exchanges top and bottom.
    const Joint_Geom_Rec &G = c.G;
    const Joint_Side_Rec &S = c.S;
    const Joint_Result_Side_Rec &B = c.B;
    const Xsect_Rec &js = c.js();
    Comp5_Init(&r);
    r.normed = 0;
    r.gamma_M0 = c.J.gamma.gamma_M0, r.gamma_M2 = c.J.gamma.gamma_M2, r.gamma_M7 = c.J.gamma.gamma_M7;
    Plate_Copy(&S.end_plate, &r.end_plate);
    r.row_count = n;
    r.group_row_count = std::min(B.row_count, n);
    const int largest = Largest_Row(B, n);
    r.bolts_per_row = largest == 4 ? 4 : 2;
    r.e2 = S.e_2;
    if (largest == 4) {
        r.four_bolt_model = G.four_bolt_method;
        r.w2 = S.w_2;
    }
    // When every row with tension bolts holds just a pair with flag 1, the edge distance runs to
    // those bolts: e_2 = 50 and w_2 = 70 give e2 = 120. One differing row is enough to keep e_2.
    if (S.bolts_per_row == 4) {
        bool inner = false, all_inner = true;
        for (int i = 0; i < n && i < N_MAX; i++) {
            if (B.row_bolts_tension[i] <= 0) continue;
            inner = true;
            if (B.row_bolts_tension[i] != 2 || B.row_inner_flag[i] != 1) all_inner = false;
        }
        if (inner && all_inner) r.e2 = S.e_2 + S.w_2;
    }
    Matl_Copy(&c.beam().matl, &r.beam_matl);
    Bolt_Copy(&S.bolt, &r.bolt);
    // t_fc is the thickness the bolts clamp beyond this end plate: the second end plate at a
    // splice, the column flange otherwise. Layer and filler add to it, for example 20 + 10 + 5 =
    // 35. With a separation layer the bolts no longer count as slip resistant.
    if (G.state == JOINT_BEAM_SPLICE) {
        r.t_fc = S.end_plate.t;
        if (S.separation_layer) {
            r.t_fc += S.layer.t;
            r.bolt.slip_resistant = 0;
        }
    } else {
        r.t_fc = G.column.t_fo;
        r.b_fc = G.column.b_fo;
    }
    if (S.filler_plate) r.t_fc += S.filler.t;
    Copy_Rows(B, n, r.row_bolts, r.row_pair, r.p);
    r.e1 = B.edge_top;
    r.h_b = js.h, r.t_wb = js.t_w, r.b_fb = js.b_fo, r.t_fb = js.t_fo, r.t_fb2 = js.t_fu;
    r.a_f = c.weld(0)->a, r.a_w = c.weld(1)->a, r.a_f2 = c.weld(2)->a;
    r.h_pu = B.plate_ext_a;
    // Set when the web is as wide as the bottom flange to within 0.1, that is, when no flange
    // projects beyond the web.
    r.plate_ends_free = js.t_w + 0.1 > js.b_fu ? 1 : 0;
    r.welds_ignored = G.tstub_with_welds ? 0 : 1;
    r.check_corr_row = G.projection_row_option;
    r.alt_method = G.tstub_method;
    // The same rule as in Fill_Comp4; the two must agree, since components 3 and 8 apply
    // Group_Condition again to the groups stored by 4 and 5.
    if (S.bolts_per_row == 4 && !Group_Condition(B, n)) {
        r.auto_groups = 0;
        r.group_row_count = std::min(r.group_row_count, 1);
    } else {
        r.auto_groups = G.auto_bolt_groups;
        r.group_mode = G.group_consideration;
    }
    // A haunched rolled beam: its own flange inside the end plate stiffens it.
    const Joint_Side_Rec &M = B.model ? B.model->side : S;
    const Xsect_Rec &mb = M.section;
    // p_st is the distance between the centre lines of the flange of the joint section and the
    // beam flange that meets the plate. With haunches on both sides, h_v = 150 and flanges of 14
    // and 10 give 150 + 2 = 152. With one haunch it is measured from the full height: js.h = 600
    // and g = 200 give 600 - 200 - 12 = 388.
    if (M.haunched && mb.rolled) {
        const double h_v = Joint_Calc_Haunch_Height(M.haunch_length, M.incl_deg, M.haunch_incl_deg, nullptr);
        r.has_stiffener = 1;
        r.a_st = 0.0;
        if (M.haunch_both_sides) {
            r.t_st = mb.t_fo;
            r.p_st = h_v + (mb.t_fo - js.t_fo) / 2;
        } else {
            r.t_st = mb.t_fu;
            double g = h_v;
            // Seen from the other flange, the distance is the depth of the beam itself along the
            // inclined plate instead of the haunch height. Height and plate length are corrected
            // by half the difference of the flange thicknesses, in this record only.
            if (B.mirrored) {
                g = (S.section.h - S.section.t_fu) / std::cos(S.incl_deg * 0.017453292519943295);
                const double raise = (js.t_fo - js.t_fu) / 2;
                r.h_b += raise;
                r.end_plate.l += raise;
            }
            r.p_st = js.h - g - (mb.t_fu + js.t_fo) / 2;
        }
    }
}

void Store_Comp5_Rows(const Joint_Comp_Frame &c, const Comp5_Rec &r, int from, int count, int to)
{
    Joint_Comp_Side_Rec &R = c.B.comp;
    Store_Tstub_Rows(R, {R.F_t_ep_row, R.b_eff_ep_row, R.l_eff_ep_row, R.s_ep_row, R.m2_ep_row, R.m_ep_row},
                     r, from, count, to);
}

// With edge_top 40 and plate_ext_a 90, row 0 lies above the tension flange. Comp5 then counts the
// governing group from row 1, and Comp8 leaves row 0 out because no beam web stands behind it.
bool First_Row_In_Top_Extension(const Joint_Result_Side_Rec &B) { return B.edge_top < B.plate_ext_a; }

[[nodiscard]] int Comp5(const Joint_Comp_Frame &c, int n)
{
    // Runs in the same steps as Comp4, but without a welded case and with a single governing
    // value, F_gov.
    const Joint_Side_Rec &S = c.S;
    const Joint_Result_Side_Rec &B = c.B;
    if (n < 1) return No_Tension_Bolts(c.f);
    if (S.bolts_per_row != 2 && S.bolts_per_row != 4) {
        Doc_Print_Data_Check_Error(c.f, "(Anzahl Schrauben je Reihe)");
        return 1;
    }
    const bool extension = Bottom_Extension_Row(S, B) && n >= 2;
    const int n_main = extension ? n - 1 : n;
    Comp5_Rec r;
    Fill_Comp5(c, r, n_main);
    if (Comp5_Check(&r, c.f, 0, 0)) return Check_Failed(c.f, 1);
    if (c.with_sketch) Joint_Component_Sketch(c.f, r, Comp5_Get_Sketch_Extents, Comp5_Draw_Sketch, 0.0);
    const int status = Comp5_Calc(&r, c.f, c.detail);
    c.done(5);
    Joint_Comp_Side_Rec &R = c.B.comp;
    Store_Comp5_Rows(c, r, 0, n_main, 0);
    Store_Tstub_Groups({R.b_eff_ep_group, R.F_t_ep_group, R.ep_group_first, R.ep_group_last}, r, n_main);
    R.F_t_ep_gov = r.F_gov;
    R.b_eff_ep_gov = r.l_eff_gov;
    if (r.F_gov > 0.1) {
        // The governing group begins below the flange: with a row in the top extension and
        // gov_rows = 2, rows 1 and 2 are marked, otherwise rows 0 and 1.
        const int first = First_Row_In_Top_Extension(B) ? 1 : 0;
        for (int i = 0; i < N_MAX; i++) R.ep_gov_rows[i] = i >= first && i < first + r.gov_rows ? 1 : 0;
    }
    if (extension && Evaluate_Extension_Row(c.G, S, B, n)) {
        Extension_Row_Heading(c);
        Comp5_Rec e;
        Fill_Comp5(c, e, n);
        // The bottom flange takes the place of the top flange.
        const Xsect_Rec &js = c.js();
        // The plate is turned upside down: edge distance, extension, flanges and flange welds
        // change places, so that the last row is calculated like a first row in a top extension.
        e.e1 = B.edge_bottom;
        e.h_pu = B.plate_ext_b;
        e.b_fb = js.b_fu, e.t_fb = js.t_fu, e.t_fb2 = js.t_fo;
        std::swap(e.a_f, e.a_f2);
        // From three rows on, the row above is taken along as neighbour. With n = 4 the record
        // holds rows 3 and 2 and their distance row_pitch[2]; with n = 2 the extension row stands
        // alone.
        const bool pair = n - 1 >= 2;
        const int k = pair ? 2 : 1;
        for (int i = 0; i < N_MAX; i++) {
            const int src = n - 1 - i; // the extension row first, then the row above it
            e.row_bolts[i] = i < k ? B.row_bolts_tension[src] : 0;
            e.row_pair[i] = i < k ? B.row_inner_flag[src] : 2;
            e.p[i] = 0.0;
        }
        if (pair) e.p[0] = B.row_pitch[n - 2];
        e.row_count = k;
        e.group_row_count = 1;
        if (Comp5_Check(&e, c.f, 0, 0)) return Check_Failed(c.f, 1);
        if (Comp5_Calc(&e, c.f, c.detail)) return 1;
        // Only the first row of the turned record is stored; the neighbour keeps its value from
        // the main calculation.
        Store_Comp5_Rows(c, e, 0, 1, n - 1);
    }
    return status;
}

// --- component 3 ---------------------------------------------------------

void Fill_Comp3(const Joint_Comp_Frame &c, Comp3_Rec &r)
{
    const Joint_Geom_Rec &G = c.G;
    const Xsect_Rec &col = G.column;
    Comp3_Init(&r);
    r.normed = 0;
    r.gamma_M0 = c.J.gamma.gamma_M0;
    r.d_c = col.d_w, r.t_wc = col.t_w, r.A_vc = col.A_vz;
    Matl_Copy(&col.matl, &r.matl);
    // beta_j is read from the side block, so the preparation values must be in place before this
    // is called.
    r.beta = c.B.comp.beta_j;
    r.conn_kind = c.S.conn_type == JOINT_CONN_WELDED ? 0 : 1;
    r.t_fb = c.S.conn_type == JOINT_CONN_CLEATS ? c.S.section2.t_fo : c.js().t_fo;
    r.a_b = c.weld(0)->a;
    r.t_fc = col.t_fo;
    r.s_c = Corner_Size(col);
    int exists = 0;
    Joint_Get_Web_Plate(&G, c.side, c.model_flag(), &exists, nullptr, &r.web_plate, 0);
    // The number of web plates counts only if the geometry reports a plate for this side.
    r.n_web_plates = exists ? G.col_web_plates : 0;
    r.a_s = G.col_web_plate_a;
    r.end_dist = c.B.model_e_1_col;
    const Joint_Comp_Side_Rec &R = c.B.comp;
    // The first width found from component 4 serves the input check and the sketch. On bolted
    // sides each later calculation sets its own width through Calc_Width.
    for (int i = 0; i < N_MAX; i++)
        if (R.b_eff_fc_row[i] > 0.001) {
            r.b_eff_t_given = R.b_eff_fc_row[i];
            break;
        }
    // Stiffeners enter only on welded sides. With beams on both sides a stiffener may belong to
    // the other beam, so it counts only if one of the lines lies at this side's tension flange.
    if (c.S.conn_type == JOINT_CONN_WELDED && R.col_stiffener_flag) {
        Joint_Get_Web_Stiffener(&G, c.side, c.model_flag(), &exists, nullptr, nullptr, nullptr, &r.stiffener);
        r.has_stiffeners = exists ? 1 : 0;
        if (G.sides == 2 && r.has_stiffeners) {
            double L[4] = {0, 0, 0, 0}, tol = 0.0;
            const int n = Joint_Get_Stiffener_Lines(&G, c.side, L, &tol);
            bool at = false;
            for (int i = 0; i < n; i++)
                at = at || Joint_Line_At_Flange(L[i], tol, &c.js(), c.B.mirrored ? 1 : 0);
            if (!at) r.has_stiffeners = 0;
        }
    }
}

// Calculation of one row or group of component 3 or 8 with the given width,
// indented under its heading; false when it failed.
template <typename Rec>
bool Calc_Width(Rec &r, double &width_field, double width, int (*calc)(Rec *, FILE *, int), FILE *f,
                int detail, bool indent)
{
    // width_field refers to a member of r itself, the one that calc reads. The same record can
    // therefore be used for row after row with only this value changed.
    width_field = width;
    if (indent && f) Indent(0.3);
    const int code = calc(&r, f, detail);
    if (indent && f) Indent(-0.3);
    return code == 0;
}

// One row of a web component (3 or 8) alone, under its heading when the side
// has more rows; false when it failed.
template <typename Rec>
bool Calc_Row(const Joint_Comp_Frame &c, int n, int i, Rec &r, double &width_field, double width,
              int (*calc)(Rec *, FILE *, int))
{
    // Row headings are printed only in detailed output and with more than one row. At detail 0 the
    // calculation gets no stream, because Print_Compact_Rows lists the results afterwards.
    const bool headed = n > 1 && c.detail > 0;
    if (headed && c.f)
        Doc_Printf(c.f, "%s%sReihe %d\n", doc_message_prefix, c.detail == 1 ? "" : "╬H", i + 1);
    FILE *f = headed || c.detail != 0 ? c.f : nullptr;
    return Calc_Width(r, width_field, width, calc, f, c.detail, headed);
}

// The compact listing (detail 0) of the rows of a web component: under its
// title the resistance of every row `shown` admits and the width it rests on.
template <typename Shown>
void Print_Compact_Rows(const Joint_Comp_Frame &c, int n, const char *title, const char *value,
                        const double *F, const char *width_tail, const double *widths, Shown shown)
{
    const char *P = doc_message_prefix;
    Doc_Printf(c.f, "%s", P);
    Doc_Printf(c.f, "%s", title);
    Indent(0.3);
    for (int i = 0; i < n && i < N_MAX; i++) {
        if (!shown(i)) continue;
        Doc_Printf(c.f, "%s", P);
        // `value` and `width_tail` are format strings: the first must take the row number as an
        // integer and then the force in kN, the second just one width.
        Doc_Printf(c.f, value, i + 1, Unit_N_To_kN(F[i]));
        Doc_Printf(c.f, width_tail, widths[i]);
    }
    Indent(-0.3);
}

// Texts and limits of the row groups of a web component (3 or 8).
struct Web_Group_Text {
    const char *single_head;   // detailed heading of the one group
    const char *compact_head;  // compact line of the one group
    const char *compact_value; // its value (kN)
    const char *width_tail;    // its width (mm)
    const char *reduced_head;  // listing of the rows after the groups
    const char *row_value;     // one row of that listing
    double gov_min, group_min; // widths that count for the one group and for each group
    bool web_3;                // the layout of component 3 (new line and indent in compact mode)
};

// The T-stub group values a web component reads and the lists it writes.
struct Web_Group_Lists {
    // Filled by position in Comp3 and Comp8. `rows` is both input and output: it arrives with the
    // resistances of the single rows and may leave reduced by the groups.
    double gov_width;
    const double *widths;
    const int *first, *last;
    const double *tstub_rows;
    double *rows, *groups, *single;
};

// Groups of rows of a web component on an end-plate side: the one group
// of the T-stub, or every group with the rows reduced to the group values.
// false when a calculation failed.
template <typename Rec>
bool Web_Groups(const Joint_Comp_Frame &c, int n, Rec &r, double &width_field,
                int (*calc)(Rec *, FILE *, int), double Rec::*value, const Web_Group_Text &t,
                const Web_Group_Lists &L)
{
    const char *P = doc_message_prefix;
    const Joint_Side_Rec &S = c.S;
    // Rows of mixed layout form no groups; the values of the single rows then stand unchanged and
    // this counts as success.
    const bool groups = S.bolts_per_row == 2 || (S.bolts_per_row == 4 && Group_Condition(c.B, n));
    if (!groups) return true;
    bool ok = true;
    FILE *detailed = c.detail > 0 ? c.f : nullptr;
    const int reduction = c.G.group_consideration;
    // Without automatic groups there is one group with the governing width of the T-stub. Its
    // value goes into both `single` and the first group, so readers of either find it. At detail 0
    // the calculation itself is silent and the compact line takes its place.
    if (c.G.auto_bolt_groups == 0 || reduction < 1) {
        const double w = L.gov_width;
        if (!(w > t.gov_min)) return true;
        if (detailed) Doc_Printf(c.f, t.single_head, P);
        ok = Calc_Width(r, width_field, w, calc, detailed, c.detail, true);
        if (c.detail == 0 && c.f) {
            Doc_Printf(c.f, "%s", P);
            Doc_Printf(c.f, "%s", t.compact_head);
            if (t.web_3) {
                Doc_Printf(c.f, "\n");
                Indent(0.3);
                Doc_Printf(c.f, "%s", P);
            }
            Doc_Printf(c.f, t.compact_value, Unit_N_To_kN(r.*value));
            Doc_Printf(c.f, t.width_tail, w);
            if (t.web_3) Indent(-0.3);
        }
        *L.single = L.groups[0] = r.*value;
        return ok;
    }
    if (n <= 1) return true;
    Joint_Group_Reduction red;
    bool any = false;
    // n rows are searched for at most n - 1 groups, three for n = 4. Entries without a usable
    // width or with a row range outside 0 to n - 1 are skipped; the negated comparison also drops
    // a NaN width.
    for (int k = 0; k < n - 1 && k < N_MAX; k++) {
        const int f = L.first[k], l = L.last[k];
        if (!(L.widths[k] >= t.group_min) || f < 0 || l < f || l >= n) continue;
        if (detailed) {
            if (!any && t.web_3) Doc_Add_Space(0.3);
            Doc_Printf(c.f, "%s╬HGruppe von Schraubenreihen, Gruppe %d:\n", P, k + 1);
        }
        if (!Calc_Width(r, width_field, L.widths[k], calc, detailed, c.detail, true)) ok = false;
        // `single` is overwritten with each group and ends with the value of the last one; the
        // separate values stay in `groups`.
        L.groups[k] = *L.single = r.*value;
        any = true;
        // Only group_consideration 1 lets the groups act on the row values; with higher settings
        // the group resistances are merely stored. `red` is declared outside the loop, so one
        // object goes through all groups in their order.
        if (reduction == 1) red.apply(L.rows, L.tstub_rows, f, l, r.*value);
    }
    if (reduction == 1 && any && c.f) {
        if (c.detail < 1 || !t.web_3) {
            Doc_Printf(c.f, "%s", P);
        } else {
            Doc_Add_Space(0.3);
            Doc_Printf(c.f, "%s╬H", P);
        }
        Doc_Printf(c.f, "%s", t.reduced_head);
        Indent(0.3);
        Doc_Printf(c.f, "%s", P);
        for (int i = 0; i < n && i < N_MAX; i++) {
            // Four values per line: the fifth row (i = 4) begins a new one. The comma separator
            // has no %s, so P goes unused there.
            if (i > 0) Doc_Printf(c.f, (i % 4 == 0) ? "\n%s" : ",  ", P);
            Doc_Printf(c.f, t.row_value, i + 1, Unit_N_To_kN(L.rows[i]));
        }
        Doc_Printf(c.f, "\n");
        Indent(-0.3);
    }
    return ok;
}

[[nodiscard]] int Comp3(const Joint_Comp_Frame &c, int n)
{
    const Joint_Side_Rec &S = c.S;
    Joint_Comp_Side_Rec &R = c.B.comp;
    const char *P = doc_message_prefix;
    const bool bolted = S.conn_type != JOINT_CONN_WELDED;
    if (S.conn_type == JOINT_CONN_END_PLATE && n < 1) return No_Tension_Bolts(c.f);
    // The row and group widths come from component 4, so a bolted side cannot go on without it. A
    // note names the missing component and the result is 0 with component 3 not marked as done. A
    // welded side passes, since it takes no row widths from component 4.
    if (bolted && !c.has(4)) {
        Joint_Print_Component_Needed(c.f, 4);
        return 0;
    }
    Comp3_Rec r;
    Fill_Comp3(c, r);
    if (Comp3_Check(&r, c.f, 0, 0)) return Check_Failed(c.f, 1);
    if (c.with_sketch) Joint_Component_Sketch(c.f, r, Comp3_Get_Sketch_Extents, Comp3_Draw_Sketch, 0.0);
    int status = 0;
    if (S.conn_type == JOINT_CONN_WELDED) {
        status = Comp3_Calc(&r, c.f, c.detail);
        // A welded side has one tension force, which is stored as single group, first group and
        // welded value.
        R.F_t_wc_single_group = R.F_t_wc_group[0] = r.F_t_wc_Rd;
        R.F_t_wc_welded_2 = r.F_t_wc_Rd;
        R.b_eff_t_wc = r.b_eff_t_wc;
        c.done(3);
        return status;
    }
    if (S.conn_type == JOINT_CONN_CLEATS) {
        // Flange cleats have a single row, so there is neither a row heading nor an evaluation of
        // groups.
        if (!Calc_Width(r, r.b_eff_t_given, R.b_eff_fc_row[0], Comp3_Calc, c.f, c.detail, false)) status = 1;
        R.F_t_wc_single_group = R.F_t_wc_group[0] = R.F_t_wc_row[0] = r.F_t_wc_Rd;
        R.b_eff_t_wc_row[0] = r.b_eff_t_wc;
        c.done(3);
        return status;
    }
    // End plate: every row alone.
    if (c.f && c.detail > 0) Doc_Printf(c.f, "%s╬HFür jede einzelne Schraubenreihe:\n", P);
    int rows = 0;
    // Rows without a width from component 4 are left out. A failed row sets the status but does
    // not keep the others from being calculated.
    for (int i = 0; i < n && i < N_MAX; i++) {
        if (!(R.b_eff_fc_row[i] > 0.001)) continue;
        rows++;
        if (!Calc_Row(c, n, i, r, r.b_eff_t_given, R.b_eff_fc_row[i], Comp3_Calc)) status = 1;
        R.F_t_wc_row[i] = r.F_t_wc_Rd;
        R.b_eff_t_wc_row[i] = r.b_eff_t_wc;
    }
    // Must come before Web_Groups, which may reduce F_t_wc_row in place; this listing shows the
    // rows acting alone.
    if (c.f && c.detail == 0 && rows > 0)
        Print_Compact_Rows(c, n, "Tragfähigkeit eines Stützenstegs mit Querzug (je Schraubenreihe)╬r\n",
                           "F╬\\t,wc,Rd,%d╬r = %.1lf kN", R.F_t_wc_row,
                           ",  b╬\\eff,t╬r = %.1lf mm  (s. Gk 4)\n", R.b_eff_fc_row,
                           [&](int i) { return R.b_eff_fc_row[i] > 0.001; });
    // Groups of rows.
    const Web_Group_Text text{
        "%s╬HFür eine Gruppe von Schraubenreihen:\n",
        "Tragfähigkeit eines Stützenstegs mit Querzug (Schraubengruppe)╬r  ",
        "F╬\\t,wc,Rd╬r = %.1lf kN",
        ",  b╬\\eff,t╬r = %.1lf mm  (s. Gk 4)\n",
        "Tragfähigkeit eines Stützenstegs mit Querzug (einschl. Schraubengruppen, mit Gk 4, "
        "je Schraubenreihe):\n",
        "F╬\\wc,Rd,%d╬r = %.2lf kN",
        0.001,
        0.001,
        true};
    const Web_Group_Lists lists{R.b_eff_fc_gov, R.b_eff_fc_group, R.fc_group_first, R.fc_group_last,
                                R.F_t_fc_row,   R.F_t_wc_row,     R.F_t_wc_group,   &R.F_t_wc_single_group};
    if (!Web_Groups(c, n, r, r.b_eff_t_given, Comp3_Calc, &Comp3_Rec::F_t_wc_Rd, text, lists)) status = 1;
    c.done(3);
    return status;
}

// --- component 8 ---------------------------------------------------------

[[nodiscard]] int Comp8(const Joint_Comp_Frame &c, int n)
{
    const Joint_Side_Rec &S = c.S;
    const Joint_Result_Side_Rec &B = c.B;
    Joint_Comp_Side_Rec &R = c.B.comp;
    const char *P = doc_message_prefix;
    if (n < 1) return No_Tension_Bolts(c.f);
    // Same dependence as between 3 and 4: the widths of the beam web are those of the end plate
    // from component 5.
    if (S.conn_type != JOINT_CONN_WELDED && !c.has(5)) {
        Joint_Print_Component_Needed(c.f, 5);
        return 0;
    }
    const Xsect_Rec &js = c.js();
    Comp8_Rec r;
    Comp8_Init(&r);
    r.normed = 0;
    r.gamma_M0 = c.J.gamma.gamma_M0, r.gamma_M2 = c.J.gamma.gamma_M2;
    r.web_thickness = js.t_w;
    Matl_Copy(&js.matl, &r.material);
    r.weld_throat = c.weld(1)->a;
    r.weld_method = c.J.simplified_welds;
    const bool top_ext = First_Row_In_Top_Extension(B);
    // Width for the input check and the sketch only: the first row below the tension flange, which
    // is row 1 if row 0 lies in the top extension. The loop sets the width of each row anew.
    r.eff_width_tension = n > 1 && top_ext ? R.b_eff_ep_row[1] : R.b_eff_ep_row[0];
    if (Comp8_Check(&r, c.f, 0, 0)) return Check_Failed(c.f, 1);
    if (c.with_sketch) Joint_Component_Sketch(c.f, r, Comp8_Get_Sketch_Extents, Comp8_Draw_Sketch, 0.0);
    int status = 0;
    if (c.f && c.detail > 0) Doc_Printf(c.f, "%s╬HFür jede einzelne Schraubenreihe:\n", P);
    const bool bottom_ext = Bottom_Extension_Row(S, B);
    bool between = false;
    for (int i = 0; i < n && i < N_MAX; i++) {
        // The beam web carries only rows between the flanges. With four rows and one in each
        // extension, rows 1 and 2 remain. The test for the last row needs n > 1, so a single row
        // is not dropped as a bottom extension row.
        if ((i == 0 && top_ext) || (i == n - 1 && bottom_ext && n > 1) || !(R.b_eff_ep_row[i] > 0.001))
            continue;
        between = true;
        if (!Calc_Row(c, n, i, r, r.eff_width_tension, R.b_eff_ep_row[i], Comp8_Calc)) status = 1;
        R.F_t_wb_row[i] = r.F_t_wb_Rd;
    }
    // Rows only in the extensions are a valid result: the component is marked as done and no
    // groups are formed.
    if (!between) {
        if (c.f && c.detail > 0)
            Doc_Printf(c.f, "%skeine Schraubenreihe zwischen den Trägerflanschen vorhanden\n", P);
        c.done(8);
        return status;
    }
    // Tests the resistance instead of the width, because a row in an extension has a width from
    // component 5 but gets no web resistance here. As in Comp3 the listing has to precede the
    // reduction by groups.
    if (c.f && c.detail == 0)
        Print_Compact_Rows(c, n, "Tragfähigkeit eines Trägerstegs mit Zug (je Schraubenreihe)╬r\n",
                           "F╬\\t,wb,Rd,%d╬r = %.2lf kN", R.F_t_wb_row,
                           ",  b╬\\eff,t╬r = %.1lf mm  (s. Gk 5)\n", R.b_eff_ep_row,
                           [&](int i) { return R.F_t_wb_row[i] >= 0.001; });
    const Web_Group_Text text{
        "%s╬HFür eine Gruppe von Schraubenreihen maßgebend:\n",
        "Tragfähigkeit eines Trägerstegs mit Zug (Schraubengruppe)╬r  ",
        "F╬\\t,wb,Rd╬r = %.2lf kN",
        ",  b╬\\eff,t╬r = %.1lf mm  (s. Gk 5)\n",
        "Tragfähigkeiten eines Trägerstegs mit Zugbeanspruchung (einschl. Schraubengruppen, "
        "mit Gk 5, je Schraubenreihe):\n",
        "F╬\\wb,Rd,%d╬r = %.2lf kN",
        0.1,
        0.1,
        false};
    const Web_Group_Lists lists{R.b_eff_ep_gov, R.b_eff_ep_group, R.ep_group_first, R.ep_group_last,
                                R.F_t_ep_row,   R.F_t_wb_row,     R.F_t_wb_group,   &R.F_t_wb_single_group};
    if (!Web_Groups(c, n, r, r.eff_width_tension, Comp8_Calc, &Comp8_Rec::F_t_wb_Rd, text, lists)) status = 1;
    c.done(8);
    return status;
}

// The numbers left out, 13, 14 and 16 to 18, make the evaluation return 0 before a heading is
// printed.
bool Known_Component(int n) { return (n >= 1 && n <= 12) || n == 15 || n == 19 || n == 20; }

void Heading(FILE *f, int component, int detail, int with_sketch)
{
    if (!f) return;
    Doc_End_Paragraph(f);
    // Keeps the heading on one page with what follows it; a sketch needs more room.
    OLI_reserveSpaceCM(f, with_sketch ? 8.0 : 3.0);
    const std::string title = "Gk " + std::to_string(component) + ": " + Comp_Get_Name(component, detail < 1);
    if (detail < 1) {
        Doc_Printf(f, "%s╬_%s\n", doc_message_prefix, title.c_str());
    } else {
        Oli_Printf_Heading(f, report_heading_level, "%s", title.c_str());
        Doc_Add_Space(0.3);
    }
}

} // namespace

// Number of rows the component loops run over, limited to the size of the row arrays. With
// tension_zone_rows_only a plate of 5 rows with 3 in the tension zone gives 3, otherwise 5. Flange
// cleats always have 1 row, welded sides 0.
int Joint_Side_Tension_Rows(const Joint_Geom_Rec &G, const Joint_Side_Rec &S, const Joint_Result_Side_Rec &B)
{
    if (S.conn_type == JOINT_CONN_END_PLATE) {
        const int n = G.tension_zone_rows_only ? B.tension_row_count : B.row_count;
        return std::clamp(n, 0, static_cast<int>(N_MAX));
    }
    return S.conn_type == JOINT_CONN_CLEATS ? 1 : 0;
}

int Joint_Calc_Component_Resistances(int component, const Joint_Rec *joint, int side,
                                     Joint_Result_Rec *results, FILE *stream, int detail, int with_sketch)
{
    // Missing records, a wrong side or an unknown number also give 0, so the result alone does not
    // show that something was calculated; the done flag does.
    if (!joint || !results || side < 0 || side > 1 || !Known_Component(component)) return 0;
    Joint_Result_Side_Rec &B = results->sides[side];
    // The frame refers to the side block instead of copying it, so it sees the preparation values
    // written below, and the components store their results through it.
    const Joint_Comp_Frame c{*joint, joint->geom, side,   joint->geom.side[side],
                             B,      stream,      detail, with_sketch};
    Heading(stream, component, detail, with_sketch);
    // Has to run before the components, which read its values from the side block, beta_j for
    // example.
    Joint_Prepare_Side_Values(component, joint, side, B, stream, detail);
    const int n = Joint_Side_Tension_Rows(c.G, c.S, B);
    int status;
    switch (component) {
    case 3:
        status = Comp3(c, n);
        break;
    case 4:
        status = Comp4(c, n);
        break;
    case 5:
        status = Comp5(c, n);
        break;
    case 8:
        status = Comp8(c, n);
        break;
    case 10:
    case 11:
    case 12:
        status = Joint_Calc_Bolt_Component(component, c);
        break;
    // What remains after the row components are the numbers 1, 2, 6, 7, 9, 15, 19 and 20,
    // calculated per flange or per side.
    default:
        status = Joint_Calc_Flange_Component(component, joint, side, results, stream, detail, with_sketch);
        break;
    }
    // The side verification reads the component values where they are
    // stored; the full bolt row's tension resistance also stands in the block.
    if (component == 10 && (B.comp.done_flags >> 9) & 1) B.bolt_row_ft_rd = B.comp.F_t_Rd_row;
    if (stream && detail > 0) Doc_Add_Space(0.3);
    return status;
}

// Resets what is set on a side for the components and returns the same pointer, null included.
// inter_stiffener_d keeps its value, which has no effect in Stiffener_Layout because that reads it
// only while inter_stiffener_set is nonzero.
Joint_Side_Rec *Joint_Clear_Side_Component_Settings(Joint_Side_Rec *side)
{
    if (!side) return side;
    side->inter_stiffener_l = side->inter_stiffener_t = 0.0;
    side->beta_j = side->e_u = 0.0;
    side->model_bolts_per_row = side->inter_stiffener_set = side->check_flags = 0;
    return side;
}
