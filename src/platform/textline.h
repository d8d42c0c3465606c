// Reading a text stream line by line into a std::string.
#pragma once

#include <cstdio>
#include <string>

// Reads one line without its line end (a carriage return before the line
// feed is dropped too). False at the end of the stream when nothing was read.
[[nodiscard]] bool Text_Read_Line(FILE *stream, std::string &line);
