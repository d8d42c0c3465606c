// Frame of the output document: opening and closing it with the page start,
// the contents line naming the position and the product header; the remarks
// block; the cell writers of report tables; the reader of the position file;
// and the smaller frame routines of the library (error list, text-file copy,
// message boxes, product codes).
#pragma once

#include <cstdio>

#include "output/basepath.h"

// The current position: its number (at most 6 characters) and name (at most
// 50). Both are empty until the position file was read.
struct Position_Rec {
    char number[7];
    char name[51];
};
extern Position_Rec position_info;

// Names set by the program's start-up: the output document "_%02d.OLI",
// created relative to the base path, and the position file "_%02d.TXT".
extern char doc_output_path[UTIL_MAX_PATH + 1];
extern char position_file_name[UTIL_MAX_PATH + 1];

// Creates the output document (base path + doc_output_path) and writes its
// frame: the page start (left out with continue_page), the reserved space, the
// contents line and the product header. Null when it cannot be created. The
// document is written to a temporary file and put in place by Doc_Close_Output.
FILE *Doc_Open_Output(const char *number, const char *name, int continue_page, double reserved_cm,
                      int unnumbered);
// Ends the open paragraph and closes the document; 0, or EOF when the document
// could not be written whole (an older document then stays). 0 for a null stream.
[[nodiscard]] int Doc_Close_Output(FILE *stream);

// The product header text: the first line of the file VERSION in the
// program's private data folder, the two characters behind a "<" of a later
// line copied over its last two characters, and its 7th and 8th characters
// replaced by the host product's code. Null when the file cannot be read.
// Static buffer, valid until the next call.
const char *Doc_Get_Product_Header(void);

// Report pieces; nothing for a null stream. 0, or -1 when nothing was written
// or a write failed.
int Doc_Print_Remarks(FILE *stream, const char *remarks);
int Doc_Print_List_Item(FILE *stream, int index, int per_line, const char *item);
int Doc_Write_Font_Picture(FILE *stream, const char *symbol, double width, double height);

// Table cells, written straight into the stream (not through Doc_Printf).
int Doc_Print_Utilisation_Cell(FILE *stream, double governing, double value);
int Doc_Print_Result_Cell(FILE *stream, double governing, double value);
int Doc_Print_Marked_Value_Coarse(FILE *stream, double reference_1, double reference_2, double value);
int Doc_Print_Marked_Value_Fine(FILE *stream, double reference_1, double reference_2, double value);
int Doc_Print_Real_6_1(FILE *stream, double value);
int Doc_Print_Real_4_1(FILE *stream, double value);
int Doc_Print_Real_7_1(FILE *stream, double value);
int Doc_Print_Real_9_2(FILE *stream, double value);

// The title file's path: the key's folder, the first four characters of its
// last part (UTF-8 characters as Utf8_Char_Length counts them, not bytes) and
// position_file_name ("_NN.TXT"); null when it does not fit size or is longer
// than UTIL_MAX_PATH.
const char *Util_Position_File_Path(const char *key, char *path, size_t size);
// Reads the position file (Util_Position_File_Path of the key, relative to the
// current folder when the key has no folder) into position_info.
// 0, or 1 when it cannot be opened or a required line is missing.
[[nodiscard]] int Util_Read_Position_File(const char *key);
[[nodiscard]] int Util_Read_Position_File_Path(const char *path);

// Frame routines that the program's own flows do not use.
FILE *Doc_Open_Output_Plain(const char *number, const char *name, int continue_page);
FILE *Doc_Open_Table_File(const char *name);
int Doc_Show_Error_List(FILE *stream);
void Doc_Init_Table_Colours(void);
[[nodiscard]] int Doc_Append_Text_File(FILE *target, FILE *source);
int Doc_Write_Proof_Impossible(FILE *target, FILE *source);
void Util_Show_Message(const char *text);
int Util_Show_Read_Error(void);  // 101
int Util_Show_Write_Error(void); // 102
int Util_Show_Data_Error(void);  // 103
void Util_Do_Nothing(void);
int Util_Print_Text_Line(FILE *stream, int value, const char *text);
[[nodiscard]] int Util_Scan_Quoted(FILE *stream, char *buffer); // buffer of 101 characters
int Util_Print_Quoted(FILE *stream, const char *text);
[[nodiscard]] int Util_Copy_Text_File(const char *source, const char *target);
const char *Util_Split_Drive_Dir(const char *path);
// Fills the page area of the screen and draws the picture NAME.BMP of the
// program's private data folder into it, or else the vector picture NAME.RPC;
// the name stands in grey at the lower right.
void Util_Draw_Picture_Page(const char *name, double a, double b);

// The host program's codes from the maker's product table (CurOb_Application_Number):
// two characters and a terminator into code (3 bytes); "??" outside the table.
void Util_Get_Host_Product_Code(char *code);
void Util_Get_Host_Folder_Number(char *code);
void Util_Get_Host_Product_Code_2(char *code);
void Util_Get_Host_Folder_Number_2(char *code);
