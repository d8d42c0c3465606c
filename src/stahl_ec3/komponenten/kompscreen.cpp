// The sketch box of the component screen sketches and the shared pieces of
// the component input pages.
#include "stahl_ec3/komponenten/kompscreen.h"

#include "platform/quorwin.h"
#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/komponenten/komp10screen.h"
#include "stahl_ec3/komponenten/komp11screen.h"
#include "stahl_ec3/komponenten/komp12screen.h"
#include "stahl_ec3/komponenten/komp15screen.h"
#include "stahl_ec3/komponenten/komp19screen.h"
#include "stahl_ec3/komponenten/komp1screen.h"
#include "stahl_ec3/komponenten/komp20screen.h"
#include "stahl_ec3/komponenten/komp2screen.h"
#include "stahl_ec3/komponenten/komp3screen.h"
#include "stahl_ec3/komponenten/komp4screen.h"
#include "stahl_ec3/komponenten/komp5screen.h"
#include "stahl_ec3/komponenten/komp6screen.h"
#include "stahl_ec3/komponenten/komp7screen.h"
#include "stahl_ec3/komponenten/komp8screen.h"
#include "stahl_ec3/komponenten/komp9screen.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/last_komponente.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "stahl_ec3/sections/xsect.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectscreen.h"
#include "ui/formdraw.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/maskbolt.h"
#include "ui/masks/masken.h"
#include "ui/masks/profwahl.h"

#include <cstdio>

// Callers pass null for the colours they don't need. The values are read from mask_palette at the
// time of the call, so the palette must be initialised first.
void Comp_Get_Screen_Pens(int *section, int *plate, int *connecting_plate, int *bolt, int *weld)
{
    if (section) *section = mask_palette.light_blue;
    if (plate) *plate = mask_palette.grey_224;
    if (connecting_plate) *connecting_plate = mask_palette.blue_grey;
    if (bolt) *bolt = mask_palette.light_green;
    if (weld) *weld = mask_palette.grey_130;
}

namespace {

// The width of the extents that decides the scale, and the extra margin.
void Fitted_Width(int n, double w1, double w2, double *d, int *c)
{
    *c = 0;
    // Components 8 and 9 need room for both extents side by side, the others for one of them; 12
    // also gives up 10 pixels in each direction. A number not listed uses the larger extent. A
    // component added to the switch in Comp_Draw_Screen_Sketch needs its case here as well.
    switch (n) {
    case 8:
    case 9:
        *d = w1 + w2;
        break;
    case 1:
    case 2:
    case 3:
        *d = w2;
        break;
    case 12:
        *d = w2;
        *c = 10;
        break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 10:
    case 11:
    case 15:
    case 19:
    case 20:
        *d = w1;
        break;
    default:
        *d = w1 > w2 ? w1 : w2;
    }
}

} // namespace

