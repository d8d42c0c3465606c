// Word wrapping of the user's comment into text lines of the output document.
#include <gtest/gtest.h>

#include "mtools/usercomment.h"
#include "output/olidoc.h"
#include "platform/quorwin.h"

#include <cstdio>
#include <sstream>
#include <string>

namespace {

// Collects what the comment printer writes as text lines (the paragraph records left out).
std::string Text_Lines(const char *comment, int wrap)
{
    doc_writer_state = Doc_Writer_State_Rec{};
    FILE *f = tmpfile();
    user_comment_wrap_width = wrap;
    Dlg_Print_User_Comment(f, comment);
    Doc_End_Paragraph(f);
    rewind(f);
    std::string lines;
    char buf[512];
    while (fgets(buf, sizeof buf, f))
        if (buf[0] == ' ') lines += buf;
    fclose(f);
    user_comment_wrap_width = 600;
    return lines;
}

} // namespace

TEST(UserComment, EmptyLineBetweenTwoLinesIsABlankLine)
{
    // The empty line is written as " \n"; the writer puts its own blank before every text line.
    EXPECT_EQ(Text_Lines("erste Zeile\n\nzweite Zeile", 600), " erste Zeile\n  \n zweite Zeile\n");
}

TEST(UserComment, LongLinesWrapAtTheWidthOfWhatFits)
{
    struct Case {
        const char *name;
        const char *text;
        const char *fits; // the wrap width is the width of this text
        const char *lines;
    };
    const Case cases[] = {
        // "abc" fits exactly; the shortest prefix wider than the limit is "abcd".
        {"a word without blanks is cut one character past what fits", "abcdef", "abc", " abcd\n ef\n"},
        {"the line breaks after the last blank", "ab cd ef", "ab cd", " ab cd \n ef\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text_Lines(c.text, pxQTxX(c.fits)), c.lines);
    }
}

TEST(UserComment, TextsWithUmlautsAndMarkupGlyphsAreMeasuredAndWrapped)
{
    // One text with an umlaut once made every later measure 0, so that no
    // later comment was wrapped. Umlauts, ß and the bytes the output font shows
    // as γ, ≤, ≥ and ⇒ (└ ¾ ‗ ê) all take room, and measuring them changes
    // nothing for what is measured afterwards.
    int abc = pxQTxX("abc");
    ASSERT_GT(abc, 0);
    const char *texts[] = {"Größe", "Maß", "ÄÖÜäöüß", "└M2 ¾ 1,25", "N ‗ 0", "ê Nachweis"};
    for (const char *t : texts) {
        EXPECT_GT(pxQTxX(t), pxQTxX(t + 1)) << t;
        EXPECT_EQ(pxQTxX("abc"), abc) << "after " << t;
    }

    std::string comment;
    for (int i = 0; i < 30; i++) comment += "Schweißnaht prüfen, └M2 ¾ 1,25; ";
    comment.pop_back();
    const int wrap = 600;
    std::string lines = Text_Lines(comment.c_str(), wrap);
    std::string joined;
    int count = 0;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line); count++) {
        line.erase(0, 1); // the writer's blank
        // Every line fits but for its last character (the cut lies one
        // character past what fits), its trailing blank left out.
        std::string shown = line;
        if (!shown.empty() && shown.back() == ' ') shown.pop_back();
        if (!shown.empty()) shown.pop_back();
        EXPECT_LE(pxQTxX(shown.c_str()), wrap) << line;
        joined += line;
    }
    // 990 characters of some 7 pixels each in lines of 600 pixels.
    EXPECT_GE(count, 10);
    EXPECT_EQ(joined, comment);
}
