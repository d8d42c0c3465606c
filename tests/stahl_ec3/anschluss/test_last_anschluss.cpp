// The joint load table: allocation, copies, load detection, removal of empty cases.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "stahl_ec3/anschluss/model/last_anschluss.h"

namespace {

struct LoadTable : ::testing::Test {
    Joint_Load_Tab tab{};
    void TearDown() override { Joint_Load_Free(&tab); }
};

} // namespace

TEST_F(LoadTable, AllocGivesAtLeastOneBlankCase)
{
    for (int n : {0, -3}) {
        Joint_Load_Alloc(&tab, n, JOINT_LOADS_NODE);
        ASSERT_EQ(tab.count, 1);
        for (Joint_Load_Rec *a : {tab.face, tab.node, tab.normal}) {
            EXPECT_STREQ(a[0].name, " ");
            EXPECT_EQ(a[0].n_b, 0.0);
            EXPECT_EQ(a[0].v_c2, 0.0);
        }
    }
    Joint_Load_Alloc(&tab, 4, JOINT_LOADS_NORMAL);
    EXPECT_EQ(tab.count, 4);
    EXPECT_EQ(tab.type, JOINT_LOADS_NORMAL);
}

// 0.001 is no load, 0.0011 is; only the active array counts, and types
// without an array have no load.
TEST_F(LoadTable, HasValueLooksAtTheActiveArrayOnly)
{
    Joint_Load_Alloc(&tab, 1, JOINT_LOADS_NODE);
    tab.node[0].m_c2 = 0.001;
    EXPECT_EQ(Joint_Load_Has_Value(&tab, 0), 0);
    tab.node[0].m_c2 = -0.0011;
    EXPECT_EQ(Joint_Load_Has_Value(&tab, 0), 1);
    tab.type = JOINT_LOADS_FACE;
    EXPECT_EQ(Joint_Load_Has_Value(&tab, 0), 0);
    tab.face[0].n_b = 5.0;
    EXPECT_EQ(Joint_Load_Has_Value(&tab, 0), 1);
    tab.type = JOINT_LOADS_FACE_4;
    EXPECT_EQ(Joint_Load_Has_Value(&tab, 0), 1);
    for (int type : {3, 5, 6}) {
        tab.type = type;
        EXPECT_EQ(Joint_Load_Has_Value(&tab, 0), 0) << type;
    }
    EXPECT_EQ(Joint_Load_Has_Value(&tab, 1), 0);
}

TEST_F(LoadTable, RemoveEmptyKeepsOrderAndOneCase)
{
    Joint_Load_Alloc(&tab, 5, JOINT_LOADS_NODE);
    std::strcpy(tab.node[1].name, "LK 2");
    tab.node[1].n_b = -100e3;
    std::strcpy(tab.node[3].name, "LK 4");
    tab.node[3].v_b2 = 20e3;
    Joint_Load_Remove_Empty(&tab);
    ASSERT_EQ(tab.count, 2);
    EXPECT_STREQ(tab.node[0].name, "LK 2");
    EXPECT_STREQ(tab.node[1].name, "LK 4");
    tab.node[0].n_b = tab.node[1].v_b2 = 0.0;
    Joint_Load_Remove_Empty(&tab);
    EXPECT_EQ(tab.count, 1);
}

TEST_F(LoadTable, CopyIsIndependentAndCopyArrayFillsFromActiveType)
{
    Joint_Load_Alloc(&tab, 2, JOINT_LOADS_NODE);
    tab.load_option = 3;
    tab.unhaunched_axis = 1;
    std::strcpy(tab.node[1].name, "G+Q");
    tab.node[1].n_b = 250e3;
    Joint_Load_Tab copy{};
    Joint_Load_Copy(&tab, &copy);
    ASSERT_EQ(copy.count, 2);
    EXPECT_EQ(copy.load_option, 3);
    EXPECT_EQ(copy.unhaunched_axis, 1);
    EXPECT_STREQ(copy.node[1].name, "G+Q");
    copy.node[1].n_b = 1.0;
    EXPECT_EQ(tab.node[1].n_b, 250e3);
    Joint_Load_Free(&copy);

    Joint_Load_Copy_Array(&tab, JOINT_LOADS_NODE, 2);
    EXPECT_STREQ(tab.normal[1].name, "G+Q");
    EXPECT_EQ(tab.normal[1].n_b, 250e3);
    Joint_Load_Copy_Array(&tab, 7, 0); // no such source: empty entries
    EXPECT_STREQ(tab.face[1].name, "");
    EXPECT_EQ(tab.face[1].n_b, 0.0);
}

