// Input masks of the connection elements: rows of labels, fields and
// switches of the form kit bound directly to an element record's fields.
// Each mask reads *y, adds its rows and writes the next free y back; which
// rows appear and whether they are editable follows from the record at the
// moment of the build, so a page clears its area and builds again after
// every change.
#pragma once

#include <initializer_list>

struct Plate_Rec;
struct Matl_Gamma_Rec;
struct Matl_Rec;
struct Bolt_Rec;
struct Weld_Rec;

extern int mask_label_mode;  // 0 long, 1 short, 2 no plate descriptions
extern int mask_label_width; // 110, 80 or 30 pixels

// The colours of one group of rows and the activity slot its fields share.
struct Mask_Group {
    int *slot;
    int label, field, unit;
};
// Opens a group: the next slot of the ring, editable or read-only, and the
// colours (read-only: grey, unless both slot values are equal).
Mask_Group Mask_Open_Group(int editable, int colour);
// The last slot a mask takes before it writes its y.
void Mask_Close_Group(int editable);
// Whether read-only rows look different at all (the two slot values differ).
int Mask_Read_Only_Differs(void);
// A symbol with its subscript in the small font, 2 pixels lower.
void Mask_Add_Symbol(int area, int x, int y, const char *symbol, int sub_x, const char *subscript,
                     int colour);
// How far a column that starts at `column` must move right so that it stands
// 8 pixels clear of the widest of the labels (each starting at label_x, in
// the normal font); 0 when it is clear already. Null labels count as empty.
int Mask_Clear_Shift(int column, int label_x, std::initializer_list<const char *> labels);

int Mask_Set_Label_Mode(int mode);
void Mask_Add_Plate_Rows(Plate_Rec *plate, int area, int x, int *y, int step, int step2, int spare,
                         int editable, int colour, int flags, const char *subscript);
void Mask_Add_Partial_Factor_Rows(Matl_Gamma_Rec *factors, int area, int x, int *y, int step, int spare1,
                                  int spare2, int editable, int flags, int layout);
