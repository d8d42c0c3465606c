// Renderer of the output document and the viewer calls: characters of the
// output font, markup, paragraph, table and graphics records, pages, outline,
// layout records, HTML and PDF output, and the files written beside the document.
#include <gtest/gtest.h>

#include "platform/cp850.h"
#include "platform/kiv.h"
#include "platform/olirender.h"
#include "platform/olirender_graphic.h"
#include "platform/oliview.h"
#include "platform/syserror.h"
#include "screenshot.h"
#include "testutil.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace fs = std::filesystem;

namespace {

using testutil::Count;
using testutil::Input;
using testutil::Read_File;
using testutil::U;
using testutil::Write_File;

Render_Doc_Rec Parse(const std::string &text)
{
    Input in(text);
    Render_Doc_Rec doc;
    EXPECT_EQ(Render_Parse_Document(in.f, &doc), 0);
    return doc;
}

std::string Html(const std::string &text)
{
    Input in(text);
    return testutil::Written([&](FILE *out) { EXPECT_EQ(Oli_Render_Html(in.f, nullptr, out), 0); });
}

// The body of the page, without style sheet and script.
std::string Body(const std::string &html)
{
    size_t a = html.find("<body>");
    size_t b = html.find("<script>");
    return html.substr(a, b - a);
}

std::string Utf8(const Render_Line_Rec &line)
{
    std::string s;
    for (const Render_Glyph_Rec &g : line.glyphs) Utf8_Append(s, g.code);
    return s;
}

std::string Utf8(const std::vector<Render_Glyph_Rec> &glyphs)
{
    Render_Line_Rec l{glyphs, 0, 0, -1};
    return Utf8(l);
}

std::vector<const Render_Block_Rec *> Blocks(const Render_Doc_Rec &doc, int kind)
{
    std::vector<const Render_Block_Rec *> v;
    for (const Render_Block_Rec &b : doc.blocks)
        if (b.kind == kind) v.push_back(&b);
    return v;
}

// A paragraph of default settings around the given text lines.
std::string Para(const std::string &lines)
{
    return "\n#SHOWPARA\n0x0\n4\n-1\n" + lines + "#END_OF_TEXT\n0x0\n-1\n";
}

// A paragraph of the given number of plain lines, to fill a page up to
// near its foot (10 pt lines of 0.466 cm in a text area of 25 cm).
std::string Filler(int lines)
{
    std::string text;
    for (int k = 0; k < lines; k++) text += " Zeile " + std::to_string(k) + "\n";
    return Para(text);
}

} // namespace

// ---------------------------------------------------------------------------
// Characters

TEST(Render_Chars, CodePageAndOutputFont)
{
    struct Case {
        unsigned char byte;
        const char8_t *shown;
    } cases[] = {
        {'A', u8"A"},
        {0x84, u8"ä"},
        {0x94, u8"ö"},
        {0x81, u8"ü"},
        {0x8E, u8"Ä"},
        {0xE1, u8"ß"},
        {0xFD, u8"²"},
        {0xF8, u8"°"},
        {0xAE, u8"«"},
        {0xAF, u8"»"},
        {0xE6, u8"µ"},
        {0xC4, u8"─"},
        // the signs of the output font
        {0xF3, u8"≤"},
        {0xF2, u8"≥"},
        {0xF7, u8"≈"},
        {0xC0, u8"γ"},
        {0xBA, u8"α"},
        {0xBB, u8"β"},
        {0xCC, u8"σ"},
        {0xD6, u8"τ"},
        {0xC6, u8"μ"},
        {0xC5, u8"λ"},
        {0xBE, u8"ε"},
        {0xB2, u8"Σ"},
        {0xA3, u8"Δ"},
        {0xC9, u8"π"},
        {0xD0, u8"ω"},
        {0xBC, u8"χ"},
        {0xEC, u8"∞"},
        {0x88, u8"⇒"},
        {0xFA, u8"³"},
        {0x89, u8"‰"},
        {0x8C, u8"⌀"},
        {0xDA, u8"φ"},
        {0xC1, u8"η"},
        {0xD3, u8"ζ"},
        {0x09, u8" "},
        {0x15, u8"§"},
    };
    for (const Case &c : cases) {
        std::string s;
        Utf8_Append(s, Render_Output_Font_Char(c.byte));
        EXPECT_EQ(s, U(c.shown)) << "byte 0x" << std::hex << int(c.byte);
    }
    // Markup takes no room; the text is the sign, its subscript and the rest.
    // (Texts outside code page 850 stand outside the check macros, which quote their arguments.)
    const std::string plain = U(u8"γM0 ≤ 1,00 rot");
    EXPECT_EQ(Render_Text_To_Utf8("╬H└╬\\M0╬r ¾ 1,00╬{C 1 230 0 0} rot╬{C 768}"), plain);
    EXPECT_EQ(Render_Text_To_Utf8(nullptr), "");
}

// ---------------------------------------------------------------------------
// Markup of a line

TEST(Render_Markup, StylesColoursAndTheirEnds)
{
    Render_Line_Rec line;
    const char *text = "╬Ha╬rb╬{C 1 230 0 0}c╬Hd╬re╬{C 768}f╬\\g╬/h╬ri╬Sj╬B╬u╬_k╬bl";
    Render_Parse_Markup_Line(text, std::strlen(text), &line);
    ASSERT_EQ(Utf8(line), "abcdefghijkl");
    struct Expect {
        unsigned style;
        int colour;
    } expect[] = {
        {RENDER_STYLE_HEAD, -1},
        {0, -1},
        {0, 0xE60000},
        {RENDER_STYLE_HEAD, 0xE60000},
        {0, 0xE60000}, // r ends the style, not the colour
        {0, -1},       // the end of the colour ends both
        {RENDER_STYLE_SUB, -1},
        {RENDER_STYLE_SUP, -1}, // superscript replaces subscript
        {0, -1},
        {RENDER_STYLE_SECONDARY, -1},
        {RENDER_STYLE_SECONDARY | RENDER_STYLE_EMPHASIS | RENDER_STYLE_UNDERLINE | RENDER_STYLE_SUBHEAD, -1},
        {RENDER_STYLE_SECONDARY | RENDER_STYLE_EMPHASIS | RENDER_STYLE_UNDERLINE | RENDER_STYLE_SUBHEAD |
             RENDER_STYLE_BOLD,
         -1},
    };
    for (size_t k = 0; k < 12; k++) {
        EXPECT_EQ(line.glyphs[k].style, expect[k].style) << k;
        EXPECT_EQ(line.glyphs[k].colour, expect[k].colour) << k;
    }
}

TEST(Render_Markup, TabsHeadingMarkRulesAndOddPieces)
{
    struct Case {
        const char *text;
        const char8_t *shown;
        int heading;
        unsigned rules;
        int shade;
    } cases[] = {
        {"a╬tb", u8"a\tb", 0, 0, -1},
        {"╬@1.╬tText", u8"1.\tText", 1, 0, -1},
        {" 1 ╬{╬L 0 -1 -1 1.000000 1.000000 }", u8" 1 ", 0, RENDER_RULE_BOTTOM, -1},
        {"╬{╬L 0 -1 -1 0.000000 0.000000 }", u8"", 0, RENDER_RULE_TOP, -1},
        {"╬{╬L 0 -1 -1 0.500000 0.500000 }", u8"", 0, RENDER_RULE_MIDDLE, -1},
        {" ╬{╬R 3 -1 -1 -1 -1} x", u8"  x", 0, 0, 3},
        {"a╬qb", u8"ab", 0, 0, -1},      // an unknown code takes no room
        {"ab╬", u8"ab", 0, 0, -1},       // a markup byte at the end
        {"a╬{C 1 2 3", u8"a", 0, 0, -1}, // an unclosed group ends the line
        {"x╬{Z 1}y", u8"xy", 0, 0, -1},  // an unknown group is dropped
    };
    for (const Case &c : cases) {
        Render_Line_Rec line;
        Render_Parse_Markup_Line(c.text, std::strlen(c.text), &line);
        EXPECT_EQ(Utf8(line), U(c.shown)) << c.text;
        EXPECT_EQ(line.heading, c.heading) << c.text;
        EXPECT_EQ(line.rules, c.rules) << c.text;
        EXPECT_EQ(line.shade, c.shade) << c.text;
    }
    Render_Line_Rec line;
    Render_Parse_Markup_Line("╬{C 1 40 140 255}x", std::strlen("╬{C 1 40 140 255}x"), &line);
    ASSERT_EQ(line.glyphs.size(), 1u);
    EXPECT_EQ(line.glyphs[0].colour, 0x288CFF);
}

// ---------------------------------------------------------------------------
// Paragraph records

