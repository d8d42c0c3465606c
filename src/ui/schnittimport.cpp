// Internal-forces import through the desktop's selection tool.
#include "ui/schnittimport.h"

#include "output/basepath.h"
#include "output/datafld.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "ui/textfile.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

Tool_Force_Import_Rec tool_force_import = {};

namespace {

// More sets or values than any selection holds mean a damaged answer file.
constexpr int MAX_SETS = 100000;
constexpr int MAX_PER_SET = 10000;

std::string Join(const char *folder, const char *name)
{
    std::string s = folder;
    s += "\\";
    s += name;
    return s;
}

// A quoted text as a heap text, null for «»; false when no « follows.
[[nodiscard]] bool Read_Text(FILE *f, char **text)
{
    char buffer[256];
    const int n = Tool_Read_Quoted(f, buffer);
    if (n < 0) return false;
    *text = n > 0 ? Util_Strdup(__FILE__, __LINE__, "import text", buffer) : nullptr;
    return true;
}

// A finite number that fits a float.
[[nodiscard]] bool Read_Float(FILE *f, float *value)
{
    double v = 0.0;
    if (Util_Read_Finite(f, &v) != 0 || !(std::fabs(v) <= FLT_MAX)) return false;
    *value = static_cast<float>(v);
    return true;
}

// An integer standing alone ("1.0" or "1x" is no integer here).
[[nodiscard]] bool Read_Int(FILE *f, int *value)
{
    if (Util_Read_Int(f, value) != 0) return false;
    const int c = fgetc(f);
    if (c == EOF) return true;
    ungetc(c, f);
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool Valid_Index(int index)
{
    return tool_force_import.valid && index >= 0 && index < tool_force_import.count;
}

const Tool_Force_Set_Rec *Set_At(int index)
{
    return Valid_Index(index) ? &tool_force_import.sets[index] : nullptr;
}

const char *Info(int index, int k)
{
    const Tool_Force_Set_Rec *s = Set_At(index);
    return s ? s->info[k] : nullptr;
}

// Allocates the table and reads the sets (values, integer and number, two
// texts); on success the import is valid. On failure everything is released.
[[nodiscard]] bool Read_Sets(FILE *f, int count, int per_set)
{
    Tool_Force_Import_Rec &t = tool_force_import;
    if (count <= 0 || per_set <= 0 || count > MAX_SETS || per_set > MAX_PER_SET) return false;
    t.sets = static_cast<Tool_Force_Set_Rec *>(Util_Calloc(
        __FILE__, __LINE__, "import sets", static_cast<size_t>(count), sizeof(Tool_Force_Set_Rec)));
    if (t.sets == nullptr) return false;
    t.count = count;
    t.per_set = per_set;
    for (int i = 0; i < count; ++i) {
        Tool_Force_Set_Rec &s = t.sets[i];
        s.values = static_cast<float *>(
            Util_Calloc(__FILE__, __LINE__, "import values", static_cast<size_t>(per_set), sizeof(float)));
        bool ok = s.values != nullptr;
        for (int k = 0; ok && k < per_set; ++k) ok = Read_Float(f, &s.values[k]);
        ok = ok && Read_Int(f, &s.integer) && Read_Float(f, &s.number);
        ok = ok && Read_Text(f, &s.text_1) && Read_Text(f, &s.text_2);
        if (!ok) {
            Tool_Free_Force_Sets();
            return false;
        }
    }
    t.valid = 1;
    return true;
}

// The info section: the set count again with the word "Info", then five
// texts a set. A missing piece ends it; the import stays valid.
void Read_Infos(FILE *f)
{
    int n = 0;
    if (Util_Read_Int(f, &n) != 0 || n != tool_force_import.count) return;
    if (fscanf(f, " Info") != 0) return;
    for (int i = 0; i < tool_force_import.count; ++i)
        for (char *&info : tool_force_import.sets[i].info)
            if (!Read_Text(f, &info)) return;
}

// The component for an import: the given one, the remembered one when the
// user wants it again, or a new choice; null when none.
Tool_Component_Rec *Pick_Component(Tool_Component_Rec *component)
{
    Tool_Force_Import_Rec &t = tool_force_import;
    if (component) return t.component = component;
    if (t.component) {
        std::string line = "(";
        line += t.component->name;
        line += ")";
        Init_Message();
        Fill_Message("Gleiches Bauteil");
        Fill_Message(line.c_str());
        Fill_Message("wie zuvor?");
        if (Answer_is_Yes(1)) return t.component;
    }
    Tool_Component_Rec *chosen = Tool_Choose_Component(3);
    if (chosen) t.component = chosen;
    return chosen;
}

// The export file of the component: extracted from its archive into the
// temporary folder (extracted = true, the caller removes it), or its base
// path with ".EX2". False when the archive cannot be extracted.
[[nodiscard]] bool Export_File(const Tool_Component_Rec *c, const char *temp, std::string *file,
                               bool *extracted)
{
    *extracted = false;
    if (c->archive_flag) {
        // Without the extracted file the tool would have nothing to show.
        if (Tool_Extract_Archive(c->archive_path, "AAAA.EX2", temp) != 0) return false;
        *file = Join(temp, "AAAA.EX2");
        *extracted = true;
        return true;
    }
    *file = c->base_path;
    *file += ".EX2";
    return true;
}

void Remove_Extracted(const std::string &file, bool extracted)
{
    if (extracted) (void)Util_Remove_Path(file.c_str()); // a leftover copy in TEMP does no harm
}

// The common run of both imports up to the tool's end; the answer file's
// path, or empty when the import ends before.
std::string Run_Tool(Tool_Component_Rec *component, const char *const *numbers, int extra_count,
                     const char *const *extra)
{
    const char *temp_env = KIVGetEnv("TEMP");
    if (temp_env == nullptr) return "";
    const std::string temp = temp_env;
    Tool_Component_Rec *c = Pick_Component(component);
    if (c == nullptr) return "";
    std::string file;
    bool extracted = false;
    if (!Export_File(c, temp.c_str(), &file, &extracted)) return "";
    if (FindKIVWindow(TOOL_TITLE_FORCES, 26)) {
        Init_Message();
        Fill_Message("Das KIV-Werkzeug zur Auswahl von Schnittgrößen-");
        Fill_Message("sätzen ist bereits aktiv. Bitte schließen Sie");
        Fill_Message("das Fenster und versuchen es erneut.");
        Draw_Message();
        Remove_Extracted(file, extracted);
        return "";
    }
    const char *exec = KIVGetEnv("EXEC");
    if (exec == nullptr) {
        Remove_Extracted(file, extracted);
        return "";
    }
    const std::string program = Join(exec, "ZedIvazi.exe");
    const std::string answer = Join(temp.c_str(), "ZedIvazi.res");
    // An answer left by an earlier run must not pass for this one's choice.
    if (Util_Access_Path(answer.c_str(), 0) && Util_Remove_Path(answer.c_str()) != 0) {
        Remove_Extracted(file, extracted);
        return "";
    }
    std::vector<const char *> argv = {program.c_str(), file.c_str()};
    for (int k = 0; k < 4; ++k) argv.push_back(numbers[k]);
    for (int k = 0; k < extra_count; ++k) argv.push_back(extra[k]);
    argv.push_back(nullptr);
    (void)Tool_Start(1, program.c_str(), argv.data()); // the answer file tells what was chosen
    Tool_Wait_For_Window(TOOL_TITLE_FORCES, 26, "Bitte wählen Sie Schnittgrößen aus", 34, -110);
    Remove_Extracted(file, extracted);
    return answer;
}

struct Number_Texts {
    char text[5][16];
    const char *ptr[5];
    Number_Texts(int a, int b, int c, int d, int n = 0)
    {
        const int v[5] = {a, b, c, d, n};
        for (int k = 0; k < 5; ++k) {
            snprintf(text[k], sizeof text[k], "%d", v[k]);
            ptr[k] = text[k];
        }
    }
};

} // namespace

int Tool_Read_Forces_Answer(const char *path)
{
    Tool_Free_Force_Sets();
    FILE *f = Util_Fopen_Path(path, "r");
    if (f == nullptr) return 0;
    int version = 0, count = 0, per_set = 0;
    if (fscanf(f, "V:%d", &version) == 1 && Util_Read_Int(f, &count) == 0 &&
        Util_Read_Int(f, &per_set) == 0 && Read_Sets(f, count, per_set))
        Read_Infos(f);
    fclose(f);
    return tool_force_import.valid ? tool_force_import.count : 0;
}

int Tool_Import_Forces(Tool_Component_Rec *component, int a, int b, int c, int d)
{
    Tool_Free_Force_Sets();
    const Number_Texts numbers(a, b, c, d);
    const std::string answer = Run_Tool(component, numbers.ptr, 0, nullptr);
    if (answer.empty()) return 0;
    return Tool_Read_Forces_Answer(answer.c_str());
}

int Tool_Import_Forces_New(int a, int b, int c, int d) { return Tool_Import_Forces(nullptr, a, b, c, d); }

int Import_BeamCutMultiResults0(Tool_Component_Rec *component, int a, int b, int c, int d, int n,
                                const char *const *texts)
{
    Tool_Free_Imported_Forces();
    if (n > TOOL_MULTI_MAX) {
        printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
        return 0; // the tables hold ten objects
    }
    if (n < 0) n = 0;
    const Number_Texts numbers(a, b, c, d, n);
    // With n = 0 the vector ends after d.
    std::vector<const char *> extra;
    if (n > 0) {
        extra.push_back(numbers.ptr[4]);
        for (int k = 0; k < n; ++k) extra.push_back(texts && texts[k] ? texts[k] : "");
    }
    const std::string answer = Run_Tool(component, numbers.ptr, static_cast<int>(extra.size()), extra.data());
    if (answer.empty()) return 0;
    FILE *f = Util_Fopen_Path(answer.c_str(), "r");
    if (f == nullptr) return 0;
    Tool_Force_Import_Rec &t = tool_force_import;
    int objects = -1;
    bool ok = Tool_Find_Keyword("MULTICUT", f, nullptr) && Util_Read_Int(f, &objects) == 0 && objects == n;
    for (int k = 0; ok && k < n; ++k) {
        t.objects[k] = KXP_Read_Object(f);
        ok = t.objects[k] != nullptr;
        if (ok) t.object_count = k + 1;
    }
    ok = ok && Tool_Find_Keyword("RESULTS", f, nullptr);
    int total = 0;
    for (int k = 0; ok && k < n; ++k) {
        ok = Util_Read_Int(f, &t.set_counts[k]) == 0 && t.set_counts[k] >= 0 && t.set_counts[k] <= MAX_SETS;
        total += ok ? t.set_counts[k] : 0;
    }
    ok = ok && Read_Sets(f, total, 6 * n);
    fclose(f);
    if (!ok) {
        Tool_Free_Imported_Forces();
        return 0;
    }
    return t.count;
}

int Tool_Import_Multi_Forces_New(int a, int b, int c, int d, int n, const char *const *texts)
{
    return Import_BeamCutMultiResults0(nullptr, a, b, c, d, n, texts);
}

int Tool_Get_Imported_Values(int index, float *values)
{
    const Tool_Force_Set_Rec *s = Set_At(index);
    if (s == nullptr || values == nullptr) return 0;
    memcpy(values, s->values, sizeof(float) * static_cast<size_t>(tool_force_import.per_set));
    return 1;
}

int Tool_Get_Imported_Int(int index)
{
    const Tool_Force_Set_Rec *s = Set_At(index);
    return s ? s->integer : 0;
}

float Tool_Get_Imported_Float(int index)
{
    const Tool_Force_Set_Rec *s = Set_At(index);
    return s ? s->number : 0.0f;
}

const char *Tool_Get_Imported_Text_1(int index)
{
    const Tool_Force_Set_Rec *s = Set_At(index);
    return s ? s->text_1 : nullptr;
}

const char *Tool_Get_Imported_Text_2(int index)
{
    const Tool_Force_Set_Rec *s = Set_At(index);
    return s ? s->text_2 : nullptr;
}

const char *Tool_Get_Imported_Info_1(int index) { return Info(index, 0); }
const char *Tool_Get_Imported_Info_2(int index) { return Info(index, 1); }
const char *Tool_Get_Imported_Info_3(int index) { return Info(index, 2); }
const char *Tool_Get_Imported_Info_4(int index) { return Info(index, 3); }
const char *Tool_Get_Imported_Info_5(int index) { return Info(index, 4); }

KXP_Object *Tool_Get_Multi_Object(int index)
{
    if (!tool_force_import.valid || index < 0 || index >= tool_force_import.object_count) return nullptr;
    return tool_force_import.objects[index];
}

int Tool_Get_Multi_Set_Count(int index)
{
    if (!tool_force_import.valid || index < 0 || index >= tool_force_import.object_count) return 0;
    return tool_force_import.set_counts[index];
}

const char *Tool_Get_Component_Path(void)
{
    return tool_force_import.component ? tool_force_import.component->base_path : nullptr;
}

void Tool_Free_Force_Sets(void)
{
    Tool_Force_Import_Rec &t = tool_force_import;
    for (int i = 0; t.sets && i < t.count; ++i) {
        Tool_Force_Set_Rec &s = t.sets[i];
        Util_Free(__FILE__, __LINE__, "import values", s.values);
        Util_Free(__FILE__, __LINE__, "import text", s.text_1);
        Util_Free(__FILE__, __LINE__, "import text", s.text_2);
        for (char *info : s.info) Util_Free(__FILE__, __LINE__, "import text", info);
    }
    Util_Free(__FILE__, __LINE__, "import sets", t.sets);
    t.sets = nullptr;
    t.count = 0;
    t.per_set = 0;
    t.valid = 0;
}

void Tool_Free_Imported_Forces(void)
{
    Tool_Free_Force_Sets();
    Tool_Force_Import_Rec &t = tool_force_import;
    for (int k = 0; k < t.object_count; ++k) {
        KXP_Free_Object(t.objects[k]);
        t.objects[k] = nullptr;
    }
    t.object_count = 0;
    for (int &n : t.set_counts) n = 0;
}
