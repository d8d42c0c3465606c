// Load table of the moment-joint module and its section of the data file.
#include "stahl_ec3/anschluss/model/last_anschluss.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "mtools/oliframe.h"
#include "output/basepath.h"
#include "output/datafld.h"
#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/kiv.h"
#include "platform/quorgrft.h"
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "ui/textfile.h"

namespace {

// Version written to the file; Joint_Load_Read branches on the lower ones. Version 4 added
// load_option and version 6 unhaunched_axis. A further field needs a higher number here and a
// version test in the reader, otherwise older files are read out of step.
constexpr int LOAD_SECTION_VERSION = 6;

Joint_Load_Rec *New_Array(int count)
{
    auto *a = static_cast<Joint_Load_Rec *>(Util_Calloc("last_anschluss", __LINE__, "Joint_Load_Rec",
                                                        static_cast<size_t>(count), sizeof(Joint_Load_Rec)));
    if (!a) Dlg_Out_Of_Memory();
    return a;
}

// A name of one blank counts as unnamed: Case_Name trims it to an empty text. Clearing the whole
// field first keeps it terminated.
void Set_Blank_Name(Joint_Load_Rec &c)
{
    std::memset(c.name, 0, sizeof c.name);
    c.name[0] = ' ';
}

// Kinds 0 and 4 share the face array, so switching between them moves no data. An unknown type
// gives null, as does an array the table does not hold, and callers have to test for it.
Joint_Load_Rec *Active_Array(const Joint_Load_Tab *tab, int type)
{
    switch (type) {
    case JOINT_LOADS_NODE:
        return tab->node;
    case JOINT_LOADS_FACE:
    case JOINT_LOADS_FACE_4:
        return tab->face;
    case JOINT_LOADS_NORMAL:
        return tab->normal;
    default:
        return nullptr;
    }
}

// The twelve values of a case in their file order.
double *Value(Joint_Load_Rec &c, int i)
{
    // Four groups of three: beam, second beam, column below, column above, each with N, M, V.
    // Other code relies on this: index 3 * grp + k picks a force, and i % 3 == 1 marks a moment. i
    // must lie in 0 to 11.
    double *const v[12] = {&c.n_b,  &c.m_b,  &c.v_b,  &c.n_b2, &c.m_b2, &c.v_b2,
                           &c.n_c1, &c.m_c1, &c.v_c1, &c.n_c2, &c.m_c2, &c.v_c2};
    return v[i];
}

// The limit applies to the stored N and N·mm. The negated comparison makes a NaN count as a value,
// so such a case is not treated as empty.
bool Is_Empty(Joint_Load_Rec &c)
{
    for (int i = 0; i < 12; i++)
        if (!(std::fabs(*Value(c, i)) <= 0.001)) return false;
    return true;
}

// Takes the pointer by reference and clears it, so the table no longer refers to the released
// array.
void Free_Array(Joint_Load_Rec *&a)
{
    Util_Free("last_anschluss", __LINE__, "Joint_Load_Rec", a);
    a = nullptr;
}

// Turns blanks into tildes so that a name of several words is read back as one token. The leading
// 0 is a placeholder that Read_Name reads and drops. The case is not const because its name is
// replaced.
[[nodiscard]] int Write_Case(FILE *stream, Joint_Load_Rec &c)
{
    char name[JOINT_LOAD_NAME_SIZE];
    std::memcpy(name, c.name, sizeof name);
    name[JOINT_LOAD_NAME_SIZE - 1] = '\0';
    Util_Pad_Blanks(name, JOINT_LOAD_NAME_WIDTH);
    Util_Convert_Blank_To_Tilde(name);
    if (fprintf(stream, " %d %s\n", 0, name) < 0) return 1;
    // The name in memory becomes what the file holds: cut to 40 characters
    // and trimmed.
    Util_Convert_Tilde_To_Blank(name);
    Util_Trim_Blanks(name);
    std::memset(c.name, 0, sizeof c.name);
    std::memcpy(c.name, name, std::strlen(name));
    for (int i = 0; i < 12; i += 3)
        if (fprintf(stream, " %lf %lf %lf", *Value(c, i), *Value(c, i + 1), *Value(c, i + 2)) < 0) return 1;
    return fprintf(stream, "\n") < 0;
}

[[nodiscard]] bool Read_Name(FILE *stream, Joint_Load_Rec &c)
{
    int ignored = 0;
    if (Util_Read_Int(stream, &ignored)) return false;
    char name[JOINT_LOAD_NAME_SIZE];
    if (Util_Read_Token(stream, name, sizeof name)) return false;
    Util_Convert_Tilde_To_Blank(name);
    Util_Trim_Blanks(name);
    // The copy below brings no terminator; the cleared field supplies it and removes leftovers of
    // a longer name.
    std::memset(c.name, 0, sizeof c.name);
    std::memcpy(c.name, name, std::strlen(name));
    return true;
}

[[nodiscard]] bool Read_Triple(FILE *stream, double *a, double *b, double *c)
{
    return Util_Read_Fields(stream, a, b, c) == 3;
}

// Face and node cases have the same twelve values in every version. The array for normal forces
// has older, shorter layouts, which the version tests below follow; values missing from the file
// stay as allocated.
[[nodiscard]] bool Read_Case(FILE *stream, Joint_Load_Rec &c, bool normal, int version)
{
    if (!Read_Name(stream, c)) return false;
    if (!normal) {
        for (int i = 0; i < 12; i += 3)
            if (!Read_Triple(stream, Value(c, i), Value(c, i + 1), Value(c, i + 2))) return false;
        return true;
    }
    if (!Read_Triple(stream, &c.n_b, &c.m_b, &c.v_b)) return false;
    // Up to version 2 the second beam has four numbers in the order M, N, one that is dropped, V.
    // Reading them as a triple would swap N and M and shift all that follows.
    if (version <= 2) {
        double ignored = 0.0;
        if (Util_Read_Fields(stream, &c.m_b2, &c.n_b2, &ignored, &c.v_b2) != 4) return false;
    } else if (!Read_Triple(stream, &c.n_b2, &c.m_b2, &c.v_b2)) {
        return false;
    }
    // The column below joined the layout in version 1 and the column above in version 2. In a
    // version 0 file the next case begins here.
    if (version >= 1 && !Read_Triple(stream, &c.n_c1, &c.m_c1, &c.v_c1)) return false;
    if (version >= 2 && !Read_Triple(stream, &c.n_c2, &c.m_c2, &c.v_c2)) return false;
    return true;
}

// The largest load table a file may ask for; a larger count is a read error
// rather than an allocation of the file's choosing.
constexpr int MAX_FILE_LOAD_CASES = 100000;

} // namespace

