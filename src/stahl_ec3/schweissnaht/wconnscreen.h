// The welded connection on screen: the welded member's cross section as the
// plate sees it, with an all-round weld as a heavy contour or the single
// welds as heavy lines on the edges that carry them, each with its number.
#pragma once

struct Wconn_Weld_Rec;

// What the view keeps between calls: the margin the drawing widens its box
// by again, the available (after a fit: the drawn) width and height, and the
// scale in pixels per mm (0: no fit).
struct Wconn_View_State {
    int margin;
    int width, height;
    double scale;
};
extern Wconn_View_State wconn_view_state;

void Wconn_Fit_View_Scale(int margin, int width, int height, const Wconn_Weld_Rec *weld);
// Draws into the box (already shrunk by the margin) at the last fit's scale.
void Wconn_Draw_View(int x1, int y1, int x2, int y2, const Wconn_Weld_Rec *weld);
void Wconn_Draw_Section_And_Welds(int x1, int y1, int x2, int y2, const Wconn_Weld_Rec *weld);
