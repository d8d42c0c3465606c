// Widget kit state, text measure, row grid and world drawing into a form area.
#include "ui/widget.h"

#include "mtools/mavo.h"
#include "mtools/mgeom.h"
#include "platform/quorwin.h"
#include "ui/formkit.h"
#include "ui/textfile.h"
#include "ui/widgethover.h"

#include <cmath>
#include <cstring>
#include <string>

// Holds one shared kit state and turns world coordinates into items of the current form area.
// Widget_Begin_Area comes first: it sets the area, resets font and colours and empties the tables,
// and the drawing calls then read that state. World points pass through the one transform, are
// rounded by To_Pixel and end as form lines or frames; circles, polygons and arcs are broken into
// single lines first. Text measuring and the row grid stand apart from the transform. All state is
// static, so a setting lasts until the next call that changes it.
Widget_Kit_Rec widget_kit = {-1, 0x1000, 0, 0, -1, -1000, -1000, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0};

namespace {

// Handed out by address, so a write through either pointer would change the state for every widget
// bound to it.
int enabled_word = 1, read_only_word = 0;

// A first colour of -1 marks a set as not yet filled; the setters and getters test it and load the
// defaults on first use.
struct Row_Grid {
    double base = 10.0, step = 20.0;
    int a[3] = {-1, -1, -1};
    int b[3] = {-1, -1, -1};
} row_grid;

struct Form_Transform {
    double ox = 0, oy = 0, angle = 0, scale = 1.0;
} transform;

// Compared with 1 by Widget_Add_World_Line, so any other value switches the lines off.
int lines_enabled = 1;

// One buffer for all filled polygons: Widget_Add_World_Filled_Polygon writes it,
// Widget_Draw_Polygon_Callback reads it, and a further polygon replaces the points of the one
// before. Both arrays share the capacity.
struct Polygon_Buffer {
    int n = 0, capacity = 0;
    int *x = nullptr, *y = nullptr;
} polygon;

// Opens and closes a markup segment alike.
const unsigned char ESC = 0xCE;

void Fill_Set_A()
{
    row_grid.a[0] = BLACK_CI;
    row_grid.a[1] = Nearest_RGB_Color(132, 97, 66);
    row_grid.a[2] = Nearest_RGB_Color(64, 128, 192);
}

void Fill_Set_B()
{
    row_grid.b[0] = BLACK_CI;
    row_grid.b[1] = Nearest_RGB_Color(100, 72, 49);
    row_grid.b[2] = Nearest_RGB_Color(0, 0, 150);
}

// With base 10 and step 20 a y below 30 gets colour 0, below 50 colour 1 and anything further down
// colour 2, so rows 0 and 1 have their own colour and all later rows share the third.
int Row_Color(const int *set, int y)
{
    const double b = row_grid.base, s = row_grid.step;
    if (y < b + s) return set[0];
    if (y < b + 2 * s) return set[1];
    return set[2];
}

// Adapts the drawing callback to the signature with a user pointer, which is not needed because
// the points lie in the static buffer.
void Polygon_Box(int left, int top, int right, int bottom, void *)
{
    Widget_Draw_Polygon_Callback(left, top, right, bottom);
}

// Converts and rounds a world point into pixels.
void To_Pixel(double x, double y, int *px, int *py)
{
    Widget_World_To_Pixel(&x, &y);
    *px = Widget_Round(x);
    *py = Widget_Round(y);
}

// Does not look at lines_enabled; dimensions call it directly and so appear even while world lines
// are off.
void Add_Line_Item(double x1, double y1, double x2, double y2)
{
    int a, b, c, d;
    To_Pixel(x1, y1, &a, &b);
    To_Pixel(x2, y2, &c, &d);
    Form_Add_Line(widget_kit.area, a, b, c, d, widget_kit.text_colour);
}

} // namespace

