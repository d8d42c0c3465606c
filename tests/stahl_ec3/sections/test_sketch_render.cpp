// Report sketches written through the plot library and the printed sketch
// primitives into an output document, rendered as HTML and shown in headless
// Chromium: each screenshot must show the sketch where its window stands on
// the page, the right way up (parts known to lie low in the drawing lie low
// in the picture). The screenshots are kept in the build folder for a look.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "mtools/mavo.h"
#include "mtools/moliplot.h"
#include "mtools/test_moliplot_capture.h"
#include "platform/olirender.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "ui/plotpens.h"

#include "screenshot.h"
#include "testutil.h"

namespace fs = std::filesystem;

namespace {

constexpr double PX_PER_CM = 96.0 / 2.54;

// A sketch window: drawing coordinates (x1, y1)-(x2, y2) at scale cm per unit.
struct Window {
    double x1, y1, x2, y2, scale;
    double Width_Cm() const { return std::fabs(x2 - x1) * scale; }
    double Height_Cm() const { return std::fabs(y2 - y1) * scale; }
};

struct Screenshot {
    cairo_surface_t *png = nullptr;
    int w = 0, h = 0;
    ~Screenshot()
    {
        if (png) cairo_surface_destroy(png);
    }
    bool Load(const fs::path &p)
    {
        png = cairo_image_surface_create_from_png(p.c_str());
        if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) return false;
        w = cairo_image_surface_get_width(png);
        h = cairo_image_surface_get_height(png);
        return true;
    }
    static void Order(int &x0, int &y0, int &x1, int &y1)
    {
        if (x0 > x1) std::swap(x0, x1);
        if (y0 > y1) std::swap(y0, y1);
    }
    uint32_t At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0xFFFFFF;
        const unsigned char *row =
            cairo_image_surface_get_data(png) + static_cast<long>(y) * cairo_image_surface_get_stride(png);
        return reinterpret_cast<const uint32_t *>(row)[x] & 0xFFFFFF;
    }
    // Pixels in the rectangle (corners in any order) that are neither the
    // white paper nor nearly white.
    long Drawn(int x0, int y0, int x1, int y1) const
    {
        Order(x0, y0, x1, y1);
        long n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++) {
                uint32_t p = At(x, y);
                n += ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255) < 700;
            }
        return n;
    }
    // Pixels within tolerance of a colour in the rectangle.
    long Of_Colour(int x0, int y0, int x1, int y1, uint32_t colour, int tolerance = 12) const
    {
        Order(x0, y0, x1, y1);
        long n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++) {
                uint32_t p = At(x, y);
                bool near = true;
                for (int shift : {0, 8, 16})
                    near &= std::abs(static_cast<int>((p >> shift) & 255) -
                                     static_cast<int>((colour >> shift) & 255)) <= tolerance;
                n += near;
            }
        return n;
    }
};

class Sketch_Render : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override
    {
        dir = testutil::Make_Temp_Dir("/tmp/sketchrender");
        ASSERT_FALSE(dir.empty());
        Plot_Reset_State_For_Test();
    }
    void TearDown() override
    {
        Plot_Reset_State_For_Test();
        fs::remove_all(dir);
    }

    // Writes the sketches into an output document, each in its own graphics
    // block opened on its window, renders the document as HTML (and as PDF)
    // and takes a screenshot of the page; the document, the page, the PDF and
    // the screenshot are kept in the build folder as name.*.
    bool Shoot(const std::string &name, const std::vector<Window> &windows,
               const std::function<void(FILE *, size_t)> &draw, Screenshot &shot)
    {
        fs::path doc = fs::path(ZV_BINARY_DIR) / (name + ".OLI");
        FILE *f = std::fopen(doc.c_str(), "w");
        if (!f) return false;
        for (size_t k = 0; k < windows.size(); k++) {
            const Window &w = windows[k];
            Form_Init_Plot_Pens();
            Plot_Begin_Window(f, w.x1, w.y1, w.x2, w.y2, w.scale, w.scale, 0.0);
            Plot_Set_Extended_Mode(1);
            draw(f, k);
            Util_Fprintf(f, " -1\n");
        }
        std::fclose(f);
        fs::path html = fs::path(ZV_BINARY_DIR) / (name + ".html");
        FILE *in = std::fopen(doc.c_str(), "rb");
        FILE *out = std::fopen(html.c_str(), "wb");
        bool ok = in && out && Oli_Render_Html(in, nullptr, out) == 0;
        if (in) std::fclose(in);
        if (out) std::fclose(out);
        if (!ok) return false;
        in = std::fopen(doc.c_str(), "rb");
        out = std::fopen((fs::path(ZV_BINARY_DIR) / (name + ".pdf")).c_str(), "wb");
        ok = in && out && Oli_Render_Pdf(in, nullptr, out) == 0;
        if (in) std::fclose(in);
        if (out) std::fclose(out);
        EXPECT_TRUE(ok) << "the PDF of " << name;
        fs::path png = fs::path(ZV_BINARY_DIR) / (name + ".png");
        int r = testutil::Chromium_Screenshot(html, png, dir / "chromium-profile", 900, 1100);
        return r == 0 && shot.Load(png);
    }
};

