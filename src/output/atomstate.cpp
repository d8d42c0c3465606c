// Temporary files open now and the first file that could not be written.
#include "output/atomstate.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <iterator>

#include <unistd.h>

namespace {

constexpr size_t NAME_SIZE = 4096; // as Util_Atomic_Rec holds its paths

// A slot's name is complete before its flag is set, and its flag is cleared
// before the name is written again, so that a handler that runs in between
// reads a whole name or none.
struct Held_Name {
    volatile sig_atomic_t used;
    char name[NAME_SIZE];
};
Held_Name held_names[16];

char first_failed_write[NAME_SIZE];
int first_failed_error = 0;

} // namespace

int Util_Hold_Temp_Name(const char *name)
{
    if (!name || std::strlen(name) >= NAME_SIZE) return 1;
    for (Held_Name &slot : held_names) {
        if (slot.used) continue;
        std::memcpy(slot.name, name, std::strlen(name) + 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        slot.used = 1;
        return 0;
    }
    return 1;
}

void Util_Release_Temp_Name(const char *name)
{
    if (!name) return;
    for (Held_Name &slot : held_names)
        if (slot.used && std::strcmp(slot.name, name) == 0) {
            slot.used = 0;
            return;
        }
}

void Util_Remove_Held_Temps(void)
{
    for (const Held_Name &slot : held_names)
        if (slot.used) unlink(slot.name);
}

void Util_Note_Failed_Write(const char *path, int error)
{
    if (!path || !path[0] || first_failed_write[0]) return;
    const size_t n = std::min(std::strlen(path), sizeof first_failed_write - 1);
    std::memcpy(first_failed_write, path, n);
    first_failed_write[n] = '\0';
    first_failed_error = error;
}

const char *Util_First_Failed_Write(void) { return first_failed_write; }

int Util_First_Failed_Error(void) { return first_failed_error; }
