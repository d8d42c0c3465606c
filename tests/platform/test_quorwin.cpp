// Headless windowing stand-in: message boxes, scripted answers and the screen surface.
#include <gtest/gtest.h>

#include "platform/kiv.h"
#include "platform/quorgrft.h"
#include "platform/quorwin.h"
#include "testutil.h"

#include <cairo.h>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Quorwin_Fixture : ::testing::Test {
    void SetUp() override
    {
        refresh_mode = 0;
        Quorwin_Clear_Message_Log();
    }
    void TearDown() override { refresh_mode = 0; }
};

} // namespace

TEST_F(Quorwin_Fixture, MessageBoxRecordsTitleAndLines)
{
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Eingabedaten können nicht gelesen werden!");
    Fill_Message("Der Datenzustand wird auf");
    Draw_Message();
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    const Quorwin_Message_Rec &m = Quorwin_Message_Log()[0];
    EXPECT_EQ(m.title, "Lesefehler");
    ASSERT_EQ(m.lines.size(), 2u);
    // The text is kept in code page 850: "ö" is byte 0x94.
    EXPECT_NE(m.lines[0].find('\x94'), std::string::npos);
    EXPECT_EQ(m.asked, 0);
}

TEST_F(Quorwin_Fixture, QuestionsTakeScriptedAnswersAndOtherwiseSayNo)
{
    Quorwin_Push_Answer(1);
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    EXPECT_NE(Answer_is_Yes(1), 0);
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    EXPECT_EQ(Answer_is_Yes(1), 0);
    ASSERT_EQ(Quorwin_Message_Log().size(), 2u);
    EXPECT_EQ(Quorwin_Message_Log()[0].answer, 1);
    EXPECT_EQ(Quorwin_Message_Log()[1].asked, 1);
}

// A text of several lines is a box of several lines; a line wider than the
// room goes on below it, a path after a folder's name, a sentence at a
// blank, a word without either where the room ends; nothing is lost.
TEST_F(Quorwin_Fixture, BoxLinesAreSplitAtLineFeedsAndBrokenToTheirRoom)
{
    PrintMessage("!! ACHTUNG !!\nzweite Zeile");
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_EQ(Quorwin_Message_Log()[0].lines, (std::vector<std::string>{"!! ACHTUNG !!", "zweite Zeile"}));

    const int width = 300;
    const std::string path = "/home/ingenieur/werkzeuge/orvo-marto-programme/exec/NAD/Deutschland.NAD";
    const std::string sentence =
        "es gelten die EC-Standardparameter fuer alle Teilsicherheitsbeiwerte der Norm";
    const std::string word(120, 'x');
    const std::vector<std::string> lines = Quorwin_Box_Lines({"kurz", path, sentence, word}, width);
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(lines[0], "kurz");
    std::string joined_path, joined_word;
    size_t i = 1;
    for (; i < lines.size() && joined_path.size() < path.size(); ++i) {
        EXPECT_LE(pxQTxX(lines[i].c_str()), width) << lines[i];
        // Every piece but the last ends after a folder's name.
        if (joined_path.size() + lines[i].size() < path.size()) {
            EXPECT_EQ(lines[i].back(), '/') << lines[i];
        }
        joined_path += lines[i];
    }
    EXPECT_EQ(joined_path, path);
    std::string joined_sentence;
    for (; i < lines.size() && joined_sentence.size() < sentence.size(); ++i) {
        EXPECT_LE(pxQTxX(lines[i].c_str()), width) << lines[i];
        EXPECT_NE(lines[i].front(), ' ');
        EXPECT_NE(lines[i].back(), ' ');
        joined_sentence += (joined_sentence.empty() ? "" : " ") + lines[i];
    }
    EXPECT_EQ(joined_sentence, sentence);
    for (; i < lines.size(); ++i) {
        EXPECT_LE(pxQTxX(lines[i].c_str()), width);
        joined_word += lines[i];
    }
    EXPECT_EQ(joined_word, word);
}

