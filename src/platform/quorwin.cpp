// The windowing stand-in: its state, message boxes and text widths; what
// draws goes to the screen back end (screen.h), loaded when a screen is made.
#include "platform/quorwin.h"

#include "platform/fontmetrics.h"
#include "platform/kiv.h"
#include "platform/screen.h"

#include <cstdio>
#include <cstring>
#include <deque>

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
    std::string help_file;
};

Screen_State screen;

struct Message_State {
    Quorwin_Message_Rec pending;
    std::vector<Quorwin_Message_Rec> log;
    std::deque<int> answers;
};

Message_State messages;

// Drawing before the graphics mode is set up makes the screen on demand, so
// that helpers can be called in any order. Null when there is no back end.
const Screen_Backend_Rec *Screen(void)
{
    if (!screen.backend) Init_Grafik_Mode();
    return screen.backend;
}

Screen_Pen_Rec Pen(void)
{
    Screen_Pen_Rec pen;
    pen.colour = screen.fg;
    for (int i = 0; i < 4; i++) pen.view[i] = screen.view[i];
    pen.font = screen.font;
    return pen;
}

} // namespace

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

int Init_Prop_Sheets(void) { return 1; }
void Exit_Prop_Sheets(void) {}

int Quorwin_Save_Screen_Png(const char *path)
{
    return screen.backend && path ? screen.backend->save_png(path) : 0;
}

int Nearest_Color_Index(int red, int green, int blue)
{
    return ((red & 0xff) << 16) | ((green & 0xff) << 8) | (blue & 0xff);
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
    Screen_Pen_Rec pen = Pen();
    if (b) b->rect(&pen, left, top, right, bottom);
}

void pxLine(int x1, int y1, int x2, int y2)
{
    if (screen.fg < 0) return;
    const Screen_Backend_Rec *b = Screen();
    Screen_Pen_Rec pen = Pen();
    if (b) b->line(&pen, x1, y1, x2, y2);
}

void pxText(int x, int y, const char *text)
{
    if (!text || screen.fg < 0) return;
    const Screen_Backend_Rec *b = Screen();
    Screen_Pen_Rec pen = Pen();
    if (b) b->text(&pen, x, y, text);
}

// Measured from the shipped metrics of the screen fonts, exactly as cairo
// measures them, so that measuring needs no screen.
int pxQTxX(const char *text)
{
    if (!text) return 0;
    return static_cast<int>(Font_Text_Advance(screen.font, text, strlen(text)) + 0.5);
}

void pxBTxt(int left, int top, int right, int bottom, const char *text, int length, int flags)
{
    if (!text || screen.fg < 0) return;
    if (length < 0) length = static_cast<int>(strlen(text));
    const Screen_Backend_Rec *b = Screen();
    Screen_Pen_Rec pen = Pen();
    if (b) b->box_text(&pen, left, top, right, bottom, text, length, flags);
}

void pxFlsh(void)
{
    if (screen.backend) screen.backend->flush();
}

int pxDrawPartialTransparentDIB(const char *file, int src_left, int src_top, int src_right, int src_bottom,
                                int left, int top, int right, int bottom, int /*mode*/, int /*flags*/,
                                int red, int green, int blue)
{
    if (!file) return 0;
    char path[KIV_PATH_MAX];
    if (!KIVMapPath(file, path, sizeof path)) return 0;
    FILE *f = fopen(path, "rb");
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

namespace {

// Logs the pending box; in refresh mode its text goes to standard error instead.
void Finish_Message(int asked, int answer)
{
    Quorwin_Message_Rec rec = messages.pending;
    rec.asked = asked;
    rec.answer = answer;
    messages.pending = Quorwin_Message_Rec{};
    if (refresh_mode) {
        for (const std::string &l : rec.lines) fprintf(stderr, "%s\n", l.c_str());
        return;
    }
    messages.log.push_back(rec);
}

} // namespace

void Draw_Message(void) { Finish_Message(0, 0); }

int Answer_is_Yes(int /*default_button*/)
{
    // Without a scripted answer a question is answered "no": nothing is done unasked.
    int answer = 0;
    if (!refresh_mode && !messages.answers.empty()) {
        answer = messages.answers.front();
        messages.answers.pop_front();
    }
    Finish_Message(1, answer);
    return answer;
}

void PrintMessage(const char *text)
{
    Init_Message();
    Fill_Message(text);
    Finish_Message(0, 0);
}

int Init_Helpview(const char *help_file)
{
    screen.help_file = help_file ? help_file : "";
    return 1;
}

int Helpview(const char *topic) { return topic && !screen.help_file.empty(); }

const std::vector<Quorwin_Message_Rec> &Quorwin_Message_Log(void) { return messages.log; }

void Quorwin_Clear_Message_Log(void)
{
    messages.log.clear();
    messages.answers.clear();
}

void Quorwin_Push_Answer(int answer) { messages.answers.push_back(answer); }
