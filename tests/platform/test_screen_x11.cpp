// The window's X error handler: a message to a window that is gone is no
// error that ends the program; every other error reaches the handler that
// was installed before. Xlib's handlers are set and called without a display.
#include <gtest/gtest.h>

#include "platform/screen_x11.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace {

int seen = 0;
unsigned char seen_request = 0;

int Record(Display *, XErrorEvent *e)
{
    ++seen;
    seen_request = e->request_code;
    return 0;
}

XErrorEvent Error(unsigned char code, unsigned char request)
{
    XErrorEvent e{};
    e.type = 0;
    e.error_code = code;
    e.request_code = request;
    e.resourceid = 0x200002;
    return e;
}

} // namespace

TEST(Screen_X11, AMessageToAGoneWindowIsIgnoredAndEveryOtherErrorReachesTheHandlerBefore)
{
    XErrorHandler original = XSetErrorHandler(Record);
    Screen_X11_Ignore_Messages_To_Gone_Windows();
    // Installed twice (a window opened again), the handler before stays the recorder.
    Screen_X11_Ignore_Messages_To_Gone_Windows();
    XErrorHandler installed = XSetErrorHandler(original);
    ASSERT_NE(installed, nullptr);
    ASSERT_NE(installed, Record);

    struct Case {
        unsigned char code, request;
        bool passed_on;
    } const cases[] = {
        {BadWindow, X_SendEvent, false}, // the wake-up message after the window closed
        {BadWindow, X_MapWindow, true},  // another request on a gone window
        {BadMatch, X_SendEvent, true},   // another error of the same request
        {BadDrawable, X_PutImage, true}, // an error of the drawing
    };
    for (const Case &c : cases) {
        seen = 0;
        seen_request = 0;
        XErrorEvent e = Error(c.code, c.request);
        EXPECT_EQ(installed(nullptr, &e), 0);
        EXPECT_EQ(seen, c.passed_on ? 1 : 0) << int(c.code) << " of request " << int(c.request);
        if (c.passed_on) {
            EXPECT_EQ(seen_request, c.request);
        }
    }
}
