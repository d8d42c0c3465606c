// Tabbed value lists and column lists of the output-list writer.
#include "mtools/molilist.h"

#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "mtools/mavo.h"
#include "mtools/moliline.h"
#include "mtools/molipage.h"
#include "mtools/moliplot.h"
#include "output/olidoc.h"
#include "platform/quorgrft.h"

namespace {
// Writes two kinds of lists. Tabbed lists go out cell by cell: a begin call stores tabs and cells
// per row in one shared state, each cell then moves an index through the row, and Oli_End_List
// closes the paragraph and clears the state. Column lists are collected first, in slots that must
// be begun before lines are added, and are written later as table records, paragraph lines or tab
// columns. The tab column form runs through the tabbed list calls and so uses the same shared
// state, ending whatever tabbed list was open.
struct Oli_List_State_Rec {
    int open = 0;
    int restart = 0;
    int first_without_tab = 0;
    int cells_per_row = 0;
    int cell_index = -1;
    std::vector<double> tabs; // the tabs set for the list's paragraph
};
Oli_List_State_Rec oli_list_state;
int list_format_code = 7;

void set_list_paragraph()
{
    Doc_Set_Para_Format(list_format_code);
    if (!oli_list_state.tabs.empty())
        Doc_Set_Tabs(2, nullptr, oli_list_state.tabs.data(), static_cast<int>(oli_list_state.tabs.size()));
}

// Writes one cell and moves on to the next column. Cells are dropped while no list is open. With
// three cells per row the index runs 0, 1, 2 and back to 0, and the line break goes out with index
// 2.
void write_cell(FILE *stream, const std::string &cell)
{
    Oli_List_State_Rec &s = oli_list_state;
    if (!s.open) return;
    if (s.restart) {
        // A list begun while another was open: the open one's paragraph ends
        // here, and the new list goes on with its own tabs.
        Doc_End_Paragraph(stream);
        s.restart = 0;
        set_list_paragraph();
    }
    Doc_Set_Para_Format(list_format_code);
    // The cut comes before the line break is appended, so even an overlong last cell still ends
    // its row.
    std::string text = cell.substr(0, 255);
    const bool last = s.cell_index == s.cells_per_row - 1;
    if (last) text += "\n";
    // Only the first cell of a row can go without a tab, and only when the list's first position
    // rounded to 0.
    const bool tab = s.cell_index != 0 || !s.first_without_tab;
    Doc_Printf(stream, "%s%s", tab ? "╬t" : "", text.c_str());
    s.cell_index = last ? 0 : s.cell_index + 1;
}

// Builds "a c b" as text, with "%g" for a null format. In the bold form each of the three parts
// has its own pair of bold codes. The result is cut to 299 bytes, and write_cell cuts it again to
// 255.
std::string comparison(const char *format_a, double a, char relation, const char *format_b, double b,
                       bool bold)
{
    char na[128], nb[128];
    snprintf(na, sizeof na, format_a ? format_a : "%g", a);
    snprintf(nb, sizeof nb, format_b ? format_b : "%g", b);
    char rel[8];
    snprintf(rel, sizeof rel, " %c ", relation);
    std::string text =
        bold ? std::string("╬b") + na + "╬b" + rel + "╬b" + nb + "╬b" : std::string(na) + rel + nb;
    return text.substr(0, 299);
}

// Always writes three cells, a null text as an empty one. The rows line up only in a list begun
// with three cells per row; with two, the third cell would start the next row.
void list_row(FILE *stream, const char *text1, const char *text2, const std::string &third)
{
    write_cell(stream, text1 ? text1 : "");
    write_cell(stream, text2 ? text2 : "");
    write_cell(stream, third);
}

void reset_list_state() { oli_list_state = Oli_List_State_Rec{}; }
} // namespace

int Oli_Get_List_Format() { return list_format_code; }
void Oli_Set_List_Format(int code) { list_format_code = code; }

