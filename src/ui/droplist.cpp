// Drop-down lists of choice lists (texts, 13-pixel rows) and picture lists
// (entries cut from a picture strip): placement under or over the field, a
// scroll bar, keys, the wheel, and the pick by a click or Enter.
#include "ui/formkit.h"

#include "platform/quorwin.h"
#include "platform/quorwin_keys.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The arrow of the field, drawn red over the black one while the list is
// open: 11 × 11, two bytes a row, the high bit the leftmost pixel.
const unsigned char kOpenArrow[] = {0,    0,    0, 0,    0, 0,    0, 0, 0x7F, 0xC0, 0x3F,
                                    0x80, 0x1F, 0, 0x0E, 0, 0x04, 0, 0, 0,    0,    0};

// The state of one open list, which lives on the stack of the Form_Run function that fills it. It
// extends the record the drawing functions take, so Draw can pass it on directly. Run changes
// first, current and highlight; Thumb derives the scroll bar's values from them before each
// drawing.
struct List_State : Form_Drop_List_Rec {
    bool pictures;
    // first is the entry in the top row, from 0 to count - visible; current is the entry that
    // Enter or a click stores, from 0 to count - 1.
    int first, current;
    int thumb_offset;
    // Set only when the list has a scroll bar, so it may be used only after testing thumb.
    double scale;  // track pixels per entry
    int highlight; // row shown highlighted, -1 none
};

void Thumb(List_State &s)
{
    int H = s.bottom - s.top;
    // A thumb of 0 is the sign, tested in drawing and input alike, that everything fits and there
    // is no scroll bar.
    if (s.visible >= s.count) {
        s.first = 0;
        s.thumb = 0;
        return;
    }
    // The arrows take 16 pixels at each end. With H = 136 and 10 of 40 entries visible, the track
    // is 104, the thumb 10 * 104 / 40 = 26 and the scale 78 / 30 = 2.6; first = 10 then puts the
    // thumb at offset 26.
    s.thumb = std::max(6, s.visible * (H - 32) / s.count);
    s.scale = static_cast<double>(H - 32 - s.thumb) / (s.count - s.visible);
    s.thumb_offset = static_cast<int>(s.scale * s.first + 0.5);
}

// The box with its dotted border.
void Draw_Box(const Form_Drop_List_Rec &s)
{
    pxFgc(Nearest_RGB_Color(235, 255, 255));
    pxRect(s.left, s.top, s.right, s.bottom);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    const int x1[4] = {s.left, s.left, s.left, s.right}, y1[4] = {s.top, s.bottom, s.top, s.top};
    const int x2[4] = {s.right, s.right, s.left, s.right}, y2[4] = {s.top, s.bottom, s.bottom, s.bottom};
    for (int i = 0; i < 4; ++i) {
        // The pattern has every second bit set, which makes the line dotted. It is set for each
        // side anew because the style is put back after every line.
        pxSULn(0xAAAAAAAAu);
        pxLine(x1[i], y1[i], x2[i], y2[i]);
        pxSLn(0);
    }
}

// The scroll bar in the rightmost 15 pixels, when the list has one.
void Draw_Scroll_Bar(const Form_Drop_List_Rec &s, int thumb_offset)
{
    if (!s.thumb) return;
    pxFgc(Nearest_RGB_Color(201, 237, 237));
    pxRect(s.right - 15, s.top + 16, s.right - 1, s.bottom - 16);
    pxFgc(Nearest_RGB_Color(0, 80, 150));
    pxRect(s.right - 13, s.top + 16 + thumb_offset, s.right - 3, s.top + 16 + thumb_offset + s.thumb);
    pxRect(s.right - 13, s.top + 3, s.right - 3, s.top + 15);
    pxRect(s.right - 13, s.bottom - 15, s.right - 3, s.bottom - 3);
}

// Thumb has to run first, since the drawing functions rely on its thumb and offset. Callers
// therefore change first and call Draw, never the offset.
void Draw(List_State &s)
{
    Thumb(s);
    if (s.pictures)
        Form_Draw_Picture_List(&s, s.highlight, s.first, s.thumb_offset);
    else
        Form_Draw_Choice_List(&s, s.highlight, s.first, s.thumb_offset);
    Quorwin_Present();
}

void Clamp_First(List_State &s) { s.first = std::clamp(s.first, 0, std::max(0, s.count - s.visible)); }

bool Inside(const List_State &s, int x, int y)
{
    // The border itself counts as outside.
    return x > s.left && x < s.right && y > s.top && y < s.bottom;
}

