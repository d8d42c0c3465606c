// Load table of the hinged beam connection module.
#include "stahl_ec3/gelenkanschl/last_gelenkanschl.h"

#include <algorithm>
#include <cstring>

#include "output/basepath.h"
#include "ui/textfile.h"

namespace {

Hinge_Load_Rec *Alloc_Entries(Hinge_Load_Rec *old, int n)
{
    Util_Free(__FILE__, __LINE__, "Hinge_Load_Rec", old);
    auto *e = static_cast<Hinge_Load_Rec *>(
        Util_Calloc(__FILE__, __LINE__, "Hinge_Load_Rec", static_cast<size_t>(n), sizeof(Hinge_Load_Rec)));
    if (!e) Dlg_Out_Of_Memory();
    for (int i = 0; i < n; i++) std::strcpy(e[i].name, " ");
    return e;
}

} // namespace

void Hinge_Load_Alloc(Hinge_Load_Tab *tab, int n, int kind)
{
    if (!tab) return;
    n = std::max(n, 1);
    tab->count = n;
    tab->kind = kind;
    tab->entries_0 = Alloc_Entries(tab->entries_0, n);
    tab->entries_1 = Alloc_Entries(tab->entries_1, n);
}

void Hinge_Load_Copy(const Hinge_Load_Tab *source, Hinge_Load_Tab *target)
{
    if (!source || !target || source == target) return;
    Hinge_Load_Alloc(target, source->count, source->kind);
    const int n = std::max(source->count, 1);
    for (int i = 0; i < n; i++) {
        target->entries_0[i] = source->entries_0[i];
        target->entries_1[i] = source->entries_1[i];
    }
}
