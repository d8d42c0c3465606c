// The desktop's file chooser on the windowing stand-in: a modal loop of its
// own over a saved part of the screen, as the popups have.
#include "platform/kivfile.h"

#include "platform/cp850.h"
#include "platform/fontmetrics.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "platform/quorwin_keys.h"
#include "platform/syserror.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <strings.h>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The one set-up that every call of KIVGetFileNameEx and the chooser's Draw and Press read. It
// stays in force after a call, so the chooser can be shown again without a new set-up, and a
// second InitKIVGetFileNameEx replaces it whole.
struct Chooser_Setup {
    bool set = false;
    std::string title, filter;
    // Only the pointer is kept, while title and filter are copied: the caller's buffer must still
    // exist at each later KIVGetFileNameEx.
    const char *start = nullptr;
    // Room in the caller's name buffer, the closing zero included.
    int length = 0;
} setup;

struct Entry {
    std::string name; // as the file system spells it
    bool folder;
};

// Pixels. The list's right edge follows from them: 480 - 20 - 10 = 450 from the sheet's left edge,
// the "W - 30" that the header promises to the tests, so a change here moves the places they
// click.
enum { LIST_LEFT = 10, SCROLL_W = 20, BAR_H = 24 };

// Falls back to the root when HOME is unset, empty or no folder. The error_code form of
// is_directory reports a failure as false instead of throwing.
std::string Home_Folder()
{
    const char *home = std::getenv("HOME");
    std::error_code ec;
    if (home && *home && fs::is_directory(home, ec)) return home;
    return "/";
}

// Accepts "C:", "C:\" and "C:/", but not "C:\Data", whose fourth character is not the end. The
// tests run from left to right and stop at the first mismatch, so a shorter text is never read
// past its closing zero.
bool Is_Drive_Root(const char *s)
{
    return std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':' &&
           (s[2] == 0 || ((s[2] == '\\' || s[2] == '/') && s[3] == 0));
}

// The folder the chooser opens in.
std::string Start_Folder(const char *start)
{
    // The drive root is tested before the mapping: as a path of this machine "C:/" is a relative
    // name, and the climb below would end in the working folder instead of the home folder.
    if (!start || !*start || Is_Drive_Root(start)) return Home_Folder();
    char mapped[4096];
    if (!KIVMapPath(start, mapped, sizeof mapped)) return Home_Folder();
    std::error_code ec;
    fs::path p = fs::absolute(mapped, ec);
    if (ec) return Home_Folder();
    // Climbs until a folder exists: for "/data/a/b" with only "/data" there, it tries "/data/a/b",
    // "/data/a" and then "/data". The root is its own parent, so without the break the loop would
    // not end.
    for (; !p.empty(); p = p.parent_path()) {
        if (fs::is_directory(p, ec)) return fs::weakly_canonical(p, ec).string();
        if (p == p.root_path()) break;
    }
    return Home_Folder();
}

// The entries of the folder: ".." first (not in the root), then the folders,
// then the files, each group in alphabetical order without regard to case.
// False when the folder cannot be read, with the system's error in *error.
bool List_Folder(const std::string &folder, std::vector<Entry> &entries, int *error)
{
    std::vector<Entry> found;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        *error = ec.value();
        return false;
    }
    for (const fs::directory_entry &e : it) {
        std::string name = e.path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        std::error_code kind;
        // An entry whose kind cannot be found out counts as a file, because is_directory then
        // gives false. A link to a folder counts as a folder.
        found.push_back({name, e.is_directory(kind)});
    }
    // Names that differ only in case compare equal in strcasecmp; the byte comparison then settles
    // their order ("Abc" before "abc"), so the list does not depend on the order in which the
    // system delivers the entries.
    std::sort(found.begin(), found.end(), [](const Entry &a, const Entry &b) {
        if (a.folder != b.folder) return a.folder;
        const int c = strcasecmp(a.name.c_str(), b.name.c_str());
        return c != 0 ? c < 0 : a.name < b.name;
    });
    entries.clear();
    // Added after the sort, so that it stays in front whatever the names are.
    if (fs::path(folder) != fs::path(folder).root_path()) entries.push_back({"..", true});
    entries.insert(entries.end(), found.begin(), found.end());
    return true;
}

// State of one showing of the chooser. Draw and Press take their places from the same geometry
// functions, so what is drawn is also what reacts to a click; change a position in those
// functions, not in one of the two users.
struct Chooser {
    int left = 0, top = 0;
    std::string folder;
    std::vector<Entry> entries;
    // Kept between 0 and the entry count less KIV_CHOOSER_ROWS (0 for a short list): Scroll clamps
    // it and Enter resets it.
    int first = 0; // the first entry shown
    std::string note;

