// Text widths from the shipped font metrics.
#include "platform/fontmetrics.h"

double Font_Text_Advance(int font, const char *text, size_t length)
{
    const double *advance = font_metrics_advance[font == 1 || font == 2 ? font : 0];
    double x = 0;
    for (size_t i = 0; text && i < length && text[i]; i++) x += advance[static_cast<unsigned char>(text[i])];
    return x;
}
