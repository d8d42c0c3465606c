// The weld mask: the rows of each mode, the forced kinds and angles, the
// throat clamps, and the in-line butt weld picture on the headless screen.
#include "mask_fixture.h"

#include "stahl_ec3/elements/weld.h"
#include "ui/masks/maskweld.h"

struct Weld_Mask : Mask_Fixture {
    Weld_Rec w{};
    int Build(int mode)
    {
        Form_Clear_Area(area);
        int y = 20;
        Mask_Add_Weld_Rows(&w, area, 10, &y, 22, 18, 0, 1, mode);
        return y;
    }
};

TEST_F(Weld_Mask, ThroatOnlyModeMakesAFilletWeld)
{
    w.type = WELD_PLUG;
    w.theta = 45;
    Build(1);
    EXPECT_EQ(w.type, WELD_FILLET);
    ASSERT_EQ(Items(FORM_NUMBER_FIELD).size(), 1u);
    EXPECT_NE(Field_Of(&w.a), nullptr);
    EXPECT_TRUE(Items(FORM_RADIO_BUTTON).empty());
    EXPECT_EQ(w.theta, 90);
}

TEST_F(Weld_Mask, FullyPenetratedButtWeldShowsItsThroatAsAText)
{
    w.type = WELD_BUTT;
    w.full_penetration = 1;
    w.theta = 60;
    Build(0);
    EXPECT_EQ(Field_Of(&w.a), nullptr);
    EXPECT_NE(Find(FORM_LABEL, "a = t"), nullptr);
    w.theta = 0;
    Build(0);
    EXPECT_NE(Find(FORM_LABEL, "a = min(t  ,t  )"), nullptr);
    EXPECT_NE(Field_Of(&w.theta), nullptr); // the opening angle row
    EXPECT_NE(Find(FORM_LABEL, "\xDA = 0°: geschweißter Stoß"), nullptr);
    // Mode 4: not penetrated, so the throat is a field again and the angle 90.
    Build(4);
    EXPECT_EQ(w.full_penetration, 0);
    EXPECT_NE(Field_Of(&w.a), nullptr);
    EXPECT_EQ(w.theta, 90);
    w.full_penetration = 1;
    w.theta = 0;
    Build(3);
    EXPECT_EQ(w.theta, 90);
}

TEST_F(Weld_Mask, FilletThroatTurnsPositiveASlotWeldThroatStaysAsTyped)
{
    w.type = WELD_FILLET;
    Build(0);
    Form_Item_Rec *a = Field_Of(&w.a);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Type_Into(a->x1, a->y1, "-5"), 1);
    EXPECT_EQ(w.a, 5);
    EXPECT_NE(Field_Of(&w.e), nullptr); // penetration depth of a fillet weld
    w.type = WELD_SLOT;
    Build(0);
    a = Field_Of(&w.a);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(Field_Of(&w.d), nullptr);
    EXPECT_EQ(Type_Into(a->x1, a->y1, "-5"), 1);
    EXPECT_EQ(w.a, -5);
}

TEST_F(Weld_Mask, ATypedOpeningAngleOutsideZeroTo179IsRefusedWithABox)
{
    w.type = WELD_BUTT;
    w.full_penetration = 1;
    w.theta = 0;
    Build(0);
    Form_Item_Rec *theta = Field_Of(&w.theta);
    ASSERT_NE(theta, nullptr);
    const struct {
        const char *typed;
        double want;
        bool box;
    } cases[] = {{"200", 0, true}, {"-5", 0, true}, {"120", 120, false}, {"179", 179, false}};
    for (const auto &c : cases) {
        const double before = w.theta;
        Quorwin_Clear_Message_Log();
        Type_Into(theta->x1, theta->y1, c.typed);
        EXPECT_EQ(w.theta, c.box ? before : c.want) << c.typed;
        ASSERT_EQ(Quorwin_Message_Log().size(), c.box ? 1u : 0u) << c.typed;
        if (c.box) {
            EXPECT_EQ(Quorwin_Message_Log()[0].lines.at(0), "Der Wert muss zwischen 0 und 179 liegen")
                << c.typed;
        }
    }
}

TEST(Weld_Clamp, AnglesOutsideZeroTo179BecomeZero)
{
    const double cases[][2] = {{180, 0}, {-5, 0}, {179, 179}, {45, 45}};
    for (const auto &c : cases) {
        double v = c[0];
        Mask_Clamp_Angle(&v);
        EXPECT_EQ(v, c[1]) << c[0];
    }
}

// In-line butt weld, thickness 20, depth 8, marks off: h = min(20, 8) = 8,
// base = height = 8, inset 0. The upper triangle has its corner at (x, y+8)
// and runs up the face to (x, y); the lower one from (x, y+12) to (x, y+20);
// both reach 8 pixels to the right.
TEST_F(Mask_Fixture, InLineButtWeldPictureDrawsTheTrianglesOfItsSides)
{
    const int x = 300, y = 300;
    const int green = 0xc4d9c4;
    struct Case {
        int sides;
        bool upper, lower;
    } cases[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}};
    for (const Case &c : cases) {
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(0xffffff);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Mask_Draw_Weld_Picture(x, y, 8, 0, 20, 0, 0, WELD_BUTT, 0, c.sides, 0.0, 1, 0);
        // Inside each triangle, near its right angle at the face.
        EXPECT_EQ(Quorwin_Pixel(x + 2, y + 5) == green, c.upper) << c.sides;
        EXPECT_EQ(Quorwin_Pixel(x + 2, y + 15) == green, c.lower) << c.sides;
        // Nothing beyond the base of 8 pixels.
        EXPECT_EQ(Quorwin_Pixel(x + 12, y + 5), 0xffffff);
    }
}
