// Component 12's input page and screen sketch.
#include "stahl_ec3/komponenten/komp12screen.h"

#include "platform/quorwin.h"
#include "stahl_ec3/komponenten/komp12.h"
#include "stahl_ec3/komponenten/kompscreen.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "ui/formdraw.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/maskbolt.h"
#include "ui/masks/masken.h"

#include <cstdio>

namespace {

// The count fields edit doubles while the record holds ints, so these two stand in for them during
// an edit. They are shared by all records: CompMask12_Save_Options must load them before the page
// is used.
double comp12_mask_n1, comp12_mask_n2;

// Edge distance, spacing and bolt count of one direction, from *y on; *y
// ends on the count's row.
void Add_Direction_Rows(const CompMask_Rows &rows, int *y, const char *index, double *e, double *p,
                        const char *count_index, double *n)
{
    *y += 22;
    // The field is tied to the caller's variable through `e`, so the distance goes straight into
    // the record, clamped at 0.
    CompMask_Add_Value_Row(rows, *y, 20, "Randabstand", "e", 176, index, e, "%6.1f",
                           Mask_Clamp_Non_Negative_Fct, "mm");
    *y += 22;
    CompMask_Add_Value_Row(rows, *y, 20, "Lochabstand", "p", 176, index, p, "%6.1f",
                           Mask_Clamp_Non_Negative_Fct, "mm");
    *y += 22;
    // Unlike the distances, the count goes to a mask variable and reaches the record only through
    // CompMask12_Apply_Edit.
    CompMask_Add_Value_Row(rows, *y, 20, "Anzahl Schrauben", "n", 178, count_index, n, "%6.0f",
                           Mask_Clamp_Min_One_Fct, "");
    // The note does not advance *y; callers add 12 + 22 themselves to get clear of it.
    CompMask_Add_Note(rows, *y, 20, "je Schraubenreihe");
}

} // namespace

// Must run before the page is shown, or the count fields would show the numbers of the record
// edited last.
void CompMask12_Save_Options(Comp12_Rec *rec)
{
    if (!rec) return;
    Mask_Bolt_Before_Edit(&rec->bolt);
    comp12_mask_n1 = rec->bolts_per_row_1;
    comp12_mask_n2 = rec->bolts_per_row_2;
}

// Counterpart of CompMask12_Save_Options; without that call first, stale counts would overwrite
// the record. Fields tied directly to the record need no step here.
void CompMask12_Apply_Edit(Comp12_Rec *rec)
{
    if (!rec) return;
    (void)Mask_Bolt_After_Edit(&rec->bolt);
    rec->bolts_per_row_1 = CompMask_Count(comp12_mask_n1);
    rec->bolts_per_row_2 = CompMask_Count(comp12_mask_n2);
}

// Builds from the top down, with *y as the running position that the bolt, plate and factor
// helpers also receive. Without a record or *y nothing is added.
void CompMask12_Build_Layout(Comp12_Rec *rec, int area, int x, int *y, int, int active)
{
    if (!rec || !y) return;
    const Mask_Palette_Rec &p = mask_palette;
    const int colour = active ? p.black : p.grey_130;
    const CompMask_Columns cols{170, 178, 210, 275};
    // This slot is shared by the rows up to the count along the force; the check box and the rows
    // across the force get their own.
    int *slot = CompMask_Add_Title_Row(12, area, x, *y, active);
    const CompMask_Rows rows{area, x, colour, slot, cols};
    *y += 22;
    Form_Add_Label(area, x, *y, "Schrauben:", p.font_normal, colour, 0);
    Mask_Add_Bolt_Rows(&rec->bolt, area, x + 70, y, 22, 18, 0, active, 5, 1);
    Form_Add_Label(area, x, *y, "Blech:", p.font_normal, colour, 0);
    Mask_Add_Plate_Rows(&rec->plate, area, x + 70, y, 22, 18, 0, active, p.black, 0x41, "");
    *y += 5;
    // Both buttons write to shear_planes, with 1 and 2 as their values, so the choice needs no
    // conversion after the edit.
    Form_Add_Radio_Button(area, x + 20, *y, "einschnittiger Anschluss", p.font_normal, colour, 1,
                          &rec->shear_planes, slot);
    *y += 18;
    Form_Add_Radio_Button(area, x + 20, *y, "zweischnittiger Anschluss", p.font_normal, colour, 2,
                          &rec->shear_planes, slot);
    *y += 22;
    CompMask_Add_Value_Row(rows, *y, 0, "Futterblech:", "t", 176, "p", &rec->packing_thickness, "%6.1f",
                           Mask_Clamp_Non_Negative_Fct, "mm");
    *y += 22;
    Form_Add_Line(area, x, *y, x + 295, *y, p.grey_130);
    *y += 22;
    Form_Add_Label(area, x, *y, "In Kraftrichtung:", p.font_normal, colour, 0);
    Add_Direction_Rows(rows, y, "1", &rec->e1, &rec->p1, "s1", &comp12_mask_n1);
    *y += 12 + 22;
    // The rule of single-lap joints with one bolt row applies only there.
    const bool single_row = active && rec->shear_planes == 1 && rec->bolts_per_row_1 == 1 && rec->p1 < 0.01;
    // The condition repeats Comp12_Single_Row_Rule without the flag itself; with the flag in it, a
    // cleared box could not be ticked again. It reads the record's count, not the mask's, so an
    // edit has to be applied before the page is rebuilt.
    int *rule_slot = Mask_Next_Field_Position(single_row ? p.field_editable : p.field_read_only);
    Form_Add_Check_Box(area, x + 40, *y, "einschnittige Verbindung mit einer Schraubenreihe", p.font_normal,
                       single_row ? p.black : p.grey_130, &rec->single_row_single_shear, rule_slot);
    *y += 22;
    // A new slot is taken because the check box may have become read-only while these rows stay
    // editable.
    int *across_slot = Mask_Next_Field_Position(active ? p.field_editable : p.field_read_only);
    const CompMask_Rows across{area, x, colour, across_slot, cols};
    Form_Add_Label(area, x, *y, "Quer zur Kraftrichtung:", p.font_normal, colour, 0);
    Add_Direction_Rows(across, y, "2", &rec->e2, &rec->p2, "s2", &comp12_mask_n2);
    *y += 12 + 22;
    CompMask_Add_Factor_Block(area, x, y, active, 295, cols, &rec->normed, &rec->gamma_M2, "M2");
}

