// The joint screen view on the cover-plate splice of this program: the fit
// of the drawing into the box, both members, the web cover plate with the
// bolts of both bars at hand-computed pixels, the left member as the mirror
// of the right, the offset of a lower-lying right member, flange strips and
// packings of I sections, and the refusal of a section the joint cannot have.
#include <gtest/gtest.h>

#include "joint_fixture.h"
#include "platform/quortrace.h"
#include "platform/quorwin.h"
#include "splice_fixture.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/view/jview.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "ui/formdraw.h"
#include "ui/maskpal.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int kMember = 0xd5d5ff, kFlange = 0xc4c4ff, kPacking = 0xe0e0e0, kPlate = 0xc0c0d6,
              kBolt = 0xdbe8db;

struct Box {
    int x1, y1, x2, y2;
    bool operator==(const Box &o) const { return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2; }
};
std::ostream &operator<<(std::ostream &os, const Box &b)
{
    return os << "(" << b.x1 << "," << b.y1 << ")-(" << b.x2 << "," << b.y2 << ")";
}

Box Bounds(const Quorwin_Draw_Rec &d)
{
    Box b{d.v[0], d.v[1], d.v[0], d.v[1]};
    for (size_t i = 0; i + 1 < d.v.size(); i += 2) {
        b.x1 = std::min(b.x1, d.v[i]);
        b.x2 = std::max(b.x2, d.v[i]);
        b.y1 = std::min(b.y1, d.v[i + 1]);
        b.y2 = std::max(b.y2, d.v[i + 1]);
    }
    return b;
}

struct Joint_View : ::testing::Test {
    Joint_Rec j{};
    void SetUp() override
    {
        ASSERT_TRUE(Init_Grafik_Mode());
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        // The page has set up the palette before any drawing.
        Form_Init_Palette();
        splice_test::Fill_Splice(j);
        // The page fills the joint as a splice of side record 0 with the web
        // plates centred on the system line; the view reads these values.
        j.geom.state = JOINT_BEAM_SPLICE;
        j.geom.sides = 0;
        j.geom.side[0].conn_type = JOINT_CONN_COVER_PLATES;
        j.geom.splice_axis_offset = 0.0;
        j.geom.splice_plate_offset = 0.0;
        j.geom.splice_contact = 0;
        // The input check completes the section values before a redraw.
        for (Joint_Side_Rec &side : j.geom.side) (void)Xsect_Complete(&side.section, nullptr, 0, "");
        ASSERT_DOUBLE_EQ(j.geom.side[0].section.z_s, 100.0);
        ASSERT_DOUBLE_EQ(j.geom.side[1].section.z_s, 100.0);
    }
    void TearDown() override
    {
        Quorwin_Record_Draws(0);
        Joint_Free(&j);
    }
    // Runs a drawing with the draw log recording.
    template <class F>
    static void Record(F draw)
    {
        Quorwin_Record_Draws(1);
        draw();
        Quorwin_Record_Draws(0);
    }
    // The joint view in mode 1 (elevation) or 0 (with the section views).
    int Draw(int x1, int y1, int x2, int y2, double scale = 0.0, int mode = 1, int side = 0)
    {
        int h = 0;
        Record([&] {
            Joint_View_Set_Mode(mode, side);
            h = Joint_View_Draw(x1, y1, x2, y2, scale, &j.geom);
        });
        return h;
    }
    // Every text drawn, in drawing order.
    static std::vector<std::string> Texts()
    {
        std::vector<std::string> out;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (!d.text.empty()) out.push_back(d.text);
        return out;
    }
    static bool Has(const std::vector<Box> &boxes, const Box &b)
    {
        return std::find(boxes.begin(), boxes.end(), b) != boxes.end();
    }
    static std::vector<Box> Fills(int colour, size_t corners)
    {
        std::vector<Box> out;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.kind == QUORWIN_DRAW_FILL && d.colour == colour && d.v.size() == 2 * corners)
                out.push_back(Bounds(d));
        return out;
    }
    // Centres of the bolts seen on end (their hexagons), in drawing order.
    static std::vector<std::pair<int, int>> Bolt_Centres()
    {
        std::vector<std::pair<int, int>> out;
        for (const Box &b : Fills(kBolt, 6)) out.push_back({(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2});
        return out;
    }
    static std::vector<Box> Thick_Lines(int width)
    {
        std::vector<Box> out;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.kind == QUORWIN_DRAW_THICK_LINE && d.width == width && d.colour == 0)
                out.push_back({d.v[0], d.v[1], d.v[2], d.v[3]});
        return out;
    }
    static bool Has_Line(const Box &b) { return Has(Thick_Lines(1), b); }
};

} // namespace

// Flat bars 200 x 20, gap 10, web plate 330 x 200 x 12, per bar 2 x 2 bolts
// (e1 40, p1 70, e2 50, p2 100). Extents: L = 330 / 2 = 165, D = max(200,
// 1.5 L) = 247.5 mm, width 2 D = 495 mm, height 200 mm. Box 1000 x 160:
// sx = 980 / 495 = 1.98, sy = 140 / 200 = 0.7, so s = 0.7 and the width
// shrinks to 20 + R(495 * 0.7 = 346.5) = 367. R(v) = trunc(v + 5/9).
TEST_F(Joint_View, SpliceFitsIntoTheBoxWithPlateAndBoltsAtHandComputedPixels)
{
    EXPECT_EQ(Draw(0, 0, 1000, 160), 160);
    EXPECT_DOUBLE_EQ(joint_view_extents.total_width, 495.0);
    EXPECT_DOUBLE_EQ(joint_view_extents.total_height, 200.0);
    EXPECT_DOUBLE_EQ(joint_view_extents.axis_distance, 247.5);
    // Background over the fitted box.
    ASSERT_FALSE(Quorwin_Draw_Log().empty());
    const Quorwin_Draw_Rec &bg = Quorwin_Draw_Log().front();
    EXPECT_EQ(bg.kind, QUORWIN_DRAW_RECT);
    EXPECT_EQ((Box{bg.v[0], bg.v[1], bg.v[2], bg.v[3]}), (Box{0, 0, 367, 160}));
    // Axis x = 10 + R(247.5 * 0.7 = 173.25) = 183, top y = 10. Each member
    // starts R(0.7 * 5) = 4 from the axis and runs R(0.7 * 247.5) = 173 long,
    // R(0.7 * 200) = 140 deep: right 187..360, left 6..179.
    const std::vector<Box> members = Fills(kMember, 4);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0], (Box{187, 10, 360, 150}));
    EXPECT_EQ(members[1], (Box{6, 10, 179, 150}));
    // Flat bars have no flange strips.
    EXPECT_TRUE(Fills(kFlange, 4).empty());
    // Web plate centred 100 mm below the top: y_c = 10 + R(70) = 80;
    // half length R(115.5) = 116, half width R(70) = 70.
    const std::vector<Box> plates = Fills(kPlate, 4);
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0], (Box{67, 10, 299, 150}));
    // Right bar's bolts from x = 183 + 116 - R(28) = 271 leftwards by R(49),
    // rows from y = 80 - 70 + R(35) = 45 down by R(70); then the left bar's
    // from x = 67 + 28 = 95 rightwards.
    const std::vector<std::pair<int, int>> expected = {{271, 45}, {271, 115}, {222, 45}, {222, 115},
                                                       {95, 45},  {95, 115},  {144, 45}, {144, 115}};
    EXPECT_EQ(Bolt_Centres(), expected);
    // System lines, width 2: the right half from the axis to 187 + 173,
    // the left from the axis to 179 - 173, both on the centroid line 80.
    const std::vector<Box> axes = Thick_Lines(2);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0], (Box{183, 80, 360, 80}));
    EXPECT_EQ(axes[1], (Box{183, 80, 6, 80}));
}

TEST_F(Joint_View, LowerRightMemberMovesOnlyTheRightHalfAndThePlate)
{
    // The right bar 160 deep (z_s 80): its top lies Dz = 100 + 0 - 80 = 20 mm
    // lower, R(0.7 * 20) = 14 pixels. Depth D stays 247.5; height M =
    // max(20 + 160, 200) = 200 mm, so the scale stays 0.7.
    Xsect_Rec &r = j.geom.side[1].section;
    r.h = 160.0;
    r.z_s = 80.0;
    EXPECT_EQ(Draw(0, 0, 1000, 160), 160);
    const std::vector<Box> members = Fills(kMember, 4);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0], (Box{187, 24, 360, 24 + 112}));
    EXPECT_EQ(members[1], (Box{6, 10, 179, 150}));
    // The plate's centre line follows the right bar: 10 + R(56) + 14 = 80,
    // the centroid line of the left bar too (80 + 100 * 0.7 = 80).
    const std::vector<Box> plates = Fills(kPlate, 4);
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0], (Box{67, 10, 299, 150}));
    const std::vector<Box> axes = Thick_Lines(2);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0].y1, 10 + 56 + 14);
    EXPECT_EQ(axes[1].y1, 10 + 70);
}

TEST_F(Joint_View, LeftMemberIsTheMirrorOfTheRight)
{
    // Equal members without offset: every member corner of the left copy is
    // the right one's mirrored about the axis x = 183, also at a scale whose
    // products round unevenly.
    for (const int height : {160, 131, 97}) {
        EXPECT_EQ(Draw(0, 0, 1000, height), height);
        const std::vector<Box> members = Fills(kMember, 4);
        ASSERT_EQ(members.size(), 2u);
        const int axis = 10 + Form_Round_Pixel(247.5 * (height - 20) / 200.0);
        EXPECT_EQ(members[0].x1 - axis, axis - members[1].x2) << height;
        EXPECT_EQ(members[0].x2 - axis, axis - members[1].x1) << height;
        EXPECT_EQ(members[0].y1, members[1].y1);
        EXPECT_EQ(members[0].y2, members[1].y2);
    }
}

TEST_F(Joint_View, ISectionsShowFlangesAndTheirPackingsOnOneSide)
{
    // Welded I 300 x 200, flanges 15; upper flange plates 10 thick, 400
    // long, with an outer filler of +3 mm (the right member's flange is
    // thinner): the packing lies on the right half only.
    splice_test::Set_I_Beam(j.geom.side[0].section);
    splice_test::Set_I_Beam(j.geom.side[1].section);
    for (Xsect_Rec *x : {&j.geom.side[0].section, &j.geom.side[1].section}) x->z_s = 150.0;
    j.geom.side[0].joint_section = j.geom.side[0].section;
    Splice_Plate_Group_Rec &u = j.geom.plate_group[0];
    u.has_outer_plates = 1;
    u.has_inner_plates = 0;
    u.outer_plate.t = 10.0;
    u.outer_plate.b = 200.0;
    u.outer_plate.l = 400.0;
    u.step_outer_face = 3.0;
    u.bolts_left = u.bolts_right = j.geom.plate_group[1].bolts_left;
    // Scale 1 given: no fit, the members have no length; the plate and the
    // packing are still placed from the axis at x1 + 10, y1 + 10.
    EXPECT_EQ(Draw(0, 0, 600, 400, 1.0), 400);
    // Packing from the right member's end x = E = 10 + R(5) = 15 to
    // E + R(200) - R(5) = 210, the plate's end, under the 10 mm plate:
    // y 20..23. It is
    // drawn twice (before and over the body).
    const std::vector<Box> packings = Fills(kPacking, 4);
    ASSERT_EQ(packings.size(), 2u);
    EXPECT_EQ(packings[0], (Box{15, 20, 210, 23}));
    EXPECT_EQ(packings[1], packings[0]);
    // Upper outer plate from 10 - 200 to 10 + 200, 10 thick.
    const std::vector<Box> plates = Fills(kPlate, 4);
    ASSERT_GE(plates.size(), 2u);
    EXPECT_EQ(plates[1], (Box{-190, 10, 210, 20}));
    // Flange strips of both halves (top and bottom each): four; the right
    // top flange from y 23 to 38, the left one from 20 to 35.
    const std::vector<Box> flanges = Fills(kFlange, 4);
    ASSERT_EQ(flanges.size(), 4u);
    EXPECT_EQ(flanges[0].y1, 23);
    EXPECT_EQ(flanges[0].y2, 38);
    EXPECT_EQ(flanges[2].y1, 20);
    EXPECT_EQ(flanges[2].y2, 35);
}

TEST_F(Joint_View, SectionTheJointCannotHaveDrawsOnlyTheMessage)
{
    // An angle is no member of a cover-plate splice.
    Xsect_Rec &x = j.geom.side[0].section;
    x.type = XSECT_ANGLE;
    x.source = XSECT_SOURCE_LIBRARY;
    std::memset(x.name, ' ', sizeof x.name - 1);
    x.name[sizeof x.name - 1] = '\0';
    std::memcpy(x.name, "L 100x10", 8);
    EXPECT_EQ(Draw(0, 0, 1000, 160), 0);
    const std::vector<Quorwin_Draw_Rec> &log = Quorwin_Draw_Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, QUORWIN_DRAW_BOX_TEXT);
    EXPECT_EQ(log[0].colour, 0xff0000);
    EXPECT_EQ(log[0].text, "Der Anschluss kann mit diesem Profil nicht ausgeführt werden");
    EXPECT_EQ(log[1].text, "L 100x10");
    EXPECT_EQ(log[1].v[1], 40);
    // The record is left as it was.
    EXPECT_EQ(j.geom.side[0].section.type, XSECT_ANGLE);
}

TEST_F(Joint_View, TooSmallOrWideGapExtents)
{
    // A gap wider than twice the depth sets the extent: 2 x 600 / 2.
    j.geom.splice_gap = 600.0;
    Joint_View_Measure_Extents(&j.geom);
    EXPECT_DOUBLE_EQ(joint_view_extents.extent[0], 600.0);
    // Nothing to draw: zero-sized members and plates give extents below
    // 1 mm and the view draws nothing.
    j.geom.splice_gap = 0.0;
    j.geom.plate_group[1].has_outer_plates = 0;
    j.geom.side[0].section.h = j.geom.side[1].section.h = 0.0;
    EXPECT_EQ(Draw(0, 0, 1000, 160), 0);
    EXPECT_TRUE(Quorwin_Draw_Log().empty());
}

// A flange group 330 x 200 in plan at scale 0.5 about x = 200 from y = 50,
// gap 10, one bolt row per long edge, two columns in each bar (e1 40,
// p1 70, e2 50): hb = R(50) = 50, hl = R(82.5) = 83, so the plate spans
// 117..283 by 50..150; the gap lines lie R(2.5) = 3 either side of the axis.
TEST_F(Joint_View, PlateGroupInPlan)
{
    // The gap lines run across the plate; the bolts' hole circles are grey too.
    auto Gap_Line = [](const Quorwin_Draw_Rec &d) {
        return d.kind == QUORWIN_DRAW_THICK_LINE && d.colour == 0x828282 && d.v[0] == d.v[2] &&
               d.v[1] == 50 && d.v[3] == 150;
    };
    Splice_Plate_Group_Rec grp = j.geom.plate_group[1];
    grp.bolts_left.per_row = grp.bolts_right.per_row = 1;
    int y = 50;
    Record([&] { Joint_View_Draw_Splice_Plate_Group(200, &y, &grp, 0.5, 10.0); });
    EXPECT_EQ(y, 150);
    const std::vector<Box> plate = Fills(kPlate, 4);
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_EQ(plate[0], (Box{117, 50, 283, 150}));
    std::vector<int> gap_x;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (Gap_Line(d)) gap_x.push_back(d.v[0]);
    EXPECT_EQ(gap_x, (std::vector<int>{197, 203}));
    // Left bar from 117 + R(20) = 137 rightwards by R(35); right bar from
    // 283 - 20 = 263 leftwards; each row as a pair at 50 + R(25) and 150 - 25.
    const std::vector<std::pair<int, int>> expected = {{137, 75}, {137, 125}, {172, 75}, {172, 125},
                                                       {263, 75}, {263, 125}, {228, 75}, {228, 125}};
    EXPECT_EQ(Bolt_Centres(), expected);
    // An empty group draws nothing and leaves y; a gap of 0.1 gives one line.
    grp.has_outer_plates = 0;
    Record([&] { Joint_View_Draw_Splice_Plate_Group(200, &y, &grp, 0.5, 10.0); });
    EXPECT_EQ(y, 150);
    EXPECT_TRUE(Quorwin_Draw_Log().empty());
    grp.has_outer_plates = 1;
    y = 50;
    Record([&] { Joint_View_Draw_Splice_Plate_Group(200, &y, &grp, 0.5, 0.1); });
    size_t gaps = 0;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (Gap_Line(d)) ++gaps;
    EXPECT_EQ(gaps, 1u);
}

