// Plot records of profile sections, compared as text.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "prof_fixture.h"
#include "quorextr/drawing/profout.h"
#include "quorextr/drawing/profplot.h"
#include "quorextr/profiles/profdim.h"
#include "quorextr/thinwalled/dwqb.h"
#include "testutil.h"

namespace {

// What a writer puts into a stream.
template <class F>
std::string Capture(F write)
{
    testutil::Doc_Stream s;
    write(s.f);
    return s.text();
}

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

struct Prof_Plot : ::testing::Test {
    void TearDown() override
    {
        Prof_Plot_Set_Style(79, 133, 162, 0, 0, 0, 2, 0);
        Prof_Outline_Release();
        DWQB_Reset_Model();
    }
};

TEST_F(Prof_Plot, FlatBar)
{
    // f0 = 10, f1 = 100 into (0, 0)-(100, 100): s = min(100/100, 100/10) = 1;
    // the corners (0, 0), (0, 10), (100, 10), (100, 0) go to X = 100 − u, Y = 10 − v.
    Prof_Db_Rec f{};
    f.type = 'F';
    f.values[0] = 10, f.values[1] = 100;
    const std::string text = Capture([&](FILE *s) { Prof_Plot_Bar_Record(s, &f, 0, 0, 100, 100); });
    EXPECT_EQ(text,
              " 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n"
              " 18 4\n 100.000000 10.000000\n 100.000000 0.000000\n 0.000000 0.000000\n 0.000000 10.000000\n"
              " 61\n 50 0 0 0\n 60\n"
              "1 100.000000 10.000000 100.000000 0.000000\n"
              "1 100.000000 0.000000 0.000000 0.000000\n"
              "1 0.000000 0.000000 0.000000 10.000000\n"
              "1 0.000000 10.000000 100.000000 10.000000\n");
    f.type = 'U';
    EXPECT_EQ(Capture([&](FILE *s) { Prof_Plot_Bar_Record(s, &f, 0, 0, 100, 100); }), "");
}

TEST_F(Prof_Plot, ISectionModel)
{
    // One pen and one filling record, then per plate the fill block, the polygon
    // of its 6 outline points and the edge block; the cuts at the web nodes
    // (marks 3) are left out: 4 edges per flange half and 2 of the web, 18.
    Prof_Db_Rec r{};
    r.type = 'D';
    r.values[0] = 30, r.values[1] = 15, r.values[2] = 1, r.values[3] = 2;
    Prof_Model_Rec *m = Prof_Model_From_Database(&r);
    Prof_Plot_Set_Style(1, 2, 3, 4, 5, 6, 7, 8);
    const std::vector<std::string> lines =
        Lines(Capture([&](FILE *s) { Prof_Model_Plot(s, m, 0, 0, 150, 300); }));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "  4 7");
    EXPECT_EQ(lines[1], " 20 8");
    int polygons = 0, edges = 0, fills = 0, edge_colours = 0;
    for (const std::string &l : lines) {
        if (l == " 18 6") ++polygons;
        if (l.rfind("1 ", 0) == 0) ++edges;
        if (l == " 50 1 2 3") ++fills;
        if (l == " 50 4 5 6") ++edge_colours;
    }
    EXPECT_EQ(polygons, 5);
    EXPECT_EQ(fills, 5);
    EXPECT_EQ(edge_colours, 5);
    EXPECT_EQ(edges, 18);
    // 15 × 30 into 150 × 300: s = 10; the right flange tip's top corner (15, 30)
    // at (0, 0), the web's right face (y = 8) at the bottom flange (z = 2) at
    // X = (15 − 8)·10 = 70, Y = (30 − 2)·10 = 280.
    EXPECT_EQ(lines[2], " 61");
    const std::string text = Capture([&](FILE *s) { Prof_Model_Plot(s, m, 0, 0, 150, 300); });
    EXPECT_NE(text.find("\n 0.000000 0.000000\n"), std::string::npos);
    EXPECT_NE(text.find(" 70.000000 280.000000\n"), std::string::npos);
    EXPECT_EQ(Capture([&](FILE *s) { Prof_Model_Plot(s, nullptr, 0, 0, 1, 1); }), "");
    Prof_Model_Plot(nullptr, m, 0, 0, 1, 1);
    Prof_Model_Free(m);
}

TEST_F(Prof_Plot, ByName)
{
    // The database's IPE300 plots its five plates; a name it does not hold writes nothing.
    Prof_Test_Reset_Library();
    testutil::Env_Guard data("DATA", ZV_SOURCE_DIR "/data");
    const std::string text = Capture([&](FILE *s) { Prof_Plot_By_Name(s, "IPE300", 0, 0, 150, 300); });
    int polygons = 0;
    for (const std::string &l : Lines(text)) polygons += l.rfind(" 18 ", 0) == 0;
    EXPECT_EQ(polygons, 5);
    EXPECT_EQ(Capture([&](FILE *s) { Prof_Plot_By_Name(s, "IPE301", 0, 0, 150, 300); }), "");
    Prof_Test_Reset_Library();
}

TEST_F(Prof_Plot, BoxOutlineWithItsCell)
{
    // Box h = 20, B = 10, t = 2 and 1: outer loop green with filling 33, the cell
    // white with filling "  0", 4 points and 4 edges each. Bounds ±5 × ±10 into
    // (0, 0)-(100, 200): s = 10; the outer corner (5, 10) at (0, 0), the cell
    // corner (4, 8) at (10, 20).
    Prof_Model_Rec *m = Prof_Model_Box(20, 10, 2, 1);
    ASSERT_EQ(Prof_Outline_Build_From_Model(m, 0), 1);
    Prof_Model_Free(m);
    const std::string text = Capture([&](FILE *s) { Prof_Outline_Plot(s, 0, 0, 100, 200); });
    std::vector<std::string> structure;
    for (const std::string &l : Lines(text))
        if (l.rfind("1 ", 0) != 0 && l.find('.') == std::string::npos) structure.push_back(l);
    const std::vector<std::string> expected = {
        " 4 2", " 61", " 50 104 156 104", " 59", " 20 33", " 60", " 18 4", " 61", " 50 0 0 0",
        " 60",  " 61", " 50 255 255 255", " 59", " 20  0", " 60", " 18 4", " 61", " 50 0 0 0",
        " 60"};
    EXPECT_EQ(structure, expected);
    EXPECT_NE(text.find(" 0.000000 0.000000\n"), std::string::npos);
    EXPECT_NE(text.find(" 10.000000 20.000000\n"), std::string::npos);
    int edges = 0;
    for (const std::string &l : Lines(text)) edges += l.rfind("1 ", 0) == 0;
    EXPECT_EQ(edges, 8);

    // no outline, no records
    Prof_Outline_Release();
    EXPECT_EQ(Capture([&](FILE *s) { Prof_Outline_Plot(s, 0, 0, 100, 200); }), "");
}

} // namespace