// No box shows without a title: one its caller left without is titled by
// its kind; a title given stays.
TEST_F(Quorwin_Fixture, EveryBoxHasATitle)
{
    PrintMessage("Die Daten wurden erfolgreich importiert.");
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    (void)Answer_is_Yes(1);
    Init_Message();
    Set_Message_Title("Speichern");
    Fill_Message("Die Eingabedaten konnten nicht gespeichert werden:");
    Draw_Message();
    Init_Message();
    Fill_Message("Schraubenabstand e1 < 1.2*d0 = 21.6 mm !");
    Show_Message();
    std::vector<std::string> titles;
    for (const Quorwin_Message_Rec &m : Quorwin_Message_Log()) titles.push_back(m.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Hinweis", "Nachfrage", "Speichern", "Hinweis"}));
}

TEST_F(Quorwin_Fixture, RefreshModeSkipsBoxesAndAnswersNo)
{
    refresh_mode = 1;
    Quorwin_Push_Answer(1);
    PrintMessage("nur im Fenster");
    Init_Message();
    Fill_Message("Frage");
    EXPECT_EQ(Answer_is_Yes(1), 0);
    EXPECT_TRUE(Quorwin_Message_Log().empty());
}

TEST_F(Quorwin_Fixture, RectangleFillsTheSurfaceInsideTheViewPort)
{
    ASSERT_EQ(Init_Grafik_Mode(), 1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 99, 99);
    pxView(10, 10, 19, 19);
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(0, 0, 99, 99); // clipped to 10..19
    std::string png = std::string(ZV_BINARY_DIR) + "/quorwin_test.png";
    ASSERT_TRUE(Quorwin_Save_Screen_Png(png.c_str()));
    cairo_surface_t *s = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    const unsigned char *data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    auto pixel = [&](int x, int y) {
        return *reinterpret_cast<const uint32_t *>(data + y * stride + 4 * x) & 0xffffff;
    };
    EXPECT_EQ(pixel(15, 15), 0xff0000u);
    EXPECT_EQ(pixel(5, 5), 0xffffffu);
    EXPECT_EQ(pixel(25, 15), 0xffffffu);
    cairo_surface_destroy(s);
    remove(png.c_str());
    Exit_Grafik_Mode();
}

// Rectangles, the dotted lines of one pixel along a row or a column (the
// fields' frames) and the tree view's pictures, drawn on the screen in a
// view port, cover the pixels that cairo's own fill and dashed stroke cover
// on a surface of the same size clipped to the same view: rectangles given
// either way round, of one pixel and reaching past the view and the screen;
// lines of odd and even lengths both ways, and cut by the view.
TEST_F(Quorwin_Fixture, RectanglesDottedLinesAndPicturesCoverThePixelsCairoPaints)
{
    ASSERT_EQ(Init_Grafik_Mode(), 1);
    struct Shape {
        enum { RECT, DOTTED, PICTURE } kind;
        int a, b, c, d;
    } shapes[] = {
        {Shape::RECT, 20, 20, 40, 30},   {Shape::RECT, 40, 30, 20, 20},   {Shape::RECT, 50, 50, 50, 50},
        {Shape::RECT, 5, 60, 90, 70},    {Shape::RECT, -5, -5, 8, 8},     {Shape::RECT, 60, 20, 59, 25},
        {Shape::DOTTED, 12, 15, 13, 15}, {Shape::DOTTED, 12, 17, 22, 17}, {Shape::DOTTED, 31, 19, 12, 19},
        {Shape::DOTTED, 14, 21, 14, 30}, {Shape::DOTTED, 16, 41, 16, 22}, {Shape::DOTTED, 5, 45, 95, 45},
        {Shape::DOTTED, 50, 2, 50, 98},  {Shape::PICTURE, 30, 80, 0, 0},  {Shape::PICTURE, 11, 12, 0, 0},
    };
    // A picture of 5 x 3 pixels: -1 left out, 0 in the given colour.
    static const int picture_pixels[15] = {-1,       0, 0, 0x123456, 0x123456, 0,  -1,      0x00ff00,
                                           0x00ff00, 0, 0, 0,        -1,       -1, 0x123456};
    const Tree_View_Image picture{5, 3, picture_pixels};
    const int view[4] = {10, 10, 89, 89};
    cairo_surface_t *ref = cairo_image_surface_create(CAIRO_FORMAT_RGB24, NPIXEL_X, NPIXEL_Y);
    cairo_t *cr = cairo_create(ref);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_rectangle(cr, view[0], view[1], view[2] - view[0] + 1, view[3] - view[1] + 1);
    cairo_clip(cr);
    auto source = [&](int colour) {
        cairo_set_source_rgb(cr, (colour >> 16 & 0xff) / 255.0, (colour >> 8 & 0xff) / 255.0,
                             (colour & 0xff) / 255.0);
    };
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 99, 99);
    pxView(view[0], view[1], view[2], view[3]);
    int colour = 0x102030;
    for (const Shape &s : shapes) {
        colour = (colour * 7 + 0x0a1b2c) & 0xffffff;
        pxFgc(colour);
        source(colour);
        if (s.kind == Shape::RECT) {
            pxRect(s.a, s.b, s.c, s.d);
            cairo_rectangle(cr, s.a, s.b, s.c - s.a + 1, s.d - s.b + 1);
            cairo_fill(cr);
        } else if (s.kind == Shape::DOTTED) {
            pxSULn(0xAAAAAAAAu);
            pxLine(s.a, s.b, s.c, s.d);
            pxSULn(0);
            cairo_save(cr);
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            cairo_set_line_width(cr, 1.0);
            const double dashes[2] = {1, 1};
            cairo_set_dash(cr, dashes, 2, 0);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
            cairo_move_to(cr, s.a + 0.5, s.b + 0.5);
            cairo_line_to(cr, s.c + 0.5, s.d + 0.5);
            cairo_stroke(cr);
            cairo_restore(cr);
        } else {
            Draw_TreeViewImage(&picture, s.a, s.b, colour);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 5; ++c) {
                    const int p = picture_pixels[r * 5 + c];
                    if (p < 0) continue;
                    source(p == 0 ? colour : p);
                    cairo_rectangle(cr, s.a - 2 + c, s.b - 1 + r, 1, 1);
                    cairo_fill(cr);
                }
        }
    }
    cairo_surface_flush(ref);
    const unsigned char *data = cairo_image_surface_get_data(ref);
    const int stride = cairo_image_surface_get_stride(ref);
    int differing = 0, painted = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const uint32_t want = *reinterpret_cast<const uint32_t *>(data + y * stride + 4 * x) & 0xffffff;
            if (want != 0xffffffu) ++painted;
            if (static_cast<uint32_t>(Quorwin_Pixel(x, y)) != want) {
                if (++differing <= 5) ADD_FAILURE() << "pixel " << x << "," << y;
            }
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(painted, 1000); // the shapes were drawn at all
    cairo_destroy(cr);
    cairo_surface_destroy(ref);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Exit_Grafik_Mode();
}

