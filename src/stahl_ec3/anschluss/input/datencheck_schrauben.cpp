// Bolt spacing rules of end plates and flange cleats of the input check.
//
// Mode 1 (check_bolt_spacing 1) writes advice: a minimum not kept and the
// lateral distance to the column flange show a box and fail the check.
// Mode 2 (strict) writes a violation as a red line without a box (the
// distances to the welds keep theirs) and without failing the check; the
// element checks then write no lines of their own.
// Either way a side with a violation loses its "ok" line.
#include "stahl_ec3/anschluss/input/datencheck_regeln.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/komponenten/komp_shared.h"

namespace {

constexpr double SQRT2 = 1.4142135623730951;

// The state of one side's rules.
struct Side_Rules {
    Joint_Geom_Rec &g;
    Joint_Side_Rec &s;
    FILE *stream;
    int level;
    int show_boxes;
    bool strict;
    int n = 0;                // used bolt rows
    bool violation = false;   // any violation: no "ok" line
    bool strict_seen = false; // a violation that leaves the result flag alone
    bool advice_seen = false; // a mode-1 violation that failed the check
    int error = 0;

    bool Has_Column() const { return g.state != JOINT_BEAM_SPLICE; }
    // Position of row i from the top of the end plate.
    double Row_Z(int i) const
    {
        double z = s.e_o;
        for (int j = 0; j < i; j++) z += s.row_pitch[j];
        return z;
    }
    void Strict_Violation()
    {
        violation = true;
        strict_seen = true;
    }
    // A rule whose refusal is a strict violation in mode 2 (its red line
    // alone) and advice with a box and a failed check in mode 1; the two red
    // lines' texts and the box carry the values v.
    template <class... V>
    void Refuse(const char *strict_line, const char *advice_line, const char *box, V... v)
    {
        const auto text = [&](const char *format) {
            if constexpr (sizeof...(V) == 0)
                return std::string(format);
            else
                return Nachweis_Format_Text(format, v...);
        };
        Joint_Report_Rule(stream, strict ? 0 : show_boxes, NACHWEIS_MARK_RED,
                          text(strict ? strict_line : advice_line), strict ? "" : text(box));
        if (strict) {
            Strict_Violation();
            return;
        }
        violation = advice_seen = true;
        error = 1;
    }
};

double Plate_Width(const Joint_Side_Rec &s)
{
    return s.conn_type == JOINT_CONN_CLEATS ? s.cleat_length : s.end_plate.b;
}

double Inner_Bolt_Offset(const Joint_Side_Rec &s) { return s.bolts_per_row == 4 ? s.w_2 : 0.0; }

// The lateral distance of the bolt axis to the beam flange's edge.
void Check_Beam_Flange_Edge(Side_Rules &r, double w)
{
    const Joint_Side_Rec &s = r.s;
    if (s.bolts_per_row != 2) return;
    const auto lateral = [w](double b) { return b > 0.01 ? (b - w) / 2.0 : 0.0; };
    const double d[3] = {lateral(s.section.b_fo), lateral(s.section.b_fu),
                         s.haunched ? lateral(s.haunch_b_f) : 0.0};
    double m = 0.0;
    bool found = false;
    for (double v : d)
        if (std::fabs(v) > 0.001 && (!found || v < m)) {
            m = v;
            found = true;
        }
    if (!found) m = std::max({d[0], d[1], d[2]});
    if (m >= -0.001) return;
    r.violation = true;
    Nachweis_Red_Line(r.stream, NACHWEIS_RED_INPUT,
                      "Der seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt "
                      "úe╬\\2╬r = %.1lf mm < 0",
                      m);
}

// The bolts' room on the column flange and beside the column web.
void Check_Column_Distances(Side_Rules &r, double w)
{
    const Joint_Geom_Rec &g = r.g;
    const double e2c = (g.column.b_fu - w) / 2.0;
    if (!(e2c >= 0.001))
        r.Refuse("Seitl. Schraubenabstände zum Stützenflansch nicht ausführbar (e'╬\\2╬r = %.1lf mm ¾ 0)",
                 "Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'╬\\2╬r = %.1lf mm ¾ 0)",
                 "Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'2 = %.1lf mm ¾ 0) !", e2c);
    double top = 0.0, bottom = 0.0;
    Xsect_Get_Corner_Sizes(&g.column, &top, &bottom, nullptr);
    double c = std::max(top, bottom);
    if (g.col_web_plates > 0) c = std::max(c, g.col_web_plate.t);
    const double e_wc = (w - g.column.t_w) / 2.0 - c - r.s.bolt.washer_d / 2.0;
    if (!(e_wc >= -0.001)) {
        Nachweis_Red_Line(r.stream, NACHWEIS_RED_INPUT,
                          "Schraubenabstände zum Stützensteg überprüfen (úe╬\\wc╬r = %.1lf mm ¾ 0)", e_wc);
        r.Strict_Violation();
    }
}

// One overhang row of the T-stub model: x its distance from the flange, y
// the next row's distance from the flange.
void Check_Tstub_Row(Side_Rules &r, const char *which, double x, double y)
{
    // The row's distance y to the flange lies within x of x (0 to 2 x).
    const Nachweis_Condition_Rec c = Nachweis_Condition_Near(y, x, x);
    if (c.ok) return;
    if (r.stream)
        Doc_Printf(r.stream,
                   "%sT-Stummel-Modell: Abstand der %s Schraubenreihe zum Flansch %.1lf mm %s %.1lf mm.\n",
                   doc_message_prefix, which, y, c.relation, x);
    if (r.g.projection_row_option == 0)
        Nachweis_Red_Line(r.stream, NACHWEIS_RED_INPUT,
                          "Die Gültigkeit des Verfahrens ist nicht gewährleistet");
    else if (r.stream)
        Doc_Printf(r.stream, "%s ê  Berechnung als L-Stummel %s\n", doc_message_prefix,
                   Doc_Get_Mark_Violet());
    r.Strict_Violation();
}

void Check_Tstub_Model(Side_Rules &r)
{
    const Joint_Side_Rec &s = r.s;
    const double length = s.end_plate.l;
    if (s.e_o + 0.01 < s.end_plate_h_o) {
        const double x = s.end_plate_h_o - s.e_o;
        const double y = r.n == 1 ? length : s.row_pitch[0] - x - s.section.t_fo;
        Check_Tstub_Row(r, "zweiten", x, y);
    }
    if (s.e_u + 0.01 < s.end_plate_h_u) {
        const double x = s.end_plate_h_u - s.e_u;
        const double t_b = s.haunched ? s.haunch_t_f : s.section.t_fu;
        const double y = r.n == 1 ? length : s.row_pitch[r.n - 2] - x - t_b;
        Check_Tstub_Row(r, "vorletzten", x, y);
    }
}

// The clear distances of the bolts from the flange and web welds.
void Check_Weld_Distances(Side_Rules &r, double L)
{
    const Joint_Side_Rec &s = r.s;
    const double D = s.bolt.washer_d;
    const double length = s.end_plate.l;
    const double h_o = s.end_plate_h_o, h_u = s.end_plate_h_u;
    double e_fl_o = 0.0, e_fl_u = 0.0, e_w = 0.0;
    bool between = false;
    for (int i = 0; i < r.n; i++) {
        const double z = r.Row_Z(i), q = length - z;
        if (s.weld[0].type != WELD_BUTT) {
            const double d = (z < h_o ? h_o - z : z - h_o - s.section.t_fo) - s.weld[0].a * SQRT2 - D / 2.0;
            if (!(d >= e_fl_o)) e_fl_o = d;
        }
        if (s.weld[2].type != WELD_BUTT) {
            const double d = (q < h_u ? h_u - q : q - h_u - s.section.t_fu) - s.weld[2].a * SQRT2 - D / 2.0;
            if (!(d >= e_fl_u)) e_fl_u = d;
        }
        if (z > h_o + s.section.t_fo && q > h_u + s.section.t_fu) between = true;
    }
    if (between && s.weld[1].type != WELD_BUTT) {
        const double d =
            (L - s.section.t_w) / 2.0 - s.e_2 - s.weld[1].a * SQRT2 - D / 2.0 - Inner_Bolt_Offset(s);
        if (!(d >= 0.0)) e_w = d;
    }
    const double values[3] = {e_fl_o, e_fl_u, e_w};
    static const char *const names[3] = {"úe╬\\fl,o╬r = %.1lf mm ¾ 0", "úe╬\\fl,u╬r = %.1lf mm ¾ 0",
                                         "úe╬\\w╬r = %.1lf mm ¾ 0"};
    bool refused = false;
    for (double v : values) refused = refused || !(v >= -0.001);
    if (!refused) {
        if (r.strict_seen && r.stream) Doc_Add_Space(0.3);
        return;
    }
    r.violation = true;
    std::string refused_values;
    for (int i = 0; i < 3; i++) {
        if (values[i] >= -0.001) continue;
        if (!refused_values.empty()) refused_values += ", ";
        refused_values += Nachweis_Format_Text(names[i], values[i]);
    }
    // The box names the rule without the values; the line and the entry give them.
    Joint_Report_Rule(r.stream, r.show_boxes, NACHWEIS_MARK_RED,
                      "Schraubenabstände zu den Schweißnähten überprüfen (" + refused_values + ")",
                      "Schraubenabstände zu den Schweißnähten überprüfen !");
    if (r.stream) Doc_Add_Space(0.3);
}

// The element checks of one plate: every call's code folded into one, with
// lines only in mode 1.
struct Spacing_Checks {
    const Side_Rules &r;
    double t;
    int weathering;
    int codes = 0;

