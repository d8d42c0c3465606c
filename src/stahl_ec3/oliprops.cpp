// Output options: defaults, copy and the data-file block.
#include "stahl_ec3/oliprops.h"

#include "mtools/moliwrt.h"
#include "output/basepath.h"
#include "output/datafld.h"
#include "output/olidoc.h"
#include "platform/kiv.h"
#include "platform/quorgrft.h"
#include "ui/textfile.h"

#include <cstring>
#include <string>

namespace {

// Bytes from the stream's position to its end, or -1 when the stream cannot
// tell (not seekable).
long Bytes_Left(FILE *file)
{
    // Works by seeking to the end and back, so on success the stream stands where it stood: the
    // caller goes on to read the remarks from this position.
    long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
    long end = std::ftell(file);
    if (std::fseek(file, here, SEEK_SET) != 0 || end < here) return -1;
    return end - here;
}

// Largest remarks text read from a stream whose size cannot be told.
constexpr long MAX_REMARKS_UNSIZED = 1L << 20;

// Line mode: a tolerance beyond what the dialog allows, which would verify any
// utilisation, is refused at the field read last.
int Check_Tolerance(Util_Fields_Rec *r, double tolerance)
{
    // Outside line mode nothing is checked. The range test is a negated conjunction, so a value
    // that is not a number, for which both comparisons are false, is refused as well. With the
    // limit of 10, a tolerance of 10 passes and 10.5 fails.
    if (!r->lines || (tolerance >= 0.0 && tolerance <= OUTPUT_TOLERANCE_MAX)) return 0;
    char text[96];
    std::snprintf(text, sizeof text, "Toleranz %.10g %% nicht zwischen 0 und %g %%", tolerance,
                  OUTPUT_TOLERANCE_MAX);
    return Util_Fields_Fail(r, text);
}

} // namespace

int report_heading_level = 1;

void Oli_Print_Module_Chapter(FILE *stream, const char *title)
{
    Doc_End_Paragraph(stream);
    OLI_reserveSpaceCM(stream, 3.0);
    report_heading_level = 1;
    // The title goes through "%s", so a percent sign in it is printed as it stands and not read as
    // a format.
    Oli_Printf_Heading_Bookmark(stream, 1, 0, "%s", title);
    report_heading_level = 2;
    Doc_Add_Space(0.3);
}

int Axial_Set_Output_Option_Defaults(Output_Options_Rec *o)
{
    int host = CurOb_Application_Number();
    if (!o) return host;
    // The remarks must be null or an owned text on entry, because they are freed here; a record
    // with an uninitialised pointer must not be passed in.
    Axial_Free_Output_Options(o);
    o->graphics = 1;
    o->extra_info = 0;
    o->material_factors = 1;
    o->input_echo = 1;
    o->annex_params = 0;
    o->rules = 1;
    o->design_forces = 1;
    o->intermediate = 1;
    o->explanatory = 1;
    o->results =
        (host == 150 || host == 152 || host == 162) ? OUTPUT_RESULTS_STANDARD : OUTPUT_RESULTS_TABULAR;
    o->detail_case = 1;
    o->no_numbering = 0;
    o->switch_13 = (host == 157 || host == 170) ? 1 : 0;
    o->scale = 0.0;
    o->tolerance = 0.0;
    return host;
}

void Axial_Free_Output_Options(Output_Options_Rec *o)
{
    if (!o) return;
    Util_Free(__FILE__, __LINE__, "remarks", o->remarks);
    // Cleared so that a later call, for instance from the defaults or the reader, does not free
    // the same text again.
    o->remarks = nullptr;
}

void Axial_Copy_Output_Options(const Output_Options_Rec *src, Output_Options_Rec *dst)
{
    if (!src || !dst || src == dst) return;
    // Frees the destination's old remarks before the assignment below overwrites the pointer and
    // the text would be lost.
    Axial_Set_Output_Option_Defaults(dst);
    char *remarks = nullptr;
    if (src->remarks && src->remarks[0]) {
        remarks = Util_Strdup(__FILE__, __LINE__, "remarks", src->remarks);
        if (!remarks) Dlg_Out_Of_Memory();
    }
    *dst = *src;
    // The assignment has just put the source's pointer into the copy. Replacing it keeps one owner
    // per text; otherwise freeing both records would free the same block twice.
    dst->remarks = remarks;
}

int Output_Detailed_Case_Number(const Output_Options_Rec *options, int governing_number)
{
    if (!options) return -1;
    const int results = options->results, selector = options->detail_case;
    // With tabular results and governing case 4, selector 1 gives 4, selector -3 gives 3 and
    // selector 0 gives -1. With OUTPUT_RESULTS_GOVERNING the selector is not looked at.
    if ((results == OUTPUT_RESULTS_TABULAR && selector > 0) || results == OUTPUT_RESULTS_GOVERNING)
        return governing_number >= 1 ? governing_number : -1;
    // The lower bound also keeps the negation in range, since the smallest int has no positive
    // counterpart.
    if (results == OUTPUT_RESULTS_TABULAR && selector < 0 && selector >= -OUTPUT_DETAIL_CASE_MAX)
        return -selector;
    return -1;
}

