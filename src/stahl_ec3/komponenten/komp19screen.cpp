// Component 19's input page and screen sketch.
#include "stahl_ec3/komponenten/komp19screen.h"

#include "platform/quorwin.h"
#include "stahl_ec3/komponenten/komp19.h"
#include "stahl_ec3/komponenten/kompscreen.h"
#include "ui/formdraw.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/masken.h"
#include "ui/masks/maskweld.h"

#include <algorithm>
#include <cmath>

void CompMask19_Save_Options(Comp19_Rec *) {}
void CompMask19_Apply_Edit(Comp19_Rec *) {}

// Controls are bound to the record's own fields by address, so a choice lands in the record
// directly. Which rows appear depends on the record at the time of the call, so the page has to be
// built again after the weld type or the filler plate switch changes.
void CompMask19_Build_Layout(Comp19_Rec *rec, int area, int x, int *y, int, int active)
{
    if (!rec || !y) return;
    const Mask_Palette_Rec &p = mask_palette;
    const int colour = active ? p.black : p.grey_130;
    const int normal = p.font_normal;
    int *slot = CompMask_Add_Title_Row(19, area, x, *y, active);
    *y += 22;
    Form_Add_Label(area, x, *y, "Schweißnaht:", normal, colour, 0);
    Mask_Add_Weld_Rows(&rec->weld, area, x + 90, y, 22, 18, 0, active, 2);
    Form_Add_Radio_Button(area, x + 110, *y, "einseitige Schweißnaht links", normal, colour, 1,
                          &rec->weld_side, slot);
    Form_Add_Radio_Button(area, x + 330, *y, "... rechts", normal, colour, 2, &rec->weld_side, slot);
    Form_Add_Label(area, x + 110, *y + 14, "wie beidseitige Schweißnaht, nur eine Seite wird berechnet",
                   p.font_small, p.brown, 0);
    Form_Add_Radio_Button(area, x + 110, *y + 32, "beidseitige Schweißnaht", normal, colour, 0,
                          &rec->weld_side, slot);
    *y += 54;
    Form_Add_Label(area, x, *y, "Blech 1:", normal, colour, 0);
    Mask_Add_Plate_Rows(&rec->plate_1, area, x + 90, y, 22, 18, 0, active, p.black, 0x43, "1");
    Form_Add_Label(area, x, *y, "Blech 2:", normal, colour, 0);
    Mask_Add_Plate_Rows(&rec->plate_2, area, x + 90, y, 22, 18, 0, active, p.black, 0x43, "2");
    slot = Mask_Next_Field_Position(active ? p.field_editable : p.field_read_only);
    // Filler plate rows belong to a fillet weld only. For other types packing_plate keeps its
    // value in the record, and the sketch below ignores it in the same way.
    if (rec->weld.type == WELD_FILLET) {
        Form_Add_Check_Box(area, x + 20, *y, "Futterblech", normal, colour, &rec->packing_plate, slot);
        if (rec->packing_plate) {
            Mask_Add_Symbol(area, x + 250, *y, "t", x + 258, "p", colour);
            Form_Add_Number_Field(area, x + 280, *y, &rec->t_p, "%6.1f", normal, colour, slot);
            // The callback call names no field, so it has to follow directly on the number field
            // it is meant for.
            Form_Set_Value_Callback(area, Mask_Clamp_Non_Negative_Fct);
            Form_Add_Label(area, x + 345, *y, "mm", normal, colour, 0);
        }
        *y += 22;
    }
    Form_Add_Radio_Button(area, x + 20, *y, "vereinfachtes Verfahren", normal, colour, 0, &rec->directional,
                          slot);
    *y += 18;
    Form_Add_Radio_Button(area, x + 20, *y, "richtungsbezogenes Verfahren", normal, colour, 1,
                          &rec->directional, slot);
    *y += 22;
    // The columns repeat those of the filler thickness row above, which keeps symbol, index, field
    // and unit lined up.
    CompMask_Add_Factor_Block(area, x, y, active, 365, {250, 258, 280, 345}, &rec->normed, &rec->gamma_M2,
                              "M2");
}

namespace {

int R(double v) { return Form_Round_Pixel(v); }

} // namespace

// Geometry is worked out in mm and turned into pixels only in the two picture calls. The height
// goes to *out before any exit, so the caller gets it for a null record or failing input too.
void CompMask19_Draw_Screen_Sketch(Comp19_Rec *rec, int left, int top, int right, int bottom, double scale,
                                   int *out)
{
    if (out) *out = bottom - top;
    if (!rec) return;
    if (Comp19_Check(rec, nullptr, 0, 0) != 0) {
        CompMask_Draw_Input_Error(left + 30, top + 30);
        return;
    }
    const Weld_Rec &weld = rec->weld;
    const int k = weld.type;
    const double a = weld.a, e = weld.e, alpha = weld.theta;
    const double t1 = rec->plate_1.t, t2 = rec->plate_2.t;
    const double tp = k == WELD_FILLET && rec->packing_plate ? rec->t_p : 0.0;
    const double ar = alpha * 0.017453292519943295;
    const double half_cos = std::cos(ar / 2);
    // Converts a throat into a leg: at 90° f is 1.414, so a = 5 gives a leg of 7.07.
    const double f = half_cos == 0.0 ? 0.0 : 1.0 / half_cos;
    // A weld other than a butt weld between plates in one plane has no
    // picture of its own: the plates are drawn in line without a weld.
    const bool in_line = alpha < 0.001;
    double tA = t1, tB = t2, w, leg, L, X = 0.0, m = 0.0, ep = 0.0;
    int nA = 1, nB = 2;
    if (in_line) {
        // In line, the thicker plate takes role A and the numbers swap with it: t1 = 10 and t2 =
        // 15 give tA = 15 labelled 2 and tB = 10 labelled 1.
        if (t2 > t1) {
            tA = t2, tB = t1, nA = 2, nB = 1;
        }
        w = k == WELD_BUTT && !weld.full_penetration ? a : tB;
        leg = w;
        L = 1.5 * tA;
    } else {
        if (k == WELD_BUTT) {
            w = weld.full_penetration ? t2 : a;
            leg = w;
        } else {
            w = a;
            leg = a * f;
            ep = e;
        }
        // For a 90° fillet with a = 5, m is 7.07. A filler of 10 mm exceeds that, so X = 10
        // lengthens the plate; one of 5 mm leaves X at 0.
        m = w * f * std::sin(ar);
        X = tp - 0.001 > m ? 2 * w : 0.0;
        L = std::max(1.2 * leg, 1.5 * t1) + X;
    }
    const double S = scale;
    // The drawing is centred horizontally and stands 10 pixels above the bottom edge, with y0 one
    // thickness tA higher.
    const int x0 = left + 10 + R((right - left - 20) / 2.0);
    const int yb = top + 10 + R(bottom - top - 20);
    const int y0 = yb - R(tA * S);
    Mask_Draw_Packing_Plate_Picture(x0, y0, R(w * S), R(leg * S), R(X * S), R(L * S), R(tp * S), R(tA * S),
                                    R(tB * S), nA, nB, M_PI - ar, 1, in_line ? 1 : 0, 0);
    if (k == WELD_BUTT || !in_line)
        Mask_Draw_Weld_Picture(x0, y0, R(w * S), R(ep * S), R(tB * S), R(tp * S), R(m * S), k,
                               weld.full_penetration, rec->weld_side, ar, 1, 0);
    pxFgc(mask_palette.black);
}
