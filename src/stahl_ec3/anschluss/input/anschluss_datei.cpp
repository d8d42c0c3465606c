// The joint's section of a data file.
#include "stahl_ec3/anschluss/input/anschluss_datei.h"

#include <cmath>
#include <cstdarg>

#include "output/datafld.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/input/datencheck.h"
#include "stahl_ec3/anschluss/input/vorgabe.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/sections/xsectfile.h"

namespace {

// Formatted writes that remember the first failure.
struct Out {
    // Borrowed: the struct never closes the stream.
    FILE *f;
    bool ok = true;
    void operator()(const char *format, ...) __attribute__((format(printf, 2, 3)))
    {
        // After the first failure further calls do nothing, so the write functions can run
        // straight through and test ok once at the end.
        if (!ok) return;
        va_list ap;
        va_start(ap, format);
        if (vfprintf(f, format, ap) < 0) ok = false;
        va_end(ap);
    }
    // Takes the return code of a section writer, where nonzero means failure. The argument is
    // evaluated before this call, so the callers put "if (o.ok)" in front of it; without that test
    // the section would still be written after an earlier failure.
    void block(int failed)
    {
        if (ok && failed) ok = false;
    }
};

// Reads fields in order; false at the first that is missing or not finite.
template <typename... T>
bool Get(FILE *f, T *...fields)
{
    // The number of fields read must equal the number of pointers passed, so a partly filled group
    // counts as a failure too.
    return Util_Read_Fields(f, fields...) == static_cast<int>(sizeof...(T));
}

// A count that indexes the 20-entry row arrays.
bool Row_Count_Ok(int n) { return n >= 0 && n <= JOINT_MAX_ROWS; }

// Covers the counts that are not used during reading; rows itself is also tested earlier, because
// the pitch loop already depends on it.
bool Side_Counts_Ok(const Joint_Side_Rec &s)
{
    return Row_Count_Ok(s.rows) && Row_Count_Ok(s.tension_rows) && Row_Count_Ok(s.tension_rows_bottom) &&
           Row_Count_Ok(s.shear_rows) && Row_Count_Ok(s.shear_rows_bottom) && Row_Count_Ok(s.cleat_rows);
}

void Write_Row_Pitches(Out &o, const Joint_Side_Rec &s)
{
    // n rows have n - 1 pitches: three rows write two values, one row or none writes just the line
    // end. Read_Row_Pitches derives the same number from rows, so both loops have to change
    // together.
    for (int i = 0; i < s.rows - 1 && i < JOINT_MAX_ROWS; i++) o(" %lf", s.row_pitch[i]);
    o("\n");
}

void Write_Row_Table(Out &o, const Joint_Side_Rec &s)
{
    // Bolt number and kind alternate row by row, followed by one beta_j for the side.
    // Read_Row_Table expects exactly this order at the current geometry version.
    for (int i = 0; i < s.rows && i < JOINT_MAX_ROWS; i++) o(" %d %d", s.row_bolts[i], s.row_kind[i]);
    o("\n");
    o(" %lf\n", s.beta_j);
}

[[nodiscard]] bool Read_Row_Pitches(FILE *f, Joint_Side_Rec &s)
{
    // There is no bound on the array here: the caller must have passed s.rows through Row_Count_Ok
    // first, or the loop could write past the end of row_pitch.
    for (int i = 0; i < s.rows - 1; i++)
        if (!Get(f, &s.row_pitch[i])) return false;
    return true;
}

[[nodiscard]] bool Read_Row_Table(FILE *f, Joint_Side_Rec &s, int v)
{
    // The table grew in steps: version 34 has nothing here, 35 the bolt numbers, 36 adds the kind
    // after each number and 41 adds beta_j. What the version lacks keeps the value it had before
    // the read. s.rows must already be read and checked.
    if (v >= 35)
        for (int i = 0; i < s.rows; i++) {
            if (!Get(f, &s.row_bolts[i])) return false;
            if (v >= 36 && !Get(f, &s.row_kind[i])) return false;
        }
    return v < 41 || Get(f, &s.beta_j);
}

[[nodiscard]] bool Read_Side_Head(FILE *f, Joint_Side_Rec &s, int v)
{
    // Reads what Joint_Write_Side puts first, then hands over to Joint_Read_Side for the parts
    // that depend on the version. The section and side readers return 0 on success, whereas Get
    // and this function return true, hence the mixed tests.
    if (Xsect_Read(f, &s.section)) return false;
    if (!Get(f, &s.ribs, &s.incl_deg, &s.haunch_incl_deg, &s.haunch_length)) return false;
    if (!Get(f, &s.haunch_t_w, &s.haunch_b_f, &s.haunch_t_f, &s.haunch_a)) return false;
    return Joint_Read_Side(f, &s, v) == 0;
}

void Box(const char *text)
{
    // Notices on converted data are kept back while refreshing or importing. The refusal of a
    // wrong import calls PrintMessage directly, since this function would swallow it.
    if (!refresh_mode && !import_mode) PrintMessage(text);
}

// Steps 4 to the end of the geometry; false on a read error.
// old_head_plate: the flag of older files (before geometry version 33) that
// a bolted frame corner has a head plate.
[[nodiscard]] bool Read_Geometry(FILE *f, Joint_Rec &j, int v, bool host_is_splice, bool &refused,
                                 int &old_head_plate)
{
    // The reads follow the field order of Joint_Write_Data, and nothing in the stream names a
    // field. Each field added later is read only from its version on; a read that is moved, or
    // given the wrong limit, shifts everything behind it.
    Joint_Geom_Rec &g = j.geom;
    Joint_Side_Rec &s0 = g.side[0];
    Joint_Side_Rec &s1 = g.side[1];
    int ignored_int = 0;
    double ignored = 0.0;

    if (Xsect_Read(f, &g.column) || Plate_Read(f, &g.col_web_plate) || Plate_Read(f, &g.col_stiffener))
        return false;
    if (!Get(f, &g.col_web_plates, &g.col_stiffeners, &g.col_stiffener_cut, &g.col_stiffener_a_f,
             &g.col_web_plate_a))
        return false;
    if (v >= 2 && !Get(f, &g.col_stiffener_a_w)) return false;
    if (v >= 43 && !Get(f, &g.col_stiffener_level)) return false;
    // Slots present only from version 7 to 37 are read and dropped to keep the stream in step. The
    // two similar reads below start at 21 and 27: a version 20 file has this integer but neither
    // of those.
    if (v >= 7 && v <= 37 && !Get(f, &ignored_int)) return false;
    if (v >= 10 && Plate_Read(f, &g.col_diag_stiffener)) return false;
    if (v >= 21 && v <= 37 && !Get(f, &ignored, &ignored)) return false;
    if (v >= 27 && v <= 37 && !Get(f, &ignored)) return false;

    if (!Read_Side_Head(f, s0, v)) return false;
    if (!Get(f, &g.state, &s0.conn_type, &g.sides)) return false;
    // Whether the data describe a cover-plate splice can be told only now that state and
    // connection type are read. An import must match the kind of the running program; refused
    // tells Joint_Read_Data to stop without completing the geometry.
    if (import_mode && Joint_Is_Cover_Plate_Splice(&g) != host_is_splice) {
        if (!refresh_mode)
            PrintMessage(host_is_splice
                             ? "!! ACHTUNG !!\nDie Importdaten können nur aus dem Programm Orvo-Tobra - "
                               "Laschenstoß übernommen werden!"
                             : "!! ACHTUNG !!\nDie Importdaten können nicht aus dem Programm Orvo-Tobra - "
                               "Laschenstoß übernommen werden!");
        refused = true;
        return false;
    }
    if (Plate_Read(f, &s0.end_plate) || Xsect_Read(f, &s0.section2)) return false;
    if (!Get(f, &s0.end_plate_h_o, &s0.end_plate_h_u, &s0.cleat_length, &s0.cleat_gap)) return false;
    if (!Get(f, &s0.tension_rows, &s0.e_2, &s0.e_o, &s0.e_1_col, &g.check_bolt_spacing)) return false;
    if (!Get(f, &s0.cleat_rows, &s0.cleat_e_t, &s0.cleat_p_t, &s0.filler_plate, &s0.shear_rows, &s0.rows))
        return false;
    // The count is tested before the pitches are read, because a damaged value would otherwise
    // drive the loop beyond the 20 entries.
    if (!Row_Count_Ok(s0.rows) || !Read_Row_Pitches(f, s0)) return false;
    if (!Get(f, &s0.thread_in_shear_plane) || Plate_Read(f, &s0.filler) || Bolt_Read(f, &s0.bolt))
        return false;
    for (Weld_Rec &w : s0.weld)
        if (Weld_Read(f, &w)) return false;

    if (v >= 1 && !Get(f, &s0.tension_rows_bottom)) return false;
    if (v >= 2 && !Get(f, &s0.slip_class)) return false;
    if (v >= 4 && !Get(f, &s0.weld_both_sides)) return false;
    if (v >= 5 && !Get(f, &s0.bolts_per_row, &s0.w_2)) return false;
    if (v >= 6 && !Get(f, &s0.shear_rows_bottom)) return false;
    // Files before version 7 carry no value for this and get 2.
    g.four_bolt_method = 2;
    if (v >= 7 && !Get(f, &g.four_bolt_method)) return false;
    if (v >= 8 && !Get(f, &g.tension_zone_rows_only, &g.limit_bolt_resistance)) return false;

    if (v >= 10 && Plate_Read(f, &g.head_plate)) return false;
    if (v >= 11 && !Get(f, &g.variant, &g.head_plate_a_w)) return false;
    if (v >= 12 && !Get(f, &g.head_plate_a_f)) return false;
    // The flag goes to the caller instead of the record, as only Convert_Old_Geometry needs it.
    // The slot still exists in the current layout, where Joint_Write_Data fills it with 0.
    if (v >= 13 && !Get(f, &old_head_plate)) return false;

    if (v >= 16 && (!Get(f, &s0.separation_layer, &s0.layer_gamma) || Plate_Read(f, &s0.layer))) return false;
    if (v >= 17 && !Get(f, &s0.layer_preload, &s0.side_option_a)) return false;
    if (v >= 18 && !Get(f, &g.tstub_with_welds)) return false;
    if (v >= 19 && !Get(f, &g.geom_option_a)) return false;
    if (v >= 20 && !Get(f, &g.check_cleat_bending)) return false;
    if (v >= 22 && !Get(f, &s0.contact_share)) return false;
    if (v >= 23 && !Get(f, &g.check_web_plate_dims)) return false;
    if (v >= 24 && !Get(f, &g.tension_zone_per_case)) return false;
    if (v >= 25 && (!Get(f, &s0.rib_plate, &s0.tri_rib_a, &s0.tri_rib_cut) || Plate_Read(f, &s0.tri_rib)))
        return false;
    if (v >= 26 && !Get(f, &s0.layer_edge)) return false;
    if (v >= 28 && !Get(f, &g.tstub_method)) return false;
    if (v >= 29) {
        if (!Get(f, &g.splice_gap, &g.splice_axis_offset, &g.splice_plate_offset)) return false;
        // The group reader gets v as well, so the layout of a group can depend on the version of
        // the geometry.
        for (Splice_Plate_Group_Rec &p : g.plate_group)
            if (Splice_Read_Plate_Group(f, &p, v)) return false;
        if (!Get(f, &g.auto_bolt_groups)) return false;
    }
    if (v >= 30 && !Get(f, &g.splice_no_axis_offset, &g.splice_plate_centring)) return false;
    if (v >= 31 && !Get(f, &g.splice_contact)) return false;
    if (v >= 33 && !Get(f, &g.head_plate_t, &g.head_plate_effective)) return false;
    if (v >= 34 && !Get(f, &g.projection_row_option)) return false;
    if (v >= 35 && !Get(f, &g.shear_with_tension)) return false;
    // Uses s0.rows from much further up; the table stores no length of its own.
    if (!Read_Row_Table(f, s0, v)) return false;
    if (v >= 36 && (Plate_Read(f, &g.inter_plate) || !Get(f, &g.inter_plate_h_o, &g.inter_plate_h_u)))
        return false;
    if (v >= 37 && !Get(f, &g.group_consideration, &g.mnv_interaction, &g.geom_option_c, &g.geom_option_d))
        return false;

    // Up to version 37 the stream describes one side only and the geometry ends here. Side 1 is
    // made from side 0, so checking the counts of side 0 is enough.
    if (v < 38) {
        Joint_Copy_Side(&s0, &s1);
        return Side_Counts_Ok(s0);
    }
    if (!Get(f, &g.side_offset)) return false;
    if (!Get(f, &s0.inter_stiffeners, &s0.inter_stiffener_d, &s0.inter_stiffener_l, &s0.inter_stiffener_t))
        return false;
    // Side 1 is stored in a different order from side 0: the connection type follows section2, the
    // thread flag comes after the welds, and the layer and rib plates stand together. The two
    // sequences can therefore not share one reader.
    if (!Read_Side_Head(f, s1, v) || Plate_Read(f, &s1.end_plate) || Xsect_Read(f, &s1.section2))
        return false;
    if (!Get(f, &s1.conn_type)) return false;
    if (!Get(f, &s1.end_plate_h_o, &s1.end_plate_h_u, &s1.cleat_length, &s1.cleat_gap)) return false;
    if (!Get(f, &s1.tension_rows, &s1.e_2, &s1.e_o, &s1.e_1_col)) return false;
    if (!Get(f, &s1.cleat_rows, &s1.cleat_e_t, &s1.cleat_p_t, &s1.filler_plate, &s1.shear_rows, &s1.rows))
        return false;
    if (!Row_Count_Ok(s1.rows) || !Read_Row_Pitches(f, s1)) return false;
    if (Plate_Read(f, &s1.filler) || Bolt_Read(f, &s1.bolt)) return false;
    for (Weld_Rec &w : s1.weld)
        if (Weld_Read(f, &w)) return false;
    if (!Get(f, &s1.thread_in_shear_plane, &s1.tension_rows_bottom, &s1.slip_class, &s1.weld_both_sides,
             &s1.bolts_per_row, &s1.w_2, &s1.shear_rows_bottom))
        return false;
    if (Plate_Read(f, &s1.layer) || Plate_Read(f, &s1.tri_rib)) return false;
    if (!Get(f, &s1.separation_layer, &s1.layer_gamma, &s1.layer_preload, &s1.side_option_a,
             &s1.contact_share))
        return false;
    if (!Get(f, &s1.rib_plate, &s1.tri_rib_a, &s1.tri_rib_cut, &s1.layer_edge)) return false;
    if (!Get(f, &s1.inter_stiffeners, &s1.inter_stiffener_d, &s1.inter_stiffener_l, &s1.inter_stiffener_t))
        return false;
    if (!Read_Row_Table(f, s1, v)) return false;
    // All row counts of both sides must fit the arrays before later code uses them as indices; one
    // bad count rejects the file although every field could be read.
    return Side_Counts_Ok(s0) && Side_Counts_Ok(s1);
}

// Lines 36 to 42 by record version r.
[[nodiscard]] bool Read_Switches(FILE *f, Joint_Rec &j, int r)
{
    // r is the version of the whole record and runs separately from the geometry version v. As in
    // the geometry, the order of the reads is the layout of the file.
    int reserved = 0;
    double reserved_d = 0.0;
    if (!Get(f, &j.component_method, &j.partial_forces, &j.calc_stiffness, &j.check_haunch_connection,
             &j.verify_profile_welds, &j.component_choice))
        return false;
    if (r >= 1 && !Get(f, &j.simplified_welds, &j.consider_shear, &j.check_stiffeners)) return false;
    if (r >= 2 && !Get(f, &j.verify_sections_at_cut, &j.section_method)) return false;
    if (r >= 3 && !Get(f, &j.check_column_web)) return false;
    // Replaces the value that Joint_Read_Data has already taken from the head of the record.
    if (r < 4) j.report_pass = 1;
    if (r >= 5 && !Get(f, &reserved)) return false;
    // Kept aside because the read from version 14 on reuses the variable; the notice further down
    // needs the value of this slot.
    const int reserved_5 = reserved;
    if (r >= 6 && !Get(f, &j.check_buckling)) return false;
    if (r >= 7 && !Get(f, &j.check_shear_field)) return false;
    if (r >= 8 && !Get(f, &j.buckling_method)) return false;
    if (r >= 9 && !Get(f, &j.check_sections)) return false;
    j.further_settings = 1;
    if (r >= 10 && !Get(f, &j.further_settings)) return false;
    if (r >= 13) {
        if (!Get(f, &j.same_bolt, &j.calc_switch_3) || Bolt_Read(f, &j.bolt)) return false;
    } else {
        // Records before version 13 have no common bolt. It is taken from side 0, so the geometry
        // must have been read before this function runs.
        j.same_bolt = 1;
        Bolt_Copy(&j.geom.side[0].bolt, &j.bolt);
    }
    if (r >= 14 && !Get(f, &reserved, &reserved_d)) return false;
    if (r >= 15 && !Get(f, &j.column_forces_from_equilibrium)) return false;
    if (r >= 16 && !Get(f, &j.calc_switch_22)) return false;
    if (r >= 17 && !Get(f, &j.equilibrium_columns)) return false;
    if (r >= 18) {
        if (!Get(f, &j.deviation_forces_announce_only)) return false;
    } else {
        // This also overrides the value read above for versions 10 to 17: before version 18 the
        // switch ends up as 1 whatever the file holds.
        j.further_settings = 1;
        j.deviation_forces_announce_only = 1;
    }
    if (r < 11 && j.geom.state == JOINT_BEAM_TO_COLUMN && j.geom.side[0].e_1_col > 0.1)
        j.further_settings = 1;
    // Only informs the user and changes no data. It concerns versions 5 to 13, in which the slot
    // saved above could be set.
    if (r >= 5 && r < 14 && reserved_5 && j.partial_forces && !j.verify_profile_welds)
        Box("*** Grundkomponenten mit Teilschnittgrößen ***\nDie Berechnung der Grundkomponente 19 wird "
            "nicht "
            "mehr unterstützt.\nAktivieren Sie bitte den Nachweis der Schweißnähte.");
    if (r <= 11 && j.verify_profile_welds)
        Box("*** Nachweis der Schweißnähte ***\nNach der konventionellen Methode werden die "
            "Querkräfte\njetzt "
            "alleine von den Stegnähten übernommen.");
    return true;
}

// Intermediate stiffeners of older frame corners were measured from the
// head plate: with an effective head plate their distance now refers to the
// upper column stiffeners.
void Convert_Inter_Stiffener_Distance(Joint_Geom_Rec &g)
{
    // Every condition must hold, including a plate thicker than 0.1 and existing column
    // stiffeners; otherwise the stored distance stays as it is.
    if (!(g.state == JOINT_FRAME_CORNER && g.variant == 1 && g.head_plate_effective && g.head_plate_t > 0.1 &&
          g.col_stiffeners))
        return;
    for (int i = 0; i < 2; i++) {
        if (!Joint_Side_Processed(&g, i)) continue;
        Joint_Side_Rec &s = g.side[i];
        if (s.conn_type != JOINT_CONN_END_PLATE || s.inter_stiffeners <= 0 || !(s.inter_stiffener_d > 0.001))
            continue;
        // For an inclined beam the plate thickness is measured along the cut, t / cos: 20 mm at
        // 10° counts as 20.3 mm.
        const double c = s.inclined ? std::cos(s.incl_deg * M_PI / 180.0) : 1.0;
        const double shift = g.head_plate_t / (2 * c) - s.end_plate_h_o;
        // With t = 20 and no inclination, a projection of 30 gives shift = 10 - 30 = -20 and the
        // distance grows by 20; without a projection shift is 10 and the distance grows by 10.
        s.inter_stiffener_d += g.head_plate_t / c <= s.end_plate_h_o ? -shift : shift;
        Box("Der Abstand der Zwischensteifen bezieht sich auf die oberen Stützensteifen.\nIst die Kopfplatte "
            "'statisch wirksam', wird sie maßgebend für den Abstand.\nDaher wurde Abstand der "
            "Zwischensteifen von "
            "den oberen Stützensteifen angepasst!");
    }
}

// Two-sided joints take neither intermediate stiffeners nor column
// stiffeners that stop short of the opposite flange.
void Convert_Two_Sided_Stiffeners(Joint_Geom_Rec &g)
{
    const bool kind = g.state == JOINT_BEAM_TO_COLUMN ||
                      ((g.state == JOINT_FRAME_CORNER || g.state == JOINT_T_JOINT) && g.variant == 1);
    // One-sided joints and joints without column stiffeners keep their values, including their
    // intermediate stiffeners.
    if (!kind || g.sides != 2 || !g.col_stiffeners) return;
    bool removed = false;
    // Both sides are cleared in any case; removed only records whether there was something to
    // lose, so that the notice does not appear for nothing.
    for (Joint_Side_Rec &s : g.side) {
        if (s.inter_stiffeners > 0 || s.inter_stiffener_d > 0.001) removed = true;
        s.inter_stiffeners = 0;
        s.inter_stiffener_d = 0.0;
    }
    if (removed) Box("Bei zweiseitigen Anschlussknoten können Zwischensteifen nicht berücksichtigt werden!");
    const Xsect_Rec &c = g.column;
    // Clear height between the flanges less the cut: h = 300, flanges of 10 and a cut of 20 give
    // 260. A stiffener of 200 would stop short and has its length reset to 0, one of 260 or more
    // stays, and a length up to 0.1 is left alone.
    const double clear = c.h - c.t_fo - c.t_fu - g.col_stiffener_cut;
    if (g.col_stiffener.l > 0.1 && g.col_stiffener.l < clear) {
        g.col_stiffener.l = 0.0;
        Box("Bei zweiseitigen Anschlussknoten sind Stegsteifen stets zwischenliegend anzuordnen!");
    }
}

// Older files of bolted frame corners (variant 1 or 2) flagged a head plate
// without its own thickness: it is the tension plate's. Above an end plate
// that projects over the beam the head plate carries nothing.
void Convert_Old_Head_Plate(Joint_Geom_Rec &g)
{
    const Joint_Side_Rec &s0 = g.side[0];
    int exists = 0;
    Plate_Rec p;
    // The plate is initialised before the query because its thickness is copied into the geometry
    // right after it.
    Plate_Init(&p);
    Joint_Get_Tension_Plate(&g, 0, 0, &exists, nullptr, nullptr, nullptr, &p);
    g.head_plate_t = p.t;
    // Without a projection of the end plate above the beam the head plate takes part in the
    // calculation and no notice is needed.
    if (s0.end_plate_h_o <= 0.1) {
        g.head_plate_effective = 1;
        return;
    }
    g.head_plate_effective = 0;
    // Which stiffeners decide depends on the variant: those of the column for variant 1, the ribs
    // of side 0 for variant 2. The choice affects only the wording of the notice.
    const bool unstiffened = g.variant == 1 ? g.col_stiffeners == 0 : s0.ribs == 0;
    Box(unstiffened
            ? "Kopfplatte bei geschraubten Rahmenecken:\nDie Kopfplatte ist statisch nicht relevant und wird "
              "daher bei der Bemessung nicht berücksichtigt!\n------\nAussteifend wirken nur Stegbleche und "
              "Stegsteifen."
            : "Kopfplatte bei geschraubten Rahmenecken:\nDie Kopfplatte ist statisch nicht relevant und wird "
              "daher bei der Bemessung nicht berücksichtigt!");
}

// Brings data of older layouts to the present meaning of the fields. Each limit is the geometry
// version from which the new meaning holds, so it stays fixed when JOINT_GEOM_VERSION rises; a
// version 42 file, for example, still passes through the conversion of the two-sided stiffeners
// but not through that of the distances.
void Convert_Old_Geometry(Joint_Rec &j, int v, int old_head_plate)
{
    Joint_Geom_Rec &g = j.geom;
    const Joint_Side_Rec &s0 = g.side[0];
    if (v < 29 && s0.conn_type == JOINT_CONN_END_PLATE && s0.rows > 1)
        Box(CurOb_Application_Number() == 161
                ? "Stirnblechanschluss:\nSind mehrere Schraubenreihen vorgesehen, werden Schraubengruppen "
                  "nun "
                  "automatisch gebildet."
                : "Stirnblechanschluss:\nSind mehrere Schraubenreihen vorgesehen, werden Schraubengruppen "
                  "nun "
                  "automatisch gebildet.\n--------------------\nBei Aktivierung der Funktion 'weitere "
                  "Einstellungen' (s. 1.Registerblatt) kann die\nautomatische Generierung von "
                  "Schraubengruppen "
                  "(s. 'Schraubengruppen automatisch',\n2.Registerblatt) unterdrückt und der bisherige "
                  "Zustand "
                  "wieder hergestellt werden.");
    // Stands before the conversion of the distances, which reads the head_plate_t and
    // head_plate_effective set here.
    if (v < 33 && CurOb_Application_Number() == 154 && (g.variant == 1 || g.variant == 2) &&
        s0.conn_type == JOINT_CONN_END_PLATE && old_head_plate)
        Convert_Old_Head_Plate(g);
    if (v < 42) Convert_Inter_Stiffener_Distance(g);
    if (v < 43) Convert_Two_Sided_Stiffeners(g);
    if (v < 30 && CurOb_Application_Number() != 161 && j.further_settings == 0 && s0.conn_type > 0 &&
        j.same_bolt && j.bolt.fitted) {
        Box("Anschluss mit Passschrauben:\nDiese können nun bei Aktivierung der Funktion 'weitere "
            "Einstellungen'\n(s. 1.Registerblatt) verwendet werden.");
        j.further_settings = 1;
    }
    if (g.limit_bolt_resistance || !g.tstub_with_welds) j.further_settings = 1;
    // Before version 5 an inclined beam without a haunch could have a haunch angle of 0. Taking
    // over the beam angle makes the difference of the two angles zero: 5° and 0° with no length
    // become 5° and 5°.
    if (v < 5)
        for (Joint_Side_Rec &s : g.side)
            if (std::fabs(s.incl_deg) > 0.1 && s.haunch_incl_deg < 0.1 && s.haunch_length < 0.1)
                s.haunch_incl_deg = s.incl_deg;
}

} // namespace

