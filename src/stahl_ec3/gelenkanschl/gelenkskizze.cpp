// Report sketches of the hinged connection.
#include "stahl_ec3/gelenkanschl/gelenkskizze.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "material/ctools.h"
#include "mtools/dizavoru.h"
#include "mtools/mavo.h"
#include "mtools/moliarrow.h"
#include "mtools/molidim.h"
#include "mtools/moliplot.h"
#include "mtools/moliplot_shapes.h"
#include "mtools/moliplot_text.h"
#include "mtools/oliframe.h"
#include "output/basepath.h"
#include "output/datafld.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/kiv.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/elements/bolttab.h"
#include "stahl_ec3/gelenkanschl/gelenkcheck.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "ui/plotpens.h"

int hinge_view_aa_enabled = 0;
int hinge_sections_enabled = 0;
double hinge_sketch_x_offset = 0.0;
double hinge_sketch_x_end = 0.0;

namespace {

constexpr double SQRT2 = 1.4142135623730951;
constexpr double ROW = 0.6; // cm per dimension row

// Colours and fillings of the sketches, filled from the plot pens.
struct Hinge_Sketch_Pens {
    int beam, cut, plate, weld, bolt, text;
    int filling, weld_filling;
};
Hinge_Sketch_Pens hinge_sketch_pen_set;

void Fill_Pen_Set()
{
    Form_Init_Plot_Pens();
    Hinge_Sketch_Pens &p = hinge_sketch_pen_set;
    p.beam = plot_colour_light_grey;
    p.cut = plot_colour_light_blue;
    p.plate = plot_colour_light_green;
    p.weld = plot_pen_weld;
    p.bolt = plot_colour_brown;
    p.text = plot_pen_text;
    p.filling = plot_filling_section;
    p.weld_filling = 64;
}

bool I_Like(const Xsect_Rec &s) { return Xsect_Is_In_Class(4, s.type) != 0; }
bool Hollow(const Hinge_Side_Rec &s) { return Hinge_Side_Beam_Is_Hollow(&s) != 0; }
// The width of a hollow beam seen from above: a tube's diameter, a
// rectangular section's width.
double Hollow_Plan_Width(const Xsect_Rec &b) { return b.type == XSECT_RHS ? b.b_fo : b.h; }
bool Beam_Bolted(int type) { return type == HINGE_TYPE_ANGLES_BOLTED || type == HINGE_TYPE_FIN_PLATE; }

double Largest_Beam_Size(const Xsect_Rec &s) { return std::max({s.h, s.b_fo, s.b_fu}); }

// The element's extent from the support face along the beam.
double Element_Extent(int type, const Hinge_Side_Rec &s)
{
    switch (type) {
    case HINGE_TYPE_END_PLATE:
        return s.end_plate.t;
    case HINGE_TYPE_ANGLES_WELDED:
    case HINGE_TYPE_ANGLES_BOLTED:
        return s.angle_section.h;
    case HINGE_TYPE_FIN_PLATE:
        return s.fin_plate.l;
    default:
        return 0.0;
    }
}

double Half_Depth(const Hinge_Geom_Rec &g)
{
    return g.support == HINGE_SUPPORT_FLANGE ? g.ht_section.h / 2.0 : g.ht_section.t_w / 2.0;
}

// Positions of a pattern: the first distance and the n - 1 spacings.
std::vector<double> Positions(double first, const double *p, int n)
{
    std::vector<double> at;
    double x = first;
    for (int i = 0; i < std::clamp(n, 0, static_cast<int>(HINGE_MAX_ROWS)); i++) {
        at.push_back(x);
        if (i < HINGE_SPACINGS) x += p[i];
    }
    return at;
}

// One graphics block with its optional plot file.
struct Block {
    FILE *plot_file = nullptr;
    void Open(FILE *stream, double x1, double y1, double x2, double y2, double f, bool write_plot,
              char suffix, const char *view)
    {
        Plot_Begin_Window(stream, x1, y1, x2, y2, f, f, 0.0, nullptr);
        Plot_Set_Extended_Mode(1);
        Plot_Begin_Element();
        const char *base = Util_Get_Base_Path();
        char name[PLOT_FILE_NAME_SIZE];
        if (write_plot && base && *base &&
            Plot_Build_File_Name(name, sizeof name, base, CurOb_Object_Id(), suffix))
            plot_file = Plot_Create_DizaVoru_File(name);
        if (plot_file)
            Plot_Open_DizaVoru(plot_file, x1, y1, x2, y2, f, 0.0, "%s: %s (%s)", position_info.number,
                               position_info.name, view);
        Plot_Write_Sketch_Start();
        Form_Select_Plot_Pen(plot_pen_text);
        if (plot_file) {
            Plot_Select_Font(0);
            Plot_Set_Layer(0);
            Plot_Select_Line_Type(0);
            Plot_Select_Pen(0);
            Plot_Select_Filling(-1);
        }
    }
    void Close(FILE *stream)
    {
        Plot_End_Element();
        Util_Fprintf(plot_window.plot_doc_stream, " -1\n");
        if (plot_file) Plot_Close_DizaVoru();
        OLI_setYPositionCM(stream, 1, -0.5);
    }
};

void Rect(double x1, double y1, double x2, double y2, int colour, int line = 0)
{
    Sketch_Draw_Rectangle(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), colour,
                          hinge_sketch_pen_set.filling, line, plot_pen_text);
}

void Dimension(double x1, double y1, double x2, double y2, int placement)
{
    if (std::hypot(x2 - x1, y2 - y1) > 0.1) {
        Form_Select_Plot_Pen(plot_pen_text);
        Plot_Draw_Dimension(x1, y1, x2, y2, 0.1, placement);
    }
}

// A chain of dimensions between consecutive points along one line; a
// horizontal chain runs from right to left, so that its texts stand upright.
void Chain(std::vector<double> at, bool vertical, double fixed)
{
    if (!vertical) std::sort(at.begin(), at.end(), std::greater<double>());
    for (size_t i = 0; i + 1 < at.size(); i++) {
        const int placement = i == 0 ? -2 : (i + 2 == at.size() ? 2 : 0);
        if (vertical)
            Dimension(fixed, at[i], fixed, at[i + 1], placement);
        else
            Dimension(at[i], fixed, at[i + 1], fixed, placement);
    }
}

// A hole in a cut: white, outlined in black.
void Hole_Rect(double x1, double y1, double x2, double y2)
{
    Sketch_Draw_Rectangle(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), 1, 0, 2,
                          plot_pen_text);
}

// The trimmed name of a library section, in black.
void Print_Library_Name(const Xsect_Rec &x, double at_x, double at_y, int v, int h)
{
    if (x.source != XSECT_SOURCE_LIBRARY) return;
    char name[sizeof x.name];
    std::snprintf(name, sizeof name, "%s", x.name);
    Util_Trim_Blanks(name);
    Form_Select_Plot_Pen(plot_pen_text);
    Plot_Printf(at_x, at_y, v, h, "%s", name);
}

void Bolt_Side(const Bolt_Rec &b, double x1, double y1, double x2, double y2, int q)
{
    const double t_head = b.washer_count == 2 ? b.washer_t : 0.0;
    Sketch_Draw_Bolt_Side_View(x1, y1, x2, y2, b.d / 2.0, b.head_e / 2.0, b.head_k, b.nut_m, t_head,
                               b.washer_t, b.washer_d / 2.0, q, hinge_sketch_pen_set.bolt, plot_filling_shank,
                               1);
}

// ---------------------------------------------------------------------------
// Main sketch

struct Main_Layout {
    double X = 0, width = 0, height = 0;
    double y_main = 0;         // top of the support: below the top of a beam that stands above it
    double extent[2] = {0, 0}; // right, left
    int rows_right = 1, rows_left = 1, rows_top = 1, rows_bottom = 1;
};

Main_Layout Layout_Main(const Hinge_Rec &w)
{
    const Hinge_Geom_Rec &g = w.geom;
    const Xsect_Rec &m = g.ht_section;
    Main_Layout L;
    const double hd = Half_Depth(g);
    for (int i = 0; i < 2; i++) {
        const Hinge_Side_Rec &s = g.side[i];
        const double E = Element_Extent(g.conn_type, s);
        const double big = Largest_Beam_Size(s.nt_section);
        double e = 0.0;
        switch (g.support) {
        case HINGE_SUPPORT_FLANGE:
            e = s.present ? m.h / 2.0 + std::max(0.0, E) + big / 2.0 : m.h / 2.0;
            break;
        case HINGE_SUPPORT_WEB:
            e = s.present ? std::max({s.notch_top_a + s.gap_s + hd, s.notch_bottom_a + s.gap_s + hd,
                                      s.nt_section.b_fo / 2, s.nt_section.b_fu / 2, std::max(0.0, E + hd)}) +
                                big / 2.0
                          : std::max(m.b_fo, m.b_fu) / 2.0;
            break;
        default:
            e = s.present ? hd + std::max(0.0, E) + big : hd;
            break;
        }
        L.extent[i] = e;
    }
    L.X = L.extent[HINGE_LEFT];
    L.width = L.extent[0] + L.extent[1];
    L.height = g.support_height;
    for (const Hinge_Side_Rec &s : g.side)
        if (s.present && g.support != HINGE_SUPPORT_FLANGE) {
            if (s.support_top < 0) L.height += -s.support_top;
            L.y_main = std::max(L.y_main, -s.support_top);
            if (s.support_bottom < 0) L.height += -s.support_bottom;
        }
    const int side_rows = g.conn_type == HINGE_TYPE_END_PLATE ? 2 : 3;
    L.rows_right = g.side[0].present ? side_rows : 1;
    L.rows_left = g.side[1].present ? side_rows : 1;
    bool top = false, bottom = false;
    for (const Hinge_Side_Rec &s : g.side) {
        if (!s.present) continue;
        if (s.notch_top_e != 0.0) top = true;
        if (s.notch_bottom_e != 0.0) bottom = true;
    }
    L.rows_top = top ? 2 : 1;
    L.rows_bottom = (g.conn_type == HINGE_TYPE_END_PLATE       ? 1
                     : g.conn_type == HINGE_TYPE_ANGLES_WELDED ? 2
                                                               : 3) +
                    (bottom ? 1 : 0);
    return L;
}

