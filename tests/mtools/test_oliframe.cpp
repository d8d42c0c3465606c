// Frame of the output document: page start, contents line, product header,
// position file, table cells and the smaller frame routines.
#include <gtest/gtest.h>

#include "mtools/moliplot.h"
#include "mtools/moliwrt.h"
#include "mtools/oliframe.h"
#include "output/basepath.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/kiv.h"
#include "platform/quorgrft.h"
#include "platform/quorwin.h"
#include "position_fixture.h"
#include "testutil.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <stdio_ext.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using testutil::Doc_Stream;
using testutil::Read_File;
using testutil::Write_File;

const std::string red = "╬{C 1 230 0 0}";
const std::string reset = "╬{C 768}";
const std::string open_default = "\n#SHOWPARA\n0x0\n4\n-1\n";

// A position folder with base path <dir>/AB12 and a private data folder.
struct Frame : Position_Folder_Test {
    Frame() : Position_Folder_Test("/tmp/oliframe") {}
    std::string Document() { return Read_File(dir / "AB12_01.OLI"); }
};

const std::string page_start = open_default + " #NEWPAGE\n#END_OF_TEXT\n0x0\n-1\n";

} // namespace

// ---------------------------------------------------------------------------
// Opening and closing

TEST_F(Frame, WholeFrame)
{
    // The two characters behind "<" go over the last two of the first line,
    // the 7th and 8th become this program's product code "en".
    Write_File(data / "VERSION", "Orvo-F..la V2025.00\r\nBuild\n<17\n");
    FILE *doc = Doc_Open_Output("12", "Anschluss oben", 0, 6.0, 0);
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(fs::exists(dir / "AB12_01.OLI")); // put in place on close
    EXPECT_GE(__fbufsize(doc), 64u * 1024);        // a large report is not written in small pieces
    Doc_Printf(doc, "Text\n");
    EXPECT_EQ(Doc_Close_Output(doc), 0);
    EXPECT_EQ(Document(), page_start +
                              "#OLI_RESERVE 6\n"
                              "#CONTENTS\n POS. 12: Anschluss oben\n"
                              "#OLI_STOREYPOS 1\n#OLI_MARGINS 1 13 0\n"
                              "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬SOrvo-Fenla V2025.17\n#END_OF_TEXT\n"
                              "#OLI_RESTOREYPOS 1\n#OLI_MARGINS 1 0 0\n" +
                              open_default + " Text\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(doc_writer_state.state, 1);
}

// A drawing begun in the document and not ended: closing the document makes
// the plot window forget the stream (as the graphics stream and in its save
// slot), so a later drawing call without a stream of its own writes nothing
// rather than into the closed file (the sanitizer build would report that).
TEST_F(Frame, ClosingTheDocumentForgetsItsDrawing)
{
    FILE *doc = Doc_Open_Output("12", "Anschluss oben", 0, 6.0, 0);
    ASSERT_NE(doc, nullptr);
    Plot_Begin_Window_Plain(doc, 0.0, 0.0, 10.0, 10.0, 1.0, 1.0);
    Plot_Push_Stream(doc);
    FILE *other = std::tmpfile();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Doc_Close_Output(doc), 0);
    EXPECT_EQ(plot_window.plot_doc_stream, nullptr);
    EXPECT_EQ(plot_window.saved_stream, nullptr);
    Plot_Draw_Line(0.0, 0.0, 1.0, 1.0);
    Plot_Pop_Stream();
    Plot_Draw_Line(0.0, 0.0, 1.0, 1.0);
    EXPECT_EQ(plot_window.plot_doc_stream, nullptr);
    // A stream that is not the window's stays as it is.
    plot_window.plot_doc_stream = other;
    Plot_Forget_Stream(doc);
    Plot_Forget_Stream(nullptr);
    EXPECT_EQ(plot_window.plot_doc_stream, other);
    plot_window.plot_doc_stream = nullptr;
    std::fclose(other);
    EXPECT_EQ(Document().find(" 1 "), std::string::npos);
}

