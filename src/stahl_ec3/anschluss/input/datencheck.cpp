// Input check of the moment joint.
#include "stahl_ec3/anschluss/input/datencheck.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "output/diagnose.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/input/datencheck_intern.h"
#include "stahl_ec3/anschluss/input/datencheck_regeln.h"
#include "stahl_ec3/anschluss/input/korrektur.h"
#include "stahl_ec3/anschluss/model/laschen.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/sections/xsectcomp.h"

namespace {

// Corrects a joint record and then judges it, in one pass over one record. The silent geometry
// corrections come first. The pass then branches into the cover-plate splice rules or the rules
// for every other joint, and each step reads fields that earlier steps filled, so the order
// matters. The judging entry works on a copy and returns a verdict, while the completing entry
// changes the caller's record with judging switched off. The rule groups collect errors in a flag
// instead of leaving at the first one, so a single run reports several refusals.
constexpr double SQRT2 = 1.4142135623730951;

// The refusal of a section kind not allowed; filed (with or without a
// stream) where the data check refuses, not where a listing states it.
[[nodiscard]] int Refuse_Kinds(const int *kinds, FILE *stream, int show_box, const char *prefix, bool file)
{
    // Without a stream, a box or an active sink nobody would receive the text, so it is not built.
    // The result is still 1: the verdict must not depend on where the output goes.
    if (!stream && !show_box && !(file && Diag_Active())) return 1;
    std::string names;
    for (const int *k = kinds; *k >= 0; k++) {
        // Kinds without a name here are left out of the text. The list {4, 1, -1} gives "Es sind
        // nur Doppel-T-Profile und Flachstähle zugelassen!".
        const char *name = *k == 4   ? "Doppel-T-Profile"
                           : *k == 3 ? "L-Profile"
                           : *k == 1 ? "Flachstähle"
                                     : nullptr;
        if (!name) continue;
        if (!names.empty()) names += " und ";
        names += name;
    }
    // A list with no nameable kind still refuses, but without any text.
    if (names.empty()) return 1;
    const std::string text = std::string(prefix ? prefix : "") + "Es sind nur " + names + " zugelassen!";
    if (file) Diag_Add_Text(DIAG_INPUT_ERROR, text.c_str());
    Doc_Printf(stream, "%s%s\n", doc_message_prefix, text.c_str());
    if (show_box) PrintMessage(text.c_str());
    return 1;
}

// Reads the list up to its first negative entry, so every list needs that terminator. The section
// is dereferenced unchecked; callers test it for null or pass the address of a record's member.
bool Allowed_Kind(const Xsect_Rec *section, const int *kinds)
{
    for (const int *k = kinds; *k >= 0; k++)
        if (Xsect_Is_In_Class(*k, section->type)) return true;
    return false;
}

// Completes the section only after its kind was accepted; a refused section keeps its values as
// entered.
[[nodiscard]] int Check_Kinds(Xsect_Rec *section, const int *kinds, FILE *stream, int show_box,
                              const char *prefix, bool file)
{
    if (!Allowed_Kind(section, kinds)) return Refuse_Kinds(kinds, stream, show_box, prefix, file);
    // Completed silently; the calculation reports what it cannot use.
    Xsect_Complete_Values(section);
    return 0;
}

// Silent corrections before any rule.
void Clamp(double &v, double lo, double hi) { v = v > hi ? hi : v < lo ? lo : v; }

void Rib_Rule(Joint_Side_Rec &s)
{
    if (s.ribs && Comp_Is_In_Range_0_2_5(s.rib.t)) s.ribs = 0;
}

// Intermediate stiffeners are kept only where the column has stiffeners, has no web plates and
// sides is at most 1. It reads sides, so any correction of sides has to come before it.
void Inter_Stiffener_Rule(const Joint_Geom_Rec &g, Joint_Side_Rec &s)
{
    if (g.col_stiffeners == 0 || g.col_web_plates != 0 || g.sides > 1) s.inter_stiffeners = 0;
}

// Corrects side record 0 only and forces sides to 0. The connection type decides what else is
// cleared.
void Correct_Beam_Splice(Joint_Geom_Rec &g)
{
    Joint_Side_Rec &s = g.side[0];
    g.sides = 0;
    s.beam_end_plate_splice = 0;
    Clamp(s.incl_deg, -70.0, 70.0);
    s.rib_plate = 0;
    switch (s.conn_type) {
    // Cleats are not kept in a beam splice: the side becomes an end plate and gets the same
    // treatment as one entered that way.
    case JOINT_CONN_CLEATS:
        s.conn_type = JOINT_CONN_END_PLATE;
        g.inter_plate.t = 0.0;
        Rib_Rule(s);
        break;
    case JOINT_CONN_END_PLATE:
        g.inter_plate.t = 0.0;
        Rib_Rule(s);
        break;
    case JOINT_CONN_WELDED:
        Rib_Rule(s);
        break;
    // Cover plates join straight beams, so web plates, ribs, haunch angle and inclination are all
    // cleared. An inclination of 5 degrees becomes 0 here, while the other types keep it.
    case JOINT_CONN_COVER_PLATES:
        s.web_plates = 0;
        s.ribs = 0;
        s.haunch_incl_deg = 0.0;
        s.incl_deg = 0.0;
        g.inter_plate.t = 0.0;
        break;
    default:
        break;
    }
    s.beta_j = 0.0;
}

void Correct_Beam_To_Column(Joint_Geom_Rec &g)
{
    if (g.col_stiffeners > 1) g.col_stiffeners = 1;
    for (int k = 0; k < 2; k++) {
        // A side that is not processed keeps its values as entered.
        if (!Joint_Side_Processed(&g, k)) continue;
        Joint_Side_Rec &s = g.side[k];
        s.beam_end_plate_splice = 0;
        Clamp(s.incl_deg, -70.0, 70.0);
        s.separation_layer = 0;
        // A head plate thinner than 0.1 counts as absent. The flag belongs to the whole joint, so
        // one end-plate side is enough to clear it.
        if (s.conn_type == JOINT_CONN_END_PLATE && g.head_plate_t < 0.1) g.head_plate_effective = 0;
        Rib_Rule(s);
        Inter_Stiffener_Rule(g, s);
    }
    g.inter_plate.t = 0.0;
}

// A frame corner has one beam. The record that sides selects is corrected, then handed to the copy
// at the end so that both side records agree.
void Correct_Frame_Corner(Joint_Geom_Rec &g, int frame_corner_mode)
{
    // Has to precede the choice of the side record below, which tells only 1 from the rest.
    if (g.sides == 2) g.sides = 0;
    g.variant = std::clamp(g.variant, 1, 3);
    if (g.col_stiffeners > 0) {
        g.col_stiffener.l = 0.0;
        if (frame_corner_mode && g.variant == 1) g.col_option = 1;
    }
    Joint_Side_Rec &s = g.side[g.sides == 1 ? 1 : 0];
    s.bolts_per_row = 2;
    s.separation_layer = 0;
    if (s.conn_type == JOINT_CONN_CLEATS || s.conn_type == JOINT_CONN_COVER_PLATES)
        s.conn_type = JOINT_CONN_END_PLATE;
    // Tested after the conversion above, so that a side entered with cleats or cover plates loses
    // its end-plate splice too.
    if (s.conn_type == JOINT_CONN_END_PLATE) s.beam_end_plate_splice = 0;
    // Variant 2 allows no negative slope: -10 becomes 0 and 80 becomes 70. The haunch follows the
    // clamped slope except at an end plate, which keeps its own haunch angle.
    if (g.variant == 2) {
        Clamp(s.incl_deg, 0.0, 70.0);
        if (s.conn_type != JOINT_CONN_END_PLATE) s.haunch_incl_deg = s.incl_deg;
        g.head_plate_effective = 0;
        g.inter_plate.t = 0.0;
    } else if (g.variant == 3) {
        Clamp(s.incl_deg, 0.0, 70.0);
        s.haunch_incl_deg = s.incl_deg;
        g.head_plate_effective = 0;
        if (s.conn_type != JOINT_CONN_WELDED) {
            g.inter_plate.t = 0.0;
        } else {
            s.weld_both_sides = 2;
            // A welded corner of variant 3 needs an intermediate plate. With none entered it takes
            // the beam web's thickness: t = 0 and t_w = 8 give 8.
            if (g.inter_plate.t < 0.1) g.inter_plate.t = s.section.t_w;
        }
    } else {
        g.inter_plate.t = 0.0;
        if (!(s.conn_type == JOINT_CONN_END_PLATE && g.head_plate_t > 0.1)) g.head_plate_effective = 0;
    }
    Rib_Rule(s);
    Inter_Stiffener_Rule(g, s);
    s.beta_j = 0.0;
    // The corrected record is passed first: record 0 unless sides is 1. The copy comes last so
    // that it sees every correction above.
    if (g.sides == 0)
        Joint_Copy_Side(&g.side[0], &g.side[1]);
    else
        Joint_Copy_Side(&g.side[1], &g.side[0]);
}

// Corrects one side of a T-joint. It relies on the variant already being reduced by
// Correct_T_Joint.
void Correct_T_Side(Joint_Geom_Rec &g, Joint_Side_Rec &s)
{
    s.bolts_per_row = 2;
    s.separation_layer = 0;
    if (s.conn_type == JOINT_CONN_CLEATS) s.conn_type = JOINT_CONN_END_PLATE;
    s.beam_end_plate_splice = 0;
    if (g.variant == 2) {
        Clamp(s.incl_deg, -70.0, 70.0);
        // A sloped beam hands its slope to the haunch: 12 degrees give a haunch angle of 12. A
        // practically level one gets a haunch on both sides instead and keeps its haunch angle.
        if (std::fabs(s.incl_deg) > 0.001)
            s.haunch_incl_deg = s.incl_deg;
        else
            s.haunch_both_sides = 1;
    }
    // The flag is shared by both sides, so a single side that fails this condition switches the
    // head plate off for the joint.
    if (!(g.variant == 1 && s.conn_type == JOINT_CONN_END_PLATE && g.head_plate_t > 0.1))
        g.head_plate_effective = 0;
    Rib_Rule(s);
    Inter_Stiffener_Rule(g, s);
    s.beta_j = 0.0;
}

void Correct_T_Joint(Joint_Geom_Rec &g)
{
    // Variants from 3 up are folded into variant 1 with two sides. Variant 1 also gets two sides,
    // and what remains gets sides 0, whatever was entered.
    if (g.variant >= 3) {
        g.variant = 1;
        g.sides = 2;
    } else {
        g.sides = g.variant == 1 ? 2 : 0;
    }
    Correct_T_Side(g, g.side[0]);
    if (g.sides != 0) Correct_T_Side(g, g.side[1]);
    if (g.variant == 2) g.head_plate_t = 0.0;
    g.inter_plate.t = 0.0;
}

void Correct_Geometry(Joint_Geom_Rec &g, int frame_corner_mode)
{
    if (g.group_consideration == 1) g.group_consideration = 2;
    switch (g.state) {
    case JOINT_BEAM_SPLICE:
        Correct_Beam_Splice(g);
        break;
    case JOINT_BEAM_TO_COLUMN:
        Correct_Beam_To_Column(g);
        break;
    case JOINT_FRAME_CORNER:
        Correct_Frame_Corner(g, frame_corner_mode);
        break;
    case JOINT_T_JOINT:
        Correct_T_Joint(g);
        break;
    default:
        break;
    }
    // Matters for frame corners and T-joints; the beam-to-column correction has already limited
    // the value to 1.
    if (g.state != JOINT_BEAM_SPLICE && g.col_web_plates && g.col_stiffeners == 2) g.col_stiffeners = 1;
    // An offset between the sides has a meaning only when there are two of them.
    if (g.sides == 0 || g.sides == 1) g.side_offset = 0.0;
}

// Height of the transition between flange and web: the radius of a rolled section, otherwise the
// leg of the fillet weld. A throat of 5 mm gives 5 · 1.414 = 7.07 mm.
double Corner(const Xsect_Rec &s) { return s.rolled ? s.r : s.a_o * SQRT2; }

// The rules of the bolted cover-plate splice; side record 0 is the left
// beam, side record 1 the right one.
[[nodiscard]] int Check_Cover_Plate_Splice(const Joint_Check_Args &a, bool heading)
{
    Joint_Geom_Rec &g = a.g;
    FILE *const stream = a.stream;
    const int level = a.level, show_boxes = a.show_boxes;
    int error = 0;
    Joint_Side_Rec &sl = g.side[0];
    Joint_Side_Rec &sr = g.side[1];
    Xsect_Rec &L = sl.section;
    Xsect_Rec &R = sr.section;
    static const int beam_kinds[] = {4, 1, -1};
    static const int flat_kind[] = {1, -1};
    // Both beams are checked even if the first is refused, so that both refusals appear and each
    // allowed section is completed for the formulas below.
    if (Joint_Kinds_Rule(a, &L, beam_kinds, "Trägerprofil: ")) error = 1;
    if (Joint_Kinds_Rule(a, &R, beam_kinds, "Trägerprofil rechts: ")) error = 1;

    Splice_Plate_Group_Rec &top = g.plate_group[0], &web = g.plate_group[1], &bottom = g.plate_group[2];
    // A flat bar is one of the beam kinds: the rule above has completed it.
    if (Allowed_Kind(&L, flat_kind)) top.has_outer_plates = bottom.has_outer_plates = 0;
    // Judged after the flange plates of a flat bar were dropped, so a flat bar passes only with
    // web plates.
    if (a.judge && !top.has_outer_plates && !web.has_outer_plates && !bottom.has_outer_plates) {
        Joint_Check_Refuse(a, "Laschenstoß: keine Laschen vorhanden!");
        error = 1;
    }
    sl.joint_incl_deg = sl.haunch_incl_deg = sl.incl_deg = 0.0;

    // Cleared before the plate offset below is derived from it.
    if (g.splice_no_axis_offset) g.splice_axis_offset = 0.0;
    // Mode 1 puts the web plate halfway between the two beam axes: an axis offset of 20 gives 10.
    // Mode 2 centres it on the shallower web. For a left beam with radius 15, flange 10, web 250
    // and z_s = 150 that is 15 + 10 + 125 - 150 = 0. Other modes keep the offset entered.
    if (g.splice_plate_centring == 1) {
        g.splice_plate_offset = 0.5 * g.splice_axis_offset;
    } else if (g.splice_plate_centring == 2) {
        if (R.d_w < L.d_w)
            g.splice_plate_offset = g.splice_axis_offset + Corner(R) + R.t_fo + 0.5 * R.d_w - R.z_s;
        else
            g.splice_plate_offset = Corner(L) + L.t_fo + 0.5 * L.d_w - L.z_s;
    }
    if (g.splice_gap > 20.0) g.splice_gap = 20.0;
    // The strict mode 2 is reduced to mode 1 for this joint, and 0 stays off.
    if (g.check_bolt_spacing > 1) g.check_bolt_spacing = 1;

    // A web plate without flange plates is the only kind present and is then called just "Lasche".
    const char *web_label = top.has_outer_plates || bottom.has_outer_plates ? "Steglasche: " : "Lasche: ";
    if (!a.judge) {
        Splice_Complete_Plate_Widths(&top, &L, &R, g.splice_axis_offset, g.splice_gap, 0);
        Splice_Complete_Plate_Widths(&web, &L, &R, g.splice_axis_offset, g.splice_gap, 1);
        Splice_Complete_Plate_Widths(&bottom, &L, &R, g.splice_axis_offset, g.splice_gap, 2);
    } else {
        if (Splice_Check_Plate_Widths(&top, &L, &R, g.splice_axis_offset, 0.0, g.splice_gap, 0, stream,
                                      show_boxes, level, "Gurtlasche oben: "))
            error = 1;
        if (Splice_Check_Plate_Widths(&web, &L, &R, g.splice_axis_offset, g.splice_plate_offset, g.splice_gap,
                                      1, stream, show_boxes, level, web_label))
            error = 1;
        if (Splice_Check_Plate_Widths(&bottom, &L, &R, g.splice_axis_offset, 0.0, g.splice_gap, 2, stream,
                                      show_boxes, level, "Gurtlasche unten: "))
            error = 1;
    }

    if (L.type == XSECT_FLAT) {
        g.splice_contact = 0;
    } else if (g.splice_contact) {
        const double eps = 0.001;
        // Depth of the right beam's top edge below the left one's. With no axis offset, z_s = 150
        // on the left and 100 on the right give 50.
        const double d = g.splice_axis_offset + L.z_s - R.z_s;
        if (!top.has_outer_plates || top.outer_plate.t <= 0.001) {
            // Contact is lost when the right flange is shifted past the left one at both edges.
            // Two 10 mm flanges with d = 5 compare 15 with 10 and lose it. A right flange of 4 mm
            // ends at 9, lies within the left one and keeps it.
            if ((d >= eps && R.t_fo + d >= L.t_fo + eps) || (d <= -eps && R.t_fo + d <= L.t_fo - eps))
                g.splice_contact = 0;
        }
        if (!bottom.has_outer_plates || bottom.outer_plate.t <= 0.001) {
            // The same nesting test for the bottom flanges, measured from the left beam's top
            // edge. With d = 0, heights 310 and 300 and flanges of 10, the right one spans 300 to
            // 310 and the left one 290 to 300. Neither contains the other, so contact is cleared.
            const double x2 = d + R.h, x1 = x2 - R.t_fu, y1 = L.h - L.t_fu;
            if ((x1 <= y1 - eps || x2 >= L.h + eps) && (x1 >= y1 + eps || x2 <= L.h - eps))
                g.splice_contact = 0;
        }
    }
    if (error && stream) Doc_Add_Space(0.3);

    sl.haunch_both_sides = 0;
    for (Joint_Side_Rec *s : {&sl, &sr}) {
        if (!a.judge)
            Joint_Complete_Input(s, 0, nullptr);
        else if (Joint_Correct_Input(s, g.check_web_plate_dims, 0, nullptr, stream, level, show_boxes))
            error = 1;
    }
    Joint_Normalise_Row_Table(sl);
    for (Weld_Rec &w : sl.weld) {
        w.type = 0;
        w.theta = 90.0;
    }
    Joint_Filler_Defaults(sl);

    // The bolts and their distances are judged before the verdict of the rules above is printed
    // and printed after it; where they refuse the input, the verdict says what it passed.
    const bool flanges_equal = Splice_Compare_Plate_Group(&top, &bottom) != 0;
    // A bottom group equal to the top one is entered as null and not judged twice. Its judgement
    // record keeps its initial state, which the printing loop still reads.
    Splice_Plate_Group_Rec *const groups[3] = {&top, &web, flanges_equal ? nullptr : &bottom};
    Splice_Spacing_Judgement_Rec spacings[3];
    bool spacings_refuse = false;
    // With the spacing check off, the bolts are neither judged nor completed here.
    for (int kind = 0; g.check_bolt_spacing > 0 && kind < 3; kind++) {
        if (!a.judge) {
            Splice_Complete_Bolts(groups[kind]);
            continue;
        }
        if (groups[kind]) spacings[kind] = Splice_Judge_Bolt_Spacing(groups[kind], &L, &R, kind);
        spacings_refuse = spacings_refuse || spacings[kind].error;
    }
    if (!error && heading)
        Doc_Printf(stream, "%s%s%s\n", doc_message_prefix,
                   spacings_refuse ? "Querschnitte und Laschen: " : "", Nachweis_Verdict(stream, true));
    for (int kind = 0; a.judge && g.check_bolt_spacing > 0 && kind < 3; kind++) {
        Splice_Print_Bolt_Spacing(spacings[kind], &L, kind, stream, show_boxes, level);
        // Added to the result only now, because the verdict above speaks for the sections and
        // plates alone.
        if (spacings[kind].error) error = 1;
    }
    return error;
}

// The rules of every joint but the cover-plate splice: the column part, the
// side loop, the rules across both sides, the derived stiffener positions
// and the bolt spacings.
[[nodiscard]] int Check_Joint_Rules(const Joint_Check_Args &a, bool heading)
{
    Joint_Geom_Rec &g = a.g;
    int error = Joint_Check_Column_Rules(a);
    if (error && a.stream) Doc_Add_Space(0.3);
    // Two sides get a heading and a verdict each. A single side gets one closing line after the
    // last rule instead.
    const bool sub_headings = g.sides == 2 && heading;
    bool side_ok[2] = {false, false};
    for (int k = 0; k < 2; k++) {
        if (!Joint_Side_Processed(&g, k)) continue;
        const double indent = Doc_Get_Left_Indent();
        if (sub_headings) {
            // Record 0 is the right side here, whereas the cover-plate splice uses record 0 for
            // the left beam.
            Doc_Printf(a.stream, "%sAnschluss %s:\n", doc_message_prefix, k == 0 ? "rechts" : "links");
            Doc_Set_Left_Indent(indent + 0.3);
        }
        bool ok = true;
        int side_error = Joint_Check_Side_Geometry(a, k);
        // Runs even when the first half failed, so that one check lists the refusals of both
        // halves. It can clear ok without returning an error, which is why the two are kept apart.
        if (Joint_Check_Side_Parts(a, k, ok)) side_error = 1;
        if (side_error) {
            error = 1;
            ok = false;
        }
        side_ok[k] = ok;
        if (sub_headings) {
            if (ok) Doc_Printf(a.stream, "%s%s\n", doc_message_prefix, Nachweis_Verdict(a.stream, ok));
            Doc_Set_Left_Indent(indent);
        }
    }
    // A one-sided joint's "ok" line closes the check, so that a bolt spacing
    // violation that suppresses it has been seen.
    const bool ok_line = heading && !sub_headings && !error;
    if (Joint_Check_Both_Sides(a)) error = 1;
    // A beam splice has no column to derive stiffener positions for.
    if (g.state != JOINT_BEAM_SPLICE) {
        if (!a.judge)
            Joint_Complete_Column_Stiffeners(&g);
        else if (Joint_Check_Column_Stiffeners(&g, a.stream, a.level, a.show_boxes))
            error = 1;
    }
    // The bolt spacing rules only judge: the report-less pass skips them.
    if (a.judge && g.check_bolt_spacing > 0 &&
        Joint_Check_Bolt_Spacing(&g, a.stream, a.level, a.show_boxes, side_ok))
        error = 1;
    // side_ok is asked as well as error because a strict spacing violation clears it without
    // failing the check. Record 1 counts when sides is 1, otherwise record 0.
    if (ok_line && !error && side_ok[g.sides == 1 ? 1 : 0])
        Doc_Printf(a.stream, "%s%s\n", doc_message_prefix, Nachweis_Verdict(a.stream, !error));
    return error;
}

// The rule of the allowed section kinds; file: the refusal goes into the sink.
[[nodiscard]] int Kinds_Rule(Xsect_Rec *section, const int *kinds, FILE *stream, int show_box,
                             const char *prefix, bool file)
{
    if (!section || !kinds) return 0;
    // An empty list allows nothing and refuses without a text; a null section or list was already
    // accepted above.
    if (kinds[0] < 0) return 1;
    return Check_Kinds(section, kinds, stream, show_box, prefix, file);
}

} // namespace

