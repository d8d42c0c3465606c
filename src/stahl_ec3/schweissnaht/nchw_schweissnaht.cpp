// Calculation and report of the welded connection module.
#include "stahl_ec3/schweissnaht/nchw_schweissnaht.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "material/ctools.h"
#include "mtools/dizavoru.h"
#include "mtools/mavo.h"
#include "mtools/moliplot.h"
#include "mtools/moliplot_text.h"
#include "mtools/moliwrt.h"
#include "mtools/oliframe.h"
#include "nad/ec3print.h"
#include "nad/nadset.h"
#include "nad/normen.h"
#include "output/datafld.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/kiv.h"
#include "platform/quorgrft.h"
#include "platform/quorwin.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectelast.h"
#include "stahl_ec3/sections/xsectprint.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "stahl_ec3/sections/xsectweld.h"
#include "ui/plotpens.h"

// Shared working record: Wconn_Calc_Report refills it on each call and computes on it, so it holds
// the last calculation afterwards and two calculations must not overlap.
Wconn_Rec wconn_work_rec;

// Combined with refresh_mode in Wconn_Calc_Report: the input check is asked for message boxes only
// when this is nonzero and no refresh is running.
int wconn_message_boxes = 1;

namespace {

// Common threshold for "nothing there". It is compared with forces in kN, with moments in kNm and
// with utilisations; below its negative a utilisation marks a failed check, as -1 does.
constexpr double NONE = 0.001;

// Doc_Add_Space takes no stream, so a silent calculation has to be kept from calling it here.
void Space(FILE *stream)
{
    if (stream) Doc_Add_Space(0.3);
}

// Leaves report_heading_level at 1. Code that prints sub-headings after it has to raise the level
// itself. The stream must not be null.
void Chapter(FILE *stream, const char *title)
{
    Doc_End_Paragraph(stream);
    OLI_reserveSpaceCM(stream, 3.0);
    report_heading_level = 1;
    Oli_Printf_Heading_Bookmark(stream, 1, 0, "%s", title);
    Doc_Add_Space(0.3);
}

// Takes its heading level from report_heading_level, which is why Compute_Case and the detailed
// case raise that level before the checks run. With minimal output the space below the heading is
// left out.
void Sub_Heading(FILE *stream, const char *title, int level)
{
    const double tabs[1] = {8.0};
    Doc_Set_Tabs(2, nullptr, tabs, 1);
    Doc_End_Paragraph(stream);
    OLI_reserveSpaceCM(stream, 3.0);
    Oli_Printf_Heading(stream, report_heading_level, "%s", title);
    if (level >= 1) Doc_Add_Space(0.3);
}

// Works on a copy, so the load table keeps its name. A name of blanks comes back empty, which lets
// callers test for "no name" with empty().
std::string Trimmed(const char *name)
{
    char buffer[WCONN_LOAD_NAME_SIZE];
    std::snprintf(buffer, sizeof buffer, "%s", name);
    Util_Trim_Blanks(buffer);
    return buffer;
}

// The stress check of the member section for one case (forces in N and N·mm,
// tension positive, as the check takes them); the stress and c/t utilisations go into the
// result entry. Returns the check's flag word.
[[nodiscard]] int Section_Check(Wconn_Rec *work, Wconn_Result_Rec *entry, FILE *stream, int level)
{
    const Xsect_Rec &section = work->weld.section;
    // DIN 18800 (standard 1) works with one partial factor for the material, EN 1993 with gamma_M0
    // for the section.
    const double gamma = work->standard == 1 ? work->gamma_m : work->gamma.gamma_M0;
    // A solid bar has no plate elements that could buckle locally: its
    // compression resistance is A f_y / gamma_M0 like its tension resistance,
    // so it gets no c/t classification (the classification would take a flat
    // bar for an element supported on both edges).
    const bool solid = section.type == XSECT_FLAT || section.type == XSECT_ROUND;
    // Set beforehand because a solid bar passes no c/t pointer to the check, and the entry would
    // otherwise keep whatever an earlier run left in it.
    entry->U_ct = 0.0;
    // The forces come from the result entry, so Compute_Case has to fill it first. The case's M_x
    // goes in as the torsional moment T_t.
    return (int)Xsect_Check_Elastic(&section, gamma, 0, 0, 1, work->section_method,
                                    {.N = entry->N,
                                     .M_y = entry->M_y,
                                     .M_z = entry->M_z,
                                     .V_y = entry->V_y,
                                     .V_z = entry->V_z,
                                     .T_t = entry->M_x},
                                    nullptr, &entry->U_sigma, solid ? nullptr : &entry->U_ct, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, stream, level);
}

// The welds of one case: the case fails when the check fails.
bool Welds_Ok(Wconn_Rec *work, Wconn_Weld_Setup_Rec *group, Wconn_Result_Rec *entry, FILE *stream, int level,
              int sketches, int intermediate)
{
    // The utilisation for a failed case is already set to -1 by Wconn_Check_Welds; this function
    // adds the message and turns the result into a yes or no.
    if (Wconn_Check_Welds(work, group, entry, stream, level, sketches, intermediate) == 0) return true;
    Doc_Print_Calc_Error(stream, "des Schweißnahtnachweises");
    Space(stream);
    return false;
}

// One load case (step 6 of the calculation) with the weld group of the
// calculation; a case that failed raises the record's error flag.
// with_heading: the case heading of the all-cases run.
void Compute_Case(Wconn_Rec *work, Wconn_Weld_Setup_Rec *group, int i, FILE *stream, bool with_heading)
{
    const Output_Options_Rec &o = work->options;
    // The output level is read from the record on each call. Print_Chapters_After relies on this
    // when it sets the level to standard before it computes the detailed case once more.
    const int level = o.results;
    if (stream && with_heading) {
        report_heading_level = 1;
        Doc_End_Paragraph(stream);
        OLI_setBookmark(stream, 19, nullptr);
        const std::string name = Trimmed(work->loads.cases[i].name);
        if (!name.empty())
            Oli_Printf_Heading_Bookmark(stream, 1, 16, "Lk %d: %s", Wconn_Load_Case_Number(work, i),
                                        Doc_Format_Grey_Message(name.c_str()));
        else
            Oli_Printf_Heading_Bookmark(stream, 1, 16, "Lk %d", Wconn_Load_Case_Number(work, i));
        // Puts the headings of the section and weld checks one level below the case heading; the
        // decrement at the end of the function takes it back.
        report_heading_level++;
        Doc_Add_Space(0.3);
    }
    const Wconn_Load_Rec &c = work->loads.cases[i];
    Wconn_Result_Rec *entry = &work->results[i];
    // The checks and the result table read the forces from the entry and not from the load table,
    // so they are copied before any check runs.
    entry->N = c.N;
    entry->M_y = c.M_y;
    entry->M_z = c.M_z;
    entry->V_y = c.V_y;
    entry->V_z = c.V_z;
    entry->M_x = c.M_x;
    // Minimal output suppresses sketches and intermediate results whatever their switches say.
    const int sketches = level >= 1 ? o.explanatory : 0;
    const int intermediate = level >= 1 ? o.intermediate : 0;

    bool ok = true;
    if (work->standard == 1) {
        // The per-case checks of DIN 18800 belong to the host program; this
        // program has none, so such a case is not verified.
        entry->U_w = -1.0;
        Doc_Print_Calc_Error(stream, "des Schweißnahtnachweises");
        ok = false;
    } else if (!work->section_check) {
        ok = Welds_Ok(work, group, entry, stream, level, sketches, intermediate);
    } else {
        if (stream) Sub_Heading(stream, "Querschnittsnachweis", level);
        // With the threshold of 0.001, forces up to 1 N and moments up to 1000 N·mm count as none.
        // The comparison is negated so that a value that is not a number counts as a force and
        // reaches the check.
        bool none = true;
        for (double f : {Unit_N_To_kN(c.N), Unit_Nmm_To_kNm(c.M_y), Unit_Nmm_To_kNm(c.M_z),
                         Unit_N_To_kN(c.V_y), Unit_N_To_kN(c.V_z), Unit_Nmm_To_kNm(c.M_x)})
            if (!(std::fabs(f) <= NONE)) none = false;
        if (none) {
            // Without any force the section check has nothing to show, so only its heading and a
            // space appear, and the weld check alone decides the case.
            if (level >= 1) Space(stream);
            ok = Welds_Ok(work, group, entry, stream, level, sketches, intermediate);
        } else {
            const int bits = Section_Check(work, entry, stream, level);
            // Starts pessimistic: only the branch that ends with two usable utilisations clears
            // it, so the other ways through the flags end in the error message below.
            bool error_way = true;
            if (bits & 0x100) {
                // Even with flag 0x100 set, the result is discarded when 0x8000 is set, or when
                // section method 1 was asked for and 0x4000 is missing.
                if ((bits & 0x8000) || (work->section_method == 1 && !(bits & 0x4000))) {
                    entry->U_sigma = -1.0;
                } else {
                    // Rounded before it is stored, so that the comparison, the maxima and the
                    // printout all work on the same value.
                    entry->U_sigma = Nachweis_Round_U(entry->U_sigma);
                    entry->U_ct = Nachweis_Round_U(entry->U_ct);
                    // Negated so that a utilisation that is not a number also takes the error way;
                    // a plain test for "less than" would let it pass.
                    error_way = !(entry->U_sigma >= -NONE && entry->U_ct >= -NONE);
                    if (!error_way) ok = Welds_Ok(work, group, entry, stream, level, sketches, intermediate);
                }
            } else {
                Nachweis_Red_Line(stream, NACHWEIS_RED_CALC, "%s",
                                  (bits & 0x80000)
                                      ? "Für diese Stahlgüte kann der Nachweis nicht geführt werden"
                                      : "Der Nachweis kann nicht geführt werden");
            }
            // Without flag 0x100 the check gave no usable stress utilisation. The -1 makes the
            // case count as failed when the maxima are formed.
            if (!(bits & 0x100)) entry->U_sigma = -1.0;
            if (error_way) {
                Doc_Print_Calc_Error(stream, "der Querschnittstragfähigkeit");
                Space(stream);
                // The welds are still checked, so that the report and U_w are complete. The answer
                // is not needed, because the case has failed already.
                Welds_Ok(work, group, entry, stream, level, sketches, intermediate);
                ok = false;
            }
        }
    }
    if (stream && with_heading) {
        Doc_End_Paragraph(stream);
        OLI_setBookmark(stream, 17, nullptr);
        report_heading_level--;
        OLI_setBookmark(stream, 20, nullptr);
    }
    // The flag is only ever raised here, so one failed case marks the whole run, however many
    // later cases pass.
    if (!ok) work->error_flag = 1;
}

// Maxima over the cases: a failed case (below -0.001) governs and stops the scan.
void Find_Maxima(Wconn_Rec *work)
{
    // Starting from 0 means that a run in which no utilisation is above 0 has no governing case
    // (-1). On equal values the earlier case stays governing, since only a larger value replaces
    // it.
    double m = 0.0;
    int governing = -1;
    for (int i = 0; i < work->loads.count && !(m < -NONE); i++) {
        // Trace: with U_sigma 0.62 and U_w 0.81 in case 1, and 0.40 and -1 in case 2, the maximum
        // goes 0.62, 0.81, then -1. The scan stops there with case 2 governing.
        for (double u : {work->results[i].U_sigma, work->results[i].U_w}) {
            if (Nachweis_U_Failed(u) || u > m) {
                // An infinite value or one that is not a number becomes -1, so that later
                // comparisons and the printout meet a plain failure mark.
                m = std::isfinite(u) ? u : -1.0;
                // Stored as a 1-based position in the reduced table, not as the number from the
                // input table; Wconn_Load_Case_Number translates it for printing.
                governing = i + 1;
            }
            if (m < -NONE) break;
        }
    }
    work->max_utilisation = m;
    work->governing_case = governing;
    // The c/t maximum is kept apart: it does not take part in the choice of the governing case.
    double ct = 0.0;
    for (int i = 0; i < work->loads.count; i++) {
        const double u = work->results[i].U_ct;
        if (Nachweis_U_Failed(u) || u > ct) ct = std::isfinite(u) ? u : -1.0;
        if (ct < -NONE) break;
    }
    work->max_utilisation_ct = ct;
}

void Print_Final_Result(Wconn_Rec *work, const Wconn_Weld_Setup_Rec &group, FILE *stream)
{
    const Output_Options_Rec &o = work->options;
    const int level = o.results;
    const double m = work->max_utilisation;
    const bool failed = work->error_flag != 0;
    Chapter(stream, "Endergebnis");
    // A maximum that would read "ok" in a run with a case that could not be
    // verified is not shown: the reason is, once.
    const bool max_shown = m > NONE && (!failed || Nachweis_U_Over(m));
    if (max_shown) {
        const double tabs[2] = {23.0, 34.0};
        Doc_Set_Tabs(2, nullptr, tabs, 2);
        Doc_Printf(stream, "%s%sMaximale Ausnutzung", doc_message_prefix, level >= 1 ? "╬H" : "");
        // With a single case the bracket is left out, since there is nothing to tell apart.
        if (work->loads.count > 1 && work->governing_case >= 1)
            Doc_Printf(stream, " [Lk %d]", Wconn_Load_Case_Number(work, work->governing_case - 1));
        Doc_Printf(stream, ":╬r ");
        Doc_Printf(stream, "╬tTragfähigkeit  ╬tmax U = ");
        Nachweis_Print_U(stream, m);
        Doc_Printf(stream, "\n");
        // The c/t line appears only for a positive value, so a solid bar, whose c/t utilisation
        // stays 0, does not get one.
        const double ct = work->max_utilisation_ct;
        if (ct > NONE) {
            Doc_Printf(stream, "╬tc/t-Verhältnis ╬tmax U = ");
            Nachweis_Print_U(stream, ct);
            Doc_Printf(stream, "\n");
        }
    }
    // When the maximum is not shown and nothing failed, which is the case for a maximum of
    // practically 0, neither line is printed and the verdict follows directly.
    if (!max_shown && (m < -0.1 || failed)) {
        // A throat rule that refuses the welds refuses every case: the first
        // page names it, as the case's section and the window do.
        Nachweis_Print_Outcomes(stream, Xsect_Weld_Group_Refusals(group.layout.get()), 0);
        Doc_Print_Calc_Error(stream, "der maximalen Ausnutzung");
    }
    // The verdict gets the maximum and the error flag separately, so a run that failed is marked
    // as such even where the maximum itself looks usable.
    Nachweis_Print_Final_Verdict(stream, level, m, failed, o.tolerance);
    Doc_Print_EC3_Condition_Hint(stream);
}

// The working copy of step 2: the input of the caller's record, fresh results.
void Build_Work(const Wconn_Rec *rec, Wconn_Rec *work)
{
    Wconn_Copy(rec, work);
    // Compute_Case writes to results[i] without a check of its own, so the array has to match the
    // load count before the first case runs.
    Wconn_Alloc_Results(work, work->loads.count);
    work->loaded_case_count = 0;
    // Counted anew because a table without any force still holds one empty case: its count is 1,
    // but the number of loaded cases is 0.
    for (int i = 0; i < work->loads.count; i++)
        work->loaded_case_count += Wconn_Load_Case_Has_Forces(work, i);
}

void Print_Chapters_After(Wconn_Rec *work, Wconn_Weld_Setup_Rec *group, const std::vector<int> &empty,
                          FILE *stream)
{
    const Output_Options_Rec &o = work->options;
    if (o.annex_params) {
        Chapter(stream, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
        NAD_Print_EC3_1_Params(stream);
    }
    if (o.rules) {
        Chapter(stream, "Vorschriften");
        const int din[] = {25}, en[] = {11, 12, 13};
        // The list and its length depend on the same test and have to be changed together.
        const int *entries = work->standard == 1 ? din : en;
        const int count = work->standard == 1 ? 1 : 3;
        for (int k = 0; k < count; k++) {
            const char *lines[NAD_LITERATURE_LINES] = {};
            int n = NAD_Get_Literature_Entry(entries[k], lines);
            // Bounded by the number of lines reported and by the size of the array; a missing line
            // is printed as an empty one.
            for (int j = 0; j < n && j < NAD_LITERATURE_LINES; j++)
                Doc_Printf(stream, "%s%s\n", doc_message_prefix, lines[j] ? lines[j] : "");
            Doc_Add_Space(0.3);
        }
        Doc_Add_Space(0.3);
    }
    // The case in detail: the governing one, or the one the selector names by
    // its number in the input table; a combination without forces says that
    // it was not computed.
    const int governing =
        work->governing_case >= 1 ? Wconn_Load_Case_Number(work, work->governing_case - 1) : -1;
    // The selector works with the numbers of the input table, so the governing position is
    // translated first and the answer is translated back to an index afterwards. If cases 2 and 4
    // remain and the second governs, position 2 becomes number 4, and the lookup returns index 1.
    const int number = Output_Detailed_Case_Number(&o, governing);
    const int detailed = Wconn_Load_Case_Of_Number(work, number);
    if (detailed >= 0) {
        Doc_End_Paragraph(stream);
        OLI_reserveSpaceCM(stream, 3.0);
        report_heading_level = 1;
        Oli_Printf_Heading_Bookmark(stream, 1, 16, "Lk %d%s", number,
                                    o.detail_case > 0 ? " (maßgebend)" : "");
        // Level 2 for the check headings, because the case is computed below without its own
        // heading and so does not raise the level itself.
        report_heading_level = 2;
        Doc_Add_Space(0.3);
        // In the tabular and governing modes the cases were computed without a stream. The level
        // is lowered to standard so that this repeat prints its checks in full. It changes the
        // working copy; the caller's options stay as they are.
        work->options.results = OUTPUT_RESULTS_STANDARD;
        // Computes the case a second time into the same entry of the working record. The results
        // were handed back to the caller before this, so the repeat does not touch them.
        Compute_Case(work, group, detailed, stream, false);
        Doc_End_Paragraph(stream);
        Doc_Start_New_Paragraph();
        return;
    }
    Doc_End_Paragraph(stream);
    // The selected number may belong to a case that was removed because it had no forces. The list
    // of those numbers is the only place that still knows it.
    if (std::find(empty.begin(), empty.end(), number) != empty.end()) {
        Doc_Print_Cases_Without_Forces(stream, &number, 1);
        Doc_End_Paragraph(stream);
    }
    Doc_Start_New_Paragraph();
}

} // namespace

void Wconn_Calc_Report(Wconn_Rec *rec, FILE *stream)
{
    if (!rec) return;
    // 1. Preparation on the caller's record.
    if (rec->gamma.from_annex) Matl_Gamma_Refresh_From_NAD(&rec->gamma);
    Wconn_Complete_Input(&rec->weld); // the working copy's check reports
    // The combinations without forces are not computed; the result table names them.
    std::vector<int> empty;
    // Collected before the removal, after which these cases are gone. A number kept from an
    // earlier run takes precedence over the position, as in Wconn_Load_Case_Number.
    for (int i = 0; rec->loads.cases && i < rec->loads.count; i++)
        if (!Wconn_Load_Case_Has_Forces(rec, i))
            empty.push_back(rec->loads.cases[i].number > 0 ? rec->loads.cases[i].number : i + 1);
    // A result of 0 means that no case had forces. The list is then dropped, because the report
    // says so as a whole and does not name each case.
    if (Wconn_Load_Remove_Empty(rec) == 0) empty.clear();
    // Follows the removal, so that the result array matches the reduced table into which the
    // results are handed back.
    Wconn_Alloc_Results(rec, rec->loads.count);
    // Reset before any of the early returns below, so the caller finds "no governing case, no
    // error" and not the values of an earlier run.
    rec->governing_case = -1;
    rec->error_flag = 0;
    rec->loaded_case_count = 0;
    rec->max_utilisation = rec->max_utilisation_ct = 0.0;

    // 2. The working copy.
    Wconn_Rec *work = &wconn_work_rec;
    // Made after completion and removal, so that both records list the same cases in the same
    // order; the hand-back in step 10 copies by index.
    Build_Work(rec, work);
    const Output_Options_Rec &o = work->options;
    const bool own_host = CurOb_Application_Number() == KIV_APPLICATION_NUMBER;

    // 3. Heading, sketch and input protocol.
    if (stream) {
        OLI_setFlags(stream, 0x380);
        // Another host program does not print a title for this module, so the name, the standard
        // and the remarks are put out here.
        if (!own_host) {
            Doc_Printf(stream, "Schweißnahtanschluss");
            if (work->standard == 1)
                Doc_Printf(stream, "  ╬S%s", NAD_Get_Standard_Designation(25, 1, 1));
            else
                Doc_Printf(stream, "  ╬S%s, NA: %s", NAD_Get_Standard_Designation(13, 1, 1),
                           NAD_Get_Display_Name());
            Doc_Printf(stream, "\n");
            Doc_Add_Space(0.3);
            Doc_Print_Remarks(stream, o.remarks);
        }
        if (o.input_echo) {
            Doc_End_Paragraph(stream);
            OLI_reserveSpaceCM(stream, 3.0);
            report_heading_level = 1;
            Oli_Printf_Heading_Bookmark(stream, 1, 0, "Eingabeprotokoll");
            // The sections of the protocol stand one level below its heading;
            // Wconn_Print_Input_Protocol lowers the level again when it is done.
            report_heading_level = 2;
            Doc_Add_Space(0.3);
        }
        if (o.graphics) Wconn_Draw_Report_Sketch(work, rec->options.graphics, stream);
        if (o.input_echo) Wconn_Print_Input_Protocol(work, stream);
    }

    // 4. The input pass of the axial-force program ends here; its result pass
    // goes on also where no combination has a force, so that the report says so.
    if (own_host && rec->pass == 0) return;

    // 5. Input check with the report.
    const int level = o.results;
    // The tabular (3) and governing (4) modes say how the cases are shown, not how much the input
    // check prints; for the check they count as standard.
    const int check_level = level == 3 || level == 4 ? 1 : level;
    // Stays false when the input is refused, so that no maxima are formed and no table is printed
    // from cases that never ran.
    bool computed = false;
    // The working copy was made of the record completed in step 1.
    const int refused =
        Wconn_Check_Input(&work->weld, stream, check_level, !refresh_mode && wconn_message_boxes);
    // What no load case changes: the weld group of the completed input.
    Wconn_Weld_Setup_Rec group;
    // Done once for all cases, since only the forces differ between them. It runs for refused
    // input as well, because the final result reads the weld rules' refusals from the group's
    // layout.
    Wconn_Setup_Weld_Group(work, &group);
    if (refused != 0) {
        if (stream) Doc_Add_Space(0.3);
        Nachweis_Red_Line(stream, NACHWEIS_RED_INPUT, "╬HFehler in den Eingabedaten");
        if (stream) Doc_Add_Space(0.3);
        // There is no return here: the final result below still runs and reports the failure
        // through this flag.
        work->error_flag = 1;
    } else if ((work->standard == 1 && work->weld.section.type == XSECT_Z) || work->loaded_case_count == 0) {
        if (work->loaded_case_count == 0)
            Doc_Print_No_Load(stream);
        else if (stream)
            Doc_Printf(stream, "%sProfil nicht implementiert  ê  Nachweise werden nicht geführt %s\n",
                       doc_message_prefix, Doc_Get_Mark_Violet());
        if (stream) {
            Doc_End_Paragraph(stream);
            Doc_Start_New_Paragraph();
        }
        // Leaves before the hand-back, so the caller's record keeps the neutral values set in step
        // 1.
        return;
    } else {
        // In the tabular and governing modes the cases are computed silently; one of them may be
        // printed in detail at the end by Print_Chapters_After.
        FILE *case_stream = level == 3 || level == 4 ? nullptr : stream;
        for (int i = 0; i < work->loads.count; i++) Compute_Case(work, &group, i, case_stream, true);
        computed = true;
    }

    // 7. Maxima; 8. result table; 9. final result.
    if (computed) Find_Maxima(work);
    if (stream && computed && level == OUTPUT_RESULTS_TABULAR) {
        Chapter(stream, "Ergebnistabelle");
        Wconn_Print_Result_Table(work, stream, &empty);
    }
    if (stream && work->loaded_case_count > 0) Print_Final_Result(work, group, stream);

    // 10. Hand-back.
    if (stream && o.input_echo) report_heading_level--;
    // From here on the results leave the working copy. This has to come before the closing
    // chapters, which change its output level and may compute one case again.
    rec->max_utilisation = work->max_utilisation;
    rec->governing_case = work->governing_case;
    rec->error_flag = work->error_flag;
    rec->max_utilisation_ct = work->max_utilisation_ct;
    rec->loaded_case_count = work->loaded_case_count;
    // Bounded by both counts, although the two tables have the same length after step 2. The
    // forces and the c/t value of each case are not copied; of c/t the caller gets the maximum.
    for (int i = 0; i < rec->loads.count && i < work->loads.count; i++) {
        rec->results[i].U_sigma = work->results[i].U_sigma;
        rec->results[i].U_w = work->results[i].U_w;
        rec->results[i].flag = work->results[i].flag;
    }
    if (!stream) return;
    Print_Chapters_After(work, &group, empty, stream);
}

// ---------------------------------------------------------------------------
// Weld check of one case

void Wconn_Setup_Weld_Group(Wconn_Rec *work, Wconn_Weld_Setup_Rec *setup)
{
    if (!work || !setup) return;
    Xsect_Weld_Group_Rec *group_rec = &setup->group;
    Wconn_Weld_Rec &w = work->weld;
    const int type = w.section.type;
    // This branch also changes the working record and not just the group, so the sketch and
    // protocol code would see the new slots if it ran afterwards.
    if (w.all_round) {
        // The weld runs along every edge of the section: the slots anew from
        // the edge list, with their full lengths; the throats stay.
        double lengths[WCONN_SLOTS];
        int numbers[WCONN_SLOTS];
        // A negative answer from the edge list is taken as no welds.
        w.weld_count = std::max(Xsect_Weld_Group_Edge_Lengths(&w.section, lengths, numbers), 0);
        std::memcpy(w.weld_l, lengths, sizeof lengths);
        std::memcpy(w.weld_number, numbers, sizeof numbers);
    }

    Xsect_Weld_Group_Rec &group = *group_rec;
    Xsect_Weld_Group_Init(&group);
    group.weld_type = w.seam_type;
    // Full penetration has a meaning for butt welds only; for a fillet weld a switch left on in
    // the input is ignored.
    group.full_pen = w.seam_type == WCONN_SEAM_BUTT ? w.full_penetration : 0;
    group.directional = work->weld_method;
    group.gamma_M2 = work->gamma.gamma_M2;
    group.no_symmetry = 1;
    group.line_mode = 1; // the welds are checked
    group.no_length_check = w.skip_length_check;
    group.no_throat_check = w.skip_throat_check;
    Xsect_Copy(&w.section, &group.xsect);
    Plate_Copy(&w.plate, &group.plate);
    group.shear_split = w.shear_split;
    group.contact_share = w.contact_share;
    // The sense is inverted: a fillet weld made over its full length loses nothing at its ends.
    group.ends_reduced = w.fillet_full ? 0 : 1;
    group.all_round = w.all_round;
    // Short pieces can be neglected only where the slots come from the section's edges. Single
    // welds are entered by the user and are kept.
    group.skip_short = w.all_round ? w.neglect_short_welds : 0;

    // Keeps the loop inside the slot arrays, whatever count the record holds.
    const int count = std::clamp(w.weld_count, 0, (int)WCONN_SLOTS);
    for (int i = 0; i < count; i++) {
        group.a_w[i] = w.weld_a[i];
        group.l_w[i] = w.weld_l[i];
        group.weld_no[i] = w.weld_number[i];
    }
    // With the consistent shear split the outer weld of the bottom flange of
    // an I-like section enters as two halves, numbered n and n + 20.
    if (Xsect_Is_In_Class(4, type) && w.shear_split == WCONN_SHEAR_CONSISTENT && count > 3) {
        // Example: a weld number 4 of 200 mm in slot 3 becomes 100 mm as number 4 in slot 3 and
        // 100 mm as number 24 in slot 13. The throat is the same for both, so the total area does
        // not change.
        group.l_w[3] = 0.5 * w.weld_l[3];
        group.a_w[13] = w.weld_a[3];
        group.l_w[13] = 0.5 * w.weld_l[3];
        group.weld_no[13] = w.weld_number[3] + 20;
    }
    if (w.all_round && !w.full_penetration) {
        const bool i_like = Xsect_Is_In_Class(4, type), tee = type == XSECT_T || type == XSECT_HALF_I;
        for (int i = 0; i < WCONN_SLOTS; i++) {
            // A number below 1 marks an unused slot.
            if (group.weld_no[i] < 1) continue;
            const bool top = i == 0 || i == 1 || i == 5 || i == 8 || i == 10;
            const bool bottom = i == 3 || i == 4 || i == 7 || i == 9 || i == 11;
            // The web throat is the starting value. The top flange of I-like sections and tees
            // takes a_w_fo, the bottom flange of I-like sections a_w_fu; all other section types
            // use a_w throughout.
            double a = w.a_w;
            if ((i_like || tee) && top) a = w.a_w_fo;
            if (i_like && bottom) a = w.a_w_fu;
            group.a_w[i] = a;
            group.l_w[i] = 0.0; // the full edge
        }
    } else {
        // A length of 0 stands for the full edge, as in the branch above. A single weld entered
        // without a length would therefore run along the whole edge, so its throat is set to 0 to
        // take it out.
        for (int i = 0; i < WCONN_SLOTS; i++)
            if (group.weld_no[i] >= 1 && group.l_w[i] < 0.01) group.a_w[i] = 0.0;
    }
    // Comes last because the layout is derived from the finished group; a change to the throats or
    // lengths after this would not be seen in it.
    setup->layout = Xsect_Weld_Group_Setup(&group);
}

int Wconn_Check_Welds(Wconn_Rec *work, Wconn_Weld_Setup_Rec *setup, Wconn_Result_Rec *entry, FILE *stream,
                      int level, int sketches, int intermediate)
{
    if (!work || !setup || !entry) return 1;
    Xsect_Weld_Group_Rec *group = &setup->group;
    if (stream) Sub_Heading(stream, "Nachweis der Schweißnähte", level);
    // The group is shared by all cases, so each call overwrites all six forces. Leaving one out
    // would carry over the value of the case before.
    group->N = entry->N;
    group->M_y = entry->M_y;
    group->M_z = entry->M_z;
    group->V_y = entry->V_y;
    group->V_z = entry->V_z;
    group->M_x = entry->M_x;
    // The layout from Wconn_Setup_Weld_Group is handed in ready made; only the forces of the group
    // are new in this call.
    const int result = Xsect_Weld_Group_Check_Case(group, setup->layout.get(), stream, level,
                                                   work->options.extra_info, sketches, intermediate);
    // Copied before the result is judged, so that the test below also catches a check that reports
    // success with a utilisation that is not a finite number.
    entry->U_w = group->U_w;
    // A weld check that stopped before its utilisation (no weld left to
    // carry the forces: 0; not a number) marks the case as failed, so that
    // no maximum over the cases passes without it.
    if (result != 0 || !std::isfinite(entry->U_w)) {
        entry->U_w = -1.0;
        return 1;
    }
    return result;
}

// ---------------------------------------------------------------------------
// Report sections

namespace {

const char *Seam_Name(int seam_type) { return seam_type == WCONN_SEAM_BUTT ? "Stumpfnaht" : "Kehlnaht"; }

// Sections that have a flange throat of their own in the protocol. For the others the all-round
// weld is described by the single throat a_w.
bool Is_Flanged(int type) { return Xsect_Is_In_Class(4, type) || type == XSECT_T || type == XSECT_HALF_I; }

} // namespace

void Wconn_Print_Input_Protocol(Wconn_Rec *work, FILE *stream)
{
    if (!work || !stream) return;
    const Output_Options_Rec &o = work->options;
    Wconn_Weld_Rec &w = work->weld;
    const bool butt = w.seam_type == WCONN_SEAM_BUTT;
    const char *p = doc_message_prefix;
    int plate_flags = 0, section_flags = 0;
    // With one grade for all parts the material is printed once here, and the flags passed on
    // leave it out. Otherwise the 1 (butt) or 3 (fillet) that goes to Matl_Print_Bands here moves
    // into the flags of the section and the plate, which then print their own.
    if (w.uniform_grade) {
        Doc_Printf(stream, "%s╬HMaterial\n", p);
        Matl_Print_Bands(&w.material, stream, butt ? 1 : 3, o.extra_info, "");
        plate_flags = 0x40;
        section_flags = 0;
    } else {
        plate_flags = butt ? 0x41 : 0x43;
        section_flags = butt ? 1 : 3;
    }
    if (o.material_factors) {
        // Prints the factor that Section_Check uses for the same standard.
        if (work->standard == 1) {
            Doc_Printf(stream, "%sMaterialsicherheitsbeiwert └╬\\M╬r = %.2lf\n", p, work->gamma_m);
        } else {
            Doc_Printf(stream, "%s╬HMaterialsicherheitsbeiwerte\n", p);
            Matl_Gamma_Print(&work->gamma, stream, 6);
        }
    }
    Doc_Printf(stream, "%s╬HGeometrie\n", p);
    Xsect_Print(&w.section, stream, o.results, o.extra_info, section_flags);
    Doc_Printf(stream, "%sPlatte: ", p);
    Plate_Print_Dimensions(&w.plate, stream, plate_flags, o.extra_info, "p");

    // The welds.
    const int type = w.section.type;
    if (w.all_round) {
        if (w.full_penetration) {
            Doc_Printf(stream, "%sdurchgeschweißte %s", p, Seam_Name(w.seam_type));
        } else {
            Doc_Printf(stream, "%sumlaufende %s: ", p, Seam_Name(w.seam_type));
            if (work->standard == 0 && Is_Flanged(type)) {
                // A flange throat up to 0.1 mm counts as not given and is left out.
                if (w.a_w_fo > 0.1) Doc_Printf(stream, "a╬\\w,fo╬r = %.1lf mm, ", w.a_w_fo);
                if (w.a_w_fu > 0.1) Doc_Printf(stream, "a╬\\w,fu╬r = %.1lf mm, ", w.a_w_fu);
                Doc_Printf(stream, "a╬\\w,w╬r = %.1lf mm", w.a_w);
            } else {
                Doc_Printf(stream, "a╬\\w╬r = %.1lf mm", w.a_w);
            }
        }
        // The share is stored as a fraction: 0.25 prints as 25%.
        if (w.contact_share > NONE)
            Doc_Printf(stream, ",  %.0lf%% Abtrag der Normalkraft über Druckkontakt",
                       w.contact_share * 100.0);
        Doc_Printf(stream, "\n");
    } else {
        Doc_Printf(stream, "%sSchweißnähte als %s", p, Seam_Name(w.seam_type));
        if (butt)
            Doc_Printf(stream,
                       w.full_penetration ? " (durchgeschweißt)" : " (nicht durchgeschweißt, HY-Naht)");
        else if (w.fillet_full)
            Doc_Printf(stream, " (voll ausgeführt)");
        Doc_Printf(stream, ":\n");
        int on_line = 0;
        // The outer loop runs over the numbers and the inner one over the slots, so the welds are
        // listed by number even where the slots are in another order. Slots with a throat up to
        // 0.01 mm are skipped.
        for (int number = 1; number <= WCONN_SLOTS; number++)
            for (int slot = 0; slot < WCONN_SLOTS; slot++) {
                if (w.weld_number[slot] != number || !(w.weld_a[slot] > 0.01)) continue;
                // Three welds per line: five welds give one line of three and one of two.
                if (on_line == 3) {
                    Doc_Printf(stream, "\n");
                    on_line = 0;
                }
                Doc_Printf(stream, "a╬\\w%d╬r = %.1lf mm, ", number, w.weld_a[slot]);
                Doc_Printf(stream, "l╬\\w%d╬r = %.1lf mm ╬t", number, w.weld_l[slot]);
                on_line++;
            }
        Doc_Printf(stream, "\n");
        if (w.contact_share > NONE)
            Doc_Printf(stream, "%s%.0lf%% Abtrag der Normalkraft über Druckkontakt\n", p,
                       w.contact_share * 100.0);
    }

    // Notes.
    if (work->standard == 0) {
        // The length note is tied to single fillet welds, since an all-round weld has its lengths
        // from the section's edges.
        if (!butt && !w.all_round && w.skip_length_check)
            Doc_Printf(stream, "%sDie Länge der Schweißnähte wird nicht überprüft.\n", p);
        if (!butt && w.skip_throat_check)
            Doc_Printf(stream, "%sDie Dicke der Schweißnähte wird nicht überprüft.\n", p);
        if (w.all_round && w.neglect_short_welds && type != XSECT_FLAT && type != XSECT_ROUND &&
            type != XSECT_RHS && type != XSECT_TUBE)
            Doc_Printf(
                stream,
                "%sBei umlaufender Schweißnaht werden kurze Nahtstücke rechnerisch nicht berücksichtigt.\n",
                p);
    }

    // Verification methods.
    Doc_Printf(stream, "%s╬HTragfähigkeit\n", p);
    // The adjective is completed by the "r" in the format. "plastische" needs both EN 1993 and
    // section method 1; DIN 18800 reads "elastische" whatever the method says.
    if (work->section_check)
        Doc_Printf(stream, "%s%sr Querschnittsnachweis\n", p,
                   work->standard == 0 && work->section_method == 1 ? "plastische" : "elastische");
    if (work->standard == 0) {
        Doc_Printf(stream, "%sSchweißnahtnachweis mit dem %sen Verfahren\n", p,
                   work->weld_method == 1 ? "richtungsbezogen" : "vereinfacht");
        // For round bars and tubes the sentence about the shear split is left out, since they have
        // no horizontal and vertical welds to share the force.
        if (type != XSECT_ROUND && type != XSECT_TUBE) {
            switch (w.shear_split) {
            case WCONN_SHEAR_CONVENTIONAL:
                Doc_Printf(stream,
                           "%sDie Querkraftaufteilung erfolgt konventionell, indem die horizontalen Nähte "
                           "V╬\\y╬r, die vertikalen V╬\\z╬r übernehmen.\n",
                           p);
                break;
            case WCONN_SHEAR_STIFFNESS:
                Doc_Printf(stream,
                           "%sDie Querkraftaufteilung erfolgt über die Steifigkeiten der Einzelnähte.\n", p);
                break;
            case WCONN_SHEAR_CONSISTENT:
                Doc_Printf(stream,
                           "%sDie Querkraftaufteilung erfolgt einheitlich zur Berechnung der Momenten- und "
                           "Normalkraftverteilung.\n",
                           p);
                break;
            default:
                break;
            }
        }
    }
    Wconn_Print_Input_Errors(&w, stream);
    // In tabular mode the result table lists the forces of each case next to its utilisations, so
    // the load list would repeat them.
    if (o.results != OUTPUT_RESULTS_TABULAR) Wconn_Load_Print(work, stream, o.results);
    // Takes back the level that the caller raised to 2 for the protocol.
    report_heading_level--;
}

void Wconn_Print_Result_Table(Wconn_Rec *work, FILE *stream, const std::vector<int> *empty)
{
    if (!work || !stream || !work->results) return;
    const Wconn_Load_Tab &t = work->loads;
    const Wconn_Units_Rec u = Wconn_Get_Units(t.force_units);
    struct Force_Column {
        const char *symbol;
        bool moment;
        // Points into the result entry and not the load entry, so the table prints the forces the
        // checks were run with.
        double Wconn_Result_Rec::*value;
    };
    static const Force_Column forces[6] = {
        {"N╬\\Ed╬r", false, &Wconn_Result_Rec::N},     {"M╬\\y,Ed╬r", true, &Wconn_Result_Rec::M_y},
        {"V╬\\z,Ed╬r", false, &Wconn_Result_Rec::V_z}, {"M╬\\z,Ed╬r", true, &Wconn_Result_Rec::M_z},
        {"V╬\\y,Ed╬r", false, &Wconn_Result_Rec::V_y}, {"M╬\\x,Ed╬r", true, &Wconn_Result_Rec::M_x},
    };
    static const struct {
        const char *symbol, *legend;
        double Wconn_Result_Rec::*value;
    } utils[3] = {
        {"U╬\\╠╬r", ": Spannungsausnutzung des Querschnitts", &Wconn_Result_Rec::U_sigma},
        {"U╬\\c/t╬r", ": c/t-Ausnutzung des Querschnitts", &Wconn_Result_Rec::U_ct},
        {"U╬\\w╬r", ": Spannungsausnutzung der Schweißnähte", &Wconn_Result_Rec::U_w},
    };
    auto scaled = [&u](const Wconn_Result_Rec &r, const Force_Column &c) {
        return r.*(c.value) * (c.moment ? u.moment : u.force);
    };
    // In kN and kNm, whatever the units: what counts as no force.
    auto none = [](const Wconn_Result_Rec &r, const Force_Column &c) {
        // A fixed unit makes the "---" cells the same for all settings of force_units: 0.8 N is
        // shown as none whether the table is in kN or in N.
        return std::fabs(r.*(c.value) * (c.moment ? 1e-6 : 0.001)) <= NONE;
    };
    // A first pass over all cases settles the columns, because the title, the rules and the legend
    // need them before the first row is written.
    bool shown_f[6] = {}, shown_u[3] = {};
    int F = 0, S = 0, W = 0;
    for (int i = 0; i < t.count; i++) {
        for (int k = 0; k < 6; k++)
            if (std::fabs(scaled(work->results[i], forces[k])) > NONE) shown_f[k] = true;
        // A failed check has its column too, so that its case reads "Fehler"
        // there (a weld group whose welds all drop out by the length rule).
        for (int k = 0; k < 3; k++) {
            const double v = work->results[i].*(utils[k].value);
            if (v > NONE || Nachweis_U_Failed(v)) shown_u[k] = true;
        }
    }
    // The counts place the vertical rules: F force columns, S for the two section utilisations and
    // W for the welds.
    for (int k = 0; k < 6; k++) F += shown_f[k];
    S = shown_u[0] + shown_u[1];
    W = shown_u[2];
    const bool any_force = F > 0, any_u = S + W > 0;

    if (work->options.explanatory) {
        OLI_storeYPosition(stream, 1);
        OLI_setMarginsCM(stream, 1, 14.5, 0.0);
        Doc_Write_Font_Picture(stream, shown_f[5] ? "schweissnaht_0" : "schweissnaht_1", 3.5, 3.5);
        OLI_restoreYPosition(stream, 1);
        OLI_setMarginsCM(stream, 1, 0.0, 0.0);
    }
    OLI_setFlags(stream, 0x280);
    // With neither forces nor utilisations the title still reads "Ausnutzungen", so it is never
    // empty.
    std::fprintf(stream, "#SHOWTABLE\n0 1 0\n ╬H%s%s%s\n", any_force ? "Schnittgrößen" : "",
                 any_force && any_u ? " und " : "", any_u || !any_force ? "Ausnutzungen" : "");
    std::fprintf(stream, "1 1 -1 -1 6");
    if (t.count > 20) std::fprintf(stream, " 0 0 0 0 0 0 0 %d", 2);
    // A force column is 10 characters wide and a utilisation column 8. With two forces, one
    // section utilisation and the weld column the rules fall at 24.5, 32.5, 40.4 and 40.6; the
    // last two form the double line at the end.
    std::fprintf(stream, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf\n", 10.0 * F + 4.5, 10.0 * F + 8.0 * S + 4.5,
                 10.0 * F + 8.0 * (S + W) + 4.4, 10.0 * F + 8.0 * (S + W) + 4.6);
    // Each title is padded to 14 (12) bytes with its two markup codes, four
    // bytes of no width, so that it stands over its column of 10 (8).
    std::fprintf(stream, " Lk  ");
    for (int k = 0; k < 6; k++)
        if (shown_f[k]) std::fprintf(stream, "%14s", forces[k].symbol);
    for (int k = 0; k < 3; k++)
        if (shown_u[k]) std::fprintf(stream, "%12s", utils[k].symbol);
    std::fprintf(stream, "\n --  ");
    for (int k = 0; k < 6; k++)
        if (shown_f[k])
            std::fprintf(stream, "     %4s ", forces[k].moment ? u.moment_column : u.force_column);
    for (int k = 0; k < 3; k++)
        if (shown_u[k]) std::fprintf(stream, "        ");
    std::fprintf(stream, "\n");
    for (int i = 0; i < t.count; i++) {
        const Wconn_Result_Rec &r = work->results[i];
        // One blank and four places make 5 characters, the width of the " Lk  " and " --  " cells
        // in the head.
        std::fprintf(stream, " %-4d", Wconn_Load_Case_Number(work, i));
        for (int k = 0; k < 6; k++) {
            if (!shown_f[k]) continue;
            // The placeholder has the same 10 characters as a number cell, so the columns stay
            // aligned.
            if (none(r, forces[k]))
                std::fprintf(stream, "     ---  ");
            else
                std::fprintf(stream, "%9.2lf ", scaled(r, forces[k]));
        }
        for (int k = 0; k < 3; k++) {
            if (!shown_u[k]) continue;
            const double v = r.*(utils[k].value);
            // The c/t value is printed without the mark for the maximum, because max_utilisation
            // is formed from U_sigma and U_w alone. A failed or zero c/t value goes through the
            // common cell like the others.
            if (k == 1 && v > NONE)
                std::fprintf(stream, "%7.3lf ", v);
            else
                Nachweis_Print_Marked_Cell(stream, v, work->max_utilisation, true, "   ---  ");
        }
        const std::string name = Trimmed(t.cases[i].name);
        if (!name.empty()) std::fprintf(stream, "  %s", name.c_str());
        std::fprintf(stream, "\n");
    }
    std::fprintf(stream, "#END_OF_TEXT\n");
    OLI_setYPositionCM(stream, 1, -0.5);
    Doc_Set_Para_Format(3);
    int item = 0;
    char symbols[128] = "";
    for (int k = 0; k < 6; k++) {
        if (!shown_f[k]) continue;
        const size_t used = std::strlen(symbols);
        // Each symbol is appended behind the text so far, with a comma from the second on; the
        // remaining size keeps the list inside the buffer.
        std::snprintf(symbols + used, sizeof symbols - used, "%s%s", used ? "," : "", forces[k].symbol);
    }
    char item_text[192];
    if (symbols[0]) {
        std::snprintf(item_text, sizeof item_text, "%s: Schnittgrößen", symbols);
        Doc_Print_List_Item(stream, item++, 3, item_text);
    }
    for (int k = 0; k < 3; k++) {
        if (!shown_u[k]) continue;
        std::snprintf(item_text, sizeof item_text, "%s%s", utils[k].symbol, utils[k].legend);
        Doc_Print_List_Item(stream, item++, 3, item_text);
    }
    Doc_Printf(stream, "%s╬H*╬r) maximale Ausnutzung\n", item > 0 ? "\n" : "");
    // Names the cases that were removed before the calculation, so that the table accounts for
    // each case of the input.
    if (empty) Doc_Print_Cases_Without_Forces(stream, empty->data(), static_cast<int>(empty->size()));
    Doc_Set_Para_Format(4);
    Doc_Add_Space(0.3);
}

namespace {

// One weldable face of the section in the sketch: from its start to its end,
// and the side on which the weld number stands (0 above, 1 below, 2 left,
// 3 right of the face on paper).
struct Sketch_Face {
    double xa, ya, xb, yb;
    int side;
    // False where the section type has no drawn face for the slot; the sketch then leaves the weld
    // out.
    bool known;
};

// The face of an edge slot in the coordinates in which the report sketch
// draws the section (y grows downward on paper); unknown for the types whose
// single welds are not drawn.
Sketch_Face report_sketch_face(const Xsect_Rec &s, int slot)
{
    double ct, cb;
    // The corner sizes at the top and bottom flange shorten the inner faces, since a weld there
    // ends where the rounding or the flange weld begins.
    Xsect_Get_Corner_Sizes(&s, &ct, &cb, nullptr);
    const double h = s.h, tw = s.t_w, bo = s.b_fo, to = s.t_fo, bu = s.b_fu, tu = s.t_fu;
    Sketch_Face none = {0, 0, 0, 0, 0, false};
    const bool i_like = Xsect_Is_In_Class(4, s.type) != 0;
    const bool tee = s.type == XSECT_T || s.type == XSECT_HALF_I;
    // A flat bar stands upright, t_w wide and h high. Its slot 0 lies at the lower end (y = h) and
    // slot 3 at the upper one, the reverse of the other sections.
    if (s.type == XSECT_FLAT) {
        switch (slot) {
        case 0:
            return {0, h, tw, h, 1, true};
        case 3:
            return {0, 0, tw, 0, 0, true};
        case 1:
            return {0, 0, 0, h, 2, true};
        case 2:
            return {tw, 0, tw, h, 3, true};
        }
        return none;
    }
    if (s.type == XSECT_RHS) {
        switch (slot) {
        case 0:
            return {0, 0, bo, 0, 0, true};
        case 3:
            return {0, h, bo, h, 1, true};
        case 1:
            return {0, 0, 0, h, 2, true};
        case 2:
            return {bo, 0, bo, h, 3, true};
        }
        return none;
    }
    // The web of a channel stands at the left edge. Its inner flange faces start behind web and
    // corner, and the top flange thickness is used for both flanges.
    if (s.type == XSECT_C || s.type == XSECT_U) {
        switch (slot) {
        case 0:
            return {0, 0, bo, 0, 0, true};
        case 1:
            return {tw + ct, to, bo, to, 1, true};
        case 2:
            return {0, 0, 0, h, 2, true};
        case 6:
            return {tw, to + ct, tw, h - to - ct, 3, true};
        case 3:
            return {0, h, bo, h, 1, true};
        case 4:
            return {tw + ct, h - to, bo, h - to, 0, true};
        }
        return none;
    }
    if (!i_like && !tee) return none;
    // The centre line lies at half the wider flange, so the section starts at x = 0. With flanges
    // of 200 and 300 mm it is at 150, and the top flange runs from 50 to 250.
    const double X = i_like ? std::max(bo, bu) / 2.0 : bo / 2.0;
    // The web of a tee runs to its free end. In an I-like section it stops above the bottom flange
    // and its corner: h = 300, t_fu = 15 and a corner of 21 give 264.
    const double web_end = tee ? h : h - tu - cb;
    switch (slot) {
    case 0:
        return {X - bo / 2.0, 0, X + bo / 2.0, 0, 0, true};
    case 1:
        return {X - bo / 2.0, to, X - tw / 2.0 - ct, to, 1, true};
    case 5:
        return {X + tw / 2.0 + ct, to, X + bo / 2.0, to, 1, true};
    case 2:
        return {X - tw / 2.0, to + ct, X - tw / 2.0, web_end, 2, true};
    case 6:
        return {X + tw / 2.0, to + ct, X + tw / 2.0, web_end, 3, true};
    }
    // A tee has no more than the five faces above; the rest belong to a bottom flange.
    if (!i_like) return none;
    switch (slot) {
    case 3:
        return {X - bu / 2.0, h, X + bu / 2.0, h, 1, true};
    case 4:
        return {X - bu / 2.0, h - tu, X - tw / 2.0 - cb, h - tu, 0, true};
    case 7:
        return {X + tw / 2.0 + cb, h - tu, X + bu / 2.0, h - tu, 0, true};
    }
    return none;
}

} // namespace

void Wconn_Draw_Report_Sketch(Wconn_Rec *work, int grafik, FILE *stream)
{
    if (!work || !stream) return;
    const Wconn_Weld_Rec &w = work->weld;
    const Xsect_Rec &s = w.section;
    Doc_End_Paragraph(stream);
    Form_Init_Plot_Pens();
    const bool i_like = Xsect_Is_In_Class(4, s.type) != 0;
    // Width and height of the outline on paper. A type that is not handled below keeps a width of
    // 0, and nothing is drawn.
    double width = 0.0, height = s.h;
    switch (s.type) {
    case XSECT_ANGLE:
        // An angle is drawn lying, with h across and b_fo upward.
        width = s.h, height = s.b_fo;
        break;
    case XSECT_C:
    case XSECT_U:
    case XSECT_Z:
    case XSECT_RHS:
    case XSECT_T:
    case XSECT_HALF_I:
        width = s.b_fo;
        break;
    case XSECT_FLAT:
        width = s.t_w;
        break;
    case XSECT_ROUND:
    case XSECT_TUBE:
        width = s.h;
        break;
    default:
        if (i_like) width = std::max(s.b_fo, s.b_fu);
        break;
    }
    // The negation also stops at dimensions that are not numbers. It has to come before the scale,
    // which is derived from both.
    if (!(width >= 1.0 && height >= 1.0)) return;
    const double n = work->options.scale;
    // A scale of 0 means "fit to the page".
    const bool fixed = n > 0.001;
    // A flat bar is tall and thin: 6 cm of height show it whole without
    // filling half the page.
    const double k =
        fixed ? 0.1 / n : Geom2d_Choose_Scale(width, height, 14.2, s.type == XSECT_FLAT ? 6.0 : 20.2, 1);
    if (!(k > 0.0)) return;
    const double m = 1.0 / k; // mm per paper centimetre
    // Leaves 0.9 cm of paper around the section at any scale. The lower edge has the larger y,
    // because y grows downward.
    const double x1 = -0.9 * m, y1 = height + 0.9 * m, x2 = width + 0.9 * m, y2 = -0.9 * m;
    Plot_Begin_Window(stream, x1, y1, x2, y2, k, k, 0.0, nullptr);
    Plot_Set_Extended_Mode(1);
    Plot_Begin_Element();

    // Stays null when graphics are off, the base path is missing or no name can be built. The
    // sketch then goes to the report alone, and the later steps for the file are skipped.
    FILE *plot_file = nullptr;
    const char *base = Util_Get_Base_Path();
    char plot_name[PLOT_FILE_NAME_SIZE];
    if (grafik && base && *base &&
        Plot_Build_File_Name(plot_name, sizeof plot_name, base, CurOb_Object_Id(), 0))
        plot_file = Plot_Create_DizaVoru_File(plot_name);
    if (plot_file)
        Plot_Open_DizaVoru(plot_file, x1, y1, x2, y2, k, 0.0, "%s: %s", position_info.number,
                           position_info.name);

    Plot_Write_Sketch_Start();
    Form_Select_Plot_Pen(plot_pen_text);
    if (plot_file) {
        Plot_Select_Font(0);
        Plot_Set_Layer(0);
        Plot_Select_Line_Type(0);
        Plot_Select_Pen(0);
        Plot_Select_Filling(-1);
    }
    // The scale is printed only when the user fixed it; a fitted scale is rarely a round number.
    if (fixed) Plot_Print_Scale_Label(-0.5 * m, -0.9 * m, 2, 3, "Maßstab ", n);
    // Half a centimetre of paper, inside the 0.9 cm margin of the window.
    const double pad = 0.5 * m;
    Sketch_Draw_Rectangle(-pad, -pad, width + pad, height + pad, plot_colour_pale_grey, plot_filling_section,
                          -1, -1);

    // The section, placed so that its extents fill the window from its origin.
    Sketch_Xsect_Param_Rec param;
    Sketch_Init_Xsect_Param(&param);
    param.xsect = &s;
    param.scale = m;
    param.fill_pen = plot_colour_light_blue;
    param.line = 1;
    param.line_pen = plot_pen_text;
    // The reference point differs by type: mid-height of the left edge for channels, the lower
    // left corner for an angle, the origin for a flat bar and the middle of the top edge for the
    // rest. It has to match the coordinates in report_sketch_face, or the welds would be drawn
    // beside the section.
    if (s.type == XSECT_C || s.type == XSECT_U)
        param.x = 0.0, param.y = s.h / 2.0;
    else if (s.type == XSECT_ANGLE)
        param.x = 0.0, param.y = s.b_fo;
    else if (s.type == XSECT_FLAT)
        param.x = 0.0, param.y = 0.0;
    else
        param.x = width / 2.0, param.y = 0.0;
    Sketch_Draw_Xsect(&param, stream, 1, 1, 1);

    if (w.all_round) {
        // The weld mode: the outer contour alone, unfilled, in the weld pen
        // and as wide as the throat.
        param.fill_pen = -1;
        param.line_pen = plot_pen_weld;
        param.line = (int)std::lround(w.a_w + 0.01);
        Sketch_Draw_Xsect(&param, stream, 2, 0, 0);
    } else {
        for (int slot = 0; slot < 20; slot++) {
            // A weld is drawn only with a number, a throat and a length; one that lacks any of
            // them is an unused slot.
            if (!(w.weld_number[slot] > 0 && w.weld_a[slot] > 0.01 && w.weld_l[slot] > 0.01)) continue;
            const Sketch_Face e = report_sketch_face(s, slot);
            if (!e.known) continue;
            const double length = std::hypot(e.xb - e.xa, e.yb - e.ya);
            // Protects the divisions by the face length below, for instance where the corner sizes
            // use up a whole flange face.
            if (!(length > 0.001)) continue;
            // A weld longer than its face is cut to the face, and a shorter one is centred on it.
            // On a face of 200 mm a weld of 120 mm runs from fraction 0.2 to 0.8, that is from 40
            // to 160 mm.
            const double l = std::min(w.weld_l[slot], length);
            const double start = 0.5 * (length - l) / length, end = start + l / length;
            const double xa = e.xa + (e.xb - e.xa) * start, ya = e.ya + (e.yb - e.ya) * start;
            const double xb = e.xa + (e.xb - e.xa) * end, yb = e.ya + (e.yb - e.ya) * end;
            Form_Plot_Line(xa, ya, xb, yb, plot_pen_weld, (int)std::lround(w.weld_a[slot] + 0.01));
            // The number stands beside the middle of the weld, 1 mm of paper away from it at any
            // scale.
            const double xm = 0.5 * (xa + xb), ym = 0.5 * (ya + yb), off = 0.1 * m;
            // The line above was drawn with the weld pen, so the text pen is selected again for
            // the number.
            Form_Select_Plot_Pen(plot_pen_text);
            // y grows downward on paper: above a face is -y.
            switch (e.side) {
            case 0:
                Plot_Printf_Rotated(xm, ym - off, 0, 4, "%d", w.weld_number[slot]);
                break;
            case 1:
                Plot_Printf_Rotated(xm, ym + off, 2, 4, "%d", w.weld_number[slot]);
                break;
            case 2:
                Plot_Printf_Rotated(xm - off, ym, 4, 1, "%d", w.weld_number[slot]);
                break;
            default:
                Plot_Printf_Rotated(xm + off, ym, 4, 3, "%d", w.weld_number[slot]);
                break;
            }
        }
    }
    Plot_End_Element();
    Util_Fprintf(plot_window.plot_doc_stream, " -1\n");
    if (plot_file) Plot_Close_DizaVoru();
    OLI_setYPositionCM(stream, 1, -0.5);
}
