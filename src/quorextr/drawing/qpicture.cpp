// Screen picture of an imported section.
#include "quorextr/drawing/qpicture.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/quorwin.h"
#include "quorextr/exchange/qimport.h"

namespace {

// A pixel further out than this is no drawing of the picture: the screen is a
// few thousand pixels wide, and an int holds it with room for the differences
// the drawing forms.
constexpr double far_pixel = 1e6;

// The pixel of a position; false for one that is no number or too far out to
// stand in an int.
[[nodiscard]] bool Pixel(double v, int &p)
{
    if (!(std::fabs(v) <= far_pixel)) return false;
    p = static_cast<int>(v);
    return true;
}

struct Fit {
    int cx, cy, scale;
    [[nodiscard]] bool X(double y, int &x) const { return Pixel(cx + scale * y, x); }
    [[nodiscard]] bool Y(double z, int &y) const { return Pixel(cy + scale * z, y); }
};

void Draw_Plates(const Fit &f, int n)
{
    const int fill = Nearest_Color_Index(128, 192, 192), outline = Nearest_Color_Index(64, 96, 128);
    for (int i = 0; i < n; i++) {
        const char *line = Qimport_Next_Line();
        double ya, za, yb, zb, t;
        if (!line) return;
        if (std::sscanf(line, "%lf%lf%lf%lf%lf", &ya, &za, &yb, &zb, &t) != 5) continue;
        const double L = std::hypot(yb - ya, zb - za);
        if (!(L > 0) || !std::isfinite(L) || !std::isfinite(t)) continue;
        const double oy = t / 2 * (zb - za) / L, oz = -t / 2 * (yb - ya) / L;
        int x[4], y[4];
        // a plate reaching far out of the picture is skipped like one that is no number
        if (!f.X(ya - oy, x[0]) || !f.X(ya + oy, x[1]) || !f.X(yb + oy, x[2]) || !f.X(yb - oy, x[3]) ||
            !f.Y(za - oz, y[0]) || !f.Y(za + oz, y[1]) || !f.Y(zb + oz, y[2]) || !f.Y(zb - oz, y[3]))
            continue;
        pxFgc(fill);
        pxFill(4, x, y);
        pxFgc(outline);
        for (int k = 0; k < 4; k++) pxLine(x[k], y[k], x[(k + 1) % 4], y[(k + 1) % 4]);
    }
}

void Draw_Polygons(const Fit &f, int n, int background)
{
    const int fill = Nearest_Color_Index(200, 200, 170);
    for (int p = 0; p <= n; p++) {
        const char *line = Qimport_Next_Line();
        int k;
        if (!line || std::sscanf(line, "%d", &k) != 1 || k < 0 || k > Qimport_Lines_Left()) return;
        std::vector<int> x(k), y(k);
        bool drawable = true;
        for (int i = 0; i < k; i++) {
            double py, pz;
            line = Qimport_Next_Line();
            if (!line || std::sscanf(line, "%lf%lf", &py, &pz) != 2 || !std::isfinite(py) ||
                !std::isfinite(pz))
                return;
            // a polygon with a point far out of the picture is skipped; its
            // points are read all the same, so that the next polygon follows
            if (!f.X(py, x[i]) || !f.Y(pz, y[i])) drawable = false;
        }
        if (k == 0 || !drawable) continue;
        pxFgc(p == 0 ? fill : background);
        pxFill(k, x.data(), y.data());
        pxFgc(BLACK_CI);
        for (int i = 0; i < k; i++) pxLine(x[i], y[i], x[(i + 1) % k], y[(i + 1) % k]);
    }
}

} // namespace

void Qimport_Draw_Picture(const Qimport_Section_Rec *rec, int x1, int y1, int x2, int y2, int margin,
                          int kind)
{
    const int background = Nearest_Color_Index(255, 251, 240);
    pxFgc(background);
    pxRect(x1, y1, x2, y2);
    if (!rec || !rec->text || (kind != 3 && rec->type != kind)) return;
    int n = 0;
    if (!Qimport_Find_Keyword(rec, "PICTURE", &n)) return;
    const int w = x2 - x1 - 2 * margin, h = y2 - y1 - 2 * margin;
    const Fit f{x1 + margin + w / 2, y1 + margin + h / 2, w < h ? w : h};
    int view[4];
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    pxView(x1, y1, x2, y2);
    if (rec->type == 1)
        Draw_Plates(f, n);
    else if (rec->type == 2)
        Draw_Polygons(f, n, background);
    pxView(view[0], view[1], view[2], view[3]);
}
