// Basic component 4 on screen: its input page (bolted or welded beam, the
// column flange and web typed in or from a profile, stiffeners with
// intermediate ones, the beam flange, the end plate, bolts and backing
// plates, the bolt rows and their distances, bolt groups, partial factors),
// the note on four bolts per row, and its screen sketch: the column flange as
// a T-stub in side view with end plate, bolts, stiffeners, beam stub and the
// arrows "Ffc". The sketch truncates whole coordinates and is drawn also for
// input that fails the check, with the error text below it.
#pragma once

struct Comp4_Rec;

// Before an edit the bolt goes to its mask units and the counts, switches
// and per-row bolt choices to their mask variables; after it they come back
// (counts as trunc(n + 0.1)) and the flange's material is handed on.
void CompMask4_Save_Options(Comp4_Rec *rec);
void CompMask4_Apply_Edit(Comp4_Rec *rec);
// With four bolts per row: the five-line note, centred between left and
// right, one row below *y; *y moves 98 pixels down. Else nothing.
void CompMask4_Add_Note(Comp4_Rec *rec, int area, int left, int *y, int right);
// Adds the page's rows to the form area from (x, *y); *y ends below the
// page; an inactive page is silver.
void CompMask4_Build_Layout(Comp4_Rec *rec, int area, int x, int *y, int reserved, int active);
// Draws the sketch into the rectangle at `scale` pixels per mm; *out (when
// given) receives bottom - top.
void CompMask4_Draw_Screen_Sketch(Comp4_Rec *rec, int left, int top, int right, int bottom, double scale,
                                  int *out);
