// Report sections of the hinged module: the case result, the side geometry
// and the utilisation table.
#include <gtest/gtest.h>

#include <cmath>

#include "hinge_test_util.h"
#include "output/olidoc.h"
#include "stahl_ec3/check_complete.h"
#include "stahl_ec3/gelenkanschl/gelenkausg.h"
#include "testutil.h"

namespace {

using hinge_test::Hinge_Holder;
using testutil::Contains;

// A utilisation of -1 marks a failed calculation, and index 0 of the result arrays is the right
// side. The error must replace the maximum, since a maximum taken from the remaining values would
// read like a valid result.
TEST(Hinge_Print_Case_Result, ErrorOfTheRightSidePrintsItsLinesAndNoMaximum)
{
    // Zero in a utilisation means not evaluated, so the value-initialised entry contributes no
    // lines of its own.
    Hinge_Result_Tab e{};
    e.u_conn[0] = -1.0;
    e.u_shear[0] = -1.0;
    testutil::Doc_Capture doc;
    Hinge_Print_Case_Result(&e, doc.stream(), 1);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "Fehler bei der Berechnung")) << text;
    EXPECT_TRUE(Contains(text, "Fehler beim beim Querkraftnachweis (rechts)"));
    EXPECT_FALSE(Contains(text, "links"));
    EXPECT_FALSE(Contains(text, "Maximale Ausnutzung"));
}

// A connection utilisation that is not a number is an undetermined value: it may not vanish
// behind a finite U_sigma as the larger of both, nor show as "not applicable" in the table.
TEST(Hinge_Print_Case_Result, UtilisationThatIsNoNumberIsAnErrorNeverAPass)
{
    Hinge_Result_Tab e{};
    e.u_sigma[0] = 0.5;
    // Ordered comparisons with a NaN are false. A running maximum written as "if greater" would
    // therefore keep the 0.5, and a test for negative values would not recognise the error either,
    // so NaN needs a check of its own.
    e.u_conn[0] = std::nan("");
    e.u_shear[0] = std::nan("");
    {
        testutil::Doc_Capture doc;
        Hinge_Print_Case_Result(&e, doc.stream(), 1);
        const std::string text = doc.text();
        EXPECT_TRUE(Contains(text, "Fehler bei der Berechnung")) << text;
        EXPECT_TRUE(Contains(text, "Fehler beim beim Querkraftnachweis (rechts)"));
        EXPECT_FALSE(Contains(text, "Maximale Ausnutzung"));
    }
    testutil::Doc_Capture cell;
    // The second number is the maximum that the cell is compared with. The cell must show the
    // error word here too, not the dashes that stand for a value not evaluated.
    Hinge_Print_Marked_Cell(cell.stream(), std::nan(""), 0.5);
    const std::string text = cell.raw();
    EXPECT_TRUE(Contains(text, "Fehler")) << text;
    EXPECT_FALSE(Contains(text, "---"));
}

// The maximum is 0.800, the larger of 0.8 and 0.5; the c/t value 1.2 does not enter it. It still
// causes the failure line, since it exceeds 1 while U itself does not. The connection value 0.5 is
// below 1, so no shear line appears.
TEST(Hinge_Print_Case_Result, FailureBlockShowsTheSectionWithItsCtPart)
{
    Hinge_Result_Tab e{};
    e.u_sigma[0] = 0.8;
    e.u_ct[0] = 1.2;
    e.u_conn[0] = 0.5;
    testutil::Doc_Capture doc;
    Hinge_Print_Case_Result(&e, doc.stream(), 1);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "Nachweisergebnis"));
    EXPECT_TRUE(Contains(text, "Maximale Ausnutzung: max U = 0.800")) << text;
    EXPECT_TRUE(
        Contains(text, "Versagen beim Querschnittsnachweis (rechts): U = 0.800,  U╬\\c/t╬r = 1.200\n"));
    EXPECT_FALSE(Contains(text, "Querkraftnachweis"));
}

