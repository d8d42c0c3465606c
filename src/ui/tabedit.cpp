// The table editor and the sort of its columns.
#include "ui/tabedit.h"

#include "platform/quorgrft.h"
#include "platform/quorwin.h"
#include "platform/quorwin_keys.h"
#include "ui/dialoge.h"
#include "ui/formkit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

Table_Rec Table_Tab[TABLES];
int table_current = -1, table_current_column = -1;

namespace {

// The built-in row pictures: a red cross, two sheets (grey when greyed), a
// green plus; -1 pixels are left out.
constexpr int O = -1, R = 0xd00000, K = 0x404040, W = 0xffffff, G = 0x008000, Y = 0xb0b0b0;

int delete_pixels[14 * 16], duplicate_pixels[18 * 16], greyed_pixels[18 * 16], append_pixels[35 * 16],
    column_pixels[29 * 17];
Tree_View_Image delete_image{14, 16, delete_pixels}, duplicate_image{18, 16, duplicate_pixels},
    greyed_image{18, 16, greyed_pixels}, append_image{35, 16, append_pixels},
    column_image{29, 17, column_pixels};
bool images_made = false;

void Make_Images(void)
{
    if (images_made) return;
    images_made = true;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 14; ++x) {
            int d1 = x - (y - 1), d2 = x - (12 - y);
            delete_pixels[y * 14 + x] =
                (y >= 2 && y <= 13 && (std::abs(d1) <= 1 || std::abs(d2) <= 1)) ? R : O;
        }
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 18; ++x) {
            auto sheet = [&](int l, int t) {
                if (x < l || x > l + 9 || y < t || y > t + 11) return O;
                return (x == l || x == l + 9 || y == t || y == t + 11) ? K : W;
            };
            int p = sheet(7, 3);
            if (p == O) p = sheet(1, 1);
            duplicate_pixels[y * 18 + x] = p;
            greyed_pixels[y * 18 + x] = p == K ? Y : p;
        }
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 35; ++x)
            append_pixels[y * 35 + x] =
                ((x >= 2 && x <= 12 && y >= 7 && y <= 8) || (x >= 6 && x <= 8 && y >= 3 && y <= 12)) ? G
                : (y == 8 && x >= 15 && x <= 32)                                                     ? K
                                                                                                     : O;
}

Table_Rec *Table(int t) { return t >= 0 && t < TABLES && Table_Tab[t].in_use ? &Table_Tab[t] : nullptr; }

Table_Row_Node *New_Node(const Table_Rec &tb, const void *data)
{
    Table_Row_Node *n = new (std::nothrow) Table_Row_Node{};
    if (!n) return nullptr;
    n->data = calloc(1, static_cast<size_t>(tb.row_size > 0 ? tb.row_size : 1));
    if (!n->data) {
        delete n;
        return nullptr;
    }
    if (data && tb.row_size > 0) memcpy(n->data, data, static_cast<size_t>(tb.row_size));
    return n;
}

void Free_Node(Table_Row_Node *n)
{
    if (!n) return;
    free(n->data);
    delete n;
}

// Links a node after another (null: at the front).
void Insert_After(Table_Rec &tb, Table_Row_Node *after, Table_Row_Node *n)
{
    n->prev = after;
    n->next = after ? after->next : tb.first;
    if (n->next)
        n->next->prev = n;
    else
        tb.last = n;
    if (after)
        after->next = n;
    else
        tb.first = n;
    ++tb.count;
}

Table_Row_Node *Node_At(const Table_Rec &tb, int index) // 1-based
{
    Table_Row_Node *n = tb.first;
    for (int i = 1; n && i < index; ++i) n = n->next;
    return index >= 1 ? n : nullptr;
}

void Unlink(Table_Rec &tb, Table_Row_Node *n)
{
    (n->prev ? n->prev->next : tb.first) = n->next;
    (n->next ? n->next->prev : tb.last) = n->prev;
    if (tb.cursor == n) tb.cursor = nullptr;
    --tb.count;
}

