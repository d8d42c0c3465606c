// Data-file block of a member cross section.
#include "stahl_ec3/sections/xsectfile.h"

#include <cstring>

#include "output/datafld.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "stahl_ec3/sections/xsectcomp.h"

// Writes a cross-section record as a text block and reads it back, bringing blocks of older
// versions to the present state on the way. Xsect_Write puts the version number first, and
// Xsect_Read decides by it which of the later fields exist, so both must keep the same field
// order. Fields that an old block lacks keep what Xsect_Init put there. The two flags defined here
// limit each notice about the profile database to one showing per run.
int xsect_prof_manager_missing_shown = 0;
int xsect_prof_manager_available_shown = 0;

namespace {

[[nodiscard]] bool read_int(FILE *f, int *v) { return Util_Read_Int(f, v) == 0; }

// A number that is not finite makes the read fail.
[[nodiscard]] bool read_real(FILE *f, double *v) { return Util_Read_Finite(f, v) == 0; }

// The name token: at most 39 characters; a longer token is a read error.
[[nodiscard]] bool read_name(FILE *f, char name[40])
{
    // Room for 40 characters and the terminator, one more than a name may have: an overlong token
    // shows up with length 40 and is refused, instead of being cut and leaving its rest to the
    // next field.
    char token[41];
    if (std::fscanf(f, "%40s", token) != 1) return false;
    if (std::strlen(token) > 39) return false;
    std::memcpy(name, token, std::strlen(token) + 1);
    Util_Convert_Tilde_To_Blank(name);
    Util_Pad_Blanks(name, 40);
    return true;
}

void show_once(int *shown, const char *text)
{
    // In refresh mode the notice is skipped without being marked as shown, so a later ordinary
    // read can still bring it.
    if (*shown || refresh_mode) return;
    *shown = 1;
    PrintMessage(text);
}

// Versions 0 and 1: a library profile is taken again from the library; the
// type codes of other sections are renumbered (the round bar, today's code 2,
// did not exist then).
void upgrade_old_block(Xsect_Rec *rec)
{
    if (rec->source != XSECT_SOURCE_LIBRARY) {
        // Old code 2 becomes 3, old 3 becomes 4; codes 0 and 1 keep their meaning.
        if (rec->type >= 2) rec->type += 1;
        return;
    }
    char name[sizeof rec->name];
    std::memcpy(name, rec->name, sizeof name);
    if (Xsect_Take_Library_Profile(rec, name))
        Xsect_Complete_Values(rec); // the input check completes it and reports
}

} // namespace

int Xsect_Write(FILE *file, const Xsect_Rec *rec)
{
    if (!file || !rec) return 1;
    char name[sizeof rec->name];
    std::memcpy(name, rec->name, sizeof name);
    name[sizeof name - 1] = '\0';
    Util_Pad_Blanks(name, sizeof name);
    // The reader takes the name with %s, which would stop at the first blank.
    Util_Convert_Blank_To_Tilde(name);
    bool ok = std::fprintf(file, " %d\n", XSECT_DATA_VERSION) > 0;
    ok = ok && std::fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", rec->source, rec->type,
                            rec->h, rec->t_w, rec->b_fo, rec->t_fo, rec->b_fu, rec->t_fu, rec->rolled, rec->r,
                            rec->a_o, rec->a_u) > 0;
    ok = ok && std::fprintf(file, " %s\n", name) > 0;
    ok = ok && Matl_Write(file, &rec->matl) == 0;
    ok = ok && std::fprintf(file, " %lf %d\n", rec->r2, rec->prof_manager) > 0;
    ok = ok && std::fprintf(file, " %lf %lf %d %d\n", rec->b_ueo, rec->b_ueu, rec->thru_welded_o,
                            rec->thru_welded_u) > 0;
    ok = ok && std::fprintf(file, " %d\n", rec->hot_formed) > 0;
    return ok && !std::ferror(file) ? 0 : 1;
}

int Xsect_Read(FILE *file, Xsect_Rec *rec)
{
    if (!file || !rec) return 1;
    Xsect_Init(rec);
    int version = 0;
    if (!read_int(file, &version)) return 1;
    if (!Util_Check_File_Version(version, XSECT_DATA_VERSION, FILE_VERSION_INPUT)) return 1;
    if (Util_Read_Fields(file, &rec->source, &rec->type, &rec->h, &rec->t_w, &rec->b_fo, &rec->t_fo,
                         &rec->b_fu, &rec->t_fu, &rec->rolled, &rec->r, &rec->a_o, &rec->a_u) != 12)
        return 1;
    if (version >= 1 && !read_name(file, rec->name)) return 1;
    if (Matl_Read(file, &rec->matl) != 0) return 1;
    // Runs after the name is read, because a library profile is looked up again by that name.
    if (version <= 1) upgrade_old_block(rec);
    if (version >= 3 && !read_real(file, &rec->r2)) return 1;
    if (version >= 4) {
        int present = Prof_Open_Library(nullptr);
        if (!read_int(file, &rec->prof_manager)) return 1;
        if (!present && rec->prof_manager == 1 && rec->source == XSECT_SOURCE_LIBRARY) {
            show_once(&xsect_prof_manager_missing_shown,
                      "!! ACHTUNG !!\nDer neue Zudereredurez ist nicht verfügbar.\n"
                      "Die betroffenen Profile werden parametrisiert angezeigt.");
            rec->source = XSECT_SOURCE_PARAM;
        }
        // The record takes the state found now, not the stored one. A block with 1 read without
        // the database goes on as a parametrised section with 0, and writing it again stores
        // exactly that.
        rec->prof_manager = present;
    } else {
        rec->prof_manager = Prof_Open_Library(nullptr);
        if (rec->prof_manager == 1 && rec->source == XSECT_SOURCE_LIBRARY)
            show_once(
                &xsect_prof_manager_available_shown,
                "!! Der neue Zudereredurez ist verfügbar !!\nBitte kontrollieren Sie die gewählten Profile.");
    }
    if (version >= 5 && (!read_real(file, &rec->b_ueo) || !read_real(file, &rec->b_ueu))) return 1;
    if (version >= 6 && (!read_int(file, &rec->thru_welded_o) || !read_int(file, &rec->thru_welded_u)))
        return 1;
    // Blocks of versions 6 to 9 end before this field, so hot_formed keeps its initial value.
    if (version >= 10 && !read_int(file, &rec->hot_formed)) return 1;
    return 0;
}
