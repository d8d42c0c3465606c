// Text widths of the screen fonts without a graphics library: the advance of
// every code-page-850 byte in each screen font, generated once from the fonts
// through the screen back end (tools/fontmetrics) and shipped as source, so
// that a text measures exactly as cairo measures it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Fonts of the table: 0 normal (13 pt), 1 bold (13 pt), 2 small (10 pt).
enum { FONT_METRICS_FONTS = 3 };

// The advance of each byte (0 for byte 0), in pixels.
extern const double font_metrics_advance[FONT_METRICS_FONTS][256];

// The advance of the first length bytes of a text (up to its end, if that
// comes first) in a font of the windowing stand-in (1 bold, 2 small, every
// other number normal): the advances summed from the left, as cairo sums them.
double Font_Text_Advance(int font, const char *text, size_t length);

// A code-page-850 text within width pixels as measure measures it, its end
// kept: the text itself when it fits, else "..." and as many of its last
// bytes as fit after it (a path whose end, the file's name, is what the user
// looks for).
std::string Text_Fit_End(const std::string &text, double width,
                         const std::function<double(const std::string &)> &measure);
// The same in a font of the table (Font_Text_Advance).
std::string Font_Fit_End(int font, const std::string &text, double width);
