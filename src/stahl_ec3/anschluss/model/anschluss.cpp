// The moment-joint record: initialisation, host variants, clearing and
// copying; the report of a rule of its input not kept.
#include "stahl_ec3/anschluss/model/anschluss.h"

#include <span>

#include "output/diagnose.h"
#include "output/nachweis.h"
#include "output/olimark.h"
#include "platform/kiv.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/sections/xsectdef.h"

namespace {

// The fields of one part of a record by kind: the one list from which the
// part is cleared (sections by Xsect_Init, plates by Plate_Init, numbers 0)
// and copied (sections and plates by their own copy operations).
template <typename Rec>
struct Part_Fields {
    // The spans only view the constexpr arrays below and own nothing, so those arrays must outlive
    // them. A field missing from its list is neither cleared nor copied with the part.
    std::span<Xsect_Rec Rec::*const> sections;
    std::span<Plate_Rec Rec::*const> plates;
    std::span<double Rec::*const> reals;
    std::span<int Rec::*const> ints;
};

// Each list entry is a member pointer, applied to the given record by r.*f, so the same code
// serves sides and geometry. Fields outside the lists keep their values.
template <typename Rec>
void Clear_Part(const Part_Fields<Rec> &part, Rec &r)
{
    for (Xsect_Rec Rec::*f : part.sections) Xsect_Init(&(r.*f));
    for (Plate_Rec Rec::*f : part.plates) Plate_Init(&(r.*f));
    for (double Rec::*f : part.reals) r.*f = 0.0;
    for (int Rec::*f : part.ints) r.*f = 0;
}

// Embedded records go through their own copy operations, numbers by plain assignment. Fields of t
// outside the lists keep what they held, so a caller that needs a full copy must handle them
// itself.
template <typename Rec>
void Copy_Part(const Part_Fields<Rec> &part, const Rec &s, Rec &t)
{
    for (Xsect_Rec Rec::*f : part.sections) Xsect_Copy(&(s.*f), &(t.*f));
    for (Plate_Rec Rec::*f : part.plates) Plate_Copy(&(s.*f), &(t.*f));
    for (double Rec::*f : part.reals) t.*f = s.*f;
    for (int Rec::*f : part.ints) t.*f = s.*f;
}

using Side = Joint_Side_Rec;

// The member part of a side: the beam with its haunch, web plates, ribs and
// end-plate splice, and the values derived from them. The rest of the side
// but side_value_b and side_value_c is its connection part.
constexpr Xsect_Rec Side::*MEMBER_SECTIONS[] = {&Side::section, &Side::joint_section};
// The remaining plates of a side stand in CONNECTION_PLATES. A new plate field belongs in one of
// the two lists, otherwise Joint_Init_Side does not initialise it.
constexpr Plate_Rec Side::*MEMBER_PLATES[] = {&Side::web_plate, &Side::rib, &Side::diag_rib,
                                              &Side::beam_end_plate};
// Of the three side values only side_value_a is listed. The other two must stay out, because
// clearing or copying the member part has to leave them alone.
constexpr double Side::*MEMBER_REALS[] = {&Side::incl_deg,
                                          &Side::haunch_incl_deg,
                                          &Side::haunch_length,
                                          &Side::haunch_t_w,
                                          &Side::haunch_b_f,
                                          &Side::haunch_t_f,
                                          &Side::haunch_a,
                                          &Side::haunch_r,
                                          &Side::web_plate_a,
                                          &Side::rib_cut,
                                          &Side::rib_a_f,
                                          &Side::rib_a_w,
                                          &Side::beam_splice_e_2,
                                          &Side::beam_splice_e_o,
                                          &Side::beam_splice_p,
                                          &Side::beam_splice_value_a,
                                          &Side::beam_splice_value_b,
                                          &Side::beam_splice_value_c,
                                          &Side::joint_incl_deg,
                                          &Side::side_value_a};
// These switches and choices all start at 0. Integers that need another start value, such as rows
// or bolts_per_row, are set singly in Joint_Init_Side.
constexpr int Side::*MEMBER_INTS[] = {
    &Side::haunch_rolled,         &Side::haunch_both_sides, &Side::web_plates, &Side::ribs,
    &Side::beam_end_plate_splice, &Side::rib_full,          &Side::inclined,   &Side::haunched};
// The initialisers follow the order of the struct: sections, plates, reals, ints.
constexpr Part_Fields<Side> MEMBER_PART{MEMBER_SECTIONS, MEMBER_PLATES, MEMBER_REALS, MEMBER_INTS};

// The embedded records of a whole side beside those of its member part.
constexpr Plate_Rec Side::*CONNECTION_PLATES[] = {&Side::filler, &Side::end_plate, &Side::layer,
                                                  &Side::tri_rib};

using Geom = Joint_Geom_Rec;

// The column part of the geometry: the column section and the fields that
// follow it up to the sides.
constexpr Xsect_Rec Geom::*COLUMN_SECTIONS[] = {&Geom::column};
constexpr Plate_Rec Geom::*COLUMN_PLATES[] = {&Geom::col_web_plate, &Geom::col_stiffener,
                                              &Geom::col_diag_stiffener};
// Used for clearing as well as copying, so a column number added here is handled by
// Joint_Reset_Column_Part and Joint_Copy_Geom_Rec without further changes.
constexpr double Geom::*COLUMN_REALS[] = {
    &Geom::col_web_plate_a,   &Geom::col_stiffener_a_f,  &Geom::col_stiffener_a_w,
    &Geom::col_stiffener_cut, &Geom::col_stiffener_dist, &Geom::col_value,
    &Geom::col_diag_angle,    &Geom::col_stiffener_d_o,  &Geom::col_stiffener_d_u};
constexpr int Geom::*COLUMN_INTS[] = {&Geom::col_web_plates,      &Geom::col_stiffeners,
                                      &Geom::col_stiffener_level, &Geom::col_stiffener_full,
                                      &Geom::col_diag_present,    &Geom::col_option};
// Covers only the column fields. The other geometry fields are set one by one in Joint_Init_Geom
// and copied one by one in Joint_Copy_Geom_Rec, so a new one has to be added in both places.
constexpr Part_Fields<Geom> COLUMN_PART{COLUMN_SECTIONS, COLUMN_PLATES, COLUMN_REALS, COLUMN_INTS};

// The joint bolt into side 0 (unless only side 1 is used), side 1 (unless
// only side 0 is used; `sides_all` copies into side 0 alone) and the six bolt
// patterns of the plate groups.
void Spread_Joint_Bolt(Joint_Rec &j, bool both_sides)
{
    Joint_Geom_Rec &g = j.geom;
    // With both_sides set, sides = 0 fills side 0, sides = 1 fills side 1 and sides = 2 fills
    // both. Without it, side 0 is filled whatever sides holds.
    for (int s = 0; s < 2; s++)
        if (both_sides ? Joint_Side_Processed(&g, s) : s == 0) Bolt_Copy(&j.bolt, &g.side[s].bolt);
    // The plate groups receive the bolt on their left and right halves regardless of which sides
    // are in use.
    for (int k = 0; k < 3; k++) Bolt_Copy(&j.bolt, &g.plate_group[k].bolts_left.bolt);
    for (int k = 0; k < 3; k++) Bolt_Copy(&j.bolt, &g.plate_group[k].bolts_right.bolt);
}

} // namespace

