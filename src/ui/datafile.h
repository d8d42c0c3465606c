// Versioned text data files: one file is read and one written at a time.
// Each record block may begin with a structure version line; the reader keeps
// the versions of nested blocks on a stack, so that a field that an older
// file lacks takes its default instead of being read. Fields are written
// with one blank on each side: 'c' a character, 'd' a double (" %e "), 'i' an
// int, 's' a word, 't' a text whose blanks are written as the byte 0x8C.
// Every double read is finite, or the read fails.
#pragma once

#include <cstdio>

// Starts writing to the stream (owned by the caller) with the data version
// line; 1 when the write fails.
int Datafile_Open_Write(FILE *stream, double data_version);
// Starts reading from the stream: 0 readable, 1 no version number, -1 a data
// version of -1, 2 newer than the program's (after a message).
int Datafile_Open_Read(FILE *stream, double program_version);

int Datafile_Write_Struct_Version(double version);
int Datafile_Write_Field(const void *source, char type);
int Datafile_Write_Newline(void);

long Datafile_Tell(void);
void Datafile_Seek(long position);
// Reads a structure version line and pushes it: 0, 1 (not readable) or 2
// (newer than the program's, after a message).
int Datafile_Push_Version(double program_version);
// Pushes a version without reading it (a block that has no version line);
// 1 when the stack is full.
int Datafile_Push_Given_Version(double version);
void Datafile_Pop_Version(void);
double Datafile_Current_Version(void);
// 0 read (or defaulted), 1 on a read error or an unknown type. A text
// destination holds at least 256 bytes.
int Datafile_Read_Field(void *destination, char type, double field_version, double default_value);
