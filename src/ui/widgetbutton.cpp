// Picture widgets and text buttons of the widget kit.
#include "ui/widgetbutton.h"

#include "platform/quorwin.h"
#include "ui/formkit.h"
#include "ui/widget.h"
#include "ui/widgethover.h"

namespace {

// Builds buttons and toggles out of plain form items: a picture or frame to look at and a form
// control that changes the bound value. Positions are aligned and cut to whole pixels first, and
// the rectangle is left in the kit as that of the last input widget. Buttons that react to the
// pointer also fill a slot in the shared hover table. Those slots carry the kit's hover handle and
// its running count, so Widget_Begin_Area has to run before any of them is added.
void Align(double x, double y, double w, double h, int vertical, int horizontal, int *x0, int *y0)
{
    // Horizontal code 1 makes x the right edge and 4 the centre; any other code leaves it the left
    // edge. Half the width is truncated: x = 100 and w = 31 centred start at 85.
    double ax = x, ay = y;
    if (horizontal == 1)
        ax = x - w;
    else if (horizontal == 4)
        ax = x - static_cast<int>(w / 2);
    // Vertical code 2 makes y the bottom edge and 4 the centre; any other code leaves it the top
    // edge.
    if (vertical == 2)
        ay = y - h;
    else if (vertical == 4)
        ay = y - static_cast<int>(h / 2);
    *x0 = static_cast<int>(ax);
    *y0 = static_cast<int>(ay);
}

// Both callers come here for enabled buttons only, so a disabled one is drawn but gets no
// clickable area.
void Hot_Spot(int area, int x0, int y0, int x1, int y1, int value, int *bound)
{
    Form_Add_Button(area, x0, y0, x1, y1, value, bound);
    Form_Set_Button_Value(area, 18);
}

// Hands out the next free slot without claiming it: the caller fills it and then raises
// text_button_count, or the next call gets the same slot. Null when the table is full; the button
// then stays usable but has no hover entry.
Widget_Text_Button_Rec *New_Entry()
{
    return widget_kit.text_button_count < WIDGET_TEXT_BUTTONS
               ? &widget_text_buttons[widget_kit.text_button_count]
               : nullptr;
}

// Picture and hot spot; the rectangle is returned.
void Picture_Button(int area, double x, double y, double w, double h, int vertical, int horizontal,
                    const char *picture, const char *disabled_picture, int colour, int value, int *bound,
                    int enabled, int *r)
{
    Align(x, y, w, h, vertical, horizontal, &r[0], &r[1]);
    // Right and bottom are counted from the already truncated corner: x = 10.6 and w = 20.5 give
    // 10 and 30. The order in r is left, top, right, bottom.
    r[2] = static_cast<int>(r[0] + w);
    r[3] = static_cast<int>(r[1] + h);
    Widget_Set_Last_Rect(r[0], r[2], r[1], r[3], enabled);
    // An enabled button without a picture still gets its hot spot; a disabled one shows at most
    // its disabled picture.
    if (enabled) {
        if (picture) Form_Add_Picture(area, picture, r[0], r[1], r[2], r[3], colour);
        Hot_Spot(area, r[0], r[1], r[2], r[3], value, bound);
    } else if (disabled_picture) {
        Form_Add_Picture(area, disabled_picture, r[0], r[1], r[2], r[3], colour);
    }
}

// The differences between the framed and the picture-backed text button, so that Text_Button can
// serve both.
struct Text_Button_Look {
    const char *background;     // picture behind the button, or null
    const char *normal, *hover; // entry pictures
    int frame_colour, text_colour;
    int font;
    // When false, a button with null or empty text gets no hover entry.
    bool always_counts;
};

void Text_Button(int area, double x, double y, double w, int vertical, int horizontal, const char *text,
                 int value, int *bound, int enabled, const Text_Button_Look &look)
{
    // Without active hover handling nothing is added at all, and the last input rectangle stays
    // that of the widget before.
    if (!Widget_Hover_Is_Active()) return;
    const double w1 = w - 1;
    int x0, y0;
    // Every text button is 18 pixels high. The frame spans w - 1 pixels and the reported rectangle
    // ends one pixel earlier: x = 10 and w = 80, aligned left, give a frame from 10 to 89 and x1 =
    // 88.
    Align(x, y, w1, 18, vertical, horizontal, &x0, &y0);
    const int right = static_cast<int>(x0 + w1), bottom = y0 + 18;
    const int x1 = static_cast<int>(x0 + w1 - 1);
    Widget_Set_Last_Rect(x0, x1, y0, bottom, enabled);
    if (look.background) Form_Add_Picture(area, look.background, x0, y0, right, bottom, WHITE_CI);
    if (enabled) Hot_Spot(area, x0, y0, right, bottom, value, bound);
    Form_Add_Line(area, x0, y0, right, y0, look.frame_colour);
    Form_Add_Line(area, right, y0, right, bottom, look.frame_colour);
    Form_Add_Line(area, right, bottom, x0, bottom, look.frame_colour);
    Form_Add_Line(area, x0, bottom, x0, y0, look.frame_colour);
    // The width is taken in font 0 whatever font is selected, and that selection is restored
    // afterwards.
    const int old = Pop_RFont(0);
    const int t = Widget_Markup_Width(text);
    Push_RFont(old);
    // Centres the text with the 3 extra pixels that Widget_Text_Width also adds: from x0 = 10 with
    // w1 = 79, a width of 40 starts at 28. Without any width the position is the middle, 49.
    const int tx = t ? x0 + static_cast<int>((w1 - (t + 3)) / 2) : x0 + static_cast<int>(w1 / 2);
    Form_Add_Label(area, tx, y0 + 14, text ? text : "", 0, look.text_colour, 0);
    if (!((text && *text) || look.always_counts)) return;
    // The entry repeats the label's position, so the hover text falls on the label, but it carries
    // the font of the look.
    Widget_Text_Button_Rec *e = New_Entry();
    if (!e) return;
    *e = {widget_kit.hover_handle,
          look.normal,
          look.hover,
          x0,
          x1,
          y0,
          bottom,
          WHITE_CI,
          text,
          look.font,
          tx,
          y0 + 14,
          look.text_colour};
    // Claims the slot only after it has been filled.
    ++widget_kit.text_button_count;
}

} // namespace

