// Geometry access to imported sections.
#include "quorextr/exchange/qgeom.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "quorextr/exchange/qimport.h"

namespace {

// Reads the nodes, plates and polygons of an exchange text and answers queries on their faces,
// corners and edges. A load call fills one of two file-wide sets, shifted so that the centroid is
// the origin, and stamps it with a key. The queries check that key and give 0 for a record that is
// not the loaded one, so a load has to come first. Reading goes through the one line cursor of the
// text readers, so keyword searches and line reads must keep their order. Arcs become points while
// loading.
constexpr double ROOT_HALF = 0.7071067811865475;
constexpr int MAX_POLYS = 100;

struct Poly_Point {
    double y, z, bulge;
};

// Which section a set was loaded for: the record and its text, so that a
// record freed and another made at the same address is not taken for it.
struct Loaded_Key {
    const Qimport_Section_Rec *rec = nullptr;
    const char *text = nullptr;
    int length = 0;
    bool Is(const Qimport_Section_Rec *r) const
    {
        return r && rec == r && text == r->text && length == r->length;
    }
    void Set(const Qimport_Section_Rec *r)
    {
        *this = Loaded_Key{r, r ? r->text : nullptr, r ? r->length : 0};
    }
};

struct Plate_Set {
    Loaded_Key key;
    std::vector<Qimport_Node_Item> nodes;
    std::vector<Qimport_Plate_Rec> lines;
} plates;

struct Poly_Set {
    Loaded_Key key;
    std::vector<std::vector<Poly_Point>> polys;
} polygons;

// A missing value leaves its 0, so a text without centroid values is used unshifted in that
// direction. Moves the line cursor, so it has to run before the caller's own keyword search.
void Centroid(const Qimport_Section_Rec *rec, double *ey, double *ez)
{
    *ey = *ez = 0.0;
    (void)Qimport_Get_Value(rec, ".EY_", ey);
    (void)Qimport_Get_Value(rec, ".EZ_", ez);
}

bool Finite(double a, double b, double c = 0.0)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

// Plate i of the loaded set with its unit direction, length and half thickness.
[[nodiscard]] bool Plate(const Qimport_Section_Rec *rec, int i, double *dy, double *dz, double *h)
{
    if (!plates.key.Is(rec) || i < 0 || i >= static_cast<int>(plates.lines.size())) return false;
    const Qimport_Plate_Rec &l = plates.lines[static_cast<size_t>(i)];
    const Qimport_Node_Item &a = plates.nodes[static_cast<size_t>(l.a)],
                            &b = plates.nodes[static_cast<size_t>(l.b)];
    const double L = std::hypot(b.y - a.y, b.z - a.z);
    if (!(L > 0)) return false;
    *dy = (b.y - a.y) / L;
    *dz = (b.z - a.z) / L;
    *h = l.t / 2;
    return true;
}

const std::vector<Poly_Point> *Poly(const Qimport_Section_Rec *rec, int poly)
{
    if (!polygons.key.Is(rec) || poly < 0 || poly >= static_cast<int>(polygons.polys.size())) return nullptr;
    return &polygons.polys[static_cast<size_t>(poly)];
}

// The edge from P to its successor Q resolved into arc points after P.
void Resolve_Arcs(std::vector<Poly_Point> &pts)
{
    std::vector<Poly_Point> out;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; i++) {
        // The modulo closes the polygon: the last point's edge runs back to point 0.
        const Poly_Point P = pts[i], Q = pts[(i + 1) % n];
        out.push_back(P);
        if (P.bulge == 0.0) continue;
        const double dy = Q.y - P.y, dz = Q.z - P.z, c = std::hypot(dy, dz);
        if (!(c > 0)) {
            // A zero chord ends the processing of the polygon.
            for (size_t j = i + 1; j < n; j++) out.push_back(pts[j]);
            break;
        }
        // The bulge is the arc's height over its chord c, so s is that height and d the signed
        // distance from chord to centre. For P (0, 0), Q (2, 0) and bulge 0.5: c = 2, s = 1, d =
        // 0.5 - 4/8 = 0, the centre is (1, 0) and phi is -π, a half circle through (1, 1).
        double s = P.bulge * c;
        if (std::fabs(s) < 0.00001 * c) s = 0.00001 * c;
        const double d = s / 2 - c * c / (8 * s);
        const double cy = (P.y + Q.y) / 2 - d * dz / c, cz = (P.z + Q.z) / 2 + d * dy / c;
        const double phi = s <= 0 ? 2 * std::atan2(c, 2 * d) : -2 * std::atan2(c, -2 * d);
        // About five points per radian, at least three: a half circle gives int(15.7) = 15 points,
        // which split the arc into 16 equal steps. Q itself is not added here, as it is the next
        // P.
        int m = static_cast<int>(5 * std::fabs(phi));
        if (m < 3) m = 3;
        for (int k = 1; k <= m; k++) {
            const double a = k * phi / (m + 1), ca = std::cos(a), sa = std::sin(a);
            const double ry = P.y - cy, rz = P.z - cz;
            out.push_back({cy + ca * ry - sa * rz, cz + sa * ry + ca * rz, 0.0});
        }
    }
    pts.swap(out);
}

} // namespace