Joint_Load_Rec *Joint_Load_Active_Array(const Joint_Load_Tab *tab)
{
    return tab ? Active_Array(tab, tab->type) : nullptr;
}

namespace {

// (Re)allocates the arrays of the table for max(n, 1) blank cases: each of
// the three where `wanted` says so, the others freed and left null.
void Alloc_Arrays(Joint_Load_Tab *tab, int n, int type, const bool wanted[3])
{
    tab->load_option = 0;
    tab->unhaunched_axis = 0;
    // At least one case is kept, so index 0 exists in each allocated array even for n = 0.
    tab->count = n < 1 ? 1 : n;
    tab->type = type;
    Joint_Load_Rec **arrays[3] = {&tab->face, &tab->node, &tab->normal};
    for (int k = 0; k < 3; k++) {
        Joint_Load_Rec *&a = *arrays[k];
        // The old array is released first, so the table's pointers must be null or valid on entry;
        // a table with unset pointers may not be passed in.
        Free_Array(a);
        if (!wanted[k]) continue;
        a = New_Array(tab->count);
        for (int i = 0; i < tab->count; i++) Set_Blank_Name(a[i]);
    }
}

} // namespace

// Holds all three arrays, as the reader needs: the file contains each of them whatever the active
// type is.
void Joint_Load_Alloc(Joint_Load_Tab *tab, int n, int type)
{
    if (!tab) return;
    const bool all[3] = {true, true, true};
    Alloc_Arrays(tab, n, type, all);
}

// Allocates just the array that the type uses. An unknown type leaves all three null, and
// Joint_Load_Active_Array then returns null.
void Joint_Load_Alloc_Active(Joint_Load_Tab *tab, int n, int type)
{
    if (!tab) return;
    const bool active[3] = {type == JOINT_LOADS_FACE || type == JOINT_LOADS_FACE_4, type == JOINT_LOADS_NODE,
                            type == JOINT_LOADS_NORMAL};
    Alloc_Arrays(tab, n, type, active);
}

// Type and options stay as they are; the count of 0 stops the loops over cases.
void Joint_Load_Free(Joint_Load_Tab *tab)
{
    if (!tab) return;
    Free_Array(tab->face);
    Free_Array(tab->node);
    Free_Array(tab->normal);
    tab->count = 0;
}

void Joint_Load_Copy(const Joint_Load_Tab *source, Joint_Load_Tab *target)
{
    if (!source || !target || source == target) return;
    // The copy holds the arrays its source holds.
    const bool held[3] = {source->face != nullptr, source->node != nullptr, source->normal != nullptr};
    // Replaces the target's arrays and resets both options to 0, which is why the options are
    // copied after this call.
    Alloc_Arrays(target, source->count, source->type, held);
    target->load_option = source->load_option;
    target->unhaunched_axis = source->unhaunched_axis;
    for (int i = 0; i < source->count; i++) {
        if (source->face) target->face[i] = source->face[i];
        if (source->node) target->node[i] = source->node[i];
        if (source->normal) target->normal[i] = source->normal[i];
    }
}

