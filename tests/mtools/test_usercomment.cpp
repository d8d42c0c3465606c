// Word wrapping of the user's comment into text lines of the output document.
#include <gtest/gtest.h>

#include "mtools/usercomment.h"
#include "output/olidoc.h"
#include "platform/quorwin.h"

#include <cstdio>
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

TEST(UserComment, WordWithoutBlanksIsCutOneCharacterPastWhatFits)
{
    // "abc" fits exactly; the shortest prefix wider than the limit is "abcd".
    int wrap = pxQTxX("abc");
    EXPECT_EQ(Text_Lines("abcdef", wrap), " abcd\n ef\n");
}

TEST(UserComment, LineBreaksAfterTheLastBlank)
{
    int wrap = pxQTxX("ab cd");
    EXPECT_EQ(Text_Lines("ab cd ef", wrap), " ab cd \n ef\n");
}
