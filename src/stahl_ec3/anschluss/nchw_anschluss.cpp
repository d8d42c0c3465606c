// Driver of the moment-joint module for the cover-plate splice.
#include "stahl_ec3/anschluss/nchw_anschluss.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "mtools/moliwrt.h"
#include "mtools/oliframe.h"
#include "nad/ec3print.h"
#include "nad/nadset.h"
#include "nad/normen.h"
#include "output/basepath.h"
#include "output/datafld.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/kiv.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/anschluss/anschluss_liste.h"
#include "stahl_ec3/anschluss/datencheck.h"
#include "stahl_ec3/anschluss/ergebnis_joint.h"
#include "stahl_ec3/anschluss/hinweise.h"
#include "stahl_ec3/anschluss/korrektur.h"
#include "stahl_ec3/anschluss/laschnchw.h"
#include "stahl_ec3/anschluss/laschtab.h"
#include "stahl_ec3/anschluss/rechenmodell.h"
#include "stahl_ec3/anschluss/schnittgroessen.h"
#include "stahl_ec3/anschluss/skizze.h"
#include "stahl_ec3/elements/boltprint.h"
#include "stahl_ec3/oliprops.h"

Joint_Rec joint_work_rec;

int joint_message_boxes = 1;

namespace {

int Show_Boxes() { return !refresh_mode && joint_message_boxes ? 1 : 0; }

constexpr int HOST_AXIAL = 167;

bool Is_Splice(const Joint_Rec &j) { return Joint_Is_Cover_Plate_Splice(&j.geom) != 0; }

// Clears the force triples the joint kind does not use (beam splice: all
// but the right beam's) in all three load arrays.
void Filter_Loads(Joint_Rec &w)
{
    if (w.geom.state != JOINT_BEAM_SPLICE) return;
    for (Joint_Load_Rec *a : {w.loads.face, w.loads.node, w.loads.normal})
        for (int i = 0; a && i < w.loads.count; i++) {
            a[i].n_b2 = a[i].m_b2 = a[i].v_b2 = 0.0;
            a[i].n_c1 = a[i].m_c1 = a[i].v_c1 = 0.0;
            a[i].n_c2 = a[i].m_c2 = a[i].v_c2 = 0.0;
        }
}

// A beam splice has no column parts, web plates, haunches, ribs, filler
// plates or intermediate stiffeners.
void Normalise_Splice(Joint_Rec &w)
{
    Joint_Geom_Rec &g = w.geom;
    g.head_plate_effective = 0;
    g.head_plate_t = 0.0;
    w.column_forces_from_equilibrium = 1;
    for (int s = 0; s < 2; s++) {
        if (!Joint_Side_Processed(&g, s)) continue;
        Joint_Side_Rec &side = g.side[s];
        side.web_plates = side.haunch_both_sides = side.rib_plate = side.filler_plate =
            side.inter_stiffeners = 0;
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

// The input echo of the report (host 167 writes its own title).
int Print_Echo(Joint_Rec &caller, Joint_Rec &w, FILE *stream)
{
    const Output_Options_Rec &o = w.out_opts;
    int refused = 0;
    OLI_setFlags(stream, 896);
    if (CurOb_Application_Number() != HOST_AXIAL) {
        Doc_Printf(stream, "%s", Is_Splice(w) ? "Biegesteifer Laschenstoß" : "Biegesteifer Trägerstoß");
        Doc_Printf(stream, "  ╬S%s, NA: %s\n", NAD_Get_Standard_Designation(13, 1, 1),
                   NAD_Get_Display_Name());
        Doc_Add_Space(0.3);
        Doc_Print_Remarks(stream, o.remarks);
    }
    if (o.input_echo || o.material_factors) Oli_Print_Module_Chapter(stream, "Eingabeprotokoll");
    if (o.graphics)
        (void)Joint_Sketch_Draw(&w, w.geom.sides, nullptr, o.scale, w.loads.type, stream, o.results,
                                caller.out_opts.graphics);
    if (o.input_echo) {
        if (w.same_material) {
            Doc_Printf(stream, "%s╬HStahlsorte\n", doc_message_prefix);
            Matl_Print_Bands(&w.material, stream, 6, o.extra_info, "");
        }
        if (w.same_bolt) {
            Doc_Printf(stream, "%s╬HSchrauben\n", doc_message_prefix);
            Bolt_Print(&w.bolt, -1, 2, stream, o.extra_info);
        }
        refused = Joint_Print_Input(&w.geom, stream, o.extra_info);
        Joint_Load_Print(&w, stream, o.results);
    }
    if (o.material_factors) {
        Doc_Printf(stream, "%s╬HMaterialsicherheitsbeiwerte\n", doc_message_prefix);
        Matl_Gamma_Print(&w.gamma, stream, 5);
    }
    (void)Joint_Print_Notes(&caller, stream, 0);
    return refused;
}

// The final result of the verification (chapter "Endergebnis").
void Print_Final(const Joint_Rec &w, FILE *stream, const std::string &failed_list)
{
    const Output_Options_Rec &o = w.out_opts;
    Oli_Print_Module_Chapter(stream, "Endergebnis");
    const char *L = o.results >= 1 ? "╬H" : "";
    Doc_Set_Tab_Step(2, 12.0);
    const double m = w.max_utilisation;
    if (m > 0.001) {
        Doc_Printf(stream, "%s%sMaximale Ausnutzung", doc_message_prefix, L);
        if (w.loads.count >= 2 && w.governing_case > 0) Doc_Printf(stream, " [Lk %d]", w.governing_case);
        Doc_Printf(stream, ":╬r ╬tmax U = ");
        Nachweis_Print_U(stream, m);
        Doc_Printf(stream, "\n");
    } else if (m < -0.1) {
        Doc_Print_Calc_Error(stream, "der maximalen Ausnutzung");
    }
    const bool ok = Nachweis_Case_Ok(m, w.calc_failed != 0);
    if (!ok) {
        Doc_Add_Space(0.3);
        const double T = o.tolerance;
        // The tolerance the user allows on the final result; NaN fails.
        if (!w.calc_failed && m > 1.0 && m < 1.0 + T / 100.0)
            Doc_Printf(stream, "%s╬B%s╬r  (%.0lf%% Toleranz)\n", doc_message_prefix,
                       Doc_Get_Text_Proof_Done(), T);
        else
            Doc_Printf(stream, "%s╬B%s\n", doc_message_prefix, Doc_Get_Text_Capacity_Not_Ensured());
    } else if (o.results >= 1) {
        Doc_Add_Space(0.3);
        Doc_Printf(stream, "%s╬B%s\n", doc_message_prefix, Doc_Get_Text_Proof_Done());
    }
    Doc_Print_EC3_Condition_Hint(stream);
    (void)Joint_Print_Notes(&w, stream, 1);
    if (w.calc_failed) {
        Doc_Add_Space(0.3);
        Doc_Print_Proof_Failed(stream, failed_list.c_str());
    }
    Doc_Add_Space(0.3);
}

void Print_Closing_Chapters(const Joint_Rec &w, FILE *stream)
{
    const Output_Options_Rec &o = w.out_opts;
    if (o.annex_params) {
        Oli_Print_Module_Chapter(stream, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
        NAD_Print_EC3_1_Params(stream);
    }
    if (o.rules) {
        Oli_Print_Module_Chapter(stream, "Vorschriften");
        for (int group : {11, 12, 13}) Print_Literature_Group(stream, group);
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

// The load-case loop; `only` >= 0 runs that case alone. Returns the first
// case that failed for the summary (-1 none) and fills the list of failed
// cases.
int Case_Loop(Joint_Rec &w, FILE *loop_stream, int only, std::string &failed_list)
{
    int first_failed = -1;
    const int first = only >= 0 ? only : 0, last = only >= 0 ? only + 1 : w.loads.count;
    for (int i = first; i < last; i++) {
        Joint_Result_Rec &r = w.results[i];
        if (i > first && w.loads.count >= 2 && !Joint_Load_Has_Value(&w.loads, i)) continue;
        if (loop_stream) Print_Case_Heading(w, loop_stream, i, only >= 0 && w.out_opts.detail_case > 0);
        bool failed = false;
        if (!Is_Splice(w)) {
            // Only the cover-plate splice is built in.
            Doc_Print_Calc_Error(loop_stream, "Anschlussart nicht verfügbar");
            r.u_case = -1.0;
            failed = true;
        } else if (w.loaded_case_count > 0) {
            const int level = std::min(w.out_opts.results, 2);
            if (Joint_Calc_Design_Forces(&w, &r, i, 0, loop_stream, level,
                                         level >= 1 ? w.out_opts.explanatory : 0, w.out_opts.intermediate,
                                         w.geom.variant) != 0) {
                Doc_Print_Calc_Error(loop_stream, "der Bemessungsgrößen");
                Doc_Add_Space(0.3);
                failed = true;
            } else if (w.verify_requested) {
                const int ci = w.out_opts.results == 3 ? -1 : i;
                Splice_Verify(&w, ci, &r, loop_stream, Show_Boxes());
                if (loop_stream) Doc_Add_Space(0.3);
            }
        } else if (w.verify_requested) {
            if (loop_stream) {
                Doc_Printf(loop_stream, "%skeine Belastung vorhanden  ê  Nachweise werden nicht geführt %s\n",
                           doc_message_prefix, Doc_Get_Mark_Violet());
                Doc_Add_Space(0.3);
            } else {
                Splice_Verify(&w, i, &r, nullptr, 0);
            }
        }
        r.case_flags |= r.sides[0].flags | r.sides[1].flags;
        if (failed && !(r.case_flags & JOINT_FLAG_METHOD_NOT_APPLICABLE)) {
            if (failed_list.size() < 50) {
                if (!failed_list.empty()) failed_list += ',';
                failed_list.append(" Lk ").append(std::to_string(i + 1));
            } else if (failed_list.size() < 55 && failed_list.find("...") == std::string::npos)
                failed_list += " ...";
            if (first_failed < 0) first_failed = i;
        }
        if (loop_stream) Close_Case(loop_stream);
    }
    return first_failed;
}

void Copy_Back(const Joint_Rec &w, Joint_Rec &caller)
{
    caller.governing_case = w.governing_case;
    caller.calc_failed = w.calc_failed;
    caller.max_utilisation = w.max_utilisation;
    for (int s = 0; s < 2; s++) {
        caller.min_s_j[s] = w.min_s_j[s];
        caller.s_j_ini_at_min[s] = w.s_j_ini_at_min[s];
        caller.phi_j_at_min[s] = w.phi_j_at_min[s];
    }
    const int n = std::min(w.loads.count, caller.loads.count);
    for (int i = 0; i < n; i++) {
        const Joint_Result_Rec &src = w.results[i];
        Joint_Result_Rec &dst = caller.results[i];
        for (int s = 0; s < 2; s++) {
            const Joint_Result_Side_Rec &a = src.sides[s];
            Joint_Result_Side_Rec &b = dst.sides[s];
            b.u_sect_beam = a.u_sect_beam;
            b.u_sect_beam_ct = a.u_sect_beam_ct;
            b.u_sect_column = a.u_sect_column;
            b.u_sect_column_ct = a.u_sect_column_ct;
            b.u_sect_haunch = a.u_sect_haunch;
            b.u_sect_haunch_ct = a.u_sect_haunch_ct;
            b.u_sect_beam_aux = a.u_sect_beam_aux;
            b.u_sect_column_aux = a.u_sect_column_aux;
            b.u_sect_haunch_aux = a.u_sect_haunch_aux;
            b.u_comp15_a = a.u_comp15_a;
            b.u_comp15_b = a.u_comp15_b;
            b.m_j_rd = a.m_j_rd;
            b.n_j_t_rd = a.n_j_t_rd;
            b.u_bending = a.u_bending;
            b.v_j_rd = a.v_ep_rd > 0.001 ? std::min(a.v_j_rd, a.v_ep_rd) : a.v_j_rd;
            b.u_shear_bolts = a.u_shear_bolts;
            b.u_shear_flange = a.u_shear_flange;
            b.n_j_c_rd = a.n_j_c_rd;
            b.v_pl_rd_half = a.v_pl_rd_half;
            b.u_shear_column_web = a.u_shear_column_web;
            b.u_shear_beam_web = a.u_shear_beam_web;
            b.u_shear_end_plate = a.u_shear_end_plate;
            b.u_welds = a.u_welds;
            b.u_stiffeners = a.u_stiffeners;
            b.u_partial_forces = a.u_partial_forces;
            b.u_buckling = a.u_buckling;
            b.u_shear_panel = a.u_shear_panel;
            b.u_side = a.u_side;
            b.u_side_model = a.u_side_model;
            b.s_j = a.s_j;
            b.s_j_ini = a.s_j_ini;
            b.phi_j = a.phi_j;
            b.flags = a.flags;
            b.top_flange = a.top_flange;
            b.web = a.web;
            b.bottom_flange = a.bottom_flange;
            b.u_splice_sigma = a.u_splice_sigma;
            b.u_splice_ct = a.u_splice_ct;
            b.u_splice_l = a.u_splice_l;
            b.u_inter_plate = a.u_inter_plate;
        }
        dst.u_case = src.u_case;
    }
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
        const Joint_Result_Rec &r = w.results[i];
        for (int s = 0; s < 2; s++) {
            const Joint_Result_Side_Rec &b = r.sides[s];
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
            const Joint_Result_Side_Rec &b = w.results[i].sides[s];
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

void Joint_Calc_And_Report(Joint_Rec *joint, FILE *stream)
{
    if (!joint) return;
    Joint_Rec &c = *joint;
    const int host = CurOb_Application_Number();
    doc_ec3_hint_pending = 0;
    const bool splice = Is_Splice(c);
    if (c.geom.state == JOINT_BEAM_SPLICE && !splice) c.same_bolt = 1;
    Joint_Prepare_Calc(&c);
    c.check_buckling = 0;
    (void)Joint_Check_Data(&c.geom, 0, nullptr, 0, 0);
    Joint_Alloc_Results(&c);
    Joint_Reset_Summary(&c);

    Joint_Rec &w = joint_work_rec;
    Joint_Make_Work_Copy(&c, &w);
    Filter_Loads(w);
    if (w.geom.state == JOINT_BEAM_SPLICE) Normalise_Splice(w);
    Matl_Gamma_Refresh_From_NAD(&w.gamma);

    bool cover = false;
    for (int s = 0; s < 2; s++)
        if (Joint_Side_Processed(&w.geom, s) && w.geom.side[s].conn_type == JOINT_CONN_COVER_PLATES)
            cover = true;
    w.verify_requested =
        w.report_pass &&
                (w.verify_sections_at_cut || w.check_stiffeners || w.check_buckling || w.check_shear_field ||
                 cover || (w.component_choice != 2 && (w.component_method || w.partial_forces)))
            ? 1
            : 0;
    if (w.component_choice >= 2 || w.geom.state == JOINT_BEAM_SPLICE) w.calc_stiffness = 0;
    w.loaded_case_count = 0;
    for (int i = 0; i < w.loads.count; i++) w.loaded_case_count += Joint_Load_Has_Value(&w.loads, i);

    int refused = 0;
    if (!stream) {
        if (host == HOST_AXIAL && !w.verify_requested) return;
    } else {
        refused = Print_Echo(c, w, stream);
        if (host == HOST_AXIAL && !w.verify_requested) {
            Doc_End_Paragraph(stream);
            Doc_Start_New_Paragraph();
            return;
        }
        report_heading_level = std::max(1, report_heading_level - 1);
    }

    const Output_Options_Rec &o = w.out_opts;
    std::string failed_list;
    int first_failed = -1;
    const int level = o.results == 5 ? 2 : (o.results == 3 || o.results == 4 ? 1 : o.results);
    const bool input_error = Joint_Check_Data(&w.geom, 0, stream, level, Show_Boxes()) != 0 || refused;
    if (input_error) {
        if (stream) {
            Doc_Add_Space(0.3);
            Doc_Printf(stream, "%s╬H%sFehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!%s\n",
                       doc_message_prefix, Doc_Get_Color_Red(), Doc_Get_Color_Reset());
            Doc_Add_Space(0.3);
        }
        w.calc_failed = 1;
    } else {
        const bool tabular = o.results >= 3 && o.results <= 5;
        Joint_Setup_Calc_Model(&w);
        first_failed = Case_Loop(w, tabular ? nullptr : stream, -1, failed_list);
        if (first_failed >= 0) w.calc_failed = 1;
        if (o.results == 3 && stream) {
            Oli_Print_Module_Chapter(stream, "Ergebnistabelle");
            Splice_Print_Utilisation_Table(&w, stream);
        }
        if (w.verify_requested) {
            if (w.loaded_case_count == 0) {
                w.governing_case = 1;
            } else {
                Joint_Find_Governing(&w);
                if (stream) Print_Final(w, stream, failed_list);
                if (w.calc_failed && first_failed >= 0) w.governing_case = first_failed + 1;
            }
        }
    }
    Copy_Back(w, c);
    if (!stream) return;
    Print_Closing_Chapters(w, stream);
    int detail = -1;
    if (!input_error) {
        if ((o.results == 3 && o.detail_case > 0) || o.results == 4) {
            if (w.governing_case >= 1) detail = w.governing_case - 1;
        } else if ((o.results == 3 || o.results == 5) && o.detail_case < 0) {
            detail = -o.detail_case - 1;
        }
    }
    if (detail >= 0 && detail < w.loads.count) {
        w.out_opts.results = o.results == 5 ? 2 : 1;
        std::string unused;
        Case_Loop(w, stream, detail, unused);
        return;
    }
    Doc_End_Paragraph(stream);
    Doc_Start_New_Paragraph();
}
