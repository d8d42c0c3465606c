// Printout of imported sections.
#include "quorextr/drawing/qprint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "mtools/mavo.h"
#include "quorextr/drawing/profdraw.h"
#include "quorextr/drawing/profplot.h"
#include "quorextr/exchange/qgeom.h"
#include "quorextr/exchange/qimport.h"
#include "quorextr/profiles/profmod.h"

// Writes imported sections as print text: a sketch with point and plate tables, a table of section
// values with a picture, or values alone for thick-walled sections. Qimport_Print_Marked walks the
// global section list and picks the printout by type and options. The values printout builds a
// temporary line model from the exchange text and falls back to the sketch printout when that
// fails. Reading the exchange text goes through a shared reading position, so one block has to be
// finished before the next is looked up. Lengths are held in cm and written mostly in mm.
int qimport_sketch_density = 1710;

namespace {

// 180/π; it turns the stored principal axis angle from radians into degrees, so 0.5236 prints as
// 30.00.
constexpr double DEGREES = 57.29577951308232;

void Title_Lines(FILE *stream, const Qimport_Section_Rec *rec, const char *kind)
{
    Util_Fprintf(stream, " Sonderquerschnitt: %s\n", rec->name);
    Util_Fprintf(stream, " importiert aus dem Programm ╬H╬_Orvo-Skarn╬r,  Typ: %s\n", kind);
}

// The title of a thin-walled section's block, "0 0 0" without it.
void Thin_Title(FILE *stream, const Qimport_Section_Rec *rec, int options)
{
    if (options & QIMPORT_PRINT_NO_TITLE) {
        Util_Fprintf(stream, "0 0 0\n");
        return;
    }
    Util_Fprintf(stream, "1 0 1\n");
    Title_Lines(stream, rec, "dünnwandig");
}

// The quadrilateral of a plate from a to b of thickness t (cm), corners
// a - o, a + o, b + o, b - o with o = (t/2)·(Δz, -Δy)/L; false for a plate
// of no length.
[[nodiscard]] bool Plate_Corners(const Qimport_Node_Item &a, const Qimport_Node_Item &b, double t,
                                 double y[4], double z[4])
{
    // For a = (0, 0), b = (10, 0) and t = 2 this gives L = 10 and o = (0, -1), so the corners run
    // (0, 1), (0, -1), (10, -1), (10, 1): round the plate without crossing, as a filled polygon
    // needs.
    const double L = std::hypot(b.y - a.y, b.z - a.z);
    // False leaves y and z unset; a NaN length ends here too, before the division.
    if (!(L > 0)) return false;
    const double oy = t / 2 * (b.z - a.z) / L, oz = -t / 2 * (b.y - a.y) / L;
    const double py[4] = {a.y - oy, a.y + oy, b.y + oy, b.y - oy},
                 pz[4] = {a.z - oz, a.z + oz, b.z + oz, b.z - oz};
    for (int k = 0; k < 4; k++) y[k] = py[k], z[k] = pz[k];
    return true;
}

// One value line when the key exists.
void Value_Line(FILE *stream, const Qimport_Section_Rec *rec, const char *key, const char *format,
                double factor = 1, bool absolute = false)
{
    double v;
    // A missing key drops the whole line instead of printing a zero. The format must hold exactly
    // one conversion for a double.
    if (!Qimport_Get_Value(rec, key, &v)) return;
    v *= factor;
    Util_Fprintf(stream, format, absolute ? std::fabs(v) : v);
}

// The four section moduli that exist, as absolute values, after the indent.
void Moduli_Lines(FILE *stream, const Qimport_Section_Rec *rec, const char *indent)
{
    // Keys and printed names are paired by index, so both lists must keep the same order.
    static const char *const keys[4] = {".W1+", ".W1-", ".W2+", ".W2-"};
    static const char *const names[4] = {"W┴+", "W┴-", "WË+", "WË-"};
    for (int k = 0; k < 4; k++) {
        // The finished string is itself the format, so neither the indent nor a name may contain a
        // percent sign.
        const std::string format =
            std::string(indent) + "Widerstandsmoment          " + names[k] + " = %12.2f cm╬/3╬r\n";
        Value_Line(stream, rec, keys[k], format.c_str(), 1, true);
    }
}

} // namespace

// The new value applies to later sketches of Qimport_Print_Thin_Walled; the picture in the values
// printout does not use it.
void Qimport_Set_Sketch_Density(int value) { qimport_sketch_density = value; }

