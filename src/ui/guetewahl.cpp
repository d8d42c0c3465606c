/*
 * Builds the pick lists of concrete and steel grades and puts them on a page, with the rows the
 * picked entry needs below. A chooser is four parallel arrays filled row by row; a selection is a
 * row index, while the id and flags of that row tell which grade it is. The chooser widgets first
 * move the selection off separators, then read id and flags to choose between no extra row, a
 * density row, a parameter page or a link. A click on the link leaves a request that the next
 * build of the page answers with the dialog. The returned height covers the extra rows.
 */
#include "ui/guetewahl.h"

#include "mtools/mavo.h"
#include "platform/quorwin.h"
#include "ui/beton.h"
#include "ui/betondlg.h"
#include "ui/din1045.h"
#include "ui/formkit.h"
#include "ui/widget.h"
#include "ui/widgetfield.h"
#include "ui/widgetlabel.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kConcreteTextWidth = 9;
constexpr int kSteelTextWidth = 13;
// The chooser widgets know the free entry by its id alone, so no grade may reach it: concrete ids
// start at 5 and must end below 20, the newer steels start at 3 and must end below 5.
constexpr int kFreeConcreteId = 20;
constexpr int kFreeSteelId = 5;
constexpr char kSeparator[] = "-------";

int params_as_link = 0;
// These outlive the call that adds the link, since the click arrives only after that call has
// returned.
int concrete_request = 0;
int steel_request = 0;
constexpr int kConcreteLink = 1;
constexpr int kSteelLink = 1;
int list_editable = 1;

int Old_Colour() { return Nearest_RGB_Color(0, 164, 0); }
int Blue() { return Nearest_RGB_Color(0, 0, 255); }

// No constructor runs on the memory, so T has to be a plain type.
template <class T>
T *Alloc(int n)
{
    return static_cast<T *>(Util_Check_Alloc(
        Util_Realloc_Counted(nullptr, static_cast<long>(n) * static_cast<long>(sizeof(T)), 1)));
}

// Neither count nor, for steel, alpha_row is set here: both rely on the memory arriving zeroed,
// and Add writes its first row at count.
Widget_Chooser_Rec *New_Chooser(int mode, int capacity, int text_width)
{
    auto *c = Alloc<Widget_Chooser_Rec>(1);
    c->mode = mode;
    c->text_width = text_width;
    c->texts = Alloc<char>(capacity * text_width);
    c->colours = Alloc<int>(capacity);
    c->flags = Alloc<int>(capacity);
    c->ids = Alloc<int>(capacity);
    return c;
}

// There is no check against the capacity, so each creator must reserve enough rows. Row i starts
// at i * text_width, for steel row 2 at byte 26; a longer text is cut to text_width - 1 bytes plus
// the final zero.
void Add(Widget_Chooser_Rec *c, const char *text, int colour, int flags, int id)
{
    std::snprintf(c->texts + c->count * c->text_width, static_cast<size_t>(c->text_width), "%s", text);
    c->colours[c->count] = colour;
    c->flags[c->count] = flags;
    c->ids[c->count] = id;
    c->count++;
}

void Add_Separator(Widget_Chooser_Rec *c)
{
    Add(c, kSeparator, Nearest_RGB_Color(234, 164, 0), CHOOSER_SEPARATOR, -1);
}

bool Is_Separator(const Widget_Chooser_Rec *c, int i) { return (c->flags[i] & CHOOSER_SEPARATOR) != 0; }

// Moves the selection back off separators (algorithm of every list).
void Off_Separators(const Widget_Chooser_Rec *c, int *selection)
{
    while (*selection > 0 && *selection < c->count && Is_Separator(c, *selection)) --*selection;
}

void Add_Grade_Label(int x, int y, const char *text)
{
    Widget_Set_Text_Color(BLACK_CI);
    Form_Add_Label(Widget_Get_Area(), x, y, text, Widget_Get_Font() | 0x20000, BLACK_CI, 0);
}

void Add_Link(int x, int y, const char *text, int value, int *request)
{
    Widget_Set_Text_Color(Blue());
    Widget_Add_Link_Label(x, y, text, value, request, nullptr);
    Widget_Set_Text_Color(BLACK_CI);
}

} // namespace

