// EN 1991 wind and snow tables: the definition file, the value files of the
// built-in and the user sets, the German-rules switch, compare and copy.
#include "nad/ec1.h"

#include "nad/nadio.h"
#include "output/datafld.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Tables larger than this are taken for a broken definition line.
constexpr long max_table_values = 100000;

// Removes all trailing CR and LF characters, so "abc\r\n" becomes "abc". The test n > 0 keeps an
// empty line from being read before its start.
void Cut_Line_End(char *line)
{
    size_t n = std::strlen(line);
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = 0;
}

// Also takes a half-built record from Read_Definition: calloc left the pointers not yet filled at
// null, and free ignores null.
void Free_Table(NAD_EC1_Table_Rec *t)
{
    if (!t) return;
    std::free(t->title1);
    std::free(t->title2);
    std::free(t->value_set_name);
    std::free(t->head_word);
    std::free(t->values);
    std::free(t);
}

long Size(const NAD_EC1_Table_Rec *t) { return static_cast<long>(t->rows) * t->columns; }

// An unset variable gives an empty string, which the callers test before opening anything. The
// tail brings its own leading backslash.
std::string Data_Path(const char *var, const char *tail)
{
    const char *dir = NAD_Env(var);
    if (!dir) return std::string();
    return std::string(dir) + tail;
}

// Reads one definition block after its "#TAB" line; null when it is incomplete.
NAD_EC1_Table_Rec *Read_Definition(FILE *f)
{
    auto *t = static_cast<NAD_EC1_Table_Rec *>(std::calloc(1, sizeof(NAD_EC1_Table_Rec)));
    if (!t) return nullptr;
    char line[200];
    char word[200];
    // Once ok is false, the remaining steps are short-circuited and read nothing more; the single
    // exit below then frees what was built.
    bool ok = std::fgets(line, sizeof line, f) != nullptr;
    if (ok) {
        Cut_Line_End(line);
        ok = (t->title1 = NAD_Dup_Text(line)) != nullptr;
    }
    if (ok && (ok = std::fgets(line, sizeof line, f) != nullptr)) {
        Cut_Line_End(line);
        ok = (t->title2 = NAD_Dup_Text(line)) != nullptr;
    }
    ok = ok && std::fgets(line, sizeof line, f) &&
         std::sscanf(line, "%d%d%d%d", &t->head_a[0], &t->head_a[1], &t->head_a[2], &t->head_a[3]) == 4;
    ok = ok && std::fgets(line, sizeof line, f) &&
         std::sscanf(line, "%d%d%d%d", &t->head_b[0], &t->head_b[1], &t->head_b[2], &t->head_b[3]) == 4;
    ok = ok && std::fgets(line, sizeof line, f) &&
         std::sscanf(line, "%d%d%199s", &t->columns, &t->rows, word) == 3;
    ok = ok && t->columns >= 0 && t->rows >= 0 && Size(t) <= max_table_values;
    ok = ok && (t->head_word = NAD_Dup_Text(word)) != nullptr;
    if (ok) {
        // The first two numbers of the second line are kept relative to the first line: 10 in
        // head_a and 34 in the file leave 24 in head_b.
        t->head_b[0] -= t->head_a[0];
        t->head_b[1] -= t->head_a[1];
        // An empty table still gets one element, because calloc may return null for zero bytes and
        // null counts as failure here. Cells start at 0.
        t->values = static_cast<double *>(std::calloc(Size(t) > 0 ? Size(t) : 1, sizeof(double)));
        ok = t->values != nullptr;
    }
    if (!ok) {
        Free_Table(t);
        return nullptr;
    }
    return t;
}

// Only the name and the flag go; the shape and the array stay, so a later NAD_EC1_Read_Values can
// fill the table again.
void Drop_Values(NAD_EC1_Table_Rec *t)
{
    if (!t) return;
    std::free(t->value_set_name);
    t->value_set_name = nullptr;
    t->loaded = 0;
}

