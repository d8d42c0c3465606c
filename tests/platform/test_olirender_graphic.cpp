// Drawing of the graphics blocks: what each record becomes (lines, areas and
// their fillings, texts with height, anchor and angle, pens, colours, line
// types, element brackets, symbols, pictures) in the window's paper
// centimetres, the SVG elements of the HTML page, and the cairo drawing of
// the PDF.
#include <gtest/gtest.h>

#include "platform/olirender.h"
#include "platform/olirender_graphic.h"
#include "testutil.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using testutil::Input;
using testutil::U;

// The HTML page of a document.
std::string Html(const std::string &text)
{
    Input in(text);
    return testutil::Written([&](FILE *out) { EXPECT_EQ(Oli_Render_Html(in.f, nullptr, out), 0); });
}

// A graphics block as the plot library opens it, on the window line
// "x from, x to, y from, y to", with the given records.
std::string Block(const std::string &window, const std::string &records)
{
    return "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n" + window + "\n" + records + " -1\n";
}

// The drawing of the first graphics block of a document.
Render_Drawing_Rec Drawing(const std::string &text)
{
    Input in(text);
    Render_Doc_Rec doc;
    EXPECT_EQ(Render_Parse_Document(in.f, &doc), 0);
    Render_Drawing_Rec d;
    for (const Render_Block_Rec &b : doc.blocks)
        if (b.kind == RENDER_BLOCK_GRAPHIC) {
            EXPECT_EQ(Render_Graphic_Drawing(&b.graphic, &d), 0);
            break;
        }
    return d;
}

// The <svg> element of the first graphics block of the page.
std::string Svg(const std::string &html)
{
    size_t a = html.find("<svg");
    size_t b = html.find("</svg>", a);
    return a == std::string::npos || b == std::string::npos ? std::string() : html.substr(a, b + 6 - a);
}

// Every element of a tag in an SVG text, each as its whole text.
std::vector<std::string> Elements(const std::string &svg, const std::string &tag)
{
    std::vector<std::string> out;
    for (size_t p = svg.find("<" + tag + " "); p != std::string::npos; p = svg.find("<" + tag + " ", p + 1)) {
        size_t end = svg.find(tag == "text" ? "</text>" : ">", p);
        out.push_back(svg.substr(p, end - p));
    }
    return out;
}

std::string Hex(const std::vector<unsigned char> &bytes)
{
    std::string s = "{";
    char b[3];
    for (size_t k = 0; k < bytes.size(); k++) {
        std::snprintf(b, sizeof b, "%02x", bytes[k]);
        s += b;
        if ((k + 1) % 64 == 0) s += "\n";
    }
    return s + "}\n";
}

