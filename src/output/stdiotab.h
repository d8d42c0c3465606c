// The program's stdio table for the desktop, and a framed text area of the sheets.
#pragma once

#include "platform/kiv.h"

// The program's stream functions in the desktop's order (count 18). The open
// slot is the program's file opener (Util_Fopen_Path), so that the desktop's
// libraries open files by the same rules; every other slot is the runtime's.
extern const Stdio_Fct_Tab stdio_fct_tab;

// Hands stdio_fct_tab to the desktop (KIVSetStdioFctPtr).
void Util_Set_Desktop_Stdio(void);
// The same, then the mouse wheel on; the start-up calls it once before any
// document is written.
void Util_Init_Desktop_Stdio(void);
void Util_Init_Desktop_Stdio_2(void);

// Draws a framed, filled text area into the current view. Frame style 1 or 2
// draws a frame 1 pixel wide, 3 and more 2 pixels, 0 or less none; -10000 as
// a colour means "none"; a font of 0 or more is selected for the text only.
// The caller's colour and view port are kept.
void Util_Draw_Text_Area(int left, int top, int right, int bottom, const char *text, int text_flags,
                         int frame_style, int font, int text_colour, int fill_colour);
