// What the element drawings of the joint view share: the configuration of
// the joint being drawn, the fitted box, the side's origin and the scale.
#pragma once

#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/sections/xsectscreen.h"

struct Joint_View_Ctx {
    const Joint_Geom_Rec *g;
    // Configuration of the joint.
    bool has_column, frame_corner_v1, frame_corner_v2, frame_corner_v3, t_joint_v1, t_joint_v2;
    bool cover_plate_splice;
    // The box as fitted (pixels) and the scale (pixels per mm).
    int x1, y1, x2, y2;
    double s;
    // The side being drawn.
    int side_index;
    int direction;
    int axis_x, top_y;
    // Member corners: top and bottom at the joint end, bottom and top at the
    // far end; they stay for the elements drawn on the member.
    int px[4], py[4];
};

// Values of one cover-plate group as the splice drawing takes them: all 0
// for an empty group or outside the splice; the inner values only with inner
// plates (never for the web group).
struct Joint_View_Group {
    double t_o, b_o, l_o, t_i, b_i, f_o, f_i;
};
Joint_View_Group Joint_View_Group_Values(const Joint_View_Ctx &c, int k);
// How far the right member's top edge lies below the left member's.
double Joint_View_Top_Offset(const Joint_Geom_Rec &g);

// A length in mm as pixels at the view's scale.
int Joint_View_Pix(const Joint_View_Ctx &c, double mm);
void Joint_View_Line(int x1, int y1, int x2, int y2, int colour);
void Joint_View_Quad(const int *x, const int *y, int colour);

void Joint_View_Draw_Member(Joint_View_Ctx &c, int direction);
// Thickness of the plate centred on the joint line of a beam splice: the
// intermediate plate of a welded side, the axis plate between the end
// plates of an end-plate side; 0 for every other joint.
double Joint_View_Axis_Plate_T(const Joint_Geom_Rec &g, const Joint_Side_Rec &S);
// Whether the side's haunch takes part in the elevation.
bool Joint_View_Haunch_Counts(const Joint_View_Ctx &c, const Joint_Side_Rec &S);
// The bolted end-plate joint inside the member of a frame corner of
// variant 1 (after the side's member; uses its lower joint-end corner).
void Joint_View_Draw_Beam_Joint(const Joint_View_Ctx &c);
// The member's web plate of frame corners and T-joints of variant 2.
void Joint_View_Draw_Member_Web_Plate(const Joint_View_Ctx &c);
void Joint_View_Draw_Cover_Plates(Joint_View_Ctx &c);
// The straight end plates of a beam splice or at a column face with their
// flange welds and numbered bolt rows; for a frame corner or T-joint of
// variant 2 the rotated plate, for a frame corner of variant 3 the plate pair.
void Joint_View_Draw_End_Plates(Joint_View_Ctx &c);
// The plate under the member of a frame corner or T-joint of variant 2,
// turned with the member's inclination, with its welds and numbered bolts.
void Joint_View_Draw_Rotated_End_Plate(const Joint_View_Ctx &c);
// The end plate and the column-side plate of a frame corner of variant 3,
// turned by the plates' angle, with the member's and the column's welds to
// them, the bolts across them and their row numbers.
void Joint_View_Draw_Inclined_End_Plates(const Joint_View_Ctx &c);
// The intermediate plate and the flange welds of a welded beam splice.
void Joint_View_Draw_Welded_End(Joint_View_Ctx &c);
void Joint_View_Draw_System_Lines(Joint_View_Ctx &c);
void Joint_View_Draw_System_Points(Joint_View_Ctx &c);
// Width (mm) of a side's section view in the lower strip.
double Joint_View_Strip_Width(const Joint_View_Ctx &c, int k);
void Joint_View_Draw_Section_Strip(Joint_View_Ctx &c);
// Side k's connecting parts in its section view at the centre line x_c and
// the top line y_t: the plates before the member section, the bolts and
// the edge-on end plate after it, then the dimension lines.
void Joint_View_Draw_Section_Plates(const Joint_View_Ctx &c, int k, int x_c, int y_t);
// What lies behind or in the cut: the column face, the tension plate and the
// intermediate plate (first); the ribs above and below the member (last).
void Joint_View_Draw_Section_Backdrop(const Joint_View_Ctx &c, int k, int x_c, int y_t);
// The fillet welds of the flanges and the web as bands (before the member).
void Joint_View_Draw_Section_Welds(const Joint_View_Ctx &c, int k, int x_c, int y_t);
void Joint_View_Draw_Section_Ribs(const Joint_View_Ctx &c, int k, int x_c, int y_t);
void Joint_View_Draw_Section_Bolts(const Joint_View_Ctx &c, int k, int x_c, int y_t);
void Joint_View_Draw_Section_Dimensions(const Joint_View_Ctx &c, int k, int x_c, int y_t);