// Writes one side's common block in the current layout and is used for both sides. Reading it back
// takes Read_Side_Head for the section, ribs and haunch values and Joint_Read_Side for the rest.
// Returns 0, or 1 on a null argument or a failed write.
int Joint_Write_Side(FILE *stream, const Joint_Side_Rec *side)
{
    if (!stream || !side) return 1;
    const Joint_Side_Rec &s = *side;
    Out o{stream};
    o.block(Xsect_Write(stream, &s.section));
    o(" %d %lf %lf %lf ", s.ribs, s.incl_deg, s.haunch_incl_deg, s.haunch_length);
    o(" %lf %lf %lf %lf\n", s.haunch_t_w, s.haunch_b_f, s.haunch_t_f, s.haunch_a);
    if (o.ok) o.block(Plate_Write(stream, &s.rib));
    o(" %lf %lf %lf\n", s.rib_a_f, s.rib_a_w, s.rib_cut);
    if (o.ok) o.block(Plate_Write(stream, &s.beam_end_plate));
    o(" %d %lf %lf %lf", s.beam_end_plate_splice, s.beam_splice_e_2, s.beam_splice_e_o, s.beam_splice_p);
    o(" %lf %lf %lf", s.beam_splice_value_a, s.beam_splice_value_b, s.beam_splice_value_c);
    o(" %d %lf\n", s.haunch_rolled, s.haunch_r);
    if (o.ok) o.block(Plate_Write(stream, &s.web_plate));
    o(" %d %lf", s.web_plates, s.web_plate_a);
    o(" %d\n", s.haunch_both_sides);
    if (o.ok) o.block(Plate_Write(stream, &s.diag_rib));
    return o.ok ? 0 : 1;
}

