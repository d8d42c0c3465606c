// The weld mask and the pictures of welded plate joints.
#include "ui/masks/maskweld.h"

#include "platform/quorwin.h"
#include "stahl_ec3/elements/weld.h"
#include "stahl_ec3/elements/weldrules.h"
#include "ui/formdraw.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/masken.h"

#include <cmath>
#include <cstdio>

// Lays out the input rows of a weld record and draws welded joints as pixel pictures. The row
// builder moves the caller's y down and also writes to the record: a mode that hides an input may
// fix its value instead. The clamp functions serve as value callbacks of the number fields. The
// pictures take plain numbers and no record; Mask_Draw_Weld_Picture works out the sizes and leaves
// the drawing of a single weld to Mask_Draw_Fillet_Weld. The throat check at the end hands the
// record to the weld rules.
double *Mask_Clamp_Absolute_Weld(double *value) { return Mask_Clamp_Absolute(value); }

double *Mask_Clamp_Angle(double *value)
{
    // An angle outside the range drops to 0 and not to the nearer bound: 180 gives 0, not 179. The
    // form declares the same bounds for the angle field, so both places must change together.
    if (*value < 0 || *value > 179) *value = 0;
    return value;
}

// The two wrappers give the clamps the void pointer signature of a form callback; the pointer must
// be that of a double field.
void Mask_Clamp_Absolute_Weld_Fct(void *value) { Mask_Clamp_Absolute_Weld(static_cast<double *>(value)); }
void Mask_Clamp_Angle_Fct(void *value) { Mask_Clamp_Angle(static_cast<double *>(value)); }

namespace {

// One row: description at x, symbol with subscript, field, unit.
void Add_Row(int area, int x, int y, const char *text, const char *symbol, int sub_offset, const char *sub,
             double *value, const char *format, Form_Value_Fct clamp, const char *unit, int sym, int field,
             int unit_col, const Mask_Group &g)
{
    // A null text leaves out the description while symbol, field and unit keep their columns; the
    // compact throat row relies on this.
    if (text) Form_Add_Label(area, x, y, text, mask_palette.font_normal, g.label, 0);
    Mask_Add_Symbol(area, x + sym, y, symbol, x + sym + sub_offset, sub, g.label);
    Form_Add_Number_Field(area, x + field, y, value, format, mask_palette.font_normal, g.field, g.slot);
    // Without a clamp the field accepts the value as entered.
    if (clamp) Form_Set_Value_Callback(area, clamp);
    Form_Add_Label(area, x + unit_col, y, unit, mask_palette.font_normal, g.unit, 0);
}

} // namespace

