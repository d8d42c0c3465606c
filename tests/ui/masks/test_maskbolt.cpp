// The fastener mask: the unit conversions around an edit, the rows of the
// connection page's configuration, the high-strength limits; the picture
// buttons' press latch.
#include "mask_fixture.h"

#include "stahl_ec3/check_complete.h"
#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/bolttab.h"
#include "ui/maskbutton.h"
#include "ui/masks/maskbolt.h"
#include "ui/textfile.h"

#include <cstdlib>

struct Bolt_Mask : Mask_Fixture {
    Bolt_Rec b;
    void SetUp() override
    {
        Mask_Fixture::SetUp();
        Bolt_Init(&b);
        Bolt_Set_Defaults(&b); // M20, 10.9
        ASSERT_EQ(Bolt_Check_And_Complete(&b, nullptr, 0), 0);
    }
    int Build(int flags, int preload = 1, int editable = 1)
    {
        Form_Clear_Area(area);
        int y = 20;
        Mask_Add_Bolt_Rows(&b, area, 10, &y, 22, 18, 0, editable, flags, preload);
        return y;
    }
};

// M20: A = pi * 20² / 4 = 314.16 mm², A_s = 245 mm² (EN ISO 898-1 table);
// the mask shows cm² and kN.
TEST_F(Bolt_Mask, AreasAndPreloadAreShownInCm2AndKnAndComeBack)
{
    b.f_p_c = 120000;
    const double area_s = b.area_s, area_gross = b.area;
    EXPECT_NEAR(area_s, 245, 1e-9);
    EXPECT_NEAR(area_gross, 314.159, 0.01);
    Mask_Bolt_Before_Edit(&b);
    EXPECT_NEAR(b.area_s, 2.45, 1e-12);
    EXPECT_NEAR(b.area, 3.14159, 1e-4);
    EXPECT_NEAR(b.f_p_c, 120, 1e-12);
    EXPECT_EQ(Mask_Bolt_After_Edit(&b), 0);
    EXPECT_NEAR(b.area_s, 245, 1e-9);
    EXPECT_NEAR(b.f_p_c, 120000, 1e-9);
}

// A slotted hole is edited as its full length d + delta_d + extra clearance.
TEST_F(Bolt_Mask, SlottedHoleIsEditedAsItsLength)
{
    b.kind_of_hole = 2;
    b.extra_clearance = 5;
    Mask_Bolt_Before_Edit(&b);
    EXPECT_DOUBLE_EQ(mask_bolt_hole_length, 5 + b.d + b.delta_d);
    mask_bolt_hole_length = b.d + b.delta_d + 8;
    (void)Mask_Bolt_After_Edit(&b);
    EXPECT_NEAR(b.extra_clearance, 8, 1e-9);
}

TEST_F(Bolt_Mask, ConnectionPageShowsSizeAndClassWithTheirVorgabeOnly)
{
    b.type = BOLT_TYPE_PIN;
    const int y = Build(0x96);
    EXPECT_EQ(b.type, BOLT_TYPE_BOLT); // flag 2: a bolt, no kind choice
    EXPECT_EQ(Find(FORM_LABEL, "Verbindungsmittel"), nullptr);
    auto lists = Items(FORM_CHOICE_LIST);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0]->bound_int, &b.size_index);
    EXPECT_EQ(lists[1]->bound_int, &b.class_index);
    EXPECT_EQ(lists[0]->aux, 12);
    EXPECT_STREQ(lists[0]->entries[lists[0]->aux - 1].text, "M36");
    auto boxes = Items(FORM_CHECK_BOX);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->bound_int, &b.user_diameter);
    EXPECT_EQ(boxes[1]->bound_int, &b.user_strengths);
    EXPECT_TRUE(Items(FORM_RADIO_BUTTON).empty());
    EXPECT_TRUE(Items(FORM_NUMBER_FIELD).empty());
    EXPECT_GE(y, 20 + 2 * 22);
}

