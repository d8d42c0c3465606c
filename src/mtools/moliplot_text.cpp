// Plot texts and labels.
#include "mtools/moliplot_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "mtools/mavo.h"
#include "mtools/moliplot.h"
#include "output/textfmt.h"

namespace {

// Writes plot texts as records of the graphics stream and passes each on to Plot_DizaVoru_Text.
// The record gets the point multiplied by the window scales, the view file gets it in drawing
// units. Plain writers use the point as given, while rotated ones first write the angle record and
// turn the point. Scales, rotation and text angle come from the shared plot_window, so they must
// be set before a text is drawn. Framed labels put a filled shape, its outline and a centred
// rotated text into one graphic element.
const double rad_to_deg = 57.29577951308232;

// What vsnprintf writes into text: the report formatter's text cut to 255
// bytes; a format it cannot take goes to the C library.
void format_text(char (&text)[256], const char *format, va_list args)
{
    // The formatter consumes the copy, so that args is still unread when the C library has to
    // format the text again.
    va_list copy;
    va_copy(copy, args);
    std::string s;
    const int r = Util_Vformat_Append(s, format, copy);
    va_end(copy);
    if (r != 0) {
        vsnprintf(text, sizeof text, format, args);
        return;
    }
    // One byte stays free for the terminator: a string of 300 bytes is cut to 255 and text[255]
    // becomes zero.
    const size_t n = s.size() < sizeof text - 1 ? s.size() : sizeof text - 1;
    std::memcpy(text, s.data(), n);
    text[n] = '\0';
}

// A text record: head, the paper point (twice, then the anchor, where the
// anchor is not negative) and the text in guillemets: " 9 %lf %lf %lf %lf
// %d «%s»" or " 2 %lf %lf «%s»".
void write_text_record(const char *head, double px, double py, int anchor, const char *text)
{
    Plot_Record record(plot_window.plot_doc_stream);
    record.Put(head);
    record.Put_Real(px);
    record.Put_Real(py);
    if (anchor >= 0) {
        record.Put_Real(px);
        record.Put_Real(py);
        record.Put(" ");
        record.Put_Int(anchor);
    }
    record.Put(" «");
    record.Put(text);
    record.Put("»\n");
}

// Record 9: an aligned text at an unturned point.
void write_aligned(double x, double y, int anchor, int align, int angle_mode, const char *text)
{
    // A null text still produces a record, with nothing between the guillemets.
    if (!text) text = "";
    Plot_Window_State &w = plot_window;
    double px = x * w.scale_x, py = y * w.scale_y;
    write_text_record(" 9", px, py, anchor, text);
    Plot_DizaVoru_Text(text, align, x, y, angle_mode, (w.rotation + w.text_angle) * rad_to_deg);
}

// Record 14 with the text angle relative to the window, then the turned point.
void begin_rotated(double x, double y, double *tx, double *ty)
{
    // The inner block ends the angle record before the caller opens the text record. The document
    // angle is the difference of text angle and rotation, the view angle their sum: 90 and 30
    // degrees give 60 here and 120 in Plot_DizaVoru_Text.
    Plot_Window_State &w = plot_window;
    {
        Plot_Record record(w.plot_doc_stream);
        record.Put(" 14");
        record.Put_Real((w.text_angle - w.rotation) * rad_to_deg);
        record.Put(" 0\n");
    }
    Plot_Turn_Point(x, y, tx, ty);
}

void write_rotated_aligned(double x, double y, int anchor, int align, const char *text)
{
    if (!text) text = "";
    Plot_Window_State &w = plot_window;
    double tx, ty;
    begin_rotated(x, y, &tx, &ty);
    double px = tx * w.scale_x, py = ty * w.scale_y;
    write_text_record(" 10", px, py, anchor, text);
    Plot_DizaVoru_Text(text, align, tx, ty, 0, (w.rotation + w.text_angle) * rad_to_deg);
}

// Box label: frame of half height e about the point, then the text.
void draw_framed_text(double x, double y, double e, const char *text)
{
    if (!text) text = "";
    double n = (double)strlen(text);
    // Half the width follows the byte count: one character gives e and thus a square, five give
    // 4e. The limit 1.1 only separates counts 0 and 1 from 2 upwards.
    double w = (n > 1.1 ? 0.8 * n : n) * e;
    Plot_Begin_Element();
    Util_Fprintf(plot_window.plot_doc_stream, " 20  0\n");
    // The box goes first, so that the frame and the text are drawn after its filling.
    Plot_Draw_Box(x - w, y - e, x + w, y + e);
    Plot_Draw_Line(x - w, y - e, x - w, y + e);
    Plot_Draw_Line(x - w, y + e, x + w, y + e);
    Plot_Draw_Line(x + w, y + e, x + w, y - e);
    Plot_Draw_Line(x + w, y - e, x - w, y - e);
    Plot_Draw_Text_Centred_Rotated(x, y, text);
    Plot_End_Element();
}

} // namespace