// View mode 0 at a given scale of 1: no fit, the section view's centre lies
// at 10 + R(w / 2) with w = t_w + 2 t = 20 + 24 = 44 mm, so x_c = 32, and its
// top at 10. The web plates lie beside the 20 mm bar: 22 - 12 .. 22 and
// 42 .. 42 + 12, centred R(z_s) = 100 below the top over R(200) = 200.
TEST_F(Joint_View, SpliceSectionViewShowsTheBarBetweenItsWebPlates)
{
    j.geom.side[0].end_plate.b = 0.0;
    j.geom.side[0].joint_section = j.geom.side[0].section;
    ASSERT_LE(std::max(j.geom.side[1].section.b_fo, j.geom.side[1].section.b_fu), 44.0);
    EXPECT_EQ(Draw(0, 0, 600, 400, 1.0, 0), 400);
    const std::vector<Box> plates = Fills(kPlate, 4);
    ASSERT_EQ(plates.size(), 3u); // the elevation's plate and the two in the cut
    EXPECT_EQ(plates[1], (Box{10, 10, 22, 210}));
    EXPECT_EQ(plates[2], (Box{42, 10, 54, 210}));
    const std::vector<Box> bar = Fills(kFlange, 4);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0], (Box{22, 10, 42, 210}));
    // Only the web group: no flange plan and no labels below the box.
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log()) EXPECT_TRUE(d.text.empty()) << d.text;
}

TEST_F(Joint_View, EqualFlangeGroupsShareOnePlanDifferentOnesGetTwo)
{
    splice_test::Set_I_Beam(j.geom.side[0].section);
    splice_test::Set_I_Beam(j.geom.side[1].section);
    for (Joint_Side_Rec &side : j.geom.side) {
        (void)Xsect_Complete(&side.section, nullptr, 0, "");
        side.joint_section = side.section;
    }
    for (int k : {0, 2}) {
        Splice_Plate_Group_Rec &f = j.geom.plate_group[k];
        f = j.geom.plate_group[1];
        f.outer_plate = {j.geom.plate_group[1].outer_plate.material, 10.0, 200.0, 400.0};
        f.bolts_left.per_row = f.bolts_right.per_row = 1;
    }
    auto Labels = [&]() {
        EXPECT_GT(Draw(0, 0, 800, 300, 0.0, 0), 0);
        return Texts();
    };
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Obergurtlasche", "= Untergurtlasche"}));
    j.geom.plate_group[2].outer_plate.b = 180.0;
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Obergurtlasche", "Untergurtlasche"}));
    j.geom.plate_group[0].has_outer_plates = 0;
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Untergurtlasche"}));
}

namespace {

// A welded beam splice of two welded I 300 x 200 (flanges 15) without an
// intermediate plate or welds that widen the drawing.
void Set_Welded_Splice(Joint_Geom_Rec &g)
{
    g.side[0].conn_type = JOINT_CONN_WELDED;
    g.inter_plate.t = 0.0;
    for (Joint_Side_Rec &side : g.side) {
        splice_test::Set_I_Beam(side.section);
        (void)Xsect_Complete(&side.section, nullptr, 0, "");
        side.joint_section = side.section;
        for (Weld_Rec &w : side.weld) w.a = 0.0;
        side.end_plate_h_o = side.end_plate_h_u = 0.0;
    }
}

// An end plate t x b x l on the side, standing h_o above and h_u below the
// member.
void Set_End_Plate(Joint_Side_Rec &s, double t, double b, double l, double h_o, double h_u)
{
    s.conn_type = JOINT_CONN_END_PLATE;
    s.end_plate.t = t;
    s.end_plate.b = b;
    s.end_plate.l = l;
    s.end_plate_h_o = h_o;
    s.end_plate_h_u = h_u;
}

// A weld of throat a along the whole face (no length given).
void Set_Weld(Weld_Rec &w, double a)
{
    w.a = a;
    w.l_w = 0;
}

// A haunch of length L_v at alpha_v (degrees) under the member, over it too
// when both, with a flange t_f thick; web, flange width and welds as set.
void Set_Haunch(Joint_Side_Rec &s, double alpha_v, double L_v, double t_f, int both = 0)
{
    s.haunched = 1;
    s.haunch_incl_deg = alpha_v;
    s.haunch_length = L_v;
    s.haunch_t_f = t_f;
    s.haunch_both_sides = both;
}

} // namespace

// Extents: D = h = 300 mm each side of the axis, height 300 mm. Box 1000 x
// 320: sx = 980 / 600, sy = 300 / 300 = 1, so s = 1 and the box narrows to
// 620; axis x = 10 + 300 = 310, top 10.
TEST_F(Joint_View, WeldedBeamSpliceShowsBothMembersWithTheirFlanges)
{
    Set_Welded_Splice(j.geom);
    EXPECT_EQ(Draw(0, 0, 1000, 320), 320);
    const std::vector<Box> members = Fills(kMember, 4);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0], (Box{310, 10, 610, 310}));
    EXPECT_EQ(members[1], (Box{10, 10, 310, 310}));
    // Top flanges 15 thick under the top edge, bottom flanges over the
    // bottom edge: right copy first.
    const std::vector<Box> flanges = Fills(kFlange, 4);
    ASSERT_EQ(flanges.size(), 4u);
    EXPECT_EQ(flanges[0], (Box{310, 10, 610, 25}));
    EXPECT_EQ(flanges[1], (Box{310, 295, 610, 310}));
    EXPECT_EQ(flanges[2], (Box{10, 10, 310, 25}));
    EXPECT_EQ(flanges[3], (Box{10, 295, 310, 310}));
    // Neither cover plates nor bolts.
    EXPECT_TRUE(Fills(kPlate, 4).empty());
    EXPECT_TRUE(Bolt_Centres().empty());
}

// A welded haunch under the member: L_v = 200, angle 30 deg, flange 10,
// member level. h_v = 200 tan 30 = 115.47 mm. At a given scale of 1 from
// the axis x = 10, top y = 10: H0 = (10, 310), H1 = (10, 310 + R(115.47) =
// 426), H2 = (210, 310). The haunch flange: H3 = H2 - (0, R(10 / cos 30 =
// 11.55) = 12), H4 = H1 - (0, 12). The member ends square to its axis at
// h / 2 + L_v = 350 from the joint; its bottom flange starts at the haunch's
// end H = (210, 310); the haunch flange's tip reaches R(10 / sin 30) = 20
// back along the edge.
TEST_F(Joint_View, HaunchUnderAWeldedMember)
{
    Set_Welded_Splice(j.geom);
    Joint_Side_Rec &S = j.geom.side[0];
    Set_Haunch(S, 30.0, 200.0, 10.0);
    EXPECT_EQ(Draw(0, 0, 1000, 600, 1.0), 600);
    const std::vector<Box> wedge = Fills(kMember, 3);
    ASSERT_EQ(wedge.size(), 2u); // right and left copy
    EXPECT_EQ(wedge[0], (Box{10, 310, 210, 426}));
    EXPECT_EQ(wedge[1], (Box{-190, 310, 10, 426}));
    const std::vector<Box> members = Fills(kMember, 4);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0], (Box{10, 10, 360, 310}));
    const std::vector<Box> flanges = Fills(kFlange, 4);
    ASSERT_GE(flanges.size(), 3u);
    EXPECT_EQ(flanges[0], (Box{10, 298, 210, 426}));
    EXPECT_EQ(flanges[2], (Box{210, 295, 360, 310}));
    const std::vector<Box> tips = Fills(kFlange, 3);
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0], (Box{190, 298, 210, 310}));
    // The bottom edge is grey over the haunch and dark beyond its end.
    bool grey = false, dark = false;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log()) {
        if (d.kind != QUORWIN_DRAW_THICK_LINE || d.v[1] != 310 || d.v[3] != 310) continue;
        if (d.colour == 0xb4b4b4 && d.v[0] == 360 && d.v[2] == 10) grey = true;
        if (d.colour == 0x000000 && d.v[0] == 360 && d.v[2] == 210) dark = true;
    }
    EXPECT_TRUE(grey);
    EXPECT_TRUE(dark);
    // System line of the right copy, the joint section's angle being the mean
    // of 0 and 30 deg: with D = h - z_s = 150, u = 200 - 150 / cos 15 *
    // sin 15 = 159.81 and v = 200, the member's axis bends at x = 10 +
    // R(159.81) = 170 and runs on to 170 + R(200) - R(159.81) + R(150) = 360;
    // the haunch's own axis (grey, width 1) ends at the joint on the beam's
    // centroid: y = top + R(a_x) + R(z_s) - R(a_x) = 160.
    S.joint_incl_deg = 15.0;
    Draw(0, 0, 1000, 600, 1.0);
    const std::vector<Box> axes = Thick_Lines(2);
    ASSERT_GE(axes.size(), 2u);
    EXPECT_EQ(axes[0].x1, 360);
    EXPECT_EQ(axes[0].x2, 170);
    EXPECT_EQ(axes[0].y1, axes[0].y2);
    EXPECT_EQ(axes[1].x1, 10);
    EXPECT_EQ(axes[1].x2, 170);
    EXPECT_EQ(axes[1].y2, axes[0].y2);
    bool haunch_axis = false;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_THICK_LINE && d.colour == 0xb4b4b4 && d.width == 1 && d.v[0] == 170 &&
            d.v[1] == axes[0].y2 && d.v[2] == 10 && d.v[3] == 160)
            haunch_axis = true;
    EXPECT_TRUE(haunch_axis);
    // A haunch at the member's own angle does not count: no wedge.
    S.haunch_incl_deg = 0.0;
    Draw(0, 0, 1000, 600, 1.0);
    EXPECT_TRUE(Fills(kMember, 3).empty());
}

// A welded splice with a 20 mm intermediate plate 340 long, standing 20 above
// the members, flange welds a = 5: at a given scale of 1 from the axis x = 10,
// top y = 10 the plate spans 10 -+ R(10) by 10 - R(20) .. + R(340). Each face
// carries four weld sections; on a level member the leg is a / cos 45 =
// 7.07, R = 7: the right face's first one above the upper flange runs from
// the apex (20, 10) along the flange to (27, 10) and up the plate to (20, 3).
TEST_F(Joint_View, WeldedSpliceShowsItsIntermediatePlateAndFlangeWelds)
{
    Set_Welded_Splice(j.geom);
    j.geom.inter_plate.t = 20.0;
    j.geom.inter_plate.l = 340.0;
    j.geom.inter_plate_h_o = 20.0;
    for (Joint_Side_Rec &side : j.geom.side) side.weld[0].a = side.weld[2].a = 5.0;
    EXPECT_EQ(Draw(0, 0, 1000, 600, 1.0), 600);
    const std::vector<Box> plates = Fills(kPlate, 4);
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0], (Box{0, -10, 20, 330}));
    // The members start at the plate's faces.
    const std::vector<Box> members = Fills(kMember, 4);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].x1, 20);
    EXPECT_EQ(members[1].x2, 0);
    const std::vector<Box> welds = Fills(0x828282, 3);
    ASSERT_EQ(welds.size(), 8u);
    EXPECT_EQ(welds[0], (Box{20, 3, 27, 10}));
    // The left face's weld above the upper flange mirrors it: (-7..0, 3..10).
    EXPECT_EQ(welds[4], (Box{-7, 3, 0, 10}));
    // Below the lower flange (y = 10 + 300): down the plate and along the
    // flange's lower face.
    EXPECT_EQ(welds[2], (Box{20, 310, 27, 317}));
    // Without the plate the members are butt-welded at the joint line: two
    // sections at each flange, legs equal to the throat.
    j.geom.inter_plate.t = 0.0;
    Draw(0, 0, 1000, 600, 1.0);
    EXPECT_TRUE(Fills(kPlate, 4).empty());
    const std::vector<Box> butt = Fills(0x828282, 3);
    ASSERT_EQ(butt.size(), 4u);
    EXPECT_EQ(butt[0], (Box{10, 10, 15, 15}));
    EXPECT_EQ(butt[1], (Box{5, 10, 10, 15}));
}

// A beam splice with end plates 20 thick, 340 long, standing 20 above the
// members and flush below, flange welds a = 5 (full leg 5 / cos 45 = 7.07,
// R = 7). At a given scale of 1 from x = 10, y = 10 the right plate spans
// 10..30 by -10..330, the left one -10..10. Above the upper flange the 20 mm
// overhang takes the full weld (apex (30, 10), along the plate upwards);
// the flush lower end is shorter than the leg: the reduced weld of leg 5
// turned into the member (apex (30, 310), start 0, sweep 90 deg).
TEST_F(Joint_View, EndPlateSpliceShowsBothPlatesWithFullAndReducedWelds)
{
    Set_Welded_Splice(j.geom);
    for (Joint_Side_Rec &side : j.geom.side) {
        Set_End_Plate(side, 20.0, side.end_plate.b, 340.0, 20.0, 0.0);
        side.weld[0].a = side.weld[2].a = 5.0;
    }
    EXPECT_EQ(Draw(0, 0, 1000, 600, 1.0), 600);
    const std::vector<Box> plates = Fills(kPlate, 4);
    ASSERT_EQ(plates.size(), 2u);
    EXPECT_EQ(plates[0], (Box{10, -10, 30, 330}));
    EXPECT_EQ(plates[1], (Box{-10, -10, 10, 330}));
    // The members join the plates' outer faces.
    const std::vector<Box> members = Fills(kMember, 4);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].x1, 30);
    EXPECT_EQ(members[1].x2, -10);
    const std::vector<Box> welds = Fills(0x828282, 3);
    ASSERT_EQ(welds.size(), 8u);
    EXPECT_EQ(welds[0], (Box{30, 3, 37, 10}));    // above the upper flange, full
    EXPECT_EQ(welds[1], (Box{30, 25, 37, 32}));   // under the upper flange (y 10 + 15)
    EXPECT_EQ(welds[2], (Box{30, 305, 35, 310})); // under the lower flange, reduced
    EXPECT_EQ(welds[3], (Box{30, 288, 37, 295})); // over the lower flange (310 - 15)
    // The left plate's welds are the mirror images.
    EXPECT_EQ(welds[4], (Box{-17, 3, -10, 10}));
    EXPECT_EQ(welds[6], (Box{-15, 305, -10, 310}));
    // An overhang of 10 mm below gives the full lower weld too: down the
    // plate from the member's lower face, apex (30, 310).
    for (Joint_Side_Rec &side : j.geom.side) side.end_plate_h_u = 10.0;
    Draw(0, 0, 1000, 600, 1.0);
    EXPECT_EQ(Fills(0x828282, 3)[2], (Box{30, 310, 37, 317}));
}

