// Reads the screen file of Xvfb (-fbdir, XWD format, 24 or 32 bits a pixel),
// writes it as PNG (not for OUT "-") and checks pixels:
// xwd_check SCREEN OUT.png [CHECK ...],
// a CHECK being X,Y=RRGGBB (the pixel has the colour), X,Y!=RRGGBB (it has
// another one: what was drawn there is gone) or X1,Y1-X2,Y2=RRGGBB (some
// pixel of the rectangle has it: a text of that colour is there) or
// text:X1,Y1-X2,Y2:BACK:FORE:TEXT (the UTF-8 TEXT, drawn in FORE on BACK in
// the screen's normal font as the screen back end draws it, stands somewhere
// in the rectangle: every pixel of its ink is on the screen as drawn there).
// Exit 0 when every check holds, 1 when one fails, 2 on a bad file or check.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

uint32_t Word(const std::vector<unsigned char> &b, size_t i)
{
    return (uint32_t(b[4 * i]) << 24) | (uint32_t(b[4 * i + 1]) << 16) | (uint32_t(b[4 * i + 2]) << 8) |
           uint32_t(b[4 * i + 3]);
}

// The ink of a text in the screen's normal font (DejaVu Sans, 13 pixels,
// as screen_cairo.cpp selects it) drawn in fore on back: the pixels that
// differ from back, relative to the patch's top left.
struct Ink {
    uint32_t x, y, colour;
};
std::vector<Ink> Text_Ink(const char *text, uint32_t back, uint32_t fore)
{
    const int w = 2000, h = 30, base = 20;
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t *cr = cairo_create(s);
    auto source = [&](uint32_t c) {
        cairo_set_source_rgb(cr, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0);
    };
    source(back);
    cairo_paint(cr);
    source(fore);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 13.0);
    cairo_move_to(cr, 0, base);
    cairo_show_text(cr, text);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    std::vector<Ink> ink;
    const unsigned char *data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = reinterpret_cast<const uint32_t *>(data + size_t(y) * stride)[x] & 0xffffff;
            if (c != back) ink.push_back({uint32_t(x), uint32_t(y), c});
        }
    cairo_surface_destroy(s);
    // From the ink's top left corner.
    uint32_t x0 = UINT32_MAX, y0 = UINT32_MAX;
    for (const Ink &i : ink) x0 = std::min(x0, i.x), y0 = std::min(y0, i.y);
    for (Ink &i : ink) i.x -= x0, i.y -= y0;
    return ink;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: xwd_check SCREEN OUT.png [X,Y=RRGGBB ...]\n");
        return 2;
    }
    // Read in one piece: the checks poll the screen file many times a second.
    std::ifstream in(argv[1], std::ios::binary | std::ios::ate);
    std::vector<unsigned char> b(in ? static_cast<size_t>(in.tellg()) : 0);
    in.seekg(0);
    if (!in.read(reinterpret_cast<char *>(b.data()), static_cast<std::streamsize>(b.size()))) b.clear();
    if (b.size() < 100) return 2;
    uint32_t header = Word(b, 0), width = Word(b, 4), height = Word(b, 5), order = Word(b, 7);
    uint32_t bpp = Word(b, 11), stride = Word(b, 12), colours = Word(b, 19);
    size_t data = size_t(header) + size_t(colours) * 12;
    if ((bpp != 32 && bpp != 24) || width == 0 || height == 0 || width > 10000 || height > 10000 ||
        b.size() < data + size_t(stride) * height) {
        fprintf(stderr, "xwd_check: %s is no 24- or 32-bit screen file\n", argv[1]);
        return 2;
    }
    auto pixel = [&](uint32_t x, uint32_t y) {
        const unsigned char *p = &b[data + size_t(y) * stride + size_t(x) * (bpp / 8)];
        // Least significant byte first: blue, green, red.
        return order == 0
                   ? (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0]
                   : (uint32_t(p[bpp / 8 - 3]) << 16) | (uint32_t(p[bpp / 8 - 2]) << 8) | p[bpp / 8 - 1];
    };
    if (strcmp(argv[2], "-") != 0) {
        cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(width), int(height));
        unsigned char *out = cairo_image_surface_get_data(s);
        int out_stride = cairo_image_surface_get_stride(s);
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x)
                reinterpret_cast<uint32_t *>(out + size_t(y) * out_stride)[x] = pixel(x, y);
        cairo_surface_mark_dirty(s);
        int written = cairo_surface_write_to_png(s, argv[2]) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(s);
        if (!written) return 2;
    }
    int failed = 0;
    for (int i = 3; i < argc; ++i) {
        unsigned x, y, x2, y2, want;
        unsigned back, fore;
        int at = 0;
        if (sscanf(argv[i], "text:%u,%u-%u,%u:%x:%x:%n", &x, &y, &x2, &y2, &back, &fore, &at) == 6 &&
            at > 0) {
            if (x2 >= width || y2 >= height || x > x2 || y > y2) return 2;
            const std::vector<Ink> ink = Text_Ink(argv[i] + at, back, fore);
            uint32_t iw = 0, ih = 0;
            for (const Ink &p : ink) iw = std::max(iw, p.x + 1), ih = std::max(ih, p.y + 1);
            bool found = false;
            for (uint32_t v = y; !ink.empty() && v + ih <= y2 + 1 && !found; ++v)
                for (uint32_t u = x; u + iw <= x2 + 1 && !found; ++u) {
                    found = true;
                    for (const Ink &p : ink)
                        if (pixel(u + p.x, v + p.y) != p.colour) {
                            found = false;
                            break;
                        }
                }
            if (!found) {
                printf("no text \"%s\" in %06x on %06x in %u,%u-%u,%u\n", argv[i] + at, fore, back, x, y, x2,
                       y2);
                failed = 1;
            }
            continue;
        }
        if (sscanf(argv[i], "%u,%u-%u,%u=%x", &x, &y, &x2, &y2, &want) == 5) {
            if (x2 >= width || y2 >= height || x > x2 || y > y2) return 2;
            bool found = false;
            for (uint32_t v = y; v <= y2 && !found; ++v)
                for (uint32_t u = x; u <= x2 && !found; ++u) found = pixel(u, v) == want;
            if (!found) {
                printf("no pixel %06x in %u,%u-%u,%u\n", want, x, y, x2, y2);
                failed = 1;
            }
            continue;
        }
        char sign[3] = "";
        if (sscanf(argv[i], "%u,%u%2[!=]%x", &x, &y, sign, &want) != 4 || x >= width || y >= height) return 2;
        const bool other = strcmp(sign, "!=") == 0;
        if (!other && strcmp(sign, "=") != 0) return 2;
        uint32_t got = pixel(x, y);
        if ((got == want) == other) {
            printf("pixel %u,%u: %06x, expected %s%06x\n", x, y, got, other ? "other than " : "", want);
            failed = 1;
        }
    }
    return failed;
}
