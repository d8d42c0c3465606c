// Basic component 10 on screen: its input page (number of bolts, the bolt,
// the connected plate, partial factor) and its screen sketch, one bolt
// standing head up with the tension force as two vertical arrows.
#pragma once

struct Comp10_Rec;

// Before an edit the bolt goes to its mask units and the number of bolts
// to the count field; after it both come back (the count as trunc(n + 0.1)).
void CompMask10_Save_Options(Comp10_Rec *rec);
void CompMask10_Apply_Edit(Comp10_Rec *rec);
// Adds the page's rows to the form area from (x, *y); *y ends below the
// page; active 0 builds a grey page that cannot be edited.
void CompMask10_Build_Layout(Comp10_Rec *rec, int area, int x, int *y, int reserved, int active);
// Draws the sketch into the rectangle at `scale` pixels per mm; *out (when
// given) receives bottom - top; failing input shows the input-error text.
void CompMask10_Draw_Screen_Sketch(Comp10_Rec *rec, int left, int top, int right, int bottom, double scale,
                                   int *out);
