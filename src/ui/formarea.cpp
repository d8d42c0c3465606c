// Form areas: the table of 20 areas, their placement as scrollable areas of
// the windowing library, the scroll position and the options of the wait.
#include "ui/formkit.h"

#include "platform/kiv.h"
#include "platform/quorwin.h"

#include <algorithm>
#include <cstdio>

// A slot is free while its handle is below 0; First_Free and Form_Area both go by that.
// Form_Delete_Area gives a slot back by setting the handle to -1.
Form_Area_Rec Form_Area_Tab[FORM_AREAS] = {
#define FREE_AREA                                                                                            \
    {                                                                                                        \
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, nullptr, 0, {0, 0, 0, 0}, 0, nullptr, 0, nullptr,   \
            0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0                                             \
    }
    FREE_AREA, FREE_AREA, FREE_AREA, FREE_AREA, FREE_AREA, FREE_AREA, FREE_AREA,
    FREE_AREA, FREE_AREA, FREE_AREA, FREE_AREA, FREE_AREA, FREE_AREA, FREE_AREA,
    FREE_AREA, FREE_AREA, FREE_AREA, FREE_AREA, FREE_AREA, FREE_AREA,
#undef FREE_AREA
};

// These stay 0 until the first Form_Add_Area reads the user's settings. Wait_Ends looks at them to
// decide whether a key may end a wait.
int fkit_use_break_key = 0, fkit_use_ok_key = 0, fkit_use_help_key = 0, fkit_use_jump_key = 0;

namespace {

constexpr int kSlider = 17;
bool keys_read = false;
bool colour_known = false;
int default_colour = 0;

int Default_Colour(void)
{
    if (!colour_known) {
        default_colour = Nearest_Color_Index(255, 251, 240);
        colour_known = true;
    }
    return default_colour;
}

void Read_Short_Keys(void)
{
    if (keys_read) return;
    keys_read = true;
    const char *names[4] = {"UseSheetBreakShortKey", "UseSheetOkShortKey", "UseSheetHelpShortKey",
                            "UseSheetJumpShortKey"};
    int *switches[4] = {&fkit_use_break_key, &fkit_use_ok_key, &fkit_use_help_key, &fkit_use_jump_key};
    for (int i = 0; i < 4; ++i) {
        char buf[21];
        int value;
        char rest;
        // The trailing %c catches leftovers: "1" or "1 " converts one item and is taken, "1x"
        // converts two and is refused. A missing or refused setting keeps the switch as it is.
        if (KIVGetUserString(names[i], buf, sizeof buf) && sscanf(buf, "%d %c", &value, &rest) == 1)
            *switches[i] = value;
    }
}

// The slot is not marked as taken here. The caller has to give it a handle before the next search,
// or the same index comes back; -1 means that all slots are in use.
int First_Free(void)
{
    for (int i = 0; i < FORM_AREAS; ++i)
        if (Form_Area_Tab[i].handle < 0) return i;
    printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
    return -1;
}

void Reset(Form_Area_Rec &a)
{
    a = Form_Area_Rec{};
    a.background = Default_Colour();
    a.frame = 1;
    a.active = 1;
}

// Places the area of a slot as a scrollable area with its sliders.
void Place(int index, int left, int top, int right, int bottom, int hslider, int vslider)
{
    Form_Area_Rec &a = Form_Area_Tab[index];
    // The sliders lie inside the box the caller asked for, so the strip comes off before the edges
    // are stored. With right at 400 and a vertical slider the slot keeps 383, and the later size
    // and range sums count the visible content alone.
    if (vslider) right -= kSlider;
    if (hslider) bottom -= kSlider;
    Reset(a);
    a.left = left;
    a.top = top;
    a.right = right;
    a.bottom = bottom;
    // The library gets the address of the slot and passes it to the redraw callback, which works
    // out the area number from it. The slot must therefore be an element of Form_Area_Tab, which
    // stays in place for the whole run.
    a.handle =
        Add_Scrollable_Area_to_PS(left, top, right, bottom, 1, 0, 10, 10, Form_Area_Redraw_Callback, &a, 1);
    if (vslider) {
        a.vslider = Add_VSlider_to_Scrollable_Area(a.handle, 5, 10, -1, 0);
        Set_VSlider_Speed(a.vslider, 0.1, 0.0);
    }
    if (hslider) {
        a.hslider = Add_HSlider_to_Scrollable_Area(a.handle, 5, 10, -1, 0);
        Set_HSlider_Speed(a.hslider, 0.1, 0.0);
    }
}

// The furthest scroll position: content 500 wide in an area 200 wide gives 300. Content that fits
// gives 0, not a negative range.
int Range_X(const Form_Area_Rec &a) { return std::max(0, a.content_w - (a.right - a.left)); }
int Range_Y(const Form_Area_Rec &a) { return std::max(0, a.content_h - (a.bottom - a.top)); }

// Hands the content and the scroll position to the library and reads back
// the position in effect.
void Apply_Scroll(Form_Area_Rec &a)
{
    Resize_Origin_of_Scrollable_Area_PS(a.handle, a.content_w, a.content_h);
    Set_Scrollable_Area_PS(a.handle, a.scroll_x, a.scroll_y);
    Inquire_Scrollable_Area_PS(a.handle, &a.scroll_x, &a.scroll_y);
    Form_Update_Sliders(&a);
}

} // namespace

