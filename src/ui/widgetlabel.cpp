// Text labels of the widget kit.
#include "ui/widgetlabel.h"

#include "platform/quorwin.h"
#include "ui/formkit.h"
#include "ui/widget.h"
#include "ui/widgethover.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Adds text to the kit's current form area and mostly returns the width it takes up, so that a
// caller can place the next item beside it. Most public functions first check that an area is set
// (index 0 or above) and otherwise add nothing and return 0; several of the Label variants leave
// that check to their caller. The work then runs through shared helpers that measure, shift the
// position for alignment and add one label per text part. Widths are measured with the style bits
// removed, and bold text gets a few extra pixels instead.
bool Empty(const char *t) { return !t || !*t; }

// A null enable word counts as enabled, as does any nonzero value.
int Colour(const int *enable)
{
    return !enable || *enable ? widget_kit.text_colour : Widget_Disabled_Color();
}

bool Guard() { return widget_kit.area >= 0; }

// The single way to the form for all labels here. Null text becomes an empty label; the return
// value is no width, so callers measure for themselves.
int Label(int x, int y, const char *text, int font, const int *enable)
{
    Form_Add_Label(widget_kit.area, x, y, text ? text : "", font, Colour(enable), 0);
    return 0;
}

// Raw width plus 3 when positive.
int Padded(const char *text, int font)
{
    const int w = Widget_Raw_Width(text, font);
    return w > 0 ? w + 3 : 0;
}

// Moves the position in place; codes not listed leave it alone. For x 100 and w 40, horizontal 1
// gives 60 (text ends at x) and 4 gives 80 (text centred on x).
void Align(int *x, int *y, int w, int vertical, int horizontal)
{
    if (vertical == 0)
        *y += 9;
    else if (vertical == 4)
        *y += 5;
    if (horizontal == 1)
        *x -= w;
    else if (horizontal == 4)
        *x -= Widget_Round(w / 2.0);
}

// Of the font only the bold bit counts; the two base fonts are fixed. With raw widths 20 and 6,
// the plain index goes to x + 24 and the result is 23 + 10 = 33; in bold it goes to x + 26 and the
// result is 37.
int Indexed(int x, int y, const char *text, const char *index, int font, const int *enable)
{
    const int b = (font & WIDGET_BOLD) ? 1 : 0;
    Label(x, y, text, b ? 0x11000 : 0x1000, enable);
    const int w1 = Padded(text, 0x1000) + 2 * b;
    if (Empty(index)) return w1;
    Label(x + w1 + 1, y + 1, index, b ? 0x11002 : 0x1002, enable);
    const int w2 = Widget_Raw_Width(index, 0x1002);
    return w1 + 2 * b + (w2 > 0 ? w2 + 4 : 1);
}

int Aligned_Indexed(int x, int y, const char *text, const char *index, int vertical, int horizontal,
                    const int *enable)
{
    const int bits = widget_kit.font & WIDGET_STYLE_BITS;
    const int main_font = 0x1000 | bits, index_font = 0x1002 | bits;
    const int g = Padded(text, 0x1000) + (bits ? 2 : 0);
    // The full width is needed before anything is placed, because text and index are aligned as
    // one block. The extra 1 is the gap in front of the index.
    const int total = Empty(index) ? g : g + 1 + Widget_Text_Width(index, index_font);
    Align(&x, &y, total, vertical, horizontal);
    Label(x, y, text, main_font, enable);
    if (!Empty(index)) Label(x + g + 1, y + 1, index, index_font, enable);
    return total;
}

int Link(int x, int y, const char *text, int value, int *bound, const int *enable)
{
    const int w = Widget_Add_Label(x, y, text, enable);
    // A disabled link keeps its text but gets no button. The clickable area is as wide as the
    // label and reaches from 10 above y down to y.
    if (!enable || *enable) {
        Form_Add_Button(widget_kit.area, x, y - 10, x + w, y, value, bound);
        Form_Set_Button_Value(widget_kit.area, 18);
    }
    return w;
}

} // namespace