TEST(Render_Para, BlockSettingsSwitchAndCloseSpaces)
{
    // Open record with space 0.3, indent 0.6 and tabs at 5 and 14 columns
    // (0.2 cm each) and one at 2.5 cm (unit code 1); a switch with 0.2 of space
    // to a paragraph of format 3 with a tab step of 3 columns; a close record
    // with 0.4 of space that goes before the next paragraph.
    Render_Doc_Rec doc = Parse("\n#SHOWPARA\n0x70\n4\n2 0.3\n2 0.6 2 0\n0x0 3\n2 5\n2 14\n1 2.5\n-1\n"
                               " Zeile 1╬tA╬tB\n"
                               "#END_OF_TEXT\n0x1004\n2 0.2\n0x40\n3\n0x2\n2 3\n-1\n"
                               " Hinweis\n"
                               "#END_OF_TEXT\n0x1000\n2 0.4\n-1\n" +
                               Para(" danach\n"));
    std::vector<const Render_Block_Rec *> p = Blocks(doc, RENDER_BLOCK_PARA);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0]->para.format, 4);
    EXPECT_DOUBLE_EQ(p[0]->space_cm, 0.3);
    EXPECT_DOUBLE_EQ(p[0]->para.indent_cm, 0.6);
    EXPECT_EQ(p[0]->para.tab_count, 3);
    ASSERT_EQ(p[0]->para.tabs_cm.size(), 3u);
    EXPECT_DOUBLE_EQ(p[0]->para.tabs_cm[0], 1.0); // 5 x 0.2
    EXPECT_DOUBLE_EQ(p[0]->para.tabs_cm[1], 2.8); // 14 x 0.2
    EXPECT_DOUBLE_EQ(p[0]->para.tabs_cm[2], 2.5);
    EXPECT_EQ(Utf8(p[0]->para.lines[0]), "Zeile 1\tA\tB");
    EXPECT_EQ(p[1]->para.format, 3);
    EXPECT_DOUBLE_EQ(p[1]->space_cm, 0.2);
    EXPECT_EQ(p[1]->para.tab_count, -1);
    EXPECT_DOUBLE_EQ(p[1]->para.tab_step_cm, 0.6);
    EXPECT_DOUBLE_EQ(p[2]->space_cm, 0.4);
    EXPECT_EQ(Utf8(p[2]->para.lines[0]), "danach");
}

TEST(Render_Para, ItemWriterLinesAndBrokenBlocks)
{
    // Lines of an item writer (flag 0x1) stand before the fixed ones.
    Render_Doc_Rec doc =
        Parse("\n#SHOWPARA\n0x11\nfremd 1\nfremd 2\n5\n2 0.5\n-1\n x\n#END_OF_TEXT\n0x0\n-1\n");
    std::vector<const Render_Block_Rec *> p = Blocks(doc, RENDER_BLOCK_PARA);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0]->para.format, 5);
    EXPECT_DOUBLE_EQ(p[0]->space_cm, 0.5);
    // A block that does not fit its flags gives the default settings; text
    // after a missing end still shows, and nothing is lost at the end of the file.
    doc = Parse("\n#SHOWPARA\n0x20\n4\n-1\n a\n b");
    p = Blocks(doc, RENDER_BLOCK_PARA);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0]->para.format, 4);
    EXPECT_DOUBLE_EQ(p[0]->para.indent_cm, 0.0);
    ASSERT_EQ(p[0]->para.lines.size(), 2u);
    EXPECT_EQ(Utf8(p[0]->para.lines[1]), "b");
}

TEST(Render_Para, HtmlOfLinesAndTabs)
{
    std::string body = Body(Html("\n#SHOWPARA\n0x60\n4\n2 0.3 2 0\n0x0 2\n2 5\n2 14\n-1\n"
                                 " a < b & c╬tN╬\\Ed╬r╬tx\n"
                                 "#END_OF_TEXT\n0x4\n0x40\n4\n0x2\n2 3\n-1\n"
                                 " y╬tz\n \n"
                                 "#END_OF_TEXT\n0x0\n-1\n"));
    EXPECT_NE(
        body.find("<div class=\"line\" style=\"padding-left:0.3cm\" data-tabs=\"1 2.8\">a &lt; b &amp; c"
                  "<span class=\"tab\"></span>N<sub>Ed</sub><span class=\"tab\"></span>x</div>"),
        std::string::npos)
        << body;
    EXPECT_NE(body.find("<div class=\"line\" data-step=\"0.6\">y<span class=\"tab\"></span>z</div>"),
              std::string::npos)
        << body;
    // An empty line keeps its place.
    EXPECT_NE(body.find("<div class=\"line\"></div>"), std::string::npos);
}

TEST(Render_Para, HtmlOfMarkupCodes)
{
    struct Case {
        const char *text;
        const char8_t *html;
    } cases[] = {
        {"╬HNormalkraftverbindung", u8"<span class=\"m-H\">Normalkraftverbindung</span>"},
        {"╬bfett╬r", u8"<span class=\"m-b\">fett</span>"},
        {"╬BNachdruck", u8"<span class=\"m-B\">Nachdruck</span>"},
        {"╬uunter╬r", u8"<span class=\"m-u\">unter</span>"},
        {"╬_Bleche╬r", u8"<span class=\"m-_\">Bleche</span>"},
        {"╬S(Statik-Vorzeichen):", u8"<span class=\"m-S\">(Statik-Vorzeichen):</span>"},
        {"f╬\\ub╬r", u8"f<sub>ub</sub>"},
        {"cm╬/2╬r", u8"cm<sup>2</sup>"},
        {"╬{C 1 40 140 255}╬Hok╬{C 768}", u8"<span class=\"m-H c-blue\">ok</span>"},
        {"╬{C 1 230 0 0}Fehler╬{C 768}", u8"<span class=\"c-red\">Fehler</span>"},
        {"╬{C 1 165 75 165}Hinweis╬{C 768}", u8"<span class=\"c-violet\">Hinweis</span>"},
        {"╬{C 1 110 110 110}Info╬{C 768}", u8"<span class=\"c-grey\">Info</span>"},
        {"╬{C 1 0 128 0}grün╬{C 768}", u8"<span style=\"color:#008000\">grün</span>"},
        {"╬{C 1 230 0 0}F╬\\Ed╬r╬{C 768}",
         u8"<span class=\"c-red\">F</span><span class=\"c-red\"><sub>Ed</sub></span>"},
        // A heading has no page break after it in the browser's print.
        {"╬@1.╬tEingabe", u8"<div class=\"line heading keep\">1.<span class=\"tab\"></span>Eingabe</div>"},
        {"x╬{╬L 0 -1 -1 1.000000 1.000000 }", u8"<div class=\"line rule-bottom\">x</div>"},
    };
    for (const Case &c : cases) {
        std::string body = Body(Html(Para(std::string(" ") + c.text + "\n")));
        EXPECT_NE(body.find(U(c.html)), std::string::npos) << c.text << "\n" << body;
    }
}

// ---------------------------------------------------------------------------
// Tables

TEST(Render_Table, LoadTableCellsAndRules)
{
    // The load table of a position: a double rule between Lk and N, the rule
    // at 14.5 before the names, two head rows.
    const std::string record = "#SHOWTABLE\n0 0 0\n1 1 -1 -1 3\n4.4 4.6 14.5\n"
                               " Lk       N╬\\Ed╬r  \n --       kN   \n"
                               " 1      120.00   Eigengewicht\n"
                               " 2        ---  \n"
                               "#END_OF_TEXT\n";
    Render_Doc_Rec doc = Parse(record);
    std::vector<const Render_Block_Rec *> t = Blocks(doc, RENDER_BLOCK_TABLE);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->table.head_rows, 2);
    EXPECT_EQ(t[0]->table.complete, 1);
    Render_Table_Layout_Rec lay;
    ASSERT_EQ(Render_Layout_Table(&t[0]->table, &lay), 0);
    EXPECT_EQ(lay.ruled, 1);
    ASSERT_EQ(lay.widths.size(), 3u);
    EXPECT_DOUBLE_EQ(lay.widths[0], 4.5);  // up to the double rule at (4.4 + 4.6) / 2
    EXPECT_DOUBLE_EQ(lay.widths[1], 10.0); // 4.5 to 14.5
    EXPECT_EQ(lay.double_rule[0], 1);
    EXPECT_EQ(lay.double_rule[1], 0);
    ASSERT_EQ(lay.rows.size(), 4u);
    EXPECT_EQ(Utf8(lay.rows[0][0].glyphs), "Lk");
    EXPECT_EQ(Utf8(lay.rows[0][1].glyphs), "NEd");
    EXPECT_EQ(lay.rows[0][1].align, 1);
    EXPECT_EQ(Utf8(lay.rows[2][0].glyphs), "1");
    EXPECT_EQ(lay.rows[2][0].align, 2);
    EXPECT_EQ(Utf8(lay.rows[2][1].glyphs), "120.00");
    EXPECT_EQ(lay.rows[2][1].align, 2);
    EXPECT_EQ(Utf8(lay.rows[2][2].glyphs), "Eigengewicht");
    EXPECT_EQ(lay.rows[2][2].align, 0);
    EXPECT_EQ(Utf8(lay.rows[3][1].glyphs), "---");
    EXPECT_EQ(lay.rows[3][1].align, 2);

    // Without names nothing reaches past the last rule: two columns.
    doc = Parse(
        "#SHOWTABLE\n0 0 0\n1 1 -1 -1 3\n4.4 4.6 14.5\n Lk       N  \n --       kN   \n 1      120.00 \n"
        "#END_OF_TEXT\n");
    ASSERT_EQ(Render_Layout_Table(&Blocks(doc, RENDER_BLOCK_TABLE)[0]->table, &lay), 0);
    EXPECT_EQ(lay.widths.size(), 2u);

    std::string body = Body(Html(record));
    EXPECT_NE(body.find("<col style=\"width:4.5ch\"><col style=\"width:10.0ch\">"), std::string::npos)
        << body;
    EXPECT_NE(
        body.find(
            "<thead>\n<tr><th class=\"centre rule-double\">Lk</th><th class=\"centre rule\">N<sub>Ed</sub>"),
        std::string::npos)
        << body;
    EXPECT_NE(body.find("<tr><td class=\"right rule-double\">1</td><td class=\"right rule\">120.00</td>"
                        "<td>Eigengewicht</td></tr>"),
              std::string::npos)
        << body;
}

