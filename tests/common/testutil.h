// Helpers shared by the test programs: an environment variable set for one
// test, whole files written and read back, a fresh temporary folder per test,
// streams holding a given text, what a function writes into a stream, the
// capture of an output document with the text of its paragraphs read back,
// texts counted and the message boxes shown.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "output/diagnose.h"
#include "output/olidoc.h"
#include "platform/quorwin.h"

namespace testutil {

namespace fs = std::filesystem;

// The pieces one after the other. Tests build their texts with it: a literal
// + a temporary std::string trips g++ 12's false -Wrestrict at -O2.
inline std::string Joined(std::initializer_list<std::string_view> pieces)
{
    std::string s;
    for (std::string_view p : pieces) s += p;
    return s;
}

// Sets an environment variable (null: removes it) for one test and restores
// it afterwards.
struct Env_Guard {
    std::string name;
    std::optional<std::string> old;
    Env_Guard(const char *n, const char *value) : name(n)
    {
        if (const char *v = getenv(n)) old = v;
        if (value)
            setenv(n, value, 1);
        else
            unsetenv(n);
    }
    ~Env_Guard()
    {
        if (old)
            setenv(name.c_str(), old->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    Env_Guard(const Env_Guard &) = delete;
    Env_Guard &operator=(const Env_Guard &) = delete;
};

// The bytes of a file; empty when it cannot be read.
inline std::string Read_File(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Writes the bytes as the whole file (the folder must exist).
inline void Write_File(const fs::path &p, const std::string &text)
{
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// Creates a new folder named prefix followed by six random characters; the
// empty text when that fails.
inline std::string Make_Temp_Dir(const std::string &prefix)
{
    std::string pattern = prefix + "XXXXXX";
    const char *made = mkdtemp(pattern.data());
    return made ? std::string(made) : std::string();
}

// A fresh folder `dir` for every test, removed with all it holds afterwards.
// A fixture that needs more calls Temp_Dir_Test::SetUp (under
// ASSERT_NO_FATAL_FAILURE) and Temp_Dir_Test::TearDown from its own.
class Temp_Dir_Test : public ::testing::Test {
protected:
    explicit Temp_Dir_Test(std::string prefix = "/tmp/zvtest") : prefix_(std::move(prefix)) {}
    void SetUp() override
    {
        dir = Make_Temp_Dir(prefix_);
        ASSERT_FALSE(dir.empty()) << "no temporary folder " << prefix_;
    }
    void TearDown() override
    {
        if (!dir.empty()) fs::remove_all(dir);
    }
    fs::path dir;

private:
    std::string prefix_;
};

// A temporary stream holding the text, positioned at its start.
inline FILE *Text_Stream(const std::string &text)
{
    FILE *f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

// Everything in the stream; afterwards it stands at its end for more writes.
inline std::string Stream_Text(FILE *f)
{
    std::fflush(f);
    std::rewind(f);
    std::string all;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) all.append(buf, n);
    std::fseek(f, 0, SEEK_END);
    return all;
}

// What write(FILE *) writes into a fresh stream.
template <class F>
std::string Written(F write)
{
    FILE *f = std::tmpfile();
    write(f);
    std::string text = Stream_Text(f);
    std::fclose(f);
    return text;
}

// The rest of a stream from where it stands.
inline std::string Stream_Rest(FILE *f)
{
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF) s.push_back(static_cast<char>(c));
    return s;
}

// A temporary stream to write into; text() gives everything written so far.
struct Doc_Stream {
    FILE *f = std::tmpfile();
    Doc_Stream() = default;
    ~Doc_Stream() { std::fclose(f); }
    Doc_Stream(const Doc_Stream &) = delete;
    Doc_Stream &operator=(const Doc_Stream &) = delete;
    std::string text() { return Stream_Text(f); }
};

// A temporary stream holding the given bytes, positioned at its start.
struct Input {
    FILE *f;
    explicit Input(const std::string &text) : f(Text_Stream(text)) {}
    ~Input() { std::fclose(f); }
    Input(const Input &) = delete;
    Input &operator=(const Input &) = delete;
    std::string rest() { return Stream_Rest(f); }
};

// Calls f(line) for every line of a text, without its line feed.
template <class F>
void For_Each_Line(const std::string &text, F f)
{
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        if (!f(text.substr(pos, end - pos))) return;
        pos = end + 1;
    }
}

// The text lines of all paragraphs of an output document: the lines between a
// paragraph's end mark ("-1") and its "#END_OF_TEXT", each without its leading
// blank and ended by "\n".
inline std::string Paragraph_Text(const std::string &document)
{
    std::string out;
    bool in_text = false;
    For_Each_Line(document, [&](const std::string &line) {
        if (!in_text) {
            if (line == "-1") in_text = true;
        } else if (line == "#END_OF_TEXT") {
            in_text = false;
        } else {
            out += line.empty() ? line : line.substr(1);
            out += "\n";
        }
        return true;
    });
    return out;
}

// True when some paragraph record of the document has this left indent (the
// second of the four numbers of its settings line).
inline bool Has_Paragraph_Left_Indent(const std::string &document, double cm)
{
    bool found = false;
    For_Each_Line(document, [&](const std::string &line) {
        int a = 0, c = 0;
        double b = 0, d = 0;
        if (!line.empty() && line[0] != ' ' && line[0] != '#' &&
            std::sscanf(line.c_str(), "%d %lf %d %lf", &a, &b, &c, &d) == 4 && b == cm)
            found = true;
        return !found;
    });
    return found;
}

// Captures what report functions write into an output document (a temporary
// file) and reads it back.
class Doc_Capture {
public:
    Doc_Capture() : file_(std::tmpfile()) {}
    ~Doc_Capture()
    {
        if (file_) std::fclose(file_);
    }
    Doc_Capture(const Doc_Capture &) = delete;
    Doc_Capture &operator=(const Doc_Capture &) = delete;

    FILE *stream() { return file_; }
    // Closes the open paragraph and reads the whole document back.
    std::string raw()
    {
        Doc_End_Paragraph(file_);
        return Stream_Text(file_);
    }
    // The text lines of all paragraphs (see Paragraph_Text).
    std::string text() { return Paragraph_Text(raw()); }
    // True when some paragraph was written with this left indent.
    bool has_left_indent(double cm) { return Has_Paragraph_Left_Indent(raw(), cm); }

private:
    FILE *file_ = nullptr;
};

// What one run of a check files in a diagnostics scope of its own, and the
// text it prints: run(stream) with a captured document (printing true) or
// with the null stream (printing false, the text empty).
struct Filed_Run {
    Diag_List records;
    std::string text;
};
template <class Run>
Filed_Run Run_Filed(Run run, bool printing)
{
    Filed_Run r;
    Doc_Capture doc;
    {
        Diag_Scope scope(&r.records);
        run(printing ? doc.stream() : nullptr);
    }
    if (printing) r.text = doc.text();
    return r;
}

// How many records of the list are of the kind and have the text.
inline int Record_Count(const Diag_List &list, int kind, const std::string &text)
{
    int n = 0;
    for (const Diag_Rec &r : list.records)
        if (r.kind == kind && r.text == text) n++;
    return n;
}

// The first line of a document's text that holds part, as plain text
// (Diag_Plain_Text: the markup and the red mark removed); empty without one.
inline std::string Plain_Line_With(const std::string &text, const std::string &part)
{
    std::string found;
    For_Each_Line(text, [&](const std::string &line) {
        if (line.find(part) == std::string::npos) return true;
        found = Diag_Plain_Text(line.c_str());
        return false;
    });
    return found;
}

// The bytes of a UTF-8 literal (u8"..."), which the compiler does not turn
// into code page 850 as it does the program's own texts.
inline std::string U(const char8_t *s) { return reinterpret_cast<const char *>(s); }

// True when part stands somewhere in text.
inline bool Contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// How often part stands in text (overlapping places counted).
inline int Count(const std::string &text, const std::string &part)
{
    int n = 0;
    for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) n++;
    return n;
}

// The lines of a text.
inline std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The guillemet-quoted text of a plot record line ("" without one).
inline std::string Quoted(const std::string &line)
{
    const size_t a = line.find('\xAE'), b = line.rfind('\xAF');
    return a == std::string::npos || b == std::string::npos || b <= a ? "" : line.substr(a + 1, b - a - 1);
}

// The values of the dimension lines of a plot in drawing order (their
// centred texts, records " 10 ...").
inline std::vector<std::string> Dimension_Texts(const std::string &doc)
{
    std::vector<std::string> texts;
    for (const std::string &line : Lines(doc))
        if (line.rfind(" 10 ", 0) == 0) texts.push_back(Quoted(line));
    return texts;
}

// The texts of the message boxes shown since the last call (the lines of a
// box joined by "\n"); the log of the window library is cleared.
inline std::vector<std::string> Take_Message_Boxes()
{
    std::vector<std::string> texts;
    for (const auto &m : Quorwin_Message_Log()) {
        std::string t;
        for (size_t i = 0; i < m.lines.size(); ++i) t += (i ? "\n" : "") + m.lines[i];
        texts.push_back(t);
    }
    Quorwin_Clear_Message_Log();
    return texts;
}

// Whether a line of a message box shown (and still in the log) holds the part.
inline bool Message_Shown(const std::string &part)
{
    for (const auto &m : Quorwin_Message_Log())
        for (const auto &l : m.lines)
            if (Contains(l, part)) return true;
    return false;
}

// A 2 x 2 pixel BMP of 24 bits, every pixel of one colour.
inline void Write_Bmp(const std::string &path, unsigned char r, unsigned char g, unsigned char b)
{
    std::vector<unsigned char> f(54 + 16, 0);
    auto le32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) f[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    f[0] = 'B';
    f[1] = 'M';
    le32(2, static_cast<uint32_t>(f.size()));
    le32(10, 54);
    le32(14, 40);
    le32(18, 2);
    le32(22, 2);
    f[26] = 1;
    f[28] = 24;
    for (int row = 0; row < 2; ++row)
        for (int x = 0; x < 2; ++x) {
            size_t p = 54 + row * 8 + x * 3;
            f[p] = b;
            f[p + 1] = g;
            f[p + 2] = r;
        }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(f.data()), f.size());
}

} // namespace testutil
