// The drawing back end of the windowing stand-in and of the document viewer:
// everything that needs cairo. The program does not link it: it lives in the
// shared object zugverb_screen.so beside the program and is loaded the first
// time a window, a picture or a rendered document is made, so that a refresh
// loads no graphics library. Text widths need no back end (fontmetrics.h).
#pragma once

#include <cstddef>
#include <cstdio>

// What a drawing call of the screen takes from the windowing state.
struct Screen_Pen_Rec {
    int colour;  // 0xRRGGBB
    int view[4]; // view port: left, top, right, bottom (absolute pixels)
    int font;    // 0 normal, 1 bold, 2 small (every other number: normal)
    int mode;    // 0 paints; 3 exclusive or: lines, rectangles, polygons and arcs turn the
                 // bits of the colour over in the pixels they cover
};

struct Screen_Backend_Rec {
    // The screen surface of width x height pixels, painted white; 1, or 0
    // when it cannot be made. exit drops it (and is harmless without one).
    int (*init)(int width, int height);
    void (*exit)(void);
    int (*save_png)(const char *path); // 1 written
    void (*rect)(const Screen_Pen_Rec *pen, int left, int top, int right, int bottom);
    void (*line)(const Screen_Pen_Rec *pen, int x1, int y1, int x2, int y2);
    // Texts are code page 850.
    void (*text)(const Screen_Pen_Rec *pen, int x, int y, const char *text);
    void (*box_text)(const Screen_Pen_Rec *pen, int left, int top, int right, int bottom, const char *text,
                     int length, int flags);
    // The advance of a text in a font as cairo measures it (for the test of
    // the shipped font metrics and their generator).
    double (*measure)(int font, const char *text, int length);
    void (*flush)(void);
    // Draws the BMP or PNG file's bytes: the source box of the picture (clipped to
    // it) scaled into the target box; pixels of colour key (0xRRGGBB, or -1
    // for none) left out. 1 drawn, 0 when the bytes are no picture.
    int (*draw_bmp)(const Screen_Pen_Rec *pen, const unsigned char *bytes, size_t size, const int source[4],
                    const int target[4], int key);
    // Renders a document read from in, opened from in_path, into out
    // (OLI_RENDER_HTML or OLI_RENDER_PDF of oliview.h); 0, or -1.
    int (*render)(FILE *in, const char *in_path, FILE *out, int kind);

    // Filled polygon of n corners.
    void (*fill)(const Screen_Pen_Rec *pen, int n, const int *x, const int *y);
    // Line of a width in pixels; a pattern of 32 bits (bit 31 first, one bit
    // a pixel) dashes it, 0 draws it solid.
    void (*thick_line)(const Screen_Pen_Rec *pen, int x1, int y1, int x2, int y2, int width,
                       unsigned pattern);
    // Outline of an ellipse with the half axes a, b about (cx, cy), from the
    // angle of the start point to that of the end point; mode 1 runs the short
    // way round, every other mode clockwise on the screen.
    void (*arc)(const Screen_Pen_Rec *pen, int a, int b, int cx, int cy, int sx, int sy, int ex, int ey,
                int mode);
    // One-colour mask: rows of bytes_per_row bytes, the high bit of the first
    // byte the leftmost pixel; set bits are painted into the box.
    void (*mask)(const Screen_Pen_Rec *pen, int left, int top, int right, int bottom,
                 const unsigned char *bits, int bytes_per_row);
    // Copies the pixels of a box (clipped to the screen) into a buffer of
    // width x height 32-bit pixels, and back.
    int (*save_rect)(int left, int top, int right, int bottom, unsigned *pixels);
    void (*restore_rect)(int left, int top, int right, int bottom, const unsigned *pixels);
    // The colour 0xRRGGBB of a pixel, -1 outside the screen.
    int (*pixel)(int x, int y);

    // The window: opens one of the display's size (its size comes back),
    // shows the surface, delivers input. open returns 1, or 0 with a reason
    // in the buffer.
    int (*open_window)(const char *title, int *width, int *height, char *reason, size_t reason_size);
    void (*close_window)(void);
    void (*set_title)(const char *title); // code page 850
    void (*present)(void);
    // Waits at most timeout milliseconds (negative: without end) for the next
    // input event; 1 with the event, 0 when none came.
    int (*next_event)(struct Screen_Event_Rec *event, int timeout);
    // The desktop's clipboard as code-page-850 text (the buffer holds at most
    // size - 1 bytes and a zero); the number of bytes, 0 when empty.
    int (*get_clipboard)(char *buffer, int size);
    void (*set_clipboard)(const char *text);

    // The window's pointer: shown (1) or hidden (0), and moved to a point of
    // the screen. Both do nothing without a window.
    void (*show_pointer)(int visible);
    void (*warp_pointer)(int x, int y);

    // Turned texts and patterned fills (pxRTxt, pxGBTt and pxSUFA of quorwin.h).
    // Glyph k of the text starts offsets[k] pixels along the base line from the
    // anchor; each glyph is drawn widened by the text's expansion.
    void (*turned_text)(const Screen_Pen_Rec *pen, const struct Screen_Turned_Text_Rec *turned,
                        const char *text, int length, const double *offsets);
    // Filled polygon of n corners painted through a pattern of 16 rows of 16
    // pixels (bit 15 the leftmost), repeated from the screen's origin: only
    // the pixels of set bits take the colour.
    void (*pattern_fill)(const Screen_Pen_Rec *pen, int n, const int *x, const int *y, const int *rows);

    // How the program ends when the window's display goes away while the
    // window is open (the X server ended): the next window opened calls end,
    // which does not return, in place of the display library's own end
    // (Xlib's line and exit code 1). Null: the library's own.
    void (*end_when_display_goes)(void (*end)(void));
};

// A turned text: its anchor, the angle of its base line (radians, counter-
// clockwise as on paper), the font size in pixels and weight (1 bold, else
// normal), the width factor of its glyphs, and what lies on the anchor across
// the base line: the text's middle (0), its base line (1) or its top (2).
struct Screen_Turned_Text_Rec {
    double x, y;
    double angle;
    double size;
    int weight;
    double expansion;
    int across;
};

// One input event of the window.
enum {
    SCREEN_EVENT_MOTION = 1,
    SCREEN_EVENT_BUTTON_DOWN,
    SCREEN_EVENT_BUTTON_UP,
    SCREEN_EVENT_WHEEL,
    SCREEN_EVENT_KEY,
    SCREEN_EVENT_CLOSE,
    SCREEN_EVENT_EXPOSE,
};

struct Screen_Event_Rec {
    int kind;
    int x, y;   // pointer position
    int button; // 1 left, 2 right (buttons)
    int wheel;  // positive away from the user (wheel)
    int key;    // key code of the form kit (keys, quorwin.h)
};

// The back end of the shared object; null (with one message on standard
// error) when it cannot be loaded. Loaded once, on the first call.
const Screen_Backend_Rec *Screen_Backend(void);

// The entry point the shared object exports (and the back end of tests that
// link the drawing code themselves).
extern "C" const Screen_Backend_Rec *Zv_Screen_Backend(void);
