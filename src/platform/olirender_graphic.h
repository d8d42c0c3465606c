// Drawing of the graphics blocks of the output document: the records of a
// "#SHOWGRAFIC" block (kept as written by the reader in olirender.h) are
// turned into a list of shapes in paper centimetres, which is then written as
// an inline SVG picture for the HTML page or drawn with cairo for the PDF.
//
// What the drawing makes of the records (coordinates are paper centimetres
// in the block's window; the window line gives x from, x to, y from, y to,
// the first corner being the lower left one on paper, so a window whose y
// runs from a larger to a smaller value has its y axis downwards):
//   1 line; 2 and 3 a text at a point (left end of the baseline); 9 and 10 a
//   text with an anchor (200 + 1 left, 2 centre or 4 right + 0 baseline,
//   8 middle or 24 top, + 256 turned by 90 degrees; left and bottom are the
//   sides toward the smaller x and y of the window, so they change places
//   with right and top on paper where the window's axis is reversed); 3 and
//   10 are turned by the angle of the last record 14 (degrees,
//   counterclockwise on paper);
//   13 text height (height of the capitals, cm); 7 a font by the paragraph
//   format codes (sets the height, 5 is bold); 4 pen: a line width by the
//   pen number; 6 line width in cm; 38 line type (dash and gap lengths in
//   cm; none: solid); 50 drawing colour (lines, texts and areas); 51 colour
//   of hatch lines; 62 a colour by the number of the 30 plot colours;
//   20 filling of the areas that follow; 18 filled polygon (even-odd rule,
//   so a ring's inner circle stays open); 24 filled rectangle; 27 symbol of
//   a symbol file (drawn as a small framed placeholder with the file's name,
//   its top left corner at the point); 75 picture (embedded PNG, BMP or JPEG
//   bytes are shown, anything else as a placeholder with the name);
//   30 and 31 bracket an element: what it sets is undone at its end.
//   Records 8, 16, 21, 23, 34, 52, 53, 59, 60 and 61 show nothing.
// Fillings: 0 blank (the area is covered in paper white), 1 and 34 hatched
// rising, 19 and 43 hatched falling, 11 and 26 cross-hatched (the area in
// the drawing colour, the hatch lines darker), every other number solid in
// the drawing colour; areas before the first record 20 are solid.
#pragma once

#include <string>
#include <vector>

#include "platform/olirender.h"

typedef struct _cairo cairo_t;

enum {
    RENDER_SHAPE_LINE,    // xs, ys: the two ends
    RENDER_SHAPE_AREA,    // xs, ys: the corners
    RENDER_SHAPE_TEXT,    // xs[0], ys[0]: the anchor point
    RENDER_SHAPE_SYMBOL,  // xs[0], ys[0]: top left corner; w_cm, h_cm
    RENDER_SHAPE_PICTURE, // as the symbol; bytes and mime when it can be shown
};

enum {
    RENDER_FILL_SOLID,
    RENDER_FILL_BLANK,
    RENDER_FILL_HATCH_RISING,  // lines from lower left to upper right
    RENDER_FILL_HATCH_FALLING, // lines from upper left to lower right
    RENDER_FILL_CROSS,
};

enum { RENDER_ALIGN_LEFT, RENDER_ALIGN_CENTRE, RENDER_ALIGN_RIGHT };
enum { RENDER_ALIGN_BASELINE, RENDER_ALIGN_MIDDLE, RENDER_ALIGN_TOP };

// One shape. Points are centimetres from the top left corner of the window
// box, x to the right and y downwards (as SVG and cairo count).
struct Render_Shape_Rec {
    int kind;
    std::vector<double> xs, ys;
    int colour;                  // 0xRRGGBB: line, text or area colour
    double width_cm;             // line width
    std::vector<double> dash_cm; // dash and gap lengths; empty: solid
    int fill;                    // RENDER_FILL_* of an area
    int hatch_colour;            // 0xRRGGBB of the hatch lines
    std::string text;            // UTF-8: text, or the name of a symbol or picture
    double height_cm;            // height of the capitals of a text
    double angle_deg;            // text direction, counterclockwise on paper
    int h_align, v_align;        // RENDER_ALIGN_*
    int bold;
    double w_cm, h_cm;                // size of a symbol or picture
    std::string mime;                 // picture: "image/png", "image/bmp", "image/jpeg"; "" placeholder
    int pixels_w, pixels_h;           // picture: its size in pixels
    std::vector<unsigned char> bytes; // picture: the file's bytes
};

struct Render_Drawing_Rec {
    double width_cm, height_cm; // the window box
    std::vector<Render_Shape_Rec> shapes;
};

// Width in cm of the line of a pen number (record 4).
double Render_Pen_Width_Cm(int pen);
// RENDER_FILL_* of a filling number (record 20).
int Render_Filling_Pattern(int filling);
// The colour 0xRRGGBB of one of the 30 plot colours, or -1 for an unset one.
int Render_Plot_Colour(int number);

// A number for SVG, CSS and data attributes: at most three decimals,
// trailing zeros removed, "0" for -0 and for a value that is not finite.
std::string Render_Css_Number(double v);

// Turns the records of a graphics block into shapes. 0, or -1 for a null
// argument or when memory runs out.
[[nodiscard]] int Render_Graphic_Drawing(const Render_Graphic_Rec *graphic, Render_Drawing_Rec *drawing);
// The size of the graphic's window box in cm (at least 0.5 by 0.3), the size
// of its drawing; 1, or 0 for a box that is not finite (then 10 by 5).
[[nodiscard]] int Render_Graphic_Window_Size(const Render_Graphic_Rec *graphic, double *w, double *h);

// The drawing as one inline <svg> element of the shown size in cm (the
// drawing is scaled to it). id is unique in the page; the pattern ids of
// the drawing begin with it.
std::string Render_Drawing_Svg(const Render_Drawing_Rec &drawing, double shown_w_cm, double shown_h_cm,
                               const std::string &id);

// Draws the drawing with its top left corner at (left, top) in the device
// units of cr, unit device units a centimetre. The state of cr is kept.
void Render_Drawing_Cairo(cairo_t *cr, const Render_Drawing_Rec &drawing, double left, double top,
                          double unit);

// An uncompressed BMP (1, 4, 8, 24 or 32 bits a pixel) as a cairo image
// surface (the caller destroys it), or null when it cannot be read.
typedef struct _cairo_surface cairo_surface_t;
cairo_surface_t *Render_Decode_Bmp(const std::vector<unsigned char> &bytes);
// A BMP as above or a PNG as a cairo image surface, or null.
cairo_surface_t *Render_Decode_Picture(const std::vector<unsigned char> &bytes);
