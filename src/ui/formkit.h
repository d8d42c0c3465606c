// The form kit: up to 20 scrollable form areas on the property sheet, each
// with a list of typed items bound to the caller's variables (labels, lines,
// pictures, boxes, check boxes, radio buttons, number and text fields,
// choice and picture lists, click regions, picture buttons, multi-line text),
// how they look, the wait of an area and its one event step.
//
// Coordinates of items are area coordinates (text items: the text's base
// point); an area shows its content from its scroll position on. Every
// operation treats an index above 19 or a free slot as a request to do
// nothing.
#pragma once

#include <cstddef>

struct Form_Editor_Rec;

// A value callback: called after the user changed a value with the address
// of the bound value (the double of a number field, the int of the other
// controls), so that it can read the new value and correct it in place.
typedef void (*Form_Value_Fct)(void *value);
// The drawing function of a drawn box: (left, top, right, bottom, user data)
// with the box on the screen.
typedef void (*Form_Draw_Fct)(int left, int top, int right, int bottom, void *data);

// An entry of a choice list.
struct Form_Choice_Entry {
    int colour;
    const char *text;
};

// A one-colour mask picture: rows of (width + 15) / 16 * 2 bytes, the high
// bit of the first byte the leftmost pixel.
struct Form_Mask_Picture {
    int width, height;
    const unsigned char *bits;
};

enum {
    FORM_LABEL = 1,
    FORM_LINE,
    FORM_PICTURE,
    FORM_DRAWN_BOX,
    FORM_MASK,
    FORM_ROTATED_TEXT,
    FORM_CHECK_BOX,
    FORM_RADIO_BUTTON,
    FORM_LINK_TEXT,
    FORM_NUMBER_FIELD,
    FORM_BOX,
    FORM_BUTTON,
    FORM_MARKER,
    FORM_IMAGE,
    FORM_TEXT_FIELD,
    FORM_CHOICE_LIST,
    FORM_PICTURE_LIST,
    FORM_PICTURE_BUTTON,
    FORM_MULTILINE,
};

struct Form_Item_Rec {
    int type;
    int colour; // choice list: width in characters; picture button: cursor shape
    int font;   // without style bits; picture button: the value stored on a click
    // Per type: radio value; field display length; choice list pixel width;
    // picture fixed flag; button cursor; picture button strip row; marker
    // key; multi-line frame flag; picture list entry width.
    int extra;
    int x1, y1;
    int x2;  // text items: style code 0-3; rectangle items: right
    int y2;  // text field: edit length; rotated text: rotation code; rectangles: bottom; picture list: entry
             // height
    int aux; // link highlight colour; picture button transparent colour; list entries; tooltip style;
             // multi-line background
    int *bound_int;
    int *active; // editable while it points to non-zero (none: editable)
    double *bound_double;
    char *text;  // owned copy, except for the text field's and the multi-line item's buffer
    char *text2; // inactive text of fields; tooltip of buttons and picture buttons
    Form_Draw_Fct draw_fct;
    Form_Value_Fct value_fct;
    const void *object1; // drawn box: user data; mask: the picture; check/radio: picture when set
    const void *object2; // built-in image; check/radio: picture when clear
    int value;           // link text, button, picture button: the value stored into the target
    int *target;
    const Form_Choice_Entry *entries;
    Form_Editor_Rec *editor; // multi-line item
    Form_Item_Rec *next;
    const char *face; // picture button: the caption of the face drawn when its picture cannot be loaded
    int held;         // part of the area's head: keeps its place when the area scrolls up and down
};

struct Form_Area_Rec {
    int left, top, right, bottom; // visible region, sheet coordinates
    int background;
    int frame;
    int content_w, content_h;
    int scroll_x, scroll_y;
    int handle;           // the library's scrollable area; negative: free, 9999 reserved
    int vslider, hslider; // slider handles, 0 for none
    int active;
    int return_on_key, return_on_right_click;
    int *stop_flag;
    int hover_flag, hover[4]; // hover region in area coordinates
    int break_value, *break_target;
    int ok_value, *ok_target;
    int help_value, *help_target;
    Form_Item_Rec *first, *last;
    // Called after a field of the area stored a typed value (before the area
    // is drawn anew); set by Form_Set_Area_Stored_Callback, cleared with the
    // area's items.
    void (*stored_fct)(void *data);
    void *stored_data;
    // The head (Form_Begin_Head): items are added to it while `holding`;
    // the items that scroll show only below `head_bottom` (0: no head).
    int holding, head_bottom;
};

