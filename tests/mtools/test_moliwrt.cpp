// Output-list writer: headings and bookmarks, page layout and position
// slots, markup state and rule markups. Records are compared byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "mtools/molimark.h"
#include "mtools/molipage.h"
#include "mtools/moliplot.h"
#include "mtools/moliwrt.h"
#include "output/olidoc.h"

namespace {

// Each test gets its own temporary stream, but the writer keeps heading counters, margins, open
// bookmarks and position slots outside the stream, between calls. SetUp therefore puts that state
// back as well. Without it the expected records would depend on which test ran before.
class OliWriter : public testing::Test {
protected:
    // Owned by the fixture. take() closes it and puts a new stream here, so a copy of the pointer
    // must not be used after a call of take().
    FILE *f = nullptr;

    void SetUp() override
    {
        f = tmpfile();
        ASSERT_NE(f, nullptr);
        // At 338 headings come out as #SHOWPARA paragraphs. The tests that set 334 or 300 get
        // #SHOWGRAFIC drawings instead, so the level has to be set back for the next test.
        Oli_Set_Format_Level(338);
        // Three levels in use, style 1, flags 0: number and text are split by a tab and the text
        // starts in a number column. Flags 1 joins them with a blank, flags 3 drops the numbers.
        Reset_Headings(3, 1, 0);
        Oli_Set_Bookmark_Depth(2);
        Oli_Set_Bookmark_Nesting_Depth(3);
        Oli_Store_Margins(nullptr, 0.0, 0.0);
        Oli_Clear_Positions();
        Doc_End_Paragraph(nullptr); // the writer starts with no paragraph open
    }
    void TearDown() override
    {
        // TearDown also runs when the assertion in SetUp has failed, and then there is no stream
        // to close.
        if (f) fclose(f);
        Oli_Set_Format_Level(338);
        Oli_Store_Margins(nullptr, 0.0, 0.0);
    }

    // Everything written so far; the stream is emptied for the next check.
    std::string take()
    {
        // Only the stream is emptied. Heading numbers, margins and open bookmarks carry on, which
        // lets a test check one heading at a time while the numbering runs through.
        fflush(f);
        rewind(f);
        std::string s;
        // The character is held as int so that EOF stays distinct from a byte of value 255.
        for (int c; (c = fgetc(f)) != EOF;) s += static_cast<char>(c);
        fclose(f);
        f = tmpfile();
        return s;
    }

    // The document frame's settings: numbers joined by a blank.
    void frame_reset(int flags)
    {
        // Also restarts the numbering: the next level-2 heading is "0.1.", whatever was printed
        // before. The format level set by a test is left alone.
        Reset_Headings(0, 0, flags);
        Oli_Set_Bookmark_Depth(6);
        Oli_Set_Bookmark_Nesting_Depth(1);
    }
};

// Returns the matching lines in their order and without the newline. A line shorter than the
// prefix doesn't match, and empty text gives an empty list.
std::vector<std::string> lines_starting(const std::string &text, const std::string &prefix)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
    return out;
}

} // namespace

TEST_F(OliWriter, FrameLevelOneHeadingRecords)
{
    frame_reset(1);
    Oli_Printf_Heading(f, 1, "Eingabe %d", 7);
    // The 0.1 after the text and the closing -0.19 belong to level 1; the level-2 record in the
    // next test has neither. With blank-joined numbers there is no number column, so the left
    // margin is 0 before and after.
    EXPECT_EQ(take(), "#OLI_MARGINS 1 0 0\n"
                      "#OLI_YPOS 1 0.254\n"
                      "#OLI_RESERVE 3\n"
                      "#OLI_BOOKMARK 16 «╬@1. Eingabe 7»\n"
                      "\n#SHOWPARA\n0x0\n5\n-1\n"
                      " ╬@1. Eingabe 7\n"
                      "#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
                      "#OLI_YPOS 1 0.1\n"
                      "#OLI_MARGINS 1 0 0\n"
                      "#OLI_YPOS 1 -0.19\n");
    EXPECT_STREQ(Oli_Get_Last_Heading_Number(), "1.");
}

