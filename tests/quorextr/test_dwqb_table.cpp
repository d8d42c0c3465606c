// Line table of the plastic limit method: the unit shear flows of every line
// add up to the unit shear forces and act through the shear centre.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqb_fixture.h"
#include "quorextr/thinwalled/dwqbtable.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

using dwqb_fixture::Build;

const DWQB_Section_Values_Rec &V() { return dwqb_section_values; }

TEST(DwqbTable, FlowResultantsAreTheUnitShearForcesThroughTheShearCentre)
{
    // channel (shear centre at y = −3.75) and tube
    for (const dwqb_fixture::Shape &c : {dwqb_fixture::Channel_Shape(), dwqb_fixture::Tube_Shape()}) {
        dwqb_fixture::Build(c, DWQB_OPT_TOPOLOGY);
        ASSERT_EQ(DWQB_Compute_Section_Values(), 0) << c.name;
        // the entries as the line function computes them, before the table's
        // normalisation
        double fyy = 0, fzz = 0, fzy = 0, fyz = 0, my = 0, mz = 0, area = 0;
        for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
            DWQB_Line_Table_Entry_Rec e;
            ASSERT_EQ(DWQB_Init_Line_Table_Entry(l, &e), 1);
            fyy += e.f_yy;
            fzz += e.f_zz;
            fzy += e.f_zy;
            fyz += e.f_yz;
            // moments about the shear centre of the flows along the line
            // axes: the flows of a straight plate act on its axis
            const double dy = (l->a->y + l->b->y) / 2 - V().y_M, dz = (l->a->z + l->b->z) / 2 - V().z_M;
            my += dy * e.f_yz - dz * e.f_yy;
            mz += dy * e.f_zz - dz * e.f_zy;
            area += e.A;
            DWQB_Free_Line_Table_Entry(&e);
        }
        EXPECT_NEAR(fyy, 1, 1e-9) << c.name;
        EXPECT_NEAR(fzz, 1, 1e-9) << c.name;
        EXPECT_NEAR(fzy, 0, 1e-9) << c.name;
        EXPECT_NEAR(fyz, 0, 1e-9) << c.name;
        EXPECT_NEAR(my, 0, 1e-9) << c.name;
        EXPECT_NEAR(mz, 0, 1e-9) << c.name;
        EXPECT_NEAR(area, V().A, 1e-9) << c.name;

        DWQB_Line_Table_Rec *t = nullptr;
        ASSERT_EQ(DWQB_Build_Line_Table(&t, 10), 1) << c.name;
        EXPECT_EQ(t->capacity, 10);
        EXPECT_EQ(t->count, (int)c.lines.size());
        EXPECT_NEAR(t->totals[0], 1, 1e-9);
        EXPECT_NEAR(t->totals[5], 1, 1e-9);
        EXPECT_EQ(t->pole_y, V().y_M);
        // a rebuild with room enough keeps the table
        DWQB_Line_Table_Rec *same = t;
        ASSERT_EQ(DWQB_Build_Line_Table(&t, 2), 1);
        EXPECT_EQ(t, same);
        EXPECT_EQ(DWQB_Sort_Line_Table(t), (int)c.lines.size());
        EXPECT_EQ(t->entries[0].id, 1);
        DWQB_Free_Line_Table(t);
    }
}

} // namespace
