// Plot records of profile sections.
#include "quorextr/drawing/profplot.h"

#include <cmath>
#include <string>
#include <vector>

#include "quorextr/drawing/profdraw.h"
#include "quorextr/drawing/profout.h"

namespace {

// Turns section geometry into text records of a graphic block. The plot functions find the extent
// of what they draw, let Make_Frame fit it into the target rectangle, and give each polygon to
// Settings for its fill colour and to Polygon for its points and edges. Nothing is written before
// the frame exists, so a section without extent leaves the stream untouched. The one shared state
// is plot_style, which Prof_Model_Plot reads; the bar and outline plots use fixed colours.
struct Plot_Style {
    int fill[3];
    int edge[3];
    int pen;
    int filling;
};
Plot_Style plot_style{{79, 133, 162}, {0, 0, 0}, 2, 0};

// Drawing frame: mirrored in y, z downward from the top.
struct Plot_Frame {
    double y_max, z_max, s, x0, y0;
    double X(double y) const { return (y_max - y) * s + x0; }
    double Y(double z) const { return (z_max - z) * s + y0; }
};

// The smaller ratio wins, so proportions are kept: an extent of 200 by 100 in a 10 by 10 rectangle
// gives s = min(0.05, 0.1) = 0.05, a picture 10 wide and 5 high starting at (x0, y0). On false *f
// stays unset and must not be used.
[[nodiscard]] bool Make_Frame(double y_min, double y_max, double z_min, double z_max, double x0, double y0,
                              double x1, double y1, Plot_Frame *f)
{
    const double W = y_max - y_min, H = z_max - z_min;
    // The negated comparison refuses a NaN extent along with zero and negative ones, before the
    // divisions.
    if (!(W > 0) || !(H > 0)) return false;
    *f = Plot_Frame{y_max, z_max, std::fmin((x1 - x0) / W, (y1 - y0) / H), x0, y0};
    return true;
}

// " 61" colour block, with the filling when given.
void Settings(FILE *s, const char *colour, const char *filling)
{
    std::fputs(" 61\n", s);
    std::fputs(colour, s);
    if (filling) {
        std::fputs(" 59\n", s);
        std::fputs(filling, s);
    }
    std::fputs(" 60\n", s);
}

// The polygon record, the edge colour block, and the edges from point i to
// point i + 1 (the last to point 0) that `hidden` does not name.
template <class Hidden>
void Polygon(FILE *s, const Plot_Frame &f, int n, const double *y, const double *z, const char *edge_colour,
             Hidden hidden)
{
    std::fprintf(s, " 18 %d\n", n);
    for (int i = 0; i < n; ++i) std::fprintf(s, " %f %f\n", f.X(y[i]), f.Y(z[i]));
    Settings(s, edge_colour, nullptr);
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        // The callback gets indices, so a caller can test the points in section units rather than
        // in drawing units.
        if (hidden(i, j)) continue;
        std::fprintf(s, "1 %f %f", f.X(y[i]), f.Y(z[i]));
        std::fprintf(s, " %f %f\n", f.X(y[j]), f.Y(z[j]));
    }
}

std::string Colour(const int rgb[3])
{
    // Three ints of at most 11 characters, the fixed text and the terminator need 41 characters.
    char text[48];
    std::snprintf(text, sizeof text, " 50 %d %d %d\n", rgb[0], rgb[1], rgb[2]);
    return text;
}

} // namespace

void Prof_Plot_Set_Style(int fill_r, int fill_g, int fill_b, int edge_r, int edge_g, int edge_b, int pen,
                         int filling)
{
    plot_style = Plot_Style{{fill_r, fill_g, fill_b}, {edge_r, edge_g, edge_b}, pen, filling};
}

