// Form items: one constructor per type, the setters of the last item, the
// cut at a marker, and freeing with the texts an item owns.
#include "ui/formkit.h"

#include "platform/quorwin.h"
#include "ui/maskbutton.h"
#include "ui/mtext.h"
#include "ui/textfile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

// The copy comes from malloc and is released with free in Form_Free_Item or by the setter that
// replaces it. Null gives null, and so does a failed allocation, so a constructor that passes ""
// for a missing text can still end up with a null text.
char *Copy(const char *text)
{
    if (!text) return nullptr;
    size_t n = strlen(text) + 1;
    char *copy = static_cast<char *>(malloc(n));
    if (copy) memcpy(copy, text, n);
    return copy;
}

// A new item of the type appended to the area's list; null for an invalid area.
Form_Item_Rec *New_Item(int area, int type)
{
    // The item is already linked into the list when it comes back, so a constructor must make its
    // refusing checks before this call. Returning early afterwards would leave a half-filled item
    // in the area.
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return nullptr;
    Form_Item_Rec *item = Form_Append_Blank_Item(a);
    if (item) item->type = type;
    return item;
}

// A new item of the type with its rectangle (for a line: its two ends).
Form_Item_Rec *New_Rect_Item(int area, int type, int left, int top, int right, int bottom)
{
    Form_Item_Rec *item = New_Item(area, type);
    if (!item) return nullptr;
    item->x1 = left;
    item->y1 = top;
    item->x2 = right;
    item->y2 = bottom;
    return item;
}

// The content size only grows here, as the maximum over the items added so far. In this file only
// Form_Free_Area_Items sets it back to zero.
void Grow(int area, int width, int height)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    a->content_w = std::max(a->content_w, width);
    a->content_h = std::max(a->content_h, height);
}

// Style code and font of a font argument with style bits: 0x20000 (code 2)
// wins over 0x40000 (3), which wins over 0x10000 (1). Only labels have the
// shadow styles; the other text items know bold alone.
void Split_Font(int font, bool label, int *style, int *plain)
{
    *style = 0;
    // The tests run from the weakest bit to the strongest, each overwriting the one before: a
    // label with 0x30000 first gets 1, then 2. For other text items 0x20000 and 0x40000 leave the
    // style alone, yet all three bits are still removed from the plain font.
    if (font & 0x10000) *style = 1;
    if (label && (font & 0x40000)) *style = 3;
    if (label && (font & 0x20000)) *style = 2;
    *plain = font & ~0x70000;
}

int Width_In(const char *text, int font) { return Form_Text_Width_In_Font(text, font); }

// The setters reach their item through this test of type, so a setter has to follow its
// constructor directly. Once another item is added, the same call finds a different type and does
// nothing, or changes the newer item if it has the same type.
Form_Item_Rec *Last(int area, int type)
{
    Form_Area_Rec *a = Form_Area(area);
    return a && a->last && a->last->type == type ? a->last : nullptr;
}

} // namespace

// The record is value-initialised, so every pointer and number a constructor does not set is null
// or 0, and Form_Free_Item relies on that when it frees texts. The list owns the item from here
// on.
Form_Item_Rec *Form_Append_Blank_Item(Form_Area_Rec *a)
{
    if (!a) return nullptr;
    Form_Item_Rec *item = new (std::nothrow) Form_Item_Rec{};
    if (!item) return nullptr;
    // Taken once, at creation: ending the head later does not change the items that were added to
    // it.
    item->held = a->holding;
    // first and last are null together when the list is empty, so last alone decides whether the
    // item starts the list or follows another.
    if (a->last)
        a->last->next = item;
    else
        a->first = item;
    a->last = item;
    return item;
}

// With anchor 1 the text ends at x instead of starting there: for x = 200 and a text 60 pixels
// wide, x1 becomes 140 and the content width reaches at least 210. The stored x1 is the left end
// in both cases. The style code goes to x2, which therefore is no right edge here.
int Form_Add_Label(int area, int x, int y, const char *text, int font, int colour, int anchor)
{
    Form_Item_Rec *it = New_Item(area, FORM_LABEL);
    if (!it) return 0;
    Split_Font(font, true, &it->x2, &it->font);
    it->colour = colour;
    it->text = Copy(text ? text : "");
    int w = Width_In(it->text, it->font);
    it->x1 = anchor == 1 ? x - w : x;
    it->y1 = y;
    Grow(area, it->x1 + w + 10, y + 10);
    return y + 10;
}

