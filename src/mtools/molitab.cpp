// Report tables of the output-list writer.
#include "mtools/molitab.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "mtools/mavo.h"
#include "mtools/moliline.h"
#include "mtools/molipage.h"
#include "output/einheit.h"
#include "platform/quorgrft.h"

namespace {
// Lays out a table of typed columns in character cells and writes it as one #SHOWTABLE record,
// followed by footnotes and notes. Oli_Write_Table hands its options to OliTabelle, which copies
// the columns into a Table_Work, picks rows, marks extremes, sums, fixes the widths and then
// prints headers and rows, formatting cells through Oli_Format_Table_Cell. File-wide state links
// the calls: the allocated column count, the row threshold, the footnote list and two settings
// that hold only during Oli_Write_Table. Columns must therefore come from Oli_Alloc_Table_Columns
// before a table is written, and footnotes must be registered before the cells that cite them.
const size_t cell_size = 512;

// The length limits are enforced when a record is added. uses counts the cells formatted with this
// footnote; write_notes lists only records with a count above zero, and the counts last until the
// list is cleared.
struct Footnote_Rec {
    int id;
    std::string key;  // at most 9 characters
    std::string text; // at most 199 characters
    int uses;
};
std::vector<Footnote_Rec> oli_table_footnotes;

// Size given to the latest Oli_Alloc_Table_Columns call. There is one count for the whole writer,
// not one per array, and OliTabelle refuses tables with more columns than this.
int allocated_columns = 0;
int row_threshold = 100;
// This and row_break are set by Oli_Write_Table for the length of one call. A direct call of
// OliTabelle finds -1 and null, meaning no reference column and no break rules.
int reference_column = -1;
const int *row_break = nullptr;

// Reinforcement bar diameters in m.
const double bar_diameters[12] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016,
                                  0.020, 0.025, 0.028, 0.032, 0.018, 0.022};

// An untouched column is a running row number: subtitle "Nr", kind "ZZ", width 4, factor 1 and a
// rule after it. A caller must overwrite the kind as well as the data to get anything else.
const Oli_Table_Column default_column = {"",  "Nr", "ZZ", 4,       0, nullptr, -1,
                                         1.0, 0,    0,    nullptr, 0, nullptr, 1};

bool starts_with(const char *s, const char *prefix) { return strncmp(s, prefix, strlen(prefix)) == 0; }

enum Kind { KIND_NUMBER, KIND_TEXT, KIND_CHAR, KIND_REINFORCEMENT, KIND_ROW_NUMBER };

// Whatever matches none of the special kinds is numeric, and its kind string is then the unit
// itself. "TXT" and "GEW" are prefixes, while "CHAR" and "ZZ" must match exactly.
Kind kind_of(const char *kind)
{
    if (starts_with(kind, "TXT")) return KIND_TEXT;
    if (strcmp(kind, "CHAR") == 0) return KIND_CHAR;
    if (starts_with(kind, "GEW")) return KIND_REINFORCEMENT;
    if (strcmp(kind, "ZZ") == 0) return KIND_ROW_NUMBER;
    return KIND_NUMBER;
}

// The unit line of a column.
std::string unit_of(const char *kind)
{
    switch (kind_of(kind)) {
    case KIND_TEXT:
    case KIND_REINFORCEMENT:
        // The unit starts after the three-letter prefix and one separating character: "TXT mm"
        // gives "mm", and a kind of four characters or fewer gives no unit.
        return strlen(kind) > 4 ? kind + 4 : "";
    case KIND_CHAR:
    case KIND_ROW_NUMBER:
        return "";
    default:
        return kind;
    }
}

// Without a positive stride the values are packed by their own size. Row 3 of doubles starts at
// byte 24; with a stride of 40 it starts at byte 120.
const char *record_at(const void *data, int stride, int row, size_t size)
{
    return static_cast<const char *>(data) +
           static_cast<long>(row) * (stride > 0 ? stride : static_cast<long>(size));
}

// A numeric value; a column without data holds blanks.
double value_at(const void *data, int stride, int row)
{
    if (!data) return OLI_BLANK;
    double v;
    // Copied bytewise because a field inside a caller's record need not be aligned for a double.
    memcpy(&v, record_at(data, stride, row, sizeof v), sizeof v);
    return v;
}

bool same_at_2(double v, double reserved)
{
    return Util_Round_Decimals(v, 2) == Util_Round_Decimals(reserved, 2);
}

// The reserved magnitudes that never count as extremes.
bool not_a_value(double v)
{
    // The two infinities are left out on purpose of this list: they can still be picked as the
    // largest or smallest value of a column.
    return same_at_2(v, OLI_NO_VALUE) || same_at_2(v, OLI_NOT_APPLICABLE) || same_at_2(v, OLI_BLANK) ||
           same_at_2(v, OLI_AUTO);
}

std::string blanks(int n) { return std::string(static_cast<size_t>(n > 0 ? n : 0), ' '); }

