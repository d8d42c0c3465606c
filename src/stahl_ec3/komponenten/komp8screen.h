// Basic component 8 on screen: its input page (web thickness, material,
// effective width in tension, the welds of the T-stub, partial factor) and
// its screen sketch, the T-stub of end plate and beam web in section and in
// side view with the tension force.
#pragma once

struct Comp8_Rec;

// The page edits the record directly: both hooks do nothing.
void CompMask8_Save_Options(Comp8_Rec *rec);
void CompMask8_Apply_Edit(Comp8_Rec *rec);
// Adds the page's rows to the form area from (x, *y); *y ends below the
// page. `reserved` is handed to nothing; active 0 builds a grey page whose
// fields (but the material rows) cannot be edited.
void CompMask8_Build_Layout(Comp8_Rec *rec, int area, int x, int *y, int reserved, int active);
// Draws the sketch into the rectangle at `scale` pixels per mm; *out (when
// given) receives bottom - top. Input that fails the component's check
// shows the input-error text instead.
void CompMask8_Draw_Screen_Sketch(Comp8_Rec *rec, int left, int top, int right, int bottom, double scale,
                                  int *out);
