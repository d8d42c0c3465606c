// The SDL2 window of the screen: one window of the display's size that shows
// the cairo surface, and the input as events with the form kit's key codes.
#include "platform/screen_window.h"

#include "platform/cp850.h"
#include "platform/quorwin_keys.h"
#include "platform/screen.h"
#include "platform/screen_x11.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

namespace {

struct Window_State {
    SDL_Window *window = nullptr;
    int width = 0, height = 0;
    std::deque<Screen_Event_Rec> pending; // a text input event can carry several keys
    bool on_x11 = false;                  // SDL's video was started on X11
};

Window_State win;
// The program's end when the display goes away (Screen_Window_End_When_Display_Goes).
void (*display_gone_end)(void) = nullptr;

// A key without a character of its own: the form kit's code, or 0.
int Special_Key(const SDL_Keysym &k)
{
    bool ctrl = (k.mod & KMOD_CTRL) != 0, shift = (k.mod & KMOD_SHIFT) != 0;
    switch (k.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return FORM_KEY_ENTER;
    case SDLK_ESCAPE:
        return FORM_KEY_ESC;
    case SDLK_BACKSPACE:
        return FORM_KEY_BACKSPACE;
    case SDLK_TAB:
        return shift ? FORM_KEY_SHIFT_TAB : FORM_KEY_TAB;
    case SDLK_DELETE:
        return FORM_KEY_DELETE;
    case SDLK_LEFT:
        return FORM_KEY_LEFT;
    case SDLK_RIGHT:
        return FORM_KEY_RIGHT;
    case SDLK_UP:
        return FORM_KEY_UP;
    case SDLK_DOWN:
        return FORM_KEY_DOWN;
    case SDLK_PAGEUP:
        return FORM_KEY_PAGE_UP;
    case SDLK_PAGEDOWN:
        return FORM_KEY_PAGE_DOWN;
    case SDLK_HOME:
        return ctrl ? FORM_KEY_CTRL_HOME : FORM_KEY_HOME;
    case SDLK_END:
        return ctrl ? FORM_KEY_CTRL_END : FORM_KEY_END;
    default:
        break;
    }
    if (k.sym >= SDLK_F1 && k.sym <= SDLK_F10) return FORM_KEY_F1 + static_cast<int>(k.sym - SDLK_F1);
    // Control with a letter: the control characters 1 to 26 (Ctrl+C 3, Ctrl+V 22).
    if (ctrl && k.sym >= SDLK_a && k.sym <= SDLK_z) return 1 + static_cast<int>(k.sym - SDLK_a);
    return 0;
}

void Push_Text(const char *utf8)
{
    for (unsigned char byte : Utf8_To_Cp850(utf8)) {
        if (byte < 0x20) continue;
        Screen_Event_Rec e{};
        e.kind = SCREEN_EVENT_KEY;
        e.key = byte;
        win.pending.push_back(e);
    }
}

// One SDL event as our event; 0 when it means nothing to the program.
int Translate(const SDL_Event &s, Screen_Event_Rec *e)
{
    *e = Screen_Event_Rec{};
    SDL_GetMouseState(&e->x, &e->y);
    switch (s.type) {
    case SDL_QUIT:
        e->kind = SCREEN_EVENT_CLOSE;
        return 1;
    case SDL_WINDOWEVENT:
        if (s.window.event == SDL_WINDOWEVENT_CLOSE) {
            e->kind = SCREEN_EVENT_CLOSE;
            return 1;
        }
        if (s.window.event == SDL_WINDOWEVENT_EXPOSED || s.window.event == SDL_WINDOWEVENT_SHOWN) {
            e->kind = SCREEN_EVENT_EXPOSE;
            return 1;
        }
        return 0;
    case SDL_MOUSEMOTION:
        e->kind = SCREEN_EVENT_MOTION;
        e->x = s.motion.x;
        e->y = s.motion.y;
        return 1;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (s.button.button != SDL_BUTTON_LEFT && s.button.button != SDL_BUTTON_RIGHT) return 0;
        e->kind = s.type == SDL_MOUSEBUTTONDOWN ? SCREEN_EVENT_BUTTON_DOWN : SCREEN_EVENT_BUTTON_UP;
        e->button = s.button.button == SDL_BUTTON_LEFT ? 1 : 2;
        e->x = s.button.x;
        e->y = s.button.y;
        return 1;
    case SDL_MOUSEWHEEL:
        if (s.wheel.y == 0) return 0;
        e->kind = SCREEN_EVENT_WHEEL;
        e->wheel = s.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -s.wheel.y : s.wheel.y;
        return 1;
    case SDL_KEYDOWN: {
        int key = Special_Key(s.key.keysym);
        if (!key) return 0; // characters come as text input
        e->kind = SCREEN_EVENT_KEY;
        e->key = key;
        return 1;
    }
    case SDL_TEXTINPUT:
        Push_Text(s.text.text);
        return 0;
    default:
        return 0;
    }
}

// SDL only on the display the environment names. Left to itself it falls
// back to any video driver it finds when that display is not there (a frame
// buffer, an offscreen one) and runs on with a window nobody sees. A driver
// set in SDL_VIDEODRIVER is kept.
// Null when it runs, else the variable of the display that did not answer.
const char *Init_Video(void)
{
    const char *names[2][2] = {{"DISPLAY", "x11"}, {"WAYLAND_DISPLAY", "wayland"}};
    const char *failed = nullptr;
    // The window's pixels go to the display as they are (a shared-memory
    // image on X11): SDL would otherwise draw them as a texture through a
    // software OpenGL, a copy and a rasterised quad of the whole screen more
    // for every picture. A value in the environment is kept.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    for (const auto &name : names) {
        const char *value = getenv(name[0]);
        if (!value || !*value) continue;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, name[1]);
        // SDL keeps the X error handler it finds and puts it back as its
        // video quits: it finds ours (screen_x11.h).
        if (name[1][0] == 'x') {
            Screen_X11_Ignore_Messages_To_Gone_Windows();
            if (display_gone_end) Screen_X11_End_When_Display_Goes(display_gone_end);
            win.on_x11 = true;
        }
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) == 0) {
            // Whatever handler SDL's start set, the program's end stays ours.
            if (win.on_x11 && display_gone_end) Screen_X11_End_When_Display_Goes(display_gone_end);
            return nullptr;
        }
        if (!failed) failed = name[0];
    }
    return failed ? failed : "DISPLAY";
}

} // namespace

