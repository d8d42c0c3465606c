// Thin-walled section engine: the one global model of nodes and plate lines,
// the axis geometry of a line, the outline segments a line carries, the compact
// export table, the geometric queries on lines and segments, and the small
// point, extent and ordering routines the section-value computation shares.
//
// A caller builds a model in this order: DWQB_Reset_Model, all nodes, all lines
// (a line's nodes must exist when it is added), then DWQB_Compute_Section_Values
// (dwqbvals.h). Lengths are in the caller's unit (the builders pass cm).
#pragma once

#include <cstddef>

// ---------------------------------------------------------------------------
// Axis of a line: straight chord or circular arc from start to end with a half
// thickness that varies linearly along it. x runs from -1 (start) to +1 (end);
// s across in units of the local half thickness, +1 on the left face.
struct DWQB_Line_Axis_Rec {
    double y_a, z_a, y_b, z_b;
    double rise;       // signed rise of the arc's middle over the chord; 0 straight
    double h_mean;     // (t_a + t_b) / 4
    double h_slope;    // (t_b - t_a) / 4
    double length;     // chord length, for an arc the arc length
    double half_chord; // chord / 2 for a straight axis, 0 for an arc
    double y_m, z_m;   // chord midpoint (straight) or circle centre (arc)
    double radius;     // signed radius of an arc, 0 straight
    double angle;      // direction of the chord
    double beta;       // signed half sweep of the arc, 0 straight
    double cos, sin;   // direction cosines of the chord (1, 0 without length)
    double tol;        // always 0.001
    int chords;        // chords approximating an arc (1 or even); 0 straight
};

void DWQB_Init_Line_Axis(double y_a, double z_a, double y_b, double z_b, double rise, double t_a, double t_b,
                         double tol, DWQB_Line_Axis_Rec *axis);
void DWQB_Axis_Offset_Point(double x, double s, const DWQB_Line_Axis_Rec *axis, double *out_y, double *out_z);
void DWQB_Axis_Derivative(double x, double s, const DWQB_Line_Axis_Rec *axis, double *out_dy, double *out_dz);
void DWQB_Axis_Local_Coords(double y, double z, const DWQB_Line_Axis_Rec *axis, double *out_x, double *out_s);

// Walker callback: chord from (y1, z1) to (y2, z2), local x of its ends on the
// owner line; a result of 0 ends the walk. The walkers give the last
// callback's answer: non-zero when they walked to the end, 0 when a callback
// stopped them or the axis, segment or callback is null.
typedef int (*DWQB_Chord_Fct)(double y1, double z1, double y2, double z2, double x1, double x2, void *user);
[[nodiscard]] int DWQB_Walk_Axis_Chords(const DWQB_Line_Axis_Rec *axis, int n, DWQB_Chord_Fct callback,
                                        void *user);

// ---------------------------------------------------------------------------
// Outline segment of a line (ten per line, numbered 0 to 9; see dwqbtopo.h).
enum {
    DWQB_SEG_NUMBER = 0x0000000F,
    DWQB_SEG_SET = 0x10000000,
    DWQB_SEG_ARC = 0x20000000,
    DWQB_SEG_SEAM = 0x40000000,
    DWQB_SEG_UNUSED = (int)0x80000000u,
};

struct DWQB_Line_Rec;

struct DWQB_Segment_Rec {
    int flags;
    int chords;
    double y1, z1, y2, z2;
    double rise;
    double x_from, x_to;
    double s_from, s_to;
    DWQB_Line_Rec *owner;
};

// ---------------------------------------------------------------------------
// Node and line records. Fields past the caller's data belong to the
// section-value computation, the topology and the outlines.
struct DWQB_Node_Rec {
    int id;
    int use_count; // line ends attached
    int index;     // position in the node list, written by the compact export
    double y, z;
    // section-value work: coordinates relative to the centroid (or principal
    // coordinates), static-moment accumulators
    double rel_y, rel_z, acc_sy, acc_sz;
    DWQB_Node_Rec *prev, *next;
    int flags;
    int work_count;    // working copy of the use count / reached count
    double omega;      // accumulated unit warping
    double acc_somega; // accumulated sectorial static moment
    double acc[2];     // further accumulators of the topology way
};

enum { DWQB_SAMPLES = 11 }; // samples at x = 0, 0.1, ..., 1.0 from node a

struct DWQB_Result_Rec;

