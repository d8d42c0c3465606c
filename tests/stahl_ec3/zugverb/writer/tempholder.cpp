// A writer that holds the temporary file of one atomic write while it runs:
// it opens PATH for writing as the program writes every file, prints the
// temporary file's name on standard output and waits until its standard
// input ends; then it gives the write up and the old file stays. The tests
// run it where a refresh beside it cannot see its process (a pid namespace of
// its own).
#include "output/basepath.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH\n", argv[0]);
        return 2;
    }
    Util_Atomic_Rec rec;
    FILE *f = Util_Open_Atomic(argv[1], "w", &rec);
    if (!f) return 1;
    std::fputs("halb geschrieben\n", f);
    std::fflush(f);
    std::printf("%s\n", rec.temp);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    Util_Abort_Atomic(&rec);
    return 0;
}
