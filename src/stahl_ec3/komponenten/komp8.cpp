/*
 * Computes the tension force that a beam web carries over its effective width, and checks, stores,
 * reports and draws the component. Comp8_Calc first forms the resistance of the web and then lets
 * limit_by_welds lower it, so both steps share F_t_wb_Rd and their order matters. Comp8_Refresh
 * supplies the annex factors and Comp8_Check validates the input and completes the material; both
 * belong before Calc, which itself only guards against vanishing partial factors. Callers that
 * want the ultimate strength or a certain weld method set these after Comp8_Read, which resets
 * them.
 */
#include "stahl_ec3/komponenten/komp8.h"

#include <algorithm>
#include <cmath>

#include "mtools/moliarrow.h"
#include "output/datafld.h"
#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/elements/weldres.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/komp_sketch.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "ui/plotpens.h"

namespace {

// Called for detail 1 and above: 1 gives a single line, higher values a heading with an indented
// line.
void print_effective_width(const Comp8_Rec *rec, FILE *doc, int detail)
{
    const char *P = doc_message_prefix;
    if (detail == 1) {
        Doc_Printf(doc, "%swirksame Breite b╬\\eff,t,wb╬r = %.1lf mm  (l╬\\eff╬r aus Gk 5)\n", P,
                   rec->eff_width_tension);
        return;
    }
    Doc_Printf(doc, "%s╬Hwirksame Breite\n", P);
    // The indent is changed relative to the current one, so the same 0.3 has to be taken back at
    // the end or the rest of the document stays shifted.
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
    Doc_Printf(
        doc,
        "%swirksame Breite des Trägerstegs mit Zugbeanspruchung b╬\\eff,t,wb╬r = %.1lf mm  (l╬\\eff╬r aus Gk "
        "5)\n",
        P, rec->eff_width_tension);
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
}

// Prints F_t_wb_Rd as it stands in the record next to the web formula. It therefore has to run
// before limit_by_welds, which may replace the value by that of the welds. m is the material for
// the web thickness, so the strengths shown are those used in the calculation.
void print_web(const Comp8_Rec *rec, const Matl_Rec &m, FILE *doc, int detail)
{
    const char *P = doc_message_prefix, *x = doc_mult_dot;
    Doc_Printf(doc, "%s%sTragfähigkeit eines Trägerstegs mit Zugbeanspruchung\n", P, detail >= 2 ? "╬H" : "");
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
    const double F = Unit_N_To_kN(rec->F_t_wb_Rd);
    if (rec->ultimate) {
        Doc_Printf(doc, "%sF╬\\t,wb,Rd╬r = b╬\\eff,t,wb╬r%st╬\\wb╬r%sf╬\\u,wb╬r / └╬\\M2╬r = %.1lf kN", P, x,
                   x, F);
        if (detail >= 2)
            Doc_Printf(doc, ",  f╬\\u,wb╬r = %.1lf N/mm²,  └╬\\M2╬r = %.2lf", m.f_u, rec->gamma_M2);
    } else {
        Doc_Printf(doc, "%sF╬\\t,wb,Rd╬r = b╬\\eff,t,wb╬r%st╬\\wb╬r%sf╬\\y,wb╬r / └╬\\M0╬r = %.1lf kN", P, x,
                   x, F);
        if (detail >= 2) Doc_Printf(doc, ",  f╬\\y,wb╬r = %.1lf N/mm²", m.f_y);
    }
    Doc_Printf(doc, "\n");
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
}

// The two welds between the plate and the web: 2 f_vw,d a b_eff (simplified
// method) or sqrt 2 f1w,d a b_eff (directional method, the weld stressed
// across its axis in the plane of the web). The smaller of web and welds governs.
void limit_by_welds(Comp8_Rec *rec, FILE *doc, int detail)
{
    const char *P = doc_message_prefix, *x = doc_mult_dot;
    // The record holds no data of the end plate, so a plate with the thickness and material of the
    // web stands for both joined parts in the weld strength.
    Plate_Rec plate{};
    Plate_Init(&plate);
    plate.t = rec->web_thickness;
    Matl_Copy(&rec->material, &plate.material);
    // At detail 0 the strength functions get no document, and only the resulting weld force is
    // printed here.
    FILE *lines = detail >= 1 ? doc : nullptr;
    const double a = rec->weld_throat, b = rec->eff_width_tension;
    // Any value other than 1 means the directional method, including the 0 that Comp8_Init leaves.
    const bool simplified = rec->weld_method == 1;
    // The root of 2 follows from the throat at 45°: each weld carries F / 2, so the normal and the
    // transverse shear stress are both F / (2 sqrt 2 a b). The equivalent stress sqrt(s² + 3 t²)
    // is then twice that, F / (sqrt 2 a b), and equating it to f1w,d gives the formula. With a = 4
    // and b = 100 mm the strength is multiplied by 566 mm², against 800 mm² in the simplified
    // method.
    const double F_w =
        simplified
            ? 2.0 * Weld_Calc_Shear_Strength(&plate, &plate, rec->gamma_M2, lines, detail) * a * b
            : std::sqrt(2.0) * Weld_Calc_Strength_Cond1(&plate, &plate, rec->gamma_M2, lines, detail) * a * b;
    if (doc) {
        Doc_Printf(doc, "%sZugtragfähigkeit der Schweißnähte:  F╬\\t,w,Rd╬r", P);
        if (detail >= 1) {
            if (simplified)
                Doc_Printf(doc, " = 2%sf╬\\vw,d╬r%sa%sb╬\\eff,t╬r", x, x, x);
            else
                Doc_Printf(doc, " = 2╬/1/2%sf╬\\1w,d╬r%sa%sb╬\\eff,t╬r", x, x, x);
        }
        Doc_Printf(doc, " = %.2lf kN", Unit_N_To_kN(F_w));
    }
    // The welds govern only if they are weaker by more than 0.01 N, so equal values count as web
    // failure. Because the comparison is negated, a NaN weld force also leaves the web value in
    // place.
    if (!(F_w < rec->F_t_wb_Rd - 0.01)) {
        if (doc) Doc_Printf(doc, "  (‗ %.2lf kN, nicht maßgebend)\n", Unit_N_To_kN(rec->F_t_wb_Rd));
        return;
    }
    rec->F_t_wb_Rd = F_w;
    if (doc) {
        if (detail >= 2) Doc_Printf(doc, ",  a = %.1lf mm,  b╬\\eff,t╬r = %.1lf mm", a, b);
        Doc_Printf(doc, "\n%sGesamttragfähigkeit des Blechs:  F╬\\t,wb,Rd╬r = F╬\\t,w,Rd╬r = %.2lf kN\n", P,
                   Unit_N_To_kN(F_w));
    }
}

} // namespace

