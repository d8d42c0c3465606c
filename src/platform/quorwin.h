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

#include <cstddef>
#include <string>
#include <vector>

extern int NPIXEL_X;
extern int NPIXEL_Y;
extern int BLACK_CI;
extern int WHITE_CI;
extern int MENUE_CI;
extern int BUTTON_CI;

// Start and end of the graphics mode and the property sheets. Init_Grafik_Mode:
// 1 done (the screen is there), 0 when the screen back end cannot be loaded.
[[nodiscard]] int Init_Grafik_Mode(void);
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
// Draws a text into a box: flags 2 centres it horizontally (about the point of
// a box of no width), 4 sets it flush right, otherwise it starts at the left;
// 16 puts its base line on the bottom, else it is centred vertically. The
// text is clipped to the box unless the box has no width or no height (a
// point) or flag 16 is given.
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
// Each line of the text ('\n' between them) a line of the box.
void Fill_Message_Lines(const char *text);
// A line that is a name of the file system (UTF-8), shown in its own
// characters: each character the code page has becomes its byte, as the
// box's other texts are, any other one a '?' (Utf8_To_Cp850).
void Fill_Message_Path(const char *path);
// The answer Enter gives to the next question (Answer_is_Yes): 1 yes, as
// without the call, or 0 no, for a question whose yes loses something. The
// box frames that button twice.
void Set_Message_Enter_Answer(int answer);
void Draw_Message(void);
// Shows the filled message without waiting (it stays while the program
// waits for a tool); Quit_Message takes it away.
void Show_Message(void);
void Quit_Message(void);
// A raised grey box of the property sheets.
void Draw_Prop_Sheet_Box(int left, int top, int right, int bottom);
int Answer_is_Yes(int default_button);
// A box of the text, each of its lines ('\n') a line of the box.
void PrintMessage(const char *text);
// The lines of a box as it draws them in its font: each line no wider than
// width pixels, a longer one broken after its last '/' or blank that fits
// (a path after a folder's name), where it has none where the room ends.
std::vector<std::string> Quorwin_Box_Lines(const std::vector<std::string> &lines, int width);

// Help viewer. Init_Helpview names the help file; Helpview shows a message
// box that says why no help text of the topic can be shown (no help file
// named, the file not installed, or its format not readable here) and
// returns 0.
int Init_Helpview(const char *help_file);
int Helpview(const char *topic);

// Headless back end: what message boxes showed, and the answers they take.
struct Quorwin_Message_Rec {
    std::string title;
    std::vector<std::string> lines;
    int asked; // 1 for a question (Answer_is_Yes), 0 for a box
    int answer;
    int enter_answer = 1; // what Enter answers a question
};
const std::vector<Quorwin_Message_Rec> &Quorwin_Message_Log(void);
void Quorwin_Clear_Message_Log(void);
void Quorwin_Push_Answer(int answer);

// ---------------------------------------------------------------------------
// The window, input and the rest of the pixel calls.
//
// Which back end runs is chosen at start-up: Quorwin_Open_Window opens the
// window of the display (SDL2, in the screen's shared object) before the
// graphics mode is set up, and the screen takes the display's size; without
// it the screen is the headless surface, whose input comes from the scripted
// queue below. Key codes: platform/quorwin_keys.h.