// Gives a side its start values. Joint_Copy_Side also relies on them, since it takes side_value_b
// and side_value_c from a freshly initialised target.
void Joint_Init_Side(Joint_Side_Rec *side)
{
    if (!side) return;
    Joint_Side_Rec &s = *side;
    Clear_Part(MEMBER_PART, s);
    Xsect_Init(&s.section2);
    for (Plate_Rec Side::*p : CONNECTION_PLATES) Plate_Init(&(s.*p));
    for (Weld_Rec &w : s.weld) Weld_Reset(&w);
    Bolt_Init(&s.bolt);
    // The neutral connection type of a new side. Joint_Apply_Host_Variant may replace it for side
    // 0, so it has to run after this method.
    s.conn_type = 0;
    s.contact_share = 0.0;
    s.thread_in_shear_plane = s.slip_class = s.filler_plate = 0;
    s.end_plate_h_o = s.end_plate_h_u = 0.0;
    s.separation_layer = 0;
    s.side_value_b = 0.0;
    // Not zero like its neighbour: a copied side ends up with this 10.0 as well, whatever its
    // source held.
    s.side_value_c = 10.0;
    s.layer_gamma = 1.0;
    s.layer_preload = 0.0;
    s.side_option_a = 1;
    s.layer_edge = 10.0;
    s.cleat_length = s.cleat_gap = 0.0;
    s.rib_plate = 0;
    s.tri_rib_a = s.tri_rib_cut = 0.0;
    s.weld_both_sides = 1;
    // The bolt pattern starts as a single row of two bolts, and model_bolts_per_row below starts
    // with the same 2.
    s.bolts_per_row = 2;
    s.rows = 1;
    // All four row counts start at 1, matching the single row set above.
    s.tension_rows = s.tension_rows_bottom = s.shear_rows = s.shear_rows_bottom = 1;
    s.e_2 = s.w_2 = s.e_1_col = s.e_o = 0.0;
    // Fills the arrays to their full length, not just the one row in use, so that raising rows
    // later meets defined entries.
    for (int i = 0; i < JOINT_MAX_ROWS; i++) {
        s.row_pitch[i] = 0.0;
        s.row_bolts[i] = 0;
        s.row_kind[i] = 1;
    }
    s.cleat_rows = 0;
    s.cleat_e_t = s.cleat_p_t = 0.0;
    s.inter_stiffeners = 0;
    s.inter_stiffener_d = s.inter_stiffener_l = s.inter_stiffener_t = 0.0;
    s.beta_j = s.e_u = s.inner_width = s.derived_angle = 0.0;
    s.model_bolts_per_row = 2;
    s.inter_stiffener_set = 0;
    s.check_flags = 0;
}

