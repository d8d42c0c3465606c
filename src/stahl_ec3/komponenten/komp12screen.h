// Basic component 12 on screen: its input page (the bolt, the plate, single
// or double shear, packing plate, the bolt pattern in and across the force
// direction, the single-row single-shear rule, partial factor) and its
// screen sketch, the plate end in plan with the bolt pattern, its
// dimensions and one bearing arrow per bolt row.
#pragma once

struct Comp12_Rec;

// Before an edit the bolt goes to its mask units and the two bolt numbers
// to their count fields; after it they come back (as trunc(n + 0.1)).
void CompMask12_Save_Options(Comp12_Rec *rec);
void CompMask12_Apply_Edit(Comp12_Rec *rec);
// Adds the page's rows to the form area from (x, *y); *y ends below the
// page; active 0 builds a grey page that cannot be edited.
void CompMask12_Build_Layout(Comp12_Rec *rec, int area, int x, int *y, int reserved, int active);
// Draws the sketch into the rectangle at `scale` pixels per mm; *out (when
// given) receives bottom - top; failing input shows the input-error text.
void CompMask12_Draw_Screen_Sketch(Comp12_Rec *rec, int left, int top, int right, int bottom, double scale,
                                   int *out);
