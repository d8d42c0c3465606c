// Weld record: reset, defaults, copy, compare and its block in the module
// data files.
#include "stahl_ec3/elements/weld.h"

#include <cmath>

#include "output/datafld.h"

// Gives a weld record a defined state and carries it through a versioned text block. Defaults and
// copying both start from the reset, which leaves a fillet weld at a 90° T-joint with no
// dimensions. Writer and reader share one field order, in which later versions append their values
// at the end, so both must change together with the version number.
Weld_Rec *Weld_Reset(Weld_Rec *weld)
{
    if (!weld) return nullptr;
    weld->type = WELD_FILLET;
    weld->a = 0.0;
    weld->e = 0.0;
    weld->l_w = 0.0;
    weld->theta = 90.0;
    weld->d = 0.0;
    weld->l = 0.0;
    weld->full_penetration = 0;
    weld->full_length = 0;
    return weld;
}

void Weld_Init(Weld_Rec *weld)
{
    if (!weld) return;
    Weld_Reset(weld);
    weld->a = 4.0;
    weld->full_length = 1;
    // The rules that need no plate thickness: the minimum throat hint and the
    // plug weld's hole length; the default weld breaks none of them.
    Weld_Complete_Throat_Rules(weld);
}

// A null source still leaves the destination in the reset state, not with its old values.
Weld_Rec *Weld_Copy(const Weld_Rec *src, Weld_Rec *dst)
{
    if (!dst) return nullptr;
    Weld_Reset(dst);
    if (src) *dst = *src;
    return dst;
}

int Weld_Compare(const Weld_Rec *w1, const Weld_Rec *w2)
{
    // A missing record equals nothing, so two null pointers also compare as different.
    if (!w1 || !w2) return 0;
    if (w1->type != w2->type || w1->full_penetration != w2->full_penetration ||
        w1->full_length != w2->full_length)
        return 0;
    const double pairs[6][2] = {{w1->a, w2->a}, {w1->e, w2->e},         {w1->l_w, w2->l_w},
                                {w1->d, w2->d}, {w1->theta, w2->theta}, {w1->l, w2->l}};
    // Absolute tolerance for lengths and angles alike: throats of 4.0 and 4.005 match, 4.0 and
    // 4.02 do not.
    for (const auto &p : pairs)
        if (std::fabs(p[0] - p[1]) > 0.01) return 0;
    return 1;
}

int Weld_Write(FILE *file, const Weld_Rec *weld)
{
    if (!file || !weld) return 1;
    if (std::fprintf(file, " %d\n", (int)WELD_DATA_VERSION) < 0) return 1;
    // The sixth value is a retired integer field, always 0.
    if (std::fprintf(file, " %d %lf %lf %lf %d %d %lf %lf %d %lf\n", weld->type, weld->a, weld->d, weld->l,
                     weld->full_penetration, 0, weld->theta, weld->l_w, weld->full_length, weld->e) < 0)
        return 1;
    return std::ferror(file) ? 1 : 0;
}

int Weld_Data_Block(FILE *file, const Weld_Rec *weld) { return Weld_Write(file, weld); }

// Fields go straight into the caller's record, so after a return of 1 it may be partly
// overwritten.
int Weld_Read(FILE *file, Weld_Rec *weld)
{
    if (!file || !weld) return 1;
    int v = 0;
    if (std::fscanf(file, "%d", &v) != 1) return 1;
    if (!Util_Check_File_Version(v, WELD_DATA_VERSION, FILE_VERSION_INPUT)) return 1;
    int retired = 0;
    if (Util_Read_Fields(file, &weld->type, &weld->a, &weld->d, &weld->l, &weld->full_penetration, &retired,
                         &weld->theta) != 7)
        return 1;
    // Version 0 blocks end after theta; reading on would consume the data that follows the block.
    if (v >= 1) {
        if (Util_Read_Fields(file, &weld->l_w, &weld->full_length) != 2) return 1;
    } else {
        weld->l_w = 0.0;
        weld->full_length = 0;
    }
    // A version 1 block has no penetration depth, and 0 counts as none.
    if (v >= 2) {
        if (Util_Read_Fields(file, &weld->e) != 1) return 1;
    } else {
        weld->e = 0.0;
    }
    return 0;
}
