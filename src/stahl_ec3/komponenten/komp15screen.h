// Special component 15 on screen: its input page (the separation layer, the
// end plate, the beam, bolts with their preload, the bolt rows with their
// distances and forces, the characteristic internal forces) and its screen
// sketch, both beam ends with their end plates, the layer between them, the
// bolts of every row, the system axis and the arrows "Fc".
#pragma once

struct Comp15_Rec;

// Before an edit the forces go to kN (the moment to kNm) and the counts to
// their mask variables; after it they come back in N and N mm.
void CompMask15_Save_Options(Comp15_Rec *rec);
void CompMask15_Apply_Edit(Comp15_Rec *rec);
// Adds the page's rows to the form area from (x, *y); *y ends below the page.
void CompMask15_Build_Layout(Comp15_Rec *rec, int area, int x, int *y, int reserved, int active);
// Draws the sketch into the rectangle at `scale` pixels per mm; *out (when
// given) receives bottom - top; failing input shows the input-error text.
void CompMask15_Draw_Screen_Sketch(Comp15_Rec *rec, int left, int top, int right, int bottom, double scale,
                                   int *out);
