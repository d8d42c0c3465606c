// Results of the moment-joint module: the working record of the load case
// being computed, with a block for each side, the values kept of every case
// once it is computed, and the summary that the driver folds them into. A
// utilisation of 0.0 means the check did not run; -1.0 marks a check without
// a computable result. Forces in N, moments in N·mm.
#pragma once

// The side record comes first: it opens the model copy of a side block.
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/model/komp_joint_werte.h"
#include "stahl_ec3/anschluss/model/komp_reihe_werte.h"

// Bit of `flags`: the verification method is not applicable to the case.
constexpr int JOINT_FLAG_METHOD_NOT_APPLICABLE = 0x100000;
constexpr int JOINT_FLAG_ELASTIC_TENSION_ZONE = 0x200000;

// One part of a cover-plate splice (top flange, web, bottom flange).
struct Splice_Part_Result_Rec {
    double normal_force; // N of the part
    double moment;       // M of the part about its own axis
    double shear_force;  // V of the part
    double u_sigma, u_tau, u_sigma_v;
    double u_stresses; // governing stress utilisation of the beam part
    double u_outer_plates;
    double u_inner_plates;
    // The web: the beam's web taken as a plate (of a flat bar the bar
    // itself: net and gross section, block tearing at its end), apart from
    // the web plates in u_outer_plates, so that the verdict names the part
    // that governs.
    double u_beam_web;
    double u_bolt_shear;
    double u_bolt_bearing;
    // A flat bar's splice: the slip resistance of slip-resistant bolts,
    // apart from their shear over the plates' height in u_bolt_shear, and
    // the buckling between the bolts of the cover plates and of the bar
    // (EN 1993-1-8 Table 3.3, note 2), so that the verdict names each.
    double u_bolt_slip;
    double u_outer_buckling;
    double u_web_buckling;
    // The free edge of the cover plates and of the bar in compression
    // (EN 1993-1-8 Table 3.3, note 2: e2 against the outstand limit 14 eps).
    double u_outer_edge;
    double u_web_edge;
    double u_max;
};

// Stresses of a beam's cut section with its bolt holes (N/mm², compression negative).
struct Splice_Cut_Stress_Rec {
    double sigma_web, sigma_top_flange, sigma_bottom_flange;
};

// The calculation model of one side for one load case: the model copy of
// the side's member part (turned upside down when mirrored) and its welds.
struct Joint_Model_Side_Rec {
    Joint_Side_Rec side;
    Weld_Rec weld_tf, weld_web, weld_cf; // tension flange, web, compression flange
};

struct Joint_Result_Side_Rec {
    double n_d, m_d, v_d;    // design forces of the side at the joint
    double n_c, m_c, v_c;    // column below
    double n_c2, m_c2, v_c2; // column above
    double n_d2, m_d2, v_d2; // beam of the other side
    double m_d_conn;
    double n_vd, m_vd, v_vd;
    double m_b_joint, m_b2_joint;
    double alpha2_deg, h2, t_fo2, t_fu2, z_s2;
    double n_b_t, n_b_c;
    double v_b_t, v_b_c, v_b_w;
    int mirrored;
    int load_kind;
    double u_sect_beam, u_sect_beam_ct, u_sect_beam_aux;
    double u_sect_column, u_sect_column_ct, u_sect_column_aux;
    double u_sect_haunch, u_sect_haunch_ct, u_sect_haunch_aux;
    double u_comp15_a, u_comp15_b;
    double m_j_rd, n_j_t_rd;
    double u_bending;
    double v_j_rd, v_j_b_rd;
    double u_shear_bolts, u_shear_flange;
    double n_j_c_rd;
    double v_wp_rd_joint, v_pl_rd_half, v_ep_rd;
    // Bolt rows: tension resistance F_tr,Rd and shear resistance F_v,Rd of
    // each row, the shear resistance reduced for tension F_vr,Rd; the
    // resultants of the M-N-V interaction (F_t,Rd at h_t, F_c,Rd at h_c).
    double f_tr_rd[JOINT_MAX_ROWS], f_v_rd[JOINT_MAX_ROWS], f_vr_rd[JOINT_MAX_ROWS];
    double f_t_rd, h_t, f_c_rd, h_c;
    // The ten values copied back as one run, from u_shear_column_web to u_side_model.
    double u_shear_column_web, u_shear_beam_web, u_shear_end_plate;
    double u_welds, u_stiffeners, u_partial_forces, u_buckling, u_shear_panel;
    double u_side;
    double u_side_model;
    double s_j, s_j_ini, phi_j;
    int flags;
    // Flange and joint resistances of the component method.
    Joint_Comp_Resist_Rec resist;
    // Working values of the cover-plate splice: the three parts, the cut
    // moment handed to the section check and its two results.
    Splice_Part_Result_Rec top_flange, web, bottom_flange;
    double cut_moment, cut_u_stresses, cut_u_ct;
    double u_splice_sigma, u_splice_ct, u_splice_l;
    double u_inter_plate;
    int rows_in_tension;
    // The calculation model of the side for this case: the model copy (in
    // the record's model array, null before the set-up) and the bolt rows
    // in model order.
    Joint_Model_Side_Rec *model;
    int tri_rib_active;
    double model_e_1_col;
    double inter_plate_h_top, inter_plate_h_bottom;
    double plate_ext_a, plate_ext_b;
    double edge_top, edge_bottom;
    double row_pitch[JOINT_MAX_ROWS];
    double row_pitch_all[JOINT_MAX_ROWS];
    double row_lever_arm[JOINT_MAX_ROWS];
    int row_bolts_shear[JOINT_MAX_ROWS], row_bolts_tension[JOINT_MAX_ROWS];
    int row_inner_flag[JOINT_MAX_ROWS];
    int row_count, shear_row_count, tension_row_count;
    // Values of the component method for this side and case.
    Joint_Comp_Side_Rec comp;
    // The tension resistance of one full bolt row (the value of comp.F_t_Rd_row
    // for the readers of the side block).
    double bolt_row_ft_rd;
};

// The working values of one load case: every check of the case reads and
// writes them, and the driver clears them before the next case.
struct Joint_Result_Rec {
    Joint_Result_Side_Rec sides[2];
    double u_case;
    int case_flags;
};

// What is kept of one side of a computed load case: the values that the
// result tables, the governing case, the second model's merge and the
// caller read, named as in the working side block.
struct Joint_Case_Side_Result_Rec {
    double u_sect_beam, u_sect_beam_ct, u_sect_beam_aux;
    double u_sect_column, u_sect_column_ct, u_sect_column_aux;
    double u_sect_haunch, u_sect_haunch_ct, u_sect_haunch_aux;
    double u_comp15_a, u_comp15_b;
    double m_j_rd, n_j_t_rd;
    double u_bending;
    double v_j_rd; // the smaller of v_j_rd and v_ep_rd, where the end plate has one
    double u_shear_bolts, u_shear_flange;
    double n_j_c_rd;
    double v_pl_rd_half;
    double u_shear_column_web, u_shear_beam_web, u_shear_end_plate;
    double u_welds, u_stiffeners, u_partial_forces, u_buckling, u_shear_panel;
    double u_side;
    double u_side_model;
    double s_j, s_j_ini, phi_j;
    double u_splice_sigma, u_splice_ct, u_splice_l;
    double u_inter_plate;
    int flags;
};

// What is kept of one computed load case: one entry per case in a joint
// record's `results`, so that a table of many cases holds these few values
// and not the working values of each.
struct Joint_Case_Result_Rec {
    Joint_Case_Side_Result_Rec sides[2];
    double u_case;
};
