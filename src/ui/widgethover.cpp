// Hover registry, tooltips and the hover handler of dialog pages.
#include "ui/widgethover.h"

#include "platform/quorwin.h"
#include "ui/formkit.h"
#include "ui/widget.h"

#include <algorithm>
#include <cstring>
#include <map>

// Keeps tables of hover areas, tooltips and text buttons, and paints hover feedback straight onto
// the screen. Pushing the first area installs Widget_Hover_Handler as the call-always function and
// switches it on; popping the last one switches it off. On every pass the handler converts the
// mouse position to sheet coordinates, tests it against records whose page handle is active, and
// saves the screen under what it paints so that leaving can restore it. A tooltip takes the
// rectangle the kit recorded last, so it must be added right after its widget, while an area is
// registered.
Widget_Hover_Area_Rec widget_hover_areas[WIDGET_HOVER_AREAS];
int widget_hover_count = 0;
Widget_Tooltip_Rec widget_tooltips[WIDGET_TOOLTIPS];
Widget_Text_Button_Rec widget_text_buttons[WIDGET_TEXT_BUTTONS];

namespace {

// Follows the registry, not the pause switch: it stays 1 while Widget_Hover_Activate(0) has halted
// the handler, which is what lets a later call resume it.
int hover_active = 0;
void (*call_allways)(void) = nullptr;
int call_allways_on = 0;

std::map<int, int> handle_activity;
int next_handle = 5000;

// What is painted right now, kept between handler passes. The saved rectangles are held here until
// the mouse leaves and they are restored.
struct Hover_Show {
    int tooltip_shown = 0;
    Quorwin_Saved_Rect *tooltip_saved = nullptr;
    int picture_shown = 0;
    int picture_rect[4] = {0, 0, 0, 0};
    Quorwin_Saved_Rect *picture_saved = nullptr;
    Widget_Text_Button_Rec hovered{};
    int has_hovered = 0;
} show;

int Origin_X() { return widget_kit.origin_x ? *widget_kit.origin_x : 0; }
int Origin_Y() { return widget_kit.origin_y ? *widget_kit.origin_y : 0; }

int Red(int c) { return (c >> 16) & 0xff; }
int Green(int c) { return (c >> 8) & 0xff; }
int Blue(int c) { return c & 0xff; }

// r holds left, top, right, bottom in screen coordinates. The transparent colour is split as
// 0xRRGGBB, so 0xFF8000 passes 255, 128, 0.
void Draw_Picture(const char *picture, int transparent, const int *r)
{
    pxDrawPartialTransparentDIB(picture, 0, 0, -1, -1, r[0], r[1], r[2], r[3], 201, -1, Red(transparent),
                                Green(transparent), Blue(transparent));
}

} // namespace

void Define_Call_Allways_Function(void (*fct)(void)) { call_allways = fct; }
void Activate_Call_Allways_Function(int on) { call_allways_on = on ? 1 : 0; }
void Widget_Run_Call_Allways(void)
{
    if (call_allways_on && call_allways) call_allways();
}

int Widget_New_Page_Handle(void)
{
    const int h = next_handle++;
    handle_activity[h] = 1;
    return h;
}

// Only exactly 1 activates; any other value stores 0. A handle without an entry gets one here,
// while ActivState_of_Button_PS reads a missing entry as 0.
void Widget_Set_Handle_Active(int handle, int on) { handle_activity[handle] = on == 1 ? 1 : 0; }

int ActivState_of_Button_PS(int handle)
{
    auto it = handle_activity.find(handle);
    return it == handle_activity.end() ? 0 : it->second;
}

void Widget_Hover_Push_Area(int handle, int area, int x0, int y0, int x1, int y1, int *origin_x,
                            int *origin_y)
{
    if (widget_hover_count >= WIDGET_HOVER_AREAS) return; // full: this page shows no hovering
    widget_hover_areas[widget_hover_count++] = {handle, area, x0, y0, x1, y1, origin_x, origin_y};
    // Only the first area switches the handler on, so a nested page does not undo a pause set
    // through Widget_Hover_Activate.
    if (widget_hover_count == 1) {
        Define_Call_Allways_Function(Widget_Hover_Handler);
        Activate_Call_Allways_Function(1);
        hover_active = 1;
    }
}

