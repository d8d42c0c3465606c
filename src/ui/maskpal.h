// The screen palette and fonts of the input masks, and the ring of field
// slots that the masks hand to their editable fields.
#pragma once

struct Mask_Palette_Rec {
    int field_editable, field_read_only;    // slot values
    int font_normal, font_small, font_bold; // 0x1000, 0x1002, 0x11000
    int black, white, grey_130, sketch_background, grey_192, brown, blue, brown_2, red, green, rose_brown,
        lavender, light_blue, pale_green, light_green, cream, pink, light_yellow, khaki, grey_224, grey_180,
        grey_233, blue_grey, grey_160;
};
extern Mask_Palette_Rec mask_palette;

enum { MASK_FIELD_SLOTS = 1000 };
extern int mask_field_pos_tab[MASK_FIELD_SLOTS];
extern int mask_field_pos_cursor;

// Cursor -1, every slot 0.
void Mask_Reset_Field_Positions(void);
// The next slot (after 999 slot 0 again) holding the value; its address for
// the field's constructor.
int *Mask_Next_Field_Position(int value);
void Form_Init_Palette(void);
// Replaces the sketch background colour; returns it.
int Form_Set_Draw_Colour(int colour);
