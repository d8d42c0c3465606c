// Imported sections seen from the programs that make and use them: a
// section of one's own written as an exchange text and read back, the plate
// and polygon geometry taken out of a text, and the screen picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "output/basepath.h"
#include "platform/quortrace.h"
#include "platform/quorwin.h"
#include "qimport_fixture.h"
#include "quorextr/drawing/qpicture.h"
#include "quorextr/exchange/qgeom.h"
#include "quorextr/exchange/qimport.h"
#include "quorextr/exchange/qwrite.h"
#include "testutil.h"

namespace {

using testutil::Read_File;
using testutil::Write_File;

using Exchange_Test = Qimport_Test;

const Qimport_Node_Item nodes[3] = {{1, 0, 0}, {2, 10, 0}, {3, 10, -4.5}};
const Qimport_Line_Item lines[2] = {{1, 1, 2, 0, 1.0, 2.0, 0.0, 90, 45, 0.5, 0, 0, 0.25},
                                    {2, 2, 3, 1, 0.8, 0.8, 0.3, 0, 0, 0, 0, 0, 0}};

} // namespace

TEST_F(Exchange_Test, ArraysWrittenAndReadBackGiveTheSameSection)
{
    Qimport_Values_Item values{12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    const Qimport_Arrays_Desc_Rec desc{"Rahmenprofil mit Aussteifung", 0, 3, 2, nodes, lines, &values};
    Qimport_Section_Rec *rec = Qimport_Write_Object_From_Arrays(&desc);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(Qimport_Section_Count(), 1);
    EXPECT_EQ(rec->type, 1);
    EXPECT_STREQ(rec->name, "Rahmenprofil mit Ausstei"); // cut to 24
    // Object number 0 stands for 1001; LINES carry the mean thickness; the
    // array writer cuts the value count to 10.
    const std::string expected = "\nOBJECT\n1 1000 1001\n\xAERahmenprofil mit Ausstei\xAF\n"
                                 "\nNODES 3\n1 0 0\n2 10 0\n3 10 -4.5\n"
                                 "\nLINES 2\n1 1 2 1.5\n2 2 3 0.8\n"
                                 "\nNEWLINES\n1 1 2 0 0 1 2 0 0 0.5 0 0 0.25 1 90 45 0\n"
                                 "2 2 3 0 0 0.8 0.8 0.3 1 0 0 0 0 1 0 0 0\n -1\n"
                                 "10 1 2 3 4 5 6 7 8 9 10\n";
    EXPECT_EQ(std::string(rec->text), expected);
    EXPECT_EQ(rec->length, static_cast<int>(expected.size()) + 1);

    // Read back through the geometry access: the same nodes and plates.
    ASSERT_EQ(Qimport_Load_Lines(rec), 2);
    Qimport_Point_Rec d;
    ASSERT_EQ(Qimport_Line_Face_Normal(rec, 1, 1, 0, &d), 1); // end b of plate 2 → 3: (0, -1)
    EXPECT_NEAR(d.y, 0, 1e-12);
    EXPECT_NEAR(d.z, -1, 1e-12);
}

TEST_F(Exchange_Test, FullWriterValuesAndSimpleWriter)
{
    struct User {
        int fail_node = -1;
    } user;
    auto node = [](int i, Qimport_Node_Item *out, void *u) {
        if (i == static_cast<User *>(u)->fail_node) return 0;
        *out = nodes[i];
        return 1;
    };
    auto line = [](int i, Qimport_Line_Item *out, void *) {
        *out = lines[i];
        return 1;
    };
    auto values = [](Qimport_Values_Item *out, void *) {
        *out = {12, {1.5, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
        return 1;
    };
    Qimport_Newlines_Desc_Rec full{"Kurz", 7, 3, 2, node, line, values, &user};
    Qimport_Section_Rec *rec = Qimport_Write_Object_Newlines(&full);
    ASSERT_NE(rec, nullptr);
    const std::string text = rec->text;
    EXPECT_NE(text.find("\nOBJECT\n1 6 7\n\xAEKurz                    \xAF\n"), std::string::npos);
    EXPECT_NE(text.find(" -1\n12 1.5 2 3 4 5 6 7 8 9 10\n"), std::string::npos);
    // A failed callback appends nothing.
    user.fail_node = 2;
    EXPECT_EQ(Qimport_Write_Object_Newlines(&full), nullptr);
    EXPECT_EQ(Qimport_Section_Count(), 1);

    auto simple_node = [](int i, int *id, double *y, double *z, void *) {
        *id = nodes[i].id, *y = nodes[i].y, *z = nodes[i].z;
        return 1;
    };
    auto simple_line = [](int i, int *id, int *a, int *b, double *t, void *) {
        *id = lines[i].id, *a = lines[i].a, *b = lines[i].b, *t = lines[i].t_a;
        return 1;
    };
    Qimport_Lines_Desc_Rec simple{"Zwei Bleche", 0, 3, 2, simple_node, simple_line, nullptr};
    rec = Qimport_Write_Object_Lines(&simple);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(std::string(rec->text), "\nOBJECT\n1 1000 1001\n\xAEZwei Bleche             \xAF\n"
                                      "\nNODES 3\n1 0 0\n2 10 0\n3 10 -4.5\n\nLINES 2\n1 1 2 1\n2 2 3 0.8\n");
    // A name holding the closing quote cuts the head of the file: it does
    // not read back, so no section is added.
    simple.name = "Blech \xAF 2";
    EXPECT_EQ(Qimport_Write_Object_Lines(&simple), nullptr);
    EXPECT_EQ(Qimport_Section_Count(), 2);
    simple.name = "Zwei Bleche";
    // Incomplete descriptors are refused.
    simple.line_count = 0;
    EXPECT_EQ(Qimport_Write_Object_Lines(&simple), nullptr);
    EXPECT_EQ(Qimport_Write_Object_Lines(nullptr), nullptr);
    EXPECT_EQ(Qimport_Section_Count(), 2);
}

TEST_F(Exchange_Test, ANumberThatIsNotFiniteIsNeitherWrittenNorRead)
{
    Qimport_Node_Item bad[3] = {nodes[0], nodes[1], {3, NAN, 0}};
    const Qimport_Arrays_Desc_Rec desc{"x", 0, 3, 2, bad, lines, nullptr};
    EXPECT_EQ(Qimport_Write_Object_From_Arrays(&desc), nullptr);
    EXPECT_EQ(Qimport_Section_Count(), 0);

    // Texts with a number that is not finite, or cut short, give no geometry.
    const char *texts[] = {
        "\nNODES 2\n1 0 0\n2 nan 0\nLINES 1\n1 1 2 1\n",
        "\nNODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 2 inf\n",
        "\nNODES 3\n1 0 0\n2 10 0\n",                   // fewer node lines than the count
        "\nNODES 2\n1 0 0\n2 10 0\nLINES 2\n1 1 2 1\n", // fewer line lines
        "\nNODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 5 1\n", // node 5 does not exist
        "\nPOLYS 0\n3\n1 0 0 0\n2 1 0 0\n",             // a point missing
        "\nPOLYS 0\n3\n1 0 0 0\n2 1 0 0\n3 1 1 nan\n",
    };
    for (const char *t : texts) {
        Qimport_Section_Rec *rec = Section(t);
        EXPECT_EQ(Qimport_Load_Lines(rec) + Qimport_Load_Polys(rec), 0) << t;
        Qimport_Delete_Section(rec);
    }
}

// The node reader shared by the plate geometry and the printed outline:
// each node shifted by (-ey, -ez), a repeated id resolving to its last node.
TEST_F(Exchange_Test, NodesAreShiftedAndARepeatedIdNamesTheLastNode)
{
    Qimport_Section_Rec *rec = Section("\nNODES 3\n1 0 0\n2 10 4\n1 6 -2\n");
    std::vector<Qimport_Node_Item> read;
    ASSERT_EQ(Qimport_Read_Nodes(rec, 5, 1, &read), 3);
    ASSERT_EQ(read.size(), 3u);
    // (10 - 5, 4 - 1) = (5, 3); (6 - 5, -2 - 1) = (1, -3).
    EXPECT_EQ(read[1].y, 5);
    EXPECT_EQ(read[1].z, 3);
    EXPECT_EQ(read[2].y, 1);
    EXPECT_EQ(read[2].z, -3);
    EXPECT_EQ(Qimport_Node_Index(read, 1), 2);
    EXPECT_EQ(Qimport_Node_Index(read, 2), 1);
    EXPECT_EQ(Qimport_Node_Index(read, 9), -1);
    Qimport_Delete_Section(rec);

    // A count the text does not hold, or a number that is not finite, leaves
    // the list as it was.
    for (const char *t : {"\nNODES 3\n1 0 0\n2 10 0\n", "\nNODES 1\n1 inf 0\n"}) {
        rec = Section(t);
        EXPECT_EQ(Qimport_Read_Nodes(rec, 0, 0, &read), 0) << t;
        EXPECT_EQ(read.size(), 3u) << t;
        Qimport_Delete_Section(rec);
    }
}

// Plate from (0, 0) to (10, 0), t = 2 (h = 1), the centroid at (5, 0): the
// nodes become (-5, 0) and (5, 0). Right face normal (Δz, -Δy)/L = (0, -1).
TEST_F(Exchange_Test, PlateFacesAndCornersAboutTheCentroid)
{
    Qimport_Section_Rec *rec =
        Section("\nNODES 2\n1 0 0\n2 10 0\nLINES 1\n7 1 2 2\nVALUES\n.EY_ 5\n.EZ_ 0\n");
    ASSERT_EQ(Qimport_Load_Lines(rec), 1);
    EXPECT_EQ(Qimport_Line_Face_Count(rec, 0), 4);
    EXPECT_EQ(Qimport_Line_Face_Count(rec, 1), 0);
    const struct {
        int face;
        double y, z;
    } faces[] = {{0, 0, -1}, {1, 1, 0}, {2, 0, 1}, {3, -1, 0}, {4, 0, -1}};
    for (const auto &f : faces) {
        Qimport_Point_Rec d{};
        ASSERT_EQ(Qimport_Line_Face_Normal(rec, 0, f.face, 0, &d), 1);
        EXPECT_NEAR(d.y, f.y, 1e-12) << f.face;
        EXPECT_NEAR(d.z, f.z, 1e-12) << f.face;
    }
    // Corners: node ± h·normal; the direction d = (1, 0) turned by -135°,
    // -45°, +45°, +135°: (-r, -r), (r, -r), (r, r), (-r, r) with r = √½.
    const double r = std::sqrt(0.5);
    const struct {
        int corner;
        double py, pz, dy, dz;
    } corners[] = {{0, -5, -1, -r, -r}, {1, 5, -1, r, -r}, {2, 5, 1, r, r}, {3, -5, 1, -r, r}};
    for (const auto &c : corners) {
        int flag = 0;
        Qimport_Point_Rec p{}, d{};
        ASSERT_EQ(Qimport_Line_Corner(rec, 0, c.corner, 0, &flag, &p, &d), 1);
        EXPECT_EQ(flag, 1);
        EXPECT_NEAR(p.y, c.py, 1e-12) << c.corner;
        EXPECT_NEAR(p.z, c.pz, 1e-12) << c.corner;
        EXPECT_NEAR(d.y, c.dy, 1e-12) << c.corner;
        EXPECT_NEAR(d.z, c.dz, 1e-12) << c.corner;
    }
    // Another section that is not loaded gets no answers.
    Qimport_Section_Rec *other = Section("\nNODES 1\n1 0 0\n");
    Qimport_Point_Rec d{9, 9, 9};
    EXPECT_EQ(Qimport_Line_Face_Normal(other, 0, 0, 0, &d), 0);
    EXPECT_EQ(d.y, 9);
}

// Square 2 × 2 with the bulge 0.5 on its first point: chord c = 2, rise
// s = 1, d = s/2 - c²/(8s) = 0, centre (1, 0); φ = -2·atan2(2, 0) = -π;
// 5·π = 15.7 → 15 points, each on the circle of radius 1 about (1, 0).
TEST_F(Exchange_Test, ArcsBecomePointsAndCornersGetBisectors)
{
    Qimport_Section_Rec *rec = Section("\nPOLYS 1\n4\n1 0 0 0.5\n2 2 0 0\n3 2 2 0\n4 0 2 0\n"
                                       "3\n1 0 0 0\n2 1 0 0\n3 2 0 0\n",
                                       2);
    ASSERT_EQ(Qimport_Load_Polys(rec), 2);
    ASSERT_EQ(Qimport_Poly_Point_Count(rec, 0), 19);
    for (int k = 1; k <= 15; k++) {
        double y, z;
        ASSERT_EQ(Qimport_Poly_Point(rec, 0, k, &y, &z), 1);
        EXPECT_NEAR(std::hypot(y - 1, z), 1, 1e-12) << k;
        EXPECT_GT(z, 0) << k; // towards the left of the edge's direction
    }
    double y, z;
    ASSERT_EQ(Qimport_Poly_Point(rec, 0, 16, &y, &z), 1);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 0);
    EXPECT_EQ(Qimport_Poly_Point_Count(rec, 1), 3);
    EXPECT_EQ(Qimport_Poly_Point_Count(rec, 2), 0);

    // Corner (2, 2) of the square between (2, 0) and (0, 2): e1 = (0, 1),
    // e2 = (1, 0), w = (1, 1); w_z·(e1_y - e2_y) - w_y·(e1_z - e2_z) = -2,
    // so the sign is +1 and the direction (r, r) points out of the square.
    int sign = 9;
    Qimport_Point_Rec p{}, d{};
    ASSERT_EQ(Qimport_Poly_Corner_Bisector(rec, 0, 17, 0, &sign, &p, &d), 1);
    EXPECT_EQ(sign, 1);
    EXPECT_EQ(p.y, 2);
    EXPECT_EQ(p.z, 2);
    EXPECT_NEAR(d.y, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(d.z, std::sqrt(0.5), 1e-12);
    // A straight point: answered, sign 0, direction left alone.
    d = {0, 7, 7};
    ASSERT_EQ(Qimport_Poly_Corner_Bisector(rec, 1, 1, 0, &sign, &p, &d), 1);
    EXPECT_EQ(sign, 0);
    EXPECT_EQ(d.y, 7);
    // Edge normal of the square's edge (2, 0) → (2, 2): (Δz, -Δy)/L = (1, 0).
    ASSERT_EQ(Qimport_Poly_Edge_Normal(rec, 0, 16, 0, &d), 1);
    EXPECT_NEAR(d.y, 1, 1e-12);
    EXPECT_NEAR(d.z, 0, 1e-12);
}

TEST_F(Exchange_Test, AtMostOneHundredPolygons)
{
    std::string text = "\nPOLYS 150\n";
    for (int i = 0; i <= 150; i++) text += "0\n";
    EXPECT_EQ(Qimport_Load_Polys(Section(text, 2)), 100);
}

struct Picture_Test : Exchange_Test {
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Exchange_Test::SetUp());
        ASSERT_TRUE(Init_Grafik_Mode());
        Quorwin_Record_Draws(1);
    }
    void TearDown() override
    {
        Quorwin_Record_Draws(0);
        Exchange_Test::TearDown();
    }
    std::vector<Quorwin_Draw_Rec> Of(Quorwin_Draw_Kind kind) const
    {
        std::vector<Quorwin_Draw_Rec> v;
        for (const Quorwin_Draw_Rec &r : Quorwin_Draw_Log())
            if (r.kind == kind) v.push_back(r);
        return v;
    }
};

// Rectangle (0, 0)-(300, 100), margin 10: w = 280, h = 80, scale 80, centre
// (150, 50). Plate (0, 0)-(1, 0), t = 0.5: o = (t/2)·(Δz, -Δy)/L = (0, -0.25);
// corners a - o = (0, 0.25), a + o = (0, -0.25), b + o, b - o → pixels
// (150, 70), (150, 30), (230, 30), (230, 70).
TEST_F(Picture_Test, PlatesFittedByTheSmallerSideAndAZeroPlateSkipped)
{
    Qimport_Section_Rec *rec = Section("\nPICTURE 2\n0 0 0 0 1\n0 0 1 0 0.5\n");
    Qimport_Draw_Picture(rec, 0, 0, 300, 100, 10, 1);
    auto rects = Of(QUORWIN_DRAW_RECT);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].colour, Nearest_Color_Index(255, 251, 240));
    auto fills = Of(QUORWIN_DRAW_FILL);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].v, (std::vector<int>{150, 70, 150, 30, 230, 30, 230, 70}));
    EXPECT_EQ(fills[0].colour, Nearest_Color_Index(128, 192, 192));
    EXPECT_EQ(Of(QUORWIN_DRAW_LINE).size(), 4u);
}