void Band(int area, int left, int top, int right, int bottom)
{
    Form_Add_Box(area, left, top, right, bottom, Nearest_RGB_Color(232, 232, 232));
}

void Control(int area, const Tree_View_Image *image, int x, int y, int w, int value, int *target,
             const char *tip)
{
    Form_Add_Image(area, image, x, y, x + w - 1, y + 15, 0);
    if (!target) return;
    Form_Add_Button(area, x, y, x + w - 1, y + 15, value, target);
    Form_Set_Button_Cursor(area, 18);
    Form_Set_Button_Tooltip(area, tip, 0x41006, Nearest_RGB_Color(0, 0, 0), 0);
}

double Value(const Table_Row_Node *n, const Table_Column_Rec *c)
{
    double v;
    memcpy(&v, static_cast<const char *>(n->data) + c->offset, sizeof v);
    return v;
}

// The column of a table (1-based) whose double lies inside the rows, or null.
Table_Column_Rec *Column(Table_Rec *tb, int column)
{
    if (!tb || column < 1) return nullptr;
    Table_Column_Rec *c = tb->first_column;
    for (int i = 1; c && i < column; ++i) c = c->next;
    if (!c || c->offset < 0 || c->offset + static_cast<int>(sizeof(double)) > tb->row_size) return nullptr;
    return c;
}

void Sort(bool ascending)
{
    Table_Rec *tb = Table(table_current);
    Table_Column_Rec *c = Column(tb, table_current_column);
    if (!c) return;
    void *tmp = malloc(static_cast<size_t>(tb->row_size));
    if (!tmp) return;
    for (Table_Row_Node *a = tb->first; a; a = a->next)
        for (Table_Row_Node *b = a->next; b; b = b->next) {
            double va = Value(a, c), vb = Value(b, c);
            if (ascending ? vb < va : vb > va) {
                memcpy(tmp, a->data, static_cast<size_t>(tb->row_size));
                memcpy(a->data, b->data, static_cast<size_t>(tb->row_size));
                memcpy(b->data, tmp, static_cast<size_t>(tb->row_size));
            }
        }
    free(tmp);
}

} // namespace

int Table_Create(int area, int top, int left, int right, int row_height, int row_size, Table_Row_Fct fct)
{
    Make_Images();
    for (int i = 0; i < TABLES; ++i) {
        if (Table_Tab[i].in_use) continue;
        Table_Rec &tb = Table_Tab[i];
        tb = Table_Rec{};
        tb.in_use = 1;
        tb.owner = area;
        tb.top = top;
        tb.left = left;
        tb.right = right;
        tb.row_height = row_height;
        tb.row_size = row_size;
        tb.row_fct = fct;
        return i;
    }
    return -1;
}

void Table_Set_Row_Control(int t, int kind, int dx, int dy)
{
    Table_Rec *tb = Table(t);
    if (!tb || kind < 1 || kind > 4) return;
    Table_Control *c[4] = {&tb->del, &tb->dup, &tb->append, &tb->number};
    *c[kind - 1] = Table_Control{1, dx, dy};
}

void Table_Ask_Before_Delete(int t)
{
    if (Table_Rec *tb = Table(t)) tb->ask_delete = 1;
}

void Table_Set_Template_Row(int t, const void *row)
{
    Table_Rec *tb = Table(t);
    if (!tb || !row) return;
    if (!tb->templ) tb->templ = New_Node(*tb, nullptr);
    if (tb->templ) memcpy(tb->templ->data, row, static_cast<size_t>(tb->row_size));
}

void Table_Set_Max_Rows(int t, int maximum)
{
    if (Table_Rec *tb = Table(t)) tb->max_rows = maximum;
}

void *Table_Append_Row(int t, const void *row)
{
    Table_Rec *tb = Table(t);
    if (!tb) return nullptr;
    Table_Row_Node *n = New_Node(*tb, row);
    if (!n) return nullptr;
    Insert_After(*tb, tb->last, n);
    return n->data;
}

