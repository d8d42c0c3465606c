// The folder of the running program, for the files built beside it (the
// screen back end, the window program).
#pragma once

#include <string>

// The path of name in the folder of the running program; name alone when the
// program's own path cannot be read.
std::string Path_Beside_Program(const char *name);