TEST_F(Frame, ContentsLine)
{
    struct Case {
        const char *number, *name;
        std::string line;
    };
    const std::string long_name(300, 'n');
    const Case cases[] = {
        {"12", "Anschluss", " POS. 12: Anschluss"},
        {"12", "", " POS. 12"},
        {"", "Anschluss", " Anschluss"},
        {nullptr, nullptr, ""},
        {"7", long_name.c_str(), (" POS. 7: " + long_name).substr(0, 255)},
    };
    for (const Case &c : cases) {
        FILE *doc = Doc_Open_Output(c.number, c.name, 1, 16.0, 0);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(Doc_Close_Output(doc), 0);
        // Continued page: no page start; no VERSION file: no header.
        EXPECT_EQ(Document(), "#OLI_RESERVE 16\n#CONTENTS\n" + c.line + "\n") << c.line;
    }
}

TEST_F(Frame, HeadingsAreReset)
{
    Reset_Headings(0, 0, 1);
    Oli_Step_Heading_Number(1);
    Oli_Step_Heading_Number(2);
    FILE *doc = Doc_Open_Output("1", "A", 1, 6.0, 0);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(Oli_Get_Heading_Number(1), 0);
    EXPECT_EQ(Oli_Get_Heading_Number(2), 0);
    EXPECT_NE(Oli_Get_Last_Heading_Number(), nullptr); // numbered
    EXPECT_EQ(Doc_Close_Output(doc), 0);

    doc = Doc_Open_Output("1", "A", 1, 6.0, 1);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(Oli_Get_Last_Heading_Number(), nullptr); // unnumbered: numbers off
    EXPECT_EQ(Doc_Close_Output(doc), 0);
}

TEST_F(Frame, FailedOpenAndNullStream)
{
    Util_Set_Base_Path((dir / "fehlt" / "AB12").c_str());
    EXPECT_EQ(Doc_Open_Output("1", "A", 0, 6.0, 0), nullptr);
    EXPECT_EQ(Doc_Close_Output(nullptr), 0);
}

TEST_F(Frame, ProductHeader)
{
    EXPECT_EQ(Doc_Get_Product_Header(), nullptr);
    Write_File(data / "VERSION", "Orvo-Marto 3.1\n");
    EXPECT_STREQ(Doc_Get_Product_Header(), "Orvo-Mento 3.1");
    Write_File(data / "VERSION", "Kurz\n<99\n");
    EXPECT_STREQ(Doc_Get_Product_Header(), "Ku99"); // too short for the product code
    Write_File(data / "VERSION", "");
    EXPECT_EQ(Doc_Get_Product_Header(), nullptr);
    char code[3];
    Util_Get_Host_Product_Code(code);
    EXPECT_STREQ(code, "en");
    Util_Get_Host_Product_Code_2(code);
    EXPECT_STREQ(code, "??");
}

TEST_F(Frame, PlainOpenerAndTableFile)
{
    FILE *doc = Doc_Open_Output_Plain("3", "Stütze", 0);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(Doc_Close_Output(doc), 0);
    EXPECT_EQ(Document(), "#NEWPAGE\n#OLI_SETFLAGS 0x380\n#OLI_LAYOUT 4115\n#CONTENTS\n POS. 3: Stütze\n");

    FILE *table = Doc_Open_Table_File("_err.tab");
    ASSERT_NE(table, nullptr);
    std::fprintf(table, " Zeile 1\n Zeile 2\n");
    EXPECT_EQ(Doc_Show_Error_List(table), 0);
    std::fclose(table);
    EXPECT_EQ(Read_File(dir / "AB12_err.tab"),
              "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Zeile 1\n Zeile 2\n#END_OF_TEXT\n");
    int colours[OLI_TABLE_COLOUR_COUNT];
    ASSERT_EQ(getOLITableColours(colours), 1);
    EXPECT_EQ(colours[0], Nearest_Color_Index(240, 240, 240));
    EXPECT_EQ(colours[1], Nearest_Color_Index(240, 240, 240));
    EXPECT_EQ(colours[4], BUTTON_CI);
}

