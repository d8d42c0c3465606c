// World-coordinate view, its drawing primitives, arrows, dimensions and
// colour shading.
#include "ui/widgetworld.h"

#include "mtools/mavo.h"
#include "mtools/mgeom.h"
#include "platform/quorwin.h"
#include "ui/textfile.h"
#include "ui/widget.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// Draws sketches given in world coordinates and keeps the one view they share. The primitives turn
// their points into pixels through World_To_View and rounding, then call the windowing library, so
// World_Set_View must be called before drawing and affects only what is drawn afterwards. Outlines
// of rectangles, circles and polygons end in World_Line, which applies the shared line width and
// style; filled shapes ignore both. Larger figures such as arrows and dimensions are built along a
// level line and turned into place. The Color and Screen functions at the end work without the
// view.
World_View_Rec World_View = {0, 0, 0, 1.0, 1.0, 1, 0};

namespace {

const double kDeg5 = 5 * 3.14159265358979323846 / 180;

void Pixel(double x, double y, int *px, int *py)
{
    World_To_View(&x, &y);
    *px = Widget_Round(x);
    *py = Widget_Round(y);
}

// Restores the foreground colour and font when it goes out of scope.
struct Pen_Guard {
    int fg = pxQFgc();
    int font = Quorwin_Current_Font();
    ~Pen_Guard()
    {
        pxFgc(fg);
        Push_RFont(font);
    }
};

// Fills 72 entries of both arrays, one every 5 degrees. The first point is not repeated at the
// end, since the callers close the outline themselves.
void Circle_Points(double cx, double cy, double r, double *x, double *y)
{
    for (int k = 0; k < 72; ++k) {
        x[k] = cx + r * std::cos(k * kDeg5);
        y[k] = cy + r * std::sin(k * kDeg5);
    }
}

// The n world points as pixels into arrays of the call.
void Fill_World(int n, const double *x, const double *y)
{
    // An empty polygon stops here, before any allocation. The arrays live on the heap because n
    // comes from the caller, and both are freed once pxFill has returned.
    if (n < 1) return;
    int *X = static_cast<int *>(Util_Realloc_Counted(nullptr, long(n) * long(sizeof(int)), 0));
    int *Y = static_cast<int *>(Util_Realloc_Counted(nullptr, long(n) * long(sizeof(int)), 0));
    for (int i = 0; i < n; ++i) Pixel(x[i], y[i], &X[i], &Y[i]);
    pxFill(n, X, Y);
    Util_Free_And_Null(&X);
    Util_Free_And_Null(&Y);
}

// Colours are packed with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
int Red(int c) { return (c >> 16) & 0xff; }
int Green(int c) { return (c >> 8) & 0xff; }
int Blue(int c) { return c & 0xff; }

} // namespace

void World_Set_View(double origin_x, double origin_y, double angle, double scale_x, double scale_y)
{
    World_View.origin_x = origin_x;
    World_View.origin_y = origin_y;
    World_View.angle = angle;
    World_View.scale_x = scale_x;
    World_View.scale_y = scale_y;
}

double World_Get_Scale_X(void) { return World_View.scale_x; }
double World_Get_Scale_Y(void) { return World_View.scale_y; }

// Shifts to the origin, turns by minus the angle, then scales. With origin (10, 0), angle 90
// degrees and both scales 2, the point (10, 5) has dx = 0, dy = 5 and becomes (10, 0). Both
// results use dx and dy, taken before *x is overwritten.
void World_To_View(double *x, double *y)
{
    const World_View_Rec &v = World_View;
    if (x && y) {
        const double c = std::cos(v.angle), s = std::sin(v.angle);
        const double dx = *x - v.origin_x, dy = *y - v.origin_y;
        *x = (c * dx + s * dy) * v.scale_x;
        *y = (c * dy - s * dx) * v.scale_y;
    } else if (x) {
        *x *= v.scale_x;
    } else if (y) {
        *y *= v.scale_y;
    }
}

// Undoes World_To_View in reverse order: scale, turn, shift. Both scales must be nonzero. With one
// pointer missing nothing is changed, unlike World_To_View, which then scales a length.
void View_To_World(double *x, double *y)
{
    if (!x || !y) return;
    const World_View_Rec &v = World_View;
    const double c = std::cos(v.angle), s = std::sin(v.angle);
    const double X = *x / v.scale_x, Y = *y / v.scale_y;
    *x = c * X - s * Y + v.origin_x;
    *y = s * X + c * Y + v.origin_y;
}

