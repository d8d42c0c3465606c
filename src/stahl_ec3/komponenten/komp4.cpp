/*
 * Computes the resistance of a column flange in bending, with bolt rows as T-stubs or with a beam
 * flange welded to it, and supplies its input checks, data block, input echo and report sketch.
 * Completion and validation run through one table of steps and rules, pass_row, so both meet the
 * record in the same states. The calculation takes the record as it stands, so the completion has
 * to come first. Bolted rows are computed singly and then in groups on one working state, whose
 * T-stub is set up afresh for each row; results go straight into the record.
 */
#include "stahl_ec3/komponenten/komp4.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "mtools/moliarrow.h"
#include "output/datafld.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/boltprint.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/tstub.h"
#include "stahl_ec3/elements/tstubalpha.h"
#include "stahl_ec3/elements/tstubcheck.h"
#include "stahl_ec3/elements/tstubleff.h"
#include "stahl_ec3/elements/tstubprint.h"
#include "stahl_ec3/elements/tstubres.h"
#include "stahl_ec3/elements/weldres.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/komp_sketch.h"
#include "stahl_ec3/komponenten/kompsteg.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectfile.h"
#include "stahl_ec3/sections/xsectprint.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "ui/plotpens.h"

namespace {

// One bound serves the rows and the stiffeners alike; the local arrays for positions, thicknesses
// and throats have this size too.
constexpr int N = COMP4_MAX_ROWS;
constexpr double SQRT2 = 1.4142135623730951;

// Keeps a loop inside the arrays even for a record that was not completed: -3 gives 0, and a count
// above N gives N.
int clamp_count(int n) { return std::clamp(n, 0, (int)N); }

// Thickness and weld throat of stiffener j of n: the first with a_st_first,
// intermediate ones with t_st_z where given, the last with a_st.
void stiffener_values(const Comp4_Rec *rec, int n, double *t, double *a)
{
    // With n = 3, t_st = 10 and t_st_z = 8 the thicknesses are 10, 8, 10. With n = 2 there is no
    // intermediate stiffener and t_st_z has no effect; with n = 1 the one stiffener takes the
    // throat of the first. Both output arrays must hold n entries.
    for (int j = 0; j < n; j++) {
        t[j] = rec->stiffener.t;
        a[j] = rec->a_st;
        if (j == 0)
            a[j] = rec->a_st_first;
        else if (j < n - 1 && rec->t_st_z >= 0.1)
            t[j] = rec->t_st_z;
    }
}

// The washer diameter is the space a bolt needs in the row search, the stiffener and width rules
// and the effective lengths; changing it here changes them together.
double d_p_of(const Comp4_Rec *rec) { return rec->bolt.washer_d; }

} // namespace

// ---------------------------------------------------------------------------
// Stiffener distance

double Comp4_Calc_Stiffener_Distance(int i, int n, const double *x, const double *o, int n_st,
                                     const double *s)
{
    // x and s are positions of rows and stiffeners from the same origin, both ascending, and o is
    // the part of the distance that a stiffener and its weld take up. A result of 0 means that the
    // row has no stiffener to lean on, which is also the answer to bad arguments.
    if (!x || !o || !s || i < 0 || i >= n) return 0.0;
    const double xi = x[i];
    int k = 0;
    while (k < n_st && !(s[k] > xi)) k++;
    // k is the first stiffener beyond the row. A row beyond the last stiffener, or one that
    // practically coincides with stiffener k, gets no distance at all.
    if (k >= n_st || s[k] < xi + 0.001) return 0.0;
    double d = 0.0;
    // An offset of 0 marks a stiffener that does not count, so that side is left at 0.
    if (k > 0 && o[k - 1] > 0.001) {
        d = xi - s[k - 1] - o[k - 1];
        // The distance is dropped when another row lies between this one and the stiffener. With
        // rows at 50 and 145 and a stiffener at 0 with an offset of 10, the first row gets 40; the
        // second would get 135, more than the 95 to its neighbour, and gets 0.
        if (d < 0.0 || (i > 0 && d > xi - x[i - 1])) d = 0.0;
    }
    double g = 0.0;
    if (o[k] > 0.001) {
        g = s[k] - xi - o[k];
        if (g < 0.0 || (i < n - 1 && g > x[i + 1] - xi)) g = 0.0;
    }
    // With a usable stiffener on both sides the nearer one decides; with one side at 0 the other
    // is returned, and 0 when neither is usable.
    if (d > 0.001 && g > 0.001) return std::min(d, g);
    return d > 0.001 ? d : g;
}

int Comp4_Effective_Rows(const Comp4_Rec *rec)
{
    // n goes into the search as the number of rows and comes back as the number that remains
    // effective. Without bolts, without stiffeners or with fewer than two of them there is nothing
    // to search and the entered count stands.
    if (!rec) return 0;
    int n = clamp_count(rec->row_count);
    const int n_st = clamp_count(rec->stiffener_count);
    if (!rec->bolted || !rec->has_stiffeners || n_st < 2) return n;
    double t[N], a[N];
    stiffener_values(rec, n_st, t, a);
    Comp_Find_Row_Index(&n, rec->p, rec->e_1s, n_st, rec->p_st, rec->e_st, t, a, d_p_of(rec));
    return n;
}

// ---------------------------------------------------------------------------
// Operations

void Comp4_Clear_Result(Comp4_Rec *rec)
{
    if (!rec) return;
    rec->top_group_rows = rec->gov_rows = 0;
    rec->F_top_group = rec->l_eff_top_group = rec->F_gov = rec->l_eff_gov = 0.0;
    rec->F_welded = rec->b_eff = 0.0;
    for (int i = 0; i < N; i++) {
        rec->F_row[i] = rec->l_eff_row[i] = rec->l_eff_min_row[i] = rec->tstub_aux_row[i] = 0.0;
        rec->m2_row[i] = rec->l_eff_group[i] = rec->F_group[i] = 0.0;
        // -1 stands for no group, since 0 is a valid first row.
        rec->group_first[i] = rec->group_last[i] = -1;
    }
}

void Comp4_Init(Comp4_Rec *rec)
{
    if (!rec) return;
    // The option belongs to the caller and not to the input, so it is carried across the memset.
    const int opt_d = rec->tstub_opt_d;
    std::memset(static_cast<void *>(rec), 0, sizeof *rec);
    rec->tstub_opt_d = opt_d;
    rec->normed = 1;
    rec->four_bolt_model = 2;
    rec->alt_method = 1;
    // Zero would be a valid row and would limit the bolted calculation to the first one; -1 lets
    // it run through them all. The memset alone is therefore not a usable starting state, and the
    // group limits below need their -1 for the same reason.
    rec->only_row = -1;
    for (int i = 0; i < N; i++) rec->group_first[i] = rec->group_last[i] = -1;
    Bolt_Init(&rec->bolt);
    Plate_Init(&rec->column_flange);
    Plate_Init(&rec->backing_plate);
    Plate_Init(&rec->stiffener);
    Plate_Init(&rec->beam_flange);
    Xsect_Init(&rec->column);
    rec->column.source = 1;
}

void Comp4_Refresh(Comp4_Rec *rec)
{
    // With normed = 0 the factors are the user's and stay untouched.
    if (!rec || !rec->normed) return;
    const Comp_Annex_Factors f = Comp_Get_Annex_Factors();
    rec->gamma_M0 = f.gamma[0];
    rec->gamma_M2 = f.gamma[2];
    rec->gamma_M7 = f.gamma[7];
}

void Comp4_Set_Defaults(Comp4_Rec *rec)
{
    if (!rec) return;
    Comp4_Init(rec);
    rec->bolted = 1;
    rec->row_count = rec->group_row_count = 2;
    rec->bolts_per_row = 2;
    rec->from_profile = 1;
    (void)Xsect_Set_Default_HE280A(&rec->column);
    // Has to come before the plate width below is copied from the column flange, whose dimensions
    // are known after this call.
    Comp4_Complete(rec); // takes over the column values
    rec->beam_flange.t = 12.5;
    rec->beam_flange.b = 260.0;
    Matl_Set_From_Grade(&rec->beam_flange.material);
    rec->b_ep = rec->column_flange.b;
    rec->e_1s = 0.0;
    rec->e_2s = 75.0;
    // The pitches are set after the completion, which clears those behind the last row. With two
    // rows p[0] = 95 is the one in use; the 80 mm entries stand ready for further rows until the
    // next completion clears them.
    rec->p[0] = 95.0;
    for (int i = 1; i < N - 1; i++) rec->p[i] = 80.0;
    Bolt_Set_Defaults(&rec->bolt);
    rec->has_backing_plate = 0;
    rec->has_stiffeners = 0;
    Comp4_Refresh(rec);
}

namespace {

// The completion in its steps, each of which the judgement meets on a copy.
// 1. The column from the profile; bolted, the bolts of a row 2 or 4 and the
// counts, which index 20-entry arrays, clamped before anything reads them.
void Prepare(Comp4_Rec *rec)
{
    if (rec->from_profile) {
        Xsect_Complete_Values(&rec->column);
        const Xsect_Rec &c = rec->column;
        rec->t_wc = c.t_w;
        // s_c is the root radius of a rolled section, for a welded one the leg of the fillet: a
        // throat of 5 mm gives 1.414 * 5 = 7.07 mm.
        rec->s_c = c.rolled ? c.r : SQRT2 * c.a_o;
        rec->column_flange.t = c.t_fo;
        rec->column_flange.b = c.b_fo;
        Matl_Copy(&c.matl, &rec->column_flange.material);
    }
    if (!rec->bolted) return;
    // Counts are brought into range in this first step because the later steps and the rules index
    // arrays with them.
    Comp_Prepare_Row_Counts(rec, N);
    rec->stiffener_count = clamp_count(rec->stiffener_count);
}

// 2. The parts: the flanges; bolted, the pitches after the last row cleared,
// the bolt, the backing plate and the stiffeners (the usual pair d_st apart
// where no more are given, else d_st the sum of their pitches).
void Complete_Parts(Comp4_Rec *rec)
{
    Plate_Complete(&rec->column_flange);
    // The beam flange is completed for the welded connection alone, where its strength and
    // thickness enter the resistance; the bolted calculation does not use it.
    if (!rec->bolted) {
        Plate_Complete(&rec->beam_flange);
        return;
    }
    Comp_Tstub_Complete_Bolts(rec, N);
    if (rec->has_backing_plate) Plate_Complete(&rec->backing_plate);
    if (!rec->has_stiffeners) return;
    // Both branches leave d_st equal to the sum of the pitches in use. A count of 0 or 1 with d_st
    // = 200 becomes two stiffeners with p_st[0] = 200; three stiffeners with pitches of 100 and
    // 150 give d_st = 250. The remaining pitches are cleared so that no old values come back when
    // the count grows.
    if (rec->stiffener_count <= 1) {
        rec->stiffener_count = 2;
        rec->p_st[0] = rec->d_st;
        for (int j = 1; j < N; j++) rec->p_st[j] = 0.0;
    } else {
        const int n_st = rec->stiffener_count;
        double sum = 0.0;
        for (int j = 0; j + 1 < n_st; j++) sum += rec->p_st[j];
        rec->d_st = sum;
        for (int j = n_st - 1; j < N; j++) rec->p_st[j] = 0.0;
    }
    Plate_Complete(&rec->stiffener);
}

// 3. Bolted, the plate width of the column flange where none is given and
// the layout of the rows.
void Complete_Layout(Comp4_Rec *rec)
{
    if (!rec->bolted) return;
    if (rec->b_ep < 0.1) rec->b_ep = rec->column_flange.b;
    Comp_Tstub_Complete_Layout(rec);
}

using Copies = Comp_Tstub_Copies<Comp4_Rec>;

// The rules of the welded beam flange: the flanges as entered; the web
// thickness is required.
int Welded_Flanges_Rule(const Copies &k)
{
    const Comp4_Rec &p = k.prepared;
    // The second plate is checked whatever the first one gave, so that one run reports the errors
    // of both flanges. The negated comparison also rejects a NaN web thickness.
    int result = Plate_Check(&p.column_flange, k.doc, k.msg, 0x41, "Stützenflansch: ") || !(p.t_wc >= 0.1);
    if (Plate_Check(&p.beam_flange, k.doc, k.msg, 0x61, "Trägerflansch: ")) result = 1;
    return result;
}

// Rows and the edge distance e_2s are required.
int Required_Rule(const Copies &k)
{
    const Comp4_Rec &p = k.prepared;
    // Fails without a message of its own; the negated comparison turns away a NaN edge distance as
    // well.
    return p.row_count == 0 || p.group_row_count == 0 || !(p.e_2s >= 0.1);
}

int Column_Flange_Rule(const Copies &k)
{
    return Plate_Check(&k.prepared.column_flange, k.doc, k.msg, 0x61, "Stützenflansch: ");
}

int Backing_Plate_Rule(const Copies &k)
{
    const Comp4_Rec &p = k.prepared;
    return p.has_backing_plate && Plate_Check(&p.backing_plate, k.doc, k.msg, 0x41, "Flanschverstärkung: ");
}

// A first row at a free column end (e_1s given) lies at least d from it.
int First_Row_Rule(const Copies &k)
{
    const Comp4_Rec &p = k.prepared;
    const double d = p.bolt.d;
    // An e_1s of 0 stands for a column that runs on past the connection. There is no end to keep
    // away from, and the rule does not apply.
    if (!(p.e_1s > 0.001) || p.e_1s >= d + 0.001) return 0;
    Comp_Report_Rule(k.doc, k.msg,
                     {{"e╬\\1╬r'", "%.1lf mm", "d", "%.1lf mm",
                       "Die erste Schraubenreihe befindet sich nicht mehr an der Stütze", NACHWEIS_FAILS_RED},
                      p.e_1s,
                      "<",
                      d});
    return 1;
}

// The stiffeners as the rules of their pitches and of the rows meet them:
// the pitches as entered, judged where more than the usual pair is given;
// thickness and throat before their completion, the usual pair both with
// t_st and a_st; the count and pitches of the completed record, from the
// first row at e_st; d_st at least 0.1 mm.
int Stiffeners_Rule(const Copies &k)
{
    const Comp4_Rec &p = k.prepared, &c = k.completed;
    if (!p.has_stiffeners) return 0;
    Comp_Tstub_Stiffeners s;
    s.count = c.stiffener_count;
    std::copy(std::begin(c.p_st), std::end(c.p_st), s.pitch);
    // The count is asked of the prepared record, because the completed one has already turned 0 or
    // 1 into 2 and could no longer tell the usual pair from stiffeners entered one by one.
    if (p.stiffener_count <= 1) {
        s.t[0] = s.t[1] = p.stiffener.t;
        s.a[0] = s.a[1] = p.a_st;
    } else {
        stiffener_values(&p, p.stiffener_count, s.t, s.a);
    }
    s.first = c.e_st;
    s.judge_pitches = p.stiffener_count > 1;
    s.span = c.d_st;
    s.min_span = 0.1;
    return Comp_Check_Tstub_Stiffeners(s, &p.stiffener, 0x41, "Quersteifen: ", c.row_count, c.p, c.e_1s,
                                       d_p_of(&p), k.doc, k.msg);
}

// A width of the end plate or cleat given against the completed flange.
int Width_Rule(const Copies &k)
{
    static const Comp_Width_Rule_Rec rule = {0.1, "Stirnblech bzw. Flanschwinkel: Blechbreite b╬\\ep╬r",
                                             "b╬\\fc╬r", "e╬\\2s╬r"};
    // b_ep is taken from the prepared record, where a width that was not given is still 0; the
    // completed record already holds the flange width in its place.
    const Comp4_Rec &p = k.prepared;
    return Comp_Check_Plate_Width(rule, p.b_ep, k.completed.column_flange.b, p.e_2s, d_p_of(&p), k.doc,
                                  k.msg);
}

// The note that rows of four bolts are not grouped, where groups would be
// looked for automatically.
int Four_Bolt_Note(const Copies &k) { return Comp_Tstub_Four_Bolt_Note(k, false); }

// The rules of the bolted flange, in the order the completion meets them: on
// the prepared record (the bolt as entered, so d and d_p are the entered
// ones; the plates before their completion) and on the one whose parts are
// completed (d_st, the stiffeners' pitches, the completed flange width).
const Comp_Tstub_Rule<Comp4_Rec> welded_rules[] = {Welded_Flanges_Rule};
// The order of the table is the order in which the rules are judged, and with it the order of
// their messages.
const Comp_Tstub_Rule<Comp4_Rec> bolted_rules[] = {
    Required_Rule,
    Comp_Tstub_Inner_Bolts_Rule<Comp4_Rec>,
    Comp_Tstub_Row_Pitch_Rule<Comp4_Rec>,
    Column_Flange_Rule,
    Comp_Tstub_Bolt_Rule<Comp4_Rec>,
    Backing_Plate_Rule,
    First_Row_Rule,
    Stiffeners_Rule,
    Width_Rule,
    Four_Bolt_Note,
};

// The choice follows the prepared record and any non-zero bolted counts, so the end plate (1) and
// the flange cleat (2) share one table. The span stays valid because both tables live as long as
// the program.
std::span<const Comp_Tstub_Rule<Comp4_Rec>> Rules(const Comp4_Rec &prepared)
{
    if (prepared.bolted) return bolted_rules;
    return welded_rules;
}

// Completion and judgement get the same three steps from here. A step added to one of them by
// another way would let the check judge a record that the completion does not produce.
const Comp_Tstub_Pass_Rec<Comp4_Rec> pass_row = {Prepare, Complete_Parts, Complete_Layout, Rules};

} // namespace

