// Profile line model: a cross section as the thin-walled engine sees it,
// nodes in the section plane and plates (lines) between them with their end
// thicknesses, end-face angles, four corner radii and an optional arc rise;
// the model of a database profile; and the two-centre oval that replaces a
// quarter ellipse by two tangent circular arcs.
//
// Side 1 of a line is the face left of the direction node a -> node b (y to
// the right, z upwards), side 2 the face to the right. A radius of 0 is a
// sharp corner; a negative rise bulges to side 2. The caller of a builder owns
// the model and releases it with Prof_Model_Free.
#pragma once

#include "quorextr/profiles/profdb.h"

struct Prof_Model_Node_Rec {
    int mark; // 0: not in use; else as a rule the number of lines ending here;
              // 2 or more hides the outline edges through the node point
    double y, z;
};

struct Prof_Model_Line_Rec {
    int node_a, node_b;
    int point_count; // outline points, 0 until they are built
    double t_a, t_b;
    double end_angle_a, end_angle_b; // end faces against the square cut, degrees
    double radius_1a, radius_1b;     // side 1 at end a and end b
    double radius_2a, radius_2b;     // side 2
    double rise;                     // signed rise at mid-chord; 0 straight
    double *outline_y, *outline_z;   // point_count points, owned by the line
};

struct Prof_Model_Rec {
    int node_count;
    int line_count;
    double y_min, y_max, z_min, z_max; // extent of the outline points, 0 until built
    Prof_Model_Node_Rec **nodes;       // all nodes in one block at nodes[0]
    Prof_Model_Line_Rec **lines;       // all lines in one block at lines[0]
};

// A model with all nodes and lines zero; null when memory runs out.
Prof_Model_Rec *Prof_Model_Create(int node_count, int line_count);
// 1, or 0 (nothing changed) for a null model or an index outside the model.
[[nodiscard]] int Prof_Model_Set_Node(Prof_Model_Rec *model, int index, double y, double z);
// Fills a line and adds 1 to the marks of both its nodes; 1, or 0 (nothing
// changed) for a null model or a line or node index outside the model.
[[nodiscard]] int Prof_Model_Set_Line(Prof_Model_Rec *model, int index, int node_a, int node_b, double rise,
                                      double t_a, double t_b, double end_angle_a, double end_angle_b,
                                      double radius_1a, double radius_1b, double radius_2a, double radius_2b);
void Prof_Model_Free(Prof_Model_Rec *model);

// Two circular arcs tangent at the junction point (c, t) that replace the
// quarter ellipse from (b, 0) to (0, a): u = b − c is the rise of the arc
// through (b, 0), v = a − t that of the arc through (0, a).
void Prof_Fit_Two_Centre_Oval(double a, double b, double *c, double *t, double *u, double *v);

// The model of a database profile (lengths in the units of the tables); null
// for a null record, a type letter without a model (the solid bar 'O' among
// them) or when memory runs out.
Prof_Model_Rec *Prof_Model_From_Database(const Prof_Db_Rec *record);

// Elliptical tube of outer height H, width B and wall t as four arcs of the
// two-centre oval of its mid-line (also for H = B: four arcs of one radius).
Prof_Model_Rec *Prof_Model_Four_Arc_Tube(double H, double B, double t);
