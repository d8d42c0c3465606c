// Formatting of report texts in one pass: the printf formats as the C library
// prints them, with fast ways for the conversions reports are made of (fixed
// decimals, whole numbers, texts).
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

// Writes value as "%.*f" prints it with decimals decimals (0 to 15; others as
// 6) into out, which must hold UTIL_FIXED_MAX bytes: the exact decimal value
// of the double rounded to nearest, ties to even, "-" for every negative
// value and negative zero, "nan", "inf" and "-inf" as printf writes them.
// Returns the length written (without the terminator).
enum { UTIL_FIXED_MAX = 352 };
int Util_Format_Fixed(char *out, double value, int decimals);

// Beyond this magnitude a report says a number by the bound, never with all
// its digits: no one types such a value, and three hundred digits say nothing.
constexpr double UTIL_NUMBER_BOUND = 1e15;
// Writes value as Util_Format_Fixed does, or beyond UTIL_NUMBER_BOUND the
// bound with its side: "> 1000000000000000", "< -1000000000000000" (NaN as
// "nan"). out must hold UTIL_FIXED_MAX bytes; returns the length written.
int Util_Format_Bounded(char *out, double value, int decimals);
// The value as a report line states it after its symbol: "= " and the
// number within the bound ("= 355.0"), the bound alone beyond it ("> 1000000000000000"),
// as Util_Format_Bounded writes them. out must hold UTIL_FIXED_MAX bytes;
// returns the length written.
int Util_Format_Stated(char *out, double value, int decimals);

// Writes value as "%.*g" prints it with precision (up to 300; as "%g" for a
// negative one) into out, which must hold UTIL_FIXED_MAX bytes.
// Returns the length written, or -1.
int Util_Format_General(char *out, double value, int precision);

// Appends to out what vsnprintf(format, args) prints. 0, or -1 for a format
// the C library cannot format (out then holds what came before it), for the
// "%n" conversion, which writes instead of printing, and when memory runs out.
int Util_Vformat_Append(std::string &out, const char *format, va_list args);
int Util_Format_Append(std::string &out, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Appends what snprintf(format, value) prints for a format of one double
// conversion, 0 or -1 as Util_Format_Append. The values of check lines
// ("%.2lf kN/cm²": a text without '%' around one "%.<n>lf" or "%.<n>f") are
// written by the fixed-decimals routine without parsing the format; every
// other format goes through Util_Format_Append.
int Util_Format_Value_Append(std::string &out, const char *format, double value);
