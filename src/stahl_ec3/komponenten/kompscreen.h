// Screen side of the basic components: the sketch box that fits a
// component's sketch into a pixel rectangle of a page, the colours the
// component screen sketches share, their input-error text, and the pieces
// that every component input page shares (title row, partial-factor block).
#pragma once

struct Comp_Rec;
struct Matl_Rec;
struct Plate_Rec;
struct Xsect_Rec;
struct Bolt_Rec;

// The five sketch colours in their fixed order: section (196,196,255), plate
// (224,224,224), connecting plate (192,192,214), bolt (219,232,219) and weld
// (130,130,130). A null pointer is skipped.
void Comp_Get_Screen_Pens(int *section, int *plate, int *connecting_plate, int *bolt, int *weld);

// Fits the report-sketch extents of component n into the rectangle (10 pixels
// free on every side, component 12 another 10), paints the box and its frame
// and lets the component draw at the fitted scale (pixels per mm). `out` is
// handed on to the component's sketch. A component without a screen sketch
// gets the box only.
void Comp_Draw_Screen_Sketch(Comp_Rec *crec, int n, int left, int top, int right, int bottom, int *out);

// The input-error text of a component sketch ("Fehler in den Eingabedaten",
// "siehe Druckliste") in red in the large font, the second line 20 pixels
// below the first; black again afterwards.
void CompMask_Draw_Input_Error(int x, int y);

// Title row of the input page of component k at (x, y): "Grundkomponente k:"
// ("Sonderkomponente 15:") and the component's short name, bold, black on an
// active page, grey (or the inactive colour given) otherwise. Takes the
// row's field slot and returns it.
int *CompMask_Add_Title_Row(int k, int area, int x, int y, int active, int inactive_colour = -1);

// Columns of a value row: symbol, subscript, field and unit, as offsets from
// the page's left column.
struct CompMask_Columns {
    int symbol, subscript, field, unit;
};

// Closing block of an input page from *y: a grey separator from x to
// x + separator, the label ("Materialsicherheitsbeiwert") 22 pixels lower,
// the check box "genormt" bound to *normed 18 pixels below it, and on the
// label's row the factor gamma with its subscript, bound to *gamma ("%6.2f",
// clamped to 0 and above) — grey and locked while "genormt" is set or the
// page is inactive. A second factor, when given, follows 22 pixels lower in
// the same columns and slot. Takes the last slot of the page and leaves *y
// 22 pixels below the last factor row.
void CompMask_Add_Factor_Block(int area, int x, int *y, int active, int separator,
                               const CompMask_Columns &cols, int *normed, double *gamma,
                               const char *subscript, double *gamma2 = nullptr,
                               const char *subscript2 = nullptr,
                               const char *label = "Materialsicherheitsbeiwert", int inactive_colour = -1);

// One group of value rows of an input page: the form area, the page's left
// column, the text colour and the field slot the rows share.
struct CompMask_Rows {
    int area, x, colour;
    int *slot;
    CompMask_Columns cols;
};
// A value row at y: the label at x + label_dx, the symbol with its subscript
// at x + sub_dx (small font, 2 pixels lower), the number field bound to
// *value with the format and the value callback (none: null), and the unit.
void CompMask_Add_Value_Row(const CompMask_Rows &rows, int y, int label_dx, const char *label,
                            const char *symbol, int sub_dx, const char *subscript, double *value,
                            const char *format, void (*clamp)(void *), const char *unit);
// A note of a value row: a line in the small font 12 pixels below y.
void CompMask_Add_Note(const CompMask_Rows &rows, int y, int dx, const char *text);

// The steps every component sketch starts with: *out (when given) receives
// bottom - top; a nonzero check result writes the input-error text 30 pixels
// right of and below the top left corner. True when the sketch may draw.
bool CompMask_Sketch_Begin(int check_result, int left, int top, int bottom, int *out);

// A pair of force arrows in the arrow colour (177,99,99): Form_Draw_Dimension_Line
// at (x1, y1) with flip1 and at (x2, y2) with flip2, both of the length, the
// label and the angle; the foreground is black afterwards.
void CompMask_Draw_Arrow_Pair(int x1, int y1, int flip1, int x2, int y2, int flip2, int length,
                              const char *label, double angle);

// A count edited as a double, back to the record: trunc(value + 0.1); a
// value that is no finite number gives 0.
int CompMask_Count(double value);

// The horizontal middle of a bolt sketch: left + 10 + px((right - left - 20)
// / scale · 0.5 · scale), the width taken back to mm and halved at the scale.
int CompMask_Sketch_Middle(int left, int right, double scale);

// The member's profile on a page whose dimensions come from a library
// profile: the profile selection panel at (x, *y), in slots of its own,
// with row steps 22 and 18 and a name field of 38 characters. angles: the
// member is an angle (else an I-like section); options: the panel's option
// bits (1 the profile's material rows, 4 with the E-modulus row).
void CompMask_Add_Profile_Panel(Xsect_Rec *profile, int area, int x, int *y, int active, int angles,
                                int options);

// The radio pair that chooses where a member's dimensions come from, at
// (x + dx, *y) and 18 pixels lower, bound to *source (0 typed in, 1 from the
// profile), in the slot; *y ends 22 pixels below the second button.
void CompMask_Add_Source_Buttons(const CompMask_Rows &rows, int *y, int dx, int *source,
                                 const char *profile_text);

