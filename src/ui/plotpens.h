// Plot pens of report sketches: the table of 30 plot colours by red, green and
// blue, the named colour numbers into it, and the writers that put a colour,
// a line, a circle or a ring into the current graphics stream.
#pragma once

// Entry i: red, green, blue; an entry with a negative part is invalid.
extern int plot_pen_tab[30][3];

// Named colour numbers, the pen pair and the style numbers, set by Form_Init_Plot_Pens.
extern int plot_colour_black, plot_colour_white, plot_colour_grey, plot_colour_red, plot_colour_light_blue,
    plot_colour_blue, plot_colour_light_green, plot_colour_green, plot_colour_brown, plot_colour_olive,
    plot_colour_light_grey, plot_colour_slate, plot_colour_pale_grey;
extern int plot_pen_pair_first, plot_pen_pair_second;
extern int plot_style_26, plot_style_34, plot_style_43, plot_style_59;

// The roles under which the printed sketches read the same numbers.
extern int &plot_pen_text;        // black
extern int &plot_pen_weld;        // grey
extern int &plot_pen_washer;      // brown
extern int &plot_pen_marks;       // green
extern int &plot_pen_web_plate;   // light grey
extern int &plot_pen_stiffener;   // pale grey
extern int &plot_filling_section; // style 34
extern int &plot_filling_shank;   // style 59

void Form_Init_Plot_Pens(void);
void Form_Set_Plot_Pen_Pair(int first, int second);
// Copies a valid entry below 30 and returns 0; else 1 (the outputs are 0).
[[nodiscard]] int Form_Get_Plot_Pen(int number, int *red, int *green, int *blue);
// Makes a valid entry below 30 the drawing colour; otherwise nothing.
void Form_Select_Plot_Pen(int number);
// One line as its own element in the colour, with the pen record.
void Form_Plot_Line(double x1, double y1, double x2, double y2, int colour, int pen);
// Filled circle (fill colour >= 0) and its full outline.
void Form_Plot_Arc(double x, double y, double radius, int fill_colour, int filling, int pen,
                   int outline_colour);
// Filled n-gon or ring between two n-gons (n at most 64), with outlines.
void Form_Plot_Ring(double x, double y, double outer_radius, double inner_radius, int n, int fill_colour,
                    int filling, int pen, int outline_colour);
