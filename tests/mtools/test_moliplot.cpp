// Plot record set: window start, element brackets, fillings, text angle,
// scale choice, colours, line types and style blocks.
#include <gtest/gtest.h>

#include <cmath>

#include "mtools/moliplot.h"
#include "platform/quorwin.h"
#include "test_moliplot_capture.h"

namespace {

// Written out to full double precision because the expected angles below, such as 20 - 6 pi, are
// compared to within 1e-12.
const double pi = 3.141592653589793;

// Tests write straight into the global plot_window and flip switches such as extended mode, so the
// reset runs on both sides of each test to keep one test's settings out of the next.
class PlotWindowTest : public ::testing::Test {
protected:
    void SetUp() override { Plot_Reset_State_For_Test(); }
    void TearDown() override { Plot_Reset_State_For_Test(); }
};

// The limits in the last header line come as x1 x2 y1 y2, not as two points. Without captions two
// rows of "0 0 0" stand before the -1.
TEST_F(PlotWindowTest, HeaderWithoutCaptionsScalesBothCornersOfEachAxis)
{
    Plot_Capture out;
    // (0, 0)-(2, 1) at 5 cm per unit: x 0 .. 10, y 0 .. 5.
    Plot_Begin_Window_Uniform(out.stream, 0.0, 0.0, 2.0, 1.0, 5.0, 0.0, nullptr);
    EXPECT_EQ(out.text(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 5.000000\n");
    // The window keeps the stream because the drawing calls that follow take no stream argument.
    EXPECT_EQ(plot_window.plot_doc_stream, out.stream);
    EXPECT_EQ(plot_window.x_sense, 1);
    EXPECT_EQ(plot_window.y_sense, 0);
    EXPECT_EQ(plot_window.mirror_sign, 1.0);
    // The sum of the two y limits in drawing units, 0 + 1. Taken from the scaled limits it would
    // be 5.
    EXPECT_EQ(plot_window.flip_sum, 1.0);
}

// Rising x gives sense 1 and falling x 3; rising y gives 0 and falling y 2, with y_down set.
// mirror_sign is -1 when exactly one axis is reversed; reversing both amounts to a half turn,
// which mirrors nothing, so the last case is back at 1.
TEST_F(PlotWindowTest, SensesOfTheFourCornerOrders)
{
    struct Case {
        double x1, y1, x2, y2;
        int x_sense, y_sense, y_down;
        double mirror;
    };
    const Case cases[] = {
        {0, 0, 2, 1, 1, 0, 0, 1.0},
        {0, 1, 2, 0, 1, 2, 1, -1.0},
        {2, 0, 0, 1, 3, 0, 0, -1.0},
        {2, 1, 0, 0, 3, 2, 1, 1.0},
    };
    for (const Case &c : cases) {
        // A null stream suppresses output only; the senses and signs are still worked out.
        Plot_Begin_Window(nullptr, c.x1, c.y1, c.x2, c.y2, 1.0, 1.0, 0.0, nullptr);
        EXPECT_EQ(plot_window.x_sense, c.x_sense);
        EXPECT_EQ(plot_window.y_sense, c.y_sense);
        EXPECT_EQ(plot_window.y_down, c.y_down);
        EXPECT_EQ(plot_window.mirror_sign, c.mirror);
    }
}

// The limits are scaled but not sorted: x runs from 3 * 2 = 6 down to 1 * 2 = 2, so a reader of
// the record can still see the direction of the axis.
TEST_F(PlotWindowTest, FallingXKeepsTheHeaderOrder)
{
    Plot_Capture out;
    Plot_Begin_Window(out.stream, 3.0, 0.0, 1.0, 2.0, 2.0, 1.0, 0.0, nullptr);
    EXPECT_NE(out.text().find("-1\n6.000000 2.000000 0.000000 2.000000\n"), std::string::npos);
    EXPECT_EQ(plot_window.x_sense, 3);
    EXPECT_EQ(plot_window.mirror_sign, -1.0);
}

// Turned by 0.0004, the corner (2, 1) would reach x = 2.0004, which six decimals would show. The
// header stays at 2.000000, yet the angle is stored as given and not set to 0.
TEST_F(PlotWindowTest, RotationBelowAThousandthCountsAsNone)
{
    Plot_Capture out;
    Plot_Begin_Window(out.stream, 0.0, 0.0, 2.0, 1.0, 1.0, 1.0, 0.0004, nullptr);
    EXPECT_NE(out.text().find("0.000000 2.000000 0.000000 1.000000\n"), std::string::npos);
    EXPECT_EQ(plot_window.rotation, 0.0004);
}

TEST_F(PlotWindowTest, QuarterTurnTakesTheExtentOfTheTurnedCorners)
{
    Plot_Capture out;
    // Turned by -90 degrees: (x, y) -> (y, -x); corners give x 0 .. 1, y -2 .. 0.
    Plot_Begin_Window(out.stream, 0.0, 0.0, 2.0, 1.0, 1.0, 1.0, pi / 2.0, nullptr);
    EXPECT_NE(out.text().find("-1\n0.000000 1.000000 -2.000000 0.000000\n"), std::string::npos);
    // The sum uses the limits after the turn, -2 + 0, not the given y values 0 and 1.
    EXPECT_NEAR(plot_window.flip_sum, -2.0, 1e-12);
}

// Each filled line writes its own "0 1 0" row followed by the text behind a blank; an empty line
// writes nothing at all, not even a row of zeros.
TEST_F(PlotWindowTest, CaptionsWriteFlagsAndOnlyTheFilledLines)
{
    Plot_Capture out;
    // Zeroed on purpose: the lines not filled below must be empty strings to be skipped.
    Plot_Caption_Block captions = {};
    snprintf(captions.line[1], sizeof captions.line[1], "Zeile 2");
    snprintf(captions.line[4], sizeof captions.line[4], "Zeile 5");
    Plot_Begin_Window(out.stream, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0, 0.0, &captions);
    EXPECT_EQ(out.text(), "#SHOWGRAFIC\n 0 1 0\n Zeile 2\n 0 1 0\n Zeile 5\n-1\n"
                          "0.000000 1.000000 0.000000 1.000000\n");
}

// The bounding box gathers points across several windows, so only Plot_Reset_Bounding_Box empties
// it. Stagger and text angle belong to one window and start again at 0.
TEST_F(PlotWindowTest, WindowStartClearsStaggerAndTextAngleButNotTheBoundingBox)
{
    plot_window.stagger = 1;
    plot_window.text_angle = 1.0;
    Plot_Widen_Bounding_Box(3.0, 4.0);
    Plot_Begin_Window(nullptr, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0, 0.0, nullptr);
    EXPECT_EQ(plot_window.stagger, 0);
    EXPECT_EQ(plot_window.text_angle, 0.0);
    double xmax;
    // Limits that are not wanted may be passed as null.
    Plot_Get_Bounding_Box(nullptr, nullptr, &xmax, nullptr);
    EXPECT_EQ(xmax, 3.0);
    Plot_Reset_Bounding_Box();
    double xmin, ymin, ymax;
    Plot_Get_Bounding_Box(&xmin, &ymin, &xmax, &ymax);
    // The empty box is inside out, minimum at 1e100 and maximum at -1e100, so the first point
    // taken in replaces the limits without a special case for an empty box.
    EXPECT_EQ(xmin, 1e100);
    EXPECT_EQ(ymin, 1e100);
    EXPECT_EQ(xmax, -1e100);
    EXPECT_EQ(ymax, -1e100);
}

// Plot_Begin_Element saves the text angle and the rotation, and Plot_End_Element puts them back,
// so code inside the brackets may change both. The values come from a saved copy, which is why
// exact comparison works here.
TEST_F(PlotWindowTest, ElementRestoresTextAngleAndRotation)
{
    Plot_Capture out;
    Plot_Begin_Window(out.stream, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0, 0.3, nullptr);
    out.clear();
    Plot_Set_Text_Angle(0.5);
    Plot_Begin_Element();
    Plot_Set_Text_Angle(2.0);
    plot_window.rotation = 0.0;
    Plot_End_Element();
    EXPECT_EQ(plot_window.text_angle, 0.5);
    EXPECT_EQ(plot_window.rotation, 0.3);
    // In extended mode each bracket has a second record: 52 after 30 and 53 after 31. Without it,
    // as checked below, just 30 and 31 remain.
    EXPECT_EQ(out.text(), " 30\n 52\n 31\n 53\n");

    Plot_Capture plain;
    Plot_Set_Extended_Mode(0);
    // Redirects the output for a while; the matching pop brings back the window's own stream,
    // checked at the end.
    Plot_Push_Stream(plain.stream);
    Plot_Begin_Element();
    Plot_End_Element();
    Plot_Pop_Stream();
    EXPECT_EQ(plain.text(), " 30\n 31\n");
    EXPECT_EQ(plot_window.plot_doc_stream, out.stream);
}

// The inner begin saves 1.0 over the 0.5 of the outer one, and both ends then restore 1.0. Code
// that nests elements cannot count on the outer angle coming back.
TEST_F(PlotWindowTest, NestedElementOverwritesTheSaveSlot)
{
    Plot_Set_Text_Angle(0.5);
    Plot_Begin_Element();
    Plot_Set_Text_Angle(1.0);
    Plot_Begin_Element();
    Plot_End_Element();
    Plot_End_Element();
    // One save slot: the outer end brings back what the inner begin saved.
    EXPECT_EQ(plot_window.text_angle, 1.0);
}

// With no drawing file open, the pen 9 set inside the element survives its end. With dizavoru_file
// set, begin also saves pen and filling, so 12 and -1 go back to 9 and 0.
TEST_F(PlotWindowTest, ElementSavesDrawingSelectionsOnlyWithAnOpenFile)
{
    plot_window.pv_pen = 3;
    Plot_Begin_Element();
    plot_window.pv_pen = 9;
    Plot_End_Element();
    EXPECT_EQ(plot_window.pv_pen, 9);

    Plot_Capture file;
    dizavoru_file = file.stream;
    Plot_Begin_Element();
    plot_window.pv_pen = 12;
    plot_window.pv_filling = -1;
    Plot_End_Element();
    EXPECT_EQ(plot_window.pv_pen, 9);
    EXPECT_EQ(plot_window.pv_filling, 0);
    // The capture is local to this test, so the global must let go of its stream before it is
    // destroyed.
    dizavoru_file = nullptr;
    EXPECT_EQ(file.text(), ""); // brackets do not show in the drawing file
}

// With fillings off the record is still written, but with code 0 in place of the requested 5. The
// switch itself writes nothing.
TEST_F(PlotWindowTest, FillingRecordFollowsTheFillingSwitch)
{
    Plot_Capture out;
    plot_window.plot_doc_stream = out.stream;
    Plot_Set_Filling(5);
    Plot_Set_Fillings_On(0);
    Plot_Set_Filling(5);
    EXPECT_EQ(out.text(), " 20  5\n 20  0\n");
}

// The angle is multiplied by the mirror sign, then whole turns are taken off: 20 - 6 pi is about
// 1.15. Exactly one turn stays 2 pi, and a negative angle such as -1 stays negative.
TEST_F(PlotWindowTest, TextAngleTakesTheMirrorSignAndWholeTurnsOff)
{
    struct Case {
        double mirror, set, stored;
    };
    const Case cases[] = {
        {1.0, 7.0, 7.0 - 2.0 * pi},   {1.0, -1.0, -1.0}, {1.0, 2.0 * pi, 2.0 * pi},
        {1.0, 20.0, 20.0 - 6.0 * pi}, {-1.0, 1.0, -1.0},
    };
    for (const Case &c : cases) {
        plot_window.mirror_sign = c.mirror;
        Plot_Set_Text_Angle(c.set);
        EXPECT_NEAR(Plot_Get_Text_Angle(), c.stored, 1e-12) << c.set;
    }
    // Any angle ends up within one turn, however large.
    plot_window.mirror_sign = 1.0;
    // Taking off 2 pi step by step would never end here, since 1e300 - 2 pi is still 1e300 in a
    // double. The reduction has to work in one go.
    Plot_Set_Text_Angle(1e300);
    EXPECT_GT(Plot_Get_Text_Angle(), 0.0);
    EXPECT_LE(Plot_Get_Text_Angle(), 2.0 * pi);
}

// Lengths are divided by the scales, 1 / 2 and 1 / 4, and ignore the quarter turn; points are
// turned first and then scaled. Swapping that order would use the wrong scale for each axis.
TEST_F(PlotWindowTest, PaperLengthsAndPaperPoints)
{
    Plot_Begin_Window(nullptr, 0.0, 0.0, 1.0, 1.0, 2.0, 4.0, pi / 2.0, nullptr);
    double dx, dy;
    Plot_Paper_To_Drawing(1.0, &dx, &dy);
    EXPECT_EQ(dx, 0.5);
    EXPECT_EQ(dy, 0.25);
    // (1, 2) turned by -90 degrees is (2, -1), then times 2 and 4.
    double px, py;
    Plot_Map_To_Paper(1.0, 2.0, &px, &py);
    EXPECT_NEAR(px, 4.0, 1e-12);
    EXPECT_NEAR(py, -4.0, 1e-12);
    // Either result pointer may be null; this call checks just that it returns.
    Plot_Map_To_Paper(1.0, 2.0, nullptr, &py);
}

// The result is an index into plot_scale_tab, not the scale itself: 1 stands for 1/10 and 15 for
// 1/750. If even the last entry is too large, the result is -1 and a message is shown, so callers
// must test for it before indexing.
TEST_F(PlotWindowTest, ScaleChoiceTakesTheFirstScaleThatFits)
{
    // Paper 15 x 20 cm: ratio = min(15, 20) / (100 * object size).
    EXPECT_EQ(Plot_Choose_Scale(15.0, 20.0, 1.0, 1.0), 1);      // 0.15: 1/5 no, 1/10 yes
    EXPECT_EQ(Plot_Choose_Scale(15.0, 20.0, 100.0, 100.0), 15); // 0.0015 > 1/750
    EXPECT_EQ(Plot_Choose_Scale(15.0, 20.0, 0.1, 0.1), 0);      // 1.5 > 1/5
    // Emptied first so that the count of one below belongs to the next call alone.
    Quorwin_Clear_Message_Log();
    EXPECT_EQ(Plot_Choose_Scale(15.0, 20.0, 300.0, 300.0), -1); // 0.0005 < 1/1500
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    std::string shown;
    // The lines are joined so that the search does not depend on where the message is broken.
    for (const std::string &l : Quorwin_Message_Log()[0].lines) shown += l;
    EXPECT_NE(shown.find("Maßstab für Darstellung in der Druckliste zu klein!"), std::string::npos);
    EXPECT_EQ(plot_scale_tab[0], 5);
    EXPECT_EQ(plot_scale_tab[17], 1500);
}

// The level is a global that other tests read as well, so 338 is put back by hand.
TEST_F(PlotWindowTest, FormatLevelStartsAt338)
{
    EXPECT_EQ(Oli_Get_Format_Level(), 338);
    Oli_Set_Format_Level(334);
    EXPECT_EQ(Oli_Get_Format_Level(), 334);
    Oli_Set_Format_Level(338);
}

// Colours.

class PlotColourTest : public PlotWindowTest {
protected:
    Plot_Capture out;
    void SetUp() override
    {
        PlotWindowTest::SetUp();
        plot_window.plot_doc_stream = out.stream;
        Plot_Set_Color_Lightness(0.0);
        Plot_Set_Color2_RGB(0, 0, 0);
        // Setting a lightness or a colour writes a record by itself; these are dropped so that
        // each test sees its own output only.
        out.clear();
    }
};

TEST_F(PlotColourTest, DrawingColourIsWrittenOnlyInExtendedMode)
{
    Plot_Set_Color_RGB(255, 0, 0);
    Plot_Set_Extended_Mode(0);
    Plot_Set_Color_RGB(0, 0, 255);
    EXPECT_EQ(out.text(), "50 255 0 0\n");
    // The slot took the colour while nothing was written.
    Plot_Set_Extended_Mode(1);
    // Setting the lightness, even to the same value, writes the slot's colour again, which brings
    // the stored blue to light.
    Plot_Set_Color_Lightness(0.0);
    EXPECT_EQ(out.text(), "50 255 0 0\n50 0 0 255\n");
}

TEST_F(PlotColourTest, LightnessScalesTheHslLightness)
{
    // Grey 100: L = 100/255 = 0.392, no saturation; +50 % gives 0.588 = 150/255.
    Plot_Set_Color_RGB(100, 100, 100);
    out.clear();
    Plot_Set_Color_Lightness(50.0);
    EXPECT_EQ(out.text(), "50 150 150 150\n");
    Plot_Set_Color_Lightness(0.0);
}

// The lightness is multiplied by 1 + percent / 100, so black, with lightness 0, stays black at +80
// as at -30. At 0 percent the way to HSL and back must return the exact integers. Halves such as
// 127.5 round up to 128.
TEST_F(PlotColourTest, LightnessAdjustmentCases)
{
    struct Case {
        int r, g, b;
        double percent;
        int er, eg, eb;
    };
    const Case cases[] = {
        // Pure red: hue a full turn, L 0.5 -> 0.75, v = 1, m = 0.5: (255, 127.5, 127.5).
        {255, 0, 0, 50.0, 255, 128, 128},
        {0, 0, 0, 80.0, 0, 0, 0},
        {0, 0, 0, -30.0, 0, 0, 0},
        // Percentage 0 gives the colour back.
        {30, 150, 30, 0.0, 30, 150, 30},
        {72, 69, 126, 0.0, 72, 69, 126},
        // Pure blue: L 0.5 -> 0.25 at -50 %: v = 0.5, m = 0: (0, 0, 127.5).
        {0, 0, 255, -50.0, 0, 0, 128},
    };
    for (const Case &c : cases) {
        int r = c.r, g = c.g, b = c.b;
        Plot_Adjust_Lightness(&r, &g, &b, c.percent);
        EXPECT_EQ(r, c.er) << c.r << " " << c.g << " " << c.b << " " << c.percent;
        EXPECT_EQ(g, c.eg) << c.r << " " << c.g << " " << c.b << " " << c.percent;
        EXPECT_EQ(b, c.eb) << c.r << " " << c.g << " " << c.b << " " << c.percent;
    }
}

TEST_F(PlotColourTest, LightenedColourIsNotClamped)
{
    // White at +50 %: L 1.0 -> 1.5, no saturation: 382.5 rounds to 383.
    int r = 255, g = 255, b = 255;
    Plot_Adjust_Lightness(&r, &g, &b, 50.0);
    // Values above 255 reach the caller as they are; Plot_Pack_RGB, in contrast, limits each part
    // to 0 .. 255.
    EXPECT_EQ(r, 383);
    EXPECT_EQ(g, 383);
    EXPECT_EQ(b, 383);
}

// Red sits in the lowest byte: 0x00030201 unpacks to 1 2 3. Packing limits each part first, so
// 300, -5, 128 become 255, 0, 128, or 0x8000FF.
TEST_F(PlotColourTest, SecondSlotAndPackedColours)
{
    Plot_Set_Color2_Packed(0x00030201);
    Plot_Set_Color_Packed(Plot_Pack_RGB(300, -5, 128));
    EXPECT_EQ(out.text(), "51 1 2 3\n50 255 0 128\n");
    EXPECT_EQ(Plot_Pack_RGB(300, -5, 128), 0x8000FF);
    // Starting at -1, a value that unpacking left untouched would show. Green is passed as null
    // because parts that are not wanted may be left out.
    int r = -1, b = -1;
    Plot_Unpack_RGB(0x8000FF, &r, nullptr, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(b, 128);
}

// The only record is 50, for the drawing slot, and no 51 follows. Had the new 50 percent been
// applied, the grey would read 150, as in the lightness test above.
TEST_F(PlotColourTest, SecondLightnessDrawsOnInTheSecondColour)
{
    Plot_Set_Color_RGB(10, 20, 30);
    Plot_Set_Color2_RGB(100, 100, 100);
    out.clear();
    Plot_Set_Color2_Lightness(50.0);
    // The drawing slot takes the second colour with its own lightness (0).
    EXPECT_EQ(out.text(), "50 100 100 100\n");
}

// Record 38 gives the number of lengths, the lengths themselves and a closing 0. A kind outside
// the table, here 7, falls back to the record of kind 0.
TEST_F(PlotColourTest, LineTypeTable)
{
    for (int kind : {0, 1, 2, 3, 4, 7}) Plot_Set_Line_Type(kind);
    EXPECT_EQ(out.text(), " 38 0   0\n"
                          " 38 2 0.1 0.1 0\n"
                          " 38 2 0.03 0.05 0\n"
                          " 38 4 0.28 0.05 0.04 0.05 0\n"
                          " 38 2 0.01 0.28 0\n"
                          " 38 0   0\n");
}

// The whole block is 61, the pen as 62, the divider 59, the filling as 20 and the end 60. With
// fillings off it shrinks to a bare "20 0", and outside extended mode nothing is written.
TEST_F(PlotColourTest, StyleBlocks)
{
    Plot_Write_Style_Block(4, 12);
    EXPECT_EQ(out.text(), "61\n62 4\n59\n 20  12\n60\n");
    out.clear();
    Plot_Set_Fillings_On(0);
    Plot_Write_Style_Block(4, 12);
    EXPECT_EQ(out.text(), "20 0\n");
    out.clear();
    Plot_Set_Extended_Mode(0);
    Plot_Write_Style_Block(4, 12);
    Plot_Begin_Style_Block();
    Plot_Style_Block_Divider();
    Plot_End_Style_Block();
    EXPECT_EQ(out.text(), "");
    // Fillings are still off from above, yet the single bracket calls write their records: they
    // depend on extended mode alone.
    Plot_Set_Extended_Mode(1);
    Plot_Begin_Style_Block();
    Plot_Style_Block_Divider();
    Plot_End_Style_Block();
    EXPECT_EQ(out.text(), "61\n59\n60\n");
}

// A window turned by +0 or by -0 turns points as the general turn does:
// x cos a + y sin a, y cos a - x sin a, with cos = 1 and sin = +0 or -0, so
// the sign of a zero coordinate follows from the other coordinate and the
// sign of the angle (x = -0, y = 1: -0 + 0 * 1 = +0; at -0: -0 + -0 = -0).
TEST_F(PlotWindowTest, UnturnedWindowKeepsTheSignsOfZerosAsTheTurnGivesThem)
{
    // Rows three and four differ in the sign of the angle only. For the point (1, -0), y is -0 - 1
    // * 0 = -0 at angle +0, but -0 - 1 * -0 = -0 + 0 = +0 at angle -0.
    struct Case {
        double rotation, x1, y1, x2, y2;
        const char *record;
    };
    Plot_Capture out;
    const double z = -0.0;
    const Case cases[] = {
        {0.0, z, 1.0, z, -1.0, " 1  0.000000 1.000000 -0.000000 -1.000000\n"},
        {z, z, 1.0, z, -1.0, " 1  -0.000000 1.000000 0.000000 -1.000000\n"},
        {0.0, 1.0, z, z, z, " 1  1.000000 -0.000000 -0.000000 0.000000\n"},
        {z, 1.0, z, z, z, " 1  1.000000 0.000000 0.000000 -0.000000\n"},
        {0.0, 2.5, -3.25, -4.0, 0.5, " 1  2.500000 -3.250000 -4.000000 0.500000\n"},
    };
    for (const Case &c : cases) {
        Plot_Begin_Window(out.stream, 0.0, 0.0, 10.0, 10.0, 1.0, 1.0, c.rotation, nullptr);
        out.clear();
        Plot_Draw_Line(c.x1, c.y1, c.x2, c.y2);
        // Compared as text, because -0.0 == 0.0 holds for doubles and would hide a wrong sign.
        EXPECT_EQ(out.text(), c.record) << c.rotation << " " << c.x1 << " " << c.y1;
    }
}

// The calls must get by without a stream; returning from them is the whole check.
TEST_F(PlotWindowTest, NullStreamIsSilent)
{
    Plot_Begin_Window(nullptr, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0, 0.0, nullptr);
    Plot_Begin_Element();
    Plot_Set_Filling(3);
    Plot_Set_Line_Type(1);
    Plot_Set_Color_RGB(1, 2, 3);
    Plot_End_Element();
    SUCCEED();
}

} // namespace
