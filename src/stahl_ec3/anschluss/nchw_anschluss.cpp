// Driver of the moment-joint module.
#include "stahl_ec3/anschluss/nchw_anschluss.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "mtools/moliwrt.h"
#include "mtools/oliframe.h"
#include "nad/ec3print.h"
#include "nad/nadset.h"
#include "nad/normen.h"
#include "output/basepath.h"
#include "output/datafld.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/kiv.h"
#include "platform/quorgrft.h"
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/forces/modelltrafo.h"
#include "stahl_ec3/anschluss/forces/rechenmodell.h"
#include "stahl_ec3/anschluss/forces/schnittgroessen.h"
#include "stahl_ec3/anschluss/input/datencheck.h"
#include "stahl_ec3/anschluss/input/korrektur.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/model/ergebnis_joint.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/report/anschluss_liste.h"
#include "stahl_ec3/anschluss/report/ergtab.h"
#include "stahl_ec3/anschluss/report/hinweise.h"
#include "stahl_ec3/anschluss/resistance/komp_joint_liste.h"
#include "stahl_ec3/anschluss/resistance/momwid.h"
#include "stahl_ec3/anschluss/sketch/skizze.h"
#include "stahl_ec3/anschluss/splice/laschnchw.h"
#include "stahl_ec3/anschluss/splice/laschtab.h"
#include "stahl_ec3/anschluss/stiffness/steif.h"
#include "stahl_ec3/anschluss/verify/anschnitt.h"
#include "stahl_ec3/anschluss/verify/nchw_komp.h"
#include "stahl_ec3/anschluss/verify/nchw_zwischenblech.h"
#include "stahl_ec3/elements/boltprint.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"

Joint_Rec joint_work_rec;
Joint_Rec joint_model_rec;

int joint_message_boxes = 1;

namespace {

int Show_Boxes() { return !refresh_mode && joint_message_boxes ? 1 : 0; }

constexpr int HOST_AXIAL = 167;

bool Is_Splice(const Joint_Rec &j) { return Joint_Is_Cover_Plate_Splice(&j.geom) != 0; }

// The joint class of a record (state, variant, connection of side 0).
struct Joint_Class {
    bool splice, beam_splice, corner1, corner2, corner3, tjoint1, tjoint2, welded_corner_model;
    bool corner() const { return corner1 || corner2 || corner3; }
};

Joint_Class Classify(const Joint_Rec &j)
{
    const Joint_Geom_Rec &g = j.geom;
    Joint_Class c{};
    c.splice = Is_Splice(j);
    c.beam_splice = g.state == JOINT_BEAM_SPLICE;
    c.corner1 = g.state == JOINT_FRAME_CORNER && g.variant == 1;
    c.corner2 = g.state == JOINT_FRAME_CORNER && g.variant == 2;
    c.corner3 = g.state == JOINT_FRAME_CORNER && g.variant == 3;
    c.tjoint1 = g.state == JOINT_T_JOINT && g.variant == 1;
    c.tjoint2 = g.state == JOINT_T_JOINT && g.variant == 2;
    c.welded_corner_model = c.corner1 && g.side[0].conn_type == JOINT_CONN_WELDED &&
                            g.side[0].beam_end_plate_splice && j.check_haunch_connection;
    return c;
}

// Clears the force triples the joint kind does not use in all three load
// arrays.
void Filter_Loads(Joint_Rec &w)
{
    const Joint_Geom_Rec &g = w.geom;
    const bool cfe = w.column_forces_from_equilibrium != 0;
    bool b = false, b2 = false, n_b2 = false, c1 = false, c2 = false;
    switch (g.state) {
    case JOINT_BEAM_TO_COLUMN:
        if (g.sides == 0) b2 = true, c2 = cfe;
        if (g.sides == 1) b = true, c2 = cfe;
        break;
    case JOINT_BEAM_SPLICE:
        b2 = c1 = c2 = true;
        break;
    case JOINT_FRAME_CORNER:
        if (g.variant == 1 || g.variant == 2) n_b2 = c1 = c2 = true;
        if (g.variant == 3) b2 = c1 = c2 = true;
        break;
    case JOINT_T_JOINT:
        if (g.variant == 1 || g.variant == 2) c2 = true, c1 = cfe;
        break;
    default:
        break;
    }
    for (Joint_Load_Rec *a : {w.loads.face, w.loads.node, w.loads.normal})
        for (int i = 0; a && i < w.loads.count; i++) {
            if (b) a[i].n_b = a[i].m_b = a[i].v_b = 0.0;
            if (b2) a[i].n_b2 = a[i].m_b2 = a[i].v_b2 = 0.0;
            if (n_b2) a[i].n_b2 = 0.0;
            if (c1) a[i].n_c1 = a[i].m_c1 = a[i].v_c1 = 0.0;
            if (c2) a[i].n_c2 = a[i].m_c2 = a[i].v_c2 = 0.0;
        }
}

// Clears the parts of the working copy that its joint kind does not have.
void Normalise_Geometry(Joint_Rec &w, const Joint_Class &k)
{
    Joint_Geom_Rec &g = w.geom;
    const bool both_end_plates =
        g.side[0].conn_type == JOINT_CONN_END_PLATE && g.side[1].conn_type == JOINT_CONN_END_PLATE;
    auto clear_head = [&] {
        g.head_plate_effective = 0;
        g.head_plate_t = 0.0;
    };
    auto clear_column_parts = [&] { g.col_stiffeners = g.col_web_plates = 0; };
    auto stiffeners_to_one = [&] {
        if (g.col_stiffeners == 2 && g.col_web_plates != 0) g.col_stiffeners = 1;
    };
    if (g.state == JOINT_BEAM_TO_COLUMN) {
        clear_head();
        stiffeners_to_one();
        if (g.sides == 2) w.column_forces_from_equilibrium = 1;
    } else if (k.beam_splice) {
        clear_head();
        w.column_forces_from_equilibrium = 1;
    } else if (k.corner1 || k.tjoint1) {
        if (!both_end_plates) g.head_plate_t = 0.0;
        if (!(g.col_stiffeners != 0 && g.head_plate_t > 0.1)) g.head_plate_effective = 0;
        stiffeners_to_one();
        if (k.corner1) w.column_forces_from_equilibrium = 1;
    } else if (k.corner2) {
        if (!both_end_plates) g.head_plate_t = 0.0;
        g.head_plate_effective = 0;
        clear_column_parts();
        w.column_forces_from_equilibrium = 1;
    } else if (k.tjoint2) {
        clear_head();
        clear_column_parts();
    } else if (k.corner3) {
        clear_head();
        clear_column_parts();
        w.column_forces_from_equilibrium = 1;
    } else if (g.state == JOINT_FRAME_CORNER || g.state == JOINT_T_JOINT) {
        w.column_forces_from_equilibrium = 1;
    }
    for (int s = 0; s < 2; s++) {
        if (!Joint_Side_Processed(&g, s)) continue;
        Joint_Side_Rec &d = g.side[s];
        const bool inter_off = g.col_stiffeners == 0 || g.col_web_plates != 0 || g.sides == 2;
        const bool bent = d.haunched || d.inclined;
        if (g.state == JOINT_BEAM_TO_COLUMN) {
            if (d.conn_type == JOINT_CONN_CLEATS || bent) d.rib_plate = 0;
            if (inter_off) d.inter_stiffeners = 0;
        } else if (k.beam_splice) {
            d.web_plates = d.haunch_both_sides = d.rib_plate = d.filler_plate = d.inter_stiffeners = 0;
        } else if (k.corner1 || k.tjoint1) {
            d.web_plates = d.haunch_both_sides = 0;
            if (d.conn_type == JOINT_CONN_WELDED) d.filler_plate = 0;
            if (bent) d.rib_plate = 0;
            if (inter_off) d.inter_stiffeners = 0;
        } else if (k.corner2) {
            d.beam_end_plate_splice = d.haunch_both_sides = d.rib_plate = d.inter_stiffeners = 0;
            if (d.conn_type == JOINT_CONN_WELDED) d.filler_plate = 0;
            if (d.ribs > 1 && d.web_plates != 0) d.ribs = 1;
        } else if (k.tjoint2) {
            d.beam_end_plate_splice = d.inter_stiffeners = 0;
            if (d.conn_type == JOINT_CONN_WELDED) d.filler_plate = 0;
            if (bent) d.rib_plate = 0;
            if (d.ribs > 1 && d.web_plates != 0) d.ribs = 1;
        } else if (k.corner3) {
            d.beam_end_plate_splice = d.ribs = d.web_plates = d.haunch_both_sides = d.rib_plate =
                d.filler_plate = d.inter_stiffeners = 0;
        }
    }
    if (k.corner()) {
        if (g.sides == 0) (void)Joint_Copy_Side_Rec(&g.side[0], &g.side[1]);
        if (g.sides == 1) (void)Joint_Copy_Side_Rec(&g.side[1], &g.side[0]);
    }
}

void Print_Literature_Group(FILE *stream, int group)
{
    const char *lines[NAD_LITERATURE_LINES] = {};
    const int n = NAD_Get_Literature_Entry(group, lines);
    for (int k = 0; k < n && k < NAD_LITERATURE_LINES; k++)
        Doc_Printf(stream, "%s%s\n", doc_message_prefix, lines[k] ? lines[k] : "");
    if (n > 0) Doc_Add_Space(0.3);
}

// The publications on joint design that the verification followed, each
// entry one or two lines (authors or publisher: title, then publisher and
// year indented).
struct Literature_Entry {
    const char *line1, *line2;
};

const Literature_Entry JOINT_LITERATURE_FOUR_BOLTS[3] = {
    {"Forschungsbericht: Stirnplattenverbindungen mit vier Schrauben in einer Schraubenreihe",
     "  Bemessungsmodell nach dem Forschungsbericht"},
    {"Dissertation: Tragverhalten von Stirnplattenverbindungen mit vier Schrauben je Reihe",
     "  Bemessungsmodell nach der Dissertation"},
    {"DSTV/DASt: Typisierte Anschlüsse im Stahlhochbau nach DIN EN 1993-1-8", nullptr},
};
const Literature_Entry JOINT_LITERATURE_LAYER = {
    "Technische Broschüre des Lagerherstellers: Elastomerlager als thermische Trennschicht",
    "  Bemessungswerte der Trennschicht nach Angaben des Herstellers"};
const Literature_Entry JOINT_LITERATURE_MNV = {
    "Jaspart, J.-P.; Weynand, K.: Design of Joints in Steel and Composite Structures",
    "  ECCS Eurocode Design Manuals, Ernst & Sohn, 2016"};

void Print_Literature_Entry(FILE *stream, const Literature_Entry &e)
{
    Doc_Printf(stream, "%s%s\n", doc_message_prefix, e.line1);
    if (e.line2) Doc_Printf(stream, "%s%s\n", doc_message_prefix, e.line2);
}

// The publications the joint's verification rests on beyond the standards:
// end plates with four bolts per row (after the chosen method), the bearing
// whose separation layer a beam splice models, and the M-N-V interaction of
// end-plate splices. True when an entry was written.
} // namespace

