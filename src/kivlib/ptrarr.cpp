// Growable array of untyped pointers.
#include "kivlib/ptrarr.h"

#include "output/basepath.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// Util_Realloc, Util_Calloc and Util_Free receive this name together with the line number and a
// label for the block.
const char *const src_name = "ptrarr";

// The one resizing step of creation, reservation and growth.
[[nodiscard]] bool Resize(Ptrarr_Rec *a, int n)
{
    // This leaves the record as Ptrarr_Init does for capacity 0, so a cleared array can take items
    // again. The items themselves are not freed.
    if (n <= 0) {
        Util_Free(src_name, __LINE__, "items", a->items);
        a->items = nullptr;
        a->count = 0;
        a->capacity = 0;
        return true;
    }
    void **slots = static_cast<void **>(
        Util_Realloc(src_name, __LINE__, "items", a->items, static_cast<size_t>(n) * sizeof(void *)));
    // The result is held in a local first, so on failure items, count and capacity still describe
    // the old block.
    if (!slots) return false;
    // New slots have undefined content. Nulling them keeps slots from count on null, which
    // Ptrarr_Set relies on when it stores beyond the count and leaves a gap.
    for (int i = a->capacity; i < n; ++i) slots[i] = nullptr;
    a->items = slots;
    if (a->count > n) a->count = n;
    a->capacity = n;
    return true;
}

// Makes room for storing at index (index >= capacity).
[[nodiscard]] bool Grow_For(Ptrarr_Rec *a, int index)
{
    // Keeps index + 1 and the resulting capacity within int.
    if (index >= INT_MAX - 1) return false;
    int n = index + 1;
    // Grows by ten slots unless the index needs more: capacity 10 with index 10 gives 20, with
    // index 25 gives 26. The first test keeps capacity + 10 from overflowing.
    if (a->capacity <= INT_MAX - 10 && a->capacity + 10 > n) n = a->capacity + 10;
    return Resize(a, n);
}

// qsort passes no context to its callback, so the caller's comparator waits here while Ptrarr_Sort
// runs.
Ptrarr_Compare_Fct ptrarr_sort_compare = nullptr;

// Null items sort behind all others; the rest by the caller's comparator.
int Ptrarr_Compare_Item(const void *a, const void *b)
{
    // The arguments are slot addresses, so one dereference gives the items. The caller's
    // comparator gets the slot addresses unchanged.
    const void *ia = *static_cast<void *const *>(a);
    const void *ib = *static_cast<void *const *>(b);
    if (!ia && !ib) return 0;
    if (!ia) return 1;
    if (!ib) return -1;
    return ptrarr_sort_compare(a, b);
}

} // namespace

int Ptrarr_Init(Ptrarr_Rec *array, int capacity)
{
    if (!array) return 0;
    array->items = nullptr;
    array->count = 0;
    array->capacity = 0;
    // Resize reads items, count and capacity, so they must be zeroed first. Slots already held by
    // the record are forgotten, not freed; use this only on a fresh or cleared record.
    if (capacity > 0 && !Resize(array, capacity)) return 0;
    return 1;
}

Ptrarr_Rec *Ptrarr_Create(int capacity)
{
    auto *a = static_cast<Ptrarr_Rec *>(Util_Calloc(src_name, __LINE__, "array", 1, sizeof(Ptrarr_Rec)));
    if (!a) return nullptr;
    // A failed Ptrarr_Init leaves no slots behind, so only the record has to be freed.
    if (!Ptrarr_Init(a, capacity)) {
        Util_Free(src_name, __LINE__, "array", a);
        return nullptr;
    }
    return a;
}

void Ptrarr_Clear(Ptrarr_Rec *array)
{
    if (array) (void)Resize(array, 0); // freeing the slots cannot fail
}

void Ptrarr_Destroy(Ptrarr_Rec *array)
{
    if (!array) return;
    (void)Resize(array, 0); // freeing the slots cannot fail
    Util_Free(src_name, __LINE__, "array", array);
}

// Reserving fewer slots than the count drops the items at the end without returning them; the
// caller must still hold them to free them.
int Ptrarr_Reserve(Ptrarr_Rec *array, int n) { return array && Resize(array, n) ? 1 : 0; }

int Ptrarr_Get_Count(const Ptrarr_Rec *array) { return array ? array->count : 0; }
int Ptrarr_Get_Capacity(const Ptrarr_Rec *array) { return array ? array->capacity : 0; }

void *Ptrarr_Get(const Ptrarr_Rec *array, int index)
{
    // Bounded by count, not capacity. A null result can also be a null item stored at a valid
    // index.
    if (!array || index < 0 || index >= array->count) return nullptr;
    return array->items[index];
}