// Switches the current font only for the measurement and puts it back. Style bits are stripped, so
// bold callers add their own allowance.
int Widget_Raw_Width(const char *text, int font)
{
    const int old = Pop_RFont(font & ~WIDGET_STYLE_BITS);
    const int w = Widget_Markup_Width(text);
    Push_RFont(old);
    return w;
}

int Widget_Add_Label(int x, int y, const char *text, const int *enable)
{
    Label(x, y, text, widget_kit.font, enable);
    return Widget_Text_Width(text, widget_kit.font);
}

int Widget_Add_Text(int x, int y, const char *text, const int *enable)
{
    return Guard() ? Widget_Add_Label(x, y, text, enable) : 0;
}

int Widget_Add_Text_Printf(int x, int y, const char *format, ...)
{
    if (!Guard() || !format) return 0;
    char buf[256];
    va_list ap;
    va_start(ap, format);
    // Longer results are cut to 255 characters plus the terminator.
    vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    return Widget_Add_Label(x, y, buf, nullptr);
}

int Widget_Add_Bold_Text(int x, int y, const char *text, const int *enable)
{
    if (!Guard()) return 0;
    Label(x, y, text, widget_kit.font | 0x20000, enable);
    // Raw width plus a fixed allowance of 5, so 40 gives 45. Empty text still takes 2.
    return Empty(text) ? 2 : Widget_Raw_Width(text, widget_kit.font) + 5;
}

int Widget_Add_Bold_Text_Printf(int x, int y, const char *format, ...)
{
    if (!Guard() || !format) return 0;
    char buf[256];
    va_list ap;
    va_start(ap, format);
    vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    return Widget_Add_Bold_Text(x, y, buf, nullptr);
}

int Widget_Add_Small_Text(int x, int y, const char *text, const int *enable)
{
    if (!Guard()) return 0;
    Label(x, y, text, widget_kit.font | 2, enable);
    return Widget_Text_Width(text, widget_kit.font | 2);
}

int Widget_Add_Small_Bold_Text(int x, int y, const char *text, const int *enable)
{
    if (!Guard()) return 0;
    Label(x, y, text, widget_kit.font | 0x10002, enable);
    // The label gets the style bit but the measurement does not; the 5 makes up for it, as in
    // Widget_Add_Bold_Text.
    return Empty(text) ? 2 : Widget_Raw_Width(text, widget_kit.font | 2) + 5;
}

int Widget_Add_Aligned_Text(int x, int y, const char *text, int vertical, int horizontal, const int *enable)
{
    if (!Guard()) return 0;
    const int w = Widget_Text_Width(text, widget_kit.font);
    Align(&x, &y, w, vertical, horizontal);
    Label(x, y, text, widget_kit.font, enable);
    return w;
}

int Widget_Add_Indexed_Label(int x, int y, const char *text, const char *index, const int *enable)
{
    return Indexed(x, y, text, index, widget_kit.font, enable);
}

int Widget_Add_Indexed_Text(int x, int y, const char *text, const char *index, const int *enable)
{
    return Guard() ? Indexed(x, y, text, index, widget_kit.font, enable) : 0;
}

int Widget_Add_Bold_Indexed_Text(int x, int y, const char *text, const char *index, const int *enable)
{
    return Guard() ? Indexed(x, y, text, index, widget_kit.font | WIDGET_BOLD, enable) : 0;
}

int Widget_Add_Aligned_Indexed_Label(int x, int y, const char *text, const char *index, int vertical,
                                     int horizontal, const int *enable)
{
    return Aligned_Indexed(x, y, text, index, vertical, horizontal, enable);
}

int Widget_Add_Aligned_Indexed_Text(int x, int y, const char *text, const char *index, int vertical,
                                    int horizontal, const int *enable)
{
    return Guard() ? Aligned_Indexed(x, y, text, index, vertical, horizontal, enable) : 0;
}

