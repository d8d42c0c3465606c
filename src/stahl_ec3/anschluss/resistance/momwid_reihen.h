// Tension resistances of the bolt rows of an end-plate side after EN 1993-1-8
// 6.2.7.2 (6) to (9), with the compression resistances of both beam flanges:
// a stage of the moment resistance of the joint.
#pragma once

#include <cstdio>

struct Joint_Rec;
struct Joint_Result_Side_Rec;

struct Joint_Row_Stage_Rec {
    // Sum of the row resistances after (6) was above 0.001 N.
    bool has_tension;
    // Bit n-1: component n governed some row in (6), the bolt limit, (8) or (7).
    int governing;
};

// Fills F_tr,Rd of every tension row of the side block (the final values),
// F_tr,Rd* (after (6), the bolt limit and (8)), the flange compression
// resistances F_c,Rd of the bottom and top flange, and
// joint_bolt_row_limits, from the component values stored in the block.
// With a stream the derivation is printed (its detailed lines with
// `intermediate`).
Joint_Row_Stage_Rec Joint_Calc_Bolt_Row_Resistances(const Joint_Rec *joint, int side,
                                                    Joint_Result_Side_Rec *block, FILE *stream, int detail,
                                                    int intermediate);
