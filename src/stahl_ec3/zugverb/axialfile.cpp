// The position's input file: writer and reader of the axial-force record.
#include "stahl_ec3/zugverb/axialfile.h"

#include "nad/legacy.h"
#include "nad/registry.h"
#include "output/basepath.h"
#include "output/datafld.h"
#include "stahl_ec3/zugverb/axialabgleich.h"
#include "stahl_ec3/zugverb/zugverb.h"

#include <cstring>
#include <string>

int Axial_Write_Record(FILE *file, const Axial_Rec *rec)
{
    // A record without its combinations would give a file whose count and
    // names the reader could not tell apart from what follows.
    if (!file || !rec || !rec->loads || rec->load_count < 1) return 1;
    if (std::fprintf(file, " %d\n", static_cast<int>(AXIAL_FILE_VERSION)) < 0 ||
        Matl_Gamma_Write(file, &rec->partial_factors) != 0 || Matl_Write(file, &rec->material) != 0 ||
        Bolt_Write(file, &rec->bolt) != 0 || std::fprintf(file, " %d\n", rec->thread_in_shear_plane) < 0 ||
        Plate_Write(file, &rec->plate_1) != 0 || Plate_Write(file, &rec->plate_2) != 0)
        return 1;
    if (std::fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf\n", rec->bolts_along, rec->bolts_across, rec->e_x1,
                     rec->p_x, rec->e_z1, rec->p_z, rec->overlap, rec->gap) < 0 ||
        std::fprintf(file, " %lf %lf %d\n", rec->a_w, rec->l_w, rec->weld_two_sided) < 0 ||
        std::fprintf(file, " %d %d %d %d %d\n", rec->type, rec->weld_method, rec->check_bolt_spacing,
                     rec->check_weld_length, rec->neglect_eccentricity) < 0)
        return 1;
    if (std::fprintf(file, " %d\n", rec->load_count) < 0) return 1;
    for (int i = 0; i < rec->load_count; i++) {
        // One token of exactly 40 characters, blanks as '~'; the record keeps its text.
        char token[AXIAL_LOAD_NAME_SIZE];
        size_t n = strnlen(rec->loads[i].name, AXIAL_LOAD_NAME_SIZE - 1);
        std::memcpy(token, rec->loads[i].name, n);
        token[n] = '\0';
        Util_Pad_Blanks(token, AXIAL_LOAD_NAME_SIZE);
        Util_Convert_Blank_To_Tilde(token);
        if (std::fprintf(file, " %s %lf\n", token, rec->loads[i].N_Ed) < 0) return 1;
    }
    if (Axial_Write_Output_Options(file, &rec->output_options) != 0 ||
        std::fprintf(file, " %d\n", rec->auto_calc) < 0)
        return 1;
    return std::ferror(file) ? 1 : 0;
}