// Where the graphics blocks stand in the screenshot: the text of the white
// sheet begins 1.5 cm from its left edge and 2.6 cm below its top edge (under
// the page head), and each block has 0.1 cm above and 0.25 cm below its
// drawing. The sheet's edges are found in the screenshot (the desk around it
// is grey).
struct Placement {
    Window w;
    double left_px, top_px;
    int Px(double x) const
    {
        return static_cast<int>(
            std::lround(left_px + (x - w.x1) * (w.x2 > w.x1 ? 1 : -1) * w.scale * PX_PER_CM));
    }
    int Py(double y) const
    {
        return static_cast<int>(
            std::lround(top_px + (w.y2 - y) * (w.y2 > w.y1 ? 1 : -1) * w.scale * PX_PER_CM));
    }
    int Right() const { return static_cast<int>(left_px + w.Width_Cm() * PX_PER_CM); }
    int Bottom() const { return static_cast<int>(top_px + w.Height_Cm() * PX_PER_CM); }
};

std::vector<Placement> Place(const Screenshot &shot, const std::vector<Window> &windows)
{
    int sheet_left = 0, sheet_top = 0;
    while (sheet_left < shot.w && shot.At(sheet_left, shot.h / 2) != 0xFFFFFF) sheet_left++;
    while (sheet_top < shot.h && shot.At(sheet_left + 5, sheet_top) != 0xFFFFFF) sheet_top++;
    std::vector<Placement> out;
    double top = sheet_top + (2.6 + 0.1) * PX_PER_CM;
    double left = sheet_left + 1.5 * PX_PER_CM;
    for (const Window &w : windows) {
        out.push_back({w, left, top});
        top += (w.Height_Cm() + 0.25 + 0.1) * PX_PER_CM;
    }
    return out;
}

// Light blue of plates, light grey of the hatched plate and grey of welds.
constexpr uint32_t LIGHT_BLUE = 0x7D7DFF, LIGHT_GREY = 0xE0E0E0, GREY = 0x6E6E6E, GREEN = 0x1E961E;

} // namespace

// A line, a filled polygon and a turned text written by the plot library
// become these SVG elements (a window of 40 by 20 drawing units at 0.1 cm
// each: 4 by 2 cm; SVG counts y downwards from the top, Y = 2 - y).
TEST_F(Sketch_Render, PrimitivesBecomeSvgElements)
{
    fs::path doc = dir / "primitives.OLI";
    FILE *f = std::fopen(doc.c_str(), "w");
    ASSERT_NE(f, nullptr);
    const double pi = 3.141592653589793;
    for (int y_down = 0; y_down < 2; y_down++) {
        Form_Init_Plot_Pens();
        if (y_down)
            Plot_Begin_Window(f, 0, 20, 40, 0, 0.1, 0.1, 0.0);
        else
            Plot_Begin_Window(f, 0, 0, 40, 20, 0.1, 0.1, 0.0);
        Form_Plot_Line(5, 5, 35, 15, plot_colour_red, 2);
        Form_Select_Plot_Pen(plot_colour_blue);
        Plot_Set_Filling(64);
        const double xs[3] = {0, 10, 5}, ys[3] = {0, 0, 8};
        Plot_Fill_Polygon(3, xs, ys);
        Form_Select_Plot_Pen(plot_pen_text);
        Util_Fprintf(f, " 13 %lf\n", 0.3);
        Plot_Set_Text_Angle(pi / 6);
        Plot_Draw_Text_Centred_Rotated(20, 10, "Blech 1");
        Util_Fprintf(f, " -1\n");
    }
    std::fclose(f);
    FILE *in = std::fopen(doc.c_str(), "rb");
    FILE *out = std::tmpfile();
    ASSERT_EQ(Oli_Render_Html(in, nullptr, out), 0);
    std::fclose(in);
    std::rewind(out);
    std::string html;
    for (int c; (c = std::fgetc(out)) != EOF;) html.push_back(static_cast<char>(c));
    std::fclose(out);
    size_t second = html.find("<svg", html.find("<svg") + 1);
    ASSERT_NE(second, std::string::npos);
    for (int y_down = 0; y_down < 2; y_down++) {
        std::string svg = y_down ? html.substr(second) : html.substr(0, second);
        // Pen 2 in plot colour 4 (255 50 50), from (0.5, 0.5) to (3.5, 1.5) cm,
        // lower left to upper right on paper when y grows upwards (Y = 2 - y)
        // and upper left to lower right when it runs downwards (Y = y).
        EXPECT_NE(svg.find(std::string("<line x1=\"0.5\" y1=\"") + (y_down ? "0.5" : "1.5") +
                           "\" x2=\"3.5\" y2=\"" + (y_down ? "1.5" : "0.5") +
                           "\" stroke=\"#ff3232\" stroke-width=\"0.035\"/>"),
                  std::string::npos)
            << y_down;
        // Plot colour 6 (30 30 255), the corners (0, 0), (1, 0) and (0.5, 0.8) cm.
        EXPECT_NE(svg.find(y_down ? "<polygon points=\"0,0 1,0 0.5,0.8\" fill=\"#1e1eff\"/>"
                                  : "<polygon points=\"0,2 1,2 0.5,1.2\" fill=\"#1e1eff\"/>"),
                  std::string::npos)
            << y_down;
        // Text height 0.3: font size 0.3 / 0.72 = 0.417, baseline 0.15 below
        // the middle (2, 1). The text angle of 30 degrees in the drawing is
        // 30 degrees counterclockwise on paper when y grows upwards and 30
        // degrees clockwise when it runs downwards.
        EXPECT_NE(svg.find(std::string("<text x=\"2\" y=\"1.15\" font-size=\"0.417\" fill=\"#000000\" "
                                       "text-anchor=\"middle\" transform=\"rotate(") +
                           (y_down ? "30" : "-30") + " 2 1)\">Blech 1</text>"),
                  std::string::npos)
            << y_down << svg;
    }
}

