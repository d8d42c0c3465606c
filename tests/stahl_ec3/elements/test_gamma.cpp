// Partial factor set: annex fill and refresh, copy, compare, data block, report.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "nad/nadset.h"
#include "output/diagnose.h"
#include "output/olimark.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/matl_doc_capture.h"
#include "testutil.h"

namespace {

using testutil::Text_Stream;

// Puts known factors into the active annex set's EN 1993 and EN 1999
// sections and restores them afterwards.
class Annex_Guard {
public:
    // The pointers lead into the live annex set, so the functions under test read what is written
    // here. Within the EN 1993 section the values all differ, so that a factor taken from the
    // wrong field shows up.
    Annex_Guard() : ec3_(NAD_Get_EC3_Set()), ec9_(NAD_Get_EC9_Set())
    {
        if (ec3_) {
            // The whole record is saved before the first write; saving later would put test values
            // back at the end.
            saved3_ = *ec3_;
            ec3_->ec3_1.gamma_M0 = 1.05;
            ec3_->ec3_1.gamma_M1 = 1.1;
            ec3_->ec3_1.gamma_M2 = 1.25;
            ec3_->ec3_1.gamma_M_fi = 1.02;
            ec3_->ec3_8.gamma_M3 = 1.3;
            ec3_->ec3_8.gamma_M4 = 1.04;
            ec3_->ec3_8.gamma_M5 = 1.06;
            ec3_->ec3_8.gamma_M6_ser = 1.07;
            ec3_->ec3_8.gamma_M7 = 1.15;
            ec3_->ec3_8.gamma_M3_ser = 1.12;
            ec3_->ec3_8.gamma_M_ser = 1.08;
        }
        if (ec9_) {
            saved9_ = *ec9_;
            ec9_->gm0_section = 1.1;
            ec9_->gm1_instability = 1.25;
        }
    }
    // The destructor also runs when an ASSERT leaves the test early, so later tests do not see the
    // changed factors.
    ~Annex_Guard()
    {
        if (ec3_) *ec3_ = saved3_;
        if (ec9_) *ec9_ = saved9_;
    }
    // The constructor skips a section that is null, and the expected numbers would then not hold.
    // The tests therefore assert this first.
    bool ok() const { return ec3_ && ec9_; }

private:
    // Both pointers are borrowed from the annex set and fetched once, so the restore goes to the
    // same records that were saved.
    NAD_EC3_Rec *ec3_;
    NAD_EC9_Rec *ec9_;
    NAD_EC3_Rec saved3_{};
    NAD_EC9_Rec saved9_{};
};

// Gives every factor its own value, rising by 0.01 in the order of the array: with base 1.0,
// gamma_M0 is 1.00, gamma_M5 is 1.05 and gamma_M_fi is 1.10. The source and from_annex fields stay
// 0 from the initialisation.
Matl_Gamma_Rec filled(double base)
{
    Matl_Gamma_Rec g;
    Matl_Gamma_Init(&g);
    // The order matters: the data block is written in it, and its first nine entries match the
    // array filled from the annex. The expected numbers in the tests below depend on it.
    double *f[11] = {&g.gamma_M0,     &g.gamma_M1, &g.gamma_M2,     &g.gamma_M3,    &g.gamma_M4,  &g.gamma_M5,
                     &g.gamma_M6_ser, &g.gamma_M7, &g.gamma_M3_ser, &g.gamma_M_ser, &g.gamma_M_fi};
    for (int i = 0; i < 11; i++) *f[i] = base + 0.01 * i;
    return g;
}

TEST(MatlGamma, InitCopyCompare)
{
    Matl_Gamma_Rec g;
    // The record starts as garbage, so the comparison with an all-zero record fails if the
    // initialisation leaves a single byte untouched.
    std::memset(&g, 0x33, sizeof g);
    Matl_Gamma_Init(&g);
    Matl_Gamma_Rec zero;
    std::memset(&zero, 0, sizeof zero);
    EXPECT_EQ(std::memcmp(&g, &zero, sizeof g), 0);

    Matl_Gamma_Rec a = filled(1.0);
    a.source = 2;
    a.from_annex = 1;
    EXPECT_EQ(Matl_Gamma_Copy(&a, &g), 2);
    EXPECT_EQ(std::memcmp(&a, &g, sizeof g), 0);
    // A null source clears the target instead of leaving the old factors in it. A null on either
    // side returns 0.
    EXPECT_EQ(Matl_Gamma_Copy(nullptr, &g), 0);
    EXPECT_EQ(std::memcmp(&g, &zero, sizeof g), 0);
    EXPECT_EQ(Matl_Gamma_Copy(&a, nullptr), 0);

    Matl_Gamma_Rec b = a;
    b.source = 0; // not compared
    EXPECT_EQ(Matl_Gamma_Compare(&a, &b), 1);
    // The comparison has a tolerance: a difference of 0.009 still counts as equal, while 0.009 +
    // 0.003 = 0.012 does not.
    b.gamma_M_fi += 0.009;
    EXPECT_EQ(Matl_Gamma_Compare(&a, &b), 1);
    b.gamma_M_fi += 0.003;
    EXPECT_EQ(Matl_Gamma_Compare(&a, &b), 0);
    b = a;
    // With all factors equal, a different from_annex alone makes the sets unequal.
    b.from_annex = 0;
    EXPECT_EQ(Matl_Gamma_Compare(&a, &b), 0);
    EXPECT_EQ(Matl_Gamma_Compare(&a, nullptr), 0);
}

TEST(MatlGamma, FillFromAnnex)
{
    Annex_Guard annex;
    ASSERT_TRUE(annex.ok());
    // The 9 marks entries the call has not written; no annex factor set by the guard has that
    // value.
    double f[9] = {9, 9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(Matl_Fill_Gamma_From_NAD(0, f), static_cast<void *>(NAD_Get_EC3_Set()));
    const double ec3[9] = {1.05, 1.1, 1.25, 1.3, 1.04, 1.06, 1.07, 1.15, 1.12};
    for (int i = 0; i < 9; i++) EXPECT_DOUBLE_EQ(f[i], ec3[i]) << i;

    double a[9] = {9, 9, 9, 9, 9, 9, 9, 9, 9};
    // Source 2 reads the EN 1999 section, which supplies only the first two factors; the other
    // seven keep what the caller had.
    EXPECT_EQ(Matl_Fill_Gamma_From_NAD(2, a), static_cast<void *>(NAD_Get_EC9_Set()));
    EXPECT_DOUBLE_EQ(a[0], 1.1);
    EXPECT_DOUBLE_EQ(a[1], 1.25);
    for (int i = 2; i < 9; i++) EXPECT_DOUBLE_EQ(a[i], 9.0);

    // An unknown source is handled differently from source 2: all nine entries are set to 0 and no
    // section is returned.
    EXPECT_EQ(Matl_Fill_Gamma_From_NAD(5, a), nullptr);
    for (double v : a) EXPECT_DOUBLE_EQ(v, 0.0);
    // The array may be null when only the section is wanted.
    EXPECT_NE(Matl_Fill_Gamma_From_NAD(0, nullptr), nullptr);

    // The record's nine factors can be handed over as the array.
    Matl_Gamma_Rec g;
    Matl_Gamma_Init(&g);
    // This relies on nine doubles lying one after another from gamma_M0 to gamma_M3_ser.
    // Reordering the record would put factors into the wrong fields. The next field, gamma_M_ser,
    // must stay 0, which shows that the fill stops after nine.
    Matl_Fill_Gamma_From_NAD(0, &g.gamma_M0);
    EXPECT_DOUBLE_EQ(g.gamma_M3_ser, 1.12);
    EXPECT_DOUBLE_EQ(g.gamma_M_ser, 0.0);
    // These two factors are not among the nine and have accessors of their own.
    EXPECT_DOUBLE_EQ(Matl_Get_Gamma_M_Ser(), 1.08);
    EXPECT_DOUBLE_EQ(Matl_Get_Gamma_M_Fi(), 1.02);
}

TEST(MatlGamma, RefreshBySource)
{
    Annex_Guard annex;
    ASSERT_TRUE(annex.ok());
    // Base 2.0 lies above every factor of the guard, so a kept value and a refreshed one cannot be
    // confused.
    Matl_Gamma_Rec user = filled(2.0);
    user.source = 2;
    Matl_Gamma_Rec before = user;
    Matl_Gamma_Refresh_From_NAD(&user); // from_annex 0: nothing changes
    EXPECT_EQ(std::memcmp(&user, &before, sizeof user), 0);

    Matl_Gamma_Rec alu = filled(2.0);
    alu.from_annex = 1;
    alu.source = 2;
    Matl_Gamma_Refresh_From_NAD(&alu);
    EXPECT_DOUBLE_EQ(alu.gamma_M0, 1.1);
    EXPECT_DOUBLE_EQ(alu.gamma_M1, 1.25);
    EXPECT_DOUBLE_EQ(alu.gamma_M2, 2.02);
    EXPECT_DOUBLE_EQ(alu.gamma_M3_ser, 2.08);
    EXPECT_DOUBLE_EQ(alu.gamma_M_ser, 1.08); // from the EN 1993 section
    EXPECT_DOUBLE_EQ(alu.gamma_M_fi, 1.02);

    Matl_Gamma_Rec other = filled(2.0);
    other.from_annex = 1;
    // With an unknown source the nine factors are wiped to 0, but gamma_M_ser and gamma_M_fi are
    // still refreshed, as they do not depend on the source.
    other.source = 5;
    Matl_Gamma_Refresh_From_NAD(&other);
    EXPECT_DOUBLE_EQ(other.gamma_M0, 0.0);
    EXPECT_DOUBLE_EQ(other.gamma_M3_ser, 0.0);
    EXPECT_DOUBLE_EQ(other.gamma_M_ser, 1.08);
    EXPECT_DOUBLE_EQ(other.gamma_M_fi, 1.02);

    // The source stays 0 from the initialisation, which selects the EN 1993 section.
    Matl_Gamma_Rec steel = filled(2.0);
    steel.from_annex = 1;
    Matl_Gamma_Refresh_From_NAD(&steel);
    EXPECT_DOUBLE_EQ(steel.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(steel.gamma_M7, 1.15);
    Matl_Gamma_Refresh_From_NAD(nullptr);
}

TEST(MatlGamma, DataBlock)
{
    Matl_Gamma_Rec g = filled(1.0);
    g.from_annex = 1;
    // The source is not stored. The 2 that opens the expected text is the block's version, which
    // only happens to be the same number.
    g.source = 2;
    FILE *fp = std::tmpfile();
    EXPECT_EQ(Matl_Gamma_Write(fp, &g), 0);
    // A stream open for update must be repositioned between writing and reading.
    std::rewind(fp);
    char buf[400] = {};
    std::fread(buf, 1, sizeof buf - 1, fp);
    EXPECT_STREQ(buf,
                 " 2\n 1\n 1.000000 1.010000 1.020000 1.030000 1.040000 1.050000 1.060000 1.070000 1.080000"
                 " 1.090000 1.100000\n");
    std::rewind(fp);
    Matl_Gamma_Rec back;
    Matl_Gamma_Init(&back);
    back.source = 7;
    EXPECT_EQ(Matl_Gamma_Read(fp, &back), 0);
    EXPECT_EQ(back.source, 7); // not stored; the reader's value stays
    back.source = g.source;
    // The comparison is bytewise, so each factor printed with six decimals must read back as
    // exactly the same double. The source is set equal beforehand because the block does not carry
    // it.
    EXPECT_EQ(std::memcmp(&back, &g, sizeof g), 0);
    std::fclose(fp);
    EXPECT_EQ(Matl_Gamma_Write(nullptr, &g), 1);
    EXPECT_EQ(Matl_Gamma_Read(nullptr, &g), 1);
}

TEST(MatlGamma, OlderAndNewerBlocks)
{
    // The first number of a block is its version and fixes how many factors follow: nine for 0,
    // ten for 1, eleven for 2. Version 3 is refused although its numbers could be read, and so is
    // a version 2 block that ends after three factors.
    struct Case {
        const char *text;
        int result;
        double m_ser, m_fi;
    } cases[] = {
        {" 0\n 0\n 1 1.1 1.25 1.25 1 1 1 1.1 1.1\n", 0, 5.0, 6.0},
        {" 1\n 0\n 1 1.1 1.25 1.25 1 1 1 1.1 1.1 1.3\n", 0, 1.3, 6.0},
        {" 2\n 0\n 1 1.1 1.25 1.25 1 1 1 1.1 1.1 1.3 1.4\n", 0, 1.3, 1.4},
        {" 3\n 0\n 1 1.1 1.25 1.25 1 1 1 1.1 1.1 1.3 1.4\n", 1, 5.0, 6.0},
        {" 2\n 0\n 1 1.1 1.25\n", 1, 5.0, 6.0},
    };
    // The mode is global and is put back after the loop. The checks in the loop are EXPECTs, which
    // do not leave the test, so the restoring line is reached.
    const int refresh = refresh_mode;
    refresh_mode = 1; // the newer block's warning box is not shown
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        FILE *fp = Text_Stream(c.text);
        Matl_Gamma_Rec g;
        Matl_Gamma_Init(&g);
        // These start values differ from all file values: from_annex must become the file's 0,
        // while 5.0 and 6.0 survive where the block has no such factor or is refused.
        g.from_annex = 9;
        g.gamma_M_ser = 5.0;
        g.gamma_M_fi = 6.0;
        EXPECT_EQ(Matl_Gamma_Read(fp, &g), c.result);
        EXPECT_DOUBLE_EQ(g.gamma_M_ser, c.m_ser);
        EXPECT_DOUBLE_EQ(g.gamma_M_fi, c.m_fi);
        if (c.result == 0) {
            EXPECT_EQ(g.from_annex, 0);
            EXPECT_DOUBLE_EQ(g.gamma_M2, 1.25);
        }
        std::fclose(fp);
    }
    refresh_mode = refresh;
}

TEST(MatlGamma, ReportLines)
{
    Matl_Gamma_Rec g = filled(1.0);
    const std::string M0 = "Beanspruchbarkeit von Querschnitten └╬\\M0╬r = 1.00\n";
    const std::string M2 =
        "Beanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung └╬\\M2╬r = 1.02\n";
    const std::string M5 = "Beanspruchbarkeit von Hohlprofilverbindungen └╬\\M5╬r = 1.05\n";
    const std::string own = "╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n";
    {
        Matl_Doc_Capture doc;
        // The last argument is a bit mask of the lines wanted. As from_annex is 0, the heading for
        // factors independent of the Eurocode comes first.
        Matl_Gamma_Print(&g, doc.stream(), 0x1000);
        EXPECT_EQ(doc.text(), own + M5);
    }
    g.from_annex = 1;
    {
        Matl_Doc_Capture doc;
        // Two bits give two lines, and with from_annex set the heading is gone.
        Matl_Gamma_Print(&g, doc.stream(), 0x6);
        EXPECT_EQ(doc.text(), M0 + M2);
    }
    {
        Matl_Doc_Capture doc;
        // Mask 0 stands for the default selection: every factor except gamma_M5, which has to be
        // asked for by its bit. The order is that of the report, with gamma_M3,ser directly after
        // gamma_M3, not that of the record.
        Matl_Gamma_Print(&g, doc.stream(), 0);
        EXPECT_EQ(doc.text(),
                  M0 + "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen └╬\\M1╬r = 1.01\n" + M2 +
                      "Gleitfestigkeit (Kategorie C) └╬\\M3╬r = 1.03\n"
                      "Gleitfestigkeit im GZG (Kategorie B) └╬\\M3,ser╬r = 1.08\n"
                      "Lochleibungsbeanspruchbarkeit von Injektionsschrauben └╬\\M4╬r = 1.04\n"
                      "Beanspruchbarkeit von Bolzen im GZG └╬\\M6,ser╬r = 1.06\n"
                      "Vorspannung hochfester Schrauben └╬\\M7╬r = 1.07\n"
                      "Gebrauchstauglichkeit └╬\\M,ser╬r = 1.09\n"
                      "Beanspruchbarkeit von Bauteilen im Brandfall └╬\\M,fi╬r = 1.10\n");
    }
    Matl_Gamma_Print(&g, nullptr, 0);
    Matl_Gamma_Print(nullptr, stdout, 0);
}

} // namespace

// A partial factor outside 1.0 to 3.5 is refused by one record: its failed
// report line and its box (the factor named "gamma") say the same value and
// range; nothing is filed in the diagnostics sink. A factor inside passes
// and says nothing.
TEST(MatlGamma, PartialFactorOutOfRangeSaysItAlikeInLineAndBox)
{
    // Boxes left by earlier tests would otherwise appear in the list compared below.
    Quorwin_Clear_Message_Log();
    Matl_Doc_Capture doc;
    Diag_List sink;
    {
        // The scope ends before the sink is examined, so the sink covers just these three calls.
        Diag_Scope scope(&sink);
        EXPECT_EQ(Matl_Check_Partial_Factor(0.95, "M2", doc.stream(), 1), 1);
        EXPECT_EQ(Matl_Check_Partial_Factor(1.25, "M0", doc.stream(), 1), 0);
        // 4.0 is above 3.5 and is refused by the return value, but without a stream and with 0 as
        // last argument it leaves neither a line nor a box. The list below therefore holds one box
        // only.
        EXPECT_EQ(Matl_Check_Partial_Factor(4.0, "M0", nullptr, 0), 1);
    }
    EXPECT_EQ(doc.text(), "Teilsicherheitsbeiwert └╬\\M2╬r = 0.95 liegt nicht zwischen 1.0 und 3.5  " +
                              std::string(Doc_Get_Verdict_Not_Ok()) + "\n");
    EXPECT_EQ(
        testutil::Take_Message_Boxes(),
        std::vector<std::string>{"Teilsicherheitsbeiwert gammaM2 = 0.95 liegt nicht zwischen 1.0 und 3.5"});
    EXPECT_TRUE(sink.records.empty());
}
