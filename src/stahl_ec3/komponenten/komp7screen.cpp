// Component 7's input page and screen sketch.
#include "stahl_ec3/komponenten/komp7screen.h"

#include <algorithm>
#include <cmath>

#include "platform/quorwin.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/komponenten/komp7.h"
#include "stahl_ec3/komponenten/kompscreen.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "ui/formdraw.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/maskmatl.h"

// W goes from mm³ to cm³ and V_Ed from N to kN in the record itself, so a V_Ed of 250000 becomes
// 250. Each call must be followed by exactly one CompMask7_Apply_Edit; a second call in a row
// would scale the values again.
void CompMask7_Save_Options(Comp7_Rec *rec)
{
    if (!rec) return;
    rec->W *= 0.001;
    rec->V_Ed *= 0.001;
    // The clamp keeps the list index valid for any stored class: class 3 becomes 2, while a class
    // of 0 becomes 0 and returns from the edit as class 1.
    rec->section_class = std::clamp(rec->section_class - 1, 0, 3);
}

// Exact inverse of CompMask7_Save_Options for classes 1 to 4: index 2 becomes class 3 again and
// 250 kN become 250000 N. Until it has run, the record is not in the units that Comp7_Rec
// documents.
void CompMask7_Apply_Edit(Comp7_Rec *rec)
{
    if (!rec) return;
    rec->W *= 1000.0;
    rec->section_class += 1;
    rec->V_Ed *= 1000.0;
    // Only a typed-in beam hands its material over. With a profile the material comes from the
    // profile, so copying here would overwrite its source.
    if (!rec->profile_flag) Matl_Copy(&rec->material, &rec->profile.matl);
}

// Expects the record as CompMask7_Save_Options leaves it, since the rows bind directly to its
// fields and label them cm³ and kN. *y is the running position: rows that do not take y by pointer
// need their own step after them. Which rows appear depends on profile_flag, weld_flag and V_Ed,
// so a change of these needs a new layout.
void CompMask7_Build_Layout(Comp7_Rec *rec, int area, int x, int *y, int, int active)
{
    if (!rec || !y) return;
    const Mask_Palette_Rec &p = mask_palette;
    const int colour = active ? p.black : p.grey_130;
    const CompMask_Columns cols{240, 248, 280, 345};
    // Fetches a further slot in the colour for an editable or a read-only page. Rows use the slot
    // fetched last before them, so moving a call regroups the fields.
    const auto next_slot = [&] {
        return Mask_Next_Field_Position(active ? p.field_editable : p.field_read_only);
    };
    int *slot = CompMask_Add_Title_Row(7, area, x, *y, active);
    *y += 22;
    CompMask_Add_Source_Buttons({area, x, colour, slot, cols}, y, 20, &rec->profile_flag,
                                "Parameter aus I-Profil ermitteln");
    if (rec->profile_flag == 0) {
        slot = next_slot();
        const CompMask_Rows rows{area, x, colour, slot, cols};
        CompMask_Add_Value_Row(rows, *y, 20, "Profilhöhe", "h", 248, "", &rec->h, "%6.1f",
                               Mask_Clamp_Non_Negative_Fct, "mm");
        *y += 22;
        CompMask_Add_Value_Row(rows, *y, 20, "Flanschdicke", "t", 246, "f", &rec->t_f, "%6.1f",
                               Mask_Clamp_Non_Negative_Fct, "mm");
        *y += 22;
        // The flange width is the length of the flange welds.
        if (rec->weld_flag) {
            CompMask_Add_Value_Row(rows, *y, 20, "Flanschbreite", "b", 246, "f", &rec->l_eff, "%6.1f",
                                   Mask_Clamp_Non_Negative_Fct, "mm");
            *y += 22;
        }
        // The material stays editable on an inactive page.
        Mask_Add_Material_Rows(&rec->material, area, x + 20, y, 22, 18, 0, 1, p.black, 0);
    } else if (rec->profile_flag == 1) {
        slot = next_slot();
        CompMask_Add_Profile_Panel(&rec->profile, area, x + 20, y, active, 0, 1);
    }
    slot = next_slot();
    Form_Add_Line(area, x, *y, x + 365, *y, p.grey_130);
    *y += 22;
    CompMask_Add_Class_Row(area, x, x + 280, y, &rec->section_class, slot, colour, active);
    *y += 22;
    if (rec->profile_flag == 0) {
        static const char *const labels[3][2] = {{"plastisches Widerstandsmoment", "pl"},
                                                 {"elastisches Widerstandsmoment", "el,min"},
                                                 {"effektives Widerstandsmoment", "eff"}};
        // section_class is the list index here, not the class: 0 and 1 (classes 1 and 2) take the
        // plastic modulus, 2 (class 3) the elastic and 3 (class 4) the effective one.
        const int k = rec->section_class <= 1 ? 0 : rec->section_class == 2 ? 1 : 2;
        // The unit cm³: the byte 0xFA is the fonts' superscript 3.
        CompMask_Add_Value_Row({area, x, colour, slot, {208, 218, 248, 345}}, *y, 0, labels[k][0], "W", 218,
                               labels[k][1], &rec->W, "%10.3f", Mask_Clamp_Non_Negative_Fct, "cm\xFA");
        *y += 22;
    }
    // Only the shear force's size counts: a negative value keeps its size
    // instead of dropping the interaction.
    CompMask_Add_Value_Row({area, x, colour, slot, cols}, *y, 0, "Querkraft", "V", 248, "Ed", &rec->V_Ed,
                           "%6.1f", Mask_Clamp_Absolute_Fct, "kN");
    Form_Add_Label(area, x, *y + 14, "zur Berücksichtigung der Momenten-Querkraft-Interaktion", p.font_small,
                   colour, 0);
    *y += 14 + 22;
    // V_Ed is in kN here, so the row appears above 1 N. With a profile the shear area is derived
    // from it and not asked for.
    if (std::fabs(rec->V_Ed) > 0.001 && rec->profile_flag == 0) {
        CompMask_Add_Value_Row({area, x, colour, slot, {208, 216, 248, 345}}, *y, 0, "Schubfläche", "A", 216,
                               "v", &rec->A_v, "%10.1f", Mask_Clamp_Non_Negative_Fct, "mm²");
        *y += 22;
    }
    rec->weld_flag = 0;
    CompMask_Add_Factor_Block(area, x, y, active, 365, cols, &rec->normed, &rec->gamma_M0, "M0");
}

