// Export blocks of the desktop: section tags and export objects, each a
// parameter header, a kind line, a value set, an optional text and optional
// user data, through which programs of the family exchange results.
//
// Results: 1 success, 0 failure; readers give null when an item is missing.
#pragma once

#include "kivlib/kivparam.h"
#include "kivlib/ptrarr.h"

#include <cstdio>

struct KXP_Object;

// The operations of an object's user data.
struct KXP_Ops {
    int kind; // written into the file as the object's kind
    void *(*create)(KXP_Object *object);
    void (*free)(void *data, const KXP_Ops *ops);
    void *(*read)(FILE *stream, KXP_Object *object);
    int (*write)(FILE *stream, void *data, const KXP_Ops *ops); // non-zero on success
};

struct KXP_Object {
    Param_Header header;
    Param_Values values;
    const KXP_Ops *ops; // null: no user data
    void *data;         // owned, handled only through ops
    char *text;         // heap text or null
};

// The user data of kind 1: flags and a value set that counts when bit 0 is set.
struct KXP_Data_Rec {
    int flags;
    Param_Values values;
};
extern const KXP_Ops kxp_data_ops;

void *KXP_Data_New(KXP_Object *object);
[[nodiscard]] int KXP_Data_Write(FILE *stream, void *data, const KXP_Ops *ops);
void *KXP_Data_Read(FILE *stream, KXP_Object *object);
void KXP_Data_Free(void *data, const KXP_Ops *ops);

// Object types of the library.
constexpr int KXP_TYPE_END = 1;
constexpr int KXP_TYPE_HEADER = 2;
// Bit of the kind line that announces a text.
constexpr int KXP_TEXT_FLAG = 0x10000000;

// with_ops 1: kxp_data_ops and the user data (a new one when none is given).
KXP_Object *KXP_New_Object(int type, int number, int id, const char *name, int with_ops, void *data);
void KXP_Free_Object(KXP_Object *object);
[[nodiscard]] int KXP_Set_Object_Text(KXP_Object *object, const char *text);
const char *KXP_Get_Object_Text(const KXP_Object *object);
[[nodiscard]] int KXP_Write_Object(FILE *stream, const KXP_Object *object);
[[nodiscard]] int KXP_Write_Object_Body(FILE *stream, const KXP_Object *object);
KXP_Object *KXP_Read_Object(FILE *stream);

KXP_Object *KXP_New_Header_Object(void);
[[nodiscard]] int KXP_Write_Header_Object(FILE *stream, const KXP_Object *object);
KXP_Object *KXP_Read_Header_Object(FILE *stream);
[[nodiscard]] int KXP_Write_End_Object(FILE *stream, int number);

const char *KXP_Section_Name(int number);
[[nodiscard]] int KXP_Write_Section(FILE *stream, int number);
[[nodiscard]] int KXP_Seek_Section(FILE *stream, int number, int rewind_first);

// key[0] id, key[1] type: 1 when the object matches.
int KXP_Match_Type_Id(const KXP_Object *object, const int *key);
// The first object of the list that matches the key {id, type}; null, with
// a console line, when none does.
KXP_Object *Find_KIVExportParam_Obj(const int *key, const Ptrarr_Rec *holder);
KXP_Object *KXP_Find_By_Type_Id(int type, int id, const Ptrarr_Rec *holder);
