// Hinged connection record and its elementary operations.
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "output/basepath.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "ui/textfile.h"

// Sets up, clears, copies, compares and frees the record of a hinged connection, and answers small
// questions about its geometry and loads. Hinge_Reset gives a record its defaults together with a
// load table and a result table; Hinge_Copy runs it on the target first and then transfers the
// input, one side at a time through Hinge_Side_Copy. Hinge_Free ends a record's life. The
// accessors further down read one side and pick the dimension that fits the connection type.
// hinge_work_rec is shared state with static storage, so it starts zeroed, which is one of the two
// conditions under which a record may be reset.
Hinge_Rec hinge_work_rec;

namespace {

constexpr double LOAD_NONE = 0.001; // N
constexpr double LENGTH_TOL = 0.01; // mm

// The comparison is strict, so lengths exactly 0.01 mm apart already differ. A NaN on either side
// also yields false and makes the geometries unequal.
bool Near(double a, double b) { return std::fabs(a - b) < LENGTH_TOL; }

// Clears one side as the geometry init does: the eccentricities stay.
void Clear_Side(Hinge_Side_Rec *s)
{
    // Also untouched here are u_max, req_plate_t and the per-bolt working values of the load case.
    // Hinge_Geom_Init zeroes the first two itself after this call.
    s->present = 0;
    s->side_word = 0;
    Xsect_Init(&s->nt_section);
    Xsect_Init(&s->angle_section);
    Plate_Init(&s->end_plate);
    Plate_Init(&s->fin_plate);
    s->angle_length = 0.0;
    s->notch_top_e = s->notch_bottom_e = 0.0;
    s->notch_top_a = s->notch_bottom_a = 0.0;
    s->gap_s = s->overhang_top = s->support_top = 0.0;
    s->notch_top = s->notch_bottom = 0;
    s->notch_with_hole = 0;
    s->notch_radius = 0.0;
    s->centre_element = 0;
    s->web_reinforcement = 0;
    Bolt_Init(&s->ht_bolt);
    s->ht_bolt_print_flag = 0;
    s->ht_rows = s->ht_cols = 0;
    s->ht_edge_z = s->ht_edge_x = s->ht_pitch_x = 0.0;
    Bolt_Init(&s->nt_bolt);
    s->nt_bolt_print_flag = 0;
    s->nt_rows = s->nt_cols = 0;
    s->nt_edge_z = s->nt_edge_x = 0.0;
    // All 20 entries are cleared whatever the row and column counts were, so a later increase of a
    // count meets zeros and not old spacings.
    for (int i = 0; i < HINGE_SPACINGS; i++) s->ht_pitch_z[i] = s->nt_pitch_z[i] = s->nt_pitch_x[i] = 0.0;
    s->weld_a = s->weld_a_s = 0.0;
    s->support_bottom = s->overhang_bottom = 0.0;
    s->nt_web_flag_a = s->nt_web_flag_b = 0;
    s->min_v_rd = s->min_n_rd = 0.0;
    s->cap_v_rd = s->cap_n_rd = 0.0;
    Hinge_Clear_Governing_Names(s);
    s->ht_bearing_v_rd = 0.0;
    for (double &v : s->result_spare) v = 0.0;
    s->ht_bearing_index = 0;
}

// The used spacings of a direction with n bolts: n - 1, kept inside the array.
int Used_Spacings(int n) { return std::clamp(n - 1, 0, static_cast<int>(HINGE_SPACINGS)); }

// Zeroes the entries from n - 1 on: with n = 3 bolts p[0] and p[1] stay and p[2] to p[19] become
// 0. With n = 0 or 1 the clamp gives 0 and the whole array is cleared; with n = 21 or more nothing
// is.
void Clear_Unused_Spacings(double *p, int n)
{
    for (int i = Used_Spacings(n); i < HINGE_SPACINGS; i++) p[i] = 0.0;
}

// Compares the used spacings alone, so leftovers behind them make no difference: with n = 4 only
// the first three entries count. There is one n for both arrays, so the caller must have found the
// bolt counts equal beforehand. With n below 2 the answer is true.
bool Spacings_Equal(const double *a, const double *b, int n)
{
    for (int i = 0; i < Used_Spacings(n); i++)
        if (!Near(a[i], b[i])) return false;
    return true;
}

// Compares input and derived dimensions, but neither the eccentricities nor the side results. The
// presence flag is only compared and does not end the comparison, so two absent sides with
// different leftover data are unequal.
bool Sides_Equal(const Hinge_Side_Rec &a, const Hinge_Side_Rec &b)
{
    if (a.present != b.present || a.side_word != b.side_word) return false;
    if (!Xsect_Equal(&a.nt_section, &b.nt_section) || !Xsect_Equal(&a.angle_section, &b.angle_section))
        return false;
    if (!Plate_Compare(&a.end_plate, &b.end_plate) || !Plate_Compare(&a.fin_plate, &b.fin_plate))
        return false;
    // ra and rb are matched by index, so both lists must name the same fields in the same order; a
    // field added to one has to be added at the same place in the other.
    const double ra[] = {a.angle_length,   a.notch_top_e, a.notch_bottom_e, a.notch_top_a,
                         a.notch_bottom_a, a.gap_s,       a.overhang_top,   a.support_top};
    const double rb[] = {b.angle_length,   b.notch_top_e, b.notch_bottom_e, b.notch_top_a,
                         b.notch_bottom_a, b.gap_s,       b.overhang_top,   b.support_top};
    for (size_t i = 0; i < std::size(ra); i++)
        if (!Near(ra[i], rb[i])) return false;
    if (a.notch_top != b.notch_top || a.notch_bottom != b.notch_bottom ||
        a.notch_with_hole != b.notch_with_hole)
        return false;
    if (!Near(a.notch_radius, b.notch_radius)) return false;
    if (a.centre_element != b.centre_element || a.web_reinforcement != b.web_reinforcement) return false;
    if (!Bolt_Compare(&a.nt_bolt, &b.nt_bolt) || a.nt_bolt_print_flag != b.nt_bolt_print_flag) return false;
    if (a.nt_rows != b.nt_rows || a.nt_cols != b.nt_cols) return false;
    if (!Near(a.nt_edge_z, b.nt_edge_z) || !Near(a.nt_edge_x, b.nt_edge_x)) return false;
    // The row and column counts were found equal above, which is why those of a can stand for both
    // sides here.
    if (!Spacings_Equal(a.nt_pitch_z, b.nt_pitch_z, a.nt_rows)) return false;
    if (!Spacings_Equal(a.nt_pitch_x, b.nt_pitch_x, a.nt_cols)) return false;
    if (!Near(a.weld_a, b.weld_a) || !Near(a.weld_a_s, b.weld_a_s)) return false;
    if (!Bolt_Compare(&a.ht_bolt, &b.ht_bolt) || a.ht_bolt_print_flag != b.ht_bolt_print_flag) return false;
    if (a.ht_rows != b.ht_rows || a.ht_cols != b.ht_cols) return false;
    if (!Near(a.ht_edge_z, b.ht_edge_z) || !Near(a.ht_edge_x, b.ht_edge_x)) return false;
    if (!Spacings_Equal(a.ht_pitch_z, b.ht_pitch_z, a.ht_rows) || !Near(a.ht_pitch_x, b.ht_pitch_x))
        return false;
    if (!Near(a.support_bottom, b.support_bottom) || !Near(a.overhang_bottom, b.overhang_bottom))
        return false;
    // These flags are derived by the input check, so a side that has been through it can differ
    // from one with the same input that has not.
    return a.nt_web_flag_a == b.nt_web_flag_a && a.nt_web_flag_b == b.nt_web_flag_b;
}

} // namespace