// Starts behind the section and haunch values, which Read_Side_Head has already taken from the
// stream, so it cannot be called right at the start of a side block. v is the geometry version;
// fields newer than v are not touched. Returns 1 at the first failed read.
int Joint_Read_Side(FILE *stream, Joint_Side_Rec *side, int v)
{
    if (!stream || !side) return 1;
    Joint_Side_Rec &s = *side;
    FILE *f = stream;
    double ignored_section = 0.0;
    (void)ignored_section;
    if (v >= 3) {
        if (Plate_Read(f, &s.rib) || !Get(f, &s.rib_a_f, &s.rib_a_w)) return 1;
        // Joined the rib data later than the plate and its welds, so versions 3 to 8 read those
        // without a cut.
        if (v >= 9 && !Get(f, &s.rib_cut)) return 1;
    }
    if (v >= 11) {
        if (Plate_Read(f, &s.beam_end_plate)) return 1;
        if (!Get(f, &s.beam_end_plate_splice, &s.beam_splice_e_2, &s.beam_splice_e_o, &s.beam_splice_p))
            return 1;
        if (!Get(f, &s.beam_splice_value_a, &s.beam_splice_value_b, &s.beam_splice_value_c)) return 1;
    }
    if (v >= 14 && !Get(f, &s.haunch_rolled, &s.haunch_r)) return 1;
    if (v >= 15) {
        if (Plate_Read(f, &s.web_plate) || !Get(f, &s.web_plates, &s.web_plate_a)) return 1;
        if (v >= 39 && !Get(f, &s.haunch_both_sides)) return 1;
    }
    // Versions 29 to 37 hold a further section at this place; it is read into a local record and
    // dropped so that the following fields are found.
    if (v >= 29 && v <= 37) {
        Xsect_Rec ignored;
        Xsect_Init(&ignored);
        if (Xsect_Read(f, &ignored)) return 1;
    }
    if (v >= 40 && Plate_Read(f, &s.diag_rib)) return 1;
    return 0;
}

