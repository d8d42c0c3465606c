// The reviewed positions printed: every one is rendered to PDF and its pages
// read back as text (pdftotext) and as the places the layout gives its blocks.
#include "platform/cp850.h"
#include "platform/olirender.h"
#include "platform/olirender_graphic.h"
#include "platform/oliview.h"
#include "screenshot.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testutil::Read_File;

const char *const pdftotext = "/usr/bin/pdftotext";

std::vector<fs::path> Reviewed_Documents()
{
    std::vector<fs::path> v;
    for (const auto &e : fs::directory_iterator(fs::path(ZV_SOURCE_DIR) / "tests" / "positions"))
        if (e.path().extension() == ".OLI") v.push_back(e.path());
    std::sort(v.begin(), v.end());
    return v;
}

Render_Doc_Rec Parse_File(const fs::path &path)
{
    Render_Doc_Rec doc;
    FILE *f = std::fopen(path.c_str(), "rb");
    EXPECT_NE(f, nullptr) << path;
    if (!f) return doc;
    EXPECT_EQ(Render_Parse_Document(f, &doc), 0);
    Render_Document_Context(f, path.c_str(), &doc);
    std::fclose(f);
    return doc;
}

// The pages of a PDF as pdftotext lays them out, or nothing when it fails.
std::vector<std::string> Pdf_Pages(const fs::path &pdf, const fs::path &txt)
{
    if (testutil::Run_Program({pdftotext, "-layout", "-enc", "UTF-8", pdf.string(), txt.string()}, 60) != 0)
        return {};
    std::string text = Read_File(txt);
    std::vector<std::string> pages;
    size_t start = 0;
    for (size_t ff; (ff = text.find('\f', start)) != std::string::npos; start = ff + 1)
        pages.push_back(text.substr(start, ff - start));
    return pages;
}

// Per block: 1 when it lies in an overlay (beside the flow, not in it).
std::vector<int> Overlay_Depths(const Render_Doc_Rec &doc)
{
    std::vector<int> depth(doc.blocks.size(), 0);
    int d = 0;
    for (size_t i = 0; i < doc.blocks.size(); i++) {
        int kind = doc.blocks[i].kind;
        if (kind == RENDER_BLOCK_OVERLAY_END && d > 0) d--;
        depth[i] = d;
        if (kind == RENDER_BLOCK_OVERLAY_BEGIN) d++;
        if (kind == RENDER_BLOCK_PAGE) d = 0;
    }
    return depth;
}

bool Visible(const Render_Block_Rec &b)
{
    return b.kind == RENDER_BLOCK_PARA || b.kind == RENDER_BLOCK_TABLE || b.kind == RENDER_BLOCK_GRAPHIC;
}

std::string Text(const std::vector<Render_Glyph_Rec> &glyphs)
{
    std::string s;
    for (const Render_Glyph_Rec &g : glyphs) Utf8_Append(s, g.code);
    return s;
}

// A text without its blanks, to compare a line of the document with one read
// back from the PDF.
std::string Squeezed(const std::string &text)
{
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t') s.push_back(c);
    return s;
}

// The lines of a printed page that hold more than blanks.
std::vector<std::string> Filled_Lines(const std::string &page)
{
    std::vector<std::string> lines;
    for (const std::string &l : testutil::Lines(page))
        if (l.find_first_not_of(" ") != std::string::npos) lines.push_back(l);
    return lines;
}

// The head of a printed page (project and product, position and date, the
// report's title) and its foot (the page of all pages).
void Expect_Head_And_Foot(const Render_Doc_Rec &doc, const std::vector<std::string> &lines, size_t n,
                          size_t pages)
{
    static const std::regex date(R"(\b\d\d\.\d\d\.\d{4}\b)");
    ASSERT_GE(lines.size(), 5u);
    if (!doc.project.empty()) {
        EXPECT_NE(lines[0].find(doc.project), std::string::npos) << lines[0];
    }
    EXPECT_NE(lines[0].find(doc.product), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(doc.title), std::string::npos) << lines[1];
    EXPECT_TRUE(std::regex_search(lines[1], date)) << lines[1];
    EXPECT_NE(lines[2].find(doc.report), std::string::npos) << lines[2];
    EXPECT_NE(lines.back().find("Seite " + std::to_string(n + 1) + " von " + std::to_string(pages)),
              std::string::npos)
        << lines.back();
}