// Two separate reasons for silence: an entry with only zeros at detail 1, and an entry with a
// value at detail 0. Both calls write to the same capture, so the one comparison with the empty
// text covers them.
TEST(Hinge_Print_Case_Result, NothingWithoutValuesOrAtDetailZero)
{
    Hinge_Result_Tab e{};
    testutil::Doc_Capture doc;
    Hinge_Print_Case_Result(&e, doc.stream(), 1);
    e.u_conn[0] = 0.5;
    Hinge_Print_Case_Result(&e, doc.stream(), 0);
    EXPECT_EQ(doc.text(), "");
}

TEST(Hinge_Print_Marked_Cell, ErrorIsNotPrintedAsNotEvaluated)
{
    // u is the value of the cell and m the maximum that gets the star. Each row also names a text
    // that must be missing, so that a cell with the right mark plus a wrong one fails.
    struct Case {
        double u, m;
        const char *part; // expected in the cell
        const char *not_part;
    };
    const Case cases[] = {
        {-1.0, 0.8, "Fehler", "---"},     // undetermined
        {0.0, 0.8, "  ---   ", "Fehler"}, // not evaluated
        {0.8, 0.8, "  0.800╬H*╬r", "!"},  // the governing value
        {1.2, 1.5, "  1.200╬H!╬r", "*"},  // a failing value that does not govern
        {0.5, 0.8, "  0.500 ", "*"},
    };
    for (const Case &c : cases) {
        testutil::Doc_Stream out;
        Hinge_Print_Marked_Cell(out.f, c.u, c.m);
        const std::string cell = out.text();
        EXPECT_TRUE(Contains(cell, c.part)) << c.u << ": " << cell;
        EXPECT_FALSE(Contains(cell, c.not_part)) << c.u << ": " << cell;
    }
}

