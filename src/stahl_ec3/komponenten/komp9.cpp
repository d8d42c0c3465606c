/*
 * Calculates up to three resistances of one plate, for tension, compression and shear, and
 * supplies the record's check, data file, input report and report sketch. Comp9_Calc clears the
 * old results, fetches the strengths for the plate's dimensions and passes each resistance to
 * Comp_Apply_Closing_Rule, whose failures become its return value. Comp9_Check also completes the
 * record: it fills in a missing length and stores the current strengths, as Comp9_Read does at its
 * end. The data file starts with a version number that tells Comp9_Read which fields follow. The
 * sketch has two views, and Comp9_Draw_Sketch decides from the switches and the class which of
 * them shows the compression.
 */
#include "stahl_ec3/komponenten/komp9.h"

#include <algorithm>
#include <string>

#include "mtools/moliarrow.h"
#include "mtools/moliplot_text.h"
#include "output/datafld.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/komp_sketch.h"
#include "ui/plotpens.h"

namespace {

// The descriptions of the cross-section classes.
const char *class_description(int section_class)
{
    // Ordered by class: class 1 stands at index 0, class 4 at index 3.
    static const char *const texts[4] = {
        "plastische Momententragfähigkeit, plastische Rotationskapazität",
        "plastische Momententragfähigkeit, begrenzte Rotationskapazität",
        "elastische Spannungsverteilung mit Erreichen der Streckgrenze",
        "örtliches Beulen vor Erreichen der Streckgrenze",
    };
    // A class outside 1 to 4 gives an empty text, so Comp9_Report_Input can also print a record
    // that has not passed Comp9_Check.
    return section_class >= 1 && section_class <= 4 ? texts[section_class - 1] : "";
}

// The caption of one kind of resistance; the lines under it are indented.
void open_kind(FILE *doc, int detail, const char *caption)
{
    // close_kind tests the same condition. A pair must get the same doc and detail, otherwise the
    // left indent, which is shared by the whole output, stays shifted.
    if (!doc || detail < 1) return;
    if (detail == 1)
        Doc_Printf(doc, "%s%s:\n", doc_message_prefix, caption);
    else
        Doc_Printf(doc, "%s╬H%s\n", doc_message_prefix, caption);
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
}

// Takes back the 0.3 of open_kind. Comp9_Calc calls it after the closing rule, so that the rule's
// line is still indented.
void close_kind(FILE *doc, int detail)
{
    if (doc && detail >= 1) Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
}

// A plate without holes has its whole width as net width: the net section
// check 0.9 A f_u / gamma_M2 then still applies (it governs for grades with
// f_u / f_y below 1.11 gamma_M2 / gamma_M0, such as S460).
double net_or_gross(const Comp9_Rec *rec) { return rec->net_width > 0.001 ? rec->net_width : rec->width; }

// Returns N_c,Rd in N, and 0 for a class outside 1 to 4 or for class 4 without an effective width;
// Comp_Apply_Closing_Rule then turns the 0 into a failure. Example for class 1: t = 8, b = 280,
// f_y = 235 and gamma_M0 = 1.0 give 8 * 280 * 235 = 526400 N, printed as 526.40 kN.
double compression(const Comp9_Rec *rec, const Matl_Rec &m, FILE *doc, int detail)
{
    const char *P = doc_message_prefix;
    const int k = rec->section_class;
    const double t = rec->thickness, g = rec->gamma_M0;
    double N = 0.0;
    // At most one of the two flags is set. Class 4 needs an effective width above 0.01 mm; without
    // it the resistance is reported as not determinable.
    const bool full = k >= 1 && k <= 3, effective = k == 4 && rec->eff_width > 0.01;
    if (full || effective) {
        // Classes 1 to 3 take the whole area (the net area where the holes
        // are not filled), class 4 its effective width.
        const bool net = full && rec->compression_net_width > 0.0;
        // The same order of choice serves the value and both names below, so the printed formula
        // matches the area used. For class 4 net is false and compression_net_width has no effect.
        const double A = t * (net ? rec->compression_net_width : full ? rec->width : rec->eff_width);
        const char *a_name = net ? "A╬\\net╬r" : full ? "A" : "A╬\\eff╬r";
        const char *b_name = net ? "b╬\\net╬r" : full ? "b" : "b╬\\eff╬r";
        // A missing partial factor gives 0 instead of a division by zero.
        N = g > 0.001 ? A * m.f_y / g : 0.0;
        if (doc && detail >= 1) {
            Doc_Printf(
                doc,
                "%sDruckbeanspruchbarkeit für Querschnittsklasse %d: N╬\\c,Rd╬r = (%s%sf╬\\y╬r) / └╬\\M0╬r = "
                "%.2lf kN  mit %s = %s%st = %.2lf cm²",
                P, k, a_name, doc_mult_dot, Unit_N_To_kN(N), a_name, b_name, doc_mult_dot,
                Unit_mm2_To_cm2(A));
            // The line printed above is still open, so the note on the hole deduction can follow
            // on it; the line break after this block ends it in both cases.
            if (net)
                Doc_Printf(doc,
                           ",  b╬\\net╬r = %.1lf mm (Lochabzug: übergroße Löcher und Langlöcher, EN 1993-1-1 "
                           "6.2.4(3))",
                           rec->compression_net_width);
            Doc_Printf(doc, "\n");
        } else if (doc)
            Doc_Printf(doc, "%sDrucktragfähigkeit N╬\\c,Rd╬r = (%s%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN\n", P,
                       a_name, doc_mult_dot, Unit_N_To_kN(N));
    } else if (doc) {
        // Without detail only the beginning of a line is printed. The resistance is 0 here, so the
        // words of Comp_Apply_Closing_Rule follow and end the line.
        if (detail >= 1)
            Doc_Printf(doc, "%sDruckbeanspruchbarkeit für Querschnittsklasse %d nicht ermittelbar\n", P, k);
        else
            Doc_Printf(doc, "%sDrucktragfähigkeit ", P);
    }
    return N;
}

// The plate of the component: its section is thickness by width, so its
// strength band is that of the smaller side.
Plate_Rec plate_of(const Comp9_Rec *rec)
{
    // The values are assigned by position, so their order has to stay that of Plate_Rec's members.
    return Plate_Rec{rec->material, rec->thickness, rec->width, rec->length};
}

} // namespace

