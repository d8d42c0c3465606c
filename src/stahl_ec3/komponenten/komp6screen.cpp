// Component 6's input page and screen sketch.
#include "stahl_ec3/komponenten/komp6screen.h"

#include <algorithm>

#include "platform/quorwin.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/komponenten/komp6.h"
#include "stahl_ec3/komponenten/kompscreen.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "stahl_ec3/sections/xsect.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "ui/formdraw.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/maskbolt.h"
#include "ui/masks/maskmatl.h"

namespace {

// Holds the check box value between the page and the record. Save_Options fills it, the layout
// binds the check box to its address, and Apply_Edit writes it back. There is one such variable
// for the whole program, so two records cannot be edited side by side.
int comp6_mask_root_bending;

} // namespace

// Runs before the page is shown: the bolt changes to its mask units in place, so the record must
// not be calculated until CompMask6_Apply_Edit has changed it back.
void CompMask6_Save_Options(Comp6_Rec *rec)
{
    if (!rec) return;
    Mask_Bolt_Before_Edit(&rec->bolt);
    comp6_mask_root_bending = rec->root_bending;
}

// The counterpart of CompMask6_Save_Options, to be called after it for the same record; otherwise
// the switch left by another record, or the initial 0, would be written here.
void CompMask6_Apply_Edit(Comp6_Rec *rec)
{
    if (!rec) return;
    (void)Mask_Bolt_After_Edit(&rec->bolt);
    rec->root_bending = comp6_mask_root_bending;
    // With typed-in legs the material rows edit rec->material, so the profile gets a copy. With a
    // profile the profile's own material stands and must not be overwritten.
    if (!rec->profile_flag) Matl_Copy(&rec->material, &rec->profile.matl);
}

void CompMask6_Build_Layout(Comp6_Rec *rec, int area, int x, int *y, int, int active)
{
    if (!rec || !y) return;
    const Mask_Palette_Rec &p = mask_palette;
    const int colour = active ? p.black : p.grey_130;
    const CompMask_Columns cols{240, 248, 280, 345};
    // `row` captures `slot` and y by reference, so a later change of `slot` also applies to the
    // rows added after it.
    int *slot = CompMask_Add_Title_Row(6, area, x, *y, active);
    const auto row = [&](int dx, const char *label, const char *symbol, int sub_dx, const char *sub,
                         double *value, const char *note) {
        const CompMask_Rows rows{area, x, colour, slot, cols};
        CompMask_Add_Value_Row(rows, *y, dx, label, symbol, sub_dx, sub, value, "%6.1f",
                               Mask_Clamp_Non_Negative_Fct, "mm");
        // The note is placed before *y moves on, so that it shares the line of its value.
        if (note) CompMask_Add_Note(rows, *y, dx, note);
        *y += 22;
    };
    *y += 22;
    Form_Add_Label(area, x, *y, "Flanschwinkel:", p.font_normal, colour, 0);
    *y += 22;
    CompMask_Add_Source_Buttons({area, x, colour, slot, cols}, y, 40, &rec->profile_flag,
                                "Parameter aus L-Profil ermitteln");
    // Typed legs show four value rows, a profile shows its selection panel instead; the fields
    // below are common to both.
    if (rec->profile_flag == 0) {
        row(40, "Dicke des Winkelschenkels", "t", 246, "1a", &rec->t_1a, "der am Stützenflansch anliegt");
        row(40, "Länge des Winkelschenkels", "l", 246, "1a", &rec->l_1a, "der am Stützenflansch anliegt");
        row(40, "Dicke des Winkelschenkels", "t", 246, "2a", &rec->t_2a, "der am Trägerflansch anliegt");
        row(40, "Ausrundung", "r", 246, "a", &rec->r_a, "zwischen den Winkelschenkeln");
    } else if (rec->profile_flag == 1) {
        slot = Mask_Next_Field_Position(active ? p.field_editable : p.field_read_only);
        CompMask_Add_Profile_Panel(&rec->profile, area, x + 40, y, active, 1, 1);
    }
    row(20, "Breite des Flanschwinkels", "b", 248, "a", &rec->b_a, nullptr);
    if (rec->profile_flag == 0)
        Mask_Add_Material_Rows(&rec->material, area, x + 20, y, 22, 18, 0, active, p.black, 0);
    Form_Add_Label(area, x, *y, "Schrauben:", p.font_normal, colour, 0);
    *y += 22;
    Mask_Add_Bolt_Rows(&rec->bolt, area, x + 20, y, 22, 18, 0, active, 0x86, 1);
    Form_Add_Line(area, x, *y, x + 365, *y, p.grey_130);
    *y += 22;
    row(0, "Abstand", "g", 248, "a", &rec->g_a, "des Trägerkopfs vom Stützenflansch");
    row(0, "Abstand", "e", 248, "1", &rec->e_1, "der ersten Schraubenreihe vom Rand des Flanschwinkels");
    // Bound to the file's own variable and not to rec->root_bending, so a tick reaches the record
    // no earlier than CompMask6_Apply_Edit.
    Form_Add_Check_Box(area, x + 20, *y, "Biegung des Winkelschenkels am Anschnitt", p.font_normal, colour,
                       &comp6_mask_root_bending, slot);
    *y += 22;
    CompMask_Add_Factor_Block(area, x, y, active, 365, cols, &rec->normed, &rec->gamma_M0, "M0",
                              &rec->gamma_M2, "M2", "Materialsicherheitsbeiwerte");
}

