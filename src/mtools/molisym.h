// Composite drawings of sketches: a reinforcement bar with its texts, small
// symbols chosen by a type number, a band beside a line (filled in the
// document, hatched in the plot view file) and callouts with a leader line
// to a shelf carrying a text. Sizes are paper centimetres unless said.
#pragma once

// grade 0 "BSt 220/340", 1 "BSt 420S", 2 "BSt 500S"; diameter index 0-11 of
// 6, 8, 12, 14, 16, 18, 20, 22, 25, 28, 0, 0 mm. Another index gives an empty
// grade name or a diameter of 0. Cover in metres.
void Plot_Draw_Rebar(double x1, double y1, double x2, double y2, double h, int grade, int diameter_index,
                     double spacing, double area, double cover, double count_value, int bar_number);
// Types 0-7 at (x, y) with the size d (drawing units); L is the length of
// types 4 and 5. The first argument is not used.
void Plot_Draw_Symbol_By_Type(int unused, int type, double d, double x, double y, double length);
// side 0: d (-s, -c); 1: d (s, c); 2: right of P1 -> P2; 3: left of it.
void Plot_Draw_Hatched_Band(double x1, double y1, double x2, double y2, double d, int side);
// Leader from P1 to the shelf that starts at P2, the formatted text on it.
void Plot_Draw_Callout(double x1, double y1, double x2, double y2, double h, const char *format, ...)
    __attribute__((format(printf, 6, 7)));
// The same with a small flag triangle after the text unless no_flag is set.
void Plot_Draw_Callout_Flag(double x1, double y1, double x2, double y2, int no_flag, double h,
                            const char *format, ...) __attribute__((format(printf, 7, 8)));