// The points that replace the inner corner (x_c, y_c) of a notch, from the
// notch's end to its bottom: a top notch (v = 1) lies above the corner, a
// bottom notch (v = -1) below it, both toward the beam end (-dir). A rounded
// notch turns on a quarter circle of radius r inside the notch; a bore is
// the circle about the corner, three quarters of it in the beam.
void Notch_Corner(std::vector<double> &xs, std::vector<double> &ys, double x_c, double y_c, double dir,
                  double v, double r, bool bore)
{
    auto put = [&](double du, double dv) {
        xs.push_back(x_c + dir * du);
        ys.push_back(y_c + v * dv);
    };
    if (!(r > 0.01)) {
        put(0.0, 0.0);
        return;
    }
    constexpr int N_ARC = 6;
    double ax[N_ARC], ay[N_ARC]; // (r sin t, -r cos t), 0 < t < 90°
    Sketch_Arc_Points(0.0, 0.0, r, r, ax, ay, 0, N_ARC, 1);
    if (bore) {
        // (u, v) -> (-v, u) turns a point a quarter on toward the beam end.
        put(0.0, -r);
        for (int q = 0; q < 3; q++) {
            for (int i = 0; i < N_ARC; i++) {
                double pu = ax[i], pv = ay[i];
                for (int k = 0; k < q; k++) {
                    const double t = pu;
                    pu = -pv, pv = t;
                }
                put(pu, pv);
            }
            put(q == 0 ? r : (q == 1 ? 0.0 : -r), q == 0 ? 0.0 : (q == 1 ? r : 0.0));
        }
        return;
    }
    put(0.0, -r);
    for (int i = N_ARC - 1; i >= 0; i--) put(-r + ax[i], -r - ay[i]);
    put(-r, 0.0);
}

