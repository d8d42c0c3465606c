// Basic component 9 on screen: its input page (material, thickness, width,
// the actions tension, compression and shear with their net width, class
// and effective width, partial factors) and its screen sketch, the plate in
// elevation once or twice with the forces it carries.
#pragma once

struct Comp9_Rec;

// Before an edit the cross-section class becomes the index 0-3 of the class
// list; after it the class 1-4 again.
void CompMask9_Save_Options(Comp9_Rec *rec);
void CompMask9_Apply_Edit(Comp9_Rec *rec);
// Adds the page's rows to the form area from (x, *y); *y ends below the
// page. active 0 builds a grey page whose fields (but the material rows)
// cannot be edited.
void CompMask9_Build_Layout(Comp9_Rec *rec, int area, int x, int *y, int reserved, int active);
// Draws the sketch into the rectangle at `scale` pixels per mm; *out (when
// given) receives bottom - top; failing input shows the input-error text.
void CompMask9_Draw_Screen_Sketch(Comp9_Rec *rec, int left, int top, int right, int bottom, double scale,
                                  int *out);
