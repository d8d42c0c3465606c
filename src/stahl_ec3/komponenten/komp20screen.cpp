// Component 20's input page and screen sketch.
#include "stahl_ec3/komponenten/komp20screen.h"

#include <algorithm>
#include <cmath>

#include "platform/quorwin.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/komponenten/komp20.h"
#include "stahl_ec3/komponenten/kompscreen.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "ui/formdraw.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/masken.h"
#include "ui/masks/maskmatl.h"

// Each call has to be followed by exactly one CompMask20_Apply_Edit. In between, V_Ed_v does not
// have the unit the record declares, and a second call in a row would scale it again: 50000 N
// becomes 50, then 0.05.
void CompMask20_Save_Options(Comp20_Rec *rec)
{
    if (!rec) return;
    rec->V_Ed_v *= 0.001;
    // The clamp keeps the index within the four list entries, so a class outside 1-4 is changed by
    // the round trip: 0 gives index 0 and comes back as 1, 7 gives index 3 and comes back as 4.
    rec->section_class = std::clamp(rec->section_class - 1, 0, 3);
}

void CompMask20_Apply_Edit(Comp20_Rec *rec)
{
    if (!rec) return;
    rec->V_Ed_v *= 1000.0;
    rec->section_class += 1;
    Matl_Copy(&rec->material, &rec->profile.matl);
    // The stiffeners keep a material of their own only while both switches are on, which is when
    // their rows are on the page. With either switch off, the next edit overwrites that material
    // with the haunch's.
    if (!(rec->haunch_beam && rec->stiffener_flag)) Matl_Copy(&rec->material, &rec->stiffener.material);
}

// Lays the rows out downwards with *y as the running height. The switches in the record decide
// which rows appear, so the page must be built again after one changes. Building also writes to
// the record: values without a row of their own here are set to zero in the branches below.
void CompMask20_Build_Layout(Comp20_Rec *rec, int area, int x, int *y, int, int active)
{
    if (!rec || !y) return;
    const Mask_Palette_Rec &p = mask_palette;
    const int colour = active ? p.black : p.grey_130;
    const CompMask_Columns cols{280, 288, 330, 395};
    int *slot = CompMask_Add_Title_Row(20, area, x, *y, active);
    if (!rec->haunch_beam) CompMask_Add_Green_Note(area, x, y);
    *y += 22;
    // The material stays editable on an inactive page, and so do the
    // haunch's rows that share its last slot.
    Mask_Add_Material_Rows(&rec->material, area, x, y, 22, 18, 0, 1, p.black, 4);
    slot = CompMask_Last_Slot();
    Form_Add_Line(area, x, *y, x + 415, *y, p.grey_130);
    int row_colour = colour;
    // Adds one value row at the current *y but leaves the step to the next row to the caller. It
    // captures slot and row_colour by reference, so assigning either one later changes the rows
    // that follow.
    const auto row = [&](int dx, const char *label, const char *symbol, const char *sub, double *value,
                         const char *unit) {
        CompMask_Add_Value_Row({area, x, row_colour, slot, cols}, *y, dx, label, symbol,
                               symbol[0] == 't' ? 286 : 288, sub, value, "%6.1f", Mask_Clamp_Non_Negative_Fct,
                               unit);
    };
    *y += 22;
    Form_Add_Label(area, x, *y, "Voute:", p.font_bold, colour, 0);
    *y += 22;
    row(20, "Stegdicke der Voute", "t", "w,v", &rec->t_w_v, "mm");
    *y += 22;
    row(20, "Flanschdicke der Voute", "t", "f,v", &rec->t_f_v, "mm");
    *y += 22;
    row(20, "Flanschbreite der Voute", "b", "f,v", &rec->b_f_v, "mm");
    *y += 22;
    row(20, "Länge der Voute", "L", "v", &rec->L_v, "mm");
    *y += 22;
    row(20, "Neigungswinkel der Voute", "║", "v", &rec->alpha_v, "°");
    *y += 22;
    row(20, "Schweißnaht Voutenflansch - Steg", "a", "v", &rec->a_v, "mm");
    *y += 22;
    Form_Add_Label(area, x, *y, "Träger:", p.font_bold, colour, 0);
    *y += 22;
    CompMask_Add_Source_Buttons({area, x, colour, slot, cols}, y, 40, &rec->profile_flag,
                                "Parameter aus I-Profil ermitteln");
    if (rec->profile_flag == 1) {
        // The profile panel gets a fresh slot, read-only on an inactive page. The check boxes
        // further down then use this slot instead of the one shared with the material rows.
        slot = Mask_Next_Field_Position(active ? p.field_editable : p.field_read_only);
        CompMask_Add_Profile_Panel(&rec->profile, area, x + 40, y, active, 0, 0);
    } else if (rec->profile_flag == 0) {
        row(40, "Höhe des Trägers", "h", "b", &rec->h_b, "mm");
        *y += 22;
        // The root radius only serves the sketch while the beam section is not checked.
        row_colour = !rec->haunch_beam && colour == p.black ? p.green : colour;
        Form_Add_Label(area, x + 40, *y + 14, "Länge des Schweißnahtschenkels am Steg", p.font_normal,
                       row_colour, 0);
        row(40, "Ausrundungsradius / ", "s", "b", &rec->s_b, "mm");
        *y += 14;
        row_colour = colour;
        *y += 22;
        row(40, "Stegdicke des Trägers", "t", "w,b", &rec->t_w_b, "mm");
        *y += 22;
        row(40, "Flanschdicke des Trägers", "t", "f,b", &rec->t_f_b, "mm");
        *y += 22;
        row(40, "Flanschbreite des Trägers", "b", "f,b", &rec->b_f_b, "mm");
        *y += 22;
    }
    Form_Add_Check_Box(area, x + 20, *y, "Anschnitt Voute-Stütze:", p.font_bold, colour, &rec->haunch_column,
                       slot);
    // From here the colour follows the slot's value and not `active`: after typed-in beam
    // dimensions the slot is still the material's, which stays editable on an inactive page.
    const int g = *slot ? p.black : p.grey_130;
    *y += 22;
    if (rec->haunch_column) {
        CompMask_Add_Class_Row(area, x + 20, x + 330, y, &rec->section_class, slot, g, *slot != 0,
                               "Querschnittsklasse der Stütze");
        // There is no input row for the shear force, so laying out the page with this section
        // switched on discards a stored V_Ed_v.
        rec->V_Ed_v = 0.0;
        *y += 22;
    }
    Form_Add_Check_Box(area, x + 20, *y, "Anschnitt Voute-Träger", p.font_bold, g, &rec->haunch_beam, slot);
    *y += 22;
    if (rec->haunch_beam) {
        Form_Add_Check_Box(area, x + 40, *y, "Verstärkung des Profils durch Stegsteifen", p.font_normal, g,
                           &rec->stiffener_flag, slot);
        *y += 22;
        if (rec->stiffener_flag) {
            (void)Mask_Next_Field_Position(active ? p.field_editable : p.field_read_only);
            Mask_Add_Plate_Rows(&rec->stiffener, area, x + 40, y, 22, 18, 0, active, p.black, 0x71, "st");
            rec->c_st = 0.0;
            (void)Mask_Next_Field_Position(active ? p.field_editable : p.field_read_only);
        }
        rec->sigma_com_Ed = 0.0;
    }
    CompMask_Add_Factor_Block(area, x, y, active, 415, cols, &rec->normed, &rec->gamma_M0, "M0",
                              &rec->gamma_M1, "M1", "Materialsicherheitsbeiwerte");
}

