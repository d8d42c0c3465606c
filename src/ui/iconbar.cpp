// The icon bar of the main window and its run.
#include "ui/iconbar.h"

#include "platform/quorwin.h"
#include "ui/formkit.h"

#include <algorithm>
#include <cstring>

namespace {

// The main bar's buttons: images in one column of the strip at the rows 51
// (normal), 89 (hover), 127 (disabled) and 165 (pressed).
#define MAIN_BUTTON(width, x, offset, command, tip)                                                          \
    {                                                                                                        \
        width, 37, x, 51, x, 89, x, 127, x, 165, offset, 6, 1, command, tip, nullptr                         \
    }
// The table is writable and filled by position: after the tooltip comes sub_bar, here null, so a
// press on a main button chooses its command at once. The first button's strip column 345 is also
// what Face_Caption reads to tell "an" from "aus".
Icon_Button_Rec main_buttons[8] = {
    MAIN_BUTTON(45, 345, 45, 9, "Online-Berechnung an/aus"),
    MAIN_BUTTON(42, 302, 100, 8, "nationaler Anhang zum EC"),
    MAIN_BUTTON(42, 259, 155, 1, "Druckeinstellung"),
    MAIN_BUTTON(42, 216, 200, 2, "Vorschau"),
    MAIN_BUTTON(42, 1, 245, 3, "drucken"),
    MAIN_BUTTON(42, 44, 290, 4, "plotten"),
    MAIN_BUTTON(42, 130, 335, 6, "Hilfe"),
    MAIN_BUTTON(42, 173, 380, 7, "Ende"),
};
#undef MAIN_BUTTON

// One slot each for the pixels under the tooltip and under the sub-bar, shared by nested runs of
// Form_Run_Icon_Bar. Whoever fills a slot must empty it first, or the older saved pixels are lost.
struct Bar_State {
    Quorwin_Saved_Rect *tooltip = nullptr;
    bool tooltip_shown = false;
    Quorwin_Saved_Rect *sub = nullptr;
    bool sub_shown = false;
    // -1 until the first sub-bar opens; Open_Sub_Bar then looks the colour up once and keeps it.
    int edge_colour = -1;
};
Bar_State state;

struct Rect {
    int left, top, right, bottom;
};

// Right and bottom are the last pixels inside the button, hence the -1: left 345 with width 45
// gives 345 to 389.
Rect Button_Rect(const Icon_Bar_Rec *bar, const Icon_Button_Rec &b)
{
    int left = bar->left + b.x_offset, top = bar->top + b.y_offset;
    return {left, top, left + b.width - 1, top + b.height - 1};
}

// Strictly outside. A pointer exactly on an edge is neither Off nor Over, so it does not start a
// hover but does not end a running one either, which prevents flicker at the border.
bool Off(const Rect &r, int x, int y) { return x < r.left || x > r.right || y < r.top || y > r.bottom; }

// The pointer over a button: inside its edges.
bool Over(const Rect &r, int x, int y) { return x > r.left && x < r.right && y > r.top && y < r.bottom; }

// Does nothing when no sub-bar is shown, so it may be called before each opening. The slot is
// cleared so that the same pixels are not restored twice.
void Close_Sub_Bar(void)
{
    if (!state.sub_shown) return;
    Restore_Screen_Rectangle(state.sub);
    state.sub = nullptr;
    state.sub_shown = false;
}

// Rolls the frame down in four steps of 0.05 seconds, then draws the buttons. The frame reaches 7
// pixels past the bar at the sides and 2 above and below; the run uses the same 7 pixels for its
// closing test.
void Open_Sub_Bar(const Icon_Bar_Rec *s)
{
    if (state.edge_colour < 0) state.edge_colour = Nearest_RGB_Color(158, 158, 158);
    int left = s->left - 7, top = s->top - 2, right = s->right + 7, bottom = s->bottom + 2;
    // Must precede the saving, or the new copy would contain the old sub-bar's pixels.
    Close_Sub_Bar();
    state.sub = Save_Screen_Rectangle(left, top, right, bottom);
    state.sub_shown = true;
    int old = pxQFgc();
    for (int j = 1; j <= 4; ++j) {
        // The growing lower edge: with top 100 and bottom 140 it is 110, 120, 130 and 140.
        int yj = top + (bottom - top) * j / 4;
        pxFgc(GetKIVColor(-1));
        pxRect(left, top + 1, right, yj);
        pxFgc(GetKIVColor(-15));
        pxLine(left + 1, yj - 1, right - 1, yj - 1);
        pxLine(right - 1, top + 1, right - 1, yj - 1);
        pxLine(left, top, right, top);
        pxFgc(GetKIVColor(-3));
        pxLine(left, yj, right, yj);
        pxLine(right, top, right, yj);
        pxFgc(GetKIVColor(-2));
        pxLine(left + 1, top + 1, left + 1, bottom - 1);
        pxFgc(state.edge_colour);
        pxLine(left + 1, top + 1, right - 2, top + 1);
        pxLine(left + 1, top + 2, right - 2, top + 2);
        pxFlsh();
        Wait_Seconds(0.05);
    }
    pxFgc(old);
    Form_Draw_Icon_Bar(s);
    // Started after the animation, so the pointer has the full second to travel from the button to
    // the sub-bar.
    Timer_Start_Deadline(1.0);
}

// Swallows the rest of a press, so that the code running next does not take the same press for a
// new one. It also ends when Get_Mouse_Event returns 0.
void Wait_Release(void)
{
    while (M_LEFT && Get_Mouse_Event()) {
    }
}

// The face of a button whose strip image cannot be drawn (no bitmap file
// installed): a raised box with the command's short caption, so that the
// bar's commands stay visible and usable.
const char *Face_Caption(const Icon_Button_Rec *b)
{
    switch (b->command) {
    case 9:
        return b->normal_x == 345 ? "Auto\nan" : "Auto\naus";
    case 8:
        return "NA";
    case 1:
        return "Aus-\ndruck";
    case 2:
        return "Vor-\nschau";
    case 3:
        return "Druck";
    case 4:
        return "Plot";
    case 6:
        return "Hilfe";
    case 7:
        return "Ende";
    default:
        return "";
    }
}

} // namespace