// Forces state, sides and the connection of side 0 into a combination meant for the running host.
// The record is changed in place, and a second call with the same host changes nothing more, so
// both Joint_Init_Geom and Joint_Apply_Host_Switches can call it.
void Joint_Apply_Host_Variant(Joint_Geom_Rec *geom)
{
    if (!geom) return;
    Joint_Geom_Rec &g = *geom;
    Joint_Side_Rec &s0 = g.side[0];
    switch (CurOb_Application_Number()) {
    // This host has no beam-to-column state: two sides turn it into a T-joint, anything else into
    // a frame corner. A beam splice becomes a frame corner too, and a T-joint stays as it is.
    case 154:
        if (g.state == JOINT_BEAM_TO_COLUMN) {
            if (g.sides == 2) {
                g.state = JOINT_T_JOINT;
                g.variant = 1;
            } else {
                g.state = JOINT_FRAME_CORNER;
            }
        } else if (g.state == JOINT_BEAM_SPLICE || g.state == JOINT_FRAME_CORNER) {
            g.state = JOINT_FRAME_CORNER;
        }
        break;
    // Fixed to a beam splice with an end plate. Setting sides to 0 makes side 0 the only one
    // processed; ribs, web plates and the extra beam splice are switched off.
    case 161:
        g.state = JOINT_BEAM_SPLICE;
        g.sides = 0;
        s0.conn_type = JOINT_CONN_END_PLATE;
        s0.separation_layer = 1;
        s0.beam_end_plate_splice = 0;
        s0.ribs = 0;
        s0.web_plates = 0;
        break;
    // Both hosts are fixed to a cover-plate splice on side 0. Besides the switches, the
    // inclinations of beam and haunch are set to 0, so the member is straight.
    case 165:
    case 167:
        g.state = JOINT_BEAM_SPLICE;
        g.sides = 0;
        s0.conn_type = JOINT_CONN_COVER_PLATES;
        s0.beam_end_plate_splice = 0;
        s0.incl_deg = 0.0;
        s0.haunch_incl_deg = 0.0;
        s0.ribs = 0;
        s0.web_plates = 0;
        break;
    // Other hosts get the states of the special hosts mapped back: frame corner and T-joint become
    // beam-to-column, and a cover-plate splice becomes an end-plate splice on side 0.
    default:
        if (g.state == JOINT_FRAME_CORNER || g.state == JOINT_T_JOINT) {
            g.state = JOINT_BEAM_TO_COLUMN;
        } else if (g.state == JOINT_BEAM_SPLICE && s0.conn_type == JOINT_CONN_COVER_PLATES) {
            s0.conn_type = JOINT_CONN_END_PLATE;
            g.sides = 0;
        }
        break;
    }
}

