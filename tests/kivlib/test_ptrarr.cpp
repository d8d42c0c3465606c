// Growable pointer arrays: growth, set/insert/remove, sorting and searching.
#include <gtest/gtest.h>

#include "kivlib/ptrarr.h"

#include <vector>

namespace {

// Compares the ints the two slots point to (the slots hold int pointers).
int Compare_Ints(const void *a, const void *b)
{
    // Each argument is the address of a slot, so two dereferences reach the int. Searches are
    // given a plain int pointer as key, so this works there only because the comparator receives
    // the address of that key pointer.
    int x = **static_cast<int *const *>(a), y = **static_cast<int *const *>(b);
    // Comparing instead of subtracting keeps the sign right even where x - y would overflow.
    return x < y ? -1 : (x > y ? 1 : 0);
}

int Is_Even_Above(const void *item, const void *key)
{
    // Unlike Compare_Ints, this gets the item pointer itself, so one dereference is enough.
    int v = *static_cast<const int *>(item);
    return v % 2 == 0 && v > *static_cast<const int *>(key);
}

// The values the items point to (-1 for a null slot), over the whole capacity.
std::vector<int> Slots(const Ptrarr_Rec *a)
{
    std::vector<int> v;
    // Reading items directly, past the count, exposes stale pointers that Ptrarr_Get would not
    // show. No test value is negative, so -1 can only mean null.
    for (int i = 0; i < a->capacity; ++i) v.push_back(a->items[i] ? *static_cast<int *>(a->items[i]) : -1);
    return v;
}

struct Ints : ::testing::Test {
    // v[i] holds 10 * i, so a value also tells which address was stored.
    int v[10] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    Ptrarr_Rec *a = nullptr;
    // The items point into v, which is not heap memory, so destroying the array must release its
    // own storage only.
    void TearDown() override { Ptrarr_Destroy(a); }
};

} // namespace

TEST_F(Ints, SetBeyondTheCapacityGrowsToIndexPlusOneOrTenMore)
{
    a = Ptrarr_Create(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->items, nullptr);
    // Index 25 of capacity 0: max(26, 0 + 10) = 26 slots, count 26, 0..24 null.
    EXPECT_EQ(Ptrarr_Set(a, 25, &v[5]), nullptr);
    EXPECT_EQ(Ptrarr_Get_Capacity(a), 26);
    EXPECT_EQ(Ptrarr_Get_Count(a), 26);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(Ptrarr_Get(a, i), nullptr);
    EXPECT_EQ(Ptrarr_Get(a, 25), &v[5]);
    // Index 26 of capacity 26: max(27, 36) = 36.
    Ptrarr_Set(a, 26, &v[6]);
    EXPECT_EQ(Ptrarr_Get_Capacity(a), 36);
    // Replacing returns the old item; a negative index does nothing.
    EXPECT_EQ(Ptrarr_Set(a, 25, &v[7]), &v[5]);
    EXPECT_EQ(Ptrarr_Set(a, -1, &v[1]), nullptr);
    // Only the store at index 26 raised the count; the replacement and the rejected index left it
    // alone.
    EXPECT_EQ(Ptrarr_Get_Count(a), 27);
    // Slot 27 lies within the capacity of 36 but at the count, and reads as null.
    EXPECT_EQ(Ptrarr_Get(a, 27), nullptr);
    EXPECT_EQ(Ptrarr_Get(a, -1), nullptr);
}

TEST_F(Ints, SetWithinTheCapacityKeepsIt)
{
    a = Ptrarr_Create(20);
    Ptrarr_Set(a, 0, &v[0]);
    Ptrarr_Set(a, 1, &v[1]);
    Ptrarr_Set(a, 3, &v[3]);
    EXPECT_EQ(Ptrarr_Get_Capacity(a), 20);
    // The count is the highest index set plus one, not the three stores made.
    EXPECT_EQ(Ptrarr_Get_Count(a), 4);
    EXPECT_EQ(Ptrarr_Get(a, 2), nullptr);
}

