// Parts on the column of the elevation that belong to one side: the plate
// that takes the beam's tension flange force at an end-plate side, the
// column-side plate of a frame corner, the side's rows of intermediate
// stiffeners and the diagonal stiffener of a frame corner.
#include <algorithm>
#include <cmath>

#include "mtools/dizavoru.h"
#include "mtools/moliplot.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/sketch/skizze_elev.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "ui/plotpens.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double SQRT2 = 1.4142135623730951;
constexpr double DEG = 0.017453292519943295;
constexpr int WELD_COLOUR = 2;

// The clear web of the column between its flanges, and the inner face of
// the flange the side's beam meets.
struct Column_Web {
    double x_left, x_right; // inner faces of the flanges
    double x_near;          // the face at the side's beam
    double dir;             // from the near face into the web: -1 side 0, +1 side 1
};

Column_Web Web_Of(const Joint_Sketch_Frame_Rec &F)
{
    const Xsect_Rec &C = F.joint->geom.column;
    Column_Web W{};
    W.x_left = F.x_col + C.t_fo;
    W.x_right = F.x_col + F.h_col - C.t_fu;
    W.x_near = F.side == 0 ? W.x_right : W.x_left;
    W.dir = F.side == 0 ? -1.0 : 1.0;
    return W;
}

// The fillet welds of a horizontal plate, t thick and centred on z, at a
// flange face x_face; the plate lies on the side `into` (+1 right of the
// face, -1 left). Legs a·√2 above and below the plate.
void Face_Welds(double x_face, double z, double t, double a, double into)
{
    if (!(a > 0.1)) return;
    const double leg = a * SQRT2;
    // Angles counter-clockwise on the paper from +x; the plate's upper face
    // has the weld above it, the lower face below it.
    const double up = into > 0.0 ? 0.0 : PI / 2.0, down = into > 0.0 ? 1.5 * PI : PI;
    Sketch_Draw_Weld_Triangle_Rotated(x_face, z - t / 2.0, leg, up, PI / 2.0, WELD_COLOUR, 1, 0);
    Sketch_Draw_Weld_Triangle_Rotated(x_face, z + t / 2.0, leg, down, PI / 2.0, WELD_COLOUR, 1, 0);
}

// The level at x of the centre line of a plate across the web whose level
// at x_J is z: under a sloped column head the plate runs parallel to it.
double Plate_Level(const Joint_Sketch_Frame_Rec &F, double z, double x)
{
    const double slope = Joint_Elev_Head_Slope(F);
    return slope != 0.0 ? z + slope * (x - F.x_J) : z;
}

// The welds of a plate across the web at a flange face; under a sloped
// column head the plate runs parallel to it, z being its level at x_J.
void Plate_Welds(const Joint_Sketch_Frame_Rec &F, double x_face, double z, double t, double a, double into)
{
    if (Joint_Elev_Head_Slope(F) != 0.0)
        Joint_Elev_Sloped_Face_Welds(F, x_face, Plate_Level(F, z, x_face), t, a, into);
    else
        Face_Welds(x_face, z, t, a, into);
}

// A plate across the column web from the near flange face, t thick, of the
// length l (the whole clear web when l is not given or longer), centred on
// z (under a sloped column head parallel to it, z its level at x_J); fill
// colour and filling as given, outlined in colour 0 with line pen 1.
// Returns the far end of the plate and whether it reaches the far flange.
double Web_Plate(const Joint_Sketch_Frame_Rec &F, const Column_Web &W, double z, double t, double l, int fill,
                 int filling, bool *reaches)
{
    const double clear = W.x_right - W.x_left;
    const bool full = !(l >= 0.1 && l < clear - 0.001);
    const double x_far = W.x_near + W.dir * (full ? clear : l);
    if (reaches) *reaches = full;
    if (Joint_Elev_Head_Slope(F) != 0.0) {
        Joint_Elev_Sloped_Web_Plate(F, W.x_near, Plate_Level(F, z, W.x_near), x_far, t, fill, filling);
        return x_far;
    }
    Joint_Elev_Outline_Layer(F);
    Sketch_Draw_Band(W.x_near, z, x_far, z, 0.0, t, fill, filling, -1, -1);
    Joint_Elev_Weld_Layer(F);
    const double x1 = std::min(W.x_near, x_far), x2 = std::max(W.x_near, x_far);
    Form_Plot_Line(x1, z - t / 2.0, x2, z - t / 2.0, 0, 1);
    Form_Plot_Line(x2, z - t / 2.0, x2, z + t / 2.0, 0, 1);
    Form_Plot_Line(x2, z + t / 2.0, x1, z + t / 2.0, 0, 1);
    Form_Plot_Line(x1, z + t / 2.0, x1, z - t / 2.0, 0, 1);
    return x_far;
}

