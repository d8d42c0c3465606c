// Closes the windows of the display as a window manager's close button does
// (the display has no window manager): every top-level window that takes
// WM_DELETE_WINDOW in its WM_PROTOCOLS is sent that message.
// wm_close (DISPLAY from the environment). Exit 0 when at least one window
// was sent it, 1 when none takes it, 2 without a display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>

namespace {

bool Takes_Delete(Display *d, Window w, Atom delete_window)
{
    Atom *protocols = nullptr;
    int n = 0;
    if (!XGetWMProtocols(d, w, &protocols, &n)) return false;
    bool takes = false;
    for (int i = 0; i < n; ++i) takes = takes || protocols[i] == delete_window;
    XFree(protocols);
    return takes;
}

} // namespace

int main()
{
    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "wm_close: no display\n");
        return 2;
    }
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom delete_window = XInternAtom(d, "WM_DELETE_WINDOW", False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    int sent = 0;
    if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) {
        for (unsigned i = 0; i < n; ++i) {
            if (!Takes_Delete(d, children[i], delete_window)) continue;
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = children[i];
            e.xclient.message_type = protocols;
            e.xclient.format = 32;
            e.xclient.data.l[0] = static_cast<long>(delete_window);
            e.xclient.data.l[1] = CurrentTime;
            XSendEvent(d, children[i], False, NoEventMask, &e);
            ++sent;
        }
        if (children) XFree(children);
    }
    XCloseDisplay(d);
    return sent ? 0 : 1;
}
