// Code page 850, the character set of every text of the system, as Unicode:
// the one table the screen and the document renderer convert with, so that
// both show a byte as the same character.
#pragma once

#include <cstddef>
#include <string>

// The Unicode character of a code-page-850 byte (below 0x80 the byte itself).
char32_t Cp850_Char(unsigned char byte);

// Appends one character as UTF-8.
void Utf8_Append(std::string &out, char32_t code);

// The first length bytes of a code-page-850 text (up to its end, if that
// comes first) as UTF-8; "" for null.
std::string Cp850_To_Utf8(const char *text, size_t length);

// The bytes of the character a UTF-8 text begins with, as Utf8_To_Cp850
// reads it: a lead byte with the continuation bytes it announces (fewer
// where the sequence breaks off), any other byte alone; 0 at the end (or
// for null). Every character of a text so read is one character on screen.
size_t Utf8_Char_Length(const char *text);

// A UTF-8 text as code page 850: every character the code page has becomes
// its byte, every other character (and every broken sequence) a '?'.
std::string Utf8_To_Cp850(const char *text);