void *Table_First_Row(int t)
{
    Table_Rec *tb = Table(t);
    if (!tb) return nullptr;
    tb->cursor = tb->first;
    return tb->cursor ? tb->cursor->data : nullptr;
}

void *Table_Next_Row(int t)
{
    Table_Rec *tb = Table(t);
    if (!tb || !tb->cursor) return nullptr;
    tb->cursor = tb->cursor->next;
    return tb->cursor ? tb->cursor->data : nullptr;
}

int Table_Row_Count(int t)
{
    Table_Rec *tb = Table(t);
    return tb ? tb->count : 0;
}

int Table_Row_Index(int t, const void *row)
{
    Table_Rec *tb = Table(t);
    if (!tb) return 0;
    int i = 1;
    for (Table_Row_Node *n = tb->first; n; n = n->next, ++i)
        if (n->data == row) return i;
    return 0;
}

void Table_Layout_Rows(int t)
{
    Table_Rec *tb = Table(t);
    if (!tb) return;
    int area = tb->owner, y = tb->top, n = 1;
    bool full = tb->max_rows > 0 && tb->count >= tb->max_rows;
    for (Table_Row_Node *r = tb->first; r; r = r->next, ++n) {
        Band(area, tb->left, n == 1 ? y - 6 : y, tb->right, y + tb->row_height);
        if (tb->row_fct) tb->row_fct(1, area, tb->left, y, r->data);
        if (tb->del.enabled)
            Control(area, &delete_image, tb->left + tb->del.dx, y + tb->del.dy, 14, n, &tb->delete_request,
                    "Zeile löschen");
        if (tb->dup.enabled)
            Control(area, full ? &greyed_image : &duplicate_image, tb->left + tb->dup.dx, y + tb->dup.dy, 18,
                    n, full ? nullptr : &tb->duplicate_request, "Zeile duplizieren");
        if (tb->number.enabled) {
            char label[16];
            snprintf(label, sizeof label, "%d:", n);
            Form_Add_Label(area, tb->left + tb->number.dx, y + tb->number.dy, label, 0x1000,
                           Nearest_RGB_Color(130, 130, 130), 1);
        }
        y += tb->row_height;
    }
    if (tb->append.enabled && (tb->max_rows == 0 || tb->max_rows > tb->count)) {
        Band(area, tb->left, y, tb->right, y + tb->row_height - 5);
        Control(area, &append_image, tb->left + tb->append.dx, y + tb->append.dy, 35, 1, &tb->append_request,
                "neue Zeile anfügen");
    }
    int k = 1;
    for (Table_Column_Rec *c = tb->first_column; c; c = c->next, ++k) {
        Form_Add_Image(area, &column_image, c->x - 14, c->y - 8, c->x + 14, c->y + 8, 0);
        Form_Add_Button(area, c->x - 14, c->y - 8, c->x + 14, c->y + 8, k, &tb->column_request);
    }
}

void Table_Show_Row_Menu(int t) { Table_Layout_Rows(t); }

