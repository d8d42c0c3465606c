// Line shear of the plastic limit method.
#include "quorextr/plastic/tsg.h"

#include <cmath>
#include <cstring>

#include "output/basepath.h"
#include "output/nachweis.h"

// Spreads the shear forces and torsion moments of a section over its line table and checks the sum
// against the applied forces. TSG_Calc counts the entries or leaves, provides one memory block for
// head and items, and fetches each entry by index through TSG_Get_Entry. Counting and fetching
// rest on the same leaf count, so index ranges and item numbers agree. The block belongs to the
// caller, is reused by later calls and goes back through TSG_Free.
int TSG_Calc_Line_Stresses(const Sclass_Forces_Rec *forces, const DWQB_Line_Table_Entry_Rec *e, double f_y,
                           TSG_Line_Item_Rec *item)
{
    return Sclass_Calc_Line_Stresses(forces, e, f_y, item);
}

// An entry without a sub-table of at least two items is itself one leaf, so the result is at least
// 1. TSG_Find_Leaf applies the same test; changing one alone shifts the indices.
int TSG_Count_Leaves(const DWQB_Line_Sub_Table_Rec *t)
{
    if (!t || t->count < 2 || !t->items) return 1;
    int n = 0;
    for (int i = 0; i < t->count; ++i) n += TSG_Count_Leaves(t->items[i].sub);
    return n;
}

int TSG_Count_Entries(const DWQB_Line_Table_Rec *t, int by_leaves)
{
    if (!t) return 0;
    if (!by_leaves) return t->count;
    int n = 0;
    for (int i = 0; i < t->count; ++i) n += TSG_Count_Leaves(t->entries[i].sub);
    return n;
}

// Descends depth first. With children of 2, 1 and 3 leaves, k = 3 passes the first two and enters
// the third with k = 0. A k beyond the last leaf gives e itself.
const DWQB_Line_Table_Entry_Rec *TSG_Find_Leaf(const DWQB_Line_Table_Entry_Rec *e, int k, int *before)
{
    if (before) *before = 0;
    if (!e) return nullptr;
    const DWQB_Line_Sub_Table_Rec *t = e->sub;
    if (!t || t->count < 2 || !t->items || k < 0) return e;
    int passed = 0;
    for (int i = 0; i < t->count; ++i) {
        const DWQB_Line_Table_Entry_Rec *c = &t->items[i];
        const int n = TSG_Count_Leaves(c->sub);
        if (k < passed + n) {
            int inner = 0;
            const DWQB_Line_Table_Entry_Rec *leaf = TSG_Find_Leaf(c, k - passed, &inner);
            if (before) *before = passed + inner;
            return leaf;
        }
        passed += n;
    }
    return e;
}

const DWQB_Line_Table_Entry_Rec *TSG_Get_Entry(const DWQB_Line_Table_Rec *t, int index, int by_leaves,
                                               int *top_index, int *position)
{
    if (top_index) *top_index = -1;
    if (position) *position = -1;
    if (!t || index < 0) return nullptr;
    if (!by_leaves) {
        if (index >= t->count) return nullptr;
        if (top_index) *top_index = index;
        return &t->entries[index];
    }
    int passed = 0;
    for (int i = 0; i < t->count; ++i) {
        const DWQB_Line_Table_Entry_Rec *e = &t->entries[i];
        const int n = TSG_Count_Leaves(e->sub);
        if (index < passed + n) {
            if (top_index) *top_index = i;
            int before = 0;
            const DWQB_Line_Table_Entry_Rec *leaf = TSG_Find_Leaf(e, index - passed, &before);
            // The position stays −1 when the top entry is its own leaf.
            if (position && leaf != e) *position = index - passed;
            return leaf;
        }
        passed += n;
    }
    return nullptr;
}

const DWQB_Line_Table_Entry_Rec *TSG_Get_Entry_At(const DWQB_Line_Table_Rec *t, int index, int by_leaves,
                                                  int *top_index, int *position)
{
    return TSG_Get_Entry(t, index, by_leaves, top_index, position);
}

int TSG_Calc(const Sclass_Forces_Rec *forces, const DWQB_Line_Table_Rec *table, double f_y,
             TSG_Result_Rec **result, int least_capacity, int by_leaves)
{
    if (!result) return 0;
    if (!forces || !table) return 0;
    const int n = TSG_Count_Entries(table, by_leaves);
    const int room = n > least_capacity ? n : least_capacity;
    TSG_Result_Rec *r = *result;
    // The slot is overwritten even when allocation fails, so it does not keep the freed pointer.
    if (!r || r->capacity < room) {
        TSG_Free(r);
        const size_t bytes =
            sizeof(TSG_Result_Rec) + (size_t)(room > 0 ? room : 0) * sizeof(TSG_Line_Item_Rec);
        r = (TSG_Result_Rec *)Util_Malloc(__FILE__, __LINE__, "TSG_Result", bytes);
        *result = r;
        if (!r) return 0;
        std::memset(r, 0, bytes);
        r->capacity = room;
    }
    // Set on reuse too, since the items lie directly behind the head.
    r->items = (TSG_Line_Item_Rec *)(r + 1);
    r->count = n;
    r->table_value = table->cells;
    r->greatest_utilisation = 0;
    double sy = 0, sz = 0, st = 0;
    for (int i = 0; i < n; ++i) {
        const DWQB_Line_Table_Entry_Rec *e = TSG_Get_Entry(table, i, by_leaves, nullptr, nullptr);
        // The partly filled block stays in the slot and still belongs to the caller.
        if (!e) return 0;
        TSG_Line_Item_Rec &it = r->items[i];
        (void)TSG_Calc_Line_Stresses(forces, e, f_y, &it); // no pointer is null: the call cannot fail
        sy += it.F_y;
        sz += it.F_z;
        // Torsion about the pole: the lever arms of the line's shear parts plus its own St. Venant
        // part, balanced below against T_t + T_w.
        st += (it.y - table->pole_y) * it.F_z - (it.z - table->pole_z) * it.F_y + it.T_i;
        r->greatest_utilisation = Nachweis_Max_U(r->greatest_utilisation, it.utilisation);
    }
    r->residual_Vy = sy - forces->V_y;
    r->residual_Vz = sz - forces->V_z;
    r->zero = 0;
    r->residual_T = st - (forces->T_t + forces->T_w);
    return 1;
}

void TSG_Free(TSG_Result_Rec *result) { Util_Free(__FILE__, __LINE__, "TSG_Result", result); }
