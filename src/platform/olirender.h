// Renderer of the output document: reads the records of a written document
// (paragraphs, markup, tables, graphics blocks, page starts, contents lines,
// the layout records of the output-list library) into a small document model
// and writes it as one self-contained HTML page or as a PDF page set (cairo).
//
// What the renderer makes of the records:
// - paragraphs ("#SHOWPARA" ... "#END_OF_TEXT" with their switch and close
//   records): format code, space before, left indent and tab stops; every text
//   line is one output line, its markup (the byte 0xCE and a code) becomes
//   styles: H bold heading, b bold, B emphasis, u underline, _ sub-heading,
//   S secondary (small grey) text, \ subscript, / superscript, r back to
//   regular, t tab, @ the mark of a numbered heading, brace groups {C 1 r g b}
//   colour and {C 768} its end (which also ends the styles), {L ...} rules and
//   {R ...} shading of the line; styles end at the end of a line;
//   consecutive lines of a paragraph with as many tabs form a block whose
//   k-th tabs go to one stop, the farthest any of them reaches, so that its
//   columns stand aligned (in the PDF where its rows still fit the width);
// - tables ("#SHOWTABLE" ... "#END_OF_TEXT"): caption lines, header rows and
//   the rule positions, which cut each row into its cells;
// - graphics blocks ("#SHOWGRAFIC" up to the end line "-1"): their header and
//   records are kept; the block is drawn at the size of its window box (an
//   inline SVG picture in the HTML page, cairo drawing in the PDF; what the
//   records draw is told in olirender_graphic.h);
// - a page start (" #NEWPAGE" as paragraph text, or the bare record) begins a
//   new page; "#CONTENTS" names the page in the outline; bookmarks
//   ("#OLI_BOOKMARK") form the outline below it;
// - "#OLI_MARGINS", "#OLI_YPOS", "#OLI_RESERVE", "#OLI_STOREYPOS" and
//   "#OLI_RESTOREYPOS" place what follows (what stands between a store and a
//   restore of the same slot lies over the following text, such as the
//   product header at the top right). Such an overlay that begins above its
//   stored position right after a graphic (the note or table beside a
//   sketch) may go up to the top of the graphic's box, and the text after it
//   starts below both the overlay and the graphic's box; any text that
//   follows a graphic starts below the graphic's box, whatever moves back up
//   come between them. The page and the PDF draw paragraphs, tables and
//   graphics at the heights the layout counts them with; where a line of a
//   raised overlay wraps, both start the text after it below the overlay's
//   real bottom (the page through its script).
// Texts are code page 850; the bytes that the desktop's output font shows as
// Greek letters and signs are turned into those signs (Render_Output_Font_Char).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Style bits of a character.
enum {
    RENDER_STYLE_HEAD = 0x1,       // H: bold heading or verdict
    RENDER_STYLE_BOLD = 0x2,       // b
    RENDER_STYLE_EMPHASIS = 0x4,   // B
    RENDER_STYLE_UNDERLINE = 0x8,  // u
    RENDER_STYLE_SUBHEAD = 0x10,   // _
    RENDER_STYLE_SECONDARY = 0x20, // S
    RENDER_STYLE_SUB = 0x40,       // backslash
    RENDER_STYLE_SUP = 0x80,       // /
};

// Rules of a line ({L ...} groups), by their height in the line.
enum { RENDER_RULE_TOP = 0x1, RENDER_RULE_MIDDLE = 0x2, RENDER_RULE_BOTTOM = 0x4 };

// The character that stands for a tab in a line.
constexpr char32_t RENDER_TAB_CHAR = U'\t';

struct Render_Glyph_Rec {
    char32_t code;  // Unicode, or RENDER_TAB_CHAR
    unsigned style; // RENDER_STYLE_* bits
    int colour;     // 0xRRGGBB, or -1 for the text colour
};

struct Render_Line_Rec {
    std::vector<Render_Glyph_Rec> glyphs;
    int heading;    // 1 when the line carries the mark of a numbered heading
    unsigned rules; // RENDER_RULE_* bits
    int shade;      // pattern code of a {R ...} group, or -1
};

struct Render_Para_Rec {
    int format;       // paragraph format code (4 ordinary text)
    double indent_cm; // left indent
    int tab_count;    // 0 none, -1 a tab step, above 0 the stops in tabs_cm
    std::vector<double> tabs_cm;
    double tab_step_cm;
    std::vector<Render_Line_Rec> lines;
};