// Draws an arrow from (y0, z0) towards (y1, z1) with a label beyond its tip. The second point
// gives just the direction, not the length. Positions and limits are in section units and are
// multiplied by scale on output, while s is already in output units and sets the size of the arrow
// head and the label distance.
void Qimport_Plot_Axis(FILE *stream, double y0, double z0, double y1, double z1, const char *label,
                       double y_min, double y_max, double z_min, double z_max, double scale, double s)
{
    const double L = std::hypot(y1 - y0, z1 - z0);
    if (!stream || !(L > 0)) return;
    const double uy = (y1 - y0) / L, uz = (z1 - z0) / L;
    // The shaft is half the smallest distance from the start to the four window sides, so it stays
    // inside in any direction. From the centre of a 20 by 10 window the distances are 10, 10, 5
    // and 5, which gives v = 2.5.
    const double v = std::min({y0 - y_min, y_max - y0, z0 - z_min, z_max - z0}) / 2;
    Util_Fprintf(stream, " 6 0.04\n");
    const double ey = (y0 + v * uy) * scale, ez = (z0 + v * uz) * scale;
    Util_Fprintf(stream, " 1 %f %f %f %f\n", y0 * scale, z0 * scale, ey, ez);
    Util_Fprintf(stream, " 6 0.01\n");
    Util_Fprintf(stream, " 20 10\n");
    // The head is a triangle: its tip lies 0.3·s beyond the shaft end, and its base corners lie
    // 0.1·s to either side, along the normal (uz, -uy).
    Util_Fprintf(stream, "18 3 %f %f %f %f %f %f\n", ey + 0.3 * s * uy, ez + 0.3 * s * uz, ey + 0.1 * s * uz,
                 ez - 0.1 * s * uy, ey - 0.1 * s * uz, ez + 0.1 * s * uy);
    Util_Fprintf(stream, " 7 5\n");
    Util_Fprintf(stream, " 23 0 0\n");
    // The label stands 0.6·s beyond the shaft end. Dividing by scale here cancels the
    // multiplication that follows.
    const double ly = (y0 + (v + 0.6 * s / scale) * uy) * scale,
                 lz = (z0 + (v + 0.6 * s / scale) * uz) * scale;
    Util_Fprintf(stream, " 9 %f %f %f %f 210 «%s»\n", ly, lz, ly, lz, label ? label : "");
}

