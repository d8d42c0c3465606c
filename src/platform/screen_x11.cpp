// The X error handler of the window (see screen_x11.h). Xlib's headers stand
// in this file alone: their macros (None, Bool, Status, ...) stay out of the
// rest of the window's code.
#include "platform/screen_x11.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace {

// The handler found at the first call (Xlib's default one, as a rule). A
// handler installed later, as SDL's own that passes on to the one it found
// (this one), is never taken as the one before: each error would go round.
XErrorHandler previous_handler = nullptr;
bool have_previous = false;

int Handle_Error(Display *display, XErrorEvent *error)
{
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return previous_handler ? previous_handler(display, error) : 0;
}

// The program's end for a broken connection, and the handler found before ours.
void (*display_gone_end)(void) = nullptr;
XIOErrorHandler previous_io_handler = nullptr;
bool have_previous_io = false;

int Handle_IO_Error(Display *display)
{
    if (display_gone_end) display_gone_end();
    return previous_io_handler ? previous_io_handler(display) : 0;
}

} // namespace

void Screen_X11_End_When_Display_Goes(void (*end)(void))
{
    display_gone_end = end;
    XIOErrorHandler current = XSetIOErrorHandler(Handle_IO_Error);
    if (!have_previous_io && current != Handle_IO_Error) {
        previous_io_handler = current;
        have_previous_io = true;
    }
}

void Screen_X11_Ignore_Messages_To_Gone_Windows(void)
{
    XErrorHandler current = XSetErrorHandler(Handle_Error);
    if (!have_previous && current != Handle_Error) {
        previous_handler = current;
        have_previous = true;
    }
}
