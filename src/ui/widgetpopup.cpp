// Picture popups and the eye button.
//
// On the windowing stand-in a popup waits for the next press of the left
// button itself: on a button it chooses that button, anywhere else (or Esc,
// or the window's close) it answers 99.
#include "ui/widgetpopup.h"

#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "ui/dialoge.h"
#include "ui/textfile.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Runs small popup sheets of picture buttons and returns the number of the one pressed, and adds
// an eye button to a larger sheet. Popup_Choose_Row and Popup_Choose_List work out the layout
// relative to the sheet's corner; Run_Popup moves it to screen coordinates, draws it, blocks in
// Wait_Choice and then puts the covered screen back. Row and list each keep a static pointer
// offset that outlives the call. Font and foreground colour are shared drawing state, so they are
// saved on entry and handed back at the end.
const unsigned char kEye[20][5] = {
    {0x00, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x3f, 0x00, 0x00, 0x00},
    {0x01, 0xff, 0xf0, 0x00, 0x00}, {0x00, 0x00, 0xfc, 0x00, 0x00}, {0x00, 0x00, 0x0e, 0x00, 0x00},
    {0x00, 0x00, 0x03, 0x00, 0x00}, {0x01, 0xff, 0x83, 0xc0, 0x00}, {0x03, 0x00, 0x00, 0xf0, 0x00},
    {0x06, 0xff, 0x80, 0x38, 0x00}, {0x07, 0xef, 0xe0, 0x00, 0x00}, {0x07, 0xef, 0xf8, 0x00, 0x00},
    {0x03, 0xad, 0xcc, 0x00, 0x00}, {0x01, 0x8f, 0xc6, 0x00, 0x00}, {0x00, 0xc7, 0x83, 0x00, 0x00},
    {0x00, 0x30, 0x01, 0x80, 0x00}, {0x00, 0x0f, 0x00, 0x40, 0x00}, {0x00, 0x00, 0xff, 0xc0, 0x00},
    {0x00, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00, 0x00}};
// The 5 bytes of a row in kEye hold 35 pixels rounded up to 40 bits.
const Popup_Face_Rec kEyeFace = {35, 20, 5, &kEye[0][0]};

// Offsets are relative to the sheet's corner, so they still fit when the next popup opens
// elsewhere. The flags tell a stored 0, 0 from no position yet.
int row_offset[2] = {0, 0}, list_offset[2] = {0, 0};
bool row_offset_set = false, list_offset_set = false;

// All four edges belong to the box: a button 40 wide at left 7 has right 46.
struct Box {
    int left, top, right, bottom;
};

// Waits for a press: the index of the box under it, or -1.
int Wait_Choice(const std::vector<Box> &boxes)
{
    for (;;) {
        // The close request is cleared once answered; left standing, it would end the next popup
        // at once.
        if (getkeymask()) {
            Quorwin_Clear_Close();
            return -1;
        }
        // The key is only looked at here and then taken with getkey, so that Esc does not reach
        // the sheet below.
        if (hitkey() == 0x1B) {
            getkey();
            return -1;
        }
        // Other keys are thrown away; one left in the queue would hide a later Esc.
        if (hitkey() != -1) getkey();
        // The choice is fixed at the press, so dragging away before the release does not change
        // it. Waiting for the release keeps the same press from counting again in whatever runs
        // next.
        if (M_LEFT) {
            int hit = -1;
            for (size_t i = 0; i < boxes.size(); ++i)
                if (M_XPOS >= boxes[i].left && M_XPOS <= boxes[i].right && M_YPOS >= boxes[i].top &&
                    M_YPOS <= boxes[i].bottom)
                    hit = static_cast<int>(i);
            while (M_LEFT) Get_Mouse_Event();
            return hit;
        }
        Get_Mouse_Event();
    }
}

