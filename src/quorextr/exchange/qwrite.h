// Writers of the exchange file: a thin-walled section of a program's own
// (nodes and plate lines) written as an exchange text and read straight
// back into a new imported section of the list. The data come through
// callbacks of the caller or from plain arrays.
#pragma once

struct Qimport_Section_Rec;

// Simple writer: node (index, id, y, z, user) and line (index, id, node a,
// node b, t, user) callbacks answering nonzero on success.
struct Qimport_Lines_Desc_Rec {
    const char *name; // null: the object's basic name, else "QImport"
    int object;       // 0 or less: 1001
    int node_count, line_count;
    int (*node)(int index, int *id, double *y, double *z, void *user);
    int (*line)(int index, int *id, int *a, int *b, double *t, void *user);
    void *user;
};

struct Qimport_Node_Item {
    int id;
    double y, z;
};
struct Qimport_Line_Item {
    int id, a, b, kind;
    double t_a, t_b, rise, angle_a, angle_b, r1a, r2a, r1b, r2b;
};
struct Qimport_Values_Item {
    int count;
    double values[10];
};

// Full writer: plates with both thicknesses, rise, kind, radii and end angles,
// and optionally the values for the frame programs.
struct Qimport_Newlines_Desc_Rec {
    const char *name;
    int object;
    int node_count, line_count;
    int (*node)(int index, Qimport_Node_Item *out, void *user);
    int (*line)(int index, Qimport_Line_Item *out, void *user);
    int (*values)(Qimport_Values_Item *out, void *user); // null: none
    void *user;
};

struct Qimport_Arrays_Desc_Rec {
    const char *name;
    int object;
    int node_count, line_count;
    const Qimport_Node_Item *nodes;
    const Qimport_Line_Item *lines;
    const Qimport_Values_Item *values; // null: none
};

// Each answers the new record of the list, or null when the descriptor is
// incomplete, a callback fails, a number is not finite or the file cannot
// be written (nothing is appended then).
Qimport_Section_Rec *Qimport_Write_Object_Lines(const Qimport_Lines_Desc_Rec *desc);
Qimport_Section_Rec *Qimport_Write_Object_Newlines(const Qimport_Newlines_Desc_Rec *desc);
Qimport_Section_Rec *Qimport_Write_Object_From_Arrays(const Qimport_Arrays_Desc_Rec *desc);

// The standard callbacks of the array writer (user: the array descriptor): 1,
// or 0 for an index out of range or a missing array.
[[nodiscard]] int Qimport_Get_Node_Item(int index, Qimport_Node_Item *out, void *user);
[[nodiscard]] int Qimport_Get_Line_Item(int index, Qimport_Line_Item *out, void *user);
[[nodiscard]] int Qimport_Copy_Values(Qimport_Values_Item *out, void *user);
