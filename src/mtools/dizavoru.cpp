// DizaVoru drawing file: header and tables, selections, entity writers and the
// position's plot files.
#include "mtools/dizavoru.h"

#include <cstdarg>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "mtools/mavo.h"
#include "mtools/mgeom.h"
#include "mtools/moliplot.h"
#include "mtools/oliframe.h"
#include "output/atomstate.h"
#include "output/basepath.h"
#include "platform/kiv.h"

// The stream the entity writers print to. open_drawing sets it, even to null, and
// Plot_Close_DizaVoru clears it, so drawing calls belong between those two.
FILE *dizavoru_file = nullptr;

namespace {

// The plot file created by Plot_Create_DizaVoru_File, put in place at the close.
Util_Atomic_Rec created_plot_file = {nullptr, "", ""};

// Plot files closed while their document is written: finished, waiting to be
// put in place together with it. Whatever is still held when the process
// ends normally is dropped (its document never came). A plot file that could
// not be made or finished while they are held fails their document too: the
// report is then not put in place beside the old plot file.
struct Held_Plot_Files {
    // While set, Plot_Close_DizaVoru keeps finished plot files in rec instead of putting them in
    // place.
    bool holding = false;
    // Stays set until Drop, so one failed plot file is still known when Plot_Publish_With_Document
    // runs, however many succeed after it.
    bool failed = false;
    int count = 0;
    // Entries below count are finished files owned by this struct. Once all eight slots are taken,
    // Plot_Close_DizaVoru puts further files in place at once.
    Util_Atomic_Rec rec[8] = {};
    ~Held_Plot_Files() { Drop(); }
    void Drop()
    {
        // Leaves holding as it is; only Plot_Hold_Files_For_Document and
        // Plot_Publish_With_Document change that.
        for (int i = 0; i < count; i++) Util_Abort_Atomic(&rec[i]);
        count = 0;
        failed = false;
    }
};
Held_Plot_Files held_plot_files;

// The plot files put in place since they were last forgotten (made on first
// use: a refresh never asks for them).
std::vector<std::string> &Written_Files(void)
{
    static std::vector<std::string> files;
    return files;
}

void format_title(char *title, size_t size, const char *format, va_list args)
{
    // Gives an empty title for a null format; vsnprintf cuts a long one to size - 1 bytes.
    title[0] = '\0';
    if (format) vsnprintf(title, size, format, args);
}

// Turns the window corners and hands their extent to the header writer.
void open_drawing(FILE *file, double x1, double y1, double x2, double y2, double scale, double rotation,
                  const char *title, Plot_View_Header_Writer header_writer)
{
    Plot_Window_State &w = plot_window;
    dizavoru_file = file;
    // Set before the header is written, because write_coordinates_and_layers reads it. It is
    // stored even when the file is null.
    w.pv_scale = scale;
    if (!file) return;
    double xs[4] = {x1, x2, x1, x2}, ys[4] = {y1, y1, y2, y2};
    // All four corners are needed, since a turned window has a different bounding box: a 4 by 2
    // window after a quarter turn is 2 wide and 4 high.
    Geom2d_Transform_Points(xs, ys, 4, 0.0, 0.0, rotation, 1.0);
    double xmin = xs[0], xmax = xs[0], ymin = ys[0], ymax = ys[0];
    for (int i = 1; i < 4; i++) {
        if (xs[i] < xmin) xmin = xs[i];
        if (xs[i] > xmax) xmax = xs[i];
        if (ys[i] < ymin) ymin = ys[i];
        if (ys[i] > ymax) ymax = ys[i];
    }
    // The origin is passed unscaled and the size scaled. With x from -2 to 8 and scale 0.5, the
    // origin is 2 and the width 5; write_coordinates_and_layers later scales the origin to 1.
    header_writer(file, title, -xmin, -ymin, scale * (xmax - xmin), scale * (ymax - ymin));
    Util_Fprintf(file, "*ENTITIES\n");
    Util_Fprintf(file, "-setcoorsys 0\n");
    Util_Fprintf(file, "-setlayer %d\n", 0);
    // Every drawing starts with the first entry of each table, whatever was selected for the
    // previous one.
    w.pv_line_type = 0;
    w.pv_font = 0;
    w.pv_pen = 0;
    w.pv_filling = 0;
}

void write_pens(FILE *f)
{
    static const char *const pen_widths[7] = {"0.180000", "0.200000", "0.350000", "0.500000",
                                              "0.750000", "1.000000", "0.020000"};
    // Pen numbers are 7 * colour + width index, so colour 2 with width 0.500000 (index 3) is pen
    // 17. Colour 0 counts too, which gives 7 * (colours + 1) pens. Both headers, their fillings
    // and Plot_Select_Pen rely on this numbering.
    for (int c = 0; c <= plot_window.pv_color_count; c++)
        for (int k = 0; k < 7; k++) Util_Fprintf(f, " %d  %s %d\n", 7 * c + k, pen_widths[k], c);
}

void write_coordinates_and_layers(FILE *f, double origin_x, double origin_y)
{
    double s = plot_window.pv_scale;
    Util_Fprintf(f, "-coordinates 1\n");
    // The scale text is 100 / s rounded to a whole number: s = 2 gives 1:50. The scale must not be
    // zero.
    Util_Fprintf(f, " 0 «1:%.0lf» %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", 100.0 / s, 100.0 / s, origin_x * s,
                 origin_y * s);
    Util_Fprintf(f, "-layers 5\n 0 «Folie 1» 1 1 «Schnitt»\n 1 «Folie 2» 1 1 «Bewehrung»\n"
                    " 2 «Folie 3» 1 1 «Vermaßung»\n 3 «Folie 4» 1 1 «Schraffur»\n"
                    " 4 «Folie 5» 1 1 «Texte»\n");
    Util_Fprintf(f, "*EOT\n\n");
    // Numbering restarts here, not in open_drawing. A header writer given to
    // Plot_Open_DizaVoru_With_Header that does not pass through this function has to set both
    // counters itself.
    plot_window.pv_next_point = 1;
    plot_window.pv_next_entity = 1;
}

// Font table: name, two flags, height and slant of each of the twelve fonts.
struct font_row {
    const char *name;
    int bold;
    double height;
    double slant;
};
// The row index is the font number. The twelve rows must agree with the "-fonts 12" lines, the
// loops in both headers and the limit in Plot_Select_Font.
const font_row font_rows[12] = {
    {"« 0.18  normal  »", 0, 1.8, 0.0},  {"« 0.18  kursiv  »", 0, 1.8, 15.0},
    {"« 0.20  normal  »", 0, 2.0, 0.0},  {"« 0.20  kursiv  »", 0, 2.0, 15.0},
    {"« 0.35  normal  »", 1, 3.5, 0.0},  {"« 0.35  kursiv  »", 1, 3.5, 15.0},
    {"« 0.50  normal  »", 0, 5.0, 0.0},  {"« 0.50  kursiv  »", 0, 5.0, 15.0},
    {"« 0.70  normal  »", 1, 7.0, 0.0},  {"« 0.70  kursiv  »", 1, 7.0, 15.0},
    {"« 1.0   normal  »", 1, 10.0, 0.0}, {"« 1.0   kursiv  »", 1, 10.0, 15.0},
};

// Writes one edge at a final (mirrored) point and advances the numbering; ref
// is the point the edge leads to.
void write_edge(const char *format, double x, double y, int ref, double radius = 0.0)
{
    Plot_Window_State &w = plot_window;
    // The arguments always come in this order: entity, point, x, y, next point, pen, radius.
    // Formats without a place for the radius leave it out, as printf ignores surplus trailing
    // arguments.
    Util_Fprintf(dizavoru_file, format, w.pv_next_entity, w.pv_next_point, x, y, ref, w.pv_pen, radius);
    w.pv_next_entity++;
    w.pv_next_point++;
}

} // namespace