// The common run of both popups over a sheet of W x H with the buttons.
int Run_Popup(const Popup_Description_Rec &d, int W, int H, int title_x, const std::vector<Box> &buttons,
              const Box &picture, int *offset, bool *offset_set, int initial_x, int initial_y,
              const std::vector<int> &comment_y)
{
    int left = d.left, top = d.top;
    Dlg_Keep_On_Screen(&left, &top, W, H);
    // The zoom starts at half the sheet's size: with W 146 and source_x 100 the first frame runs
    // from 100 to 173.
    Popup_Zoom_Animation(d.source_x, d.source_y, d.source_x + W / 2, d.source_y + H / 2, left, top, left + W,
                         top + H);
    Quorwin_Saved_Rect *saved = Dlg_Draw_Frame(left, top, left + W, top + H, nullptr, 0);
    // Read before the switch to font 0, under the same font as in both callers, so that title line
    // and button tops rest on one height.
    const int b = RFONT_HEIGHT;
    const int old_font = Pop_RFont(0), old_fg = pxQFgc();
    pxFgc(BLACK_CI);
    if (d.title) {
        pxText(left + title_x, top + b + 6, d.title);
        pxText(left + title_x - 1, top + b + 6, d.title);
    }
    // Wait_Choice compares with the pointer's screen position, so the sheet's corner is added to
    // each box.
    std::vector<Box> screen_buttons;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Box &r = buttons[i];
        screen_buttons.push_back({left + r.left, top + r.top, left + r.right, top + r.bottom});
        if (i < comment_y.size() && d.comments && d.comments[i])
            pxText(left + 8, top + comment_y[i], d.comments[i]);
    }
    if (d.picture)
        pxDrawTransparentDIB(d.picture, left + picture.left, top + picture.top, left + picture.right,
                             top + picture.bottom, 201, 192, 192, 192, -1);
    Quorwin_Present();
    if (!*offset_set) {
        offset[0] = initial_x;
        offset[1] = initial_y;
        *offset_set = true;
    }
    // The pointer starts where it was inside the popup when it last closed.
    Quorwin_Warp_Pointer(left + offset[0], top + offset[1]);
    const int hit = Wait_Choice(screen_buttons);
    // Taken after the wait, so it is where the pointer stood at the release or at Esc.
    offset[0] = M_XPOS - left;
    offset[1] = M_YPOS - top;
    Restore_Screen_Rectangle(saved);
    pxFgc(old_fg);
    Push_RFont(old_font);
    Quorwin_Present();
    return hit < 0 ? 99 : hit + 1;
}

} // namespace

void Popup_Zoom_Animation(int sx1, int sy1, int sx2, int sy2, int ex1, int ey1, int ex2, int ey2)
{
    // The frames are drawn over a saved copy of the screen and removed by
    // putting it back (the stand-in has no exclusive-or drawing).
    const int l = std::min({sx1, sx2, ex1, ex2}), t = std::min({sy1, sy2, ey1, ey2});
    const int r = std::max({sx1, sx2, ex1, ex2}), b = std::max({sy1, sy2, ey1, ey2});
    const int old = pxQFgc();
    // Multiplying before dividing keeps the integer steps even: from 100 to 40, k = 3 gives 100 -
    // 60 * 3 / 6 = 70, and k = 6 lands exactly on the end.
    for (int k = 0; k <= 6; ++k) {
        Quorwin_Saved_Rect *saved = Save_Screen_Rectangle(l, t, r, b);
        const int x1 = sx1 + (ex1 - sx1) * k / 6, y1 = sy1 + (ey1 - sy1) * k / 6;
        const int x2 = sx2 + (ex2 - sx2) * k / 6, y2 = sy2 + (ey2 - sy2) * k / 6;
        pxFgc(BLACK_CI);
        pxLine(x1, y1, x2, y1);
        pxLine(x2, y1, x2, y2);
        pxLine(x2, y2, x1, y2);
        pxLine(x1, y2, x1, y1);
        pxFlsh();
        KIVSleep(10);
        Restore_Screen_Rectangle(saved);
    }
    pxFgc(old);
}

