// Text labels of the widget kit: plain, bold, small, aligned, indexed (a
// symbol with its index and superscript), link, centred, underlined and
// boxed texts, each a label item of the current form area; every call
// returns the width it takes. A null enable word counts as enabled.
#pragma once

int Widget_Add_Label(int x, int y, const char *text, const int *enable);
int Widget_Add_Text(int x, int y, const char *text, const int *enable);
int Widget_Add_Text_Printf(int x, int y, const char *format, ...) __attribute__((format(printf, 3, 4)));
int Widget_Add_Bold_Text(int x, int y, const char *text, const int *enable);
int Widget_Add_Bold_Text_Printf(int x, int y, const char *format, ...) __attribute__((format(printf, 3, 4)));
int Widget_Add_Small_Text(int x, int y, const char *text, const int *enable);
int Widget_Add_Small_Bold_Text(int x, int y, const char *text, const int *enable);
// Vertical 0: y + 9, 4: y + 5; horizontal 1: right-aligned on x, 4: centred on x.
int Widget_Add_Aligned_Text(int x, int y, const char *text, int vertical, int horizontal, const int *enable);
int Widget_Add_Indexed_Label(int x, int y, const char *text, const char *index, const int *enable);
int Widget_Add_Indexed_Text(int x, int y, const char *text, const char *index, const int *enable);
int Widget_Add_Bold_Indexed_Text(int x, int y, const char *text, const char *index, const int *enable);
int Widget_Add_Aligned_Indexed_Label(int x, int y, const char *text, const char *index, int vertical,
                                     int horizontal, const int *enable);
int Widget_Add_Aligned_Indexed_Text(int x, int y, const char *text, const char *index, int vertical,
                                    int horizontal, const int *enable);
int Widget_Add_Indexed_Label_Sup(int x, int y, const char *text, const char *index, const char *superscript,
                                 const int *enable);
// When enabled, a click on the text stores the value into the bound word.
int Widget_Add_Link_Label(int x, int y, const char *text, int value, int *bound, const int *enable);
int Widget_Add_Link_Text(int x, int y, const char *text, int value, int *bound, const int *enable);
int Widget_Add_Centred_Text(int y, const char *text, const int *enable);
int Widget_Add_Centred_Text_Alt(int y, const char *text, const int *enable);
int Widget_Add_Underlined_Text(int x, int y, const char *text, const int *enable);
int Widget_Add_Boxed_Text(int x, int y, const char *text, const int *enable);
int Widget_Add_Highlight_Text(int x, int y, const char *text, const int *enable);
// trunc(m / 8) * 8 + 33 with m the widest kit width of count texts stride bytes apart.
int Widget_Choice_Width(const char *first_text, int stride, int count, int font);
// The markup width of a text in a font code without its style bits.
int Widget_Raw_Width(const char *text, int font);
