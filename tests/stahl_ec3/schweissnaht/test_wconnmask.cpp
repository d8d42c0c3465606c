// The welded connection module's input page: the translation of the weld
// layout, seam, contact share and checks between record and mask, the
// refresh after an edit (slots rebuilt for a new section, the throat
// preset), the rows the page shows, and the weld colour of its sketch.
#include "ui/masks/mask_fixture.h"

#include <cmath>

#include "platform/quortrace.h"
#include "stahl_ec3/schweissnaht/wconnmask.h"
#include "stahl_ec3/schweissnaht/wconnscreen.h"
#include "wconn_test_util.h"

namespace {

struct Wconn_Mask : Mask_Fixture {
    wconn_test::Wconn_Holder h;
    Wconn_Mask_Rec *m = Wconn_Mask_Variables();
    void SetUp() override
    {
        Mask_Fixture::SetUp();
        Quorwin_Clear_Message_Log();
        // Flat bar 120 x 15 on a 25 mm plate, welds a = 5 mm on both faces.
        wconn_test::Fill_Flat_Tee(&h.rec, 120, 15, 25, 5, 120, 0);
        Wconn_Mask_Load(&h.rec);
    }
    void TearDown() override
    {
        m->single_seam = 0;
        m->export_request = m->import_request = m->preset_request = 0;
        Mask_Fixture::TearDown();
    }
    int Build()
    {
        Form_Clear_Area(area);
        int y = 20;
        return Wconn_Mask_Page(&h.rec, area, 10, &y, 22, 18, 760, 1);
    }
};

} // namespace

TEST_F(Wconn_Mask, LayoutSeamAndCheckSwitchesTravelBetweenRecordAndMask)
{
    Wconn_Weld_Rec &w = h.rec.weld;
    const struct {
        int all_round, seam, full, layout, single_seam;
    } loads[] = {
        {1, 2, 1, WCONN_LAYOUT_FULL_BUTT, 1}, // a through-welded butt weld all round
        {0, 2, 0, WCONN_LAYOUT_SINGLE, 1},    // single butt welds
        {1, 0, 0, WCONN_LAYOUT_ALL_ROUND, 0},
        {0, 0, 0, WCONN_LAYOUT_SINGLE, 0},
    };
    for (const auto &c : loads) {
        w.all_round = c.all_round, w.seam_type = c.seam, w.full_penetration = c.full;
        Wconn_Mask_Load(&h.rec);
        EXPECT_EQ(m->layout, c.layout) << c.all_round << c.seam << c.full;
        EXPECT_EQ(m->single_seam, c.single_seam);
        // Stored again, the record is what it was.
        w.all_round = w.seam_type = w.full_penetration = 7;
        Wconn_Mask_Store(&h.rec);
        EXPECT_EQ(w.all_round, c.all_round);
        EXPECT_EQ(w.seam_type, c.seam);
        EXPECT_EQ(w.full_penetration, c.full);
    }
    w.skip_length_check = 1, w.skip_throat_check = 0, w.contact_share = 0.4;
    h.rec.standard = 1;
    Wconn_Mask_Load(&h.rec);
    EXPECT_EQ(m->length_check, 0);
    EXPECT_EQ(m->throat_check, 1);
    EXPECT_DOUBLE_EQ(m->percent, 40);
    EXPECT_EQ(m->standard_flag, 0);
    m->percent = 75;
    m->length_check = 1;
    Wconn_Mask_Store(&h.rec);
    EXPECT_DOUBLE_EQ(w.contact_share, 0.75);
    EXPECT_EQ(w.skip_length_check, 0);
}

TEST_F(Wconn_Mask, PercentFieldIsHeldBetweenZeroAndHundred)
{
    const double cases[][2] = {{-5, 0}, {150, 100}, {75, 75}, {0, 0}, {100, 100}, {NAN, 0}};
    for (const auto &c : cases) {
        double v = c[0];
        Mask_Clamp_Percent(&v);
        EXPECT_EQ(v, c[1]) << c[0];
    }
}

// The flat bar's weld edges: slots 0 and 3 the ends of length t, 1 and 2
// the faces of length h.
TEST_F(Wconn_Mask, ANewSectionRebuildsTheSlotsAndAThroatEditKeepsThem)
{
    Wconn_Weld_Rec &w = h.rec.weld;
    w.weld_a[0] = 3;
    w.section.h = 100;
    Wconn_Mask_Refresh(&h.rec);
    EXPECT_EQ(w.weld_count, 4);
    const double lengths[4] = {15, 100, 100, 15};
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(w.weld_l[i], lengths[i], 1e-9) << i;
        EXPECT_GT(w.weld_number[i], 0) << i;
    }
    EXPECT_EQ(w.weld_a[0], 3); // the throats stay
    EXPECT_EQ(w.weld_a[1], 5);
    EXPECT_NEAR(m->section_copy.h, 100, 1e-9);

    // Only one throat and one length change: the other slots keep theirs;
    // a length beyond its edge is lowered to the edge.
    w.weld_l[1] = 60;
    w.weld_a[2] = 7;
    w.weld_l[0] = 40;
    Wconn_Mask_Refresh(&h.rec);
    EXPECT_NEAR(w.weld_l[1], 60, 1e-9);
    EXPECT_EQ(w.weld_a[2], 7);
    EXPECT_EQ(w.weld_a[1], 5);
    EXPECT_NEAR(w.weld_l[0], 15, 1e-9);
}

