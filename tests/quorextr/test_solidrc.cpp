// Reinforced solid section builder and section-state queries: the build
// rules, the point slots (bounded, one per point), the compression zone of
// a reinforced concrete rectangle and its ultimate state.
#include <gtest/gtest.h>

#include <cmath>

#include "quorextr/solid/solidrc.h"
#include "solid_fixture.h"

using namespace solid_test;

namespace {

const double rect_y[4] = {-0.15, 0.15, 0.15, -0.15}, rect_z[4] = {-0.25, -0.25, 0.25, 0.25};
const double bar_y[2] = {-0.1, 0.1}, bar_z[2] = {-0.2, -0.2}, bar_a[2] = {0.001, 0.001};

Solid_Section_Rec *RC_Rectangle()
{
    return Solid_New_Reinforced_Section(1, 4, rect_y, rect_z, 2, bar_y, bar_z, bar_a,
                                        Solid_Find_Predefined_Material("C30/37"),
                                        Solid_Find_Predefined_Material("BSt 500 S"));
}

TEST(SolidReinforced, BuilderRules)
{
    Solid_Section_Rec *s = RC_Rectangle();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Solid_Node_Count(s), 6);
    EXPECT_EQ(Solid_Edge_Count(s), 4);
    EXPECT_EQ(Solid_Group_Count(s), 3);
    EXPECT_EQ(Solid_Material_Count(s), 2);
    EXPECT_EQ(Solid_Group_At(s, 0)->header.id, 1);
    EXPECT_EQ(Solid_Group_At(s, 2)->header.id, 3);
    EXPECT_EQ(Solid_Node_At(s, 4)->header.id, 1); // bar nodes numbered from 1 again
    EXPECT_EQ(Solid_Edge_At(s, 3)->end, Solid_Node_At(s, 0));
    Solid_Free_Section(s);
    EXPECT_EQ(
        Solid_New_Reinforced_Section(1, 3, rect_y, rect_z, 0, nullptr, nullptr, nullptr, nullptr, nullptr),
        nullptr);
    s = Solid_New_Reinforced_Section(1, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(Solid_Material_At(s, 0)->name, "B25");
    EXPECT_STREQ(Solid_Material_At(s, 1)->name, "BSt 500 SA");
    EXPECT_EQ(Solid_Group_Count(s), 0);
    Solid_Free_Section(s);
}

TEST(SolidReinforced, PointStatesTakeOneSlotPerPointAndAreBounded)
{
    Solid_Section_Rec *s = Section_With(Steel());
    Solid_Material_Rec *m = Solid_Material_At(s, 0);
    // A line group of two lines: slots 0-3 (start and end of each); then a bar in slot 4.
    Solid_Node_Rec *n[3] = {Solid_New_Node(0, 0, 0), Solid_New_Node(0, 1, 0), Solid_New_Node(0, 2, 0)};
    for (auto *x : n) ASSERT_EQ(Solid_Add_Node(s, x), 1);
    Solid_Group_Rec *g = Solid_New_Line_Group(0, m);
    for (int i = 0; i < 2; ++i) {
        Solid_Edge_Rec *e = Solid_New_Edge(0, n[i], n[i + 1], 0.0);
        ASSERT_EQ(Solid_Add_Edge(s, e), 1);
        Solid_Group_Add_Line(g, e, 0.01);
    }
    ASSERT_EQ(Solid_Add_Group(s, g), 1);
    Add_Bar(s, m, 5.0, 0.0, 0.001);
    Solid_Section_State_Rec st{};
    const Solid_Strain_Plane_Rec p = {0.0, 0.0, 0.1, 0.0}; // eps = 0.1 y
    ASSERT_EQ(Solid_Point_States(s, &p, &st), 1);
    const double expect[5] = {0.0, 0.1, 0.1, 0.2, 0.5};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(st.strain[i], expect[i], 1e-15) << i;
    EXPECT_NEAR(st.stress[4], 210000.0 * 0.5, 1e-6);
    // A circle of radius 0.1 adds 32 points at the radius of the 32-gon of equal area, 0.10032.
    Solid_Node_Rec *c = Solid_New_Node(0, 0, 0);
    ASSERT_EQ(Solid_Add_Node(s, c), 1);
    ASSERT_EQ(Solid_Add_Group(s, Solid_New_Circle_Group(0, m, c, 0.1)), 1);
    const Solid_Strain_Plane_Rec unit = {0.0, 0.0, 1.0, 0.0};
    ASSERT_EQ(Solid_Point_States(s, &unit, &st), 1);
    EXPECT_NEAR(st.strain[5], 0.1 * std::sqrt((M_PI / 16) / std::sin(M_PI / 16)), 1e-15);
    EXPECT_NEAR(st.strain[5], 0.10032, 1e-5);
    // Beyond 256 points the states fail and nothing is written past the record.
    for (int i = 0; i < 8; ++i) ASSERT_EQ(Solid_Add_Group(s, Solid_New_Circle_Group(0, m, c, 0.1)), 1);
    EXPECT_EQ(Solid_Point_States(s, &unit, &st), 0);
    Solid_Free_Section(s);
}

TEST(SolidReinforced, CompressionZoneAndUltimateStateOfTheRectangle)
{
    Solid_Section_Rec *s = RC_Rectangle();
    // theta = -pi/2 (u = -z): -3.5 at the top fibre, +3.0 at the bars (d = 0.45):
    // x = d 3.5 / (3.5 + 3.0); lever arm d - k_a x with k_a = 0.415966 (parabola-rectangle, eps_cu 3.5).
    const double v[3] = {-M_PI / 2, -3.5, 3.0};
    Solid_Compression_Zone_Rec z{};
    ASSERT_EQ(Solid_Compression_Zone_Values(s, v, 0, &z), 1);
    const double x = 0.45 * 3.5 / 6.5;
    EXPECT_NEAR(z.depth_x, x, 1e-9);
    EXPECT_NEAR(z.depth_d, 0.45, 1e-12);
    EXPECT_NEAR(z.first[0], 0.002 * 500000.0, 1e-6); // both bars yielded (3.0 > 2.381)
    EXPECT_NEAR(z.first[2], -0.2, 1e-12);
    const double eta = 2.0 / 3.5, alpha = 1.0 - eta / 3.0;
    EXPECT_NEAR(z.second[0], -alpha * 17500.0 * 0.3 * x, 1e-6);
    EXPECT_NEAR(z.lever, 0.45 - 0.415966 * x, 1e-6);
    EXPECT_EQ(z.compressed[0], 0.0);

    // Ultimate state for My = -1 about the centroid: lambda = A_s f_yd (d - k_a x), x = A_s f_yd/(alpha f_cd
    // b).
    Solid_Section_State_Rec st{};
    Solid_Forces_Rec F = {0.0, -1.0, 0.0, 0.0};
    ASSERT_EQ(Solid_Ultimate_State_For_Forces(s, &F, &st), 1);
    const double xu = 0.002 * 500000.0 / (alpha * 17500.0 * 0.3);
    const double MRd = 0.002 * 500000.0 * (0.45 - 0.415966 * xu);
    EXPECT_NEAR(st.load_factor, MRd, 0.01 * MRd);
    EXPECT_NEAR(st.My, -1.0, 1e-6);
    EXPECT_NEAR(st.extremes[1], -3.5, 1e-3); // lowest concrete strain
    Solid_Free_Section(s);
}

TEST(SolidReinforced, StateForForcesWithinAndBeyondTheResistance)
{
    Solid_Section_Rec *s = RC_Rectangle();
    Solid_Section_State_Rec st{};
    Solid_Forces_Rec F = {0.0, -200.0, 0.0, 0.0};
    ASSERT_EQ(Solid_State_For_Forces(s, &F, &st), 1);
    EXPECT_NEAR(st.My, -200.0, 1e-3);
    EXPECT_NEAR(st.N, 0.0, 1e-3);
    // Twice the resistance: no state.
    F = {0.0, -700.0, 0.0, 0.0};
    EXPECT_EQ(Solid_State_For_Forces(s, &F, &st), 0);
    Solid_Free_Section(s);
}

TEST(SolidReinforced, CurrentSectionRequests)
{
    Solid_Section_Rec *s = RC_Rectangle();
    Solid_Request_Result_Rec r{};
    EXPECT_EQ(Solid_Clear_Current_Section(), 0);
    ASSERT_EQ(Solid_Set_Current_Section(s, 1, 1), 1);
    // Request 3: the ultimate state of My = -1 (as in the hand calculation above, lambda = 352.1 kNm).
    const double v[8] = {0.0, -1.0, 0.0, 0.0, 0, 0, 0, 0};
    ASSERT_EQ(Solid_Current_Request(3, v, &r), 1);
    EXPECT_NEAR(r.state.load_factor, 352.13, 0.01 * 352.13);
    EXPECT_EQ(r.state.request[1], -1.0);
    // Request 1: a plane of -90 degrees through -3.5 at the top and 0 at the bottom fibre.
    const double f[8] = {-90.0, -3.5, 0.0, 1.0, 0, 0, 0, 0};
    ASSERT_EQ(Solid_Current_Request(1, f, &r), 1);
    EXPECT_NEAR(r.state.plane_angle, -90.0, 1e-9);
    EXPECT_NEAR(r.state.extremes[1], -3.5, 1e-12);
    EXPECT_NEAR(r.state.extremes[2], 0.0, 1e-12);
    // Forces beyond the resistance: the cleared block.
    const double big[8] = {0.0, -1000.0, 0.0, 0.0, 0, 0, 0, 0};
    ASSERT_EQ(Solid_Current_Request(2, big, &r), 1);
    EXPECT_EQ(r.state.load_factor, 0.0);
    EXPECT_EQ(r.state.My, 0.0);
    // Request 4, the design: not available, it fails with the cleared block
    // instead of designing from guessed bounds.
    ASSERT_EQ(Solid_Current_Request(3, v, &r), 1);
    const double design[8] = {0.0, -100.0, 0.0, 0.0, 0.1, 0.002, 0, 0};
    EXPECT_EQ(Solid_Current_Request(4, design, &r), 0);
    EXPECT_EQ(r.state.load_factor, 0.0);
    EXPECT_EQ(r.state.reinforcement_factor, 0.0);
    EXPECT_EQ(Solid_Clear_Current_Section(), 1);
    Solid_Free_Section(s);
}

} // namespace
