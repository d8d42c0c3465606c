// Line shear of the line table: the lines carry the section's shear forces
// and torsion, and a line's utilisation is its mean shear stress against
// f_y/√3 (EN 1993-1-1 6.2.6).
#include <gtest/gtest.h>

#include <cmath>

#include "dwqb_fixture.h"
#include "quorextr/plastic/tsg.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

TEST(Tsg, WebOfAnISectionCarriesTheShearForce)
{
    dwqb_fixture::Build(dwqb_fixture::I_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    DWQB_Line_Table_Rec *table = nullptr;
    ASSERT_EQ(DWQB_Build_Line_Table(&table, 0), 1);
    ASSERT_EQ(DWQB_Sort_Line_Table(table), 5);
    const DWQB_Line_Table_Entry_Rec &web = table->entries[4];
    ASSERT_EQ(web.id, 5);
    // V_z = 100 kN, f_y = 23.5 kN/cm²: the web takes F_z = V_z, τ = V_z/A_web,
    // utilisation √3·τ/f_y = V_z/V_pl with V_pl = A_web·f_y/√3
    const Sclass_Forces_Rec f{0, 0, 100, 0, 0, 0, 0, 0};
    TSG_Result_Rec *r = nullptr;
    ASSERT_EQ(TSG_Calc(&f, table, 23.5, &r, 0, 0), 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->count, 5);
    const TSG_Line_Item_Rec &w = r->items[4];
    EXPECT_NEAR(w.F_z, 100, 1e-6);
    EXPECT_NEAR(w.tau, 100 / web.A, 1e-6);
    EXPECT_NEAR(w.utilisation, 100 / (web.A * 23.5 / std::sqrt(3.0)), 1e-6);
    EXPECT_NEAR(r->greatest_utilisation, w.utilisation, 1e-12);
    EXPECT_NEAR(r->residual_Vy, 0, 1e-6);
    EXPECT_NEAR(r->residual_Vz, 0, 1e-6);
    EXPECT_NEAR(r->residual_T, 0, 1e-6);

    // a result with room for five is reused for four lines and replaced for six
    TSG_Result_Rec *same = r;
    table->count = 4;
    ASSERT_EQ(TSG_Calc(&f, table, 23.5, &r, 0, 0), 1);
    EXPECT_EQ(r, same);
    EXPECT_EQ(r->count, 4);
    table->count = 5;
    ASSERT_EQ(TSG_Calc(&f, table, 23.5, &r, 6, 0), 1);
    EXPECT_EQ(r->capacity, 6);
    EXPECT_EQ(r->count, 5);
    // f_y 0 leaves the utilisation 0
    ASSERT_EQ(TSG_Calc(&f, table, 0, &r, 0, 0), 1);
    EXPECT_EQ(r->greatest_utilisation, 0);
    TSG_Free(r);
    DWQB_Free_Line_Table(table);
}

TEST(Tsg, LeavesOfSubTables)
{
    // three entries, the second with a sub-table of two: four leaves
    struct {
        DWQB_Line_Table_Rec head;
        DWQB_Line_Table_Entry_Rec e[3];
    } t{};
    DWQB_Line_Table_Entry_Rec sub_items[2]{};
    DWQB_Line_Sub_Table_Rec sub{sub_items, 2, 2};
    t.head.entries = t.e;
    t.head.count = t.head.capacity = 3;
    for (int i = 0; i < 3; ++i) {
        t.e[i].id = 10 + i;
        t.e[i].f_zz = 1.0 / 3;
        t.e[i].A = t.e[i].inv_A = t.e[i].inv_A2 = 1;
    }
    sub_items[0] = sub_items[1] = t.e[1];
    sub_items[0].f_zz = sub_items[1].f_zz = 1.0 / 6;
    t.e[1].sub = &sub;
    EXPECT_EQ(TSG_Count_Entries(&t.head, 0), 3);
    EXPECT_EQ(TSG_Count_Entries(&t.head, 1), 4);
    int top = 0, pos = 0;
    EXPECT_EQ(TSG_Get_Entry(&t.head, 2, 1, &top, &pos), &sub_items[1]);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(TSG_Get_Entry(&t.head, 3, 1, &top, &pos), &t.e[2]);
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(TSG_Get_Entry(&t.head, 4, 1, &top, &pos), nullptr);

    const Sclass_Forces_Rec f{0, 0, 60, 0, 0, 0, 0, 0};
    TSG_Result_Rec *r = nullptr;
    ASSERT_EQ(TSG_Calc(&f, &t.head, 23.5, &r, 0, 1), 1);
    EXPECT_EQ(r->count, 4);
    EXPECT_NEAR(r->items[1].F_z, 10, 1e-12);
    EXPECT_NEAR(r->residual_Vz, 0, 1e-12);
    ASSERT_EQ(TSG_Calc(&f, &t.head, 23.5, &r, 0, 0), 1);
    EXPECT_EQ(r->count, 3);
    TSG_Free(r);
    // missing arguments
    EXPECT_EQ(TSG_Calc(&f, &t.head, 23.5, nullptr, 0, 0), 0);
    r = nullptr;
    EXPECT_EQ(TSG_Calc(nullptr, &t.head, 23.5, &r, 0, 0), 0);
    EXPECT_EQ(r, nullptr);
}

} // namespace