// The page the headless browser prints of an HTML file, into pdf, as a user
// prints it: the browser's own head and foot are left on.
[[nodiscard]] bool Browser_Print(const fs::path &html, const fs::path &pdf, const fs::path &profile)
{
    fs::remove(pdf);
    return testutil::Run_Chromium(html, profile, {"--print-to-pdf=" + pdf.string()}) == 0 && fs::exists(pdf);
}

// An example's reviewed report with its title file in dir, parsed into doc
// and printed by the browser: the printed pages as pdftotext lays them out,
// none when one step fails.
std::vector<std::string> Printed_Example(const char *key, const fs::path &dir, Render_Doc_Rec *doc)
{
    const fs::path source = fs::path(ZV_SOURCE_DIR);
    const fs::path oli = dir / (std::string(key) + ".OLI"), html = dir / (std::string(key) + ".html");
    std::error_code ec;
    fs::copy_file(source / "tests" / "positions" / (std::string(key) + ".OLI"), oli,
                  fs::copy_options::overwrite_existing, ec);
    fs::copy_file(source / "data" / "beispiel" / (std::string(key) + ".TXT"),
                  dir / (std::string(key) + ".TXT"), fs::copy_options::overwrite_existing, ec);
    *doc = Parse_File(oli);
    if (Oli_Render_File(oli.c_str(), html.c_str(), OLI_RENDER_HTML) != 0 ||
        !Browser_Print(html, dir / "printed.pdf", dir / "profile"))
        return {};
    return Pdf_Pages(dir / "printed.pdf", dir / "printed.txt");
}

// olirender's PDF of a document and, where chromium is installed, the page
// the browser prints of it, in dir; nothing when one cannot be made.
std::vector<fs::path> Both_Prints(const fs::path &oli, const fs::path &dir)
{
    std::vector<fs::path> pdfs = {dir / "olirender.pdf"};
    if (Oli_Render_File(oli.c_str(), pdfs[0].c_str(), OLI_RENDER_PDF) != 0) return {};
    if (fs::exists(testutil::kChromium)) {
        if (Oli_Render_File(oli.c_str(), (dir / "page.html").c_str(), OLI_RENDER_HTML) != 0 ||
            !Browser_Print(dir / "page.html", dir / "browser.pdf", dir / "profile"))
            return {};
        pdfs.push_back(dir / "browser.pdf");
    }
    return pdfs;
}

// A word of a PDF page as pdftotext places it: its page, left edge and top (pt).
struct Pdf_Word {
    int page;
    double x, y;
    std::string text;
};

std::vector<Pdf_Word> Pdf_Words(const fs::path &pdf, const fs::path &html)
{
    if (testutil::Run_Program({pdftotext, "-bbox", pdf.string(), html.string()}, 60) != 0) return {};
    std::vector<Pdf_Word> words;
    int page = -1;
    const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    for (const std::string &l : testutil::Lines(Read_File(html))) {
        if (l.find("<page ") != std::string::npos) page++;
        std::smatch m;
        if (std::regex_search(l, m, word)) words.push_back({page, std::stod(m[1]), std::stod(m[2]), m[3]});
    }
    return words;
}

// The bolts' rows of the point section ("Punkt 1: y1' = ... z1' = ... T1 = ..."):
// per row the left edges of its columns y, z and T, the first word of each
// name on the row's line (words of one line share their top; subscripts stand lower).
std::vector<std::array<double, 3>> Point_Section_Columns(const std::vector<Pdf_Word> &words)
{
    std::vector<std::array<double, 3>> rows;
    const char *names[3] = {"y", "z", "T"};
    for (const Pdf_Word &head : words) {
        if (head.text != "Punkt") continue;
        std::array<double, 3> row{-1, -1, -1};
        for (const Pdf_Word &w : words)
            for (int c = 0; c < 3; c++)
                if (w.page == head.page && std::fabs(w.y - head.y) < 1.0 && w.text == names[c] &&
                    (row[c] < 0 || w.x < row[c]))
                    row[c] = w.x;
        rows.push_back(row);
    }
    return rows;
}

} // namespace