// target_kind numbers the arrays 0 face, 1 node, 2 normal. Source type 4, or a type without an
// array, gives zeroed cases with empty names.
void Joint_Load_Copy_Array(Joint_Load_Tab *tab, int source_type, int target_kind)
{
    if (!tab || target_kind < 0 || target_kind > 2) return;
    Joint_Load_Rec **target = target_kind == 0 ? &tab->face : target_kind == 1 ? &tab->node : &tab->normal;
    const Joint_Load_Rec *source = source_type == 4 ? nullptr : Active_Array(tab, source_type);
    // The source array is read before the target is replaced: copying an
    // array onto itself keeps its values.
    Joint_Load_Rec *fresh = New_Array(tab->count);
    for (int i = 0; i < tab->count; i++) {
        if (source)
            fresh[i] = source[i];
        else
            std::memset(&fresh[i], 0, sizeof fresh[i]);
    }
    Free_Array(*target);
    *target = fresh;
}

// An index out of range or a missing active array counts as no value, so callers need no test of
// their own.
int Joint_Load_Has_Value(const Joint_Load_Tab *tab, int i)
{
    if (!tab || i < 0 || i >= tab->count) return 0;
    Joint_Load_Rec *a = Active_Array(tab, tab->type);
    if (!a) return 0;
    return Is_Empty(a[i]) ? 0 : 1;
}

// Closes the gaps in place and keeps the order: A, empty, empty, B becomes A, B. The last
// remaining case is kept even when empty, so the count does not fall below 1.
void Joint_Load_Remove_Empty(Joint_Load_Tab *tab)
{
    if (!tab || tab->type == 3) return;
    Joint_Load_Rec *a = Active_Array(tab, tab->type);
    if (!a) return;
    int i = 0;
    // After a removal i stays put, because the next case has moved into its place and has to be
    // tested too.
    while (i < tab->count && tab->count > 1) {
        if (!Is_Empty(a[i])) {
            i++;
            continue;
        }
        for (int k = i; k + 1 < tab->count; k++) a[k] = a[k + 1];
        tab->count--;
    }
}

// Not a pure output: Write_Case shortens the names in the table, hence the pointer to a non-const
// table. The order of the arrays, face, node, normal, has to match Joint_Load_Read.
int Joint_Load_Write(FILE *stream, Joint_Load_Tab *tab)
{
    if (!stream || !tab) return 1;
    if (fprintf(stream, " %d\n", LOAD_SECTION_VERSION) < 0) return 1;
    if (fprintf(stream, " %d %d %d %d\n", tab->type, tab->count, tab->load_option, tab->unhaunched_axis) < 0)
        return 1;
    // The file holds all three arrays; one the table does not hold is
    // written as the blank cases it would hold.
    for (Joint_Load_Rec *a : {tab->face, tab->node, tab->normal})
        for (int i = 0; i < tab->count; i++) {
            // A fresh record each time, since Write_Case changes the name of the case it is given.
            Joint_Load_Rec blank{};
            if (!a) Set_Blank_Name(blank);
            if (Write_Case(stream, a ? a[i] : blank)) return 1;
        }
    return 0;
}

namespace {

// Whether an old frame-corner load set carries a shear force on the
// cantilever (the second beam): in the face loads of a set of face loads, in
// the member-end loads of a set of those. The user is asked to check that
// these loads refer to the column flange.
bool Has_Cantilever_Shear(const Joint_Load_Tab &tab)
{
    const Joint_Load_Rec *a = tab.type == JOINT_LOADS_FACE     ? tab.face
                              : tab.type == JOINT_LOADS_NORMAL ? tab.normal
                                                               : nullptr;
    if (!a) return false;
    for (int i = 0; i < tab.count; i++)
        if (std::fabs(a[i].v_b2) > 0.01) return true;
    return false;
}

} // namespace

// The table is replaced as soon as type and count are accepted. A later read error therefore
// leaves it allocated but partly filled, and the caller must not rely on its old contents.
int Joint_Load_Read(FILE *stream, Joint_Load_Tab *tab)
{
    if (!stream || !tab) return 1;
    int version = 0;
    if (Util_Read_Int(stream, &version)) return 1;
    if (!Util_Check_File_Version(version, LOAD_SECTION_VERSION, FILE_VERSION_INPUT)) return 1;
    int type = 0, count = 0;
    if (Util_Read_Fields(stream, &type, &count) != 2) return 1;
    // Tested before the allocation, so that a damaged count cannot request the memory.
    if (count < 0 || count > MAX_FILE_LOAD_CASES) return 1;
    // Also sets both options to 0, which is what files before versions 4 and 6 are left with.
    Joint_Load_Alloc(tab, count, type);
    if (version >= 4 && Util_Read_Int(stream, &tab->load_option)) return 1;
    if (version >= 6 && Util_Read_Int(stream, &tab->unhaunched_axis)) return 1;
    for (int k = 0; k < 3; k++) {
        Joint_Load_Rec *a = k == 0 ? tab->face : k == 1 ? tab->node : tab->normal;
        for (int i = 0; i < tab->count; i++)
            if (!Read_Case(stream, a[i], k == 2, version)) return 1;
    }
    const int host = CurOb_Application_Number();
    // The notice concerns files before version 5 and is held back in refresh mode.
    if (host == 154 && version < 5 && !refresh_mode && Has_Cantilever_Shear(*tab))
        PrintMessage(
            "*** Rahmeneckvariante 2 ***\nDie Kraglasten sind auf die Anschnittebene (Stützenflansch) zu "
            "beziehen");
    for (Joint_Load_Rec *a : {tab->face, tab->node, tab->normal})
        for (int i = 0; i < tab->count; i++) {
            Joint_Load_Rec &c = a[i];
            if (version < 5) {
                // In files before version 5 the number in the n_c2 position is the shear force of
                // the column above. It is moved before n_c2 is cleared: 5000 there becomes v_c2 =
                // 5000 with n_c2 = 0.
                c.v_c2 = c.n_c2;
                c.n_c2 = c.m_c2 = 0.0;
            }
            // For these two hosts the column forces are dropped after reading, so values in the
            // file do not reach the calculation unnoticed.
            if (host == 161 || (host == 165 && a == tab->node))
                c.n_c1 = c.m_c1 = c.v_c1 = c.n_c2 = c.m_c2 = c.v_c2 = 0.0;
            // For host 165 the node array alone keeps its forces; the other two are cleared down
            // to their names. The type is set to match after the loop.
            if (host == 165 && a != tab->node) {
                char name[JOINT_LOAD_NAME_SIZE];
                std::memcpy(name, c.name, sizeof name);
                std::memset(&c, 0, sizeof c);
                std::memcpy(c.name, name, sizeof name);
            }
        }
    if (host == 165) tab->type = JOINT_LOADS_NODE;
    return 0;
}