    int right() const { return left + KIV_CHOOSER_W - 1; }
    int bottom() const { return top + KIV_CHOOSER_H - 1; }
    int list_top() const { return top + KIV_CHOOSER_LIST_TOP; }
    int list_bottom() const { return list_top() + KIV_CHOOSER_ROWS * KIV_CHOOSER_ROW_H - 1; }
    int list_right() const { return left + KIV_CHOOSER_W - SCROLL_W - 10; }
    // A line of text from the list's left edge to the sheet's right margin.
    double line_width() const { return static_cast<int>(KIV_CHOOSER_W) - static_cast<int>(LIST_LEFT) - 10; }
    // The position bar between the scroll arrows: its track, and the thumb
    // that stands for the rows shown (none while every entry is shown).
    int track_top() const { return list_top() + SCROLL_W - 4 + 2; }
    int track_bottom() const { return list_bottom() - SCROLL_W + 4 - 2; }
    bool Thumb(int *thumb_top, int *thumb_bottom) const
    {
        const int count = static_cast<int>(entries.size());
        // Also keeps last below from being 0, by which the thumb's position is divided.
        if (count <= KIV_CHOOSER_ROWS) return false;
        const int track = track_bottom() - track_top();
        // The thumb's share of the track is the share of rows shown, but at least 8 pixels. With
        // 34 entries and a track of 269 pixels the height is 269 * 17 / 34 = 134; at first = 17,
        // the last position, the thumb starts 135 below the track's top and ends exactly at its
        // bottom.
        const int height = std::max(8, track * KIV_CHOOSER_ROWS / count);
        const int last = count - KIV_CHOOSER_ROWS;
        *thumb_top = track_top() + (track - height) * first / last;
        *thumb_bottom = *thumb_top + height;
        return true;
    }

    void Scroll(int rows)
    {
        // With 40 entries the last position is 23, so a page down from 20 stops at 23 and the
        // list's end stays filled.
        const int last = std::max(0, static_cast<int>(entries.size()) - KIV_CHOOSER_ROWS);
        first = std::clamp(first + rows, 0, last);
    }

    // Goes into a folder; a folder that cannot be read keeps the one shown
    // and says why, its name shortened at the front to fit the sheet.
    void Enter(const std::string &to)
    {
        std::vector<Entry> listed;
        int error = 0;
        if (!List_Folder(to, listed, &error)) {
            const std::string lead = "Ordner nicht lesbar (" + Sys_Error_Reason(error) + "): ";
            const double room = line_width() - Font_Text_Advance(0, lead.c_str(), lead.size());
            note = lead + Font_Fit_End(0, Utf8_To_Cp850(to.c_str()), room);
            return;
        }
        folder = to;
        entries = std::move(listed);
        // The old position could lie past the end of the new list.
        first = 0;
        note.clear();
    }