// Which rows appear depends on w->type, so a newly chosen type gets its rows with the next build.
// The values fixed for hidden inputs are written even when the rows are not editable.
void Mask_Add_Weld_Rows(Weld_Rec *w, int area, int x, int *y, int step, int step2, int, int editable,
                        int mode)
{
    const int black = mask_palette.black;
    const int font = mask_palette.font_normal;
    // Has to come before the columns are chosen and the rows are picked, because both read the
    // type.
    if (mode == 1 || mode < 0) w->type = WELD_FILLET;
    int sym = 125, field = 150, unit = 215;
    // The plug weld has the longest throat description, so its columns move right by 40 pixels.
    if (w->type == WELD_PLUG) sym = 165, field = 190, unit = 255;
    // The compact row puts the field at x itself and the symbol to its left: with x = 300 the
    // symbol stands at 275, the field at 300 and the unit at 365. The caller must leave that room.
    if (mode < 0) sym = -25, field = 0, unit = 65;
    Mask_Group g = Mask_Open_Group(editable, black);

    if (mode == 0 || mode == 2 || mode == 3 || mode == 4) {
        Form_Add_Radio_Button(area, x + 20, *y, "Kehlnaht", font, g.label, WELD_FILLET, &w->type, g.slot);
        *y += step2;
        if (mode == 0) {
            Form_Add_Radio_Button(area, x + 20, *y, "Schlitznaht", font, g.label, WELD_SLOT, &w->type,
                                  g.slot);
            *y += step2;
        }
        Form_Add_Radio_Button(area, x + 20, *y, "Stumpfnaht", font, g.label, WELD_BUTT, &w->type, g.slot);
        if (mode == 4) {
            // Mode 4 offers no choice of penetration: the text is a plain label and the record is
            // set to match it.
            Form_Add_Label(area, x + 86, *y, ", nicht durchgeschweißt", font, g.label, 0);
            w->full_penetration = 0;
        } else if (w->type == WELD_BUTT) {
            // The penetration buttons write to full_penetration and the type buttons to type, so
            // they get a group of their own.
            Mask_Group p = Mask_Open_Group(editable, black);
            Form_Add_Radio_Button(area, x + 115, *y, "durchgeschweißt", font, p.label, 1,
                                  &w->full_penetration, p.slot);
            *y += step2;
            Form_Add_Radio_Button(area, x + 115, *y, "nicht durchgeschweißt", font, p.label, 0,
                                  &w->full_penetration, p.slot);
        }
        *y += step2;
    }
    if (mode == 0) {
        g = Mask_Open_Group(editable, black);
        Form_Add_Radio_Button(area, x + 20, *y, "Lochschweißung", font, g.label, WELD_PLUG, &w->type, g.slot);
        *y += step;
        // Slot and plug welds share the two hole dimensions; other types keep whatever d and l
        // they have without showing them.
        if (w->type == WELD_SLOT || w->type == WELD_PLUG) {
            g = Mask_Open_Group(editable, black);
            Add_Row(area, x, *y, "Lochdurchmesser", "d", 8, "", &w->d, "%6.1f", Mask_Clamp_Non_Negative_Fct,
                    "mm", sym, field, unit, g);
            *y += step;
            Add_Row(area, x, *y, "Lochlänge", "l", 8, "", &w->l, "%6.1f", Mask_Clamp_Non_Negative_Fct, "mm",
                    sym, field, unit, g);
            *y += step;
        }
    }
    const bool fillet_or_butt = w->type == WELD_FILLET || w->type == WELD_BUTT;
    if (fillet_or_butt) {
        g = Mask_Open_Group(editable, black);
        if (mode == 1 || mode == 3 || mode == 4) {
            // Modes without a length row clear the length, so that a value entered under another
            // mode does not linger. The compact mode takes neither branch and leaves l_w as it is.
            w->l_w = 0;
        } else if (mode >= 0) {
            Add_Row(area, x, *y, "Schweißnahtlänge", "l", 4, "w", &w->l_w, "%6.1f",
                    Mask_Clamp_Non_Negative_Fct, "mm", sym, field, unit, g);
            *y += step;
        }
        if (mode == 0 && w->type == WELD_FILLET) {
            Form_Add_Check_Box(area, x + 20, *y, "Schweißnaht voll ausgeführt", font, g.label,
                               &w->full_length, g.slot);
            // The text leaves gaps for the small subscripts, which are placed 2 pixels lower at
            // fixed offsets. Changing the wording or the font means moving "eff" and "w" too.
            Form_Add_Label(area, x + 190, *y, "(l     = l  )", font, g.label, 0);
            Form_Add_Label(area, x + 200, *y + 2, "eff", mask_palette.font_small, g.label, 0);
            Form_Add_Label(area, x + 234, *y + 2, "w", mask_palette.font_small, g.label, 0);
            *y += step;
        } else {
            // Where the check box is not offered, the weld counts as executed over its full
            // length.
            w->full_length = 1;
        }
    }

    g = Mask_Open_Group(editable, black);
    if (w->type == WELD_BUTT && w->full_penetration && mode != 4) {
        if (mode == 3) {
            // A fully penetrated butt weld needs no throat input, and mode 3 has no angle row
            // either, so nothing is shown. The group still has to be closed before this early
            // return.
            w->theta = 90;
            Mask_Close_Group(editable);
            return;
        }
        Form_Add_Label(area, x, *y, "wirksame Nahtdicke", font, g.label, 0);
        // The angle is in degrees here. At 90 the throat is shown as the thickness t2; at 0 the
        // plates lie in line and the smaller of t1 and t2 counts.
        if (w->theta >= 0.1) {
            Mask_Add_Symbol(area, x + sym, *y, "a = t", x + sym + 29, "2", g.label);
        } else {
            Mask_Add_Symbol(area, x + sym, *y, "a = min(t  ,t  )", x + sym + 53, "1", g.label);
            Form_Add_Label(area, x + sym + 68, *y + 2, "2", mask_palette.font_small, g.label, 0);
        }
        *y += step;
    } else {
        const char *text = w->type == WELD_PLUG ? "Dicke der Lochschweißung"
                           : mode < 0           ? nullptr
                                                : "wirksame Nahtdicke";
        // The throat of a fillet weld is made absolute by its callback; for the other types the
        // entry is not altered.
        Add_Row(area, x, *y, text, "a", 8, "", &w->a, "%6.1f",
                w->type == WELD_FILLET ? Mask_Clamp_Absolute_Weld_Fct : nullptr, "mm", sym, field, unit, g);
        *y += step;
    }
    if (mode == 0 && w->type == WELD_FILLET) {
        Add_Row(area, x, *y, "Einbrandtiefe", "e", 8, "", &w->e, "%6.1f", Mask_Clamp_Non_Negative_Fct, "mm",
                sym, field, unit, g);
        Mask_Add_Symbol(area, x + unit + 30, *y, "¾ e", x + unit + 49, "max", g.label);
        *y += step;
    }
    if (mode == 1 || mode == 3 || mode == 4 || mode < 0) {
        // Modes without an angle row fix the plates at a right angle.
        w->theta = 90;
        Mask_Close_Group(editable);
        return;
    }
    // Slot and plug welds have no angle row and leave theta unchanged.
    if (!fillet_or_butt) {
        Mask_Close_Group(editable);
        return;
    }
    g = Mask_Open_Group(editable, black);
    // Declared before the row is added, with the bounds that the callback itself enforces.
    Form_Declare_Value_Range(Mask_Clamp_Angle_Fct, 0, 179);
    Add_Row(area, x, *y, "Öffnungswinkel", "\xDA", 8, "", &w->theta, "%6.0f", Mask_Clamp_Angle_Fct, "°", sym,
            field, unit, g);
    if (w->type == WELD_BUTT)
        Form_Add_Label(area, x + unit + 30, *y, "\xDA = 0°: geschweißter Stoß", font, mask_palette.brown, 0);
    *y += step;
    Mask_Close_Group(editable);
}