TEST_F(OliWriter, TabNumberedHeadingsSetTheNumberColumn)
{
    // Styles 1 and three levels in use: W = 3 x 0.28 + 0.3 = 1.14 cm.
    Oli_Printf_Heading(f, 1, "A");
    // The width 1.14 appears twice: in the paragraph's settings, where it places "A" behind the
    // number, and as the left margin afterwards, so that following text lines up with the heading
    // text.
    EXPECT_EQ(take(), "#OLI_MARGINS 1 0 0\n"
                      "#OLI_YPOS 1 0.254\n"
                      "#OLI_RESERVE 3\n"
                      "#OLI_BOOKMARK 16 «╬@1. A»\n"
                      "\n#SHOWPARA\n0x40\n5\n0x0 1\n1 1.14\n-1\n"
                      " ╬@1.╬tA\n"
                      "#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
                      "#OLI_YPOS 1 0.1\n"
                      "#OLI_MARGINS 1 1.14 0\n"
                      "#OLI_YPOS 1 -0.19\n");
    EXPECT_FLOAT_EQ(Oli_Get_Left_Margin(), 1.14f);
    // Level 2: bold line, no space after, bookmark of kind 0 (depth 2).
    Oli_Printf_Heading(f, 2, "B");
    // The heading before left the margin at 1.14, so this one first goes back to 0 to put its
    // number at the edge, then sets 1.14 again.
    EXPECT_EQ(take(), "#OLI_MARGINS 1 0 0\n"
                      "#OLI_YPOS 1 0.254\n"
                      "#OLI_RESERVE 3\n"
                      "#OLI_BOOKMARK 0 «╬@1.1. B»\n"
                      "\n#SHOWPARA\n0x40\n4\n0x0 1\n1 1.14\n-1\n"
                      " ╬H╬@1.1.╬tB╬r\n"
                      "#END_OF_TEXT\n0x0\n-1\n"
                      "#OLI_MARGINS 1 1.14 0\n");
    // Level 3 lies deeper than the bookmark depth: no bookmark.
    Oli_Printf_Heading(f, 3, "C");
    EXPECT_EQ(lines_starting(take(), "#OLI_BOOKMARK").size(), 0u);
    EXPECT_STREQ(Oli_Get_Last_Heading_Number(), "1.1.1.");
}

TEST_F(OliWriter, NumberingAcrossLevels)
{
    // A heading raises its own counter and clears the deeper ones; skipped levels stay 0. The
    // counters run 1, 1.1, 1.2, then 2 with level 2 cleared, so the level-3 heading gives 2.0.1
    // and not 2.2.1.
    frame_reset(1);
    struct Step {
        int level;
        const char *number;
    } steps[] = {{1, "1."}, {2, "1.1."}, {2, "1.2."}, {1, "2."}, {3, "2.0.1."}};
    for (const Step &s : steps) {
        Oli_Printf_Heading(f, s.level, "x");
        EXPECT_STREQ(Oli_Get_Last_Heading_Number(), s.number);
    }
    frame_reset(1);
    Oli_Printf_Heading(f, 2, "x");
    EXPECT_STREQ(Oli_Get_Last_Heading_Number(), "0.1.");
    frame_reset(1);
    Oli_Printf_Heading(f, 8, "x"); // counts as level 6
    EXPECT_STREQ(Oli_Get_Last_Heading_Number(), "0.0.0.0.0.1.");
    EXPECT_EQ(Oli_Get_Heading_Number(6), 1);
    EXPECT_EQ(Oli_Get_Heading_Number(9), 1); // levels clamp into 1-6
    // The value is stored as given and the next step counts on from it. Level 0 clamps to level 1
    // here, so 4 becomes 5; a printed heading of level 0 counts nothing.
    Oli_Set_Heading_Number(1, 4);
    Oli_Step_Heading_Number(0);
    EXPECT_EQ(Oli_Get_Heading_Number(1), 5);
}

TEST_F(OliWriter, NullStreamAndNegativeLevelCountNothing)
{
    frame_reset(1);
    Oli_Printf_Heading(f, 1, "A");
    // None of these four calls may move a counter, whichever heading function is used. That the
    // next heading is "2." shows that "A" was the only one counted.
    Oli_Printf_Heading(nullptr, 1, "B");
    Oli_Printf_Heading_Bookmark(nullptr, 2, 16, "B");
    Oli_Printf_Heading_Silent(nullptr, 1, "B");
    Oli_Printf_Heading(f, -1, "B");
    EXPECT_EQ(Oli_Get_Heading_Number(1), 1);
    take();
    Oli_Printf_Heading(f, 1, "C");
    EXPECT_STREQ(Oli_Get_Last_Heading_Number(), "2.");
}