// The common check of an area number: null for a number out of range or a free slot. A reserved
// slot passes, so functions that need a real library handle have to test for FORM_AREA_RESERVED
// themselves.
Form_Area_Rec *Form_Area(int area)
{
    if (area < 0 || area >= FORM_AREAS || Form_Area_Tab[area].handle < 0) return nullptr;
    return &Form_Area_Tab[area];
}

void Form_Update_Sliders(Form_Area_Rec *a)
{
    // A slider is switched on just when the content is larger than the area; content of exactly
    // the area's size switches it off.
    if (a->vslider) Change_Activity_PS(a->vslider, a->content_h > a->bottom - a->top ? 1 : -1);
    if (a->hslider) Change_Activity_PS(a->hslider, a->content_w > a->right - a->left ? 1 : -1);
}

int Form_Add_Area(int left, int top, int right, int bottom, int hslider, int vslider)
{
    Default_Colour();
    Read_Short_Keys();
    int i = First_Free();
    if (i < 0) return -1;
    Place(i, left, top, right, bottom, hslider, vslider);
    return i;
}

void Form_Show_Area(int area)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a || a->handle == FORM_AREA_RESERVED) return;
    Apply_Scroll(*a);
    Change_Activity_PS(a->handle, 1);
}

void Form_Clear_Area(int area)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    // Takes the live position into the slot before the items go, so that a refilled area can be
    // shown where the user left it. An inactive area keeps the position stored earlier.
    if (a->active == 1 && a->handle != FORM_AREA_RESERVED)
        Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
    Form_Free_Area_Items(area);
    a->stored_fct = nullptr;
    a->stored_data = nullptr;
    a->holding = a->head_bottom = 0;
}

void Form_Begin_Head(int area)
{
    if (Form_Area_Rec *a = Form_Area(area)) a->holding = 1;
}

void Form_End_Head(int area, int bottom)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    a->holding = 0;
    a->head_bottom = std::max(bottom, 0);
}

// Held items ignore the vertical scroll alone; Draw_Item still shifts them sideways with the rows
// below.
int Form_Item_Scroll_Y(const Form_Item_Rec *item, int scroll_y) { return item->held ? 0 : scroll_y; }

bool Form_Item_Under_Head(const Form_Area_Rec *a, const Form_Item_Rec *item, int area_top, int y)
{
    // With the area's top at 100 and a head of 40, a scrolling item is covered at y 139 and free
    // again at 140.
    return !item->held && y < area_top + a->head_bottom;
}

void Form_Set_Area_Stored_Callback(int area, void (*fct)(void *data), void *data)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    a->stored_fct = fct;
    a->stored_data = data;
}

void Form_Delete_Area(int area)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    // Clearing comes first because it still asks the library about the handle. The handle turns -1
    // last, since from then on Form_Area no longer finds the slot.
    Form_Clear_Area(area);
    if (a->handle != FORM_AREA_RESERVED) Remove_Scrollable_Area_PS(a->handle);
    a->handle = -1;
}

void Form_Delete_All_Areas(void)
{
    for (int i = 0; i < FORM_AREAS; ++i) {
        Form_Delete_Area(i);
        Form_Area_Tab[i].handle = -1;
    }
}

