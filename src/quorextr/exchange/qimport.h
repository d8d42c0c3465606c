// Cross sections imported from the family's cross-section program: the
// exchange text of a section, the program-wide list of imported sections, its
// conversion file, and the run of the cross-section program.
//
// The exchange text is line-oriented and begins with a line feed; each of its
// sections begins with a line that starts with its keyword: "OBJECT" (type,
// two object numbers, the 24-character name in « »), "NODES" n, "LINES" m,
// "NEWLINES", "FEMVALUES", "POLYS" n, "VALUES" (4-character keys and a
// number each) and "PICTURE" n. Lengths are in cm.
#pragma once

#include <cstdio>

constexpr int QIMPORT_NAME_CHARS = 24;
constexpr int QIMPORT_FILE_NAME_CHARS = 100;

struct Qimport_Section_Rec {
    int type;       // 1 thin-walled, 2 thick-walled, 0 empty
    int length;     // length of the text plus 1
    int use_count;  // number of section descriptions that refer to it
    int print_mark; // 1 when it is to be printed
    char name[28];  // 24 characters, blank-padded, terminated
    char *text;     // the exchange text, owned
    Qimport_Section_Rec *prev, *next;
};

struct Qimport_List_Rec {
    Qimport_Section_Rec *first, *last;
};
extern Qimport_List_Rec qimport_sections;
extern int qimport_enabled;
extern int qimport_program_present; // -1 = not yet tested

// Exchange text
void Qimport_Read_Exchange_File(Qimport_Section_Rec *rec);
// 1 renamed in the record and in its text, 0 when the text has no name field.
[[nodiscard]] int Qimport_Rename_Section(Qimport_Section_Rec *rec, const char *name);
// 1 found (the cursor then stands on the next line), else 0.
[[nodiscard]] int Qimport_Find_Keyword(const Qimport_Section_Rec *rec, const char *keyword, int *value);
const char *Qimport_Next_Line(void);
// Number of lines from the cursor to the end of the text (a count read from
// the text never asks for more).
int Qimport_Lines_Left(void);
// 1 found and finite, else 0 (value untouched).
[[nodiscard]] int Qimport_Get_Value(const Qimport_Section_Rec *rec, const char *key, double *value);
int Qimport_Section_Type(const Qimport_Section_Rec *rec);
const char *Qimport_Section_Name(const Qimport_Section_Rec *rec);

// Paths: the first four characters of the base path followed by the
// exchange file name, or by the file number (when >= 0) and the extension.
const char *Qimport_Exchange_Path(void);
const char *Qimport_GRQ_Path(int file_number);

// List and program
void Qimport_Enable(void);
int Qimport_Test_Program(void);
int Qimport_Available(void);
void Qimport_Set_Exchange_File_Name(const char *name);
void Qimport_Set_Store_Extension(const char *extension);
void Qimport_Set_Caller_Code(const char *code);
Qimport_Section_Rec *Qimport_New_Section(void);
Qimport_Section_Rec *Qimport_Copy_Section(const Qimport_Section_Rec *rec);
void Qimport_Delete_Section(Qimport_Section_Rec *rec);
void Qimport_Delete_Unreferenced(void);
Qimport_Section_Rec *Qimport_Add_Use(Qimport_Section_Rec *rec, int n);
int Qimport_Sections_Equal(const Qimport_Section_Rec *a, const Qimport_Section_Rec *b);
Qimport_Section_Rec *Qimport_Merge_Duplicate(Qimport_Section_Rec *rec);
int Qimport_Section_Number(const Qimport_Section_Rec *rec);
Qimport_Section_Rec *Qimport_Section_At(int position);
int Qimport_Section_Count(void);
void Qimport_Clear_Print_Marks(void);
void Qimport_Mark_For_Print(Qimport_Section_Rec *rec);
void Qimport_Delete_All(void);
void Qimport_Write_GRQ(int file_number);
void Qimport_Read_GRQ(int file_number);
Qimport_Section_Rec *Qimport_Run_Section_Program(int kind_mask, Qimport_Section_Rec *rec);
