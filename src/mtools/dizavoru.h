// DizaVoru drawing file: a text drawing format read by the desktop's drawing
// viewer. While a file is open every plot primitive writes its shape a second
// time into it as entities, in drawing units (turned by the window rotation,
// not scaled; y mirrored when the window's y axis runs downward).
//
// A position's plot files ("%s%04d.SPF", "%s%03da.SPF", ...) are such files.
// `Plot_Create_DizaVoru_File` opens one for a drawing written whole: the file
// is written under a temporary name and only `Plot_Close_DizaVoru` puts it in
// place, so an interrupted drawing never replaces the previous file.
#pragma once

#include <cstddef>
#include <cstdio>

extern FILE *dizavoru_file; // the open drawing file or null

// Room for a plot file name built from a base path of up to 260 characters,
// a position number of up to 11 characters and the ending "a.SPF".
enum { PLOT_FILE_NAME_SIZE = 280 };

typedef void (*Plot_View_Header_Writer)(FILE *file, const char *title, double origin_x, double origin_y,
                                        double width, double height);

// Starts a drawing on an open file: header with tables, then "*ENTITIES".
// The title is formatted (at most 255 characters); a finished title is passed
// as the argument of "%s". A null file leaves the library closed.
void Plot_Open_DizaVoru(FILE *file, double x1, double y1, double x2, double y2, double scale, double rotation,
                        const char *title_format, ...) __attribute__((format(printf, 8, 9), nonnull(8)));
void Plot_Open_DizaVoru_Grey(FILE *file, double x1, double y1, double x2, double y2, double scale,
                             double rotation, const char *title_format, ...)
    __attribute__((format(printf, 8, 9), nonnull(8)));
void Plot_Open_DizaVoru_With_Header(FILE *file, double x1, double y1, double x2, double y2, double scale,
                                    double rotation, const char *title,
                                    Plot_View_Header_Writer header_writer);
void Write_Plot_View_Header(FILE *file, const char *title, double origin_x, double origin_y, double width,
                            double height);
void Write_Plot_View_Header_Grey(FILE *file, const char *title, double origin_x, double origin_y,
                                 double width, double height);

// Selections, shown in the next entities.
void Plot_Select_Pen(int n);       // 0 .. 7 * pv_color_count + 6
void Plot_Select_Filling(int n);   // -1 (none) .. 3 * pv_color_count + 2
void Plot_Select_Line_Type(int n); // 0 .. 3
void Plot_Select_Font(int n);      // 0 .. 11
void Plot_Set_Layer(int n);        // writes the layer switch, 0 .. 4

// Writes "*EOI", closes the file (putting a created plot file in place) and
// leaves the library closed; nothing when no file is open.
void Plot_Close_DizaVoru(void);

// Plot file names. Builds "%s%04d.SPF" (suffix 0) or "%s%03d<suffix>.SPF" from
// the base path and the position id into the buffer. Returns 1 when the name
// fits, else 0 with an empty buffer, so that no cut name is ever opened.
[[nodiscard]] int Plot_Build_File_Name(char *buffer, size_t size, const char *base_path, int position_id,
                                       char suffix);

// Opens a plot file for a drawing written whole (see above); null on failure.
// The stream is handed to Plot_Open_DizaVoru; Plot_Close_DizaVoru finishes it.
FILE *Plot_Create_DizaVoru_File(const char *path);
// Gives up a created plot file without a drawing: the old file stays as it was.
void Plot_Discard_DizaVoru_File(FILE *file);

// A report and its plot files are put in place together: while a document
// holds them (Plot_Hold_Files_For_Document(1); Plot_Holding_Files gives 1),
// Plot_Close_DizaVoru only finishes a created plot file, and
// Plot_Publish_With_Document puts the held files and the document's file in
// place in one step (Util_Publish_Atomic: 0, or 1 with none of them in place;
// also 1 with none, when a plot file drawn meanwhile could not be made or
// finished) and ends the holding. Holding ended with 0, or the process's
// normal end, drops what is held.
struct Util_Atomic_Rec;
void Plot_Hold_Files_For_Document(int on);
int Plot_Holding_Files(void);
[[nodiscard]] int Plot_Publish_With_Document(Util_Atomic_Rec *document);

// The plot files put in place by Plot_Close_DizaVoru since the last
// Plot_Forget_Written_Files, in the order they were written (full names as
// built): what a command that writes the report can tell the user.
void Plot_Forget_Written_Files(void);
int Plot_Written_File_Count(void);
const char *Plot_Written_File(int index); // null outside 0 .. count - 1

// Entity writers used by the primitives. Points are turned and unscaled; the
// writers mirror y themselves. Each does nothing while no file is open.
double Plot_DizaVoru_Y(double y);
void Plot_DizaVoru_Line(double x1, double y1, double x2, double y2);
// "-area / holes filling\n"; each loop then writes its own edge count.
void Plot_DizaVoru_Area(int holes);
// Loop of straight edges. kind 0: edges "0 0 0.0"; 1: polygon edges "0 1 0.0";
// 2: box edges, the last one with 4 decimals.
void Plot_DizaVoru_Loop(int n, const double *xs, const double *ys, int kind);
// Loop of two half circles about the centre.
void Plot_DizaVoru_Circle_Loop(double cx, double cy, double r);
// Text entity; angle_mode 0: the angle given, 1: fixed "0.", 2: fixed "90.".
void Plot_DizaVoru_Text(const char *text, int align, double x, double y, int angle_mode, double angle_deg);
void Plot_DizaVoru_Open_Group(void);
void Plot_DizaVoru_Close_Group(void);