void Widget_Add_Picture_Button(int area, double x, double y, double w, double h, int vertical, int horizontal,
                               const char *picture, const char *disabled_picture, int colour, int value,
                               int *bound, int enabled)
{
    int r[4];
    Picture_Button(area, x, y, w, h, vertical, horizontal, picture, disabled_picture, colour, value, bound,
                   enabled, r);
}

void Widget_Add_Hover_Picture(int area, double x, double y, double w, double h, int vertical, int horizontal,
                              const char *picture, const char *disabled_picture, const char *hover_picture,
                              const char *disabled_hover_picture, int colour, int value, int *bound,
                              int enabled)
{
    // As with the text buttons, inactive hover handling leaves out the whole widget, not just its
    // hover effect.
    if (!Widget_Hover_Is_Active()) return;
    int r[4];
    Picture_Button(area, x, y, w, h, vertical, horizontal, picture, disabled_picture, colour, value, bound,
                   enabled, r);
    // A disabled widget can react to the pointer too, with its own picture, although it has no hot
    // spot. Without a hover picture the widget is still drawn and just takes no slot.
    const char *hover = enabled ? hover_picture : disabled_hover_picture;
    Widget_Text_Button_Rec *e = New_Entry();
    if (!hover || !e) return;
    *e = {widget_kit.hover_handle,
          enabled ? picture : disabled_picture,
          hover,
          r[0],
          r[2],
          r[1],
          r[3],
          colour,
          nullptr,
          0,
          0,
          0,
          BLACK_CI};
    // The entry has a null text and is therefore a picture only; its corners are stored as both x
    // values, then both y values.
    ++widget_kit.text_button_count;
}