void Qimport_Print_Thin_Walled(FILE *stream, const Qimport_Section_Rec *rec, int options)
{
    std::vector<Qimport_Node_Item> nodes;
    std::vector<Qimport_Plate_Rec> lines;
    // Without plates nothing at all is written, not even the title; the code below relies on
    // nodes[0].
    if (!stream || !rec || Qimport_Read_Plates(rec, 0, &nodes, &lines) == 0) return;

    // Window: the nodes' extent plus the thickest plate, enlarged to 1.5
    // times its area by the same amount m on both sides.
    double y_min = nodes[0].y, y_max = y_min, z_min = nodes[0].z, z_max = z_min, t_max = 0;
    for (const Qimport_Node_Item &n : nodes) {
        y_min = std::min(y_min, n.y), y_max = std::max(y_max, n.y);
        z_min = std::min(z_min, n.z), z_max = std::max(z_max, n.z);
    }
    for (const Qimport_Plate_Rec &l : lines) t_max = std::max(t_max, l.t);
    // Nodes lie on the plates' centre lines, so the thickest plate adds half its thickness on each
    // side.
    double W = y_max - y_min + t_max, H = z_max - z_min + t_max;
    if (!(W > 0) || !(H > 0)) return;
    // The positive root of (W + m)(H + m) = 1.5·W·H. For W = 20 and H = 10, m = √325 - 15 = 3.03,
    // and 23.03 · 13.03 is about 300, which is 1.5 times 200.
    const double m = std::sqrt((W + H) * (W + H) / 4 + W * H / 2) - (W + H) / 2;
    W += m, H += m;
    double width, height, margin;
    // The limit is 7/9: the sketch fills a 7 by 9 field by its width when it is wider than that,
    // otherwise by its height. In both cases the margin is the sketch width plus 1.5.
    if (W / H > 0.7777777777777778) {
        width = 7, height = 7 * H / W, margin = 8.5;
    } else {
        height = 9, width = 9 * W / H, margin = width + 1.5;
    }
    // Section millimetres per unit of sketch width. W/width equals H/height in both branches, so
    // multiples of s give marks and labels the same printed size for small and large sections.
    const double s = 10 * W / width;
    // The middle of the node extent, not the centroid; it just places the window.
    const double cy = (y_min + y_max) / 2, cz = (z_min + z_max) / 2;

    Util_Fprintf(stream, "#SETFLAGS\n");
    Util_Fprintf(stream, " %d\n\n", 4295);
    Util_Fprintf(stream, "#SETYPOS\n%d 1\n", 768);
    Util_Fprintf(stream, "#SHOWGRAFIC\n");
    Thin_Title(stream, rec, options);
    Util_Fprintf(stream, "0 0 0\n");
    // Proportional to the sketch area: the default 1710 with a 7 by 9 sketch gives 107730.
    Util_Fprintf(stream, "%d\n", static_cast<int>(qimport_sketch_density * width * height));
    // The larger y and the larger z come first, so the window itself carries the direction of the
    // axes and the points below are written as plain coordinates times 10.
    Util_Fprintf(stream, "%f %f %f %f\n", (cy + W / 2) * 10, (cy - W / 2) * 10, (cz + H / 2) * 10,
                 (cz - H / 2) * 10);

    Util_Fprintf(stream, "20 11\n");
    // All plates are filled in a pass of their own before any edge or number is drawn; otherwise
    // the filling of a later plate could cover the lines of its neighbours.
    for (const Qimport_Plate_Rec &l : lines) {
        double y[4], z[4];
        // The plate's a and b are indices into nodes here, not the printed point numbers. A plate
        // of no length is left out of the sketch but still appears in the table.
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
        // Midpoint and conversion to mm in one factor: (a + b)/2 · 10. Ends at 2 cm and 6 cm give
        // 40 mm.
        const double my = (a.y + b.y) * 5, mz = (a.z + b.z) * 5;
        Util_Fprintf(stream, " 9 %f %f %f %f 210 «%d »\n", my, mz, my, mz, l.id);
    }
    Util_Fprintf(stream, " 7 2\n");
    for (const Qimport_Node_Item &n : nodes) {
        Util_Fprintf(stream, " 34 %f %f Global_Node_Mask\n", n.y * 10, n.z * 10);
        // The number is shifted off the node mark by fractions of s, so the gap on paper does not
        // depend on the section size.
        const double ty = n.y * 10 - 0.2 * s, tz = n.z * 10 - 0.1 * s;
        Util_Fprintf(stream, " 9 %f %f %f %f 210 « %d  »\n", ty, tz, ty, tz, n.id);
    }
    double ey, ez;
    // The axes are drawn just when both centroid coordinates exist, since one alone gives no
    // point.
    if (Qimport_Get_Value(rec, ".EY_", &ey) && Qimport_Get_Value(rec, ".EZ_", &ez)) {
        const double wy0 = cy - W / 2, wy1 = cy + W / 2, wz0 = cz - H / 2, wz1 = cz + H / 2;
        // The added 1000 merely sets the direction parallel to y, and in the next call to z; the
        // arrow length comes from the window limits.
        Qimport_Plot_Axis(stream, ey, ez, ey + 1000, ez, "m", wy0, wy1, wz0, wz1, 10, s);
        Qimport_Plot_Axis(stream, ey, ez, ey, ez + 1000, "n", wy0, wy1, wz0, wz1, 10, s);
        Util_Fprintf(stream, " 34 %f %f Global_Node_Mask\n", ey * 10, ez * 10);
        const double ty = ey * 10 - 0.3 * s, tz = ez * 10 - 0.1 * s;
        Util_Fprintf(stream, " 9 %f %f %f %f 210 «S»\n", ty, tz, ty, tz);
    }
    Util_Fprintf(stream, "-1\n\n");
    // Moves the tables to the right of the sketch; the margin goes back to 0 after the last table,
    // so that following text is not indented.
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
    // The table shows the nodes' own numbers, fetched through the indices, so they match the point
    // table and the sketch.
    for (const Qimport_Plate_Rec &l : lines)
        Util_Fprintf(stream, " ╬b%4d╬r %5d%5d %6.1f\n", l.id, nodes[static_cast<size_t>(l.a)].id,
                     nodes[static_cast<size_t>(l.b)].id, l.t * 10);
    Util_Fprintf(stream, "#END_OF_TEXT\n");
    Util_Fprintf(stream, "#SETMARGINS\n%d 0 0\n", 257);
    Util_Fprintf(stream, "#SETYPOS\n%d 0\n", 4);
}

