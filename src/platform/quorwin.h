// Stand-in for the desktop's windowing library: screen surface, colours, fonts,
// pixel drawing, message boxes and the help viewer.
//
// The screen is a surface of NPIXEL_X x NPIXEL_Y pixels drawn by the screen
// back end (screen.h, cairo in a shared object), which is loaded the first
// time something is drawn; text widths come from the shipped font metrics
// and need no back end. Message boxes record their texts and take their
// answers from a scripted queue (tests) or answer "no"; while `refresh_mode`
// is set they are skipped and their text goes to standard error. Colour
// indices are 0xRRGGBB values; -10000 means "none".
#pragma once

#include <string>
#include <vector>

extern int NPIXEL_X;
extern int NPIXEL_Y;
extern int BLACK_CI;
extern int WHITE_CI;
extern int MENUE_CI;
extern int BUTTON_CI;

// Start and end of the graphics mode and the property sheets.
int Init_Grafik_Mode(void);
void Exit_Grafik_Mode(void);
int Init_Prop_Sheets(void);
void Exit_Prop_Sheets(void);
// Writes the screen as a PNG file; 1 written, else 0.
[[nodiscard]] int Quorwin_Save_Screen_Png(const char *path);

// Colours.
int Nearest_Color_Index(int red, int green, int blue);
int Nearest_RGB_Color(int red, int green, int blue);
int GetKIVColor(int which);

// Fonts: font 0 is the normal text font, 1 bold, 2 small.
void Init_RFont(void);
int Pop_RFont(int font);   // selects a font, returns the one selected before
void Push_RFont(int font); // selects a font again (restores)
int Quorwin_Current_Font(void);

// Pixel drawing into the current view port; x to the right, y downward.
void pxFgc(int colour);
int pxQFgc(void);
void pxView(int left, int top, int right, int bottom);
void pxQVwp(int *left, int *top, int *right, int *bottom);
void pxRect(int left, int top, int right, int bottom);
void pxLine(int x1, int y1, int x2, int y2);
void pxText(int x, int y, const char *text);
int pxQTxX(const char *text);
// Draws a text into a box; flags bit 1 centres horizontally, bit 2 right-aligns.
void pxBTxt(int left, int top, int right, int bottom, const char *text, int length, int flags);
void pxFlsh(void);
// Draws a BMP file scaled into the target box. The source box (-1, -1 as its
// second corner: the whole picture) selects a part of the picture; pixels of
// the transparent colour (red, green, blue; -1: none) are left out. 1 drawn, 0
// when the file cannot be read.
int pxDrawPartialTransparentDIB(const char *file, int src_left, int src_top, int src_right, int src_bottom,
                                int left, int top, int right, int bottom, int mode, int flags, int red,
                                int green, int blue);
int pxDrawTransparentDIB(const char *file, int left, int top, int right, int bottom, int mode, int red,
                         int green, int blue, int flags);
// Pictures of the desktop's own vector format are not available here: 0.
int Draw_RPC_File(const char *file, double a, double b);
void Draw_Funny_Area_to_PS(int style, int left, int top, int right, int bottom, int mode);

// A string list of a choice field: Fill_Stringlist_of_PS appends a text in a colour.
struct PS_String_List {
    std::vector<std::string> texts;
    std::vector<int> colours;
};
void Fill_Stringlist_of_PS(void *string_list, int colour, const char *text);

// The function the property sheets call from time to time while they wait (null: none).
void Set_CallSometimesFunc_to_PS(void (*fct)(void));
void (*Quorwin_Sometimes_Func(void))(void);

// Message boxes.
void Init_Message(void);
void Set_Message_Title(const char *title);
void Set_Message_Symbol(int a, int b, int c, int d);
void Fill_Message(const char *line);
void Draw_Message(void);
int Answer_is_Yes(int default_button);
void PrintMessage(const char *text);

// Help viewer.
int Init_Helpview(const char *help_file);
int Helpview(const char *topic);

// Headless back end: what message boxes showed, and the answers they take.
struct Quorwin_Message_Rec {
    std::string title;
    std::vector<std::string> lines;
    int asked; // 1 for a question (Answer_is_Yes), 0 for a box
    int answer;
};
const std::vector<Quorwin_Message_Rec> &Quorwin_Message_Log(void);
void Quorwin_Clear_Message_Log(void);
void Quorwin_Push_Answer(int answer);
