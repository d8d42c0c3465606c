// The event step of a form area: one user action (a short key, or a click
// with all that follows from it) changes the bound values in place, calls
// the value callbacks and redraws the area.
#include "ui/formkit.h"

#include "platform/quorwin.h"
#include "ui/mtext.h"
#include "ui/textfile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr size_t kWorkBuffer = 512;

bool Editable(const Form_Item_Rec *it) { return !it->active || *it->active != 0; }

int Width(const Form_Item_Rec *it, const char *text) { return Form_Text_Width_In_Font(text, it->font); }

// A number field's text as the field shows it: its hit zone is the box drawn.
std::string Formatted(const Form_Item_Rec *it)
{
    char buf[FORM_NUMBER_TEXT_SIZE];
    Form_Number_Field_Text(it, buf, sizeof buf);
    return buf;
}

// The width w' of a field's hit zone.
int Field_Width(const Form_Item_Rec *it)
{
    switch (it->type) {
    case FORM_CHOICE_LIST:
        return it->extra + 18;
    case FORM_TEXT_FIELD:
        return it->y2 * (Width(it, "X") + 1);
    default:
        return Width(it, Formatted(it).c_str());
    }
}

// The width w'' of a field that the chain of edits scrolls into view.
int Chain_Width(const Form_Item_Rec *it)
{
    switch (it->type) {
    case FORM_CHOICE_LIST:
        return it->extra + 18;
    case FORM_PICTURE_LIST:
        return it->extra + 20;
    case FORM_TEXT_FIELD:
        return it->y2 * (Width(it, "X") + 1);
    default: {
        int w = Width(it, Formatted(it).c_str()) + 2;
        return w + (w & 1);
    }
    }
}

