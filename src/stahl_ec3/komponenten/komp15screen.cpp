// Component 15's input page and screen sketch.
#include "stahl_ec3/komponenten/komp15screen.h"

#include <algorithm>
#include <cstdio>

#include "platform/quorwin.h"
#include "stahl_ec3/komponenten/komp15.h"
#include "stahl_ec3/komponenten/kompscreen.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "ui/formdraw.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/maskbolt.h"
#include "ui/masks/masken.h"

namespace {

// The form edits this count as a double while the record keeps an int, so the value lives here
// between CompMask15_Save_Options and CompMask15_Apply_Edit. The page has a single set of these
// variables, so two records cannot be in edit at the same time.
double comp15_mask_rows;
// Position in the choice list, not a number of bolts: 0 stands for the entry "2" and 1 for the
// entry "4".
int comp15_mask_four_bolts;
Form_Choice_Entry comp15_mask_row_items[2];

// The forces of the record times `force` and the moment times `moment`
// (N to kN and N mm to kNm, and back). Every row force is converted, used
// or not, so that a row count changed during the edit never leaves a force
// in the wrong unit.
void Scale_Forces(Comp15_Rec *rec, double force, double moment)
{
    rec->F_p_C *= force;
    for (double &f : rec->F_r) f *= force;
    rec->N *= force;
    rec->V_Ed *= force;
    rec->M *= moment;
}

} // namespace

// Must be paired with CompMask15_Apply_Edit. The scaling works in place and nothing in the record
// tells which unit it is in, so a second call in a row would divide again. For example N = 250000
// N becomes 250 kN and M = 80000000 N mm becomes 80 kNm, and the pair call multiplies both back.
void CompMask15_Save_Options(Comp15_Rec *rec)
{
    if (!rec) return;
    // Any stored count other than 4 is shown as 2, and CompMask15_Apply_Edit then writes it back
    // as 2.
    comp15_mask_four_bolts = rec->n_sr == 4;
    comp15_mask_rows = rec->n_s;
    Scale_Forces(rec, 0.001, 0.000001);
}

void CompMask15_Apply_Edit(Comp15_Rec *rec)
{
    if (!rec) return;
    // F_r and z_r hold twenty entries, so a typed 25 is stored as 20 and loops over n_s stay
    // inside the arrays.
    rec->n_s = std::min(CompMask_Count(comp15_mask_rows), static_cast<int>(COMP15_MAX_ROWS));
    rec->n_sr = comp15_mask_four_bolts == 1 ? 4 : 2;
    Scale_Forces(rec, 1000.0, 1000000.0);
}