int Widget_Round(double v)
{
    // Rounding the magnitude and restoring the sign keeps halves symmetric: 2.5 gives 3 and -2.5
    // gives -3.
    const double r = v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
    // Pixels far off the screen saturate; a coordinate that is no number is 0.
    if (!(r == r)) return 0;
    // The limits are applied before the cast, because converting a double outside the range of int
    // is undefined.
    if (r < -1e9) return -1000000000;
    if (r > 1e9) return 1000000000;
    return static_cast<int>(r);
}

int Widget_Disabled_Color(void) { return Nearest_RGB_Color(198, 195, 198); }
int *Widget_Enabled_Word(void) { return &enabled_word; }
int *Widget_Read_Only_Word(void) { return &read_only_word; }

void Widget_Begin_Area(int area)
{
    // Both tables start again at slot 0, so entries made for an area begun earlier are
    // overwritten.
    widget_kit.tooltip_count = 0;
    widget_kit.text_button_count = 0;
    widget_kit.font = 0x1000;
    widget_kit.area = area;
    widget_kit.text_colour = Nearest_RGB_Color(0, 0, 0);
    widget_kit.fill_colour = Nearest_RGB_Color(255, 255, 255);
    // These values remain when no hover entry is found; hover_handle and the origin pointers then
    // keep what they held before.
    widget_kit.offset_x = -1000;
    widget_kit.offset_y = -1000;
    // The last registered hover entry of this area places it on its sheet.
    if (const Widget_Hover_Area_Rec *e = Widget_Hover_Find_Area(area)) {
        widget_kit.hover_handle = e->handle;
        widget_kit.offset_x = e->x0;
        widget_kit.offset_y = e->y0;
        widget_kit.origin_x = e->origin_x;
        widget_kit.origin_y = e->origin_y;
    }
}

int Widget_Get_Area(void) { return widget_kit.area; }
void Widget_Set_Font(int code) { widget_kit.font = code; }
int Widget_Get_Font(void) { return widget_kit.font; }
void Widget_Set_Text_Color(int colour) { widget_kit.text_colour = colour; }
int Widget_Get_Text_Color(void) { return widget_kit.text_colour; }
void Widget_Set_Fill_Color(int colour) { widget_kit.fill_colour = colour; }
int Widget_Get_Fill_Color(void) { return widget_kit.fill_colour; }

// Takes both x values first and then both y values, not left, top, right, bottom.
void Widget_Set_Last_Rect(int x0, int x1, int y0, int y1, int enabled)
{
    widget_kit.last_x0 = x0;
    widget_kit.last_x1 = x1;
    widget_kit.last_y0 = y0;
    widget_kit.last_y1 = y1;
    widget_kit.last_enabled = enabled;
}

// Adds up the plain pieces and the visible part of each segment, measured in the selected font.
// The code letter and the byte after the closing escape never count.
int Widget_Markup_Width(const char *text)
{
    if (!text) return 0;
    // A private copy: pieces are measured by cutting it in place.
    std::string s(text);
    const size_t n = s.size();
    int width = 0;
    size_t pos = 0;
    for (;;) {
        const size_t open = s.find(static_cast<char>(ESC), pos);
        if (open == std::string::npos) return width + Form_Text_Width(s.c_str() + pos);
        width += Form_Text_Width(s.substr(pos, open - pos).c_str());
        // The segment: code letter, text up to the closing escape byte.
        const size_t body = open + 1;
        // The search starts behind the code letter, so that byte is never taken for the closing
        // escape. Without a closing byte the segment runs to the end of the text.
        const size_t close = body < n ? s.find(static_cast<char>(ESC), body + 1) : std::string::npos;
        const size_t end = close == std::string::npos ? n : close;
        // The plain text resumes two bytes behind the closing escape byte.
        const bool more = close != std::string::npos && close + 2 < n;
        if (body < n) {
            const char code = s[body];
            const std::string seg = s.substr(body + 1, end > body + 1 ? end - body - 1 : 0);
            if (code == 'C' || code == 'c') {
                // Only what follows the first blank is visible: a segment "C12 xyz" adds the width
                // of "xyz", and one without a blank adds nothing.
                const size_t blank = seg.find(' ');
                if (blank != std::string::npos && blank + 1 < seg.size())
                    width += Form_Text_Width(seg.c_str() + blank + 1);
            } else if (code == 'B' || code == 'b') {
                // A segment of a single character behind the code letter adds no width.
                if (seg.size() >= 2) width += Form_Text_Width(seg.c_str());
            }
        }
        if (!more) return width;
        pos = close + 2;
    }
}

