#include "platform/selfpath.h"

#include <unistd.h>

#include <climits>

std::string Path_Beside_Program(const char *name)
{
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string path = name;
    if (n > 0) {
        std::string self(exe, static_cast<size_t>(n));
        size_t slash = self.rfind('/');
        if (slash != std::string::npos) path = self.substr(0, slash + 1) + path;
    }
    return path;
}
