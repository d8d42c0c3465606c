// Basic component 11 on screen: its input page (the bolt, single or double
// shear, packing plate, thread or shank in the shear plane, friction class,
// number of bolts, tension as well, partial factors) and its screen sketch,
// one bolt standing head up with the shear force as two opposed arrows.
#pragma once

struct Comp11_Rec;

// Before an edit the bolt goes to its mask units, the number of bolts to
// the count field and the thread bit to its switch; after it they come back
// (the count as trunc(n + 0.1); of the option bits only the thread bit stays).
void CompMask11_Save_Options(Comp11_Rec *rec);
void CompMask11_Apply_Edit(Comp11_Rec *rec);
// Adds the page's rows to the form area from (x, *y); *y ends below the
// page; active 0 builds a grey page that cannot be edited.
void CompMask11_Build_Layout(Comp11_Rec *rec, int area, int x, int *y, int reserved, int active);
// Draws the sketch into the rectangle at `scale` pixels per mm; *out (when
// given) receives bottom - top; failing input shows the input-error text.
void CompMask11_Draw_Screen_Sketch(Comp11_Rec *rec, int left, int top, int right, int bottom, double scale,
                                   int *out);