// Draws a triangle from the corner, `base` long on the plate face and `height` away from it. With
// the corner at (100, 50), side 1 and base, height and inset all 10, the points are (100, 50),
// (90, 50) and (100, 40).
void Mask_Draw_Fillet_Weld(int cx, int cy, int base, int height, int inset, int mark_dy, int mark_dx,
                           int side, int kind, int no_groove_marks, int line_width, int turned, int marks)
{
    if (kind != WELD_FILLET && kind != WELD_BUTT) return;
    // Only a butt weld can be drawn against an upright face.
    if (kind != WELD_BUTT) turned = 0;
    const int dir = side == 0 ? 1 : -1;
    // Along the face (u) and away from it (v); turned, the face is upright
    // (side 0 down from the corner, side 1 up) and the weld lies to its right.
    auto point = [&](int u, int v, int *px, int *py) {
        if (turned) {
            *px = cx + v;
            *py = cy + dir * u;
        } else {
            *px = cx + dir * u;
            *py = cy - v;
        }
    };
    int xs[3], ys[3];
    point(0, 0, &xs[0], &ys[0]);
    point(base, 0, &xs[1], &ys[1]);
    // `inset` moves the tip back along the face: equal to base it stands over the corner, 0 puts
    // it over the far end.
    point(base - inset, height, &xs[2], &ys[2]);
    Form_Draw_Polygon(3, xs, ys, mask_palette.pale_green, line_width, mask_palette.black);
    if (!marks) return;
    if (kind == WELD_FILLET) {
        // The throat line runs from the corner to the middle of the slanting side, unless both
        // mark offsets are positive and name another end point.
        int mx = (xs[1] + xs[2]) / 2, my = (ys[1] + ys[2]) / 2;
        if (mark_dy > 0 && mark_dx > 0) point(base - mark_dx, mark_dy, &mx, &my);
        Form_Draw_Marked_Line(xs[0], ys[0], mx, my, "a", 0);
    } else if (!no_groove_marks) {
        int ax, ay, bx, by, ex, ey, fx, fy;
        // The groove's edges continue away from the plate from 5 pixels inside.
        point(5, 0, &ax, &ay);
        // A negative distance lies on the far side of the face, so the edges run away from the
        // weld.
        point(5, -25, &bx, &by);
        point(base - inset, height - 5, &ex, &ey);
        point(base - inset, -25, &fx, &fy);
        pxFgc(mask_palette.black);
        pxSLn(3);
        pxLine(ax, ay, bx, by);
        pxLine(ex, ey, fx, fy);
        // Puts the line style back to 0 so that the dotted or dashed choice does not carry over to
        // later drawing.
        pxSLn(0);
        int jx0, jy0, jx1, jy1;
        // The throat is marked between the two edges, 5 pixels short of their ends.
        point(5, -20, &jx0, &jy0);
        point(base - inset, -20, &jx1, &jy1);
        Form_Draw_Marked_Line(jx0, jy0, jx1, jy1, "a", 0);
    }
}

