// Headless back end of the windowing stand-in: a cairo image surface as the screen.
#include "platform/quorwin.h"

#include "platform/cp850.h"
#include "platform/kiv.h"
#include "platform/olirender_graphic.h"

#include <cairo.h>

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
    cairo_surface_t *surface = nullptr;
    cairo_t *cr = nullptr;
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

// Drawing before the graphics mode is set up goes into a surface made on demand,
// so that helpers can be called in any order.
cairo_t *Screen(void)
{
    if (!screen.cr) Init_Grafik_Mode();
    return screen.cr;
}

void Set_Source(cairo_t *cr, int colour)
{
    cairo_set_source_rgb(cr, ((colour >> 16) & 0xff) / 255.0, ((colour >> 8) & 0xff) / 255.0,
                         (colour & 0xff) / 255.0);
}

// Clips to the view port; pixel coordinates are absolute screen coordinates.
void Begin_Draw(cairo_t *cr)
{
    cairo_save(cr);
    cairo_rectangle(cr, screen.view[0], screen.view[1], screen.view[2] - screen.view[0] + 1,
                    screen.view[3] - screen.view[1] + 1);
    cairo_clip(cr);
    Set_Source(cr, screen.fg);
}

void Select_Font(cairo_t *cr)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           screen.font == 1 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, screen.font == 2 ? 10.0 : 13.0);
}

// Texts of the system are code page 850; cairo draws UTF-8.
std::string To_Utf8(const char *text, int length) { return Cp850_To_Utf8(text, length < 0 ? 0 : length); }

} // namespace

int Init_Grafik_Mode(void)
{
    if (screen.cr) return 1;
    screen.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, NPIXEL_X, NPIXEL_Y);
    screen.cr = cairo_create(screen.surface);
    screen.view[0] = 0;
    screen.view[1] = 0;
    screen.view[2] = NPIXEL_X - 1;
    screen.view[3] = NPIXEL_Y - 1;
    cairo_set_source_rgb(screen.cr, 1, 1, 1);
    cairo_paint(screen.cr);
    return 1;
}

void Exit_Grafik_Mode(void)
{
    if (screen.cr) cairo_destroy(screen.cr);
    if (screen.surface) cairo_surface_destroy(screen.surface);
    screen.cr = nullptr;
    screen.surface = nullptr;
}

int Init_Prop_Sheets(void) { return 1; }
void Exit_Prop_Sheets(void) {}

int Quorwin_Save_Screen_Png(const char *path)
{
    if (!screen.surface || !path) return 0;
    cairo_surface_flush(screen.surface);
    return cairo_surface_write_to_png(screen.surface, path) == CAIRO_STATUS_SUCCESS;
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
    Screen();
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
    cairo_t *cr = Screen();
    Begin_Draw(cr);
    cairo_rectangle(cr, left, top, right - left + 1, bottom - top + 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

void pxLine(int x1, int y1, int x2, int y2)
{
    if (screen.fg < 0) return;
    cairo_t *cr = Screen();
    Begin_Draw(cr);
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
    cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void pxText(int x, int y, const char *text)
{
    if (!text || screen.fg < 0) return;
    cairo_t *cr = Screen();
    Begin_Draw(cr);
    Select_Font(cr);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_move_to(cr, x, y + fe.ascent);
    cairo_show_text(cr, To_Utf8(text, static_cast<int>(strlen(text))).c_str());
    cairo_restore(cr);
}

int pxQTxX(const char *text)
{
    if (!text) return 0;
    cairo_t *cr = Screen();
    cairo_save(cr);
    Select_Font(cr);
    cairo_text_extents_t te;
    cairo_text_extents(cr, To_Utf8(text, static_cast<int>(strlen(text))).c_str(), &te);
    cairo_restore(cr);
    return static_cast<int>(te.x_advance + 0.5);
}

void pxBTxt(int left, int top, int right, int bottom, const char *text, int length, int flags)
{
    if (!text || screen.fg < 0) return;
    if (length < 0) length = static_cast<int>(strlen(text));
    cairo_t *cr = Screen();
    std::string utf8 = To_Utf8(text, length);
    Begin_Draw(cr);
    cairo_rectangle(cr, left, top, right - left + 1, bottom - top + 1);
    cairo_clip(cr);
    Select_Font(cr);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_text_extents_t te;
    cairo_text_extents(cr, utf8.c_str(), &te);
    double x = left;
    if (flags & 1)
        x = (left + right + 1 - te.x_advance) / 2.0;
    else if (flags & 2)
        x = right + 1 - te.x_advance;
    double y = (top + bottom + 1) / 2.0 + (fe.ascent - fe.descent) / 2.0;
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, utf8.c_str());
    cairo_restore(cr);
}

void pxFlsh(void)
{
    if (screen.surface) cairo_surface_flush(screen.surface);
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
    cairo_surface_t *picture = Render_Decode_Bmp(bytes);
    if (!picture) return 0;
    int pw = cairo_image_surface_get_width(picture), ph = cairo_image_surface_get_height(picture);
    if (src_right < 0 || src_right >= pw) src_right = pw - 1;
    if (src_bottom < 0 || src_bottom >= ph) src_bottom = ph - 1;
    src_left = src_left < 0 ? 0 : src_left;
    src_top = src_top < 0 ? 0 : src_top;
    int sw = src_right - src_left + 1, sh = src_bottom - src_top + 1;
    int tw = right - left + 1, th = bottom - top + 1;
    if (sw <= 0 || sh <= 0 || tw <= 0 || th <= 0) {
        cairo_surface_destroy(picture);
        return 0;
    }
    // The transparent colour becomes alpha 0 in a copy of the picture.
    cairo_surface_t *masked = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_surface_flush(picture);
    const unsigned char *in = cairo_image_surface_get_data(picture);
    unsigned char *out = cairo_image_surface_get_data(masked);
    int in_stride = cairo_image_surface_get_stride(picture),
        out_stride = cairo_image_surface_get_stride(masked);
    uint32_t key = red < 0 ? 0xffffffffu : static_cast<uint32_t>(Nearest_Color_Index(red, green, blue));
    for (int y = 0; y < ph; ++y) {
        const uint32_t *src = reinterpret_cast<const uint32_t *>(in + y * in_stride);
        uint32_t *dst = reinterpret_cast<uint32_t *>(out + y * out_stride);
        for (int x = 0; x < pw; ++x) {
            uint32_t rgb = src[x] & 0xffffff;
            dst[x] = rgb == key ? 0 : (0xff000000u | rgb);
        }
    }
    cairo_surface_mark_dirty(masked);
    cairo_t *cr = Screen();
    Begin_Draw(cr);
    cairo_rectangle(cr, left, top, tw, th);
    cairo_clip(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, static_cast<double>(tw) / sw, static_cast<double>(th) / sh);
    cairo_set_source_surface(cr, masked, -src_left, -src_top);
    // Screen pictures keep their pixels: no smoothing at the scale.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(masked);
    cairo_surface_destroy(picture);
    return 1;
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
