// Printed sketch of the moment joint: checks, extents, scale, the elevation
// block with its plot file, and the frame of the small report sketches.
#include "stahl_ec3/anschluss/sketch/skizze.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "material/ctools.h"
#include "mtools/dizavoru.h"
#include "mtools/mavo.h"
#include "mtools/molichain.h"
#include "mtools/moliplot.h"
#include "mtools/moliplot_text.h"
#include "mtools/oliframe.h"
#include "output/basepath.h"
#include "output/datafld.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/kiv.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/anschluss/input/datencheck.h"
#include "stahl_ec3/anschluss/sketch/skizze_ansicht.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail.h"
#include "stahl_ec3/anschluss/sketch/skizze_elev.h"
#include "stahl_ec3/anschluss/sketch/skizze_schnitt.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "ui/plotpens.h"

// One frame shared by the drawing steps: Joint_Sketch_Draw resets and fills it, then passes it on
// by reference. A second sketch overwrites it, so two cannot be drawn at the same time.
Joint_Sketch_Frame_Rec joint_sketch_frame;

namespace {

// Paper size of the last small sketch (cm), read by its close.
double small_sketch_width = 0.0;
// Written together with the width by a successful Joint_Sketch_Open; a refused one leaves the
// values of the sketch before.
double small_sketch_height = 0.0;

// Side 0 (right) and 1 (left) of the side setting; with both sides a side is
// drawn when the selector names it or asks for both.
bool Side_Covered(const Joint_Geom_Rec &g, int side_arg, int s)
{
    // The selector counts only when the joint has both sides. With one side, that side is covered
    // whatever the selector says.
    if (s == 0 && g.sides == 1) return false;
    if (s == 1 && g.sides == 0) return false;
    if (g.sides == 2 && side_arg != 2 && side_arg != s) return false;
    return true;
}

void Prepare_Groups(Joint_Sketch_Frame_Rec &F, const Joint_Geom_Rec &g)
{
    // Groups 0 and 2 add to the height of the drawing and group 1 to the width of its views. A
    // group that is not used gets zeros, so later sums need no further test.
    for (int k = 0; k < 3; k++) {
        const Splice_Plate_Group_Rec &p = g.plate_group[k];
        const bool on = F.splice && p.has_outer_plates;
        // Inner plates need outer ones in the same group, and group 1 never has them.
        const bool inner = on && p.has_inner_plates && k != 1;
        F.t[k] = on ? p.outer_plate.t : 0.0;
        F.half_b[k] = on ? p.outer_plate.b / 2.0 : 0.0;
        F.half_l[k] = on ? p.outer_plate.l / 2.0 : 0.0;
        F.t_in[k] = inner ? p.inner_plate.t : 0.0;
        F.b_in[k] = inner ? p.inner_plate.b : 0.0;
        F.phi1[k] = on ? p.step_outer_face : 0.0;
        F.phi2[k] = inner ? p.step_inner_face : 0.0;
    }
    const Xsect_Rec &L = g.side[0].section, &R = g.side[1].section;
    F.gap = F.splice ? g.splice_gap : 0.0;
    F.e_v = F.splice ? g.splice_axis_offset : 0.0;
    F.e_p = F.splice ? g.splice_plate_offset : 0.0;
    // How far the beam of side 1 lies lower than that of side 0. With no axis offset and z_s of
    // 100 and 75 mm it is 25 mm; a negative value means it lies higher.
    F.drop_r = F.splice ? F.e_v + L.z_s - R.z_s : 0.0;
}

bool Symmetric(const Joint_Geom_Rec &g)
{
    // Equal sections, equal bolt patterns in all groups and no axis offset are needed together. A
    // symmetric splice then gets by with less room for its views.
    if (!Xsect_Equal(&g.side[0].section, &g.side[1].section)) return false;
    for (const Splice_Plate_Group_Rec &p : g.plate_group)
        if (!Splice_Compare_Bolt_Pattern(&p.bolts_left, &p.bolts_right)) return false;
    return std::fabs(g.splice_axis_offset) < 0.001;
}

// The profile fallback: the beam section alone, at a scale of its own.
double Draw_Profile_Fallback(Joint_Side_Rec &side, FILE *stream)
{
    Doc_Printf(stream, "%sTrägerprofil:\n", doc_message_prefix);
    Doc_End_Paragraph(stream);
    Sketch_Xsect_Param_Rec p;
    Sketch_Init_Xsect_Param(&p);
    p.scale = 0.0;
    p.fill_pen = SKETCH_BEAM_COLOUR;
    p.line = 2;
    p.line_pen = 0;
    p.xsect = &side.section;
    // The drawing gets a pointer to the joint's own section, so the type is saved and put back to
    // leave the input unchanged.
    const int type = side.section.type;
    const double u = Sketch_Draw_Xsect(&p, stream, 1, 1, 1);
    side.section.type = type;
    return u;
}

// Cover-plate splice: the extents of the drawing of side 0 (Data model of
// the frame): beam length, extent along the beams, height and the room of
// the cross-section views at the right end.
void Splice_Extents(Joint_Sketch_Frame_Rec &F, const Joint_Geom_Rec &g)
{
    const Xsect_Rec &L = g.side[0].section, &R = g.side[1].section;
    F.half_depth = std::max(L.h, R.h) / 2.0;
    double half_l = 0.0;
    for (int k = 0; k < 3; k++) half_l = std::max(half_l, F.half_l[k]);
    // Each beam is drawn at least as long as the greater depth and 1.5 times half the longest
    // plate: depths of 300 and a half length of 250 mm give 375 mm.
    F.L_draw = std::max({L.h, R.h, 1.5 * half_l});
    F.extent = 2.0 * std::max(F.L_draw, F.gap / 2.0);
    // Room at the top is needed only when side 1 lies higher and no plate of group 0 is there.
    const double c_top = F.t[0] < 0.1 ? std::max(0.0, -F.drop_r) : 0.0;
    const double c_beams =
        std::max(L.h, R.h + F.drop_r + std::max(F.phi1[0], 0.0) + std::max(F.phi1[2], 0.0));
    // A positive step was counted with the beams above, a negative one is counted here with the
    // plates, so each adds to the height once. Beams of 300 mm with two 12 mm plates and no step
    // give 324 mm.
    const double c_plates = F.t[0] + std::max(0.0, -F.phi1[0]) + F.t[2] + std::max(0.0, -F.phi1[2]);
    F.z_T = c_top;
    F.z_H = c_top + c_beams + c_plates;
    const Xsect_Rec &J = Joint_Sketch_Joint_Section(g.side[0]);
    const double widest = std::max({g.side[0].end_plate.b, J.b_fo, J.b_fu});
    const double q = std::max(2.0 * (F.t[1] + F.phi1[1]) + J.t_w, std::max(R.b_fo, R.b_fu));
    F.room = 0.0;
    if (g.sides == 0 || (g.sides == 2 && F.side_arg != 1))
        F.room = F.symmetric ? std::max(widest, q) : q + F.half_depth + widest;
    F.X = F.extent + F.half_depth + F.room;
}

} // namespace

