/*
 * Prints and draws the reinforcement of a column web, meaning web plates and stiffeners, together
 * with the column and beam outlines around it. The print functions write indented text to the
 * report. The sketch functions take the column's dimensions from one read-only Comp_Column_Sketch,
 * and the matching dimension functions recompute the same offsets, so a changed offset in an
 * outline must be changed in its dimensions too. In the section view x0 is the web's centre line
 * and y0 the lower edge; the side view is built leftwards from the right edge X_r.
 */
#include "stahl_ec3/komponenten/kompsteg.h"

#include <cmath>

#include "mtools/moliplot_text.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/komp_sketch.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "ui/plotpens.h"

void Comp_Column_Default_Profile(Xsect_Rec *profile) { (void)Xsect_Set_Default_HE280A(profile); }

// The profile is completed first because the dimensions are read from it afterwards. The result
// refers to the caller's own profile, not to a copy, so it lives only as long as that profile.
const Xsect_Rec &Comp_Column_Take_Profile(Xsect_Rec *profile, double *d, double *t_w, double *t_f,
                                          double *A_v, Matl_Rec *matl)
{
    Xsect_Complete_Values(profile);
    *d = profile->d_w;
    *t_w = profile->t_w;
    *t_f = profile->t_fo;
    *A_v = profile->A_vz;
    Matl_Copy(&profile->matl, matl);
    return *profile;
}

void Comp_Print_Web_Plates(FILE *doc, int n, const Plate_Rec *plate, double a_s, int extra_info,
                           const char *weld_text)
{
    // Leaves before the indent is raised, so raising and lowering stay paired, and before the
    // plate is used.
    if (n <= 0) return;
    const char *P = doc_message_prefix;
    Doc_Printf(doc, "%sVerstärkung des Stützenstegs durch %d Stegblech(e):\n", P, n);
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
    (void)Plate_Print_Dimensions(plate, doc, 96, extra_info, "s");
    if (a_s > 0.1) Doc_Printf(doc, "%s%s a╬\\s╬r = %.1lf mm\n", P, weld_text, a_s);
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
}