    // Paints the whole sheet anew from the current state. It leaves the view and the drawing
    // colour changed; KIVGetFileNameEx saves both before its loop and puts them back afterwards.
    void Draw() const
    {
        const int grey = Nearest_RGB_Color(224, 224, 224), bar = Nearest_RGB_Color(192, 192, 214);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(grey);
        pxRect(left, top, right(), bottom());
        pxFgc(bar);
        pxRect(left, top, right(), top + BAR_H);
        pxFgc(BLACK_CI);
        pxLine(left, top, right(), top);
        pxLine(left, bottom(), right(), bottom());
        pxLine(left, top, left, bottom());
        pxLine(right(), top, right(), bottom());
        pxBTxt(left, top, right(), top + BAR_H, setup.title.c_str(), static_cast<int>(setup.title.size()), 2);
        const std::string lead = "Ordner: ";
        const std::string shown = Font_Fit_End(
            0, Utf8_To_Cp850(folder.c_str()), line_width() - Font_Text_Advance(0, lead.c_str(), lead.size()));
        pxText(left + LIST_LEFT, top + 50, (lead + shown).c_str());
        // The list.
        pxFgc(WHITE_CI);
        pxRect(left + LIST_LEFT, list_top(), list_right(), list_bottom());
        pxFgc(BLACK_CI);
        pxLine(left + LIST_LEFT, list_top(), list_right(), list_top());
        pxLine(left + LIST_LEFT, list_bottom(), list_right(), list_bottom());
        pxLine(left + LIST_LEFT, list_top(), left + LIST_LEFT, list_bottom());
        pxLine(list_right(), list_top(), list_right(), list_bottom());
        for (int i = 0; i < KIV_CHOOSER_ROWS && first + i < static_cast<int>(entries.size()); ++i) {
            const Entry &e = entries[static_cast<size_t>(first + i)];
            std::string text = e.name == ".." ? ".. (übergeordneter Ordner)" : Utf8_To_Cp850(e.name.c_str());
            // The slash belongs to the drawn text only; e.name stays bare, as Press joins it to
            // the folder's path.
            if (e.folder && e.name != "..") text += "/";
            pxText(left + LIST_LEFT + 6, list_top() + i * KIV_CHOOSER_ROW_H + 13, text.c_str());
        }
        // The arrows that scroll, beside the list.
        const int ax = list_right() + 4, aw = SCROLL_W - 4;
        pxFgc(BUTTON_CI);
        pxRect(ax, list_top(), ax + aw, list_top() + aw);
        pxRect(ax, list_bottom() - aw, ax + aw, list_bottom());
        pxFgc(BLACK_CI);
        pxTri(ax + 3, list_top() + aw - 4, ax + aw - 3, list_top() + aw - 4, ax + aw / 2, list_top() + 4);
        pxTri(ax + 3, list_bottom() - aw + 4, ax + aw - 3, list_bottom() - aw + 4, ax + aw / 2,
              list_bottom() - 4);
        int thumb_top = 0, thumb_bottom = 0;
        if (Thumb(&thumb_top, &thumb_bottom)) {
            pxFgc(WHITE_CI);
            pxRect(ax, track_top(), ax + aw, track_bottom());
            pxFgc(BUTTON_CI);
            pxRect(ax + 1, thumb_top, ax + aw - 1, thumb_bottom);
            pxFgc(BLACK_CI);
            pxLine(ax + 1, thumb_top, ax + aw - 1, thumb_top);
            pxLine(ax + 1, thumb_bottom, ax + aw - 1, thumb_bottom);
        }
        // The filter, a note and the cancel button.
        pxText(left + LIST_LEFT, list_bottom() + 18, ("Dateityp: " + setup.filter).c_str());
        if (!note.empty()) {
            pxFgc(Nearest_RGB_Color(230, 0, 0));
            pxText(left + LIST_LEFT, list_bottom() + 34, note.c_str());
        }
        pxFgc(BUTTON_CI);
        pxRect(left + 20, bottom() - 30, left + 100, bottom() - 10);
        pxFgc(BLACK_CI);
        pxBTxt(left + 20, bottom() - 30, left + 100, bottom() - 10, "Abbrechen", 9, 2);
        Quorwin_Present();
    }

    enum { GO_ON, CHOSEN, CANCELLED };

    // Acts on a press at (x, y); the chosen path in *path.
    int Press(int x, int y, std::string *path)
    {
        // The areas are tested from the outside in: off the sheet, the cancel button, the scroll
        // column, then the list. What is left over on the sheet does nothing.
        if (x < left || x > right() || y < top || y > bottom()) return CANCELLED;
        if (x >= left + 20 && x <= left + 100 && y >= bottom() - 30 && y <= bottom() - 10) return CANCELLED;
        const int ax = list_right() + 4;
        if (x >= ax && x <= ax + SCROLL_W - 4) {
            // The arrows end 16 pixels inside the list's height and the track begins at 18, so one
            // press cannot both step a row and turn a page.
            if (y >= list_top() && y <= list_top() + SCROLL_W - 4) Scroll(-1);
            if (y >= list_bottom() - SCROLL_W + 4 && y <= list_bottom()) Scroll(1);
            // A press on the track above or below the thumb turns a page.
            int thumb_top = 0, thumb_bottom = 0;
            if (Thumb(&thumb_top, &thumb_bottom) && y >= track_top() && y <= track_bottom()) {
                if (y < thumb_top) Scroll(-KIV_CHOOSER_ROWS);
                if (y > thumb_bottom) Scroll(KIV_CHOOSER_ROWS);
            }
            return GO_ON;
        }
        if (x < left + LIST_LEFT || x > list_right() || y < list_top() || y > list_bottom()) return GO_ON;
        // A press 40 pixels below the list's top gives 40 / 18 = 2, the third row shown. In a
        // short list the rows below the last entry are caught by the next test.
        const int row = first + (y - list_top()) / KIV_CHOOSER_ROW_H;
        if (row >= static_cast<int>(entries.size())) return GO_ON;
        // This refers into entries, which Enter replaces, so e must not be used after an Enter;
        // each branch returns at once.
        const Entry &e = entries[static_cast<size_t>(row)];
        if (e.name == "..") {
            Enter(fs::path(folder).parent_path().string());
            return GO_ON;
        }
        const std::string full = (fs::path(folder) / e.name).string();
        if (e.folder) {
            Enter(full);
            return GO_ON;
        }
        // The closing zero needs a byte too: with a length of 80, a path of 79 bytes passes and
        // one of 80 is refused. The copy at the end of KIVGetFileNameEx relies on this test.
        if (static_cast<int>(full.size()) >= setup.length) {
            note = "Der Name ist zu lang (höchstens " + std::to_string(setup.length - 1) + " Zeichen).";
            return GO_ON;
        }
        *path = full;
        return CHOSEN;
    }
};

} // namespace

