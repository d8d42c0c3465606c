// Taking internal forces over from another program of the family: the
// component is chosen, its export file handed to the desktop's selection
// tool, and the sets the user picked are read from the tool's answer file.
#pragma once

#include "ui/kivtool.h"

#include "kivlib/kivexport.h"
#include "ui/werkzeug.h"

struct Tool_Force_Set_Rec {
    int integer;
    float number;
    float *values; // values per set
    char *text_1;  // null for an empty text
    char *text_2;
    char *info[5];
};

constexpr int TOOL_MULTI_MAX = 10;

struct Tool_Force_Import_Rec {
    Tool_Force_Set_Rec *sets;
    int count;
    int per_set;
    int valid;                     // 1 only after every set was read completely
    Tool_Component_Rec *component; // the one used last; survives the imports
    int object_count;
    KXP_Object *objects[16];
    int set_counts[TOOL_MULTI_MAX];
};
extern Tool_Force_Import_Rec tool_force_import;

// The number of sets imported, 0 when nothing was.
int Tool_Import_Forces(Tool_Component_Rec *component, int a, int b, int c, int d);
int Tool_Import_Forces_New(int a, int b, int c, int d);
int Import_BeamCutMultiResults0(Tool_Component_Rec *component, int a, int b, int c, int d, int n,
                                const char *const *texts);
int Tool_Import_Multi_Forces_New(int a, int b, int c, int d, int n, const char *const *texts);

// Reads an answer file of the single-set form into the import; the set count
// when valid, else 0 (nothing half-built is left).
int Tool_Read_Forces_Answer(const char *path);

// The values of set index: 1 copied, 0 for an index without a set.
[[nodiscard]] int Tool_Get_Imported_Values(int index, float *values);
int Tool_Get_Imported_Int(int index);
float Tool_Get_Imported_Float(int index);
const char *Tool_Get_Imported_Text_1(int index);
const char *Tool_Get_Imported_Text_2(int index);
const char *Tool_Get_Imported_Info_1(int index);
const char *Tool_Get_Imported_Info_2(int index);
const char *Tool_Get_Imported_Info_3(int index);
const char *Tool_Get_Imported_Info_4(int index);
const char *Tool_Get_Imported_Info_5(int index);
KXP_Object *Tool_Get_Multi_Object(int index);
int Tool_Get_Multi_Set_Count(int index);
const char *Tool_Get_Component_Path(void);
void Tool_Free_Force_Sets(void);
void Tool_Free_Imported_Forces(void);