void Widget_Hover_Pop_Area(void)
{
    if (widget_hover_count > 0) {
        // The kit forgets the displacement words of the page that goes: their
        // owner may end with it.
        const Widget_Hover_Area_Rec &e = widget_hover_areas[--widget_hover_count];
        // Cleared only if the kit still points at this page's words; words set by another page
        // stay. Origin_X and Origin_Y read null as 0.
        if (widget_kit.origin_x == e.origin_x) widget_kit.origin_x = nullptr;
        if (widget_kit.origin_y == e.origin_y) widget_kit.origin_y = nullptr;
    }
    if (widget_hover_count == 0) {
        Activate_Call_Allways_Function(0);
        hover_active = 0;
    }
}

void Widget_Hover_Activate(int on) { Activate_Call_Allways_Function(on && hover_active ? 1 : 0); }

int Widget_Hover_Is_Active(void) { return hover_active; }

const Widget_Hover_Area_Rec *Widget_Hover_Find_Area(int area)
{
    // Searched from the end so that the innermost page wins when an area number is registered
    // twice.
    for (int i = widget_hover_count - 1; i >= 0; --i)
        if (widget_hover_areas[i].area == area) return &widget_hover_areas[i];
    return nullptr;
}

int Widget_Add_Tooltip(const char *text, int below, int alignment)
{
    if (!hover_active || !widget_kit.last_enabled || !text) return widget_kit.tooltip_count;
    if (widget_kit.tooltip_count >= WIDGET_TOOLTIPS) return widget_kit.tooltip_count;
    // Zeroed so that each line is already terminated: at most 99 characters go into its 100 bytes.
    Widget_Tooltip_Rec t{};
    // Lines end at a line break or after 99 characters; five at most.
    int len = 0;
    t.line_count = 1;
    for (const char *p = text; *p; ++p) {
        // A character that forces a wrap is kept and starts the new line; only a line break is
        // dropped. 250 characters without a break give lines of 99, 99 and 52.
        if (*p == '\n' || len == 99) {
            if (t.line_count == 5) break;
            ++t.line_count;
            len = 0;
            if (*p == '\n') continue;
        }
        t.lines[t.line_count - 1][len++] = *p;
    }
    // Measured in font 0x1000 because the handler draws the lines in it; the former font is put
    // back afterwards.
    const int old = Pop_RFont(0x1000);
    int widest = 0;
    for (int k = 0; k < t.line_count; ++k) {
        const int w = Widget_Markup_Width(t.lines[k]);
        widest = std::max(widest, w > 0 ? w + 3 : 0);
    }
    Push_RFont(old);
    // Leaves room for the 3 pixel text inset. Two lines, the wider measuring 80, give 83 + 6 = 89
    // by 2 * 12 + 6 = 30.
    t.width = widest + 6;
    t.height = t.line_count * 12 + 6;
    t.handle = widget_kit.hover_handle;
    t.x0 = widget_kit.last_x0;
    t.x1 = widget_kit.last_x1;
    t.y0 = widget_kit.last_y0;
    t.y1 = widget_kit.last_y1;
    t.below = below;
    t.alignment = alignment;
    widget_tooltips[widget_kit.tooltip_count++] = t;
    return widget_kit.tooltip_count;
}

