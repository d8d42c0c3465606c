// Input check ("Datencheck") of the moment joint: silent corrections, then
// the rules of the joint's geometry, each refusal as a document line and,
// when asked for, a message box.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// 1 when a rule found an error, else 0 (null geometry: 0); the geometry is
// judged as Joint_Complete_Data corrects it, and stays as it is. level above
// 0 with a stream writes the heading and the "ok" lines.
[[nodiscard]] int Joint_Check_Data(const Joint_Geom_Rec *geom, int frame_corner_mode, FILE *stream, int level,
                                   int show_boxes);
// The silent corrections and completions of the same pass (sections, plates,
// bolts, welds, derived positions), in place.
void Joint_Complete_Data(Joint_Geom_Rec *geom, int frame_corner_mode);
// 0 when the section belongs to one of the kinds (the list ends with a
// negative entry; the section is then completed silently), when the section
// or the list is null or the list is empty; 1 with the refusal text
// "<prefix>Es sind nur <names> zugelassen!" otherwise.
[[nodiscard]] int Joint_Report_Allowed_Choices(Xsect_Rec *section, const int *allowed_kinds, FILE *stream,
                                               int show_box, const char *prefix);
// The same inside the input check; an empty list gives 1.
[[nodiscard]] int Joint_Check_Allowed_Kinds(Xsect_Rec *section, const int *allowed_kinds, FILE *stream,
                                            int show_box, const char *prefix);
