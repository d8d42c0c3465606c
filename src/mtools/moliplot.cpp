// Plot record set: window start, element brackets, fillings, stream switch,
// mappings, bounding box, colour slots, line types and style blocks.
#include "mtools/moliplot.h"

#include <cmath>
#include <cstring>

#include "mtools/mavo.h"
#include "mtools/mgeom.h"
#include "platform/quorwin.h"

// Keeps the drawing state that sketches share and writes the text records that go with its
// changes. A window start stores the stream, scales, rotation and axis directions, and the later
// mappings, angles and records read them, so it has to come first: until then the scales are 0 and
// the stream is null. Colours pass through two slots and a lightness adjustment before they are
// written. Since the state is global, a change lasts until the next call that sets the same field,
// except for what the element brackets put back.
Plot_Window_State plot_window = {
    nullptr, nullptr,                 // streams
    0.0,     0.0,     0.0,            // scales
    0.0,     0.0,                     // rotation, text angle
    1.0,                              // mirror_sign
    0,       0,       0,              // senses
    0.0,                              // flip_sum
    0,       0,                       // stagger, dimension_end_flags
    1e100,   1e100,   -1e100, -1e100, // bounding box
    0.0,     0.0,                     // saved angles
    0,       0,       0,      0,      // saved selections
    0,       0,       0,      0,      // DizaVoru selections
    0.0,                              // pv_scale
    1,       1,                       // DizaVoru numbering
    5,                                // pv_color_count
};
int plot_extended_mode = 1;
int plot_fillings_on = 1;

// Must stay in ascending order, because Plot_Choose_Scale takes the first entry that fits; its
// loop also has the count 18 written out.
const int plot_scale_tab[18] = {5,   10,  25,  50,  75,  100, 125, 150,  175,
                                200, 250, 300, 350, 400, 500, 750, 1000, 1500};

namespace {

const double two_pi = 6.283185307179586;

int oli_format_level = 338;

struct plot_color_slot {
    int red, green, blue;
    double lightness; // percent
};
plot_color_slot plot_color_slots[2] = {{0, 0, 0, 0.0}, {0, 0, 0, 0.0}};
int plot_style_colour_number = 0;

// Writes the record of a colour slot ("50" or "51") with its lightness applied.
void write_color_slot(int slot)
{
    // The callers have already stored their values, so a colour set outside extended mode is kept
    // but not written; switching the mode on later does not write it by itself.
    if (!plot_extended_mode) return;
    const plot_color_slot &c = plot_color_slots[slot];
    // Sketches select the same few pens again and again: the last colour
    // adjusted is kept with what it gave.
    struct Adjusted {
        int red, green, blue;
        double lightness;
        int r, g, b;
        bool known;
    };
    // Both slots share this one entry, so alternating between two different colours computes each
    // time.
    static Adjusted last = {0, 0, 0, 0.0, 0, 0, 0, false};
    // The percentage is compared by its bytes, so a NaN matches itself instead of forcing a new
    // computation on each call.
    if (!last.known || last.red != c.red || last.green != c.green || last.blue != c.blue ||
        std::memcmp(&last.lightness, &c.lightness, sizeof c.lightness) != 0) {
        int r = c.red, g = c.green, b = c.blue;
        Plot_Adjust_Lightness(&r, &g, &b, c.lightness);
        last = {c.red, c.green, c.blue, c.lightness, r, g, b, true};
    }
    const int r = last.r, g = last.g, b = last.b;
    Plot_Record record(plot_window.plot_doc_stream);
    record.Put(slot == 0 ? "50 " : "51 ", 3);
    record.Put_Int(r);
    record.Put(" ");
    record.Put_Int(g);
    record.Put(" ");
    record.Put_Int(b);
    record.Put("\n");
}

} // namespace

void Plot_Turn_Point_General(double x, double y, double *out_x, double *out_y)
{
    double xs[1] = {x}, ys[1] = {y};
    // The points are turned in place, hence the one-element arrays.
    Geom2d_Transform_Points(xs, ys, 1, 0.0, 0.0, plot_window.rotation, 1.0);
    *out_x = xs[0];
    *out_y = ys[0];
}

