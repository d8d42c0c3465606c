// Paragraph layer of the output document: paragraph records, tab lists, the
// graphic header, picture records and the picture information block.
#include <gtest/gtest.h>

#include "output/olidoc.h"
#include "platform/kiv.h"
#include "testutil.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using testutil::Doc_Stream;
using testutil::Env_Guard;

// Every test starts with a writer that has not been used yet.
struct Writer : ::testing::Test {
    // The stream the text goes to; its text() gives back what has been written so far, so a test
    // can compare the document after each step.
    Doc_Stream doc;
    // The writer keeps its state in one global record, not per stream, so it has to be cleared
    // here or a paragraph left open by another test would suppress the opening block. TearDown
    // clears it again for tests outside this fixture.
    void SetUp() override { doc_writer_state = Doc_Writer_State_Rec{}; }
    void TearDown() override { doc_writer_state = Doc_Writer_State_Rec{}; }
};

// What the first text puts out when no setting was made: an empty line, the record name, the flags
// word 0x0, format code 4 and the end mark -1. The text lines follow directly behind it.
const std::string open_default = "\n#SHOWPARA\n0x0\n4\n-1\n";

} // namespace

// ---------------------------------------------------------------------------
// Doc_Printf

TEST_F(Writer, FirstTextOpensDefaultParagraph)
{
    // Success is 0, not the character count that printf would return.
    EXPECT_EQ(Doc_Printf(doc.f, "Hallo %d\n", 7), 0);
    EXPECT_EQ(doc.text(), open_default + " Hallo 7\n");
    // State 2 means that a paragraph is open and the next text starts a new line. The tests below
    // also meet 3, a line still waiting for its line feed, and 1, after the paragraph was closed.
    EXPECT_EQ(doc_writer_state.state, 2);
}

// The blank belongs to the line, not to the call: a text gets it when it begins a line, and a text
// that continues an open line does not.
TEST_F(Writer, LinesAndFragments)
{
    // The texts are written one after the other into one document; body is what has to follow the
    // opening block, and state is what the last text leaves behind.
    struct Case {
        std::vector<const char *> texts;
        std::string body;
        int state;
    };
    // In the third case one text holds three line feeds and an unfinished rest: "a", "b" and the
    // empty line are complete, " c" stays open, so the state is 3. The empty text after "x" leaves
    // that 3 as it is.
    const Case cases[] = {
        {{"ab", "cd\n"}, " abcd\n", 2},      // one line behind one blank
        {{"\n"}, " \n", 2},                  // a bare line feed is a line of one blank
        {{"a\nb\n\nc"}, " a\n b\n \n c", 3}, // every line gets its blank
        {{"x", ""}, " x", 3},                // an empty text writes nothing
        {{"#NEWPAGE\n"}, " #NEWPAGE\n", 2},  // a text is never a record
    };
    // Doc_Write_Text writes a text as Doc_Printf writes it through "%s".
    for (bool as_text : {false, true})
        for (const Case &c : cases) {
            // Without this reset the second case would continue the paragraph of the first and its
            // stream would lack the opening block.
            doc_writer_state = Doc_Writer_State_Rec{};
            Doc_Stream d;
            for (const char *t : c.texts)
                ASSERT_EQ(as_text ? Doc_Write_Text(d.f, t, std::strlen(t)) : Doc_Printf(d.f, "%s", t), 0);
            EXPECT_EQ(d.text(), open_default + c.body) << c.texts[0] << as_text;
            EXPECT_EQ(doc_writer_state.state, c.state) << c.texts[0] << as_text;
        }
    // A null stream is refused with -1 here as well, the same result that Doc_Printf gives.
    EXPECT_EQ(Doc_Write_Text(nullptr, "a", 1), -1);
}

// A paragraph switch goes out in one piece with its text, but an item writer
// that writes on its own finds the records before it already written and its
// own writes keep their order.
TEST_F(Writer, ItemWriterWritesInOrderDuringSwitch)
{
    ASSERT_EQ(Doc_Printf(doc.f, "a\n"), 0);
    // Needed because the item writer is put straight into next_para below, past the setters: the
    // request for a new paragraph makes the next text switch even though no setter changed a
    // value.
    Doc_Start_New_Paragraph();
    // The flags word of the new block becomes 0x2 because this item writer is set. Its output
    // stands between that word and format code 4, and the tab step inside it gives the lines "0x2"
    // and "2 5" between X and Y.
    doc_writer_state.next_para.item_writer_2 = [](FILE *s, void *) {
        std::fputs("X\n", s);
        Doc_Write_Tab_Step(s, 2, 5.0);
        std::fputs("Y\n", s);
        // An item writer reports success with a nonzero value; 0 would make the whole block fail.
        return 1;
    };
    ASSERT_EQ(Doc_Write_Text(doc.f, "b\n", 2), 0);
    EXPECT_EQ(doc.text(), open_default + " a\n#END_OF_TEXT\n0x4\n0x2\nX\n0x2\n2 5\nY\n4\n-1\n b\n");
}

TEST_F(Writer, EmptyTextStillOpensParagraph)
{
    // The paragraph is opened although there is nothing to write in it. No line has begun, so the
    // state is 2 and not 3, and a later text would still get its blank.
    EXPECT_EQ(Doc_Printf(doc.f, "%s", ""), 0);
    EXPECT_EQ(doc.text(), open_default);
    EXPECT_EQ(doc_writer_state.state, 2);
}

