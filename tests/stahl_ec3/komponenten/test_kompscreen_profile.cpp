// The component pages whose member can come from a rolled profile show the
// profile selection rows for it: I-like sections on the column pages, angles
// on the flange-cleat page, with the material rows of the profile.
#include "kompscreen_test_util.h"

#include "stahl_ec3/sections/xsect.h"

using Profile_Page = screen_test::Comp_Page;

TEST_F(Profile_Page, ColumnPageOffersTheIClassesWithTheProfilesMaterial)
{
    Xsect_Rec &s = h.rec.comp1.profile;
    h.rec.comp1.from_profile = 1;
    s.source = XSECT_SOURCE_PARAM;
    s.type = XSECT_ANGLE; // not an I-like section: the page resets it
    Build(1, 1);
    ASSERT_NE(Find(FORM_RADIO_BUTTON, "Profil aus Zudereredurez"), nullptr);
    EXPECT_EQ(Find(FORM_RADIO_BUTTON, "Profil aus Zudereredurez")->bound_int, &s.source);
    EXPECT_NE(Choice_Of(&s.type), nullptr);
    EXPECT_EQ(s.type, XSECT_I);
    EXPECT_NE(Field_Of(&s.h), nullptr);
    EXPECT_NE(Field_Of(&s.t_w), nullptr);
    EXPECT_NE(Choice_Of(&s.matl.grade), nullptr);
    // Typed-in dimensions instead: no profile rows.
    h.rec.comp1.from_profile = 0;
    Build(1, 1);
    EXPECT_EQ(Find(FORM_RADIO_BUTTON, "Profil aus Zudereredurez"), nullptr);
}

TEST_F(Profile_Page, CleatPageTakesAnAngle)
{
    Xsect_Rec &s = h.rec.comp6.profile;
    h.rec.comp6.profile_flag = 1;
    s.source = XSECT_SOURCE_PARAM;
    s.type = XSECT_I;
    Build(6, 1);
    EXPECT_EQ(s.type, XSECT_ANGLE); // the one allowed type, without a list
    EXPECT_EQ(Choice_Of(&s.type), nullptr);
    EXPECT_NE(Find(FORM_LABEL, "L-Profil"), nullptr);
    EXPECT_NE(Field_Of(&s.h), nullptr);
    EXPECT_NE(Field_Of(&s.b_fo), nullptr);
}
