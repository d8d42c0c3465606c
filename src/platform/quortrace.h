// A record of the drawing calls of the windowing stand-in, for tests that
// check what a sketch drew (shapes, colours, texts) rather than its pixels.
// Off by default; while on, every drawing call that reaches the screen adds
// one entry with the pen it drew with.
#pragma once

#include <string>
#include <vector>

enum Quorwin_Draw_Kind {
    QUORWIN_DRAW_RECT,       // v: left, top, right, bottom
    QUORWIN_DRAW_LINE,       // v: x1, y1, x2, y2 (width 1, the line pattern)
    QUORWIN_DRAW_FILL,       // v: x0, y0, x1, y1, ... (a filled polygon)
    QUORWIN_DRAW_THICK_LINE, // v: x1, y1, x2, y2 (width)
    QUORWIN_DRAW_ARC,        // v: a, b, cx, cy, sx, sy, ex, ey, mode
    QUORWIN_DRAW_TEXT,       // v: x, y (text)
    QUORWIN_DRAW_BOX_TEXT,   // v: left, top, right, bottom, flags (text)
    // v: x, y of the anchor, flags (text, angle, size, anchor_along, anchor_across)
    QUORWIN_DRAW_TURNED_TEXT,
};

struct Quorwin_Draw_Rec {
    Quorwin_Draw_Kind kind;
    int colour; // 0xRRGGBB
    int width;
    unsigned pattern; // 0 solid
    int font;         // the font number as selected
    std::vector<int> v;
    std::string text; // code page 850
    int mode = 0;     // drawing mode (pxSBop): 0 paints, 3 exclusive or
    // Turned texts: the base line's angle as drawn (radians, counter-clockwise,
    // never pointing left), the character height in pixels, and what lies on
    // the anchor: along the base line the text's start (0), middle (1) or end
    // (2); across it the text's middle (0), base line (1) or top (2).
    double angle = 0;
    double size = 0;
    int anchor_along = 0, anchor_across = 0;
    // Rectangles and filled polygons painted through the user fill pattern:
    // its 16 rows; empty for a solid fill.
    std::vector<int> fill_pattern;
};

// Starts a fresh record (on 1) or stops recording (0); the entries stay
// until the next start.
void Quorwin_Record_Draws(int on);
const std::vector<Quorwin_Draw_Rec> &Quorwin_Draw_Log(void);

// Called by the drawing calls.
int Quorwin_Recording_Draws(void);
void Quorwin_Log_Draw(Quorwin_Draw_Kind kind, int colour, int width, unsigned pattern, int font,
                      std::vector<int> v, const char *text = nullptr, int mode = 0);
void Quorwin_Log_Draw_Rec(Quorwin_Draw_Rec rec);