void *Ptrarr_Set(Ptrarr_Rec *array, int index, void *item)
{
    if (!array || index < 0) return nullptr;
    if (index < array->count) {
        void *old = array->items[index];
        array->items[index] = item;
        return old;
    }
    // With count 3, storing at index 5 makes the count 6 and leaves null items at 3 and 4.
    if (index >= array->capacity && !Grow_For(array, index)) return nullptr;
    array->items[index] = item;
    array->count = index + 1;
    return nullptr;
}

void *Ptrarr_Insert(Ptrarr_Rec *array, int index, void *item)
{
    if (!array || index < 0) return nullptr;
    if (index >= array->count) {
        if (index >= array->capacity && !Grow_For(array, index)) return nullptr;
        array->items[index] = item;
        array->count = index + 1;
        return item;
    }
    // Room is made before the shift, so failed growth leaves the order intact.
    if (array->count >= array->capacity && !Grow_For(array, array->count)) return nullptr;
    // The ranges overlap, hence memmove. With count 5 and index 2, the three pointers at 2 to 4
    // move to 3 to 5.
    memmove(array->items + index + 1, array->items + index,
            static_cast<size_t>(array->count - index) * sizeof(void *));
    array->items[index] = item;
    ++array->count;
    return item;
}

void *Ptrarr_Remove(Ptrarr_Rec *array, int index)
{
    if (!array || index < 0 || index >= array->count) return nullptr;
    void *item = array->items[index];
    memmove(array->items + index, array->items + index + 1,
            static_cast<size_t>(array->count - index - 1) * sizeof(void *));
    --array->count;
    // After the shift the last slot still holds a copy of the last item; clearing it keeps unused
    // slots null.
    array->items[array->count] = nullptr;
    return item;
}

void Ptrarr_Sort(Ptrarr_Rec *array, Ptrarr_Compare_Fct compare)
{
    if (!array || !compare || array->count <= 1) return;
    ptrarr_sort_compare = compare;
    qsort(array->items, static_cast<size_t>(array->count), sizeof(void *), Ptrarr_Compare_Item);
    ptrarr_sort_compare = nullptr;
}

void *Ptrarr_Find(const Ptrarr_Rec *array, const void *key, Ptrarr_Compare_Fct compare, int *index)
{
    int n = array ? array->count : 0;
    if (array && compare) {
        for (int i = 0; i < n; ++i) {
            // The key's own address is passed, so the comparator sees two slot pointers as in a
            // sort. Null items reach it here, unlike in Ptrarr_Sort.
            if (compare(&array->items[i], &key) == 0) {
                if (index) *index = i;
                return array->items[i];
            }
        }
    }
    if (index) *index = n;
    return nullptr;
}

void *Ptrarr_Find_If(const Ptrarr_Rec *array, const void *key, Ptrarr_Predicate_Fct match, int *index)
{
    int n = array ? array->count : 0;
    if (array && match) {
        for (int i = 0; i < n; ++i) {
            if (match(array->items[i], key)) {
                if (index) *index = i;
                return array->items[i];
            }
        }
    }
    if (index) *index = n;
    return nullptr;
}

void *Ptrarr_Search_Sorted(const Ptrarr_Rec *array, const void *key, Ptrarr_Compare_Fct compare, int *index)
{
    int at = 0;
    void *found = nullptr;
    if (array && compare && array->count > 0) {
        void *const *items = array->items;
        int n = array->count;
        // The last item is tested first, so a key that belongs at the end costs one comparison.
        int c = compare(&items[n - 1], &key);
        if (c == 0) {
            at = n - 1;
            found = items[n - 1];
        } else if (c < 0) {
            at = n;
        } else if ((c = compare(&items[0], &key)) >= 0) {
            at = 0;
            found = c == 0 ? items[0] : nullptr;
        } else {
            // Items before low are smaller than the key, items from high on are larger. For 10,
            // 20, 30, 40 and key 25, mid 2 sets high to 2, mid 1 sets low to 2, and index 2 is
            // returned. Among equal items the one hit first is returned, not necessarily the first
            // in order.
            int low = 0, high = n;
            while (low < high) {
                int mid = (low + high) / 2;
                c = compare(&items[mid], &key);
                if (c == 0) {
                    low = mid;
                    found = items[mid];
                    break;
                }
                if (c > 0) {
                    high = mid;
                    if (mid <= low) break;
                } else {
                    low = mid + 1;
                }
            }
            at = low;
        }
    }
    if (index) *index = at;
    return found;
}