namespace {

int px(double v) { return Form_Round_Pixel(v); }

} // namespace

// Works in pixels with y growing downwards. The size of the beam follows the scale, while the
// arrows spread over the width of the rectangle.
void CompMask7_Draw_Screen_Sketch(Comp7_Rec *rec, int left, int top, int right, int bottom, double scale,
                                  int *out)
{
    // The negated comparison also turns away a NaN scale, and the scale is a divisor further down.
    // The caller still gets its height.
    if (!rec || !(scale > 0)) {
        if (out) *out = bottom - top;
        return;
    }
    // The check must come before h and t_f are read, because it derives them from a library
    // profile. It runs without a document and with messages off.
    if (!CompMask_Sketch_Begin(Comp7_Check(rec, nullptr, 0, 0), left, top, bottom, out)) return;
    const Mask_Palette_Rec &pal = mask_palette;
    int section;
    Comp_Get_Screen_Pens(&section, nullptr, nullptr, nullptr, nullptr);
    const double s = scale, h = rec->h, t_f = rec->t_f;
    // The beam as an h x h square with both flanges.
    const int x0 = left + 10, y0 = top + 10, x1 = x0 + px(h * s), y1 = y0 + px(h * s), tf = px(s * t_f);
    Sketch_Screen_Draw_Rectangle(x0, y0, x1, y1, section, -1, -1);
    Sketch_Screen_Draw_Rectangle(x0, y1, x1, y1 - tf, pal.lavender, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x0, y1, x1, y1, pal.black, 1);
    Sketch_Screen_Draw_Thick_Line(x0, y1 - tf, x1, y1 - tf, pal.black, 1);
    Sketch_Screen_Draw_Rectangle(x0, y0, x1, y0 + tf, pal.lavender, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x0, y0, x1, y0, pal.black, 1);
    Sketch_Screen_Draw_Thick_Line(x0, y0 + tf, x1, y0 + tf, pal.black, 1);
    // The arrows are placed by the rectangle's width.
    const int n = px(0.25 * s * h) > 14 ? px(0.25 * s * h) : 15;
    // The scale cancels out: W is the rectangle's width in pixels less 10 at each side, so 320
    // pixels give 300.
    const double W = s * ((right - left - 20) / s);
    // The compression acts in the lower flange, so the arrows lie on its centre line, half a
    // flange thickness above the bottom edge.
    const int y_c = y0 + px(h * s) - px(0.5 * s * t_f);
    CompMask_Draw_Arrow_Pair(x0 + px(0.3 * W) + n / -2, y_c, 0, x0 + px(0.7 * W) + n / 2, y_c, 1, n, "Fc",
                             0.0);
    // The shear arrows sit at mid-height, at 0.15 and 0.85 of W, outside the compression arrows at
    // 0.3 and 0.7. The angle passed is pi/2.
    if (std::fabs(rec->V_Ed) > 0.1) {
        const int y_v = y0 + px(0.5 * s * h);
        pxFgc(pal.brown);
        Form_Draw_Dimension_Line(x0 + px(0.15 * W), y_v, n, 1, "V", 1.5707963267948966);
        Form_Draw_Dimension_Line(x0 + px(0.85 * W), y_v, n, 0, "V", 1.5707963267948966);
    }
    pxFgc(pal.black);
}
