// The material mask: grade list, designation and the user's strengths.
#pragma once

struct Matl_Rec;

// 1 while the banded rows (three thickness bands of strengths) are built.
extern int mask_material_banded;

// flags: 4 "E-Modul", 2 "Korrelationsbeiwert", 0x80 "Temperaturkoeffizient"
// (with user strengths only); other bits are ignored.
void Mask_Add_Material_Rows(Matl_Rec *material, int area, int x, int *y, int step, int step2, int spare,
                            int editable, int colour, int flags);
void Mask_Add_Material_Rows_Banded(Matl_Rec *material, int area, int x, int *y, int step, int step2,
                                   int spare, int editable, int colour, int flags);
// Pads a record text with blanks to `length` characters (the buffer holds
// at least length + 1 bytes), so that a text field of that length can edit it.
void Mask_Pad_Text(char *text, int length);
