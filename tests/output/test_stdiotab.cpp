// The program's stdio table for the desktop and the framed text area.
#include <gtest/gtest.h>

#include "output/basepath.h"
#include "output/stdiotab.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"

#include <cairo.h>
#include <cstdint>
#include <cstdio>
#include <string>

TEST(StdioTab, SlotsInTheDesktopsOrder)
{
    const Stdio_Fct_Tab &t = stdio_fct_tab;
    EXPECT_EQ(t.count, 18);
    // The open slot is the program's opener, so the desktop opens by the same rules.
    EXPECT_EQ(t.fopen_fct, &Util_Fopen_Path);
    EXPECT_EQ(t.fclose_fct, &fclose);
    EXPECT_EQ(t.fread_fct, &fread);
    EXPECT_EQ(t.fwrite_fct, &fwrite);
    EXPECT_EQ(t.ferror_fct, &ferror);
    EXPECT_EQ(t.fscanf_fct, &fscanf);
    EXPECT_EQ(t.fprintf_fct, &fprintf);
    EXPECT_EQ(t.fseek_fct, &fseek);
    EXPECT_EQ(t.ftell_fct, &ftell);
    EXPECT_EQ(t.fsetpos_fct, &fsetpos);
    EXPECT_EQ(t.fgetpos_fct, &fgetpos);
    EXPECT_EQ(t.fgets_fct, &fgets);
    EXPECT_EQ(t.fgetc_fct, &fgetc);
    EXPECT_EQ(t.fputs_fct, &fputs);
    EXPECT_EQ(t.fputc_fct, &fputc);
    EXPECT_EQ(t.ungetc_fct, &ungetc);
    EXPECT_EQ(t.sscanf_fct, &sscanf);
    EXPECT_EQ(t.sprintf_fct, &sprintf);
}

TEST(StdioTab, StartUpHandsTheTableOverAndTurnsTheWheelOn)
{
    const Stdio_Fct_Tab *before = KIV_STDIO_FCT;
    Set_MouseWheel_Activity(0);
    Util_Init_Desktop_Stdio();
    EXPECT_EQ(KIV_STDIO_FCT, &stdio_fct_tab);
    EXPECT_EQ(Inquire_MouseWheel_Activity(), 1);

    // Writing through the table in use reaches the stream.
    FILE *f = tmpfile();
    ASSERT_NE(f, nullptr);
    KIV_STDIO_FCT->fprintf_fct(f, "%s %d", "Zeile", 3);
    rewind(f);
    char buf[20] = "";
    ASSERT_NE(fgets(buf, sizeof buf, f), nullptr);
    EXPECT_STREQ(buf, "Zeile 3");
    fclose(f);

    KIVSetStdioFctPtr(before);
    Set_MouseWheel_Activity(0);
    Util_Init_Desktop_Stdio_2();
    EXPECT_EQ(KIV_STDIO_FCT, &stdio_fct_tab);
    EXPECT_EQ(Inquire_MouseWheel_Activity(), 1);
    KIVSetStdioFctPtr(before);
}

namespace {

// Draws on a white screen and reads the pixels back from the saved picture.
struct Screen_Fixture : ::testing::Test {
    cairo_surface_t *shot = nullptr;
    void SetUp() override
    {
        ASSERT_EQ(Init_Grafik_Mode(), 1);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(WHITE_CI);
        pxRect(0, 0, 399, 299);
    }
    void TearDown() override
    {
        if (shot) cairo_surface_destroy(shot);
        Exit_Grafik_Mode();
    }
    void Take()
    {
        // One file per test: CTest runs the tests of this fixture side by side.
        std::string png = std::string(ZV_BINARY_DIR) + "/stdiotab_" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
        ASSERT_TRUE(Quorwin_Save_Screen_Png(png.c_str()));
        shot = cairo_image_surface_create_from_png(png.c_str());
        remove(png.c_str());
        ASSERT_EQ(cairo_surface_status(shot), CAIRO_STATUS_SUCCESS);
    }
    uint32_t Pixel(int x, int y) const
    {
        const unsigned char *data = cairo_image_surface_get_data(shot);
        int stride = cairo_image_surface_get_stride(shot);
        return *reinterpret_cast<const uint32_t *>(data + y * stride + 4 * x) & 0xffffff;
    }
    // Pixels inside the box that are neither the fill nor white: drawn text.
    int Text_Pixels(int l, int t, int r, int b, uint32_t fill) const
    {
        int n = 0;
        for (int y = t; y <= b; ++y)
            for (int x = l; x <= r; ++x)
                if (Pixel(x, y) != fill && Pixel(x, y) != 0xffffffu) ++n;
        return n;
    }
};

const int none = -10000;
const uint32_t red = 0xff0000u;

} // namespace

TEST_F(Screen_Fixture, FramedAreaIsFilledInsideItsFrameAndKeepsColourAndView)
{
    pxView(0, 0, 399, 299);
    pxFgc(0x123456);
    int font_before = Quorwin_Current_Font();
    // Style 1: a one-pixel frame, the fill from left + 1 to right - 1.
    Util_Draw_Text_Area(100, 100, 199, 139, "Nachweis", 1, 1, 1, 0x000000, static_cast<int>(red));
    EXPECT_EQ(pxQFgc(), 0x123456);
    int l, t, r, b;
    pxQVwp(&l, &t, &r, &b);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(r, 399);
    EXPECT_EQ(b, 299);
    EXPECT_EQ(Quorwin_Current_Font(), font_before);
    Take();
    EXPECT_NE(Pixel(100, 100), red); // frame
    EXPECT_EQ(Pixel(101, 101), red); // fill just inside
    EXPECT_EQ(Pixel(198, 138), red);
    EXPECT_EQ(Pixel(99, 99), 0xffffffu); // nothing outside the area
    EXPECT_EQ(Pixel(200, 140), 0xffffffu);
    EXPECT_GT(Text_Pixels(104, 101, 197, 138, red), 0);
}

TEST_F(Screen_Fixture, ThickFrameInsetsByTwoAndNoneMeansNothing)
{
    // Style 3: the inset is 2; no text colour: no text.
    Util_Draw_Text_Area(100, 100, 199, 139, "Nachweis", 1, 3, -1, none, static_cast<int>(red));
    // No frame and no fill: only the text, clipped to the area.
    Util_Draw_Text_Area(100, 200, 199, 239, "Nachweis", 1, 0, -1, 0x000000, none);
    Take();
    EXPECT_NE(Pixel(101, 101), red);
    EXPECT_EQ(Pixel(102, 102), red);
    EXPECT_EQ(Pixel(197, 137), red);
    EXPECT_NE(Pixel(198, 138), red);
    EXPECT_EQ(Text_Pixels(102, 102, 197, 137, red), 0);
    EXPECT_EQ(Pixel(100, 200), 0xffffffu);
    EXPECT_GT(Text_Pixels(100, 200, 199, 239, red), 0);
    EXPECT_EQ(Text_Pixels(0, 241, 399, 299, red), 0);
}