// A name counts as empty by its first character and an index as none by 0. Name and index are
// cleared together so that no heading stays behind without its number.
void Hinge_Clear_Governing_Names(Hinge_Side_Rec *s)
{
    s->cap_v_name[0] = s->cap_n_name[0] = '\0';
    s->cap_v_index = s->cap_n_index = 0;
}

// Goes further than Clear_Side by also zeroing u_max and req_plate_t. A caller that wants to keep
// those two must put them back afterwards, as Hinge_Side_Copy does.
void Hinge_Clear_Side_Results(Hinge_Side_Rec *s)
{
    if (!s) return;
    s->min_v_rd = s->min_n_rd = 0.0;
    s->cap_v_rd = s->cap_n_rd = 0.0;
    Hinge_Clear_Governing_Names(s);
    s->ht_bearing_v_rd = 0.0;
    for (double &v : s->result_spare) v = 0.0;
    s->ht_bearing_index = 0;
    s->u_max = 0.0;
    s->req_plate_t = 0.0;
}

// Writes defaults over the whole geometry except what Clear_Side leaves alone on each side. Both
// sides end up absent, so a caller has to set present for every beam it wants.
void Hinge_Geom_Init(Hinge_Geom_Rec *g)
{
    if (!g) return;
    g->gamma_m_din = 0.0;
    Matl_Gamma_Init(&g->gamma);
    g->uniform_grade = 1;
    Matl_Init(&g->material);
    Xsect_Init(&g->ht_section);
    g->conn_type = HINGE_TYPE_ANGLES_WELDED;
    g->weld_method = 1;
    g->method = 0;
    g->support = HINGE_SUPPORT_WEB;
    g->plate_check_at_bolts = 1;
    for (Hinge_Side_Rec &s : g->side) {
        Clear_Side(&s);
        s.u_max = 0.0;
        s.req_plate_t = 0.0;
    }
    g->uniform_bolt = 1;
    Bolt_Init(&g->bolt);
    g->bolt_thread = 0;
    g->check_spacings = 0;
    g->full_strength_welds = 0;
    g->eccs_checks_info_only = 0;
    g->no_contact_pressure = 0;
    g->contact_height = 0.0;
    g->bearing_param = 0.0;
    g->nt_bearing_option = 0;
    g->support_height = 0.0;
    g->support_half_thickness = 0.0;
    g->embedded_a = 0;
    g->embedded_b = 0;
    // The geometry has just been replaced by defaults, so an earlier host verdict no longer
    // applies to it.
    g->host_judgement = HINGE_JUDGED_NONE;
    g->no_ecc_y = 0;
}