// The connection page shows no wrench-size choice: the record keeps the one
// it holds, so that an HV set read from a file is saved as one; only sizes
// below M12, which have no large wrench size, lose it.
TEST_F(Bolt_Mask, ConnectionPageKeepsTheWrenchSizeItDoesNotShow)
{
    struct Case {
        int size_index, hv_set, kept;
    };
    const Case cases[] = {{5, 1, 1}, {6, 1, 1}, {6, 0, 0}, {4, 1, 1}, {3, 1, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << Bolt_Get_Size_Name(c.size_index) << ", HV " << c.hv_set);
        b.size_index = c.size_index;
        b.hv_set = c.hv_set;
        Build(0x96);
        EXPECT_EQ(b.hv_set, c.kept);
    }
}

TEST_F(Bolt_Mask, UserValuesLockTheirListsAndOpenTheirRows)
{
    b.user_strengths = 1;
    b.user_diameter = 1;
    Build(0x96);
    auto lists = Items(FORM_CHOICE_LIST);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_FALSE(Editable(lists[0]));
    EXPECT_FALSE(Editable(lists[1]));
    EXPECT_NE(Field_Of(&b.f_yb), nullptr);
    EXPECT_NE(Field_Of(&b.f_ub), nullptr);
    EXPECT_NE(Field_Of(&b.area_s), nullptr);
    EXPECT_NE(Field_Of(&b.d), nullptr);
    // The nominal clearance of an oversized hole is the table's.
    b.kind_of_hole = 1;
    Build(0x96);
    EXPECT_FALSE(Editable(Field_Of(&b.delta_d)));
    EXPECT_TRUE(Editable(Field_Of(&b.d)));
    // A typed negative strength is taken as its absolute value.
    Form_Item_Rec *fub = Field_Of(&b.f_ub);
    EXPECT_EQ(Type_Into(fub->x1, fub->y1, "-640"), 1);
    EXPECT_EQ(b.f_ub, 640);
}

TEST_F(Bolt_Mask, HighStrengthOnlyRaisesStrengthsAndClassesToTheirLimits)
{
    b.class_index = 2; // 5.6
    Build(8);
    EXPECT_EQ(b.class_index, 5); // 8.8
    b.class_index = 9;
    Build(8);
    EXPECT_EQ(b.class_index, 6); // 10.9
    b.user_strengths = 1;
    b.f_yb = 500;
    b.f_ub = 700;
    Build(8);
    EXPECT_EQ(b.f_yb, 640);
    EXPECT_EQ(b.f_ub, 800);
    EXPECT_EQ(b.hv_set, 1); // the large wrench size is forced
}

TEST_F(Mask_Fixture, FourBoltNoteTakesTwoBlocksOfLines)
{
    int y = 50;
    Mask_Add_Four_Bolt_Note(area, 10, &y, 22, mask_palette.black);
    EXPECT_EQ(y, 50 + 22 + 18 + 22 + 36);
    EXPECT_EQ(Items(FORM_LABEL).size(), 5u);
}

TEST_F(Mask_Fixture, ActionButtonWidensByItsDrawnCaption)
{
    int press = 0;
    Mask_Add_Action_Button(area, 100, 50, &press, "Tabelle löschen", 0);
    auto buttons = Items(FORM_BUTTON);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->x1, 80);
    // At least 6 pixels a character, and to the caption's end as drawn.
    EXPECT_GE(buttons[0]->x2 - buttons[0]->x1, 13 + 90);
    EXPECT_GE(buttons[0]->x2, 100 + Form_Text_Width_In_Font("Tabelle löschen", mask_palette.font_normal));
    EXPECT_NE(Find(FORM_LABEL, "Tabelle löschen"), nullptr);
    Form_Clear_Area(area);
    Mask_Add_Action_Button(area, 100, 50, &press, "Tabelle löschen", 1);
    buttons = Items(FORM_BUTTON);
    EXPECT_EQ(buttons[0]->x2 - buttons[0]->x1, 13);
    EXPECT_EQ(Find(FORM_LABEL, "Tabelle löschen"), nullptr);
}

