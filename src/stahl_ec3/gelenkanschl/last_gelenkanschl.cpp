// Load table of the hinged beam connection module.
#include "stahl_ec3/gelenkanschl/last_gelenkanschl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "mtools/oliframe.h"
#include "output/basepath.h"
#include "output/datafld.h"
#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "ui/textfile.h"

namespace {

// A force counts from this magnitude on (N).
constexpr double LOAD_LIMIT = 0.001;
// The names go into the file as tokens of 40 characters.
constexpr int HINGE_LOAD_WRITE_WIDTH = 41;

// Discards the old entries before allocating, so nothing carries over and pointers into the old
// array become invalid. Expects n >= 1, which Alloc_Arrays ensures.
Hinge_Load_Rec *Alloc_Entries(Hinge_Load_Rec *old, int n)
{
    Util_Free(__FILE__, __LINE__, "Hinge_Load_Rec", old);
    auto *e = static_cast<Hinge_Load_Rec *>(
        Util_Calloc(__FILE__, __LINE__, "Hinge_Load_Rec", static_cast<size_t>(n), sizeof(Hinge_Load_Rec)));
    // The loop below writes to e without a test and relies on this call not returning.
    if (!e) Dlg_Out_Of_Memory();
    for (int i = 0; i < n; i++) std::strcpy(e[i].name, " ");
    return e;
}

} // namespace

namespace {

// (Re)allocates the table's arrays for max(n, 1) empty cases: each where
// its flag says so, the other freed and left null.
void Alloc_Arrays(Hinge_Load_Tab *tab, int n, int kind, bool with_0, bool with_1)
{
    // A request for 0 cases still gives one, and count says 1, so index 0 exists in an allocated
    // array.
    n = std::max(n, 1);
    tab->count = n;
    tab->kind = kind;
    // The pairs hold the addresses of the table's pointers, so the loop replaces the pointers in
    // the table itself.
    for (auto [array, wanted] : {std::pair{&tab->entries_0, with_0}, std::pair{&tab->entries_1, with_1}}) {
        if (wanted) {
            *array = Alloc_Entries(*array, n);
        } else {
            Util_Free(__FILE__, __LINE__, "Hinge_Load_Rec", *array);
            *array = nullptr;
        }
    }
}

} // namespace

// Hinge_Load_Read depends on both arrays being present, since the file holds both whatever kind
// says.
void Hinge_Load_Alloc(Hinge_Load_Tab *tab, int n, int kind)
{
    if (!tab) return;
    Alloc_Arrays(tab, n, kind, true, true);
}

void Hinge_Load_Alloc_Active(Hinge_Load_Tab *tab, int n, int kind)
{
    if (!tab) return;
    // Kind 0 gives (true, false), kind 1 (false, true), and a kind such as 3 gives (true, true).
    Alloc_Arrays(tab, n, kind, kind != 1, kind != 0);
}

void Hinge_Load_Copy(const Hinge_Load_Tab *source, Hinge_Load_Tab *target)
{
    // Copying a table onto itself has to stop here, because the allocation would free the arrays
    // about to be read. The target must be a valid table, as its old arrays are freed.
    if (!source || !target || source == target) return;
    // The copy holds the arrays its source holds.
    Alloc_Arrays(target, source->count, source->kind, source->entries_0 != nullptr,
                 source->entries_1 != nullptr);
    // The same clamp as in the allocation: a source with count 0 that holds an array must have one
    // entry in it.
    const int n = std::max(source->count, 1);
    for (int i = 0; i < n; i++) {
        // Plain assignment is a full copy, since the record holds its name inline and has no
        // pointers. The case number goes along.
        if (source->entries_0) target->entries_0[i] = source->entries_0[i];
        if (source->entries_1) target->entries_1[i] = source->entries_1[i];
    }
}

