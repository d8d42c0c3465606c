// Basic component 3 on screen: its input page (column web typed in or from
// a profile, web plates, the tension flange welded or bolted through an end
// plate, the effective width of the web, beta, partial factor) and its
// screen sketch, the column in elevation with a beam stub whose upper flange
// pulls on it, and the arrows "Ft". The sketch truncates whole coordinates.
#pragma once

struct Comp3_Rec;

// Before an edit the web-plate switches come from the record; after it they
// go back, the stiffeners (which this page does not offer) are cleared, the
// material is handed on and the web plate's weld and width are limited.
void CompMask3_Save_Options(Comp3_Rec *rec);
void CompMask3_Apply_Edit(Comp3_Rec *rec);
// Adds the page's rows to the form area from (x, *y); *y ends below the page.
void CompMask3_Build_Layout(Comp3_Rec *rec, int area, int x, int *y, int reserved, int active);
// Draws the sketch into the rectangle at `scale` pixels per mm; *out (when
// given) receives bottom - top; failing input shows the input-error text.
void CompMask3_Draw_Screen_Sketch(Comp3_Rec *rec, int left, int top, int right, int bottom, double scale,
                                  int *out);
