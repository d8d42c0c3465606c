// Triangulation of the true plate outlines (fillets and end faces included)
// of the current thin-walled model. Every mesh node carries the stress
// factors of a stress point, so that stresses of any internal-force record can
// be evaluated over the whole cross-section area by dot products.
#pragma once

#include "quorextr/thinwalled/dwqbpoint.h"

struct DWQB_Outline_Node_Rec {
    int index;
    int line_position; // of the node's plate line in the model's line list
    int line_number;
    double y, z;
    double omega;
    double along, across; // local coordinates in the plate, each in [-1, 1]
    double s_N, s_My, s_Mz;
    double t_Vy, t_Vz, t_T;
    double s_B, t_Tw;
};

struct DWQB_Outline_Triangle_Rec {
    int index;
    int line_position;
    int line_number;
    int node[3];
};

struct DWQB_Outline_Triangulation_Rec {
    int node_count, triangle_count;
    DWQB_Outline_Node_Rec *nodes;
    DWQB_Outline_Triangle_Rec *triangles;
    int node_capacity, triangle_capacity;
};

struct DWQB_Triangulation_Options_Rec {
    int long_min, long_max;     // slices of a long-side strip (10, 20)
    int fillet_min, fillet_max; // slices of a fillet strip (1, 10)
    int refinement;             // 1, 2 or 3
    int flags;                  // 0x1: weld lines are triangulated too
};

// What every node's stress point is computed with: reference kind and
// offsets of the bending axes, the angle system and angle, reference kind
// and offsets of the torsion pole (the stress-point engine's meaning).
struct DWQB_Stress_Point_Options_Rec {
    int bending_kind;
    double dy, dz;
    int g;
    double value;
    int torsion_kind;
    double hy, hz;
};

// Null when the engine holds no usable model or a step fails.
DWQB_Outline_Triangulation_Rec *
Create_DWQB_OUTLINE_TRIANGULATION(int bending_kind, double dy, double dz, int g, double value,
                                  int torsion_kind, double hy, double hz,
                                  const DWQB_Triangulation_Options_Rec *options);
void Free_DWQB_OUTLINE_TRIANGULATION(DWQB_Outline_Triangulation_Rec *t);

// out = (σ, τ, σ_v) of one node: 1, or 0 (out all 0) for a null argument.
[[nodiscard]] int Calc_DWQB_OUTLINE_TRIANGULATION_Node_Stress(const DWQB_Outline_Node_Rec *node,
                                                              const DWQB_Internal_Forces_Rec *forces,
                                                              double out[3]);
// Extremes over all nodes (or the nodes of one line); 1 when every node was
// evaluated, 0 for a null triangulation or forces.
[[nodiscard]] int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQB_Outline_Triangulation_Rec *t,
                                                                const DWQB_Internal_Forces_Rec *forces,
                                                                double min[3], double max[3]);
[[nodiscard]] int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_IDX_Stresses(const DWQB_Outline_Triangulation_Rec *t,
                                                                    int line_position,
                                                                    const DWQB_Internal_Forces_Rec *forces,
                                                                    double min[3], double max[3]);
[[nodiscard]] int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses(const DWQB_Outline_Triangulation_Rec *t,
                                                                   int line_number,
                                                                   const DWQB_Internal_Forces_Rec *forces,
                                                                   double min[3], double max[3]);

int Match_DWQB_OUTLINE_Node_Line_Idx(const DWQB_Outline_Node_Rec *node, int key);
int Match_DWQB_OUTLINE_Node_Line_Nr(const DWQB_Outline_Node_Rec *node, int key);

// Construction steps: the new node's index (−1 when it cannot be stored), or 1
// done, 0 failed.
int Add_DWQB_OUTLINE_TRIANGULATION_Node(DWQB_Outline_Triangulation_Rec *t,
                                        const DWQB_Stress_Point_Options_Rec *o, const DWQB_Line_Rec *line,
                                        int line_position, double along, double across);
int Add_DWQB_OUTLINE_TRIANGULATION_Segment_Node(DWQB_Outline_Triangulation_Rec *t,
                                                const DWQB_Stress_Point_Options_Rec *o,
                                                const DWQB_Line_Rec *line, int line_position,
                                                const DWQB_Segment_Rec *segment, double x);
[[nodiscard]] int Add_DWQB_OUTLINE_TRIANGULATION_Triangle(DWQB_Outline_Triangulation_Rec *t,
                                                          const DWQB_Stress_Point_Options_Rec *o,
                                                          const DWQB_Line_Rec *line, int a, int b, int c,
                                                          int refinement);
// Strip between side A (run −1 → +1) and side B (run +1 → −1); start[3] and
// end[3] hold the node indices (A, M, B) of its columns, −1 where missing,
// and are handed back as far as made.
[[nodiscard]] int Calc_DWQB_OUTLINE_TRIANGULATION_Strip(DWQB_Outline_Triangulation_Rec *t,
                                                        const DWQB_Stress_Point_Options_Rec *o,
                                                        const DWQB_Line_Rec *line, int line_position,
                                                        const DWQB_Segment_Rec *A, const DWQB_Segment_Rec *B,
                                                        int start[3], int end[3], int n_min, int n_max,
                                                        int refinement);