// A T-joint of two plates with a fillet weld on each side and the weld
// symbol "a5" pointing at the left weld (millimetres, 1:10).
TEST_F(Sketch_Render, WeldSymbol)
{
    if (!fs::exists(testutil::kChromium)) GTEST_SKIP() << "no /usr/bin/chromium for the screenshot";
    const std::vector<Window> windows = {{-30, -10, 110, 60, 0.1}};
    Screenshot shot;
    ASSERT_TRUE(Shoot(
        "sketch_weld", windows,
        [](FILE *f, size_t) {
            Sketch_Draw_Rectangle(0, 0, 100, 10, plot_colour_light_blue, 59, 1, plot_pen_text);
            Sketch_Draw_Rectangle(45, 10, 55, 50, plot_colour_light_grey, 34, 1, plot_pen_text);
            Sketch_Draw_Weld_Triangle(45, 10, 6, 2, plot_pen_weld, 1, plot_pen_text);
            Sketch_Draw_Weld_Triangle(55, 10, 6, 3, plot_pen_weld, 1, plot_pen_text);
            Util_Fprintf(f, " 13 %lf\n", 0.3);
            Sketch_Draw_Fillet_Weld_Symbol(42, 13, 5.0, 2, 30, plot_pen_weld, 1, plot_pen_text);
        },
        shot));
    Placement p = Place(shot, windows)[0];
    EXPECT_GT(shot.Drawn(p.left_px, p.top_px, p.Right(), p.Bottom()), 2000);
    // The lying plate is low in the picture, the standing one above it.
    EXPECT_GT(shot.Of_Colour(p.Px(5), p.Py(8), p.Px(40), p.Py(2), LIGHT_BLUE), 500);
    EXPECT_EQ(shot.Of_Colour(p.Px(5), p.Py(45), p.Px(40), p.Py(20), LIGHT_BLUE), 0);
    EXPECT_GT(shot.Of_Colour(p.Px(46), p.Py(48), p.Px(54), p.Py(12), LIGHT_GREY, 20), 200);
    // The welds in the two corners above the lying plate.
    EXPECT_GT(shot.Of_Colour(p.Px(40), p.Py(14), p.Px(45), p.Py(10), GREY, 20), 20);
    EXPECT_GT(shot.Of_Colour(p.Px(55), p.Py(14), p.Px(60), p.Py(10), GREY, 20), 20);
    // The symbol: a reference line up left of the weld with its triangle and the text "a5".
    EXPECT_GT(shot.Drawn(p.Px(16), p.Py(24), p.Px(40), p.Py(15)), 150);
    EXPECT_EQ(shot.Drawn(p.Px(-25), p.Py(55), p.Px(30), p.Py(30)), 0);
}

