// The side view of a fastener for the bolt pages.
#include "ui/masks/maskboltpic.h"

#include "stahl_ec3/elements/bolt.h"
#include "ui/formdraw.h"
#include "ui/maskpal.h"

namespace {

// A filled rectangle outlined black, x from the axis by the half width.
void Part(int x, int half, int y_top, int y_bottom, int fill)
{
    const int xs[4] = {x - half, x + half, x + half, x - half}, ys[4] = {y_top, y_top, y_bottom, y_bottom};
    Form_Draw_Polygon(4, xs, ys, fill, 1, mask_palette.black);
}

} // namespace

void Mask_Draw_Bolt_Picture(int x, int y, double scale, const Bolt_Rec *bolt, int upper_grip, int lower_grip,
                            int extra_grip, int)
{
    if (!bolt || !(scale > 0)) return;
    const Mask_Palette_Rec &p = mask_palette;
    const int shank = Form_Round_Pixel(0.5 * bolt->d * scale),
              across = Form_Round_Pixel(0.5 * bolt->head_e * scale);
    const int washer_half = Form_Round_Pixel(0.5 * bolt->washer_d * scale);
    const int washer = Form_Round_Pixel(bolt->washer_t * scale),
              head = Form_Round_Pixel(bolt->head_k * scale);
    const int nut = Form_Round_Pixel(bolt->nut_m * scale),
              projection = Form_Round_Pixel(0.3 * bolt->d * scale);
    const int top = y - upper_grip, bottom = y + lower_grip + extra_grip;
    const int head_washer = bolt->washer_count == 2 ? washer : 0;
    // Shank first, so that head, nut and washers cover its ends.
    Part(x, shank, top - head_washer, bottom + washer + nut + projection, p.pale_green);
    if (head_washer > 0) Part(x, washer_half, top - head_washer, top, p.pink);
    Part(x, across, top - head_washer - head, top - head_washer, p.pale_green);
    if (washer > 0) Part(x, washer_half, bottom, bottom + washer, p.pink);
    Part(x, across, bottom + washer, bottom + washer + nut, p.pale_green);
}