void Popup_Init_Empty_Face(Popup_Face_Rec *face, int width, int height)
{
    static std::vector<unsigned char> zero_row;
    // One row of zero bytes, rounded up: width 35 needs (35 + 7) / 8 = 5. A negative width counts
    // as 0. The buffer belongs to this function, so callers must not free it.
    zero_row.assign(static_cast<size_t>(std::max(width, 0) + 7) / 8, 0);
    *face = {width, height, 0, zero_row.data()};
}

int Popup_Choose_Row(Popup_Description_Rec d)
{
    // The title is measured in font 0 because Run_Popup draws it in that font.
    const int old = Pop_RFont(0);
    const int tw = d.title ? pxQTxX(d.title) : 0;
    Push_RFont(old);
    const int b = RFONT_HEIGHT, n = std::max(d.n, 0);
    // Buttons stand 5 pixels apart: three of width 40 give c = 3 * 45 + 11 = 146, with left edges
    // at 7, 52 and 97.
    const int c = n * (d.w + 5) + 11;
    int W, first, margin, title_x;
    // A title wider than the row sets the width and the buttons are centred below it: title 200
    // with the same three buttons gives W = 216, margin = (216 - 120 - 10) / 2 = 43 and first =
    // 42.
    if (tw > c) {
        W = tw + 16;
        margin = (tw + 16 - n * d.w - 5 * (n - 1)) / 2;
        first = margin - 1;
        title_x = 8;
    } else {
        W = c;
        first = 7;
        margin = 8;
        title_x = (c - tw) / 2;
    }
    const int H = b + d.h + 20;
    std::vector<Box> buttons;
    for (int i = 0; i < n; ++i) {
        const int x = first + i * (d.w + 5), y = b + 12;
        buttons.push_back({x, y, x + d.w - 1, y + d.h - 1});
    }
    // The picture covers n steps of d.w + 5, the same step as the buttons, so each image falls on
    // its own button.
    const Box picture{first + 1, b + 13, first + n * (d.w + 5) + 1, b + 13 + d.h};
    return Run_Popup(d, W, H, title_x, buttons, picture, row_offset, &row_offset_set, d.w / 2 + margin,
                     d.h / 2 + b + 12, {});
}

int Popup_Choose_List(Popup_Description_Rec d)
{
    const int old = Pop_RFont(0);
    const int tw = d.title ? pxQTxX(d.title) : 0;
    int widest = 0;
    for (int i = 0; d.comments && i < d.n; ++i)
        if (d.comments[i]) widest = std::max(widest, pxQTxX(d.comments[i]));
    Push_RFont(old);
    const int b = RFONT_HEIGHT, n = std::max(d.n, 0);
    int W = tw > d.w + 16 ? tw + 16 : d.w + 16;
    // Comments start at 8 and buttons end 8 before the right edge, which leaves at least 5 between
    // them: button 60 and comment 100 give W = 181, the comment ending at 108 and the button
    // starting at 113.
    W = std::max(W, d.w + widest + 21);
    const int H = b + n * (d.h + 5) + 15;
    std::vector<Box> buttons;
    std::vector<int> comment_y;
    for (int i = 0; i < n; ++i) {
        const int x = W - d.w - 8, y = b + 12 + i * (d.h + 5);
        buttons.push_back({x, y, x + d.w - 1, y + d.h - 1});
        // Puts the text line near the button's middle: height 30 and font height 16 give y + 24.
        comment_y.push_back(y + (d.h + b) / 2 + 1);
    }
    const Box picture{W - d.w - 7, b + 13, W - d.w - 7 + d.w, b + 13 + n * (d.h + 5)};
    return Run_Popup(d, W, H, 8, buttons, picture, list_offset, &list_offset_set, d.w / 2 + 8,
                     d.h / 2 + b + 12, comment_y);
}

int Popup_Add_View_Button(int x, int y, int event)
{
    // A button of the sheet: it reports its event when it is clicked, not
    // when the pointer passes over it.
    const int button = Add_Picture_Button_to_PS(x, y, kEyeFace.width, kEyeFace.height, kEyeFace.bits, event);
    if (button <= 0) return 0;
    Set_Comment_to_Button_PS(button, "optische Kontrolle");
    Reset_Button_Frame(button);
    return button;
}
