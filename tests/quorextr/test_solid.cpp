// Solid section object model: element numbers, group item accessors, the
// keep flag, reference counts and the preparation flags.
#include <gtest/gtest.h>

#include <cmath>

#include "quorextr/solid/solid.h"
#include "quorextr/solid/solidprep.h"
#include "solid_fixture.h"

using namespace solid_test;

namespace {

// Numbers are shared by the whole section, not counted per list. Node a keeps its preset 7, b has
// none and gets 8, c keeps 3 without lowering the highest number 8, and the edge, though it sits
// in another list, gets 9.
TEST(SolidModel, ElementNumbersAreUniqueAcrossLists)
{
    Solid_Section_Rec *s = Solid_New_Section(1, 16);
    ASSERT_NE(Solid_User_Data(s), nullptr);
    Solid_Node_Rec *a = Solid_New_Node(1, 0, 0), *b = Solid_New_Node(2, 1, 0), *c = Solid_New_Node(3, 0, 1);
    a->header.number = 7;
    ASSERT_EQ(Solid_Add_Node(s, a), 1);
    ASSERT_EQ(Solid_Add_Node(s, b), 1);
    EXPECT_EQ(b->header.number, 8);
    c->header.number = 3;
    ASSERT_EQ(Solid_Add_Node(s, c), 1);
    EXPECT_EQ(s->highest_number, 8);
    Solid_Edge_Rec *e = Solid_New_Edge(5, a, b, 0.0);
    ASSERT_EQ(Solid_Add_Edge(s, e), 1);
    EXPECT_EQ(e->header.number, 9);
    EXPECT_EQ(e->type, 0);
    ASSERT_EQ(Solid_Set_Edge_Sagitta(e, 0.5), 1);
    EXPECT_EQ(e->type, 1);
    // The edge is the one counted user of a; being in the section's node list adds nothing.
    EXPECT_EQ(Solid_Ref_Count(&a->header), 1);
    // The lookups use different keys: id 2 finds b although its number is 8, number 3 finds c, and
    // indexes start at 0, so 3 is already past the end.
    EXPECT_EQ(Solid_Find_Node(s, 2), b);
    EXPECT_EQ(Solid_Find_Node_Number(s, 3), c);
    EXPECT_EQ(Solid_Node_Index(s, c), 2);
    EXPECT_EQ(Solid_Node_At(s, 3), nullptr);
    Solid_Destroy_Section(s);
}

TEST(SolidModel, GroupItemsKeepFlagAndClones)
{
    Solid_Material_Rec *m = Steel();
    Solid_Material_Rec *sec = Steel(355.0);
    Solid_Section_Rec *s = Section_With(m);
    ASSERT_EQ(Solid_Add_Material(s, sec), 1);
    Solid_Group_Rec *g = Add_Rectangle(s, m, 1, 1);
    EXPECT_EQ(Solid_Group_Point_Count(g), 0);
    EXPECT_EQ(Solid_Group_Edge_Count(g), 4);
    EXPECT_EQ(Solid_Group_Edge_At(g, -1), nullptr);
    // A group built from edges refuses a point item and returns null.
    EXPECT_EQ(Solid_Group_Add_Point(g, Solid_Node_At(s, 0), 1.0), nullptr);
    EXPECT_EQ(Solid_Ref_Count(&m->header), 1);
    ASSERT_EQ(Solid_Set_Secondary_Material(m, sec, -1.0), 1);
    EXPECT_EQ(Solid_Ref_Count(&sec->header), 1);
    // The clone takes its own reference on the shared secondary material and its own copy of the
    // name, so freeing it only brings the count back from 2 to 1.
    Solid_Material_Rec *clone = Solid_Clone_Material(m);
    EXPECT_EQ(Solid_Ref_Count(&sec->header), 2);
    EXPECT_STREQ(clone->name, "S");
    EXPECT_NE(clone->name, m->name);
    Solid_Free_Material(clone);
    EXPECT_EQ(Solid_Ref_Count(&sec->header), 1);
    // While the flag is set, freeing does nothing and the group stays readable. The flag must be
    // cleared before the last call, or the section would leak.
    s->flags |= solid_flag_keep;
    Solid_Free_Section(s); // kept
    EXPECT_EQ(Solid_Group_Count(s), 1);
    s->flags &= ~solid_flag_keep;
    Solid_Free_Section(s);
}

TEST(SolidModel, PreparationFollowsAxesAndLimits)
{
    Solid_Section_Rec *s = Solid_New_Section(1, 0);
    Solid_Node_Rec *n = Solid_New_Node(0, 1.0, 0.0);
    ASSERT_EQ(Solid_Add_Node(s, n), 1);
    ASSERT_EQ(Solid_Prepare(s, 0), 1);
    for (double l : s->limits) EXPECT_EQ(l, 0.0); // no lines
    // A quarter turn of the axes takes the point (1, 0) to (0, -1). No explicit invalidation is
    // needed before the next preparation.
    ASSERT_EQ(Solid_Set_Axes(s, 0.0, 0.0, M_PI / 2, 0), 1);
    ASSERT_EQ(Solid_Prepare(s, 0), 1);
    EXPECT_NEAR(n->yc, 0.0, 1e-15);
    EXPECT_NEAR(n->zc, -1.0, 1e-15);
    double inv[3];
    const double a[3] = {0, 0, 0.3}, b[3] = {1, 0, 0};
    ASSERT_EQ(Solid_Invert_Axes(a, inv, 1), 1);
    EXPECT_EQ(inv[2], -0.3);
    ASSERT_EQ(Solid_Invert_Axes(b, inv, 1), 1);
    EXPECT_EQ(inv[0], -1.0);
    EXPECT_EQ(inv[2], 0.0);
    // Steel only: the class 1 pair equals the steel limits.
    ASSERT_EQ(Solid_Add_Material(s, Steel(235.0, 20.0)), 1);
    ASSERT_EQ(Solid_Invalidate(s, solid_flag_limits), 1);
    ASSERT_EQ(Solid_Prepare(s, 0), 1);
    EXPECT_EQ(s->limits[0], -20.0);
    EXPECT_EQ(s->limits[1], 20.0);
    EXPECT_EQ(s->limits[3], 20.0);
    const int f = s->flags;
    Solid_Options_Rec same = s->options;
    // Options equal to the current ones leave the flags untouched, so prepared results are not
    // marked stale.
    ASSERT_EQ(Solid_Set_Analysis_Option(s, &same), 1);
    EXPECT_EQ(s->flags, f);
    Solid_Free_Section(s);
}

} // namespace
