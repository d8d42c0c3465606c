// A probe of the real window for the smoke test: a form area on the SDL2
// back end with a text field, a number field, a check box and two buttons,
// edited through the sheet editor and the form kit's event step. The green
// button asks a question in a modal box and prints the answer; the red one
// ends the probe (exit code 0), which then prints the bound values. Without
// a display it prints the reason in one line and ends with exit code 3.
#include "platform/quorwin.h"
#include "ui/formkit.h"
#include "ui/maskpal.h"

#include <cstdio>
#include <cstring>

int main()
{
    char reason[256];
    if (!Quorwin_Open_Window("Probe", reason, sizeof reason)) {
        fprintf(stderr, "window_probe: %s\n", reason);
        return 3;
    }
    Init_Prop_Sheets();
    Init_RFont();
    Form_Init_Palette();
    Define_Prop_Sheet();
    pxFgc(Nearest_RGB_Color(0, 0, 255));
    pxRect(0, 0, 39, 39); // a mark that the surface is shown

    char name[21];
    memset(name, ' ', 20);
    name[20] = 0;
    double thickness = 0;
    int hole = 0, quit = 0, ask = 0;
    int area = Form_Add_Area(20, 60, 620, 460, 0, 0);
    Form_Add_Label(area, 20, 40, "Name", mask_palette.font_normal, mask_palette.black, 0);
    Form_Add_Text_Field(area, 100, 40, name, mask_palette.font_normal, mask_palette.black, nullptr);
    Form_Add_Label(area, 20, 80, "t [mm]", mask_palette.font_normal, mask_palette.black, 0);
    Form_Add_Number_Field(area, 100, 80, &thickness, "%8.2f", mask_palette.font_normal, mask_palette.black,
                          nullptr);
    Form_Add_Check_Box(area, 100, 120, "Lochspiel", mask_palette.font_normal, mask_palette.black, &hole,
                       nullptr);
    Form_Add_Box(area, 380, 300, 480, 340, mask_palette.red);
    Form_Add_Button(area, 380, 300, 480, 340, 1, &quit);
    Form_Add_Box(area, 380, 200, 480, 240, mask_palette.green);
    Form_Add_Button(area, 380, 200, 480, 240, 1, &ask);
    Form_Show_Area(area);
    Activate_Prop_Sheet();

    while (!quit) {
        int code = Edit_Prop_Sheet();
        if (code == PS_EVENT_CLOSE) break;
        if (code == PS_EVENT_AREA) Form_Edit_Area(area);
        if (ask) {
            ask = 0;
            Init_Message();
            Set_Message_Title("Frage");
            Fill_Message("Eingabe speichern?");
            printf("answer=%d\n", Answer_is_Yes(1));
            fflush(stdout);
        }
    }
    printf("name=%s\nt=%.2f\nhole=%d\n", name, thickness, hole);
    Form_Delete_All_Areas();
    Quorwin_Close_Window();
    return 0;
}
