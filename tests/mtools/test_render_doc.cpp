// A document written by the real writer (frame, headings, paragraphs with
// tabs and markup, a load table, a graphics block) rendered as HTML and shown
// in headless Chromium: the screenshot must exist and must not be blank.
#include <gtest/gtest.h>

#include "mtools/mavo.h"
#include "mtools/moliplot.h"
#include "mtools/moliplot_shapes.h"
#include "mtools/moliwrt.h"
#include "mtools/oliframe.h"
#include "output/basepath.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/kiv.h"
#include "platform/olirender.h"
#include "platform/oliview.h"
#include "platform/quorgrft.h"
#include "position_fixture.h"
#include "screenshot.h"
#include "testutil.h"

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using testutil::Read_File;
using testutil::U;

// Checks the structure only: each lead byte must be followed by the right number of continuation
// bytes before the text ends. The empty text is valid.
bool Valid_Utf8(const std::string &s)
{
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // n is the number of bytes that follow the lead byte, and 9 marks a byte that cannot lead.
        // For 0xE2 the shift by 4 gives 14, so two bytes follow; 0x80 matches no case and gives 9.
        size_t n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 9;
        // A sequence cut off at the end fails here, before the loop below could read past the
        // text: with size 3, i = 1 and n = 2, 3 >= 3 holds. For a plain ASCII byte the added 1
        // keeps the test from firing on the last character.
        if (n == 9 || i + n >= s.size() + (n ? 0 : 1)) return false;
        for (size_t k = 1; k <= n; k++)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n + 1;
    }
    return true;
}

struct Render_Doc : Position_Folder_Test {
    Render_Doc() : Position_Folder_Test("/tmp/renderdoc") {}
    void SetUp() override
    {
        // A fatal failure in the base SetUp only leaves that function; the macro ends this one
        // too, so nothing is written when the folders are not ready.
        ASSERT_NO_FATAL_FAILURE(Position_Folder_Test::SetUp());
        testutil::Write_File(data / "VERSION", "Orvo-Marto V2025.00\n");
    }
};

