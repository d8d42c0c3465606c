// Input of the windowing stand-in: the mouse globals, the key queue, the
// waits, timers, the clipboard and the user settings. Events come from the
// window (screen back end) or, headless, from the scripted queue.
#include "platform/quorwin.h"

#include "platform/quorwait.h"

#include "platform/errout.h"
#include "platform/kiv.h"
#include "platform/screen.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <string>

#include <unistd.h>

int RFONT_HEIGHT = 16;
int RFONT_WIDTH = 7;
int RFONT_SPACE = 1;

int M_XPOS = 0;
int M_YPOS = 0;
int M_LEFT = 0;
int M_RIGHT = 0;
int M_SCROLL = 0;

namespace {

// Waits on an empty script before a headless test is taken to hang.
constexpr long kMaxIdleWaits = 200000;
// The pointer of an empty script: outside every box of any screen.
constexpr int kAway = -10000;

struct Input_State {
    int close_pending = 0;
    int timer = 0;
    int cursor = 0;
    long idle_waits = 0;
    bool idle_down = false;
    std::string clipboard; // headless clipboard
    int pointer_visible = 1;
    // Keys taken from the queue so far: the key at its front is known by
    // this count. The sheet editor marks the key it reports to an area.
    unsigned long keys_taken = 0;
    long reported_key = -1;
};

Input_State input;

// The scripted or looked-ahead events and the key queue, made when first
// used: a deque allocates its blocks when it is made, and a refresh, which
// opens no window, never needs them.
std::deque<Screen_Event_Rec> &Script(void)
{
    static std::deque<Screen_Event_Rec> script;
    return script;
}

std::deque<int> &Keys(void)
{
    static std::deque<int> keys;
    return keys;
}

void Apply(const Screen_Event_Rec &e)
{
    M_SCROLL = 0;
    switch (e.kind) {
    case SCREEN_EVENT_MOTION:
        M_XPOS = e.x;
        M_YPOS = e.y;
        break;
    case SCREEN_EVENT_BUTTON_DOWN:
    case SCREEN_EVENT_BUTTON_UP:
        M_XPOS = e.x;
        M_YPOS = e.y;
        (e.button == 2 ? M_RIGHT : M_LEFT) = e.kind == SCREEN_EVENT_BUTTON_DOWN;
        break;
    case SCREEN_EVENT_WHEEL:
        M_SCROLL = e.wheel;
        break;
    case SCREEN_EVENT_KEY:
        Keys().push_back(e.key);
        break;
    case SCREEN_EVENT_CLOSE: {
        // The close callback may end the program at once (0x8000); else the
        // close waits for the sheet editor.
        KIV_Close_Fct fct = KIVGetCloseFct();
        if (fct && fct() == 0x8000) {
            Quorwin_Close_Window();
            exit(0);
        }
        input.close_pending = 1;
        break;
    }
    default:
        break;
    }
}

// The next event: from the window, or from the script; an empty script gives
// the idle pointer away from the screen, its left button going down and up.
// Set by SIGTERM: the program ends at its next wait, whatever it waits in
// (the page loop, a dialog or a message box), without saving and without a
// question, as a close without saving would.
volatile sig_atomic_t terminate_requested = 0;

void On_Terminate(int) { terminate_requested = 1; }

void End_If_Terminated(void)
{
    if (!terminate_requested) return;
    Quorwin_Close_Window();
    exit(0);
}

int Next_Event(Screen_Event_Rec *e, int timeout)
{
    End_If_Terminated();
    if (!Script().empty()) { // the script, or the window's events looked at ahead
        *e = Script().front();
        Script().pop_front();
        if (e->kind == SCREEN_EVENT_EXPOSE && !Quorwin_Has_Window() && e->wheel > 0) usleep(e->wheel * 1000);
        return 1;
    }
    if (Quorwin_Has_Window()) {
        const Screen_Backend_Rec *b = Screen_Backend();
        Quorwin_Present();
        if (!b) return 0;
        // The wait goes in slices, so that a termination is seen while
        // nothing happens on the screen.
        constexpr int kSlice = 200;
        for (;;) {
            const int slice = timeout < 0 || timeout > kSlice ? kSlice : timeout;
            if (b->next_event(e, slice)) return 1;
            End_If_Terminated();
            if (timeout >= 0 && (timeout -= slice) <= 0) return 0;
        }
    }
    if (!Script().empty()) {
        *e = Script().front();
        Script().pop_front();
        return 1;
    }
    if (++input.idle_waits > kMaxIdleWaits) {
        Err_Printf("quorwin: no scripted input left for a wait that does not end\n");
        abort();
    }
    input.idle_down = !input.idle_down;
    *e = Screen_Event_Rec{};
    e->kind = input.idle_down ? SCREEN_EVENT_BUTTON_DOWN : SCREEN_EVENT_BUTTON_UP;
    e->button = 1;
    e->x = kAway;
    e->y = kAway;
    return 1;
}

void Push(const Screen_Event_Rec &e)
{
    Script().push_back(e);
    input.idle_waits = 0;
}

Screen_Event_Rec Event(int kind, int x, int y)
{
    Screen_Event_Rec e{};
    e.kind = kind;
    e.x = x;
    e.y = y;
    return e;
}

} // namespace

