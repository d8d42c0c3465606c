// Plate rows, partial-factor rows, material rows and the value clamps: the
// rows a record selects, their columns, their activity and colours, and an
// edit typed through the form kit that lands in the record.
#include "mask_fixture.h"

#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/plate.h"
#include "ui/maskbutton.h"
#include "ui/masks/masken.h"
#include "ui/masks/maskmatl.h"

TEST(Mask_Clamps, EachClampKeepsTheValueInItsRange)
{
    struct Case {
        double *(*clamp)(double *);
        double in, want;
    } cases[] = {
        {Mask_Clamp_Non_Negative, -0.5, 0},  {Mask_Clamp_Non_Negative, 0, 0},
        {Mask_Clamp_Non_Negative, 7.5, 7.5}, {Mask_Clamp_Min_One, 0.2, 1},
        {Mask_Clamp_Min_One, 3, 3},          {Mask_Clamp_Unit_Range, 1.2, 1},
        {Mask_Clamp_Unit_Range, -3, 0},      {Mask_Clamp_Unit_Range, 0.5, 0.5},
        {Mask_Clamp_Absolute, -640, 640},    {Mask_Clamp_Absolute, 360, 360},
    };
    for (const Case &c : cases) {
        double v = c.in;
        EXPECT_EQ(c.clamp(&v), &v);
        EXPECT_EQ(v, c.want) << c.in;
    }
}

TEST(Mask_Label_Mode, WidthsOfTheThreeModesAndAnUnknownOne)
{
    const int modes[][3] = {{0, 0, 110}, {1, 1, 80}, {2, 2, 30}, {5, 0, 110}, {-1, 0, 110}};
    for (const auto &m : modes) {
        EXPECT_EQ(Mask_Set_Label_Mode(m[0]), m[2]);
        EXPECT_EQ(mask_label_mode, m[1]);
        EXPECT_EQ(mask_label_width, m[2]);
    }
    Mask_Set_Label_Mode(0);
}

struct Plate_Mask : Mask_Fixture {
    Plate_Rec plate;
    void SetUp() override
    {
        Mask_Fixture::SetUp();
        Plate_Init(&plate);
        plate.t = 10;
        plate.b = 200;
        plate.l = 300;
    }
    void TearDown() override
    {
        Mask_Set_Label_Mode(0);
        Mask_Fixture::TearDown();
    }
};

TEST_F(Plate_Mask, NoFlagsAddNothingAndTakeNoSlot)
{
    int y = 40;
    Mask_Add_Plate_Rows(&plate, area, 20, &y, 22, 18, 0, 1, mask_palette.black, 0, "1");
    EXPECT_EQ(y, 40);
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(mask_field_pos_cursor, -1);
}

TEST_F(Plate_Mask, ModeTwoPutsSymbolsAtXAndFieldsThirtyPixelsRight)
{
    Mask_Set_Label_Mode(2);
    int y = 40;
    Mask_Add_Plate_Rows(&plate, area, 20, &y, 22, 18, 0, 1, mask_palette.black, 0x70, "la");
    EXPECT_EQ(y, 40 + 3 * 22);
    EXPECT_EQ(Find(FORM_LABEL, "Blechdicke"), nullptr);
    const double *values[3] = {&plate.t, &plate.b, &plate.l};
    const char *symbols[3] = {"t", "b", "l"};
    for (int i = 0; i < 3; ++i) {
        Form_Item_Rec *f = Field_Of(values[i]);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->x1, 50);
        EXPECT_EQ(f->y1, 40 + 22 * i);
        EXPECT_TRUE(Editable(f));
        Form_Item_Rec *s = Find(FORM_LABEL, symbols[i]);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->x1, 20);
    }
    // The group slot and the closing slot.
    EXPECT_EQ(mask_field_pos_cursor, 1);
}