int Table_Edit(int t)
{
    Table_Rec *tb = Table(t);
    Form_Area_Rec *a = tb ? Form_Area(tb->owner) : nullptr;
    if (!tb || !a) return 0;
    if (!M_LEFT) Form_Run_Hover(tb->owner);
    if (!M_LEFT) return 0;
    while (M_LEFT) {
        int ox, oy, sx, sy;
        Form_Get_Area_Origin(tb->owner, &ox, &oy);
        Form_Get_Scroll(tb->owner, &sx, &sy);
        int rows = tb->count + (tb->append.enabled ? 1 : 0);
        int x0 = tb->left + ox - sx, x1 = tb->right + ox - sx;
        // The rows scrolled under the area's head are not there to be hit.
        int y0 = std::max(tb->top + oy - sy - (tb->first_column ? 25 : 0), oy + a->head_bottom),
            y1 = tb->top + oy - sy + rows * tb->row_height;
        if (M_XPOS < x0 || M_XPOS > x1 || M_YPOS < y0 || M_YPOS > y1) return 0;
        LAST_SHEET_EDIT_KEY = 0;
        if (Form_Edit_Area(tb->owner) == 0) {
            while (M_LEFT && Get_Mouse_Event()) {
            }
            return 1;
        }
        if (tb->del.enabled && tb->delete_request) {
            const int row = tb->delete_request;
            tb->delete_request = 0;
            Table_Row_Node *n = Node_At(*tb, row);
            if (n && tb->ask_delete) {
                char question[64];
                snprintf(question, sizeof question, "Soll die Zeile %d gelöscht werden?", row);
                if (!Dlg_Ask_Yes_No(question)) return 1;
            }
            if (n) {
                Unlink(*tb, n);
                Free_Node(n);
            }
            return 2;
        }
        if (tb->dup.enabled && tb->duplicate_request) {
            Table_Row_Node *n = Node_At(*tb, tb->duplicate_request);
            tb->duplicate_request = 0;
            Table_Row_Node *copy = n ? New_Node(*tb, n->data) : nullptr;
            if (copy) Insert_After(*tb, n, copy);
            return 2;
        }
        if (tb->append.enabled && tb->append_request) {
            tb->append_request = 0;
            // Without a template no row can be made: the request is dropped.
            if (tb->templ) Table_Append_Row(t, tb->templ->data);
            return 2;
        }
        if (tb->first_column && tb->column_request) {
            int column = tb->column_request;
            tb->column_request = 0;
            Table_Column_Menu(t, column, M_XPOS, M_YPOS);
            Form_Show_Area(tb->owner);
            return 1;
        }
        int key = LAST_SHEET_EDIT_KEY;
        LAST_SHEET_EDIT_KEY = 0;
        if (key != FORM_KEY_UP && key != FORM_KEY_DOWN) return 1;
        int y = M_YPOS + (key == FORM_KEY_UP ? -tb->row_height : tb->row_height);
        int h;
        Form_Get_Area_Size(tb->owner, nullptr, &h);
        // Up from the first row in view scrolls, that row's top being the
        // area's top or the bottom of its head.
        if ((key == FORM_KEY_UP && y <= oy + a->head_bottom + 9 && sy >= 1) ||
            (key == FORM_KEY_DOWN && y > oy + h - tb->row_height + 10)) {
            int dx = 0, dy = key == FORM_KEY_UP ? -tb->row_height : tb->row_height;
            Form_Scroll_By(tb->owner, &dx, &dy);
            y -= dy;
            Form_Show_Area(tb->owner);
        }
        Quorwin_Simulate_Press(M_XPOS, y);
    }
    return 1;
}

void Table_Clear_Rows(int t)
{
    Table_Rec *tb = Table(t);
    if (!tb) return;
    for (Table_Row_Node *n = tb->first; n;) {
        Table_Row_Node *next = n->next;
        Free_Node(n);
        n = next;
    }
    tb->first = tb->last = tb->cursor = nullptr;
    tb->count = 0;
}

void Table_Free_Rows(int t)
{
    Table_Rec *tb = Table(t);
    if (!tb) return;
    Table_Clear_Rows(t);
    Free_Node(tb->templ);
    for (Table_Column_Rec *c = tb->first_column; c;) {
        Table_Column_Rec *next = c->next;
        delete c;
        c = next;
    }
    *tb = Table_Rec{};
}

void Table_Free_Owner(int area)
{
    for (int i = 0; i < TABLES; ++i)
        if (Table_Tab[i].in_use && Table_Tab[i].owner == area) Table_Free_Rows(i);
}

void Table_Move(int t, int top, int left)
{
    Table_Rec *tb = Table(t);
    if (!tb) return;
    int dx = left - tb->left, dy = top - tb->top;
    tb->top = top;
    tb->left = left;
    tb->right += dx;
    for (Table_Column_Rec *c = tb->first_column; c; c = c->next) {
        c->x += dx;
        c->y += dy;
    }
}

