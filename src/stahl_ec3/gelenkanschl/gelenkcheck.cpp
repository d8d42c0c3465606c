// Input completion and input rules of the hinged geometry.
#include "stahl_ec3/gelenkanschl/gelenkcheck.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorwin.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/boltprint.h"
#include "stahl_ec3/elements/weldres.h"
#include "stahl_ec3/elements/weldrules.h"
#include "stahl_ec3/sections/boltgroup.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"

namespace {

// Completes the geometry of a hinged connection and then judges it against the input rules.
// Completion changes the record in a fixed order: restrictions of the standard, section values,
// element, position, bolts and last the eccentricities. Judgement only reads the completed record
// and collects its outcomes in a Hinge_Judgement_Rec, from which printing, message boxes and
// filing are served separately. Hinge_Check_Input runs both steps. Lengths are in millimetres, and
// most comparisons carry a small tolerance so that rounding does not refuse a value that just
// fits.
constexpr double SQRT2 = 1.4142135623730951;
constexpr int STAINLESS_GRADE = 26;   // 1.4301 of the Eurocode grade list
constexpr int LAST_CARBON_CLASS = 6;  // bolt classes above are stainless
constexpr int PLATE_CHECK_FORM = 113; // thickness, width, length and material

// User-defined values override the grade: a material with its own values is not treated as
// stainless, whatever its grade index says. The bolt overload does the same with user strengths.
bool Is_Stainless(const Matl_Rec &m) { return m.grade == STAINLESS_GRADE && !m.user_values; }
bool Is_Stainless(const Bolt_Rec &b) { return b.class_index > LAST_CARBON_CLASS && !b.user_strengths; }
bool Is_Hollow_Type(int type) { return type == XSECT_RHS || type == XSECT_TUBE; }
bool Angles(int type) { return type == HINGE_TYPE_ANGLES_WELDED || type == HINGE_TYPE_ANGLES_BOLTED; }
bool Beam_Bolted(int type) { return type == HINGE_TYPE_ANGLES_BOLTED || type == HINGE_TYPE_FIN_PLATE; }

// n is the number of bolts in the line, not of spacings. With n = 3 and spacings 70 and 60 the
// result is 130. Counts of 0 or 1 give 0, and the clamp keeps a too large count from reading past
// the array.
double Sum(const double *p, int n)
{
    double s = 0.0;
    for (int i = 0; i < std::clamp(n - 1, 0, static_cast<int>(HINGE_SPACINGS)); i++) s += p[i];
    return s;
}

// One side's run of the rules: its label, the list its outcomes go to, and
// whether an error was found.
struct Side_Run {
    Nachweis_Outcome_List &list;
    const char *label;
    // Gathers over all rules of the side. A failed rule does not stop the next ones, so the user
    // sees every finding in one run.
    bool error = false;

    // A failed rule: its red line, formatted after the report's prefix and
    // the side's label, with the red mark at its end. Its sink entry (with
    // the side) and its box (under the side's label) say what the line says.
    template <typename... A>
    void Fail(const char *format, A... args)
    {
        // The format must begin with two %s, for the report prefix and the side's label, before
        // the placeholders of the rule's own arguments. The blank at the end separates the text
        // from the red mark.
        Fail_Line(Nachweis_Format_Text(format, doc_message_prefix, label, args...) + " ", "\n");
    }
    // A failed rule whose line goes on after its red mark with tail.
    void Fail_Line(std::string line, std::string tail)
    {
        // Writing the line and setting the error belong together: Hinge_Judge_Input refuses the
        // input by this flag, not by looking through the list.
        error = true;
        Nachweis_Outcome_Rec &o = Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_ERROR, 0, std::move(line),
                                                       NACHWEIS_MARK_RED, std::move(tail));
        Nachweis_Outcome_Texts(o, DIAG_INPUT_ERROR, (std::string(doc_message_prefix) + label).c_str());
        o.box_title = label;
    }
    // A rule not kept that the calculation goes on past: its violet line.
    void Hint(const char *format)
    {
        // Leaves the error flag alone, so a hint by itself never refuses the input.
        Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_HINT, 0,
                             Nachweis_Format_Text(format, doc_message_prefix, label) + " ",
                             NACHWEIS_MARK_VIOLET);
    }
};

// The derived clearances of a side.
struct Side_Sizes {
    // top and bottom are the depths at the beam's upper and lower edge that the connecting element
    // must keep clear of. L is the element's length along the beam depth, E its extension along
    // the beam axis.
    double r_o, r_u, rad, top, bottom, L, E;
};

Side_Sizes Sizes_Of(const Hinge_Geom_Rec &g, const Hinge_Side_Rec &s)
{
    Side_Sizes z{};
    double r2 = 0.0;
    Xsect_Get_Corner_Sizes(&s.nt_section, &z.r_o, &z.r_u, &r2);
    // The radius counts only for a notch with a drilled hole, which reaches beyond the notch
    // depth. For a rounded notch it is zero and drops out of all sums below.
    z.rad = s.notch_with_hole ? s.notch_radius : 0.0;
    const Xsect_Rec &b = s.nt_section;
    // With a notch the clear web starts below notch depth and hole, for example 40 + 8.5 = 48.5
    // mm. Without one it starts below flange and root radius, for an IPE300 10.7 + 15 = 25.7 mm.
    z.top = s.nt_web_flag_a ? s.notch_top_e + z.rad : b.t_fo + z.r_o;
    z.bottom = s.nt_web_flag_b ? s.notch_bottom_e + z.rad : b.t_fu + z.r_u;
    z.L = Hinge_Element_Length(g.conn_type, &s);
    z.E = Hinge_Element_Extension(g.conn_type, &s);
    return z;
}

// Adds the hole radius to the formula in a message only where it took part in the sum, so that the
// printed formula matches the printed number.
const char *Rad_Suffix(double rad) { return rad > 0.1 ? "+r╬\\b╬r" : ""; }

// The records hold 20 spacings per direction and the centroid step 100
// bolts per pattern: a larger pattern cannot be computed and is refused.
void Rule_Pattern_Limits(const Hinge_Geom_Rec &g, const Hinge_Side_Rec &s, Side_Run &run)
{
    auto refused = [](int rows, int cols) {
        // Each count is limited before the product is formed, so the product cannot overflow. A
        // pattern of 21 by 5 is refused for its 105 bolts although both counts are allowed by
        // themselves.
        return rows < 0 || cols < 0 || rows > HINGE_MAX_ROWS || cols > HINGE_MAX_ROWS ||
               rows * cols > HINGE_MAX_PATTERN_BOLTS;
    };
    // Only the patterns that the connection type uses are judged. Leftover counts from another
    // type do not refuse the input.
    const bool beam = Beam_Bolted(g.conn_type) && refused(s.nt_rows, s.nt_cols);
    const bool support = g.conn_type <= HINGE_TYPE_END_PLATE && refused(s.ht_rows, s.ht_cols);
    if (beam || support)
        run.Fail(
            "%s%sFehler bei der Schraubenanzahl: höchstens 21 Reihen und 100 Schrauben je Schraubenbild");
}

// Rule: the notches.
void Rules_Notch(const Hinge_Geom_Rec &g, const Hinge_Side_Rec &s, const Side_Sizes &z, Side_Run &run)
{
    const Xsect_Rec &b = s.nt_section;
    const Xsect_Rec &m = g.ht_section;
    // The notch must remove the whole flange and the root radius; a shallower cut would leave part
    // of the rounding standing. For an IPE300 that means at least 25.7 mm.
    if (s.nt_web_flag_a && s.notch_top_e < b.t_fo + z.r_o - 0.01)
        run.Fail("%s%sFehler Ausklinkung: e╬\\o╬r = %.1lf mm < t╬\\fo╬r+r╬\\o╬r = %.1lf mm", s.notch_top_e,
                 b.t_fo + z.r_o);
    if (s.nt_web_flag_b && s.notch_bottom_e < b.t_fu + z.r_u - 0.01)
        run.Fail("%s%sFehler Ausklinkung: e╬\\u╬r = %.1lf mm < t╬\\fu╬r+r╬\\u╬r = %.1lf mm", s.notch_bottom_e,
                 b.t_fu + z.r_u);
    // (b_fo - t_w) / 2 is the overhang of the main beam's flange beside its web, for an IPE400
    // (180 - 8.6) / 2 = 85.7 mm. A gap of 10 and a notch of 90 reach 100 mm and clear it.
    if (s.nt_web_flag_a && s.gap_s + s.notch_top_a < (m.b_fo - m.t_w) / 2.0 + 0.01 &&
        s.support_top < b.t_fo + z.r_o - 0.01)
        run.Fail("%s%sFehler Ausklinkung: s+a╬\\o╬r = %.1lf mm < (b╬\\fo╬r-t╬\\w╬r)/2 = %.1lf mm",
                 s.gap_s + s.notch_top_a, (m.b_fo - m.t_w) / 2.0);
    if (s.nt_web_flag_b && s.gap_s + s.notch_bottom_a < (m.b_fu - m.t_w) / 2.0 + 0.01 &&
        s.support_bottom < b.t_fu + z.r_u - 0.01)
        run.Fail("%s%sFehler Ausklinkung: s+a╬\\u╬r = %.1lf mm < (b╬\\fu╬r-t╬\\w╬r)/2 = %.1lf mm",
                 s.gap_s + s.notch_bottom_a, (m.b_fu - m.t_w) / 2.0);
}

