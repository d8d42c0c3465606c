// Small charts: an x-y chart with arrowed axes, ticks, labels and a grid in
// a window of its own, a quick line graph in a graphics block of its own, and
// profile diagrams of a value over a height inside a box.
#pragma once

#include <cstdio>

struct Plot_Chart_Rec {
    double width, height;                                        // paper size (cm)
    double top_margin, right_margin, bottom_margin, left_margin; // cm
    double x_min, x_max, y_min, y_max;
    int x_direction;       // 1: x grows to the right; otherwise (3) to the left
    int y_direction;       // 0: y grows upwards; otherwise (2) downwards
    double x_step, y_step; // tick spacing; 0 or less: no ticks
    int grid;              // non-zero: grid lines at every tick
    char x_label[100];
    char y_label[100];
};

// Set by Plot_Draw_Chart_Axes: 0 after a chart without range.
extern int plot_chart_valid; // start 1

Plot_Chart_Rec *Plot_Chart_Init(Plot_Chart_Rec *chart);
// Opens the chart's window on the stream and draws axes, ticks, labels and
// grid; 1, or 0 (nothing drawn) when a range is empty.
[[nodiscard]] int Plot_Draw_Chart_Axes(FILE *stream, const Plot_Chart_Rec *chart);
void Plot_End_Chart(void);
// A graphics block of its own with the line graph of count points; x mode 1
// runs x to the right, y mode 0 runs y upwards.
void Plot_Draw_Quick_Graph(FILE *stream, int count, const double *xs, const double *ys, int x_mode,
                           int y_mode, double width, double height);
// Profile of n values (2 to 100) over the heights in the box (a, b)-(c, d);
// th is the text height. All values equal: the first and last value of the
// caller's array become 0. 1 when drawn, else 0.
[[nodiscard]] int Plot_Draw_Profile(double a, double b, double c, double d, const double *heights,
                                    double *values, int n, const char *side_text, const char *caption,
                                    double th);
// The same over n heights equally spaced from the box's bottom to its top;
// the height range e to g must span at least 0.1.
[[nodiscard]] int Plot_Draw_Profile_Equal(double a, double b, double c, double d, double e, double g,
                                          double *values, int n, const char *side_text, const char *caption,
                                          double th);
