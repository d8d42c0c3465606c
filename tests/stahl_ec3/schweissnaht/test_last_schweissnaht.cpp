// The load table of the welded connection module: allocation, removal of
// empty cases, the load block of the data file and the printout.
#include <gtest/gtest.h>

#include <string>

#include "output/olimark.h"
#include "platform/kiv.h"
#include "testutil.h"
#include "wconn_test_util.h"

namespace {

using testutil::Contains;
using wconn_test::Wconn_Holder;

void Set_Case(Wconn_Rec *rec, int i, const char *name, double N)
{
    std::snprintf(rec->loads.cases[i].name, WCONN_LOAD_NAME_SIZE, "%s", name);
    rec->loads.cases[i].N = N;
}

TEST(Wconn_Load, AllocationGivesAtLeastOneBlankCase)
{
    Wconn_Holder h;
    for (int n : {0, -3}) {
        EXPECT_EQ(1, Wconn_Load_Alloc(&h.rec, n));
        EXPECT_EQ(1, h.rec.loads.count);
        EXPECT_STREQ(" ", h.rec.loads.cases[0].name);
        EXPECT_EQ(0.0, h.rec.loads.cases[0].N);
    }
    EXPECT_EQ(3, Wconn_Load_Alloc(&h.rec, 3));
    EXPECT_EQ(7, Wconn_Load_Alloc(nullptr, 7));
}

TEST(Wconn_Load, EmptyCasesAreRemovedKeepingTheOrder)
{
    Wconn_Holder h;
    Wconn_Load_Alloc(&h.rec, 3);
    Set_Case(&h.rec, 0, "eins", 1000.0);
    Set_Case(&h.rec, 1, "leer", 0.0005);
    Set_Case(&h.rec, 2, "drei", 0.0);
    h.rec.loads.cases[2].M_y = 5.0e5;
    EXPECT_EQ(2, Wconn_Load_Remove_Empty(&h.rec));
    EXPECT_EQ(2, h.rec.loads.count);
    EXPECT_STREQ("eins", h.rec.loads.cases[0].name);
    EXPECT_STREQ("drei", h.rec.loads.cases[1].name);
    EXPECT_EQ(5.0e5, h.rec.loads.cases[1].M_y);
    // The report names each case by its number of the input table: "drei" stays Lk 3.
    EXPECT_EQ(1, Wconn_Load_Case_Number(&h.rec, 0));
    EXPECT_EQ(3, Wconn_Load_Case_Number(&h.rec, 1));
    // A second removal (the working copy) keeps the numbers.
    EXPECT_EQ(2, Wconn_Load_Remove_Empty(&h.rec));
    EXPECT_EQ(3, Wconn_Load_Case_Number(&h.rec, 1));

    Wconn_Load_Alloc(&h.rec, 2);
    Set_Case(&h.rec, 1, "nichts", 0.0);
    EXPECT_EQ(0, Wconn_Load_Remove_Empty(&h.rec));
    EXPECT_EQ(1, h.rec.loads.count);
}

std::string Block(Wconn_Rec *rec)
{
    testutil::Doc_Stream out;
    EXPECT_EQ(0, Wconn_Load_Write(out.f, rec));
    return out.text();
}

TEST(Wconn_Load, NamesOfFortyCharactersAndEmptyNamesSurviveTheBlock)
{
    Wconn_Holder a, b;
    Wconn_Load_Alloc(&a.rec, 2);
    const std::string forty = "Eigengewicht + Schnee + Wind aus Westen!";
    ASSERT_EQ(40u, forty.size());
    Set_Case(&a.rec, 0, forty.c_str(), -2000.0);
    Set_Case(&a.rec, 1, "", 10.0);
    a.rec.loads.cases[0].V_z = 3.0;
    a.rec.loads.cases[0].M_z = 4.0;
    const std::string text = Block(&a.rec);
    EXPECT_TRUE(Contains(text, " " + std::string(40, '~') + "\n"));
    // File order of the forces: N, M_y, V_z, then M_z, V_y, M_x.
    EXPECT_TRUE(Contains(text, " -2000.000000 0.000000 3.000000 4.000000 0.000000 0.000000\n"));
    EXPECT_STREQ(forty.c_str(), a.rec.loads.cases[0].name); // restored in memory
    testutil::Input in(text);
    ASSERT_EQ(0, Wconn_Load_Read(in.f, &b.rec));
    EXPECT_STREQ(forty.c_str(), b.rec.loads.cases[0].name);
    EXPECT_STREQ("", b.rec.loads.cases[1].name);
    EXPECT_EQ(3.0, b.rec.loads.cases[0].V_z);
    EXPECT_EQ(4.0, b.rec.loads.cases[0].M_z);
}

TEST(Wconn_Load, ReadingOlderAndDamagedBlocks)
{
    struct Case {
        const char *what;
        std::string block;
        int result;
        int units;
    } cases[] = {
        // Version 1 has no unit kind at the end: it stays 0.
        {"version 1", " 1\n 1\n A\n 1 2 3 4 5 6\n 2\n", 0, 0},
        {"version 2", " 2\n 1\n A\n 1 2 3 4 5 6\n 2\n", 0, 2},
        // Version 0: an ignored number and a discarded set of cases before the kept ones.
        {"version 0", " 0\n 9\n 1\n X 9 9 9 9 9 9\n A 1 2 3 4 5 6\n", 0, 0},
        // A name longer than the 48-byte field is a read error, not an overflow.
        {"long name", " 2\n 1\n " + std::string(60, 'x') + "\n 1 2 3 4 5 6\n 0\n", 1, 0},
        {"force not a number", " 2\n 1\n A\n 1 2 inf 4 5 6\n 0\n", 1, 0},
        {"negative count", " 2\n -1\n", 1, 0},
        {"newer block", " 3\n 1\n A\n 1 2 3 4 5 6\n 0\n", 1, 0},
    };
    int saved = refresh_mode;
    refresh_mode = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Wconn_Holder h;
        testutil::Input in(c.block);
        EXPECT_EQ(c.result, Wconn_Load_Read(in.f, &h.rec));
        if (c.result == 0) {
            EXPECT_STREQ("A", h.rec.loads.cases[0].name);
            EXPECT_EQ(3.0, h.rec.loads.cases[0].V_z);
            EXPECT_EQ(6.0, h.rec.loads.cases[0].M_x);
            EXPECT_EQ(c.units, h.rec.loads.force_units);
        }
    }
    refresh_mode = saved;
}

