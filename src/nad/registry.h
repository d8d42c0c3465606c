// The registry of the national annex sets the user can choose from: the two
// built-in sets ("EC-Standardparameter" and "Deutschland") and the user's
// numbered annex files, and the selection of an annex by its name.
#pragma once

enum { NAD_REGISTRY_SIZE = 300 };

struct NAD_Registry_Entry {
    int file_number; // 0 built-in set, n the user file <DRAM>\NADS\<n>.NAD
    int flag_index;  // slot of the country picture in the flag strip
    char *name;      // heap copy
};

struct NAD_Registry_Rec {
    NAD_Registry_Entry entries[NAD_REGISTRY_SIZE];
    int count;
};

extern NAD_Registry_Rec NAD_Registry;

// Creates the two built-in entries when the registry is empty.
void NAD_Registry_Ensure_Builtins(void);
// Rebuilds the registry; returns nad_active_name, or null without "DRAM".
// A refresh scans the user's folder once and keeps what it found.
const char *NAD_Scan_Registry(void);
// The next scan reads the user's folder again (NAD_Forget_Loaded_Set calls it).
void NAD_Registry_Forget_Scan(void);
// Makes the named annex active: 0 when it was found; otherwise "Deutschland"
// is active and the warning tells the user (the result of the warning).
[[nodiscard]] int NAD_Select_By_Name(const char *name);
// The warning that the annex name stored with the data cannot be found
// (nadwahl.h): 1 when the user asks to choose another annex.
int NAD_Show_Missing_Annex_Warning(const char *requested, const char *active);
// The menu command "choose the national annex" is NAD_Run_Selection_Dialog (nadwahl.h).
[[nodiscard]] int NAD_Menu_Select_2(void); // NAD_Run_Selection_Dialog
