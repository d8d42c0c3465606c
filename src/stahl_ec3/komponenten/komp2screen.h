// Basic component 2 on screen: its input page (column web typed in or from
// a profile, web plates, stiffeners, the connection that brings the
// compression in, the longitudinal stress, beta, partial factors) and its
// screen sketch, the column in elevation with a beam stub pressing on it
// through welds, an end plate or flange cleats, and the arrows "Fc".
#pragma once

struct Comp2_Rec;

// Before an edit the web-plate and stiffener switches come from the record;
// after it they go back, the material is handed on and the web plate's weld
// and width are kept within the plate and the web.
void CompMask2_Save_Options(Comp2_Rec *rec);
void CompMask2_Apply_Edit(Comp2_Rec *rec);
// Adds the page's rows to the form area from (x, *y); *y ends below the page.
void CompMask2_Build_Layout(Comp2_Rec *rec, int area, int x, int *y, int reserved, int active);
// Draws the sketch into the rectangle at `scale` pixels per mm; *out (when
// given) receives bottom - top; failing input shows the input-error text.
void CompMask2_Draw_Screen_Sketch(Comp2_Rec *rec, int left, int top, int right, int bottom, double scale,
                                  int *out);