cairo_status_t Append(void *closure, const unsigned char *data, unsigned int length)
{
    static_cast<std::vector<unsigned char> *>(closure)->insert(
        static_cast<std::vector<unsigned char> *>(closure)->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// A PNG of w by h pixels, all of one colour.
std::vector<unsigned char> Png(int w, int h, double r, double g, double b)
{
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t *cr = cairo_create(s);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::vector<unsigned char> bytes;
    cairo_surface_write_to_png_stream(s, Append, &bytes);
    cairo_surface_destroy(s);
    return bytes;
}

// A BMP of 2 by 2 pixels, 24 bits, bottom row first: blue, green / red, white.
std::vector<unsigned char> Bmp()
{
    std::vector<unsigned char> b(54 + 16, 0);
    auto le32 = [&](size_t at, uint32_t v) {
        for (int k = 0; k < 4; k++) b[at + k] = static_cast<unsigned char>(v >> (8 * k));
    };
    b[0] = 'B', b[1] = 'M';
    le32(2, static_cast<uint32_t>(b.size()));
    le32(10, 54);
    le32(14, 40);
    le32(18, 2);
    le32(22, 2);
    b[26] = 1;
    b[28] = 24;
    const unsigned char pixels[16] = {255, 0,   0,   0,   255, 0, 0, 0, /* row 2: */ 0,
                                      0,   255, 255, 255, 255, 0, 0};
    std::copy(pixels, pixels + 16, b.begin() + 54);
    return b;
}

// The beginning of a JPEG of 32 by 16 pixels: start, an APP0 segment, the frame header.
std::vector<unsigned char> Jpeg_Head()
{
    return {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x10,
            0x00, 0x20, 0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xFF, 0xD9};
}

} // namespace

// ---------------------------------------------------------------------------
// Lines and the window

TEST(Render_Drawing, LinesInWindowsOfEverySense)
{
    // The line record " 1  1 1 3 2" (cm) in a window 12 by 4. The first corner
    // of the window line is the lower left one on paper; SVG counts y down
    // from the top: with y up, Y = 4 - y; with y down (4 to 0), Y = y; with x
    // running leftwards (12 to 0), X = 12 - x.
    struct Case {
        const char *window;
        const char *line;
    } cases[] = {
        {"0.000000 12.000000 0.000000 4.000000", "<line x1=\"1\" y1=\"3\" x2=\"3\" y2=\"2\""},
        {"0.000000 12.000000 4.000000 0.000000", "<line x1=\"1\" y1=\"1\" x2=\"3\" y2=\"2\""},
        {"12 0 0 4", "<line x1=\"11\" y1=\"3\" x2=\"9\" y2=\"2\""},
        {"-2 10 -1 3", "<line x1=\"3\" y1=\"2\" x2=\"5\" y2=\"1\""}, // X = x + 2, Y = 3 - y
    };
    for (const Case &c : cases) {
        std::string svg = Svg(Html(Block(c.window, " 1  1 1 3 2\n")));
        std::vector<std::string> lines = Elements(svg, "line");
        ASSERT_EQ(lines.size(), 1u) << svg;
        EXPECT_EQ(lines[0].find(c.line), 0u) << c.window << "\n" << lines[0];
        // The default pen: black, pen 1.
        EXPECT_NE(lines[0].find("stroke=\"#000000\" stroke-width=\"0.025\""), std::string::npos) << lines[0];
        EXPECT_NE(svg.find("width=\"12cm\" height=\"4cm\" viewBox=\"0 0 12 4\""), std::string::npos) << svg;
    }
}

TEST(Render_Drawing, PensColoursLineTypesAndElements)
{
    // Settings made inside an element (30 ... 31) are undone at its end.
    Render_Drawing_Rec d = Drawing(Block("0 10 0 5", " 4 2\n"
                                                     "50 255 0 0\n"
                                                     " 38 2 0.1 0.05 0\n"
                                                     " 30\n 52\n"
                                                     " 6 0.04\n"
                                                     " 50 0 0 255\n"
                                                     " 38 0   0\n"
                                                     " 1  0 0 1 1\n"
                                                     " 31\n 53\n"
                                                     " 1  0 0 2 2\n"
                                                     "62 6\n"
                                                     " 4 4\n"
                                                     " 1  0 0 3 3\n"
                                                     "62 25\n" // an unset plot colour: no change
                                                     " 4 -3\n" // below the first pen: the thinnest
                                                     " 1  0 0 4 4\n"
                                                     " 51 10 20 30\n" // no line of its own
                                                     " 8 6\n 16 0.5\n 23 1 0\n 21 1\n 7 99\n"));
    ASSERT_EQ(d.shapes.size(), 4u);
    const Render_Shape_Rec &a = d.shapes[0], &b = d.shapes[1], &c = d.shapes[2], &e = d.shapes[3];
    EXPECT_EQ(a.colour, 0x0000FF);
    EXPECT_DOUBLE_EQ(a.width_cm, 0.04);
    EXPECT_TRUE(a.dash_cm.empty());
    EXPECT_EQ(b.colour, 0xFF0000);
    EXPECT_DOUBLE_EQ(b.width_cm, Render_Pen_Width_Cm(2));
    EXPECT_EQ(b.dash_cm, (std::vector<double>{0.1, 0.05}));
    EXPECT_EQ(c.colour, 0x1E1EFF); // plot colour 6: 30 30 255
    EXPECT_DOUBLE_EQ(c.width_cm, Render_Pen_Width_Cm(4));
    EXPECT_EQ(e.colour, 0x1E1EFF);
    EXPECT_DOUBLE_EQ(e.width_cm, Render_Pen_Width_Cm(0));
    // Pens grow thicker with their number.
    for (int pen = 1; pen <= 6; pen++) EXPECT_GT(Render_Pen_Width_Cm(pen), Render_Pen_Width_Cm(pen - 1));

    std::string svg = Svg(Html(Block("0 10 0 5", " 4 2\n50 255 0 0\n 38 2 0.1 0.05 0\n 1  0 0 2 2\n")));
    EXPECT_NE(svg.find("<line x1=\"0\" y1=\"5\" x2=\"2\" y2=\"3\" stroke=\"#ff0000\" stroke-width=\"0.035\" "
                       "stroke-dasharray=\"0.1 0.05\"/>"),
              std::string::npos)
        << svg;
}

// ---------------------------------------------------------------------------
// Areas

TEST(Render_Drawing, PolygonsRectanglesAndFillings)
{
    // Window 4 by 2, y up: Y = 2 - y.
    std::string svg =
        Svg(Html(Block("0 4 0 2", "50 30 30 255\n"
                                  " 18 3 0.000000 0.000000 2.000000 0.000000 1.000000 1.000000 \n"
                                  " 20  0\n"
                                  " 24  1.000000 2.000000 3.000000 0.000000\n"
                                  " 20  34\n"
                                  " 18 4 0 0 1 0 1 1 0 1\n"
                                  " 20  43\n 18 3 0 0 1 0 1 1\n"
                                  " 20  26\n 18 3 0 0 1 0 1 1\n"
                                  " 20  64\n 18 2 0 0 1 1\n" // two points: no area
                                  " 18 5 0 0 1 0 1 1\n")));  // fewer points than announced
    std::vector<std::string> polygons = Elements(svg, "polygon");
    ASSERT_EQ(polygons.size(), 6u) << svg;
    // Before the first filling record an area is solid in the drawing colour.
    EXPECT_EQ(polygons[0], "<polygon points=\"0,2 2,2 1,1\" fill=\"#1e1eff\"/");
    // Filling 0 is blank: the rectangle (left top right bottom) covers in white.
    EXPECT_EQ(polygons[1], "<polygon points=\"1,0 3,0 3,2 1,2\" fill=\"#ffffff\"/");
    // The hatched fillings refer to patterns of the drawing's own.
    EXPECT_EQ(polygons[2], "<polygon points=\"0,2 1,2 1,1 0,1\" fill=\"url(#g1p0)\"/");
    EXPECT_EQ(polygons[3], "<polygon points=\"0,2 1,2 1,1\" fill=\"url(#g1p1)\"/");
    EXPECT_EQ(polygons[4], "<polygon points=\"0,2 1,2 1,1\" fill=\"url(#g1p2)\"/");
    EXPECT_EQ(polygons[5], "<polygon points=\"0,2 1,2 1,1\" fill=\"#1e1eff\"/");
    std::vector<std::string> patterns = Elements(svg, "pattern");
    ASSERT_EQ(patterns.size(), 3u);
    EXPECT_NE(patterns[0].find("id=\"g1p0\""), std::string::npos);
    EXPECT_NE(patterns[0].find("rotate(45)"), std::string::npos);  // rising lines
    EXPECT_NE(patterns[1].find("rotate(-45)"), std::string::npos); // falling lines
    // Each pattern fills in the drawing colour with darker lines (0.55 of it).
    EXPECT_NE(
        svg.find(
            "<rect width=\"0.18\" height=\"0.18\" fill=\"#1e1eff\"/><line x1=\"0.09\" y1=\"0\" x2=\"0.09\" "
            "y2=\"0.18\" stroke=\"#10108c\""),
        std::string::npos)
        << svg;
    // The even-odd rule keeps the inner circle of a ring open.
    EXPECT_NE(svg.find("fill-rule=\"evenodd\""), std::string::npos);

    EXPECT_EQ(Render_Filling_Pattern(0), RENDER_FILL_BLANK);
    EXPECT_EQ(Render_Filling_Pattern(34), RENDER_FILL_HATCH_RISING);
    EXPECT_EQ(Render_Filling_Pattern(19), RENDER_FILL_HATCH_FALLING);
    EXPECT_EQ(Render_Filling_Pattern(11), RENDER_FILL_CROSS);
    EXPECT_EQ(Render_Filling_Pattern(55), RENDER_FILL_SOLID);
    EXPECT_EQ(Render_Filling_Pattern(59), RENDER_FILL_SOLID);

    // A second drawing on the page has patterns of its own names.
    std::string html = Html(Block("0 4 0 2", " 20  34\n 18 3 0 0 1 0 1 1\n") +
                            Block("0 4 0 2", " 20  34\n 18 3 0 0 1 0 1 1\n"));
    EXPECT_NE(html.find("id=\"g1p0\""), std::string::npos);
    EXPECT_NE(html.find("id=\"g2p0\""), std::string::npos);
}

// ---------------------------------------------------------------------------
// Texts

TEST(Render_Drawing, TextsWithHeightAnchorAndAngle)
{
    // Window 4 by 2, y up; the point (2, 1) is the middle of the window.
    // Height 0.36: font size 0.36 / 0.72 = 0.5; the baseline lies 0.18 below
    // a point of a middle anchor and 0.36 below one of a top anchor.
    std::string svg = Svg(Html(Block("0 4 0 2", " 13 0.360000\n"
                                                " 14 30.000000 0\n"
                                                " 10 2.000000 1.000000 2.000000 1.000000 210 «Maß»\n"
                                                " 9 2 1 2 1 228 «rechts oben»\n"
                                                " 9 2 1 2 1 466 «senkrecht»\n"
                                                " 2 2 1 «a < b & c»\n"
                                                " 3 2 1 «schräg»\n"
                                                " 14 -90.000000 0\n"
                                                " 10 2 1 2 1 466 «gedreht»\n"
                                                " 7 5\n"
                                                " 2 0.5 0.5 «Überschrift»\n"
                                                " 2 1 1 «»\n")));
    std::vector<std::string> texts = Elements(svg, "text");
    ASSERT_EQ(texts.size(), 7u) << svg;
    const char *fill = " fill=\"#000000\"";
    EXPECT_EQ(texts[0], std::string("<text x=\"2\" y=\"1.18\" font-size=\"0.5\"") + fill +
                            " text-anchor=\"middle\" transform=\"rotate(-30 2 1)\">" + U(u8"Maß"));
    // Record 9 is not turned by record 14.
    EXPECT_EQ(texts[1], std::string("<text x=\"2\" y=\"1.36\" font-size=\"0.5\"") + fill +
                            " text-anchor=\"end\">rechts oben");
    // 256 added to the anchor turns the text by 90 degrees.
    EXPECT_EQ(texts[2], std::string("<text x=\"2\" y=\"1.18\" font-size=\"0.5\"") + fill +
                            " text-anchor=\"middle\" transform=\"rotate(-90 2 1)\">senkrecht");
    // Record 2 stands on its baseline from its left end; XML signs are escaped.
    EXPECT_EQ(texts[3], std::string("<text x=\"2\" y=\"1\" font-size=\"0.5\"") + fill + ">a &lt; b &amp; c");
    EXPECT_EQ(texts[4], std::string("<text x=\"2\" y=\"1\" font-size=\"0.5\"") + fill +
                            " transform=\"rotate(-30 2 1)\">" + U(u8"schräg"));
    // -90 and the turn of 90 make no turn at all.
    EXPECT_EQ(texts[5], std::string("<text x=\"2\" y=\"1.18\" font-size=\"0.5\"") + fill +
                            " text-anchor=\"middle\">gedreht");
    // Font 5 of record 7: 13 pt bold, capitals 13 / 72 * 2.54 * 0.72 = 0.3302 cm high,
    // so the font size is 13 / 72 * 2.54 = 0.4586 cm.
    EXPECT_EQ(texts[6], std::string("<text x=\"0.5\" y=\"1.5\" font-size=\"0.459\"") + fill +
                            " font-weight=\"bold\">" + U(u8"Überschrift"));
}

TEST(Render_Drawing, AnchorSidesFollowTheWindowAxes)
{
    // Height 0.36 at (2, 1) of a window 4 by 2. In a window whose y runs
    // downwards the bottom of an anchor is on the side of the smaller y, on
    // paper its top: a "bottom" text hangs below the point (baseline 0.36
    // lower), a "top" one stands on it. Where x runs leftwards, left and
    // right change places. Centre and middle stay; plain texts stand on
    // their baseline from their left end in every window.
    struct Case {
        const char *window;
        int anchor;
        const char *y;
        const char *align;
    } cases[] = {
        {"0 4 0 2", 202, "1", " text-anchor=\"middle\""},
        {"0 4 0 2", 226, "1.36", " text-anchor=\"middle\""},
        {"0 4 2 0", 202, "1.36", " text-anchor=\"middle\""},
        {"0 4 2 0", 226, "1", " text-anchor=\"middle\""},
        {"0 4 2 0", 210, "1.18", " text-anchor=\"middle\""},
        {"4 0 0 2", 201, "1", " text-anchor=\"end\""},
        {"4 0 0 2", 212, "1.18", ""},
        {"4 0 2 0", 225, "1", " text-anchor=\"end\""},
        {"0 4 2 0", -1, "1", ""},
    };
    for (const Case &c : cases) {
        std::string record =
            c.anchor < 0 ? " 2 2 1 «T»\n" : " 9 2 1 2 1 " + std::to_string(c.anchor) + " «T»\n";
        std::vector<std::string> texts = Elements(Svg(Html(Block(c.window, " 13 0.36\n" + record))), "text");
        ASSERT_EQ(texts.size(), 1u) << c.window << " " << c.anchor;
        EXPECT_EQ(texts[0], std::string("<text x=\"2\" y=\"") + c.y +
                                "\" font-size=\"0.5\" fill=\"#000000\"" + c.align + ">T")
            << c.window << " " << c.anchor;
    }
}

// ---------------------------------------------------------------------------
// Symbols and pictures

TEST(Render_Drawing, SymbolsAsFramedPlaceholders)
{
    // A symbol picture fills its window (the record at the top left corner).
    Render_Drawing_Rec d = Drawing("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 2.000000 0 1.000000\n"
                                   "27 0 1.000000 %FONT%\\pfeil.ocm\n-1\n");
    ASSERT_EQ(d.shapes.size(), 1u);
    const Render_Shape_Rec &s = d.shapes[0];
    EXPECT_EQ(s.kind, RENDER_SHAPE_SYMBOL);
    EXPECT_EQ(s.text, "pfeil.ocm");
    EXPECT_DOUBLE_EQ(s.xs[0], 0);
    EXPECT_DOUBLE_EQ(s.ys[0], 0);
    EXPECT_DOUBLE_EQ(s.w_cm, 2);
    EXPECT_DOUBLE_EQ(s.h_cm, 1);
    // The logo of the user comment: a window whose y runs downwards.
    d = Drawing(
        "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n");
    ASSERT_EQ(d.shapes.size(), 1u);
    EXPECT_DOUBLE_EQ(d.shapes[0].w_cm, 1.2);
    EXPECT_DOUBLE_EQ(d.shapes[0].h_cm, 1.2);
    // Among other records a symbol is a small mark sized by its name.
    d = Drawing(Block("0 10 0 5", " 27 2.0 3.0 %FONT%\\DURCHM.OCM\n"));
    ASSERT_EQ(d.shapes.size(), 1u);
    EXPECT_DOUBLE_EQ(d.shapes[0].xs[0], 2);
    EXPECT_DOUBLE_EQ(d.shapes[0].ys[0], 2);
    EXPECT_NEAR(d.shapes[0].w_cm, 0.12 * 10 + 0.3, 1e-12);
    EXPECT_DOUBLE_EQ(d.shapes[0].h_cm, 0.4);
    std::string svg = Svg(Html(Block("0 10 0 5", " 27 2.0 3.0 %FONT%\\DURCHM.OCM\n")));
    EXPECT_NE(svg.find("<rect x=\"2\" y=\"2\" width=\"1.5\" height=\"0.4\""), std::string::npos) << svg;
    EXPECT_NE(svg.find(">DURCHM.OCM</text>"), std::string::npos) << svg;
}

TEST(Render_Drawing, PicturesEmbeddedOrAsPlaceholders)
{
    // Window 4 by 3, y up: the picture's top left corner (1, 2) is X 1, Y 1.
    const std::vector<unsigned char> png = Png(30, 15, 1, 0, 0);
    // Without a size the picture has its pixels at 300 dpi: 30 / 300 * 2.54 = 0.254 cm.
    Render_Drawing_Rec d = Drawing(Block("0 4 0 3", "75 4096 1 2 «.png»\n" + Hex(png) + " 1  0 0 1 1\n"));
    ASSERT_EQ(d.shapes.size(), 2u);
    const Render_Shape_Rec &p = d.shapes[0];
    EXPECT_EQ(p.kind, RENDER_SHAPE_PICTURE);
    EXPECT_EQ(p.mime, "image/png");
    EXPECT_EQ(p.bytes, png);
    EXPECT_EQ(p.pixels_w, 30);
    EXPECT_EQ(p.pixels_h, 15);
    EXPECT_DOUBLE_EQ(p.xs[0], 1);
    EXPECT_DOUBLE_EQ(p.ys[0], 1);
    EXPECT_NEAR(p.w_cm, 0.254, 1e-12);
    EXPECT_NEAR(p.h_cm, 0.127, 1e-12);
    EXPECT_EQ(d.shapes[1].kind, RENDER_SHAPE_LINE); // the record behind the bytes

    // A given resolution (flag 0x10) and scale (flag 0x1): 30 / 150 * 2.54 * 2 = 1.016.
    d = Drawing(Block("0 4 0 3", "75 4113 1 2 150 2 3 «.png»\n" + Hex(png)));
    ASSERT_EQ(d.shapes.size(), 1u);
    EXPECT_NEAR(d.shapes[0].w_cm, 1.016, 1e-12);
    EXPECT_NEAR(d.shapes[0].h_cm, 15 / 150.0 * 2.54 * 3, 1e-12);

    // A size of its own (flag 0x2), in the SVG as a data address.
    std::string svg = Svg(Html(Block("0 4 0 3", "75 4098 1 2 3 1.5 «.png»\n" + Hex(png))));
    EXPECT_NE(svg.find("<image x=\"1\" y=\"1\" width=\"3\" height=\"1.5\" preserveAspectRatio=\"none\" "
                       "href=\"data:image/png;base64,iVBORw0KGgo"),
              std::string::npos)
        << svg;

    struct Case {
        std::string records;
        const char *mime; // "" placeholder
        const char *name;
    } cases[] = {
        {"75 4096 0 3 «.bmp»\n" + Hex(Bmp()), "image/bmp", ".bmp"},
        {"75 4096 0 3 «.jpg»\n" + Hex(Jpeg_Head()), "image/jpeg", ".jpg"},
        // another format, a picture named by its path only, broken and missing bytes
        {"75 4096 0 3 «.gif»\n" + Hex({'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}), "", ".gif"},
        {"75 0 0 3 «C:\\Bilder\\foto.png»\n", "", "foto.png"},
        {"75 4096 0 3 «.png»\n{89504e47zz}\n", "", ".png"},
        {"75 4096 0 3 «.png»\n", "", ".png"},
    };
    for (const Case &c : cases) {
        d = Drawing(Block("0 4 0 3", c.records + " 1  0 0 1 1\n"));
        ASSERT_EQ(d.shapes.size(), 2u) << c.records;
        EXPECT_EQ(d.shapes[0].mime, c.mime) << c.records;
        EXPECT_EQ(d.shapes[0].text, c.name) << c.records;
        EXPECT_EQ(d.shapes[1].kind, RENDER_SHAPE_LINE) << c.records;
    }
    // The BMP is 2 pixels wide, the JPEG 32 by 16.
    d = Drawing(Block("0 4 0 3", "75 4096 0 3 «.jpg»\n" + Hex(Jpeg_Head())));
    EXPECT_EQ(d.shapes[0].pixels_w, 32);
    EXPECT_EQ(d.shapes[0].pixels_h, 16);
    svg = Svg(Html(Block("0 4 0 3", "75 0 0 3 «C:\\Bilder\\foto.png»\n")));
    EXPECT_NE(svg.find("<g class=\"placeholder\"><rect x=\"0\" y=\"0\" width=\"4\" height=\"3\""),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find(">foto.png</text>"), std::string::npos) << svg;
}

// ---------------------------------------------------------------------------
// cairo and PDF

namespace {

struct Canvas {
    cairo_surface_t *surface;
    cairo_t *cr;
    Canvas(int w, int h)
    {
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    ~Canvas()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    uint32_t At(int x, int y)
    {
        cairo_surface_flush(surface);
        const unsigned char *row =
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const uint32_t *>(row)[x] & 0xFFFFFF;
    }
};

} // namespace

TEST(Render_Drawing, CairoDrawsTheSamePicture)
{
    // Window 4 by 2 cm, y up, at 20 pixels a centimetre, 10 pixels from the left and top:
    // X px = 10 + 20 x, Y px = 10 + 20 (2 - y).
    Render_Drawing_Rec d =
        Drawing(Block("0 4 0 2", "50 255 0 0\n 18 4 0 0 1 0 1 1 0 1\n"     // red, lower left
                                 "50 0 0 255\n 6 0.2\n 1  2 0.5 4 0.5\n"   // thick blue, low
                                 "50 224 224 224\n 20  34\n 24  2 2 4 1\n" // hatched, upper right
                                 " 20  0\n 24  3 2 4 1.5\n"                // blank over it
                                 "75 4098 0 2 0.5 0.5 «.bmp»\n" +
                                     Hex(Bmp())));
    Canvas c(120, 70);
    Render_Drawing_Cairo(c.cr, d, 10, 10, 20);
    EXPECT_EQ(cairo_status(c.cr), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(c.At(20, 45), 0xFF0000u); // (0.5, 0.5): red
    EXPECT_EQ(c.At(20, 25), 0xFFFFFFu); // (0.5, 1.5): nothing
    EXPECT_EQ(c.At(70, 40), 0x0000FFu); // (3, 0.5): the line, 0.2 cm = 4 px wide
    EXPECT_EQ(c.At(70, 46), 0xFFFFFFu);
    EXPECT_EQ(c.At(85, 15), 0xFFFFFFu); // (3.75, 1.75): the blank box
    // The hatched box: its colour and darker lines.
    bool fill = false, lines = false;
    for (int x = 52; x < 68; x++)
        for (int y = 12; y < 28; y++) {
            fill |= c.At(x, y) == 0xE0E0E0u;
            lines |= ((c.At(x, y) >> 16) & 255) < 220; // thin lines, blended
        }
    EXPECT_TRUE(fill);
    EXPECT_TRUE(lines);
    // The BMP of 0.5 cm (10 px) at the top left corner: red and white above
    // blue and green (taken at the middles of its pixels, 5 px each).
    EXPECT_EQ(c.At(12, 12), 0xFF0000u);
    EXPECT_EQ(c.At(17, 12), 0xFFFFFFu);
    EXPECT_EQ(c.At(12, 17), 0x0000FFu);
    EXPECT_EQ(c.At(17, 17), 0x00FF00u);

    // A text turned by 90 degrees stands upright: taller than wide.
    d = Drawing(Block("0 4 0 2", " 13 0.5\n 9 2 1 2 1 466 «MMMM»\n"));
    Canvas t(100, 70);
    Render_Drawing_Cairo(t.cr, d, 10, 10, 20);
    int xmin = 100, xmax = 0, ymin = 70, ymax = 0;
    for (int x = 0; x < 100; x++)
        for (int y = 0; y < 70; y++)
            if (t.At(x, y) != 0xFFFFFFu) {
                xmin = std::min(xmin, x), xmax = std::max(xmax, x);
                ymin = std::min(ymin, y), ymax = std::max(ymax, y);
            }
    EXPECT_GT(ymax - ymin, 2 * (xmax - xmin));
    EXPECT_NEAR((xmin + xmax) / 2.0, 50, 3); // centred on (2, 1)
    EXPECT_NEAR((ymin + ymax) / 2.0, 30, 3);
}

TEST(Render_Drawing, PdfEmbedsThePictures)
{
    std::string text =
        Block("0 4 0 3", "75 4096 0 3 «.png»\n" + Hex(Png(8, 8, 0, 1, 0)) + "75 4096 1 3 «.jpg»\n" +
                             Hex(Jpeg_Head()) + " 13 0.3\n 2 1 1 «Text»\n 1  0 0 4 3\n");
    Input in(text);
    FILE *out = std::tmpfile();
    ASSERT_EQ(Oli_Render_Pdf(in.f, nullptr, out), 0);
    const std::string pdf = testutil::Stream_Text(out);
    std::fclose(out);
    EXPECT_EQ(pdf.compare(0, 5, "%PDF-"), 0);
    EXPECT_NE(pdf.find("/DCTDecode"), std::string::npos); // the JPEG as it is
    size_t images = 0;
    for (size_t p = pdf.find("/Subtype /Image"); p != std::string::npos;
         p = pdf.find("/Subtype /Image", p + 1))
        images++;
    EXPECT_EQ(images, 2u);
}
