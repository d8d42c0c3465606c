// Plot pens of report sketches.
#include "ui/plotpens.h"

#include <cmath>
#include <vector>

#include "mtools/mavo.h"
#include "mtools/moliplot.h"

// Keeps the table of plot colours and writes lines, circles and polygon rings as separate elements
// into the graphics stream. Form_Init_Plot_Pens has to run before the named numbers are used,
// since until then they are all 0 and the table is all black. The drawing functions take colour
// numbers and set them through Form_Select_Plot_Pen, which looks them up in the table. Pen numbers
// go into the stream as records of their own, and filling numbers go to Plot_Set_Filling.
int plot_pen_tab[30][3];

int plot_colour_black, plot_colour_white, plot_colour_grey, plot_colour_red, plot_colour_light_blue,
    plot_colour_blue, plot_colour_light_green, plot_colour_green, plot_colour_brown, plot_colour_olive,
    plot_colour_light_grey, plot_colour_slate, plot_colour_pale_grey;
int plot_pen_pair_first, plot_pen_pair_second;
int plot_style_26, plot_style_34, plot_style_43, plot_style_59;

// References, not copies: a value assigned to the colour or style is seen at once under the role
// name too.
int &plot_pen_text = plot_colour_black;
int &plot_pen_weld = plot_colour_grey;
int &plot_pen_washer = plot_colour_brown;
int &plot_pen_marks = plot_colour_green;
int &plot_pen_web_plate = plot_colour_light_grey;
int &plot_pen_stiffener = plot_colour_pale_grey;
int &plot_filling_section = plot_style_34;
int &plot_filling_shank = plot_style_59;

namespace {

bool valid_pen(int number)
{
    // The cast turns a negative number into a very large one, so a single comparison rejects both
    // ends of the range.
    if ((unsigned)number >= 30u) return false;
    const int *e = plot_pen_tab[number];
    return e[0] >= 0 && e[1] >= 0 && e[2] >= 0;
}

} // namespace

void Form_Init_Plot_Pens(void)
{
    static const int pens[21][3] = {
        {0, 0, 0},       {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50}, {125, 125, 255},
        {30, 30, 255},   {30, 30, 150},   {100, 255, 100}, {0, 98, 0},      {30, 150, 30}, {255, 255, 100},
        {255, 255, 50},  {128, 64, 0},    {128, 128, 0},   {224, 224, 224}, {72, 69, 126}, {233, 233, 233},
        {250, 250, 250}, {165, 75, 165},  {171, 12, 36},
    };
    for (int i = 0; i < 21; i++)
        for (int k = 0; k < 3; k++) plot_pen_tab[i][k] = pens[i][k];
    // Negative parts make these entries invalid, so selecting one of them leaves the drawing
    // colour unchanged.
    for (int i = 21; i <= 28; i++)
        for (int k = 0; k < 3; k++) plot_pen_tab[i][k] = -1;
    // Entry 29 is left as it is (black from program start).

    plot_colour_black = 0;
    plot_colour_white = 1;
    plot_colour_grey = 2;
    // The names do not cover each entry: red is 4 (255, 50, 50), while the lighter 3 has no name
    // here.
    plot_colour_red = 4;
    plot_colour_light_blue = 5;
    plot_colour_blue = 6;
    plot_colour_light_green = 8;
    plot_colour_green = 10;
    plot_colour_brown = 13;
    plot_colour_olive = 14;
    plot_colour_light_grey = 15;
    plot_colour_slate = 16;
    plot_colour_pale_grey = 17;
    plot_pen_pair_first = 1;
    plot_pen_pair_second = 0;
    // Numbers for fillings, not for colours: 34, 43 and 59 lie beyond the 30 table entries, and
    // entry 26 is invalid.
    plot_style_26 = 26;
    plot_style_34 = 34;
    plot_style_43 = 43;
    plot_style_59 = 59;
}

void Form_Set_Plot_Pen_Pair(int first, int second)
{
    plot_pen_pair_first = first;
    plot_pen_pair_second = second;
}

int Form_Get_Plot_Pen(int number, int *red, int *green, int *blue)
{
    if (red) *red = 0;
    if (green) *green = 0;
    if (blue) *blue = 0;
    if (!valid_pen(number)) return 1;
    if (red) *red = plot_pen_tab[number][0];
    if (green) *green = plot_pen_tab[number][1];
    if (blue) *blue = plot_pen_tab[number][2];
    return 0;
}

