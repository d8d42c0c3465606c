// Values of the component method that a side block of a load case carries
// between the calls of the basic components: the preparation values of the
// side, the done flags and the resistances per bolt row, per group of rows
// and per flange. Forces in N, widths and lengths in mm, stresses N/mm².
// The lists hold at most JOINT_COMP_MAX_ROWS rows or groups.
#pragma once

enum { JOINT_COMP_MAX_ROWS = 20 };

struct Joint_Comp_Side_Rec {
    // Bit n-1 for basic component n, set after its calculation.
    int done_flags;
    // A tension-row count that overrides the side block's counts when >= 1.
    int tension_rows_override;

    // Preparation values of the side.
    double beta_j;
    int col_stiffener_flag;    // column stiffeners at the beam flange(s) the component needs
    double sigma_com_col;      // sigma_com,Ed in the column web
    double sigma_com_beam;     // sigma_com,Ed in the beam web
    int haunch_stiffener_flag; // the haunch stiffener is taken into account
    int section_class;         // of the beam (or its compression flange for component 9), at least 1
    double v_ed;               // V_Ed for the moment-shear interaction

    // Component 2 (written by the panel components): effective compression width of the column web.
    double b_eff_c_wc;
    // Component 15 (written by the separation-layer component): effective area A_eff, mm².
    double a_eff_layer;

    // Component 3, column web in transverse tension.
    double F_t_wc_row[JOINT_COMP_MAX_ROWS];
    double F_t_wc_single_group;
    double F_t_wc_group[JOINT_COMP_MAX_ROWS];
    double F_t_wc_welded_2;                     // the second result of a welded side
    double b_eff_t_wc;                          // effective width of a welded side
    double b_eff_t_wc_row[JOINT_COMP_MAX_ROWS]; // effective width per row of a bolted side

    // Component 4, column flange in bending.
    double F_t_fc_gov, b_eff_fc_gov;
    int fc_gov_rows[JOINT_COMP_MAX_ROWS]; // 1: the row belongs to the governing group
    double F_t_fc_row[JOINT_COMP_MAX_ROWS], b_eff_fc_row[JOINT_COMP_MAX_ROWS];
    double l_eff_fc_row[JOINT_COMP_MAX_ROWS], s_fc_row[JOINT_COMP_MAX_ROWS];
    double m2_fc_row[JOINT_COMP_MAX_ROWS], m_fc_row[JOINT_COMP_MAX_ROWS];
    double b_eff_fc_group[JOINT_COMP_MAX_ROWS], F_t_fc_group[JOINT_COMP_MAX_ROWS];
    int fc_group_first[JOINT_COMP_MAX_ROWS], fc_group_last[JOINT_COMP_MAX_ROWS];
    // Row state shared by components 4 and 5: 0 inactive, else the number of bolts.
    int row_state[JOINT_COMP_MAX_ROWS];

    // Component 5, end plate in bending.
    double F_t_ep_gov, b_eff_ep_gov;
    int ep_gov_rows[JOINT_COMP_MAX_ROWS];
    double F_t_ep_row[JOINT_COMP_MAX_ROWS], b_eff_ep_row[JOINT_COMP_MAX_ROWS];
    double l_eff_ep_row[JOINT_COMP_MAX_ROWS], s_ep_row[JOINT_COMP_MAX_ROWS];
    double m2_ep_row[JOINT_COMP_MAX_ROWS], m_ep_row[JOINT_COMP_MAX_ROWS];
    double b_eff_ep_group[JOINT_COMP_MAX_ROWS], F_t_ep_group[JOINT_COMP_MAX_ROWS];
    int ep_group_first[JOINT_COMP_MAX_ROWS], ep_group_last[JOINT_COMP_MAX_ROWS];

    // Component 8, beam web in tension.
    double F_t_wb_row[JOINT_COMP_MAX_ROWS];
    double F_t_wb_single_group;
    double F_t_wb_group[JOINT_COMP_MAX_ROWS];

    // Components 10, 11, 12: bolts in tension, shear and bearing.
    double F_t_Rd_row; // sum F_t,Rd of a row with bolts_per_row bolts
    double F_v_Rd_row; // sum F_v,Rd of a row with bolts_per_row bolts
    double F_b_Rd_row[JOINT_COMP_MAX_ROWS];
    double F_b_Rd_cleat_col, F_b_Rd_cleat_beam; // flange cleats: the two legs
    int n_b;                                    // bolts of a row for the stiffness of 11 and 12
};
