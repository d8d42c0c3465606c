// Output-list writer: whether a markup code is in force at a place of a text,
// replacement of a pattern by markup that keeps the surrounding markup in
// force, and the brace groups of rules and shaded boxes in table rows.
// Markup codes are two bytes: 0xCE and a letter or sign; 0xCE 'r' ends them.
#pragma once

#include <cstdio>

// 1 when the two-byte code occurs before pos and no 0xCE 'r' follows its last
// occurrence there.
int Oli_Markup_Open_At(const char *text, const char *code, int pos);
int Oli_Subscript_Open_At(const char *text, int pos);
int Oli_Superscript_Open_At(const char *text, int pos);
int Oli_Subheading_Open_At(const char *text, int pos);
int Oli_Bold_Open_At(const char *text, int pos);
int Oli_Small_Open_At(const char *text, int pos);

// Replaces every occurrence of pattern by replacement, followed by the codes
// (subscript, superscript, sub-heading, underline, bold, small) in force
// there. The result is cut to size - 1 characters.
void Oli_Replace_With_Markup(char *text, const char *pattern, const char *replacement, int size);

void Oli_Write_Rule_Markup(FILE *stream, double a, double b, double c, double d);
void Oli_Write_Full_Rule_Markup(FILE *stream, double x);
void Oli_Write_Double_Rule_Markup(FILE *stream, double x);
void Oli_Write_Box_Markup(FILE *stream, int flag, int pattern, double a, double b, double c, double d);
void Oli_Write_Full_Box_Markup(FILE *stream, int flag, int pattern);
