// Keyed records of export blocks ("<KXP", a key of seven integers and a
// value set), result records with their named quantities, and the placement
// and section data that export objects of types 3 and 4 carry.
//
// Results as in kivparam.h: 1 success, 0 failure (also a missing item).
#pragma once

#include "kivlib/kivexport.h"

#include <cstdio>

constexpr int KXP_KEY_SIZE = 7;

// -1: unset in a record, any value in a search pattern.
struct KXP_Key {
    int entry[KXP_KEY_SIZE];
};

struct KXP_Key_Rec {
    KXP_Key key;
    Param_Values values;
};

struct KXP_Quantity_Entry_Rec {
    const char *name;
    const char *unit;
    int code;
};

constexpr int KXP_QUANTITY_COUNT = 13;
struct KXP_Quantity_Table_Rec {
    int lead; // 2 in both built-in tables
    int count;
    KXP_Quantity_Entry_Rec entries[KXP_QUANTITY_COUNT];
};

// The result kind is key entry 6: 0 and 2 local, 1 and 3 global quantities;
// 2 and 3 also carry kmod.
struct KXP_Result_Rec {
    KXP_Key key;
    Param_Values values;
    int words[3];                        // not used by the library
    const KXP_Quantity_Table_Rec *table; // null: the built-in table of the kind
};

struct KXP_Section_Data_Rec {
    int ints[5];
    double numbers[8];
    const char *text;
};

// Placement: origin (3), then three axis vectors, row by row.
constexpr int KXP_PLACEMENT_SIZE = 12;

[[nodiscard]] int KXP_Write_Key_Tag(FILE *stream);
[[nodiscard]] int KXP_Seek_Key_Tag(FILE *stream, int rewind_first);
[[nodiscard]] int KXP_Write_Key(FILE *stream, const KXP_Key *key);
[[nodiscard]] int KXP_Read_Key(FILE *stream, KXP_Key *key);
int KXP_Get_Key_Value(const KXP_Key *key, int index);
int KXP_Key_Matches(const KXP_Key *key, const KXP_Key *pattern);
[[nodiscard]] int KXP_Write_Key_Rec(FILE *stream, const KXP_Key_Rec *record);
// Reads into a fresh or released record.
[[nodiscard]] int KXP_Find_Key_Rec(FILE *stream, const KXP_Key *pattern, KXP_Key_Rec *record);
void KXP_Key_Rec_Init(KXP_Key_Rec *record);
[[nodiscard]] int KXP_Key_Rec_Resize(KXP_Key_Rec *record, int int_count, int double_count, int text_count);
void KXP_Key_Rec_Free_Values(KXP_Key_Rec *record);
int KXP_Key_Rec_Get_Int(const KXP_Key_Rec *record, int index);
double KXP_Key_Rec_Get_Double(const KXP_Key_Rec *record, int index);
const char *KXP_Key_Rec_Get_String(const KXP_Key_Rec *record, int index);

KXP_Result_Rec *KXP_Result_Rec_New(void);
void KXP_Result_Rec_Init(KXP_Result_Rec *record);
[[nodiscard]] int KXP_Result_Rec_Resize(KXP_Result_Rec *record, int int_count, int double_count,
                                        int text_count);
void KXP_Result_Rec_Free_Values(KXP_Result_Rec *record);
void KXP_Result_Rec_Free(KXP_Result_Rec *record);
const KXP_Quantity_Table_Rec *KXP_Quantity_Table(int kind);
const KXP_Quantity_Table_Rec *KXP_Result_Quantity_Table(const KXP_Result_Rec *record);
int KXP_Quantity_Row(const KXP_Quantity_Table_Rec *table, int code);
const KXP_Quantity_Entry_Rec *KXP_Quantity_Entry(const KXP_Quantity_Table_Rec *table, int code);
[[nodiscard]] int KXP_Result_Get_Quantities(const KXP_Result_Rec *record, const int *codes, int count,
                                            double *out);
double KXP_Result_Get_Kmod(const KXP_Result_Rec *record);
int KXP_Result_Get_First_Int(const KXP_Result_Rec *record);

// mode 1: the axes turned about the first by the angle (number 13, radians);
// mode 2: axes from the angle alone. transpose 1: the axis part transposed.
[[nodiscard]] int KXP_Get_Placement(const KXP_Object *object, double *placement, int mode, int transpose);
[[nodiscard]] int KXP_Get_Section_Data(const KXP_Object *object, KXP_Section_Data_Rec *out);
[[nodiscard]] int KXP_Set_Section_Data(KXP_Object *object, const KXP_Section_Data_Rec *record);
int KXP_Object_Get_Int(const KXP_Object *object, int type, int index);
double KXP_Object_Get_Double(const KXP_Object *object, int type, int index);
const char *KXP_Object_Get_String(const KXP_Object *object, int type, int index);
int KXP_Object_Get_Int_2(const KXP_Object *object);