// Rule: bolt number at the beam and the row spacings at the support.
void Rules_Bolts_Support(const Hinge_Geom_Rec &g, const Hinge_Side_Rec &s, const Side_Sizes &z, bool hollow,
                         Side_Run &run)
{
    // A fin plate at an open beam needs at least two bolts in either direction. Hollow beams,
    // which are not bolted, and embedded connections are exempt.
    if (g.conn_type == HINGE_TYPE_FIN_PLATE && !hollow && !g.embedded_b && s.nt_cols == 1 && s.nt_rows == 1)
        run.Fail(
            "%s%sFehler bei der Schraubenanzahl am Nebenträger: Es müssen mindestens 2 Schrauben angeordnet "
            "sein");
    if (g.conn_type > HINGE_TYPE_END_PLATE) return;
    // The row count is limited again because Rule_Pattern_Limits only records its error and the
    // rules after it still run with the refused number.
    for (int i = 1; i < std::min(s.ht_rows, static_cast<int>(HINGE_MAX_ROWS)); i++)
        if (s.ht_pitch_z[i - 1] < 0.01)
            run.Fail("%s%sFehler Schraubenabstand am Hauptträger: p╬\\z,%d-%d╬r ¾ 0", i, i + 1);
    // The distance from the last row to the lower edge of the element. With 150 mm length, a first
    // distance of 40 and one spacing of 70, 40 mm remain; zero or less means that the last bolt
    // lies outside.
    const double e_n = z.L - s.ht_edge_z - Sum(s.ht_pitch_z, s.ht_rows);
    if (s.ht_rows >= 1 && e_n < 0.01)
        run.Fail("%s%sFehler Schraubenrandabstand am Hauptträger: e╬\\z,n╬r = %.1lf mm ¾ 0", e_n);
}

// Rule: web reinforcement and gap.
void Rules_Reinforcement(int standard, const Hinge_Geom_Rec &g, const Hinge_Side_Rec &s, const Side_Sizes &z,
                         bool hollow, Side_Run &run)
{
    const Xsect_Rec &a = s.angle_section; // h l1, t_w t1, b_fo l2, t_fo t2
    const double t_w = s.nt_section.t_w;
    if (g.conn_type == HINGE_TYPE_ANGLES_WELDED && !hollow) {
        if (s.web_reinforcement) {
            const double r_p = a.rolled ? a.r : 0.0;
            double a_n = 0.0;
            // With notches at both ends the shorter one enters the required leg length. The weld
            // length further down deducts the longer one instead.
            if (s.nt_web_flag_a && s.nt_web_flag_b)
                a_n = std::min(s.notch_top_a, s.notch_bottom_a);
            else if (s.nt_web_flag_a)
                a_n = s.notch_top_a;
            else if (s.nt_web_flag_b)
                a_n = s.notch_bottom_a;
            // The leg along the web must reach past gap, notch and hole: 10 + 90 + 8.5 = 108.5 mm,
            // so a leg of 100 mm is refused and one of 150 mm is accepted.
            const double need = s.gap_s + a_n + z.rad;
            if (a.h < need - 0.001)
                run.Fail(
                    "%s%sFehler Stegverstärkung (Schenkellänge 1 des Winkels): l╬\\1╬r = %.1lf mm < s+a%s = "
                    "%.1lf mm",
                    a.h, Rad_Suffix(z.rad), need);
            if (a.t_w < t_w - 0.001)
                run.Fail("%s%sFehler Stegverstärkung (Schenkeldicke 1 des Winkels): t╬\\1╬r = %.1lf mm < "
                         "t╬\\w╬r = "
                         "%.1lf mm",
                         a.t_w, t_w);
            if (s.weld_a_s > t_w + 0.001)
                run.Fail("%s%sFehler Stegverstärkung (Stirnnaht): a╬\\w,s╬r = %.1lf mm > t╬\\w╬r = %.1lf mm",
                         s.weld_a_s, t_w);
            // The smaller of the end weld's leg and half the web thickness sets the least gap. For
            // a throat of 4 mm and a web of 7.1 mm that is min(5.66, 3.55) = 3.55 mm.
            const double s_min = std::min(s.weld_a_s * SQRT2, t_w / 2.0);
            if (s.gap_s < s_min - 0.001)
                run.Fail("%s%sFehler Stegverstärkung: s = %.1lf mm < min(a╬\\w,s╬r%s2╬/1/2╬r,t╬\\w╬r/2) = "
                         "%.1lf mm",
                         s.gap_s, doc_multiply_sign, s_min);
            // The upper limit of the gap: flange leg thickness plus the root radius, which is zero
            // for an angle that is not rolled.
            if (s.gap_s > a.t_fo + r_p + 0.001)
                run.Fail("%s%sFehler Stegverstärkung (Schenkeldicke 2 des Winkels): s = %.1lf mm > t╬\\2╬r+r "
                         "= %.1lf "
                         "mm",
                         s.gap_s, a.t_fo + r_p);
            // The weld starts beyond the longer notch and its hole. A leg of 150 mm with a gap of
            // 10 and a cut of 98.5 leaves 41.5 mm, which is then judged as effective length.
            const double cut = std::max(s.nt_web_flag_b ? z.rad + s.notch_bottom_a : 0.0,
                                        s.nt_web_flag_a ? z.rad + s.notch_top_a : 0.0);
            std::string prefix = std::string(doc_message_prefix) + "Fehler Stegverstärkung: " + run.label;
            // The weld function adds its own outcome to the list, so Fail is not used here; the
            // error flag and the box have to be set by hand.
            if (Weld_Judge_Effective_Length(0, 0, s.weld_a, a.h - s.gap_s - cut, prefix.c_str(),
                                            NACHWEIS_NO_VERBOSE_MODE, run.list)) {
                run.error = true;
                Nachweis_Add_Box(run.list, "Fehler Stegverstärkung, Verankerungslänge der Schweißnähte !!",
                                 run.label);
            }
        } else if (standard == 1 && s.gap_s > 4.0 * a.t_fo + 0.001) {
            run.Fail("%s%sFehler in den Abmessungen: s = %.1lf mm > 4%st╬\\2╬r = %.1lf mm", s.gap_s,
                     doc_multiply_sign, 4.0 * a.t_fo);
        }
    }
    // The weld at the main beam needs room in the gap, so the gap must be at least the throat
    // thickness. A throat up to 0.01 mm counts as no weld.
    if (g.conn_type == HINGE_TYPE_FIN_PLATE && s.weld_a > 0.01 && s.gap_s < s.weld_a - 0.001)
        run.Fail("%s%sFehler in den Abmessungen: s = %.1lf mm < a╬\\w╬r = %.1lf mm", s.gap_s, s.weld_a);
}

// The hole width across a slot of the bolt: d + enlargement + the nominal
// clearance unless the hole is oversized.
double Hole_Width(const Bolt_Rec &b)
{
    return b.d + b.extra_clearance + (b.kind_of_hole == 1 ? 0.0 : Bolt_Get_Clearance(&b));
}

// Rule: the bolts at the secondary beam.
void Rules_Bolts_Beam(const Hinge_Geom_Rec &g, const Hinge_Side_Rec &s, const Side_Sizes &z, bool hollow,
                      Side_Run &run)
{
    // At a hollow beam the element is welded to the section, so there is no bolt pattern to judge
    // even for the bolted types.
    if (!Beam_Bolted(g.conn_type) || hollow) return;
    for (int i = 1; i < std::min(s.nt_rows, static_cast<int>(HINGE_MAX_ROWS)); i++)
        if (s.nt_pitch_z[i - 1] < 0.01)
            run.Fail("%s%sFehler Schraubenabstand am Nebenträger: p╬\\z,%d-%d╬r ¾ 0", i, i + 1);
    const char *edge_z = "%s%sFehler Schraubenrandabstand am Nebenträger: e╬\\z,1╬r = %.1lf mm ¾ 0";
    // The same remainder as at the support bolts, here to the element's lower edge. It shares its
    // message text with the upper edge distance, which is tested separately below.
    const double e_zn = z.L - s.nt_edge_z - Sum(s.nt_pitch_z, s.nt_rows);
    if (s.nt_rows >= 1 && e_zn < 0.01) run.Fail(edge_z, e_zn);
    if (s.nt_edge_z < 0.01) run.Fail(edge_z, s.nt_edge_z);
    // The extension is measured from the main beam and includes the gap, so the gap is deducted to
    // get the distance to the beam's end. With E = 100, edge distance 40, gap 10 and one column,
    // 50 mm remain.
    const double e_xn = z.E - s.nt_edge_x - s.gap_s - Sum(s.nt_pitch_x, s.nt_cols);
    if (s.nt_cols >= 1 && e_xn < 0.01)
        run.Fail("%s%sFehler Schraubenrandabstand am Nebenträger: e╬\\x,1╬r = %.1lf mm ¾ 0", e_xn);
    // Only holes that are wider along the beam axis need this extra test: oversized ones and slots
    // lying horizontally.
    const bool wide = s.nt_bolt.kind_of_hole == 1 || Bolt_Get_Slot_Axis(&s.nt_bolt) == BOLT_SLOT_HORIZONTAL;
    if (g.conn_type == HINGE_TYPE_ANGLES_BOLTED && wide && s.nt_rows >= 2) {
        const double gap = z.E - s.nt_edge_x - Sum(s.nt_pitch_x, s.nt_cols);
        if (gap - Hole_Width(s.nt_bolt) / 2.0 < s.angle_section.t_fo + z.r_o - 0.01)
            for (int i = 1; i < s.nt_rows; i++)
                run.Fail("%s%sFehler Schraubenlochabstand zur Ausrundung des Winkels am Nebenträger");
    }
}

