// Loading of the screen back end: the shared object zugverb_screen.so in the
// folder of the running program.
#include "platform/errout.h"
#include "platform/screen.h"
#include "platform/selfpath.h"

#include <dlfcn.h>

#include <string>

namespace {

const Screen_Backend_Rec *Load(void)
{
    const std::string path = Path_Beside_Program("zugverb_screen.so");
    // Never closed: the screen lives as long as the program.
    void *module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const char *error = nullptr;
    if (module) {
        using Entry = const Screen_Backend_Rec *(*)(void);
        Entry entry = reinterpret_cast<Entry>(dlsym(module, "Zv_Screen_Backend"));
        if (entry && entry()) return entry();
    }
    error = dlerror();
    Err_Printf("zugverb: die Bildschirmausgabe %s kann nicht geladen werden (%s)\n", path.c_str(),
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
