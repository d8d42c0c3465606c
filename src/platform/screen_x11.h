// What the window needs of Xlib itself, beside SDL.
#pragma once

// Leaves one error of the X server unfatal: a message sent to a window that
// is already gone. SDL's X11 back end of the Debian release the program
// builds with (2.26) can send its wake-up message to the program's window
// after the window was destroyed, when the window closes; the error then
// comes when SDL closes its connection to the display, and Xlib's default
// handler would end the program with exit code 1 ("BadWindow ...
// X_SendEvent"), though all its work is done. Every other error goes to the
// handler that was there when this was first called.
// Called before SDL starts its video on X11: SDL keeps the handler it finds
// then and puts that one back when its video quits, just before it closes
// the display, so this one must be the handler SDL finds. Called again
// after SDL's video quit, so that whatever SDL left, this handler stays.
void Screen_X11_Ignore_Messages_To_Gone_Windows(void);
// Ends the program through end when its connection to the display breaks
// (the X server ended or went away while the window was open): Xlib would
// otherwise print its own line and end the program with exit code 1, the
// code of a saved input file. end is called once, from the display call that
// met the broken connection, and does not return; where it does, the
// handler that was there before runs (Xlib's). SDL keeps the handler it
// finds, as with the error handler: called before SDL starts its video on
// X11 and again once it has.
void Screen_X11_End_When_Display_Goes(void (*end)(void));
