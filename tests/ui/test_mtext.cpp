// The multi-line editor: line layout with word wrap (fixed 8-pixel cells,
// so the widths are n × 8 - 3 by hand), insert and delete at the limits,
// the editing loop with scripted keys and the clipboard, and text blocks.
#include "form_fixture.h"

#include "platform/quorwin_keys.h"
#include "ui/mtext.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<int> Lines(const Form_Editor_Rec *ed)
{
    return std::vector<int>(ed->lines, ed->lines + ed->count);
}

struct Editor_Fixture : Form_Fixture {
    int area = -1;
    char text[64] = {0};
    Form_Editor_Rec *ed = nullptr;
    // An editor of wrap width W = right - left - 20 = 37: five cells (37
    // pixels) fit a line, six (45) do not.
    void Make(const char *initial, int max_length, int width = 57)
    {
        strcpy(text, initial);
        area = Form_Add_Area(100, 100, 700, 600, 0, 0);
        Form_Add_Multiline_Text(area, 10, 10, 10 + width, 200, text, max_length, 0, 0xffffff, 1, nullptr);
        ed = Form_Area(area)->last->editor;
        Form_Set_Multiline_Font(area, 0);
        fkit_current_editor = ed;
        Form_Editor_Draw(ed->item, 110, 110, 110 + width, 300);
    }
    void TearDown() override
    {
        fkit_current_editor = nullptr;
        Form_Fixture::TearDown();
    }
};

} // namespace

TEST_F(Editor_Fixture, FixedCellsMeasureEightPixelsLessThree)
{
    Make("abcde", 20);
    EXPECT_EQ(Form_Editor_Text_Width("abcde", 5), 37);
    EXPECT_EQ(Form_Editor_Text_Width("abcde", 0), 0);
}

TEST_F(Editor_Fixture, LayoutBreaksAtTheLastBlankOrInsideALongWord)
{
    const struct {
        const char *text;
        std::vector<int> lines;
    } cases[] = {
        {"abcdefghij", {0, 6, 10}}, // no blank: broken after t' = 6 characters
        {"abc defgh", {0, 4, 9}},   // after the blank
        {"ab\n", {0, 3}},           // a closing line feed: the last entry is the end
        {"a\nb", {0, 2, 3}},        {"", {0}},
    };
    for (const auto &c : cases) {
        Form_Delete_All_Areas();
        Make(c.text, 40);
        EXPECT_EQ(Lines(ed), c.lines) << c.text;
    }
}

TEST_F(Editor_Fixture, InsertStopsAtTheMaximumAndStoresReturnAsLineFeed)
{
    Make("ab", 3);
    ed->caret = 2;
    EXPECT_EQ(Form_Editor_Insert_Char(13, ed), '\n');
    EXPECT_STREQ(text, "ab\n");
    EXPECT_EQ(Form_Editor_Insert_Char('x', ed), 3); // full: the length comes back
    EXPECT_EQ(Form_Editor_Insert_Char(13, ed), 3);
    EXPECT_STREQ(text, "ab\n");
    EXPECT_EQ(ed->length, 3);
}

TEST_F(Editor_Fixture, TypingReplacesTheSelection)
{
    Make("abcdef", 20);
    ed->sel_start = 1;
    ed->sel_end = 4;
    EXPECT_EQ(Form_Editor_Insert_Char('X', ed), 'X');
    EXPECT_STREQ(text, "aXef");
    EXPECT_EQ(ed->caret, 2);
    EXPECT_EQ(ed->sel_start, ed->sel_end);
}

namespace {

// Runs the editing loop: a click into the editor, the keys, a click outside.
int Edit(int area, void (*keys)(void))
{
    Quorwin_Script_Click(125, 125);
    keys();
    Quorwin_Script_Click(5, 5);
    return Form_Edit_Area(area);
}

} // namespace

TEST_F(Editor_Fixture, SelectAllAndDeleteLeavesTheFinalLineFeed)
{
    Make("abc\n", 40, 300);
    EXPECT_EQ(Edit(area,
                   [] {
                       Quorwin_Script_Key(FORM_KEY_CTRL_A);
                       Quorwin_Script_Key(FORM_KEY_DELETE);
                   }),
              0); // the loop's end reports no change
    EXPECT_STREQ(text, "\n");
    EXPECT_EQ(ed->first, 0);
    EXPECT_EQ(fkit_current_editor, nullptr);
}

TEST_F(Editor_Fixture, DeleteOnTheFinalLineFeedAndBackspaceAtTheStartDoNothing)
{
    Make("ab\n", 40, 300);
    EXPECT_EQ(Edit(area,
                   [] {
                       Quorwin_Script_Key(FORM_KEY_CTRL_END); // onto the final line feed
                       Quorwin_Script_Key(FORM_KEY_DELETE);
                       Quorwin_Script_Key(FORM_KEY_CTRL_HOME);
                       Quorwin_Script_Key(FORM_KEY_BACKSPACE);
                       Quorwin_Script_Text("Z");
                   }),
              0);
    EXPECT_STREQ(text, "Zab\n");
}

TEST_F(Editor_Fixture, PasteTakesAtMostWhatTheTextHasRoomFor)
{
    Make("\n", 60, 300);
    KIVSetClipboardText(std::string(6000, 'p').c_str());
    Edit(area, [] { Quorwin_Script_Key(FORM_KEY_CTRL_V); });
    EXPECT_EQ(strlen(text), 60u); // the buffer of 61 bytes is full, nothing past it
    EXPECT_EQ(text[0], 'p');
    EXPECT_EQ(ed->length, 60);
}

