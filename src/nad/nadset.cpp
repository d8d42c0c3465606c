// The active national annex set: lazy loading, getters and activation.
#include "nad/nadset.h"

#include "nad/appdef.h"
#include "nad/nadfile.h"
#include "nad/nadio.h"
#include "nad/registry.h"
#include "platform/kiv.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr NAD_Set_Rec Unloaded_Set(void)
{
    NAD_Set_Rec s{};
    s.flag_index = -1;
    s.user_set = -1;
    s.de_rules = -1;
    return s;
}

} // namespace

// Not loaded; built by the compiler, so that nothing runs before main.
constinit NAD_Set_Rec nad_active_set = Unloaded_Set();
char *nad_active_name = nullptr;
int nad_active_flag = 0;
int nad_ec1_tables_pending = 1;

namespace {

// The reset of the active set: the EC1 table definitions are read by the
// first reset of the run only.
void Reset_Active_Set(void)
{
    if (nad_ec1_tables_pending) NAD_EC1_Load_Tables(&nad_active_set.ec1);
    NAD_Reset_Set(&nad_active_set);
    nad_ec1_tables_pending = 0;
}

// The set the last activation built from its file, so that activating the
// same unchanged file again (the lazy default, then the annex name of the
// input file) neither reads nor parses it a second time.
struct Activation_Cache {
    bool valid = false;
    std::string identity;
    std::string refresh_path; // of the set a refresh built: its file is looked at once
    NAD_Set_Rec set;
    int result = 0;
};
Activation_Cache last_activation;

void Lazy_Step(void)
{
    NAD_Scan_App_Definitions();
    NAD_Choose_Default_If_None();
    if (nad_active_set.flag_index < 0) Reset_Active_Set();
}

} // namespace

void NAD_Set_Active_Name(const char *name)
{
    char *copy = nullptr;
    if (name) {
        size_t n = std::strlen(name);
        copy = static_cast<char *>(std::malloc(n + 1));
        if (copy) std::memcpy(copy, name, n + 1);
    }
    std::free(nad_active_name);
    nad_active_name = copy;
}

void NAD_Choose_Default_If_None(void)
{
    if (nad_active_name) return;
    NAD_Scan_Registry();
    NAD_Set_Active_Name("Deutschland");
    // Without its file the set keeps the recommended values of the reset.
    (void)NAD_Activate();
}

void NAD_Reset_Set(NAD_Set_Rec *set)
{
    if (!set) return;
    set->flag_index = NAD_FLAG_EC;
    set->user_set = 0;
    set->de_rules = 0;
    NAD_Copy_Text("EC-Standard", set->name, sizeof set->name);
    set->fallback = NAD_FALLBACK_NONE;
    NAD_EC0_Init(&set->ec0);
    NAD_EC1_Init(&set->ec1);
    NAD_EC2_Init(&set->ec2);
    NAD_EC3_Init(&set->ec3);
    NAD_EC5_Init(&set->ec5);
    NAD_EC6_Init(&set->ec6);
    NAD_EC9_Init(&set->ec9);
}

void NAD_Clear_Choice(void)
{
    NAD_Set_Active_Name(nullptr);
    nad_active_set.flag_index = -1;
    NAD_Forget_Loaded_Set();
}

void NAD_Forget_Loaded_Set(void)
{
    last_activation.valid = false;
    NAD_Forget_Missing();
    NAD_Registry_Forget_Scan();
}