const Xsect_Rec &Joint_Sketch_Joint_Section(const Joint_Side_Rec &side)
{
    // A joint section without a type counts as not set. The result refers into the side and must
    // not outlive it.
    return side.joint_section.type > 0 ? side.joint_section : side.section;
}

void Joint_Sketch_Profile_Name(const Xsect_Rec &section, char *name, int size)
{
    // The precision stops the copy at the end of the name field, so a name filling it without a
    // terminator is not read past.
    std::snprintf(name, size, "%.*s", static_cast<int>(sizeof section.name), section.name);
    Util_Trim_Blanks(name);
}

int Joint_Sketch_Bolt_Count(int n) { return std::clamp(n, 0, static_cast<int>(SKETCH_MAX_BOLTS)); }

void Joint_Sketch_Dimension(double x1, double z1, double x2, double z2, int placement)
{
    // Points closer than 0.05 get no dimension, so zero distances draw nothing.
    if (!(std::hypot(x2 - x1, z2 - z1) >= 0.05)) return;
    Form_Select_Plot_Pen(0);
    Plot_Draw_Dimension(x1, z1, x2, z2, 0.1, placement);
}

void Joint_Sketch_Dimension_Chain(int n, const double *x, const double *z)
{
    std::vector<double> xs, zs;
    for (int i = 0; i < n; i++) {
        // Distances are measured from the last point kept, not from the direct neighbour: 0, 0.02
        // and 40 become 0 and 40. The first point always stays.
        if (!xs.empty() && !(std::hypot(x[i] - xs.back(), z[i] - zs.back()) >= 0.05)) continue;
        xs.push_back(x[i]);
        zs.push_back(z[i]);
    }
    // One remaining point makes no dimension.
    if (xs.size() < 2) return;
    Form_Select_Plot_Pen(0);
    Plot_Draw_Dimension_Chain_Points(static_cast<int>(xs.size()), xs.data(), zs.data(), 0.1);
}

