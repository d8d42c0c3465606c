// The cairo back end of the screen: a cairo image surface as the screen, and
// the document renderer. Built into the shared object zugverb_screen.so.
#include "platform/screen.h"

#include "platform/cp850.h"
#include "platform/olirender.h"
#include "platform/olirender_graphic.h"
#include "platform/oliview.h"
#include "platform/screen_window.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Surface_State {
    cairo_surface_t *surface = nullptr;
    cairo_t *cr = nullptr;
};

Surface_State screen;

// A text of the masks as the screen shows it: the glyphs of the output font,
// so that the Greek letters and signs of the symbols (γ, ≤, Σ ...) look on
// the screen as they do in the report.
std::string Screen_Utf8(const char *text, size_t length)
{
    std::string out;
    for (size_t i = 0; text && i < length && text[i]; ++i)
        Utf8_Append(out, Render_Output_Font_Char(static_cast<unsigned char>(text[i])));
    return out;
}

// A context for measuring while no screen is made.
cairo_t *Measure_Context(void)
{
    static cairo_t *cr = nullptr;
    if (screen.cr) return screen.cr;
    if (!cr) {
        cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
        cr = cairo_create(s);
        cairo_surface_destroy(s);
    }
    return cr;
}

void Set_Source(cairo_t *cr, int colour)
{
    cairo_set_source_rgb(cr, ((colour >> 16) & 0xff) / 255.0, ((colour >> 8) & 0xff) / 255.0,
                         (colour & 0xff) / 255.0);
}

// Clips to the view port; pixel coordinates are absolute screen coordinates.
void Begin_Draw(cairo_t *cr, const Screen_Pen_Rec *pen)
{
    cairo_save(cr);
    cairo_rectangle(cr, pen->view[0], pen->view[1], pen->view[2] - pen->view[0] + 1,
                    pen->view[3] - pen->view[1] + 1);
    cairo_clip(cr);
    Set_Source(cr, pen->colour);
}

void Select_Font(cairo_t *cr, int font)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           font == 1 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, font == 2 ? 10.0 : 13.0);
}

} // namespace

// The surface as the window shows it (screen_window.cpp).
unsigned char *Screen_Surface_Pixels(int *width, int *height, int *stride)
{
    if (!screen.surface) return nullptr;
    cairo_surface_flush(screen.surface);
    *width = cairo_image_surface_get_width(screen.surface);
    *height = cairo_image_surface_get_height(screen.surface);
    *stride = cairo_image_surface_get_stride(screen.surface);
    return cairo_image_surface_get_data(screen.surface);
}

