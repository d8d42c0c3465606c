// The inline text editor: a path of the file system (UTF-8) is edited by its
// characters, a text of code page 850 by its bytes.
#include <gtest/gtest.h>

#include "platform/quortrace.h"
#include "platform/quorwin.h"
#include "platform/quorwin_keys.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// The UTF-8 bytes are written as escapes: a literal glyph would be compiled
// into its code-page-850 byte.
const std::string ae = "\xC3\xA4";            // ä, 2 bytes
const std::string euro = "\xE2\x82\xAC";      // €, 3 bytes (not in code page 850)
const std::string smile = "\xF0\x9F\x98\x80"; // U+1F600, 4 bytes
const std::string lone_lead = "\xC3";         // a lead byte without its continuation
const std::string cut_euro = "\xE2\x82";      // € broken off after two bytes
const std::string strays = "\x80\xBF";        // two continuation bytes without a lead

struct Edit_Fixture : ::testing::Test {
    void SetUp() override { Quorwin_Script_Clear(); }
    void TearDown() override { Quorwin_Script_Clear(); }

    // The text edited with the keys and Enter; room bytes at most.
    static std::string Edited(const std::string &text, std::initializer_list<int> keys, bool path,
                              int room = 64)
    {
        std::vector<char> buffer(static_cast<size_t>(room) + 1, 0);
        memcpy(buffer.data(), text.data(), std::min(text.size(), static_cast<size_t>(room)));
        for (int key : keys) Quorwin_Script_Key(key);
        Quorwin_Script_Key(FORM_KEY_ENTER);
        if (path) Set_Short_Edit_Text_Utf8();
        EXPECT_EQ(Short_Edit_Text(100, 100, buffer.data(), room, 0), 1);
        return buffer.data();
    }
};

} // namespace

TEST_F(Edit_Fixture, APathsCaretAndDeletionsStepOverWholeCharacters)
{
    const int L = FORM_KEY_LEFT, R = FORM_KEY_RIGHT, BS = FORM_KEY_BACKSPACE, DEL = FORM_KEY_DELETE;
    const int HOME = FORM_KEY_HOME;
    struct Case {
        const char *what;
        std::string text;
        std::initializer_list<int> keys;
        std::string edited;
    };
    const Case cases[] = {
        {"Backspace after a 2-byte character", "Ma" + ae, {BS}, "Ma"},
        {"Backspace after a 3-byte character", "a" + euro + "b", {L, BS}, "ab"},
        {"Delete before a 3-byte character", "a" + euro + "b", {HOME, R, DEL}, "ab"},
        {"Backspace after a 4-byte character", "x" + smile + "y", {L, BS}, "xy"},
        {"Delete before a 4-byte character", "x" + smile + "y", {HOME, R, DEL}, "xy"},
        {"Left over every character, then Delete", ae + euro + smile, {L, L, L, DEL}, euro + smile},
        {"Right over every character, then Backspace", ae + euro + smile, {HOME, R, R, R, BS}, ae + euro},
        // A typed key (code page 850: 0x84 is ä) goes in as its UTF-8 form,
        // after the character the caret stepped over.
        {"a typed key between characters", euro + smile, {L, 0x84}, euro + ae + smile},
        // Broken sequences: each is one character, and nothing runs past the text.
        {"a lead byte without its continuation", "a" + lone_lead + "b", {L, BS}, "ab"},
        {"a sequence broken off at the end", "ab" + cut_euro, {BS}, "ab"},
        {"stray continuation bytes, one by one", "a" + strays, {BS, BS}, "a"},
        {"Delete and Right at the end, Backspace and Left at the start",
         "a" + lone_lead,
         {DEL, R, HOME, BS, L, DEL},
         lone_lead},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Edited(c.text, c.keys, true), c.edited);
    }
}

TEST_F(Edit_Fixture, APathsTypedCharacterNeedsRoomForAllItsBytes)
{
    // Four bytes of room: "ab" and one ä fit, a second ä does not, half of
    // it never goes in.
    EXPECT_EQ(Edited("ab", {0x84, 0x84}, true, 4), "ab" + ae);
}

TEST_F(Edit_Fixture, ATextOfTheCodePageIsEditedByItsBytes)
{
    // 0x84 is ä in code page 850: one byte, one character.
    EXPECT_EQ(Edited("Ma\x84", {FORM_KEY_BACKSPACE}, false), "Ma");
    EXPECT_EQ(Edited("Ma", {0x84}, false), "Ma\x84");
    // Outside a path the bytes of ä in UTF-8 are two characters of the code page.
    EXPECT_EQ(Edited("a" + ae, {FORM_KEY_BACKSPACE}, false), "a\xC3");
}

TEST_F(Edit_Fixture, APathShowsInItsOwnCharactersWhileEdited)
{
    Quorwin_Record_Draws(1);
    EXPECT_EQ(Edited("/tmp/" + ae + euro, {}, true), "/tmp/" + ae + euro);
    Quorwin_Record_Draws(0);
    // Drawn in code page 850: ä as its byte 0x84, € (not in the code page) as one '?'.
    bool shown = false;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log()) shown = shown || d.text == "/tmp/\x84?";
    EXPECT_TRUE(shown);
}
