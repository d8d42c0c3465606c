// Output document of the position.
#include "stahl_ec3/zugverb/axialout.h"

#include "mtools/oliframe.h"
#include "nad/nadset.h"
#include "nad/normen.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "output/textfmt.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/zugverb/axialabgleich.h"
#include "stahl_ec3/zugverb/axialmod.h"
#include "stahl_ec3/zugverb/axialtyp.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Combinations from this count on are echoed as a table.
constexpr int LOAD_TABLE_FROM = 5;
// A force in the load table's rows (kN) up to this magnitude is shown as none.
constexpr double FORCE_NONE_KN = 0.001;

// The name of a combination as the report shows it: its first 40 characters,
// blanks at both ends removed; where it lies in the load's name and its size.
struct Name_Span {
    const char *text;
    size_t size;
};
Name_Span Report_Name_Span(const Axial_Load_Rec *load)
{
    size_t n = strnlen(load->name, AXIAL_LOAD_NAME_SIZE - 1);
    size_t start = 0;
    while (start < n && load->name[start] == ' ') start++;
    while (n > start && load->name[n - 1] == ' ') n--;
    return {load->name + start, n - start};
}

// The name as Report_Name_Span gives it, as a text of its own in out.
void Report_Name(const Axial_Load_Rec *load, char *out)
{
    const Name_Span name = Report_Name_Span(load);
    std::memcpy(out, name.text, name.size);
    out[name.size] = '\0';
}

void Write_Header(const Axial_Rec *rec, FILE *doc)
{
    OLI_setFlags(doc, 0x380);
    Doc_Printf(doc, "╬HNormalkraftverbindung\n");
    if (const char *text = Axial_Get_Type_Text(rec->type)) Doc_Printf(doc, "%s", text);
    const char *standard = NAD_Get_Standard_Designation(13, 1, 1);
    const char *annex = NAD_Get_Display_Name();
    Doc_Printf(doc, "  ╬S%s, NA: %s", standard ? standard : "", annex ? annex : "");
    Doc_Printf(doc, "\n");
    Doc_Add_Space(0.3);
    Doc_Print_Remarks(doc, rec->output_options.remarks);
    Doc_End_Paragraph(doc);
}

void Write_Load_Lines(const Axial_Rec *rec, FILE *doc)
{
    const double tabs[3] = {5.0, 14.0, 23.0};
    Doc_Set_Tabs(2, nullptr, tabs, 3);
    const char *prefix = doc_message_prefix;
    for (int i = 0; i < rec->load_count; i++) {
        const Axial_Load_Rec *load = &rec->loads[i];
        char name[AXIAL_LOAD_NAME_SIZE];
        Report_Name(load, name);
        Doc_Printf(doc, "%sLk %d", prefix, i + 1);
        if (rec->output_options.results == OUTPUT_RESULTS_TABULAR || !name[0]) {
            Doc_Printf(doc, ":");
        } else {
            Doc_Printf(doc, ": ╬S%s\n", name);
            Doc_Printf(doc, "%s", prefix);
        }
        if (Axial_Load_Has_Force(*load)) {
            Doc_Printf(doc, " ");
            // A force beyond the bound is said by it, as the record check says it.
            char text[UTIL_FIXED_MAX];
            const double kn = Unit_N_To_kN(load->N_Ed);
            Util_Format_Stated(text, kn, 2);
            Doc_Printf(doc, "╬tN╬\\Ed╬r %s kN  ", text);
        }
        Doc_Printf(doc, "\n");
    }
    Doc_End_Paragraph(doc);
}

void Write_Load_Table(const Axial_Rec *rec, FILE *doc)
{
    Doc_End_Paragraph(doc);
    OLI_setFlags(doc, 0x280);
    bool forces = false;
    for (int i = 0; i < rec->load_count; i++)
        if (Axial_Load_Has_Force(rec->loads[i])) forces = true;
    // The head: the table record, the column widths (the force column 14.5
    // wide with forces, else 4.5) and the two title lines.
    std::fputs(forces
                   ? "#SHOWTABLE\n0 0 0\n1 1 -1 -1 3\n4.4 4.6 14.5\n Lk       N╬\\Ed╬r  \n --       kN   \n"
                   : "#SHOWTABLE\n0 0 0\n1 1 -1 -1 3\n4.4 4.6 4.5\n Lk  \n --  \n",
               doc);
    // The rows are put together in one buffer, " %-4d", "%9.2lf " or
    // "     ---  ", "  %s" for a name, each row behind the last, and the
    // buffer is written whole when the next row might not fit.
    constexpr size_t row_max = 1 + 12 + 9 + UTIL_FIXED_MAX + 2 + AXIAL_LOAD_NAME_SIZE + 1;
    char rows[16384];
    char *p = rows;
    for (int i = 0; i < rec->load_count; i++) {
        if (static_cast<size_t>(rows + sizeof rows - p) < row_max) {
            // The document is written from this one thread: no lock.
            fwrite_unlocked(rows, 1, static_cast<size_t>(p - rows), doc);
            p = rows;
        }
        const Axial_Load_Rec *load = &rec->loads[i];
        *p++ = ' ';
        char *const number = p;
        p = std::to_chars(p, p + 12, i + 1).ptr;
        while (p - number < 4) *p++ = ' ';
        if (forces) {
            double kn = Unit_N_To_kN(load->N_Ed);
            if (std::fabs(kn) > FORCE_NONE_KN) {
                char text[UTIL_FIXED_MAX];
                const int n = Util_Format_Bounded(text, kn, 2);
                for (int pad = n; pad < 9; pad++) *p++ = ' ';
                std::memcpy(p, text, static_cast<size_t>(n));
                p += n;
                *p++ = ' ';
            } else {
                std::memcpy(p, "     ---  ", 10);
                p += 10;
            }
        }
        const Name_Span name = Report_Name_Span(load);
        if (name.size > 0) {
            *p++ = ' ';
            *p++ = ' ';
            std::memcpy(p, name.text, name.size);
            p += name.size;
        }
        *p++ = '\n';
    }
    fwrite_unlocked(rows, 1, static_cast<size_t>(p - rows), doc);
    std::fprintf(doc, "#END_OF_TEXT\n");
    OLI_setYPositionCM(doc, 1, -0.5);
    OLI_setFlags(doc, 0x380);
}