// ---------------------------------------------------------------------------
// Report pieces

TEST_F(Frame, Remarks)
{
    Doc_Stream d;
    EXPECT_EQ(Doc_Print_Remarks(d.f, ""), -1);
    EXPECT_EQ(Doc_Print_Remarks(nullptr, "x"), -1);
    Doc_Print_Remarks(d.f, "Bestand");
    Doc_Printf(d.f, "weiter\n");
    EXPECT_EQ(d.text(),
              open_default +
                  " ╬HVorbemerkungen\n Bestand\n#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n weiter\n");
}

TEST_F(Frame, ListItems)
{
    Doc_Stream d;
    const char *items[] = {"a", "b", "c", "d", "100%"};
    for (int i = 0; i < 5; i++) Doc_Print_List_Item(d.f, i, 0, items[i]); // 0 per line counts as 3
    Doc_Print_List_Item(d.f, 5, 3, "");
    EXPECT_EQ(d.text(), open_default + " a;  b;  c\n d;  100%");
}

TEST_F(Frame, FontPicture)
{
    Doc_Stream d;
    EXPECT_EQ(Doc_Write_Font_Picture(d.f, "schweissnaht_0", 3.5, 2.5), 0);
    EXPECT_EQ(Doc_Write_Font_Picture(d.f, "", 3.5, 2.5), -1);
    EXPECT_EQ(Doc_Write_Font_Picture(d.f, "x", 0.9, 2.5), -1);
    EXPECT_EQ(Doc_Write_Font_Picture(d.f, "x", 3.0, 0.4), -1);
    EXPECT_EQ(d.text(), "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.500000 0 2.500000\n"
                        "27 0 2.500000 %FONT%\\schweissnaht_0.ocm\n-1\n");
}

TEST_F(Frame, TableCells)
{
    struct Case {
        int (*fn)(FILE *, double, double);
        double g, v;
        std::string text;
    };
    const Case cases[] = {
        {Doc_Print_Utilisation_Cell, 0.85, 0.85, " ╬u  0.850╬r"}, // governing value underlined
        {Doc_Print_Utilisation_Cell, 0.9, 0.85, "   0.850"},
        {Doc_Print_Utilisation_Cell, 1.2, 1.2, " " + red + "╬u  1.200╬r" + reset},
        // Red as the check line's verdict: 1 < U < 1.001 counts as 1, 1.001 fails.
        {Doc_Print_Utilisation_Cell, 0.5, 1.0016, " " + red + "  1.002" + reset},
        {Doc_Print_Utilisation_Cell, 0.5, 1.001, " " + red + "  1.001" + reset},
        {Doc_Print_Utilisation_Cell, 0.5, 1.0009, "   1.001"},
        {Doc_Print_Utilisation_Cell, 0.5, 0.0, "   ---  "},
        {Doc_Print_Utilisation_Cell, 0.5, -0.5, red + "  Fehler" + reset},
        {Doc_Print_Utilisation_Cell, -2.0, 0.5, "   0.500"}, // no governing value
        {Doc_Print_Result_Cell, 1.2, 1.2, " ╬u   1.20╬r"},   // never red
        {Doc_Print_Result_Cell, 0.0, 2.5, "    2.50"},
        {Doc_Print_Result_Cell, 0.0, 0.00005, "    --- "},
        {Doc_Print_Result_Cell, -2.0, 0.5, "    0.50"},
    };
    for (const Case &c : cases) {
        Doc_Stream d;
        c.fn(d.f, c.g, c.v);
        EXPECT_EQ(d.text(), c.text) << c.g << " " << c.v;
    }

    Doc_Stream d;
    Doc_Print_Marked_Value_Coarse(d.f, 1.0, 2.0, 2.0005);
    Doc_Print_Marked_Value_Coarse(d.f, 1.0, 2.0, 2.002);
    Doc_Print_Marked_Value_Fine(d.f, 1.0, 2.0, 1.00005);
    Doc_Print_Marked_Value_Fine(d.f, 1.0, 2.0, 1.0002);
    Doc_Print_Real_6_1(d.f, 12.34);
    Doc_Print_Real_4_1(d.f, 1.25);
    Doc_Print_Real_7_1(d.f, -3.0);
    Doc_Print_Real_9_2(d.f, 1234.567);
    EXPECT_EQ(d.text(), " ╬u    2.00╬r     2.00 ╬u   1.000╬r    1.000   12.3  1.2    -3.0   1234.57");
    EXPECT_EQ(Doc_Print_Real_9_2(nullptr, 1.0), -1);
}

