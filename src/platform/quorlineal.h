// Rulers of the windowing stand-in: scales drawn along the top and the left
// edge of a viewport, their tick values taken from the caller's transform
// between model coordinates and screen pixels.
#pragma once

typedef int (*Lineal_To_Screen_Fct)(float value);
typedef float (*Lineal_From_Screen_Fct)(int pixel);

// The ruler's kind; the stand-in takes it as the strip width in pixels.
void Set_Lineal_Type(int type);
// Strip colour, tick and figure colour, and a mode word (kept, not used).
void Set_Lineal_Color(int strip_colour, int tick_colour, int mode);
// The box the rulers frame; the code says which edges carry a ruler (kept;
// the stand-in draws the top and the left edge).
void Set_Lineal_Viewport(int code, int left, int top, int right, int bottom);
// Model x and y to screen pixels and back.
void Set_Lineal_Transform(Lineal_To_Screen_Fct x_to_screen, Lineal_To_Screen_Fct y_to_screen,
                          Lineal_From_Screen_Fct screen_to_x, Lineal_From_Screen_Fct screen_to_y);
// Draws both rulers with the settings above; nothing without a transform.
void Draw_Lineal(void);

struct Quorwin_Lineal_State {
    int type;
    int strip_colour, tick_colour, mode;
    int code, left, top, right, bottom;
    Lineal_To_Screen_Fct x_to_screen, y_to_screen;
    Lineal_From_Screen_Fct screen_to_x, screen_to_y;
};
const Quorwin_Lineal_State &Quorwin_Lineal(void);