TEST(Render_Table, SpanningTitleRowRulesAndCaptions)
{
    // Columns of 6, 6 and 6 characters; a title that runs over both rules
    // covers all three; a row break line and a rule below a row.
    const std::string record = "#SHOWTABLE\n 1 0 0\n Tabelle 1\n 2 1 -1 -1 2\n 6.000000 12.000000\n"
                               " ╬r  Abscherkraft je Schraube\n"
                               " ╬r  Nr ╬r    F ╬r    U \n"
                               " ╬r     ╬r   kN ╬r      \n"
                               "    1  12.50  0.500 ╬{╬L 0 -1 -1 1.000000 1.000000 }\n"
                               "    2  13.50  0.600\n ╬{╬L 0 -1 -1 0.500000 0.500000 }\n"
                               "    3  14.50  1.200\n"
                               "#END_OF_TEXT\n";
    Render_Doc_Rec doc = Parse(record);
    const Render_Table_Rec &t = Blocks(doc, RENDER_BLOCK_TABLE)[0]->table;
    ASSERT_EQ(t.captions.size(), 1u);
    EXPECT_EQ(Utf8(t.captions[0]), "Tabelle 1");
    EXPECT_EQ(t.head_rows, 3);
    Render_Table_Layout_Rec lay;
    ASSERT_EQ(Render_Layout_Table(&t, &lay), 0);
    ASSERT_EQ(lay.rows.size(), 6u); // the row break line became a rule
    ASSERT_EQ(lay.rows[0].size(), 1u);
    EXPECT_EQ(lay.rows[0][0].span, 3);
    EXPECT_EQ(Utf8(lay.rows[0][0].glyphs), "Abscherkraft je Schraube");
    ASSERT_EQ(lay.rows[1].size(), 3u);
    EXPECT_EQ(Utf8(lay.rows[1][1].glyphs), "F");
    EXPECT_EQ(lay.row_rules[3], unsigned(RENDER_RULE_BOTTOM));
    EXPECT_EQ(lay.row_rules[4], unsigned(RENDER_RULE_BOTTOM));
    EXPECT_EQ(lay.row_rules[5], 0u);
    EXPECT_EQ(Utf8(lay.rows[5][2].glyphs), "1.200");

    std::string body = Body(Html(record));
    EXPECT_NE(body.find("<div class=\"line caption\">Tabelle 1</div>"), std::string::npos);
    EXPECT_NE(body.find("<th class=\"centre\" colspan=\"3\">Abscherkraft je Schraube</th>"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("<tr class=\"rule-bottom\">"), std::string::npos);
}

TEST(Render_Table, TitlesOverTheirColumnsAndRepeatedRules)
{
    // Head rows as the result tables write them: the head text of each row,
    // the column titles the layout shows (one cell per column) and the
    // alignment of the first body row.
    struct Case {
        const char *what;
        const char *record;
        std::vector<std::string> titles;
        std::vector<int> body_align;
    };
    const Case cases[] = {
        {"two double rules, a text column behind them: each title in the cell of its column",
         "#SHOWTABLE\n0 1 0\n ╬HSchnittgrößen und Ausnutzungen\n1 1 -1 -1 6\n4.4 4.6 14.5 22.5 30.4 30.6\n"
         " Lk         N╬\\Ed╬r      U╬\\╠╬r      U╬\\w╬r\n --        kN                  \n"
         " 1      180.00   0.282 ╬{C 768}  0.487 ╬{C 768}  LK 1 ständig\n#END_OF_TEXT\n",
         {"Lk", "NEd", "U\xCF\x83", "Uw", ""}, // U sigma, as UTF-8
         {2, 2, 2, 2, 0}},
        {"one number column and a text column",
         "#SHOWTABLE\n0 0 0\n1 1 -1 -1 3\n4.4 4.6 14.5\n Lk       N╬\\Ed╬r  \n --       kN   \n"
         " 1      120.00   Eigengewicht\n#END_OF_TEXT\n",
         {"Lk", "NEd", ""},
         {2, 2, 0}},
        {"a double rule written twice is one rule, no empty column; marked values are numbers",
         "#SHOWTABLE\n0 0 0\n1 1 -1 -1 7\n4.4 4.6 4.4 4.6 12.5 20.4 20.6\n"
         " Lk      U╬\\t╬r      U╬\\a╬r      U   \n --     ---     ---     ---  \n"
         " 1    ╬{C 1 230 0 0}  3.229╬{C 768} ╬{C 1 230 0 0}  3.229╬{C 768}╬{C 1 230 0 0}  "
         "3.229╬H!╬r╬{C 768}\n#END_OF_TEXT\n",
         {"Lk", "Ut", "Ua", "U"},
         {2, 2, 2, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Render_Doc_Rec doc = Parse(c.record);
        Render_Table_Layout_Rec lay;
        ASSERT_EQ(Render_Layout_Table(&Blocks(doc, RENDER_BLOCK_TABLE)[0]->table, &lay), 0);
        ASSERT_EQ(lay.widths.size(), c.titles.size());
        ASSERT_EQ(lay.rows.size(), 3u);
        ASSERT_EQ(lay.rows[0].size(), c.titles.size());
        for (size_t k = 0; k < c.titles.size(); k++) EXPECT_EQ(Utf8(lay.rows[0][k].glyphs), c.titles[k]) << k;
        ASSERT_EQ(lay.rows[2].size(), c.body_align.size());
        for (size_t k = 0; k < c.body_align.size(); k++)
            EXPECT_EQ(lay.rows[2][k].align, c.body_align[k]) << k;
    }
}

TEST(Render_Table, PlainTableAndTableWithoutEnd)
{
    // The product header: no head rows, no rules: a plain line.
    std::string body = Body(Html("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬SOrvo-Fenla V2025.17\n#END_OF_TEXT\n"));
    EXPECT_NE(
        body.find("<div class=\"table plain\">\n<div class=\"line\"><span class=\"m-S\">Orvo-Fenla V2025.17"
                  "</span></div>"),
        std::string::npos)
        << body;
    EXPECT_EQ(body.find("<table"), std::string::npos);
    // A table cut off by the next record ends there; the paragraph still shows.
    Render_Doc_Rec doc = Parse("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Zeile\n" + Para(" Text\n"));
    ASSERT_EQ(Blocks(doc, RENDER_BLOCK_TABLE).size(), 1u);
    EXPECT_EQ(Blocks(doc, RENDER_BLOCK_TABLE)[0]->table.complete, 0);
    EXPECT_EQ(Blocks(doc, RENDER_BLOCK_TABLE)[0]->table.rows.size(), 1u);
    ASSERT_EQ(Blocks(doc, RENDER_BLOCK_PARA).size(), 1u);
}

// ---------------------------------------------------------------------------
// Graphics blocks

TEST(Render_Graphic, HeaderFormsAndTheirEnd)
{
    struct Case {
        const char *block;
        double w, h;
        size_t records, captions;
        int complete;
    } cases[] = {
        // as the plot library opens a window
        {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 12.000000 0.000000 4.000000\n 1  0 0 1 1\n 4 2\n -1\n",
         12, 4, 2, 0, 1},
        // a symbol of the output font
        {"#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 2.000000 0 1.000000\n27 0 1.000000 %FONT%\\pfeil.ocm\n-1\n", 2, 1,
         1, 0, 1},
        // captions, flags with a second box, kind 3 with its value
        {"\n\n#SHOWGRAFIC\n 0 1 0\n Bild 1\n 1 0 1\n oben\n unten\n-999 65536 3\n0 1 0 1\n0 8 0 6\n50\n 1  0 "
         "0 1 1\n-1\n",
         8, 6, 1, 3, 1},
        // the end of the file before the end line
        {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 -3 0\n 1  0 0 1 1\n", 5, 3, 1, 0, 0},
    };
    for (const Case &c : cases) {
        Render_Doc_Rec doc = Parse(c.block);
        std::vector<const Render_Block_Rec *> g = Blocks(doc, RENDER_BLOCK_GRAPHIC);
        ASSERT_EQ(g.size(), 1u) << c.block;
        const Render_Graphic_Rec &r = g[0]->graphic;
        EXPECT_DOUBLE_EQ(std::abs(r.window[1] - r.window[0]), c.w) << c.block;
        EXPECT_DOUBLE_EQ(std::abs(r.window[3] - r.window[2]), c.h) << c.block;
        EXPECT_EQ(r.records.size(), c.records) << c.block;
        EXPECT_EQ(r.captions.size(), c.captions) << c.block;
        EXPECT_EQ(r.complete, c.complete) << c.block;
    }
    // A block without its end line stops at the next record; the text behind
    // it is not taken for drawing records.
    Render_Doc_Rec doc = Parse("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 3\n 1  0 0 1 1\n" + Para(" danach\n"));
    EXPECT_EQ(Blocks(doc, RENDER_BLOCK_GRAPHIC)[0]->graphic.records.size(), 1u);
    ASSERT_EQ(Blocks(doc, RENDER_BLOCK_PARA).size(), 1u);
    EXPECT_EQ(Utf8(Blocks(doc, RENDER_BLOCK_PARA)[0]->para.lines[0]), "danach");
}

TEST(Render_Graphic, DrawnAtTheWindowSize)
{
    // The drawing itself: olirender_graphic.h and test_olirender_graphic.cpp.
    std::string body = Body(Html("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 12 0 4\n -1\n"));
    EXPECT_NE(body.find("<div class=\"graphic\">\n<svg class=\"sketch\" xmlns=\"http://www.w3.org/2000/svg\" "
                        "width=\"12cm\" height=\"4cm\" viewBox=\"0 0 12 4\""),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("<title>Grafik 12.0 &times; 4.0 cm</title>"), std::string::npos);
    // Wider than the text: scaled to 18 cm with its proportions (36 x 6 gives 18 x 3).
    body = Body(Html("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 36 0 6\n -1\n"));
    EXPECT_NE(body.find("width=\"18cm\" height=\"3cm\" viewBox=\"0 0 36 6\""), std::string::npos) << body;
    // Higher than a page: scaled to 24 cm high (10 x 48 gives 5 x 24), the
    // height the layout counts with when it raises a note beside it.
    const std::string tall = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 48\n -1\n";
    body = Body(Html(tall));
    EXPECT_NE(body.find("width=\"5cm\" height=\"24cm\" viewBox=\"0 0 10 48\""), std::string::npos) << body;
    Render_Doc_Rec doc = Parse(tall);
    ASSERT_EQ(doc.blocks.size(), 1u);
    double w, h;
    Render_Graphic_Shown_Size(&doc.blocks[0], &w, &h);
    EXPECT_DOUBLE_EQ(w, 5.0);
    EXPECT_DOUBLE_EQ(h, 24.0);
}

// ---------------------------------------------------------------------------
// Pages, outline and layout records

TEST(Render_Pages, PageStartsContentsAndBookmarks)
{
    const std::string text = Para(" #NEWPAGE\n") + "#CONTENTS\n POS. 12: Anschluss\n" +
                             "#OLI_BOOKMARK 16 «╬@1. Eingabe»\n" + Para(" a\n") +
                             "#OLI_BOOKMARK 0 «╬@1.1. Bleche»\n" + "#OLI_BOOKMARK 17 «»\n" +
                             "#OLI_BOOKMARK 16 «╬@2. Nachweise»\n" + Para(" b\n") + "#NEWPAGE\n" +
                             "#CONTENTS\n POS. 13: <Stoß>\n" + Para(" c\n");
    Render_Doc_Rec doc = Parse(text);
    // The first page start opens no empty page; the second one does.
    EXPECT_EQ(Blocks(doc, RENDER_BLOCK_PAGE).size(), 1u);
    EXPECT_EQ(doc.title, "POS. 12: Anschluss");
    ASSERT_EQ(doc.outline.size(), 5u);
    const struct {
        const char8_t *text;
        int level;
    } outline[] = {{u8"POS. 12: Anschluss", 0},
                   {u8"1. Eingabe", 1},
                   {u8"1.1. Bleche", 2},
                   {u8"2. Nachweise", 1},
                   {u8"POS. 13: <Stoß>", 0}};
    for (size_t k = 0; k < 5; k++) {
        EXPECT_EQ(doc.outline[k].text, U(outline[k].text));
        EXPECT_EQ(doc.outline[k].level, outline[k].level);
    }
    std::string body = Body(Html(text));
    EXPECT_EQ(Count(body, "<section class=\"page\""), 2);
    const std::string escaped = U(u8"<a href=\"#o4\">POS. 13: &lt;Stoß&gt;</a>");
    EXPECT_NE(body.find(escaped), std::string::npos) << body;
    EXPECT_NE(body.find("<a class=\"anchor\" id=\"o2\"></a>"), std::string::npos);
    // The outline nests properly.
    EXPECT_EQ(Count(body, "<ul>"), Count(body, "</ul>"));
    EXPECT_EQ(Count(body, "<li>"), Count(body, "</li>"));
    EXPECT_NE(body.find("Bleche</a></li></ul></li>\n<li><a href=\"#o3\">"), std::string::npos) << body;
}

TEST(Render_Layout, MarginsMovesAndOverlays)
{
    // The frame of a document: reserved space, the header in an overlay at
    // 13 cm, then the text at the place where the overlay began.
    const std::string text = std::string("#OLI_YPOS 1 0.5\n#OLI_STOREYPOS 1\n#OLI_MARGINS 1 13 0\n") +
                             "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬SKopf\n#END_OF_TEXT\n" +
                             "#OLI_RESTOREYPOS 1\n#OLI_MARGINS 1 0 0\n#OLI_RESERVE 3\n" + Para(" Text\n") +
                             "#OLI_MARGINS 1 1.14 2\n#OLI_YPOS 1 0.254\n#OLI_YPOS 1 -0.19\n" +
                             "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n eingerückt\n#END_OF_TEXT\n0x0\n-1\n" +
                             "#OLI_RESTOREYPOS 7\n";
    Render_Doc_Rec doc = Parse(text);
    ASSERT_EQ(doc.blocks.size(), 5u);
    EXPECT_EQ(doc.blocks[0].kind, RENDER_BLOCK_OVERLAY_BEGIN);
    EXPECT_EQ(doc.blocks[1].kind, RENDER_BLOCK_TABLE);
    EXPECT_DOUBLE_EQ(doc.blocks[1].margin_left_cm, 13.0);
    EXPECT_DOUBLE_EQ(doc.blocks[1].space_cm, 0.5);
    EXPECT_EQ(doc.blocks[2].kind, RENDER_BLOCK_OVERLAY_END);
    // Back at the stored position: the text gets the same 0.5 cm.
    EXPECT_DOUBLE_EQ(doc.blocks[3].space_cm, 0.5);
    EXPECT_DOUBLE_EQ(doc.blocks[3].margin_left_cm, 0.0);
    EXPECT_DOUBLE_EQ(doc.blocks[3].reserve_cm, 3.0);
    // 0.254 - 0.19 + 0.3 = 0.364 cm before the indented paragraph.
    EXPECT_NEAR(doc.blocks[4].space_cm, 0.364, 1e-12);
    EXPECT_DOUBLE_EQ(doc.blocks[4].margin_left_cm, 1.14);
    EXPECT_DOUBLE_EQ(doc.blocks[4].margin_right_cm, 2.0);

    std::string body = Body(Html(text));
    EXPECT_NE(body.find("<div class=\"overlay\">\n<div class=\"table plain right\" "
                        "style=\"margin-top:0.5cm;margin-left:13cm;\">"),
              std::string::npos)
        << body;
    EXPECT_NE(
        body.find(
            "<div class=\"para f4\" style=\"margin-top:0.364cm;margin-left:1.14cm;margin-right:2cm;\">"),
        std::string::npos)
        << body;
}

// A sketch as the close of a check writes it: the graphics block (window h
// cm high), 0.5 cm back up, and, unless beside is empty, what stands beside it
// in an overlay raised by h (stored, up by h, margins beside the sketch,
// restored); then the line that follows.
std::string Sketch_Beside(double h, const std::string &beside)
{
    char window[64];
    std::snprintf(window, sizeof window, "-0.2 6.4 %.1f -0.2\n", h - 0.2);
    std::string text = Para(" davor\n") + "\n\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n" + window +
                       " 1 0 0 5 0\n -1\n#OLI_YPOS 1 -0.5\n";
    if (!beside.empty()) {
        char up[48];
        std::snprintf(up, sizeof up, "#OLI_YPOS 1 -%.1f\n", h);
        text += std::string("#OLI_STOREYPOS 1\n") + up + "#OLI_MARGINS 1 7.1 0\n" + beside +
                "#OLI_RESTOREYPOS 1\n#OLI_MARGINS 1 -8.0 0.0\n";
    }
    return text + Para(" danach\n");
}

// What stands beside a sketch: the two-line note of the splice checks; a
// ruled table of a head row and two rows, without and with a caption line;
// a table of two plain lines.
const std::string note_beside =
    "\n#SHOWPARA\n0x0\n3\n-1\n In der Skizze sind nur die wesentlichen Abmessungen maßstäblich\n"
    " angegeben. Die Geometrie des Anschlusses ist nur angedeutet.\n#END_OF_TEXT\n0x0\n-1\n";
const std::string table_rows =
    "1 0 -1 -1 2\n 8 20\n   Lk      N [kN]     Name\n    1      140.25     Schnee\n"
    "    2      100.00     Wind\n#END_OF_TEXT\n";
const std::string table_beside = "#SHOWTABLE\n0 0 0\n" + table_rows;
const std::string captioned_table_beside = "#SHOWTABLE\n1 0 0\n ╬HLastkombinationen\n" + table_rows;
const std::string wrapped_note_beside =
    "\n#SHOWPARA\n0x0\n3\n-1\n Die Geometrie des Anschlusses ist nur angedeutet, in der Skizze sind nur die "
    "wesentlichen Abmessungen maßstäblich angegeben, alle weiteren Maße sind den Ausführungsplänen zu "
    "entnehmen.\n#END_OF_TEXT\n0x0\n-1\n";
const std::string plain_table_beside =
    "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Lk 1: 140.25 kN\n Lk 2: 100.00 kN\n#END_OF_TEXT\n";

std::string Sketch_With_Note(double h, bool note) { return Sketch_Beside(h, note ? note_beside : ""); }

TEST(Render_Layout, TheLineAfterASketchStartsBelowItsNoteAndTheSketch)
{
    // A line of format 3 (8.5 pt, line height 1.32): 8.5 * 1.32 * 2.54 / 72
    // = 0.395817 cm. The note may go up to the top of the graphic's box, level
    // with it: the box's height plus the room below it (0.25), not the room
    // above it (0.1).
    const double line3 = 8.5 * 1.32 * 2.54 / 72.0;
    struct Case {
        double h;      // the sketch's height (cm)
        bool note;     // with the note beside it
        double raise;  // where the note starts, from the end of the graphic
        double follow; // the space before the line that follows
    } cases[] = {
        // 2.9 cm: the note from -(2.9 + 0.25) = -3.15 (not the -3.4 asked, above
        // the box) ends at -3.15 + 2 * 0.3958 = -2.358; the line follows the
        // box: -0.25 instead of -0.5 into the graphic.
        {2.9, true, -3.15, -0.25},
        // 0.6 cm: the note from -(0.6 + 0.25) = -0.85 (asked -1.1) ends at
        // -0.85 + 0.7916 = -0.0584, below the box: the line follows the note.
        {0.6, true, -0.85, -0.85 + 2 * line3},
        // No note: the move back still stops at the box.
        {2.9, false, 0, -0.25},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.h);
        Render_Doc_Rec doc = Parse(Sketch_With_Note(c.h, c.note));
        ASSERT_EQ(doc.blocks.size(), c.note ? 6u : 3u);
        ASSERT_EQ(doc.blocks[1].kind, RENDER_BLOCK_GRAPHIC);
        const Render_Block_Rec &after = doc.blocks.back();
        EXPECT_NEAR(after.space_cm, c.follow, 1e-9);
        EXPECT_NEAR(Render_Block_Space(&after), c.follow, 1e-9);
        if (!c.note) continue;
        EXPECT_EQ(doc.blocks[2].kind, RENDER_BLOCK_OVERLAY_BEGIN);
        const Render_Block_Rec &note = doc.blocks[3];
        ASSERT_EQ(note.kind, RENDER_BLOCK_PARA);
        EXPECT_NEAR(note.space_cm, -0.5 - c.h, 1e-9); // as written
        EXPECT_NEAR(Render_Block_Space(&note), c.raise, 1e-9);
        EXPECT_DOUBLE_EQ(note.margin_left_cm, 7.1);
        EXPECT_DOUBLE_EQ(after.margin_left_cm, 0.0);

        // The page shows the same, and an overlay keeps the moves of what it
        // holds inside it (the text after it is placed from where it began).
        std::string html = Html(Sketch_With_Note(c.h, c.note));
        const std::string raise =
            "<div class=\"para f3\" style=\"margin-top:" + Render_Css_Number(c.raise) + "cm;";
        const std::string follow =
            "<div class=\"para f4\" style=\"margin-top:" + Render_Css_Number(c.follow) + "cm;\">";
        EXPECT_NE(html.find(raise), std::string::npos) << raise;
        EXPECT_NE(html.find(follow), std::string::npos) << follow;
        EXPECT_NE(html.find(".overlay { height: 0; display: flow-root;"), std::string::npos);
    }
}

TEST(Render_Layout, TheLineAfterATableBesideASketchStartsBelowItAlikeInThePageAndThePdf)
{
    // Heights by hand: a row of a ruled table 9 * 1.35 + 2 = 14.15 pt, a
    // caption line 9 * 1.32 = 11.88 pt, a plain line 10 * 1.32 = 13.2 pt
    // (1 pt = 2.54 / 72 cm), and 0.45 cm of room below a ruled table.
    const double pt = 2.54 / 72.0, row = 14.15 * pt, caption = 11.88 * pt, plain = 13.2 * pt;
    struct Case {
        const char *what;
        double h;                  // the sketch's height (cm)
        const std::string *beside; // the table beside it
        double height;             // the table's height
        double follow;             // the space before the line that follows
    } cases[] = {
        // Each table starts at the box's top, -(0.6 + 0.25) = -0.85 from the
        // end of the graphic, and ends below the box: the line follows the
        // table, at -0.85 + 3 * 0.4992 + 0.45 = 1.0975 ...
        {"ruled", 0.6, &table_beside, 3 * row + 0.45, -0.85 + 3 * row + 0.45},
        // ... at -0.85 + 0.4191 + 1.4975 + 0.45 = 1.5166 ...
        {"captioned", 0.6, &captioned_table_beside, caption + 3 * row + 0.45,
         -0.85 + caption + 3 * row + 0.45},
        // ... and at -0.85 + 2 * 0.4657 = 0.0813.
        {"plain", 0.6, &plain_table_beside, 2 * plain, -0.85 + 2 * plain},
        // Beside a sketch of 2.9 cm the table from -3.15 ends at -1.2025, above
        // the box's lower edge: the line follows the box (-0.25).
        {"beside a higher sketch", 2.9, &table_beside, 3 * row + 0.45, -0.25},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = Sketch_Beside(c.h, *c.beside);
        Render_Doc_Rec doc = Parse(text);
        ASSERT_EQ(doc.blocks.size(), 6u);
        const Render_Block_Rec &table = doc.blocks[3], &after = doc.blocks[5];
        ASSERT_EQ(table.kind, RENDER_BLOCK_TABLE);
        EXPECT_NEAR(Render_Block_Space(&table), -(c.h + 0.25), 1e-9);
        EXPECT_NEAR(Render_Table_Height_Cm(&table), c.height, 1e-9);
        EXPECT_NEAR(after.space_cm, c.follow, 1e-9);

        // The page moves the line by the same space.
        const std::string follow =
            "<div class=\"para f4\" style=\"margin-top:" + Render_Css_Number(c.follow) + "cm;\">";
        EXPECT_NE(Html(text).find(follow), std::string::npos) << follow;

        // The PDF puts the table at the box's top (the graphic's place and
        // the room above its box), at its height, and the line after it where
        // the flow after the graphic stands, moved by the same space.
        std::vector<Render_Place_Rec> places;
        ASSERT_EQ(Render_Place_Pdf(&doc, &places), 0);
        ASSERT_EQ(places.size(), doc.blocks.size());
        const Render_Place_Rec &g = places[1], &t = places[3], &a = places[5];
        EXPECT_EQ(places[2].page, -1);
        EXPECT_EQ(a.page, 0);
        EXPECT_NEAR(t.top_cm, g.top_cm + 0.1, 1e-6);
        EXPECT_NEAR(t.bottom_cm - t.top_cm, c.height, 1e-6);
        EXPECT_NEAR(a.top_cm, g.bottom_cm + c.follow, 1e-6);
    }
}

TEST(Render_Layout, ThePageAndThePdfPutEveryBlockAtTheSamePlace)
{
    // Sketches with tables and a note beside them, one after the other on
    // one page: the browser lays the page out, and every paragraph, table
    // and graphic stands where the PDF puts it (cm from the page's top; the
    // page and the PDF both start the text 2.6 cm below it, under the page head), to the pixel.
    // On a second page a note of one long line beside a sketch wraps (where,
    // the fonts decide); the line after it follows its real bottom in both.
    const std::string text = Sketch_Beside(2.0, table_beside) + Sketch_Beside(2.9, note_beside) +
                             Sketch_Beside(0.6, captioned_table_beside) +
                             Sketch_Beside(0.6, plain_table_beside) + "#NEWPAGE\n" +
                             Sketch_Beside(0.6, wrapped_note_beside);
    Render_Doc_Rec doc = Parse(text);
    std::vector<Render_Place_Rec> places;
    ASSERT_EQ(Render_Place_Pdf(&doc, &places), 0);
    std::vector<Render_Place_Rec> pdf;
    for (const Render_Place_Rec &p : places)
        if (p.page >= 0) pdf.push_back(p);
    ASSERT_EQ(pdf.size(), 20u); // four blocks each: before, graphic, beside, after
    EXPECT_EQ(pdf[15].page, 0);
    EXPECT_EQ(pdf[16].page, 1);
    // The wrapped note: more than its one written line (8.5 * 1.32 pt), and
    // the line after it starts at its bottom.
    const double line3 = 8.5 * 1.32 * 2.54 / 72.0;
    EXPECT_GT(pdf[18].bottom_cm - pdf[18].top_cm, 1.5 * line3);
    EXPECT_NEAR(pdf[19].top_cm, pdf[18].bottom_cm, 1e-6);

    if (!fs::exists(testutil::kChromium)) GTEST_SKIP() << "no /usr/bin/chromium to lay out the page";
    const fs::path dir = testutil::Make_Temp_Dir("/tmp/zv_render_");
    ASSERT_FALSE(dir.empty());
    // The page with a script that writes the place of every block, from the
    // top of its page, into it.
    std::string html = Html(text);
    size_t end = html.rfind("</body>");
    ASSERT_NE(end, std::string::npos);
    html.insert(end,
                "<script>(function () { var cm = 96 / 2.54, o = [];\n"
                "document.querySelectorAll('.para, .table, .graphic').forEach(function (e) {\n"
                "  var top = e.closest('.page').getBoundingClientRect().top, r = e.getBoundingClientRect();\n"
                "  o.push(((r.top - top) / cm).toFixed(4), ((r.bottom - top) / cm).toFixed(4)); });\n"
                "var d = document.createElement('pre'); d.id = 'placed'; d.textContent = o.join(' ');\n"
                "document.body.appendChild(d); })();</script>\n");
    Write_File(dir / "page.html", html);
    ASSERT_EQ(testutil::Chromium_Dump_Dom(dir / "page.html", dir / "dom.html", dir / "profile"), 0);
    const std::string dom = Read_File(dir / "dom.html");
    fs::remove_all(dir);
    size_t at = dom.find("<pre id=\"placed\">");
    ASSERT_NE(at, std::string::npos) << dom;
    std::istringstream in(dom.substr(at + 17));
    std::vector<Render_Place_Rec> page(pdf.size());
    for (Render_Place_Rec &p : page) ASSERT_TRUE(in >> p.top_cm >> p.bottom_cm);
    // One pixel is 0.026 cm.
    for (size_t k = 0; k < 18; k++) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(page[k].top_cm, pdf[k].top_cm, 0.01);
        EXPECT_NEAR(page[k].bottom_cm, pdf[k].bottom_cm, 0.01);
    }
    EXPECT_GT(page[18].bottom_cm - page[18].top_cm, 1.5 * line3);
    EXPECT_NEAR(page[19].top_cm, page[18].bottom_cm, 0.01);
}

TEST(Render_Layout, OverlaysBesideWhatFollowsKeepTheirPlace)
{
    // A picture beside the heading that follows it (stored, margins, picture,
    // restored) after a graphic: the overlay does not go up, so nothing is
    // raised; the text after it stands beside it, from the graphic's box on.
    const std::string text = std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 3\n -1\n") +
                             "#OLI_STOREYPOS 1\n#OLI_MARGINS 1 14 0\n" +
                             "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.0 0 2.5\n27 0 2.5 %FONT%\\kos.ocm\n-1\n" +
                             "#OLI_RESTOREYPOS 1\n#OLI_MARGINS 1 0 0\n#OLI_YPOS 1 -0.3\n" + Para(" Kopf\n");
    Render_Doc_Rec doc = Parse(text);
    ASSERT_EQ(doc.blocks.size(), 5u);
    EXPECT_EQ(doc.blocks[2].kind, RENDER_BLOCK_GRAPHIC);
    EXPECT_DOUBLE_EQ(doc.blocks[2].rise_cm, 0.0);
    EXPECT_DOUBLE_EQ(doc.blocks[2].space_cm, 0.0);
    // -0.3 after the first graphic is held at its box: -0.25.
    EXPECT_DOUBLE_EQ(doc.blocks[4].space_cm, -0.25);
}

TEST(Render_Layout, ViewsSideBySideAfterAGraphicStayLevel)
{
    // A graphic, a move up of 0.5, then two views side by side: the first in
    // an overlay (stored, view A, restored), the second in the flow (view B).
    // Both are held at the graphic's box alike (-0.25), so they stay level.
    const std::string text = std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 3\n -1\n") +
                             "#OLI_YPOS 1 -0.5\n#OLI_STOREYPOS 1\n" + Para(" Ansicht A\n") +
                             "#OLI_RESTOREYPOS 1\n#OLI_MARGINS 1 8 0\n" + Para(" Ansicht B\n");
    Render_Doc_Rec doc = Parse(text);
    std::vector<double> spaces;
    for (const Render_Block_Rec &b : doc.blocks)
        if (b.kind == RENDER_BLOCK_PARA) spaces.push_back(b.space_cm);
    ASSERT_EQ(spaces.size(), 2u);
    EXPECT_DOUBLE_EQ(spaces[0], -0.25);
    EXPECT_DOUBLE_EQ(spaces[1], -0.25);
}

// ---------------------------------------------------------------------------
// Whole documents and failures

TEST(Render_Document, PdfPagesAndFailures)
{
    const std::string text = Para(" ╬HSeite 1 └ ¾ 1\n") + "#NEWPAGE\n" + Para(" Seite 2\n") +
                             "#SHOWTABLE\n0 0 0\n1 0 -1 -1 1\n5\n ╬r  A ╬r B\n 1.0  2.0\n#END_OF_TEXT\n" +
                             "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n -1\n";
    Input in(text);
    FILE *out = std::tmpfile();
    ASSERT_EQ(Oli_Render_Pdf(in.f, nullptr, out), 0);
    const std::string pdf = testutil::Stream_Text(out);
    std::fclose(out);
    EXPECT_EQ(pdf.compare(0, 5, "%PDF-"), 0);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    EXPECT_NE(pdf.find("/Count 2"), std::string::npos); // two pages

    // Null streams, a failing output and a document above 64 MB.
    Input small(Para(" x\n"));
    EXPECT_EQ(Oli_Render_Html(nullptr, nullptr, stdout), -1);
    EXPECT_EQ(Oli_Render_Html(small.f, nullptr, nullptr), -1);
    EXPECT_EQ(Oli_Render_Pdf(nullptr, nullptr, stdout), -1);
    EXPECT_EQ(Render_Parse_Document(small.f, nullptr), -1);
    EXPECT_EQ(Render_Write_Html(stdout, nullptr), -1);
    FILE *full = std::fopen("/dev/full", "w");
    if (full) {
        std::rewind(small.f);
        EXPECT_EQ(Oli_Render_Html(small.f, nullptr, full), -1);
        std::rewind(small.f);
        EXPECT_EQ(Oli_Render_Pdf(small.f, nullptr, full), -1);
        std::fclose(full);
    }
    FILE *big = std::tmpfile();
    ASSERT_EQ(std::fseek(big, 64L << 20, SEEK_SET), 0);
    std::fputc(' ', big);
    std::rewind(big);
    Render_Doc_Rec doc;
    EXPECT_EQ(Render_Parse_Document(big, &doc), -1);
    std::fclose(big);
}

// ---------------------------------------------------------------------------
// Files beside the document and the viewer calls

namespace {

using testutil::Env_Guard;

struct View_Folder : ::testing::Test {
    fs::path dir;
    int old_refresh = 0;
    void SetUp() override
    {
        dir = testutil::Make_Temp_Dir("/tmp/oliview");
        ASSERT_FALSE(dir.empty());
        Write_File(dir / "AB12_01.OLI", Para(" ╬HNormalkraftverbindung\n"));
        old_refresh = refresh_mode;
    }
    void TearDown() override
    {
        refresh_mode = old_refresh;
        fs::remove_all(dir);
    }
    // A stand-in opener on the search path that writes its arguments to a file.
    void Fake_Opener()
    {
        fs::create_directories(dir / "bin");
        Write_File(dir / "bin" / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$OPENED\"\n");
        fs::permissions(dir / "bin" / "xdg-open", fs::perms::owner_all);
    }
    bool Wait_For(const fs::path &p, int tries = 100)
    {
        for (int k = 0; k < tries && !fs::exists(p); k++)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return fs::exists(p);
    }
    size_t Files()
    {
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
};

} // namespace

TEST(Render_View, TargetPath)
{
    struct Case {
        const char *document;
        const char *page;
    } cases[] = {
        {"/p/AB12_01.OLI", "/p/AB12_01.html"},
        {"AB12_01", "AB12_01.html"},
        {"/p.d/AB12", "/p.d/AB12.html"},
        {"/p/.OLI", "/p/.OLI.html"},
        {"C:\\Projekt\\AB12_01.OLI", "C:\\Projekt\\AB12_01.html"},
    };
    for (const Case &c : cases) {
        char out[64];
        ASSERT_EQ(Oli_View_Target_Path(c.document, ".html", out, sizeof out), 1) << c.document;
        EXPECT_STREQ(out, c.page);
    }
    char small[10];
    EXPECT_EQ(Oli_View_Target_Path("/p/AB12_01.OLI", ".html", small, sizeof small), 0);
    EXPECT_STREQ(small, "");
    EXPECT_EQ(Oli_View_Target_Path(nullptr, ".html", small, sizeof small), 0);
}

TEST_F(View_Folder, RenderFileReplacesOnlyOnSuccess)
{
    fs::path page = dir / "AB12_01.html";
    ASSERT_EQ(Oli_Render_File((dir / "AB12_01.OLI").c_str(), page.c_str(), OLI_RENDER_HTML), 0);
    EXPECT_NE(Read_File(page).find("Normalkraftverbindung"), std::string::npos);
    EXPECT_EQ(Files(), 2u); // no temporary file is left

    // A missing document, a folder as the target or the document itself as
    // the target fail and leave everything as it was.
    Write_File(page, "alt");
    EXPECT_EQ(Oli_Render_File((dir / "FEHLT.OLI").c_str(), page.c_str(), OLI_RENDER_HTML), -1);
    EXPECT_EQ(Read_File(page), "alt");
    fs::create_directories(dir / "ordner");
    EXPECT_EQ(Oli_Render_File((dir / "AB12_01.OLI").c_str(), (dir / "ordner").c_str(), OLI_RENDER_HTML), -1);
    EXPECT_TRUE(fs::is_directory(dir / "ordner"));
    std::string before = Read_File(dir / "AB12_01.OLI");
    EXPECT_EQ(Oli_Render_File((dir / "AB12_01.OLI").c_str(), (dir / "ab12_01.oli").c_str(), OLI_RENDER_HTML),
              -1);
    EXPECT_EQ(Read_File(dir / "AB12_01.OLI"), before);
    EXPECT_EQ(Oli_Render_File((dir / "AB12_01.OLI").c_str(), page.c_str(), 7), -1);
    EXPECT_EQ(Files(), 3u);
}

// A page or PDF its owner made read-only is never replaced, by the view, the
// print or the render itself: the same file (inode), bytes and mode stay,
// and nothing is left beside it; a writable one is replaced.
TEST_F(View_Folder, AReadOnlyPageOrPdfStaysAsItWas)
{
    const struct Case {
        const char *name;
        int kind;
        fs::perms mode;
        bool replaced;
    } cases[] = {
        {"AB12_01.html", OLI_RENDER_HTML,
         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, false},
        {"AB12_01.pdf", OLI_RENDER_PDF,
         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, false},
        {"AB12_01.pdf", OLI_RENDER_PDF, fs::perms::owner_read, false},
        {"AB12_01.html", OLI_RENDER_HTML, fs::perms::owner_read | fs::perms::owner_write, true},
    };
    refresh_mode = 1; // no opener is started on the page
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.replaced ? " writable" : " read-only"));
        const fs::path target = dir / c.name;
        Write_File(target, "unterschrieben");
        fs::permissions(target, c.mode);
        struct stat before;
        ASSERT_EQ(stat(target.c_str(), &before), 0);
        char written[512];
        const int done = Oli_View_Document((dir / "AB12_01.OLI").c_str(), c.kind, written, sizeof written);
        struct stat after;
        ASSERT_EQ(stat(target.c_str(), &after), 0);
        EXPECT_EQ(done != OLI_VIEW_FAILED, c.replaced);
        EXPECT_EQ(after.st_ino != before.st_ino, c.replaced);
        EXPECT_EQ(Read_File(target) != "unterschrieben", c.replaced);
        EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
        if (!c.replaced) {
            int error = 0;
            EXPECT_EQ(Oli_Render_File((dir / "AB12_01.OLI").c_str(), target.c_str(), c.kind, &error), -1);
            EXPECT_EQ(error, SYS_ERROR_READ_ONLY_FILE);
            EXPECT_EQ(Read_File(target), "unterschrieben");
        }
        EXPECT_EQ(Files(), 2u) << "nothing left beside it";
        fs::permissions(target, fs::perms::owner_all);
        fs::remove(target);
    }
}