void Prof_Model_Plot(FILE *stream, Prof_Model_Rec *model, double x0, double y0, double x1, double y1)
{
    if (!stream || !model) return;
    // This comes first because the extent and the outline points read below are taken from the
    // built outline.
    Prof_Model_Build_Outline(model);
    Plot_Frame f;
    if (!Make_Frame(model->y_min, model->y_max, model->z_min, model->z_max, x0, y0, x1, y1, &f)) return;
    std::fprintf(stream, "  4 %d\n", plot_style.pen);
    std::fprintf(stream, " 20 %d\n", plot_style.filling);
    const std::string fill = Colour(plot_style.fill), edge = Colour(plot_style.edge);
    for (int i = 0; i < model->line_count; ++i) {
        const Prof_Model_Line_Rec &l = *model->lines[i];
        if (l.point_count < 2) continue;
        Settings(stream, fill.c_str(), " 20 33\n");
        // The filling covers the whole plate outline; just the border edges that the model reports
        // as hidden are left out.
        Polygon(stream, f, l.point_count, l.outline_y, l.outline_z, edge.c_str(), [&](int a, int b) {
            return Prof_Model_Edge_Hidden(model, &l, l.outline_y[a], l.outline_z[a], l.outline_y[b],
                                          l.outline_z[b]);
        });
    }
}

void Prof_Plot_By_Name(FILE *stream, const char *name, double x0, double y0, double x1, double y1)
{
    if (!stream) return;
    const Prof_Db_Rec *r = Prof_Db_Find_Cached(name);
    if (!r) return;
    // The model is made for this plot and freed here, while the record stays with the database
    // cache. Without a model, just type 'O' is still drawn, as a bar.
    if (Prof_Model_Rec *m = Prof_Model_From_Database(r)) {
        Prof_Model_Plot(stream, m, x0, y0, x1, y1);
        Prof_Model_Free(m);
    } else if (r->type == 'O') {
        Prof_Plot_Bar_Record(stream, r, x0, y0, x1, y1);
    }
}

void Prof_Plot_Bar_Record(FILE *stream, const Prof_Db_Rec *record, double x0, double y0, double x1, double y1)
{
    if (!stream) return;
    double u[60], v[60], e[4];
    const int n = Prof_Bar_Polygon(record, u, v, e);
    if (n == 0) return;
    Plot_Frame f;
    if (!Make_Frame(e[0], e[1], e[2], e[3], x0, y0, x1, y1, &f)) return;
    std::fputs(" 4 2\n", stream);
    Settings(stream, " 50 79 133 162\n", " 20 33\n");
    Polygon(stream, f, n, u, v, " 50 0 0 0\n", [](int, int) { return false; });
}

void Prof_Outline_Plot(FILE *stream, double x0, double y0, double x1, double y1)
{
    double y_min, y_max, z_min, z_max;
    if (!stream || Prof_Outline_Count() < 1 || !Prof_Outline_Bounds(&y_min, &y_max, &z_min, &z_max)) return;
    Plot_Frame f;
    if (!Make_Frame(y_min, y_max, z_min, z_max, x0, y0, x1, y1, &f)) return;
    std::fputs(" 4 2\n", stream);
    for (int a = 0; a < Prof_Outline_Count(); ++a)
        for (int n = 0; n <= Prof_Outline_Hole_Count(a); ++n) {
            const int m = Prof_Outline_Loop_Size(a, n);
            std::vector<double> y(m), z(m);
            for (int k = 0; k < m; ++k) {
                double rise;
                (void)Prof_Outline_Get_Point(a, n, k, &y[k], &z[k], &rise); // k lies inside the loop
            }
            // The outer loop is filled first and its holes are then painted white over it; in the
            // reverse order the filling would cover the holes.
            if (n == 0)
                Settings(stream, " 50 104 156 104\n", " 20 33\n");
            else
                Settings(stream, " 50 255 255 255\n", " 20  0\n");
            Polygon(stream, f, m, y.data(), z.data(), " 50 0 0 0\n", [](int, int) { return false; });
        }
}