// Scales the component to the given box, paints the frame, and lets the component's own mask draw
// inside it. The pointer out is not touched here but passed on to that mask. A component without a
// case below still gets the empty frame.
void Comp_Draw_Screen_Sketch(Comp_Rec *crec, int n, int left, int top, int right, int bottom, int *out)
{
    if (!crec) return;
    double w1 = 0.0, w2 = 0.0, h = 0.0, d;
    int c;
    Comp_Get_Sketch_Extents(crec, n, &w1, &w2, &h);
    Fitted_Width(n, w1, w2, &d, &c);
    // Also catches extents that are no number: the factor stays finite.
    if (!(d >= 1) || !(h >= 1)) d = h = 1;
    // Ten pixels stay free on each side, less the extra margin c. A box of 400 x 300 at the origin
    // with c = 0 leaves 380 x 280.
    const int aw = right - left - 20 - c, ah = bottom - top - 20 - c;
    const double fh = ah / h, fw = aw / d;
    double factor;
    int box_bottom = bottom, sketch_left = left, sketch_right = right;
    // The smaller factor wins, so the sketch fits both ways. In the 380 x 280 space, d = 200 and h
    // = 100 give fw = 1.9 and fh = 2.8: the width decides and the lower edge moves up to 190 + 20
    // = 210.
    if (fh > fw) {
        factor = fw;
        box_bottom = static_cast<int>(top + c + h * fw + 20);
    } else {
        factor = fh;
        // Here the height decides and the box keeps its full size. With d = h = 200 in the same
        // space the factor is 1.4, wd is 300 and the offset 50, so the sketch runs from 50 to 350
        // in the middle of the box.
        const int wd = static_cast<int>(left + c + d * fh + 20);
        const int offset = (right - wd) / 2;
        sketch_left = left + offset;
        sketch_right = wd + offset;
    }
    // Must precede the first use of mask_palette below.
    Form_Init_Palette();
    pxFgc(mask_palette.sketch_background);
    pxRect(left, top, right, box_bottom);
    pxFgc(mask_palette.white);
    pxRect(left, top, right, box_bottom);
    pxSLn(2);
    pxFgc(mask_palette.grey_130);
    pxLine(left, top, right, top);
    pxLine(left, top, left, box_bottom);
    pxLine(left, box_bottom, right, box_bottom);
    pxLine(right, top, right, box_bottom);
    // Undoes the width set for the frame before the component draws.
    pxSLn(0);
    // Each mask receives its own part of the record and the narrowed left and right edges, but the
    // unchanged top, so that its drawing agrees with the factor worked out above.
    switch (n) {
    case 8:
        CompMask8_Draw_Screen_Sketch(&crec->comp8, sketch_left, top, sketch_right, box_bottom, factor, out);
        break;
    case 9:
        CompMask9_Draw_Screen_Sketch(&crec->comp9, sketch_left, top, sketch_right, box_bottom, factor, out);
        break;
    case 10:
        CompMask10_Draw_Screen_Sketch(&crec->comp10, sketch_left, top, sketch_right, box_bottom, factor, out);
        break;
    case 11:
        CompMask11_Draw_Screen_Sketch(&crec->comp11, sketch_left, top, sketch_right, box_bottom, factor, out);
        break;
    case 12:
        CompMask12_Draw_Screen_Sketch(&crec->comp12, sketch_left, top, sketch_right, box_bottom, factor, out);
        break;
    case 1:
        CompMask1_Draw_Screen_Sketch(&crec->comp1, sketch_left, top, sketch_right, box_bottom, factor, out);
        break;
    case 2:
        CompMask2_Draw_Screen_Sketch(&crec->comp2, sketch_left, top, sketch_right, box_bottom, factor, out);
        break;
    case 3:
        CompMask3_Draw_Screen_Sketch(&crec->comp3, sketch_left, top, sketch_right, box_bottom, factor, out);
        break;
    case 4:
        CompMask4_Draw_Screen_Sketch(&crec->comp4, sketch_left, top, sketch_right, box_bottom, factor, out);
        break;
    case 5:
        CompMask5_Draw_Screen_Sketch(&crec->comp5, sketch_left, top, sketch_right, box_bottom, factor, out);
        break;
    case 6:
        CompMask6_Draw_Screen_Sketch(&crec->comp6, sketch_left, top, sketch_right, box_bottom, factor, out);
        break;
    case 7:
        CompMask7_Draw_Screen_Sketch(&crec->comp7, sketch_left, top, sketch_right, box_bottom, factor, out);
        break;
    case 15:
        CompMask15_Draw_Screen_Sketch(&crec->comp15, sketch_left, top, sketch_right, box_bottom, factor, out);
        break;
    case 20:
        CompMask20_Draw_Screen_Sketch(&crec->comp20, sketch_left, top, sketch_right, box_bottom, factor, out);
        break;
    case 19:
        CompMask19_Draw_Screen_Sketch(&crec->comp19, sketch_left, top, sketch_right, box_bottom, factor, out);
        break;
    default:
        break; // the other components' screen sketches are not part of the program
    }
}