// The renderer olirender, run as a user runs it, onto a file it may not
// replace or from a document it cannot read: exit code 1, the file left as it
// was, and its one line on standard error says why, in the words of the
// program's other file messages (UTF-8).
TEST_F(View_Folder, TheRendererToolSaysWhyItCannotRender)
{
    const struct Case {
        const char *what;
        const char *document, *target;
        bool frozen; // the target a file its owner made read-only
        const char8_t *cause;
    } cases[] = {
        {"a read-only page", "AB12_01.OLI", "AB12_01.html", true, u8"Ursache: schreibgeschützt"},
        {"a read-only PDF", "AB12_01.OLI", "AB12_01.pdf", true, u8"Ursache: schreibgeschützt"},
        {"a folder at the page's name", "AB12_01.OLI", "ordner.html", false,
         u8"Ursache: ein Ordner steht, wo eine Datei stehen soll"},
        {"a missing document", "FEHLT.OLI", "neu.html", false,
         u8"Ursache: Datei oder Ordner nicht vorhanden"},
    };
    fs::create_directories(dir / "ordner.html");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path document = dir / c.document, target = dir / c.target, err = dir / "err.txt";
        if (c.frozen) {
            Write_File(target, "unterschrieben");
            fs::permissions(target, fs::perms::owner_read);
        }
        posix_spawn_file_actions_t actions;
        ASSERT_EQ(posix_spawn_file_actions_init(&actions), 0);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string program = ZV_OLIRENDER;
        const char *argv[] = {program.c_str(), document.c_str(), target.c_str(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(
            posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char *const *>(argv), environ),
            0);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
        EXPECT_EQ(Read_File(err), program + ": cannot render " + document.string() + " into " +
                                      target.string() + " (" + U(c.cause) + ")\n");
        if (c.frozen) {
            EXPECT_EQ(Read_File(target), "unterschrieben");
            fs::permissions(target, fs::perms::owner_all);
            fs::remove(target);
        }
        fs::remove(err);
    }
    EXPECT_EQ(Files(), 2u) << "nothing left beside the document";
}

