// Component 11's input page and screen sketch.
#include "stahl_ec3/komponenten/komp11screen.h"

#include "platform/quorwin.h"
#include "stahl_ec3/komponenten/komp11.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/kompscreen.h"
#include "ui/formdraw.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/maskbolt.h"

namespace {

// Edit buffers of the page. They exist once for all records, so CompMask11_Save_Options has to
// load them from the record before CompMask11_Apply_Edit writes them back.
double comp11_mask_bolt_count;
int comp11_mask_thread_in_shear;
// The choice list is handed the address of these entries, so they live at file scope and not in
// the function that fills them.
Form_Choice_Entry comp11_mask_friction_items[4];

} // namespace

void CompMask11_Save_Options(Comp11_Rec *rec)
{
    if (!rec) return;
    Mask_Bolt_Before_Edit(&rec->bolt);
    comp11_mask_bolt_count = rec->bolt_count;
    comp11_mask_thread_in_shear = (rec->shear_options & COMP11_THREAD_IN_SHEAR_PLANE) ? 1 : 0;
}

void CompMask11_Apply_Edit(Comp11_Rec *rec)
{
    if (!rec) return;
    (void)Mask_Bolt_After_Edit(&rec->bolt);
    // The whole option word is rebuilt from the radio buttons, so other bits it held are dropped.
    rec->shear_options = comp11_mask_thread_in_shear ? COMP11_THREAD_IN_SHEAR_PLANE : 0;
    rec->bolt_count = CompMask_Count(comp11_mask_bolt_count);
}

void CompMask11_Build_Layout(Comp11_Rec *rec, int area, int x, int *y, int, int active)
{
    if (!rec || !y) return;
    const Mask_Palette_Rec &p = mask_palette;
    static const char *const classes[4] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; i++) comp11_mask_friction_items[i] = {p.black, classes[i]};
    const int colour = active ? p.black : p.grey_130;
    const CompMask_Columns cols{220, 228, 260, 325};
    int *slot = CompMask_Add_Title_Row(11, area, x, *y, active);
    const CompMask_Rows rows{area, x, colour, slot, cols};
    *y += 22;
    Mask_Add_Bolt_Rows(&rec->bolt, area, x, y, 22, 18, 0, active, rec->with_tension ? 1 : 2, 1);
    // This button and the next share shear_planes and stand for its values 1 and 2, so the choice
    // goes straight into the record without an edit buffer.
    Form_Add_Radio_Button(area, x + 20, *y, "einschnittiger Anschluss", p.font_normal, colour, 1,
                          &rec->shear_planes, slot);
    *y += 18;
    Form_Add_Radio_Button(area, x + 20, *y, "zweischnittiger Anschluss", p.font_normal, colour, 2,
                          &rec->shear_planes, slot);
    *y += 22;
    CompMask_Add_Value_Row(rows, *y, 0, "Futterblech:", "t", 226, "p", &rec->packing_thickness, "%6.1f",
                           Mask_Clamp_Non_Negative_Fct, "mm");
    *y += 22;
    Form_Add_Line(area, x, *y, x + 345, *y, p.grey_130);
    *y += 22;
    // The pair works on the buffer with 1 and 0, because the record keeps this choice as a bit
    // with the value 4.
    Form_Add_Radio_Button(area, x + 20, *y, "Gewinde liegt in der Scherfuge", p.font_normal, colour, 1,
                          &comp11_mask_thread_in_shear, slot);
    *y += 18;
    Form_Add_Radio_Button(area, x + 20, *y, "Schaft liegt in der Scherfuge", p.font_normal, colour, 0,
                          &comp11_mask_thread_in_shear, slot);
    *y += 22;
    // The rows of a friction connection follow the bolt as the check sees it.
    const bool friction = Comp_Bolt_Is_Friction_Grip(&rec->bolt) != 0;
    // Decided when the page is built: after a change between bearing-type and friction-grip bolts
    // the page has to be built again to gain or lose this row and the gamma_M3 field.
    if (friction) {
        Form_Add_Label(area, x, *y, "Gleitflächenklasse", p.font_normal, colour, 0);
        Form_Add_Choice_List(area, x + 260, *y, comp11_mask_friction_items, p.font_normal, 3, 4,
                             &rec->friction_class, slot);
        *y += 22;
    }
    CompMask_Add_Value_Row(rows, *y, 0, "Anzahl Schrauben", "n", 228, "s", &comp11_mask_bolt_count, "%6.0f",
                           Mask_Clamp_Min_One_Fct, "");
    *y += 22;
    Form_Add_Check_Box(area, x + 20, *y, "einschl. Abscheren mit Zug", p.font_normal, colour,
                       &rec->with_tension, slot);
    *y += 22;
    // The null pointer stands in for gamma_M3 when the bolt is not a friction-grip bolt.
    CompMask_Add_Factor_Block(area, x, y, active, 345, cols, &rec->normed, &rec->gamma_M2, "M2",
                              friction ? &rec->gamma_M3 : nullptr, "M3");
}

void CompMask11_Draw_Screen_Sketch(Comp11_Rec *rec, int left, int top, int right, int bottom, double scale,
                                   int *out)
{
    if (!rec || !(scale > 0)) {
        if (out) *out = bottom - top;
        return;
    }
    // The check is silent here but still completes the bolt and corrects the count in the caller's
    // record.
    if (!CompMask_Sketch_Begin(Comp11_Check(rec, nullptr, 0, 0), left, top, bottom, out)) return;
    const double s = scale, d = rec->bolt.d;
    const int grip = Form_Round_Pixel(d * s);
    const int xc = CompMask_Sketch_Middle(left, right, s);
    // Pixel row of the joint, measured downwards: margin, head, washer and one plate drawn as
    // thick as the bolt diameter. With top = 0, a 13 pixel head, a 3 pixel washer and grip = 20 it
    // is 46.
    const int yr =
        top + 10 + Form_Round_Pixel(s * rec->bolt.head_k) + Form_Round_Pixel(s * rec->bolt.washer_t) + grip;
    Mask_Draw_Bolt_Picture(xc, yr, s, &rec->bolt, grip, grip, 0, 0);
    // The length is twice the bolt diameter but at least 15 pixels: d = 20 gives 40 at scale 1,
    // while at scale 0.25 the computed 10 becomes 15.
    const int n = Form_Round_Pixel(2 * s * d) > 14 ? Form_Round_Pixel(2 * s * d) : 15;
    // Angle 0 keeps the pair horizontal. The offset of 10 pixels above and below the joint is
    // fixed and does not follow the scale.
    CompMask_Draw_Arrow_Pair(xc, yr - 10, 0, xc, yr + 10, 1, n, "Fv", 0.0);
}