// The relief comes from a white and a grey pair of edges, which change places for image 4 so that
// the box looks sunken. Colour and font are put back at the end.
void Form_Draw_Button_Face(int left, int top, int right, int bottom, const char *caption, int image)
{
    const int old = pxQFgc();
    const int face = image == 2 ? 236 : 224;
    pxFgc(Nearest_RGB_Color(face, face, face));
    pxRect(left + 1, top + 1, right - 1, bottom - 1);
    const bool sunken = image == 4;
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxLine(left, sunken ? bottom : top, right, sunken ? bottom : top);
    pxLine(sunken ? right : left, top, sunken ? right : left, bottom);
    pxFgc(Nearest_RGB_Color(120, 120, 120));
    pxLine(left, sunken ? top : bottom, right, sunken ? top : bottom);
    pxLine(sunken ? left : right, top, sunken ? left : right, bottom);
    if (!caption) caption = "";
    pxFgc(image == 3 ? Nearest_RGB_Color(150, 150, 150) : Nearest_RGB_Color(0, 0, 0));
    const int old_font = Pop_RFont(4098);
    int lines = 1;
    for (const char *c = caption; *c; ++c) lines += *c == '\n';
    if (lines == 1) {
        pxBTxt(left, top, right, bottom, caption, static_cast<int>(strlen(caption)), 2);
    } else {
        // Lines 12 pixels high and 2 apart, the block centred in the face.
        int line_top = (top + bottom) / 2 - (lines * 14 - 2) / 2;
        // Two lines make a block of 2 * 14 - 2 = 26 pixels, so the first starts 13 above the
        // middle. The piece without a '\n' is the last and ends the loop.
        for (const char *line = caption;; line_top += 14) {
            const char *cut = strchr(line, '\n');
            const int n = cut ? static_cast<int>(cut - line) : static_cast<int>(strlen(line));
            pxBTxt(left, line_top, right, line_top + 12, line, n, 2);
            if (!cut) break;
            line = cut + 1;
        }
    }
    Push_RFont(old_font);
    pxFgc(old);
}

