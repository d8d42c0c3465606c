// The windowing stand-in: its state, message boxes and text widths; what
// draws goes to the screen back end (screen.h), loaded when a screen is made.
#include "platform/quorwin.h"

#include "platform/quorhelp.h"

#include "platform/cp850.h"
#include "platform/errout.h"
#include "platform/fontmetrics.h"
#include "platform/kiv.h"
#include "platform/quortrace.h"
#include "platform/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <utility>

#include <unistd.h>

int NPIXEL_X = 1280;
int NPIXEL_Y = 1024;
int BLACK_CI = 0x000000;
int WHITE_CI = 0xffffff;
int MENUE_CI = 0xc0c0c0;
int BUTTON_CI = 0xd4d0c8;

namespace {

struct Screen_State {
    const Screen_Backend_Rec *backend = nullptr; // set while a screen is made
    int fg = 0x000000;
    int view[4] = {0, 0, 0, 0};
    int font = 0;
    unsigned line_pattern = 0;
    int mode = 0; // drawing mode of pxSBop
    int buffered = 0;
    bool window = false; // the window is open
    bool dirty = false;  // drawn since the window showed the surface
    std::string help_file;
};

Screen_State screen;

struct Message_State {
    Quorwin_Message_Rec pending;
    std::vector<Quorwin_Message_Rec> log;
};

Message_State messages;

// The answers a test gave for the next message boxes, made when first used:
// a deque allocates its blocks when it is made, and a refresh never asks.
std::deque<int> &Answers(void)
{
    static std::deque<int> answers;
    return answers;
}

// Drawing before the graphics mode is set up makes the screen on demand, so
// that helpers can be called in any order. Null when there is no back end.
const Screen_Backend_Rec *Screen(void)
{
    if (!screen.backend) (void)Init_Grafik_Mode(); // the back end is looked at below
    return screen.backend;
}

// The font of the screen fonts (0 normal, 1 bold, 2 small) for a font
// number: the desktop's numbers 0x1000 to 0x1003 are normal, bold (the wider
// one), small and normal; 0, 1 and 2 are themselves.
int Font_Index(int font)
{
    int base = font & 0xffff;
    if (base >= 0x1000) base -= 0x1000;
    return base == 1 || base == 2 ? base : 0;
}

// The desktop's 256-colour palette (the standard palette of its screens):
// 16 base colours, 16 greys, then 24 hues in three saturations at three
// intensities, the last 8 black.
int Palette_Colour(int index)
{
    static const int base[16] = {0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa,
                                 0xaa5500, 0xaaaaaa, 0x555555, 0x5555ff, 0x55ff55, 0x55ffff,
                                 0xff5555, 0xff55ff, 0xffff55, 0xffffff};
    static const int grey[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
    // Per intensity and saturation: the low component and the three steps up to the high one
    // (six-bit values, as the palette registers hold them).
    static const int ramp[9][5] = {{0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
                                   {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
                                   {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16}};
    auto eight = [](int six) { return six * 255 / 63; };
    if (index < 16) return base[index];
    if (index < 32) return eight(grey[index - 16]) * 0x010101;
    if (index >= 248) return 0;
    const int *v = ramp[(index - 32) / 24];
    const int hue = (index - 32) % 24, step = hue % 4, rising = v[step], falling = v[4 - step];
    // Red, green and blue of the six stretches from blue over magenta, red,
    // yellow, green and cyan back to blue: l the low value, h the high one,
    // r rising and f falling along the stretch.
    static const char stretch[6][4] = {"rlh", "hlf", "hrl", "fhl", "lhr", "lfh"};
    auto value = [&](char c) { return c == 'l' ? v[0] : c == 'h' ? v[4] : c == 'r' ? rising : falling; };
    const char *form = stretch[hue / 4];
    const int rgb[3] = {value(form[0]), value(form[1]), value(form[2])};
    return (eight(rgb[0]) << 16) | (eight(rgb[1]) << 8) | eight(rgb[2]);
}

Screen_Pen_Rec Pen(void)
{
    Screen_Pen_Rec pen;
    // In exclusive-or mode a colour number below 256 is an index of the
    // desktop's palette, as the zoom and rubber-band rectangles pass it (the
    // RGB values below 256 are the blues without red or green, up to pure
    // blue 0x0000ff, which no such drawing uses):
    // its bits turned over show plainly, where the number's own bits would
    // only tint the blue of the screen.
    pen.colour =
        screen.mode == 3 && screen.fg >= 0 && screen.fg < 256 ? Palette_Colour(screen.fg) : screen.fg;
    for (int i = 0; i < 4; i++) pen.view[i] = screen.view[i];
    pen.font = Font_Index(screen.font);
    pen.mode = screen.mode;
    screen.dirty = true; // every call that takes a pen draws
    return pen;
}

void Log(Quorwin_Draw_Kind kind, int width, std::vector<int> v, const char *text = nullptr)
{
    if (Quorwin_Recording_Draws())
        Quorwin_Log_Draw(kind, screen.fg, width, screen.line_pattern, screen.font, std::move(v), text,
                         screen.mode);
}

// The turned-text settings and the user fill area (pxOrnt, pxChH, pxSUFA).
struct Turn_State {
    Quorwin_Text_Setting_Rec text = {0.0, 0.0, 13.0, 1.0, 0.0};
    int pattern[16] = {};
    bool pattern_given = false;
    bool patterned = false; // fills go through the pattern
};

Turn_State turn;

// A record entry of a drawing call in the current colour and font.
Quorwin_Draw_Rec Draw_Entry(Quorwin_Draw_Kind kind, std::vector<int> v)
{
    Quorwin_Draw_Rec rec;
    rec.kind = kind;
    rec.colour = screen.fg;
    rec.font = screen.font;
    rec.v = std::move(v);
    rec.mode = screen.mode;
    return rec;
}

// A fill through the user pattern, when one is selected: drawn and logged
// here (true), else left to the solid fill (false).
bool Pattern_Fill(Quorwin_Draw_Kind kind, std::vector<int> v, int n, const int *x, const int *y)
{
    if (!turn.patterned) return false;
    const Screen_Backend_Rec *b = Screen();
    Screen_Pen_Rec pen = Pen();
    if (Quorwin_Recording_Draws()) {
        Quorwin_Draw_Rec rec = Draw_Entry(kind, std::move(v));
        rec.fill_pattern.assign(turn.pattern, turn.pattern + 16);
        Quorwin_Log_Draw_Rec(std::move(rec));
    }
    if (b && b->pattern_fill) b->pattern_fill(&pen, n, x, y, turn.pattern);
    return true;
}

// The program's end when the display goes away (Quorwin_End_When_Display_Goes).
void (*display_gone_end)(void) = nullptr;

} // namespace

void Quorwin_End_When_Display_Goes(void (*end)(void)) { display_gone_end = end; }

int Quorwin_Open_Window(const char *title, char *reason, size_t reason_size)
{
    if (reason && reason_size) reason[0] = 0;
    if (screen.window) return 1;
    const Screen_Backend_Rec *backend = Screen_Backend();
    if (!backend) {
        if (reason && reason_size) snprintf(reason, reason_size, "die Bildschirmausgabe fehlt");
        return 0;
    }
    // Nothing but a reachable display makes a window: without DISPLAY (or a
    // Wayland display) SDL would fall back to a dummy driver.
    const char *x11 = getenv("DISPLAY"), *wayland = getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        if (reason && reason_size) snprintf(reason, reason_size, "keine Anzeige (DISPLAY ist nicht gesetzt)");
        return 0;
    }
    int w = NPIXEL_X, h = NPIXEL_Y;
    // Before the display library, which then leaves SIGTERM to us.
    Quorwin_Catch_Terminate();
    backend->end_when_display_goes(display_gone_end);
    if (!backend->open_window(title, &w, &h, reason, reason_size)) return 0;
    Exit_Grafik_Mode(); // a headless screen made before is replaced
    NPIXEL_X = w;
    NPIXEL_Y = h;
    screen.window = true;
    if (!Init_Grafik_Mode()) {
        backend->close_window();
        screen.window = false;
        if (reason && reason_size) snprintf(reason, reason_size, "kein Speicher fuer den Bildschirm");
        return 0;
    }
    screen.dirty = true;
    Quorwin_Present();
    return 1;
}

int Quorwin_Has_Window(void) { return screen.window; }

namespace {

void (*present_hook)(void) = nullptr;

// Runs the present hook with a fresh pen and gives the caller's back; a
// present the hook itself makes does not run it again.
void Run_Present_Hook(void)
{
    static bool running = false;
    if (!present_hook || running) return;
    running = true;
    const int fg = screen.fg, font = screen.font, mode = screen.mode;
    const unsigned line_pattern = screen.line_pattern;
    const bool patterned = turn.patterned;
    int view[4];
    std::copy(screen.view, screen.view + 4, view);
    screen.fg = BLACK_CI;
    screen.mode = 0;
    screen.line_pattern = 0;
    turn.patterned = false;
    screen.view[0] = 0;
    screen.view[1] = 0;
    screen.view[2] = NPIXEL_X - 1;
    screen.view[3] = NPIXEL_Y - 1;
    present_hook();
    screen.fg = fg;
    screen.font = font;
    screen.mode = mode;
    screen.line_pattern = line_pattern;
    turn.patterned = patterned;
    std::copy(view, view + 4, screen.view);
    running = false;
}

} // namespace

void Quorwin_Set_Present_Hook(void (*hook)(void)) { present_hook = hook; }

void Quorwin_Present(void)
{
    Run_Present_Hook();
    if (!screen.window || !screen.backend || !screen.dirty) return;
    screen.dirty = false;
    screen.backend->present();
}

int Quorwin_Pixel(int x, int y) { return screen.backend ? screen.backend->pixel(x, y) : -1; }

int Init_Grafik_Mode(void)
{
    if (screen.backend) return 1;
    const Screen_Backend_Rec *backend = Screen_Backend();
    if (!backend || !backend->init(NPIXEL_X, NPIXEL_Y)) return 0;
    screen.backend = backend;
    screen.view[0] = 0;
    screen.view[1] = 0;
    screen.view[2] = NPIXEL_X - 1;
    screen.view[3] = NPIXEL_Y - 1;
    return 1;
}

void Exit_Grafik_Mode(void)
{
    if (screen.backend) screen.backend->exit();
    screen.backend = nullptr;
}

void Quorwin_Close_Window(void)
{
    if (!screen.window) return;
    const Screen_Backend_Rec *b = Screen_Backend();
    Exit_Grafik_Mode();
    if (b) b->close_window();
    screen.window = false;
}

int Init_Prop_Sheets(void) { return 1; }
void Exit_Prop_Sheets(void) {}

int Quorwin_Save_Screen_Png(const char *path)
{
    return screen.backend && path ? screen.backend->save_png(path) : 0;
}

int Nearest_Color_Index(int red, int green, int blue)
{
    // Components beyond 0 to 255 (a lightened colour) take the nearest end.
    auto c = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    return (c(red) << 16) | (c(green) << 8) | c(blue);
}

int Nearest_RGB_Color(int red, int green, int blue) { return Nearest_Color_Index(red, green, blue); }

int GetKIVColor(int which)
{
    // -1 is the desktop's background; other numbers give the menu grey.
    return which == -1 ? Nearest_Color_Index(219, 213, 203) : Nearest_Color_Index(192, 192, 192);
}

void Init_RFont(void) { screen.font = 0; }

int Pop_RFont(int font)
{
    int old = screen.font;
    screen.font = font;
    return old;
}

void Push_RFont(int font) { screen.font = font; }
int Quorwin_Current_Font(void) { return screen.font; }

void pxFgc(int colour) { screen.fg = colour; }
int pxQFgc(void) { return screen.fg; }

void pxView(int left, int top, int right, int bottom)
{
    Screen(); // made first, so that its whole-screen view does not replace this one later
    screen.view[0] = left;
    screen.view[1] = top;
    screen.view[2] = right;
    screen.view[3] = bottom;
}

void pxQVwp(int *left, int *top, int *right, int *bottom)
{
    Screen();
    if (left) *left = screen.view[0];
    if (top) *top = screen.view[1];
    if (right) *right = screen.view[2];
    if (bottom) *bottom = screen.view[3];
}

void pxRect(int left, int top, int right, int bottom)
{
    if (screen.fg < 0) return;
    const Screen_Backend_Rec *b = Screen();
    const int px[4] = {left, right, right, left}, py[4] = {top, top, bottom, bottom};
    if (Pattern_Fill(QUORWIN_DRAW_RECT, {left, top, right, bottom}, 4, px, py)) return;
    Screen_Pen_Rec pen = Pen();
    Log(QUORWIN_DRAW_RECT, 0, {left, top, right, bottom});
    if (b) b->rect(&pen, left, top, right, bottom);
}

void pxLine(int x1, int y1, int x2, int y2)
{
    if (screen.fg < 0) return;
    const Screen_Backend_Rec *b = Screen();
    Screen_Pen_Rec pen = Pen();
    Log(QUORWIN_DRAW_LINE, 1, {x1, y1, x2, y2});
    if (!b) return;
    if (screen.line_pattern)
        b->thick_line(&pen, x1, y1, x2, y2, 1, screen.line_pattern);
    else
        b->line(&pen, x1, y1, x2, y2);
}

void pxFill(int n, const int *x, const int *y)
{
    if (screen.fg < 0 || n < 1 || !x || !y) return;
    const Screen_Backend_Rec *b = Screen();
    std::vector<int> v;
    if (Quorwin_Recording_Draws())
        for (int i = 0; i < n; i++) v.insert(v.end(), {x[i], y[i]});
    if (Pattern_Fill(QUORWIN_DRAW_FILL, v, n, x, y)) return;
    Screen_Pen_Rec pen = Pen();
    Log(QUORWIN_DRAW_FILL, 0, std::move(v));
    if (b) b->fill(&pen, n, x, y);
}

void pxTkLn(int x1, int y1, int x2, int y2, int width)
{
    if (screen.fg < 0) return;
    const Screen_Backend_Rec *b = Screen();
    Screen_Pen_Rec pen = Pen();
    Log(QUORWIN_DRAW_THICK_LINE, width, {x1, y1, x2, y2});
    if (b) b->thick_line(&pen, x1, y1, x2, y2, width, screen.line_pattern);
}

void pxTri(int x1, int y1, int x2, int y2, int x3, int y3)
{
    const int x[3] = {x1, x2, x3}, y[3] = {y1, y2, y3};
    pxFill(3, x, y);
}

void pxArc(int a, int b_axis, int cx, int cy, int sx, int sy, int ex, int ey, int mode)
{
    if (screen.fg < 0) return;
    const Screen_Backend_Rec *b = Screen();
    Screen_Pen_Rec pen = Pen();
    Log(QUORWIN_DRAW_ARC, 1, {a, b_axis, cx, cy, sx, sy, ex, ey, mode});
    if (b) b->arc(&pen, a, b_axis, cx, cy, sx, sy, ex, ey, mode);
}

void pxCrcl(int x, int y, int radius)
{
    // A full turn: start and end on the same point, the long way.
    pxArc(radius, radius, x, y, x + radius, y, x + radius, y, 0);
}

void pxMask(int left, int top, int right, int bottom, const void *bits, int bytes_per_row)
{
    if (screen.fg < 0 || !bits) return;
    const Screen_Backend_Rec *b = Screen();
    Screen_Pen_Rec pen = Pen();
    if (b) b->mask(&pen, left, top, right, bottom, static_cast<const unsigned char *>(bits), bytes_per_row);
}

void pxSULn(unsigned pattern) { screen.line_pattern = pattern == 0xffffffffu ? 0 : pattern; }
// Style 0 solid; 4 the broken line of centre lines and hidden edges (dashes
// of 12 pixels, gaps of 4); other styles leave the line as it is.
void pxSLn(int value)
{
    // One bit a pixel along the line, highest bit first: 2 dotted, 4 dashed (hidden edges, gaps,
    // bolt holes), 5 dash-dot (system lines).
    if (value == 0) screen.line_pattern = 0;
    if (value == 2) screen.line_pattern = 0xccccccccu;
    if (value == 4) screen.line_pattern = 0xfff0fff0u;
    if (value == 5) screen.line_pattern = 0xffff0f00u;
}

int pxBuff(int value)
{
    int old = screen.buffered;
    if (value != -1) screen.buffered = value;
    return old;
}

void Set_RFont(int font) { screen.font = font; }
void pxSFnt(int font) { screen.font = font; }

struct Quorwin_Saved_Rect {
    int left, top, right, bottom;
    std::vector<unsigned> pixels;
};

Quorwin_Saved_Rect *Save_Screen_Rectangle(int left, int top, int right, int bottom)
{
    const Screen_Backend_Rec *b = Screen();
    if (!b || right < left || bottom < top) return nullptr;
    try {
        Quorwin_Saved_Rect *saved = new Quorwin_Saved_Rect{left, top, right, bottom, {}};
        saved->pixels.resize(static_cast<size_t>(right - left + 1) * static_cast<size_t>(bottom - top + 1));
        b->save_rect(left, top, right, bottom, saved->pixels.data());
        return saved;
    } catch (...) {
        return nullptr;
    }
}

void Restore_Screen_Rectangle(Quorwin_Saved_Rect *saved)
{
    if (!saved) return;
    const Screen_Backend_Rec *b = Screen();
    if (b) {
        b->restore_rect(saved->left, saved->top, saved->right, saved->bottom, saved->pixels.data());
        screen.dirty = true;
    }
    delete saved;
}

void Discard_Screen_Rectangle(Quorwin_Saved_Rect *saved) { delete saved; }

void pxText(int x, int y, const char *text)
{
    if (!text || screen.fg < 0) return;
    const Screen_Backend_Rec *b = Screen();
    Screen_Pen_Rec pen = Pen();
    Log(QUORWIN_DRAW_TEXT, 0, {x, y}, text);
    if (b) b->text(&pen, x, y, text);
}

// Measured from the shipped metrics of the screen fonts, exactly as cairo
// measures them, so that measuring needs no screen.
int pxQTxX(const char *text)
{
    if (!text) return 0;
    return static_cast<int>(Font_Text_Advance(Font_Index(screen.font), text, strlen(text)) + 0.5);
}

void pxBTxt(int left, int top, int right, int bottom, const char *text, int length, int flags)
{
    if (!text || screen.fg < 0) return;
    if (length < 0) length = static_cast<int>(strlen(text));
    const Screen_Backend_Rec *b = Screen();
    Screen_Pen_Rec pen = Pen();
    if (Quorwin_Recording_Draws())
        Log(QUORWIN_DRAW_BOX_TEXT, 0, {left, top, right, bottom, flags},
            std::string(text, static_cast<size_t>(length)).c_str());
    if (b) b->box_text(&pen, left, top, right, bottom, text, length, flags);
}

void pxFlsh(void)
{
    if (screen.backend) screen.backend->flush();
    Quorwin_Present();
}

namespace {

// A picture named without a folder, or with one below it, is one of the
// program's own: it is looked for in the program's private data folder
// first, then as named (from the working folder). An absolute name is taken
// as it stands.
FILE *Open_Picture(const char *file)
{
    char path[KIV_PATH_MAX];
    const bool absolute = file[0] == '/' || file[0] == '\\' || (file[0] && file[1] == ':');
    const char *own = absolute ? nullptr : CurOb_Privat_Datapath();
    if (own && *own) {
        std::string in_own = std::string(own) + "/" + file;
        if (KIVMapPath(in_own.c_str(), path, sizeof path))
            if (FILE *f = fopen(path, "rb")) return f;
    }
    return KIVMapPath(file, path, sizeof path) ? fopen(path, "rb") : nullptr;
}

} // namespace

int pxDrawPartialTransparentDIB(const char *file, int src_left, int src_top, int src_right, int src_bottom,
                                int left, int top, int right, int bottom, int /*mode*/, int /*flags*/,
                                int red, int green, int blue)
{
    if (!file) return 0;
    FILE *f = Open_Picture(file);
    if (!f) return 0;
    std::vector<unsigned char> bytes;
    unsigned char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0 && bytes.size() < (64u << 20))
        bytes.insert(bytes.end(), buf, buf + n);
    fclose(f);
    const Screen_Backend_Rec *b = Screen();
    if (!b) return 0;
    Screen_Pen_Rec pen = Pen();
    const int source[4] = {src_left, src_top, src_right, src_bottom};
    const int target[4] = {left, top, right, bottom};
    return b->draw_bmp(&pen, bytes.data(), bytes.size(), source, target,
                       red < 0 ? -1 : Nearest_Color_Index(red, green, blue));
}

int pxDrawTransparentDIB(const char *file, int left, int top, int right, int bottom, int mode, int red,
                         int green, int blue, int flags)
{
    return pxDrawPartialTransparentDIB(file, 0, 0, -1, -1, left, top, right, bottom, mode, flags, red, green,
                                       blue);
}

int Draw_RPC_File(const char *, double, double) { return 0; }

void Draw_Funny_Area_to_PS(int style, int left, int top, int right, int bottom, int /*mode*/)
{
    if (style < 1) return;
    int old = screen.fg;
    // A sunken frame: dark upper left, light lower right; styles from 3 on are double.
    int depth = style >= 3 ? 2 : 1;
    for (int d = 0; d < depth; ++d) {
        screen.fg = Nearest_Color_Index(128, 128, 128);
        pxLine(left + d, top + d, right - d, top + d);
        pxLine(left + d, top + d, left + d, bottom - d);
        screen.fg = WHITE_CI;
        pxLine(left + d, bottom - d, right - d, bottom - d);
        pxLine(right - d, top + d, right - d, bottom - d);
    }
    screen.fg = old;
}

namespace {
void (*sometimes_func)(void) = nullptr;
}

void Fill_Stringlist_of_PS(void *string_list, int colour, const char *text)
{
    if (!string_list) return;
    PS_String_List *list = static_cast<PS_String_List *>(string_list);
    list->texts.push_back(text ? text : "");
    list->colours.push_back(colour);
}

void Set_CallSometimesFunc_to_PS(void (*fct)(void)) { sometimes_func = fct; }
void (*Quorwin_Sometimes_Func(void))(void) { return sometimes_func; }

void Init_Message(void) { messages.pending = Quorwin_Message_Rec{}; }

void Set_Message_Title(const char *title) { messages.pending.title = title ? title : ""; }

void Set_Message_Symbol(int, int, int, int) {}

void Fill_Message(const char *line) { messages.pending.lines.push_back(line ? line : ""); }

void Fill_Message_Path(const char *path) { messages.pending.lines.push_back(Utf8_To_Cp850(path)); }

void Set_Message_Enter_Answer(int answer) { messages.pending.enter_answer = answer ? 1 : 0; }

namespace {

// A modal box in the window: the lines, one button ("OK") or two ("Ja",
// "Nein"), answered by a click on a button or a key (j for yes, Esc or n for
// no, Enter as the question was set up: yes unless told otherwise). Returns
// the answer.
int Window_Box(const Quorwin_Message_Rec &rec, int asked)
{
    int old_fg = screen.fg, old_font = screen.font, v[4];
    for (int i = 0; i < 4; ++i) v[i] = screen.view[i];
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    screen.font = 0;
    // No box is wider than the screen: a longer line, a long path most of
    // all, goes on in the lines below it.
    const std::vector<std::string> lines = Quorwin_Box_Lines(rec.lines, NPIXEL_X - 80);
    int w = pxQTxX(rec.title.c_str()) + 40;
    for (const std::string &l : lines) w = std::max(w, pxQTxX(l.c_str()) + 40);
    w = std::min(std::max(w, 240), NPIXEL_X);
    int h = 24 + static_cast<int>(lines.size()) * RFONT_HEIGHT + 56;
    int left = (NPIXEL_X - w) / 2, top = (NPIXEL_Y - h) / 2, right = left + w - 1, bottom = top + h - 1;
    Quorwin_Saved_Rect *saved = Save_Screen_Rectangle(left, top, right, bottom);
    screen.fg = BUTTON_CI;
    pxRect(left, top, right, bottom);
    screen.fg = Nearest_RGB_Color(0, 0, 128);
    pxRect(left, top, right, top + 19);
    screen.fg = WHITE_CI;
    pxText(left + 6, top + 15, rec.title.c_str());
    screen.fg = BLACK_CI;
    for (int s = 0; s < 4; ++s) {
        const int x1[4] = {left, right, right, left}, y1[4] = {top, top, bottom, bottom};
        pxLine(x1[s], y1[s], x1[(s + 1) % 4], y1[(s + 1) % 4]);
    }
    int y = top + 24 + RFONT_HEIGHT;
    for (const std::string &l : lines) {
        pxText(left + 20, y - 4, l.c_str());
        y += RFONT_HEIGHT;
    }
    int buttons = asked ? 2 : 1, bw = 80, gap = 20;
    int bx = (left + right + 1 - buttons * bw - (buttons - 1) * gap) / 2, by = bottom - 36;
    const char *texts[2] = {asked ? "Ja" : "OK", "Nein"};
    for (int i = 0; i < buttons; ++i) {
        int l = bx + i * (bw + gap);
        screen.fg = WHITE_CI;
        pxRect(l, by, l + bw - 1, by + 25);
        screen.fg = BLACK_CI;
        pxLine(l, by, l + bw - 1, by);
        pxLine(l, by + 25, l + bw - 1, by + 25);
        pxLine(l, by, l, by + 25);
        pxLine(l + bw - 1, by, l + bw - 1, by + 25);
        // The button Enter presses: a second frame inside the first.
        if (!asked || (i == 0) == (rec.enter_answer != 0)) {
            pxLine(l + 1, by + 1, l + bw - 2, by + 1);
            pxLine(l + 1, by + 24, l + bw - 2, by + 24);
            pxLine(l + 1, by + 1, l + 1, by + 24);
            pxLine(l + bw - 2, by + 1, l + bw - 2, by + 24);
        }
        pxBTxt(l, by, l + bw - 1, by + 25, texts[i], static_cast<int>(strlen(texts[i])), 2);
    }
    // Only a key typed for the box answers it: a stale Enter says no "yes".
    Quorwin_Drop_Pending_Keys();
    Quorwin_Present();
    int answer = -1;
    while (answer < 0) {
        if (!GetKIVMessage(0, nullptr) && !Quorwin_Has_Window()) break;
        if (getkeymask()) break;
        int key = hitkey();
        if (key != -1) {
            getkey();
            if (key == 0x0D) answer = rec.enter_answer;
            if (key == 'j' || key == 'J') answer = 1;
            if (key == 0x1B || key == 'n' || key == 'N') answer = 0;
            continue;
        }
        if (!M_LEFT) continue;
        for (int i = 0; i < buttons; ++i) {
            int l = bx + i * (bw + gap);
            if (M_XPOS >= l && M_XPOS < l + bw && M_YPOS >= by && M_YPOS <= by + 25)
                answer = asked ? i == 0 : 1;
        }
        while (M_LEFT && Get_Mouse_Event()) {
        }
    }
    Restore_Screen_Rectangle(saved);
    screen.fg = old_fg;
    screen.font = old_font;
    for (int i = 0; i < 4; ++i) screen.view[i] = v[i];
    Quorwin_Present();
    return answer < 0 ? 0 : (asked ? answer : 0);
}

// Logs a message; in refresh mode its text goes to standard error instead.
void Log_Message(const Quorwin_Message_Rec &rec)
{
    if (refresh_mode) {
        for (const std::string &l : rec.lines) Err_Line(l.c_str());
        return;
    }
    messages.log.push_back(rec);
}

// The pending box, taken: one its caller gave no title is titled by its
// kind, so that no box shows without one (a warning of a module, which
// calls the library without a title, among them).
Quorwin_Message_Rec Take_Pending(int asked)
{
    Quorwin_Message_Rec rec = messages.pending;
    messages.pending = Quorwin_Message_Rec{};
    if (rec.title.empty()) rec.title = asked ? "Nachfrage" : "Hinweis";
    return rec;
}

// Logs the pending box.
void Finish_Message(int asked, int answer)
{
    Quorwin_Message_Rec rec = Take_Pending(asked);
    if (screen.window && !refresh_mode) answer = Window_Box(rec, asked);
    rec.asked = asked;
    rec.answer = answer;
    Log_Message(rec);
}

} // namespace

void Draw_Message(void) { Finish_Message(0, 0); }

// A message that stays while the program waits for another one: it is not
// modal, so the window shows no box that waits for a click; the text is
// recorded (or goes to standard error in refresh mode) like every message.
void Show_Message(void) { Log_Message(Take_Pending(0)); }

void Quit_Message(void) {}

void Draw_Prop_Sheet_Box(int left, int top, int right, int bottom)
{
    const int old = pxQFgc();
    pxFgc(Nearest_Color_Index(192, 192, 192));
    pxRect(left, top, right, bottom);
    pxFgc(WHITE_CI);
    pxLine(left, top, right, top);
    pxLine(left, top, left, bottom);
    pxFgc(Nearest_Color_Index(128, 128, 128));
    pxLine(left, bottom, right, bottom);
    pxLine(right, top, right, bottom);
    pxFgc(old);
}

int Answer_is_Yes(int /*default_button*/)
{
    // Without a scripted answer a question is answered "no": nothing is done unasked.
    int answer = 0;
    if (!refresh_mode && !screen.window && !Answers().empty()) {
        answer = Answers().front();
        Answers().pop_front();
    }
    Finish_Message(1, answer);
    return messages.log.empty() || refresh_mode ? answer : messages.log.back().answer;
}

void Fill_Message_Lines(const char *text)
{
    const std::string all = text ? text : "";
    for (size_t from = 0;;) {
        const size_t end = all.find('\n', from);
        Fill_Message(all.substr(from, end - from).c_str());
        if (end == std::string::npos) break;
        from = end + 1;
    }
}

void PrintMessage(const char *text)
{
    Init_Message();
    Fill_Message_Lines(text);
    Finish_Message(0, 0);
}

std::vector<std::string> Quorwin_Box_Lines(const std::vector<std::string> &lines, int width)
{
    const int old_font = screen.font;
    screen.font = 0;
    std::vector<std::string> out;
    for (const std::string &line : lines) {
        std::string rest = line;
        while (pxQTxX(rest.c_str()) > width) {
            // The longest head that fits, ended after its last '/' or blank
            // where it has one (a path breaks after a folder's name), else
            // cut where the room ends; at least one character goes on.
            size_t fits = 1;
            while (fits < rest.size() && pxQTxX(rest.substr(0, fits + 1).c_str()) <= width) ++fits;
            const size_t mark = rest.find_last_of("/ ", fits - 1);
            const size_t cut = mark != std::string::npos && mark > 0 ? mark + 1 : fits;
            std::string head = rest.substr(0, cut);
            while (!head.empty() && head.back() == ' ') head.pop_back();
            out.push_back(head);
            rest.erase(0, cut);
        }
        out.push_back(rest);
    }
    screen.font = old_font;
    return out;
}

int Init_Helpview(const char *help_file)
{
    screen.help_file = help_file ? help_file : "";
    return 1;
}

int Helpview(const char *topic) { return Helpview_Subject(topic, nullptr); }

int Helpview_Dialog(const char *topic, const char *title)
{
    if (!title || !*title) return Helpview_Subject(topic, "diesen Dialog");
    return Helpview_Subject(topic, (std::string("den Dialog \"") + title + "\"").c_str());
}

int Helpview_Subject(const char * /*topic*/, const char *subject)
{
    // The desktop's help files are in its own format, which no viewer here
    // reads: the help says so, naming what it was asked about in words (the
    // topic's name is the help file's own, of no use to the user) and the file.
    char mapped[KIV_PATH_MAX];
    const bool installed = !screen.help_file.empty() &&
                           KIVMapPath(screen.help_file.c_str(), mapped, sizeof mapped) &&
                           access(mapped, R_OK) == 0;
    std::string topic_line = std::string("Für ") + (subject && *subject ? subject : "dieses Fenster") +
                             " ist keine Hilfe verfügbar:";
    Init_Message();
    Set_Message_Title("Hilfe");
    Fill_Message(topic_line.c_str());
    if (screen.help_file.empty()) {
        Fill_Message("Es ist keine Hilfedatei eingerichtet.");
    } else if (!installed) {
        Fill_Message("Die Hilfedatei ist nicht installiert:");
        Fill_Message_Path(screen.help_file.c_str());
    } else {
        Fill_Message("Die Hilfedatei kann hier nicht angezeigt werden:");
        Fill_Message_Path(mapped);
    }
    Draw_Message();
    return 0;
}

const std::vector<Quorwin_Message_Rec> &Quorwin_Message_Log(void) { return messages.log; }

void Quorwin_Clear_Message_Log(void)
{
    messages.log.clear();
    Answers().clear();
}

void Quorwin_Push_Answer(int answer) { Answers().push_back(answer); }

// ---------------------------------------------------------------------------
// Exclusive-or drawing and pictures in a box.

void pxSBop(int mode) { screen.mode = mode == 3 ? 3 : 0; }

int pxDrawDIB(const char *file, int left, int top, int right, int bottom, int mode, int flags)
{
    if (pxDrawPartialTransparentDIB(file, 0, 0, -1, -1, left, top, right, bottom, mode, flags, -1, 0, 0))
        return 1;
    // No picture to show: a white box, framed, with the picture's name in it.
    const int old_fg = screen.fg, old_mode = screen.mode;
    screen.mode = 0;
    screen.fg = WHITE_CI;
    pxRect(left, top, right, bottom);
    screen.fg = BLACK_CI;
    pxLine(left, top, right, top);
    pxLine(right, top, right, bottom);
    pxLine(right, bottom, left, bottom);
    pxLine(left, bottom, left, top);
    const char *name = file ? file : "";
    for (const char *p = name; *p; ++p)
        if (*p == '\\' || *p == '/') name = p + 1;
    pxBTxt(left, top, right, bottom, name, static_cast<int>(strlen(name)), 2);
    screen.fg = old_fg;
    screen.mode = old_mode;
    return 0;
}

// ---------------------------------------------------------------------------
// Turned texts and fill patterns.

namespace {

// The base line's angle as drawn: never pointing to the left.
double Readable_Angle(double angle)
{
    if (!std::isfinite(angle)) return 0.0;
    double a = std::remainder(angle, 2 * M_PI); // -pi .. pi
    const double eps = 1e-9;
    if (a > M_PI / 2 + eps) a -= M_PI;
    if (a <= -M_PI / 2 + eps) a += M_PI;
    return a;
}

// Writes a turned text: glyph advances from the shipped metrics of the font
// (scaled to the size, widened, spaced), placed about the anchor as the flags
// say, and logged with its angle and anchor.
void Turned_Text(double x, double y, const char *text, int length, int flags, int font, double size,
                 double expansion, double spacing)
{
    if (!text || screen.fg < 0) return;
    const size_t n = length < 0 ? strlen(text) : strnlen(text, static_cast<size_t>(length));
    if (n == 0) return;
    const double metric_size = font == 2 ? 10.0 : 13.0;
    const double scale = size / metric_size * expansion, gap = spacing * size;
    std::vector<double> offsets(n);
    double w = 0;
    for (size_t k = 0; k < n; ++k) {
        offsets[k] = w;
        w += Font_Text_Advance(font, text + k, 1) * scale + (k + 1 < n ? gap : 0.0);
    }
    const int along = (flags & 2) ? 1 : (flags & 4) ? 2 : 0;
    const int across = (flags & 16) ? 1 : (flags & 32) ? 2 : 0;
    const double start = along == 1 ? -w / 2 : along == 2 ? -w : 0.0;
    for (double &o : offsets) o += start;
    const double angle = Readable_Angle(turn.text.angle);
    const Screen_Backend_Rec *b = Screen();
    Screen_Pen_Rec pen = Pen();
    if (Quorwin_Recording_Draws()) {
        Quorwin_Draw_Rec rec =
            Draw_Entry(QUORWIN_DRAW_TURNED_TEXT,
                       {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), flags});
        rec.text.assign(text, n);
        rec.angle = angle;
        rec.size = size;
        rec.anchor_along = along;
        rec.anchor_across = across;
        Quorwin_Log_Draw_Rec(std::move(rec));
    }
    if (!b || !b->turned_text) return;
    const Screen_Turned_Text_Rec t = {x, y, angle, size, font == 1 ? 1 : 0, expansion, across};
    b->turned_text(&pen, &t, text, static_cast<int>(n), offsets.data());
}

bool Positive(double v) { return std::isfinite(v) && v > 0; }

} // namespace

