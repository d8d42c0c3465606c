// The editing loop of a multi-line text item: caret and selection with the
// mouse, the wheel, the keys, and the clipboard.
#include "ui/formkit.h"

#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "platform/quorwin_keys.h"
#include "ui/mtext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Runs the modal editing of one multi-line text item and holds the caret, selection, clipboard and
// gauge operations that the loop is built from. Mtext_Run_Editor places the editor on the screen,
// then turns wheel and mouse input into scrolling, caret and selection, and hands pressed keys to
// Key. The state they share is the Form_Editor_Rec: caret, sel_start and sel_end are offsets into
// text, lines holds the offsets at which lines start, and first is the topmost line shown. Equal
// selection ends mean that nothing is selected.
constexpr int kPaste = 5000;

void Refresh(Form_Editor_Rec *ed)
{
    Form_Editor_Hide_Caret(ed);
    Form_Editor_Redraw(ed);
    Form_Editor_Scroll_To_Caret(ed);
    Form_Editor_Show_Caret(ed);
}

// Upper limit for the caret in the clamps below: before the last character, so length 5 gives 4.
// An empty text gives 0 instead of -1.
int Last_Char(const Form_Editor_Rec *ed) { return std::max(0, ed->length - 1); }

bool Has_Selection(const Form_Editor_Rec *ed) { return ed->sel_start != ed->sel_end; }

void Copy_Selection(const Form_Editor_Rec *ed)
{
    if (!Has_Selection(ed)) return;
    int a = std::min(ed->sel_start, ed->sel_end), b = std::max(ed->sel_start, ed->sel_end);
    Mtext_Copy(ed->text + a, ed->text + b);
}

// Closes the gap in place and keeps length in step; moving the caret is left to the caller. A
// range that does not lie wholly inside the text changes nothing.
void Delete_Range(Form_Editor_Rec *ed, int at, int n)
{
    int len = static_cast<int>(strlen(ed->text));
    if (at < 0 || n <= 0 || at + n > len) return;
    // The extra byte carries the terminator along: for "abcd" with at 1 and n 1, three bytes (c, d
    // and the zero) move down by one, and the memset clears offset 3.
    memmove(ed->text + at, ed->text + at + n, static_cast<size_t>(len - at - n + 1));
    memset(ed->text + len - n, 0, static_cast<size_t>(n));
    ed->length = len - n;
}

void Select_Range(Form_Editor_Rec *ed, int a, int b)
{
    ed->sel_start = std::min(a, b);
    ed->sel_end = std::max(a, b);
}

