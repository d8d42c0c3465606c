// Load table of the moment-joint module: the load cases in three
// representations, one array each; `type` names the active one.
#pragma once

#include <cstdio>

enum { JOINT_LOAD_NAME_SIZE = 48, JOINT_LOAD_NAME_WIDTH = 41 };

// Load-table types: the active array.
enum { JOINT_LOADS_FACE = 0, JOINT_LOADS_NODE = 1, JOINT_LOADS_NORMAL = 2, JOINT_LOADS_FACE_4 = 4 };

// Forces in N, moments in Nmm.
struct Joint_Load_Rec {
    char name[JOINT_LOAD_NAME_SIZE];
    double n_b, m_b, v_b;    // right beam (side 0)
    double n_b2, m_b2, v_b2; // left beam (side 1)
    double n_c1, m_c1, v_c1; // column below
    double n_c2, m_c2, v_c2; // column above
};

struct Joint_Load_Tab {
    int count; // at least 1
    int type;
    Joint_Load_Rec *face;   // at the connection face, on the system axes
    Joint_Load_Rec *node;   // at the intersection of the system axes
    Joint_Load_Rec *normal; // at the face, perpendicular to the connection plane
    int load_option;
    int unhaunched_axis;
};

// (Re)allocates the three arrays for max(n, 1) cases named " " with zero
// values and sets the type; out of memory ends the program.
void Joint_Load_Alloc(Joint_Load_Tab *tab, int n, int type);
// The same for the array that `type` names alone; the other two are freed
// and null. For a table that is read through its active array only, as the
// calculation reads the loads it is handed.
void Joint_Load_Alloc_Active(Joint_Load_Tab *tab, int n, int type);
// Frees the three arrays (count 0 afterwards).
void Joint_Load_Free(Joint_Load_Tab *tab);
// The target made a copy of the source, with the arrays the source holds
// (an array the source lacks is null in the copy).
void Joint_Load_Copy(const Joint_Load_Tab *source, Joint_Load_Tab *target);
// Fills array `target_kind` (0 face, 1 node, 2 normal) from the array of
// `source_type`.
void Joint_Load_Copy_Array(Joint_Load_Tab *tab, int source_type, int target_kind);
// The array that `type` names (null for an unknown type).
Joint_Load_Rec *Joint_Load_Active_Array(const Joint_Load_Tab *tab);
// 1 when case i carries a value above 0.001 in the active array.
int Joint_Load_Has_Value(const Joint_Load_Tab *tab, int i);
void Joint_Load_Remove_Empty(Joint_Load_Tab *tab);

struct Joint_Rec;
// The internal forces of the load cases in the input echo: lines for up to
// four cases, a table from five on; `level` is the result detail level.
void Joint_Load_Print(const Joint_Rec *joint, FILE *stream, int level);

// The load section of the joint data file (version 6); 0 ok, 1 failure.
[[nodiscard]] int Joint_Load_Write(FILE *stream, Joint_Load_Tab *tab);
[[nodiscard]] int Joint_Load_Read(FILE *stream, Joint_Load_Tab *tab);