namespace {

// Gives null for a kind other than 0 and 1 as well as for an absent array, so callers test the
// result before indexing.
const Hinge_Load_Rec *Active(const Hinge_Load_Tab *t)
{
    return t->kind == 0 ? t->entries_0 : t->kind == 1 ? t->entries_1 : nullptr;
}

// Compares sizes strictly: a value equal to the limit does not count.
bool Any_Above(std::initializer_list<double> v, double limit)
{
    for (double x : v)
        if (std::fabs(x) > limit) return true;
    return false;
}

// One case: its name as a token of 40 characters, its forces. The name in
// memory is left as the file holds it, trimmed.
[[nodiscard]] int Write_Case(FILE *f, Hinge_Load_Rec &c)
{
    // Padding and tildes are applied to a local copy, so an early return on a write error leaves
    // the name in the record as it was.
    char token[HINGE_LOAD_NAME_SIZE];
    std::snprintf(token, sizeof token, "%s", c.name);
    Util_Pad_Blanks(token, HINGE_LOAD_WRITE_WIDTH);
    // The reader takes the name as one token, so blanks inside it must not reach the file. An
    // empty name becomes a token of tildes and stays readable.
    Util_Convert_Blank_To_Tilde(token);
    if (std::fprintf(f, " %s\n", token) < 0) return 1;
    Util_Convert_Tilde_To_Blank(token);
    Util_Trim_Blanks(token);
    std::snprintf(c.name, sizeof c.name, "%s", token);
    // The order in the file differs from that in the record: both N and V_z pairs come first, the
    // V_y pair last. Six decimals are kept. Writer and reader must change together.
    if (std::fprintf(f, " %lf %lf %lf %lf", c.n_1, c.v_1z, c.n_2, c.v_2z) < 0) return 1;
    if (std::fprintf(f, " %lf %lf", c.v_1y, c.v_2y) < 0) return 1;
    std::fprintf(f, "\n");
    return 0;
}

// Writes n cases even when e is null, because the reader expects the same number for both arrays.
[[nodiscard]] int Write_Names_And_Forces(FILE *f, Hinge_Load_Rec *e, int n)
{
    for (int i = 0; i < n; ++i) {
        // An array the table does not hold is written as the empty cases it
        // would hold (name " ", forces 0), so that the file holds both.
        Hinge_Load_Rec blank{};
        std::strcpy(blank.name, " ");
        if (Write_Case(f, e ? e[i] : blank)) return 1;
    }
    return 0;
}

// Stops at the first bad field and returns 1; the cases before it stay filled in.
[[nodiscard]] int Read_Names_And_Forces(FILE *f, Hinge_Load_Rec *e, int n, int version)
{
    for (int i = 0; i < n; ++i) {
        // The name is one token into its 48-byte field; a longer one is an
        // error of the file, never written past the field.
        if (Util_Read_Token(f, e[i].name, sizeof e[i].name)) return 1;
        Util_Convert_Tilde_To_Blank(e[i].name);
        Util_Trim_Blanks(e[i].name);
        if (Util_Read_Fields(f, &e[i].n_1, &e[i].v_1z, &e[i].n_2, &e[i].v_2z) != 4) return 1;
        // Files of version 0 have no V_y, which then keeps the 0 of the fresh allocation.
        if (version > 0 && Util_Read_Fields(f, &e[i].v_1y, &e[i].v_2y) != 2) return 1;
    }
    return 0;
}

} // namespace

int Hinge_Load_Write(FILE *stream, Hinge_Load_Tab *tab)
{
    if (!stream || !tab) return 1;
    if (std::fprintf(stream, " %d\n", HINGE_LOAD_VERSION) < 0) return 1;
    // The third number is a filler that the reader requires but does not use.
    if (std::fprintf(stream, " %d %d %d\n", tab->kind, tab->count, 0) < 0) return 1;
    // Matches the reader, which also stops after the header when the file's count is below 1.
    if (tab->count < 1) return 0;
    if (Write_Names_And_Forces(stream, tab->entries_0, tab->count)) return 1;
    return Write_Names_And_Forces(stream, tab->entries_1, tab->count);
}

