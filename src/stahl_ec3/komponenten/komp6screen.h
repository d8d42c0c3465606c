// Basic component 6 on screen: its input page (the flange cleat typed in or
// from an angle profile, its width, material and bolts, gap and edge
// distance, bending at the root, partial factors) and its screen sketch, the
// column in elevation, the beam end, the cleat in section, the bolt in side
// view and the arrows "Fa".
#pragma once

struct Comp6_Rec;

// Before an edit the bolt goes to its mask units and the root-bending switch
// to the page; after it they come back and the cleat's material is handed to
// its profile.
void CompMask6_Save_Options(Comp6_Rec *rec);
void CompMask6_Apply_Edit(Comp6_Rec *rec);
// Adds the page's rows to the form area from (x, *y); *y ends below the page.
void CompMask6_Build_Layout(Comp6_Rec *rec, int area, int x, int *y, int reserved, int active);
// Draws the sketch into the rectangle at `scale` pixels per mm; *out (when
// given) receives bottom - top; failing input shows the input-error text.
void CompMask6_Draw_Screen_Sketch(Comp6_Rec *rec, int left, int top, int right, int bottom, double scale,
                                  int *out);