struct Render_Table_Rec {
    std::vector<Render_Line_Rec> captions; // lines named by the header counts
    int head_rows;                         // leading rows that form the table head
    std::vector<double> rules;             // rule positions in characters
    std::vector<Render_Line_Rec> rows;     // head rows first
    int complete;                          // 1 when "#END_OF_TEXT" closed it
};

struct Render_Graphic_Rec {
    std::vector<std::string> captions; // caption lines as written (code page 850)
    int kind;
    double window[4];                 // horizontal from, to, vertical from, to (cm)
    std::vector<std::string> records; // the drawing records as written
    int complete;                     // 1 when the end line "-1" closed it
};

enum {
    RENDER_BLOCK_PARA,
    RENDER_BLOCK_TABLE,
    RENDER_BLOCK_GRAPHIC,
    RENDER_BLOCK_PAGE,          // a new page begins
    RENDER_BLOCK_ANCHOR,        // place of an outline entry (outline index in anchor)
    RENDER_BLOCK_OVERLAY_BEGIN, // what follows up to the end does not move the text on
    RENDER_BLOCK_OVERLAY_END,
};

struct Render_Block_Rec {
    int kind;
    double space_cm; // vertical space before the block (negative: upwards); of an
                     // overlay's begin: the space still pending at its store
    double rise_cm;  // how far the block may move up (below 0.6 cm: 0.6 cm)
    double margin_left_cm;
    double margin_right_cm;
    double reserve_cm; // height to keep free on the page for what follows
    int anchor;        // RENDER_BLOCK_ANCHOR, RENDER_BLOCK_PAGE: index into outline, or -1
    Render_Para_Rec para;
    Render_Table_Rec table;
    Render_Graphic_Rec graphic;
};

struct Render_Outline_Rec {
    std::string text; // UTF-8, markup removed
    int level;        // 0 a page's contents line, 1 and more bookmark levels
};

struct Render_Doc_Rec {
    std::vector<Render_Block_Rec> blocks;
    std::vector<Render_Outline_Rec> outline;
    std::string title; // UTF-8: the first contents line, or empty
    // What the head of every printed page shows besides the position (title),
    // all UTF-8 and possibly empty: the report's title (the first lines of
    // its first paragraph, without the secondary text), the product header
    // (the table laid over the top right of the first page), and, from
    // outside the document (Render_Document_Context), the project and the
    // date the document was written.
    std::string report;
    std::string product;
    std::string project;
    std::string date;
};

// Width of the text area of a page in cm, and the unit of tab positions with
// unit code 2 (one character column of the 10-point output font).
constexpr double RENDER_PAGE_TEXT_WIDTH_CM = 18.0;
constexpr double RENDER_TAB_UNIT_CM = 0.2;

// The size in points of the font of a paragraph format code (10 for an unknown one).
double Render_Format_Points(int format);
// The height of one text line of a paragraph of that format, in cm.
double Render_Line_Height_Cm(int format);

// The room above and below a graphics block's box, in cm, and the greatest
// height a graphic is shown in. The layout, the PDF and the page's style all
// take these.
constexpr double RENDER_GRAPHIC_ROOM_ABOVE_CM = 0.1;
constexpr double RENDER_GRAPHIC_ROOM_BELOW_CM = 0.25;
constexpr double RENDER_GRAPHIC_MAX_HEIGHT_CM = 24.0;
// The size a graphics block is shown in: its window box, scaled down to the
// width of the text area left by its margins where it is wider, and at most
// RENDER_GRAPHIC_MAX_HEIGHT_CM high.
void Render_Graphic_Shown_Size(const Render_Block_Rec *b, double *w, double *h);
// The vertical space before a block as the writers move by it: a move up by at
// most 0.6 cm (or the block's rise), a move down by at most 10 cm.
double Render_Block_Space(const Render_Block_Rec *b);

// The Unicode character of a code-page-850 byte as the output font shows it.
char32_t Render_Output_Font_Char(unsigned char byte);
// A code-page-850 text as UTF-8, markup removed; "" for null.
std::string Render_Text_To_Utf8(const char *text);
// A UTF-8 text for HTML and SVG text and attribute values: & < > and " as
// their entities.
std::string Render_Html_Escape(const std::string &utf8);

// Splits one text line (without its leading blank) into characters and styles.
void Render_Parse_Markup_Line(const char *text, size_t length, Render_Line_Rec *line);

// Reads a whole document from the stream (from its current position) into doc.
// 0, or -1 for a null argument, a read error or a document above 64 MB.
[[nodiscard]] int Render_Parse_Document(FILE *in, Render_Doc_Rec *doc);