// Opens the window; 1, or 0 with the reason (a display that cannot be
// reached, a back end that cannot be loaded) in the buffer.
[[nodiscard]] int Quorwin_Open_Window(const char *title, char *reason, size_t reason_size);
int Quorwin_Has_Window(void);
void Quorwin_Close_Window(void);
// From now on SIGTERM ends the program at its next wait for input (also in
// a message box or dialog) with exit code 0, nothing saved. The window
// calls it when it opens.
void Quorwin_Catch_Terminate(void);
// How the program ends when the display goes away while its window is open
// (the X server ended): end, called once from the display call that met the
// broken connection, removes what the program must not leave, says so and
// ends the process; it does not return. Called before Quorwin_Open_Window;
// null leaves the display library's own end (Xlib's: exit code 1).
void Quorwin_End_When_Display_Goes(void (*end)(void));
// Shows what was drawn since the last time (the window only).
void Quorwin_Present(void);
// A function that Quorwin_Present (and so pxFlsh and every wait of the
// window) calls first, on the thread that owns the screen, also without a
// window; null: none. It draws with a fresh pen (the whole screen, painting,
// solid black lines and fills); the caller's pen is as it was afterwards.
// The busy animation draws its newest frame there, so that only the screen's
// own thread ever draws.
void Quorwin_Set_Present_Hook(void (*hook)(void));
// The colour 0xRRGGBB of a screen pixel, -1 outside it or without a screen.
int Quorwin_Pixel(int x, int y);

// Text line height and the character cell of font 0.
extern int RFONT_HEIGHT;
extern int RFONT_WIDTH;
extern int RFONT_SPACE;

// The mouse as the last input event left it: position, left and right
// button (1 down), and the wheel turn of the last event (positive away from
// the user, 0 when the last event was no wheel turn).
extern int M_XPOS;
extern int M_YPOS;
extern int M_LEFT;
extern int M_RIGHT;
extern int M_SCROLL;

// A message record of the waits: word 6 (the seventh) > 0 is the longest
// wait in milliseconds; the kind of the event that ended a wait is word 0.
struct KIV_Message_Rec {
    int word[16];
};
void InitKIVMessage(KIV_Message_Rec *message);
// Waits for the next input event and applies it to the mouse globals and the
// key queue; 1, or 0 when the wait ran out. The mask is not used.
int GetKIVMessage(int mask, KIV_Message_Rec *message);
// Waits for the next input event (as GetKIVMessage without a limit).
int Get_Mouse_Event(void);
// The next key without taking it, -1 for none; getkey takes it (-1 when no
// key comes); getkeymask 1 while the window's close is pending, else 0.
int hitkey(void);
int getkey(void);
int getkeymask(void);
// Ends a pending close (the sheet editor took it).
void Quorwin_Clear_Close(void);
// The sheet editor's keys: the key at the queue's front marked as reported
// to an area; that key dropped when it is still there untaken (the area had
// no use for it); every key typed so far dropped (a modal box or sheet that
// opens acts only on keys typed for it).
void Quorwin_Mark_Key_Reported(void);
void Quorwin_Drop_Reported_Key(void);
void Quorwin_Drop_Pending_Keys(void);
// Timer ticks (1 on: waits wake at least every 50 ms); returns the setting before.
int KIVSetTimer(int value);
void Wait_Seconds(double seconds);
// Clipboard of the desktop, code page 850; the number of bytes read.
int KIVGetClipboardText(char *buffer, int size);
void KIVSetClipboardText(const char *text);
// A user setting of the desktop: $KIV_USER_<name>; 1 with the text, else 0.
[[nodiscard]] int KIVGetUserString(const char *name, char *buffer, int size);
void setMouseCursor(int shape);
int Quorwin_Mouse_Cursor(void);
// The sheet position on the screen (always 0, 0: sheets fill the screen).
void Inquire_Prop_Sheet_Displacement(int *dx, int *dy);

// Scripted input of the headless back end. When the queue is empty a wait
// sees the pointer far outside the screen with the left button going down
// and up in turn, which ends every modal loop; a test whose loop would not
// end that way stops with a message after many such waits.
void Quorwin_Script_Move(int x, int y);
void Quorwin_Script_Press(int button); // 1 left, 2 right
void Quorwin_Script_Release(int button);
void Quorwin_Script_Click(int x, int y); // move, press, release (left)
void Quorwin_Script_Key(int key);
void Quorwin_Script_Text(const char *text); // one key per byte
void Quorwin_Script_Wheel(int turn);
void Quorwin_Script_Close(void);
void Quorwin_Script_Clear(void);
// A press of the left button at a point as if the user made it, released at
// the next wait (the table editor moves the editing so between rows).
void Quorwin_Simulate_Press(int x, int y);
size_t Quorwin_Script_Pending(void);