int Joint_Print_Literature(const Joint_Geom_Rec *geom, FILE *stream)
{
    if (!geom) return 0;
    const Joint_Geom_Rec &g = *geom;
    bool four = false, layer = false, end_plate = false;
    for (int s = 0; s < 2; s++) {
        if (!Joint_Side_Processed(&g, s)) continue;
        const Joint_Side_Rec &d = g.side[s];
        if (d.conn_type != JOINT_CONN_END_PLATE) continue;
        end_plate = true;
        if (d.bolts_per_row == 4) four = true;
        if (d.separation_layer) layer = true;
    }
    bool written = false;
    if (four && g.four_bolt_method >= 0 && g.four_bolt_method <= 2) {
        Print_Literature_Entry(stream, JOINT_LITERATURE_FOUR_BOLTS[g.four_bolt_method]);
        written = true;
    }
    const bool beam_splice = g.state == JOINT_BEAM_SPLICE;
    if (beam_splice && layer) {
        Print_Literature_Entry(stream, JOINT_LITERATURE_LAYER);
        written = true;
    }
    if (beam_splice && end_plate && g.mnv_interaction) {
        Print_Literature_Entry(stream, JOINT_LITERATURE_MNV);
        written = true;
    }
    return written ? 1 : 0;
}

double Joint_Print_Side_Sketches(Joint_Rec *joint, FILE *stream)
{
    Joint_Rec &w = *joint;
    const Output_Options_Rec &o = w.out_opts;
    static const char *const heading[2] = {"Anschluss rechts", "Anschluss links"};
    double size = 0.0;
    for (int s = 0; s < 2; s++) {
        if (s) Doc_Add_Space(0.3);
        Doc_Printf(stream, "%s╬H%s\n", doc_message_prefix, heading[s]);
        Doc_End_Paragraph(stream);
        const double u = static_cast<double>(
            Joint_Sketch_Draw(&w, s, nullptr, o.scale, w.loads.type, stream, o.results, 0));
        // A size that is not finite counts as none, as a failed sketch does.
        if (std::isfinite(u)) size = std::max(size, std::trunc(u));
    }
    return 0.1 * size;
}