// A short report of a bolted lap joint, written as the program writes one.
void Write_Report(FILE *doc)
{
    OLI_setFlags(doc, 0x380);
    Doc_Printf(doc, "╬HNormalkraftverbindung\n");
    Doc_Printf(doc, "geschraubter Stoß (direkt, einseitig)\n");
    Doc_Printf(doc, "  ╬S%s, NA: %s", "EN 1993-1-8:2005 + AC:2009", "Deutschland");
    Doc_Printf(doc, "\n");
    Doc_Add_Space(0.3);
    Doc_End_Paragraph(doc);

    Oli_Printf_Heading(doc, 1, "Eingabedaten");
    Doc_Printf(doc, "╬_Bleche╬r\n");
    // One stop for each of the three tab marks in a plate line, counted in columns.
    double tabs[] = {8.0, 22.0, 36.0};
    Doc_Set_Tabs(2, nullptr, tabs, 3);
    Doc_Printf(doc, "Blech 1:╬tt = 10.0 mm╬tb = 120.0 mm╬tS 235\n");
    Doc_Printf(doc, "Blech 2:╬tt = 12.0 mm╬tb = 120.0 mm╬tS 355\n");
    Doc_Clear_Tabs();
    Doc_Printf(doc, "Materialsicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf  (genormt)\n", 1.0,
               1.25);
    // The two powers take different routes: the square is written with superscript markup, the
    // cube as a single character that the page shows as ³.
    Doc_Printf(doc, "Querschnittsfläche A = %.2lf cm╬/2╬r,  W = %.2lf cm·\n", 12.0, 24.0);
    Doc_End_Paragraph(doc);

    // Five load combinations: the table form.
    Doc_Printf(doc, "%s╬HSchnittgrößen\n", doc_message_prefix);
    Doc_End_Paragraph(doc);
    // The table is written under its own flags; the value used for the running text is set again
    // after the table ends.
    OLI_setFlags(doc, 0x280);
    std::fprintf(doc, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 3\n4.4 4.6 %.1lf\n", 14.5);
    std::fprintf(doc, " Lk       N╬\\Ed╬r  \n --       kN   \n");
    const double loads[] = {120.0, 85.5, 0.0, 140.25, 60.0};
    const char *names[] = {"Eigengewicht + Wind", "", "Montage", "Schnee", ""};
    for (int i = 0; i < 5; i++) {
        std::fprintf(doc, " %-4d", i + 1);
        // Both branches fill ten characters, so the names stay in one column: 85.5 gives four
        // blanks, 85.50 and a blank, while a zero load gives the dashes.
        if (loads[i] > 0.001)
            std::fprintf(doc, "%9.2lf ", loads[i]);
        else
            std::fprintf(doc, "     ---  ");
        if (*names[i]) std::fprintf(doc, "  %s", names[i]);
        std::fprintf(doc, "\n");
    }
    std::fprintf(doc, "#END_OF_TEXT\n");
    OLI_setYPositionCM(doc, 1, -0.5);
    OLI_setFlags(doc, 0x380);
    Doc_End_Paragraph(doc);
    OLI_setYPositionCM(doc, 1, 0.3);

    Oli_Printf_Heading(doc, 1, "Nachweise");
    Oli_Printf_Heading(doc, 2, "Abscheren der Schrauben");
    Doc_Set_Tab_Step(2, 3.0);
    // Equal values on both sides test the limit of the relation, which must still come out as ≥.
    Doc_Printf(doc, "Randabstand: ╬te╬\\1╬r = %.1lf mm %s 1.2%sd╬\\0╬r = %.1lf mm\n", 30.0,
               Doc_Get_Relation_Symbol_Ge(30.0f, 30.0f), "╬/.╬r", 30.0);
    Doc_Set_Tab_Step(2, 0.0);
    Doc_Printf(doc, "F╬\\v,Rd╬r = ║╬\\v╬r%sf╬\\ub╬r%sA / └╬\\M2╬r = %.2lf kN\n", "╬/.╬r", "╬/.╬r", 94.08);
    // The sign is worked out from the numbers, 140.25 against 94.08, but the verdict is picked by
    // hand. Whoever changes the values must keep the two in agreement.
    Doc_Printf(
        doc, "Lk 4: F╬\\v,Ed╬r = %.2lf kN %s F╬\\v,Rd╬r = %.2lf kN  %s\n", 140.25,
        Nachweis_Rule_Sign(Nachweis_Condition(140.25, NACHWEIS_AT_MOST, 94.08, NACHWEIS_TOLERANCE_FINE)),
        94.08, Doc_Get_Verdict_Not_Ok());
    Doc_Printf(doc, "Lk 1: U = %.3lf %s 1  %s\n", 1.0, Doc_Get_Relation_Symbol_Le(1.0f, 1.0f),
               Doc_Get_Verdict_Ok());
    Doc_Print_Violet_Hint(doc, "Lochspiel nach EN 1090-2 beachten");
    Doc_Add_Space(0.3);
    Doc_Printf(doc, "%s╬B%s\n", doc_message_prefix, Doc_Get_Text_Capacity_Not_Ensured());
    Doc_End_Paragraph(doc);

    // A sketch of the joint: a graphics block of 12 by 4 cm.
    Plot_Begin_Window(doc, 0.0, 0.0, 12.0, 4.0, 1.0, 1.0, 0.0, nullptr);
    Plot_Draw_Rectangle(1.0, 1.0, 11.0, 3.0);
    Util_Fprintf(doc, " -1\n");
    Doc_Printf(doc, "Skizze: Schraubenbild\n");
    Doc_End_Paragraph(doc);
}

} // namespace