TEST_F(Writer, NullStreamWritesNothingAndKeepsState)
{
    // No line feed, so the line stays open while the failing call is made.
    Doc_Printf(doc.f, "a");
    Doc_Writer_State_Rec before = doc_writer_state;
    EXPECT_EQ(Doc_Printf(nullptr, "b\n"), -1);
    EXPECT_EQ(doc_writer_state.state, before.state);
    // The refused call must not have ended the line: "c" joins the "a" without a blank of its own,
    // which gives " ac".
    EXPECT_EQ(Doc_Printf(doc.f, "c\n"), 0);
    EXPECT_EQ(doc.text(), open_default + " ac\n");
}

// Texts of 1000 characters and more used to be dropped; they are written whole.
TEST_F(Writer, LongTextIsWrittenWhole)
{
    // The line feed of the format counts too, so the formatted texts are 1000, 1001 and 5001
    // characters long, on and above the old limit.
    for (size_t len : {999u, 1000u, 5000u}) {
        doc_writer_state = Doc_Writer_State_Rec{};
        Doc_Stream d;
        std::string text(len, 'x');
        ASSERT_EQ(Doc_Printf(d.f, "%s\n", text.c_str()), 0) << len;
        EXPECT_EQ(d.text(), open_default + " " + text + "\n") << len;
    }
    // Also through the format itself, across lines.
    std::string a(700, 'a'), b(700, 'b');
    // The format yields 700 + 1 + 700 + 1 = 1402 characters from two arguments that are each
    // shorter than 1000. The second line must still get its blank.
    Doc_Stream d;
    doc_writer_state = Doc_Writer_State_Rec{};
    ASSERT_EQ(Doc_Printf(d.f, "%s\n%s\n", a.c_str(), b.c_str()), 0);
    EXPECT_EQ(d.text(), open_default + " " + a + "\n " + b + "\n");
}

