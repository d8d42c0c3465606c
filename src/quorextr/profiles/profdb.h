// Profile database of the profile manager: the file ProfilData.bin in the
// "DATA" folder, 200-byte records sorted by their first name (compared
// without regard to case), the list of records read in this run, the choice
// between the database and the older profile file PROFIL, and the library's
// common profile record.
//
// Record layout (no header):
//   0     head byte: kind number 0-9 in the high four bits, the record's
//         parameter of the name scrambling in the low four bits
//   1, 2  lengths of the first and the second name (0 = none), together <= 39
//   3     series code
//   4     flag byte: bit 7, bit 6, bits 3-5, bits 0-2
//   5     39 bytes: first name, directly followed by the second, scrambled
//   44    39 values f0 ... f38, 32-bit IEEE floats, little-endian
// Kind numbers: 0 'D', 1 'U', 2 'T', 3 'L', 4 'R', 5 'K', 6 'Z', 7 'E', 8 'F', 9 'O'.
#pragma once

#include <cstdio>

constexpr int PROF_DB_RECORD_SIZE = 200;
constexpr int PROF_DB_NAME_BYTES = 39;
constexpr int PROF_DB_VALUES = 39;
constexpr int PROF_LIB_VALUES = 27;
constexpr int PROF_LIB_NAME_CHARS = 18;

// The type letters of the kind numbers 0-9.
extern const char prof_db_kind_letters[11];

// One database profile in memory.
struct Prof_Db_Rec {
    char *name1;                  // first name, the sort key of the file; null when none
    char *name2;                  // second name; null when none
    int type;                     // type letter of the kind number ('D', 'U' ...); 0 for a kind of 10 or more
    int series;                   // head byte 3
    int flag7;                    // bit 7 of the flag byte
    int flag6;                    // bit 6
    int code35;                   // bits 3-5 (0-7)
    int code02;                   // bits 0-2 (0-7)
    float values[PROF_DB_VALUES]; // f0 ... f38 after the reader's adjustments
    Prof_Db_Rec *next;            // link of the list of read records
};

// The library's common profile record: values c0 ... c26 in the order of the
// older profile file (from the database: c0-c8 = f0-f8, c9-c26 = f10-f27).
struct Prof_Lib_Rec {
    char type;
    char name[PROF_LIB_NAME_CHARS + 1];
    float values[PROF_LIB_VALUES];
};

// A point of a closed outline chain (the last point closes to the first).
struct Prof_Outline_Point_Rec {
    double y, z;
    double rise;
    Prof_Outline_Point_Rec *prev, *next;
};

extern int prof_manager_enabled;      // 0 at start; set by Prof_Enable_Database
extern int prof_manager_present;      // -1 = not yet tested, then 0 or 1
extern int prof_model_window_present; // -1 = not yet tested, then 0 or 1

void Prof_Enable_Database(void);
int Prof_Database_Enabled(void);
int Prof_Test_Manager_Present(void);
int Prof_Test_Model_Window_Present(void);

// 1 when a whole, sound record was read into rec (names allocated); 0 at the
// end of the file, on a short read, on name lengths above 39 bytes together
// or on a value that is not a finite number (rec then holds no names).
[[nodiscard]] int Prof_Read_Database_Record(FILE *file, Prof_Db_Rec *rec);
// The stored name bytes are the plain ones combined with a key stream that
// depends on the record's parameter (0-15) and the byte position; both
// operations work in place on the first n bytes and undo each other.
void Prof_Unscramble_Names(unsigned char *names, int n, int parameter);
void Prof_Scramble_Names(unsigned char *names, int n, int parameter);
// Encodes one record into its 200 bytes (the inverse of the reader, without
// its adjustments of the values): 0 when the names do not fit the 39 bytes or
// the kind is not one of the ten letters, else 1.
[[nodiscard]] int Prof_Encode_Database_Record(const Prof_Db_Rec *rec, int parameter,
                                              unsigned char out[PROF_DB_RECORD_SIZE]);
// Order of the file's first names: case-insensitive byte order; a missing
// name sorts before every name.
int Prof_Db_Compare_Names(const char *a, const char *b);

Prof_Db_Rec *Prof_Find_In_Database(const char *name);
Prof_Db_Rec *Prof_Db_Find_Cached(const char *name);
void Prof_Db_Free_Record(Prof_Db_Rec *rec);
// Frees the list of read records (the next lookup reads the file again).
void Prof_Db_Free_List(void);
// 1 done (the named database profile copied into rec), 0 when it is not found.
[[nodiscard]] int Prof_Db_To_Record(const char *name, Prof_Lib_Rec *rec);
Prof_Lib_Rec *Prof_Get_Record(const char *name);

// Web area and shear areas of a database record; 1 done for a known series,
// 0 (the areas 0) for a null record or another series.
[[nodiscard]] int Prof_Db_Calc_Shear_Areas(const Prof_Db_Rec *rec, double *web_area, double *A_w2,
                                           double *A_v);
int Prof_Point_In_Outline(const Prof_Outline_Point_Rec *first, double y, double z);