// The same splice with an axis plate 10 x 300 between the end plates, its
// upper edge 30 below theirs. Scale 1 given: axis x = 10, top y = 10. The end
// plates move R(10 / 2) = 5 off the joint line (right 15..35, left -15..-5
// +- 20), the axis plate spans 10 -+ 5 from y = 10 - R(20) + R(30) = 20 down
// R(300) to 320 in cream with black edges. A plate left out (flag off) or
// 0.1 mm thin is not drawn and the end plates touch at the joint line.
TEST_F(Joint_View, EndPlateSpliceShowsTheAxisPlateBetweenThePlates)
{
    Set_Welded_Splice(j.geom);
    for (Joint_Side_Rec &side : j.geom.side) Set_End_Plate(side, 20.0, side.end_plate.b, 340.0, 20.0, 0.0);
    Joint_Side_Rec &s = j.geom.side[0];
    s.separation_layer = 1;
    s.layer.t = 10.0;
    s.layer.l = 300.0;
    s.layer_edge = 30.0;
    constexpr int kCream = 0xffe7ce;
    Draw(0, 0, 1000, 600, 1.0);
    EXPECT_EQ(Fills(kPlate, 4), (std::vector<Box>{{15, -10, 35, 330}, {-15, -10, 5, 330}}));
    EXPECT_EQ(Fills(kCream, 4), (std::vector<Box>{{5, 20, 15, 320}}));
    for (const Box &b : {Box{5, 20, 15, 20}, Box{15, 20, 15, 320}, Box{15, 320, 5, 320}, Box{5, 320, 5, 20}})
        EXPECT_TRUE(Has_Line(b)) << b;
    // The member joins the right plate's outer face.
    EXPECT_EQ(Fills(kMember, 4)[0].x1, 35);
    for (double t : {0.0, 0.1}) {
        s.separation_layer = t > 0.0;
        s.layer.t = t > 0.0 ? t : 10.0;
        Draw(0, 0, 1000, 600, 1.0);
        EXPECT_TRUE(Fills(kCream, 4).empty()) << t;
        const std::vector<Box> plates = Fills(kPlate, 4);
        ASSERT_EQ(plates.size(), 2u);
        EXPECT_EQ(plates[0].x1, 10) << t;
    }
}

// The bolt rows of the end-plate splice: one bolt per row in side view
// through both plates, the first e_o = 50 below the plate's upper edge
// (y = 10 - 20 + 50 = 40), then by the pitches 120 and 100; numbered from 1,
// the numbers beside the bolt heads on the right. Twelve rows carry the
// numbers 1 to 9 only.
TEST_F(Joint_View, EndPlateBoltRowsAreNumberedUpToNine)
{
    Set_Welded_Splice(j.geom);
    Joint_Side_Rec &S = j.geom.side[0];
    Set_End_Plate(S, 20.0, 200.0, 340.0, 20.0, S.end_plate_h_u);
    S.bolt = j.geom.plate_group[1].bolts_left.bolt;
    S.filler_plate = 0;
    S.rows = 3;
    S.e_o = 50.0;
    S.row_pitch[0] = 120.0;
    S.row_pitch[1] = 100.0;
    EXPECT_EQ(Draw(0, 0, 1000, 600, 1.0), 600);
    std::vector<std::string> numbers;
    std::vector<int> rows;
    // The row numbers among the texts (the dimension labels beside them are
    // checked elsewhere).
    auto is_number = [](const std::string &t) {
        return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
    };
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (is_number(d.text)) {
            numbers.push_back(d.text);
            rows.push_back(d.v[1]);
        }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(rows, (std::vector<int>{40, 160, 260}));
    S.rows = 12;
    for (double &p : S.row_pitch) p = 20.0;
    Draw(0, 0, 1000, 600, 1.0);
    numbers.clear();
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (is_number(d.text)) numbers.push_back(d.text);
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

namespace {

constexpr int kGrey130 = 0x828282;

// Bolt M20 for the joint view: shank radius, head and washer as pixels at
// the scale 0.5: r = R(5) = 5, head R(8) = 8, k R(6.5) = 7, m R(8) = 8,
// washers R(2) = 2 (under the nut, and under the head when there are two),
// washer radius R(9.25) = 9.
void Set_M20(Bolt_Rec &b, int washers = 1)
{
    b.d = 20;
    b.head_e = 32;
    b.head_k = 13;
    b.nut_m = 16;
    b.washer_t = 4;
    b.washer_d = 37;
    b.washer_count = washers;
}

// Flange cleats L 100 x 80 x 10 (leg 100 on the beam flange, leg 80 on the
// column flange) without gap or packing, the column bolt 40 mm from the free
// end of the column leg, two rows through the beam leg 30 mm from its end at
// a pitch of 40.
void Set_Flange_Cleats(Joint_Side_Rec &s)
{
    joint_test::Set_Cleats(s, 100, 80, 10, s.cleat_length, 0.0);
    (void)Xsect_Complete(&s.section2, nullptr, 0, "");
    s.filler_plate = 0;
    s.e_o = 40;
    s.cleat_rows = 2;
    s.cleat_e_t = 30;
    s.cleat_p_t = 40;
}

// A one-sided beam-to-column joint (side record 0, welded): a rolled I
// column h 200, t_w 10, flanges 200 x 15, root radius 18; a rolled I beam
// h 300, t_w 8, flanges 150 x 10; no flange welds, no free column end.
// Column stiffeners 10 thick (length 0: the clear web), flange weld a = 5,
// welded at both ends, the first 5 mm below the beam's top edge, the second
// 290 mm below the first.
struct Joint_View_Column : Joint_View {
    void SetUp() override
    {
        Joint_View::SetUp();
        Joint_Geom_Rec &g = j.geom;
        g.state = JOINT_BEAM_TO_COLUMN;
        g.sides = 0;
        g.side_offset = 0.0;
        joint_test::Set_Rolled_I(g.column, 200, 200, 10, 15, 18);
        for (Joint_Side_Rec &s : g.side) {
            joint_test::Set_Rolled_I(s.section, 300, 150, 8, 10, 12);
            s.joint_section = s.section;
            s.conn_type = JOINT_CONN_WELDED;
            s.inclined = s.haunched = s.ribs = s.web_plates = s.inter_stiffeners = 0;
            s.e_1_col = 0.0;
            for (Weld_Rec &w : s.weld) w.a = 0.0;
        }
        g.head_plate_effective = 0;
        g.col_web_plates = 0;
        g.col_stiffeners = 1;
        Plate_Init(&g.col_stiffener);
        g.col_stiffener.t = 10;
        g.col_stiffener_a_f = 5;
        g.col_stiffener_full = 1;
        g.col_value = 5;
        g.col_stiffener_dist = 290;
        g.col_stiffener_d_o = g.col_stiffener_d_u = 0.0;
        g.col_diag_present = 0;
    }
    // A frame corner or T-joint of a variant, without column stiffeners.
    void Set_Corner(int state, int variant)
    {
        j.geom.state = state;
        j.geom.variant = variant;
        j.geom.col_stiffeners = 0;
    }
};

} // namespace

// Extents: D = h_c = 200, T = D / 2 = 100, B = D / 2 = 100, member height
// M = 300: H = 500; v = max(D, 0) = 200 right of the axis plus h_c = 200 for
// the column left of it: width 400, axis at 200. Box 1000 x 270: sx = 980 /
// 400, sy = 250 / 500 = 0.5, so s = 0.5 and the width shrinks to 20 +
// R(200) = 220. R(v) = trunc(v + 5/9). Axis x = 10 + R(100) = 110, top y =
// 10 + R(50) = 60.
TEST_F(Joint_View_Column, ColumnWithStiffenersAtHandComputedPixels)
{
    EXPECT_EQ(Draw(0, 0, 1000, 270), 270);
    EXPECT_DOUBLE_EQ(joint_view_extents.total_width, 400.0);
    EXPECT_DOUBLE_EQ(joint_view_extents.total_height, 500.0);
    EXPECT_DOUBLE_EQ(joint_view_extents.axis_distance, 200.0);
    EXPECT_DOUBLE_EQ(joint_view_extents.top_margin[0], 100.0);
    EXPECT_DOUBLE_EQ(joint_view_extents.bottom_margin[0], 100.0);
    // The column has no free end: it runs from y = top y - R(0.5 * 100) = 10
    // down to y2 - 10 = 260, across R(100) = 100 left of the axis; then the
    // beam from the axis R(100) = 100 long, R(150) = 150 deep.
    const std::vector<Box> bodies = Fills(kMember, 4);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0], (Box{10, 10, 110, 260}));
    EXPECT_EQ(bodies[1], (Box{110, 60, 210, 210}));
    // Column flanges R(7.5) = 8 wide at both faces, then the beam's flanges
    // R(5) = 5 deep.
    const std::vector<Box> flanges = Fills(kFlange, 4);
    ASSERT_GE(flanges.size(), 2u);
    EXPECT_EQ(flanges[0], (Box{102, 10, 110, 260}));
    EXPECT_EQ(flanges[1], (Box{10, 10, 18, 260}));
    // Faces and the flanges' inner edges; no top line.
    EXPECT_TRUE(Has_Line({10, 260, 10, 10}));
    EXPECT_TRUE(Has_Line({110, 10, 110, 260}));
    EXPECT_TRUE(Has_Line({102, 10, 102, 260}));
    EXPECT_TRUE(Has_Line({18, 260, 18, 10}));
    EXPECT_FALSE(Has_Line({110, 10, 10, 10}));
    // Stiffeners from the axis flange's inner face x_a = 110 - 8 = 102 over
    // the clear web 200 - 30 = 170 mm: x_b = 102 - R(85) = 17; half thickness
    // R(2.5) = 3. The first at y = 60 + R(2.5) = 63, the next one step R(145)
    // lower at 208 (no lower than 60 + R(147.5) + 3 = 211).
    const std::vector<Box> stiffeners = Fills(kPacking, 4);
    ASSERT_EQ(stiffeners.size(), 2u);
    EXPECT_EQ(stiffeners[0], (Box{17, 60, 102, 66}));
    EXPECT_EQ(stiffeners[1], (Box{17, 205, 102, 211}));
    // The welded beam's tension plate (here the column stiffener, 10 thick)
    // through the column at the beam's top flange: from the axis at y = 60 +
    // R(5) = 65 up by R(5), R(92.5) = 93 across to the far flange's inner
    // face, in the flange colour, after the column's flanges.
    ASSERT_GE(flanges.size(), 3u);
    EXPECT_EQ(flanges[2], (Box{17, 60, 110, 65}));
    // Its welds at the far flange, throat 5: radius R(0.5 * 5 / cos 45°) = 4
    // from 3pi/2 over pi/2, and R(0.5 * 5 * sqrt 2) = 4 from pi/2 over pi/2.
    const std::vector<Box> welds = Fills(kGrey130, 3);
    ASSERT_EQ(welds.size(), 10u);
    EXPECT_EQ(welds[0], (Box{17, 65, 21, 69}));
    EXPECT_EQ(welds[1], (Box{13, 61, 17, 65}));
    // Then the stiffeners' sectors at all four corners of each (welded at
    // both ends), leg R(0.5 * 5 * sqrt 2 = 3.54) = 4: at the axis end's lower
    // corner of the first stiffener the sector spans (98..102, 66..70).
    EXPECT_EQ(welds[2], (Box{98, 66, 102, 70}));
    EXPECT_EQ(welds[3], (Box{98, 56, 102, 60}));
    EXPECT_EQ(welds[4], (Box{17, 66, 21, 70}));
    EXPECT_EQ(welds[5], (Box{17, 56, 21, 60}));
    EXPECT_EQ(welds[6], (Box{98, 211, 102, 215}));
}

// An end-plate beam at the given scale 0.5 (no extents: axis x = 210, top
// y = 10): the tension plate (the column stiffener, t_z = 10) lies across
// the clear web from the near flange's inner face x = 210 - R(7.5) = 202 to
// 202 - R(85) = 117, its lower edge R(5) = 5 below the top line; two weld
// sectors of radius R(5) = 5 at its upper corners.
TEST_F(Joint_View_Column, EndPlateSideShowsTheTensionPlateAcrossTheClearWeb)
{
    Joint_Side_Rec &s = j.geom.side[0];
    Set_End_Plate(s, 20, s.end_plate.b, s.end_plate.l, 0.0, 0.0);
    j.geom.col_stiffener_a_f = 0.0;
    Draw(200, 0, 600, 300, 0.5);
    const std::vector<Box> strips = Fills(kPacking, 4);
    ASSERT_GE(strips.size(), 1u);
    EXPECT_EQ(strips[0], (Box{117, 10, 202, 15}));
    const std::vector<Box> welds = Fills(kGrey130, 3);
    ASSERT_EQ(welds.size(), 6u);
    EXPECT_EQ(welds[0], (Box{197, 10, 202, 15}));
    EXPECT_EQ(welds[1], (Box{117, 10, 122, 15}));
    // Then the end plate's four flange welds at its member face x = 210 +
    // R(10) = 220, of radius R(0) = 0 as no throat is given: above and under
    // the upper flange at y = 10 and 10 + R(5) = 15, under and over the lower
    // flange at 10 + R(150) = 160 and 160 - R(5) = 155.
    EXPECT_EQ(welds[2], (Box{220, 10, 220, 10}));
    EXPECT_EQ(welds[3], (Box{220, 15, 220, 15}));
    EXPECT_EQ(welds[4], (Box{220, 160, 220, 160}));
    EXPECT_EQ(welds[5], (Box{220, 155, 220, 155}));
    // An effective head plate 15 thick takes the tension plate's place.
    j.geom.head_plate_effective = 1;
    j.geom.head_plate_t = 15;
    Draw(200, 0, 600, 300, 0.5);
    ASSERT_GE(Fills(kPacking, 4).size(), 1u);
    EXPECT_EQ(Fills(kPacking, 4)[0], (Box{117, 10, 202, 18})); // up by R(7.5) = 8 from 10 + 8
}

// The column web plate, t = t_w 10, b = the clear web less the root radii
// 200 - 30 - 36 = 134, l = the stiffener distance less a stiffener and two
// weld legs 290 - 10 - 2 * 4 * sqrt 2 = 268.69, weld a = 4 (leg 5.66 mm):
// centred at x = 110 - (R(7.5) + R(42.5)) = 59, y = 60 + R(1.25) + R(73.75)
// = 135; half width R(33.5) = 34, half length R(67.17) = 67, weld leg R(2.83)
// = 3 around it.
TEST_F(Joint_View_Column, ColumnWebPlateBetweenTheStiffeners)
{
    j.geom.col_web_plates = 1;
    Plate_Init(&j.geom.col_web_plate);
    j.geom.col_web_plate_a = 4;
    EXPECT_EQ(Draw(0, 0, 1000, 270), 270);
    const std::vector<Box> plates = Fills(kPlate, 4);
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0], (Box{25, 68, 93, 202}));
    const std::vector<Box> zones = Fills(kGrey130, 4);
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(zones[0], (Box{22, 65, 96, 205}));
    // A throat not below the plate thickness by 0.001 draws no weld zone.
    j.geom.col_web_plate_a = 10;
    Draw(0, 0, 1000, 270);
    EXPECT_TRUE(Fills(kGrey130, 4).empty());
    EXPECT_EQ(Fills(kPlate, 4).size(), 1u);
}

// A free column end e1 = 40 above the beam: T = e1 = 40, H = 40 + 300 + 100
// = 440; s = 250 / 440, the column starts at the top y less R(40 s) = 10 and
// gets its top line.
TEST_F(Joint_View_Column, FreeColumnEndGetsItsTopLine)
{
    j.geom.side[0].e_1_col = 40;
    Draw(0, 0, 1000, 270);
    EXPECT_DOUBLE_EQ(joint_view_extents.top_margin[0], 40.0);
    EXPECT_DOUBLE_EQ(joint_view_extents.total_height, 440.0);
    const std::vector<Box> bodies = Fills(kMember, 4);
    ASSERT_GE(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].y1, 10);
    EXPECT_TRUE(Has_Line({bodies[0].x2, 10, bodies[0].x1, 10}));
}

