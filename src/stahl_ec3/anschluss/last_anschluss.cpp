// Load table of the moment-joint module and its section of the data file.
#include "stahl_ec3/anschluss/last_anschluss.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "output/basepath.h"
#include "output/datafld.h"
#include "platform/kiv.h"
#include "ui/textfile.h"

namespace {

// Keeps a table of load cases in three arrays, face, node and normal, that share one count. The
// table's type picks the active array for the value test and the compaction, while writing and
// reading go through all three. Allocation comes first: it replaces the arrays and resets the
// options, so copying and reading set the options afterwards. Reading then adapts older layouts
// and the host program's restrictions once the cases are loaded.
constexpr int LOAD_SECTION_VERSION = 6;

// The caller owns the array and releases it with Free_Array, which passes the same type name.
Joint_Load_Rec *New_Array(int count)
{
    auto *a = static_cast<Joint_Load_Rec *>(Util_Calloc("last_anschluss", __LINE__, "Joint_Load_Rec",
                                                        static_cast<size_t>(count), sizeof(Joint_Load_Rec)));
    if (!a) Dlg_Out_Of_Memory();
    return a;
}

void Set_Blank_Name(Joint_Load_Rec &c)
{
    std::memset(c.name, 0, sizeof c.name);
    c.name[0] = ' ';
}

// Both face types share one array. Any other type gives null, which callers treat as having no
// active array.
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
    // The order is triples of n, m and v: index 0 to 2 is n_b, m_b, v_b and 9 to 11 is n_c2, m_c2,
    // v_c2. i must lie in 0 to 11.
    double *const v[12] = {&c.n_b,  &c.m_b,  &c.v_b,  &c.n_b2, &c.m_b2, &c.v_b2,
                           &c.n_c1, &c.m_c1, &c.v_c1, &c.n_c2, &c.m_c2, &c.v_c2};
    return v[i];
}

bool Is_Empty(Joint_Load_Rec &c)
{
    // The limit itself still counts as empty: 0.001 is empty, 0.002 is not. The negated comparison
    // makes a NaN count as a value.
    for (int i = 0; i < 12; i++)
        if (!(std::fabs(*Value(c, i)) <= 0.001)) return false;
    return true;
}

// Takes the pointer by reference so that the owner sees null afterwards, which copying and writing
// test for.
void Free_Array(Joint_Load_Rec *&a)
{
    Util_Free("last_anschluss", __LINE__, "Joint_Load_Rec", a);
    a = nullptr;
}

int Write_Case(FILE *stream, Joint_Load_Rec &c)
{
    char name[JOINT_LOAD_NAME_SIZE];
    std::memcpy(name, c.name, sizeof name);
    name[JOINT_LOAD_NAME_SIZE - 1] = '\0';
    Util_Pad_Blanks(name, JOINT_LOAD_NAME_WIDTH);
    // Blanks would split the name when it is read back as one token. Converting after the padding
    // covers the padding blanks too.
    Util_Convert_Blank_To_Tilde(name);
    if (fprintf(stream, " %d %s\n", 0, name) < 0) return 1;
    // The name in memory becomes what the file holds: cut to 40 characters
    // and trimmed.
    Util_Convert_Tilde_To_Blank(name);
    Util_Trim_Blanks(name);
    std::memset(c.name, 0, sizeof c.name);
    std::memcpy(c.name, name, std::strlen(name));
    // Four triples on one line, six decimals each: 1.23456789 is written as 1.234568. Unlike the
    // name, the values in memory stay as they are.
    for (int i = 0; i < 12; i += 3)
        if (fprintf(stream, " %lf %lf %lf", *Value(c, i), *Value(c, i + 1), *Value(c, i + 2)) < 0) return 1;
    return fprintf(stream, "\n") < 0;
}

// Counterpart of the name line of Write_Case: skips the leading number and turns tildes back into
// blanks. On failure the name in c is left unchanged.
bool Read_Name(FILE *stream, Joint_Load_Rec &c)
{
    int ignored = 0;
    if (Util_Read_Int(stream, &ignored)) return false;
    char name[JOINT_LOAD_NAME_SIZE];
    if (Util_Read_Token(stream, name, sizeof name)) return false;
    Util_Convert_Tilde_To_Blank(name);
    Util_Trim_Blanks(name);
    std::memset(c.name, 0, sizeof c.name);
    std::memcpy(c.name, name, std::strlen(name));
    return true;
}

bool Read_Triple(FILE *stream, double *a, double *b, double *c)
{
    return Util_Read_Fields(stream, a, b, c) == 3;
}

bool Read_Case(FILE *stream, Joint_Load_Rec &c, bool normal, int version)
{
    if (!Read_Name(stream, c)) return false;
    // Only the normal array changed its layout between versions; the other two hold all twelve
    // values.
    if (!normal) {
        for (int i = 0; i < 12; i += 3)
            if (!Read_Triple(stream, Value(c, i), Value(c, i + 1), Value(c, i + 2))) return false;
        return true;
    }
    if (!Read_Triple(stream, &c.n_b, &c.m_b, &c.v_b)) return false;
    if (version <= 2) {
        double ignored = 0.0;
        // The old second group has four numbers with m before n: 5 7 1 2 gives m_b2 = 5, n_b2 = 7,
        // v_b2 = 2, and the 1 is dropped.
        if (Util_Read_Fields(stream, &c.m_b2, &c.n_b2, &ignored, &c.v_b2) != 4) return false;
    } else if (!Read_Triple(stream, &c.n_b2, &c.m_b2, &c.v_b2)) {
        return false;
    }
    if (version >= 1 && !Read_Triple(stream, &c.n_c1, &c.m_c1, &c.v_c1)) return false;
    if (version >= 2 && !Read_Triple(stream, &c.n_c2, &c.m_c2, &c.v_c2)) return false;
    return true;
}