namespace {

// The pixel words of the surface, flushed for reading.
uint32_t *Pixels(int *width, int *height, int *stride)
{
    if (!screen.surface) return nullptr;
    cairo_surface_flush(screen.surface);
    *width = cairo_image_surface_get_width(screen.surface);
    *height = cairo_image_surface_get_height(screen.surface);
    *stride = cairo_image_surface_get_stride(screen.surface) / 4;
    return reinterpret_cast<uint32_t *>(cairo_image_surface_get_data(screen.surface));
}

// Exclusive-or drawing: the shape goes without smoothing into a mask of the
// box it can cover (clipped to the view and the screen), and every screen
// pixel the mask covers has the bits of the colour turned over, so that the
// same shape drawn again leaves the pixels as they were.
bool Xor_Mode(const Screen_Pen_Rec *pen) { return pen->mode == 3; }

template <class Path>
void Xor_Shape(const Screen_Pen_Rec *pen, int left, int top, int right, int bottom, Path path)
{
    int w, h, stride;
    uint32_t *px = Pixels(&w, &h, &stride);
    if (!px) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    left = std::max({left, pen->view[0], 0});
    top = std::max({top, pen->view[1], 0});
    right = std::min({right, pen->view[2], w - 1});
    bottom = std::min({bottom, pen->view[3], h - 1});
    if (right < left || bottom < top) return;
    cairo_surface_t *mask = cairo_image_surface_create(CAIRO_FORMAT_A8, right - left + 1, bottom - top + 1);
    cairo_t *cr = cairo_create(mask);
    const unsigned char *bits = cairo_image_surface_get_data(mask);
    if (cairo_status(cr) == CAIRO_STATUS_SUCCESS && bits) {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_translate(cr, -left, -top);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        path(cr);
        cairo_surface_flush(mask);
        const int mask_stride = cairo_image_surface_get_stride(mask);
        const uint32_t flip = static_cast<uint32_t>(pen->colour) & 0xffffffu;
        for (int y = 0; y <= bottom - top; ++y)
            for (int x = 0; x <= right - left; ++x)
                if (bits[y * mask_stride + x] & 0x80) px[(top + y) * stride + left + x] ^= flip;
        cairo_surface_mark_dirty(screen.surface);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(mask);
}

// Draws a shape in the pen's colour, or exclusive-or into the pixels of the
// box it can cover; path makes and paints the shape.
template <class Path>
void Draw_Shape(const Screen_Pen_Rec *pen, int left, int top, int right, int bottom, Path path)
{
    if (Xor_Mode(pen)) {
        Xor_Shape(pen, left, top, right, bottom, path);
        return;
    }
    cairo_t *cr = screen.cr;
    Begin_Draw(cr, pen);
    path(cr);
    cairo_restore(cr);
}

[[nodiscard]] int Init(int width, int height)
{
    if (screen.cr) return 1;
    screen.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    screen.cr = cairo_create(screen.surface);
    if (cairo_status(screen.cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(screen.cr);
        cairo_surface_destroy(screen.surface);
        screen = Surface_State{};
        return 0;
    }
    cairo_set_source_rgb(screen.cr, 1, 1, 1);
    cairo_paint(screen.cr);
    return 1;
}

void Exit(void)
{
    if (screen.cr) cairo_destroy(screen.cr);
    if (screen.surface) cairo_surface_destroy(screen.surface);
    screen = Surface_State{};
}

[[nodiscard]] int Save_Png(const char *path)
{
    if (!screen.surface || !path) return 0;
    cairo_surface_flush(screen.surface);
    return cairo_surface_write_to_png(screen.surface, path) == CAIRO_STATUS_SUCCESS;
}

// A painted rectangle covers whole pixels: its pixels are set in the
// surface's words as cairo's fill sets them (the colour, the unused top byte
// full), without a path and a clip per rectangle. The span of each axis is
// the one cairo fills for the width right - left + 1, also a negative one.
// False when the view is not a box, for cairo to draw.
bool Paint_Rect_Pixels(const Screen_Pen_Rec *pen, int left, int top, int right, int bottom)
{
    if (pen->view[2] < pen->view[0] || pen->view[3] < pen->view[1]) return false;
    int w, h, stride;
    uint32_t *px = Pixels(&w, &h, &stride);
    if (!px) return false;
    auto span = [](int from, int to, int *first, int *end) {
        const long n = static_cast<long>(to) - from + 1;
        *first = n >= 0 ? from : static_cast<int>(from + n);
        *end = n >= 0 ? static_cast<int>(from + n) : from;
    };
    int x0, x1, y0, y1;
    span(left, right, &x0, &x1);
    span(top, bottom, &y0, &y1);
    x0 = std::max({x0, pen->view[0], 0});
    y0 = std::max({y0, pen->view[1], 0});
    x1 = std::min({x1, pen->view[2] + 1, w});
    y1 = std::min({y1, pen->view[3] + 1, h});
    if (x1 > x0 && y1 > y0) {
        const uint32_t word = 0xff000000u | (static_cast<uint32_t>(pen->colour) & 0xffffffu);
        for (int y = y0; y < y1; ++y)
            std::fill(px + static_cast<long>(y) * stride + x0, px + static_cast<long>(y) * stride + x1, word);
        cairo_surface_mark_dirty_rectangle(screen.surface, x0, y0, x1 - x0, y1 - y0);
    }
    return true;
}

void Rect(const Screen_Pen_Rec *pen, int left, int top, int right, int bottom)
{
    if (!screen.cr) return;
    if (!Xor_Mode(pen) && Paint_Rect_Pixels(pen, left, top, right, bottom)) return;
    Draw_Shape(pen, left, top, right, bottom, [&](cairo_t *cr) {
        cairo_rectangle(cr, left, top, right - left + 1, bottom - top + 1);
        cairo_fill(cr);
    });
}

void Line(const Screen_Pen_Rec *pen, int x1, int y1, int x2, int y2)
{
    if (!screen.cr) return;
    if (Xor_Mode(pen)) {
        // Square ends, so that the end pixels are covered as the smoothed line covers them.
        Xor_Shape(pen, std::min(x1, x2) - 1, std::min(y1, y2) - 1, std::max(x1, x2) + 1, std::max(y1, y2) + 1,
                  [&](cairo_t *m) {
                      cairo_set_line_width(m, 1.0);
                      cairo_set_line_cap(m, CAIRO_LINE_CAP_SQUARE);
                      cairo_move_to(m, x1 + 0.5, y1 + 0.5);
                      cairo_line_to(m, x2 + 0.5, y2 + 0.5);
                      cairo_stroke(m);
                  });
        return;
    }
    cairo_t *cr = screen.cr;
    Begin_Draw(cr, pen);
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
    cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Text(const Screen_Pen_Rec *pen, int x, int y, const char *text)
{
    if (!screen.cr || !text) return;
    cairo_t *cr = screen.cr;
    Begin_Draw(cr, pen);
    Select_Font(cr, pen->font);
    // y is the base line of the text.
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, Screen_Utf8(text, strlen(text)).c_str());
    cairo_restore(cr);
}

void Box_Text(const Screen_Pen_Rec *pen, int left, int top, int right, int bottom, const char *text,
              int length, int flags)
{
    if (!screen.cr || !text) return;
    cairo_t *cr = screen.cr;
    std::string utf8 = Screen_Utf8(text, length < 0 ? 0 : static_cast<size_t>(length));
    Begin_Draw(cr, pen);
    cairo_rectangle(cr, left, top, right - left + 1, bottom - top + 1);
    cairo_clip(cr);
    Select_Font(cr, pen->font);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_text_extents_t te;
    cairo_text_extents(cr, utf8.c_str(), &te);
    // Rotated texts (0x100 a quarter turn counterclockwise, 0x200 a half
    // turn, 0x400 three quarters) start at the box's left and top as their
    // base point and are not clipped to the box, which is only a point.
    int turn = (flags & 0x100) ? 1 : (flags & 0x200) ? 2 : (flags & 0x400) ? 3 : 0;
    // A box of no width or no height is a point that the text is placed about.
    const bool point = left == right || top == bottom;
    if (turn || (flags & 16) || point) { // clipped to the view only
        cairo_restore(cr);
        Begin_Draw(cr, pen);
        Select_Font(cr, pen->font);
    }
    if (turn) {
        cairo_translate(cr, left, top);
        cairo_rotate(cr, -turn * 1.5707963267948966);
        cairo_move_to(cr, 0, 0);
        cairo_show_text(cr, utf8.c_str());
        cairo_restore(cr);
        return;
    }
    // Horizontal placement: 2 centred in the box (about the point of a box
    // of no width), 4 flush right, else (1) from the box's left.
    double x = left;
    if (flags & 2)
        x = (left + right + 1 - te.x_advance) / 2.0;
    else if (flags & 4)
        x = right + 1 - te.x_advance;
    // Flag 16: the box's bottom is the base line; else the text is centred.
    double y = (flags & 16) ? bottom : (top + bottom + 1) / 2.0 + (fe.ascent - fe.descent) / 2.0;
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, utf8.c_str());
    cairo_restore(cr);
}

double Measure(int font, const char *text, int length)
{
    if (!text) return 0;
    cairo_t *cr = Measure_Context();
    cairo_save(cr);
    Select_Font(cr, font);
    cairo_text_extents_t te;
    cairo_text_extents(cr, Screen_Utf8(text, length < 0 ? 0 : static_cast<size_t>(length)).c_str(), &te);
    cairo_restore(cr);
    return te.x_advance;
}

void Flush(void)
{
    if (screen.surface) cairo_surface_flush(screen.surface);
}

[[nodiscard]] int Draw_Bmp(const Screen_Pen_Rec *pen, const unsigned char *bytes, size_t size,
                           const int source[4], const int target[4], int key_colour)
{
    if (!screen.cr || !bytes) return 0;
    cairo_surface_t *picture = Render_Decode_Picture(std::vector<unsigned char>(bytes, bytes + size));
    if (!picture) return 0;
    int src_left = source[0], src_top = source[1], src_right = source[2], src_bottom = source[3];
    int left = target[0], top = target[1], right = target[2], bottom = target[3];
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
    uint32_t key = key_colour < 0 ? 0xffffffffu : static_cast<uint32_t>(key_colour);
    for (int y = 0; y < ph; ++y) {
        const uint32_t *src = reinterpret_cast<const uint32_t *>(in + y * in_stride);
        uint32_t *dst = reinterpret_cast<uint32_t *>(out + y * out_stride);
        for (int x = 0; x < pw; ++x) {
            uint32_t rgb = src[x] & 0xffffff;
            dst[x] = rgb == key ? 0 : (0xff000000u | rgb);
        }
    }
    cairo_surface_mark_dirty(masked);
    cairo_t *cr = screen.cr;
    Begin_Draw(cr, pen);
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

// A filled polygon in the pen's colour, or through a source pattern.
void Fill_Polygon(const Screen_Pen_Rec *pen, int n, const int *x, const int *y, cairo_pattern_t *source)
{
    if (!screen.cr || n < 1 || !x || !y) return;
    const auto [x_min, x_max] = std::minmax_element(x, x + n);
    const auto [y_min, y_max] = std::minmax_element(y, y + n);
    Draw_Shape(pen, *x_min - 1, *y_min - 1, *x_max + 1, *y_max + 1, [&](cairo_t *cr) {
        if (source) cairo_set_source(cr, source);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        // Pixel centres, so that a polygon covers its corner pixels as the
        // rectangles and lines do.
        cairo_move_to(cr, x[0] + 0.5, y[0] + 0.5);
        for (int i = 1; i < n; ++i) cairo_line_to(cr, x[i] + 0.5, y[i] + 0.5);
        cairo_close_path(cr);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    });
}

void Fill(const Screen_Pen_Rec *pen, int n, const int *x, const int *y)
{
    Fill_Polygon(pen, n, x, y, nullptr);
}

void Thick_Line(const Screen_Pen_Rec *pen, int x1, int y1, int x2, int y2, int width, unsigned pattern)
{
    if (!screen.cr) return;
    // The dotted line of one pixel along a row or a column (the frames of
    // the fields): its dashes of one pixel with their square caps cover every
    // pixel from end to end, as a rectangle of one row or column covers them.
    if (!Xor_Mode(pen) && width <= 1 && pattern == 0xAAAAAAAAu && (x1 == x2) != (y1 == y2) &&
        Paint_Rect_Pixels(pen, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)))
        return;
    const int reach = (width < 1 ? 1 : width) + 1;
    Draw_Shape(pen, std::min(x1, x2) - reach, std::min(y1, y2) - reach, std::max(x1, x2) + reach,
               std::max(y1, y2) + reach, [&](cairo_t *cr) {
                   cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
                   cairo_set_line_width(cr, width < 1 ? 1.0 : width);
                   if (pattern != 0 && pattern != 0xffffffffu) {
                       // Runs of equal bits become dashes and gaps, from bit 31 on.
                       std::vector<double> dashes;
                       int bit = 31, on = (pattern >> 31) & 1;
                       double offset = 0;
                       while (bit >= 0) {
                           int run = 0, value = (pattern >> bit) & 1;
                           while (bit >= 0 && static_cast<int>((pattern >> bit) & 1) == value) {
                               ++run;
                               --bit;
                           }
                           dashes.push_back(run);
                       }
                       if (!on) { // a pattern that starts with a gap: shifted by the gap
                           offset = dashes.front();
                           dashes.push_back(dashes.front());
                           dashes.erase(dashes.begin());
                       }
                       if (dashes.size() % 2) dashes.push_back(0);
                       cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), offset);
                   }
                   cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
                   cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
                   cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
                   cairo_stroke(cr);
               });
}