// Right-aligns a text in a field of width display characters.
std::string right_aligned(const std::string &text, int width)
{
    // A text already wider than the field is returned whole, since blanks turns a negative count
    // into none; nothing is cut here.
    return blanks(width - MT_String_Length(text.c_str())) + text;
}

// Text of a reserved value, or empty for an ordinary one.
std::string reserved_text(double v, int width)
{
    // Each branch returns at least one character, even at width 0 and even for OLI_BLANK, so
    // callers can take an empty result as the sign of an ordinary number.
    if (same_at_2(v, OLI_MINUS_INFINITY)) return right_aligned("-\xEC  ", width);
    if (same_at_2(v, OLI_INFINITY)) return right_aligned(" \xEC  ", width);
    if (same_at_2(v, OLI_NOT_APPLICABLE)) return right_aligned("n.e. ", width);
    if (same_at_2(v, OLI_AUTO)) return right_aligned("auto", width);
    if (same_at_2(v, OLI_NO_VALUE)) return right_aligned("---", width);
    if (same_at_2(v, OLI_BLANK)) return right_aligned("    ", width);
    return std::string();
}

// The leading part of a text that takes n display places (markup kept), filled
// with blanks to n.
std::string cut_to_display(const std::string &text, int n)
{
    std::string out;
    int used = 0;
    for (const char *p = text.c_str(); *p;) {
        if (static_cast<unsigned char>(*p) == 0xCE) {
            const char *q = MT_Skip_Markup_Code(p + 1);
            out.append(p, static_cast<size_t>(q - p));
            p = q;
            continue;
        }
        // The test comes after the markup branch, so codes directly behind the last kept character
        // are still copied. A reset that follows the n-th character thus survives the cut.
        if (used >= n) break;
        out += *p++;
        ++used;
    }
    return out + blanks(n - used);
}

std::string number_text(double v, int width, int decimals)
{
    char out[64];
    formatNumber(v, decimals == 0 ? 16 : 0, width, 0, decimals, out);
    return out;
}

// Each form starts with one blank, which separates the columns, so a field of width places becomes
// a cell of width + 1. Underline wins when both marks are set.
std::string marked(const std::string &text, int underline, int bold)
{
    if (underline) return " ╬u" + text + "╬r";
    if (bold) return " ╬b" + text + "╬r";
    return blanks(1) + text;
}

// Builds one cell of width + 1 display places, whatever the kind; the header cells and the column
// edges are calculated with the same + 1. width is the laid-out width, width_field the slot size
// of texts, and decimals changes its meaning with the kind. Text and character cells ignore both
// marks, and reinforcement entries are bold in any case.
std::string format_cell(const char *kind, const void *data, int stride, int row, int width, int width_field,
                        int decimals, double factor, int underline, int bold)
{
    switch (kind_of(kind)) {
    case KIND_TEXT: {
        int w = width, slot = width_field;
        // For texts, decimals above width_field is the real slot size. With width and width_field
        // 10 and decimals 30, slots of 30 bytes are read, laid out in 31 places and then cut back
        // to 11.
        if (decimals > width_field) slot = w = decimals;
        if (slot <= 0 || w <= 0) return blanks(width + 1);
        std::string text;
        if (data) {
            const char *p = record_at(data, stride, row, static_cast<size_t>(slot));
            // A slot may be filled to its last byte without a terminator, so the length is bounded
            // by the slot.
            const size_t n = strnlen(p, static_cast<size_t>(slot));
            text = n >= 1000 ? "?????" : std::string(p, n);
        }
        std::string cell = blanks(2) + text.substr(0, static_cast<size_t>(w - 1));
        cell += blanks(w + 1 - static_cast<int>(cell.size()));
        // The cell has w + 1 bytes by now, but markup bytes take no display place. As many blanks
        // are added as there are bytes that do not show, which brings the display length to w + 1.
        cell += blanks(static_cast<int>(cell.size()) - MT_String_Length(cell.c_str()));
        // A slot wider than the column: the cell is cut back to the column's
        // width in display places, so markup bytes never cost text.
        if (decimals > width_field && decimals > width) cell = cut_to_display(cell, width + 1);
        return cell;
    }
    case KIND_CHAR: {
        std::string field = blanks(width);
        if (data && width > 0) field[static_cast<size_t>(width / 2)] = *record_at(data, stride, row, 1);
        return blanks(1) + field;
    }
    case KIND_REINFORCEMENT: {
        Oli_Reinforcement_Entry e = {0, 0, 0};
        if (data) memcpy(&e, record_at(data, stride, row, sizeof e), sizeof e);
        if (e.count == 0) return blanks(width + 1);
        // The index is checked before the lookup because the diameter table has 12 entries, 0 to
        // 11.
        if (e.count < 0 || e.index < 0 || e.index > 11) return right_aligned("--- ", width + 1);
        char text[128];
        const char *u = underline ? "╬u" : "";
        const double mm = Unit_m_To_mm(bar_diameters[e.index]);
        if (e.bundle < 2)
            snprintf(text, sizeof text, " ╬b%s%d \x8C %.0f╬r", u, e.count, mm);
        else
            snprintf(text, sizeof text, " ╬b%s%d \x8C %.0f %der Bnd.╬r", u, e.count, mm, e.bundle);
        return right_aligned(text, width + 1);
    }
    case KIND_ROW_NUMBER: {
        char out[64];
        // Rows count from 0 and the printed numbers from decimals, or from 1 when that is not
        // positive: row 2 prints 3 by default and 12 with decimals 10.
        formatNumber(row + (decimals > 0 ? decimals : 1), 16, width, 0, 0, out);
        return marked(out, underline, bold);
    }
    default:
        break;
    }
    const double v = value_at(data, stride, row);
    std::string reserved = reserved_text(v, width);
    // Reserved values are never underlined, only set in bold when asked. This return also keeps
    // the factor away from them, as a scaled magnitude would no longer be recognised.
    if (!reserved.empty()) return marked(reserved, 0, bold);
    // In columns whose unit contains cm with a raised 2, a value within 1e-8 of zero prints as a
    // dash in the middle of the field. The test uses the stored value, before factor and rounding.
    if (strstr(kind, "cm╬/2") && v > -1e-8 && v < 1e-8) {
        std::string field = blanks(width);
        if (width > 0) field[static_cast<size_t>(width / 2)] = '-';
        return marked(field, underline, bold);
    }
    return marked(number_text(v * factor, width, decimals), underline, bold);
}