// ---------------------------------------------------------------------------
// Position file

TEST_F(Frame, PositionFile)
{
    struct Case {
        std::string text;
        int result;
        const char *number, *name;
    };
    const std::string long_name(60, 'N');
    const Case cases[] = {
        {"7:Anschluss oben\nwird nicht gelesen\n", 0, "7", "Anschluss oben"},
        {"12345678:kurz", 0, "123456", "kurz"},
        {"1:" + long_name + "\n", 0, "1", "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN"},
        {"Projekt\r\n4711\r\nStütze A\r\n", 0, "4711", "Stütze A"},
        {"Projekt\n12345678901\nName\n", 0, "123456", "Name"},
        {"Projekt\n42\n", 1, "42", ""}, // the name line is missing
        {"Projekt\n", 1, "", ""},
        {"", 1, "", ""},
    };
    for (const Case &c : cases) {
        Write_File(dir / "pos.txt", c.text);
        std::strcpy(position_info.number, "alt");
        std::strcpy(position_info.name, "alt");
        EXPECT_EQ(Util_Read_Position_File_Path((dir / "pos.txt").c_str()), c.result) << c.text;
        EXPECT_STREQ(position_info.number, c.number) << c.text;
        EXPECT_STREQ(position_info.name, c.name) << c.text;
    }
    std::strcpy(position_info.number, "alt");
    EXPECT_EQ(Util_Read_Position_File_Path((dir / "fehlt.txt").c_str()), 1);
    EXPECT_STREQ(position_info.number, "alt"); // a file that cannot be opened changes nothing
}

// The title file's name takes the first four characters of the key's last
// part, counted in UTF-8 as the file system names them: an umlaut or "ß" is
// one character of two bytes, never cut in half; a shorter part is taken
// whole, and a broken byte counts as one character.
TEST(Frame_Title, ThePositionFileIsNamedByTheFirstFourCharactersOfTheKey)
{
    std::snprintf(position_file_name, sizeof position_file_name, "_%02d.TXT", 3);
    const struct {
        const char *key, *path;
    } cases[] = {
        {"Sto\xC3\x9F \xC3\x84", "Sto\xC3\x9F_03.TXT"},
        {"/pos/\xC3\x84\xC3\xB6\xC3\xBC\xC3\x9F"
         "Stab",
         "/pos/\xC3\x84\xC3\xB6\xC3\xBC\xC3\x9F_03.TXT"},
        {"C:\\Projekt\\Pos1Stoss", "C:\\Projekt\\Pos1_03.TXT"},
        {"/pos/AB", "/pos/AB_03.TXT"},
        {"\xE2\x82\xAC"
         "123",
         "\xE2\x82\xAC"
         "123_03.TXT"}, // a three-byte character
        {"AB\xC3"
         "CD",
         "AB\xC3"
         "C_03.TXT"}, // a lead byte without its follower
    };
    for (const auto &c : cases) {
        char path[300];
        EXPECT_STREQ(Util_Position_File_Path(c.key, path, sizeof path), c.path) << c.key;
    }
    position_file_name[0] = '\0';
}

