#include "stahl_ec3/komponenten/kompsteg.h"

#include <cmath>

#include "mtools/moliplot_text.h"
#include "stahl_ec3/komponenten/komp_sketch.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "ui/plotpens.h"

void Comp_Sketch_Column_Section(const Comp_Column_Sketch &c, FILE *doc, double scale, double x0, double y0,
                                double D_y, Xsect_Rec *drawn)
{
    Xsect_Rec section{};
    if (c.profile) {
        (void)Xsect_Copy(c.profile, &section);
    } else {
        Xsect_Init(&section);
        section.source = 0;
        section.type = 4;
        section.rolled = 1;
        section.h = c.d + 2.0 * (c.s + c.t_f);
        section.t_w = c.t_w;
        section.b_fo = section.b_fu = c.b_1;
        section.t_fo = section.t_fu = c.t_f;
        section.r = c.s;
        (void)Xsect_Complete(&section, nullptr, 0, "");
    }
    Sketch_Xsect_Param_Rec param;
    Sketch_Init_Xsect_Param(&param);
    param.x = x0;
    param.y = y0;
    param.scale = scale;
    param.fill_pen = sketch_style_tab[7].colour;
    param.line = 1;
    param.line_pen = 0;
    param.xsect = &section;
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
    if (drawn) *drawn = section;
}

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

void Comp_Sketch_Doubler_Plate(const Comp_Column_Sketch &c, double X_r, double y_m, double L_p)
{
    if (c.web_plates <= 0 || !c.web_plate) return;
    const double b_s = c.web_plate->b, t_s = c.web_plate->t;
    const double X_p = X_r - (c.t_f + c.s + 0.5 * (c.d + b_s));
    const double y1 = y_m - 0.5 * L_p, y2 = y_m + 0.5 * L_p;
    if (c.a_s <= t_s - 0.001) {
        const double leg = c.a_s * std::sqrt(2.0);
        Sketch_Draw_Rectangle(X_p - leg, y1 - leg, X_p + b_s + leg, y2 + leg, sketch_style_tab[3].colour, 64,
                              -1, 0);
    }
    Sketch_Draw_Rectangle(X_p, y1, X_p + b_s, y2, sketch_style_tab[6].colour, sketch_style_tab[6].filling, 1,
                          2);
    Form_Select_Plot_Pen(0);
}

void Comp_Sketch_Stiffener_Strip(double x_right, double length, double y_top, double t)
{
    Sketch_Draw_Rectangle(x_right - length, y_top - t, x_right, y_top, sketch_style_tab[6].colour,
                          sketch_style_tab[6].filling, 1, 2);
    Comp_Sketch_Edge(x_right, y_top - t, x_right, y_top);
    Comp_Sketch_Edge(x_right - length, y_top - t, x_right - length, y_top);
}