// A break leads to the Refresh at the bottom. The arrow and page keys return instead, since
// Mtext_Move_Caret does its own drawing.
void Key(Form_Editor_Rec *ed, int key)
{
    switch (key) {
    case FORM_KEY_CTRL_C:
        Copy_Selection(ed);
        return;
    case FORM_KEY_CTRL_X:
        Copy_Selection(ed);
        Form_Editor_Delete_Selection(ed);
        break;
    case FORM_KEY_CTRL_V: {
        Form_Editor_Delete_Selection(ed);
        char *buf = static_cast<char *>(malloc(kPaste + 1));
        if (!buf) return;
        int n = KIVGetClipboardText(buf, kPaste + 1);
        // Only as much as the text has room for: the rest is dropped.
        for (int i = 0; i < n && ed->length < ed->max_length; ++i) Form_Editor_Insert_Char(buf[i], ed);
        free(buf);
        break;
    }
    case FORM_KEY_CTRL_A:
        // The end is exclusive, so the last character stays outside the selection: length 5
        // selects offsets 0 to 3.
        Select_Range(ed, 0, Last_Char(ed));
        ed->caret = ed->sel_end;
        Form_Editor_Redraw(ed);
        Form_Editor_Scroll_To_Caret(ed);
        Form_Editor_Show_Caret(ed);
        return;
    case FORM_KEY_LEFT:
        Mtext_Move_Caret(ed, -1, 0);
        return;
    case FORM_KEY_RIGHT:
        Mtext_Move_Caret(ed, 1, 0);
        return;
    case FORM_KEY_UP:
        Mtext_Move_Caret(ed, 0, -1);
        return;
    case FORM_KEY_DOWN:
        Mtext_Move_Caret(ed, 0, 1);
        return;
    case FORM_KEY_PAGE_UP:
        Mtext_Move_Caret(ed, 0, -ed->visible);
        return;
    case FORM_KEY_PAGE_DOWN:
        Mtext_Move_Caret(ed, 0, ed->visible);
        return;
    case FORM_KEY_HOME:
    case FORM_KEY_END: {
        Mtext_Clear_Selection(ed);
        int line = Form_Editor_Caret_Line(ed);
        // The last entry of lines has no next start to measure against, so there Home and End
        // leave the caret where it is.
        if (line < ed->count - 1) {
            // End stops before the line's break; the text's last line may have none.
            const int end = ed->lines[line + 1];
            // If the last line starts at 3 and the text ends at 5 without a break, End goes to 5,
            // behind the last character. A line from 0 to 3 that closes with a break gives 2, just
            // before the break.
            const bool open_end = end == ed->length && (end == 0 || ed->text[end - 1] != '\n');
            ed->caret = key == FORM_KEY_HOME ? ed->lines[line]
                        : open_end           ? end
                                             : std::max(ed->lines[line], end - 1);
        }
        break;
    }
    case FORM_KEY_CTRL_HOME:
        Mtext_Clear_Selection(ed);
        ed->caret = 0;
        break;
    case FORM_KEY_CTRL_END:
        Mtext_Clear_Selection(ed);
        ed->caret = Last_Char(ed);
        break;
    case FORM_KEY_BACKSPACE:
        if (Has_Selection(ed)) {
            Form_Editor_Delete_Selection(ed);
        } else if (ed->caret > 0) {
            Delete_Range(ed, ed->caret - 1, 1);
            --ed->caret;
        }
        break;
    case FORM_KEY_DELETE:
        if (Has_Selection(ed))
            Form_Editor_Delete_Selection(ed);
        else if (ed->caret < Last_Char(ed)) // the text's last character stays
            Delete_Range(ed, ed->caret, 1);
        break;
    default:
        if ((key >= 0x20 && key <= 0xFF) || key == FORM_KEY_ENTER) Form_Editor_Insert_Char(key, ed);
        break;
    }
    Refresh(ed);
}

// Has no parameters so that it can stand in the menu entry built by Mtext_Run_Editor.
void Insert_Special(void) { Form_Editor_Insert_Special_Char(0, 0); }

// Does not limit first itself; the wheel code checks the range before it calls.
void Scroll_Lines(Form_Editor_Rec *ed, int d)
{
    ed->first += d;
    ed->caret = std::clamp(ed->caret, 0, Last_Char(ed));
    Form_Editor_Redraw(ed);
}

} // namespace

void Mtext_Caret_From_Pointer(Form_Editor_Rec *ed)
{
    if (!ed || ed->count < 1) return;
    int line = (M_YPOS - ed->top - 7) / 14 + ed->first;
    line = std::clamp(line, 0, ed->count - 1);
    if (line == ed->count - 1) {
        ed->caret = Last_Char(ed);
        return;
    }
    int start = ed->lines[line], next = ed->lines[line + 1], dx = M_XPOS - ed->left - 7;
    int len = next - start, k = 0;
    int old_font = Pop_RFont(ed->font);
    // Finds the first offset whose x lies beyond the pointer, then takes the nearer of it and the
    // one before. With 8-pixel characters the positions are 2, 10, 18; a pointer at 12 stops at 18
    // and steps back to 10, so k is 1.
    for (; start + k < next && ed->text[start + k] != '\n' && ed->text[start + k]; ++k) {
        int w = Form_Editor_Text_Width(ed->text + start, k) + 2;
        if (dx < w) {
            if (k > 0 &&
                std::abs(dx - (Form_Editor_Text_Width(ed->text + start, k - 1) + 2)) < std::abs(w - dx))
                --k;
            break;
        }
    }
    Push_RFont(old_font);
    // A line without a break runs the loop to its end; one step back keeps the caret off the next
    // line's start. The max below covers a line of length 0.
    if (k >= len) k = len - 1;
    ed->caret = start + std::max(k, 0);
}

