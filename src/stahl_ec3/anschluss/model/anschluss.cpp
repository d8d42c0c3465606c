// The moment-joint record: initialisation, host variants, clearing and copying.
#include "stahl_ec3/anschluss/model/anschluss.h"

#include <initializer_list>

#include "platform/kiv.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/sections/xsectdef.h"

namespace {

void Init_Column_Numbers(Joint_Geom_Rec &g)
{
    g.col_web_plates = 0;
    g.col_web_plate_a = 0.0;
    g.col_stiffeners = g.col_stiffener_level = 0;
    g.col_stiffener_a_f = g.col_stiffener_a_w = g.col_stiffener_cut = 0.0;
    g.col_stiffener_full = g.col_diag_present = g.col_option = 0;
    g.col_stiffener_dist = g.col_value = g.col_diag_angle = 0.0;
    g.col_stiffener_d_o = g.col_stiffener_d_u = 0.0;
}

void Clear_Member_Numbers(Joint_Side_Rec &s)
{
    s.incl_deg = s.haunch_incl_deg = s.haunch_length = 0.0;
    s.haunch_t_w = s.haunch_b_f = s.haunch_t_f = s.haunch_a = s.haunch_r = 0.0;
    s.haunch_rolled = s.haunch_both_sides = 0;
    s.web_plates = 0;
    s.web_plate_a = 0.0;
    s.ribs = 0;
    s.rib_cut = s.rib_a_f = s.rib_a_w = 0.0;
    s.beam_end_plate_splice = 0;
    s.beam_splice_e_2 = s.beam_splice_e_o = s.beam_splice_p = 0.0;
    s.beam_splice_value_a = s.beam_splice_value_b = s.beam_splice_value_c = 0.0;
    s.rib_full = s.inclined = s.haunched = 0;
    s.joint_incl_deg = 0.0;
    s.side_value_a = 0.0;
}

void Copy_Member_Part(const Joint_Side_Rec &s, Joint_Side_Rec &t)
{
    Xsect_Copy(&s.section, &t.section);
    t.incl_deg = s.incl_deg;
    t.haunch_incl_deg = s.haunch_incl_deg;
    t.haunch_length = s.haunch_length;
    t.haunch_t_w = s.haunch_t_w;
    t.haunch_b_f = s.haunch_b_f;
    t.haunch_t_f = s.haunch_t_f;
    t.haunch_a = s.haunch_a;
    t.haunch_r = s.haunch_r;
    t.haunch_rolled = s.haunch_rolled;
    t.haunch_both_sides = s.haunch_both_sides;
    t.web_plates = s.web_plates;
    Plate_Copy(&s.web_plate, &t.web_plate);
    t.web_plate_a = s.web_plate_a;
    t.ribs = s.ribs;
    Plate_Copy(&s.rib, &t.rib);
    Plate_Copy(&s.diag_rib, &t.diag_rib);
    t.rib_cut = s.rib_cut;
    t.rib_a_f = s.rib_a_f;
    t.rib_a_w = s.rib_a_w;
    t.beam_end_plate_splice = s.beam_end_plate_splice;
    Plate_Copy(&s.beam_end_plate, &t.beam_end_plate);
    t.beam_splice_e_2 = s.beam_splice_e_2;
    t.beam_splice_e_o = s.beam_splice_e_o;
    t.beam_splice_p = s.beam_splice_p;
    t.beam_splice_value_a = s.beam_splice_value_a;
    t.beam_splice_value_b = s.beam_splice_value_b;
    t.beam_splice_value_c = s.beam_splice_value_c;
    t.rib_full = s.rib_full;
    t.inclined = s.inclined;
    t.haunched = s.haunched;
    t.joint_incl_deg = s.joint_incl_deg;
    Xsect_Copy(&s.joint_section, &t.joint_section);
    t.side_value_a = s.side_value_a;
}

void Copy_Connection_Part(const Joint_Side_Rec &s, Joint_Side_Rec &t)
{
    t.conn_type = s.conn_type;
    t.weld_both_sides = s.weld_both_sides;
    t.filler_plate = s.filler_plate;
    Plate_Copy(&s.filler, &t.filler);
    for (int i = 0; i < 3; i++) Weld_Copy(&s.weld[i], &t.weld[i]);
    Bolt_Copy(&s.bolt, &t.bolt);
    t.thread_in_shear_plane = s.thread_in_shear_plane;
    t.slip_class = s.slip_class;
    t.layer_preload = s.layer_preload;
    Plate_Copy(&s.end_plate, &t.end_plate);
    t.separation_layer = s.separation_layer;
    t.end_plate_h_o = s.end_plate_h_o;
    t.end_plate_h_u = s.end_plate_h_u;
    Plate_Copy(&s.layer, &t.layer);
    t.side_option_a = s.side_option_a;
    t.layer_gamma = s.layer_gamma;
    t.layer_edge = s.layer_edge;
    Xsect_Copy(&s.section2, &t.section2);
    t.bolts_per_row = s.bolts_per_row;
    t.cleat_length = s.cleat_length;
    t.cleat_gap = s.cleat_gap;
    t.rows = s.rows;
    t.tension_rows = s.tension_rows;
    t.tension_rows_bottom = s.tension_rows_bottom;
    t.shear_rows = s.shear_rows;
    t.shear_rows_bottom = s.shear_rows_bottom;
    t.e_2 = s.e_2;
    t.w_2 = s.w_2;
    t.e_1_col = s.e_1_col;
    t.e_o = s.e_o;
    for (int i = 0; i < JOINT_MAX_ROWS; i++) {
        t.row_pitch[i] = s.row_pitch[i];
        t.row_bolts[i] = s.row_bolts[i];
        t.row_kind[i] = s.row_kind[i];
    }
    t.cleat_rows = s.cleat_rows;
    t.cleat_e_t = s.cleat_e_t;
    t.cleat_p_t = s.cleat_p_t;
    t.rib_plate = s.rib_plate;
    t.contact_share = s.contact_share;
    Plate_Copy(&s.tri_rib, &t.tri_rib);
    t.tri_rib_a = s.tri_rib_a;
    t.tri_rib_cut = s.tri_rib_cut;
    t.inter_stiffeners = s.inter_stiffeners;
    t.inter_stiffener_d = s.inter_stiffener_d;
    t.inter_stiffener_l = s.inter_stiffener_l;
    t.inter_stiffener_t = s.inter_stiffener_t;
    t.beta_j = s.beta_j;
    t.e_u = s.e_u;
    t.inner_width = s.inner_width;
    t.derived_angle = s.derived_angle;
    t.inter_stiffener_set = s.inter_stiffener_set;
    t.model_bolts_per_row = s.model_bolts_per_row;
    t.check_flags = s.check_flags;
}

void Copy_Column_Part(const Joint_Geom_Rec &s, Joint_Geom_Rec &t)
{
    Xsect_Copy(&s.column, &t.column);
    t.col_web_plates = s.col_web_plates;
    Plate_Copy(&s.col_web_plate, &t.col_web_plate);
    t.col_web_plate_a = s.col_web_plate_a;
    t.col_stiffeners = s.col_stiffeners;
    t.col_stiffener_level = s.col_stiffener_level;
    Plate_Copy(&s.col_stiffener, &t.col_stiffener);
    Plate_Copy(&s.col_diag_stiffener, &t.col_diag_stiffener);
    t.col_stiffener_a_f = s.col_stiffener_a_f;
    t.col_stiffener_a_w = s.col_stiffener_a_w;
    t.col_stiffener_cut = s.col_stiffener_cut;
    t.col_stiffener_full = s.col_stiffener_full;
    t.col_diag_present = s.col_diag_present;
    t.col_option = s.col_option;
    t.col_stiffener_dist = s.col_stiffener_dist;
    t.col_value = s.col_value;
    t.col_diag_angle = s.col_diag_angle;
    t.col_stiffener_d_o = s.col_stiffener_d_o;
    t.col_stiffener_d_u = s.col_stiffener_d_u;
}

// The joint bolt into side 0 (unless only side 1 is used), side 1 (unless
// only side 0 is used; `sides_all` copies into side 0 alone) and the six bolt
// patterns of the plate groups.
void Spread_Joint_Bolt(Joint_Rec &j, bool both_sides)
{
    Joint_Geom_Rec &g = j.geom;
    for (int s = 0; s < 2; s++)
        if (both_sides ? Joint_Side_Processed(&g, s) : s == 0) Bolt_Copy(&j.bolt, &g.side[s].bolt);
    for (int k = 0; k < 3; k++) Bolt_Copy(&j.bolt, &g.plate_group[k].bolts_left.bolt);
    for (int k = 0; k < 3; k++) Bolt_Copy(&j.bolt, &g.plate_group[k].bolts_right.bolt);
}

} // namespace

