// Start-up of the axial-force connection program.
#pragma once

int Axial_Main(int argc, char **argv);
