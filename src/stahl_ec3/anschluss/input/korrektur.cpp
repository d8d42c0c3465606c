// Input corrections and derived values of the moment joint.
#include "stahl_ec3/anschluss/input/korrektur.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "output/diagnose.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"

namespace {

bool Is_I_Shaped(const Xsect_Rec &s) { return Xsect_Is_In_Class(XSECT_I, s.type) != 0; }

// A weld throat above 0.01 and below 3 mm is raised to 3 mm; a throat of
// 0.01 mm or less counts as not given.
void Raise_Throat(double &a, FILE *stream, const char *label, const char *index)
{
    if (!(a > 0.01 && a < 3.0)) return;
    a = 3.0;
    Doc_Printf(stream, "%s%swirksame Nahtdicke a╬\\%s╬r < %.1lf mm, wird auf a╬\\%s╬r = %.1lf mm gesetzt.\n",
               doc_message_prefix, label, index, 3.0, index, 3.0);
}

// Length of a stiffener or rib against the clear web height g with the
// cut-out c; returns the "reaches the clear height" flag.
int Correct_Stiffener_Length(Plate_Rec &p, const Xsect_Rec &s, double c)
{
    const double g = s.h - s.t_fo - s.t_fu;
    if (!(p.l > 0.1)) return 1;
    if (p.l > g || p.l > g - c + 0.001) p.l = g;
    if (p.l < 2.0 * c) p.l = 0.0;
    return p.l > g - 0.1 ? 1 : 0;
}

// The plate as the web plate's check sees it: the web's thickness and the
// clear height where none is given.
Plate_Rec Web_Plate_Work(const Plate_Rec &plate, double a_s, const Xsect_Rec &s)
{
    Plate_Rec work = plate;
    if (work.t < 0.1) work.t = s.t_w;
    if (work.b < 0.1) work.b = Joint_Calc_Web_Clear_Height(&s, a_s, work.t);
    return work;
}

// The web-plate step without its rules: the throat raised, the width
// cleared, the material completed for the plate as it is checked.
void Complete_Web_Plate(Plate_Rec &plate, double &a_s, const Xsect_Rec &s)
{
    Raise_Throat(a_s, nullptr, "Stegblech: ", "s");
    plate.b = 0.0;
    Plate_Rec work = Web_Plate_Work(plate, a_s, s);
    Plate_Complete(&work);
    Matl_Copy(&work.material, &plate.material);
}

// The web-plate step shared by the column and the beam sides.
[[nodiscard]] int Check_Web_Plate(Plate_Rec &plate, double &a_s, const Xsect_Rec &s, int mode, FILE *stream,
                                  int level, int show_boxes)
{
    Raise_Throat(a_s, stream, "Stegblech: ", "s");
    plate.b = 0.0;
    const Plate_Rec work = Web_Plate_Work(plate, a_s, s);
    int error = Plate_Check(&work, stream, show_boxes, 97, "Stegblech: ") ? 1 : 0;
    // The throat is raised and the width cleared already: the completion
    // only completes the material now.
    Complete_Web_Plate(plate, a_s, s);
    if (Comp_Check_Web_Plate(&plate, a_s, s.t_w, s.d_w, &s.matl, 0.0, 0.0, 0.0, mode, stream, show_boxes,
                             level > 1 ? 1 : 0))
        error = 1;
    return error;
}

// A rule of a haunch's plates: the haunch's value a ("<what> = a") at least
// the member's b ("<member><limit> = b"). Only a broken rule is filed and
// printed, with its sign and the EC 3 condition.
void Haunch_Rule(FILE *stream, const char *what, double a, const char *member, const char *limit, double b)
{
    const std::string limit_name = std::string(member) + limit;
    const Nachweis_Rule_Rec rule{what,       "%.1lf mm", limit_name.c_str(),
                                 "%.1lf mm", nullptr,    NACHWEIS_FAILS_EC3};
    const Nachweis_Condition_Rec c =
        Nachweis_Rule_Condition(rule, a, NACHWEIS_AT_LEAST, b, NACHWEIS_TOLERANCE_FINE);
    if (c.ok || !stream) return;
    Doc_Printf(stream, "%s%s = %.1lf mm %s %s = %.1lf mm", doc_message_prefix, what, a, c.relation,
               limit_name.c_str(), b);
    Doc_Printf(stream, "  %s\n", Nachweis_Condition_Verdict(stream, c.ok, NACHWEIS_FAILS_EC3));
    doc_ec3_hint_pending = 1;
}

void Copy_Matl_For(const Matl_Rec &m, Plate_Rec &p, double t) { Matl_Copy_For_Thickness(&m, &p.material, t); }

void Copy_Matl_Section(const Matl_Rec &m, Xsect_Rec &s)
{
    Matl_Copy_For_Thickness(&m, &s.matl, Xsect_Get_Max_Thickness(&s));
}

} // namespace