void Joint_Sketch_Web_Plate_Caption(const Joint_Sketch_Frame_Rec &F, int plates, double t)
{
    char text[80];
    std::snprintf(text, sizeof text, "Stegblechverstärkung (%sseitig), t = %.1lf mm",
                  plates == 1 ? "ein" : "beid", t);
    Util_Fprintf(plot_window.plot_doc_stream, " 7 %d\n", 7);
    Plot_Draw_Text_At(0.0, F.z_H + 1.8 * F.u, text);
    Util_Fprintf(plot_window.plot_doc_stream, " 7 %d\n", 9);
}

void Joint_Sketch_Plate(double x1, double z1, double x2, double z2)
{
    // Sorting the coordinates lets callers give the two corners in any order, also when a side is
    // mirrored.
    Sketch_Draw_Rectangle(std::min(x1, x2), std::min(z1, z2), std::max(x1, x2), std::max(z1, z2),
                          SKETCH_PLATE_COLOUR, SKETCH_PLATE_FILLING, 1, 0);
}

void Joint_Sketch_Flange_Strip(double xa, double za, double xb, double zb, double t, double dz)
{
    if (!(t > 0.001)) return;
    // dz gives the direction in which the thickness is laid off from the line a-b, so one function
    // serves both flanges.
    const double xs[4] = {xa, xb, xb, xa}, zs[4] = {za, zb, zb + dz * t, za + dz * t};
    Sketch_Draw_Polygon(4, xs, zs, SKETCH_FLANGE_COLOUR, SKETCH_FLANGE_FILLING, -1, -1);
    // Lines are drawn only on the offset edge and at the end at a; the other two edges get none
    // here.
    Form_Plot_Line(xa, za + dz * t, xb, zb + dz * t, 0, 2);
    Form_Plot_Line(xa, za, xa, za + dz * t, 0, 2);
}

void Joint_Sketch_Filler(double x1, double z1, double x2, double z2)
{
    Sketch_Draw_Rectangle(std::min(x1, x2), std::min(z1, z2), std::max(x1, x2), std::max(z1, z2),
                          SKETCH_FILLER_COLOUR, SKETCH_FILLER_FILLING, 1, 2);
}

