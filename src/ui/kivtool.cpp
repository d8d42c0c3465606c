/*
 * Builds a path from the EXEC setting and asks the file system whether anything exists there.
 */
#include "ui/kivtool.h"

#include "platform/kiv.h"

#include <string>
#include <sys/stat.h>

int Tool_Has_Forces_Selector()
{
    const char *exec = KIVGetEnv("EXEC");
    if (!exec || !*exec) return 0;
    std::string path = std::string(exec) + "/ZedIvazi.exe";
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}
