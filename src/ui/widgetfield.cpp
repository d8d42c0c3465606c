// Number fields, value registries, text fields, radio buttons, check boxes
// and choice lists of the widget kit.
#include "ui/widgetfield.h"

#include "mtools/mavo.h"
#include "platform/quorwin.h"
#include "ui/formkit.h"
#include "ui/widget.h"
#include "ui/widgetlabel.h"
#include "ui/widgetmsg.h"
#include "ui/widgetworld.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <list>
#include <string>
#include <vector>

namespace {

// The nesting depth, set by the dialog engine when a level opens or closes; 0 when none is open.
// Registry entries carry it, which ties each value to the dialog that shows it.
int dialog_depth = 0;

// The registries grow as needed, so no field is refused and every value
// registered is converted back. Lists: the form items bind the int copies,
// whose addresses must not move.
struct Scale_Entry {
    // While its entry exists the caller's variable holds the scaled number;
    // Widget_Finish_Level_Values divides it back.
    double *value;
    double factor;
    int level;
};
// Fields edit doubles, so an int is edited through this copy and rounded back.
struct Int_Entry {
    int *value;
    double copy;
    int level;
};
// Limits that Clamp_Callback enforces on a value of this level.
struct Bounds_Entry {
    double *value;
    double minimum, maximum;
    int level;
};
std::list<Scale_Entry> scale_registry;
std::list<Int_Entry> int_registry;
std::list<Bounds_Entry> bounds_registry;

// Looks only at the current depth, so a variable shown again in a nested dialog gets an entry of
// its own there.
template <class T, class P>
T *Find_Innermost(std::list<T> &reg, P *value)
{
    for (T &e : reg)
        if (e.level == dialog_depth && e.value == value) return &e;
    return nullptr;
}

// Takes the oldest entry at whatever depth, which is the outermost dialog's when several show the
// value.
template <class T, class P>
T *Find_Any(std::list<T> &reg, P *value)
{
    for (T &e : reg)
        if (e.value == value) return &e;
    return nullptr;
}

// Colour and binding of a field by its state word.
struct Field_Look {
    int st;
    int colour;
    int *binding;
};

Field_Look Look(const int *state, bool shade_read_only)
{
    // No state word means enabled. 1 is enabled and -1 read-only with readable text; every other
    // value is disabled. The last two bind the same read-only word and differ in colour only.
    const int st = state ? *state : 1;
    if (st == -1)
        return {st, shade_read_only ? Color_Shade(widget_kit.text_colour, 40) : widget_kit.text_colour,
                Widget_Read_Only_Word()};
    if (st == 1) return {st, widget_kit.text_colour, Widget_Enabled_Word()};
    return {st, Widget_Disabled_Color(), Widget_Read_Only_Word()};
}

void Read_Only_Box(int x0, int y0, int x1, int y1)
{
    widget_kit.fill_colour = Nearest_RGB_Color(220, 220, 220);
    Widget_Add_Filled_Rect(x0, y0, x1, y1);
}

// The int of an edit copy, rounded half away from zero. A copy that no int
// can hold (a number typed beyond the int range) is refused: the int keeps
// its value and the copy takes it again.
void Copy_To_Int(Int_Entry &e)
{
    // 2.5 becomes 3 and -2.5 becomes -3. A copy that is not a number fails both comparisons below
    // and is refused like one out of range.
    const double r = e.copy < 0 ? -std::floor(-e.copy + 0.5) : std::floor(e.copy + 0.5);
    if (r >= -2147483648.0 && r <= 2147483647.0)
        *e.value = static_cast<int>(r);
    else
        e.copy = *e.value;
}

void Clamp_Callback(void *value) { Widget_Clamp_Bounded_Value(static_cast<double *>(value)); }

double Clamp(double v, double minimum, double maximum)
{
    if (!(v >= minimum)) return minimum; // a value that is not a number takes the minimum
    return v > maximum ? maximum : v;
}

// Adds the double field of a number or int field; its width or 0.
int Add_Double_Field(int x, int y, double *value, const char *format, int n, const Field_Look &look)
{
    if (look.st == -1) Read_Only_Box(x, y + 5, x + n * 8 + 14, y - 13);
    Form_Add_Number_Field(widget_kit.area, x + 7, y, value, format, widget_kit.font & WIDGET_STYLE_BITS,
                          look.colour, look.binding);
    // Eight pixels per character and 15 for the frame: 6 characters give 63.
    const int w = n * 8 + 15;
    Widget_Set_Last_Rect(x, x + w, y - 13, y + 5, look.st);
    return w;
}

// Choice-list entry blocks live as long as a form item shows them: blocks
// that no choice list of any area refers to any more are freed.
// (Held through a pointer that is never destroyed: blocks still shown at exit stay reachable.)
std::vector<Form_Choice_Entry *> &entry_blocks = *new std::vector<Form_Choice_Entry *>;

// Looks through every form area, not just the current one, because outer dialogs still show their
// lists while a nested one is being built.
void Collect_Entry_Blocks()
{
    std::vector<const Form_Choice_Entry *> used;
    for (int a = 0; a < FORM_AREAS; ++a)
        if (Form_Area_Rec *ar = Form_Area(a))
            for (Form_Item_Rec *it = ar->first; it; it = it->next)
                if (it->type == FORM_CHOICE_LIST) used.push_back(it->entries);
    for (auto it = entry_blocks.begin(); it != entry_blocks.end();) {
        if (std::find(used.begin(), used.end(), *it) == used.end()) {
            Form_Choice_Entry *p = *it;
            Util_Free_And_Null(&p);
            it = entry_blocks.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace

int Widget_Dialog_Depth(void) { return dialog_depth; }
void Widget_Set_Dialog_Depth(int depth) { dialog_depth = depth; }

int Widget_Add_Number_Field(int x, int y, double *value, double factor, int n, int d, int *state)
{
    const Field_Look look = Look(state, true);
    if (widget_kit.area < 0 || n < 1 || !value) return 0;
    char format[32];
    // A width of 8 with 2 decimals gives the format %8.2f.
    std::snprintf(format, sizeof format, "%%%d.%df", n, d);
    // The caller's variable itself is scaled, once per level; the entry stops later rebuilds from
    // scaling it again. With factor 100, 0.25 becomes 25, stays 25 over all passes and is 0.25
    // again once the level's values are finished. The factor must not be 0, since it is divided by
    // then.
    if (factor != 1 && !Find_Innermost(scale_registry, value)) {
        scale_registry.push_back({value, factor, dialog_depth});
        *value *= factor;
    }
    return Add_Double_Field(x, y, value, format, n, look);
}

int Widget_Add_Plain_Number_Field(int x, int y, double *value, int n, int d, int *state)
{
    return Widget_Add_Number_Field(x, y, value, 1, n, d, state);
}

int Widget_Add_Colored_Number_Field(int x, int y, double *value, int n, int d, int colour, int *state)
{
    // The colour reaches the field through the kit's text colour, which is put back afterwards. A
    // disabled field keeps the disabled colour.
    const int old = widget_kit.text_colour;
    widget_kit.text_colour = colour;
    const int w = Widget_Add_Number_Field(x, y, value, 1, n, d, state);
    widget_kit.text_colour = old;
    return w;
}

namespace {

int Labelled(int x, int y, int label_width, bool has_label, double *value, double factor, int n, int d,
             const char *unit, int *state)
{
    // Returns the whole width from x. With x 10, a label of 40 and 6 characters, the field starts
    // at 53 and ends at 116, a unit of 20 starts at 119, and the result is 129.
    const int fx = has_label ? x + label_width + 3 : x;
    const int fw = Widget_Add_Number_Field(fx, y, value, factor, n, d, state);
    int end = fx + fw;
    if (unit && *unit) {
        const int uw = Widget_Add_Text(end + 3, y, unit, nullptr);
        end += 3 + uw;
    }
    return end - x;
}

} // namespace

int Widget_Add_Labelled_Number_Field(int x, int y, const char *label, double *value, int n, int d,
                                     const char *unit, int *state)
{
    const bool has = label && *label;
    const int lw = has ? Widget_Add_Text(x, y, label, nullptr) : 0;
    return Labelled(x, y, lw, has, value, 1, n, d, unit, state);
}

int Widget_Add_Indexed_Number_Field(int x, int y, const char *label, const char *index, double *value,
                                    double factor, int n, int d, const char *unit, int *state)
{
    const bool has = label && *label;
    const int lw = has ? Widget_Add_Indexed_Text(x, y, label, index, nullptr) : 0;
    return Labelled(x, y, lw, has, value, factor, n, d, unit, state);
}

int Widget_Add_Bounded_Number_Field(int x, int y, double *value, double factor, int n, int d, double minimum,
                                    double maximum, const char *name, int *state)
{
    // Scales the value first, so the limits are in the units shown in the field.
    const int w = Widget_Add_Number_Field(x, y, value, factor, n, d, state);
    if (!value) return w;
    if (name && *name) {
        // The name goes into a format: its percent signs are doubled so
        // that it stays literal text.
        std::string literal;
        for (const char *p = name; *p; ++p) {
            literal += *p;
            if (*p == '%') literal += '%';
        }
        char number[16], text[600];
        // Builds a format for the limit, which goes unfilled into the message; the hint function
        // then fills in the number with the field's decimals.
        std::snprintf(number, sizeof number, "%%.%df", d);
        // Compared after rounding, so an excess too small to be seen gives no message: with
        // maximum 10 and one decimal, 10.04 is silently set to 10, while 10.2 is reported and then
        // set to 10.
        if (Util_Round_Decimals(*value - maximum, d) > 0) {
            std::snprintf(text, sizeof text, "%s darf den Wert %s nicht überschreiten", literal.c_str(),
                          number);
            Widget_Hint_Printf_Mode(0, text, maximum);
        } else if (Util_Round_Decimals(*value - minimum, d) < 0) {
            std::snprintf(text, sizeof text, "%s darf den Wert %s nicht unterschreiten", literal.c_str(),
                          number);
            Widget_Hint_Printf_Mode(0, text, minimum);
        }
    }
    *value = Clamp(*value, minimum, maximum);
    return w;
}

int Widget_Add_Density_Field(int x, int y, double *value, int *enable)
{
    const int colour = !enable || *enable ? widget_kit.text_colour : Widget_Disabled_Color();
    Form_Add_Number_Field(widget_kit.area, x + 7, y, value, "%8.1f", widget_kit.font & WIDGET_STYLE_BITS,
                          colour, enable);
    // Registered once per level, as the field is added again on each rebuild.
    if (value && !Find_Innermost(bounds_registry, value))
        bounds_registry.push_back({value, 500.0, 2200.0, dialog_depth});
    Form_Set_Value_Callback(widget_kit.area, Clamp_Callback);
    // The width Add_Double_Field would give for 8 characters: 8 * 8 + 15.
    return 79;
}

void Widget_Clamp_Bounded_Value(double *value)
{
    if (!value) return;
    // Values without limits at the current depth are left alone.
    if (Bounds_Entry *e = Find_Innermost(bounds_registry, value))
        *value = Clamp(*value, e->minimum, e->maximum);
}

namespace {

int Int_Field(int x, int y, int *value, int n, int *state, bool bounded, int minimum, int maximum)
{
    const Field_Look look = Look(state, true);
    if (widget_kit.area < 0 || n < 1 || !value) return 0;
    char format[32];
    std::snprintf(format, sizeof format, "%%%d.0f", n);
    // The first build takes the copy from the int. Later builds go the other way and bring what
    // was typed into the int. Code that changes a shown int must therefore use
    // Widget_Set_Int_Value, or the old copy overwrites the change here.
    Int_Entry *e = Find_Innermost(int_registry, value);
    if (!e) {
        int_registry.push_back({value, static_cast<double>(*value), dialog_depth});
        e = &int_registry.back();
    } else {
        Copy_To_Int(*e);
    }
    // The limits act on the copy; the int takes the limited number the next time the copy is
    // written back.
    if (bounded) e->copy = Clamp(e->copy, minimum, maximum);
    return Add_Double_Field(x, y, &e->copy, format, n, look);
}

} // namespace

int Widget_Add_Int_Field(int x, int y, int *value, int n, int *state)
{
    return Int_Field(x, y, value, n, state, false, 0, 0);
}

int Widget_Add_Bounded_Int_Field(int x, int y, int *value, int n, int minimum, int maximum, int *state)
{
    return Int_Field(x, y, value, n, state, true, minimum, maximum);
}

void Widget_Set_Int_Value(int *value, int v)
{
    // Sets the int and its copy together, so that the next build does not undo the change. An int
    // that no field has registered is not touched.
    if (Int_Entry *e = Find_Any(int_registry, value)) {
        *value = v;
        e->copy = v;
    }
}

// The large negative number says that no field has registered the int.
int Widget_Get_Int_Value(int *value) { return Find_Any(int_registry, value) ? *value : -99999999; }

void Widget_Finish_Level_Values(int level, int write_ints, int remove_ints)
{
    // Scaled doubles are divided back and dropped whatever the two flags say, so a second call for
    // the level finds none and cannot divide twice.
    for (auto it = scale_registry.begin(); it != scale_registry.end();) {
        if (it->level == level) {
            *it->value /= it->factor;
            it = scale_registry.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = int_registry.begin(); it != int_registry.end();) {
        if (it->level != level) {
            ++it;
            continue;
        }
        if (write_ints) Copy_To_Int(*it);
        // Keeping the entries is for a form that stays on the screen, as its items point at the
        // copies.
        it = remove_ints ? int_registry.erase(it) : std::next(it);
    }
}

// Separate from finishing the values, so the limits last until the dialog closes.
void Widget_Drop_Level_Bounds(int level)
{
    std::erase_if(bounds_registry, [level](const Bounds_Entry &e) { return e.level == level; });
}

int Widget_Add_Text_Field(int x, int y, char *text, int, int *state)
{
    const Field_Look look = Look(state, false);
    if (widget_kit.area < 0 || !text) return 0;
    Form_Add_Text_Field(widget_kit.area, x + 7, y, text, 0, look.colour, look.binding);
    const int old = Pop_RFont(0);
    const int w = Widget_Markup_Width(text);
    Push_RFont(old);
    // The width follows the present text; an empty text still gets a small field of 13.
    const int result = w ? w + 16 : 13;
    widget_kit.last_x0 = x;
    widget_kit.last_x1 = x + result;
    widget_kit.last_y0 = y - 13;
    widget_kit.last_y1 = y + 5;
    return result;
}

int Widget_Add_Padded_Text_Field(int x, int y, char *text, int n, int *state)
{
    if (!text) return 0;
    // The buffer holds 266 characters and the terminating zero.
    n = std::clamp(n, 0, 266);
    char format[32], buf[267];
    // Pads and cuts in one step: with n 5, "ab" gets three blanks and "abcdefg" becomes "abcde".
    std::snprintf(format, sizeof format, "%%-%d.%ds", n, n);
    std::snprintf(buf, sizeof buf, format, text);
    // Writes n + 1 bytes into the caller's text, which must have that much room even when the text
    // is shorter.
    std::memcpy(text, buf, static_cast<size_t>(n) + 1);
    return Widget_Add_Text_Field(x, y, text, 0, state);
}

int Widget_Add_Text_Field_Len(int x, int y, char *text, int pad, int n, int *state)
{
    // Pads to the larger of the two lengths, so the text must hold that many characters and a
    // zero, while the input length and the returned width go by n.
    Widget_Add_Padded_Text_Field(x, y, text, std::max(pad, n), state);
    Form_Set_Text_Field_Length(widget_kit.area, n);
    return n * 8 + 19;
}

int Widget_Add_Radio_Button(int x, int y, const char *text, int value, int *bound, int *enable)
{
    if (widget_kit.area < 0) return 0;
    const bool enabled = !enable || *enable;
    const bool selected = bound && *bound == value;
    const int font = widget_kit.font | (selected && enabled ? WIDGET_BOLD : 0);
    const int colour = enabled ? widget_kit.text_colour : Widget_Disabled_Color();
    Form_Add_Radio_Button(widget_kit.area, x + 20, y, text ? text : "", font, colour, value, bound, enable);
    // Measured in the kit's font and not in the bold one, so the reported width does not change
    // when the button is selected.
    const int w = !text || !*text ? 13 : Widget_Text_Width(text, widget_kit.font) + 20;
    Widget_Set_Last_Rect(x, x + w, y - 13, y + 5, enable ? *enable : 1);
    return w;
}

int Widget_Add_Check_Box(int x, int y, const char *text, int *bound, int *state)
{
    const int st = state ? *state : 1;
    // A white square goes behind the box only on this one fill colour, and not when the box is
    // disabled. The fill colour is restored at the end.
    const bool backing = widget_kit.fill_colour == Nearest_RGB_Color(255, 251, 240) && (st == -1 || st == 1);
    const Field_Look look = Look(state, false);
    if (widget_kit.area < 0) return 0;
    // A ticked box has bold text unless it is disabled; read-only ones stay bold too.
    const int font = widget_kit.font | (bound && *bound && st ? WIDGET_BOLD : 0);
    const int old_fill = widget_kit.fill_colour;
    if (backing) {
        widget_kit.fill_colour = Nearest_RGB_Color(255, 255, 255);
        Widget_Add_Filled_Rect(x, y, x + 10, y - 10);
    }
    Form_Add_Check_Box(widget_kit.area, x + 20, y, text ? text : "", font, look.colour, bound, look.binding);
    if (st == -1) Form_Add_Label(widget_kit.area, x + 20, y, text ? text : "", font, look.colour, 0);
    const int w = !text || !*text ? 13 : Widget_Text_Width(text, widget_kit.font) + 20;
    Widget_Set_Last_Rect(x, x + w, y - 13, y + 5, st);
    widget_kit.fill_colour = old_fill;
    return w;
}

int Widget_Add_Choice_List(int x, int y, const char *first_text, const int *colours, int stride, int count,
                           int *selection, int *state)
{
    const Field_Look look = Look(state, true);
    if (widget_kit.area < 0 || count < 1 || stride < 2 || !first_text) return 0;
    // Runs before the new block exists, since a block no item refers to yet would be freed at
    // once. Blocks of lists that have left their areas are released here.
    Collect_Entry_Blocks();
    Form_Choice_Entry *entries = static_cast<Form_Choice_Entry *>(
        Util_Realloc_Counted(nullptr, long(count) * long(sizeof(Form_Choice_Entry)), 1));
    entry_blocks.push_back(entries);
    int m = 0;
    for (int k = 0; k < count; ++k) {
        // The texts lie in one array, stride bytes apart. Only pointers are stored, so the array
        // must live as long as the list is shown.
        entries[k].text = first_text + static_cast<long>(k) * stride;
        entries[k].colour = colours ? colours[k] : look.colour;
        m = std::max(m, Widget_Text_Width(entries[k].text, widget_kit.font));
    }
    // Whole characters of 8 pixels, rounded down: a longest text of 75 pixels gives 9 and a width
    // of 9 * 8 + 33 = 105.
    const int c = m / 8;
    if (look.st == -1) Read_Only_Box(x, y + 5, x + c * 8 + 32, y - 13);
    Form_Add_Choice_List(widget_kit.area, x + 7, y, entries, widget_kit.font, c, count, selection,
                         look.binding);
    const int w = c * 8 + 33;
    Widget_Set_Last_Rect(x, x + w, y - 13, y + 5, look.st);
    return w;
}
