// Resistances of the basic components of a moment-joint side per bolt row,
// per group of rows and per flange (EN 1993-1-8 6.2): one call fills the
// component's record from the joint and the side block of the load case,
// checks it, draws its sketch on request, calculates it and stores its
// values in the side block (Joint_Comp_Side_Rec).
#pragma once

#include <cstdio>

struct Joint_Rec;
struct Joint_Geom_Rec;
struct Joint_Side_Rec;
struct Joint_Result_Rec;
struct Joint_Result_Side_Rec;
struct Xsect_Rec;

// Evaluates basic component `component` (1-12, 15, 19, 20; any other number
// does nothing) for side `side` of the joint and the load case of `results`.
// detail: below 1 compact, 1 standard, 2 and more detailed. 0 when the
// component was evaluated or does not apply, nonzero when its input check or
// calculation failed or a required value is missing.
[[nodiscard]] int Joint_Calc_Component_Resistances(int component, const Joint_Rec *joint, int side,
                                                   Joint_Result_Rec *results, FILE *stream, int detail,
                                                   int with_sketch);

// The side values that several components share (beta_j, stiffener flag,
// web stresses, section class, V_Ed), each computed for the components that
// need it; called by Joint_Calc_Component_Resistances before the component.
void Joint_Prepare_Side_Values(int component, const Joint_Rec *joint, int side, Joint_Result_Side_Rec &block,
                               FILE *stream, int detail);

// The column stiffener lines of a two-sided joint for side `side`, measured
// downward from the top edge of the side's beam (2 to 4 lines), with the
// tolerance within which a line lies at a flange.
int Joint_Get_Stiffener_Lines(const Joint_Geom_Rec *geom, int side, double lines[4], double *tol);
// 1 when the line lies closer than tol to the top flange centre t_fo/2 of
// the section (bottom: to h - t_fo/2).
int Joint_Line_At_Flange(double line, double tol, const Xsect_Rec *section, int bottom);

// Zeroes the intermediate-stiffener length and thickness, the preset
// beta_j, the last row's distance and the three switches that follow them.
Joint_Side_Rec *Joint_Clear_Side_Component_Settings(Joint_Side_Rec *side);