TEST(MtextPaste, AtMost5000CharactersOfALongerClipboard)
{
    Quorwin_Script_Clear();
    Form_Delete_All_Areas();
    ASSERT_TRUE(Init_Grafik_Mode());
    std::vector<char> buffer(8001, 0);
    buffer[0] = '\n';
    int area = Form_Add_Area(100, 100, 700, 600, 0, 0);
    Form_Add_Multiline_Text(area, 10, 10, 300, 200, buffer.data(), 8000, 0, 0xffffff, 0, nullptr);
    KIVSetClipboardText(std::string(6000, 'q').c_str());
    Quorwin_Script_Click(125, 125);
    Quorwin_Script_Key(FORM_KEY_CTRL_V);
    Quorwin_Script_Click(5, 5);
    Form_Edit_Area(area);
    EXPECT_EQ(strlen(buffer.data()), 5001u); // 5000 pasted before the line feed
    Form_Delete_All_Areas();
    Quorwin_Script_Clear();
}

TEST_F(Editor_Fixture, CopyAndCutGoThroughTheClipboard)
{
    Make("Stahl\n", 40, 300);
    Edit(area, [] {
        Quorwin_Script_Key(FORM_KEY_CTRL_A);
        Quorwin_Script_Key(FORM_KEY_CTRL_X);
        Quorwin_Script_Key(FORM_KEY_CTRL_V);
        Quorwin_Script_Key(FORM_KEY_CTRL_V);
    });
    char clip[16];
    KIVGetClipboardText(clip, sizeof clip);
    EXPECT_STREQ(clip, "Stahl");
    EXPECT_STREQ(text, "StahlStahl\n");
}

TEST(TextBlock, WrittenAsLengthAndQuotedChunksAndReadBack)
{
    const struct {
        std::string text;
        std::string file;
    } cases[] = {
        {"", "TXB0\n"},
        {"a\nb", "TXB3\n\xAE"
                 "a\x01"
                 "b\xAF\n"},
        {std::string(100, 'c'), "TXB100\n\xAE" + std::string(100, 'c') + "\xAF\n"},
        {std::string(101, 'c'), "TXB101\n\xAE" + std::string(100, 'c') +
                                    "\xAF\n\xAE"
                                    "c\xAF\n"},
    };
    for (const auto &c : cases) {
        FILE *f = tmpfile();
        ASSERT_NE(f, nullptr);
        Text_Block_Write(f, c.text.c_str());
        rewind(f);
        std::string written;
        for (int ch; (ch = fgetc(f)) != EOF;) written += static_cast<char>(ch);
        EXPECT_EQ(written, c.file) << c.text.size();
        rewind(f);
        char *back = Text_Block_Read(f);
        if (c.text.empty())
            EXPECT_EQ(back, nullptr);
        else
            EXPECT_EQ(std::string(back ? back : "(none)"), c.text);
        Text_Free(back);
        fclose(f);
    }
    FILE *f = tmpfile();
    Text_Block_Write(f, nullptr);
    rewind(f);
    char head[8] = {0};
    EXPECT_EQ(fread(head, 1, sizeof head, f), 5u);
    EXPECT_STREQ(head, "TXB0\n");
    fclose(f);
}

TEST(TextBlock, ChunksBeyondTheAnnouncedLengthAreCutAndNoBlockGivesNone)
{
    FILE *f = tmpfile();
    fputs("TXB3\n\xAE"
          "abcdef\xAF\n",
          f);
    rewind(f);
    char *text = Text_Block_Read(f);
    EXPECT_STREQ(text, "abc");
    free(text);
    fclose(f);
    f = tmpfile();
    fputs("XYZ", f);
    rewind(f);
    EXPECT_EQ(Text_Block_Read(f), nullptr);
    fclose(f);
}

TEST(TextBuffer, NewBufferAndSize)
{
    char *b = Mtext_New_Buffer(nullptr, 5000);
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b, "\n");
    EXPECT_EQ(b[5000], 0);
    free(b);
    b = Mtext_New_Buffer("abcdef", 3);
    EXPECT_STREQ(b, "abc");
    free(b);
    EXPECT_EQ(Text_Size("abc"), 4);
    EXPECT_EQ(Text_Size(nullptr), 0);
}

TEST_F(Editor_Fixture, RightClickOffersTheSpecialCharacters)
{
    Make("ab\n", 40, 300);
    // The context menu opens at the pointer (200, 150) with its one entry
    // (rows of 18 from 152); the character menu then opens at the pointer of
    // that click, (220, 160): its second entry, ß, is the row from 180 to 198.
    Quorwin_Script_Click(125, 125); // the click that starts the editing loop
    Quorwin_Script_Key(FORM_KEY_CTRL_HOME);
    Quorwin_Script_Move(200, 150);
    Quorwin_Script_Press(2);
    Quorwin_Script_Release(2);
    Quorwin_Script_Click(220, 160);
    Quorwin_Script_Click(230, 189);
    Quorwin_Script_Click(5, 5);
    EXPECT_EQ(Form_Edit_Area(area), 0);
    EXPECT_STREQ(text, "ßab\n");
}
