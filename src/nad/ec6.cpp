// EN 1996 section: defaults, the "#EC6" block, compare and copy.
#include "nad/ec6.h"

#include "nad/appdef.h"
#include "nad/nadio.h"
#include "nad/nadprint.h"
#include "nad/nadset.h"
#include "nad/normen.h"
#include "output/datafld.h"
#include "platform/quorgrft.h"

#include <cmath>

// Holds the masonry partial factors of an annex set and carries them through their life: defaults,
// file block, comparison, copy and printout. The initialisers fill every field, and the reader
// starts from the recommended values set here, so a short or damaged block still leaves a usable
// record. Writer and reader depend on the same field order: version, flag, then the persistent,
// accidental, seismic and serviceability factors. The printout takes the active set and asks
// NAD_EC6_Visibility which rows to show. A null record gives a null result here.
NAD_EC6_Rec *NAD_EC6_Init(NAD_EC6_Rec *rec)
{
    if (!rec) return nullptr;
    rec->rules_flag = 0;
    rec->gm_persistent = 1.5;
    rec->gm_accidental = 1.5;
    rec->gm_seismic = 1.5;
    rec->gm_sls = 1.0;
    return rec;
}

// Sets all fields itself and does not build on NAD_EC6_Init, so a new field has to be added in
// both. The German values differ in the accidental (1.3) and seismic (1.2) factors and in the
// flag.
NAD_EC6_Rec *NAD_EC6_Init_DE(NAD_EC6_Rec *rec)
{
    if (!rec) return nullptr;
    rec->rules_flag = 1;
    rec->gm_persistent = 1.5;
    rec->gm_accidental = 1.3;
    rec->gm_seismic = 1.2;
    rec->gm_sls = 1.0;
    return rec;
}

// Changes the flag alone; the factors stay as they are and do not switch to the German values.
void NAD_EC6_Set_Rules_Flag(NAD_EC6_Rec *rec, int flag)
{
    if (rec) rec->rules_flag = flag;
}

// Each write runs only if the one before succeeded, so a negative result survives to the end. Null
// arguments give 0 and write nothing.
int NAD_EC6_Write(FILE *file, const NAD_EC6_Rec *rec)
{
    if (!file || !rec) return 0;
    int n = std::fprintf(file, " %d\n", NAD_EC6_BLOCK_VERSION);
    if (n >= 0) n = std::fprintf(file, " %d\n", rec->rules_flag);
    // %lf writes six decimals, so 1.35 becomes 1.350000; the rounding stays far below the
    // tolerance of NAD_EC6_Compare.
    if (n >= 0) n = std::fprintf(file, " %lf", rec->gm_persistent);
    if (n >= 0) n = std::fprintf(file, " %lf", rec->gm_accidental);
    if (n >= 0) n = std::fprintf(file, " %lf", rec->gm_seismic);
    if (n >= 0) n = std::fprintf(file, " %lf\n", rec->gm_sls);
    return n;
}

// A block that ends early or holds no factors keeps the recommended values
// for what it lacks: a masonry factor of 0 would make every resistance infinite.
int NAD_EC6_Read(FILE *file, NAD_EC6_Rec *rec)
{
    if (!file || !rec) return 1;
    // Comes before any reading, so that each early return leaves a complete record.
    NAD_EC6_Init(rec);
    int version = 0;
    int flag = 0;
    if (Util_Read_Int(file, &version) != 0) return 1;
    if (Util_Read_Int(file, &flag) != 0) return 1;
    // The flag is held in a local until the version is accepted; a refused block leaves it at 0.
    if (!NAD_Block_Version_Ok(version, NAD_EC6_BLOCK_VERSION)) return 1;
    rec->rules_flag = flag;
    // A factor line cut short is a block not read whole, as in the other
    // sections; a factor out of range counts as read (it is replaced below).
    int result = 0;
    if (version > 0) {
        // The slots stand in the order in which NAD_EC6_Write puts the factors out; changing one
        // means changing the other.
        double *slots[4] = {&rec->gm_persistent, &rec->gm_accidental, &rec->gm_seismic, &rec->gm_sls};
        for (double *slot : slots) {
            if (!NAD_Read_Factor(file, slot)) {
                result = 1;
                break;
            }
        }
    }
    // The fallbacks are the recommended values even for a block with the German flag: an unusable
    // accidental factor becomes 1.5, not 1.3. The check also runs after a block cut short.
    NAD_EC6_Rec d;
    NAD_EC6_Init(&d);
    rec->gm_persistent = NAD_Valid_Resistance_Factor(rec->gm_persistent, d.gm_persistent);
    rec->gm_accidental = NAD_Valid_Resistance_Factor(rec->gm_accidental, d.gm_accidental);
    rec->gm_seismic = NAD_Valid_Resistance_Factor(rec->gm_seismic, d.gm_seismic);
    rec->gm_sls = NAD_Valid_Resistance_Factor(rec->gm_sls, d.gm_sls);
    return result;
}