void Oli_Begin_List_Tabs(int n, const double *positions)
{
    Oli_List_State_Rec &s = oli_list_state;
    Doc_Set_Para_Format(list_format_code);
    s.cells_per_row = n;
    if (n <= 0 || !positions) {
        s.open = 0;
        return;
    }
    // Positions 0, 3, 8 store the tabs 3 and 8 and let the first cell start at the margin;
    // positions 1, 3, 8 store all three. A first position of 0.004 also counts as 0, since it is
    // rounded to two decimals.
    if (Util_Round_Decimals(positions[0], 2) != 0) {
        s.tabs.assign(positions, positions + n);
        s.first_without_tab = 0;
    } else {
        s.tabs.assign(positions + 1, positions + n);
        s.first_without_tab = 1;
    }
    if (!s.tabs.empty()) Doc_Set_Tabs(2, nullptr, s.tabs.data(), static_cast<int>(s.tabs.size()));
    // The stream is not known here, so ending the previous paragraph is left to the next
    // write_cell. The flag has to be set before open becomes 1, or every list would look like a
    // restart.
    if (s.open) s.restart = 1;
    s.open = 1;
    s.cell_index = 0;
}

namespace {
double list_positions[3];
}

void Oli_Begin_List_2(double first, double second)
{
    list_positions[0] = first;
    list_positions[1] = second;
    Oli_Begin_List_Tabs(2, list_positions);
}

void Oli_Begin_List_3(double first, double second, double third)
{
    list_positions[0] = first;
    list_positions[1] = second;
    list_positions[2] = third;
    Oli_Begin_List_Tabs(3, list_positions);
}

void Oli_Printf_List_Cell(FILE *stream, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::string text = Oli_Format_Text(format, ap);
    va_end(ap);
    write_cell(stream, text);
}

void Oli_Printf_List_Row(FILE *stream, const char *text1, const char *text2, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::string text = Oli_Format_Text(format, ap);
    va_end(ap);
    list_row(stream, text1, text2, text);
}

void Oli_Write_List_Comparison(FILE *stream, const char *text1, const char *text2, const char *format_a,
                               double a, char relation, const char *format_b, double b)
{
    list_row(stream, text1, text2, comparison(format_a, a, relation, format_b, b, false));
}

// A fulfilled check is an ordinary comparison row. Otherwise the row is written in bold with the
// verdict, and the mark follows as a line of its own.
void Oli_Write_List_Check(FILE *stream, const char *text1, const char *text2, const char *format_a, double a,
                          char relation, const char *format_b, double b, int fulfilled, const char *verdict)
{
    if (fulfilled) {
        Oli_Write_List_Comparison(stream, text1, text2, format_a, a, relation, format_b, b);
        return;
    }
    std::string third =
        comparison(format_a, a, relation, format_b, b, true) + "  " + (verdict ? verdict : "");
    list_row(stream, text1, text2, third);
    const double indent = Doc_Get_Left_Indent();
    // The row has already ended its line, so one line height of 0.38 is taken back to put the mark
    // beside it. The indent moves to the text width for the mark alone and is then restored for
    // the following output.
    Doc_Add_Space(-0.38);
    Doc_Set_Left_Indent(Oli_Get_Text_Width());
    Doc_Printf(stream, "╬b!!\n");
    Doc_Set_Left_Indent(indent);
}

// Resetting the state also closes the list, so further cells are dropped until the next begin. The
// format code is kept outside the state and survives.
void Oli_End_List(FILE *stream)
{
    Doc_End_Paragraph(stream);
    reset_list_state();
}

void Oli_Add_Space_Lines(FILE * /*stream*/, double n) { Doc_Add_Space(n * 0.38); }

