// The cover-plate splice of the tests, filled as this program fills the
// joint record: two flat bars 200 x 20 mm (S235) butted with a gap of 10 mm,
// joined by cover plates 2 x 200 x 12 mm, length 330 mm, M20 8.8 bolts, in
// each bar 2 rows of 2 bolts: e1 = 40, p1 = 70, e2 = 50, p2 = 100 mm.
#pragma once

#include <gtest/gtest.h>

#include "stahl_ec3/anschluss/input/korrektur.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/elements/bolttab.h"
#include "testutil.h"

namespace splice_test {

inline void Set_Flat_Bar(Xsect_Rec &s, double h, double t)
{
    Xsect_Init(&s);
    s.source = XSECT_SOURCE_PARAM;
    s.type = XSECT_FLAT;
    s.h = h;
    s.t_w = t;
}

// A welded I-section h = 300, b = 200, t_f = 15, t_w = 10, a = 5 mm.
inline void Set_I_Beam(Xsect_Rec &s)
{
    Xsect_Init(&s);
    s.source = XSECT_SOURCE_PARAM;
    s.type = XSECT_I;
    s.h = 300.0;
    s.t_w = 10.0;
    s.b_fo = s.b_fu = 200.0;
    s.t_fo = s.t_fu = 15.0;
    s.rolled = 0;
    s.a_o = s.a_u = 5.0;
}

// The welded column I 500 x 300 x 30 / 20 of the joint tests, its web welds
// as the beam's.
inline void Set_I_Column(Xsect_Rec &s)
{
    Set_I_Beam(s);
    s.h = 500.0;
    s.b_fo = s.b_fu = 300.0;
    s.t_fo = s.t_fu = 30.0;
    s.t_w = 20.0;
}

// A bolt pattern of `rows` x `per_row` bolts copied to both beams.
inline void Set_Pattern(Splice_Plate_Group_Rec &g, int rows, int per_row, double e1, double p1, double e2,
                        double p2)
{
    Splice_Bolt_Pattern_Rec &p = g.bolts_left;
    p.rows = rows;
    p.per_row = per_row;
    p.e1 = e1;
    p.p1 = p1;
    p.e2 = e2;
    p.p2 = p2;
    p.thread_in_shear_plane = 1;
    Splice_Copy_Bolt_Pattern(&g.bolts_left, &g.bolts_right);
}

// Outer plates 200 x 12, length 330 mm, and no inner plates.
inline void Set_Outer_Plates(Splice_Plate_Group_Rec &g)
{
    g.has_outer_plates = 1;
    g.has_inner_plates = 0;
    g.outer_plate.t = 12.0;
    g.outer_plate.b = 200.0;
    g.outer_plate.l = 330.0;
}

inline void Fill_Splice(Joint_Rec &j)
{
    Joint_Init(&j);
    Joint_Geom_Rec &g = j.geom;
    Set_Flat_Bar(g.side[0].section, 200.0, 20.0);
    Set_Flat_Bar(g.side[1].section, 200.0, 20.0);
    j.bolt.size_index = 6;  // M20
    j.bolt.class_index = 5; // 8.8
    Set_Outer_Plates(g.plate_group[1]);
    Set_Pattern(g.plate_group[1], 2, 2, 40.0, 70.0, 50.0, 100.0);
    g.splice_gap = 10.0;
    g.splice_no_axis_offset = 1;
    g.splice_plate_centring = 1;
    Joint_Derive_Values(&j);
}

// The splice of two I-beams (Set_I_Beam) with the web plates of Fill_Splice
// and on each flange an outer plate 200 x 12, length 330 mm, 2 rows of 1
// bolt per flange half: e1 = 40, p1 = 70, e2 = 50 mm.
inline void Fill_I_Splice(Joint_Rec &j)
{
    Fill_Splice(j);
    Joint_Geom_Rec &g = j.geom;
    Set_I_Beam(g.side[0].section);
    Set_I_Beam(g.side[1].section);
    for (int k : {0, 2}) {
        Set_Outer_Plates(g.plate_group[k]);
        Set_Pattern(g.plate_group[k], 2, 1, 40.0, 70.0, 50.0, 0.0);
    }
    Joint_Derive_Values(&j);
}

// A test on the splice that `Fill` sets up, in the report pass of the
// standard report.
template <void (*Fill)(Joint_Rec &)>
struct Splice_Test : ::testing::Test {
    Joint_Rec joint{};
    Joint_Geom_Rec &g = joint.geom;
    Joint_Result_Rec r{};
    void SetUp() override
    {
        Fill(joint);
        testutil::Take_Message_Boxes();
        joint.report_pass = 1;
        joint.out_opts.results = 1;
    }
    void TearDown() override { Joint_Free(&joint); }
};

} // namespace splice_test
