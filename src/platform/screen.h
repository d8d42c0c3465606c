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
    // Draws the BMP file's bytes: the source box of the picture (clipped to
    // it) scaled into the target box; pixels of colour key (0xRRGGBB, or -1
    // for none) left out. 1 drawn, 0 when the bytes are no picture.
    int (*draw_bmp)(const Screen_Pen_Rec *pen, const unsigned char *bytes, size_t size, const int source[4],
                    const int target[4], int key);
    // Renders a document read from in into out (OLI_RENDER_HTML or
    // OLI_RENDER_PDF of oliview.h); 0, or -1.
    int (*render)(FILE *in, FILE *out, int kind);
};

// The back end of the shared object; null (with one message on standard
// error) when it cannot be loaded. Loaded once, on the first call.
const Screen_Backend_Rec *Screen_Backend(void);

// The entry point the shared object exports (and the back end of tests that
// link the drawing code themselves).
extern "C" const Screen_Backend_Rec *Zv_Screen_Backend(void);