// The largest load table a file may ask for; a larger count is a read error
// rather than an allocation of the file's choosing.
constexpr int MAX_FILE_LOAD_CASES = 100000;

} // namespace

// Raises a count below 1 to 1, so the table has at least one case. The old arrays are released
// first, so the three pointers must be null or owned by the table on entry.
void Joint_Load_Alloc(Joint_Load_Tab *tab, int n, int type)
{
    if (!tab) return;
    tab->load_option = 0;
    tab->unhaunched_axis = 0;
    tab->count = n < 1 ? 1 : n;
    tab->type = type;
    for (Joint_Load_Rec **a : {&tab->face, &tab->node, &tab->normal}) {
        Free_Array(*a);
        *a = New_Array(tab->count);
        for (int i = 0; i < tab->count; i++) Set_Blank_Name((*a)[i]);
    }
}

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
    // Copying a table onto itself must stop here, since the allocation below would release the
    // arrays still to be read.
    if (!source || !target || source == target) return;
    Joint_Load_Alloc(target, source->count, source->type);
    target->load_option = source->load_option;
    target->unhaunched_axis = source->unhaunched_axis;
    for (int i = 0; i < source->count; i++) {
        if (source->face) target->face[i] = source->face[i];
        if (source->node) target->node[i] = source->node[i];
        if (source->normal) target->normal[i] = source->normal[i];
    }
}

void Joint_Load_Copy_Array(Joint_Load_Tab *tab, int source_type, int target_kind)
{
    if (!tab || target_kind < 0 || target_kind > 2) return;
    Joint_Load_Rec **target = target_kind == 0 ? &tab->face : target_kind == 1 ? &tab->node : &tab->normal;
    // source_type is a load type, while target_kind has its own numbering: 0 face, 1 node, 2
    // normal. Without a source array the target is filled with zeros.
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

int Joint_Load_Has_Value(const Joint_Load_Tab *tab, int i)
{
    if (!tab || i < 0 || i >= tab->count) return 0;
    Joint_Load_Rec *a = Active_Array(tab, tab->type);
    if (!a) return 0;
    return Is_Empty(a[i]) ? 0 : 1;
}

void Joint_Load_Remove_Empty(Joint_Load_Tab *tab)
{
    if (!tab || tab->type == 3) return;
    Joint_Load_Rec *a = Active_Array(tab, tab->type);
    if (!a) return;
    int i = 0;
    // The last remaining case stays even when it is empty.
    while (i < tab->count && tab->count > 1) {
        if (!Is_Empty(a[i])) {
            i++;
            continue;
        }
        // i stays put because the next case has moved into its place. With A, empty, empty, B, two
        // shifts at index 1 leave A, B and a count of 2.
        for (int k = i; k + 1 < tab->count; k++) a[k] = a[k + 1];
        tab->count--;
    }
}

// Returns 0 on success and 1 on failure. The table is not const because Write_Case trims the names
// in memory.
int Joint_Load_Write(FILE *stream, Joint_Load_Tab *tab)
{
    if (!stream || !tab) return 1;
    if (fprintf(stream, " %d\n", LOAD_SECTION_VERSION) < 0) return 1;
    if (fprintf(stream, " %d %d %d %d\n", tab->type, tab->count, tab->load_option, tab->unhaunched_axis) < 0)
        return 1;
    for (Joint_Load_Rec *a : {tab->face, tab->node, tab->normal})
        for (int i = 0; a && i < tab->count; i++)
            if (Write_Case(stream, a[i])) return 1;
    return 0;
}

int Joint_Load_Read(FILE *stream, Joint_Load_Tab *tab)
{
    if (!stream || !tab) return 1;
    int version = 0;
    if (Util_Read_Int(stream, &version)) return 1;
    if (!Util_Check_File_Version(version, LOAD_SECTION_VERSION, FILE_VERSION_INPUT)) return 1;
    int type = 0, count = 0;
    if (Util_Read_Fields(stream, &type, &count) != 2) return 1;
    if (count < 0 || count > MAX_FILE_LOAD_CASES) return 1;
    // A count of 0 becomes 1 here, so one case per array is still read. A failure from here on
    // leaves the table replaced and partly filled.
    Joint_Load_Alloc(tab, count, type);
    if (version >= 4 && Util_Read_Int(stream, &tab->load_option)) return 1;
    if (version >= 6 && Util_Read_Int(stream, &tab->unhaunched_axis)) return 1;
    for (int k = 0; k < 3; k++) {
        Joint_Load_Rec *a = k == 0 ? tab->face : k == 1 ? tab->node : tab->normal;
        for (int i = 0; i < tab->count; i++)
            if (!Read_Case(stream, a[i], k == 2, version)) return 1;
    }
    const int host = CurOb_Application_Number();
    for (Joint_Load_Rec *a : {tab->face, tab->node, tab->normal})
        for (int i = 0; i < tab->count; i++) {
            Joint_Load_Rec &c = a[i];
            // Before version 5 the tenth value is the shear force: 12 read into n_c2 ends up in
            // v_c2, and n_c2 and m_c2 become 0.
            if (version < 5) {
                c.v_c2 = c.n_c2;
                c.n_c2 = c.m_c2 = 0.0;
            }
            if (host == 161 || (host == 165 && a == tab->node))
                c.n_c1 = c.m_c1 = c.v_c1 = c.n_c2 = c.m_c2 = c.v_c2 = 0.0;
            // For host 165 only the node cases keep values; the others keep just their names.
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