Icon_Bar_Rec main_icon_bar = {8, 300, 3, 525, 42, "Buttons.bmp", main_buttons};
// Nonzero: the button's rectangle is filled before the image is drawn. The images are drawn with
// transparency, so without the fill the previous image can show through.
int icon_frame_flag = 1;

void Form_Set_Icon_Frame(int flag) { icon_frame_flag = flag; }

void Form_Draw_Icon_Button(int bar_left, int bar_top, const Icon_Button_Rec *b, const char *bitmap, int image)
{
    if (!b) return;
    int sx = b->normal_x, sy = b->normal_y;
    // The disabled state wins over the requested image: a hover request (2) for a button with
    // enabled 0 still uses the disabled picture.
    if (b->enabled <= 0 || image == 3) {
        sx = b->disabled_x;
        sy = b->disabled_y;
    } else if (image == 2) {
        sx = b->hover_x;
        sy = b->hover_y;
    } else if (image == 4) {
        sx = b->pressed_x;
        sy = b->pressed_y;
    }
    int left = bar_left + b->x_offset, top = bar_top + b->y_offset;
    int right = left + b->width - 1, bottom = top + b->height - 1;
    if (icon_frame_flag) {
        int old = pxQFgc();
        pxFgc(GetKIVColor(-1));
        pxRect(left, top, right, bottom);
        pxFgc(old);
    }
    // A result of 0 means that nothing was drawn; the drawn face then stands in, with image 3
    // forced for a disabled button.
    if (!pxDrawPartialTransparentDIB(bitmap, sx, sy, sx + b->width - 1, sy + b->height - 1, left, top, right,
                                     bottom, 201, -1, 192, 192, 192))
        Form_Draw_Button_Face(left, top, right, bottom, Face_Caption(b), b->enabled <= 0 ? 3 : image);
}

int Form_Draw_Icon_Bar(const Icon_Bar_Rec *bar)
{
    if (!bar) return 0;
    for (int i = 0; i < bar->count; ++i)
        Form_Draw_Icon_Button(bar->left, bar->top, &bar->buttons[i], bar->bitmap,
                              bar->buttons[i].enabled > 0 ? 1 : 3);
    return bar->count;
}

// A null text leaves a shown tooltip as it is. Otherwise the old one is removed first, because its
// saved pixels share the single slot.
void Form_Show_Icon_Tooltip(const char *text)
{
    if (!text) return;
    Form_Hide_Icon_Tooltip();
    state.tooltip = Form_Draw_Tooltip_Box(text, 4); // ends 5 pixels inside the screen
    state.tooltip_shown = true;
}

void Form_Hide_Icon_Tooltip(void)
{
    if (!state.tooltip_shown) return;
    Restore_Screen_Rectangle(state.tooltip);
    state.tooltip = nullptr;
    state.tooltip_shown = false;
}

unsigned Form_Icon_Bar_Command_At(const Icon_Bar_Rec *bar, int x, int y)
{
    if (!bar) return 0;
    for (int i = 0; i < bar->count; ++i) {
        const Icon_Button_Rec &b = bar->buttons[i];
        if (b.enabled > 0 && !b.sub_bar && Over(Button_Rect(bar, b), x, y)) return b.command;
    }
    return 0;
}

