// Component 10's input page and screen sketch.
#include "stahl_ec3/komponenten/komp10screen.h"

#include "platform/quorwin.h"
#include "stahl_ec3/komponenten/komp10.h"
#include "stahl_ec3/komponenten/kompscreen.h"
#include "ui/formdraw.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/maskbolt.h"
#include "ui/masks/masken.h"

namespace {

// Edit buffer of the count field, a double because the value row works on one. It exists once for
// all records, so CompMask10_Save_Options has to fill it for the record being edited before
// CompMask10_Apply_Edit reads it back.
double comp10_mask_bolt_count;

} // namespace

void CompMask10_Save_Options(Comp10_Rec *rec)
{
    if (!rec) return;
    Mask_Bolt_Before_Edit(&rec->bolt);
    comp10_mask_bolt_count = rec->bolt_count;
}

void CompMask10_Apply_Edit(Comp10_Rec *rec)
{
    if (!rec) return;
    (void)Mask_Bolt_After_Edit(&rec->bolt);
    rec->bolt_count = CompMask_Count(comp10_mask_bolt_count);
}

void CompMask10_Build_Layout(Comp10_Rec *rec, int area, int x, int *y, int, int active)
{
    if (!rec || !y) return;
    const Mask_Palette_Rec &p = mask_palette;
    const int colour = active ? p.black : p.grey_130;
    const CompMask_Columns cols{170, 178, 210, 275};
    int *slot = CompMask_Add_Title_Row(10, area, x, *y, active);
    const CompMask_Rows rows{area, x, colour, slot, cols};
    *y += 22;
    CompMask_Add_Value_Row(rows, *y, 0, "Anzahl Schrauben", "n", 178, "s", &comp10_mask_bolt_count, "%6.0f",
                           Mask_Clamp_Min_One_Fct, "");
    *y += 22;
    Form_Add_Label(area, x, *y, "Schrauben:", p.font_normal, colour, 0);
    Mask_Add_Bolt_Rows(&rec->bolt, area, x + 70, y, 22, 18, 0, active, 0x85, 1);
    Form_Add_Label(area, x, *y, "Blech:", p.font_normal, colour, 0);
    Mask_Add_Plate_Rows(&rec->plate, area, x + 70, y, 22, 18, 0, active, p.black, 0x41, "");
    CompMask_Add_Factor_Block(area, x, y, active, 295, cols, &rec->normed, &rec->gamma_M2, "M2");
}

void CompMask10_Draw_Screen_Sketch(Comp10_Rec *rec, int left, int top, int right, int bottom, double scale,
                                   int *out)
{
    if (!rec || !(scale > 0)) {
        if (out) *out = bottom - top;
        return;
    }
    // The check runs without document or messages, yet it still completes the bolt and plate in
    // the caller's record.
    if (!CompMask_Sketch_Begin(Comp10_Check(rec, nullptr, 0, 0), left, top, bottom, out)) return;
    const double s = scale, d = rec->bolt.d;
    const int grip = Form_Round_Pixel(d * s);
    const int xc = CompMask_Sketch_Middle(left, right, s);
    const int yr = top + 10 + 2 * grip + Form_Round_Pixel(s * rec->bolt.head_k) +
                   Form_Round_Pixel(s * rec->bolt.washer_t);
    Mask_Draw_Bolt_Picture(xc, yr, s, &rec->bolt, grip, grip, 0, 0);
    // The arrow is at least 15 pixels long: d = 20 gives 16 at scale 1, while at scale 0.5 the
    // computed 8 is replaced by 15.
    const int n = Form_Round_Pixel(0.8 * d * s) > 14 ? Form_Round_Pixel(0.8 * d * s) : 15;
    // The scale cancels out, leaving the height less a margin of 10 pixels at each end. With top
    // 0, bottom 220, n = 16 and grip = 20 the result is 10 + 200 + 8 - 20 = 198.
    const int y_lower = top + 10 + Form_Round_Pixel(s * ((bottom - top - 20) / s)) + n / 2 - grip;
    // The angle is pi / 2, which makes the pair vertical.
    CompMask_Draw_Arrow_Pair(xc, top + 10 + grip + n / -2, 0, xc, y_lower, 1, n, "Ft", 1.5707963267948966);
}
