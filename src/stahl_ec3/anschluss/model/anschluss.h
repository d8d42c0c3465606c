// The moment-joint record: joint-wide material, bolt and partial factors,
// the calculation switches, the geometry with the column, two beam sides and
// the three cover-plate groups, the load table and the output options.
// Lengths in mm, angles in degrees, forces in N.
#pragma once

#include <cstdio>
#include <string>

#include "stahl_ec3/anschluss/model/laschen.h"
#include "stahl_ec3/anschluss/model/last_anschluss.h"
#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/elements/weld.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/sections/xsect.h"

enum { JOINT_MAX_ROWS = 20 };

// Joint kinds (`state`) and connection types of a side (`conn_type`).
enum { JOINT_BEAM_TO_COLUMN = 0, JOINT_BEAM_SPLICE = 1, JOINT_FRAME_CORNER = 2, JOINT_T_JOINT = 3 };
enum { JOINT_CONN_WELDED = 0, JOINT_CONN_END_PLATE = 1, JOINT_CONN_CLEATS = 2, JOINT_CONN_COVER_PLATES = 3 };

// One beam side: its member part (section to `side_value_a`) and its
// connection part.
struct Joint_Side_Rec {
    Xsect_Rec section;
    double incl_deg;
    double haunch_incl_deg;
    double haunch_length;
    double haunch_t_w;
    double haunch_b_f;
    double haunch_t_f;
    double haunch_a;
    double haunch_r;
    int haunch_rolled;
    int haunch_both_sides;
    int web_plates;
    Plate_Rec web_plate;
    double web_plate_a;
    int ribs; // 0 none, 1 ribs, 2 ribs and diagonal stiffeners
    Plate_Rec rib;
    Plate_Rec diag_rib;
    double rib_cut;
    double rib_a_f, rib_a_w;
    int beam_end_plate_splice;
    Plate_Rec beam_end_plate;
    double beam_splice_e_2;
    double beam_splice_e_o;
    double beam_splice_p;
    double beam_splice_value_a, beam_splice_value_b, beam_splice_value_c;
    int rib_full;            // derived
    int inclined;            // derived
    int haunched;            // derived
    double joint_incl_deg;   // derived
    Xsect_Rec joint_section; // derived: the section in the joint plane
    double side_value_a;
    int conn_type;
    Weld_Rec weld[3]; // top flange, web, bottom flange
    double contact_share;
    Bolt_Rec bolt;
    int thread_in_shear_plane; // -1 not stated, 0 shank, 1 thread
    int slip_class;            // -1 none, 0..3 classes A..D
    int filler_plate;
    Plate_Rec filler;
    Plate_Rec end_plate;
    double end_plate_h_o, end_plate_h_u;
    int separation_layer;
    Plate_Rec layer;
    double side_value_b; // E_e of the separation layer
    double side_value_c;
    double layer_gamma;
    double layer_preload;
    int side_option_a;
    double layer_edge;
    Xsect_Rec section2; // the cleat angle
    double cleat_length;
    double cleat_gap;
    int rib_plate;
    Plate_Rec tri_rib;
    double tri_rib_a;
    double tri_rib_cut;
    int weld_both_sides;
    int bolts_per_row;
    int rows; // at most JOINT_MAX_ROWS
    int tension_rows;
    int tension_rows_bottom;
    int shear_rows;
    int shear_rows_bottom;
    double e_2;
    double w_2;
    double e_1_col;
    double e_o;
    double row_pitch[JOINT_MAX_ROWS];
    int cleat_rows;
    double cleat_e_t, cleat_p_t;
    int row_bolts[JOINT_MAX_ROWS];
    int row_kind[JOINT_MAX_ROWS];
    int inter_stiffeners;
    double inter_stiffener_d, inter_stiffener_l, inter_stiffener_t;
    double beta_j;
    double e_u;
    double inner_width, derived_angle; // derived
    int model_bolts_per_row;
    int inter_stiffener_set;
    int check_flags; // derived
};

// The result records hold model copies of a side.
#include "stahl_ec3/anschluss/model/ergebnis.h"

struct Joint_Model_Side_Rec;

struct Joint_Geom_Rec {
    int state;
    int sides; // 0 right only (record 0), 1 left only (record 1), 2 both
    double side_offset;
    int variant;
    // The column part, from `column` to `col_stiffener_d_u`.
    Xsect_Rec column;
    int col_web_plates;
    Plate_Rec col_web_plate;
    double col_web_plate_a;
    int col_stiffeners;
    int col_stiffener_level;
    Plate_Rec col_stiffener;
    Plate_Rec col_diag_stiffener;
    double col_stiffener_a_f, col_stiffener_a_w;
    double col_stiffener_cut;
    int col_stiffener_full;
    int col_diag_present;
    int col_option;
    double col_stiffener_dist;
    double col_value;
    double col_diag_angle;
    double col_stiffener_d_o, col_stiffener_d_u;
    Joint_Side_Rec side[2]; // 0 right beam, 1 left beam (splice: 0 left, 1 right)
    Plate_Rec inter_plate;
    double inter_plate_h_o, inter_plate_h_u;
    Plate_Rec head_plate;
    double head_plate_a_f, head_plate_a_w;
    double head_plate_t;
    int head_plate_effective;
    Splice_Plate_Group_Rec plate_group[3]; // top flange, web, bottom flange
    double splice_gap;
    double splice_axis_offset;
    double splice_plate_offset;
    int tension_zone_rows_only;
    int tension_zone_per_case;
    int auto_bolt_groups;
    int splice_no_axis_offset;
    int splice_plate_centring; // 1 on the system line, 2 on the web, else as entered
    int splice_contact;
    int check_bolt_spacing; // 0 off, 1 warn, 2 strict
    int geom_option_a;
    int four_bolt_method;
    int limit_bolt_resistance;
    int check_cleat_bending;
    int check_web_plate_dims;
    int tstub_with_welds;
    int tstub_method;
    int projection_row_option;
    int group_consideration;
    int shear_with_tension;
    int mnv_interaction;
    int geom_option_c;
    int geom_option_d;
    int common_material;
    int common_bolt;
};