// Both sides: side record 0 needs 200 + h_c = 400, side record 1 200 and
// puts the axis at x_a + h_c + v = 0 + 200 + 200 = 400 from the left edge;
// side record 1 is drawn at the column's other face, and its pass draws no
// second column when both sides are shown.
TEST_F(Joint_View_Column, TwoSidedJointPutsTheRightAxisBeyondTheColumn)
{
    j.geom.sides = 2;
    EXPECT_EQ(Draw(0, 0, 1000, 270, 0.0, 1, 2), 270);
    EXPECT_DOUBLE_EQ(joint_view_extents.total_width, 600.0);
    EXPECT_DOUBLE_EQ(joint_view_extents.axis_distance, 400.0);
    // s = 0.5; axis x = 10 + R(200) = 210; the column spans 110..210; side
    // record 1's axis is at 210 - R(100) = 110, its beam runs left to 10.
    const std::vector<Box> bodies = Fills(kMember, 4);
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0], (Box{110, 10, 210, 260}));
    EXPECT_EQ(bodies[1], (Box{210, 60, 310, 210}));
    EXPECT_EQ(bodies[2], (Box{10, 60, 110, 210}));
    // The stiffeners span the column once.
    EXPECT_EQ(Fills(kPacking, 4).size(), 2u);
}

// Triangular ribs 60 mm long (width 0: as long as high) above and below the
// welded beam of a beam-to-column joint, cut-out 5 mm, scale 0.5: axis x =
// 210, top y = 110, beam bottom 110 + R(150) = 260. Upper rib: the face leg
// up to 110 - R(30) = 80, the beam leg to 210 + 30, the corner cut back by
// R(2.5) = 3 on both legs.
TEST_F(Joint_View_Column, TriangularRibsAboveAndBelowTheBeam)
{
    j.geom.col_stiffeners = 0;
    Joint_Side_Rec &s = j.geom.side[0];
    s.rib_plate = 1;
    Plate_Init(&s.tri_rib);
    s.tri_rib.l = 60;
    s.tri_rib.t = 10;
    s.tri_rib_cut = 5;
    Draw(200, 100, 600, 400, 0.5);
    std::vector<std::vector<int>> ribs;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_FILL && d.colour == kPacking) ribs.push_back(d.v);
    ASSERT_EQ(ribs.size(), 2u);
    EXPECT_EQ(ribs[0], (std::vector<int>{210, 107, 210, 80, 240, 110, 213, 110}));
    EXPECT_EQ(ribs[1], (std::vector<int>{210, 263, 210, 290, 240, 260, 213, 260}));
    // Without a cut-out and without flange welds the rib is a plain triangle.
    s.tri_rib_cut = 0.0;
    Draw(200, 100, 600, 400, 0.5);
    std::vector<int> lower;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_FILL && d.colour == kPacking) lower = d.v;
    EXPECT_EQ(lower, (std::vector<int>{210, 260, 210, 290, 240, 260, 210, 260}));
    // An inclined beam shows none.
    s.inclined = 1;
    s.incl_deg = 5;
    Draw(200, 100, 600, 400, 0.5);
    EXPECT_TRUE(Fills(kPacking, 4).empty());
}

// A haunch 200 mm long at 20° under the level welded beam, with a member
// stiffener 10 thick over the clear web 300 - 20 = 280 mm at its end, weld a
// = 4, welded at both ends; scale 0.5, axis x = 210, top y = 110, beam
// bottom P1 = (210, 260). The stiffener's foot Q4 = (210 + R(100), 260 -
// R(5)) = (310, 255), Q5 = Q4 + (R(5), 0), its head R(140) higher; weld
// sectors of radius R(0.5 * 4 * sqrt 2 = 2.83) = 3 at all four corners.
TEST_F(Joint_View_Column, MemberStiffenerAtTheHaunchEnd)
{
    j.geom.col_stiffeners = 0;
    Joint_Side_Rec &s = j.geom.side[0];
    s.ribs = 1;
    Plate_Init(&s.rib);
    s.rib.t = 10;
    s.rib_a_f = 4;
    s.rib_full = 1;
    // Without a haunch a beam-to-column joint shows no member stiffener.
    Draw(200, 100, 600, 400, 0.5);
    EXPECT_TRUE(Fills(kPacking, 4).empty());
    Set_Haunch(s, 20, 200, 10);
    Draw(200, 100, 600, 400, 0.5);
    std::vector<std::vector<int>> quads;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_FILL && d.colour == kPacking) quads.push_back(d.v);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0], (std::vector<int>{310, 255, 315, 255, 315, 115, 310, 115}));
    const std::vector<Box> welds = Fills(kGrey130, 3);
    ASSERT_EQ(welds.size(), 4u);
    EXPECT_EQ(welds[0], (Box{307, 252, 310, 255}));
    EXPECT_EQ(welds[1], (Box{315, 252, 318, 255}));
    EXPECT_EQ(welds[2], (Box{307, 115, 310, 118}));
    EXPECT_EQ(welds[3], (Box{315, 115, 318, 118}));
    // Without full depth only the foot is welded.
    s.rib_full = 0;
    Draw(200, 100, 600, 400, 0.5);
    EXPECT_EQ(Fills(kGrey130, 3).size(), 2u);
}

// Flange cleats L 100 x 80 x 10 (leg 100 on the beam flange, leg 80 on the
// column flange), an M20 bolt 40 mm from the free end of the column leg, two
// rows through the beam leg 30 mm from its end at a pitch of 40; scale 0.5,
// axis x = 210, top y = 110. Column bolt of the upper cleat at y = 110 -
// R(40) + R(20) = 90, from the column flange's inner face 210 - R(7.5) =
// 202 to the leg's face 210 + R(5) = 215; the beam-leg bolts at x = 210 +
// R(50) - R(15) - i R(20) = 245, 225, through the leg and the flange (105 ..
// 115). The lower cleat mirrors it about the bottom edge 260.
TEST_F(Joint_View_Column, FlangeCleatsWithTheirBolts)
{
    j.geom.col_stiffeners = 0;
    Joint_Side_Rec &s = j.geom.side[0];
    Set_Flange_Cleats(s);
    Set_M20(s.bolt, 2);
    Draw(200, 100, 600, 400, 0.5);
    // The shanks (radius R(5) = 5) in drawing order.
    std::vector<Box> shanks;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_RECT && d.colour == kBolt)
            shanks.push_back({d.v[0], d.v[1], d.v[2], d.v[3]});
    ASSERT_EQ(shanks.size(), 6u);
    auto across = [](const Box &b, int x0, int y0, int x1, int y1) {
        return b.x1 <= x0 && b.y1 <= y0 && b.x2 >= x1 && b.y2 >= y1;
    };
    EXPECT_EQ(shanks[0].y1, 85);
    EXPECT_EQ(shanks[0].y2, 95);
    EXPECT_TRUE(across(shanks[0], 202, 90, 215, 90)) << shanks[0];
    EXPECT_EQ(shanks[1].x1, 240);
    EXPECT_EQ(shanks[1].x2, 250);
    EXPECT_TRUE(across(shanks[1], 245, 105, 245, 115)) << shanks[1];
    EXPECT_EQ(shanks[2].x1, 220);
    // Lower cleat: column bolt at 260 + R(40) - R(20) = 280, beam-leg bolts
    // through the flange and the leg (255 .. 265).
    EXPECT_EQ(shanks[3].y1, 275);
    EXPECT_TRUE(across(shanks[3], 202, 280, 215, 280)) << shanks[3];
    EXPECT_TRUE(across(shanks[4], 245, 255, 245, 265)) << shanks[4];
    // Both cleat sections in the plate colour, the upper one above the top
    // edge, the lower one below the bottom edge, both right of the axis.
    std::vector<Box> cleats;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_FILL && d.colour == kPlate) cleats.push_back(Bounds(d));
    ASSERT_GE(cleats.size(), 2u);
    EXPECT_GE(cleats.front().x1, 210);
    EXPECT_LE(cleats.front().y2, 110);
    EXPECT_GE(cleats.back().x1, 210);
    EXPECT_GE(cleats.back().y1, 260);
    // The labels: "eo" beside leg 2 beyond the bolt heads at x = 210 + R(5)
    // + 40 + R(6.5) = 262, from the leg's end 110 - R(40) = 70 down R(20);
    // the gap and the rows under the lower cleat at y = 110 + 150 + 40 = 300:
    // "pt" from 225 to 245, "et" from 245 to 260; the two leg texts.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"eo", "ga", "pt", "et", "Schenkel 2", "Schenkel 1"}));
    for (const Box &tick : {Box{252, 70, 272, 70}, Box{252, 90, 272, 90}, Box{225, 290, 225, 310},
                            Box{245, 290, 245, 310}, Box{260, 290, 260, 310}})
        EXPECT_TRUE(Has_Line(tick)) << tick;
}

// Dimension labels of an end plate 20 thick with overhangs 20 and 10, two
// bolt rows 50 below its top edge at a pitch of 120; scale 0.5 given (the
// label columns at the margin: x = 200 + 10 - 70 = 140), axis x = 210, top
// y = 110. "hpo" from 110 - R(10) = 100 down R(10); "hpu" from the beam's
// bottom 260 down R(5); 30 further right "eo" from 100 down R(25) and
// "p1-2" on down R(60) to 185; "tp" under the plate: ticks at 210 and 220
// from y_d + 10 to y_d + 30 with y_d = 260 + 5.
TEST_F(Joint_View_Column, EndPlateDimensionLabels)
{
    j.geom.col_stiffeners = 0;
    Joint_Side_Rec &s = j.geom.side[0];
    Set_End_Plate(s, 20, s.end_plate.b, 330, 20, 10);
    s.e_o = 50;
    s.rows = 2;
    s.row_pitch[0] = 120;
    Draw(200, 100, 600, 400, 0.5);
    // The plate's row numbers come first, then the labels.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"1", "2", "hpo", "hpu", "eo", "p1-2", "tp"}));
    for (const Box &tick : {Box{130, 100, 150, 100}, Box{130, 110, 150, 110}, Box{130, 260, 150, 260},
                            Box{130, 265, 150, 265}, Box{160, 100, 180, 100}, Box{160, 125, 180, 125},
                            Box{160, 185, 180, 185}, Box{210, 275, 210, 295}, Box{220, 275, 220, 295}})
        EXPECT_TRUE(Has_Line(tick)) << tick;
    // One row: "eo" and no pitch chain.
    s.rows = 1;
    Draw(200, 100, 600, 400, 0.5);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"1", "hpo", "hpu", "eo", "tp"}));
}

// End plates 20 x 330 with overhangs 20 and 10 on both sides of the column,
// flange welds a = 5, two M20 rows 50 below the plate's top edge at a pitch
// of 120; scale 0.5 given: side record 0's axis x = 210, side record 1's
// 210 - R(100) = 110, top y = 110. Right plate x 210 .. 210 + R(10) = 220,
// y 110 - R(10) = 100 .. 100 + R(165) = 265; the left one mirrored, x 100 ..
// 110. The welds' full leg 5 / cos 45 deg = 7.07 mm is shorter than both
// overhangs: full welds of radius R(3.54) = 4 at the plate's member face,
// above and under the upper flange (y 110 and 110 + R(5) = 115), under and
// over the lower one (110 + R(150) = 260 and 260 - R(5) = 255). Bolts at y =
// 100 + R(25) = 125 and 125 + R(60) = 185 through the plate and the column
// flange R(7.5) = 8: right from 220 to 202 (shank from the head face 220 to
// the nut washer 202 - R(2) = 200), left from 118 to 100 (shank 100 ..
// 120). Row numbers 2 R(6.5) = 14 beyond the plate: at 234 on the right, and
// right-aligned at 100 - 14 - T(6.5) = 80 on the left.
TEST_F(Joint_View_Column, StraightEndPlatesAtBothColumnFacesWithWeldsAndBolts)
{
    j.geom.col_stiffeners = 0;
    j.geom.sides = 2;
    for (Joint_Side_Rec &s : j.geom.side) {
        Set_End_Plate(s, 20, 200, 330, 20, 10);
        s.weld[0].a = s.weld[2].a = 5;
        s.filler_plate = 0;
        Set_M20(s.bolt);
        s.e_o = 50;
        s.rows = 2;
        s.row_pitch[0] = 120;
    }
    Draw(200, 100, 600, 400, 0.5, 1, 2);
    const std::vector<Box> plates = Fills(kPlate, 4);
    ASSERT_EQ(plates.size(), 2u);
    EXPECT_EQ(plates[0], (Box{210, 100, 220, 265}));
    EXPECT_EQ(plates[1], (Box{100, 100, 110, 265}));
    const std::vector<Box> welds = Fills(kGrey130, 3);
    const std::vector<Box> expected_welds{{220, 106, 224, 110}, {220, 115, 224, 119}, {220, 260, 224, 264},
                                          {220, 251, 224, 255}, {96, 106, 100, 110},  {96, 115, 100, 119},
                                          {96, 260, 100, 264},  {96, 251, 100, 255}};
    EXPECT_EQ(welds, expected_welds);
    std::vector<Box> shanks;
    std::vector<std::pair<std::string, std::pair<int, int>>> numbers;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log()) {
        if (d.kind == QUORWIN_DRAW_RECT && d.colour == kBolt)
            shanks.push_back({d.v[0], d.v[1], d.v[2], d.v[3]});
        if (d.kind == QUORWIN_DRAW_BOX_TEXT && d.colour == 0x008000)
            numbers.push_back({d.text, {d.v[0], d.v[1]}});
    }
    const std::vector<Box> expected_shanks{
        {200, 120, 220, 130}, {200, 180, 220, 190}, {100, 120, 120, 130}, {100, 180, 120, 190}};
    EXPECT_EQ(shanks, expected_shanks);
    const std::vector<std::pair<std::string, std::pair<int, int>>> expected_numbers{
        {"1", {234, 125}}, {"2", {234, 185}}, {"1", {80, 125}}, {"2", {80, 185}}};
    EXPECT_EQ(numbers, expected_numbers);
    // Frame corners and T-joints of variant 1 draw the same straight plate
    // with its numbered rows (side record 0 alone).
    j.geom.sides = 0;
    for (const int state : {JOINT_FRAME_CORNER, JOINT_T_JOINT}) {
        Set_Corner(state, 1);
        Draw(200, 100, 600, 400, 0.5);
        EXPECT_EQ(Fills(kPlate, 4), (std::vector<Box>{{210, 100, 220, 265}})) << state;
        std::vector<std::string> rows;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.kind == QUORWIN_DRAW_BOX_TEXT && d.colour == 0x008000 && d.v[0] == 234)
                rows.push_back(d.text);
        EXPECT_EQ(rows, (std::vector<std::string>{"1", "2"})) << state;
    }
    j.geom.state = JOINT_BEAM_TO_COLUMN;
    // Overhangs of -20 (the plate ends inside the member's depth, below the
    // upper flange of 10) and 3 (shorter than the leg 7.07): the upper outer
    // weld moves to the plate's corner 110 + R(10) = 120 with leg R(2.5) = 3
    // from pi/2 over pi/2, the upper inner one is left out, the lower outer
    // one turns into the member with leg 3 from 0 over pi/2.
    Set_End_Plate(j.geom.side[0], 20, 200, 330, -20, 3);
    Draw(200, 100, 600, 400, 0.5);
    const std::vector<Box> reduced{{217, 117, 220, 120}, {220, 257, 223, 260}, {220, 251, 224, 255}};
    EXPECT_EQ(Fills(kGrey130, 3), reduced);
}

