// Geometry helpers of the moment joint that the input corrections use.
#pragma once

#include <cstdio>

#include "stahl_ec3/sections/xsect.h"

// ((b_fo - t_w) + min(b_fo - b_fu, 0)) / 2, not below 0.
double Joint_Calc_Flange_Outstand(const Xsect_Rec *section);
// h - t_fo - t_fu less, at each end, the larger of the corner size and a·√2
// (a counts when 0.001 <= a <= t - 0.001; t below 0.1 is the section's t_w).
double Joint_Calc_Web_Clear_Height(const Xsect_Rec *section, double a, double t);
// h_v = L_v (tan alpha_v - tan alpha_b); 0 when the angles differ by 0.1° or
// less or L_v <= 0.1. With a height and a buffer (200 bytes) its formula line
// goes into the buffer.
double Joint_Calc_Haunch_Height(double length, double beam_deg, double haunch_deg, char *text);

struct Joint_Side_Rec;
struct Joint_Geom_Rec;

// The inclination (degrees, against the horizontal) of the plate between
// beam and column of a frame corner of variant 3: the side's derived angle,
// or, while that is not derived, beta = 90° - (theta + psi) with theta the
// beam's inclination and tan psi = (h_c / cos theta - tan theta h_b) / h_b.
double Joint_Corner3_Plate_Angle(const Joint_Geom_Rec *geom, int side);
// The same angle beta in radians for a column h_c deep, a beam h_b deep and
// the beam inclination theta (radians); psi (radians) goes to the output when
// given. 0 (and psi 0) for h_b of 0.1 mm or less.
double Joint_Calc_Corner3_Angle(double column_h, double beam_h, double theta, double *psi);

struct Joint_Result_Side_Rec;

// The side's haunch as a T section h_v deep (its web, its flange cut at the
// haunch's angle, its weld throat or root radius), for the sketches of the
// joint's cut.
Xsect_Rec Joint_Make_Haunch_Tee(const Joint_Side_Rec *side, double h_v);

// (t - offset)/2 when the offset is below -0.1, else t/2.
double Joint_Calc_Half_Extent(double t, double offset);
// Lever arm z between the flange centres of the section; the parts from the
// top flange centre down to the centroid and from the centroid down to the
// bottom flange centre go to the outputs that are given. With a stream and a
// print level above 1 the line "Innerer Hebelarm" is written.
double Joint_Calc_Inner_Lever_Arm(const Xsect_Rec *section, double top_offset, double bottom_offset,
                                  double *top_part, double *bottom_part, FILE *stream, int level);
// Mean lever arm of the tension bolt rows of an end-plate side (0 for any
// other connection), from the model rows of the result block when given.
double Joint_Calc_Bolt_Group_Centroid(const Joint_Geom_Rec *geom, int side,
                                      const Joint_Result_Side_Rec *block);
// Depth of the beam's centroid axis below its top edge at the joint (the
// inclination and a haunch on one flange carried in unless no_haunch is set).
double Joint_Calc_Side_Length_At_Joint(const Joint_Side_Rec *side, int no_haunch);
// Vertical offset between the axes of the two beams at the column's centroid
// axis; 0 unless both sides exist.
double Joint_Calc_Haunched_Depth(const Joint_Geom_Rec *geom);
// Inclination of the column head of a two-sided T-joint of variant 1 in
// radians (model flag 0 only; every other joint gives 0).
double Joint_Calc_Column_Head_Angle(const Joint_Geom_Rec *geom, int model);
// Depth of a side's beam at the joint with the added depth x: h, or for an
// inclined beam or a haunch on one flange the depth along the joint plane.
double Joint_Calc_Beam_Depth_At_Joint(const Joint_Side_Rec *side, double x);
// Height of the side's section measured vertically (0 for a section type
// without one).
double Joint_Calc_Inclined_Section_Height(const Joint_Side_Rec *side);
// The haunch angle in degrees that gives the haunch height h_v over L_v (the
// inverse of Joint_Calc_Haunch_Height); 0 for L_v or h_v of 0.1 or less.
double Joint_Calc_Haunch_Angle(double length, double beam_deg, double haunch_height);

struct Plate_Rec;

// The plates that reinforce the column or a beam at the joint, as complete
// copies with the dimensions below 0.1 mm filled from the sections. exists
// and plate are required (nothing happens without them); the weld throats
// and the cut-out are optional. model is the flag of the side's calculation
// model (0 or 1).
void Joint_Get_Tension_Plate(const Joint_Geom_Rec *geom, int side, int model, int *exists, double *cutout,
                             double *a_f, double *a_w, Plate_Rec *plate);
void Joint_Get_Web_Stiffener(const Joint_Geom_Rec *geom, int side, int model, int *exists, double *cutout,
                             double *a_f, double *a_w, Plate_Rec *plate);
// The web plate of the column (side_flag 0) or of the side (side_flag 1);
// unused is set to 0.
void Joint_Get_Web_Plate(const Joint_Geom_Rec *geom, int side, int model, int *exists, double *unused,
                         Plate_Rec *plate, int side_flag);
// Default length of the column's web plate (kind 0) or of a side's (kind 1),
// never below 0; 0 for any other kind.
double Joint_Calc_Web_Plate_Default_Length(const Joint_Geom_Rec *geom, int model, int kind);
// Default length of side record `side`'s web plate, measured on that side
// (its plate, ribs and reference length); kind 1 above measures on the side
// of a one-sided joint, which for two sides is side record 0. Never below 0.
double Joint_Calc_Side_Web_Plate_Length(const Joint_Geom_Rec *geom, int side);
