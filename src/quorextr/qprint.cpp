// Printout of imported sections.
#include "quorextr/qprint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "mtools/mavo.h"
#include "quorextr/qgeom.h"
#include "quorextr/qimport.h"

// Writes imported sections as command text for the printout: a scaled sketch with two tables for a
// thin-walled section, a list of stored values for a thick-walled one. Control runs from the
// marked list, by the type of each section, to one of these two printers, which write nothing
// without a stream or a record. Sketch and table lengths come from the record in cm and are
// multiplied by 10 to mm on output. The density defined here is kept between calls, so a change
// must be made before the section is printed.
int qimport_sketch_density = 1710;

namespace {

constexpr double DEGREES = 57.29577951308232;

void Title_Lines(FILE *stream, const Qimport_Section_Rec *rec, const char *kind)
{
    Util_Fprintf(stream, " Sonderquerschnitt: %s\n", rec->name);
    Util_Fprintf(stream, " importiert aus dem Programm ╬H╬_Orvo-Skarn╬r,  Typ: %s\n", kind);
}

// The quadrilateral of a plate from a to b of thickness t (cm), corners
// a - o, a + o, b + o, b - o with o = (t/2)·(Δz, -Δy)/L; false for a plate
// of no length.
bool Plate_Corners(const Qimport_Node_Item &a, const Qimport_Node_Item &b, double t, double y[4], double z[4])
{
    const double L = std::hypot(b.y - a.y, b.z - a.z);
    if (!(L > 0)) return false;
    const double oy = t / 2 * (b.z - a.z) / L, oz = -t / 2 * (b.y - a.y) / L;
    // The order runs round the perimeter, so the caller can join corner k to (k + 1) % 4 without
    // crossing the plate. With a = (0, 0), b = (10, 0) and t = 2, o is (0, -1) and the corners are
    // (0, 1), (0, -1), (10, -1), (10, 1).
    const double py[4] = {a.y - oy, a.y + oy, b.y + oy, b.y - oy},
                 pz[4] = {a.z - oz, a.z + oz, b.z + oz, b.z - oz};
    for (int k = 0; k < 4; k++) y[k] = py[k], z[k] = pz[k];
    return true;
}

// One value line when the key exists.
void Value_Line(FILE *stream, const Qimport_Section_Rec *rec, const char *key, const char *format,
                double factor = 1, bool absolute = false)
{
    // A missing key leaves its row out instead of printing a zero. The format must hold exactly
    // one conversion for a double, because the scaled value is the sole argument.
    double v;
    if (!Qimport_Get_Value(rec, key, &v)) return;
    v *= factor;
    Util_Fprintf(stream, format, absolute ? std::fabs(v) : v);
}

} // namespace

void Qimport_Set_Sketch_Density(int value) { qimport_sketch_density = value; }

void Qimport_Plot_Axis(FILE *stream, double y0, double z0, double y1, double z1, const char *label,
                       double y_min, double y_max, double z_min, double z_max, double scale, double s)
{
    // The second point gives the direction alone; its distance has no influence on the drawn
    // length. Coincident points have no direction and draw nothing.
    const double L = std::hypot(y1 - y0, z1 - z0);
    if (!stream || !(L > 0)) return;
    const double uy = (y1 - y0) / L, uz = (z1 - z0) / L;
    // Half the smallest distance from the origin to the four window edges, whatever way the axis
    // points, so both axes of a section come out equally long.
    const double v = std::min({y0 - y_min, y_max - y0, z0 - z_min, z_max - z0}) / 2;
    Util_Fprintf(stream, " 6 0.04\n");
    const double ey = (y0 + v * uy) * scale, ez = (z0 + v * uz) * scale;
    Util_Fprintf(stream, " 1 %f %f %f %f\n", y0 * scale, z0 * scale, ey, ez);
    Util_Fprintf(stream, " 6 0.01\n");
    Util_Fprintf(stream, " 20 10\n");
    // The arrow tip lies 0.3·s beyond the end of the line and the base corners 0.1·s to either
    // side of it. The end is already scaled here, so s is used undivided.
    Util_Fprintf(stream, "18 3 %f %f %f %f %f %f\n", ey + 0.3 * s * uy, ez + 0.3 * s * uz, ey + 0.1 * s * uz,
                 ez - 0.1 * s * uy, ey - 0.1 * s * uz, ez + 0.1 * s * uy);
    Util_Fprintf(stream, " 7 5\n");
    Util_Fprintf(stream, " 23 0 0\n");
    // Here s is divided by the scale first because the whole sum is scaled afterwards; the label
    // thus ends up 0.6·s past the line end, beyond the arrow tip at 0.3·s.
    const double ly = (y0 + (v + 0.6 * s / scale) * uy) * scale,
                 lz = (z0 + (v + 0.6 * s / scale) * uz) * scale;
    Util_Fprintf(stream, " 9 %f %f %f %f 210 «%s»\n", ly, lz, ly, lz, label ? label : "");
}

