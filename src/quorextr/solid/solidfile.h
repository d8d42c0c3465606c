// Solid section text file (write, read) and the readable dump of its records.
// Status results: 1 done, 0 not, unless a declaration's comment says otherwise.
#pragma once

#include <cstdio>

#include "quorextr/solid/solid.h"

[[nodiscard]] int Solid_Header_Write(FILE *f, const Solid_Object_Header_Rec *h);
// Reads a header line of the expected type; 1 when the tag matches.
[[nodiscard]] int Solid_Header_Read(FILE *f, Solid_Object_Header_Rec *h, const Solid_Object_Type_Rec *type);
// The readable dump: single writes into a stream, 1 when the record's first
// line was written; a failed write sticks to the stream, so callers need not
// test each one.
int Solid_Header_Dump(FILE *f, const Solid_Object_Header_Rec *h);

[[nodiscard]] int Solid_Write_Section(FILE *f, const Solid_Section_Rec *s);
Solid_Section_Rec *Solid_Read_Section(FILE *f);
int Solid_Dump_Section(FILE *f, const Solid_Section_Rec *s);

[[nodiscard]] int Solid_Write_Material(FILE *f, const Solid_Material_Rec *m);
[[nodiscard]] int Solid_Write_Node(FILE *f, const Solid_Node_Rec *n);
[[nodiscard]] int Solid_Write_Edge(FILE *f, const Solid_Edge_Rec *e);
[[nodiscard]] int Solid_Write_Group(FILE *f, const Solid_Group_Rec *g);
Solid_Material_Rec *Solid_Read_Material(FILE *f, Solid_Section_Rec *s);
Solid_Node_Rec *Solid_Read_Node(FILE *f, Solid_Section_Rec *s);
Solid_Edge_Rec *Solid_Read_Edge(FILE *f, Solid_Section_Rec *s);
Solid_Group_Rec *Solid_Read_Group(FILE *f, Solid_Section_Rec *s);
int Solid_Dump_Material(FILE *f, const Solid_Material_Rec *m);
int Solid_Dump_Node(FILE *f, const Solid_Node_Rec *n);
int Solid_Dump_Edge(FILE *f, const Solid_Edge_Rec *e);
int Solid_Dump_Group(FILE *f, const Solid_Group_Rec *g);