namespace {

// The line model of the plates of kind 0 (the section's outline) about the
// centroid; null when it cannot be made.
Prof_Model_Rec *Outline_Model(const Qimport_Section_Rec *rec)
{
    // A missing centroid is no failure: both results are ignored and the offsets start at 0.
    double ey = 0, ez = 0;
    (void)Qimport_Get_Value(rec, ".EY_", &ey);
    (void)Qimport_Get_Value(rec, ".EZ_", &ez);
    // Here a and b are still the point numbers of the text. They become indices once the nodes
    // have been read, after this block is finished.
    struct Plate {
        int a, b;
        double t_a, t_b, rise, r1a, r2a, r1b, r2b, angle_a, angle_b;
    };
    std::vector<Plate> plates;
    if (!Qimport_Find_Keyword(rec, "NEWLINES", nullptr)) return nullptr;
    for (const char *line; (line = Qimport_Next_Line());) {
        int id, a, b, kind;
        Plate p;
        // A line has 16 fields, of which three are skipped with %*d and not counted, so a complete
        // line yields 13.
        const int n =
            std::sscanf(line, "%d%d%d%*d%*d%lf%lf%lf%d%lf%lf%lf%lf%*d%lf%lf", &id, &a, &b, &p.t_a, &p.t_b,
                        &p.rise, &kind, &p.r1a, &p.r2a, &p.r1b, &p.r2b, &p.angle_a, &p.angle_b);
        // A negative first number ends the list. It is tested before the field count because such
        // a line may be short.
        if (n >= 1 && id < 0) break;
        // One incomplete line rejects the whole model, as an outline with a plate left out would
        // be wrong.
        if (n != 13) return nullptr;
        // sscanf also accepts "inf" and "nan" as numbers, which must not get into the geometry.
        for (double v : {p.t_a, p.t_b, p.rise, p.r1a, p.r2a, p.r1b, p.r2b, p.angle_a, p.angle_b})
            if (!std::isfinite(v)) return nullptr;
        p.a = a, p.b = b;
        if (kind == 0) plates.push_back(p);
    }
    std::vector<Qimport_Node_Item> nodes;
    // The centroid is passed as the offset for the nodes, unlike in the sketch printout, which
    // reads them with offset 0.
    const int n_nodes = plates.empty() ? 0 : Qimport_Read_Nodes(rec, ey, ez, &nodes);
    if (!n_nodes) return nullptr;
    Prof_Model_Rec *model = Prof_Model_Create(n_nodes, static_cast<int>(plates.size()));
    if (!model) return nullptr;
    for (int k = 0; k < n_nodes; k++)
        (void)Prof_Model_Set_Node(model, k, nodes[static_cast<size_t>(k)].y, nodes[static_cast<size_t>(k)].z);
    for (size_t i = 0; i < plates.size(); i++) {
        const Plate &p = plates[i];
        // The radii change order here: the text gives both radii of end a and then those of end b,
        // the call takes r1 of both ends and then r2 of both.
        if (!Prof_Model_Set_Line(model, static_cast<int>(i), Qimport_Node_Index(nodes, p.a),
                                 Qimport_Node_Index(nodes, p.b), p.rise, p.t_a, p.t_b, p.angle_a, p.angle_b,
                                 p.r1a, p.r1b, p.r2a, p.r2b)) {
            Prof_Model_Free(model);
            return nullptr;
        }
    }
    Prof_Model_Build_Outline(model);
    // The caller divides by the height and scales to this extent, so a flat or NaN outline is
    // refused. The model belongs to the caller on success and is freed on each failure.
    if (!(model->y_max - model->y_min > 0) || !(model->z_max - model->z_min > 0)) {
        Prof_Model_Free(model);
        return nullptr;
    }
    return model;
}

double Value_Or_Zero(const Qimport_Section_Rec *rec, const char *key)
{
    double v = 0;
    return Qimport_Get_Value(rec, key, &v) ? v : 0.0;
}

} // namespace

