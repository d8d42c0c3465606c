// Test helpers of the hinged connection module: a record that owns its arrays.
#pragma once

#include "platform/kiv.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

namespace hinge_test {

// Refresh mode (no message boxes) for the life of the guard.
struct Refresh_Guard {
    int saved = refresh_mode;
    Refresh_Guard() { refresh_mode = 1; }
    ~Refresh_Guard() { refresh_mode = saved; }
};

struct Hinge_Holder {
    Hinge_Rec rec{};
    Hinge_Holder() { Hinge_Reset(&rec); }
    ~Hinge_Holder() { Hinge_Free(&rec); }
    Hinge_Holder(const Hinge_Holder &) = delete;
    Hinge_Holder &operator=(const Hinge_Holder &) = delete;
};

} // namespace hinge_test

#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/gelenkanschl/gelenkcheck.h"
#include "stahl_ec3/sections/xsect_test_util.h"

namespace hinge_test {

// A fin plate 150 x 100 x 10 (vertical width x length x thickness) welded to
// the web of a main beam I 400 (t_w 8.6, flanges 180 x 13.5, r 21) and bolted
// to the web of a secondary beam I 300 (t_w 7.1, flanges 150 x 10.7, r 15):
// two rows at e_z,0 40 and p_z 70, one column at e_x,0 50 from the free end;
// gap s 10, ü_o 60, h_o 0, throat a_w 4; the top notch e_o 40, a_o 90 with a
// drilled corner r_b 8.5 clears the main beam's top flange; the common bolt
// of the defaults.
inline void Fill_Fin_Plate(Hinge_Rec *rec)
{
    Hinge_Reset(rec);
    Hinge_Geom_Rec &g = rec->geom;
    g.gamma.from_annex = 1;
    Matl_Gamma_Refresh_From_NAD(&g.gamma);
    g.conn_type = HINGE_TYPE_FIN_PLATE;
    g.support = HINGE_SUPPORT_WEB;
    g.plate_check_at_bolts = 0;
    g.uniform_grade = 1;
    Matl_Set_From_Grade(&g.material);
    g.ht_section = xsect_test::Param(XSECT_I, 400, 8.6, 180, 13.5, 180, 13.5, 1, 21);
    g.uniform_bolt = 1;
    Bolt_Set_Defaults(&g.bolt);
    Hinge_Side_Rec &s = g.side[HINGE_RIGHT];
    s.present = 1;
    s.nt_section = xsect_test::Param(XSECT_I, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15);
    s.fin_plate.t = 10;
    s.fin_plate.b = 150;
    s.fin_plate.l = 100;
    s.gap_s = 10;
    s.overhang_top = 60;
    s.weld_a = 4;
    s.notch_top = 1;
    s.notch_top_e = 40;
    s.notch_top_a = 90;
    s.notch_with_hole = 1;
    s.notch_radius = 8.5;
    s.nt_rows = 2;
    s.nt_edge_z = 40;
    s.nt_pitch_z[0] = 70;
    s.nt_cols = 1;
    s.nt_edge_x = 50;
    s.ht_cols = 2;
    Hinge_Propagate_Grade_And_Bolt(&g);
}

} // namespace hinge_test