Footnote_Rec *footnote_of(int id)
{
    for (Footnote_Rec &f : oli_table_footnotes)
        if (f.id == id) return &f;
    return nullptr;
}

// Registered footnotes count here whether used or not, so the room for keys is the same when the
// widths are calculated and when the cells are written.
int longest_footnote_key()
{
    int n = 0;
    for (const Footnote_Rec &f : oli_table_footnotes) n = std::max(n, Oli_Display_Length(f.key.c_str()));
    return n;
}

void copy_out(const std::string &s, char *output)
{
    if (!output) return;
    // The buffer behind output must hold cell_size bytes; longer cells are cut to 511 characters
    // and a terminator.
    snprintf(output, cell_size, "%s", s.c_str());
}
} // namespace

// Counts characters between a raise or lower code and the reset, and takes about a fifth of a
// place off for each. The product is cut to an integer: 5 such characters save nothing, 6 save one
// place (1.2 becomes 1). Line breaks are not counted, and a null text has length 0.
int Oli_Display_Length(const char *text)
{
    if (!text) return 0;
    int raised = 0;
    bool inside = false;
    const unsigned char markup = 0xCE;
    for (const char *p = text; *p;) {
        if (static_cast<unsigned char>(*p) == markup) {
            if (p[1] == '/' || p[1] == '\\') inside = true;
            if (p[1] == 'r') inside = false;
            p = MT_Skip_Markup_Code(p + 1);
            continue;
        }
        if (inside && *p != '\n' && *p != '\r') ++raised;
        ++p;
    }
    return MT_String_Length(text) - static_cast<int>(0.19999999999999996 * raised);
}

int Oli_Table_Column_Is_Numeric(const Oli_Table_Column *column)
{
    return column && kind_of(column->kind) == KIND_NUMBER ? 1 : 0;
}

// Resizes the array and resets its records to the defaults, including those already filled, so
// columns have to be filled after the last call. The pointer must be null or come from an earlier
// call, because it is passed on to the reallocation. A count of 0 or less frees the array.
void Oli_Alloc_Table_Columns(int count, Oli_Table_Column **columns)
{
    if (!columns) return;
    if (count <= 0) {
        Util_Free_And_Null(columns);
        allocated_columns = 0;
        return;
    }
    *columns = static_cast<Oli_Table_Column *>(Util_Check_Alloc(
        Util_Realloc_Counted(*columns, static_cast<long>(count) * sizeof(Oli_Table_Column), 0)));
    for (int i = 0; i < count; ++i) (*columns)[i] = default_column;
    allocated_columns = count;
}

void Oli_Free_Table_Columns(Oli_Table_Column **columns)
{
    // A null array leaves the count as it is, so freeing an unused pointer does not disable
    // another array's tables.
    if (!columns || !*columns) return;
    Util_Free_And_Null(columns);
    allocated_columns = 0;
}

void Oli_Add_Table_Footnote(int id, const char *key, const char *text)
{
    // The key is shortened before the comparison, so two keys that agree in their first 9
    // characters count as the same. The first record with a given id or key stays; later ones are
    // dropped silently.
    const std::string k = std::string(key ? key : "").substr(0, 9);
    for (const Footnote_Rec &f : oli_table_footnotes)
        if (f.key == k || f.id == id) return;
    oli_table_footnotes.push_back({id, k, std::string(text ? text : "").substr(0, 199), 0});
}

int Oli_Count_Table_Footnotes() { return static_cast<int>(oli_table_footnotes.size()); }
void Oli_Clear_Table_Footnotes() { oli_table_footnotes.clear(); }
void Oli_Set_Table_Row_Threshold(int n) { row_threshold = n; }

