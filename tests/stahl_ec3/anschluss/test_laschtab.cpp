// The utilisation table of the cover-plate splice: per load case the values
// of the plates and the beams and the utilisation of the connection, the
// governing case marked.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "splice_fixture.h"
#include "stahl_ec3/anschluss/model/ergebnis_joint.h"
#include "stahl_ec3/anschluss/model/last_anschluss.h"
#include "stahl_ec3/anschluss/splice/laschtab.h"
#include "testutil.h"

using testutil::Contains;

namespace {

struct SpliceTable : ::testing::Test {
    Joint_Rec joint{};
    void SetUp() override
    {
        splice_test::Fill_Splice(joint);
        Joint_Load_Alloc(&joint.loads, 3, JOINT_LOADS_NODE);
        Joint_Alloc_Results(&joint);
    }
    void TearDown() override
    {
        Joint_Free_Results(&joint);
        Joint_Free(&joint);
    }
    // Case i with the plates' utilisation u_l on both sides and the case's U.
    void Set(int i, double u_l, double u_case)
    {
        for (Joint_Case_Side_Result_Rec &b : joint.results[i].sides) b.u_splice_l = u_l;
        joint.results[i].u_case = u_case;
    }
    std::string Table()
    {
        testutil::Doc_Capture doc;
        Splice_Print_Utilisation_Table(&joint, doc.stream());
        return doc.raw();
    }
};

} // namespace

TEST_F(SpliceTable, TheLargestCaseIsMarkedAsGoverning)
{
    Set(0, 0.40, 0.40);
    Set(1, 0.85, 0.85);
    Set(2, 0.60, 0.60);
    const std::string t = Table();
    EXPECT_TRUE(Contains(t, "  0.850╬H*╬r")) << t;
    EXPECT_FALSE(Contains(t, "  0.600╬H*╬r")) << t;
    EXPECT_FALSE(Contains(t, "Fehler")) << t;
}

TEST_F(SpliceTable, ACaseThatCouldNotBeVerifiedShowsAsAnErrorAndMarksNoMaximum)
{
    // A failed case (the failure marker, or no number) is no "not applicable"
    // dash, and the larger finite case is not marked as the governing one.
    for (double failed : {-1.0, std::nan("")}) {
        Set(0, 0.40, 0.40);
        Set(1, failed, failed);
        Set(2, 0.60, 0.60);
        const std::string t = Table();
        const size_t row = t.find("\n 2   ");
        ASSERT_NE(row, std::string::npos) << t;
        const std::string line = t.substr(row + 1, t.find('\n', row + 1) - row - 1);
        EXPECT_FALSE(Contains(line, "---")) << failed << "\n" << line;
        EXPECT_TRUE(Contains(line.substr(line.rfind("Fehler") - 2), "  Fehler")) << line;
        EXPECT_FALSE(Contains(t, "0.600╬H*╬r")) << failed << "\n" << t;
    }
}

TEST_F(SpliceTable, AUtilisationOfExactly1_001IsMarkedAsFailingAsItsCheckLineFailsIt)
{
    // U = 1.001 fails every check line (only 1 < U < 1.001 counts as 1): its
    // cell is red with "!", as 1.0011 is; 1.0004 counts as 1 and is plain.
    const std::string red = "╬{C 1 230 0 0}";
    struct Case {
        double u;
        std::string cell;
    };
    const Case cases[] = {
        {1.001, red + "  1.001╬H!╬r"},
        {1.0011, red + "  1.001╬H!╬r"},
        {1.0004, "  1.000 "},
    };
    for (const Case &c : cases) {
        Set(0, 0.40, 0.40);
        Set(1, c.u, c.u);
        Set(2, 1.20, 1.20); // governs
        const std::string t = Table();
        EXPECT_TRUE(Contains(t, c.cell + "╬{C 768}\n")) << c.u << "\n" << t;
        EXPECT_TRUE(Contains(t, red + "  1.200╬H*╬r")) << t;
    }
}