void Joint_Init_Side(Joint_Side_Rec *side)
{
    if (!side) return;
    Joint_Side_Rec &s = *side;
    Xsect_Init(&s.section);
    Xsect_Init(&s.joint_section);
    Xsect_Init(&s.section2);
    Clear_Member_Numbers(s);
    for (Plate_Rec *p : {&s.web_plate, &s.rib, &s.diag_rib, &s.beam_end_plate, &s.filler, &s.end_plate,
                         &s.layer, &s.tri_rib})
        Plate_Init(p);
    for (Weld_Rec &w : s.weld) Weld_Reset(&w);
    Bolt_Init(&s.bolt);
    s.conn_type = 0;
    s.contact_share = 0.0;
    s.thread_in_shear_plane = s.slip_class = s.filler_plate = 0;
    s.end_plate_h_o = s.end_plate_h_u = 0.0;
    s.separation_layer = 0;
    s.side_value_b = 0.0;
    s.side_value_c = 10.0;
    s.layer_gamma = 1.0;
    s.layer_preload = 0.0;
    s.side_option_a = 1;
    s.layer_edge = 10.0;
    s.cleat_length = s.cleat_gap = 0.0;
    s.rib_plate = 0;
    s.tri_rib_a = s.tri_rib_cut = 0.0;
    s.weld_both_sides = 1;
    s.bolts_per_row = 2;
    s.rows = 1;
    s.tension_rows = s.tension_rows_bottom = s.shear_rows = s.shear_rows_bottom = 1;
    s.e_2 = s.w_2 = s.e_1_col = s.e_o = 0.0;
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

void Joint_Apply_Host_Variant(Joint_Geom_Rec *geom)
{
    if (!geom) return;
    Joint_Geom_Rec &g = *geom;
    Joint_Side_Rec &s0 = g.side[0];
    switch (CurOb_Application_Number()) {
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
    case 161:
        g.state = JOINT_BEAM_SPLICE;
        g.sides = 0;
        s0.conn_type = JOINT_CONN_END_PLATE;
        s0.separation_layer = 1;
        s0.beam_end_plate_splice = 0;
        s0.ribs = 0;
        s0.web_plates = 0;
        break;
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

void Joint_Init_Geom(Joint_Geom_Rec *geom)
{
    if (!geom) return;
    Joint_Geom_Rec &g = *geom;
    g.state = 0;
    g.sides = 0;
    g.side_offset = 0.0;
    g.variant = 1;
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
    Joint_Apply_Host_Variant(&g);
}

void Joint_Apply_Host_Switches(Joint_Rec *joint)
{
    if (!joint) return;
    Joint_Rec &j = *joint;
    const int host = CurOb_Application_Number();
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
    j.check_column_web = 1;
    Joint_Apply_Host_Variant(&j.geom);
}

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
    Joint_Apply_Host_Switches(&j);
    Joint_Load_Alloc(&j.loads, 0, JOINT_LOADS_NODE);
    Axial_Set_Output_Option_Defaults(&j.out_opts);
    j.out_opts.extra_info = 0;
    j.out_opts.annex_params = 0;
    if (j.geom.side[0].conn_type != JOINT_CONN_COVER_PLATES) {
        j.out_opts.intermediate = 0;
        return 1;
    }
    j.out_opts.explanatory = 0;
    j.bolt.size_index = 5;
    if (j.same_bolt) {
        Bolt_Complete(&j.bolt);
        Spread_Joint_Bolt(j, false);
    }
    return 1;
}

int Joint_Init(Joint_Rec *joint) { return Joint_Reset(joint); }

int Joint_Reset_Column_Part(Joint_Geom_Rec *geom)
{
    if (!geom) return 0;
    Xsect_Init(&geom->column);
    Plate_Init(&geom->col_web_plate);
    Plate_Init(&geom->col_stiffener);
    Plate_Init(&geom->col_diag_stiffener);
    Init_Column_Numbers(*geom);
    return 1;
}

int Joint_Clear_Side_Member(Joint_Side_Rec *side)
{
    if (!side) return 0;
    Xsect_Init(&side->section);
    Xsect_Init(&side->joint_section);
    for (Plate_Rec *p : {&side->web_plate, &side->rib, &side->diag_rib, &side->beam_end_plate}) Plate_Init(p);
    Clear_Member_Numbers(*side);
    return 1;
}

int Joint_Clear_Side_Rec(const Joint_Side_Rec *source, Joint_Side_Rec *target)
{
    if (!target) return 0;
    Joint_Clear_Side_Member(target);
    if (source && source != target) Copy_Member_Part(*source, *target);
    return 1;
}

void Joint_Copy_Side(const Joint_Side_Rec *source, Joint_Side_Rec *target)
{
    if (source == target) return;
    Joint_Init_Side(target);
    Joint_Clear_Side_Rec(source, target);
    Copy_Connection_Part(*source, *target);
}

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

int Joint_Copy_Geom_Rec(const Joint_Geom_Rec *source, Joint_Geom_Rec *target)
{
    if (!source || !target) return 0;
    if (source == target) return 1;
    const Joint_Geom_Rec &s = *source;
    Joint_Geom_Rec &t = *target;
    Joint_Init_Geom(&t);
    t.state = s.state;
    t.sides = s.sides;
    t.side_offset = s.side_offset;
    t.variant = s.variant;
    Joint_Reset_Column_Part(&t);
    Copy_Column_Part(s, t);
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

void Joint_Spread_Bolt(Joint_Rec *joint)
{
    if (joint) Spread_Joint_Bolt(*joint, true);
}

void Joint_Free(Joint_Rec *joint)
{
    if (!joint) return;
    Joint_Load_Free(&joint->loads);
    Axial_Free_Output_Options(&joint->out_opts);
}

int Joint_Is_Cover_Plate_Splice(const Joint_Geom_Rec *g)
{
    return g && g->state == JOINT_BEAM_SPLICE && g->side[0].conn_type == JOINT_CONN_COVER_PLATES ? 1 : 0;
}

int Joint_Side_Processed(const Joint_Geom_Rec *g, int side)
{
    if (!g || side < 0 || side > 1) return 0;
    return (side == 0 ? g->sides != 1 : g->sides != 0) ? 1 : 0;
}
