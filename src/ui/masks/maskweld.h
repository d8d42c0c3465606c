// The weld mask and the pictures of welded plate joints.
#pragma once

struct Weld_Rec;

// mode: 0 all kinds and rows; 1 throat only (fillet); 2 fillet or butt with
// length, throat and angle; 3 fillet or butt with the penetration choice,
// throat only; 4 as 3 with a butt weld not fully penetrated; negative: a
// compact throat row (fillet).
void Mask_Add_Weld_Rows(Weld_Rec *weld, int area, int x, int *y, int step, int step2, int spare, int editable,
                        int mode);
double *Mask_Clamp_Absolute_Weld(double *value);
// Below 0 or above 179 degrees the angle becomes 0.
double *Mask_Clamp_Angle(double *value);
void Mask_Clamp_Absolute_Weld_Fct(void *value);
void Mask_Clamp_Angle_Fct(void *value);

// The welds of a joint of two plates meeting at `angle` (radians); pixels.
void Mask_Draw_Weld_Picture(int x, int y, int depth, int p4, int thickness, int p6, int p7, int kind,
                            int no_marks, int sides, double angle, int line_width, int marks);
// One fillet-weld triangle or butt-weld groove with its base on a plate face.
void Mask_Draw_Fillet_Weld(int corner_x, int corner_y, int base, int height, int inset, int mark_dy,
                           int mark_dx, int side, int kind, int no_groove_marks, int line_width, int turned,
                           int marks);
// Two plates (straight: in line; else plate 2 standing on plate 1 at
// `angle`) with an optional packing plate of thickness `gap`.
void Mask_Draw_Packing_Plate_Picture(int x, int y, int spare1, int spare2, int overhang, int length, int gap,
                                     int t1, int t2, int number1, int number2, double angle, int line_width,
                                     int straight, int marks);
void Mask_Weld_Nothing(void);
// The throat rules of the weld: 1 when an input error was found, else 0.
[[nodiscard]] int Mask_Weld_Check_Throat(Weld_Rec *weld);
