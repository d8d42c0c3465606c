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

// A UTF-8 text as code page 850: every character the code page has becomes
// its byte, every other character (and every broken sequence) a '?'.
std::string Utf8_To_Cp850(const char *text);