double Plot_Reduce_Angle(double a)
{
    // Negative angles pass through as they are; 7.0 becomes about 0.717.
    if (a > two_pi) {
        // fmod is exact, so this is the same as taking off one turn after
        // another, but it ends for any angle.
        a = std::fmod(a, two_pi);
        // An exact multiple leaves a remainder of 0, which is turned into one full turn: 4 pi
        // gives 2 pi, not 0.
        if (a <= 0.0) a += two_pi;
    }
    return a;
}

// The order of the corners matters: it sets the axis directions. The bounding box is left alone,
// so a caller that wants a fresh one calls Plot_Reset_Bounding_Box as well.
void Plot_Begin_Window(FILE *stream, double x1, double y1, double x2, double y2, double scale_x,
                       double scale_y, double rotation, const Plot_Caption_Block *captions)
{
    Plot_Window_State &w = plot_window;
    w.stagger = 0;
    w.plot_doc_stream = stream;
    w.scale_x = scale_x;
    w.scale_y = scale_y;
    w.scale_max = scale_x > scale_y ? scale_x : scale_y;
    w.rotation = rotation;
    w.text_angle = 0.0;

    // An angle that rounds to zero at three decimals does not enlarge the window, but w.rotation
    // still holds it and points are still turned by it.
    if (Util_Round_Decimals(std::fabs(rotation), 3) != 0.0) {
        // All four corners are turned and the upright box around them becomes the window, so the
        // whole turned area fits: a unit square turned by 45 degrees needs a box about 1.414 wide
        // and high.
        double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
        Geom2d_Transform_Points(xs, ys, 4, 0.0, 0.0, rotation, 1.0);
        double xmin = xs[0], xmax = xs[0], ymin = ys[0], ymax = ys[0];
        for (int i = 1; i < 4; i++) {
            xmin = std::fmin(xmin, xs[i]);
            xmax = std::fmax(xmax, xs[i]);
            ymin = std::fmin(ymin, ys[i]);
            ymax = std::fmax(ymax, ys[i]);
        }
        // The turned window keeps the senses of the given one.
        if (x2 > x1) {
            x1 = xmin;
            x2 = xmax;
        } else {
            x1 = xmax;
            x2 = xmin;
        }
        if (y2 > y1) {
            y1 = ymin;
            y2 = ymax;
        } else {
            y1 = ymax;
            y2 = ymin;
        }
    }
    // Taken after the box is enlarged, so that mirroring refers to the final window. With y1 = 10
    // and y2 = 0, a y of 3 mirrors to 7.
    w.flip_sum = y1 + y2;

    // One reversed axis makes the drawing a mirror image, sign -1; two reversed axes amount to a
    // half turn, sign +1. Equal corner values count as reversed.
    if (x2 > x1) {
        w.x_sense = 1;
        if (y2 > y1) {
            w.y_sense = 0, w.y_down = 0, w.mirror_sign = 1.0;
        } else {
            w.y_sense = 2, w.y_down = 1, w.mirror_sign = -1.0;
        }
    } else {
        w.x_sense = 3;
        if (y2 > y1) {
            w.y_sense = 0, w.y_down = 0, w.mirror_sign = -1.0;
        } else {
            w.y_sense = 2, w.y_down = 1, w.mirror_sign = 1.0;
        }
    }

    if (!captions) {
        Util_Fprintf(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    } else {
        int f[6];
        // An empty caption gets flag 0 and no line of its own. With text just in captions 0 and 4
        // the block holds "1 0 0", caption 0, "0 1 0", caption 4.
        for (int i = 0; i < 6; i++) f[i] = captions->line[i][0] != '\0';
        Util_Fprintf(stream, "#SHOWGRAFIC\n %d %d %d\n", f[0], f[1], f[2]);
        for (int i = 0; i < 3; i++)
            if (f[i]) Util_Fprintf(stream, " %.79s\n", captions->line[i]);
        Util_Fprintf(stream, " %d %d %d\n", f[3], f[4], f[5]);
        for (int i = 3; i < 6; i++)
            if (f[i]) Util_Fprintf(stream, " %.79s\n", captions->line[i]);
    }
    // Created after the header lines are out, because its text reaches the stream when the record
    // is destroyed at the end of the function.
    Plot_Record record(stream);
    record.Put("-1\n");
    // The record wants both x values and then both y values, unlike the parameter order, and in
    // paper centimetres.
    record.Put_Fixed(x1 * scale_x);
    record.Put_Real(x2 * scale_x);
    record.Put_Real(y1 * scale_y);
    record.Put_Real(y2 * scale_y);
    record.Put("\n");
}

void Plot_Begin_Window_Uniform(FILE *stream, double x1, double y1, double x2, double y2, double scale,
                               double rotation, const Plot_Caption_Block *captions)
{
    Plot_Begin_Window(stream, x1, y1, x2, y2, scale, scale, rotation, captions);
}

void Plot_Begin_Window_Plain(FILE *stream, double x1, double y1, double x2, double y2, double scale_x,
                             double scale_y)
{
    Plot_Begin_Window(stream, x1, y1, x2, y2, scale_x, scale_y, 0.0, nullptr);
}

// The DizaVoru file and the extended mode must be the same here as at Plot_End_Element. Opening
// the file in between would restore selections saved by an earlier element, and a changed mode
// would leave the 52 and 53 records unpaired.
void Plot_Begin_Element(void)
{
    Plot_Window_State &w = plot_window;
    Util_Fprintf(w.plot_doc_stream, plot_extended_mode ? " 30\n 52\n" : " 30\n");
    if (dizavoru_file) {
        w.saved_pen = w.pv_pen;
        w.saved_filling = w.pv_filling;
        w.saved_line_type = w.pv_line_type;
        w.saved_font = w.pv_font;
    }
    w.saved_text_angle = w.text_angle;
    w.saved_rotation = w.rotation;
}

void Plot_End_Element(void)
{
    Plot_Window_State &w = plot_window;
    Util_Fprintf(w.plot_doc_stream, plot_extended_mode ? " 31\n 53\n" : " 31\n");
    if (dizavoru_file) {
        w.pv_pen = w.saved_pen;
        w.pv_filling = w.saved_filling;
        w.pv_line_type = w.saved_line_type;
        w.pv_font = w.saved_font;
    }
    w.text_angle = w.saved_text_angle;
    w.rotation = w.saved_rotation;
}

// With fillings switched off a record is still written, with 0 in place of n.
void Plot_Set_Filling(int n) { Plot_Write_Int_Record(" 20  ", plot_fillings_on ? n : 0); }

void Plot_Set_Fillings_On(int flag) { plot_fillings_on = flag; }
void Plot_Set_Extended_Mode(int flag) { plot_extended_mode = flag; }
int Plot_Get_Extended_Mode(void) { return plot_extended_mode; }

// There is a single save slot: a second push before the pop overwrites the stream saved by the
// first.
void Plot_Push_Stream(FILE *stream)
{
    plot_window.saved_stream = plot_window.plot_doc_stream;
    plot_window.plot_doc_stream = stream;
}

void Plot_Pop_Stream(void) { plot_window.plot_doc_stream = plot_window.saved_stream; }

void Plot_Forget_Stream(FILE *stream)
{
    if (!stream) return;
    if (plot_window.plot_doc_stream == stream) plot_window.plot_doc_stream = nullptr;
    if (plot_window.saved_stream == stream) plot_window.saved_stream = nullptr;
}

void Plot_Set_Text_Angle(double angle)
{
    plot_window.text_angle = Plot_Reduce_Angle(angle * plot_window.mirror_sign);
}

double Plot_Get_Text_Angle(void) { return plot_window.text_angle; }

// Divides by the window's scales, so a window must have been started with scales other than 0. The
// rotation is not undone.
void Plot_Paper_To_Drawing(double length, double *out_dx, double *out_dy)
{
    if (out_dx) *out_dx = length / plot_window.scale_x;
    if (out_dy) *out_dy = length / plot_window.scale_y;
}

void Plot_Map_To_Paper(double x, double y, double *out_px, double *out_py)
{
    double tx, ty;
    // Turning comes before scaling; with different x and y scales the other order would give a
    // different point.
    Plot_Turn_Point(x, y, &tx, &ty);
    if (out_px) *out_px = tx * plot_window.scale_x;
    if (out_py) *out_py = ty * plot_window.scale_y;
}

// Returns an index into plot_scale_tab, not the denominator. The factor 100 sets object sizes in
// metres against paper in centimetres. Paper 15 x 10 and object 6 x 3 give ratios 0.025 and 0.033;
// the smaller one exceeds 1/50 but not 1/25, so the result is index 3, scale 1:50.
int Plot_Choose_Scale(double paper_w, double paper_h, double object_w, double object_h)
{
    double rw = paper_w / (100.0 * object_w);
    double rh = paper_h / (100.0 * object_h);
    double ratio = rw < rh ? rw : rh;
    for (int i = 0; i < 18; i++)
        if (ratio > 1.0 / plot_scale_tab[i]) return i;
    // The message printer of the widget kit shows a message of mode 0 in a
    // message box of the windowing library; this is that box.
    PrintMessage("Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                 "  -> Geometriedaten überprüfen und korrigieren.");
    // Callers must test for -1 before they index the table.
    return -1;
}

// The box starts inside out, so the first point sets all four sides. While no point has been
// added, xmin stays greater than xmax.
void Plot_Reset_Bounding_Box(void)
{
    plot_window.bbox_xmin = plot_window.bbox_ymin = 1e100;
    plot_window.bbox_xmax = plot_window.bbox_ymax = -1e100;
}

void Plot_Get_Bounding_Box(double *out_xmin, double *out_ymin, double *out_xmax, double *out_ymax)
{
    if (out_xmin) *out_xmin = plot_window.bbox_xmin;
    if (out_ymin) *out_ymin = plot_window.bbox_ymin;
    if (out_xmax) *out_xmax = plot_window.bbox_xmax;
    if (out_ymax) *out_ymax = plot_window.bbox_ymax;
}

void Plot_Set_Dimension_End_Flags(int bits) { plot_window.dimension_end_flags = bits; }

void Plot_Write_Int_Record(const char *head, int value)
{
    Plot_Record record(plot_window.plot_doc_stream);
    record.Put(head);
    record.Put_Int(value);
    record.Put("\n");
}

void Plot_Write_Real_Record(const char *head, double value)
{
    Plot_Record record(plot_window.plot_doc_stream);
    record.Put(head);
    record.Put_Fixed(value);
    record.Put("\n");
}

// The " 38" line holds the same bytes as Plot_Set_Line_Type writes for a solid line; change the
// two together.
void Plot_Write_Sketch_Start(void)
{
    // " 8 %d", 6; " 7 %d", 9; " 4 %d", 1; " 38 %d %s %d", 0, " ", 0.
    Util_Fprintf(plot_window.plot_doc_stream, " 8 6\n 7 9\n 4 1\n 38 0   0\n");
    Plot_Set_Dimension_End_Flags(8);
}

void Oli_Set_Format_Level(int level) { oli_format_level = level; }
int Oli_Get_Format_Level(void) { return oli_format_level; }

// Colours.

void Plot_Set_Color_RGB(int r, int g, int b)
{
    plot_color_slots[0].red = r;
    plot_color_slots[0].green = g;
    plot_color_slots[0].blue = b;
    write_color_slot(0);
}

void Plot_Set_Color_Packed(int packed)
{
    int r, g, b;
    Plot_Unpack_RGB(packed, &r, &g, &b);
    Plot_Set_Color_RGB(r, g, b);
}

// Colour and lightness setters each write a record, so calling both gives two "50" records, the
// later one with both values applied.
void Plot_Set_Color_Lightness(double percent)
{
    plot_color_slots[0].lightness = percent;
    write_color_slot(0);
}

void Plot_Set_Color2_RGB(int r, int g, int b)
{
    plot_color_slots[1].red = r;
    plot_color_slots[1].green = g;
    plot_color_slots[1].blue = b;
    write_color_slot(1);
}

void Plot_Set_Color2_Packed(int packed)
{
    int r, g, b;
    Plot_Unpack_RGB(packed, &r, &g, &b);
    Plot_Set_Color2_RGB(r, g, b);
}

// No "51" record is written here; the stored percentage takes effect there at the next
// Plot_Set_Color2_RGB.
void Plot_Set_Color2_Lightness(double percent)
{
    // Stores the second slot's percentage and draws on in the second colour,
    // lightened by the drawing slot's own percentage.
    plot_color_slots[1].lightness = percent;
    // The former drawing colour is overwritten without a copy, so a caller that needs it again
    // must set it anew.
    plot_color_slots[0].red = plot_color_slots[1].red;
    plot_color_slots[0].green = plot_color_slots[1].green;
    plot_color_slots[0].blue = plot_color_slots[1].blue;
    write_color_slot(0);
}

// Red sits in the lowest byte: (255, 128, 0) packs to 255 + 128 * 256 = 33023. Clamping keeps a
// value outside 0 to 255 from spilling into its neighbour.
int Plot_Pack_RGB(int r, int g, int b)
{
    auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    return clamp(r) | (clamp(g) << 8) | (clamp(b) << 16);
}

void Plot_Unpack_RGB(int packed, int *out_r, int *out_g, int *out_b)
{
    if (out_r) *out_r = packed & 0xFF;
    if (out_g) *out_g = (packed >> 8) & 0xFF;
    if (out_b) *out_b = (packed >> 16) & 0xFF;
}

// Converts to hue, saturation and lightness, scales the lightness and converts back. The
// percentage is relative: +50 takes a lightness of 0.4 to 0.6, and black stays black. Pure red at
// +50 goes from 0.5 to 0.75 and comes out as (255, 128, 128).
void Plot_Adjust_Lightness(int *r, int *g, int *b, double percent)
{
    double rr = *r / 255.0, gg = *g / 255.0, bb = *b / 255.0;
    double mx = std::fmax(rr, std::fmax(gg, bb));
    double mn = std::fmin(rr, std::fmin(gg, bb));
    double L = (mx + mn) / 2.0;
    double H = 0.0, S = 0.0;
    // Black and greys have no hue and skip this part, which also avoids dividing by a zero spread;
    // with S = 0 the way back gives three equal channels.
    if (L > 0.0) {
        double d = mx - mn;
        if (d > 0.0) {
            S = L <= 0.5 ? d / (mx + mn) : d / (2.0 - mx - mn);
            double rc = (mx - rr) / d, gc = (mx - gg) / d, bc = (mx - bb) / d;
            double h;
            // The largest and smallest channels choose one of six sectors, and the third places
            // the hue within it. Testing for equality works because mx and mn are copies of
            // channel values. Pure red lands on 5 + 1 = 6, a full turn.
            if (rr == mx)
                h = gg == mn ? 5.0 + bc : 1.0 - gc;
            else if (gg == mx)
                h = bb == mn ? 1.0 + rc : 3.0 - bc;
            else
                h = rr == mn ? 3.0 + gc : 5.0 - rc;
            H = h / 6.0;
        }
    }
    L = L * (1.0 + percent * 0.01);

    // v becomes the largest channel of the result and m, below, the smallest.
    double v = L <= 0.5 ? L * (1.0 + S) : L + S - L * S;
    double ro, go, bo;
    // Covers black and percentages of -100 or less, and keeps the division by v below from meeting
    // zero.
    if (v <= 0.0) {
        ro = go = bo = 0.0;
    } else {
        double m = 2.0 * L - v;
        double sv = (v - m) / v;
        double h6 = 6.0 * H;
        int sextant = (int)std::floor(h6);
        double f = h6 - sextant;
        if (sextant >= 6) sextant = 0; // a full turn of hue is hue 0
        // v * sv equals v - m, so mid1 climbs from m to v across a sector while mid2 falls from v
        // to m.
        double vsf = v * sv * f;
        double mid1 = m + vsf, mid2 = v - vsf;
        switch (sextant) {
        case 0:
            ro = v, go = mid1, bo = m;
            break;
        case 1:
            ro = mid2, go = v, bo = m;
            break;
        case 2:
            ro = m, go = v, bo = mid1;
            break;
        case 3:
            ro = m, go = mid2, bo = v;
            break;
        case 4:
            ro = mid1, go = m, bo = v;
            break;
        default:
            ro = v, go = m, bo = mid2;
            break;
        }
    }
    *r = (int)std::round(ro * 255.0);
    *g = (int)std::round(go * 255.0);
    *b = (int)std::round(bo * 255.0);
}

// Works on the colour passed in and leaves both colour slots untouched.
int Plot_Lighten_Color(int packed, double percent)
{
    int r, g, b;
    Plot_Unpack_RGB(packed, &r, &g, &b);
    Plot_Adjust_Lightness(&r, &g, &b, percent);
    return Nearest_RGB_Color(r, g, b);
}

// Does not undo a lightening by the same percentage: a lightness of 0.4 raised by 50 is 0.6, and
// lowered by 50 is 0.3.
int Plot_Darken_Color(int packed, double percent) { return Plot_Lighten_Color(packed, -percent); }

void Plot_Set_Line_Type(int kind)
{
    // The count is the number of lengths in the pattern text, so the two must be changed together;
    // the solid line has count 0 and a blank as its pattern.
    int count;
    const char *pattern;
    switch (kind) {
    case 1:
        count = 2, pattern = "0.1 0.1";
        break;
    case 2:
        count = 2, pattern = "0.03 0.05";
        break;
    case 3:
        count = 4, pattern = "0.28 0.05 0.04 0.05";
        break;
    case 4:
        count = 2, pattern = "0.01 0.28";
        break;
    default:
        count = 0, pattern = " ";
        break;
    }
    Plot_Record record(plot_window.plot_doc_stream);
    record.Put(" 38 ");
    record.Put_Int(count);
    record.Put(" ");
    record.Put(pattern);
    record.Put(" 0\n");
}

// A block is written as 61, 59, 60, so the three calls belong in the order begin, divider, end;
// Plot_Write_Style_Block shows which record goes on which side of the divider.
void Plot_Begin_Style_Block(void)
{
    if (plot_extended_mode) Util_Fprintf(plot_window.plot_doc_stream, "61\n");
}

void Plot_Style_Block_Divider(void)
{
    if (plot_extended_mode) Util_Fprintf(plot_window.plot_doc_stream, "59\n");
}

void Plot_End_Style_Block(void)
{
    if (plot_extended_mode) Util_Fprintf(plot_window.plot_doc_stream, "60\n");
}

// Outside extended mode nothing is written, not even a plain filling record as Plot_Set_Filling
// would give. With fillings off, a single "20 0" replaces the block, though the colour number is
// still stored.
void Plot_Write_Style_Block(int colour_number, int filling)
{
    if (!plot_extended_mode) return;
    plot_style_colour_number = colour_number;
    FILE *s = plot_window.plot_doc_stream;
    if (!plot_fillings_on) {
        Util_Fprintf(s, "20 0\n");
        return;
    }
    Util_Fprintf(s, "61\n");
    Util_Fprintf(s, "62 %d\n", plot_style_colour_number);
    Util_Fprintf(s, "59\n");
    Util_Fprintf(s, " 20  %d\n", filling);
    Util_Fprintf(s, "60\n");
}