// More pixel calls, in the colour and view of pxFgc and pxView.
void pxFill(int n, const int *x, const int *y); // filled polygon
void pxTkLn(int x1, int y1, int x2, int y2, int width);
void pxTri(int x1, int y1, int x2, int y2, int x3, int y3);
// Elliptic arc, half axes a and b, from the start point's angle to the end
// point's; mode 1 the short way.
void pxArc(int a, int b, int cx, int cy, int sx, int sy, int ex, int ey, int mode);
void pxCrcl(int x, int y, int radius);
void pxMask(int left, int top, int right, int bottom, const void *bits, int bytes_per_row);
// Line pattern of pxLine (32 bits, bit 31 first; 0 solid).
void pxSULn(unsigned pattern);
void pxSLn(int value);
// Buffered drawing (shown at the next wait either way); returns the setting
// before; -1 keeps it.
int pxBuff(int value);
void Set_RFont(int font);
void pxSFnt(int font);
// Saves the screen under a box; the restore puts it back and frees the save.
struct Quorwin_Saved_Rect;
Quorwin_Saved_Rect *Save_Screen_Rectangle(int left, int top, int right, int bottom);
void Restore_Screen_Rectangle(Quorwin_Saved_Rect *saved);
// Frees a save without putting it back.
void Discard_Screen_Rectangle(Quorwin_Saved_Rect *saved);

// ---------------------------------------------------------------------------
// Scrollable areas and property sheets.
//
// A scrollable area shows a part (its scroll position) of a content of its
// own size in a box of the screen; its drawing callback draws that part
// with (handle, scroll x, scroll y, left, top, right, bottom, data). Sliders
// are strips of 17 pixels right of and below the box. Handles are positive.
typedef void (*PS_Area_Draw_Fct)(int handle, int scroll_x, int scroll_y, int left, int top, int right,
                                 int bottom, void *data);
int Add_Scrollable_Area_to_PS(int left, int top, int right, int bottom, int a, int b, int c, int d,
                              PS_Area_Draw_Fct draw, void *data, int e);
void Remove_Scrollable_Area_PS(int handle);
int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
void Set_VSlider_Speed(int slider, double a, double b);
void Set_HSlider_Speed(int slider, double a, double b);
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);
// The scroll position, held between 0 and the content less the box.
void Set_Scrollable_Area_PS(int area, int scroll_x, int scroll_y);
void Inquire_Scrollable_Area_PS(int area, int *scroll_x, int *scroll_y);
void Resize_Origin_of_Scrollable_Area_PS(int area, int content_width, int content_height);
void Reshape_Scrollable_Area_PS(int area, int left, int top, int right, int bottom, int a, int b, int c,
                                int d);
// 1 active (an area is drawn, a slider shown), 0 or -1 inactive.
void Change_Activity_PS(int handle, int state);
int Quorwin_Activity(int handle);

// The sheet editor: waits for the next event of the sheet and returns its
// code: the code of an escape area the pointer entered, PS_EVENT_AREA for a
// press or a key in a scrollable area, PS_EVENT_CLOSE when the window is to
// close. The wheel over a scrollable area scrolls it. Sheets nest: a sheet
// defined while another is defined covers it until it is undefined, and the
// escape areas of the one below answer again from then on.
enum { PS_EVENT_AREA = 100, PS_EVENT_CLOSE = -1 };
void Define_Prop_Sheet(void);
void Add_Escape_Area_to_PS(int left, int top, int right, int bottom, int code);
void Activate_Prop_Sheet(void);
int Edit_Prop_Sheet(void);
void Undefine_Prop_Sheet(void);