// Sets every part of the geometry to its start values and then fits them to the host.
// Joint_Copy_Geom_Rec starts from this state too.
void Joint_Init_Geom(Joint_Geom_Rec *geom)
{
    if (!geom) return;
    Joint_Geom_Rec &g = *geom;
    g.state = 0;
    g.sides = 0;
    g.side_offset = 0.0;
    g.variant = 1;
    // Clears the column through its field list, so the column fields do not appear singly here.
    Joint_Reset_Column_Part(&g);
    for (Joint_Side_Rec &side : g.side) Joint_Init_Side(&side);
    Plate_Init(&g.inter_plate);
    g.inter_plate_h_o = g.inter_plate_h_u = 0.0;
    Plate_Init(&g.head_plate);
    g.head_plate_a_f = g.head_plate_a_w = g.head_plate_t = 0.0;
    g.head_plate_effective = 0;
    for (Splice_Plate_Group_Rec &p : g.plate_group) Splice_Init_Plate_Group(&p);
    g.splice_gap = g.splice_axis_offset = g.splice_plate_offset = 0.0;
    g.tension_zone_rows_only = g.tension_zone_per_case = g.auto_bolt_groups = 0;
    g.splice_no_axis_offset = g.splice_plate_centring = g.splice_contact = 0;
    // From here on several options start at a value other than 0, so zero-filling the record would
    // not replace this method.
    g.check_bolt_spacing = 1;
    g.geom_option_a = 1;
    g.four_bolt_method = 2;
    g.limit_bolt_resistance = 0;
    g.check_cleat_bending = 1;
    g.check_web_plate_dims = 1;
    g.tstub_with_welds = 1;
    g.tstub_method = 1;
    g.projection_row_option = 1;
    g.group_consideration = 0;
    g.shear_with_tension = 0;
    g.mnv_interaction = 0;
    g.geom_option_c = 0;
    g.geom_option_d = 1;
    g.common_material = 0;
    g.common_bolt = 0;
    // Must come last: Joint_Init_Side sets conn_type to 0 and state starts at 0, so an earlier
    // call would have its choices overwritten.
    Joint_Apply_Host_Variant(&g);
}

// Overrides the calculation switches that the host fixes. It sets only the ones listed, so the
// rest keep the values given by Joint_Reset or by the user.
void Joint_Apply_Host_Switches(Joint_Rec *joint)
{
    if (!joint) return;
    Joint_Rec &j = *joint;
    const int host = CurOb_Application_Number();
    // component_method and verify_profile_welds are not touched for this host; after Joint_Reset
    // both are still 1.
    if (host == 161) {
        j.further_settings = 0;
        j.component_choice = 0;
        j.report_pass = 1;
        j.consider_shear = 1;
        j.partial_forces = 0;
        j.check_haunch_connection = 1;
        j.check_shear_field = 0;
        j.check_buckling = 0;
        j.check_stiffeners = 0;
        j.calc_stiffness = 0;
    } else if (host == 165 || host == 167) {
        // In contrast to host 161, the further settings are on, while the component method and the
        // haunch connection check are off.
        j.further_settings = 1;
        j.component_choice = 0;
        j.report_pass = 1;
        j.consider_shear = 1;
        j.component_method = 0;
        j.check_haunch_connection = 0;
        j.check_shear_field = 0;
        j.check_buckling = 0;
        j.check_stiffeners = 0;
        j.verify_profile_welds = 0;
        j.calc_stiffness = 0;
    }
    // Applies to all hosts, including those without a branch above.
    j.check_column_web = 1;
    Joint_Apply_Host_Variant(&j.geom);
}