// The angle is in radians, unlike the degrees of the record. Below 0.001 the plates count as lying
// in line, and then only a butt weld is drawn.
void Mask_Draw_Weld_Picture(int x, int y, int depth, int, int thickness, int, int, int kind, int no_marks,
                            int sides, double angle, int line_width, int marks)
{
    if (kind == WELD_BUTT && angle < 0.001) {
        int h, base, inset;
        // A weld from one side may take the whole thickness; with sides = 0 there are two welds
        // and each gets half. A thickness of 21 gives 10, as the division drops the remainder.
        const int full = sides > 0 ? thickness : thickness / 2;
        if (!no_marks) {
            // Not fully penetrated, the height is capped at the share of the thickness. With full
            // = 10, a depth of 14 gives h = 10, base 14 and inset 4, while a depth of 6 gives h =
            // 6 and inset 0.
            h = full < depth ? full : depth;
            base = depth;
            inset = depth - h;
        } else {
            h = base = full;
            inset = 0;
        }
        // This weld runs upward from y + h, the second one downward to y + thickness; sides 1 or 2
        // picks one of them.
        if (sides == 0 || sides == 1)
            Mask_Draw_Fillet_Weld(x, y + h, base, base, inset, 0, 0, 1, WELD_BUTT, no_marks, line_width, 1,
                                  marks);
        if (sides == 0 || sides == 2)
            Mask_Draw_Fillet_Weld(x, y + thickness - base, base, base, inset, 0, 0, 0, WELD_BUTT, no_marks,
                                  line_width, 1, marks);
        return;
    }
    if (angle < 0.001) return;
    // An inclined plate standing on the face y at x: a weld on each side of
    // its foot, legs from the throat and the half angle between the plates.
    const double half_left = (M_PI - angle) / 2, half_right = angle / 2;
    // An inclined plate covers more of the face than its thickness: 20 pixels at 30 degrees cover
    // 20 / 0.5 = 40.
    const int foot = Form_Round_Pixel(thickness / std::sin(angle));
    // The leg follows from the throat and half the opening angle: a depth of 10 at a right angle
    // gives 10 / sin 45° = 14 pixels. The lower bound of 0.05 keeps a very narrow opening from
    // stretching the leg beyond about 20 times the depth.
    const int left_leg = Form_Round_Pixel(depth / std::sin(half_left > 0.05 ? half_left : 0.05));
    const int right_leg = Form_Round_Pixel(depth / std::sin(half_right > 0.05 ? half_right : 0.05));
    // With inset equal to the leg the tip stands straight over the corner, so the triangle is
    // right-angled whatever the plate's inclination. The left weld grows leftwards from x, the
    // right one rightwards from the end of the foot.
    Mask_Draw_Fillet_Weld(x, y, left_leg, left_leg, left_leg, 0, 0, 1, kind, no_marks, line_width, 0, marks);
    Mask_Draw_Fillet_Weld(x + foot, y, right_leg, right_leg, right_leg, 0, 0, 0, kind, no_marks, line_width,
                          0, marks);
}

namespace {

// Leaves one end without an edge line to show that the plate continues there: the left end with
// open_left, otherwise the right one.
void Plate_Box(int x0, int y0, int x1, int y1, int fill, int line_width, bool open_left)
{
    Form_Fill_Rectangle(x0, y0, x1, y1, fill);
    pxFgc(mask_palette.black);
    pxTkLn(x0, y0, x1, y0, line_width);
    pxTkLn(x0, y1, x1, y1, line_width);
    if (open_left)
        pxTkLn(x1, y0, x1, y1, line_width);
    else
        pxTkLn(x0, y0, x0, y1, line_width);
}

} // namespace