// A bound of a range as the program writes numbers: with a decimal comma.
std::string Bound_Text(double v)
{
    char buf[64];
    snprintf(buf, sizeof buf, "%g", v);
    std::string text = buf;
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// The line that names the range of a field.
std::string Range_Line(double minimum, double maximum)
{
    if (std::isinf(maximum)) return "Der Wert muss mindestens " + Bound_Text(minimum) + " sein";
    return "Der Wert muss zwischen " + Bound_Text(minimum) + " und " + Bound_Text(maximum) + " liegen";
}

void Refuse_Input(const std::string &first, const std::string &second)
{
    Init_Message();
    Set_Message_Title("Eingabe");
    Fill_Message(first.c_str());
    if (!second.empty()) Fill_Message(second.c_str());
    Fill_Message("Der alte Wert bleibt stehen.");
    Draw_Message();
}

// The click that left the field editor outside its box, while the edited
// value stands: the screen point where it was pressed.
struct Leaving_Click {
    bool pressed = false;
    int x = 0, y = 0;
};
Leaving_Click leaving_click;

// Right after an inline editor returned: a left button still down is the
// click that left it outside its box (the editor leaves the click to its
// caller).
Leaving_Click Click_That_Left(void) { return {M_LEFT != 0, M_XPOS, M_YPOS}; }

// Edits a number field: a number in the field's range replaces the value;
// any other text is refused by a message box and the value stays. The
// go-on flag, 0 when refused: the field is not left for the next.
int Edit_Number(const Form_Item_Rec *it, int X, int Y)
{
    if (!it->bound_double) return 0;
    std::string text;
    const int result = Short_Edit_Float_Text(X - 8, Y - 14, it->text, *it->bound_double, &text);
    // The click counts only where the value stands: after a refusal the
    // user sees why, and the click does nothing else.
    const Leaving_Click click = Click_That_Left();
    if (result < 0) return 0;
    double minimum = 0, maximum = 0;
    const bool ranged = Form_Value_Range(it->value_fct, &minimum, &maximum);
    const std::string range = ranged ? Range_Line(minimum, maximum) : std::string();
    double v = 0;
    if (!Read_Edited_Float(text.c_str(), &v)) {
        text.erase(text.find_last_not_of(' ') + 1);
        Refuse_Input(text.empty() ? std::string("Keine Zahl eingegeben")
                                  : "Eingabe »" + text + "« ist keine Zahl",
                     range);
        return 0;
    }
    if (ranged && (v < minimum || v > maximum)) {
        Refuse_Input(range, std::string());
        return 0;
    }
    *it->bound_double = v;
    leaving_click = click;
    return result;
}

// What a field holds, to tell whether an edit changed it: the bytes of its
// number (so that a NaN left alone is no change), its text or its choice.
struct Stored_Value {
    unsigned char number[sizeof(double)] = {};
    std::string text;
    int choice = 0;
    bool operator==(const Stored_Value &o) const
    {
        return memcmp(number, o.number, sizeof number) == 0 && text == o.text && choice == o.choice;
    }
};

Stored_Value Stored(const Form_Item_Rec *it)
{
    Stored_Value v;
    if (it->type == FORM_NUMBER_FIELD && it->bound_double)
        memcpy(v.number, it->bound_double, sizeof v.number);
    if (it->type == FORM_TEXT_FIELD && it->text) v.text = it->text;
    if ((it->type == FORM_CHOICE_LIST || it->type == FORM_PICTURE_LIST) && it->bound_int)
        v.choice = *it->bound_int;
    return v;
}

// Edits one field at its screen point; the go-on flag.
int Edit_Field(int area, Form_Area_Rec *a, Form_Item_Rec *it, int X, int Y, bool wait_release)
{
    char work[kWorkBuffer] = {0};
    // The work copy holds no more than the field shows: the caller's buffer
    // gets back at most what it gave.
    int shown = std::min(it->extra, static_cast<int>(kWorkBuffer) - 1);
    if (it->type == FORM_TEXT_FIELD) {
        strncpy(work, it->text, kWorkBuffer - 1);
        work[std::max(shown, 0)] = 0;
    }
    // The click that opened the first field: keys typed before it are
    // dropped. The chain's next fields keep what is typed ahead (an Esc
    // right behind the Enter that went on ends the next field).
    if (wait_release) {
        // The editor of a number or text field shows at the press and
        // waits for the release itself; a list opens once it is let go.
        if (it->type != FORM_NUMBER_FIELD && it->type != FORM_TEXT_FIELD) Form_Wait_Release();
        while (hitkey() != -1) getkey();
    }
    const Stored_Value before = Stored(it);
    int go_on = 0;
    int dx, dy;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    switch (it->type) {
    case FORM_PICTURE_LIST:
        go_on = Form_Run_Picture_List(it, a->top + dy, a->bottom + dy, X, Y);
        break;
    case FORM_CHOICE_LIST:
        go_on = Form_Run_Choice_List(it, X, Y);
        break;
    case FORM_NUMBER_FIELD:
        go_on = Edit_Number(it, X, Y);
        break;
    case FORM_TEXT_FIELD: {
        int edit = std::min(it->y2, shown);
        if (it->aux > 0) {
            // A path field (Form_Set_Text_Field_Path) edits its whole path, UTF-8, scrolling in
            // a box of the length it shows (its edit length); a path cut to that length would be
            // another file's.
            Set_Short_Edit_Text_Utf8();
            Set_Short_Edit_Text_Scrollmode(std::max(edit, 1));
            // Its editor covers the field's box (X - 6 to X - 6 + aux) and
            // its dotted frame, so no text of the field shows beside it.
            Set_Short_Edit_Text_Box_Width(it->aux + 4);
            edit = shown;
        } else if (edit < shown) {
            Set_Short_Edit_Text_Scrollmode(shown);
        }
        go_on = Short_Edit_Text(X - 8, Y - 14, work, edit, 0);
        leaving_click = Click_That_Left();
        memcpy(it->text, work, strlen(work) + 1);
        break;
    }
    default:
        break;
    }
    if (it->value_fct) {
        if (it->type == FORM_NUMBER_FIELD)
            it->value_fct(it->bound_double);
        else if (it->type == FORM_CHOICE_LIST || it->type == FORM_PICTURE_LIST)
            it->value_fct(it->bound_int);
    }
    // A field left as it was (Esc, a refused number, the same value again)
    // stored nothing: the area's callback is not called for it.
    if (a->stored_fct && !(Stored(it) == before)) a->stored_fct(a->stored_data);
    M_XPOS = X;
    M_YPOS = Y - 8;
    Form_Redraw_Area(area);
    return go_on;
}

// Where the area shows an item from (area coordinates): below the head for
// an item that scrolls.
int Visible_Top(const Form_Area_Rec *a, const Form_Item_Rec *it) { return it->held ? 0 : a->head_bottom; }

bool Is_Field(int type)
{
    return type == FORM_NUMBER_FIELD || type == FORM_TEXT_FIELD || type == FORM_CHOICE_LIST ||
           type == FORM_PICTURE_LIST;
}

// Scrolls a field of the chain into view (area box in screen coordinates).
void Scroll_To_Field(Form_Area_Rec *a, const Form_Item_Rec *it, int left, int top, int right, int bottom)
{
    int sx = a->scroll_x, sy = a->scroll_y, w = Chain_Width(it);
    if (it->x1 - sx < 9) sx = it->x1 - 9;
    if (right <= left + it->x1 - sx + w + 5) sx = left + it->x1 + 6 + w - right;
    if (!it->held) { // a field of the head is always in view up and down
        const int head = Visible_Top(a, it);
        if (it->y1 - sy < head + 13) sy = it->y1 - head - 13;
        if (bottom <= top + it->y1 - sy + 4) sy = top + it->y1 + 5 - bottom;
    }
    sx = std::max(sx, 0);
    sy = std::max(sy, 0);
    if (sx == a->scroll_x && sy == a->scroll_y) return;
    a->scroll_x = sx;
    a->scroll_y = sy;
    Set_Scrollable_Area_PS(a->handle, sx, sy);
    Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
    Form_Update_Sliders(a);
}

int Short_Key(Form_Area_Rec *a)
{
    if (!fkit_use_break_key && !fkit_use_ok_key && !fkit_use_help_key && !fkit_use_jump_key) return 0;
    int key = hitkey();
    if (key == -1) return 0;
    int *target = nullptr, value = 0;
    if (key == 0x1B && fkit_use_break_key && a->break_target) {
        target = a->break_target;
        value = a->break_value;
    } else if (key == 0x0D && fkit_use_ok_key && a->ok_target) {
        target = a->ok_target;
        value = a->ok_value;
    } else if (key == 0x13B && fkit_use_help_key && a->help_target) {
        target = a->help_target;
        value = a->help_value;
    }
    if (!target) return 0;
    *target = value;
    getkey();
    return 1;
}

// The event step of Form_Edit_Area; with wait_release it returns once the
// left button is up.
int Edit_Area(int area, bool wait_release)
{
    leaving_click.pressed = false;
    Form_Area_Rec *a = Form_Area(area);
    if (!a || a->handle == FORM_AREA_RESERVED) return 0;
    if (!M_LEFT) Form_Wait_Area_Event(area);
    if (getkeymask() == 1) return 0;
    if (!M_LEFT) return Short_Key(a);

    int dx, dy;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
    int left = a->left + dx, top = a->top + dy, right = a->right + dx, bottom = a->bottom + dy;
    bool cleared = false;
    for (Form_Item_Rec *it = a->first; it; it = it->next)
        if (it->type == FORM_LINK_TEXT && it->target && *it->target != 0) {
            *it->target = 0;
            cleared = true;
        }
    int mx = M_XPOS, my = M_YPOS, result = 0;
    bool hit = false;
    for (Form_Item_Rec *it = a->first; it && !hit; it = it->next) {
        if (Form_Item_Under_Head(a, it, top, my)) continue;
        const int sy = Form_Item_Scroll_Y(it, a->scroll_y);
        int X = left + it->x1 - a->scroll_x, Y = top + it->y1 - sy;
        int X2 = left + it->x2 - a->scroll_x, Y2 = top + it->y2 - sy;
        switch (it->type) {
        case FORM_CHECK_BOX:
        case FORM_RADIO_BUTTON: {
            if (!Editable(it)) break;
            bool no_text = !it->text || !*it->text;
            int w = no_text ? -9 : Width(it, it->text);
            if (mx < X - 20 || mx > X + w || my < Y - 10 || my > Y + 2) break;
            hit = true;
            if (it->bound_int) {
                if (it->type == FORM_CHECK_BOX)
                    *it->bound_int = *it->bound_int ? 0 : 1;
                else
                    *it->bound_int = it->extra;
                if (it->value_fct) it->value_fct(it->bound_int);
            }
            Form_Redraw_Area(area);
            result = 1;
            break;
        }
        case FORM_PICTURE_BUTTON: {
            if (!Editable(it) || mx < X || mx > X2 || my < Y || my > Y2) break;
            hit = true;
            int w = it->x2 - it->x1, h = it->y2 - it->y1, c = it->aux, l, t, r, b;
            pxQVwp(&l, &t, &r, &b);
            pxView(left, top, right, bottom);
            auto image = [&](int column) {
                if (!pxDrawPartialTransparentDIB(it->text, column * w, it->extra, column * w + w - 1,
                                                 it->extra + h - 1, X, Y, X + w - 1, Y + h - 1, 201, -1,
                                                 (c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff))
                    Form_Draw_Button_Face(X, Y, X + w - 1, Y + h - 1, it->face, column == 3 ? 4 : 1);
            };
            image(3);
            Form_Wait_Release();
            image(1);
            pxView(l, t, r, b);
            if (it->target) *it->target = it->value;
            Form_Redraw_Area(area);
            result = 1;
            break;
        }
        case FORM_LINK_TEXT: {
            int w = Width(it, it->text);
            if (mx < X - 2 || mx > X + w + 2 || my < Y - 9 || my > Y + 2) break;
            hit = true;
            if (it->target) *it->target = it->value;
            Form_Redraw_Area(area);
            result = 1;
            break;
        }
        case FORM_BUTTON:
            if (mx < X || mx > X2 || my < Y || my > Y2) break;
            hit = true;
            if (it->target) *it->target = it->value;
            Form_Redraw_Area(area);
            result = 1;
            break;
        case FORM_MULTILINE:
            if (mx < X || mx > X2 || my < Y || my > Y2) break;
            Mtext_Run_Editor(area, it);
            return 0;
        case FORM_PICTURE_LIST:
            if (!Editable(it) || mx < X || mx > X + it->extra + 20 || my < Y || my > Y + it->y2 + 5) break;
            hit = true;
            break;
        case FORM_NUMBER_FIELD:
        case FORM_TEXT_FIELD:
        case FORM_CHOICE_LIST: {
            if (!Editable(it)) break;
            int w = Field_Width(it);
            if (mx < X - 6 || mx > X + w + 6 || my < Y - 13 || my > Y + 5) break;
            if (!(Y - top > Visible_Top(a, it) + 11) || !(Y + 2 < bottom)) break;
            hit = true;
            break;
        }
        default:
            break;
        }
        if (hit && Is_Field(it->type)) {
            int go_on = Edit_Field(area, a, it, X, Y, true);
            for (Form_Item_Rec *next = it->next; next && go_on; next = next->next) {
                if (!Is_Field(next->type) || !Editable(next)) continue;
                Scroll_To_Field(a, next, left, top, right, bottom);
                Form_Redraw_Area(area);
                int NX = left + next->x1 - a->scroll_x,
                    NY = top + next->y1 - Form_Item_Scroll_Y(next, a->scroll_y);
                go_on = Edit_Field(area, a, next, NX, NY, false);
            }
            Form_Redraw_Area(area);
            result = 1;
        }
    }
    if (!hit && cleared) {
        Form_Redraw_Area(area);
        result = 1;
    }
    if (wait_release) Form_Wait_Release();
    return result;
}
} // namespace

bool Form_Take_Leaving_Click(int *x, int *y)
{
    if (!leaving_click.pressed) return false;
    leaving_click.pressed = false;
    if (x) *x = leaving_click.x;
    if (y) *y = leaving_click.y;
    return true;
}

void Form_Wait_Release(void)
{
    while (M_LEFT && Get_Mouse_Event()) {
    }
}

int Form_Edit_Area(int area) { return Edit_Area(area, true); }

int Form_Edit_Area_At_Press(int area) { return Edit_Area(area, false); }