TEST_F(Writer, WhatEndsTheOpenParagraphAndOpensTheNext)
{
    // The change between the two texts is a plain function pointer, so the lambdas below capture
    // nothing and act on the global writer state alone.
    struct Case {
        const char *name;
        const char *first;    // written before the change
        void (*change)();     // between the two texts
        const char *second;   // written after it
        const char *switched; // the document after open_default
    };
    // Space added while a paragraph is open belongs to the one being closed: 0x4 | 0x1000 gives
    // 0x1004, followed by unit 2 and the size 0.3. The block of the next paragraph then starts
    // with its own flags 0x0.
    const Case cases[] = {
        {"a space in the open paragraph", "a\n", [] { Doc_Add_Space(0.3); }, "b\n",
         " a\n#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n b\n"},
        // Changed settings in the middle of a line end the line first.
        {"changed settings mid-line", "ab", [] { Doc_Set_Para_Format(3); }, "c\n",
         " ab\n#END_OF_TEXT\n0x4\n0x0\n3\n-1\n c\n"},
        {"a new paragraph with equal settings", "a\n", [] { Doc_Start_New_Paragraph(); }, "b\n",
         " a\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Doc_Stream d;
        doc_writer_state = Doc_Writer_State_Rec{};
        Doc_Printf(d.f, "%s", c.first);
        c.change();
        // The setters write nothing themselves. The switch goes out with this second text, which
        // is why both texts are needed to see it.
        Doc_Printf(d.f, "%s", c.second);
        EXPECT_EQ(d.text(), open_default + c.switched);
    }
}

TEST_F(Writer, SpaceBeforeFirstParagraphIsInItsBlock)
{
    // No paragraph is open yet, so there is no close record to carry the space. It goes into the
    // opening block instead, as flag 0x10 and the item "2 0.3" behind the format code.
    Doc_Add_Space(0.3);
    Doc_Printf(doc.f, "x\n");
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n x\n");
    // The space was used up: the next text stays in the paragraph.
    Doc_Printf(doc.f, "y\n");
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n x\n y\n");
}

TEST_F(Writer, EndParagraph)
{
    Doc_Printf(doc.f, "a\n");
    // A plain close writes flags 0x0 and the end mark. The 0x4 seen in the other tests appears
    // when another paragraph follows at once.
    EXPECT_EQ(Doc_End_Paragraph(doc.f), 0);
    EXPECT_EQ(doc.text(), open_default + " a\n#END_OF_TEXT\n0x0\n-1\n");
    // The second close returns -1 and leaves the document as it was, so calling it twice cannot
    // produce a second record.
    EXPECT_EQ(Doc_End_Paragraph(doc.f), -1); // nothing open
    EXPECT_EQ(doc.text(), open_default + " a\n#END_OF_TEXT\n0x0\n-1\n");

    // A space added after the last text travels in the close record.
    Doc_Stream d;
    // The state is the writer's and not the stream's: after the close above, the first text in
    // this other stream opens a default paragraph again.
    Doc_Printf(d.f, "a");
    Doc_Add_Space(0.3);
    // The line "a" was still open, so its line feed is written before the close record.
    EXPECT_EQ(Doc_End_Paragraph(d.f), 0);
    EXPECT_EQ(d.text(), open_default + " a\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n");
    EXPECT_EQ(Doc_Get_Para_Format(), 4);
    // Closed is not the same as unused: state 1 remains, and from it the next text opens a
    // paragraph again.
    EXPECT_EQ(doc_writer_state.state, 1);
}

TEST_F(Writer, EndParagraphResetsSettings)
{
    Doc_Set_Para_Format(3);
    Doc_Set_Left_Indent(0.3);
    const double tabs[] = {5.0};
    Doc_Set_Tabs(2, nullptr, tabs, 1);
    // The settings are dropped even when there is no stream to write a close record to. Otherwise
    // the format, indent and tabs set above would reach the next paragraph.
    Doc_End_Paragraph(nullptr);
    EXPECT_EQ(Doc_Get_Para_Format(), 4);
    EXPECT_EQ(Doc_Get_Left_Indent(), 0.0);
    EXPECT_EQ(doc_writer_state.tab_count, 0);
    Doc_Printf(doc.f, "x\n");
    // The default block, without the tab flag 0x40, shows that the tabs are gone altogether and
    // not merely replaced by an empty list.
    EXPECT_EQ(doc.text(), open_default + " x\n");
}

TEST_F(Writer, CloseFlagOfOpenParagraph)
{
    Doc_Printf(doc.f, "a\n");
    // Set after the text, the flag still concerns the open paragraph and appears as 0x2000 in its
    // close record.
    Doc_Set_Para_Close_Flag();
    Doc_End_Paragraph(doc.f);
    EXPECT_EQ(doc.text(), open_default + " a\n#END_OF_TEXT\n0x2000\n-1\n");
}

TEST_F(Writer, StyleBitsOfBothParagraphs)
{
    // 0x8 | 0x80 | 0x100 is 0x188, the flags word of the first block; the other bits of the
    // argument are dropped.
    Doc_Set_Para_Style_Bits(0xffffffffu); // only 0x8, 0x80 and 0x100 are taken
    Doc_Printf(doc.f, "a\n");
    // The new bits replace the old ones instead of being added. The close of the first paragraph
    // carries its own 0x100 beside 0x4, giving 0x104, and the second block has 0x80 alone.
    Doc_Set_Para_Style_Bits(0x80);
    Doc_Printf(doc.f, "b\n");
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x188\n4\n-1\n a\n#END_OF_TEXT\n0x104\n0x80\n4\n-1\n b\n");
}

// ---------------------------------------------------------------------------
// Tabs

TEST_F(Writer, TabList)
{
    // Flag 0x40 announces tabs. The list is "0x0" and the count, then one line for each tab with
    // unit code and position. The tab character in the text itself passes through unchanged.
    const double tabs[] = {5, 14, 23};
    Doc_Set_Tabs(2, nullptr, tabs, 3);
    Doc_Printf(doc.f, "a\tb\n");
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n4\n0x0 3\n2 5\n2 14\n2 23\n-1\n a\tb\n");
}

TEST_F(Writer, TabListOwnUnitsAndStep)
{
    const double tabs[] = {1.5, 2.5};
    // With units given for each tab, the common unit 2 is not used: the words 1 and 0 become the
    // codes 1 and 4.
    const unsigned units[] = {1, 0};
    Doc_Set_Tabs(2, units, tabs, 2);
    Doc_Printf(doc.f, "a\n");
    // A step takes the place of the whole list; the record then starts with 0x2 and has one line,
    // "2 1.25".
    Doc_Set_Tab_Step(2, 1.25);
    Doc_Printf(doc.f, "b\n");
    // Clearing tabs that were set still counts as a tab setting: the next block keeps flag 0x40
    // and writes a list of zero entries.
    Doc_Clear_Tabs();
    Doc_Printf(doc.f, "c\n");
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n4\n0x0 2\n1 1.5\n4 2.5\n-1\n a\n"
                          "#END_OF_TEXT\n0x4\n0x40\n4\n0x2\n2 1.25\n-1\n b\n"
                          "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n c\n");
}

