// The busy mark of long computations: an animation of twelve frames of 84 x
// 84 pixels at a screen point (negative coordinates: the screen centre less
// 41 pixels each way) until it is stopped, which puts back what it covered.
//
// A second thread advances the frame number about every 100 ms while the
// caller works; it never draws. The thread that owns the screen draws the
// newest frame at its next chance: whenever it shows what it drew (pxFlsh,
// Quorwin_Present, the waits of the window). Stopping ends and joins the
// thread before it returns, and nothing of the animation is drawn after. A
// refresh starts nothing (it loads no graphics library).
#pragma once

void Tool_Start_Busy_Animation(int x, int y);
void Tool_Stop_Busy_Animation(void);
int Tool_Busy_Animation_Running(void);

// What tests look at: the frame number the thread has reached since the
// start, the one last drawn, the frames drawn since the start (the first at
// the start itself), and whether a thread exists that was not joined.
struct Tool_Busy_Animation_Rec {
    int running;
    int thread_alive;
    long frame;
    long drawn_frame; // -1 before the first
    long frames_drawn;
};
Tool_Busy_Animation_Rec Tool_Busy_Animation_Status(void);
