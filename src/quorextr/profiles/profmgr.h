// Run of the desktop's profile manager: the user picks a rolled profile in
// a separate program of the desktop, which leaves the chosen name in the
// answer file "PROFIL" of the "TEMP" folder. Two generations are served: the
// manager 2.0 (EXEC\Dizizez, present when the profile database is enabled
// and Dizizez.exe exists) with a preselected name and a list filter, and the
// older manager (EXEC\PROFILE) without either.
#pragma once

// The preselected name (blanks turned into '~' so that it travels as one
// argument) and the list filter; each an allocated copy, null when unset.
extern char *prof_manager_default;
extern char *prof_manager_filter;

// Replace the default name or the filter; null clears it.
void Prof_Set_Manager_Default(const char *name);
void Prof_Set_Manager_Filter(const char *filter);

// With the wait flag set: starts the manager, shows a waiting box while its
// window is open and answers the chosen name (a static text, overwritten by
// the next run) or null. With the flag 0: starts the older manager without
// waiting and answers null.
const char *Prof_Run_Profile_Manager(int wait);
