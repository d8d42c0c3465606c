// Dimension lines: a line between two points with witness lines, end marks and
// the measured length beside it, drawn as one graphic element. Sizes are paper
// centimetres; coordinates are drawing coordinates. Every operation returns
// the stagger result of the core: 0 unless the text was moved beside the line.
#pragma once

// Core: the texts are given. placement -1 text before P1, +1 beyond P2, else
// between the points (staggered beside the line when shorter than min_length).
double Plot_Draw_Dimension_With_Texts(double x1, double y1, double x2, double y2, double h,
                                      const char *main_text, const char *raised_text, double min_length,
                                      int placement);
// The core with the text's place given by the caller (the dimension chains,
// which lay out the texts of a whole chain): its centre `along` paper cm from
// the midpoint of P1 and P2 toward P2, and `across` times 2h beside the line
// on the side of the text (0.8 is the core's own row). The result is 0.
double Plot_Draw_Dimension_Text_Placed(double x1, double y1, double x2, double y2, double h,
                                       const char *main_text, const char *raised_text, double along,
                                       double across);
// The texts Plot_Draw_Dimension shows for a length: the whole part of the
// length rounded to 0.1 and the tenths digit raised (a blank when it is 0),
// each into a buffer of UTIL_FIXED_MAX bytes. The result is the whole part.
double Plot_Dimension_Tenths_Texts(double length, char *main_text, char *raised_text);
// Length rounded to 0.1: the whole part, the tenths digit raised.
double Plot_Draw_Dimension(double x1, double y1, double x2, double y2, double h, int placement);
// The same on the line moved by d to the left of P1 to P2.
double Plot_Draw_Dimension_Offset(double x1, double y1, double x2, double y2, double d, double h,
                                  int placement);
// Length in units u (whole units and a raised "5" for a half; u < 0: tenths).
double Plot_Draw_Dimension_Units(double x1, double y1, double x2, double y2, double h, double u,
                                 int placement);
double Plot_Draw_Dimension_Units_Raw(int placement, double x1, double y1, double x2, double y2, double h,
                                     double u);
// Length in metres, shown in hundredths below 1.
double Plot_Draw_Dimension_Metres(double x1, double y1, double x2, double y2, double h);