void Mask_Draw_Packing_Plate_Picture(int x, int y, int, int, int overhang, int length, int gap, int t1,
                                     int t2, int number1, int number2, double angle, int line_width,
                                     int straight, int marks)
{
    char n1[16], n2[16];
    snprintf(n1, sizeof n1, "%d", number1);
    snprintf(n2, sizeof n2, "%d", number2);
    const int fill1 = Nearest_RGB_Color(196, 196, 255), fill2 = Nearest_RGB_Color(213, 213, 255);
    // Both plates meet at x with their upper edges at y, whatever their thicknesses; gap, overhang
    // and angle play no part here.
    if (straight) {
        Plate_Box(x - length, y, x, y + t1, fill1, line_width, true);
        Plate_Box(x, y, x + length, y + t2, fill2, line_width, false);
        // Without marks the numbers stand in the middle of the plates and are left out when not
        // positive. With marks they label the thickness lines, whatever their value.
        if (!marks) {
            if (number1 > 0) Form_Draw_Text_In_Font(x - length / 2, y + t1 / 2, n1, 1, mask_palette.black, 0);
            if (number2 >= 1)
                Form_Draw_Text_In_Font(x + length / 2, y + t2 / 2, n2, 1, mask_palette.black, 0);
        } else {
            Form_Draw_Marked_Line(x - length + 20, y, x - length + 20, y + t1, n1, 0);
            Form_Draw_Marked_Line(x + length - 20, y, x + length - 20, y + t2, n2, 0);
        }
        return;
    }
    // The bound limits the foot to 20 times the thickness for a nearly flat plate; dx and dy below
    // use the true angle.
    const double s = std::sin(angle) > 0.05 ? std::sin(angle) : 0.05;
    const int foot = Form_Round_Pixel(t2 / s);
    // The way along plate 2 in pixels: a length of 80 at 60 degrees gives dx = 40 and dy = 69.
    // Beyond a right angle dx turns negative and the plate leans left.
    const int dx = Form_Round_Pixel(length * std::cos(angle)),
              dy = Form_Round_Pixel(length * std::sin(angle));
    // Plate 1 below y, reaching `length` beyond the foot on each side.
    Form_Fill_Rectangle(x - length, y, x + foot + length, y + t1, fill1);
    pxFgc(mask_palette.black);
    pxTkLn(x - length, y, x + foot + length, y, line_width);
    pxTkLn(x - length, y + t1, x + foot + length, y + t1, line_width);
    if (gap > 0) {
        const int o = overhang >= 1 ? overhang : 0;
        Form_Fill_Rectangle(x - o, y - gap, x + foot + o, y, mask_palette.khaki);
        pxFgc(mask_palette.black);
        pxTkLn(x - o, y - gap, x + foot + o, y - gap, line_width);
        if (marks) Form_Draw_Marked_Line(x + foot / 2, y - gap, x + foot / 2, y, "tp", 0);
    }
    // Plate 2 stands on the packing plate if there is one, so this needs the same test for a
    // positive gap as the drawing above.
    const int yb = y - (gap > 0 ? gap : 0);
    int px[4] = {x, x + foot, x + foot + dx, x + dx}, py[4] = {yb, yb, yb - dy, yb - dy};
    Form_Draw_Polygon(4, px, py, fill2, line_width, mask_palette.black);
    if (marks) {
        Form_Draw_Marked_Line(x - length + 20, y, x - length + 20, y + t1, n1, 0);
        // The thickness line starts three quarters up the plate's left edge and runs square to it,
        // t2 pixels long. At a right angle a level line at half height takes its place.
        const int mx = x + dx * 3 / 4, my = yb - dy * 3 / 4;
        if (std::fabs(angle - M_PI / 2) < 0.001)
            Form_Draw_Marked_Line(x, yb - dy / 2, x + foot, yb - dy / 2, n2, 0);
        else
            Form_Draw_Marked_Line(mx, my, mx + Form_Round_Pixel(t2 * s),
                                  my + Form_Round_Pixel(t2 * std::cos(angle)), n2, 0);
    }
}

void Mask_Weld_Nothing(void) {}

int Mask_Weld_Check_Throat(Weld_Rec *weld)
{
    // The check runs on the record before the missing values are completed. The completion follows
    // even when the check refuses, and the caller gets the result of the check.
    const int refused = Weld_Check_Throat_Rules(weld, 0, 0, 0, 0, nullptr, 0, "", 0);
    Weld_Complete_Throat_Rules(weld);
    return refused;
}
