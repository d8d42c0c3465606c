// The multi-line editor's engine (layout, drawing, caret, insert and delete)
// and the text block format of multi-line texts.
#include "ui/mtext.h"

#include "platform/quorwin.h"
#include "ui/formkit.h"
#include "ui/textfile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

// Lays out, draws and edits word-wrapped text held in the caller's buffer. A draw measures the
// whole text and rebuilds the table of line starts and the visible line count; the caret and
// scroll functions work from both, so they need a draw first. Deleting a selection redraws by
// itself, while inserting a character changes only the text and caret and leaves the redraw to the
// caller. The focused editor kept here also affects measuring, because its font 0 switches widths
// to fixed cells.
Form_Editor_Rec *fkit_current_editor = nullptr;

namespace {

constexpr int kLinePitch = 14;
constexpr int kQuoteOpen = 0xAE, kQuoteClose = 0xAF;

// Negative until the first draw or caret display looks the colour up.
int caret_colour = -1, selection_colour = -1;

void Resolve_Colours(void)
{
    if (caret_colour < 0) caret_colour = Nearest_RGB_Color(0, 0, 255);
    if (selection_colour < 0) selection_colour = Nearest_RGB_Color(153, 180, 209);
}

// Appends a line start, growing the table fourfold when it is full.
[[nodiscard]] bool Record_Line(Form_Editor_Rec *ed, int position)
{
    if (ed->count >= ed->capacity) {
        int capacity = ed->capacity * 4;
        // The first growth goes from 50 to 200 entries. If it fails, the old table stays valid and
        // the draw stops at the lines recorded so far.
        int *lines = static_cast<int *>(malloc(sizeof(int) * static_cast<size_t>(capacity)));
        if (!lines) return false;
        memcpy(lines, ed->lines, sizeof(int) * static_cast<size_t>(ed->count));
        free(ed->lines);
        ed->lines = lines;
        ed->capacity = capacity;
    }
    ed->lines[ed->count++] = position;
    return true;
}

// The length of the display line that starts at the text, wrapped at width w.
int Line_Length(const char *s, int w)
{
    // A newline belongs to the line it ends and is counted in the length, so the next line starts
    // just after it.
    if (s[0] == '\n') return 1;
    if (s[1] == '\n') return 2;
    if (s[1] == 0) return 1;
    for (int t = 1;; ++t) {
        if (Form_Editor_Text_Width(s, t) > w) {
            int tp = t + (s[t] == '\n' ? 1 : 0);
            // Breaks after the last space, which stays on the upper line. If "ab cdef" has room
            // for four characters, t reaches 5, the scan finds the space at index 2 and the length
            // is 3, so "cdef" starts the next line. A word without a space is cut at t, which is
            // at least 1, so the layout always advances.
            for (int i = tp; i >= 1; --i)
                if (s[i] == ' ') return i + 1;
            return tp;
        }
        if (s[t + 1] == 0) return t + 1;
        if (s[t + 1] == '\n') return t + 2;
    }
}

} // namespace

Form_Editor_Rec *Mtext_New_State(char *buffer, int max_length)
{
    Form_Editor_Rec *ed = new (std::nothrow) Form_Editor_Rec{};
    if (!ed) return nullptr;
    ed->capacity = 50;
    ed->lines = static_cast<int *>(malloc(sizeof(int) * 50));
    if (!ed->lines) {
        delete ed;
        return nullptr;
    }
    ed->font = 0x1003;
    ed->max_length = max_length;
    // The buffer is used in place and must already be terminated; Mtext_Free_State does not free
    // it.
    ed->text = buffer;
    ed->length = static_cast<int>(strlen(buffer));
    return ed;
}

void Mtext_Free_State(Form_Editor_Rec *ed)
{
    if (!ed) return;
    // Drops the focus pointer first, so that measuring and special character input don't reach a
    // freed record.
    if (fkit_current_editor == ed) fkit_current_editor = nullptr;
    free(ed->lines);
    delete ed;
}

int Form_Editor_Text_Width(const char *text, int n)
{
    if (!text || n <= 0) return 0;
    if (fkit_current_editor && fkit_current_editor->font == 0) return n * 8 - 3;
    return Form_Text_Width_N(text, n);
}

