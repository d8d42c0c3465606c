// Value clamps that the masks attach to their number fields, and the small
// picture buttons of the input pages. A button reports a press through the
// caller's int at the next build of its area: the page reads the int after
// the build, runs the command and sets it back to 0.
#pragma once

// Each clamp corrects the edited double in place and returns it.
double *Mask_Clamp_Non_Negative(double *value); // below 0 -> 0
double *Mask_Clamp_Min_One(double *value);      // below 1 -> 1
double *Mask_Clamp_Unit_Range(double *value);   // into 0..1
double *Mask_Clamp_Absolute(double *value);     // below 0 -> |value|
// The same clamps as form-kit value callbacks.
void Mask_Clamp_Non_Negative_Fct(void *value);
void Mask_Clamp_Min_One_Fct(void *value);
void Mask_Clamp_Unit_Range_Fct(void *value);
void Mask_Clamp_Absolute_Fct(void *value);
// The range that a clamp callback above keeps its value in (no maximum:
// +infinity). False for any other callback, and for the absolute clamp,
// which turns a sign and has no bound.
[[nodiscard]] bool Mask_Clamp_Range(void (*fct)(void *), double *minimum, double *maximum);

// "act_but.bmp" left of (x, y); a caption is drawn at (x, y) unless
// no_label is set, and widens the button by 6 pixels a character.
int Mask_Add_Action_Button(int area, int x, int y, int *out, const char *caption, int no_label);
// The same with "work_but.bmp"; a caption is always drawn.
int Mask_Add_Work_Button(int area, int x, int y, int *out, const char *caption);
// "updown_but.bmp" at x: *out becomes 1 for the upper half, 2 for the lower.
int Mask_Add_Up_Down_Button(int area, int x, int y, int *out);
// An invisible button over the caller's rectangle.
int Mask_Add_Button_Rect(int area, int left, int top, int right, int bottom, int *out, const char *caption);