TEST_F(Plate_Mask, LongDescriptionsAndATypedNegativeThicknessIsRefused)
{
    int y = 40;
    Mask_Add_Plate_Rows(&plate, area, 20, &y, 22, 18, 0, 1, mask_palette.black, 0x40, "1");
    ASSERT_NE(Find(FORM_LABEL, "Blechdicke"), nullptr);
    Form_Item_Rec *f = Field_Of(&plate.t);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->x1, 130); // x + 110
    EXPECT_EQ(Type_Into(130, 40, "15"), 1);
    EXPECT_EQ(plate.t, 15);
    Quorwin_Clear_Message_Log();
    EXPECT_EQ(Type_Into(130, 40, "-4"), 1);
    EXPECT_EQ(plate.t, 15);
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_EQ(Quorwin_Message_Log()[0].lines.at(0), "Der Wert muss mindestens 0 sein");
}

TEST_F(Plate_Mask, ReadOnlyRowsAreGreyAndRefuseEdits)
{
    int y = 40;
    Mask_Add_Plate_Rows(&plate, area, 20, &y, 22, 18, 0, 0, mask_palette.black, 0x40, "1");
    Form_Item_Rec *f = Field_Of(&plate.t);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(Editable(f));
    EXPECT_EQ(f->colour, mask_palette.grey_192);
    Type_Into(130, 40, "15");
    EXPECT_EQ(plate.t, 10);
}

struct Factor_Mask : Mask_Fixture {
    Matl_Gamma_Rec g{};
    int Build(int flags, int layout, int editable = 1)
    {
        Form_Clear_Area(area);
        int y = 20;
        Mask_Add_Partial_Factor_Rows(&g, area, 10, &y, 22, 0, 0, editable, flags, layout);
        return static_cast<int>(Items(FORM_NUMBER_FIELD).size());
    }
};

TEST_F(Factor_Mask, FlagsSelectTheRows)
{
    EXPECT_EQ(Build(0, 1), 10); // every row but gamma_M5
    EXPECT_EQ(Field_Of(&g.gamma_M5), nullptr);
    EXPECT_EQ(Build(0x1000, -1), 1);
    EXPECT_NE(Field_Of(&g.gamma_M5), nullptr);
    EXPECT_EQ(Items(FORM_LABEL).size(), 5u); // heading, "(", gamma, subscript, unit: no row text
    // The connection page: flags 7, long texts: gamma_M0 and gamma_M2 only.
    EXPECT_EQ(Build(7, 1), 2);
    Form_Item_Rec *m0 = Field_Of(&g.gamma_M0), *m2 = Field_Of(&g.gamma_M2);
    ASSERT_TRUE(m0 && m2);
    EXPECT_EQ(m0->x1, 10 + 360); // flags 7 hit none of 0x128: columns 325 / 360
    EXPECT_NE(Find(FORM_LABEL, "Beanspruchbarkeit von Verbindungsmitteln"), nullptr);
    // 0x20 belongs to the masks of gamma_M2 and gamma_M4; the compact layout.
    EXPECT_EQ(Build(0x20, 0), 2);
    EXPECT_EQ(Field_Of(&g.gamma_M4)->x1, 10 + 200);
    EXPECT_NE(Find(FORM_LABEL, "Injektionsschrauben"), nullptr);
    EXPECT_EQ(Build(0x200, 0), 1);
    EXPECT_NE(Field_Of(&g.gamma_M7), nullptr);
}

TEST_F(Factor_Mask, FactorsFromTheAnnexAreReadOnlyAndBlueInLongLayouts)
{
    g.from_annex = 1;
    Build(7, 1);
    Form_Item_Rec *m0 = Field_Of(&g.gamma_M0);
    EXPECT_FALSE(Editable(m0));
    EXPECT_EQ(m0->colour, mask_palette.blue);
    Build(7, 0);
    m0 = Field_Of(&g.gamma_M0);
    EXPECT_FALSE(Editable(m0));
    EXPECT_EQ(m0->colour, mask_palette.black);
    // User values: the check box and the fields edit the record.
    g.from_annex = 0;
    Build(7, 1);
    EXPECT_TRUE(Editable(Field_Of(&g.gamma_M2)));
    Form_Item_Rec *box = Find(FORM_CHECK_BOX, "genormt)");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->bound_int, &g.from_annex);
    EXPECT_EQ(Type_Into(10 + 360, Field_Of(&g.gamma_M2)->y1, "1,35"), 1);
    EXPECT_DOUBLE_EQ(g.gamma_M2, 1.35);
}