TEST_F(OliWriter, NumbersOffGivesPlainTextAndNoMargin)
{
    frame_reset(1);
    // Leaves "1." behind as the last number. That text outlives the reset to flags 3: it reads as
    // null while numbers are off and shows again once they are switched on.
    Oli_Printf_Heading(f, 1, "vorher");
    take();
    frame_reset(3);
    Oli_Printf_Heading(f, 2, "Nachweis");
    std::string out = take();
    EXPECT_NE(out.find("\n ╬HNachweis╬r\n"), std::string::npos);
    EXPECT_NE(out.find("#OLI_BOOKMARK 0 «Nachweis»\n"), std::string::npos);
    EXPECT_EQ(Oli_Get_Last_Heading_Number(), nullptr);
    EXPECT_EQ(Oli_Get_Left_Margin(), 0.0f);
    Oli_Heading_Numbers_On();
    EXPECT_STREQ(Oli_Get_Last_Heading_Number(), "1."); // untouched by the unnumbered heading
}

TEST_F(OliWriter, NumberColumnWidths)
{
    // The width is levels x 0.48 for style 0 or levels x 0.28 for style 1, plus an allowance that
    // depends on the number of levels. The allowance doesn't grow steadily: 0.35 for one level,
    // 0.3 for three, 0.2 for four, 0.35 for six.
    struct Case {
        int levels, style;
        float width;
    } cases[] = {
        {3, 1, 1.14f}, // 3 x 0.28 + 0.3
        {4, 0, 2.12f}, // 4 x 0.48 + 0.2
        {1, 1, 0.63f}, // 0.28 + 0.35
        {6, 0, 3.23f}, // 6 x 0.48 + 0.35
    };
    for (const Case &c : cases) {
        Reset_Headings(c.levels, c.style, 0);
        Oli_Printf_Heading(f, 1, "x");
        EXPECT_FLOAT_EQ(Oli_Get_Left_Margin(), c.width) << c.levels;
    }
    // A deeper heading widens the column: 1 level in use, then a level-3 heading.
    Reset_Headings(1, 1, 0);
    // With one level the column would be 0.63 cm; the level-3 heading raises the count to three,
    // which gives 3 x 0.28 + 0.3. Because the count can grow like this, each case above starts
    // with its own reset.
    Oli_Printf_Heading(f, 3, "x");
    EXPECT_FLOAT_EQ(Oli_Get_Left_Margin(), 1.14f);
    // Mixed styles: 0.48 + 0.28 + 0.48 + 0.3.
    Reset_Headings(3, 1, 0);
    const int styles[3] = {0, 1, 0};
    // Reset_Headings takes one style for all levels, so differing styles are set after it. Each
    // level then adds the width of its own style.
    Oli_Set_Heading_Styles(styles);
    Oli_Printf_Heading(f, 1, "x");
    EXPECT_FLOAT_EQ(Oli_Get_Left_Margin(), 1.54f);
}

TEST_F(OliWriter, FrameBookmarksNestOnlyLevelOne)
{
    frame_reset(1);
    Oli_Printf_Heading(f, 1, "A");
    Oli_Printf_Heading(f, 2, "a");
    Oli_Printf_Heading(f, 1, "B");
    Oli_Printf_Heading(f, 1, "C");
    // Kind 16 opens a nested level, 17 closes one, 0 stands alone. "A" stays open across "a" until
    // "B" closes it first and then opens its own, so after "C" exactly one level is open.
    std::vector<std::string> marks = lines_starting(take(), "#OLI_BOOKMARK");
    std::vector<std::string> expected = {
        "#OLI_BOOKMARK 16 «╬@1. A»", "#OLI_BOOKMARK 0 «╬@1.1. a»", "#OLI_BOOKMARK 17 «»",
        "#OLI_BOOKMARK 16 «╬@2. B»", "#OLI_BOOKMARK 17 «»",        "#OLI_BOOKMARK 16 «╬@3. C»",
    };
    EXPECT_EQ(marks, expected);
    Oli_Close_Bookmarks(f); // one level open
    EXPECT_EQ(take(), "#OLI_BOOKMARK 17 «»\n");
}