// Brings the whole record to its start state: general switches, then geometry, host switches,
// loads and output options. Returns 0 only for a null pointer. The load table must hold null or
// owned arrays on entry, because Joint_Load_Alloc releases them.
int Joint_Reset(Joint_Rec *joint)
{
    if (!joint) return 0;
    Joint_Rec &j = *joint;
    j.further_settings = 0;
    j.gamma.from_annex = 1;
    Matl_Gamma_Refresh_From_NAD(&j.gamma);
    j.same_material = 1;
    Matl_Set_From_Grade(&j.material);
    j.same_bolt = 1;
    Bolt_Set_Defaults(&j.bolt);
    j.component_mask = JOINT_DEFAULT_COMPONENT_MASK;
    j.report_pass = 1;
    j.section_method = 1;
    j.calc_switch_3 = 0;
    j.verify_sections_at_cut = 0;
    j.split_by_plates = 0;
    j.component_method = 1;
    j.verify_profile_welds = 1;
    j.consider_shear = 1;
    j.partial_forces = 0;
    j.calc_stiffness = 0;
    j.check_haunch_connection = CurOb_Application_Number() == 161 ? 1 : 0;
    j.check_stiffeners = 1;
    j.check_buckling = 1;
    j.buckling_method = 0;
    j.check_shear_field = 0;
    j.check_column_web = 1;
    j.check_sections = 1;
    j.simplified_welds = 0;
    j.deviation_forces_announce_only = 0;
    j.component_choice = 0;
    j.column_forces_from_equilibrium = 0;
    j.equilibrium_columns = 0;
    j.calc_switch_22 = 0;
    Joint_Init_Geom(&j.geom);
    // Has to follow the defaults above, which would otherwise overwrite the host's choices. For
    // host 161, check_buckling is set to 1 above and becomes 0 here.
    Joint_Apply_Host_Switches(&j);
    // The count of 0 is raised to 1 by the allocation, so a reset joint starts with one blank load
    // case.
    Joint_Load_Alloc(&j.loads, 0, JOINT_LOADS_NODE);
    Axial_Set_Output_Option_Defaults(&j.out_opts);
    j.out_opts.extra_info = 0;
    j.out_opts.annex_params = 0;
    // The connection type was settled by the host variant. Hosts 165 and 167 have cover plates on
    // side 0 by now and go on to the bolt defaults below.
    if (j.geom.side[0].conn_type != JOINT_CONN_COVER_PLATES) {
        j.out_opts.intermediate = 0;
        return 1;
    }
    j.out_opts.explanatory = 0;
    // The size is chosen before Bolt_Complete and the spreading, so that the copies on side 0 and
    // in the plate groups receive the completed bolt of this size.
    j.bolt.size_index = 5;
    if (j.same_bolt) {
        Bolt_Complete(&j.bolt);
        // false limits the copy to side 0, the only side a cover-plate splice uses.
        Spread_Joint_Bolt(j, false);
    }
    return 1;
}

// Does the same as Joint_Reset, so the same condition on the load arrays applies.
int Joint_Init(Joint_Rec *joint) { return Joint_Reset(joint); }

// Leaves the sides and the other geometry fields alone. Returns 0 for null, otherwise 1.
int Joint_Reset_Column_Part(Joint_Geom_Rec *geom)
{
    if (!geom) return 0;
    Clear_Part(COLUMN_PART, *geom);
    return 1;
}

// Clears beam, haunch, ribs and beam splice of a side, while welds, bolt and connection plates
// keep their values.
int Joint_Clear_Side_Member(Joint_Side_Rec *side)
{
    if (!side) return 0;
    Clear_Part(MEMBER_PART, *side);
    return 1;
}

// Clears the member part of the target and then fills it from the source, if there is one. With a
// null source, or with source and target the same, the part simply stays cleared. The connection
// part of the target is not touched.
int Joint_Clear_Side_Rec(const Joint_Side_Rec *source, Joint_Side_Rec *target)
{
    if (!target) return 0;
    Joint_Clear_Side_Member(target);
    if (source && source != target) Copy_Part(MEMBER_PART, *source, *target);
    return 1;
}

