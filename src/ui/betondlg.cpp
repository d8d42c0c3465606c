#include "ui/betondlg.h"

#include "platform/quorwin.h"
#include "ui/beton.h"
#include "ui/formkit.h"
#include "ui/widget.h"
#include "ui/widgetdialog.h"
#include "ui/widgetfield.h"
#include "ui/widgetlabel.h"

#include <cstdio>

namespace {

int page_enable = 1;
int field_editable = 1;
int field_read_only = -1;

Concrete_Rec *edited_concrete = nullptr;
Rebar_Steel_Rec *edited_steel = nullptr;

// A symbol with its index at x and a number field in the field column with
// its unit 3 pixels behind; the x after the unit.
int Row(int x, int fx, int y, const char *symbol, const char *index, double *value, double factor, int d,
        const char *unit, int *state)
{
    Widget_Add_Indexed_Label(x, y, symbol, index, &page_enable);
    int end = fx + Widget_Add_Number_Field(fx, y, value, factor, 8, d, state);
    if (unit) end += 3 + Widget_Add_Label(end + 3, y, unit, &page_enable);
    return end;
}

// Strains are stored negative and shown positive: two dashes before the
// field stand for the minus sign.
void Minus(int x, int y)
{
    Widget_Add_Label(x + 65, y, "-", &page_enable);
    Widget_Add_Label(x + 68, y, "-", &page_enable);
}

template <class Rec>
void Run(Widget_Dialog_Rec &dialog, Widget_Page_Rec &page, bool &initialised, Rec *rec, Rec **edited,
         const char *label, const char *title, int height, int width, void (*builder)(int, int))
{
    if (!initialised) {
        Widget_Dialog_Init(&dialog);
        Widget_Dialog_Pages_Init(1, &page);
        initialised = true;
    }
    const Rec backup = *rec;
    *edited = rec;
    std::snprintf(page.label, sizeof page.label, "%s", label);
    page.hslider = page.vslider = 0;
    page.builder = builder;
    dialog.type = 0;
    std::snprintf(dialog.title, sizeof dialog.title, "%s", title);
    dialog.height = height;
    dialog.width = width;
    dialog.help_topic[0] = '\0';
    if (Widget_Run_Page_Dialog(&dialog, &page) == 0) *rec = backup;
}

} // namespace

void Dlg_Concrete_Params(Concrete_Rec *rec)
{
    static Widget_Dialog_Rec dialog;
    static Widget_Page_Rec page;
    static bool initialised = false;
    Concrete_Set_Grade(rec, 3, 0, 2200.0);
    Run(dialog, page, initialised, rec, &edited_concrete, "Betonparameter", "Freie Definition des Betons",
        220, 440, Dlg_Concrete_Params_Builder);
}

void Dlg_Rebar_Params(Rebar_Steel_Rec *rec)
{
    static Widget_Dialog_Rec dialog;
    static Widget_Page_Rec page;
    static bool initialised = false;
    Rebar_Steel_Set_Grade(rec, 0);
    Run(dialog, page, initialised, rec, &edited_steel, "Stahlparameter", "Freie Definition des Stahls", 170,
        470, Dlg_Rebar_Params_Builder);
}

void Dlg_Concrete_Params_Builder(int area, int)
{
    if (edited_concrete) Dlg_Concrete_Params_Page(area, 20, 0, edited_concrete);
}

void Dlg_Rebar_Params_Builder(int area, int)
{
    if (edited_steel) Dlg_Rebar_Params_Page(area, 20, 15, edited_steel);
}

int Dlg_Concrete_Params_Page(int area, int x, int y, Concrete_Rec *rec)
{
    Form_Add_Picture(area, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192,
                     Nearest_RGB_Color(239, 253, 238));
    const int fx = x + 75;
    Widget_Add_Label(x, y + 57, "Rohdichte", &page_enable);
    const int w = Widget_Add_Density_Field(fx, y + 57, &rec->density, &page_enable);
    Widget_Add_Label(fx + w + 3, y + 57, "kg/m\xFA", &page_enable);
    Row(x, fx, y + 80, "\xBA", "c", &rec->alpha, 1.0, 3, nullptr, &field_editable);
    Row(x, fx, y + 103, "f", "ck", &rec->f_ck, 0.001, 2, "MN/m²", &field_editable);
    Minus(x, y + 126);
    Row(x, fx, y + 126, "\xBE", "c2", &rec->eps_c2, -1000.0, 3, "\x89", &field_editable);
    Minus(x, y + 149);
    Row(x, fx, y + 149, "\xBE", "c2u", &rec->eps_cu2, -1000.0, 3, "\x89", &field_editable);
    Row(x, fx, y + 172, "n", "c", &rec->n, 1.0, 2, nullptr, &field_editable);
    const bool automatic = rec->e_automatic != 0;
    const int end = Row(x, fx, y + 207, "E", "cm", &rec->e_cm, 0.001, 1, "MN/m²",
                        automatic ? &field_read_only : &field_editable);
    // Both fields are registered now, so f_ck and E_cm hold the shown
    // values (MN/m²); the field shows E_cm through its address.
    if (automatic) rec->e_cm = Concrete_E_Cm(rec->f_ck * 1000.0) * 0.001;
    Widget_Add_Check_Box(end + 15, y + 207, "E-Modul automatisch ermitteln", &rec->e_automatic,
                         &field_editable);
    return 183;
}

int Dlg_Rebar_Params_Page(int area, int x, int y, Rebar_Steel_Rec *rec)
{
    Form_Add_Picture(area, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141,
                     Nearest_RGB_Color(239, 253, 238));
    const int fx = x + 75;
    Row(x, fx, y + 23, "f", "yk", &rec->f_yk, 0.001, 2, "MN/m²", &field_editable);
    Row(x, fx, y + 46, "f", "tk", &rec->f_tk, 0.001, 2, "MN/m²", &field_editable);
    Row(x, fx, y + 69, "\xBE", "su", &rec->eps_uk, 1000.0, 3, "\x89", &field_editable);
    Row(x, fx, y + 92, "E", "s", &rec->e_s, 0.001, 1, "MN/m²", &field_editable);
    return 107;
}
