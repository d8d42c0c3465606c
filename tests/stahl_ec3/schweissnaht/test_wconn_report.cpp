// Report sections of the welded connection module: the weld lines of the
// input protocol, the result table and the sketch's scale label.
#include <gtest/gtest.h>

#include <string>

#include "output/olimark.h"
#include "platform/kiv.h"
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