namespace {

// What Joint_Load_Write puts in a file, and whether it succeeded.
std::string Written(Joint_Load_Tab &tab)
{
    FILE *f = std::tmpfile();
    if (!f) return "no temporary file";
    std::string text = Joint_Load_Write(f, &tab) ? "failed" : "";
    std::rewind(f);
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
    return text;
}

} // namespace

// A table of the active array alone (the loads the calculation is handed)
// holds no other array, nor does its copy; it is written to a file as the
// full table with the same cases, so the file reads back whole.
TEST_F(LoadTable, AnActiveTableHoldsOneArrayAndWritesAsAFullOne)
{
    Joint_Load_Alloc_Active(&tab, 3, JOINT_LOADS_NODE);
    ASSERT_EQ(tab.count, 3);
    ASSERT_NE(tab.node, nullptr);
    EXPECT_EQ(tab.face, nullptr);
    EXPECT_EQ(tab.normal, nullptr);
    EXPECT_STREQ(tab.node[2].name, " ");
    std::strcpy(tab.node[1].name, "G+Q");
    tab.node[1].n_b = -250e3;
    EXPECT_EQ(Joint_Load_Has_Value(&tab, 0), 0);
    EXPECT_EQ(Joint_Load_Has_Value(&tab, 1), 1);

    Joint_Load_Tab copy{};
    Joint_Load_Copy(&tab, &copy);
    ASSERT_EQ(copy.count, 3);
    EXPECT_EQ(copy.face, nullptr);
    EXPECT_EQ(copy.normal, nullptr);
    EXPECT_STREQ(copy.node[1].name, "G+Q");
    EXPECT_EQ(copy.node[1].n_b, -250e3);
    Joint_Load_Free(&copy);

    Joint_Load_Tab full{};
    Joint_Load_Alloc(&full, 3, JOINT_LOADS_NODE);
    std::strcpy(full.node[1].name, "G+Q");
    full.node[1].n_b = -250e3;
    const std::string text = Written(tab);
    EXPECT_EQ(text, Written(full));
    Joint_Load_Free(&full);

    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::rewind(f);
    Joint_Load_Tab read{};
    EXPECT_EQ(Joint_Load_Read(f, &read), 0);
    std::fclose(f);
    ASSERT_EQ(read.count, 3);
    EXPECT_STREQ(read.node[1].name, "G+Q");
    EXPECT_EQ(read.node[1].n_b, -250e3);
    EXPECT_STREQ(read.face[1].name, "");
    Joint_Load_Free(&read);

    // The face loads of either face type; a full allocation afterwards
    // holds all three again.
    Joint_Load_Alloc_Active(&tab, 1, JOINT_LOADS_FACE_4);
    EXPECT_NE(tab.face, nullptr);
    EXPECT_EQ(tab.node, nullptr);
    Joint_Load_Alloc(&tab, 1, JOINT_LOADS_NODE);
    EXPECT_NE(tab.face, nullptr);
    EXPECT_NE(tab.node, nullptr);
    EXPECT_NE(tab.normal, nullptr);
}

// ---------------------------------------------------------------------------
// The internal-forces report of the splice (joint state 1, node forces).

#include "stahl_ec3/anschluss/model/anschluss.h"
#include "testutil.h"