// Works on the difference of the points, so the origin drops out, and does not round to pixels.
// The scales are applied after the turn because they belong to the view's axes.
double World_View_Distance(double x1, double y1, double x2, double y2)
{
    const World_View_Rec &v = World_View;
    const double c = std::cos(v.angle), s = std::sin(v.angle);
    const double dx = x2 - x1, dy = y2 - y1;
    return std::hypot((c * dx + s * dy) * v.scale_x, (c * dy - s * dx) * v.scale_y);
}

void World_Set_Line_Width(int pixels) { World_View.line_width = pixels; }

// The style is stored for World_Line and also set in the library at once; lines of width 1 rely on
// that setting.
void World_Set_Line_Style(int style)
{
    World_View.line_style = style;
    pxSLn(style);
}

int World_Get_Line_Style(void) { return World_View.line_style; }

// Sets every second bit in every second row. Like the two patterns below, it stays in force for
// later fills until another one is set.
void World_Fill_Pattern_Dots(void)
{
    int rows[16];
    for (int i = 0; i < 16; ++i) rows[i] = i % 2 == 0 ? 0x5555 : 0;
    pxSUFA(rows);
}

void World_Fill_Pattern_Scales(void)
{
    // Four rows repeated four times fill the 16 rows the pattern takes.
    static const int four[4] = {0x0810, 0x0660, 0x9189, 0x6006};
    int rows[16];
    for (int i = 0; i < 16; ++i) rows[i] = four[i % 4];
    pxSUFA(rows);
}

void World_Fill_Pattern_Lines(void)
{
    int rows[16];
    // The same bits in each row, one in four, make vertical lines.
    for (int &r : rows) r = 0x1111;
    pxSUFA(rows);
}

void World_Line(double x1, double y1, double x2, double y2)
{
    const int w = World_View.line_width;
    if (w <= 0) return;
    int a, b, c, d;
    Pixel(x1, y1, &a, &b);
    Pixel(x2, y2, &c, &d);
    if (w == 1) {
        // Thin lines go straight to the library, which draws them in the style set last.
        pxLine(a, b, c, d);
    } else if (World_View.line_style == 0 || w > 3) {
        pxTkLn(a, b, c, d, w);
    } else {
        // A dashed line of width 2 or 3: parallel copies one pixel apart,
        // across the line's main direction, each starting its dashes anew.
        static const int offsets[3] = {1, 0, -1};
        // A line from (0, 0) to (100, 20) runs mainly sideways, so its copies are shifted in y;
        // shifting along the line would only smear the dashes. Width 2 uses the offsets 1 and 0,
        // width 3 all three.
        const bool shift_y = std::abs(c - a) > std::abs(d - b);
        for (int i = 0; i < w; ++i) {
            const int o = offsets[i];
            pxSLn(World_View.line_style);
            if (shift_y)
                pxLine(a, b + o, c, d + o);
            else
                pxLine(a + o, b, c + o, d);
        }
    }
}

void World_Dot(double x, double y)
{
    int px, py;
    Pixel(x, y, &px, &py);
    // The line width serves as the diameter in pixels: width 4 gives radius 2 and a filled circle,
    // width 2 gives radius 1 and a single pixel. Width 0 still draws that pixel, although
    // World_Line draws nothing then.
    const int r = Widget_Round(World_View.line_width / 2.0);
    if (r > 1) {
        int X[72], Y[72];
        for (int k = 0; k < 72; ++k) {
            X[k] = Widget_Round(px + r * std::cos(k * kDeg5));
            Y[k] = Widget_Round(py + r * std::sin(k * kDeg5));
        }
        pxFill(72, X, Y);
    } else {
        pxRect(px, py, px, py);
    }
}