const char *const kSpacingUnchecked = "Die Schraubenabstände werden ╬_nicht╬r überprüft.";

void Write_Unchecked_Spacing(FILE *doc)
{
    Doc_Printf(doc, "%s%s\n", doc_message_prefix, kSpacingUnchecked);
    Doc_End_Paragraph(doc);
    OLI_setYPositionCM(doc, 1, 0.3);
}

void Write_Loads(const Axial_Rec *rec, FILE *doc)
{
    if (rec->load_count <= 1 && !Axial_Load_Has_Force(rec->loads[0])) return;
    Doc_Printf(doc, "%s╬HSchnittgrößen\n", doc_message_prefix);
    if (rec->load_count < LOAD_TABLE_FROM)
        Write_Load_Lines(rec, doc);
    else
        Write_Load_Table(rec, doc);
    Doc_End_Paragraph(doc);
    OLI_setYPositionCM(doc, 1, 0.3);
}

} // namespace

void Axial_Find_Governing_Case(Axial_Rec *rec, const double *u, int count)
{
    if (!rec) return;
    rec->governing_case = -1;
    rec->max_utilisation = 0.0;
    double m = 0.0;
    for (int j = 1; u && j <= count; j++) {
        double value = u[j - 1];
        if (rec->results && j <= rec->result_count) rec->results[j - 1].utilisation = value;
        // A combination that cannot be verified (a negative marker, or no number at all)
        // becomes governing and stays so.
        if (!Nachweis_U_Failed(m) && (value > m || Nachweis_U_Failed(value))) {
            rec->max_utilisation = value;
            rec->governing_case = j;
            m = value;
        }
    }
    rec->calc_error = Nachweis_U_Failed(m) ? 1 : 0;
}

void Axial_Write_Output(Axial_Rec *rec, FILE *doc)
{
    if (!rec) return;
    // The record's check, the module's data check and each combination's
    // checks judge the same values: a rule's box comes up once.
    const Nachweis_Box_Once_Scope boxes_once;
    // Every allocation of the record holds at least one combination.
    if (!rec->loads) Axial_Alloc_Loads(rec, 1);
    if (rec->load_count < 1) rec->load_count = 1;
    Axial_Alloc_Results(rec, rec->load_count);
    rec->governing_case = -1;
    rec->calc_error = 0;
    rec->max_utilisation = 0.0;
    // The hint on an EC 3-1-8 condition is printed by the report that found
    // the condition: one left pending by an earlier (silent) calculation of
    // the window would stand in this report where a refresh prints none.
    doc_ec3_hint_pending = 0;

    if (doc) Write_Header(rec, doc);

    // The record is judged once: its refusals reach the sink, and the report
    // prints them from this result.
    Axial_Input_Errors_Rec input_errors;
    const int inconsistent = Axial_Judge_Record(rec, &input_errors);
    Axial_Complete(rec);

    // A record the check refuses is stated by the check alone, first and with
    // each value and its range: the module is not run, so it neither echoes
    // values that lie outside their ranges nor adds its own refusals of them
    // to the report or the sink. Shown in a box only while automatic
    // calculation is off, so that recalculations after every change raise
    // none. Nothing is verified: an error, not a utilisation of 0.
    if (inconsistent) {
        Axial_Print_File_Notes(rec, doc);
        if (doc) Write_Loads(rec, doc);
        Axial_Print_Input_Errors(input_errors, doc, !rec->auto_calc);
        // The closing line of every report whose input cannot be verified.
        Nachweis_Red_Line(doc, NACHWEIS_RED_INPUT, "╬HFehler in den Eingabedaten");
        rec->calc_error = 1;
        return;
    }

    // A module that refuses the input itself states its errors in the second
    // pass and verifies nothing.
    const int module_refuses = Axial_Run_Module(rec, 0);
    const Axial_Type_Rec *type = Axial_Type(rec->type);
    if (type && module_refuses == 0) Axial_Input_Pass(*type, doc);
    // Bolt distances the user chose not to check: the echo says so, and the
    // line above the verdict, which covers them not.
    const bool spacing_unchecked = type && type->bolted && !rec->check_bolt_spacing;
    if (doc && spacing_unchecked) Write_Unchecked_Spacing(doc);
    // The values of the input file that the completion replaced close the
    // input echo.
    Axial_Print_File_Notes(rec, doc);
    if (doc) Write_Loads(rec, doc);

    if (type) {
        Nachweis_Set_Final_Note(spacing_unchecked ? kSpacingUnchecked : nullptr);
        Axial_Result_Pass(*type, rec, doc);
        Nachweis_Set_Final_Note(nullptr);
    }
    if (doc) Doc_End_Paragraph(doc);
}

void Axial_Set_Short_Output(Output_Options_Rec *options)
{
    if (!options) return;
    Output_Options_Rec &o = *options;
    o.graphics = o.extra_info = o.material_factors = o.input_echo = o.annex_params = o.rules = 0;
    o.results = OUTPUT_RESULTS_GOVERNING;
}