// The stride of -1 makes the data packed, and a null kind is formatted as a number without a unit.
void Oli_Format_Grid_Cell(const char *kind, const void *data, int index, int width, int width_field,
                          int decimals, double factor, int mark, char *output)
{
    copy_out(format_cell(kind ? kind : "", data, -1, index, width, width_field, decimals, factor, mark, 0),
             output);
}

// Formats one cell from the column's kind and stride; width, decimals and factor come from the
// arguments, so a caller can pass a laid-out width that differs from the column's own. A null
// column gives an empty string. With a footnote id, the use is counted, which is what later makes
// the footnote appear below the table.
void Oli_Format_Table_Cell(const Oli_Table_Column *column, const void *data, int row, int width,
                           int width_field, int decimals, double factor, int underline, int bold,
                           char *output, const int *footnote_id)
{
    if (!column) return copy_out("", output);
    if (!footnote_id) {
        copy_out(format_cell(column->kind, data, column->stride, row, width, width_field, decimals, factor,
                             underline, bold),
                 output);
        return;
    }
    // The key follows the value; the cell keeps the width of the longest key.
    const int room = longest_footnote_key();
    Footnote_Rec *f = footnote_of(*footnote_id);
    std::string key = f ? f->key : "";
    if (f) f->uses += 1;
    // The value gives up the room of the longest key, and the key with its padding fills it again.
    // At width 12 and a longest key of 2 places, the value cell takes 11 places and the key part
    // 2, together width + 1.
    std::string cell = format_cell(column->kind, data, column->stride, row, width - room, width_field,
                                   decimals, factor, underline, bold);
    if (kind_of(column->kind) == KIND_TEXT) {
        // In texts the key follows the last visible character rather than the end of the column,
        // so the trailing blanks are removed first and added again after the key.
        size_t end = cell.find_last_not_of(' ');
        cell.resize(end == std::string::npos ? 0 : end + 1);
        cell += "╬/" + key + "╬r";
        cell += blanks(width + 1 - MT_String_Length(cell.c_str()));
    } else {
        cell += "╬/" + key + "╬r" + blanks(room - Oli_Display_Length(key.c_str()));
    }
    copy_out(cell, output);
}

namespace {
// One laid-out table: the work copy of the columns and what the steps find.
struct Table_Work {
    int columns = 0, rows = 0, flags = 0;
    std::vector<Oli_Table_Column> col;
    std::vector<int> selected, width;
    std::vector<std::vector<char>> underline, bold;
    std::vector<double> sums;
    bool any_sum = false;
    const int *rules_below = nullptr;