enum { FORM_AREAS = 20, FORM_AREA_RESERVED = 9999 };
extern Form_Area_Rec Form_Area_Tab[FORM_AREAS];

// Short-key switches of property sheets, read from the user's settings on
// the first Form_Add_Area of a run.
extern int fkit_use_break_key, fkit_use_ok_key, fkit_use_help_key, fkit_use_jump_key;

// The area record of an index in use, or null.
Form_Area_Rec *Form_Area(int area);

// Areas.
int Form_Add_Area(int left, int top, int right, int bottom, int hslider, int vslider);
void Form_Show_Area(int area);
void Form_Clear_Area(int area);
void Form_Delete_Area(int area);
void Form_Delete_All_Areas(void);
void Form_Set_Area_Active(int area, int state);
void Form_Set_Area_Colour(int area, int colour);
int Form_Get_Area_Colour(int area);
// The word stored with an area: its background colour (the same as the two above).
void Form_Set_Area_Data(int area, int word);
int Form_Get_Area_Data(int area);
void Form_Set_Area_Frame(int area, int flag);
void Form_Get_Scroll(int area, int *x, int *y);
// The scroll position in pixels that the next Form_Show_Area applies (held
// within the content then): how a page that was shown before gets its own back.
void Form_Set_Scroll_Position(int area, int x, int y);
void Form_Save_Scroll(int area);
void Form_Set_Scroll(int area, double fraction_x, double fraction_y);
void Form_Get_Scroll_Fraction(int area, double *fraction_x, double *fraction_y);
void Form_Scroll_By(int area, int *dx, int *dy);
void Form_Scroll_Into_View(int area, int left, int top, int right, int bottom);
void Form_Get_Area_Origin(int area, int *x, int *y);
void Form_Get_Area_Size(int area, int *width, int *height);
void Form_Get_Content_Size(int area, int *width, int *height);
void Form_Reshape_Area(int area, int left, int top, int right, int bottom);
int Form_Reserve_Area(void);
void Form_Place_Reserved_Area(int area, int left, int top, int right, int bottom, int hslider, int vslider);
void Form_Set_Hover_Return_On_Key(int area, int flag);
void Form_Set_Hover_Return_On_Right_Click(int area, int flag);
void Form_Set_Hover_Stop_Flag(int area, int *flag);
void Form_Set_Hover_Region(int area, int left, int top, int right, int bottom);
void Form_Run_Hover(int area);
// The sliders' activity after a change of content or scroll position.
void Form_Update_Sliders(Form_Area_Rec *a);

// A head that stays while the rows below it scroll: the items added between
// the two calls keep their place when the area scrolls up and down (they
// still scroll sideways, with their columns), and the items that scroll show
// only below `bottom` (area coordinates), so that none passes over the head
// or is hit there. Clearing the area ends its head.
void Form_Begin_Head(int area);
void Form_End_Head(int area, int bottom);
// The vertical scroll that applies to an item at the scroll position: none
// for an item of the head.
int Form_Item_Scroll_Y(const Form_Item_Rec *item, int scroll_y);
// Whether a screen point's y lies over the head of the area (its top on the
// screen at area_top) while the item scrolls: hidden there, it is not hit.
[[nodiscard]] bool Form_Item_Under_Head(const Form_Area_Rec *a, const Form_Item_Rec *item, int area_top,
                                        int y);

// Items (each returns the next y as a hint only).
int Form_Add_Label(int area, int x, int y, const char *text, int font, int colour, int anchor);
int Form_Add_Line(int area, int x1, int y1, int x2, int y2, int colour);
int Form_Add_Picture(int area, const char *file, int left, int top, int right, int bottom, int transparent);
int Form_Add_Drawn_Box(int area, int left, int top, int right, int bottom, void *data, Form_Draw_Fct fct);
int Form_Add_Mask(int area, int x, int y, const Form_Mask_Picture *mask, int colour);
int Form_Add_Rotated_Text(int area, int x, int y, const char *text, int font, int colour, int angle);
int Form_Add_Check_Box(int area, int x, int y, const char *text, int font, int colour, int *bound,
                       int *active);
