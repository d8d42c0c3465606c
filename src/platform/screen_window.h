// The window of the screen back end (SDL2): shows the cairo surface and turns
// the display's input into events of the form kit's key codes. Part of the
// shared object zugverb_screen.so, like everything that draws.
#pragma once

#include <cstddef>

struct Screen_Event_Rec;

// 1 done (the window is open), 0 with the reason in the buffer.
[[nodiscard]] int Screen_Window_Open(const char *title, int *width, int *height, char *reason,
                                     size_t reason_size);
void Screen_Window_Close(void);
// The program's end when the display goes away while a window opened after
// this call is open (screen.h, end_when_display_goes); null: the display
// library's own.
void Screen_Window_End_When_Display_Goes(void (*end)(void));
void Screen_Window_Set_Title(const char *title);
void Screen_Window_Present(void);
int Screen_Window_Next_Event(Screen_Event_Rec *event, int timeout);
int Screen_Window_Get_Clipboard(char *buffer, int size);
void Screen_Window_Set_Clipboard(const char *text);
void Screen_Window_Show_Pointer(int visible);
void Screen_Window_Warp_Pointer(int x, int y);

// The pixels of the screen surface (32-bit xRGB rows of stride bytes), null
// while there is none (screen_cairo.cpp).
unsigned char *Screen_Surface_Pixels(int *width, int *height, int *stride);