// Column lists.
namespace {
const int slot_count = 11;
const int max_lines = 100;

struct Column_List_Slot {
    int active = 0;
    int mode = 1;
    int lines = 0;
    int blank_lines = 0;
    int widest = 0;
    std::vector<std::string> text;
    std::vector<char> blank;
};
std::vector<Column_List_Slot> oli_column_lists; // empty until the first begin
// One set for all slots: the latest begin with two or three columns determines the positions used
// when a slot is measured or written.
double column_positions[3] = {0.0, 50.0, -1.0};

Column_List_Slot *slot_of(int slot)
{
    if (slot < 0 || slot >= slot_count || oli_column_lists.empty()) return nullptr;
    return &oli_column_lists[static_cast<size_t>(slot)];
}

// Empties the slot and activates it, or returns null for a slot outside 0 to 10. The vector is
// sized once for all slots and not resized later, so slot pointers stay valid. The mode is left as
// it is; Oli_Write_List_Lines puts it back to 1 after a tabbed write.
Column_List_Slot *begin_slot(int slot)
{
    if (slot < 0 || slot >= slot_count) return nullptr;
    if (oli_column_lists.empty()) oli_column_lists.resize(slot_count);
    Column_List_Slot &s = oli_column_lists[static_cast<size_t>(slot)];
    s.active = 1;
    s.lines = s.blank_lines = s.widest = 0;
    s.text.clear();
    s.blank.clear();
    return &s;
}

// Only blanks in the first 99 characters of the format, or an empty one.
bool blank_format(const char *format)
{
    if (!format) return true;
    for (int i = 0; i < 99 && format[i]; ++i)
        if (format[i] != ' ') return false;
    return true;
}

bool blank_text(const std::string &s) { return s.find_first_not_of(' ') == std::string::npos; }

// Writes one stored line in the form of its type. A leading '+' is removed and marks a
// continuation, which gets indentation in place of a bullet, number or warning sign; type 4 leaves
// such lines out. The index i counts all stored lines, so blank and '+' lines use up numbers in
// type 2.
void write_table_line(FILE *stream, int type, int i, const std::string &line)
{
    if (!line.empty() && line[0] == '+') {
        const std::string rest = line.substr(1);
        if (type == 4) return;
        if (blank_text(rest)) {
            Util_Fprintf(stream, " \n");
            return;
        }
        switch (type) {
        case 1:
            Util_Fprintf(stream, "   %s\n", rest.c_str());
            break;
        case 2:
            Util_Fprintf(stream, "    %s\n", rest.c_str());
            break;
        case 3:
            Util_Fprintf(stream, "     %s !\n", rest.c_str());
            break;
        default:
            Util_Fprintf(stream, " %s\n", rest.c_str());
            break;
        }
        return;
    }
    if (type == 4) {
        Oli_Printf_Line(stream, "%s", line.c_str());
        return;
    }
    if (blank_text(line)) {
        Util_Fprintf(stream, " \n");
        return;
    }
    switch (type) {
    case 1:
        Util_Fprintf(stream, " ╬/o╬r %s\n", line.c_str());
        break;
    case 2:
        Util_Fprintf(stream, " %2d %s\n", i, line.c_str());
        break;
    case 3:
        Util_Fprintf(stream, " >>> %s !\n", line.c_str());
        break;
    default:
        Util_Fprintf(stream, " %s\n", line.c_str());
        break;
    }
}

void write_column_list(FILE *stream, int slot, double frame_width, double line_factor, int type)
{
    Column_List_Slot *s = slot_of(slot);
    if (!s) return;
    // The height must be worked out before the lines are written, because writing resets the mode.
    // Two or three cells share a row, hence the division. In mode 2, 6 lines and 1 blank at factor
    // 0.38 give (3 + 0.8) * 0.38 + 0.19 = 1.634.
    const double L = s->lines, B = s->blank_lines;
    double h;
    if (s->mode == 2)
        h = (L * 0.5 + 0.8) * line_factor + B * 0.19;
    else if (s->mode == 3)
        h = (L / 3 + 0.8) * line_factor + B * 0.19;
    else
        h = (L + 0.8) * line_factor + B * 0.38;
    double w = frame_width < 0 ? s->widest * 0.18 : frame_width;
    OLI_reserveSpaceCM(stream, h + 0.5);
    if (stream) {
        // Drawing the frame moves the output position, so it is saved first and restored
        // afterwards; the text then starts 0.19 below the frame's top instead of under the frame.
        const int position = Oli_Push_Position(stream);
        Plot_Begin_Window_Uniform(stream, 0.0, 0.0, w, h, 1.0, 0.0, nullptr);
        Plot_Draw_Rectangle(0.0, 0.0, w, h);
        Util_Fprintf(plot_window.plot_doc_stream, " -1\n");
        if (position >= 0) Oli_Pop_Position(stream, position);
        OLI_setYPositionCM(stream, 1, 0.19);
    } else {
        Plot_Begin_Window_Uniform(nullptr, 0.0, 0.0, w, h, 1.0, 0.0, nullptr);
        Plot_Draw_Rectangle(0.0, 0.0, w, h);
    }
    const double left = Oli_Get_Left_Margin();
    Oli_Set_Left_Margin(stream, left + 0.3);
    Oli_Write_List_Lines(slot, type, stream);
    Oli_Set_Left_Margin(stream, left);
}
} // namespace

void Oli_Begin_Column_List(int slot) { begin_slot(slot); }