// The second text stands 20 pixels below the first; the colour is left at black for whatever is
// drawn next.
void CompMask_Draw_Input_Error(int x, int y)
{
    pxFgc(mask_palette.red);
    pxSFnt(0x1001);
    pxText(x, y, "Fehler in den Eingabedaten");
    pxText(x, y + 20, "siehe Druckliste");
    pxFgc(mask_palette.black);
}

// Takes a new field position for the page and returns it, so that the caller can attach the page's
// following fields to it. A negative inactive_colour stands for the palette's grey.
int *CompMask_Add_Title_Row(int k, int area, int x, int y, int active, int inactive_colour)
{
    int *slot = Mask_Next_Field_Position(active ? mask_palette.field_editable : mask_palette.field_read_only);
    const int colour = active                 ? mask_palette.black
                       : inactive_colour >= 0 ? inactive_colour
                                              : mask_palette.grey_130;
    char title[32];
    snprintf(title, sizeof title, k == 15 ? "Sonderkomponente %d:" : "Grundkomponente %d:", k);
    Form_Add_Label(area, x, y, title, mask_palette.font_bold, colour, 0);
    // The name is set off by the width of the title before it, which grows with the number: 125
    // pixels for one digit, 130 for 12 and 19, 135 for the rest.
    const int name_x = k <= 9 ? 125 : (k == 12 || k == 19) ? 130 : 135;
    Form_Add_Label(area, x + name_x, y, Comp_Get_Name(k, 1), mask_palette.font_bold, colour, 0);
    return slot;
}

// Uses separate field positions for the check box and for the factors, because the box stays
// editable while the factors are locked. In total *y moves on by 44 pixels, or by 66 with a second
// factor.
void CompMask_Add_Factor_Block(int area, int x, int *y, int active, int separator,
                               const CompMask_Columns &cols, int *normed, double *gamma,
                               const char *subscript, double *gamma2, const char *subscript2,
                               const char *label, int inactive_colour)
{
    const int grey = inactive_colour >= 0 ? inactive_colour : mask_palette.grey_130;
    const int colour = active ? mask_palette.black : grey;
    int *page_slot =
        Mask_Next_Field_Position(active ? mask_palette.field_editable : mask_palette.field_read_only);
    Form_Add_Line(area, x, *y, x + separator, *y, mask_palette.grey_130);
    *y += 22;
    Form_Add_Label(area, x, *y, label, mask_palette.font_normal, colour, 0);
    Form_Add_Check_Box(area, x + 20, *y + 18, "genormt", mask_palette.font_normal, colour, normed, page_slot);
    // The state of the box is read while the rows are being added, so a change of *normed affects
    // the factors only when the page is built again.
    const bool editable = active && !*normed;
    int *slot =
        Mask_Next_Field_Position(editable ? mask_palette.field_editable : mask_palette.field_read_only);
    // The factor rows turn grey as soon as they are locked, even on an active page.
    const CompMask_Rows rows{area, x, editable ? mask_palette.black : grey, slot, cols};
    CompMask_Add_Value_Row(rows, *y, 0, nullptr, "└", cols.subscript, subscript, gamma, "%6.2f",
                           Mask_Clamp_Non_Negative_Fct, "");
    if (gamma2) {
        *y += 22;
        CompMask_Add_Value_Row(rows, *y, 0, nullptr, "└", cols.subscript, subscript2, gamma2, "%6.2f",
                               Mask_Clamp_Non_Negative_Fct, "");
    }
    (void)Mask_Next_Field_Position(active ? mask_palette.field_editable : mask_palette.field_read_only);
    *y += 22;
}