void Qimport_Print_Thin_Walled(FILE *stream, const Qimport_Section_Rec *rec, int options)
{
    std::vector<Qimport_Node_Item> nodes;
    std::vector<Qimport_Plate_Rec> lines;
    // Without plates nothing is printed, not even the title. The window below starts from
    // nodes[0], so a successful read has to deliver at least one node.
    if (!stream || !rec || Qimport_Read_Plates(rec, 0, &nodes, &lines) == 0) return;

    // Window: the nodes' extent plus the thickest plate, enlarged to 1.5
    // times its area by the same amount m on both sides.
    double y_min = nodes[0].y, y_max = y_min, z_min = nodes[0].z, z_max = z_min, t_max = 0;
    for (const Qimport_Node_Item &n : nodes) {
        y_min = std::min(y_min, n.y), y_max = std::max(y_max, n.y);
        z_min = std::min(z_min, n.z), z_max = std::max(z_max, n.z);
    }
    for (const Qimport_Plate_Rec &l : lines) t_max = std::max(t_max, l.t);
    double W = y_max - y_min + t_max, H = z_max - z_min + t_max;
    if (!(W > 0) || !(H > 0)) return;
    // Positive root of (W + m)(H + m) = 1.5·W·H. For W = H = 10, m is √150 − 10 = 2.247, and
    // 12.247² gives 150.
    const double m = std::sqrt((W + H) * (W + H) / 4 + W * H / 2) - (W + H) / 2;
    W += m, H += m;
    double width, height, margin;
    // The sketch is fitted into 7 by 9 with its proportions kept: a window wider than 7/9 of its
    // height takes the full width, a slimmer one the full height. W = 20, H = 10 gives 7 by 3.5.
    // The margin is the sketch width plus 1.5 in both cases.
    if (W / H > 0.7777777777777778) {
        width = 7, height = 7 * H / W, margin = 8.5;
    } else {
        height = 9, width = 9 * W / H, margin = width + 1.5;
    }
    // Section mm for one unit of sketch width. Arrowheads and label offsets are multiples of s, so
    // they keep their printed size however large the section is; W = 20 and width = 7 give 28.57.
    const double s = 10 * W / width;
    const double cy = (y_min + y_max) / 2, cz = (z_min + z_max) / 2;

    Util_Fprintf(stream, "#SETFLAGS\n");
    Util_Fprintf(stream, " %d\n\n", 4295);
    Util_Fprintf(stream, "#SETYPOS\n%d 1\n", 768);
    Util_Fprintf(stream, "#SHOWGRAFIC\n");
    if (options & QIMPORT_PRINT_NO_TITLE) {
        Util_Fprintf(stream, "0 0 0\n");
    } else {
        Util_Fprintf(stream, "1 0 1\n");
        Title_Lines(stream, rec, "dünnwandig");
    }
    Util_Fprintf(stream, "0 0 0\n");
    // The product grows with the printed area, so small and large sketches get the same density;
    // 1710 at 7 by 3.5 gives 41895. The cast drops any fraction.
    Util_Fprintf(stream, "%d\n", static_cast<int>(qimport_sketch_density * width * height));
    Util_Fprintf(stream, "%f %f %f %f\n", (cy + W / 2) * 10, (cy - W / 2) * 10, (cz + H / 2) * 10,
                 (cz - H / 2) * 10);

    Util_Fprintf(stream, "20 11\n");
    // All plate areas are written before the first edge, centre line or number, so no later
    // plate's area follows the line work of an earlier one. Plates without length are left out of
    // the drawing but still appear in the table.
    for (const Qimport_Plate_Rec &l : lines) {
        double y[4], z[4];
        if (!Plate_Corners(nodes[static_cast<size_t>(l.a)], nodes[static_cast<size_t>(l.b)], l.t, y, z))
            continue;
        Util_Fprintf(stream, "18 4\n");
        for (int k = 0; k < 4; k++)
            Util_Fprintf(stream, k < 3 ? "%.2f %.2f  " : "%.2f %.2f\n", y[k] * 10, z[k] * 10);
    }
    Util_Fprintf(stream, " 7 3\n");
    Util_Fprintf(stream, " 20 0\n");
    Util_Fprintf(stream, " 21 1\n");
    Util_Fprintf(stream, " 23 1 0\n");
    for (const Qimport_Plate_Rec &l : lines) {
        const Qimport_Node_Item &a = nodes[static_cast<size_t>(l.a)], &b = nodes[static_cast<size_t>(l.b)];
        double y[4], z[4];
        if (!Plate_Corners(a, b, l.t, y, z)) continue;
        Util_Fprintf(stream, " 6 0.01\n");
        for (int k = 0; k < 4; k++)
            Util_Fprintf(stream, " 1 %f %f %f %f\n", y[k] * 10, z[k] * 10, y[(k + 1) % 4] * 10,
                         z[(k + 1) % 4] * 10);
        Util_Fprintf(stream, " 6 0.03\n");
        Util_Fprintf(stream, " 1 %f %f %f %f\n", a.y * 10, a.z * 10, b.y * 10, b.z * 10);
        Util_Fprintf(stream, " 4 1\n");
        // The factor 5 is the mean of the two ends (1/2) times 10 for mm: ends at 2 and 6 cm put
        // the number at 40 mm.
        const double my = (a.y + b.y) * 5, mz = (a.z + b.z) * 5;
        Util_Fprintf(stream, " 9 %f %f %f %f 210 «%d »\n", my, mz, my, mz, l.id);
    }
    Util_Fprintf(stream, " 7 2\n");
    for (const Qimport_Node_Item &n : nodes) {
        Util_Fprintf(stream, " 34 %f %f Global_Node_Mask\n", n.y * 10, n.z * 10);
        const double ty = n.y * 10 - 0.2 * s, tz = n.z * 10 - 0.1 * s;
        Util_Fprintf(stream, " 9 %f %f %f %f 210 « %d  »\n", ty, tz, ty, tz, n.id);
    }
    double ey, ez;
    // Axes and the point S need both coordinates; if either key is missing, the sketch stays
    // without them. The offsets of 1000 below merely set the directions, and the window edges go
    // in unscaled since the callee applies the 10.
    if (Qimport_Get_Value(rec, ".EY_", &ey) && Qimport_Get_Value(rec, ".EZ_", &ez)) {
        const double wy0 = cy - W / 2, wy1 = cy + W / 2, wz0 = cz - H / 2, wz1 = cz + H / 2;
        Qimport_Plot_Axis(stream, ey, ez, ey + 1000, ez, "m", wy0, wy1, wz0, wz1, 10, s);
        Qimport_Plot_Axis(stream, ey, ez, ey, ez + 1000, "n", wy0, wy1, wz0, wz1, 10, s);
        Util_Fprintf(stream, " 34 %f %f Global_Node_Mask\n", ey * 10, ez * 10);
        const double ty = ey * 10 - 0.3 * s, tz = ez * 10 - 0.1 * s;
        Util_Fprintf(stream, " 9 %f %f %f %f 210 «S»\n", ty, tz, ty, tz);
    }
    Util_Fprintf(stream, "-1\n\n");
    // The tables start to the right of the sketch. This margin stays in force for both of them and
    // has to be put back to 0 after the second, or later output would stay indented.
    Util_Fprintf(stream, "#SETMARGINS\n%d %f 0\n", 257, margin);
    Util_Fprintf(stream, "#SETYPOS\n%d 1\n", 1024);
    if (!(options & QIMPORT_PRINT_NO_TITLE)) Util_Fprintf(stream, "#SETYPOS\n%d 1.0\n", 256);

    Util_Fprintf(stream, "#SHOWTABLE\n");
    Util_Fprintf(stream, " 0 1 0\n");
    Util_Fprintf(stream, " ╬H╬_Punktkoordinaten╬r\n");
    Util_Fprintf(stream, " 1 1 -1 -1 1\n");
    Util_Fprintf(stream, " 5.4\n");
    Util_Fprintf(stream, "   Nr.      y       z\n");
    Util_Fprintf(stream, "    -      mm      mm\n");
    for (const Qimport_Node_Item &n : nodes)
        Util_Fprintf(stream, " ╬b%4d╬r %8.1f%8.1f\n", n.id, n.y * 10, n.z * 10);
    Util_Fprintf(stream, "#END_OF_TEXT\n");

    Util_Fprintf(stream, "#SHOWTABLE\n");
    Util_Fprintf(stream, " 0 1 0\n");
    Util_Fprintf(stream, " ╬H╬_Linienelemente╬r\n");
    Util_Fprintf(stream, " 1 1 -1 -1 1\n");
    Util_Fprintf(stream, " 5.4\n");
    Util_Fprintf(stream, "   Nr.  PktA PktE Dicke\n");
    Util_Fprintf(stream, "    -     -    -    mm\n");
    // Plates refer to their end nodes by position in the vector, whereas the reader sees node
    // numbers, so each end is looked up to print its id.
    for (const Qimport_Plate_Rec &l : lines)
        Util_Fprintf(stream, " ╬b%4d╬r %5d%5d %6.1f\n", l.id, nodes[static_cast<size_t>(l.a)].id,
                     nodes[static_cast<size_t>(l.b)].id, l.t * 10);
    Util_Fprintf(stream, "#END_OF_TEXT\n");
    Util_Fprintf(stream, "#SETMARGINS\n%d 0 0\n", 257);
    Util_Fprintf(stream, "#SETYPOS\n%d 0\n", 4);
}

