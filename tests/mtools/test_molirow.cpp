// Row tables and pictures of the output-list writer.
#include <gtest/gtest.h>

#include <string>

#include "mtools/molirow.h"
#include "mtools/molitab.h"
#include "test_moliplot_capture.h"

namespace {

TEST(OliRowTable, RowsRulesAndReinforcementRow)
{
    Plot_Capture out;
    const double lengths[2] = {1.25, 3.5};
    const char *names = "ab"; // CHAR row: one character per value
    const Oli_Reinforcement_Entry bars[2] = {{4, 1, 5}, {0, 1, 5}};
    Oli_Table_Row rows[3] = {
        {"Länge", "m", 4, 2, lengths, 1.0},
        {"Pos", "CHAR", 3, 0, names, 1.0},
        {"Bew", "GEW", 8, 0, bars, 1.0},
    };
    Oli_Write_Row_Table(out.stream, 3, 2, rows);
    // L = 5 ("Länge"), U = 4 ("CHAR"), V = 9: the widest cell " ╬b╬u4 î 16╬r"
    // right-aligned at the row's width 8 takes 9 places with its blank.
    // Rules at L + 1 = 6, L + U + 3 = 12 and 12 + V + 1 = 22; the values are
    // formatted at width V.
    EXPECT_EQ(out.text(), "#OLI_YPOS 1 0.1\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n 6.000000 12.000000 22.000000\n"
                          " ╬bLänge╬r  m╬r         1.25      3.50 ╬{╬L 0 -1 -1 1.000000 1.000000 }\n"
                          " ╬bPos╬r    CHAR╬r     a         b     ╬{╬L 0 -1 -1 1.000000 1.000000 }\n"
                          " ╬u╬bBew╬r╬u            ╬b╬u4 \x8C 16╬r          \n"
                          "#END_OF_TEXT\n#OLI_YPOS 1 -0.4\n");
    out.clear();
    Oli_Write_Row_Table(out.stream, 0, 2, rows);
    Oli_Write_Row_Table(out.stream, 3, 0, rows);
    Oli_Write_Row_Table(nullptr, 3, 2, rows);
    EXPECT_EQ(out.text(), "");
}

TEST(OliRowTable, Pictures)
{
    Plot_Capture out;
    Oli_Set_Picture_Folder(std::string(120, 'p').c_str());
    Oli_Write_Picture(out.stream, 8, 5, "x.ocm");
    EXPECT_EQ(out.text(), "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 8.0 0 5.0\n 27 0 5.0 %FONT%\\" +
                              std::string(99, 'p') + "x.ocm\n-1\n#OLI_YPOS 1 -0.3\n");
    out.clear();
    Oli_Set_Picture_Folder("bilder\\");
    Oli_Write_Framed_Picture(out.stream, 8, 5, "bilder\\y.ocm");
    EXPECT_EQ(out.text(), "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 8.0 0 5.0\n 27 0 5.0 %FONT%\\bilder\\y.ocm\n"
                          " 1  0.000000 0.000000 0.000000 5.000000\n 1  0.000000 5.000000 8.000000 5.000000\n"
                          " 1  8.000000 5.000000 8.000000 0.000000\n 1  8.000000 0.000000 0.000000 0.000000\n"
                          "-1\n#OLI_YPOS 1 -0.3\n");
    Oli_Set_Picture_Folder("");
}

} // namespace