TEST_F(Ints, InsertIntoAFullArrayGrowsByTenAndShiftsUp)
{
    a = Ptrarr_Create(5);
    for (int i = 0; i < 5; ++i) Ptrarr_Set(a, i, &v[i + 1]); // 10 20 30 40 50
    // Insert returns the new item on success, where Set returns the one it replaced.
    EXPECT_EQ(Ptrarr_Insert(a, 1, &v[9]), &v[9]);
    EXPECT_EQ(Ptrarr_Get_Capacity(a), 15); // max(6, 5 + 10)
    EXPECT_EQ(Ptrarr_Get_Count(a), 6);
    EXPECT_EQ(Slots(a), (std::vector<int>{10, 90, 20, 30, 40, 50, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    // At or beyond the count it stores like Set.
    EXPECT_EQ(Ptrarr_Insert(a, 8, &v[8]), &v[8]);
    // Storing at 8 with a count of 6 leaves slots 6 and 7 null and makes the count 9.
    EXPECT_EQ(Ptrarr_Get_Count(a), 9);
    EXPECT_EQ(Ptrarr_Get(a, 7), nullptr);
    EXPECT_EQ(Ptrarr_Insert(a, -1, &v[1]), nullptr);
}

TEST_F(Ints, RemoveShiftsDownAndClearsTheVacatedSlot)
{
    a = Ptrarr_Create(4);
    for (int i = 0; i < 4; ++i) Ptrarr_Set(a, i, &v[i + 1]); // 10 20 30 40
    EXPECT_EQ(Ptrarr_Remove(a, 1), &v[2]);
    EXPECT_EQ(Slots(a), (std::vector<int>{10, 30, 40, -1}));
    EXPECT_EQ(Ptrarr_Remove(a, 2), &v[4]); // the last
    EXPECT_EQ(Ptrarr_Get_Count(a), 2);
    EXPECT_EQ(Ptrarr_Get(a, 2), nullptr);
    EXPECT_EQ(Slots(a), (std::vector<int>{10, 30, -1, -1}));
    // Index 2 now equals the count, so there is nothing to remove although the capacity is 4.
    EXPECT_EQ(Ptrarr_Remove(a, 2), nullptr);
    EXPECT_EQ(Ptrarr_Remove(a, -1), nullptr);
}

TEST_F(Ints, ReserveCutsTheCountAndZeroFreesEverything)
{
    a = Ptrarr_Create(2);
    // The store at index 2 grows the capacity to max(3, 2 + 10) = 12, so the next call really
    // shrinks the array.
    for (int i = 0; i < 6; ++i) Ptrarr_Set(a, i, &v[i]);
    ASSERT_EQ(Ptrarr_Reserve(a, 3), 1);
    EXPECT_EQ(Ptrarr_Get_Count(a), 3);
    EXPECT_EQ(Ptrarr_Get_Capacity(a), 3);
    ASSERT_EQ(Ptrarr_Reserve(a, 8), 1);
    // Growing again must not bring back the dropped 30, 40 and 50: the new slots are null.
    EXPECT_EQ(Slots(a), (std::vector<int>{0, 10, 20, -1, -1, -1, -1, -1}));
    ASSERT_EQ(Ptrarr_Reserve(a, 0), 1);
    EXPECT_EQ(a->items, nullptr);
    EXPECT_EQ(Ptrarr_Get_Count(a), 0);
    EXPECT_EQ(Ptrarr_Get_Capacity(a), 0);

    // The record itself is on the stack, so it is paired with Init and Clear, which handle just
    // the slots.
    Ptrarr_Rec local;
    ASSERT_EQ(Ptrarr_Init(&local, 3), 1);
    EXPECT_EQ(local.capacity, 3);
    Ptrarr_Set(&local, 0, &v[1]);
    Ptrarr_Clear(&local);
    EXPECT_EQ(local.items, nullptr);
    EXPECT_EQ(local.count, 0);
    EXPECT_EQ(local.capacity, 0);
    EXPECT_EQ(Ptrarr_Init(nullptr, 3), 0);
}

TEST_F(Ints, SortPutsNullItemsAtTheEnd)
{
    a = Ptrarr_Create(0);
    Ptrarr_Set(a, 0, &v[5]);
    Ptrarr_Set(a, 2, &v[1]); // slot 1 stays null
    Ptrarr_Set(a, 3, &v[3]);
    Ptrarr_Set(a, 5, &v[2]); // slot 4 null
    // Compare_Ints dereferences both items, so null slots must never reach it.
    Ptrarr_Sort(a, Compare_Ints);
    EXPECT_EQ(Ptrarr_Get_Count(a), 6);
    std::vector<int> got;
    for (int i = 0; i < 6; ++i) got.push_back(Ptrarr_Get(a, i) ? *static_cast<int *>(Ptrarr_Get(a, i)) : -1);
    EXPECT_EQ(got, (std::vector<int>{10, 20, 30, 50, -1, -1}));
}

TEST_F(Ints, FindGivesTheFirstMatchOrTheCount)
{
    a = Ptrarr_Create(0);
    // Inserting at the count appends. 40 is stored twice, at 1 and 3, to show that the first match
    // wins.
    for (int i : {3, 4, 6, 4}) Ptrarr_Insert(a, Ptrarr_Get_Count(a), &v[i]); // 30 40 60 40
    // No search can return -5, so a call that leaves the index unwritten is noticed.
    int idx = -5;
    int key = 40;
    EXPECT_EQ(Ptrarr_Find(a, &key, Compare_Ints, &idx), &v[4]);
    EXPECT_EQ(idx, 1);
    key = 45;
    EXPECT_EQ(Ptrarr_Find(a, &key, Compare_Ints, &idx), nullptr);
    EXPECT_EQ(idx, 4);
    key = 35; // even and above 35: 40 at index 1
    EXPECT_EQ(Ptrarr_Find_If(a, &key, Is_Even_Above, &idx), &v[4]);
    EXPECT_EQ(idx, 1);
    // The test is strictly above, so the 60 in the array does not match and the index is the
    // count.
    key = 60;
    EXPECT_EQ(Ptrarr_Find_If(a, &key, Is_Even_Above, &idx), nullptr);
    EXPECT_EQ(idx, 4);
    // The index pointer is optional; key is still 60, which equality does find.
    EXPECT_EQ(Ptrarr_Find(a, &key, Compare_Ints, nullptr), &v[6]);
}

TEST_F(Ints, SearchSortedFindsTheItemOrItsInsertionPlace)
{
    a = Ptrarr_Create(0);
    int idx = -5;
    int key = 25;
    EXPECT_EQ(Ptrarr_Search_Sorted(a, &key, Compare_Ints, &idx), nullptr); // empty
    EXPECT_EQ(idx, 0);
    for (int i : {1, 2, 3, 4, 5, 6}) Ptrarr_Insert(a, Ptrarr_Get_Count(a), &v[i]); // 10 .. 60
    struct Case {
        int key, index;
        int *item;
    } cases[] = {
        {25, 2, nullptr}, // between the second and the third item
        {60, 5, &v[6]},   // the last
        {70, 6, nullptr}, // behind the last
        {10, 0, &v[1]},   // the first
        {5, 0, nullptr},  // before the first
        {40, 3, &v[4]},   // found by halving
        {15, 1, nullptr}, {55, 5, nullptr}, {20, 1, &v[2]}, {50, 4, &v[5]},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Ptrarr_Search_Sorted(a, &c.key, Compare_Ints, &idx), c.item) << c.key;
        // For a missing key the index is the number of smaller items, so inserting there keeps the
        // order: 55 has five below it and gives 5.
        EXPECT_EQ(idx, c.index) << c.key;
    }
}
