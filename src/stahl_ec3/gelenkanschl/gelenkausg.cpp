// Report sections of the hinged connection module.
#include "stahl_ec3/gelenkanschl/gelenkausg.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mtools/moliwrt.h"
#include "mtools/oliframe.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/elements/boltprint.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/sections/xsectprint.h"

// Writes the report text of a hinged beam connection: the geometry of one side, the result of one
// load case, and two tables over the load cases. The side arrays of a result hold the right side
// at index 0 and the left at index 1. Case results and side geometry come in as arguments, while
// the tables read the global hinge_work_rec, which must be filled before they are called. Two
// limits steer what appears: values up to 0.001 count as absent, and values below -0.1 or not a
// number count as undetermined. Table rows are written raw between Table_Head and Table_End, the
// other text through the Doc_ functions.
const char *Hinge_Slip_Not_Verified_Text(void)
{
    return "Schrauben nachgewiesen als Scher-/Lochleibungsverbindung (Kategorie A): Gleitfestigkeit nicht "
           "nachgewiesen";
}

// A null bolt or one that is not slip-resistant prints nothing, so callers may call this after
// each bolt without a test of their own.
void Hinge_Print_Slip_Not_Verified(const Bolt_Rec *bolt, FILE *stream)
{
    if (bolt && bolt->slip_resistant) Doc_Print_Violet_Hint(stream, Hinge_Slip_Not_Verified_Text());
}

