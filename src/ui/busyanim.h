// The busy mark of long computations: a small framed hourglass drawn at a
// screen point (negative coordinates: the screen centre less 41 pixels each
// way) until it is stopped, which puts back what it covered and waits 300 ms.
#pragma once

void Tool_Start_Busy_Animation(int x, int y);
void Tool_Stop_Busy_Animation(void);
int Tool_Busy_Animation_Running(void);
