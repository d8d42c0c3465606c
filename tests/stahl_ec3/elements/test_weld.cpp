// Weld record: reset, defaults, copy, compare and the data block.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/kiv.h"
#include "stahl_ec3/elements/test_weld_util.h"

namespace {

// Exercises the weld record by itself: a record is reset or given its defaults, altered, then
// copied, compared, or written to a temporary stream and read back. Before each test the message
// log is emptied and refresh mode switched off, so the box counted after a refused block comes
// from that test alone.
class Weld : public ::testing::Test {
protected:
    void SetUp() override
    {
        Quorwin_Clear_Message_Log();
        refresh_mode = 0;
    }
};

TEST_F(Weld, ResetInitCopy)
{
    Weld_Rec w;
    // Filling with 0x55 makes each field nonzero beforehand, so the zeros and the 90 below can
    // only come from the reset.
    std::memset(&w, 0x55, sizeof w);
    ASSERT_EQ(Weld_Reset(&w), &w);
    EXPECT_EQ(w.type, 0);
    EXPECT_EQ(w.a, 0.0);
    EXPECT_EQ(w.theta, 90.0);
    EXPECT_EQ(w.full_length, 0);
    EXPECT_EQ(w.full_penetration, 0);
    EXPECT_EQ(Weld_Reset(nullptr), nullptr);

    // SetUp does not clear this flag, so it is cleared here for the check after Weld_Init to mean
    // something.
    doc_ec3_hint_pending = 0;
    Weld_Init(&w);
    EXPECT_EQ(w.type, WELD_FILLET);
    EXPECT_EQ(w.a, 4.0);
    EXPECT_EQ(w.theta, 90.0);
    EXPECT_EQ(w.full_length, 1);
    EXPECT_EQ(doc_ec3_hint_pending, 0); // a = 4 mm keeps the 3 mm minimum
    Weld_Init(nullptr);

    // A null source leaves the target at the reset values (90°, not 0).
    Weld_Rec d;
    std::memset(&d, 0x33, sizeof d);
    EXPECT_EQ(Weld_Copy(nullptr, &d), &d);
    EXPECT_EQ(d.theta, 90.0);
    EXPECT_EQ(d.a, 0.0);
    EXPECT_EQ(Weld_Copy(&w, nullptr), nullptr);
    w = {WELD_PLUG, 12.0, 0.5, 80.0, 75.0, 20.0, 30.0, 1, 0};
    Weld_Copy(&w, &d);
    // memcmp also covers any padding between fields, so a field-by-field copy could fail here
    // although all values agree.
    EXPECT_EQ(std::memcmp(&w, &d, sizeof w), 0);
}

TEST_F(Weld, CompareTolerance)
{
    Weld_Rec a, b;
    Weld_Init(&a);
    Weld_Init(&b);
    b.a = 4.005;
    EXPECT_EQ(Weld_Compare(&a, &b), 1);
    b.a = 4.02;
    EXPECT_EQ(Weld_Compare(&a, &b), 0);
    // Undoes the 4.02 throat, which would already give 0, so that only the flag differs.
    b = a;
    b.full_length = 0;
    EXPECT_EQ(Weld_Compare(&a, &b), 0);
    EXPECT_EQ(Weld_Compare(&a, nullptr), 0);
}

TEST_F(Weld, WriteIsByteExactAndReadsBack)
{
    Weld_Rec w;
    Weld_Init(&w);
    FILE *fp = std::tmpfile();
    ASSERT_EQ(Weld_Write(fp, &w), 0);
    EXPECT_EQ(testutil::Stream_Text(fp),
              " 2\n 0 4.000000 0.000000 0.000000 0 0 90.000000 0.000000 1 0.000000\n");
    std::fclose(fp);

    // The dimensions all differ, so two fields swapped between writer and reader would show up.
    w = {WELD_BUTT, 7.5, 1.25, 240.0, 60.0, 22.0, 48.0, 1, 0};
    fp = std::tmpfile();
    ASSERT_EQ(Weld_Data_Block(fp, &w), 0);
    std::rewind(fp);
    Weld_Rec r;
    Weld_Reset(&r);
    ASSERT_EQ(Weld_Read(fp, &r), 0);
    std::fclose(fp);
    EXPECT_EQ(r.type, WELD_BUTT);
    EXPECT_EQ(r.a, 7.5);
    EXPECT_EQ(r.e, 1.25);
    EXPECT_EQ(r.l_w, 240.0);
    EXPECT_EQ(r.theta, 60.0);
    EXPECT_EQ(r.d, 22.0);
    EXPECT_EQ(r.l, 48.0);
    EXPECT_EQ(r.full_penetration, 1);
    EXPECT_EQ(r.full_length, 0);

    EXPECT_EQ(Weld_Write(nullptr, &w), 1);
    EXPECT_EQ(Weld_Write(stdout, nullptr), 1);
}

TEST_F(Weld, OlderAndNewerBlocks)
{
    Weld_Rec w;
    // Version 0: no length, no full-length flag, no penetration.
    Weld_Init(&w);
    // A stale 3.0 shows that the reader zeroes what an old block lacks; full_length likewise falls
    // from the default 1 to 0.
    w.e = 3.0;
    FILE *fp = testutil::Text_Stream(" 0\n 3 12.0 20.0 10.0 0 5 90.0\n");
    ASSERT_EQ(Weld_Read(fp, &w), 0);
    std::fclose(fp);
    EXPECT_EQ(w.type, WELD_PLUG);
    EXPECT_EQ(w.l, 10.0); // the reader applies no rule
    EXPECT_EQ(w.l_w, 0.0);
    EXPECT_EQ(w.full_length, 0);
    EXPECT_EQ(w.e, 0.0);

    // Version 1: no penetration.
    w.e = 3.0;
    fp = testutil::Text_Stream(" 1\n 0 5.0 0 0 0 0 90.0 150.0 1\n");
    ASSERT_EQ(Weld_Read(fp, &w), 0);
    std::fclose(fp);
    EXPECT_EQ(w.l_w, 150.0);
    EXPECT_EQ(w.full_length, 1);
    EXPECT_EQ(w.e, 0.0);

    // Version 3 is newer than the program: refused with the warning.
    fp = testutil::Text_Stream(" 3\n 0 5.0 0 0 0 0 90.0 150.0 1 0.0\n");
    EXPECT_EQ(Weld_Read(fp, &w), 1);
    std::fclose(fp);
    EXPECT_EQ(Weld_Take_Boxes().size(), 1u);

    // A block cut short fails.
    fp = testutil::Text_Stream(" 2\n 0 5.0 0 0 0 0 90.0 150.0 1\n");
    EXPECT_EQ(Weld_Read(fp, &w), 1);
    std::fclose(fp);
    fp = testutil::Text_Stream(" 2\n 0 5.0 0\n");
    EXPECT_EQ(Weld_Read(fp, &w), 1);
    std::fclose(fp);
    EXPECT_EQ(Weld_Read(nullptr, &w), 1);
}

} // namespace