// Returns 1 for a null record or when at least one requested resistance fails the closing rule.
// The remaining kinds are still calculated and printed. With all three switches off it returns 0
// and leaves the results at 0.
int Comp9_Calc(Comp9_Rec *rec, FILE *doc, int detail)
{
    if (!rec) return 1;
    // Done first, so that a kind switched off since the last run does not keep its old resistance.
    Comp9_Clear_Result(rec);
    const Plate_Rec plate = plate_of(rec);
    // The strengths depend on the plate's dimensions and are fetched anew; rec->material itself is
    // not changed here.
    const Matl_Rec m = Plate_Get_Strengths(&plate);
    const double t = rec->thickness, b = rec->width;
    int failed = 0;
    if (rec->tension) {
        open_kind(doc, detail, "Tragfähigkeit eines Blechs mit Zugbeanspruchung");
        // With t = 8, b = 280 and b_net = 236 the gross area is 2240 mm² and the net area 1888
        // mm². A net width of 0 passes b for both.
        rec->N_t_Rd = Plate_Calc_Tension_Resistance(m.f_y, m.f_u, t, b, net_or_gross(rec), rec->gamma_M0,
                                                    rec->gamma_M2, doc, detail);
        failed |= Comp_Apply_Closing_Rule(rec->N_t_Rd, doc);
        close_kind(doc, detail);
    }
    if (rec->compression) {
        open_kind(doc, detail, "Tragfähigkeit eines Blechs mit Druckbeanspruchung");
        // net_width plays no part in compression, which has its own deduction in
        // compression_net_width.
        rec->N_c_Rd = compression(rec, m, doc, detail);
        failed |= Comp_Apply_Closing_Rule(rec->N_c_Rd, doc);
        close_kind(doc, detail);
    }
    if (rec->shear) {
        open_kind(doc, detail, "Tragfähigkeit eines Blechs mit Schubbeanspruchung");
        rec->V_Rd = Plate_Calc_Shear_Resistance(m.f_y, m.f_u, t, b, net_or_gross(rec), rec->gamma_M0,
                                                rec->gamma_M2, doc, detail, "b");
        failed |= Comp_Apply_Closing_Rule(rec->V_Rd, doc);
        close_kind(doc, detail);
    }
    return failed ? 1 : 0;
}

