// Values of the component method that a side block of a load case holds per
// beam flange or per side: the resistances of the panel, flange, weld,
// separation-layer and haunch components, and the resistances of the joint
// that the moment resistance forms from all components. Forces in N,
// moments in N·mm, lengths in mm.
#pragma once

enum { JOINT_RESIST_MAX_ROWS = 20 };

struct Joint_Comp_Resist_Rec {
    // Component 1: V_wp,Rd of the column web panel.
    double V_wp_Rd;
    // Component 2: F_c,wc,Rd at the bottom and at the top beam flange.
    double F_c_wc_Rd_bottom, F_c_wc_Rd_top;
    // Component 6: F_t,Rd of the flange cleat.
    double F_t_Rd_cleat;
    // Component 7: F_c,fb,Rd of the bottom and top flange (with the rib), and
    // the beam-web plastic shear value (cleared by the component).
    double F_c_fb_Rd_bottom, F_c_fb_Rd_top, V_pl_Rd_web;
    // Component 9: F_t,Rd of the tension flange of a welded side.
    double F_t_Rd_plate;
    // Component 15: F_c,e,Rd of the separation layer and the utilisations of
    // the layer and of its bolts.
    double F_c_e_Rd, U_e_layer, U_b_layer;
    // Component 19: F_w,Rd of the top-flange and the bottom-flange weld.
    double F_w_Rd_top, F_w_Rd_bottom;
    // Component 20: F_c,v,Rd of the haunch (bottom) and of the top flange.
    double F_c_v_Rd_bottom, F_c_v_Rd_top;

    // The joint: F_tr,Rd of each tension row, its copy before the reductions
    // of EN 1993-1-8 6.2.7.2 (7), the tension resistance of a welded side
    // before and after them, and the compression resistance of both flanges.
    double F_tr_Rd[JOINT_RESIST_MAX_ROWS];
    double F_tr_Rd_star[JOINT_RESIST_MAX_ROWS];
    double F_t_Rd_welded, F_Rd_welded;
    double F_c_Rd_bottom, F_c_Rd_top;
    // The N-M-V distribution: the reciprocal of its load factor (0 when it
    // failed) and the resultants with their positions from the compression point.
    double u_nmv;
    double sum_T, z_T, sum_C, z_C;
};