// Lays out one line from left to right: label, symbol with subscript, number field, unit. All
// offsets count from rows.x. The label and the clamp may be null; a row without a unit passes an
// empty text.
void CompMask_Add_Value_Row(const CompMask_Rows &rows, int y, int label_dx, const char *label,
                            const char *symbol, int sub_dx, const char *subscript, double *value,
                            const char *format, void (*clamp)(void *), const char *unit)
{
    const int font = mask_palette.font_normal;
    if (label) Form_Add_Label(rows.area, rows.x + label_dx, y, label, font, rows.colour, 0);
    Mask_Add_Symbol(rows.area, rows.x + rows.cols.symbol, y, symbol, rows.x + sub_dx, subscript, rows.colour);
    Form_Add_Number_Field(rows.area, rows.x + rows.cols.field, y, value, format, font, rows.colour,
                          rows.slot);
    // The call names only the area and no field, so it follows directly on the field it is meant
    // for.
    if (clamp) Form_Set_Value_Callback(rows.area, clamp);
    Form_Add_Label(rows.area, rows.x + rows.cols.unit, y, unit, font, rows.colour, 0);
}

void CompMask_Add_Note(const CompMask_Rows &rows, int y, int dx, const char *text)
{
    Form_Add_Label(rows.area, rows.x + dx, y + 12, text, mask_palette.font_small, rows.colour, 0);
}

// Common start of the masks' sketches: the caller goes on drawing only when this returns true. The
// height is written before the check result is looked at, so it is set in the error case too.
bool CompMask_Sketch_Begin(int check_result, int left, int top, int bottom, int *out)
{
    if (out) *out = bottom - top;
    if (check_result == 0) return true;
    CompMask_Draw_Input_Error(left + 30, top + 30);
    return false;
}

// Both arrows share length, label and angle; only position and flip differ. The pen is black again
// afterwards.
void CompMask_Draw_Arrow_Pair(int x1, int y1, int flip1, int x2, int y2, int flip2, int length,
                              const char *label, double angle)
{
    pxFgc(mask_palette.rose_brown);
    Form_Draw_Dimension_Line(x1, y1, length, flip1, label, angle);
    Form_Draw_Dimension_Line(x2, y2, length, flip2, label, angle);
    pxFgc(mask_palette.black);
}

// Turns a count held as a double into an int. The added 0.1 absorbs a value slightly too small:
// 2.9999 gives 3, while 2.8 still gives 2, and -1 gives 0.
int CompMask_Count(double value)
{
    const double v = value + 0.1;
    // Not-a-number and huge values end here as 0, because converting them to int would be
    // undefined.
    if (!(v > -1e9 && v < 1e9)) return 0;
    return static_cast<int>(v);
}

// The middle of the sketch area between margins of 10 pixels: left 0 and right 420 give 10 + 200 =
// 210. The scale cancels out except for rounding, but must not be zero.
int CompMask_Sketch_Middle(int left, int right, double scale)
{
    return left + 10 + Form_Round_Pixel((right - left - 20) / scale * (0.5 * scale));
}

void CompMask_Add_Profile_Panel(Xsect_Rec *profile, int area, int x, int *y, int active, int angles,
                                int options)
{
    // The list ends at -1. For angles the first two entries are overwritten, so the remaining ones
    // are never reached.
    int allowed[6] = {XSECT_I, XSECT_H, XSECT_DIL, XSECT_S, XSECT_W, -1};
    if (angles) {
        allowed[0] = XSECT_ANGLE;
        allowed[1] = -1;
    }
    (void)Prof_Selection_Panel(profile, area, x, y, 22, 18, 0, active, allowed, options, 0, 0, 38, 0,
                               nullptr);
}

// The buttons store 0 for entered parameters and 1 for a chosen profile in *source; *y moves on by
// 40 pixels in all.
void CompMask_Add_Source_Buttons(const CompMask_Rows &rows, int *y, int dx, int *source,
                                 const char *profile_text)
{
    const int font = mask_palette.font_normal;
    Form_Add_Radio_Button(rows.area, rows.x + dx, *y, "Eingabe der benötigten Parameter", font, rows.colour,
                          0, source, rows.slot);
    *y += 18;
    Form_Add_Radio_Button(rows.area, rows.x + dx, *y, profile_text, font, rows.colour, 1, source, rows.slot);
    *y += 22;
}