    bool numeric(int c) const { return kind_of(col[c].kind) == KIND_NUMBER; }
    double value(int c, int r) const { return value_at(col[c].data, col[c].stride, r); }
    // Rounds the stored value to the column's decimals, before the factor, for tests on zero, sign
    // and equality.
    double at(int c, int r) const { return Util_Round_Decimals(value(c, r), col[c].decimals); }
};

// Row of the largest (max) or smallest value of a column over the rows
// flagged in rows (all when null); -1 when none qualifies. With absolute the
// magnitudes are compared. Ties keep the first row.
int extreme_row(const Table_Work &t, int c, const std::vector<int> *rows, bool max, bool absolute)
{
    // The strict comparisons below keep the first of equal values; NaN is skipped because it would
    // compare false with everything.
    int best = -1;
    double best_v = 0;
    for (int r = 0; r < t.rows; ++r) {
        if (rows && !(*rows)[r]) continue;
        double v = t.value(c, r);
        if (not_a_value(v) || std::isnan(v)) continue;
        if (absolute) v = fabs(v);
        if (best < 0 || (max ? v > best_v : v < best_v)) {
            best = r;
            best_v = v;
        }
    }
    return best;
}

// Without a selection flag, all rows start selected. Either flag picks the rows with the largest
// and smallest value of each numeric column; OLI_TABLE_SELECT_ROWS adds the first and last row,
// turning points, sign changes and jumps. Must run before the marking steps, which look at
// selected rows only.
void select_rows(Table_Work &t, const int *row_selection)
{
    if (!(t.flags & (OLI_TABLE_SELECT_ROWS | OLI_TABLE_SELECT_EXTREMES))) {
        std::fill(t.selected.begin(), t.selected.end(), 1);
    } else {
        auto pick = [&](int r) {
            if (r >= 0 && r < t.rows) t.selected[r] = 1;
        };
        for (int c = 0; c < t.columns; ++c) {
            if (!t.numeric(c)) continue;
            pick(extreme_row(t, c, nullptr, true, false));
            pick(extreme_row(t, c, nullptr, false, false));
        }
        if (t.flags & OLI_TABLE_SELECT_ROWS) {
            pick(0);
            pick(t.rows - 1);
            const int ref = reference_column;
            const bool has_ref = ref >= 0 && ref < t.columns && t.numeric(ref);
            for (int c = 0; c < t.columns; ++c) {
                if (!t.numeric(c)) continue;
                for (int i = 1; i + 1 < t.rows; ++i) {
                    const double a = t.value(c, i - 1), b = t.value(c, i), n = t.value(c, i + 1);
                    if (not_a_value(a) || not_a_value(b) || not_a_value(n)) continue;
                    const int d = t.col[c].decimals;
                    // Rounding the differences keeps noise below the column's decimals from
                    // counting as a turn. The values 1, 3, 2 give +2 and -1, so the middle row is
                    // picked; 1, 3, 3 gives +2 and 0 and picks nothing.
                    const double d1 = Util_Round_Decimals(b - a, d), d2 = Util_Round_Decimals(n - b, d);
                    if (d1 != 0 && d2 != 0 && (d1 > 0) != (d2 > 0)) pick(i);
                    const double ra = t.at(c, i - 1), rb = t.at(c, i);
                    // Both rows around a sign change are kept, so the reader sees the values on
                    // either side of zero.
                    if (ra != 0 && rb != 0 && (ra > 0) != (rb > 0)) pick(i - 1), pick(i);
                    // Two neighbouring rows with the same reference value but different values
                    // here form a jump. With reference 2.0 in both rows and values 5 and 8, both
                    // are kept.
                    if (has_ref && t.at(ref, i - 1) == t.at(ref, i) && ra != rb) pick(i - 1), pick(i);
                }
            }
        }
    }
    // The caller's selection can only take rows away; it does not bring back a row that the flags
    // left out.
    if (row_selection)
        for (int r = 0; r < t.rows; ++r)
            if (!row_selection[r]) t.selected[r] = 0;
}

// Marks the rows a mode asks for, among the selected rows only. Modes without a case of their own
// mean the largest signed value, and a column with no usable value gets no mark.
void mark_by_mode(const Table_Work &t, int c, int mode, std::vector<char> &marks)
{
    auto mark = [&](int r) {
        if (r >= 0) marks[r] = 1;
    };
    switch (mode) {
    case 0:
        break;
    case -1:
        mark(extreme_row(t, c, &t.selected, false, false));
        break;
    case -2:
        mark(extreme_row(t, c, &t.selected, false, true));
        break;
    case 2:
        mark(extreme_row(t, c, &t.selected, true, true));
        break;
    case 3:
        mark(extreme_row(t, c, &t.selected, false, true));
        mark(extreme_row(t, c, &t.selected, true, true));
        break;
    default:
        mark(extreme_row(t, c, &t.selected, true, false));
        break;
    }
}

// The table's global extreme: the largest or smallest value of one column or
// of all numeric columns, as a cell to mark.
void mark_table_extreme(Table_Work &t, int x)
{
    const int n = t.columns;
    if (x == 0) return;
    const bool as_bold = x == 999 || x == -999 || x == 999999;
    const bool both = x == 9999 || x == 999999;
    auto mark_extreme = [&](bool max, int only) {
        int best_c = -1, best_r = -1;
        double best_v = 0;
        for (int c = 0; c < n; ++c) {
            if (!t.numeric(c) || (only >= 0 && c != only)) continue;
            int r = extreme_row(t, c, &t.selected, max, false);
            if (r < 0) continue;
            double v = t.value(c, r);
            if (best_c < 0 || (max ? v > best_v : v < best_v)) best_c = c, best_r = r, best_v = v;
        }
        if (best_c >= 0) (as_bold ? t.bold : t.underline)[best_c][best_r] = 1;
    };
    if (both) {
        mark_extreme(true, -1);
        mark_extreme(false, -1);
    } else if (as_bold) {
        mark_extreme(x > 0, -1);
    } else if (x >= 1 && x <= n) {
        mark_extreme(true, x - 1);
    } else if (x <= -1 && x >= -n) {
        mark_extreme(false, -x - 1);
    } else {
        mark_extreme(x > 0, -1);
    }
}

// Sums run over the whole column, including rows that are not printed. A column without a sum
// keeps OLI_NO_VALUE, which write_sum_row prints as blanks.
void compute_sums(Table_Work &t)
{
    t.sums.assign(t.columns, OLI_NO_VALUE);
    for (int c = 0; c < t.columns; ++c) {
        if (!t.col[c].sum) continue;
        t.any_sum = true;
        double s = 0;
        for (int r = 0; r < t.rows; ++r) {
            const double v = t.value(c, r), v3 = Util_Round_Decimals(v, 3);
            if (v3 == Util_Round_Decimals(OLI_NO_VALUE, 3) || v3 == Util_Round_Decimals(OLI_BLANK, 3) ||
                v3 == Util_Round_Decimals(OLI_AUTO, 3))
                continue;
            if (same_at_2(v, OLI_NOT_APPLICABLE)) {
                // One entry that is not applicable makes the whole sum not applicable, so the loop
                // can stop here.
                s = OLI_NOT_APPLICABLE;
                break;
            }
            s += v * t.col[c].factor;
        }
        t.sums[c] = s;
    }
}

void compute_widths(Table_Work &t, bool with_footnotes)
{
    t.width.assign(t.columns, 0);
    const int key_room = longest_footnote_key();
    for (int c = 0; c < t.columns; ++c) {
        const Oli_Table_Column &col = t.col[c];
        int w = col.width;
        if (!(t.flags & OLI_TABLE_FIXED_WIDTHS)) {
            // Columns after the first get one extra place, so that neighbouring subtitles do not
            // touch.
            w = std::max(w, Oli_Display_Length(col.subtitle) + (c > 0 ? 1 : 0));
            w = std::max(w, Oli_Display_Length(unit_of(col.kind).c_str()) + 1);
        }
        if ((t.flags & OLI_TABLE_WIDTH_FROM_VALUES) && t.numeric(c)) {
            // The largest magnitude stands for the whole column, measured after the factor as it
            // will be printed. Reserved values are passed over, since their magnitude says nothing
            // about the width of their text.
            const int r = extreme_row(t, c, &t.selected, true, true);
            if (r >= 0 && reserved_text(t.value(c, r), 0).empty())
                w = std::max(
                    w, static_cast<int>(number_text(t.value(c, r) * col.factor, 0, col.decimals).size()) + 1);
        }
        // Added last, also with fixed widths, because Oli_Format_Table_Cell takes the same room
        // off again for each cell that has a footnote id.
        if (with_footnotes && col.footnote_ids) w += key_room;
        t.width[c] = w;
    }
}

// A header cell over the spanned width: the markup reset, the text placed as
// align says (-1 left, 1 right, 0 centred, ending at least shift before the end).
std::string header_cell(const std::string &text, int span_width, int align, int shift)
{
    const int len = Oli_Display_Length(text.c_str());
    int left;
    if (align < 0)
        left = 1;
    else if (align > 0)
        left = span_width - 1 - len; // ends where the values end
    else {
        left = static_cast<int>(std::lround((span_width - len) / 2.0));
        // Moves a centred text right when it would end too early. With span 11, length 2 and shift
        // 3, left is 5 and the text would end at 7, before 8, so left becomes 6.
        if (shift > 0 && left + len < span_width - shift) left = span_width - shift - len;
    }
    // A text longer than its span starts at the left edge and is not shortened.
    left = std::max(left, 0);
    std::string cell = std::string("╬r") + blanks(left) + text;
    return cell + blanks(span_width - left - MT_String_Length(text.c_str()));
}

// Joins a title with the following columns whose title starts with '='. Widths 5 and 7 then give
// one cell of 6 + 8 = 14 places. A '=' with no title before it leaves an empty cell, so the line
// keeps its full width either way.
std::string title_line(const Table_Work &t, bool *any)
{
    std::string line;
    *any = false;
    for (int c = 0; c < t.columns; ++c) {
        const char *title = t.col[c].title;
        int span = t.width[c] + 1;
        if (title[0] && title[0] != '=') {
            *any = true;
            while (c + 1 < t.columns && t.col[c + 1].title[0] == '=') span += t.width[++c] + 1;
            line += header_cell(title, span, 0, 0);
        } else {
            line += header_cell("", span, 0, 0);
        }
    }
    return line;
}

std::string subtitle_line(const Table_Work &t)
{
    std::string line;
    for (int c = 0; c < t.columns; ++c) {
        const char *s = t.col[c].subtitle;
        int align = s[0] == '-' ? -1 : (s[0] == '+' ? 1 : 0);
        // The leading sign only sets the alignment and is not printed. Numeric columns pass their
        // decimals as the shift.
        line += header_cell(align ? s + 1 : s, t.width[c] + 1, align,
                            t.col[c].decimals > 0 && t.numeric(c) ? t.col[c].decimals : 0);
    }
    return line;
}

std::string unit_line(const Table_Work &t)
{
    std::string line;
    for (int c = 0; c < t.columns; ++c) line += header_cell(unit_of(t.col[c].kind), t.width[c] + 1, 0, 0);
    return line;
}

// Values are compared as rounded: 0.004 counts as zero at 2 decimals. A reserved value such as
// OLI_BLANK is not zero and keeps its row, while a table without numeric columns has only zero
// rows.
bool all_zero(const Table_Work &t, int r)
{
    for (int c = 0; c < t.columns; ++c)
        if (t.numeric(c) && t.at(c, r) != 0) return false;
    return true;
}

void write_row(FILE *stream, const Table_Work &t, int r, bool last)
{
    char cell[cell_size];
    for (int c = 0; c < t.columns; ++c) {
        const Oli_Table_Column &col = t.col[c];
        const int *fid = col.footnote_ids ? &col.footnote_ids[r] : nullptr;
        Oli_Format_Table_Cell(&col, col.data, r, t.width[c], col.width, col.decimals, col.factor,
                              t.underline[c][r], t.bold[c][r], cell, fid);
        Util_Fprintf(stream, "%s", cell);
    }
    // Both rule arrays are indexed by the row in the data, not by the printed position, so they
    // stay with their row when rows are dropped or reversed.
    if (row_break && row_break[r]) Util_Fprintf(stream, "\n ╬{╬L 0 -1 -1 %f %f }", 0.5, 0.5);
    if (!last && t.rules_below && t.rules_below[r]) Util_Fprintf(stream, " ╬{╬L 0 -1 -1 %f %f }", 1.0, 1.0);
    Util_Fprintf(stream, "\n");
}

void write_sum_row(FILE *stream, const Table_Work &t)
{
    for (int c = 0; c < t.columns; ++c) {
        const int w = t.width[c];
        std::string cell;
        if (same_at_2(t.sums[c], OLI_NO_VALUE)) {
            cell = blanks(w);
            // The first column carries the sum sign: at the right edge under row numbers,
            // otherwise in the second place, or the first if the column is one place wide.
            if (c == 0 && w > 0)
                cell[kind_of(t.col[c].kind) == KIND_ROW_NUMBER ? w - 1 : std::min(1, w - 1)] = '\xB2';
        } else if (same_at_2(t.sums[c], OLI_NOT_APPLICABLE)) {
            cell = right_aligned("n.e.", w);
        } else {
            // The sum holds the factors already.
            cell = number_text(t.sums[c], w, t.col[c].decimals);
        }
        Util_Fprintf(stream, " %s", cell.c_str());
    }
    Util_Fprintf(stream, " ╬{╬L 0 -1 -1 %f %f }\n", 0.0, 0.0);
}

void write_notes(FILE *stream, int note_count, const char *const *notes)
{
    if (!oli_table_footnotes.empty()) {
        // Space is reserved before printing, 0.286 cm per line, so 3 footnotes ask for 0.858 cm.
        // The amount covers the registered footnotes, although only the used ones are printed.
        OLI_reserveSpaceCM(stream, 0.286 * static_cast<double>(oli_table_footnotes.size()));
        OLI_setYPositionCM(stream, 1, -0.114);
        for (const Footnote_Rec &f : oli_table_footnotes)
            if (f.uses > 0) Oli_Printf_Line(stream, "╬/%s╬r %s", f.key.c_str(), f.text.c_str());
        OLI_setYPositionCM(stream, 1, 0.228);
        OLI_setMarginsCM(stream, 1, oli_margins.left, oli_margins.right);
    }
    if (note_count > 0 && notes) {
        OLI_reserveSpaceCM(stream, 0.286 * note_count);
        OLI_setYPositionCM(stream, 1, -0.19);
        for (int i = 0; i < note_count; ++i) Oli_Printf_Line(stream, "%s", notes[i] ? notes[i] : "");
        OLI_setYPositionCM(stream, 1, 0.19);
    }
}
} // namespace

