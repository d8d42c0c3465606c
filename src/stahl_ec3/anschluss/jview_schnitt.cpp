// The lower strip of the joint view (view mode 0): the section views of the
// sides and the plan views of the splice's flange plate groups.
#include "stahl_ec3/anschluss/jview.h"
#include "stahl_ec3/anschluss/jview_draw.h"

void Joint_View_Draw_Section_Strip(Joint_View_Ctx &) {}