struct DWQB_Line_Rec {
    int id;
    DWQB_Node_Rec *a, *b;
    int type;
    double t_a, t_b;
    double outline[6]; // end angle a, end angle b, radius a+, a-, b+, b-
    // plate chains
    int chain_no, chain_start_at_b, chain_end_at_b, chain_first, chain_last, chain_kind;
    double t_m;
    double chain_t, chain_c;
    // section values of the line
    double length, area, omega_a, omega_b, q_T;
    // plain-way result block
    int walk; // 0 not walked, 1 from node a, -1 from node b
    double S_y[DWQB_SAMPLES], S_z[DWQB_SAMPLES];
    double q_z[DWQB_SAMPLES], q_y[DWQB_SAMPLES];
    double S_w[DWQB_SAMPLES], q_w[DWQB_SAMPLES];
    double omega_s[DWQB_SAMPLES]; // unit warping (pole in the shear centre)
    DWQB_Line_Rec *prev, *next;
    // winged-edge links (dwqbtopo.h): state of the face on either side, the
    // neighbour lines at both ends, the faces (their start lines) and the part
    int left_flags, right_flags;
    DWQB_Line_Rec *wing_a_ccw, *wing_a_cw, *wing_b_cw, *wing_b_ccw;
    DWQB_Line_Rec *left_face, *right_face;
    DWQB_Line_Rec *part;
    DWQB_Line_Axis_Rec axis;
    DWQB_Segment_Rec seg[10];
    DWQB_Result_Rec *result;
    double chain_fillet_start, chain_fillet_end;
};

// Input of DWQB_Add_Line; a null pointer means all zero.
struct DWQB_Line_Input_Rec {
    double t_a, t_b;
    double rise;
    double outline[6];
};

enum { DWQB_COMPACT_MAX = 100 };

struct DWQB_Compact_Table_Rec {
    char name[28];
    int head[3];
    int options; // bits steering the section-value computation (dwqbvals.h)
    int line_count, node_count;
    int node_id[DWQB_COMPACT_MAX];
    int line_id[DWQB_COMPACT_MAX];
    int line_node_a[DWQB_COMPACT_MAX], line_node_b[DWQB_COMPACT_MAX];
    float node_y[DWQB_COMPACT_MAX], node_z[DWQB_COMPACT_MAX];
    float line_t[DWQB_COMPACT_MAX];
    int cell_count;
};

// Key by which the section builder caches the model it built.
struct DWQB_Model_Key_Rec {
    int fixed[8]; // fixed[0]: kind; fixed[7]: length n of the variable data
    int capacity;
    unsigned char *data;
};

// The section builder's per-line tables filled by DWQB_Export_Chain_Ends.
struct DWQB_Chain_End_Tables_Rec {
    int kind[DWQB_COMPACT_MAX];
    double ratio[DWQB_COMPACT_MAX];
    int code_a[DWQB_COMPACT_MAX], code_b[DWQB_COMPACT_MAX];
    double fillet_a[DWQB_COMPACT_MAX], fillet_b[DWQB_COMPACT_MAX];
};

// Model state.
struct DWQB_Model_Rec {
    DWQB_Line_Rec *first_line, *last_line, *line_pool;
    DWQB_Node_Rec *first_node, *last_node, *node_pool;
    DWQB_Line_Rec *found_line;
    int found_id;
};

extern DWQB_Model_Rec dwqb_model;
extern int dwqb_model_status;
extern DWQB_Compact_Table_Rec dwqb_compact_table;

// Model status codes (see also dwqbvals.h).
enum {
    DWQB_STATUS_OK = 0,
    DWQB_STATUS_EMPTY = 1,
    DWQB_STATUS_ZERO_LENGTH = 2,
    DWQB_STATUS_THICKNESS = 3,
    DWQB_STATUS_NOT_CONNECTED = 4,
    DWQB_STATUS_PRINCIPAL = 5,
    DWQB_STATUS_MISSING_NODE = 6,
    DWQB_STATUS_TOO_COMPLEX = 7, // more loops or cells than the engine's tables hold
    DWQB_STATUS_NOT_FINITE = 8,  // an input or a result is not a finite number
};

void DWQB_Reset_Model(void);
void DWQB_Release_Model(void);
DWQB_Node_Rec *DWQB_Add_Node(int id, double y, double z);
void DWQB_Add_Line(int id, int type, int id_a, int id_b, const DWQB_Line_Input_Rec *input);
void DWQB_Add_Straight_Line(int id, int id_a, int id_b, double t);
int DWQB_Get_Line_Type(const DWQB_Line_Rec *line);
DWQB_Line_Rec *DWQB_Find_Line(int id);
DWQB_Segment_Rec *DWQB_Find_Line_Segments(int id);
// The line's warping ordinates and chain data: 1 found, 0 for a line that is
// not in the model (the outputs are then not written).
[[nodiscard]] int DWQB_Get_Line_Warping(int id, double *out_a, double *out_b);
[[nodiscard]] int DWQB_Get_Line_Chain_Data(int id, int *chain_kind, int *end_index_a, int *end_kind_a,
                                           double *fillet_a, int *end_index_b, int *end_kind_b,
                                           double *fillet_b, double *chain_length, double *chain_thickness);