// The end of the secondary beam with its notches.
void Draw_Beam(const Hinge_Side_Rec &s, double x_n, double x_far, double dir, double y_top)
{
    const Xsect_Rec &b = s.nt_section;
    const double y_bot = y_top + b.h;
    const double a_o = s.nt_web_flag_a ? s.notch_top_a : 0.0, e_o = s.nt_web_flag_a ? s.notch_top_e : 0.0;
    const double a_u = s.nt_web_flag_b ? s.notch_bottom_a : 0.0,
                 e_u = s.nt_web_flag_b ? s.notch_bottom_e : 0.0;
    const bool bore = s.notch_with_hole != 0;
    std::vector<double> xs = {x_far, x_n + dir * a_o}, ys = {y_top, y_top};
    // Without a notch its corner stays a (repeated) point of the outline.
    const double r_o = s.nt_web_flag_a ? s.notch_radius : 0.0, r_u = s.nt_web_flag_b ? s.notch_radius : 0.0;
    Notch_Corner(xs, ys, x_n + dir * a_o, y_top + e_o, dir, 1.0, r_o, bore);
    xs.push_back(x_n), ys.push_back(y_top + e_o);
    xs.push_back(x_n), ys.push_back(y_bot - e_u);
    {
        // The bottom corner is walked from the notch's bottom to its end.
        std::vector<double> cx, cy;
        Notch_Corner(cx, cy, x_n + dir * a_u, y_bot - e_u, dir, -1.0, r_u, bore);
        xs.insert(xs.end(), cx.rbegin(), cx.rend());
        ys.insert(ys.end(), cy.rbegin(), cy.rend());
    }
    xs.push_back(x_n + dir * a_u), ys.push_back(y_bot);
    xs.push_back(x_far), ys.push_back(y_bot);
    // A flat bar is a plate: it keeps the cut colour it has in view A-A.
    const int face = b.type == XSECT_FLAT ? hinge_sketch_pen_set.cut : hinge_sketch_pen_set.beam;
    Sketch_Draw_Polygon(static_cast<int>(xs.size()), xs.data(), ys.data(), face, hinge_sketch_pen_set.filling,
                        0, plot_pen_text);
    if (I_Like(b)) {
        Rect(x_n + dir * a_o, y_top, x_far, y_top + b.t_fo, hinge_sketch_pen_set.cut);
        Rect(x_n + dir * a_u, y_bot - b.t_fu, x_far, y_bot, hinge_sketch_pen_set.cut);
        // The root-radius lines, dashed, at the flange thickness plus the corner size.
        double r_o = 0.0, r_u = 0.0, r2 = 0.0;
        Xsect_Get_Corner_Sizes(&b, &r_o, &r_u, &r2);
        Util_Fprintf(plot_window.plot_doc_stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
        Form_Plot_Line(x_n + dir * a_o, y_top + b.t_fo + r_o, x_far, y_top + b.t_fo + r_o, plot_pen_text, 0);
        Form_Plot_Line(x_n + dir * a_u, y_bot - b.t_fu - r_u, x_far, y_bot - b.t_fu - r_u, plot_pen_text, 0);
        Util_Fprintf(plot_window.plot_doc_stream, " 38 %d %s %d\n", 0, " ", 0);
    }
    // The diameter of the notch's bore or rounding beside the top notch.
    if (s.nt_web_flag_a && s.notch_radius > 0.01) {
        Form_Select_Plot_Pen(plot_pen_text);
        Plot_Printf(x_n + dir * a_o, y_top + e_o, 2, dir > 0 ? 3 : 1, "î%.0lf", 2.0 * s.notch_radius);
    }
    Print_Library_Name(b, x_far, y_top, 0, dir > 0 ? 1 : 3);
}

// A hollow secondary beam from the side: its end from x_n to x_far with the
// inner faces of its walls dashed, and, where the element enters its slot
// from the beam's end up to x_slot, the welds along the top and bottom walls.
void Draw_Hollow_Side(const Hinge_Side_Rec &s, double x_n, double x_far, double x_slot, double dir,
                      double y_top, double u)
{
    const Xsect_Rec &b = s.nt_section;
    const double y_bot = y_top + b.h;
    Rect(x_n, y_top, x_far, y_bot, hinge_sketch_pen_set.beam);
    Util_Fprintf(plot_window.plot_doc_stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    for (double y : {y_top + b.t_w, y_bot - b.t_w}) Form_Plot_Line(x_n, y, x_far, y, plot_pen_text, 0);
    Util_Fprintf(plot_window.plot_doc_stream, " 38 %d %s %d\n", 0, " ", 0);
    Print_Library_Name(b, x_far, y_top, 0, dir > 0 ? 1 : 3);
    if (!(s.weld_a_s > 0.1) || !(dir * (x_slot - x_n) > 0.0)) return;
    const double leg = s.weld_a_s * SQRT2, mid = (x_n + x_slot) / 2.0;
    Sketch_Draw_Rectangle(std::min(x_n, x_slot), y_top - leg, std::max(x_n, x_slot), y_top,
                          hinge_sketch_pen_set.weld, hinge_sketch_pen_set.weld_filling, 1, plot_pen_text);
    Sketch_Draw_Rectangle(std::min(x_n, x_slot), y_bot, std::max(x_n, x_slot), y_bot + leg,
                          hinge_sketch_pen_set.weld, hinge_sketch_pen_set.weld_filling, 1, plot_pen_text);
    Sketch_Draw_Fillet_Weld_Symbol(mid, y_top - leg, s.weld_a_s, dir > 0 ? 0 : 1, u, plot_pen_text, 1,
                                   plot_pen_text);
    Sketch_Draw_Fillet_Weld_Symbol(mid, y_bot + leg, s.weld_a_s, dir > 0 ? 3 : 2, u, plot_pen_text, 1,
                                   plot_pen_text);
    // The weld sections at the corners of the slot's end.
    Sketch_Draw_Weld_Triangle(x_slot, y_top, leg, dir > 0 ? 0 : 1, hinge_sketch_pen_set.weld, 1,
                              plot_pen_text);
    Sketch_Draw_Weld_Triangle(x_slot, y_bot, leg, dir > 0 ? 3 : 2, hinge_sketch_pen_set.weld, 1,
                              plot_pen_text);
}

// The working values of one side in the main sketch, shared by its steps.
struct Side_Work {
    const Hinge_Geom_Rec &g;
    const Hinge_Side_Rec &s;
    const Main_Layout &L;
    int i, type;
    double u, left_edge;
    double dir, hd;                 // 1 on the right side, -1 on the left; half the support's depth
    double x_f, x_n, x_far;         // support face, beam end, far end of the view
    double y_top, y_el;             // top of the secondary beam and of the element
    double L_el, E;                 // the element's length and its extent from the support
    std::vector<double> cols, rows; // the beam's bolt columns and rows

    Side_Work(const Hinge_Rec &w, int side, const Main_Layout &layout, double unit, double left)
        : g(w.geom), s(w.geom.side[side]), L(layout), i(side), type(w.geom.conn_type), u(unit),
          left_edge(left), dir(side == HINGE_RIGHT ? 1.0 : -1.0), hd(Half_Depth(g)), x_f(L.X + dir * hd),
          x_n(x_f + dir * s.gap_s), x_far(L.X + dir * L.extent[side]), y_top(L.y_main + s.support_top),
          y_el(y_top + s.overhang_top), L_el(Hinge_Element_Length(type, &s)), E(Element_Extent(type, s)),
          cols(Positions(s.nt_edge_x, s.nt_pitch_x, s.nt_cols)),
          rows(Positions(s.nt_edge_z, s.nt_pitch_z, s.nt_rows))
    {}
};

// The fin plate with its name and size and its welds to the support; an
// embedded plate reaches to the window's edge, outlined thick.
void Main_Fin_Plate(const Side_Work &sw)
{
    const Hinge_Side_Rec &s = sw.s;
    const double x_f = sw.x_f, dir = sw.dir, E = sw.E, y_el = sw.y_el, L_el = sw.L_el, u = sw.u;
    const bool embedded = sw.g.embedded_b && sw.i == HINGE_RIGHT;
    const double x_start = embedded ? sw.left_edge : x_f;
    Rect(x_start, y_el, x_f + dir * E, y_el + L_el, hinge_sketch_pen_set.plate, embedded ? -1 : 0);
    if (embedded) {
        Form_Plot_Line(x_start, y_el, x_f + dir * E, y_el, plot_pen_text, 2);
        Form_Plot_Line(x_start, y_el + L_el, x_f + dir * E, y_el + L_el, plot_pen_text, 2);
        Form_Plot_Line(x_f + dir * E, y_el, x_f + dir * E, y_el + L_el, plot_pen_text, 2);
        return;
    }
    Form_Select_Plot_Pen(plot_pen_text);
    Plot_Printf(x_f + dir * E / 2.0, y_el + 0.2 * u, 0, 4, "Blech");
    Plot_Printf(x_f + dir * E / 2.0, y_el + 0.6 * u, 0, 4, "%.0lfx%.0lfx%.0lf", s.fin_plate.b, s.fin_plate.l,
                s.fin_plate.t);
    if (!(s.weld_a > 0.01)) return;
    Rect(x_f, y_el, x_f + dir * s.weld_a * SQRT2, y_el + L_el, hinge_sketch_pen_set.weld);
    for (double y : {y_el, y_el + L_el / 2.0, y_el + L_el})
        Sketch_Draw_Fillet_Weld_Symbol(x_f, y, s.weld_a, dir > 0 ? 0 : 2, u, plot_pen_text, 1, plot_pen_text);
    // The weld sections around the plate's top and bottom edges.
    const double leg = s.weld_a * SQRT2;
    Sketch_Draw_Weld_Triangle(x_f, y_el, leg, dir > 0 ? 0 : 1, hinge_sketch_pen_set.weld, 1, plot_pen_text);
    Sketch_Draw_Weld_Triangle(x_f, y_el + L_el, leg, dir > 0 ? 3 : 2, hinge_sketch_pen_set.weld, 1,
                              plot_pen_text);
}

// The end plate is cut back where it would reach into the beam's flanges or
// notches; the weld of the web to it runs over the same height.
void Main_End_Plate(const Side_Work &sw)
{
    const Hinge_Side_Rec &s = sw.s;
    const Xsect_Rec &b = s.nt_section;
    const double x_f = sw.x_f, dir = sw.dir, E = sw.E, y_el = sw.y_el, y_top = sw.y_top;
    const double top = std::max(s.nt_web_flag_a ? s.notch_top_e : 0.0, b.t_fo);
    const double bottom = std::max(s.nt_web_flag_b ? s.notch_bottom_e : 0.0, b.t_fu);
    const double w1 = std::max(y_el, y_top + top), w2 = std::min(y_el + sw.L_el, y_top + b.h - bottom);
    if (!(w2 > w1)) return;
    const double px[4] = {x_f, x_f + dir * E, x_f + dir * E, x_f}, py[4] = {w1, w1, w2, w2};
    Sketch_Draw_Polygon(4, px, py, hinge_sketch_pen_set.plate, hinge_sketch_pen_set.filling, 0,
                        plot_pen_text);
    if (s.weld_a > 0.01) {
        Rect(x_f + dir * E, w1, x_f + dir * (E + s.weld_a * SQRT2), w2, hinge_sketch_pen_set.weld);
        Sketch_Draw_Fillet_Weld_Symbol(x_f + dir * E, (w1 + w2) / 2.0, s.weld_a, dir > 0 ? 0 : 2, sw.u,
                                       plot_pen_text, 1, plot_pen_text);
    }
}

// The angles with their name and length; welded ones with their weld to the web.
void Main_Angles(const Side_Work &sw)
{
    const Hinge_Side_Rec &s = sw.s;
    const Xsect_Rec &a = s.angle_section;
    const double x_f = sw.x_f, dir = sw.dir, E = sw.E, y_el = sw.y_el, L_el = sw.L_el;
    Rect(x_f, y_el, x_f + dir * E, y_el + L_el, hinge_sketch_pen_set.plate);
    Rect(x_f, y_el, x_f + dir * a.t_fo, y_el + L_el, hinge_sketch_pen_set.cut);
    if (a.source == XSECT_SOURCE_LIBRARY) {
        char name[sizeof a.name];
        std::snprintf(name, sizeof name, "%s", a.name);
        Util_Trim_Blanks(name);
        Form_Select_Plot_Pen(plot_pen_text);
        Plot_Printf(x_f + dir * E, y_el + L_el, 2, dir > 0 ? 3 : 1, "%s-%d", name,
                    static_cast<int>(std::lround(s.angle_length)));
    }
    if (sw.type == HINGE_TYPE_ANGLES_WELDED && s.weld_a > 0.01) {
        Rect(x_f + dir * E, y_el, x_f + dir * (E + s.weld_a * SQRT2), y_el + L_el, hinge_sketch_pen_set.weld);
        Sketch_Draw_Fillet_Weld_Symbol(x_f + dir * E, y_el + L_el / 2.0, s.weld_a, dir > 0 ? 0 : 2, sw.u,
                                       plot_pen_text, 1, plot_pen_text);
    }
}

// Bolts through the beam's web, numbered column + row * columns, with the
// chains of the rows from the element's top and the columns from its free end.
void Main_Web_Bolts(const Side_Work &sw)
{
    if (!Beam_Bolted(sw.type) || Hollow(sw.s)) return;
    const Bolt_Rec &b = sw.s.nt_bolt;
    const double x_f = sw.x_f, dir = sw.dir, E = sw.E, y_el = sw.y_el, u = sw.u;
    const std::vector<double> &cols = sw.cols, &rows = sw.rows;
    for (size_t r = 0; r < rows.size(); r++)
        for (size_t c = 0; c < cols.size(); c++) {
            const double x = x_f + dir * (E - cols[c]), y = y_el + rows[r];
            const double hole = Bolt_Get_Hole_Diameter(&b) / 2.0;
            if (b.kind_of_hole == 1) Sketch_Draw_Circle(x, y, hole, -1, 0, 0, plot_pen_text);
            Sketch_Draw_Bolt_Plan_View(x, y, b.d / 2.0, b.head_e / 2.0, b.washer_d / 2.0,
                                       hinge_sketch_pen_set.bolt, plot_filling_shank, plot_pen_text, 1);
            Form_Select_Plot_Pen(plot_pen_text);
            Plot_Printf(x + 0.6 * b.washer_d, y - 0.6 * b.washer_d, 0, 3, "%d",
                        static_cast<int>(c + 1 + r * cols.size()));
        }
    std::vector<double> v = {y_el};
    for (double r : rows) v.push_back(y_el + r);
    v.push_back(y_el + sw.L_el);
    Chain(v, true, sw.x_far + dir * ROW * u);
    std::vector<double> h = {x_f + dir * E};
    for (double c : cols) h.push_back(x_f + dir * (E - c));
    h.push_back(x_f);
    Chain(h, false, sw.L.height + ROW * u);
}

// Bolts through the support in side view, one per row.
void Main_Support_Bolts(const Side_Work &sw)
{
    if (sw.type > HINGE_TYPE_END_PLATE) return;
    const Hinge_Side_Rec &s = sw.s;
    const double x_f = sw.x_f, dir = sw.dir;
    const double t_p = sw.type == HINGE_TYPE_END_PLATE ? s.end_plate.t : s.angle_section.t_fo;
    int n = 0;
    for (double r : Positions(s.ht_edge_z, s.ht_pitch_z, s.ht_rows)) {
        const double y = sw.y_el + r;
        // The head at the element's outer face: on the left side that is the
        // bolt's second end.
        const double outer = x_f + dir * t_p, inner = sw.L.X - dir * sw.hd;
        if (sw.i == HINGE_RIGHT)
            Bolt_Side(s.ht_bolt, outer, y, inner, y, 0);
        else
            Bolt_Side(s.ht_bolt, inner, y, outer, y, 2);
        Form_Select_Plot_Pen(plot_pen_text);
        Plot_Printf(x_f + dir * (t_p + s.ht_bolt.head_k + 0.2 * sw.u), y, 4, dir > 0 ? 3 : 1, "R%d", ++n);
    }
}

// Section marks: A-A through the lowest bolt row of the side, B-B (right) or
// C-C (left) through the first bolt column or halfway along.
void Main_Section_Marks(const Side_Work &sw)
{
    const Hinge_Side_Rec &s = sw.s;
    const Bolt_Rec &b = s.nt_bolt;
    const int type = sw.type;
    const double x_f = sw.x_f, dir = sw.dir, E = sw.E, u = sw.u;
    if (hinge_view_aa_enabled) {
        const std::vector<double> ht_rows = Positions(s.ht_edge_z, s.ht_pitch_z, s.ht_rows);
        double low = -1.0, washer = 0.0;
        if (type == HINGE_TYPE_FIN_PLATE || type == HINGE_TYPE_ANGLES_BOLTED) {
            if (!sw.rows.empty()) low = sw.rows.back(), washer = b.washer_d;
        }
        if (type <= HINGE_TYPE_END_PLATE && !ht_rows.empty() && type != HINGE_TYPE_ANGLES_BOLTED)
            low = ht_rows.back(), washer = s.ht_bolt.washer_d;
        if (type == HINGE_TYPE_ANGLES_BOLTED && !ht_rows.empty() && ht_rows.back() < low)
            low = ht_rows.back(), washer = s.ht_bolt.washer_d;
        if (low >= 0.0) {
            const double y = sw.y_el + low - 0.6 * washer;
            Form_Select_Plot_Pen(plot_pen_text);
            // The mark stands beyond the dimension chains of the bolt rows and
            // the height (rows 1 and 2 outside the view), clear of their texts.
            Plot_Draw_Section_Cut_Line(sw.x_far + dir * (2 * ROW + 0.5) * u, y, sw.L.X, y, 0.05, "A",
                                       nullptr);
        }
    }
    if (hinge_sections_enabled) {
        const double x = Beam_Bolted(type) && !sw.cols.empty()
                             ? x_f + dir * (E - sw.cols.front() + 0.6 * b.washer_d)
                             : x_f + dir * E / 2.0;
        const char *name = sw.i == HINGE_RIGHT ? "B" : "C";
        Form_Select_Plot_Pen(plot_pen_text);
        Plot_Draw_Section_Cut_Line(x, -0.3 * u, x, sw.L.height + 0.3 * u, 0.05, name, name);
    }
}

// At the outer edge the beam's height with its notch depths, and in the free
// row beside it the support's top (h_o) and its bottom where the beam reaches
// below it (h_u); below the drawing the element's extent (after the bolt
// columns), and the gap and the notch lengths from the support face above
// and below.
void Main_Side_Dimensions(const Side_Work &sw)
{
    const Hinge_Geom_Rec &g = sw.g;
    const Hinge_Side_Rec &s = sw.s;
    const double x_f = sw.x_f, x_n = sw.x_n, x_far = sw.x_far, dir = sw.dir, u = sw.u;
    const double y_top = sw.y_top, y_bot = y_top + s.nt_section.h, height = sw.L.height;
    std::vector<double> v = {y_top, y_bot};
    if (s.nt_web_flag_a) v.push_back(y_top + s.notch_top_e);
    if (s.nt_web_flag_b) v.push_back(y_bot - s.notch_bottom_e);
    std::sort(v.begin(), v.end());
    Chain(v, true, x_far + dir * 2 * ROW * u);
    const bool bolt_rows = Beam_Bolted(sw.type) && !Hollow(s);
    const double x_h = x_far + dir * (bolt_rows ? 3 : 1) * ROW * u;
    if (std::fabs(s.support_top) > 0.1 && !(s.support_top > 0 && g.embedded_a))
        Dimension(x_h, y_top - s.support_top, x_h, y_top, -2);
    if (s.support_bottom < -0.1 && !g.embedded_a) Dimension(x_h, y_bot + s.support_bottom, x_h, y_bot, 2);
    const double row_extent = bolt_rows ? 2 : 1;
    Chain({x_f, x_f + dir * sw.E}, false, height + row_extent * ROW * u);
    if (s.nt_web_flag_a) Chain({x_f, x_n, x_n + dir * s.notch_top_a}, false, -2 * ROW * u);
    if (s.nt_web_flag_b)
        Chain({x_f, x_n, x_n + dir * s.notch_bottom_a}, false, height + (row_extent + 1) * ROW * u);
    // How far a notch reaches beyond the main beam's flange: above in the row
    // inside the notch's chain; below in the spare outer row, for an end plate
    // beside its thickness (which lies within the flange's half-width).
    if (g.embedded_a || !I_Like(g.ht_section)) return;
    const double X = sw.L.X, hd = sw.hd;
    const double reach_o = hd + s.gap_s + s.notch_top_a, reach_u = hd + s.gap_s + s.notch_bottom_a;
    if (s.nt_web_flag_a && reach_o - g.ht_section.b_fo / 2.0 > 0.1)
        Chain({X + dir * g.ht_section.b_fo / 2.0, X + dir * reach_o}, false, -ROW * u);
    const double row_u = sw.type == HINGE_TYPE_END_PLATE ? row_extent : row_extent + 2;
    if (s.nt_web_flag_b && reach_u - g.ht_section.b_fu / 2.0 > 0.1)
        Chain({X + dir * g.ht_section.b_fu / 2.0, X + dir * reach_u}, false, height + row_u * ROW * u);
}

void Draw_Side_Main(const Hinge_Rec &w, int i, const Main_Layout &L, double u, double left_edge)
{
    const Side_Work sw(w, i, L, u, left_edge);
    const Hinge_Side_Rec &s = sw.s;
    if (Hollow(s))
        Draw_Hollow_Side(s, sw.x_n, sw.x_far, sw.x_f + sw.dir * sw.E, sw.dir, sw.y_top, u);
    else
        Draw_Beam(s, sw.x_n, sw.x_far, sw.dir, sw.y_top);
    if (sw.type == HINGE_TYPE_FIN_PLATE)
        Main_Fin_Plate(sw);
    else if (sw.type == HINGE_TYPE_END_PLATE)
        Main_End_Plate(sw);
    else if (sw.type <= HINGE_TYPE_ANGLES_BOLTED)
        Main_Angles(sw);
    Main_Web_Bolts(sw);
    Main_Support_Bolts(sw);
    Main_Section_Marks(sw);
    Main_Side_Dimensions(sw);
    // The axis of the beam.
    const double z_s = sw.y_top + s.nt_section.z_s;
    Util_Fprintf(plot_window.plot_doc_stream, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
    Form_Plot_Line(sw.x_n, z_s, sw.x_far, z_s, plot_pen_text, 1);
    Util_Fprintf(plot_window.plot_doc_stream, " 38 %d %s %d\n", 0, " ", 0);
}

void Draw_Main_Beam(const Hinge_Rec &w, const Main_Layout &L, double u)
{
    const Hinge_Geom_Rec &g = w.geom;
    const Xsect_Rec &m = g.ht_section;
    if (g.support == HINGE_SUPPORT_FLANGE) {
        Rect(L.X - m.h / 2.0, 0.0, L.X + m.h / 2.0, m.t_fo, hinge_sketch_pen_set.beam);
        return;
    }
    if (g.support == HINGE_SUPPORT_PLATE || !I_Like(m)) {
        Rect(L.X - m.t_w / 2.0, L.y_main, L.X + m.t_w / 2.0, L.y_main + g.support_height,
             hinge_sketch_pen_set.beam);
        Dimension(L.X - m.t_w / 2.0, -ROW * u, L.X + m.t_w / 2.0, -ROW * u, 0);
        return;
    }
    Sketch_Xsect_Param_Rec param;
    Sketch_Init_Xsect_Param(&param);
    param.xsect = &m;
    param.scale = u;
    param.x = L.X;
    param.y = L.y_main;
    param.fill_pen = hinge_sketch_pen_set.beam;
    param.line = 2;
    param.line_pen = plot_pen_text;
    Sketch_Draw_Xsect(&param, nullptr, 1, 0, 0);
}

void Draw_Legend(const Hinge_Rec &w, double x, double y, bool right, double u)
{
    const Hinge_Geom_Rec &g = w.geom;
    Util_Fprintf(plot_window.plot_doc_stream, " 7 %d\n", 7);
    Form_Select_Plot_Pen(plot_pen_text);
    const int h = right ? 1 : 3; // flush with the margin it stands at
    if (g.conn_type != HINGE_TYPE_NONE && g.uniform_bolt && !g.bolt.user_diameter) {
        const Bolt_Rec &b = g.bolt;
        const double y_bolt = b.kind_of_hole >= 1 ? y - 0.4 * u : y;
        // The class name from the bolt table: it covers the stainless classes too.
        Plot_Printf(x, y_bolt, 0, h, "Schrauben M%-.0f-%s", b.d, Bolt_Get_Class_Name(b.class_index));
        if (b.kind_of_hole == 1)
            Plot_Printf(x, y, 0, h, right ? "übergroßes Loch úd=%.1f mm" : "übergroßes Loch úd=%.1fmm",
                        Bolt_Get_Clearance(&b));
        else if (b.kind_of_hole >= 2)
            Plot_Printf(x, y, 0, h, right ? "Langloch L=%.1f mm" : "Langloch L=%.1fmm",
                        b.extra_clearance + b.d + Bolt_Get_Clearance(&b));
        if (g.uniform_grade && !g.material.user_values)
            Plot_Printf(x, y_bolt - 0.8 * u, 0, h, "Stahlgüte %s", Grade_Get_EC3_Name(0, g.material.grade));
    }
    Util_Fprintf(plot_window.plot_doc_stream, " 7 %d\n", 9);
}

// Returns the scale in mm per cm handed to the following sketches (0: none).
double Draw_Main(const Hinge_Rec &w, int plot_file, FILE *stream)
{
    const Hinge_Geom_Rec &g = w.geom;
    const Main_Layout L = Layout_Main(w);
    if (!(L.width >= 1.0 && L.height >= 1.0)) return 0.0;
    const int lr = L.rows_left + L.rows_right, tb = L.rows_top + L.rows_bottom;
    const double n = w.output_options.scale;
    const bool one_side = !(g.side[0].present && g.side[1].present);
    const double width_for_scale = one_side ? 2.0 * std::max(L.extent[0], L.extent[1]) : L.width;
    const double f = n > 0.001 ? 0.1 / n
                               : Geom2d_Choose_Scale(width_for_scale, L.height, 16.0 - 1.2 - ROW * lr,
                                                     22.0 - 1.2 - ROW * tb, 1);
    if (!(f > 0.0)) return 0.0;
    const double u = 1.0 / f;
    hinge_sketch_x_end = L.width * f + 1.2 + ROW * lr;
    const double x1 = -(L.rows_left * ROW + 0.6) * u, x2 = L.width + (L.rows_right * ROW + 0.6) * u;
    const double y1 = L.height + (L.rows_bottom * ROW + 0.6) * u, y2 = -(L.rows_top * ROW + 0.6) * u;
    Block block;
    block.Open(stream, x1, y1, x2, y2, f, plot_file != 0, 0, "HT");
    const bool host = g.embedded_a || g.embedded_b;
    Form_Select_Plot_Pen(plot_pen_text);
    if (!host && g.conn_type != HINGE_TYPE_NONE) Plot_Printf(x1, y2, 2, 3, "Hauptträger:");
    if (n > 0.001) Plot_Print_Scale_Label(x1, y2 + 0.3 * u, 2, 3, "Maßstab ", n);
    if (!g.embedded_b) Draw_Main_Beam(w, L, u);
    for (int i : {HINGE_RIGHT, HINGE_LEFT})
        if (g.side[i].present) Draw_Side_Main(w, i, L, u, x1);
    // The bolts and the grade stand right under the drawing, flush with its
    // edge on the side shown (not at the window's corner, where they read as
    // part of the section below).
    const bool right = g.side[HINGE_RIGHT].present != 0;
    Draw_Legend(w, right ? L.width : 0.0, L.height + 1.4 * u, right, u);
    if (!g.embedded_b) {
        // The hinge marks.
        Util_Fprintf(plot_window.plot_doc_stream, " 4 %d\n", 2);
        for (int i : {HINGE_RIGHT, HINGE_LEFT}) {
            const Hinge_Side_Rec &s = g.side[i];
            if (!s.present) continue;
            const double x =
                L.X + (i == HINGE_RIGHT ? 1 : -1) * (g.plate_check_at_bolts ? Half_Depth(g) : s.lever_nt);
            Form_Plot_Arc(x, L.y_main + s.support_top + s.nt_section.z_s, 0.025 * u, -1, 0, 1, plot_pen_text);
            if (i == HINGE_RIGHT || !right) {
                Form_Plot_Arc(L.X, y1 - 0.3 * u, 0.025 * u, -1, 0, 1, plot_pen_text);
                Plot_Printf(L.X + 0.3 * u, y1 - 0.3 * u, 4, 3, "Gelenk");
            }
        }
    }
    block.Close(stream);
    return u;
}

// ---------------------------------------------------------------------------
// View A-A: a horizontal cut through the secondary beams' webs.

// A hollow secondary beam in plan, cut at mid-height: its walls from the end
// x_n to the far end x_far, slotted from x_n to x_slot for the plate of
// thickness t_c that enters it, with the welds where the plate enters the
// slot and at the slot's end.
void Draw_Hollow_Plan(const Hinge_Side_Rec &s, double x_n, double x_far, double x_slot, double Y, double t_c,
                      double dir, double u)
{
    const Xsect_Rec &b = s.nt_section;
    const double h2 = Hollow_Plan_Width(b) / 2.0, c2 = t_c / 2.0;
    const double xs[8] = {x_n, x_n, x_slot, x_slot, x_n, x_n, x_far, x_far};
    const double ys[8] = {Y - h2, Y - c2, Y - c2, Y + c2, Y + c2, Y + h2, Y + h2, Y - h2};
    Sketch_Draw_Polygon(8, xs, ys, hinge_sketch_pen_set.beam, hinge_sketch_pen_set.filling, 0, plot_pen_text);
    Print_Library_Name(b, x_far - dir * 0.2 * u, Y - h2, 2, dir > 0 ? 1 : 3);
    // The inner faces of the walls, dashed.
    Util_Fprintf(plot_window.plot_doc_stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    for (double y : {Y - h2 + b.t_w, Y + h2 - b.t_w}) Form_Plot_Line(x_n, y, x_far, y, plot_pen_text, 1);
    Util_Fprintf(plot_window.plot_doc_stream, " 38 %d %s %d\n", 0, " ", 0);
    // The beam's end at the connection.
    Form_Plot_Line(x_n, Y - h2, x_n, Y - c2, plot_pen_text, 2);
    Form_Plot_Line(x_n, Y + c2, x_n, Y + h2, plot_pen_text, 2);
    if (!(s.weld_a_s > 0.1)) return;
    const double leg = s.weld_a_s * SQRT2;
    const auto weld = [&](double xa, double ya, double xb, double yb) {
        Sketch_Draw_Rectangle(std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb),
                              hinge_sketch_pen_set.weld, hinge_sketch_pen_set.weld_filling, 1,
                              hinge_sketch_pen_set.weld);
    };
    // Where the plate enters the slot, on both of its faces, and across its
    // end at the slot's end.
    weld(x_n - dir * leg, Y - c2 - leg, x_n, Y - c2);
    weld(x_n - dir * leg, Y + c2, x_n, Y + c2 + leg);
    // The weld across the plate's end only where the plate reaches into the beam.
    if (dir * (x_slot - x_n) > 0.0) {
        weld(x_slot, Y - c2, x_slot + dir * leg, Y + c2);
        Sketch_Draw_Fillet_Weld_Symbol(x_slot + dir * leg, Y, s.weld_a_s, 0, u, plot_pen_text, 1,
                                       plot_pen_text);
    }
}

// The end weld of a web reinforcement across the beam's web at its end x_n:
// one weld through the web where the two legs would meet, else a weld
// section at each face.
void Web_Reinforcement_Weld(const Hinge_Side_Rec &s, double x_n, double Y, double dir, double u)
{
    const double a = s.weld_a_s, leg = a * SQRT2, t_w = s.nt_section.t_w;
    if (!(a > 0.01)) return;
    if (t_w / 2.0 + 0.001 <= leg)
        Sketch_Draw_Rectangle(std::min(x_n, x_n - dir * a), Y - t_w / 2.0, std::max(x_n, x_n - dir * a),
                              Y + t_w / 2.0, hinge_sketch_pen_set.weld, hinge_sketch_pen_set.weld_filling, 1,
                              plot_pen_text);
    else {
        Sketch_Draw_Weld_Triangle(x_n, Y - t_w / 2.0, leg, dir > 0 ? 2 : 3, hinge_sketch_pen_set.weld, 1,
                                  plot_pen_text);
        Sketch_Draw_Weld_Triangle(x_n, Y + t_w / 2.0, leg, dir > 0 ? 1 : 0, hinge_sketch_pen_set.weld, 1,
                                  plot_pen_text);
    }
    Sketch_Draw_Fillet_Weld_Symbol(x_n, Y - t_w / 2.0, a, dir > 0 ? 0 : 1, u, plot_pen_text, 1,
                                   plot_pen_text);
    Sketch_Draw_Fillet_Weld_Symbol(x_n, Y + t_w / 2.0, a, dir > 0 ? 3 : 2, u, plot_pen_text, 1,
                                   plot_pen_text);
}

// The across-beam places of a side's bolts through the main beam: at
// g = M - e_x,0 either side of the beam's axis, and p_x further in with more
// than two columns.
std::vector<double> Support_Bolt_Places(int type, const Hinge_Side_Rec &s, double Y)
{
    const double gap = Hinge_Element_Half_Width(type, &s) - s.ht_edge_x;
    std::vector<double> v = {Y - gap, Y + gap};
    if (s.ht_cols > 2) v.insert(v.begin() + 1, {Y - gap + s.ht_pitch_x, Y + gap - s.ht_pitch_x});
    return v;
}

double Height_AA(const Hinge_Geom_Rec &g)
{
    const Hinge_Side_Rec &r = g.side[HINGE_RIGHT];
    if (g.support == HINGE_SUPPORT_PLATE && g.embedded_b) {
        switch (g.conn_type) {
        case HINGE_TYPE_END_PLATE:
            return 2.0 * r.nt_section.t_w;
        case HINGE_TYPE_FIN_PLATE:
            return 2.0 * (r.nt_section.t_w + r.fin_plate.t);
        default:
            return 2.0 * (r.nt_section.t_w + r.angle_section.t_w);
        }
    }
    double h = std::max(g.ht_section.b_fo, g.ht_section.b_fu);
    for (const Hinge_Side_Rec &s : g.side)
        if (s.present)
            h = std::max({h, 2.0 * Hinge_Element_Half_Width(g.conn_type, &s), s.nt_section.b_fo,
                          s.nt_section.b_fu, Hollow(s) ? Hollow_Plan_Width(s.nt_section) : 0.0});
    return h;
}

// How far view A-A reaches right and left of the support's axis.
void View_AA_Extent(const Hinge_Geom_Rec &g, double extent[2])
{
    const double hd = Half_Depth(g);
    const Xsect_Rec &m = g.ht_section;
    const bool web = g.support == HINGE_SUPPORT_WEB;
    for (int i = 0; i < 2; i++) {
        const Hinge_Side_Rec &s = g.side[i];
        const double E = Element_Extent(g.conn_type, s);
        extent[i] = hd;
        if (!s.present) {
            // On a web support the main beam's flanges reach beyond its web.
            if (web) extent[i] = std::max(m.b_fo, m.b_fu) / 2.0;
        } else if (web) {
            const Xsect_Rec &b = s.nt_section;
            extent[i] = std::max({s.notch_top_a + s.gap_s + hd, s.notch_bottom_a + s.gap_s + hd,
                                  std::max(b.b_fo, b.b_fu) / 2.0, hd + E}) +
                        Largest_Beam_Size(b) / 2.0;
        } else {
            // On a plate the beam is drawn as far as in the main sketch, its
            // whole largest dimension beyond the element; on a flange half of it.
            const double big = Largest_Beam_Size(s.nt_section);
            extent[i] = std::max(0.0, hd + E) + (g.support == HINGE_SUPPORT_PLATE ? big : big / 2.0);
        }
    }
}

// The support seen from above: on a web support its bottom flange behind the
// web in the cut.
void View_AA_Support(const Hinge_Geom_Rec &g, double X, double height, double u)
{
    const Xsect_Rec &m = g.ht_section;
    const double hd = Half_Depth(g);
    if (g.support == HINGE_SUPPORT_WEB && I_Like(m)) {
        Rect(X - m.b_fu / 2.0, 0.0, X + m.b_fu / 2.0, height, hinge_sketch_pen_set.beam);
        Rect(X - hd, 0.0, X + hd, height, hinge_sketch_pen_set.cut);
        Print_Library_Name(m, X + hd + 0.2 * u, 0.0, 0, 3);
    } else {
        Rect(X - hd, 0.0, X + hd, height, hinge_sketch_pen_set.beam);
    }
}

// The working values of one side in view A-A, shared by its steps.
struct Plan_Work {
    const Hinge_Geom_Rec &g;
    const Hinge_Side_Rec &s;
    int i;
    double dir;             // 1 on the right side, -1 on the left
    double x_f, x_n, x_far; // support face, beam end, far end of the view
    double x1, Y, u;        // left end of the window, the beam's axis, mm per cm
    double t_w, E;          // web thickness, the element's extent from the support
    bool hollow;
    double t_c;         // thickness of the plate that enters the slot of a hollow beam
    double top, bottom; // the plies the bolts pass
};

// The beam seen from above: its bottom flange (from the end of a bottom
// notch) behind the web in the cut, or the hollow beam's plan.
void Plan_Beam(const Plan_Work &pw)
{
    const Hinge_Side_Rec &s = pw.s;
    const Xsect_Rec &b = s.nt_section;
    const double dir = pw.dir, Y = pw.Y;
    if (pw.hollow) {
        Draw_Hollow_Plan(s, pw.x_n, pw.x_far, pw.x_f + dir * pw.E, Y, pw.t_c, dir, pw.u);
        return;
    }
    if (I_Like(b)) {
        const double notch =
            s.nt_web_flag_b && s.notch_bottom_e > 0.01 && s.notch_bottom_a > 0.01 ? s.notch_bottom_a : 0.0;
        Rect(pw.x_n + dir * notch, Y - b.b_fu / 2.0, pw.x_far, Y + b.b_fu / 2.0, hinge_sketch_pen_set.beam);
        Print_Library_Name(b, pw.x_far - dir * 0.2 * pw.u, Y - b.b_fu / 2.0, 0, dir > 0 ? 1 : 3);
    }
    Rect(pw.x_n, Y - pw.t_w / 2.0, pw.x_far, Y + pw.t_w / 2.0, hinge_sketch_pen_set.cut);
}

// A pair of fillet welds at x: above y_1 and below y_2, each with its symbol.
void Plan_Welds(const Plan_Work &pw, double x, double y_1, double y_2)
{
    const double a = pw.s.weld_a, leg = a * SQRT2;
    if (!(a > 0.01)) return;
    const int q_up = pw.dir > 0 ? 0 : 1, q_down = pw.dir > 0 ? 3 : 2;
    Sketch_Draw_Weld_Triangle(x, y_1, leg, q_up, hinge_sketch_pen_set.weld, 1, plot_pen_text);
    Sketch_Draw_Weld_Triangle(x, y_2, leg, q_down, hinge_sketch_pen_set.weld, 1, plot_pen_text);
    Sketch_Draw_Fillet_Weld_Symbol(x, y_1, a, q_up, pw.u, plot_pen_text, 1, plot_pen_text);
    Sketch_Draw_Fillet_Weld_Symbol(x, y_2, a, q_down, pw.u, plot_pen_text, 1, plot_pen_text);
}

// The fin plate beside the web, or centred in the slot of a hollow beam; an
// embedded plate reaches to the window's edge and has no welds.
void Plan_Fin_Plate(Plan_Work &pw)
{
    const Hinge_Side_Rec &s = pw.s;
    const Xsect_Rec &b = s.nt_section;
    const double Y = pw.Y, t_w = pw.t_w, x_chain = pw.x_far + pw.dir * ROW * pw.u;
    const bool embedded = pw.g.embedded_b && pw.i == HINGE_RIGHT;
    const double p1 = pw.hollow ? Y - pw.t_c / 2.0 : Y + t_w / 2.0, p2 = p1 + s.fin_plate.t;
    Rect(embedded ? pw.x1 : pw.x_f, p1, pw.x_f + pw.dir * pw.E, p2, hinge_sketch_pen_set.plate);
    pw.bottom += s.fin_plate.t;
    if (!embedded) Plan_Welds(pw, pw.x_f, p1, p2);
    if (pw.hollow)
        Chain({Y - Hollow_Plan_Width(b) / 2.0, p1, p2, Y + Hollow_Plan_Width(b) / 2.0}, true, x_chain);
    else
        Chain({Y - t_w / 2.0, Y + t_w / 2.0, pw.bottom}, true, x_chain);
}

void Plan_End_Plate(const Plan_Work &pw)
{
    const Plate_Rec &p = pw.s.end_plate;
    const double Y = pw.Y, x_f = pw.x_f, dir = pw.dir;
    Rect(x_f, Y - p.b / 2.0, x_f + dir * p.t, Y + p.b / 2.0, hinge_sketch_pen_set.plate);
    Plan_Welds(pw, x_f + dir * p.t, Y - pw.t_w / 2.0, Y + pw.t_w / 2.0);
    Chain({Y - p.b / 2.0, Y + p.b / 2.0}, true, pw.x_far + dir * ROW * pw.u);
}

// Each angle in the cut: its leg along the web and its leg at the support
// (the tee of a hollow beam in plan: its flange at the support, its web in
// the slot), then the support bolts' distances across the beam.
void Plan_Angles(Plan_Work &pw)
{
    const Hinge_Geom_Rec &g = pw.g;
    const Hinge_Side_Rec &s = pw.s;
    const Xsect_Rec &a = s.angle_section;
    const double dir = pw.dir, Y = pw.Y, x_f = pw.x_f, t_w = pw.t_w, E = pw.E, u = pw.u;
    if (pw.hollow) {
        Sketch_Xsect_Param_Rec param;
        Sketch_Init_Xsect_Param(&param);
        param.xsect = &a;
        param.scale = u;
        param.x = x_f;
        param.y = Y;
        param.angle_deg = dir * 90.0;
        param.fill_pen = hinge_sketch_pen_set.plate;
        param.line = 2;
        param.line_pen = plot_pen_text;
        Sketch_Draw_Xsect(&param, nullptr, 1, 0, 0);
        Print_Library_Name(a, x_f + dir * a.h, Y - a.t_w / 2.0, 2, dir > 0 ? 3 : 1);
    } else {
        const double t1 = a.t_w, t2 = a.t_fo, l2 = a.b_fo;
        for (double d : {-1.0, 1.0}) {
            const double face = Y + d * t_w / 2.0;
            Rect(x_f, face, x_f + dir * E, face + d * t1, hinge_sketch_pen_set.plate);
            Rect(x_f, face, x_f + dir * t2, face + d * l2, hinge_sketch_pen_set.plate);
        }
        pw.top -= t1;
        pw.bottom += t1;
        // The name below the lower angle, clear of the heads of the beam's
        // bolts on the left side.
        const Bolt_Rec &nb = s.nt_bolt;
        const double clear =
            dir > 0 ? 0.1 * u : std::max(0.1 * u, nb.head_k + (nb.washer_count == 2 ? nb.washer_t : 0.0));
        const bool welded = g.conn_type == HINGE_TYPE_ANGLES_WELDED;
        Print_Library_Name(a, x_f + dir * E, Y + t_w / 2.0 + t1 + clear, 0, (welded == (dir > 0)) ? 3 : 1);
        if (welded) {
            Plan_Welds(pw, x_f + dir * E, Y - t_w / 2.0, Y + t_w / 2.0);
            if (s.web_reinforcement) Web_Reinforcement_Weld(s, pw.x_n, Y, dir, u);
        }
    }
    // The support bolts' distances across the beam, at g = M - e_x,0 (and
    // p_x further in with more than two columns) either side.
    const double gap = Hinge_Element_Half_Width(g.conn_type, &s) - s.ht_edge_x;
    std::vector<double> v = Support_Bolt_Places(g.conn_type, s, Y);
    if (!pw.hollow) v.insert(v.begin() + v.size() / 2, {Y - t_w / 2.0, Y + t_w / 2.0});
    std::sort(v.begin(), v.end());
    Chain(v, true, pw.x_far + dir * ROW * u);
    Chain({Y - gap, Y, Y + gap}, true, pw.x_far + dir * 2 * ROW * u);
}

// The beam's bolts through the plies; a slot across the force opens the hole
// in the cut (one for each angle).
void Plan_Web_Bolts(const Plan_Work &pw)
{
    const Hinge_Side_Rec &s = pw.s;
    if (!Beam_Bolted(pw.g.conn_type) || pw.hollow) return;
    const Bolt_Rec &nb = s.nt_bolt;
    const double Y = pw.Y, t_w = pw.t_w, top = pw.top, bottom = pw.bottom;
    for (double c : Positions(s.nt_edge_x, s.nt_pitch_x, s.nt_cols)) {
        const double x = pw.x_f + pw.dir * (pw.E - c);
        if (Bolt_Get_Slot_Axis(&nb) == BOLT_SLOT_HORIZONTAL) {
            const double half = (nb.d + nb.delta_d + nb.extra_clearance) / 2.0;
            if (pw.g.conn_type == HINGE_TYPE_FIN_PLATE) {
                Hole_Rect(x - half, top, x + half, bottom);
            } else {
                Hole_Rect(x - half, top, x + half, Y - t_w / 2.0);
                Hole_Rect(x - half, Y + t_w / 2.0, x + half, bottom);
            }
        }
        Bolt_Side(nb, x, top, x, bottom, 3);
    }
}

// Side i in view A-A: its beam, its element by type and the beam's bolts.
void Draw_Plan_Side(const Hinge_Geom_Rec &g, int i, double X, double extent, double x1, double Y, double u)
{
    const Hinge_Side_Rec &s = g.side[i];
    const double hd = Half_Depth(g);
    const double dir = i == HINGE_RIGHT ? 1.0 : -1.0;
    const double x_f = X + dir * hd, t_w = s.nt_section.t_w;
    const double t_c = g.conn_type <= HINGE_TYPE_ANGLES_BOLTED ? s.angle_section.t_w
                       : g.conn_type == HINGE_TYPE_FIN_PLATE   ? s.fin_plate.t
                                                               : 0.0;
    Plan_Work pw{g,
                 s,
                 i,
                 dir,
                 x_f,
                 x_f + dir * s.gap_s,
                 X + dir * extent,
                 x1,
                 Y,
                 u,
                 t_w,
                 Element_Extent(g.conn_type, s),
                 Hollow(s),
                 t_c,
                 Y - t_w / 2.0,
                 Y + t_w / 2.0};
    Plan_Beam(pw);
    switch (g.conn_type) {
    case HINGE_TYPE_FIN_PLATE:
        Plan_Fin_Plate(pw);
        break;
    case HINGE_TYPE_END_PLATE:
        Plan_End_Plate(pw);
        break;
    case HINGE_TYPE_ANGLES_WELDED:
    case HINGE_TYPE_ANGLES_BOLTED:
        Plan_Angles(pw);
        break;
    default:
        break;
    }
    Plan_Web_Bolts(pw);
}

// The bolts through the main beam, from the element's outer face: on a web
// or plate one bolt passes both sides' elements, on a flange each side's
// bolts pass only its own flange.
void View_AA_Support_Bolts(const Hinge_Geom_Rec &g, double X, double Y)
{
    if (!(g.conn_type >= HINGE_TYPE_ANGLES_WELDED && g.conn_type <= HINGE_TYPE_END_PLATE)) return;
    const Xsect_Rec &m = g.ht_section;
    const double hd = Half_Depth(g);
    const Hinge_Side_Rec &r = g.side[HINGE_RIGHT], &l = g.side[HINGE_LEFT];
    const bool flange = g.support == HINGE_SUPPORT_FLANGE;
    const double t_r = Hinge_Element_Thickness_HT(g.conn_type, &r),
                 t_l = l.present ? Hinge_Element_Thickness_HT(g.conn_type, &l) : 0.0;
    if (r.present) {
        const double x_end = flange ? X + hd - m.t_fu : X - hd - t_l;
        for (double y : Support_Bolt_Places(g.conn_type, r, Y))
            Bolt_Side(r.ht_bolt, X + hd + t_r, y, x_end, y, 0);
    }
    if (l.present && (!r.present || flange)) {
        const double x_end = flange ? X - hd + m.t_fo : X + hd;
        for (double y : Support_Bolt_Places(g.conn_type, l, Y))
            Bolt_Side(l.ht_bolt, x_end, y, X - hd - t_l, y, 2);
    }
}

} // namespace

void Hinge_Draw_Report_View_AA(FILE *stream, int write_plot_file, double u)
{
    if (!stream || u < 0.001 || !hinge_view_aa_enabled) return;
    Fill_Pen_Set();
    const Hinge_Rec &w = hinge_work_rec;
    const Hinge_Geom_Rec &g = w.geom;
    double extent[2] = {0.0, 0.0};
    View_AA_Extent(g, extent);
    const double height = Height_AA(g), X = extent[HINGE_LEFT], width = extent[0] + extent[1],
                 Y = height / 2.0;
    if (!(width >= 1.0 && height >= 1.0)) {
        hinge_sketch_pen_set.weld_filling = 64;
        return;
    }
    const int n_r = g.side[0].present ? (g.conn_type == HINGE_TYPE_END_PLATE ? 2 : 3) : 1;
    const int n_l = g.side[1].present ? (g.conn_type == HINGE_TYPE_END_PLATE ? 2 : 3) : 1;
    const double f = 1.0 / u;
    const double x1 = -(n_l * ROW + 0.6) * u, x2 = width + (n_r * ROW + 0.6) * u;
    Doc_End_Paragraph(stream);
    Block block;
    block.Open(stream, x1, height + 0.6 * u, x2, -1.2 * u, f, write_plot_file != 0, 'a', "A-A");
    Form_Select_Plot_Pen(plot_pen_text);
    Plot_Printf(x1, -1.2 * u, 2, 3, "Schnitt A-A:");
    if (!g.embedded_b) View_AA_Support(g, X, height, u);
    for (int i : {HINGE_RIGHT, HINGE_LEFT})
        if (g.side[i].present) Draw_Plan_Side(g, i, X, extent[i], x1, Y, u);
    View_AA_Support_Bolts(g, X, Y);
    block.Close(stream);
}

namespace {

// The working values of one cross section B-B or C-C, shared by its steps.
struct Section_Work {
    const Hinge_Geom_Rec &g;
    const Hinge_Side_Rec &s;
    int i, type;
    double W, H, u, c;   // window extent, the web's axis
    double y_ref, y_el;  // top of the secondary beam and of the element
    double L_el, t_w;    // the element's length, the web's thickness
    double face, out;    // the web face the plate lies on, the direction away from the web
    double ply_a, ply_b; // the plies the beam bolts pass
    double o1, o2;       // the support bolts' offsets from the web's axis
    std::vector<double> ht_rows;

    // Side i; `top` is how far the beams reach above the support (0 or less).
    // The plate lies on the -x face of the web on the right side, on the +x
    // face on the left.
    Section_Work(const Hinge_Geom_Rec &geom, int side, double width, double height, double unit, double top)
        : g(geom), s(geom.side[side]), i(side), type(geom.conn_type), W(width), H(height), u(unit),
          c(width / 2.0), y_ref(s.support_top - top), y_el(y_ref + s.overhang_top),
          L_el(Hinge_Element_Length(type, &s)), t_w(s.nt_section.t_w),
          face(side == HINGE_RIGHT ? c - t_w / 2.0 : c + t_w / 2.0), out(side == HINGE_RIGHT ? -1.0 : 1.0),
          ply_a(c - t_w / 2.0), ply_b(c + t_w / 2.0), o1(Hinge_Element_Half_Width(type, &s) - s.ht_edge_x),
          o2(o1 - s.ht_pitch_x), ht_rows(Positions(s.ht_edge_z, s.ht_pitch_z, s.ht_rows))
    {}
};

// The main beam behind the cut.
void Section_Main_Beam(const Section_Work &sw)
{
    const Xsect_Rec &m = sw.g.ht_section;
    if (sw.g.support != HINGE_SUPPORT_FLANGE) {
        const double y0 = sw.y_ref - sw.s.support_top, y1 = y0 + m.h;
        Rect(0.0, y0, sw.W, y1, hinge_sketch_pen_set.beam);
        if (sw.g.support == HINGE_SUPPORT_WEB) {
            Rect(0.0, y0, sw.W, y0 + m.t_fo, hinge_sketch_pen_set.cut);
            Rect(0.0, y1 - m.t_fu, sw.W, y1, hinge_sketch_pen_set.cut);
            Print_Library_Name(m, 0.2 * sw.u, y0 + m.t_fo + 0.02 * sw.u, 0, 3);
        }
    } else {
        Rect(sw.c - m.b_fu / 2.0, 0.0, sw.c + m.b_fu / 2.0, sw.H, hinge_sketch_pen_set.beam, -1);
    }
}

// The fin plate's footprint on the support: beside the web, or centred in a
// hollow beam; welded all round.
void Section_Fin_Plate(Section_Work &sw)
{
    const Hinge_Side_Rec &s = sw.s;
    const double y_el = sw.y_el, L_el = sw.L_el, face = sw.face, out = sw.out;
    const double t = s.fin_plate.t, leg = std::round(s.weld_a * SQRT2);
    const double p1 = Hollow(s) ? sw.c - t / 2.0 : std::min(face, face + out * t), p2 = p1 + t;
    if (leg > 0.0) {
        Sketch_Draw_Rectangle(p1 - leg, y_el - leg, p2 + leg, y_el + L_el + leg, hinge_sketch_pen_set.weld,
                              hinge_sketch_pen_set.weld_filling, 1, hinge_sketch_pen_set.weld);
        const double outer = sw.i == HINGE_RIGHT ? p1 - leg : p2 + leg;
        Sketch_Draw_Fillet_Weld_Symbol(outer, y_el + L_el + leg, s.weld_a, 1, sw.u, plot_pen_text, 1,
                                       plot_pen_text);
    }
    if (!Hollow(s)) Rect(face, y_el, face + out * t, y_el + L_el, hinge_sketch_pen_set.plate, 2);
    (sw.i == HINGE_RIGHT ? sw.ply_a : sw.ply_b) += out * t;
}

// The end plate with its name and size, and the web's welds to it on both
// faces, between the flanges or notches that reach past the plate's ends.
void Section_End_Plate(const Section_Work &sw)
{
    const Hinge_Side_Rec &s = sw.s;
    const Xsect_Rec &b = s.nt_section;
    const double c = sw.c, u = sw.u, y_el = sw.y_el, L_el = sw.L_el;
    const double x_r = c + s.end_plate.b / 2.0;
    Rect(c - s.end_plate.b / 2.0, y_el, x_r, y_el + L_el, hinge_sketch_pen_set.plate, 2);
    const double x_t = sw.W - x_r < 0.2 * u ? x_r - 0.2 * u : x_r;
    Form_Select_Plot_Pen(plot_pen_text);
    Plot_Printf(x_t, y_el + L_el - 0.3 * u, 2, 3, "Blech");
    Plot_Printf(x_t, y_el, 2, 3, "%.0lfx%.0lfx%.0lf", s.end_plate.l, s.end_plate.b, s.end_plate.t);
    const double top_lim = std::max({b.t_fo, s.nt_web_flag_a ? s.notch_top_e : 0.0, s.overhang_top});
    const double bot_lim = std::max(b.t_fu, s.nt_web_flag_b ? s.notch_bottom_e : 0.0);
    const double w1 = sw.y_ref + top_lim, w2 = std::min(y_el + L_el, sw.y_ref + b.h - bot_lim);
    const double leg = s.weld_a * SQRT2;
    if (!(leg > 0.001 && w2 > w1)) return;
    for (double d : {1.0, -1.0}) {
        const double x0 = c + d * sw.t_w / 2.0;
        Sketch_Draw_Rectangle(std::min(x0, x0 + d * leg), w1, std::max(x0, x0 + d * leg), w2,
                              hinge_sketch_pen_set.weld, hinge_sketch_pen_set.weld_filling, 1,
                              hinge_sketch_pen_set.weld);
        Sketch_Draw_Fillet_Weld_Symbol(x0 + d * leg, (w1 + w2) / 2.0, s.weld_a, d > 0 ? 0 : 1, u,
                                       plot_pen_text, 1, plot_pen_text);
    }
}

// The angles on both faces of the web (a tee's flange on a hollow beam);
// welded angles with the welds at both ends of each leg along the web.
void Section_Angles(Section_Work &sw)
{
    const Hinge_Side_Rec &s = sw.s;
    const Xsect_Rec &a = s.angle_section;
    const double c = sw.c, y_el = sw.y_el, L_el = sw.L_el, t_w = sw.t_w;
    if (Hollow(s)) {
        // The tee's flange on the support, as wide as its l_2.
        Rect(c - a.b_fo / 2.0, y_el, c + a.b_fo / 2.0, y_el + L_el, hinge_sketch_pen_set.plate, 1);
        return;
    }
    for (double d : {-1.0, 1.0}) {
        const double web_face = c + d * t_w / 2.0;
        Rect(web_face, y_el, web_face + d * (a.b_fo), y_el + L_el, hinge_sketch_pen_set.plate, 1);
        Rect(web_face, y_el, web_face + d * a.t_w, y_el + L_el, hinge_sketch_pen_set.cut, 2);
    }
    sw.ply_a -= a.t_w;
    sw.ply_b += a.t_w;
    if (!(sw.type == HINGE_TYPE_ANGLES_WELDED && s.weld_a > 0.01)) return;
    const double leg = s.weld_a * SQRT2;
    for (double d : {1.0, -1.0}) {
        const double x = c + d * t_w / 2.0;
        const int q_top = d > 0 ? 0 : 1, q_bottom = d > 0 ? 3 : 2;
        for (auto [y, q] : {std::pair{y_el, q_top}, std::pair{y_el + L_el, q_bottom}}) {
            Sketch_Draw_Weld_Triangle(x, y, leg, q, hinge_sketch_pen_set.weld, 1, plot_pen_text);
            Sketch_Draw_Fillet_Weld_Symbol(x, y, s.weld_a, q, sw.u, plot_pen_text, 1, plot_pen_text);
        }
    }
}

// The secondary beam in its cross section, with what stands in a hollow one:
// the tee's web or the fin plate.
void Section_Secondary_Beam(const Section_Work &sw)
{
    const Hinge_Side_Rec &s = sw.s;
    const Xsect_Rec &b = s.nt_section;
    const double c = sw.c, u = sw.u, y_ref = sw.y_ref, y_el = sw.y_el, L_el = sw.L_el;
    Sketch_Xsect_Param_Rec param;
    Sketch_Init_Xsect_Param(&param);
    param.xsect = &b;
    param.scale = u;
    param.x = b.type == XSECT_FLAT ? c - sw.t_w / 2.0 : c;
    param.y = y_ref;
    param.fill_pen = hinge_sketch_pen_set.cut;
    param.line = 2;
    param.line_pen = plot_pen_text;
    Sketch_Draw_Xsect(&param, nullptr, 1, 0, 0);
    if (!Hollow(s)) {
        Print_Library_Name(b, c, y_ref - 0.1 * u, 2, 4);
        return;
    }
    Print_Library_Name(b, c + b.h / 4.0, y_ref + b.h / 4.0, 2, 3);
    if (sw.type <= HINGE_TYPE_ANGLES_BOLTED) {
        const Xsect_Rec &a = s.angle_section;
        Rect(c - a.t_w / 2.0, y_el, c + a.t_w / 2.0, y_el + L_el, hinge_sketch_pen_set.plate, 1);
        Print_Library_Name(a, c, y_el, 2, 4);
    } else if (sw.type == HINGE_TYPE_FIN_PLATE) {
        const Plate_Rec &p = s.fin_plate;
        Rect(c - p.t / 2.0, y_el, c + p.t / 2.0, y_el + L_el, hinge_sketch_pen_set.plate, 1);
        Form_Select_Plot_Pen(plot_pen_text);
        Plot_Printf(c + p.t / 2.0 + 0.2 * u, y_el, 2, 3, "Blech");
        Plot_Printf(c + p.t / 2.0 + 0.2 * u, y_el + L_el + 0.3 * u, 2, 3, "%.0lfx%.0lfx%.0lf", p.b, p.l, p.t);
    }
}

// Bolts in the main beam in plan view, beside the web, numbered in drawing
// order (a bolt of the angles directly followed by its mirror).
void Section_Support_Bolts(const Section_Work &sw)
{
    if (sw.type > HINGE_TYPE_END_PLATE) return;
    const Bolt_Rec &hb = sw.s.ht_bolt;
    const double c = sw.c, u = sw.u, o1 = sw.o1, o2 = sw.o2;
    const bool angles = sw.type != HINGE_TYPE_END_PLATE;
    std::vector<double> cols;
    if (angles)
        cols = sw.s.ht_cols > 2 ? std::vector<double>{o1, -o1, o2, -o2} : std::vector<double>{o1, -o1};
    else
        cols = sw.s.ht_cols > 2 ? std::vector<double>{o1, o2, -o2, -o1} : std::vector<double>{o1, -o1};
    int number = 0;
    for (double r : sw.ht_rows)
        for (double o : cols) {
            Sketch_Draw_Bolt_Plan_View(c + o, sw.y_el + r, hb.d / 2.0, hb.head_e / 2.0, hb.washer_d / 2.0,
                                       hinge_sketch_pen_set.bolt, plot_filling_shank, plot_pen_text, 1);
            const bool mirrored = angles && o < 0;
            const double dx = hb.washer_d / 2.0 + 0.1 * u;
            Form_Select_Plot_Pen(hinge_sketch_pen_set.bolt);
            Plot_Printf(c + o + (mirrored ? -dx : dx), sw.y_el + r, 4, mirrored ? 1 : 3, "%d", ++number);
            Form_Select_Plot_Pen(plot_pen_text);
        }
}

// Bolts through the web in side view, with the opened hole of an oversized
// hole or a slot along the force, numbered R1, R2, ... beyond the bolt.
void Section_Web_Bolts(const Section_Work &sw)
{
    const Hinge_Side_Rec &s = sw.s;
    if (!Beam_Bolted(sw.type) || Hollow(s)) return;
    const double c = sw.c, t_w = sw.t_w, ply_a = sw.ply_a, ply_b = sw.ply_b;
    const std::vector<double> rows = Positions(s.nt_edge_z, s.nt_pitch_z, s.nt_rows);
    int n = 0;
    const Bolt_Rec &nb = s.nt_bolt;
    const double hole = nb.kind_of_hole == 1 ? nb.d + nb.extra_clearance
                        : Bolt_Get_Slot_Axis(&nb) == BOLT_SLOT_VERTICAL
                            ? nb.d + nb.extra_clearance + nb.delta_d
                            : 0.0;
    for (double r : rows) {
        const double y = sw.y_el + r;
        if (hole > 0.0) {
            const bool angles = sw.type == HINGE_TYPE_ANGLES_BOLTED;
            for (auto [x1, x2] : angles ? std::vector<std::pair<double, double>>{{ply_a, c - t_w / 2.0},
                                                                                 {c + t_w / 2.0, ply_b}}
                                        : std::vector<std::pair<double, double>>{{ply_a, ply_b}})
                Hole_Rect(x1, y - hole / 2.0, x2, y + hole / 2.0);
        }
        Bolt_Side(nb, ply_a, y, ply_b, y, sw.i == HINGE_RIGHT ? 2 : 0);
        // 2 k beyond the end of the bolt's head or nut with its washer.
        const double k2 = nb.washer_t + std::max(nb.head_k, nb.nut_m) + 2.0 * nb.head_k;
        Form_Select_Plot_Pen(plot_pen_text);
        if (sw.i == HINGE_RIGHT)
            Plot_Printf(ply_a - k2, y, 4, 1, "R%d", ++n);
        else
            Plot_Printf(ply_b + k2, y, 4, 3, "R%d", ++n);
    }
}

// Dimension chains: the element's place in the beam's height, the bolt rows
// at the main beam, and across the element below.
void Section_Dimensions(const Section_Work &sw)
{
    const Hinge_Side_Rec &s = sw.s;
    const double c = sw.c, u = sw.u, y_el = sw.y_el, L_el = sw.L_el, t_w = sw.t_w, o1 = sw.o1, o2 = sw.o2;
    if (Hollow(s)) {
        Chain({y_el, y_el + L_el}, true, -0.6 * u);
    } else {
        std::vector<double> v = {y_el, y_el + L_el};
        if (s.overhang_top > 0) v.insert(v.begin(), sw.y_ref);
        if (s.overhang_bottom > 0) v.push_back(sw.y_ref + s.nt_section.h);
        Chain(v, true, -0.6 * u);
    }
    if (sw.type <= HINGE_TYPE_END_PLATE) {
        std::vector<double> v = {y_el};
        for (double r : sw.ht_rows) v.push_back(y_el + r);
        v.push_back(y_el + L_el);
        Chain(v, true, -1.2 * u);
    }
    const double y_dim = sw.H + 0.6 * u;
    if (sw.type == HINGE_TYPE_END_PLATE) {
        const double half = s.end_plate.b / 2.0;
        Dimension(c + half, -0.6 * u, c - half, -0.6 * u, 2);
        std::vector<double> h = {c + half, c + o1, c - o1, c - half};
        if (s.ht_cols > 2) h.insert(h.begin() + 2, {c + o2, c - o2});
        Chain(h, false, y_dim);
    } else if (sw.type <= HINGE_TYPE_ANGLES_BOLTED && !Hollow(s)) {
        const double leg = s.angle_section.b_fo;
        Chain({c - t_w / 2.0 - leg, c - t_w / 2.0}, false, y_dim);
        std::vector<double> h = {c + t_w / 2.0 + leg, c + o1, c + t_w / 2.0};
        if (s.ht_cols > 2) h.push_back(c + o2);
        Chain(h, false, y_dim);
    } else if (sw.type == HINGE_TYPE_FIN_PLATE && !Hollow(s)) {
        Chain({sw.face + sw.out * s.fin_plate.t, sw.face, sw.face - sw.out * t_w}, false, y_dim);
    } else if (sw.type == HINGE_TYPE_FIN_PLATE) {
        Chain({c - s.fin_plate.t / 2.0, c + s.fin_plate.t / 2.0}, false, y_dim);
    }
}

// The contents of the cross section of side i.
void Draw_Section(const Hinge_Geom_Rec &g, int i, double W, double H, double u, double top)
{
    Section_Work sw(g, i, W, H, u, top);
    Section_Main_Beam(sw);
    switch (sw.type) {
    case HINGE_TYPE_FIN_PLATE:
        Section_Fin_Plate(sw);
        break;
    case HINGE_TYPE_END_PLATE:
        Section_End_Plate(sw);
        break;
    case HINGE_TYPE_ANGLES_WELDED:
    case HINGE_TYPE_ANGLES_BOLTED:
        Section_Angles(sw);
        break;
    default:
        break;
    }
    Section_Secondary_Beam(sw);
    Section_Support_Bolts(sw);
    Section_Web_Bolts(sw);
    Section_Dimensions(sw);
}

// The extent of the cross sections: the support's height with what the beams
// reach beyond it (top and bottom 0 or less), and the width W.
void Sections_Extent(const Hinge_Geom_Rec &g, double *top, double *bottom, double *W)
{
    const Xsect_Rec &m = g.ht_section;
    *top = *bottom = *W = 0.0;
    for (const Hinge_Side_Rec &s : g.side) {
        if (!s.present) continue;
        if (g.support != HINGE_SUPPORT_FLANGE) {
            *top = std::min(*top, s.support_top);
            *bottom = std::min(*bottom, s.support_bottom);
        }
        const double M = Hinge_Element_Half_Width(g.conn_type, &s);
        const double X = std::max(std::max(s.nt_section.b_fo, s.nt_section.b_fu) / 2.0, s.nt_section.h);
        const double half = std::max(std::max(M, X) / 2.0, M);
        *W = std::max(*W, g.support == HINGE_SUPPORT_FLANGE ? 2.0 * half : 4.0 * half);
    }
    if (g.support == HINGE_SUPPORT_FLANGE) *W = std::max(*W, std::max(m.b_fo, m.b_fu));
}

} // namespace

void Hinge_Draw_Report_Sections(FILE *stream, int write_plot_file, double a_view_u)
{
    if (!stream || a_view_u < 0.001 || !hinge_sections_enabled) return;
    Fill_Pen_Set();
    const Hinge_Rec &w = hinge_work_rec;
    const Hinge_Geom_Rec &g = w.geom;
    const int type = g.conn_type;
    double top = 0.0, bottom = 0.0, W = 0.0;
    Sections_Extent(g, &top, &bottom, &W);
    const double H = g.support_height - top - bottom;
    if (!(H >= 1.0 && W >= 1.0)) return;
    bool notched = false;
    for (const Hinge_Side_Rec &s : g.side)
        if (s.present && s.notch_top_e != 0.0) notched = true;
    const double T =
        hinge_sketch_x_offset > 0.1 ? (notched ? 1.8 : 1.2) : (type == HINGE_TYPE_END_PLATE ? 1.2 : 0.6);
    const double Lm = type == HINGE_TYPE_FIN_PLATE ? 1.2 : 1.8;
    // Never larger than the main sketch.
    const double f = std::min(Geom2d_Choose_Scale(W, H, 14.8 - Lm, 20.8 - T, 1), 1.0 / a_view_u);
    if (!(f > 0.0)) return;
    const double u = 1.0 / f;
    const double window_width = Lm + 1.2 + W * f;
    double page_width = 18.0, page_height = 0.0;
    Doc_Get_Page_Area_CM(stream, &page_width, &page_height);
    Doc_End_Paragraph(stream);
    // The position is stored only for a second section beside the first, so
    // that no stored position is left for a later return to pick up.
    const bool both = g.side[HINGE_LEFT].present && g.side[HINGE_RIGHT].present;
    if (both) OLI_storeYPosition(stream, 1);
    double x_pos = hinge_sketch_x_offset;
    for (int i : {HINGE_LEFT, HINGE_RIGHT}) {
        if (!g.side[i].present) continue;
        const char *view = i == HINGE_RIGHT ? "B-B" : "C-C";
        if (!(page_width - window_width > x_pos)) {
            OLI_setYPositionCM(stream, 4, 0.0);
            OLI_setYPositionCM(stream, 1, -0.5);
            x_pos = 0.0;
        } else if (x_pos > 0.1 && both && i == HINGE_RIGHT) {
            OLI_restoreYPosition(stream, 1);
        }
        OLI_setMarginsCM(stream, 1, x_pos, 0.0);
        x_pos += window_width + 0.5;
        Block block;
        block.Open(stream, -Lm * u, H + 1.2 * u, W + 1.2 * u, -T * u, f, write_plot_file != 0,
                   i == HINGE_RIGHT ? 'b' : 'c', view);
        Form_Select_Plot_Pen(plot_pen_text);
        Plot_Printf(-Lm * u, -T * u, 2, 3, "Schnitt %s:", view);
        Draw_Section(g, i, W, H, u, top);
        block.Close(stream);
    }
    hinge_sketch_x_offset = x_pos;
    OLI_setYPositionCM(stream, 1, -0.5);
}

void Hinge_Draw_Report_Sketches(Hinge_Rec *work, int plot_file, FILE *stream)
{
    if (!work || !stream) return;
    Hinge_Rec &w = *work;
    // Plot files only for a geometry without input errors; one a host judged
    // comes with its verdict. Another is judged for its verdict alone: the
    // report's data check prints and files the outcomes.
    if (plot_file) {
        const int judged = w.geom.host_judgement;
        Hinge_Judgement_Rec unused;
        const bool errors = judged == HINGE_JUDGED_NONE ? Hinge_Judge_Input(w.standard, &w.geom, unused) != 0
                                                        : judged == HINGE_JUDGED_ERRORS;
        if (errors) plot_file = 0;
    }
    Doc_End_Paragraph(stream);
    OLI_storeYPosition(stream, 2);
    hinge_view_aa_enabled = 1;
    hinge_sections_enabled = w.geom.embedded_b ? 0 : 1;
    hinge_sketch_x_offset = 0.0;
    Fill_Pen_Set();
    const double u = Draw_Main(w, plot_file, stream);
    Hinge_Draw_Report_View_AA(stream, plot_file, u);
    // The sections follow below view A-A: the document's renderer moves on
    // below a sketch, not beside it, so a section placed beside the main
    // sketch would lie over the text after it.
    hinge_sketch_x_offset = 0.0;
    Hinge_Draw_Report_Sections(stream, plot_file, u);
    OLI_setMarginsCM(stream, 1, 0.0, 0.0);
    OLI_setYPositionCM(stream, 4, 0.0);
    OLI_setYPositionCM(stream, 1, -0.5);
}