// Returns 1 without a record, otherwise the verdict of the shared closing rule on the final
// resistance, after the welds have had their say. Without a document the same values are computed
// silently.
int Comp8_Calc(Comp8_Rec *rec, FILE *doc, int detail)
{
    if (!rec) return 1;
    Comp8_Clear_Result(rec);
    if (doc && detail >= 1) print_effective_width(rec, doc, detail);
    Matl_Rec m{};
    // The strengths for this thickness go into a local copy, so the material in the record stays
    // as entered.
    Matl_Copy_For_Thickness(&rec->material, &m, rec->web_thickness);
    const double A = rec->eff_width_tension * rec->web_thickness;
    // A factor of 0.001 or less gives a resistance of 0 instead of a division by nearly zero.
    // Example with f_y: b = 100 mm and t = 8 mm give A = 800 mm², and 235 N/mm² with gamma_M0 =
    // 1.0 gives 188000 N, printed as 188.0 kN.
    if (rec->ultimate)
        rec->F_t_wb_Rd = rec->gamma_M2 > 0.001 ? A * m.f_u / rec->gamma_M2 : 0.0;
    else
        rec->F_t_wb_Rd = rec->gamma_M0 > 0.001 ? A * m.f_y / rec->gamma_M0 : 0.0;
    if (doc) print_web(rec, m, doc, detail);
    // A throat of up to 0.1 mm counts as no weld. Comp8_Check and Comp8_Report_Input use the same
    // limit, so the three have to change together.
    if (!rec->ignore_welds && rec->weld_throat > 0.1) limit_by_welds(rec, doc, detail);
    return Comp_Apply_Closing_Rule(rec->F_t_wb_Rd, doc);
}