int Form_Add_Line(int area, int x1, int y1, int x2, int y2, int colour)
{
    Form_Item_Rec *it = New_Rect_Item(area, FORM_LINE, x1, y1, x2, y2);
    if (!it) return 0;
    it->colour = colour;
    // The two ends may come in any order and are stored as given, so the larger coordinate of each
    // pair counts for the content size.
    Grow(area, std::max(x1, x2) + 10, std::max(y1, y2) + 10);
    return std::max(y1, y2) + 10;
}

int Form_Add_Picture(int area, const char *file, int left, int top, int right, int bottom, int transparent)
{
    Form_Item_Rec *it = New_Rect_Item(area, FORM_PICTURE, left, top, right, bottom);
    if (!it) return 0;
    it->text = Copy(file ? file : "");
    it->colour = transparent;
    Grow(area, right + 10, bottom + 10);
    return bottom + 10;
}

int Form_Add_Drawn_Box(int area, int left, int top, int right, int bottom, void *data, Form_Draw_Fct fct)
{
    Form_Item_Rec *it = New_Rect_Item(area, FORM_DRAWN_BOX, left, top, right, bottom);
    if (!it) return 0;
    // The user data is kept as a bare pointer and never freed with the item, so it has to stay
    // valid for as long as the box can be drawn.
    it->object1 = data;
    it->draw_fct = fct;
    Grow(area, right + 10, bottom + 10);
    return bottom + 10;
}

// The mask is tested before an item is made, so a null mask leaves the list unchanged. The item
// keeps the pointer, not a copy of the picture.
int Form_Add_Mask(int area, int x, int y, const Form_Mask_Picture *mask, int colour)
{
    if (!mask) return 0;
    Form_Item_Rec *it = New_Item(area, FORM_MASK);
    if (!it) return 0;
    it->x1 = x;
    it->y1 = y;
    // The corner is inclusive: a mask 16 pixels wide at x = 10 ends at 25.
    it->x2 = x + mask->width - 1;
    it->y2 = y + mask->height - 1;
    it->object1 = mask;
    it->colour = colour;
    Grow(area, it->x2 + 10, it->y2 + 10);
    return it->y2 + 10;
}

int Form_Add_Rotated_Text(int area, int x, int y, const char *text, int font, int colour, int angle)
{
    Form_Item_Rec *it = New_Item(area, FORM_ROTATED_TEXT);
    if (!it) return 0;
    Split_Font(font, false, &it->x2, &it->font);
    it->colour = colour;
    it->text = Copy(text ? text : "");
    it->x1 = x;
    it->y1 = y;
    // An angle other than 90, 180 or 270 gets code 0, and the size below then treats it as
    // horizontal text.
    it->y2 = angle == 90 ? 0x100 : angle == 180 ? 0x200 : angle == 270 ? 0x400 : 0;
    int w = Width_In(it->text, it->font);
    // The width of the text counts downward at 270 degrees and to the right for code 0. At 90 and
    // 180 only the base point and its margin of 10 enlarge the content.
    if (angle == 270)
        Grow(area, x + 10, y + w + 10);
    else if (angle == 90 || angle == 180)
        Grow(area, x + 10, y + 10);
    else
        Grow(area, x + w + 10, y + 10);
    return y + 10;
}

namespace {

// The common part of check boxes and radio buttons. The bound variable is stored by address and
// not touched here, so it must outlive the item.
Form_Item_Rec *Add_Toggle(int area, int type, int x, int y, const char *text, int font, int colour,
                          int *bound, int *active)
{
    Form_Item_Rec *it = New_Item(area, type);
    if (!it) return nullptr;
    Split_Font(font, false, &it->x2, &it->font);
    it->colour = colour;
    it->text = Copy(text ? text : "");
    it->x1 = x;
    it->y1 = y;
    it->bound_int = bound;
    it->active = active;
    Grow(area, x + Width_In(it->text, it->font) + 10, y + 10);
    return it;
}

} // namespace