void Mtext_Move_Caret(Form_Editor_Rec *ed, int characters, int lines)
{
    if (!ed) return;
    Mtext_Clear_Selection(ed);
    ed->caret += characters;
    if (lines != 0 && ed->count > 0) {
        int i = Form_Editor_Caret_Line(ed);
        // Up from the first line, or down from line count - 2 or later, goes nowhere, but the
        // selection is cleared all the same.
        if ((lines < 0 && i == 0) || (lines > 0 && i >= ed->count - 2)) {
            ed->caret = std::clamp(ed->caret, 0, Last_Char(ed));
            return;
        }
        int old_font = Pop_RFont(ed->font);
        // The pixel column is kept, not the character count. For column 16 and 8-pixel characters
        // the loop below compares 2, 10 and 18 and stops after two characters.
        int target_x = Form_Editor_Text_Width(ed->text + ed->lines[i], ed->caret - ed->lines[i]);
        int target = std::clamp(i + lines, 0, ed->count - 1);
        // A page move can land on the last entry, which has no next start. Then end equals start,
        // and the caret takes that start before the final clamp.
        int start = ed->lines[target], end = target + 1 < ed->count ? ed->lines[target + 1] : start,
            p = start;
        while (ed->text[p] && ed->text[p] != '\n' && p < end - 1 &&
               Form_Editor_Text_Width(ed->text + start, p - start) + 2 < target_x)
            ++p;
        Push_RFont(old_font);
        ed->caret = p;
    }
    ed->caret = std::clamp(ed->caret, 0, Last_Char(ed));
    Form_Editor_Hide_Caret(ed);
    Form_Editor_Scroll_To_Caret(ed);
    Form_Editor_Show_Caret(ed);
}

void Mtext_Clear_Selection(Form_Editor_Rec *ed)
{
    if (!ed) return;
    ed->sel_start = ed->sel_end = 0;
    Form_Editor_Hide_Caret(ed);
    Form_Editor_Redraw(ed);
    Form_Editor_Show_Caret(ed);
}

// The two pointers may come in either order, and the higher one is exclusive. An empty range
// leaves the clipboard as it is.
void Mtext_Copy(const char *from, const char *to)
{
    if (!from || !to || from == to) return;
    if (to < from) std::swap(from, to);
    size_t n = static_cast<size_t>(to - from);
    // The range lies inside a longer text with no zero at its end, so a terminated copy is passed
    // on.
    char *buf = static_cast<char *>(malloc(n + 1));
    if (!buf) return;
    memcpy(buf, from, n);
    buf[n] = 0;
    KIVSetClipboardText(buf);
    free(buf);
}

void Mtext_Draw_Gauge(Form_Editor_Rec *ed)
{
    if (!ed || ed->max_length <= 0) return;
    int old = pxQFgc();
    // Bar width in proportion to the fill: length 250 of 1000 in a frame 207 wide gives 0.25 * 200
    // = 50 pixels.
    int length =
        static_cast<int>(static_cast<double>(ed->length) / ed->max_length * (ed->right - ed->left - 7));
    pxFgc(Nearest_RGB_Color(255, 140, 140));
    if (length > 0) pxRect(ed->left + 2, ed->bottom - 3, ed->left + 2 + length, ed->bottom - 2);
    // The scroll mark appears only if some lines do not fit; count > 1 also keeps the divisor
    // above 0. With top 0, bottom 104, first 0, visible 9 and count 21 it runs from 2 to 52.
    if (ed->visible < ed->count && ed->count > 1) {
        double span = ed->bottom - ed->top - 4;
        int from = static_cast<int>(
            std::lround(ed->top + 2 + static_cast<double>(ed->first) / (ed->count - 1) * span));
        int to = static_cast<int>(std::lround(
            ed->top + 2 + static_cast<double>(ed->first + ed->visible + 1) / (ed->count - 1) * span));
        pxFgc(Nearest_RGB_Color(88, 199, 143));
        pxRect(ed->right - 3, from, ed->right - 2, std::min(to, ed->bottom - 2));
    }
    pxFgc(old);
}