TEST(Printed_Positions, EveryPageCarriesItsHeadAndFoot)
{
    if (!fs::exists(pdftotext)) GTEST_SKIP() << "no pdftotext (poppler-utils, installed by tools/setup.sh)";
    const fs::path dir = testutil::Make_Temp_Dir("zv_print_");
    // A line wrapped inside a formula ends in a sign; the printed lines do not.
    const std::regex sign_at_end(R"((^|\s)(=|\+|<|>|\xE2\x87\x92|\xE2\x89\xA4|\xE2\x89\xA5)\s*$)");
    for (const fs::path &path : Reviewed_Documents()) {
        SCOPED_TRACE(path.filename().string());
        Render_Doc_Rec doc = Parse_File(path);
        ASSERT_FALSE(doc.title.empty());
        EXPECT_EQ(doc.report.rfind("Normalkraftverbindung \xE2\x80\x93 ", 0), 0u) << doc.report;
        EXPECT_EQ(doc.product.rfind("Orvo-Fenla ", 0), 0u) << doc.product;
        fs::path txt_file = path;
        txt_file.replace_extension(".TXT");
        if (fs::exists(txt_file)) {
            EXPECT_EQ(doc.project, Render_Position_File_Project(Read_File(txt_file)));
            EXPECT_FALSE(doc.project.empty());
        }
        // The texts that head what follows them: heading lines, plain lines
        // that lead into the next ("Schraube 3:", "Träger") and table captions.
        std::set<std::string> heads;
        for (const Render_Block_Rec &b : doc.blocks) {
            if (b.kind == RENDER_BLOCK_PARA)
                for (size_t k = 0; k < b.para.lines.size(); k++)
                    if (Render_Leading_Line(&b.para, k)) heads.insert(Squeezed(Text(b.para.lines[k].glyphs)));
            if (b.kind == RENDER_BLOCK_TABLE && b.table.head_rows > 0)
                for (const Render_Line_Rec &l : b.table.captions) heads.insert(Squeezed(Text(l.glyphs)));
        }
        heads.erase("");
        const fs::path pdf = dir / (path.stem().string() + ".pdf");
        FILE *in = std::fopen(path.c_str(), "rb");
        FILE *out = std::fopen(pdf.c_str(), "wb");
        ASSERT_TRUE(in && out);
        EXPECT_EQ(Oli_Render_Pdf(in, path.c_str(), out), 0);
        std::fclose(in);
        std::fclose(out);
        std::vector<std::string> pages = Pdf_Pages(pdf, dir / (path.stem().string() + ".txt"));
        ASSERT_FALSE(pages.empty());
        for (size_t n = 0; n < pages.size(); n++) {
            SCOPED_TRACE("Seite " + std::to_string(n + 1));
            std::vector<std::string> lines = Filled_Lines(pages[n]);
            Expect_Head_And_Foot(doc, lines, n, pages.size());
            for (size_t k = 3; k + 1 < lines.size(); k++)
                EXPECT_FALSE(std::regex_search(lines[k], sign_at_end)) << lines[k];
            // No heading and no table caption as the last line above the foot.
            if (n + 1 < pages.size() && lines.size() >= 5) {
                EXPECT_EQ(heads.count(Squeezed(lines[lines.size() - 2])), 0u)
                    << "heading alone at the foot: " << lines[lines.size() - 2];
            }
        }
    }
    fs::remove_all(dir);
}

TEST(Printed_Positions, HeadingsStayWithWhatFollowsThem)
{
    // A heading paragraph and the block after it in the flow begin on one page.
    int headings = 0;
    for (const fs::path &path : Reviewed_Documents()) {
        SCOPED_TRACE(path.filename().string());
        Render_Doc_Rec doc = Parse_File(path);
        std::vector<Render_Place_Rec> places;
        ASSERT_EQ(Render_Place_Pdf(&doc, &places), 0);
        ASSERT_EQ(places.size(), doc.blocks.size());
        std::vector<int> depth = Overlay_Depths(doc);
        for (size_t i = 0; i < doc.blocks.size(); i++) {
            const Render_Block_Rec &b = doc.blocks[i];
            if (depth[i] != 0 || !Visible(b)) continue;
            if (!Render_Heading_Para(&b)) continue;
            size_t next = i + 1;
            while (next < doc.blocks.size() && doc.blocks[next].kind != RENDER_BLOCK_PAGE &&
                   (depth[next] != 0 || !Visible(doc.blocks[next])))
                next++;
            if (next >= doc.blocks.size() || doc.blocks[next].kind == RENDER_BLOCK_PAGE) continue;
            headings++;
            EXPECT_EQ(places[next].first_page, places[i].page)
                << "heading " << Text(b.para.lines[0].glyphs) << " alone at the foot of page "
                << places[i].page + 1;
        }
    }
    EXPECT_GT(headings, 100);
}