int Form_Add_Check_Box(int area, int x, int y, const char *text, int font, int colour, int *bound,
                       int *active)
{
    return Add_Toggle(area, FORM_CHECK_BOX, x, y, text, font, colour, bound, active) ? y + 10 : 0;
}

int Form_Add_Radio_Button(int area, int x, int y, const char *text, int font, int colour, int value,
                          int *bound, int *active)
{
    Form_Item_Rec *it = Add_Toggle(area, FORM_RADIO_BUTTON, x, y, text, font, colour, bound, active);
    if (!it) return 0;
    // The button's own value goes into extra, while value and target stay unused. All buttons of a
    // group can share one bound int and differ in this number.
    it->extra = value;
    return y + 10;
}

int Form_Add_Link_Text(int area, int x, int y, const char *text, int font, int colour, int anchor,
                       int highlight, int value, int *target)
{
    Form_Item_Rec *it = New_Item(area, FORM_LINK_TEXT);
    if (!it) return 0;
    Split_Font(font, false, &it->x2, &it->font);
    it->colour = colour;
    it->text = Copy(text ? text : "");
    int w = Width_In(it->text, it->font);
    it->x1 = anchor == 1 ? x - w : x;
    it->y1 = y;
    it->aux = highlight;
    it->value = value;
    it->target = target;
    Grow(area, it->x1 + w + 10, y + 10);
    return y + 10;
}

// The format is applied to a double, so it must contain exactly one conversion, and one that takes
// a double. The bound variable is not read here; the length of the field depends on the format
// alone.
int Form_Add_Number_Field(int area, int x, int y, double *bound, const char *format, int font, int colour,
                          int *active)
{
    Form_Item_Rec *it = New_Item(area, FORM_NUMBER_FIELD);
    if (!it) return 0;
    Split_Font(font, false, &it->x2, &it->font);
    it->font &= ~0x1000;
    it->colour = colour;
    it->text = Copy(format ? format : "%g");
    it->x1 = x;
    it->y1 = y;
    it->bound_double = bound;
    it->active = active;
    char buf[64];
    int n = snprintf(buf, sizeof buf, it->text ? it->text : "%g", 0.0);
    // snprintf returns the length the whole text would have, or a negative number on an error, so
    // the result is held within 0 to 63. "%8.2f" gives 8, "%g" gives 1 because 0.0 prints as "0",
    // and a format 80 wide gives 63.
    it->extra = std::clamp(n, 0, static_cast<int>(sizeof buf) - 1);
    // Ends the text at the clamped length, so that the buffer is a valid string for the width
    // measurement even if the formatting failed.
    buf[it->extra] = 0;
    Grow(area, x + Width_In(buf, it->font) + 10, y + 10);
    return y + 10;
}

int Form_Add_Box(int area, int left, int top, int right, int bottom, int colour)
{
    Form_Item_Rec *it = New_Rect_Item(area, FORM_BOX, left, top, right, bottom);
    if (!it) return 0;
    it->colour = colour;
    // The corners may be given in either order, and unlike most items a box adds no margin of 10
    // to the content size.
    Grow(area, std::max(left, right), std::max(top, bottom));
    return bottom;
}

int Form_Add_Frame(int area, int left, int top, int right, int bottom, int colour)
{
    return Form_Add_Box(area, left, top, right, bottom, colour);
}

int Form_Add_Button(int area, int left, int top, int right, int bottom, int value, int *target)
{
    Form_Item_Rec *it = New_Rect_Item(area, FORM_BUTTON, left, top, right, bottom);
    if (!it) return 0;
    it->value = value;
    it->target = target;
    Grow(area, right + 10, top + 10);
    return bottom;
}

// A marker has no place and does not enlarge the content. It only records a position in the list
// for Form_Cut_At_Marker, and its 1 means success, not a next y.
int Form_Add_Marker(int area, int key)
{
    Form_Item_Rec *it = New_Item(area, FORM_MARKER);
    if (!it) return 0;
    it->extra = key;
    return 1;
}

