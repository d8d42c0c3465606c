// Program entry: hands the command line to the start-up of the program.
#include "stahl_ec3/zugverb/zugverb.h"

#include <cstdio>
#include <unistd.h>

#include "platform/kiv.h"

int main(int argc, char **argv)
{
#ifdef ZV_WINDOW_PROGRAM
    // This program is linked statically, so that a refresh (one short process
    // per position) binds no shared library at its start; the window needs
    // the shared graphics libraries and runs in the twin program beside it.
    if (Axial_Wants_Window(argc, argv)) return Axial_Start_Window_Program(ZV_WINDOW_PROGRAM, argv);
#endif
    const int code = Axial_Main(argc, argv);
    // A refresh has committed its document (synced and renamed) when it gets
    // here: it ends at once, without running the destructors of the
    // program's tables, which only give memory back that the process's end
    // frees anyway.
    if (refresh_mode) {
        std::fflush(nullptr);
        _exit(code);
    }
    return code;
}
