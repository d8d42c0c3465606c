// The screen palette of the masks and the field slot ring.
#include "ui/maskpal.h"

#include "platform/quorwin.h"

Mask_Palette_Rec mask_palette;
int mask_field_pos_tab[MASK_FIELD_SLOTS];
// At -1 no slot has been handed out, so the next call of Mask_Next_Field_Position takes slot 0.
int mask_field_pos_cursor = -1;

void Mask_Reset_Field_Positions(void)
{
    mask_field_pos_cursor = -1;
    for (int &slot : mask_field_pos_tab) slot = 0;
}

// The slots are static, so a returned address stays valid, but the 1000th call after it hands out
// the same slot again and overwrites its value. A mask therefore must not rely on more than 1000
// slots at once.
int *Mask_Next_Field_Position(int value)
{
    mask_field_pos_cursor = mask_field_pos_cursor >= MASK_FIELD_SLOTS - 1 ? 0 : mask_field_pos_cursor + 1;
    mask_field_pos_tab[mask_field_pos_cursor] = value;
    return &mask_field_pos_tab[mask_field_pos_cursor];
}

// Has to run before a mask is built: until then every member is zero, and field_editable cannot be
// told from field_read_only.
void Form_Init_Palette(void)
{
    Mask_Palette_Rec &p = mask_palette;
    p.field_editable = 1;
    p.field_read_only = 0;
    p.font_normal = 0x1000;
    p.font_small = 0x1002;
    p.font_bold = 0x11000;
    p.black = Nearest_RGB_Color(0, 0, 0);
    p.white = Nearest_RGB_Color(255, 255, 255);
    p.grey_130 = Nearest_RGB_Color(130, 130, 130);
    // Form_Set_Draw_Colour may replace this entry later; another run of this function sets it
    // back.
    p.sketch_background = GetKIVColor(-21);
    p.grey_192 = Nearest_RGB_Color(192, 192, 192);
    p.brown = Nearest_RGB_Color(128, 64, 0);
    p.blue = Nearest_RGB_Color(4, 2, 252);
    p.brown_2 = Nearest_RGB_Color(128, 64, 0);
    p.red = Nearest_RGB_Color(255, 0, 0);
    p.green = Nearest_RGB_Color(0, 128, 0);
    p.rose_brown = Nearest_RGB_Color(177, 99, 99);
    p.lavender = Nearest_RGB_Color(213, 213, 255);
    p.light_blue = Nearest_RGB_Color(196, 196, 255);
    p.pale_green = Nearest_RGB_Color(196, 217, 196);
    p.light_green = Nearest_RGB_Color(219, 232, 219);
    p.cream = Nearest_RGB_Color(255, 231, 206);
    p.pink = Nearest_RGB_Color(255, 196, 196);
    p.light_yellow = Nearest_RGB_Color(255, 255, 196);
    p.khaki = Nearest_RGB_Color(228, 228, 196);
    p.grey_224 = Nearest_RGB_Color(224, 224, 224);
    p.grey_180 = Nearest_RGB_Color(180, 180, 180);
    p.grey_233 = Nearest_RGB_Color(233, 233, 233);
    p.blue_grey = Nearest_RGB_Color(192, 192, 214);
    p.grey_160 = Nearest_RGB_Color(160, 160, 160);
}

// The return value is the new colour, so a caller who wants to restore the old one must read it
// beforehand.
int Form_Set_Draw_Colour(int colour)
{
    mask_palette.sketch_background = colour;
    return colour;
}
