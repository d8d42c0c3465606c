// Screen picture of an imported section: the drawing the cross-section
// program stored in the exchange text ("PICTURE"), fitted into a screen
// rectangle; thin-walled sections as filled plates, thick-walled ones as
// filled polygons with holes.
#pragma once

struct Qimport_Section_Rec;

// kind 1 draws only thin-walled sections, 2 only thick-walled ones, 3 both;
// the rectangle is always filled with the background.
void Qimport_Draw_Picture(const Qimport_Section_Rec *rec, int x1, int y1, int x2, int y2, int margin,
                          int kind);