// Completion: angles at open beams, tees at hollow ones.
void Complete_Profile_Kind(const Hinge_Geom_Rec &g, Hinge_Side_Rec &s, bool hollow)
{
    if (!Angles(g.conn_type)) return;
    // The stored section is replaced only when its kind does not suit the beam. An angle that the
    // user chose for an open beam, or a tee for a hollow one, is kept.
    if (!hollow && s.angle_section.type != XSECT_ANGLE)
        (void)Xsect_Set_Default_L150x100x10(&s.angle_section); // the input check completes it and reports
    else if (hollow && s.angle_section.type == XSECT_ANGLE)
        (void)Xsect_Set_Default_T100(&s.angle_section); // the input check completes it and reports
}

// W: the half width of the element at the support bolts (for the clearance rule below).
double Support_Half_Width(const Hinge_Geom_Rec &g, const Hinge_Side_Rec &s, bool hollow)
{
    if (g.conn_type == HINGE_TYPE_END_PLATE) return s.end_plate.b / 2.0;
    if (hollow) return s.angle_section.b_fo / 2.0;
    // Two angles stand on either side of the web, so half the width is one leg plus half the web:
    // for a leg of 100 mm at an IPE300, 100 + 3.55 = 103.55 mm.
    return s.angle_section.b_fo + s.nt_section.t_w / 2.0;
}

// Rule: clearance of the support bolts beside the beam web.
void Rule_Support_Clearance(const Hinge_Geom_Rec &g, const Hinge_Side_Rec &s, bool hollow, Side_Run &run)
{
    if (g.conn_type > HINGE_TYPE_END_PLATE) return;
    const double W = Support_Half_Width(g, s, hollow);
    // The distance from the beam's centre plane to the innermost bolt, counted inwards from the
    // element's outer edge: 103.55 - 40 = 63.55 mm. With four columns the inner bolt lies one more
    // spacing inside.
    const double a = W - s.ht_edge_x - (s.ht_cols == 4 ? s.ht_pitch_x : 0.0);
    double b = s.nt_section.t_w / 2.0 + s.nt_bolt.washer_d / 2.0;
    if (Angles(g.conn_type)) {
        b += s.angle_section.rolled ? s.angle_section.r : 0.0;
        if (!hollow) b += s.angle_section.t_w;
    }
    // The rule compares half distances, but the message shows both doubled, as the bolt spacing
    // across the web: 63.55 mm is printed as 127.1 mm.
    if (a < b + 0.01)
        run.Fail("%s%sFehler Schraubenabstand am Hauptträger: p╬\\x,HT╬r = %.1lf mm ¾ %.1lf", 2.0 * a,
                 2.0 * b);
}

// Rule: vertical position of the element in the beam.
void Rules_Position(const Hinge_Geom_Rec &g, const Hinge_Side_Rec &s, const Side_Sizes &z, bool hollow,
                    Side_Run &run)
{
    const Xsect_Rec &b = s.nt_section;
    // The overhang is positive where the element ends inside the beam depth. At a hollow beam it
    // must not be, so the element has to reach both edges of the section or go beyond them.
    if (hollow) {
        if (s.overhang_top > 0.001)
            run.Fail("%s%sFehler Anschlussblech: ü╬\\o╬r = %.1lf mm > 0", s.overhang_top);
        if (s.overhang_bottom > 0.001)
            run.Fail("%s%sFehler Anschlussblech: ü╬\\u╬r = %.1lf mm > 0", s.overhang_bottom);
        return;
    }
    // An end plate sits across the beam's end and may cover the flanges, so the limits on the web
    // height do not apply to it.
    if (g.conn_type == HINGE_TYPE_END_PLATE) return;
    if (s.nt_web_flag_a) {
        // The element must start below the notch and its hole. Without a notch the limit is flange
        // thickness plus root radius, as in the other branch.
        if (s.overhang_top < s.notch_top_e + z.rad - 0.001)
            run.Fail("%s%sFehler Anschlussblech: ü╬\\o╬r = %.1lf mm < e╬\\o╬r%s = %.1lf mm", s.overhang_top,
                     Rad_Suffix(z.rad), s.notch_top_e + z.rad);
    } else if (s.overhang_top < b.t_fo + z.r_o - 0.001) {
        run.Fail("%s%sFehler Anschlussblech: ü╬\\o╬r = %.1lf mm < t╬\\fo╬r+r╬\\o╬r = %.1lf mm",
                 s.overhang_top, b.t_fo + z.r_o);
    }
    const bool fin = g.conn_type == HINGE_TYPE_FIN_PLATE;
    const char *length = fin ? "b╬\\F╬r" : "b╬\\a╬r";
    // The mark comes before the admissible length in these lines.
    auto fail_bottom = [&](const char *format, const char *suffix, double limit) {
        // The tail names the longest element that would fit. With L = 150, a bottom overhang of 10
        // and a limit of 25 it is 135 mm, since each millimetre off the length adds one to the
        // overhang.
        run.Fail_Line(
            Nachweis_Format_Text(format, doc_message_prefix, run.label, s.overhang_bottom, suffix, limit),
            Nachweis_Format_Text("╬r  ê  %s ¾ %.1lf mm\n", length, z.L + s.overhang_bottom - limit));
    };
    if (s.nt_web_flag_b) {
        const double limit = s.notch_bottom_e + z.rad;
        if (s.overhang_bottom < limit - 0.001)
            fail_bottom("%s%sFehler Anschlussblech: ü╬\\u╬r = %.1lf mm < e╬\\u╬r%s = %.1lf mm ",
                        Rad_Suffix(z.rad), limit);
    } else {
        const double limit = b.t_fu + z.r_u;
        if (s.overhang_bottom < limit - 0.001)
            fail_bottom("%s%sFehler Anschlussblech: ü╬\\u╬r = %.1lf mm < t╬\\fu╬r+r╬\\u╬r%s = %.1lf mm ", "",
                        limit);
    }
}

// Rule: the end of the secondary beam at the flanges of the main beam.
void Rules_Beam_At_Main(const Hinge_Geom_Rec &g, const Hinge_Side_Rec &s, Side_Run &run)
{
    // At a flange there is no space between two flanges for the beam to run into, so this applies
    // to a connection at the web only.
    if (g.support != HINGE_SUPPORT_WEB) return;
    const Xsect_Rec &m = g.ht_section;
    double R_o = 0.0, R_u = 0.0, r2 = 0.0;
    Xsect_Get_Corner_Sizes(&m, &R_o, &R_u, &r2);
    struct Zone {
        // Collects what the top and bottom corners need, with their message texts, so that one
        // loop judges both. b_f, t_f and R belong to the main beam; h, e and a are the beam's
        // distance and its notch.
        double b_f, t_f, R, h, e, a;
        int notched;
        const char *doc_s, *doc_h, *doc_he, *hint;
    };
    const Zone zones[2] = {
        {m.b_fo, m.t_fo, R_o, s.support_top, s.notch_top_e, s.notch_top_a, s.nt_web_flag_a,
         "%s%sFehler NT an HT: úl╬\\o╬r = %.1lf mm ‗ r╬\\o╬r = %.1lf mm",
         "%s%sFehler NT an HT: h╬\\o╬r = %.1lf mm < t╬\\fo╬r+r╬\\o╬r/2 = %.1lf mm",
         "%s%sFehler NT an HT: h╬\\o╬r+e╬\\o╬r = %.1lf mm < t╬\\fo╬r = %.1lf mm",
         "%s%sDas Anschlussblech ragt oben in die Ausrundung des Hauptträgers"},
        {m.b_fu, m.t_fu, R_u, s.support_bottom, s.notch_bottom_e, s.notch_bottom_a, s.nt_web_flag_b,
         "%s%sFehler NT an HT: úl╬\\u╬r = %.1lf mm ‗ r╬\\u╬r = %.1lf mm",
         "%s%sFehler NT an HT: h╬\\u╬r = %.1lf mm < t╬\\fu╬r+r╬\\u╬r/2 = %.1lf mm",
         "%s%sFehler NT an HT: h╬\\u╬r+e╬\\u╬r = %.1lf mm < t╬\\fu╬r = %.1lf mm",
         "%s%sDas Anschlussblech ragt unten in die Ausrundung des Hauptträgers"},
    };
    for (int k = 0; k < 2; k++) {
        const Zone &z = zones[k];
        if (!(s.gap_s < z.b_f / 2.0 - m.t_w - 0.001)) continue;
        if (!z.notched) {
            // Places the beam's corner relative to the centre of the fillet circle, which lies R
            // from the web face and R + t_f from the outer edge of the flange.
            const double dy = z.R - s.gap_s, dz = z.h - (z.R + z.t_f);
            const double dist = std::sqrt(dy * dy + dz * dz);
            // The corner cuts into the fillet when it lies between the centre and the web-flange
            // corner and farther than R from the centre. With R = 21, t_f = 13.5, gap 5 and h =
            // 18, dy is 16, dz is -16.5 and the distance about 23.0, so it fails.
            if (dy > -0.001 && dz < 0.001 && dist > z.R - 0.001) run.Fail(z.doc_s, dist, z.R);
        } else {
            // The bottom zone's bound carries the tolerance, the top zone's does not.
            const double tol = k == 0 ? 0.0 : 0.001;
            if (s.gap_s + z.a < z.b_f / 2.0 - m.t_w - 0.001 && z.h < z.t_f + z.R / 2.0 - tol)
                run.Fail(z.doc_h, z.h, z.t_f + z.R / 2.0);
        }
        // Reaching into the flange itself is an error; reaching only into the outer half of the
        // fillet is a hint. For an IPE400 the error ends at 13.5 mm and the hint at 13.5 + 10.5 =
        // 24 mm.
        if (z.h + z.e < z.t_f - 0.001)
            run.Fail(z.doc_he, z.h + z.e, z.t_f);
        else if (z.h + z.e < z.t_f + z.R / 2.0 - 0.001)
            run.Hint(z.hint);
    }
}

