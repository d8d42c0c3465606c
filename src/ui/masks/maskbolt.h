// The fastener mask: kind, size and class or the user's geometry and
// strengths, preload and wrench size, hole, countersinking, rivet and pin
// materials.
#pragma once

struct Bolt_Rec;

// The full hole length of a slotted hole while a page edits it.
extern double mask_bolt_hole_length;

// Record to mask units (areas cm², preload kN) and back; the way back runs
// the fastener check and returns its result (1 on an input error).
Bolt_Rec *Mask_Bolt_Before_Edit(Bolt_Rec *bolt);
int Mask_Bolt_After_Edit(Bolt_Rec *bolt);
// flags: 1 no nut countersink, 2 no countersunk option (either: no heading
// and kind), 4 no friction grip, 8 high-strength only, 0x10 no wrench rows,
// 0x20 no size rows, 0x40 elongation row, 0x80 no fitted bolt, 0x100 hole
// rows even with 1 or 2, 0x200 class list ends after 10.9.
void Mask_Add_Bolt_Rows(Bolt_Rec *bolt, int area, int x, int *y, int step, int step2, int spare, int editable,
                        int flags, int preload_rows);
void Mask_Add_Four_Bolt_Note(int area, int x, int *y, int step, int colour);
