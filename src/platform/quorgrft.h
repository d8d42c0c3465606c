// Stand-in for the desktop's output-list library: page-layout calls on an open
// output document, the display length of marked-up texts, the number
// formatter of the report tables, and the tables read back from the
// document's "#SHOWTABLE" records.
//
// Layout records. Each layout call writes one line of its own into the
// document, at the current position of the stream (callers make these calls
// between paragraphs or at the start of a line). Every line begins with "#OLI_",
// numbers are written as shown ("%d" decimal, "0x%x" lower-case hexadecimal,
// "%.6g" for lengths in cm), fields are separated by one blank and the line
// ends with a single line feed:
//
//   #OLI_SETFLAGS 0x<flags>            OLI_setFlags: layout flags of what follows
//   #OLI_LAYOUT <layout>               OLI_setLayout: page layout number
//   #OLI_YPOS <mode> <cm>              OLI_setYPositionCM: mode 1 moves the vertical
//                                      position by cm (negative: upwards); other modes
//                                      (such as 4) are passed on as given
//   #OLI_RESERVE <cm>                  OLI_reserveSpaceCM: keep cm free on the page
//   #OLI_MARGINS <mode> <left> <right> OLI_setMarginsCM: left and right margin in cm
//   #OLI_PUSHMARGINS                   OLI_pushMargins: save the margins
//   #OLI_POPMARGINS 0x<flags>          OLI_popMargins: return to the saved margins
//   #OLI_STOREYPOS <slot>              OLI_storeYPosition: remember the vertical position
//   #OLI_RESTOREYPOS <slot>            OLI_restoreYPosition: return to a remembered one
//   #OLI_BOOKMARK <kind> «<text>»      OLI_setBookmark: 16 opens a bookmark level with
//                                      the text, 17 closes the innermost; other kinds
//                                      (0, 14, 15, 19) are passed on; the text stands
//                                      between the bytes 0xAE and 0xAF up to the last
//                                      0xAF of the line, line ends in it become blanks,
//                                      and a missing text is written as «»
//   #OLI_RESETMAXMARGIN                OLI_resetMaxMargin
//   #OLI_CONVFLAGS <flags>             OLI_setConvertionFlags: text conversion of the
//                                      table records that follow (1 on, 0 off)
//
// All records go through the fprintf slot of the desktop's stream table, like
// the document writer's own lines. The calls return 0, or -1 for a null stream
// or a failed write.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

int OLI_setFlags(FILE *stream, unsigned flags);
int OLI_setLayout(FILE *stream, int layout);
int OLI_setYPositionCM(FILE *stream, int mode, double cm);
int OLI_reserveSpaceCM(FILE *stream, double cm);
int OLI_setMarginsCM(FILE *stream, int mode, double left, double right);
int OLI_pushMargins(FILE *stream);
int OLI_popMargins(FILE *stream, unsigned flags);
int OLI_storeYPosition(FILE *stream, int slot);
int OLI_restoreYPosition(FILE *stream, int slot);
int OLI_setBookmark(FILE *stream, int kind, const char *text);
int OLI_resetMaxMargin(FILE *stream);
int OLI_setConvertionFlags(FILE *stream, int flags);

// Display length in characters of a text with markup: the markup byte 0xCE with
// its code, a brace group ╬{...} and line ends take no room. 0 for a null text.
int MT_String_Length(const char *text);
// Passes over the code of one markup sequence: p points just behind the
// markup byte 0xCE. A brace group ╬{...} runs to its '}' (or stops before a
// line end or the end of the text), any other code is one character.
// Returns where the text goes on.
const char *MT_Skip_Markup_Code(const char *p);

// Formats a number right-aligned in width characters with the given decimals
// into out, which must hold 64 bytes; returns the length. Flags: 0x10 drops
// trailing zeros of the fraction (and a bare decimal point), 0x100 leaves out
// the fill (no leading blanks); other bits and count are not used. A rounded
// zero carries no minus sign; a number longer than 63 characters gives '*'
// repeated over the width. -1 for a null out.
int formatNumber(double value, int flags, int width, int count, int decimals, char *out);

// A table read back from a "#SHOWTABLE" record:
//   "#SHOWTABLE"
//   the header counts "a b c", followed by a + b + c header text lines
//   the layout line (numbers; the fifth, when present, is the number of rules)
//   with rules, one line of rule positions
//   the rows, up to "#END_OF_TEXT" (other "#" lines in between are passed over)
// Text lines are kept without their leading blank and their line end.
struct OLI_Table_Rec {
    int header_counts[3];
    std::vector<std::string> header_lines;
    std::vector<double> layout;
    std::vector<double> rules;
    std::vector<std::string> rows;
    int complete; // 1 when the record ended with "#END_OF_TEXT"
};

// Reads the next table record from the current position of the stream; null
// when the stream is null or holds no further "#SHOWTABLE".
OLI_Table_Rec *readOLITableFromFILE(FILE *stream);
// Frees a table; 0, or -1 for a null table.
int deleteOLITable(OLI_Table_Rec *table);

enum { OLI_TABLE_SHEET_SETTINGS = 16 };
// Shows a table in a property sheet. There is no screen for it: the sheet
// answers as a cancelled dialog does (0) and leaves the table unchanged.
int OLITablePropSheet(OLI_Table_Rec *table, const char *title, int *settings);

// Colours of the table sheet (0xRRGGBB): 0 row background, 1 header background,
// 2 text, 3 rules, 4 buttons and frame, 5 selection, 6 selected text, 7 title.
enum { OLI_TABLE_COLOUR_COUNT = 8 };
[[nodiscard]] int getOLITableColours(int *colours);       // fills 8 entries; 1, or 0 for a null array
[[nodiscard]] int setOLITableColours(const int *colours); // takes 8 entries; 1, or 0 for a null array

// A small image of the list views (check boxes, radio buttons, image items):
// width x height pixels of 0xRRGGBB, -1 for a pixel left out.
struct Tree_View_Image {
    int width, height;
    const int *pixels;
};
// Draws the image centred on (x, y); pixels of colour 0 take the given colour.
void Draw_TreeViewImage(const void *image, int x, int y, int colour);
