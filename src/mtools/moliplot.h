// Plot library: the graphics records of sketches in the output document.
//
// A sketch is a "#SHOWGRAFIC" block of numbered text records. The block is
// opened by a window start that maps drawing coordinates to paper centimetres;
// the shared drawing state lives in the one global `plot_window`. Every
// primitive writes its records into the graphics stream and, while a DizaVoru
// drawing file is open (dizavoru.h), the same shape once more as entities of
// that file. A null graphics stream makes every primitive silent.
//
// This header holds the record set as a whole: the window, element brackets,
// fillings, the stream switch, mappings, the bounding box, colours, line types
// and style blocks. The shapes, texts, dimension lines and arrows have their
// own headers, included at the end so that a sketch needs only this one.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "output/textfmt.h"

struct Plot_Window_State {
    FILE *plot_doc_stream;   // the graphics stream; null: primitives are silent
    FILE *saved_stream;      // one save slot of Plot_Push_Stream
    double scale_x, scale_y; // paper centimetres per drawing unit
    double scale_max;        // the larger of the two
    double rotation;         // radians; points are turned by minus this angle
    double text_angle;       // radians, relative to the drawing
    double mirror_sign;      // +1.0 when x and y run the same way, else -1.0
    int x_sense;             // 1: x grows from the first to the second corner, else 3
    int y_sense;             // 0: y grows, else 2 (DizaVoru y is mirrored)
    int y_down;              // 1 when y_sense is 2
    double flip_sum;         // y1 + y2 of the window; a mirrored y is flip_sum - y
    int stagger;             // toggle of dimension texts that do not fit
    int dimension_end_flags; // bits for the dimension end marks
    double bbox_xmin, bbox_ymin, bbox_xmax, bbox_ymax; // drawing coordinates, unturned
    double saved_text_angle, saved_rotation;           // save slot of the element brackets
    int saved_pen, saved_filling, saved_line_type, saved_font;
    int pv_pen, pv_filling, pv_line_type, pv_font; // DizaVoru selections; filling -1: none
    double pv_scale;                               // DizaVoru scale (cm per drawing unit)
    int pv_next_point, pv_next_entity;             // DizaVoru numbering
    int pv_color_count;                            // number of DizaVoru colours
};

extern Plot_Window_State plot_window;
extern int plot_extended_mode; // start 1
extern int plot_fillings_on;   // start 1

// Six caption lines of a graphics block, in two groups of three.
struct Plot_Caption_Block {
    char line[6][80];
};

// The 18 scale denominators from which Plot_Choose_Scale picks.
extern const int plot_scale_tab[18];

// Window start: writes the block header and makes the stream the graphics stream.
// Rotation in radians; every caller of this system passes no captions.
void Plot_Begin_Window(FILE *stream, double x1, double y1, double x2, double y2, double scale_x,
                       double scale_y, double rotation, const Plot_Caption_Block *captions = nullptr);
void Plot_Begin_Window_Uniform(FILE *stream, double x1, double y1, double x2, double y2, double scale,
                               double rotation, const Plot_Caption_Block *captions);
void Plot_Begin_Window_Plain(FILE *stream, double x1, double y1, double x2, double y2, double scale_x,
                             double scale_y);

// One graphic element; one save slot, so elements do not nest.
void Plot_Begin_Element(void);
void Plot_End_Element(void);

void Plot_Set_Filling(int n);
void Plot_Set_Fillings_On(int flag);
void Plot_Set_Extended_Mode(int flag);
int Plot_Get_Extended_Mode(void);
void Plot_Push_Stream(FILE *stream);
void Plot_Pop_Stream(void);
// The stream is being closed: the window forgets it (as the graphics stream
// and in the save slot), so that a later drawing without a stream of its own
// writes nothing instead of writing to a closed file.
void Plot_Forget_Stream(FILE *stream);
void Plot_Set_Text_Angle(double angle);
double Plot_Get_Text_Angle(void);
void Plot_Paper_To_Drawing(double length, double *out_dx, double *out_dy);
void Plot_Map_To_Paper(double x, double y, double *out_px, double *out_py);
int Plot_Choose_Scale(double paper_w, double paper_h, double object_w, double object_h);
void Plot_Reset_Bounding_Box(void);
void Plot_Get_Bounding_Box(double *out_xmin, double *out_ymin, double *out_xmax, double *out_ymax);
void Plot_Set_Dimension_End_Flags(int bits);
// A record of one whole number: head, the number as "%d" prints it, a line end.
void Plot_Write_Int_Record(const char *head, int value);
// A record of one real: head, the real as "%lf" prints it, a line end.
void Plot_Write_Real_Record(const char *head, double value);
// The records that start every report sketch in the open graphics block
// (" 8 6", " 7 9", " 4 1", the solid line type) and the dimension end flags 8.
void Plot_Write_Sketch_Start(void);

// The document format level of the output-list writer, kept beside the plot state.
void Oli_Set_Format_Level(int level);
int Oli_Get_Format_Level(void);