// A null record equals nothing, not even another null.
int NAD_EC6_Compare(const NAD_EC6_Rec *a, const NAD_EC6_Rec *b)
{
    if (!a || !b) return 0;
    if (a->rules_flag != b->rules_flag) return 0;
    const double da[4] = {a->gm_persistent, a->gm_accidental, a->gm_seismic, a->gm_sls};
    const double db[4] = {b->gm_persistent, b->gm_accidental, b->gm_seismic, b->gm_sls};
    for (int i = 0; i < 4; i++) {
        // Factors count as equal up to 0.0001 apart: 1.5 and 1.50005 match, 1.5 and 1.5002 do not.
        if (std::fabs(da[i] - db[i]) > 0.0001) return 0;
    }
    return 1;
}

// Copies the rules flag along with the factors; if either pointer is null, the target stays
// unchanged.
void NAD_EC6_Copy(const NAD_EC6_Rec *src, NAD_EC6_Rec *dst)
{
    if (!dst || !src) return;
    *dst = *src;
}

// Both pointers are written without a check and must be valid. Without a parts list the main block
// is shown in any case, the accidental and seismic rows only for applications 100 and 94.
void NAD_EC6_Visibility(int *show_243, int *show_acc)
{
    if (NAD_App_Has_Parts_List()) {
        *show_243 = NAD_App_Uses_Part(6, 0);
        *show_acc = NAD_App_Uses_Part(6, 1);
    } else {
        const int number = NAD_Find_App_Definition();
        *show_243 = 1;
        *show_acc = (number == 100 || number == 94) ? 1 : 0;
    }
}

// Returns 0 with or without output. When the main block is hidden, the headings and an empty table
// are still written.
int NAD_EC6_Print(FILE *file)
{
    if (!file) return 0;
    const NAD_EC6_Rec *r = NAD_Get_EC6_Set();
    if (!r) return 0;
    int show_243 = 1, show_acc = 0;
    NAD_EC6_Visibility(&show_243, &show_acc);
    OLI_setFlags(file, 0x380);
    OLI_reserveSpaceCM(file, 6.0);
    NAD_Print_Selected_Heading(file);
    NAD_Print_Standard_Title(file, 22, false);
    OLI_setMarginsCM(file, 1, 0, 0);
    NAD_Print_Table_Head(file);
    if (show_243) {
        std::fprintf(file,
                     " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n");
        std::fprintf(
            file, "                                            im Grenzzustand der Tragfähigkeit für die\n");
        // %-5.2lf pads to five characters on the right, so 1.5 prints as "1.50 " and the text
        // after it keeps its column up to 99.99.
        std::fprintf(file,
                     "              └╬\\M╬r = %-5.2lf                    - ständige und vorübergehende "
                     "Bemessungssituation\n",
                     r->gm_persistent);
        // Nested in the main block, so this switch has no effect when show_243 is 0.
        if (show_acc) {
            std::fprintf(
                file,
                "              └╬\\M╬r = %-5.2lf                    - außergewöhnliche Bemessungssituation\n",
                r->gm_accidental);
            std::fprintf(
                file, "              └╬\\M╬r = %-5.2lf                    - Erdbeben-Bemessungssituation\n",
                r->gm_seismic);
        }
        std::fprintf(
            file,
            " 2.4.4        └╬\\M╬r = %-5.2lf                    im Grenzzustand der Gebrauchstauglichkeit\n",
            r->gm_sls);
    }
    std::fprintf(file, "#END_OF_TEXT\n");
    return 0;
}