// The steps depend on their order: rows are selected before extremes are marked, and widths are
// fixed before headers and column edges are made from them. Cells must be written before
// write_notes, because formatting them counts the footnote uses. Missing stream, columns or rows
// write nothing at all.
void OliTabelle(FILE *stream, int column_count, int row_count, const Oli_Table_Column *columns,
                const int *row_selection, const int *rules_below, int extreme, int flags,
                const int *header_counts, const char *const *header_lines, int note_count,
                const char *const *notes)
{
    if (!stream || column_count <= 0 || row_count <= 0 || !columns) return;
    if (column_count > allocated_columns) {
        // A caller's programming fault: the table is left out, the report goes on.
        Util_Console_Printf(
            "Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! -> Programmabbruch\n");
        return;
    }
    Table_Work t;
    t.columns = column_count;
    t.rows = row_count;
    t.flags = flags;
    t.rules_below = rules_below;
    // The work copy has the allocated size, which the check above ensures is enough for the copy
    // that follows.
    t.col.assign(static_cast<size_t>(allocated_columns), default_column);
    std::copy(columns, columns + column_count, t.col.begin());
    t.selected.assign(row_count, 0);
    t.underline.assign(column_count, std::vector<char>(row_count, 0));
    t.bold = t.underline;

    if (flags & OLI_TABLE_FLAGS_896)
        OLI_setFlags(stream, 896);
    else if ((flags & OLI_TABLE_FLAGS_640) || row_count >= row_threshold)
        OLI_setFlags(stream, 640);

    select_rows(t, row_selection);
    for (int c = 0; c < column_count; ++c) {
        if (!t.numeric(c)) continue;
        mark_by_mode(t, c, t.col[c].mark_a_mode, t.underline[c]);
        mark_by_mode(t, c, t.col[c].mark_b_mode, t.bold[c]);
    }
    // The caller's row marks are added to the marks found by mode and apply to columns of any
    // kind.
    for (int c = 0; c < column_count; ++c)
        if (t.col[c].row_marks)
            for (int r = 0; r < row_count; ++r)
                if (t.col[c].row_marks[r]) t.bold[c][r] = 1;
    mark_table_extreme(t, extreme);
    compute_sums(t);
    compute_widths(t, true);

    bool has_title;
    const std::string title = title_line(t, &has_title);
    const std::string subtitle = subtitle_line(t);
    const std::string units = unit_line(t);
    int rule_count = 0;
    // The last column is left out, as in the loop that writes the edges; the announced count must
    // equal the number of edges written.
    for (int c = 0; c + 1 < column_count; ++c) rule_count += t.col[c].rule_after ? 1 : 0;

    if (!(flags & OLI_TABLE_NO_SPACING)) OLI_setYPositionCM(stream, 1, 0.1);
    if (header_counts && header_lines) {
        Util_Fprintf(stream, "#SHOWTABLE\n %d %d %d\n", header_counts[0], header_counts[1], header_counts[2]);
        const int lines = header_counts[0] + header_counts[1] + header_counts[2];
        // header_lines must hold as many entries as the three counts add up to; null entries print
        // as empty lines.
        for (int i = 0; i < lines; ++i) Util_Fprintf(stream, " %s\n", header_lines[i] ? header_lines[i] : "");
    } else {
        Util_Fprintf(stream, "#SHOWTABLE\n 0 0 0\n");
    }
    // Announces the header lines that follow: one for the subtitles, one more if there is a title,
    // and separately the unit line. Must agree with the lines written further down.
    if (!(flags & OLI_TABLE_NO_UNIT_LINE))
        Util_Fprintf(stream, " %d 1 -1 -1 %d", 1 + (has_title ? 1 : 0), rule_count);
    else
        Util_Fprintf(stream, " %d 0 -1 -1 %d", has_title ? 2 : 1, rule_count);
    if (flags & OLI_TABLE_LAYOUT_TAIL) Util_Fprintf(stream, " 0 0 0 0 0 0 0 %d", 2);
    Util_Fprintf(stream, "\n");
    if (column_count > 1) {
        int edge = 0;
        for (int c = 0; c + 1 < column_count; ++c) {
            // Edges add up the cell widths including the separating blank, capped at 256. Widths 5
            // and 7 put the edges at 6 and 14.
            edge = std::min(edge + t.width[c] + 1, 256);
            if (t.col[c].rule_after) Util_Fprintf(stream, " %f", static_cast<double>(edge));
        }
        Util_Fprintf(stream, "\n");
    }
    if (has_title) Util_Fprintf(stream, " %s\n", title.c_str());
    Util_Fprintf(stream, " %s\n", subtitle.c_str());
    if (!(flags & OLI_TABLE_NO_UNIT_LINE)) Util_Fprintf(stream, " %s\n", units.c_str());

    // The rows are collected first because write_row needs to know which printed row is the last,
    // and that is settled only after selection and zero rows are dealt with.
    std::vector<int> order;
    for (int i = 0; i < row_count; ++i) {
        const int r = (flags & OLI_TABLE_REVERSE) ? row_count - 1 - i : i;
        if (!t.selected[r]) continue;
        if ((flags & OLI_TABLE_DROP_ZERO_ROWS) && all_zero(t, r)) continue;
        order.push_back(r);
    }
    for (size_t k = 0; k < order.size(); ++k) write_row(stream, t, order[k], k + 1 == order.size());
    if (t.any_sum) write_sum_row(stream, t);

    Util_Fprintf(stream, "#END_OF_TEXT\n");
    if (!(flags & OLI_TABLE_NO_SPACING)) OLI_setYPositionCM(stream, 1, -0.4);
    write_notes(stream, note_count, notes);
    if (flags & OLI_TABLE_FLAGS_640) OLI_setFlags(stream, 896);
}