void Quorwin_Catch_Terminate(void)
{
    struct sigaction action {};
    action.sa_handler = On_Terminate;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
}

void InitKIVMessage(KIV_Message_Rec *message)
{
    if (message) memset(message, 0, sizeof *message);
}

namespace {

// The wait hook, and the longest wait while it has work.
int (*wait_hook)(void) = nullptr;
constexpr int kHookWait = 100;

// Runs the hook (not again from inside itself, for a message box it shows):
// whether it is still waiting for something.
bool Run_Wait_Hook(void)
{
    static bool running = false;
    if (!wait_hook || running) return false;
    running = true;
    const bool waiting = wait_hook() != 0;
    running = false;
    return waiting;
}

// The next event within timeout ms (-1: until one comes). Every wait runs
// the hook, and while the hook has work, the wait goes in slices of at most
// kHookWait with the hook between them, so that what it tells shows when it
// happens, whichever wait the window is in (the sheet, a form area or the
// icon bar under the pointer, with or without a timeout, a dialog), not
// with the next input.
int Wait_Event(Screen_Event_Rec *e, int timeout)
{
    while (Run_Wait_Hook()) {
        const int slice = timeout < 0 ? kHookWait : std::min(timeout, kHookWait);
        if (Next_Event(e, slice)) return 1;
        if (timeout < 0) continue;
        timeout -= slice;
        if (timeout <= 0) return 0;
    }
    return Next_Event(e, timeout);
}

} // namespace

void Quorwin_Set_Wait_Hook(int (*hook)(void)) { wait_hook = hook; }

int GetKIVMessage(int /*mask*/, KIV_Message_Rec *message)
{
    int timeout = message && message->word[6] > 0 ? message->word[6] : -1;
    if (input.timer && (timeout < 0 || timeout > 50)) timeout = 50;
    Screen_Event_Rec e;
    if (!Wait_Event(&e, timeout)) {
        M_SCROLL = 0;
        if (message) message->word[0] = 0;
        return 0;
    }
    Apply(e);
    if (message) message->word[0] = e.kind;
    return 1;
}

int Get_Mouse_Event(void) { return GetKIVMessage(0, nullptr); }

int hitkey(void)
{
    if (Keys().empty() && Quorwin_Has_Window()) {
        // Events already there may hold a key next in line: they are taken
        // into the queue ahead (in their order), and a key at its front is
        // applied. Headless, a scripted key comes only when a wait takes it,
        // as it would when typed after the program began to wait.
        Screen_Event_Rec e;
        const Screen_Backend_Rec *b = Screen_Backend();
        for (int n = 0; n < 256 && b && b->next_event(&e, 0); ++n) Script().push_back(e);
        while (Keys().empty() && !Script().empty() && Script().front().kind == SCREEN_EVENT_KEY) {
            Apply(Script().front());
            Script().pop_front();
        }
    }
    return Keys().empty() ? -1 : Keys().front();
}

int getkey(void)
{
    while (hitkey() == -1) {
        // Headless, a key that is not scripted never comes.
        if (!Quorwin_Has_Window() && Script().empty()) return -1;
        Get_Mouse_Event();
    }
    int key = Keys().front();
    Keys().pop_front();
    ++input.keys_taken;
    return key;
}

void Quorwin_Mark_Key_Reported(void) { input.reported_key = static_cast<long>(input.keys_taken); }

void Quorwin_Drop_Reported_Key(void)
{
    if (input.reported_key == static_cast<long>(input.keys_taken) && !Keys().empty()) {
        Keys().pop_front();
        ++input.keys_taken;
    }
    input.reported_key = -1;
}

void Quorwin_Drop_Pending_Keys(void)
{
    if (Quorwin_Has_Window()) {
        // The window's events already there were made before: their keys go
        // too, the pointer's moves and presses stay in their order.
        (void)hitkey();
        std::deque<Screen_Event_Rec> &ahead = Script();
        for (auto it = ahead.begin(); it != ahead.end();)
            it = it->kind == SCREEN_EVENT_KEY ? ahead.erase(it) : it + 1;
    }
    input.keys_taken += Keys().size();
    Keys().clear();
    input.reported_key = -1;
}

int getkeymask(void) { return input.close_pending; }
void Quorwin_Clear_Close(void) { input.close_pending = 0; }

int KIVSetTimer(int value)
{
    int old = input.timer;
    input.timer = value;
    return old;
}

void Wait_Seconds(double seconds)
{
    if (!(seconds > 0)) return;
    Quorwin_Present();
    KIVSleep(static_cast<int>(seconds * 1000.0));
}

