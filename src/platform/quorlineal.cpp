// Rulers of the windowing stand-in.
#include "platform/quorlineal.h"

#include <cmath>

#include "platform/quorwin.h"

namespace {

// Shared by the whole file: the setters only store into it, in no required order, and Draw_Lineal
// reads it afresh on each call. The initialisers are positional, so they must follow the field
// order of Quorwin_Lineal_State.
Quorwin_Lineal_State lineal{15, 0xEDE4CB, 0xA88939, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr};

// A step of 1, 2 or 5 times a power of ten that puts ticks at least 40
// pixels apart for the given model range over the given pixels.
double Tick_Step(double range, int pixels)
{
    // Written as a negation so that a NaN range is refused too; 0 tells Ticks to draw nothing.
    if (!(range > 0) || pixels < 1 || !std::isfinite(range)) return 0;
    // For a range of 100 over 500 pixels, wanted is 8 and decade 1; 1, 2 and 5 fall short, so the
    // step is 10, or 50 pixels.
    const double wanted = range * 40 / pixels;
    const double decade = std::pow(10, std::floor(std::log10(wanted)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * decade >= wanted) return f * decade;
    return 10 * decade;
}

// Ticks of one ruler: the model values from a to b, drawn at the pixel of each.
template <class Tick>
void Ticks(float a, float b, int pixels, Tick tick)
{
    // The ends may come in descending order, as when model y grows upwards while pixels grow
    // downwards.
    const double lo = std::fmin(a, b), hi = std::fmax(a, b);
    const double step = Tick_Step(hi - lo, pixels);
    if (step == 0) return;
    // Starts at the first multiple of step not below lo: -12 with step 5 gives -10.
    for (double v = std::ceil(lo / step) * step; v <= hi && pixels > 0; v += step) tick((float)v);
}

} // namespace

void Set_Lineal_Type(int type) { lineal.type = type; }

void Set_Lineal_Color(int strip_colour, int tick_colour, int mode)
{
    lineal.strip_colour = strip_colour;
    lineal.tick_colour = tick_colour;
    lineal.mode = mode;
}

void Set_Lineal_Viewport(int code, int left, int top, int right, int bottom)
{
    lineal.code = code;
    lineal.left = left;
    lineal.top = top;
    lineal.right = right;
    lineal.bottom = bottom;
}

// The pointers are kept and called during each later Draw_Lineal, so a single null one suppresses
// the rulers.
void Set_Lineal_Transform(Lineal_To_Screen_Fct x_to_screen, Lineal_To_Screen_Fct y_to_screen,
                          Lineal_From_Screen_Fct screen_to_x, Lineal_From_Screen_Fct screen_to_y)
{
    lineal.x_to_screen = x_to_screen;
    lineal.y_to_screen = y_to_screen;
    lineal.screen_to_x = screen_to_x;
    lineal.screen_to_y = screen_to_y;
}

void Draw_Lineal(void)
{
    const Quorwin_Lineal_State &l = lineal;
    if (!l.x_to_screen || !l.y_to_screen || !l.screen_to_x || !l.screen_to_y) return;
    const int w = l.type > 0 ? l.type : 15;
    const int old = pxQFgc();
    pxFgc(l.strip_colour);
    pxRect(l.left, l.top, l.right, l.top + w);
    pxRect(l.left, l.top, l.left + w, l.bottom);
    pxFgc(l.tick_colour);
    // Ticks start beyond the corner square that both strips cover.
    const int x0 = l.left + w, y0 = l.top + w;
    Ticks(l.screen_to_x(x0), l.screen_to_x(l.right), l.right - x0, [&](float v) {
        const int x = l.x_to_screen(v);
        if (x >= x0 && x <= l.right) pxLine(x, l.top + w / 2, x, l.top + w);
    });
    Ticks(l.screen_to_y(y0), l.screen_to_y(l.bottom), l.bottom - y0, [&](float v) {
        const int y = l.y_to_screen(v);
        if (y >= y0 && y <= l.bottom) pxLine(l.left + w / 2, y, l.left + w, y);
    });
    pxFgc(old);
}

const Quorwin_Lineal_State &Quorwin_Lineal(void) { return lineal; }
