// Picture popups: small frameless sheets that zoom out of a point and offer
// a row or a column of picture buttons; the eye button of visual checks.
#pragma once

// A button face: width, height, a kind (0 for empty faces, 5 for the eye)
// and its bits.
struct Popup_Face_Rec {
    int width, height, kind;
    const unsigned char *bits;
};

struct Popup_Description_Rec {
    int source_x, source_y; // the point the popup zooms out of
    int left, top;          // the sheet's corner (moved to stay on the screen)
    const char *title;
    int w, h; // one button
    int n;    // number of buttons
    const char *const *comments;
    const char *picture; // picture file with all button images side by side (row) or stacked (list)
};

void Popup_Zoom_Animation(int sx1, int sy1, int sx2, int sy2, int ex1, int ey1, int ex2, int ey2);
void Popup_Init_Empty_Face(Popup_Face_Rec *face, int width, int height);
// The number 1 ... n of the chosen button, 99 for escape or a click outside.
// Each kind of popup puts the pointer where it was inside that kind's sheet
// when it last closed (at first over its first button).
int Popup_Choose_Row(Popup_Description_Rec description);
int Popup_Choose_List(Popup_Description_Rec description);
// The eye button ("optische Kontrolle") at (x, y) of the current sheet: it
// reports the event when it is clicked. Its handle, 0 when none could be made.
int Popup_Add_View_Button(int x, int y, int event);