// A frame corner of variant 3 (the beam over the column head), level, scale
// 0.5 given: the joint line below the beam from (210, 110 + R(150)) down to
// y2 - 10 = 390 and the column's far face R(100) further left, as broken
// lines.
TEST_F(Joint_View_Column, FrameCornerVariant3ShowsTheHiddenColumnFaces)
{
    j.geom.state = JOINT_FRAME_CORNER;
    j.geom.variant = 3;
    j.geom.col_stiffeners = 0;
    Draw(200, 100, 600, 400, 0.5);
    std::vector<Box> broken;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_THICK_LINE && d.pattern != 0)
            broken.push_back({d.v[0], d.v[1], d.v[2], d.v[3]});
    ASSERT_GE(broken.size(), 2u);
    EXPECT_EQ(broken[0], (Box{210, 260, 210, 390}));
    EXPECT_EQ(broken[1], (Box{110, 390, 110, 260}));
    // Other joints have none of them.
    j.geom.variant = 1;
    Draw(200, 100, 600, 400, 0.5);
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log()) {
        if (d.kind == QUORWIN_DRAW_THICK_LINE && d.pattern != 0) {
            EXPECT_NE(d.v[1], 390);
        }
    }
}

namespace {

std::vector<std::vector<int>> Fill_Points(int colour, size_t corners)
{
    std::vector<std::vector<int>> out;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_FILL && d.colour == colour && d.v.size() == 2 * corners)
            out.push_back(d.v);
    return out;
}

} // namespace

// A frame corner of variant 1, level, welded, with the end-plate joint in
// the member 400 mm from the joint end: plates 20 thick and 300 long, rows
// 50 below the plates' top and 200 apart, top flange welds a = 5. Scale 0.5
// given (no extents): axis x = 210, top y = 110, the member drawn with
// length 0, so its lower joint-end corner is P1 = (210, 260).
struct Joint_View_Beam_Joint : Joint_View_Column {
    void SetUp() override
    {
        Joint_View_Column::SetUp();
        Set_Corner(JOINT_FRAME_CORNER, 1);
        for (Joint_Side_Rec &s : j.geom.side) {
            s.beam_end_plate_splice = 1;
            s.haunch_length = 400;
            s.beam_end_plate.t = 20;
            s.beam_end_plate.l = 300;
            s.beam_splice_e_o = 50;
            s.beam_splice_p = 200;
            s.beam_splice_value_a = 5;
            s.beam_splice_value_c = 0;
            Set_M20(s.bolt);
        }
    }
};

// Plates: Q4 = P1 + (R(0.5 * 400) = 200, 0), each R(10) = 10 wide and
// R(150) = 150 high: 410..420 and 420..430, y 110..260. Bolts on the outer
// face x = 430 at y = 110 + R(25) = 135 and 135 + R(100) = 235; the shank
// runs the clamped length R(20) = 20 plus the washer R(2) = 2 back to 408,
// R(5) = 5 either side of the axis. Top welds: W1 = (210 + R(200), 110) =
// (410, 110), W2 = W1 + 2 R(10) = (430, 110); leg R(2.5) = 3 at the outer
// face, R(2.5 * 1.41421) = R(3.54) = 4 one flange thickness R(5) = 5 lower;
// the sectors open towards mid-depth, away from the plates.
TEST_F(Joint_View_Beam_Joint, PlatesBoltsAndWeldsOfTheJointAtHandComputedPixels)
{
    Draw(200, 100, 900, 400, 0.5);
    const std::vector<Box> plates = Fills(kPlate, 4);
    ASSERT_EQ(plates.size(), 2u);
    EXPECT_EQ(plates[0], (Box{410, 110, 420, 260}));
    EXPECT_EQ(plates[1], (Box{420, 110, 430, 260}));
    for (const Box &b : plates) {
        EXPECT_TRUE(Has_Line({b.x1, b.y2, b.x2, b.y2})) << b;
        EXPECT_TRUE(Has_Line({b.x2, b.y1, b.x1, b.y1})) << b;
    }
    std::vector<Box> shanks;
    for (const Box &b : Fills(kBolt, 4))
        if (b.x1 == 408 && b.x2 == 430) shanks.push_back(b);
    ASSERT_EQ(shanks.size(), 2u);
    EXPECT_EQ(shanks[0], (Box{408, 130, 430, 140}));
    EXPECT_EQ(shanks[1], (Box{408, 230, 430, 240}));
    const std::vector<std::vector<int>> welds = Fill_Points(0x828282, 3);
    ASSERT_EQ(welds.size(), 4u);
    EXPECT_EQ(welds[0], (std::vector<int>{410, 110, 407, 110, 410, 113}));
    EXPECT_EQ(welds[1], (std::vector<int>{430, 110, 430, 113, 433, 110}));
    EXPECT_EQ(welds[2], (std::vector<int>{410, 115, 406, 115, 410, 119}));
    EXPECT_EQ(welds[3], (std::vector<int>{430, 115, 430, 119, 434, 115}));

    // A single row (p <= 0.1) gives one bolt; bottom welds alone (a_top 0,
    // a_bot 4) sit at the lower edge y = 110 + R(150) = 260, legs R(2) = 2
    // and R(2.83) = 3 one flange thickness higher, opening upwards.
    Joint_Side_Rec &s = j.geom.side[0];
    s.beam_splice_p = 0.1;
    s.beam_splice_value_a = 0;
    s.beam_splice_value_c = 4;
    Draw(200, 100, 900, 400, 0.5);
    shanks.clear();
    for (const Box &b : Fills(kBolt, 4))
        if (b.x1 == 408 && b.x2 == 430) shanks.push_back(b);
    EXPECT_EQ(shanks.size(), 1u);
    const std::vector<std::vector<int>> low = Fill_Points(0x828282, 3);
    ASSERT_EQ(low.size(), 4u);
    EXPECT_EQ(low[0], (std::vector<int>{410, 260, 410, 258, 408, 260}));
    EXPECT_EQ(low[1], (std::vector<int>{430, 260, 432, 260, 430, 258}));
    EXPECT_EQ(low[2], (std::vector<int>{410, 255, 410, 252, 407, 255}));
    EXPECT_EQ(low[3], (std::vector<int>{430, 255, 433, 255, 430, 252}));
}

// The left side (side record 1 alone, joint line again at x = 210) is the
// mirror image: Q4 = 210 - 200 = 10, plates 10..0 and 0..-10, the bolt
// shanks from the outer face x = -10 over 22 pixels to 12, the top weld at
// W1 = (10, 110) opening to the right.
TEST_F(Joint_View_Beam_Joint, LeftSideIsTheMirrorImage)
{
    j.geom.sides = 1;
    Draw(200, 100, 900, 400, 0.5);
    const std::vector<Box> plates = Fills(kPlate, 4);
    ASSERT_EQ(plates.size(), 2u);
    // The left side's joint line stands at x = 210 as well.
    EXPECT_EQ(plates[0], (Box{0, 110, 10, 260}));
    EXPECT_EQ(plates[1], (Box{-10, 110, 0, 260}));
    std::vector<Box> shanks;
    for (const Box &b : Fills(kBolt, 4))
        if (b.x1 == -10 && b.x2 == 12) shanks.push_back(b);
    EXPECT_EQ(shanks.size(), 2u);
    const std::vector<std::vector<int>> welds = Fill_Points(0x828282, 3);
    ASSERT_EQ(welds.size(), 4u);
    EXPECT_EQ(welds[0], (std::vector<int>{10, 110, 10, 113, 13, 110}));
}

// Only a welded side of a frame corner of variant 1 with the joint set shows
// it.
TEST_F(Joint_View_Beam_Joint, OtherStatesDrawNoJointPlates)
{
    Joint_Geom_Rec &g = j.geom;
    g.side[0].beam_end_plate_splice = 0;
    Draw(200, 100, 900, 400, 0.5);
    EXPECT_TRUE(Fills(kPlate, 4).empty());
    g.side[0].beam_end_plate_splice = 1;
    g.variant = 2;
    Draw(200, 100, 900, 400, 0.5);
    for (const Box &b : Fills(kPlate, 4)) EXPECT_NE(b, (Box{410, 110, 420, 260}));
    g.variant = 1;
    g.state = JOINT_T_JOINT;
    Draw(200, 100, 900, 400, 0.5);
    for (const Box &b : Fills(kPlate, 4)) EXPECT_NE(b, (Box{410, 110, 420, 260}));
}

// The member's web plate, level member, scale 0.5 given (axis x = 210, top
// y = 110): rolled beam d_w = 300 - 2 * 10 - 2 * 12 = 256, corner size r =
// 12, so the plate's centre lies d = 128 + 12 + 10 = 150 above the lower
// face. Plate 8 thick, 200 high, 100 long; welds a = 4, leg z = 4 * 1.41421
// = 5.657, g = 0.5 z = 2.83, R(g) = 3.
struct Joint_View_Web_Plate : Joint_View_Column {
    void SetUp() override
    {
        Joint_View_Column::SetUp();
        Set_Corner(JOINT_FRAME_CORNER, 2);
        Joint_Side_Rec &s = j.geom.side[0];
        s.web_plates = 1;
        s.web_plate.t = 8;
        s.web_plate.b = 200;
        s.web_plate.l = 100;
        s.web_plate_a = 4;
        s.side_value_a = 170;
    }
};

// Frame corner of variant 2 without stiffener: A = t_fu,c = 15, B = t_fo,c
// = 15, w = 170, q = B + t_fo,c = 30: D = 0.5 (200 - 15 - (170 - 15) / 2) =
// 53.75, centre (210 - R(53.75), R(150) + 110 - R(75)) = (156, 185). Outer
// corners: x 156 +- (3 + R(25)) = 184 and 184 - (6 + 50) = 128, y from 185 -
// R(50) - 3 = 132 down by 2 * 3 + R(100) = 106 to 238; the plate 3 inside:
// 131..181 x 135..235 (l and b at the scale). The limit line at the column
// x_L = 210 - (100 + 0 - R(7.5)) = 118 lies left of 128: no shift.
TEST_F(Joint_View_Web_Plate, FrameCornerPlateWithItsWeldBorder)
{
    Draw(200, 100, 900, 400, 0.5);
    const std::vector<Box> border = Fills(0x828282, 4);
    ASSERT_EQ(border.size(), 1u);
    EXPECT_EQ(border[0], (Box{128, 132, 184, 238}));
    const std::vector<Box> plate = Fills(kPlate, 4);
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_EQ(plate[0], (Box{131, 135, 181, 235}));
    EXPECT_TRUE(Has_Line({181, 135, 131, 135}));
    EXPECT_TRUE(Has_Line({131, 235, 181, 235}));

    // A throat above t - 0.001 draws no border and keeps b: the plate is the
    // outer quadrangle with z = 0, x 156 +- 25, y 185 - 50 .. + 100.
    j.geom.side[0].web_plate_a = 8;
    Draw(200, 100, 900, 400, 0.5);
    EXPECT_TRUE(Fills(0x828282, 4).empty());
    ASSERT_EQ(Fills(kPlate, 4).size(), 1u);
    EXPECT_EQ(Fills(kPlate, 4)[0], (Box{131, 135, 181, 235}));
}

// A plate 300 long: P0.x = 156 + 3 + R(75) = 234, P1.x = 234 - (6 + R(150))
// = 78 lies beyond the limit line 118: the quadrangle moves right by 40 with
// its length kept, outer corners 118..274, the plate 121..271.
TEST_F(Joint_View_Web_Plate, LongPlateIsShiftedOntoTheColumnLimit)
{
    j.geom.side[0].web_plate.l = 300;
    Draw(200, 100, 900, 400, 0.5);
    ASSERT_EQ(Fills(0x828282, 4).size(), 1u);
    EXPECT_EQ(Fills(0x828282, 4)[0], (Box{118, 132, 274, 238}));
    EXPECT_EQ(Fills(kPlate, 4)[0], (Box{121, 135, 271, 235}));
}

// A welded member loses 2 z from the plate height: b = 200 - 11.31 = 188.69,
// R(94.34) = 94: y from 185 - R(47.17) - 3 = 135 to 135 + 6 + 94 = 235, the
// plate 138..232.
TEST_F(Joint_View_Web_Plate, WeldedMemberShortensThePlate)
{
    Xsect_Rec &b = j.geom.side[0].section;
    b.rolled = 0;
    b.a_o = b.a_u = 0;
    (void)Xsect_Complete(&b, nullptr, 0, "");
    j.geom.side[0].joint_section = b;
    // Without root radii d_w = 280 and the corner size is the weld leg 0:
    // d = 140 + 0 + 10 = 150 as before.
    ASSERT_DOUBLE_EQ(b.d_w, 280.0);
    Draw(200, 100, 900, 400, 0.5);
    ASSERT_EQ(Fills(kPlate, 4).size(), 1u);
    EXPECT_EQ(Fills(kPlate, 4)[0], (Box{131, 138, 181, 232}));
}

// T-joint of variant 2: D = 0.25 (200 + 0) = 50, centre (210 - 50, 110 +
// 150 - 75) = (160, 185); corners u = 25 along, v = 50 across: plate
// 135..185 x 135..235, border one leg R(2.83) = 3 further out. Other joints
// and a count of 0 draw nothing.
TEST_F(Joint_View_Web_Plate, TJointPlateAndTheStatesWithout)
{
    Joint_Geom_Rec &g = j.geom;
    g.state = JOINT_T_JOINT;
    Draw(200, 100, 900, 400, 0.5);
    ASSERT_EQ(Fills(0x828282, 4).size(), 1u);
    EXPECT_EQ(Fills(0x828282, 4)[0], (Box{132, 132, 188, 238}));
    ASSERT_EQ(Fills(kPlate, 4).size(), 1u);
    EXPECT_EQ(Fills(kPlate, 4)[0], (Box{135, 135, 185, 235}));
    g.variant = 1;
    Draw(200, 100, 900, 400, 0.5);
    EXPECT_TRUE(Fills(kPlate, 4).empty());
    g.variant = 2;
    g.side[0].web_plates = 0;
    Draw(200, 100, 900, 400, 0.5);
    EXPECT_TRUE(Fills(kPlate, 4).empty());
}

// The section views (view mode 0) at the given scale 0.5: no extents, so
// side record 0's view starts at x1 + 10 = 210 and its top line is y_t =
// 110; x_c = 210 + R(w / 2). y2 = 400, the box's lower edge.
struct Joint_View_Section : Joint_View_Column {
    void SetUp() override
    {
        Joint_View_Column::SetUp();
        j.geom.col_stiffeners = 0;
        Joint_Side_Rec &s = j.geom.side[0];
        Set_End_Plate(s, 20, 200, 400, 40, 60);
        s.e_2 = 30;
        s.w_2 = 20;
        s.bolts_per_row = 2;
        s.rows = 3;
        s.row_bolts[0] = s.row_bolts[1] = s.row_bolts[2] = 2;
        s.row_kind[0] = 1, s.row_kind[1] = 0, s.row_kind[2] = 1;
        s.e_o = 50;
        s.row_pitch[0] = 100;
        s.row_pitch[1] = 150;
        Set_M20(s.bolt);
    }
    void Draw_Sections() { (void)Draw(200, 100, 900, 400, 0.5, 0); }
    // A welded haunch at 30 degrees, 200 long, web 8, flange 150 x 10, throat 4.
    static void Set_Welded_Haunch(Joint_Side_Rec &s)
    {
        Set_Haunch(s, 30, 200, 10);
        s.haunch_t_w = 8;
        s.haunch_b_f = 150;
        s.haunch_a = 4;
        s.haunch_rolled = 0;
    }
    // Side record 0 welded at a frame corner with a head plate 20 x 180.
    void Set_Welded_Frame_Corner(int variant)
    {
        Joint_Geom_Rec &g = j.geom;
        g.state = JOINT_FRAME_CORNER;
        g.variant = variant;
        g.head_plate.t = 20;
        g.head_plate.b = 180;
        g.side[0].conn_type = JOINT_CONN_WELDED;
    }
    // The column's centroid axis: width 2, broken, at x = 160.
    static std::vector<Box> Column_Axes()
    {
        std::vector<Box> out;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.kind == QUORWIN_DRAW_THICK_LINE && d.width == 2 && d.pattern != 0 && d.v[0] == 160 &&
                d.v[2] == 160)
                out.push_back({d.v[0], d.v[1], d.v[2], d.v[3]});
        return out;
    }
    static bool Has_Centre(int x, int y)
    {
        const std::vector<std::pair<int, int>> c = Bolt_Centres();
        return std::find(c.begin(), c.end(), std::make_pair(x, y)) != c.end();
    }
};

