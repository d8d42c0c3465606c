// The national annex parameter set and the one active set of the program with
// its getters. The first getter call chooses "Deutschland" when nothing has
// been chosen yet, fills the set with the recommended values and overlays it
// with the annex file. The getters never return null; the pointers stay valid
// for the whole run (their contents change when another annex becomes active).
#pragma once

#include "nad/ec0.h"
#include "nad/ec1.h"
#include "nad/ec2.h"
#include "nad/ec3.h"
#include "nad/ec5.h"
#include "nad/ec6.h"
#include "nad/ec9.h"

enum {
    NAD_SET_NAME_SIZE = 28, // name of a set: at most 27 characters
    NAD_FLAG_GERMANY = 18,  // slot of the German flag in the flag strip
    NAD_FLAG_EC = 19,       // slot of the European flag (recommended values)
};

struct NAD_Set_Rec {
    int flag_index; // negative: not loaded
    int user_set;   // 1 loaded from the user's annex folder
    int de_rules;   // 1 the set follows the German annex rules
    char name[NAD_SET_NAME_SIZE];
    NAD_EC0_Rec ec0;
    NAD_EC1_Rec ec1;
    NAD_EC2_Rec ec2;
    NAD_EC3_Rec ec3;
    NAD_EC5_Rec ec5;
    NAD_EC6_Rec ec6;
    NAD_EC9_Rec ec9;
    int fallback; // what stands in for the file's values: one of NAD_FALLBACK_*
};

enum {
    NAD_FALLBACK_NONE = 0,       // the values of the annex file
    NAD_FALLBACK_UNREADABLE = 1, // the file is there but could not be read: recommended values
    NAD_FALLBACK_FACTORS = 2,    // partial factors of the file were refused: recommended ones in their place
    NAD_FALLBACK_MISSING = 3,    // the annex's file was not found: recommended values
};

extern NAD_Set_Rec nad_active_set;
extern char *nad_active_name; // the chosen annex (a registry name); null until chosen
extern int nad_active_flag;   // flag index of the chosen registry entry
extern int nad_ec1_tables_pending;

NAD_EC0_Rec *NAD_Get_EC0_Set(void);
NAD_EC1_Rec *NAD_Get_EC1_Set(void);
NAD_EC2_Rec *NAD_Get_EC2_Set(void);
NAD_EC3_Rec *NAD_Get_EC3_Set(void);
NAD_EC5_Rec *NAD_Get_EC5_Set(void);
NAD_EC6_Rec *NAD_Get_EC6_Set(void);
NAD_EC9_Rec *NAD_Get_EC9_Set(void);
int NAD_Get_DE_Rules_Flag(void);
const char *NAD_Get_Active_Name(void);
const char *NAD_Get_Display_Name(void); // static buffer for user sets
int NAD_Get_Active_Flag_Index(void);
[[nodiscard]] int NAD_Activate(void);           // 1 when the annex file was read
[[nodiscard]] int NAD_Select_EC1_Din1055(void); // as NAD_EC1_Select_Table_Set: 1 done

// Replaces nad_active_name by a copy of name (null clears it).
void NAD_Set_Active_Name(const char *name);
// When no annex has been chosen: rebuilds the registry, chooses "Deutschland"
// and activates it.
void NAD_Choose_Default_If_None(void);
// A set with the recommended values of every section: flag index 19, user
// set 0, German rules 0, name "EC-Standard". The EC1 tables are not loaded.
void NAD_Reset_Set(NAD_Set_Rec *set);
// Back to the state at program start: nothing chosen, the set not loaded
// (the EC1 table definitions stay loaded).
void NAD_Clear_Choice(void);
// Makes the next activation read its file again (an annex file was written).
void NAD_Forget_Loaded_Set(void);
