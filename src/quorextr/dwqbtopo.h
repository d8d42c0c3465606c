// Topology way of the thin-walled engine: the winged-edge structure of nodes,
// lines, cells and parts, the plate outlines with fillets, the result buffer
// with its visitor, and the section values from exact outline integrals.
#pragma once

#include "quorextr/dwqb.h"

// Winged-edge structure of the current model (console lines on faults).
void _Winged_Edge_Structure(void);
// Traces the face on one side of `start`: flags 0x29 left, 0x16 right.
void _Winged_Edge_Outline(DWQB_Line_Rec *start, int flags);
// Counts of the last structure build and its failures.
struct DWQB_Topology_Counts_Rec {
    int nodes, lines, cells, parts;
    int crowded_nodes; // nodes with more lines than the wing table holds
};
extern DWQB_Topology_Counts_Rec dwqb_topology_counts;
enum { DWQB_WING_MAX = 100 };

// Outline segments of every line of the current model.
void _Set_Line_Outlines(void);

// Outline values of a group or of the whole section (38 doubles): 0 A,
// 1-2 centroid, 3-4 first moments, 5-7 second moments about the origin, 8-10
// about the centroid, 11 alpha, 12-13 principal moments, 14-15 asymmetry
// integrals, 16-19 extents relative to the centroid, 20-21 t_min/t_max, 22-25
// moduli, 26-33 further extents (30-33 principal), 34-37 principal moduli.
enum { DWQB_OUTLINE_VALUES = 38, DWQB_WARPING_VALUES = 9 };
struct DWQB_Outline_Values_Rec {
    double v[DWQB_OUTLINE_VALUES];
};
// Warping values of a group: 0-1 shear centre, 2-3 omega min/max, 4 I_w, 5
// I_w,S, 6 I_zw, 7 I_yw, 8 r_w.
struct DWQB_Warping_Values_Rec {
    double v[DWQB_WARPING_VALUES];
};
// The engine's value table of the whole section: null until the topology way
// has run on the current model.
extern DWQB_Outline_Values_Rec *dwqb_value_table;

// Kind of a line's result record: 2 for a line of type 1 in the topology way,
// 0 without a record.
int DWQB_Line_Result_Kind(const DWQB_Line_Rec *line);

// Steps 7.1 to 7.8 of the driver: the section values by the topology way.
int DWQB_Topology_Way(void);