void Widget_Hover_Handler(void)
{
    int sx = 0, sy = 0;
    Form_Get_Scroll(widget_kit.area, &sx, &sy);
    const int dx = Origin_X() + widget_kit.offset_x, dy = Origin_Y() + widget_kit.offset_y;
    // Inverse of the sheet-to-screen step used for painting below. With dx 100 and sx 40, mouse x
    // 300 is sheet x 240, and 240 + 100 - 40 is 300 again.
    const int mx = M_XPOS - dx + sx, my = M_YPOS - dy + sy;
    auto under = [&](int h, int x0, int x1, int y0, int y1) {
        // The bounds are strict, so a point on an edge shared by two neighbours hits neither.
        return ActivState_of_Button_PS(h) == 1 && x0 < mx && mx < x1 && y0 < my && my < y1;
    };

    // Tooltips: the first one under the mouse is shown while none is.
    bool any = false;
    for (int i = 0; i < widget_kit.tooltip_count; ++i) {
        const Widget_Tooltip_Rec &t = widget_tooltips[i];
        if (!under(t.handle, t.x0, t.x1, t.y0, t.y1)) continue;
        any = true;
        if (!show.tooltip_shown) {
            // The box starts at the widget's middle, or ends there for alignment 3. With below 0
            // it sits 5 pixels above: y0 100 and height 30 span 65 to 95 before displacement and
            // scroll.
            int left = (t.x0 + t.x1) / 2 + dx - sx;
            if (t.alignment == 3) left -= t.width;
            const int top = (t.below == 0 ? t.y0 - 5 - t.height : t.y1 + 5) + dy - sy;
            const int right = left + t.width, bottom = top + t.height;
            // Must come before any painting, or the restore would bring the tooltip back.
            show.tooltip_saved = Save_Screen_Rectangle(left, top, right, bottom);
            const int old_fg = pxQFgc();
            pxFgc(Nearest_RGB_Color(255, 255, 255));
            pxRect(left, top, right, bottom);
            pxFgc(Nearest_RGB_Color(64, 64, 64));
            pxLine(left, top, right, top);
            pxLine(right, top, right, bottom);
            pxLine(right, bottom, left, bottom);
            pxLine(left, bottom, left, top);
            const int old_font = Quorwin_Current_Font();
            pxSFnt(0x1000);
            for (int k = 0; k < t.line_count; ++k) pxText(left + 3, top + 12 * (k + 1), t.lines[k]);
            pxSFnt(old_font);
            pxFgc(old_fg);
            show.tooltip_shown = 1;
        }
        break;
    }
    if (!any && show.tooltip_shown) {
        Restore_Screen_Rectangle(show.tooltip_saved);
        show.tooltip_saved = nullptr;
        show.tooltip_shown = 0;
    }

    // Text buttons: the last one under the mouse is the hovered one.
    int hit = -1;
    for (int i = 0; i < widget_kit.text_button_count; ++i) {
        const Widget_Text_Button_Rec &b = widget_text_buttons[i];
        // No break here: where buttons overlap, the one added later wins.
        if (under(b.handle, b.x0, b.x1, b.y0, b.y1)) hit = i;
    }
    if (hit >= 0) {
        const Widget_Text_Button_Rec &b = widget_text_buttons[hit];
        show.hovered = b;
        show.has_hovered = 1;
        // Painted once on entry. Saving again on later passes would capture the hover picture
        // instead of the page.
        if (!show.picture_shown) {
            int *r = show.picture_rect;
            r[0] = b.x0 + dx - sx;
            r[2] = b.x1 + dx - sx;
            r[1] = b.y0 + dy - sy;
            r[3] = b.y1 + dy - sy;
            show.picture_saved = Save_Screen_Rectangle(r[0], r[1], r[2], r[3]);
            show.picture_shown = 1;
            if (b.hover_picture) {
                Draw_Picture(b.hover_picture, b.transparent, r);
            } else if (b.text) {
                const int old_font = Quorwin_Current_Font(), old_fg = pxQFgc();
                // Bold is made by drawing the text twice, one pixel apart, so the bold bit is
                // taken out of the font first.
                pxSFnt(b.font & ~WIDGET_BOLD);
                pxFgc(b.text_colour);
                const int tx = b.text_x + dx - sx, ty = b.text_y + dy - sy;
                pxText(tx, ty, b.text);
                if (b.font & WIDGET_BOLD) pxText(tx + 1, ty, b.text);
                pxSFnt(old_font);
                pxFgc(old_fg);
            }
        }
    } else if (show.picture_shown) {
        Restore_Screen_Rectangle(show.picture_saved);
        if (show.has_hovered && show.hovered.normal_picture)
            Draw_Picture(show.hovered.normal_picture, show.hovered.transparent, show.picture_rect);
        show.picture_saved = nullptr;
        show.has_hovered = 0;
        show.picture_shown = 0;
    }
}