namespace {

int px(double v) { return Form_Round_Pixel(v); }

} // namespace

void CompMask6_Draw_Screen_Sketch(Comp6_Rec *rec, int left, int top, int, int bottom, double scale, int *out)
{
    // Written as a negation so that a scale that is not a number is refused along with zero and
    // negative ones; s is a divisor further down.
    if (!rec || !(scale > 0)) {
        if (out) *out = bottom - top;
        return;
    }
    // The check runs without a document and with messages off; its result decides whether there is
    // anything to draw.
    if (!CompMask_Sketch_Begin(Comp6_Check(rec, nullptr, 0, 0), left, top, bottom, out)) return;
    const Mask_Palette_Rec &pal = mask_palette;
    int section, connecting;
    Comp_Get_Screen_Pens(&section, nullptr, &connecting, nullptr, nullptr);
    const double s = scale;
    const Bolt_Rec &b = rec->bolt;
    const double e = b.head_e;
    // Without a connected plate the flange still needs a visible thickness: b_a = 200 and t_2 = 0
    // give c = 20 and t_c = 10 mm.
    const double c = 0.1 * rec->b_a, t_c = rec->t_2 > 0.1 ? rec->t_2 : 0.5 * c;
    const double L1 = std::max(1.5 * rec->l_1a, rec->g_a + e), w = c * s;
    // The column in elevation, its flange face at x_F.
    const int y0 = top + 10, y1 = y0 + px(s * ((bottom - top - 20) / s));
    // Adds up from the left margin: 10 pixels, 2w, w and the flange. With b_a = 200, t_2 = 0 and
    // scale 0.5 that is 10 + 20 + 10 + 5, so x_F = left + 45.
    const int tc = px(t_c * s), x_F = left + 10 + px(2 * w) + px(w) + tc;
    Sketch_Screen_Draw_Rectangle(x_F, y0, x_F - tc, y1, section, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_F, y0, x_F, y1, pal.black, 1);
    Sketch_Screen_Draw_Rectangle(x_F - tc, y0, left + 10, y1, pal.lavender, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_F - tc, y0, x_F - tc, y1, pal.black, 1);
    pxSLn(4);
    Sketch_Screen_Draw_Thick_Line(x_F - tc - px(w), y0, x_F - tc - px(w), y1, pal.blue, 1);
    pxSLn(0);
    // The beam end on the cleat.
    const int x_b = x_F + px(s * rec->g_a), x_e = x_b + px((e + L1) * s);
    // The leg's free edge lies the bolt head size e below y0. With e = 30, e_1 = 40, l_1a = 120
    // and scale 1, the bolt is at y0 + 70 and the beam's upper face at y0 + 150.
    const int y_B = y0 + px(s * e) + px(s * rec->e_1), y_L = y_B + px(s * rec->l_1a) - px(s * rec->e_1);
    const int web_bottom = y_L + px(0.5 * rec->b_a * s);
    Sketch_Screen_Draw_Rectangle(x_b, y_L, x_e, y_L + tc, section, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_b, y_L, x_e, y_L, pal.black, 1);
    Sketch_Screen_Draw_Rectangle(x_b, y_L + tc, x_e, web_bottom, pal.lavender, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_b, y_L + tc, x_e, y_L + tc, pal.black, 1);
    Sketch_Screen_Draw_Thick_Line(x_b, y_L, x_b, web_bottom, pal.black, 1);
    // The cleat in section, its heel at the column face on the beam's upper face.
    Xsect_Rec angle;
    // Typed input has no length for leg 2, so L1 stands in for it when the angle is built.
    if (rec->profile_flag == 1)
        (void)Xsect_Copy(&rec->profile, &angle);
    else
        CompMask_Make_Rolled_Section(&angle, XSECT_ANGLE, L1, rec->t_2a, rec->l_1a, rec->t_1a, rec->r_a);
    CompMask_Draw_Section(&angle, x_F, y_L, s, connecting, 0);
    // The bolt through the cleat's leg and the column flange.
    int bolt_colour;
    Comp_Get_Screen_Pens(nullptr, nullptr, nullptr, &bolt_colour, nullptr);
    const int washer = static_cast<int>(s * b.washer_t);
    // The shank spans from the outer face of leg 1 to the back of the column flange; the washer on
    // the first side appears only for an HV set.
    Sketch_Screen_Draw_Bolt_Side_View(x_F + px(s * rec->t_1a), y_B, x_F - tc, y_B, px(0.5 * b.d * s),
                                      px(0.5 * e * s), px(s * b.head_k), px(s * b.nut_m),
                                      b.hv_set ? washer : 0, washer, static_cast<int>(s * 0.5 * b.washer_d),
                                      0, bolt_colour, 1, pal.black);
    // Arrows grow with the sketch but never fall below 15 pixels: px(2w) = 40 gives n = 20 and h =
    // 10, while px(2w) = 20 keeps 15 and 7.
    int n = 15, h = 7;
    if (px(2 * w) * 0.5 >= 15) {
        n = static_cast<int>(px(2 * w) * 0.5);
        h = n / 2;
    }
    pxFgc(pal.rose_brown);
    Form_Draw_Dimension_Line(x_F - tc - px(s * b.washer_t) - px(s * b.head_k) - px(w) - n, y_B, n, 1, "Fa",
                             0.0);
    Form_Draw_Dimension_Line(x_F + px(L1 * s) + h, y_L - px(0.5 * rec->t_2a * s), n, 0, "Fa", 0.0);
    pxFgc(pal.black);
}
