// The basic components of a side's joint type: which chosen ones apply, the
// error when none does, and the list printed at the head of the component
// chapter.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/resistance/komp_joint_liste.h"
#include "testutil.h"

namespace {

struct Joint_List_Test : ::testing::Test {
    std::unique_ptr<Joint_Rec> joint = std::make_unique<Joint_Rec>();
    Joint_Side_Rec &s = joint->geom.side[0];
    void SetUp() override
    {
        joint->check_column_web = 1; // component 1 in the full list
        joint->consider_shear = 1;   // bolts in shear: 11 and 12
        s.conn_type = JOINT_CONN_END_PLATE;
    }
    int Mask(std::initializer_list<int> comps)
    {
        int m = 0;
        for (int n : comps) m |= Joint_Comp_Bit(n);
        return m;
    }
    std::string List(int detail = 2)
    {
        testutil::Doc_Capture doc;
        EXPECT_EQ(0, Joint_Print_Chosen_Components(joint.get(), 0, doc.stream(), detail));
        return doc.text();
    }
};

TEST_F(Joint_List_Test, FullListFollowsTheJointType)
{
    struct Case {
        int conn, state, col_stiffeners, haunched, inclined, simplified, layer, comp1, shear;
        const char *text;
    } cases[] = {
        {JOINT_CONN_END_PLATE, JOINT_BEAM_TO_COLUMN, 0, 0, 0, 0, 0, 1, 1,
         "Stirnblechanschluss:╬r  ╬tGrundkomponenten: 1, 2, 3, 4, 5, 7, 8, 10, 11, 12\n"},
        {JOINT_CONN_END_PLATE, JOINT_BEAM_SPLICE, 0, 1, 0, 1, 1, 1, 0,
         "Trägerstoß mit Stirnblech:╬r  ╬tGrundkomponenten: 5, 8, 10, 15, 19, 20\n"},
        {JOINT_CONN_WELDED, JOINT_FRAME_CORNER, 1, 0, 0, 0, 0, 0, 1,
         "Geschweißter Trägeranschluss:╬r  ╬tGrundkomponenten: 2, 3, 7\n"},
        {JOINT_CONN_WELDED, JOINT_BEAM_TO_COLUMN, 0, 1, 0, 1, 0, 1, 1,
         "Geschweißter Trägeranschluss:╬r  ╬tGrundkomponenten: 1, 2, 3, 4, 20, 19\n"},
        // A welded splice without component 19 lists nothing and never fails.
        {JOINT_CONN_WELDED, JOINT_BEAM_SPLICE, 0, 0, 0, 0, 0, 1, 1,
         "Geschweißter Trägerstoß:╬r  ╬tGrundkomponenten:\n"},
        {JOINT_CONN_WELDED, JOINT_BEAM_SPLICE, 0, 0, 1, 1, 0, 1, 1,
         "Geschweißter Trägerstoß:╬r  ╬tGrundkomponenten: 19\n"},
        {JOINT_CONN_CLEATS, JOINT_T_JOINT, 0, 0, 0, 0, 0, 1, 0,
         "Anschluss mit Flanschwinkeln:╬r  ╬tGrundkomponenten: 1, 2, 3, 4, 6, 10\n"},
        // A cover-plate side passes and lists nothing.
        {JOINT_CONN_COVER_PLATES, JOINT_BEAM_SPLICE, 0, 0, 0, 0, 0, 1, 1, ""},
    };
    for (const Case &c : cases) {
        s.conn_type = c.conn;
        joint->geom.state = c.state;
        joint->geom.col_stiffeners = c.col_stiffeners;
        s.haunched = c.haunched;
        s.inclined = c.inclined;
        joint->simplified_welds = c.simplified;
        s.separation_layer = c.layer;
        joint->check_column_web = c.comp1;
        joint->consider_shear = c.shear;
        EXPECT_EQ(c.text, List()) << c.text;
    }
}

TEST_F(Joint_List_Test, ChosenListKeepsOnlyTheComponentsOfTheJointType)
{
    joint->component_choice = 1;
    // Component 6 is no end-plate component.
    joint->component_mask = Mask({1, 5, 6, 15});
    EXPECT_EQ("Stirnblechanschluss:╬r  ╬tgewählte Grundkomponente(n):  1, 5, 15\n", List());
    // Component 4 does not apply on a welded side whose column has stiffeners.
    s.conn_type = JOINT_CONN_WELDED;
    joint->geom.col_stiffeners = 1;
    joint->component_mask = Mask({2, 4, 9});
    EXPECT_EQ("Geschweißter Trägeranschluss:╬r  ╬tgewählte Grundkomponente(n):  2, 9\n", List());
    // Below detail 2, and without a stream, nothing is printed.
    EXPECT_EQ("", List(1));
    EXPECT_EQ(0, Joint_Print_Chosen_Components(joint.get(), 0, nullptr, 2));
}

TEST_F(Joint_List_Test, NoApplicableChosenComponentFailsTheCheck)
{
    joint->component_choice = 1;
    joint->component_mask = Mask({6, 9});
    testutil::Doc_Capture doc;
    EXPECT_EQ(1, Joint_Print_Chosen_Components(joint.get(), 0, doc.stream(), 0));
    const std::string text = doc.text();
    EXPECT_TRUE(testutil::Contains(text, "Zur gewählten Verbindung ist keine Grundkomponente ausgewählt."));
    EXPECT_TRUE(testutil::Contains(text, "Die Berechnung kann nicht durchgeführt werden"));
    EXPECT_EQ(1, Joint_Print_Chosen_Components(joint.get(), 0, nullptr, 2));
    // Component 15 alone does not make an end-plate joint with a column; it
    // does at a beam splice.
    joint->component_mask = Mask({15});
    EXPECT_EQ(1, Joint_Print_Chosen_Components(joint.get(), 0, nullptr, 0));
    joint->geom.state = JOINT_BEAM_SPLICE;
    EXPECT_EQ(0, Joint_Print_Chosen_Components(joint.get(), 0, nullptr, 0));
    // All components of the type (choice 0) or none (2) are never checked.
    joint->geom.state = JOINT_BEAM_TO_COLUMN;
    joint->component_mask = 0;
    joint->component_choice = 0;
    EXPECT_EQ(0, Joint_Print_Chosen_Components(joint.get(), 0, nullptr, 0));
    joint->component_choice = 2;
    EXPECT_EQ(0, Joint_Print_Chosen_Components(joint.get(), 0, nullptr, 0));
}

} // namespace
