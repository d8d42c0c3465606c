// Component 1's input page and screen sketch.
#include "stahl_ec3/komponenten/komp1screen.h"

#include "platform/quorwin.h"
#include "stahl_ec3/komponenten/komp1.h"
#include "stahl_ec3/komponenten/kompscreen.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "ui/formdraw.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/masken.h"
#include "ui/masks/maskmatl.h"

namespace {

// One set of switches shared by the three hooks of this page. CompMask1_Save_Options has to load
// it from the record before CompMask1_Build_Layout reads it, and CompMask1_Apply_Edit carries it
// back. Being a single copy, it can serve just one record's page at a time.
CompMask_Column_Switches comp1_mask;

} // namespace

void CompMask1_Save_Options(Comp1_Rec *rec)
{
    if (rec) CompMask_Save_Column_Switches(&comp1_mask, rec->n_web_plates, rec->has_stiffeners);
}

void CompMask1_Apply_Edit(Comp1_Rec *rec)
{
    if (!rec) return;
    CompMask_Apply_Column_Edit(&comp1_mask, &rec->n_web_plates, &rec->has_stiffeners, rec->from_profile,
                               &rec->matl, &rec->profile, &rec->web_plate, &rec->a_s, rec->s_c, rec->d_wc);
    // Refreshing comes last so that derived values follow what the edit has just written into the
    // record.
    Comp1_Refresh(rec);
}

// Two sources shape the page: from_profile in the record chooses typed values or the profile
// panel, while comp1_mask decides on the web plate and stiffener rows. Building also writes to the
// record, see the effective widths below.
void CompMask1_Build_Layout(Comp1_Rec *rec, int area, int x, int *y, int, int active)
{
    if (!rec || !y) return;
    const Mask_Palette_Rec &p = mask_palette;
    const int colour = active ? p.black : p.grey_130;
    const CompMask_Columns cols{200, 208, 230, 295};
    int *slot = CompMask_Add_Title_Row(1, area, x, *y, active);
    // The note belongs to the green flange rows further down, which appear for typed values when
    // no stiffeners are used.
    if (!rec->has_stiffeners && !rec->from_profile) CompMask_Add_Green_Note(area, x, y);
    *y += 22;
    CompMask_Add_Source_Buttons({area, x, colour, slot, cols}, y, 20, &rec->from_profile,
                                "Parameter aus I-Profil ermitteln");
    if (!rec->from_profile) {
        const CompMask_Rows rows{area, x, colour, slot, cols};
        CompMask_Add_Value_Row(rows, *y, 20, "Steghöhe (ohne Ausrundung)", "d", 206, "c", &rec->d_wc, "%6.1f",
                               Mask_Clamp_Min_One_Fct, "mm");
        *y += 22;
        CompMask_Add_Value_Row(rows, *y, 20, "Stegdicke", "t", 208, "wc", &rec->t_wc, "%6.1f",
                               Mask_Clamp_Min_One_Fct, "mm");
        *y += 22;
    } else {
        CompMask_Add_Profile_Panel(&rec->profile, area, x + 20, y, active, 0, 1);
    }
    slot = Mask_Next_Field_Position(active ? p.field_editable : p.field_read_only);
    if (!rec->from_profile) {
        // The flanges serve only the stiffeners and the sketch.
        const int flange_colour = !active ? p.grey_130 : comp1_mask.stiffeners_on ? p.black : p.green;
        const CompMask_Rows rows{area, x, flange_colour, slot, cols};
        CompMask_Add_Value_Row(rows, *y, 20, "Flanschdicke", "t", 208, "fc", &rec->t_fc, "%6.1f",
                               Mask_Clamp_Non_Negative_Fct, "mm");
        *y += 22;
        CompMask_Add_Value_Row(rows, *y, 20, "Flanschbreite", "b", 208, "fc", &rec->b_fc, "%6.1f",
                               Mask_Clamp_Non_Negative_Fct, "mm");
        *y += 22;
    }
    slot = Mask_Next_Field_Position(active ? p.field_editable : p.field_read_only);
    if (!rec->from_profile) {
        // This row starts further left than the others to make room for the wider %10.1f field,
        // while the unit stays at 295 in line with the rows above.
        const CompMask_Rows rows{area, x, colour, slot, {168, 176, 198, 295}};
        CompMask_Add_Value_Row(rows, *y, 20, "Schubfläche", "A", 176, "vc", &rec->A_vc, "%10.1f",
                               Mask_Clamp_Min_One_Fct, "mm²");
        if (comp1_mask.web_plate_on) CompMask_Add_Note(rows, *y, 20, "ohne Verstärkung");
        *y += 22;
        // The material stays editable on an inactive page, and so does the
        // check box that shares its last slot.
        Mask_Add_Material_Rows(&rec->matl, area, x + 20, y, 22, 18, 0, 1, p.black, 0);
        slot = CompMask_Last_Slot();
    }
    const CompMask_Rows rows{area, x, colour, slot, cols};
    // Read before the web plate rows are added, because they receive comp1_mask by address and may
    // change the switch.
    const bool had_plates = comp1_mask.web_plate_on;
    slot = CompMask_Add_Web_Plate_Rows(rows, y, active, &comp1_mask, &rec->web_plate, &rec->a_s, 208);
    // With web plates switched on, each build of the page sets both effective widths back to zero.
    if (had_plates) rec->b_eff_t = rec->b_eff_c = 0.0;
    Form_Add_Check_Box(area, x + 20, *y, "Verstärkung des Stützenprofils durch Stegsteifen", p.font_bold,
                       colour, &comp1_mask.stiffeners_on, slot);
    *y += 18;
    if (comp1_mask.stiffeners_on) {
        slot = Mask_Next_Field_Position(active ? p.field_editable : p.field_read_only);
        CompMask_Add_Value_Row({area, x, colour, slot, cols}, *y, 20, "Abstand der Stegsteifen", "d", 208,
                               "st", &rec->d_st, "%6.1f", Mask_Clamp_Non_Negative_Fct, "mm");
        *y += 22;
        Mask_Add_Plate_Rows(&rec->stiffener, area, x + 20, y, 22, 18, 0, active, p.black, 0x61, "st");
        (void)Mask_Next_Field_Position(active ? p.field_editable : p.field_read_only);
    }
    CompMask_Add_Factor_Block(area, x, y, active, 315, cols, &rec->normed, &rec->gamma_M0, "M0");
}

