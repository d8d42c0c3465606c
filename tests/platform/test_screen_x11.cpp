// The window's X error handlers: a message to a window that is gone is no
// error that ends the program; every other error reaches the handler that
// was installed before; a broken connection to the display ends the program
// through its own end. Xlib's handlers are set and called without a display.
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

int io_seen = 0;
int ends = 0;

int Record_IO(Display *)
{
    ++io_seen;
    return 0;
}

void Note_End(void) { ++ends; }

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

// A broken connection runs the program's end, once a call; Xlib's own
// handler (here a recorder) runs only where that end returned, as in a test.
// Installed again (SDL started, a window opened again), the handler before
// stays the one found first.
TEST(Screen_X11, ABrokenConnectionRunsTheProgramsEnd)
{
    XIOErrorHandler original = XSetIOErrorHandler(Record_IO);
    Screen_X11_End_When_Display_Goes(Note_End);
    Screen_X11_End_When_Display_Goes(Note_End);
    XIOErrorHandler installed = XSetIOErrorHandler(original);
    ASSERT_NE(installed, nullptr);
    ASSERT_NE(installed, Record_IO);
    installed(nullptr);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(io_seen, 1);
}