int Widget_Text_Width(const char *text, int font)
{
    // The style bits are masked off before the font is selected; the former font is put back after
    // measuring. A markup width of 40 gives 43, or 45 with a style bit; an empty text gives 0 or
    // 2.
    const int old = Pop_RFont(font & ~WIDGET_STYLE_BITS);
    const int w = Widget_Markup_Width(text);
    Push_RFont(old);
    const int e = (font & WIDGET_STYLE_BITS) ? 2 : 0;
    return w > 0 ? w + 3 + e : e;
}

void Widget_Reset_Row_Grid(void)
{
    row_grid.base = 10.0;
    row_grid.step = 20.0;
}
void Widget_Set_Row_Base(double base) { row_grid.base = base; }
void Widget_Set_Row_Step(double step) { row_grid.step = step; }
int Widget_Row_Y(int row) { return static_cast<int>(row * row_grid.step + row_grid.base); }

void Widget_Init_Row_Colors(void)
{
    Fill_Set_A();
    Fill_Set_B();
}

void Widget_Set_Row_Color_A(int k, int colour)
{
    // The defaults are loaded before the override, otherwise the first read would load them over
    // it. An index outside 0 to 2 is clamped to the nearer end.
    if (row_grid.a[0] == -1) Widget_Init_Row_Colors();
    row_grid.a[k < 0 ? 0 : (k > 2 ? 2 : k)] = colour;
}

void Widget_Set_Row_Color_B(int k, int colour)
{
    if (row_grid.b[0] == -1) Widget_Init_Row_Colors();
    row_grid.b[k < 0 ? 0 : (k > 2 ? 2 : k)] = colour;
}

int Widget_Row_Color_A(int y)
{
    if (row_grid.a[0] == -1) Widget_Init_Row_Colors();
    return Row_Color(row_grid.a, y);
}

int Widget_Row_Color_B(int y)
{
    if (row_grid.b[0] == -1) Widget_Init_Row_Colors();
    return Row_Color(row_grid.b, y);
}

void Widget_Set_Transform(double origin_x, double origin_y, double angle, double scale)
{
    transform = {origin_x, origin_y, angle, scale};
}

double Widget_Get_Scale(void) { return transform.scale; }

void Widget_Get_Transform(double *origin_x, double *origin_y, double *angle, double *scale)
{
    *origin_x = transform.ox;
    *origin_y = transform.oy;
    *angle = transform.angle;
    *scale = transform.scale;
}

void Widget_World_To_Pixel(double *x, double *y)
{
    // The origin is subtracted after scaling, so it is in pixels. Both inputs are read before
    // either is overwritten. With scale 2, origin (10, 0) and angle 0, world (20, 5) becomes (30,
    // 10).
    const double u = *x * transform.scale - transform.ox, v = *y * transform.scale - transform.oy;
    const double c = std::cos(transform.angle), s = std::sin(transform.angle);
    *x = c * u + s * v;
    *y = c * v - s * u;
}

// Undoes Widget_World_To_Pixel in reverse order: turn back, add the origin, divide by the scale,
// which must not be 0.
void Widget_Pixel_To_World(double *x, double *y)
{
    const double c = std::cos(transform.angle), s = std::sin(transform.angle);
    const double px = *x, py = *y;
    *x = (c * px - s * py + transform.ox) / transform.scale;
    *y = (s * px + c * py + transform.oy) / transform.scale;
}