// The column-side plate of a frame corner of the first variant with an end
// plate: it takes the place of the tension plate there.
bool Column_Side_Plate(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    return E.side->conn_type == JOINT_CONN_END_PLATE && g.state == JOINT_FRAME_CORNER && g.variant == 1 &&
           g.head_plate_t > 0.1;
}

// The plate at the beam's top flange level that takes the tension flange
// force of an end-plate side when the joint's head plate is effective (else
// that part is the column stiffener at the flange level), with its welds to
// the column flanges: a1 at the flange the beam meets, a2 at the far one.
bool Tension_Plate(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E, Plate_Rec *P, double *a1,
                   double *a2)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    if (!F.column || E.side->conn_type != JOINT_CONN_END_PLATE || !g.head_plate_effective) return false;
    if (Column_Side_Plate(F, E)) return false;
    int exists = 0;
    double cutout = 0.0;
    Joint_Get_Tension_Plate(&g, F.side, 0, &exists, &cutout, a1, a2, P);
    return exists && P->l > 0.1 && P->t > 0.1;
}

void Draw_Tension_Plate(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E, const Column_Web &W)
{
    Plate_Rec P{};
    double a1 = 0.0, a2 = 0.0;
    if (!Tension_Plate(F, E, &P, &a1, &a2)) return;
    const double z = F.z_T + E.t_fo / 2.0;
    bool reaches = false;
    const double x_far = Web_Plate(F, W, z, P.t, P.l, SKETCH_FILLER_COLOUR, SKETCH_FILLER_FILLING, &reaches);
    Plate_Welds(F, W.x_near, z, P.t, a1, W.dir);
    if (reaches) Plate_Welds(F, x_far, z, P.t, a2, -W.dir);
    // The symbols on the plate's lower face where they stand, which under a
    // sloped head is not at the level z.
    const double x1 = std::min(W.x_near, x_far), len = std::fabs(x_far - W.x_near);
    const double x2 = x1 + (F.side == 0 ? 0.4 : 0.7) * len;
    const int q = F.side == 0 ? 2 : 3;
    if (a1 > 0.1)
        Sketch_Draw_Double_Fillet_Weld_Symbol(W.x_near, Plate_Level(F, z, W.x_near) + P.t / 2.0, a1, q, F.u,
                                              -1, 1, 0);
    if (a2 > 0.1)
        Sketch_Draw_Double_Fillet_Weld_Symbol(x2, Plate_Level(F, z, x2) + P.t / 2.0, a2, q, F.u, -1, 1, 0);
    Form_Select_Plot_Pen(0);
}