long double Joint_Sketch_Draw(Joint_Rec *joint, int side_arg, const Joint_Result_Rec *, double scale,
                              int load_type, FILE *stream, int detail, int plot_file)
{
    if (!joint) return 0.0L;
    Joint_Geom_Rec &g = joint->geom;
    Joint_Sketch_Frame_Rec &F = joint_sketch_frame;
    // Clears what the last sketch left, such as plot_file and drawn, before anything is read.
    F = Joint_Sketch_Frame_Rec{};
    F.joint = joint;
    F.side_arg = side_arg;
    F.load_type = load_type;
    F.detail = detail;
    // Other beam splices are not treated as a splice here and take the path through
    // Joint_Elev_Extents.
    F.splice = g.state == JOINT_BEAM_SPLICE && g.side[0].conn_type == JOINT_CONN_COVER_PLATES;
    F.symmetric = Symmetric(g);
    // Uses splice and symmetric, so it must follow them. Only two equal flat bars joined by web
    // plates alone count.
    F.flat = F.splice && !g.plate_group[0].has_outer_plates && !g.plate_group[2].has_outer_plates &&
             F.symmetric && g.side[1].section.type == XSECT_FLAT;
    Prepare_Groups(F, g);

    // Sections the sketch can draw: the I-like ones, flat bars beside cover
    // plates, angles as cleats.
    for (int s = 0; s < 2; s++) {
        if (!Side_Covered(g, side_arg, s)) continue;
        Joint_Side_Rec &side = g.side[s];
        const int type3 = side.conn_type == JOINT_CONN_COVER_PLATES;
        // The lists end at -1, so without cover plates the flat bar drops out and the second entry
        // already closes the list.
        const int beam_kinds[] = {4, type3 ? 1 : -1, -1};
        const int cleat_kinds[] = {4, 3, -1};
        bool refused = false;
        if (g.state != JOINT_BEAM_SPLICE &&
            Joint_Report_Allowed_Choices(&g.column, beam_kinds, nullptr, 0, ""))
            refused = true;
        // Each section is tested even after a refusal, so that every one of them can be reported.
        if (Joint_Report_Allowed_Choices(&side.section, beam_kinds, nullptr, 0, "")) refused = true;
        if (type3 && Joint_Report_Allowed_Choices(&g.side[1].section, beam_kinds, nullptr, 0, ""))
            refused = true;
        if (side.conn_type == JOINT_CONN_CLEATS &&
            Joint_Report_Allowed_Choices(&side.section2, cleat_kinds, nullptr, 0, ""))
            refused = true;
        // The first side refused ends the whole sketch, before any plot window is open; only its
        // beam profile is drawn.
        if (refused) return Draw_Profile_Fallback(side, stream);
    }

    if (F.splice) {
        if (!Side_Covered(g, side_arg, 0)) return 0.0L;
        Splice_Extents(F, g);
    } else if (!Joint_Elev_Extents(F)) {
        return 0.0L;
    }
    // Written as negations so that extents that are not numbers are refused as well.
    if (!(F.X >= 0.001) || !(F.z_H >= 0.001)) return 0.0L;

    // Margins and scale: the paper is at most 16 x 22 cm with the margins.
    F.hp = 3;
    // Rows of 0.6 cm for dimensions and labels: three take 1.8 cm of the height and four take 2.4
    // cm of the width.
    F.hq = 4;
    if (scale > 0.001) {
        F.S = scale;
        // Paper cm per drawing mm: a scale of 10 gives 0.01, so u below becomes 100 mm per paper
        // cm. S stays 0 for a chosen scale, and the scale label is then left out.
        F.f = 0.1 / scale;
    } else {
        // The label room right of the drawing (the half depth, at least
        // 1.2 cm, and 0.6 cm more, 1.2 cm for unequal halves) is part of the
        // 16 cm as well: the scale is chosen so that both forms of it fit.
        const double avail_w = 15.2 - 0.6 * F.hq, avail_h = 20.8 - 0.6 * F.hp;
        const double extra = F.symmetric ? 0.6 : 1.2;
        const double f1 = Geom2d_Choose_Scale(F.X + F.half_depth, F.z_H, avail_w - extra, avail_h, 1);
        const double f2 = Geom2d_Choose_Scale(F.X, F.z_H, avail_w - 1.2 - extra, avail_h, 1);
        F.f = std::min(f1, f2);
    }
    if (!(F.f > 0.0) || !std::isfinite(F.f)) return 0.0L;
    const double u = F.u = 1.0 / F.f;
    // Can only be raised once the scale is known, because the minimum of 1.2 cm is measured on
    // paper.
    F.half_depth = std::max(F.half_depth, 1.2 * u);
    F.X_label = F.X + F.half_depth + 0.6 * u;
    if (!F.symmetric) F.X_label += 0.6 * u;
    F.z_D1 = F.z_H + 0.6 * u;
    F.z_D2 = F.z_H + 1.2 * u;
    F.z_A = -0.3 * u;
    F.x_R = F.X - F.room + (F.symmetric ? 0.0 : 0.6 * u);

    Form_Init_Plot_Pens();
    const double x1 = -0.4 * u, z1 = F.z_H + 1.8 * u;
    Plot_Begin_Window(stream, x1, z1, F.X_label + (0.6 * F.hq + 0.4) * u, -(0.6 * (F.hp - 2) + 0.6) * u, F.f,
                      F.f, 0.0, nullptr);
    Plot_Set_Extended_Mode(1);
    Plot_Begin_Element();

    FILE *file = nullptr;
    const char *base = Util_Get_Base_Path();
    char name[PLOT_FILE_NAME_SIZE];
    // The plot file is optional: without a base path, a usable name or a file that can be created,
    // the sketch is still drawn to the stream.
    if (plot_file && stream && base && *base &&
        Plot_Build_File_Name(name, sizeof name, base, CurOb_Object_Id(), 0))
        file = Plot_Create_DizaVoru_File(name);
    if (file) {
        Plot_Open_DizaVoru(file, x1, z1, F.X_label + 2.8 * u, -0.6 * u, F.f, 0.0, "%s: %s",
                           position_info.number, position_info.name);
        // Set only when the file is really open; the pen setup and the closing call below depend
        // on it.
        F.plot_file = 1;
    }
    Plot_Write_Sketch_Start();
    Form_Select_Plot_Pen(0);
    if (F.plot_file) {
        Plot_Select_Font(0);
        Plot_Set_Layer(0);
        Plot_Select_Line_Type(0);
        Plot_Select_Pen(0);
        Plot_Select_Filling(-1);
    }
    if (F.S > 0.001) {
        Form_Select_Plot_Pen(10);
        Plot_Print_Scale_Label(-0.4 * u, -0.6 * (F.hp - 2) * u, 2, 3, "Maßstab ", F.S);
        Form_Select_Plot_Pen(0);
    }

    // The splice draws both beams in the pass of side 0: first the elevation
    // proper, then the views beside it.
    if (F.splice) {
        F.side = 0;
        F.d = 1.0;
        F.x_J = F.extent / 2.0;
        Joint_Sketch_Draw_Splice_Elevation(F);
        Joint_Sketch_Draw_Splice_Views(F);
    } else {
        // First loop: the elevation of each side drawn; second loop: the
        // views of each side beside it.
        for (int loop = 0; loop < 2; loop++) {
            // Reset for each loop, so the first side drawn is marked in the elevation pass and
            // again in the views pass.
            bool first = true;
            for (int s = 0; s < 2; s++) {
                if (!F.drawn[s]) continue;
                F.first_pass = first;
                first = false;
                F.side = s;
                // Side 1 is the mirror image: its direction is negative and it starts at the other
                // face of the column.
                F.d = s == 0 ? 1.0 : -1.0;
                F.x_J = s == 0 ? F.x_col + F.h_col : F.x_col;
                F.z_T = F.z_side[s];
                if (loop == 0)
                    Joint_Elev_Draw_Side(F);
                else
                    Joint_Elev_Draw_Views(F);
            }
        }
    }

    Plot_End_Element();
    Util_Fprintf(plot_window.plot_doc_stream, " -1\n");
    if (F.plot_file) Plot_Close_DizaVoru();
    // Comes after the window of the main sketch is closed, since the details are drawn separately.
    Joint_Sketch_Draw_Detail_Row(joint, side_arg, scale, stream, detail, F.flat);
    return u;
}