namespace {

int px(double v) { return Form_Round_Pixel(v); }

// The black extension lines of one dimension and the marked line between them.
void Dimension(int x1, int y1, int x2, int y2, int ex1, int ey1, int ex2, int ey2, int fx1, int fy1, int fx2,
               int fy2, const char *label, int placement)
{
    pxFgc(mask_palette.black);
    pxTkLn(ex1, ey1, ex2, ey2, 1);
    pxTkLn(fx1, fy1, fx2, fy2, 1);
    Form_Draw_Marked_Line(x1, y1, x2, y2, label, placement);
}

// Vertical dimension at x_mid between y1 and y2, extension lines from x_from to x_to.
void Vertical_Dimension(int x_from, int x_to, int x_mid, int y1, int y2, const char *label)
{
    // The extension lines run horizontally at y1 and y2, and the marked line joins them at x_mid.
    Dimension(x_mid, y1, x_mid, y2, x_from, y1, x_to, y1, x_from, y2, x_to, y2, label, 1);
}

// Horizontal dimension at y_mid between x1 and x2, extension lines from y_from to y_to.
void Horizontal_Dimension(int y_from, int y_to, int y_mid, int x1, int x2, const char *label)
{
    // The same with the axes swapped: extension lines stand at x1 and x2, and the label uses
    // placement 0.
    Dimension(x1, y_mid, x2, y_mid, x1, y_from, x1, y_to, x2, y_from, x2, y_to, label, 0);
}

} // namespace

