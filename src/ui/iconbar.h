// The icon bar: a row of picture buttons cut from one bitmap strip, with
// hover, pressed and disabled images, tooltips and pop-out sub-bars; a run
// of the bar owns the mouse until it leaves the bar or a press chooses a
// command.
#pragma once

struct Icon_Bar_Rec;

struct Icon_Button_Rec {
    int width, height;
    int normal_x, normal_y;
    int hover_x, hover_y;
    int disabled_x, disabled_y;
    int pressed_x, pressed_y;
    int x_offset, y_offset;
    int enabled;
    unsigned command;
    const char *tooltip;
    Icon_Bar_Rec *sub_bar;
};

struct Icon_Bar_Rec {
    int count;
    int left, top, right, bottom;
    const char *bitmap;
    Icon_Button_Rec *buttons;
};

extern Icon_Bar_Rec main_icon_bar;
extern int icon_frame_flag;

// image: 1 normal, 2 hover, 3 disabled, 4 pressed.
void Form_Draw_Icon_Button(int bar_left, int bar_top, const Icon_Button_Rec *button, const char *bitmap,
                           int image);
int Form_Draw_Icon_Bar(const Icon_Bar_Rec *bar);
unsigned Form_Run_Icon_Bar(Icon_Bar_Rec *bar);
// The command of the enabled button under a screen point, as a press there
// in a run of the bar chooses it; 0 for none and for a button with a
// sub-bar (which opens only under the pointer).
unsigned Form_Icon_Bar_Command_At(const Icon_Bar_Rec *bar, int x, int y);
void Form_Set_Icon_Frame(int flag);
// The tooltip box of the bar at the mouse (lines split at '\n'), and its removal.
void Form_Show_Icon_Tooltip(const char *text);
void Form_Hide_Icon_Tooltip(void);