// The old table is released before the new one is requested, so pointers into rec->results do not
// survive the call. A count of 0 or less still gives one entry, so the first entry exists even
// without load cases.
void Hinge_Alloc_Results(Hinge_Rec *rec, int count)
{
    Util_Free(__FILE__, __LINE__, "Hinge_Result_Tab", rec->results);
    rec->results = static_cast<Hinge_Result_Tab *>(Util_Calloc(__FILE__, __LINE__, "Hinge_Result_Tab",
                                                               static_cast<size_t>(std::max(count, 1)),
                                                               sizeof(Hinge_Result_Tab)));
    if (!rec->results) Dlg_Out_Of_Memory();
}

void Hinge_Reset(Hinge_Rec *rec)
{
    if (!rec) return;
    rec->standard = 0;
    rec->pass = 1;
    rec->resistance_check = 1;
    rec->notch_check = 1;
    rec->notch_plastic = 0;
    rec->notch_region_only = 1;
    rec->weld_check = 1;
    Hinge_Geom_Init(&rec->geom);
    Hinge_Load_Alloc(&rec->loads, 1, 0);
    Axial_Set_Output_Option_Defaults(&rec->output_options);
    // Must follow Hinge_Load_Alloc, because the result table takes its size from the load count
    // set there.
    Hinge_Alloc_Results(rec, rec->loads.count);
    for (Hinge_Side_Rec &s : rec->geom.side) Hinge_Clear_Side_Results(&s);
    rec->max_utilisation = 0.0;
    rec->max_utilisation_ct = 0.0;
    // Case numbers are 1-based, so -1 cannot be mistaken for a governing case.
    rec->governing_case = -1;
    rec->error_flag = 0;
    rec->record_flag = 0;
    rec->loaded_case_count = 0;
    rec->shear_y = 0;
    rec->checks_active = 0;
    rec->host_check.clear();
}

