// A joint record with one load case's result entry and the calculation
// model of both sides, for the checks that read a side block: the beam
// section of the splice tests (welded I 300 x 200 x 15 / 10, S235) in both
// the model and the joint plane, nothing inclined.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "splice_fixture.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "testutil.h"

namespace side_test {

class Side_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Joint_Init(&joint);
        for (int s = 0; s < 2; s++) {
            Joint_Side_Rec &m = model[s].side;
            Joint_Init_Side(&m);
            splice_test::Set_I_Beam(m.section);
            Matl_Init(&m.section.matl);
            Matl_Set_From_Grade(&m.section.matl);
            ASSERT_EQ(0, Xsect_Complete(&m.section, nullptr, 0, ""));
            Xsect_Copy(&m.section, &m.joint_section);
            result.sides[s].model = &model[s];
        }
    }
    void TearDown() override { Joint_Free(&joint); }
    Joint_Side_Rec &Side(int s = 0) { return joint.geom.side[s]; }
    Joint_Result_Side_Rec &Block(int s = 0) { return result.sides[s]; }
    Joint_Side_Rec &Model(int s = 0) { return model[s].side; }

    Joint_Rec joint{};
    Joint_Model_Side_Rec model[2]{};
    Joint_Result_Rec result{};
};

} // namespace side_test
