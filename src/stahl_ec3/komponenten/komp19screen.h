// Basic component 19 on screen: its input page (weld, weld side, the two
// plates, packing plate, method and partial factor) and its screen sketch,
// the two plates with the weld drawn from the record's dimensions.
#pragma once

struct Comp19_Rec;

// The mask hooks before and after an edit: the page edits the record
// directly, so both do nothing.
void CompMask19_Save_Options(Comp19_Rec *rec);
void CompMask19_Apply_Edit(Comp19_Rec *rec);
// Adds the page's rows to the form area from (x, *y); *y ends below the
// page. `reserved` is handed to nothing; active 0 builds a grey page that
// cannot be edited.
void CompMask19_Build_Layout(Comp19_Rec *rec, int area, int x, int *y, int reserved, int active);
// Draws the sketch into the rectangle at `scale` pixels per mm; *out (when
// given) receives bottom - top. Input that fails the component's check
// shows the input-error text instead.
void CompMask19_Draw_Screen_Sketch(Comp19_Rec *rec, int left, int top, int right, int bottom, double scale,
                                   int *out);