// Always writes the current layout, whatever version the data came from. A new field needs a
// raised version number and a read under that version at the same place in the matching reader.
// Returns 0, or 1 on a null argument or the first failed write, after which the output is
// incomplete.
int Joint_Write_Data(FILE *stream, Joint_Rec *joint)
{
    if (!stream || !joint) return 1;
    Joint_Rec &j = *joint;
    Joint_Geom_Rec &g = j.geom;
    const Joint_Side_Rec &s0 = g.side[0];
    const Joint_Side_Rec &s1 = g.side[1];
    Out o{stream};
    o(" %d\n", JOINT_DATA_VERSION);
    o(" %d %d %d\n", j.component_mask, j.report_pass, j.same_material);
    if (o.ok) o.block(Matl_Gamma_Write(stream, &j.gamma));
    if (o.ok) o.block(Matl_Write(stream, &j.material));
    if (o.ok) o.block(Joint_Load_Write(stream, &j.loads));
    // The geometry carries its own version number, so its layout can change without touching that
    // of the record around it.
    o(" %d\n", JOINT_GEOM_VERSION);
    if (o.ok) o.block(Xsect_Write(stream, &g.column));
    if (o.ok) o.block(Plate_Write(stream, &g.col_web_plate));
    if (o.ok) o.block(Plate_Write(stream, &g.col_stiffener));
    o(" %d %d %lf %lf %lf %lf %d\n", g.col_web_plates, g.col_stiffeners, g.col_stiffener_cut,
      g.col_stiffener_a_f, g.col_web_plate_a, g.col_stiffener_a_w, g.col_stiffener_level);
    if (o.ok) o.block(Plate_Write(stream, &g.col_diag_stiffener));
    if (o.ok) o.block(Joint_Write_Side(stream, &s0));
    o(" %d %d %d\n", g.state, s0.conn_type, g.sides);
    if (o.ok) o.block(Plate_Write(stream, &s0.end_plate));
    if (o.ok) o.block(Xsect_Write(stream, &s0.section2));
    o(" %lf %lf %lf %lf", s0.end_plate_h_o, s0.end_plate_h_u, s0.cleat_length, s0.cleat_gap);
    o(" %d %lf %lf %lf %d", s0.tension_rows, s0.e_2, s0.e_o, s0.e_1_col, g.check_bolt_spacing);
    o(" %d %lf %lf %d %d %d\n", s0.cleat_rows, s0.cleat_e_t, s0.cleat_p_t, s0.filler_plate, s0.shear_rows,
      s0.rows);
    Write_Row_Pitches(o, s0);
    o(" %d\n", s0.thread_in_shear_plane);
    if (o.ok) o.block(Plate_Write(stream, &s0.filler));
    if (o.ok) o.block(Bolt_Write(stream, &s0.bolt));
    for (const Weld_Rec &w : s0.weld)
        if (o.ok) o.block(Weld_Data_Block(stream, &w));
    o(" %d", s0.tension_rows_bottom);
    o(" %d", s0.slip_class);
    o(" %d", s0.weld_both_sides);
    o(" %d %lf", s0.bolts_per_row, s0.w_2);
    o(" %d", s0.shear_rows_bottom);
    o(" %d", g.four_bolt_method);
    o(" %d %d\n", g.tension_zone_rows_only, g.limit_bolt_resistance);
    if (o.ok) o.block(Plate_Write(stream, &g.head_plate));
    // The closing 0 fills the slot of the old head plate flag, which readers consume from version
    // 13 on; head_plate_t and head_plate_effective, written further down, hold that information
    // now.
    o(" %d %lf %lf %d", g.variant, g.head_plate_a_w, g.head_plate_a_f, 0);
    o(" %d %lf\n", s0.separation_layer, s0.layer_gamma);
    if (o.ok) o.block(Plate_Write(stream, &s0.layer));
    o(" %lf %d %d %d %d %lf", s0.layer_preload, s0.side_option_a, g.tstub_with_welds, g.geom_option_a,
      g.check_cleat_bending, s0.contact_share);
    o(" %d %d %d %lf %lf\n", g.check_web_plate_dims, g.tension_zone_per_case, s0.rib_plate, s0.tri_rib_a,
      s0.tri_rib_cut);
    if (o.ok) o.block(Plate_Write(stream, &s0.tri_rib));
    o(" %lf %d %lf %lf %lf\n", s0.layer_edge, g.tstub_method, g.splice_gap, g.splice_axis_offset,
      g.splice_plate_offset);
    for (const Splice_Plate_Group_Rec &p : g.plate_group)
        if (o.ok) o.block(Splice_Write_Plate_Group(stream, &p));
    o(" %d %d %d %d", g.auto_bolt_groups, g.splice_no_axis_offset, g.splice_plate_centring, g.splice_contact);
    o(" %lf %d %d %d\n", g.head_plate_t, g.head_plate_effective, g.projection_row_option,
      g.shear_with_tension);
    Write_Row_Table(o, s0);
    if (o.ok) o.block(Plate_Write(stream, &g.inter_plate));
    o(" %lf %lf %d %d %d %d\n", g.inter_plate_h_o, g.inter_plate_h_u, g.group_consideration,
      g.mnv_interaction, g.geom_option_c, g.geom_option_d);
    o(" %lf\n", g.side_offset);
    o(" %d %lf %lf %lf\n", s0.inter_stiffeners, s0.inter_stiffener_d, s0.inter_stiffener_l,
      s0.inter_stiffener_t);
    // From here on the order is the one the second half of Read_Geometry expects, not that of side
    // 0 above.
    if (o.ok) o.block(Joint_Write_Side(stream, &s1));
    if (o.ok) o.block(Plate_Write(stream, &s1.end_plate));
    if (o.ok) o.block(Xsect_Write(stream, &s1.section2));
    o(" %d", s1.conn_type);
    o(" %lf %lf %lf %lf", s1.end_plate_h_o, s1.end_plate_h_u, s1.cleat_length, s1.cleat_gap);
    o(" %d %lf %lf %lf", s1.tension_rows, s1.e_2, s1.e_o, s1.e_1_col);
    o(" %d %lf %lf %d %d %d\n", s1.cleat_rows, s1.cleat_e_t, s1.cleat_p_t, s1.filler_plate, s1.shear_rows,
      s1.rows);
    Write_Row_Pitches(o, s1);
    if (o.ok) o.block(Plate_Write(stream, &s1.filler));
    if (o.ok) o.block(Bolt_Write(stream, &s1.bolt));
    for (const Weld_Rec &w : s1.weld)
        if (o.ok) o.block(Weld_Data_Block(stream, &w));
    o(" %d", s1.thread_in_shear_plane);
    o(" %d", s1.tension_rows_bottom);
    o(" %d", s1.slip_class);
    o(" %d", s1.weld_both_sides);
    o(" %d %lf", s1.bolts_per_row, s1.w_2);
    o(" %d\n", s1.shear_rows_bottom);
    if (o.ok) o.block(Plate_Write(stream, &s1.layer));
    if (o.ok) o.block(Plate_Write(stream, &s1.tri_rib));
    o(" %d %lf", s1.separation_layer, s1.layer_gamma);
    o(" %lf %d %lf", s1.layer_preload, s1.side_option_a, s1.contact_share);
    o(" %d %lf %lf", s1.rib_plate, s1.tri_rib_a, s1.tri_rib_cut);
    o(" %lf", s1.layer_edge);
    o(" %d %lf %lf %lf\n", s1.inter_stiffeners, s1.inter_stiffener_d, s1.inter_stiffener_l,
      s1.inter_stiffener_t);
    Write_Row_Table(o, s1);
    if (o.ok) o.block(Axial_Write_Output_Options(stream, &j.out_opts));
    o(" %d %d %d %d %d %d", j.component_method, j.partial_forces, j.calc_stiffness, j.check_haunch_connection,
      j.verify_profile_welds, j.component_choice);
    o(" %d %d %d", j.simplified_welds, j.consider_shear, j.check_stiffeners);
    o(" %d %d", j.verify_sections_at_cut, j.section_method);
    // The 0 after check_column_web keeps the slot that Read_Switches skips from record version 5
    // on. Dropping it would shift every switch behind it.
    o(" %d %d %d %d %d %d %d %d %d\n", j.check_column_web, 0, j.check_buckling, j.check_shear_field,
      j.buckling_method, j.check_sections, j.further_settings, j.same_bolt, j.calc_switch_3);
    if (o.ok) o.block(Bolt_Write(stream, &j.bolt));
    // Two placeholders, an integer and a floating-point value, that Read_Switches consumes from
    // record version 14 on.
    o(" %d %lf", 0, 0.0);
    o(" %d", j.column_forces_from_equilibrium);
    o(" %d %d %d\n", j.calc_switch_22, j.equilibrium_columns, j.deviation_forces_announce_only);
    return o.ok ? 0 : 1;
}

