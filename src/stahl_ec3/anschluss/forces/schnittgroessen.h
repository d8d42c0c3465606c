// Internal forces of the moment joint in its calculation model: the
// transformation of a load case into the forces perpendicular to the
// connection planes of one side, and the design forces of the side with its
// flange forces, load kind and active bolt rows.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// The design values of one side and load case (N, Nmm; angle2 in radians),
// in EC 3 signs: compression positive, a positive moment pulls the top.
struct Joint_Design_Force_Set {
    double angle2;
    double m_b2_joint, m_b_joint;
    double v_c2, m_c2, n_c2;
    double v_c, n_c, m_c;
    double m_d2, v_d2, n_d2;
    double m_vd, v_vd, n_vd;
    double m_d, v_d, n_d;
};

// Filled by Joint_Transform_Forces and read by its callers right after.
extern Joint_Design_Force_Set joint_design_forces;

// Turns load case `load_index` of the active load array into the forces of
// side `side` (0 right connection, 1 left, mirrored onto the right model)
// in joint_design_forces; with a stream it writes the sign conventions, the
// angles, the distances and the forces perpendicular to the connection
// planes at the level given ("Ergebnisse").
void Joint_Transform_Forces(const Joint_Rec *joint, int load_index, int side, FILE *stream, int level,
                            int sketch, int intermediate, int variant);

// Design forces of side `side` of load case `load_index` in the side's
// result block (for the cover-plate splice also block 1, with the moment of
// the axis offset), then the flange forces, the load kind and the bolt rows
// of the elastic tension zone. 1 when no bolt row lies in the elastic
// tension zone (the side cannot be verified), else 0.
[[nodiscard]] int Joint_Calc_Design_Forces(Joint_Rec *joint, Joint_Result_Rec *result, int load_index,
                                           int side, FILE *stream, int level, int sketch, int intermediate,
                                           int variant);