void Form_Select_Plot_Pen(int number)
{
    if (!valid_pen(number)) return;
    Plot_Set_Color_RGB(plot_pen_tab[number][0], plot_pen_tab[number][1], plot_pen_tab[number][2]);
}

void Form_Plot_Line(double x1, double y1, double x2, double y2, int colour, int pen)
{
    // Tested before the element is begun, so a rejected call leaves no empty element in the
    // stream.
    if (colour < 0 || pen < 0) return;
    Plot_Begin_Element();
    Form_Select_Plot_Pen(colour);
    Util_Fprintf(plot_window.plot_doc_stream, " 4 %d\n", pen);
    Plot_Draw_Line(x1, y1, x2, y2);
    Plot_End_Element();
}

void Form_Plot_Arc(double x, double y, double radius, int fill_colour, int filling, int pen,
                   int outline_colour)
{
    Plot_Begin_Element();
    if (fill_colour >= 0) {
        Form_Select_Plot_Pen(fill_colour);
        Plot_Set_Filling(filling);
        // The plot calls take the diameter, so radius 5 is passed as 10.
        Plot_Fill_Circle(x, y, 2.0 * radius);
    }
    // With a negative pen the outline is still drawn, but without a pen record and in the colour
    // set for the fill, if there was one.
    if (pen >= 0) {
        Util_Fprintf(plot_window.plot_doc_stream, " 4 %d\n", pen);
        Form_Select_Plot_Pen(outline_colour);
    }
    Plot_Draw_Arc(x, y, 2.0 * radius, 0.0, 360.0);
    Plot_End_Element();
}

void Form_Plot_Ring(double x, double y, double outer_radius, double inner_radius, int n, int fill_colour,
                    int filling, int pen, int outline_colour)
{
    // If just one of pen and outline_colour is negative, the shape is filled but gets no outline.
    if (fill_colour < 0 || n > 64 || (pen < 0 && outline_colour < 0)) return;
    if (n < 1) return; // no corners, no polygon
    const double two_pi = 6.283185307179586;
    double R = outer_radius, r = inner_radius;
    // The inner radius must lie strictly between 0 and the outer one, with the same sign;
    // otherwise a plain n-gon is drawn.
    bool ring = (0.0 < r && r < R) || (R < r && r < 0.0);
    std::vector<double> xs, ys;
    for (int k = 0; k < n; k++) {
        xs.push_back(x + R * std::cos(k * two_pi / n));
        ys.push_back(y + R * std::sin(k * two_pi / n));
    }
    // One polygon describes the ring: out along the outer corners, across a seam to the inner
    // circle, and back. For n = 4 there are 10 points: 0 to 3 outer, 4 closing them, 5 starting
    // the inner circle, 6 to 9 going round it. The closing side from 9 to 0 retraces the seam, so
    // the hole stays unfilled.
    if (ring) {
        xs.push_back(x + R);
        ys.push_back(y);
        xs.push_back(x + r);
        ys.push_back(y);
        // The inner circle runs backward and ends again at (x + r, y).
        for (int j = n + 2; j <= 2 * n + 1; j++) {
            int k = 2 * n + 1 - j;
            xs.push_back(x + r * std::cos(k * two_pi / n));
            ys.push_back(y + r * std::sin(k * two_pi / n));
        }
    }
    Plot_Begin_Element();
    Form_Select_Plot_Pen(fill_colour);
    Plot_Set_Filling(filling);
    Plot_Fill_Polygon((int)xs.size(), xs.data(), ys.data());
    if (pen >= 0 && outline_colour >= 0) {
        Form_Select_Plot_Pen(outline_colour);
        Util_Fprintf(plot_window.plot_doc_stream, " 4 %d\n", 2);
        // The modulo joins the last corner to the first; with n = 4, corner 3 connects to 0.
        for (int k = 0; k < n; k++) {
            int next = (k + 1) % n;
            Plot_Draw_Line(xs[k], ys[k], xs[next], ys[next]);
        }
        if (ring) {
            // Starts at n + 1 so that the seam from n to n + 1 is not outlined; for n = 4 the
            // sides are 5-6, 6-7, 7-8 and 8-9.
            for (int k = n + 1; k < 2 * n + 1; k++) Plot_Draw_Line(xs[k], ys[k], xs[k + 1], ys[k + 1]);
            Plot_Draw_Line(xs[2 * n + 1], ys[2 * n + 1], xs[n + 1], ys[n + 1]);
        }
    }
    Plot_End_Element();
}