void Comp4_Complete(Comp4_Rec *rec) { Comp_Tstub_Complete(rec, pass_row); }

int Comp4_Validate(const Comp4_Rec *rec, FILE *doc, int msg)
{
    return Comp_Tstub_Check(rec, pass_row, doc, msg);
}

// The unnamed argument is accepted and ignored; it keeps the signature in line with the other
// components.
int Comp4_Check(Comp4_Rec *rec, FILE *doc, int, int msg)
{
    return Comp_Check_Then_Complete(rec, Comp4_Validate, Comp4_Complete, doc, msg);
}

void Comp4_Copy(const Comp4_Rec *src, Comp4_Rec *dst)
{
    if (!dst) return;
    const int opt_d = dst->tstub_opt_d;
    Comp_Copy_Inputs(src, dst, Comp4_Init, Comp4_Clear_Result);
    dst->tstub_opt_d = opt_d; // the caller's own option is not copied
}

// ---------------------------------------------------------------------------
// Data block

namespace {

[[nodiscard]] int read_block(FILE *file, Comp4_Rec *rec, int &version)
{
    // Fields are read in the order in which Comp4_Write puts them, later versions adding theirs at
    // the end. A new field therefore belongs behind the last one, in both functions, together with
    // a higher COMP4_DATA_VERSION.
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Util_Check_File_Version(version, COMP4_DATA_VERSION, FILE_VERSION_INPUT)) return 1;
    // A version of 0 or less is an empty block: success, with the fields of the record left as
    // they were.
    if (version <= 0) return 0;
    if (Util_Read_Fields(file, &rec->bolted, &rec->has_backing_plate, &rec->group_row_count,
                         &rec->has_stiffeners) != 4)
        return 1;
    // A count that no array of the component can hold is a damaged block.
    if (rec->group_row_count < 0 || rec->group_row_count > N) return 1;
    if (Util_Read_Fields(file, &rec->gamma_M0, &rec->gamma_M2, &rec->s_c, &rec->b_ep, &rec->e_1s,
                         &rec->e_2s) != 6)
        return 1;
    // This place holds the pitches within the group rows alone. With 3 group rows out of 5, p[0]
    // and p[1] stand here; p[2] and p[3] follow in the part of version 7.
    if (!Comp_Read_Doubles(file, rec->p, 0, rec->group_row_count - 1)) return 1;
    if (Util_Read_Fields(file, &rec->d_st, &rec->e_st, &rec->a_st, &rec->t_wc) != 4) return 1;
    if (Bolt_Read(file, &rec->bolt) || Plate_Read(file, &rec->stiffener) ||
        Plate_Read(file, &rec->backing_plate) || Plate_Read(file, &rec->column_flange) ||
        Plate_Read(file, &rec->beam_flange))
        return 1;
    if (version >= 2 && Util_Read_Fields(file, &rec->normed) != 1) return 1;
    if (version >= 3 && Util_Read_Fields(file, &rec->t_ep) != 1) return 1;
    if (version >= 4) {
        if (Util_Read_Fields(file, &rec->row_count) != 1) return 1;
        if (rec->row_count < 0 || rec->row_count > N) return 1;
    }
    if (version >= 5 && Util_Read_Fields(file, &rec->bolts_per_row, &rec->w2) != 2) return 1;
    if (version >= 6 && (Util_Read_Fields(file, &rec->from_profile) != 1 || Xsect_Read(file, &rec->column)))
        return 1;
    if (version >= 7) {
        // The row count is stored twice, once since version 4 and again in front of the remaining
        // pitches. The second value is the one that counts, and it is tested anew because it
        // bounds the reading of p.
        if (Util_Read_Fields(file, &rec->row_count) != 1) return 1;
        if (rec->row_count < 0 || rec->row_count > N) return 1;
        if (!Comp_Read_Doubles(file, rec->p, std::max(rec->group_row_count - 1, 0), rec->row_count - 1))
            return 1;
    }
    if (version >= 8 && Util_Read_Fields(file, &rec->gamma_M7) != 1) return 1;
    // A field that is no longer used. It is still read to keep the following ones in step, and the
    // writer puts a 0 in its place.
    int dropped = 0;
    if (version >= 9 && Util_Read_Fields(file, &dropped) != 1) return 1;
    if (version >= 10) {
        if (Util_Read_Fields(file, &rec->stiffener_count) != 1) return 1;
        if (rec->stiffener_count < 0 || rec->stiffener_count > N) return 1;
        if (!Comp_Read_Doubles(file, rec->p_st, 0, rec->stiffener_count - 1)) return 1;
    }
    if (version >= 11 && Util_Read_Fields(file, &rec->t_st_z) != 1) return 1;
    if (version >= 12 && Util_Read_Fields(file, &rec->auto_groups) != 1) return 1;
    if (version >= 13) {
        if (Util_Read_Fields(file, &rec->spare_value, &rec->four_bolt_model) != 2) return 1;
        for (int i = 0; i < rec->row_count; i++)
            if (Util_Read_Fields(file, &rec->row_bolts[i], &rec->row_pair[i]) != 2) return 1;
    }
    if (version >= 14) {
        if (Util_Read_Fields(file, &rec->group_mode) != 1) return 1;
        // Mode 1 does not survive a reading: it turns into 2, which lists the groups without
        // reducing the single rows.
        if (rec->group_mode == 1) rec->group_mode = 2;
    }
    if (version >= 15 && Util_Read_Fields(file, &rec->alt_method) != 1) return 1;
    if (version >= 16 && Util_Read_Fields(file, &rec->a_w) != 1) return 1;
    if (version >= 17 && Util_Read_Fields(file, &rec->a_st_first) != 1) return 1;
    return 0;
}

} // namespace

int Comp4_Write(FILE *file, const Comp4_Rec *rec)
{
    if (!file || !rec) return 1;
    // The block holds the pitches and stiffener distances of its counts; a
    // count beyond the arrays cannot be written (its reader would refuse it).
    const int grc = rec->group_row_count, rc = rec->row_count, sc = rec->stiffener_count;
    if (grc < 0 || grc > N || rc < 0 || rc > N || sc < 0 || sc > N) return 1;
    // The block is written in the newest form, so the fields of all versions follow without
    // conditions.
    if (fprintf(file, " %d\n", (int)COMP4_DATA_VERSION) < 0) return 1;
    if (fprintf(file, " %d %d %d %d\n", rec->bolted, rec->has_backing_plate, grc, rec->has_stiffeners) < 0)
        return 1;
    if (fprintf(file, " %lf %lf %lf %lf %lf %lf\n", rec->gamma_M0, rec->gamma_M2, rec->s_c, rec->b_ep,
                rec->e_1s, rec->e_2s) < 0)
        return 1;
    // The pitches are one fewer than the rows; with 0 or 1 group rows nothing is written here.
    if (!Comp_Write_Doubles(file, rec->p, 0, grc - 1) || fprintf(file, "\n") < 0) return 1;
    if (fprintf(file, " %lf %lf %lf %lf\n", rec->d_st, rec->e_st, rec->a_st, rec->t_wc) < 0) return 1;
    if (Bolt_Write(file, &rec->bolt) || Plate_Write(file, &rec->stiffener) ||
        Plate_Write(file, &rec->backing_plate) || Plate_Write(file, &rec->column_flange) ||
        Plate_Write(file, &rec->beam_flange))
        return 1;
    if (fprintf(file, " %d", rec->normed) < 0 || fprintf(file, " %lf", rec->t_ep) < 0 ||
        fprintf(file, " %d", rc) < 0 || fprintf(file, " %d %lf", rec->bolts_per_row, rec->w2) < 0 ||
        fprintf(file, " %d\n", rec->from_profile) < 0)
        return 1;
    if (Xsect_Write(file, &rec->column)) return 1;
    // Starts where the first set of pitches ended. Without the max a group count of 0 would start
    // at index -1, in front of the array.
    if (fprintf(file, " %d", rc) < 0 || !Comp_Write_Doubles(file, rec->p, std::max(grc - 1, 0), rc - 1) ||
        fprintf(file, "\n") < 0)
        return 1;
    if (fprintf(file, " %lf %d %d", rec->gamma_M7, 0, sc) < 0 ||
        !Comp_Write_Doubles(file, rec->p_st, 0, sc - 1) || fprintf(file, "\n") < 0)
        return 1;
    if (fprintf(file, " %lf %d %lf %d\n", rec->t_st_z, rec->auto_groups, rec->spare_value,
                rec->four_bolt_model) < 0)
        return 1;
    for (int i = 0; i < rc; i++)
        if (fprintf(file, " %d %d", rec->row_bolts[i], rec->row_pair[i]) < 0) return 1;
    if (fprintf(file, "\n") < 0) return 1;
    if (fprintf(file, " %d", rec->group_mode) < 0 ||
        fprintf(file, " %d %lf %lf\n", rec->alt_method, rec->a_w, rec->a_st_first) < 0)
        return 1;
    // Catches a write error that the single calls did not report.
    return ferror(file) ? 1 : 0;
}

