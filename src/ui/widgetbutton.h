// Picture widgets and text buttons of the widget kit: pictures with a hot
// spot, buttons with a roll-over picture, framed text buttons 18 pixels high
// and radio buttons and check boxes drawn as pictures. These take the form
// area first and their place as doubles: (x, y) is aligned by vertical
// (2 bottom, 4 middle, else top) and horizontal (1 right, 4 centre, else
// left) with the widget's size. A click on a hot spot stores the value into
// the bound word.
#pragma once

void Widget_Add_Picture_Button(int area, double x, double y, double w, double h, int vertical, int horizontal,
                               const char *picture, const char *disabled_picture, int colour, int value,
                               int *bound, int enabled);
void Widget_Add_Hover_Picture(int area, double x, double y, double w, double h, int vertical, int horizontal,
                              const char *picture, const char *disabled_picture, const char *hover_picture,
                              const char *disabled_hover_picture, int colour, int value, int *bound,
                              int enabled);
void Widget_Add_Framed_Text_Button(int area, double x, double y, double w, int vertical, int horizontal,
                                   int text_colour, int frame_colour, int spare, const char *text, int value,
                                   int *bound, int enabled);
void Widget_Add_Text_Button(int area, double x, double y, double w, int vertical, int horizontal,
                            const char *text, int value, int *bound, int enabled);
int Widget_Add_Picture_Radio(int area, double x, double y, int value, int *bound, const char *selected,
                             const char *not_selected, const char *selected_disabled,
                             const char *not_selected_disabled, int *enable);
int Widget_Add_Picture_Check(int area, double x, double y, int *bound, const char *ticked,
                             const char *not_ticked, const char *ticked_disabled,
                             const char *not_ticked_disabled, int *enable);
