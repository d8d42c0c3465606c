// Screen side of the basic components: the sketch box that fits a
// component's sketch into a pixel rectangle of a page, the colours the
// component screen sketches share, their input-error text, and the pieces
// that every component input page shares (title row, partial-factor block).
#pragma once

struct Comp_Rec;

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
// active page, grey otherwise. Takes the row's field slot and returns it.
int *CompMask_Add_Title_Row(int k, int area, int x, int y, int active);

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
                               const char *label = "Materialsicherheitsbeiwert");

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