// End plate 200 wide: w = 200, x_c = 210 + R(50) = 260; the face x 260 -
// R(50) = 210 .. 310, y from 110 - R(20) = 90 down R(200) to 290. Bolt
// columns at x_c -+ R((200 - 2 * 30) / 2 = 70 / 2 * 0.5) = 225 and 295;
// rows at 90 + R(25) = 115, + R(50) = 165, + R(75) = 240. Row 2's bolts
// stand at the outer gauge R(10) further out: 215 and 305. Dimension lines:
// ticks at 210, 225 and 310, 295 from y2 - 45 = 355 to 375, "e2" at 365;
// "bp" from 210 to 310 at y2 - 15 = 385 between ticks 375 .. 395.
// Before them the elevation's three bolts at the same rows run from the
// plate's member face 210 + R(10) = 220 through the plate and the column's
// right flange to 210 - R(7.5) = 202; beyond the nut's washer R(2) and the
// nut R(8) (200 .. 192) the bolt end of R(8) / 2 = 4 and the chamfer
// (3 * 10) / 20 = 1 reach 187: the end's centre x = (187 + 192) / 2 = 189.
TEST_F(Joint_View_Section, EndPlateFaceWithItsBoltPatternAndDimensions)
{
    Draw_Sections();
    EXPECT_TRUE(Has(Fills(kPlate, 4), Box{210, 90, 310, 290}));
    const std::vector<std::pair<int, int>> expected{{189, 115}, {189, 165}, {189, 240},
                                                    {225, 115}, {215, 165}, {225, 240},
                                                    {295, 115}, {305, 165}, {295, 240}};
    EXPECT_EQ(Bolt_Centres(), expected);
    const std::vector<std::string> texts = Texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end()),
              (std::vector<std::string>{"e2", "e2", "bp"}));
    for (const Box &b : {Box{210, 355, 210, 375}, Box{225, 355, 225, 375}, Box{310, 355, 310, 375},
                         Box{295, 355, 295, 375}, Box{210, 375, 210, 395}, Box{310, 375, 310, 395},
                         Box{210, 365, 225, 365}, Box{310, 365, 295, 365}, Box{210, 385, 310, 385}})
        EXPECT_TRUE(Has_Line(b)) << b;
    // The elevation alone (view mode 1) draws only its own three bolts.
    Draw(200, 100, 900, 400, 0.5);
    EXPECT_EQ(Bolt_Centres(), (std::vector<std::pair<int, int>>{{189, 115}, {189, 165}, {189, 240}}));
    for (const std::string &t : Texts()) EXPECT_NE(t, "bp");
}

// Four bolts per row: the inner columns at x_c -+ R((200 - 60 - 40) / 2 *
// 0.5) = 235 and 285, the outer ones R(10) further out. Row 1 has four
// bolts; row 2 two at the outer gauge. The gauges get "w2" lines: from 225
// to 235 and from 295 to 285, ticks at 235 and 285. The elevation's two
// bolts (bolt ends centred at x = 189, as above) come first. Without rows
// the plate stays and the section view draws no bolt; the elevation still
// draws its first bolt.
TEST_F(Joint_View_Section, FourBoltsPerRowAndNoRows)
{
    Joint_Side_Rec &s = j.geom.side[0];
    s.bolts_per_row = 4;
    s.rows = 2;
    s.row_bolts[0] = 4;
    s.row_bolts[1] = 2;
    s.row_kind[1] = 0;
    Draw_Sections();
    const std::vector<std::pair<int, int>> expected{{189, 115}, {189, 165}, {235, 115}, {225, 115},
                                                    {225, 165}, {285, 115}, {295, 115}, {295, 165}};
    EXPECT_EQ(Bolt_Centres(), expected);
    const std::vector<std::string> texts = Texts();
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 5, texts.end()),
              (std::vector<std::string>{"e2", "w2", "e2", "w2", "bp"}));
    for (const Box &b :
         {Box{235, 355, 235, 375}, Box{225, 365, 235, 365}, Box{285, 355, 285, 375}, Box{295, 365, 285, 365}})
        EXPECT_TRUE(Has_Line(b)) << b;
    s.rows = 0;
    Draw_Sections();
    EXPECT_EQ(Bolt_Centres(), (std::vector<std::pair<int, int>>{{189, 115}}));
    EXPECT_TRUE(Has(Fills(kPlate, 4), Box{210, 90, 310, 290}));
}

// Flange cleats L 100 x 80 x 10, 160 long, narrower than the column's
// flanges (200, which set the view's width even with no end plate): w = 200, x_c = 210 + R(50) = 260, the
// cleats x 220 .. 300. Upper cleat from y_t - R(40) = 70 to 110 and its flange leg R(5) thick (105 .. 110);
// the lower one from y_t + R(150) = 260 down. Column bolts at x_c -+ R(25) = 235, 285, y = 70 + R(20) = 90
// and 260 + 40 - 20 = 280. Dimensions below at y = 260 + R(40) = 300: "e2" 220 .. 235 and 285 .. 300 at y +
// 20, "ba" 220 .. 300 at y + 40.
TEST_F(Joint_View_Section, FlangeCleatsWithBoltsAndDimensions)
{
    Joint_Side_Rec &s = j.geom.side[0];
    Set_Flange_Cleats(s);
    s.cleat_length = 160;
    s.end_plate.b = 0;
    Draw_Sections();
    const std::vector<Box> plates = Fills(kPlate, 4);
    for (const Box &b :
         {Box{220, 70, 300, 110}, Box{220, 105, 300, 110}, Box{220, 260, 300, 300}, Box{220, 260, 300, 265}})
        EXPECT_TRUE(Has(plates, b)) << b;
    EXPECT_TRUE(Has_Centre(235, 90));
    EXPECT_TRUE(Has_Centre(285, 90));
    EXPECT_TRUE(Has_Centre(235, 280));
    EXPECT_TRUE(Has_Centre(285, 280));
    const std::vector<std::string> texts = Texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end()),
              (std::vector<std::string>{"e2", "e2", "ba"}));
    for (const Box &b : {Box{220, 310, 220, 330}, Box{235, 310, 235, 330}, Box{220, 320, 235, 320},
                         Box{285, 310, 285, 330}, Box{300, 310, 300, 330}, Box{285, 320, 300, 320},
                         Box{220, 330, 220, 350}, Box{300, 330, 300, 350}, Box{220, 340, 300, 340}})
        EXPECT_TRUE(Has_Line(b)) << b;
}

// A frame corner of variant 2 shows its end plate edge-on under the member:
// x 210 .. 310, y from 110 + R(150) = 260 down R(10) to 270, with backing
// plates 40 wide and 10 thick on the bottom flange's inside (y 255 - R(5) =
// 250 .. 255) at the bolt columns x = 225 and 295; no plate face above.
TEST_F(Joint_View_Section, EdgeOnEndPlateWithBackingPlates)
{
    j.geom.state = JOINT_FRAME_CORNER;
    j.geom.variant = 2;
    Joint_Side_Rec &s = j.geom.side[0];
    s.filler_plate = 1;
    s.filler.t = 10;
    s.filler.b = 40;
    Draw_Sections();
    const std::vector<Box> plates = Fills(kPlate, 4);
    EXPECT_TRUE(Has(plates, Box{210, 260, 310, 270}));
    EXPECT_FALSE(Has(plates, Box{210, 90, 310, 290}));
    const std::vector<Box> packings = Fills(kPacking, 4);
    EXPECT_TRUE(Has(packings, Box{215, 250, 235, 255}));
    EXPECT_TRUE(Has(packings, Box{285, 250, 305, 255}));
}

// The column's centroid axis, width 2 in the centre-line style: x = 210 -
// R(0.5 * (200 - 100)) = 160. Beam-to-column without a free column end:
// from the drawing's top y1 + 10 = 110; with the column end 60 above the
// first row of an end plate (rows 50 below the plate's top, overhang 20):
// 110 - R(30) + R(25) - R(10) = 95. A frame corner: from the member's axis
// 110 + R(75) = 185. Down to y2 - 10 = 390 in each case.
TEST_F(Joint_View_Section, ColumnSystemLine)
{
    Joint_Side_Rec &s = j.geom.side[0];
    s.end_plate_h_o = 20;
    Draw(200, 100, 900, 400, 0.5);
    EXPECT_EQ(Column_Axes(), (std::vector<Box>{{160, 110, 160, 390}}));
    s.e_1_col = 60;
    Draw(200, 100, 900, 400, 0.5);
    EXPECT_EQ(Column_Axes(), (std::vector<Box>{{160, 95, 160, 390}}));
    s.conn_type = JOINT_CONN_WELDED;
    j.geom.state = JOINT_FRAME_CORNER;
    j.geom.variant = 1;
    Draw(200, 100, 900, 400, 0.5);
    EXPECT_EQ(Column_Axes(), (std::vector<Box>{{160, 185, 160, 390}}));
}

// The column face behind the member, R(0.5 * 200 / 2) = 50 either side of
// x_c = 260, down to y2 - 10 = 390. Without a free column end it starts at
// the drawing's top 110 and has no top line; a column end 60 above the
// first bolt row (row 50 below the plate's top, overhang 40) puts its top
// at 110 - R(30) + R(25) - R(20) = 85 and draws it.
TEST_F(Joint_View_Section, ColumnFaceBehindTheMember)
{
    Draw_Sections();
    EXPECT_TRUE(Has(Fills(kMember, 4), Box{210, 110, 310, 390}));
    EXPECT_TRUE(Has_Line({210, 110, 210, 390}));
    EXPECT_TRUE(Has_Line({310, 110, 310, 390}));
    EXPECT_FALSE(Has_Line({210, 110, 310, 110}));
    j.geom.side[0].e_1_col = 60;
    Draw_Sections();
    EXPECT_TRUE(Has(Fills(kMember, 4), Box{210, 85, 310, 390}));
    EXPECT_TRUE(Has_Line({210, 85, 310, 85}));
}

// A welded frame corner of variant 1 with a head plate 20 x 180 over the
// column: the tension plate R(45) = 45 either side of x_c = 260, from the
// top line 110 down R(10) = 10; the column face from the top line, with its
// top edge.
TEST_F(Joint_View_Section, TensionPlateOfAFrameCorner)
{
    Set_Welded_Frame_Corner(1);
    Draw_Sections();
    EXPECT_TRUE(Has(Fills(kFlange, 4), Box{215, 110, 305, 120}));
    EXPECT_TRUE(Has_Line({215, 120, 215, 110}));
    EXPECT_TRUE(Has(Fills(kMember, 4), Box{210, 110, 310, 390}));
    EXPECT_TRUE(Has_Line({210, 110, 310, 110}));
}

// Ribs 10 thick, 100 long at a welded beam: half thickness R(2.5) = 3, leg
// R(4 * 1.41421 * 0.5) = 3, cut-out R(10) = 10, length R(50) = 50, x_c =
// 260. Above the member (beam-to-column only) the rib 257..263 x 60..110
// with weld bands 254..257 and 263..266 from 100 up to 60; below the bottom
// edge 260 the same mirrored. A T-joint has only the lower one.
TEST_F(Joint_View_Section, RibsAboveAndBelowTheMember)
{
    Joint_Side_Rec &s = j.geom.side[0];
    s.conn_type = JOINT_CONN_WELDED;
    s.rib_plate = 1;
    s.tri_rib.t = 10;
    s.tri_rib.b = 100;
    s.tri_rib.l = 100;
    s.tri_rib_a = 4;
    s.tri_rib_cut = 20;
    Draw_Sections();
    const std::vector<Box> ribs = Fills(kPacking, 4), bands = Fills(kPlate, 4);
    EXPECT_TRUE(Has(ribs, Box{257, 60, 263, 110}));
    EXPECT_TRUE(Has(ribs, Box{257, 260, 263, 310}));
    for (const Box &b :
         {Box{254, 60, 257, 100}, Box{263, 60, 266, 100}, Box{254, 270, 257, 310}, Box{263, 270, 266, 310}})
        EXPECT_TRUE(Has(bands, b)) << b;
    const std::vector<std::vector<int>> sectors = Fill_Points(0x828282, 3);
    EXPECT_NE(std::find(sectors.begin(), sectors.end(), std::vector<int>{257, 110, 257, 107, 254, 110}),
              sectors.end());
    j.geom.state = JOINT_T_JOINT;
    j.geom.variant = 1;
    Draw_Sections();
    EXPECT_FALSE(Has(Fills(kPacking, 4), Box{257, 60, 263, 110}));
    EXPECT_TRUE(Has(Fills(kPacking, 4), Box{257, 260, 263, 310}));
    // Flange cleats never show them.
    s.conn_type = JOINT_CONN_CLEATS;
    Draw_Sections();
    EXPECT_FALSE(Has(Fills(kPacking, 4), Box{257, 260, 263, 310}));
}

// Fillet welds at the end plate: top flange a = 5 over the flange's width
// (150, within the plate's 200): height R(5 * 0.5 / cos 45 deg) = R(3.54) =
// 4, half width R(37.5) = 38, above the top line (the overhang 40 holds
// it): 222..298 x 106..110; under the flange (inner face 110 + R(5) = 115)
// from its edge to the root radius at the web, 260 - R(2) - R(6) = 252:
// 222..252 and 268..298 x 115..119. Web welds a = 4: R(2.83) = 3 wide
// beside the web (255..258, 262..265) over the clear height 300 - 20 - 24 =
// 256, centred at 110 + R(75) = 185: 121..249.
TEST_F(Joint_View_Section, FilletWeldsAsBands)
{
    Joint_Side_Rec &s = j.geom.side[0];
    Set_Weld(s.weld[0], 5);
    Set_Weld(s.weld[1], 4);
    Draw_Sections();
    const std::vector<Box> bands = Fills(kPlate, 4);
    for (const Box &b : {Box{222, 106, 298, 110}, Box{222, 115, 252, 119}, Box{268, 115, 298, 119},
                         Box{255, 121, 258, 249}, Box{262, 121, 265, 249}})
        EXPECT_TRUE(Has(bands, b)) << b;
    // An overhang smaller than the weld's depth (7.07 mm) keeps only the
    // bands under the flange.
    s.end_plate_h_o = 5;
    Draw_Sections();
    EXPECT_TRUE(Has(Fills(kPlate, 4), Box{222, 115, 252, 119}));
    EXPECT_FALSE(Has(Fills(kPlate, 4), Box{222, 106, 298, 110}));
}