int Form_Text_Width_N(const char *text, int n)
{
    if (!text || n <= 0) return 0;
    // The copy supplies the terminator that the width query needs, and strnlen keeps it from
    // reading past the end of a shorter text.
    std::string part(text, strnlen(text, static_cast<size_t>(n)));
    return pxQTxX(part.c_str());
}

void Form_Editor_Draw(Form_Item_Rec *item, int left, int top, int right, int bottom)
{
    if (!item || !item->editor) return;
    Form_Editor_Rec *ed = item->editor;
    Resolve_Colours();
    ed->left = left;
    ed->top = top;
    ed->right = right;
    ed->bottom = bottom;
    int vl, vt, vr, vb, old_fg = pxQFgc();
    pxQVwp(&vl, &vt, &vr, &vb);
    // Clips to the inside of the box, but never beyond the view that was already set; the old view
    // is restored at the end.
    pxView(std::max(vl, left + 1), std::max(vt, top + 1), std::min(vr, right - 1), std::min(vb, bottom - 1));
    pxFgc(item->aux);
    pxRect(left + 1, top + 1, right - 1, bottom - 1);
    // This is the offset of the last line shown, not a count: a box 100 pixels high gives 78 / 14
    // = 5, so offsets 0 to 5 are drawn, six lines.
    ed->visible = (bottom - top - 22) / kLinePitch;
    pxFgc(item->colour);
    // The font must be set before the loop, since the line breaks depend on measured widths.
    int old_font = Pop_RFont(ed->font);
    const char *s = ed->text;
    int w = right - left - 20, y = top + 16, p = 0;
    bool has_sel = ed->sel_start != ed->sel_end;
    int s0 = std::min(ed->sel_start, ed->sel_end), s1 = std::max(ed->sel_start, ed->sel_end);
    ed->count = 0;
    for (int index = 0;; ++index) {
        // Lines outside the box are recorded too, because caret and scrolling need the whole
        // table. The end of the text gets an entry before the loop stops.
        if (!Record_Line(ed, p)) break;
        if (s[p] == 0) break;
        int len = Line_Length(s + p, w);
        int rel = index - ed->first;
        if (rel >= 0 && rel <= ed->visible) {
            int end = p + len;
            if (has_sel && s0 <= end && s1 >= p) {
                // Limits the selection to this line: 4 to 12 on a line from 10 to 20 fills 10 to
                // 12.
                int a = std::max(s0, p), b = std::min(s1, end);
                pxFgc(selection_colour);
                pxRect(left + 8 + Form_Editor_Text_Width(s + p, a - p), y - 10,
                       left + 8 + Form_Editor_Text_Width(s + p, b - p), y + 2);
                pxFgc(item->colour);
            }
            int shown = len - (s[p + len - 1] == '\n' ? 1 : 0);
            std::string line(s + p, static_cast<size_t>(shown));
            pxText(left + 7, y, line.c_str());
        }
        if (rel >= 0) y += kLinePitch;
        p += len;
    }
    // The fill has wiped the caret, so hiding it later must not paint over the new text.
    ed->caret_x = 0;
    Push_RFont(old_font);
    pxFgc(old_fg);
    pxView(vl, vt, vr, vb);
}

void Form_Editor_Redraw(Form_Editor_Rec *ed)
{
    if (ed && ed->item) Form_Editor_Draw(ed->item, ed->left, ed->top, ed->right, ed->bottom);
}

int Form_Editor_Caret_Line(const Form_Editor_Rec *ed)
{
    int line = 0;
    for (int i = 1; i < ed->count; ++i)
        if (ed->lines[i] <= ed->caret) line = i;
    return line;
}

void Form_Editor_Hide_Caret(Form_Editor_Rec *ed)
{
    if (!ed) return;
    if (ed->caret_x) {
        int old = pxQFgc();
        pxFgc(ed->background);
        pxLine(ed->caret_x, ed->caret_y - 10, ed->caret_x, ed->caret_y + 4);
        pxFgc(old);
    }
    ed->caret_x = 0;
}

