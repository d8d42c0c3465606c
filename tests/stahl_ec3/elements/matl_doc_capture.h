// Test helper: captures what report functions write into an output document
// and gives back the text of its paragraphs, one "\n" after each text line.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "output/olidoc.h"

class Matl_Doc_Capture {
public:
    Matl_Doc_Capture() {
        Doc_End_Paragraph(nullptr);  // no open paragraph, default settings
        file_ = std::tmpfile();
    }
    ~Matl_Doc_Capture() {
        if (file_) std::fclose(file_);
    }
    Matl_Doc_Capture(const Matl_Doc_Capture &) = delete;
    Matl_Doc_Capture &operator=(const Matl_Doc_Capture &) = delete;

    FILE *stream() { return file_; }

    // Closes the open paragraph and reads the whole document back.
    std::string raw() {
        Doc_End_Paragraph(file_);
        std::fflush(file_);
        std::rewind(file_);
        std::string all;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0) all.append(buf, n);
        std::fseek(file_, 0, SEEK_END);
        return all;
    }

    // The text lines of all paragraphs: lines between a paragraph's end mark
    // ("-1") and its "#END_OF_TEXT", each without its leading blank.
    std::string text() {
        std::string all = raw(), out;
        bool in_text = false;
        size_t pos = 0;
        while (pos < all.size()) {
            size_t end = all.find('\n', pos);
            if (end == std::string::npos) end = all.size();
            std::string line = all.substr(pos, end - pos);
            pos = end + 1;
            if (!in_text) {
                if (line == "-1") in_text = true;
                continue;
            }
            if (line == "#END_OF_TEXT") {
                in_text = false;
                continue;
            }
            out += line.empty() ? line : line.substr(1);
            out += "\n";
        }
        return out;
    }

    // True when some paragraph of the document was written with this left indent.
    bool has_left_indent(double cm) {
        std::string all = raw();
        size_t pos = 0;
        while (pos < all.size()) {
            size_t end = all.find('\n', pos);
            if (end == std::string::npos) end = all.size();
            std::string line = all.substr(pos, end - pos);
            pos = end + 1;
            int a = 0, c = 0;
            double b = 0, d = 0;
            if (!line.empty() && line[0] != ' ' && line[0] != '#' &&
                std::sscanf(line.c_str(), "%d %lf %d %lf", &a, &b, &c, &d) == 4 && b == cm)
                return true;
        }
        return false;
    }

private:
    FILE *file_ = nullptr;
};