void Form_Set_Area_Active(int area, int state)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a || a->active == state) return;
    a->active = state;
    if (a->vslider) Change_Activity_PS(a->vslider, state);
    if (a->hslider) Change_Activity_PS(a->hslider, state);
    if (a->handle != FORM_AREA_RESERVED) Change_Activity_PS(a->handle, state);
}

void Form_Set_Area_Colour(int area, int colour)
{
    if (Form_Area_Rec *a = Form_Area(area)) a->background = colour;
}

int Form_Get_Area_Colour(int area)
{
    Form_Area_Rec *a = Form_Area(area);
    return a ? a->background : -1;
}

// The data word and the background colour are one field, so setting either replaces the other.
void Form_Set_Area_Data(int area, int word) { Form_Set_Area_Colour(area, word); }
int Form_Get_Area_Data(int area) { return Form_Get_Area_Colour(area); }

void Form_Set_Area_Frame(int area, int flag)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    a->frame = flag;
    Set_Scrollable_Area_PS_Frameflag(a->handle, flag);
}

void Form_Get_Scroll(int area, int *x, int *y)
{
    Form_Area_Rec *a = Form_Area(area);
    if (a) Inquire_Scrollable_Area_PS(a->handle, x, y);
}

// Changes the slot and not the screen: the library learns the position when Form_Show_Area applies
// it. Negative values become 0, but nothing limits the upper end here.
void Form_Set_Scroll_Position(int area, int x, int y)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    a->scroll_x = std::max(x, 0);
    a->scroll_y = std::max(y, 0);
}

void Form_Save_Scroll(int area)
{
    if (Form_Area_Rec *a = Form_Area(area)) Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
}

void Form_Set_Scroll(int area, double fraction_x, double fraction_y)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    // A fraction below 0 (or no number) leaves its coordinate alone.
    if (a->hslider && fraction_x >= 0)
        a->scroll_x = static_cast<int>(Range_X(*a) * std::min(fraction_x, 1.0));
    // A range of 300 and a fraction of 0.5 give 150, and a fraction above 1 stops at the end. As
    // in Form_Set_Scroll_Position, the result waits in the slot until it is applied.
    if (a->vslider && fraction_y >= 0)
        a->scroll_y = static_cast<int>(Range_Y(*a) * std::min(fraction_y, 1.0));
}

// Works from the position stored in the slot, not the live one; Form_Save_Scroll brings the slot
// up to date. An axis without a slider or without room to scroll reports 0.
void Form_Get_Scroll_Fraction(int area, double *fraction_x, double *fraction_y)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    if (fraction_x) *fraction_x = a->hslider && Range_X(*a) > 0 ? a->scroll_x / double(Range_X(*a)) : 0;
    if (fraction_y) *fraction_y = a->vslider && Range_Y(*a) > 0 ? a->scroll_y / double(Range_Y(*a)) : 0;
}

void Form_Scroll_By(int area, int *dx, int *dy)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
    // Trims the caller's delta to the distance really moved. From position 20 a delta of -50 gives
    // p = -30, so the delta becomes -20 and the position 0; from 280 in a range of 300 a delta of
    // 50 becomes 20.
    auto move = [](int *pos, int *delta, int range) {
        if (!delta) return;
        int p = *pos + *delta;
        if (p < 0) {
            *delta -= p;
            p = 0;
        } else if (p > range) {
            *delta -= p - range;
            p = range;
        }
        *pos = p;
    };
    if (a->hslider) move(&a->scroll_x, dx, Range_X(*a));
    if (a->vslider) move(&a->scroll_y, dy, Range_Y(*a));
}

