// The scaled sketch of page 1: the module record of the connection type is
// brought up to date and the module's screen sketch draws into the box.
#pragma once

struct Axial_Rec;

// Draws the connection of the record into the box (x1, y1)-(x2, y2). The
// first call of a run fills all four module records, later calls refill the
// current type's unless automatic calculation keeps it current. *flag is
// handed to the component sketch (type 2) only. Returns 0, or the type when
// it is none of the four.
[[nodiscard]] int Axial_Draw_Module_Sketch(Axial_Rec *rec, int x1, int y1, int x2, int y2, int *flag);

// The module sketch of each connection type (the draw step of its row): the
// module record's geometry, as the last fill left it, into the box. flag is
// taken by the component sketch of type 2 only.
void Axial_Draw_Sketch_Type0(int x1, int y1, int x2, int y2, int *flag);
void Axial_Draw_Sketch_Type1(int x1, int y1, int x2, int y2, int *flag);
void Axial_Draw_Sketch_Type2(int x1, int y1, int x2, int y2, int *flag);
void Axial_Draw_Sketch_Type3(int x1, int y1, int x2, int y2, int *flag);
