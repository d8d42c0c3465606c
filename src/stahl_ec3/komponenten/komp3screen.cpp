// Component 3's input page and screen sketch.
#include "stahl_ec3/komponenten/komp3screen.h"

#include "platform/quorwin.h"
#include "stahl_ec3/komponenten/komp3.h"
#include "stahl_ec3/komponenten/kompscreen.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "ui/formdraw.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/maskmatl.h"

namespace {

// One set of switches serves the page, whichever record is shown. CompMask3_Save_Options loads it
// from the record before an edit, the layout reads it, and CompMask3_Apply_Edit carries it back,
// so a layout built without a preceding save shows the switches left by the previous record.
CompMask_Column_Switches comp3_mask;

} // namespace

void CompMask3_Save_Options(Comp3_Rec *rec)
{
    if (rec) CompMask_Save_Column_Switches(&comp3_mask, rec->n_web_plates, rec->has_stiffeners);
}

void CompMask3_Apply_Edit(Comp3_Rec *rec)
{
    if (!rec) return;
    // The plate count, the stiffener flag, the material, the profile, the web plate and its weld
    // go by address, because the edit may change them. from_profile, s_c and d_c go by value and
    // come back as they were.
    CompMask_Apply_Column_Edit(&comp3_mask, &rec->n_web_plates, &rec->has_stiffeners, rec->from_profile,
                               &rec->matl, &rec->profile, &rec->web_plate, &rec->a_s, rec->s_c, rec->d_c);
}

