// Profile lookup by name: the 35 table values, the type code and a number to
// refer to a profile again, from the profile database when it is in use or
// else from the older profile file DATA\PROFIL; a memory of the last lookup;
// the table of profiles registered by name; the built-in round tube sizes.
//
// The older profile file: records of 160 bytes, no header, sorted by the
// capitalised names in byte order:
//   0    16 bytes  name, at most 15 characters, blank-padded (ends at its first blank)
//   16   35 values c0 ... c34, 32-bit IEEE floats, little-endian
//   156  4 bytes   closing code; the last one is the type letter
// The number of records is taken from the file's size.
#pragma once

#include <cstdio>

constexpr int PROFIL_RECORD_SIZE = 160;
constexpr int PROFIL_NAME_CHARS = 15;
constexpr int PROFIL_VALUES = 35;
// The round tubes of the older file stand from this record on (counted from 0).
constexpr int PROFIL_TUBE_FIRST = 894;
constexpr int PROFIL_TUBE_MAX = 1237;

// Result of a lookup from the profile database.
constexpr int PROF_LOOKUP_DATABASE = 65536;
// Number of the first registered profile less one.
constexpr int PROF_CACHE_NUMBER_BASE = 131072;

// One record of the older file as read.
struct Profil_Record_Rec {
    char name[PROFIL_NAME_CHARS + 1]; // ended at the first blank
    float values[PROFIL_VALUES];
    char code[5]; // closing code, terminated
};

// Number of whole records in an open file; 0 when it cannot be measured.
long Prof_Profil_Record_Count(FILE *file);
// Reads record `index` (from 0): 1 when it was read whole and every value is
// a finite number, else 0.
[[nodiscard]] int Prof_Profil_Read_Record(FILE *file, long index, Profil_Record_Rec *rec);
// Encodes a record (name cut to 15 characters and blank-padded); 0 for a
// missing name or a name with a blank inside, else 1.
[[nodiscard]] int Prof_Profil_Encode_Record(const char *name, const float values[PROFIL_VALUES],
                                            const char code[4], unsigned char out[PROFIL_RECORD_SIZE]);
// The file is sorted in the order of Prof_Db_Compare_Names (capitalised names
// compared as unsigned bytes, a prefix before the longer name).

// Type codes of Prof_Type_Code.
enum {
    PROF_TYPE_NONE = 0,
    PROF_TYPE_I = 1,
    PROF_TYPE_T = 2,
    PROF_TYPE_CHANNEL = 3,
    PROF_TYPE_RHS = 4,
    PROF_TYPE_ANGLE = 5,
    PROF_TYPE_Z = 6,
    PROF_TYPE_TUBE = 7,
    PROF_TYPE_FLAT = 11,
    PROF_TYPE_OTHER = 12,
};

struct Prof_Db_Rec;
// The 35 lookup values r0 ... r34 of a database record: r0-r8 = f0-f8,
// r9-r23 = f10-f24, r24-r26 = f25-f27, r27 = f29, r28 = 0, r29-r33 = f30-f34,
// r34 = 0; each of r24 ... r33 that is negative becomes 0.
void Prof_Db_Lookup_Vector(const Prof_Db_Rec *db, float values[PROFIL_VALUES]);

// Looks a name up: PROF_LOOKUP_DATABASE from the database, the record number
// (from 1) from the older file, 0 when the name is not found ("found" rule).
[[nodiscard]] int Prof_Lookup_Values(const char *name, float values[PROFIL_VALUES], char status[5]);
int Prof_Type_Code(const char *name);
// Forgets the last lookup (the next lookup reads its source again).
void Prof_Lookup_Forget(void);

// Registers a name that the lookup finds: its number (above
// PROF_CACHE_NUMBER_BASE), 0 when it is not found or no memory is left. Find
// and Get give the entry's number and its values, 0 when there is none.
[[nodiscard]] int Prof_Cache_Add(const char *name);
[[nodiscard]] int Prof_Cache_Find(const char *name, float *values, int n, int *type);
[[nodiscard]] int Prof_Cache_Get(int number, char *name, int name_size, float *values, int n, int *type);
// Empties the table of registered profiles.
void Prof_Cache_Clear(void);

// Searches an open older file: the record number (from 1), 0 when not found
// (the values and status then hold the not-found entry). Not_Found gives the
// reverse: 1 when the name is not found, 0 when it is.
[[nodiscard]] int Prof_Profil_Search(const char *name, FILE *file, int count, float values[PROFIL_VALUES],
                                     char status[5]);
[[nodiscard]] int Prof_Profil_Not_Found(const char *name, FILE *file, int count, float values[PROFIL_VALUES],
                                        char status[5]);

// Forms for callers that pass names as pointer and length (not terminated).
void Prof_Lookup_Values_Counted(int *result, float values[PROFIL_VALUES], const char *name, int length);
void Prof_Cache_Add_Counted(int *number, const char *name, int length);
void Prof_Cache_Find_Counted(int *number, float *values, const int *n, int *type, const char *name,
                             int length);
void Prof_Cache_Get_Counted(int *number_out, const int *number, float *values, const int *n, int *type,
                            char *name, int length);

// Built-in round tube sizes.
constexpr int PROF_TUBE_ROWS = 55;
constexpr int PROF_TUBE_THICKNESSES = 38;
struct Prof_Tube_Row_Rec {
    char diameter[8]; // outside diameter in mm, "%6.1f"
    int first, last;  // range of positions in the thickness table
};
extern const Prof_Tube_Row_Rec prof_tube_diameter_tab[PROF_TUBE_ROWS];
extern const char *const prof_tube_thickness_tab[PROF_TUBE_THICKNESSES];

void Prof_Tube_Name_Of(int row, int position, char name[16]);
// 1 done (a known tube name "R d X t"), 0 when it is none; row is set when the
// diameter is known, the positions when the thickness is too, else -1.
[[nodiscard]] int Prof_Tube_Parse_Name(const char *name, int *row, int *relative, int *position);
void Prof_Tube_Clamp_Indices(int *row, int *position, int *relative);
// Append the texts to a property-sheet string list.
void Prof_Tube_Fill_Diameters(void *string_list);
void Prof_Tube_Fill_Thicknesses(int row, void *string_list);