// Fills a local list and swaps it in at the end, so a failure in a late line leaves the caller's
// list as it was. Checking n against the lines left stops a false count before any node is read.
int Qimport_Read_Nodes(const Qimport_Section_Rec *rec, double ey, double ez,
                       std::vector<Qimport_Node_Item> *nodes_out)
{
    int n = 0;
    if (!rec || !nodes_out || !Qimport_Find_Keyword(rec, "NODES", &n) || n <= 0 || n > Qimport_Lines_Left())
        return 0;
    std::vector<Qimport_Node_Item> nodes;
    for (int i = 0; i < n; i++) {
        Qimport_Node_Item it;
        const char *line = Qimport_Next_Line();
        if (!line || std::sscanf(line, "%d%lf%lf", &it.id, &it.y, &it.z) != 3 || !Finite(it.y, it.z))
            return 0;
        it.y -= ey;
        it.z -= ez;
        nodes.push_back(it);
    }
    nodes_out->swap(nodes);
    return n;
}

int Qimport_Node_Index(const std::vector<Qimport_Node_Item> &nodes, int id)
{
    // The scan goes on after a hit, which makes the last duplicate win.
    int found = -1;
    for (size_t k = 0; k < nodes.size(); k++)
        if (nodes[k].id == id) found = static_cast<int>(k);
    return found;
}

int Qimport_Read_Plates(const Qimport_Section_Rec *rec, int about_centroid,
                        std::vector<Qimport_Node_Item> *nodes_out, std::vector<Qimport_Plate_Rec> *lines_out)
{
    if (!rec || !nodes_out || !lines_out) return 0;
    double ey = 0, ez = 0;
    if (about_centroid) Centroid(rec, &ey, &ez);
    int m = 0;
    std::vector<Qimport_Node_Item> nodes;
    if (!Qimport_Read_Nodes(rec, ey, ez, &nodes)) return 0;
    // Each keyword search starts from the top of the text, so NODES and LINES may stand in either
    // order.
    if (!Qimport_Find_Keyword(rec, "LINES", &m) || m <= 0 || m > Qimport_Lines_Left()) return 0;
    std::vector<Qimport_Plate_Rec> lines;
    for (int i = 0; i < m; i++) {
        int id, a, b;
        double t;
        const char *line = Qimport_Next_Line();
        if (!line || std::sscanf(line, "%d%d%d%lf", &id, &a, &b, &t) != 4 || !std::isfinite(t)) return 0;
        // Ids become list indices here, so the queries can index the nodes without another search.
        Qimport_Plate_Rec it{id, t, Qimport_Node_Index(nodes, a), Qimport_Node_Index(nodes, b)};
        if (it.a < 0 || it.b < 0) return 0;
        lines.push_back(it);
    }
    nodes_out->swap(nodes);
    lines_out->swap(lines);
    return m;
}

