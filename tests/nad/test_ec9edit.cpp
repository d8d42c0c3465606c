// The aluminium sheet: the rows of the groups the application uses, the
// labels beside the factors, and an edit that reaches the record.
#include "nad/ec9edit.h"

#include "nad/ec9.h"
#include "sheet_test.h"

using namespace nadtest;

namespace {

class Aluminium_Sheet : public Sheet_Test {
protected:
    NAD_EC9_Rec rec{};
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Sheet_Test::SetUp());
        NAD_EC9_Init(&rec);
    }
};

} // namespace

TEST_F(Aluminium_Sheet, EveryFactorWithItsSubscriptAndLabelWhenAllGroupsAreUsed)
{
    NAD_EC9_Edit_Sheet(area, &rec, 1);
    const double *all[10] = {&rec.gm0_section, &rec.gm1_instability, &rec.gm2_tension_fracture,
                             &rec.gm_pins,     &rec.gm_welds,        &rec.gm_slip_sls,
                             &rec.gm_slip_uls, &rec.gm_bonded,       &rec.gm_pins_sls,
                             &rec.c_eq_6_15};
    for (const double *v : all) EXPECT_EQ(Bound_To(v).size(), 1u);
    for (const char *s : {"M0", "M1", "M2", "Mp", "Mw", "Ms,ser", "Ms,ult", "Ma", "Mp,ser", "C"})
        EXPECT_EQ(Count_Text(s), 1) << s;
    EXPECT_EQ(Count_Text("Gleitwiderstand im GZ d. Gebrauchst."), 1);
    EXPECT_EQ(Count_Text("Konstante C, Gleichnung 6.15"), 1);
    // The 6.2 row below the three section factors, C 23 lower, the
    // connections from 116 below 6.2.
    EXPECT_EQ(Find_Text("6.2")->y1, 184);
    EXPECT_EQ(Bound_To(&rec.c_eq_6_15)[0]->y1, 184 + 23);
    EXPECT_EQ(Bound_To(&rec.gm_pins)[0]->y1, 184 + 116);

    EXPECT_EQ(Type_Into(&rec.gm1_instability, "1,15"), 1);
    EXPECT_EQ(rec.gm1_instability, 1.15);
    EXPECT_EQ(rec.gm0_section, 1.10);
}

TEST_F(Aluminium_Sheet, PartsListHidesTheFractureRowOrTheConnections)
{
    // EN 1999 with "101": gamma M0 and M1 without M2, and the connections.
    Define_Running_App("1 1 1 1 1 1 1 1 1 101");
    NAD_EC9_Edit_Sheet(area, &rec, 1);
    EXPECT_EQ(Bound_To(&rec.gm1_instability).size(), 1u);
    EXPECT_TRUE(Bound_To(&rec.gm2_tension_fracture).empty());
    EXPECT_EQ(Find_Text("6.2")->y1, 166);
    EXPECT_EQ(Bound_To(&rec.gm_pins_sls).size(), 1u);

    // Without the cross sections: no section factors, no connections, 6.2 at 83.
    Define_Running_App("1 1 1 1 1 1 1 1 1 011");
    NAD_EC9_Edit_Sheet(area, &rec, 0);
    EXPECT_TRUE(Bound_To(&rec.gm0_section).empty());
    EXPECT_TRUE(Bound_To(&rec.gm_pins).empty());
    EXPECT_EQ(Find_Text("6.2")->y1, 83);
    EXPECT_TRUE(All_Fields_Inactive());
}