// Rule: weld throats.
void Rules_Weld_Throat(const Hinge_Geom_Rec &g, const Hinge_Side_Rec &s, int right, Side_Run &run)
{
    // Embedded connections and bolted angles have no throat to judge here.
    if (g.embedded_b || g.conn_type == HINGE_TYPE_ANGLES_BOLTED) return;
    double t1 = 0.0, t2 = 0.0;
    int element = 1;
    switch (g.conn_type) {
    case HINGE_TYPE_FIN_PLATE:
        t1 = s.fin_plate.t;
        // A fin plate is welded to the main member, so the second thickness is that of its web, or
        // of the flange on the side in question: the lower flange for the right beam, the upper
        // one for the left. The other types are welded to the beam's own web.
        t2 = g.support == HINGE_SUPPORT_WEB ? g.ht_section.t_w
                                            : (right ? g.ht_section.t_fu : g.ht_section.t_fo);
        element = 0;
        break;
    case HINGE_TYPE_ANGLES_WELDED:
        t1 = s.angle_section.t_w;
        t2 = s.nt_section.t_w;
        break;
    case HINGE_TYPE_END_PLATE:
        t1 = s.end_plate.t;
        t2 = s.nt_section.t_w;
        break;
    default:
        return;
    }
    // A temporary weld with default values and the side's throat is enough, because the rules get
    // the plate thicknesses as separate arguments.
    Weld_Rec weld;
    Weld_Init(&weld);
    weld.a = s.weld_a;
    // The lines of kept throat rules stand from the detailed mode on.
    if (Weld_Judge_Throat_Rules(&weld, t1, t2, element, 0, run.label, 2, run.list)) run.error = true;
}

// Completion: the element described in the forms of the other kinds.
// Completion: the element's plate and section values from the element the
// connection type uses.
void Complete_Element(const Hinge_Geom_Rec &g, Hinge_Side_Rec &s)
{
    switch (g.conn_type) {
    case HINGE_TYPE_ANGLES_WELDED:
    case HINGE_TYPE_ANGLES_BOLTED: {
        const Xsect_Rec &a = s.angle_section;
        // Grade and dimensions are copied into the plate records, so that code reading those, or a
        // later change of the connection type, finds values that match the angle.
        Matl_Copy(&a.matl, &s.fin_plate.material);
        s.fin_plate.t = a.t_w;
        s.fin_plate.b = s.angle_length;
        s.fin_plate.l = a.h;
        Matl_Copy(&a.matl, &s.end_plate.material);
        s.end_plate.t = a.t_fo;
        // The end plate that corresponds to the two angles spans both legs and the web between
        // them, for legs of 100 mm at an IPE300 200 + 7.1 = 207.1 mm.
        s.end_plate.b = 2.0 * a.b_fo + s.nt_section.t_w;
        s.end_plate.l = s.angle_length;
        Xsect_Complete_Values(&s.angle_section);
        break;
    }
    case HINGE_TYPE_END_PLATE: {
        Plate_Rec &p = s.end_plate;
        Matl_Copy(&p.material, &s.fin_plate.material);
        s.fin_plate.t = p.t;
        s.fin_plate.b = p.l;
        s.fin_plate.l = p.b;
        s.angle_length = p.l;
        // Only a section given by parameters takes over the plate's dimensions. One from another
        // source keeps its own, which would otherwise no longer fit its origin.
        if (s.angle_section.source == XSECT_SOURCE_PARAM) {
            s.angle_section.t_w = s.angle_section.t_fo = p.t;
            // The reverse of the width formula for angles: a plate of 150 mm at a web of 7.1 mm
            // gives legs of 71.45 mm.
            s.angle_section.h = s.angle_section.b_fo = (p.b - s.nt_section.t_w) / 2.0;
        }
        Plate_Complete(&p);
        // The plate fills the space between the main member and the beam's end, so the gap is its
        // thickness. An entered gap is overwritten for this type.
        s.gap_s = p.t;
        break;
    }
    case HINGE_TYPE_FIN_PLATE: {
        Plate_Rec &p = s.fin_plate;
        Matl_Copy(&p.material, &s.end_plate.material);
        s.end_plate.t = p.t;
        s.end_plate.l = p.b;
        s.end_plate.b = p.l;
        s.angle_length = p.b;
        if (s.angle_section.source == XSECT_SOURCE_PARAM) {
            s.angle_section.t_w = s.angle_section.t_fo = p.t;
            s.angle_section.h = s.angle_section.b_fo = p.l;
        }
        Plate_Complete(&p);
        break;
    }
    default:
        break;
    }
}

// Rule: the element the connection type uses is a valid section or plate.
void Rule_Element(const Hinge_Geom_Rec &g, const Hinge_Side_Rec &s, Side_Run &run)
{
    // The judging functions add their own outcomes to the list; only the fact of an error is
    // carried over into the side's run. The elements of the other types are not judged.
    bool error = false;
    switch (g.conn_type) {
    case HINGE_TYPE_ANGLES_WELDED:
    case HINGE_TYPE_ANGLES_BOLTED:
        error = Xsect_Judge(&s.angle_section, run.label, run.list) != 0;
        break;
    case HINGE_TYPE_END_PLATE:
        error = Plate_Judge(&s.end_plate, PLATE_CHECK_FORM, run.label, run.list) != 0;
        break;
    case HINGE_TYPE_FIN_PLATE:
        error = Plate_Judge(&s.fin_plate, PLATE_CHECK_FORM, run.label, run.list) != 0;
        break;
    default:
        break;
    }
    if (error) run.error = true;
}

// Completion: web reinforcement switch-off, notches, position. A dropped web
// reinforcement is said by one outcome of the side (label): into said where
// the caller prints, shows and files it with its report, else as a box with
// messages.
void Complete_Position(const Hinge_Geom_Rec &g, Hinge_Side_Rec &s, int messages, bool reported,
                       const char *label, Nachweis_Outcome_List *said)
{
    // Without an end weld the reinforcement cannot be counted. The switch is dropped only when the
    // input is reported, so the change comes with its note where one is requested; a silent
    // completion leaves it as entered.
    if (g.conn_type == HINGE_TYPE_ANGLES_WELDED && s.web_reinforcement && s.weld_a_s < 0.1 && reported) {
        const char *const text = "Stirnnaht aw,s nicht vorhanden: Stegverstärkung wird nicht berücksichtigt";
        if (said) {
            Nachweis_Outcome_Rec &o = Nachweis_Add_Outcome(
                *said, NACHWEIS_OUTCOME_HINT, 0, std::string(doc_message_prefix) + label + text + " ",
                NACHWEIS_MARK_VIOLET);
            Nachweis_Outcome_Texts(o, DIAG_HINT, nullptr);
            if (messages) o.box = std::string(label) + text + " !!";
        } else if (messages) {
            PrintMessage((std::string(text) + " !!").c_str());
        }
        s.web_reinforcement = 0;
    }
    // Notches belong to a beam that runs between the flanges of the main beam. At a flange both
    // the user's switches and the derived flags are cleared.
    if (g.support != HINGE_SUPPORT_WEB) {
        s.notch_top = s.notch_bottom = 0;
        s.nt_web_flag_a = s.nt_web_flag_b = 0;
    } else {
        // A notch counts only if it is switched on and both its dimensions exceed 0.01 mm. The
        // input rules test these flags rather than the switches.
        s.nt_web_flag_a = s.notch_top && s.notch_top_e > 0.01 && s.notch_top_a > 0.01;
        s.nt_web_flag_b = s.notch_bottom && s.notch_bottom_e > 0.01 && s.notch_bottom_a > 0.01;
    }
    // Must follow the flags above, because the clearances depend on whether a notch counts.
    Side_Sizes z = Sizes_Of(g, s);
    const double h = s.nt_section.h;
    if (g.conn_type == HINGE_TYPE_ANGLES_WELDED && s.web_reinforcement) {
        // A reinforcing angle fills the clear web height, less one weld leg at each end. With h =
        // 300, top 48.5, bottom 25.7 and a throat of 4 mm it starts at 54.2 mm and is 214.5 mm
        // long.
        s.overhang_top = z.top + s.weld_a * SQRT2;
        s.angle_length = h - s.overhang_top - s.weld_a * SQRT2 - z.bottom;
        // The length has just changed, so it is read again; the bottom overhang below would
        // otherwise be worked out from the old one.
        z.L = Hinge_Element_Length(g.conn_type, &s);
    } else if (s.centre_element) {
        // Centres the element in the clear web, not in the full beam depth. With top 48.5, bottom
        // 25.7, h = 300 and L = 150 the overhang is (48.5 + 274.3 - 150) / 2 = 86.4 mm.
        s.overhang_top = (z.top + (h - z.bottom) - z.L) / 2.0;
    }
    // Follows from the other three values and is never an input of its own. It turns negative when
    // the element reaches beyond the beam's lower edge, and Rules_Position judges it.
    s.overhang_bottom = h - s.overhang_top - z.L;
    s.support_bottom = g.support_height - s.support_top - h;
}