// Inline editors: a one-line box over a field whose text starts 8 pixels
// right of (x, y) with its base line 14 below. Keys edit the text; Enter and
// Tab leave it and return 1 (go on to the next field); Up, Down and
// Shift+Tab leave it and return 0; Esc puts the text back and returns 0; a
// click outside the box leaves it with the text as edited and returns 0
// (the click stays for the caller). The key that ended an edit is kept in
// LAST_SHEET_EDIT_KEY (the caller clears it). The text never
// grows beyond max_length characters, typed or pasted (the buffer holds
// max_length + 1 bytes).
extern int LAST_SHEET_EDIT_KEY;
int Short_Edit_Text(int x, int y, char *buffer, int max_length, int mode);
// The width in characters of the next text box (0: as its maximum length).
void Set_Short_Edit_Text_Scrollmode(int display_length);
// The width in pixels of the next text box, from its left edge 8 pixels left
// of the text (0: from its characters): a field whose box is wider than its
// characters make it is covered by its editor.
void Set_Short_Edit_Text_Box_Width(int pixels);
// The next text edited is UTF-8 (a path of the file system): it shows in its
// own characters, the caret, Backspace and Delete step over whole characters
// (a broken sequence is one), and typed or pasted keys (code page 850) go in
// as their UTF-8 form; max_length still counts the buffer's bytes.
void Set_Short_Edit_Text_Utf8(void);
// The number editor that leaves the judging to the caller: the edited text
// goes to *text; -1 for Esc, else the go-on flag as Short_Edit_Float.
int Short_Edit_Float_Text(int x, int y, const char *format, double value, std::string *text);
// Reads an edited number: blanks around it, a decimal comma or point. False,
// and *value unchanged, for any other text and for numbers out of double range.
[[nodiscard]] bool Read_Edited_Float(const char *text, double *value);
// A number in the format; a finite number typed (a comma counts as the
// decimal point) replaces the value, any other text leaves it unchanged.
int Short_Edit_Float(int x, int y, const char *format, double *value);

// Pop-up menus: a column of entries at (x, y); a click on an enabled entry
// (or Up, Down and Enter) chooses it: an entry with a submenu opens it
// beside itself, any other runs its action. A click outside or Esc closes
// the menu. Returns the index of the entry whose action ran (in its own
// menu), or -1.
struct Menue_Entry_Rec {
    const char *text;
    int enabled;
    void (*action)(void);
    Menue_Entry_Rec *submenu;
    int submenu_count;
    const char *help_key;
};
int Menue_Manager(Menue_Entry_Rec *entries, int count, int x, int y);

// The special characters of the texts as a pop-up menu at the mouse; the
// chosen character (code page 850), or -1.
int Get_UserSelected_SpecialCharacter(int a, int b);

// ---------------------------------------------------------------------------
// Exclusive-or drawing, the pointer, the buttons of a property sheet and
// pictures in a box.

// The drawing mode of the pixel calls: 3 exclusive or (lines, rectangles,
// polygons and arcs turn the bits of the colour over in every pixel they
// cover, so that the same shape drawn twice leaves the screen as it was;
// texts and pictures paint; a colour number below 256 stands for that entry
// of the desktop's 256-colour palette, whose bits are turned over), every
// other mode paints (0).
void pxSBop(int mode);

// The pointer: -1 hides it, 0 (or more) shows it.
void msVisi(int visible);
int Quorwin_Pointer_Visible(void);
// Moves the pointer to a point of the screen (M_XPOS, M_YPOS and the window's pointer).
void Quorwin_Warp_Pointer(int x, int y);

