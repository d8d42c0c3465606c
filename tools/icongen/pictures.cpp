// The program's pictures, drawn from code: the icon bar's strip, the
// buttons and picture of the remarks dialog, the small buttons of the masks
// and the sketches beside the rows of the connection and load pages. Each
// picture has the size and, for strips, the layout in which the program cuts
// it (the places are given with each function).
#include "pictures.h"

#include "raster.h"

#include <functional>

namespace icongen {

namespace {

using Points = std::vector<std::pair<int, int>>;

// Colours shared by the pictures.
const Rgb kKey{192, 192, 192};   // the icon bar's transparent colour
const Rgb kPage{255, 251, 240};  // the page and dialog background
const Rgb kFace{224, 224, 224};  // a button's face
const Rgb kHover{236, 236, 236}; // the face under the pointer
const Rgb kPressed{212, 212, 212};
const Rgb kLight{255, 255, 255};
const Rgb kShade{120, 120, 120};
const Rgb kInk{50, 50, 50};
const Rgb kPaper{255, 255, 255};
const Rgb kLines{150, 150, 150};
const Rgb kBlue{30, 90, 200};
const Rgb kGreen{20, 140, 40};
const Rgb kRed{200, 30, 30};
const Rgb kSteel{150, 165, 190}; // plates
const Rgb kSteel2{190, 200, 220};
const Rgb kWeld{205, 110, 30};

// A button's four looks.
enum Look { NORMAL, HOVER, DISABLED, PRESSED };

// A raised (or, pressed, sunken) face with the symbol in its middle; a
// disabled symbol fades toward the face.
Canvas Button(int w, int h, const Canvas &symbol, Look look, Rgb outside)
{
    Canvas c(w, h, outside);
    const Rgb face = look == HOVER ? kHover : look == PRESSED ? kPressed : kFace;
    c.box(1, 1, w - 2, h - 2, face);
    const bool sunken = look == PRESSED;
    const Rgb upper = sunken ? kShade : kLight, lower = sunken ? kLight : kShade;
    c.box(0, 0, w - 1, 0, upper);
    c.box(0, 0, 0, h - 1, upper);
    c.box(0, h - 1, w - 1, h - 1, lower);
    c.box(w - 1, 0, w - 1, h - 1, lower);
    const int shift = sunken ? 1 : 0;
    const int sx = (w - symbol.width()) / 2 + shift, sy = (h - symbol.height()) / 2 + shift;
    for (int y = 0; y < symbol.height(); ++y)
        for (int x = 0; x < symbol.width(); ++x) {
            const Rgb p = symbol.at(x, y);
            if (p == kKey) continue;
            c.set(sx + x, sy + y, look == DISABLED ? Mix(p, face, 170) : p);
        }
    return c;
}

// Symbols of the icon bar, 30 x 26 pixels on the key colour.
constexpr int kSymW = 30, kSymH = 26;

void Printer(Canvas &s, int dx, int dy)
{
    s.box(dx + 8, dy + 1, dx + 21, dy + 8, kPaper); // paper going in
    s.frame(dx + 8, dy + 1, dx + 21, dy + 8, kInk);
    s.box(dx + 2, dy + 8, dx + 27, dy + 19, Rgb{110, 120, 140});
    s.frame(dx + 2, dy + 8, dx + 27, dy + 19, kInk);
    s.box(dx + 6, dy + 12, dx + 23, dy + 12, kInk);   // the slot
    s.disc(dx + 24, dy + 10, 1, Rgb{60, 220, 60});    // the light
    s.box(dx + 7, dy + 15, dx + 22, dy + 25, kPaper); // the printed page
    s.frame(dx + 7, dy + 15, dx + 22, dy + 25, kInk);
    for (int y = dy + 18; y <= dy + 23; y += 2) s.box(dx + 9, y, dx + 20, y, kLines);
}

Canvas Print_Symbol()
{
    Canvas s(kSymW, kSymH, kKey);
    Printer(s, 0, 0);
    return s;
}

// The print settings: the printer with a gear wheel.
Canvas Print_Settings_Symbol()
{
    Canvas s(kSymW, kSymH, kKey);
    Printer(s, -2, 0);
    const int cx = 22, cy = 18;
    const Rgb gear{90, 90, 90};
    const Points teeth = {{0, -7}, {5, -5}, {7, 0}, {5, 5}, {0, 7}, {-5, 5}, {-7, 0}, {-5, -5}};
    for (const auto &t : teeth)
        s.box(cx + t.first - 1, cy + t.second - 1, cx + t.first + 1, cy + t.second + 1, gear);
    s.ring(cx, cy, 2, 5, gear);
    s.disc(cx, cy, 2, kFace);
    return s;
}

// The preview: a page under a magnifying glass.
Canvas Preview_Symbol()
{
    Canvas s(kSymW, kSymH, kKey);
    s.polygon({{4, 0}, {17, 0}, {22, 5}, {22, 25}, {4, 25}}, kPaper);
    s.line(4, 0, 17, 0, kInk);
    s.line(17, 0, 22, 5, kInk);
    s.line(22, 5, 22, 25, kInk);
    s.line(22, 25, 4, 25, kInk);
    s.line(4, 25, 4, 0, kInk);
    s.line(17, 0, 17, 5, kInk);
    s.line(17, 5, 22, 5, kInk);
    for (int y = 5; y <= 20; y += 3) s.box(7, y, 15, y, kLines);
    s.disc(17, 14, 5, Rgb{190, 220, 255});
    s.ring(17, 14, 5, 7, kInk);
    s.line(22, 19, 27, 24, kInk, 3);
    return s;
}

// Plotting: a curve drawn on a sheet by a pen.
Canvas Plot_Symbol()
{
    Canvas s(kSymW, kSymH, kKey);
    s.box(1, 3, 24, 25, kPaper);
    s.frame(1, 3, 24, 25, kInk);
    const Points curve = {{3, 20}, {6, 14}, {9, 11}, {12, 13}, {15, 18}, {18, 19}, {20, 16}};
    for (size_t i = 0; i + 1 < curve.size(); ++i)
        s.line(curve[i].first, curve[i].second, curve[i + 1].first, curve[i + 1].second, kBlue, 2);
    s.line(21, 14, 28, 1, kInk, 4);
    s.line(21, 14, 28, 1, Rgb{230, 180, 40}, 2);
    s.polygon({{19, 17}, {20, 13}, {23, 15}}, kInk);
    return s;
}

// Help: a question mark on a blue disc.
Canvas Help_Symbol()
{
    Canvas s(kSymW, kSymH, kKey);
    s.disc(15, 13, 12, kBlue);
    s.text(11, 6, "?", kLight, 2);
    return s;
}

// The end: an open door with an arrow leading out.
Canvas End_Symbol()
{
    Canvas s(kSymW, kSymH, kKey);
    const Rgb frame{110, 70, 30}, leaf{175, 125, 70};
    s.frame(3, 1, 17, 25, frame);
    s.frame(4, 2, 16, 25, frame);
    s.box(5, 3, 15, 24, Rgb{40, 40, 40});
    s.polygon({{5, 3}, {11, 6}, {11, 25}, {5, 24}}, leaf);
    s.line(10, 13, 24, 13, kGreen, 3);
    s.polygon({{21, 7}, {28, 13}, {21, 19}}, kGreen);
    return s;
}

// The national annex: a flag with the letters NA.
Canvas Annex_Symbol()
{
    Canvas s(kSymW, kSymH, kKey);
    s.line(3, 1, 3, 25, kInk, 2);
    s.box(5, 1, 27, 16, Rgb{0, 51, 153});
    const Points stars = {{0, -5}, {3, -4}, {4, -2}, {5, 0},  {4, 2},   {3, 4},
                          {0, 5},  {-3, 4}, {-4, 2}, {-5, 0}, {-4, -2}, {-3, -4}};
    for (const auto &p : stars) s.set(16 + p.first, 8 + p.second, Rgb{255, 204, 0});
    s.text(10, 18, "NA", kInk);
    return s;
}

// Automatic calculation: a circling arrow round an A, green while on, grey
// and struck through while off.
Canvas Auto_Symbol(bool on)
{
    Canvas s(kSymW, kSymH, kKey);
    const Rgb c = on ? kGreen : Rgb{130, 130, 130};
    s.ring(15, 13, 8, 11, c);
    s.box(16, 0, 29, 9, kKey); // the gap, where the arrow ends
    s.polygon({{16, 0}, {22, 4}, {16, 8}}, c);
    s.text(13, 10, "A", on ? kInk : c);
    if (!on) s.line(4, 24, 26, 2, kRed, 3);
    return s;
}

// "Buttons.bmp": the main icon bar. Every button's four looks stand one
// below the other in its column of the strip, at the rows 51 (normal), 89
// (pointer on it), 127 (disabled) and 165 (pressed), each 37 pixels high;
// the columns start at x 1 (print), 44 (plot), 130 (help), 173 (end), 216
// (preview), 259 (print settings), 302 (annex), all 42 wide, and 345 and
// 391 (automatic calculation on and off), 45 wide. The rest is the key
// colour (192, 192, 192), which the bar leaves transparent.
Canvas Icon_Bar()
{
    Canvas strip(436, 202, kKey);
    struct Column {
        int x, width;
        Canvas symbol;
    };
    const Column columns[] = {
        {1, 42, Print_Symbol()},   {44, 42, Plot_Symbol()},      {130, 42, Help_Symbol()},
        {173, 42, End_Symbol()},   {216, 42, Preview_Symbol()},  {259, 42, Print_Settings_Symbol()},
        {302, 42, Annex_Symbol()}, {345, 45, Auto_Symbol(true)}, {391, 45, Auto_Symbol(false)},
    };
    const int rows[] = {51, 89, 127, 165};
    for (const Column &col : columns)
        for (int look = NORMAL; look <= PRESSED; ++look)
            strip.paste(Button(col.width, 37, col.symbol, static_cast<Look>(look), kKey), col.x, rows[look]);
    return strip;
}

// "Glory3.bmp": the remarks dialog's buttons, 36 x 36 each, one row each at
// y 0 (cancel), 36 (help) and 72 (confirm); the four columns of a row are
// disabled, normal, pointer on it and pressed. The page colour around the
// faces is the dialog's transparent colour.
Canvas Dialog_Buttons()
{
    Canvas cancel(22, 22, kKey), help(22, 22, kKey), confirm(22, 22, kKey);
    cancel.line(4, 4, 17, 17, kRed, 4);
    cancel.line(17, 4, 4, 17, kRed, 4);
    help.disc(11, 11, 10, kBlue);
    help.text(6, 4, "?", kLight, 2);
    confirm.line(3, 11, 8, 17, kGreen, 4);
    confirm.line(8, 17, 19, 4, kGreen, 4);
    Canvas strip(144, 108, kPage);
    const Canvas *symbols[] = {&cancel, &help, &confirm};
    const Look looks[] = {DISABLED, NORMAL, HOVER, PRESSED};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            strip.paste(Button(36, 36, *symbols[row], looks[col], kPage), 36 * col, 36 * row);
    return strip;
}

// "UComment.bmp", 62 x 66 beside the remarks dialog's text: a written sheet
// and a pencil, on the dialog's transparent colour.
Canvas Comment_Picture()
{
    Canvas c(62, 66, kPage);
    c.polygon({{6, 3}, {36, 3}, {46, 13}, {46, 62}, {6, 62}}, kPaper);
    const Points outline = {{6, 3}, {36, 3}, {46, 13}, {46, 62}, {6, 62}};
    for (size_t i = 0; i < outline.size(); ++i)
        c.line(outline[i].first, outline[i].second, outline[(i + 1) % outline.size()].first,
               outline[(i + 1) % outline.size()].second, kInk);
    c.line(36, 3, 36, 13, kInk);
    c.line(36, 13, 46, 13, kInk);
    for (int y = 14; y <= 54; y += 6) c.box(11, y, y < 20 ? 31 : 41, y + 1, kLines);
    c.line(30, 52, 56, 16, kInk, 8);
    c.line(30, 52, 56, 16, Rgb{240, 190, 40}, 6);
    c.polygon({{25, 60}, {27, 50}, {33, 55}}, kInk);
    return c;
}

// "act_but.bmp" and "work_but.bmp", 14 x 14: the small buttons of the
// masks, an arrow to act, three dots to open a tool.
Canvas Small_Button(bool act)
{
    Canvas s(8, 8, kKey);
    if (act)
        s.polygon({{1, 0}, {6, 4}, {1, 7}}, kInk);
    else
        for (int x = 0; x <= 6; x += 3) s.box(x, 5, x + 1, 6, kInk);
    return Button(14, 14, s, NORMAL, kLight);
}

// "updown_but.bmp", 16 x 18: up in the upper half (rows 0 to 8), down in
// the lower one.
Canvas Up_Down_Button()
{
    Canvas up(8, 5, kKey), down(8, 5, kKey);
    up.polygon({{0, 4}, {4, 0}, {7, 4}}, kInk);
    down.polygon({{0, 0}, {4, 4}, {7, 0}}, kInk);
    Canvas c(16, 18, kPage);
    c.paste(Button(16, 9, up, NORMAL, kPage), 0, 0);
    c.paste(Button(16, 9, down, NORMAL, kPage), 0, 9);
    return c;
}

// "expl_but.bmp": the browse button of the file dialog, an open folder on a
// face of 18 x 18; the four columns are disabled, normal, pointer on it and
// pressed.
Canvas Browse_Button()
{
    const Rgb folder{240, 200, 80};
    Canvas s(12, 10, kKey);
    s.box(0, 1, 4, 2, folder); // the tab
    s.frame(0, 1, 4, 2, kInk);
    s.box(0, 2, 11, 9, folder);
    s.frame(0, 2, 11, 9, kInk);
    s.line(2, 5, 11, 5, kInk); // the front of the open folder
    Canvas strip(72, 18, kKey);
    const Look looks[] = {DISABLED, NORMAL, HOVER, PRESSED};
    for (int column = 0; column < 4; ++column)
        strip.paste(Button(18, 18, s, looks[column], kKey), 18 * column, 0);
    return strip;
}

// A force arrow along x from x1 to x2 (the head at x2).
void Arrow(Canvas &c, int x1, int x2, int y, Rgb colour)
{
    const int dir = x2 > x1 ? 1 : -1;
    c.line(x1, y, x2 - 5 * dir, y, colour, 2);
    c.polygon({{x2, y}, {x2 - 7 * dir, y - 4}, {x2 - 7 * dir, y + 4}}, colour);
}

void Vertical_Arrow(Canvas &c, int x, int y1, int y2, Rgb colour)
{
    const int dir = y2 > y1 ? 1 : -1;
    c.line(x, y1, x, y2 - 5 * dir, colour, 2);
    c.polygon({{x, y2}, {x - 4, y2 - 7 * dir}, {x + 4, y2 - 7 * dir}}, colour);
}

void Bolt(Canvas &c, int x, int y)
{
    c.disc(x, y, 5, Rgb{235, 235, 225});
    c.ring(x, y, 4, 5, kInk);
    c.disc(x, y, 1, kInk);
}

void Plate(Canvas &c, int left, int top, int right, int bottom, Rgb fill)
{
    c.box(left, top, right, bottom, fill);
    c.frame(left, top, right, bottom, kInk);
}

struct Plate_Box {
    int left, top, right, bottom;
    Rgb fill;
};

// A bolted splice seen from above: the plates in their order (the upper
// last), two rows of bolts at the columns given, the axial force pulling at
// both ends of the outer plates.
Canvas Bolted_Splice(const std::vector<Plate_Box> &plates, const std::vector<int> &bolt_columns, int left,
                     int right)
{
    Canvas c(101, 133, kPage);
    for (const Plate_Box &p : plates) Plate(c, p.left, p.top, p.right, p.bottom, p.fill);
    for (int x : bolt_columns)
        for (int y : {54, 80}) Bolt(c, x, y);
    Arrow(c, left, left > 10 ? 1 : 0, 67, kRed);
    Arrow(c, right, 100, 67, kRed);
    return c;
}

// "schraubenbild_0.bmp", 101 x 133 left of the bolt rows: the lap splice,
// plate 1 under the fin plate, the bolt grid in the lap.
Canvas Lap_Splice()
{
    return Bolted_Splice({{14, 30, 64, 104, kSteel2}, {38, 40, 88, 94, kSteel}}, {45, 58}, 14, 88);
}

// "schraubenbild_1.bmp", 101 x 133: the cover-plate splice, two bars butted
// at the middle under the cover plate, bolts on both sides.
Canvas Cover_Plate_Splice()
{
    return Bolted_Splice({{10, 40, 49, 94, kSteel2}, {52, 40, 91, 94, kSteel2}, {22, 34, 79, 100, kSteel}},
                         {29, 42, 59, 72}, 10, 91);
}

// "schweissbild_2.bmp", 101 x 93 beside the weld rows: the butt weld seen
// from the side, the joint prepared as a V and welded through.
Canvas Butt_Weld()
{
    Canvas c(101, 93, kPage);
    Plate(c, 8, 36, 46, 54, kSteel);
    Plate(c, 54, 36, 92, 54, kSteel);
    c.polygon({{42, 34}, {58, 34}, {52, 56}, {48, 56}}, kWeld);
    c.line(42, 34, 48, 56, kInk);
    c.line(58, 34, 52, 56, kInk);
    Arrow(c, 8, 0, 45, kRed);
    Arrow(c, 92, 100, 45, kRed);
    return c;
}

// "schweissbild_3a.bmp" and "schweissbild_3b.bmp", 101 x 93: the bar on the
// base plate seen from the side with its fillet welds, and above at the
// right its section with the welds: all round (3a) or on the two faces
// parallel to the plate only (3b).
Canvas Fillet_Weld(bool two_faces)
{
    Canvas c(101, 93, kPage);
    Plate(c, 4, 72, 76, 86, kSteel2);
    Plate(c, 33, 20, 47, 71, kSteel);
    c.polygon({{26, 71}, {32, 71}, {32, 65}}, kWeld);
    c.polygon({{48, 65}, {48, 71}, {54, 71}}, kWeld);
    Vertical_Arrow(c, 40, 20, 4, kRed);
    // The section: the bar's long faces lie along x.
    const int l = 66, t = 30, r = 94, b = 38;
    c.box(l - 3, t - 3, r + 3, b + 3, kPage);
    if (two_faces) {
        c.box(l, t - 3, r, t - 1, kWeld);
        c.box(l, b + 1, r, b + 3, kWeld);
    } else {
        c.box(l - 3, t - 3, r + 3, b + 3, kWeld);
    }
    Plate(c, l, t, r, b, kSteel);
    return c;
}

// "EC3_zuglasten.bmp", 601 x 66 over the load table (its head, whose texts
// the page writes): a line under the head and the sign of the force at the
// left, a bar pulled at both ends (tension counts positive).
Canvas Load_Head()
{
    Canvas c(601, 66, kPage);
    c.box(0, 64, 600, 64, kLines);
    Plate(c, 30, 10, 80, 18, kSteel);
    Arrow(c, 30, 8, 14, kRed);
    Arrow(c, 80, 102, 14, kRed);
    c.text(47, 24, "N", kRed);
    c.text(56, 24, "+", kRed);
    return c;
}

// A bolt seen from the side through plates from top to bottom: head above,
// nut below.
void Side_Bolt(Canvas &c, int x, int top, int bottom)
{
    c.box(x - 4, top - 8, x + 4, top - 1, kInk);
    c.box(x - 2, top, x + 2, bottom, Rgb{90, 90, 90});
    c.box(x - 4, bottom + 1, x + 4, bottom + 8, kInk);
}

// The axial force of a picture below the utilisations: N pulling the ends
// at x left and right, in the side view at the heights of the outer plates
// (y_left, y_right), and in the view from above.
void Pulled_Both_Ways(Canvas &c, int left, int right, int y_left, int y_right)
{
    Arrow(c, left, 4, y_left, kRed);
    Arrow(c, right, 336, y_right, kRed);
    c.text(12, y_left - 22, "N", kRed, 2);
    c.text(314, 98, "N", kRed, 2);
    Arrow(c, left, 4, 165, kRed);
    Arrow(c, right, 336, 165, kRed);
}

// The pictures below the utilisations, 341 x 231, one a connection type:
// the connection carrying its axial force N, seen from the side (above)
// and from above (below).
//
// "EC3_zuglasten_pic.bmp": the lap joint of two plates, the bolts through
// the lap.
Canvas Load_Picture()
{
    Canvas c(341, 231, kPage);
    Plate(c, 40, 60, 200, 76, kSteel2);
    Plate(c, 140, 77, 300, 93, kSteel);
    for (int x : {160, 180}) Side_Bolt(c, x, 60, 93);
    Plate(c, 40, 130, 200, 200, kSteel2);
    Plate(c, 140, 140, 300, 190, kSteel);
    for (int x : {160, 180})
        for (int y : {152, 178}) Bolt(c, x, y);
    Pulled_Both_Ways(c, 40, 300, 68, 85);
    return c;
}

// "EC3_zuglasten_pic1.bmp": the cover-plate splice, two bars butted in the
// middle between two cover plates, two bolts on either side of the joint.
Canvas Cover_Load_Picture()
{
    Canvas c(341, 231, kPage);
    Plate(c, 30, 70, 168, 84, kSteel2);
    Plate(c, 172, 70, 310, 84, kSteel2);
    Plate(c, 100, 58, 240, 69, kSteel);
    Plate(c, 100, 85, 240, 96, kSteel);
    for (int x : {120, 145, 195, 220}) Side_Bolt(c, x, 58, 96);
    Plate(c, 30, 140, 168, 190, kSteel2);
    Plate(c, 172, 140, 310, 190, kSteel2);
    Plate(c, 100, 134, 240, 196, kSteel);
    for (int x : {120, 145, 195, 220})
        for (int y : {152, 178}) Bolt(c, x, y);
    Pulled_Both_Ways(c, 30, 310, 77, 77);
    return c;
}

// "EC3_zuglasten_pic2.bmp": the butt weld, two plates in one line welded
// through their thickness.
Canvas Butt_Load_Picture()
{
    Canvas c(341, 231, kPage);
    Plate(c, 40, 68, 166, 86, kSteel2);
    Plate(c, 174, 68, 300, 86, kSteel);
    c.polygon({{160, 66}, {180, 66}, {173, 88}, {167, 88}}, kWeld);
    c.line(160, 66, 167, 88, kInk);
    c.line(180, 66, 173, 88, kInk);
    Plate(c, 40, 140, 166, 190, kSteel2);
    Plate(c, 174, 135, 300, 195, kSteel);
    c.box(167, 135, 173, 195, kWeld);
    Pulled_Both_Ways(c, 40, 300, 77, 77);
    return c;
}

// "EC3_zuglasten_pic3.bmp": the bar welded onto the base plate with fillet
// welds, pulled away from it; beside it the bar's section with the welds.
Canvas Tee_Load_Picture()
{
    Canvas c(341, 231, kPage);
    Plate(c, 30, 180, 200, 200, kSteel2);
    Plate(c, 105, 70, 125, 179, kSteel);
    c.polygon({{95, 179}, {104, 179}, {104, 170}}, kWeld);
    c.polygon({{126, 170}, {126, 179}, {135, 179}}, kWeld);
    Vertical_Arrow(c, 115, 70, 30, kRed);
    c.text(124, 28, "N", kRed, 2);
    // The section, the welds all round.
    const int l = 230, t = 110, r = 310, b = 130;
    c.box(l - 5, t - 5, r + 5, b + 5, kWeld);
    Plate(c, l, t, r, b, kSteel);
    return c;
}

} // namespace

std::vector<Picture> All_Pictures()
{
    const std::pair<const char *, std::function<Canvas()>> makers[] = {
        {"Buttons.bmp", Icon_Bar},
        {"Glory3.bmp", Dialog_Buttons},
        {"UComment.bmp", Comment_Picture},
        {"act_but.bmp", [] { return Small_Button(true); }},
        {"work_but.bmp", [] { return Small_Button(false); }},
        {"updown_but.bmp", Up_Down_Button},
        {"expl_but.bmp", Browse_Button},
        {"schraubenbild_0.bmp", Lap_Splice},
        {"schraubenbild_1.bmp", Cover_Plate_Splice},
        {"schweissbild_2.bmp", Butt_Weld},
        {"schweissbild_3a.bmp", [] { return Fillet_Weld(false); }},
        {"schweissbild_3b.bmp", [] { return Fillet_Weld(true); }},
        {"EC3_zuglasten.bmp", Load_Head},
        {"EC3_zuglasten_pic.bmp", Load_Picture},
        {"EC3_zuglasten_pic1.bmp", Cover_Load_Picture},
        {"EC3_zuglasten_pic2.bmp", Butt_Load_Picture},
        {"EC3_zuglasten_pic3.bmp", Tee_Load_Picture},
    };
    std::vector<Picture> out;
    for (const auto &m : makers) out.push_back({m.first, m.second().bmp()});
    return out;
}

} // namespace icongen