// Pointers and load count are reset along with the memory, so Hinge_Load_Case_Nonzero then reports
// no force for any index, and the record again meets the condition for Hinge_Reset. The geometry
// keeps its values.
void Hinge_Free(Hinge_Rec *rec)
{
    if (!rec) return;
    Util_Free(__FILE__, __LINE__, "Hinge_Load_Rec", rec->loads.entries_0);
    Util_Free(__FILE__, __LINE__, "Hinge_Load_Rec", rec->loads.entries_1);
    rec->loads.entries_0 = rec->loads.entries_1 = nullptr;
    rec->loads.count = 0;
    Util_Free(__FILE__, __LINE__, "Hinge_Result_Tab", rec->results);
    rec->results = nullptr;
    Axial_Free_Output_Options(&rec->output_options);
    rec->host_check.clear();
}

void Hinge_Side_Copy(const Hinge_Side_Rec *src, Hinge_Side_Rec *dst)
{
    if (!src || !dst || src == dst) return;
    // The whole side but what a copy leaves: the target keeps its four
    // eccentricities and the driver's two side results, the other side
    // results are cleared, and only the n - 1 used spacings of a direction
    // are taken.
    Hinge_Side_Rec copy = *src;
    // Works on the local copy, so the source keeps its results. It has to come before the next two
    // lines, since it would otherwise wipe the u_max and req_plate_t taken from the target.
    Hinge_Clear_Side_Results(&copy);
    copy.u_max = dst->u_max;
    copy.req_plate_t = dst->req_plate_t;
    copy.lever_ht = dst->lever_ht;
    copy.ht_force_z = dst->ht_force_z;
    copy.lever_nt = dst->lever_nt;
    copy.nt_force_z = dst->nt_force_z;
    // Each array goes with its own count: rows for the z spacings, columns for the x spacings.
    // With nt_cols = 1 no x spacing is carried over.
    Clear_Unused_Spacings(copy.ht_pitch_z, copy.ht_rows);
    Clear_Unused_Spacings(copy.nt_pitch_z, copy.nt_rows);
    Clear_Unused_Spacings(copy.nt_pitch_x, copy.nt_cols);
    *dst = copy;
    // The embedded records by their own copy operations.
    Xsect_Copy(&src->nt_section, &dst->nt_section);
    Xsect_Copy(&src->angle_section, &dst->angle_section);
    Plate_Copy(&src->end_plate, &dst->end_plate);
    Plate_Copy(&src->fin_plate, &dst->fin_plate);
    Bolt_Copy(&src->ht_bolt, &dst->ht_bolt);
    Bolt_Copy(&src->nt_bolt, &dst->nt_bolt);
}

