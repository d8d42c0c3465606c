// Waiting for work beside the window, and the scripted pause of the headless
// back end.
#pragma once

// Work that goes on beside the window (a started program whose result is to
// be told): the sheet editor calls the hook before each wait for an event,
// and while it returns non-zero a wait ends after 100 ms without an event,
// so that the hook is called again. Null removes it.
void Quorwin_Set_Wait_Hook(int (*hook)(void));

// A pause of ms milliseconds in the headless script, as a user who waits.
void Quorwin_Script_Pause(int ms);