void Comp8_Clear_Result(Comp8_Rec *rec)
{
    if (!rec) return;
    rec->status = 0;
    rec->F_t_wb_Rd = 0.0;
}

// Everything not set here is zero, including both partial factors, which stay unusable until
// Comp8_Refresh or the user fills them.
void Comp8_Init(Comp8_Rec *rec)
{
    if (!rec) return;
    *rec = Comp8_Rec{};
    rec->normed = 1;
    Matl_Init(&rec->material);
}

// Does nothing when normed is 0, so factors typed by the user survive.
void Comp8_Refresh(Comp8_Rec *rec)
{
    if (!rec || !rec->normed) return;
    const Comp_Annex_Factors f = Comp_Get_Annex_Factors();
    rec->gamma_M0 = f.gamma[0];
    rec->gamma_M2 = f.gamma[2];
}

// Init has to come first because it wipes the record, and Refresh needs the normed = 1 that it
// sets. The weld throat stays 0, so the welds do not limit the default web.
void Comp8_Set_Defaults(Comp8_Rec *rec)
{
    if (!rec) return;
    Comp8_Init(rec);
    Matl_Set_From_Grade(&rec->material);
    rec->web_thickness = 8.0;
    rec->eff_width_tension = 100.0;
    Comp8_Refresh(rec);
}

// Returns 1 for unusable input and 0 otherwise, also for a null record. It is not read-only: it
// completes the material in the record.
int Comp8_Check(Comp8_Rec *rec, FILE *doc, int, int msg)
{
    if (!rec) return 0;
    int failed = 0;
    // Written as negated comparisons so that NaN fails as well.
    if (!(rec->web_thickness >= 0.01) || !(std::fabs(rec->eff_width_tension) >= 0.01)) failed = 1;
    // The results are joined with |=, which does not short-circuit, so the later checks still run
    // and can report after an earlier failure.
    failed |= Matl_Check(&rec->material, rec->web_thickness, doc, msg, "Steg: ");
    Matl_Complete(&rec->material, rec->web_thickness);
    if (!rec->normed) {
        failed |= Matl_Check_Partial_Factor(rec->gamma_M0, "M0", doc, msg);
        // gamma_M2 is checked only where Comp8_Calc would divide by it or pass it to the welds.
        // Annex factors are not checked at all.
        if (rec->ultimate || (!rec->ignore_welds && rec->weld_throat > 0.1))
            failed |= Matl_Check_Partial_Factor(rec->gamma_M2, "M2", doc, msg);
    }
    return failed ? 1 : 0;
}

void Comp8_Copy(const Comp8_Rec *src, Comp8_Rec *dst)
{
    Comp_Copy_Inputs(src, dst, Comp8_Init, Comp8_Clear_Result);
}

// Returns 0 on success. The order of the fields is the file format and has to match Comp8_Read; a
// new field needs a higher COMP8_DATA_VERSION and a version test there. %lf keeps six decimals.
int Comp8_Write(FILE *file, const Comp8_Rec *rec)
{
    if (!file || !rec) return 1;
    if (fprintf(file, " %d\n", (int)COMP8_DATA_VERSION) < 0) return 1;
    if (fprintf(file, " %lf %lf %lf\n", rec->web_thickness, rec->eff_width_tension, rec->gamma_M0) < 0)
        return 1;
    if (Matl_Write(file, &rec->material)) return 1;
    if (fprintf(file, " %d %d %lf %lf\n", rec->normed, rec->ignore_welds, rec->weld_throat, rec->gamma_M2) <
        0)
        return 1;
    return ferror(file) ? 1 : 0;
}

