/*
 * Calculates a bolted beam end plate in bending with equivalent T-stubs and reads, writes, reports
 * and draws its record. Input arrives through the defaults or the data block, and one table of
 * steps and rules serves both completion and validation. Comp5_Calc takes the record as it stands,
 * so counts, pitches, bolts and materials must be completed before it. It works through the row
 * above the tension flange, then the single rows between the flanges, then their groups, handing
 * one Plate_Calc and its T-stub from step to step. Results go back into the same record, where
 * indices count rows from the tension edge.
 */
#include "stahl_ec3/komponenten/komp5.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
#include "stahl_ec3/komponenten/komp4.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/komp_sketch.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectfile.h"
#include "stahl_ec3/sections/xsectprint.h"
#include "ui/plotpens.h"

namespace {

// Capacity of the row and group arrays. Rows are numbered from the tension edge, and p[i] is the
// pitch from row i to row i + 1, so n rows use n - 1 pitches.
constexpr int N = COMP5_MAX_ROWS;

// Keeps loops inside the arrays when a record comes in without having been completed: a count of
// -3 gives 0, and a count above N gives N. The report, the calculation and the sketch take their
// loop bounds from here.
int clamp_count(int n) { return std::clamp(n, 0, (int)N); }

double d_p_of(const Comp5_Rec *rec) { return rec->bolt.washer_d; }

// The stiffeners of the rows between the flanges, from the tension edge:
// the tension flange, the intermediate stiffener, the lower flange (unless
// the plate ends free). Spacings from one to the next; for_m2 uses the
// half zones of the distance m2 (the lower flange with the tension flange's weld).
struct Stiffeners {
    // stiffeners_of sets this to 1, 2 or 3. Entries of t and a from count on stay zero.
    int count = 0;
    // spacing[j] runs from stiffener j to stiffener j + 1, so count - 1 entries are in use and the
    // third stays zero.
    double t[3] = {}, a[3] = {}, spacing[3] = {};
    // Measured from the first bolt row, positive when the flange centre lies beyond that row. With
    // t_fb = 13, h_pu = 80 and e1 = 40 it is 6.5 - 40 + 80 = 46.5, and it turns negative for a
    // first row below the flange centre.
    double first = 0.0; // centre of the tension flange less e1
};

// Builds the list afresh from the record on each call, since two variants are needed: the plain
// one decides which rows count and is judged by the rules, the for_m2 one gives the zones from
// which m2 is measured. The order from the tension edge is fixed because positions are later
// summed up from the spacings.
Stiffeners stiffeners_of(const Comp5_Rec *rec, bool for_m2)
{
    Stiffeners s;
    s.first = 0.5 * rec->t_fb - rec->e1 + rec->h_pu;
    // Despite its name this is the distance between the flange centres: h_b = 270 with two flanges
    // of 13 gives 270 - 13 = 257.
    const double clear = rec->h_b - 0.5 * (rec->t_fb + rec->t_fb2);
    s.t[0] = rec->t_fb;
    s.a[0] = rec->a_f;
    s.count = 1;
    double p_st = rec->p_st;
    // For m2, a stiffener that would lie past the end of the plate gets spacing zero from the
    // tension flange. The limit is the plate length below that flange: l = 400, h_pu = 80 and t_fb
    // = 13 leave 307.
    if (for_m2 && p_st > rec->end_plate.l - rec->h_pu - rec->t_fb + 0.001) p_st = 0.0;
    if (rec->has_stiffener) {
        s.spacing[0] = p_st;
        s.t[1] = rec->t_st;
        s.a[1] = rec->a_st;
        s.count = 2;
    }
    if (!rec->plate_ends_free) {
        // count is still the index of the entry about to be filled, so count - 1 is the gap before
        // it. With a centre distance of 257 and p_st = 100 the spacings become 100 and 157;
        // without an intermediate stiffener the single spacing is 257.
        s.spacing[s.count - 1] = rec->has_stiffener ? clear - rec->p_st : clear;
        s.t[s.count] = rec->t_fb2;
        s.a[s.count] = for_m2 ? rec->a_f : rec->a_f2;
        s.count++;
    }
    // Tiny and negative spacings become exactly zero, so that no later position runs backwards
    // from one stiffener to the next.
    for (double &sp : s.spacing)
        if (sp < 0.001) sp = 0.0;
    return s;
}

// The rows end at the zone of the last stiffener, except on a plate that
// runs free past the tension flange: there its rows reach the free edge.
bool Rows_End_At_Last_Stiffener(const Comp5_Rec *rec, const Stiffeners &s)
{
    // False on a free plate that has no intermediate stiffener, and on a free plate whose top edge
    // is free as well. With a lower flange the answer is true whatever top_edge_free says.
    // Comp5_Effective_Rows and prepare_between both ask here, which keeps their row counts alike.
    return !(rec->plate_ends_free && (s.count == 1 || rec->top_edge_free));
}

} // namespace

// ---------------------------------------------------------------------------
// Operations

void Comp5_Clear_Result(Comp5_Rec *rec)
{
    if (!rec) return;
    rec->gov_rows = 0;
    rec->F_gov = rec->l_eff_gov = 0.0;
    // Runs over the whole arrays rather than over row_count, so that results of an earlier
    // calculation with more rows cannot survive.
    for (int i = 0; i < N; i++) {
        rec->F_row[i] = rec->l_eff_row[i] = rec->l_eff_min_row[i] = rec->tstub_aux_row[i] = 0.0;
        rec->m2_row[i] = rec->m_row[i] = rec->l_eff_group[i] = rec->F_group[i] = 0.0;
        // -1 marks a group slot without a calculated group. Zero would not do, because it is the
        // index of the first row; print_each_group tests for >= 0.
        rec->group_first[i] = rec->group_last[i] = -1;
    }
}

// Gives a record without dimensions but with usable switches. The zeroing has to come first, since
// the calls and assignments after it set values that it would wipe out again.
void Comp5_Init(Comp5_Rec *rec)
{
    if (!rec) return;
    // Clears the record bytewise, so Comp5_Rec must stay a type for which that is valid; a member
    // such as std::string or std::vector would be destroyed by it.
    std::memset(static_cast<void *>(rec), 0, sizeof *rec);
    rec->normed = 1;
    Plate_Init(&rec->end_plate);
    Bolt_Init(&rec->bolt);
    Matl_Init(&rec->beam_matl);
    Xsect_Init(&rec->beam);
    rec->beam.source = 1;
    rec->four_bolt_model = 2;
    rec->check_corr_row = 1;
    rec->alt_method = 1;
    // Needed in spite of the zeroing above, because unused group slots are marked with -1 and not
    // with 0.
    Comp5_Clear_Result(rec);
    rec->tstub_opt_b = 1;
    // -1 means no restriction to one row. Left at zero, the calculation would treat the first row
    // alone.
    rec->only_row = -1;
    rec->tstub_opt_d = 1;
}

// Takes the partial factors of the annex in force, but just for a record marked as normed. With
// normed = 0 the factors entered by the user are kept, and the call changes nothing.
void Comp5_Refresh(Comp5_Rec *rec)
{
    if (!rec || !rec->normed) return;
    const Comp_Annex_Factors f = Comp_Get_Annex_Factors();
    rec->gamma_M0 = f.gamma[0];
    rec->gamma_M2 = f.gamma[2];
    rec->gamma_M7 = f.gamma[7];
}

// Starts from Comp5_Init and fills in a joint that can be calculated: two rows of two bolts at 40
// and 40 + 95 = 135 from the plate edge. With h_pu = 80 the first lies in the extension and the
// second below the tension flange, so both parts of the calculation are reached.
void Comp5_Set_Defaults(Comp5_Rec *rec)
{
    if (!rec) return;
    Comp5_Init(rec);
    rec->row_count = rec->group_row_count = 2;
    rec->bolts_per_row = 2;
    rec->param_source = 1;
    (void)Xsect_Set_Default_HE280A(&rec->beam);
    rec->a_f = 7.0;
    rec->a_w = 4.0;
    rec->h_pu = 80.0;
    rec->end_plate.t = 20.0;
    rec->end_plate.b = 280.0;
    rec->end_plate.l = 400.0;
    Matl_Set_From_Grade(&rec->end_plate.material);
    rec->b_fc = 280.0;
    rec->t_fc = 20.0;
    rec->e1 = 40.0;
    rec->e2 = 70.0;
    rec->p[0] = 95.0;
    // Pitches for rows that do not exist yet, so that raising row_count finds a value; the two
    // default rows use p[0] alone. Completion clears the pitches after the last row.
    for (int i = 1; i < N - 1; i++) rec->p[i] = 80.0;
    for (int i = 0; i < N - 1; i++) {
        rec->row_bolts[i] = rec->bolts_per_row;
        rec->row_pair[i] = 1;
    }
    Bolt_Set_Defaults(&rec->bolt);
    Comp5_Complete(rec); // takes over the beam values and normalises the rows
    Comp5_Refresh(rec);
}

