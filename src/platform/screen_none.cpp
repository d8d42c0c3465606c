// The screen of a program linked statically for the refresh: it cannot load
// the shared graphics libraries, so it has no screen. The window runs in the
// twin program beside it (see the program's start), so this answer is only
// reached by a call that no refresh makes.
#include "platform/errout.h"
#include "platform/screen.h"

#include <cstdio>

const Screen_Backend_Rec *Screen_Backend(void)
{
    static const bool said = [] {
        Err_Printf("zugverb: dieses Programm zeichnet nicht (Bildschirmausgabe nur im Fensterprogramm)\n");
        return true;
    }();
    (void)said;
    return nullptr;
}