double Widget_Pixel_Distance(double x1, double y1, double x2, double y2)
{
    // The parameters are copies, so the caller's points stay as they are. The origin cancels out:
    // points 5 world units apart at scale 2 are 10 pixels apart.
    Widget_World_To_Pixel(&x1, &y1);
    Widget_World_To_Pixel(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Widget_Set_Lines_Enabled(int on) { lines_enabled = on; }
int Widget_Get_Lines_Enabled(void) { return lines_enabled; }

void Widget_Add_World_Line(double x1, double y1, double x2, double y2)
{
    if (lines_enabled == 1) Add_Line_Item(x1, y1, x2, y2);
}

void Widget_Add_Rect_Frame(double x1, double y1, double x2, double y2)
{
    Widget_Add_World_Line(x1, y1, x2, y1);
    Widget_Add_World_Line(x2, y1, x2, y2);
    Widget_Add_World_Line(x2, y2, x1, y2);
    Widget_Add_World_Line(x1, y2, x1, y1);
}

void Widget_Add_Filled_Rect(double x1, double y1, double x2, double y2)
{
    // Only two opposite corners are transformed, so the rectangle stays parallel to the screen
    // axes under a turned transform, unlike Widget_Add_Rect_Frame, whose four edges turn.
    int a, b, c, d;
    To_Pixel(x1, y1, &a, &b);
    To_Pixel(x2, y2, &c, &d);
    Form_Add_Frame(widget_kit.area, a, b, c, d, widget_kit.fill_colour);
}

void Widget_Add_World_Circle(double cx, double cy, double r)
{
    // 72 steps of 5 degrees make the full turn; the polygon call draws the closing side from the
    // last point to the first.
    const double step = 0.0872664626;
    double px[72], py[72], t = 0;
    for (int k = 0; k < 72; ++k, t += step) {
        px[k] = cx + r * std::cos(t);
        py[k] = cy + r * std::sin(t);
    }
    Widget_Add_World_Polygon(72, px, py);
}

void Widget_Add_World_Arc(double cx, double cy, double r, double a0, double a1)
{
    if (!(a0 < a1)) return;
    const double step = 0.0872664626;
    double px[73], py[73];
    int n = 0;
    // The count limit keeps the writes inside the arrays when the sweep exceeds a full turn. A
    // sweep of one step or less can yield a single point, and then no line is added.
    for (double t = a0; t < a1 && n < 73; t += step, ++n) {
        px[n] = cx + r * std::cos(t);
        py[n] = cy + r * std::sin(t);
    }
    for (int i = 0; i + 1 < n; ++i) Widget_Add_World_Line(px[i], py[i], px[i + 1], py[i + 1]);
}

void Widget_Add_World_Polygon(int n, const double *x, const double *y)
{
    if (n < 1 || !x || !y) return;
    for (int i = 0; i + 1 < n; ++i) Widget_Add_World_Line(x[i], y[i], x[i + 1], y[i + 1]);
    // Closes the outline; for n = 1 this is a line from the point to itself.
    Widget_Add_World_Line(x[n - 1], y[n - 1], x[0], y[0]);
}

// Covers the disc with overlapping rectangles whose corners lie on the circle, from upright and
// narrow to flat and wide. The radius in world units sets the fineness: 16 rectangles below 10, 32
// below 100, otherwise 64.
void Widget_Add_World_Disc(double cx, double cy, double r)
{
    const double pi = 3.14159265358979323846;
    const double step = r < 10 ? pi / 32 : (r >= 100 ? pi / 128 : pi / 64);
    for (int k = 0;; ++k) {
        const double t = k * step;
        const double s = std::sin(t), c = std::cos(t);
        Widget_Add_Filled_Rect(cx + r * s, cy + r * c, cx - r * s, cy - r * c);
        // The small tolerance absorbs rounding, so no extra pass runs at the full right angle,
        // where the rectangle has no height.
        if (t + step >= pi / 2 - 1e-12) break;
    }
}

void Widget_Add_World_Filled_Polygon(int n, const double *x, const double *y)
{
    if (n < 1 || !x || !y) return;
    // The arrays only grow and are kept for the next polygon.
    if (n > polygon.capacity) {
        polygon.x = static_cast<int *>(Util_Realloc_Counted(polygon.x, long(n) * long(sizeof(int)), 0));
        polygon.y = static_cast<int *>(Util_Realloc_Counted(polygon.y, long(n) * long(sizeof(int)), 0));
        polygon.capacity = n;
    }
    polygon.n = n;
    int min_x = 0, min_y = 0;
    for (int i = 0; i < n; ++i) {
        To_Pixel(x[i], y[i], &polygon.x[i], &polygon.y[i]);
        if (polygon.x[i] < min_x) min_x = polygon.x[i];
        if (polygon.y[i] < min_y) min_y = polygon.y[i];
    }
    Form_Add_Drawn_Box(widget_kit.area, 0, 0, min_x, min_y, nullptr, Polygon_Box);
}

void Widget_Draw_Polygon_Callback(int x0, int y0, int x1, int y1)
{
    if (polygon.n < 1) return;
    pxFgc(widget_kit.fill_colour);
    // The points are shifted into temporary arrays, so the stored polygon stays unshifted and can
    // be drawn again at another position.
    int *sx = static_cast<int *>(Util_Realloc_Counted(nullptr, long(polygon.n) * long(sizeof(int)), 0));
    int *sy = static_cast<int *>(Util_Realloc_Counted(nullptr, long(polygon.n) * long(sizeof(int)), 0));
    for (int i = 0; i < polygon.n; ++i) {
        sx[i] = polygon.x[i] + x0;
        sy[i] = polygon.y[i] + y0;
    }
    pxFill(polygon.n, sx, sy);
    Util_Free_And_Null(&sx);
    Util_Free_And_Null(&sy);
    pxLine(x0, y0, x1, y1);
}

void Widget_Add_World_Dimension(int mode, double x1, double y1, double x2, double y2, double h)
{
    // Pixel coordinates of the call become world units, one coordinate at a time.
    auto world_x = [](double *v) {
        // The other coordinate is taken as 0, which has no influence on the result as long as the
        // transform's angle is 0.
        double other = 0;
        Widget_Pixel_To_World(v, &other);
    };
    auto world_y = [](double *v) {
        double other = 0;
        Widget_Pixel_To_World(&other, v);
    };
    if (mode == 1 || mode == 3) {
        world_x(&x1);
        world_x(&x2);
    }
    if (mode == 0 || mode == 3) {
        world_y(&y1);
        world_y(&y2);
    }
    // Five pixels and h pixels in world units: at scale 2 with h = 20 they are 2.5 and 10.
    const double e = 5 / transform.scale, k = h / transform.scale;
    const double a = Geom2d_Get_Line_Angle_Full(x1, y1, x2, y2);
    double px[2] = {x1, x2}, py[2] = {y1, y2};
    // The points are turned by the line's angle, the strokes are laid out along the axes there and
    // turned back by -a below.
    Geom2d_Transform_Points(px, py, 2, 0, 0, a, 1);
    // Makes the overhang point outwards whichever end comes first: ends 0 and 50 with e = 2.5 give
    // a line from -2.5 to 52.5.
    const double s = px[1] >= px[0] ? 1 : -1;
    // Point pairs of three lines: the dimension line, then a cross stroke at each end, from e on
    // one side to k on the other.
    double lx[6] = {px[0] - s * e, px[1] + s * e, px[0], px[0], px[1], px[1]};
    double ly[6] = {py[0], py[1], py[0] - e, py[0] + k, py[1] - e, py[1] + k};
    Geom2d_Transform_Points(lx, ly, 6, 0, 0, -a, 1);
    for (int i = 0; i < 6; i += 2) Add_Line_Item(lx[i], ly[i], lx[i + 1], ly[i + 1]);
}