void Mtext_Run_Editor(int area, Form_Item_Rec *item)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a || !item || !item->editor) return;
    Form_Editor_Rec *ed = item->editor;
    int vl, vt, vr, vb, dx, dy;
    pxQVwp(&vl, &vt, &vr, &vb);
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
    int al = a->left + dx, at = a->top + dy;
    ed->left = al + item->x1 - a->scroll_x;
    ed->top = at + item->y1 - a->scroll_y;
    ed->right = al + item->x2 - a->scroll_x;
    ed->bottom = at + item->y2 - a->scroll_y;
    // Clips to the overlap of item and area, so that a partly scrolled-out item does not draw
    // outside the area.
    pxView(std::max(al, ed->left), std::max(at, ed->top), std::min(a->right + dx, ed->right),
           std::min(a->bottom + dy, ed->bottom));
    int cl, ct, cr, cb;
    pxQVwp(&cl, &ct, &cr, &cb);
    ed->background = item->aux;
    ed->colour = item->colour;
    // No copy is made: edits go straight into the item's text, and nothing has to be written back
    // at the end.
    ed->text = item->text;
    ed->length = static_cast<int>(strlen(ed->text));
    fkit_current_editor = ed;
    int old_font = Pop_RFont(ed->font);
    Form_Editor_Redraw(ed);
    Mtext_Caret_From_Pointer(ed);
    Form_Editor_Show_Caret(ed);
    Mtext_Draw_Gauge(ed);
    auto inside = [&](int x, int y) {
        return x >= ed->left && x <= ed->right && y >= ed->top && y <= ed->bottom;
    };
    bool first_press = true; // the click that opened the loop places the caret
    for (;;) {
        // The first pass goes straight on with the present mouse state; later ones wait here for a
        // message as long as the window exists.
        if (!first_press) {
            if (!GetKIVMessage(0, nullptr) && Quorwin_Has_Window()) continue;
        }
        if (getkeymask()) break;
        if (M_SCROLL) {
            if (M_SCROLL < 0 && ed->first + ed->visible < ed->count - 2) {
                Scroll_Lines(ed, 1);
                Mtext_Move_Caret(ed, 0, 1);
            } else if (M_SCROLL > 0 && ed->first > 0) {
                Scroll_Lines(ed, -1);
                Mtext_Move_Caret(ed, 0, -1);
            }
            Form_Editor_Redraw(ed);
            Form_Editor_Show_Caret(ed);
            // Used up here, or the next pass would scroll again for the same turn.
            M_SCROLL = 0;
        }
        if (M_LEFT) {
            if (!inside(M_XPOS, M_YPOS)) break;
            Form_Editor_Hide_Caret(ed);
            Mtext_Caret_From_Pointer(ed);
            Form_Editor_Show_Caret(ed);
            int press_caret = ed->caret, px = M_XPOS, py = M_YPOS;
            bool dragging = false;
            while (M_LEFT) {
                if (!Get_Mouse_Event()) continue;
                if (!M_LEFT) break;
                // Movement of up to 5 pixels still counts as a click, so a shaky press selects
                // nothing. Once set, dragging stays on until release.
                if (!dragging && (std::abs(M_XPOS - px) > 5 || std::abs(M_YPOS - py) > 5)) dragging = true;
                if (!dragging) continue;
                bool scrolled = false;
                if (M_YPOS >= ed->bottom && ed->first + ed->visible < ed->count - 2) {
                    ++ed->first;
                    scrolled = true;
                } else if (M_YPOS <= ed->top && ed->first > 0) {
                    --ed->first;
                    scrolled = true;
                }
                if (scrolled) {
                    Form_Editor_Redraw(ed);
                    KIVSleep(50);
                }
                // Must follow the scrolling, because the line under the pointer is worked out from
                // first.
                Mtext_Caret_From_Pointer(ed);
                if (ed->caret != press_caret) {
                    Select_Range(ed, press_caret, ed->caret);
                    Form_Editor_Redraw(ed);
                    Form_Editor_Show_Caret(ed);
                }
            }
            // A plain click also drops a selection left from before.
            if (!dragging || !Has_Selection(ed)) Mtext_Clear_Selection(ed);
        }
        first_press = false;
        if (M_RIGHT) {
            // The context menu with its one entry, the special characters.
            Menue_Entry_Rec menu[1] = {{"Sonderzeichen", 1, Insert_Special, nullptr, 0, "_SPEC"}};
            Menue_Manager(menu, 1, M_XPOS, M_YPOS);
            Refresh(ed);
        }
        int key = hitkey();
        if (key != -1) Key(ed, getkey());
        Mtext_Draw_Gauge(ed);
    }
    Form_Editor_Hide_Caret(ed);
    ed->first = 0;
    ed->sel_start = ed->sel_end = 0;
    Form_Editor_Redraw(ed);
    Push_RFont(old_font);
    pxView(cl, ct, cr, cb);
    pxView(vl, vt, vr, vb);
    fkit_current_editor = nullptr;
}