// Returns 0 when everything was read, 1 on failure and 2 when a negative version number stands in
// place of the data and the defaults were set instead. On failure the record keeps what was read
// up to that point, so it is not the caller's earlier data.
int Joint_Read_Data(FILE *stream, Joint_Rec *joint)
{
    if (!stream || !joint) return 1;
    Joint_Rec &j = *joint;
    Joint_Init(&j);
    // Has to be determined between the initialisation and the reading: afterwards the geometry
    // describes the file and no longer the running program.
    const bool host_is_splice = Joint_Is_Cover_Plate_Splice(&j.geom);
    const int kind = import_mode ? FILE_VERSION_IMPORT : FILE_VERSION_INPUT;
    FILE *f = stream;
    int r = 0;
    if (!Get(f, &r)) return 1;
    // Nothing more is read after a negative version, and the completion at the end is not run for
    // the defaults.
    if (r < 0) {
        Joint_Set_Defaults(&j);
        return 2;
    }
    // Starts as failure, so each jump to done reports an error without setting anything. These
    // variables stand before the first goto because C++ does not allow a jump past an
    // initialisation into its scope.
    int result = 1;
    bool refused = false;
    int v = 0;
    int old_head_plate = 0;
    if (!Util_Check_File_Version(r, JOINT_DATA_VERSION, kind)) goto done;
    if (!Get(f, &j.component_mask, &j.report_pass, &j.same_material)) goto done;
    if (Matl_Gamma_Read(f, &j.gamma) || Matl_Read(f, &j.material) || Joint_Load_Read(f, &j.loads)) goto done;
    if (!Get(f, &v) || !Util_Check_File_Version(v, JOINT_GEOM_VERSION, kind)) goto done;
    // Initialised right before reading, so that fields an older version lacks hold defined start
    // values.
    Joint_Init_Geom(&j.geom);
    if (!Read_Geometry(f, j, v, host_is_splice, refused, old_head_plate)) goto done;
    Convert_Old_Geometry(j, v, old_head_plate);
    // The output options lie between the geometry and the switches, as Joint_Write_Data places
    // them.
    if (Axial_Read_Output_Options(f, &j.out_opts)) goto done;
    if (!Read_Switches(f, j, r)) goto done;
    // Follows the reading of the switches, as the values from the file would otherwise overwrite
    // any switch set here.
    Joint_Apply_Host_Switches(&j);
    // Only a hint about the grouping method; the data stay as they were read.
    if (j.further_settings == 0 && j.geom.auto_bolt_groups && j.geom.group_consideration == 0 &&
        (j.geom.side[0].conn_type == JOINT_CONN_END_PLATE ||
         j.geom.side[1].conn_type == JOINT_CONN_END_PLATE))
        Box("Ein verbessertes Verfahren zur automatischen Bildung von Schraubengruppen wurde "
            "implementiert.\n------\n"
            "Um ältere Ergebnisse zu reproduzieren, kann die Einstellung geändert werden,\nindem der "
            "Schalter "
            "'weitere Einstellungen' auf dem ersten Registerblatt gesetzt wird.\nDer Schalter zur Änderung "
            "des "
            "Verfahrens für 'Schraubengruppen automatisch bilden'\nbefindet sich in den Registern zur "
            "Anschlussbeschreibung.");
    result = 0;
done:
    // A refused import leaves before the completion, with the record only partly filled; other
    // failures past the version check still go through it and return 1.
    if (refused) return 1;
    // The corrections of the input check apply to whatever was read.
    Joint_Complete_Data(&j.geom, 0); // every calculation checks again
    return result;
}