void Write_Plot_View_Header(FILE *f, const char *title, double origin_x, double origin_y, double width,
                            double height)
{
    // Each table announces its row count before its rows, and the counts derive from this number,
    // so a changed row loop needs its count changed as well. Five colours are written as fixed
    // rows, so the number must be at least 5.
    int colors = plot_window.pv_color_count;
    Util_Fprintf(f, "quor-DizaVoru (1.0)A\n%s\n%lf %lf\n0\n\n", title ? title : "", width, height);
    Util_Fprintf(f, "*TABLES\n");
    Util_Fprintf(f,
                 "-colors %d\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n"
                 " 5  255 255 0\n",
                 colors);
    // Colours above 5 are greys in steps of 20: colour 6 is 20 20 20 and colour 17 is 240 240 240,
    // the last one below 255.
    for (int i = 6; i <= colors; i++) {
        int g = 20 * (i - 5);
        Util_Fprintf(f, "%d  %d %d %d\n", i, g, g, g);
    }
    Util_Fprintf(f, "-pens %d\n", 7 * colors + 7);
    write_pens(f);
    Util_Fprintf(f, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n"
                    " 3 1 0 1.0 2.0\n");
    Util_Fprintf(f, "-fonts 12\n");
    for (int i = 0; i < 12; i++)
        Util_Fprintf(f, " %d %s 0 %d %lf 0.700000 3.000000 %lf 1\n", i, font_rows[i].name, font_rows[i].bold,
                     font_rows[i].height, font_rows[i].slant);
    // Three fillings for each colour from 0 up: with 5 colours that is 18, numbered 0 to 17, which
    // matches the limit in Plot_Select_Filling.
    Util_Fprintf(f, "-fillings %d\n", 3 * colors + 3);
    for (int c = 0; c <= colors; c++) {
        // Hatchings draw with the 0.020000 pen of their own colour (7 * c + 6), the third filling
        // with its 0.180000 pen (7 * c). Colour 2 has fillings 6, 7 and 8 with pens 20, 20 and 14.
        Util_Fprintf(f, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * c, 7 * c + 6);
        Util_Fprintf(f, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * c + 1, 7 * c + 6,
                     7 * c + 6);
        Util_Fprintf(f, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * c + 2, 7 * c);
    }
    write_coordinates_and_layers(f, origin_x, origin_y);
}