// Prepares the switches the page edits; CompMask_Apply_Column_Edit writes them back. A stored
// count of 0 becomes "off" with a count of 1, so that one of the two radio buttons is already set
// when the user switches the plates on. Written back unchanged, it is 0 again.
void CompMask_Save_Column_Switches(CompMask_Column_Switches *m, int web_plate_count, int stiffeners)
{
    m->web_plate_on = web_plate_count > 0;
    m->web_plate_count = web_plate_count < 1 ? 1 : web_plate_count;
    m->stiffeners_on = stiffeners > 0;
}

// Carries the page's switches into the component and then adjusts dependent values. A column given
// by parameters takes over the given material, one from a profile keeps its own; the web plate
// takes the material in both cases.
void CompMask_Apply_Column_Edit(const CompMask_Column_Switches *m, int *web_plate_count, int *stiffeners,
                                int from_profile, const Matl_Rec *material, Xsect_Rec *profile,
                                Plate_Rec *web_plate, double *throat, double root_radius, double web_depth)
{
    *web_plate_count = m->web_plate_on ? m->web_plate_count : 0;
    *stiffeners = m->stiffeners_on;
    if (!from_profile) Matl_Copy(material, &profile->matl);
    Matl_Copy(material, &web_plate->material);
    // Without web plates, the weld throat and the plate width keep their last values.
    if (*web_plate_count == 0) return;
    const double t = web_plate->t;
    double leg;
    if (*throat > t - 0.001) {
        *throat = t;
        leg = t;
    } else {
        // A throat below 0.1 counts as not entered and is replaced by the one whose leg equals the
        // plate thickness: t = 10 gives 7.07. An entered throat of 5 stays and has a leg of 7.07.
        if (*throat < 0.1) *throat = 0.7071067811865475 * t;
        leg = *throat * 1.4142135623730951;
    }
    // The plate and the weld legs at both sides must fit between the flanges. A root radius of 20,
    // a web depth of 200 and legs of 10 leave 240 - 20 = 220; a wider plate is cut to that, a
    // narrower one is kept.
    const double limit = 2 * root_radius + web_depth - 2 * leg;
    if (web_plate->b > limit) web_plate->b = limit;
}

// Returns the field position that the rows after this block have to use. With the switch off that
// is the one passed in, since only the check box was added; otherwise it is a new one taken behind
// the plate's rows.
int *CompMask_Add_Web_Plate_Rows(const CompMask_Rows &rows, int *y, int active, CompMask_Column_Switches *m,
                                 Plate_Rec *plate, double *throat, int sub_dx)
{
    const Mask_Palette_Rec &p = mask_palette;
    Form_Add_Check_Box(rows.area, rows.x + 20, *y, "Verstärkung des Stützenprofils durch Stegbleche",
                       p.font_bold, rows.colour, &m->web_plate_on, rows.slot);
    *y += 18;
    if (!m->web_plate_on) return rows.slot;
    int *slot = Mask_Next_Field_Position(active ? p.field_editable : p.field_read_only);
    // The radio values 1 and 2 are the plate count itself, so CompMask_Apply_Column_Edit can copy
    // it without translation.
    Form_Add_Radio_Button(rows.area, rows.x + 40, *y, "ein Stegblech", p.font_normal, rows.colour, 1,
                          &m->web_plate_count, slot);
    Form_Add_Radio_Button(rows.area, rows.x + 170, *y, "zwei Stegbleche", p.font_normal, rows.colour, 2,
                          &m->web_plate_count, slot);
    *y += 22;
    Mask_Add_Plate_Rows(plate, rows.area, rows.x + 20, y, 22, 18, 0, active, p.black, 0x60, "s");
    const CompMask_Rows weld{rows.area, rows.x, rows.colour, slot, rows.cols};
    CompMask_Add_Value_Row(weld, *y, 20, "umlaufende Kehlnaht", "a", sub_dx, "s", throat, "%6.1f",
                           Mask_Clamp_Non_Negative_Fct, "mm");
    *y += 22;
    return Mask_Next_Field_Position(active ? p.field_editable : p.field_read_only);
}