// A frame corner of variant 3 is cut along its plates, here at 0 degrees (no
// plate angle set): a cut along the member shifts nothing, and the top line
// lies the top overhang below the view's top, y_t = 110 + R(0.5 * 40) = 130.
// The overhangs and the bolt rows stand down the view's left edge, x_0 = 260
// - R(max(200, 200, 150) / 2) = 210: "hpo" from y_t - R(20) = 110 to 130 and
// "hpu" from 130 + R(150) = 280 to 280 + R(30) = 310 at x_0 - 30; "eo" from
// 110 to 110 + R(25) = 135 and the pitches "p1-2" to 135 + R(50) = 185 and
// "p2-3" to 185 + R(75) = 260 at x_0 - 60.
// Without an angle from the input the cut takes the plates' angle the
// calculation takes, beta = 90 - atan(h_c / h_b) for a level member: column
// 200, member 300 deep, beta = 90 - 33.69 = 56.31 degrees. The section is
// stretched to 300 / sin 56.31 = 360.56 mm, R(180.28) = 180 px below y_t =
// 110 + R(20) = 130 (no intermediate plate: the overhangs 40 and 60 stay), so
// "hpu" runs from 310 to 310 + R(30) = 340.
TEST_F(Joint_View_Section, FrameCornerVariant3EndPlateDimensions)
{
    j.geom.state = JOINT_FRAME_CORNER;
    j.geom.variant = 3;
    ASSERT_EQ(j.geom.side[0].derived_angle, 0.0);
    EXPECT_NEAR(Joint_Corner3_Plate_Angle(&j.geom, 0), 56.31, 0.01);
    Draw_Sections();
    EXPECT_EQ(j.geom.side[0].derived_angle, 0.0); // the record is left as it was
    const std::vector<std::string> texts = Texts();
    ASSERT_GE(texts.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 8, texts.end()),
              (std::vector<std::string>{"e2", "e2", "bp", "hpo", "hpu", "eo", "p1-2", "p2-3"}));
    for (const Box &b :
         {Box{170, 110, 190, 110}, Box{170, 130, 190, 130}, Box{180, 110, 180, 130}, Box{170, 310, 190, 310},
          Box{170, 340, 190, 340}, Box{180, 310, 180, 340}, Box{140, 110, 160, 110}, Box{140, 135, 160, 135},
          Box{150, 110, 150, 135}, Box{150, 135, 150, 185}, Box{140, 260, 160, 260}, Box{150, 185, 150, 260}})
        EXPECT_TRUE(Has_Line(b)) << b;
    // The end plate's face from the view's top 110 down R(200).
    EXPECT_TRUE(Has(Fills(kPlate, 4), Box{210, 110, 310, 310}));
    // With one row only "eo" follows the overhangs.
    j.geom.side[0].rows = 1;
    Draw_Sections();
    EXPECT_EQ(Texts().back(), "eo");
}

// Plates at 45 degrees on a level member with an intermediate plate 20 thick:
// the overhangs shift by 10 / tan 45 = 10 mm (top 50, bottom 50), so y_t =
// 110 + R(25) = 135; the cut stretches the member to h = 300 / sin 45 =
// 424.26 mm, R(212.13) = 212, flanges 14.14 mm. "hpo" from 135 - R(25) = 110
// to 135, "hpu" from 135 + 212 = 347 to 347 + R(25) = 372; the member
// section spans 135 .. 347 and the end plate's face still starts at 110.
// The joint record is left as it was.
TEST_F(Joint_View_Section, FrameCornerVariant3CutAlongInclinedPlates)
{
    j.geom.state = JOINT_FRAME_CORNER;
    j.geom.variant = 3;
    j.geom.inter_plate.t = 20;
    j.geom.side[0].derived_angle = 45;
    Draw_Sections();
    for (const Box &b : {Box{170, 110, 190, 110}, Box{170, 135, 190, 135}, Box{180, 110, 180, 135},
                         Box{170, 347, 190, 347}, Box{170, 372, 190, 372}, Box{180, 347, 180, 372}})
        EXPECT_TRUE(Has_Line(b)) << b;
    EXPECT_TRUE(Has(Fills(kPlate, 4), Box{210, 110, 310, 310}));
    bool member = false;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_FILL && d.colour == kFlange && d.v.size() > 8)
            member = member || (Bounds(d).y1 == 135 && Bounds(d).y2 == 347);
    EXPECT_TRUE(member);
    const Joint_Side_Rec &s = j.geom.side[0];
    EXPECT_DOUBLE_EQ(s.joint_section.h, 300.0);
    EXPECT_DOUBLE_EQ(s.end_plate_h_o, 40.0);
    EXPECT_DOUBLE_EQ(s.end_plate_h_u, 60.0);
    // A welded side at the intermediate plate 220 wide, 500 long, 30 above
    // the members: the plate widens the view to 220, x_c = 210 + R(55) = 265,
    // and spans 210..320 from y_t - R(15) down R(250), y_t = 110 + R(0.5 * (0
    // + 10)) = 115 (the end plate's overhangs are 0 for it); flange welds are
    // drawn at the splice only, so the plate is the only band of its colour.
    Joint_Side_Rec &w = j.geom.side[0];
    w.conn_type = JOINT_CONN_WELDED;
    w.end_plate_h_o = w.end_plate_h_u = 0;
    w.weld[0].a = w.weld[2].a = 5;
    j.geom.inter_plate.b = 220;
    j.geom.inter_plate.l = 500;
    j.geom.inter_plate_h_o = 30;
    Draw_Sections();
    // The elevation has drawn the two halves of the plate before.
    const std::vector<Box> plates = Fills(kPlate, 4);
    ASSERT_EQ(plates.size(), 3u);
    EXPECT_EQ(plates[2], (Box{210, 100, 320, 350}));
}

// A welded frame corner of variant 2: the head plate closing the column (the
// view's tension plate, 20 x 180, as long as the member's depth below its top
// flange, 300 - 10 = 290) stands behind the member, R(45) either side of x_c
// = 260 and ending at the member's lower edge 110 + R(150) = 260: 215..305 x
// 260 - R(145) = 115 .. 260, with a black outline. End-plate sides and
// variant 1 have no such plate.
TEST_F(Joint_View_Section, ColumnEndPlateOfAWeldedFrameCornerVariant2)
{
    Set_Welded_Frame_Corner(2);
    Joint_Geom_Rec &g = j.geom;
    Draw_Sections();
    EXPECT_EQ(Fills(kPacking, 4), (std::vector<Box>{{215, 115, 305, 260}}));
    for (const Box &b :
         {Box{215, 115, 215, 260}, Box{215, 260, 305, 260}, Box{305, 260, 305, 115}, Box{305, 115, 215, 115}})
        EXPECT_TRUE(Has_Line(b)) << b;
    g.side[0].conn_type = JOINT_CONN_END_PLATE;
    Draw_Sections();
    EXPECT_TRUE(Fills(kPacking, 4).empty());
    g.side[0].conn_type = JOINT_CONN_WELDED;
    g.variant = 1;
    Draw_Sections();
    EXPECT_FALSE(Has(Fills(kPacking, 4), Box{215, 115, 305, 260}));
}

// A welded haunch under the rolled member at the end plate: L_v = 200 at 30
// degrees, h_v = 200 tan 30 = 115.47 mm, web 8, flange 150 x 10 (11.55 mm in
// the cut), throat 4 (leg 5.66). The bottom flange weld a = 5 sits on the
// haunch flange at 110 + R(150) + R(57.74) = 318: phi = 90 + 30 degrees, band
// height R(0.5 * 5 / cos 60) = 5, half width R(37.5) = 38: 222..298 x
// 318..323, and under the flange's inner face 318 - R(5.77) = 312 from its
// edge to the web and its weld, 260 - R(2) - R(2.83) = 255: 222..255 and
// 265..298 x 307..312. Web welds a = 4 (R(2.83) = 3 wide beside the 8 mm
// webs, 255..258 and 262..265): at the member over the clear 256 mm about
// 185 (121..249), and at the haunch web over 115.47 - 11.55 - 2 * 5.66 =
// 92.61 mm, R(23.15) = 23 about 260 + R(25.98) = 286: 263..309.
TEST_F(Joint_View_Section, HaunchWeldsAtTheEndPlate)
{
    Joint_Side_Rec &s = j.geom.side[0];
    Set_Welded_Haunch(s);
    Set_Weld(s.weld[2], 5);
    Set_Weld(s.weld[1], 4);
    Draw_Sections();
    const std::vector<Box> bands = Fills(kPlate, 4);
    for (const Box &b :
         {Box{222, 318, 298, 323}, Box{222, 307, 255, 312}, Box{265, 307, 298, 312}, Box{255, 121, 258, 249},
          Box{262, 121, 265, 249}, Box{255, 263, 258, 309}, Box{262, 263, 265, 309}})
        EXPECT_TRUE(Has(bands, b)) << b;
    // On both faces the member lies R(57.74) = 58 lower: its web welds about
    // 168 + 75 = 243, the lower haunch's about 318 + 26 = 344, the upper one's
    // about 168 - 26 = 142; the bottom flange weld at 318 + 58 = 376.
    s.haunch_both_sides = 1;
    Draw_Sections();
    const std::vector<Box> both = Fills(kPlate, 4);
    for (const Box &b :
         {Box{255, 179, 258, 307}, Box{255, 321, 258, 367}, Box{255, 119, 258, 165}, Box{222, 376, 298, 381}})
        EXPECT_TRUE(Has(both, b)) << b;
}

// The rolled member with a welded haunch in its section view (haunch 30
// degrees, 200 long, h_v = 115.47 mm, R(57.74) = 58; web 8, flange 150 x
// 10): the member 150 wide (the section sketch halves the rounded width,
// R(75) / 2 = 37 either side of x_c = 260) from y_t = 110 down R(150) to 260,
// then the haunch's T upside down from 260 to its lower face 318, as wide as
// its flange. On both faces the member lies 58 lower (168 .. 318), the lower T
// follows to 376 and an upright T stands on the top line, 110 .. 168.
TEST_F(Joint_View_Section, RolledMemberWithItsHaunchSection)
{
    Joint_Side_Rec &s = j.geom.side[0];
    Set_Welded_Haunch(s);
    auto Sections = [] {
        std::vector<Box> out;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.kind == QUORWIN_DRAW_FILL && d.colour == kFlange && d.v.size() > 8)
                out.push_back(Bounds(d));
        return out;
    };
    Draw_Sections();
    EXPECT_EQ(Sections(), (std::vector<Box>{{223, 110, 297, 260}, {223, 260, 297, 318}}));
    s.haunch_both_sides = 1;
    Draw_Sections();
    EXPECT_EQ(Sections(),
              (std::vector<Box>{{223, 168, 297, 318}, {223, 318, 297, 376}, {223, 110, 297, 168}}));
    // A welded member shows its joint section alone.
    s.section.rolled = 0;
    s.haunch_both_sides = 0;
    Draw_Sections();
    EXPECT_EQ(Sections(), (std::vector<Box>{{223, 110, 297, 260}}));
}

// Both sides of a joint with equal members shown together: the column axis
// (both sides would put it at x = 160) is drawn by side record 0 only.
TEST_F(Joint_View_Section, TwoSidedJointDrawsTheColumnAxisOnce)
{
    j.geom.sides = 2;
    j.geom.side[0].conn_type = j.geom.side[1].conn_type = JOINT_CONN_WELDED;
    Draw(200, 100, 900, 400, 0.5, 1, 2);
    EXPECT_EQ(Column_Axes().size(), 1u);
    // Shown one side at a time, each draws it.
    Draw(200, 100, 900, 400, 0.5, 1, 1);
    EXPECT_EQ(Column_Axes().size(), 1u);
}

// The member rising at 30 degrees (sin 0.5, cos 0.86603, tan 0.57735): each
// plate steps along the member by (R(10 * 0.86603), -R(10 * 0.5)) = (9, -5)
// and across it by (-R(150 * 0.5), -R(150 * 0.86603)) = (-75, -130); the
// second plate starts at the first one's far lower corner. The top weld W1
// lies at d = 0.5 (400 - 300 * 0.5) = 125 from the axis: (210 + R(125), 110
// - R(125 * 0.57735)) = (335, 38).
TEST_F(Joint_View_Beam_Joint, InclinedMemberTurnsThePlates)
{
    Joint_Side_Rec &s = j.geom.side[0];
    s.inclined = 1;
    s.incl_deg = 30;
    Draw(200, 100, 900, 400, 0.5);
    const std::vector<std::vector<int>> plates = Fill_Points(kPlate, 4);
    ASSERT_EQ(plates.size(), 2u);
    for (const std::vector<int> &p : plates) {
        EXPECT_EQ(p[2] - p[0], 9);
        EXPECT_EQ(p[3] - p[1], -5);
        EXPECT_EQ(p[4] - p[2], -75);
        EXPECT_EQ(p[5] - p[3], -130);
        EXPECT_EQ(p[6] - p[4], -9);
        EXPECT_EQ(p[7] - p[5], 5);
    }
    EXPECT_EQ(plates[1][0], plates[0][2]);
    EXPECT_EQ(plates[1][1], plates[0][3]);
    const std::vector<std::vector<int>> welds = Fill_Points(0x828282, 3);
    ASSERT_EQ(welds.size(), 4u);
    EXPECT_EQ(welds[0][0], 335);
    EXPECT_EQ(welds[0][1], 38);
}

namespace {

// A frame corner of variant 2 with an end plate on the column head (side
// record 0 only): plate 20 thick and 240 long with the overhangs 10 (left)
// and 30 (right of the joint line), flange welds a = 5, three bolt rows 40
// from the plate's far end and 50 apart, M20 with one washer. Scale 1 given
// (no extents): axis x X0 = 310, top y Y0 = 110. R(v) = trunc(v + 5/9).
struct Joint_View_Rotated_Plate : Joint_View_Column {
    void SetUp() override
    {
        Joint_View_Column::SetUp();
        Set_Corner(JOINT_FRAME_CORNER, 2);
        for (Joint_Side_Rec &s : j.geom.side) {
            Set_End_Plate(s, 20, 200, 240, 10, 30);
            Set_Weld(s.weld[0], 5);
            Set_Weld(s.weld[2], 5);
            s.filler_plate = 0;
            s.rows = 3;
            s.e_o = 40;
            s.row_pitch[0] = s.row_pitch[1] = 50;
            Set_M20(s.bolt);
        }
    }
    // The row numbers in drawing order: text, x, y, turned (pxRTxt) or not.
    struct Number {
        std::string text;
        int x, y;
        bool turned;
        int flags;
        bool operator==(const Number &o) const
        {
            return text == o.text && x == o.x && y == o.y && turned == o.turned && flags == o.flags;
        }
    };
    static std::vector<Number> Numbers()
    {
        std::vector<Number> out;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log()) {
            if (d.text.empty() || d.text.find_first_not_of("0123456789") != std::string::npos) continue;
            const bool turned = d.kind == QUORWIN_DRAW_TURNED_TEXT;
            out.push_back({d.text, d.v[0], d.v[1], turned, turned ? d.v[2] : d.v[4]});
            EXPECT_EQ(d.colour, 0x008000) << d.text;
            if (turned) {
                EXPECT_EQ(d.angle, 0.0);
            }
        }
        return out;
    }
    static std::pair<int, int> Label(const char *text)
    {
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.text == text) return {d.v[0], d.v[1]};
        return {-1, -1};
    }
};

std::ostream &operator<<(std::ostream &os, const Joint_View_Rotated_Plate::Number &n)
{
    return os << n.text << "@(" << n.x << "," << n.y << ")" << (n.turned ? " turned " : " box ") << n.flags;
}

} // namespace

