// Extruded member mesh text from the closed outlines of a section.
#include "quorextr/drawing/profmesh.h"

#include <cmath>
#include <vector>

#include "quorextr/drawing/profout.h"

namespace {

struct Vec {
    double x, y, z;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y, k * a.z}; }

struct Point2 {
    double y, z;
};

struct Mesh {
    FILE *s;
    int id;
    Vec e1, e2, e3;
    // the section point on the member's end through P
    Vec At(Vec P, Point2 p) const { return P + 0.01 * (p.y * e2 + p.z * e3); }
    // right-hand normal of the edge direction (d_y, d_z) in the member's frame
    Vec Across(double dy, double dz) const { return dz * e2 - dy * e3; }
    // + 0.0 turns a negative zero into zero, so that no "-0.00000" is written
    void Vector(Vec v) const { std::fprintf(s, "%.5f %.5f %.5f\n", v.x + 0.0, v.y + 0.0, v.z + 0.0); }
    void Vertex(int kind, Vec p, Vec n) const
    {
        std::fprintf(s, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", kind, p.x + 0.0, p.y + 0.0, p.z + 0.0,
                     n.x + 0.0, n.y + 0.0, n.z + 0.0);
    }
};

std::vector<Point2> Loop(int a, int n)
{
    std::vector<Point2> pts(Prof_Outline_Loop_Size(a, n));
    for (size_t k = 0; k < pts.size(); ++k) {
        double rise;
        (void)Prof_Outline_Get_Point(a, n, (int)k, &pts[k].y, &pts[k].z, &rise); // k lies inside the loop
    }
    return pts;
}

// Unit direction of the edge from point k to its successor; false for an
// edge without length (d is then the difference itself).
[[nodiscard]] bool Direction(const std::vector<Point2> &pts, size_t k, double *dy, double *dz)
{
    const Point2 &P = pts[k], &Q = pts[k + 1 < pts.size() ? k + 1 : 0];
    *dy = Q.y - P.y;
    *dz = Q.z - P.z;
    const double len = std::sqrt(*dy * *dy + *dz * *dz);
    if (!(len > 0)) return false;
    *dy /= len;
    *dz /= len;
    return true;
}

void Side_Faces(const Mesh &m, Vec P1, Vec P2, int a)
{
    const Vec zero{0, 0, 0};
    for (int n = 0; n <= Prof_Outline_Hole_Count(a); ++n) {
        const std::vector<Point2> pts = Loop(a, n);
        for (size_t k = 0; k < pts.size(); ++k) {
            const Point2 &P = pts[k], &Q = pts[k + 1 < pts.size() ? k + 1 : 0];
            // an edge without length keeps its difference (0, 0) as direction
            double dy, dz;
            (void)Direction(pts, k, &dy, &dz);
            std::fprintf(m.s, "4 %d 1\n", m.id);
            m.Vector(0.01 * m.Across(dy, dz));
            m.Vertex(0, m.At(P1, P), zero);
            m.Vertex(0, m.At(P1, Q), zero);
            m.Vertex(0, m.At(P2, Q), zero);
            m.Vertex(0, m.At(P2, P), zero);
        }
    }
}

// One end cap at P; side −1 at the start, +1 at the end.
void Cap(const Mesh &m, Vec P, int a, double side)
{
    const int holes = Prof_Outline_Hole_Count(a);
    int n = 0;
    for (int l = 0; l <= holes; ++l) n += Prof_Outline_Loop_Size(a, l);
    if (holes > 0) n += 1 + 2 * holes;
    std::fprintf(m.s, "%d %d 0\n", n, m.id);
    const Vec axis = side * m.e1;
    m.Vector(0.01 * axis);
    const Vec zero{0, 0, 0};
    const std::vector<Point2> outer = Loop(a, 0);
    for (int l = 0; l <= holes; ++l) {
        const std::vector<Point2> pts = l == 0 ? outer : Loop(a, l);
        for (size_t k = 0; k < pts.size(); ++k) {
            double dy, dz;
            const Vec normal = Direction(pts, k, &dy, &dz)
                                   ? (0.01 / std::sqrt(2.0)) * (m.Across(dy, dz) + axis)
                                   : 0.01 * axis;
            m.Vertex(l > 0 && k == 0 ? 999 : 1, m.At(P, pts[k]), normal);
        }
        if (holes == 0 || pts.empty()) continue;
        // back to the loop's first point, and from a hole on to the outer loop
        m.Vertex(0, m.At(P, pts[0]), zero);
        if (l > 0 && !outer.empty()) m.Vertex(999, m.At(P, outer[0]), zero);
    }
}

} // namespace

void Prof_Extrude_Mesh(Prof_Model_Rec *model, FILE *stream, int identifier, int mode, const double P1[3],
                       const double P2[3], const double frame[9])
{
    if (!stream || !P1 || !P2 || !frame) return;
    if (model) {
        Prof_Outline_Release();
        if (Prof_Outline_Chains_From_Model(model, mode) == 0) return;
        // the count of the linked set is read back below
        (void)Prof_Outline_Link_Chains(model, mode);
    }
    const int count = Prof_Outline_Count();
    if (count < 1) return;
    const Mesh m{stream,
                 identifier,
                 {frame[0], frame[1], frame[2]},
                 {frame[3], frame[4], frame[5]},
                 {frame[6], frame[7], frame[8]}};
    const Vec A{P1[0], P1[1], P1[2]}, B{P2[0], P2[1], P2[2]};
    for (int a = 0; a < count; ++a) Side_Faces(m, A, B, a);
    for (int a = 0; a < count; ++a) Cap(m, A, a, -1);
    for (int a = 0; a < count; ++a) Cap(m, B, a, +1);
}