namespace {

int px(double v) { return Form_Round_Pixel(v); }

} // namespace

// Works leftwards from the outer face x_R. For s = 1, t_f = 20, r = 20, d_c = 200 and x_R = 400
// the edges are 380, 140 and 120, and the thick blue lines at 160 and 360 bound the straight part
// of the web.
void CompMask_Draw_Column_Elevation(int x_R, int y0, int y1, double s, double t_f, double r, double d_c)
{
    const Mask_Palette_Rec &p = mask_palette;
    int section;
    Comp_Get_Screen_Pens(&section, nullptr, nullptr, nullptr, nullptr);
    // Every dimension is rounded to pixels by itself before it is added.
    // CompMask_Draw_Column_Web_Plate rounds in the same manner, which keeps its centre in line
    // with this drawing.
    const int x_f = x_R - px(t_f * s), x_i = x_f - (px(d_c * s) + 2 * px(r * s)), x_l = x_i - px(t_f * s);
    Sketch_Screen_Draw_Rectangle(x_R, y0, x_f, y1, section, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_R, y0, x_R, y1, p.black, 1);
    Sketch_Screen_Draw_Rectangle(x_f, y0, x_i, y1, p.lavender, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_f, y0, x_f, y1, p.black, 1);
    Sketch_Screen_Draw_Rectangle(x_i, y0, x_l, y1, section, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_i, y0, x_i, y1, p.black, 1);
    Sketch_Screen_Draw_Thick_Line(x_l, y0, x_l, y1, p.black, 1);
    pxSLn(4);
    Sketch_Screen_Draw_Thick_Line(x_i + px(r * s), y0, x_i + px(r * s), y1, p.blue, 1);
    Sketch_Screen_Draw_Thick_Line(x_f - px(r * s), y0, x_f - px(r * s), y1, p.blue, 1);
    pxSLn(0);
}

// The centre x_m is the middle of the web as drawn by CompMask_Draw_Column_Elevation: with the
// same dimensions, 400 - (100 + 20 + 20) = 260, halfway between 380 and 140.
void CompMask_Draw_Column_Web_Plate(int x_R, int y_c, double s, double t_f, double r, double d_c, double b,
                                    double h, double a)
{
    int plate, weld;
    Comp_Get_Screen_Pens(nullptr, &plate, nullptr, nullptr, &weld);
    const int x_m = x_R - (px(0.5 * d_c * s) + px(r * s) + px(t_f * s));
    const int g = px(a * 1.4142135623730951 * s), w = px(b * s), hh = px(h * s);
    const int x0 = x_m - px(0.5 * b * s), y0 = y_c - px(0.5 * h * s);
    // The weld is a larger rectangle painted first; the plate covers its inside, so a border of
    // the leg width g remains. A throat of 5 at scale 1 gives 7 pixels.
    Sketch_Screen_Draw_Rectangle(x0 - g, y0 - g, x0 - g + w + 2 * g, y0 - g + hh + 2 * g, weld, -1, -1);
    Sketch_Screen_Draw_Rectangle(x0, y0, x0 + w, y0 + hh, plate, 1, mask_palette.black);
}

