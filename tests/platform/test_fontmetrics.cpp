// The shipped font metrics against cairo: text widths measured without a
// graphics library must be exactly what the screen back end measures.
#include <gtest/gtest.h>

#include "platform/fontmetrics.h"
#include "platform/quorwin.h"
#include "platform/screen.h"

#include <cmath>
#include <cstring>

TEST(Font_Metrics, EveryByteInEveryScreenFontAsCairoMeasuresIt)
{
    const Screen_Backend_Rec *cairo = Zv_Screen_Backend();
    for (int font = 0; font < FONT_METRICS_FONTS; font++)
        for (int b = 1; b < 256; b++) {
            char text[2] = {static_cast<char>(b), 0};
            EXPECT_EQ(font_metrics_advance[font][b], cairo->measure(font, text, 1))
                << "font " << font << " byte 0x" << std::hex << b;
        }
}

TEST(Font_Metrics, TextsMeasureAsCairoMeasuresThemInEveryFont)
{
    const Screen_Backend_Rec *cairo = Zv_Screen_Backend();
    const char *texts[] = {
        "",
        "i",
        "Schweißnaht prüfen",
        "ÄÖÜäöüß «Deutschland»",
        "└M2 = 1,25 ¾ 3,50",
        "N‗0 ê Nachweis",
        "Lk 1: N = 520,00 kN",
        "\x01\x7f\xff",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    };
    // The comment font 4096 and every number other than 1 and 2 are the normal font.
    const int fonts[] = {0, 1, 2, 4096};
    for (int font : fonts)
        for (const char *t : texts) {
            int n = static_cast<int>(std::strlen(t));
            double measured = cairo->measure(font, t, n);
            EXPECT_EQ(Font_Text_Advance(font, t, n), measured) << "font " << font << ": " << t;
            int old = Pop_RFont(font);
            EXPECT_EQ(pxQTxX(t), static_cast<int>(measured + 0.5)) << "font " << font << ": " << t;
            Push_RFont(old);
        }
    // The length ends the text, and so does its end.
    EXPECT_EQ(Font_Text_Advance(0, "Maß", 2), Font_Text_Advance(0, "Ma", 9));
    EXPECT_EQ(Font_Text_Advance(0, nullptr, 3), 0.0);
}