void Form_Editor_Show_Caret(Form_Editor_Rec *ed)
{
    // Without a recorded line there has been no draw, and no position to compute.
    if (!ed || ed->count < 1) return;
    Resolve_Colours();
    Form_Editor_Hide_Caret(ed);
    int line = Form_Editor_Caret_Line(ed);
    if (line < ed->first || line > ed->first + ed->visible) return;
    int start = ed->lines[line];
    int old_font = Pop_RFont(ed->font);
    int x = ed->left + 7 +
            (ed->caret != start ? Form_Editor_Text_Width(ed->text + start, ed->caret - start) + 2 : 0);
    Push_RFont(old_font);
    int y = ed->top + 16 + (line - ed->first) * kLinePitch;
    int old = pxQFgc();
    pxFgc(caret_colour);
    pxLine(x, y - 10, x, y + 4);
    pxFgc(old);
    ed->caret_x = x;
    ed->caret_y = y;
}

void Form_Editor_Scroll_To_Caret(Form_Editor_Rec *ed)
{
    if (!ed) return;
    int line = Form_Editor_Caret_Line(ed);
    if (line < ed->first) {
        ed->first = line;
        Form_Editor_Redraw(ed);
    }
    if (ed->first < line - ed->visible) {
        ed->first = line - ed->visible;
        Form_Editor_Redraw(ed);
    }
}

int Form_Editor_Delete_Selection(Form_Editor_Rec *ed)
{
    if (!ed) return 0;
    if (ed->sel_start != ed->sel_end) {
        int a = std::min(ed->sel_start, ed->sel_end), b = std::max(ed->sel_start, ed->sel_end);
        int len = static_cast<int>(strlen(ed->text));
        b = std::min(b, len);
        a = std::min(a, b);
        // Moves the terminator along and then clears the freed tail. Removing 1 to 3 from "abcdef"
        // moves "def" to index 1 and zeroes bytes 4 and 5.
        memmove(ed->text + a, ed->text + b, static_cast<size_t>(len - b + 1));
        memset(ed->text + len - (b - a), 0, static_cast<size_t>(b - a));
        // Caret and selection are set before the redraw, which paints the selection; scrolling
        // then needs the rebuilt table.
        ed->caret = a;
        ed->sel_start = ed->sel_end = 0;
        Form_Editor_Hide_Caret(ed);
        Form_Editor_Redraw(ed);
        Form_Editor_Scroll_To_Caret(ed);
        Form_Editor_Show_Caret(ed);
    }
    ed->length = static_cast<int>(strlen(ed->text));
    return ed->length;
}

int Form_Editor_Insert_Char(int character, Form_Editor_Rec *ed)
{
    if (!ed) return 0;
    Form_Editor_Delete_Selection(ed);
    // Delete_Selection has just refreshed the length, even without a selection. A full buffer
    // stays unchanged, which keeps room for the terminator.
    if (ed->length >= ed->max_length) return ed->length;
    char c = static_cast<char>(character == 13 ? 10 : character);
    int caret = std::clamp(ed->caret, 0, ed->length);
    memmove(ed->text + caret + 1, ed->text + caret, static_cast<size_t>(ed->length - caret + 1));
    ed->text[caret] = c;
    ed->caret = caret + 1;
    ed->length += 1;
    return static_cast<unsigned char>(c);
}

void Form_Editor_Insert_Special_Char(int a, int b)
{
    int c = Get_UserSelected_SpecialCharacter(a, b);
    if (c >= 0 && fkit_current_editor) {
        Form_Editor_Delete_Selection(fkit_current_editor);
        Form_Editor_Insert_Char(c, fkit_current_editor);
    }
}

char *Mtext_New_Buffer(const char *source, int capacity)
{
    if (capacity < 0) return nullptr;
    char *buf = static_cast<char *>(calloc(static_cast<size_t>(capacity) + 1, 1));
    if (!buf) return nullptr;
    if (source)
        memcpy(buf, source, strnlen(source, static_cast<size_t>(capacity)));
    else if (capacity > 0)
        buf[0] = '\n';
    return buf;
}

// Counts the terminator, so an empty text gives 1 and null gives 0.
int Text_Size(const char *text) { return text ? static_cast<int>(strlen(text)) + 1 : 0; }

char *Text_Free(char *text)
{
    free(text);
    // Lets the caller free and clear its pointer in one assignment.
    return nullptr;
}
