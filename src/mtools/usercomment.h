// Output of the user's free comment (the remarks of a report): word-wrapped lines
// of the output document, wrapped at a width in pixels of the screen font.
#pragma once

#include <cstdio>

// Wrap width in pixels; 600 at start.
extern int user_comment_wrap_width;

// Writes the comment into the current paragraph, one text line per wrapped line.
int Dlg_Print_User_Comment(FILE *stream, const char *comment);

// Complete outputs of a comment: with the comment logo beside it, or as a block.
// Both do nothing for a null or empty comment and for a single blank or line break.
void Doc_Print_User_Comment_With_Logo(FILE *stream, const char *comment);
void Doc_Print_User_Comment_Block(FILE *stream, const char *comment);