// Fills what the page head takes from outside the document open as in, read
// from in_path: the date it was last written ("dd.mm.yyyy", local time) and
// the project, the first line of the position file beside it (in_path with the
// extension ".TXT", in its three-line form). Either stays empty when it cannot
// be found; the project also for a null in_path.
void Render_Document_Context(FILE *in, const char *in_path, Render_Doc_Rec *doc);
// The project of a position file's text: its first line when the text has
// the three-line form (project, number, name), trimmed and as UTF-8; else "".
std::string Render_Position_File_Project(const std::string &text);

// Table cells as the rule positions cut the rows.
struct Render_Cell_Rec {
    std::vector<Render_Glyph_Rec> glyphs; // blanks at both ends removed
    int span;                             // number of columns the cell covers
    int align;                            // 0 left, 1 centred, 2 right
};
struct Render_Table_Layout_Rec {
    std::vector<double> widths;   // column widths in characters
    std::vector<int> double_rule; // per column: 1 when a double rule follows it
    std::vector<std::vector<Render_Cell_Rec>> rows;
    std::vector<unsigned> row_rules; // per row: RENDER_RULE_* bits
    std::vector<int> row_shade;      // per row: shading pattern or -1
    int head_rows;
    int ruled; // 0: the table is a block of plain lines
};
// Lays out a table record. 0, or -1 for a null argument.
[[nodiscard]] int Render_Layout_Table(const Render_Table_Rec *table, Render_Table_Layout_Rec *layout);

// The font sizes of a table in points: its captions and the rows of a ruled
// table, and the lines of a plain one. A row of a ruled table is its font size
// times 1.35 plus 2 pt high, and below a ruled table stays a room of
// RENDER_TABLE_ROOM_BELOW_CM. The layout, the PDF and the page's style all
// take these.
constexpr double RENDER_TABLE_POINTS = 9.0;
constexpr double RENDER_PLAIN_TABLE_POINTS = 10.0;
constexpr double RENDER_TABLE_ROOM_BELOW_CM = 0.45;
// Of that room, a move back up after a ruled table (the reports move a
// table's legend up by 0.5 cm) leaves at least this much: the legend stands
// clear of the table's bottom rule.
constexpr double RENDER_TABLE_LEGEND_GAP_CM = 0.15;
constexpr double Render_Table_Row_Points(double font_points) { return font_points * 1.35 + 2.0; }
// The height in cm that a table block takes in the page and in the PDF: its
// captions, its rows and the room below a ruled table, each line written
// counted once. -1 for a null argument or a table that cannot be laid out.
double Render_Table_Height_Cm(const Render_Block_Rec *b);

// Writers of a parsed document. 0, or -1 for a null argument or a failed write.
[[nodiscard]] int Render_Write_Html(FILE *out, const Render_Doc_Rec *doc);
[[nodiscard]] int Render_Write_Pdf(FILE *out, const Render_Doc_Rec *doc);

// Where the PDF puts a block: the page it ends on (0 the first), the top of
// what it takes on that page and its bottom, in cm from the page's top edge.
struct Render_Place_Rec {
    int page; // -1 for a block that takes no place (markers, anchors, page starts)
    double top_cm;
    double bottom_cm;
    int first_page; // the page it begins on
};
// True when a paragraph is a heading: at most three lines, each of them
// heading what follows (Render_Leading_Line). The PDF keeps it on one page
// with the beginning of what follows.
bool Render_Heading_Para(const Render_Block_Rec *b);
// True when a line of a paragraph of that format code heads what follows it:
// a numbered heading, or a line set bold as a heading, underlined or as a
// sub-heading as a whole.
bool Render_Heading_Line(const Render_Line_Rec *line, int format);
// True when a page must not end with line k of a paragraph: a heading
// (Render_Heading_Line) or a plain lead-in that heads the lines after it as
// one does, a line that ends with a colon ("Schraube 3:") or the name of a
// part in one to three words of letters alone above more lines of its
// paragraph ("Träger", "je Lasche"). The PDF keeps such a line with the two
// lines of text after it, and the page for the browser marks it so.
bool Render_Leading_Line(const Render_Para_Rec *p, size_t k);
// Lays the document out on the pages as Render_Write_Pdf does, without
// writing it: one entry per block of doc. 0, or -1 for a null argument or a
// failure.
[[nodiscard]] int Render_Place_Pdf(const Render_Doc_Rec *doc, std::vector<Render_Place_Rec> *places);

// Reads the document from in (opened from in_path, which names the position
// file for the page head; null for none) and writes it to out. 0, or -1 as
// above.
[[nodiscard]] int Oli_Render_Html(FILE *in, const char *in_path, FILE *out);
[[nodiscard]] int Oli_Render_Pdf(FILE *in, const char *in_path, FILE *out);