// A failure in the version or header leaves the table untouched. A later one leaves a newly
// allocated, partly filled table, so the caller must not use it after a 1.
int Hinge_Load_Read(FILE *stream, Hinge_Load_Tab *tab)
{
    if (!stream || !tab) return 1;
    int version = 0, kind = 0, count = 0, unused = 0;
    if (Util_Read_Int(stream, &version)) return 1;
    if (!Util_Check_File_Version(version, HINGE_LOAD_VERSION, FILE_VERSION_INPUT)) return 1;
    if (Util_Read_Fields(stream, &kind, &count, &unused) != 3) return 1;
    // Allocated before the count is tested, so a file with 0 cases still yields a table with one
    // empty case. The test below uses the file's count, since tab->count is at least 1 by now.
    Hinge_Load_Alloc(tab, count, kind);
    if (count < 1) return 0;
    if (Read_Names_And_Forces(stream, tab->entries_0, tab->count, version)) return 1;
    return Read_Names_And_Forces(stream, tab->entries_1, tab->count, version);
}

// Compacts the active array in place and lowers count without reallocating. Of four cases with 2
// and 4 empty, entries 0 and 1 hold the cases numbered 1 and 3, count is 2, and dropped receives 2
// and 4.
void Hinge_Load_Drop_Empty(Hinge_Load_Tab *tab, std::vector<int> *dropped)
{
    if (!tab || tab->kind == 3 || tab->count < 1) return;
    Hinge_Load_Rec *e = tab->kind == 0 ? tab->entries_0 : tab->kind == 1 ? tab->entries_1 : nullptr;
    if (!e) return;
    int kept = 0;
    for (int i = 0; i < tab->count; ++i) {
        // Has to come before the move, while i + 1 is still the input position. A number set
        // earlier stays, so a second run does not renumber.
        if (e[i].number <= 0) e[i].number = i + 1;
        // kept never exceeds i, so copies land on slots already examined and case i is intact when
        // tested.
        if (Hinge_Load_Has_Value(tab, i))
            e[kept++] = e[i];
        else if (dropped)
            dropped->push_back(e[i].number);
    }
    // A table of empty cases keeps one: the last of them.
    if (kept == 0) e[kept++] = e[tab->count - 1];
    // At least 1 here. If all cases were empty, the number of the one that stays is in dropped
    // too.
    tab->count = kept;
}

int Hinge_Load_Case_Number(const Hinge_Load_Tab *tab, int i)
{
    // A null table or an index out of range falls back to i + 1.
    const Hinge_Load_Rec *e = tab && i >= 0 && i < tab->count ? Active(tab) : nullptr;
    return e && e[i].number > 0 ? e[i].number : i + 1;
}

// Inverse of Hinge_Load_Case_Number by linear search. After cases 2 and 4 are dropped, number 3
// gives index 1 and number 2 gives -1, by which the driver recognises a requested case that was
// not computed.
int Hinge_Load_Case_Of_Number(const Hinge_Load_Tab *tab, int number)
{
    for (int i = 0; tab && i < tab->count; ++i)
        if (Hinge_Load_Case_Number(tab, i) == number) return i;
    return -1;
}

// Decides whether the report shows V_y and marks V_z with its axis. The calculation driver sets
// V_y to 0 in its working copy before asking, so the answer there is 0.
int Hinge_Load_Has_Shear_Y(const Hinge_Rec *rec)
{
    if (!rec) return 0;
    const Hinge_Geom_Rec &g = rec->geom;
    if (rec->standard != 0 || g.method != 0 || g.conn_type != HINGE_TYPE_FIN_PLATE) return 0;
    const Hinge_Load_Tab &t = rec->loads;
    const Hinge_Load_Rec *e = Active(&t);
    if (!e) return 0;
    for (int i = 0; i < t.count; ++i) {
        if (!Hinge_Load_Has_Value(&t, i)) continue;
        if (g.side[HINGE_RIGHT].present && std::fabs(e[i].v_1y) > LOAD_LIMIT) return 1;
        if (g.side[HINGE_LEFT].present && std::fabs(e[i].v_2y) > LOAD_LIMIT) return 1;
    }
    return 0;
}