int Form_Add_Image(int area, const void *image, int left, int top, int right, int bottom, int colour)
{
    Form_Item_Rec *it = New_Rect_Item(area, FORM_IMAGE, left, top, right, bottom);
    if (!it) return 0;
    // The image stays the caller's: Form_Free_Item does not free object2.
    it->object2 = image;
    it->colour = colour;
    Grow(area, right + 10, bottom + 10);
    return bottom + 10;
}

// The field works directly on the caller's buffer, which must be a terminated string and outlive
// the item. A buffer meant for 20 characters must hold 20 when the field is built, for example
// padded with blanks.
int Form_Add_Text_Field(int area, int x, int y, char *buffer, int font, int colour, int *active)
{
    if (!buffer) return 0;
    Form_Item_Rec *it = New_Item(area, FORM_TEXT_FIELD);
    if (!it) return 0;
    Split_Font(font, false, &it->x2, &it->font);
    it->font &= ~0x1000;
    it->colour = colour;
    it->text = buffer;
    it->x1 = x;
    it->y1 = y;
    it->active = active;
    // The buffer's text at construction is the field: it is neither shown nor
    // edited beyond that length, so an edit never writes past the buffer.
    it->extra = static_cast<int>(strlen(buffer));
    // The edit length starts at the full length; Form_Set_Text_Field_Length can lower it while
    // extra keeps the upper limit.
    it->y2 = it->extra;
    Grow(area, x + Width_In(buffer, it->font) + 10, y + 10);
    return y + 10;
}

int Form_Add_Choice_List(int area, int x, int y, const Form_Choice_Entry *entries, int font, int width,
                         int count, int *bound, int *active)
{
    Form_Item_Rec *it = New_Item(area, FORM_CHOICE_LIST);
    if (!it) return 0;
    Split_Font(font, false, &it->x2, &it->font);
    // This item has no colour of its own, since each entry carries one. The field holds the width
    // in characters instead, and extra the same width in pixels.
    it->colour = width;
    it->extra = width * (RFONT_WIDTH + RFONT_SPACE);
    it->x1 = x;
    it->y1 = y;
    it->aux = count;
    it->entries = entries;
    it->bound_int = bound;
    it->active = active;
    // Writes to the caller's variable: with 3 entries, -1 or 3 becomes 0, so that the index points
    // at an entry from the start. With a count of 0 every value becomes 0, although no entry
    // exists.
    if (bound && (*bound < 0 || *bound >= count)) *bound = 0;
    Grow(area, x + it->extra + 10, y + 10);
    return y + 10;
}

int Form_Add_Picture_List(int area, int x, int y, const char *file, int entry_width, int entry_height,
                          int count, int value, int *bound, int *active)
{
    Form_Item_Rec *it = New_Item(area, FORM_PICTURE_LIST);
    if (!it) return 0;
    it->text = Copy(file ? file : "");
    it->x1 = x;
    it->y1 = y;
    it->extra = entry_width;
    it->y2 = entry_height;
    it->aux = count;
    it->value = value;
    it->bound_int = bound;
    it->active = active;
    // The same correction as for a choice list: an index outside 0 to count - 1 is set to 0 in the
    // caller's variable.
    if (bound && (*bound < 0 || *bound >= count)) *bound = 0;
    Grow(area, x + entry_width + 31, y + entry_height + 16);
    return y + entry_height + 16;
}

// In spite of its name this makes a FORM_PICTURE_BUTTON, the type that Form_Set_Button_Face looks
// for. The setters for FORM_BUTTON do not apply to it.
int Form_Add_Text_Button(int area, int x, int y, int width, int height, const char *file, int strip_row,
                         int transparent, int cursor, const char *tooltip, int value, int *target,
                         int *active)
{
    Form_Item_Rec *it = New_Item(area, FORM_PICTURE_BUTTON);
    if (!it) return 0;
    it->text = Copy(file ? file : "");
    // A missing tooltip stays null, while a missing file name becomes an empty string.
    it->text2 = tooltip ? Copy(tooltip) : nullptr;
    it->x1 = x;
    it->y1 = y;
    it->x2 = x + width;
    it->y2 = y + height;
    it->extra = strip_row;
    it->aux = transparent;
    it->colour = cursor;
    // The click value is stored in font as well as in value; this item has no text font, so the
    // field is free. Code that changes one has to change the other.
    it->font = value;
    it->value = value;
    it->target = target;
    it->active = active;
    Grow(area, it->x2, it->y2);
    return it->y2;
}

