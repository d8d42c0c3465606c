#include "raster.h"

#include <algorithm>
#include <cstdlib>

namespace icongen {

Rgb Mix(Rgb a, Rgb b, int share)
{
    auto m = [share](int u, int v) { return static_cast<unsigned char>(u + (v - u) * share / 256); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

Canvas::Canvas(int width, int height, Rgb background)
    : w_(width), h_(height), px_(static_cast<size_t>(width) * height, background)
{}

void Canvas::set(int x, int y, Rgb c)
{
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[static_cast<size_t>(y) * w_ + x] = c;
}

void Canvas::box(int left, int top, int right, int bottom, Rgb c)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) set(x, y, c);
}

void Canvas::frame(int left, int top, int right, int bottom, Rgb c)
{
    box(left, top, right, top, c);
    box(left, bottom, right, bottom, c);
    box(left, top, left, bottom, c);
    box(right, top, right, bottom, c);
}

void Canvas::line(int x1, int y1, int x2, int y2, Rgb c, int width)
{
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    const int lo = -(width - 1) / 2, hi = width / 2;
    int err = dx + dy;
    for (;;) {
        box(x1 + lo, y1 + lo, x1 + hi, y1 + hi, c);
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void Canvas::disc(int cx, int cy, int radius, Rgb c) { ring(cx, cy, -1, radius, c); }

void Canvas::ring(int cx, int cy, int inner, int outer, Rgb c)
{
    // Squared distances against squared radii widened by a quarter pixel,
    // which rounds the outline evenly.
    const int out2 = outer * outer + outer, in2 = inner < 0 ? -1 : inner * inner + inner;
    for (int y = cy - outer; y <= cy + outer; ++y)
        for (int x = cx - outer; x <= cx + outer; ++x) {
            const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d2 <= out2 && d2 > in2) set(x, y, c);
        }
}

void Canvas::polygon(const std::vector<std::pair<int, int>> &points, Rgb c)
{
    if (points.size() < 3) return;
    int top = points[0].second, bottom = top;
    for (const auto &p : points) {
        top = std::min(top, p.second);
        bottom = std::max(bottom, p.second);
    }
    for (int y = top; y <= bottom; ++y) {
        // Crossings of the row y with every edge, as twice the x (exact halves).
        std::vector<int> xs;
        for (size_t i = 0; i < points.size(); ++i) {
            const auto &a = points[i], &b = points[(i + 1) % points.size()];
            if (a.second == b.second) continue;
            const auto &lo = a.second < b.second ? a : b, &hi = a.second < b.second ? b : a;
            if (y < lo.second || y >= hi.second) continue;
            const int num =
                2 * (lo.first * (hi.second - lo.second) + (y - lo.second) * (hi.first - lo.first));
            xs.push_back(num / (hi.second - lo.second));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = (xs[i] + 1) / 2; x <= xs[i + 1] / 2; ++x) set(x, y, c);
    }
    // The outline too, so that flat and thin shapes show.
    for (size_t i = 0; i < points.size(); ++i) {
        const auto &a = points[i], &b = points[(i + 1) % points.size()];
        line(a.first, a.second, b.first, b.second, c);
    }
}

namespace {

struct Glyph {
    char letter;
    const char *rows[7];
};

// Each row five pixels, '#' set.
const Glyph kGlyphs[] = {
    {'?', {" ### ", "#   #", "    #", "  ## ", "  #  ", "     ", "  #  "}},
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'a', {"     ", "     ", " ### ", "    #", " ####", "#   #", " ####"}},
    {'e', {"     ", "     ", " ### ", "#   #", "#####", "#    ", " ### "}},
    {'l', {" ##  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'p', {"     ", "     ", "#### ", "#   #", "#### ", "#    ", "#    "}},
    {'s', {"     ", "     ", " ####", "#    ", " ### ", "    #", "#### "}},
    {'t', {" #   ", " #   ", "#### ", " #   ", " #   ", " #  #", "  ## "}},
    {'w', {"     ", "     ", "#   #", "#   #", "# # #", "# # #", " # # "}},
    {'x', {"     ", "     ", "#   #", " # # ", "  #  ", " # # ", "#   #"}},
    {'z', {"     ", "     ", "#####", "   # ", "  #  ", " #   ", "#####"}},
};

const Glyph *Find(char c)
{
    for (const Glyph &g : kGlyphs)
        if (g.letter == c) return &g;
    return nullptr;
}

} // namespace

int Canvas::Text_Width(const std::string &s, int scale)
{
    return s.empty() ? 0 : static_cast<int>(s.size()) * 6 * scale - scale;
}

int Canvas::text(int x, int y, const std::string &s, Rgb c, int scale)
{
    int at = x;
    for (char ch : s) {
        if (const Glyph *g = Find(ch))
            for (int r = 0; r < 7; ++r)
                for (int k = 0; k < 5; ++k)
                    if (g->rows[r][k] == '#')
                        box(at + k * scale, y + r * scale, at + k * scale + scale - 1,
                            y + r * scale + scale - 1, c);
        at += 6 * scale;
    }
    return Text_Width(s, scale);
}

void Canvas::paste(const Canvas &from, int x, int y)
{
    for (int j = 0; j < from.height(); ++j)
        for (int i = 0; i < from.width(); ++i) set(x + i, y + j, from.at(i, j));
}

void Canvas::fade(int left, int top, int right, int bottom, Rgb toward, int share, Rgb key)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (x >= 0 && y >= 0 && x < w_ && y < h_ && !(at(x, y) == key))
                set(x, y, Mix(at(x, y), toward, share));
}

std::vector<unsigned char> Canvas::bmp() const
{
    const size_t stride = (static_cast<size_t>(w_) * 3 + 3) / 4 * 4, data = stride * h_;
    std::vector<unsigned char> out(54 + data, 0);
    auto le = [&out](size_t at, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    out[0] = 'B';
    out[1] = 'M';
    le(2, static_cast<uint32_t>(out.size()), 4);
    le(10, 54, 4);
    le(14, 40, 4); // the plain information header
    le(18, static_cast<uint32_t>(w_), 4);
    le(22, static_cast<uint32_t>(h_), 4); // positive: rows bottom up
    le(26, 1, 2);
    le(28, 24, 2);
    le(30, 0, 4); // no compression
    le(34, static_cast<uint32_t>(data), 4);
    le(38, 2835, 4); // 72 dots an inch
    le(42, 2835, 4);
    for (int y = 0; y < h_; ++y) {
        unsigned char *row = &out[54 + stride * static_cast<size_t>(h_ - 1 - y)];
        for (int x = 0; x < w_; ++x) {
            const Rgb c = at(x, y);
            row[3 * x] = c.b;
            row[3 * x + 1] = c.g;
            row[3 * x + 2] = c.r;
        }
    }
    return out;
}

} // namespace icongen
