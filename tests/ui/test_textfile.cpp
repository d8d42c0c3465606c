// Text-file and message helpers.
#include <gtest/gtest.h>

#include "output/basepath.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "testutil.h"
#include "ui/textfile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using testutil::Stream_Rest;
using testutil::Text_Stream;

struct Messages : ::testing::Test {
    void SetUp() override
    {
        refresh_mode = 0;
        Quorwin_Clear_Message_Log();
    }
    void TearDown() override
    {
        refresh_mode = 0;
        Quorwin_Clear_Message_Log();
    }
};

} // namespace

TEST(FindKeyword, MatchesLinePrefixesFromTheStartAndReadsTheNumber)
{
    FILE *f = Text_Stream("MULTICUT 3\nx RESULTS 9\nRESULTS 12\nnext line\n");
    // Start somewhere in the middle: the search begins at the start anyway.
    fseek(f, 15, SEEK_SET);
    int n = -1;
    EXPECT_EQ(Tool_Find_Keyword("RESULTS", f, &n), 1);
    EXPECT_EQ(n, 12); // not the 9 of the line that only holds the word later
    EXPECT_EQ(Stream_Rest(f), "next line\n");
    EXPECT_EQ(Tool_Find_Keyword("MULTICUT", f, nullptr), 1);
    EXPECT_EQ(Stream_Rest(f), "x RESULTS 9\nRESULTS 12\nnext line\n");
    // Prefix comparison: "MULTI" matches; no number behind it leaves n alone.
    n = -1;
    EXPECT_EQ(Tool_Find_Keyword("MULTI", f, &n), 1);
    EXPECT_EQ(n, -1);
    EXPECT_EQ(Tool_Find_Keyword("results", f, &n), 0); // case counts
    EXPECT_EQ(fgetc(f), EOF);
    fclose(f);
}

TEST(FindKeyword, LongLinesAreReadInPiecesButOnlyLineStartsMatch)
{
    // A piece of a long line that happens to start with the keyword is no line start.
    std::string pad(510, 'a');
    FILE *f = Text_Stream(pad + "#NADS 5\n#NADS 7 " + std::string(600, 'b') + "\nTAIL\n");
    int n = 0;
    EXPECT_EQ(Tool_Find_Keyword("#NADS", f, &n), 1);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(Stream_Rest(f), "TAIL\n"); // after the whole long line
    fclose(f);
    EXPECT_EQ(Tool_Find_Keyword("X", nullptr, &n), 0);
}

TEST(FindKeyword, AFileInMemoryIsSearchedAsTheFileIs)
{
    // The text of a file read into memory is searched without reading it
    // line by line; the outcome is the same as on the file: found or not,
    // the number, and where the stream stands after it.
    const std::string long_line = std::string(509, 'a') + "\n";
    struct Case {
        std::string text, keyword;
    } cases[] = {
        {"x\nACTIV_NADNAME\n\xAE"
         "Deutschland\xAF\n",
         "ACTIV_NADNAME"},
        {"ACTIV_NAD_EC2 3\nrest\n", "ACTIV_NAD_EC2"},            // the first line
        {"a\n ACTIV 1\nACTIVE 2", "ACTIV"},                      // the last line, without a line end
        {"a\nb\n", "ACTIV"},                                     // none
        {"", "ACTIV"},                                           // an empty file
        {"#NADS\n", ""},                                         // the empty keyword: the first line
        {long_line + "#NADS 4\n", "#NADS"},                      // behind a line of 510 characters
        {std::string(510, 'a') + "#NADS 4\n#NADS 6\n", "#NADS"}, // a piece of a long line is no line start
        {"#NADS " + std::string(600, '9') + "\nx\n", "#NADS"},   // a number beyond the range
        {std::string(600, 'k') + "\n", std::string(600, 'k')},   // a keyword longer than a piece
        {std::string("a\0b\n#NADS 2\n", 12), "#NADS"},           // a zero byte: searched line by line
        {"A\nB\nB 1\n", "B\nB"},                                 // a keyword across a line end
    };
    for (const Case &c : cases) {
        FILE *plain = tmpfile(), *source = tmpfile();
        ASSERT_TRUE(plain && source);
        for (FILE *f : {plain, source}) {
            fwrite(c.text.data(), 1, c.text.size(), f);
            rewind(f);
        }
        FILE *memory = Util_Load_Into_Memory(source);
        ASSERT_NE(memory, nullptr);
        int n_plain = -1, n_memory = -1;
        const int found = Tool_Find_Keyword(c.keyword.c_str(), plain, &n_plain);
        EXPECT_EQ(Tool_Find_Keyword(c.keyword.c_str(), memory, &n_memory), found) << c.text;
        EXPECT_EQ(n_memory, n_plain) << c.text;
        EXPECT_EQ(feof(memory) != 0, feof(plain) != 0) << c.text;
        EXPECT_EQ(Stream_Rest(memory), Stream_Rest(plain)) << c.text;
        fclose(plain);
        fclose(memory);
    }
}