namespace {

// The completion in its steps, each of which the judgement meets on a copy.
// 1. The beam from the profile, the plate's projection at least -t_fb / 2,
// the lower flange and its weld as the upper ones unless the plate ends
// free; the bolts of a row 2 or 4 and the counts, which index 20-entry
// arrays, clamped before anything reads them.
void Prepare(Comp5_Rec *rec)
{
    // With param_source 1 the profile is the source of the beam's dimensions and material: each
    // completion overwrites t_wb, t_fb, t_fb2, b_fb, h_b and beam_matl, and values typed into
    // these fields do not last. This must precede the lines below, which read t_fb and t_fb2.
    if (rec->param_source == 1) {
        Xsect_Complete_Values(&rec->beam);
        const Xsect_Rec &b = rec->beam;
        rec->t_wb = b.t_w;
        rec->t_fb = b.t_fo;
        rec->t_fb2 = b.t_fu;
        rec->b_fb = b.b_fo;
        rec->h_b = b.h;
        Matl_Copy(&b.matl, &rec->beam_matl);
    }
    // The plate may end at the mid-thickness of the tension flange at the most: t_fb = 13 raises
    // h_pu = -10 to -6.5.
    if (rec->h_pu < -0.5 * rec->t_fb) rec->h_pu = -0.5 * rec->t_fb;
    // A thickness below 0.001 counts as not given. On a free plate end it stays as it is, since
    // there is no lower flange to supply.
    if (rec->t_fb2 < 0.001 && !rec->plate_ends_free) rec->t_fb2 = rec->t_fb;
    if (rec->a_f2 < 0.001 && !rec->plate_ends_free) rec->a_f2 = rec->a_f;
    Comp_Prepare_Row_Counts(rec, N);
}

// 1 when a row lies below the projection of the plate, so that the end
// plate's stiffeners and the plate itself enter.
bool Rows_Below_Projection(const Comp5_Rec &rec)
{
    // Looks at the first two positions. With e1 = 40, p[0] = 95 and h_pu = 80 the first row lies
    // in the projection, but 135 > 80.001 and the answer is true. The row count is tested before
    // p[0] is used, so a pitch without a second row has no effect.
    return rec.e1 > rec.h_pu + 0.001 || (rec.row_count >= 2 && rec.e1 + rec.p[0] > rec.h_pu + 0.001);
}

// 2. The parts: the beam material where the four-bolt rows or the welds at
// the beam read it (for the end plate's thickness), the pitches after the
// last row cleared, the bolt, the column flange as wide as the end plate
// where no width is given, the end plate where rows lie below the
// projection.
void Complete_Parts(Comp5_Rec *rec)
{
    // The condition is the same as in Beam_Material_Rule. The two have to change together, or a
    // material would be completed without being checked, or the other way round.
    if (rec->bolts_per_row == 4 || !rec->welds_ignored) Matl_Complete(&rec->beam_matl, rec->end_plate.t);
    Comp_Tstub_Complete_Bolts(rec, N);
    // Runs on the completed copy; Width_Rule reads the prepared one, where a missing width can
    // still be told from an entered one.
    if (rec->b_fc < 0.01) rec->b_fc = rec->end_plate.b;
    if (Rows_Below_Projection(*rec)) Plate_Complete(&rec->end_plate);
}

using Copies = Comp_Tstub_Copies<Comp5_Rec>;

// The end plate reaches from its projection over the web.
int Plate_Length_Rule(const Copies &k)
{
    // Compares the plate length below the projection with the web height between the flanges. With
    // l = 400, h_pu = 80, h_b = 270 and two flanges of 13 this is 320 against 244, which passes; l
    // = 300 leaves 220 and is reported. As in the other rules, 0 means met.
    const Comp5_Rec &p = k.prepared;
    const double l = p.end_plate.l - p.h_pu, h_w = p.h_b - p.t_fb - p.t_fb2;
    if (l >= h_w - 0.001) return 0;
    Comp_Report_Rule(k.doc, k.msg,
                     {{"Stirnblechlänge l╬\\ep╬r-h╬\\pü╬r", "%.1lf mm", "Steghöhe h╬\\w╬r", "%.1lf mm",
                       nullptr, NACHWEIS_FAILS_RED},
                      l,
                      "<",
                      h_w});
    return 1;
}

// Rows, the edge distances and the beam's depth and thicknesses are
// required, with four bolts a row the beam flange's width.
int Required_Rule(const Copies &k)
{
    // Adds no line of its own to the document, it just returns the outcome. The comparisons are
    // written as !(x >= limit) so that a NaN counts as missing too; x < limit would let it
    // through.
    const Comp5_Rec &p = k.prepared;
    return p.group_row_count == 0 || p.row_count == 0 || !(p.e1 >= 0.01) || !(p.e2 >= 0.01) ||
           !(p.h_b >= 0.01) || !(p.t_fb >= 0.01) || !(p.t_wb >= 0.01) ||
           (p.bolts_per_row == 4 && !(p.b_fb >= 0.01));
}

// The beam material enters the four-bolt rows and the welds at the beam:
// it is checked whenever either reads it, so that no weld is computed from
// the strengths of an incomplete material.
int Beam_Material_Rule(const Copies &k)
{
    const Comp5_Rec &p = k.prepared;
    return (p.bolts_per_row == 4 || !p.welds_ignored) &&
           Matl_Check(&p.beam_matl, p.end_plate.t, k.doc, k.msg, "Stirnblech: ");
}

// Where rows lie below the projection: the stiffeners' spacings from the
// plate as entered, the plate as entered, the rows against the stiffeners
// with the completed pitches.
int Stiffeners_Rule(const Copies &k)
{
    // Uses both copies on purpose: the stiffeners and the plate are judged as entered, whereas the
    // rows need the pitches as completed. The order of the arguments to the shared check therefore
    // matters.
    const Comp5_Rec &p = k.prepared, &c = k.completed;
    if (!Rows_Below_Projection(c)) return 0;
    const Stiffeners st = stiffeners_of(&p, false);
    Comp_Tstub_Stiffeners s;
    s.count = st.count;
    // Copies three entries each, used or not, so the arrays of the shared structure must hold at
    // least as many as those of Stiffeners.
    std::copy(std::begin(st.spacing), std::end(st.spacing), s.pitch);
    std::copy(std::begin(st.t), std::end(st.t), s.t);
    std::copy(std::begin(st.a), std::end(st.a), s.a);
    s.first = st.first;
    // With the tension flange alone there is no spacing to judge. The span below then stays at its
    // initial value, because the loop has no step.
    s.judge_pitches = st.count >= 2;
    for (int j = 0; j + 1 < st.count; j++) s.span += st.spacing[j];
    s.min_span = 0.01;
    return Comp_Check_Tstub_Stiffeners(s, &p.end_plate, 0x71, "Stirnblech: ", c.row_count, c.p, c.e1,
                                       d_p_of(&p), k.doc, k.msg);
}

// The first and the last row lie at least d inside the plate's ends.
int Row_Ends_Rule(const Copies &k)
{
    // Takes the smaller of the two end distances, so a single comparison covers both ends and the
    // message names the worse one. Rows at 40 and 135 on a plate of 400 leave 40 and 265, and 40
    // is compared with d. A last row beyond the plate gives a negative distance and fails.
    const Comp5_Rec &c = k.completed;
    const double d = k.prepared.bolt.d;
    double x_last = c.e1;
    for (int i = 0; i + 1 < c.row_count; i++) x_last += c.p[i];
    const double end = std::min(c.e1, k.prepared.end_plate.l - x_last);
    if (end >= d - 0.001) return 0;
    Comp_Report_Rule(
        k.doc, k.msg,
        {{"e╬\\1╬r", "%.1lf mm", "d", "%.1lf mm",
          "Eine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech", NACHWEIS_FAILS_RED},
         end,
         "<",
         d});
    return 1;
}

// A width of the column flange given against the end plate: the column
// flange's own symbols, e_2 and the washer diameter d_p.
int Width_Rule(const Copies &k)
{
    static const Comp_Width_Rule_Rec rule = {0.01, "Stützenflansch: Blechbreite b╬\\fc╬r", "b╬\\ep╬r",
                                             "e╬\\2╬r"};
    // The prepared copy is essential here: in the completed one a missing b_fc has already been
    // replaced by the plate's own width, and the comparison would be of that width with itself.
    const Comp5_Rec &p = k.prepared;
    return Comp_Check_Plate_Width(rule, p.b_fc, p.end_plate.b, p.e2, d_p_of(&p), k.doc, k.msg);
}

// Rows of four bolts are not grouped where groups are looked for
// automatically or where more rows than the extension's could be grouped.
int Four_Bolt_Note(const Copies &k)
{
    const Comp5_Rec &p = k.prepared;
    // In an extension the first row stands alone above the flange and never joins a group, so two
    // groupable rows below it need a count above 2. Without an extension a count above 1 is
    // enough.
    const bool extension = p.e1 < p.h_pu;
    return Comp_Tstub_Four_Bolt_Note(k, extension ? p.group_row_count > 2 : p.group_row_count > 1);
}

// The rules of the component, in the order the completion meets them: on
// the prepared record (the bolt as entered, so d and d_p are the entered
// ones; the materials and plates before their completion; the widths as
// entered) and on the one whose parts are completed (the pitches).
const Comp_Tstub_Rule<Comp5_Rec> rules[] = {
    Plate_Length_Rule,
    Required_Rule,
    Comp_Tstub_Inner_Bolts_Rule<Comp5_Rec>,
    Beam_Material_Rule,
    Comp_Tstub_Row_Pitch_Rule<Comp5_Rec>,
    Comp_Tstub_Bolt_Rule<Comp5_Rec>,
    Stiffeners_Rule,
    Row_Ends_Rule,
    Width_Rule,
    Four_Bolt_Note,
};

// Binds the steps and the rules of this component to the shared completion and check.
// Comp5_Complete and Comp5_Validate both pass it, so a step or rule added here reaches both. The
// returned span views the static table, which outlives every use of it.
const Comp_Tstub_Pass_Rec<Comp5_Rec> pass_row = {
    Prepare,
    Complete_Parts,
    Comp_Tstub_Complete_Layout<Comp5_Rec>,
    [](const Comp5_Rec &) { return std::span<const Comp_Tstub_Rule<Comp5_Rec>>(rules); },
};

} // namespace

// Changes the caller's record, in contrast to Comp5_Validate, which takes it as const and is
// judged on copies.
void Comp5_Complete(Comp5_Rec *rec) { Comp_Tstub_Complete(rec, pass_row); }

int Comp5_Validate(const Comp5_Rec *rec, FILE *doc, int msg)
{
    return Comp_Tstub_Check(rec, pass_row, doc, msg);
}

// The third argument has no name and no effect; callers may pass what they like. The shared
// routine receives validation and completion as functions, together with the document and message
// switch for the former.
int Comp5_Check(Comp5_Rec *rec, FILE *doc, int, int msg)
{
    return Comp_Check_Then_Complete(rec, Comp5_Validate, Comp5_Complete, doc, msg);
}

void Comp5_Copy(const Comp5_Rec *src, Comp5_Rec *dst)
{
    Comp_Copy_Inputs(src, dst, Comp5_Init, Comp5_Clear_Result);
}

// ---------------------------------------------------------------------------
// Data block

namespace {

// Reads the fields in the order in which they were added to the format; each version test adds
// what that version introduced. Returns 1 on the first field that cannot be read, leaving the
// record partly filled. Fields newer than the block keep what the caller had in the record, so it
// should be initialised beforehand. The version goes back to Comp5_Read, which needs it for the
// lower flange.
[[nodiscard]] int read_block(FILE *file, Comp5_Rec *rec, int &version)
{
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Util_Check_File_Version(version, COMP5_DATA_VERSION, FILE_VERSION_INPUT)) return 1;
    // A version of zero or less is accepted as an empty block: success, with no further field
    // read.
    if (version <= 0) return 0;
    if (Util_Read_Fields(file, &rec->group_row_count) != 1) return 1;
    // A count that no array of the component can hold is a damaged block.
    if (rec->group_row_count < 0 || rec->group_row_count > N) return 1;
    if (Util_Read_Fields(file, &rec->t_fb, &rec->t_wb, &rec->h_b, &rec->b_fc, &rec->a_f, &rec->a_w,
                         &rec->h_pu, &rec->e2, &rec->e1, &rec->gamma_M0, &rec->gamma_M2) != 11)
        return 1;
    // The pitches are stored in two parts for the sake of old blocks, which knew the grouped rows
    // alone. For 3 grouped rows out of 5 the ranges passed are 0, 2 here and 2, 4 in the version 7
    // part, so the second carries on where the first stopped.
    if (!Comp_Read_Doubles(file, rec->p, 0, rec->group_row_count - 1)) return 1;
    if (Bolt_Read(file, &rec->bolt) || Plate_Read(file, &rec->end_plate)) return 1;
    if (version >= 2 && Util_Read_Fields(file, &rec->normed) != 1) return 1;
    if (version >= 3 && Util_Read_Fields(file, &rec->t_fc) != 1) return 1;
    if (version >= 4 && Util_Read_Fields(file, &rec->plate_ends_free) != 1) return 1;
    if (version >= 5 && (Util_Read_Fields(file, &rec->bolts_per_row, &rec->w2, &rec->b_fb) != 3 ||
                         Matl_Read(file, &rec->beam_matl)))
        return 1;
    if (version >= 6 && (Util_Read_Fields(file, &rec->param_source) != 1 || Xsect_Read(file, &rec->beam)))
        return 1;
    if (version >= 7) {
        if (Util_Read_Fields(file, &rec->four_bolt_model, &rec->row_count) != 2) return 1;
        // Checked before use: the count bounds the remaining pitches and the per-row loop of
        // version 13, and both write into arrays of N entries.
        if (rec->row_count < 0 || rec->row_count > N) return 1;
        if (!Comp_Read_Doubles(file, rec->p, std::max(rec->group_row_count - 1, 0), rec->row_count - 1))
            return 1;
    }
    if (version >= 8 && Util_Read_Fields(file, &rec->gamma_M7) != 1) return 1;
    if (version >= 9 && Util_Read_Fields(file, &rec->welds_ignored) != 1) return 1;
    if (version >= 10 && Util_Read_Fields(file, &rec->has_stiffener, &rec->t_st, &rec->p_st, &rec->a_st) != 4)
        return 1;
    if (version >= 11 && Util_Read_Fields(file, &rec->auto_groups) != 1) return 1;
    if (version >= 12 && Util_Read_Fields(file, &rec->alt_method) != 1) return 1;
    if (version >= 13)
        for (int i = 0; i < rec->row_count; i++)
            if (Util_Read_Fields(file, &rec->row_bolts[i], &rec->row_pair[i]) != 2) return 1;
    if (version >= 14) {
        if (Util_Read_Fields(file, &rec->group_mode) != 1) return 1;
        // Mode 1 in a file is taken over as mode 2. A record read from a block therefore lists its
        // groups through print_each_group and leaves the row resistances unreduced, while mode 1
        // set in memory still lowers them in search_groups.
        if (rec->group_mode == 1) rec->group_mode = 2;
    }
    if (version >= 15 && Util_Read_Fields(file, &rec->t_fb2, &rec->a_f2) != 2) return 1;
    if (version >= 16 && Util_Read_Fields(file, &rec->check_corr_row) != 1) return 1;
    return 0;
}

} // namespace

