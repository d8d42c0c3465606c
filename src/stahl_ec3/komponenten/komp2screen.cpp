// Component 2's input page and screen sketch.
#include "stahl_ec3/komponenten/komp2screen.h"

#include <algorithm>

#include "platform/quorwin.h"
#include "stahl_ec3/komponenten/komp2.h"
#include "stahl_ec3/komponenten/kompscreen.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "stahl_ec3/sections/xsect.h"
#include "ui/formdraw.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/masken.h"
#include "ui/masks/maskmatl.h"

namespace {

// Switch states of the page, shared by the functions below. The layout reads the web-plate and
// stiffener switches from here and not from the record, so CompMask2_Save_Options must run before
// the page is built. There is one instance, hence one record in editing at a time.
CompMask_Column_Switches comp2_mask;

} // namespace

void CompMask2_Save_Options(Comp2_Rec *rec)
{
    if (rec) CompMask_Save_Column_Switches(&comp2_mask, rec->n_web_plates, rec->has_stiffeners);
}

void CompMask2_Apply_Edit(Comp2_Rec *rec)
{
    if (!rec) return;
    // Values the shared helper may correct go in by address, such as the plate count, the weld and
    // the web plate. The root size and web depth go in by value and only serve as limits.
    CompMask_Apply_Column_Edit(&comp2_mask, &rec->n_web_plates, &rec->has_stiffeners, rec->from_profile,
                               &rec->matl, &rec->profile, &rec->web_plate, &rec->a_s, rec->s_c, rec->d_wc);
}

