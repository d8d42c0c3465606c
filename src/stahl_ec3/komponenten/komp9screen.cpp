// Component 9's input page and screen sketch.
#include "stahl_ec3/komponenten/komp9screen.h"

#include "platform/quorwin.h"
#include "stahl_ec3/komponenten/komp9.h"
#include "stahl_ec3/komponenten/kompscreen.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "ui/formdraw.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/maskmatl.h"

#include <algorithm>
#include <cmath>

// Class 4 becomes index 3. The clamp turns the class 0 of a newly initialised record into index 0.
void CompMask9_Save_Options(Comp9_Rec *rec)
{
    if (rec) rec->section_class = std::clamp(rec->section_class - 1, 0, 3);
}

// Has to follow exactly one CompMask9_Save_Options; a second call would raise the class again.
void CompMask9_Apply_Edit(Comp9_Rec *rec)
{
    if (rec) rec->section_class += 1;
}

// Expects section_class as the list index 0 to 3, so it belongs between the two hooks above. The
// rows depend on the switches, so after a switch changes the page has to be built again to show
// the matching fields.
void CompMask9_Build_Layout(Comp9_Rec *rec, int area, int x, int *y, int, int active)
{
    if (!rec || !y) return;
    const Mask_Palette_Rec &p = mask_palette;
    const int colour = active ? p.black : p.grey_130;
    const CompMask_Columns cols{220, 228, 260, 325};
    int *slot = CompMask_Add_Title_Row(9, area, x, *y, active);
    const CompMask_Rows rows{area, x, colour, slot, cols};
    *y += 22;
    // The material stays editable on an inactive page.
    Mask_Add_Material_Rows(&rec->material, area, x, y, 22, 18, 0, 1, p.black, 0);
    CompMask_Add_Value_Row(rows, *y, 0, "Blechdicke", "t", 226, "", &rec->thickness, "%6.1f",
                           Mask_Clamp_Non_Negative_Fct, "mm");
    *y += 22;
    if (rec->tension || rec->compression || rec->shear) {
        CompMask_Add_Value_Row(rows, *y, 0, "Blechbreite", "b", 226, "", &rec->width, "%6.1f",
                               Mask_Clamp_Non_Negative_Fct, "mm");
        *y += 22;
    }
    Form_Add_Check_Box(area, x + 20, *y, "Zug", p.font_bold, colour, &rec->tension, slot);
    // Compression does not use this net width, so the field is offered for tension and shear. It
    // shares the row of the tension check box, and *y moves on only afterwards.
    if (rec->tension || rec->shear) {
        CompMask_Add_Value_Row(rows, *y, 70, "Netto-Blechbreite", "b", 228, "net", &rec->net_width, "%6.1f",
                               Mask_Clamp_Non_Negative_Fct, "mm");
        Form_Add_Label(area, x + 350, *y, "= 0: kein Nettonachweis", p.font_small, p.blue, 0);
    }
    *y += 22;
    Form_Add_Check_Box(area, x + 20, *y, "Druck", p.font_bold, colour, &rec->compression, slot);
    if (rec->compression) {
        CompMask_Add_Class_Row(area, x + 70, x + 260, y, &rec->section_class, slot, colour, active);
        *y += 22;
        // Index 3 of the list is class 4, the one class that is calculated with an effective
        // width.
        if (rec->section_class == 3) {
            CompMask_Add_Value_Row(rows, *y, 70, "wirksame Blechbreite", "b", 228, "eff", &rec->eff_width,
                                   "%6.1f", Mask_Clamp_Non_Negative_Fct, "mm");
            Form_Add_Label(area, x + 350, *y, "= 0: kein Nachweis", p.font_small, p.blue, 0);
            *y += 22;
        }
    } else {
        *y += 22;
    }
    Form_Add_Check_Box(area, x + 20, *y, "Schub", p.font_bold, colour, &rec->shear, slot);
    *y += 22;
    CompMask_Add_Factor_Block(area, x, y, active, 345, cols, &rec->normed, &rec->gamma_M0, "M0",
                              &rec->gamma_M2, "M2", "Materialsicherheitsbeiwerte");
}

namespace {

int px(double v) { return Form_Round_Pixel(v); }

// One elevation of the plate from x_left to x_right between y_top and
// y_bottom: filled, with black lines along its long faces.
void Draw_Plate_View(int x_right, int y_top, int x_left, int y_bottom, int fill)
{
    Sketch_Screen_Draw_Rectangle(x_right, y_top, x_left, y_bottom, fill, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_right, y_top, x_left, y_top, mask_palette.black, 1);
    Sketch_Screen_Draw_Thick_Line(x_right, y_bottom, x_left, y_bottom, mask_palette.black, 1);
}

// Turns the arrow pair by a quarter, which makes the axial pair into the shear pair.
constexpr double HALF_PI = 1.5707963267948966;

} // namespace

