// The extended partial internal forces method: without a registered
// component every computation fails; with a test component the control word,
// the records handed over and the printout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "prof_fixture.h"
#include "quorextr/plastic/tsv_ex.h"
#include "quorextr/thinwalled/dwqbuser.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

// Fixed results from a fake component let the tests check what the calculation passes down and
// what the printout makes of the answer. Compute leaves the control word it received in last_word,
// which the test reads after each successful call. Registered operations, library state and
// section values outlive a single test, so the fixture resets them around each one. A test
// therefore sets prof_library_ready and registers its operations before it calculates.
int last_word = -1;

// The context is a non-null dummy address; Compute and Release must never dereference it.
void *Create(const double *, void *) { return reinterpret_cast<void *>(1); }
void Release(void *, void *) {}
int Compute(void *, void *control, void *, void *, void *result, void *slot, void *)
{
    last_word = static_cast<TSV_Ex_Control_Rec *>(control)->word;
    auto *r = static_cast<TSV_Ex_Result_Rec *>(result);
    r->status |= TSV_EX_LIMIT_FOUND | TSV_EX_NO_WARPING_EQUILIBRIUM;
    r->f_pl = 2;
    r->U_pl = 0.5;
    r->B_R = 10000;
    // The block is built when a slot arrives, and ownership passes to the caller, who releases it
    // with TSV_Ex_Lines_Free.
    if (slot) {
        TSV_Ex_Lines_Rec *l = TSV_Ex_Lines_Reserve(nullptr, 2);
        l->count = 2;
        l->lines[0] = {};
        l->lines[0].number = 3;
        // Part 1 becomes the letter b, so this line prints as "3b"; part -1 below prints the bare
        // number 4.
        l->lines[0].part = 1;
        l->lines[0].N = 5;
        l->lines[1] = {};
        l->lines[1].number = 4;
        l->lines[1].type = 1;
        l->lines[1].part = -1;
        l->lines[1].U = 0.25;
        *static_cast<TSV_Ex_Lines_Rec **>(slot) = l;
    }
    return 1;
}

std::string Captured(FILE *f, char *&buf, size_t &len)
{
    // Closing the stream first brings buf and len up to date, which is why both come in by
    // reference; the buffer is malloc memory and is freed here.
    fclose(f);
    std::string s(buf, len);
    free(buf);
    return s;
}

class Tsv_Ex_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Prof_Test_Reset_Library();
        DWQB_Set_User_Ops(nullptr);
    }
    void TearDown() override
    {
        // The context goes first, while the operations that created it are still registered.
        DWQB_Release_User_Context();
        DWQB_Set_User_Ops(nullptr);
        Prof_Test_Reset_Library();
        dwqb_section_values = {};
    }
};

TEST_F(Tsv_Ex_Test, WithoutComponentEveryComputationFails)
{
    prof_library_ready = 1;
    const Sclass_Forces_Rec f{100, 0, 0, 0, 0, 0, 0, 0};
    const double s[2] = {23.5, 23.5};
    TSV_Ex_Result_Rec r;
    // A non-zero start value shows that a failing calculation still clears the status.
    r.status = 7;
    EXPECT_EQ(TSV_Ex_Calc(&f, s, nullptr, &r, nullptr), 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.U_pl, -1.0);
    EXPECT_EQ(r.f_pl, 0.0);
    char *buf;
    size_t len;
    FILE *out = open_memstream(&buf, &len);
    EXPECT_EQ(TSV_Ex_Print_Section_Lines(out, 0, ""), 0);
    EXPECT_EQ(Captured(out, buf, len), "");

    Sclass_Section_Rec sec{};
    sec.type = 12;
    Sclass_Check_Work_Rec w{};
    // The marker 77 must survive the refused set-up.
    w.method_word = 77;
    EXPECT_EQ(TSV_Ex_Setup(nullptr, &sec, &w, "    "), 2);
    EXPECT_EQ(w.method_word, 77);
    sec.type = 1;
    // The tag ends up in the low bits: 0x1000000 | 0x123 = 0x1000123.
    const int tag = 0x123;
    EXPECT_EQ(TSV_Ex_Setup(&tag, &sec, &w, "    "), 5);
    EXPECT_EQ(w.method_word, 0x1000123);
    EXPECT_EQ(w.method_params[0], 1.0f);
    // The inputs that just gave 5 now give 2, so the library state alone decides.
    prof_library_ready = 0;
    EXPECT_EQ(TSV_Ex_Setup(&tag, &sec, &w, "    "), 2);
}

TEST_F(Tsv_Ex_Test, ControlWordAndPrintout)
{
    prof_library_ready = 1;
    const DWQB_User_Ops_Rec ops{Create, Compute, Release, nullptr};
    DWQB_Set_User_Ops(&ops);
    dwqb_section_values = {};
    dwqb_section_values.I_T = 10; // I_w = 0: warping negligible
    const Sclass_Forces_Rec f{100, 0, 0, 0, 0, 0, 0, 30000};
    const double s[2] = {23.5, 23.5};
    TSV_Ex_Result_Rec r;
    ASSERT_NE(TSV_Ex_Calc(&f, s, nullptr, &r, nullptr), 0);
    EXPECT_EQ(last_word, 1);
    // A control record replaces the default word 1 with its own 4.
    TSV_Ex_Control_Rec c{4, 0, 0, 0, 0, 0, 100, 0};
    ASSERT_NE(TSV_Ex_Calc(&f, s, &c, &r, nullptr), 0);
    EXPECT_EQ(last_word, 4);

    TSV_Ex_Lines_Rec *lines = nullptr;
    ASSERT_NE(TSV_Ex_Calc(&f, s, nullptr, &r, &lines), 0);
    ASSERT_NE(lines, nullptr);
    // The search goes by line number, not index: number 4 sits at index 1.
    EXPECT_EQ(TSV_Ex_Lines_Find(lines, 4), &lines->lines[1]);
    EXPECT_EQ(TSV_Ex_Lines_Find(lines, 9), nullptr);
    char *buf;
    size_t len;
    FILE *out = open_memstream(&buf, &len);
    EXPECT_EQ(TSV_Ex_Print_Results(out, 0, "> ", &f, &r, lines), 1);
    const std::string t = Captured(out, buf, len);
    TSV_Ex_Lines_Free(lines);
    EXPECT_NE(t.find(">   3b:  N = 5.00,  My = 0.00,  Mz = 0.00,  Vy = 0.00"), std::string::npos);
    EXPECT_NE(t.find(">   4:   Schweissnaht:  U╬\\\xD6╬r = U = 0.250\n"), std::string::npos);
    // (B·f_pl − B_R)·0.0001 = (30000·2 − 10000)·0.0001 = 5
    EXPECT_NE(t.find("Verwölbungsungleichgewicht im Grenzzustand:  \xA3"
                     "B = 5.000 kNm╬/2╬r\n> Ausnutzung (ohne Verwölbungsgleichgewicht):  U╬\\pl╬r = 0.500\n"),
              std::string::npos);
}

} // namespace