// Scrolls the list by one entry up (-1) or down (+1), the current entry with it.
void Scroll(List_State &s, int d)
{
    // At either end nothing moves. Otherwise current moves along with first and so stays in the
    // same row on the screen.
    if ((d < 0 && s.first > 0) || (d > 0 && s.first < s.count - s.visible)) {
        s.first += d;
        s.current = std::clamp(s.current + d, 0, s.count - 1);
    }
}

// Handles events until a pick or a cancel. The result is 1 only for Enter; a click stores its
// entry as well but returns 0, as a cancel does.
int Run(List_State &s)
{
    int l, t, r, b;
    pxQVwp(&l, &t, &r, &b);
    // The field's arrow turns red while the list is open.
    const int ax = s.right - 14, ay = s.pictures ? s.field_y + 4 : s.field_y - 9;
    // The arrow's background is saved before the list's. The list may cover the arrow, so the two
    // are restored in the opposite order at the end.
    Quorwin_Saved_Rect *under_arrow = Save_Screen_Rectangle(ax, ay, ax + 10, ay + 10);
    int old_colour = pxQFgc();
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxMask(ax, ay, ax + 10, ay + 10, kOpenArrow, 2);
    pxFgc(old_colour);
    Quorwin_Saved_Rect *saved = Save_Screen_Rectangle(s.left, s.top, s.right, s.bottom);
    pxView(s.left, s.top, s.right, s.bottom);
    int n = s.count, go_on = 0;
    // A bound value outside the list is only clamped for display and stays unchanged until an
    // entry is picked. Without a bound value the list starts at entry 0.
    s.current = std::clamp(s.item->bound_int ? *s.item->bound_int : 0, 0, std::max(0, n - 1));
    // Puts the current entry in the middle: entry 20 with 10 rows visible gives first = 15, which
    // Clamp_First corrects near the ends.
    s.first = s.current - s.visible / 2;
    Clamp_First(s);
    s.highlight = s.current;
    Draw(s);
    for (;;) {
        if (!GetKIVMessage(0, nullptr) && Quorwin_Has_Window()) continue;
        if (getkeymask()) break;
        int key = hitkey();
        if (key != -1) {
            getkey();
            if (key == FORM_KEY_UP || key == FORM_KEY_DOWN) {
                // The keys stop at the first and last entry without wrapping round, and the list
                // follows by one row when current leaves the visible part.
                s.current = std::clamp(s.current + (key == FORM_KEY_UP ? -1 : 1), 0, n - 1);
                if (s.current >= s.first + s.visible) ++s.first;
                if (s.current < s.first) --s.first;
                Clamp_First(s);
                s.highlight = s.current;
                Draw(s);
                continue;
            }
            // Enter is the one key that stores the entry; keys other than it and the arrows close
            // the list with the bound value unchanged.
            if (key == FORM_KEY_ENTER) {
                if (s.item->bound_int) *s.item->bound_int = s.current;
                go_on = 1;
            }
            break;
        }
        bool inside = Inside(s, M_XPOS, M_YPOS);
        if (M_SCROLL && s.thumb) {
            Scroll(s, M_SCROLL < 0 ? 1 : -1);
            // Cleared here so that one turn of the wheel is not handled again on the next pass.
            M_SCROLL = 0;
            s.highlight = s.current;
            Draw(s);
            continue;
        }
        bool on_bar = s.thumb && M_XPOS >= s.right - 15;
        if (M_LEFT && inside && on_bar) {
            if (M_XPOS < s.right - 3) {
                int y = M_YPOS, thumb_top = s.top + 16 + s.thumb_offset;
                // Up to top + 14 lies the upper arrow, from bottom - 14 the lower one; between
                // them the press is on the track or the thumb.
                if (y <= s.top + 14 || (y >= s.bottom - 14 && y < s.bottom - 3)) {
                    int d = y <= s.top + 14 ? -1 : 1;
                    // Repeats the step while the button is held. The message call at the end of
                    // each pass lets the release be noticed, and a closed window ends the loop.
                    while (M_LEFT) {
                        Scroll(s, d);
                        s.highlight = s.current;
                        Draw(s);
                        if (!Quorwin_Has_Window()) break;
                        KIV_Message_Rec m;
                        InitKIVMessage(&m);
                        m.word[6] = 100;
                        GetKIVMessage(0, &m);
                    }
                } else if (y < thumb_top || y > thumb_top + s.thumb) {
                    int old_first = s.first;
                    // A press on the track beside the thumb jumps to the start or the end of the
                    // list, not by a page.
                    s.first = y < thumb_top ? 0 : n - s.visible;
                    s.current = std::clamp(s.current + s.first - old_first, 0, n - 1);
                    s.highlight = s.current;
                    Draw(s);
                } else {
                    // The drag is measured from the press and the thumb's offset at that moment,
                    // so rounding does not add up over many small movements.
                    int press = M_YPOS, start = s.thumb_offset;
                    while (M_LEFT && Get_Mouse_Event()) {
                        int old_first = s.first;
                        // Reverses the rounding in Thumb: with scale 2.6, start 26 and a movement
                        // of 13, (39 - 0.5) / 2.6 = 14.8 gives first = 15, whose offset is 39
                        // again.
                        s.first = static_cast<int>(std::lround((start + (M_YPOS - press) - 0.5) / s.scale));
                        Clamp_First(s);
                        s.current = std::clamp(s.current + s.first - old_first, 0, n - 1);
                        s.highlight = s.current;
                        Draw(s);
                    }
                }
            }
            // Waits for the release, so that a press on the scroll bar never counts as a pick and
            // the list stays open.
            while (M_LEFT && Get_Mouse_Event()) {
            }
            continue;
        }
        if (!inside) {
            // Only the highlight goes; current is kept, so the arrow keys carry on from the last
            // entry.
            s.highlight = -1;
            Draw(s);
        } else if (!on_bar) {
            // With top = 100 and a pitch of 13, a pointer at 130 gives (130 - 100 - 2) / 13 = 2,
            // the third visible row. The clamp covers the strip below the last row.
            s.current = std::clamp(s.first + (M_YPOS - s.top - 2) / s.pitch, 0, n - 1);
            s.highlight = s.current;
            Draw(s);
        }
        if (M_LEFT) {
            // A click outside closes the list without storing anything. The wait for the release
            // below keeps the same press from reaching the page.
            if (inside && s.item->bound_int) *s.item->bound_int = s.current;
            while (M_LEFT && Get_Mouse_Event()) {
            }
            break;
        }
    }
    Restore_Screen_Rectangle(saved);
    Restore_Screen_Rectangle(under_arrow);
    pxView(l, t, r, b);
    Quorwin_Present();
    return go_on;
}

} // namespace