namespace {

const char *Report_Title(const Joint_Rec &w)
{
    if (CurOb_Application_Number() == 161) return "Biegestoß mit thermischer Trennschicht";
    switch (w.geom.state) {
    case JOINT_T_JOINT:
        return "T-Verbindung";
    case JOINT_FRAME_CORNER:
        return "Rahmenecke";
    case JOINT_BEAM_SPLICE:
        return Is_Splice(w) ? "Biegesteifer Laschenstoß" : "Biegesteifer Trägerstoß";
    default:
        return "Biegesteifer Trägeranschluss";
    }
}

// True when a plate group of the splice holds slip-resistant bolts.
bool Splice_Slip_Resistant(const Joint_Geom_Rec &g)
{
    for (const Splice_Plate_Group_Rec &p : g.plate_group)
        if (p.has_outer_plates && (Comp_Bolt_Is_Friction_Grip(&p.bolts_left.bolt) ||
                                   Comp_Bolt_Is_Friction_Grip(&p.bolts_right.bolt)))
            return true;
    return false;
}

// The flags of the partial-factor listing: welded joints list the weld
// factor, a splice with slip-resistant bolts the factor γ_M3 of their slip
// resistance.
int Gamma_Print_Flags(const Joint_Rec &w)
{
    const Joint_Geom_Rec &g = w.geom;
    const bool welded = (g.sides != 1 && g.side[0].conn_type == JOINT_CONN_WELDED) ||
                        (g.sides != 0 && g.side[1].conn_type == JOINT_CONN_WELDED);
    const int host = CurOb_Application_Number();
    if (Is_Splice(w) && Splice_Slip_Resistant(g)) return (welded ? 6 : 5) | 0x100;
    if (host == 161 || host == 165 || host == HOST_AXIAL || Is_Splice(w)) return welded ? 6 : 5;
    return welded ? 14 : 525;
}

// The paragraph on two-sided beam-to-column joints: each side is verified on
// its own; the offsets of the beams.
void Print_Two_Sided_Text(const Joint_Rec &w, FILE *stream)
{
    const char *P = doc_message_prefix;
    const Joint_Geom_Rec &g = w.geom;
    Doc_Printf(stream,
               "%sNach EC 3-1-8, 5.3 wird bei zweiseitigen Träger-Stützen-Verbindungen jede Anschlussseite "
               "unabhängig von der\n",
               P);
    Doc_Printf(stream, "%sanderen untersucht. ", P);
    const bool offset = std::fabs(g.side_offset) > 0.1;
    if (offset)
        Doc_Printf(stream, "Der Versatz der Trägeroberkanten (rechts-links) beträgt %.1lf mm.",
                   g.side_offset);
    const double e = Joint_Calc_Haunched_Depth(&g);
    // The system lines meet in a point to a tenth of a millimetre; an offset
    // below a tenth of the deeper beam is said, a larger one breaks the rule.
    const Nachweis_Condition_Rec meet =
        Nachweis_Condition_Equal(std::fabs(e), 0.0, NACHWEIS_TOLERANCE_COARSE);
    if (!meet.ok) {
        if (offset) Doc_Printf(stream, "\n%s", P);
        const double h = std::max(g.side[0].joint_section.h, g.side[1].joint_section.h);
        const Nachweis_Rule_Rec rule{"Versatz der Systemlinien der Träger |ú|",
                                     "%.1lf mm",
                                     "0.1╬/.╬rh",
                                     "%.1lf mm",
                                     nullptr,
                                     NACHWEIS_FAILS_EC3};
        const Nachweis_Condition_Rec small =
            Nachweis_Rule_Condition(rule, std::fabs(e), NACHWEIS_LESS, 0.1 * h, NACHWEIS_TOLERANCE_NONE);
        if (small.ok) {
            Doc_Printf(stream, "Der Versatz der Systemlinien der Träger (rechts-links) beträgt ú = %.1lf mm.",
                       e);
        } else {
            char text[64];
            std::snprintf(text, sizeof text, "ú = %.1lf mm %s 0", std::fabs(e), meet.relation);
            Doc_Printf(stream, "Die Systemlinien der Träger treffen sich nicht in einem Punkt (%s).",
                       Doc_Format_Red_Message(text));
            Doc_Printf(stream, "  %s", Nachweis_Condition_Verdict(stream, small.ok, NACHWEIS_FAILS_EC3));
            doc_ec3_hint_pending = 1;
        }
    }
    Doc_Printf(stream, "\n");
    Doc_Add_Space(0.3);
}

// The input echo of the report (host 167 writes its own title).
[[nodiscard]] int Print_Echo(Joint_Rec &caller, Joint_Rec &w, FILE *stream, double &sketch_scale)
{
    const Output_Options_Rec &o = w.out_opts;
    int refused = 0;
    OLI_setFlags(stream, 896);
    if (CurOb_Application_Number() != HOST_AXIAL) {
        Doc_Printf(stream, "%s", Report_Title(w));
        Doc_Printf(stream, "  ╬S%s, NA: %s\n", NAD_Get_Standard_Designation(13, 1, 1),
                   NAD_Get_Display_Name());
        Doc_Add_Space(0.3);
        Doc_Print_Remarks(stream, o.remarks);
    }
    if (o.input_echo || o.material_factors) Oli_Print_Module_Chapter(stream, "Eingabeprotokoll");
    if (o.graphics) {
        sketch_scale =
            0.1 * static_cast<double>(Joint_Sketch_Draw(&w, w.geom.sides, nullptr, o.scale, w.loads.type,
                                                        stream, o.results, caller.out_opts.graphics));
        if (w.geom.sides == 2) sketch_scale = Joint_Print_Side_Sketches(&w, stream);
    }
    if (w.geom.sides == 2) Print_Two_Sided_Text(w, stream);
    if (o.input_echo) {
        if (w.same_material) {
            Doc_Printf(stream, "%s╬HStahlsorte\n", doc_message_prefix);
            Matl_Print_Bands(&w.material, stream, 6, o.extra_info, "");
        }
        if (Is_Splice(w) && w.same_bolt) {
            Doc_Printf(stream, "%s╬HSchrauben\n", doc_message_prefix);
            Bolt_Print(&w.bolt, -1, 2, stream, o.extra_info);
        }
        refused = Joint_Print_Input(&w.geom, stream, o.extra_info);
        Joint_Load_Print(&w, stream, o.results);
    }
    if (o.material_factors) {
        Doc_Printf(stream, "%s╬HMaterialsicherheitsbeiwerte\n", doc_message_prefix);
        Matl_Gamma_Print(&w.gamma, stream, Gamma_Print_Flags(w));
    }
    (void)Joint_Print_Notes(&caller, stream, 0);
    return refused;
}

// Whether some case of the run has the method-not-applicable bit on a side.
bool Any_Not_Applicable(const Joint_Rec &w)
{
    for (int i = 0; w.results && i < w.loads.count; i++)
        for (const Joint_Case_Side_Result_Rec &b : w.results[i].sides)
            if (b.flags & JOINT_FLAG_METHOD_NOT_APPLICABLE) return true;
    return false;
}

// The list of cases whose verification method is not applicable, when there
// are any.
void Print_Not_Applicable(const Joint_Rec &w, FILE *stream, const char *L)
{
    if (!Any_Not_Applicable(w)) return;
    Doc_Printf(stream, "%s%sVerfahren nicht anwendbar für╬r ╬t", doc_message_prefix, L);
    int n = 0;
    for (int i = 0; i < w.loads.count; i++) {
        const Joint_Case_Result_Rec &r = w.results[i];
        if (!((r.sides[0].flags | r.sides[1].flags) & JOINT_FLAG_METHOD_NOT_APPLICABLE)) continue;
        if (n == 9) {
            Doc_Printf(stream, ", ...");
            break;
        }
        Doc_Printf(stream, "%sLk %d", n ? ", " : "", i + 1);
        n++;
    }
    Doc_Printf(stream, " %s\n", Nachweis_Verdict(stream, false));
}

// The smallest rotational stiffness of each side.
void Print_Min_Stiffness(const Joint_Rec &w, FILE *stream, const char *L)
{
    const char *P = doc_message_prefix;
    for (int s = 0; s < 2; s++) {
        const char *suffix = w.geom.sides == 2 ? (s == 0 ? " (rechts)" : " (links)") : "";
        const double m = w.min_s_j[s];
        if (m > 1e19) {
            Doc_Printf(stream, "%s%sRotationssteifigkeit%s:╬r ╬tS╬\\j╬r = ý\n", P, L, suffix);
        } else if (m > 0.001) {
            Doc_Printf(stream, "%s%sMinimale Rotationssteifigkeit%s", P, L, suffix);
            Doc_Printf(stream, ":╬r ╬tmin S╬\\j╬r = %.1lf MNm/rad", Unit_Nmm_To_MNm(m));
            if (w.s_j_ini_at_min[s] > 0.001)
                Doc_Printf(stream, ",  S╬\\j,ini╬r = %.1lf MNm/rad", Unit_Nmm_To_MNm(w.s_j_ini_at_min[s]));
            if (w.phi_j_at_min[s] > 1e-8)
                Doc_Printf(stream, ",  ┌╬\\j╬r = %.3lf°", w.phi_j_at_min[s] * 57.29577951308232);
            Doc_Printf(stream, "\n");
        } else if (!(m > -0.1)) {
            Doc_Print_Calc_Error(stream, "der minimalen Rotationssteifigkeit");
        }
    }
}

} // namespace

// The final result of the verification (chapter "Endergebnis"). The maximum
// stands with "ok" only when every case was verified: a case whose method is
// not applicable hides a maximum within the limit (one over the limit still
// shows, "nicht ok"), names itself once as the reason and fails the verdict.
void Joint_Print_Final(const Joint_Rec *joint, FILE *stream, const char *failed_list)
{
    if (!joint) return;
    const Joint_Rec &w = *joint;
    const Output_Options_Rec &o = w.out_opts;
    Oli_Print_Module_Chapter(stream, "Endergebnis");
    Joint_Print_Final_Table(&w, stream);
    const char *L = o.results >= 1 ? "╬H" : "";
    const bool stiffness = w.component_choice < 2 && w.calc_stiffness;
    Doc_Set_Tab_Step(2, stiffness ? 28.0 : 12.0);
    const double m = w.max_utilisation;
    const bool not_applicable = Any_Not_Applicable(w);
    const bool unverified = w.calc_failed || not_applicable;
    if (m > 0.001) {
        if (!unverified || Nachweis_U_Over(m)) {
            Doc_Printf(stream, "%s%sMaximale Ausnutzung", doc_message_prefix, L);
            if (w.loads.count >= 2 && w.governing_case > 0) Doc_Printf(stream, " [Lk %d]", w.governing_case);
            Doc_Printf(stream, ":╬r ╬tmax U = ");
            Nachweis_Print_U(stream, m);
            Doc_Printf(stream, "\n");
        }
    } else if (!(m > -0.1)) {
        Doc_Print_Calc_Error(stream, "der maximalen Ausnutzung");
    }
    Print_Not_Applicable(w, stream, L);
    if (stiffness) Print_Min_Stiffness(w, stream, L);
    Nachweis_Print_Final_Verdict(stream, o.results, m, unverified, o.tolerance);
    Doc_Print_EC3_Condition_Hint(stream);
    (void)Joint_Print_Notes(&w, stream, 1);
    if (w.calc_failed) {
        Doc_Add_Space(0.3);
        Doc_Print_Proof_Failed(stream, failed_list ? failed_list : "");
    }
    Doc_Add_Space(0.3);
}