// Adds one horizontal part (1, 2 or 4) and one vertical part (0, 8 or 24) to 200. Middle and
// centre give 200 + 2 + 8 = 210, the code Plot_Draw_Text_Centred passes directly. An unknown
// horizontal code counts as left, an unknown vertical one as top.
int Plot_Text_Anchor(int vertical_code, int horizontal_code)
{
    int h = horizontal_code == 1 ? 4 : (horizontal_code == 4 ? 2 : 1);
    int v = vertical_code == 0 ? 0 : (vertical_code == 4 ? 8 : 24);
    return 200 + h + v;
}

// Numbers the positions 1 to 9 in rows of three, bottom row first, left to right. Middle and right
// give 4 + 2 = 6. Unlike in Plot_Text_Anchor, an unknown code in either argument gives the centre,
// 5.
int Plot_Text_Alignment(int vertical_code, int horizontal_code)
{
    int column;
    switch (horizontal_code) {
    case 3:
        column = 0;
        break;
    case 4:
        column = 1;
        break;
    case 1:
        column = 2;
        break;
    default:
        return 5;
    }
    switch (vertical_code) {
    case 0:
        return 1 + column;
    case 4:
        return 4 + column;
    case 2:
        return 7 + column;
    default:
        return 5;
    }
}

void Plot_Draw_Text_At(double x, double y, const char *text)
{
    if (!text) text = "";
    Plot_Window_State &w = plot_window;
    write_text_record(" 2", x * w.scale_x, y * w.scale_y, -1, text);
    Plot_DizaVoru_Text(text, 7, x, y, 1, 0.0);
}

void Plot_Draw_Text_Right_Aligned(double x, double y, const char *text)
{
    write_aligned(x, y, 212, 6, 1, text);
}

void Plot_Draw_Text_Centred(double x, double y, const char *text) { write_aligned(x, y, 210, 5, 1, text); }

// The anchor 466 is 210 + 256 and cannot come from Plot_Text_Anchor, whose largest result is 228;
// the angle mode 2 goes with it.
void Plot_Draw_Text_Centred_Vertical(double x, double y, const char *text)
{
    write_aligned(x, y, 466, 5, 2, text);
}

void Plot_Draw_Text_Top_Centred(double x, double y, const char *text)
{
    write_aligned(x, y, 226, 8, 1, text);
}

void Plot_Draw_Text_Bottom_Centred(double x, double y, const char *text)
{
    write_aligned(x, y, 202, 2, 1, text);
}

void Plot_Printf(double x, double y, int vertical_code, int horizontal_code, const char *format, ...)
{
    // Starting empty makes a null format draw an empty text.
    char text[256] = "";
    va_list args;
    va_start(args, format);
    if (format) format_text(text, format, args);
    va_end(args);
    write_aligned(x, y, Plot_Text_Anchor(vertical_code, horizontal_code),
                  Plot_Text_Alignment(vertical_code, horizontal_code), 0, text);
}