// Builds the page from top to bottom and returns the end height through *y. The record picks the
// column source and the connection, while comp2_mask decides on the plate and stiffener rows. As a
// side effect b_eff_t and c_st are zeroed when their reinforcement is switched on.
void CompMask2_Build_Layout(Comp2_Rec *rec, int area, int x, int *y, int, int active)
{
    if (!rec || !y) return;
    const Mask_Palette_Rec &p = mask_palette;
    const int colour = active ? p.black : p.grey_130;
    const CompMask_Columns cols{270, 278, 310, 375};
    // Starts a new field slot that is editable only on an active page. The result has to be
    // assigned to slot, because the row helper below reads that variable by reference.
    const auto next_slot = [&] {
        return Mask_Next_Field_Position(active ? p.field_editable : p.field_read_only);
    };
    int *slot = CompMask_Add_Title_Row(2, area, x, *y, active);
    *y += 22;
    CompMask_Add_Source_Buttons({area, x, colour, slot, cols}, y, 20, &rec->from_profile,
                                "Parameter aus I-Profil ermitteln");
    // Unlike the row helper of component 20's page, this one moves *y on by 22 itself, so callers
    // add only what goes beyond one row.
    const auto row = [&](const char *label, const char *symbol, int sub_dx, const char *sub, double *value) {
        CompMask_Add_Value_Row({area, x, colour, slot, cols}, *y, 20, label, symbol, sub_dx, sub, value,
                               "%6.1f", Mask_Clamp_Non_Negative_Fct, "mm");
        *y += 22;
    };
    if (!rec->from_profile) {
        row("Steghöhe (ohne Ausrundung)", "d", 276, "c", &rec->d_wc);
        row("Stegdicke", "t", 278, "wc", &rec->t_wc);
        row("Flanschdicke der Stütze", "t", 278, "fc", &rec->t_fc);
        // The label of this value takes two lines. The second is placed 14 below before the row is
        // added, and the row's own 22 plus the extra 14 make a step of 36.
        Form_Add_Label(area, x + 20, *y + 14, "Länge des Schweißnahtschenkels am Steg", p.font_normal, colour,
                       0);
        row("Ausrundungsradius / ", "s", 276, "c", &rec->s_c);
        *y += 14;
        // The area is printed with %10.1f instead of %6.1f, so the first three columns move 32 to
        // the left to make room, while the unit column stays in line at 375.
        const CompMask_Rows area_row{area, x, colour, slot, {238, 246, 278, 375}};
        CompMask_Add_Value_Row(area_row, *y, 20, "Schubfläche der Stütze", "A", 246, "vc", &rec->A_vc,
                               "%10.1f", Mask_Clamp_Non_Negative_Fct, "mm²");
        if (comp2_mask.web_plate_on) CompMask_Add_Note(area_row, *y, 20, "ohne Verstärkung");
        *y += 22;
        // The material stays editable on an inactive page.
        Mask_Add_Material_Rows(&rec->matl, area, x + 20, y, 22, 18, 0, 1, p.black, 4);
        slot = CompMask_Last_Slot();
    } else {
        slot = next_slot();
        CompMask_Add_Profile_Panel(&rec->profile, area, x + 20, y, active, 0, 5);
    }
    // The switch is read before the web-plate rows are added, because that call receives
    // comp2_mask by address.
    const bool plates = comp2_mask.web_plate_on;
    slot = CompMask_Add_Web_Plate_Rows({area, x, colour, slot, cols}, y, active, &comp2_mask, &rec->web_plate,
                                       &rec->a_s, 276);
    if (plates) rec->b_eff_t = 0.0;
    Form_Add_Check_Box(area, x + 20, *y, "Verstärkung des Stützenprofils durch Stegsteifen", p.font_bold,
                       colour, &comp2_mask.stiffeners_on, slot);
    *y += 18;
    if (comp2_mask.stiffeners_on) {
        slot = next_slot();
        Mask_Add_Plate_Rows(&rec->stiffener, area, x + 20, y, 22, 18, 0, active, p.black, 0x71, "st");
        row("Abstand der Stegsteifen", "d", 278, "st", &rec->d_st);
        rec->c_st = 0.0;
        slot = next_slot();
    }
    Form_Add_Line(area, x, *y, x + 395, *y, p.grey_130);
    *y += 22;
    static const char *const kinds[3] = {"geschweißte Verbindung", "geschraubte Stirnblechverbindung",
                                         "geschraubte Verbindung mit Flanschwinkeln"};
    for (int k = 0; k < 3; k++) {
        Form_Add_Radio_Button(area, x + 20, *y, kinds[k], p.font_normal, colour, k, &rec->conn_kind, slot);
        *y += k < 2 ? 18 : 22;
    }
    slot = next_slot();
    // The connection kinds share fields: t_fb and a_b are beam flange thickness and weld throat
    // for kinds 0 and 1, but leg thickness and root radius of the cleat for the last kind.
    // Changing the kind keeps the numbers and changes their meaning. Every value other than 0 and
    // 1 is treated as cleats.
    switch (rec->conn_kind) {
    case 0:
        row("Flanschdicke des Trägers", "t", 278, "fb", &rec->t_fb);
        row("Schweißnaht Träger - Stütze", "a", 276, "b", &rec->a_b);
        break;
    case 1:
        row("Flanschdicke des Trägers", "t", 278, "fb", &rec->t_fb);
        row("Schweißnaht Träger - Stirnblech", "a", 276, "p", &rec->a_b);
        CompMask_Add_Note({area, x, colour, slot, cols}, *y, 20,
                          "tp ¾ sp ¾ 2 tp,  tp = Dicke des Stirnblechs");
        row("Ausbreitungsmaß durch das Stirnblech", "s", 276, "p", &rec->s_p);
        break;
    default:
        row("Blechdicke des Winkels", "t", 276, "a", &rec->t_fb);
        row("Ausrundungsradius des Winkels", "r", 276, "a", &rec->a_b);
        break;
    }
    Form_Add_Line(area, x, *y, x + 395, *y, p.grey_130);
    *y += 22;
    const CompMask_Rows stress{area, x, active ? p.brown : p.grey_130, slot, {260, 268, 310, 375}};
    CompMask_Add_Value_Row(stress, *y, 0, "max. Längsdruckspannung am Steganschnitt", "╠", 268, "com,Ed",
                           &rec->sigma_com_Ed, "%6.1f", Mask_Clamp_Non_Negative_Fct, "N/mm²");
    CompMask_Add_Note(stress, *y, 0, "zur Berechnung des Abminderungsbeiwerts kwc");
    *y += 22;
    const CompMask_Rows beta{area, x, colour, slot, cols};
    CompMask_Add_Value_Row(beta, *y, 0, "Übertragungsparameter", "╗", 278, "", &rec->beta, "%6.2f",
                           Mask_Clamp_Non_Negative_Fct, "");
    CompMask_Add_Note(beta, *y, 0, "zur Berechnung des Abminderungsbeiwert ð");
    *y += 22;
    CompMask_Add_Factor_Block(area, x, y, active, 395, cols, &rec->normed, &rec->gamma_M0, "M0",
                              &rec->gamma_M1, "M1", "Materialsicherheitsbeiwerte");
}

