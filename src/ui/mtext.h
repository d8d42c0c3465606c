// The multi-line text item: its editor record, the engine that lays out and
// draws the text with word wrap (rebuilding the table of line starts), the
// caret, scrolling by whole lines, inserting and deleting; the editing loop
// with the mouse, the keys and the clipboard; and the text block in which
// such texts are written into export and parameter blocks.
#pragma once

// The text blocks of the desktop's files (Text_Block_Write, Text_Block_Read).
#include "kivlib/kivparam.h"

#include <cstdio>

struct Form_Item_Rec;

// Positions are indices into the text.
struct Form_Editor_Rec {
    int capacity, count;          // line table
    int caret_x, caret_y;         // where the caret was drawn; caret_x 0 while hidden
    int left, top, right, bottom; // the box on the screen
    int font;                     // 0: fixed cells of 8 pixels while editing
    int background;               // colour that erases the caret
    int colour;                   // text colour
    int max_length, length;
    int visible, first; // visible lines, first visible line
    int *lines;         // line starts, the last entry the end of the text
    int caret;
    char *text;             // the caller's buffer of max_length + 1 bytes
    int sel_start, sel_end; // equal: no selection
    Form_Item_Rec *item;
};
typedef Form_Editor_Rec Mtext_State;

// The editor that has the input focus, or null.
extern Form_Editor_Rec *fkit_current_editor;

// A new editor record on a buffer: line table of 50, font 0x1003, caret
// hidden, first line 0, no selection; null when memory runs out.
Form_Editor_Rec *Mtext_New_State(char *buffer, int max_length);
void Mtext_Free_State(Form_Editor_Rec *ed);

// The engine.
void Form_Editor_Draw(Form_Item_Rec *item, int left, int top, int right, int bottom);
void Form_Editor_Show_Caret(Form_Editor_Rec *ed);
void Form_Editor_Hide_Caret(Form_Editor_Rec *ed);
void Form_Editor_Scroll_To_Caret(Form_Editor_Rec *ed);
int Form_Editor_Insert_Char(int character, Form_Editor_Rec *ed);
int Form_Editor_Delete_Selection(Form_Editor_Rec *ed);
void Form_Editor_Insert_Special_Char(int a, int b);
int Form_Editor_Text_Width(const char *text, int n);
// The line of the caret: the last table entry not after it.
int Form_Editor_Caret_Line(const Form_Editor_Rec *ed);
// Draws the editor again in its box.
void Form_Editor_Redraw(Form_Editor_Rec *ed);

// The editing loop and its steps.
void Mtext_Run_Editor(int area, Form_Item_Rec *item);
void Mtext_Caret_From_Pointer(Form_Editor_Rec *ed);
void Mtext_Move_Caret(Form_Editor_Rec *ed, int characters, int lines);
void Mtext_Clear_Selection(Form_Editor_Rec *ed);
void Mtext_Copy(const char *from, const char *to);
void Mtext_Draw_Gauge(Form_Editor_Rec *ed);
int Form_Text_Width_N(const char *text, int n);

// Text blocks and buffers.
char *Mtext_New_Buffer(const char *source, int capacity);
int Text_Size(const char *text);
char *Text_Free(char *text);
