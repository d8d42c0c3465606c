// Messages of the program on standard error. The program's texts are code
// page 850; a terminal shows UTF-8, so every message is converted here, at
// the one place where messages go to standard error. The output document and
// every file the program writes stay code page 850.
#pragma once

#include <string>

// Writes a message formatted as printf formats it. The format is a text of
// the program and is converted; the arguments are written as they stand:
// the texts handed in are paths and system messages, which come from the
// system in its own encoding already.
void Err_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Writes one line of a text of the program (a message box's line), converted,
// and a line end.
void Err_Line(const char *text);

// A built path as a message shows it: each backslash turned into this system's
// '/', the other bytes as they stand (a name of the file system is UTF-8
// already). "" for null.
std::string Err_Shown_Path(const char *path);

// A text of the program (code page 850) as UTF-8, to be handed to Err_Printf
// beside a path: a reason, a name read from a position's file.
std::string Err_Text(const char *text);
