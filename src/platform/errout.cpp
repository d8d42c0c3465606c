// Messages of the program on standard error, in UTF-8.
#include "platform/errout.h"

#include "platform/cp850.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The text as UTF-8 in out; false when the memory for it ran out (the
// message of a program out of memory is written as it stands then).
[[nodiscard]] bool Convert(const char *text, std::string &out)
{
    try {
        out = Cp850_To_Utf8(text, text ? std::strlen(text) : 0);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

void Err_Printf(const char *format, ...)
{
    if (!format) return;
    std::string utf8;
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, Convert(format, utf8) ? utf8.c_str() : format, args);
    va_end(args);
}

void Err_Line(const char *text)
{
    std::string utf8;
    std::fputs(Convert(text, utf8) ? utf8.c_str() : (text ? text : ""), stderr);
    std::fputc('\n', stderr);
}

std::string Err_Shown_Path(const char *path)
{
    std::string shown = path ? path : "";
    std::replace(shown.begin(), shown.end(), '\\', '/');
    return shown;
}

std::string Err_Text(const char *text)
{
    std::string utf8;
    return Convert(text, utf8) ? utf8 : std::string(text ? text : "");
}
