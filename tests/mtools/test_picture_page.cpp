// The picture page: the program's bitmap drawn into the page area of the screen.
#include <gtest/gtest.h>

#include "mtools/oliframe.h"
#include "platform/quorwin.h"
#include "testutil.h"

#include <cairo.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Saves the current screen to the named PNG and reads one pixel back, so a test checks what a
// screenshot holds rather than internal drawing state. x and y count from the top left corner and
// must lie inside the picture.
uint32_t Screen_Pixel(const std::string &png, int x, int y)
{
    EXPECT_EQ(Quorwin_Save_Screen_Png(png.c_str()), 1);
    cairo_surface_t *s = cairo_image_surface_create_from_png(png.c_str());
    const unsigned char *data = cairo_image_surface_get_data(s);
    uint32_t v = *reinterpret_cast<const uint32_t *>(data + y * cairo_image_surface_get_stride(s) + 4 * x);
    cairo_surface_destroy(s);
    // The top byte of a cairo pixel carries no colour, so it is cut off and the result compares
    // directly with 0xRRGGBB.
    return v & 0xffffff;
}

struct Picture_Page : testutil::Temp_Dir_Test {};

} // namespace

TEST_F(Picture_Page, DrawsTheBitmapOfThePrivateFolderOverThePageArea)
{
    testutil::Env_Guard priv("KIV_PRIVATE_DATA", dir.string().c_str());
    testutil::Write_Bmp((dir / "Bild.BMP").string(), 200, 30, 40);
    ASSERT_EQ(Init_Grafik_Mode(), 1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Util_Draw_Picture_Page("Bild", 0, 0);
    // The bitmap's colour 200, 30, 40 is c8 1e 28 in hex.
    EXPECT_EQ(Screen_Pixel((dir / "screen.png").string(), 200, 300), 0xc81e28u); // the picture, scaled up
    EXPECT_EQ(Screen_Pixel((dir / "screen.png").string(), 2, 2), 0xffffffu);     // outside the page area
    Exit_Grafik_Mode();
}

TEST_F(Picture_Page, WithoutTheBitmapOnlyThePageAreaIsFilled)
{
    testutil::Env_Guard priv("KIV_PRIVATE_DATA", dir.string().c_str());
    ASSERT_EQ(Init_Grafik_Mode(), 1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Util_Draw_Picture_Page("Fehlt", 0, 0);
    // The same point showed the picture in the test above, so the fill colour here means that no
    // bitmap was drawn.
    EXPECT_EQ(Screen_Pixel((dir / "screen.png").string(), 200, 300), 0xebf5e1u); // RGB 235 245 225
    Exit_Grafik_Mode();
}