// Lays out the plan view in pixels from the right edge, since the force arrows need the room on
// the left. Without a record nothing is drawn, but *out still receives the height.
void CompMask12_Draw_Screen_Sketch(Comp12_Rec *rec, int left, int top, int right, int bottom, double scale,
                                   int *out)
{
    if (!rec) {
        if (out) *out = bottom - top;
        return;
    }
    // The check runs silently, without document or messages, yet it can change the record: counts
    // below 1 become 1. The code below relies on this when it reads them.
    if (!CompMask_Sketch_Begin(Comp12_Check(rec, nullptr, 0, 0), left, top, bottom, out)) return;
    int section, bolt_colour;
    Comp_Get_Screen_Pens(&section, nullptr, nullptr, &bolt_colour, nullptr);
    const Mask_Palette_Rec &pal = mask_palette;
    const double s = scale, d = rec->bolt.d;
    const int n1 = rec->bolts_per_row_1, n2 = rec->bolts_per_row_2;
    // A spacing or edge distance of 0.1 mm or less is drawn at a default.
    const double p1 = rec->p1 > 0.1 ? rec->p1 : 5 * d, e2 = rec->e2 > 0.1 ? rec->e2 : 3 * d;
    const double p2 = rec->p2 > 0.1 ? rec->p2 : 3 * d;
    // A pitch given for a single row shows a second column, as in the report sketch.
    const int columns = n1 > 1 ? n1 : (rec->p1 > 0.1 ? 2 : 1);
    int rows;
    double span;
    // `span` is the distance between the outer bolt rows: three bolts at 80 give 160, and one bolt
    // with p2 = 80 gives two rows and 80.
    if (n2 >= 2) {
        rows = n2;
        span = p2 * (rows - 1);
    } else if (rec->p2 > 0.1) {
        rows = 2;
        span = p2;
    } else {
        rows = 1;
        span = 0.0;
    }
    const double H = 2 * e2 + span, w = p1 * s;
    // The last column stands half a pitch inside the plate edge, which leaves 20 pixels for the
    // vertical dimensions. Two columns with w = 60 put the first at right - 20 - 30 - 60 = right -
    // 110.
    const int x1 = right - 20 - px(0.5 * w) - (columns - 1) * px(w);
    // The row pitch is rounded once and then multiplied, so all rows are equally far apart on
    // screen.
    const int yt = top + 10, yb = yt + px(H * s), y1 = yt + px(e2 * s), row_pitch = px(p2 * s);
    const int plate_right = right - 20;
    // With an end distance the plate ends at xp, and the other plate shows in lavender to the left
    // of it.
    if (rec->e1 > 0.1) {
        const int xp = x1 - px(s * rec->e1);
        Sketch_Screen_Draw_Rectangle(left + 10, yt, xp, yb, pal.lavender, -1, -1);
        Sketch_Screen_Draw_Thick_Line(left + 10, yt, xp, yt, pal.black, 1);
        Sketch_Screen_Draw_Thick_Line(left + 10, yb, xp, yb, pal.black, 1);
        Sketch_Screen_Draw_Rectangle(xp, yt, plate_right, yb, section, -1, -1);
        Sketch_Screen_Draw_Thick_Line(xp, yt, plate_right, yt, pal.black, 1);
        Sketch_Screen_Draw_Thick_Line(xp, yb, plate_right, yb, pal.black, 1);
        Sketch_Screen_Draw_Thick_Line(xp, yt, xp, yb, pal.black, 1);
    } else {
        Sketch_Screen_Draw_Rectangle(left + 10, yt, plate_right, yb, section, -1, -1);
        Sketch_Screen_Draw_Thick_Line(left + 10, yt, plate_right, yt, pal.black, 1);
        Sketch_Screen_Draw_Thick_Line(left + 10, yb, plate_right, yb, pal.black, 1);
    }
    // Bolt positions beyond the record's numbers are shown as outlines only.
    const Bolt_Rec &b = rec->bolt;
    int r_hole, r_head, r_washer;
    // For a countersunk bolt the radii move up one place: no inner circle, then the shank, then
    // the head as the outermost. Otherwise the outermost is the washer, 0 unless there are two.
    if (b.countersunk && b.t_ks > 0.1) {
        r_hole = 0;
        r_head = px(0.5 * s * d);
        r_washer = px(0.5 * s * b.head_s);
    } else {
        r_hole = px(0.5 * s * d);
        r_head = px(0.5 * s * b.head_e);
        r_washer = b.washer_count == 2 ? px(0.5 * s * b.washer_d) : 0;
    }
    for (int j = 0; j < rows; j++)
        for (int i = 0; i < columns; i++)
            Sketch_Screen_Draw_Bolt_Plan_View(x1 + px(i * w), y1 + j * row_pitch, r_hole, r_head, r_washer,
                                              i < n1 && j < n2 ? bolt_colour : -1, pal.green);
    pxFgc(pal.black);
    // Only the first pitch is dimensioned here, while the report sketch dimensions each one.
    if (rec->p1 > 0.1) Horizontal_Dimension(bottom - 20, bottom, bottom - 10, x1 + px(w), x1, "p1");
    if (rec->e1 > 0.1) Horizontal_Dimension(bottom - 20, bottom, bottom - 10, x1, x1 - px(s * rec->e1), "e1");
    // The second e2 dimension starts at the last drawn row, implied rows included.
    const int last_row = y1 + (rows - 1) * row_pitch;
    if (rec->e2 > 0.1) Vertical_Dimension(plate_right, right, right - 10, yt, yt + px(s * rec->e2), "e2");
    if (rec->p2 > 0.1) Vertical_Dimension(plate_right, right, right - 10, y1, y1 + px(rec->p2 * s), "p2");
    if (rec->e2 > 0.1)
        Vertical_Dimension(plate_right, right, right - 10, last_row, last_row + px(rec->e2 * s), "e2");
    if (n2 > 0) {
        // The arrow gets two bolt diameters but at least 15 pixels: d = 20 at scale 0.5 gives 20,
        // while d = 12 gives 12 and is raised to 15.
        const int g = px(2 * s * d) > 14 ? px(2 * s * d) : 15;
        char label[24];
        // Each arrow carries the share of one bolt, so 2 x 3 bolts give "Fb/6"; a single bolt
        // takes the whole force.
        if (n1 * n2 < 2)
            snprintf(label, sizeof label, "Fb");
        else
            snprintf(label, sizeof label, "Fb/%d", n1 * n2);
        pxFgc(pal.rose_brown);
        for (int j = 0; j < n2; j++)
            Form_Draw_Dimension_Line(x1 - g, y1 + j * row_pitch, g / n2, 1, label, 0.0);
    }
    // Puts the pen back to black so that the arrow colour does not carry over into later drawing.
    pxFgc(pal.black);
}