namespace {

// Rounds one length to whole pixels. Sums in the sketch round each term separately, so edges that
// have to meet must be built from the same terms, or they can end up a pixel apart.
int px(double v) { return Form_Round_Pixel(v); }

} // namespace

void CompMask20_Draw_Screen_Sketch(Comp20_Rec *rec, int left, int top, int, int bottom, double scale,
                                   int *out)
{
    if (!rec || !(scale > 0)) {
        if (out) *out = bottom - top;
        return;
    }
    // The check gets the record non-const and runs before any dimension is read, so the local
    // copies below must stay after it.
    if (!CompMask_Sketch_Begin(Comp20_Check(rec, nullptr, 0, 0), left, top, bottom, out)) return;
    const Mask_Palette_Rec &pal = mask_palette;
    int section, plate, connecting;
    Comp_Get_Screen_Pens(&section, &plate, &connecting, nullptr, nullptr);
    const double s = scale, h = rec->h_b, t_f = rec->t_f_b, t_v = rec->t_f_v, L_v = rec->L_v, r = rec->s_b;
    const double alpha = rec->alpha_v * 0.017453292519943295;
    const double sin_a = std::sin(alpha), cos_a = std::cos(alpha), tan_a = std::tan(alpha);
    // At an angle of zero the sine is exactly 0. The guard then gives the flange no horizontal
    // width instead of dividing by zero.
    const double inv_sin = sin_a == 0.0 ? 0.0 : 1.0 / sin_a, inv_cos = cos_a == 0.0 ? 0.0 : 1.0 / cos_a;
    // Six beam flange thicknesses in pixels set the margins of the sketch: 10 mm at 0.5 pixels per
    // mm gives 30. The column strip, the space above the beam, the beam beyond the haunch and the
    // arrows all take their size from it.
    const double c6 = 6 * t_f * s;
    const int x_c = left + 10 + px(c6), x_f = x_c - px(0.3 * c6);
    const int y_0 = top + 10, y_e = top + 10 + px(s * ((bottom - top - 20) / s));
    const int y_b = top + 10 + px(c6) + px(h * s), y_t = y_b - px(h * s);
    const int x_e = x_c + px(s * L_v) + px(c6), tf = px(s * t_f);
    // The column strip over the whole height.
    Sketch_Screen_Draw_Rectangle(x_f, y_0, x_c, y_e, section, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_c, y_0, x_c, y_e, pal.black, 1);
    Sketch_Screen_Draw_Rectangle(x_c - px(c6), y_0, x_f, y_e, pal.lavender, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_f, y_0, x_f, y_e, pal.black, 1);
    // The beam from the column face.
    Sketch_Screen_Draw_Rectangle(x_c, y_t, x_e, y_t + tf, section, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_c, y_t, x_e, y_t, pal.black, 1);
    Sketch_Screen_Draw_Rectangle(x_c, y_t + tf, x_e, y_b - tf, pal.lavender, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_c, y_t + tf, x_e, y_t + tf, pal.black, 1);
    Sketch_Screen_Draw_Rectangle(x_c, y_b - tf, x_e, y_b, section, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_c, y_b - tf, x_e, y_b - tf, pal.black, 1);
    Sketch_Screen_Draw_Thick_Line(x_c, y_b, x_e, y_b, pal.black, 1);
    pxSLn(4);
    const int y_r = y_b - tf - px(s * r);
    Sketch_Screen_Draw_Thick_Line(x_c, y_r, x_e, y_r, pal.blue, 1);
    pxSLn(0);
    Sketch_Screen_Draw_Thick_Line(x_c, y_t, x_c, y_b, pal.black, 1);
    // The inclined flange cuts the beam's lower edge over t_v / sin alpha, and x_a is the middle
    // of that cut. With t_v = 10, alpha = 30° and L_v = 200 the cut is 20 mm long and its middle
    // lies 190 mm from the column face.
    const int x_a = x_c + px(s * L_v) - px(0.5 * s * t_v * inv_sin);
    if (rec->haunch_beam && rec->stiffener_flag) {
        double d = h - 2 * t_f;
        // A stiffener length up to 0.1 mm, or one that reaches the clear depth between the
        // flanges, is drawn over the full clear depth.
        if (rec->stiffener.l > 0.1 && rec->stiffener.l < d) d = rec->stiffener.l;
        const double t_st = rec->stiffener.t;
        const int x_s = x_a + px(0.5 * s * t_st);
        Sketch_Screen_Draw_Rectangle(x_s, y_b - tf, x_s - px(s * t_st), y_b - tf - px(d * s), plate, 1,
                                     pal.grey_130);
    }
    // The haunch against the column face under the beam.
    const int saved = pxQFgc();
    // At the column face the haunch reaches L_v tan alpha below the beam, 115.5 mm for 200 mm at
    // 30°. Measured vertically, its flange is t_v / cos alpha thick, so y_i is the flange's upper
    // edge there and the lower corner of the web triangle.
    const int y_d = y_b + px(s * (h + L_v * tan_a)) - px(s * h), x_t = x_c + px(s * L_v);
    const int y_i = y_d - px(s * t_v * inv_cos), x_i = x_t - px(s * t_v * inv_sin);
    const int web_x[3] = {x_c, x_c, x_i}, web_y[3] = {y_b, y_i, y_b};
    Form_Draw_Polygon(3, web_x, web_y, plate, 1, pal.black);
    const int flange_x[4] = {x_c, x_c, x_t, x_i}, flange_y[4] = {y_i, y_d, y_b, y_b};
    Form_Draw_Polygon(4, flange_x, flange_y, connecting, 1, pal.black);
    pxFgc(saved);
    pxFgc(pal.rose_brown);
    // Arrows are never shorter than 15 pixels, so they stay visible at small scales.
    const int n = px(c6) > 14 ? px(c6) : 15;
    if (rec->haunch_column) {
        // The force acts at mid-thickness of the haunch flange at the column face. The height is
        // rounded in the same groups as y_d, so the arrows stay on the drawn flange.
        const int y_a = y_b - px(s * h) + px(s * (h + L_v * tan_a)) - px(0.5 * s * t_v * inv_cos);
        Form_Draw_Dimension_Line(x_c - px(0.3 * c6) - n / 2 - 5, y_a, n, 0, "", 0.0);
        Form_Draw_Dimension_Line(x_c + px(s * t_v) + n / 2, y_a, n, 1, "Fcv", 0.0);
    }
    if (rec->haunch_beam) {
        Form_Draw_Dimension_Line(x_a, y_b - tf - n / 2 - 5, n, 1, "", 1.5707963267948966);
        Form_Draw_Dimension_Line(x_a, y_b + px(s * t_v) + n / 2, n, 0, "Fcb", 1.5707963267948966);
    }
    pxFgc(pal.black);
}