// Sets defaults and allocates a selection with all rows on, at least one entry even for an empty
// table. Whatever the record held before is overwritten, so a used record goes through
// Oli_Free_Table_Options first.
int Oli_Init_Table_Options(Oli_Table_Options *options, int row_count)
{
    if (!options) return -1;
    *options = Oli_Table_Options{0, nullptr, nullptr, nullptr, -1, 0, nullptr};
    const int n = row_count > 0 ? row_count : 1;
    options->row_selected =
        static_cast<int *>(Util_Check_Alloc(Util_Calloc_Counted(n * static_cast<long>(sizeof(int)))));
    for (int i = 0; i < n; ++i) options->row_selected[i] = 1;
    return 0;
}

void Oli_Free_Table_Options(Oli_Table_Options *options)
{
    if (options && options->row_selected) Util_Free_And_Null(&options->row_selected);
}

// Takes rows before columns, the reverse of OliTabelle, and asks for no table-wide extreme.
// Without options it builds a default record and frees it at the end; a caller's own record is
// left to the caller.
void Oli_Write_Table(FILE *stream, int row_count, int column_count, const Oli_Table_Column *columns,
                     const Oli_Table_Options *options)
{
    Oli_Table_Options own;
    const bool defaults = !options;
    if (defaults) {
        (void)Oli_Init_Table_Options(&own, row_count); // fails only for a null record
        options = &own;
    }
    row_break = options->row_break;
    reference_column = options->reference_column;
    OliTabelle(stream, column_count, row_count, columns, options->row_selected, options->rule_below, 0,
               options->flags, nullptr, nullptr, options->note_count, options->notes);
    // Reset so that a later direct call of OliTabelle does not use a pointer into options that may
    // be gone by then.
    reference_column = -1;
    row_break = nullptr;
    if (defaults) Oli_Free_Table_Options(&own);
}
