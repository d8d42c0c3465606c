// The state of the program's atomic writes that outlives one write: the
// temporary files open at this moment, so that a handler of a signal that
// ends the process can remove them, and the first file that could not be
// written, so that a refresh names it in its one line of the failure.
#pragma once

// Kept by the atomic writes of basepath.h: a temporary file enters the table
// by name when it is created and leaves it when it is renamed or removed.
// Hold gives 0, or 1 when every slot is taken (the write goes on; only a
// signal would then leave that file behind).
[[nodiscard]] int Util_Hold_Temp_Name(const char *name);
void Util_Release_Temp_Name(const char *name);

// Removes every temporary file in the table. It only unlinks names kept in a
// fixed table (no allocation, no lock, no stdio): async-signal-safe. The
// writers' records stay as they were; their commits then fail.
void Util_Remove_Held_Temps(void);

// Notes the path of a file that could not be written and why (its errno, as
// Util_Atomic_Rec's error holds it; 0 unknown); only the first one of the
// process is kept. Util_First_Failed_Write gives its path, empty while none,
// and Util_First_Failed_Error its errno.
void Util_Note_Failed_Write(const char *path, int error);
const char *Util_First_Failed_Write(void);
int Util_First_Failed_Error(void);