void Write_Plot_View_Header_Grey(FILE *f, const char *title, double origin_x, double origin_y, double width,
                                 double height)
{
    // Must come first, since the table sizes below derive from it. The value stays in plot_window
    // after the header, where the pen and filling limits use it too.
    plot_window.pv_color_count = 5;
    int colors = plot_window.pv_color_count;
    Util_Fprintf(f, "quor-DizaVoru (1.0)A\n%s\n%lf %lf\n0\n\n", title ? title : "", width, height);
    Util_Fprintf(f, "*TABLES\n");
    Util_Fprintf(f,
                 "-colors %d\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n"
                 " 4  198 198 198\n 5  230 230 230\n",
                 colors);
    // One more than the seven pens per colour: write_pens fills 0 to 41 and the extra pen below is
    // number 42.
    Util_Fprintf(f, "-pens %d\n", 7 * colors + 8);
    write_pens(f);
    Util_Fprintf(f, " %d  0.0001 %d\n\n", 7 * colors + 7, colors);
    Util_Fprintf(f, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n"
                    "4 1 0 0.1 20.0\n");
    Util_Fprintf(f, "-fonts 12\n");
    for (int i = 0; i < 12; i++) {
        // Only the label of the last font differs from the shared table; its height, slant and
        // flag still come from there.
        const char *name = i == 11 ? "« 1.00  kursiv  »" : font_rows[i].name;
        // The two formats differ only in blanks.
        if (i < 10)
            Util_Fprintf(f, "  %d %s 0 %d  %lf 0.700000 3.000000 %lf 1\n", i, name, font_rows[i].bold,
                         font_rows[i].height, font_rows[i].slant);
        else
            Util_Fprintf(f, " %d %s 0 %d %lf 0.700000 3.000000 %lf 1\n", i, name, font_rows[i].bold,
                         font_rows[i].height, font_rows[i].slant);
    }
    // One filling per colour from 0 to 5, using the 0.350000 pen of that colour, then two special
    // ones numbered 6 and 7, which makes 8.
    Util_Fprintf(f, "-fillings %d\n", colors + 3);
    for (int c = 0; c <= colors; c++) Util_Fprintf(f, " %d 00.0 1 0 0.20000 %d 0\n", c, 7 * c + 2);
    Util_Fprintf(f, " %d 0.000000 1   0 1.000000 1 0\n", colors + 1);
    Util_Fprintf(f, " %d 0.000000 1   0 10000.000000 1 4\n", colors + 2);
    write_coordinates_and_layers(f, origin_x, origin_y);
}