void CompMask_Draw_Stiffener(int x_a, int x_b, int y_top, int y_bottom)
{
    int plate;
    Comp_Get_Screen_Pens(nullptr, &plate, nullptr, nullptr, nullptr);
    Sketch_Screen_Draw_Rectangle(x_a, y_top, x_b, y_bottom, plate, 1, mask_palette.grey_130);
    // The two end edges are drawn again in black over the grey outline.
    Sketch_Screen_Draw_Thick_Line(x_a, y_top, x_a, y_bottom, mask_palette.black, 1);
    Sketch_Screen_Draw_Thick_Line(x_b, y_top, x_b, y_bottom, mask_palette.black, 1);
}

// An entered length counts only between 0.1 and the clear depth. For r = 20 and d_c = 200 the
// depth is 240: an entry of 150 is used as it is, while 0 and 300 both give 240.
double CompMask_Stiffener_Length(double l_st, double r, double d_c)
{
    const double clear = 2 * r + d_c;
    return l_st > 0.1 && l_st < clear ? l_st : clear;
}

// A negative cursor means that no position has been taken yet; the first table entry is returned
// then, so the index never falls below zero.
int *CompMask_Last_Slot(void)
{
    return &mask_field_pos_tab[mask_field_pos_cursor < 0 ? 0 : mask_field_pos_cursor];
}

// Moves *y down before writing, so on return it is the line of the note and not the next free one.
void CompMask_Add_Green_Note(int area, int x, int *y)
{
    *y += 14;
    Form_Add_Label(area, x, *y,
                   "grün gekennzeichnete Angaben sind nicht nachweisrelevant (grafische Darstellung)",
                   mask_palette.font_small, mask_palette.green, 0);
}

// Does nothing, and leaves *y alone, unless the rows have four bolts. The note is centred for a
// width of 445 pixels: left 0 and right 645 place it at 100.
void CompMask_Add_Four_Bolt_Note(int bolts_per_row, int area, int left, int *y, int right)
{
    if (bolts_per_row != 4) return;
    const int entry = *y;
    // A local cursor goes to the note, so its advance does not reach the caller, whose *y is set
    // by a fixed step instead.
    int cursor = entry + 22;
    Mask_Add_Four_Bolt_Note(area, (left + right - 445) / 2, &cursor, 22, mask_palette.blue);
    // The page goes on at the note's last line.
    *y = entry + 98;
}

// Translates stored rows into list choices: 0 for a row that does not have two bolts, 2 for two
// bolts with row_pair 1, and 1 for two bolts with another value. Entries from rows up to count
// become 0, and the row arrays are not read there.
void CompMask_Save_Row_Choices(int *choice, int count, int rows, const int *row_bolts, const int *row_pair)
{
    for (int i = 0; i < count; i++) {
        if (i >= rows || row_bolts[i] != 2)
            choice[i] = 0;
        else
            choice[i] = row_pair[i] == 1 ? 2 : 1;
    }
}

// The way back from CompMask_Save_Row_Choices. Choice 1 gives two bolts with pair 0 and choice 2
// two bolts with pair 1, so saving again returns the same choice.
void CompMask_Apply_Row_Choices(int four_bolts, int *before, const int *choice, int rows, int *bolts_per_row,
                                int *row_bolts, int *row_pair)
{
    if (!four_bolts) {
        *bolts_per_row = 2;
        // Only the bolt numbers are reset; row_pair keeps its values.
        for (int i = 0; i < rows; i++) row_bolts[i] = 2;
        return;
    }
    *bolts_per_row = 4;
    for (int i = 0; i < rows; i++) {
        // On the first pass with four bolts the choices still come from rows of two, so they must
        // not reduce the new rows: each gets four bolts, and the choice only decides the pair
        // value.
        if (!*before) {
            row_bolts[i] = 4;
            row_pair[i] = choice[i] != 1;
        } else if (choice[i] == 0) {
            row_bolts[i] = 4;
            row_pair[i] = 1;
        } else {
            row_bolts[i] = 2;
            row_pair[i] = choice[i] == 2;
        }
    }
    *before = 1;
}

