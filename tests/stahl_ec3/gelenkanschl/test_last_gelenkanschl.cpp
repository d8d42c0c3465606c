// Load table of the hinged module: its block in the data file, the removal
// of empty cases, the horizontal-shear test and the printout.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "hinge_test_util.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "testutil.h"

using hinge_test::Hinge_Holder;
using testutil::Contains;
using testutil::Doc_Capture;

namespace {

// Checks the load table of the hinged module from allocation to printout, with each test working
// on the table inside its own Hinge_Holder. A table has two arrays, entries_0 and entries_1, and
// its kind tells which of them is active, so a test must fill the array matching the kind it
// allocated with. Tests mostly allocate, fill cases through Set_Case, call the function under test
// and then compare the table, the block text or the printed lines. Set_Case touches only the name
// and the side 1 forces, and leaving out v1y sets it back to 0.
void Set_Case(Hinge_Load_Rec &e, const char *name, double n1, double v1z, double v1y = 0)
{
    std::snprintf(e.name, sizeof e.name, "%s", name);
    e.n_1 = n1, e.v_1z = v1z, e.v_1y = v1y;
}

TEST(HingeLoadBlock, RoundTripKeepsNamesForcesAndBothArrays)
{
    Hinge_Holder h;
    // The arguments after the table are the case count and the kind: two cases, with entries_1
    // active.
    Hinge_Load_Alloc(&h.rec.loads, 2, 1);
    Set_Case(h.rec.loads.entries_1[0], "Wind links", 120e3, -35.5e3, 2.25e3);
    Set_Case(h.rec.loads.entries_1[1], "", -80e3, 0);
    // This value goes into the inactive array on purpose: the block must carry both arrays, not
    // just the active one.
    h.rec.loads.entries_0[1].v_2z = 7.5;
    testutil::Doc_Stream f;
    ASSERT_EQ(Hinge_Load_Write(f.f, &h.rec.loads), 0);
    const std::string text = f.text();
    // version, kind, count; the first array comes first, every name a token of 40
    EXPECT_EQ(text.rfind(" 1\n 1 2 0\n " + std::string(40, '~') + "\n", 0), 0u) << text;
    // Blanks are written as ~ so that a name stays one token: 10 characters of name plus 30 of
    // padding give 40. Reading turns them back and strips the padding.
    EXPECT_TRUE(Contains(text, " Wind~links" + std::string(30, '~') + "\n")) << text;

    Hinge_Holder back;
    testutil::Input in(text);
    // No allocation comes before the read: count and kind are taken from the block itself.
    ASSERT_EQ(Hinge_Load_Read(in.f, &back.rec.loads), 0);
    const Hinge_Load_Tab &t = back.rec.loads;
    ASSERT_EQ(t.count, 2);
    EXPECT_EQ(t.kind, 1);
    EXPECT_STREQ(t.entries_1[0].name, "Wind links");
    EXPECT_STREQ(t.entries_1[1].name, "");
    EXPECT_DOUBLE_EQ(t.entries_1[0].n_1, 120e3);
    EXPECT_DOUBLE_EQ(t.entries_1[0].v_1z, -35.5e3);
    EXPECT_DOUBLE_EQ(t.entries_1[0].v_1y, 2.25e3);
    EXPECT_DOUBLE_EQ(t.entries_1[1].n_1, -80e3);
    EXPECT_DOUBLE_EQ(t.entries_0[1].v_2z, 7.5);
}

// A table of the active array alone (the loads the calculation is handed)
// holds no other array, nor does its copy; its block in the data file is
// that of the full table with the same cases, so it reads back whole.
TEST(HingeLoadBlock, AnActiveTableHoldsOneArrayAndWritesAsAFullOne)
{
    Hinge_Holder active, full;
    Hinge_Load_Alloc_Active(&active.rec.loads, 3, 1);
    Hinge_Load_Alloc(&full.rec.loads, 3, 1);
    ASSERT_NE(active.rec.loads.entries_1, nullptr);
    EXPECT_EQ(active.rec.loads.entries_0, nullptr);
    // A fresh case is named with one blank, not with an empty string.
    EXPECT_STREQ(active.rec.loads.entries_1[2].name, " ");
    for (Hinge_Holder *h : {&active, &full}) Set_Case(h->rec.loads.entries_1[1], "G+Q", -250e3, 40e3);
    // The case index counts from 0, and the test must look in entries_1 here because entries_0 is
    // null.
    EXPECT_EQ(Hinge_Load_Case_Nonzero(&active.rec.loads, 1), 1);

    Hinge_Holder copy;
    Hinge_Load_Copy(&active.rec.loads, &copy.rec.loads);
    ASSERT_EQ(copy.rec.loads.count, 3);
    EXPECT_EQ(copy.rec.loads.entries_0, nullptr);
    EXPECT_STREQ(copy.rec.loads.entries_1[1].name, "G+Q");
    EXPECT_DOUBLE_EQ(copy.rec.loads.entries_1[1].v_1z, 40e3);

    testutil::Doc_Stream a, f;
    ASSERT_EQ(Hinge_Load_Write(a.f, &active.rec.loads), 0);
    ASSERT_EQ(Hinge_Load_Write(f.f, &full.rec.loads), 0);
    const std::string text = a.text();
    // Equal texts mean that the array the active table lacks is written as untouched default
    // cases.
    EXPECT_EQ(text, f.text());
    Hinge_Holder back;
    testutil::Input in(text);
    ASSERT_EQ(Hinge_Load_Read(in.f, &back.rec.loads), 0);
    ASSERT_EQ(back.rec.loads.count, 3);
    EXPECT_STREQ(back.rec.loads.entries_1[1].name, "G+Q");
    EXPECT_DOUBLE_EQ(back.rec.loads.entries_1[1].n_1, -250e3);
    // The default name of one blank is written as padding only, so it comes back empty.
    EXPECT_STREQ(back.rec.loads.entries_0[1].name, "");

    // Kind 0 holds its own array; a full allocation afterwards holds both.
    Hinge_Load_Alloc_Active(&active.rec.loads, 1, 0);
    EXPECT_NE(active.rec.loads.entries_0, nullptr);
    EXPECT_EQ(active.rec.loads.entries_1, nullptr);
    Hinge_Load_Alloc(&active.rec.loads, 1, 0);
    EXPECT_NE(active.rec.loads.entries_1, nullptr);
}

TEST(HingeLoadBlock, LongNameIsCutToFortyInFileAndMemory)
{
    Hinge_Holder h;
    Hinge_Load_Alloc(&h.rec.loads, 1, 0);
    const std::string name45(45, 'A');
    // The bound counts the terminating zero, so the 45 characters are already cut in memory,
    // before anything is written.
    std::snprintf(h.rec.loads.entries_0[0].name, HINGE_LOAD_NAME_SIZE, "%s", name45.c_str());
    testutil::Doc_Stream f;
    ASSERT_EQ(Hinge_Load_Write(f.f, &h.rec.loads), 0);
    EXPECT_TRUE(Contains(f.text(), " " + std::string(40, 'A') + "\n"));
    EXPECT_EQ(std::strlen(h.rec.loads.entries_0[0].name), 40u);
}

struct Bad_Block {
    const char *what, *text;
};

const Bad_Block kBadBlocks[] = {
    {"newer block version", " 2\n 0 1 0\n a\n 0 0 0 0 0 0\n"},
    {"missing count", " 1\n 0\n"},
    {"name longer than its field",
     " 1\n 0 1 0\n AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\n 0 0 0 0 0 0\n"},
    {"force not a finite number", " 1\n 0 1 0\n a\n nan 0 0 0 0 0\n"},
    {"force missing", " 1\n 0 1 0\n a\n 1 2 3\n"},
};

TEST(HingeLoadBlock, MalformedBlocksFail)
{
    for (const auto &b : kBadBlocks) {
        SCOPED_TRACE(b.what);
        Hinge_Holder h;
        testutil::Input in(b.text);
        // A failed read is reported as 1, a successful one as 0.
        EXPECT_EQ(Hinge_Load_Read(in.f, &h.rec.loads), 1);
    }
}

TEST(HingeLoadBlock, VersionZeroHasNoHorizontalShears)
{
    Hinge_Holder h;
    // A version 0 entry has four forces where version 1 has six. The second name and its zeros
    // belong to the other array, and the fourth number, 4000, lands in v_2z.
    testutil::Input in(" 0\n 0 1 0\n Lk~1\n 1000 2000 3000 4000\n x\n 0 0 0 0\n");
    ASSERT_EQ(Hinge_Load_Read(in.f, &h.rec.loads), 0);
    const Hinge_Load_Rec &e = h.rec.loads.entries_0[0];
    EXPECT_STREQ(e.name, "Lk 1");
    EXPECT_DOUBLE_EQ(e.v_2z, 4000);
    EXPECT_EQ(e.v_1y, 0.0);
}

TEST(HingeLoadDrop, EmptyCasesLeaveAndTheRestKeepsOrder)
{
    Hinge_Holder h;
    Hinge_Load_Tab &t = h.rec.loads;
    Hinge_Load_Alloc(&t, 5, 0);
    Set_Case(t.entries_0[0], "a", 1000, 0);
    // 0.0005 N counts as empty while the 0.002 N of the next case does not; the limit lies between
    // them. Index 3 is never filled and is empty as well.
    Set_Case(t.entries_0[1], "leer", 0.0005, 0);
    Set_Case(t.entries_0[2], "c", 0, 0.002);
    Set_Case(t.entries_0[4], "e", 0, -3000);
    std::vector<int> dropped;
    Hinge_Load_Drop_Empty(&t, &dropped);
    ASSERT_EQ(t.count, 3);
    EXPECT_STREQ(t.entries_0[0].name, "a");
    EXPECT_STREQ(t.entries_0[1].name, "c");
    EXPECT_STREQ(t.entries_0[2].name, "e");
    EXPECT_DOUBLE_EQ(t.entries_0[2].v_1z, -3000);
    // Each case kept keeps its number of the table it came from; the
    // numbers of the removed ones are handed back in their order.
    EXPECT_EQ(Hinge_Load_Case_Number(&t, 0), 1);
    EXPECT_EQ(Hinge_Load_Case_Number(&t, 1), 3);
    EXPECT_EQ(Hinge_Load_Case_Number(&t, 2), 5);
    EXPECT_EQ(dropped, (std::vector<int>{2, 4}));
    // This is the inverse lookup, from input number to present index: number 5 now sits at index
    // 2, and a removed number gives -1.
    EXPECT_EQ(Hinge_Load_Case_Of_Number(&t, 5), 2);
    EXPECT_EQ(Hinge_Load_Case_Of_Number(&t, 4), -1);
    // A second removal (the working copy's) keeps the numbers.
    Hinge_Load_Drop_Empty(&t);
    // Nothing is left to remove, and the cases must not be renumbered 1, 2, 3 by their new places.
    EXPECT_EQ(Hinge_Load_Case_Number(&t, 1), 3);

    Hinge_Load_Alloc(&t, 3, 1);
    Hinge_Load_Drop_Empty(&t);
    // With all three cases empty one still stays, so the count does not fall to 0.
    EXPECT_EQ(t.count, 1);
}

TEST(HingeLoadShearY, OnlyConventionalFinPlatesUnderTheEurocode)
{
    Hinge_Holder h;
    Hinge_Rec &r = h.rec;
    r.geom.conn_type = HINGE_TYPE_FIN_PLATE;
    r.geom.side[HINGE_RIGHT].present = 1;
    Hinge_Load_Alloc(&r.loads, 1, 0);
    Set_Case(r.loads.entries_0[0], "", 0, 0, 10e3);
    // All conditions hold here: fin plate, method 0, standard 0 and a force on a present side.
    // Each step below breaks one of them, after restoring the one before.
    EXPECT_EQ(Hinge_Load_Has_Shear_Y(&r), 1);
    r.geom.conn_type = HINGE_TYPE_END_PLATE;
    EXPECT_EQ(Hinge_Load_Has_Shear_Y(&r), 0);
    r.geom.conn_type = HINGE_TYPE_FIN_PLATE;
    r.geom.method = 1;
    EXPECT_EQ(Hinge_Load_Has_Shear_Y(&r), 0);
    r.geom.method = 0;
    r.standard = 1;
    EXPECT_EQ(Hinge_Load_Has_Shear_Y(&r), 0);
    r.standard = 0;
    r.geom.side[HINGE_RIGHT].present = 0; // the force is on an absent side
    EXPECT_EQ(Hinge_Load_Has_Shear_Y(&r), 0);
}

TEST(HingeLoadPrint, LinesUpToFourCasesTableFromFive)
{
    Hinge_Holder h;
    Hinge_Rec &r = h.rec;
    r.geom.side[HINGE_RIGHT].present = 1;
    Hinge_Load_Alloc(&r.loads, 4, 1);
    // Forces are entered in N and printed in kN, so the cases read 100.00, 200.00 and 300.00; the
    // fourth is overwritten next.
    for (int i = 0; i < 4; ++i) Set_Case(r.loads.entries_1[i], "", 100e3 * (i + 1), 0);
    Set_Case(r.loads.entries_1[3], "", 0, 0.002); // above 0.001 N, but not listed in lines
    Doc_Capture lines;
    Hinge_Load_Print(&r, lines.stream(), 1);
    const std::string l = lines.text();
    // The line ends after N because the shear of this case is zero.
    EXPECT_TRUE(Contains(l, "Lk 1: ╬tN╬\\1,Ed╬r = 100.00 kN  \n")) << l;
    EXPECT_TRUE(Contains(l, "Lk 3: ╬tN╬\\1,Ed╬r = 300.00 kN  \n")) << l;
    EXPECT_FALSE(Contains(l, "Lk 4")) << l;

    Hinge_Load_Alloc(&r.loads, 5, 1);
    for (int i = 0; i < 5; ++i) Set_Case(r.loads.entries_1[i], "", 100e3, -20e3);
    Doc_Capture table;
    Hinge_Load_Print(&r, table.stream(), 1);
    const std::string t = table.raw();
    // two shown columns of side 1: 9.0·2 + 4.5 = 22.5
    EXPECT_TRUE(
        Contains(t, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n4.5 22.500000\n Lk      N╬\\1,Ed╬r    V╬\\1,Ed╬r\n"))
        << t;
    // The last row proves that all five cases are listed, with the sign of the shear kept.
    EXPECT_TRUE(Contains(t, " 5      100.00   -20.00\n")) << t;
}

TEST(HingeLoadPrint, SingleEmptyCasePrintsNothing)
{
    Hinge_Holder h;
    h.rec.geom.side[HINGE_RIGHT].present = 1;
    Doc_Capture doc;
    // Nothing was allocated or filled, so the print meets the holder's initial table and must not
    // write even a heading.
    Hinge_Load_Print(&h.rec, doc.stream(), 1);
    EXPECT_EQ(doc.raw(), "");
}

} // namespace