// A project text that holds markup stays text in the page head and in the
// printed head's style: "</style>" cannot end the style element there.
TEST_F(View_Folder, AProjectTextWithMarkupStaysText)
{
    Write_File(dir / "AB12_01.TXT", "Halle </style><b>Nord\r\n12\r\nZugstab\r\n");
    fs::path page = dir / "AB12_01.html";
    ASSERT_EQ(Oli_Render_File((dir / "AB12_01.OLI").c_str(), page.c_str(), OLI_RENDER_HTML), 0);
    const std::string html = Read_File(page);
    EXPECT_EQ(html.find("</style><b>"), std::string::npos);
    EXPECT_NE(html.find("Halle \\3C /style>"), std::string::npos);
    EXPECT_NE(html.find("Halle &lt;/style&gt;&lt;b&gt;Nord"), std::string::npos);
}

// The page head's project comes from the position file beside the document
// named by the caller's path; through a bare stream there is none.
TEST_F(View_Folder, ProjectComesFromThePositionFileBesideTheNamedDocument)
{
    Write_File(dir / "AB12_01.TXT", "Halle Nord\r\n12\r\nZugstab\r\n");
    fs::path page = dir / "AB12_01.html";
    ASSERT_EQ(Oli_Render_File((dir / "AB12_01.OLI").c_str(), page.c_str(), OLI_RENDER_HTML), 0);
    EXPECT_NE(Read_File(page).find("<span class=\"project\">Halle Nord</span>"), std::string::npos);

    FILE *in = std::fopen((dir / "AB12_01.OLI").c_str(), "rb");
    ASSERT_NE(in, nullptr);
    Render_Doc_Rec doc;
    ASSERT_EQ(Render_Parse_Document(in, &doc), 0);
    Render_Document_Context(in, nullptr, &doc);
    EXPECT_EQ(doc.project, "");
    EXPECT_FALSE(doc.date.empty());
    Render_Document_Context(in, (dir / "AB12_01.OLI").c_str(), &doc);
    EXPECT_EQ(doc.project, "Halle Nord");
    std::fclose(in);
}

