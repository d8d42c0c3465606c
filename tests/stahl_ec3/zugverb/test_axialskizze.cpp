// The sketch of page 1 by connection type: the butt weld through component
// 19's screen sketch, the lap splice through the hinged module's view (fin
// plate from the box's edge, its bolts), the T-joint through the welded
// connection's view, the text of the cover-plate splice, which has no screen
// sketch; and when the module record is refilled for the sketch.
#include "type2_fixture.h"

#include "platform/quortrace.h"
#include "platform/quorwin.h"
#include "stahl_ec3/zugverb/axialmod.h"
#include "stahl_ec3/zugverb/axialpage.h"
#include "ui/maskpal.h"

#include <algorithm>

namespace {

constexpr int kPlateA = 0xc4c4ff, kPlateB = 0xd5d5ff, kWeld = 0xc4d9c4, kBolt = 0xdbe8db;

class Axial_Sketch : public Type2_Fixture {
protected:
    Axial_Sketch() : Type2_Fixture("axialskizze") {}
    void SetUp() override
    {
        Type2_Fixture::SetUp();
        ASSERT_TRUE(Init_Grafik_Mode());
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Form_Init_Palette();
        rec.auto_calc = 0;
    }
    void TearDown() override
    {
        Quorwin_Record_Draws(0);
        Type2_Fixture::TearDown();
    }
    int Draw()
    {
        int flag = 0;
        Quorwin_Record_Draws(1);
        const int result = Axial_Draw_Sketch(&rec, 0, 0, 400, 200, &flag);
        Quorwin_Record_Draws(0);
        return result;
    }
    static std::vector<int> Fill_Heights(int colour, size_t corners = 0)
    {
        std::vector<int> out;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log()) {
            if (d.kind != QUORWIN_DRAW_FILL || d.colour != colour) continue;
            if (corners && d.v.size() != 2 * corners) continue;
            int lo = d.v[1], hi = d.v[1];
            for (size_t i = 1; i < d.v.size(); i += 2) lo = std::min(lo, d.v[i]), hi = std::max(hi, d.v[i]);
            out.push_back(hi - lo);
        }
        return out;
    }
    static size_t Lines_Of_Width_2(int colour)
    {
        size_t n = 0;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.kind == QUORWIN_DRAW_THICK_LINE && d.width == 2 && d.colour == colour) ++n;
        return n;
    }
    static bool Shows_Text(const std::string &text)
    {
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.text == text) return true;
        return false;
    }
};

} // namespace

TEST_F(Axial_Sketch, EachTypeDrawsItsModulesSketchOrSaysItHasNone)
{
    const char *none = "Für diesen Anschlusstyp gibt es noch keine Skizze.";
    // Type 2: the plates 20 and 30 thick in line with the butt weld.
    rec.type = AXIAL_TYPE_BUTT_WELD;
    EXPECT_EQ(Draw(), 0);
    EXPECT_EQ(Fill_Heights(kPlateA).size(), 1u);
    EXPECT_EQ(Fill_Heights(kWeld).size(), 2u); // welded on both sides
    EXPECT_FALSE(Shows_Text(none));
    // Type 0: the fin plate's heavy edges (width 2) and one bolt per hole of
    // the pattern, seen on end (a hexagon each).
    rec.type = AXIAL_TYPE_BOLTED_DIRECT;
    rec.bolts_along = 3;
    rec.bolts_across = 2;
    EXPECT_EQ(Draw(), 0);
    EXPECT_EQ(Lines_Of_Width_2(0x000000), 3u);
    EXPECT_EQ(Fill_Heights(kBolt, 6).size(), 6u);
    EXPECT_FALSE(Shows_Text(none));
    // Type 3: the welded plate's section (a flat bar) with its single welds
    // on both faces ("blechparallel"): two blue lines of width 2, the four
    // weld numbers.
    rec.type = AXIAL_TYPE_FILLET_TEE;
    rec.weld_two_sided = 1;
    EXPECT_EQ(Draw(), 0);
    EXPECT_EQ(Lines_Of_Width_2(0x0402fc), 2u);
    for (const char *number : {"1", "2", "3", "4"}) EXPECT_TRUE(Shows_Text(number)) << number;
    EXPECT_FALSE(Shows_Text(none));
    // Type 1: the joint view of the cover-plate splice, its web cover plate
    // with the bolts of both bars seen on end.
    rec.type = AXIAL_TYPE_BOLTED_COVER;
    EXPECT_EQ(Draw(), 0);
    EXPECT_FALSE(Shows_Text(none));
    EXPECT_EQ(Fill_Heights(0xc0c0d6).size(), 1u);
    EXPECT_EQ(Fill_Heights(kBolt, 6).size(), (size_t)(2 * rec.bolts_along * rec.bolts_across));
    rec.type = 7;
    EXPECT_EQ(Draw(), 7);
    EXPECT_TRUE(Quorwin_Draw_Log().empty());
}

