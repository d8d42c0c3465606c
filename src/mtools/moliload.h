// Load drawings: rows of arrows onto a member line, an outline over the arrow
// tails and, for the loads in drawing coordinates, a label in a blanked box.
#pragma once

// Uniform load: arrows of length h (drawing units) above P1 P2, five per
// paper centimetre, filled heads; th is the text height (cm).
void Plot_Draw_Line_Load(double x1, double y1, double x2, double y2, double h, double th, const char *label);
// Trapezoid load: arrow lengths from e at P1 to g at P2, one arrow per 2 cm.
void Plot_Draw_Trapezoid_Load(double x1, double y1, double x2, double y2, double e, double g, double th,
                              const char *label);

// Loads given in coordinates whose y axis points downwards (each y is drawn
// negated), with values p1 at P1 and p2 at P2 and open arrowheads. A line too
// short to carry one arrow step draws nothing.
void Plot_Draw_Flipped_Load_Along(double x1, double y1, double x2, double y2, double p1, double p2);
void Plot_Draw_Flipped_Load_X(double x1, double y1, double x2, double y2, double p1, double p2);
void Plot_Draw_Flipped_Load_Y(double x1, double y1, double x2, double y2, double p1, double p2);
void Plot_Draw_Flipped_Load_Normal(double x1, double y1, double x2, double y2, double p1, double p2);
