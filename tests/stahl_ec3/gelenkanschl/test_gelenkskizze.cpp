// Report sketches of the hinged module: what the embedded fin plate shows and
// leaves out, and the legend's bolt class from the bolt table.
#include <gtest/gtest.h>

#include <string>

#include "hinge_test_util.h"
#include "stahl_ec3/elements/bolttab.h"
#include "stahl_ec3/gelenkanschl/gelenkskizze.h"
#include "testutil.h"

namespace {

using hinge_test::Fill_Fin_Plate;
using hinge_test::Refresh_Guard;
using testutil::Contains;

std::string Sketches(Hinge_Rec *rec)
{
    testutil::Doc_Capture doc;
    Hinge_Draw_Report_Sketches(rec, 0, doc.stream());
    return doc.raw();
}

int Count(const std::string &text, const std::string &part)
{
    int n = 0;
    for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) n++;
    return n;
}

TEST(Hinge_Draw_Report_Sketches, EmbeddedFinPlateHasTheMainSketchAndViewAAOnly)
{
    Refresh_Guard refresh;
    Hinge_Rec &w = hinge_work_rec;
    Fill_Fin_Plate(&w);
    w.geom.embedded_b = 1;
    w.geom.support = HINGE_SUPPORT_PLATE;
    Hinge_Check_Input(0, &w.geom, nullptr, 0, 0);
    const std::string doc = Sketches(&w);
    EXPECT_EQ(Count(doc, "#SHOWGRAFIC"), 2) << "main sketch and view A-A";
    EXPECT_TRUE(Contains(doc, "Schnitt A-A:"));
    EXPECT_FALSE(Contains(doc, "Schnitt B-B:"));
    EXPECT_FALSE(Contains(doc, "Gelenk")) << "no hinge marks";
    EXPECT_FALSE(Contains(doc, "Hauptträger:"));
    EXPECT_EQ(hinge_sections_enabled, 0);
    Hinge_Free(&w);
}

TEST(Hinge_Draw_Report_Sketches, OwnReportWithOneSideHasSectionBBAndHingeMarks)
{
    Refresh_Guard refresh;
    Hinge_Rec &w = hinge_work_rec;
    Fill_Fin_Plate(&w);
    Hinge_Check_Input(0, &w.geom, nullptr, 0, 0);
    w.output_options.scale = 20.0;
    const std::string doc = Sketches(&w);
    EXPECT_EQ(Count(doc, "#SHOWGRAFIC"), 3);
    EXPECT_TRUE(Contains(doc, "Schnitt B-B:"));
    EXPECT_FALSE(Contains(doc, "Schnitt C-C:"));
    EXPECT_TRUE(Contains(doc, "Gelenk"));
    EXPECT_TRUE(Contains(doc, "Hauptträger:"));
    EXPECT_TRUE(Contains(doc, "Maßstab 1:20.0"));
    Hinge_Free(&w);
}

TEST(Hinge_Draw_Report_Sketches, LegendTakesEveryBoltClassFromTheBoltTable)
{
    Refresh_Guard refresh;
    Hinge_Rec &w = hinge_work_rec;
    // The stainless classes 7 to 9 lie beyond the seven carbon-steel names.
    for (int k : {5, 6, 9}) {
        Fill_Fin_Plate(&w);
        w.geom.bolt.class_index = k;
        Hinge_Propagate_Grade_And_Bolt(&w.geom);
        Hinge_Check_Input(0, &w.geom, nullptr, 0, 0);
        const std::string doc = Sketches(&w);
        const std::string name = Bolt_Get_Class_Name(w.geom.bolt.class_index);
        ASSERT_FALSE(name.empty()) << k;
        EXPECT_TRUE(Contains(doc, "Schrauben M20-" + name)) << k << ": " << name;
        Hinge_Free(&w);
    }
}

TEST(Hinge_Draw_Report_Sketches, NotchCornersAreBoredOrRounded)
{
    Refresh_Guard refresh;
    Hinge_Rec &w = hinge_work_rec;
    // The beam's outline (" 18 n x y ...") has 8 corners without a notch; the
    // notch's inner corner becomes a quarter of a circle when rounded (6 arc
    // points and its two ends: 15 in all) and three quarters when bored (29).
    const char *outline[3] = {"\n 18 8 ", "\n 18 29 ", "\n 18 15 "};
    for (int k = 0; k < 3; k++) {
        Fill_Fin_Plate(&w);
        Hinge_Side_Rec &s = w.geom.side[HINGE_RIGHT];
        s.notch_top = k > 0;
        s.notch_with_hole = k == 1;
        Hinge_Check_Input(0, &w.geom, nullptr, 0, 0);
        EXPECT_TRUE(Contains(Sketches(&w), outline[k])) << k;
        Hinge_Free(&w);
    }
}

TEST(Hinge_Draw_Report_Sketches, EndPlateSectionsShowLabelsWeldsAndBoltNumbers)
{
    Refresh_Guard refresh;
    Hinge_Rec &w = hinge_work_rec;
    Fill_Fin_Plate(&w);
    w.geom.conn_type = HINGE_TYPE_END_PLATE;
    Hinge_Side_Rec &s = w.geom.side[HINGE_RIGHT];
    s.end_plate.t = 10, s.end_plate.b = 150, s.end_plate.l = 180;
    s.ht_rows = 2, s.ht_edge_z = 40, s.ht_pitch_z[0] = 100, s.ht_cols = 2, s.ht_edge_x = 30;
    s.ht_bolt = w.geom.bolt;
    Hinge_Check_Input(0, &w.geom, nullptr, 0, 0);
    const std::string doc = Sketches(&w);
    const size_t bb = doc.find("Schnitt B-B:");
    ASSERT_NE(bb, std::string::npos);
    const std::string section = doc.substr(bb);
    EXPECT_TRUE(Contains(section, "Blech"));
    EXPECT_TRUE(Contains(section, "180x150x10")) << "l x b x t";
    // the web's two welds to the plate, each with its symbol, and the four bolts numbered
    EXPECT_EQ(Count(section, "a4"), 2);
    for (const char *n : {"«1»", "«2»", "«3»", "«4»"}) EXPECT_TRUE(Contains(section, n)) << n;
    // view A-A: the web's welds at the plate's face above and below the web
    const size_t aa = doc.find("Schnitt A-A:");
    ASSERT_NE(aa, std::string::npos);
    EXPECT_EQ(Count(doc.substr(aa, bb - aa), "a4"), 2);
    Hinge_Free(&w);
}

} // namespace