// Unlike the check below, it accepts an empty list. The refusal is written and boxed but not filed
// as an input error.
int Joint_Report_Allowed_Choices(Xsect_Rec *section, const int *allowed_kinds, FILE *stream, int show_box,
                                 const char *prefix)
{
    if (!section || !allowed_kinds || allowed_kinds[0] < 0) return 0;
    return Check_Kinds(section, allowed_kinds, stream, show_box, prefix, false);
}

int Joint_Check_Allowed_Kinds(Xsect_Rec *section, const int *allowed_kinds, FILE *stream, int show_box,
                              const char *prefix)
{
    return Kinds_Rule(section, allowed_kinds, stream, show_box, prefix, false);
}

int Joint_Kinds_Rule(const Joint_Check_Args &a, Xsect_Rec *section, const int *kinds, const char *prefix)
{
    // The rules inside the check file their refusal, which the two public functions above do not.
    if (a.judge) return Kinds_Rule(section, kinds, a.stream, a.show_boxes, prefix, true);
    // Completes under the same conditions as the judged path, so both passes leave the same
    // section values. A kind that is not allowed is passed over and 0 returned.
    if (section && kinds && kinds[0] >= 0 && Allowed_Kind(section, kinds)) Xsect_Complete_Values(section);
    return 0;
}