// A picture named without a folder is the program's own: taken from its
// private data folder before the working folder; an absolute name as it stands.
TEST_F(Quorwin_Fixture, PictureNamedWithoutFolderComesFromThePrivateDataFolder)
{
    std::string own = testutil::Make_Temp_Dir("/tmp/quorwin_own");
    ASSERT_FALSE(own.empty());
    testutil::Write_Bmp(own + "/eigen.bmp", 0, 0, 255);
    testutil::Env_Guard priv("KIV_PRIVATE_DATA", own.c_str());
    ASSERT_EQ(Init_Grafik_Mode(), 1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    EXPECT_EQ(pxDrawTransparentDIB("eigen.bmp", 0, 0, 9, 9, 201, -1, -1, -1, -1), 1);
    EXPECT_EQ(pxDrawTransparentDIB((own + "/eigen.bmp").c_str(), 0, 0, 9, 9, 201, -1, -1, -1, -1), 1);
    EXPECT_EQ(pxDrawTransparentDIB("fehlt.bmp", 0, 0, 9, 9, 201, -1, -1, -1, -1), 0);
    Exit_Grafik_Mode();
    std::filesystem::remove_all(own);
}

TEST_F(Quorwin_Fixture, BitmapIsScaledIntoItsBoxAndItsTransparentColourLeftOut)
{
    std::string dir = testutil::Make_Temp_Dir("/tmp/quorwin_bmp");
    ASSERT_FALSE(dir.empty());
    testutil::Write_Bmp(dir + "/rot.bmp", 255, 0, 0);
    testutil::Write_Bmp(dir + "/grau.bmp", 219, 213, 203);
    ASSERT_EQ(Init_Grafik_Mode(), 1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 99, 99);
    EXPECT_EQ(pxDrawPartialTransparentDIB((dir + "/rot.bmp").c_str(), 0, 0, -1, -1, 10, 10, 29, 29, 201, -1,
                                          219, 213, 203),
              1);
    // A picture entirely of the transparent colour leaves the screen as it was.
    EXPECT_EQ(pxDrawTransparentDIB((dir + "/grau.bmp").c_str(), 40, 10, 59, 29, 210, 219, 213, 203, -1), 1);
    EXPECT_EQ(pxDrawTransparentDIB((dir + "/fehlt.bmp").c_str(), 40, 10, 59, 29, 210, -1, -1, -1, -1), 0);
    std::string png = dir + "/screen.png";
    ASSERT_TRUE(Quorwin_Save_Screen_Png(png.c_str()));
    cairo_surface_t *s = cairo_image_surface_create_from_png(png.c_str());
    const unsigned char *data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    auto pixel = [&](int x, int y) {
        return *reinterpret_cast<const uint32_t *>(data + y * stride + 4 * x) & 0xffffff;
    };
    EXPECT_EQ(pixel(10, 10), 0xff0000u);
    EXPECT_EQ(pixel(29, 29), 0xff0000u);
    EXPECT_EQ(pixel(30, 30), 0xffffffu);
    EXPECT_EQ(pixel(50, 20), 0xffffffu);
    cairo_surface_destroy(s);
    Exit_Grafik_Mode();
    std::filesystem::remove_all(dir);
}