TEST_F(Writer, RepeatedSwitchesWriteTheSettingsOfTheirOwn)
{
    // A list switches paragraphs before each line with mostly the same
    // settings; the records of each switch are those of its own settings,
    // whichever setting changed since the last one (or none did).
    const std::string end = "#END_OF_TEXT\n0x4\n0x40\n";
    // The settings function runs first, then one line is written; records is what has to appear in
    // front of that line.
    struct Step {
        void (*settings)();
        std::string records;
    };
    // Both lists have two entries and share the first, so a comparison of the count or of the
    // first position alone would miss the change from 14 to 15.
    const double list_a[] = {5, 14}, list_b[] = {5, 15};
    static const double *tabs_a = list_a, *tabs_b = list_b;
    // The second step sets the same tab step again and still gets a switch, because setting tabs
    // starts a new paragraph even with equal values. That differs from the indent and format
    // setters, where an equal value changes nothing.
    const Step steps[] = {
        {[] { Doc_Set_Tab_Step(2, 5.0); }, "\n#SHOWPARA\n0x40\n4\n0x2\n2 5\n-1\n"},
        {[] { Doc_Set_Tab_Step(2, 5.0); }, end + "4\n0x2\n2 5\n-1\n"},
        {[] { Doc_Set_Tab_Step(2, 6.0); }, end + "4\n0x2\n2 6\n-1\n"},
        {[] {
             // The space goes into the close record of this one switch. The next step finds it
             // used up and has the plain 0x4 again.
             Doc_Set_Tab_Step(2, 6.0);
             Doc_Add_Space(0.3);
         },
         "#END_OF_TEXT\n0x1004\n2 0.3\n0x40\n4\n0x2\n2 6\n-1\n"},
        {[] { Doc_Set_Tab_Step(1, 6.0); }, end + "4\n0x2\n1 6\n-1\n"},
        {[] { Doc_Set_Tabs(2, nullptr, tabs_a, 2); }, end + "4\n0x0 2\n2 5\n2 14\n-1\n"},
        {[] { Doc_Set_Tabs(2, nullptr, tabs_b, 2); }, end + "4\n0x0 2\n2 5\n2 15\n-1\n"},
        {[] {
             // Two settings change at once and give one switch. Format 3 stays in force
             // afterwards, so the last step, which sets just the tabs, still expects it.
             Doc_Set_Tab_Step(2, 5.0);
             Doc_Set_Para_Format(3);
         },
         end + "3\n0x2\n2 5\n-1\n"},
        {[] { Doc_Set_Tab_Step(2, 5.0); }, end + "3\n0x2\n2 5\n-1\n"},
    };
    std::string expected;
    for (const Step &step : steps) {
        step.settings();
        ASSERT_EQ(Doc_Printf(doc.f, "x\n"), 0);
        expected += step.records + " x\n";
        // The whole document is compared after each step, so a wrong record also shows up in all
        // later steps; the assertion stops at the first one.
        ASSERT_EQ(doc.text(), expected);
    }
}

// Lines written whole (Doc_Write_Blank_Line) go on in the open paragraph
// until a setting differs: each setter between two lines is seen, one that
// sets the value already there changes nothing, and so does a getter.
TEST_F(Writer, WholeLinesSeeEverySettingThatChanged)
{
    const std::string end = "#END_OF_TEXT\n0x4\n";
    struct Case {
        const char *what;
        void (*settings)();
        std::string records; // between " a\n" and " b\n"
    };
    // Both indents share one item: setting either one writes flag 0x20 and both values, the other
    // as 0. The factor is written as a bare number, while the measure and the space come with a
    // unit code.
    const Case cases[] = {
        {"nothing", [] {}, ""},
        {"a getter", [] { (void)Doc_Get_Left_Indent(); }, ""},
        {"the same indent", [] { Doc_Set_Left_Indent(0.0); }, ""},
        {"the same format", [] { Doc_Set_Para_Format(4); }, ""},
        {"an indent", [] { Doc_Set_Left_Indent(1.5); }, end + "0x20\n4\n2 1.5 2 0\n-1\n"},
        {"a second indent", [] { Doc_Set_Second_Indent(0.5); }, end + "0x20\n4\n2 0 2 0.5\n-1\n"},
        {"a format", [] { Doc_Set_Para_Format(3); }, end + "0x0\n3\n-1\n"},
        {"space", [] { Doc_Add_Space(0.3); }, "#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n"},
        {"a measure", [] { Doc_Set_Para_Measure(12.0); }, end + "0x800\n4\n2 12\n-1\n"},
        {"a factor", [] { Doc_Set_Para_Factor(0.8); }, end + "0x400\n4\n0.8\n-1\n"},
        {"style bits", [] { Doc_Set_Para_Style_Bits(0x8); }, end + "0x8\n4\n-1\n"},
        {"a tab step", [] { Doc_Set_Tab_Step(2, 5.0); }, end + "0x40\n4\n0x2\n2 5\n-1\n"},
        {"a new paragraph", [] { Doc_Start_New_Paragraph(); }, end + "0x0\n4\n-1\n"},
    };
    for (const Case &c : cases) {
        // The document and the writer start afresh for each case, so a setting made in one cannot
        // hide or cause a switch in the next.
        doc_writer_state = Doc_Writer_State_Rec{};
        Doc_Stream d;
        // The line is passed ready-made with its blank in front, and the length counts what
        // follows that blank: 2 for "a" and the line feed.
        ASSERT_EQ(Doc_Write_Blank_Line(d.f, " a\n", 2), 0) << c.what;
        c.settings();
        ASSERT_EQ(Doc_Write_Blank_Line(d.f, " b\n", 2), 0) << c.what;
        // The third line shows that a change causes one switch and not another before each
        // following line.
        ASSERT_EQ(Doc_Write_Blank_Line(d.f, " c\n", 2), 0) << c.what;
        EXPECT_EQ(d.text(), open_default + " a\n" + c.records + " b\n c\n") << c.what;
    }
    // A line that ends without its line feed leaves the line open, and a
    // text behind no blank is refused.
    doc_writer_state = Doc_Writer_State_Rec{};
    Doc_Stream d;
    ASSERT_EQ(Doc_Write_Blank_Line(d.f, " a", 1), 0);
    // The blank is left out here, since the line "a" is still open, and the result is " ab".
    ASSERT_EQ(Doc_Write_Blank_Line(d.f, " b\n", 2), 0);
    EXPECT_EQ(d.text(), open_default + " ab\n");
    EXPECT_EQ(doc_writer_state.state, 2);
    EXPECT_EQ(Doc_Write_Blank_Line(d.f, "xb\n", 2), -1);
    EXPECT_EQ(Doc_Write_Blank_Line(nullptr, " b\n", 2), -1);
}

