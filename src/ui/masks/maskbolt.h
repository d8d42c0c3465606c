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
[[nodiscard]] int Mask_Bolt_After_Edit(Bolt_Rec *bolt);
// flags: 1 no nut countersink, 2 no countersunk option (either: no heading
// and kind), 4 no friction grip, 8 high-strength only, 0x10 no wrench rows,
// 0x20 no size rows, 0x40 elongation row, 0x80 no fitted bolt, 0x100 hole
// rows even with 1 or 2, 0x200 class list ends after 10.9.
void Mask_Add_Bolt_Rows(Bolt_Rec *bolt, int area, int x, int *y, int step, int step2, int spare, int editable,
                        int flags, int preload_rows);
void Mask_Add_Four_Bolt_Note(int area, int x, int *y, int step, int colour);

// Side view of the fastener, head up, at centre x around the reference line
// y: record lengths times `scale` (pixels per mm); the thicknesses are
// pixels. Bolts and rivets: t_head above y, t_between below y down to the
// nut-side part of thickness t_nut (0: none). Pins: t_head the middle plate
// centred on y, t_nut each outer plate, gap the gap on either side.
void Mask_Draw_Bolt_Picture(int x, int y, double scale, const Bolt_Rec *bolt, int t_head, int t_nut,
                            int t_between, int gap);
void Mask_Draw_Fastener(int x, int y, double scale, const Bolt_Rec *bolt, int t_head, int t_nut,
                        int t_between, int gap);
// A hexagon head or nut seen from the side, its lowest line at `base`:
// rising by the bottom chamfer, the body and the top chamfer; filled, black
// outline, the two visible edges at x ± width/4.
void Mask_Draw_Hex_Part(int x, int base, int body, int top_chamfer, int bottom_chamfer, int width,
                        int colour);
