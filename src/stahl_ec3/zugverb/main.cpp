// Program entry: hands the command line to the start-up of the program.
#include "stahl_ec3/zugverb/zugverb.h"

int main(int argc, char **argv) { return Axial_Main(argc, argv); }