// 0, or 1 when the model has more nodes or lines than the table holds (the
// table is cut at DWQB_COMPACT_MAX).
[[nodiscard]] int DWQB_Export_Compact_Table(void);
// 0, or 11 when a line of the compact table is not in the model.
[[nodiscard]] int DWQB_Export_Chain_Ends(DWQB_Chain_End_Tables_Rec *tables);
int DWQB_Node_Count(void);
int DWQB_Line_Count(void);

// 0 on success, 1 for a null segment (the point is then (0, 0)).
[[nodiscard]] int DWQB_Line_Point_At(double x, const DWQB_Segment_Rec *segment, double *out_y, double *out_z);
[[nodiscard]] int DWQB_Walk_Segment(const DWQB_Segment_Rec *segment, int n, DWQB_Chord_Fct callback,
                                    void *user);
[[nodiscard]] int DWQB_Walk_Segment_If_Valid(const DWQB_Segment_Rec *segment, int n, DWQB_Chord_Fct callback,
                                             void *user);
double DWQB_Segment_Length(const DWQB_Segment_Rec *segment);
// Walker callback adding the length of each chord to the double at user.
int DWQB_Add_Segment_Length(double y1, double z1, double y2, double z2, double x1, double x2, void *user);
const DWQB_Line_Rec *DWQB_Line_Axis_Point(const DWQB_Line_Rec *line, double x, double *out_y, double *out_z);
void DWQB_Line_Local_Coords(const DWQB_Line_Rec *line, double y, double z, double *out_x, double *out_s);
void DWQB_Line_Outline_Point(const DWQB_Line_Rec *line, double x, double s, double *out_y, double *out_z);
int DWQB_Model_Bounding_Box(double *out_y_min, double *out_z_min, double *out_y_max, double *out_z_max);
// Moves every node by (move[0], move[1]) and turns it by move[2] about the
// origin: 1 done, 0 for a null move.
[[nodiscard]] int DWQB_Transform_Model(const double move[3]);

// The same services under the names the section builder and the section
// checks use.
void DWQB_Add_Plate_Line(int id, int id_a, int id_b, double t);
void DWQB_Get_Bounding_Box(double *out_y_min, double *out_y_max, double *out_z_min, double *out_z_max);
DWQB_Segment_Rec *DWQB_Find_Line_Results(int id);
int DWQB_Key_Compare(const DWQB_Model_Key_Rec *a, const DWQB_Model_Key_Rec *b);
// 1 copied, 0 for a null key, a source that lacks the data it announces or
// no memory (the copy then holds no data).
[[nodiscard]] int DWQB_Key_Copy(DWQB_Model_Key_Rec *dst, const DWQB_Model_Key_Rec *src);
void DWQB_Key_Free(DWQB_Model_Key_Rec *key);

int DWQB_Compare_Key(const DWQB_Model_Key_Rec *a, const DWQB_Model_Key_Rec *b);
[[nodiscard]] int DWQB_Copy_Key(DWQB_Model_Key_Rec *dst, const DWQB_Model_Key_Rec *src);
void DWQB_Free_Key_Data(DWQB_Model_Key_Rec *key);

// ---------------------------------------------------------------------------
// Point, extent and ordering routines.
void DWQB_Axis_Point_At(const DWQB_Line_Axis_Rec *axis, double x, double *out_y, double *out_z);
// Normal-stress factors (1/A, η/I_ξ, −ξ/I_η) at a point: 1 done (all 0 before
// the topology way ran), 0 for a null out.
[[nodiscard]] int DWQB_Point_Stress_Factors(double out[3], double y, double z);

// Frame of DWQB_Extend_Rotated_Extents: eight extents (u/v of two directions
// and of the rotated frame) around a reference point.
struct DWQB_Extent_Frame_Rec {
    double *target; // 8 doubles: dir2 min/max, dir3 min/max, u min/max, v min/max
    int started;
    int rotate;
    double y_r, z_r;
    double cos, sin;
    double c2, s2, c3, s3;
};
void DWQB_Extend_Rotated_Extents(DWQB_Extent_Frame_Rec *frame, double y1, double z1, double y2, double z2);
int DWQB_Rotated_Extents_Callback(double y1, double z1, double y2, double z2, double x1, double x2,
                                  void *frame);
extern DWQB_Node_Rec *dwqb_sort_node; // node around which DWQB_Compare_Line_Angles orders
int DWQB_Compare_Line_Angles(const void *a, const void *b);
int DWQB_Compare_Int(const void *a, const void *b);

// Piece of an outline walk clipped at a limit of the local coordinate.
struct DWQB_Clip_State_Rec {
    int state; // 1 open, 2 cut, 3 cut twice, 4 closed
    double limit;
    double y_mem, z_mem;
    const DWQB_Line_Axis_Rec *axis;
    DWQB_Chord_Fct callback;
    void *user;
};
// 1 to go on, 0 when a callback stopped the walk or there is none.
[[nodiscard]] int DWQB_Clip_Walk_Segment(double y1, double z1, double e, double y2, double z2, double g,
                                         DWQB_Clip_State_Rec *state);