void Table_Add_Column(int t, int x, int y, int stored, int flags, const char *format, int offset)
{
    Table_Rec *tb = Table(t);
    if (!tb) return;
    Table_Column_Rec *c = new (std::nothrow) Table_Column_Rec{};
    if (!c) return;
    snprintf(c->format, sizeof c->format, "%s", format ? format : "%14.8f");
    c->x = x;
    c->y = y;
    c->stored = stored;
    c->offset = offset;
    c->sortable = (flags & 1) != 0;
    c->fillable = (flags & 2) != 0;
    (tb->last_column ? tb->last_column->next : tb->first_column) = c;
    tb->last_column = c;
}

void Table_Sort_Ascending(void) { Sort(true); }
void Table_Sort_Descending(void) { Sort(false); }

void Table_Fill_Rows(int t, int column, int mode, int first, int last, double start, double increment)
{
    Table_Rec *tb = Table(t);
    Table_Column_Rec *c = Column(tb, column);
    if (!c) return;
    int index = 1, k = 0;
    for (Table_Row_Node *n = tb->first; n; n = n->next, ++index) {
        if (mode == 2 && (index < std::max(first, 1) || index > last)) continue;
        double v = start + k++ * increment;
        memcpy(static_cast<char *>(n->data) + c->offset, &v, sizeof v);
    }
}

namespace {

// The state of the fill dialog while it runs.
struct Fill_Dialog {
    int mode = 1, rows_active = 0, ok = 0, cancel = 0, help = 0;
    double first = 1, last = 1000, start = 1, increment = 0;
};
Fill_Dialog *fill = nullptr;
int fill_centre_x = -1, fill_centre_y = -1;

void Fill_Mode_Changed(void *)
{
    fill->rows_active = fill->mode == 2;
    if (fill->first > fill->last) fill->last = fill->first;
}
void Fill_First_Changed(void *)
{
    if (fill->first > fill->last) fill->last = fill->first;
}
void Fill_Last_Changed(void *)
{
    if (fill->first > fill->last) fill->first = fill->last;
}

void Dialog_Button(int area, int x, int y, const char *text, int *target)
{
    Form_Add_Box(area, x, y, x + 40, y + 24, Nearest_RGB_Color(212, 208, 200));
    Form_Add_Line(area, x, y, x + 40, y, 0);
    Form_Add_Line(area, x, y + 24, x + 40, y + 24, 0);
    Form_Add_Line(area, x, y, x, y + 24, 0);
    Form_Add_Line(area, x + 40, y, x + 40, y + 24, 0);
    Form_Add_Label(area, x + 4, y + 16, text, 0x1002, 0, 0);
    Form_Add_Button(area, x, y, x + 40, y + 24, 1, target);
}

Menue_Entry_Rec sort_entries[2] = {{"aufsteigend", 1, Table_Sort_Ascending, nullptr, 0, nullptr},
                                   {"absteigend", 1, Table_Sort_Descending, nullptr, 0, nullptr}};

} // namespace

void Table_Column_Menu(int t, int column, int x, int y)
{
    Table_Rec *tb = Table(t);
    Table_Column_Rec *c = Column(tb, column);
    if (!c) return;
    table_current = t;
    table_current_column = column;
    Menue_Entry_Rec entries[2] = {{"Spalte sortieren", c->sortable, nullptr, sort_entries, 2, nullptr},
                                  {"Spalte belegen", c->fillable, Table_Fill_Column, nullptr, 0, nullptr}};
    Menue_Manager(entries, 2, x, y);
    table_current = table_current_column = -1;
}

