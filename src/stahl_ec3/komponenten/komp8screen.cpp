// Component 8's input page and screen sketch.
#include "stahl_ec3/komponenten/komp8screen.h"

#include "platform/quorwin.h"
#include "stahl_ec3/komponenten/komp8.h"
#include "stahl_ec3/komponenten/kompscreen.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "stahl_ec3/sections/xsect.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/maskmatl.h"

// This page edits its lengths in mm, the unit of the record, so neither this nor
// CompMask8_Apply_Edit has anything to convert.
void CompMask8_Save_Options(Comp8_Rec *) {}
void CompMask8_Apply_Edit(Comp8_Rec *) {}

// The rows bind directly to the fields of the record, and *y is moved on by hand after each row
// that does not take y by pointer. All value rows share the one slot from the title row.
void CompMask8_Build_Layout(Comp8_Rec *rec, int area, int x, int *y, int, int active)
{
    if (!rec || !y) return;
    const Mask_Palette_Rec &p = mask_palette;
    const int colour = active ? p.black : p.grey_130;
    const CompMask_Columns cols{240, 248, 280, 345};
    int *slot = CompMask_Add_Title_Row(8, area, x, *y, active);
    const CompMask_Rows rows{area, x, colour, slot, cols};
    *y += 22;
    CompMask_Add_Value_Row(rows, *y, 0, "Stegdicke", "t", 246, "w", &rec->web_thickness, "%6.1f",
                           Mask_Clamp_Non_Negative_Fct, "mm");
    *y += 22;
    // The material stays editable on an inactive page.
    Mask_Add_Material_Rows(&rec->material, area, x, y, 22, 18, 0, 1, p.black, 0);
    // No step is needed before this row, because the material rows receive y by pointer and move
    // it on themselves.
    CompMask_Add_Value_Row(rows, *y, 0, "wirksame Breite des Trägerstegs (Zug)", "b", 248, "eff,t",
                           &rec->eff_width_tension, "%6.1f", Mask_Clamp_Non_Negative_Fct, "mm");
    CompMask_Add_Note(rows, *y, 0, "i.A. ▓leff aus Grundkomponente 5");
    *y += 12 + 22;
    Form_Add_Check_Box(area, x + 20, *y, "T-Stummel: Schweißnähte NICHT berücksichtigen", p.font_normal,
                       colour, &rec->ignore_welds, slot);
    *y += 22;
    // The throat row exists only while the welds count, so toggling the check box needs a new
    // layout. Without it the page is 34 shorter (12 for the note and 22 for the row).
    if (!rec->ignore_welds) {
        CompMask_Add_Value_Row(rows, *y, 20, "Dicke der Schweißnaht", "a", 248, "w", &rec->weld_throat,
                               "%6.1f", Mask_Clamp_Non_Negative_Fct, "mm");
        CompMask_Add_Note(rows, *y, 20, "zwischen Stirnblech und Trägersteg");
        *y += 12 + 22;
    }
    CompMask_Add_Factor_Block(area, x, y, active, 365, cols, &rec->normed, &rec->gamma_M0, "M0");
}

// Draws the tee in section on the left and the side view of the web on the right. Heights follow
// the scale, but the length of the side view is whatever width the rectangle has left.
void CompMask8_Draw_Screen_Sketch(Comp8_Rec *rec, int left, int top, int right, int bottom, double scale,
                                  int *out)
{
    if (!rec) {
        if (out) *out = bottom - top;
        return;
    }
    // Stops here on failing input, before any size is used. The check gets no document and shows
    // no messages.
    if (!CompMask_Sketch_Begin(Comp8_Check(rec, nullptr, 0, 0), left, top, bottom, out)) return;
    int section;
    Comp_Get_Screen_Pens(&section, nullptr, nullptr, nullptr, nullptr);
    const double s = scale, t = rec->web_thickness, b = rec->eff_width_tension;
    // The same proportions as in the report sketch: t = 8 and b = 100 mm give f = 12, r = 24 and D
    // = 136 mm.
    const double f = 1.5 * t, r = 3 * t, D = 4.5 * t + b;
    // The T-stub in section: end plate as the flange, the web below it.
    Xsect_Rec tee;
    CompMask_Make_Rolled_Section(&tee, XSECT_T, D, t, D, f, r);
    const int xc = static_cast<int>(left + 10 + 0.5 * D * s);
    CompMask_Draw_Section(&tee, xc, top + 10, s, section, 0);
    // The web is cut off at its lower end: its outline there is painted out.
    const int ye = static_cast<int>(top + 10 + D * s);
    // Has to follow the drawing of the section, as it covers part of its outline.
    Sketch_Screen_Draw_Thick_Line(static_cast<int>(xc - 0.5 * s * t), ye, static_cast<int>(xc + 0.5 * s * t),
                                  ye, mask_palette.sketch_background, 1);
    pxFgc(mask_palette.black);
    // Side view: plate over the web, the end of the root radius broken.
    const int xl = static_cast<int>(left + 10 + D * s) + 10, xr = right - 10;
    const int yf = static_cast<int>(f * s + top + 10);
    Sketch_Screen_Draw_Rectangle(xr, top + 10, xl, yf, section, -1, -1);
    Sketch_Screen_Draw_Thick_Line(xr, top + 10, xl, top + 10, mask_palette.black, 1);
    Sketch_Screen_Draw_Rectangle(xr, yf, xl, ye, mask_palette.lavender, -1, -1);
    Sketch_Screen_Draw_Thick_Line(xr, yf, xl, yf, mask_palette.black, 1);
    pxSLn(4);
    const int yr = static_cast<int>(r * s + yf);
    Sketch_Screen_Draw_Thick_Line(xr, yr, xl, yr, mask_palette.blue, 1);
    // Back to the normal line style, or later drawing would inherit the broken one.
    pxSLn(0);
    const double a = 0.5 * s * b;
    // Half the effective width in pixels, but at least 15 so that the arrows stay visible.
    const int n = a >= 15 ? static_cast<int>(a) : 15;
    // The middle of the effective width, which begins below flange and radius: at scale 1 the
    // example gives 50 + 24 + 12 = 86 pixels below the top edge of the plate.
    const int yt = static_cast<int>(a + r * s + f * s + top + 10);
    CompMask_Draw_Arrow_Pair(static_cast<int>(0.5 * n + xl), yt, 1, static_cast<int>(xr - 0.5 * n), yt, 0, n,
                             "Ft", 0.0);
}