void CompMask3_Build_Layout(Comp3_Rec *rec, int area, int x, int *y, int, int active)
{
    if (!rec || !y) return;
    const Mask_Palette_Rec &p = mask_palette;
    const int colour = active ? p.black : p.grey_130;
    const CompMask_Columns cols{290, 298, 330, 395};
    // Rows are placed through slot, a pointer to the position of an input field. Asking for a new
    // one here and storing it in slot moves the rows that follow, so the order of these calls has
    // to match the order in which the rows are added.
    const auto next_slot = [&] {
        return Mask_Next_Field_Position(active ? p.field_editable : p.field_read_only);
    };
    const bool bolted = rec->conn_kind != 0;
    int *slot = CompMask_Add_Title_Row(3, area, x, *y, active);
    if (bolted) CompMask_Add_Green_Note(area, x, y);
    *y += 22;
    CompMask_Add_Source_Buttons({area, x, colour, slot, cols}, y, 20, &rec->from_profile,
                                "Parameter aus I-Profil ermitteln");
    int row_colour = colour;
    // slot and row_colour are captured by reference: assigning either between two calls changes
    // the rows after it. y moves on by 22 with each row, so a row left out closes the gap by
    // itself.
    const auto row = [&](const char *label, const char *symbol, int sub_dx, const char *sub, double *value) {
        CompMask_Add_Value_Row({area, x, row_colour, slot, cols}, *y, 20, label, symbol, sub_dx, sub, value,
                               "%6.1f", Mask_Clamp_Non_Negative_Fct, "mm");
        *y += 22;
    };
    if (!rec->from_profile) {
        row("Steghöhe (ohne Ausrundung)", "d", 296, "c", &rec->d_c);
        row("Stegdicke", "t", 298, "wc", &rec->t_wc);
        // The area is printed with %10.1f instead of %6.1f. The first three columns therefore
        // start 32 further left than in cols (258 for 290, 266 for 298, 298 for 330), while the
        // last stays at 395 in line with the other rows.
        const CompMask_Rows area_row{area, x, colour, slot, {258, 266, 298, 395}};
        CompMask_Add_Value_Row(area_row, *y, 20, "Schubfläche", "A", 266, "vc", &rec->A_vc, "%10.1f",
                               Mask_Clamp_Non_Negative_Fct, "mm²");
        if (comp3_mask.web_plate_on) CompMask_Add_Note(area_row, *y, 20, "ohne Verstärkung");
        *y += 22;
        // The material stays editable on an inactive page.
        Mask_Add_Material_Rows(&rec->matl, area, x + 20, y, 22, 18, 0, 1, p.black, 0);
        // Mask_Add_Material_Rows hands back no slot, so the current one is fetched again; the rows
        // after the material would otherwise hang on the position from before it.
        slot = CompMask_Last_Slot();
    } else {
        slot = next_slot();
        CompMask_Add_Profile_Panel(&rec->profile, area, x + 20, y, active, 0, 1);
    }
    // Building the page also writes to the record: with web plates switched on, b_eff_c goes back
    // to 0 at each build. The switch is read before the call below, which gets the switches by
    // address.
    const bool plates = comp3_mask.web_plate_on;
    (void)CompMask_Add_Web_Plate_Rows({area, x, colour, slot, cols}, y, active, &comp3_mask, &rec->web_plate,
                                      &rec->a_s, 296);
    if (plates) rec->b_eff_c = 0.0;
    // No stiffeners on this page: the next edit clears them.
    comp3_mask.stiffeners_on = 0;
    Form_Add_Line(area, x, *y, x + 415, *y, p.grey_130);
    *y += 22;
    Form_Add_Label(area, x, *y, "Zur Berechnung von b          :", p.font_normal, colour, 0);
    Form_Add_Label(area, x + 127, *y + 2, "eff,t,wc", p.font_small, colour, 0);
    *y += 22;
    // The two buttons write 0 and 1 into conn_kind. The rest of this build goes by the value of
    // bolted taken at the top, so a changed choice shows after the page is built again.
    Form_Add_Radio_Button(area, x + 20, *y, "geschweißte Verbindung", p.font_normal, colour, 0,
                          &rec->conn_kind, slot);
    *y += 18;
    Form_Add_Radio_Button(area, x + 20, *y, "geschraubte Verbindung", p.font_normal, colour, 1,
                          &rec->conn_kind, slot);
    *y += 22;
    // With an end plate the beam's values only serve the sketch.
    slot = next_slot();
    row_colour = !active ? p.grey_130 : bolted ? p.green : p.black;
    row("Flanschdicke des Trägers", "t", 298, "fb", &rec->t_fb);
    row(bolted ? "Schweißnaht Träger - Stirnblech" : "Schweißnaht Träger - Stütze", "a", 296, "b", &rec->a_b);
    // With a profile these two values are not offered, since the completion takes them from the
    // profile and an entry here would be overwritten.
    if (!rec->from_profile) {
        row("Flanschdicke der Stütze", "t", 298, "fc", &rec->t_fc);
        CompMask_Add_Note({area, x, row_colour, slot, cols}, *y, 20,
                          "Länge des Schweißnahtschenkels am Steg");
        row("Ausrundungsradius / ", "s", 296, "c", &rec->s_c);
    }
    row_colour = colour;
    slot = next_slot();
    if (bolted) {
        slot = next_slot();
        CompMask_Add_Note({area, x, colour, slot, cols}, *y, 20, "i.A. ▓leff aus Grundkomponente 4");
        row("effektive Breite des Stützenstegs (Zug)", "b", 298, "eff,t", &rec->b_eff_t_given);
        slot = next_slot();
    }
    Form_Add_Line(area, x, *y, x + 415, *y, p.grey_130);
    *y += 22;
    const CompMask_Rows beta{area, x, colour, slot, cols};
    CompMask_Add_Value_Row(beta, *y, 0, "Übertragungsparameter", "╗", 298, "", &rec->beta, "%6.2f",
                           Mask_Clamp_Non_Negative_Fct, "");
    CompMask_Add_Note(beta, *y, 0, "zur Berechnung des Abminderungsbeiwerts ð");
    *y += 22;
    CompMask_Add_Factor_Block(area, x, y, active, 415, cols, &rec->normed, &rec->gamma_M0, "M0");
}

