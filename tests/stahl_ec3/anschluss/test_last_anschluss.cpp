// The joint load table: allocation, copies, load detection, removal of empty cases.
#include <gtest/gtest.h>

#include <cstring>

#include "stahl_ec3/anschluss/last_anschluss.h"

namespace {

struct LoadTable : ::testing::Test {
    Joint_Load_Tab tab{};
    void TearDown() override { Joint_Load_Free(&tab); }
};

} // namespace

TEST_F(LoadTable, AllocGivesAtLeastOneBlankCase)
{
    for (int n : {0, -3}) {
        Joint_Load_Alloc(&tab, n, JOINT_LOADS_NODE);
        ASSERT_EQ(tab.count, 1);
        for (Joint_Load_Rec *a : {tab.face, tab.node, tab.normal}) {
            EXPECT_STREQ(a[0].name, " ");
            EXPECT_EQ(a[0].n_b, 0.0);
            EXPECT_EQ(a[0].v_c2, 0.0);
        }
    }
    Joint_Load_Alloc(&tab, 4, JOINT_LOADS_NORMAL);
    EXPECT_EQ(tab.count, 4);
    EXPECT_EQ(tab.type, JOINT_LOADS_NORMAL);
}

// 0.001 is no load, 0.0011 is; only the active array counts, and types
// without an array have no load.
TEST_F(LoadTable, HasValueLooksAtTheActiveArrayOnly)
{
    Joint_Load_Alloc(&tab, 1, JOINT_LOADS_NODE);
    tab.node[0].m_c2 = 0.001;
    EXPECT_EQ(Joint_Load_Has_Value(&tab, 0), 0);
    tab.node[0].m_c2 = -0.0011;
    EXPECT_EQ(Joint_Load_Has_Value(&tab, 0), 1);
    tab.type = JOINT_LOADS_FACE;
    EXPECT_EQ(Joint_Load_Has_Value(&tab, 0), 0);
    tab.face[0].n_b = 5.0;
    EXPECT_EQ(Joint_Load_Has_Value(&tab, 0), 1);
    tab.type = JOINT_LOADS_FACE_4;
    EXPECT_EQ(Joint_Load_Has_Value(&tab, 0), 1);
    for (int type : {3, 5, 6}) {
        tab.type = type;
        EXPECT_EQ(Joint_Load_Has_Value(&tab, 0), 0) << type;
    }
    EXPECT_EQ(Joint_Load_Has_Value(&tab, 1), 0);
}

TEST_F(LoadTable, RemoveEmptyKeepsOrderAndOneCase)
{
    Joint_Load_Alloc(&tab, 5, JOINT_LOADS_NODE);
    std::strcpy(tab.node[1].name, "LK 2");
    tab.node[1].n_b = -100e3;
    std::strcpy(tab.node[3].name, "LK 4");
    tab.node[3].v_b2 = 20e3;
    Joint_Load_Remove_Empty(&tab);
    ASSERT_EQ(tab.count, 2);
    EXPECT_STREQ(tab.node[0].name, "LK 2");
    EXPECT_STREQ(tab.node[1].name, "LK 4");
    tab.node[0].n_b = tab.node[1].v_b2 = 0.0;
    Joint_Load_Remove_Empty(&tab);
    EXPECT_EQ(tab.count, 1);
}

TEST_F(LoadTable, CopyIsIndependentAndCopyArrayFillsFromActiveType)
{
    Joint_Load_Alloc(&tab, 2, JOINT_LOADS_NODE);
    tab.load_option = 3;
    tab.unhaunched_axis = 1;
    std::strcpy(tab.node[1].name, "G+Q");
    tab.node[1].n_b = 250e3;
    Joint_Load_Tab copy{};
    Joint_Load_Copy(&tab, &copy);
    ASSERT_EQ(copy.count, 2);
    EXPECT_EQ(copy.load_option, 3);
    EXPECT_EQ(copy.unhaunched_axis, 1);
    EXPECT_STREQ(copy.node[1].name, "G+Q");
    copy.node[1].n_b = 1.0;
    EXPECT_EQ(tab.node[1].n_b, 250e3);
    Joint_Load_Free(&copy);

    Joint_Load_Copy_Array(&tab, JOINT_LOADS_NODE, 2);
    EXPECT_STREQ(tab.normal[1].name, "G+Q");
    EXPECT_EQ(tab.normal[1].n_b, 250e3);
    Joint_Load_Copy_Array(&tab, 7, 0); // no such source: empty entries
    EXPECT_STREQ(tab.face[1].name, "");
    EXPECT_EQ(tab.face[1].n_b, 0.0);
}