// Fields that an older version lacks keep the value they had before the call, so the record should
// be initialised first. After a failure it may be partly filled.
int Comp8_Read(FILE *file, Comp8_Rec *rec)
{
    if (!file || !rec) return 1;
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Util_Check_File_Version(version, COMP8_DATA_VERSION, FILE_VERSION_INPUT)) return 1;
    // A version of 0 or below carries no data: the read succeeds and leaves the record untouched.
    if (version <= 0) return 0;
    if (Util_Read_Fields(file, &rec->web_thickness, &rec->eff_width_tension, &rec->gamma_M0) != 3) return 1;
    if (Matl_Read(file, &rec->material)) return 1;
    // Version 1 ends after the material, version 2 adds normed and version 3 the weld data.
    if (version >= 2 && Util_Read_Fields(file, &rec->normed) != 1) return 1;
    if (version >= 3 && Util_Read_Fields(file, &rec->ignore_welds, &rec->weld_throat, &rec->gamma_M2) != 3)
        return 1;
    // What callers set is not stored: a block read computes with f_y / gamma_M0 and the simplified weld
    // method.
    rec->ultimate = 0;
    rec->weld_method = 1;
    return 0;
}

void Comp8_Report_Input(const Comp8_Rec *rec, FILE *doc, int extra_info)
{
    if (!rec || !doc) return;
    const char *P = doc_message_prefix;
    Doc_Printf(doc, "%sTräger:  ", P);
    Doc_Printf(doc, "%sStegdicke t╬\\wb╬r = %.1lf mm,  ", P, rec->web_thickness);
    Matl_Print(&rec->material, doc, 0, extra_info, "");
    Doc_Printf(doc,
               "%seffektive Breite des Trägerstegs mit Zug b╬\\eff,t,wb╬r = %.1lf mm  (i.A. ▓l╬\\eff╬r aus "
               "Grundkomponente 5)\n",
               P, rec->eff_width_tension);
    // The weld lines and gamma_M2 appear only for a throat that counts as a weld, so the report
    // does not list input without effect.
    const bool welds = rec->weld_throat > 0.1;
    if (welds && rec->ignore_welds)
        Doc_Printf(
            doc, "%sDie Schweißnähte werden bei Ermittlung der Zugtragfähigkeit nicht berücksichtigt.\n", P);
    else if (welds)
        Doc_Printf(doc, "%sSchweißnähte zwischen Blech und Trägersteg a╬\\w╬r = %.1lf mm\n", P,
                   rec->weld_throat);
    Doc_Printf(doc, "%sMaterialsicherheitsbeiwert:  └╬\\M0╬r = %.2lf", P, rec->gamma_M0);
    if (welds && !rec->ignore_welds) Doc_Printf(doc, ",  └╬\\M2╬r = %.2lf", rec->gamma_M2);
    Comp_Print_Normed(doc, rec->normed);
}

// ---------------------------------------------------------------------------
// Report sketch

void Comp8_Get_Sketch_Extents(const Comp8_Rec *rec, double *w1, double *w2, double *h)
{
    if (!rec) return;
    // The 4.5 t are the flange of 1.5 t and the root radius of 3 t that the section view draws; b
    // follows below. With t = 8 and b = 100 mm this gives 136 mm for the height and first width,
    // and 150 mm for the second. Both drawing functions compute these sizes again and have to stay
    // in step.
    const double t = rec->web_thickness, b = rec->eff_width_tension;
    if (w1) *w1 = 4.5 * t + b;
    if (w2) *w2 = 1.5 * b;
    if (h) *h = 4.5 * t + b;
}

