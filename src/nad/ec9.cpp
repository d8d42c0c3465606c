// EN 1999 section: defaults, the versioned "#EC9" block, compare and copy.
#include "nad/ec9.h"

#include "nad/appdef.h"
#include "nad/nadio.h"
#include "nad/nadprint.h"
#include "nad/nadset.h"
#include "nad/normen.h"
#include "output/datafld.h"
#include "platform/quorgrft.h"

#include <cmath>

namespace {

// Holds the aluminium factors of an annex set, with defaults, a versioned file block, comparison,
// copy and printout. This index-to-field table lets the writer, the reader's check and the
// comparison loop over the factors: 0 to 8 are partial factors, 9 is the constant C. Its order is
// also the file order of the current block, so moving an entry changes the format. The index is
// not checked and must lie in 0 to 9. Reading fills in the defaults, lets Read_Body overwrite what
// the block holds, then replaces unusable values.
double *Factor(NAD_EC9_Rec *rec, int i)
{
    double *f[10] = {&rec->gm0_section, &rec->gm1_instability, &rec->gm2_tension_fracture, &rec->gm_pins,
                     &rec->gm_welds,    &rec->gm_slip_sls,     &rec->gm_slip_uls,          &rec->gm_bonded,
                     &rec->gm_pins_sls, &rec->c_eq_6_15};
    return f[i];
}

// Later versions hold more numbers: three in version 1, eight in 2, nine in 3 and ten in 4. What
// an older block lacks keeps the default the caller has set. Returns 1 as soon as a value cannot
// be read.
[[nodiscard]] int Read_Body(FILE *file, NAD_EC9_Rec *rec)
{
    int v = 0;
    if (Util_Read_Int(file, &v) != 0) return 1;
    if (Util_Read_Int(file, &rec->rules_flag) != 0) return 1;
    if (!NAD_Block_Version_Ok(v, NAD_EC9_BLOCK_VERSION)) return 1;
    // Keeps the version found in the file, which may be lower than the current one.
    rec->version = v;
    if (v <= 0) return 0;
    // Partial factors: a refused one keeps its recommended value and the block goes on.
    auto rd = [file](double *slot) { return NAD_Read_Factor(file, slot); };
    // Before version 4 the file has no M1, and M2 directly follows M0. The values 1.10 1.25
    // therefore give M0 = M1 = 1.10 and M2 = 1.25.
    if (v < 4) {
        if (!rd(&rec->gm0_section)) return 1;
        if (!rd(&rec->gm2_tension_fracture)) return 1;
        rec->gm1_instability = rec->gm0_section;
    } else {
        // The || chain reads from left to right and stops at the first failure, so its order is
        // the order in the file.
        if (!rd(&rec->gm0_section) || !rd(&rec->gm1_instability) || !rd(&rec->gm2_tension_fracture)) return 1;
    }
    if (!rd(&rec->gm_pins)) return 1;
    if (v >= 2) {
        if (!rd(&rec->gm_welds) || !rd(&rec->gm_slip_sls) || !rd(&rec->gm_slip_uls) || !rd(&rec->gm_bonded) ||
            !rd(&rec->gm_pins_sls))
            return 1;
    }
    if (v >= 3) {
        // C is not a partial factor, so it goes through the plain field reader; its range is
        // checked later in NAD_EC9_Read.
        if (Util_Read_Fields(file, &rec->c_eq_6_15) != 1) return 1;
    }
    return 0;
}

} // namespace

// Also sets the block version to the current one, which Read_Body replaces by that of the file.
NAD_EC9_Rec *NAD_EC9_Init(NAD_EC9_Rec *rec)
{
    if (!rec) return nullptr;
    rec->rules_flag = 0;
    rec->version = NAD_EC9_BLOCK_VERSION;
    rec->gm0_section = 1.10;
    rec->gm1_instability = 1.10;
    rec->gm2_tension_fracture = 1.25;
    rec->gm_pins = 1.25;
    rec->gm_welds = 1.25;
    rec->gm_slip_sls = 1.10;
    rec->gm_slip_uls = 1.25;
    rec->gm_bonded = 3.00;
    rec->gm_pins_sls = 1.00;
    rec->c_eq_6_15 = 1.20;
    return rec;
}

// The German set uses the recommended factors unchanged; only the flag differs.
NAD_EC9_Rec *NAD_EC9_Init_DE(NAD_EC9_Rec *rec)
{
    if (!NAD_EC9_Init(rec)) return nullptr;
    rec->rules_flag = 1;
    return rec;
}

void NAD_EC9_Set_Rules_Flag(NAD_EC9_Rec *rec, int flag)
{
    if (rec) rec->rules_flag = flag;
}

// Writes the current block version, not rec->version, because all ten values are put out. A record
// read from an older block is thus saved in the current layout.
int NAD_EC9_Write(FILE *file, const NAD_EC9_Rec *rec)
{
    if (!file || !rec) return 0;
    int n = std::fprintf(file, " %d\n", NAD_EC9_BLOCK_VERSION);
    if (n >= 0) n = std::fprintf(file, " %d\n", rec->rules_flag);
    // Factor needs a record it may change, so a const one is copied first.
    NAD_EC9_Rec copy = *rec;
    // The ninth factor ends the line, and C follows on a line of its own.
    for (int i = 0; i < 9 && n >= 0; i++)
        n = std::fprintf(file, i < 8 ? " %lf" : " %lf\n", *Factor(&copy, i));
    if (n >= 0) n = std::fprintf(file, " %lf\n", rec->c_eq_6_15);
    return n;
}