int Comp4_Read(FILE *file, Comp4_Rec *rec)
{
    if (!file || !rec) return 1;
    // Stays 0 when not even the version can be read, so the throat of the first stiffener is then
    // set from a_st as for an old block. The result of the reading is returned unchanged after
    // these adjustments.
    int version = 0;
    const int result = read_block(file, rec, version);
    // Older blocks have one throat for every stiffener.
    if (version < 17) rec->a_st_first = rec->a_st;
    // The option is not part of the block. After a reading the calculation goes by the yield
    // strength again.
    rec->tstub_opt_a = 0;
    return result;
}

// ---------------------------------------------------------------------------
// Input echo

namespace {

// "Reihe %d: %d %schrauben" of a four-bolt layout.
void print_row_list(FILE *doc, const int *bolts, const int *pairs, int rows)
{
    const char *P = doc_message_prefix;
    for (int i = 0; i < rows; i++) {
        // word holds the beginning of the noun, and the format adds the rest: %s followed by
        // chrauben. A two-bolt row with pair 0 reads 2 Außenschrauben, with pair 1 2
        // Innenschrauben; pair 2 prints a count of 0.
        int count = bolts[i];
        const char *word = "S";
        if (bolts[i] == 4) {
            if (pairs[i] == 2) count = 0;
        } else if (pairs[i] == 1) {
            word = "Innens";
        } else if (pairs[i] == 2) {
            count = 0;
        } else {
            word = "Außens";
        }
        // The first line takes four rows and the later ones three: the break comes after i = 3, 6,
        // 9, and the prefix starts the lines at i = 0, 4, 7. The two conditions have to be changed
        // together.
        Doc_Printf(doc, "%sReihe %d: %d %schrauben", i == 0 || (i > 1 && (i - 1) % 3 == 0) ? P : ",  ", i + 1,
                   count, word);
        if (i >= 1 && i < rows - 1 && i % 3 == 0) Doc_Printf(doc, "\n");
    }
    Doc_Printf(doc, "\n");
}

// " p╬\\<sub>a-b╬r = x mm" for each distance, a line end after the fourth.
void print_distances(FILE *doc, const char *sub, const double *v, int count)
{
    // Entry i lies between the parts i + 1 and i + 2, so count is one less than the number of rows
    // or stiffeners.
    for (int i = 0; i < count; i++) {
        Doc_Printf(doc, " p╬\\%s%d-%d╬r = %.1lf mm", sub, i + 1, i + 2, v[i]);
        if (i == 3 && i < count - 1)
            Doc_Printf(doc, "\n%s", doc_message_prefix);
        else if (i < count - 1)
            Doc_Printf(doc, ",");
    }
    Doc_Printf(doc, "\n");
}

} // namespace

void Comp4_Report_Input(const Comp4_Rec *rec, FILE *doc, int extra_info)
{
    if (!rec || !doc) return;
    const char *P = doc_message_prefix;
    // The echo may meet a record that was not completed, so the counts that drive its loops are
    // clamped.
    const int rows = clamp_count(rec->row_count);
    if (rec->from_profile) {
        Doc_Printf(doc, "%sStütze:\n", P);
        Comp_Indent(0.3);
        // The record is const while the printing function takes a modifiable section, so it gets a
        // copy.
        Xsect_Rec column = rec->column;
        Xsect_Print(&column, doc, 1, extra_info, 1);
    } else {
        Doc_Printf(doc, "%sStützenflansch:\n", P);
        Comp_Indent(0.3);
        (void)Plate_Print_Dimensions(&rec->column_flange, doc, 0x61, extra_info, "fc");
        Doc_Printf(doc, "%sDicke des Stützenstegs t╬\\wc╬r = %.1lf mm\n", P, rec->t_wc);
        Doc_Printf(doc, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = %.1lf mm\n", P,
                   rec->s_c);
    }
    Comp_Indent(-0.3);
    if (rec->bolted) {
        const bool four = rec->bolts_per_row == 4;
        const bool thick = rec->t_ep > 0.1;
        Doc_Printf(doc, "%sBreite%s des Stirnblechs oder Flanschwinkels b╬\\ep╬r = %.1lf mm", P,
                   thick ? ", Dicke" : "", rec->b_ep);
        if (thick) Doc_Printf(doc, ",  t╬\\ep╬r = %.1lf mm", rec->t_ep);
        Doc_Printf(doc, "\n%sVerbindungsmittel:\n", P);
        Comp_Indent(0.3);
        Bolt_Print(&rec->bolt, -1, 6, doc, extra_info);
        if (rec->has_backing_plate) {
            Doc_Printf(doc, "%sFlanschverstärkung: ", P);
            (void)Plate_Print_Dimensions(&rec->backing_plate, doc, 0x40, extra_info, "bp");
        }
        Comp_Indent(-0.3);
        Doc_Printf(
            doc, "%sInsgesamt %d Schraubenreihen, davon maximal %d Schraubenreihen für die Gruppenbildung\n",
            P, rec->row_count, rec->group_row_count);
        if (rec->auto_groups)
            Doc_Printf(doc, "%sSchraubengruppen automatisch bilden%s, Berücks. %s\n", P,
                       four ? " (nicht bei 4 Schrauben je Reihe)" : "",
                       rec->group_mode == 0 ? "der maßgebenden Gruppe" : "aller Gruppen");
        if (four) {
            bool fewer = false;
            for (int i = 0; i < rows; i++) fewer = fewer || rec->row_bolts[i] != 4;
            Doc_Printf(doc, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d%s\n", P, 4,
                       fewer ? " (maximal)" : "");
            if (fewer) print_row_list(doc, rec->row_bolts, rec->row_pair, rows);
            Doc_Printf(doc, "%sBerechnungsmethode nach %s\n", P,
                       Tstub_Get_Four_Bolt_Source(rec->four_bolt_model));
        }
        if (rec->e_1s > 0.001)
            Doc_Printf(doc,
                       "%sAbstand der ersten Schraubenreihe vom freien Rand der Stütze e╬\\1s╬r = %.1lf mm\n",
                       P, rec->e_1s);
        if (rows > 1) {
            Doc_Printf(doc, "%sAbstand der Schraubenreihen voneinander", P);
            print_distances(doc, "", rec->p, rows - 1);
        }
        const double b_fc = rec->column_flange.b;
        Doc_Printf(doc,
                   "%sAbstand der äußeren Schrauben vom seitl. Rand des Stützenflanschs e╬\\2s╬r = %.1lf mm",
                   P, rec->e_2s);
        // The plate is centred on the flange, so its edge distance differs by half the difference
        // in width: with b_fc = 280, b_ep = 260 and e_2s = 75 it is 75 - 10 = 65 mm.
        if (std::fabs(b_fc - rec->b_ep) > 0.1)
            Doc_Printf(doc, " (des Stirnblechs e╬\\2╬r = %.1lf mm)", rec->e_2s + 0.5 * (rec->b_ep - b_fc));
        Doc_Printf(doc, "\n");
        // w1 is not an input but what remains between the inner bolts: a flange of 280 mm with
        // e_2s = 40 and w2 = 50 leaves 280 - 2 * 90 = 100 mm.
        if (four)
            Doc_Printf(doc, "%sAbstand der Schrauben voneinander w╬\\2╬r = %.1lf mm,  w╬\\1╬r = %.1lf mm\n",
                       P, rec->w2, b_fc - 2.0 * (rec->e_2s + rec->w2));
        if (rec->has_stiffeners) {
            Doc_Printf(doc, "%sVerstärkung des Stützenstegs durch Quersteifen:\n", P);
            Comp_Indent(0.3);
            (void)Plate_Print_Dimensions(&rec->stiffener, doc, 0x41, extra_info, "st");
            const int n_st = clamp_count(rec->stiffener_count);
            // Happens for a record that was not completed, as the completion raises the count to
            // two. The distance is then taken from d_st, not from the pitches.
            if (n_st < 2) {
                if (rec->d_st > 0.001)
                    Doc_Printf(doc, "%sAbstand der Quersteifen voneinander d╬\\st╬r = %.1lf mm\n", P,
                               rec->d_st);
                else
                    Doc_Printf(doc, "%sQuersteifen in Höhe von Druck- und Zugflansch des Trägers\n", P);
            } else {
                Doc_Printf(doc, "%sInsgesamt %d Steifen", P, n_st);
                if (n_st > 2) {
                    Doc_Printf(doc, ", davon %d Zwischensteife%s", n_st - 2, n_st > 3 ? "n" : "");
                    if (rec->t_st_z > 0.001 && std::fabs(rec->t_st_z - rec->stiffener.t) > 0.001)
                        Doc_Printf(doc, " der Dicke t╬\\st,z╬r = %.1lf mm", rec->t_st_z);
                }
                Doc_Printf(doc, "\n%sAbstand der Steifen voneinander", P);
                print_distances(doc, "st,", rec->p_st, n_st - 1);
            }
            Doc_Printf(doc,
                       "%sAbstand der obersten Steife von der ersten Schraubenreihe e╬\\st╬r = %.1lf mm\n", P,
                       rec->e_st);
            Doc_Printf(doc,
                       "%sDicke der Schweißnaht zwischen Steife%s und Stützenflansch a╬\\st╬r = %.1lf mm\n",
                       P, rec->stiffener_count <= 1 ? "" : "n", rec->a_st);
            Comp_Indent(-0.3);
        }
        Doc_Printf(doc, "%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n", P,
                   rec->alt_method ? "alternativen " : "Standard-");
    } else {
        Doc_Printf(doc, "%sTrägerflansch:\n", P);
        Comp_Indent(0.3);
        (void)Plate_Print_Dimensions(&rec->beam_flange, doc, 0x61, extra_info, "b");
        Doc_Printf(doc, "%sSchweißnahtdicke zum Anschluss des Trägers an die Stütze a = %.1lf mm\n", P,
                   rec->a_w);
        Comp_Indent(-0.3);
    }
    Doc_Printf(doc, "%sMaterialsicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf,  └╬\\M7╬r = %.2lf",
               P, rec->gamma_M0, rec->gamma_M2, rec->gamma_M7);
    Comp_Print_Normed(doc, rec->normed);
}

// ---------------------------------------------------------------------------
// Resistance

