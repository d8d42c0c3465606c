// Output-list writer: the list of abbreviations (symbols) used in a report,
// each with its description, and the list of literature and standards
// referred to, numbered in the order of their first use. Both are collected
// while a report is written and printed at its end; printing empties neither.
#pragma once

#include <cstdio>

void Oli_Clear_Abbreviations();
// Adds the symbol unless it is listed already. Key and description together
// are the format of the printed entry "key╬r - description╬r", filled with
// the further arguments. At most 75 entries; further ones are not taken.
void Oli_Add_Abbreviation(const char *key, const char *description, ...);
// The key is the key format filled with n; the description gets n too.
void Oli_Add_Abbreviation_Int(const char *key_format, const char *description, int n);
// The description format is filled with the number of the reference.
void Oli_Add_Abbreviation_Reference(const char *key_format, const char *description_format,
                                    const char *reference);
void Oli_Add_Abbreviation_Int_Reference(const char *key_format, const char *description_format, int n,
                                        const char *reference);
int Oli_Count_Abbreviations();
void Oli_Mark_Abbreviations();
void Oli_Back_To_Abbreviation_Mark();
void Oli_Drop_Abbreviations(int n);
// The entries side by side in rows that fit the text width.
void Oli_Write_Abbreviations_Inline(FILE *stream);
// The entries as a two-column list: symbol, then description.
void Oli_Write_Abbreviations(FILE *stream);

void Oli_Clear_References();
// The number (from 1) of the text in the list; a new text is appended. At
// most 20 texts: 0 for a text that no longer finds room.
int Oli_Add_Reference(const char *text);
void Oli_Write_References(FILE *stream);
