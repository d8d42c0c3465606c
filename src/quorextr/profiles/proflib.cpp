// Entry layer of the rolled-profile library.
#include "quorextr/profiles/proflib.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "output/datafld.h"
#include "quorextr/exchange/qimport.h"
#include "quorextr/thinwalled/dwqbvals.h"

// Turns a profile name into member section values in millimetres. Prof_Open_Library switches on
// the database and the engine's settings once per run and clears the caller's reference. Prof_Find
// ties a name to its library record, and Prof_Ref_Xsect_Values scales that record's centimetre
// values.
int prof_library_opened = 0;
int prof_database_used = 0;

int Prof_Open_Library(Prof_Ref_Rec *ref)
{
    if (!prof_library_opened) {
        Prof_Enable_Database();
        if (Prof_Database_Enabled() == 1) prof_database_used = 1;
        DWQB_Set_Library_Ready();
        DWQB_Set_Exact_Strip_Switch();
        Qimport_Enable();
        prof_library_opened = 1;
    }
    // The reference is cleared on every call, also when the library is already open.
    if (ref) {
        ref->name[0] = '\0';
        ref->record = nullptr;
    }
    return prof_database_used;
}

void Prof_Find(Prof_Ref_Rec *ref, const char *name)
{
    if (!ref || !name) return;
    // A name longer than the field is cut to its 39 characters.
    char trimmed[sizeof ref->name];
    std::snprintf(trimmed, sizeof trimmed, "%s", name);
    Util_Trim_Blanks(trimmed);
    ref->record = Prof_Get_Record(trimmed);
    // A failed lookup leaves the previous name in place, while the record becomes null.
    if (ref->record) std::memcpy(ref->name, trimmed, sizeof ref->name);
    Util_Pad_Blanks(ref->name, sizeof ref->name);
}

void Prof_Ref_Xsect_Values(Prof_Ref_Rec *ref, Prof_Xsect_Values_Rec *out)
{
    if (!ref || !out) return;
    if (!ref->record) {
        char own[sizeof ref->name];
        std::memcpy(own, ref->name, sizeof own);
        // Prof_Find reads the name as a C string, so the copy must end within the field.
        own[sizeof own - 1] = '\0';
        Prof_Find(ref, own);
    }
    *out = Prof_Xsect_Values_Rec{};
    const Prof_Lib_Rec *lib = ref->record;
    if (!lib) {
        std::snprintf(out->name, sizeof out->name, "???");
        Util_Pad_Blanks(out->name, sizeof out->name);
        return;
    }
    const float *c = lib->values;
    out->h = 10.0 * c[0];
    out->t_w = 10.0 * c[2];
    out->b_f = 10.0 * c[1];
    out->t_f = 10.0 * c[3];
    out->rolled = 1;
    // A radius under 0.01 mm counts as missing and the flange thickness replaces it: c[25] = 0
    // with c[3] = 1.2 gives r = 12.
    out->r = 10.0 * c[25] < 0.01 ? out->t_f : 10.0 * c[25];
    out->r2 = c[26] < 0 ? 0 : 10.0 * c[26];
    std::memcpy(out->name, ref->name, sizeof out->name);
    Util_Pad_Blanks(out->name, sizeof out->name);
    out->A = 100.0 * c[4];
    out->y_s = -10.0 * c[7];
    out->z_s = 10.0 * (c[0] - c[6]);
    out->I_y = 1e4 * c[9];
    out->I_z = 1e4 * c[10];
    // c[8] is a tangent: 1 gives 45 degrees.
    out->alpha = std::atan(c[8]) * 57.29577951308232;
    // ½·(I_ξ − I_η)·sin(−2α), converted from cm⁴ to mm⁴.
    out->I_yz = std::fabs(out->alpha) > 0.01
                    ? 5000.0 * (c[13] - c[18]) * std::sin(-0.03490658503988659 * out->alpha)
                    : 0.0;
    out->I_T = 1e4 * c[23];
    out->I_w = 1e6 * c[24];
    out->W_pl_y = 1000.0 * c[16];
    out->W_pl_z = 1000.0 * c[21];
}
