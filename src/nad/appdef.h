// Application definitions: which national annex parameter groups the running
// application uses, from the files <EXEC>\<folder>\APP<nnnn>.DEF, and the ten
// EC3 part flags that the steel printouts test.
#pragma once

enum { NAD_APP_DEF_SIZE = 300 };

struct NAD_App_Def {
    char *name;             // "#NAME" text in upper case
    char *service;          // "#SERVICE" or "#GROUP" text
    char *flag_strings[10]; // string k for Eurocode k; null when absent
    int mask;
    int number;   // application number from the file name
    int has_list; // 1 when the ten strings were read
};

extern int nad_app_number;    // -1 until a scan or lookup, 0 when nothing matched
extern int nad_app_undefined; // 1 when no definition matched the running application
extern int nad_ec3_parts[10];

void NAD_Scan_App_Definitions(void);
int NAD_Find_App_Definition(void);
int NAD_App_Uses_Part(int k, int p);
int NAD_App_Has_Parts_List(void);
void NAD_Set_Used_EC3_Parts(void);
// The sheet "Darstellungsoptionen": all rules, or the view of one of the
// defined applications. 1 when closed with OK (the choice becomes the
// selected application), else 0 (nothing changes).
[[nodiscard]] int NAD_Display_Options_Sheet(void);
// Its remembered centre (the screen centre at the first opening).
extern struct Dlg_Centre nad_display_options_centre;

// The definitions read (count entries); for tests and the options sheet.
const NAD_App_Def *NAD_Get_App_Definitions(int *count);
// Drops the scanned table so that the next query scans again.
void NAD_Forget_App_Definitions(void);
