// The side-view picture of a fastener for the component sketches: bolt with
// head, washers and nut (or countersinks), rivet with its two heads, pin.
#include "platform/quorwin.h"
#include "stahl_ec3/elements/bolt.h"
#include "ui/formdraw.h"
#include "ui/maskpal.h"
#include "ui/masks/maskbolt.h"

namespace {

// A filled rectangle with a black outline.
void Outlined_Box(int x0, int y0, int x1, int y1, int fill)
{
    const int px[4] = {x0, x1, x1, x0}, py[4] = {y0, y0, y1, y1};
    Form_Draw_Polygon(4, px, py, fill, 1, mask_palette.black);
}

// Settles every level first and then draws from back to front: the shank, then the head or its
// countersink, then the nut side. The later shapes cover the shank where they overlap, so the
// drawing order matters. Pixel y grows downwards, so the head lies at smaller y than the nut.
void Draw_Bolt(int x, int y, double s, const Bolt_Rec *b, int t_head, int t_nut, int t_between)
{
    const int green = Nearest_RGB_Color(196, 217, 196), rose = Nearest_RGB_Color(255, 196, 196);
    const int d = Form_Round_Pixel(b->d * s), e = Form_Round_Pixel(b->head_e * s);
    const int tp = Form_Round_Pixel(b->washer_t * s), dp = Form_Round_Pixel(b->washer_d * s);
    // Zero stands for "no countersink" from here on. A countersunk bolt whose depth rounds to 0
    // pixels is therefore drawn with a hexagon head.
    const int head_sink = b->countersunk ? Form_Round_Pixel(b->t_ks * s) : 0;
    const int nut_sink = b->countersunk && t_nut > 0 ? Form_Round_Pixel(b->t_ms * s) : 0;
    const int sink_d = Form_Round_Pixel(b->countersink_diameter * s);
    const int face = y - t_head;
    const bool head_washer = b->washer_count == 2 && head_sink <= 0 && tp > 0;
    // Underside of the hexagon head and upper end of the shank; a washer lifts both by its
    // thickness.
    const int top = head_washer ? face - tp : face;
    // Below the clamped plates: the nut-side washer, the nut and the
    // projecting end; a countersunk nut side ends flush with its face.
    const int pack_end = y + t_between + t_nut;
    // These values hold when there is no nut-side part: the shank then ends at y + t_between and
    // nothing is drawn below it.
    int nut_top = pack_end, nut_base = pack_end, end = y + t_between;
    const int nut_body = Form_Round_Pixel(0.7 * b->nut_m * s), nut_ch = Form_Round_Pixel(0.15 * b->nut_m * s);
    if (t_nut > 0) {
        if (nut_sink > 0) {
            end = pack_end;
        } else {
            nut_top = pack_end + (tp > 0 ? tp : 0);
            // Adds up the parts already rounded, because Mask_Draw_Hex_Part subtracts the same
            // pixels from the base and must arrive exactly at nut_top. Example: pack_end 120, tp
            // 6, nut_m 10, scale 2 give body 14 and chamfers 3, so nut_top is 126 and nut_base
            // 146.
            nut_base = nut_top + nut_body + 2 * nut_ch;
            end = nut_base + Form_Round_Pixel(0.5 * b->head_k * s);
        }
    }
    const int half = d / 2;
    // Only a shank that projects beyond a nut gets the bevelled tip; a flush or nutless one ends
    // square.
    if (t_nut > 0 && nut_sink <= 0) {
        const int c = Form_Round_Pixel(0.15 * b->d * s);
        const int px[6] = {x - half, x + half, x + half, x + half - c, x - half + c, x - half};
        const int py[6] = {top, top, end - c, end, end, end - c};
        Form_Draw_Polygon(6, px, py, green, 1, mask_palette.black);
    } else {
        Outlined_Box(x - half, top, x + half, end, green);
    }
    // The cone is widest at the plate face and narrows to the shank width at depth head_sink, so
    // it lies inside the plates.
    if (head_sink > 0) {
        const int px[4] = {x - sink_d / 2, x + sink_d / 2, x + half, x - half};
        const int py[4] = {face, face, face + head_sink, face + head_sink};
        Form_Draw_Polygon(4, px, py, green, 1, mask_palette.black);
    } else {
        if (head_washer) Outlined_Box(x - dp / 2, face - tp, x + dp / 2, face, rose);
        // The 0.8 and 0.2 shares make up the full head height. The bottom chamfer is 0, so the
        // head sits flat on the washer or plate.
        Mask_Draw_Hex_Part(x, top, Form_Round_Pixel(0.8 * b->head_k * s),
                           Form_Round_Pixel(0.2 * b->head_k * s), 0, e, green);
    }
    if (t_nut <= 0) return;
    if (nut_sink > 0) {
        const int px[4] = {x - half, x + half, x + sink_d / 2, x - sink_d / 2};
        const int py[4] = {pack_end - nut_sink, pack_end - nut_sink, pack_end, pack_end};
        Form_Draw_Polygon(4, px, py, green, 1, mask_palette.black);
        return;
    }
    // Drawn whatever washer_count says; nut_top already leaves room for it.
    if (tp > 0) Outlined_Box(x - dp / 2, pack_end, x + dp / 2, pack_end + tp, rose);
    Mask_Draw_Hex_Part(x, nut_base, nut_body, nut_ch, nut_ch, e, green);
}

// Uses the bore diameter, not d, for the shank. The heads have radius half + tick: a d0 of 20
// pixels gives half 10, tick 4 and radius 14.
void Draw_Rivet(int x, int y, double s, const Bolt_Rec *b, int t_head, int t_nut, int t_between)
{
    const int green = Nearest_RGB_Color(196, 217, 196);
    const int d0 = Form_Round_Pixel(b->bore_diameter * s), half = d0 / 2, tick = d0 / 5;
    const int top = y - t_head, bottom = y + t_between + t_nut;
    Form_Draw_Arc_Segment(x, top, half + tick, 180, 180, green, 1);
    Form_Draw_Arc_Segment(x, bottom, half + tick, 0, 180, green, 1);
    Outlined_Box(x - half, top, x + half, bottom, green);
    // The box outlines only the shank width, so these four strokes continue the heads' flat edges
    // by one tick on either side.
    pxFgc(mask_palette.black);
    pxTkLn(x - half - tick, top, x - half, top, 1);
    pxTkLn(x + half, top, x + half + tick, top, 1);
    pxTkLn(x - half - tick, bottom, x - half, bottom, 1);
    pxTkLn(x + half, bottom, x + half + tick, bottom, 1);
    Form_Draw_Marked_Line(x - half, top - 5, x + half, top - 5, "d0", 0);
}

// Symmetrical about y, the middle of the centre plate. The pin's straight part passes the outer
// plates by half its diameter and the chamfer c comes on top: t_head 20, gap 2, t_nut 10 and D 20
// give reach 32 and c 3, so each tip is 35 pixels from y.
void Draw_Pin(int x, int y, double s, const Bolt_Rec *b, int t_head, int t_nut, int gap)
{
    const int green = Nearest_RGB_Color(196, 217, 196);
    const int D = Form_Round_Pixel(b->pin_diameter * s), half = D / 2, c = 3 * D / 20;
    const int reach = t_head / 2 + gap + t_nut + half;
    const int y0 = y - reach, y1 = y + reach;
    const int px[8] = {x - half, x - half + c, x + half - c, x + half,
                       x + half, x + half - c, x - half + c, x - half};
    const int py[8] = {y0, y0 - c, y0 - c, y0, y1, y1 + c, y1 + c, y1};
    Form_Draw_Polygon(8, px, py, green, 1, mask_palette.black);
    Form_Draw_Marked_Line(x - half, y0 + c, x + half, y0 + c, "d", 0);
}

} // namespace