int NAD_EC9_Read(FILE *file, NAD_EC9_Rec *rec)
{
    if (!file || !rec) return 1;
    NAD_EC9_Init(rec);
    int result = Read_Body(file, rec);
    // A factor of 0 or garbage would divide every aluminium resistance by
    // nothing; it keeps the recommended value instead.
    NAD_EC9_Rec d;
    NAD_EC9_Init(&d);
    // Runs even after a failed read, so the record is usable whatever the result says. C has its
    // own check because the one for resistance factors is meant for divisors.
    for (int i = 0; i < 9; i++)
        *Factor(rec, i) = NAD_Valid_Resistance_Factor(*Factor(rec, i), *Factor(&d, i));
    *Factor(rec, 9) = NAD_Valid_Factor(*Factor(rec, 9), *Factor(&d, 9)); // c of eq. 6.15, no partial factor
    return result;
}

// The block version is left out: a version 3 and a version 4 record with the same flag and factors
// are equal. C is compared with the same tolerance as the rest.
int NAD_EC9_Compare(const NAD_EC9_Rec *a, const NAD_EC9_Rec *b)
{
    if (!a || !b) return 0;
    if (a->rules_flag != b->rules_flag) return 0;
    NAD_EC9_Rec ca = *a;
    NAD_EC9_Rec cb = *b;
    for (int i = 0; i < 10; i++) {
        if (std::fabs(*Factor(&ca, i) - *Factor(&cb, i)) > 0.0001) return 0;
    }
    return 1;
}

// Takes over everything but the block version, which stays that of the target. The target must
// therefore be initialised before the call.
void NAD_EC9_Copy(const NAD_EC9_Rec *src, NAD_EC9_Rec *dst)
{
    if (!dst || !src) return;
    // Saved first because the assignment overwrites the whole record.
    int version = dst->version;
    *dst = *src;
    dst->version = version;
}

// Without a parts list all three groups are shown; the application number plays no part, unlike in
// the masonry section. The three pointers must be valid.
void NAD_EC9_Visibility(int *sections, int *fracture, int *joints)
{
    const bool listed = NAD_App_Has_Parts_List() != 0;
    *sections = listed ? NAD_App_Uses_Part(9, 0) : 1;
    *fracture = listed ? NAD_App_Uses_Part(9, 1) : 1;
    *joints = listed ? NAD_App_Uses_Part(9, 2) : 1;
}

int NAD_EC9_Print(FILE *file)
{
    if (!file) return 0;
    const NAD_EC9_Rec *r = NAD_Get_EC9_Set();
    if (!r) return 0;
    int show_section = 1, show_fracture = 1, show_joints = 1;
    NAD_EC9_Visibility(&show_section, &show_fracture, &show_joints);
    auto row = [file](const char *symbol, double value, const char *label) {
        NAD_Print_Factor_Row(file, symbol, value, label);
    };
    OLI_setFlags(file, 0x380);
    OLI_reserveSpaceCM(file, 6.0);
    NAD_Print_Standard_Title(file, 29, false);
    NAD_Print_Table_Head(file);
    if (show_section) {
        std::fprintf(file, " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n");
        row("└╬\\M0╬r", r->gm0_section, "Querschnittsversagen");
        row("└╬\\M1╬r", r->gm1_instability, "Stabilitätsversagen");
        // The tension row depends on two switches, as it belongs to the cross-section group.
        if (show_fracture) row("└╬\\M2╬r", r->gm2_tension_fracture, "Bruchversagen infolge Zug");
    }
    // The constant C is printed whatever the switches say.
    std::fprintf(file, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
    // %-7.7s both pads and cuts the symbol to seven characters, which keeps the equals sign in
    // place.
    std::fprintf(file, "              %-7.7s = %-5.2lf               %-40s\n", "C", r->c_eq_6_15,
                 "Konstante, ANMERKUNG 2");
    // Connections need the section switch as well; with joints alone the table holds just the row
    // for C.
    if (show_section && show_joints) {
        std::fprintf(file, " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n");
        row("└╬\\Mp╬r", r->gm_pins, "Bolzenverbindungen");
        row("└╬\\Mw╬r", r->gm_welds, "Schweißverbindungen");
        row("└╬\\Ms,ser╬r", r->gm_slip_sls, "Gleitwiderstand im GZ d. Gebrauchst.");
        row("└╬\\Ms,ult╬r", r->gm_slip_uls, "Gleitwiderstand im GZ d. Tragf.");
        row("└╬\\Ma╬r", r->gm_bonded, "Geklebte Verbindungen");
        row("└╬\\Mp,ser╬r", r->gm_pins_sls, "Bolzen im GZ d. Gebrauchst.");
    }
    std::fprintf(file, "\n");
    std::fprintf(file, "#END_OF_TEXT\n");
    return 0;
}