namespace {

// The report of the judged side pass; the completion runs without one and
// then judges nothing.
struct Side_Report {
    FILE *stream;
    int level;
    int show_boxes;
    int error;
};

// A section completed in place; with a report it is judged as well.
void Complete_Section(Xsect_Rec &x, const char *label, Side_Report *r)
{
    if (!r)
        Xsect_Complete_Values(&x);
    else if (Xsect_Complete(&x, r->stream, r->show_boxes, label))
        r->error = 1;
}

// A plate judged as entered (with a report), then completed.
void Complete_Plate(Plate_Rec &p, int flags, const char *label, Side_Report *r)
{
    if (r && Plate_Check(&p, r->stream, r->show_boxes, flags, label)) r->error = 1;
    Plate_Complete(&p);
}

// A stiffener wider than the flange's outstand c is cut to it: a rule
// written to a tenth of a millimetre, judged by the kit with that tolerance,
// so that its line never says a width that prints as c is larger than c.
// The judged pass says so in a violet hint of the member (label): its line,
// its sink entry and, with boxes, its box.
void Cut_Width_To_Outstand(Plate_Rec &p, const Xsect_Rec &s, const char *label, Side_Report *r)
{
    const double outstand = Joint_Calc_Flange_Outstand(&s);
    if (!(p.b > 0.1)) return;
    const Nachweis_Condition_Rec within =
        Nachweis_Condition(p.b, NACHWEIS_AT_MOST, outstand, NACHWEIS_TOLERANCE_COARSE);
    if (within.ok) return;
    if (r) {
        const Nachweis_Rule_Rec rule{
            "Breite der Stegsteife b", "%.1lf mm", "Flanschüberstand c", "%.1lf mm", nullptr,
            NACHWEIS_FAILS_HINT};
        const std::string text = label + Nachweis_Rule_Text(rule, p.b, within.relation, outstand) +
                                 Nachweis_Format_Text("  ê  b = %.1lf mm", outstand);
        Joint_Report_Rule(r->stream, r->show_boxes, NACHWEIS_MARK_VIOLET, text, Nachweis_Box_Text(text));
    }
    p.b = outstand;
}

// The web-plate step of a pass: completed only, or judged and completed.
void Web_Plate_Step(Plate_Rec &plate, double &a_s, const Xsect_Rec &s, int mode, Side_Report *r)
{
    if (!r)
        Complete_Web_Plate(plate, a_s, s);
    else if (Check_Web_Plate(plate, a_s, s, mode, r->stream, r->level, r->show_boxes))
        r->error = 1;
}

// The column pass: every completion runs; the rules run only with a report.
void Correct_Column(Joint_Geom_Rec &g, int mode, Side_Report *r)
{
    FILE *const stream = r ? r->stream : nullptr;
    Complete_Section(g.column, "Stütze: ", r);
    g.col_stiffener_full = 0;
    g.col_diag_present = 0;
    g.col_diag_angle = 0.0;
    g.col_diag_stiffener.b = g.col_diag_stiffener.l = 0.0;
    if (!Is_I_Shaped(g.column)) {
        g.col_web_plates = g.col_stiffener_level = g.col_stiffeners = 0;
        return;
    }
    if (g.col_stiffeners > 0) {
        g.col_stiffener_full = Correct_Stiffener_Length(g.col_stiffener, g.column, g.col_stiffener_cut);
        Cut_Width_To_Outstand(g.col_stiffener, g.column, "Stütze: ", r);
        Complete_Plate(g.col_stiffener, 65, "Stegsteifen: ", r);
        Raise_Throat(g.col_stiffener_a_f, stream, "Stegsteifen: ", "st,f");
        Raise_Throat(g.col_stiffener_a_w, stream, "Stegsteifen: ", "st,w");
        if (g.col_stiffeners == 2) {
            Matl_Copy(&g.col_stiffener.material, &g.col_diag_stiffener.material);
            Complete_Plate(g.col_diag_stiffener, 65, "Diagonalsteifen: ", r);
        }
    }
    if (g.col_web_plates > 0) Web_Plate_Step(g.col_web_plate, g.col_web_plate_a, g.column, mode, r);
}

} // namespace