// Resets the three results and leaves the input as it is.
void Comp9_Clear_Result(Comp9_Rec *rec)
{
    if (!rec) return;
    rec->N_t_Rd = 0.0;
    rec->N_c_Rd = 0.0;
    rec->V_Rd = 0.0;
}

// Sets the whole record to zero, then switches to the national partial factors. Thickness and
// width stay 0, so Comp9_Check refuses the record until they are filled in, and the factors stay 0
// until Comp9_Refresh runs.
void Comp9_Init(Comp9_Rec *rec)
{
    if (!rec) return;
    *rec = Comp9_Rec{};
    rec->normed = 1;
    Matl_Init(&rec->material);
}

// Fetches the partial factors again, for instance after a change of the national annex. The user's
// own factors (normed 0) are left alone.
void Comp9_Refresh(Comp9_Rec *rec)
{
    if (!rec || !rec->normed) return;
    const Comp_Annex_Factors f = Comp_Get_Annex_Factors();
    rec->gamma_M0 = f.gamma[0];
    rec->gamma_M2 = f.gamma[2];
}

void Comp9_Set_Defaults(Comp9_Rec *rec)
{
    if (!rec) return;
    Comp9_Init(rec);
    Matl_Set_From_Grade(&rec->material);
    rec->tension = 1;
    rec->compression = 0;
    rec->shear = 1;
    rec->section_class = 1;
    rec->thickness = 8.0;
    rec->width = 280.0;
    rec->length = 560.0;
    // 44 mm less than the gross width, so the default plate has a hole deduction. The length above
    // equals the fallback of twice the width.
    rec->net_width = 236.0;
    // Has to follow Comp9_Init, which zeroes the factors and sets normed, without which the
    // refresh would do nothing.
    Comp9_Refresh(rec);
}

// Returns 1 when the input is refused and 0 when it is accepted, also 0 for a null record. It
// writes to the record: a missing length and the material strengths are filled in.
int Comp9_Check(Comp9_Rec *rec, FILE *doc, int, int msg)
{
    if (!rec) return 0;
    const char *P = doc_message_prefix;
    int failed = 0;
    // The comparisons are negated so that NaN is refused too.
    if (!(rec->thickness >= 0.01) || !(rec->width >= 0.01)) failed = 1;
    // A missing length is no error: a width of 280 gives 560.
    if (!(rec->length >= 0.01)) rec->length = 2.0 * rec->width;
    // A rule not kept is one outcome: its words, the line ending " !", the
    // box "!" (the line is not marked and files nothing).
    Nachweis_Outcome_List list;
    // Only collects the message. Nachweis_Report_Outcomes puts out the whole list later, so one
    // run shows each rule that is broken.
    const auto refuse = [&](const std::string &text) {
        failed = 1;
        Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_ERROR, 0, P + text, NACHWEIS_MARK_NONE, " !\n").box =
            text + "!";
    };
    // Tension and shear do not use the class, so it is judged only with compression.
    if (rec->compression && (rec->section_class < 1 || rec->section_class > 4))
        refuse(Nachweis_Format_Text("Querschnittsklasse %d nicht zulässig", rec->section_class));
    // A net width of 0 passes, since it means no holes. The 0.01 mm absorbs rounding: against 280,
    // a value of 280.005 passes and 280.02 is refused.
    if (rec->tension && !(rec->net_width <= rec->width + 0.01))
        refuse("Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite");
    // A plate in compression whose holes are deducted: its net width lies
    // within the gross width (NaN is refused).
    if (rec->compression && rec->compression_net_width != 0.0 &&
        !(rec->compression_net_width > 0.0 && rec->compression_net_width <= rec->width + 0.01))
        refuse("Netto-Blechbreite unter Druck (unter Lochabzug) nicht zwischen 0 und der Brutto-Blechbreite");
    Nachweis_Report_Outcomes(doc, list, 0, msg);
    const Plate_Rec plate = plate_of(rec);
    failed |= Plate_Check(&plate, doc, msg, PLATE_CHECK_MATERIAL, "");
    // Stored so that Comp9_Report_Input prints the strengths that belong to the present thickness.
    rec->material = Plate_Get_Strengths(&plate);
    if (!rec->normed) {
        failed |= Matl_Check_Partial_Factor(rec->gamma_M0, "M0", doc, msg);
        // gamma_M2 does not enter the compression resistance, so it is not judged for compression
        // alone.
        if (rec->tension || rec->shear) failed |= Matl_Check_Partial_Factor(rec->gamma_M2, "M2", doc, msg);
    }
    return failed ? 1 : 0;
}