int Form_Add_Radio_Button(int area, int x, int y, const char *text, int font, int colour, int value,
                          int *bound, int *active);
int Form_Add_Link_Text(int area, int x, int y, const char *text, int font, int colour, int anchor,
                       int highlight, int value, int *target);
int Form_Add_Number_Field(int area, int x, int y, double *bound, const char *format, int font, int colour,
                          int *active);
// The text a number field shows, never longer than its display length (the
// length of its format applied to 0.0): the value in the field's format; a
// value whose text is longer is written with fewer decimals, down to none,
// and one whose whole digits do not fit even so shows as many asterisks as
// the field is long. So a field never shows a number cut short ("99999."
// for 99999.0). The buffer takes FORM_NUMBER_TEXT_SIZE bytes.
enum { FORM_NUMBER_TEXT_SIZE = 64 };
void Form_Number_Field_Text(const Form_Item_Rec *item, char *buffer, size_t size);
int Form_Add_Box(int area, int left, int top, int right, int bottom, int colour);
int Form_Add_Frame(int area, int left, int top, int right, int bottom,
                   int colour); // the same as Form_Add_Box
int Form_Add_Button(int area, int left, int top, int right, int bottom, int value, int *target);
int Form_Add_Marker(int area, int key);
int Form_Add_Image(int area, const void *image, int left, int top, int right, int bottom, int colour);
int Form_Add_Text_Field(int area, int x, int y, char *buffer, int font, int colour, int *active);
int Form_Add_Choice_List(int area, int x, int y, const Form_Choice_Entry *entries, int font, int width,
                         int count, int *bound, int *active);
int Form_Add_Picture_List(int area, int x, int y, const char *file, int entry_width, int entry_height,
                          int count, int value, int *bound, int *active);
int Form_Add_Text_Button(int area, int x, int y, int width, int height, const char *file, int strip_row,
                         int transparent, int cursor, const char *tooltip, int value, int *target,
                         int *active);
int Form_Add_Multiline_Text(int area, int left, int top, int right, int bottom, char *buffer, int max_length,
                            int colour, int background, int frame, int *active);

// The multi-line editor under the names the masks use (the same items).
int Form_Add_Editor(int area, int left, int top, int right, int bottom, char *buffer, int max_length,
                    int colour, int background, int frame, int *active);
void Form_Set_Editor_Font(int area, int font);

// The function called with data after every number, text or list field of
// the area stored a changed value, also between the fields of a chain the
// field editor goes through: where a page computes what its drawing then
// shows. A field left as it was (Esc, a refused number) calls nothing.
void Form_Set_Area_Stored_Callback(int area, void (*fct)(void *data), void *data);

// Setters of the last item of an area (nothing unless it has the type).
void Form_Set_Value_Callback(int area, Form_Value_Fct fct);
// The range that a clamp callback keeps its number in (no maximum:
// +infinity); a number field with the callback refuses a typed number
// outside it with a message box. Declaring again replaces the range.
void Form_Declare_Value_Range(Form_Value_Fct fct, double minimum, double maximum);
// The declared range of a callback, or that of a mask clamp (maskbutton.h);
// false for a callback without one.
[[nodiscard]] bool Form_Value_Range(Form_Value_Fct fct, double *minimum, double *maximum);
void Form_Set_Text_Field_Length(int area, int n);
// The last text field holds a path of the file system (UTF-8): it shows the
// path in its own characters, without the blanks after it, in a box of width
// pixels from the field's left, cut at the front with "..." where it is
// longer, so that its end stays visible; the buffer keeps the path's bytes.
// Its editor edits the whole path by its UTF-8 characters, scrolling in a box
// of the field's edit length (Form_Set_Text_Field_Length).
void Form_Set_Text_Field_Path(int area, int width);
void Form_Set_Inactive_Text(int area, const char *text);
void Form_Set_Button_Cursor(int area, int cursor);
void Form_Set_Button_Value(int area, int cursor); // the same as Form_Set_Button_Cursor
void Form_Set_Button_Tooltip(int area, const char *text, int font, int colour, int option);
// The caption (a text that lives as long as the item) of the last picture
// button's face, drawn in place of a picture that cannot be loaded.
void Form_Set_Button_Face(int area, const char *caption);
// A raised button face with a caption of one or more lines ('\n'): image 1
// normal, 2 under the pointer, 3 disabled, 4 pressed.
void Form_Draw_Button_Face(int left, int top, int right, int bottom, const char *caption, int image);
void Form_Set_Check_Pictures(int area, const void *set, const void *clear);
void Form_Fix_Last_Picture(int area);
void Form_Set_Multiline_Font(int area, int font);
void Form_Cut_At_Marker(int area, int key);
Form_Item_Rec *Form_Append_Blank_Item(Form_Area_Rec *area);

