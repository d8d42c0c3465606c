// Output-list writer: page layout in report lines, the writer's copy of the
// margins, a stack of ten position slots and the characters per line.
#pragma once

#include <cstdio>

// The margins last passed to the output-list library, in cm.
struct Oli_Margins_Rec {
    float left;
    float right;
};
extern Oli_Margins_Rec oli_margins;

// Text width of the report in cm (17.0 at start).
extern double oli_text_width;
double Oli_Get_Text_Width();
void Oli_Set_Text_Width(double cm);
// Paragraph format code of formula and indented lines (7 at start).
int Oli_Get_Line_Format();
void Oli_Set_Line_Format(int code);

void Oli_Move_Lines(FILE *stream, double n); // n report lines of 0.38 cm
void Oli_Move_Cm(FILE *stream, double d);
void Oli_Reserve_Lines(FILE *stream, double n);       // n x 0.38 cm
void Oli_Reserve_Small_Lines(FILE *stream, double n); // n x 0.286 cm
void Oli_Set_Y_Position_Mode4(FILE *stream);
void Oli_Set_Left_Margin(FILE *stream, double cm);
void Oli_Set_Right_Margin(FILE *stream, double cm);
double Oli_Get_Left_Margin();
double Oli_Get_Right_Margin();
// Stores both margins and passes them to the library (with a stream).
void Oli_Store_Margins(FILE *stream, double left, double right);

// Remembers the vertical position in the first free slot; its number, or -1
// (null stream, or all ten slots in use).
int Oli_Push_Position(FILE *stream);
void Oli_Pop_Position(FILE *stream, int slot);       // back to the slot's position; frees it
void Oli_Return_To_Position(FILE *stream, int slot); // back there; the slot stays used
void Oli_Release_Position(int slot);
void Oli_Clear_Positions();

// Characters that fit between the left margin and the text width.
int Oli_Chars_Per_Line(int format_code);
int Oli_Line_Chars_Per_Line();