// Here section_class is the class 1 to 4 again, so the call belongs after CompMask9_Apply_Edit. A
// null record only reports the height.
void CompMask9_Draw_Screen_Sketch(Comp9_Rec *rec, int left, int top, int right, int bottom, double scale,
                                  int *out)
{
    if (!rec) {
        if (out) *out = bottom - top;
        return;
    }
    // The check runs without document and boxes, but it still fills in a missing length and the
    // strengths in the record.
    if (!CompMask_Sketch_Begin(Comp9_Check(rec, nullptr, 0, 0), left, top, bottom, out)) return;
    int section;
    Comp_Get_Screen_Pens(&section, nullptr, nullptr, nullptr, nullptr);
    const double s = scale, b = rec->width, be = rec->eff_width;
    const int cls = rec->section_class;
    const bool class4 = rec->compression && cls == 4;
    // H is the height of the strip in the right view: the effective width for class 4, otherwise
    // b. B0 takes the larger of both, so the length follows the wider one.
    const double H = class4 ? be : b, B0 = class4 ? std::max(b, be) : b;
    // The drawn length is twice the width and not rec->length. With b = 280 and scale 0.5, S is
    // 280 and W is 140 pixels.
    const double S = 2 * B0 * s, W = b * s;
    // Arrows are 0.3 W long but at least 15 pixels: W = 140 gives 42, W = 40 would give 12 and is
    // raised to 15.
    const int n = px(0.3 * W) > 14 ? px(0.3 * W) : 15;
    const int ya = top + 10 + px(0.5 * W);

    bool left_view = false, right_view = false;
    int xe = right;
    if (rec->tension || rec->shear) {
        left_view = true;
        // Class 1 to 3 compression moves to the right view only when tension takes the axial
        // arrows on the left; class 4 has its strip there in any case.
        right_view = rec->compression && (cls == 4 || (rec->tension && cls >= 1 && cls <= 3));
    } else if (rec->compression) {
        if (cls == 4) {
            right_view = true;
            xe = right - 10;
        } else if (cls >= 1 && cls <= 3) {
            left_view = true;
        }
    }
    // Without an effective width there is no strip to draw, just as Comp9_Calc then finds no
    // resistance.
    if (class4 && !(be > 0.01)) right_view = false;

    if (left_view) {
        // The left end is measured from the rounded right end, so the view is exactly px(S) wide,
        // like the right one.
        const int xm = left + 10 + px(0.5 * S), xr = xm + px(0.5 * S), xl = xr - px(S);
        const int yt = top + 10, yb = yt + px(b * s);
        Draw_Plate_View(xr, yt, xl, yb, section);
        const double net = rec->net_width;
        // The circle's diameter is the deducted width: 280 - 236 = 44 mm at scale 0.5 gives a
        // radius of 11 pixels.
        if ((rec->tension || rec->shear) && net > 0.001 && net < b - 0.001)
            Form_Draw_Circle((xr + xl) / 2, (yb + yt) / 2, px((b - net) * 0.5 * s), 16,
                             mask_palette.sketch_background, 1, mask_palette.black);
        const int x1 = xm - px(0.3 * S), x2 = xm + px(0.3 * S);
        // A plate in shear alone carries no axial force: no axial arrows.
        if (rec->tension)
            CompMask_Draw_Arrow_Pair(x1, ya, 1, x2, ya, 0, n, "Ft", 0.0);
        else if (rec->compression)
            CompMask_Draw_Arrow_Pair(x1, ya, 0, x2, ya, 1, n, "Fc", 0.0);
        if (rec->shear) CompMask_Draw_Arrow_Pair(x1, ya, 0, x2, ya, 1, n, "Vp", HALF_PI);
    }
    if (right_view) {
        // Keeps the strip centred on the arrow line ya. With b = 280, an effective width of 200
        // and scale 0.5 it starts 20 pixels lower and is 100 high, so its middle lies at top + 80,
        // as does ya.
        const int yt = top + 10 + px((b - H) * 0.5 * s), yb = yt + px(H * s);
        Draw_Plate_View(xe - px(S), yt, xe, yb, section);
        const int x1 = xe - px(0.8 * S), x2 = xe - px(0.2 * S);
        CompMask_Draw_Arrow_Pair(x1, ya, 0, x2, ya, 1, n, "Fc", 0.0);
        if (rec->shear) CompMask_Draw_Arrow_Pair(x1, ya, 0, x2, ya, 1, n, "Vp", HALF_PI);
    }
    pxFgc(mask_palette.black);
}