int Qimport_Load_Lines(const Qimport_Section_Rec *rec)
{
    if (!rec) return 0;
    if (plates.key.Is(rec)) return static_cast<int>(plates.lines.size());
    // Emptied before reading, so a failed load leaves no key and the queries answer 0; the key is
    // set after success.
    plates = Plate_Set{};
    const int m = Qimport_Read_Plates(rec, 1, &plates.nodes, &plates.lines);
    if (m) plates.key.Set(rec);
    return m;
}

int Qimport_Line_Face_Count(const Qimport_Section_Rec *rec, int line)
{
    return plates.key.Is(rec) && line >= 0 && line < static_cast<int>(plates.lines.size()) ? 4 : 0;
}

int Qimport_Line_Face_Normal(const Qimport_Section_Rec *rec, int line, int face, int, Qimport_Point_Rec *out)
{
    double dy, dz, h;
    if (!out || face < 0 || face > 4 || !Plate(rec, line, &dy, &dz, &h)) return 0;
    // For a plate along +y (dy = 1, dz = 0) the faces 0 to 3 get (0, -1), (1, 0), (0, 1) and (-1,
    // 0).
    const double ny[4] = {dz, dy, -dz, -dy}, nz[4] = {-dy, dz, dy, -dz};
    *out = {0, ny[face % 4], nz[face % 4]};
    return 1;
}

int Qimport_Line_Corner(const Qimport_Section_Rec *rec, int line, int corner, int, int *flag,
                        Qimport_Point_Rec *point, Qimport_Point_Rec *direction)
{
    double dy, dz, h;
    if (!point || !direction || corner < 0 || corner > 4 || !Plate(rec, line, &dy, &dz, &h)) return 0;
    const int c = corner % 4;
    const Qimport_Plate_Rec &l = plates.lines[static_cast<size_t>(line)];
    // Going round the plate, corners 0 and 3 lie at end a, 1 and 2 at end b. With a plate along +y
    // and h = 0.5, corner 0 has node a's y, its z less 0.5, and the direction (-0.707, -0.707).
    const Qimport_Node_Item &node = plates.nodes[static_cast<size_t>(c == 0 || c == 3 ? l.a : l.b)];
    // Right face normal (dz, -dy); the left one the opposite.
    const double side = c <= 1 ? 1.0 : -1.0;
    *point = {0, node.y + side * h * dz, node.z - side * h * dy};
    // d turned by -135, -45, +45 or +135 degrees.
    const double cs[4] = {-ROOT_HALF, ROOT_HALF, ROOT_HALF, -ROOT_HALF};
    const double sn[4] = {-ROOT_HALF, -ROOT_HALF, ROOT_HALF, ROOT_HALF};
    *direction = {0, cs[c] * dy - sn[c] * dz, sn[c] * dy + cs[c] * dz};
    if (flag) *flag = 1;
    return 1;
}

int Qimport_Load_Polys(const Qimport_Section_Rec *rec)
{
    if (!rec) return 0;
    if (polygons.key.Is(rec)) return static_cast<int>(polygons.polys.size());
    polygons = Poly_Set{};
    double ey, ez;
    Centroid(rec, &ey, &ez);
    // POLYS carries the index of the last polygon, not the count: 0 means one polygon. With -1
    // left in place the loop below does not run and the result is 0.
    int n = -1;
    if (!Qimport_Find_Keyword(rec, "POLYS", &n)) return 0;
    if (n > MAX_POLYS - 1) n = MAX_POLYS - 1;
    std::vector<std::vector<Poly_Point>> polys;
    for (int p = 0; p <= n; p++) {
        int k;
        const char *line = Qimport_Next_Line();
        if (!line || std::sscanf(line, "%d", &k) != 1 || k < 0 || k > Qimport_Lines_Left()) return 0;
        std::vector<Poly_Point> pts;
        for (int i = 0; i < k; i++) {
            int id;
            Poly_Point pt;
            line = Qimport_Next_Line();
            if (!line || std::sscanf(line, "%d%lf%lf%lf", &id, &pt.y, &pt.z, &pt.bulge) != 4 ||
                !Finite(pt.y, pt.z, pt.bulge))
                return 0;
            pt.y -= ey;
            pt.z -= ez;
            pts.push_back(pt);
        }
        Resolve_Arcs(pts);
        polys.push_back(std::move(pts));
    }
    polygons.polys.swap(polys);
    polygons.key.Set(rec);
    return static_cast<int>(polygons.polys.size());
}