// The T-joint's weld numbers stand inside the sketch's frame (the box drawn
// into, 0..400 x 0..200), a few pixels clear of it, whether the welds run
// round the bar or along its faces, for a stocky and a slender bar.
TEST_F(Axial_Sketch, TheWeldNumbersOfTheTJointStandClearOfTheFrame)
{
    rec.type = AXIAL_TYPE_FILLET_TEE;
    struct Case {
        int two_sided;
        double t, b;
    };
    for (const Case &c : {Case{0, 20, 140}, Case{1, 20, 140}, Case{1, 15, 120}, Case{1, 60, 80}}) {
        SCOPED_TRACE(testing::Message() << "two-sided " << c.two_sided << ", " << c.t << " x " << c.b);
        rec.weld_two_sided = c.two_sided;
        rec.plate_1.t = c.t;
        rec.plate_1.b = c.b;
        ASSERT_EQ(Draw(), 0);
        // A digit stands on its base line and reaches about three quarters
        // of the line height above it.
        const int ascent = RFONT_HEIGHT * 3 / 4;
        int numbers = 0;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log()) {
            if (d.kind != QUORWIN_DRAW_TEXT || d.text.size() != 1 || d.text[0] < '1' || d.text[0] > '8')
                continue;
            ++numbers;
            const int x = d.v[0], y = d.v[1];
            EXPECT_GE(x, 3) << d.text;
            EXPECT_LE(x + pxQTxX(d.text.c_str()), 400 - 3) << d.text;
            EXPECT_GE(y - ascent, 3) << d.text;
            EXPECT_LE(y, 200 - 3) << d.text;
        }
        EXPECT_EQ(numbers, c.two_sided ? 4 : 0);
    }
}

TEST_F(Axial_Sketch, AnEditShowsAtOnceWithoutAutomaticCalculationAndAfterTheRecalculationWithIt)
{
    // Plates 20 and 30 mm in a 400 x 200 box: extents 90 x 30 mm, the width
    // decides, 380/90 = 4.22 pixels per mm: the thin plate R(84.4) = 85
    // pixels thick. Plate 2 edited to 20 mm: 60 x 20 mm, 380/60 = 6.33, both
    // plates R(126.7) = 127.
    rec.type = AXIAL_TYPE_BUTT_WELD;
    rec.plate_1.t = 20;
    rec.plate_2.t = 30;
    Draw();
    ASSERT_EQ(Fill_Heights(kPlateB).size(), 1u);
    EXPECT_EQ(Fill_Heights(kPlateB)[0], 85);
    rec.plate_2.t = 20;
    Draw();
    ASSERT_EQ(Fill_Heights(kPlateB).size(), 1u);
    EXPECT_EQ(Fill_Heights(kPlateB)[0], 127);
    // With automatic calculation on, the sketch shows the module record of
    // the last recalculation until the page loop recalculates.
    rec.auto_calc = 1;
    rec.plate_2.t = 30;
    Draw();
    EXPECT_EQ(Fill_Heights(kPlateB)[0], 127);
    ASSERT_EQ(Axial_Run_Module(&rec, 0), 0);
    Draw();
    EXPECT_EQ(Fill_Heights(kPlateB)[0], 85);
}
