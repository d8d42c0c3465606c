// A small pixel canvas for the program's pictures: filled boxes, lines of a
// given width, discs, rings, filled polygons and a 5 x 7 pixel letter set,
// written as an uncompressed 24-bit BMP. Everything is integer arithmetic
// on pixel centres, so the same code gives the same bytes on every machine.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace icongen {

struct Rgb {
    unsigned char r, g, b;
    bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
};

// The colour that lies the share (0 to 256) of the way from a to b.
Rgb Mix(Rgb a, Rgb b, int share);

class Canvas {
public:
    Canvas(int width, int height, Rgb background);
    int width() const { return w_; }
    int height() const { return h_; }
    Rgb at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
    void set(int x, int y, Rgb c);
    // All corners inclusive.
    void box(int left, int top, int right, int bottom, Rgb c);
    void frame(int left, int top, int right, int bottom, Rgb c);
    // A line of the given width (a square pen of that many pixels).
    void line(int x1, int y1, int x2, int y2, Rgb c, int width = 1);
    void disc(int cx, int cy, int radius, Rgb c);
    // The pixels whose distance from the centre lies between inner and outer.
    void ring(int cx, int cy, int inner, int outer, Rgb c);
    // A polygon filled by the even-odd rule over pixel centres.
    void polygon(const std::vector<std::pair<int, int>> &points, Rgb c);
    // Text in the 5 x 7 letter set, each pixel as a square of scale pixels,
    // letters 1 pixel (times scale) apart; its width in pixels is returned.
    int text(int x, int y, const std::string &s, Rgb c, int scale = 1);
    static int Text_Width(const std::string &s, int scale = 1);
    // Copies a part of another canvas, with its top left corner at (x, y).
    void paste(const Canvas &from, int x, int y);
    // Every pixel that is not the key colour becomes mixed toward the colour.
    void fade(int left, int top, int right, int bottom, Rgb toward, int share, Rgb key);
    // The uncompressed 24-bit BMP of the canvas, rows bottom up.
    std::vector<unsigned char> bmp() const;

private:
    int w_, h_;
    std::vector<Rgb> px_;
};

} // namespace icongen