// A coordinate far out of the picture (1e12, some 8e13 pixels) is no
// drawing: the plate or polygon with it is skipped, the rest is drawn as
// before (the plate of the first case, the hole of the second).
TEST_F(Picture_Test, PlatesAndPolygonsFarOutAreSkipped)
{
    Qimport_Section_Rec *plates = Section("\nPICTURE 2\n0 0 1e12 0 0.5\n0 0 1 0 0.5\n");
    Qimport_Draw_Picture(plates, 0, 0, 300, 100, 10, 1);
    auto fills = Of(QUORWIN_DRAW_FILL);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].v, (std::vector<int>{150, 70, 150, 30, 230, 30, 230, 70}));
    EXPECT_EQ(Of(QUORWIN_DRAW_LINE).size(), 4u);

    Quorwin_Record_Draws(1);
    Qimport_Section_Rec *polygons =
        Section("\nPICTURE 1\n3\n0 0\n-1e12 0\n0 1\n3\n0.1 0.1\n0.2 0.1\n0.1 0.2\n", 2);
    Qimport_Draw_Picture(polygons, 0, 0, 100, 100, 0, 2);
    fills = Of(QUORWIN_DRAW_FILL);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].colour, Nearest_Color_Index(255, 251, 240)); // the hole
    // scale 100, centre (50, 50): (0.1, 0.1) → (60, 60) and so on
    EXPECT_EQ(fills[0].v, (std::vector<int>{60, 60, 70, 60, 60, 70}));
}

TEST_F(Picture_Test, AThickSectionAskedAsThinDrawsTheBackgroundOnly)
{
    Qimport_Section_Rec *rec = Section("\nPICTURE 1\n3\n0 0\n1 0\n0 1\n2\n0.1 0.1\n0.2 0.1\n", 2);
    Qimport_Draw_Picture(rec, 0, 0, 100, 100, 0, 1);
    EXPECT_EQ(Quorwin_Draw_Log().size(), 1u);
    Quorwin_Record_Draws(1);
    Qimport_Draw_Picture(rec, 0, 0, 100, 100, 0, 3);
    auto fills = Of(QUORWIN_DRAW_FILL);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].colour, Nearest_Color_Index(200, 200, 170));
    EXPECT_EQ(fills[1].colour, Nearest_Color_Index(255, 251, 240)); // the hole
    EXPECT_EQ(Of(QUORWIN_DRAW_LINE).size(), 5u);
}
