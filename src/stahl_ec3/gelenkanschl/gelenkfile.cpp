// Data file of the hinged connection module.
#include "stahl_ec3/gelenkanschl/gelenkfile.h"

#include <algorithm>

#include "output/datafld.h"
#include "stahl_ec3/gelenkanschl/gelenkcheck.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectfile.h"

namespace {

constexpr int LAST_GRADE = 26; // grade indexes above are not in the grade list of the module

// A pattern's row values: the n - 1 used spacings and a closing 0, so that the
// count of values is n whatever n is (the file has always held n values).
[[nodiscard]] bool Write_Spacings(FILE *stream, const double *p, int n)
{
    // With n = 3 the line holds p[0], p[1] and the closing 0; with n = 1 only the closing 0; with
    // n = 0 neither statement writes, so an empty pattern leaves just its count and edge distance
    // in the file.
    for (int i = 0; i < n - 1; i++)
        if (fprintf(stream, " %lf", p[i]) < 0) return false;
    if (n >= 1 && fprintf(stream, " %lf", 0.0) < 0) return false;
    return true;
}

// A pattern holds at most 21 rows or columns (20 spacings); 0 is a pattern
// the connection type does without (the support bolts of a fin plate).
bool Count_Ok(int n) { return n >= 0 && n <= HINGE_MAX_ROWS; }

// n values: the spacings into the array, the closing value into the slot
// after them when there is one.
[[nodiscard]] bool Read_Spacings(FILE *stream, double *p, int n)
{
    // The loop consumes exactly n values, as many as Write_Spacings puts out. Stopping at the last
    // used spacing would leave the closing 0 in the stream, and the next field would read it as
    // its own value.
    for (int i = 0; i < n; i++) {
        double v = 0.0;
        if (Util_Read_Finite(stream, &v)) return false;
        // Count_Ok admits 21 rows but the array has 20 slots. For n = 21 the value at i = 20 is
        // read to keep the stream in step and then dropped; without the test it would land behind
        // the array.
        if (i < HINGE_SPACINGS) p[i] = v;
    }
    return true;
}

// The order and number of fields here must match what Read_Side takes for the newest geometry
// version. A new field needs a higher HINGE_GEOM_VERSION and a version test in Read_Side, else
// older files are read out of step.
[[nodiscard]] bool Write_Side(FILE *stream, const Hinge_Side_Rec &s)
{
    // %lf keeps six decimals, so a value comes back rounded to the sixth place.
    if (fprintf(stream, " %d %lf %lf %lf %lf %lf %lf %lf %lf\n", s.present, s.angle_length, s.notch_top_e,
                s.notch_bottom_e, s.notch_top_a, s.notch_bottom_a, s.gap_s, s.overhang_top,
                s.support_top) < 0)
        return false;
    // The section, plate and bolt writers return nonzero on failure, the reverse of the bool
    // helpers in this file, hence the missing negation here.
    if (Xsect_Write(stream, &s.nt_section) || Xsect_Write(stream, &s.angle_section)) return false;
    if (Plate_Write(stream, &s.end_plate) || Plate_Write(stream, &s.fin_plate)) return false;
    // The clamped count is used for both the printed number and the spacings, so the two agree,
    // the pitch array is not overrun and Count_Ok accepts the count on reading. The record itself
    // stays unchanged.
    const int n_z = std::clamp(s.nt_rows, 0, static_cast<int>(HINGE_MAX_ROWS));
    const int n_x = std::clamp(s.nt_cols, 0, static_cast<int>(HINGE_MAX_ROWS));
    if (fprintf(stream, " %d %lf", n_z, s.nt_edge_z) < 0 || !Write_Spacings(stream, s.nt_pitch_z, n_z))
        return false;
    fprintf(stream, "\n");
    if (fprintf(stream, " %d %lf", n_x, s.nt_edge_x) < 0 || !Write_Spacings(stream, s.nt_pitch_x, n_x))
        return false;
    fprintf(stream, "\n");
    // The literal 0.0 keeps the place of a field the record does not hold; Read_Side takes it into
    // a throwaway variable. Removing it on one side only would shift the fields that follow.
    if (fprintf(stream, " %lf %lf %lf %d %lf %d", s.weld_a, 0.0, s.weld_a_s, s.notch_with_hole,
                s.notch_radius, s.side_word) < 0)
        return false;
    if (fprintf(stream, " %d %d %d\n", s.centre_element, s.ht_bolt_print_flag, s.nt_bolt_print_flag) < 0)
        return false;
    if (Bolt_Write(stream, &s.ht_bolt) || Bolt_Write(stream, &s.nt_bolt)) return false;
    return fprintf(stream, " %d %d %d\n", s.web_reinforcement, s.notch_top, s.notch_bottom) >= 0;
}

// g is the version of the geometry block, not of the file. Fields an older block lacks keep what
// Hinge_Geom_Init gave them, unless they are derived below.
[[nodiscard]] bool Read_Side(FILE *stream, Hinge_Side_Rec &s, int g)
{
    if (Util_Read_Fields(stream, &s.present, &s.angle_length, &s.notch_top_e, &s.notch_bottom_e,
                         &s.notch_top_a, &s.notch_bottom_a, &s.gap_s, &s.overhang_top, &s.support_top) != 9)
        return false;
    if (Xsect_Read(stream, &s.nt_section) || Xsect_Read(stream, &s.angle_section)) return false;
    if (Plate_Read(stream, &s.end_plate) || Plate_Read(stream, &s.fin_plate)) return false;
    // The count is tested before it drives Read_Spacings, so a damaged number such as -1 or 500
    // ends the read here instead of consuming the fields that follow.
    if (Util_Read_Fields(stream, &s.nt_rows, &s.nt_edge_z) != 2 || !Count_Ok(s.nt_rows)) return false;
    if (!Read_Spacings(stream, s.nt_pitch_z, s.nt_rows)) return false;
    if (Util_Read_Fields(stream, &s.nt_cols, &s.nt_edge_x) != 2 || !Count_Ok(s.nt_cols)) return false;
    if (!Read_Spacings(stream, s.nt_pitch_x, s.nt_cols)) return false;
    double unused = 0.0;
    if (Util_Read_Fields(stream, &s.weld_a, &unused, &s.weld_a_s, &s.notch_with_hole, &s.notch_radius,
                         &s.side_word) != 6)
        return false;
    if (g > 1) {
        if (Util_Read_Fields(stream, &s.centre_element, &s.ht_bolt_print_flag, &s.nt_bolt_print_flag) != 3)
            return false;
        if (Bolt_Read(stream, &s.ht_bolt) || Bolt_Read(stream, &s.nt_bolt)) return false;
    }
    if (g > 3 && Util_Read_Int(stream, &s.web_reinforcement)) return false;
    if (g > 7) {
        if (Util_Read_Fields(stream, &s.notch_top, &s.notch_bottom) != 2) return false;
    } else {
        // Blocks up to version 7 have no notch switches, so they follow from the sizes: a notch
        // exists only when both its dimensions exceed 0.01. With e = 50 and a = 30 the switch is
        // 1, with e = 50 and a = 0 it is 0.
        s.notch_top = s.notch_top_e > 0.01 && s.notch_top_a > 0.01;
        s.notch_bottom = s.notch_bottom_e > 0.01 && s.notch_bottom_a > 0.01;
    }
    return true;
}

// Geometry version 0 stored e_x,0 of the support bolts from the other end and
// one support pattern for the web shared by both sides.
void Convert_Support_Patterns(Hinge_Geom_Rec &g)
{
    // With half width 100, a stored value of 30, four columns and a pitch of 40, the new edge
    // distance is 100 - 30 - 40 = 30. With two columns there is no pitch to take off, which gives
    // 70.
    for (Hinge_Side_Rec &s : g.side)
        s.ht_edge_x =
            Hinge_Element_Half_Width(g.conn_type, &s) - s.ht_edge_x - (s.ht_cols > 2 ? s.ht_pitch_x : 0.0);
    if (g.support != HINGE_SUPPORT_WEB) return;
    const bool right_leads = g.side[HINGE_RIGHT].present || !g.side[HINGE_LEFT].present;
    const Hinge_Side_Rec &a = g.side[right_leads ? HINGE_RIGHT : HINGE_LEFT];
    Hinge_Side_Rec &b = g.side[right_leads ? HINGE_LEFT : HINGE_RIGHT];
    // The shift keeps the bolts of both sides at the same height although the elements start at
    // different ones. Tops at 90 (a) and 70 (b) give 20, so an edge distance of 40 on a becomes 60
    // on b, and both first rows lie at 130.
    const double shift = (a.support_top + a.overhang_top) - (b.support_top + b.overhang_top);
    b.ht_rows = a.ht_rows;
    std::copy(a.ht_pitch_z, a.ht_pitch_z + HINGE_SPACINGS, b.ht_pitch_z);
    b.ht_cols = a.ht_cols;
    b.ht_pitch_x = a.ht_pitch_x;
    b.ht_edge_z = a.ht_edge_z + shift;
    // This keeps the columns equally far from the web's axis. With half widths 100 (a) and 90 (b),
    // an edge distance of 30 becomes 20: 100 - 30 = 90 - 20 = 70.
    b.ht_edge_x =
        a.ht_edge_x + Hinge_Element_Half_Width(g.conn_type, &b) - Hinge_Element_Half_Width(g.conn_type, &a);
    b.nt_edge_z = a.nt_edge_z + shift;
}

// Only the index is capped: 30 becomes 26, 12 stays. The other material values are not adapted to
// the new index.
void Limit_Grade(Matl_Rec &m) { m.grade = std::min(m.grade, LAST_GRADE); }

// What every read ends with, whatever its result.
void Finish(Hinge_Rec *rec)
{
    // Whatever Read_Body read or set for this flag ends here, so the caller gets 0 after every
    // read.
    rec->record_flag = 0;
    rec->output_options.switch_13 = 0;
    Hinge_Geom_Rec &g = rec->geom;
    // A plate as support is turned into a web. The main member's section is replaced only if its
    // type is outside class 4, so a suitable section from the file survives.
    if (g.support == HINGE_SUPPORT_PLATE) {
        g.support = HINGE_SUPPORT_WEB;
        if (!Xsect_Is_In_Class(4, g.ht_section.type)) (void)Xsect_Set_Default_HE280A(&g.ht_section);
    }
    Limit_Grade(g.material);
    Limit_Grade(g.ht_section.matl);
    g.bolt.kind_of_hole = 0;
    for (Hinge_Side_Rec &s : g.side) {
        // A flat is accepted for the secondary beam besides the class 4 sections; other types give
        // way to the default profile.
        if (!Xsect_Is_In_Class(4, s.nt_section.type) && s.nt_section.type != XSECT_FLAT)
            (void)Xsect_Set_Default_HE280A(&s.nt_section);
        if (s.angle_section.type != XSECT_ANGLE) (void)Xsect_Set_Default_L150x100x10(&s.angle_section);
        Limit_Grade(s.nt_section.matl);
        Limit_Grade(s.angle_section.matl);
        Limit_Grade(s.end_plate.material);
        Limit_Grade(s.fin_plate.material);
        // The common bolt and this one lose their kind of hole; ht_bolt keeps the one it was read
        // with.
        s.nt_bolt.kind_of_hole = 0;
    }
}

[[nodiscard]] int Read_Body(FILE *stream, Hinge_Rec *rec, int v)
{
    if (Util_Read_Fields(stream, &rec->standard, &rec->notch_check, &rec->notch_plastic, &rec->weld_check) !=
        4)
        return 1;
    // Each field added later is read only from the file version that introduced it; for older
    // files the value left by Hinge_Reset stands.
    if (v > 0 && Util_Read_Int(stream, &rec->resistance_check)) return 1;
    if (v > 1 && Util_Read_Int(stream, &rec->pass)) return 1;
    int g = 0;
    if (Util_Read_Int(stream, &g)) return 1;
    if (!Util_Check_File_Version(g, HINGE_GEOM_VERSION, FILE_VERSION_INPUT)) return 1;
    Hinge_Geom_Rec &geom = rec->geom;
    // The initialisation has to come before the first geometry field, since it supplies the values
    // for what an older block does not contain.
    Hinge_Geom_Init(&geom);
    if (Util_Read_Fields(stream, &geom.full_strength_welds, &geom.uniform_grade, &geom.conn_type,
                         &geom.weld_method, &geom.gamma_m_din) != 5)
        return 1;
    if (Matl_Gamma_Read(stream, &geom.gamma) || Matl_Read(stream, &geom.material) ||
        Xsect_Read(stream, &geom.ht_section))
        return 1;
    for (Hinge_Side_Rec &s : geom.side)
        if (!Read_Side(stream, s, g)) return 1;
    if (Bolt_Read(stream, &geom.bolt)) return 1;
    if (Util_Read_Fields(stream, &geom.bolt_thread, &geom.method, &geom.support, &geom.check_spacings) != 4)
        return 1;
    Hinge_Side_Rec &r = geom.side[HINGE_RIGHT];
    Hinge_Side_Rec &l = geom.side[HINGE_LEFT];
    // bearing_param belongs to the whole geometry but sits inside the right side's line; the left
    // side's line has no such field.
    if (Util_Read_Fields(stream, &r.ht_rows, &r.ht_edge_z, &geom.bearing_param, &r.ht_cols, &r.ht_edge_x,
                         &r.ht_pitch_x) != 6 ||
        !Count_Ok(r.ht_rows) || !Count_Ok(r.ht_cols) || !Read_Spacings(stream, r.ht_pitch_z, r.ht_rows))
        return 1;
    if (g > 0) {
        if (Util_Read_Fields(stream, &l.ht_rows, &l.ht_edge_z, &l.ht_cols, &l.ht_edge_x, &l.ht_pitch_x) !=
                5 ||
            !Count_Ok(l.ht_rows) || !Count_Ok(l.ht_cols) || !Read_Spacings(stream, l.ht_pitch_z, l.ht_rows))
            return 1;
    } else {
        // The conversion needs the connection type, the support and both sides' element sizes, so
        // it can run only after these have been read.
        Convert_Support_Patterns(geom);
    }
    if (g > 2 && Util_Read_Int(stream, &geom.uniform_bolt)) return 1;
    if (g > 4 && Util_Read_Int(stream, &geom.no_contact_pressure)) return 1;
    if (g > 5) {
        if (Util_Read_Fields(stream, &geom.plate_check_at_bolts, &geom.contact_height) != 2) return 1;
    } else if (geom.method == 0) {
        geom.full_strength_welds = 0;
    }
    if (g > 6 && Util_Read_Int(stream, &geom.eccs_checks_info_only)) return 1;
    if (g > 8) {
        if (Util_Read_Int(stream, &geom.nt_bearing_option)) return 1;
    } else {
        geom.nt_bearing_option = 1;
    }
    if (Hinge_Load_Read(stream, &rec->loads)) return 1;
    // The results are sized by the number of loads, so the load block must be read first.
    Hinge_Alloc_Results(rec, rec->loads.count);
    if (Axial_Read_Output_Options(stream, &rec->output_options)) return 1;
    if (v > 2 && Util_Read_Int(stream, &rec->notch_region_only)) return 1;
    if (v == 4) rec->record_flag = 1;
    if (v >= 5 && Util_Read_Int(stream, &rec->record_flag)) return 1;
    if (v <= 3) {
        // The old switch must be tested before it is overwritten below. A file with notch_check 0
        // becomes a check of the notch region only, without plastic resistance; one with 1 keeps
        // its settings.
        if (!rec->notch_check) {
            rec->notch_region_only = 1;
            rec->notch_plastic = 0;
        }
        rec->notch_check = 1;
        rec->record_flag = 1;
    }
    Hinge_Complete_Input(rec->standard, &geom, 0); // every calculation checks again
    return 0;
}

} // namespace