// The column-side plate of a frame corner of the first variant: the plate
// on the column head from the end plate's top, over the column's depth,
// with the tension plate's welds when the head plate is effective.
void Draw_Column_Side_Plate(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    if (!Column_Side_Plate(F, E)) return;
    const double t = g.head_plate_t;
    const double x1 = F.x_col, x2 = F.x_col + F.h_col, z1 = F.z_T - E.o_t, z2 = z1 + t;
    Joint_Elev_Outline_Layer(F);
    Sketch_Draw_Rectangle(x1, z1, x2, z2, SKETCH_FLANGE_COLOUR, SKETCH_FLANGE_FILLING, -1, -1);
    Joint_Elev_Weld_Layer(F);
    Form_Plot_Line(x1, z1, x2, z1, 0, 1);
    Form_Plot_Line(x2, z1, x2, z2, 0, 1);
    Form_Plot_Line(x2, z2, x1, z2, 0, 1);
    Form_Plot_Line(x1, z2, x1, z1, 0, 1);
    if (!g.head_plate_effective) return;
    int exists = 0;
    double cutout = 0.0, a1 = 0.0, a2 = 0.0;
    Plate_Rec P{};
    Joint_Get_Tension_Plate(&g, F.side, 0, &exists, &cutout, &a1, &a2, &P);
    if (!(a1 > 0.1)) return;
    // Under the plate against the column's far face; the end plate lies
    // against the face at the beam.
    const double leg = a1 * SQRT2, x_far = F.side == 0 ? x1 : x2;
    Sketch_Draw_Weld_Triangle_Rotated(x_far, z2, leg, F.side == 0 ? PI : 1.5 * PI, PI / 2.0, WELD_COLOUR, 1,
                                      0);
    Sketch_Draw_Double_Fillet_Weld_Symbol(x_far, z2, a1, F.side == 0 ? 2 : 3, F.u, -1, 1, 0);
    if (a2 > 0.1)
        Sketch_Draw_Double_Fillet_Weld_Symbol(x1 + (F.side == 0 ? 0.4 : 0.7) * F.h_col, z2, a2,
                                              F.side == 0 ? 2 : 3, F.u, -1, 1, 0);
    Form_Select_Plot_Pen(0);
}

// The side's intermediate stiffeners: rows at the side's distance below the
// upper stiffener level and on at that pitch, as many as the side has and
// while a row still lies within the column as drawn; thickness and length
// of their own or those of the column stiffeners, their welds those of the
// column stiffeners. The first row's distance is dimensioned.
void Draw_Stiffener_Rows(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E, const Column_Web &W)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    const Joint_Side_Rec &s = *E.side;
    if (s.inter_stiffeners < 1 || g.state == JOINT_BEAM_SPLICE) return;
    const double pitch = s.inter_stiffener_d;
    const double t = s.inter_stiffener_t > 0.1 ? s.inter_stiffener_t : g.col_stiffener.t;
    if (!(pitch > 0.1) || !(t > 0.001)) return;
    const double l = s.inter_stiffener_l > 0.1 ? s.inter_stiffener_l : g.col_stiffener.l;
    const double a = g.col_stiffener_a_f;
    const double z_ref = F.z_T + (g.col_value > 0.001 ? g.col_value : E.t_fo / 2.0);
    const int count = std::min(s.inter_stiffeners, static_cast<int>(JOINT_MAX_ROWS));
    for (int k = 1; k <= count; k++) {
        const double z = z_ref + k * pitch;
        if (!(z + t / 2.0 <= F.z_H)) break;
        bool reaches = false;
        const double x_far = Web_Plate(F, W, z, t, l, SKETCH_FILLER_COLOUR, SKETCH_FILLER_FILLING, &reaches);
        Joint_Elev_Web_Plate_Welds(F, W.x_near, x_far, W.dir, z, t, a, reaches && g.col_stiffener_full);
    }
    Form_Select_Plot_Pen(0);
    if (F.plot_file) {
        Plot_Set_Layer(2);
        Plot_Select_Pen(0);
    }
    const double x_d = F.x_J - 0.6 * E.h * F.d;
    if (z_ref + pitch + t / 2.0 <= F.z_H) Joint_Sketch_Dimension(x_d, z_ref, x_d, z_ref + pitch, -2);
    Joint_Elev_Outline_Layer(F);
}