void Form_Draw_Choice_List(const Form_Drop_List_Rec *list, int highlight, int first, int thumb_offset)
{
    // A list without item or entries draws nothing.
    if (!list || !list->item || !list->item->entries) return;
    const Form_Drop_List_Rec &s = *list;
    int old = pxQFgc();
    Draw_Box(s);
    const int dark = Nearest_RGB_Color(0, 80, 150), bg = Nearest_RGB_Color(235, 255, 255);
    for (int row = 0; row < s.visible && first + row < s.count; ++row) {
        int entry = first + row, top = s.top + 13 * row;
        bool lit = entry == highlight;
        if (lit) {
            pxFgc(dark);
            // The highlight stops 15 pixels earlier when there is a scroll bar, which would
            // otherwise be drawn over its end.
            pxRect(s.left + 2, top + 2, s.right - 2 - (s.thumb ? 15 : 0), top + 16);
        }
        const Form_Choice_Entry &e = s.item->entries[entry];
        pxFgc(lit ? bg : e.colour);
        // The item's font is set just for this text and the previous one put back.
        int old_font = Pop_RFont(s.item->font);
        pxText(s.text_x, s.top + 13 + 13 * row, e.text ? e.text : "");
        Push_RFont(old_font);
    }
    Draw_Scroll_Bar(s, thumb_offset);
    pxFgc(old);
}

