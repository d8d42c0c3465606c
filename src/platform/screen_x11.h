// What the window needs of Xlib itself, beside SDL.
#pragma once

// Leaves one error of the X server unfatal: a message sent to a window that
// is already gone. SDL's X11 back end of the Debian release the program
// builds with (2.26) can send its wake-up message to the program's window
// after the window was destroyed, when the window closes; Xlib's default
// handler would end the program then with exit code 1 ("BadWindow ...
// X_SendEvent"), though all its work is done. Every other error goes to the
// handler that was there before. Called once the window is open on X11.
void Screen_X11_Ignore_Messages_To_Gone_Windows(void);
