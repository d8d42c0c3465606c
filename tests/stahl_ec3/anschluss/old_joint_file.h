// Writes a joint's section of the data file as an older program wrote it:
// record version r, geometry version v. Each field is written only by the
// versions that carry it, and the fields that those versions carried and
// the current one dropped are written as the placeholders they read back
// (zeros). It lets the tests read files of old versions without keeping
// old program versions around.
#pragma once

#include <cstdio>
#include <string>

#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/model/laschen.h"
#include "stahl_ec3/anschluss/model/last_anschluss.h"
#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/elements/weld.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/sections/xsect.h"
#include "stahl_ec3/sections/xsectfile.h"
#include "testutil.h"

namespace old_joint_file {

// Puts a joint's section out as text through one Writer, which holds the open stream, the two
// version numbers and a success flag. Write sets the order: the record's head, its material and
// load blocks, then geometry, which goes by the geometry version and calls the helpers for sides,
// rows and plate groups, and at last switches, which goes by the record version. The single
// numbers carry no names, so position alone tells what a value means, and moving a call or a
// version test shifts what comes after it. The success flag is checked once, at the end.
struct Writer {
    FILE *f;
    int r, v;
    bool ok = true;
    // A block writer reports success as 0. Its call is an argument here, so it runs before ok is
    // looked at: after a failure the single numbers stop, later blocks are still attempted, and ok
    // stays false.
    void block(int failed) { ok = ok && failed == 0; }
    // fprintf returns the number of characters, at least 2 for a blank and a digit, or a negative
    // value on failure. The leading blank keeps neighbours apart: 3 and then 12 give " 3 12".
    void i(int x) { ok = ok && std::fprintf(f, " %d", x) > 0; }
    // Six decimals are printed, so 4.5 goes out as 4.500000 and finer digits are lost. A test that
    // compares values after reading needs numbers that survive this rounding.
    void d(double x) { ok = ok && std::fprintf(f, " %lf", x) > 0; }
    void nl() { ok = ok && std::fprintf(f, "\n") > 0; }
    void plate(const Plate_Rec &p) { block(Plate_Write(f, &p)); }
    void xsect(const Xsect_Rec &x) { block(Xsect_Write(f, &x)); }

