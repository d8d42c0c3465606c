// Report tables of the output-list writer: row choice, extreme marks, sums,
// header alignment, footnotes and the record layout read back through the
// output-list library's table reader.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "mtools/moliline.h"
#include "mtools/molipage.h"
#include "mtools/moliplot.h"
#include "mtools/molitab.h"
#include "platform/quorgrft.h"
#include "test_moliplot_capture.h"

namespace {

class OliTable : public testing::Test {
protected:
    Plot_Capture out;
    Oli_Table_Column *cols = nullptr;

    void SetUp() override
    {
        Oli_Set_Format_Level(300);
        Oli_Set_Line_Output(1);
        Oli_Clear_Table_Footnotes();
        Oli_Set_Table_Row_Threshold(100);
        Oli_Store_Margins(nullptr, 0.0, 0.0);
    }
    void TearDown() override
    {
        Oli_Free_Table_Columns(&cols);
        Oli_Clear_Table_Footnotes();
        Oli_Set_Format_Level(338);
    }
    void columns(int n) { Oli_Alloc_Table_Columns(n, &cols); }
    void numeric(int c, const char *subtitle, const char *unit, int width, int decimals, const double *data)
    {
        snprintf(cols[c].subtitle, sizeof cols[c].subtitle, "%s", subtitle);
        snprintf(cols[c].kind, sizeof cols[c].kind, "%s", unit);
        cols[c].width = width;
        cols[c].decimals = decimals;
        cols[c].data = data;
    }
    // The table record of what was written, read back.
    OLI_Table_Rec read_back()
    {
        std::string s = out.text();
        FILE *in = fmemopen(s.data(), s.size(), "r");
        OLI_Table_Rec *t = readOLITableFromFILE(in);
        EXPECT_NE(t, nullptr) << s;
        OLI_Table_Rec copy = t ? *t : OLI_Table_Rec{};
        deleteOLITable(t);
        fclose(in);
        return copy;
    }
    // Rows of the table without header lines and the trailing rule groups.
    std::vector<std::string> body(const OLI_Table_Rec &t, int header_lines)
    {
        std::vector<std::string> rows;
        for (size_t i = static_cast<size_t>(header_lines); i < t.rows.size(); ++i) rows.push_back(t.rows[i]);
        return rows;
    }
};

// Rows of the table record as written (no read-back), from the first data row.
std::vector<std::string> data_rows(const std::string &s, int header_lines)
{
    std::vector<std::string> rows;
    size_t p = s.find("#SHOWTABLE\n");
    for (int skip = 0; p != std::string::npos && skip < 4 + header_lines; ++skip) p = s.find('\n', p) + 1;
    while (p != std::string::npos && p < s.size() && s.compare(p, 12, "#END_OF_TEXT") != 0) {
        size_t e = s.find('\n', p);
        rows.push_back(s.substr(p, e - p));
        p = e + 1;
    }
    return rows;
}

TEST_F(OliTable, RecordLayoutWithSumRow)
{
    // Column 0 the row number (width 4), column 1 N in kN, width 6, 2 decimals.
    const double v[3] = {1.5, -2.25, 4.0};
    columns(2);
    numeric(1, "N", "kN", 6, 2, v);
    cols[1].sum = 1;
    OliTabelle(out.stream, 2, 3, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    // Subtitle "N" centred in 7 places (3 blanks left), then moved right to end
    // 2 places (the decimals) before the end; the unit centred: round(2.5) = 3.
    // Sum 1.5 - 2.25 + 4.0 = 3.25; the sum sign 0xB2 at the last place of the
    // row-number column.
    EXPECT_EQ(out.text(), "#OLI_YPOS 1 0.1\n"
                          "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 5.000000\n"
                          " ╬r  Nr ╬r    N  \n"
                          " ╬r     ╬r   kN  \n"
                          "    1   1.50\n    2  -2.25\n    3   4.00\n"
                          "    \xB2   3.25 ╬{╬L 0 -1 -1 0.000000 0.000000 }\n"
                          "#END_OF_TEXT\n#OLI_YPOS 1 -0.4\n");
    // The output-list library reads it back as a ruled table of two head rows.
    OLI_Table_Rec t = read_back();
    EXPECT_EQ(t.complete, 1);
    ASSERT_EQ(t.rules.size(), 1u);
    EXPECT_DOUBLE_EQ(t.rules[0], 5.0);
    EXPECT_EQ(t.rows.size(), 6u);
}

TEST_F(OliTable, RowChoiceFirstLastExtremesAndSignChanges)
{
    static const struct {
        std::vector<double> v;
        std::vector<int> printed; // row numbers from 1
    } cases[] = {
        // local maximum at 2, sign change between 3 and 4, last 5: all rows
        {{1, 3, 2, -1, -2}, {1, 2, 3, 4, 5}},
        // monotone: first (smallest) and last (largest) only
        {{1, 2, 3, 4, 5, 6}, {1, 6}},
        // 7 at row 3 is a local maximum and the largest, 4 at row 4 a local minimum
        {{1, 2, 7, 4, 5, 6}, {1, 3, 4, 6}},
        // differences below the decimals do not count: 2.001 is 2.00
        {{2, 2.001, 2, 3}, {1, 4}},
    };
    for (const auto &c : cases) {
        out.clear();
        columns(2);
        numeric(1, "N", "kN", 6, 2, c.v.data());
        OliTabelle(out.stream, 2, static_cast<int>(c.v.size()), cols, nullptr, nullptr, 0, 0x10, nullptr,
                   nullptr, 0, nullptr);
        std::vector<int> printed;
        for (const std::string &row : data_rows(out.text(), 2)) printed.push_back(std::stoi(row));
        EXPECT_EQ(printed, c.printed) << c.v.size();
        EXPECT_EQ(out.text().find("╬u"), std::string::npos);
    }
}

TEST_F(OliTable, ReferenceColumnAndCallerSelection)
{
    // Column 1 is the reference (x); where x stays while N changes (rows 2-3),
    // both rows are printed. The caller's selection drops row 3 again.
    const double x[5] = {0, 1, 1, 2, 3}, n[5] = {1, 2, 5, 6, 7};
    columns(3);
    numeric(1, "x", "m", 5, 1, x);
    numeric(2, "N", "kN", 6, 1, n);
    Oli_Table_Options o;
    ASSERT_EQ(Oli_Init_Table_Options(&o, 5), 0);
    o.flags = 0x10;
    o.reference_column = 1;
    Oli_Write_Table(out.stream, 5, 3, cols, &o);
    std::vector<int> printed;
    for (const std::string &row : data_rows(out.text(), 2)) printed.push_back(std::stoi(row));
    EXPECT_EQ(printed, (std::vector<int>{1, 2, 3, 5}));
    out.clear();
    o.row_selected[2] = 0;
    Oli_Write_Table(out.stream, 5, 3, cols, &o);
    printed.clear();
    for (const std::string &row : data_rows(out.text(), 2)) printed.push_back(std::stoi(row));
    EXPECT_EQ(printed, (std::vector<int>{1, 2, 5}));
    Oli_Free_Table_Options(&o);
    EXPECT_EQ(o.row_selected, nullptr);
}

TEST_F(OliTable, MarkModesAndTableExtreme)
{
    const double v[3] = {-4, 1, 3};
    static const struct {
        int mode;
        const char *marked; // per row: u underlined, - plain
    } cases[] = {{3, "uu-"}, {-1, "u--"}, {-2, "-u-"}, {2, "u--"}, {1, "--u"}, {0, "---"}};
    for (const auto &c : cases) {
        out.clear();
        columns(2);
        numeric(1, "N", "kN", 6, 1, v);
        cols[1].mark_a_mode = c.mode;
        OliTabelle(out.stream, 2, 3, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
        std::string got;
        for (const std::string &row : data_rows(out.text(), 2))
            got += row.find(" ╬u") != std::string::npos ? 'u' : '-';
        EXPECT_EQ(got, c.marked) << c.mode;
    }
    // Bold by mode b and by the caller's row marks; 999 makes the largest cell bold.
    out.clear();
    const int row_marks[3] = {0, 1, 0};
    cols[1].mark_a_mode = 0;
    cols[1].row_marks = row_marks;
    OliTabelle(out.stream, 2, 3, cols, nullptr, nullptr, 999, 0, nullptr, nullptr, 0, nullptr);
    std::vector<std::string> rows = data_rows(out.text(), 2);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "    1   -4.0");
    EXPECT_EQ(rows[1], "    2 ╬b   1.0╬r");
    EXPECT_EQ(rows[2], "    3 ╬b   3.0╬r");
    // -1 underlines the smallest value of column 1 (the table's first numeric column).
    out.clear();
    cols[1].row_marks = nullptr;
    OliTabelle(out.stream, 2, 3, cols, nullptr, nullptr, -2, 0, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(data_rows(out.text(), 2)[0], "    1 ╬u  -4.0╬r");
}

TEST_F(OliTable, SumsSkipReservedValues)
{
    static const struct {
        std::vector<double> v;
        const char *sum_cell;
    } cases[] = {
        {{1, OLI_AUTO, 2}, "   3.00"},             // auto is left out: 1 + 2
        {{1, OLI_NO_VALUE, OLI_BLANK}, "   1.00"}, // --- and blanks are left out
        {{1, OLI_NOT_APPLICABLE, 2}, "   n.e."},
    };
    for (const auto &c : cases) {
        out.clear();
        columns(2);
        numeric(1, "N", "kN", 6, 2, c.v.data());
        cols[1].sum = 1;
        cols[1].factor = 1.0;
        OliTabelle(out.stream, 2, 3, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
        std::vector<std::string> rows = data_rows(out.text(), 2);
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[3].substr(5, 7), c.sum_cell) << rows[3];
    }
    // The factor counts once: values 1 and 2 kN·m shown in kN·cm (factor 100) sum to 300.
    out.clear();
    const double m[2] = {1, 2};
    columns(2);
    numeric(1, "M", "kNcm", 6, 0, m);
    cols[1].factor = 100;
    cols[1].sum = 1;
    OliTabelle(out.stream, 2, 2, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    std::vector<std::string> rows = data_rows(out.text(), 2);
    EXPECT_EQ(rows[0], "    1    100");
    EXPECT_EQ(rows[2].substr(0, 12), "    \xB2    300");
}

TEST_F(OliTable, ReservedCellsAndDropZeroRows)
{
    const double v[6] = {OLI_MINUS_INFINITY, OLI_INFINITY, OLI_NOT_APPLICABLE,
                         OLI_AUTO,           OLI_NO_VALUE, OLI_BLANK};
    columns(2);
    numeric(1, "N", "kN", 6, 2, v);
    OliTabelle(out.stream, 2, 6, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    std::vector<std::string> rows = data_rows(out.text(), 2);
    ASSERT_EQ(rows.size(), 6u);
    const char *cells[6] = {"   -\xEC  ", "    \xEC  ", "  n.e. ", "   auto", "    ---", "       "};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(rows[r].substr(5), cells[r]) << r;

    // Flag 0x2 drops a row whose numbers round to 0.00, whatever its text says.
    out.clear();
    const double n[3] = {1, 0.004, -2};
    char texts[3][8] = {"a", "b", "c"};
    columns(3);
    numeric(1, "N", "kN", 6, 2, n);
    snprintf(cols[2].kind, sizeof cols[2].kind, "TXT");
    cols[2].width = 8;
    cols[2].data = texts;
    OliTabelle(out.stream, 3, 3, cols, nullptr, nullptr, 0, 0x2, nullptr, nullptr, 0, nullptr);
    rows = data_rows(out.text(), 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "    1   1.00  a      ");
    EXPECT_EQ(rows[1], "    3  -2.00  c      ");
}

TEST_F(OliTable, SubtitleAlignmentAndTitleSpans)
{
    const double a[1] = {1}, b[1] = {2};
    columns(3);
    snprintf(cols[0].subtitle, sizeof cols[0].subtitle, "-Nr.");
    numeric(1, "+kN", "", 6, 0, a);
    numeric(2, "V", "", 6, 0, b);
    snprintf(cols[1].title, sizeof cols[1].title, "Kräfte");
    snprintf(cols[2].title, sizeof cols[2].title, "=");
    OliTabelle(out.stream, 3, 1, cols, nullptr, nullptr, 0, 0x1, nullptr, nullptr, 0, nullptr);
    std::string s = out.text();
    // Title over columns 1 and 2 (7 + 7 places, "Kräfte" centred: 4 blanks);
    // the empty title of column 0 keeps its place.
    EXPECT_NE(s.find("\n 2 0 -1 -1 2\n 5.000000 12.000000\n ╬r     ╬r    Kräfte    \n"), std::string::npos)
        << s;
    // "Nr." left after the separator, "kN" right where the values end.
    EXPECT_NE(s.find("\n ╬r Nr. ╬r    kN ╬r   V   \n"), std::string::npos) << s;
}

TEST_F(OliTable, TextCharAndReinforcementCells)
{
    struct Row {
        double x;
        char name[12];
    } recs[2] = {{1.0, "Lasche"}, {2.0, "Steg"}};
    const char marks[2] = {'x', 'o'};
    const Oli_Reinforcement_Entry bars[2] = {{4, 1, 5}, {2, 2, 7}};
    columns(4);
    snprintf(cols[1].kind, sizeof cols[1].kind, "TXT");
    cols[1].width = 5;
    cols[1].decimals = 12; // slot size 12, cut to the column width 5
    cols[1].stride = sizeof(Row);
    cols[1].data = recs[0].name;
    snprintf(cols[2].kind, sizeof cols[2].kind, "CHAR");
    cols[2].width = 4;
    cols[2].data = marks;
    snprintf(cols[3].kind, sizeof cols[3].kind, "GEW");
    cols[3].width = 14;
    cols[3].data = bars;
    OliTabelle(out.stream, 4, 2, cols, nullptr, nullptr, 0, 0x1 | 0x80, nullptr, nullptr, 0, nullptr);
    std::vector<std::string> rows = data_rows(out.text(), 1);
    ASSERT_EQ(rows.size(), 2u);
    // 4 bars of 16 mm; 2 bundles of two 25 mm bars.
    EXPECT_EQ(rows[0], "    1  Lasc   x          ╬b4 \x8C 16╬r");
    EXPECT_EQ(rows[1], "    2  Steg   o  ╬b2 \x8C 25 2er Bnd.╬r");
}

TEST_F(OliTable, DisplayLengthOfRaisedCharacters)
{
    EXPECT_EQ(Oli_Display_Length("ab╬/12345╬r"), 7);
    EXPECT_EQ(Oli_Display_Length("ab╬/123456╬r"), 7);
    EXPECT_EQ(Oli_Display_Length("╬\\12345678901╬r"), 9);
    EXPECT_EQ(Oli_Display_Length("╬/123╬r456╬/789╬r"), 8);
}

TEST_F(OliTable, FootnotesAreListedAgainUntilCleared)
{
    Oli_Add_Table_Footnote(1, "a)", "nach Tabelle 3.4");
    Oli_Add_Table_Footnote(2, "a)", "doppelt");
    Oli_Add_Table_Footnote(1, "b)", "doppelt");
    Oli_Add_Table_Footnote(3, "b)", "nicht benutzt");
    EXPECT_EQ(Oli_Count_Table_Footnotes(), 2);
    const double v[2] = {1, 2};
    const int ids[2] = {0, 1};
    columns(2);
    numeric(1, "N", "kN", 6, 0, v);
    cols[1].footnote_ids = ids;
    OliTabelle(out.stream, 2, 2, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    std::string first = out.text();
    std::vector<std::string> rows = data_rows(first, 2);
    ASSERT_EQ(rows.size(), 2u);
    // Width 6 + 2 for the longest key: the number in 6 places, then the key.
    EXPECT_EQ(rows[0], "    1      1╬/╬r  ");
    EXPECT_EQ(rows[1], "    2      2╬/a)╬r");
    const std::string list =
        "#OLI_RESERVE 0.572\n#OLI_YPOS 1 -0.114\n#SHOWTABLE\n 0 0 1\n ╬/a)╬r nach Tabelle 3.4\n"
        " 0 0 0 0\n#OLI_YPOS 1 -0.85\n#OLI_YPOS 1 0.228\n#OLI_MARGINS 1 0 0\n";
    EXPECT_NE(first.find(list), std::string::npos) << first;
    out.clear();
    const int none[2] = {0, 0};
    cols[1].footnote_ids = none;
    OliTabelle(out.stream, 2, 2, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    EXPECT_NE(out.text().find("╬/a)╬r nach Tabelle 3.4"), std::string::npos);
}

TEST_F(OliTable, NotesFlagsAndRefusedTables)
{
    const double v[2] = {1, 2};
    const int rules[2] = {1, 1};
    const char *notes[1] = {"Werte in kN"};
    columns(2);
    numeric(1, "N", "kN", 6, 0, v);
    Oli_Set_Table_Row_Threshold(2);
    OliTabelle(out.stream, 2, 2, cols, nullptr, rules, 0, 0x4, nullptr, nullptr, 1, notes);
    std::string s = out.text();
    EXPECT_EQ(s.rfind("#OLI_SETFLAGS 0x280\n#SHOWTABLE", 0), 0u) << s; // 640 at the row threshold
    EXPECT_NE(s.find("      1 ╬{╬L 0 -1 -1 1.000000 1.000000 }\n    2      2\n#END_OF_TEXT\n"
                     "#OLI_RESERVE 0.286\n#OLI_YPOS 1 -0.19\n#SHOWTABLE\n 0 0 1\n Werte in kN\n"),
              std::string::npos)
        << s;
    // More columns than allocated, no rows, no stream: nothing is written.
    out.clear();
    OliTabelle(out.stream, 3, 2, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    OliTabelle(out.stream, 2, 0, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    OliTabelle(nullptr, 2, 2, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(Oli_Table_Column_Is_Numeric(&cols[1]), 1);
    EXPECT_EQ(Oli_Table_Column_Is_Numeric(&cols[0]), 0);
}
} // namespace