namespace {

// Drops the fraction towards zero: 12.9 gives 12 and -0.5 gives 0.
int T(double v) { return static_cast<int>(v); }

} // namespace

void CompMask3_Draw_Screen_Sketch(Comp3_Rec *rec, int left, int top, int, int bottom, double scale, int *out)
{
    // Written as a negated comparison so that a NaN scale is caught together with zero and
    // negative ones.
    if (!rec || !(scale > 0)) {
        if (out) *out = bottom - top;
        return;
    }
    // Comp3_Check also completes the record. It has to run before the dimensions below are read,
    // because with a profile d_c, t_fc and s_c are filled in by that completion.
    if (!CompMask_Sketch_Begin(Comp3_Check(rec, nullptr, 0, 0), left, top, bottom, out)) return;
    const Mask_Palette_Rec &p = mask_palette;
    int section, plate, connecting, weld;
    Comp_Get_Screen_Pens(&section, &plate, &connecting, nullptr, &weld);
    const double s = scale, d_c = rec->d_c, t_fc = rec->t_fc, r = rec->s_c, t_fb = rec->t_fb, a_b = rec->a_b;
    const double t_st = rec->stiffener.t;
    const bool bolted = rec->conn_kind != 0;
    // h_c is the full column depth: with r = 24, t_fc = 13 and d_c = 196 it is 2 * 37 + 196 = 270
    // mm. e = 39.2 mm then sets the lengths that have no input of their own, the welded b_n (3 e =
    // 117.6 mm), the beam stub and the arrows.
    const double h_c = 2 * (r + t_fc) + d_c, e = 0.2 * d_c;
    const double b_n = bolted ? rec->b_eff_t_given : 3 * e, u = bolted ? 1.2 * t_fc : 0.0;
    const double h_wp = rec->has_stiffeners ? h_c - t_fb - 2 * t_st - 2 * a_b : 0.5 * b_n + h_c;
    const int y0 = top + 10, X_R = T(left + 10 + h_c * s);
    // h_b keeps both beam flanges half of b_n away from the ends of the drawn column, so the web
    // strip that carries the tension fits into the picture.
    const double H = bottom - top - 20, h_b = 0.5 * b_n * s;
    const int y1 = T(y0 + H), y_f = T(y0 + h_b);
    // The column in elevation.
    const int x_1 = T(X_R - t_fc * s), x_2 = T(x_1 - (2 * r + d_c) * s), x_3 = T(x_2 - t_fc * s);
    Sketch_Screen_Draw_Rectangle(X_R, y0, x_1, y1, section, -1, -1);
    Sketch_Screen_Draw_Thick_Line(X_R, y0, X_R, y1, p.black, 1);
    Sketch_Screen_Draw_Rectangle(x_1, y0, x_2, y1, p.lavender, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_1, y0, x_1, y1, p.black, 1);
    Sketch_Screen_Draw_Rectangle(x_2, y0, x_3, y1, section, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_2, y0, x_2, y1, p.black, 1);
    Sketch_Screen_Draw_Thick_Line(x_3, y0, x_3, y1, p.black, 1);
    // The line style holds until it is changed, so it is put back to 0 after the two root lines.
    pxSLn(4);
    Sketch_Screen_Draw_Thick_Line(T(x_2 + r * s), y0, T(x_2 + r * s), y1, p.blue, 1);
    Sketch_Screen_Draw_Thick_Line(T(X_R - t_fc * s - r * s), y0, T(X_R - t_fc * s - r * s), y1, p.blue, 1);
    pxSLn(0);
    if (rec->n_web_plates != 0) {
        // The weld is a rectangle larger than the plate by the leg g = a_s * sqrt(2) on each side.
        // The plate is painted over it, which leaves a rim of weld visible; in the other order the
        // weld would cover the plate.
        const int g = T(rec->a_s * 1.4142135623730951 * s);
        const double w = rec->web_plate.b * s, Y_p = y0 + 0.5 * H - 0.5 * h_wp * s;
        const int xw = T(X_R - g - (0.5 * w + 0.5 * d_c * s + t_fc * s + r * s)), yw = T(Y_p - g);
        Sketch_Screen_Draw_Rectangle(xw, yw, T(xw + w + 2 * g), T(yw + 2 * g + h_wp * s), weld, -1, -1);
        const int xp = T(X_R - (t_fc * s + r * s + 0.5 * w + 0.5 * d_c * s)), yp = T(Y_p);
        Sketch_Screen_Draw_Rectangle(xp, yp, T(xp + w), T(yp + h_wp * s), plate, 1, p.black);
    }
    if (rec->has_stiffeners) {
        const int x_a = T(X_R - t_fc * s);
        const int x_b = T(x_a - CompMask_Stiffener_Length(rec->stiffener.l, r, d_c) * s);
        const int lower = T(0.5 * t_st * s + y0 + H - h_b), upper = T(0.5 * t_st * s + y0 + h_b);
        CompMask_Draw_Stiffener(x_a, x_b, T(lower - t_st * s), lower);
        CompMask_Draw_Stiffener(x_a, x_b, T(upper - t_st * s), upper);
    }
    // The beam stub: its upper flange pulls on the column.
    const double X_0 = X_R + u * s, leg = a_b * 1.4142135623730951 * s;
    const int x_0 = T(X_0), x_e = T(x_0 + 3 * e * s + leg);
    const int uf_top = T(y_f - 0.5 * t_fb * s), uf_bottom = T(uf_top + t_fb * s);
    // bottom - 10 is the lower end of the column, y0 + H, so the lower flange sits as far from
    // that end as the upper one does from the top.
    const int lf_top = T(bottom - 10 - h_b - 0.5 * t_fb * s), lf_bottom = T(lf_top + t_fb * s);
    Sketch_Screen_Draw_Rectangle(x_0, uf_top, x_e, uf_bottom, section, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_0, uf_top, x_e, uf_top, p.black, 1);
    Sketch_Screen_Draw_Rectangle(x_0, uf_bottom, x_e, lf_top, p.lavender, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_0, uf_bottom, x_e, uf_bottom, p.black, 1);
    Sketch_Screen_Draw_Rectangle(x_0, lf_top, x_e, lf_bottom, section, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_0, lf_top, x_e, lf_top, p.black, 1);
    Sketch_Screen_Draw_Thick_Line(x_0, lf_bottom, x_e, lf_bottom, p.black, 1);
    Sketch_Screen_Draw_Thick_Line(x_0, uf_top, x_0, lf_bottom, p.black, 1);
    const int weld_leg = T(a_b * 1.414213562373095 * s);
    Sketch_Screen_Draw_Quarter_Arc(x_0, T(y_f - 0.5 * t_fb * s), weld_leg, 0, weld, 1, p.black);
    Sketch_Screen_Draw_Quarter_Arc(x_0, T(y_f + 0.5 * t_fb * s), weld_leg, 3, weld, 1, p.black);
    if (bolted)
        Sketch_Screen_Draw_Rectangle(X_R, T(y_f - 0.5 * t_fb * s - 2 * a_b * s), x_0,
                                     T(bottom - 10 - h_b + 0.5 * t_fb * s + 2 * a_b * s), connecting, 1,
                                     p.black);
    const float a_len = static_cast<float>(e * s);
    // The arrows keep at least 15 pixels in small sketches: e = 39.2 mm at a scale of 0.3 would
    // give 11 pixels and is raised to 15, at 0.5 it gives 19.
    const int A = a_len >= 15.0f ? T(e * s) : 15;
    pxFgc(p.rose_brown);
    Form_Draw_Dimension_Line(T(X_R - t_fc * s - r * s - 0.5 * A), y_f, A, 1, "Ft", 0.0);
    Form_Draw_Dimension_Line(T(0.5 * A + leg + X_0), y_f, A, 0, "Ft", 0.0);
    pxFgc(p.black);
}