void InitKIVGetFileNameEx(const char *title, const char *start_folder, const char *filter, int /*mode*/,
                          int length)
{
    setup.set = true;
    setup.title = title ? title : "";
    setup.filter = filter ? filter : "";
    setup.start = start_folder;
    setup.length = length;
}

int KIVGetFileNameEx(char *name)
{
    // A length below 2 has no room for even one character and the closing zero.
    if (!setup.set || !name || setup.length < 2) return -1;
    Chooser c;
    // Centred, but never left of the screen's edge: on a screen narrower than the sheet the
    // difference is negative and 0 is taken.
    c.left = std::max(0, (NPIXEL_X - KIV_CHOOSER_W) / 2);
    c.top = std::max(0, (NPIXEL_Y - KIV_CHOOSER_H) / 2);
    c.Enter(Start_Folder(setup.start));
    // Both are still empty only when the start folder could not be listed; the root is tried then,
    // and success also clears the note of the first failure.
    if (c.entries.empty() && c.folder.empty()) c.Enter("/");

    // Must come before the first Draw and after left and top are set, as it keeps what the sheet
    // will cover.
    Quorwin_Saved_Rect *saved = Save_Screen_Rectangle(c.left, c.top, c.right(), c.bottom());
    const int old_fg = pxQFgc();
    int view[4];
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    // The press that opened the chooser and the keys typed before it do not act in it.
    while (M_LEFT && Get_Mouse_Event()) {
    }
    Quorwin_Drop_Pending_Keys();
    std::string path;
    int state = Chooser::GO_ON;
    while (state == Chooser::GO_ON) {
        c.Draw();
        Get_Mouse_Event();
        if (getkeymask()) {
            Quorwin_Clear_Close();
            state = Chooser::CANCELLED;
            break;
        }
        const int key = hitkey();
        if (key != -1) {
            getkey();
            if (key == FORM_KEY_ESC) state = Chooser::CANCELLED;
            // In the root the parent is the root itself, so the key only lists it again from the
            // top.
            if (key == FORM_KEY_BACKSPACE) c.Enter(fs::path(c.folder).parent_path().string());
            if (key == FORM_KEY_PAGE_UP) c.Scroll(-KIV_CHOOSER_ROWS);
            if (key == FORM_KEY_PAGE_DOWN) c.Scroll(KIV_CHOOSER_ROWS);
            if (key == FORM_KEY_UP) c.Scroll(-1);
            if (key == FORM_KEY_DOWN) c.Scroll(1);
            // Back to the top, so that the sheet shows the key's effect before the wheel or a
            // press is looked at.
            continue;
        }
        if (M_SCROLL) c.Scroll(M_SCROLL > 0 ? -3 : 3);
        if (M_LEFT) {
            // The position is taken before the wait for the release, since the events read there
            // may move it. Without the wait, a button still held would count again in the next
            // pass and act on the newly entered folder.
            const int x = M_XPOS, y = M_YPOS;
            while (M_LEFT && Get_Mouse_Event()) {
            }
            state = c.Press(x, y, &path);
        }
    }
    // Every way out of the loop comes through here, cancelling included, so the screen, the view
    // and the colour are put back in each case.
    Restore_Screen_Rectangle(saved);
    pxView(view[0], view[1], view[2], view[3]);
    pxFgc(old_fg);
    Quorwin_Present();
    if (state != Chooser::CHOSEN) return 1;
    std::memcpy(name, path.c_str(), path.size() + 1);
    return 0;
}
