// Why a file operation failed, in the words a user of the window reads.
#pragma once

#include <string>

// The reason of an error number (errno) in German (code page 850): the
// common reasons (no such file or folder, no right, disk full, read-only,
// file too large, a folder where a file belongs) in words, any other as
// "Systemfehler <n> (<the system's text>)", "unbekannt" for 0.
std::string Sys_Error_Reason(int error);
// The same as the cause a message names: "Ursache: <reason>", in the
// window's boxes and in the refresh's lines alike.
std::string Sys_Error_Cause(int error);