// Row positions z (from the top of the element) of a pattern.
std::vector<double> Rows(double e0, const double *p, int n)
{
    std::vector<double> z;
    double at = e0;
    for (int i = 0; i < std::clamp(n, 0, static_cast<int>(HINGE_MAX_ROWS)); i++) {
        z.push_back(at);
        // Builds running positions: a first distance of 40 and a spacing of 70 give 40 and 110.
        // The test keeps the step after the last possible row from reading past the spacings.
        // Eccentricities uses the same routine for columns.
        if (i < HINGE_SPACINGS) at += p[i];
    }
    return z;
}

void Centroid(const std::vector<double> &y, const std::vector<double> &z, double *y_c, double *z_c)
{
    // The centroid step takes a limited number of points, so a pattern that is too large is cut
    // off here; Rule_Pattern_Limits refuses it afterwards. y and z must have the same length.
    const int n = std::min(static_cast<int>(y.size()), static_cast<int>(HINGE_MAX_PATTERN_BOLTS));
    // A pattern without bolts gives a centroid of zero.
    if (n <= 0) {
        *y_c = *z_c = 0.0;
        return;
    }
    Xsect_Calc_Point_Centroid(n, y.data(), z.data(), nullptr, y_c, z_c, nullptr, nullptr, nullptr, nullptr, 0,
                              0.0, 0.0);
}

// Completion: eccentricities of the force transfer at support and beam.
void Eccentricities(const Hinge_Geom_Rec &g, Hinge_Side_Rec &s)
{
    const double half = g.support_half_thickness;
    const double z_s = s.nt_section.z_s;
    const double E = Hinge_Element_Extension(g.conn_type, &s);
    const int type = g.conn_type;
    const bool hollow = Hinge_Side_Beam_Is_Hollow(&s);
    if (type <= HINGE_TYPE_END_PLATE) {
        std::vector<double> y, z;
        // The integer division turns a column count of 3 into 2, so bolts always stand in pairs
        // beside the web.
        const int per_row = 2 * (std::clamp(s.ht_cols, 2, 4) / 2);
        for (double row : Rows(s.ht_edge_z, s.ht_pitch_z, s.ht_rows))
            for (int k = 0; k < per_row; k++) {
                // Only the height of the centroid is used at the support, so the horizontal places
                // merely need to be symmetric; -1 and 1 stand for the two sides.
                y.push_back(k % 2 ? 1.0 : -1.0);
                z.push_back(row);
            }
        double y_c = 0.0, z_c = 0.0;
        Centroid(y, z, &y_c, &z_c);
        s.lever_ht = half;
        // The height of the bolt group's centroid relative to the beam's axis, positive downwards.
        // An overhang of 60, rows at 40 and 110 and an IPE300 give 60 + 75 - 150 = -15 mm, so the
        // group lies above the axis.
        s.ht_force_z = s.overhang_top + z_c - z_s;
    } else if (type == HINGE_TYPE_FIN_PLATE && g.plate_check_at_bolts) {
        s.lever_ht = half;
        s.ht_force_z = s.overhang_top + s.fin_plate.b / 2.0 - z_s;
    } else if (type == HINGE_TYPE_NONE) {
        s.lever_ht = half;
        s.ht_force_z = 0.0;
    }
    if (Beam_Bolted(type) && !hollow && !(type == HINGE_TYPE_FIN_PLATE && g.plate_check_at_bolts)) {
        std::vector<double> x, z;
        const std::vector<double> cols = Rows(s.nt_edge_x, s.nt_pitch_x, s.nt_cols);
        for (double row : Rows(s.nt_edge_z, s.nt_pitch_z, s.nt_rows))
            for (double col : cols) {
                x.push_back(col);
                z.push_back(row);
            }
        double x_c = 0.0, z_c = 0.0;
        Centroid(x, z, &x_c, &z_c);
        // The column positions are counted from the element's free end, so the lever from the
        // centre of the support is half + E - x_c. With half = 4.3, E = 100 and one column at 40
        // it is 64.3 mm.
        s.lever_nt = half - x_c + E;
        s.nt_force_z = s.overhang_top + z_c - z_s;
        // Removes rounding noise, so that a connection meant to be centred is treated as having no
        // eccentricity at all.
        if (std::fabs(s.lever_nt) < 0.001) s.lever_nt = 0.0;
        if (std::fabs(s.nt_force_z) < 0.001) s.nt_force_z = 0.0;
    } else if (type == HINGE_TYPE_ANGLES_WELDED || (Beam_Bolted(type) && hollow)) {
        // A welded element passes its force in the middle between the beam's end and the element's
        // end: 4.3 + (10 + 100) / 2 = 59.3 mm.
        s.lever_nt = half + (s.gap_s + E) / 2.0;
        s.nt_force_z = 0.0;
    }
    // These types have a single place of force transfer, so the beam takes over the support's
    // values. A fin plate that is not checked at the bolts does the reverse below. Both copies
    // must stay behind the calculations above; connections with angles keep two separate places.
    if (type == HINGE_TYPE_END_PLATE || type == HINGE_TYPE_NONE ||
        (type == HINGE_TYPE_FIN_PLATE && g.plate_check_at_bolts)) {
        s.lever_nt = s.lever_ht;
        s.nt_force_z = s.ht_force_z;
    } else if (type == HINGE_TYPE_FIN_PLATE) {
        s.lever_ht = s.lever_nt;
        s.ht_force_z = s.nt_force_z;
    }
}

// Restrictions by standard and method.
void Restrict(int standard, Hinge_Geom_Rec &g)
{
    // This standard allows one grade and one bolt for the whole connection, normal holes, no
    // stainless steel and no hollow beams. Input that does not fit is changed here without a
    // message.
    if (standard == 1) {
        g.plate_check_at_bolts = 1;
        g.uniform_bolt = 1;
        g.uniform_grade = 1;
        if (Is_Stainless(g.material)) {
            g.material.grade = 0;
            Matl_Set_From_Grade(&g.material);
        }
        if (Is_Stainless(g.bolt)) g.bolt.class_index = 0;
        g.bolt.kind_of_hole = 0;
        for (Hinge_Side_Rec &s : g.side) {
            if (!s.present || !Is_Hollow_Type(s.nt_section.type)) continue;
            // Only the kind of section is switched at this point; Complete runs
            // Xsect_Complete_Values on it afterwards.
            s.nt_section.type = XSECT_I;
            if (Angles(g.conn_type)) s.angle_section.type = XSECT_ANGLE;
        }
        return;
    }
    // Collects every condition under which the chosen method is not available. The method is reset
    // once at the end, after all sides have been seen.
    bool withdraw = false;
    for (Hinge_Side_Rec &s : g.side) {
        if (!s.present || !Is_Hollow_Type(s.nt_section.type)) continue;
        withdraw = true;
        g.no_contact_pressure = 1;
        g.plate_check_at_bolts = 1;
        s.notch_top = s.notch_bottom = 0;
        s.web_reinforcement = 0;
    }
    if (Beam_Bolted(g.conn_type)) {
        if (g.bolt.kind_of_hole > 0) withdraw = true;
        for (const Hinge_Side_Rec &s : g.side)
            if (s.present && s.nt_bolt.kind_of_hole > 0) withdraw = true;
    }
    if (g.uniform_grade) {
        if (Is_Stainless(g.material)) withdraw = true;
    } else {
        for (const Hinge_Side_Rec &s : g.side) {
            if (!s.present) continue;
            // Points to the material of the element that the connection type uses, and is null
            // where the type has none, hence the test before it is read.
            const Matl_Rec *element = Angles(g.conn_type)                   ? &s.angle_section.matl
                                      : g.conn_type == HINGE_TYPE_END_PLATE ? &s.end_plate.material
                                      : g.conn_type == HINGE_TYPE_FIN_PLATE ? &s.fin_plate.material
                                                                            : nullptr;
            if (Is_Stainless(s.nt_section.matl) || (element && Is_Stainless(*element))) withdraw = true;
        }
    }
    if (g.uniform_bolt) {
        if (Is_Stainless(g.bolt)) withdraw = true;
    } else {
        for (const Hinge_Side_Rec &s : g.side)
            if (s.present && Is_Stainless(s.nt_bolt)) withdraw = true;
    }
    if (withdraw) g.method = 0;
    // Has to come after the withdrawal: a method that was just reset to 0 must not force the plate
    // check at the bolts.
    if (g.method == 1) g.plate_check_at_bolts = 1;
    Matl_Gamma_Refresh_From_NAD(&g.gamma);
}

