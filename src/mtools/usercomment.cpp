// Output of the user's free comment, wrapped at a pixel width.
#include "mtools/usercomment.h"

#include "output/olidoc.h"
#include "platform/kiv.h"
#include "platform/quorgrft.h"
#include "platform/quorwin.h"

#include <cstring>
#include <string>

// Read by Dlg_Print_User_Comment on each call; Print_Wrapped_Paragraph overwrites it, and the new
// width stays in force afterwards.
int user_comment_wrap_width = 600;

namespace {

// Measures in the font selected at the moment, so the font must be set before any line is cut.
int Prefix_Width(const char *text, size_t length) { return pxQTxX(std::string(text, length).c_str()); }

bool Is_Trivial(const char *comment)
{
    return !comment || !*comment || strcmp(comment, " ") == 0 || strcmp(comment, "\n") == 0;
}

// Font 4096 is the desktop's comment font.
void Print_Wrapped_Paragraph(FILE *stream, const char *comment, int wrap_width)
{
    user_comment_wrap_width = wrap_width;
    // The comment font has to be current before the text is cut, since the line widths are
    // measured in it; the old font comes back at the end.
    int old_font = Pop_RFont(4096);
    Doc_Start_New_Paragraph();
    Dlg_Print_User_Comment(stream, comment);
    Doc_Set_Para_Close_Flag();
    Doc_End_Paragraph(stream);
    Push_RFont(old_font);
}

} // namespace

size_t User_Comment_Cut_Line(const char *text, size_t start, int width, size_t *next)
{
    // The text at start must not be empty: a line has at least one character, which also
    // guarantees that a caller looping over the text moves on. With room for four equally wide
    // characters, "ab cdef" grows to "ab cd", is found too wide, and is cut to "ab " with next at
    // the "c".
    const char *piece = text + start;
    // Grow the line while it fits and neither the end nor a line break follows.
    size_t len = 1;
    while (Prefix_Width(piece, len) <= width && piece[len] && piece[len] != '\n') ++len;
    *next = start + len;
    if (Prefix_Width(piece, len) > width) {
        // Break after the last blank, looking back from the character behind the line.
        for (size_t j = len; j > 0; --j) {
            if (piece[j] == ' ') {
                *next = start + j + 1;
                return j + 1;
            }
        }
    }
    return len;
}

int Dlg_Print_User_Comment(FILE *stream, const char *comment)
{
    if (!comment) return -1;
    size_t i = 0;
    while (comment[i]) {
        // A break met here stands for an empty line. "a\n\nb" gives "a", a line with a single
        // blank, and "b".
        if (comment[i] == '\n') {
            Doc_Printf(stream, " \n");
            ++i;
            continue;
        }
        size_t next = i;
        const size_t len = User_Comment_Cut_Line(comment, i, user_comment_wrap_width, &next);
        std::string line(comment + i, len);
        if (line.back() != '\n') line += '\n';
        Doc_Printf(stream, "%s", line.c_str());
        i = next;
        // The break that ended this line is already written with it; left in place, it would come
        // out as an extra empty line.
        if (comment[i] == '\n') ++i;
    }
    return 0;
}

void Doc_Print_User_Comment_With_Logo(FILE *stream, const char *comment)
{
    if (Is_Trivial(comment)) return;
    OLI_setFlags(stream, 0x1000000);
    OLI_setFlags(stream, 0x8000000);
    OLI_setFlags(stream, 0x200);
    // The height is stored before the logo is drawn and restored after it, so that the text starts
    // beside the logo and not below it.
    OLI_storeYPosition(stream, 1);
    if (stream)
        KIV_STDIO_FCT->fprintf_fct(stream, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n"
                                           "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n-1\n");
    OLI_pushMargins(stream);
    OLI_setMarginsCM(stream, 1, 1.4, 0.0);
    OLI_restoreYPosition(stream, 1);
    Print_Wrapped_Paragraph(stream, comment, 600);
    OLI_popMargins(stream, 0x100000);
    OLI_setYPositionCM(stream, 4, 0.0);
    OLI_setFlags(stream, 0x2000000);
}

void Doc_Print_User_Comment_Block(FILE *stream, const char *comment)
{
    if (Is_Trivial(comment)) return;
    OLI_setFlags(stream, 0x1000000);
    OLI_setFlags(stream, 0x8000000);
    OLI_setFlags(stream, 0x200);
    // Wider than the 600 of the logo variant, because no margin is set aside here.
    Print_Wrapped_Paragraph(stream, comment, 675);
    OLI_setFlags(stream, 0x2000000);
}