void Joint_Copy_Side(const Joint_Side_Rec *source, Joint_Side_Rec *target)
{
    // Must stand before Joint_Init_Side, which would wipe the source when both are the same
    // record. Different pointers must both be non-null; Joint_Copy_Side_Rec checks that for its
    // callers.
    if (source == target) return;
    // Member and connection part are the whole side but side_value_b and
    // side_value_c, which keep the values of a new side. The embedded records
    // are copied again by their own copy operations.
    Joint_Init_Side(target);
    // Read after the initialisation, so these are the start values 0 and 10, not what the target
    // held before.
    const double side_value_b = target->side_value_b, side_value_c = target->side_value_c;
    const Joint_Side_Rec &s = *source;
    Joint_Side_Rec &t = *target;
    // Brings over all plain numbers of the connection part, including the row arrays, which have
    // no field list of their own.
    t = s;
    Xsect_Copy(&s.section2, &t.section2);
    for (Plate_Rec Side::*p : CONNECTION_PLATES) Plate_Copy(&(s.*p), &(t.*p));
    Copy_Part(MEMBER_PART, s, t);
    for (int i = 0; i < 3; i++) Weld_Copy(&s.weld[i], &t.weld[i]);
    Bolt_Copy(&s.bolt, &t.bolt);
    // Undoes this part of the assignment: a source with side_value_c = 25 still gives a target
    // with 10.
    t.side_value_b = side_value_b;
    t.side_value_c = side_value_c;
}

// Returns 0 when either pointer is null. Copying a side onto itself changes nothing and returns 1.
int Joint_Copy_Side_Rec(const Joint_Side_Rec *source, Joint_Side_Rec *target)
{
    if (!source || !target) return 0;
    Joint_Copy_Side(source, target);
    return 1;
}

void Joint_Init_Geom_Checked(Joint_Geom_Rec *geom)
{
    if (geom) Joint_Init_Geom(geom);
}

// Builds the copy field by field on a freshly initialised target, so a geometry field that is not
// named here keeps its start value instead of the source's. Copying a record onto itself returns 1
// without touching it.
int Joint_Copy_Geom_Rec(const Joint_Geom_Rec *source, Joint_Geom_Rec *target)
{
    if (!source || !target) return 0;
    if (source == target) return 1;
    const Joint_Geom_Rec &s = *source;
    Joint_Geom_Rec &t = *target;
    // Applies the host variant to the target, but state, sides and the connection types are then
    // taken from the source and not fitted to the host again.
    Joint_Init_Geom(&t);
    t.state = s.state;
    t.sides = s.sides;
    t.side_offset = s.side_offset;
    t.variant = s.variant;
    Joint_Reset_Column_Part(&t);
    Copy_Part(COLUMN_PART, s, t);
    // The two side values that Joint_Copy_Side holds back are therefore not carried over by a
    // geometry copy either.
    for (int k = 0; k < 2; k++) Joint_Copy_Side(&s.side[k], &t.side[k]);
    Plate_Copy(&s.inter_plate, &t.inter_plate);
    t.inter_plate_h_o = s.inter_plate_h_o;
    t.inter_plate_h_u = s.inter_plate_h_u;
    Plate_Copy(&s.head_plate, &t.head_plate);
    t.head_plate_effective = s.head_plate_effective;
    t.head_plate_a_f = s.head_plate_a_f;
    t.head_plate_a_w = s.head_plate_a_w;
    t.head_plate_t = s.head_plate_t;
    t.tension_zone_rows_only = s.tension_zone_rows_only;
    t.tension_zone_per_case = s.tension_zone_per_case;
    t.auto_bolt_groups = s.auto_bolt_groups;
    t.group_consideration = s.group_consideration;
    t.check_bolt_spacing = s.check_bolt_spacing;
    t.four_bolt_method = s.four_bolt_method;
    t.limit_bolt_resistance = s.limit_bolt_resistance;
    t.tstub_with_welds = s.tstub_with_welds;
    t.tstub_method = s.tstub_method;
    t.geom_option_a = s.geom_option_a;
    t.check_cleat_bending = s.check_cleat_bending;
    t.check_web_plate_dims = s.check_web_plate_dims;
    for (int k = 0; k < 3; k++) Splice_Copy_Plate_Group(&s.plate_group[k], &t.plate_group[k]);
    t.splice_no_axis_offset = s.splice_no_axis_offset;
    t.splice_gap = s.splice_gap;
    t.splice_axis_offset = s.splice_axis_offset;
    t.splice_plate_offset = s.splice_plate_offset;
    t.splice_plate_centring = s.splice_plate_centring;
    t.splice_contact = s.splice_contact;
    t.projection_row_option = s.projection_row_option;
    t.shear_with_tension = s.shear_with_tension;
    t.mnv_interaction = s.mnv_interaction;
    t.geom_option_c = s.geom_option_c;
    t.geom_option_d = s.geom_option_d;
    t.common_material = s.common_material;
    t.common_bolt = s.common_bolt;
    return 1;
}