// The fields point straight into the record and are labelled kN and kNm, so its forces have to be
// in the units left by CompMask15_Save_Options. Which rows appear is decided here from hv_set,
// normed, uniform and the row count; after a change of one of these the page has to be built again
// to match.
void CompMask15_Build_Layout(Comp15_Rec *rec, int area, int x, int *y, int, int active)
{
    if (!rec || !y) return;
    const Mask_Palette_Rec &p = mask_palette;
    comp15_mask_row_items[0] = {p.black, "2"};
    comp15_mask_row_items[1] = {p.red, "4"};
    const int colour = active ? p.black : p.grey_130;
    const int font = p.font_normal;
    const CompMask_Columns cols{190, 198, 230, 295};
    // Fields that follow each other share one slot; a new one is taken wherever the run switches
    // between editable and read-only.
    const auto next_slot = [&](bool on) {
        return Mask_Next_Field_Position(on ? p.field_editable : p.field_read_only);
    };
    int *slot = CompMask_Add_Title_Row(15, area, x, *y, active);
    CompMask_Rows rows{area, x, colour, slot, cols};
    // Captures rows and *y by reference, so assigning a new rows further down changes the colour
    // and slot of the calls after it. It does not move *y; the caller steps to the next line
    // itself.
    const auto row = [&](int dx, const char *label, const char *symbol, int sub_dx, const char *sub,
                         double *value, const char *format, bool clamp, const char *unit) {
        CompMask_Add_Value_Row(rows, *y, dx, label, symbol, sub_dx, sub, value, format,
                               clamp ? Mask_Clamp_Non_Negative_Fct : nullptr, unit);
    };
    const auto heading = [&](const char *text) {
        *y += 22;
        Form_Add_Label(area, x, *y, text, font, colour, 0);
    };
    const auto next = [&] { *y += 22; };
    heading("Trennschicht:");
    next();
    row(20, "Schichtdicke", "t", 198, "e", &rec->layer.t, "%6.1f", true, "mm");
    next();
    row(20, "Schichtlänge", "l", 198, "e", &rec->layer.l, "%6.1f", true, "mm");
    next();
    row(20, "Schichtbreite", "b", 198, "e", &rec->layer.b, "%6.1f", true, "mm");
    next();
    row(20, "Materialsicherheitsbeiwert", "└", 198, "Me", &rec->gamma_Me, "%6.2f", true, "");
    heading("Stirnblech:");
    next();
    row(20, "Blechdicke", "t", 198, "p", &rec->t_p, "%6.1f", true, "mm");
    next();
    row(20, "Überstand", "ü", 198, "e", &rec->u_e, "%6.1f", true, "mm");
    heading("Träger:");
    next();
    row(20, "Höhe", "h", 198, "b", &rec->h_b, "%6.1f", true, "mm");
    next();
    row(20, "Flanschdicke", "t", 198, "fb", &rec->t_fb, "%6.1f", true, "mm");
    heading("Schrauben:");
    *y += 22;
    // Takes y by pointer because the number of lines it adds is its own matter; the code below
    // goes on from the *y it leaves.
    Mask_Add_Bolt_Rows(&rec->bolt, area, x + 20, y, 22, 18, 0, active, 0x8E, 1);
    // The partial factors of end plate and bolts, in the middle of the page.
    Form_Add_Label(area, x + 20, *y, "Materialsicherheitsbeiwerte", font, colour, 0);
    Form_Add_Check_Box(area, x + 40, *y + 18, "genormt", font, colour, &rec->normed, slot);
    // While the factors come from the national annex the two fields are grey and read-only, so
    // only a user's own factors can be typed over.
    const bool factors = active && !rec->normed;
    rows = {area, x, factors ? p.black : p.grey_130, next_slot(factors), cols};
    row(0, nullptr, "└", 198, "M0", &rec->gamma_M0, "%6.2f", true, "");
    *y += 22;
    row(0, nullptr, "└", 198, "M2", &rec->gamma_M2, "%6.2f", true, "");
    *y += 22;
    // Back to the page's own colour and a fresh slot, otherwise the following fields would inherit
    // the read-only state of the partial factors.
    rows = {area, x, colour, next_slot(active), cols};
    // Without a preloaded set the field is left out, but F_p_C keeps its value in the record and
    // is still converted with the other forces.
    if (rec->bolt.hv_set) {
        row(20, "Vorspannkraft", "F", 198, "p,C", &rec->F_p_C, "%6.1f", true, "kN");
        *y += 22;
    }
    Form_Add_Line(area, x, *y, x + 315, *y, p.grey_130);
    *y += 22;
    // Bound to the mask variable and not to n_s, which changes only in CompMask15_Apply_Edit. The
    // row fields below therefore follow the count being edited.
    CompMask_Add_Value_Row({area, x, colour, rows.slot, {190, 198, 254, 295}}, *y, 0,
                           "Anzahl Schraubenreihen", "", 198, "", &comp15_mask_rows, "%-3.0f",
                           Mask_Clamp_Min_One_Fct, "");
    *y += 22;
    Form_Add_Label(area, x, *y, "Anzahl Schrauben je Reihe", font, colour, 0);
    Mask_Add_Symbol(area, x + 190, *y, "n", x + 198, "sr", colour);
    Form_Add_Choice_List(area, x + 252, *y, comp15_mask_row_items, font, 1, 2, &comp15_mask_four_bolts,
                         rows.slot);
    *y += 22;
    Form_Add_Label(area, x, *y + 10, "von Oberkante Trennschicht", p.font_small, colour, 0);
    row(0, "Abstand der Systemachse", "z", 198, "se", &rec->z_se, "%6.1f", true, "mm");
    *y += 30;
    // The row fields stop at the record's twenty rows.
    const int k = std::min(CompMask_Count(comp15_mask_rows), static_cast<int>(COMP15_MAX_ROWS));
    // Adds one field per bolt row, used for the distances and again for the forces. It reads
    // rows.slot at the time of the call, so the slot can be changed between the two uses.
    const auto row_values = [&](const char *symbol, double *values, bool clamp, const char *unit) {
        if (k < 1) {
            *y += 8;
            return;
        }
        for (int i = 1; i <= k; i++) {
            char sub[16];
            // Row numbers shown to the user start at 1, the arrays at 0: "r,1" edits values[0].
            snprintf(sub, sizeof sub, "r,%d", i);
            CompMask_Add_Value_Row({area, x, colour, rows.slot, {190, 198, 222, 295}}, *y, 0, nullptr, symbol,
                                   198, sub, &values[i - 1], "%7.1f",
                                   clamp ? Mask_Clamp_Non_Negative_Fct : nullptr, unit);
            *y += 22;
        }
        if (k == 1) *y += 8;
    };
    Form_Add_Label(area, x, *y, "Abstand der Schraubenreihen", font, colour, 0);
    Form_Add_Label(area, x, *y + 10, "von der Systemachse", p.font_small, colour, 0);
    // Not clamped, because a row above the system axis has a negative distance.
    row_values("z", rec->z_r, false, "mm");
    Form_Add_Radio_Button(area, x + 20, *y, "integrale Schraubenkraft", font, colour, 1, &rec->uniform,
                          rows.slot);
    *y += 18;
    Form_Add_Radio_Button(area, x + 20, *y, "Schraubenkraft", font, colour, 0, &rec->uniform, rows.slot);
    Form_Add_Label(area, x + 20, *y + 10, "je Schraubenreihe", p.font_small, colour, 0);
    // With uniform forces the fields per row are omitted; the values in F_r are neither cleared
    // nor changed by that.
    if (rec->uniform) {
        *y += 22;
    } else {
        rows.slot = next_slot(active);
        row_values("F", rec->F_r, true, "kN");
    }
    rows.slot = next_slot(active);
    Form_Add_Line(area, x, *y, x + 315, *y, p.grey_130);
    *y += 22;
    // Moment, normal force and shear force carry a sign, so these three rows pass no clamp.
    row(20, "Biegemoment (char.)", "M", 198, "", &rec->M, "%6.1f", false, "kNm");
    *y += 22;
    row(20, "Normalkraft (char.)", "N", 198, "", &rec->N, "%6.1f", false, "kN");
    *y += 22;
    row(20, "Querkraft (design)", "V", 198, "Ed", &rec->V_Ed, "%6.1f", false, "kN");
    *y += 22;
}