// The order of marker, name and table_set is the one NAD_EC1_Read_Value_File expects. Returns
// nonzero when the stream shows no error.
[[nodiscard]] int Write_Entry(FILE *f, const char *name, const NAD_EC1_Rec *ec1)
{
    std::fprintf(f, "#NAD\n");
    std::fprintf(f, "%s\n", name ? name : "");
    std::fprintf(f, "%d\n\n", ec1->table_set);
    NAD_EC1_Write_Values(f, ec1);
    return !std::ferror(f);
}

// Carries the arguments through the untyped pointer of NAD_Write_Atomic. name and ec1 are borrowed
// and must stay valid during that call.
struct Entry_Job {
    std::string old_contents;
    const char *name;
    const NAD_EC1_Rec *ec1;
};

[[nodiscard]] int Write_Job(FILE *f, const void *data)
{
    const auto *job = static_cast<const Entry_Job *>(data);
    if (!job->old_contents.empty()) std::fwrite(job->old_contents.data(), 1, job->old_contents.size(), f);
    return Write_Entry(f, job->name, job->ec1);
}

} // namespace

// Returns the number of blocks read, 0 also when the file cannot be opened; the record is then
// unchanged. Slots are set to null without being freed, so a filled record needs
// NAD_EC1_Free_Tables first.
int NAD_EC1_Load_Tables(NAD_EC1_Rec *ec1)
{
    if (!ec1) return 0;
    std::string path = Data_Path("DATA", "\\NAD\\WUSL-Tabs.def");
    if (path.empty()) return 0;
    FILE *f = NAD_Open_Optional(path.c_str(), "r");
    if (!f) return 0;
    for (int i = 0; i < 10; i++) {
        ec1->table_option[i] = 0;
        ec1->tables[i] = nullptr;
    }
    int count = 0;
    char line[200];
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "#TAB", 4) != 0) continue;
        int n = 0;
        // "#TAB3" fills slot 2. After a number outside 1 to 10 the lines of that block are passed
        // over, as they do not start with "#TAB".
        if (std::sscanf(line + 4, "%d", &n) != 1 || n < 1 || n > 10) continue;
        NAD_EC1_Table_Rec *t = Read_Definition(f);
        if (!t) break; // a block cut short ends the loading
        ec1->tables[n - 1] = t;
        count++;
    }
    std::fclose(f);
    return count;
}

void NAD_EC1_Free_Tables(NAD_EC1_Rec *ec1)
{
    if (!ec1) return;
    for (auto &t : ec1->tables) {
        Free_Table(t);
        t = nullptr;
    }
}

// Writes the format NAD_EC1_Read_Values takes, leaving out tables that are not loaded. Three
// decimals are kept: 0.12345 comes back as 0.123, and that difference of 0.00045 is above the
// tolerance of NAD_EC1_Compare.
void NAD_EC1_Write_Values(FILE *f, const NAD_EC1_Rec *ec1)
{
    if (!f || !ec1) return;
    std::fprintf(f, "~DATA\n");
    std::fprintf(f, "%d %d %d\n\n", 1, ec1->data_a, ec1->data_b);
    for (int n = 1; n <= 10; n++) {
        const NAD_EC1_Table_Rec *t = ec1->tables[n - 1];
        if (!t || !t->loaded) continue;
        std::fprintf(f, "~TAB%d\n", n);
        std::fprintf(f, "%s\n", t->value_set_name ? t->value_set_name : "");
        for (int j = 0; j < t->rows; j++) {
            for (int k = 0; k < t->columns; k++) std::fprintf(f, " %6.3f", t->values[j * t->columns + k]);
            std::fprintf(f, "\n");
        }
        std::fprintf(f, "\n");
    }
    // Number 99 marks the options, not a table: the count 10, a number the reader ignores, then
    // the ten options.
    std::fprintf(f, "~TAB99\n %d 0", 10);
    for (int i = 0; i < 10; i++) std::fprintf(f, " %d", ec1->table_option[i]);
    std::fprintf(f, "\n\n");
}

