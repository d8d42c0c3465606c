// Geometry of imported sections relative to their centroid: the plates of a
// thin-walled section with their faces and corners, and the outline
// polygons of a thick-walled section with their arcs resolved into points.
// One plate set and one polygon set are loaded at a time; loading another
// section releases the previous one.
#pragma once

#include <vector>

#include "quorextr/exchange/qwrite.h"

struct Qimport_Section_Rec;

// A plate line of a thin-walled section: id, thickness, and its end nodes
// as indices into the node list read with it.
struct Qimport_Plate_Rec {
    int id;
    double t;
    int a, b;
};
// The nodes ("NODES") of the text, each shifted by (-ey, -ez); the count,
// or 0 (list untouched) when they are missing, the count is more than the
// text holds or a number is not finite.
[[nodiscard]] int Qimport_Read_Nodes(const Qimport_Section_Rec *rec, double ey, double ez,
                                     std::vector<Qimport_Node_Item> *nodes);
// The index of the node with the id (the last one when several have it), or
// -1 when there is none.
int Qimport_Node_Index(const std::vector<Qimport_Node_Item> &nodes, int id);

// The nodes ("NODES") and plate lines ("LINES") of the text, shifted by the
// centroid when asked; the line count, or 0 (lists untouched) when either
// is missing, a count is more than the text holds, a number is not finite
// or a line names a node that does not exist.
[[nodiscard]] int Qimport_Read_Plates(const Qimport_Section_Rec *rec, int about_centroid,
                                      std::vector<Qimport_Node_Item> *nodes,
                                      std::vector<Qimport_Plate_Rec> *lines);

// A point or a direction: kind (written 0) and y, z.
struct Qimport_Point_Rec {
    int kind;
    double y, z;
};

// Line count (0 on failure: no nodes or lines, a line whose node is missing,
// a count the text does not hold, a number that is not finite).
[[nodiscard]] int Qimport_Load_Lines(const Qimport_Section_Rec *rec);
int Qimport_Line_Face_Count(const Qimport_Section_Rec *rec, int line);
// The face and corner queries give 1 when done, 0 for a null output, an
// index out of range or a line or edge without length.
// Face 0 right, 1 end b, 2 left, 3 end a (4 as 0): the outward unit normal.
[[nodiscard]] int Qimport_Line_Face_Normal(const Qimport_Section_Rec *rec, int line, int face, int unused,
                                           Qimport_Point_Rec *direction);
// Corner 0 end a right, 1 end b right, 2 end b left, 3 end a left (4 as 0):
// flag 1, the corner point and the outward diagonal unit direction.
[[nodiscard]] int Qimport_Line_Corner(const Qimport_Section_Rec *rec, int line, int corner, int unused,
                                      int *flag, Qimport_Point_Rec *point, Qimport_Point_Rec *direction);

// Polygon count (0 on failure).
[[nodiscard]] int Qimport_Load_Polys(const Qimport_Section_Rec *rec);
int Qimport_Poly_Point_Count(const Qimport_Section_Rec *rec, int poly);
// The unit normal right of the edge from point k to the next point.
[[nodiscard]] int Qimport_Poly_Edge_Normal(const Qimport_Section_Rec *rec, int poly, int k, int unused,
                                           Qimport_Point_Rec *direction);
// Point k and its bisector direction; sign +1 or -1 by the corner's turn, 0
// for a straight corner (the direction is then not written).
[[nodiscard]] int Qimport_Poly_Corner_Bisector(const Qimport_Section_Rec *rec, int poly, int k, int unused,
                                               int *sign, Qimport_Point_Rec *point,
                                               Qimport_Point_Rec *direction);

// The point (y, z) of polygon poly, index k, for drawing code; 0 when out of range.
[[nodiscard]] int Qimport_Poly_Point(const Qimport_Section_Rec *rec, int poly, int k, double *y, double *z);