// Has no count to test, so the caller decides whether there are stiffeners. A null distance_text
// drops the distance line and d_st is then ignored; a cope of 0.1 mm or less is not printed.
void Comp_Print_Stiffeners(FILE *doc, const Plate_Rec *stiffener, int flags, int extra_info,
                           const char *distance_text, double d_st, double c_st)
{
    const char *P = doc_message_prefix;
    Doc_Printf(doc, "%sVerstärkung des Stützenstegs durch Stegsteifen:\n", P);
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
    (void)Plate_Print_Dimensions(stiffener, doc, flags, extra_info, "st");
    if (distance_text) Doc_Printf(doc, "%s%s d╬\\st╬r = %.1lf mm\n", P, distance_text, d_st);
    if (c_st > 0.1) Doc_Printf(doc, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n", P, c_st);
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
}

void Comp_Sketch_Column_Section(const Comp_Column_Sketch &c, FILE *doc, double scale, double x0, double y0,
                                double D_y, Xsect_Rec *drawn)
{
    // Draws from a local section, either copied from the library profile or built from the
    // typed-in dimensions. The depth is then d + 2 (s + t_f): 196 + 2 · (24 + 13) = 270 mm.
    Xsect_Rec section{};
    if (c.profile)
        (void)Xsect_Copy(c.profile, &section);
    else
        Comp_Sketch_Param_Section(&section, 4, 1, c.d + 2.0 * (c.s + c.t_f), c.t_w, c.b_1, c.t_f, c.s);
    Sketch_Xsect_Param_Rec param;
    Comp_Sketch_Section_Param(&param, &section, scale, x0, y0, sketch_style_tab[7].colour);
    param.web_plate_count = c.web_plates;
    param.web_plate = c.web_plate;
    param.web_plate_weld = c.a_s;
    param.stiffeners = c.stiffeners;
    param.stiffener = c.stiffener;
    param.stiffener_snipe = c.cope;
    param.stiffener_from_top = c.last_option;
    (void)Sketch_Draw_Xsect(&param, doc, 0, 0, 0);
    Plot_Printf(x0, y0 - 0.2 * D_y, 2, 4, "Stützenprofil");
    Form_Select_Plot_Pen(0);
    // Hands back the section as drawn, so that dimensions added later can use its h and t_w even
    // when no profile was given.
    if (drawn) *drawn = section;
}

// Works leftwards from X_r: with X_r = 300, t_f = 13, s = 24 and d = 196 the inner flange faces
// lie at 287 and 43 and the left edge at 30. Each edge follows the fills that meet at it, so they
// do not paint over it.
void Comp_Sketch_Column_Side(const Comp_Column_Sketch &c, double X_r, double y0, double H)
{
    const double t_f = c.t_f, zone = 2.0 * c.s + c.d;
    const double inner_r = X_r - t_f, inner_l = inner_r - zone;
    Comp_Sketch_Style_Rect(X_r, y0, inner_r, y0 + H, 7);
    Comp_Sketch_Edge(X_r, y0, X_r, y0 + H);
    Comp_Sketch_Style_Rect(inner_r, y0, inner_l, y0 + H, 1);
    Comp_Sketch_Edge(inner_r, y0, inner_r, y0 + H);
    Comp_Sketch_Style_Rect(inner_l, y0, inner_l - t_f, y0 + H, 7);
    Comp_Sketch_Edge(inner_l, y0, inner_l, y0 + H);
    Comp_Sketch_Edge(inner_l - t_f, y0, inner_l - t_f, y0 + H);
    // The ends of the root radii.
    Comp_Sketch_Dashed_Begin();
    Form_Plot_Line(inner_r - c.s, y0, inner_r - c.s, y0 + H, sketch_style_tab[7].colour, 1);
    Form_Plot_Line(inner_l + c.s, y0, inner_l + c.s, y0 + H, sketch_style_tab[7].colour, 1);
    Comp_Sketch_Dashed_End();
}

void Comp_Sketch_Section_Plate_Dims(const Comp_Column_Sketch &c, const Xsect_Rec &s, double x0, double y0,
                                    double x_w)
{
    if (c.web_plates <= 0 || !c.web_plate) return;
    const double t_s = c.web_plate->t, b_s = c.web_plate->b;
    const double x_l = x0 - s.t_w / 2.0, y_h = y0 + s.h / 2.0;
    Comp_Sketch_Dimension(x_l, y_h, x_l - t_s, y_h, 2);
    // Centres the plate on the straight web part: t_f = 13, s = 24, d = 196 and b_s = 170 give 13
    // + 24 + 98 - 85 = 50 above y0.
    const double y_p = y0 + c.t_f + c.s + c.d / 2.0 - b_s / 2.0;
    Comp_Sketch_Dimension(x_w, y_p, x_w, y_p + b_s, 2);
}

void Comp_Sketch_Outstand_Dims(const Xsect_Rec &s, double b_st, double x0, double y)
{
    const double half = s.t_w / 2.0;
    Comp_Sketch_Dimension(x0 + half, y, x0 - half, y, 0);
    Comp_Sketch_Dimension(x0 + half + b_st, y, x0 + half, y, -2);
    Comp_Sketch_Dimension(x0 - half, y, x0 - half - b_st, y, 2);
}

// Stacks flange, radius and straight web part upwards from y0, each starting where the last ended;
// the upper radius and flange get no dimension. The caller picks the code for the radius.
void Comp_Sketch_Column_Stack_Dims(const Comp_Column_Sketch &c, double x, double y0, int s_code)
{
    Comp_Sketch_Dimension(x, y0, x, y0 + c.t_f, -2);
    Comp_Sketch_Dimension(x, y0 + c.t_f, x, y0 + c.t_f + c.s, s_code);
    Comp_Sketch_Dimension(x, y0 + c.t_f + c.s, x, y0 + c.t_f + c.s + c.d, 2);
}

void Comp_Sketch_Column_Side_Dims(const Comp_Column_Sketch &c, double X_r, double y)
{
    Comp_Sketch_Dimension(X_r, y, X_r - c.t_f, y, -2);
    Comp_Sketch_Dimension(X_r - c.t_f, y, X_r - c.t_f - c.s, y, 0);
    Comp_Sketch_Dimension(X_r - c.t_f - c.s, y, X_r - c.t_f - c.s - c.d, y, 2);
}

void Comp_Sketch_Doubler_Plate(const Comp_Column_Sketch &c, double scale, double X_r, double y_m, double L_p,
                               double y_dim)
{
    if (c.web_plates <= 0 || !c.web_plate) return;
    const double b_s = c.web_plate->b, t_s = c.web_plate->t;
    // Left edge of the plate, centred between the flanges: X_r = 300, t_f = 13, s = 24, d = 196
    // and b_s = 170 give 300 - (37 + 183) = 80.
    const double X_p = X_r - (c.t_f + c.s + 0.5 * (c.d + b_s));
    const double y1 = y_m - 0.5 * L_p, y2 = y_m + 0.5 * L_p;
    // The fillet is drawn only while its throat stays below the plate thickness; at a_s = t_s it
    // is left out. The weld rectangle comes first and is larger by one leg (a · √2, about 7.1 for
    // a = 5) on every side, so the plate drawn over it leaves a border.
    if (c.a_s <= t_s - 0.001) {
        // A fillet weld all round the plate.
        const double leg = c.a_s * std::sqrt(2.0);
        Sketch_Draw_Rectangle(X_p - leg, y1 - leg, X_p + b_s + leg, y2 + leg, sketch_style_tab[3].colour, 64,
                              -1, 0);
        Sketch_Draw_Fillet_Weld_Symbol(X_p + b_s / 2.0, y2, c.a_s, 0, scale, -1, 1, 0);
    }
    Sketch_Draw_Rectangle(X_p, y1, X_p + b_s, y2, sketch_style_tab[6].colour, sketch_style_tab[6].filling, 1,
                          2);
    Comp_Sketch_Dimension(X_p + b_s, y_dim, X_p, y_dim, 2);
}

double Comp_Sketch_Stiffener_Length(double l, double zone, double margin)
{
    // Both limits are strict: with zone 244 and margin 10 a length of 200 is kept, while 0 or 234
    // gives the full 244.
    return l > 0.1 && l < zone - margin ? l : zone;
}

void Comp_Sketch_Stiffener_Strip(double x_right, double length, double y_top, double t)
{
    Sketch_Draw_Rectangle(x_right - length, y_top - t, x_right, y_top, sketch_style_tab[6].colour,
                          sketch_style_tab[6].filling, 1, 2);
    Comp_Sketch_Edge(x_right, y_top - t, x_right, y_top);
    Comp_Sketch_Edge(x_right - length, y_top - t, x_right - length, y_top);
}

// y_low and y_high are the centre lines of the flanges, not the outer edges: 0 and 290 with t = 10
// give a beam from -5 to 295. Only the end at x_1 gets a closing edge; the one at x_2 stays open.
void Comp_Sketch_Beam_Side(double x_1, double x_2, double y_low, double y_high, double t)
{
    const double h = t / 2.0;
    Comp_Sketch_Style_Rect(x_1, y_low - h, x_2, y_low + h, 7);
    Comp_Sketch_Edge(x_1, y_low - h, x_2, y_low - h);
    Comp_Sketch_Style_Rect(x_1, y_low + h, x_2, y_high - h, 1);
    Comp_Sketch_Edge(x_1, y_low + h, x_2, y_low + h);
    Comp_Sketch_Style_Rect(x_1, y_high - h, x_2, y_high + h, 7);
    Comp_Sketch_Edge(x_1, y_high - h, x_2, y_high - h);
    Comp_Sketch_Edge(x_1, y_high + h, x_2, y_high + h);
    Comp_Sketch_Edge(x_1, y_low - h, x_1, y_high + h);
}

// Expects the leg, not the throat, so a caller holding a throat must multiply it by √2 first.
void Comp_Sketch_Flange_Weld_Triangles(double x, double y_low, double y_high, double leg)
{
    Sketch_Draw_Weld_Triangle(x, y_low, leg, 0, sketch_style_tab[3].colour, 1, 0);
    Sketch_Draw_Weld_Triangle(x, y_high, leg, 3, sketch_style_tab[3].colour, 1, 0);
}