// The bolt spacings against EN 1993-1-8 Table 3.3, place by place: each
// judged edge distance and spacing of a place under it.
struct Spacing_Run {
    // Place must be called before Name_Holes and Check, since both write to the last entry. The
    // reference it returns holds only until the next place is added, because the vector may then
    // move its entries.
    std::vector<Hinge_Spacing_Place_Rec> &places;
    int result = 0;
    Hinge_Spacing_Place_Rec &Place(bool support, bool left, bool host_beam)
    {
        Hinge_Spacing_Place_Rec &place = places.emplace_back();
        place.support = support;
        place.left = left;
        place.host_beam = host_beam;
        return place;
    }
    // The place's holes as its spacings measure them: a slot is named with its width and length,
    // and its distances say how they are measured.
    void Name_Holes(const Bolt_Rec &b) { places.back().hole = Bolt_Slot_Text(&b); }
    // Each distance as entered: the judgement measures a slot's as EN 1993-1-8 Table 3.3 does.
    void Check(const Bolt_Rec &b, double t, double e, double p, int direction_1, int weathering,
               bool horizontal)
    {
        // The result bits of all distances are combined, so Check_Spacings can decide once for the
        // whole connection, while the single findings stay with their place.
        result |= Bolt_Judge_Spacing(&b, t, e, p, direction_1, horizontal, weathering,
                                     horizontal ? "horizontal:" : "vertikal:  ", 1,
                                     places.back().pairs.emplace_back());
    }
};

void Spacings_Support(const Hinge_Geom_Rec &g, const Hinge_Side_Rec &s, bool left, Spacing_Run &run)
{
    run.Place(true, left, false);
    const Xsect_Rec &m = g.ht_section;
    const bool angles = Angles(g.conn_type);
    const double t_el = angles ? s.angle_section.t_fo : s.end_plate.t;
    const int grade_el = angles ? s.angle_section.matl.grade : s.end_plate.material.grade;
    const double t_sup = g.support == HINGE_SUPPORT_WEB ? m.t_w : (left ? m.t_fo : m.t_fu);
    // The thinner of the two connected parts governs the limits that depend on thickness, and one
    // weathering steel among them is enough to apply the rules for it.
    const double t = std::min(t_el, t_sup);
    const int weathering = Grade_Is_Weathering(grade_el) || Grade_Is_Weathering(m.matl.grade);
    const double W = Support_Half_Width(g, s, Hinge_Side_Beam_Is_Hollow(&s));
    const Bolt_Rec &b = s.ht_bolt;
    run.Name_Holes(b);
    // At a flange the member's own edge is judged as well. With an edge distance of 40, a flange
    // 180 wide and W = 103.55 the bolt is 40 + 90 - 103.55 = 26.45 mm from the flange tip.
    if (g.support == HINGE_SUPPORT_FLANGE)
        run.Check(b, t, s.ht_edge_x + m.b_fu / 2.0 - W, 0.0, 0, weathering, true);
    if (s.ht_cols == 4) {
        // The second value is the spacing of the two inner columns across the web. With W = 150,
        // an edge distance of 40 and a spacing of 60 it is 220 - 120 = 100 mm.
        run.Check(b, t, s.ht_edge_x, 2.0 * (W - s.ht_edge_x) - 2.0 * s.ht_pitch_x, 0, weathering, true);
        run.Check(b, t, 0.0, s.ht_pitch_x, 0, weathering, true);
    } else {
        run.Check(b, t, s.ht_edge_x, 2.0 * (W - s.ht_edge_x), 0, weathering, true);
    }
    const double L = Hinge_Element_Length(g.conn_type, &s);
    run.Check(b, t, s.ht_edge_z, 0.0, 1, weathering, false);
    // Each call judges either an edge distance or a spacing along the height and passes 0.0 for
    // the other. The loop runs over the spacings between rows, one fewer than the rows.
    for (int i = 0; i < std::clamp(s.ht_rows - 1, 0, static_cast<int>(HINGE_SPACINGS)); i++)
        run.Check(b, t, 0.0, s.ht_pitch_z[i], 1, weathering, false);
    run.Check(b, t, L - s.ht_edge_z - Sum(s.ht_pitch_z, s.ht_rows), 0.0, 1, weathering, false);
}

void Spacings_Beam(const Hinge_Geom_Rec &g, const Hinge_Side_Rec &s, bool left, Spacing_Run &run)
{
    run.Place(false, left, g.embedded_b != 0);
    const bool fin = g.conn_type == HINGE_TYPE_FIN_PLATE;
    const Matl_Rec &m1 = fin ? s.fin_plate.material : s.angle_section.matl;
    const Matl_Rec &m2 = fin ? s.nt_section.matl : s.angle_section.matl;
    // At a fin plate the plate and the beam's web are the two parts, and the thinner one counts.
    // With angles their own leg is taken.
    const double t = fin ? std::min(s.fin_plate.t, s.nt_section.t_w) : s.angle_section.t_w;
    const int weathering = Grade_Is_Weathering(m1.grade) || Grade_Is_Weathering(m2.grade);
    // In an embedded connection the horizontal distances count as direction 1. The vertical calls
    // pass 1 - dir_h, so the two directions are always opposite.
    const int dir_h = g.embedded_b ? 1 : 0;
    const Bolt_Rec &b = s.nt_bolt;
    run.Name_Holes(b);
    const double E = Hinge_Element_Extension(g.conn_type, &s);
    const double L = Hinge_Element_Length(g.conn_type, &s);
    run.Check(b, t, s.nt_edge_x, 0.0, dir_h, weathering, true);
    for (int i = 0; i < std::clamp(s.nt_cols - 1, 0, static_cast<int>(HINGE_SPACINGS)); i++)
        run.Check(b, t, 0.0, s.nt_pitch_x[i], dir_h, weathering, true);
    run.Check(b, t, E - s.nt_edge_x - s.gap_s - Sum(s.nt_pitch_x, s.nt_cols), 0.0, dir_h, weathering, true);
    run.Check(b, t, s.nt_edge_z, 0.0, 1 - dir_h, weathering, false);
    for (int i = 0; i < std::clamp(s.nt_rows - 1, 0, static_cast<int>(HINGE_SPACINGS)); i++)
        run.Check(b, t, 0.0, s.nt_pitch_z[i], 1 - dir_h, weathering, false);
    run.Check(b, t, L - s.nt_edge_z - Sum(s.nt_pitch_z, s.nt_rows), 0.0, 1 - dir_h, weathering, false);
}

// The spacings of every place and what they say as a whole: a hint where a
// maximum is exceeded, an input error where a minimum is violated (true).
bool Check_Spacings(const Hinge_Geom_Rec &g, Hinge_Judgement_Rec &judged)
{
    Spacing_Run run{judged.spacings};
    Nachweis_Outcome_List &list = judged.spacing_verdict;
    for (int side : {HINGE_LEFT, HINGE_RIGHT})
        if (g.side[side].present && g.conn_type <= HINGE_TYPE_END_PLATE)
            Spacings_Support(g, g.side[side], side == HINGE_LEFT, run);
    for (int side : {HINGE_LEFT, HINGE_RIGHT})
        if (g.side[side].present && Beam_Bolted(g.conn_type) && !Hinge_Side_Beam_Is_Hollow(&g.side[side]))
            Spacings_Beam(g, g.side[side], side == HINGE_LEFT, run);
    // The two result bits are independent: exceeding a maximum only gives a hint, and a violated
    // minimum found in the same run is still reported below.
    if (run.result & BOLT_SPACING_MAX_EXCEEDED)
        Nachweis_Add_Outcome(
            list, NACHWEIS_OUTCOME_HINT, 0,
            std::string(doc_message_prefix) +
                "╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion sowie zur "
                "Verhinderung lokalen Beulens eingehalten werden.",
            NACHWEIS_MARK_NONE);
    if (!(run.result & BOLT_SPACING_MIN_VIOLATED)) return false;
    for (const char *text : {"╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden ",
                             "Schraubenabstände überprüfen "})
        Nachweis_Outcome_Texts(Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_ERROR, 0,
                                                    std::string(doc_message_prefix) + text,
                                                    NACHWEIS_MARK_RED),
                               DIAG_INPUT_ERROR, nullptr);
    // A single box stands for all refused distances, so the user does not have to close one for
    // each.
    Nachweis_Add_Box(list, "Fehler bei den Schraubenabständen !!");
    return true;
}

void Set_Kind(Matl_Rec &m, int standard) { m.kind = standard; }

} // namespace