void Mask_Draw_Hex_Part(int x, int base, int body, int top_chamfer, int bottom_chamfer, int width, int colour)
{
    const int w2 = width / 2, inset = width / 12, q = width / 4;
    const int low = base - bottom_chamfer, high = low - body, top = high - top_chamfer;
    const int px[8] = {x - w2 + inset, x + w2 - inset, x + w2, x + w2,
                       x + w2 - inset, x - w2 + inset, x - w2, x - w2};
    // With a chamfer of 0 two neighbouring corners share one height, so that end becomes square
    // without a separate case.
    const int py[8] = {base, base, low, high, top, top, high, low};
    Form_Draw_Polygon(8, px, py, colour, 1, mask_palette.black);
    int old = pxQFgc();
    pxFgc(mask_palette.black);
    for (int ex : {x - q, x + q}) {
        pxTkLn(ex, low, ex, high, 1);
        // Each visible edge forks towards the chamfer's rim; without a chamfer the fork would
        // collapse into a flat stroke on the outline.
        if (top_chamfer > 0) {
            pxTkLn(ex, high, ex - inset, top, 1);
            pxTkLn(ex, high, ex + inset, top, 1);
        }
        if (bottom_chamfer > 0) {
            pxTkLn(ex, low, ex - inset, base, 1);
            pxTkLn(ex, low, ex + inset, base, 1);
        }
    }
    pxFgc(old);
}

// A null record draws nothing, and any type other than rivet or pin is drawn as a bolt. Only pins
// use gap, and they ignore t_between. The foreground colour is put back at the end because
// Draw_Rivet changes it.
void Mask_Draw_Fastener(int x, int y, double scale, const Bolt_Rec *bolt, int t_head, int t_nut,
                        int t_between, int gap)
{
    if (!bolt) return;
    int old = pxQFgc();
    if (bolt->type == BOLT_TYPE_RIVET)
        Draw_Rivet(x, y, scale, bolt, t_head, t_nut, t_between);
    else if (bolt->type == BOLT_TYPE_PIN)
        Draw_Pin(x, y, scale, bolt, t_head, t_nut, gap);
    else
        Draw_Bolt(x, y, scale, bolt, t_head, t_nut, t_between);
    pxFgc(old);
}

void Mask_Draw_Bolt_Picture(int x, int y, double scale, const Bolt_Rec *bolt, int t_head, int t_nut,
                            int t_between, int gap)
{
    Mask_Draw_Fastener(x, y, scale, bolt, t_head, t_nut, t_between, gap);
}
