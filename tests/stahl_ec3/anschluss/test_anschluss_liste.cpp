// The input listing of the cover-plate splice.
#include <gtest/gtest.h>

#include <string>

#include "splice_fixture.h"
#include "stahl_ec3/anschluss/anschluss_liste.h"
#include "stahl_ec3/anschluss/datencheck.h"
#include "testutil.h"

using testutil::Contains;

namespace {

struct SpliceListing : ::testing::Test {
    Joint_Rec joint{};
    Joint_Geom_Rec &g = joint.geom;
    void SetUp() override { splice_test::Fill_Splice(joint); }
    void TearDown() override { Joint_Free(&joint); }
    std::string List(int &result, int extra_info = 0)
    {
        Joint_Check_Data(&g, 0, nullptr, 0, 0); // derives e11, e22, w1 as the driver does
        testutil::Doc_Capture doc;
        result = Joint_Print_Input(&g, doc.stream(), extra_info);
        return doc.text();
    }
};

} // namespace

TEST(JointListing, NullArgumentsPrintNothing)
{
    Joint_Geom_Rec g{};
    EXPECT_EQ(Joint_Print_Input(nullptr, stdout, 0), 0);
    EXPECT_EQ(Joint_Print_Input(&g, nullptr, 0), 0);
}

// Equal bars and equal bolt patterns: one section, one count line. The
// derived distances are those of the input check (e22 = 200 - 50 - 100 = 50,
// e11 = (330 - 10)/2 - 110 = 50, w1 = 330 - 2·110 = 110); the plates are
// centred on the system line: Δz = z_s + 0 - b/2 = 100 - 100 = 0.
TEST_F(SpliceListing, FlatBarSpliceWithEqualPatterns)
{
    int result = -1;
    const std::string text = List(result);
    EXPECT_EQ(result, 0);
    const char *expected[] = {
        "╬HTräger\n",
        "╬HNachweisparameter\ngeschraubter Laschenanschluss:\nSpalt zwischen den Trägern ús = 10.0 "
        "mm\nLaschen am "
        "Träger:\n2 Laschen: ",
        "Abstand Oberkante Lasche von Oberkante Träger (links) úz╬\\Lw╬r = 0.0 mm (Laschen mittig bzgl. der "
        "Systemlinie)\nSchrauben im Träger:\n2 x 2 Schrauben\nGewinde in der Scherfuge\n",
        "Achsabstände der Schrauben quer zum Zugrand e╬\\2╬r = 50.0 mm, e╬\\22╬r = 50.0 mm\n"
        "Achsabstände der Schrauben zum Zugrand e╬\\1╬r = 40.0 mm, e╬\\11╬r = 50.0 mm\n"
        "Achsabstand der Schraubenreihen in Zugrichtung p╬\\1╬r = 70.0 mm\n"
        "Achsabstand der Schraubenreihen quer zur Zugrichtung p╬\\2╬r = 100.0 mm\n"
        "mittiger Achsabstand der Schraubenreihen in Zugrichtung w╬\\1╬r = 110.0 mm\n",
    };
    for (const char *e : expected) EXPECT_TRUE(Contains(text, e)) << e << "\n---\n" << text;
    EXPECT_FALSE(Contains(text, "links: "));
    EXPECT_FALSE(Contains(text, "Höhenversatz"));
}

// Different bars and patterns: "links: " and "rechts: " blocks.
TEST_F(SpliceListing, DifferentBarsAndPatternsAreListedPerBeam)
{
    splice_test::Set_Flat_Bar(g.side[1].section, 200.0, 25.0);
    g.plate_group[1].bolts_right.e1 = 45.0;
    int result = -1;
    const std::string text = List(result);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Contains(text, "links: ")) << text;
    EXPECT_TRUE(Contains(text, "rechts: ")) << text;
    EXPECT_TRUE(Contains(text, "links: 2 x 2 Schrauben\n")) << text;
    EXPECT_TRUE(Contains(text, "rechts: 2 x 2 Schrauben\n")) << text;
    // Right bar: u = 45 + 70 = 115, e11 = 160 - 115 = 45.
    EXPECT_TRUE(Contains(text, "e╬\\1╬r = 45.0 mm, e╬\\11╬r = 45.0 mm\n")) << text;
}
