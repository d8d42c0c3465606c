// Pieces that the printouts of the annex sections share: the heading with
// the active annex's name, the title table of a standard and the head and
// factor rows of the "Kapitel / Wert / Bedeutung" table.
#pragma once

#include <cstdio>

// A heading table: title (one or more text lines, each with its leading blank
// and line end), then " <name of the active annex>", then 0.5 cm back up.
void NAD_Print_Annex_Heading(FILE *file, const char *title);
// The heading " Ausgewählte Bemessungsparameter des nationalen Anhangs".
void NAD_Print_Selected_Heading(FILE *file);
// The title table of a design standard (its designation, with_annex adds
// ", NA <name of the active annex>"), then 0.5 cm back up.
void NAD_Print_Standard_Title(FILE *file, int standard, bool with_annex);
// Opens the three-column table "Kapitel / Wert / Bedeutung" with its head line.
void NAD_Print_Table_Head(FILE *file);
// A row of that table for one partial factor: symbol = value, meaning.
void NAD_Print_Factor_Row(FILE *file, const char *symbol, double value, const char *meaning);