void World_Wide_Line(double x1, double y1, double x2, double y2, double width, const int *pattern)
{
    // A nearly vertical line takes 90 degrees directly, which avoids dividing by almost zero. The
    // arctangent drops the line's sense, but the strip is the same either way.
    const double a =
        std::fabs(x2 - x1) >= 1e-5 ? std::atan((y2 - y1) / (x2 - x1)) : 3.14159265358979323846 / 2;
    const double c = std::cos(a), s = std::sin(a), h = width / 2;
    // The corners run along one side and back along the other; another order would make the
    // outline cross itself. The width is in world units, so it grows with the scale.
    const double x[4] = {x1 - s * h, x2 - s * h, x2 + s * h, x1 + s * h};
    const double y[4] = {y1 + c * h, y2 + c * h, y2 - c * h, y1 - c * h};
    // Without a pattern the fill setting in force is used and left alone. With one, the setting
    // ends at pxSFA(0), not at what it was before.
    if (pattern) pxSUFA(pattern);
    Fill_World(4, x, y);
    if (pattern) pxSFA(0);
}

void World_Rect(double x1, double y1, double x2, double y2)
{
    World_Line(x1, y1, x2, y1);
    World_Line(x2, y1, x2, y2);
    World_Line(x2, y2, x1, y2);
    World_Line(x1, y2, x1, y1);
}