void Qimport_Print_Thin_Walled_Values(FILE *stream, const Qimport_Section_Rec *rec, int options)
{
    if (!stream || !rec) return;
    // The model is made before any output, so the fallback to the sketch printout starts on an
    // untouched stream.
    Prof_Model_Rec *model = Qimport_Find_Keyword(rec, "NODES", nullptr) ? Outline_Model(rec) : nullptr;
    if (!model) {
        Qimport_Print_Thin_Walled(stream, rec, options);
        return;
    }
    const double width = model->y_max - model->y_min, height = model->z_max - model->z_min;
    const double r = width / height;
    double box_w, box_h;
    // The box keeps the section's proportions within 6 by 4.5, whose ratio is the limit 4/3. A
    // section of 20 by 10 has r = 2 and gets 6 by 3; a square one gets 4.5 by 4.5.
    if (r > 1.3333333333333333)
        box_w = 6, box_h = 6 / r;
    else
        box_w = 4.5 * r, box_h = 4.5;
    // These limits are printed as stored, 0 when missing, while width and height come from the
    // built outline.
    const double y_min = Value_Or_Zero(rec, ".YMN"), y_max = Value_Or_Zero(rec, ".YMX");
    const double z_min = Value_Or_Zero(rec, ".ZMN"), z_max = Value_Or_Zero(rec, ".ZMX");
    const double ey = Value_Or_Zero(rec, ".EY_"), ez = Value_Or_Zero(rec, ".EZ_");
    const double ym = Value_Or_Zero(rec, ".YM_"), zm = Value_Or_Zero(rec, ".ZM_");
    const double alpha = Value_Or_Zero(rec, ".ALF") * DEGREES;

    Util_Fprintf(stream, "#SHOWTABLE\n");
    Thin_Title(stream, rec, options);
    Util_Fprintf(stream, " 0 0 -1 -1 0\n");
    // The dimensions in mm ("%.1f") or in the text's cm ("%.2f").
    const bool mm = (options & QIMPORT_PRINT_MM) != 0;
    // Factor, unit and decimals belong together: 12.34 cm prints as "12.34 cm" or as "123.4 mm".
    const double f = mm ? 10 : 1;
    const char *u = mm ? "mm" : "cm";
    const int d = mm ? 1 : 2;
    // Each %.*f takes the int d ahead of its value, so every dimension needs three arguments in
    // the order d, value, unit.
    Util_Fprintf(stream,
                 " Querschnittsabmessungen:  y╬\\min╬r = %.*f %s, y╬\\max╬r = %.*f %s, z╬\\min╬r = %.*f %s, "
                 "z╬\\max╬r = %.*f %s\n",
                 d, y_min * f, u, d, y_max * f, u, d, z_min * f, u, d, z_max * f, u);
    Util_Fprintf(stream, " Querschnittsbreite/höhe:  b = %.*f %s, h = %.*f %s\n", d, width * f, u, d,
                 height * f, u);
    Util_Fprintf(stream,
                 " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.*f %s, e╬\\z╬r = %.*f %s, ║ = %.2f °\n",
                 d, ey * f, u, d, ez * f, u, alpha);
    if (options & QIMPORT_PRINT_MORE_VALUES)
        Util_Fprintf(stream,
                     " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.*f %s, z╬\\SM╬r = %.*f %s\n",
                     d, (ym - ey) * f, u, d, (zm - ez) * f, u);
    Util_Fprintf(stream, "#END_OF_TEXT\n");

    Util_Fprintf(stream, "#SETFLAGS\n");
    Util_Fprintf(stream, " %d\n\n", 4231);
    Util_Fprintf(stream, "#SETYPOS\n%d 1\n", 768);
    Util_Fprintf(stream, "#SHOWGRAFIC\n");
    Util_Fprintf(stream, "0 0 0\n");
    Util_Fprintf(stream, "0 0 0\n");
    Util_Fprintf(stream, "%d\n", -1);
    // The window runs from low to high here, because Prof_Model_Plot has already mirrored y and
    // turned z into its own drawing frame.
    Util_Fprintf(stream, "%f %f %f %f\n", 0.0, box_w, 0.0, box_h);
    // The plot writes into the graphic block opened above and does not close it; the -1 that
    // follows does.
    Prof_Model_Plot(stream, model, 0, 0, box_w, box_h);
    Util_Fprintf(stream, "%d\n", -1);
    Prof_Model_Free(model);

    Util_Fprintf(stream, "#SETMARGINS\n%d %f 0\n", 257, 8.5);
    Util_Fprintf(stream, "#SETYPOS\n%d 1\n", 1024);
    Util_Fprintf(stream, "#SETYPOS\n%d -0.25\n", 256);
    Util_Fprintf(stream, "#SHOWTABLE\n");
    Util_Fprintf(stream, "0 0 0\n");
    Util_Fprintf(stream, " 0 0 -1 -1 0\n");
    // From here on a value missing in the text drops its line, whereas the dimensions above print
    // 0 for it.
    Value_Line(stream, rec, ".A__", " Querschnittsfläche         A   = %12.2f cm╬/2╬r\n");
    Value_Line(stream, rec, ".I11", " Biegeträgheitsmoment       I╬\\┴╬r  = %12.2f cm╬/4╬r\n");
    Value_Line(stream, rec, ".I22", " Biegeträgheitsmoment       I╬\\Ë╬r  = %12.2f cm╬/4╬r\n");
    Moduli_Lines(stream, rec, " ");
    Value_Line(stream, rec, ".IT_", " Torsionsträgheitsmoment    I╬\\T╬r  = %12.2f cm╬/4╬r\n");
    if (options & QIMPORT_PRINT_MORE_VALUES) {
        // The output font's omega of the warping constant and the polar radius.
        Value_Line(stream, rec, ".CM_", " Wölbträgheitsmoment        I╬\\\xD0╬r  = %12.2f cm╬/6╬r\n");
        Value_Line(stream, rec, ".iM_", " Querschnittsstrecke        i╬\\M╬r  = %12.2f cm\n");
        Value_Line(stream, rec, ".r1_", " Querschnittsstrecke        r╬\\┴╬r  = %12.2f cm\n");
        Value_Line(stream, rec, ".r2_", " Querschnittsstrecke        r╬\\Ë╬r  = %12.2f cm\n");
        // This value is printed without a unit. The hex escape ends at the following ╬; a hex
        // digit in that place would be read as part of it.
        Value_Line(stream, rec, ".rom", " Querschnittsstrecke        r╬\\\xD0╬r  = %12.2f\n");
    }
    Util_Fprintf(stream, "#END_OF_TEXT\n");
    Util_Fprintf(stream, "#SETMARGINS\n%d 0 0\n", 257);
    Util_Fprintf(stream, "#SETYPOS\n%d 0\n", 4);
}