void Widget_Add_Framed_Text_Button(int area, double x, double y, double w, int vertical, int horizontal,
                                   int text_colour, int frame_colour, int, const char *text, int value,
                                   int *bound, int enabled)
{
    // No pictures are set, so the look is frame and text alone. The unnamed int parameter is
    // ignored.
    Text_Button_Look look{nullptr, nullptr, nullptr, frame_colour, text_colour, WIDGET_BOLD, false};
    // The disabled look replaces the caller's frame and text colours and drops the bold font.
    if (!enabled) {
        look.frame_colour = Nearest_RGB_Color(196, 196, 196);
        look.text_colour = Widget_Disabled_Color();
        look.font = 0;
    }
    Text_Button(area, x, y, w, vertical, horizontal, text, value, bound, enabled, look);
}

void Widget_Add_Text_Button(int area, double x, double y, double w, int vertical, int horizontal,
                            const char *text, int value, int *bound, int enabled)
{
    // Both looks always take a hover entry, even with empty text, because their background picture
    // changes under the pointer. The disabled one differs in pictures, greys and font.
    const Text_Button_Look look = enabled ? Text_Button_Look{"textbuttonbg.bmp",
                                                             "TextButtonBg.bmp",
                                                             "TextButtonBg_ro.bmp",
                                                             Nearest_RGB_Color(144, 144, 144),
                                                             BLACK_CI,
                                                             WIDGET_BOLD,
                                                             true}
                                          : Text_Button_Look{"TextButtonBgInaktive.bmp",
                                                             "TextButtonBgInaktive.bmp",
                                                             "TextButtonBgInaktive_ro.bmp",
                                                             Nearest_RGB_Color(196, 196, 196),
                                                             Widget_Disabled_Color(),
                                                             0,
                                                             true};
    Text_Button(area, x, y, w, vertical, horizontal, text, value, bound, enabled, look);
}

namespace {

// Places a form control without a label and a 12 x 12 picture to its left showing the state. For x
// = 50 and y = 100 the control is at (70, 100) and the picture covers (50, 90) to (62, 102).
int Picture_Toggle(int area, double x, double y, bool radio, int value, int *bound, const char *on,
                   const char *off, const char *on_disabled, const char *off_disabled, int *enable)
{
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    // A null enable pointer counts as enabled. The pointer itself goes to the form control, while
    // the picture follows the value read here.
    const int enabled = enable ? *enable : 1;
    bool set = false;
    if (radio) {
        Form_Add_Radio_Button(area, ix + 20, iy, "", 0, WHITE_CI, value, bound, enable);
        // A radio button is set when the bound word equals its own value, a check box when the
        // word is not 0; a null bound shows the unset picture.
        set = bound && *bound == value;
    } else {
        Form_Add_Check_Box(area, ix + 20, iy, "", 0, WHITE_CI, bound, enable);
        set = bound && *bound;
    }
    const char *picture = enabled ? (set ? on : off) : (set ? on_disabled : off_disabled);
    if (picture) Form_Add_Picture(area, picture, ix, iy - 10, ix + 12, iy + 2, WHITE_CI);
    // Records the picture's rectangle, not that of the control 20 pixels further right.
    Widget_Set_Last_Rect(ix, ix + 12, iy - 10, iy + 2, enabled);
    return enabled;
}

} // namespace

int Widget_Add_Picture_Radio(int area, double x, double y, int value, int *bound, const char *selected,
                             const char *not_selected, const char *selected_disabled,
                             const char *not_selected_disabled, int *enable)
{
    return Picture_Toggle(area, x, y, true, value, bound, selected, not_selected, selected_disabled,
                          not_selected_disabled, enable);
}

int Widget_Add_Picture_Check(int area, double x, double y, int *bound, const char *ticked,
                             const char *not_ticked, const char *ticked_disabled,
                             const char *not_ticked_disabled, int *enable)
{
    // The value 0 is a filler; the check box branch does not use it.
    return Picture_Toggle(area, x, y, false, 0, bound, ticked, not_ticked, ticked_disabled,
                          not_ticked_disabled, enable);
}
