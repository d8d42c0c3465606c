// Geometry helpers of the moment joint that the input corrections use.
#pragma once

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