TEST_F(Wconn_Mask, PresetGivesEveryExistingWeldTheThroatAndLeavesEmptySlotsEmpty)
{
    Wconn_Weld_Rec &w = h.rec.weld;
    w.a_w = 4;
    w.weld_a[1] = 6;
    w.weld_a[2] = 0.005; // below 0.01 mm: no weld
    m->preset_request = 1;
    Wconn_Mask_Refresh(&h.rec);
    EXPECT_EQ(w.weld_a[0], 0);
    EXPECT_EQ(w.weld_a[1], 4);
    EXPECT_EQ(w.weld_a[2], 0.005);
    EXPECT_EQ(w.weld_a[3], 0);
    EXPECT_EQ(w.a_w_fo, 4);
    EXPECT_EQ(w.a_w_fu, 4);
    EXPECT_EQ(m->preset_request, 0);
}

TEST_F(Wconn_Mask, PageRowsFollowLayoutAndStandard)
{
    Wconn_Weld_Rec &w = h.rec.weld;
    Build();
    // Single welds: a and l of the slots carrying a number, and the preset.
    for (int i = 0; i < 4; i++) {
        EXPECT_NE(Field_Of(&w.weld_a[i]), nullptr) << i;
        EXPECT_NE(Field_Of(&w.weld_l[i]), nullptr) << i;
    }
    EXPECT_NE(Field_Of(&w.a_w), nullptr);
    EXPECT_NE(Field_Of(&m->percent), nullptr);
    EXPECT_NE(Find(FORM_CHECK_BOX, "Überprüfung der Nahtlänge"), nullptr);
    EXPECT_NE(Find(FORM_RADIO_BUTTON, "mit dem vereinfachten Verfahren"), nullptr);
    EXPECT_EQ(Field_Of(&w.a_w_fo), nullptr);
    // The section's rows come from the profile selection panel.
    EXPECT_NE(Field_Of(&w.section.h), nullptr);
    EXPECT_EQ(Find(FORM_LABEL, "Materialsicherheitsbeiwert"), nullptr);

    // The contact share's field refuses typed numbers outside 0 to 100 %.
    double low = -1, high = -1;
    EXPECT_TRUE(Form_Value_Range(Mask_Clamp_Percent, &low, &high));
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);

    // The through-welded butt weld shows only the contact share.
    m->layout = WCONN_LAYOUT_FULL_BUTT;
    Build();
    EXPECT_EQ(Field_Of(&w.weld_a[1]), nullptr);
    EXPECT_NE(Field_Of(&m->percent), nullptr);

    // DIN 18800: one material factor, the simplified method, fillet welds.
    h.rec.standard = 1;
    h.rec.weld_method = 1;
    m->layout = WCONN_LAYOUT_SINGLE;
    m->single_seam = 1;
    Build();
    EXPECT_NE(Find(FORM_LABEL, "Materialsicherheitsbeiwert"), nullptr);
    EXPECT_NE(Field_Of(&h.rec.gamma_m), nullptr);
    EXPECT_EQ(h.rec.weld_method, 0);
    EXPECT_EQ(m->single_seam, 0);
    EXPECT_EQ(Find(FORM_RADIO_BUTTON, "mit dem vereinfachten Verfahren"), nullptr);
    EXPECT_EQ(Find(FORM_CHECK_BOX, "Überprüfung der Nahtlänge"), nullptr);
}

TEST_F(Wconn_Mask, SingleButtWeldsDrawBrown)
{
    const int brown = 0x804000, blue = 0x0402fc;
    for (int seam : {0, 1}) {
        m->single_seam = seam;
        Quorwin_Record_Draws(1);
        Wconn_Fit_View_Scale(15, 370, 170, &h.rec.weld);
        Wconn_Draw_View(15, 15, 385, 185, &h.rec.weld);
        Quorwin_Record_Draws(0);
        int welds = 0;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.kind == QUORWIN_DRAW_THICK_LINE && d.width == 2) {
                EXPECT_EQ(d.colour, seam ? brown : blue);
                welds++;
            }
        EXPECT_EQ(welds, 2) << seam;
    }
}
