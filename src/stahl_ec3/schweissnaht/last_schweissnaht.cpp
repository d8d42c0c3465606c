// Load table of the welded connection module.
#include "stahl_ec3/schweissnaht/last_schweissnaht.h"

#include <cmath>
#include <cstring>

#include "mtools/oliframe.h"
#include "output/basepath.h"
#include "output/datafld.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/schweissnaht/schweissnaht.h"
#include "ui/textfile.h"

namespace {

// The name becomes a single blank followed by zeros, which keeps it terminated.
void Set_Blank_Name(Wconn_Load_Rec &c)
{
    std::memset(c.name, 0, sizeof c.name);
    c.name[0] = ' ';
}

[[nodiscard]] bool Read_Case(FILE *stream, Wconn_Load_Rec &c)
{
    // The name is one token because the writer turns its blanks into '~'; the conversion and the
    // trim undo that and the padding. The case's number is not in the file and stays as it is, 0
    // after Wconn_Load_Alloc.
    if (Util_Read_Token(stream, c.name, sizeof c.name)) return false;
    Util_Convert_Tilde_To_Blank(c.name);
    Util_Trim_Blanks(c.name);
    // The file order differs from the order of the fields in the record: M_z comes before V_y, and
    // V_z stands in the first group. The second group is read only when the first gave all three
    // values.
    return Util_Read_Fields(stream, &c.N, &c.M_y, &c.V_z) == 3 &&
           Util_Read_Fields(stream, &c.M_z, &c.V_y, &c.M_x) == 3;
}

// The six forces in the column order of the printout: N, M_y, V_z, M_z, V_y, M_x.
struct Column {
    const char *symbol;
    bool moment;
    // A pointer to member, so that one loop over the columns can test and print all six forces.
    double Wconn_Load_Rec::*force;
};
constexpr Column COLUMNS[6] = {
    {"N╬\\Ed╬r", false, &Wconn_Load_Rec::N},     {"M╬\\y,Ed╬r", true, &Wconn_Load_Rec::M_y},
    {"V╬\\z,Ed╬r", false, &Wconn_Load_Rec::V_z}, {"M╬\\z,Ed╬r", true, &Wconn_Load_Rec::M_z},
    {"V╬\\y,Ed╬r", false, &Wconn_Load_Rec::V_y}, {"M╬\\x,Ed╬r", true, &Wconn_Load_Rec::M_x},
};

} // namespace

// The factors multiply values in N and N·mm: 500000 N·mm prints as 0.50 kNm with 0, as 50.00 kNcm
// with 1 and as 500.00 Nm with 2.
Wconn_Units_Rec Wconn_Get_Units(int force_units)
{
    switch (force_units) {
    case 0:
        return {0.001, 1e-6, "kN", "kNm", " kN ", "kNm "};
    case 1:
        return {0.001, 1e-4, "kN", "kNcm", " kN ", "kNcm"};
    case 2:
        return {1.0, 0.001, "N", "Nm", " N  ", " Nm "};
    default:
        return {1.0, 1.0, "", "", "    ", "    "};
    }
}

// Replaces the whole table, so pointers into the old array are invalid afterwards. The array
// pointer must be null or owned on entry.
int Wconn_Load_Alloc(Wconn_Rec *rec, int n)
{
    if (!rec) return n;
    Wconn_Load_Tab &t = rec->loads;
    t.force_units = 0;
    t.count = n < 1 ? 1 : n;
    Util_Free(__FILE__, __LINE__, "Wconn_Load_Rec", t.cases);
    t.cases = static_cast<Wconn_Load_Rec *>(Util_Calloc(
        __FILE__, __LINE__, "Wconn_Load_Rec", static_cast<size_t>(t.count), sizeof(Wconn_Load_Rec)));
    if (!t.cases) Dlg_Out_Of_Memory();
    for (int i = 0; i < t.count; i++) Set_Blank_Name(t.cases[i]);
    return t.count;
}

void Wconn_Load_Copy(const Wconn_Rec *src, Wconn_Rec *dst)
{
    if (!src || !dst || src == dst) return;
    Wconn_Load_Alloc(dst, src->loads.count);
    // Has to follow the allocation, which sets the unit back to 0.
    dst->loads.force_units = src->loads.force_units;
    // Copies whole entries, so the input-table number travels with the case. A source without an
    // array leaves the destination with its blank cases.
    for (int i = 0; src->loads.cases && i < src->loads.count; i++) dst->loads.cases[i] = src->loads.cases[i];
}

