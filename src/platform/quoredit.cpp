// The inline editors of the windowing stand-in: one-line text and number
// editing over a field.
#include "platform/quorwin.h"

#include "platform/cp850.h"
#include "platform/quorwin_keys.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int LAST_SHEET_EDIT_KEY = 0;

namespace {

int scroll_chars = 0;   // width of the next box in characters, 0: the maximum length
int box_pixels = 0;     // width of the next box in pixels, 0: from its characters
bool next_utf8 = false; // the next text edited is UTF-8 (a path of the file system)

// The text being edited: code page 850, one byte a character, or UTF-8, whose
// characters are the sequences Utf8_Char_Length reads (a broken one too), so
// that the caret, the deletions and the typed keys never split one.
struct Text_Rec {
    std::string bytes;
    bool utf8 = false;

    // Where the character after or before byte at begins.
    size_t Next(size_t at) const
    {
        if (at >= bytes.size()) return bytes.size();
        return at + (utf8 ? std::max<size_t>(Utf8_Char_Length(bytes.c_str() + at), 1) : 1);
    }
    size_t Previous(size_t at) const
    {
        size_t start = 0;
        for (size_t next; (next = Next(start)) < at;) start = next;
        return start;
    }
    // The first bytes up to at as the screen shows them (code page 850).
    std::string Shown(size_t at) const
    {
        const std::string part = bytes.substr(0, at);
        return utf8 ? Utf8_To_Cp850(part.c_str()) : part;
    }
    // A typed key or pasted character of code page 850 in the text's own form.
    std::string Encoded(unsigned char key) const
    {
        std::string out;
        if (utf8)
            Utf8_Append(out, Cp850_Char(key));
        else
            out.push_back(static_cast<char>(key));
        return out;
    }
    // The text cut to whole characters within max_length bytes.
    void Fit(size_t max_length)
    {
        size_t keep = 0;
        while (keep < bytes.size() && Next(keep) <= max_length) keep = Next(keep);
        bytes.resize(keep);
    }
};

struct Box {
    int left, top, right, bottom;
};

void Draw(const Box &b, const Text_Rec &edited, size_t caret_byte)
{
    const std::string text = edited.Shown(edited.bytes.size());
    const size_t caret = edited.Shown(caret_byte).size();
    int old = pxQFgc(), l, t, r, bt;
    pxQVwp(&l, &t, &r, &bt);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(b.left, b.top, b.right, b.bottom);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxLine(b.left, b.top, b.right, b.top);
    pxLine(b.left, b.bottom, b.right, b.bottom);
    pxLine(b.left, b.top, b.left, b.bottom);
    pxLine(b.right, b.top, b.right, b.bottom);
    pxView(b.left + 1, b.top + 1, b.right - 1, b.bottom - 1);
    // The text scrolls left so that the caret stays in the box.
    std::string before = text.substr(0, caret);
    int caret_x = pxQTxX(before.c_str()), room = b.right - b.left - 12, shift = std::max(0, caret_x - room);
    pxText(b.left + 8 - shift, b.top + 14, text.c_str());
    pxFgc(Nearest_RGB_Color(0, 0, 255));
    pxLine(b.left + 8 - shift + caret_x, b.top + 3, b.left + 8 - shift + caret_x, b.top + 17);
    pxFgc(old);
    pxView(l, t, r, bt);
    Quorwin_Present();
}

bool Inside(const Box &b, int x, int y) { return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom; }

// Edits the text up to max_length bytes; returns 1 go on, 0 leave,
// -1 cancelled.
int Edit(int x, int y, Text_Rec &edited, int max_length, int chars, int pixels = 0)
{
    if (max_length < 0) max_length = 0;
    std::string &text = edited.bytes;
    const size_t room = static_cast<size_t>(max_length);
    edited.Fit(room);
    // Inserts a key of code page 850 at the caret where the text has room for its bytes.
    auto insert = [&](unsigned char key, size_t *caret) {
        const std::string bytes = edited.Encoded(key);
        if (text.size() + bytes.size() > room) return false;
        text.insert(*caret, bytes);
        *caret += bytes.size();
        return true;
    };
    const int width = pixels > 0 ? pixels : std::max(chars, 1) * (RFONT_WIDTH + RFONT_SPACE) + 20;
    Box box{x, y, std::min(x + width, NPIXEL_X - 1), y + 20};
    Quorwin_Saved_Rect *saved = Save_Screen_Rectangle(box.left, box.top, box.right, box.bottom);
    size_t caret = text.size();
    int result = 0;
    Draw(box, edited, caret);
    // A click that opened the editor shows it at the press; its release
    // is taken here, so that it neither moves the caret nor ends the edit.
    while (M_LEFT && Get_Mouse_Event()) {
    }
    for (;;) {
        if (getkeymask()) break;
        int key = hitkey();
        if (key == -1) {
            if (!GetKIVMessage(0, nullptr)) continue;
            if (M_LEFT && !Inside(box, M_XPOS, M_YPOS)) break;
            if (M_LEFT) { // caret to the character nearest the pointer
                size_t best = 0;
                for (size_t i = 0;; i = edited.Next(i)) {
                    if (box.left + 8 + pxQTxX(edited.Shown(i).c_str()) <= M_XPOS) best = i;
                    if (i >= text.size()) break;
                }
                caret = best;
                Draw(box, edited, caret);
                while (M_LEFT && Get_Mouse_Event()) {
                }
            }
            continue;
        }
        getkey();
        if (key == FORM_KEY_ENTER || key == FORM_KEY_TAB) {
            LAST_SHEET_EDIT_KEY = key;
            result = 1;
            break;
        }
        if (key == FORM_KEY_ESC) {
            LAST_SHEET_EDIT_KEY = key;
            result = -1;
            break;
        }
        if (key == FORM_KEY_SHIFT_TAB || key == FORM_KEY_UP || key == FORM_KEY_DOWN) {
            LAST_SHEET_EDIT_KEY = key;
            break;
        }
        if (key == FORM_KEY_LEFT) caret = edited.Previous(caret);
        if (key == FORM_KEY_RIGHT) caret = edited.Next(caret);
        if (key == FORM_KEY_HOME) caret = 0;
        if (key == FORM_KEY_END) caret = text.size();
        if (key == FORM_KEY_BACKSPACE && caret > 0) {
            const size_t start = edited.Previous(caret);
            text.erase(start, caret - start);
            caret = start;
        }
        if (key == FORM_KEY_DELETE && caret < text.size()) text.erase(caret, edited.Next(caret) - caret);
        if (key == FORM_KEY_CTRL_V) {
            // A paste takes the clipboard's first line, as far as the field has room.
            char clip[1024];
            KIVGetClipboardText(clip, sizeof clip);
            for (const char *p = clip; *p && *p != '\n' && *p != '\r'; ++p) {
                if (static_cast<unsigned char>(*p) < 0x20) continue;
                if (!insert(static_cast<unsigned char>(*p), &caret)) break;
            }
        }
        if (key >= 0x20 && key <= 0xFF) (void)insert(static_cast<unsigned char>(key), &caret);
        Draw(box, edited, caret);
    }
    Restore_Screen_Rectangle(saved);
    Quorwin_Present();
    return result;
}

} // namespace

