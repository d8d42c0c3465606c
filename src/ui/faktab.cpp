/*
 * Builds a table of columns in memory and draws its parts as widget labels and lines: a row of
 * symbols, an optional second row, a rule, and a legend. An init call resets the table and sizes
 * the column array; Factor_Table_Add_Column then fills the entries from left to right, taking each
 * x from the width so far. Factor_Table_Draw_Header draws such a table, while
 * Factor_Table_Draw_Columns and the legend take a bare array with its count. Both heading
 * functions go through Draw_Headings, which leaves its own font and colour set, so they settle
 * those afterwards.
 */
#include "ui/faktab.h"

#include "mtools/mavo.h"
#include "platform/quorwin.h"
#include "ui/widget.h"
#include "ui/widgetlabel.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kHeadFont = 0x11000;
constexpr int kNormalFont = 0x1000;

void Copy_Text(char *dst, size_t size, const char *src) { std::snprintf(dst, size, "%s", src ? src : ""); }

// Columns that are not filled later still line up: 63 of width and 5 of gap make the step of 68,
// so entry 2 starts at 136. The cleared index makes the headings and the legend draw the bare
// symbol.
void Default_Columns(Factor_Column_Rec *cols, int n)
{
    for (int k = 0; k < n; k++) {
        Factor_Column_Rec &c = cols[k];
        std::memset(&c, 0, sizeof c);
        Copy_Text(c.description, sizeof c.description, "Welcher Faktor ?");
        Copy_Text(c.symbol, sizeof c.symbol, "???");
        Copy_Text(c.second_line, sizeof c.second_line, "???");
        c.x = 68 * k;
        c.value = 6;
        c.width = 63;
        c.gap = 5;
    }
}

void Init_Fields(Factor_Table_Rec *table)
{
    table->kept0 = 0;
    table->start = 0;
    const int kept[5] = {0, 1, 1, 0, 0};
    std::memcpy(table->kept, kept, sizeof kept);
    table->count = 0;
    table->rule_end = -1;
}

// The old block goes to Util_Realloc_Counted and all n entries are then reset, so no column text
// survives a second init. Callers must replace their pointer with the result, which is null for n
// below 1.
Factor_Column_Rec *New_Columns(Factor_Column_Rec *old, int n)
{
    if (n < 1) {
        Util_Free_And_Null(&old);
        return nullptr;
    }
    auto *cols = static_cast<Factor_Column_Rec *>(Util_Check_Alloc(
        Util_Realloc_Counted(old, static_cast<long>(n) * static_cast<long>(sizeof(Factor_Column_Rec)), 1)));
    Default_Columns(cols, n);
    return cols;
}

// A text centred on c in the normal font: x = c - round((s + 5) / 2).
void Add_Centred(int c, int y, const char *text)
{
    const int s = Widget_Raw_Width(text, kNormalFont);
    Widget_Add_Label(c - Widget_Round((s + 5) / 2.0), y, text, nullptr);
}

// The heading rows of n columns: symbols at head_y centred on the column
// centre less shift, second lines (when any) at y - 15, then the rule at
// y - 9 from x to rule_x.
void Draw_Headings(int x, int y, int head_y, int shift, int n, const Factor_Column_Rec *cols, bool second,
                   int rule_x)
{
    Widget_Set_Font(kHeadFont);
    Widget_Set_Text_Color(BLACK_CI);
    for (int k = 0; k < n; k++) {
        const Factor_Column_Rec &c = cols[k];
        const int centre = x + c.x + Widget_Round(c.width / 2.0) - shift;
        if (c.index[0])
            Widget_Add_Aligned_Indexed_Label(centre, head_y, c.symbol, c.index, 2, 4, nullptr);
        else
            Add_Centred(centre, head_y, c.symbol);
    }
    if (second) {
        Widget_Set_Font(kNormalFont);
        Widget_Set_Text_Color(Nearest_Color_Index(160, 160, 164));
        for (int k = 0; k < n; k++) {
            const Factor_Column_Rec &c = cols[k];
            Add_Centred(x + c.x + Widget_Round(c.width / 2.0) - shift, y - 15, c.second_line);
        }
    }
    Widget_Set_Text_Color(BLACK_CI);
    Widget_Set_Lines_Enabled(1);
    Widget_Add_World_Line(x, y - 9, rule_x, y - 9);
}

} // namespace

