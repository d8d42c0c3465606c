// Moment resistance of a side of a moment joint by the component method
// (EN 1993-1-8 6.2.7): the basic components of the joint type are selected,
// computed and listed, and combined into the resistances of the joint:
// F_tr,Rd of the bolt rows, the compression resistance of both beam
// flanges, M_j,Rd, N_j,t,Rd and N_j,c,Rd, and the shear resistances.
#pragma once

#include <cstdio>
#include <initializer_list>

struct Joint_Rec;
struct Joint_Result_Rec;
struct Joint_Result_Side_Rec;

// Set to 1 once a selection has passed a component; never cleared.
extern int joint_components_selected;
// After a selection that passed a component: 0 when a bolted side of a
// compression connection has no tension rows, else 1.
extern int joint_tension_part;
// The limit tension resistance of each bolt row of an end-plate side (N).
extern double joint_bolt_row_limits[20];

// The joint options the moment resistance reads, under the names it gives
// them (the record holds them under the names of its data file).
int Joint_Opt_Calc_Moment(const Joint_Rec *joint);
int Joint_Opt_Calc_Shear(const Joint_Rec *joint);
int Joint_Opt_Calc_Components(const Joint_Rec *joint);
int Joint_Opt_Mnv_Interaction(const Joint_Rec *joint);

// The components of the side selected for the calculation, in the listing
// order (at most 15 written to list); updates joint_components_selected and
// joint_tension_part. Returns their count.
int Joint_Select_Components(const Joint_Rec *joint, int side, const Joint_Result_Side_Rec *block, int *list);

// The number of tension rows of an end-plate side (Joint_Tension_Row_Count).
int Joint_Count_Tension_Rows(const Joint_Rec *joint, const Joint_Result_Side_Rec *block);

// One line "Reihe r: F_tr,Rd = ..." per tension row of an end-plate side
// (with h_r at detail 0 when there is a lever arm z).
void Joint_Print_Row_Forces(const Joint_Rec *joint, const Joint_Result_Side_Rec *block, FILE *stream,
                            int detail, double z);

// The compression resistance of component n (1 as V_wp,Rd/beta_j, 2, 7, 15,
// 20) at the bottom or the top flange; 0 when it is not done or not determined.
double Joint_Flange_Component_Value(const Joint_Result_Side_Rec *block, int n, int top);
// F_c,Rd of the bottom and the top flange: the smallest value of the
// components given that is determined (at least 0.001), 0 when there is none.
void Joint_Form_Flange_Resistances(Joint_Result_Side_Rec *block, std::initializer_list<int> comps);

// The moment and axial resistances of an end-plate side from the final row
// resistances F_tr,Rd and the flange compression resistances in the side
// block: M_j,Rd = sum F_tr,Rd h_r over the rows above the compression point
// (when z > 0.001), N_j,t,Rd = sum F_tr,Rd* unless the side is a compression
// connection, N_j,c,Rd = F_c,Rd bottom + top unless it is a tension
// connection. Printed with a stream.
void Joint_Calc_End_Plate_Resistances(const Joint_Rec *joint, Joint_Result_Side_Rec *block, double z,
                                      FILE *stream, int detail);
// The same for a welded side: the tension resistance of components 3, 4 and
// 9, reduced by the compression components 1, 2, 7 and 20 (6.2.7.2 (7)),
// M_j,Rd = z F_Rd.
void Joint_Calc_Welded_Resistances(const Joint_Rec *joint, Joint_Result_Side_Rec *block, double z,
                                   FILE *stream, int detail, int governing);
// The same for a flange-cleat side: the tension row at the column flange
// from components 3, 4 and 6, M_j,Rd = F h_1.
void Joint_Calc_Cleat_Resistances(const Joint_Rec *joint, Joint_Result_Side_Rec *block, double z,
                                  FILE *stream, int detail, int governing);

// Copies the component and joint resistances of the side block into the
// block's fields that the side verification reads.
void Joint_Publish_Resistances(Joint_Result_Side_Rec *block);

// The component-method path of the moment joint for one side and one load
// case (the side block of `results` filled by the driver). 0 when the
// resistances were determined or there was nothing to determine; 1 when the
// joint type has no applicable chosen component, a component failed, the
// column web plate breaks its rules or a stage could not be computed.
[[nodiscard]] int Joint_Calc_Moment_Resistance(Joint_Rec *joint, int side, Joint_Result_Rec *results,
                                               FILE *stream, int detail, int with_sketch, int intermediate,
                                               int message_box);