// ---------------------------------------------------------------------------
// The internal-forces report.

namespace {

// Symbols of the three forces of each group by load-table kind: 0 (kinds 0
// and 4), 1 (kind 1), 2 (kind 2). Group 1 holds "%s" for the member index.
struct Group_Text {
    // In the order N, M, V, the same as the index within a group of Value.
    const char *force[3];
};
// Indexed by Symbol_Row, then by group. The formats of the first group take the member index
// before the number; the others take the number alone, so a call has to match its group.
const Group_Text LINE_SYMBOLS[3][4] = {
    {{{"N╬\\b%s,Ed╬r = %.2lf kN  ", "M╬\\b%s,Ed╬r = %.2lf kNm  ", "V╬\\b%s,Ed╬r = %.2lf kN  "}},
     {{"N╬\\b2,Ed╬r = %.2lf kN  ", "M╬\\b2,Ed╬r = %.2lf kNm  ", "V╬\\b2,Ed╬r = %.2lf kN  "}},
     {{"N╬\\c1,Ed╬r = %.2lf kN  ", "M╬\\c1,Ed╬r = %.2lf kNm  ", "V╬\\c1,Ed╬r = %.2lf kN  "}},
     {{"N╬\\c2,Ed╬r = %.2lf kN  ", "M╬\\c2,Ed╬r = %.2lf kNm  ", "V╬\\c2,Ed╬r = %.2lf kN  "}}},
    {{{"N╬\\j,b%s,Ed╬r = %.2lf kN  ", "M╬\\j,b%s,Ed╬r = %.2lf kNm  ", "V╬\\j,b%s,Ed╬r = %.2lf kN  "}},
     {{"N╬\\j,b2,Ed╬r = %.2lf kN  ", "M╬\\j,b2,Ed╬r = %.2lf kNm  ", "V╬\\j,b2,Ed╬r = %.2lf kN  "}},
     {{"N╬\\j,c1,Ed╬r = %.2lf kN  ", "M╬\\j,c1,Ed╬r = %.2lf kNm  ", "V╬\\j,c1,Ed╬r = %.2lf kN  "}},
     {{"N╬\\j,c2,Ed╬r = %.2lf kN  ", "M╬\\j,c2,Ed╬r = %.2lf kNm  ", "V╬\\j,c2,Ed╬r = %.2lf kN  "}}},
    {{{"N╬\\d%s╬r = %.2lf kN  ", "M╬\\d%s╬r = %.2lf kNm  ", "V╬\\d%s╬r = %.2lf kN  "}},
     {{"N╬\\d2╬r = %.2lf kN   ", "M╬\\d2╬r = %.2lf kNm  ", "V╬\\d2╬r = %.2lf kN   "}},
     {{"N╬\\c1╬r = %.2lf kN  ", "M╬\\c1╬r = %.2lf kNm  ", "V╬\\c1╬r = %.2lf kN  "}},
     {{"N╬\\c2╬r = %.2lf kN  ", "M╬\\c2╬r = %.2lf kNm  ", "V╬\\c2╬r = %.2lf kN  "}}},
};

// 14-character column headers; group 1 in its indexed ("1") and plain form.
const char *const HEADERS[3][5][3] = {
    {{"    N╬\\b1,Ed╬r", "    M╬\\b1,Ed╬r", "    V╬\\b1,Ed╬r"},
     {"    N╬\\b,Ed╬r ", "    M╬\\b,Ed╬r ", "    V╬\\b,Ed╬r "},
     {"    N╬\\b2,Ed╬r", "    M╬\\b2,Ed╬r", "    V╬\\b2,Ed╬r"},
     {"    N╬\\c1,Ed╬r", "    M╬\\c1,Ed╬r", "    V╬\\c1,Ed╬r"},
     {"    N╬\\c2,Ed╬r", "    M╬\\c2,Ed╬r", "    V╬\\c2,Ed╬r"}},
    {{"  N╬\\j,b1,Ed╬r", "  M╬\\j,b1,Ed╬r", "  V╬\\j,b1,Ed╬r"},
     {"  N╬\\j,b,Ed╬r ", "  M╬\\j,b,Ed╬r ", "  V╬\\j,b,Ed╬r "},
     {"  N╬\\j,b2,Ed╬r", "  M╬\\j,b2,Ed╬r", "  V╬\\j,b2,Ed╬r"},
     {"  N╬\\j,c1,Ed╬r", "  M╬\\j,c1,Ed╬r", "  V╬\\j,c1,Ed╬r"},
     {"  N╬\\j,c2,Ed╬r", "  M╬\\j,c2,Ed╬r", "  V╬\\j,c2,Ed╬r"}},
    {{"      N╬\\d1╬r ", "      M╬\\d1╬r ", "      V╬\\d1╬r "},
     {"      N╬\\d╬r  ", "      M╬\\d╬r  ", "      V╬\\d╬r  "},
     {"      N╬\\d2╬r ", "      M╬\\d2╬r ", "      V╬\\d2╬r "},
     {"      N╬\\c1╬r ", "      M╬\\c1╬r ", "      V╬\\c1╬r "},
     {"      N╬\\c2╬r ", "      M╬\\c2╬r ", "      V╬\\c2╬r "}},
};

// Any kind other than 1 and 2 falls back to row 0, so the result is a valid index for both text
// tables.
int Symbol_Row(int kind) { return kind == 1 ? 1 : kind == 2 ? 2 : 0; }

// The symbol of a line format up to "╬r", with the member index filled in.
std::string Caption_Symbol(const char *format, const char *index)
{
    // Cuts the number and unit off a line format for use in the caption: "N╬\b%s,Ed╬r = %.2lf kN"
    // with index "1" becomes "N╬\b1,Ed╬r". Formats without a placeholder pass through with the cut
    // alone.
    std::string f(format);
    const size_t end = f.find("╬r");
    f = f.substr(0, end + std::string("╬r").size());
    const size_t at = f.find("%s");
    if (at != std::string::npos) f.replace(at, 2, index);
    return f;
}

// The middle part of the picture's name. A "?" means that there is no picture for the geometry,
// while the empty text of the splice is valid: kind 1 then gives "kos_lasten_1".
std::string Picture_Code(const Joint_Geom_Rec &g)
{
    switch (g.state) {
    case JOINT_BEAM_TO_COLUMN:
        return g.sides == 0 ? "1" : g.sides == 1 ? "1a" : g.sides == 2 ? "1b" : "?";
    case JOINT_BEAM_SPLICE:
        return "";
    case JOINT_FRAME_CORNER:
        if (g.sides == 0) return g.variant == 3 ? "3" : "2";
        if (g.sides == 1) return g.variant == 3 ? "3a" : "2a";
        return "?";
    case JOINT_T_JOINT:
        return "2";
    default:
        return "?";
    }
}

void Draw_Picture(FILE *stream, const char *name, double margin, double width, double height)
{
    // Ends the paragraph, then stores the vertical position and returns to it after drawing, so
    // that the text continues beside the picture and not below it. The margins go back to 0 for
    // that text.
    Doc_End_Paragraph(stream);
    OLI_storeYPosition(stream, 1);
    OLI_setMarginsCM(stream, 1, margin, 0.0);
    Doc_Write_Font_Picture(stream, name, width, height);
    OLI_restoreYPosition(stream, 1);
    OLI_setMarginsCM(stream, 1, 0.0, 0.0);
}

// Without results every case has 0, which suppresses the utilisation in the lines and in the
// table.
double Case_U(const Joint_Rec &j, int i) { return j.results ? j.results[i].u_case : 0.0; }

// The working values of the internal-forces report, shared by its steps.
struct Load_Print_Work {
    // The work record refers to the joint and owns nothing, so it must not outlive the joint.
    const Joint_Rec &j;
    const Joint_Load_Tab &t;
    const Joint_Geom_Rec &g;
    FILE *stream;
    int level, kind, row;
    Joint_Load_Rec *cases;
    bool two_beams;
    const char *index;
    // Table mode: the columns kept, their count per group, the U column.
    bool keep[12] = {};
    int c_n[4] = {};
    bool u_column = false;