void Plot_Open_DizaVoru(FILE *file, double x1, double y1, double x2, double y2, double scale, double rotation,
                        const char *title_format, ...)
{
    // Longer titles are cut at 255 bytes.
    char title[256];
    va_list args;
    va_start(args, title_format);
    format_title(title, sizeof title, title_format, args);
    va_end(args);
    open_drawing(file, x1, y1, x2, y2, scale, rotation, title, Write_Plot_View_Header);
}

void Plot_Open_DizaVoru_Grey(FILE *file, double x1, double y1, double x2, double y2, double scale,
                             double rotation, const char *title_format, ...)
{
    char title[256];
    va_list args;
    va_start(args, title_format);
    format_title(title, sizeof title, title_format, args);
    va_end(args);
    open_drawing(file, x1, y1, x2, y2, scale, rotation, title, Write_Plot_View_Header_Grey);
}

void Plot_Open_DizaVoru_With_Header(FILE *file, double x1, double y1, double x2, double y2, double scale,
                                    double rotation, const char *title, Plot_View_Header_Writer header_writer)
{
    char bounded[256];
    // The title is copied as plain text, not used as a format, so percent signs in it stay as they
    // are.
    snprintf(bounded, sizeof bounded, "%s", title ? title : "");
    open_drawing(file, x1, y1, x2, y2, scale, rotation, bounded,
                 header_writer ? header_writer : Write_Plot_View_Header);
}

void Plot_Select_Pen(int n)
{
    // The last pen of the last colour, 41 with 5 colours. The limit follows the current colour
    // count, so select pens after opening the drawing.
    int top = 7 * plot_window.pv_color_count + 6;
    plot_window.pv_pen = n < 0 ? 0 : (n > top ? top : n);
}

void Plot_Select_Filling(int n)
{
    int top = 3 * plot_window.pv_color_count + 2;
    // Any negative number is kept as -1 rather than raised to 0, and Plot_DizaVoru_Area prints it
    // unchanged.
    plot_window.pv_filling = n < 0 ? -1 : (n > top ? top : n);
}

void Plot_Select_Line_Type(int n) { plot_window.pv_line_type = n < 0 ? 0 : (n >= 4 ? 3 : n); }

void Plot_Select_Font(int n) { plot_window.pv_font = n < 0 ? 0 : (n >= 12 ? 11 : n); }

// Written to the file at once, not stored like the other selections. The range 0 to 4 matches the
// five layers in the header.
void Plot_Set_Layer(int n) { Util_Fprintf(dizavoru_file, "-setlayer %d\n", n < 0 ? 0 : (n > 4 ? 4 : n)); }

namespace {

// A plot file that could not be written leaves the previous one as it was;
// the user is told: in the window at once, by a refresh in its one line that
// names the file and the reason (the errno of the failed step).
void Report_Failed_Plot_File(const std::string &target, int error)
{
    // Marks the document as failed as well, so Plot_Publish_With_Document drops it with its plot
    // files.
    if (held_plot_files.holding) held_plot_files.failed = true;
    if (refresh_mode)
        Util_Note_Failed_Write(target.c_str(), error);
    else
        Util_Show_Write_Error();
}

} // namespace

void Plot_Close_DizaVoru(void)
{
    if (!dizavoru_file) return;
    Util_Fprintf(dizavoru_file, "*EOI\n\n");
    Held_Plot_Files &held = held_plot_files;
    // Only a stream from Plot_Create_DizaVoru_File goes through the atomic steps; a stream opened
    // elsewhere is simply closed.
    if (created_plot_file.stream && created_plot_file.stream == dizavoru_file) {
        // Copied first, so the name is at hand whatever the steps below leave in the record.
        const std::string target = created_plot_file.target;
        if (held.holding && held.count < static_cast<int>(std::size(held.rec))) {
            // Held for its document: put in place with it, or dropped with it.
            if (Util_Finish_Atomic(&created_plot_file) != 0) {
                Report_Failed_Plot_File(target, created_plot_file.error);
            } else {
                held.rec[held.count++] = created_plot_file;
                // The held slot now owns the file. Clearing the record keeps a later create or
                // discard from aborting it.
                created_plot_file = {nullptr, "", ""};
            }
        } else if (Util_Commit_Atomic(&created_plot_file) != 0) {
            Report_Failed_Plot_File(target, created_plot_file.error);
        } else {
            try {
                Written_Files().push_back(target);
            } catch (...) { // only the list of what was written is short
            }
        }
    } else {
        fclose(dizavoru_file);
    }
    dizavoru_file = nullptr;
}

