// Growable array of untyped pointers. The array never frees or copies the items.
#pragma once

struct Ptrarr_Rec {
    void **items; // null while the capacity is 0
    int count;    // items in use, at indexes 0 .. count - 1
    int capacity; // slots; slots from count on hold null
};

// Receives pointers to two slots (as qsort does): negative, 0 or positive.
typedef int (*Ptrarr_Compare_Fct)(const void *slot_a, const void *slot_b);
// Receives the item and the key themselves; non-zero on a match.
typedef int (*Ptrarr_Predicate_Fct)(const void *item, const void *key);

Ptrarr_Rec *Ptrarr_Create(int capacity);                        // null when memory fails
[[nodiscard]] int Ptrarr_Init(Ptrarr_Rec *array, int capacity); // 1, or 0 when the slots fail
void Ptrarr_Clear(Ptrarr_Rec *array);                           // frees the slots, zeroes the record
void Ptrarr_Destroy(Ptrarr_Rec *array);                         // frees the slots and the record
// Resizes to n slots (n <= 0 frees them); the count is cut to n. 1, or 0 when
// memory fails (nothing changed then).
[[nodiscard]] int Ptrarr_Reserve(Ptrarr_Rec *array, int n);
int Ptrarr_Get_Count(const Ptrarr_Rec *array);
int Ptrarr_Get_Capacity(const Ptrarr_Rec *array);
void *Ptrarr_Get(const Ptrarr_Rec *array, int index); // null outside 0 .. count - 1

// Below the count: replaces the item and returns the old one. At or beyond the
// count: stores it (growing to the larger of index + 1 and capacity + 10 when
// needed; slots between stay null), count = index + 1, null. A negative index
// or failed growth changes nothing (null).
void *Ptrarr_Set(Ptrarr_Rec *array, int index, void *item);
// Below the count: moves the items from index on up by one and stores the item;
// at or beyond the count as Ptrarr_Set. The item, or null on failure.
void *Ptrarr_Insert(Ptrarr_Rec *array, int index, void *item);
// Removes the item at index (the rest moves down); the item, or null.
void *Ptrarr_Remove(Ptrarr_Rec *array, int index);

// Sorts with the comparator; null items go behind all others. Not reentrant.
void Ptrarr_Sort(Ptrarr_Rec *array, Ptrarr_Compare_Fct compare);
// The first item equal to the key (compare gives 0) and its index, or null and
// the count. The index output may be null.
void *Ptrarr_Find(const Ptrarr_Rec *array, const void *key, Ptrarr_Compare_Fct compare, int *index);
void *Ptrarr_Find_If(const Ptrarr_Rec *array, const void *key, Ptrarr_Predicate_Fct match, int *index);
// Binary search in an array sorted by the comparator: the item and its index,
// or null and the index where the key would be inserted.
void *Ptrarr_Search_Sorted(const Ptrarr_Rec *array, const void *key, Ptrarr_Compare_Fct compare, int *index);