TEST(Printed_Positions, TableTitlesStandOverTheirColumns)
{
    // Every ruled table: each head row covers all columns, and every column
    // that holds numbers has its title.
    int checked = 0;
    for (const fs::path &path : Reviewed_Documents()) {
        SCOPED_TRACE(path.filename().string());
        Render_Doc_Rec doc = Parse_File(path);
        for (const Render_Block_Rec &b : doc.blocks) {
            if (b.kind != RENDER_BLOCK_TABLE) continue;
            Render_Table_Layout_Rec lay;
            ASSERT_EQ(Render_Layout_Table(&b.table, &lay), 0);
            if (!lay.ruled || lay.head_rows < 1) continue;
            checked++;
            const size_t columns = lay.widths.size();
            // The titles are those of the head row with the most of them
            // (the other head rows carry a spanning title or the units).
            size_t title_row = 0, most = 0;
            for (size_t r = 0; r < static_cast<size_t>(lay.head_rows); r++) {
                size_t n = 0;
                for (const Render_Cell_Rec &cell : lay.rows[r]) n += !cell.glyphs.empty();
                if (n > most) {
                    most = n;
                    title_row = r;
                }
            }
            std::vector<int> titled(columns, 0), numbers(columns, 0);
            for (size_t r = 0; r < lay.rows.size(); r++) {
                bool head = static_cast<int>(r) < lay.head_rows;
                size_t column = 0;
                for (const Render_Cell_Rec &cell : lay.rows[r]) {
                    if (r == title_row && !cell.glyphs.empty()) titled[column] = 1;
                    if (!head && cell.align == 2 && !cell.glyphs.empty()) numbers[column] = 1;
                    column += static_cast<size_t>(cell.span);
                }
                if (head) {
                    EXPECT_EQ(column, columns) << "head row " << r;
                }
            }
            for (size_t c = 0; c < columns; c++)
                EXPECT_TRUE(!numbers[c] || titled[c])
                    << "column " << c + 1 << " of " << columns << " holds numbers without a title";
        }
    }
    EXPECT_GT(checked, 10);
}

TEST(Printed_Positions, TheBrowserPrintsTheHeadAndThePageOfAllPagesOnEveryPage)
{
    // Each example report as the engineer prints it from the browser: every
    // page has the report's head and "Seite n von m" as olirender's PDF has
    // them, and no address or date of the browser's own.
    if (!fs::exists(pdftotext)) GTEST_SKIP() << "no pdftotext (poppler-utils, installed by tools/setup.sh)";
    if (!fs::exists(testutil::kChromium)) GTEST_SKIP() << "no /usr/bin/chromium to print the page";
    const fs::path dir = testutil::Make_Temp_Dir("/tmp/zv_browser_print_");
    ASSERT_FALSE(dir.empty());
    size_t most = 0;
    for (const char *key : {"ZV01_01", "ZV01_02", "ZV01_03", "ZV01_04"}) {
        SCOPED_TRACE(key);
        Render_Doc_Rec doc;
        std::vector<std::string> pages = Printed_Example(key, dir, &doc);
        ASSERT_FALSE(doc.project.empty());
        ASSERT_FALSE(pages.empty());
        most = std::max(most, pages.size());
        for (size_t n = 0; n < pages.size(); n++) {
            SCOPED_TRACE("Seite " + std::to_string(n + 1));
            Expect_Head_And_Foot(doc, Filled_Lines(pages[n]), n, pages.size());
            EXPECT_EQ(pages[n].find("file:"), std::string::npos) << pages[n];
        }
    }
    // The longest report runs over several printed pages of one report page.
    EXPECT_GE(most, 3u);
    fs::remove_all(dir);
}