int NAD_Activate(void)
{
    NAD_Registry_Ensure_Builtins();
    int found = -1;
    if (nad_active_name) {
        for (int i = 0; i < NAD_Registry.count; i++) {
            const char *name = NAD_Registry.entries[i].name;
            if (name && std::strcmp(name, nad_active_name) == 0) {
                found = i;
                break;
            }
        }
    }
    if (found < 0) {
        NAD_Set_Active_Name("Deutschland");
        found = 1;
    }
    const NAD_Registry_Entry &entry = NAD_Registry.entries[found];
    const int number = entry.file_number;
    nad_active_flag = entry.flag_index;
    // Built-in sets are named by their file: "Standard" for the first entry.
    const char *file_name = found == 0 ? "Standard" : "Deutschland";
    // A refresh looks at the set's file once: the set it built stands for
    // the rest of the run. Otherwise the file is the same when its identity
    // is.
    std::string identity, refresh_path;
    if (refresh_mode)
        refresh_path = NAD_File_Path(number, file_name);
    else
        identity = NAD_File_Identity(number, file_name);
    const bool same = refresh_mode ? !refresh_path.empty() && refresh_path == last_activation.refresh_path
                                   : !identity.empty() && identity == last_activation.identity;
    if (last_activation.valid && same) {
        // The EC1 table definitions are the set's own; the copy keeps them.
        NAD_EC1_Table_Rec *tables[10];
        std::memcpy(tables, nad_active_set.ec1.tables, sizeof tables);
        nad_active_set = last_activation.set;
        std::memcpy(nad_active_set.ec1.tables, tables, sizeof tables);
        return last_activation.result;
    }
    Reset_Active_Set();
    int result = NAD_File_Load(number, file_name, &nad_active_set);
    last_activation.valid = true;
    last_activation.identity = identity;
    last_activation.refresh_path = refresh_path;
    last_activation.set = nad_active_set;
    last_activation.result = result;
    return result;
}

NAD_EC0_Rec *NAD_Get_EC0_Set(void)
{
    Lazy_Step();
    return &nad_active_set.ec0;
}

NAD_EC1_Rec *NAD_Get_EC1_Set(void)
{
    Lazy_Step();
    return &nad_active_set.ec1;
}

NAD_EC2_Rec *NAD_Get_EC2_Set(void)
{
    Lazy_Step();
    return &nad_active_set.ec2;
}

NAD_EC3_Rec *NAD_Get_EC3_Set(void)
{
    Lazy_Step();
    return &nad_active_set.ec3;
}

NAD_EC5_Rec *NAD_Get_EC5_Set(void)
{
    Lazy_Step();
    return &nad_active_set.ec5;
}

NAD_EC6_Rec *NAD_Get_EC6_Set(void)
{
    Lazy_Step();
    return &nad_active_set.ec6;
}

NAD_EC9_Rec *NAD_Get_EC9_Set(void)
{
    Lazy_Step();
    return &nad_active_set.ec9;
}

int NAD_Get_DE_Rules_Flag(void)
{
    Lazy_Step();
    return nad_active_set.de_rules;
}

const char *NAD_Get_Active_Name(void)
{
    NAD_Scan_App_Definitions();
    NAD_Choose_Default_If_None();
    return nad_active_name ? nad_active_name : "Deutschland";
}

int NAD_Get_Active_Flag_Index(void)
{
    NAD_Scan_App_Definitions();
    NAD_Choose_Default_If_None();
    return nad_active_flag;
}

namespace {

// The name of the chosen annex as the report headers show it.
const char *Chosen_Name(const char *name)
{
    if (std::strcmp(name, "Deutschland") == 0 || std::strcmp(name, "EC-Standardparameter") == 0) return name;
    // A user set: the name, cut so that the suffix always fits 63 characters.
    static char buffer[64];
    static const char suffix[] = " (benutzerdefiniert)";
    NAD_Copy_Text(name, buffer, sizeof buffer - (sizeof suffix - 1));
    std::strcat(buffer, suffix);
    return buffer;
}

} // namespace

const char *NAD_Get_Display_Name(void)
{
    const char *name = Chosen_Name(NAD_Get_Active_Name());
    // A report must not name an annex whose values it does not use.
    static char named[160];
    switch (nad_active_set.fallback) {
    case NAD_FALLBACK_UNREADABLE:
        std::snprintf(named, sizeof named, "%s nicht lesbar, es gelten die EC-Standardparameter", name);
        return named;
    case NAD_FALLBACK_MISSING:
        std::snprintf(named, sizeof named, "%s nicht gefunden, es gelten die EC-Standardparameter", name);
        return named;
    case NAD_FALLBACK_FACTORS:
        std::snprintf(named, sizeof named,
                      "%s, ungültige Teilsicherheitsbeiwerte durch empfohlene Werte ersetzt", name);
        return named;
    default:
        return name;
    }
}

int NAD_Select_EC1_Din1055(void)
{
    return NAD_EC1_Select_Table_Set(0, "DIN 1055-(4+5)", &nad_active_set.ec1);
}
