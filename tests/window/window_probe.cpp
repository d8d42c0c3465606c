// A probe of the real window for the smoke test: opens the window on the
// display, then answers input by drawing, so that a screenshot shows that
// keys and the mouse arrived: "r" paints a red square, a left click a green
// square where it was made, Esc ends with exit code 0. Without a display it
// prints the reason in one line and ends with exit code 3.
#include "platform/quorwin.h"
#include "platform/quorwin_keys.h"

#include <cstdio>

int main()
{
    char reason[256];
    if (!Quorwin_Open_Window("Probe", reason, sizeof reason)) {
        fprintf(stderr, "window_probe: %s\n", reason);
        return 3;
    }
    pxFgc(Nearest_RGB_Color(0, 0, 255));
    pxRect(0, 0, 39, 39); // a mark that the surface is shown
    Quorwin_Present();
    for (;;) {
        if (!GetKIVMessage(0, nullptr)) continue;
        if (getkeymask()) break;
        int key = hitkey();
        if (key != -1) {
            getkey();
            if (key == FORM_KEY_ESC) break;
            if (key == 'r') {
                pxFgc(Nearest_RGB_Color(255, 0, 0));
                pxRect(100, 100, 199, 199);
            }
            printf("key %d\n", key);
            fflush(stdout);
        }
        if (M_LEFT) {
            pxFgc(Nearest_RGB_Color(0, 255, 0));
            pxRect(M_XPOS - 20, M_YPOS - 20, M_XPOS + 20, M_YPOS + 20);
            while (M_LEFT) Get_Mouse_Event();
        }
        Quorwin_Present();
    }
    Quorwin_Close_Window();
    return 0;
}