long double Joint_Sketch_Open(double a, double b, double c, double d, double e, double g, double h, double S,
                              FILE *stream)
{
    const double w = a + b;
    // A refusal hands back S unchanged and opens no window.
    if (!(c >= 0.001) || !(w >= 0.001)) return S;
    const double R_x = g + 0.4 + 2.0 * d, R_z = e + 0.4 + h;
    double f = 0.0;
    bool label = false;
    if (S > 0.001) {
        f = 0.1 / S;
        // The given scale is kept only if the sketch with its margins fits into 16 x 5 cm.
        // Otherwise a fitting one is chosen and no scale is printed.
        label = w * f + R_x <= 16.0 && c * f + R_z <= 5.0;
    }
    if (!label) f = Geom2d_Choose_Scale(w, c, 15.6 - 2.0 * d - g, 4.6 - h - e, 1);
    if (!(f > 0.0) || !std::isfinite(f)) return S;
    const double u = 1.0 / f;
    // The paper size, margins included; Joint_Sketch_Close uses it to place the note beside the
    // sketch.
    small_sketch_width = R_x + f * w;
    small_sketch_height = f * c + R_z;
    const double x2 = w + (g + 0.2 + 2.0 * d) * u, z2 = -(h + 0.2) * u;
    Plot_Begin_Window(stream, -0.2 * u, c + (e + 0.2) * u, x2, z2, f, f, 0.0, nullptr);
    Plot_Set_Extended_Mode(1);
    Plot_Begin_Element();
    Plot_Write_Sketch_Start();
    Form_Select_Plot_Pen(0);
    if (label) Plot_Print_Scale_Label(x2, z2, 0, 1, "M ", 0.1 * u);
    return u;
}

void Joint_Sketch_Close(FILE *stream)
{
    Plot_End_Element();
    Util_Fprintf(plot_window.plot_doc_stream, " -1\n");
    OLI_setYPositionCM(stream, 1, -0.5);
    // The note goes beside the sketch, so it is left out when the sketch is 10 cm wide or more.
    if (!(small_sketch_width > 0.1 && small_sketch_width < 10.0 && small_sketch_height > 0.1)) return;
    OLI_storeYPosition(stream, 1);
    // Moves back up by the height of the sketch, so the note starts level with its top. The
    // position stored just before brings the text below the sketch again afterwards.
    OLI_setYPositionCM(stream, 1, -small_sketch_height);
    OLI_setMarginsCM(stream, 1, small_sketch_width + 0.5, 0.0);
    Doc_Set_Para_Format(3);
    Doc_Printf(stream, "In der Skizze sind nur die wesentlichen Abmessungen maßstäblich\n");
    Doc_Printf(stream, "angegeben. Die Geometrie des Anschlusses ist nur angedeutet.\n");
    Doc_End_Paragraph(stream);
    Doc_Set_Para_Format(4);
    OLI_restoreYPosition(stream, 1);
    OLI_setMarginsCM(stream, 1, -8.0, 0.0);
}