void Comp9_Copy(const Comp9_Rec *src, Comp9_Rec *dst)
{
    Comp_Copy_Inputs(src, dst, Comp9_Init, Comp9_Clear_Result);
}

// The order of the fields is the file format and must match Comp9_Read. A new field needs a higher
// COMP9_DATA_VERSION and its own version test there. Returns 0 on success and 1 on failure.
int Comp9_Write(FILE *file, const Comp9_Rec *rec)
{
    if (!file || !rec) return 1;
    if (fprintf(file, " %d\n", (int)COMP9_DATA_VERSION) < 0) return 1;
    if (fprintf(file, " %d %d %d %d\n", rec->tension, rec->compression, rec->shear, rec->section_class) < 0)
        return 1;
    if (fprintf(file, " %lf %lf %lf %lf %lf %lf\n", rec->net_width, rec->width, rec->thickness, rec->length,
                rec->gamma_M0, rec->gamma_M2) < 0)
        return 1;
    if (Matl_Write(file, &rec->material)) return 1;
    if (fprintf(file, " %d %lf\n", rec->normed, rec->eff_width) < 0) return 1;
    return ferror(file) ? 1 : 0;
}

namespace {

// What every read ends with, also for a block without values.
void complete_after_read(Comp9_Rec *rec)
{
    if (rec->length < 0.01) rec->length = 2.0 * rec->width;
    const Plate_Rec plate = plate_of(rec);
    // Replaces the material as read by the one with strengths for this plate's dimensions.
    rec->material = Plate_Get_Strengths(&plate);
}

} // namespace

// Reads into the record without initialising it first. Fields that an older file lacks keep the
// caller's values: gamma_M2 before version 2, normed before 3, eff_width before 4. After a failure
// the fields read so far stay changed and the record is not completed.
int Comp9_Read(FILE *file, Comp9_Rec *rec)
{
    if (!file || !rec) return 1;
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Util_Check_File_Version(version, COMP9_DATA_VERSION, FILE_VERSION_INPUT)) return 1;
    // Version 0 has no fields after it; the record is then only completed.
    if (version > 0) {
        if (Util_Read_Fields(file, &rec->tension, &rec->compression, &rec->shear, &rec->section_class) != 4)
            return 1;
        if (Util_Read_Fields(file, &rec->net_width, &rec->width, &rec->thickness, &rec->length,
                             &rec->gamma_M0) != 5)
            return 1;
        if (version >= 2 && Util_Read_Fields(file, &rec->gamma_M2) != 1) return 1;
        if (Matl_Read(file, &rec->material)) return 1;
        if (version >= 3 && Util_Read_Fields(file, &rec->normed) != 1) return 1;
        if (version >= 4 && Util_Read_Fields(file, &rec->eff_width) != 1) return 1;
    }
    complete_after_read(rec);
    return 0;
}

