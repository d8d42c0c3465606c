// The message system of the widget kit: one printf-style printer whose
// output a global mode sends to the console (1), into the current one of ten
// message contexts (2), nowhere (3), into the message window (4) or into a
// message box (any other mode); contexts collect messages for a later
// question, a listing in the output document or a display; the display of
// a context as a message window, on the console or in a message box; the
// progress window with up to five bars and the busy box.
//
// A message may begin with pairs of a caret and a code letter (b bold, p
// font switch, 2 half line step); only the message window reads them.
#pragma once

#include <cstdio>

void Widget_Messages_Off(void);
void Widget_Messages_On(void);
int Widget_Set_Message_Mode(int mode);
int Widget_Get_Message_Mode(void);
void *Widget_Set_Message_Console(void *p);

int Widget_Message_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Widget_Message_Printf_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Widget_Collect_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Widget_Error_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Widget_Warning_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Widget_Hint_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
// A negative mode prints in the current mode.
int Widget_Error_Printf_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Widget_Warning_Printf_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Widget_Hint_Printf_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));

int Widget_Open_Message_Context(void);
// Selecting a context and setting its title: 0, 1 for a context not open,
// 2 for a number outside 0 to 9.
[[nodiscard]] int Widget_Select_Message_Context(int k);
[[nodiscard]] int Widget_Set_Message_Context_Title(int k, const char *title);
int Widget_Get_Message_Count(int k);
int Widget_Get_Current_Message_Count(void);
void Widget_Set_Message_Background(int colour);
void Widget_Set_Message_Symbol(int k, int symbol);
void Widget_Close_Message_Context(int k);
// Message k of context c as stored (with its line feed), or null.
const char *Widget_Get_Message(int c, int k);

int Widget_Ask_Messages(void);
int Widget_Ask_Messages_Alt(void);
void Widget_Write_Messages_To_Doc(FILE *stream);

// Adds a line with label markup at (x, y) of the kit's current area: plain
// pieces, bold segments and coloured segments, left to right.
void Widget_Add_Markup_Line(int x, int y, const char *text);

// Display of the collected messages.
int Widget_Show_Messages(int k, int mode);
int Widget_Show_Current_Messages(int mode);
int Widget_Show_Hint_Opt_Out(void);
int Widget_Show_Messages_Check(const char *text);

// Progress window.
struct Widget_Progress_Row {
    char text[100];
    char second[100];
    int first_int;  // header: requested width; bar: initial maximum
    int second_int; // header: bar count; bar: 1 for "%d von maximal %d"
};
struct Widget_Progress_Rec {
    Widget_Progress_Row rows[6];
};
void Widget_Progress_Enable(void);
void Widget_Progress_Disable(void);
void Widget_Progress_Init(Widget_Progress_Rec *rec, int n);
void Widget_Progress_Open(Widget_Progress_Rec *rec);
int Widget_Progress_Is_Open(void);
void Widget_Progress_Set_Text(int k, const char *text);
void Widget_Progress_Set_Max(int k, int max);
void Widget_Progress_Step(int k);
void Widget_Progress_Step_Text(int k, const char *text);
void Widget_Progress_Set_Value(int k, int value);
int Widget_Progress_Get_Value(int k);
void Widget_Progress_Clear_Bar(int k);
void Widget_Progress_Close(void);

// Busy box.
void Widget_Busy_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void Widget_Busy_Update_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void Widget_Busy_Close(void);
int Widget_Busy_Is_Shown(void);
// The status line shown last.
const char *Widget_Busy_Line(void);