int Widget_Add_Indexed_Label_Sup(int x, int y, const char *text, const char *index, const char *superscript,
                                 const int *enable)
{
    if (!Guard()) return 0;
    const int f = widget_kit.font;
    const int b = (f & WIDGET_BOLD) ? 1 : 0;
    const int index_font = b ? 0x11002 : 0x1002;
    Label(x, y, text, b ? 0x11000 : 0x1000, enable);
    int r = Padded(text, 0x1000) + 2 * b;
    // s is 1 once an index is placed and pulls the superscript one pixel left. With a padded text
    // width of 23 and an index width of 9, r becomes 33, the superscript starts at x + 32, and a
    // padded superscript of 11 makes the result 43.
    int s = 0;
    if (!Empty(index)) {
        Label(x + r + 1, y + 1, index, index_font, enable);
        r += Widget_Text_Width(index, index_font) + 1;
        s = 1;
    }
    if (Empty(superscript)) return r;
    Label(x + r - s, y - 5, superscript, index_font, enable);
    return r + 2 * b + Padded(superscript, 0x1002) - s;
}

int Widget_Add_Link_Label(int x, int y, const char *text, int value, int *bound, const int *enable)
{
    return Link(x, y, text, value, bound, enable);
}

int Widget_Add_Link_Text(int x, int y, const char *text, int value, int *bound, const int *enable)
{
    return Guard() ? Link(x, y, text, value, bound, enable) : 0;
}

int Widget_Add_Centred_Text(int y, const char *text, const int *enable)
{
    if (!Guard()) return 0;
    const int w = Widget_Text_Width(text, widget_kit.font);
    int m;
    // The hover entry at the area's index gives the middle; without one the area itself.
    if (widget_kit.area < widget_hover_count) {
        const Widget_Hover_Area_Rec &e = widget_hover_areas[widget_kit.area];
        m = (e.x0 + e.x1) / 2;
    } else {
        Form_Area_Rec *a = Form_Area(widget_kit.area);
        m = a ? (a->right - a->left) / 2 : 0;
    }
    // For an entry from 20 to 420 the middle is 220, so a text 40 wide starts at 200. An area that
    // is not found counts as middle 0.
    Label(m - Widget_Round(w / 2.0), y, text, widget_kit.font, enable);
    return w;
}

int Widget_Add_Centred_Text_Alt(int y, const char *text, const int *enable)
{
    return Widget_Add_Centred_Text(y, text, enable);
}

int Widget_Add_Underlined_Text(int x, int y, const char *text, const int *enable)
{
    if (!Guard()) return 0;
    const int w = Widget_Text_Width(text, widget_kit.font);
    // The line runs 2 past the text at both ends, which is the 4 added to the returned width.
    Widget_Add_World_Line(x - 2, y + 3, x + w + 2, y + 3);
    return Widget_Add_Label(x, y, text, enable) + 4;
}

int Widget_Add_Boxed_Text(int x, int y, const char *text, const int *enable)
{
    if (!Guard()) return 0;
    const int w = Widget_Text_Width(text, widget_kit.font);
    // The box leaves 3 on either side of the text, hence the 6 added to the result.
    Widget_Add_Filled_Rect(x - 3, y + 5, x + w + 3, y - 12);
    return Widget_Add_Label(x, y, text, enable) + 6;
}

int Widget_Add_Highlight_Text(int x, int y, const char *text, const int *enable)
{
    if (!Guard()) return 0;
    const int w = Widget_Text_Width(text, widget_kit.font);
    Widget_Add_Filled_Rect(x - 3, y + 5, x + w + 3, y - 12);
    Label(x, y, text, widget_kit.font | 0x20000, enable);
    // The bold allowance of 5 plus the box margins of 6; for empty text 2 + 6.
    return Empty(text) ? 8 : Widget_Raw_Width(text, widget_kit.font) + 11;
}

// The entries lie stride characters apart, starting at first_text. The widest is rounded down to a
// multiple of 8 before 33 is added: 50 gives 48 + 33 = 81, so at least 26 remain beside the text.
// Null text or a count of 0 gives 33.
int Widget_Choice_Width(const char *first_text, int stride, int count, int font)
{
    int m = 0;
    for (int k = 0; first_text && k < count; ++k) {
        const int w = Widget_Text_Width(first_text + static_cast<long>(k) * stride, font);
        if (w > m) m = w;
    }
    return m / 8 * 8 + 33;
}