namespace {

// Verdict of a resistance: "Widerstand < 0" / "Widerstand = 0" and 1, else 0.
[[nodiscard]] int verdict(double F, FILE *doc) { return Comp_Apply_Closing_Rule(F, doc); }

// Beam flange welded to an unstiffened column flange (4.10, 6.2.6.4.3).
[[nodiscard]] int calc_welded(Comp4_Rec *rec, FILE *doc, int detail)
{
    const char *P = doc_message_prefix, *x = doc_mult_dot;
    const bool printing = doc && detail >= 1, detailed = doc && detail >= 2;
    Matl_Rec mp{}, mf{};
    // The strengths are taken for the actual thickness on copies, since the yield strength of
    // structural steel falls with thickness and the grades in the record must stay as entered.
    Matl_Copy_For_Thickness(&rec->beam_flange.material, &mp, rec->beam_flange.t);
    Matl_Copy_For_Thickness(&rec->column_flange.material, &mf, rec->column_flange.t);
    const double t_f = rec->column_flange.t, t_p = rec->beam_flange.t, b_p = rec->beam_flange.b;
    const double s = rec->s_c, t_w = rec->t_wc, a = rec->a_w;
    // k is capped at 1, so a column flange that is thicker or stronger than the beam flange brings
    // no further width. With 13 mm against 12.5 mm in the same steel k0 = 1.04 and k = 1.
    const double k0 = (t_f / t_p) * (mf.f_y / mp.f_y), k = std::min(k0, 1.0);
    if (detailed) {
        Doc_Printf(doc, "%sBeiwert k = (t╬\\f╬r/t╬\\p╬r)%s(f╬\\y,f╬r/f╬\\y,p╬r) = %.2lf %s 1.0  ê  k = %.2lf",
                   P, x, k0, Nachweis_Condition(k0, NACHWEIS_AT_MOST, 1.0, NACHWEIS_TOLERANCE_NONE).relation,
                   k);
        Doc_Printf(doc, ",  f╬\\y,f╬r = %.1lf N/mm²,  f╬\\y,p╬r = %.1lf N/mm²", mf.f_y, mp.f_y);
        Doc_Printf(doc, ",  t╬\\p╬r = %.1lf mm\n", t_p);
    }
    // Web, both roots and the part of the flange that spreads the force: t_w = 8, s = 24, t_f = 13
    // and k = 1 give 8 + 48 + 91 = 147 mm.
    double b_eff = t_w + 2.0 * s + 7.0 * k * t_f;
    if (printing) {
        Doc_Printf(doc,
                   "%swirksame Breite für steifenlose Anschlüsse an Flansche b╬\\eff╬r = t╬\\w╬r + 2%ss + "
                   "7%sk%st╬\\f╬r = "
                   "%.1lf mm",
                   P, x, x, x, b_eff);
        Doc_Printf(doc, ",  s = %.1lf mm", s);
        if (detail == 1) Doc_Printf(doc, ",  k = %.2lf", k);
        Doc_Printf(doc, "\n");
    }
    // The width cannot exceed the beam flange that delivers the force.
    if (b_eff > b_p) {
        b_eff = b_p;
        if (printing) {
            Comp_Indent(0.3);
            Doc_Printf(doc, "%sb╬\\eff╬r > b╬\\p╬r  ê  b╬\\eff╬r = b╬\\p╬r = %.1lf mm\n", P, b_eff);
            Comp_Indent(-0.3);
        }
    }
    // Below this width the beam flange would tear before it yields across its full width. For b_p
    // = 260 with f_y = 235 and f_u = 360 the limit is 169.7 mm; the 147 mm from above fail, b_eff
    // becomes 0 and the flange has to be stiffened.
    const double limit = mp.f_y / mp.f_u * b_p;
    if (!(b_eff >= limit - 0.001)) {
        // The method's condition is one rule: filed whether or not the line
        // is printed, and the line says its values with its formats.
        const std::string limit_name = std::string("(f╬\\y,p╬r/f╬\\u,p╬r)") + x + "b╬\\p╬r";
        const Nachweis_Rule_Rec rule{
            "b╬\\eff╬r",        "%.2lf mm", limit_name.c_str(), "%.1lf mm", "ê  Verfahren nicht anwendbar",
            NACHWEIS_FAILS_CALC};
        Nachweis_Record_Rule(rule, b_eff, "<", limit);
        if (doc) {
            Doc_Printf(doc, "%s%s", P, Nachweis_Rule_Text(rule, b_eff, "╬H<╬r", limit).c_str());
            if (detailed) Doc_Printf(doc, ",  f╬\\u,p╬r = %.1lf N/mm²,  b╬\\p╬r = %.1lf mm", mp.f_u, b_p);
            Doc_Printf(doc, "  %s %s\n", rule.consequence, Nachweis_Mark_Red(doc));
        }
        b_eff = 0.0;
    }
    // Skipped when the width has already failed or no throat is given; the resistance is then
    // found without a check of the welds.
    if (b_eff > 0.0 && a > 0.1 && rec->gamma_M0 > 0.1 && rec->gamma_M2 > 0.1) {
        // The welds carry the yield force of the beam flange.
        const double F_Ed = b_p * t_p * mp.f_y / rec->gamma_M0;
        const double f1w = Weld_Calc_Strength_Cond1(&rec->beam_flange, &rec->beam_flange, rec->gamma_M2,
                                                    printing ? doc : nullptr, detail);
        // Two fillets across the force share it, each with equal normal and shear stress on its
        // throat. The equivalent stress is then F / (sqrt(2) a l), which solved for F gives the
        // factor sqrt(2).
        const double F_Rd = SQRT2 * f1w * a * b_p;
        // The ratio is rounded before it is judged, so that the printed value and the verdict
        // cannot disagree.
        const double U = Nachweis_Round_U(F_Rd > 0.0 ? F_Ed / F_Rd : NAN);
        if (printing) {
            Doc_Printf(doc, "%s%sNachweis der Schweißnähte\n", P, detail == 1 ? "" : "╬H");
            Doc_Printf(doc,
                       "%sFließbeanspruchbarkeit des Flanschs F╬\\Ed╬r = b╬\\p╬r%st╬\\p╬r%sf╬\\yp╬r/└╬\\M0╬r "
                       "= %.2lf kN\n",
                       P, x, x, Unit_N_To_kN(F_Ed));
            Doc_Printf(
                doc,
                "%sTragfähigkeit der Schweißnähte:  F╬\\Rd╬r = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r = %.2lf kN",
                P, x, x, x, Unit_N_To_kN(F_Rd));
            if (detail != 1) Doc_Printf(doc, ",  l╬\\eff╬r = b╬\\p╬r = %.1lf mm,  a = %.1lf mm", b_p, a);
            Doc_Printf(doc, "\n%sNachweis: F╬\\Ed╬r/F╬\\Rd╬r = ", P);
            Nachweis_Print_U(doc, U);
            Doc_Printf(doc, "\n");
        }
        if (Nachweis_U_Over(U)) {
            Nachweis_Red_Line(doc, NACHWEIS_RED_CALC, "U > 1  ê  Verfahren nicht anwendbar");
            b_eff = 0.0;
        }
    }
    rec->b_eff = b_eff;
    // The place where both failed conditions above meet: a width set to 0 ends here with the
    // demand for stiffeners, and F_welded keeps the 0 from Comp4_Clear_Result.
    if (!(b_eff > 0.001)) {
        rec->b_eff = 0.0;
        // Filed whether or not the line is printed.
        Doc_Print_Red_Message(doc, "Der Anschluss ist auszusteifen (Stegsteifen)");
        return 1;
    }
    // With tstub_opt_a the ultimate strength replaces the yield strength, while the division stays
    // with gamma_M0 from the record. The width is that of the beam flange, hence its thickness and
    // material and not those of the column.
    const double f = rec->tstub_opt_a ? mp.f_u : mp.f_y;
    rec->F_welded = f * t_p * b_eff / rec->gamma_M0;
    if (doc && detail < 1) {
        Doc_Printf(doc, "%sTragfähigkeit eines Stützenflanschs mit Biegung╬r  F╬\\t,fc,Rd╬r = %.1lf kN\n", P,
                   Unit_N_To_kN(rec->F_welded));
    } else if (doc) {
        Doc_Printf(doc, "%s╬HTragfähigkeit%s eines Stützenflanschs mit Biegung╬r  \n", P,
                   detail >= 2 ? " und effektive Länge" : "");
        Comp_Indent(0.3);
        Doc_Printf(doc, "%sF╬\\t,fc,Rd╬r = ", P);
        if (rec->tstub_opt_a)
            Doc_Printf(doc, "(b╬\\eff,b,fc╬r%st╬\\fb╬r%sf╬\\u,fb╬r) / └╬\\Mu╬r = ", x, x);
        else
            Doc_Printf(doc, "(b╬\\eff,b,fc╬r%st╬\\fb╬r%sf╬\\y,fb╬r) / └╬\\M0╬r = ", x, x);
        Doc_Printf(doc, "%.1lf kN", Unit_N_To_kN(rec->F_welded));
        if (detail >= 2) Doc_Printf(doc, ",  b╬\\eff,b,fc╬r = b╬\\eff╬r = %.1lf mm", b_eff);
        Doc_Printf(doc, "\n");
        Comp_Indent(-0.3);
    }
    return verdict(rec->F_welded, doc);
}

// The working state of a bolted calculation.
struct Bolted {
    // Not const on purpose: the rows and groups write their results straight into the record.
    Comp4_Rec *rec;
    FILE *doc;
    int detail;
    bool printing, detailed;
    int n;    // effective rows
    int rows; // rows of the record (clamped)
    int n_st;
    // x holds the positions of the rows and s those of the stiffeners, measured from one origin so
    // that they can be compared. t and a are the thickness and throat of a stiffener, o the part
    // of the distance to a row that they use up.
    double x[N], s[N], t[N], a[N], o[N];
    double w_s, b_fc, d_p;
    Tstub_Rec ts;
    // ts.gamma points to this member, so the structure must stay where it was set up; a copy of it
    // would still refer to the factors of the original.
    Matl_Gamma_Rec gamma;
};

// ROW_SKIPPED lets the loop go on with the next row, ROW_CLOSED arises in groups alone and ends
// the group, and ROW_LENGTH_FAILED ends the calculation.
enum Row_Status { ROW_OK = 0, ROW_SKIPPED = 1, ROW_CLOSED = 2, ROW_LENGTH_FAILED = -1 };

// m2 of row i and whether it lies next to a stiffener.
void row_m2(Bolted &b, int i)
{
    Comp4_Rec *rec = b.rec;
    // The row then keeps the m2 of 0 from the reset and is not marked as lying next to a
    // stiffener.
    if (i == b.n - 1 && rec->last_row_no_m2) return;
    // With four bolts the inner pair stands next to the web, so its edge distance is e_2s + w2.
    // m_free is needed as a measure for the stiffener and is found here without printing.
    const double e_free = rec->e_2s + (b.ts.n_sr == 4 ? rec->w2 : 0.0);
    const double m_free = Tstub_Calc_M(0, b.b_fc, rec->t_wc, b.w_s, e_free, 0.0, 0.0, nullptr, 0);
    double m2 = Comp4_Calc_Stiffener_Distance(i, b.n, b.x, b.o, b.n_st, b.s);
    if (m2 > 0.001) {
        if (b.detailed)
            Doc_Printf(b.doc, "%sAbstand der Schraubenachse von der Steife m╬\\2╬r = %.1lf mm",
                       doc_message_prefix, m2);
        // A stiffener further away than 2 m no longer stiffens the row: for m = 30 a distance of
        // 70 exceeds 60 and is set to 0, while 55 is kept and marks the row as adjacent.
        if (m_free > 0.001 && m2 > 2.0 * m_free + 0.001) {
            if (b.detailed)
                Doc_Printf(b.doc, " > 2%sm = %.1lf mm  ê  m╬\\2╬r = 0", doc_mult_dot, 2.0 * m_free);
            m2 = 0.0;
        } else {
            b.ts.row_next_to_stiffener = 1;
        }
        if (b.detailed) Doc_Printf(b.doc, "\n");
    }
    rec->m2_row[i] = m2;
    b.ts.m2 = m2;
}

// End row next to a stiffener without free end counts as an inner row.
void end_row_rule(Bolted &b)
{
    // Relies on the mark that row_m2 sets, so it has to run after it and before the effective
    // lengths are found.
    if (!b.ts.row_inner && b.ts.row_next_to_stiffener && (b.ts.e1 < 0.001 || b.rec->e_st < 0.001))
        b.ts.row_inner = 1;
}

// Row i in the T-stub, alone (f = l = -1) or as a member of the group f..l
// with the smallest pitch p_min; take_m2 says whether it looks for a stiffener.
int setup_row(Bolted &b, int i, bool alone, int f, int l, double p_min, bool take_m2)
{
    Comp4_Rec *rec = b.rec;
    Tstub_Rec &ts = b.ts;
    const char *P = doc_message_prefix;
    // The T-stub is shared by all rows. Without the reset a row would inherit m2, pitch and
    // stiffener mark from the one before it.
    Tstub_Reset_Geometry(&ts);
    ts.n_b = 1;
    ts.row_individual = alone ? 1 : 0;
    double w = 0.0;
    if (rec->bolts_per_row == 4) {
        // In a four-bolt layout each row says how many bolts it really has. Two bolts are the
        // outer pair, or with a non-zero row_pair the inner pair, which stands w2 further from the
        // flange edge; a count other than 2 or 4 drops the row.
        const int rb = rec->row_bolts[i];
        if (rb == 2) {
            ts.n_sr = 2;
            ts.e = rec->e_2s + (rec->row_pair[i] != 0 ? rec->w2 : 0.0);
        } else if (rb == 4) {
            ts.n_sr = 4;
            w = rec->w2;
            ts.method_4 = rec->four_bolt_model;
            ts.e = rec->e_2s;
        } else {
            if (b.printing)
                Doc_Printf(b.doc, "%s%d Schrauben je Reihe: Schraubenreihe %d wird ignoriert\n", P, rb,
                           i + 1);
            return ROW_SKIPPED;
        }
    } else {
        ts.n_sr = 2;
        ts.e = rec->e_2s;
    }
    ts.w = w;
    if (alone) {
        if (take_m2) row_m2(b, i);
        // Except under model 2, a four-bolt row needs a stiffener beside it. Without one it is
        // computed with one pair, chosen by row_pair, and the reduced count goes back into the
        // record. row_m2 has to come first, since its mark decides.
        if (ts.n_sr == 4 && !ts.row_next_to_stiffener && rec->four_bolt_model != 2) {
            const bool inner = rec->row_pair[i] != 0;
            ts.n_sr = 2;
            ts.w = w = 0.0;
            ts.e = rec->e_2s + (inner ? rec->w2 : 0.0);
            if (b.detailed)
                Doc_Printf(b.doc,
                           "%s4 Schrauben je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n",
                           P, inner ? "Innen" : "Außen");
            rec->row_bolts[i] = 2;
        }
    }
    const double e1_first = rec->e_1s > 0.1 ? rec->e_1s : 0.0;
    // Alone, the first row and the last one of the group count are end rows, the others inner
    // ones. In a group the ends are f and l instead, and e1 is non-zero for row 0 alone because no
    // other row faces the column end.
    if (alone) {
        if (i == 0) {
            ts.e1 = e1_first;
            ts.row_inner = 0;
        } else if (i == rec->group_row_count - 1) {
            ts.e1 = 0.0;
            ts.row_inner = 0;
        } else {
            ts.row_inner = 1;
        }
    } else if (i == f || i == l) {
        ts.row_inner = 0;
        ts.e1 = i == 0 ? e1_first : 0.0;
    } else {
        ts.row_inner = 1;
    }
    if (alone) {
        end_row_rule(b);
        ts.b_p = b.b_fc;
    }
    if (b.detailed) Doc_Printf(b.doc, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n", P, ts.e);
    // w is 0 except for a four-bolt row, so that ts.e + w is the edge distance of the bolts
    // nearest to the web.
    const double m = Tstub_Calc_M(0, b.b_fc, rec->t_wc, b.w_s, ts.e + w, 0.0, 0.0, b.doc, b.detailed ? 1 : 0);
    ts.m = m;
    if (alone) {
        rec->m_row[i] = m;
        // A bolt axis at or inside the root leaves no lever arm to compute with.
        if (!(m >= 0.001)) return ROW_LENGTH_FAILED;
        if (ts.row_next_to_stiffener) ts.b_st = b.b_fc;
    } else {
        // The pitch of the row in its group; too large a pitch closes the group.
        double p = 0.0;
        // An end row has one neighbour and takes the pitch to it; an inner row takes the mean of
        // its two, so 80 and 100 give 90 mm.
        if (i == f)
            p = rec->p[f];
        else if (i == l)
            p = rec->p[l - 1];
        else {
            p = 0.5 * (rec->p[i - 1] + rec->p[i]);
            // The mean can hide an uneven spacing, so the two pitches are compared as well. With a
            // smallest pitch of 80 mm they may differ by 40: 80 and 130 close the group although
            // their mean of 105 would pass the next test.
            if (std::fabs(rec->p[i - 1] - rec->p[i]) > 0.5 * p_min + 0.001) {
                if (b.printing)
                    Doc_Printf(b.doc,
                               "%sAbstand der Schraubenreihen voneinander zu groß (p╬\\%d-%d╬r = %.1lf mm, "
                               "p╬\\%d-%d╬r = "
                               "%.1lf mm)  ê  Gruppe geschlossen\n",
                               P, i + 1, i, rec->p[i - 1], i + 1, i + 2, rec->p[i]);
                return ROW_CLOSED;
            }
        }
        // The second limit is 1.5 times the smallest pitch, 120 mm for 80.
        if (p > 1.5 * p_min + 0.001) {
            if (b.printing)
                Doc_Printf(b.doc,
                           "%sAbstand der Schraubenreihen voneinander zu groß (p = %.1lf mm > úp = %.1lf mm) "
                           " ê  Gruppe "
                           "geschlossen\n",
                           P, p, 1.5 * p_min);
            return ROW_CLOSED;
        }
        if (b.detailed && p > 0.001)
            Doc_Printf(b.doc, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", P, p);
        ts.p = p;
        // The stiffener is looked up after the pitch tests, so a row that closes the group leaves
        // its stored m2 alone.
        if (take_m2) row_m2(b, i);
        end_row_rule(b);
    }
    ts.stored_option = rec->tstub_opt_d;
    if (Tstub_Check_Rows(&ts, 0, b.d_p, b.doc, 0)) return ROW_LENGTH_FAILED;
    return ROW_OK;
}

// One group pass over rows f..l: 0 with the resistance, length and third
// value; 2 when a pitch closed the group (at row *closed_at); -1 on a length
// and -2 on a resistance failure. m2_row: -1 every row takes m2, else only that row.
struct Group_Result {
    double F, L, aux;
};

int group_pass(Bolted &b, int f, int l, double p_min, int m2_row, bool top_group, Group_Result *out,
               int *closed_at = nullptr)
{
    Comp4_Rec *rec = b.rec;
    const char *P = doc_message_prefix;
    double sum_cp = 0.0, sum_nc = 0.0;
    // At the middle level of detail the top group prints its sums but not the lengths of its rows.
    FILE *lengths_doc = top_group && !b.detailed ? nullptr : b.doc;
    for (int r = f; r <= l; r++) {
        if (b.detailed) {
            Doc_Printf(b.doc, "%s╬HReihe %d\n", P, r + 1);
            Comp_Indent(0.3);
        }
        const bool take_m2 = b.n_st > 0 && rec->has_stiffeners && (m2_row < 0 || m2_row == r);
        const int status = setup_row(b, r, false, f, l, p_min, take_m2);
        if (status == ROW_SKIPPED) {
            if (b.detailed) Comp_Indent(-0.3);
            continue;
        }
        if (status == ROW_CLOSED) {
            if (b.detailed) Comp_Indent(-0.3);
            if (closed_at) *closed_at = r;
            return 2;
        }
        if (status == ROW_LENGTH_FAILED) return -1;
        if (Tstub_Calc_Effective_Lengths(&b.ts, 0, b.d_p, lengths_doc, b.detail, 1) ||
            !(b.ts.sum_leff_1 >= 0.001) || !(b.ts.sum_leff_2 >= 0.001))
            return -1;
        // sum_leff_1 and sum_leff_2 hold the circular and the non-circular length of the one row
        // here. They are collected in local sums because the next setup_row works on the same
        // T-stub.
        sum_cp += b.ts.sum_leff_1;
        sum_nc += b.ts.sum_leff_2;
        Comp_Keep_Min_Length(&rec->l_eff_min_row[r], b.ts.sum_leff_1, b.ts.sum_leff_2);
        if (b.detailed) Comp_Indent(-0.3);
    }
    // Mode 1 may fail in either pattern and takes the smaller sum, mode 2 the non-circular one.
    // Sums of 400 circular and 420 non-circular give 400 and 420; with 500 and 420 both are 420.
    const double L1 = std::min(sum_nc, sum_cp), L2 = sum_nc;
    if (b.doc) {
        if (b.detail == 1)
            Doc_Printf(b.doc, "%swirksame Länge des T-Stummelflanschs (Stützenflansch):\n", P);
        else
            Doc_Printf(b.doc, "%s╬HWirksame Länge des T-Stummelflanschs (Stützenflansch)\n", P);
        Comp_Indent(0.3);
        Doc_Printf(b.doc,
                   "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm,  "
                   "▓l╬\\eff,cp╬r = %.1lf mm\n",
                   P, L1, sum_cp);
        Doc_Printf(b.doc, "%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n", P, sum_nc);
        Comp_Indent(-0.3);
    }
    // From here on the T-stub stands for the whole group: the lengths are the sums, and m, e and
    // e1 are still those of the last row set up.
    Tstub_Rec &ts = b.ts;
    ts.sum_leff_1 = L1;
    ts.sum_leff_2 = L2;
    ts.n_b = l - f + 1;
    ts.row_individual = 0;
    ts.e_min = Tstub_Calc_E_Min(0, b.b_fc, rec->b_ep, ts.e, ts.e1, b.doc, 0);
    ts.m_calc = ts.m;
    if (Tstub_Calc_Resistance(&ts, b.doc, b.detail, 1)) return -2;
    out->F = ts.F_T_Rd;
    out->L = ts.leff_weld;
    out->aux = ts.psi_F;
    return 0;
}

// The message of a failed group pass; its code is the result.
[[nodiscard]] int pass_failed(const Bolted &b, int code)
{
    return code == -1 ? Comp_Report_Tstub_Length_Error(b.doc) : Comp_Report_Tstub_Resistance_Error(b.doc);
}

// The group of the rows above the first stiffener, with its verdict into
// *result; false when its pass failed, with the error in *result.
bool top_group(Bolted &b, int grc, int *result)
{
    Comp4_Rec *rec = b.rec;
    const char *P = doc_message_prefix;
    // Rows are counted while they lie clearly before the first stiffener; one at the stiffener
    // itself does not belong to this group.
    int k = 0;
    while (k < grc && b.x[k] < b.s[0] - 0.001) k++;
    rec->top_group_rows = k;
    // One row is no group and has been computed alone; the result stays as it is.
    if (k < 2) return true;
    double p_min = rec->p[0];
    for (int i = 1; i <= k - 2; i++) p_min = std::min(p_min, rec->p[i]);
    if (b.printing) {
        Doc_Add_Space(0.3);
        Doc_Printf(b.doc, "%s╬HÄquivalenter T-Stummelflansch (Gruppe von Schraubenreihen):\n", P);
        Doc_Printf(b.doc, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = %d (oberhalb einer Steife)\n", P, k);
    }
    Group_Result g{};
    // Row k - 1 is the one next to the stiffener, so it alone looks for an m2; the rows above it
    // are separated from the stiffener by that row.
    const int code = group_pass(b, 0, k - 1, p_min, k - 1, true, &g);
    if (code < 0) {
        *result = pass_failed(b, code);
        return false;
    }
    // A group closed by its pitch is not an error: there is no resistance for it and the
    // calculation goes on.
    if (code != 0) return true;
    rec->F_top_group = g.F;
    rec->l_eff_top_group = g.L;
    if (b.doc) {
        Doc_Printf(b.doc,
                   "%s%sTragfähigkeit%s eines Stützenflanschs mit Biegung (Schraubengruppe, %d "
                   "Reihen)\n",
                   P, b.printing ? "╬H" : "", g.L > 0.001 ? " und effektive Länge" : "", k);
        Comp_Indent(0.3);
        Doc_Printf(b.doc, "%sF╬\\t,fc,Rd╬r = %.2lf kN", P, Unit_N_To_kN(g.F));
        if (g.L > 0.001) Doc_Printf(b.doc, ",  l╬\\eff╬r = %.1lf mm", g.L);
        Doc_Printf(b.doc, "\n");
        Comp_Indent(-0.3);
    }
    *result = verdict(g.F, b.doc);
    return true;
}

// The rows of the group calculation: with stiffeners the last range of at
// least two rows between two of them (of the first two ranges found), else
// the first rows. False when fewer than two rows are left.
bool group_range(const Bolted &b, int grc, int *first, int *count)
{
    const Comp4_Rec *rec = b.rec;
    *first = 0;
    *count = grc;
    if (rec->has_stiffeners && b.n_st > 0) {
        *count = 0;
        // The condition on count ends the search at the first pair of neighbouring stiffeners with
        // two or more rows between them. With stiffeners at 100, 400 and 700 and rows at 50, 150,
        // 250, 450 and 550, first is 1 and count 2; the rows at 450 and 550 are not reached.
        for (int j = 0; j + 1 < b.n_st && *count < 2; j++) {
            int c = 0, start = -1;
            for (int r = 0; r < grc; r++) {
                // The rows ascend, so none of the later ones can lie in this range either.
                if (b.x[r] > b.s[j + 1]) break;
                if (b.s[j] <= b.x[r]) {
                    if (start < 0) start = r;
                    c++;
                }
            }
            if (c >= 2) {
                *first = start;
                *count = c;
            }
        }
    }
    return *count >= 2;
}

// The groups tried in the range and the one that governs.
struct Group_Search {
    bool automatic = false;
    int groups = 0;
    // -1 as long as no group has been computed under group mode 0; governing_group reads it as
    // nothing found.
    int gov = -1;
    double gov_ratio = -1.0;
    Group_Result gov_result{};
    int gov_rows = 0;
};

// The resistance of the one group of the input, and its verdict.
[[nodiscard]] int print_fixed_group(const Bolted &b, const Group_Result &res, int rows)
{
    const char *P = doc_message_prefix;
    // A missing length suppresses the printed lines, but the verdict on the resistance is given
    // all the same.
    if (b.doc && res.L > 0.001) {
        if (b.detail < 1) {
            Doc_Printf(b.doc,
                       "%sTragfähigkeit und effektive Länge eines Stützenflanschs mit Biegung "
                       "(Schraubengruppe)\n",
                       P);
            Comp_Indent(0.3);
            Doc_Printf(b.doc, "%sF╬\\t,fc,Rd╬r = %.2lf kN,  ▓l╬\\eff╬r = %.1lf mm\n", P, Unit_N_To_kN(res.F),
                       res.L);
        } else {
            Comp_Indent(0.3);
            Doc_Printf(b.doc, "%seffektive Länge:  ▓l╬\\eff╬r = %.1lf mm", P, res.L);
            if (b.printing) Doc_Printf(b.doc, ",  %d Reihen", rows);
            Doc_Printf(b.doc, "\n");
        }
        Comp_Indent(-0.3);
    }
    return verdict(res.F, b.doc);
}

// Tries the groups of the range first..first+count-1: the one group of the
// input, or growing groups, each closed group starting the next after it.
// False when the result is final (a failed pass or the input's group), with
// it in *result.
bool search_groups(Bolted &b, int grc, int first, int count, Group_Search &s, int *result)
{
    Comp4_Rec *rec = b.rec;
    const char *P = doc_message_prefix;
    double p_min = rec->p[first];
    for (int i = first + 1; i <= grc - 2; i++) p_min = std::min(p_min, rec->p[i]);
    const bool automatic = s.automatic = rec->auto_groups != 0;
    // In a range of four rows the automatic search makes at most three tries, rows 1-2, 1-3 and
    // 1-4; the group fixed by the input is one try over the whole range.
    s.groups = automatic ? count - 1 : 1;
    int start = first, size = automatic ? 2 : count;
    const int range_end = first + count - 1;
    for (int g = 0; g < s.groups; g++) {
        const int f = start, l = std::min(start + size - 1, range_end);
        if (l <= f) break; // a closed group left too few rows for another
        if (b.printing && (g == 0 || b.detailed)) Doc_Add_Space(0.3);
        if (b.printing) {
            if (automatic)
                Doc_Printf(b.doc, "%s╬HÄquivalenter T-Stummelflansch (Schraubengruppe %d):\n", P, g + 1);
            else
                Doc_Printf(b.doc, "%s╬HÄquivalenter T-Stummelflansch (Gruppe von Schraubenreihen):\n", P);
            Doc_Printf(b.doc, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = %d%s\n", P, l - f + 1,
                       rec->has_stiffeners ? " (zwischen den Steifen)" : "");
        }
        rec->l_eff_group[g] = 0.0;
        // The governing values are reset for each try, so after the loop they may be 0 or belong
        // to the last group. governing_group or each_group then puts the final ones in place.
        rec->gov_rows = 0;
        rec->l_eff_gov = rec->F_gov = 0.0;
        Group_Result res{};
        int closing_row = l;
        const int code = group_pass(b, f, l, p_min, -1, false, &res, &closing_row);
        if (code < 0) {
            *result = pass_failed(b, code);
            return false;
        }
        // A closed group keeps the F_group of 0 from Comp4_Clear_Result, by which each_group knows
        // to pass it over.
        if (code == 2) {
            if (automatic && closing_row < grc - 2) {
                start = closing_row + 1;
                size = 2;
            } else if (automatic) {
                size++;
            }
            continue;
        }
        rec->F_gov = res.F;
        rec->gov_rows = l - f + 1;
        rec->l_eff_gov = res.L;
        rec->l_eff_group[g] = res.L;
        rec->F_group[g] = res.F;
        rec->group_first[g] = f;
        rec->group_last[g] = l;
        if (!automatic) {
            *result = print_fixed_group(b, res, l - f + 1);
            return false;
        }
        if (rec->group_mode == 0) {
            // Groups of different size are compared by their resistance per row. Two rows with 300
            // kN give 150 each, three rows with 420 kN give 140, so the larger group governs
            // although it carries more in total.
            const double ratio = res.F / (l - f + 1);
            if (s.gov < 0 || (ratio > 0.001 && ratio < s.gov_ratio)) {
                s.gov = g;
                s.gov_ratio = ratio;
                s.gov_result = res;
                s.gov_rows = l - f + 1;
            }
        } else if (rec->group_mode == 1) {
            // No group carries more than its own resistance: the excess comes off
            // the last rows of the group.
            Comp_Reduce_Rows_To_Group(rec->F_row, f, l, res.F);
        }
        size++;
    }
    return true;
}

// The governing group (the least resistance per row) as the flange's result,
// and its verdict.
[[nodiscard]] int governing_group(const Bolted &b, const Group_Search &s, int result)
{
    Comp4_Rec *rec = b.rec;
    const char *P = doc_message_prefix;
    // Without a computed group the result handed in stands.
    if (s.gov < 0) return result;
    const Group_Result &g = s.gov_result;
    rec->F_gov = g.F;
    rec->gov_rows = s.gov_rows;
    rec->l_eff_gov = g.L;
    if (b.doc) {
        if (b.detailed) Doc_Add_Space(0.3);
        Doc_Printf(b.doc,
                   "%s%sTragfähigkeit%s eines Stützenflanschs mit Biegung (maßgebende Schraubengruppe)\n", P,
                   b.printing ? "╬H" : "", g.L > 0.001 ? " und effektive Länge" : "");
        Comp_Indent(0.3);
        Doc_Printf(b.doc, "%sF╬\\t,fc,Rd╬r = %.1lf kN", P, Unit_N_To_kN(g.F));
        if (g.L > 0.001) Doc_Printf(b.doc, ",  ▓l╬\\eff╬r = %.1lf mm", g.L);
        Doc_Printf(b.doc, ",  %d Reihen\n", s.gov_rows);
        Comp_Indent(-0.3);
    }
    return verdict(g.F, b.doc);
}

// The resistance of every group found, none governing on its own.
[[nodiscard]] int each_group(const Bolted &b, int groups, int result)
{
    Comp4_Rec *rec = b.rec;
    const char *P = doc_message_prefix;
    // Several groups are listed side by side here, so the values left by the last try must not
    // pass for a governing group.
    rec->gov_rows = 0;
    rec->l_eff_gov = rec->F_gov = 0.0;
    bool any = false, lengths = false;
    for (int g = 0; g < groups; g++) {
        any = any || rec->F_group[g] >= 0.001;
        lengths = lengths || rec->l_eff_group[g] > 0.001;
    }
    if (b.doc) {
        if (b.detailed) Doc_Add_Space(0.3);
        Doc_Printf(b.doc, "%s%sTragfähigkeiten%s eines Stützenflanschs mit Biegung (je Schraubengruppe):\n",
                   P, b.printing ? "╬H" : "", lengths ? " und effektive Längen" : "");
        Comp_Indent(0.3);
        for (int g = 0; g < groups; g++) {
            if (!(rec->F_group[g] >= 0.001)) continue;
            // The column flange's own symbol: F_t,fc,Rd of the group of rows a to b.
            Doc_Printf(b.doc, "%sF╬\\t,fc,Rd,%d-%d╬r = %.2lf kN", P, rec->group_first[g] + 1,
                       rec->group_last[g] + 1, Unit_N_To_kN(rec->F_group[g]));
            if (rec->l_eff_group[g] > 0.001)
                Doc_Printf(b.doc, ",  ▓l╬\\eff╬r = %.1lf mm", rec->l_eff_group[g]);
            if (b.printing) Doc_Printf(b.doc, ",  %d Reihen", rec->group_last[g] - rec->group_first[g] + 1);
            Doc_Printf(b.doc, "\n");
        }
        Comp_Indent(-0.3);
    }
    // One group with a resistance is enough for success; otherwise the result handed in is
    // returned.
    return any ? 0 : result;
}

// The groups of bolt rows (above the first stiffener; the range between
// stiffeners or the first rows; fixed or automatic). Returns the result of
// the calculation after the groups; `result` is the single rows' result.
[[nodiscard]] int calc_groups(Bolted &b, int result)
{
    Comp4_Rec *rec = b.rec;
    // In a record that was not completed the group count could exceed the number of rows, and the
    // loops over x would read positions that were not filled.
    const int grc = std::min(rec->group_row_count, b.rows);
    // The top group is tried when the first row lies before the first stiffener. A false return
    // means that its pass failed, and no further group is tried.
    if (rec->has_stiffeners && b.n_st > 0 && b.s[0] - 0.001 > b.x[0] && !top_group(b, grc, &result))
        return result;
    int first = 0, count = 0;
    if (!group_range(b, grc, &first, &count)) return result;
    Group_Search s;
    if (!search_groups(b, grc, first, count, s, &result)) return result;
    if (rec->group_mode == 0) return governing_group(b, s, result);
    return each_group(b, s.groups, result);
}

[[nodiscard]] int calc_bolted(Comp4_Rec *rec, FILE *doc, int detail)
{
    const char *P = doc_message_prefix;
    Bolted b{};
    b.rec = rec;
    b.doc = doc;
    b.detail = detail;
    b.printing = doc && detail >= 1;
    b.detailed = doc && detail >= 2;
    b.rows = clamp_count(rec->row_count);
    // The usual 0.8 of the root radius or weld leg, which shortens the lever arm m: 24 mm give
    // 19.2 mm.
    b.w_s = 0.8 * rec->s_c;
    b.b_fc = rec->column_flange.b;
    b.d_p = d_p_of(rec);
    const bool four = rec->bolts_per_row == 4;
    // Under model 1 this tells whether the first stiffener lies before the first row (a negative
    // e_st); -1 says that the question does not arise.
    const int v = rec->four_bolt_model == 1 ? (rec->e_st < -0.001 ? 1 : 0) : -1;
    Matl_Gamma_Init(&b.gamma);
    b.gamma.gamma_M0 = rec->gamma_M0;
    b.gamma.gamma_M2 = rec->gamma_M2;
    b.gamma.gamma_M7 = rec->gamma_M7;
    // A value that the first real length undercuts. From here on each return has to go through
    // finish, or the 1e10 of rows that were not computed would stay in the record.
    for (int i = 0; i < b.rows; i++) rec->l_eff_min_row[i] = 1.0e10;
    bool groups = true;
    if (four) {
        Tstub_Print_Four_Bolt_Note(rec->four_bolt_model, v, doc, detail);
        // Rows of four bolts are grouped under model 2 alone.
        groups = rec->four_bolt_model == 2;
    }
    Comp_Accumulate_Positions(b.rows, b.x, rec->e_1s, rec->p);
    b.n = b.rows;
    if (rec->has_stiffeners) {
        // Repeats what the completion does, so that the arrays below describe a pair even for a
        // record that did not pass through it.
        if (clamp_count(rec->stiffener_count) <= 1) rec->stiffener_count = 2;
        b.n_st = clamp_count(rec->stiffener_count);
        stiffener_values(rec, b.n_st, b.t, b.a);
        // The stiffeners start at e_1s + e_st, the rows at e_1s, which gives both the same origin.
        // With e_1s = 50 and e_st = -30 the first stiffener stands at 20, before the first row at
        // 50.
        Comp_Accumulate_Positions(b.n_st, b.s, rec->e_1s + rec->e_st, rec->p_st);
        Comp_Find_Row_Index(&b.n, rec->p, rec->e_1s, b.n_st, rec->p_st, rec->e_st, b.t, b.a, b.d_p);
        if (b.n < b.rows && b.printing) {
            Doc_Printf(doc, "%swirksame Anzahl Schraubenreihen n = %d\n", P, b.n);
            Doc_Add_Space(0.3);
        }
        // The offset is half the thickness plus 0.8 * sqrt(2) * a for the fillet: t = 10 and a = 5
        // give 5 + 5.66 = 10.66 mm. Where the thickness meets the range test the offset is 0, and
        // Comp4_Calc_Stiffener_Distance takes the stiffener as not usable.
        for (int j = 0; j < b.n_st; j++)
            b.o[j] = Comp_Is_In_Range_0_2_5(b.t[j]) ? 0.0 : 0.5 * b.t[j] + 1.1313708498984762 * b.a[j];
    }
    Tstub_Rec &ts = b.ts;
    Tstub_Init(&ts);
    Plate_Copy(&rec->column_flange, &ts.flange);
    ts.backing_plates = rec->has_backing_plate;
    ts.t_bp = rec->backing_plate.t;
    Bolt_Copy(&rec->bolt, &ts.bolt);
    ts.t2 = rec->t_ep;
    ts.t_w = rec->t_wc;
    ts.ih2 = v;
    if (rec->has_stiffeners) {
        Matl_Copy(&rec->stiffener.material, &ts.stiffener.material);
        // The T-stub knows one stiffener thickness, so with intermediate stiffeners theirs is used
        // for all rows.
        ts.stiffener.t = b.n_st > 2 && rec->t_st_z > 0.001 ? rec->t_st_z : rec->stiffener.t;
        ts.stiffener.l = b.b_fc;
    }
    ts.kind = TSTUB_KIND_COLUMN_FLANGE;
    ts.t62_method = four ? 1 : rec->alt_method;
    ts.gamma = &b.gamma;
    ts.ultimate = rec->tstub_opt_a;

    auto finish = [&](int result) {
        for (int i = 0; i < N; i++)
            if (rec->l_eff_min_row[i] > 1.0e9) rec->l_eff_min_row[i] = 0.0;
        return result;
    };

    // Every row alone.
    if (b.printing) {
        Doc_Printf(doc, "%s╬HÄquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):\n", P);
        Doc_Printf(doc, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = 1\n", P);
    }
    int first = -1;
    for (int i = 0; i < b.n; i++) {
        // A row with no bolts is passed over in two-bolt layouts too. If row_bolts were still 0
        // throughout, no row would be computed and the calculation would end with a resistance of
        // 0.
        if (rec->row_bolts[i] <= 0 || (rec->only_row >= 0 && i != rec->only_row)) continue;
        if (b.printing && b.n != 1) {
            Doc_Printf(doc, "%s%sReihe %d\n", P, detail == 1 ? "" : "╬H", i + 1);
            Comp_Indent(0.3);
        }
        // Undoes the indentation of the row heading. Each way out of the loop body calls it, as
        // later lines of the report would otherwise stay shifted.
        auto end_row = [&] {
            if (b.printing && b.n != 1) Comp_Indent(-0.3);
        };
        const int status = setup_row(b, i, true, -1, -1, 0.0, rec->has_stiffeners && b.n_st > 0);
        if (status == ROW_SKIPPED) {
            end_row();
            continue;
        }
        // The order matters: the lengths are computed when the set-up has succeeded, and the sums
        // are read after that computation.
        if (status == ROW_LENGTH_FAILED || Tstub_Calc_Effective_Lengths(&ts, 0, b.d_p, doc, detail, 0) ||
            !(ts.sum_leff_1 >= 0.001) || !(ts.sum_leff_2 >= 0.001)) {
            end_row();
            return finish(Comp_Report_Tstub_Length_Error(b.doc));
        }
        Comp_Keep_Min_Length(&rec->l_eff_min_row[i], ts.sum_leff_1, ts.sum_leff_2);
        ts.e_min = Tstub_Calc_E_Min(0, b.b_fc, rec->b_ep, ts.e, ts.e1, doc, 0);
        if (!(ts.e_min >= 0.001)) {
            end_row();
            return finish(Comp_Report_Tstub_Length_Error(b.doc));
        }
        ts.m_calc = ts.m;
        if (Tstub_Calc_Resistance(&ts, doc, detail, 1)) {
            end_row();
            return finish(Comp_Report_Tstub_Resistance_Error(b.doc));
        }
        rec->F_row[i] = ts.F_T_Rd;
        rec->l_eff_row[i] = ts.leff_weld;
        rec->tstub_aux_row[i] = ts.psi_F;
        // Remembers the first row that was really computed; the printout and the smallest
        // resistance start there.
        if (first < 0) first = i;
        end_row();
    }
    // No row could be computed: nothing carries the tension.
    if (first < 0) {
        if (doc) Doc_Printf(doc, "%s╬HWiderstand = 0 %s\n", P, Doc_Get_Mark_Violet());
        return finish(1);
    }
    int result = 0;
    Comp_Print_Row_Resistances(doc, b.printing, "eines Stützenflanschs", "Schraubenreihe)", "t,fc",
                               rec->F_row, rec->l_eff_row, first, b.n);
    double F_min = rec->F_row[first];
    for (int i = first; i < b.n; i++) F_min = std::min(F_min, rec->F_row[i]);
    result = verdict(F_min, doc);

    // The groups come after the single rows, because in group mode 1 they reduce the F_row found
    // above; those reduced values are then printed once more.
    if (groups && rec->group_row_count >= 2) {
        result = calc_groups(b, result);
        if (rec->auto_groups && rec->group_mode == 1)
            Comp_Print_Group_Row_Resistances(doc, detail >= 1, "eines Stützenflanschs", "fc", rec->F_row,
                                             b.n);
    }
    return finish(result);
}

} // namespace

int Comp4_Calc(Comp4_Rec *rec, FILE *doc, int detail)
{
    if (!rec) return 1;
    // Clearing comes first so that a calculation that stops half way leaves zeros and not the
    // results of the previous run. The input is not checked here. Detail 0 prints the results, 1
    // adds the main steps and 2 the intermediate values.
    Comp4_Clear_Result(rec);
    return rec->bolted ? calc_bolted(rec, doc, detail) : calc_welded(rec, doc, detail);
}

// ---------------------------------------------------------------------------
// Report sketch

namespace {

// Width across corners of the bolt head (the bolt's space in the sketch).
double bolt_e(const Comp4_Rec *rec) { return rec->bolt.head_e > 0.1 ? rec->bolt.head_e : 1.8 * rec->bolt.d; }

double pitch_sum(const Comp4_Rec *rec)
{
    // The count is clamped because the sketch may be drawn from a record that was not completed.
    double sum = 0.0;
    for (int i = 0; i + 1 < clamp_count(rec->row_count); i++) sum += rec->p[i];
    return sum;
}

// The layout that the extents and both views share. kind 0 is the welded
// beam, 1 the end plate, 2 the flange cleat; a negative kind is laid out as
// a bolted one without a plate. The beam flange's distance from the first
// row (e_fb) is the record's beam flange offset.
struct Flange_Layout {
    int kind;
    double e;    // space of a bolt head (e_b), 2 t_fc for the welded beam
    double t_p;  // plate drawn in front of the flange (t')
    double W;    // room right of the flange
    double W_b;  // length of the beam drawn (W')
    double E;    // first row above the column end
    double X;    // column end below y0 when the top stiffener lies above the flange end
    double e_fb; // beam flange centre above the first row
    double U, B; // plate part below the beam, beam height drawn
    double L_ep; // plate length
    double L_l;  // cleat leg
    double sum_p;
};

Flange_Layout flange_layout(const Comp4_Rec *rec)
{
    Flange_Layout L{};
    const double t_fc = rec->column_flange.t, s_c = rec->s_c;
    const double t_fb = rec->beam_flange.t, b_fb = rec->beam_flange.b;
    // bolted carries the kind of the connection and is more than a flag; the calculation asks
    // whether it is non-zero, the sketch tells 1 from 2.
    L.kind = rec->bolted;
    L.sum_p = pitch_sum(rec);
    L.B = b_fb;
    if (L.kind == 0) {
        L.W = L.W_b = std::max(8.0 * s_c, 0.0);
        L.e = L.E = 2.0 * t_fc;
        L.L_l = 6.0 * t_fc;
        return L;
    }
    L.e = bolt_e(rec);
    // Without a given plate thickness the drawing assumes twice the flange thickness. This affects
    // the sketch alone; the record keeps its 0.
    L.t_p = rec->t_ep > 0.1 ? rec->t_ep : 2.0 * t_fc;
    L.W = L.W_b = std::max(5.0 * L.t_p, 8.0 * s_c);
    L.e_fb = rec->spare_value;
    // Without a free end the room before the first row is chosen for the drawing: two head widths,
    // and more when the beam flange offset is negative. A head of 30 mm and an offset of -40 give
    // 60 + 40 = 100, so the beam flange still falls 60 mm inside.
    L.E = rec->e_1s > 0.001 ? rec->e_1s : 2.0 * L.e + std::max(-L.e_fb, 0.0);
    // With e_1s = 30 and e_st = -40 the top stiffener lies 10 mm beyond the column end, and the
    // column is moved by twice that, 20 mm, to keep the stiffener in the picture.
    if (rec->has_stiffeners && rec->e_1s + rec->e_st < -0.001) L.X = -2.0 * (rec->e_1s + rec->e_st);
    L.L_l = 3.0 * L.e;
    if (L.kind == 2) {
        if (!rec->has_stiffeners) {
            // A cleat without stiffeners ignores the entered offset and places the beam flange two
            // head widths and half its thickness from the first row, so that the bolt head has
            // room.
            L.e_fb = 2.0 * L.e + t_fb / 2.0;
            L.U = 2.0 * L.e;
        } else {
            L.U = L.e_fb - t_fb / 2.0;
        }
        L.L_l = L.e_fb + L.E / 2.0 - t_fb / 2.0;
        L.W_b = L.L_l + 3.0 * s_c;
        // The cleat is drawn as a section of its own, so no plate may push the beam away from the
        // flange.
        L.t_p = 0.0;
    } else if (L.kind == 1) {
        L.U = L.e_fb - t_fb / 2.0;
    }
    if (L.kind > 0) {
        // With stiffeners the beam is drawn so high that the centres of its flanges are d_st
        // apart, like the outer stiffeners; without them it is at least high enough for the bolt
        // rows.
        L.B = rec->has_stiffeners ? t_fb + rec->d_st : std::max(b_fb, L.e + t_fb - L.e_fb + L.sum_p);
        L.L_ep = std::max(L.e + t_fb + L.U + L.B, 2.0 * L.e + L.sum_p);
    }
    return L;
}

// Thickness of stiffener i of n: intermediate ones take t_st,z when given.
double stiffener_t(const Comp4_Rec *rec, int i, int n)
{
    return i > 0 && i < n - 1 && rec->t_st_z > 0.1 ? rec->t_st_z : rec->stiffener.t;
}

// View 1: the column flange in section with the plate, the beam, the bolt
// rows in side view, the stiffeners and the arrows.
void draw_side(const Comp4_Rec *rec, FILE *doc, double scale, double x0, double y0, double w1, double H,
               double D_x, double D_y)
{
    const Flange_Layout L = flange_layout(rec);
    const Bolt_Rec &b = rec->bolt;
    const double t_f = rec->column_flange.t, s = rec->s_c, t_fb = rec->beam_flange.t;
    const bool bolted = L.kind > 0;
    const double y_s = y0 + L.X;
    // Web, root, flange and free room add up from the left edge; the plate and the beam stub then
    // end exactly at x_l + w1. The parts have to match the sum in Comp4_Get_Sketch_Extents, or the
    // view runs out of its frame.
    const double x_l = x0 - w1 / 2.0, X_f = x_l + s + t_f + L.W;
    Comp_Sketch_Style_Rect(X_f, y_s, X_f - t_f, y0 + H, 7);
    Comp_Sketch_Edge(X_f, y_s, X_f, y0 + H);
    Comp_Sketch_Style_Rect(X_f - t_f, y_s, x_l, y0 + H, 1);
    Comp_Sketch_Edge(X_f - t_f, y_s, X_f - t_f, y0 + H);
    if (bolted && rec->e_1s > 0.1) Comp_Sketch_Edge(X_f, y_s, x_l, y_s);
    Comp_Sketch_Dashed_Begin();
    Form_Plot_Line(X_f - t_f - s, y_s, X_f - t_f - s, y0 + H, sketch_style_tab[7].colour, 1);
    Comp_Sketch_Dashed_End();
    const double X_p = X_f + L.t_p, y_top = y0 + H + D_y;
    if (L.kind > 0) {
        if (L.t_p <= 0.1) {
            Comp_Sketch_Dimension(X_f, y_top, X_f - t_f, y_top, -2);
            Comp_Sketch_Dimension(X_f - t_f, y_top, X_f - t_f - s, y_top, 2);
        } else {
            Comp_Sketch_Dimension(X_f, y_top, X_f - t_f, y_top, 0);
            Comp_Sketch_Dimension(X_f - t_f, y_top, X_f - t_f - s, y_top, 2);
            Comp_Sketch_Dimension(X_f + L.t_p, y_top, X_f, y_top, -2);
        }
    }
    // The beam.
    const double Y_0 = y_s + L.E, Y_f = Y_0 + L.e_fb;
    // y_web is the inner edge of the second beam flange. The beam reaches from Y_f - t_fb / 2 to
    // y_web + t_fb, which is just B.
    const double x_e = X_p + L.W_b, y_web = Y_f + t_fb / 2.0 + L.B - 2.0 * t_fb;
    Comp_Sketch_Style_Rect(X_p, Y_f - t_fb / 2.0, x_e, Y_f + t_fb / 2.0, 7);
    Comp_Sketch_Edge(X_p, Y_f - t_fb / 2.0, x_e, Y_f - t_fb / 2.0);
    Comp_Sketch_Style_Rect(X_p, Y_f + t_fb / 2.0, x_e, y_web, 1);
    Comp_Sketch_Edge(X_p, Y_f + t_fb / 2.0, x_e, Y_f + t_fb / 2.0);
    Comp_Sketch_Style_Rect(X_p, y_web, x_e, y_web + t_fb, 7);
    Comp_Sketch_Edge(X_p, y_web, x_e, y_web);
    Comp_Sketch_Edge(X_p, y_web + t_fb, x_e, y_web + t_fb);
    Comp_Sketch_Edge(X_p, Y_f - t_fb / 2.0, X_p, y_web + t_fb);
    // With 0 rows for the welded beam the arrow at the end is placed at the beam flange and not
    // between two rows.
    const int n = bolted ? clamp_count(rec->row_count) : 0;
    if (!bolted) {
        const double a = rec->a_w;
        if (a > 0.1)
            Comp_Sketch_Flange_Weld_Triangles(X_p, Y_f - t_fb / 2.0, Y_f + t_fb / 2.0, a * std::sqrt(2.0));
        const double x_d = x0 + w1 / 2.0 + D_x;
        Comp_Sketch_Dimension(x_d, Y_0 - t_fb / 2.0, x_d, Y_0 + t_fb / 2.0, -2);
    } else {
        if (L.kind == 2) {
            Xsect_Rec cleat{};
            Comp_Sketch_Param_Section(&cleat, 3, 1, L.L_l, 0.7 * t_f, L.L_l, 0.7 * t_f, 1.4 * t_f);
            Comp_Sketch_Section(&cleat, doc, scale, X_f, Y_f - t_fb / 2.0, sketch_style_tab[5].colour, 0);
        } else if (L.kind == 1) {
            const double y_b = Y_0 + std::min(L.e_fb - t_fb / 2.0, -L.e);
            Sketch_Draw_Rectangle(X_f, y_b, X_p, y_b + L.L_ep, sketch_style_tab[5].colour,
                                  sketch_style_tab[5].filling, 1, 0);
        }
        const double t_bp = rec->has_backing_plate ? rec->backing_plate.t : 0.0;
        const double h_w = b.hv_set ? b.washer_t : 0.0;
        double y_i = Y_0;
        for (int i = 0; i < n; i++) {
            // The position moves on before a row can be skipped, so the rows after an empty one
            // keep their true place.
            if (i > 0) y_i += rec->p[i - 1];
            if (!Comp_Sketch_Row_Bolts(rec->bolts_per_row, rec->row_bolts[i], rec->row_pair[i]).drawn)
                continue;
            if (rec->has_backing_plate)
                Sketch_Draw_Rectangle(X_f - t_f - t_bp, y_i - L.e, X_f - t_f, y_i + L.e, 2,
                                      sketch_style_tab[4].filling, 1, 0);
            Comp_Sketch_Bolt_Side(&b, X_p, y_i, X_f - t_f - t_bp, y_i);
            Comp_Sketch_Bolt_Label(&b, X_p + h_w + b.head_k + 0.1 * scale, y_i, 3);
        }
        const double X_d = x0 + w1 / 2.0 + D_x;
        if (rec->e_1s > 0.1) Comp_Sketch_Dimension(X_d, Y_0 - rec->e_1s, X_d, Y_0, 0);
        double y = Y_0;
        for (int i = 0; i + 1 < n; i++) {
            Comp_Sketch_Dimension(X_d, y, X_d, y + rec->p[i], 0);
            y += rec->p[i];
        }
        if (rec->has_backing_plate)
            Comp_Sketch_Dimension(X_f - t_f, y0 - D_y, X_f - t_f - t_bp, y0 - D_y, -2);
        if (rec->has_stiffeners) {
            const int n_st = clamp_count(rec->stiffener_count);
            const double X_in = X_f - t_f, X_end = X_in - L.W - s, a = rec->a_st;
            const double leg = a * std::sqrt(2.0);
            double y_st = Y_0 + rec->e_st;
            for (int i = 0; i < n_st; i++) {
                const double t = stiffener_t(rec, i, n_st), lo = y_st - t / 2.0, hi = y_st + t / 2.0;
                Comp_Sketch_Style_Rect(X_in, lo, X_end, hi, 6);
                Comp_Sketch_Edge(X_in, lo, X_in, hi);
                Form_Plot_Line(X_in, lo, X_end, lo, 2, 1);
                Form_Plot_Line(X_in, hi, X_end, hi, 2, 1);
                const int colour = sketch_style_tab[3].colour;
                // The fillet turns its direction where there is no room for it at the end of the
                // drawn column. The weld symbol below is given to stiffeners that are clear of
                // that end.
                Sketch_Draw_Weld_Triangle(X_in, lo, leg, lo > y0 + 2.0 * a ? 1 : 2, colour, 1, 0);
                if (hi >= y0 + H - 2.0 * a) {
                    Sketch_Draw_Weld_Triangle(X_in, hi, leg, 1, colour, 1, 0);
                } else {
                    Sketch_Draw_Weld_Triangle(X_in, hi, leg, 2, colour, 1, 0);
                    Sketch_Draw_Double_Fillet_Weld_Symbol(X_in - a / std::sqrt(2.0), hi + a / std::sqrt(2.0),
                                                          a, 2, scale, -1, 1, 0);
                }
                y_st += rec->p_st[i];
            }
        }
    }
    // The flange forces either side of the flange.
    const double A = std::max(L.W / 2.0, 0.6 * scale);
    // With two or more rows the force acts midway between the first two.
    const double Y = bolted && n > 1 ? Y_0 + rec->p[0] / 2.0 : Y_0;
    const double x_a = X_f - t_f - s - A, x_b = X_f + s + A;
    Comp_Sketch_Arrow_Pair(x_a, x_b, Y, A, scale, "Ffc");
}

// View 2: the flange in front view with the bolts in plan, the plate or
// cleat, the stiffeners, and the beam section of the welded beam.
void draw_front(const Comp4_Rec *rec, FILE *doc, double scale, double x0, double y0, double w2, double H,
                double D_x, double D_y)
{
    const Flange_Layout L = flange_layout(rec);
    const Bolt_Rec &b = rec->bolt;
    const double b_c = rec->column_flange.b, t_w = rec->t_wc, s = rec->s_c;
    const double t_fb = rec->beam_flange.t, b_fb = rec->beam_flange.b;
    const bool bolted = L.kind > 0;
    const double y_s = y0 + L.X, x_c = x0 - w2 / 2.0, Y_0 = y_s + L.E;
    Sketch_Draw_Rectangle(x_c - b_c / 2.0, y_s, x_c + b_c / 2.0, y0 + H, 5, 43, -1, 0);
    Comp_Sketch_Edge(x_c - b_c / 2.0, y_s, x_c - b_c / 2.0, y0 + H);
    Comp_Sketch_Edge(x_c + b_c / 2.0, y_s, x_c + b_c / 2.0, y0 + H);
    double strip_lo = y_s, strip_hi = y0 + H;
    if (L.kind == 0) {
        Xsect_Rec beam{};
        Comp_Sketch_Param_Section(&beam, 4, 1, L.B, t_w, b_fb, t_fb, s);
        Sketch_Xsect_Param_Rec param;
        Comp_Sketch_Section_Param(&param, &beam, scale, x_c, y_s + L.E - t_fb / 2.0, -1);
        param.line_pen = 2;
        (void)Sketch_Draw_Xsect(&param, doc, 0, 0, 0);
        Comp_Sketch_Dimension(x_c + b_fb / 2.0, y0 - D_y, x_c - b_fb / 2.0, y0 - D_y, -2);
        // In the welded view the beam section covers the column web. The strip shrinks to zero
        // length at the dimension line, so the lines drawn with it below disappear without a case
        // of their own.
        strip_lo = strip_hi = y0 - D_y;
    } else if (rec->e_1s > 0.1) {
        Comp_Sketch_Edge(x_c - b_c / 2.0, y_s, x_c + b_c / 2.0, y_s);
    }
    Comp_Sketch_Style_Rect(x_c - t_w / 2.0, strip_lo, x_c + t_w / 2.0, strip_hi, 7);
    Comp_Sketch_Edge(x_c - t_w / 2.0, strip_lo, x_c - t_w / 2.0, strip_hi);
    Comp_Sketch_Edge(x_c + t_w / 2.0, strip_lo, x_c + t_w / 2.0, strip_hi);
    if (bolted && rec->e_1s > 0.1) Comp_Sketch_Edge(x_c - t_w / 2.0, strip_lo, x_c + t_w / 2.0, strip_lo);
    Comp_Sketch_Dashed_Begin();
    Form_Plot_Line(x_c - t_w / 2.0 - s, strip_lo, x_c - t_w / 2.0 - s, strip_hi, sketch_style_tab[7].colour,
                   1);
    Form_Plot_Line(x_c + t_w / 2.0 + s, strip_lo, x_c + t_w / 2.0 + s, strip_hi, sketch_style_tab[7].colour,
                   1);
    Comp_Sketch_Dashed_End();
    const bool four = rec->bolts_per_row == 4;
    // With four bolts the line beyond the flange is taken up by the bolt distances, so the
    // dimensions of the web move to half the height.
    const double y_d = four ? y0 + H / 2.0 : y0 + H + D_y;
    Comp_Sketch_Dimension(x_c + t_w / 2.0, y_d, x_c - t_w / 2.0, y_d, 0);
    if (L.kind == 0) {
        const double a = rec->a_w, leg = a * std::sqrt(2.0);
        if (a > 0.1) {
            const Comp_Sketch_Style &w = sketch_style_tab[3];
            const double Y_l = y_s + L.E - t_fb / 2.0, Y_u = y_s + L.E + t_fb / 2.0;
            Sketch_Draw_Rectangle(x_c - b_fb / 2.0, Y_l - leg, x_c + b_fb / 2.0, Y_l, w.colour, w.filling, 1,
                                  2);
            Sketch_Draw_Rectangle(x_c - b_fb / 2.0, Y_u + leg, x_c - t_fb / 2.0 - s, Y_u, w.colour, w.filling,
                                  1, 2);
            Sketch_Draw_Rectangle(x_c + b_fb / 2.0, Y_u + leg, x_c + t_fb / 2.0 + s, Y_u, w.colour, w.filling,
                                  1, 2);
        }
        // The rest of the view deals with plate, bolts and stiffeners, which the welded beam does
        // not have.
        return;
    }
    const double e_2 = rec->e_2s, w = rec->w2;
    Comp_Sketch_Dimension(x_c + t_w / 2.0 + s, y_d, x_c + t_w / 2.0, y_d, -2);
    Comp_Sketch_Dimension(x_c - t_w / 2.0 - s, y_d, x_c - b_c / 2.0 + e_2 + (four ? w : 0.0), y_d, 0);
    Comp_Sketch_Dimension(x_c + b_c / 2.0, y0 - D_y, x_c - b_c / 2.0, y0 - D_y, -2);
    // The end plate or cleat in front of the flange.
    const double b_ep = rec->b_ep, y_b = Y_0 + std::min(L.e_fb - t_fb, -L.e), y_t = y_b + L.L_ep;
    const Comp_Sketch_Style &plate = sketch_style_tab[5];
    // Both halves are mirrored about the centre. A plate wider than the flange shows a strip
    // beyond the flange edge, a narrower one just its edge line, and with equal widths nothing is
    // added.
    for (int side : {-1, 1}) {
        const double x_fl = x_c + side * b_c / 2.0, x_pl = x_c + side * b_ep / 2.0;
        if (b_ep > b_c + 0.001) {
            Sketch_Draw_Rectangle(x_fl, std::max(y_b, y_s), x_pl, y_t, plate.colour, plate.filling, -1, 0);
            Form_Plot_Line(x_pl, std::max(y_b, y_s), x_pl, y_t, 2, 1);
            Comp_Sketch_Edge(x_fl, std::max(y_b, y_s), x_fl, y_t);
        } else if (b_ep < b_c - 0.001) {
            Form_Plot_Line(x_pl, y_b, x_pl, y_t, 2, 1);
        }
    }
    // A plate that reaches past the column end is visible there across its full width. Otherwise
    // its ends are drawn as lines that stop at the web.
    if (y_b <= y_s) {
        Sketch_Draw_Rectangle(x_c - b_ep / 2.0, y_b, x_c + b_ep / 2.0, y_s, plate.colour, plate.filling, -1,
                              0);
        Form_Plot_Line(x_c - b_ep / 2.0, y_b, x_c - b_ep / 2.0, y_s, 2, 1);
        Form_Plot_Line(x_c + b_ep / 2.0, y_b, x_c + b_ep / 2.0, y_s, 2, 1);
        Form_Plot_Line(x_c - b_ep / 2.0, y_b, x_c + b_ep / 2.0, y_b, 2, 1);
    } else {
        for (double y : {y_b, y_t}) {
            Form_Plot_Line(x_c - b_ep / 2.0, y, x_c - t_w / 2.0, y, 2, 1);
            Form_Plot_Line(x_c + t_w / 2.0, y, x_c + b_ep / 2.0, y, 2, 1);
        }
    }
    // Bolts in plan.
    const double x_L = x_c - b_c / 2.0 + e_2, x_R = x_c + b_c / 2.0 - e_2;
    Comp_Sketch_Plan_Rows(&b, rec->bolts_per_row, rec->row_bolts, rec->row_pair, rec->p,
                          clamp_count(rec->row_count), Y_0, x_L, x_R, w, rec->has_backing_plate ? L.e : 0.0);
    const double y_top = y0 + H + D_y;
    Comp_Sketch_Dimension(x_L, y_top, x_L - e_2, y_top, -2);
    Comp_Sketch_Dimension(x_R + e_2, y_top, x_R, y_top, 2);
    if (four) {
        Comp_Sketch_Dimension(x_L + w, y_top, x_L, y_top, -2);
        Comp_Sketch_Dimension(x_R, y_top, x_R - w, y_top, 2);
        Comp_Sketch_Dimension(x_R - w, y_top, x_L + w, y_top, 2);
    }
    if (std::fabs(b_ep - b_c) > 0.1) Comp_Sketch_Dimension(x_c + b_ep / 2.0, y0, x_c - b_ep / 2.0, y0, -2);
    if (!rec->has_stiffeners) return;
    const int n_st = clamp_count(rec->stiffener_count);
    // The stiffeners are counted from the first row by e_st, as in the calculation, and drawn on
    // both sides of the web; the web thickness between them stays free.
    double y_st = Y_0 + rec->e_st;
    for (int i = 0; i < n_st; i++) {
        const double t = stiffener_t(rec, i, n_st), lo = y_st - t / 2.0, hi = y_st + t / 2.0;
        for (int side : {-1, 1}) {
            const double x_out = x_c + side * b_c / 2.0, x_in = x_c + side * t_w / 2.0;
            Sketch_Draw_Rectangle(x_out, lo, x_in, hi, sketch_style_tab[6].colour,
                                  sketch_style_tab[6].filling, 1, 0);
            Form_Plot_Line(x_out, lo, x_in, lo, 2, 1);
            Form_Plot_Line(x_out, hi, x_in, hi, 2, 1);
        }
        Comp_Sketch_Dimension(x0 + D_x, lo, x0 + D_x, hi, -2);
        y_st += rec->p_st[i];
    }
    // Positive and negative e_st are dimensioned on opposite sides, and one within 0.1 mm of zero
    // gets no dimension.
    if (rec->e_st > 0.1) Comp_Sketch_Dimension(x0 + 2.0 * D_x, Y_0, x0 + 2.0 * D_x, Y_0 + rec->e_st, -2);
    Comp_Sketch_Dimension(x0 + 2.0 * D_x, Y_0 + rec->e_st, x0 + 2.0 * D_x, Y_0 + rec->e_st + rec->d_st, 0);
    if (rec->e_st < -0.1) Comp_Sketch_Dimension(x0 - D_x, Y_0 + rec->e_st, x0 - D_x, Y_0, -2);
}

} // namespace

void Comp4_Get_Sketch_Extents(const Comp4_Rec *rec, double *w1, double *w2, double *h)
{
    if (!rec) return;
    const double t_fc = rec->column_flange.t, b_fc = rec->column_flange.b, s_c = rec->s_c;
    const double b_fb = rec->beam_flange.b, t_fb = rec->beam_flange.t;
    const Flange_Layout L = flange_layout(rec);
    // Has to agree with the parts that draw_side lines up. Both take them from flange_layout, so a
    // change of the layout there reaches the frame and the drawing together.
    if (w1) *w1 = L.W_b + L.t_p + t_fc + s_c + L.W;
    if (L.kind == 0) {
        if (w2) *w2 = b_fc;
        if (h) *h = b_fb + 4.0 * t_fc;
        return;
    }
    const double e = L.e, E = L.E, sum_p = L.sum_p;
    if (w2) *w2 = std::max(b_fc, rec->b_ep);
    // The height covers whichever reaches furthest: the beam, the plate or the bolt rows. One more
    // head width is added as a margin, and L.X for the shifted column.
    if (h) *h = L.X + e + std::max({(E - t_fb / 2.0) + L.B + L.e_fb, L.L_ep + E - e, e + E + sum_p});
}

void Comp4_Draw_Sketch(const Comp4_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                       double dim_dy, int view)
{
    // A view other than 1 or 2 draws nothing.
    if (!rec || (view != 1 && view != 2)) return;
    Comp_Sketch_Setup();
    double w1 = 0.0, w2 = 0.0, H = 0.0;
    // The extents are found again from the record, so the caller has to choose the scale and the
    // origin from the same, unchanged record.
    Comp4_Get_Sketch_Extents(rec, &w1, &w2, &H);
    const double D_x = dim_dx * scale, D_y = dim_dy * scale;
    if (view == 1)
        draw_side(rec, doc, scale, x0, y0, w1, H, D_x, D_y);
    else
        draw_front(rec, doc, scale, x0, y0, w2, H, D_x, D_y);
}