// Fields not listed here keep the values of Hinge_Reset, among them error_flag, the maximum
// utilisations, governing_case and the facts about the load table. A new input field of the record
// or its geometry must therefore be added by hand, or the copy silently holds the default.
void Hinge_Copy(const Hinge_Rec *src, Hinge_Rec *dst)
{
    if (!src || !dst || src == dst) return;
    // The target must be zero or own its arrays, as the reset requires. Because it runs first, the
    // u_max and req_plate_t that Hinge_Side_Copy preserves are zeros, while the preserved
    // eccentricities are still the target's old ones.
    Hinge_Reset(dst);
    dst->standard = src->standard;
    dst->pass = src->pass;
    dst->resistance_check = src->resistance_check;
    dst->notch_check = src->notch_check;
    dst->notch_plastic = src->notch_plastic;
    dst->notch_region_only = src->notch_region_only;
    dst->weld_check = src->weld_check;
    dst->record_flag = src->record_flag;
    const Hinge_Geom_Rec &a = src->geom;
    Hinge_Geom_Rec &b = dst->geom;
    b.gamma_m_din = a.gamma_m_din;
    Matl_Gamma_Copy(&a.gamma, &b.gamma);
    b.uniform_grade = a.uniform_grade;
    Matl_Copy(&a.material, &b.material);
    Xsect_Copy(&a.ht_section, &b.ht_section);
    b.conn_type = a.conn_type;
    b.weld_method = a.weld_method;
    b.method = a.method;
    b.support = a.support;
    b.plate_check_at_bolts = a.plate_check_at_bolts;
    for (int i = 0; i < 2; i++) Hinge_Side_Copy(&a.side[i], &b.side[i]);
    b.uniform_bolt = a.uniform_bolt;
    Bolt_Copy(&a.bolt, &b.bolt);
    b.bolt_thread = a.bolt_thread;
    b.check_spacings = a.check_spacings;
    b.full_strength_welds = a.full_strength_welds;
    b.eccs_checks_info_only = a.eccs_checks_info_only;
    b.no_contact_pressure = a.no_contact_pressure;
    b.contact_height = a.contact_height;
    b.bearing_param = a.bearing_param;
    b.nt_bearing_option = a.nt_bearing_option;
    b.support_height = a.support_height;
    b.support_half_thickness = a.support_half_thickness;
    b.embedded_a = a.embedded_a;
    b.embedded_b = a.embedded_b;
    b.host_judgement = a.host_judgement;
    // Travels with host_judgement above: the verdict and the outcomes behind it have to describe
    // the same geometry.
    dst->host_check = src->host_check;
    b.no_ecc_y = a.no_ecc_y;
    // Only the loads are replaced here; the result table remains the one Hinge_Reset allocated for
    // its own load count.
    Hinge_Load_Copy(&src->loads, &dst->loads);
    Axial_Copy_Output_Options(&src->output_options, &dst->output_options);
}

// The bolts compared are those stored in the sides; the common bolt of the geometry is not looked
// at.
int Hinge_Geom_Equal(const Hinge_Geom_Rec *a, const Hinge_Geom_Rec *b)
{
    if (!a || !b) return 0;
    if (!Xsect_Equal(&a->ht_section, &b->ht_section)) return 0;
    if (a->conn_type != b->conn_type || a->support != b->support) return 0;
    for (int i = 0; i < 2; i++)
        if (!Sides_Equal(a->side[i], b->side[i])) return 0;
    return Near(a->support_height, b->support_height) &&
           Near(a->support_half_thickness, b->support_half_thickness);
}

// The sign does not matter and the limit itself counts as no force: -0.002 N gives 1, 0.001 N
// gives 0. An index outside the table, a missing array or a kind other than 0 and 1 also gives 0.
int Hinge_Load_Case_Nonzero(const Hinge_Load_Tab *tab, int i)
{
    if (!tab || i < 0 || i >= tab->count) return 0;
    const Hinge_Load_Rec *e = nullptr;
    if (tab->kind == 0)
        e = tab->entries_0;
    else if (tab->kind == 1)
        e = tab->entries_1;
    if (!e) return 0;
    const Hinge_Load_Rec &c = e[i];
    for (double f : {c.n_1, c.v_1z, c.v_1y, c.n_2, c.v_2z, c.v_2y})
        if (std::fabs(f) > LOAD_NONE) return 1;
    return 0;
}

// Vertical size of the element. The plates name their sides differently: for an end plate it is l,
// for a fin plate b, because the fin plate's l runs along the beam. The side must not be null for
// the four real types.
double Hinge_Element_Length(int type, const Hinge_Side_Rec *s)
{
    switch (type) {
    case HINGE_TYPE_ANGLES_WELDED:
    case HINGE_TYPE_ANGLES_BOLTED:
        return s->angle_length;
    case HINGE_TYPE_END_PLATE:
        return s->end_plate.l;
    case HINGE_TYPE_FIN_PLATE:
        return s->fin_plate.b;
    default:
        return 0.0;
    }
}

// Size of the element along the beam, measured from the support: the angle's h, the end plate's
// thickness or the fin plate's l.
double Hinge_Element_Extension(int type, const Hinge_Side_Rec *s)
{
    switch (type) {
    case HINGE_TYPE_ANGLES_WELDED:
    case HINGE_TYPE_ANGLES_BOLTED:
        return s->angle_section.h;
    case HINGE_TYPE_END_PLATE:
        return s->end_plate.t;
    case HINGE_TYPE_FIN_PLATE:
        return s->fin_plate.l;
    default:
        return 0.0;
    }
}

