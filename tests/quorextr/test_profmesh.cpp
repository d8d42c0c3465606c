// Extruded member mesh text of closed section outlines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "quorextr/drawing/profmesh.h"
#include "quorextr/drawing/profout.h"
#include "quorextr/profiles/profdim.h"
#include "quorextr/thinwalled/dwqb.h"
#include "testutil.h"

namespace {

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

const double P1[3] = {0, 0, 0}, P2[3] = {1, 0, 0};
const double frame[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}; // e1 along x, section y along y, z along z

std::string Mesh(Prof_Model_Rec *model, int mode = 0)
{
    testutil::Doc_Stream s;
    Prof_Extrude_Mesh(model, s.f, 7, mode, P1, P2, frame);
    return s.text();
}

struct Prof_Mesh : ::testing::Test {
    void TearDown() override
    {
        Prof_Outline_Release();
        DWQB_Reset_Model();
    }
};

TEST_F(Prof_Mesh, SolidRectangle)
{
    // Rectangle 20 × 10 (section units) entered counter-clockwise, member from
    // (0, 0, 0) to (1, 0, 0): 4 side faces of 6 lines, then the start cap
    // (header, normal −0.01·e1, 4 vertices) and the end cap.
    ASSERT_EQ(Prof_Outline_Begin(1, 2), 1);
    Prof_Outline_Next_Loop();
    for (auto [y, z] : {std::pair{0, 0}, {20, 0}, {20, 10}, {0, 10}}) Prof_Outline_Add_Point(y, z, 0);
    Prof_Outline_Close_Loop(1);
    ASSERT_EQ(Prof_Outline_Finish(), 1);
    const std::vector<std::string> l = Lines(Mesh(nullptr));
    ASSERT_EQ(l.size(), 4 * 6 + 2 * 6u);
    // Edge (0, 0) -> (20, 0), d = (1, 0): normal 0.01·(d_z·e2 − d_y·e3) = (0, 0, −0.01),
    // corners V = P + 0.01·(y·e2 + z·e3): (0, 0, 0), (0, 0.2, 0) at P1, then at P2.
    const std::vector<std::string> first = {"4 7 1",
                                            "0.00000 0.00000 -0.01000",
                                            " 0 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000",
                                            " 0 0.00000 0.20000 0.00000 0.00000 0.00000 0.00000",
                                            " 0 1.00000 0.20000 0.00000 0.00000 0.00000 0.00000",
                                            " 0 1.00000 0.00000 0.00000 0.00000 0.00000 0.00000"};
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 6), first);
    // the second edge (20, 0) -> (20, 10) faces +y
    EXPECT_EQ(l[7], "0.00000 0.01000 0.00000");
    EXPECT_EQ(l[24], "4 7 0");
    EXPECT_EQ(l[25], "-0.01000 0.00000 0.00000");
    // first cap vertex: the normal 0.01·((0, 0, −1) − e1)/√2
    EXPECT_EQ(l[26], " 1 0.00000 0.00000 0.00000 -0.00707 0.00000 -0.00707");
    EXPECT_EQ(l[30], "4 7 0");
    EXPECT_EQ(l[31], "0.01000 0.00000 0.00000");
    EXPECT_EQ(l[32], " 1 1.00000 0.00000 0.00000 0.00707 0.00000 -0.00707");
}

TEST_F(Prof_Mesh, BoxCapsCutIntoTheHole)
{
    // Box h = 20, B = 10: outer loop and cell of 4 edges each. 8 side faces,
    // each cap 4 + 4 + 1 + 2 = 11 vertices: the outer loop, a return to its
    // first point (kind 0), the hole from its first point (kind 999), a return
    // to the hole's first point (0) and one to the outer loop's first (999).
    ASSERT_EQ(Prof_Outline_Begin(1, 2), 1); // an earlier set, replaced by the model's
    Prof_Model_Rec *m = Prof_Model_Box(20, 10, 2, 1);
    const std::vector<std::string> l = Lines(Mesh(m));
    Prof_Model_Free(m);
    ASSERT_EQ(l.size(), 8 * 6 + 2 * 13u);
    EXPECT_EQ(Prof_Outline_Hole_Count(0), 1);
    EXPECT_EQ(l[48], "11 7 0");
    std::vector<int> kinds;
    for (int i = 50; i < 61; ++i) kinds.push_back(std::stoi(l[i]));
    EXPECT_EQ(kinds, (std::vector<int>{1, 1, 1, 1, 0, 999, 1, 1, 1, 0, 999}));
    // the last vertex stands on the outer loop's first point, the first of the cap
    EXPECT_EQ(l[60].substr(4, 24), l[50].substr(2, 24));
    EXPECT_EQ(l[61], "11 7 0");

    // no outlines: nothing
    Prof_Outline_Release();
    EXPECT_EQ(Mesh(nullptr), "");
}

} // namespace
