// The busy mark. The windowing stand-in is not safe to draw from a second
// thread, so the animation thread only counts frames; the screen's own
// thread draws the newest one from the present hook of the stand-in.
#include "ui/busyanim.h"

#include "platform/kiv.h"
#include "platform/quorwin.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

constexpr int kFrames = 12;
constexpr int kSize = 84;
constexpr std::chrono::milliseconds kFrameTime(100);

struct Busy_Anim_State {
    int x = 0, y = 0; // top left corner
    // 1 while running: written by start and stop, read by the thread.
    std::atomic<int> running{0};
    // Advanced by the thread, read by the drawing.
    std::atomic<long> frame{0};
    // Only the screen's thread touches these.
    long drawn_frame = -1;
    long frames_drawn = 0;
    Quorwin_Saved_Rect *saved = nullptr;
    std::thread thread;
    // Wakes the thread at once when the animation stops.
    std::mutex mutex;
    std::condition_variable wake;

    void End_Thread(void)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            running = 0;
        }
        wake.notify_all();
        if (thread.joinable()) thread.join();
    }

    // A program that ends while the animation runs does not leave the thread
    // running (a joinable thread would end the program with an abort).
    ~Busy_Anim_State() { End_Thread(); }
} busy_anim_state;

void Tool_Busy_Animation_Thread(void)
{
    Busy_Anim_State &s = busy_anim_state;
    std::unique_lock<std::mutex> lock(s.mutex);
    while (!s.wake.wait_for(lock, kFrameTime, [&s] { return s.running == 0; })) ++s.frame;
}

// The drawn frame when the picture file is not there: a framed hourglass
// whose sand runs from the upper bulb into the lower one over the twelve
// frames.
void Draw_Hourglass(int x, int y, int k)
{
    const int glass = Nearest_RGB_Color(0, 88, 176), sand = Nearest_RGB_Color(224, 176, 64);
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(x, y, x + kSize - 1, y + kSize - 1);
    const int cx = x + 41, neck = y + 41, top = y + 16, bottom = y + 66;
    // The sand left above shrinks towards the neck; the heap below grows.
    const int above = 25 * (kFrames - 1 - k) / (kFrames - 1), below = 25 * k / (kFrames - 1);
    pxFgc(sand);
    if (above > 0) pxTri(cx - 20 * above / 25, neck - above, cx + 20 * above / 25, neck - above, cx, neck);
    if (below > 0) pxTri(cx - 20, bottom, cx + 20, bottom, cx, bottom - below);
    if (k > 0 && k < kFrames - 1) pxLine(cx, neck, cx, bottom - below);
    pxFgc(glass);
    pxLine(x + 21, top, x + 61, top);
    pxLine(x + 21, top, cx, neck);
    pxLine(x + 61, top, cx, neck);
    pxLine(x + 21, bottom, x + 61, bottom);
    pxLine(x + 21, bottom, cx, neck);
    pxLine(x + 61, bottom, cx, neck);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxLine(x, y, x + kSize - 1, y);
    pxLine(x, y + kSize - 1, x + kSize - 1, y + kSize - 1);
    pxLine(x, y, x, y + kSize - 1);
    pxLine(x + kSize - 1, y, x + kSize - 1, y + kSize - 1);
}

// The present hook: the newest frame over the saved background, once.
void Draw_Newest_Frame(void)
{
    Busy_Anim_State &s = busy_anim_state;
    const long frame = s.frame;
    if (!s.running || frame == s.drawn_frame) return;
    const int x = s.x, y = s.y, right = x + kSize - 1, bottom = y + kSize - 1;
    const int mode = pxBuff(-1);
    Restore_Screen_Rectangle(s.saved);
    s.saved = Save_Screen_Rectangle(x, y, right, bottom);
    const int k = static_cast<int>(frame % kFrames);
    // The frames of the picture file lie side by side, 85 pixels apart.
    const int sx = 1 + 85 * k;
    if (!pxDrawPartialTransparentDIB("Anima2.bmp", sx, 1, sx + kSize - 1, kSize, x, y, right, bottom, 0, 0,
                                     255, 255, 0))
        Draw_Hourglass(x, y, k);
    pxBuff(mode);
    s.drawn_frame = frame;
    ++s.frames_drawn;
}

} // namespace

void Tool_Start_Busy_Animation(int x, int y)
{
    Busy_Anim_State &s = busy_anim_state;
    if (refresh_mode || s.running || s.thread.joinable()) return;
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - 41;
        y = NPIXEL_Y / 2 - 41;
    }
    s.x = x;
    s.y = y;
    s.frame = 0;
    s.drawn_frame = -1;
    s.frames_drawn = 0;
    s.saved = Save_Screen_Rectangle(x, y, x + kSize - 1, y + kSize - 1);
    s.running = 1;
    Quorwin_Set_Present_Hook(Draw_Newest_Frame);
    pxFlsh(); // the first frame at once
    try {
        s.thread = std::thread(Tool_Busy_Animation_Thread);
    } catch (const std::system_error &) {
        // No thread to be had: the first frame stands until the stop.
    }
}

void Tool_Stop_Busy_Animation(void)
{
    Busy_Anim_State &s = busy_anim_state;
    if (!s.running) return;
    s.End_Thread();
    Quorwin_Set_Present_Hook(nullptr);
    Restore_Screen_Rectangle(s.saved);
    s.saved = nullptr;
    Quorwin_Present();
}

int Tool_Busy_Animation_Running(void) { return busy_anim_state.running; }

Tool_Busy_Animation_Rec Tool_Busy_Animation_Status(void)
{
    const Busy_Anim_State &s = busy_anim_state;
    return {s.running, s.thread.joinable() ? 1 : 0, s.frame, s.drawn_frame, s.frames_drawn};
}
