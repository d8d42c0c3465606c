/*
 * Lays out a page that tells how many of four program hints are switched off and offers a button
 * to switch them all on again. The button works across two builds: a click leaves 1 in a
 * file-scope variable, and the next build sets the caller's switches before it counts and draws.
 * Everything is centred in the given width.
 */
#include "ui/hinweise.h"

#include "mtools/mavo.h"
#include "platform/quorwin.h"
#include "ui/formkit.h"
#include "ui/widget.h"
#include "ui/widgetlabel.h"

#include <cstdio>
#include <string>

namespace {

int hints_reactivate = 0; // the button stores 1 here
int hints_enable_off = 0;
int hints_enable_on = 1;

// x of a text centred in the page: round((width - (w + 3)) / 2).
int Centred_X(int width, const char *text)
{
    // A width of 400 and a text of 97 give (400 - 100) / 2 = 150.
    return Widget_Round((width - (Widget_Markup_Width(text) + 3)) / 2.0);
}

} // namespace

void Widget_Add_Hints_Page(int area, int switches[4], int width)
{
    const int green = Nearest_Color_Index(0, 95, 0);
    Widget_Begin_Area(area);
    if (hints_reactivate == 1)
        for (int k = 0; k < 4; k++) switches[k] = 1;
    // Cleared on each build, so a click counts once and hints switched off later stay off.
    hints_reactivate = 0;
    int d = 0;
    // Switches {1, 0, 0, 1} give d = 2: the plural wording and an enabled button. With d = 0 the
    // wording is singular and the button gets the variable holding 0.
    for (int k = 0; k < 4; k++) d += switches[k] == 0;

    Widget_Set_Font(0x1000);
    std::string first = "Von insgesamt ";
    first += Util_Get_Number_Word(4);
    first += " möglichen Programmhinweisen ";
    first += d < 2 ? "ist" : "sind";
    Widget_Set_Text_Color(BLACK_CI);
    Widget_Add_Label(Centred_X(width, first.c_str()), 50, first.c_str(), nullptr);
    const char *count = Util_Get_Number_Word(d);
    Widget_Set_Text_Color(green);
    Widget_Add_Bold_Text(Centred_X(width, count), 75, count, nullptr);
    Widget_Set_Text_Color(BLACK_CI);
    Widget_Add_Label(Centred_X(width, "deaktiviert."), 100, "deaktiviert.", nullptr);

    char caption[64];
    std::snprintf(caption, sizeof caption, "%d %s wieder aktivieren", d, d > 1 ? "Hinweise" : "Hinweis");
    Form_Add_Text_Button(area, Widget_Round((width - 212) / 2.0), 130, 212, 21,
                         "but_hinweise_reaktivieren.bmp", 0, Nearest_RGB_Color(255, 251, 240), 18, caption, 1,
                         &hints_reactivate, d < 1 ? &hints_enable_off : &hints_enable_on);

    Widget_Set_Fill_Color(Nearest_Color_Index(240, 240, 240));
    Widget_Set_Text_Color(green);
    // The frame runs from g - 3 to g + 362, 365 wide: a width of 405 gives g = 20 and a frame from
    // 17 to 382.
    const int g = Widget_Round((width - 365) / 2.0);
    Widget_Add_Filled_Rect(g - 3, 202, g + 362, 262);
    Widget_Add_World_Line(g - 3, 202, g + 362, 202);
    Widget_Add_World_Line(g + 362, 202, g + 362, 262);
    Widget_Add_World_Line(g + 362, 262, g - 3, 262);
    Widget_Add_World_Line(g - 3, 262, g - 3, 202);

    // The title stands on a patch that covers the box's top border.
    Widget_Set_Fill_Color(Nearest_Color_Index(255, 251, 240));
    if (Widget_Get_Area() >= 0) {
        // Spans 193 to 210 across the border at 202, so it must come after the lines and before
        // the title.
        Widget_Add_Filled_Rect(g + 2, 210, g + Widget_Text_Width("Programmhinweise", Widget_Get_Font()) + 8,
                               193);
        Widget_Add_Bold_Text(g + 5, 205, "Programmhinweise", nullptr);
    }

    Widget_Set_Font(Widget_Get_Font() | 2);
    static const char *const lines[4] = {
        "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
        "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
        "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen",
        "führen.",
    };
    for (int k = 0; k < 4; k++) Widget_Add_Label(g + 5, 221 + 10 * k, lines[k], nullptr);
}