int Wconn_Load_Write(FILE *stream, Wconn_Rec *rec)
{
    if (!stream || !rec) return 1;
    const Wconn_Load_Tab &t = rec->loads;
    // A table without an array is written as a count of 0, which the reader turns into one blank
    // case.
    const int count = t.cases ? t.count : 0;
    if (std::fprintf(stream, " %d\n", (int)WCONN_LOADS_VERSION) < 0) return 1;
    if (std::fprintf(stream, " %d\n", count) < 0) return 1;
    for (int i = 0; i < count; i++) {
        Wconn_Load_Rec &c = t.cases[i];
        // At most 40 characters go out, as one token; in memory the name ends trimmed.
        c.name[40] = '\0';
        // The padding and the '~' make sure that even a blank name goes out as a token. Otherwise
        // the reader would take the first force for the name and every value after it would shift.
        Util_Pad_Blanks(c.name, 41);
        Util_Convert_Blank_To_Tilde(c.name);
        int written = std::fprintf(stream, " %s\n", c.name);
        // The name is restored before the write is judged, so a failed write does not leave '~' in
        // the table.
        Util_Convert_Tilde_To_Blank(c.name);
        Util_Trim_Blanks(c.name);
        if (written < 0) return 1;
        if (std::fprintf(stream, " %lf %lf %lf", c.N, c.M_y, c.V_z) < 0) return 1;
        if (std::fprintf(stream, " %lf %lf %lf\n", c.M_z, c.V_y, c.M_x) < 0) return 1;
    }
    if (std::fprintf(stream, " %d\n", t.force_units) < 0) return 1;
    return std::ferror(stream) ? 1 : 0;
}

int Wconn_Load_Read(FILE *stream, Wconn_Rec *rec)
{
    if (!stream || !rec) return 1;
    int version = 0, count = 0;
    if (Util_Read_Int(stream, &version)) return 1;
    if (!Util_Check_File_Version(version, WCONN_LOADS_VERSION, FILE_VERSION_INPUT)) return 1;
    // Version 0 carries one extra number in front of the count.
    if (version <= 0) {
        int ignored = 0;
        if (Util_Read_Int(stream, &ignored)) return 1;
    }
    if (Util_Read_Int(stream, &count)) return 1;
    // A count that no file of the module can hold is a damaged block.
    if (count < 0 || count > WCONN_MAX_LOADS) return 1;
    // From here on the old table is gone; a failure before this point leaves it untouched.
    Wconn_Load_Alloc(rec, count);
    // Version 0 holds two lists of the same length, and the first is read only to get past it.
    // With a count of 3, six cases are read and the last three are kept.
    if (version <= 0) {
        Wconn_Load_Rec scratch{};
        for (int i = 0; i < count; i++)
            if (!Read_Case(stream, scratch)) return 1;
    }
    for (int i = 0; i < count; i++)
        if (!Read_Case(stream, rec->loads.cases[i])) return 1;
    // Version 1 has no unit, so the 0 set by the allocation (kN and kNm) stays.
    if (version >= 2 && Util_Read_Int(stream, &rec->loads.force_units)) return 1;
    return 0;
}

int Wconn_Load_Remove_Empty(Wconn_Rec *rec)
{
    if (!rec || !rec->loads.cases) return 0;
    Wconn_Load_Tab &t = rec->loads;
    int kept = 0;
    for (int i = 0; i < t.count; i++) {
        // The number is fixed before the case moves, because its index no longer tells its place
        // afterwards. With forces in cases 2 and 4 of four, the table ends as two cases numbered 2
        // and 4. A number from an earlier run is kept.
        if (t.cases[i].number <= 0) t.cases[i].number = i + 1;
        // The target index never runs ahead of i, so no case is overwritten before it has been
        // looked at.
        if (Wconn_Load_Case_Has_Forces(rec, i)) t.cases[kept++] = t.cases[i];
    }
    if (kept == 0) {
        // One case without forces remains.
        Set_Blank_Name(t.cases[0]);
        t.cases[0].N = t.cases[0].M_y = t.cases[0].M_z = t.cases[0].V_y = t.cases[0].V_z = t.cases[0].M_x =
            0.0;
        // The count is 1 although 0 is returned; the return value, not the count, tells that
        // nothing was loaded.
        t.cases[0].number = 0;
        t.count = 1;
        return 0;
    }
    t.count = kept;
    return kept;
}

int Wconn_Load_Case_Number(const Wconn_Rec *rec, int i)
{
    if (!rec || !rec->loads.cases || i < 0 || i >= rec->loads.count) return i + 1;
    const int number = rec->loads.cases[i].number;
    return number > 0 ? number : i + 1;
}

int Wconn_Load_Case_Of_Number(const Wconn_Rec *rec, int number)
{
    // Returns the first match. Numbers of table entries start at 1, so a search for -1, the "no
    // case" answer of Output_Detailed_Case_Number, finds nothing.
    for (int i = 0; rec && rec->loads.cases && i < rec->loads.count; i++)
        if (Wconn_Load_Case_Number(rec, i) == number) return i;
    return -1;
}