void NAD_EC1_Write_User_File(int append, const char *name, const NAD_EC1_Rec *ec1)
{
    if (!ec1) return;
    std::string path = Data_Path("DRAM", "\\WUSL-NADs.def");
    if (path.empty()) return;
    // Appending goes through a new copy as well, so that a failed write
    // leaves the old file whole.
    Entry_Job job{std::string(), name, ec1};
    if (append) {
        if (FILE *old = NAD_Open(path.c_str(), "rb")) {
            char buffer[4096];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, old)) > 0) job.old_contents.append(buffer, n);
            std::fclose(old);
        }
    }
    // No flow of this program writes the user tables, so there is no one to
    // tell; a failed write leaves the old file whole.
    (void)NAD_Write_Atomic(path.c_str(), Write_Job, &job);
}

// Tables 8 and 9 are alternatives: German rules drop the values of table 9 (slot 8), EC rules
// those of table 8 (slot 7). A dropped table is neither written nor copied as loaded until it is
// read again.
void NAD_EC1_Set_Rules(NAD_EC1_Rec *ec1, int de_rules)
{
    if (!ec1) return;
    if (de_rules) {
        ec1->table_set = 2;
        Drop_Values(ec1->tables[8]);
    } else {
        ec1->table_set = 1;
        Drop_Values(ec1->tables[7]);
    }
}

int NAD_EC1_Compare(const NAD_EC1_Rec *a, const NAD_EC1_Rec *b)
{
    if (!a || !b) return 1;
    for (int i = 0; i < 10; i++) {
        const NAD_EC1_Table_Rec *ta = a->tables[i];
        const NAD_EC1_Table_Rec *tb = b->tables[i];
        // A table defined on one side only is not counted as a difference. Value set names are not
        // compared either.
        if (!ta || !tb) continue;
        if ((ta->loaded != 0) != (tb->loaded != 0)) return 1;
        if (!ta->loaded) continue;
        if (Size(ta) != Size(tb)) return 1;
        for (long k = 0; k < Size(ta); k++) {
            if (std::fabs(ta->values[k] - tb->values[k]) > 0.0001) return 1;
        }
    }
    for (int i = 0; i < 10; i++)
        if (a->table_option[i] != b->table_option[i]) return 1;
    return (a->data_a != b->data_a || a->data_b != b->data_b) ? 1 : 0;
}

// dst must already have its own tables, since shapes are not copied and a null slot is skipped. A
// loaded table gets a fixed name, "benutzerdefiniert, editierbar", in place of the source's name;
// table_set of dst is not touched.
void NAD_EC1_Copy(const NAD_EC1_Rec *src, NAD_EC1_Rec *dst)
{
    if (!dst || !src) return;
    for (int i = 0; i < 10; i++) {
        NAD_EC1_Table_Rec *td = dst->tables[i];
        const NAD_EC1_Table_Rec *ts = src->tables[i];
        if (!td) continue;
        if (ts && ts->loaded) {
            char *name = NAD_Dup_Text("benutzerdefiniert, editierbar");
            if (name) {
                std::free(td->value_set_name);
                td->value_set_name = name;
            }
            // The smaller size limits the copy to both arrays: with 12 values in dst and 20 in
            // src, 12 are copied. Further cells of a larger dst keep their old values.
            long n = Size(td) < Size(ts) ? Size(td) : Size(ts);
            if (n > 0) std::memcpy(td->values, ts->values, n * sizeof(double));
            td->loaded = 1;
        } else {
            td->loaded = 0;
        }
    }
    for (int i = 0; i < 10; i++) dst->table_option[i] = src->table_option[i];
    dst->data_a = src->data_a;
    dst->data_b = src->data_b;
}

int NAD_EC1_Placeholder(void) { return 0; }

