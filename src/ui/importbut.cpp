/*
 * Builds import, delete and explorer buttons by placing labels and a button side by side in the
 * form kit's current area. Each builder passes the caller's value and bound word on to the kit,
 * and the labelled import builders derive the button's position from the label widths. Two of them
 * first compute an enable word of their own, which their labels and button share.
 */
#include "ui/importbut.h"

#include "platform/quorwin.h"
#include "ui/formkit.h"
#include "ui/kivtool.h"
#include "ui/widget.h"
#include "ui/widgetlabel.h"

#include <cstdio>

namespace {

constexpr char kButtonStrip[] = "SniGrImportButton.bmp";
constexpr int kButtonKind = 18;

// At file scope so that their addresses stay valid after the builder returns. Each holds a copy
// made while building: a later change of the caller's word does not reach it, and building the
// same kind again overwrites it.
int component_import_enable = 0;
int ascii_import_enable = 0;

int Enabled(const int *enable) { return enable ? *enable : 1; }

} // namespace

// Returns the label's result without the button's 51 pixels, or the negative area number.
int Widget_Add_Delete_Loads_Button(int x, int y, const char *caption, int value, int *bound, int *enable)
{
    const int area = Widget_Get_Area();
    Form_Add_Text_Button(area, x, y, 51, 36, kButtonStrip, 36, Nearest_RGB_Color(198, 222, 228), kButtonKind,
                         caption, value, bound, enable);
    const int w = Widget_Add_Label(x + 51, y + 12, ".... alle Lastkollektive löschen", enable);
    return area < 0 ? area : w;
}

int Widget_Add_Component_Import_Button(int x, int y, const char *label, int value, int *bound, int *enable)
{
    if (!label) label = "Lagergrößen importieren aus ";
    // Without a forces selector the import is disabled even if the caller enables it.
    component_import_enable = Tool_Has_Forces_Selector() ? Enabled(enable) : 0;
    const int area = Widget_Get_Area();
    int e = x;
    if (area >= 0) {
        const int p = x + Widget_Add_Label(x, y, label, &component_import_enable);
        if (Enabled(enable))
            Form_Add_Picture(area, "SniOrvo.bmp", p, y - 12, p + 55, y + 2, WHITE_CI);
        else
            Widget_Add_Label(p, y, "Orvo-", &component_import_enable);
        e = p + 21 + Widget_Add_Label(p + 21, y, "Programmen ...", &component_import_enable);
    } else if (Enabled(enable)) {
        Form_Add_Picture(area, "SniOrvo.bmp", x, y - 12, x + 55, y + 2, WHITE_CI);
    }
    Form_Add_Text_Button(area, e + 3, y - 23, 51, 33, kButtonStrip, 0, Nearest_RGB_Color(255, 255, 255),
                         kButtonKind, "Werte aus KIV-Bauteil\nimportieren", value, bound,
                         &component_import_enable);
    // With x 10, a first label of 150 and a last one of 80, e is 261: the button starts at 264 and
    // the result is 305, including 3 pixels of gap and 51 of button.
    return e - x + 54;
}

int Widget_Add_Ascii_Import_Button(int x, int y, const char *source, int value, int *bound, int *enable)
{
    if (!source) source = "Lastkollektive importieren aus";
    char label[256];
    // A long source is cut so that the label fits in 255 characters.
    std::snprintf(label, sizeof label, "%s Datei ...", source);
    ascii_import_enable = Enabled(enable);
    const int w = Widget_Add_Label(x, y, label, &ascii_import_enable);
    Form_Add_Text_Button(Widget_Get_Area(), x + w + 3, y - 16, 51, 36, kButtonStrip, 76,
                         Nearest_RGB_Color(255, 255, 255), kButtonKind, "Werte aus ASCII-Datei\nimportieren",
                         value, bound, &ascii_import_enable);
    return w + 54;
}

int Widget_Add_Explorer_Button(int x, int y, int value, int *bound, int *enable)
{
    return Form_Add_Text_Button(Widget_Get_Area(), x, y, 38, 38, "deskbuts.bmp", 250,
                                Nearest_RGB_Color(255, 251, 240), kButtonKind,
                                "Aufruf Eplorer um Datei zu finden", value, bound, enable);
}