TEST_F(View_Folder, ViewWritesThePageAndStartsTheOpener)
{
    Fake_Opener();
    fs::path opened = dir / "opened.txt";
    Env_Guard path("PATH",
                   ((dir / "bin").string() + ":" + (getenv("PATH") ? getenv("PATH") : "/usr/bin")).c_str());
    Env_Guard marker("OPENED", opened.c_str());

    // Refresh mode or no display: the page is written, nothing is opened.
    Env_Guard display("DISPLAY", ":0");
    refresh_mode = 1;
    EXPECT_EQ(Quick_OLI_View("AB12", (dir / "AB12_01.OLI").c_str()), 1);
    EXPECT_TRUE(fs::exists(dir / "AB12_01.html"));
    refresh_mode = 0;
    {
        Env_Guard no_display("DISPLAY", "");
        EXPECT_EQ(Quick_OLI_View("AB12", (dir / "AB12_01.OLI").c_str()), 1);
    }
    EXPECT_FALSE(Wait_For(opened, 10)); // nothing was started that could still write it

    // With a display the opener gets the page's full path as its one argument;
    // the document is found without regard to case.
    fs::remove(dir / "AB12_01.html");
    EXPECT_EQ(Quick_OLI_View("AB12", (dir / "ab12_01.oli").c_str()), 1);
    EXPECT_TRUE(fs::exists(dir / "AB12_01.html"));
    ASSERT_TRUE(Wait_For(opened));
    char full[4096];
    ASSERT_NE(realpath((dir / "AB12_01.html").c_str(), full), nullptr);
    EXPECT_EQ(Read_File(opened), std::string(full) + "\n");

    // A missing document shows nothing.
    EXPECT_EQ(Quick_OLI_View("AB12", (dir / "AB12_02.OLI").c_str()), 0);
    EXPECT_FALSE(fs::exists(dir / "AB12_02.html"));
    EXPECT_EQ(Quick_OLI_View("AB12", nullptr), 0);
}