// Builds the dimension line piece by piece. For a plate in shear alone the width is named as
// height h; as soon as tension or compression is on, it is named b.
void Comp9_Report_Input(const Comp9_Rec *rec, FILE *doc, int extra_info)
{
    if (!rec || !doc) return;
    const char *P = doc_message_prefix;
    Doc_Printf(doc, "%sBlechdicke t = %.1lf mm", P, rec->thickness);
    if (rec->tension || rec->compression) {
        Doc_Printf(doc, ",  Blechbreite b = %.1lf mm", rec->width);
        // The net width the calculation takes: the full width of a plate without holes.
        if (rec->tension) Doc_Printf(doc, ",  Netto-Breite b╬\\net╬r = %.1lf mm", net_or_gross(rec));
        if (rec->compression && rec->section_class == 4)
            Doc_Printf(doc, ",  wirksame Breite b╬\\eff╬r = %.1lf mm", rec->eff_width);
    } else if (rec->shear) {
        Doc_Printf(doc, ",  Blechhöhe h = %.1lf mm", rec->width);
        Doc_Printf(doc, ",  Blechhöhe unter Lochabzug h╬\\net╬r = %.1lf mm", net_or_gross(rec));
    }
    // Ends the dimension line. The line break after this block ends the class line or, with all
    // switches off, the dimension line itself.
    if (rec->tension || rec->compression || rec->shear) {
        Doc_Printf(doc, "\n");
        if (rec->compression)
            Doc_Printf(doc, "%sQuerschnittsklasse %d ╬S(%s)", P, rec->section_class,
                       class_description(rec->section_class));
    }
    Doc_Printf(doc, "\n");
    Matl_Print(&rec->material, doc, 0, extra_info, "");
    Doc_Printf(doc, "\n");
    if (rec->tension || rec->shear)
        Doc_Printf(doc, "%sMaterialsicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf", P,
                   rec->gamma_M0, rec->gamma_M2);
    else
        Doc_Printf(doc, "%sMaterialsicherheitsbeiwert:  └╬\\M0╬r = %.2lf", P, rec->gamma_M0);
    Comp_Print_Normed(doc, rec->normed);
}

// ---------------------------------------------------------------------------
// Report sketch

void Comp9_Get_Sketch_Extents(const Comp9_Rec *rec, double *w1, double *w2, double *h)
{
    if (!rec) return;
    // The same fallback as in both views, so the space reserved matches the plate drawn: b = 280
    // without a length gives 560 by 280.
    const double l = rec->length >= 0.01 ? rec->length : 2.0 * rec->width;
    if (w1) *w1 = l;
    if (w2) *w2 = l;
    if (h) *h = rec->width;
}