// Colours: two slots (drawing colour, record "50"; second colour, record "51"),
// each with a lightness percentage. Records are written in extended mode only.
void Plot_Set_Color_RGB(int r, int g, int b);
void Plot_Set_Color_Packed(int packed);
void Plot_Set_Color_Lightness(double percent);
void Plot_Set_Color2_RGB(int r, int g, int b);
void Plot_Set_Color2_Packed(int packed);
void Plot_Set_Color2_Lightness(double percent);
int Plot_Pack_RGB(int r, int g, int b);
void Plot_Unpack_RGB(int packed, int *out_r, int *out_g, int *out_b);
void Plot_Adjust_Lightness(int *r, int *g, int *b, double percent);
int Plot_Lighten_Color(int packed, double percent);
int Plot_Darken_Color(int packed, double percent);

// Line type record " 38": 1 dashed, 2 fine dashed, 3 dash and dot, 4 sparse dots, else solid.
void Plot_Set_Line_Type(int kind);

// Style blocks (extended mode only).
void Plot_Begin_Style_Block(void);
void Plot_Style_Block_Divider(void);
void Plot_End_Style_Block(void);
void Plot_Write_Style_Block(int colour_number, int filling);

// Library internals shared by the plot sources.
// Turns a point by the window rotation (not scaled).
void Plot_Turn_Point_General(double x, double y, double *out_x, double *out_y);
inline void Plot_Turn_Point(double x, double y, double *out_x, double *out_y)
{
    // Most drawings are not turned. The turn by +0 multiplies by cos 0 = 1 and
    // sin 0 = 0, which these two lines do without the call; they keep what
    // the products give to a negative zero, an infinity and a NaN.
    const double r = plot_window.rotation;
    if (r == 0.0 && !std::signbit(r)) {
        *out_x = x + 0.0 * y;
        *out_y = y - 0.0 * x;
        return;
    }
    Plot_Turn_Point_General(x, y, out_x, out_y);
}
// Widens the bounding box by a point in unturned drawing coordinates.
inline void Plot_Widen_Bounding_Box(double x, double y)
{
    Plot_Window_State &w = plot_window;
    if (x < w.bbox_xmin) w.bbox_xmin = x;
    if (x > w.bbox_xmax) w.bbox_xmax = x;
    if (y < w.bbox_ymin) w.bbox_ymin = y;
    if (y > w.bbox_ymax) w.bbox_ymax = y;
}
// An angle above 2 pi reduced by whole turns into (0, 2 pi]; others unchanged.
double Plot_Reduce_Angle(double a);

// A record put together in a buffer of its own and written in one piece when
// it ends (or in pieces of the buffer's size when it is long): the same bytes
// as Util_Fprintf writes for the record's format, without parsing a format.
// A null stream writes nothing, as Util_Fprintf does.
class Plot_Record {
public:
    explicit Plot_Record(FILE *s) : s_(s) {}
    ~Plot_Record() { Flush(); }
    Plot_Record(const Plot_Record &) = delete;
    Plot_Record &operator=(const Plot_Record &) = delete;

    void Put(const char *text, size_t n)
    {
        if (!s_) return;
        if (n > static_cast<size_t>(buffer_ + sizeof buffer_ - p_)) {
            Flush();
            if (n > sizeof buffer_) {
                fwrite(text, 1, n, s_);
                return;
            }
        }
        std::memcpy(p_, text, n);
        p_ += n;
    }
    void Put(const char *text) { Put(text, std::strlen(text)); }
    // The value as "%lf" prints it.
    void Put_Fixed(double v)
    {
        if (!s_) return;
        if (buffer_ + sizeof buffer_ - p_ < UTIL_FIXED_MAX) Flush();
        p_ += Util_Format_Fixed(p_, v, 6);
    }
    // A blank and the value as " %lf" prints it.
    void Put_Real(double v)
    {
        Put(" ");
        Put_Fixed(v);
    }
    // The value as "%d" prints it.
    void Put_Int(int v)
    {
        char text[16];
        const std::to_chars_result r = std::to_chars(text, text + sizeof text, v);
        Put(text, static_cast<size_t>(r.ptr - text));
    }
    // Room for n bytes (at most the buffer's size) at the end of the record:
    // the caller writes there and keeps what it wrote with Advance.
    char *Reserve(size_t n)
    {
        if (n > static_cast<size_t>(buffer_ + sizeof buffer_ - p_)) Flush();
        return p_;
    }
    void Advance(size_t n) { p_ += n; }
    bool Active() const { return s_ != nullptr; }
    void Flush()
    {
        if (s_ && p_ > buffer_) fwrite(buffer_, 1, static_cast<size_t>(p_ - buffer_), s_);
        p_ = buffer_;
    }

private:
    FILE *s_;
    char buffer_[4096];
    char *p_ = buffer_;
};

#include "mtools/dizavoru.h"
#include "mtools/moliarrow.h"
#include "mtools/molidim.h"
#include "mtools/moliplot_shapes.h"
#include "mtools/moliplot_text.h"