// The switches of a column page (components 1-3) while it is edited: web
// plates on, their number (1 or 2), stiffeners on.
struct CompMask_Column_Switches {
    int web_plate_on, web_plate_count, stiffeners_on;
};
void CompMask_Save_Column_Switches(CompMask_Column_Switches *m, int web_plate_count, int stiffeners);
// Writes the switches back into the record's counts, hands the column's
// material to its profile (typed-in dimensions only) and to the web plate,
// and keeps the web plate's weld within the plate's thickness (a throat below
// 0.1 becomes t / sqrt 2, one above t becomes t) and the plate's width within
// the clear web depth 2 r + d_c less both weld legs.
void CompMask_Apply_Column_Edit(const CompMask_Column_Switches *m, int *web_plate_count, int *stiffeners,
                                int from_profile, const Matl_Rec *material, Xsect_Rec *profile,
                                Plate_Rec *web_plate, double *throat, double root_radius, double web_depth);
// The web-plate rows of a column page from *y: the bold check box bound to
// the switch in the rows' slot; when on, in a new slot, the buttons "ein
// Stegblech" / "zwei Stegbleche", the plate's thickness and width and the
// surrounding weld "umlaufende Kehlnaht" (subscript at x + sub_dx). Returns
// the slot the next rows take (a new one after the plate rows).
int *CompMask_Add_Web_Plate_Rows(const CompMask_Rows &rows, int *y, int active, CompMask_Column_Switches *m,
                                 Plate_Rec *plate, double *throat, int sub_dx);

// The column of components 1 and 2 in elevation between y0 and y1, its right
// edge at x_R: flanges in the section colour, the web (213,213,255), black
// edges and the broken root-radius lines; every length rounded on its own.
void CompMask_Draw_Column_Elevation(int x_R, int y0, int y1, double s, double t_f, double r, double d_c);
// The web plate centred on the column web at row y_c, width b and height h
// (mm), with its surrounding weld of throat a.
void CompMask_Draw_Column_Web_Plate(int x_R, int y_c, double s, double t_f, double r, double d_c, double b,
                                    double h, double a);
// A stiffener across the web from x_a to x_b between y_top and y_bottom:
// plate colour, grey outline, black ends.
void CompMask_Draw_Stiffener(int x_a, int x_b, int y_top, int y_bottom);
// The length of the stiffeners across the web: l_st when it lies between
// 0.1 mm and the clear depth 2 r + d_c, else the clear depth.
double CompMask_Stiffener_Length(double l_st, double r, double d_c);

// The slot that the form kit's ring handed out last.
int *CompMask_Last_Slot(void);
// The green note of a page whose green values only serve the sketch, in the
// small font 14 pixels below *y; *y moves there.
void CompMask_Add_Green_Note(int area, int x, int *y);

// The note of the T-stub pages on four bolts per row: with four bolts, the
// five lines in blue centred in a 445-pixel block between left and right,
// one row (22 pixels) below *y, and *y 98 pixels lower than on entry.
void CompMask_Add_Four_Bolt_Note(int bolts_per_row, int area, int left, int *y, int right);

// The per-row bolt choices of the T-stub pages (components 4 and 5) while a
// page is edited: 0 four bolts, 1 two outer bolts, 2 two inner bolts; rows
// from `rows` up to `count` get 0.
void CompMask_Save_Row_Choices(int *choice, int count, int rows, const int *row_bolts, const int *row_pair);
// Back into the record: with four bolts chosen, bolts_per_row 4 and each of
// the rows its choice (when four bolts were set before; else every row four
// bolts, the pair flag 1 unless the choice was the outer pair), and
// *before set; otherwise two bolts per row and in every row.
void CompMask_Apply_Row_Choices(int four_bolts, int *before, const int *choice, int rows, int *bolts_per_row,
                                int *row_bolts, int *row_pair);

// A bolt of the T-stub sketches in side view along a row at y, its clamped
// length from x1 to x2: every size of the bolt times the scale, truncated;
// the washer under the head only for a preloaded set.
void CompMask_Draw_Row_Bolt(int x1, int x2, int y, double s, const Bolt_Rec *bolt);

// The cross-section class row of a page: the label at x_label, a
// choice list "1"-"4" at x_list bound to *index (the class less 1 while the
// page is edited), and on an active page the class's description 14 pixels
// lower at x_label in the small font; then *y moves 14 further.
void CompMask_Add_Class_Row(int area, int x_label, int x_list, int *y, int *index, int *slot, int colour,
                            int active, const char *label = "Querschnittsklasse");

// A parametrised rolled section of the sketches (an angle or a T): type,
// depth or first leg h with its thickness t_w, the flange or second leg b
// with its thickness t_f, root radius r.
void CompMask_Make_Rolled_Section(Xsect_Rec *section, int type, double h, double t_w, double b, double t_f,
                                  double r);
// Draws the section with its reference point at (x, y) at the scale, filled
// and outlined black with width 1, mirrored about the horizontal line through
// the point when flip is set. Completes the section first.
void CompMask_Draw_Section(Xsect_Rec *section, int x, int y, double scale, int fill, int flip);