int Form_Add_Multiline_Text(int area, int left, int top, int right, int bottom, char *buffer, int max_length,
                            int colour, int background, int frame, int *active)
{
    if (!buffer || max_length < 0) return 0;
    // The editor state is made first, so a failure here leaves no item in the list. If the item
    // then fails, the state is not yet owned by anything and has to be freed by hand.
    Form_Editor_Rec *ed = Mtext_New_State(buffer, max_length);
    if (!ed) return 0;
    Form_Item_Rec *it = New_Rect_Item(area, FORM_MULTILINE, left, top, right, bottom);
    if (!it) {
        Mtext_Free_State(ed);
        return 0;
    }
    it->text = buffer;
    it->colour = colour;
    it->aux = background;
    it->extra = frame;
    it->active = active;
    it->editor = ed;
    // Item and editor state point at each other. Form_Free_Item frees both together, so neither
    // pointer outlives its target.
    ed->item = it;
    Grow(area, right + 4, bottom + 4);
    return bottom + 4;
}

int Form_Add_Editor(int area, int left, int top, int right, int bottom, char *buffer, int max_length,
                    int colour, int background, int frame, int *active)
{
    return Form_Add_Multiline_Text(area, left, top, right, bottom, buffer, max_length, colour, background,
                                   frame, active);
}

void Form_Set_Editor_Font(int area, int font) { Form_Set_Multiline_Font(area, font); }

void Form_Set_Value_Callback(int area, Form_Value_Fct fct)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a || !a->last) return;
    int t = a->last->type;
    // The accepted types are the ones with a bound int or double. Text fields and multi-line items
    // work on a buffer instead and are passed over.
    if (t == FORM_CHECK_BOX || t == FORM_RADIO_BUTTON || t == FORM_NUMBER_FIELD || t == FORM_CHOICE_LIST ||
        t == FORM_PICTURE_LIST)
        a->last->value_fct = fct;
}

namespace {

struct Value_Range {
    Form_Value_Fct fct;
    double minimum, maximum;
};

// A static inside the function is built on the first call, so ranges can be declared even during
// the static initialisation of another source file. The table belongs to the callbacks, not to an
// area, and lasts for the whole run.
std::vector<Value_Range> &Declared_Ranges(void)
{
    static std::vector<Value_Range> ranges;
    return ranges;
}

} // namespace

// The search before the append keeps one entry per callback, so the lookup cannot find an outdated
// range.
void Form_Declare_Value_Range(Form_Value_Fct fct, double minimum, double maximum)
{
    if (!fct) return;
    for (Value_Range &r : Declared_Ranges())
        if (r.fct == fct) {
            r.minimum = minimum;
            r.maximum = maximum;
            return;
        }
    Declared_Ranges().push_back({fct, minimum, maximum});
}

// A range declared here takes precedence; only a callback without one is passed on to
// Mask_Clamp_Range. Either result pointer may be null for a declared range.
bool Form_Value_Range(Form_Value_Fct fct, double *minimum, double *maximum)
{
    if (!fct) return false;
    for (const Value_Range &r : Declared_Ranges())
        if (r.fct == fct) {
            if (minimum) *minimum = r.minimum;
            if (maximum) *maximum = r.maximum;
            return true;
        }
    return Mask_Clamp_Range(fct, minimum, maximum);
}

// The limit is extra, not the current y2, so a length that was lowered can be raised again. For a
// field built with 8 characters, 20 gives 8 and -1 gives 0.
void Form_Set_Text_Field_Length(int area, int n)
{
    // Never above the length the field was built with: the buffer holds no more.
    if (Form_Item_Rec *it = Last(area, FORM_TEXT_FIELD)) it->y2 = std::clamp(n, 0, it->extra);
}

void Form_Set_Text_Field_Path(int area, int width)
{
    // A text field's aux is the width of its path box (0: no path).
    if (Form_Item_Rec *it = Last(area, FORM_TEXT_FIELD)) it->aux = std::max(width, 0);
}