TEST(Printed_Positions, TheBrowserBeginsAPageWhereTheReportDoes)
{
    // A report of two pages, each shorter than a printed page: the browser
    // prints each on a page of its own, with the head and the foot.
    if (!fs::exists(pdftotext)) GTEST_SKIP() << "no pdftotext (poppler-utils, installed by tools/setup.sh)";
    if (!fs::exists(testutil::kChromium)) GTEST_SKIP() << "no /usr/bin/chromium to print the page";
    const fs::path dir = testutil::Make_Temp_Dir("/tmp/zv_browser_break_");
    ASSERT_FALSE(dir.empty());
    const std::string para = "\n#SHOWPARA\n0x0\n4\n-1\n";
    const std::string end = "#END_OF_TEXT\n0x0\n-1\n";
    testutil::Write_File(dir / "ZB01_01.OLI", "#CONTENTS\n POS. 7: Zugstab\n" + para +
                                                  " Normalkraftverbindung\n erste Zeile\n erste Seite\n" +
                                                  end + para + " #NEWPAGE\n" + end + para +
                                                  " zweite Seite\n" + end);
    testutil::Write_File(dir / "ZB01_01.TXT", "Projekt Halle\n7\nZugstab\n");
    const fs::path oli = dir / "ZB01_01.OLI", html = dir / "ZB01_01.html";
    Render_Doc_Rec doc = Parse_File(oli);
    ASSERT_EQ(Oli_Render_File(oli.c_str(), html.c_str(), OLI_RENDER_HTML), 0);
    ASSERT_TRUE(Browser_Print(html, dir / "printed.pdf", dir / "profile"));
    std::vector<std::string> pages = Pdf_Pages(dir / "printed.pdf", dir / "printed.txt");
    ASSERT_EQ(pages.size(), 2u);
    for (size_t n = 0; n < 2; n++) {
        SCOPED_TRACE("Seite " + std::to_string(n + 1));
        Expect_Head_And_Foot(doc, Filled_Lines(pages[n]), n, 2);
    }
    EXPECT_NE(pages[0].find("erste Seite"), std::string::npos) << pages[0];
    EXPECT_EQ(pages[0].find("zweite Seite"), std::string::npos) << pages[0];
    EXPECT_NE(pages[1].find("zweite Seite"), std::string::npos) << pages[1];
    fs::remove_all(dir);
}