void Table_Fill_Column(void)
{
    Table_Rec *tb = Table(table_current);
    Table_Column_Rec *c = Column(tb, table_current_column);
    if (!c || fill) return;
    if (fill_centre_x < 0) {
        fill_centre_x = NPIXEL_X / 2;
        fill_centre_y = NPIXEL_Y / 2;
    }
    // The sheet: 163 pixels each side of the centre, 119 up and down, kept on the screen.
    int left = std::clamp(fill_centre_x - 163, 0, std::max(0, NPIXEL_X - 327));
    int top = std::clamp(fill_centre_y - 119, 0, std::max(0, NPIXEL_Y - 239));
    int right = left + 326, bottom = top + 238;
    Fill_Dialog state;
    fill = &state;
    Quorwin_Saved_Rect *saved = Save_Screen_Rectangle(left, top - 20, right, bottom);
    int old = pxQFgc();
    pxFgc(Nearest_RGB_Color(0, 0, 128));
    pxRect(left, top - 20, right, top - 1);
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxText(left + 6, top - 5, "Tabellenspalte belegen");
    pxFgc(old);
    int area = Form_Add_Area(left, top, right, bottom, 0, 0);
    if (area < 0) {
        Restore_Screen_Rectangle(saved);
        fill = nullptr;
        return;
    }
    Form_Set_Area_Colour(area, Nearest_RGB_Color(212, 208, 200));
    char format[40];
    snprintf(format, sizeof format, "%s", c->format);
    Form_Add_Label(area, 21, 60, "anwenden auf", 0x1000, 0, 0);
    Form_Add_Radio_Button(area, 128, 61, "gesamte Spalte", 0x1000, 0, 1, &state.mode, nullptr);
    Form_Set_Value_Callback(area, Fill_Mode_Changed);
    Form_Add_Radio_Button(area, 128, 78, "Zeilenausschnitt", 0x1000, 0, 2, &state.mode, nullptr);
    Form_Set_Value_Callback(area, Fill_Mode_Changed);
    Form_Add_Label(area, 21, 104, "erste Zeile", 0x1000, 0, 0);
    Form_Add_Number_Field(area, 96, 104, &state.first, "%5.0f", 0x1000, 0, &state.rows_active);
    Form_Set_Value_Callback(area, Fill_First_Changed);
    Form_Add_Label(area, 168, 104, "letzte Zeile", 0x1000, 0, 0);
    Form_Add_Number_Field(area, 243, 104, &state.last, "%5.0f", 0x1000, 0, &state.rows_active);
    Form_Set_Value_Callback(area, Fill_Last_Changed);
    Form_Add_Label(area, 21, 141, "Startwert", 0x1000, 0, 0);
    Form_Add_Label(area, 22, 153, "(für erste Zeile)", 0x1002, 0, 0);
    Form_Add_Number_Field(area, 203, 146, &state.start, format, 0x1000, 0, nullptr);
    Form_Add_Label(area, 21, 173, "Inkrement", 0x1000, 0, 0);
    Form_Add_Label(area, 22, 185, "(Zuwachs für jede weitere Zeile)", 0x1002, 0, 0);
    Form_Add_Number_Field(area, 203, 178, &state.increment, format, 0x1000, 0, nullptr);
    Dialog_Button(area, 19, 210, "Abbr.", &state.cancel);
    Dialog_Button(area, 152, 210, "Hilfe", &state.help);
    Dialog_Button(area, 285, 210, "OK", &state.ok);
    Form_Show_Area(area);
    M_XPOS = left + 27;
    M_YPOS = top + 218;
    while (!state.ok && !state.cancel) {
        if (getkeymask()) break;
        // Headless, the end of the script cancels as a close would.
        if (!Quorwin_Has_Window() && Quorwin_Script_Pending() == 0 && !M_LEFT) break;
        if (hitkey() == FORM_KEY_ESC) {
            getkey();
            break;
        }
        Form_Edit_Area(area);
        state.help = 0;
    }
    int dx, dy;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    fill_centre_x = (left + right) / 2 + dx;
    fill_centre_y = (top + bottom) / 2 + dy;
    Form_Delete_Area(area);
    Restore_Screen_Rectangle(saved);
    Quorwin_Present();
    fill = nullptr;
    if (state.ok)
        Table_Fill_Rows(table_current, table_current_column, state.mode, static_cast<int>(state.first),
                        static_cast<int>(state.last), state.start, state.increment);
}