// Needs no geometry, just the stored values, and always prints the title since it takes no
// options.
void Qimport_Print_Thick_Walled(FILE *stream, const Qimport_Section_Rec *rec)
{
    if (!stream || !rec) return;
    Util_Fprintf(stream, "#SHOWTABLE\n");
    Util_Fprintf(stream, "1 0 1\n");
    Title_Lines(stream, rec, "dickwandig (ohne Abbildung)");
    Util_Fprintf(stream, " 1 0 -1 -1 0\n");
    Util_Fprintf(stream, " Kennwerte\n");
    Value_Line(stream, rec, ".A__", "     Querschnittsfläche         A   = %12.2f cm╬/2╬r\n");
    Value_Line(stream, rec, ".ALF", "     Hauptachsenwinkel          ║   = %12.2f °\n", DEGREES);
    Value_Line(stream, rec, ".I11", "     Trägheitsmoment            I╬\\┴╬r  = %12.2f cm╬/4╬r\n");
    Value_Line(stream, rec, ".I22", "     Trägheitsmoment            I╬\\Ë╬r  = %12.2f cm╬/4╬r\n");
    Moduli_Lines(stream, rec, "     ");
    Util_Fprintf(stream, "#END_OF_TEXT\n");
}

void Qimport_Print_Section(FILE *stream, const Qimport_Section_Rec *rec)
{
    Qimport_Print_Thin_Walled(stream, rec, 0);
}

// The values bit picks the printout; the full option set is passed on because title, unit and
// extra values are decided further down.
void Qimport_Print_Section_Options(FILE *stream, const Qimport_Section_Rec *rec, int options)
{
    if (options & QIMPORT_PRINT_VALUES)
        Qimport_Print_Thin_Walled_Values(stream, rec, options);
    else
        Qimport_Print_Thin_Walled(stream, rec, options);
}

void Qimport_Print_Marked(FILE *stream, int options)
{
    for (const Qimport_Section_Rec *r = qimport_sections.first; r; r = r->next) {
        if (!r->print_mark) continue;
        // Any type other than 1 gets the thick-walled table, on which the options have no effect.
        // The print marks are left set, so a second call prints the same sections again.
        if (r->type == 1)
            Qimport_Print_Section_Options(stream, r, options);
        else
            Qimport_Print_Thick_Walled(stream, r);
    }
}

void Qimport_Print_Marked_Plain(FILE *stream) { Qimport_Print_Marked(stream, 0); }