void Qimport_Print_Thin_Walled_Values(FILE *stream, const Qimport_Section_Rec *rec, int options)
{
    // The outline drawing needs the section's line model; without it the
    // sketch printout stands in, as for a text without "NEWLINES".
    Qimport_Print_Thin_Walled(stream, rec, options);
}

void Qimport_Print_Thick_Walled(FILE *stream, const Qimport_Section_Rec *rec)
{
    if (!stream || !rec) return;
    Util_Fprintf(stream, "#SHOWTABLE\n");
    Util_Fprintf(stream, "1 0 1\n");
    Title_Lines(stream, rec, "dickwandig (ohne Abbildung)");
    Util_Fprintf(stream, " 1 0 -1 -1 0\n");
    Util_Fprintf(stream, " Kennwerte\n");
    Value_Line(stream, rec, ".A__", "     Querschnittsfläche         A   = %12.2f cm╬/2╬r\n");
    // The stored angle is in radians and is scaled before printing: 0.5 becomes 28.65 degrees.
    Value_Line(stream, rec, ".ALF", "     Hauptachsenwinkel          ║   = %12.2f °\n", DEGREES);
    Value_Line(stream, rec, ".I11", "     Trägheitsmoment            I╬\\┴╬r  = %12.2f cm╬/4╬r\n");
    Value_Line(stream, rec, ".I22", "     Trägheitsmoment            I╬\\Ë╬r  = %12.2f cm╬/4╬r\n");
    // The four section moduli are printed by amount, so a sign in the stored value does not show.
    Value_Line(stream, rec, ".W1+", "     Widerstandsmoment          W┴+ = %12.2f cm╬/3╬r\n", 1, true);
    Value_Line(stream, rec, ".W1-", "     Widerstandsmoment          W┴- = %12.2f cm╬/3╬r\n", 1, true);
    Value_Line(stream, rec, ".W2+", "     Widerstandsmoment          WË+ = %12.2f cm╬/3╬r\n", 1, true);
    Value_Line(stream, rec, ".W2-", "     Widerstandsmoment          WË- = %12.2f cm╬/3╬r\n", 1, true);
    Util_Fprintf(stream, "#END_OF_TEXT\n");
}

// Takes the thin-walled route without looking at the type; the choice by type is made in
// Qimport_Print_Marked.
void Qimport_Print_Section(FILE *stream, const Qimport_Section_Rec *rec)
{
    Qimport_Print_Thin_Walled(stream, rec, 0);
}

void Qimport_Print_Section_Options(FILE *stream, const Qimport_Section_Rec *rec, int options)
{
    if (options & QIMPORT_PRINT_VALUES)
        Qimport_Print_Thin_Walled_Values(stream, rec, options);
    else
        Qimport_Print_Thin_Walled(stream, rec, options);
}

void Qimport_Print_Marked(FILE *stream, int options)
{
    // Walks the global list in its link order. The marks are read but not cleared, so a second
    // call prints the same sections again.
    for (const Qimport_Section_Rec *r = qimport_sections.first; r; r = r->next) {
        if (!r->print_mark) continue;
        if (r->type == 1)
            Qimport_Print_Section_Options(stream, r, options);
        else
            Qimport_Print_Thick_Walled(stream, r);
    }
}

void Qimport_Print_Marked_Plain(FILE *stream) { Qimport_Print_Marked(stream, 0); }
