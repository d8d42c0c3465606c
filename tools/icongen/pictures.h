// The pictures of the program's window, each a file name and its bytes.
#pragma once

#include <string>
#include <vector>

namespace icongen {

struct Picture {
    std::string name;
    std::vector<unsigned char> bytes;
};

std::vector<Picture> All_Pictures();

} // namespace icongen
