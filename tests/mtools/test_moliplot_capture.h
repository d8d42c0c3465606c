// Test helpers of the plot library: a stream that collects what is written
// into it, and a fresh plot state for every test.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "mtools/moliplot.h"

struct Plot_Capture {
    char *buffer = nullptr;
    size_t size = 0;
    FILE *stream;
    Plot_Capture() { stream = open_memstream(&buffer, &size); }
    ~Plot_Capture()
    {
        fclose(stream);
        free(buffer);
    }
    Plot_Capture(const Plot_Capture &) = delete;
    Plot_Capture &operator=(const Plot_Capture &) = delete;
    std::string text()
    {
        fflush(stream);
        return std::string(buffer, size);
    }
    // Forgets what was written so far.
    void clear()
    {
        fflush(stream);
        rewind(stream);
        fflush(stream);
        size = 0;
        if (buffer) buffer[0] = '\0';
    }
};

// The plot state as at program start, and no open drawing file.
inline void Plot_Reset_State_For_Test()
{
    Plot_Window_State fresh = {};
    fresh.mirror_sign = 1.0;
    fresh.bbox_xmin = fresh.bbox_ymin = 1e100;
    fresh.bbox_xmax = fresh.bbox_ymax = -1e100;
    fresh.pv_next_point = fresh.pv_next_entity = 1;
    fresh.pv_color_count = 5;
    plot_window = fresh;
    plot_extended_mode = 1;
    plot_fillings_on = 1;
    dizavoru_file = nullptr;
}

// The lines of a text (without their line feeds).
inline std::vector<std::string> Plot_Lines(const std::string &text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The lines of a text that begin with prefix.
inline std::vector<std::string> Plot_Lines_With_Prefix(const std::string &text, const std::string &prefix)
{
    std::vector<std::string> found;
    for (const std::string &l : Plot_Lines(text))
        if (l.compare(0, prefix.size(), prefix) == 0) found.push_back(l);
    return found;
}

// How many lines of a text begin with prefix.
inline int Plot_Count_Prefix(const std::string &text, const std::string &prefix)
{
    return static_cast<int>(Plot_Lines_With_Prefix(text, prefix).size());
}

// The texts between the guillemets of the records that begin with prefix.
inline std::vector<std::string> Plot_Texts_With_Prefix(const std::string &text, const std::string &prefix)
{
    std::vector<std::string> texts;
    for (const std::string &l : Plot_Lines_With_Prefix(text, prefix)) {
        size_t open = l.find("«"), close = l.rfind("»");
        if (open == std::string::npos || close == std::string::npos) continue;
        texts.push_back(l.substr(open + 1, close - open - 1));
    }
    return texts;
}