// Buttons of the current property sheet: a raised grey face of 24 pixels
// height and at least 36 pixels width with its caption centred, top left at
// (x, y). The sheet editor returns the button's event when the left button
// is pressed and let go on it. A button belongs to the sheet it was made on
// and goes with it. A change to a button of a covered sheet is drawn only
// when that sheet is shown again (activated or edited). Handles are positive; 0 when none could be made.
struct Quorwin_Button_Rec {
    int handle;
    int box[4]; // left, top, right, bottom
    int event;
    int action_state; // 1 drawn pressed, 0 raised
    int frame_resets; // how often its frame was drawn anew
    int snapped;      // 1: what the screen showed under it is its face
    int pending_draw; // 1: changed while another sheet covered its own, drawn when that is shown
    std::string caption;
    std::string comment; // its tooltip text (kept, not shown)
    // A picture face (one bit a pixel, rows of (width + 7) / 8 bytes, top row
    // first; set bits black) in place of the caption; null for a captioned face.
    const unsigned char *face_bits;
};
int Add_Single_Button_to_PS(int x, int y, int kind, int event, int unused, const char *caption, int flags);
// A button whose face is a picture of width x height pixels (the box is as
// large as the picture); it reports its event as a captioned button does.
int Add_Picture_Button_to_PS(int x, int y, int width, int height, const unsigned char *bits, int event);
void Change_Action_State_PS(int button, int state);
// Draws the button's frame anew, as its action state shows it.
void Reset_Button_Frame(int button);
// Takes what the screen shows under the button now as its face.
void Snap_Colored_Layout_of_Single_Button(int button);
void Set_Comment_to_Button_PS(int button, const char *comment);
// Moves the pointer dx, dy pixels from the button's top left corner.
void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy);
// The button of a handle, or null; good until the next button is made.
const Quorwin_Button_Rec *Quorwin_Button(int button);

// Draws a BMP or PNG file scaled into the box; 1 drawn. A file that cannot be
// read gives a white framed box with the file's name (0).
int pxDrawDIB(const char *file, int left, int top, int right, int bottom, int mode, int flags);

// ---------------------------------------------------------------------------
// Turned texts and fill patterns.
//
// pxOrnt sets the orientation of the texts of pxRTxt and pxGBTt: the angle of
// their base line in radians, counted counter-clockwise as on paper. A text is
// never drawn upside down: a base line that would point to the left is turned
// round (pi writes level, -pi/2 reads upwards as pi/2 does). The second value,
// a slant of the characters, is kept but not drawn. At the start 0: level.
void pxOrnt(double angle, double slant);
// The graphics text size of pxGBTt and pxQGTX: the character height in
// pixels (13 at the start, the normal font), a width factor of the characters
// (1) and an extra space after each character but the last, as a share of the
// character height (0). Values that are no positive finite number (a negative
// space) are ignored.
void pxChH(double height);
void pxExpF(double factor);
void pxSpac(double spacing);
// The length of the first length characters of a text (all for a negative
// length) in the graphics text size along its base line (direction 0), or the
// character height (any other direction).
double pxQGTX(const char *text, int length, int direction);
// Placement flags of pxRTxt and pxGBTt, along the base line: 2 centres the
// text about the point, 4 ends it there, otherwise it starts there; across:
// 16 puts its base line through the point, 32 its top, otherwise its middle.
// pxRTxt writes in the current font about the point (x, y); pxGBTt writes in
// the graphics text size about the point of the box that the flags name (its
// left, middle or right; its top, middle or bottom).
void pxRTxt(int x, int y, const char *text, int length, int flags);
void pxGBTt(int left, int top, int right, int bottom, const char *text, int length, int flags);
// The turned-text settings, to restore them after a drawing that changed them.
struct Quorwin_Text_Setting_Rec {
    double angle, slant, height, expansion, spacing;
};
Quorwin_Text_Setting_Rec Quorwin_Text_Setting(void);
void Quorwin_Set_Text_Setting(const Quorwin_Text_Setting_Rec &setting);
// The user fill area: 16 rows of 16 pixels (bit 15 the leftmost; the high
// bits of each int are not used), repeated from the screen's origin. pxSUFA
// takes a pattern and fills pxRect, pxFill and pxTri through it from then on:
// the pixels of set bits take the foreground colour, the others stay as they
// are. pxSFA (0) fills solid again; any other style takes the last pattern
// again (solid while none was given).
void pxSUFA(const int *rows);
void pxSFA(int style);