// Prints up to four cases as text lines and five or more as a table. The number of entries
// decides, including any without forces.
void Hinge_Load_Print(const Hinge_Rec *rec, FILE *stream, int detail)
{
    if (!stream || !rec) return;
    const Hinge_Load_Tab &t = rec->loads;
    const Hinge_Load_Rec *e = Active(&t);
    // Covers the single empty case that Hinge_Load_Drop_Empty leaves behind: not even the heading
    // is printed.
    if (!e || t.count < 1 || (t.count == 1 && !Hinge_Load_Has_Value(&t, 0))) return;
    const Hinge_Geom_Rec &g = rec->geom;
    const bool right = g.side[HINGE_RIGHT].present != 0, left = g.side[HINGE_LEFT].present != 0;
    const int y = Hinge_Load_Has_Shear_Y(rec);
    const char *p = doc_message_prefix;

    if (rec->output_options.explanatory && (right || left)) {
        // The picture's name is built from the connection: a fin plate by the conventional method
        // with the right side alone gives gelenkanschl_f1, other connections take s, and with both
        // sides the digit is left out.
        std::string name = "gelenkanschl_";
        name += (g.conn_type == HINGE_TYPE_FIN_PLATE && g.method == 0) ? "f" : "s";
        if (right && !left) name += "1";
        if (left && !right) name += "2";
        if (y) name += "x";
        Doc_End_Paragraph(stream);
        // Storing and restoring the position lets the text start level with the picture. The
        // margin applies to the picture alone and is reset afterwards.
        OLI_storeYPosition(stream, 1);
        OLI_setMarginsCM(stream, 1, 14.0, 0.0);
        Doc_Write_Font_Picture(stream, name.c_str(), 3.0, 2.5);
        OLI_restoreYPosition(stream, 1);
        OLI_setMarginsCM(stream, 1, 0.0, 0.0);
    }
    Doc_Printf(stream, "%s╬HSchnittgrößen im Gelenk╬r (in der Achse des Nebenträgers)", p);
    Doc_Printf(stream, "\n");

    if (t.count > 4) {
        // Columns: N_1, V_1z, V_1y, N_2, V_2z, V_2y.
        bool show[6] = {};
        // A first pass picks the columns: one appears when some case exceeds the limit in it on a
        // present side.
        for (int i = 0; i < t.count; ++i) {
            if (!Hinge_Load_Has_Value(&t, i)) continue;
            const double v[6] = {e[i].n_1, e[i].v_1z, e[i].v_1y, e[i].n_2, e[i].v_2z, e[i].v_2y};
            for (int c = 0; c < 6; ++c) {
                const bool side_on = c < 3 ? right : left;
                // Columns 2 and 5 hold V_y and need the y-shear flag.
                const bool col_on = (c % 3 != 2) || y;
                if (side_on && col_on && std::fabs(v[c]) > LOAD_LIMIT) show[c] = true;
            }
        }
        const int side1 = int(show[0]) + int(show[1]) + int(show[2]);
        Doc_End_Paragraph(stream);
        // A force column is 9 characters wide, as printed by the row format below. Two columns on
        // side 1 move the second position to 9 * 2 + 4.5 = 22.5.
        std::fprintf(stream, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n4.5 %lf\n", 9.0 * side1 + 4.5);
        static const char *const labels_y[6] = {"    N╬\\1,Ed╬r", "   V╬\\1z,Ed╬r", "   V╬\\1y,Ed╬r",
                                                "    N╬\\2,Ed╬r", "   V╬\\2z,Ed╬r", "   V╬\\2y,Ed╬r"};
        // Without y-shear the axis letter is dropped. The empty labels belong to columns that
        // cannot be shown in that case.
        static const char *const labels_n[6] = {"    N╬\\1,Ed╬r", "    V╬\\1,Ed╬r", "",
                                                "    N╬\\2,Ed╬r", "    V╬\\2,Ed╬r", ""};
        std::fprintf(stream, " Lk  ");
        for (int c = 0; c < 6; ++c)
            if (show[c]) std::fprintf(stream, "%s", y ? labels_y[c] : labels_n[c]);
        std::fprintf(stream, "\n     ");
        for (int c = 0; c < 6; ++c)
            if (show[c]) std::fprintf(stream, "    kN   ");
        std::fprintf(stream, "\n");
        for (int i = 0; i < t.count; ++i) {
            if (!Hinge_Load_Has_Value(&t, i)) continue;
            const double v[6] = {e[i].n_1, e[i].v_1z, e[i].v_1y, e[i].n_2, e[i].v_2z, e[i].v_2y};
            // The number from the input table, not the row, so gaps remain visible where cases
            // were dropped.
            std::fprintf(stream, " %-4d", Hinge_Load_Case_Number(&t, i));
            for (int c = 0; c < 6; ++c)
                if (show[c]) std::fprintf(stream, " %8.2lf", Unit_N_To_kN(v[c]));
            char name[HINGE_LOAD_NAME_SIZE];
            std::snprintf(name, sizeof name, "%s", e[i].name);
            Util_Trim_Blanks(name);
            if (name[0]) std::fprintf(stream, "  %s", name);
            std::fprintf(stream, "\n");
        }
        std::fprintf(stream, "#END_OF_TEXT\n");
        OLI_setYPositionCM(stream, 1, -0.5);
        return;
    }

    Doc_Set_Tab_Step(2, 5.0);
    for (int i = 0; i < t.count; ++i) {
        if (!Hinge_Load_Has_Value(&t, i)) continue;
        const Hinge_Load_Rec &c = e[i];
        // In the line form a force counts from 0.001 kN on.
        const bool r_on = right && Any_Above({c.n_1, c.v_1z, c.v_1y}, 1.0);
        const bool l_on = left && Any_Above({c.n_2, c.v_2z, c.v_2y}, 1.0);
        // Skips a case whose forces are too small for this form or lie on an absent side, so no
        // bare case number is printed.
        if (!r_on && !l_on) continue;
        Doc_Printf(stream, "%sLk %d", p, Hinge_Load_Case_Number(&t, i));
        char name[HINGE_LOAD_NAME_SIZE];
        std::snprintf(name, sizeof name, "%s", c.name);
        Util_Trim_Blanks(name);
        // With a name, the forces move to a line of their own; detail 3 leaves the name out.
        if (detail != 3 && name[0]) {
            std::fprintf(stream, ": ╬t%s\n", Doc_Format_Grey_Message(name));
            std::fprintf(stream, "%s", p);
            Doc_Printf(stream, " ╬t");
        } else {
            Doc_Printf(stream, ":");
            Doc_Printf(stream, " ╬t");
        }
        // Applies the 1.0 N limit of the case test to the single force, so a negligible one is
        // omitted.
        auto force = [&](const char *label, double v) {
            if (std::fabs(v) > 1.0) Doc_Printf(stream, "%s = %.2lf kN  ", label, Unit_N_To_kN(v));
        };
        // Side 1 (right), then side 2 (left).
        const double f[2][3] = {{c.n_1, c.v_1z, c.v_1y}, {c.n_2, c.v_2z, c.v_2y}};
        for (int k = 0; k < 2; ++k) {
            if (!(k == 0 ? right : left)) continue;
            char label[24];
            std::snprintf(label, sizeof label, "N╬\\%d,Ed╬r", k + 1);
            force(label, f[k][0]);
            // The axis letter is needed only where V_y can stand beside V_z.
            std::snprintf(label, sizeof label, "V╬\\%d%s,Ed╬r", k + 1, y ? "z" : "");
            force(label, f[k][1]);
            if (y) {
                std::snprintf(label, sizeof label, "V╬\\%dy,Ed╬r", k + 1);
                force(label, f[k][2]);
            }
        }
        Doc_Printf(stream, "\n");
    }
}