// Distance from the middle of the beam web to the outer edge of the element. Angles sit beside the
// web: b_fo = 90 and t_w = 8 give 90 + 4 = 94. At a hollow beam a centred tee takes their place,
// so half its flange counts: 150 gives 75. A fin plate lies against one face of the web: t_w = 8
// and t = 10 give 4 + 10 = 14.
double Hinge_Element_Half_Width(int type, const Hinge_Side_Rec *s)
{
    switch (type) {
    case HINGE_TYPE_ANGLES_WELDED:
    case HINGE_TYPE_ANGLES_BOLTED:
        if (Hinge_Side_Beam_Is_Hollow(s)) return s->angle_section.b_fo / 2.0;
        return s->angle_section.b_fo + s->nt_section.t_w / 2.0;
    case HINGE_TYPE_END_PLATE:
        return s->end_plate.b / 2.0;
    case HINGE_TYPE_FIN_PLATE:
        return s->nt_section.t_w / 2.0 + s->fin_plate.t;
    default:
        return 0.0;
    }
}

// Thickness of the part lying against the beam web. An end plate has no such part and falls to the
// default 0, so callers must not divide by the result unchecked.
double Hinge_Element_Thickness_NT(int type, const Hinge_Side_Rec *s)
{
    switch (type) {
    case HINGE_TYPE_ANGLES_WELDED:
    case HINGE_TYPE_ANGLES_BOLTED:
        return s->angle_section.t_w;
    case HINGE_TYPE_FIN_PLATE:
        return s->fin_plate.t;
    default:
        return 0.0;
    }
}

// Counterpart for the part lying against the support. Here it is the fin plate that gives 0, as it
// stands edge-on to the support.
double Hinge_Element_Thickness_HT(int type, const Hinge_Side_Rec *s)
{
    switch (type) {
    case HINGE_TYPE_ANGLES_WELDED:
    case HINGE_TYPE_ANGLES_BOLTED:
        return s->angle_section.t_fo;
    case HINGE_TYPE_END_PLATE:
        return s->end_plate.t;
    default:
        return 0.0;
    }
}

// An absent side is never hollow, even if its section record still holds a hollow type. Null is
// allowed and gives 0.
int Hinge_Side_Beam_Is_Hollow(const Hinge_Side_Rec *s)
{
    return s && s->present && (s->nt_section.type == XSECT_RHS || s->nt_section.type == XSECT_TUBE);
}

int Hinge_Any_Beam_Is_Hollow(const Hinge_Geom_Rec *g)
{
    if (!g) return 0;
    return Hinge_Side_Beam_Is_Hollow(&g->side[HINGE_LEFT]) ||
           Hinge_Side_Beam_Is_Hollow(&g->side[HINGE_RIGHT]);
}

// Only types 1 and 3 have bolts at the beam, so the others give 0 at once. With uniform_bolt set,
// the common bolt decides alone and the sides' own bolts are ignored; otherwise one present side
// with kind_of_hole above 1 is enough.
int Hinge_Beam_Bolts_Slotted(const Hinge_Geom_Rec *g)
{
    if (!g || (g->conn_type != HINGE_TYPE_ANGLES_BOLTED && g->conn_type != HINGE_TYPE_FIN_PLATE)) return 0;
    if (g->uniform_bolt) return g->bolt.kind_of_hole > 1;
    for (const Hinge_Side_Rec &s : g->side)
        if (s.present && s.nt_bolt.kind_of_hole > 1) return 1;
    return 0;
}

// The bearing rule takes precedence: flags 0x30 carry both bits and return the bearing text. Other
// bits, such as 0x40 alone, give null, so callers must test the pointer before printing.
const char *Hinge_Hole_Rule(int result_flags)
{
    if (result_flags & HINGE_FLAG_SLOT_NO_BEARING) return Bolt_Slot_No_Bearing_Text();
    if (result_flags & HINGE_FLAG_OVERSIZED_NO_SHEAR) return Bolt_Oversized_No_Shear_Text();
    return nullptr;
}
