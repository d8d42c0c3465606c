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