// Writes the newest layout whatever version the record was read from, in the order Read_Body
// expects. After a failure the stream holds a partial record.
int Hinge_Write_Datafile(FILE *stream, Hinge_Rec *rec)
{
    if (!stream || !rec) return 1;
    const Hinge_Geom_Rec &g = rec->geom;
    if (fprintf(stream, " %d\n", HINGE_FILE_VERSION) < 0) return 1;
    if (fprintf(stream, " %d %d %d %d %d %d\n", rec->standard, rec->notch_check, rec->notch_plastic,
                rec->weld_check, rec->resistance_check, rec->pass) < 0)
        return 1;
    if (fprintf(stream, " %d\n", HINGE_GEOM_VERSION) < 0) return 1;
    if (fprintf(stream, " %d %d %d %d %lf\n", g.full_strength_welds, g.uniform_grade, g.conn_type,
                g.weld_method, g.gamma_m_din) < 0)
        return 1;
    if (Matl_Gamma_Write(stream, &g.gamma) || Matl_Write(stream, &g.material) ||
        Xsect_Write(stream, &g.ht_section))
        return 1;
    for (const Hinge_Side_Rec &s : g.side)
        if (!Write_Side(stream, s)) return 1;
    if (Bolt_Write(stream, &g.bolt)) return 1;
    if (fprintf(stream, " %d %d %d %d\n", g.bolt_thread, g.method, g.support, g.check_spacings) < 0) return 1;
    const Hinge_Side_Rec &r = g.side[HINGE_RIGHT];
    const Hinge_Side_Rec &l = g.side[HINGE_LEFT];
    const int r_z = std::clamp(r.ht_rows, 0, static_cast<int>(HINGE_MAX_ROWS));
    const int l_z = std::clamp(l.ht_rows, 0, static_cast<int>(HINGE_MAX_ROWS));
    if (fprintf(stream, " %d %lf %lf %d %lf %lf", r_z, r.ht_edge_z, g.bearing_param, r.ht_cols, r.ht_edge_x,
                r.ht_pitch_x) < 0 ||
        !Write_Spacings(stream, r.ht_pitch_z, r_z))
        return 1;
    fprintf(stream, "\n");
    if (fprintf(stream, " %d %lf %d %lf %lf", l_z, l.ht_edge_z, l.ht_cols, l.ht_edge_x, l.ht_pitch_x) < 0 ||
        !Write_Spacings(stream, l.ht_pitch_z, l_z))
        return 1;
    fprintf(stream, "\n");
    if (fprintf(stream, " %d %d", g.uniform_bolt, g.no_contact_pressure) < 0) return 1;
    if (fprintf(stream, " %d %lf %d %d\n", g.plate_check_at_bolts, g.contact_height, g.eccs_checks_info_only,
                g.nt_bearing_option) < 0)
        return 1;
    if (Hinge_Load_Write(stream, &rec->loads)) return 1;
    if (Axial_Write_Output_Options(stream, &rec->output_options)) return 1;
    return fprintf(stream, " %d %d\n", rec->notch_region_only, rec->record_flag) < 0 ? 1 : 0;
}

int Hinge_Read_Datafile(FILE *stream, Hinge_Rec *rec)
{
    if (!stream || !rec) return 1;
    // The reset comes before the first read, so even a file without a readable version number
    // leaves a defined record.
    Hinge_Reset(rec);
    int v = 0;
    int result = 0;
    if (Util_Read_Int(stream, &v)) {
        result = 1;
    } else if (v < 0) {
        Hinge_Set_Defaults(rec);
        result = 2;
    } else if (!Util_Check_File_Version(v, HINGE_FILE_VERSION, FILE_VERSION_INPUT)) {
        result = 1;
    } else {
        result = Read_Body(stream, rec, v);
    }
    // Runs on failed reads too, so a partly filled record also leaves with section types and
    // grades within the module's limits.
    Finish(rec);
    return result;
}