    void pattern(const Splice_Bolt_Pattern_Rec &p)
    {
        block(Bolt_Write(f, &p.bolt));
        // The comma operator works strictly from left to right, so the order in the line is the
        // order in the file.
        i(p.rows), i(p.per_row), d(p.e1), d(p.p1), d(p.e2), d(p.p2);
        if (v >= 32) i(p.thread_in_shear_plane);
        nl();
    }
    void plate_group(const Splice_Plate_Group_Rec &g)
    {
        i(g.has_outer_plates), i(g.has_inner_plates);
        plate(g.outer_plate), plate(g.inner_plate);
        pattern(g.bolts_left), pattern(g.bolts_right);
        // In versions 30 and 31 the group has this flag while its two patterns still lack the
        // thread flag, which pattern writes from 32 on.
        if (v >= 30) i(g.web_plate_ignores_corners);
        nl();
    }
    // The side's head and its part read by Joint_Read_Side.
    void side_head(const Joint_Side_Rec &s)
    {
        xsect(s.section);
        i(s.ribs), d(s.incl_deg), d(s.haunch_incl_deg), d(s.haunch_length);
        d(s.haunch_t_w), d(s.haunch_b_f), d(s.haunch_t_f), d(s.haunch_a), nl();
        // The cut lies inside the rib's block: versions 3 to 8 write the plate and two numbers,
        // version 9 and later a third number directly behind them.
        if (v >= 3) {
            plate(s.rib), d(s.rib_a_f), d(s.rib_a_w);
            if (v >= 9) d(s.rib_cut);
        }
        if (v >= 11) {
            plate(s.beam_end_plate);
            i(s.beam_end_plate_splice), d(s.beam_splice_e_2), d(s.beam_splice_e_o), d(s.beam_splice_p);
            d(s.beam_splice_value_a), d(s.beam_splice_value_b), d(s.beam_splice_value_c);
        }
        if (v >= 14) i(s.haunch_rolled), d(s.haunch_r);
        if (v >= 15) {
            plate(s.web_plate), i(s.web_plates), d(s.web_plate_a);
            if (v >= 39) i(s.haunch_both_sides);
        }
        if (v >= 29 && v <= 37) xsect(s.section); // the section block of those versions
        if (v >= 40) plate(s.diag_rib);
        nl();
    }
    void row_table(const Joint_Side_Rec &s)
    {
        // With 4 rows, version 35 writes four bolt counts, and version 36 writes eight numbers,
        // count and kind in turn. Below 35 only the line end remains. beta_j stands outside this
        // condition and comes once per side.
        if (v >= 35)
            for (int k = 0; k < s.rows; k++) {
                i(s.row_bolts[k]);
                if (v >= 36) i(s.row_kind[k]);
            }
        if (v >= 41) d(s.beta_j);
        nl();
    }
    void pitches(const Joint_Side_Rec &s)
    {
        // There is one pitch fewer than rows: 4 rows give three numbers, and 1 or 0 rows give an
        // empty line.
        for (int k = 0; k < s.rows - 1; k++) d(s.row_pitch[k]);
        nl();
    }
    void geometry(const Joint_Rec &j, int old_head_plate)
    {
        const Joint_Geom_Rec &g = j.geom;
        const Joint_Side_Rec &s0 = g.side[0], &s1 = g.side[1];
        xsect(g.column), plate(g.col_web_plate), plate(g.col_stiffener);
        i(g.col_web_plates), i(g.col_stiffeners), d(g.col_stiffener_cut), d(g.col_stiffener_a_f),
            d(g.col_web_plate_a);
        if (v >= 2) d(g.col_stiffener_a_w);
        if (v >= 43) i(g.col_stiffener_level);
        if (v >= 7 && v <= 37) i(0);
        nl();
        if (v >= 10) plate(g.col_diag_stiffener);
        // Version 21 writes two zeros here and version 27 a third behind them; from 38 on none is
        // left.
        if (v >= 21 && v <= 37) d(0.0), d(0.0);
        if (v >= 27 && v <= 37) d(0.0);
        side_head(s0);
        i(g.state), i(s0.conn_type), i(g.sides), nl();
        plate(s0.end_plate), xsect(s0.section2);
        d(s0.end_plate_h_o), d(s0.end_plate_h_u), d(s0.cleat_length), d(s0.cleat_gap);
        i(s0.tension_rows), d(s0.e_2), d(s0.e_o), d(s0.e_1_col), i(g.check_bolt_spacing);
        i(s0.cleat_rows), d(s0.cleat_e_t), d(s0.cleat_p_t), i(s0.filler_plate), i(s0.shear_rows), i(s0.rows);
        nl(), pitches(s0);
        i(s0.thread_in_shear_plane), plate(s0.filler), block(Bolt_Write(f, &s0.bolt));
        for (const Weld_Rec &w : s0.weld) block(Weld_Data_Block(f, &w));
        if (v >= 1) i(s0.tension_rows_bottom);
        if (v >= 2) i(s0.slip_class);
        if (v >= 4) i(s0.weld_both_sides);
        if (v >= 5) i(s0.bolts_per_row), d(s0.w_2);
        if (v >= 6) i(s0.shear_rows_bottom);
        if (v >= 7) i(g.four_bolt_method);
        if (v >= 8) i(g.tension_zone_rows_only), i(g.limit_bolt_resistance);
        nl();
        if (v >= 10) plate(g.head_plate);
        if (v >= 11) i(g.variant), d(g.head_plate_a_w);
        if (v >= 12) d(g.head_plate_a_f);
        // Below version 13 the caller's old_head_plate has no place in the file and is ignored.
        if (v >= 13) i(old_head_plate);
        if (v >= 16) i(s0.separation_layer), d(s0.layer_gamma), plate(s0.layer);
        if (v >= 17) d(s0.layer_preload), i(s0.side_option_a);
        if (v >= 18) i(g.tstub_with_welds);
        if (v >= 19) i(g.geom_option_a);
        if (v >= 20) i(g.check_cleat_bending);
        if (v >= 22) d(s0.contact_share);
        if (v >= 23) i(g.check_web_plate_dims);
        if (v >= 24) i(g.tension_zone_per_case);
        if (v >= 25) i(s0.rib_plate), d(s0.tri_rib_a), d(s0.tri_rib_cut), plate(s0.tri_rib);
        if (v >= 26) d(s0.layer_edge);
        if (v >= 28) i(g.tstub_method);
        if (v >= 29) {
            // The three distances end their line before the plate groups begin, and the switch for
            // the bolt groups follows the last group.
            d(g.splice_gap), d(g.splice_axis_offset), d(g.splice_plate_offset), nl();
            for (const Splice_Plate_Group_Rec &p : g.plate_group) plate_group(p);
            i(g.auto_bolt_groups);
        }
        if (v >= 30) i(g.splice_no_axis_offset), i(g.splice_plate_centring);
        if (v >= 31) i(g.splice_contact);
        if (v >= 33) d(g.head_plate_t), i(g.head_plate_effective);
        if (v >= 34) i(g.projection_row_option);
        if (v >= 35) i(g.shear_with_tension);
        nl(), row_table(s0);
        if (v >= 36) plate(g.inter_plate), d(g.inter_plate_h_o), d(g.inter_plate_h_u);
        if (v >= 37) i(g.group_consideration), i(g.mnv_interaction), i(g.geom_option_c), i(g.geom_option_d);
        nl();
        // Below version 38 the geometry ends here, and whatever side 1 holds is not written. The
        // code after this point needs no tests up to 38, but side_head and row_table still apply
        // theirs for 39 to 41 to side 1.
        if (v < 38) return;
        d(g.side_offset), nl();
        i(s0.inter_stiffeners), d(s0.inter_stiffener_d), d(s0.inter_stiffener_l), d(s0.inter_stiffener_t),
            nl();
        side_head(s1);
        plate(s1.end_plate), xsect(s1.section2), i(s1.conn_type);
        d(s1.end_plate_h_o), d(s1.end_plate_h_u), d(s1.cleat_length), d(s1.cleat_gap);
        i(s1.tension_rows), d(s1.e_2), d(s1.e_o), d(s1.e_1_col);
        i(s1.cleat_rows), d(s1.cleat_e_t), d(s1.cleat_p_t), i(s1.filler_plate), i(s1.shear_rows), i(s1.rows);
        nl(), pitches(s1);
        plate(s1.filler), block(Bolt_Write(f, &s1.bolt));
        for (const Weld_Rec &w : s1.weld) block(Weld_Data_Block(f, &w));
        // Side 1 has an order of its own: its thread flag follows the welds, while on side 0 it
        // stands before the filler. One shared helper for both sides would therefore misplace
        // values.
        i(s1.thread_in_shear_plane), i(s1.tension_rows_bottom), i(s1.slip_class), i(s1.weld_both_sides);
        i(s1.bolts_per_row), d(s1.w_2), i(s1.shear_rows_bottom), nl();
        plate(s1.layer), plate(s1.tri_rib);
        i(s1.separation_layer), d(s1.layer_gamma), d(s1.layer_preload), i(s1.side_option_a),
            d(s1.contact_share);
        i(s1.rib_plate), d(s1.tri_rib_a), d(s1.tri_rib_cut), d(s1.layer_edge);
        i(s1.inter_stiffeners), d(s1.inter_stiffener_d), d(s1.inter_stiffener_l), d(s1.inter_stiffener_t),
            nl();
        row_table(s1);
    }
    // Lines 36 to 42 as record version r wrote them.
    void switches(const Joint_Rec &j)
    {
        // These six are written for any r. Versions 4, 11 and 12 add nothing to this block, so r =
        // 12 gives the same numbers as r = 10.
        i(j.component_method), i(j.partial_forces), i(j.calc_stiffness), i(j.check_haunch_connection),
            i(j.verify_profile_welds), i(j.component_choice);
        if (r >= 1) i(j.simplified_welds), i(j.consider_shear), i(j.check_stiffeners);
        if (r >= 2) i(j.verify_sections_at_cut), i(j.section_method);
        if (r >= 3) i(j.check_column_web);
        if (r >= 5) i(0);
        if (r >= 6) i(j.check_buckling);
        if (r >= 7) i(j.check_shear_field);
        if (r >= 8) i(j.buckling_method);
        if (r >= 9) i(j.check_sections);
        if (r >= 10) i(j.further_settings);
        // The bolt block starts on a new line, and the numbers of record version 14 and later
        // stand behind it.
        if (r >= 13) i(j.same_bolt), i(j.calc_switch_3), nl(), block(Bolt_Write(f, &j.bolt));
        if (r >= 14) i(0), d(0.0);
        if (r >= 15) i(j.column_forces_from_equilibrium);
        if (r >= 16) i(j.calc_switch_22);
        if (r >= 17) i(j.equilibrium_columns);
        if (r >= 18) i(j.deviation_forces_announce_only);
        nl();
    }
};

// The whole section; old_head_plate is the reserved int of line 18 that
// files before geometry version 33 used as the head-plate flag.
inline std::string Write(Joint_Rec &j, int r, int v, int old_head_plate = 0)
{
    testutil::Doc_Stream out;
    Writer w{out.f, r, v};
    w.i(r), w.nl();
    w.i(j.component_mask), w.i(j.report_pass), w.i(j.same_material), w.nl();
    w.block(Matl_Gamma_Write(out.f, &j.gamma));
    w.block(Matl_Write(out.f, &j.material));
    w.block(Joint_Load_Write(out.f, &j.loads));
    // The geometry version is written directly before the geometry it governs, apart from the
    // record version at the very top; the two are chosen independently.
    w.i(v), w.nl();
    w.geometry(j, old_head_plate);
    w.block(Axial_Write_Output_Options(out.f, &j.out_opts));
    w.switches(j);
    // EXPECT is needed because a fatal ASSERT returns without a value and cannot stand in a
    // function that returns a string. The text is handed back even when a write failed.
    EXPECT_TRUE(w.ok);
    return out.text();
}

} // namespace old_joint_file
