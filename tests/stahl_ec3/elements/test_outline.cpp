// Outline points and outline marks of section lines, walked over a small
// model of lines whose segments are straight from (s, 0) to (s, 1) (segment
// s of line k shifted by 10 k), so that a division point j of b lies at z = (j / b).
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "mtools/moliplot.h"
#include "stahl_ec3/elements/outline.h"
#include "testutil.h"
#include "ui/plotpens.h"

namespace {

struct Model {
    // Per line: flags and chord counts of the ten segments; a missing line is empty.
    std::vector<std::vector<Outline_Segment_Info>> lines;
};

int Get(void *user, int k, Outline_Segment_Info seg[OUTLINE_SEGMENTS_PER_LINE])
{
    const Model &m = *static_cast<Model *>(user);
    if (m.lines[k].empty()) return 0;
    for (int i = 0; i < OUTLINE_SEGMENTS_PER_LINE; i++) seg[i] = m.lines[k][i];
    return 1;
}

void Point(void *, int k, int s, double x, double *y, double *z)
{
    *y = 10.0 * k + s;
    *z = (x + 1.0) / 2.0;
}

const unsigned USED = OUTLINE_SEGMENT_VALID;
const unsigned UNUSED = OUTLINE_SEGMENT_VALID | OUTLINE_SEGMENT_NOT_IN_USE;

// A line with the given segments used (straight), the others invalid.
std::vector<Outline_Segment_Info> Line(std::initializer_list<int> used)
{
    std::vector<Outline_Segment_Info> v(OUTLINE_SEGMENTS_PER_LINE, Outline_Segment_Info{0, 0});
    for (int s : used) v[s] = {USED, 0};
    return v;
}

Outline_Source_Rec Source(Model &m, int allowed = 1)
{
    return Outline_Source_Rec{&m, allowed, (int)m.lines.size(), Get, Point};
}

} // namespace

TEST(Outline, ChordsOfASegment)
{
    Outline_Segment_Info straight{USED, 20}, arc{USED | OUTLINE_SEGMENT_ARC, 20},
        flat_arc{USED | OUTLINE_SEGMENT_ARC, 1};
    EXPECT_EQ(Outline_Segment_Chords(&straight, 2), 1);
    EXPECT_EQ(Outline_Segment_Chords(&arc, 4), 20);
    EXPECT_EQ(Outline_Segment_Chords(&arc, 2), 40); // the long faces 2 and 7 doubled
    EXPECT_EQ(Outline_Segment_Chords(&arc, 7), 40);
    EXPECT_EQ(Outline_Segment_Chords(&flat_arc, 2), 1);
    Outline_Segment_Info unused{UNUSED, 0}, invalid{0, 0};
    EXPECT_EQ(Outline_Segment_Chords(&unused, 0), 0);
    EXPECT_EQ(Outline_Segment_Chords(&invalid, 0), 0);
}

TEST(Outline, CollectPoints)
{
    // Line 0: a straight line with its usual segments 0, 2, 5, 7 gives one
    // point (the end, x = +1) per used segment; line 1 is not in the model;
    // line 2 has an arc of 2 chords on segment 4 (2 points) and segments 0, 2, 5.
    Model m;
    m.lines = {Line({0, 2, 5, 7}), {}, Line({0, 2, 5})};
    m.lines[2][4] = {USED | OUTLINE_SEGMENT_ARC, 2};
    m.lines[0][3] = {UNUSED, 0};
    const Outline_Source_Rec src = Source(m);
    std::vector<double> ys(30), zs(30);
    EXPECT_EQ(Outline_Collect_Points(&src, ys.data(), zs.data(), 10), 4 + 5);
    EXPECT_DOUBLE_EQ(ys[0], 0.0);
    EXPECT_DOUBLE_EQ(zs[0], 1.0);
    EXPECT_DOUBLE_EQ(ys[3], 7.0);
    // Line 2, segment 4: division points at -1 + 2/2 = 0 and exactly +1.
    EXPECT_DOUBLE_EQ(ys[6], 24.0);
    EXPECT_DOUBLE_EQ(zs[6], 0.5);
    EXPECT_DOUBLE_EQ(zs[7], 1.0);

    // A capacity of 3 per line: line 0 keeps its first 3 points and line 2
    // starts 3 places on.
    std::fill(ys.begin(), ys.end(), -1.0);
    EXPECT_EQ(Outline_Collect_Points(&src, ys.data(), zs.data(), 3), 6);
    EXPECT_DOUBLE_EQ(ys[2], 5.0);
    EXPECT_DOUBLE_EQ(ys[3], 20.0);
    EXPECT_DOUBLE_EQ(ys[6], -1.0);

    // Not allowed (library not ready, option bit not set), or no arrays: nothing.
    const Outline_Source_Rec off = Source(m, 0);
    EXPECT_EQ(Outline_Collect_Points(&off, ys.data(), zs.data(), 10), 0);
    EXPECT_EQ(Outline_Collect_Points(&src, nullptr, zs.data(), 10), 0);
    EXPECT_EQ(Outline_Collect_Points(&src, ys.data(), zs.data(), 0), 0);
}

TEST(Outline, PlotLines)
{
    Form_Init_Plot_Pens();
    Model m;
    m.lines = {Line({0}), {}};
    m.lines[0][2] = {USED | OUTLINE_SEGMENT_ARC, 20};
    const Outline_Source_Rec src = Source(m);
    FILE *f = std::tmpfile();
    Plot_Begin_Window(f, 0, 100, 100, 0, 1, 1, 0);
    // Shift (5, 6), factor 2: a point (y, z) at (5 + 2 y, 6 + 2 z).
    EXPECT_EQ(Outline_Plot_Lines(&src, 5, 6, 2), 2);
    const std::string text = testutil::Stream_Text(f);
    plot_window.plot_doc_stream = nullptr;
    std::fclose(f);
    // One element for the line found, pen 13 and width 2; segment 0 as one
    // chord, the arc face 2 as 40 chords.
    int lines = 0, elements = 0;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines += line.rfind(" 1  ", 0) == 0;
        elements += line == " 30";
    }
    EXPECT_EQ(lines, 41);
    EXPECT_EQ(elements, 1);
    EXPECT_NE(text.find(" 4 2\n"), std::string::npos);
    EXPECT_NE(text.find(" 1  5.000000 6.000000 5.000000 8.000000\n"), std::string::npos);
    const Outline_Source_Rec off = Source(m, 0);
    EXPECT_EQ(Outline_Plot_Lines(&off, 0, 0, 1), 0);
}