int Plot_Build_File_Name(char *buffer, size_t size, const char *base_path, int position_id, char suffix)
{
    if (!buffer || size == 0) return 0;
    // With base "p" and position 7, suffix 'a' gives p007a.SPF and no suffix gives p0007.SPF.
    // Larger numbers simply take more digits.
    int n = suffix ? snprintf(buffer, size, "%s%03d%c.SPF", base_path ? base_path : "", position_id, suffix)
                   : snprintf(buffer, size, "%s%04d.SPF", base_path ? base_path : "", position_id);
    // snprintf returns the length it needed, so n >= size means a cut name. The buffer is emptied,
    // and Plot_Create_DizaVoru_File refuses an empty path.
    if (n < 0 || (size_t)n >= size) {
        buffer[0] = '\0';
        return 0;
    }
    return 1;
}

FILE *Plot_Create_DizaVoru_File(const char *path)
{
    if (!path || !path[0]) return nullptr;
    // There is one record for created files, so an unfinished one must be aborted before the
    // record is reused.
    if (created_plot_file.stream) {
        // A plot file created before and never drawn keeps the old file.
        if (dizavoru_file == created_plot_file.stream) dizavoru_file = nullptr;
        Util_Abort_Atomic(&created_plot_file);
    }
    FILE *file = Util_Open_Atomic(path, "w", &created_plot_file);
    // Held for a document, a plot file that cannot be made fails it too.
    if (!file && held_plot_files.holding) Report_Failed_Plot_File(path, created_plot_file.error);
    return file;
}

void Plot_Hold_Files_For_Document(int on)
{
    held_plot_files.holding = on != 0;
    // Switching off drops whatever is still held and clears the failure mark; switching on clears
    // nothing.
    if (!on) held_plot_files.Drop();
}

int Plot_Holding_Files(void) { return held_plot_files.holding ? 1 : 0; }

int Plot_Publish_With_Document(Util_Atomic_Rec *document)
{
    Held_Plot_Files &held = held_plot_files;
    Util_Atomic_Rec *recs[std::size(held.rec) + 1];
    int n = 0;
    for (int i = 0; i < held.count; i++) recs[n++] = &held.rec[i];
    std::vector<std::string> targets;
    try {
        // The names are copied before publishing, for the failure note and the written list. If
        // memory runs out the list is short, hence the size check before it is indexed below.
        for (int i = 0; i < n; i++) targets.emplace_back(recs[i]->target);
    } catch (...) { // only the list of what was written is short
    }
    // The document goes last; the loop that looks for a failed plot file stops one short to leave
    // it out.
    recs[n++] = document;
    if (held.failed) {
        for (int i = 0; i < n; i++) Util_Abort_Atomic(recs[i]);
        // The records are already aborted, so the count is zeroed before switching off, or Drop
        // would abort them a second time.
        held.count = 0;
        Plot_Hold_Files_For_Document(0);
        return 1;
    }
    const int failed = Util_Publish_Atomic(recs, n);
    // A plot file that failed the step is named with its reason; the
    // document's own failure is its caller's to tell.
    for (int i = 0; failed && i + 1 < n; i++)
        if (recs[i]->error && static_cast<size_t>(i) < targets.size()) {
            Util_Note_Failed_Write(targets[static_cast<size_t>(i)].c_str(), recs[i]->error);
            break;
        }
    // Zeroed without Drop, because the records have already been handed to Util_Publish_Atomic.
    held.count = 0;
    held.holding = false;
    if (!failed) try {
            for (const std::string &t : targets) Written_Files().push_back(t);
        } catch (...) { // only the list of what was written is short
        }
    return failed;
}

void Plot_Forget_Written_Files(void) { Written_Files().clear(); }

int Plot_Written_File_Count(void) { return static_cast<int>(Written_Files().size()); }

const char *Plot_Written_File(int index)
{
    if (index < 0 || index >= Plot_Written_File_Count()) return nullptr;
    // The text belongs to the list, so the pointer may go stale once another file is added or the
    // list is cleared.
    return Written_Files()[static_cast<size_t>(index)].c_str();
}

void Plot_Discard_DizaVoru_File(FILE *file)
{
    // Any stream other than the one waiting in the record is left alone.
    if (!file || created_plot_file.stream != file) return;
    if (dizavoru_file == file) dizavoru_file = nullptr;
    Util_Abort_Atomic(&created_plot_file);
}

