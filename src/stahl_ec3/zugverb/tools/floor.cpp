// zugverb_floor INPUT OUTPUT SIZE [--sync-folder]: the least a refresh has
// to do, as the benchmark's yardstick: start, read the input file whole,
// write SIZE bytes into a new temporary file beside OUTPUT, fsync it and
// rename it over OUTPUT; with --sync-folder also fsync the folder after the
// rename, as the program's atomic write does. Exit code 0, or 1 on any failure.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    bool sync_folder = argc == 5 && std::strcmp(argv[4], "--sync-folder") == 0;
    if (argc != 4 && !sync_folder) {
        std::fprintf(stderr, "usage: %s INPUT OUTPUT SIZE [--sync-folder]\n", argv[0]);
        return 1;
    }
    FILE *in = std::fopen(argv[1], "rb");
    if (!in) return 1;
    std::vector<char> data;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) data.insert(data.end(), buf, buf + n);
    std::fclose(in);

    std::string out = argv[2];
    std::string temp = out + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) return 1;
    std::vector<char> text(std::strtoul(argv[3], nullptr, 10), 'x');
    for (size_t i = 0; i < text.size(); i += 80) text[i] = '\n';
    size_t done = 0;
    while (done < text.size()) {
        ssize_t w = write(fd, text.data() + done, text.size() - done);
        if (w <= 0) break;
        done += static_cast<size_t>(w);
    }
    bool ok = done == text.size() && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), out.c_str()) == 0;
    if (!ok) unlink(temp.c_str());
    if (ok && sync_folder) {
        size_t slash = out.rfind('/');
        int dir =
            open(slash == std::string::npos ? "." : out.substr(0, slash + 1).c_str(), O_RDONLY | O_DIRECTORY);
        ok = dir >= 0 && fsync(dir) == 0;
        if (dir >= 0) close(dir);
    }
    return ok ? 0 : 1;
}
