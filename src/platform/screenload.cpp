// Loading of the screen back end: the shared object zugverb_screen.so in the
// folder of the running program.
#include "platform/screen.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

namespace {

const Screen_Backend_Rec *Load(void)
{
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string path = "zugverb_screen.so";
    if (n > 0) {
        std::string self(exe, static_cast<size_t>(n));
        size_t slash = self.rfind('/');
        if (slash != std::string::npos) path = self.substr(0, slash + 1) + path;
    }
    // Never closed: the screen lives as long as the program.
    void *module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const char *error = nullptr;
    if (module) {
        using Entry = const Screen_Backend_Rec *(*)(void);
        Entry entry = reinterpret_cast<Entry>(dlsym(module, "Zv_Screen_Backend"));
        if (entry && entry()) return entry();
    }
    error = dlerror();
    fprintf(stderr, "zugverb: die Bildschirmausgabe %s kann nicht geladen werden (%s)\n", path.c_str(),
            error ? error : "kein Einsprung");
    return nullptr;
}

} // namespace

const Screen_Backend_Rec *Screen_Backend(void)
{
    static const Screen_Backend_Rec *backend = [] {
        try {
            return Load();
        } catch (...) { // memory ran out: no screen
            return static_cast<const Screen_Backend_Rec *>(nullptr);
        }
    }();
    return backend;
}