void World_Rect_Centred(double cx, double cy, double w, double h)
{
    World_Rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

// Only two opposite corners are transformed, so the filled area stays upright on the screen
// whatever the view's angle. World_Fill_Polygon turns with the view.
void World_Fill_Rect(double x1, double y1, double x2, double y2)
{
    int a, b, c, d;
    Pixel(x1, y1, &a, &b);
    Pixel(x2, y2, &c, &d);
    pxRect(a, b, c, d);
}

void World_Fill_Rect_Centred(double cx, double cy, double w, double h)
{
    World_Fill_Rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

void World_Erase_Rect(double x1, double y1, double x2, double y2)
{
    const int old = pxQFgc();
    pxFgc(GetKIVColor(-1));
    World_Fill_Rect(x1, y1, x2, y2);
    pxFgc(old);
}

// The points are made in world units, so unequal scales show an ellipse. The outline goes through
// World_Polygon and takes the line width and style.
void World_Circle(double cx, double cy, double r)
{
    double x[72], y[72];
    Circle_Points(cx, cy, r, x, y);
    World_Polygon(72, x, y);
}

void World_Fill_Circle(double cx, double cy, double r)
{
    double x[72], y[72];
    Circle_Points(cx, cy, r, x, y);
    Fill_World(72, x, y);
}

// The last point is joined to the first, so callers pass each corner once.
void World_Polygon(int n, const double *x, const double *y)
{
    if (n < 1 || !x || !y) return;
    for (int i = 0; i + 1 < n; ++i) World_Line(x[i], y[i], x[i + 1], y[i + 1]);
    World_Line(x[n - 1], y[n - 1], x[0], y[0]);
}

void World_Fill_Polygon(int n, const double *x, const double *y)
{
    if (x && y) Fill_World(n, x, y);
}

void World_Text(double x, double y, const char *text, int font) { World_Text_Bold_If(x, y, text, font, 0); }

void World_Text_Bold_If(double x, double y, const char *text, int font, int bold)
{
    if (!text) return;
    int px, py;
    Pixel(x, y, &px, &py);
    // Pop_RFont selects the font and returns the former one, which Push_RFont puts back.
    const int old = Pop_RFont(font);
    pxText(px, py, text);
    // Bold is a second copy one pixel to the right.
    if (bold) pxText(px + 1, py, text);
    Push_RFont(old);
}

void World_Text_Bold(double x, double y, const char *text, int font)
{
    World_Text_Bold_If(x, y, text, font, 1);
}

void World_Text_Right(double x, double y, const char *text, int font)
{
    if (!text) return;
    int px, py;
    Pixel(x, y, &px, &py);
    // The width is measured without the bold flag, and bold then adds 2. A text 50 wide starts at
    // px - 48 when plain and at px - 50 when bold.
    const int w = Form_Text_Width_In_Font(text, font & ~WIDGET_BOLD);
    const int e = (font & WIDGET_BOLD) ? 2 : 0;
    const int old = Pop_RFont(font);
    pxText(px - (w + e - 2), py, text);
    Push_RFont(old);
}

void World_Text_Aligned(double x, double y, const char *text, int font, int vertical, int horizontal)
{
    if (!text) return;
    int px, py;
    Pixel(x, y, &px, &py);
    // Vertical and horizontal codes are added into one value for pxBTxt: 4 and 4 give 0xD0 + 2 =
    // 0xD2. Values not named here fall to 0xE0 and 1.
    const int v = vertical == 0 ? 0xC0 : (vertical == 4 ? 0xD0 : 0xE0);
    const int h = horizontal == 1 ? 4 : (horizontal == 4 ? 2 : 1);
    const int old = Pop_RFont(font);
    pxBTxt(px - 5, py - 5, px + 5, py + 5, text, static_cast<int>(std::strlen(text)), v + h);
    Push_RFont(old);
}

void World_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width,
                 int filled)
{
    const double d = std::hypot(x2 - x1, y2 - y1);
    // The head never gets longer than the line nor wider than it is long: length 10 and width 8 on
    // a line of length 5 become 5 and 5.
    const double l = std::fmin(head_length, d), b = std::fmin(head_width, l);
    const double a = Geom2d_Get_Line_Angle_Full(x1, y1, x2, y2);
    // Entries 2 and 3 only hold places for the head's corners. These are set once the line lies
    // level, where they are simply l behind the tip and b / 2 to either side, and then all four
    // points are turned back.
    double px[4] = {x1, x2, x2, x2}, py[4] = {y1, y2, y2, y2};
    Geom2d_Transform_Points(px, py, 4, 0, 0, a, 1);
    px[2] = px[1] - l;
    py[2] = py[1] - b / 2;
    px[3] = px[1] - l;
    py[3] = py[1] + b / 2;
    Geom2d_Transform_Points(px, py, 4, 0, 0, -a, 1);
    World_Line(px[0], py[0], px[1], py[1]);
    // Only the value 1 fills the head; others draw two strokes. With line width 0 the shaft and
    // strokes vanish, but a filled head stays.
    if (filled == 1) {
        const double tx[3] = {px[1], px[2], px[3]}, ty[3] = {py[1], py[2], py[3]};
        Fill_World(3, tx, ty);
    } else {
        World_Line(px[2], py[2], px[1], py[1]);
        World_Line(px[3], py[3], px[1], py[1]);
    }
}

void World_Axis_Cross(double ox, double oy, const char *x_label, const char *y_label, double lx, double ly,
                      double angle, double scale)
{
    // Turns pixel sizes into world units: at scale 50, k is 0.02 and the head length 10 * k is 0.2
    // units, which is 10 pixels again in a view of that scale. lx and ly are pixel lengths too.
    const double k = 1 / scale;
    double px[2] = {0, lx * k}, py[2] = {0, ly * k};
    Geom2d_Transform_Points_Inverse(px, py, 2, ox, oy, angle, 1);
    World_Arrow(px[0], py[0], px[1], py[0], 10 * k, 8 * k, 1);
    World_Arrow(px[0], py[0], px[0], py[1], 10 * k, 8 * k, 1);
    World_Text(px[0] + 6 * k, py[1], y_label, 0x1000);
    World_Text(px[1], py[0] - 6 * k, x_label, 0x1000);
}

void World_Dimension(int mode, double x1, double y1, double x2, double y2, const char *text,
                     const char *second_text, double extension_length)
{
    const World_View_Rec &v = World_View;
    // Saved before the first change below, because the text settings are shared with the rest of
    // the screen.
    const Quorwin_Text_Setting_Rec setting = Quorwin_Text_Setting();
    const bool has_first = text && *text, has_second = second_text && *second_text;
    // Text sizes: narrowed, spaced, the label at the character height 12.0
    // and its small addition at 8.4.
    pxExpF(0.7);
    pxSpac(0.1);
    pxChH(12.0);
    // The width depends on the settings above, so the character height must be set before each
    // measurement.
    const double w1 = has_first ? pxQGTX(text, -1, 0) : 0;
    pxChH(8.4);
    const double w2 = has_second ? pxQGTX(second_text, -1, 0) : 0;
    const double w = w1 + w2;
    const double ca = std::cos(v.angle), sa = std::sin(v.angle);
    if (mode == 0) {
        // In mode 0 the y values arrive in view units and are turned into world units. At angle 0,
        // y1 = 100 with scale 50 and origin 2 becomes 4. The old y1 is kept because the formula
        // for y2 needs it after y1 is overwritten; mode 1 does the same for x.
        const double y1v = y1;
        y1 = ca * y1v / v.scale_y + v.origin_y;
        y2 = ca * y2 / v.scale_y + v.origin_y + sa * (v.origin_x - sa * y1v / v.scale_y) / v.scale_x;
    } else if (mode == 1) {
        const double x1v = x1;
        x1 = ca * x1v / v.scale_x + v.origin_x;
        x2 = ca * x2 / v.scale_x + v.origin_x - sa * (sa * x1v / v.scale_x + v.origin_y) / v.scale_y;
    }
    const double a = Geom2d_Get_Line_Angle_Full(x1, y1, x2, y2);
    double p[2] = {x1, x2}, q[2] = {y1, y2};
    Geom2d_Transform_Points(p, q, 2, 0, 0, a, 1);
    const double ax = p[0], ay = q[0], bx = p[1], by = q[1];
    // Pixel lengths as world lengths; the absolute scales keep them positive in a mirrored view.
    const double e = 5 / std::fabs(v.scale_x), L = extension_length / std::fabs(v.scale_y);
    const double s = bx >= ax ? 1 : -1, m = (ax + bx) / 2, t = ay + 10 / std::fabs(v.scale_y);
    // Points 3 and 6 extend the dimension line by e past both ends; 2 to 4 and 5 to 7 are the
    // extension lines at start and end. 8 and 9 are the text anchors. s follows the line's
    // direction after the turn.
    double X[10] = {ax, bx,         ax, ax - s * e, ax,
                    bx, bx + s * e, bx, m,          m - s * w / (2 * std::fabs(v.scale_x))};
    double Y[10] = {ay, by, ay - e, ay, ay + L, by - e, by, by + L, t, t + s * L / 2};
    Geom2d_Transform_Points(X, Y, 10, 0, 0, -a, 1);
    int PX[10], PY[10];
    for (int i = 0; i < 10; ++i) Pixel(X[i], Y[i], &PX[i], &PY[i]);
    // Drawn by the library directly, so the view's line width has no effect here, not even 0.
    pxLine(PX[3], PY[3], PX[6], PY[6]);
    pxLine(PX[2], PY[2], PX[4], PY[4]);
    pxLine(PX[5], PY[5], PX[7], PY[7]);
    // The texts along the line; the text settings are given back afterwards,
    // so that later texts of the screen stand as they did.
    pxOrnt(3.14159265358979323846 - a, 0);
    if (has_first) {
        pxChH(12.0);
        pxGBTt(PX[8], PY[8], PX[8], PY[8], text, static_cast<int>(std::strlen(text)), 0xD2);
    }
    if (has_second) {
        pxChH(8.4);
        pxGBTt(PX[9], PY[9], PX[9], PY[9], second_text, static_cast<int>(std::strlen(second_text)), 0xD2);
    }
    Quorwin_Set_Text_Setting(setting);
}

int World_Dimension_Label(double d, char *first, char *second)
{
    d = Util_Round_Decimals(d, 3);
    first[0] = second[0] = 0;
    // Written as a negation so that a value that is not a number is refused as well. The upper
    // bound keeps 100 * d well inside long long.
    if (!(d >= 0.01)) return 0;
    if (!(d < 1e12)) return 0; // no length of a sketch
    // Counts hundredths and splits off the remainder in f. The small addition before the cast
    // keeps a product just below a whole number, such as 28.9999999 for 0.29, from losing one.
    const double m = 100 * d;
    const long long i = static_cast<long long>(m + 0.0001);
    const double f = Util_Round_Decimals(m - i, 2);
    // Remainders from 0.25 up to 0.75 become a separate 5: 0.365 gives m = 36.5 and the texts 36
    // and 5, while 0.248 gives 24.8 and just 25.
    const bool half = f >= 0.25 && f < 0.74999;
    if (d < 1) {
        if (half) {
            std::snprintf(first, 16, "%lld", i);
            std::snprintf(second, 16, "5");
        } else {
            std::snprintf(first, 16, "%.0f", m);
        }
    } else {
        // From 1 on, the label has two decimals: 2.487 has f = 0.7 and gives 2.48 with 5, 2.488
        // has f = 0.8 and rounds up to 2.49, and 2.482 gives 2.48 alone.
        const double value = Util_Round_Decimals(f - 0.75, 2) >= 0 ? (i + 1) / 100.0 : i / 100.0;
        std::snprintf(first, 16, "%.2f", value);
        if (half) std::snprintf(second, 16, "5");
    }
    return 1;
}

void World_Dimension_Value(int mode, double x1, double y1, double x2, double y2, double extension_length)
{
    // The size matches the limit used when World_Dimension_Label writes both texts.
    char first[16], second[16];
    if (World_Dimension_Label(std::hypot(x2 - x1, y2 - y1), first, second))
        World_Dimension(mode, x1, y1, x2, y2, first, second, extension_length);
}

// Converts to hue, lightness and saturation, scales only the lightness and converts back. (200,
// 100, 50) at -20 percent goes from lightness 125 to 100 on the 255 scale and gives (160, 80, 40).
void Color_Shade_Rgb(int *r, int *g, int *b, double percent)
{
    const double R = *r / 255.0, G = *g / 255.0, B = *b / 255.0;
    const double mx = std::fmax(R, std::fmax(G, B)), mn = std::fmin(R, std::fmin(G, B));
    double L = (mx + mn) / 2, S = 0, H = 0;
    const double delta = mx - mn;
    // Greys and black keep saturation and hue 0, which avoids dividing by a zero delta; a grey
    // then comes back with three equal parts.
    if (L > 0 && delta > 0) {
        S = L <= 0.5 ? delta / (mx + mn) : delta / (2 - mx - mn);
        const double rc = (mx - R) / delta, gc = (mx - G) / delta, bc = (mx - B) / delta;
        if (R == mx)
            H = G == mn ? 5 + bc : 1 - gc;
        else if (G == mx)
            H = B == mn ? 1 + rc : 3 - bc;
        else
            H = R == mn ? 3 + gc : 5 - rc;
        H /= 6;
    }
    L *= 1 + percent * 0.01;
    double out[3] = {0, 0, 0};
    const double v = L <= 0.5 ? L * (1 + S) : L + S - L * S;
    if (v > 0) {
        const double m = 2 * L - v, sv = (v - m) / v;
        // A hue of exactly 1 (red with equal green and blue) is the first sextant again.
        int sextant = static_cast<int>(6 * H);
        // Taken before the wrap to 0 ... 5: at 6 * H = 6 it is 0, after the wrap it would be 6.
        const double f = 6 * H - sextant;
        sextant %= 6;
        const double vsf = v * sv * f;
        const double table[6][3] = {{v, m + vsf, m}, {v - vsf, v, m}, {m, v, m + vsf},
                                    {m, v - vsf, v}, {m + vsf, m, v}, {v, m, v - vsf}};
        for (int k = 0; k < 3; ++k) out[k] = table[sextant][k];
    }
    *r = Widget_Round(out[0] * 255);
    *g = Widget_Round(out[1] * 255);
    *b = Widget_Round(out[2] * 255);
}

int Color_Shade(int colour, double percent)
{
    int r = Red(colour), g = Green(colour), b = Blue(colour);
    Color_Shade_Rgb(&r, &g, &b, percent);
    return Nearest_RGB_Color(r, g, b);
}

int Screen_Text_Width(const char *text, int font)
{
    return Form_Text_Width_In_Font(text, font & ~WIDGET_BOLD) + ((font & WIDGET_BOLD) ? 5 : 3);
}

// x and y are the text's start and baseline; the field reaches 10 above and 3 below at 8 pixels a
// character, so 10.5 characters make 84. The colour stays set afterwards, which is why
// Screen_Erase_Field saves it.
void Screen_Fill_Field(int x, int y, double characters, int colour)
{
    pxFgc(colour);
    pxRect(x - 1, y + 3, x + static_cast<int>(characters * 8), y - 10);
}

void Screen_Erase_Field(int x, int y, double characters)
{
    const int old = pxQFgc();
    Screen_Fill_Field(x, y, characters, GetKIVColor(-1));
    pxFgc(old);
}

void Screen_Text(int x, int y, const char *text, int font, int colour)
{
    if (!text) return;
    Pen_Guard guard;
    // The returned font can be dropped here because the guard already holds it.
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text);
}

void Screen_Text_State(int x, int y, const char *text, int font, int state)
{
    // The library's state colours: read-only, normal and disabled texts.
    const int colour =
        state == -1 ? Nearest_RGB_Color(110, 110, 110) : (state == 0 ? BLACK_CI : Widget_Disabled_Color());
    Screen_Text(x, y, text, font, colour);
}
