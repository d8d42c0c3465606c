/*
 * Turns bolts, sections, edges and force arrows into plot output for component sketches, and lays
 * out the two-view report block. Comp_Sketch_Setup has to run before the style-based helpers,
 * because they take their pens from sketch_style_tab, which holds zeros until then. While a
 * Comp_Sketch_Line_Capture lives, it gathers the drawn lines and the bolt circles. Once stopped,
 * it can be handed to Comp_Sketch_Arrow_Pair, which draws the arrows and has
 * Comp_Sketch_Clear_Arrow_Label shift each label off what was recorded. Dashes and arrow pens stay
 * in force in the output, so each Begin needs its End.
 */
#include "stahl_ec3/komponenten/komp_sketch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "material/ctools.h"
#include "mtools/mavo.h"
#include "mtools/moliarrow.h"
#include "mtools/molidim.h"
#include "mtools/moliplot.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/bolttab.h"
#include "stahl_ec3/komponenten/last_komponente.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "ui/plotpens.h"

Comp_Sketch_Style sketch_style_tab[8];

void Comp_Sketch_Setup(void)
{
    Form_Init_Plot_Pens();
    // Each pair is filling first, colour second, as in Comp_Sketch_Style; the drawing calls take
    // them the other way round.
    static const Comp_Sketch_Style styles[8] = {
        {26, 13}, // brown
        {43, 5},  // light blue
        {34, 6},  // blue
        {59, 2},  // grey
        {59, 10}, // green
        {43, 16}, // slate
        {26, 15}, // light grey
        {34, 6},  // blue
    };
    for (int i = 0; i < 8; i++) sketch_style_tab[i] = styles[i];
}

// The style is an unchecked index and must lie in 0..7.
void Comp_Sketch_Style_Rect(double x1, double y1, double x2, double y2, int style)
{
    const Comp_Sketch_Style &s = sketch_style_tab[style];
    Sketch_Draw_Rectangle(x1, y1, x2, y2, s.colour, s.filling, -1, 0);
}

void Comp_Sketch_Edge(double x1, double y1, double x2, double y2) { Form_Plot_Line(x1, y1, x2, y2, 0, 1); }

void Comp_Sketch_Dimension(double x1, double y1, double x2, double y2, int placement)
{
    Form_Select_Plot_Pen(0);
    Plot_Draw_Dimension(x1, y1, x2, y2, 0.1, placement);
}