TEST(Printed_Positions, TheColumnsOfATabbedBlockStandAligned)
{
    // ZV01_02's point section: tab stops at 12, 25 and 38 character columns,
    // where "y' = 80.0 mm" runs past the stop at 25 and "y' = 0.0 mm" does
    // not. The columns y', z' and T stand at one place in all twelve rows
    // (six bolts each side), in olirender's PDF and in the page the browser
    // prints.
    if (!fs::exists(pdftotext)) GTEST_SKIP() << "no pdftotext (poppler-utils, installed by tools/setup.sh)";
    const fs::path dir = testutil::Make_Temp_Dir("/tmp/zv_print_columns_");
    ASSERT_FALSE(dir.empty());
    const fs::path oli = fs::path(ZV_SOURCE_DIR) / "tests" / "positions" / "ZV01_02.OLI";
    const std::vector<fs::path> pdfs = Both_Prints(oli, dir);
    ASSERT_FALSE(pdfs.empty());
    for (const fs::path &pdf : pdfs) {
        SCOPED_TRACE(pdf.filename().string());
        std::vector<std::array<double, 3>> rows = Point_Section_Columns(Pdf_Words(pdf, dir / "words.html"));
        ASSERT_EQ(rows.size(), 12u);
        for (size_t r = 0; r < rows.size(); r++)
            for (int c = 0; c < 3; c++) {
                SCOPED_TRACE("row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1));
                EXPECT_GT(rows[r][c], 0);
                EXPECT_NEAR(rows[r][c], rows[0][c], 0.5);
            }
        // The columns follow each other from left to right.
        EXPECT_LT(rows[0][0], rows[0][1]);
        EXPECT_LT(rows[0][1], rows[0][2]);
    }
    fs::remove_all(dir);
}

TEST(Printed_Positions, TheHorizontalAndVerticalColumnsStandAligned)
{
    // ZT11_01's bolt spacings, paragraphs of their own with a tab step of 3
    // character columns, and its bearing lines, one paragraph with one stop
    // at 9 columns: "horizontal:" runs past the stop that "vertikal:" meets,
    // yet what follows either stands at one place in all rows of each block,
    // in olirender's PDF and in the page the browser prints.
    if (!fs::exists(pdftotext)) GTEST_SKIP() << "no pdftotext (poppler-utils, installed by tools/setup.sh)";
    const fs::path dir = testutil::Make_Temp_Dir("/tmp/zv_print_directions_");
    ASSERT_FALSE(dir.empty());
    const fs::path oli = fs::path(ZV_SOURCE_DIR) / "tests" / "positions" / "ZT11_01.OLI";
    const std::vector<fs::path> pdfs = Both_Prints(oli, dir);
    ASSERT_FALSE(pdfs.empty());
    for (const fs::path &pdf : pdfs) {
        SCOPED_TRACE(pdf.filename().string());
        const std::vector<Pdf_Word> words = Pdf_Words(pdf, dir / "words.html");
        // The left edge of the word after each direction: a distance ("e",
        // "p" of e1, p2 ...) or the bearing resistance.
        std::vector<double> spacing, bearing;
        int horizontal = 0, vertical = 0;
        for (size_t i = 0; i + 1 < words.size(); i++) {
            if (words[i].text != "horizontal:" && words[i].text != "vertikal:") continue;
            (words[i].text == "horizontal:" ? horizontal : vertical)++;
            const Pdf_Word &next = words[i + 1];
            if (next.text == "e" || next.text == "p") spacing.push_back(next.x);
            if (next.text.rfind("Lochleibungstragf", 0) == 0) bearing.push_back(next.x);
        }
        EXPECT_GT(horizontal, 4);
        EXPECT_GT(vertical, 2);
        ASSERT_EQ(spacing.size(), 7u); // e2, p2, e22 across, e1, p1, w1, e11 along
        ASSERT_GE(bearing.size(), 4u);
        for (double x : spacing) EXPECT_NEAR(x, spacing[0], 0.5);
        for (double x : bearing) EXPECT_NEAR(x, bearing[0], 0.5);
    }
    fs::remove_all(dir);
}

TEST(Printed_Positions, TheBrowserKeepsAHeadingWithItsFirstLines)
{
    // The example reports as the browser prints them: no page ends with a
    // heading or a lead-in ("Träger" above its bearing lines), or with one
    // and one line after it (as ZV01_01's
    // "Schrauben mit Abscheren" and ZV01_02's "5.1. Elastische Spannungen
    // am Nettoquerschnitt" and "Lochleibung" did); the PDF keeps them
    // together too (HeadingsStayWithWhatFollowsThem).
    if (!fs::exists(pdftotext)) GTEST_SKIP() << "no pdftotext (poppler-utils, installed by tools/setup.sh)";
    if (!fs::exists(testutil::kChromium)) GTEST_SKIP() << "no /usr/bin/chromium to print the page";
    const fs::path dir = testutil::Make_Temp_Dir("/tmp/zv_browser_headings_");
    ASSERT_FALSE(dir.empty());
    int pages_seen = 0;
    for (const char *key : {"ZV01_01", "ZV01_02", "ZV01_03", "ZV01_04"}) {
        SCOPED_TRACE(key);
        Render_Doc_Rec doc;
        const std::vector<std::string> pages = Printed_Example(key, dir, &doc);
        std::set<std::string> headings;
        for (const Render_Block_Rec &b : doc.blocks)
            if (b.kind == RENDER_BLOCK_PARA)
                for (size_t k = 0; k < b.para.lines.size(); k++)
                    if (Render_Leading_Line(&b.para, k) && !Squeezed(Text(b.para.lines[k].glyphs)).empty())
                        headings.insert(Squeezed(Text(b.para.lines[k].glyphs)));
        ASSERT_GT(headings.size(), 5u);
        ASSERT_FALSE(pages.empty());
        for (size_t n = 0; n + 1 < pages.size(); n++) {
            SCOPED_TRACE("Seite " + std::to_string(n + 1));
            // The body: the page's head (three lines) and foot left out.
            const std::vector<std::string> lines = Filled_Lines(pages[n]);
            ASSERT_GT(lines.size(), 6u);
            for (size_t k = lines.size() - 3; k < lines.size() - 1; k++)
                EXPECT_EQ(headings.count(Squeezed(lines[k])), 0u)
                    << "a heading at the page's foot: " << lines[k];
            pages_seen++;
        }
    }
    EXPECT_GE(pages_seen, 5);
    fs::remove_all(dir);
}

TEST(Printed_Positions, ABoltsBearingLinesKeepTheirLeadIns)
{
    // A type-1 report's bearing lines as it writes them, one plain paragraph
    // per side: "Schraube n:", "Träger", its directions, "je Lasche", the
    // plates' directions, the verdict. After filler lines of every count
    // that puts them near a page's foot (each count a report page of its
    // own), no printed page ends with "Schraube n:", "Träger" or "je Lasche",
    // in olirender's PDF and in the page the browser prints. (ZT81_01 with a
    // one-line remark ended a page with "Schraube 3:" and "Träger".)
    if (!fs::exists(pdftotext)) GTEST_SKIP() << "no pdftotext (poppler-utils, installed by tools/setup.sh)";
    const fs::path dir = testutil::Make_Temp_Dir("/tmp/zv_print_lead_ins_");
    ASSERT_FALSE(dir.empty());
    const std::string para = "\n#SHOWPARA\n0x0\n4\n-1\n", end = "#END_OF_TEXT\n0x0\n-1\n";
    std::string bearing;
    for (int bolt = 1; bolt <= 3; bolt++)
        bearing += " Schraube " + std::to_string(bolt) +
                   ":  \n Träger\n horizontal: Fb,Rd = 343.20 kN\n vertikal: Fb,Rd = 240.00 kN\n"
                   " je Lasche\n horizontal: Fb,Rd = 118.21 kN\n vertikal: Fb,Rd = 80.00 kN\n"
                   " Nachweis: U = 0.458 < 1\n";
    std::string text = "#CONTENTS\n POS. 7: Laschenstoß\n";
    for (int lines = 40; lines <= 54; lines++) {
        text += para;
        for (int k = 0; k < lines; k++) text += " Zeile " + std::to_string(k) + "\n";
        text += end + para + bearing + end + para + " #NEWPAGE\n" + end;
    }
    testutil::Write_File(dir / "ZB02_01.OLI", text);
    testutil::Write_File(dir / "ZB02_01.TXT", "Projekt Halle\n7\nLaschenstoß\n");
    const std::vector<fs::path> pdfs = Both_Prints(dir / "ZB02_01.OLI", dir);
    ASSERT_FALSE(pdfs.empty());
    const std::set<std::string> lead_ins = {"Schraube1:", "Schraube2:", "Schraube3:", Squeezed("Träger"),
                                            "jeLasche"};
    for (const fs::path &pdf : pdfs) {
        SCOPED_TRACE(pdf.filename().string());
        const std::vector<std::string> pages = Pdf_Pages(pdf, dir / "pages.txt");
        ASSERT_GT(pages.size(), 15u);
        int broken = 0; // pages that end inside the bearing lines
        for (size_t n = 0; n + 1 < pages.size(); n++) {
            SCOPED_TRACE("Seite " + std::to_string(n + 1));
            std::vector<std::string> lines = Filled_Lines(pages[n]);
            while (!lines.empty() && lines.back().find("Seite ") != std::string::npos) lines.pop_back();
            ASSERT_FALSE(lines.empty());
            const std::string last = Squeezed(lines.back());
            if (last.rfind("Nachweis:", 0) != 0 && last.rfind("Zeile", 0) != 0) broken++;
            EXPECT_EQ(lead_ins.count(last), 0u) << "a lead-in at the page's foot: " << lines.back();
        }
        // The bearing lines do run over a page's foot at some counts.
        EXPECT_GT(broken, 3);
    }
    fs::remove_all(dir);
}

namespace {

// A page of a PDF as grey pixels at 144 dpi (pdftoppm), row by row; empty
// when it cannot be made.
struct Grey_Page {
    int width = 0, height = 0;
    std::string pixels;
    bool Dark(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height &&
               static_cast<unsigned char>(pixels[static_cast<size_t>(y) * width + x]) < 128;
    }
};

Grey_Page Grey(const fs::path &pdf, int page, const fs::path &stem)
{
    const std::string n = std::to_string(page);
    Grey_Page g;
    if (testutil::Run_Program({"/usr/bin/pdftoppm", "-f", n, "-l", n, "-r", "144", "-gray", "-singlefile",
                               pdf.string(), stem.string()},
                              60) != 0)
        return g;
    const std::string data = Read_File(stem.string() + ".pgm");
    // "P5\n<width> <height>\n255\n" and the bytes.
    int maxval = 0, used = 0;
    if (std::sscanf(data.c_str(), "P5 %d %d %d%n", &g.width, &g.height, &maxval, &used) != 3) return g;
    g.pixels = data.substr(static_cast<size_t>(used) + 1);
    if (g.pixels.size() < static_cast<size_t>(g.width) * g.height) g.pixels.clear();
    return g;
}

} // namespace

TEST(Printed_Positions, TheLegendUnderATableStandsClearOfItsBottomRule)
{
    // ZT11_01's utilisation table and its legend "U: Ausnutzung der
    // Verbindung, *) maximale Ausnutzung", which the report moves up by
    // 0.5 cm after the table: between the table's bottom rule and the
    // legend's ink stays at least 0.1 cm of paper, in olirender's PDF and in
    // the page the browser prints (before, the legend touched the rule).
    if (!fs::exists(pdftotext)) GTEST_SKIP() << "no pdftotext (poppler-utils, installed by tools/setup.sh)";
    const fs::path dir = testutil::Make_Temp_Dir("/tmp/zv_print_legend_");
    ASSERT_FALSE(dir.empty());
    const fs::path oli = fs::path(ZV_SOURCE_DIR) / "tests" / "positions" / "ZT11_01.OLI";
    const std::vector<fs::path> pdfs = Both_Prints(oli, dir);
    ASSERT_FALSE(pdfs.empty());
    for (const fs::path &pdf : pdfs) {
        SCOPED_TRACE(pdf.filename().string());
        const std::vector<Pdf_Word> words = Pdf_Words(pdf, dir / "words.html");
        const Pdf_Word *legend = nullptr;
        for (size_t i = 0; i + 2 < words.size() && !legend; i++)
            if (words[i].text == "U:" && words[i + 1].text == "Ausnutzung" && words[i + 2].text == "der")
                legend = &words[i];
        ASSERT_NE(legend, nullptr);
        const Grey_Page g = Grey(pdf, legend->page + 1, dir / "page");
        ASSERT_FALSE(g.pixels.empty());
        const int x = static_cast<int>(legend->x * 2), top = static_cast<int>(legend->y * 2);
        // The rule: the nearest row above the legend's line with a dark run
        // of 0.4 cm or more from its left edge on.
        int rule = -1;
        for (int y = top + 8; y > top - 80 && rule < 0; y--) {
            int run = 0, longest = 0;
            for (int c = x - 10; c < x + 400; c++)
                longest = std::max(longest, run = g.Dark(c, y) ? run + 1 : 0);
            if (longest > 32) rule = y;
        }
        ASSERT_GE(rule, 0);
        // The legend's ink: the first row below the rule with a dark pixel.
        int ink = -1;
        for (int y = rule + 1; y < rule + 80 && ink < 0; y++)
            for (int c = x; c < x + 300 && ink < 0; c++)
                if (g.Dark(c, y)) ink = y;
        ASSERT_GT(ink, rule);
        EXPECT_GE((ink - rule - 1) / 144.0 * 2.54, 0.1) << "rule at " << rule << ", legend at " << ink;
    }
    fs::remove_all(dir);
}

namespace {

// The relative luminance of a colour 0xRRGGBB and the contrast of two
// colours, as the accessibility guidelines for the web count them (1 to 21;
// 4.5 is their least for ordinary text).
double Luminance(int rgb)
{
    double l = 0;
    const double weight[3] = {0.2126, 0.7152, 0.0722};
    for (int c = 0; c < 3; c++) {
        double v = ((rgb >> (16 - 8 * c)) & 0xFF) / 255.0;
        l += weight[c] * (v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return l;
}

double Contrast(int a, int b)
{
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool Inside(const Render_Shape_Rec &area, double x, double y)
{
    bool in = false;
    for (size_t i = 0, j = area.xs.size() - 1; i < area.xs.size(); j = i++)
        if ((area.ys[i] > y) != (area.ys[j] > y) &&
            x < area.xs[j] + (area.xs[i] - area.xs[j]) * (y - area.ys[j]) / (area.ys[i] - area.ys[j]))
            in = !in;
    return in;
}

} // namespace

TEST(Printed_Positions, EverySketchTextReadsOnWhatItStandsOn)
{
    // Every text of every sketch of the reviewed reports that stands on a
    // solid area (the last one drawn before it under its anchor) contrasts
    // with it by 4.5 at least: the plate numbers and the left thickness
    // dimension of the butt weld stand in white on its dark blue plates.
    int on_areas = 0;
    for (const fs::path &path : Reviewed_Documents()) {
        SCOPED_TRACE(path.filename().string());
        Render_Doc_Rec doc = Parse_File(path);
        for (const Render_Block_Rec &b : doc.blocks) {
            if (b.kind != RENDER_BLOCK_GRAPHIC) continue;
            Render_Drawing_Rec drawing;
            ASSERT_EQ(Render_Graphic_Drawing(&b.graphic, &drawing), 0);
            for (size_t k = 0; k < drawing.shapes.size(); k++) {
                const Render_Shape_Rec &text = drawing.shapes[k];
                if (text.kind != RENDER_SHAPE_TEXT || text.text.find_first_not_of(' ') == std::string::npos)
                    continue;
                for (size_t a = k; a-- > 0;) {
                    const Render_Shape_Rec &area = drawing.shapes[a];
                    if (area.kind != RENDER_SHAPE_AREA || !Inside(area, text.xs[0], text.ys[0])) continue;
                    if (area.fill == RENDER_FILL_SOLID) {
                        on_areas++;
                        EXPECT_GE(Contrast(text.colour, area.colour), 4.5)
                            << "\"" << text.text << "\" in #" << std::hex << text.colour << " on #"
                            << area.colour;
                    }
                    break;
                }
            }
        }
    }
    EXPECT_GT(on_areas, 10);
}