TEST_F(View_Folder, PrintWritesAPdf)
{
    EXPECT_EQ(Quick_OLI_Print("AB12", (dir / "AB12_01.OLI").c_str()), 1);
    std::string pdf = Read_File(dir / "AB12_01.pdf");
    EXPECT_EQ(pdf.compare(0, 5, "%PDF-"), 0);
    EXPECT_EQ(Quick_OLI_Print("AB12", (dir / "AB12_09.OLI").c_str()), 0);
}

TEST(Render_Chars, HtmlEscapeOfTextAndAttributes)
{
    // The one escape of the page and its pictures: the four signs of the
    // markup language, every other byte (UTF-8 sequences too) as it stands.
    // (Texts outside code page 850 stand outside the check macros, which quote their arguments.)
    const std::string text = U(u8"a<b & \"c\" > d ≤ ä"),
                      escaped = U(u8"a&lt;b &amp; &quot;c&quot; &gt; d ≤ ä");
    EXPECT_EQ(Render_Html_Escape(text), escaped);
    EXPECT_EQ(Render_Html_Escape(""), "");
}

TEST(Render_Layout, HeadingsAndTableHeadsGoWithWhatFollowsThem)
{
    // A page filled up to a few lines above its foot (Filler), then what
    // must not be split there; where the first visible block after the
    // filler begins (0 the first page).
    const std::string table = "#SHOWTABLE\n0 1 0\n ╬HAusnutzungen\n1 1 -1 -1 1\n4.5\n Lk   U\n --  ---\n"
                              " 1   0.500\n 2   0.600\n 3   0.700\n#END_OF_TEXT\n";
    struct Case {
        const char *what;
        std::string text;
        int first_page;
    };
    const Case cases[] = {
        {"a table's caption and head go with its first row", Filler(51) + table, 1},
        {"a table that fits stays", Filler(45) + table, 0},
        {"a heading line goes with the lines after it", Filler(52) + Para(" ╬HSchrauben╬r\n Text\n Text\n"),
         1},
        {"a heading at the paragraph's end goes with the next block",
         Filler(51) + Para(" ╬uNebenträger╬r\n") + Para(" Text\n Text\n"), 1},
        {"a verdict line is no heading", Filler(52) + Para(" ╬{C 1 40 140 255}╬Hok╬{C 768}\n Text\n"), 0},
        {"a reservation asks no more than what follows",
         Filler(50) + "#OLI_RESERVE 3\n" + Para(" Text\n Text\n"), 0},
        {"a reservation with more after it is kept",
         Filler(50) + "#OLI_RESERVE 3\n" + Para(" Text\n Text\n") + Filler(10), 1},
        // Plain lines that head the lines after them as a bolt's bearing
        // lines are written ("Schraube 3:", "Träger", then the directions).
        {"a line that ends with a colon goes with the lines it leads into",
         Filler(51) + Para(" Schraube 3:  \n Träger\n horizontal: F = 1 kN\n vertikal: F = 2 kN\n"), 1},
        {"the name of a part goes with its lines",
         Filler(52) + Para(" je Lasche\n horizontal: F = 1 kN\n vertikal: F = 2 kN\n"), 1},
        {"a lead-in at the paragraph's end goes with the next block",
         Filler(52) + Para(" Tragfähigkeit eines Blechs mit Druckbeanspruchung:\n") +
             Para(" N = 1 kN\n N = 2 kN\n"),
         1},
        {"a sentence is no lead-in", Filler(52) + Para(" Beide Seiten sind gleich.\n N = 1 kN\n"), 0},
        {"a line of a formula is no lead-in", Filler(52) + Para(" N = 1 kN\n N = 2 kN\n"), 0},
        {"a name that ends its paragraph is no lead-in", Filler(52) + Para(" Druck\n") + Para(" N = 1 kN\n"),
         0},
        {"a name of four words is no lead-in", Filler(52) + Para(" Schaft in der Scherfuge\n N = 1 kN\n"), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Render_Doc_Rec doc = Parse(c.text);
        std::vector<Render_Place_Rec> places;
        ASSERT_EQ(Render_Place_Pdf(&doc, &places), 0);
        ASSERT_GE(places.size(), 2u);
        EXPECT_EQ(places[0].page, 0);
        EXPECT_EQ(places[1].first_page, c.first_page);
    }
}

TEST(Render_Layout, AChainOfHeadingsGoesOnWithItsTextWhateverStandsBetween)
{
    // A heading, what a report writes between it and the next heading
    // (reservations, moves up and down, margins, a bookmark), and the text
    // they head, put at every height near a page's foot: the first heading
    // begins on the page of the first line of text, and at some height the
    // whole chain goes on to the next page.
    const std::string between = "#OLI_YPOS 1 0.1\n#OLI_MARGINS 1 0 0\n#OLI_YPOS 1 -0.19\n#OLI_RESERVE 3\n"
                                "#OLI_MARGINS 1 0 0\n#OLI_YPOS 1 0.254\n#OLI_RESERVE 3\n"
                                "#OLI_BOOKMARK 0 «4.1. Tragfähigkeit der Verbindung»\n";
    struct Case {
        const char *what;
        std::string chain;
        size_t text; // the block, counted from the first heading, that holds the first line of text
    };
    const Case cases[] = {
        {"a heading, records, a heading, the text",
         "#OLI_RESERVE 3\n" + Para(" ╬H4. Lk 2╬r\n") + between + Para(" ╬H4.1. Tragfähigkeit╬r\n") +
             Para(" Text\n Text\n Text\n"),
         2},
        {"a heading, a reservation, the text",
         Para(" ╬H4. Lk 2╬r\n") + "#OLI_RESERVE 3\n" + Para(" Text\n Text\n"), 1},
        {"a heading, a paragraph that begins with a heading",
         Para(" ╬HSchrauben╬r\n") + Para(" ╬_Punktequerschnitt╬r\n Punkt 1\n Punkt 2\n Punkt 3\n"), 1},
        {"a heading, a sub-heading and a lead-in, the text",
         Para(" ╬HTräger\n ╬_Druck\n Tragfähigkeit eines Blechs mit Druckbeanspruchung:\n") +
             Para(" N = 719.10 kN\n") + Para(" Nachweis: U = 0.723\n"),
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int moved = 0;
        for (int lines = 40; lines <= 53; lines++) {
            SCOPED_TRACE("Zeilen davor: " + std::to_string(lines));
            Render_Doc_Rec doc = Parse(Filler(lines) + c.chain + Filler(20));
            std::vector<Render_Place_Rec> places;
            ASSERT_EQ(Render_Place_Pdf(&doc, &places), 0);
            std::vector<Render_Place_Rec> shown;
            for (const Render_Place_Rec &p : places)
                if (p.page >= 0) shown.push_back(p);
            ASSERT_GT(shown.size(), c.text + 1);
            const Render_Place_Rec &heading = shown[1], &text = shown[1 + c.text];
            EXPECT_EQ(heading.page, text.first_page);
            moved += heading.first_page == 1;
        }
        EXPECT_GT(moved, 0);
    }
}