namespace {

// The lower limit for showing a value. It is mostly tested with a plain greater-than, so zero,
// negative error marks and values that are not a number fail that test too, and 0.0004 appears as
// dashes.
constexpr double NONE = 0.001;
// The limit lies a little below zero so that rounding noise is not taken for an error: -0.05 is
// still a determined value, -1.0 is not.
constexpr double ERROR_MARK = -0.1;

bool Hollow_Type(int type) { return type == XSECT_RHS || type == XSECT_TUBE; }

// The value by which a side is judged: an undetermined U_σ or U_a, else the
// larger of both (at least 0).
// A value that is not a number is an undetermined one too (never hidden by the larger of both).
bool Undetermined(double u) { return !(u >= ERROR_MARK); }

double Side_Value(const Hinge_Result_Tab &e, int i)
{
    // The undetermined value itself is returned, negative or not a number, so that callers can
    // still tell it from a small utilisation.
    if (Undetermined(e.u_sigma[i])) return e.u_sigma[i];
    if (Undetermined(e.u_conn[i])) return e.u_conn[i];
    // Both values are real numbers here, so the maximum is well defined. With U_σ = 0.62 and U_a =
    // 0.85 the side is judged by 0.85; two slightly negative values give 0.
    return std::max({e.u_sigma[i], e.u_conn[i], 0.0});
}

// Names the partial checks behind a failed side. Hinge_Print_Case_Result calls it only when both
// sides have a determined value; a side that did not fail adds no lines.
void Print_Failures(const Hinge_Result_Tab &e, int i, const char *side, FILE *stream)
{
    // The detail lines depend on these three values. A partial check above 1.0 is listed only if
    // the cross-section, the c/t check or the connection as a whole exceeds 1.0 as well.
    if (!(e.u_sigma[i] > 1.0 || e.u_ct[i] > 1.0 || e.u_conn[i] > 1.0)) return;
    if (e.u_shear[i] > 1.0)
        Doc_Printf(stream, "%sVersagen beim Querkraftnachweis (%s): U = %.3lf\n", doc_message_prefix, side,
                   e.u_shear[i]);
    if (e.u_normal[i] > 1.0)
        Doc_Printf(stream, "%sVersagen beim Normalkraftnachweis (%s): U = %.3lf\n", doc_message_prefix, side,
                   e.u_normal[i]);
    if (e.u_interaction[i] > 1.0)
        Doc_Printf(stream, "%sVersagen beim Nachweis Abscheren mit Zug (%s): U = %.3lf\n", doc_message_prefix,
                   side, e.u_interaction[i]);
    // The c/t check shares the line of the cross-section check. With U_σ = 0.8 and a c/t value of
    // 1.2 the line shows U = 0.800 and then 1.200, so the first number alone need not explain the
    // failure.
    if (e.u_sigma[i] > 1.0 || e.u_ct[i] > 1.0) {
        Doc_Printf(stream, "%sVersagen beim Querschnittsnachweis (%s): U = %.3lf", doc_message_prefix, side,
                   e.u_sigma[i]);
        // The line is still open here. The c/t value joins it from 0.1 on, even when it did not
        // cause the failure, and the line end follows separately.
        if (e.u_ct[i] > 0.1) Doc_Printf(stream, ",  U╬\\c/t╬r = %.3lf", e.u_ct[i]);
        Doc_Printf(stream, "\n");
    }
    if (e.u_weld[i] > 1.0)
        Doc_Printf(stream, "%sVersagen beim Schweißnahtnachweis (%s): U = %.3lf\n", doc_message_prefix, side,
                   e.u_weld[i]);
}

// The counterpart of Print_Failures for results that could not be determined. Each partial check
// is tested by itself, so one side can give several lines, and no number is printed because the
// value is only a mark.
void Print_Errors(const Hinge_Result_Tab &e, int i, const char *side, FILE *stream)
{
    if (Undetermined(e.u_shear[i]))
        Doc_Printf(stream, "%sFehler beim beim Querkraftnachweis (%s)\n", doc_message_prefix, side);
    if (Undetermined(e.u_normal[i]))
        Doc_Printf(stream, "%sFehler beim beim Normalkraftnachweis (%s)\n", doc_message_prefix, side);
    if (Undetermined(e.u_interaction[i]))
        Doc_Printf(stream, "%sFehler beim beim Nachweis Abscheren mit Zug (%s)\n", doc_message_prefix, side);
    if (Undetermined(e.u_sigma[i]))
        Doc_Printf(stream, "%sFehler beim Querschnittsnachweis (%s)\n", doc_message_prefix, side);
    if (Undetermined(e.u_weld[i]))
        Doc_Printf(stream, "%sFehler beim Schweißnahtnachweis (%s)\n", doc_message_prefix, side);
}

// The items of a bolt line, each separated by ", " or a line break: after
// the third item and then after every fifth. The first break indents the
// continuation by 0.3 cm; the indent is restored after the line.
struct Bolt_Line {
    FILE *stream;
    int k = 0;
    // Read when the line object is created, so the object must exist before the first break
    // changes the indent. End puts this value back.
    double indent = Doc_Get_Left_Indent();
    bool broken = false;
    template <typename... A>
    void Item(const char *format, A... args)
    {
        if (k > 0) {
            // k counts the items already written. Breaks therefore come at k = 3, 8 and 13, that
            // is before the fourth, ninth and fourteenth item.
            if (k == 3 || (k > 3 && (k - 3) % 5 == 0)) {
                // The line ends in the paragraph it began in; the continuation
                // starts the indented one.
                Doc_Printf(stream, "\n");
                // Set at the first break only, and always from the saved indent, so later breaks
                // do not push the text further to the right.
                if (!broken) Doc_Set_Left_Indent(indent + 0.3);
                broken = true;
                Doc_Printf(stream, "%s", doc_message_prefix);
            } else {
                Doc_Printf(stream, ", ");
            }
        }
        // The arguments go straight to a printf-style format, so their number and types must match
        // it: int for %d, double for %.1lf.
        Doc_Printf(stream, format, args...);
        k++;
    }
    // Must be called once after the last item. It closes the text line first and then restores the
    // indent, so the last continuation line still ends with the indent it was begun with.
    void End()
    {
        Doc_Printf(stream, "\n");
        if (broken) Doc_Set_Left_Indent(indent);
    }
};

void Print_Support_Bolts(const Hinge_Side_Rec &s, int type, int uniform_bolt, int extra, FILE *stream)
{
    Doc_Printf(stream, "%sSchrauben", doc_message_prefix);
    if (type == HINGE_TYPE_ANGLES_BOLTED) Doc_Printf(stream, " am Hauptträger (HT)");
    Doc_Printf(stream, ": n╬\\z╬r = %d, e╬\\z,0╬r = %.1lf mm", s.ht_rows, s.ht_edge_z);
    Bolt_Line line{stream};
    // The counts and the first distance stand before the counted items.
    Doc_Printf(stream, ", ");
    line.k = 0;
    // n rows have n - 1 spacings, so three rows print p 1-2 and p 2-3. The clamp keeps the index
    // inside the spacing array when the entered row count is negative or too large, since the
    // geometry may be printed before it has been judged.
    const int n_z = std::clamp(s.ht_rows, 0, static_cast<int>(HINGE_MAX_ROWS));
    for (int i = 1; i < n_z; i++) line.Item("p╬\\z,%d-%d╬r = %.1lf mm", i, i + 1, s.ht_pitch_z[i - 1]);
    // Only the arrangement with four columns has a spacing p_x of its own. With two columns the
    // edge distance and the element width already fix the position.
    if (s.ht_cols == 4)
        line.Item("n╬\\x╬r = %d, e╬\\x,0╬r = %.1lf mm, p╬\\x╬r = %.1lf mm", 4, s.ht_edge_x, s.ht_pitch_x);
    else
        line.Item("e╬\\x,0╬r = %.1lf mm", s.ht_edge_x);
    line.End();
    // With a uniform bolt both sides hold copies of the common bolt (see
    // Hinge_Propagate_Grade_And_Bolt), so its description and the slip note are not repeated for
    // each side.
    if (uniform_bolt) return;
    Bolt_Print(&s.ht_bolt, s.ht_bolt_print_flag & 1, 22, stream, extra);
    Hinge_Print_Slip_Not_Verified(&s.ht_bolt, stream);
}

void Print_Beam_Bolts(const Hinge_Side_Rec &s, int type, int uniform_bolt, int extra, FILE *stream)
{
    Doc_Printf(stream, "%sSchrauben", doc_message_prefix);
    if (type == HINGE_TYPE_ANGLES_BOLTED) Doc_Printf(stream, " am Nebenträger (NT)");
    Doc_Printf(stream, ": n╬\\z╬r = %d, e╬\\z,0╬r = %.1lf mm, ", s.nt_rows, s.nt_edge_z);
    Bolt_Line line{stream};
    const int n_z = std::clamp(s.nt_rows, 0, static_cast<int>(HINGE_MAX_ROWS));
    for (int i = 1; i < n_z; i++) line.Item("p╬\\z,%d-%d╬r = %.1lf mm", i, i + 1, s.nt_pitch_z[i - 1]);
    // The column count and edge distance form one item in the count of Bolt_Line. With four rows,
    // three spacings stand before it, so the line breaks here.
    line.Item("n╬\\x╬r = %d, e╬\\x,0╬r = %.1lf mm", s.nt_cols, s.nt_edge_x);
    const int n_x = std::clamp(s.nt_cols, 0, static_cast<int>(HINGE_MAX_ROWS));
    for (int i = 1; i < n_x; i++) line.Item("p╬\\x,%d-%d╬r = %.1lf mm", i, i + 1, s.nt_pitch_x[i - 1]);
    line.End();
    if (uniform_bolt) return;
    Bolt_Print(&s.nt_bolt, s.nt_bolt_print_flag & 1, 22, stream, extra);
    Hinge_Print_Slip_Not_Verified(&s.nt_bolt, stream);
}

void Print_Welds(const Hinge_Side_Rec &s, int type, bool hollow, FILE *stream)
{
    // Bolted angles have no weld at an open section. At a hollow beam a tee takes their place, and
    // its weld to the hollow section is the one printed below.
    if (type == HINGE_TYPE_ANGLES_BOLTED && !hollow) return;
    // Relies on the order of the connection type constants: the types with a welded element come
    // first, up to the fin plate.
    if (type > HINGE_TYPE_FIN_PLATE) return;
    Doc_Printf(stream, "%sDicke je Schweißnaht:", doc_message_prefix);
    // weld_a_s has two uses: the end weld of welded angles at an open beam, and the weld to the
    // hollow section at a hollow beam. Up to 0.001 mm it counts as not given.
    const bool second = s.weld_a_s > NONE;
    switch (type) {
    case HINGE_TYPE_ANGLES_WELDED:
        if (!hollow) {
            Doc_Printf(stream, " a╬\\w╬r = %.1lf mm", s.weld_a);
            if (second)
                Doc_Printf(stream, " (am Winkelschenkel), a╬\\w,s╬r = %.1lf mm (Stirnnaht)", s.weld_a_s);
        } else if (second) {
            Doc_Printf(stream, " a╬\\w,h╬r = %.1lf mm (Hohlprofil)", s.weld_a_s);
        }
        break;
    case HINGE_TYPE_ANGLES_BOLTED:
        if (second) Doc_Printf(stream, " a╬\\w,h╬r = %.1lf mm (Hohlprofil)", s.weld_a_s);
        break;
    case HINGE_TYPE_END_PLATE:
        Doc_Printf(stream, " a╬\\w╬r = %.1lf mm", s.weld_a);
        break;
    case HINGE_TYPE_FIN_PLATE:
        Doc_Printf(stream, " a╬\\w╬r = %.1lf mm", s.weld_a);
        if (hollow && second)
            Doc_Printf(stream, " (am Hauptträger), a╬\\w,h╬r = %.1lf mm (Hohlprofil)", s.weld_a_s);
        break;
    default:
        break;
    }
    Doc_Printf(stream, "\n");
}

// The table record's head: flags, the layout line and the extra flag line.
void Table_Head(FILE *stream, bool extra_flags)
{
    // The record below goes to the stream with fprintf, past the paragraph handling of the Doc_
    // functions, so an open paragraph is closed first.
    Doc_End_Paragraph(stream);
    OLI_setFlags(stream, 640);
    // The layout line is left without a line end because the extra flags may follow on it. The
    // caller's next format therefore starts with the line break.
    std::fprintf(stream, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 7");
    if (extra_flags) std::fprintf(stream, " 0 0 0 0 0 0 0 %d", 2);
}

void Table_End(FILE *stream, const std::vector<std::string> &items, const std::vector<int> &without_forces)
{
    // Ends the text that Table_Head opened with #SHOWTABLE. It has to stand directly after the
    // last row, before the legend goes back to normal document output.
    std::fprintf(stream, "#END_OF_TEXT\n");
    OLI_setYPositionCM(stream, 1, -0.5);
    OLI_setFlags(stream, 896);
    Doc_Set_Para_Format(3);
    Doc_Printf(stream, "%s", doc_message_prefix);
    // The caller lists only the quantities whose columns were printed, so legend and table stay in
    // step.
    for (size_t i = 0; i < items.size(); i++)
        Doc_Print_List_Item(stream, static_cast<int>(i), 3, items[i].c_str());
    Doc_Printf(stream, "\n");
    Doc_Printf(stream, "╬H*╬r) maximale Ausnutzung\n");
    Doc_Print_Cases_Without_Forces(stream, without_forces.data(), static_cast<int>(without_forces.size()));
    Doc_Set_Para_Format(4);
    Doc_Add_Space(0.3);
}

} // namespace

void Hinge_Print_Marked_Cell(FILE *stream, double u, double m)
{
    Nachweis_Print_Marked_Cell(stream, u, m, true, "  ---   ");
}

void Hinge_Print_Case_Result(const Hinge_Result_Tab *entry, FILE *stream, int detail)
{
    if (!entry || !stream || detail <= 0) return;
    const Hinge_Result_Tab &e = *entry;
    const double right = Side_Value(e, HINGE_RIGHT), left = Side_Value(e, HINGE_LEFT);
    // Skips the section when neither side has a result. The absolute value lets a negative error
    // mark pass, for example -1.0, and isnan is needed because each comparison with a value that
    // is not a number is false.
    if (!(std::fabs(right) >= NONE || std::fabs(left) >= NONE || std::isnan(right) || std::isnan(left)))
        return;
    Doc_End_Paragraph(stream);
    OLI_reserveSpaceCM(stream, 3.0);
    Oli_Printf_Heading(stream, report_heading_level, "Nachweisergebnis");
    Doc_Add_Space(0.3);
    // Both sides must be determined before a maximum is stated. One undetermined side sends the
    // whole case to the error branch, since the maximum of the other would hide it.
    if (right > ERROR_MARK && left > ERROR_MARK) {
        const double u = std::max(right, left);
        Doc_Printf(stream, "%sMaximale Ausnutzung: max U = ", doc_message_prefix);
        Nachweis_Print_U(stream, u);
        Doc_Printf(stream, "\n");
        Doc_Set_Para_Format(3);
        Print_Failures(e, HINGE_LEFT, "links", stream);
        Print_Failures(e, HINGE_RIGHT, "rechts", stream);
        Doc_Set_Para_Format(4);
        if (e.result_flags & HINGE_FLAG_WELD_VS_PLATE)
            Doc_Print_Red_Message(stream,
                                  "Die Tragfähigkeit der Schweißnaht überschreitet die Blechtragfähigkeit");
        if (e.result_flags & HINGE_FLAG_CLEARANCE_GROUP)
            Doc_Print_Red_Message(stream, Bolt_Clearance_Group_Failed_Text());
    } else {
        Doc_Print_Calc_Error(stream, "");
        Doc_Set_Para_Format(3);
        // Both sides are run through here too. A side without an undetermined check adds nothing,
        // so the lines name just the side at fault.
        Print_Errors(e, HINGE_LEFT, "links", stream);
        Print_Errors(e, HINGE_RIGHT, "rechts", stream);
        Doc_Set_Para_Format(4);
    }
    Doc_Add_Space(0.3);
}

void Hinge_Print_Side_Geometry(Hinge_Side_Rec *side, int type, int uniform_bolt, int uniform_grade,
                               int joint_type, int embedded, FILE *stream, int detail, int extra_info)
{
    // An absent side or a null stream prints nothing, so the caller can pass both sides without
    // testing them.
    if (!side || !side->present || !stream) return;
    Hinge_Side_Rec &s = *side;
    const bool hollow = Hollow_Type(s.nt_section.type);
    // With one grade for the whole connection the two lowest bits are left out, in parallel with
    // the last argument of Xsect_Print below, which also depends on uniform_grade.
    const int plate_flags = uniform_grade ? 0x70 : 0x73;
    switch (type) {
    case HINGE_TYPE_ANGLES_WELDED:
    case HINGE_TYPE_ANGLES_BOLTED:
        // A hollow beam is connected by a tee that is held in the same angle_section record;
        // Complete_Profile_Kind sees to it that the record fits the beam.
        Doc_Printf(stream, hollow ? "%sT-Profil: " : "%s2 x Winkel: ", doc_message_prefix);
        Xsect_Print(&s.angle_section, stream, detail, extra_info, uniform_grade ? 0 : 1);
        Doc_Printf(stream,
                   hollow ? "%sLänge des T-Profils b╬\\a╬r = %.1lf mm\n"
                          : "%sLänge der Winkel b╬\\a╬r = %.1lf mm\n",
                   doc_message_prefix, s.angle_length);
        break;
    case HINGE_TYPE_END_PLATE:
        Doc_Printf(stream, "%sStirnblech: ", doc_message_prefix);
        Plate_Print_Dimensions(&s.end_plate, stream, plate_flags, extra_info, "p");
        break;
    case HINGE_TYPE_FIN_PLATE:
        Doc_Printf(stream, embedded ? "%sAnschlussblech: " : "%sFahnenblech: ", doc_message_prefix);
        Plate_Print_Dimensions(&s.fin_plate, stream, plate_flags, extra_info, embedded ? "p" : "F");
        break;
    default:
        break;
    }
    Doc_Printf(stream, "%sBlechabstände: ", doc_message_prefix);
    if (joint_type) {
        Doc_Printf(stream, "ü╬\\o╬r = %.1lf mm (", s.overhang_top);
        Doc_Printf(stream, "ü╬\\u╬r = %.1lf mm)", s.overhang_bottom);
    } else {
        Doc_Printf(stream, "h╬\\o╬r = %.1lf mm, ", s.support_top);
        Doc_Printf(stream, "ü╬\\o╬r = %.1lf mm (", s.overhang_top);
        Doc_Printf(stream, "h╬\\u╬r = %.1lf mm, ", s.support_bottom);
        Doc_Printf(stream, "ü╬\\u╬r = %.1lf mm)", s.overhang_bottom);
    }
    // An end plate has no free gap: Complete_Element sets gap_s to the plate thickness, which has
    // already been printed with the plate.
    if (type != HINGE_TYPE_END_PLATE) Doc_Printf(stream, ", s = %.1lf mm", s.gap_s);
    Doc_Printf(stream, "\n");
    // These are the derived flags from Complete_Position, not the user's switches, so the geometry
    // has to be completed before it is printed. A notch with a missing dimension does not appear.
    const bool top = s.nt_web_flag_a, bottom = s.nt_web_flag_b;
    if (top || bottom) {
        const char *plural = top && bottom ? "en" : "";
        Doc_Printf(stream, "%sAusklinkung%s: ", doc_message_prefix, plural);
        if (top) Doc_Printf(stream, "a╬\\o╬r = %.1lf mm, e╬\\o╬r = %.1lf mm", s.notch_top_a, s.notch_top_e);
        if (top && bottom) Doc_Printf(stream, ",  ");
        if (bottom)
            Doc_Printf(stream, "a╬\\u╬r = %.1lf mm, e╬\\u╬r = %.1lf mm", s.notch_bottom_a, s.notch_bottom_e);
        Doc_Printf(stream, "\n");
        if (s.notch_with_hole)
            Doc_Printf(stream, "%sAusführung der Ausklinkung%s mit Bohrung (Bohrradius r╬\\b╬r = %.1lf mm)\n",
                       doc_message_prefix, plural, s.notch_radius);
        else
            Doc_Printf(stream, "%sAusgerundete Ausklinkung%s (Ausrundungsradius r╬\\a╬r = %.1lf mm)\n",
                       doc_message_prefix, plural, s.notch_radius);
    }
    // The types up to the end plate are bolted to the main beam; a fin plate is not, so it has no
    // support bolts to print. This relies on the order of the type constants.
    if (type <= HINGE_TYPE_END_PLATE) Print_Support_Bolts(s, type, uniform_bolt, extra_info, stream);
    if ((type == HINGE_TYPE_ANGLES_BOLTED || type == HINGE_TYPE_FIN_PLATE) && !hollow)
        Print_Beam_Bolts(s, type, uniform_bolt, extra_info, stream);
    if (embedded) return;
    Print_Welds(s, type, hollow, stream);
}

void Hinge_Print_Shear_Table(FILE *stream, const std::vector<int> &without_forces)
{
    if (!stream) return;
    const Hinge_Rec &w = hinge_work_rec;
    // Without results the row count is zero: heading and legend are still written, but the results
    // array is not touched.
    const int n = w.results ? w.loads.count : 0;
    bool c_R = false, c_s = false, c_t = false;
    const bool c_a = w.geom.side[HINGE_RIGHT].weld_a != 0.0;
    double m = 0.0;
    // A first pass over all cases settles the columns and the governing value, because the table
    // head must be written before the first row. One case with a value is enough to open a column
    // for all of them.
    for (int i = 0; i < n; i++) {
        const Hinge_Result_Tab &e = w.results[i];
        if (e.u_conn[0] > NONE || e.u_sigma[0] > NONE) c_R = true;
        if (e.u_sigma[0] > NONE) c_s = true;
        if (e.case_req_plate_t[0] > NONE) c_t = true;
        m = std::max({m, e.u_sigma[0], e.u_conn[0]});
    }
    // The force, the resistance and the utilisation appear together, hence the factor 3. With
    // those and the weld column h is 4, and the last two numbers of the layout line become 36.4
    // and 36.6.
    const int h = (c_a ? 1 : 0) + 3 * (c_R ? 1 : 0) + (c_t ? 1 : 0);
    Doc_End_Paragraph(stream);
    OLI_reserveSpaceCM(stream, 3.0);
    // Changes the global heading level: the table heading stands at level 1 and the level is left
    // at 2 for what follows.
    report_heading_level = 1;
    Oli_Printf_Heading_No_Bookmark(stream, 1, "Ergebnistabelle");
    report_heading_level++;
    Doc_Add_Space(0.3);
    Doc_Printf(stream, "%s", doc_message_prefix);
    if (c_R) Doc_Printf(stream, "╬SV╬\\j,Ed╬r╬S einwirkende Querkraft, V╬\\j,Rd╬r╬S aufnehmbare Querkraft");
    if (c_t) Doc_Printf(stream, ", t╬\\u╬r╬S minimale Stegdicke des Hauptträgers");
    if (c_a) Doc_Printf(stream, ", a minimale Schweißnahtdicke");
    if (c_R) Doc_Printf(stream, ", U╬\\j╬r╬S Ausnutzung");
    Doc_Printf(stream, "\n");
    Table_Head(stream, n > 20);
    std::fprintf(stream, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf %.1lf\n", 4.4, 4.6, 4.5 + 8.0 * (c_R ? 1 : 0),
                 8.0 * h + 4.4, 8.0 * h + 4.6);
    std::fprintf(stream, " Lk  ");
    if (c_R) std::fprintf(stream, "  V╬\\j,Ed╬r   V╬\\j,Rd╬r ");
    if (c_t) std::fprintf(stream, " t╬\\u╬r  ");
    if (c_a) std::fprintf(stream, "  a╬\\╬r  ");
    if (c_R) std::fprintf(stream, "   U╬\\j╬r   ");
    std::fprintf(stream, "\n --  ");
    if (c_R) std::fprintf(stream, "   kN      kN   ");
    if (c_t) std::fprintf(stream, " mm  ");
    if (c_a) std::fprintf(stream, " mm  ");
    if (c_R) std::fprintf(stream, "   ---  ");
    std::fprintf(stream, "\n");
    // The dashes are as wide as the number format they replace, 8 characters for %7.1lf and 5 for
    // %4.1lf with their blanks, so the columns stay aligned.
    auto cell = [stream](double v, const char *format, const char *none) {
        if (v > NONE)
            std::fprintf(stream, format, v);
        else
            std::fprintf(stream, "%s", none);
    };
    for (int i = 0; i < n; i++) {
        const Hinge_Result_Tab &e = w.results[i];
        std::fprintf(stream, " %-4d", Hinge_Load_Case_Number(&w.loads, i));
        const Hinge_Load_Rec *entries = w.loads.entries_1;
        const double v_ed = entries ? Unit_N_To_kN(std::fabs(entries[i].v_1z)) : 0.0;
        double v_rd = 0.0, u = 0.0;
        if (c_s) {
            // The resistance is worked back from the utilisation: 60 kN at U = 0.75 gives 80 kN.
            // The guard avoids a division by zero for a case without stress utilisation.
            v_rd = e.u_sigma[0] > NONE ? v_ed / e.u_sigma[0] : 0.0;
            u = e.u_sigma[0];
        } else {
            // When no case has a stress utilisation, the stored smallest resistance and the
            // connection utilisation are used instead. The choice is made once for the table, so
            // rows do not mix the two sources.
            v_rd = Unit_N_To_kN(e.case_min_v_rd[0]);
            u = e.u_conn[0];
        }
        if (c_R) {
            cell(v_ed, "%7.1lf ", "   ---  ");
            cell(v_rd, "%7.1lf ", "   ---  ");
        }
        if (c_t) cell(e.case_req_plate_t[0], "%4.1lf ", "  -- ");
        // The weld thickness comes from the geometry of the right side and is therefore the same
        // in each row.
        if (c_a) cell(w.geom.side[HINGE_RIGHT].weld_a, "%4.1lf ", "  -- ");
        if (c_R) Hinge_Print_Marked_Cell(stream, u, m);
        std::fprintf(stream, "\n");
    }
    std::vector<std::string> items;
    if (c_R) items.emplace_back("V╬\\j,Ed╬r: einwirkende Querkraft,  V╬\\j,Rd╬r: aufnehmbare Querkraft");
    if (c_t) items.emplace_back("t╬\\u╬r: minimale Stegdicke des Hauptträgers");
    if (c_a) items.emplace_back("a: minimale Schweißnahtdicke");
    if (c_R) items.emplace_back("U╬\\j╬r: Ausnutzung");
    Table_End(stream, items, without_forces);
}

void Hinge_Print_Utilisation_Table(FILE *stream, const std::vector<int> &without_forces)
{
    if (!stream) return;
    const Hinge_Rec &w = hinge_work_rec;
    const int n = w.results ? w.loads.count : 0;
    // For an embedded connection the table has one side only: entries of side 1 are skipped in
    // head, rows and totals, and the headings carry no side number.
    const bool one_side = w.geom.embedded_b != 0;
    // The quantities of a side by column kind: U_σ, U_v, U_t, U_vt, U_w, U_a.
    auto value = [](const Hinge_Result_Tab &e, int kind, int i) {
        // The position in this list is the column kind. The flags, the order table and the legend
        // names use the same numbers, so all of them must change together.
        const double *pairs[6] = {e.u_sigma, e.u_shear, e.u_normal, e.u_interaction, e.u_weld, e.u_conn};
        return pairs[kind][i];
    };
    bool flag[6][2] = {};
    double m[2] = {0.0, 0.0};
    for (int c = 0; c < n; c++) {
        const Hinge_Result_Tab &e = w.results[c];
        for (int k = 0; k < 6; k++)
            for (int i = 0; i < 2; i++)
                if (value(e, k, i) > NONE) flag[k][i] = true;
        for (int i = 0; i < 2; i++) m[i] = std::max({m[i], e.u_sigma[i], e.u_conn[i]});
    }
    int cols = 0, sigma_cols = 0, total = 0;
    for (int k = 0; k < 6; k++)
        for (int i = 0; i < 2; i++)
            if (flag[k][i]) {
                // The three counts place the layout numbers: stress columns, all columns before
                // U_a, and all of them. With U_σ, U_v and U_a on both sides they are 2, 4 and 6,
                // giving 20.4, 36.5 and 52.4.
                if (k < 5) cols++;
                if (k == 0) sigma_cols++;
                total++;
            }
    const bool present[2] = {w.geom.side[0].present != 0, w.geom.side[1].present != 0};
    Doc_Printf(stream, "%s╬HAusnutzungen\n", doc_message_prefix);
    if (!one_side) Doc_Printf(stream, "%s╬S1 = Anschluss rechts, 2 = Anschluss links\n", doc_message_prefix);
    Table_Head(stream, total + 1 > 9 || n > 20);
    std::fprintf(stream, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf %.1lf\n", 8.0 * sigma_cols + 4.4,
                 8.0 * sigma_cols + 4.6, 8.0 * cols + 4.5, 8.0 * total + 4.4, 8.0 * total + 4.6);
    // The columns in their order: U_σ of both sides, then U_v, U_t, U_vt, U_w
    // of side 1 and of side 2, then U_a of both.
    struct Column {
        // A column is a kind and a side with two headings: one for the table with a single side,
        // two for the table with numbered sides. The empty headings belong to side 1, which the
        // single-sided table skips.
        int kind, side;
        const char *one, *two;
    };
    const Column order[] = {
        {0, 0, "    U╬\\╠╬r  ", "  U╬\\╠,1╬r  "},
        {0, 1, "", "  U╬\\╠,2╬r  "},
        {1, 0, "    U╬\\v╬r  ", "  U╬\\v,1╬r  "},
        {2, 0, "    U╬\\t╬r  ", "  U╬\\t,1╬r  "},
        {3, 0, "    U╬\\vt╬r ", "  U╬\\vt,1╬r "},
        {4, 0, "    U╬\\w╬r  ", "  U╬\\w,1╬r  "},
        {1, 1, "", "  U╬\\v,2╬r  "},
        {2, 1, "", "  U╬\\t,2╬r  "},
        {3, 1, "", "  U╬\\vt,2╬r "},
        {4, 1, "", "  U╬\\w,2╬r  "},
        {5, 0, "    U╬\\a╬r  ", "  U╬\\a,1╬r  "},
        {5, 1, "", "  U╬\\a,2╬r  "},
    };
    std::fprintf(stream, " Lk  ");
    // The same condition and order are used for the headings, the unit line and the cells. If they
    // differed, numbers would stand under the wrong heading.
    for (const Column &c : order)
        if (flag[c.kind][c.side] && !(one_side && c.side == 1))
            std::fprintf(stream, "%s", one_side ? c.one : c.two);
    if (one_side) {
        if (present[0]) std::fprintf(stream, "    U   ");
    } else {
        if (present[0]) std::fprintf(stream, "   U╬\\1╬r   ");
        if (present[1]) std::fprintf(stream, "   U╬\\2╬r   ");
    }
    std::fprintf(stream, "\n --  ");
    for (const Column &c : order)
        if (flag[c.kind][c.side] && !(one_side && c.side == 1)) std::fprintf(stream, "   ---  ");
    for (int i = 0; i < 2; i++)
        if (present[i] && !(one_side && i == 1)) std::fprintf(stream, "   ---  ");
    std::fprintf(stream, "\n");
    for (int c = 0; c < n; c++) {
        const Hinge_Result_Tab &e = w.results[c];
        std::fprintf(stream, " %-4d", Hinge_Load_Case_Number(&w.loads, c));
        for (const Column &col : order)
            if (flag[col.kind][col.side] && !(one_side && col.side == 1))
                Doc_Print_Utilisation_Cell(stream, m[col.side], value(e, col.kind, col.side));
        // The total column depends on whether the side is present, not on a value being found, so
        // it also appears when all partial utilisations are below the limit.
        for (int i = 0; i < 2; i++) {
            if (!present[i] || (one_side && i == 1)) continue;
            // max(U_σ, U_a); an undetermined one of them shows as the error it is.
            const double u = Side_Value(e, i);
            Hinge_Print_Marked_Cell(stream, u, m[i]);
        }
        std::fprintf(stream, "\n");
    }
    const char *names[6] = {"U╬\\╠╬r: Spannungsausnutzung am Querschnitt",
                            "U╬\\v╬r: Querkraftausnutzung",
                            "U╬\\t╬r: Zugkraftausnutzung",
                            "U╬\\vt╬r: Ausnutzung aus Abscheren/Zug",
                            "U╬\\w╬r: Ausnutzung aus Schweißnaht",
                            "U╬\\a╬r: Ausnutzung des Anschlusses"};
    std::vector<std::string> items;
    // One legend entry serves both sides, so it is listed as soon as either of them has the
    // column.
    for (int k = 0; k < 6; k++)
        if (flag[k][0] || flag[k][1]) items.emplace_back(names[k]);
    if (present[0] || present[1]) items.emplace_back("U: Gesamtausnutzung");
    Table_End(stream, items, without_forces);
}