// The plates at the column for side k: the tension plate's thickness and
// first weld throat as the view shows them (an effective head plate takes
// the tension plate's part), the head plate's thickness, and the column's
// web plate.
struct Joint_View_Column_Plates {
    double t_z, a_z, h_k;
    int web_plate;
    Plate_Rec web;
};
Joint_View_Column_Plates Joint_View_Get_Column_Plates(const Joint_View_Ctx &c, int k);
// The column body with its flanges (nothing without a column).
void Joint_View_Draw_Column(Joint_View_Ctx &c);
void Joint_View_Draw_Column_Web_Plate(Joint_View_Ctx &c);
void Joint_View_Draw_Column_Stiffeners(Joint_View_Ctx &c);
// The tension plate and the head plate across the column.
void Joint_View_Draw_Column_Plates(Joint_View_Ctx &c);

// Triangular ribs at the member end: whether the side shows them, and the
// ribs of the member copy with direction d (after the member body).
bool Joint_View_Ribs_Apply(const Joint_View_Ctx &c, const Joint_Side_Rec &S);
void Joint_View_Draw_Member_Ribs(const Joint_View_Ctx &c, int d);
// The member's transverse web stiffeners (after the ribs); haunch: the
// member's haunch counts.
void Joint_View_Draw_Member_Stiffeners(const Joint_View_Ctx &c, int d, bool haunch);

// A bolt's sizes in pixels: shank and head radius, head and nut height, the
// washers under the head and the nut, the washer radius.
struct Joint_View_Bolt_Pix {
    int r_s, r_h, k, m, w_h, w_n, r_w;
};
Joint_View_Bolt_Pix Joint_View_Bolt_Sizes(const Joint_View_Ctx &c, const Bolt_Rec &b);
// A bolt in side view from its head end to its nut end.
void Joint_View_Side_Bolt(int xa, int ya, int xb, int yb, int orientation, const Joint_View_Bolt_Pix &p);
// The cleats of a flange-cleat side with their bolts.
void Joint_View_Draw_Cleats(Joint_View_Ctx &c);
// The drawing parameters of a member section at (x, y) at the view's scale,
// filled, with a black outline of width 1 and no options.
Sketch_Screen_Xsect_Param_Rec Joint_View_Section_Param(const Joint_View_Ctx &c, int x, int y,
                                                       const Xsect_Rec &section, int fill);
// A member section at (x, y) at the view's scale with a black outline,
// optionally mirrored top to bottom and left to right.
void Joint_View_Draw_Section(const Joint_View_Ctx &c, int x, int y, const Xsect_Rec &section, int fill,
                             bool upside_down, bool mirrored);
// The member's edges over the column head of a frame corner of variant 3
// and the column's faces below it, as broken lines.
void Joint_View_Draw_Hidden_Edges(Joint_View_Ctx &c);
// The dimension labels at an end plate or a welded member end.
void Joint_View_Draw_End_Labels(Joint_View_Ctx &c);
// The dimension labels of a flange-cleat side.
void Joint_View_Draw_Cleat_Labels(Joint_View_Ctx &c);
