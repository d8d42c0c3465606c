// Reading a text stream line by line into a std::string.
#include "platform/textline.h"

bool Text_Read_Line(FILE *stream, std::string &line)
{
    line.clear();
    int c;
    bool any = false;
    while ((c = std::fgetc(stream)) != EOF) {
        any = true;
        if (c == '\n') break;
        line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return any;
}
