// The profile library back in its state at program start: closed, no
// database record read, no lookup remembered, no profile registered.
#pragma once

#include "quorextr/profiles/profdb.h"
#include "quorextr/profiles/profil.h"
#include "quorextr/profiles/proflib.h"

inline void Prof_Test_Reset_Library()
{
    prof_manager_enabled = 0;
    prof_manager_present = -1;
    prof_library_opened = prof_database_used = prof_library_ready = prof_library_engine_switch = 0;
    Prof_Db_Free_List();
    Prof_Lookup_Forget();
    Prof_Cache_Clear();
}