TEST_F(OliWriter, DeeperNestingClosesBackToTheLevel)
{
    Oli_Set_Bookmark_Depth(6);
    Oli_Set_Bookmark_Nesting_Depth(3);
    Reset_Headings(3, 1, 1);
    Oli_Printf_Heading(f, 1, "A");
    Oli_Printf_Heading(f, 3, "c");
    // The number of closing records follows from the levels, not from the 16 records written: two
    // headings opened one each, but level 3 back to level 1 gives three 17 records.
    Oli_Printf_Heading(f, 1, "B"); // closes 3 - 1 + 1 = 3 levels
    std::vector<std::string> marks = lines_starting(take(), "#OLI_BOOKMARK");
    std::vector<std::string> expected = {"#OLI_BOOKMARK 16 «╬@1. A»", "#OLI_BOOKMARK 16 «╬@1.0.1. c»",
                                         "#OLI_BOOKMARK 17 «»",       "#OLI_BOOKMARK 17 «»",
                                         "#OLI_BOOKMARK 17 «»",       "#OLI_BOOKMARK 16 «╬@2. B»"};
    EXPECT_EQ(marks, expected);
    // "B" is still open here, yet no 17 comes before "D", because a kind given by the caller
    // bypasses the nesting.
    Oli_Printf_Heading_Bookmark(f, 1, 0, "D"); // the caller's kind, no nesting
    Oli_Printf_Heading_No_Bookmark(f, 1, "E");
    marks = lines_starting(take(), "#OLI_BOOKMARK");
    EXPECT_EQ(marks, std::vector<std::string>{"#OLI_BOOKMARK 0 «╬@3. D»"});
    Reset_Headings(3, 1, 1); // forgets the open levels
    Oli_Close_Bookmarks(f);
    EXPECT_EQ(take(), "");
}

TEST_F(OliWriter, SilentHeadings)
{
    frame_reset(1);
    Oli_Printf_Heading_Silent(f, 1, "Still %s", "x");
    // A silent heading writes its bookmark and the closing -0.19 move but no margins, reserve or
    // paragraph. It still counts.
    EXPECT_EQ(take(), "#OLI_BOOKMARK 16 «╬@1. Still x»\n#OLI_YPOS 1 -0.19\n");
    EXPECT_EQ(Oli_Get_Heading_Number(1), 1);
    // Level 0 ignores the switch and prints its bold line.
    Oli_Printf_Heading_Silent(f, 0, "Titel");
    EXPECT_EQ(take(), "#OLI_YPOS 1 0.114\n\n#SHOWPARA\n0x0\n4\n-1\n ╬HTitel╬r\n#END_OF_TEXT\n0x0\n-1\n");
    // The switch is back on afterwards.
    Oli_Printf_Heading(f, 2, "laut");
    // The number 1.1. shows that the silent heading was counted at level 1 and that the level-0
    // title in between cleared nothing.
    EXPECT_NE(take().find(" ╬H╬@1.1. laut╬r\n"), std::string::npos);
}

