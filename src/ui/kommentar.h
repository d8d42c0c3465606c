// The user comment dialog: a modal sheet in which the user writes a free
// comment that the output document prints (the remarks of the output
// options), and a wrapped text as label lines of a form area.
#pragma once

// Edits a comment (a heap text with '\n' line breaks, or null) under the
// title. Confirmed: a new heap copy of the edited text, the comment passed in
// freed. Cancelled or closed: the comment passed in, unchanged.
char *Dlg_Edit_User_Comment(char *comment, const char *title);

// Adds the text as label lines at x from *y on, each cut to the width in the
// font, every line (empty or not) *y + step below the last; *y ends below the
// last line.
void Form_Add_Wrapped_Labels(int area, int x, int width, int *y, const char *text, int font, int colour,
                             int step);

// The dialog's remembered centre, for tests (the screen centre at the first call).
struct Dlg_Centre;
extern Dlg_Centre dlg_comment_centre;