// Finds the nearest position that shows the rectangle, then moves there in ten steps. Take an area
// of 200 by 100 at position 0, 0 over content of 200 by 500, and a rectangle from 10, 150 to 50,
// 170. The first branch gives nx = 50 - 200 = -150, which is raised to 0; the vertical rule gives
// ny = 170 - 100 = 70. The area then scrolls down by 7 a step. A rectangle already in view returns
// early.
void Form_Scroll_Into_View(int area, int x1, int y1, int x2, int y2)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    int W = a->right - a->left, H = a->bottom - a->top, CW = a->content_w, CH = a->content_h;
    int sx = a->scroll_x, sy = a->scroll_y;
    int nx = std::max(x1, 0), ny = std::max(y1, 0), ey = std::min(y2, CH);
    bool vertical = true; // step 3 applies
    if (sx <= nx) {
        int ex = std::min(x2, CW);
        if (ex > sx + W) {
            if (ex - nx < W) nx = ex - W;
        } else if (sy <= ny) {
            if (ey <= sy + H) return; // visible
            if (ex - nx < W) nx = ex - W;
        } else if (ex - nx < W) {
            nx = ex - W;
        } else {
            vertical = false;
        }
    }
    // Lines up the lower edge when the rectangle fits and lies further down; a taller one, or one
    // above the view, is shown from its top.
    if (vertical && ey - ny < H && sy <= ny) ny = ey - H;
    nx = std::max(nx, 0);
    ny = std::max(ny, 0);
    nx = std::min(nx, CW - W);
    ny = std::min(ny, CH - H);
    for (int k = 1; k <= 10; ++k) {
        if (!Form_Area(area)) return;
        // Each step starts from the original sx and multiplies before it divides, so rounding does
        // not add up and step 10 lands exactly on the target.
        a->scroll_x = sx + k * (nx - sx) / 10;
        a->scroll_y = sy + k * (ny - sy) / 10;
        Apply_Scroll(*a);
        Change_Activity_PS(a->handle, 1);
        KIVSleep(30);
    }
}

void Form_Get_Area_Origin(int area, int *x, int *y)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    int dx, dy;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (x) *x = a->left + dx;
    if (y) *y = a->top + dy;
}

void Form_Get_Area_Size(int area, int *width, int *height)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    if (width) *width = a->right - a->left;
    if (height) *height = a->bottom - a->top;
}

void Form_Get_Content_Size(int area, int *width, int *height)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    if (width) *width = a->content_w;
    if (height) *height = a->content_h;
}

// Takes edges that include the sheet's displacement and stores them without it, the reverse of
// Form_Get_Area_Origin. No slider strip is taken off here, unlike in Place.
void Form_Reshape_Area(int area, int left, int top, int right, int bottom)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    Reshape_Scrollable_Area_PS(a->handle, left, top, right, bottom, 5, 10, 5, 10);
    int dx, dy;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    a->left = left - dx;
    a->top = top - dy;
    a->right = right - dx;
    a->bottom = bottom - dy;
}

// Holds a slot and its number without a library area behind it. Such an area is inactive, so the
// redraw functions leave it alone until it is placed.
int Form_Reserve_Area(void)
{
    Default_Colour();
    int i = First_Free();
    if (i < 0) return -1;
    Form_Area_Rec &a = Form_Area_Tab[i];
    Reset(a);
    a.handle = FORM_AREA_RESERVED;
    a.active = 0;
    return i;
}

void Form_Place_Reserved_Area(int area, int left, int top, int right, int bottom, int hslider, int vslider)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a || a->handle != FORM_AREA_RESERVED) return;
    // Place resets the slot, so settings made while it was reserved, such as the colour, have to
    // be made again afterwards.
    Place(area, left, top, right, bottom, hslider, vslider);
}

void Form_Set_Hover_Return_On_Key(int area, int flag)
{
    if (Form_Area_Rec *a = Form_Area(area)) a->return_on_key = flag;
}

void Form_Set_Hover_Return_On_Right_Click(int area, int flag)
{
    if (Form_Area_Rec *a = Form_Area(area)) a->return_on_right_click = flag;
}

// The pointer is kept and read again during each wait, so the int must outlive its use by the
// area.
void Form_Set_Hover_Stop_Flag(int area, int *flag)
{
    if (Form_Area_Rec *a = Form_Area(area)) a->stop_flag = flag;
}

// The region is given in content coordinates; the wait subtracts the scroll position from it.
void Form_Set_Hover_Region(int area, int left, int top, int right, int bottom)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    a->hover_flag = 1;
    a->hover[0] = left;
    a->hover[1] = top;
    a->hover[2] = right;
    a->hover[3] = bottom;
}

void Form_Run_Hover(int area)
{
    if (Form_Area(area)) Form_Wait_Area_Event(area);
}