void Hinge_Propagate_Grade_And_Bolt(Hinge_Geom_Rec *g)
{
    if (!g) return;
    if (g->uniform_grade) {
        Matl_Complete(&g->material, 0.0); // silent; the input check reports
        // Every part gets the common grade together with its own thickness, because the strength
        // of a steel grade can depend on the thickness. Parts of one grade may thus carry
        // different strengths.
        Matl_Copy_For_Thickness(&g->material, &g->ht_section.matl, Xsect_Get_Max_Thickness(&g->ht_section));
        for (Hinge_Side_Rec &s : g->side) {
            Matl_Copy_For_Thickness(&g->material, &s.nt_section.matl, Xsect_Get_Max_Thickness(&s.nt_section));
            Matl_Copy_For_Thickness(&g->material, &s.angle_section.matl,
                                    Xsect_Get_Max_Thickness(&s.angle_section));
            Matl_Copy_For_Thickness(&g->material, &s.end_plate.material,
                                    Plate_Get_Nominal_Thickness(&s.end_plate));
            Matl_Copy_For_Thickness(&g->material, &s.fin_plate.material,
                                    Plate_Get_Nominal_Thickness(&s.fin_plate));
        }
    }
    if (g->uniform_bolt) {
        Bolt_Complete(&g->bolt); // silent; the input check reports
        for (Hinge_Side_Rec &s : g->side) {
            Bolt_Copy(&g->bolt, &s.ht_bolt);
            Bolt_Copy(&g->bolt, &s.nt_bolt);
            s.ht_bolt_print_flag = s.nt_bolt_print_flag = g->bolt_thread;
            // The common bolt may have another kind of hole, but the copy at the support is always
            // put back to kind 0; only the beam's bolts keep what was chosen.
            s.ht_bolt.kind_of_hole = 0;
        }
    }
}

namespace {

// The completion of the geometry, silent but for the note on a dropped web
// reinforcement (when the input is reported: into said, else a message box
// with messages).
void Complete(int standard, Hinge_Geom_Rec &g, int messages, bool reported,
              Nachweis_Outcome_List *said = nullptr)
{
    // Comes first because it can change the kind of section, the method and the place of the plate
    // check, on which the later steps depend.
    Restrict(standard, g);
    Set_Kind(g.material, standard);
    Set_Kind(g.ht_section.matl, standard);
    for (Hinge_Side_Rec &s : g.side) {
        Set_Kind(s.nt_section.matl, standard);
        Set_Kind(s.angle_section.matl, standard);
        Set_Kind(s.end_plate.material, standard);
        Set_Kind(s.fin_plate.material, standard);
        // A count of 3 passes the clamp; the later code treats only 4 as four columns and
        // everything else as two.
        s.ht_cols = std::clamp(s.ht_cols, 2, 4);
    }
    Xsect_Complete_Values(&g.ht_section);
    // A member connected at its flange has no limiting depth of its own, so the height is taken
    // from the tallest side with equal distances above and below: 2 x 50 + 300 = 400 mm. At a web
    // the depth of the main beam is used.
    if (g.support == HINGE_SUPPORT_FLANGE) {
        double height = 0.0;
        for (const Hinge_Side_Rec &s : g.side)
            if (s.present) height = std::max(height, 2.0 * s.support_top + s.nt_section.h);
        g.support_height = height;
        g.support_half_thickness = g.ht_section.h / 2.0;
    } else {
        g.support_height = g.ht_section.h;
        g.support_half_thickness = g.ht_section.t_w / 2.0;
    }
    for (int side : {HINGE_RIGHT, HINGE_LEFT}) {
        Hinge_Side_Rec &s = g.side[side];
        if (!s.present) continue;
        Xsect_Complete_Values(&s.nt_section);
        // Stands before the position step, because for an end plate and a fin plate it sets the
        // length and for an end plate also the gap, which that step reads.
        Complete_Element(g, s);
        Complete_Position(g, s, messages, reported,
                          side == HINGE_RIGHT ? "Träger rechts: " : "Träger links: ", said);
        Complete_Profile_Kind(g, s, Hinge_Side_Beam_Is_Hollow(&s));
    }
    for (int side : {HINGE_LEFT, HINGE_RIGHT}) {
        Hinge_Side_Rec &s = g.side[side];
        if (!s.present) continue;
        // The connection's bolts are not preloaded (a slip-resistant bolt is verified in bearing),
        // their slots keeping their direction.
        if (Beam_Bolted(g.conn_type)) {
            Bolt_Drop_Preload(&s.nt_bolt);
            // One column of bolts gets washers on both sides. It is set before the bolt is
            // completed, so that the completion works with the final count.
            if (s.nt_cols == 1) s.nt_bolt.washer_count = 2;
            Bolt_Complete(&s.nt_bolt);
        }
        Bolt_Drop_Preload(&s.ht_bolt);
        Bolt_Complete(&s.ht_bolt);
    }
    // Must be last: the levers use the overhang, the section values and the support thickness set
    // by the steps above.
    for (Hinge_Side_Rec &s : g.side)
        if (s.present) Eccentricities(g, s);
}

} // namespace

int Hinge_Judge_Input(int standard, const Hinge_Geom_Rec *geom, Hinge_Judgement_Rec &judged)
{
    // The record may hold an earlier run, so it is emptied first; with a null geometry it stays
    // empty and the call returns 1.
    judged.clear();
    if (!geom) return 1;
    const Hinge_Geom_Rec &g = *geom;
    Nachweis_Outcome_List &list = judged.rules;
    bool error = false;
    if (Xsect_Judge(&g.ht_section, "Hauptträger: ", list)) error = true;
    // A connection without any beam is refused. The loops below then find no present side and add
    // nothing.
    if (!g.side[HINGE_RIGHT].present && !g.side[HINGE_LEFT].present) {
        Nachweis_Outcome_Texts(
            Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_ERROR, 0,
                                 std::string(doc_message_prefix) +
                                     "keine Nebenträger vorhanden  ê  Berechnung wird nicht durchgeführt ",
                                 NACHWEIS_MARK_RED),
            DIAG_INPUT_ERROR, nullptr);
        error = true;
    }
    for (int side : {HINGE_RIGHT, HINGE_LEFT}) {
        const Hinge_Side_Rec &s = g.side[side];
        if (!s.present) continue;
        // Each side has its own error flag and label, but both write to the same list, so their
        // outcomes stay in the order in which they are judged.
        Side_Run run{list, side == HINGE_RIGHT ? "Träger rechts: " : "Träger links: "};
        if (Xsect_Judge(&s.nt_section, run.label, list)) run.error = true;
        Rule_Element(g, s, run);
        // The clearances are worked out afresh from the completed record, so the rules measure
        // with the same values as the completion did.
        const Side_Sizes z = Sizes_Of(g, s);
        const bool hollow = Hinge_Side_Beam_Is_Hollow(&s);
        if (g.conn_type == HINGE_TYPE_END_PLATE && hollow)
            run.Fail("%s%sFehler Anschlussprofil: Der Anschluss mit einer Stirnplatte kann nur für ein "
                     "Doppel-T-Profil erfolgen");
        Rule_Pattern_Limits(g, s, run);
        Rules_Notch(g, s, z, run);
        Rules_Bolts_Support(g, s, z, hollow, run);
        Rules_Reinforcement(standard, g, s, z, hollow, run);
        Rules_Bolts_Beam(g, s, z, hollow, run);
        Rule_Support_Clearance(g, s, hollow, run);
        Rules_Position(g, s, z, hollow, run);
        Rules_Beam_At_Main(g, s, run);
        Rules_Weld_Throat(g, s, side == HINGE_RIGHT, run);
        if (run.error) error = true;
    }
    for (int side : {HINGE_LEFT, HINGE_RIGHT}) {
        const Hinge_Side_Rec &s = g.side[side];
        if (!s.present) continue;
        // The bolts at the beam are judged only where the type uses them. The support bolts are
        // judged for each present side.
        if (Beam_Bolted(g.conn_type) && Bolt_Judge(&s.nt_bolt, judged.bolts.emplace_back())) error = true;
        if (Bolt_Judge(&s.ht_bolt, judged.bolts.emplace_back())) error = true;
    }
    if (!error) {
        // Set before the spacings are judged. A record can therefore have input_ok and error both
        // true, which means that everything passed except the spacings; Hinge_Print_Judgement
        // words its verdict accordingly.
        judged.input_ok = true;
        if (g.conn_type == HINGE_TYPE_FIN_PLATE) {
            for (int side : {HINGE_RIGHT, HINGE_LEFT}) {
                const Hinge_Side_Rec &s = g.side[side];
                // A bolt pattern with a single column or row and a washer on one side only gets a
                // note. The completion already gives two washers to a single column, so after it
                // the note is left for a single row with several columns.
                if (s.present && !Hinge_Side_Beam_Is_Hollow(&s) && (s.nt_cols == 1 || s.nt_rows == 1) &&
                    s.nt_bolt.washer_count == 1) {
                    Nachweis_Add_Outcome(judged.notes, NACHWEIS_OUTCOME_HINT, 1,
                                         std::string(doc_message_prefix) +
                                             "Einschnittiger Anschluss mit nur einer Schraubenreihe in "
                                             "Kraftrichtung: Unterlegscheiben beidseitig ",
                                         NACHWEIS_MARK_VIOLET);
                    // The note speaks for the connection as a whole, so one side is enough and it
                    // is not repeated for the other.
                    break;
                }
            }
        }
        // Reached only when all other rules passed, since distances taken from a faulty geometry
        // would give misleading findings.
        if (g.check_spacings && Check_Spacings(g, judged)) error = true;
    }
    judged.error = error;
    return error ? 1 : 0;
}

