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