namespace {

struct LoadReport : ::testing::Test {
    Joint_Rec joint{};
    Joint_Case_Result_Rec results[6]{};
    void SetUp() override { Joint_Init(&joint); }
    void TearDown() override { Joint_Free(&joint); }
    void Cases(int n)
    {
        Joint_Load_Alloc(&joint.loads, n, JOINT_LOADS_NODE);
        for (int i = 0; i < n; i++) joint.loads.node[i].n_b = -100e3 * (i + 1);
    }
};

} // namespace

TEST_F(LoadReport, OneCaseWithoutValuePrintsNothing)
{
    testutil::Doc_Capture doc;
    Joint_Load_Print(&joint, doc.stream(), 1);
    EXPECT_EQ(doc.raw(), "");
}

// Up to four cases: one line each; N = -150 kN from -150000 N; U beside the
// forces of the beam once results exist; a case without loads keeps only its
// number; a blank name is no name.
TEST_F(LoadReport, FourCasesAreLines)
{
    Cases(3);
    std::strcpy(joint.loads.node[0].name, "Eigengewicht");
    joint.loads.node[0].n_b = -150e3;
    std::strcpy(joint.loads.node[1].name, "   ");
    joint.loads.node[2].n_b = 0.0;
    results[0].u_case = 0.512;
    joint.results = results;
    joint.out_opts.explanatory = 0;
    testutil::Doc_Capture doc;
    Joint_Load_Print(&joint, doc.stream(), 1);
    joint.results = nullptr;
    const std::string text = doc.text();
    EXPECT_TRUE(testutil::Contains(text, "╬HSchnittgrößen im Schnittpunkt der Systemachsen\n")) << text;
    EXPECT_TRUE(testutil::Contains(text, "Lk 1: ╬t")) << text;
    EXPECT_TRUE(testutil::Contains(text, "Eigengewicht")) << text;
    EXPECT_TRUE(testutil::Contains(text, " ╬tN╬\\j,b,Ed╬r = -150.00 kN  U = 0.512\n")) << text;
    EXPECT_TRUE(testutil::Contains(text, "Lk 2: ╬tN╬\\j,b,Ed╬r = -200.00 kN  \n")) << text;
    EXPECT_TRUE(testutil::Contains(text, "Lk 3:\n")) << text;
    EXPECT_FALSE(testutil::Contains(text, "#SHOWTABLE"));
}

// Five cases: a table with the N column of the beam only, U, and the names.
TEST_F(LoadReport, FiveCasesAreATable)
{
    Cases(5);
    std::strcpy(joint.loads.node[4].name, "LK 5");
    for (int i = 0; i < 5; i++) results[i].u_case = 0.1 * (i + 1);
    results[1].u_case = 0.0;
    joint.results = results;
    joint.out_opts.explanatory = 1;
    testutil::Doc_Capture doc;
    Joint_Load_Print(&joint, doc.stream(), 3);
    joint.results = nullptr;
    const std::string raw = doc.raw();
    EXPECT_TRUE(testutil::Contains(raw, "kos_lasten_1")) << raw;
    EXPECT_TRUE(testutil::Contains(raw, "schweissnaht_1")) << raw;
    // Rows: " %-4d", "%9.2lf " per value, "%9.3lf " for U, the name.
    // One N column and U: boundaries 10·1 + 4.5 = 14.5 and 10·2 + 4.5 = 24.5.
    EXPECT_TRUE(testutil::Contains(
        raw, "#SHOWTABLE\n0 0 1\n N╬\\j,b,Ed╬r: Schnittgrößen nach der Vorzeichenregel der "
             "Statik\n1 1 -1 -1 8\n4.4 4.6 14.5 14.5 14.5 14.5 14.5 24.5\n"))
        << raw;
    EXPECT_TRUE(testutil::Contains(raw, " Lk    N╬\\j,b,Ed╬r      U    \n --       kN             \n"))
        << raw;
    EXPECT_TRUE(testutil::Contains(raw, " 1     -100.00     0.100 \n")) << raw;
    EXPECT_TRUE(testutil::Contains(raw, " 2     -200.00      ---  \n")) << raw;
    EXPECT_TRUE(testutil::Contains(raw, " 5     -500.00     0.500   LK 5\n#END_OF_TEXT\n")) << raw;
}