Widget_Chooser_Rec *Widget_Concrete_Chooser_Create(int mode, int options)
{
    // The capacity has to cover the groups of all options together with their separators; raise it
    // when a grade table grows.
    Widget_Chooser_Rec *c = New_Chooser(mode, mode == 0 ? 5 : 35, kConcreteTextWidth);
    c->alpha_row = (options & 8) ? 1 : 0;
    if (options & 1)
        for (int i = 0; i < DIN1045_CONCRETE_COUNT; i++)
            Add(c, din1045_concrete_tab[i].name, Old_Colour(), CHOOSER_OLD_CONCRETE, i);
    if (mode == 0) return c;
    if (options & 1) Add_Separator(c);
    // Lightweight grades below also count from 5, so an id names a concrete only together with its
    // flags: id 5 is the first row of either group.
    for (int i = 0; i < CONCRETE_GRADE_COUNT; i++) Add(c, Concrete_Grade_Name(i), BLACK_CI, 0, 5 + i);
    if (options & 2) {
        Add_Separator(c);
        for (int i = 0; i < CONCRETE_LIGHT_GRADE_COUNT; i++)
            Add(c, Concrete_Light_Grade_Name(i), Nearest_RGB_Color(155, 126, 66), CHOOSER_LIGHTWEIGHT, 5 + i);
    }
    if (options & 4) {
        Add_Separator(c);
        Add(c, "frei", Blue(), CHOOSER_FREE_CONCRETE, kFreeConcreteId);
    }
    return c;
}

Widget_Chooser_Rec *Widget_Rebar_Chooser_Create(int mode)
{
    Widget_Chooser_Rec *c = New_Chooser(mode, mode == 0 ? 3 : 8, kSteelTextWidth);
    for (int i = 0; i < DIN1045_STEEL_COUNT; i++)
        Add(c, din1045_steel_tab[i].name, Old_Colour(), CHOOSER_OLD_STEEL, i);
    if (mode == 0) return c;
    Add_Separator(c);
    for (int i = 0; i < REBAR_STEEL_GRADE_COUNT; i++)
        Add(c, Rebar_Steel_Grade_Name(i, mode == 2), BLACK_CI, 0, 3 + i);
    Add_Separator(c);
    Add(c, "frei", Blue(), CHOOSER_FREE_STEEL, kFreeSteelId);
    return c;
}

// The first match wins: with mask 0, id 5 finds the normal grade before the lightweight one, which
// needs CHOOSER_LIGHTWEIGHT. Normal grades carry no flags, so only mask 0 finds them. An unknown
// id gives 0, the same as a match in the first row.
int Widget_Chooser_Find_Id(const Widget_Chooser_Rec *chooser, int id, int mask)
{
    for (int i = 0; i < chooser->count; i++)
        if (chooser->ids[i] == id && (mask == 0 || (chooser->flags[i] & mask))) return i;
    return 0;
}

// A separator answers with the row above it, as Off_Separators would, but the caller's index stays
// as it is. Only flags may be null.
void Widget_Chooser_Get_Entry(const Widget_Chooser_Rec *chooser, int index, int *id, int *flags)
{
    if (index < 0 || index >= chooser->count) {
        *id = -1;
        if (flags) *flags = 0;
        return;
    }
    while (index > 0 && Is_Separator(chooser, index)) index--;
    *id = chooser->ids[index];
    if (flags) *flags = chooser->flags[index];
}

// The arrays go before the record that holds their pointers. Only the local copy of the record's
// pointer is nulled, so the caller must drop its own.
void Widget_Chooser_Free(Widget_Chooser_Rec *chooser)
{
    if (!chooser) return;
    Util_Free_And_Null(&chooser->texts);
    Util_Free_And_Null(&chooser->colours);
    Util_Free_And_Null(&chooser->flags);
    Util_Free_And_Null(&chooser->ids);
    Util_Free_And_Null(&chooser);
}

void Widget_Set_Params_As_Link(int on) { params_as_link = on; }