TEST_F(OliWriter, LevelZeroKeepsTheParagraphFormat)
{
    Doc_Set_Para_Format(3);
    Oli_Printf_Heading(f, 0, "Vorbemerkungen");
    // The same bytes as for the level-0 title in the silent test: the format 3 set beforehand
    // leaves no trace in the record.
    EXPECT_EQ(take(),
              "#OLI_YPOS 1 0.114\n\n#SHOWPARA\n0x0\n4\n-1\n ╬HVorbemerkungen╬r\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(Oli_Get_Heading_Number(1), 0);
}

TEST_F(OliWriter, LongTextsAreCut)
{
    frame_reset(1);
    std::string text(400, 'x');
    Oli_Printf_Heading(f, 2, "%s", text.c_str());
    std::string out = take();
    // The line holds at most 255 characters: the two-byte start, "0.1." and
    // the blank leave 248 of the text.
    EXPECT_NE(out.find(" ╬H╬@0.1. " + std::string(248, 'x') + "╬r\n"), std::string::npos);
    // The whole output is searched, so the limit is checked for the bookmark text too, not just
    // for the printed line.
    EXPECT_EQ(out.find(std::string(249, 'x')), std::string::npos);
}

TEST_F(OliWriter, GraphicFormWithTabNumbers)
{
    Oli_Set_Format_Level(334);
    Oli_Printf_Heading(f, 1, "A");
    // Number and text are separate strings here, the text at x = 1.14, the column width. The
    // bookmark holds the text alone, unlike the paragraph form, where it carries the number.
    EXPECT_EQ(take(), "#OLI_MARGINS 1 0 0\n"
                      "#OLI_RESERVE 3\n"
                      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                      " 0.000000 17.000000 0.000000 0.800000\n"
                      " 7 5\n"
                      " 2 0.000000 0.200000 «1.»\n"
                      " 2 1.140000 0.200000 «A»\n"
                      " -1\n"
                      "#OLI_BOOKMARK 16 «A»\n"
                      "#OLI_BOOKMARK 15 «»\n"
                      "#OLI_YPOS 1 -0.6\n"
                      "#OLI_MARGINS 1 1.14 0\n"
                      "#OLI_YPOS 1 -0.19\n");
    // Level 2 is overprinted four times; part k sits at (k - 1) x widths[k].
    Oli_Printf_Heading(f, 2, "B");
    // Each string is drawn at its place and again shifted by 0.01 in x, in y and in both. The
    // number splits into one part per level: the first at 0, the second at 1 x 0.28.
    EXPECT_EQ(take(), "#OLI_MARGINS 1 0 0\n"
                      "#OLI_RESERVE 3\n"
                      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                      " 0.000000 17.000000 0.000000 0.700000\n"
                      " 7 4\n"
                      " 2 0.000000 0.100000 «1.»\n 2 0.010000 0.100000 «1.»\n"
                      " 2 0.000000 0.110000 «1.»\n 2 0.010000 0.110000 «1.»\n"
                      " 2 0.280000 0.100000 «1.»\n 2 0.290000 0.100000 «1.»\n"
                      " 2 0.280000 0.110000 «1.»\n 2 0.290000 0.110000 «1.»\n"
                      " 2 1.140000 0.100000 «B»\n 2 1.150000 0.100000 «B»\n"
                      " 2 1.140000 0.110000 «B»\n 2 1.150000 0.110000 «B»\n"
                      " -1\n"
                      "#OLI_BOOKMARK 0 «B»\n"
                      "#OLI_BOOKMARK 15 «»\n"
                      "#OLI_YPOS 1 -0.6\n"
                      "#OLI_MARGINS 1 1.14 0\n");
}

TEST_F(OliWriter, GraphicFormInlineAndWithoutNumbers)
{
    Oli_Set_Format_Level(300);
    frame_reset(1);
    Oli_Printf_Heading(f, 4, "D");
    // With blank-joined numbers a single string holds number and text, and the bookmark takes the
    // number too. Level 4 is drawn once, not four times as level 2 is.
    EXPECT_EQ(take(), "#OLI_MARGINS 1 0 0\n"
                      "#OLI_RESERVE 3\n"
                      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                      " 0.000000 17.000000 0.000000 0.700000\n"
                      " 7 4\n"
                      " 2 0.000000 0.100000 «0.0.0.1. D»\n"
                      " -1\n"
                      "#OLI_BOOKMARK 0 «0.0.0.1. D»\n"
                      "#OLI_BOOKMARK 15 «»\n"
                      "#OLI_YPOS 1 -0.6\n"
                      "#OLI_MARGINS 1 0 0\n");
    EXPECT_STREQ(Oli_Get_Last_Heading_Number(), "0.0.0.1.");
    frame_reset(3);
    Oli_Printf_Heading_No_Bookmark(f, 5, "E");
    std::string out = take();
    // Without a bookmark the kind-15 record goes as well, so the move follows directly on the end
    // of the drawing.
    EXPECT_NE(out.find(" 2 0.000000 0.100000 «E»\n -1\n#OLI_YPOS 1 -0.6\n"), std::string::npos);
    EXPECT_EQ(lines_starting(out, "#OLI_BOOKMARK").size(), 0u);
}

// ---------------------------------------------------------------- page layout

TEST_F(OliWriter, MovesAndReservesInLines)
{
    // Writes nothing: the expected text starts with the 0.76 of the next call.
    Oli_Move_Lines(nullptr, 3);
    Oli_Move_Lines(f, 2); // 2 x 0.38
    Oli_Move_Cm(f, -0.5);
    Oli_Reserve_Lines(f, 3);       // 3 x 0.38
    Oli_Reserve_Small_Lines(f, 1); // 0.286
    Oli_Set_Y_Position_Mode4(f);
    Oli_Set_Left_Margin(f, 1.7);
    // A margin record carries both sides, so setting the right margin repeats the 1.7 kept from
    // the call before.
    Oli_Set_Right_Margin(f, 2.5);
    EXPECT_EQ(take(), "#OLI_YPOS 1 0.76\n#OLI_YPOS 1 -0.5\n#OLI_RESERVE 1.14\n#OLI_RESERVE 0.286\n"
                      "#OLI_YPOS 4 0\n#OLI_MARGINS 1 1.7 0\n#OLI_MARGINS 1 1.7 2.5\n");
    EXPECT_FLOAT_EQ(Oli_Get_Left_Margin(), 1.7f);
    EXPECT_FLOAT_EQ(Oli_Get_Right_Margin(), 2.5f);
    // Without a stream the margins are still kept.
    Oli_Set_Left_Margin(nullptr, 3.0);
    EXPECT_FLOAT_EQ(Oli_Get_Left_Margin(), 3.0f);
}

TEST_F(OliWriter, CharactersPerLine)
{
    // A left margin of 1.7 leaves 15.3 of the 17 cm line, so the counts below are nine tenths of
    // the full-line count for each code. With both margins 0 the full count comes back, such as 73
    // for code 5.
    Oli_Store_Margins(nullptr, 1.7, 0);
    EXPECT_EQ(Oli_Chars_Per_Line(4), 86);     // 96 x 15.3 / 17 = 86.4
    EXPECT_EQ(Oli_Chars_Per_Line(99), 86);    // unknown codes count 96
    EXPECT_EQ(Oli_Chars_Per_Line(2), 148);    // 165 x 0.9 = 148.5, half away from zero
    EXPECT_EQ(Oli_Line_Chars_Per_Line(), 95); // code 7: 106 x 0.9 = 95.4
    Oli_Store_Margins(nullptr, 0, 0);
    EXPECT_EQ(Oli_Chars_Per_Line(5), 73);
}

TEST_F(OliWriter, PositionSlots)
{
    // A call without a stream takes no slot; otherwise the loop below would start at 1.
    EXPECT_EQ(Oli_Push_Position(nullptr), -1);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Oli_Push_Position(f), i);
    // The message goes to stdout and not to the document, so the capture is opened just around the
    // call that finds all ten slots taken.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Oli_Push_Position(f), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Fehler in 'moliwrt': Kein Positionierungsindex mehr frei!\n");
    std::string out = take();
    // Exactly ten records: the eleventh push wrote none.
    EXPECT_EQ(lines_starting(out, "#OLI_STOREYPOS").size(), 10u);
    EXPECT_NE(out.find("#OLI_STOREYPOS 9\n"), std::string::npos);

    // Two records come from these five calls. The first return writes one and keeps the slot, the
    // first pop writes one and frees it. The second pop, slot 10 and the last return write
    // nothing.
    Oli_Return_To_Position(f, 4); // the slot stays used
    Oli_Pop_Position(f, 4);
    Oli_Pop_Position(f, 4);  // free now: no call
    Oli_Pop_Position(f, 10); // outside
    Oli_Return_To_Position(f, 4);
    EXPECT_EQ(take(), "#OLI_RESTOREYPOS 4\n#OLI_RESTOREYPOS 4\n");
    EXPECT_EQ(Oli_Push_Position(f), 4); // the first free slot again
    Oli_Release_Position(2);
    EXPECT_EQ(Oli_Push_Position(f), 2);
    Oli_Clear_Positions();
    EXPECT_EQ(Oli_Push_Position(f), 0);
}