void Form_Set_Inactive_Text(int area, const char *text)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a || !a->last || (a->last->type != FORM_NUMBER_FIELD && a->last->type != FORM_TEXT_FIELD)) return;
    // The earlier copy is released first, so the text can be set repeatedly. A null text removes
    // it.
    free(a->last->text2);
    a->last->text2 = Copy(text);
}

void Form_Set_Button_Face(int area, const char *caption)
{
    // Stored without a copy, and therefore not freed in Form_Free_Item.
    if (Form_Item_Rec *it = Last(area, FORM_PICTURE_BUTTON)) it->face = caption;
}

void Form_Set_Button_Cursor(int area, int cursor)
{
    if (Form_Item_Rec *it = Last(area, FORM_BUTTON)) it->extra = cursor;
}

// In spite of its name this changes the cursor in extra, not the value stored on a click.
void Form_Set_Button_Value(int area, int cursor) { Form_Set_Button_Cursor(area, cursor); }

void Form_Set_Button_Tooltip(int area, const char *text, int font, int colour, int option)
{
    Form_Item_Rec *it = Last(area, FORM_BUTTON);
    if (!it) return;
    free(it->text);
    // A click region keeps its tooltip in text, not in text2 as a picture button does, which is
    // why the default branch of Form_Free_Item is enough to free it.
    it->text = Copy(text);
    it->font = font & ~0x70000;
    it->colour = colour;
    // Bit 1 is bold and 16 the option, so a bold font with option 1 gives 17. The other two style
    // bits are dropped from the font without effect.
    it->aux = ((font & 0x10000) ? 1 : 0) + (option == 1 ? 16 : 0);
}

void Form_Set_Check_Pictures(int area, const void *set, const void *clear)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a || !a->last || (a->last->type != FORM_CHECK_BOX && a->last->type != FORM_RADIO_BUTTON)) return;
    a->last->object1 = set;
    a->last->object2 = clear;
}

void Form_Fix_Last_Picture(int area)
{
    if (Form_Item_Rec *it = Last(area, FORM_PICTURE)) it->extra = 1;
}

void Form_Set_Multiline_Font(int area, int font)
{
    // The editor is used without a test, which holds because Form_Add_Multiline_Text adds no item
    // without a state.
    if (Form_Item_Rec *it = Last(area, FORM_MULTILINE)) it->editor->font = font;
}

// Frees what the item owns according to its type, but does not unlink it: the caller must repair
// the list. A new type that fills text2, or whose text is a foreign buffer, needs its own case
// here.
void Form_Free_Item(Form_Item_Rec *it)
{
    if (!it) return;
    switch (it->type) {
    case FORM_NUMBER_FIELD:
    case FORM_PICTURE_BUTTON:
        free(it->text2);
        free(it->text);
        break;
    case FORM_TEXT_FIELD:
        free(it->text2);
        break; // the text is the caller's buffer
    case FORM_MULTILINE:
        Mtext_Free_State(it->editor);
        break;
    default:
        // Items without a text have null here, which free accepts.
        free(it->text);
        break;
    }
    delete it;
}

void Form_Free_Area_Items(int area)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    for (Form_Item_Rec *it = a->first; it;) {
        // The successor is read first, because the item no longer exists after Form_Free_Item.
        Form_Item_Rec *next = it->next;
        Form_Free_Item(it);
        it = next;
    }
    a->first = a->last = nullptr;
    a->content_w = a->content_h = 0;
}

// Removes the first marker with the key and everything behind it; without such a marker nothing
// changes. In a list of label, marker 1, line, marker 2, the key 2 leaves the first three items
// and the key 1 only the label. New items then continue from there, so the marker must be added
// again before the next cut.
void Form_Cut_At_Marker(int area, int key)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    Form_Item_Rec *before = nullptr, *it = a->first;
    while (it && !(it->type == FORM_MARKER && it->extra == key)) {
        before = it;
        it = it->next;
    }
    if (!it) return;
    while (it) {
        Form_Item_Rec *next = it->next;
        Form_Free_Item(it);
        it = next;
    }
    // If the marker was the first item, before is null and both ends of the list become null, the
    // empty state that Form_Append_Blank_Item expects.
    if (before)
        before->next = nullptr;
    else
        a->first = nullptr;
    a->last = before;
}