int KIVGetClipboardText(char *buffer, int size)
{
    if (!buffer || size <= 0) return 0;
    if (Quorwin_Has_Window()) {
        const Screen_Backend_Rec *b = Screen_Backend();
        return b ? b->get_clipboard(buffer, size) : 0;
    }
    size_t n = input.clipboard.size() < static_cast<size_t>(size - 1) ? input.clipboard.size()
                                                                      : static_cast<size_t>(size - 1);
    memcpy(buffer, input.clipboard.data(), n);
    buffer[n] = 0;
    return static_cast<int>(n);
}

void KIVSetClipboardText(const char *text)
{
    if (!text) return;
    if (Quorwin_Has_Window()) {
        const Screen_Backend_Rec *b = Screen_Backend();
        if (b) b->set_clipboard(text);
        return;
    }
    try {
        input.clipboard = text;
    } catch (...) {
        input.clipboard.clear();
    }
}

int KIVGetUserString(const char *name, char *buffer, int size)
{
    if (!name || !buffer || size <= 0) return 0;
    buffer[0] = 0;
    std::string var = std::string("KIV_USER_") + name;
    const char *value = getenv(var.c_str());
    if (!value) return 0;
    snprintf(buffer, static_cast<size_t>(size), "%s", value);
    return 1;
}

void setMouseCursor(int shape) { input.cursor = shape; }
int Quorwin_Mouse_Cursor(void) { return input.cursor; }

void Inquire_Prop_Sheet_Displacement(int *dx, int *dy)
{
    if (dx) *dx = 0;
    if (dy) *dy = 0;
}

void Quorwin_Script_Move(int x, int y) { Push(Event(SCREEN_EVENT_MOTION, x, y)); }

void Quorwin_Script_Press(int button)
{
    Screen_Event_Rec e = Event(SCREEN_EVENT_BUTTON_DOWN, M_XPOS, M_YPOS);
    // The press happens where the last scripted move left the pointer.
    for (auto it = Script().rbegin(); it != Script().rend(); ++it)
        if (it->kind != SCREEN_EVENT_KEY && it->kind != SCREEN_EVENT_WHEEL) {
            e.x = it->x;
            e.y = it->y;
            break;
        }
    e.button = button;
    Push(e);
}

void Quorwin_Script_Release(int button)
{
    Quorwin_Script_Press(button);
    Script().back().kind = SCREEN_EVENT_BUTTON_UP;
}

void Quorwin_Script_Click(int x, int y)
{
    Quorwin_Script_Move(x, y);
    Quorwin_Script_Press(1);
    Quorwin_Script_Release(1);
}

void Quorwin_Script_Key(int key)
{
    Screen_Event_Rec e = Event(SCREEN_EVENT_KEY, 0, 0);
    e.key = key;
    Push(e);
}

void Quorwin_Script_Text(const char *text)
{
    for (const char *p = text; p && *p; ++p) Quorwin_Script_Key(static_cast<unsigned char>(*p));
}

void Quorwin_Script_Wheel(int turn)
{
    Screen_Event_Rec e = Event(SCREEN_EVENT_WHEEL, 0, 0);
    e.wheel = turn;
    Push(e);
}

void Quorwin_Script_Close(void) { Push(Event(SCREEN_EVENT_CLOSE, 0, 0)); }

// A scripted pause is an expose event that waits before it is delivered.
void Quorwin_Script_Pause(int ms)
{
    Screen_Event_Rec e = Event(SCREEN_EVENT_EXPOSE, kAway, kAway);
    e.wheel = ms > 0 ? ms : 0;
    Push(e);
}

void Quorwin_Script_Clear(void)
{
    Script().clear();
    Keys().clear();
    input.close_pending = 0;
    input.idle_waits = 0;
    input.idle_down = false;
    input.reported_key = -1;
    input.clipboard.clear();
    input.pointer_visible = 1;
    M_XPOS = M_YPOS = M_LEFT = M_RIGHT = M_SCROLL = 0;
}

size_t Quorwin_Script_Pending(void) { return Script().size(); }

void Quorwin_Simulate_Press(int x, int y)
{
    M_XPOS = x;
    M_YPOS = y;
    M_LEFT = 1;
    Screen_Event_Rec e = Event(SCREEN_EVENT_BUTTON_UP, x, y);
    e.button = 1;
    Script().push_front(e);
}

// ---------------------------------------------------------------------------
// The pointer's visibility and moving it.

void msVisi(int visible)
{
    input.pointer_visible = visible < 0 ? 0 : 1;
    if (!Quorwin_Has_Window()) return;
    if (const Screen_Backend_Rec *b = Screen_Backend()) b->show_pointer(input.pointer_visible);
}

int Quorwin_Pointer_Visible(void) { return input.pointer_visible; }

void Quorwin_Warp_Pointer(int x, int y)
{
    M_XPOS = x;
    M_YPOS = y;
    if (!Quorwin_Has_Window()) return;
    if (const Screen_Backend_Rec *b = Screen_Backend()) b->warp_pointer(x, y);
}