namespace {

int px(double v) { return Form_Round_Pixel(v); }

// A flange cleat in section: a rolled angle with both legs g long and t
// thick and the root radius r, its heel at (x, y).
void Draw_Cleat(int x, int y, double s, double g, double t, double r, int flip)
{
    Xsect_Rec angle;
    CompMask_Make_Rolled_Section(&angle, XSECT_ANGLE, g, t, g, t, r);
    int connecting;
    Comp_Get_Screen_Pens(nullptr, nullptr, &connecting, nullptr, nullptr);
    CompMask_Draw_Section(&angle, x, y, s, connecting, flip);
}

} // namespace

// Everything is derived from the column's web depth, so the beam stub has no real beam height.
// Kind, plates and stiffeners come from the record and not from comp2_mask, so a switch shows here
// once the edit has been applied.
void CompMask2_Draw_Screen_Sketch(Comp2_Rec *rec, int left, int top, int, int bottom, double scale, int *out)
{
    if (!rec || !(scale > 0)) {
        if (out) *out = bottom - top;
        return;
    }
    if (!CompMask_Sketch_Begin(Comp2_Check(rec, nullptr, 0, 0), left, top, bottom, out)) return;
    const Mask_Palette_Rec &p = mask_palette;
    int section, connecting, weld;
    Comp_Get_Screen_Pens(&section, nullptr, &connecting, nullptr, &weld);
    const double s = scale, d_c = rec->d_wc, t_fc = rec->t_fc, r = rec->s_c, t_fb = rec->t_fb, a_b = rec->a_b;
    const double s_p = rec->s_p, t_st = rec->stiffener.t, d_st = rec->d_st;
    const int kind = rec->conn_kind;
    const bool cleats = kind == 2;
    // Sizes without an input are taken from the web depth. For d_wc = 200, s_c = 20 and t_fc = 15,
    // e is 40, g is 120 and the column is 270 mm deep.
    const double e = 0.2 * d_c, g = 3 * e, h_c = 2 * (r + t_fc) + d_c;
    // Distance of the beam end from the column face. The page asks for no end-plate thickness, so
    // the plate is drawn 1.2 column flange thicknesses wide.
    const double u = cleats ? 0.5 * t_fb : kind == 1 ? 1.2 * t_fc : 0.0;
    const double b_n = cleats ? 2 * g + t_fb + e : g, w = cleats ? 0.0 : a_b * 1.4142135623730951;
    const double h_wp = rec->has_stiffeners ? d_st - 2 * t_st : 0.5 * b_n + h_c;
    const int H = bottom - top - 20;
    const int y0 = top + 10, x_R = left + 10 + px(h_c * s), y1 = y0 + px(H);
    const double h_b = 0.5 * b_n * s;
    const int y_m = y1 - px(h_b), y_up = y0 + px(h_b);
    const int half_fb = px(0.5 * t_fb * s), fb = px(t_fb * s);
    CompMask_Draw_Column_Elevation(x_R, y0, y1, s, t_fc, r, d_c);
    // A plate between stiffeners is drawn as long as the clear gap d_st - 2 t_st; without
    // stiffeners it runs past the loaded zone.
    if (rec->n_web_plates != 0)
        CompMask_Draw_Column_Web_Plate(x_R, y0 + px(0.5 * H), s, t_fc, r, d_c, rec->web_plate.b, h_wp,
                                       rec->a_s);
    if (rec->has_stiffeners) {
        const int x_a = x_R - px(t_fc * s),
                  x_b = x_a - px(CompMask_Stiffener_Length(rec->stiffener.l, r, d_c) * s);
        const int st = px(t_st * s), half_st = px(0.5 * t_st * s);
        // Under cleats the force enters through the cleat's leg, so each stiffener moves outwards
        // by one leg thickness, down at the lower flange and up at the upper one.
        const int lower = y_m + half_st + (cleats ? fb : 0), upper = y_up + half_st - (cleats ? fb : 0);
        CompMask_Draw_Stiffener(x_a, x_b, lower - st, lower);
        CompMask_Draw_Stiffener(x_a, x_b, upper - st, upper);
    }
    // The beam stub: its lower flange presses on the column.
    const int x_0 = x_R + px(u * s), x_1 = x_0 + px(w * s) + px(e * s) + px(g * s);
    const int lf_bottom = y_m + half_fb, lf_top = lf_bottom - fb;
    // This works out to y_up + half_fb, because y_m lies H - 2 px(h_b) below y_up. The upper
    // flange is therefore centred on y_up as the lower one is on y_m.
    const int uf_bottom = y_m - px(H) + 2 * px(h_b) + half_fb, uf_top = uf_bottom - fb;
    Sketch_Screen_Draw_Rectangle(x_0, lf_top, x_1, lf_bottom, section, -1, -1);
    Sketch_Screen_Draw_Rectangle(x_0, uf_bottom, x_1, lf_top, p.lavender, -1, -1);
    Sketch_Screen_Draw_Rectangle(x_0, uf_top, x_1, uf_bottom, section, -1, -1);
    for (int yl : {lf_bottom, lf_top, uf_bottom, uf_top})
        Sketch_Screen_Draw_Thick_Line(x_0, yl, x_1, yl, p.black, 1);
    Sketch_Screen_Draw_Thick_Line(x_0, lf_bottom, x_0, uf_top, p.black, 1);
    // For cleats a_b is passed on as a root radius and no weld is drawn. Otherwise a throat above
    // 0.1 mm gives weld arcs above and below the lower flange, with leg a_b times the square root
    // of 2.
    if (cleats) {
        Draw_Cleat(x_R, y_m + half_fb, s, g, t_fb, a_b, 1);
        Draw_Cleat(x_R, y_up - half_fb, s, g, t_fb, a_b, 0);
    } else if (a_b > 0.1) {
        const int leg = px(a_b * 1.414213562373095 * s);
        Sketch_Screen_Draw_Quarter_Arc(x_0, y_m - half_fb, leg, 0, weld, 1, p.black);
        Sketch_Screen_Draw_Quarter_Arc(x_0, y_m + half_fb, leg, 3, weld, 1, p.black);
    }
    if (kind == 1) {
        // The plate ends below the lower flange by twice the throat or half of s_p, whichever is
        // larger, so the spread lines that follow do not run off it.
        const int ab2 = 2 * px(a_b * s), q = px(0.5 * s_p * s), x_p = x_R + px(u * s);
        Sketch_Screen_Draw_Rectangle(x_R, y_m + half_fb + std::max(ab2, q), x_p, y_up - half_fb - ab2,
                                     connecting, 1, p.black);
        pxSLn(4);
        // Two lines show the spread through the plate: from the flange edges at the plate's outer
        // face they open by s_p / 2 on each side towards the column. The line style is set back to
        // 0 afterwards for later drawing.
        Sketch_Screen_Draw_Thick_Line(x_R, y_m + half_fb + q, x_p, y_m + half_fb, p.black, 1);
        Sketch_Screen_Draw_Thick_Line(x_R, y_m - half_fb - q, x_p, y_m - half_fb, p.black, 1);
        pxSLn(0);
    }
    const int A = px(e * s) < 15 ? 15 : px(e * s), h = A / 2;
    // With cleats the arrows move down one flange thickness, to the middle of the leg that lies
    // under the beam flange.
    const int row = cleats ? y_m + 2 * half_fb : y_m;
    const int x_f = cleats ? x_R + fb + px(a_b * s) : x_0 + px(w * s);
    pxFgc(p.rose_brown);
    Form_Draw_Dimension_Line(x_f + h, row, A, 1, nullptr, 0.0);
    Form_Draw_Dimension_Line(x_R - px(t_fc * s) - px(r * s) - h, row, A, 0, "Fc", 0.0);
    pxFgc(p.black);
}
