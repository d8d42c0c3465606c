// The module drivers: a calculation run for the program leaves the module's
// message-box setting as the host had it, whichever way the automatic
// calculation stands.
#include "stahl_ec3/anschluss/nchw_anschluss.h"
#include "stahl_ec3/gelenkanschl/nchw_gelenkanschl.h"
#include "stahl_ec3/schweissnaht/nchw_schweissnaht.h"
#include "stahl_ec3/zugverb/axialmod.h"
#include "type2_fixture.h"

namespace {

class Axialmod_Test : public Type2_Fixture {
protected:
    Axialmod_Test() : Type2_Fixture("axialmod") {}
};

TEST_F(Axialmod_Test, MessageBoxSettingOfTheModuleIsGivenBack)
{
    const struct {
        int type;
        int *boxes;
    } cases[] = {
        {AXIAL_TYPE_BOLTED_DIRECT, &hinge_message_boxes},
        {AXIAL_TYPE_BOLTED_COVER, &joint_message_boxes},
        {AXIAL_TYPE_FILLET_TEE, &wconn_message_boxes},
    };
    const int old_refresh = refresh_mode;
    refresh_mode = 1;
    for (const auto &c : cases)
        for (int before : {0, 1})
            for (int auto_calc : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "type " << c.type << ", setting " << before
                                                << ", automatic calculation " << auto_calc);
                Axial_Set_Defaults(&rec);
                rec.type = c.type;
                Set_Loads({250e3});
                rec.auto_calc = auto_calc;
                *c.boxes = before;
                (void)Document();
                EXPECT_EQ(*c.boxes, before);
            }
    for (const auto &c : cases) *c.boxes = 1;
    refresh_mode = old_refresh;
}

} // namespace
