// Concrete parameter groups used by the running application and the printout
// of the active annex's EN 1992 parameters as tables of the output document.
#pragma once

#include <cstdio>

enum { NAD_EC2_GROUP_COUNT = 33 };

extern int nad_ec2_groups[NAD_EC2_GROUP_COUNT];

void NAD_EC2_Set_Used_Groups(void);
int NAD_EC2_Print(FILE *stream);
int NAD_EC2_Print_EN1992_1_1(FILE *stream);
int NAD_EC2_Print_EN1992_2(FILE *stream);