TEST_F(Writer, TabsAreCutTo100AndClearedByBadInput)
{
    std::vector<double> tabs(150);
    // The positions run from 1 to 150, so the last one kept, 100, shows that the front of the list
    // survives.
    for (int i = 0; i < 150; i++) tabs[i] = i + 1;
    Doc_Set_Tabs(2, nullptr, tabs.data(), 150);
    EXPECT_EQ(doc_writer_state.tab_count, 100);
    Doc_Printf(doc.f, "a\n");
    std::string expected = "\n#SHOWPARA\n0x40\n4\n0x0 100\n";
    // The positions are whole numbers and are written without decimals, so std::to_string of the
    // integer matches the document.
    for (int i = 1; i <= 100; i++) expected += "2 " + std::to_string(i) + "\n";
    expected += "-1\n a\n";
    EXPECT_EQ(doc.text(), expected);

    // The counter tells whether a setter really changed something: it moves by one when the 100
    // tabs are dropped and stands still for the two calls after that.
    int version = doc_writer_state.settings_version;
    Doc_Set_Tabs(2, nullptr, nullptr, 3); // no positions: cleared
    EXPECT_EQ(doc_writer_state.tab_count, 0);
    EXPECT_EQ(doc_writer_state.settings_version, version + 1);
    Doc_Set_Tab_Step(2, 0.0); // none set: nothing happens
    Doc_Clear_Tabs();
    EXPECT_EQ(doc_writer_state.settings_version, version + 1);
}

// ---------------------------------------------------------------------------
// Explicit records

TEST(DocRecords, UnitCodes)
{
    // Bit 0x2 decides whenever it is set, so 2, 3 and 6 all give code 2. Without it 1 gives 1,
    // while 0 and 4 both give 4.
    const unsigned words[] = {0, 1, 2, 3, 4, 6};
    const int codes[] = {4, 1, 2, 2, 4, 2};
    for (int i = 0; i < 6; i++) EXPECT_EQ(Doc_Unit_Code(words[i]), codes[i]) << words[i];
}

TEST(DocRecords, BlockItemsInOrder)
{
    Doc_Para_Rec p;
    Doc_Init_Para_Rec(&p);
    // Bit 0x1 disappears because the item it stands for is not set. The result 0xe3a is the kept
    // 0x8 together with 0x2, 0x10, 0x20, 0x200, 0x400 and 0x800 for the items filled in below.
    p.flags = 0x1 | 0x8; // computed bits are recomputed, others kept
    p.format_code = 5;
    p.space_before = 0.5;
    p.left_indent = 0.3;
    p.second_indent = 0.6;
    p.factor = 1.5;
    p.measure = 2.0;
    p.int_a = 1;
    p.int_b = 2;
    // The item writer's output comes first, directly behind the flags word and before the format
    // code. It gets the record's user_data as its second argument.
    p.item_writer_2 = [](FILE *s, void *user) {
        std::fprintf(s, "item %s\n", static_cast<const char *>(user));
        return 1;
    };
    p.user_data = const_cast<char *>("zwei");
    Doc_Stream d;
    // The last argument asks for the heading line; with 0 the block starts at its flags word. No
    // end mark is written in either case, that is left to the caller.
    EXPECT_EQ(Doc_Write_Para_Block(d.f, &p, 1), 0);
    EXPECT_EQ(d.text(), "\n#SHOWPARA\n0xe3a\nitem zwei\n5\n2 0.5\n2 0.3 2 0.6\n1.5\n2 2\n1 2\n");

    Doc_Stream n;
    // A null record stands for the defaults, flags 0x0 and format code 4.
    EXPECT_EQ(Doc_Write_Para_Block(n.f, nullptr, 0), 0);
    EXPECT_EQ(n.text(), "0x0\n4\n");
    EXPECT_EQ(Doc_Write_Para_Block(nullptr, nullptr, 0), -1);

    // A failing item writer fails the block.
    p.item_writer_2 = [](FILE *, void *) { return 0; };
    Doc_Stream f;
    EXPECT_EQ(Doc_Write_Para_Block(f.f, &p, 0), -1);
}

TEST(DocRecords, SwitchAndCloseFlags)
{
    // sw is the text expected from the switch, cl the one from the close. Without has_close a null
    // pointer is passed, which stands for a close without flags or space.
    struct Case {
        bool has_close;
        Doc_Para_Close_Rec close;
        std::string sw, cl;
    };
    // Two bits are worked out and not taken from the record: 0x4 is set in the switch and removed
    // in the close, and 0x1000 follows the space. Thus {0x100, 0.3} gives 0x1104 and 0x1100, while
    // 0x1004 with no space gives 0x4 and 0x0.
    const Case cases[] = {
        {false, {}, "0x4\n0x0\n4\n", "0x0\n-1\n"},
        {true, {0x2000, 0.0, 2}, "0x2004\n0x0\n4\n", "0x2000\n-1\n"},
        {true, {0x1004, 0.0, 2}, "0x4\n0x0\n4\n", "0x0\n-1\n"},
        {true, {0x100, 0.3, 2}, "0x1104\n2 0.3\n0x0\n4\n", "0x1100\n2 0.3\n-1\n"},
        {true, {0x4, 0.25, 1}, "0x1004\n1 0.25\n0x0\n4\n", "0x1000\n1 0.25\n-1\n"},
    };
    for (const Case &c : cases) {
        Doc_Stream s, k;
        // The switch writes the close part, then the default block for the null paragraph. Neither
        // #END_OF_TEXT nor the end mark is part of it, whereas the close does write its -1.
        EXPECT_EQ(Doc_Write_Para_Switch(s.f, c.has_close ? &c.close : nullptr, nullptr), 0);
        EXPECT_EQ(Doc_Write_Para_Close(k.f, c.has_close ? &c.close : nullptr), 0);
        EXPECT_EQ(s.text(), c.sw) << c.close.flags;
        EXPECT_EQ(k.text(), c.cl) << c.close.flags;
    }
}