int Joint_Correct_Column(Joint_Geom_Rec *geom, int mode, FILE *stream, int level, int show_boxes)
{
    if (!geom) return 0;
    Side_Report report{stream, level, show_boxes, 0};
    Correct_Column(*geom, mode, &report);
    return report.error;
}

void Joint_Complete_Column(Joint_Geom_Rec *geom)
{
    if (geom) Correct_Column(*geom, 0, nullptr);
}

namespace {

// A haunch not steeper than its beam: a hint, the calculation goes on
// without the haunch.
void Negative_Haunch_Angle(const Joint_Side_Rec &s, double d, const char *label, const Side_Report &r)
{
    const std::string rule =
        Nachweis_Format_Text("Voute: Differenzwinkel negativ (ú║v = ║v-║b = %.1lf - %.1lf = %.1lf < 0)",
                             s.haunch_incl_deg, s.incl_deg, d);
    Joint_Report_Rule(r.stream, r.show_boxes, NACHWEIS_MARK_VIOLET,
                      label + rule + "  ê  Die Voute wird ignoriert", rule + "\nDie Voute wird ignoriert!");
}

void Haunch_Rules(const Joint_Side_Rec &s, double d, const char *member, FILE *stream)
{
    const Xsect_Rec &x = s.section;
    const double t = s.haunch_both_sides ? std::max(x.t_fu, x.t_fo) : x.t_fu;
    const double b = s.haunch_both_sides ? std::max(x.b_fu, x.b_fo) : x.b_fu;
    Haunch_Rule(stream, "Voutenflanschdicke t╬\\f,v╬r", s.haunch_t_f, member, "flanschdicke t╬\\f,b╬r", t);
    Haunch_Rule(stream, "Voutenflanschbreite b╬\\f,v╬r", s.haunch_b_f, member, "flanschbreite b╬\\f,b╬r", b);
    Haunch_Rule(stream, "Voutenstegdicke t╬\\w,v╬r", s.haunch_t_w, member, "stegdicke t╬\\w,b╬r", x.t_w);
    const Nachweis_Rule_Rec slope_rule{
        "Voutenneigung ú║╬\\v╬r = ║╬\\v╬r-║╬\\b╬r", "%.1lf°", nullptr, "%.0lf°", nullptr, NACHWEIS_FAILS_EC3};
    const Nachweis_Condition_Rec slope =
        Nachweis_Rule_Condition(slope_rule, d, NACHWEIS_AT_MOST, 45.0, NACHWEIS_TOLERANCE_FINE);
    if (stream && !slope.ok) {
        Doc_Printf(stream, "%sVoutenneigung ú║╬\\v╬r = ║╬\\v╬r-║╬\\b╬r = %.1lf° %s 45°", doc_message_prefix,
                   d, slope.relation);
        Doc_Printf(stream, "  %s\n", Nachweis_Condition_Verdict(stream, slope.ok, NACHWEIS_FAILS_EC3));
        doc_ec3_hint_pending = 1;
    }
}

// The side pass: every completion runs; the rules run only with a report.
void Correct_Side(Joint_Side_Rec &s, int mode, int column, const Xsect_Rec *replacement, Side_Report *r)
{
    FILE *const stream = r ? r->stream : nullptr;
    const int show_boxes = r ? r->show_boxes : 0;
    const char *label = column ? "Stütze: " : "Träger: ";
    const char *member = column ? "Stützen" : "Träger";
    s.inclined = std::fabs(s.incl_deg) > 0.1 ? 1 : 0;
    s.haunched = std::fabs(s.haunch_incl_deg - s.incl_deg) > 0.1 ? 1 : 0;

    Xsect_Rec saved;
    Xsect_Init(&saved);
    Xsect_Copy(&s.section, &saved);
    if (column && replacement) Xsect_Copy(replacement, &s.section);
    Complete_Section(s.section, label, r);
    const Xsect_Rec &x = s.section;

    if (!Is_I_Shaped(x)) {
        s.ribs = s.web_plates = s.haunched = s.inclined = 0;
        s.haunch_incl_deg = s.incl_deg;
        if (s.haunch_length < 0.001) s.haunch_both_sides = 0;
    } else if (s.haunch_length < 0.001) {
        s.haunch_incl_deg = s.incl_deg;
        s.haunch_both_sides = 0;
        s.haunched = 0;
    } else if (s.haunched) {
        const double d = s.haunch_incl_deg - s.incl_deg;
        if (d < 0.001) {
            if (r) Negative_Haunch_Angle(s, d, label, *r);
            s.haunch_both_sides = 0;
            s.haunched = 0;
            s.haunch_incl_deg = s.incl_deg;
        } else {
            if (s.haunch_both_sides && s.inclined) s.haunch_both_sides = 0;
            if (!x.rolled) {
                s.haunch_rolled = 0;
                s.haunch_t_w = x.t_w;
                s.haunch_b_f = x.b_fu;
                s.haunch_t_f = x.t_fu;
                s.haunch_a = x.a_u;
                s.haunch_r = x.r;
            } else {
                if (s.haunch_t_w < 0.1) s.haunch_t_w = x.t_w;
                if (s.haunch_b_f < 0.1) s.haunch_b_f = x.b_fu;
                if (s.haunch_t_f < 0.1) s.haunch_t_f = x.t_fu;
            }
            Haunch_Rules(s, d, member, stream);
        }
    }
    s.diag_rib.b = s.diag_rib.l = 0.0;
    // The completed section is checked in the joint plane below; a column
    // replacement only served the completion.
    if (column && replacement) Xsect_Copy(&saved, &s.section);

    if (s.ribs != 0) {
        s.rib_full = Correct_Stiffener_Length(s.rib, s.section, s.rib_cut);
        Cut_Width_To_Outstand(s.rib, s.section, "Träger: ", r);
        Complete_Plate(s.rib, 65, "Trägerrippe: ", r);
        Raise_Throat(s.rib_a_f, stream, "Trägerrippe: ", "st,f");
        Raise_Throat(s.rib_a_w, stream, "Trägerrippe: ", "st,w");
        if (s.ribs == 2) {
            Matl_Copy(&s.rib.material, &s.diag_rib.material);
            Complete_Plate(s.diag_rib, 65, "Diagonalsteifen (Träger): ", r);
        }
    }
    if (s.web_plates > 0) Web_Plate_Step(s.web_plate, s.web_plate_a, s.section, mode, r);
    if (s.beam_end_plate_splice) {
        s.beam_end_plate.b = std::max(s.section.b_fo, s.section.b_fu);
        s.beam_end_plate.l = s.section.h;
        Complete_Plate(s.beam_end_plate, 113, "Stirnblech im Träger: ", r);
        if (r && s.section.h - 0.001 < s.beam_splice_e_o + s.beam_splice_p) {
            // One text for the sink (filed with or without a stream), the line and the box.
            const char *const text = "Eine Schraubenreihe befindet sich außerhalb des Stirnblechs!";
            Diag_Add_Text(DIAG_INPUT_ERROR, text);
            Doc_Printf(stream, "%s%s\n", doc_message_prefix, text);
            if (show_boxes) PrintMessage(text);
            r->error = 1;
        }
    }

    s.joint_incl_deg = s.incl_deg;
    if (s.haunched && !s.haunch_both_sides && std::fabs(s.haunch_incl_deg - s.incl_deg) > 0.1 &&
        s.haunch_length > 0.1)
        s.joint_incl_deg = (s.haunch_incl_deg + s.incl_deg) / 2.0;

    Xsect_Copy(&s.section, &s.joint_section);
    const bool haunch = s.haunched && !column;
    if (!haunch && !s.inclined) return;
    Xsect_Rec &j = s.joint_section;
    const double rad = M_PI / 180.0;
    if (s.inclined) {
        const double c = std::cos(s.incl_deg * rad);
        j.source = XSECT_SOURCE_PARAM;
        j.h /= c;
        j.t_fo /= c;
        j.t_fu /= c;
    }
    if (haunch) {
        const double h_v = Joint_Calc_Haunch_Height(s.haunch_length, s.incl_deg, s.haunch_incl_deg, nullptr);
        const double t_f = s.haunch_t_f / std::cos(s.haunch_incl_deg * rad);
        const double a = s.haunch_rolled ? s.haunch_r * 0.7071067811865475 : s.haunch_a;
        j.source = XSECT_SOURCE_PARAM;
        j.h += h_v;
        j.t_w = std::min(j.t_w, s.haunch_t_w);
        if (!s.haunch_both_sides) {
            j.t_fu = t_f;
            j.b_fu = s.haunch_b_f;
            if (!j.rolled) j.a_u = a;
        } else {
            j.h += h_v;
            j.t_fo = j.t_fu = t_f;
            j.b_fo = j.b_fu = s.haunch_b_f;
            j.a_o = j.a_u = a;
        }
    }
    Complete_Section(j, "Träger: ", r);
}

} // namespace

