// Plot texts and labels: text records of the graphics block, mirrored into an
// open DizaVoru file as text entities. The text height is not a parameter:
// callers write the height record " 13" first.
#pragma once

// Alignment codes of the printf writers: horizontal 3 left, 4 centre, 1 right;
// vertical 0 bottom, 4 middle, 2 top.

// Plain writers: the point is not turned by the window rotation.
void Plot_Draw_Text_At(double x, double y, const char *text);
void Plot_Draw_Text_Right_Aligned(double x, double y, const char *text);
void Plot_Draw_Text_Centred(double x, double y, const char *text);
void Plot_Draw_Text_Centred_Vertical(double x, double y, const char *text);
void Plot_Draw_Text_Top_Centred(double x, double y, const char *text);
void Plot_Draw_Text_Bottom_Centred(double x, double y, const char *text);
void Plot_Printf(double x, double y, int vertical_code, int horizontal_code, const char *format, ...)
    __attribute__((format(printf, 5, 6)));
// A sketch's scale label "<prefix>1:<scale>" with one decimal; a scale beyond
// 10^15 is said by that bound ("Maßstab 1:> 1000000000000000"), as every
// number of a report.
void Plot_Print_Scale_Label(double x, double y, int vertical_code, int horizontal_code, const char *prefix,
                            double scale);

// Writers along the text angle: the point is turned, record " 14" goes first.
void Plot_Draw_Text_At_Rotated(double x, double y, const char *text);
void Plot_Draw_Text_Centred_Rotated(double x, double y, const char *text);
void Plot_Printf_Rotated(double x, double y, int vertical_code, int horizontal_code, const char *format, ...)
    __attribute__((format(printf, 5, 6)));

// Labels framed by a box or a circle, each one graphic element.
void Plot_Draw_Text_Box(double x, double y, double height, const char *text);
void Plot_Draw_Number_Box(double x, double y, double height, int number);
void Plot_Draw_Text_Box_Scaled(double x, double y, double height, double divisor, const char *text);
void Plot_Draw_Text_Circle(double x, double y, double height, double divisor, const char *text);
void Plot_Draw_Number_Circle(double x, double y, double height, double divisor, int number);

// Document anchor code (records 9 and 10) and DizaVoru alignment of a pair of
// alignment codes.
int Plot_Text_Anchor(int vertical_code, int horizontal_code);
int Plot_Text_Alignment(int vertical_code, int horizontal_code);
