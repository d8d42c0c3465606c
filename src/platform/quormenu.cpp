// Pop-up menus of the windowing stand-in.
#include "platform/quorwin.h"

#include "platform/quorwin_keys.h"

#include <algorithm>
#include <cstring>

namespace {

// Shows a pop-up menu, follows mouse and keys until an entry is chosen or the menu is dismissed,
// and runs the chosen action. Place fits the box to the screen, the pixels beneath are saved, then
// Draw paints rows and Row_At maps the pointer back to one, so those two must agree on kRow and
// the two-pixel inset. Menue_Manager calls itself for submenus, and the special-character picker
// runs on it too.
constexpr int kRow = 18;

struct Menu_Box {
    int left, top, right, bottom;
};

// Measures in font 4096, the one Draw selects, so the widest text fits; a null text counts as
// empty.
Menu_Box Place(const Menue_Entry_Rec *e, int n, int x, int y)
{
    int old = Pop_RFont(4096), w = 0;
    for (int i = 0; i < n; ++i) w = std::max(w, pxQTxX(e[i].text ? e[i].text : ""));
    Push_RFont(old);
    Menu_Box b{x, y, x + w + 30, y + n * kRow + 3};
    // Shifts the box without resizing it: on a 1280-pixel screen, left 1200 and right 1330 become
    // 1149 and 1279.
    if (b.right >= NPIXEL_X) {
        b.left -= b.right - NPIXEL_X + 1;
        b.right = NPIXEL_X - 1;
    }
    if (b.bottom >= NPIXEL_Y) {
        b.top -= b.bottom - NPIXEL_Y + 1;
        b.bottom = NPIXEL_Y - 1;
    }
    return b;
}

// Repaints the whole box, so moving the highlight needs no erasing. The caller's colour, font and
// view are put back before presenting.
void Draw(const Menu_Box &b, const Menue_Entry_Rec *e, int n, int lit)
{
    int old = pxQFgc(), old_font = Pop_RFont(4096), l, t, r, bt;
    pxQVwp(&l, &t, &r, &bt);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(Nearest_RGB_Color(240, 240, 240));
    pxRect(b.left, b.top, b.right, b.bottom);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxLine(b.left, b.top, b.right, b.top);
    pxLine(b.left, b.bottom, b.right, b.bottom);
    pxLine(b.left, b.top, b.left, b.bottom);
    pxLine(b.right, b.top, b.right, b.bottom);
    for (int i = 0; i < n; ++i) {
        int top = b.top + 2 + i * kRow;
        if (i == lit && e[i].enabled) {
            pxFgc(Nearest_RGB_Color(0, 80, 150));
            pxRect(b.left + 2, top, b.right - 2, top + kRow - 2);
        }
        pxFgc(!e[i].enabled ? Nearest_RGB_Color(160, 160, 160)
              : i == lit    ? Nearest_RGB_Color(255, 255, 255)
                            : Nearest_RGB_Color(0, 0, 0));
        pxText(b.left + 10, top + 13, e[i].text ? e[i].text : "");
        if (e[i].submenu) pxText(b.right - 12, top + 13, ">");
    }
    Push_RFont(old_font);
    pxFgc(old);
    pxView(l, t, r, bt);
    Quorwin_Present();
}

// Gives -1 on the frame or outside. With top 100 and three rows, y 120 gives row 1, while y 156
// computes 3 and is clamped to 2.
int Row_At(const Menu_Box &b, int n, int x, int y)
{
    if (x <= b.left || x >= b.right || y <= b.top || y >= b.bottom) return -1;
    return std::clamp((y - b.top - 2) / kRow, 0, n - 1);
}

} // namespace

int Menue_Manager(Menue_Entry_Rec *entries, int count, int x, int y)
{
    // An empty menu stops here, which also keeps count - 1 from going negative in the clamps.
    if (!entries || count < 1) return -1;
    Menu_Box b = Place(entries, count, x, y);
    Quorwin_Saved_Rect *saved = Save_Screen_Rectangle(b.left, b.top, b.right, b.bottom);
    int lit = -1, chosen = -1;
    bool done = false;
    Draw(b, entries, count, lit);
    while ((M_LEFT || M_RIGHT) && Get_Mouse_Event()) { // the press that opened the menu
    }
    auto choose = [&](int i) {
        if (i < 0 || !entries[i].enabled) return;
        if (entries[i].submenu) {
            if (Menue_Manager(entries[i].submenu, entries[i].submenu_count, b.right - 4,
                              b.top + 2 + i * kRow) >= 0)
                done = true;
            return;
        }
        // The menu closes before its action runs, so that the action's own
        // drawing is not covered.
        Restore_Screen_Rectangle(saved);
        // Restoring freed the saved pixels, so the restore after the loop must get null.
        saved = nullptr;
        if (entries[i].action) entries[i].action();
        chosen = i;
        done = true;
    };
    while (!done) {
        if (!GetKIVMessage(0, nullptr) && Quorwin_Has_Window()) continue;
        if (getkeymask()) break;
        int key = hitkey();
        if (key != -1) {
            getkey();
            if (key == FORM_KEY_ESC) break;
            // From the initial -1 either arrow lights row 0; at the ends the highlight stays put.
            if (key == FORM_KEY_UP || key == FORM_KEY_DOWN)
                lit = std::clamp(lit + (key == FORM_KEY_UP ? -1 : 1), 0, count - 1);
            if (key == FORM_KEY_ENTER) choose(lit);
            if (!done) Draw(b, entries, count, lit);
            continue;
        }
        int row = Row_At(b, count, M_XPOS, M_YPOS);
        if (row != lit) {
            lit = row;
            Draw(b, entries, count, lit);
        }
        if (M_LEFT || M_RIGHT) {
            // The row was taken at the press, so where the button is let go does not matter.
            while ((M_LEFT || M_RIGHT) && Get_Mouse_Event()) {
            }
            if (row < 0) break;
            choose(row);
            if (!done) Draw(b, entries, count, lit);
        }
    }
    Restore_Screen_Rectangle(saved);
    Quorwin_Present();
    return chosen;
}

// Its entries carry no action, so choosing one just closes the menu and yields its index.
int Get_UserSelected_SpecialCharacter(int, int)
{
    static const char *const characters[] = {"Ø", "ß", "ä", "ö", "ü", "Ä", "Ö", "Ü", "°", "±",
                                             "²", "³", "µ", "½", "¼", "·", "×", "«", "»"};
    constexpr int n = sizeof characters / sizeof characters[0];
    Menue_Entry_Rec entries[n];
    for (int i = 0; i < n; ++i) entries[i] = Menue_Entry_Rec{characters[i], 1, nullptr, nullptr, 0, nullptr};
    int i = Menue_Manager(entries, n, M_XPOS, M_YPOS);
    return i < 0 ? -1 : static_cast<unsigned char>(characters[i][0]);
}
