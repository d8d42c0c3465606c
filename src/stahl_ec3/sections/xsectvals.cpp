// Section values of the plain member cross section.
#include "stahl_ec3/sections/xsectvals.h"

#include <cmath>

int xsect_plastic_moduli_flag = 0;

int Xsect_Set_Plastic_Moduli_Flag(int value)
{
    xsect_plastic_moduli_flag = value;
    return value;
}

int Xsect_Plain_Section_Values(Xsect_Rec *rec)
{
    if (!rec) return 1;
    if (rec->source == XSECT_SOURCE_IMPORTED) return 0;
    rec->A = rec->y_s = rec->z_s = rec->y_M = rec->z_M = 0.0;
    rec->I_y = rec->I_z = rec->I_yz = rec->I_T = rec->I_w = rec->alpha = 0.0;
    rec->W_pl_y = rec->W_pl_z = 0.0;
    const int engine_missing = 1;
    if (rec->type == XSECT_ROUND) {
        double r = rec->h / 2.0;
        rec->A = M_PI * r * r;
        rec->z_s = r;
        rec->y_s = -r;
        rec->I_y = rec->I_z = M_PI * r * r * r * r / 4.0;
        rec->I_T = M_PI * r * r * r * r / 2.0;
        if (xsect_plastic_moduli_flag) rec->W_pl_y = rec->W_pl_z = 4.0 * r * r * r / 3.0;
        return engine_missing;
    }
    // A section symmetric about its vertical axis has its centroid on it,
    // half the overall width from the edge.
    if (Xsect_Is_In_Class(4, rec->type)) rec->y_s = -std::fmax(rec->b_fo, rec->b_fu) / 2.0;
    if (rec->type == XSECT_RHS || rec->type == XSECT_T || rec->type == XSECT_HALF_I)
        rec->y_s = -rec->b_fo / 2.0;
    if (rec->type == XSECT_FLAT) {
        // The centroid of a rectangle, whichever way its values are found.
        rec->z_s = rec->h / 2.0;
        rec->y_s = -rec->t_w / 2.0;
        double big = std::fmax(rec->h, rec->t_w), small = std::fmin(rec->h, rec->t_w);
        if (small > 0.0 && big / small < 5.001) {
            rec->A = rec->h * rec->t_w;
            rec->I_y = rec->t_w * rec->h * rec->h * rec->h / 12.0;
            rec->I_z = rec->h * rec->t_w * rec->t_w * rec->t_w / 12.0;
            rec->I_T = Xsect_Calc_Rect_Torsion(rec->t_w, rec->h, nullptr);
            if (xsect_plastic_moduli_flag) {
                rec->W_pl_y = rec->t_w * rec->h * rec->h / 4.0;
                rec->W_pl_z = rec->h * rec->t_w * rec->t_w / 4.0;
            }
        }
    }
    return engine_missing;
}