void Wconn_Load_Print(Wconn_Rec *rec, FILE *stream, int level)
{
    if (!stream || !rec || !rec->loads.cases || rec->loads.count < 1) return;
    const Wconn_Load_Tab &t = rec->loads;
    if (t.count == 1 && !Wconn_Load_Case_Has_Forces(rec, 0)) return;
    const Wconn_Units_Rec u = Wconn_Get_Units(t.force_units);
    auto scaled = [&u](const Wconn_Load_Rec &c, const Column &col) {
        return c.*(col.force) * (col.moment ? u.moment : u.force);
    };
    // Columns are chosen over all loaded cases, so each case prints the same set. The limit of
    // 0.01 applies in the printed unit: 5 N is 0.005 in kN and does not open a column, but it does
    // when printing in N.
    bool shown[6] = {};
    for (int i = 0; i < t.count; i++) {
        if (!Wconn_Load_Case_Has_Forces(rec, i)) continue;
        for (int k = 0; k < 6; k++)
            if (std::fabs(scaled(t.cases[i], COLUMNS[k])) > 0.01) shown[k] = true;
    }
    if (rec->options.explanatory) {
        Doc_End_Paragraph(stream);
        // The vertical position is stored and restored around the picture so that the text runs
        // beside it, and the margin is set back to 0 for the same reason.
        OLI_storeYPosition(stream, 1);
        OLI_setMarginsCM(stream, 1, 14.0, 0.0);
        Doc_Write_Font_Picture(stream, shown[5] ? "schweissnaht_0" : "schweissnaht_1", 3.5, 2.5);
        OLI_restoreYPosition(stream, 1);
        OLI_setMarginsCM(stream, 1, 0.0, 0.0);
    }
    Doc_Printf(stream, "%s╬HSchnittgrößen╬r bezogen auf die Querschnittsachsen\n", doc_message_prefix);
    // Up to four cases are printed as running text, more as a table.
    if (t.count <= 4) {
        Doc_Set_Tab_Step(2, 5.0);
        for (int i = 0; i < t.count; i++) {
            if (!Wconn_Load_Case_Has_Forces(rec, i)) continue;
            const Wconn_Load_Rec &c = t.cases[i];
            // Trimmed in a copy, so that printing does not change the load table.
            char name[WCONN_LOAD_NAME_SIZE];
            std::snprintf(name, sizeof name, "%s", c.name);
            Util_Trim_Blanks(name);
            Doc_Printf(stream, "%sLk %d", doc_message_prefix, Wconn_Load_Case_Number(rec, i));
            if (name[0] && level != 3)
                Doc_Printf(stream, ": ╬t%s\n", Doc_Format_Grey_Message(name));
            else
                Doc_Printf(stream, ":");
            Doc_Printf(stream, " ╬t");
            int on_line = 0;
            for (int k = 0; k < 6; k++) {
                if (!shown[k]) continue;
                // Three values per line: with five columns shown, the first line takes three and
                // the second two.
                if (on_line == 3) {
                    Doc_Printf(stream, "\n╬t");
                    on_line = 0;
                } else if (on_line > 0) {
                    Doc_Printf(stream, ", ");
                }
                Doc_Printf(stream, "%s = %.2lf %s", COLUMNS[k].symbol, scaled(c, COLUMNS[k]),
                           COLUMNS[k].moment ? u.moment_unit : u.force_unit);
                on_line++;
            }
            Doc_Printf(stream, "\n");
        }
        return;
    }
    Doc_End_Paragraph(stream);
    std::fprintf(stream, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n4.5\n");
    std::fprintf(stream, " Lk    ");
    for (int k = 0; k < 6; k++)
        if (shown[k])
            std::fprintf(stream, "%*s%s", 15 - MT_String_Length(COLUMNS[k].symbol), "", COLUMNS[k].symbol);
    std::fprintf(stream, "\n       ");
    // Each unit cell is 5 + 4 + 2 = 11 characters wide, the same as a value cell of one blank and
    // ten digits' width.
    for (int k = 0; k < 6; k++)
        if (shown[k])
            std::fprintf(stream, "     %4s  ", COLUMNS[k].moment ? u.moment_column : u.force_column);
    std::fprintf(stream, "\n");
    for (int i = 0; i < t.count; i++) {
        if (!Wconn_Load_Case_Has_Forces(rec, i)) continue;
        const Wconn_Load_Rec &c = t.cases[i];
        std::fprintf(stream, " %-4d", Wconn_Load_Case_Number(rec, i));
        for (int k = 0; k < 6; k++)
            if (shown[k]) std::fprintf(stream, " %10.2lf", scaled(c, COLUMNS[k]));
        char name[WCONN_LOAD_NAME_SIZE];
        std::snprintf(name, sizeof name, "%s", c.name);
        Util_Trim_Blanks(name);
        if (name[0]) std::fprintf(stream, "  %s", name);
        std::fprintf(stream, "\n");
    }
    std::fprintf(stream, "#END_OF_TEXT\n");
}
