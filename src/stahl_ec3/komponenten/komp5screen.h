// Basic component 5 on screen: its input page (end plate, the column flange
// it bears on, the beam typed in or from a profile, bolts, welds, T-stub
// options, an intermediate stiffener, the bolt rows with two or four bolts,
// bolt groups, partial factors), the note on four bolts per row, and its
// screen sketch: the end plate as a T-stub in side view with the column
// flange, beam stub, welds, bolts and the arrows "Fep". The sketch truncates
// whole coordinates and is drawn also for input that fails the check, with
// the error text below it.
#pragma once

struct Comp5_Rec;

// Before an edit the bolt goes to its mask units and the counts and per-row
// bolt choices to their mask variables; after it they come back (counts as
// trunc(n + 0.1)) and the beam's material is handed to its profile.
void CompMask5_Save_Options(Comp5_Rec *rec);
void CompMask5_Apply_Edit(Comp5_Rec *rec);
// With four bolts per row: the five-line note, centred between left and
// right, one row below *y; *y moves 98 pixels down. Else nothing.
void CompMask5_Add_Note(Comp5_Rec *rec, int area, int left, int *y, int right);
// Adds the page's rows to the form area from (x, *y); *y ends below the
// page; an inactive page is silver.
void CompMask5_Build_Layout(Comp5_Rec *rec, int area, int x, int *y, int reserved, int active);
// Draws the sketch into the rectangle at `scale` pixels per mm; *out (when
// given) receives bottom - top.
void CompMask5_Draw_Screen_Sketch(Comp5_Rec *rec, int left, int top, int right, int bottom, double scale,
                                  int *out);