// The diagonal stiffener across the column web of a frame corner of the
// first variant, from the corner at the top flange level on the far flange
// to the bottom flange level at the flange the beam meets, centred in the
// panel; with the tension plate's flange weld at both ends.
void Draw_Diagonal_Stiffener(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E,
                             const Column_Web &W)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    if (g.state != JOINT_FRAME_CORNER || g.variant != 1 || !g.col_diag_present) return;
    const double t = g.col_diag_stiffener.t;
    if (!(t > 0.001)) return;
    const double z_top = F.z_T + E.t_fo / 2.0, z_bot = E.z_U - E.t_fu / 2.0;
    const double c = W.x_right - W.x_left, y = z_bot - z_top;
    if (!(c > 0.1) || !(y > 0.1)) return;
    double alpha = g.col_diag_angle * DEG;
    if (!(alpha > 0.001 && alpha < PI / 2.0)) alpha = std::atan2(y, c);
    const double l = g.col_diag_stiffener.l > 0.1 ? g.col_diag_stiffener.l : std::hypot(c, y);
    const double x_m = (W.x_left + W.x_right) / 2.0, z_m = (z_top + z_bot) / 2.0;
    // Turned by 90° less the stiffener's angle: down towards the beam's side.
    const double turn = -W.dir * (PI / 2.0 - alpha);
    Joint_Elev_Outline_Layer(F);
    Sketch_Draw_Rotated_Rectangle(x_m, z_m, t, l, turn, SKETCH_FILLER_COLOUR, SKETCH_FILLER_FILLING, 1, 0);
    int exists = 0;
    double cutout = 0.0, a1 = 0.0, a2 = 0.0;
    Plate_Rec P{};
    Joint_Get_Tension_Plate(&g, F.side, 0, &exists, &cutout, &a1, &a2, &P);
    if (!(a1 > 0.1)) {
        Form_Select_Plot_Pen(0);
        return;
    }
    Joint_Elev_Weld_Layer(F);
    // The ends on the stiffener's axis; each weld in the acute corner
    // between the diagonal and the level it meets.
    const double ex = -W.dir * std::cos(alpha) * l / 2.0, ez = std::sin(alpha) * l / 2.0;
    const double leg = a1 * SQRT2;
    const double start_top = W.dir < 0.0 ? -alpha : PI, start_bot = W.dir < 0.0 ? PI - alpha : 0.0;
    Sketch_Draw_Weld_Triangle_Rotated(x_m - ex, z_m - ez, leg, start_top, alpha, WELD_COLOUR, 1, 0);
    Sketch_Draw_Weld_Triangle_Rotated(x_m + ex, z_m + ez, leg, start_bot, alpha, WELD_COLOUR, 1, 0);
    Sketch_Draw_Double_Fillet_Weld_Symbol(x_m - ex, z_m - ez, a1, 2, F.u, -1, 1, 0);
    Sketch_Draw_Double_Fillet_Weld_Symbol(x_m + ex, z_m + ez, a1, 2, F.u, -1, 1, 0);
    Form_Select_Plot_Pen(0);
}

} // namespace

void Joint_Elev_Web_Plate_Welds(const Joint_Sketch_Frame_Rec &F, double x_near, double x_far, double dir,
                                double z, double t, double a, bool far)
{
    if (!(a > 0.1)) return;
    Plate_Welds(F, x_near, z, t, a, dir);
    if (far) Plate_Welds(F, x_far, z, t, a, -dir);
    const double x_s = std::min(x_near, x_far) + 0.4 * std::fabs(x_far - x_near);
    Sketch_Draw_Double_Fillet_Weld_Symbol(x_s, Plate_Level(F, z, x_s) - t / 2.0, a, 0, F.u, -1, 1, 0);
}

void Joint_Elev_Weld_Layer(const Joint_Sketch_Frame_Rec &F)
{
    if (!F.plot_file) return;
    Plot_Set_Layer(1);
    Plot_Select_Pen(1);
}

void Joint_Elev_Outline_Layer(const Joint_Sketch_Frame_Rec &F)
{
    if (!F.plot_file) return;
    Plot_Set_Layer(0);
    Plot_Select_Pen(2);
}

void Joint_Elev_Hidden_Lines(const Joint_Sketch_Frame_Rec &F)
{
    if (!F.plot_file) return;
    Plot_Select_Pen(6);
    Plot_Select_Line_Type(3);
}

void Joint_Elev_Solid_Lines(const Joint_Sketch_Frame_Rec &F)
{
    if (!F.plot_file) return;
    Plot_Select_Pen(2);
    Plot_Select_Line_Type(0);
}

bool Joint_Elev_Tension_Plate_At_Top(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E)
{
    Plate_Rec P{};
    double a1 = 0.0, a2 = 0.0;
    return Tension_Plate(F, E, &P, &a1, &a2);
}

void Joint_Elev_Draw_Column_Parts(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E)
{
    if (!F.column) return;
    const Column_Web W = Web_Of(F);
    Draw_Tension_Plate(F, E, W);
    Draw_Column_Side_Plate(F, E);
    Draw_Stiffener_Rows(F, E, W);
    Draw_Diagonal_Stiffener(F, E, W);
    Form_Select_Plot_Pen(0);
}