void Arc(const Screen_Pen_Rec *pen, int a, int b, int cx, int cy, int sx, int sy, int ex, int ey, int mode)
{
    if (!screen.cr || a <= 0 || b <= 0) return;
    double from = std::atan2((sy - cy) / static_cast<double>(b), (sx - cx) / static_cast<double>(a));
    double to = std::atan2((ey - cy) / static_cast<double>(b), (ex - cx) / static_cast<double>(a));
    Draw_Shape(pen, cx - a - 2, cy - b - 2, cx + a + 2, cy + b + 2, [&](cairo_t *cr) {
        cairo_set_line_width(cr, 1.0);
        cairo_translate(cr, cx + 0.5, cy + 0.5);
        cairo_scale(cr, a, b);
        double sweep = to - from;
        while (sweep < 0) sweep += 2 * M_PI;
        if (mode == 1 && sweep > M_PI)
            cairo_arc_negative(cr, 0, 0, 1, from, to);
        else
            cairo_arc(cr, 0, 0, 1, from, to);
        // The path is made; the line width is one pixel of the screen.
        cairo_identity_matrix(cr);
        cairo_stroke(cr);
    });
}

void Mask(const Screen_Pen_Rec *pen, int left, int top, int right, int bottom, const unsigned char *bits,
          int bytes_per_row)
{
    if (!screen.cr || !bits || bytes_per_row < 1) return;
    cairo_t *cr = screen.cr;
    Begin_Draw(cr, pen);
    for (int row = 0; row <= bottom - top; ++row)
        for (int col = 0; col <= right - left && col < 8 * bytes_per_row; ++col)
            if (bits[row * bytes_per_row + col / 8] & (0x80 >> (col % 8)))
                cairo_rectangle(cr, left + col, top + row, 1, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

int Save_Rect(int left, int top, int right, int bottom, unsigned *out)
{
    int w, h, stride;
    uint32_t *px = Pixels(&w, &h, &stride);
    if (!px || !out) return 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            *out++ = (x >= 0 && y >= 0 && x < w && y < h) ? px[y * stride + x] : 0xffffffu;
    return 1;
}

void Restore_Rect(int left, int top, int right, int bottom, const unsigned *in)
{
    int w, h, stride;
    uint32_t *px = Pixels(&w, &h, &stride);
    if (!px || !in) return;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x, ++in)
            if (x >= 0 && y >= 0 && x < w && y < h) px[y * stride + x] = *in;
    cairo_surface_mark_dirty(screen.surface);
}

int Pixel(int x, int y)
{
    int w, h, stride;
    uint32_t *px = Pixels(&w, &h, &stride);
    if (!px || x < 0 || y < 0 || x >= w || y >= h) return -1;
    return static_cast<int>(px[y * stride + x] & 0xffffffu);
}

// A turned text, glyph by glyph at the offsets the windowing layer measured,
// so that its length is the one the shipped metrics give.
void Turned_Text(const Screen_Pen_Rec *pen, const Screen_Turned_Text_Rec *t, const char *text, int length,
                 const double *offsets)
{
    if (!screen.cr || !t || !text || !offsets || length <= 0) return;
    cairo_t *cr = screen.cr;
    Begin_Draw(cr, pen);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           t->weight == 1 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, t->size);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    // From the anchor to the base line, across the text (downwards before the turn).
    const double shift = t->across == 1 ? 0.0 : t->across == 2 ? fe.ascent : (fe.ascent - fe.descent) / 2.0;
    cairo_translate(cr, t->x, t->y);
    cairo_rotate(cr, -t->angle); // counter-clockwise on the screen, whose y runs down
    for (int k = 0; k < length && text[k]; ++k) {
        cairo_save(cr);
        cairo_translate(cr, offsets[k], shift);
        cairo_scale(cr, t->expansion, 1.0);
        cairo_move_to(cr, 0, 0);
        cairo_show_text(cr, Screen_Utf8(text + k, 1).c_str());
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

void Pattern_Fill(const Screen_Pen_Rec *pen, int n, const int *x, const int *y, const int *rows)
{
    if (!screen.cr || n < 1 || !x || !y || !rows) return;
    cairo_surface_t *tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    if (cairo_surface_status(tile) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(tile);
        return;
    }
    cairo_surface_flush(tile);
    unsigned char *data = cairo_image_surface_get_data(tile);
    const int stride = cairo_image_surface_get_stride(tile);
    const uint32_t ink = 0xff000000u | (static_cast<uint32_t>(pen->colour) & 0xffffffu);
    for (int r = 0; r < 16; ++r) {
        uint32_t *row = reinterpret_cast<uint32_t *>(data + r * stride);
        for (int c = 0; c < 16; ++c) row[c] = (rows[r] >> (15 - c)) & 1 ? ink : 0u;
    }
    cairo_surface_mark_dirty(tile);
    cairo_pattern_t *pattern = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    Fill_Polygon(pen, n, x, y, pattern);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(tile);
}

[[nodiscard]] int Render(FILE *in, const char *in_path, FILE *out, int kind)
{
    return kind == OLI_RENDER_PDF ? Oli_Render_Pdf(in, in_path, out) : Oli_Render_Html(in, in_path, out);
}

const Screen_Backend_Rec backend = {
    Init,
    Exit,
    Save_Png,
    Rect,
    Line,
    Text,
    Box_Text,
    Measure,
    Flush,
    Draw_Bmp,
    Render,
    Fill,
    Thick_Line,
    Arc,
    Mask,
    Save_Rect,
    Restore_Rect,
    Pixel,
    Screen_Window_Open,
    Screen_Window_Close,
    Screen_Window_Set_Title,
    Screen_Window_Present,
    Screen_Window_Next_Event,
    Screen_Window_Get_Clipboard,
    Screen_Window_Set_Clipboard,
    Screen_Window_Show_Pointer,
    Screen_Window_Warp_Pointer,
    Turned_Text,
    Pattern_Fill,
    Screen_Window_End_When_Display_Goes,
};

} // namespace

extern "C" __attribute__((visibility("default"))) const Screen_Backend_Rec *Zv_Screen_Backend(void)
{
    return &backend;
}
