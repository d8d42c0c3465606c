// The complete default joint.
#include "stahl_ec3/anschluss/input/vorgabe.h"

#include <cstring>

#include "stahl_ec3/anschluss/input/datencheck.h"
#include "stahl_ec3/anschluss/input/korrektur.h"
#include "stahl_ec3/sections/xsectdef.h"

namespace {

void Set_Cleat_Angle(Xsect_Rec &s)
{
    Xsect_Init(&s);
    s.source = XSECT_SOURCE_LIBRARY;
    s.type = XSECT_ANGLE;
    std::snprintf(s.name, sizeof s.name, "%s", "L150X100X10");
    s.h = 150.0;
    s.t_w = 10.0;
    s.b_fo = 100.0;
    s.t_fo = 10.0;
    s.r = 13.0;
    s.rolled = 1;
    Matl_Set_From_Grade(&s.matl);
}

void Set_Side_Defaults(Joint_Geom_Rec &g, Joint_Side_Rec &s)
{
    Joint_Clear_Side_Member(&s);
    (void)Xsect_Set_Default_HE280A(&s.section); // completed and checked again just below
    if (Joint_Correct_Input(&s, 0, 0, nullptr, nullptr, 0, 0)) {
        // The library profile completes; nothing to report silently.
    }
    s.conn_type = JOINT_CONN_END_PLATE;
    for (Weld_Rec &w : s.weld) Weld_Init(&w);
    Bolt_Set_Defaults(&s.bolt);
    s.end_plate.t = 20.0;
    s.end_plate.b = 280.0;
    Set_Cleat_Angle(s.section2);
    s.end_plate_h_o = g.state == JOINT_FRAME_CORNER ? 20.0 : 80.0;
    s.end_plate_h_u = 20.0;
    s.cleat_length = 200.0;
    s.cleat_gap = 8.0;
    s.thread_in_shear_plane = (s.conn_type == JOINT_CONN_COVER_PLATES || s.separation_layer) ? 1 : 0;
    if (g.state == JOINT_FRAME_CORNER) {
        s.rows = 2;
        s.tension_rows = s.tension_rows_bottom = 1;
        s.shear_rows = s.shear_rows_bottom = 2;
        s.e_o = 70.0;
        s.row_pitch[0] = 170.0;
        g.col_stiffeners = 1;
        g.col_stiffener.t = s.section.t_fo;
        g.col_stiffener_a_f = g.col_stiffener_a_w = 4.0;
    } else {
        s.rows = 3;
        s.tension_rows = 2;
        s.tension_rows_bottom = 1;
        s.shear_rows = 1;
        s.shear_rows_bottom = 2;
        s.e_o = 40.0;
        s.row_pitch[0] = 90.0;
        s.row_pitch[1] = 170.0;
    }
    s.cleat_rows = 2;
    s.e_2 = 50.0;
    s.e_1_col = 0.0;
    s.cleat_e_t = 30.0;
    s.cleat_p_t = 70.0;
    s.w_2 = 55.0;
}

} // namespace

int Joint_Set_Geom_Defaults(Joint_Geom_Rec *geom)
{
    if (!geom) return 0;
    Joint_Geom_Rec &g = *geom;
    Joint_Init_Geom(&g);
    Joint_Reset_Column_Part(&g);
    (void)Xsect_Set_Default_HE280A(&g.column); // completed and checked again just below
    if (Joint_Correct_Column(&g, 0, nullptr, 0, 0)) {
        // The library profile completes; nothing to report silently.
    }
    for (Joint_Side_Rec &s : g.side) Set_Side_Defaults(g, s);
    for (int k = 0; k < 3; k++) Splice_Set_Plate_Group_Defaults(&g.plate_group[k], k);
    g.auto_bolt_groups = g.splice_no_axis_offset = g.splice_plate_centring = g.tension_zone_rows_only = 1;
    Joint_Apply_Host_Variant(&g);
    const int refused = Joint_Check_Data(&g, 0, nullptr, 0, 0);
    Joint_Complete_Data(&g, 0);
    return refused;
}

void Joint_Set_Defaults(Joint_Rec *joint)
{
    if (!joint) return;
    Joint_Reset(joint);
    (void)Joint_Set_Geom_Defaults(&joint->geom); // every calculation checks again and reports
    joint->calc_switch_22 = 1;
    if (Joint_Is_Cover_Plate_Splice(&joint->geom)) joint->partial_forces = 1;
}