namespace {

// A line the check prints around its rules: the report's prefix, the text, the line end.
void Print_Line(FILE *stream, const std::string &text)
{
    const std::string line = doc_message_prefix + text + "\n";
    // The finished text is handed over with its length instead of as a format, so a percent sign
    // in it would be written as it stands.
    Doc_Write_Text(stream, line.data(), line.size());
}

// The heading over the spacings of a place.
std::string Place_Heading(const Hinge_Spacing_Place_Rec &place)
{
    std::string heading = "╬_Schraubenabstände";
    // An embedded connection is not named by side or beam, so its heading ends here.
    if (place.host_beam) return heading;
    heading += place.support ? " am Hauptträger (" : " am Nebenträger (";
    return heading + (place.left ? "links" : "rechts") + ")";
}

// Whether a distance of the place misses its minimum.
bool Place_Refused(const Hinge_Spacing_Place_Rec &place)
{
    for (const Bolt_Distance_List &pair : place.pairs)
        for (const Bolt_Distance_Rec &d : pair)
            if (Bolt_Distance_Min_Violated(d)) return true;
    return false;
}

} // namespace

void Hinge_Print_Judgement(FILE *stream, const Hinge_Judgement_Rec &judged, int mode)
{
    if (!stream) return;
    // Below mode 1 headings, verdict and place names are left out. The outcome lists receive the
    // mode and choose their own lines.
    const bool verbose = mode >= 1;
    if (verbose) Print_Line(stream, "╬HDatencheck");
    Nachweis_Print_Outcomes(stream, judged.rules, mode);
    for (const Bolt_Judgement_Rec &bolt : judged.bolts) Bolt_Print_Judgement(stream, bolt);
    // After a failed rule neither notes nor verdict nor spacings are printed; the spacings were
    // not judged in that case.
    if (judged.input_ok) {
        Nachweis_Print_Outcomes(stream, judged.notes, mode);
        // The verdict covers the rules and the bolts, not the spacings judged after it: where
        // these refuse the input, it says what it passed.
        if (verbose)
            Print_Line(stream, std::string(judged.error ? "Querschnitte, Geometrie und Schrauben: " : "") +
                                   Nachweis_Verdict(stream, true));
        for (const Hinge_Spacing_Place_Rec &place : judged.spacings) {
            if (verbose) Print_Line(stream, Place_Heading(place));
            // The slot the distances are measured in; below the verbose form only where a refusal
            // of the place names a distance measured in it.
            if (!place.hole.empty() && (verbose || Place_Refused(place))) Print_Line(stream, place.hole);
            if (verbose && !place.hole.empty()) Print_Line(stream, Bolt_Table_Distance_Note());
            for (const Bolt_Distance_List &pair : place.pairs) Bolt_Print_Spacing(stream, pair, verbose);
        }
        Nachweis_Print_Outcomes(stream, judged.spacing_verdict, mode);
    }
    // Space after the check where it printed lines: at every mode after an
    // error, else from the standard mode on.
    if (judged.error || verbose) Doc_Add_Space(0.3);
}

void Hinge_Show_Judgement_Boxes(const Hinge_Judgement_Rec &judged)
{
    // The spacings show no box of their own: one box for all of them
    // follows with what they say as a whole.
    Nachweis_Show_Outcome_Boxes(judged.rules);
    for (const Bolt_Judgement_Rec &bolt : judged.bolts) Nachweis_Show_Outcome_Boxes(bolt.outcomes);
    Nachweis_Show_Outcome_Boxes(judged.notes);
    Nachweis_Show_Outcome_Boxes(judged.spacing_verdict);
}

void Hinge_File_Judgement(const Hinge_Judgement_Rec &judged)
{
    // Filing depends neither on a stream nor on the print mode, so the findings are kept even when
    // nothing is printed or shown. The order is that of the printed report.
    Nachweis_File_Outcomes(judged.rules);
    for (const Bolt_Judgement_Rec &bolt : judged.bolts) Nachweis_File_Outcomes(bolt.outcomes);
    Nachweis_File_Outcomes(judged.notes);
    for (const Hinge_Spacing_Place_Rec &place : judged.spacings)
        for (const Bolt_Distance_List &pair : place.pairs) Bolt_File_Spacing(pair);
    Nachweis_File_Outcomes(judged.spacing_verdict);
}

int Hinge_Validate_Input(int standard, const Hinge_Geom_Rec *geom, FILE *stream, int mode, int messages)
{
    if (!geom) return 1;
    Hinge_Judgement_Rec judged;
    const int error = Hinge_Judge_Input(standard, geom, judged);
    // Filing, printing and boxes all work from the one judgement, so they cannot disagree. The
    // geometry is const here: this function expects a completed record and does not change it.
    Hinge_File_Judgement(judged);
    Hinge_Print_Judgement(stream, judged, mode);
    if (messages) Hinge_Show_Judgement_Boxes(judged);
    return error;
}

int Hinge_Check_Input(int standard, Hinge_Geom_Rec *geom, FILE *stream, int mode, int messages)
{
    if (!geom) return 1;
    Nachweis_Outcome_List said;
    // Completion has to run first, because the rules read derived values such as the notch flags
    // and the bottom overhang. What it has to say is gathered in said and reported before the
    // judgement.
    Hinge_Complete_Reported_Input(standard, geom, stream, messages, &said);
    Nachweis_Report_Outcomes(stream, said, 0, messages);
    return Hinge_Validate_Input(standard, geom, stream, mode, messages);
}

void Hinge_Complete_Input(int standard, Hinge_Geom_Rec *geom, int reported)
{
    // Runs without messages or a list. reported only decides whether a web reinforcement lacking
    // its end weld is switched off.
    if (geom) Complete(standard, *geom, 0, reported != 0);
}

void Hinge_Complete_Reported_Input(int standard, Hinge_Geom_Rec *geom, FILE *stream, int messages,
                                   Nachweis_Outcome_List *said)
{
    // The input counts as reported as soon as there is either a stream or a message box to tell
    // the user about a dropped reinforcement.
    if (geom) Complete(standard, *geom, messages, messages || stream, said);
}

void Hinge_Set_Defaults(Hinge_Rec *rec)
{
    if (!rec) return;
    Hinge_Geom_Rec &g = rec->geom;
    g.gamma_m_din = 1.1;
    g.gamma.from_annex = 1;
    // The annex switch has to be set before this call, which then fills the partial factors from
    // the national annex.
    Matl_Gamma_Refresh_From_NAD(&g.gamma);
    g.uniform_grade = 1;
    g.material.grade = 0;
    Matl_Set_From_Grade(&g.material);
    Matl_Complete(&g.material, 0.0);
    g.uniform_bolt = 1;
    Bolt_Set_Defaults(&g.bolt);
    // The general bolt defaults come first, are then adjusted for this module, and are completed
    // last so that the derived bolt values match the final choice.
    g.bolt.class_index = 0;
    g.bolt.hv_set = 0;
    g.bolt.slip_resistant = 0;
    Bolt_Complete(&g.bolt);
    (void)Xsect_Set_Library_Default(&g.ht_section, XSECT_H, "IPE400", "IPE400");
    g.conn_type = HINGE_TYPE_ANGLES_BOLTED;

    Hinge_Side_Rec &s = g.side[HINGE_RIGHT];
    s.present = 1;
    (void)Xsect_Set_Library_Default(&s.nt_section, XSECT_H, "IPE300", "IPE300");
    (void)Xsect_Set_Default_L100x10(&s.angle_section);
    s.end_plate = {g.material, 20.0, 100.0, 150.0};
    s.fin_plate = {g.material, 12.0, 150.0, 100.0};
    Plate_Complete(&s.end_plate);
    Plate_Complete(&s.fin_plate);
    s.angle_length = 150.0;
    s.notch_top = 1;
    s.notch_bottom = 0;
    s.notch_with_hole = 1;
    s.notch_radius = 8.5;
    s.notch_top_e = 40.0;
    s.notch_top_a = 90.0;
    s.notch_bottom_e = s.notch_bottom_a = 0.0;
    s.gap_s = 10.0;
    s.overhang_top = 60.0;
    s.support_top = 0.0;
    s.weld_a = 4.0;
    // Two rows need one spacing, so only the first entry is set: the rows lie at 40 and 110 mm and
    // leave 40 mm to the lower edge of the 150 mm angle.
    s.nt_rows = 2;
    s.nt_edge_z = 40.0;
    s.nt_pitch_z[0] = 70.0;
    s.nt_cols = 1;
    s.nt_edge_x = 40.0;
    s.ht_rows = 2;
    s.ht_edge_z = 40.0;
    s.ht_pitch_z[0] = 70.0;
    s.ht_cols = 2;
    s.ht_edge_x = 40.0;
    s.ht_pitch_x = 0.0;
    // The left side starts with the same values as the right, so switching it on later gives a
    // usable side. The copy also takes over the present flag, which is why that is cleared
    // afterwards.
    Hinge_Side_Copy(&s, &g.side[HINGE_LEFT]);
    g.side[HINGE_LEFT].present = 0;

    g.check_spacings = 1;
    g.full_strength_welds = 1;
    g.eccs_checks_info_only = 0;
    g.no_contact_pressure = 0;
    g.nt_bearing_option = 0;
    g.embedded_a = 0;
    g.embedded_b = 0;
    g.no_ecc_y = 0;
    g.contact_height = 0.0;
    g.bearing_param = 0.0;
    rec->output_options.scale = 7.5;
    // Comes last, when all fields are set, and fills the derived values such as overhangs and
    // eccentricities so that the defaults can be shown at once.
    Hinge_Complete_Input(rec->standard, &g, 0); // every calculation checks and reports
}
