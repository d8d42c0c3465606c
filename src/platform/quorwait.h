// Waiting for work beside the window, and the scripted pause of the headless
// back end.
#pragma once

// Work that goes on beside the window (a started program whose result is to
// be told): every wait for an event without a time limit (the sheet editor's,
// a form area's, a dialog's) calls the hook first, and while it returns
// non-zero waits 100 ms at a time and calls it again, so that what the hook
// tells shows within 100 ms of its happening. Null removes it.
void Quorwin_Set_Wait_Hook(int (*hook)(void));

// A pause of ms milliseconds in the headless script, as a user who waits.
void Quorwin_Script_Pause(int ms);