// Follows one report through the whole chain: written, closed, turned into HTML, searched for its
// text, then photographed and judged by its pixels. Each stage needs the result of the one before.
TEST_F(Render_Doc, WrittenReportShowsInChromium)
{
    FILE *doc = Doc_Open_Output("12", "Zugstab Anschluss oben", 0, 6.0, 0);
    ASSERT_NE(doc, nullptr);
    Write_Report(doc);
    // The document must be closed before the viewer reads it, as buffered text may not have
    // reached the file until then.
    ASSERT_EQ(Doc_Close_Output(doc), 0);

    // The viewer writes the page beside the document; refresh mode opens nothing.
    fs::path document = dir / "AB12_01.OLI";
    int old_refresh = refresh_mode;
    refresh_mode = 1;
    // EXPECT rather than ASSERT, because a failure must not leave the test before the global
    // refresh_mode is put back.
    EXPECT_EQ(Quick_OLI_View("AB12", document.c_str()), 1);
    refresh_mode = old_refresh;
    fs::path page = dir / "AB12_01.html";
    ASSERT_TRUE(fs::exists(page));
    std::string html = Read_File(page);
    // Kept beside the screenshot for a look at them.
    fs::copy_file(document, fs::path(ZV_BINARY_DIR) / "render_doc.OLI", fs::copy_options::overwrite_existing);
    // Without the overwrite option a second run would throw, since the copies of the first run are
    // still there.
    fs::copy_file(page, fs::path(ZV_BINARY_DIR) / "render_doc.html", fs::copy_options::overwrite_existing);

    // What the reader of the page must find, in the order written.
    const std::string in_order[] = {
        U(u8"<title>POS. 12: Zugstab Anschluss oben</title>"),
        U(u8"<a href=\"#o0\">POS. 12: Zugstab Anschluss oben</a>"),
        U(u8"<div class=\"overlay\">"),
        U(u8"<span class=\"m-S\">Orvo-Mento V2025.00</span>"),
        U(u8"<span class=\"m-H\">Normalkraftverbindung</span>"),
        U(u8"geschraubter Stoß (direkt, einseitig)"),
        U(u8"Eingabedaten"),
        U(u8"Blech 1:<span class=\"tab\"></span>t = 10.0 mm"),
        U(u8"γ<sub>M0</sub>"),
        U(u8"cm<sup>2</sup>"),
        U(u8"W = 24.00 cm³"),
        U(u8"<th class=\"centre rule-double\">Lk</th>"),
        U(u8"<td class=\"right rule\">140.25</td><td>Schnee</td>"),
        U(u8"Abscheren der Schrauben"),
        U(u8"≥"),
        U(u8"<span class=\"m-H c-red\">&gt;</span>"),
        U(u8"<span class=\"m-H c-red\">nicht ok !!</span>"),
        U(u8"≤"),
        U(u8"<span class=\"m-H c-blue\">ok</span>"),
        U(u8"<span class=\"c-violet\">Lochspiel nach EN 1090-2 beachten !</span>"),
        U(u8"<span class=\"m-B c-red\">Tragfähigkeit nicht gewährleistet !!</span>"),
        U(u8"Grafik 12.0 &times; 4.0 cm"),
        U(u8"Skizze: Schraubenbild"),
    };
    // The search for each text starts behind the previous hit, so short entries such as ≤ cannot
    // match an earlier place. A missing text leaves the position unchanged, and the later ones are
    // still checked from there.
    size_t at = 0;
    for (const std::string &s : in_order) {
        size_t p = html.find(s, at);
        EXPECT_NE(p, std::string::npos) << "missing after " << at << ": " << s;
        if (p != std::string::npos) at = p + s.size();
    }
    // The tab stops of the plate lines (8, 22 and 36 columns of 0.2 cm) and the step 3.
    EXPECT_NE(html.find("data-tabs=\"1.6 4.4 7.2\""), std::string::npos);
    EXPECT_NE(html.find("data-step=\"0.6\""), std::string::npos);
    // No markup byte is left, and the page is well-formed UTF-8.
    EXPECT_EQ(html.find(U(u8"╬")), std::string::npos);
    EXPECT_TRUE(Valid_Utf8(html));

    // The skip comes after the text checks, so these count even where no browser is installed.
    if (!fs::exists(testutil::kChromium)) GTEST_SKIP() << "no /usr/bin/chromium for the screenshot";
    fs::path shot = fs::path(ZV_BINARY_DIR) / "render_doc.png";
    int r = testutil::Chromium_Screenshot(page, shot, dir / "chromium-profile", 900, 1300);
    ASSERT_EQ(r, 0) << "chromium failed";
    ASSERT_TRUE(fs::exists(shot));

    cairo_surface_t *png = cairo_image_surface_create_from_png(shot.c_str());
    // On failure cairo returns an error surface, not null, so the status has to be checked before
    // size and data are used.
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    EXPECT_EQ(w, 900);
    EXPECT_EQ(h, 1300);
    const unsigned char *data = cairo_image_surface_get_data(png);
    int stride = cairo_image_surface_get_stride(png);
    // Not blank: the grey desk, the white sheet and plenty of dark text pixels,
    // some of them red and blue (the verdicts).
    long dark = 0, red = 0, blue = 0;
    std::set<uint32_t> colours;
    for (int y = 0; y < h; y++) {
        // The stride is in bytes and may exceed 4 * w, so the row address is computed on the byte
        // pointer before the cast.
        const uint32_t *row = reinterpret_cast<const uint32_t *>(data + static_cast<long>(y) * stride);
        for (int x = 0; x < w; x++) {
            uint32_t p = row[x] & 0xFFFFFF;
            int R = (p >> 16) & 255, G = (p >> 8) & 255, B = p & 255;
            // The set stops growing at 64 entries, which bounds the work per pixel and is still
            // well above the 16 asked for below.
            if (colours.size() < 64) colours.insert(p);
            // The three counts are independent: a pixel of 190, 0, 0 has the sum 190 and counts as
            // dark and as red.
            dark += R + G + B < 200;
            red += R > 180 && G < 80 && B < 80;
            // Green must lie in a middle band, so 30, 130, 230 counts while a pure blue of 0, 0,
            // 255 does not.
            blue += B > 200 && R < 120 && G > 100 && G < 180;
        }
    }
    cairo_surface_destroy(png);
    EXPECT_GE(colours.size(), 16u);
    // The limits are low against the 1,170,000 pixels of the picture, so small changes in font or
    // layout do not break the test.
    EXPECT_GT(dark, 3000);
    EXPECT_GT(red, 30);
    EXPECT_GT(blue, 10);
}
