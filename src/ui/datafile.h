// Versioned text data files: a data version at the head of the file, a
// structure version before each (possibly nested) record, typed fields that a
// newer program reads from an older file with defaults for what the file
// lacks, and temporary backup copies (".bak", ".clcbak", ".cmp") of the data
// being edited with the offer to load one that an irregular end left behind.
//
// Field types: 'c' a character, 'd' a double, 'i' an int, 's' a word written
// unchanged, 't' a text whose blanks are written as the byte 0x8C (at most
// 255 characters; destinations of 's' and 't' hold DATAFILE_TEXT_SIZE bytes).
// A double read from a file must be finite, or the read fails.
//
// One read and one write run at a time; the streams belong to the caller.
#pragma once

#include <cstdio>

constexpr int DATAFILE_TEXT_SIZE = 256; // 's' and 't' fields, terminator included
constexpr int DATAFILE_NAME_SIZE = 288; // backup and regular file names
constexpr int DATAFILE_STACK_SIZE = 20; // data version and 19 nested structures

struct Datafile_Version_Stack_Rec {
    double version[DATAFILE_STACK_SIZE];
    int depth;
};
extern Datafile_Version_Stack_Rec datafile_version_stack;
extern int datafile_backups_on;

typedef int (*Datafile_Reader)(FILE *stream);
typedef int (*Datafile_Writer)(FILE *stream);
typedef int (*Datafile_Path_Reader)(FILE *stream, const char *path);

// ---------------------------------------------------------------------------
// Reading. Version results: 0 readable, 1 no number, 2 newer than the
// program (after the message "Alte Programmversion -> kann Daten nicht
// lesen!"); Datafile_Open_Read also -1 for a data version of -1.
// Datafile_Push_Version gives 1 as well when the 19 structure levels are full.
[[nodiscard]] int Datafile_Open_Read(FILE *stream, double program_version);
[[nodiscard]] int Datafile_Push_Version(double program_version);
void Datafile_Pop_Version(void);
double Datafile_Current_Version(void);
void Datafile_Set_Current_Version(double version);

// 0 read (or, for a field newer than the file, the default given), 1 on a
// read error, a non-finite double, a text longer than 255 characters or an
// unknown type. 'c', 's' and 't' take a char buffer, 'd' a double, 'i' an int.
[[nodiscard]] int Datafile_Read_Field(void *dest, char type, double field_version, double deflt);
[[nodiscard]] int Datafile_Skip_Field(char type, double field_version);
[[nodiscard]] int Datafile_Skip_Field_Current(char type);
[[nodiscard]] int Datafile_Read_Text_Since(char *dest, double field_version, const char *deflt);
// *text is freed and replaced by the text read (null when it is empty).
[[nodiscard]] int Datafile_Read_Long_Text(char **text, double field_version, const char *deflt);
int Datafile_Read_Int(double field_version, double deflt);
int Datafile_Read_Int_Since(double field_version, double deflt);
void Datafile_Skip_Comments(FILE *stream);
FILE *Datafile_Read_Stream(void);
long Datafile_Tell(void);
// As fseek from the start: 0, or non-zero when there is no stream or the seek fails.
[[nodiscard]] int Datafile_Seek(long position);
// Reads a 't' text regardless of the version; 0 read, 1 not.
[[nodiscard]] int Datafile_Text_From_File(char *text);

// ---------------------------------------------------------------------------
// Writing: 1 when a write fails (or there is no stream), else 0.
int Datafile_Open_Write(FILE *stream, double data_version);
int Datafile_Write_Struct_Version(double version);
int Datafile_Write_Field(const void *source, char type);
int Datafile_Write_Placeholder(char type);
int Datafile_Write_Long_Text(char *const *text);
int Datafile_Write_Comment(const char *text);
int Datafile_Write_Newline(void);
void Datafile_End_Struct(void);
FILE *Datafile_Write_Stream(void);
int Datafile_Text_To_File(const char *text);

// ---------------------------------------------------------------------------
// Backups. The setters give 0, or 1 when a name does not fit its 287
// characters (the names are then cleared, so no backup can be written).
[[nodiscard]] int Datafile_Set_Backup_Names(Datafile_Reader reader, Datafile_Writer writer,
                                            const char *folder, const char *name, const char *regular_path,
                                            const char *second_path);
[[nodiscard]] int Datafile_Set_Backup_Names_In_Folder(Datafile_Reader reader, Datafile_Writer writer,
                                                      const char *folder, const char *name,
                                                      const char *regular_name, const char *second_name);
void Datafile_Disable_Backups(void);
void Datafile_Backups_Off(void);

int Datafile_Backup_Exists(void);           // 1 exists
int Datafile_File_Exists(const char *path); // 1 exists
FILE *Datafile_Open_Backup(void);           // null when off or missing

// The writer's data into a file, written to a temporary file and renamed
// over the old one: a failed write keeps what was there.
[[nodiscard]] int Datafile_Write_Copy_To(const char *path);
[[nodiscard]] int Datafile_Write_Backup(void);
[[nodiscard]] int Datafile_Write_Clc_Backup(void);

[[nodiscard]] int Datafile_Read_From(Datafile_Path_Reader reader, const char *path);
[[nodiscard]] int Datafile_Read_Backup(Datafile_Reader reader);
[[nodiscard]] int Datafile_Read_Clc_Backup(Datafile_Reader reader);

// 1 different (or not comparable), 0 equal.
int Datafile_Files_Differ(const char *path1, const char *path2);
int Datafile_Changed_Against(const char *path);
int Datafile_Changed_Against_Backup(void);
int Datafile_Changed_Against_Regular(void);
int Datafile_Changed_Against_Clc_Backup(void);

void Datafile_Remove_Backup(void);
void Datafile_Remove_Clc_Backup(void);
void Datafile_Remove_All_Backups(void);

// Offers to load the backup an irregular end left behind: 0 when nothing was
// offered, declined or loaded, 1 when the backup chosen cannot be read (after
// a message). With backups on, all of them are removed afterwards.
[[nodiscard]] int Datafile_Offer_Recovery(void);

// 0 copied, 1 when either file cannot be opened or the write fails.
[[nodiscard]] int Datafile_Copy_File(const char *dest, const char *source);
[[nodiscard]] int Datafile_Copy_Base_Files(const char *dest_name, const char *source_name);

// The names in use (for the tests and the callers' messages).
const char *Datafile_Backup_Name(void);
const char *Datafile_Clc_Backup_Name(void);
const char *Datafile_Cmp_Name(void);