TEST(ReadQuoted, ReadsGuillemetTexts)
{
    char buf[256];
    FILE *f = Text_Stream(" \t\n\xAE\xAF\xAEZweiter Text\xAF x\xAE"
                          "a\xAF");
    EXPECT_EQ(Tool_Read_Quoted(f, buf), 0); // «»
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Tool_Read_Quoted(f, buf), 12);
    EXPECT_STREQ(buf, "Zweiter Text");
    // A letter instead of «: -1, and the letter is consumed.
    EXPECT_EQ(Tool_Read_Quoted(f, buf), -1);
    EXPECT_EQ(fgetc(f), 0xAE);
    fclose(f);

    f = Text_Stream("\xAEohne Ende");
    EXPECT_EQ(Tool_Read_Quoted(f, buf), 9);
    EXPECT_STREQ(buf, "ohne Ende");
    EXPECT_EQ(Tool_Read_Quoted(f, buf), -1); // end of file
    fclose(f);
    EXPECT_EQ(Tool_Read_Quoted(nullptr, buf), -1);
}

TEST(ReadQuoted, KeepsAtMost255Characters)
{
    char buf[256];
    FILE *f = Text_Stream("\xAE" + std::string(300, 'q') +
                          "\xAF"
                          "Z");
    EXPECT_EQ(Tool_Read_Quoted(f, buf), 255);
    EXPECT_EQ(strlen(buf), 255u);
    EXPECT_EQ(fgetc(f), 'q'); // the rest stays in the stream
    fclose(f);
    // Exactly 255 characters: the closing » is taken along.
    f = Text_Stream("\xAE" + std::string(255, 'r') +
                    "\xAF"
                    "Z");
    EXPECT_EQ(Tool_Read_Quoted(f, buf), 255);
    EXPECT_EQ(fgetc(f), 'Z');
    fclose(f);
}

TEST(ReadLineAndBlanks, LineWithoutLineFeedAndSkippedBlanks)
{
    FILE *f = Text_Stream("erste Zeile\nzweite\n \t\n x");
    char buf[8];
    EXPECT_STREQ(Tool_Read_Line(buf, sizeof buf, f), "erste Z"); // at most size - 1
    char big[40];
    EXPECT_STREQ(Tool_Read_Line(big, sizeof big, f), "eile");
    EXPECT_STREQ(Tool_Read_Line(big, sizeof big, f), "zweite");
    EXPECT_EQ(Tool_Skip_Blanks(f), 'x');
    EXPECT_EQ(Tool_Skip_Blanks(f), EOF);
    EXPECT_EQ(Tool_Read_Line(big, sizeof big, f), nullptr);
    EXPECT_EQ(Tool_Read_Line(big, 0, f), nullptr);
    EXPECT_EQ(Tool_Read_Line(nullptr, 5, f), nullptr);
    fclose(f);
}

TEST(StaticTexts, TrimPadAndLength)
{
    EXPECT_STREQ(Tool_Trim_Blanks("  IPE 200  "), "IPE 200");
    EXPECT_STREQ(Tool_Trim_Blanks("    "), "");
    EXPECT_STREQ(Tool_Trim_Blanks("\tTab \t "), "\tTab \t"); // only blanks go
    EXPECT_STREQ(Tool_Trim_Blanks(nullptr), "");
    EXPECT_EQ(strlen(Tool_Trim_Blanks(std::string(600, 'x').c_str())), 511u);

    EXPECT_STREQ(Tool_Copy_Padded("HEB300", 15), "HEB300         ");
    EXPECT_STREQ(Tool_Copy_Padded("HEB300", 3), "HEB");
    EXPECT_EQ(strlen(Tool_Copy_Padded("x", 600)), 511u);
    EXPECT_STREQ(Tool_Copy_Padded(nullptr, 2), "  ");

    EXPECT_EQ(Tool_Trimmed_Length("ab  "), 2);
    EXPECT_EQ(Tool_Trimmed_Length("   "), 0);
    EXPECT_EQ(Tool_Trimmed_Length(nullptr), 0);
}

TEST(StaticTexts, MarksSignAndApostrophes)
{
    char t[] = "a b?c";
    EXPECT_EQ(Tool_Blanks_To_Marks(t), 5);
    EXPECT_STREQ(t, "a?b?c");
    EXPECT_EQ(Tool_Marks_To_Blanks(t), 5);
    EXPECT_STREQ(t, "a b c");
    EXPECT_EQ(Tool_Sign(0.0), 1);
    EXPECT_EQ(Tool_Sign(-1e-9), -1);
    EXPECT_STREQ(Tool_Replace_Apostrophes("d'Alembert's"), "d\xB4"
                                                           "Alembert\xB4s");
}

TEST(StaticTexts, CodePageConversionOfTheSevenLetters)
{
    // 1252: Ä Ö Ü ß ä ö ü = C4 D6 DC DF E4 F6 FC; 850: 8E 99 9A E1 84 94 81.
    const char *ansi = "\xC4\xD6\xDC\xDF\xE4\xF6\xFC \xE9";
    const char *dos = "\x8E\x99\x9A\xE1\x84\x94\x81 \xE9"; // é (E9) is not mapped
    EXPECT_STREQ(Tool_Ansi_To_Dos_Umlauts(ansi), dos);
    EXPECT_STREQ(Tool_Dos_To_Ansi_Umlauts(dos), ansi);
    // The source literals are code page 850 already.
    EXPECT_STREQ(Tool_Dos_To_Ansi_Umlauts("Größe"), "Gr\xF6\xDF"
                                                    "e");
}