int Joint_Correct_Input(Joint_Side_Rec *side, int mode, int column, const Xsect_Rec *replacement,
                        FILE *stream, int level, int show_boxes)
{
    if (!side) return 0;
    Side_Report report{stream, level, show_boxes, 0};
    Correct_Side(*side, mode, column, replacement, &report);
    return report.error;
}

void Joint_Complete_Input(Joint_Side_Rec *side, int column, const Xsect_Rec *replacement)
{
    if (side) Correct_Side(*side, 0, column, replacement, nullptr);
}

void Joint_Derive_Values(Joint_Rec *joint)
{
    if (!joint) return;
    Joint_Rec &jr = *joint;
    Joint_Geom_Rec &g = jr.geom;
    Matl_Gamma_Refresh_From_NAD(&jr.gamma);
    if (jr.same_material) {
        const Matl_Rec &m = jr.material;
        // Completed silently; a refused material shows in the input check.
        Matl_Complete(&jr.material, 0.0);
        Copy_Matl_Section(m, g.column);
        Copy_Matl_For(m, g.col_web_plate, g.col_web_plate.t < 0.001 ? g.column.t_w : g.col_web_plate.t);
        Copy_Matl_For(m, g.col_stiffener, g.col_stiffener.t);
        Copy_Matl_For(m, g.col_diag_stiffener, g.col_diag_stiffener.t);
        for (int k : {0, 2}) {
            Splice_Plate_Group_Rec &p = g.plate_group[k];
            const double t =
                p.has_inner_plates ? std::max(p.outer_plate.t, p.inner_plate.t) : p.outer_plate.t;
            Copy_Matl_For(m, p.outer_plate, t);
            Copy_Matl_For(m, p.inner_plate, t);
        }
        Copy_Matl_For(m, g.plate_group[1].outer_plate,
                      Plate_Get_Nominal_Thickness(&g.plate_group[1].outer_plate));
        for (int k = 0; k < 2; k++) {
            if (!Joint_Side_Processed(&g, k)) continue;
            Joint_Side_Rec &s = g.side[k];
            Copy_Matl_Section(m, s.section);
            for (Plate_Rec *p :
                 {&s.web_plate, &s.rib, &s.diag_rib, &s.beam_end_plate, &s.filler, &s.end_plate})
                Copy_Matl_For(m, *p, p->t);
            Copy_Matl_Section(m, s.section2);
            Copy_Matl_For(m, s.tri_rib, s.tri_rib.t);
        }
        Copy_Matl_For(m, g.head_plate, g.head_plate.t < 0.001 ? g.side[0].section.t_fo : g.head_plate.t);
        Copy_Matl_For(m, g.inter_plate, g.inter_plate.t);
    }
    if (jr.same_bolt) {
        // Completed silently; a refused bolt shows in the input check.
        Bolt_Complete(&jr.bolt);
        Joint_Spread_Bolt(&jr);
    }
    g.common_material = jr.same_material;
    g.common_bolt = jr.same_bolt;
}