void Plot_Print_Scale_Label(double x, double y, int vertical_code, int horizontal_code, const char *prefix,
                            double scale)
{
    char number[UTIL_FIXED_MAX];
    // The scale is formatted on its own first, so that the bounded form applies to it and the
    // label only joins strings.
    Util_Format_Bounded(number, scale, 1);
    Plot_Printf(x, y, vertical_code, horizontal_code, "%s1:%s", prefix ? prefix : "", number);
}

void Plot_Draw_Text_At_Rotated(double x, double y, const char *text)
{
    if (!text) text = "";
    Plot_Window_State &w = plot_window;
    double tx, ty;
    begin_rotated(x, y, &tx, &ty);
    write_text_record(" 3", tx * w.scale_x, ty * w.scale_y, -1, text);
    Plot_DizaVoru_Text(text, 7, tx, ty, 0, (w.rotation + w.text_angle) * rad_to_deg);
}

void Plot_Draw_Text_Centred_Rotated(double x, double y, const char *text)
{
    write_rotated_aligned(x, y, 210, 5, text);
}

void Plot_Printf_Rotated(double x, double y, int vertical_code, int horizontal_code, const char *format, ...)
{
    char text[256] = "";
    va_list args;
    va_start(args, format);
    if (format) format_text(text, format, args);
    va_end(args);
    write_rotated_aligned(x, y, Plot_Text_Anchor(vertical_code, horizontal_code),
                          Plot_Text_Alignment(vertical_code, horizontal_code), text);
}

void Plot_Draw_Text_Box(double x, double y, double height, const char *text)
{
    Plot_Write_Real_Record(" 13 ", height);
    // Dividing by scale_y turns the paper height into drawing units: height 0.5 at scale 0.1 gives
    // a half height of 4, so the box is 1.6 text heights tall.
    draw_framed_text(x, y, 0.8 * height / plot_window.scale_y, text);
}

void Plot_Draw_Number_Box(double x, double y, double height, int number)
{
    char text[16];
    snprintf(text, sizeof text, "%d", number);
    Plot_Draw_Text_Box(x, y, height, text);
}

void Plot_Draw_Text_Box_Scaled(double x, double y, double height, double divisor, const char *text)
{
    if (divisor == 0.0) return; // no size can be given to the label
    // No height record is written here, unlike in Plot_Draw_Text_Box; the height only sizes the
    // frame.
    Util_Fprintf(plot_window.plot_doc_stream, " 4 2\n");
    draw_framed_text(x, y, 0.8 * height / divisor, text);
}

void Plot_Draw_Text_Circle(double x, double y, double height, double divisor, const char *text)
{
    if (divisor == 0.0) return;
    if (!text) text = "";
    FILE *s = plot_window.plot_doc_stream;
    double n = (double)strlen(text);
    // With height / divisor = 5, two characters give a diameter of 15.2. One character gives 7.6,
    // widened below to 11.4.
    double d = n * (height / divisor) * 1.52;
    if (n < 1.1) d *= 1.5; // a single character gets a wider ring
    Plot_Begin_Element();
    Util_Fprintf(s, " 38 0   0\n 20  0\n 4 2\n"); // " 38 %d %s %d", 0, " ", 0; " 20  0"; " 4 %d", 2
    Plot_Fill_Circle(x, y, d);
    Plot_Draw_Arc(x, y, d, 0.0, 360.0);
    Plot_Draw_Text_Centred_Rotated(x, y, text);
    Plot_End_Element();
}

void Plot_Draw_Number_Circle(double x, double y, double height, double divisor, int number)
{
    char text[16];
    snprintf(text, sizeof text, "%d", number);
    Plot_Draw_Text_Circle(x, y, height, divisor, text);
}
