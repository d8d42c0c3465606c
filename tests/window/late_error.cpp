// An error of the display that comes after the window closed: a message to a
// window that is gone, sent on a connection to the display and left unsent
// until that connection closes, after the window did, as the late wake-up
// message SDL sends to the destroyed window comes when SDL closes its own
// connection, after its video put back the handler it had found. It must
// not end the program: it ends with 0 and prints "closed".
// Run under an X server (DISPLAY). Exit 2 without a window.
#include "platform/screen_window.h"

#include <X11/Xlib.h>

#include <cstdio>

int main()
{
    int width = 320, height = 200;
    char reason[256] = "";
    if (!Screen_Window_Open("late error", &width, &height, reason, sizeof reason)) {
        std::fprintf(stderr, "late_error: no window: %s\n", reason);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "late_error: no display\n");
        return 2;
    }
    // A window that is gone: one of this connection that it never made.
    const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(display, gone);
    XSync(display, False);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = gone;
    e.xclient.format = 32;
    XSendEvent(display, gone, False, NoEventMask, &e);
    Screen_Window_Close();
    XCloseDisplay(display); // the error comes back here
    std::printf("closed\n");
    return 0;
}