// Follows the sides in use, unlike the call in Joint_Reset, which fills side 0 alone.
void Joint_Spread_Bolt(Joint_Rec *joint)
{
    if (joint) Spread_Joint_Bolt(*joint, true);
}

// Releases what the record owns, the load arrays and the output options; the record itself stays
// with the caller.
void Joint_Free(Joint_Rec *joint)
{
    if (!joint) return;
    Joint_Load_Free(&joint->loads);
    Axial_Free_Output_Options(&joint->out_opts);
}

// Looks at side 0 only, since a beam splice is described there. Null gives 0.
int Joint_Is_Cover_Plate_Splice(const Joint_Geom_Rec *g)
{
    return g && g->state == JOINT_BEAM_SPLICE && g->side[0].conn_type == JOINT_CONN_COVER_PLATES ? 1 : 0;
}

// sides = 0 means side 0 only, 1 means side 1 only, and any other value, such as 2, means both.
// Null or a side outside 0 to 1 gives 0.
int Joint_Side_Processed(const Joint_Geom_Rec *g, int side)
{
    if (!g || side < 0 || side > 1) return 0;
    return (side == 0 ? g->sides != 1 : g->sides != 0) ? 1 : 0;
}

namespace {

// Appends one message to the list without reporting it. The violet mark makes it a hint, any other
// mark an input error. The document text gets the common prefix, while the box text is stored as
// given.
void Add_Rule(Nachweis_Outcome_List &list, int mark, const std::string &text, const std::string &box)
{
    const bool hint = mark == NACHWEIS_MARK_VIOLET;
    Nachweis_Outcome_Rec &o =
        Nachweis_Add_Outcome(list, hint ? NACHWEIS_OUTCOME_HINT : NACHWEIS_OUTCOME_ERROR, 0,
                             std::string(doc_message_prefix) + text + " ", mark);
    Nachweis_Outcome_Texts(o, hint ? DIAG_HINT : DIAG_INPUT_ERROR, nullptr);
    o.box = box;
}

} // namespace

// Collects the single message in a local list and reports it at once, so nothing is kept between
// calls.
void Joint_Report_Rule(FILE *out, int boxes, int mark, const std::string &text, const std::string &box)
{
    Nachweis_Outcome_List list;
    Add_Rule(list, mark, text, box);
    Nachweis_Report_Outcomes(out, list, 0, boxes);
}

// Reports two errors together: first the general rule that minimum edge and hole distances must be
// kept, then the particular text of the caller. That text also goes to the box, with an
// exclamation mark added.
void Joint_Report_Min_Spacing(FILE *out, int boxes, const std::string &text)
{
    Nachweis_Outcome_List list;
    Add_Rule(list, NACHWEIS_MARK_RED, "╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden",
             "");
    Add_Rule(list, NACHWEIS_MARK_RED, text, text + " !");
    Nachweis_Report_Outcomes(out, list, 0, boxes);
}