void Oli_Begin_Column_List_2(int slot, double first, double second)
{
    Column_List_Slot *s = begin_slot(slot);
    if (!s) return;
    column_positions[0] = first;
    column_positions[1] = second;
    s->mode = 2;
}

void Oli_Begin_Column_List_3(int slot, double first, double second, double third)
{
    Column_List_Slot *s = begin_slot(slot);
    if (!s) return;
    column_positions[0] = first;
    column_positions[1] = second;
    column_positions[2] = third;
    s->mode = 3;
}

int Oli_Column_List_Active(int slot)
{
    Column_List_Slot *s = slot_of(slot);
    return s ? s->active : 0;
}

// Stores one line, cut to 299 characters, and updates the counts that the frame size is derived
// from. Lines for an inactive or full slot are dropped; blank lines count towards the limit of
// 100.
void Oli_Printf_Column_List(int slot, const char *format, ...)
{
    Column_List_Slot *s = slot_of(slot);
    if (!s || !s->active || s->lines + s->blank_lines >= max_lines) return;
    char line[300];
    line[0] = '\0';
    if (format) {
        va_list ap;
        va_start(ap, format);
        vsnprintf(line, sizeof line, format, ap);
        va_end(ap);
    }
    // The format is tested, not the result: "%s" with an empty argument counts as a normal line
    // and fills a cell.
    const bool blank = blank_format(format);
    s->text.push_back(line);
    s->blank.push_back(blank ? 1 : 0);
    if (blank) {
        s->blank_lines += 1;
        return;
    }
    s->lines += 1;
    // In the column modes only the last cell of a row is measured, as its length plus the position
    // of its column: 12 characters at position 50 give 62.
    const int length = MT_String_Length(line);
    int end = -1;
    if (s->mode == 2 && s->lines % 2 == 0)
        end = static_cast<int>(length + column_positions[1]);
    else if (s->mode == 3 && s->lines % 3 == 0)
        end = static_cast<int>(length + column_positions[2]);
    else if (s->mode != 2 && s->mode != 3)
        end = length;
    if (end > s->widest) s->widest = end;
}

const char *Oli_Get_Column_List_Line(int slot, int line)
{
    Column_List_Slot *s = slot_of(slot);
    if (!s || !s->active || line < 0 || line >= static_cast<int>(s->text.size())) return "?????";
    return s->text[static_cast<size_t>(line)].c_str();
}

int Oli_Count_Column_List_Lines(int slot)
{
    Column_List_Slot *s = slot_of(slot);
    return s ? s->lines + s->blank_lines : 0;
}

void Oli_Write_List_Lines(int slot, int type, FILE *stream)
{
    Column_List_Slot *s = slot_of(slot);
    if (!s) return;
    if (s->active && stream) {
        if (s->mode == 2 || s->mode == 3) {
            if (s->mode == 2)
                Oli_Begin_List_2(column_positions[0], column_positions[1]);
            else
                Oli_Begin_List_3(column_positions[0], column_positions[1], column_positions[2]);
            for (size_t i = 0; i < s->text.size(); ++i) {
                // A blank line becomes space and not a cell, so it does not shift the following
                // cells into other columns.
                if (s->blank[i])
                    Doc_Add_Space(0.19);
                else
                    Oli_Printf_List_Cell(stream, "%s", s->text[i].c_str());
            }
            Oli_End_List(stream);
            s->mode = 1;
        } else {
            const bool table = type != 4;
            if (table) Util_Fprintf(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
            for (size_t i = 0; i < s->text.size(); ++i)
                write_table_line(stream, type, static_cast<int>(i), s->text[i]);
            if (table) Util_Fprintf(stream, "#END_OF_TEXT\n");
        }
    }
    // Done without a stream as well, so a caller can discard a collected list by passing null.
    s->active = 0;
}

void Oli_Write_Column_List(FILE *stream, int slot, double frame_width)
{
    write_column_list(stream, slot, frame_width, 0.38, 0);
}

void Oli_Write_Column_List_Lines(FILE *stream, int slot, double frame_width)
{
    const int before = Oli_Get_Line_Output();
    // Type 4 lines go through Oli_Printf_Line, which obeys this switch; it is turned on for the
    // list and then given back its earlier value.
    Oli_Set_Line_Output(1);
    write_column_list(stream, slot, frame_width, 0.286, 4);
    Oli_Set_Line_Output(before);
}
