// Text widths from the shipped font metrics.
#include "platform/fontmetrics.h"

double Font_Text_Advance(int font, const char *text, size_t length)
{
    const double *advance = font_metrics_advance[font == 1 || font == 2 ? font : 0];
    double x = 0;
    for (size_t i = 0; text && i < length && text[i]; i++) x += advance[static_cast<unsigned char>(text[i])];
    return x;
}

std::string Text_Fit_End(const std::string &text, double width,
                         const std::function<double(const std::string &)> &measure)
{
    if (measure(text) <= width) return text;
    // The longest end that fits after the dots, found from the longest down.
    for (size_t from = 0; from < text.size(); ++from) {
        const std::string shown = "..." + text.substr(from);
        if (measure(shown) <= width) return shown;
    }
    return "...";
}

std::string Font_Fit_End(int font, const std::string &text, double width)
{
    return Text_Fit_End(
        text, width, [font](const std::string &t) { return Font_Text_Advance(font, t.c_str(), t.size()); });
}