// Dimensions are cut to whole pixels after scaling, not rounded: a diameter of 16 at scale 1.3 has
// a half of 10.4 and is drawn with 10. The end points are already pixels.
void CompMask_Draw_Row_Bolt(int x1, int x2, int y, double s, const Bolt_Rec *b)
{
    int bolt_colour;
    Comp_Get_Screen_Pens(nullptr, nullptr, nullptr, &bolt_colour, nullptr);
    const auto T = [](double v) { return static_cast<int>(v); };
    Sketch_Screen_Draw_Bolt_Side_View(x1, y, x2, y, T(0.5 * b->d * s), T(0.5 * b->head_e * s),
                                      T(b->head_k * s), T(b->nut_m * s), b->hv_set ? T(b->washer_t * s) : 0,
                                      T(b->washer_t * s), T(0.5 * b->washer_d * s), 0, bolt_colour, 1,
                                      mask_palette.black);
}

namespace {

// The list entries point into these texts. Both stand at file scope so that the pointers remain
// valid after CompMask_Add_Class_Row has returned; all class rows share them and fill in the same
// contents.
char class_texts[4][4];
Form_Choice_Entry class_items[4];
const char *const class_descriptions[4] = {
    "plastische Momententragfähigkeit, plastische Rotationskapazität",
    "plastische Momententragfähigkeit, begrenzte Rotationskapazität",
    "elastische Spannungsverteilung mit Erreichen der Streckgrenze",
    "örtliches Beulen vor Erreichen der Streckgrenze",
};

} // namespace

// The index counts from 0 while the list shows 1 to 4. An inactive row has no description below
// it, and *y then stays where it was; an active one moves it by 14 pixels.
void CompMask_Add_Class_Row(int area, int x_label, int x_list, int *y, int *index, int *slot, int colour,
                            int active, const char *label)
{
    const Mask_Palette_Rec &p = mask_palette;
    for (int i = 0; i < 4; i++) {
        snprintf(class_texts[i], sizeof class_texts[i], "%d", i + 1);
        class_items[i] = {p.black, class_texts[i]};
    }
    Form_Add_Label(area, x_label, *y, label, p.font_normal, colour, 0);
    Form_Add_Choice_List(area, x_list, *y, class_items, p.font_normal, 4, 4, index, slot);
    if (!active) return;
    // An index outside 0..3 shows the first description, which keeps the table access in range;
    // *index itself is not corrected.
    const int k = *index < 0 || *index > 3 ? 0 : *index;
    Form_Add_Label(area, x_label, *y + 14, class_descriptions[k], p.font_small, p.black, 0);
    *y += 14;
}

// Fills in only the upper flange and leaves the record incomplete. CompMask_Draw_Section completes
// it before drawing; any other use has to call Xsect_Complete_Values itself.
void CompMask_Make_Rolled_Section(Xsect_Rec *section, int type, double h, double t_w, double b, double t_f,
                                  double r)
{
    Xsect_Init(section);
    section->source = 0;
    section->type = type;
    section->rolled = 1;
    section->h = h;
    section->t_w = t_w;
    section->b_fo = b;
    section->t_fo = t_f;
    section->r = r;
}

// Changes the caller's section, because it is completed in place before it is drawn; that is why
// the parameter is not const.
void CompMask_Draw_Section(Xsect_Rec *section, int x, int y, double scale, int fill, int flip)
{
    Xsect_Complete_Values(section);
    Sketch_Screen_Xsect_Param_Rec param;
    Sketch_Screen_Init_Xsect_Param(&param);
    // Both reference points are set to the same position.
    param.x = param.x2 = x;
    param.y = param.y2 = y;
    param.scale = scale;
    param.fill_colour = fill;
    param.line_width = 1;
    param.line_colour = mask_palette.black;
    param.flip_vertical = flip;
    param.xsect = section;
    Sketch_Screen_Draw_Xsect(&param, 0);
}