struct Joint_Rec {
    int further_settings;
    Matl_Gamma_Rec gamma;
    int same_material;
    Matl_Rec material;
    int same_bolt;
    Bolt_Rec bolt;
    int component_mask; // bit n-1: basic component n
    int report_pass;
    int section_method;
    int calc_switch_3;
    int verify_sections_at_cut;
    // Cover-plate splice: 1 splits the forces by the plates' stiffnesses, 0
    // by the profile's parts. Not stored in the data file.
    int split_by_plates;
    int component_method;
    int verify_profile_welds;
    int consider_shear;
    int partial_forces;
    int calc_stiffness;
    int check_haunch_connection;
    int check_stiffeners;
    int check_buckling;
    int buckling_method;
    int check_shear_field;
    int check_column_web;
    int check_sections;
    int simplified_welds;
    int deviation_forces_announce_only;
    int component_choice;
    int column_forces_from_equilibrium;
    int equilibrium_columns;
    int calc_switch_22;
    Joint_Geom_Rec geom;
    Joint_Load_Tab loads;
    Output_Options_Rec out_opts;
    // The kept results of the load cases: loads.count entries, owned by the
    // driver.
    Joint_Case_Result_Rec *results;
    // The working values of the load case being computed (after a run, of
    // the case computed last) and the model copies of its two sides, owned;
    // only the driver's working copies compute, the caller's record has none.
    Joint_Result_Rec *case_work;
    Joint_Model_Side_Rec *models;
    // Governing values of the driver.
    double max_utilisation;
    double min_s_j[2];
    double s_j_ini_at_min[2];
    double phi_j_at_min[2];
    int governing_case; // 1-based; -1 none
    int calc_failed;
    int verify_requested;
    int loaded_case_count;
};

// The default component mask: components 1-8, 10-12, 19 and 20 (0xC0EFF).
constexpr int JOINT_DEFAULT_COMPONENT_MASK = 790271;

// Initial state of a whole record; 0 and nothing for a null record. The
// record is zeroed or was initialised before: its load arrays and remarks
// are freed and replaced.
int Joint_Init(Joint_Rec *joint);
// The same steps on a record that exists.
int Joint_Reset(Joint_Rec *joint);
void Joint_Init_Geom(Joint_Geom_Rec *geom);
void Joint_Init_Side(Joint_Side_Rec *side);
// 1 for a beam splice whose side 0 is a cover-plate connection (the splice
// of this program), else 0.
int Joint_Is_Cover_Plate_Splice(const Joint_Geom_Rec *geom);
// 1 when side `side` takes part: side 0 unless only side 1 exists, side 1
// unless only side 0 does.
int Joint_Side_Processed(const Joint_Geom_Rec *geom, int side);

// The fixed geometry settings of the host application (CurOb_Application_Number).
void Joint_Apply_Host_Variant(Joint_Geom_Rec *geom);
// The switch and geometry settings that the host forces after an
// initialisation or a read (Joint_Init steps 5 and 6).
void Joint_Apply_Host_Switches(Joint_Rec *joint);
// The joint bolt into the bolt of each used side and the six bolt patterns.
void Joint_Spread_Bolt(Joint_Rec *joint);

// Clearing and copying; the copies are deep. Null pointers return 0.
int Joint_Reset_Column_Part(Joint_Geom_Rec *geom);
int Joint_Clear_Side_Member(Joint_Side_Rec *side);
// Clears the target's member part and copies the source's into it.
int Joint_Clear_Side_Rec(const Joint_Side_Rec *source, Joint_Side_Rec *target);
// The target initialised, then member and connection part of the source;
// side_value_b and side_value_c keep their initial values.
void Joint_Copy_Side(const Joint_Side_Rec *source, Joint_Side_Rec *target);
int Joint_Copy_Side_Rec(const Joint_Side_Rec *source, Joint_Side_Rec *target);
void Joint_Init_Geom_Checked(Joint_Geom_Rec *geom);
int Joint_Copy_Geom_Rec(const Joint_Geom_Rec *source, Joint_Geom_Rec *target);
// Frees the load arrays and the remarks of the output options.
void Joint_Free(Joint_Rec *joint);

// A rule of the joint's input not kept, made into one outcome from which
// its report line, its sink entry and its message box come: the line
// "<text> <mark>" (mark NACHWEIS_MARK_RED or NACHWEIS_MARK_VIOLET) into out,
// filed with the line's words, with or without a stream, as an input error
// after the red mark and as a hint after the violet one; with boxes the box
// in its own words, as they stand (line ends included; empty: no box).
void Joint_Report_Rule(FILE *out, int boxes, int mark, const std::string &text, const std::string &box);
// Minimum edge distances or spacings of bolts not kept: the red reminder
// that they must always be kept, then the rule's red line text with the box
// "<text> !".
void Joint_Report_Min_Spacing(FILE *out, int boxes, const std::string &text);