// ---------------------------------------------------------------- markup

TEST(OliMarkup, CodeInForceAtAPosition)
{
    // Positions are byte offsets and the mark counts as one byte: k is at 2, the reset at 4 and 5,
    // m at 7. The literals here need a single-byte character set.
    const char text[] = "╬bkN╬r m";
    EXPECT_EQ(Oli_Bold_Open_At(text, 2), 1);           // at kN
    EXPECT_EQ(Oli_Bold_Open_At(text, 7), 0);           // at m, after the reset
    EXPECT_EQ(Oli_Bold_Open_At(text, 1), 0);           // the code itself is not before the position
    EXPECT_EQ(Oli_Subscript_Open_At("a╬\\b c", 5), 1); // no reset at all
    EXPECT_EQ(Oli_Superscript_Open_At("a╬\\b c", 5), 0);
    // Opened, reset, then opened again: the last code before the position decides.
    EXPECT_EQ(Oli_Subheading_Open_At("╬_x╬rb╬_y", 8), 1);
    // A position behind the end of the text is treated as its end.
    EXPECT_EQ(Oli_Small_Open_At("╬sx", 100), 1);
    EXPECT_EQ(Oli_Markup_Open_At(nullptr, "╬b", 3), 0);
}

TEST(OliMarkup, ReplacementKeepsTheMarkupInForce)
{
    char text[64] = "A╬\\cm²╬r = 5 m²";
    Oli_Replace_With_Markup(text, "²", "╬/2╬r", sizeof text);
    // The replacement ends in a reset, which would also end the subscript around it, so the
    // subscript code is written again right after it. The second occurrence lies behind the text's
    // own reset, with nothing open, and gets no code back.
    EXPECT_STREQ(text, "A╬\\cm╬/2╬r╬\\╬r = 5 m╬/2╬r");
    // Several codes come back in their fixed order.
    char two[64] = "╬b╬ux³";
    Oli_Replace_With_Markup(two, "³", "╬/3╬r", sizeof two);
    // Underline comes back before bold although bold was opened first.
    EXPECT_STREQ(two, "╬b╬ux╬/3╬r╬u╬b");
    // Cut to the buffer size, however many occurrences there are.
    char small[12] = "²²²²²²²²²²";
    Oli_Replace_With_Markup(small, "²", "╬/2╬r", sizeof small);
    EXPECT_EQ(strlen(small), 11u);
    // Each replacement takes 5 bytes. Of the 12 bytes one is for the terminator, so two
    // replacements and the first byte of a third fit: the cut can fall inside a code.
    EXPECT_STREQ(small, "╬/2╬r╬/2╬r╬");
}

