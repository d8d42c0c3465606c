// Report sections of the welded connection module: the weld lines of the
// input protocol, the result table and the sketch's scale label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/olimark.h"
#include "platform/kiv.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/schweissnaht/nchw_schweissnaht.h"
#include "stahl_ec3/sections/xsect_test_util.h"
#include "testutil.h"
#include "wconn_test_util.h"

namespace {

using testutil::Contains;
using wconn_test::Fill_Flat_Tee;
using wconn_test::Wconn_Holder;

std::string Protocol(Wconn_Rec *rec)
{
    testutil::Doc_Capture doc;
    Wconn_Print_Input_Protocol(rec, doc.stream());
    return doc.text();
}

TEST(Wconn_Report, AllRoundWeldOfAnISectionNamesItsFlangeAndWebThroats)
{
    Wconn_Holder h;
    Wconn_Weld_Rec &w = h.rec.weld;
    w.uniform_grade = 1;
    Matl_Set_From_Grade(&w.material);
    w.section = xsect_test::Param(XSECT_I, 300, 10, 200, 15, 200, 15, 0, 0);
    w.section.a_o = w.section.a_u = 5.0;
    w.plate.t = 20.0;
    w.all_round = 1;
    w.a_w_fo = 6.0;
    w.a_w_fu = 0.0;
    w.a_w = 4.0;
    const std::string text = Protocol(&h.rec);
    EXPECT_TRUE(Contains(text, "umlaufende Kehlnaht: a╬\\w,fo╬r = 6.0 mm, a╬\\w,w╬r = 4.0 mm\n")) << text;
}

TEST(Wconn_Report, SingleWeldsListOnlyTheWeldsWithAThroat)
{
    Wconn_Holder h;
    Fill_Flat_Tee(&h.rec, 100, 10, 20, 5, 100, 0);
    Wconn_Weld_Rec &w = h.rec.weld;
    const double throats[4] = {5, 0, 5, 5};
    for (int i = 0; i < 4; i++) {
        w.weld_a[i] = throats[i];
        w.weld_l[i] = 10.0 * (i + 1);
    }
    w.contact_share = 0.5;
    const std::string text = Protocol(&h.rec);
    EXPECT_TRUE(Contains(text, "Schweißnähte als Kehlnaht (voll ausgeführt):\n"));
    EXPECT_TRUE(Contains(text,
                         "a╬\\w1╬r = 5.0 mm, l╬\\w1╬r = 10.0 mm ╬ta╬\\w3╬r = 5.0 mm, l╬\\w3╬r = 30.0 mm "
                         "╬ta╬\\w4╬r = 5.0 mm, l╬\\w4╬r = 40.0 mm ╬t\n"));
    EXPECT_FALSE(Contains(text, "a╬\\w2╬r"));
    EXPECT_TRUE(Contains(text, "50% Abtrag der Normalkraft über Druckkontakt\n"));
}

// A result table of n cases with N = 10 kN each and the given U_w.
std::string Result_Table(int n, const std::vector<double> &u_w, double max_u)
{
    Wconn_Holder h;
    Wconn_Load_Alloc(&h.rec, n);
    Wconn_Alloc_Results(&h.rec, n);
    for (int i = 0; i < n; i++) {
        h.rec.results[i].N = 10000.0;
        h.rec.results[i].U_w = i < (int)u_w.size() ? u_w[i] : 0.5;
    }
    h.rec.max_utilisation = max_u;
    h.rec.options.explanatory = 0;
    testutil::Doc_Capture doc;
    Wconn_Print_Result_Table(&h.rec, doc.stream());
    return doc.raw();
}

TEST(Wconn_Report, ResultTableMarksTheGoverningAndTheOverloadedCases)
{
    const std::string raw = Result_Table(3, {1.2, 0.4, 1.1}, 1.2);
    EXPECT_TRUE(Contains(raw, "#SHOWTABLE\n0 1 0\n ╬HSchnittgrößen und Ausnutzungen\n1 1 -1 -1 6\n"));
    // One force column and U_w: 10 + 4.5, 10 + 4.5, 10 + 8 + 4.4, 10 + 8 + 4.6.
    EXPECT_TRUE(Contains(raw, "\n4.4 4.6 14.5 14.5 22.4 22.6\n"));
    const std::string red = Doc_Get_Color_Red(), reset = Doc_Get_Color_Reset();
    EXPECT_TRUE(Contains(raw, " 1       10.00 " + red + "  1.200╬H*╬r" + reset));
    EXPECT_TRUE(Contains(raw, " 2       10.00   0.400 " + reset));
    EXPECT_TRUE(Contains(raw, " 3       10.00 " + red + "  1.100╬H!╬r" + reset));
    EXPECT_FALSE(Contains(raw, " 0 0 0 0 0 0 0 2"));
    EXPECT_TRUE(Contains(Result_Table(21, {}, 0.5), "1 1 -1 -1 6 0 0 0 0 0 0 0 2\n"));
}

// A case whose weld check failed (its welds dropped out by the length rule,
// U_w = -1) keeps the weld column, with "Fehler" in it, even when no case has
// a weld utilisation; beside it the bar's U_sigma of 0.213.
TEST(Wconn_Report, ResultTableKeepsTheColumnOfAFailedWeldCheck)
{
    Wconn_Holder h;
    Wconn_Load_Alloc(&h.rec, 2);
    Wconn_Alloc_Results(&h.rec, 2);
    for (int i = 0; i < 2; i++) {
        h.rec.results[i].N = 10000.0;
        h.rec.results[i].U_sigma = 0.213;
        h.rec.results[i].U_w = -1.0;
    }
    h.rec.max_utilisation = -1.0;
    h.rec.options.explanatory = 0;
    testutil::Doc_Capture doc;
    Wconn_Print_Result_Table(&h.rec, doc.stream());
    const std::string raw = doc.raw();
    const std::string red = Doc_Get_Color_Red(), reset = Doc_Get_Color_Reset();
    EXPECT_TRUE(Contains(raw, "      U╬\\w╬r\n")) << raw;
    EXPECT_TRUE(Contains(raw, " 1       10.00   0.213 " + reset + red + "  Fehler" + reset)) << raw;
    EXPECT_TRUE(Contains(raw, " 2       10.00   0.213 " + reset + red + "  Fehler" + reset)) << raw;
    EXPECT_TRUE(Contains(raw, "Spannungsausnutzung der Schweißnähte")) << raw;
}

// The visible columns (markup codes take none) at which the titles of a
// table's head row end.
std::vector<int> Title_Ends(const std::string &row)
{
    std::vector<int> ends;
    for (size_t i = 0; i < row.size(); i++)
        if (row[i] != ' ' && (i + 1 == row.size() || row[i + 1] == ' '))
            ends.push_back(MT_String_Length(row.substr(0, i + 1).c_str()));
    return ends;
}

TEST(Wconn_Report, ResultTableTitlesStandOverTheirColumns)
{
    struct Case {
        const char *what;
        std::vector<double Wconn_Result_Rec::*> fields;
        int forces, utilisations;
    };
    using R = Wconn_Result_Rec;
    const Case cases[] = {
        {"N and U_w", {&R::N, &R::U_w}, 1, 1},
        {"moments and shear with U_sigma", {&R::M_y, &R::V_z, &R::M_z, &R::U_sigma}, 3, 1},
        {"all columns",
         {&R::N, &R::M_y, &R::V_z, &R::M_z, &R::V_y, &R::M_x, &R::U_sigma, &R::U_ct, &R::U_w},
         6,
         3},
        {"utilisations only", {&R::U_ct, &R::U_w}, 0, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Wconn_Holder h;
        Wconn_Load_Alloc(&h.rec, 1);
        Wconn_Alloc_Results(&h.rec, 1);
        for (double R::*f : c.fields)
            h.rec.results[0].*f = f == &R::U_sigma || f == &R::U_ct || f == &R::U_w ? 0.5 : 20.0e6;
        h.rec.max_utilisation = 0.5;
        h.rec.options.explanatory = 0;
        testutil::Doc_Capture doc;
        Wconn_Print_Result_Table(&h.rec, doc.stream());
        const std::string raw = doc.raw();
        const size_t head = raw.find("\n Lk  ");
        ASSERT_NE(head, std::string::npos) << raw;
        const std::string row = raw.substr(head + 1, raw.find('\n', head + 1) - head - 1);
        // " Lk  ", force columns of 10, utilisation columns of 8: every title
        // ends at the right edge of its column.
        std::vector<int> expected = {3};
        for (int k = 1; k <= c.forces; k++) expected.push_back(5 + 10 * k);
        for (int k = 1; k <= c.utilisations; k++) expected.push_back(5 + 10 * c.forces + 8 * k);
        EXPECT_EQ(Title_Ends(row), expected) << row;
    }
}

TEST(Wconn_Report, AFixedSketchScaleIsLabelled)
{
    for (double scale : {10.0, 0.0}) {
        SCOPED_TRACE(scale);
        Wconn_Holder h;
        Fill_Flat_Tee(&h.rec, 120, 15, 25, 5, 120, 0);
        h.rec.options.scale = scale;
        testutil::Doc_Capture doc;
        Wconn_Draw_Report_Sketch(&h.rec, 0, doc.stream());
        const std::string raw = doc.raw();
        EXPECT_TRUE(Contains(raw, "#SHOWGRAFIC"));
        EXPECT_EQ(scale > 0, Contains(raw, "Maßstab 1:10.0"));
    }
}

} // namespace
