// Basic component 1 on screen: its input page (column web typed in or from
// a profile, web plates with their weld, transverse stiffeners, material,
// partial factor) and its screen sketch, the column in elevation with the web
// panel, web plate, stiffeners, a beam stub and the shear arrows "Vwp".
#pragma once

struct Comp1_Rec;

// Before an edit the web-plate and stiffener switches are taken from the
// record; after it they go back, the material is handed on, the web plate's
// weld and width are kept within the plate and the web, and the record is
// refreshed (annex factors, root radius).
void CompMask1_Save_Options(Comp1_Rec *rec);
void CompMask1_Apply_Edit(Comp1_Rec *rec);
// Adds the page's rows to the form area from (x, *y); *y ends below the page.
void CompMask1_Build_Layout(Comp1_Rec *rec, int area, int x, int *y, int reserved, int active);
// Draws the sketch into the rectangle at `scale` pixels per mm; *out (when
// given) receives bottom - top; failing input shows the input-error text.
void CompMask1_Draw_Screen_Sketch(Comp1_Rec *rec, int left, int top, int right, int bottom, double scale,
                                  int *out);