void NAD_EC1_Read_Values(FILE *f, NAD_EC1_Rec *ec1)
{
    if (!f || !ec1) return;
    char line[300];
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "#NAD", 4) == 0) return;
        if (std::strncmp(line, "~DATA", 5) == 0) {
            int first = 0, a = 0, b = 0;
            // Both numbers are taken over only when all three are read. The rest of the line is
            // left for the next fgets, which finds no keyword in it.
            if (std::fscanf(f, "%d%d%d", &first, &a, &b) == 3) {
                ec1->data_a = a;
                ec1->data_b = b;
            }
            continue;
        }
        if (std::strncmp(line, "~TAB", 4) != 0) continue;
        int n = 0;
        if (std::sscanf(line + 4, "%d", &n) != 1) continue;
        if (n == 99) {
            int count = 0, ignored = 0;
            if (std::fscanf(f, "%d%d", &count, &ignored) != 2) continue;
            // The limit protects the ten options from a larger count in the file; a negative count
            // reads none.
            if (count > 10) count = 10;
            for (int i = 0; i < count; i++) {
                int option = 0;
                if (std::fscanf(f, "%d", &option) != 1) break;
                ec1->table_option[i] = option;
            }
            continue;
        }
        // Values for a table without a definition are skipped, because its shape is not known. The
        // definitions must therefore be loaded before any values.
        if (n < 1 || n > 10 || !ec1->tables[n - 1]) continue;
        NAD_EC1_Table_Rec *t = ec1->tables[n - 1];
        char name[300];
        if (!std::fgets(name, sizeof name, f)) return;
        Cut_Line_End(name);
        if (char *copy = NAD_Dup_Text(name)) {
            std::free(t->value_set_name);
            t->value_set_name = copy;
        }
        // If the file gives fewer values than the shape asks for, the remaining cells keep what
        // they held and the table still counts as loaded.
        for (long k = 0; k < Size(t); k++) {
            double value = 0;
            if (Util_Read_Fields(f, &value) != 1) break;
            t->values[k] = value;
        }
        t->loaded = 1;
    }
}

void NAD_EC1_Read_Value_File(const char *path, const char *name, NAD_EC1_Rec *ec1)
{
    // A path that failed to open once is noted, so later calls can return here without trying it
    // again.
    if (!path || !name || !ec1 || NAD_Known_Missing(path)) return;
    FILE *f = NAD_Open_Optional(path, "r");
    if (!f) {
        NAD_Note_Missing(path);
        return;
    }
    const size_t n = std::strlen(name);
    char line[300];
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "#NAD", 4) != 0) continue;
        if (!std::fgets(line, sizeof line, f)) break;
        // Only the first n characters are compared, so the line end does not matter, and a longer
        // name that begins with the wanted one matches too.
        if (std::strncmp(line, name, n) != 0) continue;
        int set = 0;
        if (std::fscanf(f, "%d", &set) == 1) ec1->table_set = set;
        NAD_EC1_Read_Values(f, ec1);
    }
    std::fclose(f);
}

// Call it after NAD_EC1_Load_Tables, which sets the slots the reader tests. The two defaults of 2
// remain if the file gives no "~DATA" numbers.
void NAD_EC1_Init(NAD_EC1_Rec *ec1)
{
    if (!ec1) return;
    ec1->data_a = 2;
    ec1->data_b = 2;
    std::string path = Data_Path("DATA", "\\NAD\\WUSL-Tabs.val");
    if (!path.empty()) NAD_EC1_Read_Value_File(path.c_str(), "EC-Standardparameter", ec1);
}

// A result of 1 does not say that the name was found: with no matching entry or no file the record
// simply stays as it was.
int NAD_EC1_Select_Table_Set(int user, const char *name, NAD_EC1_Rec *ec1)
{
    if (!ec1 || !name) return 0;
    std::string path =
        user ? Data_Path("DRAM", "\\WUSL-NADs.def") : Data_Path("DATA", "\\NAD\\WUSL-Tabs.val");
    if (path.empty()) return 0;
    NAD_EC1_Read_Value_File(path.c_str(), name, ec1);
    return 1;
}
