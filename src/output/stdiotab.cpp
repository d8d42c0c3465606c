// The program's stdio table for the desktop, and a framed text area of the sheets.
#include "output/stdiotab.h"

#include "output/basepath.h"
#include "platform/quorwin.h"

#include <cstring>

// Gives the desktop library the program's stdio functions and draws framed text areas. The table
// is positional: its leading 18 matches the number of functions after it, so entries can't be
// reordered. Files are opened through Util_Fopen_Path instead of plain fopen. The drawing function
// stands apart from the table and restores the colour and view it found.
const Stdio_Fct_Tab stdio_fct_tab = {
    18,      Util_Fopen_Path, fclose, fread, fwrite, ferror, fscanf, fprintf, fseek,   ftell,
    fsetpos, fgetpos,         fgets,  fgetc, fputs,  fputc,  ungetc, sscanf,  sprintf,
};

void Util_Set_Desktop_Stdio(void) { KIVSetStdioFctPtr(&stdio_fct_tab); }

void Util_Init_Desktop_Stdio(void)
{
    Util_Set_Desktop_Stdio();
    Set_MouseWheel_Activity(1);
}

void Util_Init_Desktop_Stdio_2(void)
{
    Util_Set_Desktop_Stdio();
    Set_MouseWheel_Activity(1);
}

void Util_Draw_Text_Area(int left, int top, int right, int bottom, const char *text, int text_flags,
                         int frame_style, int font, int text_colour, int fill_colour)
{
    // As fill or text colour this value skips that step.
    const int none = -10000;
    int old_colour = pxQFgc();
    int vl, vt, vr, vb;
    pxQVwp(&vl, &vt, &vr, &vb);
    pxView(left, top, right, bottom);

    // Frame width that insets view, fill and text. For an area from 0 to 100, style 3 gives d = 2,
    // a view from 2 to 98 and text from 5 to 97 across.
    int d = 0;
    if (frame_style >= 1) {
        Draw_Funny_Area_to_PS(frame_style, left, top, right, bottom, 0);
        d = frame_style <= 2 ? 1 : 2;
        pxView(left + d, top + d, right - d, bottom - d);
    }
    if (fill_colour != none) {
        pxFgc(fill_colour);
        pxRect(left + d, top + d, right - d, bottom - d);
    }
    if (text && text_colour != none) {
        int old_font = font >= 0 ? Pop_RFont(font) : 0;
        pxFgc(text_colour);
        int len = static_cast<int>(strlen(text));
        if (frame_style >= 1)
            pxBTxt(left + d + 3, top + d, right - 1 - d, bottom - d, text, len, text_flags);
        else
            pxBTxt(left, top, right, bottom, text, len, text_flags);
        if (font >= 0) Push_RFont(old_font);
    }
    pxFgc(old_colour);
    pxView(vl, vt, vr, vb);
    pxFlsh();
}
