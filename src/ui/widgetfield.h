// Input widgets of the widget kit: number fields with a display factor,
// bounds or an integer behind them, text fields, radio buttons, check boxes
// and choice lists. Fields take a state word: -1 read-only, 1 editable,
// anything else disabled (a null word counts as editable).
//
// Three registries tie a shown value to the stored one while a dialog is
// open: scaled doubles (stored value times a display factor), ints edited
// through a double copy, and bounds of clamped doubles. Each entry belongs
// to the dialog level that was innermost when it was added; the dialog
// engine converts the values back when the level finishes.
#pragma once

int Widget_Add_Number_Field(int x, int y, double *value, double factor, int n, int d, int *state);
int Widget_Add_Plain_Number_Field(int x, int y, double *value, int n, int d, int *state);
int Widget_Add_Colored_Number_Field(int x, int y, double *value, int n, int d, int colour, int *state);
int Widget_Add_Labelled_Number_Field(int x, int y, const char *label, double *value, int n, int d,
                                     const char *unit, int *state);
int Widget_Add_Indexed_Number_Field(int x, int y, const char *label, const char *index, double *value,
                                    double factor, int n, int d, const char *unit, int *state);
int Widget_Add_Bounded_Number_Field(int x, int y, double *value, double factor, int n, int d, double minimum,
                                    double maximum, const char *name, int *state);
int Widget_Add_Density_Field(int x, int y, double *value, int *enable);
void Widget_Clamp_Bounded_Value(double *value);
int Widget_Add_Int_Field(int x, int y, int *value, int n, int *state);
int Widget_Add_Bounded_Int_Field(int x, int y, int *value, int n, int minimum, int maximum, int *state);
void Widget_Set_Int_Value(int *value, int v);
int Widget_Get_Int_Value(int *value);

// The registries' side of the dialog levels. Finishing a level divides its
// scaled doubles back and removes them; its ints receive their copies
// (rounded half away from zero) when write_ints is set, and are removed when
// remove_ints is set. Dropping a level's bounds removes them.
void Widget_Finish_Level_Values(int level, int write_ints, int remove_ints);
void Widget_Drop_Level_Bounds(int level);
// The nesting depth of the running dialogs (0: none); set by the engine.
int Widget_Dialog_Depth(void);
void Widget_Set_Dialog_Depth(int depth);

int Widget_Add_Text_Field(int x, int y, char *text, int spare, int *state);
int Widget_Add_Padded_Text_Field(int x, int y, char *text, int n, int *state);
int Widget_Add_Text_Field_Len(int x, int y, char *text, int pad, int n, int *state);
int Widget_Add_Radio_Button(int x, int y, const char *text, int value, int *bound, int *enable);
int Widget_Add_Check_Box(int x, int y, const char *text, int *bound, int *state);
int Widget_Add_Choice_List(int x, int y, const char *first_text, const int *colours, int stride, int count,
                           int *selection, int *state);