// Writes the newest version without any tests, so the sequence of values must match the full path
// through read_block; a new field goes at the end of both together with a higher version. The line
// breaks do not follow the version steps. Numbers are written with %lf, hence with six decimals.
// Returns 1 on failure, which may leave part of a block in the file.
int Comp5_Write(FILE *file, const Comp5_Rec *rec)
{
    if (!file || !rec) return 1;
    // Both counts are examined before the first output, so a refused record leaves nothing in the
    // file.
    const int grc = rec->group_row_count, rc = rec->row_count;
    // A count beyond the arrays cannot be written (its reader would refuse it).
    if (grc < 0 || grc > N || rc < 0 || rc > N) return 1;
    if (fprintf(file, " %d\n", (int)COMP5_DATA_VERSION) < 0 || fprintf(file, " %d\n", grc) < 0) return 1;
    if (fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", rec->t_fb, rec->t_wb, rec->h_b,
                rec->b_fc, rec->a_f, rec->a_w, rec->h_pu, rec->e2, rec->e1, rec->gamma_M0, rec->gamma_M2) < 0)
        return 1;
    if (!Comp_Write_Doubles(file, rec->p, 0, grc - 1) || fprintf(file, "\n") < 0) return 1;
    if (Bolt_Write(file, &rec->bolt) || Plate_Write(file, &rec->end_plate)) return 1;
    // Holds the fields of versions 2 to 5 in one line; the beam material that also belongs to
    // version 5 follows with the next call.
    if (fprintf(file, " %d %lf %d %d %lf %lf\n", rec->normed, rec->t_fc, rec->plate_ends_free,
                rec->bolts_per_row, rec->w2, rec->b_fb) < 0)
        return 1;
    if (Matl_Write(file, &rec->beam_matl) || fprintf(file, " %d\n", rec->param_source) < 0 ||
        Xsect_Write(file, &rec->beam))
        return 1;
    // The second part of the pitches starts at the same index as in the reader. std::max covers a
    // group count of zero, for which grc - 1 would be -1.
    if (fprintf(file, " %d %d", rec->four_bolt_model, rc) < 0 ||
        !Comp_Write_Doubles(file, rec->p, std::max(grc - 1, 0), rc - 1) || fprintf(file, "\n") < 0)
        return 1;
    if (fprintf(file, " %lf %d %d %lf %lf %lf %d %d\n", rec->gamma_M7, rec->welds_ignored, rec->has_stiffener,
                rec->t_st, rec->p_st, rec->a_st, rec->auto_groups, rec->alt_method) < 0)
        return 1;
    for (int i = 0; i < rc; i++)
        if (fprintf(file, " %d %d", rec->row_bolts[i], rec->row_pair[i]) < 0) return 1;
    if (fprintf(file, "\n") < 0) return 1;
    if (fprintf(file, " %d %lf %lf %d\n", rec->group_mode, rec->t_fb2, rec->a_f2, rec->check_corr_row) < 0)
        return 1;
    // Catches a stream error that the single calls did not return, for instance one left over from
    // earlier output. Data still in the buffer can fail later, at the flush or close by the
    // caller.
    return ferror(file) ? 1 : 0;
}

// Reads the block and then fills in what it does not carry. Both corrections run after a failed
// read as well, and the result code of the block is returned unchanged.
int Comp5_Read(FILE *file, Comp5_Rec *rec)
{
    if (!file || !rec) return 1;
    int version = 0;
    const int result = read_block(file, rec, version);
    // Blocks before version 15 have no lower flange of their own and get the upper one's thickness
    // and weld. A block whose version could not be read also comes here, since version then
    // remains 0.
    if (version < 15) {
        rec->t_fb2 = rec->t_fb;
        rec->a_f2 = rec->a_f;
    }
    // These settings belong to a calculation and not to the stored input, so they are put back to
    // their starting values rather than kept from the record's previous use.
    rec->tstub_opt_a = 0;
    rec->tstub_opt_b = 1;
    rec->only_row = -1;
    return result;
}

// ---------------------------------------------------------------------------
// Input echo

void Comp5_Report_Input(const Comp5_Rec *rec, FILE *doc, int extra_info)
{
    // Prints the record as it is and completes nothing, so derived values show up just where the
    // caller has completed the record before. Each Comp_Indent(0.3) needs its counterpart -0.3 on
    // the same path, because the indentation carries over into whatever is printed next.
    if (!rec || !doc) return;
    const char *P = doc_message_prefix;
    const bool four = rec->bolts_per_row == 4;
    const int rows = clamp_count(rec->row_count);
    const double l_ep = rec->end_plate.l, b_ep = rec->end_plate.b;
    Doc_Printf(doc, "%sStirnblech:\n", P);
    Comp_Indent(0.3);
    (void)Plate_Print_Dimensions(&rec->end_plate, doc, 0x71, extra_info, "ep");
    Comp_Indent(-0.3);
    Doc_Printf(doc, "%sTräger:\n", P);
    Comp_Indent(0.3);
    if (rec->param_source == 1) {
        // A copy is printed because the record is const here while Xsect_Print takes a pointer it
        // may write through.
        Xsect_Rec beam = rec->beam;
        Xsect_Print(&beam, doc, 1, extra_info, four ? 1 : 0);
    } else {
        Doc_Printf(doc, "%sHöhe h╬\\b╬r = %.1lf mm", P, rec->h_b);
        // True when the beam reaches past the lower end of the plate. With h_b = 270, l_ep = 400
        // and h_pu = 80 the plate offers 320 and the line simply goes on; with l_ep = 300 it
        // offers 220, and the note on the single flange is printed.
        if (rec->h_b - 0.001 > l_ep - rec->h_pu) {
            Doc_Printf(doc, " > l╬\\p╬r%s = %.1lf mm  ê  Es wird nur ein Trägerflansch berücksichtigt.\n%s",
                       rec->h_pu > 0.1 ? "-h╬\\pü╬r" : "", l_ep - rec->h_pu, P);
        } else {
            Doc_Printf(doc, ",  ");
        }
        Doc_Printf(doc, "Flanschdicke t╬\\fb╬r = %.1lf mm,  ", rec->t_fb);
        if (four) Doc_Printf(doc, "-breite b╬\\fb╬r = %.1lf mm,  ", rec->b_fb);
        Doc_Printf(doc, "Stegdicke t╬\\wb╬r = %.1lf mm", rec->t_wb);
        if (four) {
            Doc_Printf(doc, ",  ");
            Matl_Print(&rec->beam_matl, doc, 0, extra_info, "b");
        }
        Doc_Printf(doc, "\n");
    }
    if (rec->has_stiffener) {
        Doc_Printf(doc, "%sZwischensteife im Abstand p╬\\st╬r = %.1lf mm vom oberen Trägerflansch\n", P,
                   rec->p_st);
        Doc_Printf(doc,
                   "%sDicke der Steife t╬\\st╬r = %.1lf mm, Dicke der Schweißnähte an der Steife a╬\\st╬r = "
                   "%.1lf mm\n",
                   P, rec->t_st, rec->a_st);
    }
    Comp_Indent(-0.3);
    // Up to 0.1 the thickness of the column flange counts as not given; the sketch uses the same
    // limit before it falls back on a substitute thickness.
    const bool t_fc = rec->t_fc > 0.1;
    Doc_Printf(doc, "%sBreite%s des Stützenflanschs b╬\\fc╬r = %.1lf mm", P, t_fc ? ", Dicke" : "",
               rec->b_fc);
    if (t_fc) Doc_Printf(doc, ",  t╬\\fc╬r = %.1lf mm", rec->t_fc);
    Doc_Printf(doc, "\n");
    if (rec->h_pu > 0.1) Doc_Printf(doc, "%sÜberstand des Stirnblechs h╬\\pü╬r = %.1lf mm\n", P, rec->h_pu);
    Doc_Printf(doc, "%sSchweißnaht zwischen Stirnblech und Trägerflansch a╬\\f╬r = %.1lf mm\n", P, rec->a_f);
    Doc_Printf(doc, "%sSchweißnaht zwischen Stirnblech und Trägersteg a╬\\w╬r = %.1lf mm\n", P, rec->a_w);
    if ((rec->a_f > 0.1 || rec->a_w > 0.1) && rec->welds_ignored)
        Doc_Printf(
            doc,
            "%sDie Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit nicht berücksichtigt.\n",
            P);
    Doc_Printf(doc, "%sVerbindungsmittel:\n", P);
    Comp_Indent(0.3);
    Bolt_Print(&rec->bolt, -1, 6, doc, extra_info);
    Comp_Indent(-0.3);
    Doc_Printf(doc, "%sInsgesamt %d Schraubenreihen", P, rec->row_count);
    if (!four)
        Doc_Printf(doc, ", davon maximal %d Schraubenreihen für die Gruppenbildung", rec->group_row_count);
    Doc_Printf(doc, "\n");
    if (rec->auto_groups)
        Doc_Printf(doc, "%sSchraubengruppen automatisch bilden%s, Berücks. %s\n", P,
                   four ? " (nicht bei 4 Schrauben je Reihe)" : "",
                   rec->group_mode == 0 ? "der maßgebenden Gruppe" : "aller Gruppen");
    if (four) {
        // The list of rows is printed when at least one row has fewer than four bolts; otherwise
        // the common number says it already.
        bool fewer = false;
        for (int i = 0; i < rows; i++) fewer = fewer || rec->row_bolts[i] < 4;
        Doc_Printf(doc, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d%s\n", P, 4,
                   fewer ? " (maximal)" : "");
        if (fewer) {
            for (int i = 0; i < rows; i++) {
                int count = rec->row_bolts[i];
                const char *word = "S";
                // A pair value of 2 prints the row with no bolts, whatever its count. Otherwise a
                // count other than 4 is named after the inner pair for 1 and the outer pair for
                // other values.
                if (rec->row_pair[i] == 2)
                    count = 0;
                else if (count != 4)
                    word = rec->row_pair[i] == 1 ? "Innens" : "Außens";
                // The first line takes four rows and each later one three: the prefix starts a
                // line at i = 0, 4, 7 and so on, and the break below comes after i = 3, 6 and so
                // on. Eight rows print as 1-4, 5-7 and 8. The two conditions have to be changed
                // together.
                Doc_Printf(doc, "%sReihe %d: %d %schrauben",
                           i == 0 || (i > 1 && (i - 1) % 3 == 0) ? P : ",  ", i + 1, count, word);
                if (i >= 1 && i < rows - 1 && i % 3 == 0) Doc_Printf(doc, "\n");
            }
            Doc_Printf(doc, "\n");
        }
        Doc_Printf(doc, "%sBerechnungsmethode nach %s\n", P,
                   Tstub_Get_Four_Bolt_Source(rec->four_bolt_model));
    }
    Doc_Printf(doc, "%sAbstand der äußeren Schrauben vom seitl. Rand des Stirnblechs e╬\\2╬r = %.1lf mm", P,
               rec->e2);
    // Plate and column flange share a centre line, so half the difference in width is added to e2:
    // a flange of 300 and a plate of 280 with e2 = 70 give 80. A flange narrower than the plate
    // makes the value smaller than e2.
    if (std::fabs(rec->b_fc - b_ep) > 0.1)
        Doc_Printf(doc, " (des Stützenflanschs e╬\\2s╬r = %.1lf mm)", 0.5 * (rec->b_fc - b_ep) + rec->e2);
    Doc_Printf(doc, "\n");
    // The inner distance follows from the others and is not stored: a plate of 280 with e2 = 40
    // and w2 = 50 leaves 280 - 2 * 90 = 100 between the inner bolts.
    if (four)
        Doc_Printf(doc, "%sAbstand der Schrauben einer Reihe w╬\\2╬r = %.1lf mm,  w╬\\1╬r = %.1lf mm\n", P,
                   rec->w2, b_ep - 2.0 * (rec->w2 + rec->e2));
    Doc_Printf(doc, "%sAbstand der ersten Schraubenreihe vom Zugrand des Stirnblechs e╬\\1╬r = %.1lf mm\n", P,
               rec->e1);
    if (rows >= 2) {
        Doc_Printf(doc, "%sAbstand der Schraubenreihen voneinander", P);
        for (int i = 0; i + 1 < rows; i++) {
            Doc_Printf(doc, " p╬\\%d-%d╬r = %.1lf mm", i + 1, i + 2, rec->p[i]);
            // Breaks the line after the fourth pitch if more follow, and puts a comma after the
            // others except the last.
            if (i == 3 && i + 2 < rows)
                Doc_Printf(doc, "\n%s", P);
            else if (i + 2 < rows)
                Doc_Printf(doc, ",");
        }
        Doc_Printf(doc, "\n");
    }
    if (rec->plate_ends_free)
        Doc_Printf(doc, "%sDie letzte Schraubenreihe befindet sich am freien Stirnblechrand\n", P);
    Doc_Printf(doc, "%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n", P,
               rec->alt_method ? "alternativen " : "Standard-");
    if (!rec->check_corr_row)
        Doc_Printf(doc, "%sSchraubenreihe im Überstand: keine Kontrolle der korrespondierenden Reihe %s\n", P,
                   Doc_Get_Mark_Violet());
    Doc_Printf(doc, "%sMaterialsicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf,  └╬\\M7╬r = %.2lf",
               P, rec->gamma_M0, rec->gamma_M2, rec->gamma_M7);
    Comp_Print_Normed(doc, rec->normed);
}

// ---------------------------------------------------------------------------
// Resistance

