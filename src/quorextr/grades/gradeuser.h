// The run-time list of user entries that a grade table keeps beside its
// built-in rows (steel grades, aluminium alloys). An entry is stored under the
// id with bit 0x8000 set and the bits above bit 14 dropped; the entry found
// last is tried first.
#pragma once

#include <cstddef>
#include <cstring>

#include "output/basepath.h"

template <class Rec>
struct Grade_User_List {
    Rec *items = nullptr;
    int count = 0;
    int capacity = 0;
    int last_found = -1;
};

inline int Grade_User_Stored_Id(int id) { return (id & 0x7FFF) | 0x8000; }

// Position of the entry with the stored id of `id`, or -1.
template <class Rec>
int Grade_User_Find(Grade_User_List<Rec> &u, int id)
{
    int s = Grade_User_Stored_Id(id);
    if (u.last_found >= 0 && u.last_found < u.count && u.items[u.last_found].id == s) return u.last_found;
    for (int i = 0; i < u.count; i++) {
        if (u.items[i].id == s) {
            u.last_found = i;
            return i;
        }
    }
    return -1;
}

// A new entry at the end of the list, which grows by 10 entries when full;
// null (and the list unchanged) when no memory is left. `file` and `label`
// name the list for the allocation wrappers.
template <class Rec>
Rec *Grade_User_Append(Grade_User_List<Rec> &u, const char *file, const char *label)
{
    if (u.count >= u.capacity) {
        int new_capacity = u.count + 10;
        void *grown = Util_Realloc(file, __LINE__, label, u.items, sizeof(Rec) * (size_t)new_capacity);
        if (!grown) return nullptr;
        u.items = static_cast<Rec *>(grown);
        u.capacity = new_capacity;
    }
    return &u.items[u.count++];
}

// Takes the entry at `pos` out of the list; the caller frees its texts first.
template <class Rec>
void Grade_User_Erase(Grade_User_List<Rec> &u, int pos)
{
    u.count--;
    if (pos < u.count) std::memmove(&u.items[pos], &u.items[pos + 1], sizeof(Rec) * (size_t)(u.count - pos));
}