// Works in two loops: the outer one finds the button under the pointer, the inner one holds the
// hover until the pointer leaves or something is chosen. A sub-bar is run by a recursive call.
// Returns 0 when the pointer leaves or the press hits no enabled button.
unsigned Form_Run_Icon_Bar(Icon_Bar_Rec *bar)
{
    if (!bar) return 0;
    int old_timer = KIVSetTimer(1);
    KIV_Message_Rec msg;
    InitKIVMessage(&msg);
    msg.word[6] = 100;
    unsigned result = 0;
    Icon_Button_Rec *pressed = nullptr;
    Rect area{bar->left, bar->top, bar->right, bar->bottom};
    for (;;) {
        // In a nested run this returns 0 to the parent's hover loop, which goes on with its
        // sub-bar still open.
        if (Off(area, M_XPOS, M_YPOS)) {
            Wait_Release();
            break;
        }
        GetKIVMessage(0x40000022, &msg);
        for (int i = 0; i < bar->count; ++i) {
            Icon_Button_Rec &b = bar->buttons[i];
            Rect r = Button_Rect(bar, b);
            // Disabled buttons are skipped, so a press on one reaches the check after this loop
            // and ends the run without a command.
            if (b.enabled <= 0 || !Over(r, M_XPOS, M_YPOS)) continue;
            // The hover over b.
            Form_Draw_Icon_Button(bar->left, bar->top, &b, bar->bitmap, 2);
            int rest = 0, last_x = M_XPOS, last_y = M_YPOS;
            // open: the sub-bar is on the screen; sticky: a click has pinned it; press: a plain
            // button was chosen; leave: the sub-bar returned a command.
            bool open = false, sticky = false, press = false, leave = false;
            Icon_Bar_Rec *s = b.sub_bar;
            while (!leave) {
                GetKIVMessage(0x40000022, &msg);
                bool off = Off(r, M_XPOS, M_YPOS);
                // With an open sub-bar the hover must survive leaving the button, or the pointer
                // could not reach the sub-bar.
                if (off && !open) {
                    Form_Hide_Icon_Tooltip();
                    break;
                }
                if (!s) {
                    // The tooltip appears on the first pass in which the pointer has not moved.
                    // rest is not reset, so it is shown once per hover.
                    if (M_XPOS == last_x && M_YPOS == last_y) {
                        if (rest == 0 && b.tooltip) Form_Show_Icon_Tooltip(b.tooltip);
                        ++rest;
                    }
                    if (M_LEFT) {
                        press = true;
                        result = b.command;
                        Form_Hide_Icon_Tooltip();
                        break;
                    }
                } else {
                    // An unpinned sub-bar closes once the pointer is off the button and moves up,
                    // passes the frame's sides or exceeds the deadline. With s->left 300, x = 292
                    // closes it.
                    if (!open) {
                        Open_Sub_Bar(s);
                        open = true;
                    } else if (!sticky && off &&
                               (M_YPOS < last_y || M_XPOS < s->left - 7 || M_XPOS > s->right + 7 ||
                                Timer_Deadline_Passed())) {
                        break;
                    }
                    if (M_LEFT) {
                        // The button is still down here, so the press check of the outer loop ends
                        // the whole run as well.
                        if (sticky && off) break;
                        Wait_Release();
                        sticky = true;
                    }
                }
                last_x = M_XPOS;
                last_y = M_YPOS;
                // Strictly inside, while the nested run ends only beyond the edges, so it does not
                // end at once on entry.
                if (open && M_XPOS > s->left && M_XPOS < s->right && M_YPOS > s->top && M_YPOS < s->bottom) {
                    unsigned sub = Form_Run_Icon_Bar(s);
                    if (sub) {
                        result = sub;
                        leave = true;
                    }
                }
                // Without this exit a pinned sub-bar could hold the loop forever when no more
                // input comes.
                if (!Quorwin_Has_Window() && Quorwin_Script_Pending() == 0 && M_XPOS < 0)
                    break; // script's end
            }
            if (open) Close_Sub_Bar();
            // The pressed image stays until the release; the redraw after the outer loop brings
            // back the normal one.
            Form_Draw_Icon_Button(bar->left, bar->top, &b, bar->bitmap, press ? 4 : 1);
            if (press) pressed = &b;
            break;
        }
        if (M_LEFT) {
            Wait_Release();
            break;
        }
    }
    if (pressed)
        Form_Draw_Icon_Button(bar->left, bar->top, pressed, bar->bitmap, pressed->enabled > 0 ? 1 : 3);
    KIVSetTimer(old_timer);
    return result;
}