TEST(Hinge_Print_Utilisation_Table, EmbeddedOneSideWithAnErrorCase)
{
    // The table printer is given only a stream and takes its data from this global record. The
    // test therefore resets it first, in case an earlier test left something in it, and frees it
    // at the end.
    Hinge_Rec &w = hinge_work_rec;
    Hinge_Reset(&w);
    w.geom.embedded_b = 1;
    w.geom.side[HINGE_RIGHT].present = 1;
    Hinge_Load_Alloc(&w.loads, 2, 1);
    // The results need the same count as the loads, because the table has one row per load case
    // and takes its utilisations from the result of the same index.
    Hinge_Alloc_Results(&w, 2);
    w.results[0].u_shear[0] = 0.6;
    w.results[0].u_conn[0] = 0.6;
    // Both values of the second case are errors, so the total in the last column has no valid
    // number to show either.
    w.results[1].u_shear[0] = -1.0;
    w.results[1].u_conn[0] = -1.0;
    testutil::Doc_Capture doc;
    Hinge_Print_Utilisation_Table(doc.stream());
    const std::string raw = doc.raw();
    // Columns U_v and U_a of the one side and the total U: k = 0 U_σ columns, n = 1 column
    // besides U_a, T = 2 columns: 8k + 4.4, 8k + 4.6, 8n + 4.5, 8T + 4.4, 8T + 4.6.
    EXPECT_TRUE(Contains(raw, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 7\n4.4 4.6 4.4 4.6 12.5 20.4 20.6\n")) << raw;
    EXPECT_TRUE(Contains(raw, " Lk      U╬\\v╬r      U╬\\a╬r      U   \n"));
    // With a single side there is nothing to tell apart, so the legend that numbers the sides is
    // left out.
    EXPECT_FALSE(Contains(raw, "1 = Anschluss rechts"));
    // Case 2 shows the error in every column, the marked U column included.
    size_t row = raw.find(" 2   ");
    ASSERT_NE(row, std::string::npos);
    const std::string line = raw.substr(row, raw.find('\n', row) - row);
    size_t count = 0;
    // The search goes on one character after each hit until nothing is found. Three hits are
    // expected, one each for U_v, U_a and the total U.
    for (size_t p = line.find("Fehler"); p != std::string::npos; p = line.find("Fehler", p + 1)) count++;
    EXPECT_EQ(count, 3u) << line;
    Hinge_Free(&w);
}

// Nine rows give eight spacings, enough to fill both line lengths exactly: three follow the row
// count and the edge distance on the first line, the other five fill the second. The horizontal
// edge distance then has to start a new line.
TEST(Hinge_Print_Side_Geometry, SupportBoltLineBreaksAfterThreeAndThenFiveItems)
{
    Hinge_Holder h;
    Hinge_Side_Rec &s = h.rec.geom.side[HINGE_RIGHT];
    s.present = 1;
    s.end_plate.t = 12;
    s.end_plate.b = 160;
    s.end_plate.l = 600;
    s.ht_rows = 9;
    s.ht_edge_z = 40;
    // One spacing fewer than rows: entries 0 to 7 are printed as the pairs 1-2 to 8-9.
    for (int i = 0; i < 8; i++) s.ht_pitch_z[i] = 65;
    s.ht_cols = 2;
    s.ht_edge_x = 30;
    s.weld_a = 5;
    testutil::Doc_Capture doc;
    Hinge_Print_Side_Geometry(&s, HINGE_TYPE_END_PLATE, 1, 1, 0, 0, doc.stream(), 1, 0);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "Schrauben: n╬\\z╬r = 9, e╬\\z,0╬r = 40.0 mm, p╬\\z,1-2╬r = 65.0 mm, "
                               "p╬\\z,2-3╬r = 65.0 mm, p╬\\z,3-4╬r = 65.0 mm\n"))
        << text;
    EXPECT_TRUE(Contains(text, "p╬\\z,4-5╬r = 65.0 mm, p╬\\z,5-6╬r = 65.0 mm, p╬\\z,6-7╬r = 65.0 mm, "
                               "p╬\\z,7-8╬r = 65.0 mm, p╬\\z,8-9╬r = 65.0 mm\ne╬\\x,0╬r = 30.0 mm\n"));
    EXPECT_TRUE(Contains(text, "Dicke je Schweißnaht: a╬\\w╬r = 5.0 mm\n"));
    EXPECT_TRUE(doc.has_left_indent(0.3));
}

TEST(Hinge_Print_Side_Geometry, EmbeddedFinPlateHasNoWeldLine)
{
    Hinge_Holder h;
    hinge_test::Fill_Fin_Plate(&h.rec);
    // The flag is set before the input check because the check depends on it: an embedded plate,
    // for example, may have a single bolt row.
    h.rec.geom.embedded_b = 1;
    // This step has to come before printing, since it derives the two values shown in brackets:
    // 400 - 0 - 300 = 100 below the beam and 300 - 60 - 150 = 90 below the plate. The result 0
    // also confirms that the sample input is accepted.
    EXPECT_EQ(0, Hinge_Check_And_Complete_Input(0, &h.rec.geom, nullptr, 0, 0));
    testutil::Doc_Capture doc;
    Hinge_Print_Side_Geometry(&h.rec.geom.side[HINGE_RIGHT], HINGE_TYPE_FIN_PLATE, 1, 1, 0, 1, doc.stream(),
                              1, 0);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "Anschlussblech: ")) << text;
    EXPECT_TRUE(Contains(text, "Blechabstände: h╬\\o╬r = 0.0 mm, ü╬\\o╬r = 60.0 mm (h╬\\u╬r = 100.0 mm, "
                               "ü╬\\u╬r = 90.0 mm), s = 10.0 mm\n"));
    EXPECT_TRUE(Contains(text, "Schrauben: n╬\\z╬r = 2, e╬\\z,0╬r = 40.0 mm, p╬\\z,1-2╬r = 70.0 mm, "
                               "n╬\\x╬r = 1, e╬\\x,0╬r = 50.0 mm\n"));
    EXPECT_FALSE(Contains(text, "Schweißnaht"));
}

} // namespace
