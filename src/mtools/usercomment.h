// Output of the user's free comment (the remarks of a report): word-wrapped lines
// of the output document, wrapped at a width in pixels of the screen font.
#pragma once

#include <cstddef>
#include <cstdio>

// Wrap width in pixels; 600 at start.
extern int user_comment_wrap_width;

// The next line of a text from the index start (not at a line break), cut at
// a width in pixels of the current screen font: the longest prefix that fits
// and stops before the end or a line break; a prefix that grew too wide is
// cut after its last blank, or without one is the too-wide prefix itself.
// Returns the line's length and the index where the next line starts.
size_t User_Comment_Cut_Line(const char *text, size_t start, int width, size_t *next);

// Writes the comment into the current paragraph, one text line per wrapped line.
int Dlg_Print_User_Comment(FILE *stream, const char *comment);

// Complete outputs of a comment: with the comment logo beside it, or as a block.
// Both do nothing for a null or empty comment and for a single blank or line break.
void Doc_Print_User_Comment_With_Logo(FILE *stream, const char *comment);
void Doc_Print_User_Comment_Block(FILE *stream, const char *comment);