void Set_Short_Edit_Text_Scrollmode(int display_length) { scroll_chars = display_length; }

void Set_Short_Edit_Text_Box_Width(int pixels) { box_pixels = std::max(pixels, 0); }

void Set_Short_Edit_Text_Utf8(void) { next_utf8 = true; }

int Short_Edit_Text(int x, int y, char *buffer, int max_length, int /*mode*/)
{
    if (!buffer || max_length < 0) return 0;
    int chars = scroll_chars > 0 ? scroll_chars : max_length;
    const int pixels = box_pixels;
    scroll_chars = box_pixels = 0;
    Text_Rec edited;
    edited.utf8 = next_utf8;
    next_utf8 = false;
    edited.bytes.assign(buffer, strnlen(buffer, static_cast<size_t>(max_length)));
    const std::string original = edited.bytes;
    // Fields are often padded with blanks to their length: the edit starts
    // without them, so that typing has room.
    edited.bytes.erase(edited.bytes.find_last_not_of(' ') + 1);
    int result = Edit(x, y, edited, max_length, chars, pixels);
    const std::string &kept = result < 0 ? original : edited.bytes;
    memcpy(buffer, kept.data(), kept.size());
    buffer[kept.size()] = 0;
    return result > 0;
}

int Short_Edit_Float_Text(int x, int y, const char *format, double value, std::string *text)
{
    char shown[64];
    snprintf(shown, sizeof shown, format ? format : "%g", value);
    Text_Rec edited;
    edited.bytes = shown;
    edited.bytes.erase(0, edited.bytes.find_first_not_of(' '));
    int result = Edit(x, y, edited, 40, 12);
    if (text) *text = edited.bytes;
    return result < 0 ? -1 : result > 0;
}

bool Read_Edited_Float(const char *text, double *value)
{
    if (!text) return false;
    std::string number = text;
    std::replace(number.begin(), number.end(), ',', '.');
    const char *start = number.c_str();
    char *end = nullptr;
    errno = 0;
    double v = strtod(start, &end);
    while (end && *end == ' ') ++end;
    if (end == start || !end || *end != 0 || errno == ERANGE || !std::isfinite(v)) return false;
    if (value) *value = v;
    return true;
}

int Short_Edit_Float(int x, int y, const char *format, double *value)
{
    if (!value) return 0;
    std::string text;
    int result = Short_Edit_Float_Text(x, y, format, *value, &text);
    if (result < 0) return 0;
    (void)Read_Edited_Float(text.c_str(), value); // a text that is no number leaves the value as it was
    return result;
}