namespace {

// View 1: the beam's tee cut through the web in tension.
void draw_section(const Comp8_Rec *rec, FILE *doc, double s, double x0, double y0, double dy)
{
    const double t = rec->web_thickness, b = rec->eff_width_tension;
    const double H = 4.5 * t + b, b_1 = 1.5 * t;
    Xsect_Rec tee{};
    Xsect_Init(&tee);
    tee.source = 0;
    tee.type = 11;
    tee.rolled = 1;
    tee.h = H;
    tee.t_w = t;
    // The flange is as wide as the tee is high, which matches the first width reported by
    // Comp8_Get_Sketch_Extents. x0 is the axis of the web in this view.
    tee.b_fo = H;
    tee.t_fo = b_1;
    tee.r = 3.0 * t;
    Xsect_Complete_Values(&tee);
    Sketch_Xsect_Param_Rec param;
    Sketch_Init_Xsect_Param(&param);
    param.x = x0;
    param.y = y0;
    param.scale = s;
    param.fill_pen = sketch_style_tab[7].colour;
    param.line = 1;
    param.line_pen = 0;
    param.xsect = &tee;
    (void)Sketch_Draw_Xsect(&param, doc, 0, 0, 0);
    // The web's free end stays open.
    Form_Plot_Line(x0 - t / 2.0, y0 + H, x0 + t / 2.0, y0 + H, 1, 1);
    Comp_Sketch_Dimension(x0 + t / 2.0, y0 + H + dy * s, x0 - t / 2.0, y0 + H + dy * s, -2);
}

// View 2: the web in side view with the effective width.
void draw_side(const Comp8_Rec *rec, double s, double x0, double y0, double dx)
{
    const double t = rec->web_thickness, b = rec->eff_width_tension;
    const double H = 4.5 * t + b, b_1 = 1.5 * t, L = 1.5 * b;
    // Here x0 is the right edge and the view extends to the left, unlike in the section view.
    const double left = x0 - L;
    Comp_Sketch_Style_Rect(left, y0, x0, y0 + b_1, 7);
    Comp_Sketch_Edge(left, y0, x0, y0);
    Comp_Sketch_Style_Rect(left, y0 + b_1, x0, y0 + H, 1);
    Comp_Sketch_Edge(left, y0 + b_1, x0, y0 + b_1);
    Comp_Sketch_Dashed_Begin();
    Form_Plot_Line(left, y0 + 3.0 * t, x0, y0 + 3.0 * t, sketch_style_tab[7].colour, 1);
    Comp_Sketch_Dashed_End();
    Comp_Sketch_Dimension(left - dx * s, y0 + 3.0 * t, left - dx * s, y0 + 3.0 * t + b, -2);
    // The arrow length is 0.3 b, so 30 mm for b = 100, but not less than 0.6 times the scale,
    // which keeps arrows visible for a small width.
    const double r = std::max(0.3 * b, 0.6 * s);
    const double y = y0 + 3.0 * t + b / 2.0;
    Comp_Sketch_Arrows_Begin();
    // The opposite signs of r mirror the two arrows, which act at the middle of the effective
    // width.
    Plot_Draw_Arrow_Horizontal(left, y, -r, "Ft");
    Plot_Draw_Arrow_Horizontal(x0, y, r, "Ft");
    Comp_Sketch_Arrows_End();
}

} // namespace

// The section view uses only dim_dy and the side view only dim_dx. Any other view number draws
// nothing beyond the common setup.
void Comp8_Draw_Sketch(const Comp8_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                       double dim_dy, int view)
{
    if (!rec) return;
    Comp_Sketch_Setup();
    if (view == 1) draw_section(rec, doc, scale, x0, y0, dim_dy);
    if (view == 2) draw_side(rec, scale, x0, y0, dim_dx);
}