namespace {

// View 1: the plate seen from its face.
void draw_face(const Comp9_Rec *rec, double s, double x0, double y0, double dx, double dy)
{
    const double b = rec->width, l = rec->length >= 0.01 ? rec->length : 2.0 * rec->width;
    // The arrow length is 0.3 b but at least 0.6 s, so that arrows on a narrow plate stay readable
    // at a small scale.
    const double r = std::max(0.3 * b, 0.6 * s);
    // Here x0 is the middle of the plate, while draw_strip takes it as the right end.
    const double left = x0 - l / 2.0, right = x0 + l / 2.0;
    Comp_Sketch_Style_Rect(left, y0, right, y0 + b, 7);
    Comp_Sketch_Edge(left, y0, right, y0);
    Comp_Sketch_Edge(left, y0 + b, right, y0 + b);
    const double b_net = rec->net_width;
    if ((rec->tension || rec->shear) && b_net > 0.001 && b_net < b - 0.001) {
        // The hole's diameter is the deducted width: b = 280 and b_net = 236 give a radius of 22.
        // The two dimensions beside it show half the net width each, 118 + 44 + 118 = 280.
        Form_Plot_Arc(x0, y0 + b / 2.0, (b - b_net) / 2.0, 1, 0, 1, 0);
        Comp_Sketch_Dimension(right, y0, right, y0 + b_net / 2.0, -2);
        Comp_Sketch_Dimension(right, y0 + b - b_net / 2.0, right, y0 + b, -2);
    }
    if (rec->tension || rec->compression || rec->shear)
        Comp_Sketch_Dimension(right + dx * s, y0, right + dx * s, y0 + b, -2);
    Plot_Printf(x0, y0 - 0.8 * dy * s, 0, 4, "Blechdicke %.1lf mm", rec->thickness);
    const double y_m = y0 + b / 2.0;
    Comp_Sketch_Arrows_Begin();
    // Tension comes first, because Comp9_Draw_Sketch shows the compression in view 2 when both are
    // on.
    if (rec->tension) {
        Plot_Draw_Arrow_Horizontal(x0 - 0.3 * l - r, y_m, -r, "Ft");
        Plot_Draw_Arrow_Horizontal(x0 + 0.3 * l + r, y_m, r, "Ft");
    } else if (rec->compression) {
        Plot_Draw_Arrow_Horizontal(x0 + r - 0.3 * l, y_m, r, "Fc");
        Plot_Draw_Arrow_Horizontal(x0 + 0.3 * l - r, y_m, -r, "Fc");
    }
    if (rec->shear) {
        Plot_Draw_Arrow_Vertical(x0 - 0.3 * l - r / 2.0, y_m + r / 2.0, r, "Vp");
        Plot_Draw_Arrow_Vertical(x0 + 0.3 * l + r / 2.0, y_m - r / 2.0, -r, "Vp");
    }
    Comp_Sketch_Arrows_End();
}

// View 2: the effective strip in compression.
void draw_strip(const Comp9_Rec *rec, double s, double x0, double y0, double dx)
{
    const double b = rec->width, l = rec->length >= 0.01 ? rec->length : 2.0 * rec->width;
    const double r = std::max(0.3 * b, 0.6 * s);
    const double B = rec->section_class == 4 ? rec->eff_width : b;
    // Centres the strip in the gross width: b = 280 and an effective width of 200 leave 40 free on
    // either side.
    const double y_a = y0 + (b - B) / 2.0;
    Comp_Sketch_Style_Rect(x0 - l, y_a, x0, y_a + B, 7);
    Comp_Sketch_Edge(x0 - l, y_a, x0, y_a);
    Comp_Sketch_Edge(x0 - l, y_a + B, x0, y_a + B);
    Comp_Sketch_Dimension(x0 + dx * s, y_a, x0 + dx * s, y_a + B, -2);
    const double y_m = y0 + b / 2.0;
    // The arrows stand 0.3 l from the middle of the strip, as in draw_face.
    const double x_1 = x0 + r - 0.8 * l, x_2 = x0 - 0.2 * l - r;
    Comp_Sketch_Arrows_Begin();
    Plot_Draw_Arrow_Horizontal(x_1, y_m, r, "Fc");
    Plot_Draw_Arrow_Horizontal(x_2, y_m, -r, "Fc");
    if (rec->shear) {
        Plot_Draw_Arrow_Vertical(x_1 - r / 2.0, y_m + r / 2.0, r, "Vp");
        Plot_Draw_Arrow_Vertical(x_2 + r / 2.0, y_m - r / 2.0, -r, "Vp");
    }
    Comp_Sketch_Arrows_End();
}

} // namespace

void Comp9_Draw_Sketch(const Comp9_Rec *rec, FILE *, double scale, double x0, double y0, double dim_dx,
                       double dim_dy, int view)
{
    if (!rec) return;
    Comp_Sketch_Setup();
    const int k = rec->section_class;
    // Class 4 compression alone has no face view, as its strip in view 2 shows the force.
    if (view == 1 && (rec->tension || rec->shear || (rec->compression && k <= 3)))
        draw_face(rec, scale, x0, y0, dim_dx, dim_dy);
    // For classes up to 3 the second view is needed only when tension already takes the axial
    // arrows of view 1.
    if (view == 2 && rec->compression && ((k == 4 && rec->eff_width > 0.01) || (k <= 3 && rec->tension)))
        draw_strip(rec, scale, x0, y0, dim_dx);
}
