// Start-up of the axial-force connection program.
#include "stahl_ec3/zugverb/zugverb.h"

#include <cstdio>

int Axial_Main(int argc, char **argv)
{
    if (argc < 5) {
        printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argv[0]);
        return 0;
    }
    return 0;
}