    FILE *Out() const { return r.strict ? nullptr : r.stream; }
    void Heading(const char *format) const
    {
        if (Out()) Doc_Printf(Out(), format, doc_message_prefix);
    }
    void Check(double e, double p, int along, const char *label)
    {
        // The end plate's and the cleats' "oben-unten" distances run along the force, vertically,
        // the others across it, horizontally. A plain bolt's slots are named by the plate's axes
        // ("Langloch vertikal"), a slip-resistant bolt's by the force ("parallel zur
        // Kraftrichtung"), which the bolt's axes take as horizontal (Bolt_Get_Slot_Axis): for it
        // a distance along the force is a horizontal one.
        const bool horizontal = r.s.bolt.slip_resistant ? along != 0 : along == 0;
        codes |= Bolt_Check_Spacing(&r.s.bolt, t, e, p, along, horizontal, weathering, label, Out(), 0,
                                    r.level > 0, 1);
    }
};

// What the element checks of a plate found: in mode 2 only a minimum not
// kept counts; in mode 1 both kinds are written, a minimum also boxed.
void Summarise_Spacing(Side_Rules &r, int codes, const char *line)
{
    const bool min_violated = codes & BOLT_SPACING_MIN_VIOLATED;
    const bool max_exceeded = codes & BOLT_SPACING_MAX_EXCEEDED;
    FILE *stream = r.stream;
    if (r.strict) {
        if (!min_violated) return;
        if (stream) {
            Doc_Printf(stream, "%s%s", doc_message_prefix, Doc_Get_Color_Red());
            Doc_Printf(stream, "Nach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und Lochabstände von "
                               "Schrauben einzuhalten !!");
            Doc_Printf(stream, "%s\n", Doc_Get_Color_Reset());
        }
        r.Strict_Violation();
        return;
    }
    if (max_exceeded) {
        if (stream) {
            Doc_Printf(stream, "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion ",
                       doc_message_prefix);
            Doc_Printf(stream, "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
        }
        r.violation = true;
    }
    if (min_violated) {
        Joint_Report_Min_Spacing(stream, r.show_boxes, line);
        r.violation = r.advice_seen = true;
        r.error = 1;
    }
}

int Weathering(const Matl_Rec &a, const Matl_Rec &b)
{
    return Grade_Is_Weathering(a.grade) || Grade_Is_Weathering(b.grade) ? 1 : 0;
}

void Check_End_Plate_Elements(Side_Rules &r, double L, double w)
{
    const Joint_Geom_Rec &g = r.g;
    const Joint_Side_Rec &s = r.s;
    const bool splice = !r.Has_Column();
    const Matl_Rec &other = splice ? s.end_plate.material : g.column.matl;
    Spacing_Checks c{r, std::min(s.end_plate.t, splice ? s.end_plate.t : g.column.t_fu),
                     Weathering(s.end_plate.material, other)};
    if (c.Out() && r.advice_seen) Doc_Add_Space(0.3);
    c.Heading("%s╬_Schraubenabstände am Stirnblech\n");
    const double w_2 = Inner_Bolt_Offset(s);
    c.Check(s.e_2, w_2, 0, "horizontal:");
    c.Check(0.0, L - 2.0 * (s.e_2 + w_2), 0, "horizontal:");
    c.Check(s.e_o, 0.0, 1, "oben-unten:");
    c.Check(s.e_1_col, 0.0, 1, "oben-unten:");
    for (int i = 0; i + 1 < r.n; i++) c.Check(0.0, s.row_pitch[i], 1, "oben-unten:");
    c.Check(s.e_u, 0.0, 1, "oben-unten:");
    if (r.Has_Column()) {
        const double e_c = (g.column.b_fu - w) / 2.0;
        if (e_c > 0.001) {
            c.Heading("%s╬_Schraubenabstand vom Stützenrand\n");
            c.Check(e_c, 0.0, 0, nullptr);
        }
    }
    Summarise_Spacing(r, c.codes, "Schraubenabstände am Stirnblech überprüfen");
}

void Check_Cleats(Side_Rules &r, double w)
{
    const Joint_Geom_Rec &g = r.g;
    const Joint_Side_Rec &s = r.s;
    const Bolt_Rec &b = s.bolt;
    const double m = 0.5 * std::max(b.washer_d, (b.head_s + b.head_e) / 2.0);
    if (r.Has_Column() && !((g.column.b_fu - w) / 2.0 >= m))
        r.Refuse("Stützenflansch: Abstände nicht ausführbar", "Stützenflansch: Abstände überprüfen",
                 "Stützenflansch: Abstände überprüfen !");
    if (!((s.section.b_fo - w) / 2.0 >= m))
        r.Refuse("Trägerflansch: Abstände nicht ausführbar", "Trägerflansch: Abstände überprüfen",
                 "Trägerflansch: Abstände überprüfen !");
    if (!((s.cleat_length - w) / 2.0 >= m) || !(s.e_o >= m))
        r.Refuse("Flanschwinkel: Abstände nicht ausführbar", "Flanschwinkel: Abstände überprüfen",
                 "Flanschwinkel: Abstände überprüfen !\n");
    if (s.cleat_rows <= 0) return;
    Spacing_Checks c{r, std::min(s.section2.t_fo, s.section.t_fo),
                     Weathering(s.section2.matl, s.section.matl)};
    const double w_2 = Inner_Bolt_Offset(s);
    c.Heading("%s╬_Schraubenabstände am Winkelschenkel 2 (Stütze)\n");
    c.Check(s.e_2, w_2, 0, "horizontal:");
    c.Check(0.0, s.cleat_length - 2.0 * (s.e_2 + w_2), 0, "horizontal:");
    c.Check(s.e_o, 0.0, 1, "oben-unten:");
    if (s.e_1_col > 0.001) c.Check(s.e_1_col, 0.0, 1, "oben-unten:");
    c.Check(0.0, 2.0 * (s.section2.b_fo - s.e_o) + s.section.h, 1, "oben-unten:");
    c.Heading("%s╬_Schraubenabstände am Winkelschenkel 1 (Trägerflansch)\n");
    c.Check(s.cleat_e_t, 0.0, 1, nullptr);
    // One row has no pitch.
    if (s.cleat_rows > 1) c.Check(0.0, s.cleat_p_t, 1, nullptr);
    Summarise_Spacing(r, c.codes, "Schraubenabstände an den Winkelschenkeln überprüfen");
}

// The horizontal stiffening elements of an end-plate side (its flanges and
// a haunch flange) with their thicknesses t and the distances p between
// neighbours; the count of elements.
int Stiffening_Elements(const Joint_Side_Rec &s, double c, double t[4], double p[4])
{
    const Xsect_Rec &b = s.section;
    const double hv = Joint_Calc_Haunch_Height(s.haunch_length, s.incl_deg, s.haunch_incl_deg, nullptr);
    const double t_v = s.haunch_t_f;
    const double webs = (b.h - (b.t_fo + b.t_fu) / 2.0) / c;
    std::fill(t, t + 4, 0.0);
    std::fill(p, p + 4, 0.0);
    if (!s.haunched) {
        t[0] = b.t_fo / c, p[0] = webs, t[1] = b.t_fu / c;
        return 2;
    }
    if (!s.haunch_both_sides) {
        t[0] = b.t_fo / c;
        if (!b.rolled) {
            p[0] = webs + b.t_fu / 2.0 + hv - t_v / 2.0, t[1] = t_v;
            return 2;
        }
        p[0] = webs, t[1] = b.t_fu, p[1] = (b.t_fu - t_v) / 2.0 + hv, t[2] = t_v;
        return 3;
    }
    if (!b.rolled) {
        t[0] = t_v, p[0] = b.h + 2.0 * hv - t_v, t[1] = t_v;
        return 2;
    }
    t[0] = t_v, p[0] = (b.t_fo - t_v) / 2.0 + hv, t[1] = b.t_fo / c, p[1] = b.h - (b.t_fo + b.t_fu) / 2.0;
    t[2] = b.t_fu, p[2] = (b.t_fu - t_v) / 2.0 + hv, t[3] = t_v;
    return 4;
}

// Bolt rows between the stiffening flanges of an end plate.
void Check_Rows_Between_Flanges(Side_Rules &r)
{
    const Joint_Geom_Rec &g = r.g;
    const Joint_Side_Rec &s = r.s;
    if (r.n < 1) return;
    const double h_o = s.end_plate_h_o, h_u = s.end_plate_h_u;
    const bool below_top = r.Row_Z(0) > h_o || (r.n > 1 && r.Row_Z(1) > h_o);
    if (!below_top) return;
    bool all_in_bottom = true;
    for (int i = 0; i < r.n; i++) {
        const double z = r.Row_Z(i);
        if (z > h_o && !(s.end_plate.l - z < h_u)) all_in_bottom = false;
    }
    if (all_in_bottom) return;

    const double A = g.state == JOINT_FRAME_CORNER && g.variant == 3 ? s.derived_angle : 90.0;
    const double arg = M_PI / 2.0 - (A + s.incl_deg) * M_PI / 180.0;
    const double c = std::fabs(arg) <= 0.001 ? 1.0 : std::cos(arg);
    double t[4], p[4];
    const int m = Stiffening_Elements(s, c, t, p);
    double sum = 0.0;
    for (int k = 0; k < m; k++) {
        if (p[k] < 0.001) p[k] = 0.0;
        sum += p[k];
    }
    for (int k = 0; k + 1 < m; k++) {
        if (p[k] >= t[k] + 0.001) continue;
        char what[80];
        snprintf(what, sizeof what, "Abstand zwischen den Steifen (Flansche) p╬\\st,%d-%d╬r", k + 1, k + 2);
        Comp_Report_Rule(
            r.stream, r.show_boxes,
            {{what, "%.1lf mm", "t╬\\st╬r", "%.1lf mm", nullptr, NACHWEIS_FAILS_RED}, p[k], "¾", t[k]});
        r.error = 1;
        r.violation = true;
    }
    if (!(sum >= 0.01)) r.error = 1;
    const double first = (h_o - s.e_o) + 0.5 * s.section.t_fo / c;
    if (Comp_Find_Rows_Above_Stiffener(r.n, s.row_pitch, 0.0, m, p, first, t, nullptr, s.bolt.washer_d,
                                       r.stream, r.show_boxes)) {
        r.error = 1;
        r.violation = true;
    }
}

[[nodiscard]] int Check_Side(Joint_Geom_Rec &g, int k, FILE *stream, int level, int show_boxes, bool &ok)
{
    Joint_Side_Rec &s = g.side[k];
    if (s.conn_type != JOINT_CONN_END_PLATE && s.conn_type != JOINT_CONN_CLEATS) return 0;
    const bool heading = stream && level > 0;
    const bool sub_heading = heading && g.sides == 2;
    const double indent = Doc_Get_Left_Indent();
    if (sub_heading) {
        Doc_Printf(stream, "%sSchrauben %s:\n", doc_message_prefix, k == 0 ? "rechts" : "links");
        Doc_Set_Left_Indent(indent + 0.3);
    }
    Side_Rules r{g, s, stream, level, show_boxes, g.check_bolt_spacing >= 2};
    r.n = std::clamp(s.rows, 0, static_cast<int>(JOINT_MAX_ROWS));
    const double L = Plate_Width(s);
    const double w = L - 2.0 * s.e_2;
    Check_Beam_Flange_Edge(r, w);
    if (r.Has_Column()) Check_Column_Distances(r, w);
    if (s.conn_type == JOINT_CONN_END_PLATE) {
        Check_Tstub_Model(r);
        Check_Weld_Distances(r, L);
        Check_End_Plate_Elements(r, L, w);
        Check_Rows_Between_Flanges(r);
    } else {
        Check_Cleats(r, w);
    }
    if (r.violation) ok = false;
    if (sub_heading) {
        if (!r.violation)
            Doc_Printf(stream, "%s%s\n", doc_message_prefix, Nachweis_Verdict(stream, !r.violation));
        Doc_Set_Left_Indent(indent);
    }
    return r.error;
}

} // namespace

int Joint_Check_Bolt_Spacing(Joint_Geom_Rec *geom, FILE *stream, int level, int show_boxes, bool side_ok[2])
{
    if (!geom || geom->check_bolt_spacing <= 0 || Joint_Is_Cover_Plate_Splice(geom)) return 0;
    Joint_Geom_Rec &g = *geom;
    if (g.state == JOINT_T_JOINT || (g.state == JOINT_FRAME_CORNER && g.variant == 2)) return 0;
    int error = 0;
    for (int k = 0; k < 2; k++) {
        if (!Joint_Side_Processed(&g, k)) continue;
        bool ok = true;
        if (Check_Side(g, k, stream, level, show_boxes, ok)) error = 1;
        if (!ok && side_ok) side_ok[k] = false;
    }
    return error;
}