namespace {

int px(double v) { return Form_Round_Pixel(v); }

} // namespace

void CompMask15_Draw_Screen_Sketch(Comp15_Rec *rec, int left, int top, int, int bottom, double scale,
                                   int *out)
{
    // Written as a negated comparison so that a NaN scale is rejected along with zero and negative
    // ones. The height is still reported to the caller.
    if (!rec || !(scale > 0)) {
        if (out) *out = bottom - top;
        return;
    }
    if (!CompMask_Sketch_Begin(Comp15_Check(rec, nullptr, 0, 0), left, top, bottom, out)) return;
    const Mask_Palette_Rec &pal = mask_palette;
    int section, connecting, bolt_colour;
    Comp_Get_Screen_Pens(&section, nullptr, &connecting, &bolt_colour, nullptr);
    const double s = scale, t_e = rec->layer.t, l_e = rec->layer.l, t_p = rec->t_p, t_f = rec->t_fb;
    // Lb is already in pixels, since s is part of it, and must not be scaled again. With t_p = 20
    // mm and s = 0.5 the beam stub is 100 pixels long.
    const double g = rec->z_se - rec->z_s, Lb = 10 * t_p * s;
    const int half = px(0.5 * s * t_e), tp = px(s * t_p), lb = px(Lb), le = px(s * l_e),
              ue = px(rec->u_e * s);
    // Centre of the layer, found from the left edge: margin, beam stub, end plate, half the layer.
    // With t_p = t_e = 20 mm and s = 0.5 this is left + 10 + 100 + 10 + 5 = left + 125, which puts
    // the layer between left + 120 and left + 130.
    const int x_c = left + 10 + lb + px(t_p * s) + half;
    const int x_l = x_c - half, x_r = x_c + half;
    const int y_e = top + 10 + ue, plate_bottom = top + 10 + ue + le + ue;
    const int tf = px(t_f * s), gap = px(g * s);
    // The beam top lies z_se - z_s below the layer top, because both distances are measured to the
    // same system axis. The lower flange is set the same gap above the layer's bottom edge.
    const int y_1 = y_e + gap, y_4 = y_e + le - gap - tf;
    // Left edges of the two beam stubs; the first ends at the outer face of the left plate, the
    // second starts at that of the right plate.
    for (int x_a : {x_l - tp - lb, x_r + tp}) {
        const int x_b = x_a + lb;
        Sketch_Screen_Draw_Rectangle(x_a, y_1, x_b, y_1 + tf, section, -1, -1);
        Sketch_Screen_Draw_Thick_Line(x_a, y_1, x_b, y_1, pal.black, 1);
        Sketch_Screen_Draw_Rectangle(x_a, y_1 + tf, x_b, y_4, pal.lavender, -1, -1);
        Sketch_Screen_Draw_Thick_Line(x_a, y_1 + tf, x_b, y_1 + tf, pal.black, 1);
        Sketch_Screen_Draw_Rectangle(x_a, y_4, x_b, y_4 + tf, section, -1, -1);
        Sketch_Screen_Draw_Thick_Line(x_a, y_4, x_b, y_4, pal.black, 1);
        Sketch_Screen_Draw_Thick_Line(x_a, y_4 + tf, x_b, y_4 + tf, pal.black, 1);
    }
    Sketch_Screen_Draw_Rectangle(x_l, top + 10, x_l - tp, plate_bottom, connecting, 1, pal.black);
    Sketch_Screen_Draw_Rectangle(x_r, top + 10, x_r + tp, plate_bottom, connecting, 1, pal.black);
    Sketch_Screen_Draw_Rectangle(x_l, y_e, x_r, y_e + le, pal.cream, 1, pal.black);
    const Bolt_Rec &b = rec->bolt;
    const int rows = std::clamp(rec->n_s, 0, static_cast<int>(COMP15_MAX_ROWS));
    for (int i = 0; i < rows; i++) {
        // A positive z_r lies below the system axis. The two terms are rounded separately so that
        // a row with z_r = 0 falls on exactly the same pixel as the axis line y_a.
        const int y_i = y_e + px(s * rec->z_se) + px(s * rec->z_r[i]);
        Sketch_Screen_Draw_Bolt_Side_View(x_r + tp, y_i, x_l - tp, y_i, px(0.5 * s * b.d),
                                          px(0.5 * s * b.head_e), px(s * b.head_k), px(s * b.nut_m),
                                          b.hv_set ? px(s * b.washer_t) : 0, px(s * b.washer_t),
                                          px(0.5 * s * b.washer_d), 0, bolt_colour, 1, pal.black);
    }
    const int y_a = y_e + px(s * rec->z_se);
    pxSLn(5);
    Sketch_Screen_Draw_Thick_Line(x_l - tp - lb, y_a, x_r + tp + lb, y_a, pal.black, 1);
    // Resets the line setting made for the axis, so that it does not carry over to the arrows.
    pxSLn(0);
    // The arrows shrink with the scale but not below 15 pixels: Lb = 100 gives 30, Lb = 40 would
    // give 12 and is raised to 15.
    const int n = px(0.3 * Lb) > 14 ? px(0.3 * Lb) : 15;
    // Mid-height of the lower flange, where the sketch shows the compression force passing through
    // the layer.
    const int y_f = y_e + le - gap - px(0.5 * t_f * s);
    CompMask_Draw_Arrow_Pair(x_l - tp - px(0.2 * Lb) - n, y_f, 0, x_r + tp + px(0.2 * Lb) + n, y_f, 1, n,
                             "Fc", 0.0);
}