TEST(StaticTexts, HtmlEntitiesAndTheBufferLimit)
{
    EXPECT_STREQ(Tool_Umlauts_To_Html("Größe für Übermaß"), "Gr&ouml;&szlig;e f&uuml;r &Uuml;berma&szlig;");
    EXPECT_STREQ(Tool_Umlauts_To_Html("ÄÖÜäöüß"), "&Auml;&Ouml;&Uuml;&auml;&ouml;&uuml;&szlig;");
    // 503 letters, then ß: it still starts at 503 and ends at 509; nothing after that.
    std::string text = std::string(503, 'a') + "ßßß";
    std::string got = Tool_Umlauts_To_Html(text.c_str());
    EXPECT_EQ(got, std::string(503, 'a') + "&szlig;");
    // Plain letters stop after position 503 as well: 504 characters.
    EXPECT_EQ(strlen(Tool_Umlauts_To_Html(std::string(600, 'b').c_str())), 504u);
}

TEST_F(Messages, FileNameCheckRefusesDotsAndReservedCharacters)
{
    struct Case {
        const char *name;
        int ok;
    } cases[] = {
        {"", 1},    {"Pos_01.INP", 1}, {".", 0},  {"..", 0},    {"...", 1}, {"a\\b", 0}, {"a/b", 0},
        {"C:x", 0}, {"*.x", 0},        {"a?", 0}, {"\"q\"", 0}, {"<", 0},   {">", 0},    {"a|b", 0},
    };
    for (const Case &c : cases) EXPECT_EQ(Tool_Check_File_Name(c.name, 0), c.ok) << c.name;
    EXPECT_TRUE(Quorwin_Message_Log().empty()); // flag 0: no box

    EXPECT_EQ(Tool_Check_File_Name("..", 1), 0);
    EXPECT_EQ(Tool_Check_File_Name("a/b", 1), 0);
    ASSERT_EQ(Quorwin_Message_Log().size(), 2u);
    EXPECT_EQ(Quorwin_Message_Log()[0].lines.at(0), "Eine Datei darf weder '.' noch '..' heißen!");
    EXPECT_EQ(Quorwin_Message_Log()[1].lines.at(0), "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!");
}

TEST_F(Messages, TextWidthIsTheLibrarysMeasureInTheChosenFont)
{
    ASSERT_EQ(Init_Grafik_Mode(), 1);
    Init_RFont();
    EXPECT_EQ(Form_Text_Width(nullptr), 0);
    EXPECT_EQ(Form_Text_Width("Nachweis"), pxQTxX("Nachweis"));
    EXPECT_GT(Form_Text_Width("Nachweis"), Form_Text_Width("N"));
    int bold = Form_Text_Width_In_Font("Nachweis", 1);
    EXPECT_EQ(Quorwin_Current_Font(), 0); // restored
    int old = Pop_RFont(1);
    EXPECT_EQ(bold, pxQTxX("Nachweis"));
    Push_RFont(old);
    EXPECT_EQ(Form_Text_Width_In_Font(nullptr, 1), 0);
    EXPECT_EQ(Quorwin_Current_Font(), 0);
    Exit_Grafik_Mode();
}

namespace {

// Runs in the child of a death test: shows what the box log holds at exit.
void Dump_Message_Log()
{
    for (const Quorwin_Message_Rec &m : Quorwin_Message_Log())
        for (const std::string &l : m.lines) fprintf(stderr, "BOX: %s\n", l.c_str());
    fprintf(stderr, "LOG %zu\n", Quorwin_Message_Log().size());
}

} // namespace

TEST_F(Messages, OutOfMemoryShowsTheBoxAndEndsWithCodeThree)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            atexit(Dump_Message_Log);
            Dlg_Out_Of_Memory();
        },
        ::testing::ExitedWithCode(3),
        "BOX: Die Aktion erfordert eine Speicherkapazit.*\n"
        "BOX: vom Rechner zur Zeit nicht zur Verf.*gung gestellt\n"
        "BOX: wird. Die Sitzung mu. leider abgebrochen werden.\nLOG 1\n");
}

TEST_F(Messages, OutOfMemoryInRefreshModeWritesToStandardErrorWithoutBox)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            refresh_mode = 1;
            atexit(Dump_Message_Log);
            Dlg_Out_Of_Memory();
        },
        ::testing::ExitedWithCode(3),
        // Standard error in UTF-8: "ä", "ü" and "ß" as two bytes each.
        "Die Aktion erfordert eine Speicherkapazit\xC3\xA4t, die\n"
        "vom Rechner zur Zeit nicht zur Verf\xC3\xBCgung gestellt\n"
        "wird. Die Sitzung mu\xC3\x9F leider abgebrochen werden.\n"
        "LOG 0\n");
}