int Axial_Write_Output_Options(FILE *file, const Output_Options_Rec *o)
{
    if (!file || !o) return 1;
    bool bad = std::fprintf(file, " %d\n", static_cast<int>(OUTPUT_OPTIONS_VERSION)) < 0;
    bad = bad || std::fprintf(file, " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n", o->graphics,
                              o->extra_info, o->material_factors, o->input_echo, o->results, o->scale,
                              o->annex_params, o->rules, o->design_forces, o->intermediate, o->explanatory,
                              o->detail_case, o->no_numbering, o->switch_13, o->tolerance) < 0;
    // Counts bytes, as the reader takes the text back by its byte count. A null pointer and an
    // empty text both give 0.
    size_t length = o->remarks ? std::strlen(o->remarks) : 0;
    bad = bad || std::fprintf(file, " %d", static_cast<int>(length)) < 0;
    if (!bad && length > 0) {
        // The text goes out as one token: its blanks as '~' (the record keeps its blanks).
        std::string token(o->remarks, length);
        for (char &c : token)
            if (c == ' ') c = '~';
        bad = std::fprintf(file, " %s", token.c_str()) < 0;
    }
    bad = bad || std::fprintf(file, "\n") < 0;
    return (bad || std::ferror(file)) ? 1 : 0;
}

int Axial_Read_Output_Options(FILE *file, Output_Options_Rec *o)
{
    if (!file) return 1;
    Util_Fields_Rec r = Util_Fields_Open(file, 0);
    return Axial_Read_Output_Options_Fields(&r, o);
}

int Axial_Read_Output_Options_Fields(Util_Fields_Rec *r, Output_Options_Rec *o)
{
    // Fields go straight into the record as they are read, so a failure midway leaves the earlier
    // ones changed. The remarks are replaced only after their text has been read whole.
    if (!r || !r->stream || !o) return 1;
    FILE *file = r->stream;
    int version = 0;
    if (Util_Fields_Version(r, &version, OUTPUT_OPTIONS_VERSION, FILE_VERSION_INPUT) != 0) return 1;
    // In line mode every field is held to what the dialog can enter.
    const auto is_switch = [r](int *value) { return Util_Fields_Int_In(r, value, "Schalter", 0, 1); };
    if (is_switch(&o->graphics) != 0 || is_switch(&o->extra_info) != 0 ||
        is_switch(&o->material_factors) != 0 || is_switch(&o->input_echo) != 0 ||
        Util_Fields_Int_In(r, &o->results, "Ergebnisausgabe", OUTPUT_RESULTS_MINIMAL,
                           OUTPUT_RESULTS_GOVERNING) != 0 ||
        Util_Fields_Double(r, &o->scale) != 0 || is_switch(&o->annex_params) != 0 ||
        is_switch(&o->rules) != 0 || is_switch(&o->design_forces) != 0)
        return 1;
    // The version tells where the line ends: a version 3 block stops after detail_case and leaves
    // no_numbering, switch_13 and tolerance as they were. A caller that needs defined values there
    // sets the defaults first.
    if (version > 0 && is_switch(&o->intermediate) != 0) return 1;
    if (version > 1 && is_switch(&o->explanatory) != 0) return 1;
    if (version > 2 && Util_Fields_Int_In(r, &o->detail_case, "detaillierte Lastkombination",
                                          -OUTPUT_DETAIL_CASE_MAX, 1) != 0)
        return 1;
    if (version > 3 && is_switch(&o->no_numbering) != 0) return 1;
    if (version > 5 && is_switch(&o->switch_13) != 0) return 1;
    if (version > 6 && (Util_Fields_Double(r, &o->tolerance) != 0 || Check_Tolerance(r, o->tolerance) != 0))
        return 1;
    if (Util_Fields_End_Line(r) != 0) return 1;
    if (version <= 4) return 0;

    int length = 0;
    if (Util_Fields_Int(r, &length) != 0) return 1;
    if (length < 1) {
        // The writer writes a length of 0 for no remarks, never a negative one.
        if (r->lines && length < 0)
            return Util_Fields_Fail(r, "Länge der Vorbemerkung " + std::to_string(length));
        return Util_Fields_End_Line(r);
    }
    // The length comes from the file: it must fit in what the file still holds
    // (one separating blank and the text), so that a damaged number cannot
    // ask for an allocation of any size.
    long left = Bytes_Left(file);
    long limit = left >= 0 ? left - 1 : MAX_REMARKS_UNSIZED;
    // With 21 bytes left, a length of 20 is accepted and 21 is refused before anything is
    // allocated.
    if (static_cast<long>(length) > limit)
        return Util_Fields_Fail(r,
                                "Länge der Vorbemerkung " + std::to_string(length) + " größer als die Datei");
    char *text =
        static_cast<char *>(Util_Malloc(__FILE__, __LINE__, "remarks", static_cast<size_t>(length) + 1));
    if (!text) Dlg_Out_Of_Memory();
    if (Util_Fields_Bytes(r, text, static_cast<size_t>(length)) != 0 || Util_Fields_End_Line(r) != 0) {
        // The text belongs to no record yet, so this is the one place that can free it.
        Util_Free(__FILE__, __LINE__, "remarks", text);
        return 1;
    }
    Util_Convert_Tilde_To_Blank(text);
    Axial_Free_Output_Options(o);
    o->remarks = text;
    return 0;
}