// A bolt with washers and nut through two plates in side view, and the same
// bolt in plan view on its plate (millimetres, 1:10).
TEST_F(Sketch_Render, BoltSideAndPlanView)
{
    if (!fs::exists(testutil::kChromium)) GTEST_SKIP() << "no /usr/bin/chromium for the screenshot";
    const std::vector<Window> windows = {{-10, -40, 160, 70, 0.1}};
    Screenshot shot;
    ASSERT_TRUE(Shoot(
        "sketch_bolt", windows,
        [](FILE *, size_t) {
            Sketch_Draw_Rectangle(0, 0, 60, 12, plot_colour_light_blue, 59, 1, plot_pen_text);
            Sketch_Draw_Rectangle(0, 12, 60, 24, plot_colour_light_blue, 59, 1, plot_pen_text);
            // M16: shank radius 8, hexagon 24 across flats (13.9 to the corners).
            Sketch_Draw_Bolt_Side_View(30, 0, 30, 24, 8, 13.9, 10, 13, 3, 3, 15, 3, plot_colour_light_green,
                                       59, 0);
            Sketch_Draw_Rectangle(90, -20, 150, 44, plot_colour_light_blue, 59, 1, plot_pen_text);
            Sketch_Draw_Bolt_Plan_View(120, 12, 9, 13.9, 8, plot_colour_green, 59, plot_pen_text, 1);
        },
        shot));
    Placement p = Place(shot, windows)[0];
    EXPECT_GT(shot.Drawn(p.left_px, p.top_px, p.Right(), p.Bottom()), 3000);
    // Side view: the head stands above the upper plate, the nut below the lower one.
    EXPECT_GT(shot.Drawn(p.Px(20), p.Py(40), p.Px(40), p.Py(28)), 100);
    EXPECT_GT(shot.Drawn(p.Px(20), p.Py(-4), p.Px(40), p.Py(-16)), 100);
    // Plan view: the hexagon in green in the middle of its plate, no green far from it.
    EXPECT_GT(shot.Of_Colour(p.Px(110), p.Py(22), p.Px(130), p.Py(2), GREEN, 30), 100);
    EXPECT_EQ(shot.Of_Colour(p.Px(92), p.Py(42), p.Px(102), p.Py(32), GREEN, 30), 0);
}

// The dimension lines of a plate 120 by 60: along two edges (ticks) and its
// diagonal (dots), once in a window whose y grows upwards and once in one
// whose y runs downwards, as the bolt sketches open theirs (and there, as
// they do, the lines that should read from left to right run from right to
// left in the drawing).
TEST_F(Sketch_Render, DimensionLines)
{
    if (!fs::exists(testutil::kChromium)) GTEST_SKIP() << "no /usr/bin/chromium for the screenshot";
    const std::vector<Window> windows = {{-35, -30, 140, 80, 0.1}, {-35, 80, 140, -30, 0.1}};
    Screenshot shot;
    ASSERT_TRUE(Shoot(
        "sketch_dimension", windows,
        [](FILE *, size_t k) {
            Sketch_Draw_Rectangle(0, 0, 120, 60, plot_colour_light_blue, 59, 1, plot_pen_text);
            Plot_Set_Dimension_End_Flags(0);
            if (k == 0)
                Plot_Draw_Dimension(0, -15, 120, -15, 0.1, 0);
            else
                Plot_Draw_Dimension(120, 75, 0, 75, 0.1, 0);
            Plot_Draw_Dimension(-15, 0, -15, 60, 0.1, 0);
            Plot_Set_Dimension_End_Flags(8);
            if (k == 0)
                Plot_Draw_Dimension(0, 0, 120, 60, 0.1, 0);
            else
                Plot_Draw_Dimension(120, 60, 0, 0, 0.1, 0);
        },
        shot));
    std::vector<Placement> places = Place(shot, windows);
    for (size_t k = 0; k < places.size(); k++) {
        const Placement &p = places[k];
        EXPECT_GT(shot.Drawn(p.left_px, p.top_px, p.Right(), p.Bottom()), 2000) << k;
        EXPECT_GT(shot.Of_Colour(p.Px(10), p.Py(50), p.Px(50), p.Py(40), LIGHT_BLUE), 400) << k;
        // The text "120" stands above its line, which lies below the plate on
        // paper: 9.5 cm (y up, line at -15) or 10.5 cm (y down, line at 75)
        // from the top of the window. The text is 0.21 cm high, its middle
        // 0.16 cm above the line.
        double line_cm = k == 0 ? 9.5 : 10.5;
        EXPECT_GT(shot.Drawn(p.Px(50), static_cast<int>(p.top_px + (line_cm - 0.35) * PX_PER_CM), p.Px(70),
                             static_cast<int>(p.top_px + (line_cm - 0.06) * PX_PER_CM)),
                  30)
            << k;
        // The text "60" left of the vertical line at x = -15.
        EXPECT_GT(shot.Drawn(p.Px(-19), p.Py(35), p.Px(-15.6), p.Py(25)), 30) << k;
        EXPECT_EQ(shot.Drawn(p.Px(-14.4), p.Py(35), p.Px(-10), p.Py(25)), 0) << k;
    }
}
