// The check of a profile weld group: weld lines of the section type with
// their constructive limits, the line cross section, the distribution of the
// design forces onto the lines, the stresses at their end points and the weld
// checks of EN 1993-1-8 4.5.3, with the report. Declared in xsectweld.h
// (Xsect_Weld_Group_Check); this header adds nothing else.
#pragma once

#include "stahl_ec3/sections/xsectweld.h"