// Drawing, waiting and freeing.
void Form_Draw_Area_Items(int scroll_x, int scroll_y, int left, int top, int right, int bottom, int area);
void Form_Area_Redraw_Callback(int ignored, int scroll_x, int scroll_y, int left, int top, int right,
                               int bottom, void *area);
void Form_Redraw_Area(int area); // the area at its scroll position, when active
void Form_Wait_Area_Event(int area);
void Form_Show_Item_Tooltip(const char *text);
// The tooltip box of a text (lines split at '\n') below the mouse, moved
// left and up where it would reach the last `edge` pixels of the screen;
// returns what it covered.
struct Quorwin_Saved_Rect *Form_Draw_Tooltip_Box(const char *text, int edge);
void Form_Hide_Item_Tooltip(void);
void Form_Free_Area_Items(int area);
void Form_Free_Item(Form_Item_Rec *item);
void Form_Set_Escape_Action(int area, int value, int *target);
void Form_Set_Enter_Action(int area, int value, int *target);
void Form_Set_F1_Action(int area, int value, int *target);

// The event step: 1 when a bound value may have changed. It returns once
// the left button that made it is let go.
int Form_Edit_Area(int area);
// The same step that returns at once, the button maybe still down: the
// caller draws what the press changed and then waits with Form_Wait_Release,
// so that a click shows its result when it is pressed, not when let go.
int Form_Edit_Area_At_Press(int area);
// Waits until the left button is up (at once when it is).
void Form_Wait_Release(void);
// The screen point of the click that left a number or text field's editor
// in the last event step outside the editor's box, where the edited value
// stands (a number in the field's range, any text): the click has gone to
// the editor, and the caller may act on it as on a click of its own (a
// command of the icon bar under it). False where the step's last edit ended
// otherwise (Enter, Esc, a key that moves on) or refused the value (its
// message is shown: the click does nothing else), and once taken.
[[nodiscard]] bool Form_Take_Leaving_Click(int *x, int *y);

// Drop-down lists; the go-on flag (1 after Enter).
int Form_Run_Choice_List(Form_Item_Rec *item, int x, int y);
int Form_Run_Picture_List(Form_Item_Rec *item, int area_top, int area_bottom, int x, int y);
// An open drop-down list: the item, its box on the screen, the entries,
// the rows shown and their pitch, the text x of a choice list's entries,
// the field's y and the scroll bar's thumb length (0: no scroll bar).
struct Form_Drop_List_Rec {
    Form_Item_Rec *item;
    int left, top, right, bottom;
    int count, visible, pitch;
    int text_x, field_y;
    int thumb;
};
// Draw the open list with the entry `highlight` lit (-1 none), the entries
// from `first` on and the thumb at `thumb_offset` below the track's top.
void Form_Draw_Choice_List(const Form_Drop_List_Rec *list, int highlight, int first, int thumb_offset);
void Form_Draw_Picture_List(const Form_Drop_List_Rec *list, int highlight, int first, int thumb_offset);

// The deadline of the icon bar's sub-bars: the process clock in seconds.
int Timer_Start_Deadline(double seconds);
int Timer_Deadline_Passed(void);