namespace {

// The corrections and the rules in one pass: each rule judges what the
// corrections before it completed. Judged (a.judge), the verdict goes to
// *verdict; without judging the same completions run and no rule is judged.
void Correct_Joint(const Joint_Check_Args &a, int *verdict)
{
    // Has to run before the branch below, since it can change the connection type and sides, which
    // the rules rely on.
    Correct_Geometry(a.g, a.frame_corner_mode);
    const bool heading = a.judge && a.stream && a.level > 0;
    if (heading) Doc_Printf(a.stream, "%s╬HDatencheck\n", doc_message_prefix);
    const int error = Joint_Is_Cover_Plate_Splice(&a.g) ? Check_Cover_Plate_Splice(a, heading)
                                                        : Check_Joint_Rules(a, heading);
    if (verdict) *verdict = error;
}

} // namespace

int Joint_Check_Data(const Joint_Geom_Rec *geom, int frame_corner_mode, FILE *stream, int level,
                     int show_boxes)
{
    if (!geom) return 0;
    // The checking pass works on a copy, so that the caller's record stays as it is.
    const auto judged = std::make_unique<Joint_Geom_Rec>(*geom);
    int verdict = 0;
    Correct_Joint({*judged, frame_corner_mode, stream, level, show_boxes, true}, &verdict);
    return verdict;
}

// Shares the whole pass with the check, so a completion added there reaches both entries, provided
// it does not depend on judge. With judge off the result carries no verdict and is dropped.
void Joint_Complete_Data(Joint_Geom_Rec *geom, int frame_corner_mode)
{
    if (geom) Correct_Joint({*geom, frame_corner_mode, nullptr, 0, 0, false}, nullptr);
}