TEST(DocRecords, SmallRecords)
{
    Doc_Stream d;
    const double tabs[] = {5, 7.5};
    EXPECT_EQ(Doc_Write_End_Of_Text(d.f), 0);
    EXPECT_EQ(Doc_Write_End_Mark(d.f), 0);
    EXPECT_EQ(Doc_Write_Zero_Record(d.f), 0);
    // The two tab writers return 1 for success and 0 for failure, like an item writer. The other
    // record writers here use 0 and -1, so the results cannot be checked in the same way.
    EXPECT_EQ(Doc_Write_Tabs(d.f, 2, nullptr, tabs, 2), 1);
    EXPECT_EQ(Doc_Write_Tab_Step(d.f, 2, 3), 1);
    EXPECT_EQ(d.text(), "#END_OF_TEXT\n-1\n0\n\n0x0 2\n2 5\n2 7.5\n0x2\n2 3\n");
    EXPECT_EQ(Doc_Write_Tabs(nullptr, 2, nullptr, tabs, 2), 0);
    EXPECT_EQ(Doc_Write_Tab_Step(nullptr, 2, 3), 0);
    EXPECT_EQ(Doc_Write_End_Mark(nullptr), -1);
}

TEST(DocRecords, GraphicHeader)
{
    Doc_Stream d;
    // A null header and a freshly initialised one must give the same text. The next two checks
    // rely on that to pin the defaults.
    EXPECT_EQ(Doc_Write_Graphic_Header(d.f, nullptr), 0);
    EXPECT_EQ(d.text(), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");

    Doc_Graphic_Header_Rec h;
    Doc_Init_Graphic_Header(&h);
    Doc_Stream a;
    EXPECT_EQ(Doc_Write_Graphic_Header(a.f, &h), 0);
    EXPECT_EQ(a.text(), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");

    h.flags = 0x10000;
    h.kind = 3;
    h.second_box[0] = 1;
    h.second_box[1] = 2;
    h.second_box[2] = 3;
    h.second_box[3] = 4.5;
    h.window[1] = 3.5;
    // The text of this writer replaces the second "0 0 0" line. The comparison turns the character
    // count of fprintf into the 1 or 0 that a caption writer has to return.
    h.caption_writer_2 = [](FILE *s, void *) -> int { return std::fprintf(s, "1 0 1\n Titel\n") > 0; };
    Doc_Stream b;
    EXPECT_EQ(Doc_Write_Graphic_Header(b.f, &h), 0);
    EXPECT_EQ(b.text(), "\n\n#SHOWGRAFIC\n0 0 0\n1 0 1\n Titel\n-999 65536 3\n1 2 3 4.5\n0 3.5 0 5\n50\n");

    // One caption writer that reports 0 is enough to fail the header, although the other one still
    // succeeds.
    h.caption_writer_1 = [](FILE *, void *) { return 0; };
    Doc_Stream c;
    EXPECT_EQ(Doc_Write_Graphic_Header(c.f, &h), -1);
    EXPECT_EQ(Doc_Write_Graphic_Header(nullptr, nullptr), -1);
}

// ---------------------------------------------------------------------------
// Pictures

struct Picture_Files : testutil::Temp_Dir_Test {
    Picture_Files() : Temp_Dir_Test("/tmp/olidoc") {}
    // Puts a file with exactly these bytes into the test's directory and returns its path, ready
    // to be passed on as a picture name.
    fs::path Make(const std::string &name, const std::string &bytes)
    {
        testutil::Write_File(dir / name, bytes);
        return dir / name;
    }
};

TEST_F(Picture_Files, RecordWithoutFile)
{
    Doc_Stream d;
    Doc_Picture_Rec o;
    Doc_Init_Picture_Rec(&o);
    // Without a picture record the flags are 0 and the name is written as given, path and
    // backslashes included. The file is not needed for this form.
    EXPECT_EQ(Doc_Write_Picture(d.f, 1.5, 2, "C:\\BILD\\Stoss.bmp", nullptr), 0);
    // The flags word is written in decimal, so 0x31 appears as 49. The values 300, 1 and 1 behind
    // the position are the record's defaults.
    o.flags = 0x31;
    EXPECT_EQ(Doc_Write_Picture(d.f, 0, -1, "a.bmp", &o), 0);
    o.flags = 0x4;
    // One value of the pair is changed; the other keeps its default 10, and flag 0x4 writes both.
    o.second[0] = 12.5;
    EXPECT_EQ(Doc_Write_Picture(d.f, 0, 0, "b", &o), 0);
    EXPECT_EQ(d.text(), "75 0 1.5 2 «C:\\BILD\\Stoss.bmp»\n"
                        "75 49 0 -1 300 1 1 «a.bmp»\n"
                        "75 4 0 0 12.5 10 «b»\n");
    EXPECT_EQ(Doc_Write_Picture(d.f, 0, 0, nullptr, nullptr), -1);
    EXPECT_EQ(Doc_Write_Picture(nullptr, 0, 0, "a", nullptr), -1);
}

TEST_F(Picture_Files, EmbeddedBytes)
{
    std::string bytes;
    // The values wrap at 256, for example 37 * 7 = 259 becomes 3. The data therefore holds a zero
    // byte and bytes above 0x7f, which must all come out as two digits.
    for (int i = 0; i < 100; i++) bytes.push_back(static_cast<char>(i * 7));
    fs::path p = Make("bild.bmp", bytes);
    Doc_Stream d;
    Doc_Picture_Rec o;
    Doc_Init_Picture_Rec(&o);
    // With this flag (4096 in decimal) the bytes of the file follow the record in braces, and the
    // name shrinks to its extension.
    o.flags = 0x1000;
    ASSERT_EQ(Doc_Write_Picture(d.f, 1, 2, p.c_str(), &o), 0);

    std::string hex;
    // Read as unsigned char, because a negative char would be widened with its sign and print more
    // than two digits.
    for (unsigned char c : bytes) {
        char h[3];
        std::snprintf(h, sizeof h, "%02x", c);
        hex += h;
    }
    // 64 bytes a line: 128 digits, then the last 36 bytes with the closing brace.
    EXPECT_EQ(d.text(), "75 4096 1 2 «.bmp»\n{" + hex.substr(0, 128) + "\n" + hex.substr(128) + "}\n");
    EXPECT_EQ(hex.substr(128).size(), 72u);

    // Exactly one full line, an empty file, a name without extension.
    Doc_Stream e;
    // The line feed after 64 bytes is written even when nothing follows, so the closing brace
    // stands alone on its line. Compare the empty file, which gives "{}" without any line feed
    // inside.
    ASSERT_EQ(Doc_Write_Picture(e.f, 0, 0, Make("voll", std::string(64, '\x01')).c_str(), &o), 0);
    ASSERT_EQ(Doc_Write_Picture(e.f, 0, 0, Make("leer.x", "").c_str(), &o), 0);
    std::string ones;
    for (int i = 0; i < 64; i++) ones += "01";
    EXPECT_EQ(e.text(), "75 4096 0 0 «»\n{" + ones + "\n}\n75 4096 0 0 «.x»\n{}\n");
}

TEST_F(Picture_Files, MissingFileFailsAfterFirstLine)
{
    Doc_Stream d;
    Doc_Picture_Rec o;
    Doc_Init_Picture_Rec(&o);
    o.flags = 0x1000;
    // The record line is written before the file is read, so after a -1 the document already holds
    // it and the caller has to reckon with a half-written picture.
    EXPECT_EQ(Doc_Write_Picture(d.f, 0, 0, (dir / "fehlt.bmp").c_str(), &o), -1);
    EXPECT_EQ(d.text(), "75 4096 0 0 «.bmp»\n");
}

TEST_F(Picture_Files, InfoBlockRoundTrip)
{
    Doc_Picture_Info_Rec info;
    Doc_Init_Picture_Info(&info);
    EXPECT_STREQ(info.name, "???");
    EXPECT_EQ(info.c, 300);

    std::snprintf(info.name, sizeof info.name, "%s", "Stütze");
    info.a = 640;
    info.b = 480;
    info.c = 96;
    // The sizes are written with four decimals, so 16.93333 comes back as 16.9333. The checks
    // after reading compare with the rounded value for that reason.
    info.r1 = 16.93333;
    info.r2 = 12.7;
    Doc_Stream d;
    ASSERT_EQ(Doc_Write_Picture_Info(d.f, &info), 1);
    EXPECT_EQ(d.text(), "OLI_GRAPHIC_Picture_Info\n«Stütze»\n640 480\n96\n16.9333 12.7000\n");

    // The same stream is written and then read. C requires a repositioning between the two, and
    // the block has to be read from its start.
    std::rewind(d.f);
    Doc_Picture_Info_Rec back;
    ASSERT_EQ(Doc_Read_Picture_Info(d.f, &back), 1);
    EXPECT_STREQ(back.name, "Stütze");
    EXPECT_EQ(back.a, 640);
    EXPECT_EQ(back.b, 480);
    EXPECT_EQ(back.c, 96);
    EXPECT_DOUBLE_EQ(back.r1, 16.9333);
    EXPECT_DOUBLE_EQ(back.r2, 12.7);
}

TEST_F(Picture_Files, InfoBlockPartsMissing)
{
    struct Case {
        const char *text;
        const char *name;
        int a, b, c;
    };
    // Reading stops at the first part that does not fit and keeps what it has: "5 6" without a
    // third number leaves c at 300. The long name is cut to 19 characters. A missing second size
    // alone also makes the result 0.
    const Case cases[] = {
        {"ANDERES_WORT «x» 1 2 3 4 5", "???", 0, 0, 300},
        {"OLI_GRAPHIC_Picture_Info\nx 1 2", "???", 0, 0, 300},
        {"OLI_GRAPHIC_Picture_Info\n«Ein sehr langer Bildname»\n5 6\n", "Ein sehr langer Bil", 5, 6, 300},
        {"OLI_GRAPHIC_Picture_Info\n«a»\n5 6\n7\n1.0", "a", 5, 6, 7},
    };
    for (const Case &c : cases) {
        Doc_Stream d;
        std::fputs(c.text, d.f);
        std::rewind(d.f);
        // Deliberately left without Doc_Init_Picture_Info: the defaults expected for a wrong first
        // word have to come from the reading function itself.
        Doc_Picture_Info_Rec info;
        EXPECT_EQ(Doc_Read_Picture_Info(d.f, &info), 0) << c.text;
        EXPECT_STREQ(info.name, c.name) << c.text;
        EXPECT_EQ(info.a, c.a) << c.text;
        EXPECT_EQ(info.b, c.b) << c.text;
        EXPECT_EQ(info.c, c.c) << c.text;
    }
}

TEST_F(Picture_Files, InfoFromDesktopTool)
{
    fs::path exec = dir / "exec", temp = dir / "temp";
    fs::create_directories(exec);
    // The temporary directory holds nothing else, so checking that it is empty shows whether the
    // temporary file was removed.
    fs::create_directories(temp);
    Env_Guard t("TEMP", temp.c_str());

    // Without "EXEC" the tool cannot run: defaults, and no temporary file left.
    {
        // The guard lives in this inner block so that it has ended before another one sets EXEC to
        // the tool's directory.
        Env_Guard e("EXEC", nullptr);
        Doc_Picture_Info_Rec info;
        EXPECT_EQ(Doc_Get_Picture_Info("bild.bmp", &info), 0);
        EXPECT_STREQ(info.name, "???");
        EXPECT_TRUE(fs::is_empty(temp));
    }

    // A tool that answers for the picture given as its first argument.
    fs::path tool = exec / "ncvtinfo.exe";
    // The stream is a temporary and closes at the end of the statement, so the script is complete
    // before it is made executable and run. Octal 256 and 257 are the bytes 0xAE and 0xAF, the
    // quotes around the name in code page 850. The second argument is the file for the answer.
    std::ofstream(tool)
        << "#!/bin/sh\n"
           "printf 'OLI_GRAPHIC_Picture_Info\\n\\256%s\\257\\n800 600\\n72\\n2.5000 1.2500\\n' "
           "\"$1\" > \"$2\"\n";
    fs::permissions(tool, fs::perms::owner_all);
    Env_Guard e("EXEC", exec.c_str());
    Doc_Picture_Info_Rec info;
    EXPECT_EQ(Doc_Get_Picture_Info("stoss.bmp", &info), 1);
    EXPECT_STREQ(info.name, "stoss.bmp");
    EXPECT_EQ(info.a, 800);
    EXPECT_EQ(info.b, 600);
    EXPECT_EQ(info.c, 72);
    EXPECT_DOUBLE_EQ(info.r1, 2.5);
    EXPECT_DOUBLE_EQ(info.r2, 1.25);
    // The answer file is also removed after a successful run, not just after a failed one.
    EXPECT_TRUE(fs::is_empty(temp));
    EXPECT_EQ(Doc_Get_Picture_Info(nullptr, &info), 0);
}

// ---------------------------------------------------------------------------
// The stream table

namespace {
// A count at file level, because the table holds plain function pointers that cannot carry any
// state of their own.
int table_calls = 0;
size_t Counting_Fwrite(const void *data, size_t size, size_t count, FILE *stream)
{
    table_calls++;
    return std::fwrite(data, size, count, stream);
}
// Reports that no item was written, which is how fwrite signals a failure.
size_t Failing_Fwrite(const void *, size_t, size_t, FILE *) { return 0; }
} // namespace

TEST_F(Writer, WritesThroughTheDesktopTable)
{
    // Records and text lines are formatted once and go out through the
    // table's fwrite slot.
    const Stdio_Fct_Tab *old = KIV_STDIO_FCT;
    // A copy with one slot exchanged, so the other functions of the table keep working as before.
    Stdio_Fct_Tab counting = *old;
    counting.fwrite_fct = Counting_Fwrite;
    KIVSetStdioFctPtr(&counting);
    table_calls = 0;
    Doc_Printf(doc.f, "a\n");
    Doc_End_Paragraph(doc.f);
    EXPECT_GT(table_calls, 0);
    EXPECT_EQ(doc.text(), open_default + " a\n#END_OF_TEXT\n0x0\n-1\n");

    // A failed write is reported, of a record and of a text line.
    Stdio_Fct_Tab failing = *old;
    failing.fwrite_fct = Failing_Fwrite;
    KIVSetStdioFctPtr(&failing);
    // The paragraph was closed above, so this text must first write an opening record, and that is
    // the write that fails.
    EXPECT_EQ(Doc_Printf(doc.f, "b\n"), -1);
    KIVSetStdioFctPtr(old);
    // Written through the working table, this opens a paragraph and leaves the line unfinished.
    // The next failure is then one of a text line and not of a record.
    Doc_Printf(doc.f, "c");
    KIVSetStdioFctPtr(&failing);
    EXPECT_EQ(Doc_Printf(doc.f, "d\n"), -1);
    // The table in use is a local variable of this test, so the old one has to be back in place
    // before the function returns.
    KIVSetStdioFctPtr(old);
}