namespace {

int px(double v) { return Form_Round_Pixel(v); }

} // namespace

// Parts are painted from back to front: column, web plate, stiffeners, beam stub and finally the
// shear arrows, so reordering the calls changes what covers what.
void CompMask1_Draw_Screen_Sketch(Comp1_Rec *rec, int left, int top, int right, int bottom, double scale,
                                  int *out)
{
    // The scale is a divisor below, so zero, negative and not-a-number scales leave here, with
    // *out still served.
    if (!rec || !(scale > 0)) {
        if (out) *out = bottom - top;
        return;
    }
    if (!CompMask_Sketch_Begin(Comp1_Check(rec, nullptr, 0, 0), left, top, bottom, out)) return;
    const Mask_Palette_Rec &p = mask_palette;
    const double s = scale, d_c = rec->d_wc, t_f = rec->t_fc, r = rec->s_c;
    const double b_wp = rec->web_plate.b, a = rec->a_s, d_st = rec->d_st;
    const double t_st = rec->stiffener.t, l_st = rec->stiffener.l;
    // H is the visible height in mm: a rectangle 220 pixels high at 0.5 pixels per mm gives 200 /
    // 0.5 = 400, hence e = 80 and f = 12.
    const double H = (bottom - top - 20) / s, e = 0.2 * H, f = 0.03 * H;
    // The web plate fills the clear space between the stiffeners: d_st = 200 and t_st = 10 give
    // 180. Without stiffeners it takes 4e, which is 80 percent of H.
    const double h_wp = rec->has_stiffeners ? d_st - 2 * t_st : 4 * e;
    const bool plates = rec->n_web_plates != 0;
    const int y0 = top + 10, y1 = y0 + px(H * s);
    const int x_R = left + 10 + px((2 * (t_f + r) + d_c) * s);
    const int y_c = y0 + px(0.5 * H * s);
    CompMask_Draw_Column_Elevation(x_R, y0, y1, s, t_f, r, d_c);
    if (plates) CompMask_Draw_Column_Web_Plate(x_R, y_c, s, t_f, r, d_c, b_wp, h_wp, a);
    // Each stiffener is centred half of d_st away from the middle line y_c, so the drawn distance
    // between their axes is d_st.
    const int half_gap = px(0.5 * d_st * s);
    if (rec->has_stiffeners) {
        const int x_a = x_R - px(t_f * s), x_b = x_a - px(CompMask_Stiffener_Length(l_st, r, d_c) * s);
        const int upper = y_c - (half_gap + px(0.5 * t_st * s));
        const int lower = y_c + half_gap + px(0.5 * t_st * s);
        CompMask_Draw_Stiffener(x_a, x_b, upper, upper + px(t_st * s));
        CompMask_Draw_Stiffener(x_a, x_b, lower - px(t_st * s), lower);
    }
    // The beam stub right of the column.
    const int x_e = right - 10;
    // With stiffeners the beam follows them: its flanges, f thick, start at the stiffener axes and
    // extend outwards. Otherwise the beam keeps a margin e at top and bottom.
    const int y_t = rec->has_stiffeners ? y_c - (half_gap + px(f * s)) : y0 + px(e * s);
    const int y_b = rec->has_stiffeners ? y_c + (half_gap + px(f * s)) : (bottom - 10) - px(e * s);
    Sketch_Screen_Draw_Rectangle(x_R, y_t, x_e, y_b, p.lavender, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_R, y_t, x_R, y_b, p.black, 1);
    Sketch_Screen_Draw_Thick_Line(x_R, y_t, x_e, y_t, p.black, 1);
    Sketch_Screen_Draw_Thick_Line(x_R, y_b, x_e, y_b, p.black, 1);
    Sketch_Screen_Draw_Thick_Line(x_R, y_t + px(f * s), x_e, y_t + px(f * s), p.black, 1);
    Sketch_Screen_Draw_Thick_Line(x_R, y_b - px(f * s), x_e, y_b - px(f * s), p.black, 1);
    // The shear flow: a horizontal and a vertical arrow at two corners.
    const int A = px(0.25 * d_c * s) < 15 ? 15 : px(0.25 * d_c * s);
    const double o1 = 0.7 * A, o2 = 1.2 * A;
    const int tf = px(t_f * s), rr = px(r * s), half_dc = px(0.5 * d_c * s), bw = px(b_wp * s);
    int y_u, y_l;
    double x_u, x_l;
    // The arrows sit at the upper right and lower left corners of the panel that takes the shear,
    // which is the web plate when there is one and else the column web between its roundings. Both
    // pairs are placed from x_R, the outer face of the right flange.
    if (plates) {
        y_u = y_c - px(0.5 * h_wp * s) + A / 2;
        y_l = y_c + px(0.5 * h_wp * s) - A / 2;
        x_u = x_R - o2 + 0.5 * bw - (half_dc + rr + tf);
        x_l = x_R + o2 - 0.5 * bw - (rr + tf + half_dc);
    } else {
        y_u = y0 + px(e * s) + px(0.5 * f * s);
        y_l = (bottom - 10) - px(e * s) - px(0.5 * f * s);
        x_u = x_R - o2 - (tf + rr);
        x_l = x_R + o2 - (px(d_c * s) + tf + rr);
    }
    // A quarter turn in radians, used for the upright arrow of each pair.
    constexpr double up = 1.5707963267948966;
    pxFgc(p.rose_brown);
    Form_Draw_Dimension_Line(static_cast<int>(x_u), y_u, A, 0, "Vwp", 0.0);
    Form_Draw_Dimension_Line(static_cast<int>(x_u + o1), static_cast<int>(y_u + o1), A, 0, nullptr, up);
    Form_Draw_Dimension_Line(static_cast<int>(x_l), y_l, A, 1, "Vwp", 0.0);
    Form_Draw_Dimension_Line(static_cast<int>(x_l - o1), static_cast<int>(y_l - o1), A, 1, nullptr, up);
    pxFgc(p.black);
}