// The long texts of page 1, with gamma_M0 and gamma_M2 (flags 7) and with the user's own factors
// of a bolted type also gamma_M1 (flags 15): no text reaches its gamma. On the screen, between
// the last pixel of each row's text (or its leader) and the first pixel of its gamma stand at
// least four columns of the background in the row's band: for the longest text, "Beanspruchbarkeit
// von Bauteilen bei Stabilitätsversagen", as for the shorter ones above and below it.
TEST_F(Factor_Mask, NoTextOfALongRowTouchesItsGamma)
{
    for (const int flags : {7, 15}) {
        SCOPED_TRACE(flags);
        Build(flags, 1);
        Form_Show_Area(area);
        const int background = Quorwin_Pixel(kLeft + 2, kTop + 2);
        // Whether column c (area coordinates) holds a pixel other than the background in the band
        // of the row with base line y.
        const auto inked = [&](int c, int y) {
            for (int r = y - 13; r <= y + 4; ++r)
                if (Quorwin_Pixel(kLeft + c, kTop + r) != background) return true;
            return false;
        };
        int rows = 0;
        for (const Form_Item_Rec *gamma : Items(FORM_LABEL)) {
            if (strcmp(gamma->text, "\xC0") != 0) continue;
            rows++;
            const int y = gamma->y1;
            // The gamma's first column, then back to the last column of the text before it.
            int first = gamma->x1 - 2;
            while (first < gamma->x1 + 12 && !inked(first, y)) first++;
            ASSERT_LT(first, gamma->x1 + 12) << "no gamma at y " << y;
            int last = first - 1;
            while (last > 10 && !inked(last, y)) last--;
            ASSERT_GT(last, 10) << "no text at y " << y;
            EXPECT_GE(first - last - 1, 4)
                << "text ends at " << last << ", gamma begins at " << first << ", y " << y;
        }
        EXPECT_EQ(rows, flags == 15 ? 3 : 2);
    }
}

struct Material_Mask : Mask_Fixture {
    Matl_Rec m;
    void SetUp() override
    {
        Mask_Fixture::SetUp();
        Matl_Init(&m);
    }
    void Build(int flags, int editable = 1, bool banded = false)
    {
        Form_Clear_Area(area);
        int y = 20;
        if (banded)
            Mask_Add_Material_Rows_Banded(&m, area, 10, &y, 22, 18, 0, editable, mask_palette.black, flags);
        else
            Mask_Add_Material_Rows(&m, area, 10, &y, 22, 18, 0, editable, mask_palette.black, flags);
    }
};

TEST_F(Material_Mask, AlloysHaveTheirOwnLabelListAndBox)
{
    m.kind = 2;
    Build(0);
    EXPECT_NE(Find(FORM_LABEL, "Legierung"), nullptr);
    Form_Item_Rec *list = Items(FORM_CHOICE_LIST).at(0);
    EXPECT_EQ(list->aux, 97);
    EXPECT_EQ(Find(FORM_CHECK_BOX, "Vorgabe")->x1, 10 + 265);
    m.kind = 0;
    Build(0);
    EXPECT_EQ(Items(FORM_CHOICE_LIST).at(0)->aux, 26);
    EXPECT_STREQ(Items(FORM_CHOICE_LIST).at(0)->entries[0].text, "S235");
    EXPECT_EQ(Find(FORM_CHECK_BOX, "Vorgabe")->x1, 10 + 242);
}