namespace {

// Times the throat thickness this is the part of a distance that a fillet weld takes up: for a = 7
// it is 7.92 mm. It is deducted from m_x in the extension and added to the half zones of the
// stiffeners.
constexpr double WELD_LEG = 1.1313708498984762; // 0.8 sqrt 2

// The state of one run of Comp5_Calc, passed by reference through the steps. It is filled in
// stages: begin_plate sets the counts and positions, prepare_between the stiffener zones and the
// T-stub for the rows between the flanges. Record and document belong to the caller.
struct Plate_Calc {
    Comp5_Rec *rec;
    FILE *doc;
    int detail;
    // printing implies a document and a detail of at least 1, detailed one of at least 2. Code
    // guarded by either may therefore use doc without a test of its own.
    bool printing, detailed;
    // n is the number of rows that count, n_g how many of them may be grouped, and s the first row
    // between the flanges: 1 when row 0 lies in the extension, otherwise 0. The rows between the
    // flanges are thus s to n - 1.
    int n, n_g, s;
    // Distances of the rows from the tension edge of the plate. st_pos uses the same zero, so the
    // two can be subtracted from each other.
    double x[N];
    // Working values which start as the plate's width and edge distance. reduce_plate_width may
    // replace them, so the steps after it must read these and not the record.
    double b_p, e2;
    Stiffeners st;
    double st_pos[3], st_off[3];
    Tstub_Rec ts;
    Matl_Gamma_Rec gamma;
    int v;
};

// The common filling of a T-stub of the end plate.
void fill_tstub(Plate_Calc &c, bool extension)
{
    // Called once for the extension and once for the rows between the flanges, in that order; the
    // second call starts over with Tstub_Init. It sets what the rows of a part share, and the row
    // functions add the geometry of each row afterwards.
    Comp5_Rec *rec = c.rec;
    Tstub_Rec &ts = c.ts;
    Tstub_Init(&ts);
    Matl_Copy(&rec->end_plate.material, &ts.flange.material);
    ts.flange.t = rec->end_plate.t;
    Bolt_Copy(&rec->bolt, &ts.bolt);
    Matl_Copy(&rec->beam_matl, &ts.stiffener.material);
    ts.t2 = rec->t_fc;
    ts.t_w = rec->t_wb;
    ts.no_weld_check = rec->welds_ignored;
    // Points into the same Plate_Calc. A copy of the structure would still refer to the factors of
    // the original, which is why it is handed on by reference.
    ts.gamma = &c.gamma;
    // Rows of four bolts are calculated with method 1 whatever alt_method says.
    ts.t62_method = rec->bolts_per_row == 4 ? 1 : rec->alt_method;
    ts.ultimate = rec->tstub_opt_a;
    ts.weld_simplified = rec->tstub_opt_b;
    ts.one_bolt_ext = extension ? rec->tstub_opt_c : 0;
    ts.kind = extension ? TSTUB_KIND_EXTENSION : TSTUB_KIND_END_PLATE;
    if (extension) {
        // In the extension the beam flange takes the place of the web, so the T-stub lies
        // crosswise: its length is the plate width and its stiffener is the flange, counted no
        // wider than the plate.
        ts.flange.l = c.b_p;
        ts.stiffener.t = rec->t_fb;
        ts.stiffener.l = std::min(rec->b_fb, c.b_p);
        ts.ih2 = 0;
    } else {
        ts.stiffener.t = rec->t_wb;
        ts.ih2 = c.v;
    }
}

// Bolts of row i: 2 or 4 into the T-stub with e (and w for four); false for another count.
bool row_bolts(Plate_Calc &c, int i, double *e, double *w)
{
    // Translates the bolts of a row into the T-stub's terms. With e2 = 40 and w2 = 50 an inner
    // pair gives e = 90, an outer pair e = 40, and four bolts e = 40 with w = 50. False tells the
    // caller to pass over the row; it is not an error.
    Comp5_Rec *rec = c.rec;
    Tstub_Rec &ts = c.ts;
    *w = 0.0;
    // For two bolts a row the entries of row_bolts and row_pair have no influence on e here.
    // Callers still use a zero in row_bolts to leave a row out.
    if (rec->bolts_per_row != 4) {
        ts.n_sr = 2;
        *e = c.e2;
        return true;
    }
    const int rb = rec->row_bolts[i];
    if (rb == 2) {
        ts.n_sr = 2;
        *e = c.e2 + (rec->row_pair[i] != 0 ? rec->w2 : 0.0);
        return true;
    }
    if (rb == 4) {
        ts.n_sr = 4;
        *w = rec->w2;
        ts.method_4 = rec->four_bolt_model;
        *e = c.e2;
        return true;
    }
    if (c.printing)
        Doc_Printf(c.doc, "%s%d Schrauben je Reihe: Schraubenreihe %d wird ignoriert", doc_message_prefix, rb,
                   i + 1);
    return false;
}

// The row in the extension above the tension flange; 0, or 1 with its failure.
[[nodiscard]] int extension_row(Plate_Calc &c, int *result)
{
    // Calculates row 0 with the beam flange as the stiffener. The return value reports that the
    // row could not be calculated, while *result carries the outcome of the closing rule; a row
    // passed over for its bolt count returns 0 and leaves *result alone.
    Comp5_Rec *rec = c.rec;
    Tstub_Rec &ts = c.ts;
    const char *P = doc_message_prefix;
    if (c.printing) {
        Doc_Printf(c.doc, "%s╬HÜberstehender Teil des Stirnblechs\n", P);
        Doc_Printf(c.doc,
                   "%s╬SIm überstehenden Teil des Stirnblechs wird nur eine Schraubenreihe (n╬\\b╬r╬S = 1) "
                   "betrachtet",
                   P);
        if (rec->bolts_per_row == 4) Doc_Printf(c.doc, " (%d Schrauben je Reihe)", rec->row_bolts[0]);
        Doc_Printf(c.doc, ".\n");
    }
    fill_tstub(c, true);
    Tstub_Reset_Geometry(&ts);
    ts.n_b = 1;
    ts.row_individual = 1;
    ts.row_inner = 0;
    double e = 0.0, w = 0.0;
    if (!row_bolts(c, 0, &e, &w)) return 0;
    ts.e = e;
    ts.w = w;
    ts.e1 = rec->e1;
    // From the bolt axis to the toe of the flange weld: h_pu = 80, e1 = 40 and a_f = 7 give 80 -
    // 40 - 7.92 = 32.08 mm.
    const double m_x = rec->h_pu - rec->e1 - WELD_LEG * rec->a_f;
    ts.m_x = ts.m = m_x;
    if (c.detailed)
        Doc_Printf(c.doc, "%sAbstand der Schraubenachse vom Trägerflansch m╬\\1╬r = %.1lf mm\n", P, m_x);
    // A bolt axis within or behind the weld leaves no lever arm and ends the calculation. The
    // negated form also stops a NaN.
    if (!(m_x >= 0.001)) return Comp_Report_Tstub_Length_Error(c.doc);
    rec->m_row[0] = m_x;
    ts.row_next_to_stiffener = 1;
    ts.b_p = c.b_p;
    ts.b_st = std::min(rec->b_fb, c.b_p);
    ts.a_st = rec->a_f;
    ts.stored_option = rec->tstub_opt_d;
    const double d_p = d_p_of(rec);
    if (Tstub_Check_Rows(&ts, TSTUB_KIND_EXTENSION, d_p, c.doc, 0))
        return Comp_Report_Tstub_Length_Error(c.doc);
    if (Tstub_Calc_Effective_Lengths(&ts, TSTUB_KIND_EXTENSION, d_p, c.doc, c.detail, 0) ||
        !(ts.sum_leff_1 >= 0.001) || !(ts.sum_leff_2 >= 0.001))
        return Comp_Report_Tstub_Length_Error(c.doc);
    // Compares with the large starting value from begin_plate, so the first length entered here
    // replaces it.
    Comp_Keep_Min_Length(&rec->l_eff_min_row[0], ts.sum_leff_1, ts.sum_leff_2);
    ts.e_min = rec->e1;
    ts.m_calc = m_x;
    // The corresponding row below the flange (same distance to the flange, for
    // four bolts also nearly the same edge distance).
    if (rec->h_pu > rec->e1 + 0.01) {
        // Compares the distances on both sides of the flange. With h_pu = 80, e1 = 40, t_fb = 13
        // and the second row at 135 they are 40 above and 42 below; the difference of 2 is within
        // the 40 allowed, and the row has its counterpart. Without a second row the whole plate
        // length stands in for the missing distance.
        const double d_x = rec->h_pu - rec->e1;
        const double d_i = c.n >= 2 ? c.x[1] - rec->h_pu - rec->t_fb : rec->end_plate.l;
        double a_0 = ts.e, a_1 = ts.e;
        bool corresponds = std::fabs(d_i - d_x) <= d_x;
        if (rec->bolts_per_row == 4) {
            if (rec->row_bolts[0] == 2 && rec->row_pair[0] != 0) a_0 += rec->w2;
            if (rec->row_count > 1 && rec->row_bolts[1] == 2 && rec->row_pair[1] != 0) a_1 += rec->w2;
            corresponds = corresponds && std::fabs(a_1 - a_0) <= 0.25 * a_0;
        }
        if (!corresponds) {
            if (rec->check_corr_row) {
                // The T-stub treats a lone extension row as an L-stub.
                ts.l_stub = 1;
            } else {
                // Filed whether or not the line is printed.
                const bool by_distance = std::fabs(d_i - d_x) > 0.5 * d_x;
                Nachweis_Red_Line(
                    c.doc, NACHWEIS_RED_CALC,
                    "T-Stummel-Modell: korrespondierende Schraubenreihe nicht vorhanden (%.2lf > %.2lf)",
                    by_distance ? std::fabs(d_i - d_x) : std::fabs(a_1 - a_0),
                    by_distance ? d_x : 0.25 * a_0);
            }
        }
    }
    if (Tstub_Calc_Resistance(&ts, c.doc, c.detail, 1)) return Comp_Report_Tstub_Resistance_Error(c.doc);
    rec->F_row[0] = ts.F_T_Rd;
    rec->l_eff_row[0] = ts.leff_weld;
    rec->tstub_aux_row[0] = ts.psi_F;
    if (c.doc) {
        Doc_Printf(c.doc, "%s%sTragfähigkeit%s eines Stirnblechs mit Biegung (Überstand)\n", P,
                   c.detailed ? "╬H" : "", ts.leff_weld > 0.001 ? " und effektive Länge" : "");
        Comp_Indent(0.3);
        Doc_Printf(c.doc, "%sF╬\\t,ep,Rd,%d╬r = %.2lf kN", P, 1, Unit_N_To_kN(ts.F_T_Rd));
        if (ts.leff_weld > 0.001) Doc_Printf(c.doc, ",  l╬\\eff,%d╬r = %.1lf mm", 1, ts.leff_weld);
        Doc_Printf(c.doc, "\n");
        Comp_Indent(-0.3);
    }
    *result = Comp_Apply_Closing_Rule(ts.F_T_Rd, c.doc);
    return 0;
}

// A skipped row is passed over and the work goes on; a closed one ends the group at this row and
// occurs in groups alone; a failed one stops the whole calculation. The caller turns the status
// into a report.
enum { ROW_OK = 0, ROW_SKIPPED = 1, ROW_CLOSED = 2, ROW_FAILED = -1 };

// Row i between the flanges, alone (group first = -1) or in the group f..l.
int plate_row(Plate_Calc &c, int i, int f, int l, double p_min)
{
    // Sets up the T-stub for one row and gets its effective lengths; the resistance is left to the
    // caller, because a group first has to add up the lengths of its rows. The single pass and the
    // group pass share this code, so a change affects both. On ROW_OK the lengths and the geometry
    // stay in c.ts for the caller to read.
    Comp5_Rec *rec = c.rec;
    Tstub_Rec &ts = c.ts;
    const char *P = doc_message_prefix, *x = doc_mult_dot;
    const bool alone = f < 0;
    const double w_s = WELD_LEG * rec->a_w;
    // The row relies on this reset: row_next_to_stiffener, for one, is raised below but not
    // lowered, and would otherwise carry over from the row before.
    Tstub_Reset_Geometry(&ts);
    ts.n_b = 1;
    ts.row_individual = alone ? 1 : 0;
    double e = 0.0, w = 0.0;
    if (!row_bolts(c, i, &e, &w)) return ROW_SKIPPED;
    // The distance to the web, needed early as the yardstick for m2. For four bolts it is taken at
    // the inner ones, e2 + w2 from the edge. It is calculated without printing; the value that
    // enters the T-stub follows further down.
    const double m_free =
        Tstub_Calc_M(1, c.b_p, rec->t_wb, w_s, ts.n_sr == 4 ? c.e2 + rec->w2 : c.e2, 0.0, 0.0, nullptr, 0);
    double m2 = Comp4_Calc_Stiffener_Distance(i, c.n, c.x, c.st_off, c.st.count, c.st_pos);
    if (m2 > 0.001) {
        if (c.detailed)
            Doc_Printf(c.doc, "%sAbstand der Schraubenachse von der Steife m╬\\2╬r = %.1lf mm", P, m2);
        // A stiffener has an influence up to twice the distance to the web. With m_free = 50 a
        // distance m2 = 90 marks the row as lying next to the stiffener, while m2 = 120 exceeds
        // 100 and is set to zero.
        if (m_free <= 0.001 || m2 <= 2.0 * m_free + 0.001) {
            ts.row_next_to_stiffener = 1;
        } else {
            if (c.detailed) Doc_Printf(c.doc, " > 2%sm = %.1lf mm  ê  m╬\\2╬r = 0", x, 2.0 * m_free);
            m2 = 0.0;
        }
        if (c.detailed) Doc_Printf(c.doc, "\n");
    }
    rec->m2_row[i] = m2;
    ts.m2 = m2;
    // Away from a stiffener, models other than 2 do not use four bolts in a row, so one pair is
    // kept: the inner one unless row_pair is 0. The test needs the decision on the stiffener,
    // hence its place after the m2 block.
    if (ts.n_sr == 4 && !ts.row_next_to_stiffener && rec->four_bolt_model != 2) {
        const bool inner = rec->row_pair[i] != 0;
        ts.n_sr = 2;
        w = 0.0;
        e = c.e2 + (inner ? rec->w2 : 0.0);
        if (c.detailed)
            Doc_Printf(c.doc,
                       "%s4 Schraube%s je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n", P,
                       alone ? "n" : "", inner ? "Innen" : "Außen");
        // Writes to the input part of the record. The group pass, which comes after the single
        // rows, and the later output therefore meet this row with two bolts.
        rec->row_bolts[i] = 2;
    }
    ts.w = w;
    // A plate free above its first row: that row ends the plate at e1.
    const bool top_free = rec->top_edge_free && i == 0 && (alone || i == f);
    // Alone, the end row is the last one that counts; in a group both its first and its last row
    // are end rows. A first row at a free top edge is one in either case.
    const bool last = top_free || (alone ? i == c.n - 1 : i == f || i == l);
    ts.row_inner = last ? 0 : 1;
    ts.e1 = 0.0;
    if (top_free && rec->e1 > 0.1) ts.e1 = rec->e1;
    // At a free lower end the distance to the plate edge enters if it is smaller than the last
    // pitch and than an e1 already set. A last row at 360 on a plate of 400 has 40 left, and with
    // a pitch of 80 this becomes e1.
    if (last && rec->plate_ends_free && i >= 1 && i == c.n - 1) {
        const double e_f = rec->end_plate.l - c.x[i];
        if (e_f > 0.1 && e_f < rec->p[i - 1] && (ts.e1 < 0.001 || e_f < ts.e1)) ts.e1 = e_f;
    }
    if (ts.e1 > 0.001 && c.detailed)
        Doc_Printf(c.doc, "%sAbstand der Schraubenachse vom freien Rand e╬\\1╬r = %.1lf mm\n", P, ts.e1);
    // An end row beside a stiffener and without a free edge is treated as an inner row. This must
    // come after both free edges have had their chance to set e1.
    if (!ts.row_inner && ts.row_next_to_stiffener && ts.e1 < 0.001) ts.row_inner = 1;
    ts.e = e;
    if (c.detailed) Doc_Printf(c.doc, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n", P, e);
    const double m = Tstub_Calc_M(1, c.b_p, rec->t_wb, w_s, e + w, 0.0, 0.0, c.detailed ? c.doc : nullptr,
                                  c.detailed ? 1 : 0);
    if (!(m >= 0.001)) return ROW_FAILED;
    ts.m = m;
    // Stored in the single pass alone, so the group pass does not touch it.
    if (alone) rec->m_row[i] = m;
    ts.b_st = rec->b_fb;
    ts.a_st = rec->a_w;
    ts.b_p = c.b_p;
    ts.stored_option = rec->tstub_opt_d;
    if (!alone) {
        // The pitch assigned to a row in a group: an end row takes the one to its neighbour within
        // the group, a row in between the mean of its two pitches.
        double p = 0.0;
        if (i == f)
            p = rec->p[f];
        else if (i == l)
            p = rec->p[l - 1];
        else {
            p = 0.5 * (rec->p[i - 1] + rec->p[i]);
            // Two pitches around a row may differ by half the smallest pitch. With p_min = 80,
            // pitches of 80 and 130 differ by 50 > 40 and close the group, although their mean of
            // 105 would pass the test below.
            if (std::fabs(rec->p[i - 1] - rec->p[i]) > 0.5 * p_min + 0.001) {
                if (c.printing)
                    Doc_Printf(c.doc,
                               "%sAbstand der Schraubenreihen voneinander zu groß (p╬\\%d-%d╬r = %.1lf mm, "
                               "p╬\\%d-%d╬r = "
                               "%.1lf mm)  ê  Gruppe geschlossen\n",
                               P, i, i + 1, rec->p[i - 1], i + 1, i + 2, rec->p[i]);
                return ROW_CLOSED;
            }
        }
        // The upper limit is one and a half times the smallest pitch: 120 for p_min = 80. An end
        // row with a pitch of 130 closes the group.
        if (p > 1.5 * p_min + 0.001) {
            if (c.printing)
                Doc_Printf(c.doc,
                           "%sAbstand der Schraubenreihen voneinander zu groß (p = %.1lf mm > úp╬\\max╬r = "
                           "%.1lf mm)  ê  "
                           "Gruppe geschlossen\n",
                           P, p, p_min);
            return ROW_CLOSED;
        }
        if (c.detailed && p > 0.001)
            Doc_Printf(c.doc, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", P, p);
        ts.p = p;
    }
    const double d_p = d_p_of(rec);
    if (Tstub_Check_Rows(&ts, TSTUB_KIND_END_PLATE, d_p, c.doc, 0)) return ROW_FAILED;
    if (Tstub_Calc_Effective_Lengths(&ts, TSTUB_KIND_END_PLATE, d_p, c.doc, c.detail, alone ? 0 : 1) ||
        !(ts.sum_leff_1 >= 0.001) || !(ts.sum_leff_2 >= 0.001))
        return ROW_FAILED;
    Comp_Keep_Min_Length(&rec->l_eff_min_row[i], ts.sum_leff_1, ts.sum_leff_2);
    return ROW_OK;
}

// Resistance, effective length and number of rows of one group; the defaults stand for a group
// that was not calculated.
struct Group_Result {
    double F = 0.0, L = 0.0;
    int rows = 0;
};

// A group of the rows f..l: 0 with its result, 2 closed at *closed_at, -1 a
// length and -2 a resistance failure.
int plate_group(Plate_Calc &c, int g, int f, int l, double p_min, bool automatic, Group_Result *out,
                int *closed_at)
{
    // Adds up the lengths of the rows f to l and calculates one T-stub from the sums. If a row
    // closes the group or fails, the function returns before the results are stored, so slot g
    // keeps the zeros and the -1 from Comp5_Clear_Result.
    Comp5_Rec *rec = c.rec;
    Tstub_Rec &ts = c.ts;
    const char *P = doc_message_prefix;
    if (c.printing) {
        if (g == 0 || c.detailed) Doc_Add_Space(0.3);
        if (automatic)
            Doc_Printf(c.doc, "%s╬HÄquivalenter T-Stummelflansch (Schraubengruppe %d):\n", P, g + 1);
        else
            Doc_Printf(c.doc, "%s╬HÄquivalenter T-Stummelflansch (Gruppe von Schraubenreihen):\n", P);
        Doc_Printf(c.doc, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = %d", P, l - f + 1);
        if (c.detail == 1) {
            Doc_Printf(c.doc, " (");
            bool any = false;
            for (int r = f; r <= l; r++) {
                if (rec->row_bolts[r] == 0) continue;
                Doc_Printf(c.doc, "%sR%d", any ? "+" : "", r + 1);
                any = true;
            }
            Doc_Printf(c.doc, ")");
        }
        Doc_Printf(c.doc, "\n");
    }
    rec->l_eff_group[g] = 0.0;
    // The two sums belong to the circular and the non-circular patterns and are kept apart until
    // all rows are in: the minimum is taken of the totals and not row by row.
    double sum_cp = 0.0, sum_nc = 0.0;
    double e_last = 0.0, e1_last = 0.0, m_last = 0.0;
    for (int r = f; r <= l; r++) {
        if (rec->row_bolts[r] == 0) continue;
        if (c.detailed) {
            Doc_Printf(c.doc, "%s╬HReihe %d\n", P, r + 1);
            Comp_Indent(0.3);
        }
        const int status = plate_row(c, r, f, l, p_min);
        if (c.detailed) Comp_Indent(-0.3);
        if (status == ROW_SKIPPED) continue;
        if (status == ROW_CLOSED) {
            *closed_at = r;
            return 2;
        }
        if (status == ROW_FAILED) return -1;
        sum_cp += ts.sum_leff_1;
        sum_nc += ts.sum_leff_2;
        // Edge distance, end distance and m of the group come from the last row that was added.
        e_last = ts.e;
        e1_last = ts.e1;
        m_last = ts.m;
    }
    // Mode 1 uses the smaller total, mode 2 the non-circular one. With 500 circular and 420
    // non-circular both are 420; with 380 circular mode 1 drops to 380 while mode 2 keeps 420.
    const double L1 = std::min(sum_nc, sum_cp);
    if (c.printing) {
        if (c.detail == 1)
            Doc_Printf(c.doc, "%sWirksame Länge des T-Stummelflanschs (Stirnblech):\n", P);
        else
            Doc_Printf(c.doc, "%s╬HWirksame Länge des T-Stummelflanschs (Stirnblech)\n", P);
        Comp_Indent(0.3);
        Doc_Printf(c.doc,
                   "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm,  "
                   "▓l╬\\eff,cp╬r = %.1lf mm\n",
                   P, L1, sum_cp);
        Doc_Printf(c.doc, "%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n", P, sum_nc);
        Comp_Indent(-0.3);
    }
    // Replaces the lengths of the last row, which plate_row has left in the shared T-stub, by
    // those of the group.
    ts.sum_leff_1 = L1;
    ts.sum_leff_2 = sum_nc;
    ts.n_b = l - f + 1;
    ts.row_individual = 0;
    ts.e = e_last;
    ts.e1 = e1_last;
    ts.m = m_last;
    ts.e_min = Tstub_Calc_E_Min(1, c.b_p, rec->b_fc, e_last, e1_last, c.doc, 0);
    ts.m_calc = m_last;
    if (Tstub_Calc_Resistance(&ts, c.doc, c.detail, 1)) return -2;
    out->F = ts.F_T_Rd;
    out->L = ts.leff_weld;
    out->rows = ts.n_b;
    rec->F_group[g] = out->F;
    rec->l_eff_group[g] = out->L;
    rec->group_first[g] = f;
    rec->group_last[g] = l;
    // Each calculated group overwrites the governing values. For the one group of the input they
    // are final; in the automatic search print_governing_group or print_each_group sets them again
    // afterwards.
    rec->F_gov = out->F;
    rec->l_eff_gov = out->L;
    rec->gov_rows = out->rows;
    return 0;
}

// The calculation's fixed values, and the counts of the rows between the
// flanges and in groups.
void begin_plate(Plate_Calc &c, Comp5_Rec *rec, FILE *doc, int detail)
{
    // Has to run before any other step, since they read the positions and counts set here. It also
    // gives the shortest lengths their large starting value, which finish_plate has to take away
    // again.
    c.rec = rec;
    c.doc = doc;
    c.detail = detail;
    c.printing = doc && detail >= 1;
    c.detailed = doc && detail >= 2;
    const int rows = clamp_count(rec->row_count);
    for (int i = 0; i < rows; i++) rec->l_eff_min_row[i] = 1.0e10;
    Matl_Gamma_Init(&c.gamma);
    c.gamma.gamma_M0 = rec->gamma_M0;
    c.gamma.gamma_M2 = rec->gamma_M2;
    c.gamma.gamma_M7 = rec->gamma_M7;
    c.v = rec->four_bolt_model == 1 ? (rec->e1 > rec->h_pu ? 1 : 0) : -1;
    if (rec->bolts_per_row == 4) Tstub_Print_Four_Bolt_Note(rec->four_bolt_model, c.v, doc, detail);
    Comp_Accumulate_Positions(rows, c.x, rec->e1, rec->p);
    // Counts rows up to the lower edge of the beam, h_pu + h_b = 350 for 80 and 270, and stops at
    // the first one beyond it. prepare_between may change the number further by the stiffeners.
    c.n = 0;
    while (c.n < rows && c.x[c.n] <= rec->h_pu + rec->h_b) c.n++;
    // Limited by n, because a row that does not count cannot be part of a group either.
    c.n_g = std::min(clamp_count(rec->group_row_count), c.n);
    c.s = rec->e1 < rec->h_pu ? 1 : 0;
    c.b_p = rec->end_plate.b;
    c.e2 = rec->e2;
}

// The shortest lengths no row reached count as none.
[[nodiscard]] int finish_plate(Comp5_Rec *rec, int result)
{
    // Comp5_Calc passes its exits after begin_plate through this function, failures included, so
    // that the starting value of 1.0e10 is not left in the record as a length. The result is
    // handed through unchanged.
    for (int i = 0; i < N; i++)
        if (rec->l_eff_min_row[i] > 1.0e9) rec->l_eff_min_row[i] = 0.0;
    return result;
}

// Bolts outside the beam flange: the plate counts with the flange and its welds.
void reduce_plate_width(Plate_Calc &c)
{
    const char *P = doc_message_prefix, *x = doc_mult_dot;
    Comp5_Rec *rec = c.rec;
    FILE *doc = c.doc;
    // w is the distance between the two bolts, and de how far they lie inside the edge of the beam
    // flange. A plate of 280 with e2 = 40 has w = 200; a beam flange of 220 gives de = 10 and
    // nothing happens, one of 180 gives -10 and the bolts lie outside.
    const double w = c.b_p - 2.0 * c.e2, de = 0.5 * (rec->b_fb - w);
    if (!(de < -0.001)) return;
    const double e2_ = 0.5 * (rec->b_fb - c.b_p) + c.e2;
    if (c.printing)
        Doc_Printf(doc,
                   "%sDer seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt "
                   "úe╬\\2╬r = %.1lf mm < 0.\n",
                   P, de);
    if (e2_ <= 1.2 * (rec->bolt.d + rec->bolt.delta_d) - 0.001) {
        // Filed whether or not the line is printed.
        Nachweis_Red_Line(c.printing ? doc : nullptr, NACHWEIS_RED_CALC,
                          "Die Gültigkeit des Verfahrens ist nicht gewährleistet");
    } else {
        c.b_p = rec->b_fb + 2.2627416997969525 * rec->a_f;
        c.e2 = e2_;
        if (c.printing)
            Doc_Printf(doc, "%s ê reduz. Stirnblechbreite b╬\\p╬r = b╬\\b╬r + 2%sa╬\\f╬r = %.1lf mm\n", P, x,
                       c.b_p);
    }
}

// The part between the flanges: its heading, the rows that count up to the
// last stiffener, the stiffeners for the distances m2 and the T-stub.
void prepare_between(Plate_Calc &c)
{
    const char *P = doc_message_prefix;
    Comp5_Rec *rec = c.rec;
    FILE *doc = c.doc;
    const int rows = clamp_count(rec->row_count);
    if (c.printing) Doc_Printf(doc, "%s╬HTeil des Stirnblechs zwischen den Trägerflanschen\n", P);
    // First the variant with the actual welds, which decides how many rows count. It is replaced
    // below, so code that needs these spacings belongs before that point.
    c.st = stiffeners_of(rec, false);
    if (Rows_End_At_Last_Stiffener(rec, c.st))
        Comp_Find_Row_Index(&c.n, rec->p, rec->e1, c.st.count, c.st.spacing, c.st.first, c.st.t, c.st.a,
                            d_p_of(rec));
    if (c.n < rows && c.printing) {
        Doc_Printf(doc, "%swirksame Anzahl Schraubenreihen n = %d\n", P, c.n);
        Doc_Add_Space(0.3);
    }
    // Positions and half zones of the stiffeners for the distances m2.
    const Stiffeners m2s = stiffeners_of(rec, true);
    c.st = m2s;
    // Adding e1 moves the zero from the first bolt row to the plate edge, as in c.x: e1 = 40 and
    // first = 46.5 give 86.5, the centre of the tension flange.
    c.st_pos[0] = rec->e1 + m2s.first;
    for (int j = 1; j < m2s.count; j++) c.st_pos[j] = c.st_pos[j - 1] + m2s.spacing[j - 1];
    // Half the thickness plus the weld, so that m2 starts at the weld toe: for t = 13 and a = 7 it
    // is 6.5 + 7.92 = 14.42.
    for (int j = 0; j < m2s.count; j++) c.st_off[j] = 0.5 * m2s.t[j] + WELD_LEG * m2s.a[j];
    // Last, because the extension has used the same T-stub before and left its own settings in it.
    fill_tstub(c, false);
}

// Every row between the flanges as a T-stub of its own, and the closing rule
// on the least of them; false when a row cannot be calculated, with the
// reported error in *error.
bool single_rows(Plate_Calc &c, int *result, int *error)
{
    // Runs before the groups, whose mode 1 lowers the row resistances stored here. Unlike a group,
    // a single row takes its lengths from plate_row straight into the resistance.
    const char *P = doc_message_prefix;
    Comp5_Rec *rec = c.rec;
    FILE *doc = c.doc;
    const int detail = c.detail;
    const bool four = rec->bolts_per_row == 4;
    if (c.printing) {
        Doc_Printf(doc, "%s╬HÄquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):\n", P);
        Doc_Printf(doc, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = 1\n", P);
    }
    bool any_row = false;
    for (int i = c.s; i < c.n; i++) {
        // A row without bolts is left out, as is any other than only_row when that is set; -1 lets
        // all rows through.
        if (rec->row_bolts[i] == 0 || (rec->only_row >= 0 && rec->only_row != i)) continue;
        const bool heading = c.n >= 2 && c.printing;
        if (heading) {
            Doc_Printf(doc, "%s%sReihe %d", P, detail == 1 ? "" : "╬H", i + 1);
            if (four) Doc_Printf(doc, "  ╬r╬S(%d Schrauben je Reihe)", rec->row_bolts[i]);
            Doc_Printf(doc, "\n");
            Comp_Indent(0.3);
        }
        const int status = plate_row(c, i, -1, -1, 0.0);
        if (status == ROW_SKIPPED) {
            if (heading) Comp_Indent(-0.3);
            continue;
        }
        if (status == ROW_FAILED) {
            *error = Comp_Report_Tstub_Length_Error(c.doc);
            return false;
        }
        Tstub_Rec &ts = c.ts;
        // This can only follow plate_row, which determines e and e1 for the row.
        ts.e_min = Tstub_Calc_E_Min(1, c.b_p, rec->b_fc, ts.e, ts.e1, doc, 0);
        if (!(ts.e_min >= 0.001)) {
            *error = Comp_Report_Tstub_Length_Error(c.doc);
            return false;
        }
        ts.m_calc = ts.m;
        if (Tstub_Calc_Resistance(&ts, doc, detail, 1)) {
            *error = Comp_Report_Tstub_Resistance_Error(c.doc);
            return false;
        }
        rec->F_row[i] = ts.F_T_Rd;
        rec->l_eff_row[i] = ts.leff_weld;
        rec->tstub_aux_row[i] = ts.psi_F;
        any_row = true;
        if (heading) Comp_Indent(-0.3);
    }
    const bool extension = rec->e1 < rec->h_pu;
    if (c.n > c.s)
        Comp_Print_Row_Resistances(doc, detail == 1, "eines Stirnblechs",
                                   detail == 0 && extension ? "weitere Schraubenreihe):" : "Schraubenreihe):",
                                   "ep", rec->F_row, rec->l_eff_row, c.s, c.n);
    if (c.n > c.s) {
        double F_min = rec->F_row[c.s];
        for (int i = c.s; i < c.n; i++) F_min = std::min(F_min, rec->F_row[i]);
        if (!any_row) F_min = 0.0;
        // Only sets the result and does not clear it, so a failure already found in the extension
        // is kept.
        if (Comp_Apply_Closing_Rule(F_min, doc)) *result = 1;
    }
    return true;
}

// The groups of rows tried between the flanges and the one that governs.
struct Group_Search {
    // count is the number of attempts and not of groups found. gov stays -1 until a group has been
    // calculated in mode 0, and fixed_done stays false if the one group of the input was not
    // completed.
    bool automatic = false;
    int count = 0;
    int gov = -1;
    double gov_ratio = 0.0;
    Group_Result gov_result, fixed;
    bool fixed_done = false;
};

// Tries the groups: the one group of the input, or growing groups from the
// first row on, each closed group starting the next after it. False when a
// group cannot be calculated, with the reported error in *error.
bool search_groups(Plate_Calc &c, Group_Search &s, int *error)
{
    Comp5_Rec *rec = c.rec;
    // The smallest pitch among the rows s to n_g - 1 is the yardstick for closing a group. The
    // caller makes sure that there are at least two such rows, so p[s] lies between two of them.
    double p_min = rec->p[c.s];
    for (int i = c.s + 1; i <= c.n_g - 2; i++) p_min = std::min(p_min, rec->p[i]);
    int last = c.n_g - 1;
    // Groups do not reach across the intermediate stiffener: rows up to its centre count. With
    // h_pu = 80, t_fb = 13 and p_st = 100 the centre is at 186.5; of rows at 135 and 215 just the
    // first remains.
    if (rec->has_stiffener) {
        const double centre = rec->h_pu + 0.5 * rec->t_fb + rec->p_st;
        int k = 0;
        while (c.s + k < c.n_g && c.x[c.s + k] <= centre) k++;
        last = c.s + k - 1;
    }
    const bool automatic = s.automatic = rec->auto_groups != 0;
    // Rows 1 to 4 allow 4 - 1 = 3 growing groups: 1-2, 1-3 and 1-4. When no row is left above the
    // stiffener the count is not positive and the loop does not run.
    s.count = automatic ? last - c.s : (last >= c.s ? 1 : 0);
    int start = c.s, size = automatic ? 2 : last - c.s + 1;
    for (int g = 0; g < s.count; g++) {
        const int f = start, l = std::min(start + size - 1, last);
        // Stops when fewer than two rows remain after a closed group; the one group of the input
        // is exempt.
        if (l <= f && automatic) break;
        Group_Result res;
        int closed_at = l;
        const int code = plate_group(c, g, f, l, p_min, automatic, &res, &closed_at);
        if (code == -1) {
            *error = Comp_Report_Tstub_Length_Error(c.doc);
            return false;
        }
        if (code == -2) {
            *error = Comp_Report_Tstub_Resistance_Error(c.doc);
            return false;
        }
        if (code == 2) {
            // The next group starts behind the row at which this one closed, again with two rows.
            // The slot g is used up all the same and stays marked as empty, so later loops over
            // count must skip such slots.
            start = closed_at + 1;
            size = 2;
            continue;
        }
        if (!automatic) {
            s.fixed = res;
            s.fixed_done = true;
            break;
        }
        if (rec->group_mode == 0) {
            // The least resistance per row decides, not the least total: 600 kN over 3 rows is 200
            // per row and governs over 450 kN over 2 rows with 225. The first group calculated is
            // taken whatever its ratio.
            const double ratio = res.F / res.rows;
            if (s.gov < 0 || (ratio > 0.001 && ratio < s.gov_ratio)) {
                s.gov = g;
                s.gov_ratio = ratio;
                s.gov_result = res;
            }
        } else if (rec->group_mode == 1) {
            // Works on F_row in place, so each further group meets the values left by the groups
            // before it.
            Comp_Reduce_Rows_To_Group(rec->F_row, f, l, res.F);
        }
        size++;
    }
    return true;
}

// The resistance of the one group of the input, and its closing rule.
[[nodiscard]] int print_fixed_group(const Plate_Calc &c, const Group_Result &fixed)
{
    const char *P = doc_message_prefix;
    FILE *doc = c.doc;
    // The lines depend on the document and on a length being present, the closing rule at the end
    // on neither; it is also applied in a calculation without output.
    if (doc && fixed.L > 0.001) {
        if (c.detail < 1) {
            Doc_Printf(doc,
                       "%sTragfähigkeit und effektive Länge eines Stirnblechs mit Biegung "
                       "(Schraubengruppe)\n",
                       P);
            Comp_Indent(0.3);
            Doc_Printf(doc, "%sF╬\\t,ep,Rd╬r = %.2lf kN,  ▓l╬\\eff╬r = %.1lf mm\n", P, Unit_N_To_kN(fixed.F),
                       fixed.L);
        } else {
            Comp_Indent(0.3);
            Doc_Printf(doc, "%seffektive Länge:  ▓l╬\\eff╬r = %.1lf mm,  %d Reihen\n", P, fixed.L,
                       fixed.rows);
        }
        Comp_Indent(-0.3);
    }
    return Comp_Apply_Closing_Rule(fixed.F, doc);
}

// The governing group (the least resistance per row) as the plate's result.
void print_governing_group(const Plate_Calc &c, const Group_Search &s)
{
    const char *P = doc_message_prefix;
    Comp5_Rec *rec = c.rec;
    FILE *doc = c.doc;
    // Set before the test for a document, so the record holds the governing group in a silent run
    // as well. This replaces the values of the last group tried, which plate_group has left there.
    rec->F_gov = s.gov < 0 ? 0.0 : s.gov_result.F;
    rec->l_eff_gov = s.gov < 0 ? 0.0 : s.gov_result.L;
    rec->gov_rows = s.gov < 0 ? 0 : s.gov_result.rows;
    if (!doc) return;
    if (c.detailed) Doc_Add_Space(0.3);
    Doc_Printf(doc, "%s%sTragfähigkeit%s eines Stirnblechs mit Biegung (maßgebende Schraubengruppe)\n", P,
               c.detail == 1 ? "╬H" : "", rec->l_eff_gov > 0.001 ? " und effektive Länge" : "");
    Comp_Indent(0.3);
    Doc_Printf(doc, "%sF╬\\t,ep,Rd╬r = %.2lf kN", P, Unit_N_To_kN(rec->F_gov));
    if (rec->l_eff_gov > 0.001) Doc_Printf(doc, ",  ▓l╬\\eff╬r = %.1lf mm", rec->l_eff_gov);
    Doc_Printf(doc, ",  %d Reihen\n", rec->gov_rows);
    Comp_Indent(-0.3);
}

// The resistance of every group found, none governing on its own.
void print_each_group(const Plate_Calc &c, int count)
{
    const char *P = doc_message_prefix;
    Comp5_Rec *rec = c.rec;
    FILE *doc = c.doc;
    // Clears the values of the last group tried: in this mode no single group stands for the
    // plate, and the results are to be taken from the group arrays.
    rec->F_gov = rec->l_eff_gov = 0.0;
    rec->gov_rows = 0;
    bool any = false, lengths = false;
    for (int g = 0; g < count; g++) {
        any = any || rec->group_first[g] >= 0;
        lengths = lengths || rec->l_eff_group[g] > 0.001;
    }
    if (!doc || !any) return;
    if (c.detailed) Doc_Add_Space(0.3);
    Doc_Printf(doc, "%s%sTragfähigkeiten%s eines Stirnblechs mit Biegung (je Schraubengruppe):\n", P,
               c.detail == 1 ? "╬H" : "", lengths ? " und effektive Längen" : "");
    Comp_Indent(0.3);
    for (int g = 0; g < count; g++) {
        // Slots of closed groups have no resistance and are passed over; their indices of -1 would
        // otherwise be printed as row 0.
        if (!(rec->F_group[g] >= 0.001)) continue;
        Doc_Printf(doc, "%sF╬\\ep,Rd,%d-%d╬r = %.2lf kN", P, rec->group_first[g] + 1, rec->group_last[g] + 1,
                   Unit_N_To_kN(rec->F_group[g]));
        if (rec->l_eff_group[g] > 0.001) Doc_Printf(doc, ",  ▓l╬\\eff╬r = %.1lf mm", rec->l_eff_group[g]);
        if (c.detail == 1) Doc_Printf(doc, ",  %d Reihen", rec->group_last[g] - rec->group_first[g] + 1);
        Doc_Printf(doc, "\n");
    }
    Comp_Indent(-0.3);
}

// Groups of rows between the flanges and their result; false when a group
// cannot be calculated, with the reported error in *error.
bool group_rows(Plate_Calc &c, int *result, int *error)
{
    Comp5_Rec *rec = c.rec;
    Group_Search s;
    if (!search_groups(c, s, error)) return false;
    // The order of the tests matters: the fixed group comes first, mode 0 then picks one group,
    // and any other mode lists them. Mode 1 additionally prints the rows, as their resistances
    // have been changed by the search.
    if (!s.automatic && s.fixed_done)
        *result = print_fixed_group(c, s.fixed);
    else if (s.automatic && rec->group_mode == 0)
        print_governing_group(c, s);
    else if (s.automatic)
        print_each_group(c, s.count);
    if (s.automatic && rec->group_mode == 1)
        Comp_Print_Group_Row_Resistances(c.doc, c.detail == 1, "eines Stirnblechs", "ep", rec->F_row, c.n);
    return true;
}

} // namespace

// Gives the number of rows that count without calculating or changing the record. It repeats the
// counting of begin_plate and prepare_between, so a change there has to be made here too, or
// callers would expect another number of rows than Comp5_Calc uses. A null record has none.
int Comp5_Effective_Rows(const Comp5_Rec *rec)
{
    if (!rec) return 0;
    const int rows = clamp_count(rec->row_count);
    double x[N];
    Comp_Accumulate_Positions(rows, x, rec->e1, rec->p);
    int n = 0;
    while (n < rows && x[n] <= rec->h_pu + rec->h_b) n++;
    const Stiffeners s = stiffeners_of(rec, false);
    if (Rows_End_At_Last_Stiffener(rec, s))
        Comp_Find_Row_Index(&n, rec->p, rec->e1, s.count, s.spacing, s.first, s.t, s.a, d_p_of(rec));
    return n;
}

// Clears earlier results first, so after a failure the record holds no more than what this run
// reached. Returns 0 when the calculation went through and the closing rules were met. doc may be
// null; the results are stored either way. The input is not validated here.
int Comp5_Calc(Comp5_Rec *rec, FILE *doc, int detail)
{
    if (!rec) return 1;
    Comp5_Clear_Result(rec);
    Plate_Calc c{};
    begin_plate(c, rec, doc, detail);
    const bool four = rec->bolts_per_row == 4;
    const bool extension = rec->e1 < rec->h_pu;
    // Rows of four bolts form groups with model 2 alone; the other models stop after the single
    // rows.
    const bool groups_allowed = !(four && rec->four_bolt_model != 2);
    // Must come before the extension row, which already reads the working width and edge distance.
    // Without a width for the beam flange there is nothing to compare.
    if (!four && rec->b_fb > 0.1) reduce_plate_width(c);

    int result = 0;
    // only_row <= 0 covers both -1 for all rows and 0 for this one. With another row chosen the
    // extension is left out.
    if (extension && rec->row_bolts[0] > 0 && rec->only_row <= 0)
        if (extension_row(c, &result)) return finish_plate(rec, 1);

    // With an extension a second row is needed, and the first must not be the only one chosen.
    // Without one, any row that counts will do.
    const bool between = extension ? c.n >= 2 && rec->only_row != 0 : c.n >= 1;
    if (!between) return finish_plate(rec, result);
    prepare_between(c);
    int error = 0;
    if (!single_rows(c, &result, &error)) return finish_plate(rec, error);
    rec->F_gov = 0.0;
    // n_g > s + 1 means at least two rows that may be grouped, which search_groups relies on when
    // it reads p[s].
    if (groups_allowed && c.n_g > c.s + 1 && !group_rows(c, &result, &error)) return finish_plate(rec, error);
    return finish_plate(rec, result);
}

// ---------------------------------------------------------------------------
// Report sketch

namespace {

// Width across corners of the bolt head (the bolt's space in the sketch).
double bolt_e(const Comp5_Rec *rec) { return rec->bolt.head_e > 0.1 ? rec->bolt.head_e : 1.8 * rec->bolt.d; }

// Positions both views share: the first row Y_0 and the centre Y_t of the
// first (tension) flange.
struct Plate_Layout {
    // Thickness as drawn; a substitute when the record gives none.
    double t_fc; // column flange drawn (t_fc*)
    double H;    // height of the views
    double Y_0, Y_t;
};

// Both views take their vertical positions from here and therefore line up side by side. y grows
// from the tension edge towards the lower flange, and Comp5_Get_Sketch_Extents uses the same
// height.
Plate_Layout plate_layout(const Comp5_Rec *rec, double y0)
{
    Plate_Layout L{};
    const double e = bolt_e(rec);
    // Without a thickness the flange is drawn with a twentieth of its width: 300 gives 15. No
    // dimension line is drawn for this substitute.
    L.t_fc = rec->t_fc > 0.1 ? rec->t_fc : 0.05 * rec->b_fc;
    // The space of one bolt is left at either end of the longer of beam and plate. With e = 33,
    // h_b + h_pu = 350 and a plate of 400 the height is 66 + 400 = 466.
    L.H = 2.0 * e + std::max(rec->h_b + rec->h_pu, rec->end_plate.l);
    // Puts the edge of the plate at y0 + e, whatever e1 is.
    L.Y_0 = y0 + rec->e1 + e;
    L.Y_t = L.Y_0 + rec->t_fb / 2.0 - rec->e1 + rec->h_pu;
    return L;
}

// Welds of the first flange to the plate face x_p, as the projection h_pu
// of the plate beyond the flange leaves room for them.
void first_flange_welds(const Comp5_Rec *rec, double scale, double x_p, double Y_l)
{
    // Three cases: with more than 2a of projection there is room for a fillet on the outer side,
    // for a = 7 from above 14 mm on; with a plate that ends behind the outer face of the flange
    // the weld sits at the plate edge; in between it is drawn at the outer face with a single
    // symbol. The weld on the inner side is common to all.
    const double a = rec->a_f, leg = a * std::sqrt(2.0), h = a / std::sqrt(2.0), h_pu = rec->h_pu;
    const int colour = sketch_style_tab[3].colour;
    if (2.0 * a < h_pu) {
        Sketch_Draw_Weld_Triangle(x_p, Y_l, leg, 0, colour, 1, 0);
        Sketch_Draw_Double_Fillet_Weld_Symbol(x_p + h, Y_l - h, a, 0, scale, -1, 1, 0);
    } else if (h_pu <= -0.1) {
        Sketch_Draw_Weld_Triangle(x_p, Y_l - h_pu, leg, 1, colour, 1, 0);
        Sketch_Draw_Double_Fillet_Weld_Symbol(x_p - h, Y_l - h_pu - h, a, 0, scale, -1, 1, 0);
    } else {
        Sketch_Draw_Weld_Triangle(x_p, Y_l, leg, 3, colour, 1, 0);
        Sketch_Draw_Fillet_Weld_Symbol(x_p + h, Y_l, a, 0, scale, -1, 1, 0);
    }
    Sketch_Draw_Weld_Triangle(x_p, Y_l + rec->t_fb, leg, 3, colour, 1, 0);
}

// Welds of the second flange, cut off where the plate ends at Y_e.
void second_flange_welds(const Comp5_Rec *rec, double scale, double x_p, double Y_2t, double Y_e)
{
    const double a = rec->a_f2, leg = a * std::sqrt(2.0), h = a / std::sqrt(2.0);
    const double Y_2l = Y_2t - rec->t_fb2;
    const int colour = sketch_style_tab[3].colour;
    Sketch_Draw_Weld_Triangle(x_p, Y_2l, leg, 0, colour, 1, 0);
    // The same three cases at the other end: room beyond the flange, a plate ending about flush
    // with it or slightly later, and a plate that stops short of the outer face, where the weld
    // moves to the plate's end Y_e.
    if (Y_2t < Y_e - 2.0 * a) {
        Sketch_Draw_Weld_Triangle(x_p, Y_2t, leg, 3, colour, 1, 0);
        Sketch_Draw_Double_Fillet_Weld_Symbol(x_p + h, Y_2l + h, a, 3, scale, -1, 1, 0);
    } else if (Y_2t - Y_e < 0.1) {
        Sketch_Draw_Weld_Triangle(x_p, Y_2t, leg, 0, colour, 1, 0);
        Sketch_Draw_Fillet_Weld_Symbol(x_p + h, Y_2l, a, 3, scale, -1, 1, 0);
    } else {
        Sketch_Draw_Weld_Triangle(x_p, Y_e, leg, 2, colour, 1, 0);
        Sketch_Draw_Double_Fillet_Weld_Symbol(x_p + h, Y_2l + h, a, 3, scale, -1, 1, 0);
    }
}

// View 1: the column flange, the end plate with the beam welded to it, the
// bolt rows in side view and the arrows.
void draw_side(const Comp5_Rec *rec, double scale, double x0, double y0, double w1, double D_x, double D_y)
{
    Comp_Sketch_Line_Capture capture;
    const Plate_Layout L = plate_layout(rec, y0);
    const Bolt_Rec &b = rec->bolt;
    const double t_p = rec->end_plate.t, l_p = rec->end_plate.l, b_fc = rec->b_fc;
    const double t_fb = rec->t_fb, t_f2 = rec->t_fb2, h_b = rec->h_b, e_1 = rec->e1;
    const bool free_end = rec->plate_ends_free != 0;
    const double Y_0 = L.Y_0, Y_t = L.Y_t, H = L.H, t_fc = L.t_fc;
    // x0 is the middle of the view, X_f the face between column flange and plate. To its left lie
    // t_fc + 0.9 b_fc, to its right the plate and 0.8 b_fc of beam, which is where the 1.7 in
    // Comp5_Get_Sketch_Extents comes from.
    const double x_l = x0 - w1 / 2.0, X_f = x_l + t_fc + 0.9 * b_fc;
    Comp_Sketch_Style_Rect(X_f, y0, X_f - t_fc, y0 + H, 7);
    Comp_Sketch_Edge(X_f, y0, X_f, y0 + H);
    Comp_Sketch_Style_Rect(X_f - t_fc, y0, x_l, y0 + H, 1);
    Comp_Sketch_Edge(X_f - t_fc, y0, X_f - t_fc, y0 + H);
    // The beam.
    const double x_1 = X_f + t_p, x_2 = x_1 + 0.8 * b_fc;
    const double y_lo = Y_t - t_fb / 2.0, y_top = y_lo + h_b;
    // Lower end of the web: the inner face of the second flange, or the full beam depth where the
    // plate ends free and no second flange is drawn.
    const double Y_w = Y_t + t_fb / 2.0 + h_b - t_fb - (free_end ? 0.0 : t_f2);
    Comp_Sketch_Style_Rect(x_1, y_lo, x_2, Y_t + t_fb / 2.0, 7);
    Comp_Sketch_Edge(x_1, y_lo, x_2, y_lo);
    Comp_Sketch_Style_Rect(x_1, Y_t + t_fb / 2.0, x_2, Y_w, 1);
    Comp_Sketch_Edge(x_1, Y_t + t_fb / 2.0, x_2, Y_t + t_fb / 2.0);
    if (!free_end) {
        Comp_Sketch_Style_Rect(x_1, Y_w, x_2, Y_w + t_f2, 7);
        Comp_Sketch_Edge(x_1, Y_w, x_2, Y_w);
    }
    Comp_Sketch_Edge(x_1, y_top, x_2, y_top);
    Comp_Sketch_Edge(x_1, y_lo, x_1, y_top);
    const double t_st = rec->t_st, p_st = rec->p_st;
    if (rec->has_stiffener) {
        const double lo = Y_t + p_st - t_st / 2.0;
        Comp_Sketch_Style_Rect(x_1, lo, x_2, lo + t_st, 7);
        Comp_Sketch_Edge(x_1, lo, x_2, lo);
        Comp_Sketch_Edge(x_1, lo + t_st, x_2, lo + t_st);
    }
    Sketch_Draw_Rectangle(X_f, Y_0 - e_1, X_f + t_p, Y_0 - e_1 + l_p, sketch_style_tab[5].colour,
                          sketch_style_tab[5].filling, 1, 0);
    const double y_d = y0 + H + D_y;
    Comp_Sketch_Dimension(X_f + t_p, y_d, X_f, y_d, -2);
    if (rec->t_fc > 0.1) Comp_Sketch_Dimension(X_f, y_d, X_f - t_fc, y_d, 2);
    // Bolt rows.
    const int n = clamp_count(rec->row_count);
    double y_i = Y_0;
    for (int i = 0; i < n; i++) {
        // The position moves on before a row without bolts is passed over, so the rows after it
        // stay in place.
        if (i > 0) y_i += rec->p[i - 1];
        if (rec->row_bolts[i] < 1) continue;
        Comp_Sketch_Bolt_Side(&b, X_f + t_p, y_i, X_f - t_fc, y_i);
        Comp_Sketch_Bolt_Label(&b, X_f - t_fc - b.washer_t - 2.0 * b.nut_m, y_i, 1);
    }
    const double X_d = x0 + w1 / 2.0 + D_x;
    if (e_1 > 0.1) Comp_Sketch_Dimension(X_d, Y_0 - e_1, X_d, Y_0, -2);
    double y = Y_0, y_r = Y_0;
    for (int i = 0; i + 1 < n; i++) {
        Comp_Sketch_Dimension(X_d, y, X_d, y + rec->p[i], 0);
        // After the loop y_r is the position of the row before the last, the reference for the web
        // weld. With two rows the condition is never met and it remains the first row.
        if (i + 2 < n) y_r = y + rec->p[i];
        y += rec->p[i];
    }
    // The stiffener's distance one lane further out: in the report sketch
    // that lane is the left edge of view 2, so the line stands in by its end
    // dot (0.0375 cm) and a gap of 0.05 cm to stay clear of that edge.
    if (rec->has_stiffener) {
        const double X_s = X_d + D_x - (0.0375 + 0.05) * scale;
        Comp_Sketch_Dimension(X_s, Y_t, X_s, Y_t + p_st, 0);
    }
    // Welds at the plate face.
    const double x_p = X_f + t_p;
    first_flange_welds(rec, scale, x_p, Y_t - t_fb / 2.0);
    if (!free_end) second_flange_welds(rec, scale, x_p, Y_t + h_b - t_fb / 2.0, Y_0 - e_1 + l_p);
    if (rec->has_stiffener) {
        const double a = rec->a_st, leg = a * std::sqrt(2.0), lo = Y_t + p_st - t_st / 2.0;
        Sketch_Draw_Weld_Triangle(x_p, lo, leg, 0, sketch_style_tab[3].colour, 1, 0);
        Sketch_Draw_Weld_Triangle(x_p, lo + t_st, leg, 3, sketch_style_tab[3].colour, 1, 0);
        Sketch_Draw_Double_Fillet_Weld_Symbol(x_p + a / std::sqrt(2.0), lo - a / std::sqrt(2.0), a, 0, scale,
                                              -1, 1, 0);
    }
    // The web weld: at mid-height with one row, else one washer above the
    // row before the last (between the stiffener and the second flange when
    // that row lies below the stiffener's upper face).
    double y_w = y_r + b.washer_d;
    if (n <= 1) {
        y_w = Y_t + h_b / 2.0 - t_fb / 2.0 - (rec->has_stiffener ? p_st / 2.0 : 0.0);
    } else if (rec->has_stiffener && y_r < Y_t + p_st + t_st / 2.0) {
        y_w = 0.5 * (Y_t + p_st + t_st / 2.0 + Y_t + h_b - t_f2);
    }
    Sketch_Draw_Double_Fillet_Weld_Symbol(x_p, y_w, rec->a_w, 3, scale, -1, 1, 0);
    // The plate forces either side.
    const double A = std::max(0.4 * b_fc, 0.6 * scale);
    const double Y = n > 1 ? Y_0 + rec->p[0] / 2.0 : Y_0;
    const double x_a = X_f - 0.1 * b_fc - A, x_b = X_f + t_p + 0.1 * b_fc + A;
    // The line capture ends before the arrows, which then receive what was gathered. New parts of
    // the drawing that the arrows should take into account belong above this line.
    capture.Stop();
    Comp_Sketch_Arrow_Pair(x_a, x_b, Y, A, scale, "Fep", &capture);
}

// View 2: the end plate in front of the column flange with the bolts in
// plan and the beam section.
void draw_front(const Comp5_Rec *rec, FILE *doc, double scale, double x0, double y0, double D_x, double D_y)
{
    const Plate_Layout L = plate_layout(rec, y0);
    const Bolt_Rec &b = rec->bolt;
    const double b_p = rec->end_plate.b, l_p = rec->end_plate.l, b_fc = rec->b_fc, e_1 = rec->e1;
    // Here x0 is the right edge of the view and not its middle, unlike in draw_side. Plate and
    // column flange are centred on x_c, half the larger width to the left of it.
    const double B = std::max(b_fc, b_p), x_c = x0 - B / 2.0, H = L.H, Y_0 = L.Y_0, Y_t = L.Y_t;
    // The order of drawing is the order of overlap: column flange, then plate, then bolts and beam
    // section.
    Sketch_Draw_Rectangle(x_c - b_fc / 2.0, y0, x_c + b_fc / 2.0, y0 + H, 5, 43, -1, 0);
    Comp_Sketch_Edge(x_c - b_fc / 2.0, y0, x_c - b_fc / 2.0, y0 + H);
    Comp_Sketch_Edge(x_c + b_fc / 2.0, y0, x_c + b_fc / 2.0, y0 + H);
    Sketch_Draw_Rectangle(x_c - b_p / 2.0, Y_0 - e_1, x_c + b_p / 2.0, Y_0 - e_1 + l_p,
                          sketch_style_tab[5].colour, sketch_style_tab[5].filling, 1, 0);
    Comp_Sketch_Dimension(x0 + 2.0 * D_x, Y_0 - e_1, x0 + 2.0 * D_x, Y_0 - e_1 + l_p, -2);
    Comp_Sketch_Dimension(x_c + b_p / 2.0, y0 - D_y, x_c - b_p / 2.0, y0 - D_y, -2);
    const double e_2 = rec->e2, w = rec->w2;
    const double x_L = x_c - b_p / 2.0 + e_2, x_R = x_c + b_p / 2.0 - e_2;
    Comp_Sketch_Plan_Rows(&b, rec->bolts_per_row, rec->row_bolts, rec->row_pair, rec->p,
                          clamp_count(rec->row_count), Y_0, x_L, x_R, w, 0.0);
    const double y_d = y0 + H + D_y;
    Comp_Sketch_Dimension(x_L, y_d, x_L - e_2, y_d, 2);
    Comp_Sketch_Dimension(x_R + e_2, y_d, x_R, y_d, -2);
    const double b_fb = rec->b_fb;
    if (rec->bolts_per_row == 4) {
        Comp_Sketch_Dimension(x_L + w, y_d, x_L, y_d, 0);
        Comp_Sketch_Dimension(x_R, y_d, x_R - w, y_d, 0);
        Comp_Sketch_Dimension(x_R - w, y_d, x_L + w, y_d, 2);
        // The width of the beam flange gets its own dimension just where it differs from both
        // plate and column flange, whose widths are already shown.
        if (std::fabs(b_fb - b_p) > 0.1 && std::fabs(b_fb - b_fc) > 0.1)
            Comp_Sketch_Dimension(x_c + b_fb / 2.0, y0 + H, x_c - b_fb / 2.0, y0 + H, -2);
    }
    if (std::fabs(b_fc - b_p) > 0.1) Comp_Sketch_Dimension(x_c + b_fc / 2.0, y0, x_c - b_fc / 2.0, y0, -2);
    // The beam section: a T without the second flange at a free plate end.
    const double b_f = b_fb > 0.1 ? b_fb : b_p;
    // A section made up for the drawing from the record's dimensions, so that the sketch also
    // works without a profile. Its fillet radius is a tenth of the flange width and is not taken
    // from the beam.
    Xsect_Rec beam{};
    Xsect_Init(&beam);
    beam.source = 0;
    beam.type = rec->plate_ends_free ? 11 : 4;
    beam.rolled = 1;
    beam.h = rec->h_b;
    beam.t_w = rec->t_wb;
    beam.b_fo = beam.b_fu = b_f;
    beam.t_fo = rec->t_fb;
    beam.t_fu = rec->t_fb2;
    beam.r = 0.1 * b_f;
    Xsect_Complete_Values(&beam);
    const double y_b = Y_t - rec->t_fb / 2.0;
    Comp_Sketch_Section(&beam, doc, scale, x_c, y_b, sketch_style_tab[7].colour, 0);
    Comp_Sketch_Dimension(x0 + D_x, y_b, x0 + D_x, y_b + rec->h_b, -2);
    if (rec->h_pu > 0.1) Comp_Sketch_Dimension(x0 + D_x, y_b - rec->h_pu, x0 + D_x, y_b, -2);
    Comp_Sketch_Dimension(x0 - D_x, y_b, x0 - D_x, y_b + rec->t_fb, -2);
    const double y_wb = Y_t + rec->h_b / 2.0 - rec->t_fb / 2.0;
    Comp_Sketch_Dimension(x_c + rec->t_wb / 2.0, y_wb, x_c - rec->t_wb / 2.0, y_wb, -2);
}

} // namespace

// Any of the three outputs may be null. The sizes cover the views without their dimension lines.
// w1 uses the larger of the two widths where draw_side uses b_fc, so it can exceed the width drawn
// but not fall below it. With a null record the outputs are left unset.
void Comp5_Get_Sketch_Extents(const Comp5_Rec *rec, double *w1, double *w2, double *h)
{
    if (!rec) return;
    const double B = std::max(rec->b_fc, rec->end_plate.b);
    const double t_fc = rec->t_fc > 0.1 ? rec->t_fc : B / 20.0;
    if (w1) *w1 = 1.7 * B + t_fc + rec->end_plate.t;
    if (w2) *w2 = B;
    if (h) *h = plate_layout(rec, 0.0).H;
}

// dim_dx and dim_dy are the gaps of the dimension lines on paper and are multiplied by the scale
// to give drawing units. x0 is the middle of view 1 but the right edge of view 2. A null record or
// another view number draws nothing.
void Comp5_Draw_Sketch(const Comp5_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                       double dim_dy, int view)
{
    if (!rec || (view != 1 && view != 2)) return;
    Comp_Sketch_Setup();
    double w1 = 0.0;
    Comp5_Get_Sketch_Extents(rec, &w1, nullptr, nullptr);
    const double D_x = dim_dx * scale, D_y = dim_dy * scale;
    if (view == 1)
        draw_side(rec, scale, x0, y0, w1, D_x, D_y);
    else
        draw_front(rec, doc, scale, x0, y0, D_x, D_y);
}