void Joint_Prepare_Calc(Joint_Rec *joint)
{
    if (!joint) return;
    Joint_Rec &j = *joint;
    Joint_Geom_Rec &g = j.geom;
    if (j.further_settings == 0) {
        j.gamma.from_annex = 1;
        j.report_pass = 1;
        j.partial_forces = 0;
        j.consider_shear = 1;
        j.check_column_web = 1;
        j.check_haunch_connection = 1;
        if (j.component_choice == 1) j.component_choice = 0;
        if (j.verify_sections_at_cut) j.check_sections = 1;
        j.column_forces_from_equilibrium = 0;
        j.deviation_forces_announce_only = 0;
        Xsect_Make_Symmetric(&g.column);
        g.tension_zone_rows_only = 1;
        g.tension_zone_per_case = 0;
        g.auto_bolt_groups = 1;
        g.limit_bolt_resistance = 0;
        g.tstub_with_welds = 1;
        g.tstub_method = 1;
        g.projection_row_option = 1;
        g.check_bolt_spacing = g.check_bolt_spacing > 0 ? 1 : 0;
        g.shear_with_tension = 0;
        g.geom_option_c = 0;
        g.geom_option_d = 1;
        g.group_consideration = 2;
        Bolt_Rec &b = j.bolt;
        if (b.user_strengths ? b.f_ub > 700.1
                             : (b.class_index == 5 || b.class_index == 6 || b.class_index == 9))
            b.hv_set = 1;
        b.slip_resistant = 0;
        for (int k = 0; k < 2; k++) {
            if (!Joint_Side_Processed(&g, k)) continue;
            Joint_Side_Rec &s = g.side[k];
            Xsect_Make_Symmetric(&s.section);
            s.e_1_col = 0.0;
            s.web_plate.b = s.web_plate.l = 0.0;
            s.rib_cut = 0.0;
            s.rib.b = s.rib.l = 0.0;
            s.filler.b = s.filler.l = 4.0 * s.bolt.d;
            s.tri_rib_cut = 0.0;
        }
        g.head_plate.t = g.head_plate.b = g.head_plate.l = 0.0;
        g.inter_plate.b = g.inter_plate.l = 0.0;
        g.col_web_plate.b = g.col_web_plate.l = 0.0;
        g.col_stiffener_cut = 0.0;
        g.col_stiffener.b = g.col_stiffener.l = 0.0;
    }
    Joint_Derive_Values(&j);
}