int Screen_Window_Open(const char *title, int *width, int *height, char *reason, size_t reason_size)
{
    auto fail = [&](const char *what) {
        if (reason && reason_size) snprintf(reason, reason_size, "%s: %s", what, SDL_GetError());
        Screen_Window_Close();
        return 0;
    };
    if (win.window) return 1;
    if (const char *display = Init_Video()) {
        if (reason && reason_size)
            snprintf(reason, reason_size, "keine Anzeige (%s=%s ist nicht erreichbar)", display,
                     getenv(display));
        return 0;
    }
    SDL_DisplayMode mode;
    int w = *width, h = *height;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        w = mode.w;
        h = mode.h;
    }
    std::string utf8 = Cp850_To_Utf8(title ? title : "", title ? strlen(title) : 0);
    win.window = SDL_CreateWindow(utf8.c_str(), 0, 0, w, h, SDL_WINDOW_SHOWN | SDL_WINDOW_BORDERLESS);
    if (!win.window) return fail("kein Fenster");
    if (!SDL_GetWindowSurface(win.window)) return fail("keine Zeichenflaeche");
    win.width = w;
    win.height = h;
    *width = w;
    *height = h;
    SDL_StartTextInput();
    return 1;
}

void Screen_Window_Close(void)
{
    const bool on_x11 = win.on_x11;
    if (win.window) SDL_DestroyWindow(win.window);
    win = Window_State{};
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
    // Whatever handler SDL's quit put back, ours stays to the program's end.
    if (on_x11) Screen_X11_Ignore_Messages_To_Gone_Windows();
}

void Screen_Window_End_When_Display_Goes(void (*end)(void)) { display_gone_end = end; }

void Screen_Window_Set_Title(const char *title)
{
    if (!win.window) return;
    SDL_SetWindowTitle(win.window, Cp850_To_Utf8(title ? title : "", title ? strlen(title) : 0).c_str());
}

void Screen_Window_Present(void)
{
    if (!win.window) return;
    int w, h, stride;
    unsigned char *pixels = Screen_Surface_Pixels(&w, &h, &stride);
    if (!pixels) return;
    // The window's surface is fetched anew each time: SDL makes another one
    // when the window's size changed. Beyond the screen's pixels it is black.
    SDL_Surface *surface = SDL_GetWindowSurface(win.window);
    if (!surface) return;
    const int cw = w < surface->w ? w : surface->w, ch = h < surface->h ? h : surface->h;
    if (cw < surface->w || ch < surface->h)
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    (void)SDL_ConvertPixels(cw, ch, SDL_PIXELFORMAT_RGB888, pixels, stride, surface->format->format,
                            surface->pixels, surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    (void)SDL_UpdateWindowSurface(win.window);
}

int Screen_Window_Next_Event(Screen_Event_Rec *event, int timeout)
{
    if (!win.window || !event) return 0;
    Uint32 start = SDL_GetTicks();
    for (;;) {
        if (!win.pending.empty()) {
            *event = win.pending.front();
            win.pending.pop_front();
            SDL_GetMouseState(&event->x, &event->y);
            return 1;
        }
        SDL_Event s;
        int left = timeout < 0 ? -1 : timeout - static_cast<int>(SDL_GetTicks() - start);
        if (timeout >= 0 && left <= 0) {
            if (!SDL_PollEvent(&s)) return 0;
        } else if (!SDL_WaitEventTimeout(&s, left < 0 ? 1000 : left)) {
            if (timeout >= 0) return 0;
            continue;
        }
        if (Translate(s, event)) return 1;
    }
}

int Screen_Window_Get_Clipboard(char *buffer, int size)
{
    if (!buffer || size <= 0) return 0;
    buffer[0] = 0;
    if (!win.window || !SDL_HasClipboardText()) return 0;
    char *utf8 = SDL_GetClipboardText();
    if (!utf8) return 0;
    std::string text = Utf8_To_Cp850(utf8);
    SDL_free(utf8);
    // Line ends of other systems come as line feeds alone.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r') out += text[i];
    size_t n = out.size() < static_cast<size_t>(size - 1) ? out.size() : static_cast<size_t>(size - 1);
    memcpy(buffer, out.data(), n);
    buffer[n] = 0;
    return static_cast<int>(n);
}

void Screen_Window_Set_Clipboard(const char *text)
{
    if (!win.window || !text) return;
    SDL_SetClipboardText(Cp850_To_Utf8(text, strlen(text)).c_str());
}

void Screen_Window_Show_Pointer(int visible)
{
    if (win.window) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Screen_Window_Warp_Pointer(int x, int y)
{
    if (win.window) SDL_WarpMouseInWindow(win.window, x, y);
}