namespace {

// One line of the stream, without its line end; false at the end of the
// stream with nothing read.
bool Read_Raw_Line(FILE *stream, std::string *line)
{
    line->clear();
    int c;
    while ((c = std::fgetc(stream)) != EOF && c != '\n') line->push_back(static_cast<char>(c));
    return c != EOF || !line->empty();
}

bool Is_Blank_Line(const std::string &line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

// A line that is the key alone, blanks after it allowed.
bool Is_Key_Line(const std::string &line, const std::string &key)
{
    return line.compare(0, key.size(), key) == 0 && Is_Blank_Line(line.substr(key.size()));
}

// The annex name as its writer writes it: in guillemets, nothing but blanks
// around them (the reader skips blanks before the name, as in every line).
bool Is_Quoted_Name_Line(const std::string &line)
{
    const std::string open = "«", close = "»";
    const size_t begin = line.find_first_not_of(" \t");
    if (begin == std::string::npos || line.compare(begin, open.size(), open) != 0) return false;
    const size_t end = line.find(close, begin + open.size());
    return end != std::string::npos && Is_Blank_Line(line.substr(end + close.size()));
}

// After the record only blank lines stand, then the annex block or the end of
// the file: the key "ACTIV_NADNAME" on a line of its own, the annex name in
// guillemets on the next and blank lines to the end; or the key of the old
// files' local definitions, "ACTIV_NAD_EC2", also on a line of its own (a
// longer word that begins with it is no key), whose lines its reader reads to
// the end. Anything else (a second block, stray numbers, the record again) is
// a line the writer never wrote, and so is a control byte in any line.
int Check_Tail(Util_Fields_Rec *r)
{
    enum { BEFORE_BLOCK, NAME_NEXT, AFTER_NAME, LEGACY_BLOCK } where = BEFORE_BLOCK;
    std::string line;
    for (; Read_Raw_Line(r->stream, &line); r->line++) {
        switch (where) {
        case BEFORE_BLOCK:
            if (Is_Blank_Line(line)) continue;
            if (Is_Key_Line(line, "ACTIV_NADNAME"))
                where = NAME_NEXT;
            else if (Is_Key_Line(line, "ACTIV_NAD_EC2"))
                where = LEGACY_BLOCK;
            else
                return Util_Fields_Fail(r, "unerwarteter Inhalt");
            break;
        case NAME_NEXT:
            if (Util_Fields_Refuse_Control(r, line) != 0) return 1;
            if (!Is_Quoted_Name_Line(line)) return Util_Fields_Fail(r, "kein Name des Nationalen Anhangs");
            where = AFTER_NAME;
            break;
        case AFTER_NAME:
            if (!Is_Blank_Line(line)) return Util_Fields_Fail(r, "unerwarteter Inhalt");
            break;
        case LEGACY_BLOCK:
            break;
        }
        // The key lines and the old block's lines (a blank line holds none).
        if (where != AFTER_NAME && Util_Fields_Refuse_Control(r, line) != 0) return 1;
    }
    return where == NAME_NEXT ? Util_Fields_Fail(r, "kein Name des Nationalen Anhangs") : 0;
}

// Items 8 to 10: the bolt pattern, the weld, the type and its switches, each
// field held to the values the window can enter. Null when read, else the
// name of the block that is not.
const char *Read_Layout(Util_Fields_Rec *in, Axial_Rec *rec)
{
    const auto is_switch = [in](int *value) { return Util_Fields_Int_In(in, value, "Schalter", 0, 1); };
    if (Util_Fields_Int_In(in, &rec->bolts_along, "Anzahl der Schrauben", 0, AXIAL_MAX_BOLTS) != 0 ||
        Util_Fields_Int_In(in, &rec->bolts_across, "Anzahl der Schrauben", 0, AXIAL_MAX_BOLTS) != 0 ||
        Util_Fields_Line(in, &rec->e_x1, &rec->p_x, &rec->e_z1, &rec->p_z, &rec->overlap, &rec->gap) != 0)
        return "Schraubenbild unlesbar";
    if (Util_Fields_Read(in, &rec->a_w, &rec->l_w) != 0 || is_switch(&rec->weld_two_sided) != 0 ||
        Util_Fields_End_Line(in) != 0)
        return "Naht unlesbar";
    if (Util_Fields_Int_In(in, &rec->type, "Anschlusstyp", 0, AXIAL_TYPE_COUNT - 1) != 0 ||
        is_switch(&rec->weld_method) != 0 || is_switch(&rec->check_bolt_spacing) != 0 ||
        is_switch(&rec->check_weld_length) != 0 || is_switch(&rec->neglect_eccentricity) != 0 ||
        Util_Fields_End_Line(in) != 0)
        return "Anschlusstyp und Schalter unlesbar";
    return nullptr;
}

} // namespace

int Axial_Read_Record(FILE *file, Axial_Rec *rec, std::string *reason)
{
    Util_Fields_Rec in = Util_Fields_Open(file, 1);
    // Every failure names the block that could not be read and, for a damaged
    // line, the line and the value.
    const auto fail = [reason, &in](const std::string &why) {
        if (reason) *reason = in.reason.empty() ? why : why + " (" + in.reason + ")";
        return 1;
    };
    if (!rec) return fail("kein Datensatz");
    Axial_Init(rec);
    if (!file) return fail("keine Datei");

    // The file is read line by line: each line holds exactly the fields its
    // writer wrote, so that a missing or doubled number is a damaged file and
    // never moves the values after it into other fields.
    int version = 0;
    if (Util_Fields_Record_Version(&in, &version, AXIAL_FILE_VERSION,
                                   import_mode ? FILE_VERSION_IMPORT : FILE_VERSION_INPUT) != 0)
        return fail("Versionsnummer unlesbar");
    if (version < 0) {
        // The data files' request for the defaults: nothing of a record may
        // follow, only blank lines and the annex block.
        if (Check_Tail(&in) != 0)
            return fail("Versionsnummer " + std::to_string(version) +
                        " verlangt die Vorgabewerte, doch es folgen weitere Daten");
        Axial_Set_Defaults(rec);
        return 0;
    }

    if (Matl_Gamma_Read_Fields(&in, &rec->partial_factors) != 0)
        return fail("Teilsicherheitsbeiwerte unlesbar");
    // The steel blocks as the file holds them, before their completion, for
    // the notes of what the completion replaces.
    Matl_Rec steel{}, plate_1_steel{}, plate_2_steel{};
    if (Matl_Read_Fields(&in, &rec->material, &steel) != 0) return fail("Werkstoff unlesbar");
    const int bolt_line = in.line + 1;
    int bolt_version = 0;
    if (Bolt_Read_Fields(&in, &rec->bolt, &bolt_version) != 0) return fail("Schraube unlesbar");
    // The fastener of this program is the bolt; a rivet or pin the
    // calculation would take for one.
    if (rec->bolt.type != BOLT_TYPE_BOLT) {
        in.line = bolt_line;
        in.field = 1;
        (void)Util_Fields_Fail(&in, "Verbindungsmittel " + std::to_string(rec->bolt.type) +
                                        " statt 0 (Schraube, das Verbindungsmittel dieses Programms)");
        return fail("Schraube unlesbar");
    }
    if (Util_Fields_Int_In(&in, &rec->thread_in_shear_plane, "Schalter", 0, 1) != 0 ||
        Util_Fields_End_Line(&in) != 0)
        return fail("Scherfuge unlesbar");
    if (Plate_Read_Fields(&in, &rec->plate_1, &plate_1_steel) != 0) return fail("Blech 1 unlesbar");
    if (Plate_Read_Fields(&in, &rec->plate_2, &plate_2_steel) != 0) return fail("Blech 2 unlesbar");
    if (const char *block = Read_Layout(&in, rec)) return fail(block);

    // The count sizes an allocation: a number beyond what a position can hold
    // is a damaged file, not a request for memory; the writer never writes
    // fewer than one.
    int count = 0;
    if (Util_Fields_Int_In(&in, &count, "Anzahl der Lastkombinationen", 1, AXIAL_MAX_LOADS) != 0 ||
        Util_Fields_End_Line(&in) != 0)
        return fail("Anzahl der Lastkombinationen unlesbar");
    Axial_Alloc_Loads(rec, count);
    for (int i = 0; i < rec->load_count; i++) {
        Axial_Load_Rec *load = &rec->loads[i];
        if (Util_Fields_Text(&in, load->name, AXIAL_LOAD_NAME_SIZE) != 0 ||
            Util_Fields_Line(&in, &load->N_Ed) != 0)
            return fail("Lastkombination " + std::to_string(i + 1) + " unlesbar");
        if (!load->name[0]) Axial_Set_Load_Name(load, load->name); // an empty name is " "
    }

    if (Axial_Read_Output_Options_Fields(&in, &rec->output_options) != 0)
        return fail("Ausgabeoptionen unlesbar");
    if (Util_Fields_Int_In(&in, &rec->auto_calc, "Schalter", 0, 1) != 0 || Util_Fields_End_Line(&in) != 0)
        return fail("Schalter der automatischen Berechnung unlesbar");
    if (Check_Tail(&in) != 0) return fail("Datei nach dem Datensatz beschädigt");
    // What the completion of every calculation replaces of what the file
    // holds, said by the report.
    Axial_Rec stored = *rec;
    stored.material = steel;
    stored.plate_1.material = plate_1_steel;
    stored.plate_2.material = plate_2_steel;
    std::vector<Axial_File_Note> notes = Axial_Note_Completed_Fields(stored, bolt_version);
    if (!notes.empty()) rec->file_notes = new std::vector<Axial_File_Note>(std::move(notes));
    return 0;
}

void Axial_Read_Annex_Name(FILE *file)
{
    if (!file) return;
    // An annex that cannot be found raises its own warning and selection
    // dialog; the record goes on with whichever annex is active then.
    if (NAD_Read_Legacy_Key_2(file))
        (void)NAD_Select_By_Name(NAD_Get_Legacy_Active_Name());
    else
        (void)NAD_Read_Active_Name_Key(file);
}

namespace {

bool input_file_saved = false;

} // namespace

bool Axial_Input_File_Saved(void) { return input_file_saved; }

int Axial_Save_Input_File(const Axial_Rec *rec)
{
    if (!rec) return 1;
    Util_Atomic_Rec atomic;
    FILE *file = Util_Open_Base_Atomic(input_file_name, "w", &atomic);
    if (!file) return 1;
    if (Axial_Write_Record(file, rec) != 0) {
        Util_Abort_Atomic(&atomic);
        return 1;
    }
    NAD_Write_Active_Name_Key_2(file, 0);
    // The commit fails on any earlier write error of the stream as well.
    if (Util_Commit_Atomic(&atomic) != 0) return 1;
    input_file_saved = true;
    return 0;
}
