// The busy mark. It is drawn once on the calling thread: the screen of the
// windowing stand-in is not safe to draw from a second thread.
#include "ui/busyanim.h"

#include "platform/kiv.h"
#include "platform/quorwin.h"

namespace {

Quorwin_Saved_Rect *saved = nullptr;
int running = 0;

} // namespace

void Tool_Start_Busy_Animation(int x, int y)
{
    if (running) return;
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - 41;
        y = NPIXEL_Y / 2 - 41;
    }
    const int w = 82, h = 82;
    saved = Save_Screen_Rectangle(x, y, x + w, y + h);
    const int old = pxQFgc();
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(x, y, x + w, y + h);
    pxFgc(Nearest_RGB_Color(0, 88, 176));
    // An hourglass: two triangles meeting in the middle.
    pxTri(x + 21, y + 16, x + 61, y + 16, x + 41, y + 41);
    pxTri(x + 21, y + 66, x + 61, y + 66, x + 41, y + 41);
    pxFgc(old);
    Quorwin_Present();
    running = 1;
}

void Tool_Stop_Busy_Animation(void)
{
    if (!running) return;
    Restore_Screen_Rectangle(saved);
    saved = nullptr;
    running = 0;
    Quorwin_Present();
    KIVSleep(300);
}

int Tool_Busy_Animation_Running(void) { return running; }