// Writes straight to the plot stream, so a plot window must be open; the dash pattern holds for
// all later lines until Comp_Sketch_Dashed_End writes its own record.
void Comp_Sketch_Dashed_Begin(void)
{
    Util_Fprintf(plot_window.plot_doc_stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
}

void Comp_Sketch_Dashed_End(void) { Util_Fprintf(plot_window.plot_doc_stream, " 38 %d %s %d\n", 0, " ", 0); }

void Comp_Sketch_Arrows_Begin(void) { Comp_Sketch_Arrows_Begin_Colour(4); }

void Comp_Sketch_Arrows_Begin_Colour(int colour)
{
    Form_Select_Plot_Pen(colour);
    Util_Fprintf(plot_window.plot_doc_stream, " 4 %d\n", 3);
}

void Comp_Sketch_Arrows_End(void) { Form_Select_Plot_Pen(0); }

// Any output pointer may be null and is then skipped. With d 16, washer 30 x 4, head 10, nut 13
// and c = 2 the widths are 120 and the height is 8 + 5 + 32 + 13 + 10 = 68.
void Comp_Bolt_Sketch_Extents(const Bolt_Rec *b, double c, double *w1, double *w2, double *h)
{
    if (w1) *w1 = 4.0 * b->washer_d;
    if (w2) *w2 = 4.0 * b->washer_d;
    if (h) *h = std::max(0.0, 2.0 * b->washer_t + 0.5 * b->head_k + c * b->d + b->nut_m + b->head_k);
}

// The record keeps only a pointer to the section, so the section must outlive the drawing call.
// The initialisation comes first because it would wipe values set earlier.
void Comp_Sketch_Section_Param(Sketch_Xsect_Param_Rec *param, const Xsect_Rec *section, double scale,
                               double x, double y, int fill)
{
    Sketch_Init_Xsect_Param(param);
    param->x = x;
    param->y = y;
    param->scale = scale;
    param->fill_pen = fill;
    param->line = 1;
    param->line_pen = 0;
    param->xsect = section;
}

void Comp_Sketch_Section(const Xsect_Rec *section, FILE *doc, double scale, double x, double y, int fill,
                         int flip_vertical)
{
    Sketch_Xsect_Param_Rec param;
    Comp_Sketch_Section_Param(&param, section, scale, x, y, fill);
    // Set after the common parameters, since filling those resets the whole record.
    param.flip_vertical = flip_vertical;
    (void)Sketch_Draw_Xsect(&param, doc, 0, 0, 0);
}

void Comp_Sketch_Param_Section(Xsect_Rec *section, int type, int rolled, double h, double t_w, double b,
                               double t_f, double r)
{
    Xsect_Init(section);
    section->source = 0;
    section->type = type;
    section->rolled = rolled;
    section->h = h;
    section->t_w = t_w;
    section->b_fo = section->b_fu = b;
    section->t_fo = section->t_fu = t_f;
    // The one argument r lands in a different field for each kind of section; the other field
    // keeps its value from Xsect_Init.
    if (rolled)
        section->r = r;
    else
        section->a_o = r;
    // Has to come last: it works from the dimensions set above.
    Xsect_Complete_Values(section);
}

// The record holds diameters and the across-corners size, the drawing call wants radii, hence the
// halves.
void Comp_Sketch_Bolt_Side(const Bolt_Rec *b, double x_head, double y_head, double x_nut, double y_nut)
{
    Sketch_Draw_Bolt_Side_View(x_head, y_head, x_nut, y_nut, b->d / 2.0, b->head_e / 2.0, b->head_k, b->nut_m,
                               b->hv_set ? b->washer_t : 0.0, b->washer_t, b->washer_d / 2.0, 0,
                               sketch_style_tab[4].colour, sketch_style_tab[4].filling, 1);
}

namespace {

// The capture that bolt circles drawn now are added to (none: not captured).
Comp_Sketch_Line_Capture *live_capture = nullptr;

} // namespace

// Registers the address of this object's own vector with the plot layer, which is why the object
// must stay in place while it is active. The capture constructed last is the one that receives
// bolt circles.
Comp_Sketch_Line_Capture::Comp_Sketch_Line_Capture() : active_(true)
{
    Plot_Capture_Lines(&lines);
    live_capture = this;
}

// Without this the plot layer would keep a pointer to a destroyed vector when the owner never
// called Stop.
Comp_Sketch_Line_Capture::~Comp_Sketch_Line_Capture() { Stop(); }

// May be called more than once: after an explicit Stop the destructor's call returns at the flag
// and does not end a capture begun in the meantime.
void Comp_Sketch_Line_Capture::Stop()
{
    if (!active_) return;
    active_ = false;
    Plot_Capture_Lines(nullptr);
    if (live_capture == this) live_capture = nullptr;
}

void Comp_Sketch_Bolt_Plan(const Bolt_Rec *b, double x, double y)
{
    // A sunk bolt uses the three radii differently: the first is zero, the second is the shank and
    // the third half of head_s. For an ordinary bolt with d 16, head_e 26 and two washers of 30
    // they are 8, 13 and 15, and the captured circle has radius 15.
    const bool sunk = b->countersunk && b->countersink_diameter > 0.1;
    const double r_d = sunk ? 0.0 : b->d / 2.0, r_e = sunk ? b->d / 2.0 : b->head_e / 2.0;
    const double r_w = sunk ? b->head_s / 2.0 : b->washer_count == 2 ? b->washer_d / 2.0 : 0.0;
    // The outermost circle of the three stands in the way of a text.
    const double r = std::max({r_d, r_e, r_w});
    if (live_capture && r > 0.1) live_capture->circles.push_back({x, y, r});
    Sketch_Draw_Bolt_Plan_View(x, y, r_d, r_e, r_w, sketch_style_tab[4].colour, sketch_style_tab[4].filling,
                               sketch_style_tab[5].colour, 1);
}

void Comp_Sketch_Bolt_Label(const Bolt_Rec *b, double x, double y, int h_code)
{
    // The size index is looked up only when the diameter is not the user's own.
    if (!b->user_diameter) Plot_Printf(x, y, 4, h_code, "%s", Bolt_Get_Size_Name(b->size_index));
}

// With other than four bolts per row, any positive count shows the outer pair and the flag is
// ignored. With four, a count of 1 or 3 shows nothing.
Comp_Sketch_Row Comp_Sketch_Row_Bolts(int bolts_per_row, int count, int flag)
{
    Comp_Sketch_Row r{};
    if (count <= 0) return r;
    if (bolts_per_row != 4) {
        r.drawn = r.outer = true;
        return r;
    }
    r.outer = count == 4 || (count == 2 && flag == 0);
    r.inner = count == 4 || (count == 2 && flag == 1);
    r.drawn = r.outer || r.inner;
    return r;
}

void Comp_Sketch_Plan_Rows(const Bolt_Rec *bolt, int bolts_per_row, const int *count, const int *flag,
                           const double *p, int n, double Y_0, double x_L, double x_R, double w,
                           double backing)
{
    double y = Y_0;
    for (int i = 0; i < n; i++) {
        // The spacing is added for undrawn rows too, so later rows keep their place: Y_0 = 100 and
        // p = {60, 80} give 100, 160 and 240. Only the first n - 1 entries of p are read.
        if (i > 0) y += p[i - 1];
        const Comp_Sketch_Row row = Comp_Sketch_Row_Bolts(bolts_per_row, count[i], flag[i]);
        if (row.outer) {
            for (double x : {x_L, x_R}) {
                // The square is drawn before its bolt so that it lies behind it.
                if (backing > 0.0)
                    Sketch_Draw_Rectangle(x - backing, y - backing, x + backing, y + backing, 2,
                                          sketch_style_tab[4].filling, 1, 2);
                Comp_Sketch_Bolt_Plan(bolt, x, y);
            }
        }
        if (row.inner)
            for (double x : {x_L + w, x_R - w}) Comp_Sketch_Bolt_Plan(bolt, x, y);
    }
}

// Arrows and labels are drawn in separate calls: first both arrows with empty text, then both
// texts with length zero, so a label can move without its arrow. With scale 10 and x_a = 50 the
// left label starts at 48 before any shift.
void Comp_Sketch_Arrow_Pair(double x_a, double x_b, double y, double A, double scale, const char *label,
                            const Comp_Sketch_Line_Capture *clear_of)
{
    Comp_Sketch_Arrows_Begin();
    // The arrows themselves stand in the way of the labels too.
    std::vector<Plot_Segment> lines = clear_of ? clear_of->lines : std::vector<Plot_Segment>{};
    // Recording goes into a local copy, so the caller's capture stays unchanged. This replaces any
    // registered capture and leaves none registered afterwards, so the view's own capture has to
    // be stopped before.
    if (clear_of) Plot_Capture_Lines(&lines);
    Plot_Draw_Arrow_Horizontal(x_a, y, -A, "");
    Plot_Draw_Arrow_Horizontal(x_b, y, A, "");
    if (clear_of) Plot_Capture_Lines(nullptr);
    double xa = x_a - 0.2 * scale, ya = y, xb = x_b + 0.2 * scale, yb = y;
    if (clear_of) {
        Comp_Sketch_Clear_Arrow_Label(lines, clear_of->circles, label, scale, &xa, &ya);
        Comp_Sketch_Clear_Arrow_Label(lines, clear_of->circles, label, scale, &xb, &yb);
    }
    Plot_Draw_Arrow_Horizontal(xa, ya, 0.0, label);
    Plot_Draw_Arrow_Horizontal(xb, yb, 0.0, label);
    Comp_Sketch_Arrows_End();
}

namespace {

// Both tests below rely on x1 <= x2 and y1 <= y2.
struct Label_Box {
    double x1, y1, x2, y2;
};

// Compares the segment's bounding box, not the segment itself, so a slanted line can count as
// crossing although it only passes a corner. The comparisons are strict: a line lying exactly on
// the box edge does not cross.
bool Crosses(const Label_Box &b, const Plot_Segment &s)
{
    return std::min(s.x1, s.x2) < b.x2 && std::max(s.x1, s.x2) > b.x1 && std::min(s.y1, s.y2) < b.y2 &&
           std::max(s.y1, s.y2) > b.y1;
}

// The box meets the circle's disc: its point nearest the centre lies inside.
bool Meets_Disc(const Label_Box &b, const Comp_Sketch_Circle &c)
{
    // The distance is zero along an axis where the centre lies within the box. A centre 3 beside
    // and 4 above a corner is 5 away, so a circle of radius 5 only touches and does not meet the
    // box.
    const double dx = std::max({b.x1 - c.x, 0.0, c.x - b.x2}), dy = std::max({b.y1 - c.y, 0.0, c.y - b.y2});
    return dx * dx + dy * dy < c.r * c.r;
}

Plot_Segment Bounds(const Comp_Sketch_Circle &c) { return {c.x - c.r, c.y - c.r, c.x + c.r, c.y + c.r}; }

} // namespace

// Tries the given point first, then a finite set of shifts taken from the edges of nearby
// obstacles. For each dx it marks which dys the lines block, and tests the discs only for shifts
// that would beat the best so far.
void Comp_Sketch_Clear_Arrow_Label(const std::vector<Plot_Segment> &lines,
                                   const std::vector<Comp_Sketch_Circle> &circles, const char *label,
                                   double scale, double *x, double *y)
{
    // The negated comparison also turns away a scale that is not a number; the point then stays
    // untouched.
    if (!label || !*label || !x || !y || !(scale > 0.0)) return;
    // The text's box: a character as wide as the text is high (wider than
    // the font's letters), the height with room for descenders, and a gap
    // of half a millimetre on paper kept to every line and circle.
    const double h = PLOT_ARROW_LABEL_HEIGHT * scale, w = static_cast<double>(std::strlen(label)) * h;
    const double below = 1.3 * h, gap = 0.05 * scale;
    // Horizontal and vertical ranges are computed apart, so the search below can fix one and vary
    // the other.
    const auto box_x = [&](double dx, double *x1, double *x2) {
        *x1 = *x + dx - w / 2.0 - gap;
        *x2 = *x + dx + w / 2.0 + gap;
    };
    const auto box_y = [&](double dy, double *y1, double *y2) {
        *y1 = *y + dy - below - gap;
        *y2 = *y + dy + gap;
    };
    const auto box = [&](double dx, double dy) {
        Label_Box b{};
        box_x(dx, &b.x1, &b.x2);
        box_y(dy, &b.y1, &b.y2);
        return b;
    };
    const auto discs_clear = [&](const Label_Box &b) {
        for (const Comp_Sketch_Circle &c : circles)
            if (Meets_Disc(b, c)) return false;
        return true;
    };
    const auto clear = [&](const Label_Box &b) {
        for (const Plot_Segment &s : lines)
            if (Crosses(b, s)) return false;
        return discs_clear(b);
    };
    if (clear(box(0.0, 0.0))) return;
    // The moves that set the box just beside a line or circle near it, alone
    // and in pairs across; the shortest that clears everything wins (of
    // equal lengths the one of least dx, then least dy).
    const double reach = 2.0 * scale;
    const Label_Box near = {*x - w / 2.0 - reach, *y - below - reach, *x + w / 2.0 + reach, *y + reach};
    const Label_Box at = box(0.0, 0.0);
    std::vector<double> dxs = {0.0}, dys = {0.0};
    const auto beside = [&](const Plot_Segment &s) {
        if (!Crosses(near, s)) return;
        // For a box from 0 to 10 and a vertical line at 4 the two shifts are -6.000001 and
        // 4.000001, which put the box just left or just right of it. The small extra keeps
        // rounding from leaving an overlap.
        dxs.push_back(std::min(s.x1, s.x2) - at.x2 - 1e-6);
        dxs.push_back(std::max(s.x1, s.x2) - at.x1 + 1e-6);
        dys.push_back(std::min(s.y1, s.y2) - at.y2 - 1e-6);
        dys.push_back(std::max(s.y1, s.y2) - at.y1 + 1e-6);
    };
    for (const Plot_Segment &s : lines) beside(s);
    // A circle proposes shifts by its bounding square, but is later tested as a disc.
    for (const Comp_Sketch_Circle &c : circles) beside(Bounds(c));
    std::sort(dys.begin(), dys.end());
    // The levels of the box at each dy: both grow with dy, so the dys at
    // which a line's y range meets the box form one run of the sorted list.
    const size_t m = dys.size();
    std::vector<double> Y1(m), Y2(m);
    for (size_t i = 0; i < m; i++) box_y(dys[i], &Y1[i], &Y2[i]);
    // Holds differences, not counts: +1 where a blocked run starts and -1 just behind it. The
    // extra element takes the end of a run that reaches the last dy.
    std::vector<int> blocked(m + 1);
    bool found = false;
    double best_len = 0.0, best_dx = 0.0, best_dy = 0.0;
    for (double dx : dxs) {
        Label_Box b{};
        box_x(dx, &b.x1, &b.x2);
        std::fill(blocked.begin(), blocked.end(), 0);
        for (const Plot_Segment &s : lines) {
            if (!(std::min(s.x1, s.x2) < b.x2 && std::max(s.x1, s.x2) > b.x1)) continue;
            // Blocked while min y < Y2 (from the first such dy on) and
            // max y > Y1 (up to the last such dy).
            const size_t from = std::upper_bound(Y2.begin(), Y2.end(), std::min(s.y1, s.y2)) - Y2.begin();
            const size_t to = std::lower_bound(Y1.begin(), Y1.end(), std::max(s.y1, s.y2)) - Y1.begin();
            // Example: Y1 = {-5, 0, 3}, Y2 = {0, 5, 8} and a line from y 1 to 2 give from = 1 and
            // to = 2, so only the box 0..5 is blocked. When from equals to, the line falls between
            // two levels and blocks none.
            if (from < to) {
                blocked[from]++;
                blocked[to]--;
            }
        }
        int run = 0;
        for (size_t i = 0; i < m; i++) {
            // The running sum restores how many lines block this dy; zero means no line is in the
            // way.
            run += blocked[i];
            if (run > 0) continue;
            const double dy = dys[i], len = std::hypot(dx, dy);
            if (!(len <= reach)) continue;
            // The tie rule makes the result independent of the order of dxs, which is not sorted.
            const bool better = !found || len < best_len ||
                                (len == best_len && (dx < best_dx || (dx == best_dx && dy < best_dy)));
            if (!better) continue;
            b.y1 = Y1[i];
            b.y2 = Y2[i];
            if (!discs_clear(b)) continue;
            found = true;
            best_len = len;
            best_dx = dx;
            best_dy = dy;
        }
    }
    if (!found) return;
    *x += best_dx;
    *y += best_dy;
}

// Maps both views into one window, the second beside the first with a gap between them. At a scale
// of 1:10, k is 0.01 and m is 100, so extents of 120 and 80 put the view positions at x = 60 and
// 320 in a window from -40 to 480.
void Comp_Write_Report_Sketch(Comp_Rec *crec, int n, FILE *doc, double scale)
{
    if (!crec || !doc) return;
    if (Comp_Check(crec, n, nullptr, 0, 0) != 0) return;
    double w1 = 0.0, w2 = 0.0, h = 0.0;
    Comp_Get_Sketch_Extents(crec, n, &w1, &w2, &h);
    double W = w1 + w2;

    // k: paper centimetres per millimetre; m = 1/k millimetres per paper centimetre.
    bool labelled = scale > 0.001;
    // The space taken off for the fit equals the margins of the window below: 0.4 + 2.8 cm across
    // and 1 + 1 cm in height. That leaves 12.8 by 20 cm for the views.
    double k = labelled ? 0.1 / scale : Geom2d_Choose_Scale(W, h, 16.0 - 3.2, 22.0 - 2.0, 1);
    // Keeps the division below from meeting zero, and rejects a factor that is not a number.
    if (!(k > 0.0)) return;
    double m = 1.0 / k;

    Plot_Begin_Window(doc, -0.4 * m, h + m, W + 2.8 * m, -m, k, k, 0.0, nullptr);
    Plot_Set_Extended_Mode(1);
    Plot_Begin_Element();
    Plot_Write_Sketch_Start();
    Form_Init_Plot_Pens();
    // A fitted sketch gets no scale label, as its factor was not chosen by the user.
    if (labelled) Plot_Print_Scale_Label(W + 2.8 * m, -m, 0, 1, "M ", scale);

    Comp_Draw_Sketch(crec, n, doc, m, 0.5 * w1, 1);
    Comp_Draw_Sketch(crec, n, doc, m, w1 + w2 + 1.2 * m, 2);

    Plot_End_Element();
    Util_Fprintf(plot_window.plot_doc_stream, " -1\n");
    OLI_setYPositionCM(doc, 4, 0.0);
    OLI_setYPositionCM(doc, 1, -0.5);
}
