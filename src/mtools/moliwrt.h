// Output-list writer: unnumbered and numbered report headings (levels 0-6)
// with their bookmarks, the heading numbering and the number column.
// Every entry takes the output document first; a null stream does nothing.
#pragma once

#include <cstdio>

// Heading of the given level (0 unnumbered bold, 1-6 numbered, above 6 counts
// as 6); bookmark levels nested by heading level.
void Oli_Printf_Heading(FILE *stream, int level, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
// The same, entered in the bookmark list with the caller's kind.
void Oli_Printf_Heading_Bookmark(FILE *stream, int level, int kind, const char *format, ...)
    __attribute__((format(printf, 4, 5)));
// The same without a bookmark.
void Oli_Printf_Heading_No_Bookmark(FILE *stream, int level, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
// Counts, numbers and bookmarks like Oli_Printf_Heading but prints no
// numbered heading (level 0 still prints).
void Oli_Printf_Heading_Silent(FILE *stream, int level, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
// Closes the open bookmark levels (the count is kept).
void Oli_Close_Bookmarks(FILE *stream);

// Counters to 0, levels in use min(levels, 6), all styles (1 narrow, else
// wide); bit 0 of flags joins number and text by a blank, bit 1 drops the
// numbers. The document frame calls it for every document it opens.
void Reset_Headings(int levels, int style, int flags);
void Oli_Set_Bookmark_Depth(int n);
void Oli_Set_Bookmark_Nesting_Depth(int n);
int Oli_Get_Heading_Number(int level);
void Oli_Set_Heading_Number(int level, int n);
void Oli_Step_Heading_Number(int level);
void Oli_Set_Heading_Styles(const int *styles);
void Oli_Heading_Numbers_Off();
void Oli_Heading_Numbers_On();
// Number text of the last numbered heading ("2.1."); null while numbers are off.
const char *Oli_Get_Last_Heading_Number();

// The two output forms of a numbered heading: a paragraph of the document
// (format level 335 and above) or a small graphic block.
void Oli_Write_Heading_Para(FILE *stream, int level, const char *text, int enter_bookmark, int kind);
void Oli_Write_Heading_Graphic(FILE *stream, int level, const char *text, int enter_bookmark, int kind);