TEST(OliMarkup, RuleAndBoxMarkups)
{
    FILE *f = tmpfile();
    ASSERT_NE(f, nullptr);
    // Both lengths are limited to the range 0 to 1, so 1.5 is written as 1 and -1 as 0.
    Oli_Write_Rule_Markup(f, 0.1, 0.2, 1.5, -1);
    Oli_Write_Full_Rule_Markup(f, 0.5);
    // The value is limited first and spread by 0.1 each way afterwards: 1.5 becomes 1, and the two
    // rules lie at 0.9 and 1.1.
    Oli_Write_Double_Rule_Markup(f, 1.5);
    // The last two values are written in rising order: 0.8 and 0.2 come out as 0.2 and 0.8, while
    // 0.3 and 0.4 in the next call stay as they are.
    Oli_Write_Box_Markup(f, 0, 70, 0.1, 0.2, 0.8, 0.2);
    Oli_Write_Box_Markup(f, 1, 3, 0, 0, 0.3, 0.4);
    // The number in the record is 3840 plus the third argument: 3852 for 12 here, 3843 for 3 in
    // the call above.
    Oli_Write_Full_Box_Markup(f, 1, 12);
    // Without a stream nothing is written, so the expected text holds a single 3852 record.
    Oli_Write_Full_Box_Markup(nullptr, 1, 12);
    rewind(f);
    std::string s;
    for (int c; (c = fgetc(f)) != EOF;) s += static_cast<char>(c);
    fclose(f);
    EXPECT_EQ(s, " ╬{╬L 0 0.100000 0.200000 1.000000 0.000000 } "
                 " ╬{╬L 0 -1 -1 0.500000 0.500000 }"
                 " ╬{╬L 0 -1 -1 0.900000 0.900000 } "
                 " ╬{╬L 0 -1 -1 1.100000 1.100000 } "
                 " ╬{╬R 0 0.100000 0.200000 0.200000 0.800000 } "
                 " ╬{╬R 3843 0.000000 0.000000 0.300000 0.400000 } "
                 " ╬{╬R 3852 -1 -1 -1 -1} ");
}