int Qimport_Poly_Point_Count(const Qimport_Section_Rec *rec, int poly)
{
    const std::vector<Poly_Point> *p = Poly(rec, poly);
    return p ? static_cast<int>(p->size()) : 0;
}

int Qimport_Poly_Point(const Qimport_Section_Rec *rec, int poly, int k, double *y, double *z)
{
    const std::vector<Poly_Point> *p = Poly(rec, poly);
    if (!p || k < 0 || k >= static_cast<int>(p->size()) || !y || !z) return 0;
    *y = (*p)[static_cast<size_t>(k)].y;
    *z = (*p)[static_cast<size_t>(k)].z;
    return 1;
}

int Qimport_Poly_Edge_Normal(const Qimport_Section_Rec *rec, int poly, int k, int, Qimport_Point_Rec *out)
{
    const std::vector<Poly_Point> *p = Poly(rec, poly);
    const int n = p ? static_cast<int>(p->size()) : 0;
    if (!out || k < 0 || k >= n) return 0;
    // Right of the edge means (dz, -dy): an edge along +y has the normal (0, -1).
    const Poly_Point &a = (*p)[static_cast<size_t>(k)], &b = (*p)[static_cast<size_t>((k + 1) % n)];
    const double L = std::hypot(b.y - a.y, b.z - a.z);
    if (!(L > 0)) return 0;
    *out = {0, (b.z - a.z) / L, -(b.y - a.y) / L};
    return 1;
}

int Qimport_Poly_Corner_Bisector(const Qimport_Section_Rec *rec, int poly, int k, int, int *sign,
                                 Qimport_Point_Rec *point, Qimport_Point_Rec *direction)
{
    const std::vector<Poly_Point> *p = Poly(rec, poly);
    const int n = p ? static_cast<int>(p->size()) : 0;
    if (!sign || !point || !direction || k < 0 || k >= n) return 0;
    const Poly_Point &prev = (*p)[static_cast<size_t>((k + n - 1) % n)], &at = (*p)[static_cast<size_t>(k)],
                     &next = (*p)[static_cast<size_t>((k + 1) % n)];
    const double l1 = std::hypot(at.y - prev.y, at.z - prev.z), l2 = std::hypot(at.y - next.y, at.z - next.z);
    if (!(l1 > 0) || !(l2 > 0)) return 0;
    const double e1y = (at.y - prev.y) / l1, e1z = (at.z - prev.z) / l1;
    const double e2y = (at.y - next.y) / l2, e2z = (at.z - next.z) / l2;
    const double wy = e1y + e2y, wz = e1z + e2z;
    // w is the sum of the unit vectors arriving from both neighbours and s tells the turn;
    // dividing by s makes the direction point right of the edges at either turn. Points (0, 0),
    // (1, 0), (1, 1) give w = (1, -1), s = 1 and (0.707, -0.707); with (1, -1) as the third, w =
    // (1, 1), s = -1 and (-0.707, -0.707).
    const double s = wz * (e1y - e2y) - wy * (e1z - e2z) > 0 ? -1.0 : 1.0;
    *point = {0, at.y, at.z};
    const double w2 = wy * wy + wz * wz;
    // The length of w is 2 sin(turn / 2), so 0.04 for its square means a turn of about 11.5
    // degrees; up to that the corner counts as straight.
    if (w2 > 0.04) {
        const double w = std::sqrt(w2);
        *direction = {0, wy / (s * w), wz / (s * w)};
        *sign = static_cast<int>(s);
    } else {
        *sign = 0;
    }
    return 1;
}