    // The members are initialised in the order of their declaration: row and cases need kind, and
    // index needs two_beams. Reordering the fields would read values that are not set yet.
    Load_Print_Work(const Joint_Rec &jr, FILE *s, int l)
        : j(jr), t(jr.loads), g(jr.geom), stream(s), level(l), kind(t.type), row(Symbol_Row(kind)),
          cases(Active_Array(&t, kind)),
          two_beams((g.state == JOINT_BEAM_TO_COLUMN && g.sides == 2) || g.state == JOINT_T_JOINT),
          index(two_beams ? "1" : "")
    {}
};

// The name of a load case without surrounding blanks.
std::string Case_Name(const Joint_Load_Rec &c)
{
    // Works on a terminated copy, because the trimming changes the text and the stored case is
    // const.
    char name[JOINT_LOAD_NAME_SIZE];
    std::memcpy(name, c.name, sizeof name);
    name[sizeof name - 1] = '\0';
    Util_Trim_Blanks(name);
    return name;
}

// The picture of the sign conventions and the heading of the load kind.
void Print_Load_Heading(const Load_Print_Work &w, bool table)
{
    const Joint_Geom_Rec &g = w.g;
    const int kind = w.kind;
    FILE *stream = w.stream;
    const bool known_kind = kind == 0 || kind == 1 || kind == 2 || kind == 4;
    // In table mode the picture is left out for a column with beams on both sides.
    if (w.j.out_opts.explanatory && !(table && g.state == JOINT_BEAM_TO_COLUMN && g.sides == 2)) {
        const std::string code = Picture_Code(g);
        std::string name;
        if (known_kind && code != "?")
            name = "kos_lasten" + code + "_" + (kind == 1 || kind == 4 ? "1" : "0");
        // Margin and width add up to 17 cm in both forms, 13 + 4 and 14 + 3, so the right edge
        // stays in line.
        const bool wide = (g.state == JOINT_BEAM_TO_COLUMN && g.sides == 2) || g.state == JOINT_T_JOINT ||
                          (g.state == JOINT_FRAME_CORNER && g.variant != 3);
        Draw_Picture(stream, name.c_str(), wide ? 13.0 : 14.0, wide ? 4.0 : 3.0, 2.5);
    }
    if (kind == 1)
        Doc_Printf(stream, "%s╬HSchnittgrößen im Schnittpunkt der Systemachsen%s\n", doc_message_prefix,
                   w.t.unhaunched_axis ? " bezogen auf die ungevoutete Trägerachse" : "");
    else if (kind == 0 || kind == 4)
        Doc_Printf(stream, "%s╬HSchnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen\n",
                   doc_message_prefix);
    else if (kind == 2)
        Doc_Printf(stream, "%s╬HSchnittgrößen im Anschnitt der Verbindung senkrecht zur Anschlussebene\n",
                   doc_message_prefix);
}

// One group of forces (beam, other beam or cantilever, column below,
// column above) of case i on a line of its own, if any is present.
void Print_Group_Line(const Load_Print_Work &w, Joint_Load_Rec &c, int i, int grp)
{
    FILE *stream = w.stream;
    const double v[3] = {Unit_N_To_kN(*Value(c, 3 * grp)), Unit_Nmm_To_kNm(*Value(c, 3 * grp + 1)),
                         Unit_N_To_kN(*Value(c, 3 * grp + 2))};
    bool present[3];
    // Presence is tested on the stored N and N·mm, not on the converted numbers, so a very small
    // force can appear as 0.00.
    for (int k = 0; k < 3; k++) present[k] = std::fabs(*Value(c, 3 * grp + k)) > 0.001;
    // Left before the tab is written, so a group without forces leaves no blank line.
    if (!present[0] && !present[1] && !present[2]) return;
    Doc_Printf(stream, " ╬t");
    for (int k = 0; k < 3; k++) {
        if (!present[k]) continue;
        const char *f = LINE_SYMBOLS[w.row][grp].force[k];
        if (grp == 0)
            Doc_Printf(stream, f, w.index, v[k]);
        else
            Doc_Printf(stream, f, v[k]);
    }
    if (grp == 0) {
        // With two beams the first group is named by its side. The utilisation takes that place
        // for node forces of a single beam, once results exist.
        if (w.two_beams && !(w.kind == 2 && w.g.state == JOINT_T_JOINT))
            Doc_Printf(stream, "(rechts)");
        else if (w.kind == 1 && !w.two_beams && w.j.results && Case_U(w.j, i) > 0.001)
            Doc_Printf(stream, "U = %.3lf", Case_U(w.j, i));
        Doc_Printf(stream, "\n");
    } else if (grp == 1) {
        Doc_Printf(stream, "%s\n", w.two_beams ? "(links)" : "(Kragarm)");
    } else {
        Doc_Printf(stream, grp == 2 ? "(unten)\n" : "(oben)\n");
    }
}

// Node forces of a frame corner without column forces: the column below
// from the equilibrium of the beams.
void Print_Computed_Column(const Load_Print_Work &w, const Joint_Load_Rec &c)
{
    const Joint_Geom_Rec &g = w.g;
    // The angle comes from side 1 when the corner has sides == 1, else from side 0. At 0 degrees
    // the first branch reduces to n = v_b - v_b2, v = n_b2 - n_b and m = m_b2 - m_b. The other
    // branch has all signs reversed, so v_b = -50 kN with no cantilever load gives n = 50 kN.
    const double a = g.side[g.sides == 1 ? 1 : 0].joint_incl_deg * M_PI / 180.0;
    const double cs = std::cos(a), sn = std::sin(a);
    double n, v, m;
    if (g.sides == 1) {
        n = sn * c.n_b + cs * c.v_b - cs * c.v_b2 - sn * c.n_b2;
        v = cs * (c.n_b2 - c.n_b) + sn * c.v_b - sn * c.v_b2;
        m = c.m_b2 - c.m_b;
    } else {
        n = sn * c.n_b + cs * c.v_b2 - cs * c.v_b - sn * c.n_b2;
        v = cs * c.n_b + sn * c.v_b - sn * c.v_b2 - cs * c.n_b2;
        m = c.m_b - c.m_b2;
    }
    if (!(std::fabs(n) > 0.001 || std::fabs(m) > 0.001 || std::fabs(v) > 0.001)) return;
    Doc_Printf(w.stream, " ╬t");
    const double shown[3] = {Unit_N_To_kN(n), Unit_Nmm_To_kNm(m), Unit_N_To_kN(v)};
    const double raw[3] = {n, m, v};
    // Uses the node symbols of the column below, as the caller prints this line for kind 1 alone.
    for (int k = 0; k < 3; k++)
        if (std::fabs(raw[k]) > 0.001) Doc_Printf(w.stream, LINE_SYMBOLS[1][2].force[k], shown[k]);
    Doc_Printf(w.stream, "(berechnet)\n");
}

// Fewer than five cases: each case with its name and its groups of forces.
void Print_Case_Lines(const Load_Print_Work &w)
{
    FILE *stream = w.stream;
    const Joint_Load_Tab &t = w.t;
    Doc_Set_Tab_Step(2, 5.0);
    for (int i = 0; i < t.count; i++) {
        Joint_Load_Rec &c = w.cases[i];
        Doc_Printf(stream, "%sLk %d", doc_message_prefix, i + 1);
        const std::string name = Case_Name(c);
        // At level 3, or without a name, the forces follow on the line of the case number.
        // Otherwise the name takes that line and the forces start on the next.
        if (w.level == 3 || name.empty())
            Doc_Printf(stream, ":");
        else
            Doc_Printf(stream, ": ╬t%s\n%s", Doc_Format_Grey_Message(name.c_str()), doc_message_prefix);
        if (!Joint_Load_Has_Value(&t, i)) {
            Doc_Printf(stream, "\n");
            continue;
        }
        for (int grp = 0; grp < 4; grp++) Print_Group_Line(w, c, i, grp);
        // Entered column forces take precedence. The equilibrium is shown when N, M and V of the
        // column below are all missing, for node loads of a frame corner other than variant 3.
        const bool column_below =
            std::fabs(c.n_c1) > 0.001 || std::fabs(c.m_c1) > 0.001 || std::fabs(c.v_c1) > 0.001;
        if (w.kind == 1 && !column_below && w.g.state == JOINT_FRAME_CORNER && w.g.variant != 3)
            Print_Computed_Column(w, c);
    }
}

// Table mode: a column for each value present in some case.
void Table_Columns(Load_Print_Work &w)
{
    const Joint_Geom_Rec &g = w.g;
    bool *keep = w.keep;
    for (int i = 0; i < w.t.count; i++) {
        if (w.cases)
            for (int k = 0; k < 12; k++) {
                // Tests in kN and kNm, thus from 1 N or 1000 N·mm upwards. Print_Table_Rows uses
                // the same scale and limit, so a column that is kept has a number in at least one
                // row.
                const double scale = k % 3 == 1 ? 1e-6 : 0.001;
                if (std::fabs(*Value(w.cases[i], k) * scale) > 0.001) keep[k] = true;
            }
        if (w.j.results && Case_U(w.j, i) > 0.001) w.u_column = true;
    }
    // The beam and the column below may show in every geometry. The second beam and the column
    // above need a geometry that has them; values stored for other groups are hidden here.
    bool group_kept[4] = {true, false, true, false};
    if (g.state == JOINT_BEAM_TO_COLUMN && g.sides == 2) group_kept[1] = group_kept[3] = true;
    if (g.state == JOINT_FRAME_CORNER && g.variant != 3) group_kept[1] = true;
    for (int grp = 0; grp < 4; grp++)
        for (int k = 0; k < 3; k++)
            if (!group_kept[grp]) keep[3 * grp + k] = false;
    if (g.state == JOINT_FRAME_CORNER && g.variant != 3) keep[3] = false; // N of group 2
    // Counted after all exclusions, because the head derives the positions of the table from these
    // numbers.
    for (int k = 0; k < 12; k++)
        if (keep[k]) w.c_n[k / 3]++;
}

// The table record's head: picture, caption, layout and the column heads.
void Print_Table_Head(const Load_Print_Work &w)
{
    FILE *stream = w.stream;
    const int kind = w.kind;
    const int *c_n = w.c_n;
    const int u = w.u_column ? 1 : 0;
    const int total = c_n[0] + c_n[1] + c_n[2] + c_n[3] + u;
    const char *picture = kind == 1                  ? "schweissnaht_1"
                          : (kind == 0 || kind == 4) ? "schweissnaht_2"
                          : kind == 2                ? "schweissnaht_3"
                                                     : "";
    Draw_Picture(stream, picture, 14.0, 3.5, 3.5);
    OLI_setFlags(stream, 0x280);
    OLI_setBookmark(stream, 14, nullptr);
    // The last number tells whether a caption line follows, so it has to agree with the condition
    // below.
    fprintf(stream, "#SHOWTABLE\n0 0 %d\n", c_n[0] > 0 ? 1 : 0);
    if (c_n[0] > 0) {
        std::string caption = " ";
        bool first = true;
        for (int k = 0; k < 12; k++) {
            if (!w.keep[k]) continue;
            if (!first) caption += ",";
            caption += Caption_Symbol(LINE_SYMBOLS[w.row][k / 3].force[k % 3], w.index);
            first = false;
        }
        caption += ": Schnittgrößen nach der ";
        caption += (kind == 1 || kind == 4) ? "Vorzeichenregel der Statik" : "Vorzeichenregel des EC 3-1-8";
        fprintf(stream, "%s\n", caption.c_str());
    }
    fprintf(stream, "1 1 -1 -1 8");
    if (total > 9 || w.t.count > 20) fprintf(stream, " 0 0 0 0 0 0 0 %d", 2);
    // Running totals place the group borders: 4.5 characters for the case number plus 10 per
    // column. With three beam and three column values and the utilisation, the positions are 34.5,
    // 34.5, 64.5, 64.5, 64.5 and 74.5.
    const int c12 = c_n[0] + c_n[1], c123 = c12 + c_n[2], c1234 = c123 + c_n[3];
    fprintf(stream, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf %.1lf %.1lf\n", 10.0 * c_n[0] + 4.5, 10.0 * c12 + 4.5,
            10.0 * c123 + 4.5, 10.0 * c1234 + 4.5, 10.0 * c1234 + 4.5, 10.0 * total + 4.5);
    fputs(" Lk  ", stream);
    for (int k = 0; k < 12; k++) {
        if (!w.keep[k]) continue;
        const int grp = k / 3;
        // The first group has two header rows, 0 with index and 1 without. The remaining groups
        // therefore start at row 2, which is grp + 1.
        const int header_row = grp == 0 ? (w.two_beams ? 0 : 1) : grp + 1;
        fputs(HEADERS[w.row][header_row][k % 3], stream);
    }
    if (u) fputs("     U    ", stream);
    fputs("\n --  ", stream);
    for (int k = 0; k < 12; k++)
        if (w.keep[k]) fputs(k % 3 == 1 ? "     kNm  " : "     kN   ", stream);
    if (u) fputs("          ", stream);
    fputs("\n", stream);
}

// One row of the table per case, then the end of the table.
void Print_Table_Rows(const Load_Print_Work &w)
{
    FILE *stream = w.stream;
    for (int i = 0; i < w.t.count; i++) {
        // Five characters, as in the heads " Lk  " and " --  ". Each value or dash text after it
        // takes ten, which the border positions of the head rely on.
        fprintf(stream, " %-4d", i + 1);
        for (int k = 0; k < 12; k++) {
            if (!w.keep[k]) continue;
            const double v = w.cases ? *Value(w.cases[i], k) * (k % 3 == 1 ? 1e-6 : 0.001) : 0.0;
            if (std::fabs(v) > 0.001)
                fprintf(stream, "%9.2lf ", v);
            else
                fputs("     ---  ", stream);
        }
        if (w.u_column) {
            if (Case_U(w.j, i) > 0.001)
                fprintf(stream, "%9.3lf ", Case_U(w.j, i));
            else
                fputs("     ---  ", stream);
        }
        if (w.cases) {
            const std::string name = Case_Name(w.cases[i]);
            // The name follows the last column and has no head of its own.
            if (!name.empty()) fprintf(stream, "  %s", name.c_str());
        }
        fputs("\n", stream);
    }
    // Closes the block opened by #SHOWTABLE in Print_Table_Head, so the two functions have to run
    // as a pair.
    fputs("#END_OF_TEXT\n", stream);
    OLI_setYPositionCM(stream, 1, -0.5);
    OLI_setFlags(stream, 0x380);
    Doc_Printf(stream, " \n");
    Doc_Add_Space(-0.3);
}

} // namespace

void Joint_Load_Print(const Joint_Rec *joint, FILE *stream, int level)
{
    if (!joint || !stream) return;
    const Joint_Load_Tab &t = joint->loads;
    // A single empty case counts as no loads and prints nothing, not even the heading. Several
    // empty cases are still listed.
    if (t.count < 1 || (t.count == 1 && !Joint_Load_Has_Value(&t, 0))) return;
    Load_Print_Work w(*joint, stream, level);
    // Up to four cases are printed as lines, five or more as a table.
    const bool table = t.count >= 5;
    Print_Load_Heading(w, table);
    if (!table) {
        // Print_Case_Lines uses the active array without a test, so it is skipped for an unknown
        // type. The table steps test for the array themselves.
        if (w.cases) Print_Case_Lines(w);
        return;
    }
    // Has to come first: it fills the kept columns, their counts and the utilisation flag that the
    // head and the rows both read.
    Table_Columns(w);
    Print_Table_Head(w);
    Print_Table_Rows(w);
}