// Init_Fields does not touch table->columns, and the pointer is handed on as the old block. Before
// the first call it therefore has to be null or a block that may be reallocated.
void Factor_Table_Init(Factor_Table_Rec *table, int n)
{
    Init_Fields(table);
    table->columns = New_Columns(table->columns, n);
}

void Factor_Table_Init_Columns(Factor_Table_Rec *table, int n, Factor_Column_Rec **array)
{
    Init_Fields(table);
    // Without columns of its own the table ignores Factor_Table_Add_Column; the caller holds the
    // array and fills it.
    table->columns = nullptr;
    *array = New_Columns(*array, n);
}

void Factor_Table_Free(Factor_Table_Rec *table)
{
    table->count = 0;
    Util_Free_And_Null(&table->columns);
}

int Factor_Table_Width(const Factor_Table_Rec *table)
{
    int w = table->start + 8;
    for (int k = 0; k < table->count; k++) w += table->columns[k].width + table->columns[k].gap;
    return w;
}

void Factor_Table_Add_Column(Factor_Table_Rec *table, const char *description, const char *symbol,
                             const char *index, const char *second_line, int value, int width, int gap)
{
    if (!table->columns) return;
    Factor_Column_Rec &c = table->columns[table->count];
    // Has to run before count goes up, so that the width covers just the earlier columns. With
    // start 0 and columns of 63 plus 5, x is 8, then 76, then 144.
    c.x = Factor_Table_Width(table);
    Copy_Text(c.description, sizeof c.description, description);
    Copy_Text(c.symbol, sizeof c.symbol, symbol);
    Copy_Text(c.index, sizeof c.index, index);
    Copy_Text(c.second_line, sizeof c.second_line, second_line);
    c.value = value;
    c.width = width;
    c.gap = gap;
    table->count++;
}

void Factor_Table_Draw_Header(int x, int y, const Factor_Table_Rec *table)
{
    const int colour = Widget_Get_Text_Color(), font = Widget_Get_Font();
    bool second = false;
    for (int k = 0; k < table->count; k++) second = second || table->columns[k].second_line[0];
    const int width = Factor_Table_Width(table);
    const int end = table->rule_end > 0 && table->rule_end > width ? table->rule_end : width;
    // A second line lifts the symbols from y - 16 to y - 31, which leaves the row at y - 15 free
    // for it.
    Draw_Headings(x, y, second ? y - 31 : y - 16, 4, table->count, table->columns, second, x + end);
    Widget_Set_Text_Color(colour);
    Widget_Set_Font(font);
}

void Factor_Table_Draw_Columns(int x, int y, int, int n, const Factor_Column_Rec *columns)
{
    if (n < 1 || !columns) return;
    const Factor_Column_Rec &last = columns[n - 1];
    Draw_Headings(x, y, y - 31, 0, n, columns, true, x + last.x + last.width + last.gap);
    Widget_Set_Font(kNormalFont);
    Widget_Set_Text_Color(BLACK_CI);
}

void Factor_Table_Draw_Legend(int x, int y, int n, const Factor_Column_Rec *columns)
{
    Widget_Set_Text_Color(Nearest_Color_Index(128, 128, 128));
    Widget_Set_Font(kNormalFont);
    int d = 50;
    for (int k = 0; k < n; k++) {
        const Factor_Column_Rec &c = columns[k];
        if (!c.description[0]) continue;
        // Estimates the symbol's width from byte counts: a symbol of 6 and an index of 3 give 48 +
        // 18 + 5 = 71, which replaces the minimum of 50.
        const int w =
            static_cast<int>(std::strlen(c.symbol)) * 8 + static_cast<int>(std::strlen(c.index)) * 6 + 5;
        if (w > d) d = w;
    }
    int row_y = y;
    for (int k = 0; k < n; k++) {
        const Factor_Column_Rec &c = columns[k];
        if (!c.description[0]) continue;
        if (c.index[0])
            Widget_Add_Indexed_Label(x, row_y, c.symbol, c.index, nullptr);
        else
            Widget_Add_Label(x, row_y, c.symbol, nullptr);
        Widget_Add_Label(x + d, row_y, c.description, nullptr);
        row_y += 18;
    }
}

void Widget_Nop(void) {}
