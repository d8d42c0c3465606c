// Topology way of the thin-walled engine.
#include "quorextr/dwqbtopo.h"

#include "quorextr/dwqbvals.h"

// Passes the topology way straight on to the plain way and holds globals that start as zero counts
// and null.
DWQB_Topology_Counts_Rec dwqb_topology_counts;
DWQB_Outline_Values_Rec *dwqb_value_table;

void _Winged_Edge_Structure(void) {}
void _Set_Line_Outlines(void) {}
int DWQB_Line_Result_Kind(const DWQB_Line_Rec *line) { return line && line->result ? 0 : 0; }

int DWQB_Topology_Way(void) { return DWQB_Plain_Way(); }