int Widget_Chooser_Add_List(int x, int y, const Widget_Chooser_Rec *chooser, int *selection, int *state)
{
    // Corrects the caller's variable itself, so the list and later reads of the selection agree on
    // the row.
    Off_Separators(chooser, selection);
    return Widget_Add_Choice_List(x, y, chooser->texts, chooser->colours, chooser->text_width, chooser->count,
                                  selection, state);
}

int Widget_Add_Concrete_List(int, int x, int y, int, const Widget_Chooser_Rec *chooser, int *selection)
{
    Add_Grade_Label(x, y, "Betongüte");
    Widget_Chooser_Add_List(x + 75, y, chooser, selection, &list_editable);
    return 0;
}

int Widget_Add_Steel_List(int, int x, int y, int, const Widget_Chooser_Rec *chooser, int *selection)
{
    Add_Grade_Label(x, y, "Stahlgüte");
    Widget_Chooser_Add_List(x + 75, y, chooser, selection, &list_editable);
    return 0;
}

int Widget_Add_Concrete_Chooser(int area, int x, int y, Concrete_Rec *rec, const Widget_Chooser_Rec *chooser,
                                int *selection)
{
    Add_Grade_Label(x, y, "Betongüte");
    return Widget_Add_Concrete_Chooser_Body(area, x + 75, y, rec, chooser, selection);
}

// Here x is the column of the list; the labels and extra rows start 75 to its left, where
// Widget_Add_Concrete_Chooser puts its caption.
int Widget_Add_Concrete_Chooser_Body(int area, int x, int y, Concrete_Rec *rec,
                                     const Widget_Chooser_Rec *chooser, int *selection)
{
    static int enable = 1;
    // The dialog runs before any widget is added, and the request is cleared so that one click
    // opens it once.
    if (concrete_request == kConcreteLink) Dlg_Concrete_Params(rec);
    concrete_request = 0;
    Widget_Chooser_Add_List(x, y, chooser, selection, &list_editable);
    int height = 0;
    if (*selection >= 0 && *selection < chooser->count) {
        int id = -1, flags = 0;
        Widget_Chooser_Get_Entry(chooser, *selection, &id, &flags);
        if (id == kFreeConcreteId) {
            if (!params_as_link) {
                height = Dlg_Concrete_Params_Page(area, x - 75, y - 34, rec);
            } else {
                Add_Link(x - 75, y + 23, "-> Betonparameter definieren", kConcreteLink, &concrete_request);
                height = 23;
            }
        } else if (flags & CHOOSER_LIGHTWEIGHT) {
            Widget_Add_Label(x - 75, y + 23, "Rohdichte", &enable);
            const int w = Widget_Add_Density_Field(x, y + 23, &rec->density, &enable);
            Widget_Add_Label(x + w + 3, y + 23, "kg/m\xFA", &enable);
            height = 23;
        }
    }
    if (chooser->alpha_row) {
        // The row goes below whatever was added above: with a density row height is 23, so it
        // lands at y + 46 and 46 is returned; without one it lands at y + 23.
        const int row_y = y + height + 23;
        Widget_Add_Indexed_Label(x - 75, row_y, "\xBA", "c", &enable);
        Widget_Add_Number_Field(x, row_y, &rec->alpha, 1.0, 8, 3, &list_editable);
        height += 23;
    }
    return height;
}

int Widget_Add_Steel_Chooser(int area, int x, int y, Rebar_Steel_Rec *rec, const Widget_Chooser_Rec *chooser,
                             int *selection)
{
    if (steel_request == kSteelLink) Dlg_Rebar_Params(rec);
    steel_request = 0;
    Add_Grade_Label(x, y, "Stahlgüte");
    Widget_Chooser_Add_List(x + 75, y, chooser, selection, &list_editable);
    // Without a valid row there is no id to judge, so the list stands alone and takes no extra
    // height.
    if (*selection < 0 || *selection >= chooser->count) return 0;
    int id = -1;
    Widget_Chooser_Get_Entry(chooser, *selection, &id, nullptr);
    if (id != kFreeSteelId) return 0;
    if (!params_as_link) return Dlg_Rebar_Params_Page(area, x, y, rec);
    Add_Link(x, y + 23, "-> Stahlparameter definieren", kSteelLink, &steel_request);
    return 23;
}