// Entity writers.

double Plot_DizaVoru_Y(double y) { return plot_window.y_sense == 2 ? plot_window.flip_sum - y : y; }

void Plot_DizaVoru_Line(double x1, double y1, double x2, double y2)
{
    if (!dizavoru_file) return;
    Plot_Window_State &w = plot_window;
    // A line takes one entity number and two point numbers. If the next point is 5, the start is
    // @5 and refers to #6, the -point record below is @6, and 7 is free afterwards.
    Util_Fprintf(dizavoru_file, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", w.pv_next_entity,
                 w.pv_next_point, x1, Plot_DizaVoru_Y(y1), w.pv_next_point + 1, w.pv_pen, w.pv_line_type);
    w.pv_next_entity++;
    w.pv_next_point++;
    Util_Fprintf(dizavoru_file, "-point @%d %lf %lf\n", w.pv_next_point, x2, Plot_DizaVoru_Y(y2));
    w.pv_next_point++;
}

void Plot_DizaVoru_Area(int holes)
{
    Util_Fprintf(dizavoru_file, "-area / %d %d\n", holes, plot_window.pv_filling);
}

void Plot_DizaVoru_Loop(int n, const double *xs, const double *ys, int kind)
{
    if (!dizavoru_file || n < 1) return;
    static const char straight[] = " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )\n";
    static const char polygon[] = " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 1 0.0 )\n";
    static const char closing_box[] = " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 0.0 )\n";
    Util_Fprintf(dizavoru_file, " %d", n);
    // Kept so that the last edge can lead back to it. Three corners starting at point 10 give 10
    // to 11, 11 to 12 and 12 to 10; a single corner refers to itself.
    int first = plot_window.pv_next_point;
    for (int i = 0; i < n; i++) {
        bool last = i == n - 1;
        // Kind 1 uses the polygon format for every edge, kind 2 changes only the last edge, and
        // other kinds are straight throughout.
        const char *format = kind == 1 ? polygon : (kind == 2 && last ? closing_box : straight);
        write_edge(format, xs[i], Plot_DizaVoru_Y(ys[i]), last ? first : plot_window.pv_next_point + 1);
    }
}

void Plot_DizaVoru_Circle_Loop(double cx, double cy, double r)
{
    if (!dizavoru_file) return;
    static const char arc[] = " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n";
    // The centre is mirrored; the half circles start above and below it.
    double my = Plot_DizaVoru_Y(cy);
    Util_Fprintf(dizavoru_file, " %d", 2);
    int first = plot_window.pv_next_point;
    // The radius is applied after mirroring, so the first start point has the larger y in the
    // file: centre 3 and radius 1 give 4, then 2. The second half circle leads back to the first
    // point.
    write_edge(arc, cx, my + r, plot_window.pv_next_point + 1, r);
    write_edge(arc, cx, my - r, first, r);
}

void Plot_DizaVoru_Text(const char *text, int align, double x, double y, int angle_mode, double angle_deg)
{
    if (!dizavoru_file) return;
    // Counts bytes plus the terminating null, so the text must not be null.
    int len = (int)strlen(text) + 1;
    // Modes 1 and 2 write the fixed angles 0 and 90 and ignore angle_deg; any other mode prints
    // it.
    if (angle_mode == 1)
        Util_Fprintf(dizavoru_file, "-text / 1 %d %d 2 1 %d %lf %lf 0. 1.2 0. 0.\n", len, plot_window.pv_font,
                     align, x, Plot_DizaVoru_Y(y));
    else if (angle_mode == 2)
        Util_Fprintf(dizavoru_file, "-text / 1 %d %d 2 1 %d %lf %lf 90. 1.2 0. 0.\n", len,
                     plot_window.pv_font, align, x, Plot_DizaVoru_Y(y));
    else
        Util_Fprintf(dizavoru_file, "-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", len,
                     plot_window.pv_font, align, x, Plot_DizaVoru_Y(y), angle_deg);
    Util_Fprintf(dizavoru_file, "    «%s»\n", text);
}

void Plot_DizaVoru_Open_Group(void) { Util_Fprintf(dizavoru_file, "-opengroup\n"); }
void Plot_DizaVoru_Close_Group(void) { Util_Fprintf(dizavoru_file, "-closegroup\n"); }
