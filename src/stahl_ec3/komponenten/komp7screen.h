// Basic component 7 on screen: its input page (the beam typed in or from a
// profile, the cross-section class with its section modulus, the shear
// force with the shear area, partial factor) and its screen sketch, a piece
// of the beam with both flanges, the compression arrows "Fc" and, with a
// shear force, the arrows "V".
#pragma once

struct Comp7_Rec;

// Before an edit the section modulus goes to cm³, the shear force to kN and
// the class to the index 0-3 of its list; after it they come back (mm³, N,
// class 1-4) and the beam's material is handed to its profile.
void CompMask7_Save_Options(Comp7_Rec *rec);
void CompMask7_Apply_Edit(Comp7_Rec *rec);
// Adds the page's rows to the form area from (x, *y); *y ends below the page.
void CompMask7_Build_Layout(Comp7_Rec *rec, int area, int x, int *y, int reserved, int active);
// Draws the sketch into the rectangle at `scale` pixels per mm; *out (when
// given) receives bottom - top; failing input shows the input-error text.
void CompMask7_Draw_Screen_Sketch(Comp7_Rec *rec, int left, int top, int right, int bottom, double scale,
                                  int *out);
