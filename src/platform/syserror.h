// Why a file operation failed, in the words a user of the window reads.
#pragma once

#include <string>

struct stat;

// The program's own reason beside the system's error numbers: a file whose
// owner may not write it (its owner's write bit is clear), which the program
// never replaces, whoever runs it (root included). Far above every errno.
constexpr int SYS_ERROR_READ_ONLY_FILE = 1 << 20;
// Whether the file lstat or stat described is one its owner made read-only
// (a regular file, its owner's write bit clear): judged by the bits and not
// by access(), which lets root write every file.
bool Sys_Owner_Made_Read_Only(const struct stat &st);

// The reason of an error number (errno) in German (code page 850): the
// common reasons (no such file or folder, no right, disk full, read-only,
// file too large, a folder where a file belongs, ...) in words, a file made
// read-only (SYS_ERROR_READ_ONLY_FILE) as "schreibgeschützt", any other as
// "Systemfehler <n> (Dateizugriff fehlgeschlagen)", "unbekannt" for 0.
std::string Sys_Error_Reason(int error);
// The same as the cause a message names: "Ursache: <reason>", in the
// window's boxes and in the refresh's lines alike.
std::string Sys_Error_Cause(int error);