TEST_F(Material_Mask, UserStrengthsLockTheListAndMarkATensileStrengthBelowTheYield)
{
    m.user_values = 1;
    m.f_y_40 = m.f_y = 400;
    m.f_u_40 = m.f_u = 360;
    Build(0);
    EXPECT_FALSE(Editable(Items(FORM_CHOICE_LIST).at(0)));
    Form_Item_Rec *fu = Field_Of(&m.f_u_40);
    ASSERT_NE(fu, nullptr);
    EXPECT_EQ(fu->colour, mask_palette.red);
    EXPECT_EQ(Field_Of(&m.f_y_40)->colour, mask_palette.black);
    // One pair serves every thickness band.
    EXPECT_EQ(m.f_y_80, 400);
    EXPECT_EQ(m.f_y_over_80, 400);
    EXPECT_EQ(m.f_u_80, 360);
    // Banded: each band keeps its own pair and has its own fields.
    m.f_y_80 = 390;
    Build(0, 1, true);
    EXPECT_EQ(m.f_y_80, 390);
    EXPECT_NE(Field_Of(&m.f_u_over_80), nullptr);
    EXPECT_EQ(mask_material_banded, 0);
}

TEST_F(Material_Mask, OptionalRowsFollowTheirFlagsAndBetaAboveOneIsRefused)
{
    m.user_values = 1;
    Build(0x70);
    EXPECT_EQ(Field_Of(&m.E), nullptr);
    EXPECT_EQ(Field_Of(&m.beta_w), nullptr);
    Build(0x82);
    EXPECT_EQ(Field_Of(&m.E), nullptr);
    EXPECT_NE(Field_Of(&m.alpha_T), nullptr);
    Form_Item_Rec *beta = Field_Of(&m.beta_w);
    ASSERT_NE(beta, nullptr);
    const double before = m.beta_w;
    Quorwin_Clear_Message_Log();
    EXPECT_EQ(Type_Into(beta->x1, beta->y1, "1,3"), 1);
    EXPECT_EQ(m.beta_w, before);
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_EQ(Quorwin_Message_Log()[0].lines.at(0), "Der Wert muss zwischen 0 und 1 liegen");
    EXPECT_EQ(Type_Into(beta->x1, beta->y1, "0,9"), 1);
    EXPECT_EQ(m.beta_w, 0.9);
    Build(4);
    EXPECT_NE(Field_Of(&m.E), nullptr);
}

// With "Vorgabe" every strength row and optional row stands clear of its
// label, 4 pixels or more, with 99999. in every field, the long labels
// included.
TEST_F(Material_Mask, UserRowsStayClearOfTheirLabels)
{
    struct Case {
        const char *name;
        int kind, flags;
        bool banded;
    };
    const Case cases[] = {
        {"steel", 0, 0, false},
        {"steel with E, beta_w and alpha_T", 0, 0x86, false},
        {"steel in thickness bands", 0, 0x86, true},
        {"alloy", 2, 0x86, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Matl_Init(&m);
        m.kind = c.kind;
        m.user_values = 1;
        for (double *v : {&m.f_y_40, &m.f_u_40, &m.f_y_80, &m.f_u_80, &m.f_y_over_80, &m.f_u_over_80, &m.E,
                          &m.beta_w, &m.alpha_T})
            *v = 99999;
        Build(c.flags, 1, c.banded);
        ASSERT_NE(Field_Of(&m.f_u_40), nullptr);
        Expect_Rows_Clear(4);
    }
}

TEST_F(Material_Mask, TheDesignationFieldHoldsAtMost25Characters)
{
    strcpy(m.designation, "S355");
    Build(0);
    Form_Item_Rec *text = Items(FORM_TEXT_FIELD).at(0);
    EXPECT_EQ(text->y2, 25);
    Form_Show_Area(area);
    Quorwin_Script_Click(kLeft + text->x1 + 2, kTop + text->y1);
    Quorwin_Script_Text(std::string(40, 'X').c_str());
    Quorwin_Script_Key(FORM_KEY_ENTER);
    Form_Edit_Area(area);
    EXPECT_EQ(strlen(m.designation), 25u);
}
