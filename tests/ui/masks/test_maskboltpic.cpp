// The fastener picture: bolt with washers, head and nut, the countersunk
// variants, rivet and pin; pixels worked out from the record's lengths
// times the scale (rounded as sign × trunc(|v| + 5/9)) and the pixel
// thicknesses of the plates.
#include "mask_fixture.h"

#include "platform/quortrace.h"
#include "stahl_ec3/elements/bolt.h"
#include "ui/masks/maskbolt.h"

namespace {

constexpr int kWhite = 0xffffff, kGreen = 0xc4d9c4, kRose = 0xffc4c4;
constexpr int kX = 300, kY = 300;

struct Bolt_Picture : Mask_Fixture {
    Bolt_Rec b;
    void SetUp() override
    {
        Mask_Fixture::SetUp();
        Bolt_Init(&b);
        b.type = BOLT_TYPE_BOLT;
        b.d = 20;        // 40 px at scale 2
        b.head_e = 35;   // 70 px: half 35, inset 70/12 = 5, edges at ±70/4 = ±17
        b.head_k = 13;   // body 0.8·26 = 20.8 → 21, top chamfer 5.2 → 5
        b.nut_m = 18;    // body 0.7·36 = 25.2 → 25, chamfers 5.4 → 5
        b.washer_t = 4;  // 8 px
        b.washer_d = 37; // 74 px: x 263..337
        b.washer_count = 2;
        b.countersunk = 0;
        b.countersink_diameter = 40; // 80 px
    }
    void Clear()
    {
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(kWhite);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    // Plates of 20 px above y, 10 px below y and a nut-side plate of 20 px.
    void Draw(int t_nut = 20)
    {
        Clear();
        Mask_Draw_Bolt_Picture(kX, kY, 2.0, &b, 20, t_nut, 10, 0);
    }
};

struct Probe {
    int x, y, colour;
    const char *what;
};

void Expect_Pixels(const std::vector<Probe> &probes, const char *name)
{
    for (const Probe &p : probes)
        EXPECT_EQ(Quorwin_Pixel(p.x, p.y), p.colour) << name << ": " << p.what << " at " << p.x << "," << p.y;
}

} // namespace

// Face 280, head washer 272..280, head from 272 up to 246 (body to 251),
// shank 280..320 wide from 272; plates end at 330, nut-side washer
// 330..338, nut 338..373, shank end 373 + 13 = 386 chamfered by 6.
TEST_F(Bolt_Picture, BoltWithWashersOnBothSidesHeadAndNut)
{
    Draw();
    Expect_Pixels({{300, 260, kGreen, "head"},
                   {266, 255, kGreen, "head body at its full width"},
                   {266, 247, kWhite, "head's top chamfer cut off"},
                   {265, 276, kRose, "head washer"},
                   {300, 290, kGreen, "shank in the plates"},
                   {330, 290, kWhite, "beside the shank"},
                   {265, 334, kRose, "nut-side washer"},
                   {270, 355, kGreen, "nut"},
                   {300, 380, kGreen, "projecting end"},
                   {283, 385, kWhite, "chamfered corner of the end"},
                   {300, 390, kWhite, "below the end"}},
                  "bolt");
    // The head: eight corners, top and bottom edges inset by 70/12 = 5.
    Quorwin_Record_Draws(1);
    Draw();
    Quorwin_Record_Draws(0);
    bool head = false;
    for (const Quorwin_Draw_Rec &r : Quorwin_Draw_Log())
        if (r.kind == QUORWIN_DRAW_FILL && r.v == std::vector<int>{270, 272, 330, 272, 335, 272, 335, 251,
                                                                   330, 246, 270, 246, 265, 251, 265, 272})
            head = true;
    EXPECT_TRUE(head);
    // The visible hexagon edges over the body.
    EXPECT_EQ(Quorwin_Pixel(283, 260), 0x000000);
    EXPECT_EQ(Quorwin_Pixel(317, 260), 0x000000);
}

TEST_F(Bolt_Picture, VariantsOfHeadAndNutSide)
{
    // No nut side: the shank ends at y + 10 without a nut.
    Draw(0);
    Expect_Pixels({{300, 305, kGreen, "shank"}, {300, 315, kWhite, "below"}, {270, 355, kWhite, "no nut"}},
                  "no nut side");
    // A washer on one side only: the head stands on the face 280.
    b.washer_count = 1;
    Draw();
    Expect_Pixels({{268, 276, kGreen, "head down to the face"},
                   {300, 255, kGreen, "head"},
                   {300, 250, kWhite, "above the head (280 - 26 = 254)"},
                   {265, 334, kRose, "nut-side washer"}},
                  "one washer");
    // Countersunk head 5 mm deep with a 40 mm countersink: a trapezoid from
    // ±40 at 280 to ±20 at 290, no hex head and no head washer.
    b.washer_count = 2;
    b.countersunk = 1;
    b.t_ks = 5;
    Draw();
    Expect_Pixels({{268, 282, kGreen, "countersink at the face"},
                   {268, 288, kWhite, "narrowing toward d"},
                   {265, 276, kWhite, "no head washer"},
                   {300, 260, kWhite, "no hex head"},
                   {270, 355, kGreen, "nut"}},
                  "countersunk head");
    // Countersunk nut side 5 mm deep: a trapezoid 320..330 in the plate's
    // face; no washer, no nut, the shank flush with the face.
    b.t_ms = 5;
    Draw();
    Expect_Pixels({{270, 328, kGreen, "nut-side countersink"},
                   {265, 334, kWhite, "no washer"},
                   {300, 335, kWhite, "shank flush with the face"},
                   {270, 355, kWhite, "no nut"}},
                  "countersunk nut side");
}

// Rivet d0 = 21 mm: 42 px, heads of radius 21 + 8 = 29 on the shank 280..330.
// Pin D = 30 mm: 60 px, chamfers 9; straight sides from 300 - (10 + 2 + 10 +
// 30) = 248 to 352.
TEST_F(Bolt_Picture, RivetAndPin)
{
    b.type = BOLT_TYPE_RIVET;
    b.bore_diameter = 21;
    Draw();
    Expect_Pixels({{300, 260, kGreen, "upper head"},
                   {300, 248, kWhite, "above the upper head"},
                   {300, 345, kGreen, "lower head"},
                   {300, 362, kWhite, "below the lower head"},
                   {300, 300, kGreen, "shank"},
                   {325, 300, kWhite, "beside the shank"}},
                  "rivet");
    b.type = BOLT_TYPE_PIN;
    b.pin_diameter = 30;
    Clear();
    Mask_Draw_Bolt_Picture(kX, kY, 2.0, &b, 20, 10, 0, 2);
    Expect_Pixels({{300, 243, kGreen, "upper chamfered end"},
                   {300, 236, kWhite, "above the pin"},
                   {272, 241, kWhite, "corner chamfer"},
                   {300, 357, kGreen, "lower chamfered end"},
                   {300, 365, kWhite, "below the pin"},
                   {325, 300, kGreen, "pin"},
                   {335, 300, kWhite, "beside the pin"}},
                  "pin");
}
