// Drawing of the graphics blocks: records to shapes, shapes to SVG and cairo.
#include "platform/olirender_graphic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <tuple>

#include <cairo.h>

namespace {

// Turns the stored records of a graphics block into a list of shapes in cm on paper, and draws
// that list as inline SVG or through cairo. Builder walks the record lines in order, keeps the
// current pen in a Pen_State and copies it into each shape as it is added, so the order of the
// records decides both the look and what covers what. Render_Graphic_Drawing fills the drawing
// first; Render_Drawing_Svg and Render_Drawing_Cairo then read it without changing it. Both
// writers share the text, placeholder and hatch measures, so a change to one side needs the same
// change on the other. A picture whose bytes cannot be used becomes a framed placeholder with its
// name.
constexpr char QUOTE_OPEN = static_cast<char>(static_cast<unsigned char>('«'));
constexpr char QUOTE_CLOSE = static_cast<char>(static_cast<unsigned char>('»'));
constexpr double PI = 3.14159265358979323846;
constexpr double COORD_LIMIT = 1e5; // cm; what lies further off is put at this distance
// Text heights are stored as the height of the capitals; the writers divide by this share to get
// the font size, so 0.25 cm becomes a font of 0.25 / 0.72 = 0.347 cm.
constexpr double CAP_HEIGHT = 0.72; // height of the capitals as a share of the font size
// Limit of the decoded bytes of one embedded picture, 33554432; a picture above it is shown as a
// placeholder.
constexpr size_t MAX_PICTURE_BYTES = 32u << 20;
constexpr size_t MAX_ELEMENT_DEPTH = 256;
constexpr size_t MAX_POLYGON_POINTS = 100000;
// Checked before a surface is created: at four bytes a pixel the limit of 16777216 pixels already
// means 64 MB of memory.
constexpr long MAX_PICTURE_PIXELS = 4096L * 4096L;
// Measured at right angles to the lines. The SVG pattern uses it as its tile size, the cairo code
// widens it to a step along x.
constexpr double HATCH_SPACING = 0.18; // cm between hatch lines
constexpr double HATCH_WIDTH = 0.012;  // cm
constexpr const char *FONT_FAMILY = "DejaVu Sans";
constexpr const char *SVG_FONTS = "'DejaVu Sans', 'Liberation Sans', Arial, sans-serif";

// The 30 plot colours as the report sketches set them; entries 21 to 28 are unset.
const int plot_colours[30] = {
    0x000000, 0xFFFFFF, 0x6E6E6E, 0xFF6464, 0xFF3232, 0x7D7DFF, 0x1E1EFF, 0x1E1E96, 0x64FF64, 0x006200,
    0x1E961E, 0xFFFF64, 0xFFFF32, 0x804000, 0x808000, 0xE0E0E0, 0x48457E, 0xE9E9E9, 0xFAFAFA, 0xA54BA5,
    0xAB0C24, -1,       -1,       -1,       -1,       -1,       -1,       -1,       -1,       0x000000,
};

// One record line: its number, the numbers behind it and the rest of the line.
struct Record {
    int number = -1;
    // The leading numbers of the line in their order. Their count is not checked here, so each
    // user tests the size before it takes a value.
    std::vector<double> v;
    // Begins at the first thing behind the numbers that is not a number, such as a quoted text or
    // the name of a symbol.
    std::string rest;
};

// Splits a line such as "1 0 0 5 2.5" into number 1, the values 0, 0, 5, 2.5 and an empty rest. On
// false the record still holds what it had before, so it must not be used then.
[[nodiscard]] bool Parse_Record(const std::string &line, Record &r)
{
    const char *s = line.c_str();
    while (*s == ' ' || *s == '\t') s++;
    if (*s < '0' || *s > '9') return false;
    char *end = nullptr;
    long n = std::strtol(s, &end, 10);
    // The number must stand alone: "12abc" and "1.5" are no records. A number too long for a long
    // comes back from strtol as its greatest value and fails the upper limit too.
    if (end == s || (*end && *end != ' ' && *end != '\t') || n > 100000) return false;
    r.number = static_cast<int>(n);
    r.v.clear();
    const char *p = end;
    // Leaves room for a point count and the coordinate pairs of the largest polygon, 1 + 2 *
    // 100000 values.
    while (r.v.size() < 2 * MAX_POLYGON_POINTS + 2) {
        while (*p == ' ' || *p == '\t') p++;
        // Only plain decimal numbers: strtod would also take "inf" or "nan".
        if (!((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.')) break;
        double d = std::strtod(p, &end);
        // A lone sign leaves end at p, and a number beyond the range of a double comes back
        // infinite; either ends the values, and the rest of the line begins there.
        if (end == p || !std::isfinite(d)) break;
        r.v.push_back(d);
        p = end;
    }
    r.rest = p;
    return true;
}

// The text between « and the last » (to the end of the line without a »).
std::string Quoted(const std::string &rest)
{
    size_t a = rest.find(QUOTE_OPEN);
    if (a == std::string::npos) return std::string();
    // Searching from the end keeps marks inside the text: of two quoted parts on one line, the
    // result runs from the first opening mark to the last closing one.
    size_t b = rest.rfind(QUOTE_CLOSE);
    // A closing mark that stands before the opening one does not count; the text then runs to the
    // end of the line.
    if (b == std::string::npos || b <= a) b = rest.size();
    return rest.substr(a + 1, b - a - 1);
}

std::string Trim(const std::string &s)
{
    size_t a = s.find_first_not_of(" \t");
    // A line of blanks has no first character to cut from, so it gives the empty string before
    // substr is called.
    if (a == std::string::npos) return std::string();
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// The last part of a path ("%FONT%\pfeil.ocm" gives "pfeil.ocm").
std::string Base_Name(const std::string &path)
{
    size_t k = path.find_last_of("\\/");
    return k == std::string::npos ? path : path.substr(k + 1);
}

int Clamp_Colour(double r, double g, double b)
{
    // Clamping comes before the cast, since a double outside the range of int must not be
    // converted. Fractions are cut off: 300, -5 and 127.9 give 0xFF007F.
    auto c = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

// The colour darkened for hatch lines.
int Darker(int colour)
{
    int r = (colour >> 16) & 255, g = (colour >> 8) & 255, b = colour & 255;
    // The test takes the sum of the three parts alone, so a bright yellow such as 0xFFFF64 (255 +
    // 255 + 100 = 610) gets the grey lines as well, while 0xFF6464 (455) is darkened to 0x8C3737.
    if (r + g + b > 600) // white and near white: grey lines
        return 0x8C8C8C;
    return (static_cast<int>(r * 0.55) << 16) | (static_cast<int>(g * 0.55) << 8) |
           static_cast<int>(b * 0.55);
}

// ---------------------------------------------------------------------------
// Pictures

uint32_t Be32(const unsigned char *p)
{
    // The bytes are widened to unsigned before the shift; as int, a first byte of 0x80 or more
    // would be shifted into the sign bit. The caller sees to it that four bytes are there.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
// PNG and JPEG store their numbers with the high byte first, BMP with the low byte first, hence
// the two pairs of readers.
uint32_t Be16(const unsigned char *p) { return (uint32_t(p[0]) << 8) | p[1]; }
uint32_t Le32(const unsigned char *p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint32_t Le16(const unsigned char *p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8); }

// The format of picture bytes and their size in pixels; false when the bytes
// are none of PNG, BMP and JPEG or their size cannot be read.
[[nodiscard]] bool Picture_Format(const std::vector<unsigned char> &b, std::string &mime, int &w, int &h)
{
    size_t n = b.size();
    long pw = 0, ph = 0;
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Behind the eight bytes of the signature stand the length and the name of the first chunk, so
    // IHDR is at 12, the width at 16 and the height at 20.
    if (n >= 24 && std::memcmp(b.data(), png, 8) == 0 && std::memcmp(b.data() + 12, "IHDR", 4) == 0) {
        mime = "image/png";
        pw = Be32(&b[16]);
        ph = Be32(&b[20]);
    } else if (n >= 30 && b[0] == 'B' && b[1] == 'M') {
        mime = "image/bmp";
        // Width and height of a BMP are signed. A negative height means that the rows run from top
        // to bottom, so its sign is dropped for the size; a negative width fails the range check
        // at the end.
        pw = static_cast<int32_t>(Le32(&b[18]));
        ph = static_cast<int32_t>(Le32(&b[22]));
        ph = ph < 0 ? -ph : ph;
    } else if (n >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
        mime = "image/jpeg";
        // Walks the JPEG segments from behind the start marker until a frame header gives the
        // size. Running out of bytes leaves the size at 0, which the check at the end turns into
        // false.
        size_t i = 2;
        while (i + 4 <= n && pw == 0) {
            if (b[i] != 0xFF) return false;
            unsigned m = b[i + 1];
            // A marker may be preceded by extra 0xFF bytes; one of them is skipped at a time until
            // the marker's code follows.
            if (m == 0xFF) {
                i++;
                continue;
            }
            // These markers stand alone without a length field; reading one would take the bytes
            // of the next segment for a length.
            if (m == 0x01 || (m >= 0xD0 && m <= 0xD9)) {
                i += 2;
                continue;
            }
            size_t len = Be16(&b[i + 2]);
            // The codes 0xC0 to 0xCF are frame headers, except 0xC4, 0xC8 and 0xCC, whose contents
            // hold no picture size.
            if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
                // From the marker on: two bytes of marker, two of length, one of sample precision,
                // then the height at 5 and the width at 7, nine bytes in all.
                if (i + 9 > n) return false;
                ph = Be16(&b[i + 5]);
                pw = Be16(&b[i + 7]);
                break;
            }
            // The length counts its own two bytes, so a smaller value is broken data and ends the
            // search.
            if (len < 2) return false;
            i += 2 + len;
        }
    } else {
        return false;
    }
    // The bounds also make the casts to int below fit.
    if (pw <= 0 || ph <= 0 || pw > 100000 || ph > 100000) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

// Reads the hex bytes of an embedded picture: from a line beginning with "{"
// up to "}". Moves k behind the lines used; false when they are broken.
[[nodiscard]] bool Picture_Bytes(const std::vector<std::string> &records, size_t &k,
                                 std::vector<unsigned char> &out)
{
    // On entry k is the line behind the picture record. Without an opening brace there it stays
    // where it is, and the line is read as an ordinary record.
    if (k >= records.size() || Trim(records[k]).compare(0, 1, "{") != 0) return false;
    bool open = false;
    // The first digit of a pair, or -1 between pairs. It lives outside the loop over the lines, so
    // a byte may be split between two lines.
    int high = -1;
    for (; k < records.size(); k++) {
        for (char c : records[k]) {
            if (c == ' ' || c == '\t') continue;
            if (!open) {
                if (c != '{') return false;
                open = true;
                continue;
            }
            if (c == '}') {
                // The return skips the loop's own step, so k is moved by hand to the line behind
                // the brace. What follows the brace on its line is dropped.
                k++;
                // A digit left without its partner makes the whole picture broken.
                return high < 0;
            }
            int v = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
            if (v < 0 || out.size() >= MAX_PICTURE_BYTES) {
                // skip the rest of the bytes so that they are not read as records
                for (; k < records.size(); k++)
                    if (records[k].find('}') != std::string::npos) {
                        k++;
                        return false;
                    }
                return false;
            }
            if (high < 0) {
                high = v;
            } else {
                out.push_back(static_cast<unsigned char>(high * 16 + v));
                high = -1;
            }
        }
    }
    // By now k is behind the last record, so the caller's loop ends after this picture.
    return false; // no closing brace
}

std::string Base64(const std::vector<unsigned char> &b)
{
    static const char *abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((b.size() + 2) / 3 * 4);
    for (size_t i = 0; i < b.size(); i += 3) {
        // Three bytes make 24 bits, written as four groups of six. The single byte 0x4D gives the
        // groups 19 and 16 and two fill signs: "TQ==".
        uint32_t v = uint32_t(b[i]) << 16;
        if (i + 1 < b.size()) v |= uint32_t(b[i + 1]) << 8;
        if (i + 2 < b.size()) v |= b[i + 2];
        out.push_back(abc[(v >> 18) & 63]);
        out.push_back(abc[(v >> 12) & 63]);
        out.push_back(i + 1 < b.size() ? abc[(v >> 6) & 63] : '=');
        out.push_back(i + 2 < b.size() ? abc[v & 63] : '=');
    }
    return out;
}

// ---------------------------------------------------------------------------
// Records to shapes

struct Pen_State {
    int colour = 0x000000;
    int hatch_colour = -1; // -1: the drawing colour darkened
    // Set by record 4 through the table of pens or by record 6 directly in cm; the later one
    // counts.
    double width = Render_Pen_Width_Cm(1);
    // Lengths in cm, drawn and left out in turn; empty for an unbroken line.
    std::vector<double> dash;
    int filling = -1; // -1: no record 20 yet (solid)
    // Height of the capitals in cm, not the font size. Record 7 derives it from a format code,
    // record 13 sets it directly.
    double height = 0.25;
    int bold = 0;
    double angle = 0; // last record 14
};

// Reads the records of one graphic and appends shapes to one drawing. It holds references to both,
// so they must outlive it. Shapes carry copies of the pen, so a later pen record does not change
// what is already drawn.
struct Builder {
    const Render_Graphic_Rec &g;
    Render_Drawing_Rec &d;
    // The window's first x and last y, which lie at the left and top edges of the paper, and the
    // direction of each axis as 1 or -1.
    double x1 = 0, y2 = 0, sx = 1, sy = 1;
    Pen_State st;
    std::vector<Pen_State> stack;

    Builder(const Render_Graphic_Rec &graphic, Render_Drawing_Rec &drawing) : g(graphic), d(drawing)
    {
        const double *w = g.window;
        x1 = w[0];
        y2 = w[3];
        sx = w[1] >= w[0] ? 1 : -1;
        sy = w[3] >= w[2] ? 1 : -1;
        // When the window's size comes out infinite, the drawing is 10 by 5 cm; the origin and
        // directions are then set so that x from 0 to 10 and y from 0 to 5 fill it.
        if (!Render_Graphic_Window_Size(&g, &d.width_cm, &d.height_cm)) x1 = 0, y2 = 5, sx = sy = 1;
    }

    double X(double x) const { return std::clamp((x - x1) * sx, -COORD_LIMIT, COORD_LIMIT); }
    // Paper y runs downwards from the top edge. In a window with y from 0 to 5, y = 1 lands at 4;
    // in one from 5 to 0, y2 is 0 and sy is -1, so y = 1 lands at 1.
    double Y(double y) const { return std::clamp((y2 - y) * sy, -COORD_LIMIT, COORD_LIMIT); }

    // The reference points into the shapes vector, and the next Add may move the vector's
    // contents, so finish one shape before adding another.
    Render_Shape_Rec &Add(int kind)
    {
        Render_Shape_Rec s{};
        s.kind = kind;
        s.colour = st.colour;
        s.width_cm = st.width;
        s.dash_cm = st.dash;
        s.fill = st.filling < 0 ? RENDER_FILL_SOLID : Render_Filling_Pattern(st.filling);
        // Worked out for each shape, so the hatch lines follow changes of the drawing colour until
        // a record 51 gives them a colour of their own.
        s.hatch_colour = st.hatch_colour >= 0 ? st.hatch_colour : Darker(st.colour);
        s.height_cm = st.height;
        s.bold = st.bold;
        d.shapes.push_back(std::move(s));
        return d.shapes.back();
    }

    void Line(double ax, double ay, double bx, double by)
    {
        Render_Shape_Rec &s = Add(RENDER_SHAPE_LINE);
        s.xs = {X(ax), X(bx)};
        s.ys = {Y(ay), Y(by)};
    }

    // The coordinates stand as x, y pairs from index first on; the caller makes sure that 2 *
    // points values are there. Fewer than three points enclose nothing and add no shape.
    void Area(const std::vector<double> &v, size_t first, size_t points)
    {
        if (points < 3) return;
        Render_Shape_Rec &s = Add(RENDER_SHAPE_AREA);
        for (size_t k = 0; k < points; k++) {
            s.xs.push_back(X(v[first + 2 * k]));
            s.ys.push_back(Y(v[first + 2 * k + 1]));
        }
    }

    // A text at (x, y); anchor -1 for the plain text records.
    void Text(double x, double y, int anchor, bool turned, const std::string &rest)
    {
        std::string cp850 = Quoted(rest);
        std::string text = Render_Text_To_Utf8(cp850.c_str());
        // Returns before Add, so a record without quoted text leaves no shape behind.
        if (text.empty()) return;
        Render_Shape_Rec &s = Add(RENDER_SHAPE_TEXT);
        s.xs = {X(x)};
        s.ys = {Y(y)};
        s.text = std::move(text);
        s.angle_deg = turned ? st.angle : 0;
        s.h_align = RENDER_ALIGN_LEFT;
        s.v_align = RENDER_ALIGN_BASELINE;
        // What is left after taking off 200 is read as bits: the pair under mask 6 for the
        // horizontal side, the pair under 24 for the vertical one. Anchor 210 leaves 10, centred
        // and in the middle; 222 leaves 22, right and top. Outside 200 to 711 the text stays at
        // left and baseline.
        int code = anchor - 200;
        if (anchor >= 0 && code >= 0 && code < 512) {
            // This bit adds a quarter turn on top of the angle from record 14, then is removed so
            // that the side bits remain.
            if (code >= 256) {
                s.angle_deg += 90;
                code -= 256;
            }
            bool right = code & 4, top = code & 16;
            // The sides of an anchor are those of the window's own axes: in a
            // window whose y runs downwards the "bottom" of a text is the
            // side toward the smaller y, its top on paper (the sketches place
            // their labels so, such as a scale label at the window's upper
            // corner with the bottom anchor); likewise left and right in a
            // window whose x runs leftwards.
            if (sx < 0 && (code & 6) != 2) right = !right;
            if (sy < 0 && (code & 24) != 8) top = !top;
            s.h_align = (code & 6) == 2 ? RENDER_ALIGN_CENTRE
                        : right         ? RENDER_ALIGN_RIGHT
                                        : RENDER_ALIGN_LEFT;
            s.v_align = (code & 24) == 8 ? RENDER_ALIGN_MIDDLE
                        : top            ? RENDER_ALIGN_TOP
                                         : RENDER_ALIGN_BASELINE;
        }
    }

    // A symbol or picture placeholder of a name at the top left corner (x, y).
    Render_Shape_Rec &Placed(int kind, double x, double y, const std::string &name)
    {
        Render_Shape_Rec &s = Add(kind);
        s.xs = {X(x)};
        s.ys = {Y(y)};
        s.text = Render_Text_To_Utf8(Base_Name(Trim(name)).c_str());
        return s;
    }

    void Symbol(const Record &r)
    {
        if (r.v.size() < 2) return;
        Render_Shape_Rec &s = Placed(RENDER_SHAPE_SYMBOL, r.v[0], r.v[1], r.rest);
        // A symbol at the top left corner of its window is the whole picture;
        // elsewhere it is a small mark among the other records.
        if (std::fabs(s.xs[0]) < 0.05 && std::fabs(s.ys[0]) < 0.05) {
            s.w_cm = d.width_cm;
            s.h_cm = d.height_cm;
        } else {
            // The width grows with the name, counted in bytes: "pfeil.ocm" has 9 and gives 0.12 *
            // 9 + 0.3 = 1.38 cm.
            s.w_cm = std::clamp(0.12 * static_cast<double>(s.text.size()) + 0.3, 0.6, 4.0);
            s.h_cm = 0.4;
        }
    }

    // Record 75: flags, x, y, [dpi], [scale x, y], [width, height], «name»,
    // and with flag 0x1000 the file's bytes on the lines behind it.
    void Picture(const Record &r, size_t &k)
    {
        if (r.v.size() < 3) return;
        // Clamped before the cast, since converting a negative or too large double to unsigned is
        // undefined.
        unsigned flags = static_cast<unsigned>(std::clamp(r.v[0], 0.0, 4294967295.0));
        size_t at = 3;
        // The optional values have no fixed places: the flags tell which groups are present, and
        // they must be taken in the order of the record. With flags 2 and the values 2, 1, 1, 6,
        // 4, the 6 and 4 are width and height. A value missing at the end gives the fallback.
        auto next = [&](double fallback) { return at < r.v.size() ? r.v[at++] : fallback; };
        double dpi = flags & 0x30 ? next(300) : 300;
        double fx = 1, fy = 1, w = 0, h = 0;
        if (flags & 0x1) {
            fx = next(1);
            fy = next(1);
        }
        if (flags & 0xE) {
            w = next(0);
            h = next(0);
        }
        Render_Shape_Rec &s = Placed(RENDER_SHAPE_PICTURE, r.v[1], r.v[2], Quoted(r.rest));
        std::vector<unsigned char> bytes;
        // Moves k over the hex lines even when the bytes turn out broken, so that they are not
        // read as drawing records.
        bool have = (flags & 0x1000) && Picture_Bytes(g.records, k, bytes);
        std::string mime;
        int pw = 0, ph = 0;
        // An empty mime is the sign for both writers to draw the placeholder; it is filled only
        // together with a pixel size above 0.
        if (have && Picture_Format(bytes, mime, pw, ph)) {
            s.mime = mime;
            s.pixels_w = pw;
            s.pixels_h = ph;
            s.bytes = std::move(bytes);
        }
        // Without a usable size in the record the pixels decide: 600 pixels at 300 dpi are 600 /
        // 300 * 2.54 = 5.08 cm, times the scale. Where no pixels are known the frame is 4 by 3 cm.
        if (!(w > 0.01 && h > 0.01)) {
            if (!(dpi > 1)) dpi = 300;
            w = s.pixels_w > 0 ? s.pixels_w / dpi * 2.54 * std::fabs(fx) : 4.0;
            h = s.pixels_h > 0 ? s.pixels_h / dpi * 2.54 * std::fabs(fy) : 3.0;
        }
        s.w_cm = std::clamp(std::fabs(w), 0.05, 100.0);
        s.h_cm = std::clamp(std::fabs(h), 0.05, 100.0);
    }

    // Carries out the records in order. Records with too few values are skipped and leave the pen
    // as it was.
    void Run()
    {
        Record r;
        const std::vector<std::string> &lines = g.records;
        for (size_t k = 0; k < lines.size();) {
            // k moves on before the record is handled, because a picture record reads on from the
            // line behind it. Lines that are no records are passed over.
            if (!Parse_Record(lines[k++], r)) continue;
            const std::vector<double> &v = r.v;
            switch (r.number) {
            case 1:
                if (v.size() >= 4) Line(v[0], v[1], v[2], v[3]);
                break;
            case 2:
            case 3:
                if (v.size() >= 2) Text(v[0], v[1], -1, r.number == 3, r.rest);
                break;
            case 9:
            case 10:
                if (v.size() >= 5)
                    Text(v[0], v[1], static_cast<int>(std::clamp(v[4], -1.0, 1e6)), r.number == 10, r.rest);
                break;
            case 4:
                if (!v.empty())
                    st.width = Render_Pen_Width_Cm(static_cast<int>(std::clamp(v[0], -1.0, 1000.0)));
                break;
            case 6:
                if (!v.empty() && v[0] > 0) st.width = std::clamp(v[0], 0.005, 1.0);
                break;
            case 7:
                // The range is checked first because the value is cast to a format code. A font of
                // 10 points gives 10 * 2.54 / 72 * 0.72 = 0.254 cm of capital height.
                if (!v.empty() && v[0] >= 0 && v[0] <= 10) {
                    int f = static_cast<int>(v[0]);
                    st.height = Render_Format_Points(f) * 2.54 / 72.0 * CAP_HEIGHT;
                    st.bold = f == 5;
                }
                break;
            case 13:
                if (!v.empty() && v[0] > 0) st.height = std::clamp(v[0], 0.02, 20.0);
                break;
            case 14:
                if (!v.empty()) st.angle = std::fmod(v[0], 360.0);
                break;
            case 18:
                if (!v.empty() && v[0] >= 3) {
                    // The count is limited before the cast and then cut to the pairs really
                    // present: a count of 5 with four pairs behind it draws four corners.
                    size_t n = static_cast<size_t>(std::min(v[0], static_cast<double>(MAX_POLYGON_POINTS)));
                    Area(v, 1, std::min(n, (v.size() - 1) / 2));
                }
                break;
            case 20:
                // Negative values become 0, a blank filling, so a record cannot bring back the
                // unset state -1; taking a saved pen from the stack can.
                if (!v.empty()) st.filling = static_cast<int>(std::clamp(v[0], 0.0, 1e6));
                break;
            case 24:
                if (v.size() >= 4) {
                    // The record gives two opposite corners; the polygon goes round them as (x1,
                    // y1), (x2, y1), (x2, y2), (x1, y2).
                    std::vector<double> c = {v[0], v[1], v[2], v[1], v[2], v[3], v[0], v[3]};
                    Area(c, 0, 4);
                }
                break;
            case 27:
                Symbol(r);
                break;
            case 30:
                // Saves the whole pen, which record 31 brings back. At 256 saved pens no further
                // one is stored.
                if (stack.size() < MAX_ELEMENT_DEPTH) stack.push_back(st);
                break;
            case 31:
                if (!stack.empty()) {
                    st = stack.back();
                    stack.pop_back();
                }
                break;
            case 38: {
                size_t n = v.empty() ? 0 : static_cast<size_t>(std::clamp(v[0], 0.0, 16.0));
                st.dash.clear();
                bool any = false;
                for (size_t i = 0; i < n && 1 + i < v.size(); i++) {
                    // Zero lengths are raised to 0.001 so that no length is zero, but any looks at
                    // the value as written: 0.2 and 0 give a dash of 0.2 and 0.001, while zeros
                    // alone give an unbroken line.
                    st.dash.push_back(std::clamp(v[1 + i], 0.001, 10.0));
                    any |= v[1 + i] > 0;
                }
                // A single length has no gap to go with it and also gives an unbroken line.
                if (!any || st.dash.size() < 2) st.dash.clear();
                break;
            }
            case 50:
                if (v.size() >= 3) st.colour = Clamp_Colour(v[0], v[1], v[2]);
                break;
            case 51:
                if (v.size() >= 3) st.hatch_colour = Clamp_Colour(v[0], v[1], v[2]);
                break;
            case 62:
                // The unset entries of the colour table give -1 and leave the colour as it is.
                if (!v.empty() && v[0] >= 0 && v[0] < 30 && Render_Plot_Colour(static_cast<int>(v[0])) >= 0)
                    st.colour = Render_Plot_Colour(static_cast<int>(v[0]));
                break;
            case 75:
                Picture(r, k);
                break;
            default:
                break; // settings of the desktop's viewer that show nothing
            }
        }
    }
};

// ---------------------------------------------------------------------------
// SVG

std::string N(double v) { return Render_Css_Number(v); }

// The mask keeps the result at six digits even for a colour of -1.
std::string Hex(int colour)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%06x", colour & 0xFFFFFF);
    return buffer;
}

// Offset of the baseline below the anchor point for a vertical alignment.
double Baseline_Offset(int v_align, double height)
{
    // y runs downwards, so a positive offset puts the baseline below the anchor: with top
    // alignment the capitals hang from the anchor, with middle alignment they are centred on it.
    return v_align == RENDER_ALIGN_TOP ? height : v_align == RENDER_ALIGN_MIDDLE ? height / 2 : 0;
}

std::string Svg_Text(double x, double y, const std::string &text, double height, double angle, int h_align,
                     int v_align, int colour, int bold)
{
    std::string s = "<text x=\"" + N(x) + "\" y=\"" + N(y + Baseline_Offset(v_align, height)) +
                    "\" font-size=\"" + N(height / CAP_HEIGHT) + "\" fill=\"" + Hex(colour) + "\"";
    if (bold) s += " font-weight=\"bold\"";
    if (h_align == RENDER_ALIGN_CENTRE)
        s += " text-anchor=\"middle\"";
    else if (h_align == RENDER_ALIGN_RIGHT)
        s += " text-anchor=\"end\"";
    double a = std::fmod(angle, 360.0);
    // Positive angles of the records turn against the clock, SVG turns with it, hence the sign.
    // The centre of the turn is the anchor and not the shifted baseline, so the alignment offset
    // turns along with the text, as in Cairo_Text.
    if (std::fabs(a) > 0.0005) s += " transform=\"rotate(" + N(-a) + " " + N(x) + " " + N(y) + ")\"";
    return s + ">" + Render_Html_Escape(text) + "</text>\n";
}

// A framed placeholder with a name, its font fitted to the frame.
std::string Svg_Placeholder(const Render_Shape_Rec &s)
{
    // The font takes at most 45 % of the frame's height, then shrinks to the width, counting 0.62
    // of the font size for each byte of the name. For "pfeil.ocm" in a mark of 1.38 by 0.4 cm the
    // height decides: 0.18 against 1.28 / 5.58 = 0.229. Cairo_Placeholder computes the same.
    double size = std::min(0.22, s.h_cm * 0.45);
    double room = std::max(0.1, s.w_cm - 0.1);
    if (!s.text.empty()) size = std::min(size, room / (0.62 * static_cast<double>(s.text.size())));
    size = std::max(size, 0.05);
    // The factor 0.36 below is half of CAP_HEIGHT, which centres the capitals in the frame.
    return "<g class=\"placeholder\"><rect x=\"" + N(s.xs[0]) + "\" y=\"" + N(s.ys[0]) + "\" width=\"" +
           N(s.w_cm) + "\" height=\"" + N(s.h_cm) +
           "\" fill=\"#f3f4f6\" stroke=\"#8a8f96\" stroke-width=\"0.02\" stroke-dasharray=\"0.08 0.05\"/>" +
           "<text x=\"" + N(s.xs[0] + s.w_cm / 2) + "\" y=\"" + N(s.ys[0] + s.h_cm / 2 + 0.36 * size) +
           "\" font-size=\"" + N(size) + "\" fill=\"#6b7079\" text-anchor=\"middle\">" +
           Render_Html_Escape(s.text) + "</text></g>\n";
}

} // namespace

// Writes at most three decimals and drops the zeros behind them: 2.5 gives "2.5" and 10 gives
// "10", since the point stops the removal. A small negative value such as -0.0001 would end as
// "-0" and becomes "0"; infinite values and NaN also give "0".
std::string Render_Css_Number(double v)
{
    if (!std::isfinite(v)) v = 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", v);
    std::string s = buffer;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

// ---------------------------------------------------------------------------

double Render_Pen_Width_Cm(int pen)
{
    static const double widths[7] = {0.02, 0.025, 0.035, 0.045, 0.06, 0.08, 0.1};
    // Pen numbers outside the table take its nearest end: -1 gives 0.02 cm and 9 gives 0.1 cm.
    return widths[std::clamp(pen, 0, 6)];
}

// Several codes share one pattern, and a code not listed here fills solid.
int Render_Filling_Pattern(int filling)
{
    switch (filling) {
    case 0:
        return RENDER_FILL_BLANK;
    case 1:
    case 34:
        return RENDER_FILL_HATCH_RISING;
    case 19:
    case 43:
        return RENDER_FILL_HATCH_FALLING;
    case 11:
    case 26:
        return RENDER_FILL_CROSS;
    default:
        return RENDER_FILL_SOLID;
    }
}

int Render_Plot_Colour(int number) { return number >= 0 && number < 30 ? plot_colours[number] : -1; }

int Render_Graphic_Window_Size(const Render_Graphic_Rec *graphic, double *w, double *h)
{
    // The lower limits keep the size above zero even when both edges of the window are equal, so
    // the SVG view box always has an area.
    const double *box = graphic->window;
    *w = std::max(0.5, std::fabs(box[1] - box[0]));
    *h = std::max(0.3, std::fabs(box[3] - box[2]));
    // 0 tells the caller that the size is a substitute and the window's own edges are of no use.
    if (std::isfinite(*w) && std::isfinite(*h)) return 1;
    *w = 10;
    *h = 5;
    return 0;
}

// Empties the drawing before filling it and again when memory runs out, so after -1 for lack of
// memory no half-built list is left. Null arguments are refused before anything is touched.
int Render_Graphic_Drawing(const Render_Graphic_Rec *graphic, Render_Drawing_Rec *drawing)
{
    if (!graphic || !drawing) return -1;
    try {
        *drawing = Render_Drawing_Rec{};
        Builder b(*graphic, *drawing);
        b.Run();
        return 0;
    } catch (const std::bad_alloc &) {
        *drawing = Render_Drawing_Rec{};
        return -1;
    }
}

std::string Render_Drawing_Svg(const Render_Drawing_Rec &d, double shown_w, double shown_h,
                               const std::string &id)
{
    std::string out;
    char title[96];
    // The named entity for the times sign belongs to HTML and not to plain XML, so the result is
    // meant to stand inside an HTML page.
    std::snprintf(title, sizeof title, "Grafik %.1f &times; %.1f cm", d.width_cm, d.height_cm);
    // The view box is in the drawing's own cm, so shapes are written with their coordinates
    // unchanged and the browser scales them to the shown size.
    out += "<svg class=\"sketch\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" + N(shown_w) +
           "cm\" height=\"" + N(shown_h) + "cm\" viewBox=\"0 0 " + N(d.width_cm) + " " + N(d.height_cm) +
           "\" fill-rule=\"evenodd\" stroke-linecap=\"round\" stroke-linejoin=\"round\" font-family=\"" +
           SVG_FONTS + "\" style=\"white-space:pre\">\n<title>" + title + "</title>\n";

    // One pattern for each hatched filling, colour and hatch colour in use.
    std::map<std::tuple<int, int, int>, std::string> patterns;
    std::string defs;
    for (const Render_Shape_Rec &s : d.shapes) {
        if (s.kind != RENDER_SHAPE_AREA || s.fill == RENDER_FILL_SOLID || s.fill == RENDER_FILL_BLANK)
            continue;
        auto key = std::make_tuple(s.fill, s.colour, s.hatch_colour);
        if (patterns.count(key)) continue;
        // Several drawings can stand in one page, and pattern names hold for the whole page; the
        // caller's id in front must therefore differ from one drawing to the next.
        std::string pid = id + "p" + std::to_string(patterns.size());
        patterns[key] = pid;
        const double t = HATCH_SPACING;
        // The line runs through the middle of the tile because a stroke on the tile's edge would
        // lose half of its width.
        std::string line = "<line x1=\"" + N(t / 2) + "\" y1=\"0\" x2=\"" + N(t / 2) + "\" y2=\"" + N(t) +
                           "\" stroke=\"" + Hex(s.hatch_colour) + "\" stroke-width=\"" + N(HATCH_WIDTH) +
                           "\"/>";
        if (s.fill == RENDER_FILL_CROSS)
            line += "<line x1=\"0\" y1=\"" + N(t / 2) + "\" x2=\"" + N(t) + "\" y2=\"" + N(t / 2) +
                    "\" stroke=\"" + Hex(s.hatch_colour) + "\" stroke-width=\"" + N(HATCH_WIDTH) + "\"/>";
        // SVG turns clockwise on the screen: +45 makes the upright lines rise to the right.
        defs += "<pattern id=\"" + pid + "\" patternUnits=\"userSpaceOnUse\" width=\"" + N(t) +
                "\" height=\"" + N(t) + "\" patternTransform=\"rotate(" +
                (s.fill == RENDER_FILL_HATCH_FALLING ? "-45" : "45") + ")\"><rect width=\"" + N(t) +
                "\" height=\"" + N(t) + "\" fill=\"" + Hex(s.colour) + "\"/>" + line + "</pattern>\n";
    }
    if (!defs.empty()) out += "<defs>\n" + defs + "</defs>\n";

    // Shapes are written in the order of their records, so later ones cover earlier ones.
    for (const Render_Shape_Rec &s : d.shapes) {
        switch (s.kind) {
        case RENDER_SHAPE_LINE: {
            if (s.xs.size() < 2) break;
            out += "<line x1=\"" + N(s.xs[0]) + "\" y1=\"" + N(s.ys[0]) + "\" x2=\"" + N(s.xs[1]) +
                   "\" y2=\"" + N(s.ys[1]) + "\" stroke=\"" + Hex(s.colour) + "\" stroke-width=\"" +
                   N(s.width_cm) + "\"";
            if (!s.dash_cm.empty()) {
                out += " stroke-dasharray=\"";
                for (size_t k = 0; k < s.dash_cm.size(); k++) out += (k ? " " : "") + N(s.dash_cm[k]);
                out += "\"";
            }
            out += "/>\n";
            break;
        }
        case RENDER_SHAPE_AREA: {
            out += "<polygon points=\"";
            for (size_t k = 0; k < s.xs.size(); k++) {
                if (k) out += ' ';
                out += N(s.xs[k]);
                out += ',';
                out += N(s.ys[k]);
            }
            // A blank area is painted white and hides what lies below it. The pattern of a hatched
            // area is found under the same key with which the loop above stored it.
            std::string fill =
                s.fill == RENDER_FILL_BLANK ? std::string("#ffffff")
                : s.fill == RENDER_FILL_SOLID
                    ? Hex(s.colour)
                    : "url(#" + patterns[std::make_tuple(s.fill, s.colour, s.hatch_colour)] + ")";
            out += "\" fill=\"" + fill + "\"/>\n";
            break;
        }
        case RENDER_SHAPE_TEXT:
            out += Svg_Text(s.xs[0], s.ys[0], s.text, s.height_cm, s.angle_deg, s.h_align, s.v_align,
                            s.colour, s.bold);
            break;
        case RENDER_SHAPE_PICTURE:
            if (!s.mime.empty()) {
                // The picture fills its box in both directions without keeping its proportions,
                // like the two separate scales in the cairo writer.
                out += "<image x=\"" + N(s.xs[0]) + "\" y=\"" + N(s.ys[0]) + "\" width=\"" + N(s.w_cm) +
                       "\" height=\"" + N(s.h_cm) + "\" preserveAspectRatio=\"none\" href=\"data:" + s.mime +
                       ";base64," + Base64(s.bytes) + "\"/>\n";
                break;
            }
            out += Svg_Placeholder(s);
            break;
        case RENDER_SHAPE_SYMBOL:
            out += Svg_Placeholder(s);
            break;
        default:
            break;
        }
    }
    out += "</svg>\n";
    return out;
}

// ---------------------------------------------------------------------------
// cairo

namespace {

void Source(cairo_t *cr, int colour)
{
    cairo_set_source_rgb(cr, ((colour >> 16) & 255) / 255.0, ((colour >> 8) & 255) / 255.0,
                         (colour & 255) / 255.0);
}

void Polygon_Path(cairo_t *cr, const Render_Shape_Rec &s)
{
    // cairo keeps the path outside what cairo_restore brings back, so a point left over from a
    // text drawn before is dropped first.
    cairo_new_path(cr);
    for (size_t k = 0; k < s.xs.size(); k++) (k ? cairo_line_to : cairo_move_to)(cr, s.xs[k], s.ys[k]);
    cairo_close_path(cr);
}

// Hatch lines over the area (its path is the clip).
void Hatch(cairo_t *cr, const Render_Shape_Rec &s)
{
    double x0 = *std::min_element(s.xs.begin(), s.xs.end()), x9 = *std::max_element(s.xs.begin(), s.xs.end());
    double y0 = *std::min_element(s.ys.begin(), s.ys.end()), y9 = *std::max_element(s.ys.begin(), s.ys.end());
    // The area then stays in its plain colour, which the caller has filled in already.
    if ((x9 - x0) + (y9 - y0) > 400) // more lines than a page holds
        return;
    // Lines at 45 degrees that stand 0.18 cm apart are 0.18 * 1.414 = 0.255 cm apart along x.
    double step = HATCH_SPACING * std::sqrt(2.0);
    Source(cr, s.hatch_colour);
    cairo_set_line_width(cr, HATCH_WIDTH);
    // A dash set for an earlier line would otherwise still hold and break up the hatch lines.
    cairo_set_dash(cr, nullptr, 0, 0);
    auto rising = [&]() { // x + y constant (the screen's y runs downwards)
        // c is the sum x + y along one line. It runs from the box's top left corner to its bottom
        // right one and starts at a multiple of step, so the lines of neighbouring areas meet.
        for (double c = std::floor((x0 + y0) / step) * step; c <= x9 + y9; c += step) {
            cairo_move_to(cr, c - y9, y9);
            cairo_line_to(cr, c - y0, y0);
        }
    };
    auto falling = [&]() { // x - y constant
        for (double c = std::floor((x0 - y9) / step) * step; c <= x9 - y0; c += step) {
            cairo_move_to(cr, c + y0, y0);
            cairo_line_to(cr, c + y9, y9);
        }
    };
    if (s.fill == RENDER_FILL_HATCH_RISING || s.fill == RENDER_FILL_CROSS) rising();
    if (s.fill == RENDER_FILL_HATCH_FALLING || s.fill == RENDER_FILL_CROSS) falling();
    cairo_stroke(cr);
}

void Cairo_Text(cairo_t *cr, double x, double y, const std::string &text, double height, double angle,
                int h_align, int v_align, int colour, int bold)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Turning after the move makes the anchor the centre. cairo's positive angles turn with the
    // clock when y runs downwards, hence the minus.
    cairo_rotate(cr, -angle * PI / 180.0);
    cairo_select_font_face(cr, FONT_FAMILY, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, height / CAP_HEIGHT);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The starting point is moved left by the text's advance, or by half of it, along the turned
    // baseline.
    double dx = h_align == RENDER_ALIGN_RIGHT    ? -e.x_advance
                : h_align == RENDER_ALIGN_CENTRE ? -e.x_advance / 2
                                                 : 0;
    Source(cr, colour);
    cairo_move_to(cr, dx, Baseline_Offset(v_align, height));
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

void Cairo_Placeholder(cairo_t *cr, const Render_Shape_Rec &s)
{
    cairo_save(cr);
    cairo_rectangle(cr, s.xs[0], s.ys[0], s.w_cm, s.h_cm);
    Source(cr, 0xF3F4F6);
    cairo_fill_preserve(cr);
    Source(cr, 0x8A8F96);
    cairo_set_line_width(cr, 0.02);
    const double dash[2] = {0.08, 0.05};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    // Ends the dash and line width of the frame before the text is drawn.
    cairo_restore(cr);
    double size = std::min(0.22, s.h_cm * 0.45);
    if (!s.text.empty())
        size = std::min(size, std::max(0.1, s.w_cm - 0.1) / (0.62 * static_cast<double>(s.text.size())));
    size = std::max(size, 0.05);
    // Cairo_Text expects the height of the capitals and divides by CAP_HEIGHT, so the font size is
    // converted first.
    Cairo_Text(cr, s.xs[0] + s.w_cm / 2, s.ys[0] + s.h_cm / 2, s.text, size * CAP_HEIGHT, 0,
               RENDER_ALIGN_CENTRE, RENDER_ALIGN_MIDDLE, 0x6B7079, 0);
}

// Reading position in bytes that belong to someone else; at is the index of the next byte to hand
// out.
struct Memory_Reader {
    const std::vector<unsigned char> *bytes;
    size_t at;
};

cairo_status_t Read_Memory(void *closure, unsigned char *data, unsigned int length)
{
    Memory_Reader *r = static_cast<Memory_Reader *>(closure);
    // A request is met in full or not at all. The error puts the PNG surface into an error state,
    // which Picture_Surface turns into null.
    if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes->data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// An uncompressed BMP (1, 4, 8, 24 or 32 bits a pixel) as an image surface, or null.
cairo_surface_t *Decode_Bmp(const std::vector<unsigned char> &b)
{
    size_t n = b.size();
    // 54 bytes are the file header of 14 and an info header of 40, so the fixed fields below can
    // be read without further checks.
    if (n < 54) return nullptr;
    uint32_t offset = Le32(&b[10]), header = Le32(&b[14]);
    int32_t w = static_cast<int32_t>(Le32(&b[18])), h = static_cast<int32_t>(Le32(&b[22]));
    unsigned bpp = Le16(&b[28]);
    uint32_t compression = Le32(&b[30]);
    // INT32_MIN is refused because it has no positive counterpart in 32 bits. The sign of the
    // height is otherwise kept for the row order.
    if (header < 40 || w <= 0 || h == 0 || h == INT32_MIN) return nullptr;
    bool top_down = h < 0;
    long height = top_down ? -static_cast<long>(h) : h;
    if (static_cast<long>(w) * height > MAX_PICTURE_PIXELS) return nullptr;
    if (!(compression == 0 || (compression == 3 && bpp == 32))) return nullptr;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return nullptr;
    // Rows are filled up to a multiple of four bytes: 5 pixels of 24 bits take (120 + 31) / 32 * 4
    // = 16 bytes for 15 bytes of colour.
    size_t stride = (static_cast<size_t>(w) * bpp + 31) / 32 * 4;
    // Comparing with what is left behind offset, after offset itself is checked, avoids a sum that
    // could wrap round.
    if (offset > n || stride * static_cast<size_t>(height) > n - offset) return nullptr;
    size_t palette = 14 + static_cast<size_t>(header);
    // A stored count of 0 stands for the full palette, 16 entries at 4 bits.
    size_t colours = bpp <= 8 ? (Le32(&b[46]) ? Le32(&b[46]) : (1u << bpp)) : 0;
    // The palette must end before the pixels; if it does not, it is cut to the entries that fit.
    // Pixels whose index lies beyond it stay black.
    if (colours > 256 || palette + 4 * colours > offset)
        colours = palette <= offset ? (offset - palette) / 4 : 0;
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, static_cast<int>(height));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // cairo asks for a flush before its pixels are touched directly and for the mark after the
    // loop.
    cairo_surface_flush(surface);
    unsigned char *data = cairo_image_surface_get_data(surface);
    int out_stride = cairo_image_surface_get_stride(surface);
    for (long y = 0; y < height; y++) {
        // Rows are normally stored from the bottom up, so the first row of the surface is the last
        // one in the data.
        const unsigned char *row = &b[offset + stride * static_cast<size_t>(top_down ? y : height - 1 - y)];
        uint32_t *out = reinterpret_cast<uint32_t *>(data + y * out_stride);
        for (long x = 0; x < w; x++) {
            uint32_t rgb = 0;
            if (bpp >= 24) {
                const unsigned char *p = row + x * (bpp / 8);
                rgb = (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
            } else {
                unsigned bit = static_cast<unsigned>(x) * bpp;
                // Pixels fill a byte from its high bits down. At 4 bits, x = 3 has bit 12: byte 1,
                // shifted by 8 - 4 - 4 = 0, which is the low half.
                unsigned index = (row[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
                if (index < colours) {
                    const unsigned char *p = &b[palette + 4 * index];
                    rgb = (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
                }
            }
            out[x] = rgb;
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// The picture as a surface of its pixel size, or null when it cannot be drawn.
cairo_surface_t *Picture_Surface(const Render_Shape_Rec &s)
{
    // Checked here for every format, before memory is taken for the pixels. The caller destroys
    // the surface it gets.
    if (static_cast<long>(s.pixels_w) * s.pixels_h > MAX_PICTURE_PIXELS) return nullptr;
    cairo_surface_t *surface = nullptr;
    if (s.mime == "image/png") {
        // The reader may live on the stack, since cairo reads the whole stream before the call
        // returns.
        Memory_Reader r{&s.bytes, 0};
        surface = cairo_image_surface_create_from_png_stream(Read_Memory, &r);
    } else if (s.mime == "image/bmp") {
        surface = Decode_Bmp(s.bytes);
    } else if (s.mime == "image/jpeg") {
        // The PDF takes the JPEG bytes as they are; the surface only carries them.
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s.pixels_w, s.pixels_h);
        if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
            // The surface needs bytes of its own, allocated with malloc to match the free it is
            // given.
            unsigned char *copy = static_cast<unsigned char *>(std::malloc(s.bytes.size()));
            if (copy) std::memcpy(copy, s.bytes.data(), s.bytes.size());
            // cairo frees the copy with the surface; a failed call leaves it to us.
            if (!copy || cairo_surface_set_mime_data(surface, CAIRO_MIME_TYPE_JPEG, copy, s.bytes.size(),
                                                     std::free, copy) != CAIRO_STATUS_SUCCESS) {
                std::free(copy);
                cairo_surface_destroy(surface);
                return nullptr;
            }
        }
    }
    // cairo reports failure through a surface in an error state and not through null; such a
    // surface is destroyed here so that callers need to test for null only.
    if (surface && cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        surface = nullptr;
    }
    return surface;
}

} // namespace

void Render_Drawing_Cairo(cairo_t *cr, const Render_Drawing_Rec &d, double left, double top, double unit)
{
    // Written as a negation so that a NaN unit is refused as well.
    if (!cr || !(unit > 0)) return;
    cairo_save(cr);
    // left and top are in the caller's units, and unit is how many of them make one cm of the
    // drawing; on a surface in points, full size would be 72 / 2.54 = 28.35.
    cairo_translate(cr, left, top);
    cairo_scale(cr, unit, unit);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (const Render_Shape_Rec &s : d.shapes) {
        switch (s.kind) {
        case RENDER_SHAPE_LINE:
            if (s.xs.size() < 2) break;
            Source(cr, s.colour);
            cairo_set_line_width(cr, s.width_cm);
            // An empty list gives a count of 0, which also switches off the dash of the line
            // before.
            cairo_set_dash(cr, s.dash_cm.data(), static_cast<int>(s.dash_cm.size()), 0);
            cairo_move_to(cr, s.xs[0], s.ys[0]);
            cairo_line_to(cr, s.xs[1], s.ys[1]);
            cairo_stroke(cr);
            break;
        case RENDER_SHAPE_AREA:
            Polygon_Path(cr, s);
            Source(cr, s.fill == RENDER_FILL_BLANK ? 0xFFFFFF : s.colour);
            if (s.fill == RENDER_FILL_SOLID || s.fill == RENDER_FILL_BLANK) {
                cairo_fill(cr);
                break;
            }
            // The ground is painted first and the path kept for the clip. The clip is undone by
            // the restore; without it, later shapes would be cut to this area.
            cairo_fill_preserve(cr);
            cairo_save(cr);
            cairo_clip(cr);
            Hatch(cr, s);
            cairo_restore(cr);
            break;
        case RENDER_SHAPE_TEXT:
            Cairo_Text(cr, s.xs[0], s.ys[0], s.text, s.height_cm, s.angle_deg, s.h_align, s.v_align, s.colour,
                       s.bold);
            break;
        case RENDER_SHAPE_PICTURE: {
            cairo_surface_t *image = s.mime.empty() ? nullptr : Picture_Surface(s);
            if (!image) {
                Cairo_Placeholder(cr, s);
                break;
            }
            cairo_save(cr);
            cairo_translate(cr, s.xs[0], s.ys[0]);
            // From here on one unit is one picture pixel, so 600 pixels shown 5.08 cm wide are
            // scaled by 5.08 / 600. The pixel size is above 0 whenever mime is set.
            cairo_scale(cr, s.w_cm / s.pixels_w, s.h_cm / s.pixels_h);
            cairo_set_source_surface(cr, image, 0, 0);
            cairo_rectangle(cr, 0, 0, s.pixels_w, s.pixels_h);
            cairo_fill(cr);
            cairo_restore(cr);
            // Releases this function's hold on the surface; cairo keeps its own reference for as
            // long as it needs the picture.
            cairo_surface_destroy(image);
            break;
        }
        case RENDER_SHAPE_SYMBOL:
            Cairo_Placeholder(cr, s);
            break;
        default:
            break;
        }
    }
    cairo_restore(cr);
}

cairo_surface_t *Render_Decode_Bmp(const std::vector<unsigned char> &bytes) { return Decode_Bmp(bytes); }

// Finds the format from the bytes themselves and gives a surface that the caller must destroy, or
// null when the format is unknown or the decoding fails.
cairo_surface_t *Render_Decode_Picture(const std::vector<unsigned char> &bytes)
{
    Render_Shape_Rec s{};
    // A JPEG surface carries its bytes for the PDF only, no pixels.
    if (!Picture_Format(bytes, s.mime, s.pixels_w, s.pixels_h) || s.mime == "image/jpeg") return nullptr;
    s.bytes = bytes;
    return Picture_Surface(s);
}