TEST_F(Frame, PositionFileByKey)
{
    std::snprintf(position_file_name, sizeof position_file_name, "_%02d.TXT", 3);
    Write_File(dir / "AB12_03.TXT", "9:Kopfplatte\n");
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    int result = Util_Read_Position_File("AB12XYZ"); // only the first four characters count
    ASSERT_EQ(chdir(old), 0);
    position_file_name[0] = '\0';
    EXPECT_EQ(result, 0);
    EXPECT_STREQ(position_info.number, "9");
    EXPECT_STREQ(position_info.name, "Kopfplatte");
}

// ---------------------------------------------------------------------------
// Smaller frame routines

TEST_F(Frame, TextFiles)
{
    Doc_Stream target, source;
    std::fprintf(source.f, " Zeile a\n Zeile b\n");
    EXPECT_EQ(Doc_Write_Proof_Impossible(target.f, source.f), 0);
    EXPECT_EQ(target.text(), " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n#END_OF_TEXT\n"
                             " Zeile a\n Zeile b\n#END_OF_TEXT\n");
    EXPECT_EQ(Doc_Append_Text_File(nullptr, source.f), 1);
    EXPECT_EQ(Doc_Write_Proof_Impossible(nullptr, nullptr), 1);

    Write_File(dir / "a.txt", "eins\nzwei\n");
    Write_File(dir / "b.txt", "alt\n");
    EXPECT_EQ(Util_Copy_Text_File((dir / "a.txt").c_str(), (dir / "b.txt").c_str()), 0);
    EXPECT_EQ(Read_File(dir / "b.txt"), "eins\nzwei\n");
    EXPECT_EQ(Util_Copy_Text_File((dir / "fehlt.txt").c_str(), (dir / "b.txt").c_str()), 1);
    EXPECT_EQ(Read_File(dir / "b.txt"), "eins\nzwei\n");
    EXPECT_EQ(Util_Copy_Text_File((dir / "a.txt").c_str(), (dir / "kein" / "b.txt").c_str()), 1);
}

TEST_F(Frame, QuotedLinesAndMessages)
{
    Doc_Stream d;
    EXPECT_EQ(Util_Print_Quoted(d.f, "Blech 2"), 0);
    EXPECT_EQ(Util_Print_Text_Line(d.f, 5, "Zeile"), 5);
    EXPECT_EQ(Util_Print_Text_Line(nullptr, 6, "Zeile"), 6);
    EXPECT_EQ(d.text(), "«Blech 2»\n Zeile\n");
    std::rewind(d.f);
    char buf[101];
    EXPECT_EQ(Util_Scan_Quoted(d.f, buf), 0);
    EXPECT_STREQ(buf, "Blech 2");
    EXPECT_EQ(Util_Scan_Quoted(d.f, buf), 1);

    int old = refresh_mode;
    refresh_mode = 0;
    Quorwin_Clear_Message_Log();
    EXPECT_EQ(Util_Show_Read_Error(), 101);
    EXPECT_EQ(Util_Show_Write_Error(), 102);
    EXPECT_EQ(Util_Show_Data_Error(), 103);
    const auto &log = Quorwin_Message_Log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].lines, std::vector<std::string>{"Lesefehler !!!"});
    EXPECT_EQ(log[1].lines, std::vector<std::string>{"Schreibfehler !!!"});
    EXPECT_EQ(log[2].lines, std::vector<std::string>{"Datenfehler !!!"});
    Quorwin_Clear_Message_Log();
    refresh_mode = old;
}

TEST_F(Frame, SplitDriveDir)
{
    EXPECT_STREQ(Util_Split_Drive_Dir(nullptr), "");
    EXPECT_EQ(std::string(Util_Split_Drive_Dir("/pos/AB12_01.OLI")), "/pos/");
    // The folder part takes at most 255 characters: one that fits comes back
    // whole, a longer one gives no folder rather than a cut one.
    const std::string fits = "/" + std::string(253, 'a') + "/";
    EXPECT_EQ(std::string(Util_Split_Drive_Dir((fits + "x").c_str())), fits);
    const std::string too_long = "/" + std::string(255, 'a') + "/";
    EXPECT_STREQ(Util_Split_Drive_Dir((too_long + "x").c_str()), "");
}