// A press shows at the next build, only for the button it hit, and once.
TEST_F(Mask_Fixture, PressesReachTheirOwnIntAtTheNextBuild)
{
    int first = 0, second = 0, updown = 0;
    auto build = [&] {
        Form_Clear_Area(area);
        Mask_Add_Action_Button(area, 100, 50, &first, "", 0);
        Mask_Add_Action_Button(area, 100, 100, &second, "", 0);
        Mask_Add_Up_Down_Button(area, 200, 50, &updown);
        Form_Show_Area(area);
    };
    build();
    Quorwin_Script_Click(kLeft + 85, kTop + 100);
    EXPECT_EQ(Form_Edit_Area(area), 1);
    build();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    second = 0;
    build();
    EXPECT_EQ(second, 0);
    Quorwin_Script_Click(kLeft + 205, kTop + 50); // the lower half: y - 3 .. y + 5
    EXPECT_EQ(Form_Edit_Area(area), 1);
    build();
    EXPECT_EQ(updown, 2);
    updown = 0;
    build();
    EXPECT_EQ(updown, 0);
    Quorwin_Script_Click(kLeft + 205, kTop + 40);
    Form_Edit_Area(area);
    build();
    EXPECT_EQ(updown, 1);
}

// Every row of the mask in its fullest configurations: no text runs into
// the symbol, field or text beside it, with 99999. in every field, and every
// field shows 99999. whole.
TEST_F(Bolt_Mask, RowsStayClearOfEachOtherWithFiveDigitValues)
{
    struct Case {
        const char *name;
        int type, flags, user_diameter, user_strengths, slip, hole, countersunk, class_index;
    };
    const Case cases[] = {
        {"geometry, strengths, grip, oversized hole", BOLT_TYPE_BOLT, 0x40, 1, 1, 1, 1, 0, 6},
        {"slotted holes and countersinking", BOLT_TYPE_BOLT, 0, 0, 1, 1, 4, 1, 6},
        {"slotted holes without grip", BOLT_TYPE_BOLT, 0, 0, 0, 0, 2, 0, 6},
        {"injection bolt", BOLT_TYPE_INJECTION, 0, 0, 0, 0, 1, 0, 5},
        {"rivet", BOLT_TYPE_RIVET, 0, 0, 0, 0, 0, 0, 5},
        {"pin", BOLT_TYPE_PIN, 0, 0, 0, 0, 0, 0, 5},
        {"connection page", BOLT_TYPE_BOLT, 0x96, 1, 1, 0, 0, 0, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Bolt_Set_Defaults(&b);
        b.type = c.type;
        b.user_diameter = c.user_diameter;
        b.user_strengths = c.user_strengths;
        b.class_index = c.class_index;
        b.hv_set = 1;
        b.slip_resistant = c.slip;
        b.kind_of_hole = c.hole;
        b.countersunk = c.countersunk;
        b.fastener_material = 0;
        b.f_yb = b.f_ub = 99999;
        for (double *v : {&b.d, &b.delta_d, &b.head_s, &b.head_e, &b.head_k, &b.nut_m, &b.washer_d,
                          &b.washer_t, &b.f_p_c, &b.extra_clearance, &b.t_ks, &b.t_ms, &b.f_b_resin,
                          &b.bore_diameter, &b.pin_diameter, &b.elongation})
            *v = 99999;
        Build(c.flags);
        for (const Form_Item_Rec *it : Items(FORM_NUMBER_FIELD)) EXPECT_GE(it->extra, 6) << Name_Of(it);
        Expect_Rows_Clear(4);
    }
}

// The washer's thickness has a symbol of its own: t_p is the thickness of
// the plate under the head or nut (EN 1993-1-8, table 3.4, punching shear).
TEST_F(Bolt_Mask, WasherThicknessIsTwNotThePlatesTp)
{
    b.user_diameter = 1;
    Build(0);
    const Form_Item_Rec *field = Field_Of(&b.washer_t);
    ASSERT_NE(field, nullptr);
    std::vector<std::string> row;
    for (const Form_Item_Rec *it : Items(FORM_LABEL))
        if (std::abs(it->y1 - field->y1) <= 3) row.push_back(it->text);
    EXPECT_EQ(row, (std::vector<std::string>{"Unterlegscheibe-Blechdicke", "t", "w", "mm"}));
}