TEST(Wconn_Load, PrintoutAsLinesAndAsTable)
{
    Wconn_Holder h;
    h.rec.options.explanatory = 0;
    // One case without forces prints nothing.
    {
        testutil::Doc_Capture doc;
        Wconn_Load_Print(&h.rec, doc.stream(), 1);
        EXPECT_EQ("", doc.text());
    }
    Wconn_Load_Alloc(&h.rec, 2);
    Set_Case(&h.rec, 0, "Wind", 125000.0); // 125.00 kN
    Set_Case(&h.rec, 1, "", -80000.0);
    {
        testutil::Doc_Capture doc;
        Wconn_Load_Print(&h.rec, doc.stream(), 1);
        const std::string text = doc.text();
        EXPECT_TRUE(Contains(text, "╬HSchnittgrößen╬r bezogen auf die Querschnittsachsen"));
        EXPECT_TRUE(Contains(text, "Lk 1: ╬t" + std::string(Doc_Format_Grey_Message("Wind"))));
        EXPECT_TRUE(Contains(text, "N╬\\Ed╬r = 125.00 kN"));
        EXPECT_TRUE(Contains(text, "Lk 2: ╬tN╬\\Ed╬r = -80.00 kN"));
        EXPECT_FALSE(Contains(text, "M╬\\y,Ed╬r")); // no column without values
    }
    Wconn_Load_Alloc(&h.rec, 5);
    for (int i = 0; i < 5; i++) Set_Case(&h.rec, i, i == 2 ? "LK drei" : "", 1000.0 * (i + 1));
    h.rec.loads.cases[4].M_x = 2.0e6; // 2.00 kNm
    {
        testutil::Doc_Capture doc;
        Wconn_Load_Print(&h.rec, doc.stream(), 1);
        const std::string raw = doc.raw();
        EXPECT_TRUE(Contains(raw, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n4.5\n"));
        // Titles right-aligned on 15 characters of display width (the markup takes none).
        EXPECT_TRUE(Contains(raw, " Lk    " + std::string(12, ' ') + "N╬\\Ed╬r" + std::string(10, ' ') +
                                      "M╬\\x,Ed╬r\n"));
        EXPECT_TRUE(Contains(raw, "       "
                                  "      kN   "
                                  "     kNm   \n"));
        EXPECT_TRUE(Contains(raw, " 3          3.00       0.00  LK drei\n"));
        EXPECT_TRUE(Contains(raw, " 5          5.00       2.00\n"));
    }
}

} // namespace