namespace {

void Print_Closing_Chapters(const Joint_Rec &w, FILE *stream)
{
    const Output_Options_Rec &o = w.out_opts;
    const bool corner = w.geom.state == JOINT_FRAME_CORNER && w.geom.variant != 3;
    if (o.annex_params) {
        Oli_Print_Module_Chapter(stream, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
        NAD_Print_EC3_1_Params(stream);
        if (corner) NAD_Print_EC3_1_5_Params(stream);
    }
    if (o.rules) {
        Oli_Print_Module_Chapter(stream, "Vorschriften");
        for (int group : {11, 12, 13}) Print_Literature_Group(stream, group);
        if (corner) Print_Literature_Group(stream, 24);
        if (Joint_Print_Literature(&w.geom, stream)) Doc_Add_Space(0.3);
    }
}

// The heading of a load case.
void Print_Case_Heading(Joint_Rec &w, FILE *stream, int i, bool governing)
{
    OLI_setBookmark(stream, 19, nullptr);
    report_heading_level = 1;
    std::string title = "Lk " + std::to_string(i + 1);
    if (governing) title += " (maßgebend)";
    Joint_Load_Rec *a = Joint_Load_Active_Array(&w.loads);
    if (a) {
        char name[JOINT_LOAD_NAME_SIZE];
        std::snprintf(name, sizeof name, "%s", a[i].name);
        Util_Trim_Blanks(name);
        if (name[0]) title += std::string(": ") + Doc_Format_Grey_Message(name);
    }
    Doc_End_Paragraph(stream);
    OLI_reserveSpaceCM(stream, 3.0);
    Oli_Printf_Heading_Bookmark(stream, 1, 16, "%s", title.c_str());
    report_heading_level = 2;
    Doc_Add_Space(0.3);
}

void Close_Case(FILE *stream)
{
    Doc_End_Paragraph(stream);
    OLI_setBookmark(stream, 17, nullptr);
    report_heading_level = 1;
    OLI_setBookmark(stream, 20, nullptr);
}

// What the load-case loop carries between the cases of a run.
struct Loop_State {
    const Joint_Rec *caller;
    int remembered_partial_forces;
    int remembered_component_method;
    int boxes; // the resistance calculation may show message boxes
    Joint_Class kind;
    double sketch_scale; // of the sketches in the load-case chapters
    // What every case of a splice shares, found before the cases.
    const Splice_Case_Setup_Rec *splice_setup;
};

// The column section of the caller in the copy; a left side sees it
// mirrored (upper and lower flange exchanged).
void Set_Column_For_Side(Joint_Rec &w, const Joint_Rec &caller, int s)
{
    Xsect_Rec &c = w.geom.column;
    (void)Xsect_Copy(&caller.geom.column, &c);
    if (s != 1) return;
    std::swap(c.b_fo, c.b_fu);
    std::swap(c.t_fo, c.t_fu);
    std::swap(c.a_o, c.a_u);
    Xsect_Complete_Values(&c);
}

// The splice of one side: design forces and the cover-plate check with what
// the cases share (`setup`). False when the case failed.
bool Splice_Side(Joint_Rec &w, const Splice_Case_Setup_Rec *setup, Joint_Result_Rec &r, int i, FILE *stream)
{
    if (w.loaded_case_count > 0) {
        const int level = std::min(w.out_opts.results, 2);
        if (Joint_Calc_Design_Forces(&w, &r, i, 0, stream, level, level >= 1 ? w.out_opts.explanatory : 0,
                                     w.out_opts.intermediate, w.geom.variant) != 0) {
            Doc_Print_Calc_Error(stream, "der Bemessungsgrößen");
            Doc_Add_Space(0.3);
            return false;
        }
        if (w.verify_requested) {
            const int ci = w.out_opts.results == 3 ? -1 : i;
            // No plates, or a beam whose check could not be made: the case failed.
            const bool verified = Splice_Verify_Case(&w, setup, ci, &r, stream, Show_Boxes()) == 0;
            if (stream) Doc_Add_Space(0.3);
            return verified;
        }
    } else if (w.verify_requested) {
        Doc_Print_No_Load(stream);
        if (stream) {
            Doc_Add_Space(0.3);
        } else {
            // No load: the entry's utilisations are the result.
            Splice_Fill_Case(&w, setup, i, &r, nullptr, 0);
        }
    }
    return true;
}

// How the component-method checks of one side ended.
enum Side_Outcome { SIDE_OK = 0, SIDE_FAILED = 1, SIDE_NO_DESIGN_FORCES = 2 };

// One side of a joint by the component method: design forces, the section
// check at the cut, the joint resistances, the verification of the side and
// its rotational stiffness. caller_state and member are those of the
// component verification; variant that of the design forces.
Side_Outcome Component_Side(Joint_Rec &w, Joint_Result_Rec &r, int i, int s, FILE *stream, int boxes,
                            int caller_state, const char *member, int variant)
{
    const Output_Options_Rec &o = w.out_opts;
    const int level = o.results;
    const int sketches = level >= 1 ? o.explanatory : 0;
    Joint_Result_Side_Rec &b = r.sides[s];
    if (w.loaded_case_count <= 0) return SIDE_OK;
    bool ok = true;
    if (Joint_Calc_Design_Forces(&w, &r, i, s, stream, std::min(level, 2), sketches, o.intermediate,
                                 variant) != 0) {
        Doc_Print_Calc_Error(stream, "der Bemessungsgrößen");
        if (stream) Doc_Add_Space(0.3);
        return SIDE_NO_DESIGN_FORCES;
    }
    if (w.verify_sections_at_cut && Joint_Check_Section_At_Cut(&w, s, &r, stream, level) != 0) ok = false;
    if (Joint_Calc_Moment_Resistance(&w, s, &r, stream, level, sketches, o.intermediate, boxes) != 0) {
        if (w.verify_requested) {
            r.u_case = -1.0;
            b.u_side = -1.0;
            return SIDE_FAILED;
        }
        return ok ? SIDE_OK : SIDE_FAILED;
    }
    if (w.verify_requested &&
        Joint_Verify_Components(&w, s, &r, caller_state, member, stream, level, sketches) != 0)
        ok = false;
    const bool welded_splice_side =
        w.geom.state == JOINT_BEAM_SPLICE && w.geom.side[s].conn_type == JOINT_CONN_WELDED;
    if (w.calc_stiffness && w.component_choice < 2 && !welded_splice_side) {
        if (stream) {
            Doc_End_Paragraph(stream);
            Doc_Add_Space(0.3);
            Oli_Printf_Heading(stream, report_heading_level, "Rotationssteifigkeit");
            Doc_Add_Space(0.3);
        }
        if (Joint_Calc_Rotational_Stiffness(&w, s, &r, i, stream, level) != 0) ok = false;
        if (stream) Doc_Add_Space(0.3);
    }
    return ok ? SIDE_OK : SIDE_FAILED;
}

// Whether a second calculation model is asked for (the same rule as the
// working copy's, for its single side 0).
int Model_Verify_Requested(const Joint_Rec &m)
{
    const bool asks = m.verify_sections_at_cut ||
                      (m.geom.side[0].conn_type < JOINT_CONN_CLEATS && m.verify_profile_welds) ||
                      m.check_stiffeners || m.check_buckling || m.check_shear_field ||
                      (m.component_choice != 2 && (m.component_method || m.partial_forces));
    return m.report_pass && asks ? 1 : 0;
}

// The welded corner's model: the end-plate splice of the beam as an
// end-plate beam splice with two tension rows.
void Make_Welded_Corner_Model(const Joint_Rec &w, Joint_Rec &m)
{
    m.calc_stiffness = m.check_shear_field = m.check_buckling = m.check_stiffeners =
        m.check_haunch_connection = 0;
    m.geom.state = JOINT_BEAM_SPLICE;
    Joint_Side_Rec &d = m.geom.side[0];
    const Joint_Side_Rec &src = w.geom.side[0];
    d.haunch_incl_deg = d.incl_deg = 0.0;
    d.web_plates = d.ribs = d.beam_end_plate_splice = 0;
    d.conn_type = JOINT_CONN_END_PLATE;
    Plate_Copy(&src.beam_end_plate, &d.end_plate);
    d.end_plate_h_o = d.end_plate_h_u = 0.0;
    d.rows = d.tension_rows = d.tension_rows_bottom = 2;
    d.e_1_col = 0.0;
    d.e_o = src.beam_splice_e_o;
    d.e_2 = src.beam_splice_e_2;
    d.row_pitch[0] = src.beam_splice_p;
    d.weld[0].a = src.beam_splice_value_a;
    d.weld[1].a = src.beam_splice_value_b;
    d.weld[2].a = src.beam_splice_value_c;
    m.geom.tension_zone_rows_only = 1;
}

// The column splice of a frame corner of variant 3: a splice whose one side
// is the column, leaning against the plate between the members as the column
// meets it, so that the input check, the plate's angle and overhangs and the
// verification are those of a column splice at the plate's angle. The
// overhangs of the plate are moved from the beam's face of the plate to the
// column's.
void Make_Column_Splice_Model(const Joint_Rec &w, const Joint_Rec &caller, Joint_Rec &m)
{
    const int cs = caller.geom.sides == 1 ? 1 : 0;
    (void)Xsect_Copy(&caller.geom.column, &m.geom.side[0].section);
    const double beta = Joint_Corner3_Plate_Angle(&w.geom, cs);
    // The column stands vertical: the plate, at beta against the horizontal,
    // leans by beta against the column's cross-section plane; the column's
    // outer flange is the top flange of the model.
    Joint_Corner3_As_Splice(&m.geom, -beta, &caller.geom, cs);
    // A splice has its one side at 0 (the input check makes it so).
    m.geom.sides = 0;
}

// Builds the second calculation model of the welded corner or of a frame
// corner of variant 3 from the working copy, with its own load table (the
// forces of each case are set by Model_Side) and result array.
void Build_Second_Model(const Joint_Rec &w, const Joint_Rec &caller, const Joint_Class &kind)
{
    Joint_Rec &m = joint_model_rec;
    Joint_Make_Work_Copy(&w, &m);
    if (!m.component_method && !m.partial_forces) {
        m.consider_shear = 1;
        m.component_method = 1;
    }
    if (kind.welded_corner_model)
        Make_Welded_Corner_Model(w, m);
    else
        Make_Column_Splice_Model(w, caller, m);
    Joint_Complete_Data(&m.geom, 0);
    Joint_Load_Alloc(&m.loads, w.loads.count, JOINT_LOADS_NORMAL);
    const Joint_Load_Rec *names = Joint_Load_Active_Array(&w.loads);
    for (int i = 0; names && i < m.loads.count && i < w.loads.count; i++)
        std::snprintf(m.loads.normal[i].name, sizeof m.loads.normal[i].name, "%s", names[i].name);
    Joint_Alloc_Results(&m);
    Joint_Reset_Summary(&m);
    m.verify_requested = Model_Verify_Requested(m);
    m.loaded_case_count = w.loaded_case_count;
}

// The line naming the model a frame corner is verified on, with the
// model's inclination against the horizontal when it exceeds 0.1°.
void Print_Model_Name_Line(FILE *stream, const Output_Options_Rec &o, const char *name, double incl_deg)
{
    Doc_Printf(stream, "%s", doc_message_prefix);
    if (o.graphics && o.results == 2) Doc_Printf(stream, "╬_");
    Doc_Printf(stream, "Berechnungsmodell:╬r %s", name);
    if (std::fabs(incl_deg) > 0.1)
        Doc_Printf(stream, " mit einer Neigung von %.2lf° gegen die Horizontale", incl_deg);
    Doc_Printf(stream, "\n");
}

// The line naming the column-splice model of a frame corner of variant 3,
// with its sketch; returns the sketch scale for what follows.
double Print_Column_Splice_Model_Line(Joint_Rec &m, FILE *stream, double scale)
{
    const Output_Options_Rec &o = m.out_opts;
    if (!stream || o.results < 1) return scale;
    Print_Model_Name_Line(stream, o, "Stützenstoß", m.geom.side[0].incl_deg);
    if (o.graphics && o.explanatory) {
        const double use = o.scale > 0.1 ? scale : 0.0;
        const long double u = Joint_Sketch_Draw(&m, 0, nullptr, use, -1, stream, 0, 0);
        return static_cast<double>(u) * 0.1;
    }
    Doc_Add_Space(0.3);
    return scale;
}

// Side s of case i verified a second time on the second calculation model,
// a splice whose one side is side 0 whichever side of the working copy it
// stands for; its utilisation is folded into side s and the case of the
// working copy. `open` is the number of headings of the side to close before
// the model's. False when the case failed.
bool Model_Side(Joint_Rec &w, Joint_Result_Rec &r, int i, int s, FILE *stream, Loop_State &st, int open)
{
    Joint_Rec &m = joint_model_rec;
    if (!m.case_work || i >= m.loads.count) return false;
    Joint_Result_Rec &rm = *m.case_work;
    const Output_Options_Rec &o = w.out_opts;
    const bool corner3 = st.kind.corner3;
    if (stream) {
        Doc_End_Paragraph(stream);
        for (int k = 0; k < open; k++) {
            OLI_setBookmark(stream, 17, nullptr);
            report_heading_level = std::max(1, report_heading_level - 1);
        }
        OLI_reserveSpaceCM(stream, 3.0);
        const char *title = !corner3                                        ? "Stirnblechstoß"
                            : m.geom.side[0].conn_type == JOINT_CONN_WELDED ? "Stützenstoß"
                                                                            : "Stirnblechstoß (Stütze)";
        Oli_Printf_Heading_Bookmark(stream, report_heading_level, 16, "%s", title);
        report_heading_level++;
        Doc_Add_Space(0.3);
    }
    const Joint_Result_Side_Rec &wb = r.sides[s];
    Joint_Load_Rec &q = m.loads.normal[i];
    if (corner3) {
        // The forces at the plate in the column's sense: a side verified
        // upside down has its moment and shear the other way round.
        const double sign = wb.mirrored ? -1.0 : 1.0;
        q.n_b = wb.n_d;
        q.m_b = sign * wb.m_d;
        q.v_b = sign * wb.v_d;
        st.sketch_scale = Print_Column_Splice_Model_Line(m, stream, st.sketch_scale);
    } else {
        q.n_b = wb.n_vd;
        q.m_b = wb.m_vd;
        q.v_b = wb.v_vd;
    }
    bool ok = true;
    const int check_level = o.results == 3 || o.results == 4 ? 1 : o.results;
    const int refused = Joint_Check_Data(&m.geom, 0, stream, check_level, Show_Boxes());
    Joint_Complete_Data(&m.geom, 0);
    if (refused != 0) {
        if (stream) {
            Doc_Printf(stream, "%s╬H%sFehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!%s\n",
                       doc_message_prefix, Doc_Get_Color_Red(), Doc_Get_Color_Reset());
            Doc_Add_Space(0.3);
        }
        Nachweis_File_Input_Refused();
        w.calc_failed = 1;
        ok = false;
    } else {
        // The set-up reads the case's forces (a negative moment turns the model over).
        Joint_Setup_Calc_Model(&m, i, &rm);
        const Side_Outcome out =
            Component_Side(m, rm, i, 0, stream, st.boxes, 0, corner3 ? "Stützen" : nullptr, 0);
        if (out == SIDE_NO_DESIGN_FORCES) rm.u_case = -1.0;
        if (out != SIDE_OK) ok = false;
        r.case_flags |= rm.sides[0].flags;
    }
    r.u_case = Nachweis_Max_Case(r.u_case, rm.u_case);
    r.sides[s].u_side_model = rm.sides[0].u_side;
    if (corner3) {
        Joint_Result_Side_Rec &mb = rm.sides[0];
        mb.u_sect_column = mb.u_sect_beam;
        mb.u_sect_column_ct = mb.u_sect_beam_ct;
        mb.u_sect_beam = mb.u_sect_beam_ct = 0.0;
    }
    if (stream) {
        Doc_End_Paragraph(stream);
        OLI_setBookmark(stream, 17, nullptr);
        report_heading_level = std::max(1, report_heading_level - 1);
    }
    // The plate between the welded members under the forces of both models.
    if (corner3 && w.geom.side[0].conn_type == JOINT_CONN_WELDED && w.geom.inter_plate.t > 0.1 &&
        Joint_Verify_Intermediate_Plate(&w, &r, &rm, stream, check_level) != 0)
        ok = false;
    return ok;
}

// The results of the column-splice model in the working copy's (after the
// loop): the column's section checks, and the smaller stiffness of the two
// models. A model stiffness that was not computed (0) replaces nothing.
void Merge_Second_Model(Joint_Rec &w)
{
    const Joint_Rec &m = joint_model_rec;
    if (!w.results || !m.results) return;
    const int n = std::min(w.loads.count, m.loads.count);
    for (int s = 0; s < 2; s++) {
        if (!Joint_Side_Processed(&w.geom, s)) continue;
        for (int i = 0; i < n; i++) {
            Joint_Case_Side_Result_Rec &a = w.results[i].sides[s];
            const Joint_Case_Side_Result_Rec &b = m.results[i].sides[0];
            a.u_sect_column = b.u_sect_column;
            a.u_sect_column_ct = b.u_sect_column_ct;
            const bool computed = std::fabs(b.s_j) > 0.001, computed_ini = std::fabs(b.s_j_ini) > 0.001;
            if (a.s_j > 0.001 && computed && !(b.s_j >= a.s_j)) {
                a.s_j = b.s_j;
                a.s_j_ini = b.s_j_ini;
                a.phi_j = b.phi_j;
            } else if (a.s_j_ini > 0.001 && computed_ini && !(b.s_j_ini >= a.s_j_ini)) {
                a.s_j_ini = b.s_j_ini;
            }
        }
    }
}

// The heading of the model a frame corner is verified on, its naming line
// and its sketch (the second model has its own); 1 when a heading was opened.
} // namespace

int Joint_Print_Model_Heading(Joint_Rec *work, const Joint_Rec *caller, FILE *stream, int host,
                              double sketch_scale)
{
    if (!work || !caller || !stream) return 0;
    Joint_Rec &w = *work;
    const Joint_Class k = Classify(*caller);
    const Output_Options_Rec &o = w.out_opts;
    if (!(k.welded_corner_model || k.corner2 || k.corner3)) return 0;
    if (w.component_choice == 2 || host == HOST_AXIAL) return 0;
    if (!(o.input_echo || o.design_forces || o.material_factors || o.results >= 1)) return 0;
    const Joint_Side_Rec &s0 = w.geom.side[w.geom.sides == 1 ? 1 : 0];
    int opened = 0;
    if (k.welded_corner_model || k.corner3) {
        Doc_End_Paragraph(stream);
        OLI_reserveSpaceCM(stream, 3.0);
        const char *title = k.welded_corner_model               ? "Anschluss Träger-Stütze"
                            : s0.conn_type == JOINT_CONN_WELDED ? "Trägerstoß"
                                                                : "Stirnblechstoß (Träger)";
        Oli_Printf_Heading_Bookmark(stream, report_heading_level, 16, "%s", title);
        report_heading_level++;
        opened = 1;
        Doc_Add_Space(0.3);
    }
    if (k.corner2 && o.results >= 1)
        Print_Model_Name_Line(stream, o, "vertikaler Stützen-Träger-Anschluss", 0.0);
    if (k.corner3 && o.results >= 1) Print_Model_Name_Line(stream, o, "Trägerstoß", s0.incl_deg);
    if (o.graphics && o.explanatory && (!k.corner2 || o.results > 1))
        (void)Joint_Sketch_Draw(&w, w.geom.sides, nullptr, o.scale > 0.1 ? sketch_scale : 0.0, -1, stream, 0,
                                0);
    else
        Doc_Add_Space(0.3);
    return opened;
}

namespace {

// The load-case loop; `only` >= 0 runs that case alone. Each case is
// computed in the working record of the copy (and of the second model), set
// up afresh, and what is kept of it goes into the kept results. Returns the
// first case that failed for the summary (-1 none) and fills the list of
// failed cases.
int Case_Loop(Joint_Rec &w, FILE *loop_stream, int only, std::string &failed_list, Loop_State &st)
{
    int first_failed = -1;
    const int first = only >= 0 ? only : 0, last = only >= 0 ? only + 1 : w.loads.count;
    const Joint_Geom_Rec &g = w.geom;
    const bool second_model = st.kind.welded_corner_model || st.kind.corner3;
    for (int i = first; i < last; i++) {
        if (i > first && w.loads.count >= 2 && !Joint_Load_Has_Value(&w.loads, i)) continue;
        Joint_Result_Rec &r = *Joint_Clear_Case_Work(&w);
        // A splice's model is set up before the cases; the case is linked to it.
        if (Joint_Is_Cover_Plate_Splice(&g))
            Joint_Setup_Splice_Case(&w, &r);
        else
            Joint_Setup_Calc_Model(&w, i, &r);
        // The second model's case is set up by each side that verifies on it.
        if (second_model) (void)Joint_Clear_Case_Work(&joint_model_rec);
        // Headings opened for the case that the second model's closes.
        int open = 0;
        if (loop_stream) {
            Print_Case_Heading(w, loop_stream, i, only >= 0 && w.out_opts.detail_case > 0);
            open = Joint_Print_Model_Heading(&w, st.caller, loop_stream, CurOb_Application_Number(),
                                             st.sketch_scale);
        }
        bool failed = false;
        if (st.kind.splice) {
            failed = !Splice_Side(w, st.splice_setup, r, i, loop_stream);
            r.case_flags |= r.sides[0].flags | r.sides[1].flags;
        }
        for (int s = 0; s < 2 && !st.kind.splice; s++) {
            if (!Joint_Side_Processed(&g, s)) continue;
            if (loop_stream && g.sides == 2) {
                Doc_End_Paragraph(loop_stream);
                OLI_reserveSpaceCM(loop_stream, 3.0);
                Oli_Printf_Heading_Bookmark(loop_stream, report_heading_level, 16, "Anschluss %s",
                                            s == 0 ? "rechts" : "links");
                report_heading_level++;
                Doc_Add_Space(0.3);
            } else if (loop_stream && st.kind.welded_corner_model) {
                Doc_End_Paragraph(loop_stream);
                OLI_reserveSpaceCM(loop_stream, 3.0);
                Oli_Printf_Heading_Bookmark(loop_stream, report_heading_level, 16, "geschweißter Anschluss");
                report_heading_level++;
                open++;
                Doc_Add_Space(0.3);
            }
            if (g.state != JOINT_BEAM_SPLICE && g.sides > 0) Set_Column_For_Side(w, *st.caller, s);
            w.partial_forces = st.remembered_partial_forces;
            w.component_method = st.remembered_component_method;
            (void)Joint_Print_Chosen_Components(&w, s, loop_stream, 0);
            if (Component_Side(w, r, i, s, loop_stream, st.boxes, st.caller->geom.state, nullptr,
                               st.caller->geom.variant) != SIDE_OK)
                failed = true;
            if (second_model) {
                if (!Model_Side(w, r, i, s, loop_stream, st, open)) failed = true;
                open = 0;
            }
            r.case_flags |= r.sides[s].flags;
            if (loop_stream && g.sides == 2) {
                Doc_End_Paragraph(loop_stream);
                OLI_setBookmark(loop_stream, 17, nullptr);
                report_heading_level--;
            }
        }
        if (failed) st.boxes = 0;
        if (failed && !(r.case_flags & JOINT_FLAG_METHOD_NOT_APPLICABLE)) {
            if (failed_list.size() < 50) {
                if (!failed_list.empty()) failed_list += ',';
                failed_list.append(" Lk ").append(std::to_string(i + 1));
            } else if (failed_list.size() < 55 && failed_list.find("...") == std::string::npos)
                failed_list += " ...";
            if (first_failed < 0) first_failed = i;
        }
        if (loop_stream) Close_Case(loop_stream);
        // After the copy back the copy keeps no results: the detail case
        // computed again is only printed.
        if (w.results) Joint_Keep_Case_Result(&r, &w.results[i]);
        if (second_model && joint_model_rec.results && i < joint_model_rec.loads.count)
            Joint_Keep_Case_Result(joint_model_rec.case_work, &joint_model_rec.results[i]);
    }
    return first_failed;
}

// The summary and the kept results into the caller's record. The kept
// results are what a caller reads of every case, so the caller takes the
// copy's array over (one entry per case in both: the copy's load table is
// the caller's) and the copy is left without; a table of many cases is
// then held once.
void Copy_Back(Joint_Rec &w, Joint_Rec &caller)
{
    caller.governing_case = w.governing_case;
    caller.calc_failed = w.calc_failed;
    caller.max_utilisation = w.max_utilisation;
    for (int s = 0; s < 2; s++) {
        caller.min_s_j[s] = w.min_s_j[s];
        caller.s_j_ini_at_min[s] = w.s_j_ini_at_min[s];
        caller.phi_j_at_min[s] = w.phi_j_at_min[s];
    }
    if (w.loads.count != caller.loads.count) {
        std::copy_n(w.results, std::min(w.loads.count, caller.loads.count), caller.results);
        return;
    }
    Util_Free(__FILE__, __LINE__, "results", caller.results);
    caller.results = w.results;
    w.results = nullptr;
}

} // namespace

// Maximum utilisation and governing case over the cases (step "final
// evaluation"): a failed value governs and ends the scan.
void Joint_Find_Governing(Joint_Rec *joint)
{
    if (!joint) return;
    Joint_Rec &w = *joint;
    w.governing_case = -1;
    w.max_utilisation = 0.0;
    if (w.calc_failed) return;
    for (int i = 0; i < w.loads.count; i++) {
        const Joint_Case_Result_Rec &r = w.results[i];
        for (int s = 0; s < 2; s++) {
            const Joint_Case_Side_Result_Rec &b = r.sides[s];
            bool stop = false;
            for (double u : {b.u_side, b.u_side_model, b.u_inter_plate, b.u_splice_l}) {
                if (Nachweis_U_Failed(u)) {
                    w.max_utilisation = u;
                    w.governing_case = i + 1;
                    stop = true;
                    break;
                }
                if (u > w.max_utilisation) {
                    w.max_utilisation = u;
                    w.governing_case = i + 1;
                }
            }
            if (stop) break;
        }
        // A failed case governs the whole run: a larger utilisation of a later case may not
        // replace it (the run would read as verified).
        if (Nachweis_U_Failed(w.max_utilisation)) break;
    }
    for (int s = 0; s < 2; s++)
        for (int i = 0; i < w.loads.count; i++) {
            const Joint_Case_Side_Result_Rec &b = w.results[i].sides[s];
            if (i == 0 || b.s_j < w.min_s_j[s]) {
                w.min_s_j[s] = b.s_j;
                w.s_j_ini_at_min[s] = b.s_j_ini;
                w.phi_j_at_min[s] = b.phi_j;
            }
            if (w.min_s_j[s] < -0.001) break;
        }
}

void Joint_Make_Work_Copy(const Joint_Rec *source, Joint_Rec *target)
{
    if (!source || !target) return;
    Joint_Free_Results(target);
    Joint_Init(target);
    target->further_settings = source->further_settings;
    Matl_Gamma_Copy(&source->gamma, &target->gamma);
    target->same_material = source->same_material;
    Matl_Copy(&source->material, &target->material);
    target->same_bolt = source->same_bolt;
    Bolt_Copy(&source->bolt, &target->bolt);
    // The option ints from component_mask to simplified_welds, then four more.
    target->component_mask = source->component_mask;
    target->report_pass = source->report_pass;
    target->section_method = source->section_method;
    target->calc_switch_3 = source->calc_switch_3;
    target->verify_sections_at_cut = source->verify_sections_at_cut;
    target->split_by_plates = source->split_by_plates;
    target->component_method = source->component_method;
    target->verify_profile_welds = source->verify_profile_welds;
    target->consider_shear = source->consider_shear;
    target->partial_forces = source->partial_forces;
    target->calc_stiffness = source->calc_stiffness;
    target->check_haunch_connection = source->check_haunch_connection;
    target->check_stiffeners = source->check_stiffeners;
    target->check_buckling = source->check_buckling;
    target->buckling_method = source->buckling_method;
    target->check_shear_field = source->check_shear_field;
    target->check_column_web = source->check_column_web;
    target->check_sections = source->check_sections;
    target->simplified_welds = source->simplified_welds;
    target->component_choice = source->component_choice;
    target->column_forces_from_equilibrium = source->column_forces_from_equilibrium;
    target->equilibrium_columns = source->equilibrium_columns;
    target->deviation_forces_announce_only = source->deviation_forces_announce_only;
    Joint_Copy_Geom_Rec(&source->geom, &target->geom);
    Joint_Load_Copy(&source->loads, &target->loads);
    Axial_Copy_Output_Options(&source->out_opts, &target->out_opts);
    Joint_Alloc_Results(target);
    Joint_Reset_Summary(target);
}

namespace {

// The caller's record made ready: the same bolt where the model needs it,
// the checks the joint kind calls for, the data check and fresh results.
void Prepare_Caller(Joint_Rec &c, const Joint_Class &kind)
{
    if ((kind.beam_splice && !kind.splice) || c.geom.state == JOINT_FRAME_CORNER ||
        (c.geom.state == JOINT_T_JOINT && c.geom.variant != 1))
        c.same_bolt = 1;
    Joint_Prepare_Calc(&c);
    if (c.geom.state == JOINT_FRAME_CORNER)
        c.check_column_web = 1;
    else
        c.check_buckling = 0;
    Joint_Complete_Data(&c.geom, kind.corner2 ? 1 : 0);
    Joint_Alloc_Results(&c);
    Joint_Reset_Summary(&c);
}

// Whether the run verifies anything, whether it computes the stiffness, and
// the number of loaded cases.
void Decide_Requests(const Joint_Rec &c, Joint_Rec &w, const Joint_Class &kind)
{
    bool asks = w.verify_sections_at_cut || w.check_stiffeners || w.check_buckling || w.check_shear_field ||
                (w.component_choice != 2 && (w.component_method || w.partial_forces));
    bool welded_splice_side = false;
    for (int s = 0; s < 2; s++) {
        if (!Joint_Side_Processed(&w.geom, s)) continue;
        const int t = w.geom.side[s].conn_type;
        if (t == JOINT_CONN_COVER_PLATES || (t <= JOINT_CONN_END_PLATE && c.verify_profile_welds))
            asks = true;
        if (t == JOINT_CONN_WELDED) welded_splice_side = true;
    }
    w.verify_requested = w.report_pass && asks ? 1 : 0;
    if (w.component_choice >= 2 || (kind.beam_splice && (welded_splice_side || kind.splice)))
        w.calc_stiffness = 0;
    w.loaded_case_count = 0;
    for (int i = 0; i < w.loads.count; i++) w.loaded_case_count += Joint_Load_Has_Value(&w.loads, i);
}

// Whether a load case puts a beam in compression.
bool Any_Compression(const Joint_Load_Tab &loads)
{
    const Joint_Load_Rec *cases = Joint_Load_Active_Array(&loads);
    for (int i = 0; cases && i < loads.count; i++)
        if (cases[i].n_b < -0.001 || cases[i].n_b2 < -0.001) return true;
    return false;
}

// The input check of the work copy (hosts that verify frame corners and
// T-joints on a transformed copy check the transformed joint instead); true
// on an input error, which the report names.
[[nodiscard]] bool Check_Input(Joint_Rec &c, Joint_Rec &w, FILE *stream, int level, int refused, int host)
{
    const bool transformed =
        (host == 153 || host == 154) && (c.geom.state == JOINT_FRAME_CORNER || c.geom.state == JOINT_T_JOINT);
    int data_error = 0;
    if (transformed) {
        data_error = Joint_Transform_Host_Model(&w, &c, stream, Show_Boxes());
    } else {
        data_error = Joint_Check_Data(&w.geom, 0, stream, level, Show_Boxes());
        Joint_Complete_Data(&w.geom, 0);
    }
    bool input_error = data_error != 0 || refused;
    // A separation layer without loads and without preload has no resistance to determine.
    const bool layer_guard =
        !input_error && host == 161 && w.loaded_case_count == 0 && !(w.geom.side[0].layer_preload >= 0.001);
    if (layer_guard) {
        // The box comes up whatever the message-box switch says.
        const std::string text =
            "keine Belastung vorhanden  ê  Tragfähigkeit der Trennschicht nicht ermittelbar";
        Joint_Report_Rule(stream, !refresh_mode, NACHWEIS_MARK_RED, text, text + "!");
        if (stream) {
            Doc_Printf(stream, "%s╬H%sFehler in den Eingabedaten !!%s\n", doc_message_prefix,
                       Doc_Get_Color_Red(), Doc_Get_Color_Reset());
            Doc_Add_Space(0.3);
        }
        Nachweis_File_Input_Refused();
        w.calc_failed = 1;
        input_error = true;
    } else if (input_error) {
        if (stream) {
            Doc_Add_Space(0.3);
            Doc_Printf(stream, "%s╬H%sFehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!%s\n",
                       doc_message_prefix, Doc_Get_Color_Red(), Doc_Get_Color_Reset());
            Doc_Add_Space(0.3);
        }
        Nachweis_File_Input_Refused();
        w.calc_failed = 1;
    }
    return input_error;
}

// The chapter "Ergebnistabelle": the tables of the joint and of its second
// model.
void Print_Result_Table_Chapter(Joint_Rec &w, FILE *stream, const Joint_Class &kind)
{
    Oli_Print_Module_Chapter(stream, "Ergebnistabelle");
    if (kind.splice)
        Splice_Print_Utilisation_Table(&w, stream);
    else
        Joint_Print_Result_Tables(
            &w, stream,
            kind.welded_corner_model ? "Anschluss Träger-Stütze"
            : kind.corner3
                ? (w.geom.side[0].conn_type == JOINT_CONN_WELDED ? "Trägerstoß" : "Stirnblechstoß (Träger)")
                : nullptr);
    if (kind.welded_corner_model) Joint_Print_Result_Tables(&joint_model_rec, stream, "Stirnblechstoß");
    if (kind.corner3)
        Joint_Print_Result_Tables(&joint_model_rec, stream,
                                  joint_model_rec.geom.side[0].conn_type == JOINT_CONN_WELDED
                                      ? "Stützenstoß"
                                      : "Stirnblechstoß (Stütze)");
}

// Every load case verified, the result tables, the second model merged and
// the governing case found.
void Verify_Cases(Joint_Rec &w, const Joint_Rec &c, const Joint_Class &kind, FILE *stream, Loop_State &st)
{
    const Output_Options_Rec &o = w.out_opts;
    std::string failed_list;
    const bool tabular = o.results >= 3 && o.results <= 5;
    if (kind.welded_corner_model || kind.corner3) Build_Second_Model(w, c, kind);
    const int first_failed = Case_Loop(w, tabular ? nullptr : stream, -1, failed_list, st);
    if (first_failed >= 0) w.calc_failed = 1;
    if (o.results == 3 && stream) Print_Result_Table_Chapter(w, stream, kind);
    if (kind.corner3) Merge_Second_Model(w);
    if (!w.verify_requested) return;
    if (w.loaded_case_count == 0) {
        w.governing_case = 1;
        return;
    }
    Joint_Find_Governing(&w);
    if (stream) Joint_Print_Final(&w, stream, failed_list.c_str());
    if (w.calc_failed && first_failed >= 0) w.governing_case = first_failed + 1;
    // A case whose verification method does not apply is not verified:
    // the caller must not read the run as passed.
    if (Any_Not_Applicable(w)) w.calc_failed = 1;
}

// The case the report shows in detail after the tables, -1 for none.
int Detail_Case(const Joint_Rec &w, bool input_error)
{
    const Output_Options_Rec &o = w.out_opts;
    int detail = -1;
    if (!input_error) {
        if ((o.results == 3 && o.detail_case > 0) || o.results == 4) {
            if (w.governing_case >= 1) detail = w.governing_case - 1;
        } else if ((o.results == 3 || o.results == 5) && o.detail_case < 0) {
            detail = -o.detail_case - 1;
        }
    }
    return detail;
}

} // namespace

void Joint_Calc_And_Report(Joint_Rec *joint, FILE *stream)
{
    if (!joint) return;
    Joint_Rec &c = *joint;
    const int host = CurOb_Application_Number();
    doc_ec3_hint_pending = 0;
    const Joint_Class kind = Classify(c);
    Prepare_Caller(c, kind);

    Joint_Rec &w = joint_work_rec;
    Joint_Make_Work_Copy(&c, &w);
    Filter_Loads(w);
    Normalise_Geometry(w, kind);
    Loop_State st{&c, 0, w.component_method, Show_Boxes(), kind, 0.0, nullptr};
    if (host == 161 && !w.component_method) {
        w.partial_forces = 1;
        w.component_choice = 1;
        w.component_mask = 16384;
    } else {
        w.partial_forces = c.partial_forces;
    }
    st.remembered_partial_forces = w.partial_forces;
    Matl_Gamma_Refresh_From_NAD(&w.gamma);
    Decide_Requests(c, w, kind);

    int refused = 0;
    if (!stream) {
        if (host == HOST_AXIAL && !w.verify_requested) return;
    } else {
        refused = Print_Echo(c, w, stream, st.sketch_scale);
        if (host == HOST_AXIAL && !w.verify_requested) {
            Doc_End_Paragraph(stream);
            Doc_Start_New_Paragraph();
            return;
        }
        report_heading_level = std::max(1, report_heading_level - 1);
    }

    const Output_Options_Rec &o = w.out_opts;
    const int level = o.results == 5 ? 2 : (o.results == 3 || o.results == 4 ? 1 : o.results);
    const bool input_error = Check_Input(c, w, stream, level, refused, host);
    // The splice's model, cut sections and bolt resistances depend on its
    // checked geometry alone: found once for the cases and the detail case
    // after them.
    if (!input_error && Joint_Is_Cover_Plate_Splice(&w.geom)) Joint_Setup_Splice_Models(&w);
    std::unique_ptr<Splice_Case_Setup_Rec> splice_setup;
    if (!input_error && kind.splice) {
        splice_setup = std::make_unique<Splice_Case_Setup_Rec>();
        Splice_Setup_Cases(&w, splice_setup.get());
        st.splice_setup = splice_setup.get();
        // Plates in compression between bolts whose distance needs no
        // buckling check, and those whose free edge keeps its limit: each
        // said once, after the data check.
        if (Any_Compression(w.loads)) Splice_Print_Buckling_Note(stream, splice_setup.get());
        if (Any_Compression(w.loads)) Splice_Print_Edge_Note(stream, splice_setup.get());
    }
    if (!input_error) Verify_Cases(w, c, kind, stream, st);
    Copy_Back(w, c);
    if (!stream) return;
    Print_Closing_Chapters(w, stream);
    const int detail = Detail_Case(w, input_error);
    if (detail >= 0 && detail < w.loads.count) {
        w.out_opts.results = o.results == 5 ? 2 : 1;
        std::string unused;
        Case_Loop(w, stream, detail, unused, st);
        return;
    }
    Doc_End_Paragraph(stream);
    Doc_Start_New_Paragraph();
}
