// Basic component 20 on screen: its input page (material, the haunch, the
// beam typed in or from a profile, the sections at the column face and at
// the beam with their options, partial factors) and its screen sketch, the
// column strip, the beam, the haunch and the stiffener with the force pairs
// "Fcv" and "Fcb".
#pragma once

struct Comp20_Rec;

// Before an edit the shear force goes to kN and the column's class to the
// index 0-3 of its list; after it they come back (N, class 1-4) and the
// material is handed to the profile and (unless they show their own) to the
// stiffeners.
void CompMask20_Save_Options(Comp20_Rec *rec);
void CompMask20_Apply_Edit(Comp20_Rec *rec);
// Adds the page's rows to the form area from (x, *y); *y ends below the page.
void CompMask20_Build_Layout(Comp20_Rec *rec, int area, int x, int *y, int reserved, int active);
// Draws the sketch into the rectangle at `scale` pixels per mm; *out (when
// given) receives bottom - top; failing input shows the input-error text.
void CompMask20_Draw_Screen_Sketch(Comp20_Rec *rec, int left, int top, int right, int bottom, double scale,
                                   int *out);