void pxOrnt(double angle, double slant)
{
    if (std::isfinite(angle)) turn.text.angle = angle;
    if (std::isfinite(slant)) turn.text.slant = slant;
}

void pxChH(double height)
{
    if (Positive(height)) turn.text.height = height;
}

void pxExpF(double factor)
{
    if (Positive(factor)) turn.text.expansion = factor;
}

void pxSpac(double spacing)
{
    if (std::isfinite(spacing) && spacing >= 0) turn.text.spacing = spacing;
}

double pxQGTX(const char *text, int length, int direction)
{
    if (direction != 0) return turn.text.height;
    if (!text) return 0;
    const size_t n = length < 0 ? strlen(text) : strnlen(text, static_cast<size_t>(length));
    if (n == 0) return 0;
    const int font = Font_Index(screen.font) == 1 ? 1 : 0;
    const double h = turn.text.height;
    return Font_Text_Advance(font, text, n) * h / 13.0 * turn.text.expansion +
           static_cast<double>(n - 1) * turn.text.spacing * h;
}

void pxRTxt(int x, int y, const char *text, int length, int flags)
{
    const int font = Font_Index(screen.font);
    Turned_Text(x, y, text, length, flags, font, font == 2 ? 10.0 : 13.0, 1.0, 0.0);
}

void pxGBTt(int left, int top, int right, int bottom, const char *text, int length, int flags)
{
    const double x = (flags & 2) ? (left + right) / 2.0 : (flags & 4) ? right : left;
    const double y = (flags & 16) ? bottom : (flags & 32) ? top : (top + bottom) / 2.0;
    Turned_Text(x, y, text, length, flags, Font_Index(screen.font) == 1 ? 1 : 0, turn.text.height,
                turn.text.expansion, turn.text.spacing);
}

Quorwin_Text_Setting_Rec Quorwin_Text_Setting(void) { return turn.text; }

void Quorwin_Set_Text_Setting(const Quorwin_Text_Setting_Rec &setting)
{
    pxOrnt(setting.angle, setting.slant);
    pxChH(setting.height);
    pxExpF(setting.expansion);
    pxSpac(setting.spacing);
}

void pxSUFA(const int *rows)
{
    if (!rows) return;
    for (int i = 0; i < 16; ++i) turn.pattern[i] = rows[i] & 0xffff;
    turn.pattern_given = true;
    turn.patterned = true;
}

void pxSFA(int style) { turn.patterned = style != 0 && turn.pattern_given; }
