// icongen: draws the window's pictures (the icon bar's strip, the dialog's
// buttons, the masks' buttons and sketches) from code and writes them as
// BMP files into the program's data folder:
//   icongen [FOLDER]          writes them (default: data/Orvo-Marto)
//   icongen --check [FOLDER]  compares them with the files there; exit 1
//                             and the names that differ when one does.
#include "pictures.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::vector<unsigned char> Read(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char **argv)
{
    bool check = argc > 1 && strcmp(argv[1], "--check") == 0;
    const int folder_arg = check ? 2 : 1;
    const std::string folder = argc > folder_arg ? argv[folder_arg] : ICONGEN_DATA;
    int differ = 0;
    for (const icongen::Picture &p : icongen::All_Pictures()) {
        const std::string path = folder + "/" + p.name;
        if (check) {
            if (Read(path) != p.bytes) {
                printf("differs: %s\n", path.c_str());
                ++differ;
            }
            continue;
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(p.bytes.data()),
                  static_cast<std::streamsize>(p.bytes.size()));
        if (!out) {
            fprintf(stderr, "icongen: %s cannot be written\n", path.c_str());
            return 2;
        }
    }
    if (check) printf("%s pictures as drawn: %d differ\n", folder.c_str(), differ);
    return differ ? 1 : 0;
}