void Form_Draw_Picture_List(const Form_Drop_List_Rec *list, int highlight, int first, int thumb_offset)
{
    if (!list || !list->item) return;
    const Form_Drop_List_Rec &s = *list;
    int old = pxQFgc();
    Draw_Box(s);
    const int dark = Nearest_RGB_Color(0, 80, 150);
    for (int row = 0; row < s.visible && first + row < s.count; ++row) {
        int entry = first + row;
        // extra is the width and y2 the height of one picture. The pitch is 4 pixels more than the
        // height, which leaves room for the two-pixel frame of the highlighted entry.
        int w = s.item->extra, h = s.item->y2, x = s.left + 3, y = s.top + 3 + s.pitch * row;
        if (entry == highlight) {
            pxFgc(Nearest_RGB_Color(255, 255, 255));
            pxRect(x - 2, y - 2, x + w + 1, y + h + 1);
            pxFgc(dark);
            for (int d = 1; d <= 2; ++d) {
                pxLine(x - d, y - d, x + w - 1 + d, y - d);
                pxLine(x - d, y + h - 1 + d, x + w - 1 + d, y + h - 1 + d);
                pxLine(x - d, y - d, x - d, y + h - 1 + d);
                pxLine(x + w - 1 + d, y - d, x + w - 1 + d, y + h - 1 + d);
            }
        }
        // The pictures stand one below the other in the strip: with a height of 20, entry 3 is cut
        // from rows 60 to 79.
        pxDrawPartialTransparentDIB(s.item->text, 0, entry * h, w - 1, entry * h + h - 1, x, y, x + w - 1,
                                    y + h - 1, 201, -1, 255, 255, 255);
    }
    Draw_Scroll_Bar(s, thumb_offset);
    pxFgc(old);
}

// Y is the height of the field's text on the screen, and aux the number of entries. Returns 0 at
// once when there is nothing to choose, otherwise what Run returns.
int Form_Run_Choice_List(Form_Item_Rec *item, int X, int Y)
{
    if (!item || !item->entries || item->aux < 1) return 0;
    List_State s{};
    s.item = item;
    s.count = item->aux;
    s.pitch = 13;
    int H = 13 * s.count + 6, w = item->extra + (item->extra & 1), below = NPIXEL_Y - Y;
    s.left = X - 7;
    s.right = s.left + w + 32;
    s.visible = s.count;
    // Below the field is tried first, then above, both at full length; failing that, the list is
    // shortened on the roomier side. With Y = 600, a screen of 768 and 20 entries, H = 266 does
    // not fit below, so top = 600 - 266 - 13 = 321.
    if (H < below - 30) {
        s.top = Y + 5;
    } else if (H < Y - 30) {
        s.top = Y - H - 13;
    } else if (below < Y) {
        // Y = 400 leaves (400 - 48) / 13 = 27 rows, so H = 357 and top = 30.
        s.visible = (Y - 48) / 13;
        H = 13 * s.visible + 6;
        s.top = Y - H - 13;
    } else {
        s.visible = (below - 48) / 13;
        H = 13 * s.visible + 6;
        s.top = Y + 5;
    }
    s.visible = std::max(s.visible, 1);
    s.bottom = s.top + H;
    // left is 7 pixels before X, so the entries line up with the text in the field.
    s.text_x = X;
    s.field_y = Y;
    return Run(s);
}

// Places the list like Form_Run_Choice_List, but within the form area's top and bottom instead of
// the screen's.
int Form_Run_Picture_List(Form_Item_Rec *item, int area_top, int area_bottom, int X, int Y)
{
    if (!item || item->aux < 1) return 0;
    List_State s{};
    s.item = item;
    s.pictures = true;
    s.count = item->aux;
    s.pitch = item->y2 + 4;
    int p = s.pitch, H = p * s.count + 6, W = item->extra + 20;
    W += W & 1;
    // The distance from Y to a list below the field, rounded up to an even number: y2 = 20 gives
    // 25 and then 26.
    int B = item->y2 + 5;
    B += B & 1;
    int below = area_bottom - Y - B;
    s.left = X;
    s.right = X + W;
    s.visible = s.count;
    if (H < below - 7) {
        s.top = Y + B;
    } else if (H < Y - area_top - 15) {
        s.top = Y - H;
    } else if (below < Y - area_top - 8) {
        s.visible = (Y - area_top - 33) / p;
        H = p * s.visible + 6;
        s.top = Y - H;
    } else {
        s.visible = (below - 25) / p;
        H = p * s.visible + 6;
        s.top = Y + B;
    }
    // When less than a third of the entries would show, the list may leave the area and reach down
    // towards the screen's edge. With 40 entries, a pitch of 24, 5 visible, Y = 300 and a screen
    // of 768, rows = 434 / 24 = 18, so 18 are shown.
    if (3 * s.visible < s.count) {
        int rows = (NPIXEL_Y - Y - p - 10) / p;
        if (s.visible < rows) {
            // At most half of the entries are shown this way, and only when that is a gain over
            // the placement inside the area.
            s.visible = std::min(rows, s.count / 2);
            H = p * s.visible + 6;
            s.top = Y + B;
        }
    }
    s.visible = std::max(s.visible, 1);
    s.bottom = s.top + H;
    s.field_y = Y;
    return Run(s);
}
