// Messages of the program on standard error, in UTF-8.
#include "platform/errout.h"

#include "platform/cp850.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

void Err_Printf(const char *format, ...)
{
    if (!format) return;
    const std::string utf8 = Cp850_To_Utf8(format, std::strlen(format));
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, utf8.c_str(), args);
    va_end(args);
}

void Err_Line(const char *text)
{
    std::string utf8 = Cp850_To_Utf8(text, text ? std::strlen(text) : 0);
    utf8 += '\n';
    std::fputs(utf8.c_str(), stderr);
}
