// Registry of the annex sets, scan of the user's annex folder and selection
// by name.
#include "nad/registry.h"

#include "nad/nadfile.h"
#include "nad/nadio.h"
#include "nad/nadset.h"
#include "nad/nadwahl.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <strings.h>

NAD_Registry_Rec NAD_Registry = {};

namespace {

// The user's folder whose scan the registry holds, in a refresh: its later
// scans (for the default set, then for the name in the input file) keep it.
// A refresh without a user folder holds its scan too, so that the folder's
// absence is said once.
bool refresh_scan_held = false;
bool refresh_scan_had_folder = false;
std::string refresh_scan_folder;

// Whether the held scan is the one of this user folder (null: none).
bool Held_For(const char *folder)
{
    return folder ? refresh_scan_had_folder && refresh_scan_folder == folder : !refresh_scan_had_folder;
}

// Whether a regular file of the listed folder has the name, in any case: the
// path mapping opens no other. Without one the file cannot be opened.
bool Listed_Caseless(const std::vector<std::string> &listed, const char *name)
{
    for (const std::string &entry : listed)
        if (strcasecmp(entry.c_str(), name) == 0) return true;
    return false;
}

} // namespace

void NAD_Registry_Forget_Scan(void) { refresh_scan_held = false; }

void NAD_Registry_Ensure_Builtins(void)
{
    if (NAD_Registry.count >= 2) return;
    for (int i = 0; i < NAD_Registry.count; i++) std::free(NAD_Registry.entries[i].name);
    NAD_Registry.entries[0] = {0, NAD_FLAG_EC, NAD_Dup_Text("EC-Standardparameter")};
    NAD_Registry.entries[1] = {0, NAD_FLAG_GERMANY, NAD_Dup_Text("Deutschland")};
    NAD_Registry.count = 2;
}

const char *NAD_Scan_Registry(void)
{
    const char *folder = NAD_Process_Env("DRAM");
    if (refresh_mode && refresh_scan_held && Held_For(folder) && NAD_Registry.count >= 2) {
        if (!folder) return nullptr; // as the scan without a user folder answers
        if (!nad_active_name) NAD_Set_Active_Name("Deutschland");
        return nad_active_name;
    }
    refresh_scan_held = false;
    // The listing of the user's folder tells which numbered files are there,
    // so that the first missing number is not looked for on the disk.
    std::vector<std::string> listed;
    const bool have_listing = NAD_Safeguard_User_Folder(listed);
    NAD_Registry_Ensure_Builtins();
    for (int i = 2; i < NAD_Registry.count; i++) {
        std::free(NAD_Registry.entries[i].name);
        NAD_Registry.entries[i].name = nullptr;
    }
    NAD_Registry.count = 2;

    const char *env = NAD_Process_Env("DRAM");
    if (!env) {
        refresh_scan_had_folder = false;
        refresh_scan_held = refresh_mode != 0;
        return nullptr;
    }
    const std::string dram = env;
    // User files are numbered from 1 without gaps; the first missing number
    // ends the list. The registry holds at most 300 entries.
    for (int n = 1; NAD_Registry.count < NAD_REGISTRY_SIZE; n++) {
        const std::string name_of_file = std::to_string(n) + ".NAD";
        if (have_listing && !Listed_Caseless(listed, name_of_file.c_str())) break;
        const std::string path = dram + "\\NADS\\" + name_of_file;
        FILE *file = NAD_Open(path.c_str(), "r");
        if (!file) break;
        char line[200];
        // The version line is passed over; an empty file gives the defaults below.
        (void)NAD_Read_Line(file, line, sizeof line);
        int flag = 17;
        if (std::fscanf(file, " %d", &flag) != 1) flag = 17;
        char name[100];
        NAD_Read_Quoted(file, name);
        std::fclose(file);
        char *copy = NAD_Dup_Text(name);
        if (!copy) break;
        NAD_Registry.entries[NAD_Registry.count++] = {n, flag, copy};
    }
    if (!nad_active_name) NAD_Set_Active_Name("Deutschland");
    if (refresh_mode) {
        refresh_scan_folder = dram;
        refresh_scan_had_folder = true;
        refresh_scan_held = true;
    }
    return nad_active_name;
}

int NAD_Select_By_Name(const char *name)
{
    // The requested name is copied first: the caller's text may be the name
    // of a registry entry, which the scan frees.
    const std::string requested = name ? name : "";
    NAD_Scan_Registry();
    if (requested.empty()) {
        NAD_Set_Active_Name("Deutschland");
        return NAD_Activate();
    }
    const bool local = requested == "lokale Definitionen";
    NAD_Set_Active_Name(local ? "Deutschland" : requested.c_str());
    int result = NAD_Activate();
    if (local) return result;
    if (nad_active_name && requested == nad_active_name) return 0;
    if (NAD_Show_Missing_Annex_Warning(requested.c_str(), nad_active_name)) return NAD_Run_Selection_Dialog();
    return 0;
}

int NAD_Menu_Select_2(void) { return NAD_Run_Selection_Dialog(); }
