// Helpers for reinforcing bars: the standard diameters, bar areas, counts
// and spacings for a required steel area, bars on a line or a circle, and a
// dialog that adds up the area of a mix of bars. Lengths in metres, areas in
// square metres (the dialog shows cm²).
#pragma once

enum { REBAR_DIAMETER_COUNT = 10 };
extern const double Rebar_Diameter_Tab[REBAR_DIAMETER_COUNT];

double Rebar_Next_Smaller_Diameter(double d);
double Rebar_Axis_Distance(double cover, double second, int n, double d);
int Rebar_Count_For_Area(double area, double d);
int Rebar_Groups_For_Area(double area, double d, int n, double present);
double Rebar_Spacing_For_Area(double area_per_length, double d);
double Rebar_Spacing_Exact(double area_per_length, double d);
double Rebar_Area(int n, double d);
double Rebar_Bundle_Area(int n, int k, double d);
int Rebar_Find_Diameter(double area, int n, int m);
// The caller passes m > 0, a finite area and 0 <= first <= last <= 9.
int Rebar_Find_Count_And_Diameter(double area, int start_count, int first, int last, int m, int *count,
                                  int *index);
int Rebar_Count_Over_Length(double length, double spacing);
int Rebar_Gaps_In_Width(double width, double cover, double clear_spacing, double d);
double Rebar_Circle_Spacing(int n, double r);
double Rebar_Line_Spacing(int n, double length);
int Rebar_Circle_Count(double spacing, double r);
// The summed area in m² when confirmed, -1 when cancelled. The counts are
// kept between calls.
double Rebar_Area_Dialog(void);