// Level member: P1 = (310 + R(30), 110 + R(300) + R(20)) = (340, 430), P0
// R(20) above it, P2 and P3 R(240) to the left at x = 100. Labels "links"
// at P2 + (-20, 6), "rechts" at P1 + (0, 6). Weld W1 at A = P2 + (R(10), 0)
// = (110, 430), the column's left face: its full leg 5 / cos 45 = 7.07 fits
// the overhang 10, R(7.07) = 7, from pi over pi / 2. Bolts on the plate's
// lower face from x = 310 + (30 - 240 + 40) = 140, then + R(50) each; the
// numbers R(4) + R(13) + 10 R(1) = 27 below them, the first through pxRTxt
// (flags 34), the others through pxBTxt (flags 10).
TEST_F(Joint_View_Rotated_Plate, LevelPlateWithWeldsBoltsAndRowNumbersAtHandComputedPixels)
{
    Draw(300, 100, 900, 600, 1.0);
    const std::vector<std::vector<int>> plates = Fill_Points(kPlate, 4);
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0], (std::vector<int>{340, 410, 340, 430, 100, 430, 100, 410}));
    EXPECT_EQ(Label("links"), (std::pair<int, int>{80, 436}));
    EXPECT_EQ(Label("rechts"), (std::pair<int, int>{340, 436}));
    const std::vector<std::vector<int>> welds = Fill_Points(kGrey130, 3);
    ASSERT_EQ(welds.size(), 4u); // W1 to W4
    EXPECT_EQ(welds[0], (std::vector<int>{110, 430, 103, 430, 110, 437}));
    EXPECT_EQ(Numbers(),
              (std::vector<Number>{
                  {"1", 140, 457, true, 34}, {"2", 190, 457, false, 10}, {"3", 240, 457, false, 10}}));
    // Twelve rows: numbers up to 9 only.
    j.geom.side[0].rows = 12;
    for (double &p : j.geom.side[0].row_pitch) p = 10;
    Draw(300, 100, 900, 600, 1.0);
    const std::vector<Number> many = Numbers();
    ASSERT_EQ(many.size(), 9u);
    EXPECT_EQ(many.back().text, "9");
}

// Inclined by 10 degrees (c = 0.98481, sn = 0.17365): P1 = (310 + R(29.54),
// 110 + R(300) + R(20 / c = 20.31) - R(30 sn = 5.21)) = (340, 425); P2 = P1
// + (-R(236.35), R(41.68)) = (104, 467). First bolt P2 + (R(40 c = 39.39),
// -R(40 sn = 6.95)) = (143, 460), then (+R(49.24), -R(8.68)) = (+49, -9)
// per row. Number offset (R(4 sn) + R(13 sn) + 10 R(sn), R(4 c) + R(13 c) +
// 10 R(c)) = (1 + 2 + 0, 4 + 13 + 10) = (3, 27).
TEST_F(Joint_View_Rotated_Plate, InclinedPlateTurnsItsBoltRows)
{
    j.geom.side[0].inclined = 1;
    j.geom.side[0].incl_deg = 10;
    Draw(300, 100, 900, 600, 1.0);
    const std::vector<std::vector<int>> plates = Fill_Points(kPlate, 4);
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0][2], 340);
    EXPECT_EQ(plates[0][3], 425);
    EXPECT_EQ(plates[0][4], 104);
    EXPECT_EQ(plates[0][5], 467);
    EXPECT_EQ(Numbers(),
              (std::vector<Number>{
                  {"1", 146, 487, true, 34}, {"2", 195, 478, false, 10}, {"3", 244, 469, false, 10}}));
}

// Side record 1 alone: the mirror image about x = 310. P1 = (280, 430), P2 =
// (520, 430); "rechts" at P2 + (0, 6), "links" at P1 + (-20, 6); W1 at (510,
// 430) opening to the right; bolts from 310 - (30 - 240 + 40) = 480 to the
// left.
TEST_F(Joint_View_Rotated_Plate, LeftSideIsTheMirrorImage)
{
    j.geom.sides = 1;
    Draw(300, 100, 900, 600, 1.0);
    const std::vector<std::vector<int>> plates = Fill_Points(kPlate, 4);
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0], (std::vector<int>{280, 410, 280, 430, 520, 430, 520, 410}));
    EXPECT_EQ(Label("rechts"), (std::pair<int, int>{520, 436}));
    EXPECT_EQ(Label("links"), (std::pair<int, int>{260, 436}));
    const std::vector<std::vector<int>> welds = Fill_Points(kGrey130, 3);
    ASSERT_EQ(welds.size(), 4u);
    EXPECT_EQ(welds[0], (std::vector<int>{510, 430, 517, 430, 510, 437}));
    EXPECT_EQ(Numbers(),
              (std::vector<Number>{
                  {"1", 480, 457, true, 34}, {"2", 430, 457, false, 10}, {"3", 380, 457, false, 10}}));
}

// A T-joint of variant 2 whose member has a haunch (L_v = 100, angle 30,
// flange 10): both overhangs grow by L_v, so P1 = (310 + R(130), 430) and
// P2 = (440 - R(240), 430) = (200, 430); the bolts start at 310 + (130 -
// 240 + 40) = 240. In place of the plate's welds to the column, four welds
// on its lower face at the two haunch ends: at 310 - R(200) - R(100) = 10
// and 10 + R(10 / sin 30) = 30, at 310 + R(100) = 410 and 410 - 20 = 390,
// each of leg R(5 / cos 15 = 5.18) = 5.
TEST_F(Joint_View_Rotated_Plate, HaunchedTJointWeldsAtTheHaunchEnds)
{
    j.geom.state = JOINT_T_JOINT;
    Set_Haunch(j.geom.side[0], 30, 100, 10);
    Draw(300, 100, 900, 600, 1.0);
    EXPECT_EQ(Label("links"), (std::pair<int, int>{180, 436}));
    EXPECT_EQ(Label("rechts"), (std::pair<int, int>{440, 436}));
    std::vector<int> apexes;
    for (const std::vector<int> &w : Fill_Points(kGrey130, 3)) {
        if (w[1] != 430) continue;
        apexes.push_back(w[0]);
        EXPECT_EQ(std::abs(w[2] - w[0]), 5) << w[0]; // the leg along the face
    }
    EXPECT_EQ(apexes, (std::vector<int>{10, 30, 410, 390}));
    const std::vector<Number> numbers = Numbers();
    ASSERT_EQ(numbers.size(), 3u);
    EXPECT_EQ(numbers[0], (Number{"1", 240, 457, true, 34}));
}

// A frame corner of variant 3, the plates turned by phi = 30 degrees (c =
// 0.86603, sn = 0.5, tan = 0.57735): E0 = (310 - (R(200) + R(8.66)), 110 +
// R(300) - R(115.47) - R(5)) = (101, 289), E1 = E0 + (R(10), -R(17.32)) =
// (111, 272), E2 = E1 + (R(207.85), R(120)) = (319, 392), E3 = E0 + (208,
// 120) = (309, 409); the column-side plate C1 = E0 + (-10, 17) = (91, 306),
// C2 = (299, 426), C3 = E3. First bolt (310 - (200 + 9 - R(10)) + R(34.64),
// 110 + 300 - (17 + 116 + 5) + R(20)) = (146, 292), then (+R(43.3), +R(25))
// per row; its number beyond the head, (R(2) + R(6.5) + 20 R(0.5), -(R(3.46)
// + R(11.26) + 20 R(0.87))) = (29, -35) off, every one through pxRTxt (18).
TEST_F(Joint_View_Rotated_Plate, InclinedPlatePairOfAFrameCornerOfVariant3)
{
    Set_Corner(JOINT_FRAME_CORNER, 3);
    j.geom.side[0].derived_angle = 30;
    Draw(300, 100, 900, 600, 1.0);
    const std::vector<std::vector<int>> plates = Fill_Points(kPlate, 4);
    ASSERT_EQ(plates.size(), 2u);
    EXPECT_EQ(plates[0], (std::vector<int>{101, 289, 111, 272, 319, 392, 309, 409}));
    EXPECT_EQ(plates[1], (std::vector<int>{101, 289, 91, 306, 299, 426, 309, 409}));
    EXPECT_EQ(Numbers(),
              (std::vector<Number>{
                  {"1", 175, 257, true, 18}, {"2", 218, 282, true, 18}, {"3", 261, 307, true, 18}}));
    // The pair's eight welds (mu = phi + 0 = 30 deg,
    // t_e / tan mu = 34.64): the member's welds along E1 = (111, 272), then
    // the column-side plate's at y = T(R(20 / cos phi) + 289 + (x - 101) tan phi).
    // W1: V = 10 + 34.64 = 44.64, apex (111 + R(38.66), 272 + R(22.32)) = (150,
    // 294), full leg 5 / cos 75 = 19.32 fits (V > leg): R = 19 from 0 over 150.
    // W2: (111 + R(8.66) + R(17.32) + R(30), 272 + R(5) + R(10) + R(17.32)) =
    // (167, 304), leg 5 / cos 15 = 5.18. W3: V' = 30 - 34.64 = -4.64 is short of
    // the leg 5.18: reduced, leg 5 from 150 over -150 at (111 + R(207.85) +
    // R(4.02), 272 + R(120) + R(2.32)) = (323, 394). W4: (111 + 208 - R(25.98) -
    // R(17.32) + 30, 272 + 120 - R(15) - R(10) + 17) = (306, 384), leg 19.32.
    // W5 at x = 101 + R(8.66) = 110, y = T(312 + 9 tan phi) = 317: full leg 5 /
    // cos 60 = 10 (10 + 11.55 is not short of it), from 150 over 120. W6 R(15)
    // further at 125, y 325, leg 5 / cos 30 = 5.77. W7 at 101 + 208 - 26 = 283,
    // y 417 (30 - 11.55 fits 5.77: full); W8 R(15) back at 268, y 408, leg 10.
    const std::vector<std::vector<int>> welds = Fill_Points(kGrey130, 3);
    ASSERT_EQ(welds.size(), 8u);
    std::vector<std::pair<int, int>> apexes;
    for (const std::vector<int> &w : welds) apexes.push_back({w[0], w[1]});
    EXPECT_EQ(
        apexes,
        (std::vector<std::pair<int, int>>{
            {150, 294}, {167, 304}, {323, 394}, {306, 384}, {110, 317}, {125, 325}, {283, 417}, {268, 408}}));
    // W1 full: (150 + 19, 294) and (150 + R(-16.45) = 133, 294 - R(9.5)); W3
    // reduced: (323 + R(-4.33), 394 - R(2.5)) and (323 + 5, 394); W5 full:
    // (110 + R(-8.66), 317 - R(5)) and (110, 317 + 10).
    EXPECT_EQ(welds[0], (std::vector<int>{150, 294, 169, 294, 133, 284}));
    EXPECT_EQ(welds[2], (std::vector<int>{323, 394, 319, 391, 328, 394}));
    EXPECT_EQ(welds[4], (std::vector<int>{110, 317, 101, 312, 110, 327}));
}

// A welded frame corner of variant 3 with an intermediate plate 20 x 500 and
// no overhangs, the plates at phi = 45 degrees. Scale 1 given: axis x = 210,
// top y = 110; column 200, member 300 deep. Each half is 10 thick: the shared
// corner E0 = (210 - R(200) - R(0), 110 + R(300) - R(200 tan 45) - R(0)) =
// (10, 210); across the plate R(10 sin 45 = 7.07) = 7, along it R(500 cos 45
// = 353.55) = 354. The member's half E0 (17, 203) (371, 557) (364, 564), the
// column's half E0 (3, 217) (357, 571) (364, 564); the edge E3-E0 they share
// stays undrawn, and a welded corner has no bolts. The end plate of the same
// size on an end-plate side closes both plates and gets its bolts.
TEST_F(Joint_View_Column, WeldedFrameCornerVariant3ShowsTheHalvesOfItsIntermediatePlate)
{
    Set_Corner(JOINT_FRAME_CORNER, 3);
    Joint_Geom_Rec &g = j.geom;
    g.side[0].derived_angle = 45;
    g.inter_plate.t = 20;
    g.inter_plate.l = 500;
    g.inter_plate_h_o = g.inter_plate_h_u = 0;
    auto Plates = [] {
        std::vector<std::vector<int>> out;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.kind == QUORWIN_DRAW_FILL && d.colour == kPlate && d.v.size() == 8) out.push_back(d.v);
        return out;
    };
    auto Bolt_Fills = [] {
        int n = 0;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            n += d.kind == QUORWIN_DRAW_FILL && d.colour == kBolt;
        return n;
    };
    const std::vector<std::vector<int>> halves{{10, 210, 17, 203, 371, 557, 364, 564},
                                               {10, 210, 3, 217, 357, 571, 364, 564}};
    Draw(200, 100, 900, 700, 1.0);
    EXPECT_EQ(Plates(), halves);
    EXPECT_TRUE(Has_Line(Box{10, 210, 17, 203}));
    EXPECT_TRUE(Has_Line(Box{10, 210, 3, 217}));
    EXPECT_FALSE(Has_Line(Box{364, 564, 10, 210}));
    EXPECT_EQ(Bolt_Fills(), 0);
    // Without the plate (0.1 mm) nothing stands at the corner.
    g.inter_plate.t = 0.1;
    Draw(200, 100, 900, 700, 1.0);
    EXPECT_TRUE(Plates().empty());
    Set_End_Plate(g.side[0], 10, 150, 500, 0, 0);
    g.side[0].rows = 1;
    Draw(200, 100, 900, 700, 1.0);
    EXPECT_EQ(Plates(), halves);
    EXPECT_TRUE(Has_Line(Box{364, 564, 10, 210}));
    EXPECT_GT(Bolt_Fills(), 0);
}

// The section view of a lying connection (frame corner or T-joint of variant
// 2) draws the member's stiffeners and web plates on its section; other
// joints draw the bare section. Beam I 300 x 150 x 8 / 10, root radius 12,
// scale 0.5, R(v) = trunc(v + 5/9):
// - stiffeners (t = 10, no width or length given): on both web faces, as wide
//   as the top outstand (150 - 8) / 2 = 71 mm, R(35.5) = 36 px, between the
//   flanges R(300) - 2 R(10) = 140 px; each a polygon of twelve points;
// - a web plate (t = 8, no height given): against the left web face, t = 8
//   mm, R(4) = 4 px wide, as high as the web's straight part d_w = 300 - 2 *
//   10 - 2 * 12 = 256 mm, R(128) = 128 px; drawn only where the member has
//   no stiffeners (or leans downwards).
TEST_F(Joint_View_Column, LyingConnectionsShowTheMembersStiffenersAndWebPlates)
{
    constexpr int kGrey233 = 0xe9e9e9;
    struct Case {
        int state, variant, ribs, web_plates;
        double incl_deg;
        size_t stiffeners, plates;
    } cases[] = {
        {JOINT_FRAME_CORNER, 2, 1, 0, 0.0, 2, 0}, {JOINT_FRAME_CORNER, 2, 0, 1, 0.0, 0, 1},
        {JOINT_T_JOINT, 2, 1, 1, 0.0, 2, 0},      {JOINT_T_JOINT, 2, 1, 1, -10.0, 2, 1},
        {JOINT_FRAME_CORNER, 1, 1, 1, 0.0, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.state << "/" << k.variant << " ribs " << k.ribs << " plates "
                                        << k.web_plates << " incl " << k.incl_deg);
        Set_Corner(k.state, k.variant);
        Joint_Side_Rec &s = j.geom.side[0];
        s.ribs = k.ribs;
        Plate_Init(&s.rib);
        s.rib.t = 10.0;
        s.web_plates = k.web_plates;
        Plate_Init(&s.web_plate);
        s.web_plate.t = 8.0;
        s.inclined = k.incl_deg != 0.0;
        s.incl_deg = k.incl_deg;
        Draw(0, 0, 1500, 900, 0.5, 0);
        std::vector<Box> stiffeners, plates;
        for (const Box &b : Fills(kGrey233, 12))
            if (b.x2 - b.x1 == 36 && b.y2 - b.y1 == 140) stiffeners.push_back(b);
        for (const Box &b : Fills(kGrey233, 4))
            if (b.x2 - b.x1 == 4 && b.y2 - b.y1 == 128) plates.push_back(b);
        EXPECT_EQ(stiffeners.size(), k.stiffeners);
        EXPECT_EQ(plates.size(), k.plates);
        // The two stiffeners stand either side of the web, R(8) / 2 = 2 px
        // from its axis: 2 * 2 + 2 * 36 apart at their outer edges.
        if (stiffeners.size() == 2) {
            EXPECT_EQ(stiffeners[1].x2 - stiffeners[0].x1, 76);
            EXPECT_EQ(stiffeners[0].y1, stiffeners[1].y1);
        }
    }
}
