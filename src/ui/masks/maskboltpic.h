// The side view of a fastener that the bolt pages of the basic components
// show: head, washers, shank and nut, standing with the head up.
#pragma once

struct Bolt_Rec;

// Draws the bolt with its axis at x: the clamped package reaches from
// y - upper_grip to y + lower_grip + extra_grip (pixels). A washer lies under
// the head when the record has two, one always under the nut; the shank
// projects beyond the nut. Every size is the record's dimension (mm) times
// scale; parts filled and outlined black. `reserved` has no effect.
void Mask_Draw_Bolt_Picture(int x, int y, double scale, const Bolt_Rec *bolt, int upper_grip, int lower_grip,
                            int extra_grip, int reserved);
